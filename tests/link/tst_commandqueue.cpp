// The command queue's rules on a settable clock: oldest first by insertion,
// one command in flight, retries, final failures, the three-in-a-row and the
// streaming give-up rules, a full queue, failed writes and the settle time
// after a beam selection. The host records what the queue asks of the link.
#include <QtTest>

#include "commandqueue.h"
#include "manuallinkclock.h"

namespace {

// 68 LE LE 68 80 01 FC data FCS 16, the sum worked out here.
QByteArray request(quint8 fc, const QByteArray &data = QByteArray())
{
    QByteArray f;
    f.append(char(0x68)).append(char(3 + data.size())).append(char(3 + data.size())).append(char(0x68));
    f.append(char(0x80)).append(char(0x01)).append(char(fc)).append(data);
    quint32 sum = 0;
    for (int i = 4; i < f.size(); ++i)
        sum += quint8(f.at(i));
    f.append(char(sum & 0xFF)).append(char(0x16));
    return f;
}

QByteArray value(quint16 subCode)
{
    return request(0xD2, QByteArray(1, char(subCode >> 8)) + char(subCode & 0xFF));
}

class RecordingHost : public CommandQueue::Host
{
public:
    bool writeCommand(const QByteArray &frame) override
    {
        written.append(frame);
        return writeSucceeds;
    }
    void commandFailed(const QByteArray &frame) override { failed.append(frame); }
    void commandLinkLost() override { ++linkLosses; }
    void resetReceiver() override { ++receiverResets; }

    QList<QByteArray> written;
    QList<QByteArray> failed;
    int linkLosses = 0;
    int receiverResets = 0;
    bool writeSucceeds = true;
};

// A reply to the command in flight, as the dispatcher applies it.
void answer(CommandQueue &queue)
{
    queue.resetFailures();
    queue.finishActive();
    queue.sendNext();
}

} // namespace

class tst_commandqueue : public QObject
{
    Q_OBJECT

    RecordingHost host;
    std::unique_ptr<ManualLinkClock> clockOwner;
    std::unique_ptr<CommandQueue> queue;
    ManualLinkClock &clock() { return *clockOwner; }

private slots:
    // "Command Timeout:" and the other queue lines are debug lines.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.protocol.debug=true")); }

    void init()
    {
        host = RecordingHost();
        queue.reset();
        clockOwner.reset(new ManualLinkClock);
        queue.reset(new CommandQueue(host, *clockOwner));
        connect(clockOwner.get(), &LinkClock::timeout, this, [this] { queue->timeout(); });
    }

    // All in one millisecond; D reuses the slot freed by A, and a rule of
    // "lowest slot on equal times" would send it before the older C.
    void oldestFirstWithinOneMillisecond()
    {
        const QByteArray a = value(0x0A), b = value(0x0B), c = value(0x0C), d = value(0x0D);
        QVERIFY(queue->add(a, 2000, 3));
        QVERIFY(queue->add(b, 2000, 3));
        QVERIFY(queue->add(c, 2000, 3));
        QCOMPARE(host.written, QList<QByteArray>({a}));

        answer(*queue);               // A done: slot 0 free, B in flight
        QVERIFY(queue->add(d, 2000, 3));
        QCOMPARE(queue->slot(0).frame, d);
        answer(*queue);
        answer(*queue);
        answer(*queue);
        QCOMPARE(host.written, QList<QByteArray>({a, b, c, d}));
        QCOMPARE(queue->pendingCount(), 0);
    }

    void oneCommandInFlight()
    {
        queue->add(value(1), 500, 0);
        queue->add(value(2), 500, 0);
        queue->add(value(3), 500, 0);
        QCOMPARE(host.written.size(), 1);
        QCOMPARE(queue->activeIndex(), 0);
        QVERIFY(clock().isTimerActive());
        QCOMPARE(clock().lastInterval(), 500);

        clock().advance(499);
        QCOMPARE(host.written.size(), 1);
        queue->sendNext();            // nothing while one is in flight
        QCOMPARE(host.written.size(), 1);
    }

    // A command with 3 retries goes out 4 times, each after its interval,
    // then fails once; every time-out resets the receiver.
    void retriesThenOneFailure()
    {
        const QByteArray frame = value(0x0004);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Command Timeout:"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Command Timeout:"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Command Timeout:"));
        queue->add(frame, 2000, 3);
        const qint64 start = clock().nowMs();
        for (int attempt = 1; attempt <= 3; ++attempt) {
            clock().advance(2000);
            QCOMPARE(host.written.size(), attempt + 1);
            QCOMPARE(clock().nowMs() - start, qint64(attempt) * 2000);
            QVERIFY(host.failed.isEmpty());
        }
        clock().advance(2000);
        QCOMPARE(host.written, QList<QByteArray>({frame, frame, frame, frame}));
        QCOMPARE(host.failed, QList<QByteArray>({frame}));
        QCOMPARE(host.receiverResets, 4);
        QCOMPARE(queue->failureCount(), 1);
        QCOMPARE(queue->pendingCount(), 0);
        QVERIFY(!clock().isTimerActive());
        QCOMPARE(host.linkLosses, 0);
    }

    // The third final failure in a row gives the link up and clears the queue:
    // the command waiting behind it is never written.
    void thirdFailureInARowLosesLink()
    {
        for (quint16 i = 1; i <= 4; ++i)
            queue->add(value(i), 100, 0);
        clock().advance(100);
        clock().advance(100);
        QCOMPARE(host.failed.size(), 2);
        QCOMPARE(host.linkLosses, 0);
        clock().advance(100);
        QCOMPARE(host.failed.size(), 3);
        QCOMPARE(host.linkLosses, 1);
        QCOMPARE(queue->pendingCount(), 0);
        QCOMPARE(queue->failureCount(), 0);
        QCOMPARE(host.written.size(), 3);
        QVERIFY(!clock().isTimerActive());
        clock().advance(10000);
        QCOMPARE(host.written.size(), 3);
    }

    void replyBetweenFailuresResetsCount()
    {
        for (quint16 i = 1; i <= 6; ++i)
            queue->add(value(i), 100, 0);
        clock().advance(100);
        clock().advance(100);
        answer(*queue);               // the third command is answered
        clock().advance(100);
        clock().advance(100);
        QCOMPARE(host.failed.size(), 4);
        QCOMPARE(host.linkLosses, 0);
        clock().advance(100);
        QCOMPARE(host.linkLosses, 1);
    }

    void streamingRequestEndsLinkAtFirstFailure_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("linkLost");
        QTest::newRow("raw data DC") << request(0xDC) << true;
        QTest::newRow("raw signals E0") << request(0xE0) << true;
        QTest::newRow("detection data DD") << request(0xDD) << true;
        QTest::newRow("target list DA") << request(0xDA, QByteArray::fromHex("01 20")) << true;
        QTest::newRow("range list E1") << request(0xE1) << false;
        QTest::newRow("beam velocity CA") << request(0xCA, QByteArray::fromHex("03")) << false;
        QTest::newRow("value D2 0004") << value(0x0004) << false;
    }

    void streamingRequestEndsLinkAtFirstFailure()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, linkLost);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Command Timeout:"));
        queue->add(frame, 100, 1);
        queue->add(value(0x0001), 100, 3);
        clock().advance(100);           // the retry
        QCOMPARE(host.linkLosses, 0);
        clock().advance(100);
        QCOMPARE(host.failed, QList<QByteArray>({frame}));
        QCOMPARE(host.linkLosses, linkLost ? 1 : 0);
        // Given up: the command behind it is dropped; otherwise it goes next.
        QCOMPARE(host.written.size(), linkLost ? 2 : 3);
    }

    // A refusal (SD1 negative acknowledgement) fails without retry and counts;
    // the name rule is for time-outs only.
    void refusalCountsWithoutRetry()
    {
        queue->add(request(0xDC), 100, 5);
        queue->add(value(1), 100, 5);
        queue->add(value(2), 100, 5);
        queue->add(value(3), 100, 5);
        queue->refuseActive();
        QCOMPARE(host.failed.size(), 1);
        QCOMPARE(host.linkLosses, 0);
        QCOMPARE(host.written.size(), 2);
        queue->refuseActive();
        QCOMPARE(host.linkLosses, 0);
        queue->refuseActive();
        QCOMPARE(host.failed.size(), 3);
        QCOMPARE(host.linkLosses, 1);
        QCOMPARE(queue->pendingCount(), 0);
        QCOMPARE(host.receiverResets, 0);
    }

    void hundredAndFirstCommandIsRefused()
    {
        for (int i = 0; i < CommandQueue::Capacity; ++i)
            QVERIFY(queue->add(value(quint16(i)), 2000, 3));
        QVERIFY(!queue->add(value(0xFFFF), 2000, 3));
        QCOMPARE(queue->pendingCount(), 100);
        for (int i = 0; i < CommandQueue::Capacity; ++i)
            answer(*queue);
        QCOMPARE(host.written.size(), 100);
        QVERIFY(!host.written.contains(value(0xFFFF)));
    }

    // A frame that cannot be written leaves its slot; the next one waits for
    // the next add, and then the older one goes first.
    void failedWriteDropsOnlyThatCommand()
    {
        queue->add(value(1), 100, 3);
        queue->add(value(2), 100, 3);
        queue->add(value(3), 100, 3);
        host.writeSucceeds = false;
        answer(*queue);
        QCOMPARE(host.written.last(), value(2));
        QCOMPARE(queue->activeIndex(), -1);
        QCOMPARE(queue->pendingCount(), 1);
        QVERIFY(!clock().isTimerActive());
        host.writeSucceeds = true;
        queue->add(value(4), 100, 3);
        QCOMPARE(host.written.mid(2), QList<QByteArray>({value(3)}));
        QVERIFY(host.failed.isEmpty());
    }

    void failedResendClearsQueue()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Command Timeout:"));
        queue->add(value(1), 100, 3);
        queue->add(value(2), 100, 3);
        host.writeSucceeds = false;
        clock().advance(100);
        QCOMPARE(queue->pendingCount(), 0);
        QVERIFY(!clock().isTimerActive());
        QVERIFY(host.failed.isEmpty());
    }

    void timeoutWithNothingInFlight()
    {
        queue->add(value(1), 100, 3);
        host.writeSucceeds = false;
        queue->add(value(2), 100, 3);   // waits behind the first
        queue->finishActive();
        QTest::ignoreMessage(QtDebugMsg, "slotCommandTimeout: no active command");
        queue->timeout();
        QCOMPARE(queue->pendingCount(), 0);
        QCOMPARE(host.receiverResets, 0);
    }

    void beamSelectionSettles_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("settles");
        QTest::newRow("select beam D1 E707") << request(0xD1, QByteArray::fromHex("E7 07")) << true;
        QTest::newRow("D1 E700 with data") << request(0xD1, QByteArray::fromHex("E7 00 01")) << true;
        QTest::newRow("D1 E607") << request(0xD1, QByteArray::fromHex("E6 07")) << false;
        QTest::newRow("D2 E707") << request(0xD2, QByteArray::fromHex("E7 07")) << false;
        QTest::newRow("8 bytes") << QByteArray::fromHex("68 02 02 68 80 01 D1 E7") << false;
    }

    void beamSelectionSettles()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, settles);
        queue->add(frame, 100, 0);
        QCOMPARE(clock().sleeps(), settles ? QList<int>({500}) : QList<int>());
        // The time-out runs from after the pause.
        QCOMPARE(clock().deadline(), clock().nowMs() + 100);
    }
};

QTEST_GUILESS_MAIN(tst_commandqueue)
#include "tst_commandqueue.moc"
