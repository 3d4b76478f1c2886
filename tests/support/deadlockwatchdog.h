// A deadline for code that must not hang (a view's lock taken twice by one
// routine blocks the GUI thread for good): a thread of its own ends the test
// process with a fatal message when the guarded scope has not been left in
// time.
#ifndef DEADLOCKWATCHDOG_H
#define DEADLOCKWATCHDOG_H

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class DeadlockWatchdog
{
public:
    // what names the guarded code in the fatal message.
    DeadlockWatchdog(int seconds, const char *what)
        : m_thread([this, seconds, what] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; }))
                  qFatal("%s did not finish within %d s: a lock taken twice", what, seconds);
          })
    {
    }
    ~DeadlockWatchdog()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_thread.join();
    }
    DeadlockWatchdog(const DeadlockWatchdog &) = delete;
    DeadlockWatchdog &operator=(const DeadlockWatchdog &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_thread;   // last: started once the members it uses exist
};

#endif // DEADLOCKWATCHDOG_H
