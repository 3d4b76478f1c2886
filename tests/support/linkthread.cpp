// The protocol object in its own serial thread for tests (see linkthread.h).
#include "linkthread.h"

#include "pexa2310_rs232_read.h"
#include "threadhandover.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <deque>
#include <future>

// Work handed to the serial thread: queued under a std::mutex, woken by an
// argument-less queued call per item, run by drain() in that thread.
class LinkMailbox : public QObject
{
    Q_OBJECT
public:
    void post(std::function<void()> fn)
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_work.push_back(std::move(fn));
        }
        // The wake-up is posted after the item is in the deque, so drain() finds work even if it
        // runs at once.
        QMetaObject::invokeMethod(this, "drain", Qt::QueuedConnection);
    }

    // One item per wake-up, so that work keeps its place among the other
    // events posted to the serial thread (a queued invokeMethod of the link
    // posted before it runs before it).
    Q_INVOKABLE void drain()
    {
        std::function<void()> fn;
        {
            std::lock_guard<std::mutex> lock(m_lock);
            // Taking front() of an empty deque is undefined, so a wake-up without work ends here.
            if (m_work.empty())
                return;
            fn = std::move(m_work.front());
            m_work.pop_front();
        }
        // The lock is released before the work runs, so post() is not held up by a long item, and
        // the item may itself post without locking the mutex twice.
        fn();
    }

private:
    std::mutex m_lock;
    std::deque<std::function<void()>> m_work;
};

// --- LinkSignalLog -----------------------------------------------------------

void LinkSignalLog::record(const QByteArray &name, const QVariantList &args, bool inSerialThread)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_entries.append({name, args, inSerialThread});
    // All waiters are woken because each may be waiting for a different name or count.
    m_changed.notify_all();
}

QList<LinkSignalLog::Entry> LinkSignalLog::entries(const QByteArray &name) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    QList<Entry> out;
    for (const Entry &e : m_entries) {
        if (e.name == name)
            out.append(e);
    }
    return out;
}

QList<LinkSignalLog::Entry> LinkSignalLog::entries() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_entries;
}

// Takes no lock itself: waitFor() calls it from its wait predicate with m_lock held, and
// std::mutex must not be locked twice by one thread.
int LinkSignalLog::countLocked(const QByteArray &name) const
{
    int n = 0;
    for (const Entry &e : m_entries)
        n += e.name == name ? 1 : 0;
    return n;
}

int LinkSignalLog::count(const QByteArray &name) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return countLocked(name);
}

// Entries already logged count as well, so the wait can end at once; call clear() before the
// action to wait for new ones only. Returns false when the time runs out first.
bool LinkSignalLog::waitFor(const QByteArray &name, int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return countLocked(name) >= count; });
}

void LinkSignalLog::clear()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_entries.clear();
}

// --- MessageLog --------------------------------------------------------------

namespace {
// Atomic because messages may be written in one thread while another creates or ends the log.
std::atomic<MessageLog *> g_messageLog{nullptr};
QtMessageHandler g_previousHandler = nullptr;

void logMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (MessageLog *log = g_messageLog.load())
        log->add(message);
    // The message is passed on as well, so the log does not swallow the usual output.
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Copying a QByteArray normally shares its buffer. Building it from pointer and size copies the
// bytes, so a log entry shares no memory with the emitter's array.
QByteArray deepCopy(const QByteArray &bytes)
{
    return QByteArray(bytes.constData(), bytes.size());
}
} // namespace

MessageLog::MessageLog()
{
    // The pointer is set before the handler goes in, so the first message handled already finds
    // the log. The destructor goes the other way round: handler out first, then the pointer.
    g_messageLog.store(this);
    g_previousHandler = qInstallMessageHandler(logMessage);
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(g_previousHandler);
    g_messageLog.store(nullptr);
}

void MessageLog::add(const QString &message)
{
    // Read before the lock is taken, so that waiting for the mutex does not shift the time.
    // Messages from two threads may therefore be stored slightly out of time order.
    const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch()).count();
    std::lock_guard<std::mutex> lock(m_lock);
    m_messages.append(QString(message.constData(), message.size()));
    m_times.append(now);
    m_changed.notify_all();
}

QList<qint64> MessageLog::times(const QString &prefix) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    QList<qint64> out;
    // m_messages and m_times are paired by index, which holds because add() and clear() change
    // both under one lock.
    for (int i = 0; i < m_messages.size(); ++i) {
        if (m_messages.at(i).startsWith(prefix))
            out.append(m_times.at(i));
    }
    return out;
}

QStringList MessageLog::messages() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_messages;
}

int MessageLog::countLocked(const QString &prefix) const
{
    int n = 0;
    for (const QString &m : m_messages)
        n += m.startsWith(prefix) ? 1 : 0;
    return n;
}

int MessageLog::count(const QString &prefix) const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return countLocked(prefix);
}

bool MessageLog::waitFor(const QString &prefix, int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_lock);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return countLocked(prefix) >= count; });
}

void MessageLog::clear()
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_messages.clear();
    m_times.clear();
}

// --- LinkThread --------------------------------------------------------------

LinkThread::LinkThread(qRingBuffer *ringBuffer)
    : m_thread(new QThread)
{
    m_thread->setObjectName(QStringLiteral("serial"));
    m_link = new Pexa2310_RS232_Read(ringBuffer, m_thread);
    m_mailbox = new LinkMailbox;

    Pexa2310_RS232_Read *link = m_link;
    LinkSignalLog *log = &m_log;
    // The object's thread is looked up at each emission, not here, as the link is moved to the
    // serial thread only further down.
    const auto inSerial = [link] { return QThread::currentThread() == link->thread(); };
    // A direct connection runs the lambda in the emitting thread, which is what inSerial() must
    // see; a queued one would run in the link's own thread and hide a wrong emitter. The plain log
    // pointer holds because the destructor deletes the link before m_log goes.
    QObject::connect(link, &Pexa2310_RS232_Read::signalComPortConnected, link,
                     [=](bool connected, bool showDialog) {
                         log->record("signalComPortConnected", {connected, showDialog}, inSerial());
                     }, Qt::DirectConnection);
    QObject::connect(link, &Pexa2310_RS232_Read::signalCommandFailed, link,
                     [=](const QByteArray &frame) {
                         log->record("signalCommandFailed", {deepCopy(frame)}, inSerial());
                     }, Qt::DirectConnection);
    QObject::connect(link, &Pexa2310_RS232_Read::signalCommandSuccess, link,
                     [=](const QByteArray &frame) {
                         log->record("signalCommandSuccess", {deepCopy(frame)}, inSerial());
                     }, Qt::DirectConnection);
    QObject::connect(link, &Pexa2310_RS232_Read::signalCommandQueueAddCommand, link,
                     [=](const QByteArray &frame, int interval, int retries) {
                         log->record("signalCommandQueueAddCommand",
                                     {deepCopy(frame), interval, retries}, inSerial());
                     }, Qt::DirectConnection);

    // moveToThread() has to be called from the thread an object lives in, so both moves are made
    // here, before the serial thread starts and work can be posted to it.
    m_link->moveToThread(m_thread);
    m_mailbox->moveToThread(m_thread);
    startThreadAndWait(*m_thread, QThread::InheritPriority);
}

LinkThread::~LinkThread()
{
    // The object is deleted in its own thread, as its timers and port
    // require; then the thread is ended from inside (see threadhandover.h).
    run([this] {
        delete m_link;
        m_link = nullptr;
    });
    // run() has returned by now, so the link is gone before its event loop ends.
    quitThreadAndWait(*m_thread);
    // Not from inside its own work: run() may still be posting to it then.
    delete m_mailbox;
    delete m_thread;
}

// Must not be called from the serial thread itself: it would block the event loop that has to run
// fn, and end in the fatal message after 30 s.
void LinkThread::run(const std::function<void()> &fn)
{
    // Shared because std::function needs a copyable callable and a promise can only be moved. The
    // work's own reference also keeps the promise alive until set_value() has returned, even if
    // the caller has already woken and left.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    m_mailbox->post([fn, done] {
        fn();
        done->set_value();
    });
    if (finished.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
        qFatal("the serial thread did not run the test's work within 30 s");
}

void LinkThread::open(const QString &portName, BaudRateType rate, ushort address)
{
    // Returns when the slot has returned; what the link signals about the connection, then or
    // later, is found in log().
    run([=] { m_link->slotComPortInit(portName, rate, address); });
}

void LinkThread::add(const QByteArray &frame, int intervalMs, int retries)
{
    run([=] { m_link->slotCommandQueueAddCommand(frame, intervalMs, retries); });
}

#include "linkthread.moc"
