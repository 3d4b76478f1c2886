// Playback engine in another thread, its slots run in that thread as the
// dialog's queued calls run them, while this thread reads the ring like the processing thread
// does; and the thread the engine starts when it is given none.
#include "pexa2310_playback.h"
#include "qringbuffer.h"
#include "threadhandover.h"
#include "recordbuilders.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace records;

namespace {

// A thread run as the serial thread is: started and ended through the
// program's own hand-overs, so ThreadSanitizer sees both.
class EventThread
{
public:
    void start() { startThreadAndWait(m_thread, QThread::InheritPriority); }
    ~EventThread() { quitThreadAndWait(m_thread); }
    QThread *get() { return &m_thread; }

private:
    QThread m_thread;
};

} // namespace

class TestPlaybackThread : public QObject
{
    Q_OBJECT

private slots:
    void timedPlaybackInTheSerialThread();
    void ownThreadStartsAndEnds();
};

void TestPlaybackThread::timedPlaybackInTheSerialThread()
{
    QTemporaryDir tmp;
    QString children = QStringLiteral("    <ProductInformation ProductCode=\"2340\"/>\n");
    QByteArray expected;
    for (int i = 0; i < 50; ++i) {
        const QByteArray frame = bytesOf(rangeList(float(i), 20.0f));
        expected += frame;
        children += QStringLiteral("    <RangeList time=\"00:00:00:000\"><![CDATA[%1]]></RangeList>\n")
                        .arg(QString::fromLatin1(frame.toBase64()));
    }
    children += QStringLiteral("    <RotmanInfo><![CDATA[%1]]></RotmanInfo>\n")
                    .arg(QString::fromLatin1(bytesOf(beam(7)).toBase64()));
    const QString log = tmp.filePath(QStringLiteral("threaded.log"));
    QVERIFY(writeFile(log, "<Recording date=\"x\">\n" + children.toUtf8() + "</Recording>\n"));

    EventThread serialThread;
    serialThread.start();
    qRingBuffer ring(Pexa2310_RS232_RING_CAPACITY);
    auto engine = std::make_unique<Pexa2310_playBack>(serialThread.get(), &ring);
    QCOMPARE(engine->thread(), serialThread.get());

    QList<uint> errors;
    QList<int> products;
    int opened = 0;
    QObject receiver;   // lives here, so the signals arrive queued in this thread
    connect(engine.get(), &Pexa2310_playBack::signalPlaybackError, &receiver, [&](uint e) { errors << e; });
    connect(engine.get(), &Pexa2310_playBack::signalSetupProduct, &receiver, [&](int p) { products << p; });
    connect(engine.get(), &Pexa2310_playBack::signalNewFileOpen, &receiver, [&] { ++opened; });

    // Calls into the engine run in its thread through a hand-over that
    // ThreadSanitizer can follow (Qt is not built for it).
    Pexa2310_playBack *e = engine.get();
    runInThreadAndWait(e, [e, log] { e->slotPlaybackOpenFile(log); });
    QTRY_COMPARE(opened, 1);
    QCOMPARE(products, QList<int>{2340});

    // Read whole records while the engine writes them, until the frame
    // that is not played stops the timer.
    QByteArray played;
    auto drain = [&] {
        char record[40];
        quint32 length = sizeof record;
        while (ring.bytesStored() >= sizeof record && ring.read(record, length) == 0) {
            played.append(record, int(length));
            length = sizeof record;
        }
        return !errors.isEmpty();
    };
    runInThreadAndWait(e, [e] { e->slotPlaybackPlay(0); });
    QTRY_VERIFY_WITH_TIMEOUT(drain(), 20000);
    drain();
    QCOMPARE(errors, QList<uint>{1});
    QCOMPARE(played.size(), expected.size());
    QVERIFY(played == expected);
    QCOMPARE(engine->actualFrameNumber(), 51);

    // Played again: past the last frame it starts over (rewind) and stops at
    // the same frame; the destructor stops the timer in the engine's thread.
    errors.clear();
    int rewinds = 0;
    connect(engine.get(), &Pexa2310_playBack::signalPlaybackRewind, &receiver, [&] { ++rewinds; });
    runInThreadAndWait(e, [e] { e->slotPlaybackPlay(1); });
    QTRY_VERIFY_WITH_TIMEOUT(drain(), 20000);
    drain();
    QCOMPARE(errors, QList<uint>{1});
    QCOMPARE(rewinds, 1);
    QCOMPARE(played, expected + expected);
    runInThreadAndWait(e, [] {});
    engine.reset();
    QVERIFY(serialThread.get()->isRunning());
}

void TestPlaybackThread::ownThreadStartsAndEnds()
{
    qRingBuffer ring(Pexa2310_RS232_RING_CAPACITY);
    auto engine = std::make_unique<Pexa2310_playBack>(nullptr, &ring);
    QThread *own = engine->thread();
    QVERIFY(own != QThread::currentThread());
    QVERIFY(own->isRunning());
    QCOMPARE(own->objectName(), QStringLiteral("threadPlayback"));
    QCOMPARE(own->priority(), QThread::HighestPriority);
    engine.reset();   // quits and joins its thread
}

QTEST_GUILESS_MAIN(TestPlaybackThread)
#include "tst_playbackthread.moc"
