// The serial-port adapter on a real pseudo-terminal, with the simulated
// sensor at the far end: rates, writes that are on the wire when they return,
// replies in pieces, ports without modem lines, open failures, and a device
// that disappears, in the test thread and in a serial thread of its own.
#include <QtTest>

#include <QThread>

#include <future>
#include <mutex>
#include <thread>

#include "baudratetype.h"
#include "processcputime.h"
#include "serialportadapter.h"
#include "simsensor.h"

namespace {

// Warnings that are not our own link's ("Timers cannot be started from
// another thread", QSocketNotifier, connect failures) fail the test.
std::mutex g_warningsLock;
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type >= QtWarningMsg && qstrcmp(context.category, "pexa.link.serial") != 0) {
        std::lock_guard<std::mutex> lock(g_warningsLock);
        g_warnings << message;
    }
    g_previousHandler(type, context, message);
}

QByteArray request(quint8 da, quint8 fc, quint16 subCode)
{
    QByteArray data;
    data.append(char(subCode >> 8)).append(char(subCode & 0xFF));
    return simframe::sd2(da, simframe::kHostAddress, fc, data);
}

// Reads from the adapter as bytes arrive until `count` bytes are in.
QByteArray readBytes(SerialPortAdapter &port, int count, int timeoutMs = 3000)
{
    QByteArray in = port.readAll();
    QSignalSpy ready(&port, &SerialPortAdapter::readyRead);
    QDeadlineTimer deadline(timeoutMs);
    while (in.size() < count && !deadline.hasExpired()) {
        if (port.bytesAvailable() == 0)
            ready.wait(int(qMax<qint64>(deadline.remainingTime(), 1)));
        in += port.readAll();
    }
    return in;
}

} // namespace

class tst_serialportadapter : public QObject
{
    Q_OBJECT

    std::unique_ptr<SimSensor> sensor;

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(recordWarnings);
    }

    void init()
    {
        sensor.reset(new SimSensor(128));
        QString error;
        QVERIFY2(sensor->start(&error), qPrintable(error));
    }

    void cleanup()
    {
        sensor.reset();
        std::lock_guard<std::mutex> lock(g_warningsLock);
        const QStringList warnings = g_warnings;
        g_warnings.clear();
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    }

    void opensAtTheRateAsked_data()
    {
        QTest::addColumn<BaudRateType>("rate");
        for (BaudRateType r : {BAUD9600, BAUD19200, BAUD38400, BAUD57600, BAUD115200, BAUD230400, BAUD256000})
            QTest::newRow(qPrintable(QString::number(int(r)))) << r;
    }
    void opensAtTheRateAsked()
    {
        QFETCH(BaudRateType, rate);
        SerialPortAdapter port;
        QVERIFY2(port.open(sensor->slavePath(), rate), qPrintable(port.errorString()));
        QVERIFY(port.isOpen());
        QCOMPARE(port.baudRate(), qint32(rate));
        QCOMPARE(sensor->baudRate(), int(rate));
        QVERIFY(port.errorString().isEmpty());
    }

    void everyRequestCarriesTheRateOfItsTime()
    {
        SerialPortAdapter port;
        QVERIFY(port.open(sensor->slavePath(), BAUD115200));
        QVERIFY(port.write(request(128, 0xD6, 0x0104)));
        QVERIFY(sensor->waitForRequests(1, 2000));
        QVERIFY(port.setBaudRate(BAUD256000));
        QVERIFY(port.write(request(128, 0xD6, 0x0101)));
        QVERIFY(sensor->waitForRequests(2, 2000));
        // The rate of a closed and reopened port is the new one too.
        port.close();
        port.setBaudRate(BAUD9600);
        QVERIFY(port.open());
        QVERIFY(port.write(request(128, 0xD6, 0x0102)));
        QVERIFY(sensor->waitForRequests(3, 2000));
        const QList<SimRequestRecord> log = sensor->requests();
        QCOMPARE(log.at(0).baudRate, 115200);
        QCOMPARE(log.at(1).baudRate, 256000);
        QCOMPARE(log.at(2).baudRate, 9600);
        QCOMPARE(log.at(2).frame.subCode(), 0x0102);
        QVERIFY(log.at(1).msecs >= log.at(0).msecs);
    }

    void writeIsOnTheWireWhenItReturns_data()
    {
        QTest::addColumn<int>("dataBytes");
        QTest::newRow("request") << 2;
        QTest::newRow("longest SD2") << 252;
    }
    void writeIsOnTheWireWhenItReturns()
    {
        QFETCH(int, dataBytes);
        SerialPortAdapter port;
        QVERIFY(port.open(sensor->slavePath(), BAUD256000));
        const QByteArray frame = simframe::sd2(128, 1, 0xD5, QByteArray(dataBytes, '\x16'));
        QVERIFY(port.write(frame));
        // No event loop runs from here on: a write that only buffered would
        // never reach the sensor.
        QVERIFY(sensor->waitForRequests(1, 2000));
        const SimRequestRecord r = sensor->requests().first();
        QCOMPARE(r.frame.bytes, frame);
        QCOMPARE(r.frame.status, simframe::Status::Ok);
    }

    void repliesArriveWhole_data()
    {
        QTest::addColumn<int>("maxChunk");
        QTest::addColumn<int>("maxPauseMs");
        QTest::addColumn<int>("garbage");
        QTest::newRow("plain") << 0 << 0 << 0;
        QTest::newRow("split") << 3 << 2 << 0;
        QTest::newRow("garbage first") << 0 << 0 << 7;
        QTest::newRow("split behind garbage") << 2 << 3 << 5;
    }
    void repliesArriveWhole()
    {
        QFETCH(int, maxChunk);
        QFETCH(int, maxPauseMs);
        QFETCH(int, garbage);
        SimReplyShape shape;
        shape.maxChunk = maxChunk;
        shape.maxPauseMs = maxPauseMs;
        shape.garbageBytes = garbage;
        sensor->setReplyShape(shape);
        const QByteArray sd2 = sensor->sd2Reply(0xD6, QByteArray::fromHex("01040906"));
        const QByteArray sd1 = sensor->sd1Reply(0xFD);
        const QByteArray sd3 = sensor->sd3Reply(0xDD, QByteArray::fromHex("02") + QByteArray(128, '\x16'));
        sensor->setReply(0xD6, 0x0104, {sd2});
        sensor->setReply(0xD6, SimSensor::kAnySubCode, {sd1});
        sensor->setReply(0xDD, SimSensor::kAnySubCode, {sd3, sd1});

        SerialPortAdapter port;
        QVERIFY(port.open(sensor->slavePath(), BAUD115200));
        const struct {
            QByteArray request;
            QList<QByteArray> replies;
        } cases[] = {
            {request(128, 0xD6, 0x0104), {sd2}},
            {request(128, 0xD6, 0x0101), {sd1}},
            {simframe::sd2(128, 1, 0xDD, QByteArray()), {sd3, sd1}},
        };
        const QByteArray delimiters = QByteArray::fromHex("1068A216");
        for (const auto &c : cases) {
            int expected = 0;
            for (const QByteArray &r : c.replies)
                expected += garbage + r.size();
            QVERIFY(port.write(c.request));
            const QByteArray in = readBytes(port, expected);
            QCOMPARE(in.size(), expected);
            // Each reply comes whole behind its noise, which holds no delimiter.
            int pos = 0;
            for (const QByteArray &r : c.replies) {
                for (char b : in.mid(pos, garbage))
                    QVERIFY(!delimiters.contains(b));
                pos += garbage;
                QCOMPARE(in.mid(pos, r.size()).toHex(' '), r.toHex(' '));
                pos += r.size();
            }
        }
        QVERIFY(sensor->waitForRequests(3, 2000));
        for (const SimRequestRecord &r : sensor->requests())
            QVERIFY(r.answered);
    }

    // Bytes that wait when the link writes are announced after the write, so
    // the link never receives in the middle of its own write.
    void noReadyReadInsideWrite()
    {
        SerialPortAdapter port;
        QVERIFY(port.open(sensor->slavePath(), BAUD115200));
        bool inWrite = false;
        int insideWrite = 0;
        connect(&port, &SerialPortAdapter::readyRead, this, [&] { insideWrite += inWrite; });
        QSignalSpy ready(&port, &SerialPortAdapter::readyRead);

        const QByteArray unasked = sensor->sd2Reply(0xDA, QByteArray(4, '\0'));
        sensor->send(unasked);
        // Without an event loop, until the bytes wait at the port.
        QDeadlineTimer deadline(2000);
        while (sensor->bytesWaitingForProgram() < unasked.size() && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCOMPARE(sensor->bytesWaitingForProgram(), unasked.size());

        inWrite = true;
        QVERIFY(port.write(request(128, 0xD6, 0x0104)));
        inWrite = false;
        QCOMPARE(insideWrite, 0);
        QTRY_COMPARE(ready.count(), 1);
        QCOMPARE(port.readAll(), unasked);
    }

    // A caller that polls (no event loop) sees nothing until it pulls; the
    // pull takes no time when nothing is there and leaves no error behind.
    void pollingCallerPullsBytesIn()
    {
        SerialPortAdapter port;
        QVERIFY(port.open(sensor->slavePath(), BAUD57600));
        QVERIFY(!port.pull());
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!port.pull());
        QVERIFY(timer.elapsed() < 50);
        QVERIFY(port.errorString().isEmpty());

        const QByteArray bytes = QByteArray::fromHex("0001020304050607080910");
        sensor->send(bytes);
        QDeadlineTimer deadline(2000);
        while (sensor->bytesWaitingForProgram() < bytes.size() && !deadline.hasExpired())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        QCOMPARE(port.bytesAvailable(), qint64(0));
        QVERIFY(port.pull());
        QCOMPARE(port.bytesAvailable(), qint64(bytes.size()));
        QCOMPARE(port.readAll(), bytes);
        QVERIFY(!port.pull());
        QVERIFY(port.isOpen());
        port.close();
        QVERIFY(!port.pull());
    }

    void requestsToOtherAddressesGoUnanswered()
    {
        sensor->setReply(0xD6, SimSensor::kAnySubCode, {sensor->sd2Reply(0xD6, QByteArray::fromHex("0104"))});
        SerialPortAdapter port;
        QVERIFY(port.open(sensor->slavePath(), BAUD115200));
        QSignalSpy ready(&port, &SerialPortAdapter::readyRead);
        QVERIFY(port.write(request(100, 0xD6, 0x0104)));
        QByteArray bad = request(128, 0xD6, 0x0104);
        bad[bad.size() - 2] = char(bad.at(bad.size() - 2) + 1);
        QVERIFY(port.write(bad));
        QVERIFY(sensor->waitForRequests(2, 2000));
        const QList<SimRequestRecord> log = sensor->requests();
        QCOMPARE(log.at(0).frame.status, simframe::Status::WrongAddress);
        QCOMPARE(log.at(1).frame.status, simframe::Status::BadChecksum);
        QVERIFY(!log.at(0).answered && !log.at(1).answered);
        QVERIFY(!ready.wait(200));
    }

    void missingModemLinesAreNoLinkError()
    {
        SerialPortAdapter port;
        QSignalSpy lost(&port, &SerialPortAdapter::deviceLost);
        QSignalSpy dsr(&port, &SerialPortAdapter::dsrChanged);
        QVERIFY(port.open(sensor->slavePath(), BAUD115200));
        // A pty has no DTR: the call reports it and nothing else happens.
        QVERIFY(!port.setDtr(true));
        QVERIFY(!port.setDtr(false));
        // Several DSR polls pass without a signal or an error.
        QVERIFY(!dsr.wait(350));
        QVERIFY(port.isOpen());
        QCOMPARE(lost.count(), 0);
        QVERIFY(port.errorString().isEmpty());
        QVERIFY(port.write(request(128, 0xD6, 0x0104)));
        QVERIFY(sensor->waitForRequests(1, 2000));
    }

    void openFailuresAreReported_data()
    {
        QTest::addColumn<bool>("alreadyOpen");
        QTest::newRow("no such device") << false;
        QTest::newRow("in use") << true;
    }
    void openFailuresAreReported()
    {
        QFETCH(bool, alreadyOpen);
        SerialPortAdapter first;
        if (alreadyOpen)
            QVERIFY(first.open(sensor->slavePath(), BAUD115200));
        SerialPortAdapter port;
        QSignalSpy lost(&port, &SerialPortAdapter::deviceLost);
        const QString path = alreadyOpen ? sensor->slavePath() : QStringLiteral("/nonexistent/ttyPEXA");
        QVERIFY(!port.open(path, BAUD115200));
        QVERIFY(!port.isOpen());
        QVERIFY(!port.errorString().isEmpty());
        QVERIFY(!port.write(request(128, 0xD6, 0x0104)));
        QVERIFY(!lost.wait(150));
        if (alreadyOpen) {
            // The first user keeps its port; after it closes, the second opens.
            QVERIFY(first.isOpen());
            first.close();
            QVERIFY2(port.open(path, BAUD115200), qPrintable(port.errorString()));
            QVERIFY(port.errorString().isEmpty());
        }
    }

    void unpluggedDeviceIsReportedOnce_data()
    {
        QTest::addColumn<bool>("writeFirst");
        QTest::newRow("while idle") << false;
        QTest::newRow("at the next write") << true;
    }
    void unpluggedDeviceIsReportedOnce()
    {
        QFETCH(bool, writeFirst);
        SerialPortAdapter port;
        QSignalSpy lost(&port, &SerialPortAdapter::deviceLost);
        QSignalSpy ready(&port, &SerialPortAdapter::readyRead);
        QVERIFY(port.open(sensor->slavePath(), BAUD115200));
        sensor->unplug();
        if (writeFirst) {
            // Closed at once, reported from the event loop, not inside the write.
            QVERIFY(!port.write(request(128, 0xD6, 0x0104)));
            QVERIFY(!port.isOpen());
            QCOMPARE(lost.count(), 0);
        }
        QVERIFY(lost.wait(2000));
        QCOMPARE(lost.count(), 1);
        QVERIFY(!port.isOpen());
        // No loop behind it: the process stays idle and nothing more is reported.
        const double cpuBefore = processCpuMs();
        QVERIFY(!lost.wait(500));
        const double cpuMs = processCpuMs() - cpuBefore;
        QVERIFY2(cpuMs < 200, qPrintable(QString::number(cpuMs) + " ms of CPU in 500 ms"));
        QCOMPARE(lost.count(), 1);
        QCOMPARE(ready.count(), 0);
        QVERIFY(!port.write(request(128, 0xD6, 0x0104)));
        QCOMPARE(lost.count(), 1);
    }

    // Made in this thread and moved, as the protocol object does with its
    // port: the notifiers and the DSR poll timer must follow it (a warning
    // from Qt about timers or notifiers of another thread fails the test).
    // The scenario runs inside the serial thread; results come back through
    // a std::promise, which ThreadSanitizer can see.
    void worksInASerialThread()
    {
        const QByteArray reply = sensor->sd2Reply(0xD6, QByteArray::fromHex("01040906"));
        sensor->setReply(0xD6, 0x0104, {reply});
        struct Outcome {
            bool opened = false;
            int sensorRate = 0;
            bool written = false;
            QByteArray received;
            int lost = 0;
            bool openAfterLoss = true;
            bool writtenAfterLoss = true;
            int lostAtEnd = 0;
        };
        std::promise<Outcome> done;
        auto *port = new SerialPortAdapter;
        std::unique_ptr<QThread> serialThread(QThread::create([&] {
            Outcome o;
            QSignalSpy lost(port, &SerialPortAdapter::deviceLost);
            o.opened = port->open(sensor->slavePath(), BAUD256000);
            o.sensorRate = sensor->baudRate();
            o.written = port->write(request(128, 0xD6, 0x0104));
            o.received = readBytes(*port, reply.size());
            sensor->unplug();
            lost.wait(3000);
            o.lost = lost.count();
            o.openAfterLoss = port->isOpen();
            o.writtenAfterLoss = port->write(request(128, 0xD6, 0x0104));
            QCoreApplication::processEvents();
            o.lostAtEnd = lost.count();
            delete port;
            done.set_value(o);
        }));
        port->moveToThread(serialThread.get());
        serialThread->start();

        std::future<Outcome> result = done.get_future();
        QVERIFY(result.wait_for(std::chrono::seconds(20)) == std::future_status::ready);
        const Outcome o = result.get();
        QVERIFY(serialThread->wait(5000));
        QVERIFY(o.opened);
        QCOMPARE(o.sensorRate, 256000);
        QVERIFY(o.written);
        QCOMPARE(o.received, reply);
        QCOMPARE(o.lost, 1);
        QVERIFY(!o.openAfterLoss);
        QVERIFY(!o.writtenAfterLoss);
        QCOMPARE(o.lostAtEnd, 1);
    }
};

QTEST_GUILESS_MAIN(tst_serialportadapter)
#include "tst_serialportadapter.moc"
