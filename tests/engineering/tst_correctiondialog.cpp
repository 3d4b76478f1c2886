// The elevation-correction dialog on a headless protocol object (buildertest's
// BuilderFixture, guard open): its form, the 1000 ms debounce of angle and
// height (one pair after the last change, nothing while unconnected, also
// not later), the mode sent at once, read-backs that set their control and
// send nothing, and the failure box of its three writes.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <memory>

#include "buildertest.h"
#include "correctiondialog.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "rendersupport.h"
#include "scripteddialogs.h"

namespace {

using buildertest::describe;
using buildertest::Expect;
using buildertest::Sent;

// The index is the mode number on the wire: 0 off, 1 angle, 2 height. The tests use it for the
// click, the read-back and the expected data alike, so the order must stay.
const char *const modeButtons[] = {"radioButton_elevationOff", "radioButton_elevationAngle",
                                   "radioButton_elevationHeight"};

// A new dialog on its own protocol object for each test. The builder is declared first because the
// dialog's initializer takes its link; members are destroyed in reverse, so the link outlives the
// dialog.
struct Fixture {
    buildertest::BuilderFixture builder;
    CorrectionDialog dialog{&builder.link()};

    // Tests start connected, and those about the unconnected case switch it off themselves.
    Fixture() { builder.setConnected(true); }

    // Looks a control up by its object name and ends the run if it is missing, so callers can use
    // the result without a check.
    template <class T = QWidget>
    T *find(const char *name) const
    {
        T *w = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return w;
    }
    QDoubleSpinBox *angle() const { return find<QDoubleSpinBox>("doubleSpinBox_elevationAngle"); }
    QDoubleSpinBox *height() const { return find<QDoubleSpinBox>("doubleSpinBox_elevationHeight"); }
    QRadioButton *mode(int m) const { return find<QRadioButton>(modeButtons[m]); }
    // Gives the mode number of the checked button, or -1 while none is checked, as in a new
    // dialog.
    int checkedMode() const
    {
        for (int m = 0; m < 3; ++m)
            if (mode(m)->isChecked())
                return m;
        return -1;
    }

    // One D5 write as the protocol object queues it.
    QList<Sent> write(int subCode, const char *data) const
    {
        // The data is hex text for the bytes after the sub-code. The result is a list, so the
        // angle's and height's writes can be joined with + in the order they are expected.
        return builder.expected(Expect(0xD5, subCode, buildertest::hex(data)), false);
    }
};

} // namespace

// Most tests act on a control or call a slot, then compare builder.take() with the expected
// writes. Taking empties the queue, so a second take after a wait shows only what came later; that
// is how the tests prove that nothing follows.
class tst_correctiondialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        // The category has to be on for modeReadBack, which expects one of its debug messages and
        // fails if it does not arrive.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.engineering.correction.debug=true"));
        m_guard.reset(new QtWarningGuard);
    }

    // New for every data row, so failureBox can count the boxes from 0.
    void init() { m_dialogs.reset(new ScriptedDialogs); }

    void cleanup()
    {
        m_dialogs.reset();
        QCOMPARE(m_guard->caught(), QStringList());
    }

    void form()
    {
        Fixture f;
        CorrectionDialog &d = f.dialog;
        QCOMPARE(d.objectName(), QStringLiteral("CorrectionDialog"));
        // A window of its own without a parent, so nothing else deletes it and the Fixture can
        // hold it as a plain member.
        QVERIFY(d.isWindow());
        QVERIFY(!d.parent());
        QCOMPARE(d.size(), QSize(388, 101));
        QCOMPARE(d.windowTitle(), QStringLiteral("Azimuth/Elevation Correction"));
        QVERIFY(!d.windowIcon().isNull());

        QCOMPARE(f.find<QGroupBox>("groupBox")->title(), QStringLiteral("Elevation"));
        QCOMPARE(f.find<QGroupBox>("groupBox_3")->title(), QStringLiteral("active"));
        QCOMPARE(f.find<QLabel>("label")->text(), QStringLiteral("Angle [degree]"));
        QCOMPARE(f.find<QLabel>("label_2")->text(), QStringLiteral("Height [m]"));
        const char *const texts[] = {"off", "use angle", "use height"};
        for (int m = 0; m < 3; ++m) {
            QCOMPARE(f.mode(m)->text(), QString::fromLatin1(texts[m]));
            QVERIFY(!f.mode(m)->isChecked());
            // The common parent matters: Qt makes radio buttons exclude each other among siblings,
            // and moving one out of the group box would allow two checked modes.
            QCOMPARE(f.mode(m)->parentWidget(), f.find<QWidget>("groupBox_3"));
        }
        QCOMPARE(f.angle()->decimals(), 1);
        QCOMPARE(f.angle()->minimum(), 0.1);
        QCOMPARE(f.angle()->maximum(), 89.9);
        QCOMPARE(f.angle()->singleStep(), 1.0);
        // The box cannot show 0, so a new dialog stands at its minimum of 0.1.
        QCOMPARE(f.angle()->value(), 0.1);
        QCOMPARE(f.height()->decimals(), 3);
        QCOMPARE(f.height()->minimum(), 0.0);
        // Times 1000 this is 32768, which needs the full unsigned 16 bits.
        QCOMPARE(f.height()->maximum(), 32.768);
        QCOMPARE(f.height()->singleStep(), 0.1);
        QCOMPARE(f.height()->value(), 0.0);

        QCOMPARE(savedWidgetsCorrection,
                 (QStringList{"radioButton_elevationOff", "radioButton_elevationAngle", "radioButton_elevationHeight",
                              "doubleSpinBox_elevationAngle", "doubleSpinBox_elevationHeight"}));

        // Exclusive: clicking one unchecks the others.
        f.builder.setConnected(false);
        // Unconnected, the clicks change the buttons without queueing a write.
        for (int m = 0; m < 3; ++m) {
            f.mode(m)->click();
            QCOMPARE(f.checkedMode(), m);
        }
        f.mode(2)->click();   // clicking the checked one keeps it
        QCOMPARE(f.checkedMode(), 2);
    }

    // Angle and height changed within a second: one pair, a full second after
    // the last change, angle first.
    void debounceSendsOnePair()
    {
        Fixture f;
        f.angle()->setValue(12.5);
        // Well under the 1000 ms, so the height's change meets a running timer and has to restart
        // it. If it did not, the pair would come about 600 ms after the last change and fail the
        // check of 940.
        QTest::qWait(400);
        f.height()->setValue(2.35);
        QElapsedTimer sinceLast;
        sinceLast.start();
        QCOMPARE(describe(f.builder.take()), describe({}));

        // The queue is polled, and each poll empties it, so the results are collected. Both writes
        // are queued by the same slot call and therefore arrive in one poll.
        QList<Sent> sent;
        QVERIFY(QTest::qWaitFor(
            [&] {
                sent += f.builder.take();
                return !sent.isEmpty();
            },
            5000));
        // Coarse timers may fire up to 5 % early.
        QVERIFY2(sinceLast.elapsed() >= 940, qPrintable(QString::number(sinceLast.elapsed())));
        // 12.5 times 10 is 125, or 00 7D, and 2.35 times 1000 is 2350, or 09 2E.
        QCOMPARE(describe(sent), describe(f.write(0x0502, "00 7D") + f.write(0x0504, "09 2E")));
        // Longer than one debounce, so a timer that kept running would show itself by a second
        // pair.
        QTest::qWait(1200);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    void debounceWhileUnconnected()
    {
        Fixture f;
        f.builder.setConnected(false);
        f.angle()->setValue(30.0);
        f.height()->setValue(3.0);
        // Lets the timer run out while there is no connection, which is the moment the change is
        // dropped.
        QTest::qWait(1200);
        QCOMPARE(describe(f.builder.take()), describe({}));
        f.builder.setConnected(true);   // the change is not sent later
        QTest::qWait(1200);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // The timer's slot as the time-out runs it: values times 10 and 1000,
    // rounded to the nearest.
    void sendingRounds_data()
    {
        QTest::addColumn<double>("angle");
        QTest::addColumn<double>("height");
        QTest::addColumn<QByteArray>("angleData");
        QTest::addColumn<QByteArray>("heightData");
        // In binary floating point 1.001 times 1000 lies just below 1001. Cutting off the fraction
        // would send 03 E8; rounding gives 03 E9.
        QTest::newRow("0.3 and 1.001") << 0.3 << 1.001 << QByteArray("00 03") << QByteArray("03 E9");
        QTest::newRow("12.5 and 2.35") << 12.5 << 2.35 << QByteArray("00 7D") << QByteArray("09 2E");
        QTest::newRow("minimum") << 0.1 << 0.0 << QByteArray("00 01") << QByteArray("00 00");
        // 899 is 03 83. The height's 32768 is 80 00, which a signed 16-bit value could not hold.
        QTest::newRow("maximum") << 89.9 << 32.768 << QByteArray("03 83") << QByteArray("80 00");
        QTest::newRow("0.007 m") << 45.0 << 0.007 << QByteArray("01 C2") << QByteArray("00 07");
    }

    void sendingRounds()
    {
        QFETCH(double, angle);
        QFETCH(double, height);
        QFETCH(QByteArray, angleData);
        QFETCH(QByteArray, heightData);
        Fixture f;
        f.angle()->setValue(angle);
        f.height()->setValue(height);
        // Called directly, so the rows need no wait of a second. The slot sends both values
        // whether they changed or not: in the minimum row the boxes already stand at 0.1 and 0.0,
        // and the pair still goes out.
        f.dialog.slotValueChanged();
        QCOMPARE(describe(f.builder.take()),
                 describe(f.write(0x0502, angleData.constData()) + f.write(0x0504, heightData.constData())));
        QTest::qWait(1100);   // the slot stopped the timer
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // A user's click sends the button's mode at once; the button that turns
    // off sends nothing; unconnected nothing, also not after connecting.
    void modeSentAtOnce_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("connected");
        for (int to = 0; to < 3; ++to) {
            // Picks a different button to start from: 1 for 0, 2 for 1, 0 for 2. The click is then
            // a change of mode in every row.
            const int from = (to + 1) % 3;
            QTest::addRow("%s connected", modeButtons[to]) << from << to << true;
            QTest::addRow("%s unconnected", modeButtons[to]) << from << to << false;
        }
    }

    void modeSentAtOnce()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, connected);
        Fixture f;
        // Set through the read-back slot, which sends nothing, so the queue holds only what the
        // click causes.
        f.dialog.slotElevationEnable(quint16(from));
        f.builder.setConnected(connected);
        f.mode(to)->click();
        // The button changes without a connection too; only the write is left out.
        QCOMPARE(f.checkedMode(), to);
        // The mode as two bytes in hex text, for example "00 02". This works because the mode has
        // a single digit.
        const QByteArray data = QByteArray("00 0") + QByteArray::number(to);
        QCOMPARE(describe(f.builder.take()), describe(connected ? f.write(0x0500, data.constData()) : QList<Sent>()));
        f.builder.setConnected(true);
        QTest::qWait(50);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    void modeReadBack()
    {
        Fixture f;
        // A user's click sends its mode, so that write is taken out of the queue before the
        // read-backs begin.
        f.mode(0)->click();
        f.builder.take();
        f.dialog.slotElevationEnable(1);
        QCOMPARE(f.checkedMode(), 1);
        f.dialog.slotElevationEnable(2);
        QCOMPARE(f.checkedMode(), 2);
        // Has to be announced before the call. The text must match exactly, and the test fails if
        // the message does not come.
        QTest::ignoreMessage(QtDebugMsg, "Elevation enable: wrong parameter");
        // 5 is outside 0 to 2, so the dialog keeps the mode of the read-back before it.
        f.dialog.slotElevationEnable(5);
        QCOMPARE(f.checkedMode(), 2);
        f.dialog.slotElevationEnable(0);
        QCOMPARE(f.checkedMode(), 0);
        QTest::qWait(50);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // Read-backs show the sensor's value, limited by the box, and never send
    // it back, also not a second later.
    void valueReadBack_data()
    {
        QTest::addColumn<bool>("isAngle");
        QTest::addColumn<int>("wire");
        QTest::addColumn<double>("shown");
        QTest::newRow("angle 0 shows 0.1") << true << 0 << 0.1;
        QTest::newRow("angle 125") << true << 125 << 12.5;
        // 900 stands for 90.0 degrees, above the box's maximum, so the box limits it.
        QTest::newRow("angle 900 shows 89.9") << true << 900 << 89.9;
        QTest::newRow("height 2350") << false << 2350 << 2.35;
        // 40000 fits the slot's quint16 but not a signed 16-bit value; 40 m is then limited to the
        // maximum.
        QTest::newRow("height 40000 shows 32.768") << false << 40000 << 32.768;
    }

    void valueReadBack()
    {
        QFETCH(bool, isAngle);
        QFETCH(int, wire);
        QFETCH(double, shown);
        Fixture f;
        f.angle()->setValue(7.0);   // both boxes away from every row's value
        f.height()->setValue(7.0);
        // Sends the pair for the two changes above and stops the timer. Without this, the timer
        // would fire during the wait below and look like a read-back being sent.
        f.dialog.slotValueChanged();
        f.builder.take();
        if (isAngle)
            f.dialog.slotElevationAngle(quint16(wire));
        else
            f.dialog.slotElevationHeight(quint16(wire));
        QCOMPARE((isAngle ? f.angle() : f.height())->value(), shown);
        // Outlasts the debounce, since a read-back that started the timer would be seen only after
        // a second.
        QTest::qWait(1100);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // A read-back during a user's change: the pair still goes out once,
    // carrying what the dialog then shows.
    void readBackDuringDebounce()
    {
        Fixture f;
        f.angle()->setValue(20.0);
        // Shows 1.5 m without stopping the timer the angle started.
        f.dialog.slotElevationHeight(1500);
        QList<Sent> sent;
        QVERIFY(QTest::qWaitFor(
            [&] {
                sent += f.builder.take();
                return !sent.isEmpty();
            },
            5000));
        // 20.0 gives 200, or 00 C8. The height comes from the read-back, 1500 or 05 DC, because
        // the slot reads both boxes at the time it sends.
        QCOMPARE(describe(sent), describe(f.write(0x0502, "00 C8") + f.write(0x0504, "05 DC")));
    }

    void failureBox_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("informative");
        // Builds complete request frames, since the slot is handed the whole failed frame and has
        // to find the function code and sub-code in it.
        const auto frame = [](quint8 fc, int sub, const char *data) {
            return buildertest::request(buildertest::DefaultAddress, fc, sub, buildertest::hex(data));
        };
        QTest::newRow("D5 0500") << frame(0xD5, 0x0500, "00 01") << "enable elevation correction failed";
        QTest::newRow("D5 0502") << frame(0xD5, 0x0502, "00 7D") << "set angle elevation failed";
        QTest::newRow("D5 0504") << frame(0xD5, 0x0504, "09 2E") << "set height elevation failed";
        // The same sub-codes as above but read with D4: a failed read brings no box.
        QTest::newRow("D4 0500 read") << frame(0xD4, 0x0500, "") << QString();
        QTest::newRow("D4 0504 read") << frame(0xD4, 0x0504, "") << QString();
        QTest::newRow("D5 0601 other write") << frame(0xD5, 0x0601, "00 01") << QString();
        QByteArray notSd2 = frame(0xD5, 0x0500, "00 01");
        // Alters the first byte alone, so the rest still looks like a failed write of the mode and
        // only the start byte can keep the box away.
        notSd2[0] = char(0x10);
        QTest::newRow("not 68h first") << notSd2 << QString();
        // Starts like a failed write but ends too early. This row and the empty one check that the
        // slot copes with a frame shorter than it needs.
        QTest::newRow("cut short") << frame(0xD5, 0x0500, "00 01").left(8) << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void failureBox()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, informative);
        Fixture f;
        f.angle()->setValue(33.3);
        f.dialog.slotCommandFailed(frame);
        // An empty text in the row means that no box is expected.
        if (informative.isEmpty()) {
            QCOMPARE(m_dialogs->messages.size(), 0);
        } else {
            QCOMPARE(m_dialogs->messages.size(), 1);
            const DialogMessage &box = m_dialogs->messages.first();
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.text, QStringLiteral("Command Failure"));
            QCOMPARE(box.informativeText, informative);
        }
        QCOMPARE(f.angle()->value(), 33.3);   // the control keeps what failed
    }

    void screenshot()
    {
        Fixture f;
        // The state is set through read-backs instead of the controls, so no debounce is pending
        // and the queue has to be empty at the end.
        f.dialog.slotElevationEnable(1);
        f.dialog.slotElevationAngle(125);
        f.dialog.slotElevationHeight(2350);
        f.dialog.show();
        // The window has to be on the screen before it is grabbed.
        QVERIFY(QTest::qWaitForWindowExposed(&f.dialog));
        QVERIFY(!rendersupport::saveGrab(f.dialog, QStringLiteral("correctiondialog")).isEmpty());
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

private:
    // One guard for the whole run, made in initTestCase and checked by cleanup after every test.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// The dialog is a widget and needs the application object that this main creates.
QTEST_MAIN(tst_correctiondialog)
#include "tst_correctiondialog.moc"
