// See threadhandover.h. All of them wait on std primitives, which TSan follows.
#include "threadhandover.h"

#include <QCoreApplication>
#include <QEvent>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>

namespace {

// Passed by a thread as it ends (finished() is its last signal). Hooked up
// before the thread starts, so what the thread reads of it was made before
// the thread existed, and by name: a functor would be read there and freed
// here by Qt, unordered. A child of the QThread object.
class EndFence : public QObject
{
    Q_OBJECT
public:
    explicit EndFence(QThread *thread) : QObject(thread)
    {
        connect(thread, SIGNAL(finished()), this, SLOT(pass()), Qt::DirectConnection);
    }
    // Also for a thread ended through Qt alone: the lock orders the thread's
    // last pass before this object is freed.
    ~EndFence() override { std::lock_guard<std::mutex> locker(m_lock); }

    void arm()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_ended = false;
    }

    // True once the thread has passed; the lock orders all it did before.
    bool waitFor(unsigned long ms)
    {
        std::unique_lock<std::mutex> locker(m_lock);
        return m_changed.wait_for(locker, std::chrono::milliseconds(ms), [this] { return m_ended; });
    }
    void wait()
    {
        std::unique_lock<std::mutex> locker(m_lock);
        m_changed.wait(locker, [this] { return m_ended; });
    }

private slots:
    void pass()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_ended = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_ended = false;
};

EndFence *endFenceOf(QThread &thread)
{
    return thread.findChild<EndFence *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void startThreadAndWait(QThread &thread, QThread::Priority priority)
{
    EndFence *fence = endFenceOf(thread);
    if (!fence)
        fence = new EndFence(&thread);
    fence->arm();

    std::mutex lock;
    std::condition_variable signal;
    bool running = false;
    const QMetaObject::Connection started = QObject::connect(&thread, &QThread::started, &thread, [&] {
        std::lock_guard<std::mutex> locker(lock);
        running = true;
        signal.notify_one();
    }, Qt::DirectConnection);
    thread.start(priority);
    {
        std::unique_lock<std::mutex> locker(lock);
        signal.wait(locker, [&] { return running; });
    }
    QObject::disconnect(started);
}

namespace {

// Guards every hand-over's state. Made before any thread (constant
// initialisation), so taking it orders everything the poster did before it
// let go, also the making of the hand-over object itself: a lock inside that
// object would be taken by the target thread before TSan sees it made.
std::mutex handOverLock;

// Work for another thread, run there from an event of its own (a queued
// call would first run moc code that reads the object, before any lock).
// Qt hands the event over under its own lock, which TSan cannot see, so the
// event is recognised by its address and the work taken over under ours.
// Deletes itself there.
class HandOver : public QObject
{
public:
    // run: the event the caller will post; posted: set once it has.
    std::future<void> arm(const std::function<void()> &work, QEvent *run, std::shared_future<void> posted)
    {
        std::lock_guard<std::mutex> locker(handOverLock);
        m_work = work;
        m_event = run;
        m_posted = std::move(posted);
        return m_done.get_future();
    }

    bool event(QEvent *e) override
    {
        std::function<void()> work;
        std::shared_future<void> posted;
        std::promise<void> done;
        {
            std::lock_guard<std::mutex> locker(handOverLock);
            if (e == m_event) {
                m_event = nullptr;
                work = std::move(m_work);
                posted = std::move(m_posted);
                done = std::move(m_done);
            }
        }
        if (!work)
            return QObject::event(e);   // ThreadChange here, DeferredDelete there
        // This thread may be draining its queue while the post still writes
        // its wake-up: waiting here orders that write before the work, and
        // before the close of this thread's dispatcher when the work ends it.
        posted.wait();
        work();
        done.set_value();
        deleteLater();
        return true;
    }

private:
    std::function<void()> m_work;
    QEvent *m_event = nullptr;   // Qt owns it once posted
    std::shared_future<void> m_posted;
    std::promise<void> m_done;
};

struct Posted {
    HandOver *handOver;
    std::future<void> done;   // ready once work has run
};

// Posts work to thread, which must be running its event loop.
Posted post(QThread *thread, const std::function<void()> &work)
{
    std::promise<void> posted;
    auto *handOver = new HandOver;
    auto *run = new QEvent(QEvent::User);
    std::future<void> done = handOver->arm(work, run, posted.get_future().share());
    handOver->moveToThread(thread);
    QCoreApplication::postEvent(handOver, run);
    posted.set_value();
    return {handOver, std::move(done)};
}

} // namespace

void runInThreadAndWait(QObject *context, const std::function<void()> &work)
{
    if (context->thread() == QThread::currentThread()) {
        work();
        return;
    }
    post(context->thread(), work).done.wait();
}

void quitThreadAndWait(QThread &thread, unsigned long patienceMs, const std::function<void()> &onSlow)
{
    Q_ASSERT(&thread != QThread::currentThread());
    // Without a fence (not started by startThreadAndWait) only Qt's own
    // wait is left, which TSan does not see.
    EndFence *fence = endFenceOf(thread);
    const auto ended = [&](unsigned long ms) { return fence ? fence->waitFor(ms) : thread.wait(ms); };
    if (thread.isRunning()) {
        QThread *target = &thread;
        Posted quit = post(target, [target] { target->quit(); });
        if (onSlow && !ended(patienceMs))
            onSlow();
        if (fence)
            fence->wait();
        thread.wait();   // past finished(): its dispatcher is gone once this returns
        // Ended without running it (quit by someone else, or no event
        // loop): nothing else will delete it.
        if (quit.done.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            delete quit.handOver;
    } else {
        thread.wait();   // may still be finishing
        if (fence && thread.isFinished())
            fence->wait();
    }
}

#include "threadhandover.moc"
