// Pexa2310_RS232_Read: the one object that owns the serial link to a sensor.
// It lives in the serial thread with its port, command queue, timers and
// byte assembler; windows call its command methods and accessors from the GUI
// thread, and the methods only build a frame and hand it to the serial thread.
// Replies come back as the read-back signals below.
#ifndef PEXA2310_RS232_READ_H
#define PEXA2310_RS232_READ_H

#include "baudratetype.h"
#include "byteassembler.h"
#include "commandqueue.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QThread;
class QTimer;
class ReplyData;
class SerialPortAdapter;
class SystemLinkClock;
class qRingBuffer;

class Pexa2310_RS232_Read : public QObject, private CommandQueue::Host
{
    Q_OBJECT
public:
    // ringBuffer receives the streaming records (may be null: nothing is
    // streamed). The port and both timers are children of this object and go
    // with it when its creator moves it into serialThread.
    Pexa2310_RS232_Read(qRingBuffer *ringBuffer, QThread *serialThread);
    ~Pexa2310_RS232_Read() override;

    // --- Callable from any thread (they touch no port and no timer) ------
    void setStreamingState(int state);
    void getSensorParameters(Pexa2310_parameter_t *out) const;
    QString portName() const;      // empty unless connected
    qint32 baudRate() const;
    quint16 productCode() const;
    quint16 deviceAddress() const;
    bool isOwnerThread() const;    // the caller opened the port
    bool commandsAllowed() const;  // synchronised, or the owner thread
    bool toggleDtr();

    // Opens the port in the serial thread (for an instance owned by a window).
    void comPortInit(QString portName, int baudRate, ushort address);

    // --- Command methods (guarded, see queueCommand) -----------------------
    // The generic readers, and start/stop of the acquisition that the
    // brackets and the dispatcher's follow-ups use.
    void command_getParameter(short id);    // D4 id, normal time-out, 3 retries
    void command_readInfo(ushort id);       // D6 id, normal time-out, 3 retries
    void command_startAcquisition();        // D1 0000
    void command_stopAcquisition();         // D1 0001

    // --- Command builders ---

    // --- State read (and partly written) directly by other windows --------
    std::atomic<bool> comPortConnected{false};    // identified and read back
    std::atomic<bool> acquisitionRunning{false};  // the sensor acknowledged start
    std::atomic<bool> beamRotationActive{false};  // written by the multi-beam window
    const QList<qint32> beamRotationList;         // 1 .. 7, fixed at construction
    std::atomic<quint8> actualBeam{1};
    std::atomic<qint32> sensorType{0};            // product code of the link profile

    static constexpr int ReceiveBufferSize = ByteAssembler::BufferSize;
    static constexpr int NormalTimeout = -1;      // the link profile's command time-out
    static constexpr int DefaultRetries = 3;

signals:
    void signalComPortInit(QString portName, int baudRate, ushort address);
    void signalCommandQueueAddCommand(QByteArray command, int timerInterval, int nrOfRetrys);
    void signalComPortConnected(bool comPortConnected, bool showDialog);
    void signalSetStreamingState(int streamingState);
    void signalSelfTest(int result);
    void signalBlockage(int result);
    void signalTXPower(float power);
    void signalTXPowerMMIC(float power);
    void signalgetTemperature(double temperature);
    void signalReadSensorInit(Pexa2310_parameter_t parameters);
    void signalgetSensorInfo(Pexa2310_parameter_t parameters);
    void signalgetInstallationAngle(double angle);
    void signalDiagnosevelocity(float32_t velocity);
    void signalDiagnoseVelocityArray(rotmanInfo_t info);
    void signalDiagnoseArray(rotmanInfo_t info);
    void signalFrequencySlope(uint slope);
    void signalCalibratePotis(uint I1, uint Q1, uint I2, uint Q2);
    void signalCalibrateEPValues(float eAndP_amplitudeI1Q1, float eAndP_phaseI1Q1,
                                 float eAndP_amplitudeI2Q2, float eAndP_phaseI2Q2,
                                 float eAndP_E1, float eAndP_P1, float eAndP_E2, float eAndP_P2);
    void signalAmplitudePhase(float amplitudeIA1, float amplitudeQA1, float amplitudeIB1,
                              float amplitudeQB1, float amplitudeIA2, float amplitudeQA2,
                              float amplitudeIB2, float amplitudeQB2, float amplitudeIQA1,
                              float amplitudeIQB1, float amplitudeIQA2, float amplitudeIQB2,
                              float phasediff_IA1_QA1, float phasediff_IB1_QB1,
                              float phasediff_IA2_QA2, float phasediff_IB2_QB2,
                              float phasediff_IQA1_IQB1, float phasediff_IQA2_IQB2,
                              float phasediff_IQA1_IQA2, float phasediff_IQB1_IQB2,
                              float noise_IQ1A, float noise_IQA2);
    void signalUpdateWechselleistung(float32_t Wechselleistung_I_A1, float32_t Wechselleistung_Q_A1,
                                     float32_t Wechselleistung_I_B1, float32_t Wechselleistung_Q_B1);
    void signalReadAnalog(float dspTemperature, float rfeTemperature, float vco_slope_txPower,
                          float voltage, float voltage_3V5, float voltage_3V3_analog,
                          float voltage_3V3_digital, float voltage_tune);
    void signalPLLMuxOutPin(int pin);
    void signalCommandFailed(QByteArray command);
    void signalCommandSuccess(QByteArray command);
    void signalRisingDelay(uchar outputNr, ushort risingDelay);
    void signalFallingDelay(uchar outputNr, ushort fallingDelay);
    void signalSetting1(uchar outputNr, ushort setting1);
    void signalSetting2(uchar outputNr, ushort setting2);
    void signalOutputEnabled(uchar outputNr, int enabled);
    void signalLedConfiguration(uchar ledConfig);
    void signalOutputFilter(uchar outputNr, int filter);
    void signalOutputSignal(uchar outputNr, int signal);
    void signalElevationEnable(ushort enable);
    void signalAzimuthEnable(ushort enable);
    void signalElevationAngle(ushort angle);
    void signalElevationHeight(ushort height);
    void signalAzimuthOffset(ushort offset);
    void signalCalPotis(short potiValue);
    void signalActualBeamNumber(ushort beam);
    void signalAutomaticAmplification(ushort flag, ushort lowerDecrement, ushort upperDecrement,
                                      ushort lowerIncrement, ushort upperIncrement, ushort offset);
    void signalBootModeActivated();
    void signalSerial(uint serial);
    void signalFrequencyChannel(ushort channel);
    void signalDeviceAddress(ushort address);
    void signalSerialDSP(uint serial);
    void signalSerialRFE(uint serial);
    void signalProductInfo(Pexa2310_product_defines_t product);
    void signalFirmware(T_VERSIONINFO version);
    void signalDSPHardware(T_VERSIONINFO version);
    void signalBootloader(T_VERSIONINFO version);
    void signalRFEHardware(T_VERSIONINFO version);
    void signalDspTempSensor(uchar place, short slope, ushort offset);
    void signalErrorBuffer(uint time, QStringList errors);
    void signalRangeArea(ushort rangeArea);
    void signalValidate(float angle, float imageRejection, float range, float signalAmplitude,
                        float velocity);
    void signalReferenceAttenuation(ushort value);
    void signalReceiveAttenuation(ushort value);
    void signalReferencePath(ushort value);
    void signalReceivePath(ushort value);
    void signalCenterFrequency(uint frequency);
    void signalSweepFrequency(uint frequency);
    void signalShiftFrequency(uint frequency);
    void signalThresholdAlphaRead_dB(float32_t value);
    void signalThresholdBetaRead_dB(float32_t value);
    void signalThresholdMarginLeftRead_dB(float32_t value);
    void signalThresholdMarginRightRead_dB(float32_t value);
    void signalThresholdOffsetRead_dB(float32_t value);
    void signalThresholdBinsRead(uint16_t bins);
    void signalE1Value(float32_t value);
    void signalP1Value(float32_t value);
    void signalE2Value(float32_t value);
    void signalP2Value(float32_t value);
    void signalGetRangeCorrection_m(float value, uchar place, uchar frequencyChannel);
    void signalGetRangeCorrection_t(float value, uchar place, uchar frequencyChannel);
    void signalGetRangeCorrection_a(float value, uchar place, uchar frequencyChannel);
    void signalGetRangeCorrection_phi(float value, uchar place, uchar frequencyChannel);
    void signalGetPotiValue(uchar poti, uchar value);
    void signalGetDspTemperature(short temperature, ushort raw);
    void signalGetVCOcharacteristic(uchar status);
    void signalGetVCOcharacteristicData(ushort index, ushort dac, uint frequency);
    void signalStartStopLiveStreaming(bool stop);
    void signalCalibUserEnvelopeReady();
    void signalChangeXAxis();
    void signalGetTempThldValues(saveLocation_t location, sint16_t tempThldOutput1,
                                 sint16_t tempThldOutput2, sint16_t tempThldOutput3);
    void signalGetCurrentIfCorrectionParams(saveLocation_t location, float32_t factor,
                                            float32_t offset, float32_t CalibMinRange,
                                            float32_t CalibMaxRange);
    void signalGetThldPara0(uint16_t binNumber, sint16_t thldPara);
    void signalGetThldPara1(uint16_t binNumber, sint16_t thldPara);
    void signalGetThldPara2(uint16_t binNumber, sint16_t thldPara);
    void signalGetThldPara3(uint16_t binNumber, sint16_t thldPara);
    void signalGetThldPara4(uint16_t binNumber, sint16_t thldPara);
    void signalGetDetectionProcessing(uint16_t detectionType);
    void signalGetThresholdAlgorithm(uint16_t algorithm);
    void signalGetThresholdInterval(uint16_t interval);
    void signalGetMountingOffsetValue(saveLocation_t location, uint32_t mountingOffset);
    void signalGetRangeTempThresholdSwitch(saveLocation_t location, uint8_it outputSelection,
                                           uint8_it warningMode);
    void signalGetRangeWarningThreshold(saveLocation_t location, uint8_it outputSelection,
                                        uint8_it warningMode, float32_it rangeThreshold_m);
    void signalGetTemperatureWarningThreshold(saveLocation_t location, uint8_it outputSelection,
                                              uint8_it warningMode,
                                              float32_it temperatureThreshold_degree);

public slots:
    void slotSynchronisationGuiHw(bool state);
    void slotRS232Receive();
    void slotDsrChanged(bool status);
    void slotCommandTimeOut();
    void slotComPortInitTimeOut();
    void slotSetStreamingState(int streamingState);
    void slotComPortInit(QString portName, int baudRate, ushort address);
    void slotComPortInit(QString portName, BaudRateType baudRate, ushort address);
    void slotComPortClose(bool showDialog);
    void slotComPortCloseOnly();
    void slotChangeBaudRate(uint baudRate);
    void slotCommandQueueAddCommand(QByteArray command, int timerInterval, int nrOfRetrys);
    void slotSetflagEngineeringMode(bool enable);

protected:
    // --- The builder framework: every command method is one call of this ---
    enum class Bracket {
        None,
        StopFirst,        // stop acquisition, then the command; stays stopped
        StartFirst,       // start acquisition, then the command
        WhenRunning,      // stop, command, start while the acquisition runs
        StopWhenRunning   // stop first while the acquisition runs; no start after
    };
    enum class Guard { Check, Skip };
    static constexpr int NoSubCode = -1;

    struct Command {
        quint8 functionCode;
        int subCode = NoSubCode;          // 16-bit sub-code or parameter id
        int timeoutMs = NormalTimeout;
        int retries = DefaultRetries;
        Bracket bracket = Bracket::None;
        Guard guard = Guard::Check;
        bool toAddressZero = false;       // DA 0 instead of the device address
    };

    // Guard, bracket, frame, hand-off (in that order). values follow the
    // sub-code (or the FC when there is none).
    void queueCommand(const Command &command, const QByteArray &values = QByteArray());
    // The frame of a request to the device address (or to address 0).
    QByteArray buildRequest(const Command &command, const QByteArray &values) const;

    // The parameter block under its lock: builders and decoders change it
    // here; getSensorParameters copies it whole.
    void updateParameters(const std::function<void(Pexa2310_parameter_t &)> &change);
    Pexa2310_parameter_t parameters() const;

private:
    friend class Pexa2310_RS232_ReadTestAccess;

    // CommandQueue::Host
    bool writeCommand(const QByteArray &frame) override;
    void commandFailed(const QByteArray &frame) override;
    void commandLinkLost() override;
    void resetReceiver() override;

    // Write path, receive path and routing.
    bool writeFrame(const QByteArray &frame);
    void receiveByte(quint8 byte) { m_assembler.receiveByte(byte); }
    void handleFrame(const quint8 *frame, quint16 length);
    void handleReply(const QByteArray &frame);
    void decodeReply(const QByteArray &request, const QByteArray &reply);

    // Reply decoders by the request's FC, keyed inside by its sub-code or
    // parameter id; the slot is already free. Missing bytes read as zero.
    void decodeActionReply(const QByteArray &request, const ReplyData &reply);        // D1
    void decodeValueReply(const QByteArray &request, const ReplyData &reply);         // D2
    void decodeValueWriteReply(const QByteArray &request);                            // D3
    void decodeParameterReply(const QByteArray &request, const ReplyData &reply);     // D4
    void decodeOutputParameterReply(const QByteArray &request, quint8 output, quint8 field,
                                    const ReplyData &reply);                          // D4 n << 8 | k
    void decodeInfoReply(const QByteArray &request, const ReplyData &reply);          // D6
    void decodeInfoWriteReply(const QByteArray &request);                             // D7
    void decodeProductReply(const ReplyData &reply);                                  // D6 0104
    void decodeDiagnosticsReply(const QByteArray &request, const QByteArray &reply);  // DE
    void emitErrorBuffer(const QByteArray &reply);                                    // DE 0001
    void decodeEepromReply(const QByteArray &request, const ReplyData &reply);        // DF
    void decodeBaudRateReply();                                                       // AE
    void decodeSensorInfoReply(const QByteArray &reply);                              // AF
    void decodeSensorInitReply(const ReplyData &reply);                               // 41
    // The poll loop's replies (DC, E0, DD, E1, DA, CA-CD): the next request.
    void decodeStreamingReply(quint8 functionCode, const QByteArray &request);
    void acknowledge(const QByteArray &request);   // signalCommandSuccess
    void logUnknownSubCode(const char *text, quint16 subCode, const QByteArray &request) const;

    // Connection: the link profile of an identified product and the read-back.
    void applyLinkProfile(quint16 productCode);
    void readAllSettings();
    void sendNextCommand() { m_commandQueue.sendNext(); }
    void clearCommandQueue() { m_commandQueue.clear(); }
    void emitCommand(const Command &command, const QByteArray &values);

    // Streaming decoders: the frame handler runs them after the reply.
    void decodeSingleBeamVelocity(const quint8 *frame, quint16 length);
    void decodeBeamInformation(const quint8 *frame, quint16 length);
    void decodeTargetList(const quint8 *frame, quint16 length, int itemSize);
    void decodeRangeList(const quint8 *frame, quint16 length);
    void decodeRawData12Bit(const quint8 *frame, quint16 length);
    void decodeDetectionData(const quint8 *frame, quint16 length);
    void decodeRawDataMultiChannel(const quint8 *frame, quint16 length);

    // Link loss: queue cleared, flags cleared, port closed, reported once.
    void linkLost();
    void onDeviceLost();
    void closePort();
    void openPort(const QString &portName, int baudRate, ushort address, bool storeBaudRate);
    static qint32 streamTimeoutFor(qint32 baudRate);
    void setKeptPortName(const QString &name);

    // Members, in the order of the link's data model.
    mutable std::mutex m_parameterLock;        // the block: dispatcher, builders, copies
    Pexa2310_parameter_t m_parameters;
    std::atomic<quint16> m_deviceAddress{128};
    SystemLinkClock *m_commandTimer;
    CommandQueue m_commandQueue;
    std::atomic<bool> m_synchronised{false};
    std::atomic<Qt::HANDLE> m_ownerThread{nullptr};
    std::atomic<qint32> m_commandTimeout{2000};
    std::atomic<qint32> m_interCommandDelay{0};
    std::atomic<qint32> m_modulation{0};       // modulation_type_t
    qRingBuffer *m_ringBuffer;
    SerialPortAdapter *m_port;
    bool m_baudChangePending = false;
    std::atomic<qint32> m_baudRate{115200};
    mutable std::mutex m_portNameLock;
    QString m_portName;                        // kept for the reopen after a rate change
    QTimer *m_connectTimer;
    ByteAssembler m_assembler;
    qint32 m_streamingState = Pexa2310_STREAMING_OFF;
    std::atomic<qint32> m_streamTimeout{0};
    float m_requestedIqFrames = 0.0f;
    float m_receivedIqFrames = 0.0f;
    quint64 m_receivedBytes = 0;
    qint32 m_rotationIndex = 0;
    QElapsedTimer m_readTimer;
    bool m_engineeringMode = false;
    std::unique_ptr<char[]> m_readBuffer;      // scratch for one port read
    int m_readChunk = ReceiveBufferSize;       // bytes per port read
    qint64 m_receivePassLimitMs = 10000;       // one receive pass at most
    bool m_receiveRescheduled = false;
};

#endif // PEXA2310_RS232_READ_H
