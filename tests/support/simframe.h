// The simulated sensor's own frame code: encoders for SD1, SD2 and SD3
// frames, a decoder for the program's SD2 requests, and the line noise the
// sensor can add to its replies. Written apart from the link's frame code on
// purpose, so that a mistake there is not mirrored here.
#ifndef SIMFRAME_H
#define SIMFRAME_H

#include <QByteArray>
#include <QList>

#include <random>

namespace simframe {

constexpr quint8 kSd1 = 0x10;
constexpr quint8 kSd2 = 0x68;
constexpr quint8 kSd3 = 0xA2;
constexpr quint8 kEnd = 0x16;
constexpr quint8 kHostAddress = 1;  // the program's address: SA of requests, DA of replies

// 8-bit sum of bytes [from, to).
quint8 sum8(const QByteArray &bytes, int from, int to);

// SD1: 10h DA SA FC FCS 16h.
QByteArray sd1(quint8 da, quint8 sa, quint8 fc);
// SD2: 68h LE LE 68h DA SA FC data FCS 16h; data up to 252 bytes.
QByteArray sd2(quint8 da, quint8 sa, quint8 fc, const QByteArray &data);
// SD3: A2h DA SA FC body FCS 16h; body is the FC-specific header and data.
QByteArray sd3(quint8 da, quint8 sa, quint8 fc, const QByteArray &body);

enum class Status {
    Ok,
    Junk,           // bytes outside any frame, or a header that is not SD2
    BadDelimiter,   // no 16h at the length the header gives
    BadChecksum,
    WrongAddress    // set by the sensor: DA is not its address, or SA is not 1
};
const char *statusName(Status status);

struct Frame {
    Status status = Status::Junk;
    QByteArray bytes;   // everything the frame took from the line
    quint8 da = 0;
    quint8 sa = 0;
    quint8 fc = 0;
    QByteArray data;    // bytes between FC and FCS

    // The 16-bit sub-code (first two data bytes, high first); -1 when absent.
    int subCode() const;
};

// Status of a decoded request to a sensor at deviceAddress.
Status checkRequestAddress(const Frame &frame, quint8 deviceAddress);

// Collects the program's bytes and cuts them into SD2 frames; bytes that do
// not belong to a frame come out as Junk entries. Incomplete frames wait
// for more bytes.
class RequestDecoder
{
public:
    QList<Frame> feed(const QByteArray &bytes);
    int pendingBytes() const { return m_pending.size(); }

private:
    QByteArray m_pending;
};

// Line noise. Garbage holds no start or end delimiter, so a receiver that
// hunts for a start byte skips it.
QByteArray garbage(int count, std::mt19937 &random);
// Cuts bytes into chunks of 1 .. maxChunk bytes (one chunk when maxChunk < 1).
QList<QByteArray> splitChunks(const QByteArray &bytes, int maxChunk, std::mt19937 &random);

} // namespace simframe

#endif // SIMFRAME_H
