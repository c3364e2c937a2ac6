/*
 * Plays the drill's beep through the sound output, and holds the drill by running a nested event
 * loop that excludes user input until a timer quits it.
 */
#include "typing/typingplatform.h"

#include "core/services.h"
#include "core/sound/playcue.h"

#include <QEventLoop>
#include <QTimer>

void SystemTypingPlatform::beep()
{
    m_output.play(sounds::path(sounds::BeepFile), false);
}

void SystemTypingPlatform::hold(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    // A precise timer keeps the hold close to the requested milliseconds.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
