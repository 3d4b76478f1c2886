// The engineering window "Engineering Commands": hardware blocks,
// calibrations, EEPROM, identity records and the Quelt protocol group of one
// connected sensor, for the service engineer.
// First form: the window with its title, its two signals and the read-back
// slots the main window connects; the read-backs are not shown yet.
#ifndef PEXA2310_ENGINEERINGCOMMANDS_H
#define PEXA2310_ENGINEERINGCOMMANDS_H

#include <QByteArray>
#include <QWidget>

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

class Pexa2310_RS232_Read;

class Pexa2310_EngineeringCommands : public QWidget
{
    Q_OBJECT
public:
    explicit Pexa2310_EngineeringCommands(Pexa2310_RS232_Read *protocol);
    ~Pexa2310_EngineeringCommands() override;

signals:
    // The modulation kind just sent to the sensor (its combo-box index).
    void signalModulationTypeChanged(modulation_type_t modulationType);
    void signalComPortChangeBaudRate(quint32 baudRate);

public slots:
    void slotSelfTest(qint32 result);
    void slotBlockage(qint32 result);
    void slotTXPower(float power);
    void slotTXPowerMMIC(float power);
    void slotCalibratePotis(quint32 i1, quint32 q1, quint32 i2, quint32 q2);
    void slotCalibrateEPValues(float, float, float, float, float, float, float, float);
    void slotAmplitudePhase(float, float, float, float, float, float, float, float, float, float, float,
                            float, float, float, float, float, float, float, float, float, float, float);
    void slotFrequencySlope(quint32 slope);
    void slotCommandFailed(QByteArray command);
    void slotCommandSuccess(QByteArray command);
    void slotReadAnalog(float, float, float, float, float, float, float, float);
    void slotPLLMuxOutPin(qint32 pin);
    void slotSerial(quint32 serial);
    void slotSerialDSP(quint32 serial);
    void slotSerialRFE(quint32 serial);
    void slotProductInfo(Pexa2310_product_defines_t product);
    void slotFirmware(T_VERSIONINFO version);
    void slotDSPHardware(T_VERSIONINFO version);
    void slotBootloader(T_VERSIONINFO version);
    void slotRFEHardware(T_VERSIONINFO version);
    void slotDspTempSensor(quint8, qint16, quint16);
    // Angle, image rejection, range, signal amplitude, velocity.
    void slotValidate(float, float, float, float, float);
    void slotThresholdBetaRead_dB(float32_t beta);
    void slotModulationTypeChanged(modulation_type_t modulationType);
    void slotgetTemperature(double temperature);
    void slotgetInstallationAngle(double angle);
    void slotReadSensorInit(Pexa2310_parameter_t parameters);
    void slotgetSensorInfo(Pexa2310_parameter_t parameters);
    void slotDiagnosevelocity(float32_t velocity);
    void slotDiagnoseVelocityArray(rotmanInfo_t info);
    void slotDiagnoseArray(rotmanInfo_t info);
    void slotGetRangeCorrection_m(float, quint8, quint8);
    void slotGetRangeCorrection_t(float, quint8, quint8);
    void slotGetRangeCorrection_a(float, quint8, quint8);
    void slotGetRangeCorrection_phi(float, quint8, quint8);
    void slotGetPotiValue(quint8, quint8);
    void slotGetCalibrateVCOcharacteristic(quint8);
    void slotGetVCOcharacteristicData(quint16, quint16, quint32);
    void slotGetDspTemperature(qint16, quint16);

private:
    Pexa2310_RS232_Read *m_protocol;
};

#endif // PEXA2310_ENGINEERINGCOMMANDS_H
