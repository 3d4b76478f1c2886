// The main window's connection table: sender, signal, receiver, slot, one row
// a line, in the order the constructor makes them. All use the automatic
// connection type, so the rows that cross threads are queued.
#include "pexa2310_main.h"

#include "aboutdialog.h"
#include "amplificationdialog.h"
#include "commandfailurerelay.h"
#include "comport_dialog.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "outputconfiguration.h"
#include "pexa2310_errorlog.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa9150_commands.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"
#include "ui_pexa2310_main.h"

#include <QEvent>

namespace {

using Main = Pexa2310_main;
using Protocol = Pexa2310_RS232_Read;
using Processing = Pexa2310_Thread_Processing;
using Detection = DetectionConfiguration;

// Keeps a checkable action checked while its window is shown, also when the
// window is closed with its title bar button (a minimised window stays shown).
class CheckedWhileShown : public QObject
{
public:
    // The action is the parent, so the filter is deleted with the action and m_action cannot
    // dangle while the filter exists. Qt drops a destroyed filter from the window by itself, so
    // either of the two may go first.
    CheckedWhileShown(QAction *action, QWidget *window) : QObject(action), m_action(action)
    {
        // Installed on the window alone: showing or hiding a child widget inside it does not reach
        // this filter.
        window->installEventFilter(this);
    }

    // Runs before the window handles the event. Qt updates a widget's visible flag before it sends
    // Show or Hide, so the flag read here is already the new one.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event type only says when to look; the check mark comes from isVisible(). Minimising
        // can deliver a Hide from the window system while isVisible() is still true, so the action
        // stays checked. Closing the window makes it false and unchecks the action.
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            m_action->setChecked(static_cast<QWidget *>(watched)->isVisible());
        // False passes the event on; true would swallow the window's own show and hide handling.
        return false;
    }

private:
    QAction *m_action;
};

} // namespace

// Needs the views, the processing, the protocol object with its relay, the dialogs and the beam
// window to exist already: connect() with a null object just logs a warning and the row is missing
// from then on. Call it once. No row asks for a unique connection, so a second call would make
// each slot run twice per signal.
void Pexa2310_main::connectObjects()
{
    // The rows bind to the objects these pointers name now. An object created later in place of
    // one of them has none of these connections until they are made again.
    Protocol *const p = m_protocol;
    Processing *const proc = m_processing;
    Detection *const det = m_detectionView;
    rangeDisplay *const range = m_rangeDisplay;

    connect(range, &rangeDisplay::signalActivateLogging, proc, &Processing::slotActivateLogging);
    connect(this, &Main::signalEngineeringMode, range, &rangeDisplay::slotSetEngineeringMode);
    connect(proc, &Processing::number_of_detections, det, &Detection::slotShowDetections);

    // Alpha and beta each travel in two forms, as a factor and in dB, with a slot for each. The dB
    // slot for alpha has a second caller: setupAfterConnect() hands it the sensor's value
    // directly.
    connect(det, &Detection::signalThresholdAlphaChanged_factor, proc, &Processing::slotSetThresholdAlpha_factor);
    connect(det, &Detection::signalThresholdBetaChanged_factor, proc, &Processing::slotSetThresholdBeta_factor);
    connect(det, &Detection::signalThresholdAlphaChanged_dB, proc, &Processing::slotSetThresholdAlpha_dB);
    connect(det, &Detection::signalThresholdBetaChanged_dB, proc, &Processing::slotSetThresholdBeta_dB);
    connect(det, &Detection::signalThresholdMarginLeftChanged_dB, proc, &Processing::slotSetThresholdMarginLeft_dB);
    connect(det, &Detection::signalThresholdMarginRightChanged_dB, proc, &Processing::slotSetThresholdMarginRight_dB);
    connect(det, &Detection::signalThresholdOffsetChanged_dB, proc, &Processing::slotSetThresholdOffset_dB);
    connect(det, &Detection::signalThresholdBinsChanged, proc, &Processing::slotSetThresholdBins);
    // Switching a line filter on and off are separate signals with separate slots, so each filter
    // needs both of its rows; with one missing it could be switched in one direction only.
    connect(det, &Detection::signalLineFilter1_activated, proc, &Processing::setLineFilter_1);
    connect(det, &Detection::signalLineFilter2_activated, proc, &Processing::setLineFilter_2);
    connect(det, &Detection::signalLineFilter1_deactivated, proc, &Processing::resetLineFilter_1);
    connect(det, &Detection::signalLineFilter2_deactivated, proc, &Processing::resetLineFilter_2);

    connect(proc, &Processing::newPlottingDataAvailable, this, &Main::plotNewData);
    connect(proc, &Processing::signalRecordingAborted, this, &Main::slotRecordingAborted);
    connect(proc, &Processing::signalRangeDisplay, range, &rangeDisplay::slotRangeDisplay);
    connect(proc, &Processing::signalRangeList, range, &rangeDisplay::slotRangeList);

    // The slot is overloaded, so qOverload has to name the parameter list; the plain address would
    // be ambiguous and not compile. For queued delivery Qt must also know each argument type as a
    // metatype.
    connect(m_comPortDialog, &COMPort_Dialog::comPortConnectStart, p,
            qOverload<QString, BaudRateType, ushort>(&Protocol::slotComPortInit));
    connect(m_comPortDialog, &COMPort_Dialog::signalComPortChangeBaudRate, p, &Protocol::slotChangeBaudRate);
    // The failure is reported in two steps: here at once, and in the next row through the relay,
    // after the serial thread has finished with the command. Work that needs the poll loop to have
    // ended belongs in commandFailureSettled().
    connect(p, &Protocol::signalCommandFailed, this, &Main::slotCommandFailed);
    connect(m_failureRelay, &CommandFailureRelay::signalCommandFailureSettled, this, &Main::commandFailureSettled);
    // Receivers of one signal are served in the order of their rows, so the window starts on the
    // new link state before the COM port dialog hears of it.
    connect(p, &Protocol::signalComPortConnected, this, &Main::slotComPortConnected);
    connect(p, &Protocol::signalComPortConnected, m_comPortDialog, &COMPort_Dialog::slotComPortConnected);

    // Emitted with true as the last step of setupAfterConnect() and with false early in the
    // handling of a lost link. The three GUI receivers below run inside the emit, so on a loss
    // they have been told before stopLiveView() is called.
    connect(this, &Main::signalSynchronisationGuiHw, p, &Protocol::slotSynchronisationGuiHw);
    connect(this, &Main::signalSynchronisationGuiHw, this, &Main::slotSynchronisationGuiHw);
    connect(this, &Main::signalSynchronisationGuiHw, m_beamWindow, &Pexa9150_commands::slotSynchronisationGuiHw);
    connect(this, &Main::signalSynchronisationGuiHw, det, &Detection::slotSynchronisationGuiHw);

    // In this function the two frequencies are the values that go straight from the protocol
    // object to the processing. The thresholds read from the sensor go to the detection view
    // instead.
    connect(p, &Protocol::signalCenterFrequency, proc, &Processing::slotSetCenterFrequency);
    connect(p, &Protocol::signalShiftFrequency, proc, &Processing::slotSetShiftFrequency);
    connect(p, &Protocol::signalThresholdAlphaRead_dB, det, &Detection::slotThresholdAlphaRead_dB);
    connect(p, &Protocol::signalThresholdBetaRead_dB, det, &Detection::slotThresholdBetaRead_dB);
    connect(p, &Protocol::signalThresholdMarginLeftRead_dB, det, &Detection::slotThresholdMarginLeftRead_dB);
    connect(p, &Protocol::signalThresholdMarginRightRead_dB, det, &Detection::slotThresholdMarginRightRead_dB);
    connect(p, &Protocol::signalThresholdOffsetRead_dB, det, &Detection::slotThresholdOffsetRead_dB);
    connect(p, &Protocol::signalThresholdBinsRead, det, &Detection::slotThresholdBinsRead);
    connect(p, &Protocol::signalStartStopLiveStreaming, this, &Main::slotStartStopLiveStreaming);
    connect(p, &Protocol::signalCalibUserEnvelopeReady, det, &Detection::slotCalibUserEnvelopeReady);

    connect(p, &Protocol::signalGetTempThldValues, range, &rangeDisplay::slotGetTempThldValues);
    connect(p, &Protocol::signalGetRangeTempThresholdSwitch, range, &rangeDisplay::slotGetRangeTempThresholdSwitch);
    // This signal and the next end in the same slot, so a change to that slot's parameters must
    // suit both.
    connect(p, &Protocol::signalGetRangeWarningThreshold, range,
            &rangeDisplay::slotGetRangeTemperatureWarningThresholdValues);
    connect(p, &Protocol::signalGetTemperatureWarningThreshold, range,
            &rangeDisplay::slotGetRangeTemperatureWarningThresholdValues);
    connect(p, &Protocol::signalChangeXAxis, det, &Detection::slotChangeXAxis);
    connect(p, &Protocol::signalUpdateWechselleistung, m_rawSignalView,
            &RawSignalConfiguration::slotUpdateWechselleistung);
    connect(this, &Main::signalRS232EngineeringMode, p, &Protocol::slotSetflagEngineeringMode);

    connect(p, &Protocol::signalGetThldPara0, det, &Detection::slotGetThldPara0);
    connect(p, &Protocol::signalGetThldPara1, det, &Detection::slotGetThldPara1);
    connect(p, &Protocol::signalGetThldPara2, det, &Detection::slotGetThldPara2);
    connect(p, &Protocol::signalGetThldPara3, det, &Detection::slotGetThldPara3);
    connect(p, &Protocol::signalGetThldPara4, det, &Detection::slotGetThldPara4);
    connect(p, &Protocol::signalGetDetectionProcessing, det, &Detection::slotgetDetectionProcessing);
    connect(p, &Protocol::signalGetThresholdAlgorithm, det, &Detection::slotgetThresholdAlgorithm);
    connect(p, &Protocol::signalGetThresholdInterval, det, &Detection::slotgetThresholdInterval);
    connect(p, &Protocol::signalGetMountingOffsetValue, range, &rangeDisplay::slotGetMountingOffsetValue);

    connect(m_beamWindow, &Pexa9150_commands::signalSetStreamingState, this, &Main::slotSetStreamingState);
    connect(this, &Main::signalDetectionProcessing, proc, &Processing::slotSetDetectionProcessing);
    // The two ways of closing differ in what they carry: this one passes a showDialog flag, the
    // next one nothing. slotComPortConnected() uses the second when the link is lost.
    connect(this, &Main::signalComPortClose, p, &Protocol::slotComPortClose);
    connect(this, &Main::signalComPortCloseOnly, p, &Protocol::slotComPortCloseOnly);
    connect(this, &Main::signalShowWechselleistung, m_rawSignalView, &RawSignalConfiguration::slotShowWechselleistung);
    connect(this, &Main::signalShowMagicIndexValue, det, &Detection::slotShowMagicIndexValue);
}

// Needs m_outputDialog, m_protocol and m_processing. The failure row does not filter: the dialog
// hears of each failed command, including those sent from elsewhere, as do the window and the
// other dialogs connected to that signal.
void Pexa2310_main::connectOutputDialog()
{
    Protocol *const p = m_protocol;
    OutputConfiguration *const d = m_outputDialog;
    connect(p, &Protocol::signalCommandFailed, d, &OutputConfiguration::slotCommandFailed);
    connect(p, &Protocol::signalRisingDelay, d, &OutputConfiguration::slotRisingDelay);
    connect(p, &Protocol::signalFallingDelay, d, &OutputConfiguration::slotFallingDelay);
    connect(p, &Protocol::signalSetting1, d, &OutputConfiguration::slotSetting1);
    connect(p, &Protocol::signalSetting2, d, &OutputConfiguration::slotSetting2);
    connect(p, &Protocol::signalOutputSignal, d, &OutputConfiguration::slotOutputSignal);
    connect(p, &Protocol::signalOutputEnabled, d, &OutputConfiguration::slotOutputEnabled);
    connect(p, &Protocol::signalLedConfiguration, d, &OutputConfiguration::slotLedConfiguration);
    // The one row here that leaves the dialog, and it goes to the processing, not to the sensor.
    connect(d, &OutputConfiguration::signalTargetListOutputActive, m_processing,
            &Processing::setTargetListOutputActive);
}

// Rows from the protocol object to the dialog only; nothing the dialog sends out is connected
// here.
void Pexa2310_main::connectCorrectionDialog()
{
    Protocol *const p = m_protocol;
    CorrectionDialog *const d = m_correctionDialog;
    connect(p, &Protocol::signalCommandFailed, d, &CorrectionDialog::slotCommandFailed);
    connect(p, &Protocol::signalElevationEnable, d, &CorrectionDialog::slotElevationEnable);
    connect(p, &Protocol::signalElevationAngle, d, &CorrectionDialog::slotElevationAngle);
    connect(p, &Protocol::signalElevationHeight, d, &CorrectionDialog::slotElevationHeight);
}

void Pexa2310_main::connectAmplificationDialog()
{
    // The automatic-amplification write has no retries: its failure is told.
    connect(m_protocol, &Protocol::signalCommandFailed, m_amplificationDialog, &amplificationDialog::slotCommandFailed);
    connect(m_protocol, &Protocol::signalAutomaticAmplification, m_amplificationDialog,
            &amplificationDialog::slotAutomaticAmplification);
    connect(m_protocol, &Protocol::signalCalPotis, m_amplificationDialog, &amplificationDialog::slotCalPotis);
}

// The first-stage update has two entrances that share one slot: this window's signal and the menu
// action connected in connectTimerFirmwareChannelsAndErrorLog().
void Pexa2310_main::connectAboutWindow()
{
    connect(m_aboutDialog, &AboutDialog::signalFirmwareUpdate, this, &Main::slotFirmwareUpdate);
    connect(m_protocol, &Protocol::signalDeviceAddress, m_aboutDialog, &AboutDialog::slotGetDeviceAddress);
    connect(m_aboutDialog, &AboutDialog::signalActionFirstStageFirmwareUpdate, this,
            &Main::slotActionFirstStageFirmwareUpdateTriggered);
}

void Pexa2310_main::connectTimerFirmwareChannelsAndErrorLog()
{
    connect(&m_bootModeTimer, &QTimer::timeout, this, &Main::slotCommandBootModeTimeOut);
    // The sensor's acknowledgement enters the same slot as the menu action. That slot's name
    // follows Qt's on_object_signal pattern, which setupUi() connects by itself, so an extra row
    // for the menu action would run it twice per click.
    connect(m_protocol, &Protocol::signalBootModeActivated, this, &Main::on_actionFirmware_Update_triggered);
    connect(ui->actionFirst_Stage_Firmware_Update, &QAction::triggered, this,
            &Main::slotActionFirstStageFirmwareUpdateTriggered);

    // triggered, not toggled: setChecked() emits toggled alone, so code that moves the check mark
    // sends nothing to the sensor. Example with channel 2 checked and a live link: a click on 3
    // calls useChannel(3, true), which sends 3, unchecks it and asks for the channel; the answer 3
    // then checks 3 and unchecks 2. With toggled, that last step would send the command again.
    connect(ui->actionUse_channel_1, &QAction::triggered, this, &Main::slotActionUse_channel_1);
    connect(ui->actionUse_channel_2, &QAction::triggered, this, &Main::slotActionUse_channel_2);
    connect(ui->actionUse_channel_3, &QAction::triggered, this, &Main::slotActionUse_channel_3);
    connect(ui->actionUse_channel_4, &QAction::triggered, this, &Main::slotActionUse_channel_4);
    connect(ui->actionUse_channel_5, &QAction::triggered, this, &Main::slotActionUse_channel_5);
    connect(ui->actionUse_channel_6, &QAction::triggered, this, &Main::slotActionUse_channel_6);
    connect(ui->actionUse_channel_7, &QAction::triggered, this, &Main::slotActionUse_channel_7);
    connect(ui->actionUse_channel_8, &QAction::triggered, this, &Main::slotActionUse_channel_8);

    // Completes the round trip of a channel click. The check marks move only while m_synchronised
    // is set and for 1 to 8; a report of 0 or 9 leaves them alone, yet signalSetChannel is still
    // emitted.
    connect(m_protocol, &Protocol::signalFrequencyChannel, this, &Main::slotSetActionChannel);
    connect(ui->actionError_Log, &QAction::triggered, this, &Main::slotErrorLogWindow);
    // No pointer is kept because the action owns the object. Its setChecked() does not emit
    // triggered, so it never calls slotErrorLogWindow() back.
    new CheckedWhileShown(ui->actionError_Log, m_errorLog);
}
