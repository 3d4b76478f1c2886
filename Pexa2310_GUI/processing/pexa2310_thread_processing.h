// The processing thread: takes one streamingRecord after another from the
// RS232 ring, keeps those of the current streaming state, records them, runs
// the signal-processing library over raw I/Q frames and sensor target lists,
// and puts one processedData_t per record whole into the plot ring. Range
// lists go to the range display by signal and into the range log instead.
// Its slots run in a slot thread of its own, so parameter changes queue
// while run() waits on the ring.
#ifndef PEXA2310_THREAD_PROCESSING_H
#define PEXA2310_THREAD_PROCESSING_H

#include "pexa2310_dsp.h"
#include "pexa2310_types.h"

#include <QDateTime>
#include <QFile>
#include <QHostAddress>
#include <QTextStream>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class DetectionConfiguration;
class Pexa2310_recording;
class QUdpSocket;
class qRingBuffer;
struct alpha_filter_t;

class Pexa2310_Thread_Processing : public QThread
{
    Q_OBJECT
public:
    // What run() has done so far; read from any thread.
    struct Counters {
        quint64 recordsSeen = 0;       // passes of the run loop that took a type word (or failed to)
        quint64 recordsAccepted = 0;   // records whose type matched the state
        quint64 plotRecords = 0;       // processed records put whole into the plot ring
        quint64 plotRingDrops = 0;     // processed records the plot ring had no room for
        quint64 rs232Clears = 0;       // times the RS232 ring was cleared
        quint64 broadcastFailures = 0; // raw records whose datagrams could not all be sent
    };

    // parent is accepted for the caller's symmetry but not taken as the Qt
    // parent: an object with a parent cannot move into its slot thread. The
    // main window deletes the object itself.
    Pexa2310_Thread_Processing(QObject *parent, qRingBuffer *rs232Ring, qRingBuffer *plotRing,
                               DetectionConfiguration *detectionView);
    // Stops run() and the slot thread and waits for both (never terminates).
    ~Pexa2310_Thread_Processing() override;

    // --- called directly from the GUI thread ---------------------------------
    // run() returns at its next wait on the RS232 ring.
    void stop();
    // true: starts a recording (signalRecordingAborted when the log cannot be
    // created); false: ends it and asks for its name, outside the lock. The
    // first write of the recording that fails ends it as well, aborted.
    void setRecordingActive(bool active);
    // Why the last aborted recording ended: no reason when its log could not
    // be created; else the first write (or the close) that failed, and the
    // log that stays in the temporary folder with what was written. Any thread.
    struct RecordingAbort {
        QString reason;
        QString log;
    };
    RecordingAbort recordingAbort();
    // The port is taken only when enable is true and port is 0..65535; a
    // port above 65535 is refused and nothing changes. False when refused.
    bool setRawDataBroadcast(bool enable, int port);
    // IPv4 destination of the broadcast datagrams; the broadcast address by
    // default. Tests send to 127.0.0.1. False (nothing changed) for others.
    bool setRawDataBroadcastDestination(const QHostAddress &address);
    QHostAddress rawDataBroadcastDestination() const;
    quint16 rawDataBroadcastPort() const { return m_broadcastPort.load(); }
    bool rawDataBroadcastEnabled() const { return m_broadcastEnabled.load(); }

    // The clock of the range log (file names and line time stamps).
    void setClock(std::function<QDateTime()> clock);

    Counters counters() const;

    // The arguments of the last calls of the product setup's three slots and
    // how many of each arrived; a state call counts also when it switched
    // the processing off.
    struct SetupCalls {
        int fskCalls = 0;
        float s_f32_dv = 0, s_f32_rd = 0, s_f32_rm = 0, s_f32_ru = 0;
        int fmcwCalls = 0;
        float s_f32_dr = 0;
        int stateCalls = 0;
        modulation_type_t kind = Pexa_2310_MODULATION_FSK;
        uint fftLength = 0;
    };
    SetupCalls setupCalls() const;

public slots:
    void setState(Pexa2310_streamingState_t state);
    void getState(Pexa2310_streamingState_t &State);

    // --- parameter slots (each under the parameter lock) ---------------------
    void setLineFilter_1(uint32_t frequency, uint32_t offset);
    void setLineFilter_2(uint32_t frequency, uint32_t offset);
    void resetLineFilter_1();
    void resetLineFilter_2();
    void setTargetListOutputActive(bool_t active, uint32_t targetListNr);
    void setRangeOutput(float32_t minRange, float32_t maxRange, uint32_t outputNumber);
    void setVelocityOutput(float32_t minVelo, float32_t maxVelo, uint16_t direction, uint32_t outputNumber);
    void setDetectionDirection(uint16_t direction);
    void setQualityOutput(float32_t minQuality, float32_t maxQuality, uint32_t outputNumber);
    void slotSetThresholdAlpha_factor(float32_t noiseAlpha);
    void slotSetThresholdAlpha_dB(float32_t noiseAlpha);
    void slotSetThresholdBeta_factor(float32_t thldBeta);
    void slotSetThresholdBeta_dB(float32_t thldBeta);
    void slotSetThresholdMarginLeft_dB(float32_t margin);
    void slotSetThresholdMarginRight_dB(float32_t margin);
    void slotSetThresholdOffset_dB(float32_t offset);
    void slotSetThresholdBins(uint16_t nrOfBins);
    void slotSetDetectionProcessing(int detectionProcessing);
    void slotSetDetectionAlgorithm(uint detection);
    void slotDetectionSlidingWindowChanged(uint interval);
    void slotSetFskParams(float s_f32_dv, float s_f32_rd, float s_f32_rm, float s_f32_ru);
    void slotSetFmcwParams(float s_f32_dr);
    // Re-initialises the library for kinds 0, 2, 3 and 6; other kinds switch
    // processing off. A failing Pexa2310_init ends the program.
    void slotSetSignalProcessingState(modulation_type_t modulationType, uint fftLen);
    void slotSetProductInfo(Pexa2310_product_defines_t productInfo);
    void slotSetChannel(Pexa2310_channel_defines_t channel);
    void slotSetCenterFrequency(uint value);
    void slotSetShiftFrequency(uint value);
    void slotSetAlphaFilter(float value, uint32_t outputNumber);
    void slotSetAlphaFilterAbsolute(int value);
    // Starts (true) or ends the range log; a line every LogAfterXCycles + 1 lists.
    void slotActivateLogging(bool activate, uint32_it LogAfterXCycles);

signals:
    void number_of_detections(int count);
    void newPlottingDataAvailable();
    void signalRecordingAborted();
    void signalProcessingInitialised(bool state);
    // six-port (smoothed when measured), combined, absolute, combined
    // smoothed, absolute smoothed (both 0 when not measured)
    void signalRangeDisplay(double sixPort, double combined, double absolute, double combinedSmoothed,
                            double absoluteSmoothed);
    // signal, temperature, standard deviation, variance, minimum, maximum
    void signalRangeList(double signal, double temperature, double deviation, double variance, double minimum,
                         double maximum);
    // Declared for receivers; never emitted.
    void signalAddDetection(processedData_t data);
    void signalAddDetection(int index, processedData_t data);

protected:
    void run() override;

private:
    friend class Pexa2310_Thread_ProcessingTestAccess;

    // The last value of every library setter received, pushed again after
    // each re-initialisation.
    struct OutputSettings {
        std::optional<bool_t> active;
        std::optional<std::pair<float32_t, float32_t>> range;
        std::optional<std::pair<float32_t, float32_t>> quality;
        std::optional<std::pair<float32_t, float32_t>> velocity;
        uint16_t velocityDirection = 0;
    };
    struct LineFilterSetting {
        bool set = false;
        float32_t frequency = 0;
        float32_t factor = 1;
    };
    struct LibrarySettings {
        std::optional<float32_t> alpha, beta, marginLeft, marginRight, offset;
        std::optional<uint16_t> bins, detectionDirection;
        std::optional<uint32_t> detectionProcessing, detectionAlgorithm, slidingWindow;
        std::optional<LineFilterSetting> lineFilter[2];
        OutputSettings outputs[3];
    };

    // For the record in hand (run() only): 8630, 8640, 8650, 8660, 8670,
    // 8680, 8710 and 8830 use the B buffers and the second set of fields.
    bool isSecondBufferProduct() const;
    Pexa2310_streamingState_t currentState();
    void clearRs232Ring();
    // Reads exactly length bytes; false (message logged) for fewer.
    bool readPayload(void *destination, quint32 length, const char *message);
    bool readPayloadOrClear(void *destination, quint32 length, quint64 backlog, const char *message,
                            const char *backlogMessage = nullptr);
    void passExitFence();
    void takeRecord();
    bool handleRecord(quint32 type);
    void putPlotRecord(const char *failureMessage);

    void recordFrame(quint32 type, const void *data, int length);
    void writeRecordFrame(quint32 type, const void *data, int length);
    bool endFailedRecording();
    void noteAbort(const QString &reason, const QString &log);
    void broadcastRawFrame(const streamingRawIQ_t *record);
    void processRawSignal(const streamingRawIQ_t *record);
    void processRawSignalKind02(const streamingRawIQ_t *record);
    void processRawSignalKind36(const streamingRawIQ_t *record);
    void runLibrary(const streamingRawIQ_t *record, bool multi);
    void fillLibraryResults(const streamingRawIQ_t *record, bool kind36);
    void fillOutputLists(bool withFlags, int flaggedSlots);
    void applySensorTargetList();
    void handleRangeList();
    void writeRangeLogLine(float absoluteSmoothed, float temperature);
    void applyStoredSettings();
    void applyLineFilter(int index);
    void applyOutputSettings(uint32_t output);
    float smooth(int filter, float value);

    // --- state (read by run(), set from the GUI thread) -----------------------
    std::mutex m_exitFence;   // passed last by run(), by the slot thread and by the destructor
    std::mutex m_stateLock;
    DetectionConfiguration *m_detectionView;
    std::atomic<bool> m_running{true};
    QThread m_slotThread;
    qRingBuffer *m_rs232Ring;
    qRingBuffer *m_plotRing;

    // --- record buffers, allocated once ----------------------------------------
    std::unique_ptr<streamingRangeList_t> m_rangeBuffer;
    std::unique_ptr<streamingTargetList_t> m_targetBuffer;
    std::unique_ptr<streamingRawIQ_t> m_rawBufferA, m_rawBufferB;
    std::unique_ptr<streamingDetection_t> m_detectionBufferA, m_detectionBufferB;
    // The library works in place: it runs on these copies of the record's
    // channels, so the raw copy in the processed record stays as received.
    std::unique_ptr<iqSample_t[]> m_channelScratch;   // 2 x 2048 samples
    iqSample_t *m_channelTable[3] = {nullptr, nullptr, nullptr};
    Pexa2310_streamingState_t m_state = Pexa2310_STREAMING_OFF;   // state lock
    std::unique_ptr<processedData_t> m_processed;
    bool m_sampleBlockFilled = true;   // by the last record: cleared before the next

    // --- library and processing parameters (parameter lock) -------------------
    std::mutex m_parameterLock;
    signal_processing_handle_t m_handle;
    signal_processing_handle_t *m_library = nullptr;   // null: no library instance
    bool m_initialised = false;
    modulation_type_t m_kind = Pexa_2310_MODULATION_FSK;
    uint32_t m_fftLength = 0;
    uint32_t m_channelsInUse = 0;
    float s_f32_dv = 0, s_f32_rd = 0, s_f32_rm = 0, s_f32_ru = 0, s_f32_dr = 0;
    LibrarySettings m_settings;
    std::optional<float> m_statisticsAlpha;
    alpha_filter_t *m_statisticsFilters[8] = {};
    alpha_filter_t *m_rangeFilters[3] = {};   // six-port, absolute, combined
    float m_thresholdAlpha_dB = 0;

    // --- range log (log lock) ---------------------------------------------------
    std::mutex m_logLock;
    QFile m_logFile;
    QTextStream m_logStream;
    quint32 m_logPeriod = 0;
    quint32 m_logCounter = 0;
    std::function<QDateTime()> m_clock;

    // --- recorder (recording lock) ---------------------------------------------
    std::mutex m_recordingLock;
    Pexa2310_recording *m_recorder = nullptr;
    RecordingAbort m_recordingAbort;

    std::atomic<int> m_productCode{-1};
    int m_recordProduct = -1;   // run() only: the product code of the record in hand
    std::atomic<int> m_channel{-1};

    // --- broadcast ----------------------------------------------------------------
    QUdpSocket *m_udpSocket = nullptr;   // run() only
    std::atomic<bool> m_broadcastEnabled{false};
    std::atomic<quint16> m_broadcastPort;
    std::atomic<quint32> m_broadcastAddress;
    quint32 m_broadcastSequence = 0;                // run() only
    std::unique_ptr<char[]> m_datagram;             // one part being sent
    QHostAddress m_destination;                     // run() only: m_broadcastAddress as sent to

    // Taken alone, never with another lock.
    mutable std::mutex m_setupCallsLock;
    SetupCalls m_setupCalls;

    std::atomic<quint64> m_recordsSeen{0}, m_recordsAccepted{0}, m_plotRecords{0}, m_plotRingDrops{0}, m_rs232Clears{0},
        m_broadcastFailures{0};
};

// Registers the queued-signal types of the thread's slots and signals (the
// link's shared types and the thread's own typedef names). Idempotent.
void registerProcessingMetaTypes();

#endif // PEXA2310_THREAD_PROCESSING_H
