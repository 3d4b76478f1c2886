// The reply decoders, one row per request kind: the real protocol object in
// its serial thread sends the request over a pty to the simulated sensor,
// which answers with the row's reply. Each row gives what must follow: the
// signals in their order (with the requests the decoder queues among them),
// the bytes of the parameter block at their offsets (every other byte stays
// zero), the debug lines and the link's flags. Every row is replayed with a
// reply cut short, which must decode as if padded with zeros.
#include <QtTest>

#include "hexbytes.h"
#include "linktestaccess.h"
#include "linkthread.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "signalrecorder.h"
#include "simframe.h"
#include "simsensor.h"

#include <condition_variable>
#include <cstring>
#include <mutex>

using Access = Pexa2310_RS232_ReadTestAccess;

namespace {

constexpr quint8 kSensor = 128;
// Must equal the size of Pexa2310_parameter_t, since compareBlock walks this many bytes of the
// copied structure. The highest field checked, four floats from 0x2C8, ends exactly here: 0x2C8 +
// 16 = 728.
constexpr int kBlockSize = 728;

// A request as the program sends it: DA 128, SA 1, the sub-code high first.
QByteArray request(quint8 fc, int subCode, const QByteArray &data = QByteArray())
{
    // The low byte is prepended first and the high byte then goes in front of it: sub-code 0x0102
    // with data 05 00 gives 01 02 05 00. A negative subCode leaves the data as it is, for function
    // codes that carry none.
    QByteArray body = data;
    if (subCode >= 0)
        body.prepend(char(subCode & 0xFF)).prepend(char(subCode >> 8));
    return simframe::sd2(kSensor, simframe::kHostAddress, fc, body);
}

// Expected block bytes, written at their offsets into a zero block.
struct Write {
    int offset;
    QByteArray bytes;
};
using Writes = QList<Write>;

// Takes the value's bytes as they lie in memory, because the block is a structure of the running
// program. The replies, in contrast, carry their numbers high byte first. The size of T decides
// how many bytes are expected.
template <typename T>
Write at(int offset, T value)
{
    return {offset, QByteArray(reinterpret_cast<const char *>(&value), sizeof value)};
}
// These wrappers fix the width of the field. A bare 42 would be an int and claim four bytes, so a
// check of the 16-bit field at 0x116 would also cover the field at 0x118.
Write u8(int offset, quint8 v) { return at(offset, v); }
Write u16(int offset, quint16 v) { return at(offset, v); }
Write s16(int offset, qint16 v) { return at(offset, v); }
Write u32(int offset, quint32 v) { return at(offset, v); }
Write s32(int offset, qint32 v) { return at(offset, v); }
Write f32(int offset, float v) { return at(offset, v); }
Write f64(int offset, double v) { return at(offset, v); }
Writes floats(int offset, const QList<float> &values)
{
    Writes w;
    for (int i = 0; i < values.size(); ++i)
        w.append(f32(offset + 4 * i, values.at(i)));
    return w;
}

// A later write replaces an earlier one at the same offset; decode() counts on this when it puts
// the product code in front of a row's own writes.
QByteArray expectedBlock(const Writes &writes)
{
    QByteArray block(kBlockSize, '\0');
    for (const Write &w : writes)
        block.replace(w.offset, w.bytes.size(), w.bytes);
    return block;
}

// What the link looks like before the reply.
struct Setup {
    // Also decides whether D1 0000 and AE announce a new connection: the rows with notConnected
    // expect signalComPortConnected, those with the default do not.
    bool connected = true;     // no read-back after a product reply
    bool acquisition = false;
    qint32 sensorType = 0;
    // 0 means no product code, and decode() then expects none in the block.
    quint16 product = 0;
};

// What one reply did.
struct Outcome {
    QStringList signalList;    // in emission order; queued requests as "queue D1 0000"
    QByteArray block;
    QStringList log;           // debug lines other than frame dumps
    // Also carries the reason when exchange() gives up. Such a text equals no row's flags, so
    // decode() fails at its first comparison and shows it.
    QString flags;             // "c<connected> a<acquisition> m<modulation kind>"
};

// Connected, not acquiring, modulation 3 reads "c1 a0 m3".
QString flagsOf(bool connected, bool acquisition, int modulation)
{
    return QStringLiteral("c%1 a%2 m%3").arg(int(connected)).arg(int(acquisition)).arg(modulation);
}

} // namespace

// QTest columns hold their values as QVariant, so both types must be known to the meta-type
// system. The macro has to stand at global scope, hence after the unnamed namespace.
Q_DECLARE_METATYPE(Writes)
Q_DECLARE_METATYPE(Setup)

class tst_replydecoders : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageLog> messageLog;   // after QTest's own handler
    SimSensor sensor{kSensor};
    std::unique_ptr<LinkThread> thread;
    std::unique_ptr<SignalRecorder> recorder;
    // Not owned: the object belongs to the LinkThread and is valid from initTestCase() until
    // thread is reset.
    Pexa2310_RS232_Read *link = nullptr;

    // Guards handled, which the link's thread increments and the test's thread waits for.
    std::mutex handledLock;
    std::condition_variable handledChanged;
    int handled = 0;          // frames the link has handled completely
    int framesWritten = 0;    // frame dumps counted so far

    // Every frame the program wrote has reached the sensor's log, so that
    // no late request of an earlier row meets this row's reply.
    bool lineSettled()
    {
        // Matches a dumped frame that starts with 68, the SD2 start byte. The count runs over the
        // whole message log, not this row's part, because the sensor is asked for a running total
        // of requests.
        const QRegularExpression dump(QStringLiteral("^68( [0-9a-f]{2})+$"));
        int written = 0;
        for (const QString &m : messageLog->messages())
            written += dump.match(m).hasMatch() ? 1 : 0;
        return sensor.waitForRequests(written, 3000);
    }

    // Plays one request and reply and collects what followed. The order matters: the line must be
    // quiet before the state is reset, the reply must be in place and the recorder empty before
    // the request is queued, and results are gathered after the link has handled the frame
    // completely.
    Outcome exchange(const Setup &setup, const QByteArray &req, const QByteArray &reply)
    {
        Outcome out;
        if (!lineSettled()) {
            out.flags = QStringLiteral("line never settled");
            return out;
        }
        // Runs in the link's thread, where the queue and parameters are used. Emptying the queue
        // drops requests left by the previous row; zeroing the parameters lets the whole block be
        // compared; modulation 0 is what the default flags of row() assume.
        thread->run([&] {
            Access::clearQueue(link);
            Access::resetParameters(link);
            Access::setProductCode(link, setup.product);
            Access::setModulation(link, 0);
            link->sensorType.store(setup.sensorType);
            link->comPortConnected.store(setup.connected);
            link->acquisitionRunning.store(setup.acquisition);
        });
        simframe::RequestDecoder decoder;
        const simframe::Frame frame = decoder.feed(req).value(0);
        // The reply is filed under the first two data bytes, which also applies to kinds without a
        // real sub-code: AE with data 3E 80 is filed under 3E80. DF, and requests with fewer than
        // two data bytes, are filed under any sub-code.
        const int sub = frame.data.size() >= 2 && frame.fc != 0xDF ? frame.subCode() : SimSensor::kAnySubCode;
        sensor.clearReplies();
        sensor.setReply(frame.fc, sub, QList<QByteArray>{reply});
        recorder->clear();
        // The message log is not cleared, since lineSettled() counts from its start. This index
        // marks where the lines of this exchange begin.
        const int before = messageLog->messages().size();

        // Taken before the request is queued. Read afterwards, the count might already include a
        // fast reply, and the wait below would then hold out for a second frame that does not
        // come.
        int target;
        {
            std::lock_guard<std::mutex> lock(handledLock);
            target = handled + 1;
        }
        thread->add(req, 5000, 0);
        {
            std::unique_lock<std::mutex> lock(handledLock);
            // The condition is tested before the first sleep and after each wake-up, so a reply
            // handled before this point, or a wake-up without cause, does no harm.
            if (!handledChanged.wait_for(lock, std::chrono::seconds(3), [&] { return handled >= target; })) {
                out.flags = QStringLiteral("no reply handled");
                return out;
            }
        }

        for (const SignalRecorder::Entry &e : recorder->entries()) {
            if (e.name == "signalCommandQueueAddCommand") {
                const QByteArray f = e.args.value(0).toByteArray();
                // In an SD2 frame the function code is at index 6, behind four start bytes and two
                // addresses, and the sub-code follows at 7 and 8. D1 00 00 becomes "D10000", and
                // the space inserted at 2 makes it "D1 0000".
                out.signalList.append(QStringLiteral("queue ") + QString::fromLatin1(f.mid(6, 3).toHex().toUpper())
                                          .insert(2, QLatin1Char(' ')));
            } else if (e.name == "signalCommandSuccess") {
                out.signalList.append(QStringLiteral("OK"));
            } else if (e.name == "signalCommandFailed") {
                out.signalList.append(QStringLiteral("FAILED"));
            } else {
                out.signalList.append(SignalRecorder::describe(e));
            }
        }
        Pexa2310_parameter_t block;
        link->getSensorParameters(&block);
        // The block is compared as raw bytes rather than field by field, so a decoder that also
        // writes to a neighbouring field is caught.
        out.block = QByteArray(reinterpret_cast<const char *>(&block), sizeof block);
        // Wider than the pattern in lineSettled(): any line made of hex pairs alone counts as a
        // dump, whatever its first byte, and is kept out of the compared log.
        const QRegularExpression dump(QStringLiteral("^[0-9a-f]{2}( [0-9a-f]{2})*$"));
        const QStringList all = messageLog->messages();
        for (int i = before; i < all.size(); ++i) {
            // The adapter's own note on a pty comes whenever its DSR poll runs.
            if (!dump.match(all.at(i)).hasMatch() && !all.at(i).startsWith(QLatin1String("no DSR line")))
                out.log.append(all.at(i));
        }
        // The two atomics can be read from here; the modulation is fetched in the link's own
        // thread.
        out.flags = flagsOf(link->comPortConnected.load(), link->acquisitionRunning.load(),
                            thread->get<qint32>([&] { return Access::modulation(link); }));
        return out;
    }

    QByteArray sd2Reply(quint8 fc, const QByteArray &data) const { return sensor.sd2Reply(fc, data); }

    // Stops at the first difference. QFAIL leaves this function alone, so decode() still goes on
    // to the log lines, with the row already marked as failed.
    static void compareBlock(const QByteArray &actual, const QByteArray &expected)
    {
        for (int i = 0; i < kBlockSize; ++i) {
            if (actual.at(i) != expected.at(i)) {
                // Shows eight bytes from the four-byte boundary at or below the difference, so
                // that the whole field can be read: a difference at 0x10E is shown from 0x10C.
                QFAIL(qPrintable(QStringLiteral("block differs at 0x%1: %2 instead of %3")
                                     .arg(i, 3, 16, QLatin1Char('0'))
                                     .arg(QString::fromLatin1(actual.mid(i & ~3, 8).toHex(' ')))
                                     .arg(QString::fromLatin1(expected.mid(i & ~3, 8).toHex(' ')))));
            }
        }
    }

    // name, FC, sub-code (-1 none), request data, reply data, signals,
    // block, log prefixes, flags after ("" = as set up), setup.
    static void row(const char *name, quint8 fc, int sub, const QByteArray &requestData,
                    const QByteArray &replyData, const QStringList &signalList,
                    const Writes &block = {}, const QStringList &log = {},
                    const QString &flags = QString(), const Setup &setup = Setup())
    {
        // FC AF is accepted only at its full length.
        if (s_rowsWithDataOnly && (replyData.isEmpty() || fc == 0xAF))
            return;
        // The eight values must come in the order and with the exact types of columns(). Empty
        // flags stand for a reply that changes none, with modulation 0 because exchange() sets it
        // so.
        QTest::newRow(name) << request(fc, sub, requestData) << fc << replyData << signalList
                            << block << log
                            << (flags.isEmpty() ? flagsOf(setup.connected, setup.acquisition, 0) : flags)
                            << setup;
    }

    // Shared by decode_data() and shortReply_data(), because both fill their table through
    // allRows().
    static void columns()
    {
        QTest::addColumn<QByteArray>("req");
        QTest::addColumn<quint8>("fc");
        QTest::addColumn<QByteArray>("replyData");
        QTest::addColumn<QStringList>("signalList");
        QTest::addColumn<Writes>("block");
        QTest::addColumn<QStringList>("log");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<Setup>("setup");
    }

    static void allRows();
    // True just while shortReply_data() builds its table. row() then leaves out replies without
    // data, where there is nothing to cut, and FC AF.
    static bool s_rowsWithDataOnly;

private slots:
    // Builds the chain from the outside in: types and log, then the sensor with its pty, then the
    // link, its recorder and the frame hook, and at last the port. Opened earlier, the port could
    // deliver signals or frames that nothing records or counts yet.
    void initTestCase()
    {
        registerLinkMetaTypes();
        // The rows check the decoders' exact debug lines.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.*.debug=true"));
        messageLog.reset(new MessageLog);
        QString error;
        QVERIFY2(sensor.start(&error), qPrintable(error));
        thread.reset(new LinkThread);
        link = thread->link();
        recorder.reset(new SignalRecorder(link));
        thread->run([this] {
            // Called in the link's thread once a frame has been handled, so when handled rises the
            // signals, the block and the debug lines of that frame are complete. exchange() relies
            // on this.
            Access::afterFrames(link, [this](const QByteArray &) {
                std::lock_guard<std::mutex> lock(handledLock);
                ++handled;
                handledChanged.notify_all();
            });
        });
        // The connect probe stays unanswered; the rows need an empty queue.
        thread->open(sensor.slavePath());
        // The probe must have reached the sensor before the first row starts; otherwise it could
        // arrive in the middle of that row's exchange.
        QVERIFY(sensor.waitForRequests(1, 3000));
        // With the timer stopped no further probe is sent, and clearing the queue removes the one
        // that is still unanswered and would hold up the first row.
        thread->run([this] {
            Access::stopConnectTimer(link);
            Access::clearQueue(link);
        });
    }

    void cleanupTestCase()
    {
        // The thread goes first, so that no frame is handled and no debug line written while the
        // recorder and the message log are taken down.
        thread.reset();
        recorder.reset();   // after the link: it records until the link is gone
        messageLog.reset();
    }

    void decode_data()
    {
        columns();
        allRows();
    }

    void decode()
    {
        QFETCH(QByteArray, req);
        QFETCH(quint8, fc);
        QFETCH(QByteArray, replyData);
        QFETCH(QStringList, signalList);
        QFETCH(Writes, block);
        QFETCH(QStringList, log);
        QFETCH(QString, flags);
        QFETCH(Setup, setup);

        const Outcome out = exchange(setup, req, sd2Reply(fc, replyData));
        // Compared first because exchange() reports a line that did not settle or a missing reply
        // here; the other results are empty in that case.
        QCOMPARE(out.flags, flags);
        QCOMPARE(out.signalList, signalList);
        Writes expected = block;
        // exchange() puts the product code into the block before the reply arrives, so it is part
        // of the expected bytes at 0x108. Prepended, it gives way to a write of the row itself at
        // that offset.
        if (setup.product)
            expected.prepend(u16(0x108, setup.product));
        compareBlock(out.block, expectedBlock(expected));
        // The equal count makes the index into out.log below valid. The lines are compared by
        // their beginning, as the rows leave out what follows the sub-code.
        QCOMPARE(out.log.size(), log.size());
        for (int i = 0; i < log.size(); ++i)
            QVERIFY2(out.log.at(i).startsWith(log.at(i)), qPrintable(out.log.at(i)));
    }

    // A reply cut inside its layout reads zeros in the missing bytes: the
    // same outcome as the reply padded with zeros, for a cut in the middle
    // and for no data at all.
    void shortReply_data()
    {
        columns();
        // Switched back right after the rows are built, so that the table of another test does not
        // lose rows.
        s_rowsWithDataOnly = true;
        allRows();
        s_rowsWithDataOnly = false;
    }

    void shortReply()
    {
        QFETCH(QByteArray, req);
        QFETCH(quint8, fc);
        QFETCH(QByteArray, replyData);
        QFETCH(Setup, setup);
        const int n = replyData.size();
        // For the reply 12 34 56 78 the first pass keeps 12 34 and compares it with 12 34 00 00;
        // the second compares no data with four zeros. Odd lengths are cut inside a field: of 5
        // bytes, 2 are kept.
        for (int keep : {n / 2, 0}) {
            // The two outcomes are compared with each other, not with the row's expected values,
            // which hold for the full reply. exchange() resets the link before both, so the first
            // leaves no bytes behind for the second.
            const Outcome cut = exchange(setup, req, sd2Reply(fc, replyData.left(keep)));
            const Outcome padded = exchange(setup, req, sd2Reply(fc, replyData.left(keep) + QByteArray(n - keep, '\0')));
            QCOMPARE(cut.flags, padded.flags);
            QCOMPARE(cut.signalList, padded.signalList);
            QCOMPARE(cut.block, padded.block);
            QCOMPARE(cut.log, padded.log);
        }
    }

    // DE 0001: the 370-byte SD3 buffer gives its time and one text per
    // entry (code:count:time and a line feed); any other reply the one text.
    void errorBuffer_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("expected");

        // 4 bytes of time and 36 entries of 10 bytes are 364; the six bytes of framing bring the
        // SD3 frame to 370.
        QByteArray zeros(4 + 360, '\0');
        QStringList zeroTexts;
        for (int i = 0; i < 36; ++i)
            zeroTexts.append(QStringLiteral("0:0:0\n"));
        QTest::newRow("all zero") << simframe::sd3(1, kSensor, 0xDE, zeros)
                                  << QStringLiteral("signalErrorBuffer(0,%1)").arg(zeroTexts.join('|'));

        QByteArray body = hex("00 01 e2 40");                                  // time 123456
        // An entry is a four-byte code, a four-byte count and a two-byte time, high byte first.
        // The code 3013h appears in decimal, 12307.
        body += hex("00 00 30 13  00 00 00 05  01 00");                        // 3013h, 5, 256
        // The largest values of the code and time fields: read as signed numbers they would appear
        // as -1.
        body += hex("ff ff ff ff  00 00 00 01  ff ff");                        // 4294967295, 1, 65535
        // The 34 remaining entries, 340 bytes, bring the body back to 364; the loop below adds
        // their texts.
        body += QByteArray(340, '\0');
        QStringList texts{QStringLiteral("12307:5:256\n"), QStringLiteral("4294967295:1:65535\n")};
        for (int i = 2; i < 36; ++i)
            texts.append(QStringLiteral("0:0:0\n"));
        QTest::newRow("entries") << simframe::sd3(1, kSensor, 0xDE, body)
                                 << QStringLiteral("signalErrorBuffer(123456,%1)").arg(texts.join('|'));

        // An SD3 DE frame is always 370 bytes on the line; a reply of
        // another length can only come as SD2.
        QTest::newRow("wrong length") << simframe::sd2(1, kSensor, 0xDE, hex("00 01 00 00"))
                                      << QStringLiteral("signalErrorBuffer(4294967295,Error reading errorLog)");
    }

    void errorBuffer()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, expected);
        // Guards the table itself: just the row "wrong length" may differ from 370 bytes, or the
        // rows would not test the branch they are named for.
        QCOMPARE(reply.size() == 370, QByteArray(QTest::currentDataTag()) != "wrong length");
        const Outcome out = exchange(Setup(), request(0xDE, 0x0001), reply);
        QCOMPARE(out.signalList, QStringList{expected});
        // The error buffer is passed on by its signal alone and leaves the parameter block
        // untouched.
        QCOMPARE(out.block, QByteArray(kBlockSize, '\0'));
    }

    // DE FFFF drops everything queued behind it: nothing more is written.
    void bootModeClearsQueue()
    {
        QVERIFY(lineSettled());
        thread->run([this] { Access::clearQueue(link); });
        sensor.clearReplies();
        sensor.setReply(0xDE, 0xFFFF, QList<QByteArray>{sensor.sd2Reply(0xDE, QByteArray())});
        recorder->clear();
        // Taken after the line has settled, so that the one request counted at the end is this
        // test's own.
        const int requestsBefore = sensor.requestCount();
        // All four requests are queued in one call in the link's thread. The reply to the first
        // cannot be handled before the call ends, so the other three are certain to be waiting
        // when it is.
        thread->run([this] {
            link->slotCommandQueueAddCommand(request(0xDE, 0xFFFF), 5000, 0);
            for (int sub : {0x0000, 0x0001, 0x0004})
                link->slotCommandQueueAddCommand(request(0xD2, sub), 5000, 0);
        });
        QVERIFY(recorder->waitFor("signalBootModeActivated", 1, 3000));
        QCOMPARE(thread->get<int>([this] { return Access::queue(link).pendingCount(); }), 0);
        QVERIFY(!thread->get<bool>([this] { return Access::queue(link).activeIndex() >= 0; }));
        // Waits until every frame written so far has reached the sensor. Without this, a request
        // that slipped out after the reset could arrive after the count was checked.
        QVERIFY(lineSettled());
        QCOMPARE(sensor.requestCount(), requestsBefore + 1);
        QCOMPARE(recorder->count("signalBootModeActivated"), 1);
    }
};

bool tst_replydecoders::s_rowsWithDataOnly = false;

// One row() call per case. Reply data is written as on the line, high byte first; signals are
// spelled as the recorder describes them; block offsets are those of Pexa2310_parameter_t. Fields
// that a row does not list must stay zero, so a decoder change that fills another field needs a
// new write in its row.
void tst_replydecoders::allRows()
{
    const Setup notConnected{false, false, 0, 0};
    const Setup running{true, true, 0, 0};
    const QStringList restart{QStringLiteral("queue D1 0000")};
    // ok({}) + restart gives "OK" followed by "queue D1 0000", the order in which both must
    // appear.
    const auto ok = [](QStringList s) { s.append(QStringLiteral("OK")); return s; };

    // --- FC D1 ---------------------------------------------------------------
    row("D1 0000 connects", 0xD1, 0x0000, {}, {},
        {"signalComPortConnected(true,true)", "OK"}, {}, {}, "c1 a1 m0", notConnected);
    // On an open connection no connect signal follows, but acquisition still goes from 0 to 1; D1
    // 0001 below takes it back to 0.
    row("D1 0000 connected", 0xD1, 0x0000, {}, {}, {"OK"}, {}, {}, "c1 a1 m0");
    row("D1 0001", 0xD1, 0x0001, {}, {}, {"OK"}, {}, {}, "c1 a0 m0", running);
    row("D1 0002 self-test", 0xD1, 0x0002, {}, hex("12 34 56 78"),
        {"signalSelfTest(305419896)", "OK"}, {s32(0x000, 0x12345678)});
    // The same four bytes are signed: FF FF FF FE is -2, not 4294967294.
    row("D1 0002 negative", 0xD1, 0x0002, {}, hex("ff ff ff fe"),
        {"signalSelfTest(-2)", "OK"}, {s32(0x000, -2)});
    row("D1 0003 blockage", 0xD1, 0x0003, {}, hex("00 00 00 07"),
        {"signalBlockage(7)", "OK"}, {s32(0x004, 7)});
    // Hundredths on the line: 04 D2 is 1234, so 12.34. The two power rows below scale the same
    // way, 10000 giving 100.
    row("D1 0100 MMIC power", 0xD1, 0x0100, {}, hex("04 d2"),
        {"signalTXPowerMMIC(12.34)", "OK"}, {f32(0x008, 12.34f)});
    row("D1 0101 power offset", 0xD1, 0x0101, hex("00 64"), hex("00 64"), {"OK"}, {f32(0x010, 1.0f)});
    row("D1 011E power", 0xD1, 0x011E, {}, hex("27 10"),
        {"signalTXPower(100)", "OK"}, {f32(0x00C, 100.0f)});
    // One channel reports I2 = Q2 = 0 even when the reply carries them.
    row("D1 0102 single channel", 0xD1, 0x0102, hex("05 00"), hex("0a 0b 0c 0d"),
        {"signalCalibratePotis(10,11,0,0)", "OK"},
        {u32(0x014, 10), u32(0x018, 11)}, {}, {}, Setup{true, false, 2310, 2310});
    // Either the sensor type or the product code is enough to get all four values: here the type
    // is 8630 with no product, in the next row the product is 8830 with no type.
    row("D1 0102 type 8630", 0xD1, 0x0102, hex("05 00"), hex("0a 0b 0c 0d"),
        {"signalCalibratePotis(10,11,12,13)", "OK"},
        {u32(0x014, 10), u32(0x018, 11), u32(0x01C, 12), u32(0x020, 13)}, {}, {}, Setup{true, false, 8630, 0});
    row("D1 0102 product 8830", 0xD1, 0x0102, hex("05 00"), hex("0a 0b 0c 0d"),
        {"signalCalibratePotis(10,11,12,13)", "OK"},
        {u32(0x014, 10), u32(0x018, 11), u32(0x01C, 12), u32(0x020, 13)}, {}, {}, Setup{true, false, 0, 8830});
    // E&P: #1-#4 /100, #5-#8 /10000; the signal swaps #2 and #3, the block
    // keeps reply order.
    const QByteArray ep = hex("04 d2 ff 38 00 64 00 32 27 10 d8 f0 13 88 00 01");
    // From the reply: 04 D2 is 1234 / 100 = 12.34, FF 38 is -200 / 100 = -2, and D8 F0 is -10000 /
    // 10000 = -1. The queued D1 0000 comes after the OK.
    const QStringList epSignal{"signalCalibrateEPValues(12.34,1,-2,0.5,1,-1,0.5,0.0001)", "OK",
                               "queue D1 0000"};
    row("D1 0103 E&P", 0xD1, 0x0103, hex("0a"), ep, epSignal,
        floats(0x024, {12.34f, -2.0f, 1.0f, 0.5f, 1.0f, -1.0f, 0.5f, 0.0001f}));
    // 0115 and 0121 take the same reply and give the same signal as 0103, but they must leave the
    // block alone.
    row("D1 0115 E&P 2", 0xD1, 0x0115, hex("0a"), ep, epSignal);
    row("D1 0121 E&P CW", 0xD1, 0x0121, hex("01 00 00 00 00 00"), ep, epSignal);
    {
        // Reply value i is (i + 1) + i / 100; the arguments take the reply
        // positions of the table of amplitudes and phase differences.
        QByteArray reply;
        // Makes the 22 values distinct, so that a swapped pair shows: value 0 is 100, or 1.00, and
        // value 9 is 1009, or 10.09.
        for (int i = 0; i < 22; ++i)
            reply += QByteArray(1, char(((i + 1) * 100 + i) >> 8)) + char(((i + 1) * 100 + i) & 0xFF);
        // Reply positions 8 to 19 are four groups of three, which the arguments regroup into three
        // runs of four: 8, 11, 14, 17, then 9, 12, 15, 18, then 10, 13, 16, 19. Argument 9 is
        // therefore reply value 11, which is 12.11.
        const int position[22] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 14, 17, 9, 12, 15, 18, 10, 13, 16, 19, 20, 21};
        QStringList args;
        QList<float> values;
        for (int p : position) {
            const float v = float(((p + 1) * 100 + p) / 100.0);
            // The block takes the values in argument order, not in reply order: 12.11 as value 9
            // lies at 0x044 + 36 = 0x068.
            values.append(v);
            args.append(QString::number(double(v), 'g', 7));
        }
        row("D1 0104 amplitude and phase", 0xD1, 0x0104, hex("0a 00 01"), reply,
            {QStringLiteral("signalAmplitudePhase(%1)").arg(args.join(',')), "OK", "queue D1 0000"},
            floats(0x044, values));
    }
    row("D1 0105 range", 0xD1, 0x0105, hex("00 0a 01"), {}, {"OK"});
    // Validate: the velocity comes in m/s x100 and is kept and shown in km/h.
    row("D1 0106 validate", 0xD1, 0x0106, {}, hex("00 64 00 fa 03 e8 04 d2 fe 3e"),
        {"signalValidate(-4.5,2.5,12.34,1,36)", "OK"},
        floats(0x2A0, {1.0f, 2.5f, 36.0f, 12.34f, -4.5f}));
    row("D1 0107 VCO slope", 0xD1, 0x0107, hex("00 01 00 02"), hex("01 f4"),
        {"signalFrequencySlope(500)", "OK"}, {u32(0x09C, 500)});
    // Scales and signs differ within one reply. FB 2E is signed, -12.34, but 9C 40 is unsigned:
    // 40000 / 100 = 400. From the fourth value on the divisor is 1000, so FF FF gives 65.535.
    row("D1 0108 analog", 0xD1, 0x0108, {}, hex("fb 2e 09 f6 9c 40 2e e0 0d ac 0c e4 0c ee ff ff"),
        {"signalReadAnalog(-12.34,25.5,400,12,3.5,3.3,3.31,65.535)", "OK"},
        floats(0x0A0, {-12.34f, 25.5f, 400.0f, 12.0f, 3.5f, 3.3f, 3.31f, 65.535f}));
    // The first value is signed, FF FB being -5; nothing of this reply is kept in the block.
    row("D1 0109 DSP temperature", 0xD1, 0x0109, {}, hex("ff fb 12 34"),
        {"signalGetDspTemperature(-5,4660)", "OK"});
    row("D1 012F VCO calibration", 0xD1, 0x012F, {}, hex("03"), {"signalGetVCOcharacteristic(3)", "OK"});
    row("D1 0130 VCO point", 0xD1, 0x0130, hex("00 05"), hex("00 05 01 00 00 01 e2 40"),
        {"signalGetVCOcharacteristicData(5,256,123456)", "OK"});
    // Ends without an OK, unlike its neighbours. The leading 1 is not in the reply data, which
    // holds the three signed thresholds; D4 0707 below sends its first argument in the reply.
    row("D1 0133 temperature thresholds", 0xD1, 0x0133, {}, hex("ff 9c 00 c8 01 2c"),
        {"signalGetTempThldValues(1,-100,200,300)"});
    row("D1 012B EOL envelope", 0xD1, 0x012B, hex("05"), {}, ok({}) + restart);
    row("D1 012D user envelope", 0xD1, 0x012D, hex("05"), {},
        {"signalCalibUserEnvelopeReady()", "OK", "queue D1 0000"});
    row("D1 012E envelope choice", 0xD1, 0x012E, hex("01"), {}, ok({}) + restart);
    row("D1 E005 muxout pin", 0xD1, 0xE005, {}, hex("00 07"),
        {"signalPLLMuxOutPin(7)", "OK"}, {s32(0x0C0, 7)});
    // The last two reply bytes are reported, 02 and C8 = 200. AA BB stand in front of them to show
    // that they are passed over.
    row("D1 EB14 AD5144 read", 0xD1, 0xEB14, hex("02"), hex("aa bb 02 c8"),
        {"signalGetPotiValue(2,200)", "OK"});
    // Behind the echoed sub-code and the byte 01 come two signed four-byte values divided by
    // 100000000, so FF B3 B4 C0 is -5000000 and gives -0.05, then two values in tenths. The 01 is
    // reported but not kept in the block.
    row("D1 ED37 current interface", 0xD1, 0xED37, hex("00"),
        hex("ed 37 01 05 f5 e1 00 ff b3 b4 c0 00 05 01 90"),
        {"signalGetCurrentIfCorrectionParams(1,1,-0.05,0.5,40)"},
        floats(0x2C8, {1.0f, -0.05f, 0.5f, 40.0f}));
    // Sub-codes whose reply is a bare acknowledgement: OK, with no block write, no debug line and
    // no change of flags.
    for (int sub : {0x011D, 0x012A, 0xE000, 0xE001, 0xE002, 0xE003, 0xE004, 0xE0FF, 0xE200, 0xE201,
                    0xE202, 0xE203, 0xE204, 0xE205, 0xE207, 0xE300, 0xE301, 0xE302, 0xE303, 0xE3FD,
                    0xE3FF, 0xEB07, 0xEB12, 0xEB13, 0xEB15, 0xE500, 0xE600, 0xEC01}) {
        const QByteArray name = "D1 " + QByteArray::number(sub, 16).rightJustified(4, '0').toUpper() + " OK";
        row(name.constData(), 0xD1, sub, hex("01"), {}, {"OK"});
    }
    // These four are known to the decoder, as no "Unknown" line appears, yet they report nothing,
    // not even OK.
    for (int sub : {0xE700, 0xE900, 0xEB10, 0xEB11}) {
        const QByteArray name = "D1 " + QByteArray::number(sub, 16).toUpper() + " silent";
        row(name.constData(), 0xD1, sub, hex("01"), {}, {});
    }
    // The log gives the sub-code in decimal: E206 is 57862. It lies between the handled E205 and
    // E207, so the decoder must not treat the codes as one range.
    row("D1 E206 unknown", 0xD1, 0xE206, hex("01"), {}, {}, {}, {"Unknown subfunction code 57862 :"});
    row("D1 E208 unknown", 0xD1, 0xE208, hex("01"), {}, {}, {}, {"Unknown subfunction code 57864 :"});

    // --- FC D2 ---------------------------------------------------------------
    row("D2 0000 serial", 0xD2, 0x0000, {}, hex("12 34 56 78"),
        {"signalSerial(305419896)"}, {u32(0x104, 0x12345678)});
    row("D2 0001 address", 0xD2, 0x0001, {}, hex("00 2a"), {"signalDeviceAddress(42)"}, {u16(0x116, 42)});
    // Here the OK comes before the value signal; in the serial and sweep rows nearby the order or
    // the OK itself differs, and the comparison is strict about both.
    row("D2 0003 centre frequency", 0xD2, 0x0003, {}, hex("09 89 68 00"),
        {"OK", "signalCenterFrequency(160000000)"});
    // The sweep read is queued before the channel is announced.
    row("D2 0004 channel", 0xD2, 0x0004, {}, hex("00 03"),
        {"queue D2 0008", "signalFrequencyChannel(3)"}, {u16(0x118, 3)});
    // Emits nothing. The result shows in two places, the block at 0x10C and the link's own
    // modulation, reported as m3.
    row("D2 0005 modulation", 0xD2, 0x0005, {}, hex("00 03"), {}, {s32(0x10C, 3)}, {}, "c1 a0 m3");
    row("D2 0006", 0xD2, 0x0006, {}, hex("00 01"), {});
    row("D2 0008 sweep", 0xD2, 0x0008, {}, hex("0e e6 b2 80"),
        {"signalChangeXAxis()", "signalSweepFrequency(250000000)", "OK"}, {u32(0x140, 250000000)});
    row("D2 0009 shift", 0xD2, 0x0009, {}, hex("00 0f 42 40"), {"signalShiftFrequency(1000000)", "OK"});
    // Signed tenths: FF E7 is -25 and gives -2.5. The margins and the offset below use the same
    // scale.
    row("D2 000B beta", 0xD2, 0x000B, {}, hex("ff e7"), {}, {f32(0x12C, -2.5f)});
    row("D2 0010 range area", 0xD2, 0x0010, {}, hex("00 05"), {"signalRangeArea(5)"}, {u16(0x114, 5)});
    row("D2 0013 beam", 0xD2, 0x0013, {}, hex("00 04"), {"signalActualBeamNumber(4)"}, {u16(0x1E0, 4)});
    row("D2 0014 DSP serial", 0xD2, 0x0014, {}, hex("00 00 30 39"), {"signalSerialDSP(12345)"});
    row("D2 0015 RFE serial", 0xD2, 0x0015, {}, hex("00 01 e2 40"), {"signalSerialRFE(123456)", "OK"});
    row("D2 0016 margin left", 0xD2, 0x0016, {}, hex("00 7b"), {}, {f32(0x130, 12.3f)});
    row("D2 0017 margin right", 0xD2, 0x0017, {}, hex("ff 85"), {}, {f32(0x134, -12.3f)});
    // The offset is reported as beta: what the detection view listens to.
    row("D2 0018 offset", 0xD2, 0x0018, {}, hex("00 19"), {"signalThresholdBetaRead_dB(2.5)"},
        {f32(0x138, 2.5f)});
    row("D2 0019 bins", 0xD2, 0x0019, {}, hex("00 20"), {"signalThresholdBinsRead(32)"}, {u16(0x13C, 32)});
    // Threshold parameter values are divided by 10 as integers: -25 -> -2.
    row("D2 001E parameter 0", 0xD2, 0x001E, {}, hex("00 0a ff e7"),
        {"signalGetThldPara0(10,-2)"}, {u16(0x2B4, 10), s16(0x2BE, -2)});
    // Parameter n keeps its first number at 0x2B4 + 2n and its value at 0x2BE + 2n, here 0x2B6 and
    // 0x2C0. The raw value 11 becomes 1.
    row("D2 001F parameter 1", 0xD2, 0x001F, {}, hex("00 0b 00 0b"),
        {"signalGetThldPara1(11,1)"}, {u16(0x2B6, 11), s16(0x2C0, 1)});
    // The raw value 9 becomes 0 in the integer division, so there is no write for 0x2C2: the byte
    // comparison already expects zero there.
    row("D2 0020 parameter 2", 0xD2, 0x0020, {}, hex("00 01 00 09"),
        {"signalGetThldPara2(1,0)"}, {u16(0x2B8, 1)});
    row("D2 0021 parameter 3", 0xD2, 0x0021, {}, hex("00 0d ff 9c"),
        {"signalGetThldPara3(13,-10)"}, {u16(0x2BA, 13), s16(0x2C4, -10)});
    row("D2 0022 parameter 4", 0xD2, 0x0022, {}, hex("01 00 00 7b"),
        {"signalGetThldPara4(256,12)"}, {u16(0x2BC, 256), s16(0x2C6, 12)});
    row("D2 002D LED", 0xD2, 0x002D, {}, hex("02"), {"signalLedConfiguration(2)", "OK"});
    row("D2 0002 unknown", 0xD2, 0x0002, {}, hex("00 01"), {}, {}, {"Unknown subfunction code: 2 :"});
    row("D2 0030 unknown", 0xD2, 0x0030, {}, hex("00 01"), {}, {}, {"Unknown subfunction code: 48 :"});

    // --- FC D3 ---------------------------------------------------------------
    row("D3 0004", 0xD3, 0x0004, hex("00 02"), {}, {"OK"});
    row("D3 0015", 0xD3, 0x0015, hex("00 00 00 01"), {}, {"OK"});
    row("D3 0003 unknown", 0xD3, 0x0003, hex("00 00 00 01"), {}, {}, {}, {"Unknown subfunction code: 3 :"});

    // --- FC D4 ---------------------------------------------------------------
    row("D4 0000 line filter 1", 0xD4, 0x0000, {}, hex("00 00 00 2a 01 f4"), {},
        {u8(0x146, 0), u32(0x148, 42), u32(0x14C, 50)});
    // The last number is an integer division by 10: 00 FB is 251 and is kept as 25, not 25.1.
    row("D4 0001 line filter 2", 0xD4, 0x0001, {}, hex("00 01 00 64 00 fb"), {},
        {u8(0x150, 1), u32(0x154, 100), u32(0x158, 25)});
    // Start of each output's fields. Outputs 2 and 3 are 0x4C apart, but output 1 lies 0x88 before
    // output 2, so the start cannot be worked out from the output number with one fixed step.
    constexpr int out1 = 0x15C, out2 = 0x1E4, out3 = 0x230;
    // The high byte of the sub-code is the output, the low byte the field. Fields 00 to 0E lie
    // four bytes apart in order, 0E at 0x38; 15 to 18 carry on from 0x3C. The rows take turns
    // among the outputs to show that the number picks the right start.
    row("D4 0100 enabled", 0xD4, 0x0100, {}, hex("00 01"), {"signalOutputEnabled(1,1)"}, {u32(out1, 1)});
    row("D4 0201 rising", 0xD4, 0x0201, {}, hex("01 f4"), {"signalRisingDelay(2,500)"}, {u32(out2 + 0x04, 500)});
    row("D4 0302 falling", 0xD4, 0x0302, {}, hex("00 64"), {"signalFallingDelay(3,100)"}, {u32(out3 + 0x08, 100)});
    row("D4 0103 parameter 03", 0xD4, 0x0103, {}, hex("00 07"), {}, {u32(out1 + 0x0C, 7)});
    row("D4 0204 setting 1", 0xD4, 0x0204, {}, hex("00 02"), {"signalSetting1(2,2)"}, {u32(out2 + 0x10, 2)});
    row("D4 0305 setting 2", 0xD4, 0x0305, {}, hex("00 03"), {"signalSetting2(3,3)"}, {u32(out3 + 0x14, 3)});
    // From 06 to 0D the value is kept as a float in tenths, 12 giving 1.2; the other fields are
    // stored as whole numbers.
    row("D4 0106 parameter 06", 0xD4, 0x0106, {}, hex("00 0c"), {}, {f32(out1 + 0x18, 1.2f)});
    row("D4 0207 parameter 07", 0xD4, 0x0207, {}, hex("00 0d"), {}, {f32(out2 + 0x1C, 1.3f)});
    row("D4 0108 min range", 0xD4, 0x0108, {}, hex("04 d2"), {}, {f32(out1 + 0x20, 123.4f)});
    row("D4 0309 max range", 0xD4, 0x0309, {}, hex("00 c8"), {}, {f32(out3 + 0x24, 20.0f)});
    row("D4 010A min quality", 0xD4, 0x010A, {}, hex("00 05"), {}, {f32(out1 + 0x28, 0.5f)});
    row("D4 020B max quality", 0xD4, 0x020B, {}, hex("00 5a"), {}, {f32(out2 + 0x2C, 9.0f)});
    row("D4 030C min velocity", 0xD4, 0x030C, {}, hex("00 01"), {}, {f32(out3 + 0x30, 0.1f)});
    row("D4 010D max velocity", 0xD4, 0x010D, {}, hex("01 2c"), {}, {f32(out1 + 0x34, 30.0f)});
    row("D4 020E direction", 0xD4, 0x020E, {}, hex("00 05"), {}, {u32(out2 + 0x38, 5)});
    row("D4 0115 filter", 0xD4, 0x0115, {}, hex("00 02"), {"signalOutputFilter(1,2)"}, {u32(out1 + 0x3C, 2)});
    row("D4 0316 signal", 0xD4, 0x0316, {}, hex("00 01"), {"signalOutputSignal(3,1)"}, {u32(out3 + 0x40, 1)});
    row("D4 0217 filter weight", 0xD4, 0x0217, {}, hex("00 1e"), {}, {u32(out2 + 0x44, 30)});
    row("D4 0318 parameter 18", 0xD4, 0x0318, {}, hex("00 09"), {}, {u32(out3 + 0x48, 9)});
    // The 0.01 m forms share the fields of 08 and 09: raw 1234 is 12.34 m here.
    row("D4 0119 min range x100", 0xD4, 0x0119, {}, hex("04 d2"), {}, {f32(out1 + 0x20, 12.34f)});
    // 27 10 is 10000 / 100 = 100 here, while field 09 above divides by 10. Both end up in the same
    // field in metres.
    row("D4 031A max range x100", 0xD4, 0x031A, {}, hex("27 10"), {}, {f32(out3 + 0x24, 100.0f)});
    row("D4 010F unknown", 0xD4, 0x010F, {}, hex("00 01"), {}, {}, {"Unknown subfunction code 271 :"});
    row("D4 0710 unknown", 0xD4, 0x0710, {}, hex("00 01"), {}, {}, {"Unknown subfunction code 1808 :"});
    // 8001 has its top bit set and must be logged as 32769, so the sub-code has to be read
    // unsigned.
    row("D4 8001 unknown", 0xD4, 0x8001, {}, hex("00 01"), {}, {}, {"Unknown subfunction code 32769 :"});
    // The sub-codes 0500 to 0505 fill six adjacent 16-bit fields, from 0x27C to 0x286.
    row("D4 0500 elevation enable", 0xD4, 0x0500, {}, hex("00 01"), {"signalElevationEnable(1)"}, {u16(0x27C, 1)});
    row("D4 0501 azimuth enable", 0xD4, 0x0501, {}, hex("00 01"), {"signalAzimuthEnable(1)"}, {u16(0x27E, 1)});
    row("D4 0502 elevation angle", 0xD4, 0x0502, {}, hex("00 0f"), {"signalElevationAngle(15)"}, {u16(0x280, 15)});
    row("D4 0503", 0xD4, 0x0503, {}, hex("00 11"), {}, {u16(0x282, 17)});
    row("D4 0504 elevation height", 0xD4, 0x0504, {}, hex("00 fa"), {"signalElevationHeight(250)"}, {u16(0x284, 250)});
    row("D4 0505 azimuth offset", 0xD4, 0x0505, {}, hex("00 03"), {"signalAzimuthOffset(3)"}, {u16(0x286, 3)});
    // All four bytes unsigned.
    row("D4 0506 mounting offset", 0xD4, 0x0506, {}, hex("00 80 80 01"),
        {"signalGetMountingOffsetValue(0,8421377)"});
    row("D4 0600 detection", 0xD4, 0x0600, {}, hex("00 02"), {"signalGetDetectionProcessing(2)"}, {u16(0x144, 2)});
    row("D4 0601 algorithm", 0xD4, 0x0601, {}, hex("00 01"), {"signalGetThresholdAlgorithm(1)"}, {u16(0x290, 1)});
    row("D4 0602 interval", 0xD4, 0x0602, {}, hex("00 08"), {"signalGetThresholdInterval(8)"}, {u16(0x292, 8)});
    // Signed, FF F9 being -7, and passed on by signal without a trace in the block.
    row("D4 0680 potentiometer", 0xD4, 0x0680, {}, hex("ff f9"), {"signalCalPotis(-7)"});
    // The block keeps #2, #3, #4, #5, #1, #6; the signal reply order.
    row("D4 0700 amplification", 0xD4, 0x0700, {}, hex("00 01 00 02 00 03 00 04 00 05 00 06"),
        {"signalAutomaticAmplification(1,2,3,4,5,6)"},
        {u16(0x294, 2), u16(0x296, 3), u16(0x298, 4), u16(0x29A, 5), u16(0x29C, 1), u16(0x29E, 6)});
    // The first byte is signed, so FF is reported as -1; the thresholds follow as 2500, -1000 and
    // 7000.
    row("D4 0707 temperature thresholds", 0xD4, 0x0707, hex("00"), hex("ff 09 c4 fc 18 1b 58"),
        {"signalGetTempThldValues(-1,2500,-1000,7000)"});
    row("D4 0709 warning switch", 0xD4, 0x0709, hex("00 02"), hex("00 02 01"),
        {"signalGetRangeTempThresholdSwitch(0,2,1)"});
    // 11 94 is 4500 hundredths, reported as 45. The range warning below uses four bytes and a
    // divisor of 10000: 25000 gives 2.5.
    row("D4 070A temperature warning", 0xD4, 0x070A, hex("01 01"), hex("01 01 11 94"),
        {"signalGetTemperatureWarningThreshold(1,1,0,45)"});
    row("D4 070B range warning", 0xD4, 0x070B, hex("00 02"), hex("00 02 00 00 61 a8"),
        {"signalGetRangeWarningThreshold(0,2,1,2.5)"});

    // --- FC D6 ---------------------------------------------------------------
    row("D6 00D6 alpha", 0xD6, 0x00D6, {}, hex("00 7b"), {"signalThresholdAlphaRead_dB(12.3)"},
        {f32(0x11C, 12.3f), f32(0x120, 12.3f)});
    // Versions come as major, fixpoint, minor: 00 01 00 05 00 12 is 1.018, fixpoint 5.
    const QByteArray version = hex("00 01 00 05 00 12");
    // Offsets within one version entry: the block keeps major, minor, fixpoint, so the last two
    // change places against the reply.
    const Writes v = {u16(0, 1), u16(2, 18), u16(4, 5)};
    // Takes the writes by value, so v itself stays at offset 0 and can be moved again. The four
    // entries start 6 bytes apart, from 0x0E2 to 0x0F4.
    const auto moved = [](Writes w, int base) { for (Write &x : w) x.offset += base; return w; };
    row("D6 0101 firmware", 0xD6, 0x0101, {}, version, {"signalFirmware(1.18.5)"}, moved(v, 0x0E2));
    row("D6 0102 DSP hardware", 0xD6, 0x0102, {}, version, {"signalDSPHardware(1.18.5)"}, moved(v, 0x0E8));
    row("D6 0103 RFE hardware", 0xD6, 0x0103, {}, version, {"signalRFEHardware(1.18.5)", "OK"}, moved(v, 0x0EE));
    row("D6 0220 bootloader", 0xD6, 0x0220, {}, version, {"signalBootloader(1.18.5)"}, moved(v, 0x0F4));
    // The product 8640 also switches the link to modulation 3, seen in the flags, while the
    // block's modulation field at 0x10C stays zero. Being connected, the link queues no read-back.
    row("D6 0104 product while connected", 0xD6, 0x0104, {}, hex("21 c0"),
        {"signalProductInfo(8640)"}, {u16(0x108, 8640)}, {}, "c1 a0 m3");
    row("D6 0217 temperature sensor", 0xD6, 0x0217, hex("01"), hex("01 ff 38 30 39"),
        {"signalDspTempSensor(1,-200,12345)", "OK"});
    row("D6 012A temperature sensor", 0xD6, 0x012A, hex("00"), hex("00 00 64 00 01"),
        {"signalDspTempSensor(0,100,1)", "OK"});
    // The reply repeats the sub-code and the place, then gives the factor in millionths: 00 0F 42
    // 40 is 1000000, so 1. The signal's arguments are value, place and channel.
    row("D6 00E0 range factor", 0xD6, 0x00E0, hex("00"), hex("00 e0 00 00 0f 42 40"),
        {"signalGetRangeCorrection_m(1,0,0)", "OK"}, {f32(0x288, 1.0f)});
    // Another channel, or another place as in the next row, is reported but not stored: the block
    // field at 0x288 belongs to channel 0, place 0.
    row("D6 00E2 range factor channel 2", 0xD6, 0x00E2, hex("00"), hex("00 e2 00 00 0f 42 40"),
        {"signalGetRangeCorrection_m(1,0,2)", "OK"});
    row("D6 00E0 range factor place 1", 0xD6, 0x00E0, hex("01"), hex("00 e0 01 00 0f 42 40"),
        {"signalGetRangeCorrection_m(1,1,0)", "OK"});
    // Signed: FF FC 2F 70 is -250000 and gives -0.25. In contrast to the factor, no OK follows.
    row("D6 00F0 range offset", 0xD6, 0x00F0, hex("00"), hex("00 f0 00 ff fc 2f 70"),
        {"signalGetRangeCorrection_t(-0.25,0,0)"}, {f32(0x28C, -0.25f)});
    row("D6 0125 range amplitude", 0xD6, 0x0125, hex("01"), hex("01 25 01 00 07 a1 20"),
        {"signalGetRangeCorrection_a(0.5,1,5)", "OK"});
    row("D6 0137 range phase", 0xD6, 0x0137, hex("00"), hex("01 37 00 00 03 d0 90"),
        {"signalGetRangeCorrection_phi(0.25,0,7)"});
    // For these values the last digit of the sub-code picks the signal, 0 for E1, 1 for P1, 2 for
    // E2 and 3 for P2, and the digit before it is the channel: 0031 is P1 of channel 3. Raw values
    // are divided by 10000, so 12345 gives 1.2345.
    row("D6 0000 E1", 0xD6, 0x0000, {}, hex("30 39"), {"signalE1Value(1.2345)"});
    row("D6 0031 P1 channel 3", 0xD6, 0x0031, {}, hex("00 01"), {"signalP1Value(0.0001)"});
    // Channel 1, value 2; 00E2 above is a range factor, not an E value.
    row("D6 0012 E2 channel 1", 0xD6, 0x0012, {}, hex("cf c8"), {"signalE2Value(-1.2344)"});
    // The channel digit is hexadecimal, D being 13. 00D6 and 00D7 share that digit but are not
    // values of channel 13.
    row("D6 00D3 P2 channel 13", 0xD6, 0x00D3, {}, hex("27 10"), {"signalP2Value(1)"});
    row("D6 00D7 unknown", 0xD6, 0x00D7, {}, hex("00 7b"), {}, {}, {"Unknown subfunction code 215 :"});
    row("D6 0007 unknown", 0xD6, 0x0007, {}, hex("00 7b"), {}, {}, {"Unknown subfunction code 7 :"});

    // --- FC D7 ---------------------------------------------------------------
    row("D7 00E3 range factor", 0xD7, 0x00E3, hex("00 00 16 e3 60"), {}, {"OK"});
    row("D7 0104 product", 0xD7, 0x0104, hex("21 c0"), {}, {"OK"});
    row("D7 0080", 0xD7, 0x0080, hex("00"), {}, {"OK"});
    // Accepted without a signal: neither OK nor an "Unknown" line is expected.
    row("D7 00D7 alpha UK", 0xD7, 0x00D7, hex("00 19"), {}, {});
    row("D7 0105 unknown", 0xD7, 0x0105, hex("00"), {}, {}, {}, {"Unknown subfunction code 261 :"});

    // --- DE, DF, AE and the second protocol ---------------------------------------
    row("DE 0000 reset", 0xDE, 0x0000, {}, {}, {"OK"});
    // Logged, but not reported as a failure: no FAILED signal follows.
    row("DE 0002 unhandled", 0xDE, 0x0002, {}, {}, {}, {}, {"Unhandled acknowledge DIAGNOSTICS"});
    row("DF 04 save", 0xDF, -1, hex("04"), hex("00"), {"OK"});
    // The single reply byte is the result: 00 gives OK, and 01 in the next row gives FAILED.
    row("DF 09 test passed", 0xDF, -1, hex("09"), hex("00"), {"OK"});
    // A failed EEPROM test is reported but the link stays up.
    row("DF 09 test failed", 0xDF, -1, hex("09"), hex("01"), {"FAILED"});
    row("AE acknowledged", 0xAE, -1, hex("3e 80"), {},
        {"signalComPortConnected(true,true)", "queue D1 0000"}, {}, {"baudRate acknowledged"},
        "c1 a0 m0", notConnected);
    // On an open connection the restart is still queued, but signalComPortConnected is not emitted
    // a second time.
    row("AE while connected", 0xAE, -1, hex("3e 80"), {}, restart, {}, {"baudRate acknowledged"});
    {
        QByteArray info;
        Writes w;
        // Thirty distinct byte values, 1 to 30, fill the block from 0x0C4 up to 0x0E1, just below
        // the firmware version at 0x0E2, so a shift by one byte is seen.
        for (int i = 0; i < 30; ++i) {
            info.append(char(i + 1));
            w.append(u8(0x0C4 + i, quint8(i + 1)));
        }
        row("AF sensor information", 0xAF, -1, {}, info, {"signalgetSensorInfo(block)"}, w);
        // One data byte short, 29 instead of 30: the reply is ignored as a whole, without a signal
        // or block write. That is why row() keeps AF out of the zero-padding test.
        row("AF 38 bytes", 0xAF, -1, {}, info.left(29), {});
    }
    // Angles and velocities signed: -45.0 degrees is FE 3E.
    row("41 sensor init", 0x41, -1, {}, hex("fe 3e 01 c2 01 f4 75 30 f8 30 07 d0 00 01 00 02"),
        {"signalReadSensorInit(block)"},
        {f64(0x1B0, -45.0), f64(0x1A8, 45.0), f64(0x1C8, 0.5), f64(0x1D0, 30.0),
         f64(0x1B8, -2.0), f64(0x1C0, 2.0), u32(0x1D8, 1), u32(0x1DC, 2)});
    // Signed tenths: FF 9C is -100 and gives -10.
    row("61 temperature", 0x61, -1, {}, hex("ff 9c"), {"signalgetTemperature(-10)"});
    row("C9 installation angle", 0xC9, -1, {}, hex("01 c2"), {"signalgetInstallationAngle(45)"});
    // D5 and BC replies are taken in silence; these rows make sure that they cause no signal, log
    // line or block write.
    row("D5 0600 write", 0xD5, 0x0600, hex("00 02"), {}, {});
    row("BC reset", 0xBC, -1, hex("00 01"), {}, {});
}

// The serial link works through an event loop and queued calls, so an application object is
// needed, though none with a GUI.
QTEST_GUILESS_MAIN(tst_replydecoders)
#include "tst_replydecoders.moc"
