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

void runInThreadAndWait(QObject *context, const std::function<void()> &work)
{
    if (context->thread() == QThread::currentThread()) {
        work();
        return;
    }
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    QMetaObject::invokeMethod(context, [&work, &done] {
        work();
        done.set_value();
    }, Qt::QueuedConnection);
    finished.wait();
}
