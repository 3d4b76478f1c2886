// What the command tables of Pexa2310_RS232_Read share: the data fields of
// a request, high byte first (the function codes are in pexa2310_frame.h).
// Scaled fields saturate to their range and then name the calling method in
// a debug line.
#ifndef COMMANDTABLE_H
#define COMMANDTABLE_H

#include "pexa2310_frame.h"

#include <QByteArray>
#include <QtGlobal>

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
