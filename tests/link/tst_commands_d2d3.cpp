// The value commands (FC D2 reads, D3 writes) and the requests without a
// sub-code (AF, 61, C9, the sensor-init read 41 and the baud rate AE): every
// method's frame, time-out and retries with the acquisition stopped and
// running, the encodings (32-bit, tenths halves away from zero, whole numbers,
// integer tenths), saturation of values that do not fit, the unguarded range
// area read with its "unknown" mark, the worked frames, and nothing at all
// while the guard is closed.
#include <QtTest>

#include "buildertest.h"

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;

// For settings that must not change during a measurement run: with the acquisition running, the
// write is expected between a stop and a start frame.
constexpr auto Bracket = Acquisition::WhenRunning;

// A read carries its sub-code and no data; time-out, retries and acquisition handling stay at the
// defaults of Expect.
Expect rd(int sub)
{
    return {0xD2, sub};
}

// A write takes its data as hex text and has its retries fixed at 3. The time-out comes before the
// acquisition mode, so a bracketed row has to name both.
Expect wr(int sub, const char *data, int timeout = Normal, Acquisition acquisition = Acquisition::None)
{
    return {0xD3, sub, hex(data), timeout, 3, acquisition};
}

// For requests where the data, if there is any, follows the function code directly. NoSubCode
// keeps the two sub-code bytes out of the frame, which makes the shortest request three counted
// bytes. The retries can be set because the baud rate command expects a single one.
Expect plain(quint8 fc, const char *data = "", int timeout = Normal, int retries = 3)
{
    return {fc, NoSubCode, hex(data), timeout, retries};
}

// Holds the rows for the value encodings. Frequencies are cut to whole numbers towards zero:
// 250000.7 is sent as 250000 (03 D0 90) and -1.9 as -1 (FF FF FF FF). Thresholds are sent in
// tenths with halves rounded away from zero: 0.25 is 2.5 tenths and becomes 3, -0.25 becomes -3
// (FF FD), and 0.04 becomes 0.
const QList<Row> &tableRows()
{
    // The tenths field accepts -32768 to 65535 before it saturates. 7000 gives 70000 and is sent
    // as FF FF, while -4000 gives -40000 and is sent as 80 00. A value that is not a number is
    // sent as 0. In each of these cases the log line quotes the argument and not the scaled value.
    static const QList<Row> table = [] {
        // The baud rate is sent divided by 16, which lets the higher rates fit two bytes: 115200 /
        // 16 = 7200 is 1C 20, and 256000 / 16 = 16000 is 3E 80. setValue000BInt multiplies a whole
        // number by ten, so 7 becomes 70 (00 46) and -7 becomes -70 (FF BA). The setThldPara rows
        // send an unsigned 16-bit value followed by a signed one, with both ends of the signed
        // range covered.
        QList<Row> t = {
            // Plain requests.
            {"getSensorInfo", [](L &l) { l.command_getSensorInfo(); }, {plain(0xAF)}},
            {"getTemperature", [](L &l) { l.command_getTemperature(); }, {plain(0x61)}},
            {"getInstallationAngle", [](L &l) { l.command_getInstallationAngle(); }, {plain(0xC9)}},
            {"getSensorInit", [](L &l) { l.command_getSensorInit(); }, {plain(0x41, "", 2000)}},
            {"setBaudRate(9600)", [](L &l) { l.command_setBaudRate(9600); }, {plain(0xAE, "02 58", 5000, 1)}},
            {"setBaudRate(115200)", [](L &l) { l.command_setBaudRate(115200); }, {plain(0xAE, "1c 20", 5000, 1)}},
            {"setBaudRate(256000)", [](L &l) { l.command_setBaudRate(256000); }, {plain(0xAE, "3e 80", 5000, 1)}},

            // D2 / D3 in the order of the sub-codes.
            {"getSerial", [](L &l) { l.command_getSerial(); }, {rd(0x0000)}},
            {"setSerial(11223344h)", [](L &l) { l.command_setSerial(0x11223344); }, {wr(0x0000, "11 22 33 44")}},
            {"getDeviceAddress", [](L &l) { l.command_getDeviceAddress(); }, {rd(0x0001)}},
            {"setDeviceAddress(12345h)", [](L &l) { const int a = 0x12345; l.command_setDeviceAddress(ushort(a)); },
             {wr(0x0001, "23 45")}},
            {"getCenterFrequency", [](L &l) { l.command_getCenterFrequency(); }, {rd(0x0003)}},
            {"setCenterFrequency(24125000)", [](L &l) { l.command_setCenterFrequency(24125000.0f); },
             {wr(0x0003, "01 70 1e 48", 5000, Bracket)}},
            {"setCenterFrequency(1.25)", [](L &l) { l.command_setCenterFrequency(1.25f); },
             {wr(0x0003, "00 00 00 01", 5000, Bracket)}},
            {"getFrequencyChannel", [](L &l) { l.command_getFrequencyChannel(); }, {rd(0x0004)}},
            {"setFrequencyChannel(2)", [](L &l) { l.command_setFrequencyChannel(2); },
             {wr(0x0004, "00 02", 1200, Bracket)}},
            {"getModulation", [](L &l) { l.command_getModulation(); }, {rd(0x0005)}},
            {"setModulation(3)", [](L &l) { l.command_setModulation(3); }, {wr(0x0005, "00 03", 5000, Bracket)}},
            {"getValue0007", [](L &l) { l.command_getValue0007(); }, {rd(0x0007)}},
            {"getSweepFrequency", [](L &l) { l.command_getSweepFrequency(); }, {rd(0x0008)}},
            {"setSweepFrequency(250000.7)", [](L &l) { l.command_setSweepFrequency(250000.7f); },
             {wr(0x0008, "00 03 d0 90", 5000, Bracket)}},
            {"getShiftFrequency", [](L &l) { l.command_getShiftFrequency(); }, {rd(0x0009)}},
            {"setShiftFrequency(-1.9)", [](L &l) { l.command_setShiftFrequency(-1.9f); },
             {wr(0x0009, "ff ff ff ff", 5000, Bracket)}},
            {"getValue000B", [](L &l) { l.command_getValue000B(); }, {rd(0x000B)}},
            {"setValue000BInt(7)", [](L &l) { l.command_setValue000BInt(7); }, {wr(0x000B, "00 46")}},
            {"setValue000BInt(-7)", [](L &l) { l.command_setValue000BInt(-7); }, {wr(0x000B, "ff ba")}},
            {"setValue000B(2.5)", [](L &l) { l.command_setValue000B(2.5f); }, {wr(0x000B, "00 19")}},
            {"setRangeArea(3)", [](L &l) { l.command_setRangeArea(3); }, {wr(0x0010, "00 03", 5000, Bracket)}},
            {"getActualBeamNumber", [](L &l) { l.command_getActualBeamNumber(); }, {rd(0x0013)}},
            {"getSerialDSP", [](L &l) { l.command_getSerialDSP(); }, {rd(0x0014)}},
            {"setSerialDSP", [](L &l) { l.command_setSerialDSP(0xA0B0C0D0); }, {wr(0x0014, "a0 b0 c0 d0")}},
            {"getSerialRFE", [](L &l) { l.command_getSerialRFE(); }, {rd(0x0015)}},
            {"setSerialRFE", [](L &l) { l.command_setSerialRFE(1); }, {wr(0x0015, "00 00 00 01")}},
            {"getThresholdMarginLeft", [](L &l) { l.command_getThresholdMarginLeft(); }, {rd(0x0016)}},
            {"setThresholdMarginLeft(0.25)", [](L &l) { l.command_setThresholdMarginLeft(0.25f); },
             {wr(0x0016, "00 03")}},
            {"getThresholdMarginRight", [](L &l) { l.command_getThresholdMarginRight(); }, {rd(0x0017)}},
            {"setThresholdMarginRight(-0.25)", [](L &l) { l.command_setThresholdMarginRight(-0.25f); },
             {wr(0x0017, "ff fd")}},
            {"getThresholdOffset", [](L &l) { l.command_getThresholdOffset(); }, {rd(0x0018)}},
            {"setThresholdOffset(-2.5)", [](L &l) { l.command_setThresholdOffset(-2.5f); }, {wr(0x0018, "ff e7")}},
            {"setThresholdOffset(0.04)", [](L &l) { l.command_setThresholdOffset(0.04f); }, {wr(0x0018, "00 00")}},
            {"getThresholdBins", [](L &l) { l.command_getThresholdBins(); }, {rd(0x0019)}},
            {"setThresholdBins(512)", [](L &l) { l.command_setThresholdBins(512); }, {wr(0x0019, "02 00")}},
            {"getThldPara0", [](L &l) { l.command_getThldPara0(); }, {rd(0x001E)}},
            {"setThldPara0", [](L &l) { l.command_setThldPara0(0x0102, -2); }, {wr(0x001E, "01 02 ff fe")}},
            {"getThldPara1", [](L &l) { l.command_getThldPara1(); }, {rd(0x001F)}},
            {"setThldPara1", [](L &l) { l.command_setThldPara1(3, 4); }, {wr(0x001F, "00 03 00 04")}},
            {"getThldPara2", [](L &l) { l.command_getThldPara2(); }, {rd(0x0020)}},
            {"setThldPara2", [](L &l) { l.command_setThldPara2(5, -32768); }, {wr(0x0020, "00 05 80 00")}},
            {"getThldPara3", [](L &l) { l.command_getThldPara3(); }, {rd(0x0021)}},
            {"setThldPara3", [](L &l) { l.command_setThldPara3(0xFFFF, 32767); }, {wr(0x0021, "ff ff 7f ff")}},
            {"getThldPara4", [](L &l) { l.command_getThldPara4(); }, {rd(0x0022)}},
            {"setThldPara4", [](L &l) { l.command_setThldPara4(7, 8); }, {wr(0x0022, "00 07 00 08")}},
            {"getLedConfiguration", [](L &l) { l.command_getLedConfiguration(); }, {rd(0x002D)}},
        };

        // Values beyond their field saturate and say so, naming the method.
        t << loggingRow("setThresholdOffset(7000)", [](L &l) { l.command_setThresholdOffset(7000.0f); },
                        {wr(0x0018, "ff ff")},
                        "command_setThresholdOffset: value 7000 does not fit its field, sent saturated")
          << loggingRow("setThresholdOffset(-4000)", [](L &l) { l.command_setThresholdOffset(-4000.0f); },
                        {wr(0x0018, "80 00")},
                        "command_setThresholdOffset: value -4000 does not fit its field, sent saturated")
          << loggingRow("setCenterFrequency(5e9)", [](L &l) { l.command_setCenterFrequency(5e9f); },
                        {wr(0x0003, "ff ff ff ff", 5000, Bracket)},
                        "command_setCenterFrequency: value 5e+09 does not fit its field, sent saturated")
          << loggingRow("setValue000BInt(7000)", [](L &l) { l.command_setValue000BInt(7000); },
                        {wr(0x000B, "ff ff")},
                        "command_setValue000BInt: value 7000 does not fit its field, sent saturated")
          << loggingRow("setValue000B(nan)", [](L &l) { l.command_setValue000B(std::nanf("")); },
                        {wr(0x000B, "00 00")},
                        "command_setValue000B: value nan does not fit its field, sent saturated");

        Row area("getRangeArea", [](L &l) { l.command_getRangeArea(); }, {rd(0x0010)});
        // This read is expected to go out with the guard closed as well, unlike the other rows in
        // this table.
        area.unguarded = true;
        // The stored range area starts at 5, a value that differs from the mark, so the check can
        // tell whether the call replaced it.
        area.setup = [](BuilderFixture &f) {
            f.changeParameters([](Pexa2310_parameter_t &p) { p.rangeArea = 5; });
        };
        // Sending the request is enough to replace the old area by FFFF, so 5 cannot be mistaken
        // for a fresh answer. The cast gives QCOMPARE the same type on both sides.
        area.check = [](BuilderFixture &f) { QCOMPARE(f.parameters().rangeArea, quint16(0xFFFF)); };
        t << area;

        // Repeats a plain read with the highest one-byte address, to show that the address is
        // taken from the device setting and enters the checksum: FF + 01 + D2 + 00 + 00 = 1D2, so
        // D2.
        Row far("getSerial@address255", [](L &l) { l.command_getSerial(); }, {rd(0x0000)});
        // The address must be in place before the call, since the frame is built during it.
        far.setup = [](BuilderFixture &f) { f.setDeviceAddress(0xFF); };
        t << far;
        return t;
    }();
    return table;
}

} // namespace

// The table rows go to the base class through rows(). The two slots compare literal bytes, so an
// error shared by the commands and the fixture's frame code would still be found.
class tst_commands_d2d3 : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return tableRows(); }

private slots:
    // Frames worked by hand: what the fixture's own frames must match.
    void workedFrames()
    {
        // The four calls cover the frame shapes used here: a write with data, a read with a
        // sub-code, and two requests that have neither.
        BuilderFixture f;
        f.link().command_setSerial(0x11223344);
        f.link().command_getFrequencyChannel();
        f.link().command_getSensorInit();
        f.link().command_getTemperature();
        const QList<Sent> sent = f.take();
        // One frame per call, since none of these commands touches the acquisition.
        QCOMPARE(sent.size(), 4);
        // Nine counted bytes: five up to the sub-code and four of data. The sum is 80 + 01 + D3 +
        // 00 + 00 + 11 + 22 + 33 + 44 = 1FE, so the checksum is FE.
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 09 09 68 80 01 d3 00 00 11 22 33 44 fe 16").toHex(' '));
        // Without data the length is 5, and 80 + 01 + D2 + 00 + 04 = 157 leaves 57.
        QCOMPARE(sent[1].frame.toHex(' '), hex("68 05 05 68 80 01 d2 00 04 57 16").toHex(' '));
        // Without a sub-code the length drops to 3: address, 01 and function code. Their sum 80 +
        // 01 + 41 = C2 fits one byte, so nothing is cut off.
        QCOMPARE(sent[2].frame.toHex(' '), hex("68 03 03 68 80 01 41 c2 16").toHex(' '));
        QCOMPARE(sent[3].frame.toHex(' '), hex("68 03 03 68 80 01 61 e2 16").toHex(' '));
    }

    // setFrequencyChannel(2) while running: stop, D3 0004 0002 (1200 ms), start.
    void frequencyChannelWhileRunning()
    {
        BuilderFixture f;
        // The bracket depends on this flag, so it has to be set before the command is called.
        f.setRunning(true);
        f.link().command_setFrequencyChannel(2);
        const QList<Sent> sent = f.take();
        // The size is compared first because a failed QCOMPARE returns at once, before an index
        // could run past the list.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 05 05 68 80 01 d1 00 01 53 16").toHex(' '));
        // The channel is sent as two bytes, 00 02, after the sub-code, which makes seven counted
        // bytes. The sum is 80 + 01 + D3 + 00 + 04 + 00 + 02 = 15A, so the checksum is 5A.
        QCOMPARE(sent[1].frame.toHex(' '), hex("68 07 07 68 80 01 d3 00 04 00 02 5a 16").toHex(' '));
        // This time-out is fixed and lies below the normal 1700 ms; it is not raised to that value
        // as the count-based calibration time-outs are.
        QCOMPARE(sent[1].timeout, 1200);
        // The start frame differs from the stop in its sub-code, 0000 instead of 0001, which
        // lowers the checksum from 53 to 52. It has to come last, or the acquisition would be
        // running again while the channel changes.
        QCOMPARE(sent[2].frame.toHex(' '), hex("68 05 05 68 80 01 d1 00 00 52 16").toHex(' '));
    }
};

// A QCoreApplication is all these tests need, so they run without a display. The generated moc
// code is included below the class it belongs to.
QTEST_GUILESS_MAIN(tst_commands_d2d3)
#include "tst_commands_d2d3.moc"
