/*
 * The about window is a fixed window built from its description. It fills its label with aboutText
 * and, on a timer, moves the character to random places over itself. The timer first fires after
 * one millisecond and then every ten seconds. Closing stops the timer before the dialog is
 * accepted. ShowAbout runs the window modally through the shared dialogs service.
 */
#include "smallwindows/frmabout.h"

#include "core/character/speakingcharacter.h"
#include "core/characterplace.h"
#include "core/module1.h"
#include "core/services.h"

#include <QLabel>
#include <QTimer>

namespace {
// The character travels anywhere in this square of the program's area (the
// menu's), from 1 to 500.
constexpr int Wander = 500;
// Milliseconds between moves after the first one.
constexpr int MoveInterval = 10000;
} // namespace

frmAbout::frmAbout(Services &services, QWidget *parent)
    : FixedWindow(QStringLiteral(":/smallwindows/frmabout.json"), parent), m_services(services),
      Timer1(new QTimer(this))
{
    // If the description has no such label, the text is skipped; every control lookup in these
    // windows follows that pattern.
    if (QLabel *Label1 = label(QStringLiteral("Label1")))
        Label1->setText(aboutText());
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The first move comes almost at once, the next ones every ten seconds.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, &frmAbout::Timer1_Timer);
    Timer1->start();
    onMouseUp(QStringLiteral("cmdClose"), &frmAbout::cmdClose_MouseUp);
    onEscape(&frmAbout::cmdClose_MouseUp);
}

void frmAbout::Timer1_Timer()
{
    Timer1->setInterval(MoveInterval);
    // Without a character the timer keeps running, and each tick only resets the interval.
    SpeakingCharacter *character = m_services.state.Character;
    if (!character)
        return;
    // The current animation is stopped before the character is sent elsewhere.
    character->stop();
    const double r1 = m_services.random.next();
    const double r2 = m_services.random.next();
    // Two random draws give the offset. For example, a draw of 0.25 gives int(125) + 1 = 126.
    // characterplace::over turns the offset into a position over this window.
    const QPoint place = characterplace::over(*this, QPoint(int(r1 * Wander) + 1, int(r2 * Wander) + 1));
    character->moveTo(place.x(), place.y());
}

void frmAbout::cmdClose_MouseUp()
{
    // Stopped first so that no move is scheduled after the window closes.
    Timer1->stop();
    accept();
}

QString aboutText()
{
    return QStringLiteral("Tolvamo " TOLVAMO_VERSION " (October 6, 2003)\n"
                          "\n"
                          "Learning the words of a foreign language through pictures.\n"
                          "\n"
                          "Uzbek, English, French, German, Russian and Spanish.\n"
                          "\n"
                          "Words, pictures and voices: the Tolvamo team\n"
                          "Speech: eSpeak NG\n"
                          "Pictures: Noto Color Emoji\n"
                          "Built with Qt\n"
                          "\n"
                          "© Dasvil Software");
}

void ShowAbout(Services &services, QWidget *parent)
{
    // The window lives on the stack and is destroyed as soon as the modal run returns.
    frmAbout window(services, parent);
    services.dialogs.exec(window);
}
