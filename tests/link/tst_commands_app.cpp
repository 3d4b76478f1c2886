// Application parameter commands (FC D5 writes, their D4 readers and the LED
// configuration D3 002D): every method's frame, time-out and retries with the
// acquisition stopped and running; x10 and x100 rounded halves away from zero
// (0 and NaN give 0) and saturated with a debug line; the second line-filter
// value x10 as an integer; the range threshold + 0.5 and cut (no branch for
// negative values); the refused potentiometers with their debug line and the
// silent ones; the LED write to address 0; and nothing at all while the
// guard is closed.
#include <QtTest>

#include "buildertest.h"

#include <cmath>

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;

// Expectation for a write. The id holds the two bytes that follow the FC, high byte first, and
// data is the hex text of what comes after them: d5(0x0207, "ff f1") stands for D5 02 07 FF F1,
// which is output 2, parameter 07, value -1.5 sent as -15. The arguments not given here are the
// ones the LED row at the end of the table spells out.
Expect d5(int id, const char *data)
{
    return {0xD5, id, hex(data)};
}

// Expectation for a reader. The default of no data fits readers whose id says everything, such as
// getCalPoti(4), where the number is added to the id: 0680h + 4 = 0684h. Readers that select by
// argument send each selector as a single byte, so getRangeTempThresholdSwitch(0,2) carries 00 02.
Expect d4(int id, const char *data = "")
{
    return {0xD4, id, hex(data)};
}

// Hands out a reference, which stays valid because the list is a function-local static; rows()
// passes the same reference on.
const QList<Row> &tableRows()
{
    // The lambda runs once, on the first call, and later calls get the finished list. It is there
    // so that rows needing more than an initializer can be appended before the list becomes const.
    static const QList<Row> table = [] {
        // Each row gives a label, a call on the link and the frames expected from it;
        // getCalPoti(5) has no third part because nothing may be sent. The rounding rows sit on
        // halves: -0.25 x 10 = -2.5 gives -3, FF FD, and 0.125 x 100 = 12.5 gives 13, 00 0D.
        // 3276.7 and -3276.8 reach the ends of the signed 16-bit field, 7F FF and 80 00, and 6553
        // x 10 = 65530 still fits the unsigned one, all without a debug line. The range threshold
        // is scaled by 10000 into four bytes: 2.5 gives 25000, 00 00 61 A8.
        QList<Row> t = {
            // Per-output 16-bit values: id n << 8 | k.
            {"setOutputEnabled(1,1)", [](L &l) { l.command_setOutputEnabled(1, 1); }, {d5(0x0100, "00 01")}},
            {"setOutputRisingDelay(ABCDh,2)", [](L &l) { l.command_setOutputRisingDelay(0xABCD, 2); },
             {d5(0x0201, "ab cd")}},
            {"setOutputFallingDelay(300,3)", [](L &l) { l.command_setOutputFallingDelay(300, 3); },
             {d5(0x0302, "01 2c")}},
            {"setOutputSetting1(7,1)", [](L &l) { l.command_setOutputSetting1(7, 1); }, {d5(0x0104, "00 07")}},
            {"setOutputSetting2(FFFFh,3)", [](L &l) { l.command_setOutputSetting2(0xFFFF, 3); },
             {d5(0x0305, "ff ff")}},
            {"setOutputParameter0E(3,2)", [](L &l) { l.command_setOutputParameter0E(3, 2); }, {d5(0x020E, "00 03")}},
            {"setOutputFilter(4,1)", [](L &l) { l.command_setOutputFilter(4, 1); }, {d5(0x0115, "00 04")}},
            {"setOutputSignal(2,3)", [](L &l) { l.command_setOutputSignal(2, 3); }, {d5(0x0316, "00 02")}},
            {"setOutputParameter17(99,1)", [](L &l) { l.command_setOutputParameter17(99, 1); }, {d5(0x0117, "00 63")}},
            {"setOutputParameter18(99,2)", [](L &l) { l.command_setOutputParameter18(99, 2); }, {d5(0x0218, "00 63")}},

            // x10 rounded, halves away from zero.
            {"setOutputParameter06(1.5,1)", [](L &l) { l.command_setOutputParameter06(1.5, 1); }, {d5(0x0106, "00 0f")}},
            {"setOutputParameter07(-1.5,2)", [](L &l) { l.command_setOutputParameter07(-1.5, 2); },
             {d5(0x0207, "ff f1")}},
            {"setOutputParameter08(12.34,2)", [](L &l) { l.command_setOutputParameter08(12.34, 2); },
             {d5(0x0208, "00 7b")}},
            {"setOutputParameter08(-12.34,2)", [](L &l) { l.command_setOutputParameter08(-12.34, 2); },
             {d5(0x0208, "ff 85")}},
            {"setOutputParameter08(0,2)", [](L &l) { l.command_setOutputParameter08(0.0, 2); }, {d5(0x0208, "00 00")}},
            {"setOutputParameter09(0.25,3)", [](L &l) { l.command_setOutputParameter09(0.25, 3); },
             {d5(0x0309, "00 03")}},
            {"setOutputParameter0A(-0.25,1)", [](L &l) { l.command_setOutputParameter0A(-0.25, 1); },
             {d5(0x010A, "ff fd")}},
            {"setOutputParameter0B(3276.7,1)", [](L &l) { l.command_setOutputParameter0B(3276.7, 1); },
             {d5(0x010B, "7f ff")}},
            {"setOutputParameter0C(NaN,1)", [](L &l) { l.command_setOutputParameter0C(std::nan(""), 1); },
             {d5(0x010C, "00 00")}},
            {"setOutputParameter0D(-3276.8,2)", [](L &l) { l.command_setOutputParameter0D(-3276.8, 2); },
             {d5(0x020D, "80 00")}},
            // x100 rounded.
            {"setOutputMinRangeFilterExtended(1.23,1)",
             [](L &l) { l.command_setOutputMinRangeFilterExtended(1.23, 1); }, {d5(0x0119, "00 7b")}},
            {"setOutputMinRangeFilterExtended(0.125,2)",
             [](L &l) { l.command_setOutputMinRangeFilterExtended(0.125, 2); }, {d5(0x0219, "00 0d")}},
            {"setOutputMaxRangeFilterExtended(-0.125,3)",
             [](L &l) { l.command_setOutputMaxRangeFilterExtended(-0.125, 3); }, {d5(0x031A, "ff f3")}},

            // Other parameters.
            {"setParameter0000(1,300,25)", [](L &l) { l.command_setParameter0000(1, 300, 25); },
             {d5(0x0000, "00 01 01 2c 00 fa")}},
            {"setParameter0001(0,FFFFh,6553)", [](L &l) { l.command_setParameter0001(0, 0xFFFF, 6553); },
             {d5(0x0001, "00 00 ff ff ff fa")}},
            {"setElevationEnable(2)", [](L &l) { l.command_setElevationEnable(2); }, {d5(0x0500, "00 02")}},
            {"setBeamCorrection(1)", [](L &l) { l.command_setBeamCorrection(1); }, {d5(0x0501, "00 01")}},
            {"setElevationAngle(450)", [](L &l) { l.command_setElevationAngle(450); }, {d5(0x0502, "01 c2")}},
            {"setParameter0503(1234h)", [](L &l) { l.command_setParameter0503(0x1234); }, {d5(0x0503, "12 34")}},
            {"setElevationHeight(2500)", [](L &l) { l.command_setElevationHeight(2500); }, {d5(0x0504, "09 c4")}},
            {"setAzimuthOffset(FFFFh)", [](L &l) { l.command_setAzimuthOffset(0xFFFF); }, {d5(0x0505, "ff ff")}},
            {"setMountingOffset(808001h)", [](L &l) { l.command_setMountingOffset(0x00808001); },
             {d5(0x0506, "00 80 80 01")}},
            {"setPoti(0,5)", [](L &l) { l.command_setPoti(0, 5); }, {d5(0x0680, "00 05")}},
            {"setPoti(2,200)", [](L &l) { l.command_setPoti(2, 200); }, {d5(0x0682, "00 c8")}},
            {"setTemperatureThresholds(0,2500,-1000,7FFFh)",
             [](L &l) { l.command_setTemperatureThresholds(0, 2500, -1000, 0x7FFF); },
             {d5(0x0707, "00 09 c4 fc 18 7f ff")}},
            {"setRangeTempThresholdSwitch(0,2,1)", [](L &l) { l.command_setRangeTempThresholdSwitch(0, 2, 1); },
             {d5(0x0709, "00 02 01")}},
            {"setTemperatureWarningThreshold(1,2,-2050)",
             [](L &l) { l.command_setTemperatureWarningThreshold(1, 2, -2050); }, {d5(0x070A, "01 02 f7 fe")}},
            {"setRangeWarningThreshold(0,1,2.5)", [](L &l) { l.command_setRangeWarningThreshold(0, 1, 2.5f); },
             {d5(0x070B, "00 01 00 00 61 a8")}},
            // -10000 + 0.5 cut toward zero: -9999, in 32 bits.
            {"setRangeWarningThreshold(0,2,-1)", [](L &l) { l.command_setRangeWarningThreshold(0, 2, -1.0f); },
             {d5(0x070B, "00 02 ff ff d8 f1")}},

            // Readers.
            {"getMountingOffset", [](L &l) { l.command_getMountingOffset(); }, {d4(0x0506)}},
            {"getTemperatureThresholds(1)", [](L &l) { l.command_getTemperatureThresholds(1); }, {d4(0x0707, "01")}},
            {"getRangeTempThresholdSwitch(0,2)", [](L &l) { l.command_getRangeTempThresholdSwitch(0, 2); },
             {d4(0x0709, "00 02")}},
            {"getTemperatureWarningThreshold(0,1)", [](L &l) { l.command_getTemperatureWarningThreshold(0, 1); },
             {d4(0x070A, "00 01")}},
            {"getRangeWarningThreshold(1,2)", [](L &l) { l.command_getRangeWarningThreshold(1, 2); },
             {d4(0x070B, "01 02")}},
            {"getCalPoti(0)", [](L &l) { l.command_getCalPoti(0); }, {d4(0x0680)}},
            {"getCalPoti(4)", [](L &l) { l.command_getCalPoti(4); }, {d4(0x0684)}},
            {"getCalPoti(5)", [](L &l) { l.command_getCalPoti(5); }},
        };

        // Refused: nothing sent, the method named in the line.
        const char *wrongPoti = "command_setPoti:wrong parameter";
        // 3 is the first number past the accepted 0 to 2, and 255 is the far end. The empty list
        // means that no frame may go out, and the text is the debug line expected instead. In the
        // saturated rows that follow, both a frame and a line are expected, and the line shows the
        // argument before scaling: 4000 x 10 = 40000 exceeds 32767 and is sent as 7F FF, 6554 x 10
        // = 65540 exceeds 65535 and is sent as FF FF, and 500000 x 10000 exceeds 32 bits and is
        // sent as FF FF FF FF.
        t << loggingRow("setPoti(3,1)", [](L &l) { l.command_setPoti(3, 1); }, {}, wrongPoti)
          << loggingRow("setPoti(255,1)", [](L &l) { l.command_setPoti(255, 1); }, {}, wrongPoti);

        // Saturated to the field, with a debug line.
        t << loggingRow("setOutputParameter08(4000,1)", [](L &l) { l.command_setOutputParameter08(4000.0, 1); },
                    {d5(0x0108, "7f ff")},
                    "command_setOutputParameter08: value 4000 does not fit its field, sent saturated")
          << loggingRow("setOutputParameter0C(-4000,3)", [](L &l) { l.command_setOutputParameter0C(-4000.0, 3); },
                    {d5(0x030C, "80 00")},
                    "command_setOutputParameter0C: value -4000 does not fit its field, sent saturated")
          << loggingRow("setOutputMaxRangeFilterExtended(400,1)",
                    [](L &l) { l.command_setOutputMaxRangeFilterExtended(400.0, 1); }, {d5(0x011A, "7f ff")},
                    "command_setOutputMaxRangeFilterExtended: value 400 does not fit its field, sent saturated")
          << loggingRow("setParameter0001(1,2,6554)", [](L &l) { l.command_setParameter0001(1, 2, 6554); },
                    {d5(0x0001, "00 01 00 02 ff ff")},
                    "command_setParameter0001: value 6554 does not fit its field, sent saturated")
          << loggingRow("setRangeWarningThreshold(0,1,500000)",
                    [](L &l) { l.command_setRangeWarningThreshold(0, 1, 500000.0f); },
                    {d5(0x070B, "00 01 ff ff ff ff")},
                    "command_setRangeWarningThreshold: value 500000 does not fit its field, sent saturated");

        // The LED configuration goes to address 0 whatever the link's address.
        Row led("setLedConfiguration(2)@22h", [](L &l) { l.command_setLedConfiguration(2); },
                {Expect(0xD3, 0x002D, hex("02"), Normal, 3, Acquisition::None, true)});
        // Giving the link an address other than 0 makes the row meaningful: a frame that followed
        // the link's address would carry 22h and not match. The row is a named variable because
        // setup is assigned after construction.
        led.setup = [](BuilderFixture &f) { f.setDeviceAddress(0x22); };
        t << led;
        return t;
    }();
    return table;
}

} // namespace

// The table reaches the base class through the virtual rows(), so a further command is covered by
// adding a row to tableRows(); only checks that do not fit a row need a slot here.
class tst_commands_app : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return tableRows(); }

private slots:
    // Frames worked by hand: what the fixture's own frames must match.
    void workedFrames()
    {
        // The expected bytes are written out in full, so an error in how the fixture composes its
        // frames cannot cancel itself out as it could in the table rows.
        BuilderFixture f;
        f.link().command_setPoti(2, 200);
        f.link().command_setLedConfiguration(1);
        // The frames are expected in the order of the calls, the potentiometer first and the LED
        // second.
        const QList<Sent> sent = f.take();
        // QCOMPARE leaves the function on a mismatch, so the indexing below is reached only with
        // both frames present.
        QCOMPARE(sent.size(), 2);
        // LE 07 counts DA, SA, FC, two id bytes and two data bytes. The FCS is the low byte of
        // their sum: 80 + 01 + D5 + 06 + 82 + 00 + C8 = 2A6h, so A6. Comparing hex text makes a
        // failure readable byte by byte.
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 07 07 68 80 01 d5 06 82 00 c8 a6 16").toHex(' '));
        // DA is 00 here where the frame above has 80, although both calls use the same link. With
        // one data byte LE is 06, and 00 + 01 + D3 + 00 + 2D + 01 = 102h leaves the FCS 02.
        QCOMPARE(sent[1].frame.toHex(' '), hex("68 06 06 68 00 01 d3 00 2d 01 02 16").toHex(' '));
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_commands_app)
#include "tst_commands_app.moc"
