// The output pin dialog against a protocol object whose hand-offs are
// decoded as the sensor reads them (BuilderFixture, FrameSpy): delays in
// sensor cycles and their read-backs, the one-second delay write, the menu
// road, the enable and signal read-backs, activation and deactivation, the
// widget rules per product and firmware, the per-model setups, the LED mode
// and the failure boxes through the scripted seam. Screenshots go to
// <build>/renders.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>

#include <functional>
#include <memory>

#include "framespy.h"
#include "outputconfiguration.h"
#include "outputconfigurationtestaccess.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "rendersupport.h"
#include "scripteddialogs.h"

namespace {

using Access = OutputConfigurationTestAccess;

// Debug lines of the outputs' category, while one of these lives.
QStringList *outputLines = nullptr;
// Set by OutputsLog and read by captureOutputs, which passes each message on to it.
QtMessageHandler previousHandler = nullptr;

// The previous handler still gets each message, captured or not, so whatever was listening before
// the log was set up goes on working.
void captureOutputs(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category pointer can be null, and qstrcmp compares the whole name, so a longer category
    // such as "pexa.outputs.x" would not be caught.
    if (outputLines && context.category && qstrcmp(context.category, "pexa.outputs") == 0)
        outputLines->append(message);
    previousHandler(type, context, message);
}

// Installs the capture for its own lifetime. Only one may live at a time: a second one would get
// captureOutputs back as the previous handler, and forwarding a message would then call itself
// without end.
struct OutputsLog {
    OutputsLog()
    {
        // The target is set before the handler goes in, so the first message captured already has
        // a list to go to.
        outputLines = &lines;
        previousHandler = qInstallMessageHandler(captureOutputs);
    }
    ~OutputsLog()
    {
        // The handler goes out first and the pointer is cleared after it; the list dies with this
        // object, and no message may be appended to it later.
        qInstallMessageHandler(previousHandler);
        outputLines = nullptr;
    }
    QStringList lines;
};

// A dialog on a protocol object with product, firmware and connection set;
// the guard open, so that every command the dialog calls is handed off.
struct Rig {
    // The defaults are a connected 2310 with firmware 1.30, which is below the versions that show
    // the LED group or hide setting 1. The fixture is set up completely before the dialog is built
    // on its link.
    explicit Rig(quint16 product = 2310, quint16 major = 1, quint16 minor = 30, bool connectedSensor = true)
    {
        fixture.setProduct(product);
        fixture.setFirmware(major, minor, 3);
        fixture.setConnected(connectedSensor);
        fixture.openGuard();
        dialog.reset(new OutputConfiguration(&fixture.link()));
    }

    // The frames handed off since the last call, as "D5 0200 0002".
    QStringList sent()
    {
        // Taking the frames empties the spy, so a call also serves to throw away what came before.
        // A frame that does not decode gets a prefix that no expected list contains, and so fails
        // the comparison with its content in view.
        QStringList list;
        for (const DecodedRequest &d : spy.take())
            list << (d.status == simframe::Status::Ok ? d.describe() : QStringLiteral("bad frame ") + d.describe());
        return list;
    }
    // Frames as they come, kept until taken with collected().
    QStringList collect()
    {
        // The QTRY macros evaluate their expression again and again. With sent() the frames of an
        // earlier attempt would be lost; here they add up until the whole list is there.
        m_collected << sent();
        return m_collected;
    }

    // The menu road up to output 3's enable value (inactive): shown and live.
    void goLive()
    {
        // The enable value of output 3 shows the dialog only when the menu flag is already set, so
        // the order matters. Output 3 is inactive afterwards; a test that needs it active walks
        // the road itself. The last call drops any frames up to here, so that the next comparison
        // starts from an empty list.
        dialog->setOpenedFromMenu();
        dialog->slotOutputEnabled(3, 0);
        sent();
    }

    template <class T>
    T *find(const QString &name) const
    {
        // The search goes by object name through all levels of the dialog. A missing widget ends
        // the run at once, which is why callers use the result without a null check.
        T *w = dialog->findChild<T *>(name);
        if (!w)
            qFatal("no %s", qPrintable(name));
        return w;
    }
    QCheckBox *activate(int n) const { return find<QCheckBox>(QStringLiteral("checkBoxActivate_%1").arg(n)); }
    QComboBox *type(int n) const { return find<QComboBox>(QStringLiteral("comboBoxOutputType_%1").arg(n)); }
    QComboBox *setting(int n, int s) const
    {
        return find<QComboBox>(QStringLiteral("comboBox_output%1_setting%2").arg(n).arg(s));
    }
    QSpinBox *rising(int n) const { return find<QSpinBox>(QStringLiteral("spinBox_output%1_rising_delay").arg(n)); }
    QSpinBox *falling(int n) const
    {
        return find<QSpinBox>(QStringLiteral("spinBox_output%1_falling_delay").arg(n));
    }
    QRadioButton *led(const char *name) const { return find<QRadioButton>(QLatin1String(name)); }
    QStringList items(int n) const
    {
        QStringList list;
        for (int i = 0; i < type(n)->count(); ++i)
            list << type(n)->itemText(i);
        return list;
    }
    // Every control's value, for "nothing else changed".
    QStringList snapshot() const
    {
        // Widgets of other kinds, such as labels and the line edits inside spin boxes, are skipped
        // before the last line of the loop, so the suffix lands on the entry just added. As long
        // as no widget is added or removed, two snapshots list the controls in the same order and
        // can be compared directly.
        QStringList out;
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                out << w->objectName() + '=' + QString::number(b->isChecked());
            else if (auto *c = qobject_cast<QComboBox *>(w))
                out << w->objectName() + '=' + QString::number(c->currentIndex());
            else if (auto *s = qobject_cast<QSpinBox *>(w))
                out << w->objectName() + '=' + QString::number(s->value());
            else
                continue;
            out.last() += w->isEnabled() ? "" : " disabled";
        }
        return out;
    }

    // The order of the members counts: the spy is built on the fixture and the dialog on the
    // fixture's link, and since members are destroyed in reverse, the dialog goes before both.
    buildertest::BuilderFixture fixture;
    FrameSpy spy{fixture};
    std::unique_ptr<OutputConfiguration> dialog;

private:
    // Never emptied during the life of a Rig, so later calls of collect() still start with the
    // first frame, and a test can pick a later part by position.
    QStringList m_collected;
};

// Four lower-case digits, as in the decoded frames: 75 gives "004b". The cast keeps values to 16
// bits, the width of the written data.
QString hex4(int v)
{
    return QStringLiteral("%1").arg(quint16(v), 4, 16, QLatin1Char('0'));
}

// The centre of a spin box's up arrow, where a user clicks.
QPoint upArrow(QSpinBox *box)
{
    // The style needs a filled option to lay out the arrows, and the spin box's own
    // initStyleOption() is protected, so the fields that decide the layout are filled in here by
    // hand.
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.rect = box->rect();
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxEditField;
    option.buttonSymbols = box->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box).center();
}

// Where a click on a radio button counts: its indicator and text.
QPoint clickPoint(QRadioButton *button)
{
    // A radio button stretched by its layout is wider than its text, and a click on the empty part
    // does not toggle it. The centre of the style's click rectangle hits, where the centre of the
    // widget might not.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button).center();
}

// Turns the setup column of the data tables into a call. "86X0 8630" loses its first five
// characters and passes 8630; a bare number without a branch of its own, such as "2330" or "2440",
// goes to the 2310 setup with that code.
void runSetup(OutputConfiguration &dialog, const QString &setup)
{
    if (setup == QLatin1String("2340"))
        dialog.setup_Pexa2340();
    else if (setup == QLatin1String("2420"))
        dialog.setup_Pexa2420();
    else if (setup == QLatin1String("2430"))
        dialog.setup_Pexa2430();
    else if (setup.startsWith(QLatin1String("86X0 ")))
        dialog.setup_Pexa86X0(Pexa2310_product_defines_t(setup.mid(5).toInt()));
    else
        dialog.setup_Pexa2310(Pexa2310_product_defines_t(setup.toInt()));
}

} // namespace

// Each test builds its own Rig, so no dialog state carries over from one test or data row to the
// next. What they share is the warning guard and the logging rule from initTestCase().
class tst_outputpindialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        // Tests compare the debug lines of this category; if its debug output were off, OutputsLog
        // would stay empty and those comparisons would fail.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.outputs.debug=true"));
        m_guard.reset(new QtWarningGuard);
    }

    // Runs after each data row as well as after each plain test, so a caught warning is charged to
    // the row that caused it.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    // --- Delays ------------------------------------------------------------------

    // ms / cycle, truncated: the cycle of each product from the table by hand.
    void delaySentInCycles_data()
    {
        // Several rows have a remainder, to tell truncation from rounding: 1400 / 750 is 1.87 and
        // must go out as 1, and 74 / 75 must go out as 0, although the box shows a delay.
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("cycles");
        QTest::newRow("8630 400 ms / 200") << 8630 << 400 << 2;
        QTest::newRow("2310 100 ms / 75, truncated") << 2310 << 100 << 1;
        QTest::newRow("8640 2500 ms / 1200") << 8640 << 2500 << 2;
        QTest::newRow("8650 130 ms / 50") << 8650 << 130 << 2;
        QTest::newRow("8660 100 ms / 30") << 8660 << 100 << 3;
        QTest::newRow("8680 900 ms / 300") << 8680 << 900 << 3;
        QTest::newRow("2440 1400 ms / 750") << 2440 << 1400 << 1;
        // 15000 ms is the top of the boxes' range, as the read-back rows show, so 75 cycles is the
        // most an 8830 is sent from here.
        QTest::newRow("8830 15000 ms / 200") << 8830 << 15000 << 75;
        QTest::newRow("5520 74 ms / 75") << 5520 << 74 << 0;
    }

    void delaySentInCycles()
    {
        QFETCH(int, product);
        QFETCH(int, ms);
        QFETCH(int, cycles);
        Rig r{quint16(product)};
        // Delays are written for active outputs. Output 1 is made active before the dialog goes
        // live, and goLive() leaves output 3 inactive, so just output 1's pair is expected.
        r.dialog->slotOutputEnabled(1, 1);
        r.goLive();
        r.rising(1)->setValue(ms);
        r.falling(1)->setValue(ms);
        QCOMPARE(r.sent(), QStringList());   // not before the pause
        // Both edits end in one pair of writes. The first two hex digits of the address are the
        // output, the next two the value: 01 rising, 02 falling. For the first row 400 ms / 200
        // gives "D5 0101 0002" and "D5 0102 0002".
        const QStringList expected = {"D5 0101 " + hex4(cycles), "D5 0102 " + hex4(cycles)};
        QTRY_COMPARE_WITH_TIMEOUT(r.collect(), expected, 5000);
    }

    void delayReadBackInMs_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("cycles");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("step");
        QTest::newRow("2310 1 cycle") << 2310 << 1 << 75 << 75;
        // 300 cycles of 75 ms are 22500 ms, beyond the 15000 ms a box can hold. The last row goes
        // to the end of the 16-bit range, where the product needs more than 16 bits: 65535 x 300 =
        // 19660500.
        QTest::newRow("2310 300 cycles, held at the maximum") << 2310 << 300 << 15000 << 75;
        QTest::newRow("8630 2 cycles") << 8630 << 2 << 400 << 200;
        QTest::newRow("8640 3 cycles") << 8640 << 3 << 3600 << 1200;
        QTest::newRow("8680 65535 cycles") << 8680 << 65535 << 15000 << 300;
    }

    void delayReadBackInMs()
    {
        QFETCH(int, product);
        QFETCH(int, cycles);
        QFETCH(int, shown);
        QFETCH(int, step);
        Rig r{quint16(product)};
        // The two read-backs go to different outputs, so a value put into the wrong row of boxes
        // would show.
        r.dialog->slotRisingDelay(2, quint16(cycles));
        r.dialog->slotFallingDelay(3, quint16(cycles));
        for (QSpinBox *box : {r.rising(2), r.falling(3)}) {
            QCOMPARE(box->value(), shown);
            QCOMPARE(box->singleStep(), step);
        }
        // A read-back touches one box: this one keeps its value and its step of 75 even in the
        // 8630 row, where the two boxes read back step by 200.
        QCOMPARE(r.rising(3)->value(), 0);
        QCOMPARE(r.rising(3)->singleStep(), 75);
        QCOMPARE(r.sent(), QStringList());   // not live: nothing goes back
    }

    // Two arrow clicks on an inactive output's box within a second: one write
    // per active output (1 and 3), a second after the second click.
    void arrowClicksGiveOneWrite()
    {
        Rig r(2310);
        // With a 75 ms cycle these read-backs show 150, 75 and 300 ms. The write at the end has to
        // turn them back into 2, 1 and 4 cycles.
        r.dialog->slotRisingDelay(1, 2);
        r.dialog->slotRisingDelay(3, 1);
        r.dialog->slotFallingDelay(3, 4);
        r.dialog->slotOutputEnabled(1, 1);
        r.dialog->setOpenedFromMenu();
        // Takes the place of goLive(), which would send enable 0 and leave output 3 inactive.
        r.dialog->slotOutputEnabled(3, 1);
        QVERIFY(QTest::qWaitForWindowExposed(r.dialog.get()));
        QCOMPARE(r.sent(), QStringList());

        QSpinBox *box = r.falling(2);
        // Output 2 has had no enable value yet. An enable of 0 would have disabled its boxes, and
        // the clicks below would go nowhere.
        QVERIFY(!r.activate(2)->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, upArrow(box));
        QCOMPARE(box->value(), 75);
        // Long enough to make two separate clicks, yet well within the pause, so the second click
        // arrives while the write of the first is still waiting.
        QTest::qWait(200);
        QTest::mouseClick(box, Qt::LeftButton, {}, upArrow(box));
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        QCOMPARE(box->value(), 150);
        QCOMPARE(r.sent(), QStringList());

        // The box that was clicked is not in the list, since output 2 is inactive; its 150 ms stay
        // in the dialog. Output 1's falling delay was never read back and goes out as 0.
        const QStringList expected = {"D5 0101 0002", "D5 0102 0000", "D5 0301 0001", "D5 0302 0004"};
        QTRY_COMPARE_WITH_TIMEOUT(r.collect(), expected, 5000);
        // The clock starts just after the click that restarts the pause, and timers are not exact
        // to the millisecond, so 900 is asked for instead of the full 1000.
        QVERIFY2(sinceSecond.elapsed() >= 900, qPrintable(QString::number(sinceSecond.elapsed())));
        QVERIFY(!Access::delayTimer(r.dialog.get()).isActive());   // nothing more to come
    }

    void noConnectionSendsNoDelay()
    {
        // The edit starts the pause even without a connection. The timer has to be seen running
        // and then stopped, or an empty list would only prove that nothing had been due yet.
        Rig r(2310, 1, 30, false);
        r.dialog->slotOutputEnabled(1, 1);
        r.goLive();
        r.rising(1)->stepUp();
        QVERIFY(Access::delayTimer(r.dialog.get()).isActive());
        QTRY_VERIFY_WITH_TIMEOUT(!Access::delayTimer(r.dialog.get()).isActive(), 5000);
        QCOMPARE(r.sent(), QStringList());
    }

    // --- Menu road -----------------------------------------------------------------

    void menuRoad()
    {
        Rig r(2310);
        OutputConfiguration &d = *r.dialog;
        // The enable value of output 3 is what opens the dialog, but without the menu flag it is
        // taken as an ordinary read-back.
        d.slotOutputEnabled(3, 1);   // not opened from the menu
        QVERIFY(d.isHidden());
        QVERIFY(!Access::editsLive(&d));

        d.setOpenedFromMenu();
        d.slotRisingDelay(1, 2);
        d.slotSetting1(2, 1);
        d.slotSetting2(2, 1);
        // Signal 2 is merely kept here. The enable value 2 on the next line applies it, which
        // makes output 1 "pwm (range)"; output 3 gets signal 1 and becomes "pwm (velocity)" in the
        // same way.
        d.slotOutputSignal(1, 2);
        d.slotOutputEnabled(1, 2);
        d.slotOutputEnabled(2, 1);
        d.slotOutputSignal(3, 1);
        QVERIFY(d.isHidden());
        QVERIFY(!Access::editsLive(&d));
        // The one call that ends the road. All the values before it arrived while the dialog was
        // hidden and not live, so none of them was echoed to the sensor.
        d.slotOutputEnabled(3, 2);
        QVERIFY(d.isVisible());
        QVERIFY(Access::editsLive(&d));
        // Read-backs are shown, none of them goes back.
        QCOMPARE(r.type(1)->currentText(), QStringLiteral("pwm (range)"));
        QCOMPARE(r.type(3)->currentText(), QStringLiteral("pwm (velocity)"));
        QCOMPARE(r.setting(2, 1)->currentIndex(), 1);
        QVERIFY(r.activate(1)->isChecked() && r.activate(2)->isChecked() && r.activate(3)->isChecked());
        QCOMPARE(r.sent(), QStringList());

        // Hiding ends the live state and uses up the menu flag, so the next enable value of output
        // 3 does not bring the dialog back by itself.
        d.hide();
        QVERIFY(!Access::editsLive(&d));
        QVERIFY(!Access::openedFromMenu(&d));
        d.slotOutputEnabled(3, 1);
        // The value is still taken over, from index 1 to 0, but without an echo. While live the
        // same call would write it back, as settingWithoutItemIsPassedOver() shows.
        d.slotSetting2(2, 0);
        QVERIFY(d.isHidden());
        QCOMPARE(r.setting(2, 2)->currentIndex(), 0);
        QCOMPARE(r.sent(), QStringList());
    }

    // --- Enable and signal read-backs ---------------------------------------------

    void enableAndSignalReadBack_data()
    {
        // Enable 0 is inactive, 1 digital and 2 pwm; for pwm, signal 1 is velocity and 2 is range.
        // An inactive output still shows a type, and there the signal alone decides it.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("enable");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("misconfigured");
        QTest::newRow("enable 0 signal 5") << "2310" << 0 << 5 << "digital" << false << false;
        QTest::newRow("enable 0 signal 2") << "2310" << 0 << 2 << "pwm (range)" << false << false;
        QTest::newRow("enable 1 signal 2") << "2310" << 1 << 2 << "digital" << true << false;
        QTest::newRow("enable 2 signal 1") << "2310" << 2 << 1 << "pwm (velocity)" << true << false;
        QTest::newRow("enable 2 signal 2") << "2310" << 2 << 2 << "pwm (range)" << true << false;
        // Signals 0 and 3 name no pwm type. The dialog falls back to "pwm (velocity)" and says so
        // in the log line that the last column asks for.
        QTest::newRow("enable 2 signal 0") << "2310" << 2 << 0 << "pwm (velocity)" << true << true;
        QTest::newRow("enable 2 signal 3") << "2310" << 2 << 3 << "pwm (velocity)" << true << true;
        QTest::newRow("digital/pwm enable 2 signal 2") << "2340" << 2 << 2 << "pwm" << true << true;
        QTest::newRow("digital/pwm enable 2 signal 1") << "2340" << 2 << 1 << "pwm" << true << false;
        QTest::newRow("digital/pwm enable 0 signal 1") << "86X0 8630" << 0 << 1 << "pwm" << false << false;
    }

    // The signal alone changes nothing; the enable value applies both, with
    // nothing sent even while live.
    void enableAndSignalReadBack()
    {
        QFETCH(QString, setup);
        QFETCH(int, enable);
        QFETCH(int, signal);
        QFETCH(QString, shown);
        QFETCH(bool, checked);
        QFETCH(bool, misconfigured);
        Rig r(2310);
        runSetup(*r.dialog, setup);
        // Live before the read-backs, so that an echo to the sensor would be seen. The spy and the
        // log come after it, to keep goLive()'s own enable value for output 3 out of their
        // records.
        r.goLive();
        QSignalSpy active(r.dialog.get(), &OutputConfiguration::signalTargetListOutputActive);
        OutputsLog log;

        // The signal is held until the enable value comes, because the type shown depends on both.
        r.dialog->slotOutputSignal(2, signal);
        QCOMPARE(r.type(2)->currentIndex(), 0);
        QVERIFY(!r.activate(2)->isChecked());
        QCOMPARE(active.count(), 0);

        r.dialog->slotOutputEnabled(2, enable);
        QCOMPARE(r.type(2)->currentText(), shown);
        QCOMPARE(r.activate(2)->isChecked(), checked);
        // The number of emissions is left open; what counts is that the last one carries the final
        // state and the right output.
        QVERIFY(active.count() >= 1);
        QCOMPARE(active.last().at(0).value<bool_t>(), bool_t(checked));
        QCOMPARE(active.last().at(1).value<uint32_t>(), uint32_t(2));
        QCOMPARE(log.lines.contains(QStringLiteral("Output 2 misconfiguration --> setting pwm output")), misconfigured);
        QCOMPARE(r.type(2)->isEnabled(), checked);
        QCOMPARE(r.sent(), QStringList());
        // After a read-back, sending has to be on again, or the user's next edits would not reach
        // the sensor.
        QVERIFY(Access::sendingEnabled(r.dialog.get()));
    }

    void unknownEnableValueChangesNothing()
    {
        Rig r(2310);
        r.dialog->slotOutputSignal(1, 2);
        r.dialog->slotOutputEnabled(1, 2);
        // Output 1 is active with "pwm (range)" at this point, so a value of 3 wrongly treated as
        // 0 or 1 would change the snapshot.
        const QStringList before = r.snapshot();
        QSignalSpy active(r.dialog.get(), &OutputConfiguration::signalTargetListOutputActive);
        r.dialog->slotOutputEnabled(1, 3);
        // Changes nothing visible either, since no valid enable value follows to apply it. The
        // next signal replaces it.
        r.dialog->slotOutputSignal(1, 0);
        QCOMPARE(r.snapshot(), before);
        QCOMPARE(active.count(), 0);
        // Enable 0 after an active output: unchecked, its widgets disabled.
        r.dialog->slotOutputSignal(1, 5);
        r.dialog->slotOutputEnabled(1, 0);
        QCOMPARE(r.type(1)->currentText(), QStringLiteral("digital"));
        QVERIFY(!r.activate(1)->isChecked());
        // The activate box has to stay usable, since it is the way to switch the output on again.
        QVERIFY(r.activate(1)->isEnabled());
        for (QWidget *w : std::initializer_list<QWidget *>{r.type(1), r.setting(1, 1), r.setting(1, 2), r.rising(1),
                                                           r.falling(1)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    }

    void wrongOutputNumbers_data()
    {
        // The call column holds a slot and a number, taken apart in the test. The log texts are
        // compared letter by letter, so a change to a message in the dialog has to be made here
        // too.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("enable of output 4") << "enable 4" << QStringList{"Outputconfiration: no such outputnumber: 4"};
        // The signal slot reports a wrong number twice, and both lines are expected in this order.
        QTest::newRow("signal of output 0")
            << "signal 0"
            << QStringList{"Outputconfiration: no such outputnumber: 0", "Outputconfiguration: no such outputnumber: 0"};
        QTest::newRow("rising delay of output 4") << "rising 4" << QStringList{"slotRisingDelay() : wrong output number"};
        QTest::newRow("falling delay of output 0") << "falling 0"
                                                   << QStringList{"slotFallingDelay() : wrong output number"};
        QTest::newRow("setting 1 of output 4") << "setting1 4" << QStringList{"slotSetting1 : wrong output number"};
        QTest::newRow("setting 2 of output 255") << "setting2 255" << QStringList{"slotSetting2 : wrong output number"};
    }

    void wrongOutputNumbers()
    {
        QFETCH(QString, call);
        QFETCH(QStringList, lines);
        Rig r(2310);
        // With the menu flag set, a wrong number mistaken for output 3 would show the dialog,
        // which the isHidden() check below would catch.
        r.dialog->setOpenedFromMenu();
        const QStringList before = r.snapshot();
        OutputsLog log;
        // "setting2 255" gives the slot "setting2" and n = 255, the largest number the slots'
        // 8-bit argument can carry.
        const quint8 n = quint8(call.section(' ', 1).toInt());
        const QString slot = call.section(' ', 0, 0);
        if (slot == QLatin1String("enable"))
            r.dialog->slotOutputEnabled(n, 1);
        else if (slot == QLatin1String("signal"))
            r.dialog->slotOutputSignal(n, 1);
        else if (slot == QLatin1String("rising"))
            r.dialog->slotRisingDelay(n, 1);
        else if (slot == QLatin1String("falling"))
            r.dialog->slotFallingDelay(n, 1);
        else if (slot == QLatin1String("setting1"))
            r.dialog->slotSetting1(n, 1);
        else
            r.dialog->slotSetting2(n, 1);
        QCOMPARE(log.lines, lines);
        QCOMPARE(r.snapshot(), before);
        QVERIFY(r.dialog->isHidden());
        QCOMPARE(r.sent(), QStringList());
    }

    // A setting the box has no item for would blank it and go back as 0xFFFF.
    void settingWithoutItemIsPassedOver()
    {
        Rig r(2310);
        r.goLive();
        r.dialog->slotSetting1(1, 1);
        r.dialog->slotSetting2(2, 1);
        // While live, a setting read back is written out again through the changed box: sub-code
        // 04 is setting 1 and 05 is setting 2, so "D5 0104 0001" is setting 1 of output 1 at 1.
        QCOMPARE(r.sent(), (QStringList{"D5 0104 0001", "D5 0205 0001"}));   // the live echo
        OutputsLog log;
        // Setting 1 goes up to 2 and setting 2 up to 1, so both values lie one past the last item.
        // The boxes keep index 1, and each refusal leaves one debug line.
        r.dialog->slotSetting1(1, 3);
        r.dialog->slotSetting2(2, 2);
        QCOMPARE(r.setting(1, 1)->currentIndex(), 1);
        QCOMPARE(r.setting(2, 2)->currentIndex(), 1);
        QCOMPARE(log.lines.size(), 2);
        QCOMPARE(r.sent(), QStringList());
    }

    // --- Activation ----------------------------------------------------------------

    void activatingOutput2WhileLive()
    {
        Rig r(2310);
        OutputConfiguration &d = *r.dialog;
        // Output 1 is active, so that the delay write after the click has to cover it as well as
        // the newly activated output 2.
        d.slotOutputEnabled(1, 1);
        d.slotRisingDelay(1, 1);
        // Together with the enable value 0 this sets the type to "pwm (range)" while the output
        // stays off. The click has to activate it with exactly this type.
        d.slotOutputSignal(2, 2);
        d.slotOutputEnabled(2, 0);
        d.slotSetting1(2, 1);
        d.slotSetting2(2, 1);
        d.slotRisingDelay(2, 2);
        d.slotFallingDelay(2, 4);
        r.goLive();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(r.type(2)->currentText(), QStringLiteral("pwm (range)"));
        QVERIFY(!r.type(2)->isEnabled());
        QSignalSpy active(&d, &OutputConfiguration::signalTargetListOutputActive);

        QTest::mouseClick(r.activate(2), Qt::LeftButton);
        QVERIFY(r.activate(2)->isChecked());
        // Enable 2 for pwm and signal 2 for range go out first, then both are read back, then the
        // two settings follow. collect() is used so that these six stay at the front of the list
        // for the check further down.
        QCOMPARE(r.collect(), (QStringList{"D5 0200 0002", "D5 0216 0002", "D4 0200", "D4 0216", "D5 0204 0001",
                                           "D5 0205 0001"}));
        QVERIFY(Access::delayTimer(&d).isActive());
        // An activation shortens the pause from a second to 10 ms, so the new output gets its
        // delays almost at once.
        QCOMPARE(Access::delayTimer(&d).interval(), 10);
        // Ten frames are the six above plus a rising and a falling delay for each of the two
        // active outputs.
        QTRY_COMPARE_WITH_TIMEOUT(r.collect().size(), 10, 5000);
        // Skips the first six frames. Output 1 shows 75 and 0 ms, so 1 and 0 cycles; output 2
        // shows 150 and 300 ms, so 2 and 4 cycles.
        QCOMPARE(r.collect().mid(6), (QStringList{"D5 0101 0001", "D5 0102 0000", "D5 0201 0002", "D5 0202 0004"}));
        // A click gives exactly one emission, with the state first and the output number second.
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0), (QVariantList{QVariant::fromValue(bool_t(1)), QVariant::fromValue(uint32_t(2))}));
        for (QWidget *w : std::initializer_list<QWidget *>{r.type(2), r.setting(2, 1), r.setting(2, 2), r.rising(2),
                                                           r.falling(2)})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }

    void deactivatingOutput1()
    {
        Rig r(2310);
        r.dialog->slotOutputEnabled(1, 1);
        r.goLive();
        QVERIFY(QTest::qWaitForWindowExposed(r.dialog.get()));
        QSignalSpy active(r.dialog.get(), &OutputConfiguration::signalTargetListOutputActive);
        QTest::mouseClick(r.activate(1), Qt::LeftButton);
        QVERIFY(!r.activate(1)->isChecked());
        // Switching off writes enable 0 and reads it back. Signal, settings and delays are not
        // written, unlike on activation.
        QCOMPARE(r.sent(), (QStringList{"D5 0100 0000", "D4 0100"}));
        for (QWidget *w : std::initializer_list<QWidget *>{r.type(1), r.setting(1, 1), r.setting(1, 2), r.rising(1),
                                                           r.falling(1)})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QVERIFY(r.activate(1)->isEnabled());
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0), (QVariantList{QVariant::fromValue(bool_t(0)), QVariant::fromValue(uint32_t(1))}));
    }

    // Output 3 activated by read-back, by the connected sensor's code.
    void widgetsByProduct_data()
    {
        // Three groups of models: all widgets free, type and setting 1 fixed, and the 8830, whose
        // output 3 cannot be switched by the user and keeps nothing but its delays.
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("activate");
        QTest::addColumn<bool>("pins");        // setting 1 and type
        QTest::addColumn<bool>("setting2");
        QTest::newRow("2310") << 2310 << true << true << true;
        QTest::newRow("2340") << 2340 << true << true << true;
        QTest::newRow("8630") << 8630 << true << false << true;
        QTest::newRow("8680") << 8680 << true << false << true;
        QTest::newRow("8830") << 8830 << false << false << false;
    }

    void widgetsByProduct()
    {
        QFETCH(int, product);
        QFETCH(bool, activate);
        QFETCH(bool, pins);
        QFETCH(bool, setting2);
        Rig r{quint16(product)};
        r.dialog->slotOutputEnabled(3, 1);
        // The read-back checks the box even on the 8830, where the user cannot; being checked and
        // being enabled are separate things.
        QVERIFY(r.activate(3)->isChecked());
        QCOMPARE(r.activate(3)->isEnabled(), activate);
        QCOMPARE(r.type(3)->isEnabled(), pins);
        QCOMPARE(r.setting(3, 1)->isEnabled(), pins);
        QCOMPARE(r.setting(3, 2)->isEnabled(), setting2);
        QVERIFY(r.rising(3)->isEnabled());
        QVERIFY(r.falling(3)->isEnabled());
        // Output 1 keeps its setting 2 and activate box on every model.
        r.dialog->slotOutputEnabled(1, 1);
        QVERIFY(r.activate(1)->isEnabled());
        QVERIFY(r.setting(1, 2)->isEnabled());
        // Type and setting 1 follow the same rule on output 1 as on output 3.
        QCOMPARE(r.type(1)->isEnabled(), pins);
    }

    // Firmware 2 and later: every setting-1 box at "active low" and hidden
    // whenever an output's widgets are switched; while live a changed box
    // writes setting 1 = 0.
    void firmware2HidesSetting1()
    {
        Rig r(2310, 2, 20);
        OutputConfiguration &d = *r.dialog;
        d.setOpenedFromMenu();
        // All three boxes start at index 2, so that the reset to 0 is seen on outputs whose own
        // enable value never came.
        for (quint8 n = 1; n <= 3; ++n)
            d.slotSetting1(n, 2);
        // A setting read-back alone does not hide the box; that takes an enable value, whichever
        // output it is for.
        QVERIFY(!r.setting(1, 1)->isHidden());
        d.slotOutputEnabled(3, 0);   // shows the dialog, live from here
        QVERIFY(Access::editsLive(&d));
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(r.setting(n, 1)->currentIndex(), 0);
            QVERIFY(r.setting(n, 1)->isHidden());
        }
        // The three boxes went from 2 to 0 during the call that opened the dialog, before edits
        // were live, so the reset was not written.
        QCOMPARE(r.sent(), QStringList());
        d.slotSetting1(2, 1);   // the live echo of a read-back
        d.slotOutputEnabled(1, 1);
        // The first frame is the echo of the read-back. The second comes from output 1's enable
        // value, which puts output 2's box back to 0. The boxes of outputs 1 and 3 were at 0
        // already, did not change and send nothing.
        QCOMPARE(r.sent(), (QStringList{"D5 0204 0001", "D5 0204 0000"}));
        QCOMPARE(r.setting(2, 1)->currentIndex(), 0);

        // Firmware 1 keeps them.
        Rig old(2310, 1, 30);
        old.dialog->slotSetting1(1, 2);
        old.dialog->slotOutputEnabled(1, 1);
        QCOMPARE(old.setting(1, 1)->currentIndex(), 2);
        QVERIFY(!old.setting(1, 1)->isHidden());
    }

    // --- Setups --------------------------------------------------------------------

    void ledByFirmware_data()
    {
        // The group belongs to the 2310 and 2330 setups from firmware 2.018 on: 2.017 is too old
        // and 2.018 is enough.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("shown");
        QTest::newRow("2310 2.018") << "2310" << 2 << 18 << true;
        QTest::newRow("2310 2.020") << "2310" << 2 << 20 << true;
        QTest::newRow("2310 1.020") << "2310" << 1 << 20 << false;
        QTest::newRow("2310 1.030") << "2310" << 1 << 30 << false;
        QTest::newRow("2310 2.005") << "2310" << 2 << 5 << false;
        QTest::newRow("2310 2.017") << "2310" << 2 << 17 << false;
        // Major and minor count as one version: minor 5 is too low under major 2 but not under
        // major 3. A check of the minor number alone would fail here.
        QTest::newRow("2310 3.005") << "2310" << 3 << 5 << true;
        QTest::newRow("2330 2.020") << "2330" << 2 << 20 << true;
        QTest::newRow("2440 2.020") << "2440" << 2 << 20 << false;
        QTest::newRow("2340 2.020") << "2340" << 2 << 20 << false;
        QTest::newRow("8630 3.005") << "86X0 8630" << 3 << 5 << false;
    }

    void ledByFirmware()
    {
        QFETCH(QString, setup);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(bool, shown);
        Rig r(2310, quint16(major), quint16(minor));
        // Puts the group into the opposite state first, so the setup has to set it actively and
        // cannot pass by leaving it alone.
        r.dialog->showLedConfig(!shown);
        runSetup(*r.dialog, setup);
        // The dialog is never shown here, and isVisible() would be false for all its children.
        // isHidden() tells whether the widget itself was hidden.
        QCOMPARE(!r.find<QGroupBox>(QStringLiteral("groupBox_LedConfig"))->isHidden(), shown);
        for (const char *name : {"radioButton_LedOff", "radioButton_LedOn", "radioButton_LedBlinkingOff"})
            QCOMPARE(!r.led(name)->isHidden(), shown);
    }

    // A 2340 setup leaves "digital" and "pwm"; a later 2310 setup brings the
    // three types back and "pwm (range)" sends signal 2.
    void typeItemsAcrossSetups()
    {
        Rig r(2310);
        OutputConfiguration &d = *r.dialog;
        // Index 2 disappears with the reduced list. The selection has to move to index 1, the
        // remaining "pwm", and not fall back to "digital".
        r.type(2)->setCurrentIndex(2);
        d.setup_Pexa2340();
        QCOMPARE(Access::productCode(&d), quint16(2340));
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(r.items(n), (QStringList{"digital", "pwm"}));
        QCOMPARE(r.type(2)->currentIndex(), 1);
        d.setup_Pexa86X0(Pexa_8630);   // already reduced: nothing more is removed
        QCOMPARE(Access::productCode(&d), quint16(8630));
        QCOMPARE(r.items(1), (QStringList{"digital", "pwm"}));

        // Refilling the list must not look like a choice of the user: a change of index is what
        // makes the dialog write the type, so a live dialog would send it.
        QSignalSpy typeChanged(r.type(2), QOverload<int>::of(&QComboBox::currentIndexChanged));
        d.setup_Pexa2310(Pexa_2310);
        QCOMPARE(typeChanged.count(), 0);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(r.items(n), (QStringList{"digital", "pwm (velocity)", "pwm (range)"}));
        // The index is kept, not the text: what was "pwm" at index 1 is now "pwm (velocity)".
        QCOMPARE(r.type(2)->currentIndex(), 1);
        QCOMPARE(r.type(1)->currentIndex(), 0);

        r.goLive();
        r.type(1)->setCurrentIndex(2);
        QCOMPARE(r.sent(), (QStringList{"D5 0100 0002", "D5 0116 0002", "D4 0100", "D4 0116"}));
    }

    // The signal a pwm type sends follows the setup's code, not the sensor's.
    void pwmSignalBySetup_data()
    {
        // Index 1 does not mean the same signal in all setups. In the three-item lists it is
        // velocity, signal 1; as the single "pwm" it is 2 for some codes and 1 for others.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("signal");   // -1: digital, no signal
        QTest::newRow("2310 digital") << "2310" << 0 << -1;
        QTest::newRow("2310 pwm (velocity)") << "2310" << 1 << 1;
        QTest::newRow("2310 pwm (range)") << "2310" << 2 << 2;
        QTest::newRow("2330 pwm (range)") << "2330" << 2 << 2;
        QTest::newRow("2440 pwm (velocity)") << "2440" << 1 << 1;
        QTest::newRow("2340 pwm") << "2340" << 1 << 2;
        QTest::newRow("2420 pwm") << "2420" << 1 << 2;
        QTest::newRow("2430 pwm") << "2430" << 1 << 2;
        QTest::newRow("8630 pwm") << "86X0 8630" << 1 << 2;
        QTest::newRow("8710 pwm") << "86X0 8710" << 1 << 2;
        QTest::newRow("8680 pwm") << "86X0 8680" << 1 << 1;
        QTest::newRow("8650 pwm") << "86X0 8650" << 1 << 1;
        QTest::newRow("8830 pwm") << "86X0 8830" << 1 << 1;
    }

    void pwmSignalBySetup()
    {
        QFETCH(QString, setup);
        QFETCH(int, index);
        QFETCH(int, signal);
        // The sensor is a 2310 in all rows, so a difference in the signal can only come from the
        // setup.
        Rig r(2310);
        runSetup(*r.dialog, setup);
        r.goLive();
        // Setting the index a box already has emits nothing, so the box is moved off it first and
        // the frames of that move are dropped. Output 3 is inactive and its box disabled, but that
        // stops the mouse, not setCurrentIndex().
        r.type(3)->setCurrentIndex(index == 0 ? 1 : 0);   // away from the index of the row
        r.sent();
        r.type(3)->setCurrentIndex(index);
        QStringList expected;
        // Digital is enable value 1 with no signal write. For "2340 pwm" the list becomes "D5 0300
        // 0002", "D5 0316 0002" and then the two reads.
        if (signal < 0)
            expected << "D5 0300 0001";
        else
            expected << "D5 0300 0002" << "D5 0316 " + hex4(signal);
        // Both values are read back in either case, the signal too when it was not written.
        expected << "D4 0300" << "D4 0316";
        QCOMPARE(r.sent(), expected);
    }

    void typeNotSentWhenNotLiveOrNotConnected()
    {
        Rig r(2310);
        r.type(1)->setCurrentIndex(2);   // not live
        r.setting(1, 2)->setCurrentIndex(1);
        QCOMPARE(r.sent(), QStringList());
        Rig off(2310, 1, 30, false);
        // This dialog is live, so the missing connection is the one thing left to hold the frames
        // back. Type, setting and activation each take their own way to a command, so all three
        // are tried.
        off.goLive();
        QVERIFY(QTest::qWaitForWindowExposed(off.dialog.get()));
        off.type(1)->setCurrentIndex(2);
        off.setting(1, 1)->setCurrentIndex(1);
        QTest::mouseClick(off.activate(2), Qt::LeftButton);
        QCOMPARE(off.sent(), QStringList());
    }

    void pwmItemEnabled()
    {
        Rig r(2310);
        OutputConfiguration &d = *r.dialog;
        d.setPwmItemEnabled(false);
        for (int n = 1; n <= 3; ++n) {
            // Under this role a QStandardItemModel keeps the item's flags. 0 means neither
            // selectable nor enabled, which the model checks below confirm item by item.
            QCOMPARE(r.type(n)->itemData(1, Qt::UserRole - 1).toInt(), 0);
            auto *model = qobject_cast<QStandardItemModel *>(r.type(n)->model());
            QVERIFY(model);
            QVERIFY(!model->item(1)->isEnabled());
            QVERIFY(!model->item(1)->isSelectable());
            // Index 2 stays open; the switch covers index 1 alone.
            QVERIFY(model->item(2)->isEnabled());
        }
        d.setPwmItemEnabled(true);
        for (int n = 1; n <= 3; ++n) {
            // 33 is Qt::ItemIsSelectable (1) plus Qt::ItemIsEnabled (32).
            QCOMPARE(r.type(n)->itemData(1, Qt::UserRole - 1).toInt(), 33);
            QVERIFY(qobject_cast<QStandardItemModel *>(r.type(n)->model())->item(1)->isEnabled());
        }
    }

    // --- LED -----------------------------------------------------------------------

    void ledReadBackAndChoice()
    {
        Rig r(2310, 2, 20);
        OutputConfiguration &d = *r.dialog;
        OutputsLog log;
        d.slotLedConfiguration(1);   // hidden, not live: still written back
        QVERIFY(r.led("radioButton_LedOn")->isChecked());
        // The LED mode has a command of its own, D3, with a single data byte, where the output
        // values go out by D5 with two.
        QCOMPARE(r.sent(), QStringList{"D3 002d 01"});
        // The button is checked already, so nothing toggles and nothing is written. The write
        // hangs on the change, not on the read-back itself.
        d.slotLedConfiguration(1);
        QCOMPARE(r.sent(), QStringList());
        // An unknown mode leaves the last choice standing and is reported in the log.
        d.slotLedConfiguration(5);
        QCOMPARE(log.lines, QStringList{"ledConfig: no such configuration: 5"});
        QVERIFY(r.led("radioButton_LedOn")->isChecked());
        QCOMPARE(r.sent(), QStringList());
        d.slotLedConfiguration(0);
        d.slotLedConfiguration(2);
        QVERIFY(r.led("radioButton_LedBlinkingOff")->isChecked());
        // The buttons exclude each other, so checking the third clears the first. Of each switch
        // only the newly checked mode is written, which gives two frames for the two calls.
        QVERIFY(!r.led("radioButton_LedOff")->isChecked());
        QCOMPARE(r.sent(), (QStringList{"D3 002d 00", "D3 002d 02"}));

        // Firmware 2.020 with this setup shows the LED group; a hidden button could not be
        // clicked.
        d.setup_Pexa2310(Pexa_2310);
        r.goLive();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::mouseClick(r.led("radioButton_LedOff"), Qt::LeftButton, {}, clickPoint(r.led("radioButton_LedOff")));
        QCOMPARE(r.sent(), QStringList{"D3 002d 00"});
    }

    // --- Failures ------------------------------------------------------------------

    void commandFailed_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("text");   // empty: no box
        using buildertest::request;
        // Builds the frame of a failed write, with the output in the high byte of the address and
        // the sub-code in the low byte: output 3 with 0x16 gives 0x0316.
        const auto write = [](int output, int sub) {
            return request(0x80, 0xD5, (output << 8) | sub, QByteArray::fromHex("0001"));
        };
        QTest::newRow("enable 1") << write(1, 0x00) << "Error output configuration: enable output 1failed";
        QTest::newRow("rising 2") << write(2, 0x01) << "Error output configuration: rising delay output 2failed";
        QTest::newRow("falling 3") << write(3, 0x02) << "Error output configuration: falling delay output 3failed";
        QTest::newRow("setting 1") << write(1, 0x04)
                                   << "Error output pin configuration: configuration for output 1failed";
        QTest::newRow("setting 2") << write(2, 0x05)
                                   << "Error output pin configuration: configuration for output 2failed";
        QTest::newRow("signal") << write(3, 0x16) << "Error output pin configuration: configuration for output 3failed";
        // 200 is C8 in the frame; the message has to show it in decimal.
        QTest::newRow("output 200 in decimal") << write(200, 0x00)
                                               << "Error output configuration: enable output 200failed";
        // Nine bytes are enough to tell command, output and sub-code. One byte less gives no box,
        // as the row "eight bytes" shows.
        QTest::newRow("nine bytes") << write(2, 0x01).left(9)
                                    << "Error output configuration: rising delay output 2failed";
        QTest::newRow("sub-code 03") << write(1, 0x03) << "";
        QTest::newRow("range window 08") << write(1, 0x08) << "";
        QTest::newRow("read D4") << request(0x80, 0xD4, 0x0100, {}) << "";
        QTest::newRow("LED D3") << request(0x00, 0xD3, 0x002D, QByteArray(1, '\1')) << "";
        QTest::newRow("eight bytes") << write(1, 0x00).left(8) << "";
        QTest::newRow("empty") << QByteArray() << "";
        // Differs from the row "enable 1" in its first byte alone, so the missing box can only be
        // due to that byte.
        QByteArray otherStart = write(1, 0x00);
        otherStart[0] = char(0x10);
        QTest::newRow("start byte 10") << otherStart << "";
    }

    void commandFailed()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, text);
        Rig r(2310);
        // In place before the slot runs, so that the box is recorded instead of waiting for a
        // click.
        ScriptedDialogs dialogs;
        r.dialog->slotCommandFailed(frame);
        if (text.isEmpty()) {
            QCOMPARE(dialogs.messages.size(), 0);
            return;
        }
        QCOMPARE(dialogs.messages.size(), 1);
        const DialogMessage &box = dialogs.messages.first();
        QCOMPARE(box.text, text);
        // The box has just its text; title, icon and informative text stay at their defaults.
        QCOMPARE(box.title, QString());
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.informativeText, QString());
    }

    // --- Pictures ------------------------------------------------------------------

    void screenshots()
    {
        {
            // Each block has its own Rig, which is gone before the next picture is made, so no two
            // dialogs are on the screen together.
            Rig empty(2310);
            empty.dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(empty.dialog.get()));
            QVERIFY(!rendersupport::saveGrab(*empty.dialog, QStringLiteral("outputpin_empty")).isEmpty());
        }
        {
            // A 2310 with firmware 2.018 as the menu leaves it: LED group
            // shown, setting 1 hidden, outputs 1 and 2 active.
            Rig r(2310, 2, 18);
            OutputConfiguration &d = *r.dialog;
            d.setPwmItemEnabled(true);
            d.setup_Pexa2310(Pexa_2310);
            d.setOpenedFromMenu();
            // At 75 ms per cycle the picture shows 300 and 1500 ms for output 1 and 75 and 150 ms
            // for output 2.
            d.slotRisingDelay(1, 4);
            d.slotFallingDelay(1, 20);
            d.slotRisingDelay(2, 1);
            d.slotFallingDelay(2, 2);
            d.slotSetting2(1, 1);
            d.slotOutputSignal(1, 2);
            d.slotOutputEnabled(1, 2);
            d.slotOutputEnabled(2, 1);
            // Has to come after the other outputs' values: it shows the dialog and makes it live.
            // The LED read-back after it does not depend on that.
            d.slotOutputEnabled(3, 0);
            d.slotLedConfiguration(1);
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(!rendersupport::saveGrab(d, QStringLiteral("outputpin_2310")).isEmpty());
        }
        {
            // An 8830: "digital"/"pwm", fixed pins, output 3 only its delays.
            Rig r(8830, 1, 10);
            OutputConfiguration &d = *r.dialog;
            d.setup_Pexa86X0(Pexa_8830);
            d.setOpenedFromMenu();
            // 5 cycles of 200 ms, shown as 1000 ms.
            d.slotRisingDelay(3, 5);
            d.slotOutputSignal(1, 1);
            d.slotOutputEnabled(1, 2);
            d.slotOutputEnabled(2, 0);
            // Output 3 is active here, so its delay boxes are enabled in the picture while its
            // other widgets stay disabled.
            d.slotOutputEnabled(3, 1);
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            QVERIFY(!rendersupport::saveGrab(d, QStringLiteral("outputpin_8830")).isEmpty());
        }
    }

private:
    // Created in initTestCase() and kept for the whole run, since cleanup() asks it after each
    // test.
    std::unique_ptr<QtWarningGuard> m_guard;
};

// Supplies main() with the application object that widgets need. The class with Q_OBJECT is
// defined in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(tst_outputpindialog)
#include "tst_outputpindialog.moc"
