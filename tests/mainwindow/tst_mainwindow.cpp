// The main window as the constructor leaves it: title, hidden menu and
// actions, the idle live-view button, no tab, state 14, the threads and ring
// buffers, the objects it built and the ones it did not, its pictures, its
// declared signals and slots, the queued types of its signals, every row of its
// connection table and the two shortcuts, all without a single connection
// warning. Shutdown has a suite of its own.
#include <QtTest>

#include <QLabel>
#include <QProgressBar>
#include <QShortcut>

#include <algorithm>
#include <iterator>
#include <memory>

#include "aboutdialog.h"
#include "amplificationdialog.h"
#include "analogspeedmeasurement.h"
#include "comport_dialog.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "detectionenginnering.h"
#include "fill_level.h"
#include "guisettings.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "outputconfiguration.h"
#include "pexa2310_distancetab.h"
#include "pexa2310_errorlog.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa9150_commands.h"
#include "qringbuffer.h"
#include "qtwarningguard.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"
#include "scripteddialogs.h"
#include "threadhandover.h"

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;
using Protocol = Pexa2310_RS232_Read;
using Processing = Pexa2310_Thread_Processing;
using Detection = DetectionConfiguration;

// Builds one table row from a sender, a signal and a receiver, with everything after them in
// __VA_ARGS__. The variadic tail is needed because the commas in qOverload<QString, BaudRateType,
// ushort>(...) are not inside parentheses, so the preprocessor cuts that slot into three
// arguments; __VA_ARGS__ joins them again for both the name and the call. The # operator turns the
// unexpanded text into the row's name, so a failure reads like the source line. The lambda
// captures nothing and looks its objects up through w only when it is called, long after this
// static table was set up.
#define ROW(sender, signal, receiver, ...)                                                      \
    ConnectionRow{#sender " " #signal " -> " #receiver " " #__VA_ARGS__,                       \
                  [](W *w) { return QObject::disconnect(sender, signal, receiver, __VA_ARGS__); }}

// In the table's order.
const ConnectionRow connectionRows[] = {
    ROW(A::range(w), &rangeDisplay::signalActivateLogging, A::processing(w), &Processing::slotActivateLogging),
    ROW(w, &W::signalEngineeringMode, A::range(w), &rangeDisplay::slotSetEngineeringMode),
    ROW(A::processing(w), &Processing::number_of_detections, A::detectionView(w), &Detection::slotShowDetections),
    ROW(A::detectionView(w), &Detection::signalThresholdAlphaChanged_factor, A::processing(w), &Processing::slotSetThresholdAlpha_factor),
    ROW(A::detectionView(w), &Detection::signalThresholdBetaChanged_factor, A::processing(w), &Processing::slotSetThresholdBeta_factor),
    ROW(A::detectionView(w), &Detection::signalThresholdAlphaChanged_dB, A::processing(w), &Processing::slotSetThresholdAlpha_dB),
    ROW(A::detectionView(w), &Detection::signalThresholdBetaChanged_dB, A::processing(w), &Processing::slotSetThresholdBeta_dB),
    ROW(A::detectionView(w), &Detection::signalThresholdMarginLeftChanged_dB, A::processing(w), &Processing::slotSetThresholdMarginLeft_dB),
    ROW(A::detectionView(w), &Detection::signalThresholdMarginRightChanged_dB, A::processing(w), &Processing::slotSetThresholdMarginRight_dB),
    ROW(A::detectionView(w), &Detection::signalThresholdOffsetChanged_dB, A::processing(w), &Processing::slotSetThresholdOffset_dB),
    ROW(A::detectionView(w), &Detection::signalThresholdBinsChanged, A::processing(w), &Processing::slotSetThresholdBins),
    ROW(A::detectionView(w), &Detection::signalLineFilter1_activated, A::processing(w), &Processing::setLineFilter_1),
    ROW(A::detectionView(w), &Detection::signalLineFilter2_activated, A::processing(w), &Processing::setLineFilter_2),
    ROW(A::detectionView(w), &Detection::signalLineFilter1_deactivated, A::processing(w), &Processing::resetLineFilter_1),
    ROW(A::detectionView(w), &Detection::signalLineFilter2_deactivated, A::processing(w), &Processing::resetLineFilter_2),
    ROW(A::processing(w), &Processing::newPlottingDataAvailable, w, &W::plotNewData),
    ROW(A::processing(w), &Processing::signalRecordingAborted, w, &W::slotRecordingAborted),
    ROW(A::processing(w), &Processing::signalRangeDisplay, A::range(w), &rangeDisplay::slotRangeDisplay),
    ROW(A::processing(w), &Processing::signalRangeList, A::range(w), &rangeDisplay::slotRangeList),
    ROW(A::comPortDialog(w), &COMPort_Dialog::comPortConnectStart, A::protocol(w), qOverload<QString, BaudRateType, ushort>(&Protocol::slotComPortInit)),
    ROW(A::comPortDialog(w), &COMPort_Dialog::signalComPortChangeBaudRate, A::protocol(w), &Protocol::slotChangeBaudRate),
    ROW(A::protocol(w), &Protocol::signalCommandFailed, w, &W::slotCommandFailed),
    ROW(A::protocol(w), &Protocol::signalComPortConnected, w, &W::slotComPortConnected),
    ROW(A::protocol(w), &Protocol::signalComPortConnected, A::comPortDialog(w), &COMPort_Dialog::slotComPortConnected),
    ROW(w, &W::signalSynchronisationGuiHw, A::protocol(w), &Protocol::slotSynchronisationGuiHw),
    ROW(w, &W::signalSynchronisationGuiHw, w, &W::slotSynchronisationGuiHw),
    ROW(w, &W::signalSynchronisationGuiHw, A::beamWindow(w), &Pexa9150_commands::slotSynchronisationGuiHw),
    ROW(w, &W::signalSynchronisationGuiHw, A::detectionView(w), &Detection::slotSynchronisationGuiHw),
    ROW(A::protocol(w), &Protocol::signalCenterFrequency, A::processing(w), &Processing::slotSetCenterFrequency),
    ROW(A::protocol(w), &Protocol::signalShiftFrequency, A::processing(w), &Processing::slotSetShiftFrequency),
    ROW(A::protocol(w), &Protocol::signalThresholdAlphaRead_dB, A::detectionView(w), &Detection::slotThresholdAlphaRead_dB),
    ROW(A::protocol(w), &Protocol::signalThresholdBetaRead_dB, A::detectionView(w), &Detection::slotThresholdBetaRead_dB),
    ROW(A::protocol(w), &Protocol::signalThresholdMarginLeftRead_dB, A::detectionView(w), &Detection::slotThresholdMarginLeftRead_dB),
    ROW(A::protocol(w), &Protocol::signalThresholdMarginRightRead_dB, A::detectionView(w), &Detection::slotThresholdMarginRightRead_dB),
    ROW(A::protocol(w), &Protocol::signalThresholdOffsetRead_dB, A::detectionView(w), &Detection::slotThresholdOffsetRead_dB),
    ROW(A::protocol(w), &Protocol::signalThresholdBinsRead, A::detectionView(w), &Detection::slotThresholdBinsRead),
    ROW(A::protocol(w), &Protocol::signalStartStopLiveStreaming, w, &W::slotStartStopLiveStreaming),
    ROW(A::protocol(w), &Protocol::signalCalibUserEnvelopeReady, A::detectionView(w), &Detection::slotCalibUserEnvelopeReady),
    ROW(A::protocol(w), &Protocol::signalGetTempThldValues, A::range(w), &rangeDisplay::slotGetTempThldValues),
    ROW(A::protocol(w), &Protocol::signalGetRangeTempThresholdSwitch, A::range(w), &rangeDisplay::slotGetRangeTempThresholdSwitch),
    ROW(A::protocol(w), &Protocol::signalGetRangeWarningThreshold, A::range(w), &rangeDisplay::slotGetRangeTemperatureWarningThresholdValues),
    ROW(A::protocol(w), &Protocol::signalGetTemperatureWarningThreshold, A::range(w), &rangeDisplay::slotGetRangeTemperatureWarningThresholdValues),
    ROW(A::protocol(w), &Protocol::signalChangeXAxis, A::detectionView(w), &Detection::slotChangeXAxis),
    ROW(A::protocol(w), &Protocol::signalUpdateWechselleistung, A::rawSignalView(w), &RawSignalConfiguration::slotUpdateWechselleistung),
    ROW(w, &W::signalRS232EngineeringMode, A::protocol(w), &Protocol::slotSetflagEngineeringMode),
    ROW(A::protocol(w), &Protocol::signalGetThldPara0, A::detectionView(w), &Detection::slotGetThldPara0),
    ROW(A::protocol(w), &Protocol::signalGetThldPara1, A::detectionView(w), &Detection::slotGetThldPara1),
    ROW(A::protocol(w), &Protocol::signalGetThldPara2, A::detectionView(w), &Detection::slotGetThldPara2),
    ROW(A::protocol(w), &Protocol::signalGetThldPara3, A::detectionView(w), &Detection::slotGetThldPara3),
    ROW(A::protocol(w), &Protocol::signalGetThldPara4, A::detectionView(w), &Detection::slotGetThldPara4),
    ROW(A::protocol(w), &Protocol::signalGetDetectionProcessing, A::detectionView(w), &Detection::slotgetDetectionProcessing),
    ROW(A::protocol(w), &Protocol::signalGetThresholdAlgorithm, A::detectionView(w), &Detection::slotgetThresholdAlgorithm),
    ROW(A::protocol(w), &Protocol::signalGetThresholdInterval, A::detectionView(w), &Detection::slotgetThresholdInterval),
    ROW(A::protocol(w), &Protocol::signalGetMountingOffsetValue, A::range(w), &rangeDisplay::slotGetMountingOffsetValue),
    ROW(A::beamWindow(w), &Pexa9150_commands::signalSetStreamingState, w, &W::slotSetStreamingState),
    ROW(w, &W::signalDetectionProcessing, A::processing(w), &Processing::slotSetDetectionProcessing),
    ROW(w, &W::signalComPortClose, A::protocol(w), &Protocol::slotComPortClose),
    ROW(w, &W::signalComPortCloseOnly, A::protocol(w), &Protocol::slotComPortCloseOnly),
    ROW(w, &W::signalShowWechselleistung, A::rawSignalView(w), &RawSignalConfiguration::slotShowWechselleistung),
    ROW(w, &W::signalShowMagicIndexValue, A::detectionView(w), &Detection::slotShowMagicIndexValue),
    ROW(A::protocol(w), &Protocol::signalCommandFailed, A::outputDialog(w), &OutputConfiguration::slotCommandFailed),
    ROW(A::protocol(w), &Protocol::signalRisingDelay, A::outputDialog(w), &OutputConfiguration::slotRisingDelay),
    ROW(A::protocol(w), &Protocol::signalFallingDelay, A::outputDialog(w), &OutputConfiguration::slotFallingDelay),
    ROW(A::protocol(w), &Protocol::signalSetting1, A::outputDialog(w), &OutputConfiguration::slotSetting1),
    ROW(A::protocol(w), &Protocol::signalSetting2, A::outputDialog(w), &OutputConfiguration::slotSetting2),
    ROW(A::protocol(w), &Protocol::signalOutputSignal, A::outputDialog(w), &OutputConfiguration::slotOutputSignal),
    ROW(A::protocol(w), &Protocol::signalOutputEnabled, A::outputDialog(w), &OutputConfiguration::slotOutputEnabled),
    ROW(A::protocol(w), &Protocol::signalLedConfiguration, A::outputDialog(w), &OutputConfiguration::slotLedConfiguration),
    ROW(A::outputDialog(w), &OutputConfiguration::signalTargetListOutputActive, A::processing(w), &Processing::setTargetListOutputActive),
    ROW(A::protocol(w), &Protocol::signalCommandFailed, A::correctionDialog(w), &CorrectionDialog::slotCommandFailed),
    ROW(A::protocol(w), &Protocol::signalElevationEnable, A::correctionDialog(w), &CorrectionDialog::slotElevationEnable),
    ROW(A::protocol(w), &Protocol::signalElevationAngle, A::correctionDialog(w), &CorrectionDialog::slotElevationAngle),
    ROW(A::protocol(w), &Protocol::signalElevationHeight, A::correctionDialog(w), &CorrectionDialog::slotElevationHeight),
    ROW(A::protocol(w), &Protocol::signalCommandFailed, A::amplification(w), &amplificationDialog::slotCommandFailed),
    ROW(A::protocol(w), &Protocol::signalAutomaticAmplification, A::amplification(w), &amplificationDialog::slotAutomaticAmplification),
    ROW(A::protocol(w), &Protocol::signalCalPotis, A::amplification(w), &amplificationDialog::slotCalPotis),
    ROW(A::aboutDialog(w), &AboutDialog::signalFirmwareUpdate, w, &W::slotFirmwareUpdate),
    ROW(A::protocol(w), &Protocol::signalDeviceAddress, A::aboutDialog(w), &AboutDialog::slotGetDeviceAddress),
    ROW(A::aboutDialog(w), &AboutDialog::signalActionFirstStageFirmwareUpdate, w, &W::slotActionFirstStageFirmwareUpdateTriggered),
    ROW(A::bootModeTimer(w), &QTimer::timeout, w, &W::slotCommandBootModeTimeOut),
    ROW(A::protocol(w), &Protocol::signalBootModeActivated, w, &W::on_actionFirmware_Update_triggered),
    ROW(A::ui(w)->actionFirst_Stage_Firmware_Update, &QAction::triggered, w, &W::slotActionFirstStageFirmwareUpdateTriggered),
    ROW(A::ui(w)->actionUse_channel_1, &QAction::triggered, w, &W::slotActionUse_channel_1),
    ROW(A::ui(w)->actionUse_channel_2, &QAction::triggered, w, &W::slotActionUse_channel_2),
    ROW(A::ui(w)->actionUse_channel_3, &QAction::triggered, w, &W::slotActionUse_channel_3),
    ROW(A::ui(w)->actionUse_channel_4, &QAction::triggered, w, &W::slotActionUse_channel_4),
    ROW(A::ui(w)->actionUse_channel_5, &QAction::triggered, w, &W::slotActionUse_channel_5),
    ROW(A::ui(w)->actionUse_channel_6, &QAction::triggered, w, &W::slotActionUse_channel_6),
    ROW(A::ui(w)->actionUse_channel_7, &QAction::triggered, w, &W::slotActionUse_channel_7),
    ROW(A::ui(w)->actionUse_channel_8, &QAction::triggered, w, &W::slotActionUse_channel_8),
    ROW(A::protocol(w), &Protocol::signalFrequencyChannel, w, &W::slotSetActionChannel),
    ROW(A::ui(w)->actionError_Log, &QAction::triggered, w, &W::slotErrorLogWindow),
    // The two shortcuts of the last construction step.
    ROW(A::engineeringShortcut(w), &QShortcut::activated, w, qOverload<>(&W::slotEnableEngineeringMode)),
    ROW(A::toggleShortcut(w), &QShortcut::activated, w, qOverload<>(&W::slotEnableEngineeringModeT)),
};

#undef ROW

// Declared signals and slots of the window, each list in declaration order.
const char *const declaredSignals[] = {
    "comPortInitStatus(bool)", "startLiveStreamingPexa(Pexa2310_streamingState_t)",
    "signalDetectionProcessing(int)", "signalSynchronisationGuiHw(bool)", "signalPlayBackMode(bool)",
    "signalComPortClose(bool)", "signalComPortCloseOnly()", "signalValidate(float,float,float,float,float)",
    "signalEngineeringMode(bool)", "signalSetChannel(uchar)", "signalChangeXAxis()",
    "signalShowWechselleistung(bool)", "signalShowMagicIndexValue(bool)", "signalRS232EngineeringMode(bool)",
};

// Compared entry by entry with the meta-object, so a slot that is added, removed, renamed or moved
// in the window's class has to be changed here as well. Names of the form on_object_signal follow
// the pattern that QMetaObject::connectSlotsByName() looks for: renaming one still compiles but
// can cut it off from its widget, and this list makes that visible.
const char *const declaredSlots[] = {
    "plotNewData()", "slotCommandFailed(QByteArray)", "slotRecordingAborted()", "slotSynchronisationGuiHw(bool)",
    "slotSetStreamingState(int)", "slotSetActionChannel(ushort)",
    "slotActionUse_channel_1(bool)", "slotActionUse_channel_2(bool)", "slotActionUse_channel_3(bool)",
    "slotActionUse_channel_4(bool)", "slotActionUse_channel_5(bool)", "slotActionUse_channel_6(bool)",
    "slotActionUse_channel_7(bool)", "slotActionUse_channel_8(bool)",
    "slotActionFirstStageFirmwareUpdateTriggered()", "slotComPortConnected(bool,bool)", "slotFirmwareUpdate()",
    "slotCommandBootModeTimeOut()", "slotSetupProduct(int)", "slotSetupChannel(int)",
    "slotEnableEngineeringMode()", "slotEnableEngineeringModeT()", "slotEnableEngineeringModeT(bool)",
    "slotErrorLogWindow(bool)", "slotStartStopLiveStreaming(bool)",
    "on_COMPortConfiguration_Button_clicked()", "on_Freeze_Button_clicked()",
    "on_actionCOM_Port_Config_triggered()", "on_actionQuit_triggered()",
    "on_startLiveStreamingPushButton_clicked()", "on_actionReset_Pexa_triggered()",
    "on_writeEEProm_Button_clicked()", "on_actionPEXA2310_Engineering_triggered()",
    "on_actionActivate_DetectionMaximaAlgorithm_triggered()", "on_actionOutput_Configuration_triggered()",
    "on_actionFirmware_Update_triggered()", "on_actionCorrection_triggered()",
    "on_actionAmplification_triggered()", "slotPlaybackDialogClosed()", "on_actionChange_Baud_Rate_triggered()",
    "on_tabWidget_currentChanged(int)", "on_actionAbout_triggered()",
    "on_actionSave_configuration_to_file_triggered()", "on_actionLoad_configuration_to_file_triggered()",
    "on_actionActivate_signal_processing_debugging_triggered(bool)",
    "on_actionActivate_Rax_Data_Broadcast_triggered(bool)", "on_actionGUI_settings_triggered()",
    "on_pushButton_playback_clicked()", "on_pushButton_stop_clicked()", "on_pushButton_record_clicked()",
};

// Turns a literal table into the list form the comparison needs, taking a begin and end pointer so
// that one function serves both the signal and the slot array.
QStringList names(const char *const *begin, const char *const *end)
{
    QStringList out;
    // Normalizing brings the literals to the spelling that QMetaMethod::methodSignature() returns,
    // so stray blanks or a const reference in a table entry cannot cause a false mismatch.
    for (auto it = begin; it != end; ++it)
        out << QString::fromLatin1(QMetaObject::normalizedSignature(*it));
    return out;
}

} // namespace

// One window is shared by all tests, and Qt Test runs the private slots in declaration order, so
// that order is part of the design. The checks of the initial state come first, the tests that
// switch live view, open windows or change the title follow and mostly restore what they touched,
// and the connection table comes last. A new test that alters the window belongs after the
// initial-state checks and before connectionTable().
class tst_mainwindow : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the first test. If the window is not exposed in time, the QVERIFY fails
    // here and Qt Test runs none of the test functions.
    void initTestCase()
    {
        // The guard has to exist before the window, because the constructor makes the connections
        // whose warnings are of interest.
        m_guard.reset(new QtWarningGuard);
        m_window.reset(new W);
        // Showing the window matters for later checks: a child widget such as the progress bar
        // reports isVisible() as true only when its ancestors are shown too.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Qt Test calls this after every test function and every data row, so a warning is reported
    // close to the test that caused it. The comparison with an empty list prints the first
    // unexpected message on failure.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    // cleanup() does not run after this function, so warnings raised while the window is destroyed
    // need a comparison of their own.
    void cleanupTestCase()
    {
        // The window goes first while the guard is still in place; in the opposite order, messages
        // from the destructor would go unnoticed.
        m_window.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // Must run before the tests that switch live view. The button says "Start Live Stream" only
    // until the first stop; slotStartStopLiveStreaming(true) leaves "Start Live View" on it, as
    // later tests check.
    void startsIdleWithoutTabs()
    {
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Pexa-GUI v.1.252"));
        QVERIFY(!w->windowIcon().isNull());
        // The menu's visibility is read from its menuAction(), since a QMenu widget itself is
        // invisible whenever it is not popped up and would pass this check in either case.
        QVERIFY(!ui->menuEngineering->menuAction()->isVisible());

        QCOMPARE(ui->startLiveStreamingPushButton->text(), QStringLiteral("Start Live Stream"));
        QVERIFY(!ui->startLiveStreamingPushButton->isEnabled());
        QVERIFY(!ui->Freeze_Button->isEnabled());
        QVERIFY(!ui->pushButton_record->isEnabled());
        QVERIFY(!ui->pushButton_stop->isEnabled());
        QVERIFY(!ui->writeEEProm_Button->isEnabled());
        // Playback and the port configuration are the two buttons that are enabled at this point,
        // while A::connected() is still false.
        QVERIFY(ui->pushButton_playback->isEnabled());
        QVERIFY(ui->COMPortConfiguration_Button->isEnabled());

        QCOMPARE(ui->tabWidget->count(), 0);
        // QTabWidget reports -1 as its current index when it has no page, so code that uses the
        // index has to expect this value at startup.
        QCOMPARE(ui->tabWidget->currentIndex(), -1);
        // The window and the processing object each have a streaming state, read here by two
        // different helpers. Both start as off, but they may differ later:
        // liveViewSwitchSendsTheState() shows the window holding RAW_IQ while processing is still
        // off.
        QCOMPARE(A::streamingState(w), int(Pexa2310_STREAMING_OFF));
        QCOMPARE(processingState(w), Pexa2310_STREAMING_OFF);
        QVERIFY(!A::liveView(w));
        QVERIFY(!A::connected(w));
        QVERIFY(!A::synchronised(w));
        QVERIFY(!A::recording(w));

        QProgressBar *bar = A::progressBar(w);
        QCOMPARE(bar->parent(), ui->statusBar);
        QVERIFY(bar->isVisible());
        QVERIFY(!bar->isTextVisible());
        // A range of 0 to 1 is the resting state of the bar. Live view sets the maximum to 0, and
        // with minimum and maximum both 0 Qt draws the moving busy indicator instead of a value.
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 1);
        QCOMPARE(bar->maximumSize(), QSize(150, 15));
    }

    // QAction::isVisible() is a flag of the action itself and does not depend on whether its menu
    // is open, so the checks work without popping up a menu.
    void actionsHiddenUntilEngineeringOrConnection()
    {
        Ui_Pexa2310_main *ui = A::ui(m_window.get());
        QAction *const hidden[] = {
            ui->actionAmplification, ui->actionOutput_Configuration, ui->actionCorrection, ui->actionReset_Pexa,
            ui->actionWrite_all_Params, ui->actionUse_channel_1, ui->actionUse_channel_2, ui->actionUse_channel_3,
            ui->actionUse_channel_4, ui->actionUse_channel_5, ui->actionUse_channel_6, ui->actionUse_channel_7,
            ui->actionUse_channel_8,
        };
        // The object name goes into the message because all actions share this one line, and the
        // line number alone would not tell which of them failed.
        for (QAction *a : hidden)
            QVERIFY2(!a->isVisible(), qPrintable(a->objectName()));
        QAction *const shown[] = {
            ui->actionQuit, ui->actionCOM_Port_Config, ui->actionChange_Baud_Rate, ui->actionGUI_settings,
            ui->actionAbout, ui->actionSave_configuration_to_file, ui->actionLoad_configuration_to_file,
            ui->actionPEXA2310_Engineering, ui->actionError_Log,
        };
        for (QAction *a : shown)
            QVERIFY2(a->isVisible(), qPrintable(a->objectName()));
    }

    // Relies on running before any data has arrived and before the tests that open the unit
    // settings and the error log, since it expects an empty ring, a zeroed record and hidden
    // windows.
    void threadsRingsAndObjects()
    {
        W *w = m_window.get();
        QThread *serial = A::serialThread(w);
        QVERIFY(serial->isRunning());
        QCOMPARE(serial->priority(), QThread::HighPriority);
        // The protocol object lives in the serial thread, so signals from the window reach its
        // slots there through queued connections rather than in the GUI thread.
        QCOMPARE(A::protocol(w)->thread(), serial);
        // The running check has to come before the priority check: QThread::priority() also
        // returns InheritPriority for a thread that is not running, so the next comparison alone
        // would prove little.
        QVERIFY(A::processing(w)->isRunning());
        QCOMPARE(A::processing(w)->priority(), QThread::InheritPriority);

        QCOMPARE(A::rs232Ring(w)->capacity(), 327760u);
        QCOMPARE(A::plotRing(w)->capacity(), 845320u);
        QCOMPARE(A::rs232Ring(w)->bytesStored(), quint64(0));
        const processedData_t &record = A::currentRecord(w);
        const char *bytes = reinterpret_cast<const char *>(&record);
        // Compares raw bytes, so padding between the members counts as well. The record has to be
        // cleared as a whole block; setting each member to zero could leave stray values in the
        // gaps and fail here.
        QVERIFY(std::all_of(bytes, bytes + sizeof record, [](char c) { return c == 0; }));

        // Created without a parent, not shown.
        QWidget *const windows[] = {
            A::comPortDialog(w), A::unitSettings(w), A::beamWindow(w), A::speedGauge(w), A::distanceTab(w),
            A::rawSignalView(w), A::detectionView(w), A::fillLevel(w), A::range(w), A::outputDialog(w),
            A::correctionDialog(w), A::amplification(w), A::aboutDialog(w), A::detectionEngineering(w),
            A::errorLog(w),
        };
        // These windows have no parent, so Qt's parent-child cleanup does not delete them together
        // with the main window; their owner has to do it. The class name in the message tells
        // which entry of the array failed.
        for (QWidget *x : windows) {
            // The pointer is tested first because QVERIFY leaves the function on failure, which
            // keeps a null entry from being dereferenced by the next two checks.
            QVERIFY(x);
            QVERIFY2(!x->parent(), x->metaObject()->className());
            QVERIFY2(!x->isVisible(), x->metaObject()->className());
        }
        // Made on first use only.
        QVERIFY(!A::engineeringWindowExists(w));
        // Only existence is asked for. Code that wants one of these objects has to reckon with its
        // absence until the user has opened the feature for the first time.
        QVERIFY(!A::firmwareWindowExists(w));
        QVERIFY(!A::playbackObjectsExist(w));
        QVERIFY(A::outputViews(w).isEmpty());
    }

    // One row per picture, with the resource path as the row name, so a missing file is reported
    // by its path and does not hide the state of the others.
    void picturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *p : {":/pictures/Pexa.ico", ":/pictures/record.png", ":/pictures/playback-stop.png",
                              ":/pictures/playback-start.png", ":/pictures/Logo Pexa cmyk.png"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }

    void picturesLoad()
    {
        QFETCH(QString, path);
        // A QPixmap is null both when the path is not in the compiled resources and when no image
        // plugin can decode it. The .ico file therefore also checks that the matching image format
        // plugin is available.
        QVERIFY(!QPixmap(path).isNull());
    }

    void formShowsItsPictures()
    {
        Ui_Pexa2310_main *ui = A::ui(m_window.get());
        // The icon is rendered instead of being asked isNull(), because a QIcon built from a file
        // name can be non-null even though the file does not exist. Only a real pixmap shows that
        // the form's path is right.
        for (QPushButton *b : {ui->pushButton_record, ui->pushButton_stop, ui->pushButton_playback})
            QVERIFY2(!b->icon().pixmap(16, 16).isNull(), qPrintable(b->objectName()));
        // Qt::ReturnByValue selects the overload of QLabel::pixmap() that returns a pixmap instead
        // of a pointer, so there is no null pointer to handle when the label has no picture.
        QVERIFY(!ui->label_3->pixmap(Qt::ReturnByValue).isNull());
    }

    // Reads the methods the window declares itself from its static meta-object; no window instance
    // is involved.
    void signalsAndSlotsInDeclarationOrder()
    {
        const QMetaObject &mo = W::staticMetaObject;
        QStringList signalList, slotList;
        // Starting at methodOffset() skips everything inherited from the base classes. What is not
        // a signal goes to the slot list, so a Q_INVOKABLE method would turn up there too. A
        // default argument also makes moc list a second, shorter signature, which would lengthen
        // the list by one.
        for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
            const QMetaMethod m = mo.method(i);
            (m.methodType() == QMetaMethod::Signal ? signalList : slotList)
                << QString::fromLatin1(m.methodSignature());
        }
        QCOMPARE(signalList, names(std::begin(declaredSignals), std::end(declaredSignals)));
        QCOMPARE(slotList, names(std::begin(declaredSlots), std::end(declaredSlots)));
        // Pins the total separately, so that changing the class and the table together still calls
        // for a deliberate change of this number.
        QCOMPARE(slotList.size(), 50);
    }

    // Every argument of every signal the window connects can be queued.
    void connectedSignalsCanBeQueued()
    {
        // The classes of this program that appear as sender in the connection table. Classes that
        // only receive, such as CorrectionDialog, amplificationDialog and RawSignalConfiguration,
        // are left out. A class that gains a signal connected to another thread has to be added
        // here.
        const QMetaObject *const senders[] = {
            &Protocol::staticMetaObject, &Processing::staticMetaObject, &Detection::staticMetaObject,
            &rangeDisplay::staticMetaObject, &W::staticMetaObject, &COMPort_Dialog::staticMetaObject,
            &OutputConfiguration::staticMetaObject, &AboutDialog::staticMetaObject,
            &Pexa9150_commands::staticMetaObject,
        };
        for (const QMetaObject *mo : senders) {
            for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
                const QMetaMethod m = mo->method(i);
                if (m.methodType() != QMetaMethod::Signal)
                    continue;
                // A queued call stores copies of its arguments by meta type. For an unregistered
                // type Qt prints a warning and does not deliver the call, which would show only
                // when the signal is emitted. The check covers all signals these classes declare,
                // and a signal without parameters passes without entering the loop.
                for (int p = 0; p < m.parameterCount(); ++p)
                    QVERIFY2(m.parameterType(p) != QMetaType::UnknownType,
                             qPrintable(QString::fromLatin1(mo->className()) + "::" + m.methodSignature()));
            }
        }
    }

    // From the serial thread and from the processing object's thread into the window.
    void queuedDeliveryIntoTheWindow()
    {
        W *w = m_window.get();
        Protocol *p = A::protocol(w);
        // The argument describes the state being left: false starts live view and true stops it.
        // Live view is started directly here so that the stop sent from the other thread has
        // something to change.
        w->slotStartStopLiveStreaming(false);
        // Live view turns on although the stored streaming state is still off at this point, so
        // the two are separate: one tells whether the view runs, the other what it streams.
        QVERIFY(A::liveView(w));
        runInThreadAndWait(p, [p] { emit p->signalStartStopLiveStreaming(true); });
        // The emission in the serial thread only posts an event to the GUI thread. QTRY_VERIFY
        // runs the event loop while it polls, whereas a plain QVERIFY would look before the slot
        // had been called.
        QTRY_VERIFY(!A::liveView(w));
        QCOMPARE(A::ui(w)->startLiveStreamingPushButton->text(), QStringLiteral("Start Live View"));

        Processing *proc = A::processing(w);
        ScriptedDialogs dialogs;   // the abort is told in a box
        // The action has to be checked beforehand; otherwise the wait below would succeed at once,
        // whether or not the slot had run.
        A::ui(w)->actionRecording->setChecked(true);
        runInThreadAndWait(proc, [proc] { emit proc->signalRecordingAborted(); });
        QTRY_VERIFY(!A::ui(w)->actionRecording->isChecked());
        // Exactly one message shows that one abort signal leads to one box. The dialogs object has
        // to be in place before the signal is sent, because the slot runs inside the polling loop
        // and an unanswered modal box would hold the test there.
        QCOMPARE(dialogs.messages.size(), 1);
    }

    // Follows one full cycle: store RAW_IQ while idle, start and see RAW_IQ sent, stop and see OFF
    // sent while RAW_IQ stays stored. It needs live view to be off at the start, which the
    // preceding test leaves behind.
    void liveViewSwitchSendsTheState()
    {
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        // QSignalSpy records through a direct connection, so the counts can be compared right
        // after each call without running the event loop. It is created here so that emissions of
        // earlier tests are not counted.
        QSignalSpy toProtocol(A::protocol(w), &Protocol::signalSetStreamingState);

        w->slotSetStreamingState(Pexa2310_STREAMING_RAW_IQ);   // off: only stored
        QCOMPARE(A::streamingState(w), int(Pexa2310_STREAMING_RAW_IQ));
        QCOMPARE(toProtocol.count(), 0);
        // Storing a state while live view is off must not reach the processing object, which would
        // otherwise expect data that nobody has requested.
        QCOMPARE(processingState(w), Pexa2310_STREAMING_OFF);

        w->slotStartStopLiveStreaming(false);
        QCOMPARE(toProtocol.count(), 1);
        QCOMPARE(toProtocol.at(0).at(0).toInt(), int(Pexa2310_STREAMING_RAW_IQ));
        QCOMPARE(processingState(w), Pexa2310_STREAMING_RAW_IQ);
        QCOMPARE(ui->startLiveStreamingPushButton->text(), QStringLiteral("Stop Live View"));
        // Port and baud rate are locked while data is streaming and released again by the stop
        // further down.
        QVERIFY(!ui->COMPortConfiguration_Button->isEnabled());
        QVERIFY(!ui->actionChange_Baud_Rate->isEnabled());
        QCOMPARE(A::progressBar(w)->maximum(), 0);   // busy

        w->slotStartStopLiveStreaming(true);
        QCOMPARE(toProtocol.count(), 2);
        // The stop sends OFF instead of the stored state, so at(1) differs from at(0) although the
        // stored state has not changed in between.
        QCOMPARE(toProtocol.at(1).at(0).toInt(), int(Pexa2310_STREAMING_OFF));
        QCOMPARE(processingState(w), Pexa2310_STREAMING_OFF);
        QCOMPARE(A::streamingState(w), int(Pexa2310_STREAMING_RAW_IQ));   // resumed by the next start
        QCOMPARE(ui->startLiveStreamingPushButton->text(), QStringLiteral("Start Live View"));
        QVERIFY(ui->COMPortConfiguration_Button->isEnabled());
        QVERIFY(ui->actionChange_Baud_Rate->isEnabled());
        QCOMPARE(A::progressBar(w)->maximum(), 1);
        // With live view off this only resets the stored state, so later tests find the window as
        // it was before.
        w->slotSetStreamingState(Pexa2310_STREAMING_OFF);
    }

    // The connection table has no row for this action, so this test is what covers the way from
    // the menu entry to the window.
    void unitSettingsFromTheMenu()
    {
        W *w = m_window.get();
        guiSettings *units = A::unitSettings(w);
        QVERIFY(!units->isVisible());
        // trigger() acts like a click on the menu entry and the slot runs within the call, so the
        // visibility can be checked on the next line.
        A::ui(w)->actionGUI_settings->trigger();
        QVERIFY(units->isVisible());
        QCOMPARE(units->windowTitle(), QStringLiteral("GUI settings"));
        units->close();
    }

    // The action is checkable and its state stands for the window: each trigger() flips it, and
    // the log is shown or hidden to match. Two triggers bring both back to the unchecked, hidden
    // state the next test starts from.
    void errorLogFollowsItsAction()
    {
        W *w = m_window.get();
        QAction *action = A::ui(w)->actionError_Log;
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(A::errorLog(w)->isVisible());
        action->trigger();
        QVERIFY(!A::errorLog(w)->isVisible());
    }

    // Closed with its title bar button, the log unchecks its action, so the
    // next click shows it again.
    void errorLogActionFollowsTheClosedWindow()
    {
        W *w = m_window.get();
        QAction *action = A::ui(w)->actionError_Log;
        action->trigger();
        QVERIFY(A::errorLog(w)->isVisible());
        QVERIFY(A::errorLog(w)->close());
        // Without this reset the action would stay checked after the close, and the next trigger()
        // would flip it to unchecked and ask for a log that is already hidden to be hidden. The
        // user would have to click twice.
        QVERIFY(!action->isChecked());
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(A::errorLog(w)->isVisible());
        A::errorLog(w)->close();
    }

    // Each row gives the code passed in, the title expected afterwards and the code that must then
    // be stored. Title and code are separate results: 1 is stored but keeps the title, 0 gets the
    // title of 2310 but is stored as 0, and -1 changes neither, leaving the 0 set beforehand.
    void productTitle_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("storedCode");
        QTest::newRow("2310") << 2310 << "Pexa-2310 v.1.252" << 2310;
        QTest::newRow("0 as 2310") << 0 << "Pexa-2310 v.1.252" << 0;
        QTest::newRow("Vandro") << 2 << "Vandro-1750 v.1.252" << 2;
        QTest::newRow("Kormo") << 5520 << "Kormo-5520 v.1.252" << 5520;
        QTest::newRow("unknown 1 keeps the title") << 1 << "Pexa-GUI v.1.252" << 1;
        QTest::newRow("none changes nothing") << -1 << "Pexa-GUI v.1.252" << 0;
    }

    void productTitle()
    {
        QFETCH(int, code);
        QFETCH(QString, title);
        QFETCH(int, storedCode);
        W *w = m_window.get();
        w->setWindowTitle(QStringLiteral("Pexa-GUI v.1.252"));
        // Brings the stored code to a known 0, which is what the row with -1 expects to find. Code
        // 0 also sets the title to "Pexa-2310 v.1.252", so the neutral title has to be written
        // again before the code under test is applied.
        w->slotSetupProduct(0);
        w->setWindowTitle(QStringLiteral("Pexa-GUI v.1.252"));
        w->slotSetupProduct(code);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(int(A::sensorParameters(w).productCode), storedCode);
        // Puts the startup title back for the tests that follow; the stored product code keeps the
        // value of the last row.
        w->setWindowTitle(QStringLiteral("Pexa-GUI v.1.252"));
    }

    // With Qt's default context a shortcut works only while its parent's window is active. The
    // dialogs here are separate windows without a parent, so the application-wide context is what
    // lets the keys work from them as well.
    void shortcutsAreApplicationWide()
    {
        W *w = m_window.get();
        QCOMPARE(A::engineeringShortcut(w)->key(), QKeySequence(QStringLiteral("Ctrl+Alt+I")));
        QCOMPARE(A::toggleShortcut(w)->key(), QKeySequence(QStringLiteral("Ctrl+Alt+T")));
        QCOMPARE(A::engineeringShortcut(w)->context(), Qt::ApplicationShortcut);
        QCOMPARE(A::toggleShortcut(w)->context(), Qt::ApplicationShortcut);
        // As a child of the window, the shortcut is deleted together with it.
        QCOMPARE(A::engineeringShortcut(w)->parent(), w);
    }

    // Last: it takes the window's connections apart.
    void connectionTable_data()
    {
        // Each data row carries only an index into connectionRows, fetched below as "row", so the
        // table's order decides the order in which the connections are removed.
        addConnectionRows(connectionRows);
    }

    void connectionTable()
    {
        // Fixes the size of the table, so a row that is dropped or added by accident is noticed
        // even if all remaining rows pass.
        QCOMPARE(int(std::size(connectionRows)), 94);
        QFETCH(int, row);
        // QObject::disconnect() returns true only if it removed something, so a true result proves
        // that exactly this sender, signal, receiver and slot were connected. Since the connection
        // is gone afterwards, the same row entered twice would fail the second time.
        QVERIFY(connectionRows[row].disconnect(m_window.get()));
    }

private:
    // Declared before the window so that implicit destruction, which runs in reverse order, also
    // destroys the window while the guard is still alive, for instance when a failed comparison
    // leaves cleanupTestCase() early.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<W> m_window;
};

// Supplies main() with the application object that widgets and pixmaps need. The .moc file is
// included after it because a Q_OBJECT class defined in a .cpp file needs its generated code in
// the same translation unit, where the class definition is visible.
QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
