// The command queue of the serial thread (see commandqueue.h).
#include "commandqueue.h"

#include "commandname.h"
#include "linkclock.h"
#include "linklogging.h"
#include "pexa2310_frame.h"

#include <QDebug>
#include <QString>

namespace {

// Streaming requests whose final failure means the sensor has stopped
// answering the poll loop: the link is given up at once.
bool endsLinkOnFailure(const QString &name)
{
    return name == QLatin1String("get TargetList") || name == QLatin1String("get RawData")
        || name == QLatin1String("get RawSignals") || name == QLatin1String("get FFT");
}

} // namespace

CommandQueue::CommandQueue(Host &host, LinkClock &clock)
    : m_host(host), m_clock(clock)
{
}

bool CommandQueue::add(const QByteArray &frame, int intervalMs, int retries)
{
    Slot *free = nullptr;
    for (Slot &s : m_slots) {
        if (!s.pending) {
            free = &s;
            break;
        }
    }
    if (!free)
        return false;
    free->frame = frame;
    free->interval = intervalMs;
    free->retries = retries;
    free->pending = true;
    free->active = false;
    free->enqueueTime = m_clock.nowMs();
    // A counter, not the clock: commands queued within one millisecond keep
    // their order even when a lower slot was freed in between.
    free->sequence = m_nextSequence++;
    sendNext();
    return true;
}

void CommandQueue::sendNext()
{
    if (activeIndex() >= 0)
        return;
    int next = -1;
    for (int i = 0; i < Capacity; ++i) {
        const Slot &s = m_slots[std::size_t(i)];
        if (s.pending && (next < 0 || s.sequence < m_slots[std::size_t(next)].sequence))
            next = i;
    }
    if (next < 0)
        return;

    Slot &s = m_slots[std::size_t(next)];
    if (m_host.writeCommand(s.frame)) {
        if (needsSettleTime(s.frame))
            m_clock.sleepMs(SettleTimeMs);
        m_clock.startTimer(s.interval);
        s.active = true;
    } else {
        // Gone without a signal; the queue waits for the next add or reply.
        s.pending = false;
        s.active = false;
        m_clock.stopTimer();
    }
}

void CommandQueue::timeout()
{
    const int index = activeIndex();
    if (index < 0) {
        clear();
        qCDebug(lcProtocol) << "slotCommandTimeout: no active command";
        return;
    }

    // A half-received reply must not merge with the next one.
    m_host.resetReceiver();

    Slot &s = m_slots[std::size_t(index)];
    if (s.retries > 0) {
        qCDebug(lcProtocol).noquote() << "Command Timeout:" << s.frame.toHex(' ');
        if (m_host.writeCommand(s.frame)) {
            --s.retries;
            m_clock.startTimer(s.interval);
        } else {
            clear();
        }
        return;
    }
    giveUp(index, true);
}

void CommandQueue::finishActive()
{
    const int index = activeIndex();
    m_clock.stopTimer();
    if (index < 0)
        return;
    Slot &s = m_slots[std::size_t(index)];
    s.pending = false;
    s.active = false;
}

void CommandQueue::refuseActive()
{
    const int index = activeIndex();
    if (index >= 0)
        giveUp(index, false);
}

void CommandQueue::giveUp(int index, bool checkName)
{
    Slot &s = m_slots[std::size_t(index)];
    s.pending = false;
    s.active = false;
    m_clock.stopTimer();
    // Copied: a receiver of the failure may queue into this very slot.
    const QByteArray frame = s.frame;
    m_host.commandFailed(frame);
    ++m_failures;
    if (m_failures >= FailuresBeforeLinkLoss || (checkName && endsLinkOnFailure(commandName(frame))))
        linkLost();
    else
        sendNext();
}

void CommandQueue::linkLost()
{
    clear();
    m_failures = 0;
    m_host.commandLinkLost();
}

void CommandQueue::clear()
{
    m_clock.stopTimer();
    for (Slot &s : m_slots) {
        s.pending = false;
        s.active = false;
    }
}

int CommandQueue::activeIndex() const
{
    for (int i = 0; i < Capacity; ++i) {
        if (m_slots[std::size_t(i)].active)
            return i;
    }
    return -1;
}

int CommandQueue::pendingCount() const
{
    int n = 0;
    for (const Slot &s : m_slots)
        n += s.pending ? 1 : 0;
    return n;
}

bool CommandQueue::needsSettleTime(const QByteArray &frame)
{
    return frame.size() > 8 && quint8(frame.at(6)) == Fc::Action && quint8(frame.at(7)) == 0xE7;
}
