// Frames: the check sum, every result code of the frame check with the order
// of its tests, frames too short for their kind, and the SD2 builders. Frames
// are written out by hand, their FCS summed by hand in the row's comment.
#include <QtTest>

#include <cstring>
#include <memory>

#include "hexbytes.h"
#include "pexa2310_frame.h"

namespace {

// Runs checkFrame on a heap copy of exactly the frame's length, so that a
// read past the end is an ASan error.
quint16 checkExact(const QByteArray &frame)
{
    // A QByteArray keeps a terminating zero behind its data, which would hide a read one byte too
    // far. An empty frame gives an array of length zero, where any read is an error.
    std::unique_ptr<quint8[]> exact(new quint8[size_t(frame.size())]);
    std::memcpy(exact.get(), frame.constData(), size_t(frame.size()));
    return checkFrame(exact.get(), quint16(frame.size()));
}

} // namespace

class tst_frame : public QObject
{
    Q_OBJECT
private slots:
    void checksumSumsModulo256_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("sum");
        // 80 + 01 + D6 + 01 + 04 = 15Ch, of which the low byte 5Ch remains.
        QTest::newRow("request D6 0104") << hex("80 01 D6 01 04") << 0x5C; // 15Ch
        QTest::newRow("one byte") << hex("A7") << 0xA7;
        QTest::newRow("wraps twice") << hex("FF FF FF") << 0xFD;         // 2FDh
        QTest::newRow("to zero") << hex("80 80") << 0x00;
    }
    void checksumSumsModulo256()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, sum);
        // EEh is the sum of none of the rows, so a call that left the output untouched would show.
        quint8 out = 0xEE;
        // The second pointer is the last byte itself, not one past it, hence the - 1. The row with
        // one byte passes the same address twice.
        QVERIFY(checksum(bytes.constData(), bytes.constData() + bytes.size() - 1, out));
        QCOMPARE(int(out), sum);
    }

    void checksumRefusesLastBeforeFirst()
    {
        const QByteArray bytes = hex("01 02 03");
        quint8 out = 0xEE;
        // The last byte lies one before the first. The call is refused and sets the output to 0
        // instead of leaving EEh in it.
        QVERIFY(!checksum(bytes.constData() + 2, bytes.constData() + 1, out));
        QCOMPARE(int(out), 0);
        // Two null pointers are equal, so the order of the two is not what refuses this call; null
        // is turned down in its own right.
        QVERIFY(!checksum(static_cast<const quint8 *>(nullptr), nullptr, out));
    }

    void checkFrameCodes_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<int>("code");
        using namespace Pexa2310Frame;

        // SD2 reply D2 0004: 01 + 80 + D2 + 00 + 04 = 157h.
        QTest::newRow("SD2 valid") << hex("68 05 05 68 01 80 D2 00 04 57 16") << int(Valid);
        // 16h is also the end byte. A check that searched for it would end this frame at index 9,
        // two bytes early.
        QTest::newRow("SD2 16h inside the data") // 01+80+D2+00+04+16 = 16Dh
            << hex("68 06 06 68 01 80 D2 00 04 16 6D 16") << int(Valid);
        QTest::newRow("SD2 FCS wraps") // 01 + 5 x FF = 4FCh
            << hex("68 06 06 68 01 FF FF FF FF FF FC 16") << int(Valid);
        QTest::newRow("SD2 LE bytes differ, sum right") << hex("68 05 06 68 01 80 D2 00 04 57 16") << int(LengthBytesDiffer);
        QTest::newRow("SD2 second start byte") << hex("68 05 05 67 01 80 D2 00 04 57 16") << int(DelimiterWrong);
        QTest::newRow("SD2 end byte") << hex("68 05 05 68 01 80 D2 00 04 57 17") << int(DelimiterWrong);
        QTest::newRow("SD2 DA is the device address") // 80+80+D2+00+04 = 1D6h
            << hex("68 05 05 68 80 80 D2 00 04 D6 16") << int(AddressWrong);
        // The sum is right (01 + 01 + D2 + 00 + 04 = 1D8h), so only the source address can fail.
        // The row with the wrapped FCS shows that 80h is not the only source accepted.
        QTest::newRow("SD2 SA is 1") << hex("68 05 05 68 01 01 D2 00 04 D8 16") << int(AddressWrong);
        // LE counts from DA to the end of the data, and six more bytes frame it: LE 5 asks for 11
        // bytes, and this frame has 12.
        QTest::newRow("SD2 one byte too many") << hex("68 05 05 68 01 80 D2 00 04 00 57 16") << int(LengthWrong);
        QTest::newRow("SD2 one byte too few") << hex("68 05 05 68 01 80 D2 00 57 16") << int(LengthWrong);
        QTest::newRow("SD2 FCS") << hex("68 05 05 68 01 80 D2 00 04 58 16") << int(ChecksumWrong);

        // When several tests would fail, the first in order decides.
        QTest::newRow("order LE before delimiter") << hex("68 05 06 67 80 01 D2 00 04 00 17") << int(LengthBytesDiffer);
        // The LE bytes agree now, and the second start byte 67h decides, although the addresses
        // and the FCS are wrong as well.
        QTest::newRow("order delimiter before address") << hex("68 05 05 67 80 01 D2 00 04 00 16") << int(DelimiterWrong);
        // Nine bytes where LE asks for 11, yet the end byte passes: it is looked for at the end of
        // the bytes received, not where LE would put it.
        QTest::newRow("order address before length") << hex("68 05 05 68 80 01 D2 00 16") << int(AddressWrong);
        // Ten bytes instead of 11. The FCS is wrong too, but it is not reached.
        QTest::newRow("order length before FCS") << hex("68 05 05 68 01 80 D2 00 00 16") << int(LengthWrong);

        // SD1 error reply: 01 + 80 + FD = 17Eh.
        QTest::newRow("SD1 valid") << hex("10 01 80 FD 7E 16") << int(Valid);
        QTest::newRow("SD1 end byte") << hex("10 01 80 FD 7E 17") << int(DelimiterWrong);
        QTest::newRow("SD1 DA") << hex("10 80 80 FD FD 16") << int(AddressWrong);
        // 01 + 01 + FD = FFh, so the FCS is right and the source address alone is at fault.
        QTest::newRow("SD1 SA is 1") << hex("10 01 01 FD FF 16") << int(AddressWrong);
        QTest::newRow("SD1 FCS") << hex("10 01 80 FD 7F 16") << int(ChecksumWrong);
        QTest::newRow("SD1 order end before address") << hex("10 80 01 FD 7E 00") << int(DelimiterWrong);

        // SD3 detection data without bins: 01 + 80 + DD + 00 = 15Eh.
        QTest::newRow("SD3 valid") << hex("A2 01 80 DD 00 5E 16") << int(Valid);
        QTest::newRow("SD3 end byte") << hex("A2 01 80 DD 00 5E 00") << int(DelimiterWrong);
        QTest::newRow("SD3 addresses swapped") << hex("A2 80 01 DD 00 5E 16") << int(AddressWrong);
        QTest::newRow("SD3 FCS") << hex("A2 01 80 DD 00 5F 16") << int(ChecksumWrong);

        // A start byte other than 68h, 10h and A2h passes unchecked, so Valid by itself does not
        // tell a caller that the frame is of a known kind.
        QTest::newRow("other start byte") << hex("55 00 00") << int(Valid);

        // Too short for their kind: never valid, never read past the end.
        QTest::newRow("empty") << QByteArray() << int(DelimiterWrong);
        QTest::newRow("SD2 start byte only") << hex("68") << int(DelimiterWrong);
        // The repeated LE is not there, which counts as differing from the first.
        QTest::newRow("SD2 start and LE") << hex("68 05") << int(LengthBytesDiffer);
        QTest::newRow("SD2 header only") << hex("68 05 05 68 01 16") << int(LengthWrong);
        // With LE 0 six bytes are the right length, so the frame gets as far as the FCS test.
        // There is nothing to sum, and the 01 in the FCS position does not match.
        QTest::newRow("SD2 LE 0") << hex("68 00 00 68 01 16") << int(ChecksumWrong);
        QTest::newRow("SD1 start byte only") << hex("10") << int(DelimiterWrong);
        // The 16h serves as a correct end byte, so the test for it passes and the lack of
        // addresses is what gets reported.
        QTest::newRow("SD1 start and end") << hex("10 16") << int(AddressWrong);
        QTest::newRow("SD3 start and end") << hex("A2 16") << int(AddressWrong);
        QTest::newRow("SD1 without FCS") << hex("10 01 16") << int(ChecksumWrong);
    }
    void checkFrameCodes()
    {
        QFETCH(QByteArray, frame);
        QFETCH(int, code);
        QCOMPARE(int(checkExact(frame)), code);
    }

    void buildsRequestFrames_data()
    {
        QTest::addColumn<QByteArray>("built");
        QTest::addColumn<QByteArray>("expected");
        using namespace Pexa2310Frame;
        QTest::newRow("read info 0104") // 80+01+D6+01+04 = 15Ch
            << subCodeRequestFrame(0x80, 0xD6, 0x0104) << hex("68 05 05 68 80 01 D6 01 04 5C 16");
        QTest::newRow("frequency channel")
            << subCodeRequestFrame(DEFAULT_DEVICE_ADDRESS, 0xD2, 0x0004) << hex("68 05 05 68 80 01 D2 00 04 57 16");
        // FF + 01 wraps to 00, so the FCS equals the function code D1h.
        QTest::newRow("address 255 wraps") // FF+01+D1 = 1D1h
            << subCodeRequestFrame(0xFF, 0xD1, 0x0000) << hex("68 05 05 68 FF 01 D1 00 00 D1 16");
        // LE is 7: two addresses, the function code, two bytes of sub-code and two of value, both
        // high byte first.
        QTest::newRow("sub-code and value") // 80+01+D3+00+04+12+34 = 19Eh
            << subCodeRequestFrame(0x80, 0xD3, 0x0004, bigEndian16(0x1234))
            << hex("68 07 07 68 80 01 D3 00 04 12 34 9E 16");
        QTest::newRow("one data byte") // 80+01+DA+02 = 15Dh
            << requestFrame(0x80, 0xDA, hex("02")) << hex("68 04 04 68 80 01 DA 02 5D 16");
        QTest::newRow("no data") // 80+01+DC = 15Dh
            << requestFrame(0x80, 0xDC) << hex("68 03 03 68 80 01 DC 5D 16");
        // sd2Frame takes the destination before the source. The FCS equals that of the request
        // above, as swapping the two addresses does not change the sum.
        QTest::newRow("reply from the sensor")
            << sd2Frame(PC_ADDRESS, 0x80, 0xD2, hex("00 04")) << hex("68 05 05 68 01 80 D2 00 04 57 16");
        QTest::newRow("32-bit value high byte first")
            << bigEndian32(0x01020304) << hex("01 02 03 04");
    }
    void buildsRequestFrames()
    {
        QFETCH(QByteArray, built);
        QFETCH(QByteArray, expected);
        // Compared as spaced hex so that a failure prints readable bytes.
        QCOMPARE(built.toHex(' '), expected.toHex(' '));
    }

    void builtRepliesPassTheCheck()
    {
        // What the builder makes, the check accepts, at every data length.
        for (int n = 0; n <= Pexa2310Frame::SD2_MAX_DATA; ++n) {
            QByteArray data(n, '\0');
            // 37 is odd, so the values repeat only after 256 bytes and longer data contains the
            // framing bytes too: index 111 gives 4118, whose low byte is 16h.
            for (int i = 0; i < n; ++i)
                data[i] = char(i * 37 + 11);
            const QByteArray frame = Pexa2310Frame::sd2Frame(Pexa2310Frame::PC_ADDRESS, 0x80, 0xD4, data);
            // The 3 stands for the two addresses and the function code. Without data that makes 9
            // bytes, as in the "no data" row.
            QCOMPARE(frame.size(), n + 3 + Pexa2310Frame::SD2_OVERHEAD);
            QCOMPARE(checkFrame(frame.constData(), quint16(frame.size())), quint16(Pexa2310Frame::Valid));
        }
    }

    void refusesDataLongerThanLeCounts()
    {
        const QByteArray tooLong(Pexa2310Frame::SD2_MAX_DATA + 1, '\x01');
        // Has to come before the call that warns. It also makes the test fail if the warning does
        // not appear.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("do not fit one frame"));
        // An empty array is how the builder reports refusal, so nothing cut short can be sent by
        // mistake.
        QVERIFY(Pexa2310Frame::requestFrame(0x80, 0xD5, tooLong).isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_frame)
#include "tst_frame.moc"
