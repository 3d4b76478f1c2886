// The real protocol object in a serial thread of its own, as the program runs
// it, plus what tests need around it: code run inside the serial thread and
// waited for, a log of the object's link signals and of debug messages, both
// kept under std::mutex so that ThreadSanitizer sees every hand-over (Qt's
// own event queue is not instrumented).
#ifndef LINKTHREAD_H
#define LINKTHREAD_H

#include "baudratetype.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <condition_variable>
#include <functional>
#include <mutex>

class Pexa2310_RS232_Read;
class QThread;
class qRingBuffer;

// Link signals as they were emitted, in the emitting thread.
class LinkSignalLog
{
public:
    struct Entry {
        QByteArray name;        // "signalComPortConnected", ...
        QVariantList args;      // byte arrays deep-copied
        bool inSerialThread = false;
    };

    void record(const QByteArray &name, const QVariantList &args, bool inSerialThread);
    QList<Entry> entries(const QByteArray &name) const;
    QList<Entry> entries() const;   // all, in order
    int count(const QByteArray &name) const;
    // Waits until at least count entries of name are in.
    bool waitFor(const QByteArray &name, int count, int timeoutMs) const;
    void clear();

private:
    int countLocked(const QByteArray &name) const;   // m_lock held

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    QList<Entry> m_entries;
};

// Every message of the process while one instance lives.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    QStringList messages() const;
    int count(const QString &prefix) const;
    // When each message starting with prefix came, in monotonic ms, taken in
    // the thread that wrote it (so a timing is measured where it happens).
    QList<qint64> times(const QString &prefix) const;
    bool waitFor(const QString &prefix, int count, int timeoutMs) const;
    void clear();

    void add(const QString &message);

private:
    int countLocked(const QString &prefix) const;   // m_lock held

    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    QStringList m_messages;
    QList<qint64> m_times;   // one per message
};

class LinkMailbox;

class LinkThread
{
public:
    explicit LinkThread(qRingBuffer *ringBuffer = nullptr);
    ~LinkThread();
    LinkThread(const LinkThread &) = delete;
    LinkThread &operator=(const LinkThread &) = delete;

    Pexa2310_RS232_Read *link() const { return m_link; }
    QThread *thread() const { return m_thread; }
    LinkSignalLog &log() { return m_log; }

    // Runs fn in the serial thread and returns when it has run.
    void run(const std::function<void()> &fn);
    template <typename T>
    T get(const std::function<T()> &fn)
    {
        T value{};
        run([&] { value = fn(); });
        return value;
    }

    // slotComPortInit (the BaudRateType form) in the serial thread.
    void open(const QString &portName, BaudRateType rate = BAUD115200, ushort address = 128);
    // slotCommandQueueAddCommand in the serial thread.
    void add(const QByteArray &frame, int intervalMs, int retries);

private:
    QThread *m_thread = nullptr;
    Pexa2310_RS232_Read *m_link = nullptr;
    LinkMailbox *m_mailbox = nullptr;
    LinkSignalLog m_log;
};

#endif // LINKTHREAD_H
