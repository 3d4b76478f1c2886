// Playback engine in a thread of its own, driven by queued calls as the
// dialog drives it, while this thread reads the ring like the processing
// thread does.
#include "pexa2310_playback.h"
#include "qringbuffer.h"
#include "recordbuilders.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace records;

class TestPlaybackThread : public QObject
{
    Q_OBJECT

private slots:
    void timedPlaybackFromItsOwnThread();
};

void TestPlaybackThread::timedPlaybackFromItsOwnThread()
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

    qRingBuffer ring(Pexa2310_RS232_RING_CAPACITY);
    auto engine = std::make_unique<Pexa2310_playBack>(nullptr, &ring);
    QVERIFY(engine->thread() != QThread::currentThread());

    QList<uint> errors;
    QList<int> products;
    int opened = 0;
    QObject receiver;   // lives here, so the signals arrive queued in this thread
    connect(engine.get(), &Pexa2310_playBack::signalPlaybackError, &receiver, [&](uint e) { errors << e; });
    connect(engine.get(), &Pexa2310_playBack::signalSetupProduct, &receiver, [&](int p) { products << p; });
    connect(engine.get(), &Pexa2310_playBack::signalNewFileOpen, &receiver, [&] { ++opened; });

    QMetaObject::invokeMethod(engine.get(), "slotPlaybackOpenFile", Qt::QueuedConnection, Q_ARG(QString, log));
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
    QMetaObject::invokeMethod(engine.get(), "slotPlaybackPlay", Qt::QueuedConnection, Q_ARG(int, 0));
    QTRY_VERIFY_WITH_TIMEOUT(drain(), 20000);
    drain();
    QCOMPARE(errors, QList<uint>{1});
    QCOMPARE(played.size(), expected.size());
    QVERIFY(played == expected);
    QCOMPARE(engine->actualFrameNumber(), 51);

    // Played again from the start, then destroyed while its timer runs.
    errors.clear();
    QMetaObject::invokeMethod(engine.get(), "slotPlaybackPlay", Qt::QueuedConnection, Q_ARG(int, 1));
    QTRY_VERIFY(ring.bytesStored() > 0);
    // Destroyed while its timer may still run.
    engine.reset();
}

QTEST_GUILESS_MAIN(TestPlaybackThread)
#include "tst_playbackthread.moc"
