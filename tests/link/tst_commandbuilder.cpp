// The command builder framework on the real protocol object in its serial
// thread: the guard (GUI thread, serial thread before and after an open, the
// synchronisation flag), golden frames of the generic readers, the bracket
// patterns and the time-outs the hand-off carries. Frames are read from the
// hand-off signal as it is emitted, and from the simulated sensor's log.
#include <QtTest>

#include "hexbytes.h"
#include "linktestaccess.h"
#include "linkthread.h"
#include "pexa2310_rs232_read.h"
#include "simsensor.h"

using Access = Pexa2310_RS232_ReadTestAccess;

namespace {

// The frames handed off so far, in order.
QList<QByteArray> handedOff(LinkThread &link)
{
    QList<QByteArray> frames;
    for (const LinkSignalLog::Entry &e : link.log().entries("signalCommandQueueAddCommand"))
        frames.append(e.args.at(0).toByteArray());
    return frames;
}

const QByteArray kStop = hex("68 05 05 68 80 01 D1 00 01 53 16");
const QByteArray kStart = hex("68 05 05 68 80 01 D1 00 00 52 16");

} // namespace

class tst_commandbuilder : public QObject
{
    Q_OBJECT

    std::unique_ptr<LinkThread> link;

private slots:
    void init()
    {
        link.reset(new LinkThread);
    }

    void cleanup()
    {
        link.reset();
    }

    // Refused quietly from the GUI thread until the flag is set; the two
    // reads that skip the guard always pass; after the flag, any thread.
    void guardFromGuiThread()
    {
        Pexa2310_RS232_Read *l = link->link();
        l->command_getParameter(0x0100);
        l->command_readInfo(0x0104);
        QCOMPARE(link->log().count("signalCommandQueueAddCommand"), 0);

        Access::Command skip{0xD2, 0x0010};
        skip.guard = Access::Guard::Skip;
        Access::queueCommand(l, skip);
        QCOMPARE(handedOff(*link), QList<QByteArray>{hex("68 05 05 68 80 01 D2 00 10 63 16")});

        link->run([l] { l->slotSynchronisationGuiHw(true); });
        l->command_getParameter(0x0100);
        QCOMPARE(link->log().count("signalCommandQueueAddCommand"), 2);
        QVERIFY(!link->log().entries("signalCommandQueueAddCommand").last().inSerialThread);

        link->run([l] { l->slotSynchronisationGuiHw(false); });
        l->command_getParameter(0x0100);
        QCOMPARE(link->log().count("signalCommandQueueAddCommand"), 2);
    }

    // The serial thread is not the owner before an open. After it, a builder
    // called there has queued its frame when it returns and, with nothing in
    // flight, written it.
    void guardInSerialThread()
    {
        SimSensor sensor;
        QString error;
        QVERIFY2(sensor.start(&error), qPrintable(error));
        Pexa2310_RS232_Read *l = link->link();

        link->run([l] { l->command_getParameter(0x0100); });
        QCOMPARE(link->log().count("signalCommandQueueAddCommand"), 0);

        link->open(sensor.slavePath());
        QVERIFY(sensor.waitForRequests(1, 3000));   // the product probe, unanswered
        link->run([l] { Access::stopConnectTimer(l); });
        QVERIFY(!Access::synchronised(l));
        QVERIFY(!l->isOwnerThread());

        // Behind the probe: queued, not written.
        const QByteArray read0100 = hex("68 05 05 68 80 01 D4 01 00 56 16");
        const int queuedBehind = link->get<int>([l, read0100] {
            l->command_getParameter(0x0100);
            const CommandQueue &q = Access::queue(l);
            for (int i = 0; i < CommandQueue::Capacity; ++i) {
                if (q.slot(i).pending && !q.slot(i).active && q.slot(i).frame == read0100)
                    return 1;
            }
            return 0;
        });
        QCOMPARE(queuedBehind, 1);
        QVERIFY(link->log().entries("signalCommandQueueAddCommand").last().inSerialThread);

        // Nothing in flight: written before the builder returns.
        const bool inFlight = link->get<bool>([l] {
            Access::clearQueue(l);   // as a close leaves it
            l->command_readInfo(0x0101);
            const CommandQueue &q = Access::queue(l);
            return q.activeIndex() >= 0
                && q.slot(q.activeIndex()).frame == hex("68 05 05 68 80 01 D6 01 01 59 16");
        });
        QVERIFY(inFlight);
        QVERIFY(sensor.waitForRequests(2, 3000));
        QCOMPARE(sensor.requests().at(1).frame.bytes, hex("68 05 05 68 80 01 D6 01 01 59 16"));
        link.reset();   // the port goes before the sensor's line
    }

    // Sums worked by hand: DA + SA + FC + sub-code + values, modulo 256.
    void goldenFrames_data()
    {
        QTest::addColumn<int>("functionCode");
        QTest::addColumn<int>("subCode");
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<int>("address");
        QTest::addColumn<bool>("toAddressZero");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("D2 0004 to 128") << 0xD2 << 0x0004 << QByteArray() << 128 << false
                                        << hex("68 05 05 68 80 01 D2 00 04 57 16");
        QTest::newRow("D6 0104 to 128") << 0xD6 << 0x0104 << QByteArray() << 128 << false
                                        << hex("68 05 05 68 80 01 D6 01 04 5C 16");
        // FF + 01 + D6 + 01 + 04 = 1DBh
        QTest::newRow("D6 0104 to 255 wraps") << 0xD6 << 0x0104 << QByteArray() << 255 << false
                                              << hex("68 05 05 68 FF 01 D6 01 04 DB 16");
        QTest::newRow("D4 FFFF to 128") << 0xD4 << 0xFFFF << QByteArray() << 128 << false
                                        << hex("68 05 05 68 80 01 D4 FF FF 53 16");
        QTest::newRow("D3 0004 with a value") << 0xD3 << 0x0004 << hex("00 05") << 128 << false
                                              << hex("68 07 07 68 80 01 D3 00 04 00 05 5D 16");
        QTest::newRow("AF without sub-code") << 0xAF << int(Access::NoSubCode) << QByteArray() << 128
                                             << false << hex("68 03 03 68 80 01 AF 30 16");
        QTest::newRow("DF byte without sub-code") << 0xDF << int(Access::NoSubCode) << hex("09") << 7
                                                  << false << hex("68 04 04 68 07 01 DF 09 F0 16");
        QTest::newRow("D3 002D to address 0") << 0xD3 << 0x002D << hex("01") << 128 << true
                                              << hex("68 06 06 68 00 01 D3 00 2D 01 02 16");
    }

    void goldenFrames()
    {
        QFETCH(int, functionCode);
        QFETCH(int, subCode);
        QFETCH(QByteArray, values);
        QFETCH(int, address);
        QFETCH(bool, toAddressZero);
        QFETCH(QByteArray, frame);

        Pexa2310_RS232_Read *l = link->link();
        Access::setDeviceAddress(l, quint16(address));
        link->run([l] { l->slotSynchronisationGuiHw(true); });
        Access::Command command{quint8(functionCode), subCode};
        command.toAddressZero = toAddressZero;
        Access::queueCommand(l, command, values);
        QCOMPARE(handedOff(*link), QList<QByteArray>{frame});
    }

    // The generic readers are D4 and D6 reads with the normal time-out and 3 retries.
    void genericReaders()
    {
        Pexa2310_RS232_Read *l = link->link();
        link->run([l] { l->slotSynchronisationGuiHw(true); });
        Access::setCommandTimeout(l, 500);
        l->command_getParameter(short(0x0700));
        l->command_readInfo(0x0220);
        const QList<LinkSignalLog::Entry> entries = link->log().entries("signalCommandQueueAddCommand");
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(0).args, QVariantList({hex("68 05 05 68 80 01 D4 07 00 5C 16"), 500, 3}));
        QCOMPARE(entries.at(1).args, QVariantList({hex("68 05 05 68 80 01 D6 02 20 79 16"), 500, 3}));
    }

    void brackets_data()
    {
        QTest::addColumn<int>("bracket");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QList<QByteArray>>("frames");
        const QByteArray command = hex("68 05 05 68 80 01 D3 00 10 64 16");
        const auto row = [](const char *name, Access::Bracket b, bool running, QList<QByteArray> f) {
            QTest::newRow(name) << int(b) << running << f;
        };
        row("none, running", Access::Bracket::None, true, {command});
        row("stop first, stopped", Access::Bracket::StopFirst, false, {kStop, command});
        row("stop first, running", Access::Bracket::StopFirst, true, {kStop, command});
        row("start first", Access::Bracket::StartFirst, false, {kStart, command});
        row("when running, running", Access::Bracket::WhenRunning, true, {kStop, command, kStart});
        row("when running, stopped", Access::Bracket::WhenRunning, false, {command});
        row("stop when running, running", Access::Bracket::StopWhenRunning, true, {kStop, command});
        row("stop when running, stopped", Access::Bracket::StopWhenRunning, false, {command});
    }

    // The builder reads the acquisition flag once and never changes it, so a
    // second bracketed command built while running brackets itself too.
    void brackets()
    {
        QFETCH(int, bracket);
        QFETCH(bool, running);
        QFETCH(QList<QByteArray>, frames);

        Pexa2310_RS232_Read *l = link->link();
        link->run([l] { l->slotSynchronisationGuiHw(true); });
        l->acquisitionRunning.store(running);
        Access::Command command{0xD3, 0x0010};
        command.timeoutMs = 5000;
        command.bracket = Access::Bracket(bracket);
        Access::queueCommand(l, command);
        QCOMPARE(handedOff(*link), frames);
        QCOMPARE(l->acquisitionRunning.load(), running);

        // Stop and start go with the normal time-out and 3 retries, the
        // command with its own.
        const QByteArray own = hex("68 05 05 68 80 01 D3 00 10 64 16");
        for (const LinkSignalLog::Entry &e : link->log().entries("signalCommandQueueAddCommand")) {
            QCOMPARE(e.args.at(1).toInt(), e.args.at(0).toByteArray() == own ? 5000 : 2000);
            QCOMPARE(e.args.at(2).toInt(), 3);
        }

        link->log().clear();
        Access::queueCommand(l, command);
        QCOMPARE(handedOff(*link), frames);
    }

    // The normal time-out is read when the frame is built; fixed ones stay.
    void timeoutAndRetriesHandedOff()
    {
        Pexa2310_RS232_Read *l = link->link();
        link->run([l] { l->slotSynchronisationGuiHw(true); });
        Access::Command normal{0xD2, 0x0004};
        Access::Command fixed{0xD1, 0x0002};
        fixed.timeoutMs = 60000;
        Access::Command once{0xD5, 0x0700};
        once.retries = 0;

        Access::queueCommand(l, normal);
        Access::setCommandTimeout(l, 1500);
        Access::queueCommand(l, normal);
        Access::queueCommand(l, fixed);
        Access::queueCommand(l, once);
        QList<QVariantList> carried;
        for (const LinkSignalLog::Entry &e : link->log().entries("signalCommandQueueAddCommand"))
            carried.append(e.args.mid(1));
        QCOMPARE(carried, QList<QVariantList>({{2000, 3}, {1500, 3}, {60000, 3}, {1500, 0}}));
    }
};

QTEST_GUILESS_MAIN(tst_commandbuilder)
#include "tst_commandbuilder.moc"
