// The engineering window's groups "FMCW Calibration Parameter" (the range
// correction per channel, bias and range calibration) and "Calibrate
// Amplitude & Phase Correktion (E&P)".
//
// STUB marks a slot whose body comes with these groups. A slot that sends
// starts with the connected guard (`if (!sensorConnected()) return;`).
#include "pexa2310_engineeringcommands.h"

#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

// --- Read-backs ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotGetRangeCorrection_m(float, quint8, quint8) {}   // STUB
void Pexa2310_EngineeringCommands::slotGetRangeCorrection_t(float, quint8, quint8) {}   // STUB
void Pexa2310_EngineeringCommands::slotGetRangeCorrection_a(float, quint8, quint8) {}   // STUB
void Pexa2310_EngineeringCommands::slotGetRangeCorrection_phi(float, quint8, quint8) {} // STUB
void Pexa2310_EngineeringCommands::slotCalibrateEPValues(float, float, float, float, float, float, float, float) {} // STUB
void Pexa2310_EngineeringCommands::slotSetE1ValueFrequency(float32_t) {} // STUB
void Pexa2310_EngineeringCommands::slotSetP1ValueFrequency(float32_t) {} // STUB
void Pexa2310_EngineeringCommands::slotSetE2ValueFrequency(float32_t) {} // STUB
void Pexa2310_EngineeringCommands::slotSetP2ValueFrequency(float32_t) {} // STUB
void Pexa2310_EngineeringCommands::slotAmplitudePhase(float, float, float, float, float, float, float, float,
                                                      float, float, float, float, float, float, float, float,
                                                      float, float, float, float, float, float)
{
} // STUB

// --- "FMCW Calibration Parameter" ---------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch1_m_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch2_m_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch3_m_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch1_t_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch2_t_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch3_t_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch1_a_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch2_a_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch3_a_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch1_phi_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch2_phi_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch3_phi_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKRead_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKRead_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGK_Set_EEPROM_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIK_Set_EEPROM_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_calibrateBias_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_27_clicked() {} // STUB

// --- "Calibrate Amplitude & Phase Correktion (E&P)" ------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_25_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_calibrateEpCw_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_getEpValues_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_setEpValues_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_26_clicked() {} // STUB
