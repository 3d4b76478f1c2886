// Pexa2310_RS232_Read: reset (FC BC), the EEPROM operations (FC DF) and the
// sensor-init block write (FC 42, no sub-code). The baud rate and the
// sensor-init read stand with the other plain requests.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"

using namespace CommandData;

// --- Reset and EEPROM -------------------------------------------------------------

void Pexa2310_RS232_Read::command_reset()
{ queueCommand({Fc::Reset}, u16(0x0001)); }

// Operation 4 like command_eepromSaveAndApplData, but as an ordinary request.
void Pexa2310_RS232_Read::command_saveSettingsToEeprom()
{ queueCommand({Fc::Eeprom}, u8(0x04)); }

void Pexa2310_RS232_Read::command_eeprom(uchar operation)
{ queueCommand({Fc::Eeprom, NoSubCode, 5000, 1, Bracket::StopWhenRunning}, u8(operation)); }

void Pexa2310_RS232_Read::command_eepromSetDefault() { command_eeprom(0); }
void Pexa2310_RS232_Read::command_eepromSetFactory() { command_eeprom(1); }
void Pexa2310_RS232_Read::command_eepromSaveSensorData() { command_eeprom(2); }
void Pexa2310_RS232_Read::command_eepromSaveApplData() { command_eeprom(3); }
void Pexa2310_RS232_Read::command_eepromSaveAndApplData() { command_eeprom(4); }
void Pexa2310_RS232_Read::command_eepromSaveCalibData() { command_eeprom(5); }
void Pexa2310_RS232_Read::command_eepromSaveSacData() { command_eeprom(6); }
void Pexa2310_RS232_Read::command_eepromReset() { command_eeprom(8); }
void Pexa2310_RS232_Read::command_eepromTest() { command_eeprom(9); }

void Pexa2310_RS232_Read::command_eepromSetProductDefault(ushort productCode)
{ queueCommand({Fc::Eeprom, NoSubCode, 5000, 1}, u8(0x07) + u16(productCode)); }

// --- Sensor-init block ------------------------------------------------------------

// Each float scaled and cut toward zero (see CommandEncoding::cutWithMargin16).
void Pexa2310_RS232_Read::command_setSensorInit(float leftAngle, float rightAngle, float minRange,
                                                float maxRange, float minVelocity, float maxVelocity,
                                                ushort filterType, ushort direction)
{
    if (!commandsAllowed())   // a refused call encodes and logs nothing
        return;
    const char *method = __func__;
    queueCommand({Fc::SensorInitWrite},
                 cutWithMargin16(leftAngle, 10, method) + cutWithMargin16(rightAngle, 10, method)
                     + cutWithMargin16(minRange, 1000, method) + cutWithMargin16(maxRange, 1000, method)
                     + cutWithMargin16(minVelocity, 1000, method)
                     + cutWithMargin16(maxVelocity, 1000, method) + u16(filterType) + u16(direction));
}
