// The protocol object in its serial thread against the simulated sensor over
// a real pty: the receive path (frames whole or in pieces, a receive pass
// that stops early), reply routing into the queue (refusals, mismatched and
// unasked replies, the failure count), time-outs and retries on real time,
// the write path (baud-rate reopen, inter-command delay), an unplugged
// device, and the accessors and statistics of the object.
#include <QtTest>

#include "linktestaccess.h"
#include "linkthread.h"
#include "pexa2310_rs232_read.h"
#include "processcputime.h"
#include "simsensor.h"

#include <condition_variable>
#include <cstring>
#include <mutex>

using Access = Pexa2310_RS232_ReadTestAccess;

namespace {

// 80h in the frames: the expected bytes below show it as the sender of each reply, as in "68 03 03
// 68 01 80 55 d6 16".
constexpr quint8 kAddress = 128;

QByteArray request(quint8 fc, const QByteArray &data = QByteArray())
{
    return simframe::sd2(kAddress, simframe::kHostAddress, fc, data);
}

// D2 reads with sub-codes 7F00h and up: no reply decoder knows them, so a
// matching reply only frees its slot.
QByteArray valueRead(int n)
{
    // The sub-code is 7F00h + n, so each n gives a frame of its own and a test can tell from the
    // bytes which command was written. n has to fit in one byte.
    return request(0xD2, QByteArray::fromHex("7F") + char(n));
}

// Frames the assembler hands to the frame handler, seen in the serial thread.
class FrameTap
{
public:
    void add(const QByteArray &frame)
    {
        std::lock_guard<std::mutex> lock(m_lock);
        // Copies the bytes instead of sharing the caller's array, so a stored frame stays as it
        // was whatever becomes of the receive buffer afterwards.
        m_frames.append(QByteArray(frame.constData(), frame.size()));
        m_changed.notify_all();
    }
    // Returns true once at least count frames have come in since the last clear(), false at the
    // time-out. The condition is checked before sleeping, so frames that came in before the call
    // count too.
    bool waitFor(int count, int timeoutMs)
    {
        std::unique_lock<std::mutex> lock(m_lock);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_frames.size() >= count; });
    }
    // Hands out a copy taken under the lock, so the test can compare it while the serial thread
    // goes on adding.
    QList<QByteArray> frames() const
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_frames;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_frames.clear();
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    QList<QByteArray> m_frames;
};

// The sensor's replies, one list per request in order; requests beyond the
// script get none.
class ReplyScript
{
public:
    explicit ReplyScript(QList<QList<QByteArray>> replies) : m_replies(std::move(replies)) {}
    // Each call uses up one entry, so the n-th request gets the n-th list, and an empty list means
    // no answer. The lock is there because the sensor calls this from its reply handler while the
    // test thread owns the script as well.
    QList<QByteArray> next()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_replies.isEmpty() ? QList<QByteArray>() : m_replies.takeFirst();
    }

private:
    std::mutex m_lock;
    QList<QList<QByteArray>> m_replies;
};

} // namespace

// Each test runs on a log, sensor, link and tap made fresh by init(). The protocol object lives in
// the serial thread, so the tests read and change its inner state through link->run() and
// link->get(), which execute there; the members read directly are atomics and public accessors.
class tst_protocollink : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageLog> messages;
    std::unique_ptr<SimSensor> sensor;
    std::unique_ptr<LinkThread> link;
    // Owned by the fixture. The frame handler in the serial thread keeps a bare copy of this
    // pointer, so the tap must outlive the link.
    FrameTap *tap = nullptr;

    Pexa2310_RS232_Read *l() const { return link->link(); }

    // True when no command is waiting or in flight. The queue is looked at in the serial thread,
    // between two events, so it is never seen half changed.
    bool idle()
    {
        Pexa2310_RS232_Read *p = l();
        return link->get<bool>([p] { return Access::queue(p).pendingCount() == 0; });
    }

    // The number of failed commands in a row, as the link counts it. The third one ends the link.
    int failures()
    {
        Pexa2310_RS232_Read *p = l();
        return link->get<int>([p] { return Access::failureCount(p); });
    }

    bool portOpen()
    {
        Pexa2310_RS232_Read *p = l();
        return link->get<bool>([p] { return Access::portOpen(p); });
    }

    // The two refusals differ only in their frame type but not in their effect alone: the SD1 form
    // fails the command and raises the failure count, while the SD2 form frees the command with no
    // signal and no count.
    QByteArray refusal() const { return sensor->sd1Reply(0xFD); }
    QByteArray silentRefusal() const { return sensor->sd2Reply(0xFD, QByteArray()); }

    // Opens the port and lets the product probe go: the sensor refuses it
    // with an SD2 FD, which frees it without a trace. The identification
    // time-out is stopped, so the link stays open and idle.
    void openIdle()
    {
        Pexa2310_RS232_Read *p = l();
        // Has to be in place before the port opens, since opening it sends the probe.
        sensor->setReply(0xD6, 0x0104, QList<QByteArray>{silentRefusal()});
        link->open(sensor->slavePath());
        link->run([p] { Access::stopConnectTimer(p); });
        // The probe must have reached the sensor, and its answer must have freed the slot, before
        // the reply is removed. Removed earlier, the probe could stay unanswered and time out into
        // the test that follows.
        QVERIFY(sensor->waitForRequests(1, 3000));
        QTRY_VERIFY(idle());
        sensor->removeReply(0xD6, 0x0104);
        // From here on the counts of requests, signals and frames start at zero, so the tests can
        // compare them with exact numbers. The message log is not cleared and still holds the
        // lines of the open.
        sensor->clearRequests();
        link->log().clear();
        tap->clear();
    }

    // Connected as after a read-back: the flags a link loss must clear.
    void markConnected()
    {
        Pexa2310_RS232_Read *p = l();
        link->run([p] {
            p->comPortConnected.store(true);
            p->acquisitionRunning.store(true);
            p->slotSynchronisationGuiHw(true);
        });
    }

    void verifyLinkLostOnce()
    {
        // Polled, because the report is raised in the serial thread and may come a little after
        // the queue has run empty. The count must be exactly one: a second report would fail here
        // as well.
        QTRY_COMPARE(link->log().count("signalComPortConnected"), 1);
        QCOMPARE(link->log().entries("signalComPortConnected").first().args, QVariantList({false, true}));
        QVERIFY(!portOpen());
        QVERIFY(!l()->comPortConnected.load());
        QVERIFY(!l()->acquisitionRunning.load());
        Pexa2310_RS232_Read *p = l();
        QVERIFY(!link->get<bool>([p] { return Access::synchronised(p); }));
        // The loss also empties the queue and sets the failure count back to 0, so nothing is left
        // over for the next open.
        QVERIFY(idle());
        QCOMPARE(failures(), 0);
    }

private slots:
    // The link's debug lines (frames, time-outs, statistics) are checked.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.*.debug=true")); }

    void init()
    {
        // The log comes first, so it catches lines from the start of the sensor and the link on.
        messages.reset(new MessageLog);
        sensor.reset(new SimSensor(kAddress));
        QString error;
        QVERIFY2(sensor->start(&error), qPrintable(error));
        link.reset(new LinkThread);
        tap = new FrameTap;
        Pexa2310_RS232_Read *p = l();
        // The lambda takes the pointer by value rather than this, so the serial thread never reads
        // the fixture's member. The tap is set before a port is open and so misses no frame.
        FrameTap *t = tap;
        link->run([p, t] { Access::tapFrames(p, [t](const QByteArray &f) { t->add(f); }); });
    }

    void cleanup()
    {
        link.reset();       // closes the port before the sensor's line goes
        sensor.reset();
        // Only now, with the link gone, can no frame handler call the tap any more. A test that
        // has already reset the link itself is fine too: resetting an empty unique_ptr does
        // nothing.
        delete tap;
        tap = nullptr;
        messages.reset();
    }

    // --- Receive path -------------------------------------------------------

    void framesWholeOrInPieces_data()
    {
        // maxChunk is the largest piece the sensor writes at once, with 0 for uncut. Every row
        // sends the same stream and expects the same frames, so a frame must not depend on how the
        // reads happen to split it.
        QTest::addColumn<int>("maxChunk");
        QTest::addColumn<int>("maxPauseMs");
        QTest::addColumn<int>("garbage");
        QTest::newRow("whole") << 0 << 0 << 0;
        QTest::newRow("byte by byte") << 1 << 0 << 0;
        QTest::newRow("up to 7 bytes, pauses") << 7 << 2 << 0;
        QTest::newRow("up to 64 bytes, noise first") << 64 << 1 << 9;
    }

    void framesWholeOrInPieces()
    {
        QFETCH(int, maxChunk);
        QFETCH(int, maxPauseMs);
        QFETCH(int, garbage);
        openIdle();

        // Payloads full of delimiters: 16h ends a frame and 10h starts an SD1 frame, so an
        // assembler that searched for them instead of measuring the frame would cut these in the
        // wrong place. The DCh frame carries 2 + 96 data bytes. The DDh frame is written out by
        // hand: its sum is 01h + 80h + DDh + 00h = 15Eh, of which 5Eh is sent.
        const QList<QByteArray> frames = {
            sensor->sd2Reply(0xD2, QByteArray::fromHex("7F 01 00 02")),
            refusal(),
            QByteArray::fromHex("A2 01 80 DD 00 5E 16"),
            sensor->sd3Reply(0xDC, QByteArray::fromHex("02 01") + QByteArray(2 * 1 * 48 + 8 - 8, '\x16')),
            sensor->sd2Reply(0xD4, QByteArray::fromHex("01 16 16 00 16")),
            sensor->sd3Reply(0xDA, QByteArray::fromHex("00 01") + QByteArray(14, '\x10')),
            sensor->sd2Reply(0x55, QByteArray()),
        };
        // Noise put before each frame, one entry for each. None of it contains a start byte (10h,
        // 68h, A2h), so it must be skipped without swallowing the frame behind it. The empty
        // entries make the third and the fifth frame follow the one before directly.
        const QByteArray between[] = {QByteArray::fromHex("00 55 33"), QByteArray::fromHex("01 02"),
                                      QByteArray(), QByteArray::fromHex("AA"), QByteArray(),
                                      QByteArray::fromHex("16 16"), QByteArray::fromHex("FF")};
        QByteArray stream;
        for (int i = 0; i < frames.size(); ++i)
            stream += between[i] + frames.at(i);

        SimReplyShape shape;
        shape.maxChunk = maxChunk;
        shape.maxPauseMs = maxPauseMs;
        shape.garbageBytes = garbage;
        // A fixed seed makes the sensor cut and pause the same way in each run, so a failure can
        // be repeated.
        shape.seed = 7;
        sensor->setReplyShape(shape);
        Pexa2310_RS232_Read *p = l();
        // The probe's reply has been counted already, so only the difference is compared.
        const quint64 before = link->get<quint64>([p] { return Access::receivedBytes(p); });
        sensor->send(stream);

        QVERIFY(tap->waitFor(frames.size(), 10000));
        // The whole list is compared, in order, so a frame made up from the noise fails the test
        // just as a lost one does.
        QCOMPARE(tap->frames(), frames);
        // The byte counter takes in everything read, noise included, not just the bytes of good
        // frames.
        QTRY_COMPARE(link->get<quint64>([p] { return Access::receivedBytes(p); }) - before,
                     quint64(stream.size() + garbage));
    }

    // A pass that stops at its time cap reads the rest by itself: readyRead
    // would not come again for bytes that are already in.
    void receivePassThatStopsEarlyResumes()
    {
        openIdle();
        Pexa2310_RS232_Read *p = l();
        link->run([p] { Access::setReceivePass(p, 16, -1); });   // one read of 16 bytes a pass
        // 129 data bytes and 6 of framing make 135, so at 16 bytes a pass the frame needs at least
        // nine passes. It is sent once and nothing follows it, so no later data can wake a
        // receiver that stopped halfway.
        const QByteArray frame = sensor->sd3Reply(0xDD, QByteArray::fromHex("02") + QByteArray(2 * 64 + 7 - 7, '\x16'));
        sensor->send(frame);
        QVERIFY(tap->waitFor(1, 5000));
        QCOMPARE(tap->frames(), QList<QByteArray>{frame});
    }

    void unknownFramesLogged()
    {
        openIdle();
        sensor->send(sensor->sd2Reply(0x55, QByteArray()));
        sensor->send(sensor->sd1Reply(0x42));
        sensor->send(sensor->sd3Reply(0x55, QByteArray::fromHex("00")));
        // The SD3 frame was sent last, so once its line is there the other two have been handled
        // and can be counted without waiting. The sums check out by hand: 01h + 80h + 55h = D6h
        // and 01h + 80h + 42h = C3h.
        QVERIFY(messages->waitFor("Unknown SD3 Frame:", 1, 3000));
        QCOMPARE(messages->count("Unknown SD2 Frame: 68 03 03 68 01 80 55 d6 16"), 1);
        QCOMPARE(messages->count("Unknown SD1 Frame: 10 01 80 42 c3 16"), 1);
        QCOMPARE(messages->count("Unknown SD3 Frame: a2 01 80 55 00 d6 16"), 1);
    }

    // A reply with a bad sum is dropped without a word; the command is
    // written again after its time-out and the good answer ends it.
    void badChecksumDroppedThenRetried()
    {
        openIdle();
        QByteArray corrupt = sensor->sd2Reply(0xD2, QByteArray::fromHex("00 00"));
        // The check byte stands just before the closing 16h. Flipping one bit there leaves length
        // and delimiters right, so only the sum can give the frame away.
        corrupt[corrupt.size() - 2] = char(corrupt.at(corrupt.size() - 2) ^ 0x01);
        // The script is held by a shared pointer because the handler stays with the sensor after
        // this function has returned.
        auto script = std::make_shared<ReplyScript>(QList<QList<QByteArray>>{
            {corrupt}, {sensor->sd2Reply(0xD2, QByteArray::fromHex("00 00"))}});
        sensor->setReply(0xD2, SimSensor::kAnySubCode, [script](const simframe::Frame &) { return script->next(); });

        link->add(valueRead(1), 300, 3);
        QVERIFY(sensor->waitForRequests(2, 3000));
        QTRY_VERIFY(idle());
        const QList<SimRequestRecord> requests = sensor->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).frame.bytes, valueRead(1));
        // 300 ms is the time-out; the 10 ms less leave room for the clocks of two threads. A retry
        // set off by the bad frame itself would come far sooner.
        QVERIFY2(requests.at(1).msecs - requests.at(0).msecs >= 290,
                 qPrintable(QString::number(requests.at(1).msecs - requests.at(0).msecs)));
        QCOMPARE(tap->frames().size(), 1);   // only the good one passed the check
        QCOMPARE(messages->count("Command Timeout:"), 1);
        QCOMPARE(messages->count("Unknown SD"), 0);
        QCOMPARE(messages->count("Error"), 0);
        // A time-out with retries left is no failure, so no signal is sent.
        QCOMPARE(link->log().count("signalCommandFailed"), 0);
    }

    // --- Reply routing and the failure count --------------------------------

    void repliesAndTheFailureCount_data()
    {
        QTest::addColumn<int>("commands");
        QTest::addColumn<QStringList>("script");   // one reply kind per request
        QTest::addColumn<int>("requestsSeen");
        QTest::addColumn<int>("failedSignals");
        QTest::addColumn<bool>("linkLost");
        QTest::addColumn<int>("failuresAfter");
        // refuse: SD1 FD; silent: SD2 FD; good: matching D2; other: a D3 reply;
        // none: no answer (the command times out).
        QTest::newRow("three refusals in a row")
            << 4 << QStringList{"refuse", "refuse", "refuse"} << 3 << 3 << true << 0;
        // The count runs 1, 2, 0, 1, 2: four failed signals, but never three in a row, and 2 is
        // left at the end.
        QTest::newRow("a good reply in between resets")
            << 5 << QStringList{"refuse", "refuse", "good", "refuse", "refuse"} << 5 << 4 << false << 2;
        // The count runs 1, 2, 2, 3. If the silent refusal reset it, the last refusal would make
        // it 1 and the link would stay up.
        QTest::newRow("SD2 FD neither counts nor resets")
            << 4 << QStringList{"refuse", "refuse", "silent", "refuse"} << 4 << 3 << true << 0;
        // The count runs 1, 2, then 0 when the D3 reply comes in, then 1 when the third command,
        // still unanswered, times out.
        QTest::newRow("a reply of another FC resets, its command still times out")
            << 3 << QStringList{"refuse", "refuse", "other"} << 3 << 3 << false << 1;
        // The count runs 1, 2, 3, the last step from the time-out. The fourth command is thrown
        // out of the queue with the loss and is never written, hence three requests for four
        // commands.
        QTest::newRow("refusals and a time-out share the count")
            << 4 << QStringList{"refuse", "refuse", "none"} << 3 << 3 << true << 0;
    }

    void repliesAndTheFailureCount()
    {
        QFETCH(int, commands);
        QFETCH(QStringList, script);
        QFETCH(int, requestsSeen);
        QFETCH(int, failedSignals);
        QFETCH(bool, linkLost);
        QFETCH(int, failuresAfter);
        openIdle();
        markConnected();

        QList<QList<QByteArray>> replies;
        for (const QString &kind : script) {
            if (kind == "refuse")
                replies.append({refusal()});
            else if (kind == "silent")
                replies.append({silentRefusal()});
            else if (kind == "good")
                replies.append({sensor->sd2Reply(0xD2, QByteArray::fromHex("00 00"))});
            else if (kind == "other")
                replies.append({sensor->sd2Reply(0xD3, QByteArray::fromHex("00 00"))});
            else
                replies.append(QList<QByteArray>());
        }
        auto replyScript = std::make_shared<ReplyScript>(replies);
        sensor->setReply(0xD2, SimSensor::kAnySubCode,
                         [replyScript](const simframe::Frame &) { return replyScript->next(); });

        Pexa2310_RS232_Read *p = l();
        // All commands go in within one call in the serial thread, so no reply can be handled
        // between them. Added one by one, a late command could meet a link already lost, and the
        // number of requests would vary. With no retries each time-out is a failure at once.
        link->run([p, commands] {
            for (int i = 1; i <= commands; ++i)
                p->slotCommandQueueAddCommand(valueRead(i), 200, 0);
        });
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 5000);
        QCOMPARE(sensor->requestCount(), requestsSeen);
        QCOMPARE(link->log().count("signalCommandFailed"), failedSignals);
        if (linkLost) {
            verifyLinkLostOnce();
        } else {
            QCOMPARE(link->log().count("signalComPortConnected"), 0);
            QVERIFY(portOpen());
            QVERIFY(l()->comPortConnected.load());
            QCOMPARE(failures(), failuresAfter);
        }
        // The failed signal carries the request.
        QCOMPARE(link->log().entries("signalCommandFailed").first().args.at(0).toByteArray(), valueRead(1));
    }

    // A reply of another FC ends nothing: the command is written again after
    // its time-out and its own reply ends it.
    void otherReplyLeavesCommandInFlight()
    {
        openIdle();
        auto script = std::make_shared<ReplyScript>(QList<QList<QByteArray>>{
            {sensor->sd2Reply(0xD3, QByteArray::fromHex("00 00"))},
            {sensor->sd2Reply(0xD2, QByteArray::fromHex("00 00"))}});
        sensor->setReply(0xD2, SimSensor::kAnySubCode, [script](const simframe::Frame &) { return script->next(); });
        link->add(valueRead(1), 300, 1);
        QVERIFY(tap->waitFor(1, 3000));
        Pexa2310_RS232_Read *p = l();
        // The tap has seen the D3 reply, and this call runs in the serial thread after that frame
        // is dealt with. A command still active here was therefore not ended by it.
        QVERIFY(link->get<bool>([p] { return Access::queue(p).activeIndex() >= 0; }));
        QVERIFY(sensor->waitForRequests(2, 3000));
        QTRY_VERIFY(idle());
        QCOMPARE(messages->count("Command Timeout:"), 1);
        QCOMPARE(link->log().count("signalCommandFailed"), 0);
    }

    // A reply while nothing is in flight is ignored whole: the count stays.
    void unaskedReplyIgnored()
    {
        openIdle();
        markConnected();
        sensor->setReply(0xD2, SimSensor::kAnySubCode, QList<QByteArray>{refusal()});
        link->add(valueRead(1), 200, 0);
        link->add(valueRead(2), 200, 0);
        QTRY_VERIFY(idle());
        // Both commands were refused, so one more failure will end the link.
        QCOMPARE(failures(), 2);

        sensor->send(sensor->sd2Reply(0xD2, QByteArray::fromHex("00 00")));
        // Two refusals and the unasked reply make three frames.
        QVERIFY(tap->waitFor(3, 3000));
        QCOMPARE(failures(), 2);   // run() comes after the frame's handling

        // The third refusal shows that the count was really kept: had the unasked reply reset it,
        // this one would only make it 1 and the link would stay open.
        link->add(valueRead(3), 200, 0);
        verifyLinkLostOnce();
    }

    // --- Time-outs and retries on real time ---------------------------------

    void timeoutsAndRetries_data()
    {
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("requestsSeen");
        QTest::addColumn<int>("failedSignals");
        QTest::addColumn<bool>("linkLost");
        // One write and three retries make four requests, but only the last time-out fails the
        // command, so the failure count reaches just 1.
        QTest::newRow("3 retries: written 4 times, one failure")
            << QList<QByteArray>{valueRead(1)} << 3 << 4 << 1 << false;
        // The fourth command is never written, because the loss empties the queue first.
        QTest::newRow("third time-out in a row ends the link")
            << QList<QByteArray>{valueRead(1), valueRead(2), valueRead(3), valueRead(4)} << 0 << 3 << 3 << true;
        // An unanswered DCh request does not wait for the count to reach three: one failure is
        // enough, and the command behind it is dropped unwritten.
        QTest::newRow("raw-data request ends the link at once")
            << QList<QByteArray>{request(0xDC), valueRead(1)} << 0 << 1 << 1 << true;
        // Both commands time out, which makes the count 2, one short of a loss.
        QTest::newRow("range-list request does not")
            << QList<QByteArray>{request(0xE1), valueRead(1)} << 0 << 2 << 2 << false;
    }

    void timeoutsAndRetries()
    {
        QFETCH(QList<QByteArray>, frames);
        QFETCH(int, retries);
        QFETCH(int, requestsSeen);
        QFETCH(int, failedSignals);
        QFETCH(bool, linkLost);
        openIdle();
        markConnected();
        // Drops the lines logged while opening, so the write times read below belong to these
        // commands alone.
        messages->clear();
        Pexa2310_RS232_Read *p = l();
        link->run([p, frames, retries] {
            for (const QByteArray &f : frames)
                p->slotCommandQueueAddCommand(f, 100, retries);
        });
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 5000);
        QCOMPARE(sensor->requestCount(), requestsSeen);
        QCOMPARE(link->log().count("signalCommandFailed"), failedSignals);
        if (linkLost)
            verifyLinkLostOnce();
        else
            QCOMPARE(link->log().count("signalComPortConnected"), 0);

        // Attempts are an interval apart, timed as the link writes them (its
        // debug line of each frame): the sensor's thread, held up on a busy
        // machine, can read two of them at once.
        const QList<qint64> written = messages->times(QStringLiteral("68 "));
        // One line for each write. The gap also holds between different commands, since the next
        // one goes out only when the one before has timed out; 95 instead of 100 ms allows for
        // timer rounding.
        QCOMPARE(written.size(), requestsSeen);
        for (int i = 1; i < written.size(); ++i)
            QVERIFY2(written.at(i) - written.at(i - 1) >= 95,
                     qPrintable(QStringLiteral("%1 ms").arg(written.at(i) - written.at(i - 1))));
    }

    // --- Write path -----------------------------------------------------------

    void baudChangeReopens_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::newRow("change pending") << true;
        QTest::newRow("no change pending") << false;
    }

    void baudChangeReopens()
    {
        QFETCH(bool, pending);
        openIdle();
        Pexa2310_RS232_Read *p = l();
        if (pending)
            link->run([p] { Access::armBaudChange(p, 57600); });
        sensor->setReply(0xAE, SimSensor::kAnySubCode, QList<QByteArray>{silentRefusal()});
        sensor->setReply(0xD2, SimSensor::kAnySubCode, QList<QByteArray>{silentRefusal()});

        // The data is the rate divided by 16: 57600 / 16 = 3600 = 0E10h.
        link->add(request(0xAE, QByteArray::fromHex("0E 10")), 300, 0);   // 57600 / 16
        QVERIFY(sensor->waitForRequests(1, 3000));
        // The request that announces the change still goes out at the old rate, or the sensor
        // could not read it.
        QCOMPARE(sensor->requests().at(0).baudRate, 115200);
        QTRY_VERIFY(idle());
        const int rate = pending ? 57600 : 115200;
        // Without a pending change the same request leaves the port alone, so the rate stays at
        // 115200.
        QTRY_COMPARE(sensor->baudRate(), rate);
        QVERIFY(portOpen());
        // The pending mark is used up by the reopen; left set, it would belong to a change already
        // made.
        QCOMPARE(link->get<bool>([p] { return Access::baudChangePending(p); }), false);
        QCOMPARE(messages->count(QStringLiteral("ComPort reconfigured:%1:57600").arg(sensor->slavePath())),
                 pending ? 1 : 0);

        link->add(valueRead(1), 300, 0);
        QVERIFY(sensor->waitForRequests(2, 3000));
        // The next request proves the new rate in use: it arrives at that rate and as a
        // well-formed frame.
        QCOMPARE(sensor->requests().at(1).baudRate, rate);
        QCOMPARE(sensor->requests().at(1).frame.status, simframe::Status::Ok);
    }

    // The link profile's delay sleeps before every write.
    void interCommandDelay()
    {
        openIdle();
        Access::setInterCommandDelay(l(), 10);
        sensor->setReply(0xD2, SimSensor::kAnySubCode, QList<QByteArray>{silentRefusal()});
        Pexa2310_RS232_Read *p = l();
        // Each command is freed by its silent refusal almost at once, and the 1000 ms time-out is
        // far away, so a gap of 10 ms or more between requests comes from the delay.
        link->run([p] {
            for (int i = 1; i <= 6; ++i)
                p->slotCommandQueueAddCommand(valueRead(i), 1000, 0);
        });
        QVERIFY(sensor->waitForRequests(6, 5000));
        const QList<SimRequestRecord> requests = sensor->requests();
        for (int i = 1; i < requests.size(); ++i)
            QVERIFY2(requests.at(i).msecs - requests.at(i - 1).msecs >= 10,
                     qPrintable(QString::number(requests.at(i).msecs - requests.at(i - 1).msecs)));
        // The delay must not change the order: the last one added is the last one written.
        QCOMPARE(requests.last().frame.bytes, valueRead(6));
    }

    // Raw-data requests count when written; none answered is 100 % lost.
    void iqStatisticsAtDestruction()
    {
        openIdle();
        sensor->setReply(0xDC, SimSensor::kAnySubCode, QList<QByteArray>{silentRefusal()});
        link->add(request(0xDC), 500, 0);
        link->add(request(0xDC), 500, 0);
        QTRY_VERIFY(idle());
        Pexa2310_RS232_Read *p = l();
        // Both requests are counted although they were refused. The refusals bring no raw data, so
        // the received count stays 0.
        QCOMPARE(link->get<float>([p] { return Access::requestedIqFrames(p); }), 2.0f);
        // The statistics are logged when the object is destroyed, so p must not be used after this
        // line.
        link.reset();
        QCOMPARE(messages->count("Nr of requested IQ frames: 2"), 1);
        QCOMPARE(messages->count("Nr of received IQ frames: 0"), 1);
        QCOMPARE(messages->count("Lost IQ frames: 100%"), 1);
    }

    // --- Link loss --------------------------------------------------------------

    // One report, whatever the queue does afterwards, and no busy loop.
    void unplugWhileConnected()
    {
        openIdle();
        markConnected();
        link->add(valueRead(1), 200, 3);
        QVERIFY(sensor->waitForRequests(1, 3000));
        sensor->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(link->log().count("signalComPortConnected"), 1, 5000);

        // Measured from after the loss report, so the work of closing the port is not included.
        const double cpuBefore = processCpuMs();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(800);   // past every retry the command had
        // A command added to a lost link must not bring a second report, which the count in
        // verifyLinkLostOnce() would show.
        link->add(valueRead(2), 200, 3);
        QTest::qWait(300);
        const double cpu = processCpuMs() - cpuBefore;
        // The two waits last about 1100 ms, so the limit is near 550 ms. A thread spinning on the
        // dead line would use about the whole time.
        QVERIFY2(cpu < 0.5 * double(wall.elapsed()), qPrintable(QString::number(cpu)));
        verifyLinkLostOnce();
    }

    // --- Accessors --------------------------------------------------------------

    void accessors()
    {
        Pexa2310_RS232_Read *p = l();
        Pexa2310_parameter_t block;
        // Filled with a non-zero pattern first, so the zeros found afterwards must have been
        // written by the call. Comparing with 728 bytes also pins the size of the structure.
        std::memset(&block, 0xA5, sizeof block);
        p->getSensorParameters(&block);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&block), sizeof block), QByteArray(728, '\0'));
        QCOMPARE(p->productCode(), quint16(0));
        QCOMPARE(p->deviceAddress(), quint16(128));
        QCOMPARE(p->baudRate(), 115200);
        QVERIFY(p->portName().isEmpty());

        openIdle();
        QVERIFY(portOpen());
        QVERIFY(p->portName().isEmpty());   // open, not connected
        p->comPortConnected.store(true);
        QCOMPARE(p->portName(), sensor->slavePath());
        QVERIFY(p->toggleDtr());            // no DTR line on a pty: not an error
        // The missing DTR line must not be taken for a lost device either.
        QCOMPARE(link->log().count("signalComPortConnected"), 0);
    }

    // 1000 / (baud x 0.8 / 8 / 6161) + 280 ms, cut to whole ms; only the
    // main window's form of the open keeps the rate in the baud-rate member.
    void openSetsRateAndStreamTimeout_data()
    {
        QTest::addColumn<bool>("enumForm");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("streamTimeout");
        QTest::addColumn<int>("rateMember");
        // 115200 x 0.8 / 8 = 11520 bytes a second; 6161 bytes take 534.8 ms, and with 280 ms that
        // is 814.8, cut to 814.
        QTest::newRow("115200") << true << 115200 << 814 << 115200;
        QTest::newRow("9600") << true << 9600 << 6697 << 9600;
        QTest::newRow("256000") << true << 256000 << 520 << 256000;
        // The port runs at 9600 and the time-out follows it, but the member keeps its starting
        // value of 115200.
        QTest::newRow("int form, 9600") << false << 9600 << 6697 << 115200;
    }

    void openSetsRateAndStreamTimeout()
    {
        QFETCH(bool, enumForm);
        QFETCH(int, rate);
        QFETCH(int, streamTimeout);
        QFETCH(int, rateMember);
        Pexa2310_RS232_Read *p = l();
        const QString path = sensor->slavePath();
        // The type of the second argument picks the overload, so the cast is what makes this the
        // enum form.
        if (enumForm)
            link->run([p, path, rate] { p->slotComPortInit(path, BaudRateType(rate), 7); });
        else
            link->run([p, path, rate] { p->slotComPortInit(path, rate, 7); });
        link->run([p] { Access::stopConnectTimer(p); });
        QVERIFY(sensor->waitForRequests(1, 3000));
        QCOMPARE(sensor->requests().at(0).baudRate, rate);
        // The address given to the open is already used by the first request, the probe.
        QCOMPARE(sensor->requests().at(0).frame.da, quint8(7));
        QCOMPARE(link->get<int>([p] { return Access::streamTimeout(p); }), streamTimeout);
        QCOMPARE(p->baudRate(), rateMember);
        QCOMPARE(p->deviceAddress(), quint16(7));
        // The same question asked from both sides: true in the serial thread, false in the test's
        // own.
        QVERIFY(link->get<bool>([p] { return p->isOwnerThread(); }));
        QVERIFY(!p->isOwnerThread());
    }

    // The names and order other parts of the program connect to.
    void metaObjectInterface()
    {
        const QMetaObject &mo = Pexa2310_RS232_Read::staticMetaObject;
        QStringList signalNames, slotNames;
        // Starting at methodOffset() leaves out what QObject itself brings. The order is that of
        // the declarations, so adding, removing or moving a signal or slot in the class means
        // changing the lists here.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            if (m.methodType() == QMetaMethod::Signal)
                signalNames << QString::fromLatin1(m.name());
            else if (m.methodType() == QMetaMethod::Slot)
                slotNames << QString::fromLatin1(m.name());
        }
        QCOMPARE(signalNames.size(), 97);
        QCOMPARE(signalNames.mid(0, 4), QStringList({"signalComPortInit", "signalCommandQueueAddCommand",
                                                     "signalComPortConnected", "signalSetStreamingState"}));
        // A missing name fails here too: indexOf() gives -1 for it, which cannot match the place
        // after its neighbour.
        QCOMPARE(signalNames.indexOf("signalDiagnosevelocity"), signalNames.indexOf("signalgetInstallationAngle") + 1);
        QCOMPARE(signalNames.indexOf("signalCommandFailed"), signalNames.indexOf("signalPLLMuxOutPin") + 1);
        QCOMPARE(signalNames.indexOf("signalBootModeActivated"),
                 signalNames.indexOf("signalAutomaticAmplification") + 1);
        QCOMPARE(signalNames.last(), QStringLiteral("signalGetTemperatureWarningThreshold"));
        // slotComPortInit stands twice for its two overloads, one taking the enum and one the
        // plain int.
        QCOMPARE(slotNames, QStringList({"slotSynchronisationGuiHw", "slotRS232Receive", "slotDsrChanged",
                                         "slotCommandTimeOut", "slotComPortInitTimeOut", "slotSetStreamingState",
                                         "slotComPortInit", "slotComPortInit", "slotComPortClose",
                                         "slotComPortCloseOnly", "slotChangeBaudRate",
                                         "slotCommandQueueAddCommand", "slotSetflagEngineeringMode"}));
    }

    void statisticsWithoutRequests()
    {
        link.reset();
        // With nothing requested the loss must read 0%, not the result of dividing zero by zero.
        QCOMPARE(messages->count("Nr of requested IQ frames: 0"), 1);
        QCOMPARE(messages->count("Lost IQ frames: 0%"), 1);
        QCOMPARE(messages->count("Overall received bytes: 0"), 1);
    }
};

// Runs on a QCoreApplication, so the test needs an event loop but no display.
QTEST_GUILESS_MAIN(tst_protocollink)
#include "tst_protocollink.moc"
