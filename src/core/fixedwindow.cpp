#include "fixedwindow.h"

FixedWindow::FixedWindow(const QString &description, QWidget *parent) : QDialog(parent)
{
    // A window of its own even with a parent; the parent keeps it off the task bar.
    setWindowModality(Qt::ApplicationModal);
    m_description = WindowDescription::load(description, this);
}
