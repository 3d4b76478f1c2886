// Data fields of the command tables (see commandtable.h).
#include "commandtable.h"

#include "commandencoding.h"
#include "linklogging.h"
#include "pexa2310_frame.h"

#include <QDebug>

namespace CommandData {

namespace {

QByteArray bigEndian(quint16 v) { return Pexa2310Frame::bigEndian16(v); }
QByteArray bigEndian(qint16 v) { return Pexa2310Frame::bigEndian16(quint16(v)); }
QByteArray bigEndian(quint32 v) { return Pexa2310Frame::bigEndian32(v); }

// One scaled field: encode, name the method when it saturated, then the bytes.
template <typename Encode, typename Arg>
QByteArray scaled(Encode encode, Arg x, const char *method)
{
    bool fits = true;
    const auto v = encode(x, &fits);
    if (!fits)
        qCDebug(lcProtocol, "%s: value %g does not fit its field, sent saturated", method, double(x));
    return bigEndian(v);
}

} // namespace

QByteArray u8(qint64 value)
{
    return QByteArray(1, char(CommandEncoding::byte(value)));
}

QByteArray u16(qint64 value)
{
    return Pexa2310Frame::bigEndian16(CommandEncoding::value16(value));
}

QByteArray u32(qint64 value)
{
    return Pexa2310Frame::bigEndian32(CommandEncoding::value32(value));
}

QByteArray tenths(float x, const char *method)
{
    return scaled(CommandEncoding::tenths, x, method);
}

QByteArray tenThousandths(float x, const char *method)
{
    return scaled(CommandEncoding::tenThousandths, x, method);
}

QByteArray wholeNumber(float x, const char *method)
{
    return scaled(CommandEncoding::wholeNumber, x, method);
}

QByteArray integerTenths(int n, const char *method)
{
    return scaled(CommandEncoding::integerTenths, n, method);
}

} // namespace CommandData
