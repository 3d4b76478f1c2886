// What the start-up and the main window rely on in the engineering tools:
// each window is built offscreen as a top-level window, offers the signals
// and slots the main window connects, the beam window reports its default
// target selection, and the amplification dialog shows itself only on a
// potentiometer value after it was armed.
#include <QtTest>

#include <cstring>
#include <memory>

#include "amplificationdialog.h"
#include "correctiondialog.h"
#include "detectionenginnering.h"
#include "metamethodrows.h"
#include "pexa2310_engineeringcommands.h"
#include "pexa2310_metatypes.h"
#include "pexa9150_commands.h"
#include "pllconfiguration.h"

namespace {

// Shortens the long block of rows below. A static meta-object exists without any window being
// built, so the rows can be looked up by class alone.
const QMetaObject *const eng = &Pexa2310_EngineeringCommands::staticMetaObject;

// Each row names the class, whether the method is a signal (true) or a slot (false), and its
// signature as text. Qt matches such signatures by the spelling of the parameter types, so an
// alias like float32_t is not interchangeable with float here. A method that is renamed or gets
// another parameter type needs its row changed too, because the compiler does not check these
// strings.
const MetaMethodRow methods[] = {
    {eng, true, "signalModulationTypeChanged(modulation_type_t)"},
    {eng, true, "signalComPortChangeBaudRate(quint32)"},
    {eng, false, "slotSelfTest(qint32)"},
    {eng, false, "slotBlockage(qint32)"},
    {eng, false, "slotTXPower(float)"},
    {eng, false, "slotTXPowerMMIC(float)"},
    {eng, false, "slotCalibratePotis(quint32,quint32,quint32,quint32)"},
    {eng, false, "slotCalibrateEPValues(float,float,float,float,float,float,float,float)"},
    {eng, false, "slotAmplitudePhase(float,float,float,float,float,float,float,float,float,float,float,"
                 "float,float,float,float,float,float,float,float,float,float,float)"},
    {eng, false, "slotFrequencySlope(quint32)"},
    {eng, false, "slotCommandFailed(QByteArray)"},
    {eng, false, "slotCommandSuccess(QByteArray)"},
    {eng, false, "slotReadAnalog(float,float,float,float,float,float,float,float)"},
    {eng, false, "slotPLLMuxOutPin(qint32)"},
    {eng, false, "slotSerial(quint32)"},
    {eng, false, "slotSerialDSP(quint32)"},
    {eng, false, "slotSerialRFE(quint32)"},
    {eng, false, "slotProductInfo(Pexa2310_product_defines_t)"},
    {eng, false, "slotFirmware(T_VERSIONINFO)"},
    {eng, false, "slotDSPHardware(T_VERSIONINFO)"},
    {eng, false, "slotBootloader(T_VERSIONINFO)"},
    {eng, false, "slotRFEHardware(T_VERSIONINFO)"},
    {eng, false, "slotDspTempSensor(quint8,qint16,quint16)"},
    {eng, false, "slotValidate(float,float,float,float,float)"},
    {eng, false, "slotThresholdBetaRead_dB(float32_t)"},
    {eng, false, "slotgetTemperature(double)"},
    {eng, false, "slotgetInstallationAngle(double)"},
    {eng, false, "slotReadSensorInit(Pexa2310_parameter_t)"},
    {eng, false, "slotgetSensorInfo(Pexa2310_parameter_t)"},
    {eng, false, "slotDiagnosevelocity(float32_t)"},
    {eng, false, "slotDiagnoseVelocityArray(rotmanInfo_t)"},
    {eng, false, "slotDiagnoseArray(rotmanInfo_t)"},
    {eng, false, "slotGetRangeCorrection_m(float,quint8,quint8)"},
    {eng, false, "slotGetRangeCorrection_t(float,quint8,quint8)"},
    {eng, false, "slotGetRangeCorrection_a(float,quint8,quint8)"},
    {eng, false, "slotGetRangeCorrection_phi(float,quint8,quint8)"},
    {eng, false, "slotGetPotiValue(quint8,quint8)"},
    {eng, false, "slotGetCalibrateVCOcharacteristic(quint8)"},
    {eng, false, "slotGetVCOcharacteristicData(quint16, quint16, quint32)"},
    {eng, false, "slotGetDspTemperature(qint16,quint16)"},

    {&Pexa9150_commands::staticMetaObject, true, "signalSetStreamingState(qint32)"},
    {&Pexa9150_commands::staticMetaObject, false, "slotSynchronisationGuiHw(bool)"},

    {&CorrectionDialog::staticMetaObject, false, "slotCommandFailed(QByteArray)"},
    {&CorrectionDialog::staticMetaObject, false, "slotElevationEnable(quint16)"},
    {&CorrectionDialog::staticMetaObject, false, "slotElevationAngle(quint16)"},
    {&CorrectionDialog::staticMetaObject, false, "slotElevationHeight(quint16)"},

    {&CorrectionDialog::staticMetaObject, false, "slotValueChanged()"},

    {&DetectionEnginnering::staticMetaObject, true, "signalGraphChanged(uint)"},
    {&DetectionEnginnering::staticMetaObject, true, "signalDetectionAlgorithmChanged(uint)"},
    {&DetectionEnginnering::staticMetaObject, true, "signalDetectionSlidingWindowChanged(uint)"},
    {&DetectionEnginnering::staticMetaObject, false, "slotChoosePlotClicked()"},
    {&DetectionEnginnering::staticMetaObject, false, "slotChooseDetectionAlgorithmClicked()"},
    {&DetectionEnginnering::staticMetaObject, false, "slotDetectionSlidingWindowChanged(int)"},
    {&DetectionEnginnering::staticMetaObject, false, "slotSynchronisationGuiHw(bool)"},

    {&amplificationDialog::staticMetaObject, false,
     "slotAutomaticAmplification(quint16,quint16,quint16,quint16,quint16,quint16)"},
    {&amplificationDialog::staticMetaObject, false, "slotCalPotis(qint16)"},
    {&amplificationDialog::staticMetaObject, false, "slotAmplification(float,float)"},
};

} // namespace

class tst_engineeringinterface : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test function, so the registration is in place for
    // every test that follows.
    void initTestCase()
    {
        registerLinkMetaTypes();
    }

    // The array owns the windows through QWidget pointers and deletes them when the function
    // returns, also when a check fails and returns early. The order of the initialisers matters,
    // because the last window is picked out again by its index.
    void constructsOffscreen()
    {
        // Top-level windows that the main window shows (or never shows).
        std::unique_ptr<QWidget> windows[] = {
            std::make_unique<Pexa2310_EngineeringCommands>(nullptr),
            std::make_unique<Pexa9150_commands>(nullptr),
            std::make_unique<CorrectionDialog>(nullptr),
            std::make_unique<amplificationDialog>(nullptr),
            std::make_unique<DetectionEnginnering>(),
        };
        // A widget without a parent is a window of its own, and it stays invisible until something
        // calls show(). A constructor that showed its window would fail the second check.
        for (const auto &w : windows) {
            QVERIFY(w->isWindow());
            QVERIFY(!w->isVisible());
        }

        // Cleared as a whole before two fields are set, so that the window never reads
        // indeterminate values from the rest of the block.
        Pexa2310_parameter_t block;
        std::memset(&block, 0, sizeof block);
        block.thresholdAlgorithm = 1;
        block.thresholdInterval = 300;
        // The cast is unchecked: index 4 has to remain the DetectionEnginnering entry. Inserting a
        // window ahead of it without changing the index would make this call undefined behaviour.
        static_cast<DetectionEnginnering *>(windows[4].get())->setDetectionParameters(block);
        // Handing over parameters updates the window but must not bring it up.
        QVERIFY(!windows[4]->isVisible());
    }

    // Unlike the windows above, this one is really shown. The wait runs the event loop until the
    // window is exposed and returns false on timeout, which fails the test.
    void pllWindowStandsAlone()
    {
        pllConfiguration window;
        QVERIFY(window.isWindow());
        QCOMPARE(window.windowTitle(), QStringLiteral("PLL Configuration"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Qt Test pairs this with the function of the same name without the suffix and runs that
    // function once per row.
    void offersConnectedMethods_data()
    {
        addMetaMethodRows(methods);
    }

    // Checks the current row only, so one missing method fails under its own row and the remaining
    // rows still run.
    void offersConnectedMethods()
    {
        verifyMetaMethodRow();
    }

    // The mode is read before anything is selected or received, so 7 is the constructor's default.
    // The replot that follows has no check of its own; the test only needs it to return on a
    // window that has no measurement yet.
    void beamWindowStartsOnVelocity()
    {
        Pexa9150_commands beams(nullptr);
        QCOMPARE(beams.targetListMode(), 7);
        beams.replotSpeedMeasurement();
    }

    // Walks the dialog through unarmed, armed, shown and hidden. The order of the calls is the
    // subject of the test, since each check depends on the state left by the calls before it.
    void amplificationShowsOnPotiValueWhenArmed()
    {
        amplificationDialog dialog(nullptr);
        dialog.slotAmplification(26.0f, 53.0f);
        dialog.slotCalPotis(120); // not armed
        QVERIFY(dialog.isHidden());

        // Arming alone shows nothing, and neither does the automatic amplification slot; the
        // dialog has to wait for slotCalPotis.
        dialog.setShowOnPotiValue();
        dialog.slotAutomaticAmplification(1, 2, 3, 4, 5, 6);
        QVERIFY(dialog.isHidden());
        // The same value as in the unarmed call. The dialog appears now because it was armed, not
        // because the value changed.
        dialog.slotCalPotis(120);
        QVERIFY(dialog.isVisible());

        // Hiding disarms it.
        dialog.hide();
        // A different value than before, so the dialog cannot be staying hidden merely because the
        // value was repeated.
        dialog.slotCalPotis(121);
        QVERIFY(dialog.isHidden());
    }
};

// Supplies main() with an application object, which widgets need before they are built. The moc
// include after it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_engineeringinterface)
#include "tst_engineeringinterface.moc"
