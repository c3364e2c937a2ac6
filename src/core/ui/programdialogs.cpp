#include "core/ui/programdialogs.h"

#include "core/ui/messagewindow.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

QMessageBox::StandardButton ProgramDialogs::message(QMessageBox::Icon icon, const QString &title,
                                                    const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    return showMessage(icon, title, text, buttons);
}

int ProgramDialogs::exec(QDialog &dialog)
{
    return dialog.exec();
}

QSize ProgramDialogs::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
