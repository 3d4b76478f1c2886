// The byte assembler's length rules, one stream per row: which frames come
// out whole, which are refused with "Error calculating frame length", which
// are dropped silently, and how it recovers from a frame that never ends.
// Frames are built with the simulated sensor's own frame code.
#include <QtTest>

#include "byteassembler.h"
#include "simframe.h"

namespace {

constexpr quint8 kSensor = 128;

// Data bytes that hold 16h now and then, so that an early end byte is data.
QByteArray pattern(int size, int seed = 0)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) % 251);
    return bytes;
}

// An SD3 reply whose header bytes b4, b5 (and b6) lead its body, filled up to
// a frame of totalLength bytes (start, DA, SA, FC, body, FCS, end).
QByteArray sd3(quint8 fc, const QByteArray &header, int totalLength)
{
    QByteArray body = header;
    body += pattern(totalLength - 6 - header.size(), fc);
    return simframe::sd3(simframe::kHostAddress, kSensor, fc, body);
}

QByteArray sd2(quint8 fc, const QByteArray &data)
{
    return simframe::sd2(simframe::kHostAddress, kSensor, fc, data);
}

QByteArray withBadChecksum(QByteArray frame)
{
    frame[frame.size() - 2] = char(quint8(frame.at(frame.size() - 2)) + 1);
    return frame;
}

const char kLengthError[] = "Error calculating frame length";

} // namespace

class tst_byteassembler : public QObject
{
    Q_OBJECT

private slots:
    // The length errors are debug lines, off unless turned on.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.protocol.debug=true")); }

    void lengthRules_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("sensorType");
        QTest::addColumn<QList<QByteArray>>("frames");
        QTest::addColumn<int>("lengthErrors");

        const QByteArray sd2Reply = QByteArray::fromHex("68 05 05 68 01 80 D2 00 04 57 16");
        QTest::newRow("leading bytes dropped")
            << QByteArray::fromHex("00 55") + sd2Reply << 0 << QList<QByteArray>{sd2Reply} << 0;

        const QByteArray endInside = sd2(0xD2, QByteArray::fromHex("00 04 16 16 00 16"));
        QTest::newRow("SD2 with 16h in its data") << endInside << 0 << QList<QByteArray>{endInside} << 0;

        const QByteArray refusal = QByteArray::fromHex("10 01 80 FD 7E 16");
        QTest::newRow("SD1 refusal") << refusal << 0 << QList<QByteArray>{refusal} << 0;

        const QByteArray noBins = QByteArray::fromHex("A2 01 80 DD 00 5E 16");
        QTest::newRow("SD3 DD without bins, 7 bytes") << noBins << 0 << QList<QByteArray>{noBins} << 0;

        const QByteArray dd80 = sd3(0xDD, QByteArray::fromHex("80"), 8200);
        QTest::newRow("SD3 DD b4 80h: 8200") << dd80 << 0 << QList<QByteArray>{dd80} << 0;
        const QByteArray dd83 = sd3(0xDD, QByteArray::fromHex("83"), 3 * 64 + 8);
        QTest::newRow("SD3 DD b4 83h: 3 x 64 + 8") << dd83 << 0 << QList<QByteArray>{dd83} << 0;
        const QByteArray dd02 = sd3(0xDD, QByteArray::fromHex("02"), 2 * 64 + 7);
        QTest::newRow("SD3 DD b4 02h: 2 x 64 + 7") << dd02 << 0 << QList<QByteArray>{dd02} << 0;

        const QByteArray dc = sd3(0xDC, QByteArray::fromHex("02 03"), 2 * 3 * 48 + 8);
        QTest::newRow("SD3 DC 2 x 3 x 48 + 8") << dc << 0 << QList<QByteArray>{dc} << 0;
        // 4 x 255 x 48 + 8 = 48968: refused at offset 5, and the SD1 behind it is found.
        QTest::newRow("SD3 DC too long")
            << QByteArray::fromHex("A2 01 80 DC 04 FF") + refusal << 0 << QList<QByteArray>{refusal} << 1;

        const QByteArray de = sd3(0xDE, QByteArray::fromHex("00 00"), 370);
        QTest::newRow("SD3 DE: 370") << de << 0 << QList<QByteArray>{de} << 0;

        const QByteArray da = sd3(0xDA, QByteArray::fromHex("01 02"), 2 * 14 + 8);
        QTest::newRow("SD3 DA 2 x 14 + 8") << da << 0 << QList<QByteArray>{da} << 0;
        // The 8650's list is 218 bytes whatever b5 says; b5 = 2 would make it 36.
        const QByteArray da8650 = sd3(0xDA, QByteArray::fromHex("01 02"), 218);
        QTest::newRow("SD3 DA of an 8650: 218") << da8650 << 8650 << QList<QByteArray>{da8650} << 0;
        QTest::newRow("SD3 DA 218 bytes, not an 8650") << da8650 << 2310 << QList<QByteArray>{} << 0;

        const QByteArray e0 = sd3(0xE0, QByteArray::fromHex("01 02 03"), 1 * 2 * 16 * 3 + 13);
        QTest::newRow("SD3 E0 1 x 2 x 16 x 3 + 13") << e0 << 0 << QList<QByteArray>{e0} << 0;
        const QByteArray e0Long = sd3(0xE0, QByteArray::fromHex("0F 10 0A"), 15 * 16 * 16 * 10 + 13);
        QTest::newRow("SD3 E0 of 38413 bytes") << e0Long << 0 << QList<QByteArray>{e0Long} << 0;
        // 16 x 16 x 16 x 16 + 13 does not fit a 16-bit length: refused at offset 6.
        QTest::newRow("SD3 E0 too long")
            << QByteArray::fromHex("A2 01 80 E0 10 10 10") + refusal << 0 << QList<QByteArray>{refusal} << 1;

        const QByteArray other = sd3(0x55, QByteArray::fromHex("AA"), 7);
        QTest::newRow("SD3 FC without a rule: 7") << other << 0 << QList<QByteArray>{other} << 0;

        QTest::newRow("bad FCS dropped silently")
            << withBadChecksum(sd2Reply) + refusal << 0 << QList<QByteArray>{refusal} << 0;
        QTest::newRow("reply to another address dropped")
            << simframe::sd2(kSensor, 1, 0xD2, QByteArray::fromHex("00 04")) + refusal << 0
            << QList<QByteArray>{refusal} << 0;
        // The 16h two bytes late ends the frame that overran; the next is found.
        QTest::newRow("overrun dropped at its 16h")
            << sd2Reply.left(10) + QByteArray::fromHex("00 00 16") + refusal << 0
            << QList<QByteArray>{refusal} << 0;
    }

    void lengthRules()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, sensorType);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(int, lengthErrors);

        for (int i = 0; i < lengthErrors; ++i)
            QTest::ignoreMessage(QtDebugMsg, kLengthError);
        QList<QByteArray> out;
        ByteAssembler assembler(
            [&](const quint8 *frame, quint16 length) {
                out.append(QByteArray(reinterpret_cast<const char *>(frame), length));
            },
            [sensorType] { return qint32(sensorType); });
        for (char c : stream)
            assembler.receiveByte(quint8(c));
        QCOMPARE(out, frames);
    }

    // A start byte and 40959 bytes that end no frame fill the buffer; the
    // next byte resets the assembler and is dropped, even a start byte.
    void fullBufferResetsAtNextByte()
    {
        QList<QByteArray> out;
        ByteAssembler assembler(
            [&](const quint8 *frame, quint16 length) {
                out.append(QByteArray(reinterpret_cast<const char *>(frame), length));
            },
            [] { return qint32(0); });
        const QByteArray refusal = QByteArray::fromHex("10 01 80 FD 7E 16");

        for (char c : QByteArray::fromHex("A2 01 80 55"))
            assembler.receiveByte(quint8(c));
        for (int i = 4; i < ByteAssembler::BufferSize; ++i)
            assembler.receiveByte(0x00);
        QCOMPARE(int(assembler.receivedLength()), ByteAssembler::BufferSize);

        assembler.receiveByte(0x10);
        QCOMPARE(assembler.receivedLength(), quint16(0));
        for (char c : refusal.mid(1))
            assembler.receiveByte(quint8(c));
        QVERIFY(out.isEmpty());

        for (char c : refusal)
            assembler.receiveByte(quint8(c));
        QCOMPARE(out, QList<QByteArray>{refusal});
    }
};

QTEST_GUILESS_MAIN(tst_byteassembler)
#include "tst_byteassembler.moc"
