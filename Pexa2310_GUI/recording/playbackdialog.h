// The playback window: choose a recording log, play and pause with a cycle
// time, step one frame forward or back, rewind. It only emits signals, which
// the main window connects to the playback engine; closing it ends playback.
// The engine's errors come back to slotPlaybackError: a chosen file that is
// not a valid log is told to the user.
#ifndef PLAYBACKDIALOG_H
#define PLAYBACKDIALOG_H

#include <QWidget>

namespace Ui {
class PlayBackDialog;
}

class PlayBackDialog : public QWidget
{
    Q_OBJECT
public:
    explicit PlayBackDialog(QWidget *parent = nullptr);
    ~PlayBackDialog() override;

    bool isPlaying() const { return m_playing; }

signals:
    void signalPlaybackOpenFile(QString fileName);
    void signalPlaybackGetNextFrame();
    void signalPlaybackGetPreviousFrame();
    void signalPlaybackRewind();
    void signalPlaybackDialogClosed();
    void signalPlaybackPlay(int cycleTime);
    void signalPlaybackPause();
    void signalSetPlaybackFileName(QString fileName);
    void signalInitializePlayback();

public slots:
    // From the engine's signalPlaybackError.
    void slotPlaybackError(uint error);
    void slotPlaybackErrorOpenFile();
    void slotPlaybackErrorNextFrame();
    void slotPlaybackErrorPreviousFrame();
    void slotPlaybackErrorRewind();

private slots:
    void on_pushButtonOpenFile_clicked();
    void on_pushButtonPlayPause_clicked();
    void on_pushButtonRewind_clicked();
    void on_pushButtonPreviousFrame_clicked();
    void on_pushButtonNextFrame_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::PlayBackDialog *ui;
    bool m_playing = false;
    bool m_fileHandedOver = false;   // a file went to the engine since the window was opened
};

#endif // PLAYBACKDIALOG_H
