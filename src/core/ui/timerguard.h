#pragma once

#include <QPointer>
#include <QTimer>

// Holds a window's timer still while a modal window (help, exit question)
// runs over it: stops it when made and, when it goes, restarts it with its
// previous interval if it was running. A timer that was stopped (a paused
// game) stays stopped.
class TimerGuard
{
public:
    explicit TimerGuard(QTimer &timer);
    ~TimerGuard();
    TimerGuard(const TimerGuard &) = delete;
    TimerGuard &operator=(const TimerGuard &) = delete;

    bool wasRunning() const { return m_wasRunning; }

private:
    QPointer<QTimer> m_timer;
    int m_interval;
    bool m_wasRunning;
};
