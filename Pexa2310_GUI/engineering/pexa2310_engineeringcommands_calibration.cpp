// The engineering window's groups "Calibration" (potentiometers, VCO slope),
// "DSP-Temperature (Pexa-8630 only)" and "VCO characteristic".
//
// STUB marks a slot whose body comes with these groups. A slot that sends
// starts with the connected guard (`if (!sensorConnected()) return;`); "write
// slope and offset" reads its boxes before it.
#include "pexa2310_engineeringcommands.h"

#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

// --- Read-backs ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotCalibratePotis(quint32, quint32, quint32, quint32) {} // STUB
void Pexa2310_EngineeringCommands::slotFrequencySlope(quint32) {} // STUB
void Pexa2310_EngineeringCommands::slotDspTempSensor(quint8, qint16, quint16) {} // STUB
void Pexa2310_EngineeringCommands::slotGetDspTemperature(qint16, quint16) {} // STUB
void Pexa2310_EngineeringCommands::slotGetCalibrateVCOcharacteristic(quint8) {} // STUB
void Pexa2310_EngineeringCommands::slotGetVCOcharacteristicData(quint16, quint16, quint32) {} // STUB

// --- "Calibration" ----------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_24_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_18_clicked() {} // STUB

// --- "DSP-Temperature (Pexa-8630 only)" ---------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_readDspTemperature_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_readSlopeAndOffset_clicked() {} // STUB

// The boxes are read before the connected guard; the same pair goes to RAM
// (place 0), then to the EEPROM (place 1).
void Pexa2310_EngineeringCommands::on_pushButton_writeSlopeAndOffset_clicked()
{
    const short slope = short(ui->spinBox_temperatureSlope->value());
    const ushort offset = ushort(ui->spinBox_temperatureOffset->value());
    if (!sensorConnected())
        return;
    m_protocol->command_setDspTemperatureSensor(0, slope, offset);
    m_protocol->command_setDspTemperatureSensor(1, slope, offset);
}

void Pexa2310_EngineeringCommands::on_pushButton_calibrateDspTemperature_clicked() {} // STUB

// --- "VCO characteristic" -----------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_calibrateVCO_clicked() {} // STUB
void Pexa2310_EngineeringCommands::on_pushButton_calibrateVCO_Read_clicked() {} // STUB
