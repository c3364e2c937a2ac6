#include "core/ui/programdialogs.h"

#include "core/character/speakingcharacter.h"
#include "core/module1.h"
#include "core/ui/messagewindow.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QScreen>

QMessageBox::StandardButton ProgramDialogs::message(QMessageBox::Icon icon, const QString &title,
                                                    const QString &text,
                                                    QMessageBox::StandardButtons buttons)
{
    return showMessage(icon, title, text, buttons);
}

int ProgramDialogs::exec(QDialog &dialog)
{
    // The character stands over the modal window while it is open and over
    // the window it opened from once it has closed, whatever the focus does
    // meanwhile (the window manager may hand the focus on late, or not at all).
    const QPointer<QWidget> under = QApplication::activeWindow() ? QApplication::activeWindow()
                                                                 : dialog.parentWidget();
    if (SpeakingCharacter *character = m_state.Character)
        character->standOver(&dialog);
    const int result = dialog.exec();
    // The Dictionary, run alone, lets its character go as it closes.
    if (SpeakingCharacter *character = m_state.Character; character && under)
        character->standOver(under->window());
    return result;
}

QSize ProgramDialogs::screenSize() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
}
