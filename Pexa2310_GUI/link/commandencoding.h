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

// x * factor to the nearest integer, halves away from zero (0 and NaN give
// 0), as a signed 16-bit field (output windows: x10 and x100).
qint16 roundedSigned16(double x, int factor, bool *fits = nullptr);

// x * 1000000 + 0.5, cut toward zero, as a signed 32-bit field (range
// calibration values; no separate branch for negative x).
qint32 millionths(float x, bool *fits = nullptr);

// x * factor + 0.5, cut toward zero, as a 32-bit field: -2^31 .. 2^32 - 1
// (range warning threshold x10000, DDS sweep x1000).
quint32 plusHalf32(float x, int factor, bool *fits = nullptr);

// x * factor cut toward zero, as a 16-bit field (sensor-init block: x10, x1000).
// The product is taken in double with a margin of 1e-6 of its magnitude, so
// that a float just below a decimal (0.7f = 0.69999999) still gives 700.
quint16 cutWithMargin16(float x, int factor, bool *fits = nullptr);

} // namespace CommandEncoding

#endif // COMMANDENCODING_H
