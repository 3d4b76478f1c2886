// Data fields of the command tables (see commandtable.h).
#include "commandtable.h"

#include "commandencoding.h"
#include "linklogging.h"
#include "pexa2310_frame.h"

#include <QDebug>

namespace CommandData {

namespace {

void reportSaturated(bool fits, const char *method, double value)
{
    if (!fits)
        qCDebug(lcProtocol, "%s: value %g does not fit its field, sent saturated", method, value);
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
    bool fits = true;
    const quint16 v = CommandEncoding::tenths(x, &fits);
    reportSaturated(fits, method, double(x));
    return Pexa2310Frame::bigEndian16(v);
}

QByteArray tenThousandths(float x, const char *method)
{
    bool fits = true;
    const qint16 v = CommandEncoding::tenThousandths(x, &fits);
    reportSaturated(fits, method, double(x));
    return Pexa2310Frame::bigEndian16(quint16(v));
}

QByteArray wholeNumber(float x, const char *method)
{
    bool fits = true;
    const quint32 v = CommandEncoding::wholeNumber(x, &fits);
    reportSaturated(fits, method, double(x));
    return Pexa2310Frame::bigEndian32(v);
}

QByteArray integerTenths(int n, const char *method)
{
    bool fits = true;
    const quint16 v = CommandEncoding::integerTenths(n, &fits);
    reportSaturated(fits, method, double(n));
    return Pexa2310Frame::bigEndian16(v);
}

} // namespace CommandData
