// Hand-overs between threads that ThreadSanitizer can see. Qt's own (the
// start of a QThread, a blocking queued call, quit and wait) synchronise
// through futexes inside Qt, which TSan does not see, so what follows them
// looks like a race.
#ifndef THREADHANDOVER_H
#define THREADHANDOVER_H

#include <QThread>

#include <functional>

// Starts the thread and returns once it has made its event dispatcher
// (QThread::started), so events can be posted to it.
void startThreadAndWait(QThread &thread, QThread::Priority priority);

// Runs work in the thread of context (which must be running its event loop)
// and returns when it is done, like a blocking queued call. The work starts
// only once the post, wake-up included, has returned here, so whatever that
// thread does afterwards (also closing its event loop) comes after it.
void runInThreadAndWait(QObject *context, const std::function<void()> &work);

// Ends a thread that runs its event loop: it is told to quit from inside, so
// no wake-up written from here meets the close of its dispatcher, and this
// returns once it has ended. Started by startThreadAndWait, everything the
// thread did up to its finished() signal is ordered before the return.
// When it takes longer than patienceMs, onSlow is called once and the wait
// goes on: a thread running C++ is never terminated. Nobody else may quit
// the thread (nor post to it once it may be ending): a wake-up written to a
// thread that ends by itself meets the same close.
void quitThreadAndWait(QThread &thread, unsigned long patienceMs = 0,
                       const std::function<void()> &onSlow = {});

#endif // THREADHANDOVER_H
