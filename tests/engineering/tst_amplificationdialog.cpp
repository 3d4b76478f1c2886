// The amplification dialog's behaviour on a headless protocol object (guard
// open, connected flag set by hand): the read-outs, the debounced slider and
// limit writes, the switch sent at once, the read-backs that send nothing
// back, showing on the potentiometer value, the limits plot and the failure
// box. Timers are waited for by their time-out signal, never by a sleep.
#include <QtTest>

#include <QElapsedTimer>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>

#include <qcustomplot.h>

#include <cmath>
#include <memory>

#include "amplificationfixture.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"

namespace {

// The factor at a slider position for limits in dB, worked from the
// definition: linear between the factors of the two limits.
double factorAt(double lowDb, double highDb, int position)
{
    // An amplitude ratio in dB is 20 * log10(factor), so the factor is 10^(dB / 20): 26 dB gives
    // 19.9526 and 53 dB gives 446.684.
    const double low = std::pow(10.0, lowDb / 20.0);
    const double high = std::pow(10.0, highDb / 20.0);
    // The slider's 0 to 255 runs evenly over factors, not over dB. Position 128 between 26 and 53
    // dB gives 19.9526 + 426.731 * 128 / 255 = 234.155, which is 47.39 dB; an even run in dB would
    // give about 39.55.
    return low + (high - low) * position / 255.0;
}

// Returns the number the display holds, not its digits, so the tests can compare far more finely
// than the display reads.
double lcd(const AmplificationFixture &f, const char *name)
{
    return f.find<QLCDNumber>(name)->value();
}

QString labelText(const AmplificationFixture &f)
{
    return f.find<QLabel>("labelSliderAmplification")->text();
}

} // namespace

// Qt Test runs init and cleanup around each test function and, for those with a _data partner,
// around each row. The tests build their own dialog as a local, so it is already destroyed when
// cleanup looks for warnings, and no slider position, timer or queued frame carries over to the
// next test.
class tst_amplificationdialog : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    // Lives from init to cleanup; the tests read the message boxes raised meanwhile from its
    // messages list.
    std::unique_ptr<ScriptedDialogs> m_dialogs;

private slots:
    // The headless protocol object's statistics at its end are of no interest here.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.protocol.info=false")); }

    void init()
    {
        // The warning guard is made first and goes last, so it also covers the setting up and
        // taking down of the scripted dialogs.
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
    }

    void cleanup()
    {
        // Taken down before the warnings are compared, so that a warning raised by this step still
        // fails the test.
        m_dialogs.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // --- Read-outs ------------------------------------------------------------------

    void readOutsAtConstruction()
    {
        AmplificationFixture f;
        QCOMPARE(labelText(f), QStringLiteral("255 (actual: 0)"));
        // Compared with the float widened to double: QCOMPARE allows doubles to differ by about
        // one part in 10^12, and 19.95f is further than that from 19.95.
        QCOMPARE(lcd(f, "lcdLinear"), double(19.95f));
        QVERIFY(std::abs(lcd(f, "lcdDB") - 25.9989) < 1e-4);
        // The dB read-out has to come from the same single-precision factor as the linear one; the
        // rounded 25.9989 above would not show a difference in the last digits.
        QVERIFY(std::abs(lcd(f, "lcdDB") - 20 * std::log10(double(19.95f))) < 1e-12);

        // The product's limits change nothing until the slider moves.
        f.dialog.slotAmplification(26.0f, 53.0f);
        QCOMPARE(labelText(f), QStringLiteral("255 (actual: 0)"));
        // 26 dB would read 19.9526 and 26.0000 here, so a read-out refreshed by the slot alone
        // fails both this line and the next.
        QCOMPARE(lcd(f, "lcdLinear"), double(19.95f));
        QVERIFY(std::abs(lcd(f, "lcdDB") - 25.9989) < 1e-4);
    }

    // Both ends and one point between them: the ends must give back the two limits, and the middle
    // shows that the interpolation runs over the factors.
    void readOutsFollowTheSlider_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<double>("linear");   // as the figures read, rounded
        QTest::addColumn<double>("dB");
        QTest::newRow("0") << 0 << 19.9526 << 26.0000;
        QTest::newRow("128") << 128 << 234.155 << 47.390;
        QTest::newRow("255") << 255 << 446.684 << 53.0000;
    }

    void readOutsFollowTheSlider()
    {
        QFETCH(int, position);
        QFETCH(double, linear);
        QFETCH(double, dB);
        AmplificationFixture f;
        f.dialog.slotAmplification(26.0f, 53.0f);
        // A slider emits valueChanged only when its value really changes. It therefore goes to
        // another position first: to 1 for the row 0, to 0 for the other rows.
        f.slider()->setValue(position == 0 ? 1 : 0);   // a move that reaches position
        f.slider()->setValue(position);

        QCOMPARE(labelText(f), QStringLiteral("255 (actual: %1)").arg(position));
        const double reference = factorAt(26.0, 53.0, position);
        // The factors pass through single precision.
        QVERIFY2(std::abs(lcd(f, "lcdLinear") - reference) < 1e-4 * reference,
                 qPrintable(QString::number(lcd(f, "lcdLinear"), 'g', 9)));
        // An error of one part in a million in the factor is about 8.7e-6 dB, so this bound is
        // roughly as strict as single precision makes sensible.
        QVERIFY(std::abs(lcd(f, "lcdDB") - 20 * std::log10(reference)) < 1e-5);
        // The fixed figures of the row back up factorAt: a mistake made in both the helper and the
        // dialog would pass the comparison above but not this one.
        QVERIFY(std::abs(lcd(f, "lcdLinear") - linear) < 1e-3);
        QVERIFY(std::abs(lcd(f, "lcdDB") - dB) < 1e-3);
        // Moving the slider before any read-back sends nothing.
        QVERIFY(!f.valueTimer()->isActive());
        QCOMPARE(f.sent(), QStringList());
    }

    // A gain range up to 110 dB: at the top the factor 316227.8 needs six
    // whole digits and a decimal, more than the read-out's five; it is shown
    // whole rather than as an exponent.
    void readOutsShowTheWholeFactor()
    {
        AmplificationFixture f;
        f.dialog.slotAmplification(26.0f, 110.0f);
        f.slider()->setValue(1);
        f.slider()->setValue(255);
        const double reference = factorAt(26.0, 110.0, 255);
        QVERIFY(std::abs(lcd(f, "lcdLinear") - reference) < 1e-4 * reference);
        for (const char *name : {"lcdLinear", "lcdDB"}) {
            auto *readOut = f.dialog.findChild<QLCDNumber *>(QLatin1String(name));
            // The text is counted with its decimal point: 316227.8 takes 8 places and 110.0 takes
            // 5. The digit count must reach that length for the number to fit.
            const QString text = QString::number(readOut->value(), 'f', 1);
            QVERIFY2(readOut->digitCount() >= text.size(),
                     qPrintable(QStringLiteral("%1: %2 on %3 digits").arg(name, text).arg(readOut->digitCount())));
        }
    }

    // --- Forwarding -----------------------------------------------------------------

    void nothingForwardedBeforeTheFirstReadBack()
    {
        AmplificationFixture f;
        f.slider()->setValue(40);
        f.spin("spinBoxOffset")->setValue(5);
        f.automatic()->setChecked(true);   // only the reads, since not forwarding
        // Checking the box queues the two reads even now, but no D5 0700 write. Taking the list
        // also empties it, so the check at the end sees the later limit change alone.
        QCOMPARE(f.sent(), (QStringList{"D4 0700", "D4 0680"}));
        f.spin("spinBoxUpperDecrement")->setValue(4000);
        QVERIFY(!f.valueTimer()->isActive());
        QCOMPARE(f.sent(), QStringList());
    }

    // Twenty moves less than a second apart queue one write, with the last
    // value, a full interval after the last move.
    void dragSendsOneWrite()
    {
        // The timer is restarted by each move. The 19 pauses of 30 ms last about 570 ms, so a
        // timer started once by the first move would fire some 430 ms after the last one and fail
        // the 950 ms check below.
        AmplificationFixture f;
        f.readBack(0, 819, 3276, 1638, 2457, 1, 5);
        QCOMPARE(f.slider()->value(), 5);
        QCOMPARE(f.sent(), QStringList());   // the read-back sends nothing back

        // The spy is in place before the first move, so a time-out that comes during the drag is
        // counted too.
        QSignalSpy timeouts(f.valueTimer(), &QTimer::timeout);
        QElapsedTimer clock;
        clock.start();
        qint64 lastMove = 0;
        qint64 longestGap = 0;
        for (int i = 1; i <= 20; ++i) {
            f.slider()->setValue(10 * i);
            const qint64 now = clock.elapsed();
            longestGap = qMax(longestGap, now - lastMove);
            lastMove = now;
            if (i < 20)
                QTest::qWait(30);
        }
        // On a stalled machine the timer may rightly run out in mid-drag and cause a second write.
        // That says nothing about the dialog, so the test is skipped instead of failed.
        if (longestGap > 900 || timeouts.count() > 0)
            QSKIP("the machine held the test up for longer than the debounce");
        QVERIFY(timeouts.wait(5000));
        const qint64 waited = clock.elapsed() - lastMove;
        QVERIFY2(waited >= 950, qPrintable(QString::number(waited)));   // coarse timers may be 5 % early
        const QList<DecodedRequest> frames = f.sentFrames();
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.at(0).describe(), potiFrame(200));
        QCOMPARE(frames.at(0).retries, 3);
        // The value travels as two bytes, high byte first: 200 is 00 c8.
        QCOMPARE(frames.at(0).frame, buildertest::request(f.builder.deviceAddress(), 0xD5, 0x0680, hex("00 c8")));
        QVERIFY(!f.valueTimer()->isActive());
    }

    // A time-out without a connection sends nothing, and the change is not
    // sent later: the next write carries only what changed since.
    void timeOutWhileNotConnectedDropsTheChange()
    {
        // The slider move to 99 would be D5 0680 0063. It must be missing from both lists taken
        // after the connection is back, although the slider still stands at 99.
        AmplificationFixture f;
        f.readBack(0, 819, 3276, 1638, 2457, 1, 5);
        f.setConnected(false);
        f.slider()->setValue(99);
        QVERIFY(AmplificationFixture::waitForTimeout(f.valueTimer()));
        QCOMPARE(f.sent(), QStringList());

        f.setConnected(true);
        f.automatic()->setChecked(true);
        // The flag and five values make one text of four-digit words: 1, 819, 3276, 1638, 2457, 1
        // become "D5 0700 000103330ccc066609990001". The two reads follow the write, in this
        // order.
        QCOMPARE(f.sent(), (QStringList{automaticFrame(1, 819, 3276, 1638, 2457, 1), "D4 0700", "D4 0680"}));
        f.spin("spinBoxOffset")->setValue(7);
        QVERIFY(AmplificationFixture::waitForTimeout(f.valueTimer()));
        QCOMPARE(f.sent(), QStringList{automaticFrame(1, 819, 3276, 1638, 2457, 7)});
    }

    void hideStopsForwardingUntilTheNextReadBack()
    {
        // The read-back opens forwarding, so the idle timer after the move to 60 can only be the
        // work of hide().
        AmplificationFixture f;
        f.readBack(0, 819, 3276, 1638, 2457, 1, 5);
        f.dialog.show();
        f.dialog.hide();
        f.slider()->setValue(60);
        QVERIFY(!f.valueTimer()->isActive());

        f.dialog.slotCalPotis(61);   // any read-back opens it again, also while hidden
        QCOMPARE(f.sent(), QStringList());
        f.slider()->setValue(62);
        QVERIFY(AmplificationFixture::waitForTimeout(f.valueTimer()));
        QCOMPARE(f.sent(), QStringList{potiFrame(62)});
    }

    // --- Automatic switch -----------------------------------------------------------

    void switchIsSentAtOnce_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("checking sends 1") << true;
        QTest::newRow("unchecking sends 0") << false;
    }

    void switchIsSentAtOnce()
    {
        QFETCH(bool, checked);
        AmplificationFixture f;
        // The read-back carries the opposite flag, so that the click brings the box to the state
        // of the row. For "unchecking" this checks the box first, which queues the two reads.
        f.readBack(checked ? 0 : 1, 100, 3500, 1100, 2100, 4, 30);
        f.sent();   // the reads of a box the read-back flipped
        f.automatic()->click();
        QCOMPARE(f.automatic()->isChecked(), checked);

        const QList<DecodedRequest> frames = f.sentFrames();
        QStringList texts;
        for (const DecodedRequest &r : frames)
            texts << r.describe();
        QCOMPARE(texts, (QStringList{automaticFrame(checked, 100, 3500, 1100, 2100, 4), "D4 0700", "D4 0680"}));
        // The six 16-bit words take up 12 of the 23 bytes; the rest is the frame around them and
        // the command's address.
        QCOMPARE(frames.at(0).frame.size(), 23);
        // Unlike the debounced potentiometer write, which is queued with 3 retries, the switch is
        // queued with none.
        QCOMPARE(frames.at(0).retries, 0);
        // In automatic mode the slider is locked, since the manual value has no say then.
        QCOMPARE(f.slider()->isEnabled(), !checked);
        QVERIFY(!f.valueTimer()->isActive());
    }

    void switchWithoutConnectionSendsNothing()
    {
        AmplificationFixture f;
        f.readBack(0, 819, 3276, 1638, 2457, 1, 5);
        f.setConnected(false);
        f.automatic()->setChecked(true);
        // The slider follows the box and not the connection: it is locked and released although
        // neither change is sent.
        QVERIFY(!f.slider()->isEnabled());
        QCOMPARE(f.sent(), QStringList());
        f.automatic()->setChecked(false);
        QVERIFY(f.slider()->isEnabled());
        QCOMPARE(f.sent(), QStringList());
    }

    // --- Limits ---------------------------------------------------------------------

    void limitsRedrawWhileTheSwitchIsOff()
    {
        AmplificationFixture f;
        f.readBack(0, 819, 3276, 1638, 2457, 1, 5);
        QCustomPlot *plot = f.find<QCustomPlot>("amplificationPlot");
        // With the switch off, a limit starts the plot timer alone. Graph 3 draws the lower
        // decrement, so its first point tells when the redraw has happened.
        f.spin("spinBoxLowerDecrement")->setValue(500);
        QVERIFY(f.plotTimer()->isActive());
        QVERIFY(!f.valueTimer()->isActive());
        QCOMPARE(plot->graph(3)->data()->at(0)->value, 819.0);   // not yet
        QVERIFY(AmplificationFixture::waitForTimeout(f.plotTimer()));
        QCOMPARE(plot->graph(3)->data()->at(0)->value, 500.0);
        QVERIFY(!f.plotTimer()->isActive());

        // The offset is not drawn and, with the switch off, not sent.
        f.spin("spinBoxOffset")->setValue(9);
        QVERIFY(!f.plotTimer()->isActive());
        QVERIFY(!f.valueTimer()->isActive());
        QCOMPARE(f.sent(), QStringList());
    }

    void limitsAreSentOnceWhileTheSwitchIsOn()
    {
        AmplificationFixture f;
        f.readBack(1, 819, 3276, 1638, 2457, 1, 5);
        // The box starts unchecked, so a flag of 1 flips it and brings on the same two reads as a
        // click, but no write.
        QCOMPARE(f.sent(), (QStringList{"D4 0700", "D4 0680"}));   // the box flipped: read again
        f.dialog.slotAutomaticAmplification(1, 819, 3276, 1638, 2457, 1);
        QCOMPARE(f.sent(), QStringList());                          // the second read changes nothing

        f.spin("spinBoxUpperDecrement")->setValue(3900);
        f.spin("spinBoxLowerIncrement")->setValue(1200);
        f.spin("spinBoxOffset")->setValue(12);
        // The three changes fall within one debounce, as no event loop runs between them, and
        // leave as a single frame with all three values.
        QVERIFY(AmplificationFixture::waitForTimeout(f.valueTimer()));
        QCOMPARE(f.sent(), QStringList{automaticFrame(1, 819, 3900, 1200, 2457, 12)});

        // A read-back outside a box's range is clamped, and the clamped value is sent.
        f.dialog.slotAutomaticAmplification(1, 1500, 3276, 1638, 2457, 1);
        // 1023 is the top of this box's range. The write below is put together from the boxes, so
        // it carries 1023 (03ff) and not the 1500 that was read.
        QCOMPARE(f.spin("spinBoxLowerDecrement")->value(), 1023);
        f.spin("spinBoxOffset")->setValue(2);
        QVERIFY(AmplificationFixture::waitForTimeout(f.valueTimer()));
        QCOMPARE(f.sent(), QStringList{automaticFrame(1, 1023, 3276, 1638, 2457, 2)});
    }

    // --- Showing --------------------------------------------------------------------

    void showsOnThePotiValue_data()
    {
        // The third column tells whether the read-back itself brings the dialog up, so it is false
        // for a dialog that is already visible; the test then expects visible || readBackShows.
        QTest::addColumn<bool>("armed");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("readBackShows");
        QTest::newRow("armed, hidden") << true << false << true;
        QTest::newRow("not armed") << false << false << false;
        QTest::newRow("armed, already visible") << true << true << false;
    }

    void showsOnThePotiValue()
    {
        QFETCH(bool, armed);
        QFETCH(bool, visible);
        QFETCH(bool, readBackShows);
        AmplificationFixture f;
        if (visible)
            f.dialog.show();
        if (armed)
            f.dialog.setShowOnPotiValue();
        // The automatic values arrive first, as in readBack(). An armed dialog still waits for the
        // potentiometer value, so that it appears with both sets filled in.
        f.dialog.slotAutomaticAmplification(0, 819, 3276, 1638, 2457, 1);
        QCOMPARE(f.dialog.isVisible(), visible);   // the automatic read-back never shows it
        f.dialog.slotCalPotis(17);
        QCOMPARE(f.dialog.isVisible(), visible || readBackShows);
        QCOMPARE(f.slider()->value(), 17);
    }

    void hidingDisarms()
    {
        AmplificationFixture f;
        f.dialog.setShowOnPotiValue();
        f.dialog.slotCalPotis(3);
        QVERIFY(f.dialog.isVisible());
        f.dialog.hide();
        // The arming is used up by hide(): this value must not bring the dialog back. As a
        // read-back it does open forwarding again, which the second half needs.
        f.dialog.slotCalPotis(4);
        QVERIFY(f.dialog.isHidden());
        // ... and stops forwarding: a move now goes nowhere.
        f.dialog.setShowOnPotiValue();
        // Shown by hand this time, with no potentiometer value in between; hide() must clear the
        // arming and the forwarding all the same.
        f.dialog.show();
        f.dialog.hide();
        f.slider()->setValue(80);
        QVERIFY(!f.valueTimer()->isActive());
        f.dialog.slotCalPotis(5);
        QVERIFY(f.dialog.isHidden());
    }

    // --- Plot -----------------------------------------------------------------------

    void plotDrawsTheLimitsAndThreeSignals()
    {
        AmplificationFixture f;
        QCustomPlot *plot = f.find<QCustomPlot>("amplificationPlot");
        QCOMPARE(plot->graphCount(), 7);
        // Checks the points of the seven graphs against limits given from the top down: upper
        // decrement, upper increment, lower increment, lower decrement. These are graphs 0 to 3;
        // graphs 4 to 6 are the sample signals. QCOMPARE returns on a failure, so the lambda has
        // to return nothing.
        auto check = [plot](int ud, int ui, int li, int ld) {
            const int limits[] = {ud, ui, li, ld};
            for (int g = 0; g < 7; ++g) {
                const QSharedPointer<QCPGraphDataContainer> data = plot->graph(g)->data();
                QCOMPARE(data->size(), 1000);
                double low = 1e9, high = -1e9;
                for (int i = 0; i < 1000; ++i) {
                    QCOMPARE(data->at(i)->key, double(i));
                    low = qMin(low, data->at(i)->value);
                    high = qMax(high, data->at(i)->value);
                }
                if (g < 4) {
                    // A limit is a flat line: its lowest and highest point must both equal it
                    // exactly.
                    QCOMPARE(low, double(limits[g]));
                    QCOMPARE(high, double(limits[g]));
                    continue;
                }
                // The sampled sine comes within a step of its peaks.
                const double bottom = g == 5 ? li : g == 6 ? ld - 99 : ld;
                // With the first limits graph 4 swings over the full decrement band, 819 to 3276,
                // graph 5 stays in the increment band, 1638 to 2457, and graph 6 goes 99 beyond
                // the decrement limits on either side, 720 to 3375.
                const double top = g == 5 ? ui : g == 6 ? ud + 99 : ud;
                // The curve may not pass its bounds by more than rounding, yet must come within
                // 1.0 of them, so a signal drawn too small fails as well.
                QVERIFY2(low >= bottom - 1e-9 && low < bottom + 1.0, qPrintable(QString::number(low)));
                QVERIFY2(high <= top + 1e-9 && high > top - 1.0, qPrintable(QString::number(high)));
            }
            // Graph 4 at a point worked by hand: i = 100, sin(5.024).
            const double a = (ud - ld) / 2.0;
            // For limits 3276 and 819 the amplitude a is 1228.5 and the middle 2047.5; sin(5.024)
            // is about -0.9518, so the point lies near 878.2. This pins the phase, which the
            // extremes above do not.
            QVERIFY(std::abs(plot->graph(4)->data()->at(100)->value - (std::sin(5.024) * a + a + ld)) < 1e-9);
        };
        // No read-back has come yet: these are the limits the dialog starts with.
        check(3276, 2457, 1638, 819);

        QCOMPARE(plot->legend->visible(), true);
        QCOMPARE(plot->legend->font().family(), QStringLiteral("Helvetica"));
        QCOMPARE(plot->legend->font().pointSize(), 9);
        // The four limit lines have no legend entry; only the three signals do.
        QCOMPARE(plot->legend->itemCount(), 3);
        const char *names[] = {"Signal is in range", "Signal is too small", "Signal is too big"};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(plot->legend->hasItemWithPlottable(plot->graph(4 + i)));
            QCOMPARE(plot->graph(4 + i)->name(), QString::fromLatin1(names[i]));
        }
        // Two bands are filled between pairs of lines: green between the decrement limits and,
        // inside it, orange between the increment limits. Each fill belongs to the upper line, so
        // graph 2 has no brush of its own.
        QCOMPARE(plot->graph(0)->channelFillGraph(), plot->graph(3));
        QCOMPARE(plot->graph(1)->channelFillGraph(), plot->graph(2));
        QCOMPARE(plot->graph(0)->brush().color(), QColor(0, 255, 0, 50));
        QCOMPARE(plot->graph(1)->brush().color(), QColor(255, 140, 0, 50));
        QCOMPARE(plot->graph(2)->brush().style(), Qt::NoBrush);
        QCOMPARE(plot->graph(0)->pen(), QPen(QBrush(Qt::green), 3));
        QCOMPARE(plot->graph(1)->pen().color(), QColor(255, 140, 0));
        QCOMPARE(plot->graph(1)->pen().width(), 3);
        QCOMPARE(plot->graph(6)->pen().color(), QColor(Qt::red));
        for (int g = 0; g < 7; ++g) {
            QCOMPARE(plot->graph(g)->lineStyle(), QCPGraph::lsLine);
            QCOMPARE(plot->graph(g)->scatterStyle().shape(), QCPScatterStyle::ssNone);
        }
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Amplitude"));
        // The fixed range has room for the second set of limits below, whose largest signal
        // reaches 4000 + 99 = 4099.
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 4200));
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 1000));
        QVERIFY(!plot->xAxis->visible());

        // A read-back of other limits redraws the points after the plot delay.
        f.dialog.slotAutomaticAmplification(0, 200, 4000, 1500, 3000, 1);
        QVERIFY(AmplificationFixture::waitForTimeout(f.plotTimer()));
        check(4000, 3000, 1500, 200);
    }

    // --- Failure box and EEPROM -----------------------------------------------------

    void failureBoxForTheAutomaticWriteOnly_data()
    {
        // Only the first row is a failed write of the automatic values. The others miss it by one
        // thing each: another address, a read in place of a write, or a frame that cannot be taken
        // apart.
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<bool>("shown");
        const quint8 a = buildertest::DefaultAddress;
        QTest::newRow("D5 0700") << buildertest::request(a, 0xD5, 0x0700, QByteArray(12, '\0')) << true;
        QTest::newRow("D5 0680") << buildertest::request(a, 0xD5, 0x0680, hex("00 10")) << false;
        QTest::newRow("D4 0700") << buildertest::request(a, 0xD4, 0x0700, {}) << false;
        QTest::newRow("D5 0701") << buildertest::request(a, 0xD5, 0x0701, hex("00 01")) << false;
        QTest::newRow("no SD2 start") << hex("10 80 01 d5 07 00 16 16 16") << false;
        // Ends after the first byte of the address, so a slot that read on without checking the
        // length would run past the array.
        QTest::newRow("cut short") << hex("68 0f 0f 68 80 01 d5 07") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }

    void failureBoxForTheAutomaticWriteOnly()
    {
        QFETCH(QByteArray, frame);
        QFETCH(bool, shown);
        AmplificationFixture f;
        f.dialog.slotCommandFailed(frame);
        // The size is compared first: on a mismatch QCOMPARE leaves the test, so first() below is
        // not called on an empty list.
        QCOMPARE(m_dialogs->messages.size(), shown ? 1 : 0);
        if (shown) {
            const DialogMessage &box = m_dialogs->messages.first();
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.text, QStringLiteral("Command Failure"));
            QCOMPARE(box.informativeText, QStringLiteral("enable automatic amplification failed"));
        }
    }

    // Asks nothing and tests no connection: the link's guard decides.
    void eepromButtonSendsDf04()
    {
        AmplificationFixture f;
        f.find<QPushButton>("pushButton_saveAmplification")->click();
        f.setConnected(false);
        f.find<QPushButton>("pushButton_saveAmplification")->click();
        // Two clicks, two frames: the second was made with the connected flag cleared and is
        // queued just the same.
        QCOMPARE(f.sent(), (QStringList{"DF 04", "DF 04"}));
        f.builder.closeGuard();
        f.find<QPushButton>("pushButton_saveAmplification")->click();
        QCOMPARE(f.sent(), QStringList());
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    void withoutProtocolObjectNothingBreaks()
    {
        amplificationDialog dialog(nullptr);
        // A potentiometer value opens forwarding, so the steps after it reach the places where a
        // protocol object would be used. The dialog was not armed and so must still be hidden at
        // the end.
        dialog.slotCalPotis(10);
        dialog.findChild<QSlider *>(QStringLiteral("sliderManualAmplification"))->setValue(20);
        dialog.findChild<QCheckBox *>(QStringLiteral("checkBoxAutomaticAmplification"))->setChecked(true);
        dialog.slotValueChanged();
        dialog.findChild<QPushButton *>(QStringLiteral("pushButton_saveAmplification"))->click();
        QVERIFY(dialog.isHidden());
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included below,
// after the class.
QTEST_MAIN(tst_amplificationdialog)
#include "tst_amplificationdialog.moc"
