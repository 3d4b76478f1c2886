// Friendly port names for the COM port dialog, and a port list that can be
// taken on a machine without serial hardware.
#include <QtTest>

#include "systemserialportenumerator.h"

class tst_systemserialportenumerator : public QObject
{
    Q_OBJECT
private slots:
    void friendlyName_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "CP2102 USB to UART Bridge Controller" << "Silicon Labs"
                              << "CP2102 USB to UART Bridge Controller (Silicon Labs)";
        QTest::newRow("maker named in the description") << "FTDI FT232R USB UART" << "FTDI"
                                                        << "FTDI FT232R USB UART";
        QTest::newRow("description only") << "ttyS0" << "" << "ttyS0";
        QTest::newRow("manufacturer only") << "" << "FTDI" << "FTDI";
        QTest::newRow("neither") << "" << "" << "";
        QTest::newRow("blanks trimmed") << " USB Serial " << " Prolific " << "USB Serial (Prolific)";
    }
    void friendlyName()
    {
        QFETCH(QString, description);
        QFETCH(QString, manufacturer);
        QFETCH(QString, expected);
        QCOMPARE(SystemSerialPortEnumerator::friendlyName(description, manufacturer), expected);
    }

    void listsPortsByName()
    {
        SystemSerialPortEnumerator enumerator;
        const SerialPortEnumerator &ports = enumerator;
        for (const SerialPortEntry &entry : ports.ports())
            QVERIFY(!entry.portName.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_systemserialportenumerator)
#include "tst_systemserialportenumerator.moc"
