// What the main window and the processing thread rely on in the views: each
// is built offscreen (and torn down), offers the signals and slots they
// connect by these signatures, and the detection view keeps its settings
// record and sends it to the processing object on the promised occasions.
#include <QtTest>

#include <cstring>
#include <memory>

#include "analogspeedmeasurement.h"
#include "metamethodrows.h"
#include "detectionconfiguration.h"
#include "fill_level.h"
#include "pexa2310_distancetab.h"
#include "pexa2310_metatypes.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"

namespace {

// Each row pairs a class's meta object with a flag, true on the rows that name signals and false
// on the slots, and the method's signature. Qt's meta-object system keeps parameter types as the
// text written in the declaration, not as resolved types, so float32_t and float count as
// different signatures even if one is an alias of the other. A renamed type in a view's header
// therefore has to be followed here and in every string-based connect.
const MetaMethodRow methods[] = {
    {&RawSignalConfiguration::staticMetaObject, false, "slotUpdateWechselleistung(float32_t,float32_t,float32_t,float32_t)"},
    {&RawSignalConfiguration::staticMetaObject, false, "slotShowWechselleistung(bool)"},
    {&RawSignalConfiguration::staticMetaObject, false, "slotModulationTypeChanged(modulation_type_t)"},

    {&DetectionConfiguration::staticMetaObject, true, "signalThresholdAlphaChanged_factor(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalThresholdBetaChanged_factor(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalThresholdAlphaChanged_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalThresholdBetaChanged_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalThresholdMarginLeftChanged_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalThresholdMarginRightChanged_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalThresholdOffsetChanged_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalThresholdBinsChanged(uint16_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalLineFilter1_activated(uint32_t,uint32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalLineFilter2_activated(uint32_t,uint32_t)"},
    {&DetectionConfiguration::staticMetaObject, true, "signalLineFilter1_deactivated()"},
    {&DetectionConfiguration::staticMetaObject, true, "signalLineFilter2_deactivated()"},
    {&DetectionConfiguration::staticMetaObject, false, "slotShowDetections(int)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotThresholdAlphaRead_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotThresholdBetaRead_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotThresholdMarginLeftRead_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotThresholdMarginRightRead_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotThresholdOffsetRead_dB(float32_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotThresholdBinsRead(uint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotCalibUserEnvelopeReady()"},
    {&DetectionConfiguration::staticMetaObject, false, "slotGetThldPara0(uint16_t,sint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotGetThldPara1(uint16_t,sint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotGetThldPara2(uint16_t,sint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotGetThldPara3(uint16_t,sint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotGetThldPara4(uint16_t,sint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotgetDetectionProcessing(uint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotgetThresholdAlgorithm(uint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotgetThresholdInterval(uint16_t)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotChangeXAxis()"},
    {&DetectionConfiguration::staticMetaObject, false, "slotShowMagicIndexValue(bool)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotSynchronisationGuiHw(bool)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotReceiveEngineeringMode(bool)"},
    {&DetectionConfiguration::staticMetaObject, false, "slotReceiveUnitParameters(unitParameter)"},
    {&DetectionConfiguration::staticMetaObject, false, "sendSignalProcessingParameters(bool)"},

    {&analogSpeedMeasurement::staticMetaObject, false, "setNewSpeedValue(uint32_t,tp_target_list_t*)"},
    {&analogSpeedMeasurement::staticMetaObject, false, "slotResetSpeedWidgets()"},
    {&analogSpeedMeasurement::staticMetaObject, false, "slotConfigureTachometer(double,double)"},
    {&analogSpeedMeasurement::staticMetaObject, false, "slotReceiveUnitParameters(unitParameter)"},

    {&Pexa2310_DistanceTab::staticMetaObject, false, "slotReceiveUnitParameters(unitParameter)"},

    {&fill_level::staticMetaObject, true, "signalFillLevelRangeMinMax(double,double)"},
    {&fill_level::staticMetaObject, false, "slotSetProductInfo(Pexa2310_product_defines_t)"},
    {&fill_level::staticMetaObject, false, "slotConfigureFillLevel(double,double)"},
    {&fill_level::staticMetaObject, false, "slotReceiveUnitParameters(unitParameter)"},

    {&rangeDisplay::staticMetaObject, true, "signalActivateLogging(bool,uint32_it)"},
    {&rangeDisplay::staticMetaObject, true, "signalRangeFilterChanged(sint32_it)"},
    {&rangeDisplay::staticMetaObject, false, "slotSetEngineeringMode(bool)"},
    {&rangeDisplay::staticMetaObject, false, "slotRangeDisplay(double,double,double,double,double)"},
    {&rangeDisplay::staticMetaObject, false, "slotRangeList(double,double,double,double,double,double)"},
    {&rangeDisplay::staticMetaObject, false, "slotGetTempThldValues(saveLocation_t,sint16_t,sint16_t,sint16_t)"},
    {&rangeDisplay::staticMetaObject, false, "slotGetRangeTempThresholdSwitch(saveLocation_t ,uint8_it, uint8_it)"},
    {&rangeDisplay::staticMetaObject, false, "slotGetRangeTemperatureWarningThresholdValues(saveLocation_t ,uint8_it,uint8_it , float32_it)"},
    {&rangeDisplay::staticMetaObject, false, "slotGetMountingOffsetValue(saveLocation_t,uint32_t)"},
    {&rangeDisplay::staticMetaObject, false, "slotEnableRangeFilter(bool_t)"},
    {&rangeDisplay::staticMetaObject, false, "slotSetRangeFilter(float,uint32_t)"},
};

// Builds a record whose ten numbers all differ, so two fields swapped on the way in or out show up
// as a mismatch. The dB values are whole numbers because the view rounds what it keeps; a fraction
// here would not survive the round trip.
detectionParameters_t sampleRecord()
{
    detectionParameters_t p;
    p.thresholdAlpha_dB = 4;
    p.thresholdBeta_dB = -12;
    p.marginLeft_dB = 6;
    p.marginRight_dB = 7;
    p.rampOffset_dB = 3;
    p.rampBins = 20;
    p.lineFilter1Frequency = 50;
    p.lineFilter2Frequency = 150;
    // One filter on and one off takes both branches in a single run: filter 1 has to send its
    // activation with 50 and 9, filter 2 its deactivation.
    p.lineFilter1Enabled = true;
    p.lineFilter2Enabled = false;
    p.lineFilter1Offset = 9;
    p.lineFilter2Offset = 11;
    return p;
}

// One spy per signal that goes to the processing object.
struct ProcessingSpies {
    // A spy records only what is emitted after it is built. Where this is constructed relative to
    // the first setter call decides which emissions a test counts. The view must exist first and
    // is declared before the spies in each test, so the spies are destroyed before it.
    explicit ProcessingSpies(DetectionConfiguration *v)
        : alpha(v, &DetectionConfiguration::signalThresholdAlphaChanged_dB),
          beta(v, &DetectionConfiguration::signalThresholdBetaChanged_dB),
          marginLeft(v, &DetectionConfiguration::signalThresholdMarginLeftChanged_dB),
          marginRight(v, &DetectionConfiguration::signalThresholdMarginRightChanged_dB),
          offset(v, &DetectionConfiguration::signalThresholdOffsetChanged_dB),
          bins(v, &DetectionConfiguration::signalThresholdBinsChanged),
          filter1On(v, &DetectionConfiguration::signalLineFilter1_activated),
          filter2On(v, &DetectionConfiguration::signalLineFilter2_activated),
          filter1Off(v, &DetectionConfiguration::signalLineFilter1_deactivated),
          filter2Off(v, &DetectionConfiguration::signalLineFilter2_deactivated)
    {
    }
    // Sums emissions over all ten spies since construction; nothing resets them between calls. The
    // two _factor signals have no spy and so do not enter the total.
    int total() const
    {
        return alpha.count() + beta.count() + marginLeft.count() + marginRight.count() + offset.count()
            + bins.count() + filter1On.count() + filter2On.count() + filter1Off.count() + filter2Off.count();
    }
    QSignalSpy alpha, beta, marginLeft, marginRight, offset, bins, filter1On, filter2On, filter1Off, filter2Off;
};

// Reads the first argument of the first emission, so the spy must already hold one: at(0) on an
// empty list is out of range. A variant that cannot be converted gives 0, which no caller expects
// as a value, so such a failure cannot pass unnoticed.
float firstFloat(const QSignalSpy &spy)
{
    return spy.at(0).at(0).toFloat();
}

} // namespace

// Qt Test runs the private slots as test functions, with initTestCase once before the others. Each
// detection test builds its own view and spies, so no settings or counts carry over and the tests
// can be run singly.
class tst_viewsinterface : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to happen before the first spy is built: QSignalSpy stores arguments as QVariant and
        // needs their types known to the meta-type system.
        registerLinkMetaTypes();
        qRegisterMetaType<unitParameter>("unitParameter");
    }

    // The array owns the widgets through QWidget pointers, and the virtual destructor lets each be
    // destroyed as its real type when the function ends. That makes destruction part of the test,
    // also when a check fails and returns early.
    void constructsOffscreen()
    {
        // The main window builds each once; none shows itself.
        std::unique_ptr<QWidget> views[] = {
            std::make_unique<RawSignalConfiguration>(),
            std::make_unique<DetectionConfiguration>(nullptr),
            std::make_unique<analogSpeedMeasurement>(),
            std::make_unique<Pexa2310_DistanceTab>(),
            std::make_unique<fill_level>(),
            std::make_unique<rangeDisplay>(nullptr),
        };
        for (const auto &view : views) {
            // With no parent, the unique_ptr is the sole owner; a parent would delete the widget
            // as well.
            QVERIFY(view->parent() == nullptr);
            QVERIFY(!view->isVisible());
        }
    }

    // The _data suffix ties this to offersConnectedMethods: Qt Test calls it first, then runs that
    // function once for each row added, so one missing method does not hide the others.
    void offersConnectedMethods_data()
    {
        addMetaMethodRows(methods);
    }

    void offersConnectedMethods()
    {
        verifyMetaMethodRow();
    }

    void detectionRecordIsKeptAndSent()
    {
        DetectionConfiguration view(nullptr);
        ProcessingSpies spies(&view);
        const detectionParameters_t in = sampleRecord();
        view.setDetectionParameterValues(in);

        // Every value goes to the processing object once; line filter 2 is off.
        QCOMPARE(spies.total(), 8);
        QCOMPARE(firstFloat(spies.alpha), 4.0f);
        QCOMPARE(firstFloat(spies.beta), -12.0f);
        QCOMPARE(firstFloat(spies.marginLeft), 6.0f);
        QCOMPARE(firstFloat(spies.marginRight), 7.0f);
        QCOMPARE(firstFloat(spies.offset), 3.0f);
        QCOMPARE(spies.bins.at(0).at(0).toUInt(), 20u);
        // The order of the arguments matters: frequency 50 first, then offset 9.
        QCOMPARE(spies.filter1On.at(0), (QList<QVariant>{50u, 9u}));
        QCOMPARE(spies.filter2Off.count(), 1);

        // The deactivation signal has no arguments, so the 150 and 11 of filter 2 can be seen only
        // here: a filter that is off must still keep its settings.
        const detectionParameters_t out = view.getDetectionParameters();
        QCOMPARE(out.thresholdAlpha_dB, in.thresholdAlpha_dB);
        QCOMPARE(out.thresholdBeta_dB, in.thresholdBeta_dB);
        QCOMPARE(out.marginLeft_dB, in.marginLeft_dB);
        QCOMPARE(out.marginRight_dB, in.marginRight_dB);
        QCOMPARE(out.rampOffset_dB, in.rampOffset_dB);
        QCOMPARE(out.rampBins, in.rampBins);
        QCOMPARE(out.lineFilter1Frequency, in.lineFilter1Frequency);
        QCOMPARE(out.lineFilter2Frequency, in.lineFilter2Frequency);
        QCOMPARE(out.lineFilter1Enabled, in.lineFilter1Enabled);
        QCOMPARE(out.lineFilter2Enabled, in.lineFilter2Enabled);
        QCOMPARE(out.lineFilter1Offset, in.lineFilter1Offset);
        QCOMPARE(out.lineFilter2Offset, in.lineFilter2Offset);
    }

    void processingParametersOnlyWhenInitialised()
    {
        DetectionConfiguration view(nullptr);
        view.setDetectionParameterValues(sampleRecord());
        // Built after the record is set, so the emissions caused by setting it are not counted.
        ProcessingSpies spies(&view);
        view.sendSignalProcessingParameters(false);
        QCOMPARE(spies.total(), 0);
        // The count is cumulative, and 8 is right only because the call with false added nothing.
        // The -12 shows that the values sent come from the record the view kept.
        view.sendSignalProcessingParameters(true);
        QCOMPARE(spies.total(), 8);
        QCOMPARE(firstFloat(spies.beta), -12.0f);
    }

    void sensorBlockSendsItsOwnValues()
    {
        // The processing object keeps the block's values, not the rounded ones.
        Pexa2310_parameter_t block;
        // Members of the block that are not assigned below would otherwise hold indeterminate
        // values when the view reads them.
        std::memset(&block, 0, sizeof block);
        block.thresholdAlpha_dB = 2.6f;
        block.thresholdBeta_dB = -10.4f;
        block.thresholdMarginLeft_dB = 5.5f;
        block.thresholdMarginRight_dB = 5.0f;
        block.thresholdOffset_dB = 1.0f;
        block.thresholdBins = 12;

        DetectionConfiguration view(nullptr);
        ProcessingSpies spies(&view);
        view.setDetectionParameters(block);
        // Exactly one emission: moving the control to the rounded 3 must not send a second alpha
        // after the 2.6.
        QCOMPARE(spies.alpha.count(), 1);
        QCOMPARE(firstFloat(spies.alpha), 2.6f);
        QCOMPARE(firstFloat(spies.beta), -10.4f);
        QCOMPARE(firstFloat(spies.marginLeft), 5.5f);
        QCOMPARE(firstFloat(spies.marginRight), 5.0f);
        QCOMPARE(firstFloat(spies.offset), 1.0f);
        QCOMPARE(spies.bins.at(0).at(0).toUInt(), 12u);

        // The controls hold whole dB, halves away from zero.
        const detectionParameters_t kept = view.getDetectionParameters();
        // 2.6 is kept as 3, -10.4 as -10 and 5.5 as 6, while the signals above carried the
        // unrounded numbers. A later resend from the record would thus start from different values
        // than the block's.
        QCOMPARE(kept.thresholdAlpha_dB, 3.0f);
        QCOMPARE(kept.thresholdBeta_dB, -10.0f);
        QCOMPARE(kept.marginLeft_dB, 6.0f);
        QCOMPARE(kept.rampBins, uint16_t(12));
    }

    // The read slots update the record without emitting. If they did emit, a value that was only
    // read back would be passed on as if the user had changed it.
    void readBackGoesNowhere()
    {
        DetectionConfiguration view(nullptr);
        ProcessingSpies spies(&view);
        view.slotThresholdBetaRead_dB(-7.5f);
        view.slotThresholdBinsRead(33);
        QCOMPARE(spies.total(), 0);
        // The negative half tells the rounding rules apart: away from zero turns -7.5 into -8,
        // whereas adding 0.5 and taking the floor would give -7.
        QCOMPARE(view.getDetectionParameters().thresholdBeta_dB, -8.0f);
        QCOMPARE(view.getDetectionParameters().rampBins, uint16_t(33));
    }
};

// Supplies main() and creates the application object before any test runs, which Qt requires
// before the first widget is constructed. The moc output is included below the class because it
// needs the full definition.
QTEST_MAIN(tst_viewsinterface)
#include "tst_viewsinterface.moc"
