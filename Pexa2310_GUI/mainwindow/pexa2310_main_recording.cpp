// The "Record/Playback" group of the main window. Recording is the
// processing thread's; the window switches it and keeps the buttons in step.
// Playback replaces the sensor: the port is closed, and the answer to that
// (connection handling) opens the playback window and sets state 6.
#include "pexa2310_main.h"

#include "dialogseam.h"
#include "pexa2310_playback.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "playbackdialog.h"
#include "ui_pexa2310_main.h"

#include <QDir>
#include <QFileInfo>

void Pexa2310_main::on_pushButton_record_clicked()
{
    if (!m_protocol->comPortConnected)   // refused silently
        return;
    m_recording = true;
    ui->pushButton_record->setEnabled(false);
    ui->pushButton_stop->setEnabled(true);
    m_processing->setRecordingActive(true);
    // The current state once more, so that recording starts with it.
    on_tabWidget_currentChanged(ui->tabWidget->currentIndex());
}

void Pexa2310_main::on_pushButton_stop_clicked()
{
    m_recording = false;
    stopLiveView();
    ui->pushButton_stop->setEnabled(false);
    ui->pushButton_record->setEnabled(true);
    // Closes the log and asks where it goes ("Record to file").
    m_processing->setRecordingActive(false);
}

void Pexa2310_main::slotRecordingAborted()
{
    // The log could not be created, or a write of the recording failed:
    // nothing is being recorded, so the buttons must not go on saying so,
    // and the user learns why.
    ui->actionRecording->setChecked(false);
    m_recording = false;
    ui->pushButton_stop->setEnabled(false);
    ui->pushButton_record->setEnabled(m_protocol->comPortConnected);

    DialogMessage message;
    message.icon = QMessageBox::Critical;
    message.title = windowTitle();
    message.text = QStringLiteral("Recording aborted");
    const QString folder = QDir::tempPath();   // empty when the folder does not exist
    const Pexa2310_Thread_Processing::RecordingAbort abort = m_processing->recordingAbort();
    if (!abort.reason.isEmpty())
        message.informativeText = QStringLiteral("Writing the recording into the temporary folder %1 failed: %2.\n"
                                                 "What was recorded until then stays in %3.")
                                      .arg(QDir::toNativeSeparators(QFileInfo(abort.log).absolutePath()),
                                           abort.reason, QDir::toNativeSeparators(abort.log));
    else
        message.informativeText = folder.isEmpty()
            ? QStringLiteral("There is no temporary folder to record into.")
            : QStringLiteral("The recording file cannot be created in the temporary folder %1.")
                  .arg(QDir::toNativeSeparators(folder));
    DialogSeam::message(this, message);
}

void Pexa2310_main::on_pushButton_playback_clicked()
{
    if (!m_playbackDialog)
        createPlayback();
    m_playbackRequested = true;
    m_playbackMode = true;
    emit signalPlayBackMode(true);
    // Whether a port is open or not, the protocol object answers
    // signalComPortConnected(false, false), which opens the playback window.
    emit signalComPortClose(false);
    ui->COMPortConfiguration_Button->setEnabled(false);
}

void Pexa2310_main::createPlayback()
{
    // The engine and its timer live in the serial thread: the window's
    // signals reach them queued.
    m_playbackDialog = new PlayBackDialog(nullptr);
    m_playbackEngine = new Pexa2310_playBack(&m_serialThread, m_rs232Ring);
    PlayBackDialog *dialog = m_playbackDialog;
    Pexa2310_playBack *engine = m_playbackEngine;

    connect(dialog, &PlayBackDialog::signalPlaybackOpenFile, engine, &Pexa2310_playBack::slotPlaybackOpenFile);
    connect(dialog, &PlayBackDialog::signalPlaybackGetNextFrame, engine, &Pexa2310_playBack::slotPlaybackGetNextFrame);
    connect(dialog, &PlayBackDialog::signalPlaybackGetPreviousFrame, engine,
            &Pexa2310_playBack::slotPlaybackGetPreviousFrame);
    connect(dialog, &PlayBackDialog::signalPlaybackRewind, engine, &Pexa2310_playBack::slotPlaybackRewind);
    connect(dialog, &PlayBackDialog::signalPlaybackPlay, engine, &Pexa2310_playBack::slotPlaybackPlay);
    connect(dialog, &PlayBackDialog::signalPlaybackPause, engine, &Pexa2310_playBack::slotPlaybackPause);
    connect(dialog, &PlayBackDialog::signalPlaybackDialogClosed, engine, &Pexa2310_playBack::slotPlaybackDialogClosed);
    connect(dialog, &PlayBackDialog::signalPlaybackDialogClosed, this, &Pexa2310_main::slotPlaybackDialogClosed);
    connect(engine, &Pexa2310_playBack::signalSetupProduct, this, &Pexa2310_main::slotSetupProduct);
    connect(engine, &Pexa2310_playBack::signalSetupChannel, this, &Pexa2310_main::slotSetupChannel);
    connect(engine, &Pexa2310_playBack::signalSetupThresholdAlpha, m_processing,
            &Pexa2310_Thread_Processing::slotSetThresholdAlpha_dB);
    connect(engine, &Pexa2310_playBack::signalSetProductInfo, m_processing,
            &Pexa2310_Thread_Processing::slotSetProductInfo);
    // A chosen file that is no recording log is told by the playback window.
    connect(engine, &Pexa2310_playBack::signalPlaybackError, dialog, &PlayBackDialog::slotPlaybackError);
}

void Pexa2310_main::slotPlaybackDialogClosed()
{
    m_playbackMode = false;
    emit signalPlayBackMode(false);
    stopLiveView();
    ui->COMPortConfiguration_Button->setEnabled(true);
    m_streamingState = Pexa2310_STREAMING_OFF;
}
