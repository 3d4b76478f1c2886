// The parameter commands (FC D4 reads, D5 writes): the generic reader with
// computed output ids, all 63 fixed-id output readers and the twelve other
// readers, the four writes (the amplification without retries, 23 bytes),
// the worked frames and names, and nothing at all while the guard is closed.
#include <QtTest>

#include "buildertest.h"
#include "commandname.h"

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;
using Reader = void (L::*)();

// A read sends FC D4 and the 16-bit id with no data behind it. Time-out, retries and acquisition
// stay at the defaults of Expect.
Expect rd(int id)
{
    return {0xD4, id};
}

// The data is written as hex text in wire order, high byte first. Three retries are the normal
// case; the amplification row passes 0 instead.
Expect wr(int id, const char *data, int retries = 3)
{
    return {0xD5, id, hex(data), Normal, retries};
}

// Ties one parameter number to its three member functions, so that a single line of the table
// yields three test rows. A pointer put in the wrong column shows up as a wrong high byte in the
// frame, one on the wrong line as a wrong low byte.
struct OutputReaders {
    const char *name;
    // Low byte of the id. It is stored rather than taken from the position in the table, because
    // the numbers jump from 0Eh to 15h.
    int k;
    // Index 0 is output 1, so output n is found at n - 1.
    Reader output[3];
};

// The output parameters k of outputs 1, 2, 3 (ids 01k, 02k, 03k).
const OutputReaders kOutputReaders[] = {
    {"Enabled", 0x00, {&L::command_getOutput1Enabled, &L::command_getOutput2Enabled, &L::command_getOutput3Enabled}},
    {"RisingDelay", 0x01, {&L::command_getOutput1RisingDelay, &L::command_getOutput2RisingDelay, &L::command_getOutput3RisingDelay}},
    {"FallingDelay", 0x02, {&L::command_getOutput1FallingDelay, &L::command_getOutput2FallingDelay, &L::command_getOutput3FallingDelay}},
    {"Parameter03", 0x03, {&L::command_getOutput1Parameter03, &L::command_getOutput2Parameter03, &L::command_getOutput3Parameter03}},
    {"Setting1", 0x04, {&L::command_getOutput1Setting1, &L::command_getOutput2Setting1, &L::command_getOutput3Setting1}},
    {"Setting2", 0x05, {&L::command_getOutput1Setting2, &L::command_getOutput2Setting2, &L::command_getOutput3Setting2}},
    {"Parameter06", 0x06, {&L::command_getOutput1Parameter06, &L::command_getOutput2Parameter06, &L::command_getOutput3Parameter06}},
    {"Parameter07", 0x07, {&L::command_getOutput1Parameter07, &L::command_getOutput2Parameter07, &L::command_getOutput3Parameter07}},
    {"Parameter08", 0x08, {&L::command_getOutput1Parameter08, &L::command_getOutput2Parameter08, &L::command_getOutput3Parameter08}},
    {"Parameter09", 0x09, {&L::command_getOutput1Parameter09, &L::command_getOutput2Parameter09, &L::command_getOutput3Parameter09}},
    {"Parameter0A", 0x0A, {&L::command_getOutput1Parameter0A, &L::command_getOutput2Parameter0A, &L::command_getOutput3Parameter0A}},
    {"Parameter0B", 0x0B, {&L::command_getOutput1Parameter0B, &L::command_getOutput2Parameter0B, &L::command_getOutput3Parameter0B}},
    {"Parameter0C", 0x0C, {&L::command_getOutput1Parameter0C, &L::command_getOutput2Parameter0C, &L::command_getOutput3Parameter0C}},
    {"Parameter0D", 0x0D, {&L::command_getOutput1Parameter0D, &L::command_getOutput2Parameter0D, &L::command_getOutput3Parameter0D}},
    {"Parameter0E", 0x0E, {&L::command_getOutput1Parameter0E, &L::command_getOutput2Parameter0E, &L::command_getOutput3Parameter0E}},
    {"Filter", 0x15, {&L::command_getOutput1Filter, &L::command_getOutput2Filter, &L::command_getOutput3Filter}},
    {"Signal", 0x16, {&L::command_getOutput1Signal, &L::command_getOutput2Signal, &L::command_getOutput3Signal}},
    {"Parameter17", 0x17, {&L::command_getOutput1Parameter17, &L::command_getOutput2Parameter17, &L::command_getOutput3Parameter17}},
    {"Parameter18", 0x18, {&L::command_getOutput1Parameter18, &L::command_getOutput2Parameter18, &L::command_getOutput3Parameter18}},
    {"MinRangeFilterExtended", 0x19, {&L::command_getOutput1MinRangeFilterExtended, &L::command_getOutput2MinRangeFilterExtended, &L::command_getOutput3MinRangeFilterExtended}},
    {"MaxRangeFilterExtended", 0x1A, {&L::command_getOutput1MaxRangeFilterExtended, &L::command_getOutput2MaxRangeFilterExtended, &L::command_getOutput3MaxRangeFilterExtended}},
};

const QList<Row> &tableRows()
{
    // Built once, on the first call, and kept until the program ends, so the reference handed out
    // stays valid and later calls see the same rows.
    static const QList<Row> table = [] {
        QList<Row> t;
        for (const OutputReaders &r : kOutputReaders) {
            // n starts at 1 because it is also the high byte of the id: output 2 with k = 19h
            // gives (2 << 8) | 19h = 0219h. The 21 lines times three outputs make 63 rows.
            for (int n = 1; n <= 3; ++n) {
                // Copied so that the lambda can hold it by value. The row is run long after this
                // loop has ended, when a captured reference to a local would dangle.
                const Reader reader = r.output[n - 1];
                t << Row("getOutput" + QByteArray::number(n) + r.name, [reader](L &l) { (l.*reader)(); },
                         {rd((n << 8) | r.k)});
            }
        }
        // The readers that take the output as an argument must reach the same ids as the fixed
        // ones above: output 3 gives 0300h, 0315h and 0316h. Enabled has k = 0, so the shifted
        // output number is already the whole id.
        for (int n = 1; n <= 3; ++n) {
            const QByteArray arg = "(" + QByteArray::number(n) + ")";
            t << Row("getOutputEnabled" + arg, [n](L &l) { l.command_getOutputEnabled(char(n)); }, {rd(n << 8)})
              << Row("getOutputFilter" + arg, [n](L &l) { l.command_getOutputFilter(short(n)); }, {rd((n << 8) | 0x15)})
              << Row("getOutputSignal" + arg, [n](L &l) { l.command_getOutputSignal(short(n)); }, {rd((n << 8) | 0x16)});
        }
        // The ids here are written out instead of computed, so they check the commands
        // independently. The argument -1 must go out as its 16-bit pattern FFFFh. The
        // amplification values use a different number for each byte, 00 01 up to 08 09 and then fe
        // dc, so that swapped arguments or swapped bytes cannot go unnoticed; its first argument,
        // 1, also takes two bytes.
        t << Row("getParameter(0119h)", [](L &l) { l.command_getParameter(0x0119); }, {rd(0x0119)})
          << Row("getParameter(-1)", [](L &l) { l.command_getParameter(-1); }, {rd(0xFFFF)})
          << Row("getParameter0000", [](L &l) { l.command_getParameter0000(); }, {rd(0x0000)})
          << Row("getParameter0001", [](L &l) { l.command_getParameter0001(); }, {rd(0x0001)})
          << Row("getElevationEnable", [](L &l) { l.command_getElevationEnable(); }, {rd(0x0500)})
          << Row("getAzimuthEnable", [](L &l) { l.command_getAzimuthEnable(); }, {rd(0x0501)})
          << Row("getElevationAngle", [](L &l) { l.command_getElevationAngle(); }, {rd(0x0502)})
          << Row("getParameter0503", [](L &l) { l.command_getParameter0503(); }, {rd(0x0503)})
          << Row("getElevationHeight", [](L &l) { l.command_getElevationHeight(); }, {rd(0x0504)})
          << Row("getAzimuthOffset", [](L &l) { l.command_getAzimuthOffset(); }, {rd(0x0505)})
          << Row("getDetectionProcessing", [](L &l) { l.command_getDetectionProcessing(); }, {rd(0x0600)})
          << Row("getThresholdAlgorithm", [](L &l) { l.command_getThresholdAlgorithm(); }, {rd(0x0601)})
          << Row("getThresholdInterval", [](L &l) { l.command_getThresholdInterval(); }, {rd(0x0602)})
          << Row("getAutomaticAmplification", [](L &l) { l.command_getAutomaticAmplification(); }, {rd(0x0700)})
          << Row("setDetectionProcessing", [](L &l) { l.command_setDetectionProcessing(2); }, {wr(0x0600, "00 02")})
          << Row("setThresholdAlgorithm", [](L &l) { l.command_setThresholdAlgorithm(0x0102); }, {wr(0x0601, "01 02")})
          << Row("setThresholdInterval", [](L &l) { l.command_setThresholdInterval(0xFFFF); }, {wr(0x0602, "ff ff")})
          << Row("setAutomaticAmplification",
                 [](L &l) { l.command_setAutomaticAmplification(1, 0x0203, 0x0405, 0x0607, 0x0809, 0xFEDC); },
                 {wr(0x0700, "00 01 02 03 04 05 06 07 08 09 fe dc", 0)});
        return t;
    }();
    return table;
}

} // namespace

// rows() gives the base class this file's table. The private slots are run by QtTest as tests of
// their own, for what a table row does not express.
class tst_commands_d4d5 : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return tableRows(); }

private slots:
    // The computed id and the fixed one give the same frame, worked by hand.
    void outputEnabledWorkedFrame()
    {
        BuilderFixture f;
        f.link().command_getOutputEnabled(2);
        f.link().command_getOutput2Enabled();
        const QList<Sent> sent = f.take();
        // A failed QCOMPARE leaves the function, so checking the size first protects the indexing
        // below.
        QCOMPARE(sent.size(), 2);
        // The length 05 counts 80 01 d4 02 00. Their sum is 157h, of which the low byte 57 is sent
        // before the closing 16.
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 05 05 68 80 01 d4 02 00 57 16").toHex(' '));
        QCOMPARE(sent[1].frame, sent[0].frame);
    }

    // Checks which text commandName gives for frames the link itself has built, so that the
    // builder and the naming are tested against each other.
    void frameNames()
    {
        BuilderFixture f;
        f.link().command_getParameter(0x0119);
        // The same parameter as above but for output 2. The read is built normally, yet the naming
        // knows no text for this id.
        f.link().command_getParameter(0x0219);
        f.link().command_setAutomaticAmplification(0, 0, 0, 0, 0, 0);
        const QList<Sent> sent = f.take();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(commandName(sent[0].frame), QStringLiteral("min range output1 filter extended"));
        QCOMPARE(commandName(sent[1].frame), QStringLiteral("Unknown Subfunction code"));
        // Four header bytes, 17 counted bytes, the sum and the closing 16 make 23. The 17 (11h)
        // are 80 01, d5, two id bytes and six 16-bit values.
        QCOMPARE(sent[2].frame.size(), 23);
        QCOMPARE(int(quint8(sent[2].frame.at(1))), 0x11);
        QCOMPARE(commandName(sent[2].frame), QStringLiteral("Only commands are implemented up to now"));
    }
};

// Needs no GUI. The moc include that follows is required because the class with Q_OBJECT is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_commands_d4d5)
#include "tst_commands_d4d5.moc"
