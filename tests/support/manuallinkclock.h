// A settable clock for the command queue: time moves only when the test says
// so, and the queue's time-out fires from advance(). Sleeps are recorded and
// move the clock without waiting.
#ifndef MANUALLINKCLOCK_H
#define MANUALLINKCLOCK_H

#include "linkclock.h"

#include <QList>

class ManualLinkClock : public LinkClock
{
    Q_OBJECT
public:
    using LinkClock::LinkClock;

    qint64 nowMs() const override { return m_now; }
    void startTimer(int intervalMs) override;
    void stopTimer() override { m_active = false; }
    bool isTimerActive() const override { return m_active; }
    void sleepMs(int ms) override;

    // Moves time on by ms, firing the timer when its deadline is reached
    // (again for each restart that falls inside the step).
    void advance(qint64 ms);

    qint64 deadline() const { return m_deadline; }
    int lastInterval() const { return m_lastInterval; }
    const QList<int> &sleeps() const { return m_sleeps; }

private:
    qint64 m_now = 1000;
    qint64 m_deadline = 0;
    int m_lastInterval = 0;
    bool m_active = false;
    QList<int> m_sleeps;
};

#endif // MANUALLINKCLOCK_H
