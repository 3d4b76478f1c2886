// Check sum, frame check and SD2 frame builder; see pexa2310_frame.h.
// The frame check runs on every frame the byte assembler completes.
#include "pexa2310_frame.h"

#include <QtDebug>

namespace Pexa2310Frame {

QByteArray sd2Frame(quint8 destination, quint8 source, quint8 functionCode, const QByteArray &data)
{
    if (data.size() > SD2_MAX_DATA) {
        qWarning("sd2Frame: %d data bytes do not fit one frame (at most %d)",
                 int(data.size()), SD2_MAX_DATA);
        return QByteArray();
    }
    const char le = char(3 + data.size());
    QByteArray frame;
    frame.reserve(3 + data.size() + SD2_OVERHEAD);
    frame.append(char(SD2)).append(le).append(le).append(char(SD2));
    frame.append(char(destination)).append(char(source)).append(char(functionCode));
    frame.append(data);
    quint8 fcs = 0;
    checksum(frame.constData() + 4, frame.constData() + frame.size() - 1, fcs);
    frame.append(char(fcs)).append(char(END));
    return frame;
}

QByteArray requestFrame(quint8 deviceAddress, quint8 functionCode, const QByteArray &data)
{
    return sd2Frame(deviceAddress, PC_ADDRESS, functionCode, data);
}

QByteArray subCodeRequestFrame(quint8 deviceAddress, quint8 functionCode, quint16 subCode,
                               const QByteArray &values)
{
    return requestFrame(deviceAddress, functionCode, bigEndian16(subCode) + values);
}

quint8 functionCodeOf(const QByteArray &frame)
{
    const int at = !frame.isEmpty() && quint8(frame.at(0)) == SD2 ? 6 : 3;
    return frame.size() > at ? quint8(frame.at(at)) : 0;
}

QByteArray bigEndian16(quint16 value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value >> 8);
    bytes[1] = char(value);
    return bytes;
}

QByteArray bigEndian32(quint32 value)
{
    return bigEndian16(quint16(value >> 16)) + bigEndian16(quint16(value));
}

} // namespace Pexa2310Frame

bool checksum(const quint8 *first, const quint8 *last, quint8 &sum)
{
    sum = 0;
    if (!first || !last || last < first)
        return false;
    for (const quint8 *p = first; p <= last; ++p)
        sum = quint8(sum + *p);
    return true;
}

bool checksum(const char *first, const char *last, quint8 &sum)
{
    return checksum(reinterpret_cast<const quint8 *>(first),
                    reinterpret_cast<const quint8 *>(last), sum);
}

quint16 checkFrame(const quint8 *frame, quint16 length)
{
    using namespace Pexa2310Frame;
    if (!frame || length == 0)
        return DelimiterWrong; // not even a start byte

    // A header byte beyond the end reads as 0. A frame too short for a test
    // then fails that test or a later one (at the latest the address or the
    // length test); it never passes and nothing past it is read.
    const auto at = [frame, length](int i) -> quint8 { return i < length ? frame[i] : 0; };
    const quint8 lastByte = frame[length - 1];

    // FCS over firstIndex .. lastIndex, stored in the byte after lastIndex.
    const auto fcsMatches = [frame, length](int firstIndex, int lastIndex) {
        if (lastIndex < firstIndex || lastIndex + 1 >= length)
            return false;
        quint8 sum = 0;
        checksum(frame + firstIndex, frame + lastIndex, sum);
        return sum == frame[lastIndex + 1];
    };

    switch (frame[0]) {
    case SD1: // SD1 and SD3 are checked alike: neither carries a length byte
    case SD3:
        if (lastByte != END)
            return DelimiterWrong;
        if (at(1) != PC_ADDRESS || at(2) == PC_ADDRESS)
            return AddressWrong;
        return fcsMatches(1, length - 3) ? Valid : ChecksumWrong;
    case SD2:
        if (at(1) != at(2))
            return LengthBytesDiffer;
        if (at(3) != SD2 || lastByte != END)
            return DelimiterWrong;
        if (at(4) != PC_ADDRESS || at(5) == PC_ADDRESS)
            return AddressWrong;
        if (length != at(1) + SD2_OVERHEAD)
            return LengthWrong;
        return fcsMatches(4, length - 3) ? Valid : ChecksumWrong;
    default:
        return Valid;
    }
}

quint16 checkFrame(const char *frame, quint16 length)
{
    return checkFrame(reinterpret_cast<const quint8 *>(frame), length);
}
