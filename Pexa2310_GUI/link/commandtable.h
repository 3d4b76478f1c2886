// What the command tables of Pexa2310_RS232_Read share: the function codes
// and the data fields of a request, high byte first. Scaled fields saturate
// to their range and then name the calling method in a debug line.
#ifndef COMMANDTABLE_H
#define COMMANDTABLE_H

#include <QByteArray>
#include <QtGlobal>

namespace Fc {
constexpr quint8 Action = 0xD1;
constexpr quint8 ValueRead = 0xD2;
constexpr quint8 ValueWrite = 0xD3;
constexpr quint8 ParameterRead = 0xD4;
constexpr quint8 ParameterWrite = 0xD5;
constexpr quint8 InfoRead = 0xD6;
constexpr quint8 InfoWrite = 0xD7;
constexpr quint8 ErrorBuffer = 0xDE;
constexpr quint8 SensorInfo = 0xAF;
constexpr quint8 Temperature = 0x61;
constexpr quint8 InstallationAngle = 0xC9;
constexpr quint8 SensorInitRead = 0x41;
constexpr quint8 SensorInitWrite = 0x42;
constexpr quint8 BaudRate = 0xAE;
constexpr quint8 Reset = 0xBC;
constexpr quint8 Eeprom = 0xDF;
// The requests of the streaming poll loop.
constexpr quint8 TargetList = 0xDA;
constexpr quint8 RawData = 0xDC;            // single-channel, 12-bit packing
constexpr quint8 DetectionData = 0xDD;
constexpr quint8 RawSignals = 0xE0;         // multi-channel
constexpr quint8 RangeList = 0xE1;
constexpr quint8 BeamVelocity = 0xCA;
constexpr quint8 BeamVelocityArray = 0xCB;
constexpr quint8 BeamTargetArray = 0xCC;
constexpr quint8 BeamFilteredTarget = 0xCD;
} // namespace Fc

namespace CommandData {

QByteArray u8(qint64 value);    // low 8 bits
QByteArray u16(qint64 value);   // low 16 bits
QByteArray u32(qint64 value);   // low 32 bits

// Scaled fields (see CommandEncoding); method names the caller in the debug
// line of a value that had to saturate.
QByteArray tenths(float x, const char *method);
QByteArray tenThousandths(float x, const char *method);
QByteArray wholeNumber(float x, const char *method);
QByteArray integerTenths(int n, const char *method);
QByteArray roundedSigned16(double x, int factor, const char *method);
QByteArray millionths(float x, const char *method);
QByteArray plusHalf32(float x, int factor, const char *method);
QByteArray cutWithMargin16(float x, int factor, const char *method);

} // namespace CommandData

#endif // COMMANDTABLE_H
