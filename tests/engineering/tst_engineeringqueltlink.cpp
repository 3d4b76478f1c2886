// The engineering window's Quelt group against the simulated sensor over a
// pty: the protocol object in its serial thread, the window's baud-rate
// signal connected to the link as the main window connects it. The
// initialisation block comes from the sensor into the boxes and goes back
// out; "Schreiben Baudrate" moves sensor and port to 57600, and the group
// keeps working at the new rate.
#include <QtTest>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

#include "linktestaccess.h"
#include "pexa2310_engineeringcommands.h"
#include "pexa2310_rs232_read.h"
#include "qtwarningguard.h"
#include "simlinkfixture.h"

namespace {

using Window = Pexa2310_EngineeringCommands;
using Protocol = Pexa2310_RS232_Read;
using Access = Pexa2310_RS232_ReadTestAccess;

QString requestText(const SimRequestRecord &r)
{
    return QStringLiteral("%1 %2").arg(r.frame.fc, 2, 16, QLatin1Char('0')).arg(QString::fromLatin1(r.frame.data.toHex()));
}

QStringList requestTexts(const QList<SimRequestRecord> &log)
{
    QStringList out;
    for (const SimRequestRecord &r : log)
        out << requestText(r);
    return out;
}

} // namespace

class tst_engineeringqueltlink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        m_fixture.reset(new SimLinkFixture(2310, 128));
        QVERIFY2(m_fixture->started(), qPrintable(m_fixture->error()));
        m_fixture->device().setProfile(SimProfile::forProduct(2310, SimProfile::Settings::Distinct));
        QVERIFY(m_fixture->connectAndWait());
        Protocol *p = m_fixture->link();
        m_window.reset(new Window(p));
        Window *w = m_window.get();
        connect(p, &Protocol::signalReadSensorInit, w, &Window::slotReadSensorInit);
        connect(w, &Window::signalComPortChangeBaudRate, p, &Protocol::slotChangeBaudRate);
        m_fixture->thread().run([p] { p->slotSynchronisationGuiHw(true); });
    }

    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        m_window.reset();
        m_fixture.reset();
        m_guard.reset();
    }

    // The sensor's block: -45 and 45 degrees, 0.5 to 30 m, -2 to 2 m/s, 1, 2;
    // the velocity boxes start at 0, so -2 shows as 0.
    void sensorInitRoundTrip()
    {
        m_fixture->sensor().clearRequests();
        click("pushButton_Lese_Inititialisierung");
        QTRY_COMPARE_WITH_TIMEOUT(spin("spinBox_Initialisierung_Richtung")->value(), 2, 5000);
        QCOMPARE(doubleSpin("doubleSpinBox_Initialisierung_Winkel_Links")->value(), -45.0);
        QCOMPARE(doubleSpin("doubleSpinBox_Initialisierung_Winkel_Rechts")->value(), 45.0);
        QCOMPARE(doubleSpin("doubleSpinBox_Initialisierung_Abstand_min")->value(), 0.5);
        QCOMPARE(doubleSpin("doubleSpinBox_Initialisierung_Abstand_max")->value(), 30.0);
        QCOMPARE(doubleSpin("doubleSpinBox_Initialisierung_Geschwindigkeit_min")->value(), 0.0);
        QCOMPARE(doubleSpin("doubleSpinBox_Initialisierung_Geschwindigkeit_max")->value(), 2.0);
        QCOMPARE(spin("spinBox_Initialisierung_Filtertyp")->value(), 1);

        click("pushButton_Schreibe_Intialisierung");
        QVERIFY(m_fixture->sensor().waitForRequests(2, 5000));
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->queueIdle(), 5000);
        QCOMPARE(requestTexts(m_fixture->sensor().requests()),
                 (QStringList{"41 ", "42 fe3e01c201f47530000007d000010002"}));
    }

    // Stop and FC AE at the old rate, the acknowledgement and the start at
    // the new one; the window sends no frame of its own.
    void baudRateThroughTheLink()
    {
        Protocol *p = m_fixture->link();
        m_fixture->sensor().clearRequests();
        m_fixture->recorder().clear();
        find<QComboBox>("comboBox_Baudrate")->setCurrentIndex(2);
        QCOMPARE(find<QComboBox>("comboBox_Baudrate")->currentText(), QStringLiteral("57600"));

        click("pushButton_Schreibe_Baudrate");

        QVERIFY(m_fixture->recorder().waitFor("signalComPortConnected", 1, 10000));
        QVERIFY(m_fixture->sensor().waitForRequests(3, 5000));
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->queueIdle(), 5000);
        QCOMPARE(m_fixture->device().acknowledgedBaudRates(), QList<int>{57600});
        const QList<SimRequestRecord> log = m_fixture->sensor().requests();
        QCOMPARE(requestTexts(log), (QStringList{"d1 0001", "ae 0e10", "d1 0000"}));
        QCOMPARE(log.at(0).baudRate, 115200);
        QCOMPARE(log.at(2).baudRate, 57600);
        QCOMPARE(p->baudRate(), 57600);
        QCOMPARE(m_fixture->thread().get<qint32>([p] { return Access::portBaudRate(p); }), 57600);
        QVERIFY(p->comPortConnected.load());

        // The group keeps working at the new rate.
        m_fixture->sensor().clearRequests();
        spin("spinBox_Initialisierung_Richtung")->setValue(0);
        m_fixture->thread().run([p] { p->slotSynchronisationGuiHw(true); });
        click("pushButton_Lese_Inititialisierung");
        QTRY_COMPARE_WITH_TIMEOUT(spin("spinBox_Initialisierung_Richtung")->value(), 2, 5000);
        QCOMPARE(m_fixture->sensor().requests().value(0).baudRate, 57600);
    }

private:
    template <class T>
    T *find(const char *name) const
    {
        T *w = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    void click(const char *name) { find<QPushButton>(name)->click(); }
    QSpinBox *spin(const char *name) const { return find<QSpinBox>(name); }
    QDoubleSpinBox *doubleSpin(const char *name) const { return find<QDoubleSpinBox>(name); }

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<SimLinkFixture> m_fixture;
    std::unique_ptr<Window> m_window;
};

QTEST_MAIN(tst_engineeringqueltlink)
#include "tst_engineeringqueltlink.moc"
