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
// Held while a call is made and posted; the call takes it before it touches
// anything it was given. Qt's event queue hands the call over through a lock
// TSan cannot see, this one it can.
std::mutex handOverLock;
}

void runInThreadAndWait(QObject *context, const std::function<void()> &work)
{
    if (context->thread() == QThread::currentThread()) {
        work();
        return;
    }
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    {
        std::lock_guard<std::mutex> locker(handOverLock);
        QMetaObject::invokeMethod(context, [&work, &done] {
            { std::lock_guard<std::mutex> locker(handOverLock); }
            work();
            done.set_value();
        }, Qt::QueuedConnection);
    }
    finished.wait();
}
