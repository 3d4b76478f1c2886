// Bounded big-endian reads of a reply frame for the reply decoders. Offsets
// are frame offsets (7 is the first data byte of an SD2 reply); a byte that
// lies outside the frame's data (at or past its check sum) reads as zero, so
// a reply shorter than its layout decodes as if padded with zeros.
#ifndef REPLYDATA_H
#define REPLYDATA_H

#include <QByteArray>
#include <QtGlobal>

class ReplyData
{
public:
    // The data end before the frame's check sum and end byte.
    explicit ReplyData(const QByteArray &frame)
        : m_frame(frame), m_end(qMax(0, frame.size() - 2))
    {
    }

    const QByteArray &frame() const { return m_frame; }
    int size() const { return m_frame.size(); }

    quint8 u8(int at) const
    {
        return at >= 0 && at < m_end ? quint8(m_frame.at(at)) : 0;
    }
    qint8 s8(int at) const { return qint8(u8(at)); }
    quint16 u16(int at) const { return quint16((u8(at) << 8) | u8(at + 1)); }
    qint16 s16(int at) const { return qint16(u16(at)); }
    quint32 u32(int at) const
    {
        return (quint32(u16(at)) << 16) | u16(at + 2);
    }
    qint32 s32(int at) const { return qint32(u32(at)); }

private:
    const QByteArray &m_frame;
    int m_end;
};

// A raw field as a float: divided in double precision, then rounded once to
// float, as the decoders scale every value they read.
inline float divided(double raw, double divisor)
{
    return float(raw / divisor);
}

// The 16-bit sub-code of a request (bytes 7 and 8, high byte first).
inline quint16 requestSubCode(const QByteArray &request)
{
    return ReplyData(request).u16(7);
}

#endif // REPLYDATA_H
