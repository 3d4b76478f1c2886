// The amplification dialog against the simulated sensor over a pty, through
// the real protocol object in its serial thread: a read-back that flips the
// switch asks once more for both values and then the exchange ends; the
// switch and a slider drag reach the sensor's store.
#include <QtTest>

#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>

#include <memory>

#include "amplificationdialog.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "simlinkfixture.h"

namespace {

using Protocol = Pexa2310_RS232_Read;

QStringList requestTexts(const QList<SimRequestRecord> &log)
{
    QStringList out;
    for (const SimRequestRecord &r : log)
        out << QString::asprintf("%02X %04X", r.frame.fc, r.frame.subCode() & 0xFFFF);
    return out;
}

QByteArray words(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += simBe16(v);
    return out;
}

} // namespace

class tst_amplificationlink : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<SimLinkFixture> m_fixture;
    std::unique_ptr<amplificationDialog> m_dialog;
    int m_potiReadBacks = 0;

    template <class T>
    T *find(const char *name) const
    {
        T *w = m_dialog->findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }

    void setStore(std::initializer_list<int> automatic, int poti)
    {
        SimProfile profile = m_fixture->device().profile();
        profile.setValue(0xD4, 0x0700, words(automatic));
        profile.setValue(0xD4, 0x0680, simBe16(poti));
        m_fixture->device().setProfile(profile);
    }

    // Both values asked for, as the amplification action asks.
    void askForBothValues()
    {
        m_fixture->link()->command_getAutomaticAmplification();
        m_fixture->link()->command_getCalPoti(0);
    }

    // Waits until the dialog has taken n potentiometer read-backs and the
    // link has nothing left to do.
    bool settledAfter(int n)
    {
        return QTest::qWaitFor([&] { return m_potiReadBacks >= n; }, 10000) && m_potiReadBacks == n
               && QTest::qWaitFor([&] { return m_fixture->queueIdle(); }, 10000);
    }

private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
    }

    void init()
    {
        m_fixture.reset(new SimLinkFixture(2310));
        QVERIFY2(m_fixture->started(), qPrintable(m_fixture->error()));
        QVERIFY(m_fixture->connectAndWait());
        Protocol *p = m_fixture->link();
        m_fixture->thread().run([p] { p->slotSynchronisationGuiHw(true); });   // as the main window does
        m_fixture->sensor().clearRequests();

        // The dialog as the main window connects it.
        m_dialog.reset(new amplificationDialog(p));
        amplificationDialog *d = m_dialog.get();
        connect(p, &Protocol::signalAutomaticAmplification, d, &amplificationDialog::slotAutomaticAmplification);
        connect(p, &Protocol::signalCalPotis, d, &amplificationDialog::slotCalPotis);
        connect(p, &Protocol::signalCommandFailed, d, &amplificationDialog::slotCommandFailed);
        m_potiReadBacks = 0;
        // Queued after the dialog's own connection, so it counts what the dialog took.
        connect(p, &Protocol::signalCalPotis, this, [this] { ++m_potiReadBacks; });
    }

    void cleanup()
    {
        m_dialog.reset();
        m_fixture.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    void cleanupTestCase()
    {
        m_dialogs.reset();
        m_guard.reset();
    }

    // The box flips on the first read-back: one more pair of reads, whose
    // answers change nothing, and then the link stays quiet.
    void flippedSwitchReadsOnceMore()
    {
        setStore({1, 700, 3500, 1200, 2600, 6}, 140);
        askForBothValues();
        QVERIFY(settledAfter(2));
        QTest::qWait(300);   // room for a third pair, which must not come
        QCOMPARE(m_potiReadBacks, 2);
        QCOMPARE(requestTexts(m_fixture->sensor().requests()),
                 (QStringList{"D4 0700", "D4 0680", "D4 0700", "D4 0680"}));
        QVERIFY(find<QCheckBox>("checkBoxAutomaticAmplification")->isChecked());
        QVERIFY(!find<QSlider>("sliderManualAmplification")->isEnabled());
        QCOMPARE(find<QSlider>("sliderManualAmplification")->value(), 140);
        QCOMPARE(find<QSpinBox>("spinBoxLowerDecrement")->value(), 700);
        QCOMPARE(find<QSpinBox>("spinBoxUpperDecrement")->value(), 3500);
        QCOMPARE(find<QSpinBox>("spinBoxLowerIncrement")->value(), 1200);
        QCOMPARE(find<QSpinBox>("spinBoxUpperIncrement")->value(), 2600);
        QCOMPARE(find<QSpinBox>("spinBoxOffset")->value(), 6);
    }

    // A read-back that matches the controls asks nothing further.
    void unchangedSwitchEndsAtOnce()
    {
        setStore({0, 819, 3276, 1638, 2457, 1}, 12);
        askForBothValues();
        QVERIFY(settledAfter(1));
        QTest::qWait(300);
        QCOMPARE(requestTexts(m_fixture->sensor().requests()), (QStringList{"D4 0700", "D4 0680"}));
    }

    // After a read-back the user's switch and slider reach the sensor's store.
    void userChangesReachTheSensor()
    {
        setStore({0, 819, 3276, 1638, 2457, 1}, 12);
        askForBothValues();
        QVERIFY(settledAfter(1));
        m_fixture->sensor().clearRequests();

        find<QSlider>("sliderManualAmplification")->setValue(90);
        QTRY_VERIFY_WITH_TIMEOUT(requestTexts(m_fixture->sensor().requests()).contains(QStringLiteral("D5 0680")),
                                 10000);
        find<QCheckBox>("checkBoxAutomaticAmplification")->click();
        QVERIFY(settledAfter(2));
        QCOMPARE(requestTexts(m_fixture->sensor().requests()),
                 (QStringList{"D5 0680", "D5 0700", "D4 0700", "D4 0680"}));
        const QList<SimRequestRecord> log = m_fixture->sensor().requests();
        QCOMPARE(log.at(0).frame.data, QByteArray::fromHex("0680005a"));
        QCOMPARE(log.at(1).frame.data, QByteArray::fromHex("0700") + words({1, 819, 3276, 1638, 2457, 1}));
        QVERIFY(find<QCheckBox>("checkBoxAutomaticAmplification")->isChecked());
    }
};

QTEST_MAIN(tst_amplificationlink)
#include "tst_amplificationlink.moc"
