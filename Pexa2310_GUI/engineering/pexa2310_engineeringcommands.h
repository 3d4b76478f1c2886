// The engineering window "Engineering Commands": hardware blocks,
// calibrations, EEPROM, identity records and the Quelt protocol group of one
// connected sensor, for the service engineer. The main window creates it once
// and connects the protocol object's read-backs; every control reaches the
// sensor through the protocol object's command methods, and only while a
// sensor is connected (sensorConnected()).
//
// The slots are spread over files by group: this class's own .cpp holds the
// frame, the command status and "Error Management"; _identity.cpp,
// _correction.cpp, _calibration.cpp, _rfblocks.cpp and _quelt.cpp the groups
// named in their comments below.
#ifndef PEXA2310_ENGINEERINGCOMMANDS_H
#define PEXA2310_ENGINEERINGCOMMANDS_H

#include <QByteArray>
#include <QColor>
#include <QWidget>

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

class Pexa2310_RS232_Read;
class QStandardItemModel;
class Ui_Pexa2310_EngineeringCommands;

class Pexa2310_EngineeringCommands : public QWidget
{
    Q_OBJECT
public:
    // protocol may be null (a window that never sends); it is not owned.
    explicit Pexa2310_EngineeringCommands(Pexa2310_RS232_Read *protocol);
    ~Pexa2310_EngineeringCommands() override;

signals:
    // The modulation kind just sent to the sensor (its combo-box index).
    void signalModulationTypeChanged(modulation_type_t modulationType);
    void signalComPortChangeBaudRate(quint32 baudRate);

public slots:
    // Command status (pexa2310_engineeringcommands.cpp): every command the
    // protocol object reports, whichever window sent it.
    void slotCommandSuccess(QByteArray command);
    void slotCommandFailed(QByteArray command);
    void slotSelfTest(qint32 result);
    void slotBlockage(qint32 result);
    // Connected by the main window; this window shows no threshold.
    void slotThresholdBetaRead_dB(float32_t beta);

    // Identity, read-outs, sensor settings, EEPROM (_identity.cpp).
    void slotReadAnalog(float dspTemperature, float rfeTemperature, float vco_slope_txPower, float voltage,
                        float voltage_3V5, float voltage_3V3_analog, float voltage_3V3_digital,
                        float voltage_tune);
    void slotSerial(quint32 serial);
    void slotSerialDSP(quint32 serial);
    void slotSerialRFE(quint32 serial);
    void slotProductInfo(Pexa2310_product_defines_t product);
    void slotFirmware(T_VERSIONINFO version);
    void slotDSPHardware(T_VERSIONINFO version);
    void slotBootloader(T_VERSIONINFO version);
    void slotRFEHardware(T_VERSIONINFO version);
    void slotSetCenterFrequency(quint32 frequency);
    void slotSetShiftFrequency(quint32 frequency);
    void slotSetSweepFrequency(quint32 frequency);
    // Angle, image rejection, range, signal amplitude, velocity.
    void slotValidate(float angle, float imageRejection, float range, float signalAmplitude, float velocity);

    // FMCW range correction and E&P calibration (_correction.cpp).
    void slotGetRangeCorrection_m(float value, quint8 place, quint8 frequencyChannel);
    void slotGetRangeCorrection_t(float value, quint8 place, quint8 frequencyChannel);
    void slotGetRangeCorrection_a(float value, quint8 place, quint8 frequencyChannel);
    void slotGetRangeCorrection_phi(float value, quint8 place, quint8 frequencyChannel);
    void slotCalibrateEPValues(float eAndP_amplitudeI1Q1, float eAndP_phaseI1Q1, float eAndP_amplitudeI2Q2,
                               float eAndP_phaseI2Q2, float eAndP_E1, float eAndP_P1, float eAndP_E2,
                               float eAndP_P2);
    void slotSetE1ValueFrequency(float32_t value);
    void slotSetP1ValueFrequency(float32_t value);
    void slotSetE2ValueFrequency(float32_t value);
    void slotSetP2ValueFrequency(float32_t value);
    void slotAmplitudePhase(float amplitudeIA1, float amplitudeQA1, float amplitudeIB1, float amplitudeQB1,
                            float amplitudeIA2, float amplitudeQA2, float amplitudeIB2, float amplitudeQB2,
                            float amplitudeIQA1, float amplitudeIQB1, float amplitudeIQA2, float amplitudeIQB2,
                            float phasediff_IA1_QA1, float phasediff_IB1_QB1, float phasediff_IA2_QA2,
                            float phasediff_IB2_QB2, float phasediff_IQA1_IQB1, float phasediff_IQA2_IQB2,
                            float phasediff_IQA1_IQA2, float phasediff_IQB1_IQB2, float noise_IQA1,
                            float noise_IQA2);

    // Potentiometer, DSP temperature and VCO calibrations (_calibration.cpp).
    void slotCalibratePotis(quint32 calibrationValue_I1, quint32 calibrationValue_Q1, quint32 calibrationValue_I2,
                            quint32 calibrationValue_Q2);
    void slotFrequencySlope(quint32 frequencySlope);
    void slotDspTempSensor(quint8 place, qint16 tempSlope, quint16 tempOffset);
    void slotGetDspTemperature(qint16 degree, quint16 digits);
    void slotGetCalibrateVCOcharacteristic(quint8 status);
    void slotGetVCOcharacteristicData(quint16 index, quint16 dac, quint32 frequency);

    // RF hardware blocks (_rfblocks.cpp).
    void slotTXPower(float txPower);
    void slotTXPowerMMIC(float txPower);
    void slotPLLMuxOutPin(qint32 pllMuxOutPin);
    void slotGetPotiValue(quint8 poti, quint8 value);

    // Quelt protocol group (_quelt.cpp).
    void slotgetSensorInfo(Pexa2310_parameter_t params);
    void slotgetTemperature(double temp);
    void slotgetInstallationAngle(double angle);
    void slotReadSensorInit(Pexa2310_parameter_t params);
    void slotDiagnosevelocity(float32_t velocity);
    void slotDiagnoseVelocityArray(rotmanInfo_t rotman);
    void slotDiagnoseArray(rotmanInfo_t rotman);

private slots:
    // Connected by name by the form (on_, object name, _, signal).

    // "Command Status" and "Error Management" (pexa2310_engineeringcommands.cpp).
    void on_buttonCommandStart_clicked();
    void on_pushButton_19_clicked();
    void on_pushButton_20_clicked();
    void on_pushButton_21_clicked();
    void on_pushButton_30_clicked();
    void on_pushButtonreadErrorBuffer_clicked();
    void on_pushButtonresetErrorBuffer_clicked();

    // "Read Analog Values", "Product Info", "Sensor Settings", validation and
    // "EEPROM Settings" (_identity.cpp).
    void on_pushButton_29_clicked();
    void on_pushButtonGetProductInfo_clicked();
    void on_pushButtonSetProductInfo_clicked();
    void on_pushButton_sensorSettingsRead_clicked();
    void on_doubleSpinBox_fCenter_valueChanged(double value);
    void on_doubleSpinBox_fSweep_valueChanged(double value);
    void on_doubleSpinBox_fShift_valueChanged(double value);
    void on_pushButtonGetSerialNumbers_clicked();
    void on_pushButtonSetSerialNumbers_clicked();
    void on_pushButton_28_clicked();
    void on_checkBox_stateChanged(int state);
    void on_pushButton_EEPROM_defaultSettings_clicked();
    void on_pushButton_EEPROM_factorySettings_clicked();
    void on_pushButton_EEPROM_saveSensorSettings_clicked();
    void on_pushButton_EEPROM_saveApplicationSettings_clicked();
    void on_pushButton_EEPROM_saveSensorAndApplicationSettings_clicked();
    void on_pushButton_EEPROM_saveCalibrationSettings_clicked();
    void on_pushButton_EEPROM_saveAllValues_clicked();
    void on_pushButton_EEPROM_reset_clicked();
    void on_pushButton_EEPROM_test_clicked();
    void on_pushButton_EEPROM_setDefaultSettings_clicked();

    // "FMCW Calibration Parameter" and "Calibrate Amplitude & Phase
    // Correktion (E&P)" (_correction.cpp).
    void on_pushButton_fmcwCalibParamsGKSet_ch1_m_clicked();
    void on_pushButton_fmcwCalibParamsGKSet_ch2_m_clicked();
    void on_pushButton_fmcwCalibParamsGKSet_ch3_m_clicked();
    void on_pushButton_fmcwCalibParamsGKSet_ch1_t_clicked();
    void on_pushButton_fmcwCalibParamsGKSet_ch2_t_clicked();
    void on_pushButton_fmcwCalibParamsGKSet_ch3_t_clicked();
    void on_pushButton_fmcwCalibParamsIKSet_ch1_a_clicked();
    void on_pushButton_fmcwCalibParamsIKSet_ch2_a_clicked();
    void on_pushButton_fmcwCalibParamsIKSet_ch3_a_clicked();
    void on_pushButton_fmcwCalibParamsIKSet_ch1_phi_clicked();
    void on_pushButton_fmcwCalibParamsIKSet_ch2_phi_clicked();
    void on_pushButton_fmcwCalibParamsIKSet_ch3_phi_clicked();
    void on_pushButton_fmcwCalibParamsGKRead_clicked();
    void on_pushButton_fmcwCalibParamsIKRead_clicked();
    void on_pushButton_fmcwCalibParamsGK_Set_EEPROM_clicked();
    void on_pushButton_fmcwCalibParamsIK_Set_EEPROM_clicked();
    void on_pushButton_calibrateBias_clicked();
    void on_pushButton_27_clicked();
    void on_pushButton_25_clicked();
    void on_pushButton_calibrateEpCw_clicked();
    void on_pushButton_getEpValues_clicked();
    void on_pushButton_setEpValues_clicked();
    void on_pushButton_26_clicked();

    // "Calibration", "DSP-Temperature (Pexa-8630 only)" and "VCO
    // characteristic" (_calibration.cpp).
    void on_pushButton_24_clicked();
    void on_pushButton_18_clicked();
    void on_pushButton_readDspTemperature_clicked();
    void on_pushButton_readSlopeAndOffset_clicked();
    void on_pushButton_writeSlopeAndOffset_clicked();
    void on_pushButton_calibrateDspTemperature_clicked();
    void on_pushButton_calibrateVCO_clicked();
    void on_pushButton_calibrateVCO_Read_clicked();

    // "MMIC - BGT24ATR11 v3.0", "TxPower Parameter", "PLL - ADF4158",
    // "Poti [0-255]", "MMIC - VQN60" and "Beam" (_rfblocks.cpp).
    void on_pushButton_mmic_init_clicked();
    void on_pushButton_mmic_enable_clicked();
    void on_pushButton_mmic_amux_clicked();
    void on_pushButton_mmic_div16_clicked();
    void on_pushButton_mmic_div64k_clicked();
    void on_pushButton_mmic_lo_power_clicked();
    void on_pushButton_tx_reduction_clicked();
    void on_pushButton_tx_power_clicked();
    void on_pushButton_lna_gain_reduction_clicked();
    void on_pushButton_23_clicked();
    void on_pushButton_22_clicked();
    void on_pushButton_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_3_clicked();
    void on_pushButton_4_clicked();
    void on_pushButton_5_clicked();
    void on_pushButton_6_clicked();
    void on_pushButton_modulation_clicked();
    void on_pushButton_Poti_Set_all_clicked();
    void on_pushButton_Poti_Set_I1_clicked();
    void on_pushButton_Poti_Set_Q1_clicked();
    void on_pushButton_Poti_Set_I2_clicked();
    void on_pushButton_Poti_Set_Q2_clicked();
    void on_pushButton_Get_all_Potis_clicked();
    void on_pushButton_Write_all_Potis_EEPROM_clicked();
    void on_pushButton_VQN_set_PA_clicked();
    void on_pushButton_AD9913_set_freq_clicked();
    void on_pushButton_setBeam_clicked();
    void on_checkBox_Enable_Oversampling_toggled(bool checked);
    void on_pushButtonCalibEnvelope_clicked();

    // "QUELT Protokoll" (_quelt.cpp).
    void on_pushButton_Lese_Info_clicked();
    void on_pushButton_Schreibe_Baudrate_clicked();
    void on_pushButton_Lese_Temperatur_clicked();
    void on_pushButton_Lese_Einbauwinkel_clicked();
    void on_pushButton_Schreibe_Intialisierung_clicked();
    void on_pushButton_Lese_Inititialisierung_clicked();
    void on_pushButton_Reset_clicked();
    void on_pushButton_Lese_Geschwindigkeit_clicked();
    void on_pushButton_Lese_Geschwindigkeitsarray_clicked();
    void on_pushButton_Lese_Geschwindigkeit_Diagnose_CC_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The connected guard: every control that sends asks this first.
    bool sensorConnected() const;
    // The command lamp shows its state in both off colours (it never lights).
    void setCommandLamp(const QColor &color);

    Ui_Pexa2310_EngineeringCommands *ui;
    Pexa2310_RS232_Read *m_protocol;
    QStandardItemModel *m_vcoModel = nullptr;   // the current VCO table, a child of the window
};

#endif // PEXA2310_ENGINEERINGCOMMANDS_H
