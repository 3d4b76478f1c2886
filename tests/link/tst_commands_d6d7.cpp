// Information and calibration commands (FC D6 reads, D7 writes) and the
// error buffer (FC DE): the version and product reads, the E and P ids from
// the stored channel (with the wrap above 15) and their ten-thousandths, the
// choice of the threshold-alpha id by product and channel with what each
// setter stores, the range calibration reads, the bracketed error-buffer
// commands, the worked frames, and nothing at all while the guard is closed.
#include <QtTest>

#include "buildertest.h"
#include "commandname.h"

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;

// The acquisition is stopped before the command and started again after it, but just when it was
// running; readErrorBufferWhileRunning below shows the order of the three frames.
constexpr auto Bracket = Acquisition::WhenRunning;
// Must differ from each alpha the rows set (2.5, -2.5 and 1), otherwise a field that was written
// could not be told from one left alone.
constexpr float Untouched = 9.0f;   // every stored alpha before a row

// Most reads carry no data. The range reads add one byte, the location, which is their first
// argument.
Expect rd(int id, const char *data = "")
{
    return {0xD6, id, hex(data)};
}

Expect wr(int id, const char *data)
{
    return {0xD7, id, hex(data)};
}

// The time-out also decides the bracket: with Normal the acquisition is left alone, with any other
// value it is expected to be stopped and restarted. A long command without the bracket would
// therefore need an Expect of its own.
Expect de(int sub, int timeout)
{
    return {0xDE, sub, {}, timeout, 3, timeout == Normal ? Acquisition::None : Bracket};
}

// Returns the preparation for a row instead of carrying it out, since the fixture exists only when
// the row runs. The values are captured by copy for the same reason. Product 2310 is the default
// because it is not among the regional products below.
std::function<void(BuilderFixture &)> onChannel(quint16 channel, quint16 product = 2310)
{
    return [channel, product](BuilderFixture &f) {
        f.setProduct(product);
        f.setChannel(channel);
        // All four alphas get the marker, including the copy that no row expects to change, so the
        // check afterwards can also prove what was not written.
        f.changeParameters([](Pexa2310_parameter_t &p) {
            p.thresholdAlpha_dB = Untouched;
            p.thresholdAlphaCopy_dB = Untouched;
            p.thresholdAlphaUK_dB = Untouched;
            p.thresholdAlphaUS_dB = Untouched;
        });
    };
}

// The stored alphas after the row: 00D6, UK, US.
std::function<void(BuilderFixture &)> storedAlphas(float alpha, float uk, float us)
{
    return [alpha, uk, us](BuilderFixture &f) {
        // One snapshot for all four comparisons. A failed QCOMPARE returns from this lambda only
        // and skips the comparisons after it.
        const Pexa2310_parameter_t p = f.parameters();
        QCOMPARE(p.thresholdAlpha_dB, alpha);
        QCOMPARE(p.thresholdAlphaUK_dB, uk);
        QCOMPARE(p.thresholdAlphaUS_dB, us);
        // None of the setters in these rows may touch the copy, so it is compared with the marker
        // and not with a parameter.
        QCOMPARE(p.thresholdAlphaCopy_dB, Untouched);
    };
}

// For commands whose id depends on the stored channel or product: one call, one expected frame,
// and the state set up beforehand.
Row onChannelRow(QByteArray name, std::function<void(L &)> call, Expect e, quint16 channel,
                 quint16 product = 2310)
{
    Row r(std::move(name), std::move(call), {std::move(e)});
    r.setup = onChannel(channel, product);
    return r;
}

// Adds the check of the stored fields to the frame check. Pass Untouched for each alpha that the
// setter must leave alone; the order is 00D6, UK, US.
Row alphaRow(QByteArray name, std::function<void(L &)> call, Expect e, quint16 channel,
             quint16 product, float alpha, float uk, float us)
{
    Row r = onChannelRow(std::move(name), std::move(call), std::move(e), channel, product);
    r.check = storedAlphas(alpha, uk, us);
    return r;
}

const QList<Row> &tableRows()
{
    static const QList<Row> table = [] {
        // These rows need no setup, as their ids come from the command or its arguments. The range
        // reads put the low four bits of the channel into the id and the location into the data:
        // (1, 12h) gives E0h + 2 = 00E2h with data 01, and (0, 1Fh) gives 00FFh with data 00.
        QList<Row> t = {
            {"getFirmware", [](L &l) { l.command_getFirmware(); }, {rd(0x0101)}},
            {"getDspHardware", [](L &l) { l.command_getDspHardware(); }, {rd(0x0102)}},
            {"getRfeHardware", [](L &l) { l.command_getRfeHardware(); }, {rd(0x0103)}},
            {"getProductInfo", [](L &l) { l.command_getProductInfo(); }, {rd(0x0104)}},
            {"getBootloader", [](L &l) { l.command_getBootloader(); }, {rd(0x0220)}},
            {"readInfo(0217h)", [](L &l) { l.command_readInfo(0x0217); }, {rd(0x0217)}},

            {"getThresholdAlpha", [](L &l) { l.command_getThresholdAlpha(); }, {rd(0x00D6)}},
            {"getThresholdAlphaUK", [](L &l) { l.command_getThresholdAlphaUK(); }, {rd(0x00D7)}},
            {"getThresholdAlphaUS", [](L &l) { l.command_getThresholdAlphaUS(); }, {rd(0x00D8)}},

            {"getRangeFactor(0,0)", [](L &l) { l.command_getRangeFactor(0, 0); }, {rd(0x00E0, "00")}},
            {"getRangeFactor(1,2)", [](L &l) { l.command_getRangeFactor(1, 2); }, {rd(0x00E2, "01")}},
            {"getRangeFactor(1,12h)", [](L &l) { l.command_getRangeFactor(1, 0x12); }, {rd(0x00E2, "01")}},
            {"getRangeOffset(0,0)", [](L &l) { l.command_getRangeOffset(0, 0); }, {rd(0x00F0, "00")}},
            {"getRangeOffset(1,7)", [](L &l) { l.command_getRangeOffset(1, 7); }, {rd(0x00F7, "01")}},
            {"getRangeOffset(0,1Fh)", [](L &l) { l.command_getRangeOffset(0, 0x1F); }, {rd(0x00FF, "00")}},

            {"resetErrorBuffer", [](L &l) { l.command_resetErrorBuffer(); }, {de(0x0000, 20000)}},
            {"readErrorBuffer", [](L &l) { l.command_readErrorBuffer(); }, {de(0x0001, 20000)}},
            {"activateBootMode", [](L &l) { l.command_activateBootMode(); }, {de(0xFFFF, Normal)}},
        };

        // E and P: id low byte = channel x 16 + k, modulo 256.
        t << onChannelRow("getE1Value@1", [](L &l) { l.command_getE1Value(); }, rd(0x0010), 1)
          << onChannelRow("getP1Value@1", [](L &l) { l.command_getP1Value(); }, rd(0x0011), 1)
          << onChannelRow("getE2Value@1", [](L &l) { l.command_getE2Value(); }, rd(0x0012), 1)
          << onChannelRow("getP2Value@1", [](L &l) { l.command_getP2Value(); }, rd(0x0013), 1)
          << onChannelRow("getE2Value@3", [](L &l) { l.command_getE2Value(); }, rd(0x0032), 3)
          << onChannelRow("getE2Value@16", [](L &l) { l.command_getE2Value(); }, rd(0x0002), 16)
          << onChannelRow("getP2Value@8", [](L &l) { l.command_getP2Value(); }, rd(0x0083), 8)
          << onChannelRow("setE1Value(-1.2345)@1", [](L &l) { l.command_setE1Value(-1.2345f); },
                          wr(0x0010, "cf c8"), 1)
          << onChannelRow("setE1Value(1.25)@1", [](L &l) { l.command_setE1Value(1.25f); },
                          wr(0x0010, "30 d4"), 1)
          // -5000 + 0.5 cut toward zero: -4999, the sensors' asymmetric rule.
          << onChannelRow("setP1Value(-0.5)@2", [](L &l) { l.command_setP1Value(-0.5f); },
                          wr(0x0021, "ec 79"), 2)
          << onChannelRow("setE2Value(0.0001)@4", [](L &l) { l.command_setE2Value(0.0001f); },
                          wr(0x0042, "00 01"), 4)
          << onChannelRow("setP2Value(3.2767)@17", [](L &l) { l.command_setP2Value(3.2767f); },
                          wr(0x0013, "7f ff"), 17);

        // 4 x 10000 = 40000 exceeds the signed 16-bit maximum of 32767, so 7f ff goes out. The
        // largest value that fits, 3.2767, is the row just before and expects no debug line.
        Row tooBig = onChannelRow("setE1Value(4)@1", [](L &l) { l.command_setE1Value(4.0f); },
                                  wr(0x0010, "7f ff"), 1);
        tooBig.debugLine = "command_setE1Value: value 4 does not fit its field, sent saturated";
        t << tooBig;

        // The alpha id follows product and channel; each setter stores its own field.
        const quint16 regional[] = {2340, 2420, 2430, 8630, 8640, 8650, 8660, 8670, 8710, 8830};
        // Each product gets three rows. For 8630, channel 2 writes 00D7 and stores the UK field,
        // channel 3 writes 00D8 and stores the US field, and channel 1 falls back to 00D6 and the
        // general field.
        for (quint16 product : regional) {
            // Serves the row name only. The calls are the same for all products; the product
            // itself reaches the link through the row's setup.
            const QByteArray p = QByteArray::number(product);
            t << alphaRow("setThresholdAlpha(2.5)@" + p + "/2", [](L &l) { l.command_setThresholdAlpha(2.5f); },
                          wr(0x00D7, "00 19"), 2, product, Untouched, 2.5f, Untouched)
              << alphaRow("setThresholdAlpha(2.5)@" + p + "/3", [](L &l) { l.command_setThresholdAlpha(2.5f); },
                          wr(0x00D8, "00 19"), 3, product, Untouched, Untouched, 2.5f)
              << alphaRow("setThresholdAlpha(2.5)@" + p + "/1", [](L &l) { l.command_setThresholdAlpha(2.5f); },
                          wr(0x00D6, "00 19"), 1, product, 2.5f, Untouched, Untouched);
        }
        // The other side of the choice: 2310 and 8680 are not regional, so channels 2 and 3 still
        // write 00D6. The explicit UK and US setters keep their id whatever the product and
        // channel. Alphas are sent in tenths, and -2.5 gives -25 (ff e7); the rule of the P value
        // above, adding 0.5 and cutting, would give -24.
        t << alphaRow("setThresholdAlpha(2.5)@2310/2", [](L &l) { l.command_setThresholdAlpha(2.5f); },
                      wr(0x00D6, "00 19"), 2, 2310, 2.5f, Untouched, Untouched)
          << alphaRow("setThresholdAlpha(-2.5)@8680/3", [](L &l) { l.command_setThresholdAlpha(-2.5f); },
                      wr(0x00D6, "ff e7"), 3, 8680, -2.5f, Untouched, Untouched)
          << alphaRow("setThresholdAlphaUK(-2.5)@2310/1", [](L &l) { l.command_setThresholdAlphaUK(-2.5f); },
                      wr(0x00D7, "ff e7"), 1, 2310, Untouched, -2.5f, Untouched)
          << alphaRow("setThresholdAlphaUS(1)@8630/2", [](L &l) { l.command_setThresholdAlphaUS(1.0f); },
                      wr(0x00D8, "00 0a"), 2, 8630, Untouched, Untouched, 1.0f);
        return t;
    }();
    return table;
}

} // namespace

// The table goes to the base class through rows(). The slots below cover what single rows do not:
// literal bytes, the order of several frames and their names.
class tst_commands_d6d7 : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return tableRows(); }

private slots:
    void workedFrames()
    {
        BuilderFixture f;
        f.setChannel(3);
        f.link().command_getE2Value();
        // Changed between two calls on the same link, which shows that the id is worked out anew
        // at each call and not kept from the first.
        f.setChannel(16);
        f.link().command_getE2Value();
        const QList<Sent> sent = f.take();
        QCOMPARE(sent.size(), 2);
        // Channel 3 gives 3 x 16 + 2 = 32h. The sum 80h + 01h + d6h + 00h + 32h is 189h, sent as
        // 89.
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 05 05 68 80 01 d6 00 32 89 16").toHex(' '));
        // Byte 8 is the low id byte, after four header bytes, 80 01, d6 and the high byte. Channel
        // 16 gives 258, which wraps to 02 and so meets the id of channel 0.
        QCOMPARE(int(quint8(sent[1].frame.at(8))), 0x02);
    }

    // readErrorBuffer while running: D1 0001, DE 0001 (20000 ms), D1 0000.
    void readErrorBufferWhileRunning()
    {
        BuilderFixture f;
        // Without this the stop and start frames would not be expected and the command would go
        // out alone.
        f.setRunning(true);
        f.link().command_readErrorBuffer();
        const QList<Sent> sent = f.take();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(commandName(sent[0].frame), QStringLiteral("Stop Acquisition"));
        QCOMPARE(commandName(sent[1].frame), QStringLiteral("Read Error Buffer"));
        // The long time-out belongs to the error-buffer frame in the middle, so it is checked on
        // that one.
        QCOMPARE(sent[1].timeout, 20000);
        QCOMPARE(commandName(sent[2].frame), QStringLiteral("Start Acquisition"));
    }

    // The alpha writes keep their names; the regional ones name themselves.
    void alphaNames()
    {
        BuilderFixture f;
        // A regional product, so that the channel alone selects among the three ids: 2, 3 and 1
        // lead to 00D7, 00D8 and 00D6. On 2310 channel 2 would write 00D6 instead.
        f.setProduct(8630);
        f.setChannel(2);
        f.link().command_setThresholdAlpha(2.5f);
        f.setChannel(3);
        f.link().command_setThresholdAlpha(2.5f);
        f.setChannel(1);
        f.link().command_setThresholdAlpha(2.5f);
        const QList<Sent> sent = f.take();
        QCOMPARE(sent.size(), 3);
        QCOMPARE(commandName(sent[0].frame), QStringLiteral("Threshold Alpha UK"));
        QCOMPARE(commandName(sent[1].frame), QStringLiteral("Threshold Alpha US"));
        QCOMPARE(commandName(sent[2].frame), QStringLiteral("Threshold Alpha"));
    }
};

QTEST_GUILESS_MAIN(tst_commands_d6d7)
#include "tst_commands_d6d7.moc"
