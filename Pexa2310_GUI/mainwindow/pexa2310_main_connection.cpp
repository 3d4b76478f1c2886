// Pexa2310_main: what the window does when the link opens or drops, the
// setup after a connection, the beam window's tab and the eight frequency
// channel actions (sent to the sensor live, a processing factor in playback).
#include "pexa2310_main.h"

#include "aboutdialog.h"
#include "comport_dialog.h"
#include "dialogseam.h"
#include "guiversion.h"
#include "mainwindowlogging.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa9150_commands.h"
#include "playbackdialog.h"
#include "ui_pexa2310_main.h"

namespace {

const QString BeamTabText = QStringLiteral("Beam Configuration");

constexpr int ChannelCount = 8;

bool isChannel(int channel)
{
    return channel >= 1 && channel <= ChannelCount;
}

// The FMCW factor of a channel: the EU channels 1 (0.6) and 2, the US
// channel 3 (1.5); the others have none.
float fmcwFactorOfChannel(int channel)
{
    switch (channel) {
    case 1:
        return 0.6f;
    case 2:
    case 3:
        return 1.5f;
    default:
        return 0.0f;
    }
}

bool isFmcwModulation(int modulation)
{
    return modulation == Pexa_2310_MODULATION_FMCW_DOWN || modulation == Pexa_2310_MODULATION_ONCE;
}

} // namespace

// --- Link open and lost -----------------------------------------------------

void Pexa2310_main::slotComPortConnected(bool connected, bool showDialog)
{
    QAction *const sensorActions[] = {
        ui->actionChange_Baud_Rate, ui->actionLoad_configuration_to_file, ui->actionSave_configuration_to_file,
        ui->actionReset_Pexa, ui->actionOutput_Configuration,
    };
    QWidget *const sensorButtons[] = {
        ui->startLiveStreamingPushButton, ui->Freeze_Button, ui->writeEEProm_Button, ui->pushButton_record,
    };

    if (connected) {
        for (QWidget *button : sensorButtons)
            button->setEnabled(true);
        for (QAction *action : sensorActions)
            action->setEnabled(true);
        setupAfterConnect();
        if (currentTabText() == BeamTabText)
            m_protocol->command_stopAcquisition();
        // Last: the setup it announces is complete.
        m_connected = true;
        return;
    }

    removeBeamConfigurationTab();
    emit signalSynchronisationGuiHw(false);
    stopLiveView();
    for (QWidget *button : sensorButtons)
        button->setEnabled(false);
    for (QAction *action : sensorActions)
        action->setEnabled(false);
    m_connected = false;
    emit signalComPortCloseOnly();
    if (m_aboutDialog->isVisible())
        m_aboutDialog->close();

    if (showDialog) {
        DialogMessage box;
        box.icon = QMessageBox::Critical;
        box.title = pexaGuiTitle();
        box.text = QStringLiteral("Connection Failure");
        box.informativeText = QStringLiteral("Connection to Sensor not possible or lost.\n"
                                             "Please check cable, reset Sensor and connect again.\n"
                                             "Check device address if using RS485 interface.");
        DialogSeam::message(this, box);
    }

    if (m_playbackRequested) {
        if (m_playbackDialog) {
            m_playbackDialog->show();
            m_processing->setState(Pexa2310_STREAMING_PLAYBACK);
            m_streamingState = Pexa2310_STREAMING_PLAYBACK;
            // Only the recording writes into the RS232 ring from now on.
            ui->COMPortConfiguration_Button->setEnabled(false);
            ui->actionCOM_Port_Config->setEnabled(false);
        }
        m_playbackRequested = false;
    }
}

void Pexa2310_main::setupAfterConnect()
{
    for (QAction *action : channelActions())
        action->setEnabled(true);

    m_protocol->getSensorParameters(&m_sensorParameters);

    // The sensor's channel alone is checked: one from an earlier link would
    // otherwise stay checked beside it.
    const int channel = m_sensorParameters.frequencyChannel;
    checkOnlyChannelAction(isChannel(channel) ? channel : 0);
    if (isFmcwModulation(m_sensorParameters.modulation) && fmcwFactorOfChannel(channel) != 0.0f) {
        m_fmcwFactor = fmcwFactorOfChannel(channel);
        m_processing->slotSetFmcwParams(m_fmcwFactor);
    }

    for (int i = ui->tabWidget->count() - 1; i >= 0; --i) {
        const QString text = ui->tabWidget->tabText(i);
        if (text != QLatin1String("Detection") && text != QLatin1String("Raw Signals"))
            ui->tabWidget->removeTab(i);
    }

    m_processing->slotSetProductInfo(Pexa2310_product_defines_t(m_sensorParameters.productCode));
    m_processing->slotSetChannel(Pexa2310_channel_defines_t(channel));
    m_processing->slotSetThresholdAlpha_dB(m_sensorParameters.thresholdAlpha_dB);

    slotSetupProduct(m_sensorParameters.productCode);
    m_detectionEngineering.setDetectionParameters(m_sensorParameters);

    emit signalSynchronisationGuiHw(true);
}

void Pexa2310_main::addBeamConfigurationTab()
{
    if (!m_beamWindow)
        m_beamWindow = new Pexa9150_commands(m_protocol);
    ui->tabWidget->addTab(m_beamWindow, BeamTabText);
    show();
}

void Pexa2310_main::removeBeamConfigurationTab()
{
    const int index = tabIndexOfText(BeamTabText);
    if (index >= 0)
        ui->tabWidget->removeTab(index);
}

void Pexa2310_main::on_actionChange_Baud_Rate_triggered()
{
    m_comPortDialog->setChangeBaudRateMode();
}

// --- Frequency channels -----------------------------------------------------

void Pexa2310_main::checkOnlyChannelAction(int channel)
{
    const QList<QAction *> actions = channelActions();
    for (int c = 1; c <= ChannelCount; ++c)
        actions[c - 1]->setChecked(c == channel);
}

void Pexa2310_main::useChannel(int channel, bool checked)
{
    if (m_playbackMode) {
        // A recording's channel only changes how its raw data are processed.
        if (checked) {
            m_fmcwFactor = fmcwFactorOfChannel(channel);
            m_processing->slotSetFmcwParams(m_fmcwFactor);
        }
        return;
    }
    if (checked) {
        m_protocol->command_setFrequencyChannel(ushort(channel));
        // Checked again when the sensor reports the channel back.
        channelActions().at(channel - 1)->setChecked(false);
    }
    m_protocol->command_getFrequencyChannel();
}

void Pexa2310_main::slotActionUse_channel_1(bool checked) { useChannel(1, checked); }
void Pexa2310_main::slotActionUse_channel_2(bool checked) { useChannel(2, checked); }
void Pexa2310_main::slotActionUse_channel_3(bool checked) { useChannel(3, checked); }
void Pexa2310_main::slotActionUse_channel_4(bool checked) { useChannel(4, checked); }
void Pexa2310_main::slotActionUse_channel_5(bool checked) { useChannel(5, checked); }
void Pexa2310_main::slotActionUse_channel_6(bool checked) { useChannel(6, checked); }
void Pexa2310_main::slotActionUse_channel_7(bool checked) { useChannel(7, checked); }
void Pexa2310_main::slotActionUse_channel_8(bool checked) { useChannel(8, checked); }

void Pexa2310_main::slotSetActionChannel(ushort channel)
{
    if (m_synchronised && isChannel(channel))
        checkOnlyChannelAction(channel);
    emit signalSetChannel(uchar(channel));
}

// The recording's channel: outside playback only passed on; in playback
// stored, shown, and given to the processing as the product's FMCW factor.
void Pexa2310_main::slotSetupChannel(int channel)
{
    if (!m_playbackMode) {
        emit signalSetChannel(uchar(channel));
        return;
    }
    if (channel == Pexa2310_CHANNEL_NONE) {
        qCDebug(lcMainWindow) << "No channel";
        return;
    }
    m_sensorParameters.frequencyChannel = uint16_t(channel);
    checkOnlyChannelAction(isChannel(channel) ? channel : 1);
    // The recorded channel stays shown; a recording's channel cannot be changed.
    for (QAction *action : channelActions())
        action->setEnabled(false);
    applyRecordedChannelFactor(channel);
    emit signalSetChannel(uchar(channel));
}
