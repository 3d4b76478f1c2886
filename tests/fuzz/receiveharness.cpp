// The receive path's fuzz harness (see receiveharness.h).
#include "receiveharness.h"

#include "linktestaccess.h"
#include "pexa2310_rs232_read.h"
#include "qringbuffer.h"
#include "ringrecords.h"

#include <QThread>

namespace receivefuzz {

using Access = Pexa2310_RS232_ReadTestAccess;

namespace {

constexpr quint8 SensorAddress = 0x80;
constexpr ushort InfoProduct = 0x0104;   // the connect probe

// The size a chunk code stands for, 0 for the two codes that are no bytes.
int chunkSize(quint8 code)
{
    code &= 0x7F;
    if (code < 0x40)
        return code + 1;
    // 40h gives 256 bytes and 7Dh, the last size code, 62 * 256 = 15872, which is MaxChunk.
    if (code < TimeOutChunk)
        return (code - 0x3F) * 256;
    return 0;
}

// The largest code whose size is at most n (n >= 1).
quint8 chunkCode(int n)
{
    if (n <= 64)
        return quint8(n - 1);
    // No code stands for 65 to 255 bytes, so these fall back to 64 and chunks() puts the rest in
    // further chunks.
    if (n < 256)
        return 0x3F;
    return quint8(0x3F + qMin(n / 256, MaxChunk / 256));
}

} // namespace

// The link as it is, but the line takes every request: without a port each
// write would fail and the queue drop the request, and no reply would ever
// meet a request in flight.
class PortlessLink : public Pexa2310_RS232_Read
{
public:
    PortlessLink(qRingBuffer *ring, bool keepWrites)
        : Pexa2310_RS232_Read(ring, QThread::currentThread()), m_keepWrites(keepWrites)
    {
    }

    QList<QByteArray> written;

private:
    bool writeCommand(const QByteArray &frame) override
    {
        if (m_keepWrites)
            written.append(frame);
        return true;
    }

    const bool m_keepWrites;
};

// The position of an entry is part of the input format, taken modulo the list's size: header byte
// 30 picks 30 % 25 = 5, product 2320. Inserting or reordering entries changes what stored inputs
// mean.
const QList<quint16> &products()
{
    static const QList<quint16> codes{
        0,    2,    3,    4,    2310, 2320, 2330, 2340, 2380, 2390, 2410, 2420, 2430,
        2440, 5520, 8630, 8640, 8650, 8660, 8670, 8680, 8710, 8830, 9150, 9999};
    return codes;
}

// The off state must stay first, since a missing header byte reads as index 0 and stateChunk()
// falls back to it for a state not listed here.
const QList<int> &streamingStates()
{
    static const QList<int> states{Pexa2310_STREAMING_OFF, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13};
    return states;
}

const QList<T_VERSIONINFO> &firmwares()
{
    static const QList<T_VERSIONINFO> versions{{1, 5, 18}, {2, 0, 0}, {0, 0, 0}, {1, 9, 3}};
    return versions;
}

Harness::Harness(qRingBuffer &ring, const Header &header, bool keepWrites)
    : m_link(new PortlessLink(&ring, keepWrites)), m_ring(ring)
{
    Pexa2310_RS232_Read *link = m_link.get();
    const quint16 product = products().at(header.product % products().size());
    const T_VERSIONINFO firmware = firmwares().at(header.firmware % firmwares().size());

    // Checked frames reach the handler in heap copies of their own length,
    // so that AddressSanitizer stops any read past a frame's end.
    Access::handleFramesFromCopies(link);
    Access::setDeviceAddress(link, SensorAddress);
    // The guard must be open before the probe below is built, since a closed guard refuses
    // builders without an error.
    link->slotSynchronisationGuiHw(true);
    Access::changeParameters(link, [&](Pexa2310_parameter_t &p) {
        p.productCode = product;
        p.firmwareVersion = firmware;
    });
    Access::applyLinkProfile(link, product);
    link->slotSetflagEngineeringMode((header.flags & Engineering) != 0);
    link->acquisitionRunning.store((header.flags & Acquisition) != 0);
    link->comPortConnected.store((header.flags & Connected) != 0);
    if (!(header.flags & Connected))
        link->command_readInfo(InfoProduct);
    setStreamingState(header.state);
}

// Defined here, where PortlessLink is complete, because unique_ptr needs the whole type to delete
// it.
Harness::~Harness() = default;

void Harness::receive(const char *bytes, int size)
{
    // The array borrows the caller's bytes without a copy, so they must stay valid during the
    // call.
    Access::receive(m_link.get(), QByteArray::fromRawData(bytes, size));
}

void Harness::timeOut()
{
    m_link->slotCommandTimeOut();
}

void Harness::setStreamingState(quint8 index)
{
    m_link->slotSetStreamingState(streamingStates().at(index % streamingStates().size()));
}

QList<QByteArray> Harness::takeWritten()
{
    QList<QByteArray> out;
    out.swap(m_link->written);
    return out;
}

bool Harness::takeRecords(QString *failure, int *records)
{
    QByteArray record;
    while (m_ring.bytesStored() > 0) {
        // Read before the take, so that a failure tells how full the ring was when the bad record
        // began.
        const quint64 before = m_ring.bytesStored();
        if (!takeRecord(m_ring, &record)) {
            quint32 type = 0;
            if (record.size() >= 4)
                std::memcpy(&type, record.constData(), sizeof type);
            *failure = QStringLiteral("the ring is out of step: a record of type %1 with %2 bytes stored before it")
                           .arg(type)
                           .arg(before);
            return false;
        }
        if (records)
            ++*records;
    }
    return true;
}

bool Harness::play(const char *data, int size, QString *failure, int *records)
{
    int at = 0;
    while (at < size) {
        const quint8 h = quint8(data[at++]);
        const quint8 code = h & 0x7F;
        if (code == TimeOutChunk) {
            timeOut();
        } else if (code == StateChunk) {
            if (at < size)
                setStreamingState(quint8(data[at++]));
        } else {
            // With 3 bytes left, h = 05h asks for 6 and feeds 3; at the end of the input n is 0.
            const int n = qMin(size - at, chunkSize(code));
            receive(data + at, n);
            at += n;
        }
        if (!(h & KeepRing) && !takeRecords(failure, records))
            return false;
    }
    return true;
}

bool run(const uint8_t *data, size_t size, qRingBuffer &ring, QString *failure, int *records)
{
    // A caller may pass the same ring for input after input, so records left by one run must not
    // count in the next.
    ring.clear();
    Header header;
    // This order is the byte layout of the header and must match encode().
    quint8 *fields[HeaderSize] = {&header.product, &header.state, &header.firmware, &header.flags};
    for (int i = 0; i < HeaderSize; ++i)
        *fields[i] = size_t(i) < size ? data[i] : 0;
    Harness harness(ring, header);
    const char *chunks = reinterpret_cast<const char *>(data) + qMin(size, size_t(HeaderSize));
    // The size is compared first because size_t is unsigned: 2 - 4 would wrap to a huge length.
    const int left = int(size > size_t(HeaderSize) ? size - HeaderSize : 0);
    // The last take checks what chunks with bit 7 set left behind; it is skipped after a failure,
    // which keeps the first reason.
    return harness.play(chunks, left, failure, records) && harness.takeRecords(failure, records);
}

QByteArray encode(const Header &header)
{
    QByteArray out;
    out.append(char(header.product)).append(char(header.state)).append(char(header.firmware)).append(char(header.flags));
    return out;
}

// chunk must be at least 1, or the position may not advance. 300 bytes with the default chunk
// become 40h and 256 bytes, then 2Bh and the last 44.
QByteArray chunks(const QByteArray &bytes, int chunk, bool keepRing)
{
    QByteArray out;
    int at = 0;
    while (at < bytes.size()) {
        const quint8 code = chunkCode(qMin(chunk, bytes.size() - at));
        const int n = chunkSize(code);
        out.append(char(code | (keepRing ? KeepRing : 0))).append(bytes.mid(at, n));
        at += n;
    }
    return out;
}

QByteArray stateChunk(int streamingState)
{
    QByteArray out;
    out.append(char(StateChunk)).append(char(qMax(0, streamingStates().indexOf(streamingState))));
    return out;
}

} // namespace receivefuzz
