// Frame encoders, the request decoder and the line noise of the simulated sensor.
#include "simframe.h"

namespace simframe {

namespace {

// Appends the sum of the bytes from sumFrom to the current end, then the end delimiter. The sum is
// taken before the append, so it never includes itself. sumFrom steps over the start bytes: 1 for
// SD1 and SD3, 4 for the repeated-length header of SD2.
QByteArray withChecksum(QByteArray frame, int sumFrom)
{
    frame.append(char(sum8(frame, sumFrom, frame.size())));
    frame.append(char(kEnd));
    return frame;
}

// Plain char may be signed, so A2h could read as a negative number and fail each comparison with
// the unsigned constants.
quint8 at(const QByteArray &bytes, int i)
{
    return quint8(bytes.at(i));
}

} // namespace

quint8 sum8(const QByteArray &bytes, int from, int to)
{
    unsigned sum = 0;
    for (int i = from; i < to; ++i)
        sum += at(bytes, i);
    return quint8(sum & 0xFF);
}

QByteArray sd1(quint8 da, quint8 sa, quint8 fc)
{
    QByteArray f;
    f.append(char(kSd1)).append(char(da)).append(char(sa)).append(char(fc));
    return withChecksum(f, 1);
}

QByteArray sd2(quint8 da, quint8 sa, quint8 fc, const QByteArray &data)
{
    Q_ASSERT(data.size() <= 252);
    // LE counts DA, SA and FC besides the data: 2 data bytes give 5, and 252 give 255, the most
    // one byte holds.
    const char le = char(data.size() + 3);
    QByteArray f;
    f.append(char(kSd2)).append(le).append(le).append(char(kSd2));
    f.append(char(da)).append(char(sa)).append(char(fc)).append(data);
    return withChecksum(f, 4);
}

QByteArray sd3(quint8 da, quint8 sa, quint8 fc, const QByteArray &body)
{
    QByteArray f;
    f.append(char(kSd3)).append(char(da)).append(char(sa)).append(char(fc)).append(body);
    return withChecksum(f, 1);
}

const char *statusName(Status status)
{
    switch (status) {
    case Status::Ok: return "ok";
    case Status::Junk: return "junk";
    case Status::BadDelimiter: return "bad delimiter";
    case Status::BadChecksum: return "bad checksum";
    case Status::WrongAddress: return "wrong address";
    }
    return "?";
}

int Frame::subCode() const
{
    if (data.size() < 2)
        return -1;
    return (at(data, 0) << 8) | at(data, 1);
}

Status checkRequestAddress(const Frame &frame, quint8 deviceAddress)
{
    // A decoding error is passed on first, because the address fields of a Junk entry are only
    // defaults.
    if (frame.status != Status::Ok)
        return frame.status;
    if (frame.da != deviceAddress || frame.sa != kHostAddress)
        return Status::WrongAddress;
    return Status::Ok;
}

// Returns frames and junk runs in line order. A frame with a bad end byte or checksum is still
// consumed whole, at the length its header gives.
QList<Frame> RequestDecoder::feed(const QByteArray &bytes)
{
    m_pending.append(bytes);
    QList<Frame> out;
    QByteArray junk;
    // The default status of a Frame is Junk, so setting the bytes is enough.
    auto flushJunk = [&] {
        if (junk.isEmpty())
            return;
        Frame j;
        j.bytes = junk;
        out.append(j);
        junk.clear();
    };
    int pos = 0;
    while (pos < m_pending.size()) {
        const int left = m_pending.size() - pos;
        if (at(m_pending, pos) != kSd2) {
            junk.append(m_pending.at(pos++));
            continue;
        }
        if (left < 4)
            break;
        const int le = at(m_pending, pos + 1);
        // LE counts DA, SA and FC at least.
        if (at(m_pending, pos + 2) != le || at(m_pending, pos + 3) != kSd2 || le < 3) {
            // Only one byte is given up, so a real start byte right behind a false 68h is still
            // found.
            junk.append(m_pending.at(pos++));
            continue;
        }
        // Four header bytes, FCS and end byte come on top of LE: LE 5 makes 11 bytes.
        const int total = le + 6;
        if (left < total)
            break;
        flushJunk();
        Frame f;
        f.bytes = m_pending.mid(pos, total);
        f.da = at(f.bytes, 4);
        f.sa = at(f.bytes, 5);
        f.fc = at(f.bytes, 6);
        f.data = f.bytes.mid(7, le - 3);
        if (at(f.bytes, total - 1) != kEnd)
            f.status = Status::BadDelimiter;
        else if (sum8(f.bytes, 4, total - 2) != at(f.bytes, total - 2))
            f.status = Status::BadChecksum;
        else
            f.status = Status::Ok;
        out.append(f);
        pos += total;
    }
    flushJunk();
    // Bytes of an incomplete frame, from pos on, stay for the next call; junk ahead of them has
    // already been reported.
    m_pending.remove(0, pos);
    return out;
}

QByteArray garbage(int count, std::mt19937 &random)
{
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray g;
    // Delimiter values are drawn again, not replaced, so the loop may take more than count draws.
    while (g.size() < count) {
        const int b = byte(random);
        if (b != kSd1 && b != kSd2 && b != kSd3 && b != kEnd)
            g.append(char(b));
    }
    return g;
}

QList<QByteArray> splitChunks(const QByteArray &bytes, int maxChunk, std::mt19937 &random)
{
    if (maxChunk < 1 || bytes.size() <= 1)
        return {bytes};
    std::uniform_int_distribution<int> size(1, maxChunk);
    QList<QByteArray> chunks;
    for (int pos = 0; pos < bytes.size();) {
        // The last chunk is cut to what is left, so the chunks joined together give the input
        // again.
        const int n = qMin(size(random), bytes.size() - pos);
        chunks.append(bytes.mid(pos, n));
        pos += n;
    }
    return chunks;
}

} // namespace simframe
