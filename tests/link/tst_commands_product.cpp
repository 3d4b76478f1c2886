// Calibration value and product record commands (FC D7 writes, D6 reads):
// the range calibration writes in millionths (+ 0.5 and cut, no branch for
// negative values; saturated to 32 bits with a debug line), their refusal of
// a channel above 7 with the one shared text, the reads that keep only the
// channel's low four bits, the DSP temperature sensor and hardware records,
// the worked frame, and nothing at all while the guard is closed.
#include <QtTest>

#include "buildertest.h"

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;

constexpr char OutOfRange[] = "command_setRangeFactor: parameter out of range";

Expect rd(int sub, const char *data = "")
{
    return {0xD6, sub, hex(data)};
}

Expect wr(int sub, const char *data)
{
    return {0xD7, sub, hex(data)};
}

const QList<Row> &tableRows()
{
    static const QList<Row> table = [] {
        QList<Row> t = {
            // Location, then the value x 1000000 + 0.5, cut.
            {"setRangeFactor(1.5,0,2)", [](L &l) { l.command_setRangeFactor(1.5f, 0, 2); },
             {wr(0x00E2, "00 00 16 e3 60")}},
            {"setRangeFactor(1,1,0)", [](L &l) { l.command_setRangeFactor(1.0f, 1, 0); },
             {wr(0x00E0, "01 00 0f 42 40")}},
            // -500000 + 0.5 cut toward zero: -499999.
            {"setRangeOffset(-0.5,0,0)", [](L &l) { l.command_setRangeOffset(-0.5f, 0, 0); },
             {wr(0x00F0, "00 ff f8 5e e1")}},
            {"setRangeOffset(0,1,7)", [](L &l) { l.command_setRangeOffset(0.0f, 1, 7); },
             {wr(0x00F7, "01 00 00 00 00")}},
            {"setRangeAmplitude(1e-6,1,5)", [](L &l) { l.command_setRangeAmplitude(1e-6f, 1, 5); },
             {wr(0x0125, "01 00 00 00 01")}},
            {"setRangePhase(0.25,1,7)", [](L &l) { l.command_setRangePhase(0.25f, 1, 7); },
             {wr(0x0137, "01 00 03 d0 90")}},
            {"setRangeFactor16Bit(1234h,3)", [](L &l) { l.command_setRangeFactor16Bit(0x1234, 3); },
             {wr(0x00E3, "12 34")}},
            {"setRangeOffset16Bit(FFFFh,7)", [](L &l) { l.command_setRangeOffset16Bit(0xFFFF, 7); },
             {wr(0x00F7, "ff ff")}},

            {"setDspTemperatureSensor(1,-300,8000h)",
             [](L &l) { l.command_setDspTemperatureSensor(1, -300, 0x8000); }, {wr(0x0217, "01 fe d4 80 00")}},
            {"setDspHardware(1,2,3)", [](L &l) { l.command_setDspHardware(1, 2, 3); },
             {wr(0x0102, "00 01 00 02 00 03")}},
            {"setRfeHardware(0A0Bh,0,FFFFh)", [](L &l) { l.command_setRfeHardware(0x0A0B, 0, 0xFFFF); },
             {wr(0x0103, "0a 0b 00 00 ff ff")}},
            {"setProductInfo(8630)", [](L &l) { l.command_setProductInfo(8630); }, {wr(0x0104, "21 b6")}},

            // Reads: only the low four bits of the channel reach the sub-code.
            {"getRangeAmplitude(1,3)", [](L &l) { l.command_getRangeAmplitude(1, 3); }, {rd(0x0123, "01")}},
            {"getRangeAmplitude(0,1Ah)", [](L &l) { l.command_getRangeAmplitude(0, 0x1A); }, {rd(0x012A, "00")}},
            {"getRangePhase(0,7)", [](L &l) { l.command_getRangePhase(0, 7); }, {rd(0x0137, "00")}},
            {"getRangePhase(1,8)", [](L &l) { l.command_getRangePhase(1, 8); }, {rd(0x0138, "01")}},
            {"getRangeFactorWithoutLocation(2)", [](L &l) { l.command_getRangeFactorWithoutLocation(2); },
             {rd(0x00E2)}},
            {"getRangeFactorWithoutLocation(13h)", [](L &l) { l.command_getRangeFactorWithoutLocation(0x13); },
             {rd(0x00E3)}},
            {"getRangeOffsetWithoutLocation(7)", [](L &l) { l.command_getRangeOffsetWithoutLocation(7); },
             {rd(0x00F7)}},
            {"getDspTemperatureSensor(1)", [](L &l) { l.command_getDspTemperatureSensor(1); }, {rd(0x0217, "01")}},
        };

        // A channel above 7: nothing sent, one text for all six writes.
        t << loggingRow("setRangeFactor(1,0,8)", [](L &l) { l.command_setRangeFactor(1.0f, 0, 8); }, {}, OutOfRange)
          << loggingRow("setRangeOffset(1,0,8)", [](L &l) { l.command_setRangeOffset(1.0f, 0, 8); }, {}, OutOfRange)
          << loggingRow("setRangeAmplitude(1,0,15)", [](L &l) { l.command_setRangeAmplitude(1.0f, 0, 15); }, {},
                    OutOfRange)
          << loggingRow("setRangePhase(0.25,1,8)", [](L &l) { l.command_setRangePhase(0.25f, 1, 8); }, {}, OutOfRange)
          << loggingRow("setRangeFactor16Bit(1,8)", [](L &l) { l.command_setRangeFactor16Bit(1, 8); }, {}, OutOfRange)
          << loggingRow("setRangeOffset16Bit(1,255)", [](L &l) { l.command_setRangeOffset16Bit(1, 255); }, {},
                    OutOfRange);

        // Beyond the signed 32-bit field: saturated, with a debug line.
        t << loggingRow("setRangeFactor(5000,0,0)", [](L &l) { l.command_setRangeFactor(5000.0f, 0, 0); },
                    {wr(0x00E0, "00 7f ff ff ff")},
                    "command_setRangeFactor: value 5000 does not fit its field, sent saturated")
          << loggingRow("setRangePhase(-5000,1,1)", [](L &l) { l.command_setRangePhase(-5000.0f, 1, 1); },
                    {wr(0x0131, "01 80 00 00 00")},
                    "command_setRangePhase: value -5000 does not fit its field, sent saturated");
        return t;
    }();
    return table;
}

} // namespace

class tst_commands_product : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return tableRows(); }

private slots:
    // Frame worked by hand: what the fixture's own frames must match.
    void workedFrame()
    {
        BuilderFixture f;
        f.link().command_setRangeFactor(1.5f, 0, 2);
        const QList<Sent> sent = f.take();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 0a 0a 68 80 01 d7 00 e2 00 00 16 e3 60 93 16").toHex(' '));
    }
};

QTEST_GUILESS_MAIN(tst_commands_product)
#include "tst_commands_product.moc"
