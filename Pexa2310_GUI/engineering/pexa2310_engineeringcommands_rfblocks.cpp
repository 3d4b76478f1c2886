// The engineering window's RF hardware groups: "MMIC - BGT24ATR11 v3.0",
// "TxPower Parameter", "PLL - ADF4158" with the modulation, "Poti [0-255]",
// "MMIC - VQN60" with the DDS, and "Beam".
//
// STUB marks a slot whose body comes with these groups. A slot that sends
// starts with the connected guard (`if (!sensorConnected()) return;`).
#include "pexa2310_engineeringcommands.h"

#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

// --- Read-backs ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotTXPower(float) {} // STUB
void Pexa2310_EngineeringCommands::slotTXPowerMMIC(float) {} // STUB
void Pexa2310_EngineeringCommands::slotPLLMuxOutPin(qint32) {} // STUB
void Pexa2310_EngineeringCommands::slotGetPotiValue(quint8, quint8) {} // STUB

// --- "MMIC - BGT24ATR11 v3.0" -----------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_mmic_init_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_mmic_enable_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_mmic_amux_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_mmic_div16_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_mmic_div64k_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_mmic_lo_power_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_tx_reduction_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_tx_power_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_lna_gain_reduction_clicked() {} // STUB

// --- "TxPower Parameter" ------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_23_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_22_clicked() {} // STUB

// --- "PLL - ADF4158" and the modulation ---------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_2_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_3_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_4_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_5_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_6_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_modulation_clicked() {} // STUB

// --- "Poti [0-255]" -----------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_all_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_I1_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_Q1_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_I2_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_Q2_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Get_all_Potis_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_Write_all_Potis_EEPROM_clicked() {} // STUB

// --- "MMIC - VQN60" and the DDS -----------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_VQN_set_PA_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_AD9913_set_freq_clicked() {} // STUB

// --- "Beam" -------------------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_setBeam_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_checkBox_Enable_Oversampling_toggled(bool) {} // STUB
void Pexa2310_EngineeringCommands::on_pushButtonCalibEnvelope_clicked() {} // STUB
