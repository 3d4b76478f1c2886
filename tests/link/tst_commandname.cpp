// Command names: the Part's edge cases, a sample from every table, the two
// lookups of D6/D7, and frames too short for the bytes their row reads (each
// frame is handed over in a buffer of exactly its size, so ASan sees overreads).
#include <QtTest>

#include <cstring>
#include <memory>

#include "commandname.h"

namespace {

// 68 LE LE 68 80 01 followed by the FC and data; FCS and end byte do not
// matter to commandName and are left at 00 16.
QByteArray request(const char *fcAndData)
{
    // QByteArray::fromHex skips characters that are not hex digits, so the spaces in the row
    // strings are only for reading: "D1 0102 01" becomes the four bytes D1 01 02 01. With the six
    // header bytes in front, the FC always lands at index 6.
    const QByteArray body = QByteArray::fromHex(fcAndData);
    QByteArray frame = QByteArray::fromHex("68 00 00 68 80 01") + body + QByteArray::fromHex("00 16");
    // Both length bytes have to agree, and they count DA and SA as well as the body: request("D1
    // 0102 01") has a body of 4 and so LE 06. The two zeros in the header above are placeholders
    // until this line.
    frame[1] = frame[2] = char(2 + body.size()); // DA, SA, FC and data
    return frame;
}

// QCOMPARE compares whole strings, so the spelling and case of every expected text are part of the
// test.
const QString unknownSub = QStringLiteral("Unknown Subfunction code");
const QString onlyCommands = QStringLiteral("Only commands are implemented up to now");

} // namespace

class tst_commandname : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        // The column names and types must match the QFETCH calls in names(), which runs once for
        // each row added here.
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QString>("name");

        // The shortest input: names() then allocates zero bytes, so reading even the start byte
        // would be an overread.
        QTest::newRow("empty") << QByteArray() << "no command";
        QTest::newRow("SD1") << QByteArray::fromHex("10 01 80 FD 7E 16") << "NO SD2 command";
        QTest::newRow("SD3") << QByteArray::fromHex("A2 01 80 DD 00 5E 16") << "NO SD2 command";

        QTest::newRow("D1 0000") << request("D1 0000") << "Start Acquisition";
        // This row and the next hold the same two key bytes in opposite order. Only 00E9 has a
        // name, so a lookup that read the key low byte first would fail both.
        QTest::newRow("D1 E900") << request("D1 E900") << unknownSub;
        QTest::newRow("D1 00E9") << request("D1 00E9") << "Engineering commands enable";
        QTest::newRow("D1 EA02") << request("D1 EA02") << unknownSub;
        // Two keys, 00EB and E303, share one name, so a name does not identify a key.
        QTest::newRow("D1 00EB") << request("D1 00EB") << "Poti shutdown";
        QTest::newRow("D1 E303") << request("D1 E303") << "Poti shutdown";
        // Bytes after the key must not affect the lookup; here the value 01 follows key 0102.
        QTest::newRow("D1 0102 with value") << request("D1 0102 01") << "calibrate potis";
        QTest::newRow("D1 012E") << request("D1 012E") << "set EOL or USER envelope";
        QTest::newRow("D1 E0FF") << request("D1 E0FF 12 34 56") << "SPI Data on CS_PLL";
        QTest::newRow("D1 E101") << request("D1 E101") << "Engineering command enalbe cyclical output of raw data";
        QTest::newRow("D1 E3FD") << request("D1 E3FD 05") << "CS Poti set";
        QTest::newRow("D1 ED37") << request("D1 ED37") << "get Current Interface Correction Params";
        QTest::newRow("D1 0121 not named") << request("D1 0121") << unknownSub;
        QTest::newRow("D1 E206 not named") << request("D1 E206") << unknownSub;

        QTest::newRow("D2 0003") << request("D2 0003") << "Read Center Frequency";
        QTest::newRow("D2 0019") << request("D2 0019") << "Threshold Bins";
        QTest::newRow("D2 0004 not named") << request("D2 0004") << unknownSub;
        // D3 is looked up apart from D2 even where the names are related, and the data after the
        // key does not turn 0014 into a named command.
        QTest::newRow("D3 0014") << request("D3 0014 0001") << unknownSub;
        QTest::newRow("D3 0015") << request("D3 0015 00000001") << "Write Serial Number";
        QTest::newRow("D3 0000") << request("D3 0000") << "Serial System";
        QTest::newRow("D4 0709") << request("D4 0709") << "Get temperatur range warning switch";
        QTest::newRow("D4 0119") << request("D4 0119") << "min range output1 filter extended";
        QTest::newRow("D4 0100 not named") << request("D4 0100") << unknownSub;

        // Reading has one name for factor and offset together, while writing tells them apart:
        // under D7, 00E3 is a factor and 00F7 an offset. The amplitude and phase rows below follow
        // the same pattern.
        QTest::newRow("D6 00E5") << request("D6 00E5") << "Read Range Factor and Offset";
        QTest::newRow("D6 00EF") << request("D6 00EF") << "Read Range Factor and Offset";
        QTest::newRow("D7 00E3") << request("D7 00E3") << "Write Range Factor";
        QTest::newRow("D7 00F7") << request("D7 00F7") << "Write Range Offset";
        QTest::newRow("D6 012A") << request("D6 012A") << "Read Range Amplitude and Phase";
        QTest::newRow("D7 013F") << request("D7 013F") << "Write Range Phase";
        // The same key under D7 and D6 differs only in the verb, so the FC has to take part in
        // forming the name.
        QTest::newRow("D7 0103") << request("D7 0103") << "Write Product, DSP, RFE";
        QTest::newRow("D6 0103") << request("D6 0103") << "Read Product, DSP, RFE";
        QTest::newRow("D6 00D7") << request("D6 00D7") << "Threshold Alpha UK";
        QTest::newRow("D7 00D8") << request("D7 00D8") << "Threshold Alpha US";
        QTest::newRow("D7 0217") << request("D7 0217") << "Write DSP Temperature Sensor";
        QTest::newRow("D6 0104 not named") << request("D6 0104") << unknownSub;
        // 0140 lies one past 013F, the last key of the phase range, and so checks that the range
        // ends there.
        QTest::newRow("D6 0140 not named") << request("D6 0140") << unknownSub;
        QTest::newRow("D6 00D0 not named") << request("D6 00D0") << unknownSub;

        QTest::newRow("DE 0000") << request("DE 0000") << "Reset Error Buffer";
        QTest::newRow("DE FFFF") << request("DE FFFF") << "Bootmode activated";
        QTest::newRow("DE 0002 not named") << request("DE 0002") << unknownSub;

        // DF is followed by a one-byte operation, not a two-byte key. The next row adds FF and
        // expects the same name, which a lookup on 04FF would miss.
        QTest::newRow("DF 04") << request("DF 04") << "EEPROM Save and Appl. Data";
        QTest::newRow("DF 04 FF") << request("DF 04 FF") << "EEPROM Save and Appl. Data";
        QTest::newRow("DF 00") << request("DF 00") << "EEPROM Set Default";
        QTest::newRow("DF 09") << request("DF 09 00") << "EEPROM Test";
        QTest::newRow("DF 0A") << request("DF 0A") << unknownSub;

        // From here to E0 the FC alone gives the name, with or without data behind it.
        QTest::newRow("DA") << request("DA 01") << "get TargetList";
        QTest::newRow("DC") << request("DC") << "get RawData";
        QTest::newRow("DD") << request("DD") << "get FFT";
        QTest::newRow("E0") << request("E0") << "get RawSignals";

        QTest::newRow("D5 0700") << request("D5 0700 0001") << onlyCommands;
        QTest::newRow("AF") << request("AF") << onlyCommands;
        QTest::newRow("AE") << request("AE 0003") << onlyCommands;
        QTest::newRow("E1") << request("E1") << onlyCommands;
        QTest::newRow("CA") << request("CA 01") << onlyCommands;

        // Shorter than the bytes the row reads (FC at 6, key at 7-8).
        QTest::newRow("SD2 start only") << QByteArray::fromHex("68") << unknownSub;
        QTest::newRow("no FC") << QByteArray::fromHex("68 03 03 68 80 01") << unknownSub;
        // Eight bytes, so index 7 exists but the second key byte at index 8 does not; half a key
        // must count as unknown.
        QTest::newRow("D1 half a key") << QByteArray::fromHex("68 05 05 68 80 01 D1 00") << unknownSub;
        QTest::newRow("D6 no key") << QByteArray::fromHex("68 05 05 68 80 01 D6") << unknownSub;
        QTest::newRow("DF no operation") << QByteArray::fromHex("68 04 04 68 80 01 DF") << unknownSub;
        // The operation at index 7 is the last byte, and that is enough: DF needs eight bytes
        // where a two-byte key needs nine.
        QTest::newRow("DF operation only") << QByteArray::fromHex("68 04 04 68 80 01 DF 03") << "EEPROM Save Appl. Data";
        QTest::newRow("DA FC only") << QByteArray::fromHex("68 03 03 68 80 01 DA") << "get TargetList";
        QTest::newRow("D5 FC only") << QByteArray::fromHex("68 03 03 68 80 01 D5") << onlyCommands;
    }
    void names()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QString, name);
        // A QByteArray that owns its data keeps a terminating zero behind it, which would hide an
        // overread by one byte. The copy has no such spare byte, and fromRawData refers to it
        // without copying, so the buffer must outlive the call.
        std::unique_ptr<char[]> exact(new char[size_t(frame.size())]);
        std::memcpy(exact.get(), frame.constData(), size_t(frame.size()));
        QCOMPARE(commandName(QByteArray::fromRawData(exact.get(), frame.size())), name);
    }

    void everyChannelOfARangeCorrectionKey()
    {
        QByteArray frame = request("D7 0130");
        for (int channel = 0; channel < 16; ++channel) {
            // Index 8 is the low key byte, so the loop runs through keys 0130 to 013F; all sixteen
            // must give the same name.
            frame[8] = char(0x30 + channel);
            QCOMPARE(commandName(frame), QStringLiteral("Write Range Phase"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_commandname)
#include "tst_commandname.moc"
