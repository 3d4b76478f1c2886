// The engineering window against the simulated sensor over a pty: "Read
// Sensor Settings" and "get Values" fill their spin boxes and line edit from
// the sensor's store through the real protocol object in its serial thread,
// and the read-backs send nothing back to the sensor.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "pexa2310_engineeringcommands.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "simlinkfixture.h"

namespace {

using Protocol = Pexa2310_RS232_Read;
using Window = Pexa2310_EngineeringCommands;

constexpr quint16 kProduct = 2310;

QStringList requestTexts(const QList<SimRequestRecord> &log)
{
    QStringList out;
    for (const SimRequestRecord &r : log)
        out << QString::asprintf("%02X %04X", r.frame.fc, r.frame.subCode() & 0xFFFF);
    return out;
}

} // namespace

class tst_engineeringwindowlink : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<SimLinkFixture> m_fixture;
    std::unique_ptr<Window> m_window;

    template <class T>
    T *find(const char *name) const
    {
        T *w = m_window->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }

    void click(const char *name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }

private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
    }

    void init()
    {
        m_fixture.reset(new SimLinkFixture(kProduct));
        QVERIFY2(m_fixture->started(), qPrintable(m_fixture->error()));
        // The store has the sweep; centre and shift are added here.
        SimProfile profile = m_fixture->device().profile();
        profile.setValue(0xD2, 0x0003, simBe32(24125000));
        profile.setValue(0xD2, 0x0009, simBe32(2500000));
        m_fixture->device().setProfile(profile);
        QVERIFY(m_fixture->connectAndWait());
        Protocol *p = m_fixture->link();
        m_fixture->thread().run([p] { p->slotSynchronisationGuiHw(true); });   // as the main window does
        m_fixture->sensor().clearRequests();

        // The window and the read-backs the main window connects for these groups.
        m_window.reset(new Window(p));
        Window *w = m_window.get();
        connect(p, &Protocol::signalProductInfo, w, &Window::slotProductInfo);
        connect(p, &Protocol::signalDSPHardware, w, &Window::slotDSPHardware);
        connect(p, &Protocol::signalRFEHardware, w, &Window::slotRFEHardware);
        connect(p, &Protocol::signalBootloader, w, &Window::slotBootloader);
        connect(p, &Protocol::signalFirmware, w, &Window::slotFirmware);
    }

    void cleanup()
    {
        m_window.reset();
        m_fixture.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    void cleanupTestCase()
    {
        m_dialogs.reset();
        m_guard.reset();
    }

    void readSensorSettingsFillsTheBoxes()
    {
        click("pushButton_sensorSettingsRead");
        QTRY_COMPARE_WITH_TIMEOUT(find<QDoubleSpinBox>("doubleSpinBox_fSweep")->value(), 250.0, 10000);
        QTRY_COMPARE(find<QDoubleSpinBox>("doubleSpinBox_fCenter")->value(), 24.125);
        QTRY_COMPARE(find<QDoubleSpinBox>("doubleSpinBox_fShift")->value(), 2.5);
        // A write from a read-back would have been handed over before the idle queue.
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->queueIdle(), 10000);
        QCOMPARE(requestTexts(m_fixture->sensor().requests()), (QStringList{"D2 0003", "D2 0009", "D2 0008"}));
    }

    // The store's versions go out as major, fixpoint, minor: DSP 2, 0, 3,
    // RFE 3, 1, 7, bootloader 4, 2, 11.
    void getValuesFillsProductAndVersions()
    {
        click("pushButtonGetProductInfo");
        QTRY_COMPARE_WITH_TIMEOUT(find<QSpinBox>("spinBoxBOOTMinor")->value(), 11, 10000);
        QCOMPARE(find<QLineEdit>("lineEditProductInfo")->text(), QString::number(kProduct));
        const QList<QPair<const char *, int>> boxes = {
            {"spinBoxDSPMajor", 2}, {"spinBoxDSPMinor", 3}, {"spinBoxDSPFixpoint", 0},
            {"spinBoxRFEMajor", 3}, {"spinBoxRFEMinor", 7}, {"spinBoxRFEFixpoint", 1},
            {"spinBoxBOOTMajor", 4}, {"spinBoxBOOTMinor", 11}, {"spinBoxBOOTFixpoint", 2},
        };
        for (const auto &b : boxes)
            QCOMPARE(find<QSpinBox>(b.first)->value(), b.second);
        QTRY_VERIFY_WITH_TIMEOUT(m_fixture->queueIdle(), 10000);
        QCOMPARE(requestTexts(m_fixture->sensor().requests()),
                 (QStringList{"D6 0104", "D6 0102", "D6 0103", "D6 0220"}));
    }
};

QTEST_MAIN(tst_engineeringwindowlink)
#include "tst_engineeringwindowlink.moc"
