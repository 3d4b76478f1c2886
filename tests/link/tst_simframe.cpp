// The simulated sensor's own frame code: its encoders against frames worked
// by hand, its request decoder (split input, noise, bad frames), its address
// check and the line noise it adds to replies.
#include <QtTest>

#include "hexbytes.h"
#include "simframe.h"

using simframe::Frame;
using simframe::Status;

// QTest carries the values of a data column as QVariant, so the Status column of addressCheck_data
// and its QFETCH need this declaration. It has to stand at global scope and before the first use
// of the type.
Q_DECLARE_METATYPE(simframe::Status)

namespace {

// Gives one decoder the bytes in slices, so a request that is cut between two calls has to be kept
// until the rest arrives. mid() shortens the last slice: 11 bytes with piece 3 go in as 3, 3, 3
// and 2. piece must be above 0, or pos would never move on.
QList<Frame> feedInPieces(const QByteArray &bytes, int piece)
{
    simframe::RequestDecoder decoder;
    QList<Frame> frames;
    for (int pos = 0; pos < bytes.size(); pos += piece)
        frames += decoder.feed(bytes.mid(pos, piece));
    return frames;
}

} // namespace

class tst_simframe : public QObject
{
    Q_OBJECT
private slots:
    void encodersMatchHandWorkedFrames_data()
    {
        // The encoders run while the rows are built; the test slot then only compares finished
        // byte arrays.
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        // 80h + 01h + D6h + 01h + 04h = 15Ch
        QTest::newRow("SD2 request D6 0104")
            << simframe::sd2(0x80, 0x01, 0xD6, hex("0104")) << hex("68050568 8001D60104 5C 16");
        // 01h + 80h + D2h + 00h + 04h = 157h
        QTest::newRow("SD2 reply D2 0004")
            << simframe::sd2(0x01, 0x80, 0xD2, hex("0004")) << hex("68050568 0180D20004 57 16");
        // 80h + 01h + DCh = 15Dh, of which the checksum keeps the low byte 5D. The length byte is
        // 3 because DA, SA and FC count even when there is no data.
        QTest::newRow("SD2 without data")
            << simframe::sd2(0x80, 0x01, 0xDC, QByteArray()) << hex("68030368 8001DC 5D 16");
        // 01h + 80h + FDh = 17Eh
        QTest::newRow("SD1 error reply") << simframe::sd1(0x01, 0x80, 0xFD) << hex("100180FD7E16");
        // 01h + 80h + DDh + 00h = 15Eh
        QTest::newRow("SD3 detection, no bins") << simframe::sd3(0x01, 0x80, 0xDD, hex("00")) << hex("A20180DD005E16");
    }
    void encodersMatchHandWorkedFrames()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        // Hex text has one form for each byte array, so the comparison is as strict as one of raw
        // bytes, and a failure prints readable frames.
        QCOMPARE(encoded.toHex(' '), expected.toHex(' '));
    }

    void decoderCutsRequests_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QList<int>>("statuses");   // Status of each entry, in order
        QTest::addColumn<QList<int>>("sizes");      // bytes of each entry

        // Length 05 covers DA, SA, FC and two data bytes. With the four header bytes, the checksum
        // and the end byte that makes the 11 bytes expected below.
        const QByteArray req = hex("68050568 8001D60104 5C 16");
        const int ok = int(Status::Ok), junk = int(Status::Junk);
        QTest::newRow("one request") << req << QList<int>{ok} << QList<int>{11};
        QTest::newRow("two back to back") << req + req << QList<int>{ok, ok} << QList<int>{11, 11};
        QTest::newRow("noise first") << hex("0055") + req << QList<int>{junk, ok} << QList<int>{2, 11};
        // A 16h inside the frame is not its end: in the data, or as the FCS.
        QTest::newRow("16h in the data") << hex("68050568 8001D3 1616 80 16")
                                         << QList<int>{ok} << QList<int>{11};
        // 80h + 01h + D3h + 01h + C1h = 216h, so the checksum itself is 16h.
        QTest::newRow("16h as the FCS") << hex("68050568 8001D3 01C1 16 16")
                                        << QList<int>{ok} << QList<int>{11};
        // A frame with a wrong checksum or end byte is still cut out as one entry of its full
        // length; only its status tells it from a good one.
        QTest::newRow("bad checksum") << hex("68050568 8001D60104 5D 16")
                                      << QList<int>{int(Status::BadChecksum)} << QList<int>{11};
        QTest::newRow("bad end") << hex("68050568 8001D60104 5C 17")
                                 << QList<int>{int(Status::BadDelimiter)} << QList<int>{11};
        // LE bytes differ: not a header; the decoder finds the next request.
        QTest::newRow("LE mismatch, then a request") << hex("68050668") + req
                                                     << QList<int>{junk, ok} << QList<int>{4, 11};
        // A length of 2 cannot cover DA, SA and FC, so these four bytes come out as junk although
        // both length bytes agree.
        QTest::newRow("LE below 3") << hex("68020268") + req << QList<int>{junk, ok} << QList<int>{4, 11};
    }
    void decoderCutsRequests()
    {
        QFETCH(QByteArray, line);
        QFETCH(QList<int>, statuses);
        QFETCH(QList<int>, sizes);
        // The whole line at once, then byte by byte, then in threes, which also cuts inside the
        // four header bytes.
        for (int piece : {int(line.size()), 1, 3}) {
            const QList<Frame> frames = feedInPieces(line, piece);
            QList<int> gotStatuses, gotSizes;
            QByteArray joined;
            for (const Frame &f : frames) {
                gotStatuses << int(f.status);
                gotSizes << f.bytes.size();
                joined += f.bytes;
            }
            // Junk may come in several entries when it arrives in pieces.
            if (piece == line.size()) {
                QCOMPARE(gotStatuses, statuses);
                QCOMPARE(gotSizes, sizes);
            }
            // Joined again, the entries must give back the line: no byte is lost, doubled or
            // moved, however it was split.
            QCOMPARE(joined, line);
            // The request stands last in each row, so its status and size hold for any split.
            // last() needs an entry, and the comparison above has already failed if there is none.
            QCOMPARE(gotStatuses.last(), statuses.last());
            QCOMPARE(gotSizes.last(), sizes.last());
        }
    }

    void decodedFieldsRoundTrip()
    {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> byte(0, 255);
        // 252 is the longest data an SD2 frame can carry, because 252 + 3 fills the length byte
        // with 255. Lengths 0 and 1 are too short for a sub code.
        for (int len : {0, 1, 2, 5, 16, 252}) {
            QByteArray data;
            // Two of three data bytes are 16h or 68h, so a decoder that looked for delimiters
            // instead of counting bytes would cut the frame wrongly.
            for (int i = 0; i < len; ++i)
                data.append(char(i % 3 == 0 ? 0x16 : i % 3 == 1 ? 0x68 : byte(random)));
            const QByteArray frame = simframe::sd2(0x64, 0x01, 0xD5, data);
            QCOMPARE(frame.size(), len + 9);
            simframe::RequestDecoder decoder;
            const QList<Frame> frames = decoder.feed(frame);
            QCOMPARE(frames.size(), 1);
            const Frame &f = frames.first();
            QCOMPARE(f.status, Status::Ok);
            QCOMPARE(int(f.da), 0x64);
            QCOMPARE(int(f.sa), 0x01);
            QCOMPARE(int(f.fc), 0xD5);
            QCOMPARE(f.data, data);
            // The first two data bytes form the sub code, high byte first: from length 2 on they
            // are 16h and 68h here, which gives 1668h. Shorter data gives -1.
            QCOMPARE(f.subCode(), len >= 2 ? (quint8(data[0]) << 8 | quint8(data[1])) : -1);
            QCOMPARE(decoder.pendingBytes(), 0);
        }
    }

    void incompleteRequestWaits()
    {
        simframe::RequestDecoder decoder;
        const QByteArray req = hex("68050568 8001D60104 5C 16");
        // Ten of the eleven bytes: only the end byte is missing, and still nothing may be handed
        // out.
        QVERIFY(decoder.feed(req.left(10)).isEmpty());
        QCOMPARE(decoder.pendingBytes(), 10);
        const QList<Frame> frames = decoder.feed(req.mid(10));
        QCOMPARE(frames.size(), 1);
        QCOMPARE(frames.first().bytes, req);
    }

    void addressCheck_data()
    {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("sa");
        QTest::addColumn<Status>("expected");
        QTest::newRow("to this sensor") << 128 << 1 << Status::Ok;
        QTest::newRow("to another sensor") << 100 << 1 << Status::WrongAddress;
        QTest::newRow("shaped like a reply") << 1 << 128 << Status::WrongAddress;
        QTest::newRow("source not 1") << 128 << 2 << Status::WrongAddress;
    }
    void addressCheck()
    {
        QFETCH(int, da);
        QFETCH(int, sa);
        QFETCH(Status, expected);
        simframe::RequestDecoder decoder;
        // The decoder returns the frame whatever its addresses are; judging them is the separate
        // step checked below.
        const QList<Frame> frames = decoder.feed(simframe::sd2(quint8(da), quint8(sa), 0xD6, hex("0104")));
        QCOMPARE(frames.size(), 1);
        QCOMPARE(simframe::checkRequestAddress(frames.first(), 128), expected);
    }

    void garbageHoldsNoDelimiter()
    {
        std::mt19937 random(3);
        const QByteArray g = simframe::garbage(4000, random);
        QCOMPARE(g.size(), 4000);
        for (char c : {char(0x10), char(0x68), char(0xA2), char(0x16)})
            QVERIFY(!g.contains(c));
        QVERIFY(simframe::garbage(0, random).isEmpty());
    }

    void chunksReassemble_data()
    {
        QTest::addColumn<int>("maxChunk");
        QTest::newRow("whole") << 0;
        QTest::newRow("single bytes") << 1;
        QTest::newRow("up to 3") << 3;
        QTest::newRow("up to 64") << 64;
    }
    void chunksReassemble()
    {
        QFETCH(int, maxChunk);
        std::mt19937 random(11);
        // An SD3 frame adds 6 bytes to its body, so the line has 5 + 206 = 211 bytes.
        const QByteArray line = simframe::garbage(5, random) + simframe::sd3(0x01, 0x80, 0xDD, QByteArray(200, '\x16'));
        const QList<QByteArray> chunks = simframe::splitChunks(line, maxChunk, random);
        QByteArray joined;
        for (const QByteArray &c : chunks) {
            QVERIFY(!c.isEmpty());
            if (maxChunk > 0)
                QVERIFY(c.size() <= maxChunk);
            joined += c;
        }
        QCOMPARE(joined, line);
        // A maxChunk of 0 means no splitting. Otherwise the division gives a lower bound: 211
        // bytes in pieces of at most 3 make at least 70 chunks.
        if (maxChunk == 0)
            QCOMPARE(chunks.size(), 1);
        else
            QVERIFY(chunks.size() >= line.size() / maxChunk);
    }
};

// No application object is created, as the frame code is called directly and needs no event loop.
QTEST_APPLESS_MAIN(tst_simframe)
#include "tst_simframe.moc"
