// How command arguments become frame fields (all multi-byte fields are sent
// high byte first, see Pexa2310Frame::bigEndian16/32). A scaled value that
// does not fit its field saturates to the field's range and reports it
// through fits, so the command method can name itself in a debug line.
#ifndef COMMANDENCODING_H
#define COMMANDENCODING_H

#include <QtGlobal>

namespace CommandEncoding {

// The low 8 bits of the argument.
quint8 byte(qint64 value);
// The low 16 bits of the argument.
quint16 value16(qint64 value);
// The argument as 32 bits.
quint32 value32(qint64 value);

// x * 10 to the nearest integer, halves away from zero, as a 16-bit field
// (dB values: 2.5 -> 0019h, -2.5 -> FFE7h). A 16-bit field holds -32768 .. 65535.
quint16 tenths(float x, bool *fits = nullptr);

// x * 10000 + 0.5, cut toward zero, as a signed 16-bit field (calibration
// factors: 1.25 -> 30D4h; -1.2345 -> -12344, the sensors' own rule).
qint16 tenThousandths(float x, bool *fits = nullptr);

// x cut toward zero, as a 32-bit field (frequencies): -2^31 .. 2^32 - 1.
quint32 wholeNumber(float x, bool *fits = nullptr);

// n * 10 as a 16-bit field.
quint16 integerTenths(int n, bool *fits = nullptr);

} // namespace CommandEncoding

#endif // COMMANDENCODING_H
