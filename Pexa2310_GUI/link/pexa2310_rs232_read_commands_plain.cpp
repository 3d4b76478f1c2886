// Pexa2310_RS232_Read: the requests whose function code stands alone, without
// a sub-code: sensor information (AF), temperature (61), installation angle
// (C9), the sensor-init block read (41) and the baud rate (AE).
#include "pexa2310_rs232_read.h"

#include "commandtable.h"

using namespace CommandData;

void Pexa2310_RS232_Read::command_getSensorInfo()
{ queueCommand({Fc::SensorInfo}); }

void Pexa2310_RS232_Read::command_getTemperature()
{ queueCommand({Fc::Temperature}); }

void Pexa2310_RS232_Read::command_getInstallationAngle()
{ queueCommand({Fc::InstallationAngle}); }

void Pexa2310_RS232_Read::command_getSensorInit()
{ queueCommand({Fc::SensorInitRead, NoSubCode, 2000}); }

// The rate / 16 (an arithmetic shift); every offered rate is a multiple of 16.
void Pexa2310_RS232_Read::command_setBaudRate(int baud)
{ queueCommand({Fc::BaudRate, NoSubCode, 5000, 1}, u16(baud >> 4)); }
