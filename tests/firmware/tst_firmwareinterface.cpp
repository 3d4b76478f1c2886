// What the main window relies on in the firmware-update window: built
// offscreen without parent, it takes the parameter block and link settings,
// and shows itself only when armed and the port is then reported closed.
#include <QtTest>

#include <cstring>

#include "firmwareupdate.h"
#include "scripteddialogs.h"

class tst_firmwareinterface : public QObject
{
    Q_OBJECT
private slots:
    void offersThePortReport()
    {
        const QByteArray sig = QMetaObject::normalizedSignature("slotComPortConnected(bool,bool)");
        QVERIFY(FirmwareUpdate::staticMetaObject.indexOfSlot(sig) >= 0);
    }

    void showsWhenArmedAndPortClosed()
    {
        ScriptedDialogs dialogs;   // hiding reminds the user to repower
        FirmwareUpdate window;
        QVERIFY(window.isWindow());

        // The main window's normal road: block, settings, arm, then close.
        Pexa2310_parameter_t block;
        std::memset(&block, 0, sizeof block);
        block.productCode = 8630;
        QCOMPARE(sizeof window.sensorParameters, size_t(728));
        std::memcpy(&window.sensorParameters, &block, sizeof block);
        window.setComPortName(QStringLiteral("/dev/ttyUSB0"));
        window.setProductCode(8630);
        window.setBaudRate(115200);
        window.setDeviceAddress(1);

        window.slotComPortConnected(false, false); // not armed yet
        QVERIFY(window.isHidden());

        window.enableFirmwareUpdate();
        window.slotComPortConnected(true, false); // port still open
        QVERIFY(window.isHidden());
        window.slotComPortConnected(false, true);
        QVERIFY(window.isVisible());
        QCOMPARE(window.windowModality(), Qt::ApplicationModal);

        // Showing disarms it.
        window.hide();
        window.slotComPortConnected(false, false);
        QVERIFY(window.isHidden());
        QCOMPARE(dialogs.messages.size(), 1);
    }

    void firstStageShowsLikewise()
    {
        ScriptedDialogs dialogs;
        FirmwareUpdate window;
        window.enterFirstStageMode();
        window.enableFirmwareUpdate();
        window.setBaudRate(115200);
        window.slotComPortConnected(false, false);
        QVERIFY(window.isVisible());
        QVERIFY(window.isFirstStageMode());
        window.hide();
    }
};

QTEST_MAIN(tst_firmwareinterface)
#include "tst_firmwareinterface.moc"
