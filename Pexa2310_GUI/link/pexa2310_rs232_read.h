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

    // Whether frame is a request of the poll loop of the streaming state: a
    // window tells by it from signalCommandFailed that its live view stopped.
    static bool isPollRequestOf(const QByteArray &frame, int streamingState);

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
    // One row of the command tables each: FC, sub-code, data, time-out,
    // retries, bracket (see queueCommand). Defined in
    // pexa2310_rs232_read_commands_<fc>.cpp.

    // FC D1: actions.
    void command_selftest();                                   // 0002, stop first, 60 s
    void command_blockage();                                   // 0003, start first, 5 s
    void command_readTxPowerMmic();                            // 0100
    void command_setTxPowerOffset(ushort offset);              // 0101
    void command_calibrateRange(ushort range, uchar mode);     // 0105
    void command_validate();                                   // 0106
    void command_readVcoSlope(ushort first, ushort second);    // 0107, 5 s, 2 retries
    void command_readAnalog();                                 // 0108
    void command_readDspTemperature();                         // 0109
    void command_calibrateHfPower();                           // 011B, 60 s
    void command_reset6PortNormalization();                    // 011C
    void command_calibrateFmcwBias();                          // 011D
    void command_readTxPower();                                // 011E
    void command_action0122(uchar first, uint second);         // 0122
    void command_pllInitialise(uint value);                    // E000
    void command_pllFSKInitialise(uint value);                 // E001
    void command_pllFSKEnable(uchar enable);                   // E002
    void command_pllSetChargePump(uchar current);              // E003
    void command_pllSetMuxoutSignal(uchar signal);             // E004
    void command_pllReadMuxoutPin();                           // E005
    void command_setCsPll(uchar level);                        // E0FD
    void command_spiDataOnCSPLL(uchar b1, uchar b2, uchar b3, uchar b4, uchar b5);   // E0FF
    void command_enableCyclicRawDataOutput(uchar enable);      // E101
    void command_mmicInitialise();                             // E200
    void command_mmicEnable(uchar enable);                     // E201
    void command_mmicAmuxOut(uchar output);                    // E202
    void command_mmicDiv16(uchar enable);                      // E203
    void command_mmicDiv64k(uchar enable);                     // E204
    void command_mmicLoPower(uchar power);                     // E205
    void command_mmicTxReduction(uchar reduction);             // E206
    void command_mmicTxPower(uchar power);                     // E207
    void command_mmicLnaGainReduction(uchar reduction);        // E208
    void command_setCsMmic(uchar level);                       // E2FD
    void command_spiDataOnCSMMIC(uchar b1, uchar b2, uchar b3, uchar b4, uchar b5);  // E2FF
    void command_potiShutdown(uchar shutdown);                 // E303
    void command_setCsPoti(uchar level);                       // E3FD
    void command_sendCsPoti(uchar b1, uchar b2, uchar b3, uchar b4, uchar b5);       // E3FF
    void command_enableEngineeringCommands(uchar enable);      // E900
    void command_attenuatorEA00();
    void command_attenuatorEA01(uchar value);
    void command_attenuatorEA01Pair(uchar first, uchar second);
    void command_attenuatorEA02();
    void command_attenuatorEA02Byte(uchar value);
    void command_attenuatorEA03(uchar value);
    void command_attenuatorEA03Pair(uchar first, uchar second);
    void command_attenuatorEA04();
    void command_attenuatorEA04Byte(uchar value);
    void command_writeAD5144Poti(uchar poti, uchar value);     // EB07
    void command_potiEB10(uchar first, uchar second);          // EB10
    void command_potiEB11(uchar value);                        // EB11
    void command_readAD5144Poti(uchar poti);                   // EB14
    void command_writeAD5144PotiToEEPROM(uchar poti);          // EB15
    // ED37: no guard; resets the stored correction to 1, 0, 0, 0 first.
    void command_getCurrentInterfaceCorrectionParams();
    // E700: beams 1 .. 7 only; records the current beam and its rotation index.
    void command_selectBeam(uchar beam);

    // Plain requests, no sub-code.
    void command_getSensorInfo();                              // AF
    void command_getTemperature();                             // 61
    void command_getInstallationAngle();                       // C9
    void command_getSensorInit();                              // 41, 2 s
    void command_setBaudRate(int baud);                        // AE baud / 16, 5 s, 1 retry

    // FC D2 reads and D3 writes a value.
    void command_getSerial();                                  // 0000
    void command_setSerial(uint serial);
    void command_getDeviceAddress();                           // 0001
    void command_setDeviceAddress(ushort address);
    void command_getCenterFrequency();                         // 0003
    void command_setCenterFrequency(float frequency);          // Hz, cut to an integer
    void command_getFrequencyChannel();                        // 0004
    void command_setFrequencyChannel(ushort channel);          // 1200 ms
    void command_getModulation();                              // 0005
    void command_setModulation(ushort modulation);             // modulation_type_t
    void command_getValue0007();
    void command_getSweepFrequency();                          // 0008
    void command_setSweepFrequency(float frequency);
    void command_getShiftFrequency();                          // 0009
    void command_setShiftFrequency(float frequency);
    void command_getValue000B();                               // threshold beta
    void command_setValue000BInt(int value);                   // value x 10
    void command_setValue000B(float value);                    // dB, in tenths
    // 0010: no guard; the stored range area reads FFFFh until the answer.
    void command_getRangeArea();
    void command_setRangeArea(ushort area);
    void command_getActualBeamNumber();                        // 0013
    void command_getSerialDSP();                               // 0014
    void command_setSerialDSP(uint serial);
    void command_getSerialRFE();                               // 0015
    void command_setSerialRFE(uint serial);
    void command_getThresholdMarginLeft();                     // 0016
    void command_setThresholdMarginLeft(float dB);
    void command_getThresholdMarginRight();                    // 0017
    void command_setThresholdMarginRight(float dB);
    void command_getThresholdOffset();                         // 0018
    void command_setThresholdOffset(float dB);
    void command_getThresholdBins();                           // 0019
    void command_setThresholdBins(ushort bins);
    void command_getThldPara0();                               // 001E .. 0022
    void command_setThldPara0(ushort bin, short value);
    void command_getThldPara1();
    void command_setThldPara1(ushort bin, short value);
    void command_getThldPara2();
    void command_setThldPara2(ushort bin, short value);
    void command_getThldPara3();
    void command_setThldPara3(ushort bin, short value);
    void command_getThldPara4();
    void command_setThldPara4(ushort bin, short value);
    void command_getLedConfiguration();                        // 002D

    // FC D4 reads and D5 writes an application parameter (id n << 8 | k
    // for output n).
    void command_getOutputEnabled(char n);                     // n << 8
    void command_getOutputFilter(short n);                     // n << 8 | 15h
    void command_getOutputSignal(short n);                     // n << 8 | 16h
    void command_getOutput1Enabled(); void command_getOutput2Enabled(); void command_getOutput3Enabled();
    void command_getOutput1RisingDelay(); void command_getOutput2RisingDelay(); void command_getOutput3RisingDelay();
    void command_getOutput1FallingDelay(); void command_getOutput2FallingDelay(); void command_getOutput3FallingDelay();
    void command_getOutput1Parameter03(); void command_getOutput2Parameter03(); void command_getOutput3Parameter03();
    void command_getOutput1Setting1(); void command_getOutput2Setting1(); void command_getOutput3Setting1();
    void command_getOutput1Setting2(); void command_getOutput2Setting2(); void command_getOutput3Setting2();
    void command_getOutput1Parameter06(); void command_getOutput2Parameter06(); void command_getOutput3Parameter06();
    void command_getOutput1Parameter07(); void command_getOutput2Parameter07(); void command_getOutput3Parameter07();
    void command_getOutput1Parameter08(); void command_getOutput2Parameter08(); void command_getOutput3Parameter08();
    void command_getOutput1Parameter09(); void command_getOutput2Parameter09(); void command_getOutput3Parameter09();
    void command_getOutput1Parameter0A(); void command_getOutput2Parameter0A(); void command_getOutput3Parameter0A();
    void command_getOutput1Parameter0B(); void command_getOutput2Parameter0B(); void command_getOutput3Parameter0B();
    void command_getOutput1Parameter0C(); void command_getOutput2Parameter0C(); void command_getOutput3Parameter0C();
    void command_getOutput1Parameter0D(); void command_getOutput2Parameter0D(); void command_getOutput3Parameter0D();
    void command_getOutput1Parameter0E(); void command_getOutput2Parameter0E(); void command_getOutput3Parameter0E();
    void command_getOutput1Filter(); void command_getOutput2Filter(); void command_getOutput3Filter();
    void command_getOutput1Signal(); void command_getOutput2Signal(); void command_getOutput3Signal();
    void command_getOutput1Parameter17(); void command_getOutput2Parameter17(); void command_getOutput3Parameter17();
    void command_getOutput1Parameter18(); void command_getOutput2Parameter18(); void command_getOutput3Parameter18();
    void command_getOutput1MinRangeFilterExtended(); void command_getOutput2MinRangeFilterExtended(); void command_getOutput3MinRangeFilterExtended();
    void command_getOutput1MaxRangeFilterExtended(); void command_getOutput2MaxRangeFilterExtended(); void command_getOutput3MaxRangeFilterExtended();
    void command_getParameter0000();
    void command_getParameter0001();
    void command_getElevationEnable();                         // 0500
    void command_getAzimuthEnable();                           // 0501
    void command_getElevationAngle();                          // 0502
    void command_getParameter0503();
    void command_getElevationHeight();                         // 0504
    void command_getAzimuthOffset();                           // 0505
    void command_getDetectionProcessing();                     // 0600
    void command_getThresholdAlgorithm();                      // 0601
    void command_getThresholdInterval();                       // 0602
    void command_getAutomaticAmplification();                  // 0700
    void command_setDetectionProcessing(ushort detectionType);
    void command_setThresholdAlgorithm(ushort algorithm);
    void command_setThresholdInterval(ushort interval);
    // 0700, no retries.
    void command_setAutomaticAmplification(ushort flag, ushort lowerDecrement, ushort upperDecrement,
                                           ushort lowerIncrement, ushort upperIncrement, ushort offset);

    // FC D6 reads and D7 writes information and calibration data.
    void command_getFirmware();                                // 0101
    void command_getDspHardware();                             // 0102
    void command_getRfeHardware();                             // 0103
    void command_getProductInfo();                             // 0104
    void command_getBootloader();                              // 0220
    // E and P of the stored frequency channel: id channel x 16 + 0 .. 3.
    void command_getE1Value();
    void command_getP1Value();
    void command_getE2Value();
    void command_getP2Value();
    void command_setE1Value(float value);                      // ten-thousandths
    void command_setP1Value(float value);
    void command_setE2Value(float value);
    void command_setP2Value(float value);
    void command_getThresholdAlpha();                          // 00D6
    void command_getThresholdAlphaUK();                        // 00D7
    void command_getThresholdAlphaUS();                        // 00D8
    // Each stores its value in the block, then writes it in tenths;
    // setThresholdAlpha takes 00D7 / 00D8 for channel 2 / 3 of the range models.
    void command_setThresholdAlpha(float alpha);
    void command_setThresholdAlphaUK(float alpha);
    void command_setThresholdAlphaUS(float alpha);
    // Range calibration of one channel (low four bits of the sub-code).
    void command_getRangeFactor(uchar location, uchar channel);   // 00E0 + channel
    void command_getRangeOffset(uchar location, uchar channel);   // 00F0 + channel

    // FC DE: the error buffer (bracketed while running) and the boot mode.
    void command_resetErrorBuffer();                           // 0000, 20 s
    void command_readErrorBuffer();                            // 0001, 20 s
    void command_activateBootMode();                           // FFFF

    // --- Streaming requests of the poll loop --------------------------------
    // Time-outs by rate, sensor type and firmware; defined in
    // pexa2310_rs232_read_commands_streaming.cpp.
    void command_getTargetListShort(uchar n);   // DA n; n 0 .. 3
    void command_getTargetList(uchar n);        // DA n 20h (14-byte items)
    void command_getTargetList8650(uchar n);    // DA n A0h, 500 ms
    void command_getRawData();                  // DC, E0 or E0 0001 by sensor and firmware
    void command_getDetectionData();            // DD
    void command_getRangeList();                // E1
    void command_getVelocity(uchar beam);       // CA beam; beams up to 7, no retries
    void command_getVelocityArray(uchar beam);  // CB beam
    void command_getTargetArray(uchar beam);    // CC beam
    void command_getFilteredTarget(uchar beam); // CD beam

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

    // --- Application, calibration and product commands ---
    // The parameterised setters and their readers, built like the tables
    // above. Defined in pexa2310_rs232_read_commands_app.cpp (D5 / D4 / D3
    // application parameters), _calibration.cpp (D1 calibrations and
    // hardware actions), _product.cpp (D7 / D6 calibration values and
    // product records) and _device.cpp (reset, EEPROM, sensor-init write).

    // D5 per-output parameters, id n << 8 | k for output n.
    void command_setOutputEnabled(ushort value, uchar n);               // 00
    void command_setOutputRisingDelay(ushort value, uchar n);           // 01
    void command_setOutputFallingDelay(ushort value, uchar n);          // 02
    void command_setOutputSetting1(ushort value, uchar n);              // 04
    void command_setOutputSetting2(ushort value, uchar n);              // 05
    void command_setOutputParameter06(double value, uchar n);           // x10 rounded
    void command_setOutputParameter07(double value, uchar n);
    void command_setOutputParameter08(double value, uchar n);           // range window, m
    void command_setOutputParameter09(double value, uchar n);
    void command_setOutputParameter0A(double value, uchar n);           // quality window
    void command_setOutputParameter0B(double value, uchar n);
    void command_setOutputParameter0C(double value, uchar n);           // velocity window, m/s
    void command_setOutputParameter0D(double value, uchar n);
    void command_setOutputParameter0E(ushort value, uchar n);
    void command_setOutputFilter(ushort value, uchar n);                // 15
    void command_setOutputSignal(ushort value, uchar n);                // 16
    void command_setOutputParameter17(ushort value, uchar n);
    void command_setOutputParameter18(ushort value, uchar n);
    void command_setOutputMinRangeFilterExtended(double value, uchar n);   // 19, x100 rounded
    void command_setOutputMaxRangeFilterExtended(double value, uchar n);   // 1A, x100 rounded

    // D5 other parameters.
    void command_setParameter0000(ushort enable, ushort first, ushort second);   // second x 10
    void command_setParameter0001(ushort enable, ushort first, ushort second);
    void command_setElevationEnable(ushort value);                     // 0500
    void command_setBeamCorrection(ushort value);                      // 0501
    void command_setElevationAngle(ushort value);                      // 0502
    void command_setParameter0503(ushort value);
    void command_setElevationHeight(ushort value);                     // 0504
    void command_setAzimuthOffset(ushort value);                       // 0505
    void command_setMountingOffset(uint offset);                       // 0506, unscaled
    // 0680 + poti; poti above 2 is refused with a debug line.
    void command_setPoti(uchar poti, uchar value);
    void command_setTemperatureThresholds(uchar location, short t1, short t2, short t3);   // 0707, 0.01 degC
    void command_setRangeTempThresholdSwitch(uchar location, uchar output, uchar warningMode);   // 0709
    void command_setTemperatureWarningThreshold(uchar location, uchar output, short value);   // 070A
    void command_setRangeWarningThreshold(uchar location, uchar output, float threshold);   // 070B, m x 10000

    // D4 readers of this family.
    void command_getMountingOffset();                                  // 0506
    void command_getTemperatureThresholds(uchar location);             // 0707
    void command_getRangeTempThresholdSwitch(uchar location, uchar output);      // 0709
    void command_getTemperatureWarningThreshold(uchar location, uchar output);   // 070A
    void command_getRangeWarningThreshold(uchar location, uchar output);         // 070B
    void command_getCalPoti(uchar poti);                               // 0680 + poti, 0 .. 4
    // D3 002D, to address 0 whatever the device address.
    void command_setLedConfiguration(uchar config);

    // D1 calibrations and hardware actions. "Stop first" leaves the
    // acquisition stopped; count-based time-outs follow the product type.
    void command_calibratePotis(uchar value);                          // 0102 value 00
    void command_calibratePotisWithValue(uchar value);                 // 0102 value 01, address 0
    void command_calibrateEAndPValues(uchar count);                    // 0103
    void command_calibrateEAndPValuesWithChannel(uchar count, ushort channel);
    void command_calibrateEAndPValues2(uchar count);                   // 0115
    void command_calibrateEAndPValues2WithChannel(uchar count, ushort channel);
    void command_readAmplitudeAndPhase(uchar count, ushort channel);   // 0104
    void command_calibrateEpCw(uchar first, uchar flag, uint value);   // 0121
    void command_calibrateDspTemperature(short temperature);           // 012A, degC x 100
    // These three ask the window to stop its live view first.
    void command_calibEOLEnvelopeReady(uchar count);                   // 012B
    void command_calibUserEnvelopeReady(uchar count);                  // 012D
    void command_setEOLOrUSEREnvelope(uchar which);                    // 012E
    void command_calibrateVco();                                       // 012F, 5 minutes
    void command_readVcoCalibration(ushort index);                     // 0130
    void command_function0133();
    // E500: beams 1 .. 7 by their code byte; any other beam records 0, sends nothing.
    void command_setBeam(uchar beam);
    void command_activateDetectionMaximaAlgorithm(ushort value);       // E600
    void command_vqn60PowerStepSet(uchar step);                        // EB12
    void command_ad9913SetSweep(float first, float second);            // EB13, x 1000
    void command_setFftRx2(uchar mode);                                // EC01
    // The names the engineering window uses for three of them.
    void command_calibratePotisSameValue(uchar value) { command_calibratePotisWithValue(value); }
    void command_calibrateEAndPValuesWithBin(uchar count, ushort bin)
    { command_calibrateEAndPValuesWithChannel(count, bin); }
    void command_calibrateEAndPValues2WithBin(uchar count, ushort bin)
    { command_calibrateEAndPValues2WithChannel(count, bin); }

    // D7 writes and D6 reads of calibration values (channel 0 .. 7 in the
    // sub-code's low bits; writes refuse a channel above 7) and product records.
    void command_setRangeFactor(float value, uchar location, uchar channel);      // 00E0, millionths
    void command_setRangeOffset(float value, uchar location, uchar channel);      // 00F0
    void command_setRangeAmplitude(float value, uchar location, uchar channel);   // 0120
    void command_setRangePhase(float value, uchar location, uchar channel);       // 0130
    void command_setRangeFactor16Bit(ushort value, uchar channel);
    void command_setRangeOffset16Bit(ushort value, uchar channel);
    void command_setDspTemperatureSensor(uchar location, short slope, ushort offset);   // 0217
    void command_setDspHardware(ushort major, ushort minor, ushort third);        // 0102
    void command_setRfeHardware(ushort major, ushort minor, ushort third);        // 0103
    void command_setProductInfo(ushort productCode);                              // 0104
    void command_getRangeAmplitude(uchar location, uchar channel);                // 0120
    void command_getRangePhase(uchar location, uchar channel);                    // 0130
    void command_getRangeFactorWithoutLocation(uchar channel);
    void command_getRangeOffsetWithoutLocation(uchar channel);
    void command_getDspTemperatureSensor(uchar location);                         // 0217

    // Reset (BC), EEPROM operations (DF) and the sensor-init write (42).
    void command_reset();
    void command_saveSettingsToEeprom();                               // DF 04, no stop
    // Stops the acquisition first while it runs; 5 s, 1 retry.
    void command_eeprom(uchar operation);
    void command_eepromSetDefault();                                   // 0
    void command_eepromSetFactory();                                   // 1
    void command_eepromSaveSensorData();                               // 2
    void command_eepromSaveApplData();                                 // 3
    void command_eepromSaveAndApplData();                              // 4
    void command_eepromSaveCalibData();                                // 5
    void command_eepromSaveSacData();                                  // 6
    void command_eepromReset();                                        // 8
    void command_eepromTest();                                         // 9
    void command_eepromSetProductDefault(ushort productCode);          // 7
    // Angles in degrees (x10), windows in m and m/s (x1000), cut toward zero.
    void command_setSensorInit(float leftAngle, float rightAngle, float minRange, float maxRange,
                               float minVelocity, float maxVelocity, ushort filterType,
                               ushort direction);

private:
    // count x msPerCount, never below the link's command time-out.
    int countTimeout(int count, int msPerCount) const;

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

    // CommandQueue::Host; writeCommand is the write path.
    bool writeCommand(const QByteArray &frame) override;
    void commandFailed(const QByteArray &frame) override;
    void commandLinkLost() override;
    void resetReceiver() override;

    // Receive path and routing.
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

    // The poll loop (pexa2310_rs232_read_polling.cpp): the next request of a
    // streaming state, the beam rotation, and whether a request of a state's
    // kind is still queued or in flight (its reply carries the loop on).
    void requestTargetList(int list);
    void requestRawData();
    void requestBeamData(int state);
    void advanceRotation();
    bool pollRequestQueued(int state) const;

    // Streaming decoders: the frame handler runs them after the reply.
    void decodeSingleBeamVelocity(const quint8 *frame, quint16 length);
    void decodeBeamInformation(const quint8 *frame, quint16 length);
    void decodeTargetList(const quint8 *frame, quint16 length, int itemSize);
    void decodeRangeList(const quint8 *frame, quint16 length);
    void decodeRawData12Bit(const quint8 *frame, quint16 length);
    void decodeDetectionData(const quint8 *frame, quint16 length);
    void decodeRawDataMultiChannel(const quint8 *frame, quint16 length);
    void writeRecord(const void *record, quint32 size, const char *errorText);
    void emitNoiseStatistics();   // signalUpdateWechselleistung

    // The end of a link, by loss, close or reopen: queue cleared, flags
    // cleared, port closed. Link loss also reports it, once.
    void endLink();
    void linkLost();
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
    std::atomic<qint32> m_rotationIndex{0};
    QElapsedTimer m_readTimer;
    bool m_engineeringMode = false;
    std::unique_ptr<char[]> m_readBuffer;      // scratch for one port read
    int m_readChunk = ReceiveBufferSize;       // bytes per port read
    qint64 m_receivePassLimitMs = 10000;       // one receive pass at most
    bool m_receiveRescheduled = false;
    // One staging record per kind, reused for every frame: what a frame
    // does not fill keeps the previous record's value.
    struct StreamingRecords {
        streamingTargetList_t targetList;
        streamingRawIQ_t raw;
        streamingDetection_t detection;
        streamingBeam_t beam;           // all four beam kinds
        streamingRangeList_t rangeList;
    };
    std::unique_ptr<StreamingRecords> m_records{new StreamingRecords()};   // zeroed
};

#endif // PEXA2310_RS232_READ_H
