// The processing thread's life cycle, its run loop with the state filter and
// the drop rules, the hand-off to the recorder and the plot ring. The library
// runs are in pexa2310_thread_processing_library.cpp, range values, range log
// and broadcast in pexa2310_thread_processing_range.cpp.
#include "pexa2310_thread_processing.h"

#include "dsp_filters.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_recording.h"
#include "processedrecord.h"
#include "processinglog.h"
#include "qringbuffer.h"
#include "rawdatabroadcast.h"
#include "threadhandover.h"

#include <QUdpSocket>

#include <cstring>

Q_LOGGING_CATEGORY(lcProcessing, "pexa.processing", QtInfoMsg)

namespace {

constexpr quint32 kTargetPayload = sizeof(targetListPayload_t);
constexpr quint32 kRawPayload = STREAMING_RECORD_RAW_SIZE - 4;
constexpr quint32 kDetectionPayload = sizeof(detectionPayload_t);
constexpr quint32 kBeamPayload = sizeof(rotmanInfo_t);
constexpr quint32 kRangePayload = sizeof(float32_t) * Pexa2310_RANGE_LIST_VALUES;
// More than ten target-list payloads waiting: the consumer is behind.
constexpr quint64 kTargetBacklog = 10 * kTargetPayload;

constexpr float kStatisticsAlpha = 0.2f;
constexpr float kRangeAlpha = 0.5f;

char *payloadOf(void *record)
{
    return static_cast<char *>(record) + sizeof(uint32_t);
}

} // namespace

void registerProcessingMetaTypes()
{
    static const bool registered = [] {
        registerLinkMetaTypes();
        qRegisterMetaType<Pexa2310_streamingState_t>("Pexa2310_streamingState_t");
        qRegisterMetaType<Pexa2310_channel_defines_t>("Pexa2310_channel_defines_t");
        return true;
    }();
    Q_UNUSED(registered);
}

Pexa2310_Thread_Processing::Pexa2310_Thread_Processing(QObject *parent, qRingBuffer *rs232Ring,
                                                       qRingBuffer *plotRing, DetectionConfiguration *detectionView)
    : QThread(nullptr),
      m_detectionView(detectionView),
      m_rs232Ring(rs232Ring),
      m_plotRing(plotRing),
      m_rangeBuffer(std::make_unique<streamingRangeList_t>()),
      m_targetBuffer(std::make_unique<streamingTargetList_t>()),
      m_rawBufferA(std::make_unique<streamingRawIQ_t>()),
      m_rawBufferB(std::make_unique<streamingRawIQ_t>()),
      m_detectionBufferA(std::make_unique<streamingDetection_t>()),
      m_detectionBufferB(std::make_unique<streamingDetection_t>()),
      m_channelScratch(new iqSample_t[2 * Pexa2310_MAX_FFT_SIZE]()),
      m_processed(std::make_unique<processedData_t>()),
      m_clock([] { return QDateTime::currentDateTime(); }),
      m_recorder(new Pexa2310_recording()),
      m_broadcastPort(rawbroadcast::defaultPort),
      m_broadcastAddress(QHostAddress(QHostAddress::Broadcast).toIPv4Address()),
      m_datagram(new char[rawbroadcast::maxDatagram])
{
    Q_UNUSED(parent);
    registerProcessingMetaTypes();
    std::memset(&m_handle, 0, sizeof m_handle);
    for (alpha_filter_t *&f : m_statisticsFilters)
        alpha_filter_create(&f, kStatisticsAlpha);
    for (alpha_filter_t *&f : m_rangeFilters)
        alpha_filter_create(&f, kRangeAlpha);
    m_logStream.setDevice(&m_logFile);
    m_logStream.setCodec("UTF-8");

    m_slotThread.setObjectName(QStringLiteral("Pexa2310_Thread_Processing slots"));
    // The last thing the slot thread does passes the exit fence (see the destructor).
    connect(&m_slotThread, &QThread::finished, &m_slotThread, [this] { passExitFence(); }, Qt::DirectConnection);
    startThreadAndWait(m_slotThread, QThread::InheritPriority);
    moveToThread(&m_slotThread);
}

Pexa2310_Thread_Processing::~Pexa2310_Thread_Processing()
{
    // A frame takes well under a millisecond: wait as long as it takes,
    // never delete a running thread.
    stop();
    wait();
    // Quit from inside: a wake-up written from here could meet the slot
    // thread closing its event loop.
    quitThreadAndWait(m_slotThread);
    // Both threads passed the fence last; passing it here orders everything
    // they did before the teardown, also for ThreadSanitizer, which does not
    // see Qt's own hand-over in wait().
    passExitFence();

    if (m_library)
        Pexa2310_exit(m_library);
    m_library = nullptr;
    for (alpha_filter_t *&f : m_statisticsFilters)
        alpha_filter_destroy(&f);
    for (alpha_filter_t *&f : m_rangeFilters)
        alpha_filter_destroy(&f);
    if (m_logFile.isOpen()) {
        m_logStream.flush();
        m_logFile.close();
    }
    delete m_recorder;   // ends an unfinished log, which stays in the temporary folder
}

// --- called from the GUI thread ---------------------------------------------

void Pexa2310_Thread_Processing::stop()
{
    m_running.store(false);
    if (m_rs232Ring)
        m_rs232Ring->wakeReader();
}

void Pexa2310_Thread_Processing::setState(Pexa2310_streamingState_t state)
{
    std::lock_guard<std::mutex> locker(m_stateLock);
    m_state = state;
}

void Pexa2310_Thread_Processing::getState(Pexa2310_streamingState_t &State)
{
    State = currentState();
}

Pexa2310_streamingState_t Pexa2310_Thread_Processing::currentState()
{
    std::lock_guard<std::mutex> locker(m_stateLock);
    return m_state;
}

void Pexa2310_Thread_Processing::setRecordingActive(bool active)
{
    if (active) {
        float alpha_dB = 0;
        {
            std::lock_guard<std::mutex> locker(m_parameterLock);
            alpha_dB = m_thresholdAlpha_dB;
        }
        bool aborted = false;
        {
            std::lock_guard<std::mutex> locker(m_recordingLock);
            if (!m_recorder)
                return;
            m_recorder->createRecordFiles(QString::number(m_productCode.load()));
            aborted = !m_recorder->isOpen();
            if (aborted) {
                m_recordingAbort = RecordingAbort();
            } else {
                m_recorder->writeStringElement(QStringLiteral("Channel"), QStringLiteral("ActiveChannel"),
                                               QString::number(m_channel.load()));
                m_recorder->writeStringElement(QStringLiteral("ThresholdAlpha"), QStringLiteral("ActiveThresholdAlpha"),
                                               QString::number(double(alpha_dB), 'g', 6));
                aborted = endFailedRecording();
            }
        }
        if (aborted)
            emit signalRecordingAborted();
        return;
    }

    // The "Record to file" question runs after the lock is released, so the
    // run loop is not held up while the user chooses a name.
    Pexa2310_recording::RecordingFiles files;
    {
        std::lock_guard<std::mutex> locker(m_recordingLock);
        if (!m_recorder)
            return;
        files = m_recorder->closeRecording();
        if (files.valid && !files.failure.isEmpty())
            noteAbort(files.failure, files.log);   // the last flush or the close failed: nothing is offered as saved
    }
    if (files.valid && !files.failure.isEmpty()) {
        emit signalRecordingAborted();
        return;
    }
    Pexa2310_recording::placeRecording(files, QString(), nullptr);
}

Pexa2310_Thread_Processing::RecordingAbort Pexa2310_Thread_Processing::recordingAbort()
{
    std::lock_guard<std::mutex> locker(m_recordingLock);
    return m_recordingAbort;
}

// Recording lock held. The first failed write ends the recording: what was
// written is closed as far as it can be and stays in the temporary folder.
bool Pexa2310_Thread_Processing::endFailedRecording()
{
    if (!m_recorder->isOpen() || m_recorder->writeFailure().isEmpty())
        return false;
    const Pexa2310_recording::RecordingFiles files = m_recorder->closeRecording();
    noteAbort(files.failure, files.log);
    return true;
}

// Recording lock held.
void Pexa2310_Thread_Processing::noteAbort(const QString &reason, const QString &log)
{
    m_recordingAbort = RecordingAbort{reason, log};
    qCWarning(lcProcessing).noquote() << "recording aborted:" << reason << "; what was written stays in" << log;
}

bool Pexa2310_Thread_Processing::setRawDataBroadcast(bool enable, int port)
{
    if (port > 0xFFFF) {
        qCWarning(lcProcessing) << "raw-data broadcast: port" << port << "refused";
        return false;
    }
    if (enable && port >= 0)
        m_broadcastPort.store(quint16(port));
    m_broadcastEnabled.store(enable);
    return true;
}

bool Pexa2310_Thread_Processing::setRawDataBroadcastDestination(const QHostAddress &address)
{
    if (address.protocol() != QAbstractSocket::IPv4Protocol)
        return false;
    m_broadcastAddress.store(address.toIPv4Address());
    return true;
}

QHostAddress Pexa2310_Thread_Processing::rawDataBroadcastDestination() const
{
    return QHostAddress(m_broadcastAddress.load());
}

void Pexa2310_Thread_Processing::setClock(std::function<QDateTime()> clock)
{
    std::lock_guard<std::mutex> locker(m_logLock);
    m_clock = clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); };
}

Pexa2310_Thread_Processing::Counters Pexa2310_Thread_Processing::counters() const
{
    Counters c;
    c.recordsSeen = m_recordsSeen.load();
    c.recordsAccepted = m_recordsAccepted.load();
    c.plotRecords = m_plotRecords.load();
    c.plotRingDrops = m_plotRingDrops.load();
    c.rs232Clears = m_rs232Clears.load();
    c.broadcastFailures = m_broadcastFailures.load();
    return c;
}

bool Pexa2310_Thread_Processing::isSecondBufferProduct() const
{
    switch (m_recordProduct) {
    case Pexa_8630: case Pexa_8640: case Pexa_8650: case Pexa_8660:
    case Pexa_8670: case Pexa_8680: case Pexa_8710: case Pexa_8830:
        return true;
    default:
        return false;
    }
}

// --- run loop ----------------------------------------------------------------

void Pexa2310_Thread_Processing::run()
{
    m_udpSocket = new QUdpSocket();   // lives in this thread; bound on the first send

    while (m_running.load()) {
        m_rs232Ring->waitForData();
        if (!m_running.load())
            break;
        takeRecord();
        ++m_recordsSeen;
    }

    m_udpSocket->close();
    delete m_udpSocket;
    m_udpSocket = nullptr;
    passExitFence();
}

void Pexa2310_Thread_Processing::passExitFence()
{
    std::lock_guard<std::mutex> locker(m_exitFence);
}

// One pass of the loop: the type word, the state filter, the record.
void Pexa2310_Thread_Processing::takeRecord()
{
    uint32_t type = 0;
    quint32 length = sizeof type;
    if (m_rs232Ring->read(&type, length) != 0 || length != sizeof type) {
        qCDebug(lcProcessing) << "Reading Error CommBuffer_RS232: can't read out streaming state";
        clearRs232Ring();
        return;
    }
    const Pexa2310_streamingState_t state = currentState();
    if (state != Pexa2310_STREAMING_PLAYBACK && uint32_t(state) != type) {
        qCDebug(lcProcessing) << "Processing state differs from RS232 state --> cleaning Ringbuffer";
        clearRs232Ring();
        return;
    }
    ++m_recordsAccepted;
    m_recordProduct = m_productCode.load();   // one product for the whole record
    // The sample block is cleared only after a record that filled it.
    auto *bytes = reinterpret_cast<char *>(m_processed.get());
    if (m_sampleBlockFilled) {
        std::memset(bytes, 0, sizeof(processedData_t));
    } else {
        constexpr size_t tail = PROCESSED_SAMPLE_BLOCK_OFFSET + PROCESSED_SAMPLE_BLOCK_SIZE;
        std::memset(bytes, 0, PROCESSED_SAMPLE_BLOCK_OFFSET);
        std::memset(bytes + tail, 0, sizeof(processedData_t) - tail);
    }
    m_sampleBlockFilled = !processedRecordHasNoSamples(type);
    if (handleRecord(type))
        putPlotRecord(type >= 1 && type <= 3 ? "streaming state target list : error putting ringbuffer"
                                             : "error putting processed record into the plot ringbuffer");
}

void Pexa2310_Thread_Processing::clearRs232Ring()
{
    m_rs232Ring->clear();
    ++m_rs232Clears;
}

bool Pexa2310_Thread_Processing::readPayload(void *destination, quint32 length, const char *message)
{
    quint32 got = length;
    if (m_rs232Ring->read(destination, got) == 0 && got == length)
        return true;
    qCDebug(lcProcessing) << message;
    return false;
}

// The payload, unless more than backlog bytes wait (the record is dropped
// with the whole ring) or it cannot be read whole (the ring is cleared too).
// backlogMessage, when given, is logged for the first case instead of message.
bool Pexa2310_Thread_Processing::readPayloadOrClear(void *destination, quint32 length, quint64 backlog,
                                                    const char *message, const char *backlogMessage)
{
    if (m_rs232Ring->bytesStored() > backlog) {
        qCDebug(lcProcessing) << (backlogMessage ? backlogMessage : message);
        clearRs232Ring();
        return false;
    }
    if (!readPayload(destination, length, message)) {
        clearRs232Ring();
        return false;
    }
    return true;
}

// Handles one accepted record; true when its processed record goes to the
// plot ring. A record that could not be read whole goes nowhere.
bool Pexa2310_Thread_Processing::handleRecord(quint32 type)
{
    processedData_t &p = *m_processed;
    const bool second = isSecondBufferProduct();

    switch (type) {
    case Pexa2310_STREAMING_TARGETLIST_UNFILTERED: {
        p.recordType = type;
        m_targetBuffer->recordType = type;
        if (!readPayloadOrClear(&m_targetBuffer->payload, kTargetPayload, kTargetBacklog,
                                "Reading Error pRingBuffer_RS232: unfiltered target list"))
            return false;
        p.targetListPayload = m_targetBuffer->payload;
        p.flagWord = m_targetBuffer->payload.noTargetsFlag;
        if (p.flagWord == 0) {
            recordFrame(type, m_targetBuffer.get(), STREAMING_RECORD_TARGETLIST_SIZE);
            applySensorTargetList();
        }
        return true;
    }

    case Pexa2310_STREAMING_TARGETLIST_OUTPUT1:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT2:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT3: {
        p.recordType = type;
        m_targetBuffer->recordType = type;
        if (!readPayloadOrClear(&m_targetBuffer->payload, kTargetPayload, kTargetBacklog,
                                "Reading Error pRingBuffer_RS232: filtered target list",
                                "streaming state target list : cleaning ringbuffer"))
            return false;
        const targetListPayload_t &payload = m_targetBuffer->payload;
        p.targetListPayload = payload;
        p.flagWord = payload.noTargetsFlag;
        if (p.flagWord == 0) {
            recordFrame(type, m_targetBuffer.get(), STREAMING_RECORD_TARGETLIST_SIZE);
            const int n = int(type) - 1;
            std::memcpy(p.outputTargetList[n], payload.targets, sizeof payload.targets);
            p.nrOfOutputTargets[n] = qMin<uint32_t>(payload.nrOfTargets, Pexa2310_MAX_TARGETS);
        }
        return true;
    }

    case Pexa2310_STREAMING_RAW_IQ: {
        p.recordType = type;
        streamingRawIQ_t *raw = second ? m_rawBufferB.get() : m_rawBufferA.get();
        if (!readPayload(payloadOf(raw), kRawPayload, "Reading Error pRingBuffer_RS232: IQ Signal"))
            return false;
        raw->recordType = type;
        recordFrame(type, raw, STREAMING_RECORD_RAW_SIZE);
        broadcastRawFrame(raw);
        processRawSignal(raw);
        return true;
    }

    case Pexa2310_STREAMING_DETECTION_DATA: {
        p.recordType = type;
        streamingDetection_t *d = second ? m_detectionBufferB.get() : m_detectionBufferA.get();
        if (!readPayload(&d->payload, kDetectionPayload, "Reading Error pRingBuffer_RS232: Detection Data"))
            return false;
        // Counts come from the sensor or a recording file: bound them by the arrays.
        const uint32_t bins = qMin<uint32_t>(d->payload.binCount, Pexa2310_MAX_FFT_SIZE);
        p.flagWord = d->payload.noThresholdFlag;
        p.sampleCount = bins;
        p.nrOfDetections = qMin<uint32_t>(d->payload.detectionCount, Pexa2310_MAX_DETECTIONS);
        float32_t *spectrum = second ? p.spectrumSecond_dB : p.spectrum_dB;
        float32_t *threshold = second ? p.thresholdSecond_dB : p.threshold_dB;
        for (uint32_t i = 0; i < bins; ++i) {
            spectrum[i] = float32_t(d->payload.firstValue[i]) * 0.1f;   // tenths of a dB
            threshold[i] = float32_t(d->payload.secondValue[i]) * 0.1f;
        }
        d->recordType = type;
        recordFrame(type, d, STREAMING_RECORD_DETECTION_SIZE);
        return true;
    }

    case Pexa2310_STREAMING_BEAM_VELOCITY:
    case Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY:
    case Pexa2310_STREAMING_BEAM_TARGETS:
    case Pexa2310_STREAMING_BEAM_TARGETS_ROTATION:
        p.recordType = type;
        p.beamRecordType = type;
        if (!readPayload(&p.rotmanInfo, kBeamPayload, "Reading Error pRingBuffer_RS232: rotman information")) {
            clearRs232Ring();
            return false;
        }
        p.flagWord = p.rotmanInfo.noDataFlag;
        if (p.flagWord == 0)   // beamRecordType and rotmanInfo form one 744-byte record
            recordFrame(type, &p.beamRecordType, STREAMING_RECORD_BEAM_SIZE);
        return true;

    case Pexa2310_STREAMING_RANGE_LIST: {
        p.recordType = type;
        m_rangeBuffer->recordType = type;
        // Processed only when nothing else waits behind it.
        if (!readPayloadOrClear(m_rangeBuffer->values, kRangePayload, kRangePayload,
                                "Reading Error pRingBuffer_RS232: range list"))
            return false;
        std::memcpy(p.rangeList, m_rangeBuffer->values, kRangePayload);
        recordFrame(type, m_rangeBuffer.get(), STREAMING_RECORD_RANGELIST_SIZE);
        handleRangeList();
        return false;   // range lists never reach the plot ring
    }

    default:
        qCDebug(lcProcessing) << "Unsupported Streaming mode";
        clearRs232Ring();
        return false;
    }
}

void Pexa2310_Thread_Processing::putPlotRecord(const char *failureMessage)
{
    // Whole or not at all: the reader must never meet part of a record.
    if (writeProcessedRecord(*m_plotRing, *m_processed) == 0) {
        ++m_plotRecords;
        emit newPlottingDataAvailable();
        return;
    }
    ++m_plotRingDrops;
    qCDebug(lcProcessing) << failureMessage;
}

void Pexa2310_Thread_Processing::recordFrame(quint32 type, const void *data, int length)
{
    bool aborted = false;
    {
        std::lock_guard<std::mutex> locker(m_recordingLock);
        if (!m_recorder || !m_recorder->isOpen())
            return;
        if (currentState() == Pexa2310_STREAMING_PLAYBACK)   // the state lock, inside the recording lock
            return;
        writeRecordFrame(type, data, length);
        aborted = endFailedRecording();
    }
    if (aborted)
        emit signalRecordingAborted();
}

// Recording lock held, recorder open.
void Pexa2310_Thread_Processing::writeRecordFrame(quint32 type, const void *data, int length)
{
    const char *bytes = static_cast<const char *>(data);
    const bool second = isSecondBufferProduct();
    switch (type) {
    case Pexa2310_STREAMING_TARGETLIST_UNFILTERED:
        m_recorder->writeTargetList(bytes, length);
        break;
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT1:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT2:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT3:
        m_recorder->writeTargetList(bytes, length);
        m_recorder->writeTargetListCsv(m_targetBuffer.get(), int(type));
        break;
    case Pexa2310_STREAMING_RAW_IQ:
        m_recorder->writeRawData(bytes, length);
        m_recorder->writeRawIqCsv(m_rawBufferA.get(), m_rawBufferB.get(), second);
        break;
    case Pexa2310_STREAMING_DETECTION_DATA:
        m_recorder->writeDetectionData(bytes, length);
        m_recorder->writeDetectionCsv(m_detectionBufferA.get(), m_detectionBufferB.get(), second);
        break;
    case Pexa2310_STREAMING_BEAM_VELOCITY:
    case Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY:
    case Pexa2310_STREAMING_BEAM_TARGETS:
        m_recorder->writeRotmanInfo(bytes, length);
        break;
    case Pexa2310_STREAMING_RANGE_LIST:
        m_recorder->writeRangeList(bytes, length);
        m_recorder->writeRangeCsv(m_rangeBuffer.get());
        break;
    default:   // playback, 10-12: never recorded
        break;
    }
}
