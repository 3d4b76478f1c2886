/*
 * Brings the elements of a log as whole records into the ring buffer. Opening builds m_index,
 * reports the header values and puts m_current on the first element. A step moves m_current,
 * passes over header elements and calls writeFrameToRingBuffer, which converts earlier formats and
 * checks the record before it enters the ring; a timer tick steps forward the same way. The slots
 * share m_current, m_open and the timer without a lock, so they must run in the engine's thread;
 * the frame number is atomic. A requested step without an open log ends in error 4.
 */
#include "pexa2310_playback.h"

#include "pexa2310_metatypes.h"
#include "qringbuffer.h"
#include "recordinglog.h"
#include "threadhandover.h"

#include <QTimer>

#include <cstring>

namespace {

// Copies the bytes out because a field in a QByteArray need not be aligned for T. Nothing is
// checked here: offset plus the size of T must lie within the record.
template <typename T>
T fieldAt(const QByteArray &record, int offset)
{
    T value;
    std::memcpy(&value, record.constData() + offset, sizeof value);
    return value;
}

template <typename T>
void setFieldAt(QByteArray &record, int offset, T value)
{
    // data() detaches a shared QByteArray first, so other copies of the record keep their bytes.
    std::memcpy(record.data() + offset, &value, sizeof value);
}

// What the link's decoders guarantee of every record they put into the ring:
// playback holds records from a file to the same limits before the
// processing thread sizes its reads and loops by them.
bool plausible(const QByteArray &record)
{
    const quint32 type = fieldAt<quint32>(record, 0);
    // The size picks the structure, which keeps the field offsets below inside the record; the
    // type word must then agree with it. A record of raw size that carries a target list type is
    // refused.
    switch (record.size()) {
    case STREAMING_RECORD_RAW_SIZE:
        return type == Pexa2310_STREAMING_RAW_IQ
            && fieldAt<quint32>(record, offsetof(streamingRawIQ_t, sampleCount)) <= Pexa2310_MAX_FFT_SIZE
            && fieldAt<quint32>(record, offsetof(streamingRawIQ_t, channelCount)) <= Pexa2310_MAX_IQ_CHANNELS;
    case STREAMING_RECORD_DETECTION_SIZE:
        return type == Pexa2310_STREAMING_DETECTION_DATA
            && fieldAt<quint32>(record, offsetof(streamingDetection_t, payload.binCount)) <= Pexa2310_MAX_FFT_SIZE
            && fieldAt<quint32>(record, offsetof(streamingDetection_t, payload.detectionCount)) <= 256;
    case STREAMING_RECORD_TARGETLIST_SIZE:
        // One size serves the unfiltered list and the three outputs, so a range of types passes
        // here instead of a single one.
        return type <= Pexa2310_STREAMING_TARGETLIST_OUTPUT3
            && fieldAt<quint16>(record, offsetof(streamingTargetList_t, payload.nrOfTargets)) <= Pexa2310_MAX_TARGETS;
    case STREAMING_RECORD_RANGELIST_SIZE:
        return type == Pexa2310_STREAMING_RANGE_LIST;
    default:
        return false;
    }
}

} // namespace

Pexa2310_playBack::Pexa2310_playBack(QThread *thread, qRingBuffer *rs232Ring)
    : QObject(nullptr), m_ring(rs232Ring), m_timer(new QTimer(this))
{
    // Queued delivery of the header signals needs float32_t and the product type by name.
    registerLinkMetaTypes();

    m_timer->setTimerType(Qt::PreciseTimer);   // the cycle time as set, not within 5 %
    // The timer is a child of the engine and moves with it, so the tick runs in the same thread as
    // the queued slots.
    connect(m_timer, &QTimer::timeout, this, &Pexa2310_playBack::slotPlaybackTimer);
    qCDebug(lcRecording) << "playBack Constructor Thread ID" << QThread::currentThreadId();
    if (thread) {
        moveToThread(thread);
    } else {
        m_ownThread.setObjectName(QStringLiteral("threadPlayback"));
        // The timer stops in its own thread as that thread ends (destructor).
        connect(&m_ownThread, &QThread::finished, m_timer, &QTimer::stop, Qt::DirectConnection);
        // Waits for the thread's dispatcher, so a quit or a posted event
        // never meets a half-made one.
        startThreadAndWait(m_ownThread, QThread::HighestPriority);
        moveToThread(&m_ownThread);
    }
}

// A timer may be stopped only in its own thread, hence the cases: directly when that is the
// current thread, by a blocking call into a running foreign thread, and through the finished
// connection of the constructor for the engine's own thread.
Pexa2310_playBack::~Pexa2310_playBack()
{
    QThread *home = thread();
    if (home == QThread::currentThread()) {
        m_timer->stop();
    } else if (home && home != &m_ownThread && home->isRunning()) {
        QTimer *timer = m_timer;
        runInThreadAndWait(timer, [timer] { timer->stop(); });
    }
    // Terminating a thread that runs C++ aborts the whole program, so the
    // wait goes on; a playback step is short.
    quitThreadAndWait(m_ownThread, 100, [] { qCDebug(lcRecording) << "threadPlayback did not end within 100 ms"; });
}

QString Pexa2310_playBack::getRecordFileName()
{
    return m_fileName;
}

// Gives -1 past the end and for an element that is already -1. With three elements, 1 leads to 2,
// and 2 leads to -1.
int Pexa2310_playBack::nextSiblingElement(int element) const
{
    return element >= 0 && element + 1 < m_index.size() ? element + 1 : -1;
}

int Pexa2310_playBack::previousSiblingElement(int element) const
{
    return element > 0 ? element - 1 : -1;
}

// The old position is dropped before the index is built, so a failed open leaves no log open,
// while m_fileName keeps the earlier name. The header signals go out before signalNewFileOpen.
void Pexa2310_playBack::slotPlaybackOpenFile(QString filename)
{
    setFrameNumber(0);
    m_open = false;
    m_current = -1;
    QString error;
    if (!m_index.build(filename, &error)) {
        qCDebug(lcRecording) << "Playback --> cannot open" << filename << ":" << error;
        emit signalPlaybackError(4);
        return;
    }
    m_fileName = filename;
    readRecordingHeader();
    m_open = true;
    // Counts as already stepped to: the first step forward goes on to element 1. The recorder
    // writes ProductInformation as element 0.
    m_current = firstChildElement();
    emit signalNewFileOpen();
}

// Each of the three values is reported in one of three ways: as read, as -1 when its text is no
// number, or as a default when the log has no such element with an attribute. The defaults are
// product Pexa_2310, channel 1 and threshold 0.
void Pexa2310_playBack::readRecordingHeader()
{
    bool product = false, channel = false, threshold = false;
    using Tag = PlaybackFrameIndex::Tag;
    for (const PlaybackFrameIndex::HeaderValue &header : m_index.headerValues()) {
        if (!header.hasAttribute)
            continue;
        bool ok = false;
        switch (header.tag) {
        case Tag::ProductInformation: {
            product = true;
            const int code = header.value.toInt(&ok, 10);
            if (ok) {
                // Kept because writeFrameToRingBuffer chooses the modulation of raw records by it.
                m_productCode = code;
                emit signalSetupProduct(code);
                emit signalSetProductInfo(Pexa2310_product_defines_t(code));
            } else {
                emit signalSetupProduct(-1);
            }
            break;
        }
        case Tag::Channel: {
            channel = true;
            const int value = header.value.toInt(&ok, 10);
            emit signalSetupChannel(ok ? value : -1);
            break;
        }
        case Tag::ThresholdAlpha: {
            threshold = true;
            const float value = header.value.toFloat(&ok);
            emit signalSetupThresholdAlpha(ok ? value : -1.0f);
            break;
        }
        default:
            break;
        }
    }
    if (!product) {
        m_productCode = Pexa_2310;
        emit signalSetupProduct(Pexa_2310);
    }
    if (!channel)
        emit signalSetupChannel(1);
    if (!threshold)
        emit signalSetupThresholdAlpha(0.0f);
}

// False means that only header elements were left up to the end, and m_current is then -1. An
// m_current that is -1 on entry skips the loop and gives true, so callers still have to test it.
bool Pexa2310_playBack::skipHeaderElementsForward()
{
    while (m_current >= 0 && m_index.isHeader(m_current)) {
        m_current = nextSiblingElement(m_current);
        if (m_current < 0) {
            qCDebug(lcRecording) << "Check logfile, seems to be empty";
            return false;
        }
    }
    return true;
}

void Pexa2310_playBack::skipHeaderElementsBackward()
{
    while (m_current >= 0 && m_index.isHeader(m_current))
        m_current = previousSiblingElement(m_current);
}

// Steps one frame on and wraps at the end. With elements 0 to 4 and only 0 a header, the steps
// after opening play 1, 2, 3 and 4 as frames 1 to 4; the next finds no sibling, returns to 0,
// signals the rewind, and plays element 1 as frame 1.
void Pexa2310_playBack::slotPlaybackGetNextFrame()
{
    if (!m_open) {
        emit signalPlaybackError(4);
        m_timer->stop();
        return;
    }
    bool fromStart = false;
    // No position is left after a step that ran out of elements, so playing begins again at the
    // front.
    if (m_current < 0) {
        m_current = firstChildElement();
        setFrameNumber(1);
        fromStart = true;
    } else {
        m_current = nextSiblingElement(m_current);
        if (m_current < 0) {
            // Past the last frame: the recording starts over.
            m_current = firstChildElement();
            emit signalPlaybackRewind();
            setFrameNumber(1);
        } else {
            setFrameNumber(actualFrameNumber() + 1);
        }
    }
    if (!skipHeaderElementsForward()) {
        // Control goes on with m_current at -1, so error 1 follows this one.
        emit signalPlaybackError(5);
        m_timer->stop();
        if (fromStart)
            setFrameNumber(0);
    }
    if (m_current >= 0 && writeFrameToRingBuffer())
        return;
    // m_current stays on the element that failed, so a later step goes on behind it instead of
    // meeting it again.
    emit signalPlaybackError(1);
    m_timer->stop();
    qCDebug(lcRecording) << "Playback --> Error getFrame:" << actualFrameNumber();
}

void Pexa2310_playBack::slotPlaybackGetPreviousFrame()
{
    if (!m_open) {
        emit signalPlaybackError(4);
        return;
    }
    // Frame 1 has nothing before it, and 0 means that no frame has been played yet.
    if (actualFrameNumber() < 2) {
        qCDebug(lcRecording) << "Playback --> Error actualFrameNumber:" << actualFrameNumber();
        return;
    }
    setFrameNumber(actualFrameNumber() - 1);
    m_current = previousSiblingElement(m_current);
    skipHeaderElementsBackward();
    // After a failure the number returns to 0, which blocks further steps back until a step
    // forward has counted again.
    if (m_current < 0 || !writeFrameToRingBuffer()) {
        emit signalPlaybackError(2);
        setFrameNumber(0);
    }
}

void Pexa2310_playBack::slotPlaybackPlay(int cycletime)
{
    qCDebug(lcRecording) << "playBack play Thread ID" << QThread::currentThreadId();
    // A time of 0 fires whenever the event loop has nothing else to do. Starting a running timer
    // restarts it with the new time.
    m_timer->start(qMax(0, cycletime));
}

void Pexa2310_playBack::slotPlaybackPause()
{
    qCDebug(lcRecording) << "playBack stop Thread ID" << QThread::currentThreadId();
    m_timer->stop();
}

// The timer is left as it is, so a running playback goes on from the front. signalPlaybackRewind
// also follows error 3.
void Pexa2310_playBack::slotPlaybackRewind()
{
    if (!m_open) {
        emit signalPlaybackError(4);
        return;
    }
    m_current = firstChildElement();
    setFrameNumber(0);
    if (m_current < 0)
        emit signalPlaybackError(3);
    emit signalPlaybackRewind();
}

void Pexa2310_playBack::slotPlaybackDialogClosed()
{
    m_timer->stop();
    m_open = false;
    m_current = -1;
    m_index.clear();   // frees the spool of the log
    if (m_ring)
        m_ring->clear();
}

void Pexa2310_playBack::slotPlaybackTimer()
{
    // A tick without an open log is dropped silently, where a requested step would report error 4.
    if (m_open)
        slotPlaybackGetNextFrame();
}

bool Pexa2310_playBack::writeFrameToRingBuffer()
{
    if (m_current < 0 || !m_ring)
        return false;
    using Tag = PlaybackFrameIndex::Tag;
    const Tag tag = m_index.tag(m_current);
    QByteArray record = m_index.frame(m_current);

    // 2 channels of 1024 samples at 8 bytes each make the 16384 bytes.
    if (tag == Tag::RawData && record.size() == 16384) {
        // Earlier format: the samples only, two channels of 1024.
        QByteArray full(STREAMING_RECORD_RAW_SIZE, '\0');
        setFieldAt<quint32>(full, 0, Pexa2310_STREAMING_RAW_IQ);
        // The samples go behind the 4-byte type word; fields that are not set below stay 0.
        std::memcpy(full.data() + 4, record.constData(), 16384);
        setFieldAt<quint32>(full, offsetof(streamingRawIQ_t, sampleCount), 1024);
        setFieldAt<quint32>(full, offsetof(streamingRawIQ_t, channelCount), 2);
        setFieldAt<quint32>(full, offsetof(streamingRawIQ_t, modulation), Pexa_2310_MODULATION_FSK);
        record = full;
    } else if (tag == Tag::RawData && record.size() == STREAMING_RECORD_RAW_SIZE) {
        // For this product the modulation in the file is replaced by CW, whatever it says.
        if (m_productCode == Pexa_2440)
            setFieldAt<quint32>(record, offsetof(streamingRawIQ_t, modulation), Pexa_2310_MODULATION_CW);
    } else if (tag == Tag::TargetList && record.size() == 608) {
        // Earlier format: the payload without its type word.
        const quint16 number = fieldAt<quint16>(record, offsetof(targetListPayload_t, targetListNumber));
        // The list number becomes the type word, so it has to be one of the target list types.
        if (number > Pexa2310_STREAMING_TARGETLIST_OUTPUT3)
            return false;
        QByteArray full(STREAMING_RECORD_TARGETLIST_SIZE, '\0');
        setFieldAt<quint32>(full, 0, number);
        std::memcpy(full.data() + 4, record.constData(), 608);
        record = full;
    } else if (record.isEmpty()) {
        return false;   // not played: the index keeps only the lengths of its tag that playback knows
    }
    // Checked after the conversion, so that earlier and present formats meet the same limits.
    if (!plausible(record)) {
        qCDebug(lcRecording) << "Playback --> record type or count out of range";
        return false;
    }
    // Whole or not at all: the processing thread reads records by their type.
    return m_ring->writeAll(record.constData(), quint32(record.size())) == 0;
}
