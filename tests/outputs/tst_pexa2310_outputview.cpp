// The 2310 output view on the output view frame: window repair and the
// delayed sensor write, smoothing, directions, the single-target filter with
// its confirmation and playback, plotting with the clock seam, units and
// limits. Frames are decoded as the sensor reads them ("D5 0108 0064":
// parameter write, output 1, sub-code 08, 10.0 m in tenths).
#include "analogspeedmeasurement.h"
#include "manometer.h"
#include "manualviewclock.h"
#include "outputviewfixture.h"
#include "qtwarningguard.h"
#include "rendersupport.h"
#include "recordaccess.h"
#include "scripteddialogs.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// Each factor multiplies an internal value, metres or metres per second, to give the shown one: 10
// m/s times 3.6 is 36 km/h, and 10 m times 3.28084 is 32.8 ft at one decimal.
const unitParameter metresKmh = units("m", 1.0, "km/h", 3.6);
const unitParameter feetKmh = units("ft", 3.28084, "km/h", 3.6);

// Gives a 16-bit value as a frame spells it: four lower-case hex digits, padded with zeros, so 225
// becomes "00e1". The mask keeps a negative value at four digits: -1 becomes "ffff" and not eight
// digits.
QString hex4(int value)
{
    return QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0'));
}

// The single-target frames of output 1.
QString enable(int v) { return "D5 0100 " + hex4(v); }
// In the rows below, filter codes 1 to 4 stand for mean, median, minimum and maximum, and 7 for
// the highest amplitude.
QString filter(int v) { return "D5 0115 " + hex4(v); }
// Signal code 1 selects velocity and 2 selects range. A choice such as "min range" is therefore
// the pair signal 2 and filter 3.
QString signal(int v) { return "D5 0116 " + hex4(v); }
// The read-backs that close a single-target write sequence, in the order in which the view asks
// for them.
const QStringList reads = {"D4 0100", "D4 0115", "D4 0116"};

// A box that hears the sensor's enable read-back while it is open.
class ReadBackWhileOpen : public ScriptedDialogs
{
public:
    // The view is borrowed and must outlive this object. In the test that uses it, the fixture is
    // declared first and so is destroyed last.
    explicit ReadBackWhileOpen(Pexa2310_outputConfiguration *view) : m_view(view) {}
    // Runs in place of the modal box, from within the view's own call. The report goes in before
    // the answer is returned, so the view sees its enabled state change between asking and getting
    // the answer.
    QMessageBox::StandardButton message(QWidget *parent, const DialogMessage &m,
                                        QMessageBox::StandardButton defaultButton) override
    {
        m_view->slotOutputEnabled(uchar(m_view->outputNumber()), 1);
        return ScriptedDialogs::message(parent, m, defaultButton);
    }

private:
    Pexa2310_outputConfiguration *m_view;
};

} // namespace

// Tests that need a view build their own OutputViewFixture, so no widget state passes from one
// test or data row to the next. f.frames() hands out the frames gathered since its last call and
// forgets them. A bare f.frames() therefore discards what the setup sent, and a second comparison
// with an empty list proves that nothing was sent again.
class tst_pexa2310_outputview : public QObject
{
    Q_OBJECT

private slots:
    // Created before the first test function, so warnings raised while a test builds its view are
    // caught too.
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    // Qt Test runs this after each test function and after each data row, so an unexpected Qt
    // warning fails the row that caused it.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void windowRepair_data();
    void windowRepair();
    void changesReachTheSensorOnce500msAfterTheLast();
    void unsynchronisedChangesOnlyReachProcessing();
    void equalBoundsStayDirtyUntilTheyDiffer();
    void smoothing_data();
    void smoothing();
    void lastDirectionBoxChecksTheOther();

    void reverseMap_data();
    void reverseMap();
    void choiceOnADisabledOutput_data();
    void choiceOnADisabledOutput();
    void readBackWhileTheBoxIsOpenStillEnables();
    void playbackChoiceSendsNothing();

    void targetsByDirectionAndLed();
    void noTargetBlinksUntilTheNextTarget();
    void playbackTakesTheChosenTargetIntoTheRecord();
    void historyKeeps32Seconds();
    void countAbove30PlotsThirty();
    void dominantDirection_data();
    void dominantDirection();

    void farRangeInFeet();
    void rangeLimitsFollowTheUnit_data();
    void rangeLimitsFollowTheUnit();
    void rangeAreaBoxesSendAndRead();
    void velocityUnitSetsTheAxis_data();
    void velocityUnitSetsTheAxis();
    void metresToFeetRescalesSilently();
    void unitBroadcastAfterMaxSpeed();
    void engineeringFactorScalesThePlotOnly();
    void blockSmoothingIsShownInverted();
    void velocityInformationInMetresPerSecond();

    void pictureEmptyAndWithFiveTargets();

private:
    // Shared by the whole run: set once in initTestCase and read in cleanup.
    std::unique_ptr<QtWarningGuard> m_guard;
};

// --- Windows and the delayed write --------------------------------------------------

void tst_pexa2310_outputview::windowRepair_data()
{
    QTest::addColumn<QString>("window");   // "Range" or "Velocity"
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");   // set last
    QTest::addColumn<double>("wantMin");
    QTest::addColumn<double>("wantMax");

    // A minimum at or above the maximum is pulled to one step below it. The step is 0.1 for range,
    // so 12 over 10 becomes 9.9, and 0.5 for velocity, so 30 over 20 becomes 19.5.
    QTest::newRow("range 12 over 10") << "Range" << 10.0 << 12.0 << 9.9 << 10.0;
    QTest::newRow("range equal") << "Range" << 10.0 << 10.0 << 9.9 << 10.0;
    // One step below 0.1 is exactly 0, the lowest result a repair gives in these rows.
    QTest::newRow("range over a maximum of 0.1") << "Range" << 0.1 << 5.0 << 0.0 << 0.1;
    // There is no room below a maximum of 0, so here the maximum moves up to 0.1 and the minimum
    // stays at 0.
    QTest::newRow("range over a maximum of 0") << "Range" << 0.0 << 0.0 << 0.0 << 0.1;
    QTest::newRow("range below stays") << "Range" << 10.0 << 3.0 << 3.0 << 10.0;
    QTest::newRow("velocity 30 over 20") << "Velocity" << 20.0 << 30.0 << 19.5 << 20.0;
    QTest::newRow("velocity over a maximum of 0.5") << "Velocity" << 0.5 << 2.0 << 0.0 << 0.5;
}

void tst_pexa2310_outputview::windowRepair()
{
    QFETCH(QString, window);
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    QFETCH(double, wantMin);
    QFETCH(double, wantMax);
    OutputViewFixture f;
    QDoubleSpinBox *min = f.box(qPrintable("doubleSpinBox" + window + "Min"));
    QDoubleSpinBox *max = f.box(qPrintable("doubleSpinBox" + window + "Max"));
    // With the minimum at 0, a positive maximum can be set without starting a repair of its own.
    min->setValue(0.0);
    if (maximum == 0.0)
        max->setValue(0.0);   // repaired at once: minimum 0, maximum 0.1
    else
        max->setValue(maximum);
    // The spies start after the setup, so they count just what the last setValue causes.
    QSignalSpy range(&f.view, &PexaOutputConfiguration::setRangeOutput);
    QSignalSpy velocity(&f.view, &Pexa2310_outputConfiguration::setVelocityOutput);
    min->setValue(minimum);
    QCOMPARE(min->value(), wantMin);
    QCOMPARE(max->value(), wantMax);
    QSignalSpy &emitted = window == QLatin1String("Range") ? range : velocity;
    if (minimum == 0.0 && maximum == 0.0)
        return;   // the minimum did not change
    // The repair changes the minimum a second time from within the first change. Processing must
    // still hear one window, the repaired one, and not the crossed window before it.
    QCOMPARE(emitted.count(), 1);   // the repaired window, once
    // The signals carry metres and metres per second, while the boxes show metres and km/h. A
    // shown minimum of 19.5 km/h must arrive as 19.5 / 3.6, about 5.42 m/s.
    const double factor = window == QLatin1String("Range") ? 1.0 : 3.6;
    QCOMPARE(emitted.at(0).at(0).toFloat(), float(float(wantMin) / factor));
    QCOMPARE(emitted.at(0).at(1).toFloat(), float(float(wantMax) / factor));
}

void tst_pexa2310_outputview::changesReachTheSensorOnce500msAfterTheLast()
{
    OutputViewFixture f;
    f.view.slotSynchronisationGuiHw(true);
    QSignalSpy processing(&f.view, &PexaOutputConfiguration::setRangeOutput);
    QDoubleSpinBox *max = f.box("doubleSpinBoxRangeMax");
    QElapsedTimer sinceLast;
    // The changes come 100 ms apart, well inside the 500 ms delay, so each one has to restart the
    // wait.
    for (double v : {20.0, 21.0, 22.5}) {
        max->setValue(v);
        sinceLast.start();
        QTest::qWait(100);
        QCOMPARE(f.frames(), QStringList());
    }
    // Processing gets each change at once; the delay applies to the sensor write alone.
    QCOMPARE(processing.count(), 3);
    QTRY_VERIFY_WITH_TIMEOUT(!f.link.emissions("signalCommandQueueAddCommand").isEmpty(), 5000);
    // This tells a restarted delay from one that runs from the first change. The latter would end
    // about 300 ms after the last change and fail here. The 50 ms below the nominal 500 ms allow
    // for timer tolerance.
    QVERIFY2(sinceLast.elapsed() >= 450, qPrintable(QString::number(sinceLast.elapsed())));
    // Both bounds are written although just the maximum moved: sub-code 08 carries 0.0 m, and 09
    // carries 22.5 m as 225 tenths, hex 00e1. The two intermediate values never reach the sensor.
    QCOMPARE(f.frames(), (QStringList{"D5 0108 0000", "D5 0109 00e1"}));
    // Longer than the delay, so a write still pending or started again would show up in the next
    // comparison.
    QTest::qWait(700);
    QCOMPARE(f.frames(), QStringList());   // once
    QVERIFY(!f.view.sensorWrites().timer().isActive());
}

void tst_pexa2310_outputview::unsynchronisedChangesOnlyReachProcessing()
{
    OutputViewFixture f;
    QSignalSpy processing(&f.view, &PexaOutputConfiguration::setQualityOutput);
    for (double v : {100.0, 110.0, 120.0})
        f.box("doubleSpinBoxQualityMax")->setValue(v);
    QCOMPARE(processing.count(), 3);
    QCOMPARE(processing.at(2).at(1).toFloat(), 120.0f);
    QVERIFY(!f.view.sensorWrites().timer().isActive());
    // Calls the slot directly, without waiting for the timer: even then, a view that is not
    // synchronised has nothing to write.
    f.view.slotFilterValuesChanged();
    QCOMPARE(f.frames(), QStringList());
}

void tst_pexa2310_outputview::equalBoundsStayDirtyUntilTheyDiffer()
{
    OutputViewFixture f;
    f.view.slotSynchronisationGuiHw(true);
    // Marks the range window as changed. The event loop does not run in this test, so the delay
    // cannot expire and the direct slot calls below are the sole write attempts.
    f.box("doubleSpinBoxRangeMax")->setValue(20.0);
    {
        // With its signals blocked, the box takes 20.0 without the repair that would turn it into
        // 19.9. That leaves minimum and maximum equal.
        const QSignalBlocker quiet(f.box("doubleSpinBoxRangeMin"));
        f.box("doubleSpinBoxRangeMin")->setValue(20.0);   // as a rescale could round it
    }
    f.view.slotFilterValuesChanged();
    QCOMPARE(f.frames(), QStringList());
    // A second attempt shows that the window is held back each time while the bounds are equal,
    // not just the first time.
    f.view.slotFilterValuesChanged();
    QCOMPARE(f.frames(), QStringList());
    {
        // Blocked again, so the view is not told of this change. The write that follows can then
        // come only from the mark left by the earlier change of the maximum.
        const QSignalBlocker quiet(f.box("doubleSpinBoxRangeMin"));
        f.box("doubleSpinBoxRangeMin")->setValue(5.0);
    }
    f.view.slotFilterValuesChanged();
    // 5.0 m is 50 tenths, hex 0032, and 20.0 m is 200 tenths, hex 00c8. A successful write clears
    // the mark, so the next attempt sends nothing.
    QCOMPARE(f.frames(), (QStringList{"D5 0108 0032", "D5 0109 00c8"}));
    f.view.slotFilterValuesChanged();
    QCOMPARE(f.frames(), QStringList());
}

void tst_pexa2310_outputview::smoothing_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("sent");
    QTest::addColumn<float>("processing");
    // The box shows smoothing, while the sensor and processing take the weight, its complement to
    // 100. A shown 30 is sent as 70, hex 0046, and reaches processing as 0.7.
    QTest::newRow("0") << 0 << 100 << 1.0f;
    QTest::newRow("99") << 99 << 1 << 0.01f;
    QTest::newRow("30") << 30 << 70 << 0.7f;
}

void tst_pexa2310_outputview::smoothing()
{
    QFETCH(int, value);
    QFETCH(int, sent);
    QFETCH(float, processing);
    OutputViewFixture f;
    // Starts from a value that none of the rows uses. Setting a spin box to the value it already
    // has emits no change, and the count of one below would fail.
    f.alpha()->setValue(50);
    f.view.slotSynchronisationGuiHw(true);
    QSignalSpy alpha(&f.view, &PexaOutputConfiguration::signalSetAlphaFilter);
    f.alpha()->setValue(value);
    QCOMPARE(alpha.count(), 1);
    QCOMPARE(alpha.at(0).at(0).toFloat(), float(100 - value) * 0.01f);
    // The line above repeats the expected arithmetic; this one checks it against the plain number
    // of the row, with room for float rounding.
    QVERIFY(std::fabs(alpha.at(0).at(0).toFloat() - processing) < 1e-6f);
    QCOMPARE(f.slider("sliderAlphaFilter")->value(), value);
    f.view.slotFilterValuesChanged();
    // One smoothing value fills two parameters, sub-codes 17 and 18, with the same weight.
    QCOMPARE(f.frames(), (QStringList{"D5 0117 " + hex4(sent), "D5 0118 " + hex4(sent)}));
}

void tst_pexa2310_outputview::lastDirectionBoxChecksTheOther()
{
    OutputViewFixture f;
    QSignalSpy velocity(&f.view, &Pexa2310_outputConfiguration::setVelocityOutput);
    f.check("checkBoxVelocityApproaching")->setChecked(false);
    // The value is a bit mask: 1 for approaching, 2 for receding. It is sent although this view
    // was never synchronised, unlike the windows, which wait for that.
    QCOMPARE(f.frames(), QStringList{"D5 010e 0002"});   // at once, not through the timer
    f.check("checkBoxVelocityReceding")->setChecked(false);
    QVERIFY(f.check("checkBoxVelocityApproaching")->isChecked());
    QVERIFY(!f.check("checkBoxVelocityReceding")->isChecked());
    // Unchecking the last direction turns the other one back on, so the mask goes straight from 2
    // to 1. A frame with 0000, no direction at all, must not appear in between.
    QCOMPARE(f.frames(), QStringList{"D5 010e 0001"});
    QCOMPARE(f.view.direction(), uint16_t(1));
    // The third argument of the velocity window carries the same mask, so processing and sensor
    // agree on the direction.
    QCOMPARE(velocity.last().at(2).value<uint16_t>(), uint16_t(1));
}

// --- Single-target filter -------------------------------------------------------------

void tst_pexa2310_outputview::reverseMap_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    // Filter 7 gives "highest amplitude" whatever the signal is. The signal decides the check box:
    // in these rows 0 and 3 uncheck it, while 1, 2 and the unknown -1 check it.
    QTest::newRow("filter 7, signal 1") << 1 << 7 << true << "highest amplitude";
    QTest::newRow("signal 3, filter 7") << 3 << 7 << false << "highest amplitude";
    QTest::newRow("range based minimum") << 2 << 3 << true << "min range";
    QTest::newRow("velocity based median") << 1 << 2 << true << "median velocity";
    QTest::newRow("range based mean") << 2 << 1 << true << "mean range";
    // Without a velocity or range signal, filter codes 1 to 4 name no entry, so the text set up
    // beforehand has to stay.
    QTest::newRow("no signal keeps the text") << 0 << 1 << false << "max velocity";
    QTest::newRow("unknown signal checks, keeps the text") << -1 << 3 << true << "max velocity";
}

void tst_pexa2310_outputview::reverseMap()
{
    QFETCH(int, signal);
    QFETCH(int, filter);
    QFETCH(bool, checked);
    QFETCH(QString, text);
    OutputViewFixture f(2);
    // Starts from signal 1 and filter 4, so a row that keeps the text can be told from one that
    // sets it.
    f.view.slotOutputSignal(2, 1);
    f.view.slotOutputFilter(2, 4);   // "max velocity"
    QCOMPARE(f.combo()->currentText(), QStringLiteral("max velocity"));
    // Drops whatever the setup sent, so the last comparison covers just the reports that follow.
    f.frames();
    f.view.slotOutputSignal(1, 9);   // another output's
    f.view.slotOutputSignal(2, signal);
    f.view.slotOutputFilter(2, filter);
    QCOMPARE(f.check("checkBoxSingleTargetFilter")->isChecked(), checked);
    // Smoothing can be edited exactly while the single-target filter is on, so both states must
    // follow the report together.
    QCOMPARE(f.alpha()->isEnabled(), checked);
    QCOMPARE(f.combo()->currentText(), text);
    QCOMPARE(f.frames(), QStringList());   // what the sensor reports is not sent back
}

void tst_pexa2310_outputview::choiceOnADisabledOutput_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("reportedSignal");
    QTest::addColumn<QStringList>("sent");
    // The order matters: the output is enabled first, then signal and filter are set, and the
    // three reads come last to fetch what the sensor accepted.
    QTest::newRow("Ok") << int(QMessageBox::Ok) << 1 << (QStringList{enable(1), signal(2), filter(3)} + reads);
    // A signal that the sensor already reported is not written again; enable and filter still are.
    QTest::newRow("Ok, signal already 2") << int(QMessageBox::Ok) << 2 << (QStringList{enable(1), filter(3)} + reads);
    // Cancel leaves out the enable and signal writes. The filter write and the three reads still
    // go out.
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << 1 << (QStringList{filter(3)} + reads);
}

void tst_pexa2310_outputview::choiceOnADisabledOutput()
{
    QFETCH(int, answer);
    QFETCH(int, reportedSignal);
    QFETCH(QStringList, sent);
    OutputViewFixture f;
    ScriptedDialogs dialogs;
    // Reports a disabled output whose signal is velocity or range. That checks the filter box, so
    // choosing a text acts on the sensor and brings up the warning.
    f.view.slotOutputEnabled(1, 0);
    f.view.slotOutputFilter(1, 0);
    f.view.slotOutputSignal(1, reportedSignal);
    QVERIFY(f.check("checkBoxSingleTargetFilter")->isChecked());
    f.frames();
    QSignalSpy active(&f.view, &PexaOutputConfiguration::signalTargetListOutputActive);
    // The answer has to be queued first, because the box opens and closes inside setCurrentText.
    dialogs.answerMessage(QMessageBox::StandardButton(answer));
    f.combo()->setCurrentText(QStringLiteral("min range"));
    QCOMPARE(dialogs.messages.size(), 1);
    const DialogMessage &box = dialogs.messages.first();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, QStringLiteral("Output Configuration will be changed !!!"));
    QCOMPARE(box.informativeText, QStringLiteral("If you proceed, output configuration will be changed"));
    QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(f.frames(), sent);
    // Processing is told once that the single-target output is active, with the output number,
    // whichever button was pressed.
    QCOMPARE(active.count(), 1);
    QCOMPARE(active.at(0).at(0).toBool(), true);
    QCOMPARE(active.at(0).at(1).toUInt(), 1u);
}

void tst_pexa2310_outputview::readBackWhileTheBoxIsOpenStillEnables()
{
    OutputViewFixture f;
    // Declared after the fixture because it keeps a pointer to the view.
    ReadBackWhileOpen dialogs(&f.view);
    f.view.slotOutputEnabled(1, 0);
    f.view.slotOutputFilter(1, 0);
    f.view.slotOutputSignal(1, 1);
    f.frames();
    f.combo()->setCurrentText(QStringLiteral("min range"));
    QCOMPARE(dialogs.messages.size(), 1);
    // The same frames as in the "Ok" row. The need to enable must be settled by the state from
    // before the box opened. If the view looked again afterwards, the read-back would make it seem
    // enabled and enable(1) would be missing.
    QCOMPARE(f.frames(), (QStringList{enable(1), signal(2), filter(3)} + reads));
}

void tst_pexa2310_outputview::playbackChoiceSendsNothing()
{
    // The second argument puts the view in playback. The choice then acts on recorded data, so
    // even a disabled output brings neither a frame nor a warning.
    OutputViewFixture f(3, true);
    ScriptedDialogs dialogs;
    f.view.slotOutputEnabled(3, 0);
    QSignalSpy active(&f.view, &PexaOutputConfiguration::signalTargetListOutputActive);
    f.check("checkBoxSingleTargetFilter")->setChecked(true);
    for (const char *text : {"mean range", "max velocity", "highest amplitude"})
        f.combo()->setCurrentText(QString::fromLatin1(text));
    QCOMPARE(f.frames(), QStringList());
    QCOMPARE(dialogs.messages.size(), 0);
    // The enabled report checked the box already (signal not reported yet),
    // so checking it changes nothing: one emission per text.
    QCOMPARE(active.count(), 3);
    for (const QList<QVariant> &args : active) {
        QCOMPARE(args.at(0).toBool(), true);
        QCOMPARE(args.at(1).toUInt(), 3u);
    }
}

// --- Plotting ---------------------------------------------------------------------

void tst_pexa2310_outputview::targetsByDirectionAndLed()
{
    OutputViewFixture f;
    ManualViewClock clock;
    f.view.setClock(&clock);
    // -3, 0 and +5 km/h; the strongest (30 dB) moves away.
    auto record = recordWith(1, {{-3 / 3.6f, 4, 10}, {0, 6, 5}, {5 / 3.6f, 8, 30}});
    f.view.clearOutputPlot();
    f.view.plotData(record.get());
    QCPGraph *red = f.plot()->graph(0);
    QCPGraph *green = f.plot()->graph(1);
    // Approaching targets have a negative velocity and go to graph 1 at their absolute value, so
    // -3 km/h lands at +3. The comparison is made in float because the record holds floats.
    QCOMPARE(green->dataCount(), 1);
    QCOMPARE(float(green->data()->at(0)->key), 3.0f);
    QCOMPARE(green->data()->at(0)->value, 4.0);
    // Graph 0 takes receding and standing targets. Its data is sorted by velocity, so the standing
    // target comes first.
    QCOMPARE(red->dataCount(), 2);
    QCOMPARE(red->data()->at(0)->key, 0.0);
    QCOMPARE(float(red->data()->at(1)->key), 5.0f);
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 3);
    // The displays show the strongest target, here the one at 8 m and 5 km/h with 30 dB, not the
    // first or the nearest.
    QCOMPARE(f.lcd("lcdRange")->value(), 8.0);
    QVERIFY(std::fabs(f.lcd("lcdVelocity")->value() - 5.0) < 1e-4);
    QCOMPARE(f.led()->getOnColor1(), QColor(Qt::red));
    QVERIFY(f.led()->isChecked());
    QVERIFY(!f.view.outputLed().isBlinking());

    // The same targets, but now the standing one is strongest with 40 dB. Standing is neither
    // direction, so the lamp turns orange and blinks.
    auto standing = recordWith(1, {{-3 / 3.6f, 4, 10}, {0, 6, 40}, {5 / 3.6f, 8, 30}});
    f.view.clearOutputPlot();
    f.view.plotData(standing.get());
    QCOMPARE(f.led()->getOnColor1(), QColor(255, 165, 0));
    QVERIFY(f.view.outputLed().isBlinking());

    auto approaching = recordWith(1, {{-3 / 3.6f, 4, 50}});
    f.view.plotData(approaching.get());
    QCOMPARE(f.led()->getOnColor1(), QColor(Qt::green));
    QVERIFY(!f.view.outputLed().isBlinking());

    // Starts the blinking again, so that the stop below has both a lit lamp and a running blink to
    // end.
    f.view.plotData(standing.get());
    f.view.setOutputLedActive(false);   // the live view stops
    QVERIFY(!f.led()->isChecked());
    QVERIFY(!f.view.outputLed().isBlinking());
}

void tst_pexa2310_outputview::noTargetBlinksUntilTheNextTarget()
{
    OutputViewFixture f(2);
    ManualViewClock clock(1000.0);
    f.view.setClock(&clock);
    auto empty = recordWith(2, {});
    f.view.plotData(empty.get());
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 0);
    QCOMPARE(f.lcd("lcdVelocity")->value(), 0.0);
    QCOMPARE(f.lcd("lcdRange")->value(), 0.0);
    for (const char *name : {"widgetHistogramVelocity", "widgetHistogramRange"}) {
        QCPGraph *history = f.plot(name)->graph(0);
        // A record without targets still adds a point with value 0 to both histories, at the time
        // of the clock. The curves run on through the gap instead of stopping.
        QCOMPARE(history->dataCount(), 1);
        QCOMPARE(history->data()->at(0)->key, 1000.0);
        QCOMPARE(history->data()->at(0)->value, 0.0);
        QCOMPARE(f.plot(name)->graph(1)->dataCount(), 1);   // the marker at 0
    }
    QVERIFY(f.view.outputLed().isBlinking());
    QCOMPARE(f.led()->getOnColor1(), QColor(255, 165, 0));
    // Blinking is the timer toggling the lamp.
    const bool lit = f.led()->isChecked();
    // Waits for either change of the lamp, since the test cannot know in which phase of the
    // blinking it looked.
    QTRY_VERIFY_WITH_TIMEOUT(f.led()->isChecked() != lit, 3000);

    clock.advance(0.1);
    auto one = recordWith(2, {{2, 3, 20}});
    f.view.plotData(one.get());
    QVERIFY(!f.view.outputLed().isBlinking());
    // The blinking may have stopped in its dark phase, so the lamp has to be switched on
    // explicitly for a target.
    QVERIFY(f.led()->isChecked());
}

void tst_pexa2310_outputview::playbackTakesTheChosenTargetIntoTheRecord()
{
    OutputViewFixture f(2, true);
    f.check("checkBoxSingleTargetFilter")->setChecked(true);
    f.combo()->setCurrentText(QStringLiteral("median range"));
    auto record = recordWith(2, {{1, 10, 10}, {2, 20, 20}, {3, 30, 30}});
    // The statistics are indexed by output number minus one, so output 2 is at index 1, and then
    // by the kind of statistic.
    tp_target_list_t &median = record->outputStatistics[1][viewkit::MedianRange];
    median.velocity = 4;
    median.range = 44;
    median.signal = 12;
    // A value in a neighbouring entry: if the view picked velocity instead of range, 55 would show
    // up instead of 44.
    record->outputStatistics[1][viewkit::MedianVelocity].range = 55;   // not the choice
    f.view.plotData(record.get());
    // The chosen target overwrites the first entry of the list, 10 becoming 44. The other entries
    // and the stored count of 3 stay, while display and plot work with one target.
    QCOMPARE(record->outputTargetList[1][0].range, 44.0f);   // the caller's record
    QCOMPARE(record->outputTargetList[1][1].range, 20.0f);
    QCOMPARE(record->nrOfOutputTargets[1], 3u);
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 1);
    QCOMPARE(f.plot()->graph(0)->dataCount(), 1);
    QCOMPARE(f.plot()->graph(0)->data()->at(0)->value, 44.0);

    // Off: the list as it is.
    f.check("checkBoxSingleTargetFilter")->setChecked(false);
    auto whole = recordWith(2, {{1, 10, 10}, {2, 20, 20}});
    f.view.plotData(whole.get());
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 2);
}

void tst_pexa2310_outputview::historyKeeps32Seconds()
{
    OutputViewFixture f;
    // The manual clock lets the test pass 32 seconds without waiting for them.
    ManualViewClock clock(5000.0);
    f.view.setClock(&clock);
    auto record = recordWith(1, {{1, 5, 10}});
    f.view.plotData(record.get());        // 5000
    clock.advance(20);
    f.view.plotData(record.get());        // 5020
    clock.advance(12.5);
    f.view.plotData(record.get());        // 5032.5: 5000 is older than 32 s
    for (const char *name : {"widgetHistogramVelocity", "widgetHistogramRange"}) {
        QCPGraph *history = f.plot(name)->graph(0);
        // At 5032.5 the limit is 5000.5, so the point at 5000 is dropped and those at 5020 and
        // 5032.5 remain.
        QCOMPARE(history->dataCount(), 2);
        QCOMPARE(history->data()->at(0)->key, 5020.0);
        // The axis shows 30 s, ending 0.25 s after the newest point. The 32 s of history reach
        // 2.25 s past its left edge, so points are removed out of sight.
        QCOMPARE(f.plot(name)->xAxis->range().lower, 5032.5 - 29.75);
        QCOMPARE(f.plot(name)->xAxis->range().upper, 5032.5 + 0.25);
    }
}

void tst_pexa2310_outputview::countAbove30PlotsThirty()
{
    OutputViewFixture f(3);
    // Built empty and filled by hand, because the count has to disagree with the number of entries
    // set.
    auto record = recordWith(3, {});
    for (int i = 0; i < 30; ++i)
        record->outputTargetList[2][i] = {1.0f, float(i + 1), 10.0f, 0.0f, 0};
    record->nrOfOutputTargets[2] = 40;   // what a replayed file may say
    f.view.plotData(record.get());
    // The count is cut to 30 before it is shown or used to read the list, so the ten entries
    // claimed beyond that are never plotted.
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 30);
    QCOMPARE(f.plot()->graph(0)->dataCount() + f.plot()->graph(1)->dataCount(), 30);
    // The range history takes one point per target, so a single record may add many points with
    // the same time.
    QCOMPARE(f.plot("widgetHistogramRange")->graph(0)->dataCount(), 30);
}

void tst_pexa2310_outputview::dominantDirection_data()
{
    QTest::addColumn<QVector<float>>("velocities");
    QTest::addColumn<QVector<float>>("strengths");
    QTest::addColumn<int>("direction");
    // The result is 0 for receding, 1 for approaching and 2 when neither applies: no targets, no
    // strength, or a standing target as the strongest.
    QTest::newRow("none") << QVector<float>{} << QVector<float>{} << 2;
    // A target has to be stronger than 0 dB to count at all, so a moving target at 0 dB still
    // gives 2.
    QTest::newRow("all at 0 dB") << QVector<float>{3} << QVector<float>{0} << 2;
    QTest::newRow("strongest receding") << QVector<float>{-1, 2} << QVector<float>{5, 9} << 0;
    QTest::newRow("strongest approaching") << QVector<float>{-1, 2} << QVector<float>{9, 5} << 1;
    // An equal strength does not replace an earlier target, so the order of the list decides a
    // tie.
    QTest::newRow("first of equals") << QVector<float>{-1, 2} << QVector<float>{7, 7} << 1;
    QTest::newRow("strongest standing") << QVector<float>{0, 2} << QVector<float>{9, 5} << 2;
}

void tst_pexa2310_outputview::dominantDirection()
{
    QFETCH(QVector<float>, velocities);
    QFETCH(QVector<float>, strengths);
    QFETCH(int, direction);
    QVector<tp_target_list_t> targets(velocities.size());
    for (int i = 0; i < targets.size(); ++i)
        targets[i] = {velocities.at(i), 1.0f, strengths.at(i), 0.0f, 0};
    QCOMPARE(dominantTargetDirection(targets.data(), uint16_t(targets.size())), direction);
}

// --- Units, limits, range area ------------------------------------------------------

void tst_pexa2310_outputview::farRangeInFeet()
{
    OutputViewFixture f;
    f.view.slotReceiveUnitParameters(feetKmh);
    f.view.slotRangeAreaChanged(1);
    QVERIFY(f.check("checkBoxDistanceFar")->isChecked());
    QVERIFY(!f.check("checkBoxDistanceNear")->isChecked());
    // The far limit of 150 m is 492.126 ft and is shown as the whole number 492. The near limit of
    // 50 m, 164.04 ft, becomes 164 in the same way.
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->maximum(), 492.0);
    QCOMPARE(f.box("doubleSpinBoxRangeMin")->maximum(), 492.0);
    QCOMPARE(f.slider("sliderRangeMax")->maximum(), 492);
    QCOMPARE(f.plot()->yAxis->range().lower, -1.0);
    QCOMPARE(f.plot()->yAxis->range().upper, 492.0);
    QCOMPARE(f.frames(), QStringList());   // the sensor's own answer is not sent back
    // An unknown area leaves boxes and limits alone, so the view keeps the last area it
    // understood.
    f.view.slotRangeAreaChanged(7);        // no such area
    QVERIFY(f.check("checkBoxDistanceFar")->isChecked());
    f.view.slotRangeAreaChanged(0);
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->maximum(), 164.0);
}

void tst_pexa2310_outputview::rangeLimitsFollowTheUnit_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("nearLimit");   // 50 m shown in the unit
    QTest::addColumn<double>("farLimit");    // 150 m
    QTest::newRow("m") << "m" << 1.0 << 50.0 << 150.0;
    QTest::newRow("ft") << "ft" << 3.28084 << 164.0 << 492.0;
    QTest::newRow("mm") << "mm" << 1000.0 << 50000.0 << 150000.0;
}

// The area limits in the unit shown, from a unit change, the sensor's area
// and the sensor block alike: a stored window arrives whole and goes to the
// processing object in metres as stored.
void tst_pexa2310_outputview::rangeLimitsFollowTheUnit()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(double, nearLimit);
    QFETCH(double, farLimit);
    const auto limitIs = [](OutputViewFixture &f, double limit) {
        return f.box("doubleSpinBoxRangeMax")->maximum() == limit && f.box("doubleSpinBoxRangeMin")->maximum() == limit
            && f.slider("sliderRangeMax")->maximum() == int(limit);
    };
    // What a one-decimal box shows for a length in metres: 140 m is 459.3176 ft and reads 459.3.
    const auto shown = [factor](double metres) { return std::round(metres * factor * 10) / 10; };   // one decimal

    OutputViewFixture f;
    f.view.slotReceiveUnitParameters(units(qPrintable(unit), factor, "km/h", 3.6));
    QVERIFY(limitIs(f, nearLimit));
    f.view.slotRangeAreaChanged(1);
    QVERIFY(limitIs(f, farLimit));
    f.view.slotRangeAreaChanged(0);
    QVERIFY(limitIs(f, nearLimit));

    QSignalSpy range(&f.view, &PexaOutputConfiguration::setRangeOutput);
    Pexa2310_parameter_t block;
    // Zeroes the block so that the fields not set here hold known values for the view to read.
    std::memset(&block, 0, sizeof block);
    block.output1.directionFlags = 3;
    // The view is in the near area when the loop starts, and 140 m is above its limit of 50 m. The
    // area must be applied before the window, because a spin box would cut the value to its old
    // maximum.
    for (const auto &[area, maxRange, limit] : {std::tuple{1, 140.0, farLimit}, std::tuple{0, 40.0, nearLimit}}) {
        block.rangeArea = uint16_t(area);
        block.output1.minRange = 2;
        block.output1.maxRange = float(maxRange);
        f.view.applyOutputParameters(&block);
        QVERIFY2(limitIs(f, limit), qPrintable(QString::number(area)));
        QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), shown(maxRange));
        QCOMPARE(f.box("doubleSpinBoxRangeMin")->value(), shown(2));
        QVERIFY(!range.isEmpty());
        const double sent = range.last().at(1).value<float32_t>();
        // The value passes through a box with one decimal, so it may be off by half a step of
        // 0.05, converted back to metres. In feet, 459.3 returns as about 139.995 m, well inside
        // the 0.015 m allowed; the 1e-4 covers float rounding.
        QVERIFY2(std::fabs(sent - maxRange) < 0.05 / factor + 1e-4, qPrintable(QString::number(sent)));
    }
}

void tst_pexa2310_outputview::rangeAreaBoxesSendAndRead()
{
    OutputViewFixture f;
    // A click stands for the user's choice, which is written and then read back. An area reported
    // by the sensor moves the same boxes but sends nothing.
    f.check("checkBoxDistanceFar")->click();
    QVERIFY(!f.check("checkBoxDistanceNear")->isChecked());
    QCOMPARE(f.frames(), (QStringList{"D3 0010 0001", "D2 0010"}));
    f.check("checkBoxDistanceNear")->click();
    QCOMPARE(f.frames(), (QStringList{"D3 0010 0000", "D2 0010"}));
}

void tst_pexa2310_outputview::velocityUnitSetsTheAxis_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("axis");
    // The axis ends at 250 km/h in the unit shown, as a whole number: 69.44 m/s gives 69, and
    // 155.34 mph gives 155.
    QTest::newRow("mph") << "mph" << 2.23694 << 155.0;
    QTest::newRow("m/s") << "m/s" << 1.0 << 69.0;
    QTest::newRow("km/h") << "km/h" << 3.6 << 250.0;
}

void tst_pexa2310_outputview::velocityUnitSetsTheAxis()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(double, axis);
    OutputViewFixture f;
    f.view.slotReceiveUnitParameters(units("m", 1.0, qPrintable(unit), factor));
    QCOMPARE(f.plot()->xAxis->range().upper, axis);
    QCOMPARE(f.plot()->xAxis->range().lower, -1.0);
    QCOMPARE(f.plot("widgetHistogramVelocity")->yAxis->range().upper, axis);
    QCOMPARE(f.child<QGroupBox>("groupBox_velcity")->title(), "Velocity [" + unit + "]");
    QCOMPARE(f.plot()->xAxis->label(), "Velocity [" + unit + "]");
}

void tst_pexa2310_outputview::metresToFeetRescalesSilently()
{
    OutputViewFixture f;
    f.box("doubleSpinBoxRangeMin")->setValue(1.0);
    f.box("doubleSpinBoxRangeMax")->setValue(10.0);
    f.view.slotSynchronisationGuiHw(true);
    f.frames();
    QSignalSpy range(&f.view, &PexaOutputConfiguration::setRangeOutput);
    f.view.slotReceiveUnitParameters(feetKmh);
    // 1 m is 3.28 ft and reads 3.3, and 10 m reads 32.8. The slider holds whole numbers and drops
    // the fraction, giving 32.
    QCOMPARE(f.box("doubleSpinBoxRangeMin")->value(), 3.3);
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), 32.8);
    QCOMPARE(f.slider("sliderRangeMax")->value(), 32);
    QCOMPARE(f.child<QGroupBox>("groupBox_range")->title(), QStringLiteral("Range [ft]"));
    // The window stays the same length in another unit, so processing must not hear of it. The
    // rounding from 3.28 to 3.3 would otherwise alter the filter.
    QCOMPARE(range.count(), 0);
    // A direct write attempt while synchronised shows that the rescaling did not mark the window
    // as changed.
    f.view.slotFilterValuesChanged();
    QTest::qWait(50);
    QCOMPARE(f.frames(), QStringList());
    QCOMPARE(f.view.getOutputSettings().units.unitRange, QStringLiteral("ft"));
}

void tst_pexa2310_outputview::unitBroadcastAfterMaxSpeed()
{
    OutputViewFixture f;
    f.view.slotSetMaxSpeed(50);
    QCOMPARE(f.plot()->xAxis->range().upper, 50.0);
    QCOMPARE(f.box("doubleSpinBoxVelocityMax")->maximum(), 50.0);
    f.view.slotReceiveUnitParameters(metresKmh);   // identical units: the unit steps still run
    QCOMPARE(f.plot()->xAxis->range().lower, -1.0);
    QCOMPARE(f.plot()->xAxis->range().upper, 250.0);
    // The unit steps reset the axis to 250 but leave the limits of the boxes and sliders at the
    // maximum speed of 50, so the axis and the limits may differ from here on.
    QCOMPARE(f.box("doubleSpinBoxVelocityMax")->maximum(), 50.0);
    QCOMPARE(f.box("doubleSpinBoxVelocityMin")->maximum(), 50.0);
    QCOMPARE(f.slider("sliderVelocityMax")->maximum(), 50);
    QCOMPARE(f.slider("sliderVelocityMin")->maximum(), 50);
}

void tst_pexa2310_outputview::engineeringFactorScalesThePlotOnly()
{
    OutputViewFixture f;
    f.view.slotReceiveEngineeringMode(true);
    QVERIFY(!f.box("doubleSpinBoxVelocityFactor")->isHidden());
    f.view.slotSynchronisationGuiHw(true);
    QSignalSpy velocity(&f.view, &Pexa2310_outputConfiguration::setVelocityOutput);
    f.box("doubleSpinBoxVelocityFactor")->setValue(2.0);
    f.view.slotFilterValuesChanged();
    // The factor belongs to the display alone: synchronised or not, it gives no frame and no new
    // window for processing.
    QCOMPARE(f.frames(), QStringList());
    QCOMPARE(velocity.count(), 0);
    auto record = recordWith(1, {{5, 3, 10}, {-2, 4, 20}});   // m/s
    f.view.plotData(record.get());
    // The casts repeat the view's steps, each narrowed to float: 5 m/s times 2 times 3.6 is 36
    // km/h. They matter for values such as 14.4, where the float result differs from the double by
    // more than QCOMPARE accepts.
    QCOMPARE(f.plot()->graph(0)->data()->at(0)->key, double(float(float(5 * 2.0) * 3.6)));
    // The approaching target is plotted at +14.4, while the display keeps the sign and shows
    // -14.4.
    QCOMPARE(f.plot()->graph(1)->data()->at(0)->key, double(-float(float(-2 * 2.0) * 3.6)));
    QCOMPARE(f.lcd("lcdVelocity")->value(), double(float(float(-2 * 2.0) * 3.6)));
    f.view.slotReceiveEngineeringMode(false);
    QVERIFY(f.box("doubleSpinBoxVelocityFactor")->isHidden());
    QVERIFY(f.child<QLabel>("label_velocityOffset")->isHidden());
}

void tst_pexa2310_outputview::blockSmoothingIsShownInverted()
{
    OutputViewFixture f(2);
    Pexa2310_parameter_t block;
    std::memset(&block, 0, sizeof block);
    block.rangeArea = 1;
    block.output2.filterWeight = 30;
    block.output2.minRange = 2;
    // 120 m fits just the far area, so the value arrives whole only if rangeArea is applied before
    // the window.
    block.output2.maxRange = 120;
    block.output2.directionFlags = 2;
    block.output2.enabled = 1;
    block.output2.signal = 2;
    block.output2.filter = 4;
    // If this output were read by mistake, the box would show 10 instead of 70.
    block.output1.filterWeight = 90;   // another output's
    f.view.applyOutputParameters(&block);
    QCOMPARE(f.alpha()->value(), 70);
    QCOMPARE(f.slider("sliderAlphaFilter")->value(), 70);
    QVERIFY(f.check("checkBoxDistanceFar")->isChecked());
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), 120.0);
    QVERIFY(f.check("checkBoxVelocityReceding")->isChecked());
    QVERIFY(!f.check("checkBoxVelocityApproaching")->isChecked());
    // Signal 2 with filter 4 gives "max range", and signal 2 also checks the filter box.
    QCOMPARE(f.combo()->currentText(), QStringLiteral("max range"));
    QVERIFY(f.check("checkBoxSingleTargetFilter")->isChecked());
}

void tst_pexa2310_outputview::velocityInformationInMetresPerSecond()
{
    OutputViewFixture f;
    analogSpeedMeasurement tab;
    connect(&f.view, &Pexa2310_outputConfiguration::signalVelocityInformation, &tab,
            &analogSpeedMeasurement::slotConfigureTachometer);
    QSignalSpy information(&f.view, &Pexa2310_outputConfiguration::signalVelocityInformation);
    // The maximum goes first so that a minimum of 36 lies below it and no repair adds another
    // emission.
    f.box("doubleSpinBoxVelocityMax")->setValue(180.0);
    f.box("doubleSpinBoxVelocityMin")->setValue(36.0);
    QCOMPARE(information.count(), 2);
    // 36 and 180 km/h are sent as 10 and 50 m/s. The tab turns them back into its own unit, which
    // the gauge limits below confirm.
    QCOMPARE(information.last().at(0).toDouble(), 10.0);
    QCOMPARE(information.last().at(1).toDouble(), 50.0);
    auto *gauge = tab.findChild<ManoMeter *>(QStringLiteral("tachometer"));
    QVERIFY(gauge);
    QCOMPARE(gauge->minimum(), 36.0);   // the tab shows km/h
    QCOMPARE(gauge->maximum(), 180.0);
}

// Pictures for the developer to look at (<build>/renders/): the view as
// constructed, and with five targets inside and outside the filter band.
void tst_pexa2310_outputview::pictureEmptyAndWithFiveTargets()
{
    OutputViewFixture f;
    ManualViewClock clock(1767225600.0);
    // A fixed start time keeps the time axes of the pictures alike from run to run.
    f.view.setClock(&clock);
    f.view.resize(1163, 682);
    f.view.show();
    // The view has to be on screen before it is grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    auto empty = recordWith(1, {});
    f.view.plotData(empty.get());
    QCoreApplication::processEvents();
    QVERIFY(!rendersupport::saveGrab(f.view, QStringLiteral("outputview2310_empty")).isEmpty());

    f.box("doubleSpinBoxRangeMin")->setValue(5);
    f.box("doubleSpinBoxRangeMax")->setValue(30);
    f.box("doubleSpinBoxVelocityMin")->setValue(20);
    f.box("doubleSpinBoxVelocityMax")->setValue(120);
    f.check("checkBoxSingleTargetFilter")->setChecked(true);
    f.view.slotFilterValuesChanged();   // the band follows the window with the (here empty) sensor write
    QCPGraph *lower = f.plot()->graph(2);
    // The band is drawn with two graphs of two points each: graph 2 runs along the minimum range
    // from velocity 20 to 120, and graph 3 along the maximum. The area between them is filled in
    // translucent green.
    QCOMPARE(lower->dataCount(), 2);
    QCOMPARE(lower->data()->at(0)->key, 20.0);
    QCOMPARE(lower->data()->at(1)->key, 120.0);
    QCOMPARE(lower->data()->at(0)->value, 5.0);
    QCOMPARE(f.plot()->graph(3)->data()->at(0)->value, 30.0);
    QCOMPARE(lower->brush().color(), QColor(0, 255, 0, 50));
    QCOMPARE(lower->channelFillGraph(), f.plot()->graph(3));
    // km/h 60, 90 and 30 inside the band, 150 receding outside, 40 approaching.
    for (int i = 0; i < 10; ++i) {
        // Ten records 1.5 s apart fill 15 s of history, enough to show a curve. The first target
        // moves from 12.0 to 14.7 m on the way.
        clock.advance(1.5);
        auto five = recordWith(1, {{60 / 3.6f, 12.0f + i * 0.3f, 35},
                                   {90 / 3.6f, 20, 20},
                                   {30 / 3.6f, 8, 15},
                                   {150 / 3.6f, 40, 10},
                                   {-40 / 3.6f, 25, 12}});
        // Clears the targets of the previous record, so the counts after the loop belong to the
        // last one: four receding and one approaching.
        f.view.clearOutputPlot();
        f.view.plotData(five.get());
    }
    QCoreApplication::processEvents();
    QCOMPARE(f.plot()->graph(0)->dataCount(), 4);
    QCOMPARE(f.plot()->graph(1)->dataCount(), 1);
    QVERIFY(!rendersupport::saveGrab(f.view, QStringLiteral("outputview2310_five_targets")).isEmpty());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the test class, with its Q_OBJECT, is defined in this source file and not in a
// header.
QTEST_MAIN(tst_pexa2310_outputview)
#include "tst_pexa2310_outputview.moc"
