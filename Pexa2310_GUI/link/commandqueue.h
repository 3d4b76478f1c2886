// The command queue of the serial thread: 100 slots, one command in flight,
// oldest first, a time-out and a number of retries carried by each command,
// the consecutive-failure count and the rules that give the link up. It
// writes, reports and drops the link through its Host (the protocol object)
// and reads time through a LinkClock, so its rules run under a test clock.
#ifndef COMMANDQUEUE_H
#define COMMANDQUEUE_H

#include <QByteArray>
#include <QtGlobal>

#include <array>

class LinkClock;

class CommandQueue
{
public:
    static constexpr int Capacity = 100;
    static constexpr int FailuresBeforeLinkLoss = 3;

    struct Slot {
        QByteArray frame;
        qint32 interval = 0;     // ms, time-out of one attempt
        qint64 enqueueTime = 0;  // ms of the queue's clock
        quint64 sequence = 0;    // insertion order; decides "oldest first"
        qint32 retries = 0;      // attempts left after the current one
        bool pending = false;    // not finished (also while in flight)
        bool active = false;     // in flight
    };

    class Host
    {
    public:
        // Writes one frame to the port; false when it could not be written.
        virtual bool writeCommand(const QByteArray &frame) = 0;
        // A command failed for good (retries used up, or refused by the sensor).
        virtual void commandFailed(const QByteArray &frame) = 0;
        // The queue gave the link up; it has already been cleared.
        virtual void commandLinkLost() = 0;
        // A time-out ends whatever the byte assembler has half collected.
        virtual void resetReceiver() = 0;

    protected:
        ~Host() = default;
    };

    CommandQueue(Host &host, LinkClock &clock);

    // Queues a frame and starts it when nothing is in flight. False, and the
    // frame dropped, when all slots are pending.
    bool add(const QByteArray &frame, int intervalMs, int retries);

    // Starts the oldest pending command unless one is in flight.
    void sendNext();

    // The command timer expired.
    void timeout();

    // A reply ended the command in flight: timer stopped, slot freed. The
    // caller sends the next command when its own work is done.
    void finishActive();

    // The sensor refused the command in flight (SD1 negative acknowledgement):
    // reported as failed without retry; the third failure in a row gives the
    // link up, otherwise the next command goes.
    void refuseActive();

    // Timer stopped, every slot freed; the frames are never sent again.
    void clear();

    void resetFailures() { m_failures = 0; }
    int failureCount() const { return m_failures; }

    int activeIndex() const;     // lowest active slot, or -1
    int pendingCount() const;
    const Slot &slot(int index) const { return m_slots[std::size_t(index)]; }

    // The frames at which the sender pauses after writing: beam selection
    // (D1 E7xx) gives the sensor 500 ms to switch.
    static bool needsSettleTime(const QByteArray &frame);
    static constexpr int SettleTimeMs = 500;

private:
    void giveUp(int index, bool checkName);
    void linkLost();

    Host &m_host;
    LinkClock &m_clock;
    std::array<Slot, Capacity> m_slots;
    quint64 m_nextSequence = 0;
    int m_failures = 0;
};

#endif // COMMANDQUEUE_H
