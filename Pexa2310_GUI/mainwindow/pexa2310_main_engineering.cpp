// The main window's engineering mode (password prompt and toggle), the menu
// actions that open the sensor's dialogs and tools, the processing and
// broadcast switches, the About window and the two roads into the firmware
// window (boot mode first, or its first stage without a connection).
#include "pexa2310_main.h"

#include "aboutdialog.h"
#include "amplificationdialog.h"
#include "correctiondialog.h"
#include "dialogseam.h"
#include "engineeringpassword.h"
#include "firmwareupdate.h"
#include "mainwindowlogging.h"
#include "outputconfiguration.h"
#include "pexa2310_engineeringcommands.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "processingmode.h"
#include "rawsignalconfiguration.h"
#include "ui_pexa2310_main.h"

#include <cstring>

namespace {

using Main = Pexa2310_main;
using Protocol = Pexa2310_RS232_Read;
using Engineering = Pexa2310_EngineeringCommands;

constexpr int DefaultBroadcastPort = 45454;

// The models for which the toggle leaves Correction and Amplification hidden.
bool hasCorrectionAndAmplification(int productCode)
{
    return !((productCode >= Pexa_8630 && productCode <= Pexa_8680) || productCode == Pexa_8710
             || productCode == Pexa_8830);
}

} // namespace

// --- Connection check ---------------------------------------------------------------

bool Pexa2310_main::requireConnection(bool informationIcon)
{
    if (m_protocol->comPortConnected.load())
        return true;
    DialogMessage box;
    box.icon = informationIcon ? QMessageBox::Information : QMessageBox::NoIcon;
    box.text = QStringLiteral("COM Port is not connected");
    DialogSeam::message(this, box);
    return false;
}

// --- Engineering mode -------------------------------------------------------------

bool Pexa2310_main::askEngineeringPassword()
{
    // The preset only fills the field; the typed text is compared and dropped.
    QString typed = QStringLiteral("*****");
    const bool accepted = DialogSeam::getText(this, tr("QInputDialog::getText()"), tr("Password:"),
                                              QLineEdit::Password, typed)
        && EngineeringPassword::accepts(typed);
    // Once accepted, it holds for the rest of the run.
    if (accepted)
        m_passwordAccepted = true;
    return accepted;
}

void Pexa2310_main::showPasswordRefused()
{
    ui->menuEngineering->menuAction()->setVisible(false);
    emit signalEngineeringMode(false);
    emit signalRS232EngineeringMode(false);
}

void Pexa2310_main::showEngineeringOn(bool withCorrectionAndAmplification)
{
    ui->menuEngineering->menuAction()->setVisible(true);
    if (withCorrectionAndAmplification) {
        ui->actionCorrection->setVisible(true);
        ui->actionAmplification->setVisible(true);
    }
    ui->actionOutput_Configuration->setVisible(true);
    ui->actionReset_Pexa->setVisible(true);
}

void Pexa2310_main::emitEngineeringModeSignals(bool enable)
{
    emit signalEngineeringMode(enable);
    emit signalShowWechselleistung(enable);
    emit signalShowMagicIndexValue(enable);
    emit signalRS232EngineeringMode(enable);
}

void Pexa2310_main::slotEnableEngineeringMode()
{
    if (!askEngineeringPassword()) {
        showPasswordRefused();
        return;
    }
    showEngineeringOn(true);
    emit signalEngineeringMode(true);
    emit signalRS232EngineeringMode(true);
}

void Pexa2310_main::slotEnableEngineeringModeT()
{
    if (ui->menuEngineering->menuAction()->isVisible()) {
        // Turning the mode off never asks.
        ui->menuEngineering->menuAction()->setVisible(false);
        ui->actionReset_Pexa->setVisible(false);
        const QList<QAction *> channels = channelActions();
        for (QAction *action : channels.mid(4))   // channels 5 to 8
            action->setVisible(false);
        emitEngineeringModeSignals(false);
        m_engineeringMode = false;
        return;
    }
    // Turning it on needs the password once per run, as Ctrl+Alt+I does.
    if (!m_passwordAccepted && !askEngineeringPassword()) {
        showPasswordRefused();
        return;
    }
    showEngineeringOn(hasCorrectionAndAmplification(m_sensorParameters.productCode));
    emitEngineeringModeSignals(true);
    m_engineeringMode = true;
}

void Pexa2310_main::slotEnableEngineeringModeT(bool active)
{
    if (!active) {
        ui->menuEngineering->menuAction()->setVisible(false);
        emitEngineeringModeSignals(false);
        return;
    }
    // The product setup calls this with the toggle's flag, which is only
    // ever set after an accepted password; nothing else may open the mode.
    if (!m_passwordAccepted) {
        qCDebug(lcMainWindow) << "Engineering mode not switched on: no password accepted";
        return;
    }
    showEngineeringOn(true);
    emitEngineeringModeSignals(true);
}

// --- Sensor actions -----------------------------------------------------------------

void Pexa2310_main::on_actionReset_Pexa_triggered()
{
    m_protocol->command_reset();
}

void Pexa2310_main::on_writeEEProm_Button_clicked()
{
    m_protocol->command_saveSettingsToEeprom();
}

void Pexa2310_main::on_actionActivate_DetectionMaximaAlgorithm_triggered()
{
    QAction *action = ui->actionActivate_DetectionMaximaAlgorithm;
    if (!requireConnection(false)) {
        action->setChecked(false);
        return;
    }
    const bool checked = action->isChecked();
    emit signalDetectionProcessing(checked);
    m_protocol->command_activateDetectionMaximaAlgorithm(checked);
}

// --- Engineering window -------------------------------------------------------------

void Pexa2310_main::createEngineeringWindow()
{
    if (m_engineeringWindow)
        return;
    Protocol *const p = m_protocol;
    Engineering *const e = new Engineering(p);
    m_engineeringWindow = e;

    connect(p, &Protocol::signalSelfTest, e, &Engineering::slotSelfTest);
    connect(p, &Protocol::signalBlockage, e, &Engineering::slotBlockage);
    connect(p, &Protocol::signalTXPower, e, &Engineering::slotTXPower);
    connect(p, &Protocol::signalTXPowerMMIC, e, &Engineering::slotTXPowerMMIC);
    connect(p, &Protocol::signalCalibratePotis, e, &Engineering::slotCalibratePotis);
    connect(p, &Protocol::signalCalibrateEPValues, e, &Engineering::slotCalibrateEPValues);
    connect(p, &Protocol::signalAmplitudePhase, e, &Engineering::slotAmplitudePhase);
    connect(p, &Protocol::signalFrequencySlope, e, &Engineering::slotFrequencySlope);
    connect(p, &Protocol::signalCommandFailed, e, &Engineering::slotCommandFailed);
    connect(p, &Protocol::signalCommandSuccess, e, &Engineering::slotCommandSuccess);
    connect(p, &Protocol::signalReadAnalog, e, &Engineering::slotReadAnalog);
    connect(p, &Protocol::signalPLLMuxOutPin, e, &Engineering::slotPLLMuxOutPin);
    connect(p, &Protocol::signalSerial, e, &Engineering::slotSerial);
    connect(p, &Protocol::signalSerialDSP, e, &Engineering::slotSerialDSP);
    connect(p, &Protocol::signalSerialRFE, e, &Engineering::slotSerialRFE);
    connect(p, &Protocol::signalProductInfo, e, &Engineering::slotProductInfo);
    connect(p, &Protocol::signalFirmware, e, &Engineering::slotFirmware);
    connect(p, &Protocol::signalDSPHardware, e, &Engineering::slotDSPHardware);
    connect(p, &Protocol::signalBootloader, e, &Engineering::slotBootloader);
    connect(p, &Protocol::signalRFEHardware, e, &Engineering::slotRFEHardware);
    connect(p, &Protocol::signalDspTempSensor, e, &Engineering::slotDspTempSensor);
    connect(p, &Protocol::signalValidate, e, &Engineering::slotValidate);
    connect(p, &Protocol::signalThresholdBetaRead_dB, e, &Engineering::slotThresholdBetaRead_dB);
    // The modulation the engineer just set lays out the raw-signal plots.
    connect(e, &Engineering::signalModulationTypeChanged, m_rawSignalView,
            &RawSignalConfiguration::slotModulationTypeChanged);
    connect(e, &Engineering::signalComPortChangeBaudRate, p, &Protocol::slotChangeBaudRate);
    connect(p, &Protocol::signalgetTemperature, e, &Engineering::slotgetTemperature);
    connect(p, &Protocol::signalgetInstallationAngle, e, &Engineering::slotgetInstallationAngle);
    connect(p, &Protocol::signalReadSensorInit, e, &Engineering::slotReadSensorInit);
    connect(p, &Protocol::signalgetSensorInfo, e, &Engineering::slotgetSensorInfo);
    connect(p, &Protocol::signalDiagnosevelocity, e, &Engineering::slotDiagnosevelocity);
    connect(p, &Protocol::signalDiagnoseVelocityArray, e, &Engineering::slotDiagnoseVelocityArray);
    connect(p, &Protocol::signalDiagnoseArray, e, &Engineering::slotDiagnoseArray);
    connect(p, &Protocol::signalGetRangeCorrection_m, e, &Engineering::slotGetRangeCorrection_m);
    connect(p, &Protocol::signalGetRangeCorrection_t, e, &Engineering::slotGetRangeCorrection_t);
    connect(p, &Protocol::signalGetRangeCorrection_a, e, &Engineering::slotGetRangeCorrection_a);
    connect(p, &Protocol::signalGetRangeCorrection_phi, e, &Engineering::slotGetRangeCorrection_phi);
    connect(p, &Protocol::signalGetPotiValue, e, &Engineering::slotGetPotiValue);
    connect(p, &Protocol::signalGetVCOcharacteristic, e, &Engineering::slotGetCalibrateVCOcharacteristic);
    connect(p, &Protocol::signalGetVCOcharacteristicData, e, &Engineering::slotGetVCOcharacteristicData);
    connect(p, &Protocol::signalGetDspTemperature, e, &Engineering::slotGetDspTemperature);
}

void Pexa2310_main::on_actionPEXA2310_Engineering_triggered()
{
    if (!requireConnection(true))
        return;
    createEngineeringWindow();
    m_engineeringWindow->show();
}

// --- Sensor dialogs -----------------------------------------------------------------

void Pexa2310_main::on_actionOutput_Configuration_triggered()
{
    if (!requireConnection(false))
        return;
    if (!m_outputDialog) {
        m_outputDialog = new OutputConfiguration(m_protocol);
        connectOutputDialog();
    }
    Protocol *const p = m_protocol;
    p->command_getOutput1RisingDelay();
    p->command_getOutput2RisingDelay();
    p->command_getOutput3RisingDelay();
    p->command_getOutput1FallingDelay();
    p->command_getOutput2FallingDelay();
    p->command_getOutput3FallingDelay();
    p->command_getOutput1Setting1();
    p->command_getOutput2Setting1();
    p->command_getOutput3Setting1();
    p->command_getOutput1Setting2();
    p->command_getOutput2Setting2();
    p->command_getOutput3Setting2();
    p->command_getOutput1Signal();
    p->command_getOutput2Signal();
    p->command_getOutput3Signal();
    p->command_getOutput1Enabled();
    p->command_getOutput2Enabled();
    p->command_getOutput3Enabled();
    const int product = m_sensorParameters.productCode;
    if (product >= Pexa_2310 && product <= Pexa_2340)
        p->command_getLedConfiguration();
    // Shows itself when output 3's enable state arrives.
    m_outputDialog->setOpenedFromMenu();
}

void Pexa2310_main::on_actionCorrection_triggered()
{
    if (!requireConnection(false))
        return;
    if (!m_correctionDialog) {
        m_correctionDialog = new CorrectionDialog(m_protocol);
        connectCorrectionDialog();
    }
    m_protocol->command_getElevationEnable();
    m_protocol->command_getElevationAngle();
    m_protocol->command_getElevationHeight();
    m_correctionDialog->show();
}

void Pexa2310_main::on_actionAmplification_triggered()
{
    if (!requireConnection(false))
        return;
    m_protocol->command_getProductInfo();
    m_protocol->command_getAutomaticAmplification();
    // Shows itself when the potentiometer value arrives.
    m_amplificationDialog->setShowOnPotiValue();
    m_protocol->command_getCalPoti(0);
}

// --- About --------------------------------------------------------------------------

void Pexa2310_main::on_actionAbout_triggered()
{
    if (!m_aboutDialog) {
        m_aboutDialog = new AboutDialog(m_protocol);
        connectAboutWindow();
    }
    if (m_protocol->comPortConnected.load()) {
        m_protocol->getSensorParameters(&m_sensorParameters);
        m_aboutDialog->showSensorInformation(m_sensorParameters);
        return;
    }
    // Placeholders for the About window only: the window's own copy is what
    // later product setups read.
    Pexa2310_parameter_t placeholder;
    std::memset(&placeholder, 0, sizeof placeholder);
    placeholder.productCode = Pexa_PRODUCT_NONE;
    placeholder.serialNumber = 0;
    placeholder.bootloaderVersion = T_VERSIONINFO{0, 0, 0};
    placeholder.firmwareVersion = T_VERSIONINFO{0, 0, 1};
    placeholder.dspHardwareVersion = T_VERSIONINFO{0, 0, 1};
    placeholder.rfeHardwareVersion = T_VERSIONINFO{0, 0, 1};
    m_aboutDialog->showSensorInformation(placeholder);
}

// --- Processing switches ------------------------------------------------------------

void Pexa2310_main::on_actionActivate_signal_processing_debugging_triggered(bool checked)
{
    const ProcessingMode mode =
        processingModeFor(checked, m_sensorParameters.productCode, m_sensorParameters.firmwareVersion.major);
    m_processing->slotSetSignalProcessingState(mode.kind, mode.fftLength);
}

void Pexa2310_main::on_actionActivate_Rax_Data_Broadcast_triggered(bool checked)
{
    if (!checked) {
        m_processing->setRawDataBroadcast(false, -1);
        return;
    }
    int port = DefaultBroadcastPort;
    if (!DialogSeam::getInt(nullptr, tr("Choose portnumber"), QStringLiteral("portNumber: "), port, 0, 65535, 1)) {
        // The broadcast stays off: the action must not say otherwise.
        ui->actionActivate_Rax_Data_Broadcast->setChecked(false);
        return;
    }
    m_processing->setRawDataBroadcast(true, port);
}

// --- Firmware road --------------------------------------------------------------------

void Pexa2310_main::createFirmwareWindow()
{
    if (m_firmwareWindow)
        return;
    m_firmwareWindow = new FirmwareUpdate(m_portEnumerator);
    connect(m_protocol, &Protocol::signalComPortConnected, m_firmwareWindow, &FirmwareUpdate::slotComPortConnected);
}

void Pexa2310_main::slotFirmwareUpdate()
{
    m_protocol->command_activateBootMode();
    m_bootModeTimer.start(BootModeTimeoutMs);
}

void Pexa2310_main::slotCommandBootModeTimeOut()
{
    m_bootModeTimer.stop();
    DialogMessage box;
    box.text = QStringLiteral("No Bootmode Acknowledge from Sensor");
    DialogSeam::message(this, box);
}

void Pexa2310_main::on_actionFirmware_Update_triggered()
{
    m_bootModeTimer.stop();
    if (!requireConnection(false))
        return;
    createFirmwareWindow();
    FirmwareUpdate *const f = m_firmwareWindow;
    std::memcpy(&f->sensorParameters, &m_sensorParameters, sizeof m_sensorParameters);
    f->setComPortName(m_protocol->portName());
    f->enableFirmwareUpdate();
    f->setProductCode(m_protocol->productCode());
    f->setBaudRate(m_protocol->baudRate());
    f->setDeviceAddress(quint8(m_protocol->deviceAddress()));
    // The window shows itself once the port reports closed.
    emit signalComPortClose(false);
}

void Pexa2310_main::slotActionFirstStageFirmwareUpdateTriggered()
{
    createFirmwareWindow();
    m_firmwareWindow->enterFirstStageMode();
    m_firmwareWindow->enableFirmwareUpdate();
    m_firmwareWindow->setBaudRate(m_protocol->baudRate());
    emit signalComPortClose(false);
}
