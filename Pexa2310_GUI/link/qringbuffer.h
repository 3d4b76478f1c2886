// Fixed-capacity, thread-safe byte queue between two threads (one writer, one
// reader). The RS232 ring carries streamingRecords to the processing thread,
// the plot ring carries processedData_t records to the main window.
#ifndef QRINGBUFFER_H
#define QRINGBUFFER_H

#include <QObject>
#include <QSemaphore>

#include <memory>
#include <mutex>

class qRingBuffer : public QObject
{
    Q_OBJECT
public:
    explicit qRingBuffer(quint32 capacity);
    ~qRingBuffer() override;

    // Stores up to length bytes (cut to the free space); length becomes the
    // number stored. -1 for a null source, a length above the capacity or a
    // full ring.
    int write(const void *source, quint32 &length);

    // Stores all length bytes or nothing: -1 when they do not fit. Every
    // record writer uses it, so no reader ever meets half a record.
    int writeAll(const void *source, quint32 length);
    // As writeAll, but the gap's bytes (gapLength from gapOffset of source)
    // are not copied: the ring keeps what it held there, for a reader that
    // skips them.
    int writeAllLeaving(const void *source, quint32 length, quint32 gapOffset, quint32 gapLength);

    // Takes length bytes (cut to what is stored), or everything when all is
    // set; length becomes the number taken. -1 for an empty ring or a length
    // above the capacity.
    int read(void *destination, quint32 &length, bool all = false);
    // Drops length bytes as read would take them, copying nothing: -1 (and
    // nothing dropped) when fewer are stored.
    int skip(quint32 length);

    void waitForData();
    bool waitForDataTimeout(int milliseconds);
    void wakeReader();
    void clear();
    quint64 bytesStored();
    quint32 capacity() const { return m_capacity; }

private:
    void copyIn(const char *source, quint32 length);
    void advanceWrite(quint32 length);

    const quint32 m_capacity;
    std::unique_ptr<char[]> m_storage;
    quint32 m_readPosition = 0;
    quint32 m_writePosition = 0;
    bool m_hasData = false;
    quint64 m_stored = 0;
    std::mutex m_lock;   // std::mutex so that ThreadSanitizer sees the hand-over
    QSemaphore m_available;
};

#endif // QRINGBUFFER_H
