// Connecting to the simulated sensor over a pty with the real protocol
// object in its serial thread: identification and link profile per
// product, the read-back of all settings in its order, the report of the
// connection, the parameter block it leaves, faults during the read-back,
// ports that fail, the baud-rate change and closing.
#include <QtTest>

#include "linktestaccess.h"
#include "linkthread.h"
#include "simlinkfixture.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "signalrecorder.h"
#include "simdevice.h"
#include "simsensor.h"

#include <cstring>
#include <functional>
#include <mutex>

using Access = Pexa2310_RS232_ReadTestAccess;
using L = Pexa2310_RS232_Read;
using Write = std::function<void(L *)>;
// Checks the block and the signals of the read-back after the reconnection.
using Check = std::function<void(const QByteArray &block, const SignalRecorder &recorder)>;
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Check)

namespace {

constexpr quint8 kAddress = 128;

bool hasSubCode(quint8 fc)
{
    return (fc >= 0xD1 && fc <= 0xD7) || fc == 0xDE;
}

// "D4 0709 00 01": FC, sub-code, the other data bytes.
QString describe(const simframe::Frame &f)
{
    QString text = QString::number(f.fc, 16).toUpper();
    QByteArray data = f.data;
    if (hasSubCode(f.fc) && data.size() >= 2) {
        text += QLatin1Char(' ') + QString::fromLatin1(data.left(2).toHex().toUpper());
        data = data.mid(2);
    }
    if (!data.isEmpty())
        text += QLatin1Char(' ') + QString::fromLatin1(data.toHex(' ').toUpper());
    return text;
}

QString id(const char *fc, int value)
{
    return QStringLiteral("%1 %2").arg(QLatin1String(fc)).arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// The connect probe and the read-back of all settings, as the link sends
// them for a product (and the sensor type its profile gives), then the
// sweep read that the channel reply adds at the end of the queue.
QStringList readBack(quint16 product, qint32 type)
{
    QStringList r{"D6 0104", "D6 0101", "D6 0102", "D6 0103", "D2 0000", "D2 0008", "D6 0220"};
    if (product == 2)
        r << "41" << "D2 0013" << "D4 0501";
    r << "D2 0004" << "D2 0001" << "D2 0010";
    for (int i : {0x0000, 0x0001, 0x0116, 0x0216, 0x0316, 0x0115, 0x0215, 0x0315, 0x0104, 0x0204,
                  0x0304, 0x0105, 0x0205, 0x0305, 0x0100, 0x0200, 0x0300, 0x0101, 0x0201, 0x0301,
                  0x0102, 0x0202, 0x0302, 0x0108, 0x0109})
        r << id("D4", i);
    if (type == 8830) {
        r << "D4 0119" << "D4 011A";
    } else {
        r << "D4 0208" << "D4 0308" << "D4 0209" << "D4 0309";
    }
    for (int i : {0x010C, 0x020C, 0x030C, 0x010D, 0x020D, 0x030D, 0x010E, 0x020E, 0x030E, 0x0106,
                  0x0206, 0x0306, 0x0107, 0x0207, 0x0307, 0x010A, 0x020A, 0x030A, 0x010B, 0x020B,
                  0x030B, 0x0117, 0x0217, 0x0317, 0x0118, 0x0218, 0x0318, 0x0600, 0x0601, 0x0602,
                  0x0700})
        r << id("D4", i);
    r << "D6 00D6" << "D6 00D7" << "D6 00D8" << "D2 000B" << "D2 0016" << "D2 0017" << "D2 0018"
      << "D2 0019";
    r << "D4 0500" << "D4 0502" << "D4 0504" << "D4 0680";
    if ((product >= 8630 && product <= 8660) || product == 8830) {
        r << "D6 00E0 00" << "D6 00F0 00" << "D2 001E" << "D2 001F" << "D2 0020" << "D2 0021"
          << "D2 0022" << "D1 ED37 00";
        if (product == 8830) {
            r << "D4 0707 00" << "D4 0506" << "D4 0709 00 01" << "D4 0709 00 02" << "D4 070B 00 01"
              << "D4 070B 00 02" << "D4 070A 00 01" << "D4 070A 00 02";
        }
    }
    if (product >= 2310 && product <= 2340)
        r << "D2 002D";
    r << "D1 0000" << "D2 0008";
    return r;
}

// Big-endian fields of the sensor's stored reply data.
int be16(const QByteArray &d, int at) { return (quint8(d.at(at)) << 8) | quint8(d.at(at + 1)); }
qint16 sbe16(const QByteArray &d, int at) { return qint16(be16(d, at)); }
quint32 be32(const QByteArray &d, int at) { return (quint32(be16(d, at)) << 16) | quint32(be16(d, at + 2)); }

template <typename T>
T field(const QByteArray &block, int offset)
{
    T v;
    std::memcpy(&v, block.constData() + offset, sizeof v);
    return v;
}

// Output n's range window, metres, written in 0.01 m (extended) or 0.1 m.
Write writeRange(uchar n, double minimum, double maximum, bool extended)
{
    return [=](L *l) {
        if (extended) {
            l->command_setOutputMinRangeFilterExtended(minimum, n);
            l->command_setOutputMaxRangeFilterExtended(maximum, n);
        } else {
            l->command_setOutputParameter08(minimum, n);
            l->command_setOutputParameter09(maximum, n);
        }
    };
}

// An output record's range window, minimum and maximum in metres.
Check rangeWindow(int record, float minimum, float maximum)
{
    return [=](const QByteArray &b, const SignalRecorder &) {
        QCOMPARE(field<float>(b, record + 0x20), minimum);
        QCOMPARE(field<float>(b, record + 0x24), maximum);
    };
}

} // namespace

class tst_connection : public QObject
{
    Q_OBJECT

    std::unique_ptr<MessageLog> messages;
    std::unique_ptr<SimLinkFixture> fixture;
    SimSensor *sensor = nullptr;
    SimDevice *device = nullptr;
    LinkThread *thread = nullptr;
    SignalRecorder *recorder = nullptr;
    Pexa2310_RS232_Read *link = nullptr;

    void startSensor(quint16 product)
    {
        fixture.reset(new SimLinkFixture(product, kAddress));
        QVERIFY2(fixture->started(), qPrintable(fixture->error()));
        sensor = &fixture->sensor();
        device = &fixture->device();
        thread = &fixture->thread();
        recorder = &fixture->recorder();
        link = fixture->link();
    }

    bool idle() { return fixture->queueIdle(); }
    QList<QVariantList> reports() const { return fixture->connectionReports(); }

    QStringList requestLog() const
    {
        QStringList out;
        for (const SimRequestRecord &r : sensor->requests())
            out << describe(r.frame);
        return out;
    }

    QByteArray block() const
    {
        Pexa2310_parameter_t p;
        link->getSensorParameters(&p);
        return QByteArray(reinterpret_cast<const char *>(&p), sizeof p);
    }

    // Opens and waits for the whole read-back (the last request answered).
    void connectTo(quint16 product)
    {
        startSensor(product);
        QVERIFY(fixture->connectAndWait());
    }

    void checkBlock(const QByteArray &b, const SimProfile &profile, quint16 product, qint32 type);

    // Connection reports with their time since the clock was started, both
    // taken in the serial thread, so the test thread's own delays do not count.
    struct TimedReport {
        bool connected = false;
        bool showDialog = false;
        qint64 ms = 0;
    };
    std::mutex timedLock;
    QList<TimedReport> timed;
    qint64 referenceMs = -1;
    QElapsedTimer serialClock;   // started and read in the serial thread only

    // A precise timer of the given length, started in the serial thread just
    // after the link started its own: when it fires tells how late that
    // thread ran, also through the work before the link's timer (opening the
    // port takes tens of ms on a loaded machine under TSan), so a loaded
    // machine is told apart from a timer that fires off its time.
    void startReference(int ms)
    {
        QTimer::singleShot(ms, Qt::PreciseTimer, link, [this] {
            std::lock_guard<std::mutex> lock(timedLock);
            referenceMs = serialClock.elapsed();
        });
    }
    qint64 reference()
    {
        thread->run([] {});
        std::lock_guard<std::mutex> lock(timedLock);
        return referenceMs;
    }

    void timeReports()
    {
        QObject::connect(link, &Pexa2310_RS232_Read::signalComPortConnected, link,
                         [this](bool connected, bool showDialog) {
                             std::lock_guard<std::mutex> lock(timedLock);
                             timed.append({connected, showDialog, serialClock.elapsed()});
                         }, Qt::DirectConnection);
    }
    QList<TimedReport> timedReports()
    {
        thread->run([] {});   // the recorder sees an emission before this log does
        std::lock_guard<std::mutex> lock(timedLock);
        return timed;
    }
    void clearTimedReports()
    {
        std::lock_guard<std::mutex> lock(timedLock);
        timed.clear();
        referenceMs = -1;
    }

private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        // The open's and the DSR's debug lines are checked.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.*.debug=true"));
    }

    void init()
    {
        messages.reset(new MessageLog);
        clearTimedReports();
    }

    void cleanup()
    {
        fixture.reset();
        messages.reset();
    }

    void connectAs_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("delay");
        QTest::addColumn<int>("modulation");
        QTest::addColumn<int>("extraStreamTime");

        QTest::newRow("2310") << 2310 << 2310 << 500 << 0 << 0 << 500;
        QTest::newRow("8830") << 8830 << 8830 << 500 << 0 << 3 << 0;
        QTest::newRow("2 multi-beam") << 2 << 2 << 2000 << 10 << 0 << 500;
        QTest::newRow("8640") << 8640 << 8640 << 1500 << 0 << 3 << 0;
        QTest::newRow("7 unknown") << 7 << 0 << 500 << 0 << 0 << 500;
    }

    void connectAs()
    {
        QFETCH(int, product);
        QFETCH(int, type);
        QFETCH(int, timeout);
        QFETCH(int, delay);
        QFETCH(int, modulation);
        QFETCH(int, extraStreamTime);

        startSensor(quint16(product));
        // A number of its own in every field: one decoded into the wrong place shows.
        device->setProfile(SimProfile::forProduct(quint16(product), SimProfile::Settings::Distinct));
        QVERIFY(fixture->connectAndWait());
        QCOMPARE(requestLog(), readBack(quint16(product), type));
        for (const SimRequestRecord &r : sensor->requests()) {
            QCOMPARE(r.frame.status, simframe::Status::Ok);
            QCOMPARE(r.baudRate, 115200);
        }

        // Reported once, on the reply to the start of the acquisition.
        QCOMPARE(reports(), QList<QVariantList>{QVariantList({true, true})});
        const QList<SignalRecorder::Entry> all = recorder->entries();
        int at = -1;
        for (int i = 0; i < all.size(); ++i) {
            if (all.at(i).name == "signalComPortConnected")
                at = i;
        }
        QVERIFY(at >= 0 && at + 1 < all.size());
        QCOMPARE(all.at(at + 1).name, QByteArray("signalCommandSuccess"));
        QCOMPARE(all.at(at + 1).args.value(0).toByteArray().mid(6, 3), QByteArray::fromHex("d1 00 00"));
        QCOMPARE(recorder->count("signalProductInfo"), 1);
        QVERIFY(link->comPortConnected.load());
        QVERIFY(link->acquisitionRunning.load());
        QCOMPARE(link->portName(), sensor->slavePath());
        QCOMPARE(recorder->count("signalCommandFailed"), 0);

        // The link profile; the stream time-out at 115200 is 814 ms.
        QCOMPARE(link->sensorType.load(), type);
        QCOMPARE(thread->get<qint32>([this] { return Access::commandTimeout(link); }), timeout);
        QCOMPARE(thread->get<qint32>([this] { return Access::interCommandDelay(link); }), delay);
        QCOMPARE(thread->get<qint32>([this] { return Access::modulation(link); }), modulation);
        QCOMPARE(thread->get<qint32>([this] { return Access::streamTimeout(link); }), 814 + extraStreamTime);
        QVERIFY(!thread->get<bool>([this] { return Access::connectTimerActive(link); }));

        checkBlock(block(), device->profile(), quint16(product), type);
    }

    // One misbehaving answer during the read-back: the link gets over it
    // and still connects; what became of the serial number shows how.
    void readBackSurvivesFaults_data()
    {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("serialRequests");
        QTest::addColumn<bool>("serialStored");
        QTest::addColumn<int>("failed");
        QTest::addColumn<bool>("timedOut");

        QTest::newRow("no reply") << int(SimDevice::Fault::NoReply) << 2 << true << 0 << true;
        QTest::newRow("SD1 FD") << int(SimDevice::Fault::Sd1Nak) << 1 << false << 1 << false;
        QTest::newRow("SD2 FD") << int(SimDevice::Fault::Sd2Nak) << 1 << false << 0 << false;
        QTest::newRow("wrong FC") << int(SimDevice::Fault::WrongFc) << 2 << true << 0 << true;
        QTest::newRow("bad FCS") << int(SimDevice::Fault::BadChecksum) << 2 << true << 0 << true;
        QTest::newRow("delay") << int(SimDevice::Fault::Delay) << 1 << true << 0 << false;
    }

    void readBackSurvivesFaults()
    {
        QFETCH(int, fault);
        QFETCH(int, serialRequests);
        QFETCH(bool, serialStored);
        QFETCH(int, failed);
        QFETCH(bool, timedOut);

        startSensor(2310);
        device->setFault(0xD2, 0x0000, SimDevice::Fault(fault), 1, 100);
        QVERIFY(fixture->connectAndWait());
        QCOMPARE(reports(), QList<QVariantList>{QVariantList({true, true})});
        QCOMPARE(requestLog().count("D2 0000"), serialRequests);
        QCOMPARE(field<quint32>(block(), 0x104), serialStored ? 0x12340000u + 2310 : 0u);
        QCOMPARE(recorder->count("signalCommandFailed"), failed);
        QCOMPARE(messages->count("Command Timeout:") > 0, timedOut);
    }

    // Writes from a window land in the sensor's store and read back.
    void writesUpdateTheSensorsStore()
    {
        connectTo(2310);
        thread->run([this] { link->slotSynchronisationGuiHw(true); });
        link->command_setThresholdBins(20);              // D3 0019
        link->command_getThresholdBins();
        link->command_setDetectionProcessing(3);         // D5 0600
        link->command_getDetectionProcessing();
        link->command_setThresholdAlpha(4.5f);           // D7 00D6
        link->command_getThresholdAlpha();
        QVERIFY(recorder->waitFor("signalThresholdAlphaRead_dB", 2, 5000));
        const auto last = [this](const QByteArray &name) {
            QString text;
            for (const SignalRecorder::Entry &e : recorder->entries()) {
                if (e.name == name)
                    text = SignalRecorder::describe(e);
            }
            return text;
        };
        QCOMPARE(last("signalThresholdBinsRead"), QStringLiteral("signalThresholdBinsRead(20)"));
        QCOMPARE(last("signalGetDetectionProcessing"), QStringLiteral("signalGetDetectionProcessing(3)"));
        QCOMPARE(last("signalThresholdAlphaRead_dB"), QStringLiteral("signalThresholdAlphaRead_dB(4.5)"));
        QCOMPARE(field<quint16>(block(), 0x13C), quint16(20));
        QCOMPARE(field<float>(block(), 0x11C), 4.5f);
        QCOMPARE(recorder->count("signalCommandFailed"), 0);
    }

    // A fresh sensor's output windows hold the simulated scene: targets at
    // 20..90 dB, moving at 12 and 30 km/h either way, from 3 m to 40 m or to
    // the end of the product's range; a level sensor's output 1 (its tank)
    // runs from 1 m to 10 m around a surface between 2 m and 8 m.
    void factorySettingsHoldTheScene_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<double>("farEnd");   // m: 40, or less where the product's view ends
        QTest::addColumn<bool>("level");
        QTest::newRow("2310") << 2310 << 40.0 << false;
        QTest::newRow("2330") << 2330 << 40.0 << false;
        QTest::newRow("multi-beam") << 2 << 40.0 << false;
        QTest::newRow("2440") << 2440 << 40.0 << false;
        QTest::newRow("2340") << 2340 << 35.0 << true;
        QTest::newRow("9150") << 9150 << 35.0 << false;
        QTest::newRow("8640") << 8640 << 35.0 << true;
        QTest::newRow("8650") << 8650 << 35.0 << true;
        QTest::newRow("8660") << 8660 << 10.0 << true;
        QTest::newRow("8680") << 8680 << 40.0 << false;
        QTest::newRow("8830") << 8830 << 35.0 << true;
    }

    void factorySettingsHoldTheScene()
    {
        QFETCH(int, product);
        QFETCH(double, farEnd);
        QFETCH(bool, level);

        connectTo(quint16(product));
        const QByteArray b = block();
        const int records[3] = {0x15C, 0x1E4, 0x230};
        // The 8830 has one output and reads no range window of the others.
        const int outputs = product == 8830 ? 1 : 3;
        for (int n = 1; n <= outputs; ++n) {
            const int r = records[n - 1];
            const QByteArray where = "output " + QByteArray::number(n);
            QVERIFY2(field<quint32>(b, r) == 1, where);
            QVERIFY2(field<float>(b, r + 0x28) <= 20.0f && field<float>(b, r + 0x2C) >= 90.0f, where);
            QVERIFY2(field<float>(b, r + 0x30) * 3.6f <= 12.0f && field<float>(b, r + 0x34) * 3.6f >= 30.0f, where);
            QVERIFY2(field<quint32>(b, r + 0x38) == 3, where);   // receding and approaching
            if (level && n == 1) {
                QCOMPARE(field<float>(b, r + 0x20), 1.0f);
                QCOMPARE(field<float>(b, r + 0x24), 10.0f);
            } else {
                QVERIFY2(field<float>(b, r + 0x20) <= 3.0f && field<float>(b, r + 0x24) >= float(farEnd), where);
            }
        }
    }

    // A setting the program writes reads back, after a new connection, in
    // every form the read-back of that product reads it: an output's range
    // window written in 0.1 m or in 0.01 m (the 8830 reads both, the others
    // the 0.1 m form only), the multi-beam model's sensor-init block, a
    // range warning per output.
    void writtenSettingsReadBackAfterReconnecting_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<Write>("write");
        QTest::addColumn<Check>("check");

        const int out1 = 0x15C, out2 = 0x1E4, out3 = 0x230;   // records; minimum at +0x20, maximum at +0x24
        QTest::newRow("8830 output 1 in 0.01 m") << 8830 << writeRange(1, 2.34, 7.89, true)
                                                 << rangeWindow(out1, 2.34f, 7.89f);
        QTest::newRow("8830 output 1 in 0.1 m") << 8830 << writeRange(1, 2.3, 7.8, false) << rangeWindow(out1, 2.3f, 7.8f);
        // 123 and 456 hundredths are 12.3 and 45.6 tenths: 12 and 46.
        QTest::newRow("2310 output 2 in 0.01 m") << 2310 << writeRange(2, 1.23, 4.56, true)
                                                 << rangeWindow(out2, 1.2f, 4.6f);
        QTest::newRow("2310 output 3 in 0.1 m") << 2310 << writeRange(3, 3.5, 12.5, false)
                                                << rangeWindow(out3, 3.5f, 12.5f);
        QTest::newRow("multi-beam sensor-init block")
            << 2 << Write([](L *l) { l->command_setSensorInit(-20.0f, 25.0f, 1.5f, 30.5f, -3.5f, 6.25f, 2, 3); })
            << Check([](const QByteArray &b, const SignalRecorder &) {
                   QCOMPARE(field<double>(b, 0x1B0), -20.0);
                   QCOMPARE(field<double>(b, 0x1A8), 25.0);
                   QCOMPARE(field<double>(b, 0x1C8), 1.5);
                   QCOMPARE(field<double>(b, 0x1D0), 30.5);
                   QCOMPARE(field<double>(b, 0x1B8), -3.5);
                   QCOMPARE(field<double>(b, 0x1C0), 6.25);
                   QCOMPARE(field<quint32>(b, 0x1D8), 2u);
                   QCOMPARE(field<quint32>(b, 0x1DC), 3u);
               });
        QTest::newRow("8830 range warning of output 2")
            << 8830 << Write([](L *l) {
                   l->command_setRangeTempThresholdSwitch(0, 2, 1);
                   l->command_setRangeWarningThreshold(0, 2, 3.25f);
               })
            << Check([](const QByteArray &, const SignalRecorder &r) {
                   QVariantList warning;
                   for (const SignalRecorder::Entry &e : r.entries()) {
                       if (e.name == "signalGetRangeWarningThreshold" && e.args.value(1).toInt() == 2)
                           warning = e.args;
                   }
                   QCOMPARE(warning.size(), 4);
                   QCOMPARE(warning.at(2).toInt(), 1);
                   QCOMPARE(warning.at(3).toFloat(), 3.25f);
               });
    }

    void writtenSettingsReadBackAfterReconnecting()
    {
        QFETCH(int, product);
        QFETCH(Write, write);
        QFETCH(Check, check);

        connectTo(quint16(product));
        thread->run([this] { link->slotSynchronisationGuiHw(true); });
        write(link);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 5000);
        QCOMPARE(recorder->count("signalCommandFailed"), 0);

        // A new program (a block of its own) on a sensor that kept what it was sent.
        const SimProfile kept = device->profile();
        fixture.reset();
        startSensor(quint16(product));
        device->setProfile(kept);
        QVERIFY(fixture->connectAndWait());
        check(block(), *recorder);
    }

    void portThatDoesNotExist()
    {
        startSensor(2310);
        const QString name = QStringLiteral("/nonexistent/ttyPexa0");
        QElapsedTimer clock;
        clock.start();
        thread->open(name);
        QVERIFY(recorder->waitFor("signalComPortConnected", 1, 3000));
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(reports(), QList<QVariantList>{QVariantList({false, true})});
        QCOMPARE(messages->count(QStringLiteral("Error opening COM Port ") + name), 1);
        QVERIFY(!thread->get<bool>([this] { return Access::portOpen(link); }));
    }

    // No product reply: (false, true) after the 2 s connect time-out, with
    // nothing logged but the frames and the queue's retries.
    void sensorThatNeverAnswers()
    {
        startSensor(2310);
        device->setFault(0xD6, SimSensor::kAnySubCode, SimDevice::Fault::NoReply);
        QElapsedTimer clock;
        clock.start();
        fixture->open();
        QVERIFY(recorder->waitFor("signalComPortConnected", 1, 5000));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed >= 1800 && elapsed < 3000, qPrintable(QString::number(elapsed)));
        QCOMPARE(reports(), QList<QVariantList>{QVariantList({false, true})});

        const QRegularExpression dump(QStringLiteral("^68( [0-9a-f]{2})+$"));
        for (const QString &m : messages->messages()) {
            QVERIFY2(dump.match(m).hasMatch() || m.startsWith(QLatin1String("Command Timeout:"))
                         || m.startsWith(QLatin1String("no DSR line")),
                     qPrintable(m));
        }
        // The port stays open and the probe keeps its retries.
        QVERIFY(thread->get<bool>([this] { return Access::portOpen(link); }));
        QVERIFY(!idle());
        QVERIFY(!link->comPortConnected.load());
    }

    // The first product request is missed, its resend 2000 ms later is
    // answered: the connect time-out reports (false, true) at 2000 ms, before
    // that answer, and the read-back then connects. Both run 2000 ms from
    // nearly the same moment, so the order holds only if neither timer may
    // fire early or late by more than the write between their starts; ten
    // rounds, so an order that holds only on an idle machine shows. Within
    // 20 ms of 2000, or of a reference timer when the thread itself ran late
    // (the open before the link's timer included).
    void missedFirstProductRequest()
    {
        startSensor(2310);
        timeReports();
        for (int round = 0; round < 10; ++round) {
            device->setFault(0xD6, 0x0104, SimDevice::Fault::NoReply, 1);
            recorder->clear();
            clearTimedReports();
            const QString path = sensor->slavePath();
            thread->run([this, path] {
                serialClock.start();
                link->slotComPortInit(path, BAUD115200, kAddress);
                startReference(2000);   // after the link's own timer started
            });
            QVERIFY(recorder->waitFor("signalComPortConnected", 2, 8000));
            const QList<TimedReport> r = timedReports();
            const qint64 due = qMax<qint64>(2000, reference());   // later only when the thread ran late
            QString seen = QStringLiteral("round %1, reference at %2 ms:").arg(round).arg(due);
            for (const TimedReport &t : r)
                seen += QStringLiteral(" (%1, %2) at %3 ms").arg(t.connected).arg(t.showDialog).arg(t.ms);
            QVERIFY2(r.size() == 2, qPrintable(seen));
            QVERIFY2(!r.at(0).connected && r.at(0).showDialog, qPrintable(seen));
            QVERIFY2(r.at(0).ms >= 1980 && r.at(0).ms <= due + 20, qPrintable(seen));
            QVERIFY2(r.at(1).connected && r.at(1).showDialog, qPrintable(seen));
            QVERIFY2(r.at(1).ms > r.at(0).ms, qPrintable(seen));
            QCOMPARE(requestLog().mid(0, 2), (QStringList{"D6 0104", "D6 0104"}));   // missed, resent
            QTRY_VERIFY_WITH_TIMEOUT(idle(), 5000);
            if (round < 9) {
                thread->run([this] { link->slotComPortClose(false); });
                sensor->clearRequests();
            }
        }
    }

    // A product query on a connected link refreshes code and profile (and
    // adds the 500 ms again) without a second read-back.
    void productReplyWhileConnected()
    {
        connectTo(2310);
        QCOMPARE(thread->get<qint32>([this] { return Access::streamTimeout(link); }), 1314);
        sensor->clearRequests();
        thread->run([this] { link->command_readInfo(0x0104); });
        QVERIFY(recorder->waitFor("signalProductInfo", 2, 3000));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 3000);
        QCOMPARE(requestLog(), QStringList{"D6 0104"});
        QCOMPARE(thread->get<qint32>([this] { return Access::streamTimeout(link); }), 1814);
        QCOMPARE(reports().size(), 1);
    }

    // 115200 -> 256000: stop, AE 3E 80, the reopen at the new rate that
    // the sensor reads back before it acknowledges, then the restart.
    void baudRateChange()
    {
        connectTo(2310);
        sensor->clearRequests();
        thread->run([this] { link->slotChangeBaudRate(256000); });
        QVERIFY(recorder->waitFor("signalComPortConnected", 2, 5000));
        QVERIFY(sensor->waitForRequests(3, 3000));
        QTRY_VERIFY_WITH_TIMEOUT(idle(), 3000);

        const QList<SimRequestRecord> log = sensor->requests();
        QCOMPARE(requestLog(), (QStringList{"D1 0001", "AE 3E 80", "D1 0000"}));
        QCOMPARE(log.at(0).baudRate, 115200);
        QCOMPARE(log.at(1).baudRate, 115200);
        QCOMPARE(log.at(2).baudRate, 256000);
        QCOMPARE(device->acknowledgedBaudRates(), QList<int>{256000});
        QCOMPARE(reports(), (QList<QVariantList>{{true, true}, {true, true}}));
        QCOMPARE(link->baudRate(), 256000);
        QCOMPARE(thread->get<qint32>([this] { return Access::portBaudRate(link); }), 256000);
        // 6161 bytes at 80 % of 256000 baud take 240 ms, plus 280 ms.
        QCOMPARE(thread->get<qint32>([this] { return Access::streamTimeout(link); }), 520);
        QVERIFY(link->comPortConnected.load());
        QVERIFY(link->acquisitionRunning.load());
        QVERIFY(!thread->get<bool>([this] { return Access::connectTimerActive(link); }));
    }

    // The rate in use: reported at once, nothing sent, every flag kept.
    void baudRateChangeToTheSameRate()
    {
        connectTo(2310);
        thread->run([this] { link->slotSynchronisationGuiHw(true); });
        sensor->clearRequests();
        recorder->clear();
        thread->run([this] { link->slotChangeBaudRate(115200); });
        QCOMPARE(reports(), QList<QVariantList>{QVariantList({true, false})});
        QVERIFY(idle());
        QVERIFY(link->comPortConnected.load());
        QVERIFY(link->acquisitionRunning.load());
        QVERIFY(thread->get<bool>([this] { return Access::synchronised(link); }));
        QCOMPARE(link->portName(), sensor->slavePath());
        QCOMPARE(requestLog(), QStringList());
    }

    // No acknowledgement: the 10 s timer ends the change, at 10 s.
    void baudRateChangeUnanswered()
    {
        connectTo(2310);
        timeReports();
        device->setAnswersBaudChange(false);
        thread->run([this] {
            serialClock.start();
            link->slotChangeBaudRate(256000);
            startReference(10000);
        });
        QVERIFY(recorder->waitFor("signalComPortConnected", 2, 13000));
        const qint64 ms = timedReports().value(0).ms;
        const qint64 due = qMax<qint64>(10000, reference());
        QVERIFY2(ms >= 9900 && ms <= due + 100, qPrintable(QStringLiteral("%1 ms, reference %2").arg(ms).arg(due)));
        QCOMPARE(reports().at(1), QVariantList({false, true}));
        QVERIFY(!link->comPortConnected.load());
        QVERIFY(device->acknowledgedBaudRates().isEmpty());
    }

    void closeReportsAndEmptiesTheQueue()
    {
        connectTo(2310);
        thread->run([this] {
            link->slotSynchronisationGuiHw(true);
            for (int i = 0; i < 5; ++i)
                link->command_getSerial();
            link->slotComPortClose(false);
        });
        QCOMPARE(reports().last(), QVariantList({false, false}));
        QVERIFY(idle());
        QVERIFY(!thread->get<bool>([this] { return Access::portOpen(link); }));
        QVERIFY(!link->comPortConnected.load());
        QVERIFY(!link->acquisitionRunning.load());
        QVERIFY(!thread->get<bool>([this] { return Access::synchronised(link); }));
        QVERIFY(link->portName().isEmpty());
    }

    // A close during the identification leaves nothing to report later.
    void closeDuringIdentification()
    {
        startSensor(2310);
        device->setFault(0xD6, SimSensor::kAnySubCode, SimDevice::Fault::NoReply);
        fixture->open();
        QVERIFY(thread->get<bool>([this] { return Access::connectTimerActive(link); }));
        thread->run([this] { link->slotComPortClose(false); });
        QVERIFY(!thread->get<bool>([this] { return Access::connectTimerActive(link); }));
        QCOMPARE(reports(), QList<QVariantList>{QVariantList({false, false})});
    }

    void closeOnlyKeepsTheFlags()
    {
        connectTo(2310);
        thread->run([this] { link->slotComPortCloseOnly(); });
        QVERIFY(!thread->get<bool>([this] { return Access::portOpen(link); }));
        QVERIFY(link->comPortConnected.load());
        QCOMPARE(reports().size(), 1);
    }

    void dsrChangesOnlyLog()
    {
        connectTo(2310);
        thread->run([this] {
            link->slotDsrChanged(false);
            link->slotDsrChanged(true);
        });
        QCOMPARE(messages->count("device was turned off"), 1);
        QCOMPARE(messages->count("device was turned on"), 1);
        QVERIFY(link->comPortConnected.load());
        QVERIFY(thread->get<bool>([this] { return Access::portOpen(link); }));
        QCOMPARE(reports().size(), 1);
    }
};

// The block after the read-back, at the offsets of the parameter block,
// against the values the sensor holds.
void tst_connection::checkBlock(const QByteArray &b, const SimProfile &profile, quint16 product, qint32 type)
{
    const auto d2 = [&](int sub) { return profile.value(0xD2, quint16(sub)); };
    const auto d4 = [&](int id) { return profile.value(0xD4, quint16(id)); };
    const auto d6 = [&](int sub) { return profile.value(0xD6, quint16(sub)); };
    const auto tenths = [](int raw) { return float(raw / 10.0); };

    QCOMPARE(field<quint16>(b, 0x108), product);
    const int versions[4][2] = {{0x0E2, 0x0101}, {0x0E8, 0x0102}, {0x0EE, 0x0103}, {0x0F4, 0x0220}};
    for (const auto &v : versions) {
        const QByteArray wire = d6(v[1]);   // major, fixpoint, minor
        QCOMPARE(int(field<quint16>(b, v[0])), be16(wire, 0));
        QCOMPARE(int(field<quint16>(b, v[0] + 2)), be16(wire, 4));
        QCOMPARE(int(field<quint16>(b, v[0] + 4)), be16(wire, 2));
    }
    QCOMPARE(field<quint32>(b, 0x104), be32(d2(0x0000), 0));
    QCOMPARE(int(field<quint16>(b, 0x116)), be16(d2(0x0001), 0));
    QCOMPARE(int(field<quint16>(b, 0x118)), be16(d2(0x0004), 0));
    QCOMPARE(int(field<quint16>(b, 0x114)), be16(d2(0x0010), 0));
    QCOMPARE(field<quint32>(b, 0x140), be32(d2(0x0008), 0));
    QCOMPARE(field<float>(b, 0x11C), tenths(sbe16(d6(0x00D6), 0)));
    QCOMPARE(field<float>(b, 0x120), tenths(sbe16(d6(0x00D6), 0)));
    QCOMPARE(field<float>(b, 0x12C), tenths(sbe16(d2(0x000B), 0)));
    QCOMPARE(field<float>(b, 0x130), tenths(sbe16(d2(0x0016), 0)));
    QCOMPARE(field<float>(b, 0x134), tenths(sbe16(d2(0x0017), 0)));
    QCOMPARE(field<float>(b, 0x138), tenths(sbe16(d2(0x0018), 0)));
    QCOMPARE(int(field<quint16>(b, 0x13C)), be16(d2(0x0019), 0));

    QCOMPARE(field<quint8>(b, 0x146), quint8(be16(d4(0x0000), 0) != 0));
    QCOMPARE(int(field<quint32>(b, 0x148)), be16(d4(0x0000), 2));
    QCOMPARE(int(field<quint32>(b, 0x14C)), be16(d4(0x0000), 4) / 10);
    QCOMPARE(field<quint8>(b, 0x150), quint8(be16(d4(0x0001), 0) != 0));
    QCOMPARE(int(field<quint32>(b, 0x154)), be16(d4(0x0001), 2));
    QCOMPARE(int(field<quint32>(b, 0x158)), be16(d4(0x0001), 4) / 10);

    // The three output records; field k sits at 4 x position.
    const int records[3] = {0x15C, 0x1E4, 0x230};
    const int intFields[][2] = {{0x00, 0x00}, {0x01, 0x04}, {0x02, 0x08}, {0x04, 0x10}, {0x05, 0x14},
                                {0x0E, 0x38}, {0x15, 0x3C}, {0x16, 0x40}, {0x17, 0x44}, {0x18, 0x48}};
    const int floatFields[][2] = {{0x06, 0x18}, {0x07, 0x1C}, {0x0A, 0x28}, {0x0B, 0x2C},
                                  {0x0C, 0x30}, {0x0D, 0x34}};
    for (int n = 1; n <= 3; ++n) {
        const int base = records[n - 1];
        for (const auto &f : intFields)
            QCOMPARE(int(field<quint32>(b, base + f[1])), be16(d4((n << 8) | f[0]), 0));
        for (const auto &f : floatFields)
            QCOMPARE(field<float>(b, base + f[1]), tenths(be16(d4((n << 8) | f[0]), 0)));
        QCOMPARE(field<quint32>(b, base + 0x0C), 0u);   // parameter 03 is not read back
    }
    if (type == 8830) {
        // 0119 and 011A overwrite output 1's range window at 0.01 m.
        QCOMPARE(field<float>(b, 0x15C + 0x20), float(be16(d4(0x0119), 0) / 100.0));
        QCOMPARE(field<float>(b, 0x15C + 0x24), float(be16(d4(0x011A), 0) / 100.0));
        QCOMPARE(field<float>(b, 0x1E4 + 0x20), 0.0f);
    } else {
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(field<float>(b, records[n - 1] + 0x20), tenths(be16(d4((n << 8) | 0x08), 0)));
            QCOMPARE(field<float>(b, records[n - 1] + 0x24), tenths(be16(d4((n << 8) | 0x09), 0)));
        }
    }

    QCOMPARE(int(field<quint16>(b, 0x27C)), be16(d4(0x0500), 0));
    QCOMPARE(int(field<quint16>(b, 0x27E)), product == 2 ? be16(d4(0x0501), 0) : 0);
    QCOMPARE(int(field<quint16>(b, 0x280)), be16(d4(0x0502), 0));
    QCOMPARE(int(field<quint16>(b, 0x284)), be16(d4(0x0504), 0));
    QCOMPARE(int(field<quint16>(b, 0x144)), be16(d4(0x0600), 0));
    QCOMPARE(int(field<quint16>(b, 0x290)), be16(d4(0x0601), 0));
    QCOMPARE(int(field<quint16>(b, 0x292)), be16(d4(0x0602), 0));
    const QByteArray amp = d4(0x0700);   // kept as #2, #3, #4, #5, #1, #6
    const int order[6] = {1, 2, 3, 4, 0, 5};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(int(field<quint16>(b, 0x294 + 2 * i)), be16(amp, 2 * order[i]));

    const bool multiBeam = product == 2;
    QCOMPARE(int(field<quint16>(b, 0x1E0)), multiBeam ? be16(d2(0x0013), 0) : 0);
    const QByteArray init = profile.value(0x41, 0);
    QCOMPARE(field<double>(b, 0x1B0), multiBeam ? sbe16(init, 0) * 0.1 : 0.0);
    QCOMPARE(field<double>(b, 0x1A8), multiBeam ? sbe16(init, 2) * 0.1 : 0.0);
    QCOMPARE(field<double>(b, 0x1C8), multiBeam ? be16(init, 4) * 0.001 : 0.0);
    QCOMPARE(field<double>(b, 0x1D0), multiBeam ? be16(init, 6) * 0.001 : 0.0);
    QCOMPARE(field<double>(b, 0x1B8), multiBeam ? sbe16(init, 8) * 0.001 : 0.0);
    QCOMPARE(field<double>(b, 0x1C0), multiBeam ? sbe16(init, 10) * 0.001 : 0.0);
    QCOMPARE(int(field<quint32>(b, 0x1D8)), multiBeam ? be16(init, 12) : 0);
    QCOMPARE(int(field<quint32>(b, 0x1DC)), multiBeam ? be16(init, 14) : 0);

    const bool rangeModel = (product >= 8630 && product <= 8660) || product == 8830;
    const QByteArray location0(1, '\0');
    const QByteArray factor = profile.value(0xD6, 0x00E0, location0);
    const QByteArray offset = profile.value(0xD6, 0x00F0, location0);
    QCOMPARE(field<float>(b, 0x288), rangeModel ? float(qint32(be32(factor, 3)) * 1e-6) : 0.0f);
    QCOMPARE(field<float>(b, 0x28C), rangeModel ? float(qint32(be32(offset, 3)) * 1e-6) : 0.0f);
    for (int k = 0; k < 5; ++k) {
        const QByteArray p = d2(0x001E + k);
        QCOMPARE(int(field<quint16>(b, 0x2B4 + 2 * k)), rangeModel ? be16(p, 0) : 0);
        QCOMPARE(int(field<qint16>(b, 0x2BE + 2 * k)), rangeModel ? sbe16(p, 2) / 10 : 0);
    }
    const QByteArray current = profile.value(0xD1, 0xED37);
    QCOMPARE(field<float>(b, 0x2C8), rangeModel ? float(qint32(be32(current, 3)) * 1e-8) : 0.0f);
    QCOMPARE(field<float>(b, 0x2CC), rangeModel ? float(qint32(be32(current, 7)) * 1e-8) : 0.0f);
    QCOMPARE(field<float>(b, 0x2D0), rangeModel ? float(be16(current, 11) * 0.1) : 0.0f);
    QCOMPARE(field<float>(b, 0x2D4), rangeModel ? float(be16(current, 13) * 0.1) : 0.0f);
}

QTEST_GUILESS_MAIN(tst_connection)
#include "tst_connection.moc"
