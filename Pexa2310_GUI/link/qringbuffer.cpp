/*
 * Bytes go through a circular array guarded by one mutex, while a semaphore holds a permit for
 * each stored byte so that a reader can sleep without the lock. The write calls copy first, then
 * raise the count and release permits; read and skip move the read position and take the same
 * number back. Both positions wrap at the capacity, so a copy may fall into two pieces.
 */
#include "qringbuffer.h"

#include <cstring>

qRingBuffer::qRingBuffer(quint32 capacity)
    : m_capacity(capacity), m_storage(new char[capacity ? capacity : 1])
{
}

qRingBuffer::~qRingBuffer() = default;

// Lock held, length free.
void qRingBuffer::copyIn(const char *source, quint32 length)
{
    // Capacity 8, write position 6, length 5: two bytes go to 6 and 7, three to 0 to 2, and the
    // position becomes 3.
    const quint32 first = qMin(length, m_capacity - m_writePosition);
    std::memcpy(m_storage.get() + m_writePosition, source, first);
    std::memcpy(m_storage.get(), source + first, length - first);
    m_writePosition = quint32((quint64(m_writePosition) + length) % m_capacity);
}

// Lock held: length bytes after the write position are the reader's.
void qRingBuffer::advanceWrite(quint32 length)
{
    m_stored += length;
    m_hasData = true;
    m_available.release(int(length));
}

int qRingBuffer::write(const void *source, quint32 &length)
{
    if (!source || length > m_capacity) {
        length = 0;
        return -1;
    }
    std::lock_guard<std::mutex> locker(m_lock);
    // Tested before the zero length, so an empty write to a full ring also fails.
    if (m_stored == m_capacity) {
        length = 0;
        return -1;
    }
    if (length == 0)
        return 0;
    length = quint32(qMin<quint64>(length, m_capacity - m_stored));
    copyIn(static_cast<const char *>(source), length);
    advanceWrite(length);
    return 0;
}

int qRingBuffer::writeAll(const void *source, quint32 length)
{
    if (!source || length > m_capacity)
        return -1;
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_capacity - m_stored < length)
        return -1;
    if (length > 0) {
        copyIn(static_cast<const char *>(source), length);
        advanceWrite(length);
    }
    return 0;
}

int qRingBuffer::writeAllLeaving(const void *source, quint32 length, quint32 gapOffset, quint32 gapLength)
{
    // gapOffset is checked first, so length - gapOffset cannot wrap below zero.
    if (!source || length > m_capacity || gapOffset > length || gapLength > length - gapOffset)
        return -1;
    std::lock_guard<std::mutex> locker(m_lock);
    if (m_capacity - m_stored < length)
        return -1;
    const char *bytes = static_cast<const char *>(source);
    copyIn(bytes, gapOffset);
    // The gap still takes up space: its bytes count as stored, and the reader has to step over
    // them.
    m_writePosition = quint32((quint64(m_writePosition) + gapLength) % m_capacity);
    copyIn(bytes + gapOffset + gapLength, length - gapOffset - gapLength);
    if (length > 0)
        advanceWrite(length);
    return 0;
}

int qRingBuffer::read(void *destination, quint32 &length, bool all)
{
    std::lock_guard<std::mutex> locker(m_lock);
    quint64 requested = all ? m_stored : length;
    // An empty ring fails even for zero bytes; a request above the stored count but within the
    // capacity is cut below.
    if (!m_hasData || requested > m_capacity || (!destination && requested > 0)) {
        length = 0;
        return -1;
    }
    if (requested == 0) {
        length = 0;
        return 0;
    }
    length = quint32(qMin(requested, m_stored));
    char *out = static_cast<char *>(destination);
    const quint32 first = qMin(length, m_capacity - m_readPosition);
    std::memcpy(out, m_storage.get() + m_readPosition, first);
    std::memcpy(out + first, m_storage.get(), length - first);
    m_readPosition = (m_readPosition + length) % m_capacity;
    m_stored -= length;
    m_hasData = m_stored != 0;
    m_available.acquire(int(length));
    return 0;
}

int qRingBuffer::skip(quint32 length)
{
    std::lock_guard<std::mutex> locker(m_lock);
    if (length > m_stored)
        return -1;
    m_readPosition = quint32((quint64(m_readPosition) + length) % m_capacity);
    m_stored -= length;
    m_hasData = m_stored != 0;
    m_available.acquire(int(length));
    return 0;
}

void qRingBuffer::waitForData()
{
    // Taking a permit and giving it back only tests for data; the permit stays for the read that
    // follows.
    m_available.acquire(1);
    m_available.release(1);
}

bool qRingBuffer::waitForDataTimeout(int milliseconds)
{
    if (!m_available.tryAcquire(1, milliseconds))
        return false;
    m_available.release(1);
    return true;
}

void qRingBuffer::wakeReader()
{
    // This permit belongs to no byte, so later waits also return at once until clear() drains it.
    m_available.release(1);
}

void qRingBuffer::clear()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_readPosition = 0;
    m_writePosition = 0;
    m_stored = 0;
    m_hasData = false;
    // Leftover permits would let a wait return on an empty ring.
    const int permits = m_available.available();
    if (permits > 0)
        m_available.tryAcquire(permits);
}

quint64 qRingBuffer::bytesStored()
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_stored;
}
