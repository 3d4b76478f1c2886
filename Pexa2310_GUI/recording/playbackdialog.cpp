#include "playbackdialog.h"

#include "dialogseam.h"
#include "pexapictures.h"
#include "ui_playbackdialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

namespace {
// The engine's signalPlaybackError for "no log open, or not a valid log",
// and for "no frame element follows the header" (an empty recording).
constexpr uint EngineErrorNoLog = 4;
constexpr uint EngineErrorNoFrame = 5;

void showPlaybackAborted(QWidget *window, const QString &reason)
{
    DialogMessage message;
    message.icon = QMessageBox::Critical;
    message.title = window->windowTitle();
    message.text = QStringLiteral("Playback aborted");
    message.informativeText = reason;
    DialogSeam::message(window, message, QMessageBox::NoButton);
}
} // namespace

PlayBackDialog::PlayBackDialog(QWidget *parent)
    : QWidget(parent), ui(new Ui::PlayBackDialog)
{
    pexaInitPictures();   // the form's window icon
    ui->setupUi(this);
}

PlayBackDialog::~PlayBackDialog()
{
    delete ui;
}

void PlayBackDialog::on_pushButtonOpenFile_clicked()
{
    const QString fileName = DialogSeam::getOpenFileName(this, QStringLiteral("Choose playback file"),
                                                         QDir::homePath(), QStringLiteral("Logfiles (*.log)"));
    const QFileInfo info(fileName);
    if (!fileName.isEmpty() && info.isFile()) {
        m_fileHandedOver = true;
        emit signalPlaybackOpenFile(fileName);
        emit signalSetPlaybackFileName(fileName);
        emit signalInitializePlayback();
        ui->lineEditFileName->setText(info.completeBaseName());
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        show();
        return;
    }
    showPlaybackAborted(this, QStringLiteral("No valid file"));
}

void PlayBackDialog::on_pushButtonPlayPause_clicked()
{
    if (m_playing) {
        emit signalPlaybackPause();
        m_playing = false;
        ui->pushButtonPlayPause->setText(QStringLiteral("play"));
    } else {
        emit signalPlaybackPlay(ui->spinBoxCycleTime->value());
        m_playing = true;
        ui->pushButtonPlayPause->setText(QStringLiteral("pause"));
    }
}

void PlayBackDialog::on_pushButtonRewind_clicked()
{
    emit signalPlaybackRewind();
}

void PlayBackDialog::on_pushButtonPreviousFrame_clicked()
{
    emit signalPlaybackGetPreviousFrame();
}

void PlayBackDialog::on_pushButtonNextFrame_clicked()
{
    emit signalPlaybackGetNextFrame();
}

// Error 4 after a file was handed over: the engine could not open it as a
// recording log. Error 5: the log holds no frame to play; timed playback has
// stopped, so the button offers "play" again. Its other errors (a frame that
// cannot be played, stepping past either end, no file yet) only stop timed
// playback; the engine logs them.
void PlayBackDialog::slotPlaybackError(uint error)
{
    if (!m_fileHandedOver)
        return;
    if (error == EngineErrorNoFrame) {
        m_playing = false;
        ui->pushButtonPlayPause->setText(QStringLiteral("play"));
        showPlaybackAborted(this, QStringLiteral("%1 holds no recorded frames").arg(ui->lineEditFileName->text()));
        return;
    }
    if (error != EngineErrorNoLog)
        return;
    m_fileHandedOver = false;
    const QString shown = ui->lineEditFileName->text();
    ui->lineEditFileName->clear();
    showPlaybackAborted(this, QStringLiteral("%1 is not a valid recording log").arg(shown));
}

void PlayBackDialog::slotPlaybackErrorOpenFile() {}
void PlayBackDialog::slotPlaybackErrorNextFrame() {}
void PlayBackDialog::slotPlaybackErrorPreviousFrame() {}
void PlayBackDialog::slotPlaybackErrorRewind() {}

void PlayBackDialog::closeEvent(QCloseEvent *event)
{
    // The engine stops and forgets its log with this window: the next
    // opening shows no file and offers "play" again.
    m_fileHandedOver = false;
    m_playing = false;
    ui->pushButtonPlayPause->setText(QStringLiteral("play"));
    ui->lineEditFileName->clear();
    emit signalPlaybackDialogClosed();
    QWidget::closeEvent(event);
}
