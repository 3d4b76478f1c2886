// The action commands (FC D1): every method's frame, time-out, retries and
// the stop/start frames around it, with the acquisition stopped and running;
// the worked frames of the tables; the unguarded current-interface read with
// its reset of the stored correction; beam selection and its refusals; and
// nothing at all while the guard is closed.
#include <QtTest>

#include "buildertest.h"

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;

// Takes the data as bytes, so rows convert hex text themselves. The retries are a parameter
// because readVcoSlope expects 2 instead of the usual 3; a row that names an acquisition mode must
// therefore spell out time-out and retries as well.
Expect d1(int sub, const QByteArray &data = {}, int timeout = Normal, int retries = 3,
          Acquisition acquisition = Acquisition::None)
{
    return {0xD1, sub, data, timeout, retries, acquisition};
}

// One stop frame goes ahead of the command and nothing follows it; readVcoSlopeLiteral shows the
// resulting pair.
constexpr auto Stop = Acquisition::StopFirst;
// The extra frame ahead of the command is a start instead of a stop; blockage is the row that uses
// it.
constexpr auto Start = Acquisition::StartFirst;
// While the acquisition runs, a stop goes out before the command and a start after it, so one call
// gives three frames.
constexpr auto Bracket = Acquisition::WhenRunning;

// Row for one selectBeam call. Under sub-code E700 the beam number itself is the data byte, with
// no translation into a code.
Row beamRow(int beam)
{
    Row r;
    r.name = "selectBeam(" + QByteArray::number(beam) + ")";
    r.call = [beam](L &l) { l.command_selectBeam(uchar(beam)); };
    // The preset 3 is what a refused call has to leave in place, so it must differ from the
    // refused numbers the table uses.
    r.setup = [](BuilderFixture &f) { f.link().actualBeam.store(3); };
    // Beams 1 to 7 are accepted. The table also runs 0 and 8, the neighbours on both sides, so a
    // range that is off by one shows up.
    if (beam >= 1 && beam <= 7) {
        // The constructor with a count and a character gives exactly one byte: beam 5 becomes 05.
        r.expect = {d1(0xE700, QByteArray(1, char(beam)))};
        r.check = [beam](BuilderFixture &f) { QCOMPARE(int(f.link().actualBeam.load()), beam); };
    } else {
        // A refused beam has no expected frame and must not disturb the recorded one, so the
        // preset 3 has to survive.
        r.check = [](BuilderFixture &f) { QCOMPARE(int(f.link().actualBeam.load()), 3); };
    }
    return r;
}

// Hands out a reference to a table that is built on first use and kept until the program ends. The
// row lambdas capture their loop values by copy, since they are called long after the loop is
// over.
const QList<Row> &tableRows()
{
    static const QList<Row> table = [] {
        // Arguments are laid out in call order, high byte first, each in its own width:
        // calibrateRange(0x1234, 0x56) gives 12 34 56. Most arguments use distinct bytes, so a
        // swapped order cannot pass. Some sub-codes are shared by two methods and differ in length
        // alone: EA01 carries 11 for the single form and 11 22 for the pair.
        QList<Row> t = {
            {"startAcquisition", [](L &l) { l.command_startAcquisition(); }, {d1(0x0000)}},
            {"stopAcquisition", [](L &l) { l.command_stopAcquisition(); }, {d1(0x0001)}},
            {"selftest", [](L &l) { l.command_selftest(); }, {d1(0x0002, {}, 60000, 3, Stop)}},
            {"blockage", [](L &l) { l.command_blockage(); }, {d1(0x0003, {}, 5000, 3, Start)}},
            {"readTxPowerMmic", [](L &l) { l.command_readTxPowerMmic(); }, {d1(0x0100, {}, 2000, 3, Stop)}},
            {"setTxPowerOffset", [](L &l) { l.command_setTxPowerOffset(0xA1B2); },
             {d1(0x0101, hex("a1 b2"), 2000, 3, Stop)}},
            {"calibrateRange", [](L &l) { l.command_calibrateRange(0x1234, 0x56); },
             {d1(0x0105, hex("12 34 56"))}},
            {"validate", [](L &l) { l.command_validate(); }, {d1(0x0106, {}, Normal, 3, Stop)}},
            {"readVcoSlope(1,2)", [](L &l) { l.command_readVcoSlope(1, 2); },
             {d1(0x0107, hex("00 01 00 02"), 5000, 2, Stop)}},
            {"readAnalog", [](L &l) { l.command_readAnalog(); }, {d1(0x0108, {}, 2000, 3, Bracket)}},
            {"readDspTemperature", [](L &l) { l.command_readDspTemperature(); }, {d1(0x0109)}},
            {"calibrateHfPower", [](L &l) { l.command_calibrateHfPower(); }, {d1(0x011B, {}, 60000, 3, Bracket)}},
            {"reset6PortNormalization", [](L &l) { l.command_reset6PortNormalization(); }, {d1(0x011C)}},
            {"calibrateFmcwBias", [](L &l) { l.command_calibrateFmcwBias(); }, {d1(0x011D, {}, 2000, 3, Stop)}},
            {"readTxPower", [](L &l) { l.command_readTxPower(); }, {d1(0x011E, {}, 2000, 3, Stop)}},
            {"action0122", [](L &l) { l.command_action0122(0x7F, 0x01020304); },
             {d1(0x0122, hex("7f 01 02 03 04"))}},
            {"pllInitialise", [](L &l) { l.command_pllInitialise(0xDEADBEEF); }, {d1(0xE000, hex("de ad be ef"))}},
            {"pllFSKInitialise", [](L &l) { l.command_pllFSKInitialise(0x00000102); }, {d1(0xE001, hex("00 00 01 02"))}},
            {"pllFSKEnable", [](L &l) { l.command_pllFSKEnable(1); }, {d1(0xE002, hex("01"))}},
            {"pllSetChargePump", [](L &l) { l.command_pllSetChargePump(0x0F); }, {d1(0xE003, hex("0f"))}},
            {"pllSetMuxoutSignal", [](L &l) { l.command_pllSetMuxoutSignal(3); }, {d1(0xE004, hex("03"))}},
            {"pllReadMuxoutPin", [](L &l) { l.command_pllReadMuxoutPin(); }, {d1(0xE005)}},
            {"setCsPll", [](L &l) { l.command_setCsPll(0); }, {d1(0xE0FD, hex("00"))}},
            {"spiDataOnCSPLL", [](L &l) { l.command_spiDataOnCSPLL(1, 2, 3, 4, 0xFF); },
             {d1(0xE0FF, hex("01 02 03 04 ff"))}},
            {"enableCyclicRawDataOutput", [](L &l) { l.command_enableCyclicRawDataOutput(1); },
             {d1(0xE101, hex("01"), 2000)}},
            {"mmicInitialise", [](L &l) { l.command_mmicInitialise(); }, {d1(0xE200)}},
            {"mmicEnable", [](L &l) { l.command_mmicEnable(1); }, {d1(0xE201, hex("01"))}},
            {"mmicAmuxOut", [](L &l) { l.command_mmicAmuxOut(5); }, {d1(0xE202, hex("05"))}},
            {"mmicDiv16", [](L &l) { l.command_mmicDiv16(1); }, {d1(0xE203, hex("01"))}},
            {"mmicDiv64k", [](L &l) { l.command_mmicDiv64k(0); }, {d1(0xE204, hex("00"))}},
            {"mmicLoPower", [](L &l) { l.command_mmicLoPower(7); }, {d1(0xE205, hex("07"))}},
            {"mmicTxReduction", [](L &l) { l.command_mmicTxReduction(8); }, {d1(0xE206, hex("08"))}},
            {"mmicTxPower", [](L &l) { l.command_mmicTxPower(9); }, {d1(0xE207, hex("09"))}},
            {"mmicLnaGainReduction", [](L &l) { l.command_mmicLnaGainReduction(10); }, {d1(0xE208, hex("0a"))}},
            {"setCsMmic", [](L &l) { l.command_setCsMmic(1); }, {d1(0xE2FD, hex("01"))}},
            {"spiDataOnCSMMIC", [](L &l) { l.command_spiDataOnCSMMIC(9, 8, 7, 6, 5); },
             {d1(0xE2FF, hex("09 08 07 06 05"))}},
            {"potiShutdown", [](L &l) { l.command_potiShutdown(1); }, {d1(0xE303, hex("01"), 2000)}},
            {"setCsPoti", [](L &l) { l.command_setCsPoti(1); }, {d1(0xE3FD, hex("01"))}},
            {"sendCsPoti", [](L &l) { l.command_sendCsPoti(0x10, 0x20, 0x30, 0x40, 0x50); },
             {d1(0xE3FF, hex("10 20 30 40 50"))}},
            {"enableEngineeringCommands", [](L &l) { l.command_enableEngineeringCommands(1); },
             {d1(0xE900, hex("01"), Normal, 3, Bracket)}},
            {"attenuatorEA00", [](L &l) { l.command_attenuatorEA00(); }, {d1(0xEA00)}},
            {"attenuatorEA01", [](L &l) { l.command_attenuatorEA01(0x11); }, {d1(0xEA01, hex("11"))}},
            {"attenuatorEA01Pair", [](L &l) { l.command_attenuatorEA01Pair(0x11, 0x22); }, {d1(0xEA01, hex("11 22"))}},
            {"attenuatorEA02", [](L &l) { l.command_attenuatorEA02(); }, {d1(0xEA02)}},
            {"attenuatorEA02Byte", [](L &l) { l.command_attenuatorEA02Byte(0x33); }, {d1(0xEA02, hex("33"))}},
            {"attenuatorEA03", [](L &l) { l.command_attenuatorEA03(0x44); }, {d1(0xEA03, hex("44"))}},
            {"attenuatorEA03Pair", [](L &l) { l.command_attenuatorEA03Pair(0x44, 0x55); }, {d1(0xEA03, hex("44 55"))}},
            {"attenuatorEA04", [](L &l) { l.command_attenuatorEA04(); }, {d1(0xEA04)}},
            {"attenuatorEA04Byte", [](L &l) { l.command_attenuatorEA04Byte(0x66); }, {d1(0xEA04, hex("66"))}},
            {"writeAD5144Poti", [](L &l) { l.command_writeAD5144Poti(3, 0xC8); }, {d1(0xEB07, hex("03 c8"), 2000)}},
            {"potiEB10", [](L &l) { l.command_potiEB10(1, 2); }, {d1(0xEB10, hex("01 02"))}},
            {"potiEB11", [](L &l) { l.command_potiEB11(4); }, {d1(0xEB11, hex("04"))}},
            {"readAD5144Poti", [](L &l) { l.command_readAD5144Poti(2); }, {d1(0xEB14, hex("02"), 2000)}},
            {"writeAD5144PotiToEEPROM", [](L &l) { l.command_writeAD5144PotiToEEPROM(1); },
             {d1(0xEB15, hex("01"), 2000)}},
        };

        // This read carries one data byte, 00, behind its sub-code, so its length field is 6 and
        // not the 5 of a D1 request without data.
        Row ed37{"getCurrentInterfaceCorrectionParams",
                 [](L &l) { l.command_getCurrentInterfaceCorrectionParams(); }, {d1(0xED37, hex("00"))}};
        // The flag exempts this row from the rule that a closed guard lets nothing out: the frame
        // is expected there too.
        ed37.unguarded = true;
        // 7.5 is neither of the two values the reset writes, so an element that was left out would
        // be noticed.
        ed37.setup = [](BuilderFixture &f) {
            f.changeParameters([](Pexa2310_parameter_t &p) {
                // The reference is needed to write into the parameter array; a copied loop
                // variable would leave the stored values as they were.
                for (float &v : p.currentInterfaceCorrection)
                    v = 7.5f;
            });
        };
        ed37.check = [](BuilderFixture &f) {
            // One copy is taken, so the four comparisons look at the same state of the parameters.
            const Pexa2310_parameter_t p = f.parameters();
            // After the call the first element is 1 and the other three are 0. QCOMPARE allows
            // floats a small relative error, but against 0 that margin shrinks to nothing and the
            // value has to be exactly zero.
            QCOMPARE(p.currentInterfaceCorrection[0], 1.0f);
            QCOMPARE(p.currentInterfaceCorrection[1], 0.0f);
            QCOMPARE(p.currentInterfaceCorrection[2], 0.0f);
            QCOMPARE(p.currentInterfaceCorrection[3], 0.0f);
        };
        t << ed37;

        // The sum wraps: FF + 01 + D1 + 01 + 09 = 1DB.
        Row wrap{"readDspTemperature@address255", [](L &l) { l.command_readDspTemperature(); }, {d1(0x0109)}};
        // The address is the first byte in the sum, so it must be set before the call builds its
        // frame. Only the low byte, DB, fits the checksum field.
        wrap.setup = [](BuilderFixture &f) { f.setDeviceAddress(0xFF); };
        t << wrap;

        // Covers the accepted range, its two neighbours and 255, the largest number a uchar can
        // carry.
        for (int beam : {0, 1, 2, 3, 4, 5, 6, 7, 8, 255})
            t << beamRow(beam);
        return t;
    }();
    return table;
}

} // namespace

// The base class obtains the table through rows(). The slots add literal frames, which do not
// depend on the code that computes the table's expected ones, and a check on two commands in a
// row.
class tst_commands_d1 : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return tableRows(); }

private slots:
    // Frames worked by hand, against the fixture's own frame code too.
    void workedFrames_data()
    {
        // Qt Test runs this function first and then calls workedFrames once per row. The column
        // names and types must match the QFETCH lines there.
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("expected");
        // Nine bytes are counted: address, 01, function code, two for the sub-code and four of
        // data. Their sum is 80 + 01 + D1 + 01 + 07 + 00 + 01 + 00 + 02 = 15D, which leaves 5D as
        // checksum.
        QTest::newRow("readVcoSlope(1,2)")
            << request(0x80, 0xD1, 0x0107, hex("00 01 00 02"))
            << hex("68 09 09 68 80 01 d1 01 07 00 01 00 02 5d 16");
        QTest::newRow("address 255 wraps") << request(0xFF, 0xD1, 0x0109, {})
                                           << hex("68 05 05 68 ff 01 d1 01 09 db 16");
        // The sum is 80 + 01 + D1 + ED + 37 + 00 = 276, so the checksum is 76. The data byte 00
        // does not change the sum, but it does count in the length.
        QTest::newRow("ED37 LE 6") << request(0x80, 0xD1, 0xED37, hex("00"))
                                   << hex("68 06 06 68 80 01 d1 ed 37 00 76 16");
    }
    void workedFrames()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, expected);
        // Comparing hex text with spaces makes a mismatch readable byte by byte.
        QCOMPARE(frame.toHex(' '), expected.toHex(' '));
    }

    // readVcoSlope while running: the frame goes out after a D1 0001 with
    // 5000 ms and 2 retries, exactly as the table's worked example.
    void readVcoSlopeLiteral()
    {
        BuilderFixture f;
        // The flag is set by hand, as if the sensor had reported a running acquisition.
        f.setRunning(true);
        f.link().command_readVcoSlope(1, 2);
        const QList<Sent> sent = f.take();
        // Two frames and not three: a stop-first command does not restart the acquisition, even if
        // it was running.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 05 05 68 80 01 d1 00 01 53 16").toHex(' '));
        QCOMPARE(sent[1].frame.toHex(' '), hex("68 09 09 68 80 01 d1 01 07 00 01 00 02 5d 16").toHex(' '));
        QCOMPARE(sent[1].timeout, 5000);
        // The retries are checked here because this command departs from the usual 3.
        QCOMPARE(sent[1].retries, 2);
    }

    // Two bracketed commands in a row both bracket themselves: the flag
    // changes only with the sensor's answer.
    void bracketsDoNotChangeTheFlag()
    {
        BuilderFixture f;
        f.setRunning(true);
        f.link().command_readAnalog();
        f.link().command_readAnalog();
        // Each call sends stop, command and start, so two calls give 2 x 3 = 6 frames. If the
        // first call's stop cleared the flag, the second would no longer bracket itself and the
        // count would drop.
        QCOMPARE(f.take().size(), 6);
        QVERIFY(f.link().acquisitionRunning.load());
    }
};

// The test needs no window system, so the main without a GUI is enough. The moc output is included
// after the class because Q_OBJECT stands in this .cpp file.
QTEST_GUILESS_MAIN(tst_commands_d1)
#include "tst_commands_d1.moc"
