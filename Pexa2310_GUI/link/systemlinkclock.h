// The real clock of the command queue: a QTimer for the time-out of the
// command in flight and the thread's own sleep. Lives in the serial thread
// as a child of the protocol object.
#ifndef SYSTEMLINKCLOCK_H
#define SYSTEMLINKCLOCK_H

#include "linkclock.h"

#include <QElapsedTimer>
#include <QTimer>

class SystemLinkClock : public LinkClock
{
    Q_OBJECT
public:
    explicit SystemLinkClock(QObject *parent = nullptr);

    qint64 nowMs() const override;
    void startTimer(int intervalMs) override;
    void stopTimer() override;
    bool isTimerActive() const override;
    void sleepMs(int ms) override;

private:
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};

#endif // SYSTEMLINKCLOCK_H
