// First form of the engineering window: read-backs are accepted and not
// shown yet.
#include "pexa2310_engineeringcommands.h"

Pexa2310_EngineeringCommands::Pexa2310_EngineeringCommands(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_protocol(protocol)
{
    setObjectName(QStringLiteral("Pexa2310_EngineeringCommands"));
    setWindowTitle(QStringLiteral("Engineering Commands"));
}

Pexa2310_EngineeringCommands::~Pexa2310_EngineeringCommands() = default;

void Pexa2310_EngineeringCommands::slotSelfTest(qint32) {}
void Pexa2310_EngineeringCommands::slotBlockage(qint32) {}
void Pexa2310_EngineeringCommands::slotTXPower(float) {}
void Pexa2310_EngineeringCommands::slotTXPowerMMIC(float) {}
void Pexa2310_EngineeringCommands::slotCalibratePotis(quint32, quint32, quint32, quint32) {}
void Pexa2310_EngineeringCommands::slotCalibrateEPValues(float, float, float, float, float, float, float, float) {}
void Pexa2310_EngineeringCommands::slotAmplitudePhase(float, float, float, float, float, float, float, float, float,
                                                      float, float, float, float, float, float, float, float, float,
                                                      float, float, float, float)
{
}
void Pexa2310_EngineeringCommands::slotFrequencySlope(quint32) {}
void Pexa2310_EngineeringCommands::slotCommandFailed(QByteArray) {}
void Pexa2310_EngineeringCommands::slotCommandSuccess(QByteArray) {}
void Pexa2310_EngineeringCommands::slotReadAnalog(float, float, float, float, float, float, float, float) {}
void Pexa2310_EngineeringCommands::slotPLLMuxOutPin(qint32) {}
void Pexa2310_EngineeringCommands::slotSerial(quint32) {}
void Pexa2310_EngineeringCommands::slotSerialDSP(quint32) {}
void Pexa2310_EngineeringCommands::slotSerialRFE(quint32) {}
void Pexa2310_EngineeringCommands::slotProductInfo(Pexa2310_product_defines_t) {}
void Pexa2310_EngineeringCommands::slotFirmware(T_VERSIONINFO) {}
void Pexa2310_EngineeringCommands::slotDSPHardware(T_VERSIONINFO) {}
void Pexa2310_EngineeringCommands::slotBootloader(T_VERSIONINFO) {}
void Pexa2310_EngineeringCommands::slotRFEHardware(T_VERSIONINFO) {}
void Pexa2310_EngineeringCommands::slotDspTempSensor(quint8, qint16, quint16) {}
void Pexa2310_EngineeringCommands::slotValidate(float, float, float, float, float) {}
void Pexa2310_EngineeringCommands::slotThresholdBetaRead_dB(float32_t) {}
void Pexa2310_EngineeringCommands::slotModulationTypeChanged(modulation_type_t) {}
void Pexa2310_EngineeringCommands::slotgetTemperature(double) {}
void Pexa2310_EngineeringCommands::slotgetInstallationAngle(double) {}
void Pexa2310_EngineeringCommands::slotReadSensorInit(Pexa2310_parameter_t) {}
void Pexa2310_EngineeringCommands::slotgetSensorInfo(Pexa2310_parameter_t) {}
void Pexa2310_EngineeringCommands::slotDiagnosevelocity(float32_t) {}
void Pexa2310_EngineeringCommands::slotDiagnoseVelocityArray(rotmanInfo_t) {}
void Pexa2310_EngineeringCommands::slotDiagnoseArray(rotmanInfo_t) {}
void Pexa2310_EngineeringCommands::slotGetRangeCorrection_m(float, quint8, quint8) {}
void Pexa2310_EngineeringCommands::slotGetRangeCorrection_t(float, quint8, quint8) {}
void Pexa2310_EngineeringCommands::slotGetRangeCorrection_a(float, quint8, quint8) {}
void Pexa2310_EngineeringCommands::slotGetRangeCorrection_phi(float, quint8, quint8) {}
void Pexa2310_EngineeringCommands::slotGetPotiValue(quint8, quint8) {}
void Pexa2310_EngineeringCommands::slotGetCalibrateVCOcharacteristic(quint8) {}
void Pexa2310_EngineeringCommands::slotGetVCOcharacteristicData(quint16, quint16, quint32) {}
void Pexa2310_EngineeringCommands::slotGetDspTemperature(qint16, quint16) {}
