#include "core/ui/timerguard.h"

TimerGuard::TimerGuard(QTimer &timer)
    : m_timer(&timer), m_interval(timer.interval()), m_wasRunning(timer.isActive())
{
    timer.stop();
}

TimerGuard::~TimerGuard()
{
    // The window may have been closed and its timer destroyed meanwhile.
    if (m_timer && m_wasRunning)
        m_timer->start(m_interval);
}
