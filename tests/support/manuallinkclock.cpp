// The settable clock of the queue tests (see manuallinkclock.h).
#include "manuallinkclock.h"

void ManualLinkClock::startTimer(int intervalMs)
{
    m_lastInterval = intervalMs;
    m_deadline = m_now + qMax(0, intervalMs);
    m_active = true;
}

void ManualLinkClock::sleepMs(int ms)
{
    m_sleeps.append(ms);
    m_now += qMax(0, ms);
}

void ManualLinkClock::advance(qint64 ms)
{
    const qint64 end = m_now + ms;
    while (m_active && m_deadline <= end) {
        m_now = qMax(m_now, m_deadline);
        m_active = false;
        emit timeout();
    }
    m_now = qMax(m_now, end);
}
