// Calibration and hardware action commands (FC D1): every method's frame,
// time-out, retries and stop-first frame with the acquisition stopped and
// running; the time-outs by product type and count, never below the link's
// command time-out; the potentiometer calibration with value to address 0;
// the live-view stop signal of the envelope commands, ahead of their frame;
// the beam codes with the beam they record; the DDS sweep + 0.5 and cut; the
// engineering window's names for three of them; and nothing at all while
// the guard is closed.
#include <QtTest>

#include "buildertest.h"
#include "linktestaccess.h"

using namespace buildertest;

namespace {

using L = Pexa2310_RS232_Read;

// Marks rows whose command is preceded by a separate stop frame (D1 0001), with no start frame
// behind it.
constexpr auto Stop = Acquisition::StopFirst;

// Builds the expectation for one D1 frame. The data is written as hex text, so "0a 01" stands for
// two bytes. Without further arguments a row expects the normal time-out and no acquisition frame
// around the command.
Expect d1(int sub, const char *data = "", int timeout = Normal, Acquisition acquisition = Acquisition::None)
{
    // The fields are positional: function code, sub-code, data, time-out in ms, retries,
    // acquisition handling. The retry count is fixed at 3, so a command with another count needs
    // its own Expect.
    return {0xD1, sub, hex(data), timeout, 3, acquisition};
}

// Wraps a call whose time-out depends on the product type. The product becomes part of the row
// name, so one call can be listed for several products and a failure still tells them apart.
// Example: calibrateEAndPValuesWithChannel(4,1) expects 4 x 1500 = 6000 ms on 8640, but on 2310 4
// x 350 = 1400 is below the floor and becomes 1700.
Row onProduct(QByteArray name, quint16 product, std::function<void(L &)> call, Expect e)
{
    Row r(name + "@" + QByteArray::number(product), std::move(call), {std::move(e)});
    // The product has to be set before the call, because the command derives its time-out from it.
    // It is captured by value since the lambda lives on in the static table after this function
    // has returned.
    r.setup = [product](BuilderFixture &f) { f.setProduct(product); };
    return r;
}

// The live-view stop went out once, with true.
Row stopsLiveView(Row r)
{
    // Each inner list holds the arguments of one emission. Comparing the whole list makes the row
    // fail when the signal is missing, comes twice or carries false.
    r.check = [](BuilderFixture &f) {
        QCOMPARE(f.emissions("signalStartStopLiveStreaming"), QList<QVariantList>{{QVariant(true)}});
    };
    return r;
}

// Row for one setBeam call. The code is the data byte expected after sub-code E500, and a beam
// without a code is one the command must not send.
Row beamRow(int beam, const char *code)
{
    Row r;
    r.name = "setBeam(" + QByteArray::number(beam) + ")";
    r.call = [beam](L &l) { l.command_setBeam(uchar(beam)); };
    // Without a code the expectation list stays empty, which demands that the call queues no
    // frame.
    if (*code)
        r.expect = {d1(0xE500, code)};
    // The recorded beam starts at 3, so a later 0 proves that the call overwrote the old value and
    // did not merely leave it alone.
    r.setup = [](BuilderFixture &f) { f.link().actualBeam.store(3); };
    // A beam with a code is recorded under its own number, not under its code: beam 6 sends 82 and
    // records 6. A beam without one records 0, so beam 8 turns the preset 3 into 0.
    const int recorded = *code ? beam : 0;
    // The conversions to int give QCOMPARE the same type on both sides.
    r.check = [recorded](BuilderFixture &f) { QCOMPARE(int(f.link().actualBeam.load()), recorded); };
    return r;
}

const QList<Row> &tableRows()
{
    // The lambda runs once, on the first call, and the table then lives until the program ends, so
    // the returned reference stays valid. Rows at the floor spell out 1700 as a number; if the
    // constant changes, the assertion stops the build until they have been worked out again.
    static const QList<Row> table = [] {
        // NormalTimeoutMs (1700) is the floor of the count-based time-outs.
        static_assert(NormalTimeoutMs == 1700, "rows below assume it");
        // Multi-byte values go out with the high byte first and negative ones in two's complement:
        // -1234 is 65536 - 1234 = 64302, or FB 2E. The sweep values are multiplied by 1000 before
        // the 0.5 is added, so 24.125 becomes 24125, or 5E 3D, in a four-byte field.
        QList<Row> t = {
            {"calibratePotis(50)", [](L &l) { l.command_calibratePotis(50); }, {d1(0x0102, "32 00", 2000, Stop)}},
            {"calibrateEpCw(10,1,01020304h)", [](L &l) { l.command_calibrateEpCw(10, 1, 0x01020304); },
             {d1(0x0121, "0a 01 01 02 03 04", 5000, Stop)}},
            {"calibrateDspTemperature(-1234)", [](L &l) { l.command_calibrateDspTemperature(-1234); },
             {d1(0x012A, "fb 2e")}},
            {"calibrateVco", [](L &l) { l.command_calibrateVco(); }, {d1(0x012F, "", 300000)}},
            {"readVcoCalibration(0203h)", [](L &l) { l.command_readVcoCalibration(0x0203); }, {d1(0x0130, "02 03")}},
            {"function0133", [](L &l) { l.command_function0133(); }, {d1(0x0133)}},
            {"activateDetectionMaximaAlgorithm(0102h)",
             [](L &l) { l.command_activateDetectionMaximaAlgorithm(0x0102); }, {d1(0xE600, "01 02")}},
            {"vqn60PowerStepSet(5)", [](L &l) { l.command_vqn60PowerStepSet(5); }, {d1(0xEB12, "05")}},
            // 24125.5 and 250.5, cut.
            {"ad9913SetSweep(24.125,0.25)", [](L &l) { l.command_ad9913SetSweep(24.125f, 0.25f); },
             {d1(0xEB13, "00 00 5e 3d 00 00 00 fa")}},
            {"setFftRx2(2)", [](L &l) { l.command_setFftRx2(2); }, {d1(0xEC01, "02", 5000)}},
        };

        // 5e6 x 1000 is 5e9, above the 4294967295 a four-byte field can hold, so FF FF FF FF is
        // sent. The second value still fits (1000 is 03 E8) and is not touched by the first. The
        // warning quotes the argument as passed, not the scaled number.
        t << loggingRow("ad9913SetSweep(5e6,1)", [](L &l) { l.command_ad9913SetSweep(5.0e6f, 1.0f); },
                        {d1(0xEB13, "ff ff ff ff 00 00 03 e8")},
                        "command_ad9913SetSweep: value 5e+06 does not fit its field, sent saturated");

        // Address 0 for the command; the stop before it goes to the device.
        t << Row("calibratePotisWithValue(50)", [](L &l) { l.command_calibratePotisWithValue(50); },
                 {Expect(0xD1, 0x0102, hex("32 01"), 2000, 3, Stop, true)})
          << Row("calibratePotisSameValue(7)", [](L &l) { l.command_calibratePotisSameValue(7); },
                 {Expect(0xD1, 0x0102, hex("07 01"), 2000, 3, Stop, true)});

        // E&P without a channel: 2440 count x 1000, else 5000.
        t << onProduct("calibrateEAndPValues(3)", 2440, [](L &l) { l.command_calibrateEAndPValues(3); },
                       d1(0x0103, "03", 3000, Stop))
          << onProduct("calibrateEAndPValues(1)", 2440, [](L &l) { l.command_calibrateEAndPValues(1); },
                       d1(0x0103, "01", 1700, Stop))
          << onProduct("calibrateEAndPValues(0)", 2440, [](L &l) { l.command_calibrateEAndPValues(0); },
                       d1(0x0103, "00", 1700, Stop))
          << onProduct("calibrateEAndPValues(3)", 2310, [](L &l) { l.command_calibrateEAndPValues(3); },
                       d1(0x0103, "03", 5000, Stop))
          << onProduct("calibrateEAndPValues(0)", 8640, [](L &l) { l.command_calibrateEAndPValues(0); },
                       d1(0x0103, "00", 5000, Stop))
          << onProduct("calibrateEAndPValues2(3)", 2440, [](L &l) { l.command_calibrateEAndPValues2(3); },
                       d1(0x0115, "03", 3000, Stop))
          << onProduct("calibrateEAndPValues2(200)", 2310, [](L &l) { l.command_calibrateEAndPValues2(200); },
                       d1(0x0115, "c8", 5000, Stop));

        // 0103 with a channel: 8640 count x 1500, else (2440 too) count x 350.
        t << onProduct("calibrateEAndPValuesWithChannel(4,1)", 8640,
                       [](L &l) { l.command_calibrateEAndPValuesWithChannel(4, 1); },
                       d1(0x0103, "04 00 01", 6000, Stop))
          << onProduct("calibrateEAndPValuesWithChannel(5,0102h)", 2310,
                       [](L &l) { l.command_calibrateEAndPValuesWithChannel(5, 0x0102); },
                       d1(0x0103, "05 01 02", 1750, Stop))
          << onProduct("calibrateEAndPValuesWithChannel(4,1)", 2310,
                       [](L &l) { l.command_calibrateEAndPValuesWithChannel(4, 1); },
                       d1(0x0103, "04 00 01", 1700, Stop))
          << onProduct("calibrateEAndPValuesWithChannel(10,2)", 2440,
                       [](L &l) { l.command_calibrateEAndPValuesWithChannel(10, 2); },
                       d1(0x0103, "0a 00 02", 3500, Stop))
          << onProduct("calibrateEAndPValuesWithChannel(0,0)", 8640,
                       [](L &l) { l.command_calibrateEAndPValuesWithChannel(0, 0); },
                       d1(0x0103, "00 00 00", 1700, Stop))
          << onProduct("calibrateEAndPValuesWithBin(2,3)", 8640,
                       [](L &l) { l.command_calibrateEAndPValuesWithBin(2, 3); },
                       d1(0x0103, "02 00 03", 3000, Stop));

        // 0115 with a channel and 0104: 2440 x 1000, 8640 x 1500, else x 350.
        t << onProduct("calibrateEAndPValues2WithChannel(3,0102h)", 2440,
                       [](L &l) { l.command_calibrateEAndPValues2WithChannel(3, 0x0102); },
                       d1(0x0115, "03 01 02", 3000, Stop))
          << onProduct("calibrateEAndPValues2WithChannel(3,1)", 8640,
                       [](L &l) { l.command_calibrateEAndPValues2WithChannel(3, 1); },
                       d1(0x0115, "03 00 01", 4500, Stop))
          << onProduct("calibrateEAndPValues2WithChannel(10,1)", 2310,
                       [](L &l) { l.command_calibrateEAndPValues2WithChannel(10, 1); },
                       d1(0x0115, "0a 00 01", 3500, Stop))
          << onProduct("calibrateEAndPValues2WithChannel(1,1)", 2440,
                       [](L &l) { l.command_calibrateEAndPValues2WithChannel(1, 1); },
                       d1(0x0115, "01 00 01", 1700, Stop))
          << onProduct("calibrateEAndPValues2WithBin(2,FFFFh)", 2310,
                       [](L &l) { l.command_calibrateEAndPValues2WithBin(2, 0xFFFF); },
                       d1(0x0115, "02 ff ff", 1700, Stop))
          << onProduct("readAmplitudeAndPhase(2,0203h)", 2440,
                       [](L &l) { l.command_readAmplitudeAndPhase(2, 0x0203); },
                       d1(0x0104, "02 02 03", 2000, Stop))
          << onProduct("readAmplitudeAndPhase(2,1)", 8640, [](L &l) { l.command_readAmplitudeAndPhase(2, 1); },
                       d1(0x0104, "02 00 01", 3000, Stop))
          << onProduct("readAmplitudeAndPhase(255,1)", 2310,
                       [](L &l) { l.command_readAmplitudeAndPhase(255, 1); },
                       d1(0x0104, "ff 00 01", 89250, Stop))
          << onProduct("readAmplitudeAndPhase(0,1)", 2310, [](L &l) { l.command_readAmplitudeAndPhase(0, 1); },
                       d1(0x0104, "00 00 01", 1700, Stop));

        // Envelopes: count x 200 + 5000; the live view is stopped first.
        t << stopsLiveView({"calibEOLEnvelopeReady(10)", [](L &l) { l.command_calibEOLEnvelopeReady(10); },
                            {d1(0x012B, "0a", 7000)}})
          << stopsLiveView({"calibEOLEnvelopeReady(255)", [](L &l) { l.command_calibEOLEnvelopeReady(255); },
                            {d1(0x012B, "ff", 56000)}})
          << stopsLiveView({"calibUserEnvelopeReady(0)", [](L &l) { l.command_calibUserEnvelopeReady(0); },
                            {d1(0x012D, "00", 5000)}})
          << stopsLiveView({"setEOLOrUSEREnvelope(1)", [](L &l) { l.command_setEOLOrUSEREnvelope(1); },
                            {d1(0x012E, "01")}});

        // Beam codes.
        const char *codes[] = {"", "04", "08", "10", "22", "42", "82", "03", "", ""};
        // The beam number is the index into the codes, so the array needs an entry for each beam
        // the loop reaches. Beams 1 to 7 have a code; 0, 8 and 9 check both sides of that range.
        for (int beam = 0; beam <= 9; ++beam)
            t << beamRow(beam, codes[beam]);
        // The largest value a uchar can pass lies far outside the code table and must be refused
        // like beam 0.
        t << beamRow(255, "");
        return t;
    }();
    return table;
}

} // namespace

// The rows reach the shared table test through rows(). The slots below cover what a row cannot
// express: a changed link time-out, the order between two signals, and literal frame bytes.
class tst_commands_calibration : public TableTest
{
    Q_OBJECT

    const QList<Row> &rows() const override { return tableRows(); }

private slots:
    // The Part's own case on a 2310 with its 500 ms link time-out: 4 x 350.
    void countTimeoutOnA2310Profile()
    {
        BuilderFixture f;
        f.setProduct(2310);
        // With the link time-out lowered to 500, the product 4 x 350 = 1400 stays above the floor
        // and becomes visible. The same call in the table expects 1700, because there the normal
        // time-out is the larger one.
        Pexa2310_RS232_ReadTestAccess::setCommandTimeout(&f.link(), 500);
        f.link().command_calibrateEAndPValuesWithChannel(4, 1);
        const QList<Sent> sent = f.take();
        // QCOMPARE leaves the test function on failure, so checking the size first keeps the index
        // accesses below within the list.
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].timeout, 500);    // the stop
        QCOMPARE(sent[1].timeout, 1400);
    }

    // The window stops its live view before the envelope frame is queued.
    void liveViewStopsBeforeTheFrame()
    {
        BuilderFixture f;
        // Both slots append to this one list. A connection to a lambda without a context object is
        // direct, so each entry is written while its signal is being emitted and the list shows
        // the true order.
        QStringList order;
        QObject::connect(&f.link(), &L::signalStartStopLiveStreaming,
                         [&order](bool stop) { order << QStringLiteral("live view %1").arg(stop); });
        QObject::connect(&f.link(), &L::signalCommandQueueAddCommand,
                         [&order](const QByteArray &frame, int, int) {
                             // Six bytes come before the function code: 68, the length twice, 68,
                             // the address and 01. Three bytes from index 6 are therefore the
                             // function code and the two-byte sub-code, here D1 01 2D.
                             order << QString::fromLatin1(frame.mid(6, 3).toHex());   // FC, sub-code
                         });
        f.link().command_calibUserEnvelopeReady(3);
        // Comparing the complete list also shows that a single frame was queued: no D1 0001 goes
        // out ahead of the envelope command.
        QCOMPARE(order, (QStringList{QStringLiteral("live view 1"), QStringLiteral("d1012d")}));
    }

    // Frames worked by hand: what the fixture's own frames must match.
    void workedFrames()
    {
        BuilderFixture f;
        f.link().command_setBeam(6);
        f.link().command_calibratePotisWithValue(50);
        const QList<Sent> sent = f.take();
        // Two calls give three frames, because the potentiometer calibration sends its stop first.
        QCOMPARE(sent.size(), 3);
        // The length 06 counts the bytes from the address to the last data byte. The checksum is
        // the low byte of their sum: 80 + 01 + D1 + E5 + 00 + 82 = 2B9, so B9.
        QCOMPARE(sent[0].frame.toHex(' '), hex("68 06 06 68 80 01 d1 e5 00 82 b9 16").toHex(' '));
        QCOMPARE(sent[1].frame.toHex(' '), hex("68 05 05 68 80 01 d1 00 01 53 16").toHex(' '));
        // The address byte is 00 here while the stop before it kept 80. The sum is 00 + 01 + D1 +
        // 01 + 02 + 32 + 01 = 108, so the checksum is 08.
        QCOMPARE(sent[2].frame.toHex(' '), hex("68 07 07 68 00 01 d1 01 02 32 01 08 16").toHex(' '));
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc include
// has to follow the class, because Q_OBJECT is used in a .cpp file and the generated code needs
// the full definition.
QTEST_GUILESS_MAIN(tst_commands_calibration)
#include "tst_commands_calibration.moc"
