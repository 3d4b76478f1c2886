// The program's thread hand-overs under ThreadSanitizer: work handed to a
// thread that is about to end, and the end of a thread, are ordered as TSan
// sees them (run under TSan, a missing order is a report); a thread slower
// than the patience given is reported once and still awaited.
#include <QtTest>

#include <QThread>

#include <atomic>
#include <future>
#include <memory>
#include <thread>

#include "threadhandover.h"

class tst_threadhandover : public QObject
{
    Q_OBJECT

private slots:
    // The serial thread's last moments, many times: work handed over, then
    // the end. A wake-up from here left unordered before the thread's
    // dispatcher closes is a TSan report, which shows on one cycle in a few.
    void lastHandOverBeforeTheEnd()
    {
        for (int cycle = 0; cycle < 50; ++cycle) {
            QThread thread;
            QObject inThread;
            inThread.moveToThread(&thread);
            startThreadAndWait(thread, QThread::InheritPriority);
            int ranIn = 0;   // plain: the hand-overs must order it
            QThread *target = &thread;
            runInThreadAndWait(&inThread, [&ranIn, target] { ranIn = QThread::currentThread() == target ? 1 : -1; });
            quitThreadAndWait(thread);
            QVERIFY(thread.isFinished());
            QCOMPARE(ranIn, 1);
        }
    }

    // The caller's last write before the call is seen by the thread's last
    // words (its finished() signal), and those are seen here afterwards:
    // also when the thread is still busy as the call begins and leaves its
    // work without a wake-up from here (the flag is relaxed, so it orders
    // nothing itself). A busy thread is reported once, then awaited.
    void endOfABusyThread_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("reports");
        QTest::newRow("busy past its patience") << true << 1;
        QTest::newRow("idle") << false << 0;
    }
    void endOfABusyThread()
    {
        QFETCH(bool, busy);
        QFETCH(int, reports);
        QThread thread;
        QObject inThread;
        inThread.moveToThread(&thread);
        int before = 0;     // plain, written here just before the call
        int seen = -1;      // plain, written by the thread as it ends
        connect(&thread, &QThread::finished, &thread, [&] { seen = before; }, Qt::DirectConnection);
        startThreadAndWait(thread, QThread::InheritPriority);

        std::atomic<bool> release{false};
        std::promise<void> entered;
        std::thread holder;
        if (busy) {
            holder = std::thread([&] {
                runInThreadAndWait(&inThread, [&] {
                    entered.set_value();
                    while (!release.load(std::memory_order_relaxed))
                        std::this_thread::yield();
                });
            });
            entered.get_future().wait();
        }
        before = 1;
        int slow = 0;
        quitThreadAndWait(thread, busy ? 0 : 60000, [&] {
            ++slow;
            release.store(true, std::memory_order_relaxed);
        });
        if (holder.joinable())
            holder.join();
        QCOMPARE(slow, reports);
        QCOMPARE(seen, 1);
        QVERIFY(thread.isFinished());
    }

    void threadThatIsNotRunning()
    {
        QThread never;
        quitThreadAndWait(never);
        QVERIFY(!never.isRunning());

        QThread ended;
        startThreadAndWait(ended, QThread::InheritPriority);
        quitThreadAndWait(ended);
        quitThreadAndWait(ended);   // a second time does nothing
        QVERIFY(ended.isFinished());
    }
};

QTEST_GUILESS_MAIN(tst_threadhandover)
#include "tst_threadhandover.moc"
