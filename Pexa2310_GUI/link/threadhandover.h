// Hand-overs between threads that ThreadSanitizer can see. Qt's own (the
// start of a QThread, a blocking queued call) synchronise through futexes
// inside Qt, which TSan does not see, so what follows them looks like a race.
#ifndef THREADHANDOVER_H
#define THREADHANDOVER_H

#include <QThread>

#include <functional>

// Starts the thread and returns once it has made its event dispatcher
// (QThread::started), so events can be posted to it.
void startThreadAndWait(QThread &thread, QThread::Priority priority);

// Runs work in the thread of context (which must be running its event loop)
// and returns when it is done, like a blocking queued call.
void runInThreadAndWait(QObject *context, const std::function<void()> &work);

#endif // THREADHANDOVER_H
