// qRingBuffer: the edge cases of cut writes, reads, wrap-around, wake-up and
// clear, and a two-thread stress of whole records (run it under TSan too).
#include <QtTest>

#include <QThread>

#include <atomic>
#include <cstring>
#include <random>

#include "qringbuffer.h"

namespace {

// Consecutive characters from first on, so that a lost, doubled or moved byte shows in a
// comparison: bytes(3) is "abc", bytes(8, 'A') is "ABCDEFGH".
QByteArray bytes(int n, char first = 'a')
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char(first + i);
    return b;
}

} // namespace

class tst_qringbuffer : public QObject
{
    Q_OBJECT
private slots:
    // len goes in as the wanted count and comes back as the stored one, so it is set again before
    // the next call. Of three writes of 6 bytes into a ring of 10, the first stores 6, the second
    // the 4 that still fit, the third none.
    void writeIsCutToFreeSpace()
    {
        qRingBuffer ring(10);
        const QByteArray six = bytes(6);
        quint32 len = 6;
        QCOMPARE(ring.write(six.constData(), len), 0);
        QCOMPARE(len, 6u);
        len = 6;
        // A cut write still returns 0; the caller learns of the cut from len alone.
        QCOMPARE(ring.write(six.constData(), len), 0);
        QCOMPARE(len, 4u);
        len = 6;
        QCOMPARE(ring.write(six.constData(), len), -1);
        QCOMPARE(len, 0u);
        QCOMPARE(ring.bytesStored(), quint64(10));
    }

    void fullRingReadsBackInOrder()
    {
        qRingBuffer ring(10);
        const QByteArray ten = bytes(10);
        quint32 len = 10;
        // Ten bytes into a ring of ten: the whole capacity is usable, and a full ring must not be
        // taken for an empty one.
        QCOMPARE(ring.write(ten.constData(), len), 0);
        QByteArray out(10, '\0');
        len = 10;
        QCOMPARE(ring.read(out.data(), len), 0);
        QCOMPARE(len, 10u);
        QCOMPARE(out, ten);
        QCOMPARE(ring.bytesStored(), quint64(0));
    }

    void readIsCutToStored()
    {
        qRingBuffer ring(10);
        const QByteArray three = bytes(3);
        quint32 len = 3;
        ring.write(three.constData(), len);
        QByteArray out(4, '\0');
        // A request for 4 lies within the capacity, so it is cut to the 3 stored bytes instead of
        // being refused.
        len = 4;
        QCOMPARE(ring.read(out.data(), len), 0);
        QCOMPARE(len, 3u);
        QCOMPARE(out.left(3), three);
        len = 4;
        QCOMPARE(ring.read(out.data(), len), -1);
        QCOMPARE(len, 0u);
    }

    void lengthAboveCapacityIsRefused()
    {
        qRingBuffer ring(10);
        const QByteArray eleven = bytes(11);
        quint32 len = 11;
        // 11 is more than the ring could ever hold, so even an empty ring takes nothing instead of
        // storing the first 10.
        QCOMPARE(ring.write(eleven.constData(), len), -1);
        QCOMPARE(len, 0u);
        len = 3;
        ring.write(eleven.constData(), len);
        QByteArray out(11, '\0');
        len = 11;
        // The same limit holds for reading: with 3 bytes stored, asking for 11 fails rather than
        // returning the 3, and they stay in the ring.
        QCOMPARE(ring.read(out.data(), len), -1);
        QCOMPARE(len, 0u);
        QCOMPARE(ring.bytesStored(), quint64(3));
        len = 4;
        QCOMPARE(ring.write(nullptr, len), -1);
        QCOMPARE(len, 0u);
    }

    void zeroLengthsChangeNothing()
    {
        qRingBuffer ring(10);
        quint32 len = 0;
        QCOMPARE(ring.write("x", len), 0);
        QCOMPARE(ring.bytesStored(), quint64(0));
        len = 1;
        ring.write("x", len);
        len = 0;
        char c = 0;
        // Zero bytes from a ring that holds one is a success, and the stored byte must survive it.
        QCOMPARE(ring.read(&c, len), 0);
        QCOMPARE(ring.bytesStored(), quint64(1));
    }

    void readAllTakesEverything()
    {
        qRingBuffer ring(16);
        const QByteArray five = bytes(5);
        quint32 len = 5;
        ring.write(five.constData(), len);
        QByteArray out(16, '\0');
        len = 0;
        // With the last argument true the incoming len of 0 does not limit the read; it comes back
        // as 5. The buffer is as large as the ring, so it has room for whatever is stored.
        QCOMPARE(ring.read(out.data(), len, true), 0);
        QCOMPARE(len, 5u);
        QCOMPARE(out.left(5), five);
    }

    void wrapAroundComesBackUnbroken()
    {
        qRingBuffer ring(10);
        QByteArray out(10, '\0');
        quint32 len = 7;
        // Writing and reading 7 bytes leaves the ring empty with its position at 7, so that the
        // next 8 bytes have to cross the end.
        ring.write(bytes(7).constData(), len);
        len = 7;
        ring.read(out.data(), len);
        const QByteArray across = bytes(8, 'A');  // 3 bytes at the end, 5 at the start
        len = 8;
        QCOMPARE(ring.write(across.constData(), len), 0);
        QCOMPARE(len, 8u);
        len = 8;
        QCOMPARE(ring.read(out.data(), len), 0);
        QCOMPARE(out.left(8), across);
    }

    // Skipped bytes are gone as if read, across the end too; more than is
    // stored drops nothing.
    void skipDropsWithoutCopying()
    {
        qRingBuffer ring(10);
        quint32 len = 7;
        ring.write(bytes(7).constData(), len);
        // Unlike read, skip is not cut to what is stored: 8 of 7 fails and leaves the 7 in place.
        QCOMPARE(ring.skip(8), -1);
        QCOMPARE(ring.bytesStored(), quint64(7));
        QCOMPARE(ring.skip(7), 0);
        QCOMPARE(ring.bytesStored(), quint64(0));
        const QByteArray across = bytes(8, 'A');   // 3 bytes at the end, 5 at the start
        QCOMPARE(ring.writeAll(across.constData(), 8), 0);
        // Five skipped bytes are the 3 at the end and 2 at the start, so the read that follows
        // must begin inside the wrapped part, with "FGH".
        QCOMPARE(ring.skip(5), 0);
        QByteArray out(3, '\0');
        len = 3;
        QCOMPARE(ring.read(out.data(), len), 0);
        QCOMPARE(out, across.mid(5));
        QCOMPARE(ring.skip(0), 0);
        QVERIFY(!ring.waitForDataTimeout(0));   // no byte left to wait for
    }

    // The gap keeps what the ring held there, across the end too; the rest
    // goes in as writeAll would store it, whole or not at all.
    void writeAllLeavingKeepsTheGap()
    {
        qRingBuffer ring(10);
        QByteArray out(10, '\0');
        // Fills the memory with a to j and reads it empty again. The old letters stay behind as
        // the known content of a later gap, and the position is back at 0.
        QCOMPARE(ring.writeAll(bytes(10, 'a').constData(), 10), 0);
        quint32 len = 10;
        ring.read(out.data(), len);
        // The last two arguments are the start and length of the gap within the data: of ABCDEFGH,
        // DEF is not copied and the old "def" stays. The gap counts as stored, hence 8 bytes.
        QCOMPARE(ring.writeAllLeaving(bytes(8, 'A').constData(), 8, 3, 3), 0);
        QCOMPARE(ring.bytesStored(), quint64(8));
        len = 8;
        QCOMPARE(ring.read(out.data(), len), 0);
        QCOMPARE(out.left(8), QByteArray("ABCdefGH"));
        // From position 8: the gap is positions 9, 0 and 1.
        QCOMPARE(ring.writeAllLeaving(bytes(6, 'A').constData(), 6, 1, 3), 0);
        len = 6;
        QCOMPARE(ring.read(out.data(), len), 0);
        // A goes to position 8; the gap shows j from the first fill and A, B from the write
        // before; E and F follow at 2 and 3.
        QCOMPARE(out.left(6), QByteArray("AjABEF"));

        const QByteArray four = bytes(4);
        QCOMPARE(ring.writeAllLeaving(four.constData(), 4, 3, 2), -1);   // gap past the end
        // A gap of length 0 that starts behind the 4 bytes of data is refused as well.
        QCOMPARE(ring.writeAllLeaving(four.constData(), 4, 5, 0), -1);
        QCOMPARE(ring.writeAllLeaving(nullptr, 4, 0, 1), -1);
        QCOMPARE(ring.writeAll(bytes(8).constData(), 8), 0);
        QCOMPARE(ring.writeAllLeaving(four.constData(), 4, 1, 2), -1);   // no room for it whole
        QCOMPARE(ring.bytesStored(), quint64(8));
    }

    void writeAllStoresWholeOrNothing()
    {
        qRingBuffer ring(10);
        const QByteArray six = bytes(6);
        QCOMPARE(ring.writeAll(six.constData(), 6), 0);
        // Only 4 bytes are free. write would store those 4; writeAll refuses, and the count stays
        // at 6.
        QCOMPARE(ring.writeAll(six.constData(), 6), -1);
        QCOMPARE(ring.bytesStored(), quint64(6));
        QCOMPARE(ring.writeAll(six.constData(), 4), 0);
        QCOMPARE(ring.bytesStored(), quint64(10));
        QCOMPARE(ring.writeAll(six.constData(), 0), 0);  // nothing to store is fine
        QCOMPARE(ring.writeAll(nullptr, 1), -1);
        QCOMPARE(ring.writeAll(bytes(11).constData(), 11), -1);
    }

    void wakeReaderReleasesOneWait()
    {
        qRingBuffer ring(10);
        QVERIFY(!ring.waitForDataTimeout(2));
        // The wake comes before the wait and must be remembered. waitForData has no timeout, so a
        // forgotten wake would hang the test here instead of failing it.
        ring.wakeReader();
        QElapsedTimer t;
        t.start();
        ring.waitForData();
        QVERIFY(t.elapsed() < 1000);
        QCOMPARE(ring.bytesStored(), quint64(0));
    }

    void clearDropsEverything()
    {
        qRingBuffer ring(32);
        for (int i = 0; i < 3; ++i) {
            quint32 len = 5;
            ring.write(bytes(5).constData(), len);
        }
        ring.clear();
        QCOMPARE(ring.bytesStored(), quint64(0));
        // clear must also take back what the three writes left for a waiting reader; otherwise
        // this wait would report data in an empty ring.
        QVERIFY(!ring.waitForDataTimeout(2));
        QByteArray out(4, '\0');
        quint32 len = 4;
        QCOMPARE(ring.read(out.data(), len), -1);
    }

    // One writer, one reader, records of mixed sizes written whole; the reader
    // checks order and content of every record.
    void twoThreadStress()
    {
        // Must exceed the largest record, 1500 bytes: writeAll refuses a record above the capacity
        // for good, and the writer would loop without end.
        constexpr quint32 capacity = 4096;
        constexpr quint64 totalBytes = 1000000;
        qRingBuffer ring(capacity);
        std::atomic<bool> writerDone{false};
        quint32 recordsWritten = 0;

        QThread *writer = QThread::create([&] {
            std::mt19937 rng(12345);
            std::uniform_int_distribution<int> size(8, 1500);
            QByteArray record;
            quint64 sent = 0;
            quint32 seq = 0;
            while (sent < totalBytes) {
                const quint32 n = quint32(size(rng));
                record.resize(int(n));
                // Record layout: length, sequence number, then a pattern made of both sequence
                // number and position, so that bytes from another record or place stand out. Byte
                // 8 of record 2 is 2 * 31 + 8 = 70.
                std::memcpy(record.data(), &n, 4);
                std::memcpy(record.data() + 4, &seq, 4);
                for (quint32 i = 8; i < n; ++i)
                    record[int(i)] = char((seq * 31 + i) & 0xFF);
                while (ring.writeAll(record.constData(), n) != 0)
                    QThread::yieldCurrentThread();
                sent += n;
                ++seq;
            }
            // The count is stored before the flag, and the wake comes last so that a waiting
            // reader finds the flag already set.
            recordsWritten = seq;
            writerDone = true;
            ring.wakeReader();
        });

        quint32 expectedSeq = 0;
        quint64 received = 0;
        bool contentOk = true;
        writer->start();
        QByteArray payload(2048, '\0');
        forever {
            if (ring.bytesStored() == 0) {
                // The ring is looked at again after the flag: the writer may have stored its last
                // record between the first look and setting writerDone, and leaving then would
                // lose that record.
                if (writerDone && ring.bytesStored() == 0)
                    break;
                ring.waitForDataTimeout(10);
                continue;
            }
            quint32 header[2];
            quint32 len = 8;
            QCOMPARE(ring.read(header, len), 0);
            QCOMPARE(len, 8u);
            QCOMPARE(header[1], expectedSeq);
            len = header[0] - 8;
            if (len > 0) {
                // No wait is needed between header and payload, because writeAll makes a record
                // visible whole.
                QCOMPARE(ring.read(payload.data(), len), 0);
                QCOMPARE(len, header[0] - 8);
            }
            for (quint32 i = 8; i < header[0]; ++i)
                contentOk &= payload[int(i - 8)] == char((expectedSeq * 31 + i) & 0xFF);
            received += header[0];
            ++expectedSeq;
        }
        // recordsWritten is a plain variable; it is compared after the writer has ended. The
        // thread must also have finished before it is deleted.
        writer->wait();
        delete writer;
        QVERIFY(contentOk);
        QCOMPARE(expectedSeq, recordsWritten);
        // The writer stops after the record that reaches the total, so the sum may exceed it.
        QVERIFY(received >= totalBytes);
    }
};

// The ring and the threads need no event loop, so no application object is created.
QTEST_APPLESS_MAIN(tst_qringbuffer)
#include "tst_qringbuffer.moc"
