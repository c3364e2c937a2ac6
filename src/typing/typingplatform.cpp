#include "typing/typingplatform.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

void SystemTypingPlatform::beep()
{
    QApplication::beep();
}

void SystemTypingPlatform::hold(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
