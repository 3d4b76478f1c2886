// See threadhandover.h. Both wait on std primitives, which TSan follows.
#include "threadhandover.h"

#include <condition_variable>
#include <future>
#include <mutex>

void startThreadAndWait(QThread &thread, QThread::Priority priority)
{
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

// Work for another thread, called there by name: a queued call
// by name leaves Qt no functor to free in whichever thread lets go last.
// Qt hands the call over under its own lock, which TSan cannot see, so the
// object's state is handed over under one of ours. Deletes itself there.
class HandOver : public QObject
{
    Q_OBJECT
public:
    std::future<void> arm(const std::function<void()> &work)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_work = work;
        return m_done.get_future();
    }

    Q_INVOKABLE void run()
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_work();
        m_done.set_value();
        deleteLater();
    }

private:
    std::mutex m_lock;
    std::function<void()> m_work;
    std::promise<void> m_done;
};

} // namespace

void runInThreadAndWait(QObject *context, const std::function<void()> &work)
{
    if (context->thread() == QThread::currentThread()) {
        work();
        return;
    }
    auto *handOver = new HandOver;
    std::future<void> finished = handOver->arm(work);
    handOver->moveToThread(context->thread());
    QMetaObject::invokeMethod(handOver, "run", Qt::QueuedConnection);
    finished.wait();
}

#include "threadhandover.moc"
