// The view kit without plots: capped record access (target counts at 30,
// sample counts at 2048, outputs 1 to 3), the strongest-target search, the
// firmware comparisons, the system clock, and the frame spy that decodes
// what a view hands to the protocol object.
#include <QtTest>

#include "firmwareversion.h"
#include "framespy.h"
#include "recordaccess.h"
#include "recordbuilder.h"
#include "viewclock.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <vector>

// Lets QtTest carry the target lists as a column type. The macro has to stand at global scope,
// ahead of the first use of the type in a test table.
Q_DECLARE_METATYPE(std::vector<tp_target_list_t>)

using namespace viewkit;

// The record tests set a field through RecordBuilder, read it through the access functions and
// compare with the record's own arrays. Comparing addresses, not only values, shows that the
// functions point into the record instead of copying it, so their results are valid only as long
// as the record lives.
class tst_viewkit : public QObject
{
    Q_OBJECT
private slots:
    void outputCountsAreCapped_data()
    {
        QTest::addColumn<uint>("stored");
        QTest::addColumn<uint>("read");
        QTest::newRow("0") << 0u << 0u;
        QTest::newRow("5") << 5u << 5u;
        QTest::newRow("30") << 30u << 30u;
        QTest::newRow("31") << 31u << 30u;
        QTest::newRow("40") << 40u << 30u;
        // Read as a signed number this would be -1 and slip under a cap of 30, so the row holds
        // the comparison to unsigned.
        QTest::newRow("all bits") << 0xFFFFFFFFu << 30u;
    }

    void outputCountsAreCapped()
    {
        QFETCH(uint, stored);
        QFETCH(uint, read);
        // Outputs are numbered from 1 while the record's arrays start at 0, hence the output - 1
        // below.
        for (uint32_t output = 1; output <= 3; ++output) {
            std::unique_ptr<processedData_t> r = RecordBuilder().outputCount(output, stored).build();
            QCOMPARE(nrOfOutputTargets(*r, output), uint32_t(read));
            QCOMPARE(r->nrOfOutputTargets[output - 1], uint32_t(stored));   // the record keeps its own
        }
        QCOMPARE(cappedTargetCount(stored), uint32_t(read));
    }

    void outputListsAndBlocks()
    {
        RecordBuilder b;
        // The arguments of target() are velocity, range and signal, in that order. Every number
        // differs, so a mixed-up output or field cannot match by chance.
        b.outputTargets(1, {target(1, 2, 3)}).outputTargets(2, {target(4, 5, 6), target(7, 8, 9)});
        b.outputTargets(3, {target(-1, -2, -3)});
        b.statistics(3, MaximumRange, target(11, 12, 13)).statistics(1, HighestAmplitude, target(21, 22, 23));
        std::unique_ptr<processedData_t> r = b.build();
        const processedData_t &c = *r;
        QCOMPARE(outputTargetList(c, 1), &c.outputTargetList[0][0]);
        QCOMPARE(outputTargetList(c, 2)[1].range, 8.0f);
        QCOMPARE(outputTargetList(c, 3)[0].signal, -3.0f);
        QCOMPARE(outputTargetList(*r, 2), &r->outputTargetList[1][0]);   // writable for playback
        QCOMPARE(nrOfOutputTargets(c, 2), 2u);
        // MaximumRange is entry 7 of an output's block, and output 3 is row 2 of the array.
        QCOMPARE(outputStatistics(c, 3, MaximumRange), &c.outputStatistics[2][7]);
        QCOMPARE(outputStatistics(c, 3, MaximumRange)->signal, 13.0f);
        QCOMPARE(outputStatistics(c, 1, HighestAmplitude)->velocity, 21.0f);
        // Outside the outputs and the block: nothing to read.
        for (uint32_t output : {0u, 4u, 0xFFFFFFFFu}) {
            QCOMPARE(nrOfOutputTargets(c, output), 0u);
            QVERIFY(!outputTargetList(c, output));
            QVERIFY(!outputStatistics(c, output, Mean));
        }
        // StatisticsEntries is the first index past the block.
        QVERIFY(!outputStatistics(c, 1, StatisticsEntries));
    }

    void spectraAndRawCopies_data()
    {
        QTest::addColumn<uint>("stored");
        QTest::addColumn<uint>("read");
        QTest::newRow("128") << 128u << 128u;
        QTest::newRow("2048") << 2048u << 2048u;
        QTest::newRow("2049") << 2049u << 2048u;
        QTest::newRow("65535") << 65535u << 2048u;
        QTest::newRow("all bits") << 0xFFFFFFFFu << 2048u;
    }

    void spectraAndRawCopies()
    {
        QFETCH(uint, stored);
        QFETCH(uint, read);
        RecordBuilder b(Pexa2310_STREAMING_RAW_IQ);
        // The stored count is set apart from the data: each curve gets two samples while the count
        // may claim billions. One count serves both spectrum pairs.
        b.spectrum(Pair::A, {1, 2}, {3, 4}).spectrum(Pair::B, {5, 6}, {7, 8}).spectrumSampleCount(stored);
        b.rawChannel(Pair::A, 0, {{1, 2}}).rawChannel(Pair::B, 3, {{5, 6}});
        // The words are sample count, channel count and modulation. Copy B gets a count of its
        // own, 7, which must come back unchanged while copy A's is capped.
        b.rawWords(Pair::A, stored, 2, 0).rawWords(Pair::B, 7, 4, 3);
        std::unique_ptr<processedData_t> r = b.build();

        QCOMPARE(spectrumSampleCount(*r), uint32_t(read));
        const SpectrumPair a = spectrumPair(*r, Pair::A);
        const SpectrumPair second = spectrumPair(*r, Pair::B);
        QCOMPARE(a.spectrum_dB, r->spectrum_dB);
        QCOMPARE(a.threshold_dB[1], 4.0f);
        QCOMPARE(second.spectrum_dB, r->spectrumSecond_dB);
        QCOMPARE(second.threshold_dB[0], 7.0f);

        const RawCopy rawA = rawCopy(*r, Pair::A);
        const RawCopy rawB = rawCopy(*r, Pair::B);
        QCOMPARE(rawA.record, &r->rawSignal);
        QCOMPARE(rawA.sampleCount, uint32_t(read));
        QCOMPARE(rawA.record->channelCount, 2u);
        QCOMPARE(rawA.record->channel[0][0].q, 2.0f);
        QCOMPARE(rawB.record, &r->rawSignalSecond);
        QCOMPARE(rawB.sampleCount, 7u);
        QCOMPARE(rawB.record->modulation, 3u);
        QCOMPARE(rawB.record->channel[3][0].i, 5.0f);
    }

    // Index of the first target strictly above every earlier one and 0 dB.
    void strongestTarget_data()
    {
        QTest::addColumn<std::vector<tp_target_list_t>>("targets");
        QTest::addColumn<uint>("count");
        QTest::addColumn<int>("index");   // -1: none
        using V = std::vector<tp_target_list_t>;
        QTest::newRow("empty") << V{} << 0u << -1;
        // The count decides, not the list: the 10 dB target behind it must not be found.
        QTest::newRow("count 0 over a list") << V{target(1, 1, 10)} << 0u << -1;
        QTest::newRow("one") << V{target(1, 1, 10)} << 1u << 0;
        QTest::newRow("strongest in the middle") << V{target(1, 1, 10), target(2, 2, 30), target(3, 3, 20)} << 3u << 1;
        QTest::newRow("tie keeps the first") << V{target(1, 1, 5), target(2, 2, 30), target(3, 3, 30)} << 3u << 1;
        QTest::newRow("all at 0 dB or below") << V{target(1, 1, 0), target(2, 2, -10)} << 2u << -1;
        QTest::newRow("just above 0 dB") << V{target(1, 1, -1), target(2, 2, 1e-6f)} << 2u << 1;
        // Every comparison with NaN is false, so the first target neither wins nor blocks the 3 dB
        // target after it, and the result is index 1.
        QTest::newRow("NaN is never stronger") << V{target(1, 1, qQNaN()), target(2, 2, 3)} << 2u << 1;
    }

    void strongestTarget()
    {
        QFETCH(std::vector<tp_target_list_t>, targets);
        QFETCH(uint, count);
        QFETCH(int, index);
        // The qualifier is needed: inside the class, the test slot of the same name hides the
        // function.
        const std::optional<uint32_t> found = viewkit::strongestTarget(targets.data(), count);
        QCOMPARE(found.has_value(), index >= 0);
        if (found)
            QCOMPARE(int(*found), index);
    }

    // A count of 40 over a heap array of exactly 30: the search stops at 30
    // (under ASan a read past it fails the test).
    void strongestTargetReadsAtMost30()
    {
        std::unique_ptr<tp_target_list_t[]> list(new tp_target_list_t[30]);
        // The signals rise from 0 to 29 dB, so the strongest target is the last one allowed. A
        // search that stops one entry early gives 28 instead of 29.
        for (int i = 0; i < 30; ++i)
            list[i] = target(0, 0, float(i));
        QCOMPARE(viewkit::strongestTarget(list.get(), 40), std::optional<uint32_t>(29));
    }

    void firmware_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("atLeast1009");
        QTest::addColumn<bool>("newerThan1008");
        QTest::addColumn<bool>("ledControl");
        // The value of a version is major + minor / 10^decimals, so the minor number means nothing
        // without its decimals. The rows sit on both sides of each limit: 1.008 and 1.009, then
        // 2.017 and 2.018 for the LED control.
        QTest::newRow("1.008") << 1 << 8 << 3 << false << false << false;
        QTest::newRow("1.009") << 1 << 9 << 3 << true << true << false;
        QTest::newRow("1.010") << 1 << 10 << 3 << true << true << false;
        // 1 + 1 / 100 = 1.01 is above 1.009, although the minor number 1 is smaller than 9.
        QTest::newRow("1.01 (two decimals)") << 1 << 1 << 2 << true << true << false;
        QTest::newRow("1.020") << 1 << 20 << 3 << true << true << false;
        QTest::newRow("1.030") << 1 << 30 << 3 << true << true << false;
        // 1 + 18 / 100000 = 1.00018 is below 1.008, although the minor number 18 is larger than 8.
        QTest::newRow("1.00018 (five decimals)") << 1 << 18 << 5 << false << false << false;
        QTest::newRow("0.900") << 0 << 900 << 3 << false << false << false;
        QTest::newRow("2.005") << 2 << 5 << 3 << true << true << false;
        QTest::newRow("2.017") << 2 << 17 << 3 << true << true << false;
        QTest::newRow("2.018") << 2 << 18 << 3 << true << true << true;
        QTest::newRow("2.020") << 2 << 20 << 3 << true << true << true;
        QTest::newRow("3.005") << 3 << 5 << 3 << true << true << true;
    }

    void firmware()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, decimals);
        QFETCH(bool, atLeast1009);
        QFETCH(bool, newerThan1008);
        QFETCH(bool, ledControl);
        const T_VERSIONINFO v{quint16(major), quint16(minor), quint16(decimals)};
        const double exact = major + minor * std::pow(10.0, -decimals);
        // The tolerance leaves room for single-precision rounding, about 1.2e-7 between 2 and 4,
        // and is still finer than the 1e-5 step of a five-decimal version.
        QVERIFY(std::fabs(double(firmwareValue(v)) - exact) < 1e-6);
        QCOMPARE(firmwareAtLeast1009(v), atLeast1009);
        QCOMPARE(firmwareNewerThan1008(v), newerThan1008);
        QCOMPARE(firmwareHasLedControl(v), ledControl);
    }

    void systemClockIsSecondsSinceTheEpoch()
    {
        // Reading the time before and after brackets the clock's value, so the test needs no
        // tolerance for a slow machine.
        const double before = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        const double now = ViewClock::system().now();
        const double after = QDateTime::currentMSecsSinceEpoch() / 1000.0;
        QVERIFY(before <= now && now <= after);
        QCOMPARE(now * 1000.0, std::round(now * 1000.0));   // whole milliseconds
    }

    // The spy reads a D5 output write as the sensor would.
    void spyDecodesOutputWrites_data()
    {
        QTest::addColumn<double>("metres");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("tenths");
        // The value is sent in tenths of a metre: 12.34 m is 123.4 tenths and goes out as 123.
        QTest::newRow("12.34 m on output 2") << 12.34 << 2 << 123;
        QTest::newRow("0.05 m on output 3 (half away from zero)") << 0.05 << 3 << 1;
        QTest::newRow("0 on output 1") << 0.0 << 1 << 0;
    }

    void spyDecodesOutputWrites()
    {
        QFETCH(double, metres);
        QFETCH(int, output);
        QFETCH(int, tenths);
        buildertest::BuilderFixture fixture;
        FrameSpy spy(fixture);
        fixture.link().command_setOutputParameter08(metres, uchar(output));
        const QList<DecodedRequest> sent = spy.take();
        QCOMPARE(sent.size(), 1);
        const DecodedRequest &d = sent.first();
        QCOMPARE(d.status, simframe::Status::Ok);
        QCOMPARE(d.fc, quint8(0xD5));
        QCOMPARE(d.output(), output);
        QCOMPARE(d.subCode(), 0x08);
        // The high byte of the id is the output and the low byte the sub-code: output 2 gives
        // 0x0208.
        QCOMPARE(d.id, output * 256 + 0x08);
        QCOMPARE(d.value.size(), 2);
        QCOMPARE(int(d.number()), tenths);
        QCOMPARE(d.timeout, buildertest::NormalTimeoutMs);
        QCOMPARE(d.retries, 3);
        // take() empties the spy, so each later check sees only what was sent since the last one.
        QVERIFY(spy.take().isEmpty());

        // Signed values come out by their width; the guard keeps a view quiet.
        fixture.link().command_setOutputParameter0C(-1.5, 1);
        // -1.5 m is -15 tenths, two bytes on the line; narrowing to 16 bits brings the sign back.
        // value(0) gives a default request if nothing was sent, where first() would not allow an
        // empty list.
        QCOMPARE(qint16(spy.take().value(0).number()), qint16(-15));
        // With the guard closed the same kind of call must send nothing at all.
        fixture.closeGuard();
        fixture.link().command_setOutputParameter0C(2.0, 1);
        QVERIFY(spy.take().isEmpty());
    }

    void spyChecksFrames()
    {
        const QByteArray good = buildertest::request(0x80, 0xD5, 0x0108, hex("007b"));
        QCOMPARE(FrameSpy::decode(good).describe(), QStringLiteral("D5 0108 007b"));
        // The checksum is the last byte but one. Adding 1 always changes it, even from 0xFF, where
        // it wraps to 0, and leaves the rest of the frame intact.
        QByteArray badSum = good;
        badSum[badSum.size() - 2] = char(badSum.at(badSum.size() - 2) + 1);
        QCOMPARE(FrameSpy::decode(badSum).status, simframe::Status::BadChecksum);
        // decode() takes exactly one whole frame: one that lacks its last byte is junk, and so are
        // two good ones in a row.
        QCOMPARE(FrameSpy::decode(good.left(good.size() - 1)).status, simframe::Status::Junk);
        QCOMPARE(FrameSpy::decode(good + good).status, simframe::Status::Junk);
    }

    void fixtureSetsFirmwareAndConnection()
    {
        buildertest::BuilderFixture fixture;
        // Major 1, minor 9, three decimals: version 1.009, which passes the first limit but not
        // the one for LED control.
        fixture.setFirmware(1, 9, 3);
        const T_VERSIONINFO v = fixture.parameters().firmwareVersion;
        QVERIFY(firmwareAtLeast1009(v) && !firmwareHasLedControl(v));
        // The link starts out disconnected, which shows that the later true comes from
        // setConnected().
        QVERIFY(!fixture.link().comPortConnected.load());
        fixture.setConnected(true);
        QVERIFY(fixture.link().comPortConnected.load());
    }
};

QTEST_MAIN(tst_viewkit)
#include "tst_viewkit.moc"
