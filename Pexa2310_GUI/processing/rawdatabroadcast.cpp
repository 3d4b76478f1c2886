/*
 * Splits a record into numbered datagrams that carry its sequence number and part count; buildPart
 * takes its index limit from partCount, so both agree on the split.
 */
#include "rawdatabroadcast.h"

#include <QtEndian>

#include <cstring>

namespace rawbroadcast {

int partCount(int length)
{
    if (length <= 0)
        return 0;
    // Rounds up: 65552 bytes give 9 parts, the last one holding 16 bytes.
    const int count = (length + partPayload - 1) / partPayload;
    return count > 0xFFFF ? 0 : count;
}

int buildPart(char *out, const char *record, int length, quint32 sequence, int index)
{
    const int count = partCount(length);
    if (!out || !record || index < 0 || index >= count)
        return 0;
    const int offset = index * partPayload;
    const int size = qMin(partPayload, length - offset);
    std::memcpy(out, magic, sizeof magic);
    qToLittleEndian<quint32>(sequence, out + 4);
    qToLittleEndian<quint16>(quint16(index), out + 8);
    qToLittleEndian<quint16>(quint16(count), out + 10);
    std::memcpy(out + headerSize, record + offset, size_t(size));
    return headerSize + size;
}

} // namespace rawbroadcast
