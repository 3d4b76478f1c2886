// The receive path as its fuzz target and the seed maker drive it: a real
// protocol object without a port, readied as the builder-test fixture readies
// its own (the guard open, device address 128, the block set through the test
// access). Only its writes are taken instead of sent, so that the link asks
// its own requests (the connect probe, the read-back of all settings, the
// poll loop) and the input's bytes answer them through the byte assembler,
// the routing and the reply and streaming decoders.
//
// An input is four header bytes, then chunks:
//   0  product profile, an index into products()
//   1  streaming state, an index into streamingStates()
//   2  firmware version, an index into firmwares()
//   3  flags: Connected (else the connect probe is in flight), Engineering
//      mode, Acquisition running
// Each chunk begins with a byte h. Below 40h (bit 7 aside) it feeds the next
// (h & 3Fh) + 1 bytes, from 40h to 7Dh the next ((h & 7Fh) - 3Fh) * 256; 7Eh
// is the command time-out, 7Fh sets the streaming state the next byte names.
// After each chunk every record in the ring is taken and checked whole,
// unless bit 7 keeps them there (so that the ring fills up). Missing bytes
// are zero in the header and cut a chunk short.
#ifndef RECEIVEHARNESS_H
#define RECEIVEHARNESS_H

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

class qRingBuffer;

namespace receivefuzz {

class PortlessLink;

constexpr int HeaderSize = 4;
enum Flag : quint8 { Connected = 1, Engineering = 2, Acquisition = 4 };
constexpr quint8 KeepRing = 0x80;
constexpr quint8 TimeOutChunk = 0x7E;
constexpr quint8 StateChunk = 0x7F;
constexpr int MaxChunk = 62 * 256;

struct Header {
    quint8 product = 0;
    quint8 state = 0;
    quint8 firmware = 0;
    quint8 flags = 0;
};

const QList<quint16> &products();
const QList<int> &streamingStates();
const QList<T_VERSIONINFO> &firmwares();

class Harness
{
public:
    Harness(qRingBuffer &ring, const Header &header, bool keepWrites = false);
    ~Harness();
    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    void receive(const char *bytes, int size);
    void timeOut();
    void setStreamingState(quint8 index);
    // Requests the link wrote since the last take (kept only with keepWrites).
    QList<QByteArray> takeWritten();
    // Takes every record from the ring; false, with the reason, when what
    // it holds is not whole records.
    bool takeRecords(QString *failure, int *records = nullptr);
    // Chunks as an input holds them after the header (see above); false,
    // with the reason, at the first chunk after which the ring is not whole.
    bool play(const char *data, int size, QString *failure, int *records = nullptr);

private:
    std::unique_ptr<PortlessLink> m_link;
    qRingBuffer &m_ring;
};

// One fuzz input, header to last chunk; false with the reason when the ring
// held anything but whole records.
bool run(const uint8_t *data, size_t size, qRingBuffer &ring, QString *failure, int *records = nullptr);

// Writing inputs (the seed maker): the header, and bytes as chunks of at most
// chunk bytes each (the largest size the encoding has that fits).
QByteArray encode(const Header &header);
QByteArray chunks(const QByteArray &bytes, int chunk = MaxChunk, bool keepRing = false);
QByteArray stateChunk(int streamingState);

} // namespace receivefuzz

#endif // RECEIVEHARNESS_H
