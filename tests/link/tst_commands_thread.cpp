// Beam selection from a window's thread with the protocol object in its
// serial thread: the frame is handed off from the caller's thread, and the
// rotation index, which belongs to the serial thread, is set there.
#include <QtTest>

#include "linktestaccess.h"
#include "linkthread.h"
#include "pexa2310_rs232_read.h"

using Access = Pexa2310_RS232_ReadTestAccess;

class tst_commands_thread : public QObject
{
    Q_OBJECT

private slots:
    void selectBeamFromTheGuiThread()
    {
        LinkThread link;
        Pexa2310_RS232_Read *l = link.link();
        link.run([l] { l->slotSynchronisationGuiHw(true); });

        l->command_selectBeam(5);
        QCOMPARE(int(l->actualBeam.load()), 5);
        QCOMPARE(link.get<qint32>([l] { return Access::rotationIndex(l); }), 4);

        l->command_selectBeam(1);
        QCOMPARE(link.get<qint32>([l] { return Access::rotationIndex(l); }), 0);

        l->command_selectBeam(9);   // ignored
        QCOMPARE(int(l->actualBeam.load()), 1);

        const QList<LinkSignalLog::Entry> sent = link.log().entries("signalCommandQueueAddCommand");
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].args.at(0).toByteArray().toHex(' '),
                 QByteArray::fromHex("68 06 06 68 80 01 d1 e7 00 05 3e 16").toHex(' '));
        QVERIFY(!sent[0].inSerialThread);
    }
};

QTEST_GUILESS_MAIN(tst_commands_thread)
#include "tst_commands_thread.moc"
