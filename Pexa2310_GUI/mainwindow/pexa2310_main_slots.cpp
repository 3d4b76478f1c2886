// The main window's slots and its live-view switch. Connection handling and
// the channels are in pexa2310_main_connection.cpp, tab changes and record
// dispatch in pexa2310_main_live.cpp, engineering mode, the menu actions and
// the firmware road in pexa2310_main_engineering.cpp.
#include "pexa2310_main.h"

#include "comport_dialog.h"
#include "dialogseam.h"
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

// The same failure once the serial thread has done with it: a link it gave up
// has been reported by then (and has stopped the live view, with "Connection
// Failure"). A poll request of the live view that failed while the link
// stays ended its loop: a live view left running would show streaming while
// nothing polls.
void Pexa2310_main::commandFailureSettled(const QByteArray &command)
{
    if (!m_liveView || !m_connected || !Pexa2310_RS232_Read::isPollRequestOf(command, m_streamingState))
        return;
    const QString view = currentTabText();
    stopLiveView();
    DialogMessage box;
    box.icon = QMessageBox::Warning;
    box.title = pexaGuiTitle();
    box.text = QStringLiteral("Live view stopped");
    box.informativeText = QStringLiteral("The sensor stopped answering the live data of \"%1\".\n"
                                         "The connection stays open: start the live view again, "
                                         "or reconnect.").arg(view);
    DialogSeam::message(this, box);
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

// --- Menu actions -------------------------------------------------------------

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

