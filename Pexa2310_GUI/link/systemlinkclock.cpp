// The real clock of the command queue (see systemlinkclock.h).
#include "systemlinkclock.h"

#include <QThread>

// As a child, the timer follows this object to another thread.
SystemLinkClock::SystemLinkClock(QObject *parent)
    : LinkClock(parent), m_timer(this)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LinkClock::timeout);
    m_elapsed.start();
}

qint64 SystemLinkClock::nowMs() const
{
    return m_elapsed.elapsed();
}

void SystemLinkClock::startTimer(int intervalMs)
{
    // Starting a running timer restarts it with the new interval; a negative one counts as 0.
    m_timer.start(qMax(0, intervalMs));
}

void SystemLinkClock::stopTimer()
{
    m_timer.stop();
}

bool SystemLinkClock::isTimerActive() const
{
    return m_timer.isActive();
}

void SystemLinkClock::sleepMs(int ms)
{
    // Blocks the calling thread, so its timers fire late. A negative value would turn into a huge
    // unsigned one.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}
