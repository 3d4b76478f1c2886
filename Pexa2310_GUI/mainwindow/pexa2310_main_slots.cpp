// The main window's slots and its live-view switch. Connection handling,
// record dispatch, channels, engineering mode, the firmware road, recording,
// playback and parameter files fill the slots that are still empty here.
#include "pexa2310_main.h"

#include "aboutdialog.h"
#include "comport_dialog.h"
#include "guisettings.h"
#include "guiversion.h"
#include "mainwindowlogging.h"
#include "pexa2310_errorlog.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa9150_commands.h"
#include "pexaoutputconfiguration.h"
#include "ui_pexa2310_main.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

// Window title text of each product code, followed by the version.
struct ProductTitle {
    int productCode;
    const char *title;
};

const ProductTitle productTitles[] = {
    {0, "Pexa-2310 v."}, {3, "Pexa-2310 v."}, {2310, "Pexa-2310 v."},
    {2320, "Pexa-2320 v."}, {2390, "Pexa-2390 v."}, {2410, "Pexa-2410 v."},
    {4, "Pexa-2330 v."}, {2330, "Pexa-2330 v."}, {2, "Vandro-1750 v."},
    {2340, "Pexa-2340 v."}, {2380, "Pexa-2380 v."}, {2420, "Pexa-2420 v."},
    {2430, "Pexa-2430 v."}, {2440, "Pexa-2440 v."},
    {8630, "Pexa-8630 v."}, {8650, "Pexa-8650 v."}, {8660, "Pexa-8660 v."},
    {8670, "Pexa-8670 v."}, {8710, "Pexa-8710 v."}, {8830, "Pexa-8830 v."},
    {8640, "Pexa-8640 v."}, {8680, "Pexa-8680 v."}, {5520, "Kormo-5520 v."},
    {9150, "Pexa-9150 v."},
};

const char *titleOf(int productCode)
{
    for (const ProductTitle &row : productTitles)
        if (row.productCode == productCode)
            return row.title;
    return nullptr;
}

} // namespace

// --- Live view --------------------------------------------------------------

void Pexa2310_main::startLiveView()
{
    m_liveView = true;
    m_progressBar->setRange(0, 0);
    ui->startLiveStreamingPushButton->setText(QStringLiteral("Stop Live View"));
    ui->COMPortConfiguration_Button->setEnabled(false);
    ui->actionChange_Baud_Rate->setEnabled(false);
    m_protocol->setStreamingState(m_streamingState);
    m_processing->setState(Pexa2310_streamingState_t(m_streamingState));
    setOutputLedsActive(0, true);
}

void Pexa2310_main::stopLiveView()
{
    // The reverse order of the start; the stored state stays for the next start.
    m_processing->setState(Pexa2310_STREAMING_OFF);
    m_protocol->setStreamingState(Pexa2310_STREAMING_OFF);
    m_progressBar->setRange(0, 1);
    m_liveView = false;
    ui->startLiveStreamingPushButton->setText(QStringLiteral("Start Live View"));
    // During playback no port may open: the recording alone writes the RS232 ring.
    if (!m_playbackMode) {
        ui->COMPortConfiguration_Button->setEnabled(true);
        ui->actionCOM_Port_Config->setEnabled(true);
        ui->actionChange_Baud_Rate->setEnabled(true);
    }
    setOutputLedsActive(0, false);
}

void Pexa2310_main::toggleLiveView()
{
    if (m_liveView)
        stopLiveView();
    else
        startLiveView();
}

void Pexa2310_main::setOutputLedsActive(int outputNumber, bool active)
{
    for (PexaOutputConfiguration *view : selectedOutputViews(outputNumber))
        view->setOutputLedActive(active);
}

void Pexa2310_main::deleteOutputViews()
{
    const QList<PexaOutputConfiguration *> views = m_outputViews;
    m_outputViews.clear();
    qDeleteAll(views);
}

void Pexa2310_main::slotSetStreamingState(int state)
{
    // In playback the beam window's selection is ignored, as tab changes are.
    if (m_streamingState == Pexa2310_STREAMING_PLAYBACK && m_beamWindow && sender() == m_beamWindow)
        return;
    if (state > Pexa2310_STREAMING_OFF)
        qCDebug(lcMainWindow).noquote() << "error set streaming state:line" << __LINE__ << ":file" << __FILE__;
    m_streamingState = state;
    if (m_liveView) {
        m_protocol->setStreamingState(state);
        m_processing->setState(Pexa2310_streamingState_t(state));
    }
}

void Pexa2310_main::slotStartStopLiveStreaming(bool enable)
{
    // true stops the live view, false starts it.
    m_liveView = enable;
    toggleLiveView();
}

void Pexa2310_main::on_startLiveStreamingPushButton_clicked()
{
    toggleLiveView();
}

// --- Link -----------------------------------------------------------------------

void Pexa2310_main::slotCommandFailed(QByteArray command)
{
    qCDebug(lcMainWindow) << "Command failed:" << command.toHex();
}

void Pexa2310_main::slotSynchronisationGuiHw(bool synchronised)
{
    m_synchronised = synchronised;
}

void Pexa2310_main::on_COMPortConfiguration_Button_clicked()
{
    m_comPortDialog->refreshPortList();
    m_comPortDialog->exec();
}

void Pexa2310_main::on_actionCOM_Port_Config_triggered()
{
    m_comPortDialog->refreshPortList();
    m_comPortDialog->exec();
}


// --- Product setup --------------------------------------------------------------

void Pexa2310_main::slotSetupProduct(int productCode)
{
    if (productCode == -1) {
        qCDebug(lcMainWindow) << "No product code";
        return;
    }
    m_sensorParameters.productCode = static_cast<uint16_t>(productCode);
    m_keptOutputSettings.clear();
    const char *title = titleOf(productCode);
    if (!title) {
        qCDebug(lcMainWindow) << "Unknown product code";
        return;
    }
    setWindowTitle(QLatin1String(title) + pexaGuiVersionText());
}

// --- Engineering mode and menu actions ----------------------------------------

void Pexa2310_main::slotEnableEngineeringMode() {}
void Pexa2310_main::slotEnableEngineeringModeT() {}
void Pexa2310_main::slotEnableEngineeringModeT(bool) {}

void Pexa2310_main::slotErrorLogWindow(bool checked)
{
    m_errorLog->setVisible(checked);
}

void Pexa2310_main::on_actionQuit_triggered()
{
    QCoreApplication::quit();
}

void Pexa2310_main::on_actionGUI_settings_triggered()
{
    m_guiSettings->show();
}

void Pexa2310_main::on_actionReset_Pexa_triggered() {}
void Pexa2310_main::on_writeEEProm_Button_clicked() {}
void Pexa2310_main::on_actionPEXA2310_Engineering_triggered() {}
void Pexa2310_main::on_actionActivate_DetectionMaximaAlgorithm_triggered() {}
void Pexa2310_main::on_actionOutput_Configuration_triggered() {}
void Pexa2310_main::on_actionCorrection_triggered() {}
void Pexa2310_main::on_actionAmplification_triggered() {}
void Pexa2310_main::on_actionAbout_triggered() {}
void Pexa2310_main::on_actionActivate_signal_processing_debugging_triggered(bool) {}
void Pexa2310_main::on_actionActivate_Rax_Data_Broadcast_triggered(bool) {}

// --- Firmware road ----------------------------------------------------------------

void Pexa2310_main::slotFirmwareUpdate() {}
void Pexa2310_main::slotCommandBootModeTimeOut() {}
void Pexa2310_main::on_actionFirmware_Update_triggered() {}
void Pexa2310_main::slotActionFirstStageFirmwareUpdateTriggered() {}

// --- Recording, playback and parameter files ---------------------------------------

void Pexa2310_main::slotRecordingAborted()
{
    ui->actionRecording->setChecked(false);
}

void Pexa2310_main::on_pushButton_record_clicked() {}
void Pexa2310_main::on_pushButton_stop_clicked() {}
void Pexa2310_main::on_pushButton_playback_clicked() {}
void Pexa2310_main::slotPlaybackDialogClosed() {}
void Pexa2310_main::on_actionSave_configuration_to_file_triggered() {}
void Pexa2310_main::on_actionLoad_configuration_to_file_triggered() {}
