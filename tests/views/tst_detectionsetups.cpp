// The detection view's per-model side: the eight default setups, the bin
// factor and the x axis in bins or range units (against values computed
// here from the sweep bandwidth), the settings record and its round trip,
// the filling from the sensor block, and the saved-control lists.
#include <QtTest>

#include "detectionrig.h"
#include "recordbuilder.h"

#include <QAction>
#include <QMenu>

#include <cmath>
#include <functional>

namespace {

using A = DetectionConfigurationTestAccess;
using Setup = std::function<void(DetectionConfiguration &)>;

// The nearest float to the defined 299792458 m/s is 299792448, since floats of this size are 32
// apart. The expected values use the rounded figure because the comparisons go down to 1e-12.
constexpr double C = 299792448.0;   // the speed of light as a float holds it

// What a setup does to the line filter controls. Untouched is not a state of its own:
// defaultSetups() resolves it to whatever was shown before the setup ran.
enum class Filters { Shown, Hidden, Untouched };

QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QLatin1String(n);
    return out;
}

// findChild() matches object names with their case, so the capital L of the two LineFilter spin
// boxes has to stay as it is.
const QStringList lineFilterControls = names(
    {"lineFilter1_checkBox", "lineFilter1Slider", "LineFilter1spinBox", "lineFilter1_OffsetSlider",
     "lineFilter1_OffsetSpinBox", "lineFilter2_checkBox", "lineFilter2Slider", "LineFilter2spinBox",
     "lineFilter2_OffsetSlider", "lineFilter2_OffsetSpinBox"});

// Reads isHidden(), the widget's own hide flag, and not isVisible(), which stays false while the
// view's window has not been shown. A name without a widget fails the check for both values of
// shown, so a renamed control cannot pass as a hidden one.
bool allShown(QWidget *view, const QStringList &list, bool shown)
{
    for (const QString &name : list) {
        QWidget *w = view->findChild<QWidget *>(name);
        if (!w || w->isHidden() == shown)
            return false;
    }
    return true;
}

// The tolerance is absolute and inclusive. A NaN on either side makes the comparison false, so it
// fails the check.
bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// Chooses "Change x-axis to ..." as the context menu offers it.
void chooseMenuEntry(DetectionConfiguration &view, const QString &text)
{
    // The slot is run by a signal with a QAction as its sender, because the view behaves
    // differently without one: codesWithoutARangeRule() calls the same slot directly and gets
    // another axis. The connection is direct within one thread, so the slot has returned before
    // the local action is destroyed.
    QAction action(text);
    QObject::connect(&action, &QAction::triggered, &view, &DetectionConfiguration::slotChangeXAxis);
    action.trigger();
}

// The factor converts metres into the unit to be displayed, so 1.0 goes with "m" and 3.28084 with
// "ft".
unitParameter units(double factor, const char *unit)
{
    unitParameter u;
    u.factorRange = factor;
    u.unitRange = QLatin1String(unit);
    return u;
}

} // namespace

// Both types travel through the test tables as QVariants, which needs a metatype declaration. The
// macro specialises a Qt template, so it has to stand outside the unnamed namespace and ahead of
// the first addColumn() or QFETCH that uses the type.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Filters)

class tst_detectionsetups : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test function, so the registration is in place for
    // every rig and signal spy below.
    void initTestCase()
    {
        registerLinkMetaTypes();
    }

    // Each row stores its setup as a callable, because the setup methods differ in name and in
    // whether they take a product code. xUpper has to be a whole number, as it is also compared
    // with the integer xUpper of the plot record.
    void defaultSetups_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("xUpper");
        QTest::addColumn<Filters>("filters");
        using D = DetectionConfiguration;
        QTest::newRow("2310 for a 2390") << Setup([](D &v) { v.setupDefault_Pexa2310(Pexa_2310); }) << 2310 << 256.0
                                         << Filters::Shown;
        // Same setup as the row above with another argument: the code passed in has to become the
        // view's product code, here 2440.
        QTest::newRow("2310 for a 2440") << Setup([](D &v) { v.setupDefault_Pexa2310(Pexa_2440); }) << 2440 << 256.0
                                         << Filters::Shown;
        QTest::newRow("2340") << Setup([](D &v) { v.setupDefault_Pexa2340(); }) << 2340 << 128.0 << Filters::Hidden;
        QTest::newRow("Kormo 5520") << Setup([](D &v) { v.setupDefault_Kormo5520(); }) << 5520 << 256.0
                                    << Filters::Untouched;
        QTest::newRow("2420") << Setup([](D &v) { v.setupDefault_Pexa2420(); }) << 2420 << 128.0 << Filters::Hidden;
        QTest::newRow("2430") << Setup([](D &v) { v.setupDefault_Pexa2430(); }) << 2430 << 128.0 << Filters::Hidden;
        QTest::newRow("8640") << Setup([](D &v) { v.setupDefault_Pexa8640(Pexa_8640); }) << 8640 << 512.0
                              << Filters::Hidden;
        QTest::newRow("8680") << Setup([](D &v) { v.setupDefault_Pexa8680(); }) << 8680 << 2048.0 << Filters::Hidden;
        // The lambda takes code by value. It is called long after this loop has ended, when a
        // reference would dangle.
        for (int code : {8630, 8650, 8670, 8710})
            QTest::addRow("8630 for an %d", code)
                << Setup([code](D &v) { v.setupDefault_Pexa8630(code); }) << code << 1024.0 << Filters::Hidden;
        // The 8660 shares the setup method of the 8630 but gets 256 bins instead of 1024, so the
        // method has to tell the codes apart.
        QTest::newRow("8630 for an 8660") << Setup([](D &v) { v.setupDefault_Pexa8630(Pexa_8660); }) << 8660 << 256.0
                                          << Filters::Hidden;
    }

    void defaultSetups()
    {
        QFETCH(Setup, setup);
        QFETCH(int, code);
        QFETCH(double, xUpper);
        QFETCH(Filters, filters);
        // Every setup runs from both starting states. With only one of them, a setup that leaves
        // the filter controls alone could not be told from one that happens to set the state they
        // were already in.
        for (const bool filtersShownBefore : {true, false}) {
            DetectionRig rig(-1);
            if (filtersShownBefore)
                rig.view.setupDefault_Pexa2310(Pexa_2310);
            else
                rig.view.setupDefault_Pexa2340();
            setup(rig.view);
            QCOMPARE(A::productCode(&rig.view), code);
            QVERIFY(A::binsAxis(&rig.view));
            QCustomPlot *plot = rig.plot;
            QVERIFY(!plot->isHidden());
            // Two setups have run on this view by now, so the count also shows that the second one
            // did not add its graphs to those of the first.
            QCOMPARE(plot->graphCount(), 2);
            QCOMPARE(plot->graph(0)->name(), QStringLiteral("FFT Magnitude"));
            QCOMPARE(plot->graph(1)->name(), QStringLiteral("Threshold"));
            QCOMPARE(plot->graph(0)->lineStyle(), QCPGraph::lsImpulse);
            QCOMPARE(plot->xAxis->range(), QCPRange(0, xUpper));
            QCOMPARE(plot->yAxis->range(), QCPRange(0, 120));
            QCOMPARE(plot->xAxis->label(), QStringLiteral("Bins"));
            QCOMPARE(plot->yAxis->label(), QStringLiteral("Amplitude"));
            QCOMPARE(A::plotRecord(&rig.view).xUpper, int(xUpper));
            // An Untouched row expects the state left by the first setup: shown after the 2310,
            // hidden after the 2340.
            const bool shown = filters == Filters::Shown || (filters == Filters::Untouched && filtersShownBefore);
            QVERIFY(allShown(&rig.view, lineFilterControls, shown));
        }
    }

    // The 8830 starts on a range axis with its bias points; no setup goes
    // back to bins.
    void the8830StartsOnARangeAxis()
    {
        DetectionRig rig(-1);
        // The bandwidth has to be known before the setup runs, because the setup itself lays out
        // the range axis from it.
        rig.setBandwidth(250000000u, 1.0f, 0.06f);
        rig.view.setupDefault_Pexa8630(Pexa_8830);
        QVERIFY(!A::binsAxis(&rig.view));
        QVERIFY(!rig.ui->groupBoxBiasThreshold->isHidden());
        QCOMPARE(rig.plot->xAxis->label(), QStringLiteral("Meter"));
        // Only 128/133 of the sweep counts for this model: 250 MHz becomes about 240.6 MHz, which
        // gives 0.6230 m per bin and 637.96 m for 1024 bins, less the 0.06 m offset.
        const double bf = C / (2.0 * (250e6 * 128.0 / 133.0));
        QVERIFY(near(rig.plot->xAxis->range().lower, -0.06, 1e-6));
        QVERIFY(near(rig.plot->xAxis->range().upper, bf * 1024 - 0.06, 1e-6));

        // The 2310 setup ends on a bins axis on a fresh view, as defaultSetups() checks, yet here
        // it has to keep the axis kind it finds.
        rig.view.setupDefault_Pexa2310(Pexa_2310);
        QVERIFY(!A::binsAxis(&rig.view));
        QCOMPARE(rig.plot->xAxis->label(), QStringLiteral("Meter"));
    }

    void savedControlLists_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("list");
        // The lists are compared as QStringLists, so the order of the names counts as well as
        // their presence.
        const QStringList line2310 = names(
            {"spinBox_thldMarginLeft", "spinBox_thldMarginRight", "spinBox_thldBeta", "lineFilter1_checkBox",
             "LineFilter1spinBox", "lineFilter1_OffsetSpinBox", "lineFilter2_checkBox", "LineFilter2spinBox",
             "lineFilter2_OffsetSpinBox"});
        const QStringList others = names(
            {"spinBox_thldMarginLeft", "spinBox_thldMarginRight", "spinBox_thldBeta", "spinBoxBin0",
             "spinBoxThld0", "spinBoxBin1", "spinBoxThld1", "spinBoxBin2", "spinBoxThld2", "spinBoxBin3",
             "spinBoxThld3", "spinBoxBin4", "spinBoxThld4", "lineFilter1_checkBox", "LineFilter1spinBox",
             "lineFilter1_OffsetSpinBox", "lineFilter2_checkBox", "LineFilter2spinBox",
             "lineFilter2_OffsetSpinBox"});
        for (int code : {2310, 2320, 2330, 2440})
            QTest::addRow("%d", code) << code << line2310;
        QTest::newRow("2340") << 2340
                              << names({"spinBox_thldMarginLeft", "spinBox_thldMarginRight", "spinBox_thldBeta"});
        // These three codes save beta alone, while 8670 and 8710, which share their setup method,
        // fall under the general list below.
        for (int code : {8630, 8650, 8660})
            QTest::addRow("%d", code) << code << names({"spinBox_thldBeta"});
        QTest::newRow("8640") << 8640
                              << names({"spinBox_thldBeta", "spinBox_thldMarginLeft", "spinBox_thldMarginRight"});
        QTest::newRow("8830") << 8830
                              << names({"spinBox_thldBeta", "spinBoxBin0", "spinBoxThld0", "spinBoxBin1",
                                        "spinBoxThld1", "spinBoxBin2", "spinBoxThld2", "spinBoxBin3", "spinBoxThld3",
                                        "spinBoxBin4", "spinBoxThld4"});
        // The general list is the fallback: -1, which is no model, gets it too, and so does any
        // code in this row that has no list of its own.
        for (int code : {2420, 2430, 5520, 8670, 8680, 8710, -1})
            QTest::addRow("%d", code) << code << others;
    }

    void savedControlLists()
    {
        QFETCH(int, code);
        QFETCH(QStringList, list);
        QCOMPARE(DetectionConfiguration::widgetNamesForProduct(code), list);
        // The static overload above takes the code as an argument. The member overload has to give
        // the same list from the code the view was built with.
        DetectionRig rig(code);
        QCOMPARE(rig.view.widgetNamesForProduct(), list);
        // Every name is a control of the form; alpha, ramp offset and bins are in no list.
        for (const QString &name : list)
            QVERIFY2(rig.view.findChild<QWidget *>(name), qPrintable(name));
        for (const char *never : {"spinBox_thldAlpha", "spinBox_thldOffset", "spinBox_thldBins"})
            QVERIFY(!list.contains(QLatin1String(never)));
    }

    // The rows probe two independent windows, both including their ends: k is kept from 0.99 to
    // 1.01 and otherwise becomes 1.0, the offset is kept from 0.05 to 0.07 and otherwise becomes
    // 0. A value outside one window leaves the other value alone, as in the row with k 1.02 and
    // offset 0.06.
    void binFactor_data()
    {
        QTest::addColumn<uint>("bandwidth");
        QTest::addColumn<float>("k");
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("kAfter");
        QTest::addColumn<float>("offsetAfter");
        QTest::newRow("250 MHz") << 250000000u << 1.0f << 0.06f << 1.0f << 0.06f;
        QTest::newRow("offset 0.1 is no offset") << 250000000u << 1.0f << 0.1f << 1.0f << 0.0f;
        QTest::newRow("offset 0.05 and k 0.99 are taken") << 250000000u << 0.99f << 0.05f << 0.99f << 0.05f;
        QTest::newRow("offset 0.07 and k 1.01 are taken") << 250000000u << 1.01f << 0.07f << 1.01f << 0.07f;
        QTest::newRow("k 1.02 is 1.0") << 250000000u << 1.02f << 0.06f << 1.0f << 0.06f;
        QTest::newRow("k 0.98 and offset 0.049") << 1000000000u << 0.98f << 0.049f << 1.0f << 0.0f;
        // NaN fails every ordered comparison, so the check has to be written such that NaN ends up
        // outside the window and is replaced by 1.0.
        QTest::newRow("k NaN") << 250000000u << std::nanf("") << 0.06f << 1.0f << 0.06f;
        QTest::newRow("negative offset") << 250000000u << 1.005f << -0.06f << 1.005f << 0.0f;
        QTest::newRow("no bandwidth yet") << 0u << 1.0f << 0.06f << 1.0f << 0.06f;
    }

    void binFactor()
    {
        QFETCH(uint, bandwidth);
        QFETCH(float, k);
        QFETCH(float, offset);
        QFETCH(float, kAfter);
        QFETCH(float, offsetAfter);
        // The block is not const because binFactor() writes the corrected k and offset back into
        // it. That is why both fields are compared after the call.
        Pexa2310_parameter_t block{};
        block.sweepFrequency = bandwidth;
        block.rangeFactor = k;
        block.rangeOffset = offset;
        const long double factor = DetectionConfiguration::binFactor(block);
        QCOMPARE(block.rangeFactor, kAfter);
        QCOMPARE(block.rangeOffset, offsetAfter);
        // Zero bandwidth has to give 1.0 instead of a division by zero. Otherwise the corrected k
        // enters, not the given one: at 1 GHz with k 0.98 the factor is about 0.15575 times 1.0.
        // The offset has no part in the factor.
        const double expected = bandwidth == 0 ? 1.0 : C / (2.0 * (bandwidth * 128.0 / 133.0)) * double(kAfter);
        QVERIFY2(near(double(factor), expected, 1e-12), qPrintable(QString::number(double(factor), 'g', 17)));
        if (bandwidth == 250000000u && kAfter == 1.0f)
            QVERIFY(near(double(factor), 0.6230, 5e-5));
    }

    void rangeAxis_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<uint>("bandwidth");
        QTest::addColumn<float>("offset");
        QTest::addColumn<double>("unit");
        QTest::addColumn<bool>("engineering");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        // Two formulas are in play. bf counts 128/133 of the bandwidth and applies to the 8630 and
        // 8640 rows. g150 and g250 count all of it and apply to the 8660, 2340, 2420 and 2430
        // rows, giving about 0.9993 m and 0.5996 m per bin.
        const double bf = C / (2.0 * (250e6 * 128.0 / 133.0));
        const double g150 = C / (2.0 * 150e6);
        const double g250 = C / (2.0 * 250e6);
        const double ft = 3.280839895013123;
        // The offset travels as a float, and 0.06f lies about 1.3e-9 below 0.06. That is more than
        // the 1e-9 allowed in rangeAxis(), so the expected value has to start from the float.
        const double off = double(0.06f);
        QTest::newRow("8630, offset 0.06") << 8630 << 250000000u << 0.06f << 1.0 << false << -off << bf * 1024 - off;
        QTest::newRow("8630, offset 0.1") << 8630 << 250000000u << 0.1f << 1.0 << false << 0.0 << bf * 1024;
        // The offset is subtracted in metres before the unit factor is applied, at both ends of
        // the axis: (637.958 - 0.06) * 3.28084 is about 2092.84 feet.
        QTest::newRow("8630 in feet") << 8630 << 250000000u << 0.06f << ft << false << -off * ft
                                      << (bf * 1024 - off) * ft;
        QTest::newRow("8640") << 8640 << 250000000u << 0.06f << 1.0 << false << -off << bf * 512 - off;
        // The 8660 is given an offset inside the accepted window and still starts at 0, so its
        // axis ignores the offset. Its upper end is 0.5996 * 256, about 153.49 m.
        QTest::newRow("8660") << 8660 << 250000000u << 0.06f << 1.0 << false << 0.0 << g250 * 256;
        QTest::newRow("2340 at 150 MHz") << 2340 << 150000000u << 0.0f << 1.0 << false << 0.0 << g150 * 128;
        // Engineering mode doubles the bins on the axis from 128 to 256, so the upper end goes
        // from 127.91 m to 255.82 m while the factor per bin stays the same.
        QTest::newRow("2340 in engineering mode") << 2340 << 150000000u << 0.0f << 1.0 << true << 0.0 << g150 * 256;
        QTest::newRow("2340 in feet") << 2340 << 150000000u << 0.0f << ft << false << 0.0 << g150 * 128 * ft;
        QTest::newRow("2420 in engineering mode, feet")
            << 2420 << 150000000u << 0.0f << ft << true << 0.0 << g150 * 256 * ft;
        QTest::newRow("2430") << 2430 << 150000000u << 0.0f << 1.0 << false << 0.0 << g150 * 128;
    }

    // Bandwidth, unit and mode are all in place before the axis is switched, so a single switch
    // has to take account of all three. Changes made after the switch are covered by
    // rangeAxisRoundFigures() and newBandwidthFromTheSensor().
    void rangeAxis()
    {
        QFETCH(int, code);
        QFETCH(uint, bandwidth);
        QFETCH(float, offset);
        QFETCH(double, unit);
        QFETCH(bool, engineering);
        QFETCH(double, lower);
        QFETCH(double, upper);
        DetectionRig rig(code);
        rig.setBandwidth(bandwidth, 1.0f, offset);
        rig.view.slotReceiveUnitParameters(units(unit, unit == 1.0 ? "m" : "ft"));
        rig.view.slotReceiveEngineeringMode(engineering);
        chooseMenuEntry(rig.view, QStringLiteral("Change x-axis to Range"));
        QVERIFY(!A::binsAxis(&rig.view));
        const QCPRange range = rig.plot->xAxis->range();
        QVERIFY2(near(range.lower, lower, 1e-9), qPrintable(QString::number(range.lower, 'g', 17)));
        QVERIFY2(near(range.upper, upper, 1e-9), qPrintable(QString::number(range.upper, 'g', 17)));
        QCOMPARE(rig.plot->xAxis->label(), unit == 1.0 ? QStringLiteral("Meter") : QStringLiteral("Feet"));
        QCOMPARE(rig.plot->graphCount(), 2);
        // Switching the x axis must neither add graphs nor disturb the amplitude range.
        QCOMPARE(rig.plot->yAxis->range(), QCPRange(0, 120));
    }

    // The figures a user sees, as round numbers.
    void rangeAxisRoundFigures()
    {
        // Fixed figures guard against an error shared by the view and the formulas of this test,
        // which the computed comparisons would not notice.
        DetectionRig sixty(Pexa_8630);
        sixty.setBandwidth(250000000u, 1.0f, 0.06f);
        chooseMenuEntry(sixty.view, QStringLiteral("Change x-axis to Range"));
        QVERIFY(near(A::binFactor(&sixty.view), 0.6230, 5e-5));
        QVERIFY(near(sixty.plot->xAxis->range().lower, -0.06, 1e-6));
        QVERIFY(near(sixty.plot->xAxis->range().upper, 637.90, 0.005));

        DetectionRig range(Pexa_2340);
        range.setBandwidth(150000000u);
        chooseMenuEntry(range.view, QStringLiteral("Change x-axis to Range"));
        QVERIFY(near(A::binFactor(&range.view), 0.9993, 5e-5));
        QVERIFY(near(range.plot->xAxis->range().upper, 127.91, 0.005));
        // No menu entry is chosen again here: on a range axis the change of mode has to redraw the
        // axis by itself.
        range.view.slotReceiveEngineeringMode(true);
        QVERIFY(near(range.plot->xAxis->range().upper, 255.82, 0.005));
    }

    // A correction factor outside its window is replaced in the view's copy only.
    void correctionOnlyInTheCopy()
    {
        DetectionRig rig(Pexa_8630);
        // 1.02 lies outside the window for k, so the factor is computed with 1.0, while the
        // parameters of the rig have to go on holding 1.02. The offset of 0.06 is inside its
        // window and is taken over as it is.
        rig.setBandwidth(250000000u, 1.02f, 0.06f);
        chooseMenuEntry(rig.view, QStringLiteral("Change x-axis to Range"));
        QVERIFY(near(A::binFactor(&rig.view), C / (2.0 * (250e6 * 128.0 / 133.0)), 1e-12));
        QCOMPARE(rig.fixture.parameters().rangeFactor, 1.02f);
        QVERIFY(near(A::rangeOffset(&rig.view), double(0.06f), 1e-12));
    }

    void noBandwidthLeavesTheAxis()
    {
        DetectionRig rig(Pexa_2340);
        // The expectation has to be set before the call that prints. Qt Test compares the whole
        // text and fails the test if the message never comes, so a change of wording in the view
        // has to be repeated here.
        QTest::ignoreMessage(QtDebugMsg, "No sweep bandwidth read from the sensor yet: bin factor 1.0, x axis unchanged");
        chooseMenuEntry(rig.view, QStringLiteral("Change x-axis to Range"));
        QCOMPARE(A::binFactor(&rig.view), 1.0);
        QCOMPARE(rig.plot->xAxis->range(), QCPRange(0, 128));
        // Dividing by a bandwidth of zero would put infinity here.
        QVERIFY(std::isfinite(A::xUpper(&rig.view)));
        // Once the sensor reports its bandwidth the range axis follows.
        QObject::connect(&rig.fixture.link(), &Pexa2310_RS232_Read::signalChangeXAxis, &rig.view,
                         &DetectionConfiguration::slotChangeXAxis);
        // The choice of a range axis has to outlive the missing bandwidth: the link's signal
        // alone, with no further menu entry, moves the axis from 128 bins to about 127.91 m.
        rig.setBandwidth(150000000u);
        emit rig.fixture.link().signalChangeXAxis();
        QVERIFY(near(rig.plot->xAxis->range().upper, C / 3e8 * 128, 1e-9));
        QCOMPARE(rig.plot->xAxis->label(), QStringLiteral("Meter"));
    }

    // A new bandwidth recomputes a range axis; a bins axis stays.
    void newBandwidthFromTheSensor()
    {
        DetectionRig rig(Pexa_8660);
        QObject::connect(&rig.fixture.link(), &Pexa2310_RS232_Read::signalChangeXAxis, &rig.view,
                         &DetectionConfiguration::slotChangeXAxis);
        // The view is still on its bins axis, so neither the bandwidth nor the signal may change
        // anything.
        rig.setBandwidth(250000000u);
        emit rig.fixture.link().signalChangeXAxis();
        QVERIFY(A::binsAxis(&rig.view));
        QCOMPARE(rig.plot->xAxis->range(), QCPRange(0, 256));
        chooseMenuEntry(rig.view, QStringLiteral("Change x-axis to Range"));
        // Half the bandwidth doubles the length of a bin: the axis grows from about 153.49 m to
        // about 306.99 m.
        rig.setBandwidth(125000000u);
        emit rig.fixture.link().signalChangeXAxis();
        QVERIFY(near(rig.plot->xAxis->range().upper, C / 2.5e8 * 256, 1e-9));
        chooseMenuEntry(rig.view, QStringLiteral("Change x-axis to Bins"));
        QVERIFY(A::binsAxis(&rig.view));
        QCOMPARE(rig.plot->xAxis->range(), QCPRange(0, 256));
        // Going back to bins also resets the factor, so no metres per bin are left over from the
        // range axis.
        QCOMPARE(A::binFactor(&rig.view), 1.0);
    }

    // Codes without a range rule: from a menu entry no factor; without one
    // an axis one bin wide (as the rule for other codes has it).
    void codesWithoutARangeRule()
    {
        DetectionRig rig(Pexa_2310);
        rig.setBandwidth(150000000u);
        QTest::ignoreMessage(QtDebugMsg, "No binfactor available");
        chooseMenuEntry(rig.view, QStringLiteral("Change x-axis to Range"));
        // The view leaves bins mode although it found no factor, and the plotted range stays at
        // 256.
        QVERIFY(!A::binsAxis(&rig.view));
        QCOMPARE(A::binFactor(&rig.view), 1.0);
        QCOMPARE(rig.plot->xAxis->range(), QCPRange(0, 256));
        // Called directly, the slot has no action as its sender and takes the other branch: the
        // factor becomes 0.9993 and the axis ends at 1 * 0.9993.
        rig.view.slotChangeXAxis();
        QVERIFY(near(A::binFactor(&rig.view), C / 3e8, 1e-12));
        QVERIFY(near(rig.plot->xAxis->range().upper, C / 3e8, 1e-12));
    }

    // --- Settings record -----------------------------------------------------------

    void snapshotRoundTrip()
    {
        // The values are set through one view's controls, read out as a record and loaded into a
        // second, fresh view, so nothing can match merely because it was never changed.
        DetectionRig from;
        Ui_DetectionConfiguration *f = from.ui;
        from.view.slotReceiveEngineeringMode(true);
        f->slider_thldAlpha->setValue(7);
        f->slider_thldBeta->setValue(-9);
        f->slider_thldMarginLeft->setValue(4);
        f->slider_thldMarginRight->setValue(6);
        f->spinBox_thldOffset->setValue(12);
        f->spinBox_thldBins->setValue(20);
        f->lineFilter1_checkBox->setChecked(true);
        f->lineFilter1Slider->setValue(50);
        f->lineFilter1_OffsetSlider->setValue(6);
        f->lineFilter2_checkBox->setChecked(true);
        f->lineFilter2Slider->setValue(120);
        f->lineFilter2_OffsetSlider->setValue(9);
        const detectionParameters_t snapshot = from.view.getDetectionParameters();
        QCOMPARE(snapshot.thresholdAlpha_dB, 7.0f);
        QCOMPARE(snapshot.marginRight_dB, 6.0f);
        QCOMPARE(snapshot.lineFilter2Offset, 9);

        DetectionRig to;
        using D = DetectionConfiguration;
        // The spies have to exist before the record is loaded, as they record only what is emitted
        // after their creation.
        QSignalSpy alpha(&to.view, &D::signalThresholdAlphaChanged_dB), beta(&to.view, &D::signalThresholdBetaChanged_dB),
            left(&to.view, &D::signalThresholdMarginLeftChanged_dB),
            right(&to.view, &D::signalThresholdMarginRightChanged_dB), offset(&to.view, &D::signalThresholdOffsetChanged_dB),
            bins(&to.view, &D::signalThresholdBinsChanged), filter1(&to.view, &D::signalLineFilter1_activated),
            filter2(&to.view, &D::signalLineFilter2_activated);
        to.view.setDetectionParameterValues(snapshot);
        // Loading a record has to announce the values as well as display them. Only the presence
        // of a signal is checked, since the number may vary with the order in which the controls
        // are set.
        for (QSignalSpy *spy : {&alpha, &beta, &left, &right, &offset, &bins, &filter1, &filter2})
            QVERIFY(!spy->isEmpty());
        QCOMPARE(filter2.last(), (QList<QVariant>{120u, 9u}));
        // The list mixes sliders and spin boxes. findChild() returns null for a widget of another
        // type, so a slider name is settled by the first comparison and a spin box name goes on to
        // the second.
        for (const char *name : {"slider_thldAlpha", "spinBox_thldAlpha", "slider_thldBeta", "spinBox_thldBeta",
                                 "slider_thldMarginLeft", "spinBox_thldMarginLeft", "slider_thldMarginRight",
                                 "spinBox_thldMarginRight", "spinBox_thldOffset", "spinBox_thldBins",
                                 "lineFilter1Slider", "LineFilter1spinBox", "lineFilter1_OffsetSlider",
                                 "lineFilter1_OffsetSpinBox", "lineFilter2Slider", "LineFilter2spinBox",
                                 "lineFilter2_OffsetSlider", "lineFilter2_OffsetSpinBox"}) {
            auto *a = from.view.findChild<QAbstractSlider *>(QLatin1String(name));
            auto *b = to.view.findChild<QAbstractSlider *>(QLatin1String(name));
            if (a && b) {
                QCOMPARE(b->value(), a->value());
                continue;
            }
            QCOMPARE(to.view.findChild<QSpinBox *>(QLatin1String(name))->value(),
                     from.view.findChild<QSpinBox *>(QLatin1String(name))->value());
        }
        QVERIFY(to.ui->lineFilter1_checkBox->isChecked() && to.ui->lineFilter2_checkBox->isChecked());
    }

    // The block's values as user changes, then the six threshold values
    // as the block holds them.
    void fillingFromTheSensor()
    {
        DetectionRig rig;
        rig.view.slotSynchronisationGuiHw(true);
        Pexa2310_parameter_t block{};
        // The values are chosen to differ from what the whole-number controls can show: halves
        // round away from zero, so 2.6 becomes 3, -2.5 becomes -3 and 3.5 becomes 4.
        block.thresholdAlpha_dB = 2.6f;
        block.thresholdBeta_dB = -2.5f;
        block.thresholdOffset_dB = 3.5f;
        block.thresholdBins = 0;   // below the box's range
        block.lineFilter1Enabled = 1;
        block.lineFilter1Frequency = 60;
        block.lineFilter1Threshold = 8;
        // Too large for a 32-bit int, where it would turn into -294967296 and push the slider to
        // its lower end. The expected 200 shows that the value is limited before it is narrowed.
        block.lineFilter2Frequency = 4000000000u;   // held by the slider's range
        using D = DetectionConfiguration;
        QSignalSpy alpha(&rig.view, &D::signalThresholdAlphaChanged_dB), beta(&rig.view, &D::signalThresholdBetaChanged_dB),
            offset(&rig.view, &D::signalThresholdOffsetChanged_dB), bins(&rig.view, &D::signalThresholdBinsChanged),
            filter1(&rig.view, &D::signalLineFilter1_activated);
        rig.view.setDetectionParameters(block);
        QCOMPARE(rig.ui->slider_thldAlpha->value(), 3);
        QCOMPARE(rig.ui->spinBox_thldAlpha->value(), 3);
        QCOMPARE(rig.ui->slider_thldBeta->value(), -3);
        QCOMPARE(rig.ui->spinBox_thldOffset->value(), 4);
        QCOMPARE(rig.ui->spinBox_thldBins->value(), 1);
        QCOMPARE(rig.ui->lineFilter2Slider->value(), 200);
        QVERIFY(rig.ui->lineFilter1_checkBox->isChecked());
        // Alpha is announced twice: first the rounded 3.0 from the moved control, then the exact
        // 2.6 from the block. The order matters, because a receiver keeps the last value and must
        // end up with the block's own.
        QCOMPARE(alpha.count(), 2);
        QCOMPARE(alpha.at(0).at(0).toFloat(), 3.0f);
        QCOMPARE(alpha.at(1).at(0).toFloat(), 2.6f);
        QCOMPARE(beta.last().at(0).toFloat(), -2.5f);
        QCOMPARE(offset.last().at(0).toFloat(), 3.5f);
        // The box shows 1, its lowest value, but the last signal still carries the block's 0.
        QCOMPARE(bins.last().at(0).value<uint16_t>(), uint16_t(0));
        QCOMPARE(filter1.last(), (QList<QVariant>{60u, 8u}));
        // The changes go to the sensor too, from the controls.
        QVERIFY(A::sensorWriteTimer(&rig.view).isActive());
        // Writes the pending changes now instead of waiting for the timer, so that rig.spy has the
        // requests to hand over.
        rig.view.slotSetNewFilterValue();
        QStringList frames;
        for (const DecodedRequest &d : rig.spy.take())
            frames << d.describe();
        // The frames carry ten times the control values, not those of the block. ffe2 is -30 in 16
        // bits, from the rounded -3, where -2.5 would have given ffe7. In the same way 0028 is 40,
        // from the rounded 4.
        QVERIFY2(frames.contains(QStringLiteral("D3 000b ffe2")), qPrintable(frames.join(QLatin1Char(','))));
        QVERIFY(frames.contains(QStringLiteral("D3 0018 0028")));
        // The first line filter as one request: 0001 for enabled, 003c for the frequency 60 and
        // 0050, which is 80, for the threshold 8 in tenths.
        QVERIFY(frames.contains(QStringLiteral("D5 0000 0001003c0050")));
    }
};

// The tests build widgets, so the main function has to create a QApplication, which this macro
// does when Qt Widgets is in use. The .moc include below is needed because the Q_OBJECT class is
// defined in a source file.
QTEST_MAIN(tst_detectionsetups)
#include "tst_detectionsetups.moc"
