#include "core/ui/fixedwindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

FixedWindow::FixedWindow(const QString &description, QWidget *parent) : QDialog(parent)
{
    // A window of its own even with a parent; the parent keeps it off the task bar.
    setWindowModality(Qt::ApplicationModal);
    m_description = WindowDescription::load(description, this);
}

void FixedWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (m_escape && !event->isAutoRepeat())
            m_escape();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedWindow::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}
