// Argument encodings of the command builders (see commandencoding.h).
#include "commandencoding.h"

#include <cmath>

namespace CommandEncoding {

namespace {

constexpr double Min16 = -32768.0;
constexpr double Max16 = 65535.0;     // signed and unsigned 16-bit fields
constexpr double MinS16 = -32768.0;
constexpr double MaxS16 = 32767.0;
constexpr double Min32 = -2147483648.0;
constexpr double MaxS32 = 2147483647.0;
constexpr double Max32 = 4294967295.0;

// Clamps before any conversion to an integer: an out-of-range (or NaN)
// float-to-integer conversion is undefined.
qint64 saturate(double v, double lo, double hi, bool *fits)
{
    bool ok = true;
    if (std::isnan(v)) {
        v = 0.0;
        ok = false;
    } else if (v < lo) {
        v = lo;
        ok = false;
    } else if (v > hi) {
        v = hi;
        ok = false;
    }
    if (fits)
        *fits = ok;
    return qint64(v);
}

} // namespace

quint8 byte(qint64 value)
{
    return quint8(value & 0xFF);
}

quint16 value16(qint64 value)
{
    return quint16(value & 0xFFFF);
}

quint32 value32(qint64 value)
{
    return quint32(value & 0xFFFFFFFF);
}

quint16 tenths(float x, bool *fits)
{
    const double scaled = double(x) * 10.0;
    const double rounded = std::trunc(scaled >= 0.0 ? scaled + 0.5 : scaled - 0.5);
    return value16(saturate(rounded, Min16, Max16, fits));
}

qint16 tenThousandths(float x, bool *fits)
{
    const double scaled = std::trunc(double(x) * 10000.0 + 0.5);
    return qint16(saturate(scaled, MinS16, MaxS16, fits));
}

quint32 wholeNumber(float x, bool *fits)
{
    return value32(saturate(std::trunc(double(x)), Min32, Max32, fits));
}

quint16 integerTenths(int n, bool *fits)
{
    return value16(saturate(double(n) * 10.0, Min16, Max16, fits));
}

qint16 roundedSigned16(double x, int factor, bool *fits)
{
    double rounded = 0.0;   // exactly 0, and NaN
    if (x > 0.0)
        rounded = std::trunc(x * factor + 0.5);
    else if (x < 0.0)
        rounded = std::trunc(x * factor - 0.5);
    return qint16(saturate(rounded, MinS16, MaxS16, fits));
}

qint32 millionths(float x, bool *fits)
{
    const double scaled = std::trunc(double(x) * 1000000.0 + 0.5);
    return qint32(saturate(scaled, Min32, MaxS32, fits));
}

quint32 plusHalf32(float x, int factor, bool *fits)
{
    const double scaled = std::trunc(double(x) * factor + 0.5);
    return value32(saturate(scaled, Min32, Max32, fits));
}

quint16 cutWithMargin16(float x, int factor, bool *fits)
{
    const double scaled = double(x) * factor;
    return value16(saturate(std::trunc(scaled * (1.0 + 1e-6)), Min16, Max16, fits));
}

} // namespace CommandEncoding
