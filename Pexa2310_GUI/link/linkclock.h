// The time source of the command queue: a monotonic millisecond count, the
// one-shot time-out timer of the command in flight, and the sleeps the
// protocol needs. The program uses SystemLinkClock; tests of the retry rules
// drive a settable clock instead of waiting seconds.
#ifndef LINKCLOCK_H
#define LINKCLOCK_H

#include <QObject>

class LinkClock : public QObject
{
    Q_OBJECT
public:
    explicit LinkClock(QObject *parent = nullptr) : QObject(parent) {}
    ~LinkClock() override = default;

    virtual qint64 nowMs() const = 0;           // monotonic
    virtual void startTimer(int intervalMs) = 0; // (re)starts; one shot
    virtual void stopTimer() = 0;
    virtual bool isTimerActive() const = 0;
    virtual void sleepMs(int ms) = 0;           // blocks the calling thread

signals:
    void timeout();
};

#endif // LINKCLOCK_H
