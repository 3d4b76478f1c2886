// The engineering window's groups "Read Analog Values" (groupBox_17),
// "Product Info", "Sensor Settings", the validation (groupBox_18) and
// "EEPROM Settings".
//
// STUB marks a slot whose body comes with these groups. A slot that sends
// starts with the connected guard (`if (!sensorConnected()) return;`); the
// serial-number buttons skip it and the "Enable" check box sends nothing.
#include "pexa2310_engineeringcommands.h"

#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

// --- Read-backs ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotReadAnalog(float, float, float, float, float, float, float, float) {} // STUB
void Pexa2310_EngineeringCommands::slotSerial(quint32) {}              // STUB
void Pexa2310_EngineeringCommands::slotSerialDSP(quint32) {}           // STUB
void Pexa2310_EngineeringCommands::slotSerialRFE(quint32) {}           // STUB
void Pexa2310_EngineeringCommands::slotProductInfo(Pexa2310_product_defines_t) {} // STUB
void Pexa2310_EngineeringCommands::slotFirmware(T_VERSIONINFO) {}      // STUB
void Pexa2310_EngineeringCommands::slotDSPHardware(T_VERSIONINFO) {}   // STUB
void Pexa2310_EngineeringCommands::slotBootloader(T_VERSIONINFO) {}    // STUB
void Pexa2310_EngineeringCommands::slotRFEHardware(T_VERSIONINFO) {}   // STUB
void Pexa2310_EngineeringCommands::slotSetCenterFrequency(quint32) {}  // STUB
void Pexa2310_EngineeringCommands::slotSetShiftFrequency(quint32) {}   // STUB
void Pexa2310_EngineeringCommands::slotSetSweepFrequency(quint32) {}   // STUB
void Pexa2310_EngineeringCommands::slotValidate(float, float, float, float, float) {} // STUB

// --- "Read Analog Values" -------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_29_clicked() {} // STUB

// --- "Product Info" ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButtonGetProductInfo_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButtonSetProductInfo_clicked() {} // STUB

// --- "Sensor Settings" ------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_sensorSettingsRead_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_doubleSpinBox_fCenter_valueChanged(double) {} // STUB
void Pexa2310_EngineeringCommands::on_doubleSpinBox_fSweep_valueChanged(double) {} // STUB
void Pexa2310_EngineeringCommands::on_doubleSpinBox_fShift_valueChanged(double) {} // STUB

// Without the connected guard: the command methods' own guard (GUI and
// sensor synchronised) is the only one.
void Pexa2310_EngineeringCommands::on_pushButtonGetSerialNumbers_clicked()
{
    if (!m_protocol)
        return;
    m_protocol->command_getSerial();
    m_protocol->command_getSerialDSP();
    m_protocol->command_getSerialRFE();
}

// Without the connected guard, like "get Serial Numbers".
void Pexa2310_EngineeringCommands::on_pushButtonSetSerialNumbers_clicked() {} // STUB

// --- Validation and the Quelt switch ------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_28_clicked() {} // STUB

// Shows or hides the Quelt group; sends nothing, so it needs no connection.
void Pexa2310_EngineeringCommands::on_checkBox_stateChanged(int state)
{
    ui->groupBox_24->setVisible(state != 0);
}

// --- "EEPROM Settings" ------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_defaultSettings_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_factorySettings_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveSensorSettings_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveApplicationSettings_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveSensorAndApplicationSettings_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveCalibrationSettings_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveAllValues_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_reset_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_test_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_setDefaultSettings_clicked() {} // STUB
