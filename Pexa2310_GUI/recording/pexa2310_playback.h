// Playback engine: replays a recording log through the RS232 ring buffer.
// It reports the recording's product, channel and threshold, then steps
// through the frames on request or on its timer, writing each as one whole
// streamingRecord. Lives in the serial thread; the playback dialog drives it
// through queued signals.
#ifndef PEXA2310_PLAYBACK_H
#define PEXA2310_PLAYBACK_H

#include "pexa2310_types.h"
#include "playbackframeindex.h"

#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>

class QTimer;
class qRingBuffer;

class Pexa2310_playBack : public QObject
{
    Q_OBJECT
public:
    // thread: where the engine and its timer run (the serial thread); with
    // nullptr the engine starts a thread of its own.
    Pexa2310_playBack(QThread *thread, qRingBuffer *rs232Ring);
    ~Pexa2310_playBack() override;

    // 0 after open and rewind, 1 at the first frame; safe from any thread.
    int actualFrameNumber() const { return m_frameNumber.load(); }

public slots:
    void slotPlaybackOpenFile(QString filename);
    void slotPlaybackGetNextFrame();
    void slotPlaybackGetPreviousFrame();
    void slotPlaybackPlay(int cycletime);
    void slotPlaybackPause();
    void slotPlaybackRewind();
    void slotPlaybackDialogClosed();
    void slotPlaybackTimer();
    QString getRecordFileName();

signals:
    // 1 frame not played, 2 step back failed, 3 rewind without elements,
    // 4 no log open or not a valid log, 5 no frame after the header.
    void signalPlaybackError(uint error);
    void signalPlaybackRewind();
    void signalNewFileOpen();
    void signalSetupProduct(int productCode);
    void signalSetupChannel(int channel);
    void signalSetupThresholdAlpha(float32_t threshold_alpha);
    void signalSetProductInfo(Pexa2310_product_defines_t productInfo);

private:
    void readRecordingHeader();
    bool skipHeaderElementsForward();
    void skipHeaderElementsBackward();
    bool writeFrameToRingBuffer();
    int firstChildElement() const { return m_index.size() > 0 ? 0 : -1; }
    int nextSiblingElement(int element) const;
    int previousSiblingElement(int element) const;
    void setFrameNumber(int n) { m_frameNumber.store(n); }

    PlaybackFrameIndex m_index;
    int m_current = -1;              // element most recently stepped to, -1 none
    qRingBuffer *m_ring;
    QTimer *m_timer;
    bool m_open = false;
    QThread m_ownThread;
    QString m_fileName;
    std::atomic<int> m_frameNumber{0};
    int m_productCode = 0;
};

#endif // PEXA2310_PLAYBACK_H
