// Streaming records taken from the ring as the processing thread takes them:
// the record type first, then the rest of that type's size.
#ifndef RINGRECORDS_H
#define RINGRECORDS_H

#include "qringbuffer.h"
#include "simstreaming.h"

#include <QByteArray>

#include <cstring>

// One record into *record; false where the ring is out of step. Then the
// record is empty (no type to read), the type alone (a type of no known
// size) or as long as the type's size with what could not be read zero.
inline bool takeRecord(qRingBuffer &ring, QByteArray *record)
{
    record->resize(0);
    quint32 type = 0;
    quint32 length = sizeof type;
    if (ring.read(&type, length) != 0 || length != sizeof type)
        return false;
    const int size = SimStreaming::recordSize(type);
    record->fill('\0', qMax(size, 4));
    std::memcpy(record->data(), &type, sizeof type);
    if (size == 0)
        return false;
    length = quint32(size - 4);
    return ring.read(record->data() + 4, length) == 0 && int(length) == size - 4;
}

#endif // RINGRECORDS_H
