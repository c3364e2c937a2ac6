/*
 * Runs a callback once, after the first paint of a window that takes the focus. A watcher object
 * filters every event of the application and waits for a Paint sent to a widget whose window takes
 * the focus. It then unhooks itself and queues the callback. The watcher is a child of `context`,
 * so destroying the context first deletes it and the callback never runs.
 */
#include "core/afterfirstpaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// Watches every paint of the program until the first that counts.
class FirstPaintWatch final : public QObject
{
public:
    FirstPaintWatch(QObject *context, std::function<void()> then)
        : QObject(context), m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !m_seen) {
            const QWidget *window = static_cast<QWidget *>(watched)->window();
            // A paint inside a window flagged not to take the focus is ignored, and the watch
            // keeps waiting.
            if (!window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
                m_seen = true;
                QCoreApplication::instance()->removeEventFilter(this);
                // Queued: after the whole paint and its flush to the screen.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        const std::function<void()> then = std::move(m_then);
                        deleteLater();
                        then();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_then;
    bool m_seen = false;
};

} // namespace

void afterFirstPaint(QObject *context, std::function<void()> then)
{
    // Without an application there are no events to filter, so `then` is never called.
    if (QCoreApplication::instance())
        new FirstPaintWatch(context, std::move(then));
}
