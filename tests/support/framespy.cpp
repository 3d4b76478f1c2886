// Decoding the protocol object's hand-offs (see framespy.h).
#include "framespy.h"

quint64 DecodedRequest::number() const
{
    // The value is shifted in byte by byte, high byte first: 01 F4 gives 0x01, then 0x01F4 = 500.
    // An empty value gives 0, and bytes after the eighth are ignored.
    quint64 n = 0;
    for (int i = 0; i < value.size() && i < 8; ++i)
        n = (n << 8) | quint8(value.at(i));
    return n;
}

QString DecodedRequest::describe() const
{
    if (status != simframe::Status::Ok)
        return QStringLiteral("%1 (%2)").arg(QString::fromLatin1(frame.toHex(' ')),
                                             QString::fromLatin1(simframe::statusName(status)));
    QString text = QString::number(fc, 16).toUpper();
    // Padding to four digits keeps the leading zero, so id 0x208 prints as 0208.
    if (id >= 0)
        text += QStringLiteral(" %1").arg(id, 4, 16, QLatin1Char('0'));
    if (!value.isEmpty())
        text += QLatin1Char(' ') + QString::fromLatin1(value.toHex());
    return text;
}

DecodedRequest FrameSpy::decode(const QByteArray &frame)
{
    DecodedRequest d;
    d.frame = frame;
    simframe::RequestDecoder decoder;
    const QList<simframe::Frame> frames = decoder.feed(frame);
    if (frames.size() != 1 || decoder.pendingBytes() != 0)
        return d;   // not exactly one frame: Junk
    const simframe::Frame &f = frames.first();
    d.status = f.status;
    // A frame with a bad status keeps the default fc 0, id -1 and empty value, so output() and
    // subCode() give -1 too.
    if (f.status != simframe::Status::Ok)
        return d;
    d.fc = f.fc;
    d.id = f.subCode();
    // The two id bytes are cut off only when there is an id.
    d.value = f.data.mid(d.id < 0 ? 0 : 2);
    return d;
}

QList<DecodedRequest> FrameSpy::take()
{
    QList<DecodedRequest> out;
    for (const buildertest::Sent &sent : m_fixture.take()) {
        DecodedRequest d = decode(sent.frame);
        d.timeout = sent.timeout;
        d.retries = sent.retries;
        out.append(d);
    }
    return out;
}
