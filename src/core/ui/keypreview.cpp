#include "core/ui/keypreview.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

KeyPreview::KeyPreview(QWidget *window, Handler handler)
    : QObject(window), m_window(window), m_handler(std::move(handler))
{
    // Key events go to the focus widget first; only the application sees
    // them before it, whichever control holds the focus.
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !m_window || !m_handler)
        return false;
    auto *target = qobject_cast<QWidget *>(watched);
    // Only presses meant for this window or one of its controls, and only
    // while no other window (help, exit question) is modal over it.
    if (!target || target->window() != m_window->window())
        return false;
    return m_handler(static_cast<QKeyEvent *>(event));
}
