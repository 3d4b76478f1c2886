// Phase step and target-list builders of the C library on hand-made
// detections: the phase gate, the signed-bin rules of FSK and CW, the FSK
// range fold, the FMSK formula, the FMCW interpolation, the per-output CW
// builder, the angle builders, channel pairing and the sensor-list path
// (a 40-entry list stored as 30), and every bad call.
#include <QtTest>

#include <cmath>
#include <vector>

#include "badcall.h"
#include "dspfixture.h"
#include "dsp_output.h"
#include "dsp_targets.h"

namespace {

using dsptest::Fixture;

const double kPi = 3.14159265358979323846;

// The fields follow the order of tp_detection_list_t, so rows can be written as {bin, power, left,
// right, phase 1, phase 2, phase 3}.
struct Det {
    int bin;
    float power, left, right, phase1, phase2, phase3;
};

// Writes the detection list directly, so a builder can be tested without the phase step. The size
// is not checked here; callers pass three entries at most, well below the 30 that the builders
// accept.
void setDetections(detection_context_t *c, const std::vector<Det> &dets)
{
    for (size_t i = 0; i < dets.size(); ++i)
        c->detections[i] = tp_detection_list_t{dets[i].bin, dets[i].power, dets[i].left, dets[i].right,
                                               {dets[i].phase1, dets[i].phase2, dets[i].phase3}};
    c->detection_count = uint32_t(dets.size());
}

// Fills a peak record as input for the phase step or the pairing. Left and right get different
// fractions of the power, so an exchange of the two shows up, and the phase grows by 0.1 per
// entry, which tells entries apart. Both lists must have the same length.
void fillRecord(detection_buffer_t &b, const std::vector<int> &bins, const std::vector<float> &powers)
{
    b.count = uint32_t(bins.size());
    for (size_t i = 0; i < bins.size(); ++i) {
        b.bin[i] = uint32_t(bins[i]);
        b.power[i] = powers[i];
        b.left[i] = powers[i] / 2;
        b.right[i] = powers[i] / 3;
        b.phase[i] = 0.1f * float(i);
    }
}

// An FFT whose value at bin k has power `power(k)` and phase `phase(k)`.
template <typename P, typename A>
std::vector<iqSample_t> fftWith(int n, P power, A phase)
{
    std::vector<iqSample_t> f(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        // The power of a bin is the squared magnitude, so the amplitude is its root: power 4 gives
        // amplitude 2.
        const double a = std::sqrt(double(power(k)));
        f[size_t(k)] = iqSample_t{float(a * std::cos(phase(k))), float(a * std::sin(phase(k)))};
    }
    return f;
}

bool near(double got, double want, double tol = 1e-5)
{
    // The tolerance is relative for expected values above 1 and absolute below, so an expected 0
    // still has a usable limit: 0 allows 1e-5, 1000 allows 1e-2.
    return std::fabs(got - want) <= tol * std::max(1.0, std::fabs(want));
}

// All outputs open, so the unfiltered list is what reaches them.
void openOutputs(detection_context_t *c)
{
    // The setters number the outputs from 1 to 3, while the arrays in the context start at 0:
    // output 2 here is outputs[1] in the checks.
    for (uint32_t k = 1; k <= 3; ++k) {
        output_filter_set(c, k, DSP_WINDOW_VELOCITY, -1e6f, 1e6f, 1);
        output_filter_set(c, k, DSP_WINDOW_RANGE, -1e6f, 1e6f, 0);
        output_filter_set(c, k, DSP_WINDOW_SIGNAL, -1e6f, 1e6f, 0);
    }
}

} // namespace

// The tests create their own Fixture, so no context state passes between them, and they set
// context fields directly instead of running the full chain. Data moves from peak records through
// the phase step into detections, from there through a builder into the unfiltered list, and
// through the filters into the target lists of the outputs. Return codes are compared as plain
// numbers, and the same mistake can have a different code in different builders.
class tst_dsp_targets : public QObject
{
    Q_OBJECT
private slots:
    void phaseStep()
    {
        Fixture f;
        fillRecord(f.ctx->channel_records[0], {5, 9, 40}, {100, 200, 300});
        const auto ch1 = fftWith(64, [](int) { return 4.0; }, [](int k) { return 0.05 * k; });
        const auto ch2 = fftWith(64, [](int) { return 4.0; }, [](int k) { return -0.03 * k; });
        const auto ch3 = fftWith(64, [](int) { return 4.0; }, [](int k) { return 1.0 + 0.01 * k; });
        // Channel 1 has to run first: it builds the detection list from the record, and channels 2
        // and 3 then only add their phase to the entries already there.
        QCOMPARE(detections_calc_phase(f.ctx, ch1.data(), 1), 0);
        QCOMPARE(f.ctx->detection_count, 3u);
        // The channel power of 4 is far from the detection powers of 100 to 300. The entries
        // survive because a fresh context has the phase gate off.
        QCOMPARE(detections_calc_phase(f.ctx, ch2.data(), 2), 0);
        QCOMPARE(detections_calc_phase(f.ctx, ch3.data(), 3), 0);
        const int bins[3] = {5, 9, 40};
        for (int i = 0; i < 3; ++i) {
            const tp_detection_list_t &d = f.ctx->detections[i];
            QCOMPARE(d.bin, bins[i]);
            QCOMPARE(d.power, 100.0f * float(i + 1));
            // The record's left value ends up in powerBelow and its right value in powerAbove; the
            // different fractions set by fillRecord() make a swap visible.
            QCOMPARE(d.powerBelow, d.power / 2);
            QCOMPARE(d.powerAbove, d.power / 3);
            QVERIFY(near(d.phase[0], 0.05 * bins[i]));
            QVERIFY(near(d.phase[1], -0.03 * bins[i]));
            QVERIFY(near(d.phase[2], 1.0 + 0.01 * bins[i]));
        }
        // Channels count from 1 to 3, so the values on either side, 4 and 0, are refused with 3.
        QCOMPARE(detections_calc_phase(f.ctx, ch1.data(), 4), 3);
        QCOMPARE(detections_calc_phase(f.ctx, ch1.data(), 0), 3);
        // the single-maximum variant is the same without a gate
        phase_gate_set(f.ctx, 1, 3.0f);
        // A power of 1e-3 against detections of 100 and more would fail the 3 dB gate just
        // switched on, so keeping three entries shows that this variant ignores it.
        const auto weak = fftWith(64, [](int) { return 1e-3; }, [](int) { return 0.5; });
        QCOMPARE(detections_calc_phase_max(f.ctx, ch1.data(), 1), 0);
        QCOMPARE(detections_calc_phase_max(f.ctx, weak.data(), 2), 0);
        QCOMPARE(f.ctx->detection_count, 3u);
    }

    // The gate at 3 dB keeps a detection when its power and channel 2's
    // power agree within a factor 10^0.3 (strictly).
    void phaseGate_data()
    {
        QTest::addColumn<double>("ratio");   // detection power / channel-2 power
        QTest::addColumn<bool>("kept");
        // The limit 10^0.3 is about 1.995, and its inverse about 0.501. The rows at 1.99 and 2.0,
        // and at 0.502 and 0.5, therefore lie just on either side of the two limits.
        QTest::newRow("equal") << 1.0 << true;
        QTest::newRow("ratio 4 (6 dB)") << 4.0 << false;
        QTest::newRow("ratio 1/4") << 0.25 << false;
        QTest::newRow("ratio 1.99 inside") << 1.99 << true;
        QTest::newRow("ratio 2.0 outside") << 2.0 << false;
        QTest::newRow("ratio 0.502 inside") << 0.502 << true;
        QTest::newRow("ratio 0.5 outside") << 0.5 << false;
        // A ratio of 0 is a marker and not a ratio: phaseGate() then gives channel 2 no power at
        // all in bin 20.
        QTest::newRow("channel 2 silent") << 0.0 << false;
    }
    void phaseGate()
    {
        QFETCH(double, ratio);
        QFETCH(bool, kept);
        Fixture f;
        QCOMPARE(phase_gate_set(f.ctx, 1, 3.0f), 0);
        // three detections; only the middle one (bin 20) carries the ratio
        fillRecord(f.ctx->channel_records[0], {10, 20, 30}, {64, 64, 64});
        const auto ch1 = fftWith(64, [](int) { return 64.0; }, [](int) { return 0.0; });
        // Only bin 20 departs from 64. A ratio of 4 gives it 16, and the test for ratio > 0 avoids
        // a division by zero in the silent row.
        const auto ch2 = fftWith(64, [ratio](int k) { return k == 20 ? (ratio > 0 ? 64.0 / ratio : 0.0) : 64.0; },
                                 [](int k) { return 0.01 * k; });
        QCOMPARE(detections_calc_phase(f.ctx, ch1.data(), 1), 0);
        QCOMPARE(detections_calc_phase(f.ctx, ch2.data(), 2), 0);
        QCOMPARE(f.ctx->detection_count, kept ? 3u : 2u);
        // A dropped detection leaves no gap: the entry for bin 30 moves up to index 1. The phase
        // check that follows makes sure that the moved entry carries the phase of its own bin, 0.3
        // for bin 30.
        QCOMPARE(f.ctx->detections[1].bin, kept ? 20 : 30);
        QVERIFY(near(f.ctx->detections[1].phase[1], 0.01 * f.ctx->detections[1].bin));
        // with the gate off every detection stays
        phase_gate_set(f.ctx, 0, 3.0f);
        // Running channel 1 again rebuilds the list from the record, so a detection dropped
        // earlier is back before channel 2 is applied without the gate.
        detections_calc_phase(f.ctx, ch1.data(), 1);
        detections_calc_phase(f.ctx, ch2.data(), 2);
        QCOMPARE(f.ctx->detection_count, 3u);
    }

    void phaseMulti()
    {
        Fixture f;
        fillRecord(f.ctx->output_buffers[0], {3, 4}, {10, 20});
        // An empty buffer between two filled ones checks that the outputs are handled separately
        // and that an empty one is not an error.
        fillRecord(f.ctx->output_buffers[1], {}, {});
        fillRecord(f.ctx->output_buffers[2], {60}, {30});
        const auto ch1 = fftWith(64, [](int) { return 1.0; }, [](int k) { return 0.02 * k; });
        const auto ch2 = fftWith(64, [](int) { return 1.0; }, [](int k) { return -0.02 * k; });
        QCOMPARE(detections_calc_phase_multi(f.ctx, ch1.data(), 64, 1), 0);
        QCOMPARE(detections_calc_phase_multi(f.ctx, ch2.data(), 64, 2), 0);
        QCOMPARE(f.ctx->detection_count, 1u);   // that of the last buffer
        // The detections of the outputs share one flat array with 30 places each, so the list of
        // the third output starts at index 60 even though the first holds only two entries.
        const tp_detection_list_t *list3 = &f.ctx->output_detections[2 * 30];
        QCOMPARE(list3[0].bin, 60);
        QCOMPARE(list3[0].power, 30.0f);
        QVERIFY(near(list3[0].phase[0], 1.2));
        QVERIFY(near(list3[0].phase[1], -1.2));
        QCOMPARE(f.ctx->output_detections[1].bin, 4);
        // The third argument is the FFT length and bounds the bins: bin 60 is valid for 64 values
        // but would read past the end of 60.
        QCOMPARE(detections_calc_phase_multi(f.ctx, ch1.data(), 60, 1), 1);   // bin 60 not below 60
        QCOMPARE(detections_calc_phase_multi(f.ctx, ch1.data(), 64, 4), 3);
    }

    void signedBins_data()
    {
        QTest::addColumn<int>("kind");   // 0 FSK, 2 CW
        QTest::addColumn<int>("bin");
        QTest::addColumn<float>("velocity");
        // Bins above the middle stand for negative speeds: 250 - 256 = -6, times dv 0.1 gives
        // -0.6. The two builders differ only at bin N/2 itself, which FSK reads as -128 and CW as
        // +128.
        QTest::newRow("FSK 250") << 0 << 250 << -0.6f;
        QTest::newRow("FSK 128 is -N/2") << 0 << 128 << -12.8f;
        QTest::newRow("FSK 127") << 0 << 127 << 12.7f;
        QTest::newRow("FSK 1") << 0 << 1 << 0.1f;
        QTest::newRow("CW 128 is +N/2") << 2 << 128 << 12.8f;
        QTest::newRow("CW 129") << 2 << 129 << -12.7f;
        QTest::newRow("CW 250") << 2 << 250 << -0.6f;
    }
    void signedBins()
    {
        QFETCH(int, kind);
        QFETCH(int, bin);
        QFETCH(float, velocity);
        Fixture f;
        f.ctx->dv = 0.1f;
        setDetections(f.ctx, {{bin, 100, 1, 1, 0, 0, 0}});
        // Kind 0 selects the FSK builder; the other rows go to the CW builder.
        QCOMPARE(kind == 0 ? target_list_build(f.ctx, 256) : target_list_build_plain(f.ctx, 256), 0);
        QVERIFY2(near(f.ctx->unfiltered[0].velocity, velocity), qPrintable(QString::number(f.ctx->unfiltered[0].velocity)));
        // The signal is 10 * log10(power), so a power of 100 gives 20.
        QVERIFY(near(f.ctx->unfiltered[0].signal, 20.0));
        if (kind == 2)
            QCOMPARE(f.ctx->unfiltered[0].range, 0.0f);
    }

    // FSK range: h = rm v - d rd folded into the unambiguous range, then
    // scaled and offset (rm 0, rd 1, so h = -d).
    void fskRange_data()
    {
        QTest::addColumn<float>("h");
        QTest::addColumn<float>("scale");
        QTest::addColumn<float>("offset");
        QTest::addColumn<float>("range");
        // The results lie above 0 and up to ru = 10 inclusive: -1 gains 10, 12 loses 10, and 0
        // becomes 10 while 10 stays. Scale and offset come after the fold, so the last row is 5 *
        // 2 + 1.5 = 11.5.
        QTest::newRow("-1 folds to 9") << -1.0f << 1.0f << 0.0f << 9.0f;
        QTest::newRow("12 folds to 2") << 12.0f << 1.0f << 0.0f << 2.0f;
        QTest::newRow("0 becomes ru") << 0.0f << 1.0f << 0.0f << 10.0f;
        QTest::newRow("ru stays") << 10.0f << 1.0f << 0.0f << 10.0f;
        QTest::newRow("5 stays") << 5.0f << 1.0f << 0.0f << 5.0f;
        QTest::newRow("offset is added") << 5.0f << 2.0f << 1.5f << 11.5f;
    }
    void fskRange()
    {
        QFETCH(float, h);
        QFETCH(float, scale);
        QFETCH(float, offset);
        QFETCH(float, range);
        Fixture f;
        f.ctx->rd = 1.0f;
        f.ctx->ru = 10.0f;
        f.ctx->range_scale = scale;
        f.ctx->range_offset = offset;
        // d is phase 2 minus phase 1, here -h, so the builder arrives at h again. The phase
        // difference is used as it is, without wrapping to one turn: 12 has to fold by ru to 2,
        // whereas a wrap by 2 pi first would give another range.
        setDetections(f.ctx, {{3, 10, 1, 1, 0.25f, 0.25f - h, 0}});
        QCOMPARE(target_list_build(f.ctx, 256), 0);
        QVERIFY2(near(f.ctx->unfiltered[0].range, range), qPrintable(QString::number(f.ctx->unfiltered[0].range)));
    }

    void fskCorrectionsAndFailures()
    {
        Fixture f;
        f.ctx->dv = 1.0f;
        f.ctx->ru = 50.0f;
        f.ctx->range_scale = 1.0f;
        f.ctx->rd = 1.0f;
        setDetections(f.ctx, {{4, 10, 1, 1, 0, -3.0f, 0}});   // range 3
        // Mode 1 with two angles of 60 degrees divides the velocity by cos 60 twice, so 4 becomes
        // 16.
        QCOMPARE(correction_set(f.ctx, 1, 1, 60, 60, 0, 0), 0);
        QCOMPARE(target_list_build(f.ctx, 256), 0);
        QVERIFY(near(f.ctx->unfiltered[0].velocity, 16.0));   // two factors of 2
        QVERIFY(near(f.ctx->unfiltered[0].range, 3.0));       // from the uncorrected velocity
        // a height not below the range is refused: 3
        QCOMPARE(correction_set(f.ctx, 2, 0, 0, 0, 5, 0), 0);
        QCOMPARE(target_list_build(f.ctx, 256), 3);
        // Mode 0 switches the correction off again; with the height still set, the calls below
        // would stop at code 3 before reaching their own case.
        correction_set(f.ctx, 0, 0, 0, 0, 0, 0);
        // a power not above 0: 8, with the targets before it written
        setDetections(f.ctx, {{4, 10, 1, 1, 0, -3.0f, 0}, {5, 0, 1, 1, 0, 0, 0}});
        // The marker proves that the failing call itself wrote the first target: 4.0 must replace
        // -99 even though the builder returns 8 for the second detection.
        f.ctx->unfiltered[0].velocity = -99;
        QCOMPARE(target_list_build(f.ctx, 256), 8);
        QVERIFY(near(f.ctx->unfiltered[0].velocity, 4.0));
        // One more than the 30 entries a list can hold. The FSK builder reports this as 3, the
        // other three as 1.
        f.ctx->detection_count = 31;
        QCOMPARE(target_list_build(f.ctx, 256), 3);
        QCOMPARE(target_list_build_phase(f.ctx, 256), 1);
        QCOMPARE(target_list_build_plain(f.ctx, 256), 1);
        QCOMPARE(target_list_build_interpolated(f.ctx, 256), 1);
        // an active output with direction 0 fails the filter run: its code
        setDetections(f.ctx, {{4, 10, 1, 1, 0, -3.0f, 0}});
        // The builders run the output filters at their end, so a fault in the filter settings
        // surfaces as the builder's return code although the detections are in order.
        output_filter_set_active(f.ctx, 2, 1);
        QCOMPARE(target_list_build(f.ctx, 256), 3);
        QCOMPARE(target_list_build_plain(f.ctx, 256), 3);
    }

    void fmskFormula()
    {
        Fixture f;
        f.ctx->rd = 2.0f;
        f.ctx->rm = 0.5f;
        f.ctx->ru = 3.0f;
        // N 256: bin 250 is s = -6; d = 0.5 - 0.25
        setDetections(f.ctx, {{250, 1000, 1, 1, 0.25f, 0.5f, 0}});
        // Set beforehand so that a builder that cleared or rewrote the flag would be noticed.
        f.ctx->unfiltered[0].flag = 77;
        QCOMPARE(target_list_build_phase(f.ctx, 256), 0);
        const double s = -6, d = 0.25;
        // With these numbers the velocity is (-6 + 0.5) * 0.5 = -2.75 and the range |0.5 + 6| * 3
        // = 19.5. The signed bin enters the two with opposite signs, so the range is not a
        // multiple of the velocity.
        QVERIFY(near(f.ctx->unfiltered[0].velocity, (s + d * 2.0) * 0.5));
        QVERIFY(near(f.ctx->unfiltered[0].range, std::fabs(d * 2.0 - s) * 3.0));
        QVERIFY(near(f.ctx->unfiltered[0].signal, 30.0));
        QCOMPARE(f.ctx->unfiltered[0].flag, 77u);   // builders leave the flag alone
    }

    void fmcwInterpolation_data()
    {
        QTest::addColumn<int>("bin");
        QTest::addColumn<float>("left");
        QTest::addColumn<float>("power");
        QTest::addColumn<float>("right");
        QTest::addColumn<double>("position");   // -1: skipped
        QTest::addColumn<bool>("scaled");
        // Position is the expected peak place in bins. Equal neighbours leave it on the bin, a
        // neighbour as strong as the peak moves it by half a bin, and 2, 4, 3 moves it by 1/9
        // toward the stronger side.
        QTest::newRow("L2 P4 R2 gives 10") << 10 << 2.0f << 4.0f << 2.0f << 10.0 << true;
        QTest::newRow("L4 P4 gives 9.5") << 10 << 4.0f << 4.0f << 1.0f << 9.5 << true;
        QTest::newRow("P4 R4 gives 10.5") << 10 << 1.0f << 4.0f << 4.0f << 10.5 << true;
        QTest::newRow("L2 P4 R3 interpolates") << 10 << 2.0f << 4.0f << 3.0f << 10.0 + 1.0 / 9.0 << true;
        QTest::newRow("not a peak keeps the bin") << 10 << 5.0f << 4.0f << 1.0f << 10.0 << true;
        // Bins of the upper half are counted from the other end after the interpolation: 256 -
        // 200.111 is about 55.889.
        QTest::newRow("upper half mirrored") << 200 << 2.0f << 4.0f << 3.0f << 256.0 - (200.0 + 1.0 / 9.0) << true;
        // Bins 1 and N-1 give a range from position and dr alone, 1 * 0.5 = 0.5, without scale and
        // offset; hence scaled is false in these two rows.
        QTest::newRow("bin 1 takes R for L") << 1 << 9.0f << 4.0f << 2.0f << 1.0 << false;
        QTest::newRow("bin N-1 takes L for R") << 255 << 2.0f << 4.0f << 9.0f << 1.0 << false;
        // Position -1 marks a detection that must yield no target. This holds for bin 0, the two
        // bins at the middle, and a bin equal to N.
        QTest::newRow("bin N/2 skipped") << 128 << 2.0f << 4.0f << 2.0f << -1.0 << true;
        QTest::newRow("bin N/2-1 skipped") << 127 << 2.0f << 4.0f << 2.0f << -1.0 << true;
        QTest::newRow("bin 0 skipped") << 0 << 2.0f << 4.0f << 2.0f << -1.0 << true;
        QTest::newRow("bin N skipped") << 256 << 2.0f << 4.0f << 2.0f << -1.0 << true;
    }
    void fmcwInterpolation()
    {
        QFETCH(int, bin);
        QFETCH(float, left);
        QFETCH(float, power);
        QFETCH(float, right);
        QFETCH(double, position);
        QFETCH(bool, scaled);
        Fixture f;
        f.ctx->dr = 0.5f;
        f.ctx->range_scale = 2.0f;
        f.ctx->range_offset = 1.0f;
        // a plain detection before and after: the targets are renumbered
        setDetections(f.ctx, {{20, 8, 1, 1, 0, 0, 0}, {bin, power, left, right, 0, 0, 0}, {30, 8, 1, 1, 0, 0, 0}});
        QCOMPARE(target_list_build_interpolated(f.ctx, 256), 0);
        const bool skipped = position < 0;
        // The builder lowers the detection count when it skips an entry, so the count and the
        // unfiltered list stay in step.
        QCOMPARE(f.ctx->detection_count, skipped ? 2u : 3u);
        // The offset is subtracted here, 20 * 0.5 * 2 - 1 = 19, whereas the FSK builder adds it.
        QVERIFY(near(f.ctx->unfiltered[0].range, 20 * 0.5 * 2 - 1));
        // After a skip the third detection takes index 1; otherwise it stays at 2.
        QVERIFY(near(f.ctx->unfiltered[skipped ? 1 : 2].range, 30 * 0.5 * 2 - 1));
        if (!skipped) {
            const tp_target_list_t &t = f.ctx->unfiltered[1];
            const double range = scaled ? position * 0.5 * 2.0 - 1.0 : position * 0.5;
            QVERIFY2(near(t.range, range), qPrintable(QString::number(t.range, 'g', 9)));
            QCOMPARE(t.velocity, 0.0f);
            QVERIFY(near(t.signal, 10 * std::log10(double(power))));
        }
    }

    // The per-output CW builder: output k's targets, filtered by k alone.
    void cwMultiBuilder()
    {
        Fixture f;
        f.ctx->dv = 0.5f;
        // Must come before the next call, which replaces the wide velocity window of output 2 with
        // a narrow one.
        openOutputs(f.ctx);
        output_filter_set(f.ctx, 2, DSP_WINDOW_VELOCITY, 0, 10, 2);   // only approaching
        output_filter_set_active(f.ctx, 2, 1);
        // Here k counts from 0. The builder takes the entries from the flat detection array but
        // their number from the output buffer, so both have to be set.
        auto put = [&](uint32_t k, std::vector<Det> d) {
            for (size_t i = 0; i < d.size(); ++i)
                f.ctx->output_detections[k * 30 + i] = tp_detection_list_t{d[i].bin, d[i].power, 0, 0, {0, 0, 0}};
            f.ctx->output_buffers[k].count = uint32_t(d.size());
        };
        put(0, {{4, 100, 0, 0, 0, 0, 0}, {6, 10, 0, 0, 0, 0, 0}});
        // With dv 0.5 these are velocities 2 and -3. The window 0 to 10 with direction 2 lets only
        // the negative one through, so output 2 keeps one target.
        put(1, {{4, 100, 0, 0, 0, 0, 0}, {250, 1000, 0, 0, 0, 0, 0}});
        put(2, {{7, 10, 0, 0, 0, 0, 0}});
        QCOMPARE(target_list_build_multi(f.ctx, 256), 0);
        QCOMPARE(f.ctx->outputs[0].target_count, 2u);
        QCOMPARE(f.ctx->outputs[0].targets[1].velocity, 3.0f);
        QCOMPARE(f.ctx->outputs[1].target_count, 1u);
        QCOMPARE(f.ctx->outputs[1].targets[0].velocity, -3.0f);
        QVERIFY(near(f.ctx->outputs[1].targets[0].signal, 30.0));
        QCOMPARE(f.ctx->outputs[2].target_count, 1u);
        // The unfiltered list is shared working space that each output overwrites in turn. After
        // the call it holds the third output's single target, 7 * 0.5 = 3.5.
        QCOMPARE(f.ctx->unfiltered[0].velocity, 3.5f);   // the last output's list
        // A power of 0 gives code 10 in this builder, where the FSK builder returns 8.
        put(2, {{7, 0, 0, 0, 0, 0, 0}});
        QCOMPARE(target_list_build_multi(f.ctx, 256), 10);
        f.ctx->output_buffers[0].count = 31;
        QCOMPARE(target_list_build_multi(f.ctx, 256), 1);
    }

    // The lookup table holds its own indices, so the angle field shows directly which entry a
    // builder picked.
    void angleBuilders()
    {
        Fixture f;
        std::vector<float> table(DSP_ANGLE_TABLE_SIZE);
        for (size_t i = 0; i < table.size(); ++i)
            table[i] = float(i);
        setDetections(f.ctx, {{3, 10, 1, 1, 0.3f, 0.3f, 0.3f}});
        QCOMPARE(target_list_build_angle(f.ctx, 256), 1);   // no table
        f.ctx->angle_table = table.data();
        // Expected table index: the difference is wrapped once into -pi..pi and mapped to 0..1022
        // with rounding, so 0 gives 511. For 4.9 the wrap gives about -1.383 and the index 286.
        auto index = [](double w) {
            if (w > kPi)
                w -= 2 * kPi;
            else if (w < -kPi)
                w += 2 * kPi;
            return std::trunc(w * 511 / kPi + 511 + 0.5);
        };
        f.ctx->dv = 1.0f;
        f.ctx->dr = 2.0f;
        f.ctx->rd = 1.0f;
        f.ctx->ru = 10.0f;
        f.ctx->range_scale = 1.0f;
        // phase 1 - phase 2 = 2.9 - (-2.0) wraps to 4.9 - 2 pi
        setDetections(f.ctx, {{3, 10, 1, 1, 2.9f, -2.0f, 1.0f}});
        QCOMPARE(target_list_build_angle(f.ctx, 256), 0);
        QCOMPARE(double(f.ctx->unfiltered[0].angle), index(4.9));
        QVERIFY(near(f.ctx->unfiltered[0].velocity, 3.0));
        // h = -d rd = 4.9 stays: only h below 0 is folded here
        QVERIFY(near(f.ctx->unfiltered[0].range, 4.9));
        // Equal phases give a range of 0, which this builder leaves alone; the FSK builder would
        // turn it into ru, here 10.
        setDetections(f.ctx, {{3, 10, 1, 1, 0.5f, 0.5f, 1.0f}});
        QCOMPARE(target_list_build_angle(f.ctx, 256), 0);
        QVERIFY(near(f.ctx->unfiltered[0].range, 0.0));
        QCOMPARE(double(f.ctx->unfiltered[0].angle), index(0.0));

        setDetections(f.ctx, {{250, 100, 1, 1, 0.2f, 0.3f, -0.4f}});
        QCOMPARE(target_list_build_3ch(f.ctx, 256), 0);
        // This builder takes the velocity and range from phase 2 - phase 1 and the angle from
        // phase 1 - phase 3. With s = -6 the half bin lowers the velocity term by 3 and raises the
        // range term by 3.
        const double m = (0.3 - 0.2) * 81.40775, s = -6;
        QVERIFY(near(f.ctx->unfiltered[0].velocity, (m + s / 2) * 1.0 * 3.6, 1e-4));
        QVERIFY(near(f.ctx->unfiltered[0].range, std::fabs((m - s / 2) * 2.0), 1e-4));
        QCOMPARE(double(f.ctx->unfiltered[0].angle), index(0.2 + 0.4));
    }

    void pairChannels()
    {
        Fixture f;
        // The partners need not have the same position in both records, but here they do: entries
        // 0 and 2 match, so the result also shows that the unmatched ones between them leave no
        // gap.
        fillRecord(f.ctx->channel_records[0], {10, 20, 40, 50}, {10, 20, 30, 40});
        fillRecord(f.ctx->channel_records[1], {11, 23, 38, 60}, {30, 40, 50, 60});
        QCOMPARE(detections_pair_channels(f.ctx), 0);
        // 10-11 and 40-38 pair; 20 is 3 from 23; 50 is 10 from 60 and 12 from 38
        QCOMPARE(f.ctx->detection_count, 2u);
        // Bin and power are the averages of the pair. 10 and 11 give 10.5, cut to 10; 40 and 38
        // give 39; the powers are (10 + 30) / 2 = 20 and (30 + 50) / 2 = 40.
        QCOMPARE(f.ctx->detections[0].bin, 10);
        QCOMPARE(f.ctx->detections[0].power, 20.0f);
        QCOMPARE(f.ctx->detections[1].bin, 39);
        QCOMPARE(f.ctx->detections[1].power, 40.0f);
        // Both partners are entry 2 of their records, so fillRecord() gave them phase 0.2. The
        // third phase has no source in a pair and must be 0.
        QCOMPARE(f.ctx->detections[1].phase[0], 0.2f);
        QCOMPARE(f.ctx->detections[1].phase[1], 0.2f);
        QCOMPARE(f.ctx->detections[1].phase[2], 0.0f);
        fillRecord(f.ctx->channel_records[1], {}, {});
        // A channel without peaks is a normal case: the call succeeds and leaves no detections.
        QCOMPARE(detections_pair_channels(f.ctx), 0);
        QCOMPARE(f.ctx->detection_count, 0u);
        f.ctx->channel_records[0].count = 31;
        QCOMPARE(detections_pair_channels(f.ctx), 3);
        Fixture one(DSP_SMOOTHING_MOVING_AVERAGE, 30, 1);
        QCOMPARE(detections_pair_channels(one.ctx), 3);
    }

    // A sensor list longer than the 30-entry list is clamped (ASan checks
    // that nothing is written beyond it).
    void sensorList()
    {
        Fixture f;
        std::vector<tp_target_list_t> list(40);
        // The velocity is i - 20 and the flag is i, so a target can be traced back to its place in
        // the list after filtering.
        for (size_t i = 0; i < list.size(); ++i)
            list[i] = tp_target_list_t{float(i) - 20, float(i), 10, 0, uint32_t(i)};
        QCOMPARE(target_set_unfiltered_list(f.ctx, list.data(), 40), 0);
        QCOMPARE(f.ctx->detection_count, 30u);
        QCOMPARE(f.ctx->unfiltered[29].flag, 29u);
        output_filter_set(f.ctx, 1, DSP_WINDOW_VELOCITY, 0, 5, 1);
        // Range and signal are opened wide enough for the stored targets, so the velocity window
        // alone decides.
        output_filter_set(f.ctx, 1, DSP_WINDOW_RANGE, 0, 100, 0);
        output_filter_set(f.ctx, 1, DSP_WINDOW_SIGNAL, 0, 100, 0);
        output_filter_set_active(f.ctx, 1, 1);
        QCOMPARE(target_build_filtered_lists(f.ctx), 0);
        // The stored velocities run from -20 to 9. Both window limits count as inside, so entries
        // 20 to 25 pass, and the first one carries flag 20.
        QCOMPARE(f.ctx->outputs[0].target_count, 6u);   // velocities 0..5
        QCOMPARE(f.ctx->outputs[0].targets[0].flag, 20u);
        QCOMPARE(f.ctx->outputs[1].target_count, 30u);  // inactive
        // A null list is accepted with a count of 0 and clears the targets; with a count of 1 it
        // is an error, as badCalls_data() checks.
        QCOMPARE(target_set_unfiltered_list(f.ctx, nullptr, 0), 0);
        QCOMPARE(f.ctx->detection_count, 0u);
        QCOMPARE(target_set_detection_count(f.ctx, 30), 0);
        // The count setter refuses 31 and keeps the old value, whereas the list setter above cuts
        // 40 down to 30 and reports success.
        QCOMPARE(target_set_detection_count(f.ctx, 31), 3);
        QCOMPARE(f.ctx->detection_count, 30u);
    }

    void badCalls_data()
    {
        QTest::addColumn<BadCall>("call");
        QTest::addColumn<int>("expected");
        // Static, so that the lambdas can use the arrays without a capture and the arrays still
        // exist when the rows run.
        static iqSample_t fft[64];
        static tp_target_list_t list[2];
        auto row = [](const char *name, BadCall call, int code) { QTest::newRow(name) << call << code; };
        row("phase null", [] { return detections_calc_phase(nullptr, fft, 1); }, 1);
        // Rows that need a valid context build a Fixture inside the lambda, so it is created only
        // when the row runs and is gone when the call returns.
        row("phase null fft", [] { Fixture f; return detections_calc_phase(f.ctx, nullptr, 1); }, 1);
        row("phase multi null", [] { return detections_calc_phase_multi(nullptr, fft, 64, 1); }, 1);
        row("phase max null", [] { return detections_calc_phase_max(nullptr, fft, 1); }, 1);
        row("phase max channel 4", [] { Fixture f; return detections_calc_phase_max(f.ctx, fft, 4); }, 3);
        row("gate null", [] { return phase_gate_set(nullptr, 1, 3); }, 1);
        row("fsk null", [] { return target_list_build(nullptr, 256); }, 1);
        row("fmsk null", [] { return target_list_build_phase(nullptr, 256); }, 1);
        row("cw null", [] { return target_list_build_plain(nullptr, 256); }, 1);
        row("cw multi null", [] { return target_list_build_multi(nullptr, 256); }, 1);
        row("fmcw null", [] { return target_list_build_interpolated(nullptr, 256); }, 1);
        row("angle null", [] { return target_list_build_angle(nullptr, 256); }, 1);
        // A fresh context has no angle table, and this builder reports that with the same code 1
        // as a null context.
        row("3ch no table", [] { Fixture f; return target_list_build_3ch(f.ctx, 256); }, 1);
        row("pair null", [] { return detections_pair_channels(nullptr); }, 1);
        row("detection count null", [] { return target_set_detection_count(nullptr, 1); }, 1);
        row("unfiltered null", [] { return target_set_unfiltered_list(nullptr, list, 1); }, 1);
        row("unfiltered null list", [] { Fixture f; return target_set_unfiltered_list(f.ctx, nullptr, 1); }, 1);
        row("filtered lists null", [] { return target_build_filtered_lists(nullptr); }, 1);
    }
    void badCalls()
    {
        QFETCH(BadCall, call);
        QFETCH(int, expected);
        QCOMPARE(call(), expected);
    }
};

QTEST_APPLESS_MAIN(tst_dsp_targets)
#include "tst_dsp_targets.moc"
