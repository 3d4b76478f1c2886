#include "playbackdialog.h"

#include "dialogseam.h"
#include "pexapictures.h"
#include "ui_playbackdialog.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>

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
        emit signalPlaybackOpenFile(fileName);
        emit signalSetPlaybackFileName(fileName);
        emit signalInitializePlayback();
        ui->lineEditFileName->setText(info.completeBaseName());
        setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
        show();
        return;
    }
    DialogMessage message;
    message.icon = QMessageBox::Critical;
    message.title = windowTitle();
    message.text = QStringLiteral("Playback aborted");
    message.informativeText = QStringLiteral("No valid file");
    DialogSeam::message(this, message, QMessageBox::NoButton);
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

// Engine errors are not shown in this window.
void PlayBackDialog::slotPlaybackErrorOpenFile() {}
void PlayBackDialog::slotPlaybackErrorNextFrame() {}
void PlayBackDialog::slotPlaybackErrorPreviousFrame() {}
void PlayBackDialog::slotPlaybackErrorRewind() {}

void PlayBackDialog::closeEvent(QCloseEvent *event)
{
    emit signalPlaybackDialogClosed();
    QWidget::closeEvent(event);
}
