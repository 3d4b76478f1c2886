// Adaptive threshold and detection of the C library, on synthetic power
// spectra (no FFT): thresholds worked out by hand (base, margins, both ramp
// formulas, line filters), the hit list and its replacement rule, merge and
// combine, per-output and single-maximum detection, and every bad argument.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include "badcall.h"
#include "dspfixture.h"
#include "dsp_detection.h"
#include "dsp_numeric.h"

namespace {

using dsptest::Fixture;
using dsptest::kTaps;

// Phase at each bin: a unit vector of angle 0.001 * bin - 1 (radians).
std::vector<iqSample_t> phasedFft(int n)
{
    // The vectors have length 1 and the angle runs from -1 at bin 0 to about 1.047 at bin 2047.
    // That stays inside -pi..pi, so a phase recovered from them never wraps and can be compared
    // directly with 0.001 * bin - 1.
    std::vector<iqSample_t> f(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k)
        f[size_t(k)] = iqSample_t{float(std::cos(0.001 * k - 1)), float(std::sin(0.001 * k - 1))};
    return f;
}

// The tolerance is relative above magnitude 1 and absolute below it: for a wanted 2000 the default
// allows 0.004, for a wanted 0.1 it allows 2e-6. A NaN result compares false and so fails the
// check.
bool near(double got, double want, double rel = 2e-6)
{
    return std::fabs(got - want) <= rel * std::max(1.0, std::fabs(want));
}

// Writes a hit list straight into a buffer, so that merge and combine can be tested without
// running a detection. Left, right and phase are derived from the entry's own power and bin, which
// shows later whether they moved together with it. The caller must pass at least as many powers as
// bins and stay within the buffer's M entries.
void fillBuffer(detection_buffer_t &b, const std::vector<int> &bins, const std::vector<float> &powers)
{
    b.count = uint32_t(bins.size());
    for (size_t i = 0; i < bins.size(); ++i) {
        b.bin[i] = uint32_t(bins[i]);
        b.power[i] = powers[i];
        b.left[i] = powers[i] - 0.5f;
        b.right[i] = powers[i] + 0.5f;
        b.phase[i] = float(bins[i]) / 100.0f;
    }
}

// Copies just the first count entries, because whatever lies behind them is left over from earlier
// contents. The bins become int so that they compare directly with the expected lists.
std::vector<int> binsOf(const detection_buffer_t &b)
{
    return std::vector<int>(b.bin, b.bin + b.count);
}

} // namespace

// Qt Test runs the private slots as tests; one with a partner ending in _data runs once per row of
// that table. The tests build their own Fixture, so settings do not leak from one to the next. The
// exception is badArguments, whose rows share one context.
class tst_dsp_detection : public QObject
{
    Q_OBJECT
private slots:
    // Later tests lean on these defaults without setting them: alpha 10 and beta 1 put the base at
    // ten times the noise, margins of 1 leave the smoothed spectrum as it is, and one ramp bin
    // means no ramp. Changing a default here changes the numbers expected further down.
    void createsWithDefaults()
    {
        Fixture f;
        QCOMPARE(f.rc, 0);
        const detection_context_t *c = f.ctx;
        QCOMPARE(c->max_detections, 30u);
        QCOMPARE(c->output_count, 3u);
        QCOMPARE(c->output_buffer_count, 3u);
        QCOMPARE(c->channel_count, 2u);
        QCOMPARE(c->threshold_capacity, 2048u);
        QCOMPARE(c->noise_level, 1.0f);
        QCOMPARE(c->base_threshold, 1.0f);
        QCOMPARE(c->alpha, 10.0f);
        QCOMPARE(c->beta, 1.0f);
        QCOMPARE(c->fixed_noise, 1.0f);
        QCOMPARE(c->margin_left, 1.0f);
        QCOMPARE(c->margin_right, 1.0f);
        QCOMPARE(c->offset_db, 0.0f);
        QCOMPARE(int(c->ramp_bins), 1);
        QCOMPARE(int(c->moving_average_length), 15);
        QCOMPARE(int(c->line_filter_count), 2);
        QVERIFY(!c->line_filters[0].enabled && !c->line_filters[1].enabled);
        QCOMPARE(c->phase_gate_limit_db, 3.0f);
        QCOMPARE(c->fir, f.fir);
        QVERIFY(!c->angle_table);

        // The context keeps the pointer and makes no copy, as the comparison with the array itself
        // shows. The table must therefore live at least as long as the context, which is why the
        // context is destroyed inside this scope.
        const float table[1023] = {};
        detection_context_t *withTable = nullptr;
        const detection_config_t cfg{0, f.fir, 15, 30, 3, 1, 0};
        QCOMPARE(detection_create_with_angle_table(&withTable, &cfg, table), 0);
        QCOMPARE(withTable->angle_table, table);
        QCOMPARE(detection_destroy(&withTable), 0);
        QVERIFY(!withTable);
    }

    void createRefuses_data()
    {
        // The field number picks the member of a valid configuration that the test overwrites, so
        // a row has one fault at most. A value out of range gives 3, a missing or unrecognised
        // filter gives 1. For the moving average 1023 is the largest length accepted.
        QTest::addColumn<int>("field");
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("algorithm 2") << 0 << 2u << 3;
        QTest::newRow("length 0") << 1 << 0u << 3;
        QTest::newRow("length 1024") << 1 << 1024u << 3;
        QTest::newRow("length 1023 fits") << 1 << 1023u << 0;
        QTest::newRow("M 0") << 2 << 0u << 3;
        QTest::newRow("K 0") << 3 << 0u << 3;
        QTest::newRow("C 0") << 4 << 0u << 3;
        QTest::newRow("direction 2") << 5 << 2u << 3;
        QTest::newRow("no FIR") << 6 << 0u << 1;
        QTest::newRow("FIR without magic") << 7 << 0u << 1;
    }

    void createRefuses()
    {
        QFETCH(int, field);
        QFETCH(uint, value);
        QFETCH(int, expected);
        fir_filter_t *fir = nullptr;
        fir_create(&fir, kTaps, 6, 64);
        detection_config_t cfg{0, fir, 15, 30, 3, 1, 0};
        switch (field) {
        case 0: cfg.algorithm = value; break;
        case 1: cfg.moving_average_length = uint16_t(value); break;
        case 2: cfg.max_detections = value; break;
        case 3: cfg.outputs = value; break;
        case 4: cfg.channels = value; break;
        case 5: cfg.direction = value; break;
        case 6: cfg.fir = nullptr; break;
        case 7: fir->magic = 0; break;
        }
        // The pointer starts as a non-null dummy. A create that failed without writing its output
        // would leave it there, and the comparison below would catch it: failure must hand back
        // null. The later destroy then gets a null context in the refused rows and merely returns
        // an error.
        detection_context_t *ctx = reinterpret_cast<detection_context_t *>(0x1);
        QCOMPARE(detection_create(&ctx, &cfg), expected);
        QCOMPARE(ctx == nullptr, expected != 0);
        detection_destroy(&ctx);
        // The last row cleared the magic, so it is restored to make the filter whole again before
        // it is destroyed. The context goes first because it refers to the filter.
        fir->magic = FIR_FILTER_MAGIC;
        fir_destroy(&fir);
    }

    // A flat 0.5 spectrum: noise taken as 1.0, base alpha * beta everywhere.
    void flatHalfSpectrum()
    {
        Fixture f;
        threshold_set_noise_alpha(f.ctx, 3.0f);
        threshold_set_beta(f.ctx, 2.0f);
        // The smoothed spectrum is 0.5, far below the base of 1.0 * 3 * 2 = 6, so the base wins in
        // each bin. No bin rises above 6 and the hit list stays empty.
        std::vector<float> p(256, 0.5f);
        const std::vector<iqSample_t> fft = phasedFft(256);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 256, 0), 0);
        QCOMPARE(f.ctx->noise_level, 1.0f);
        QCOMPARE(f.ctx->base_threshold, 6.0f);
        for (int j = 0; j < 256; ++j)
            QCOMPARE(f.ctx->threshold[j], 6.0f);
        QCOMPARE(f.ctx->channel_records[0].count, 0u);
    }

    // s is the 80 % point of the sorted spectrum: shuffled 1..N gives index + 1.
    void baseIsOrderStatistic_data()
    {
        // The index is 0.8 * N rounded to the nearest whole number, not cut off: 0.8 * 256 = 204.8
        // gives 205, while 0.8 * 128 = 102.4 gives 102. Truncation would pass for 128, 1024 and
        // 2048 and fail for 256 and 512.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("index");
        QTest::newRow("N 128") << 128 << 102;
        QTest::newRow("N 256") << 256 << 205;
        QTest::newRow("N 512") << 512 << 410;
        QTest::newRow("N 1024") << 1024 << 819;
        QTest::newRow("N 2048") << 2048 << 1638;
    }

    void baseIsOrderStatistic()
    {
        QFETCH(int, n);
        QFETCH(int, index);
        Fixture f;
        threshold_set_noise_alpha(f.ctx, 2.0f);
        threshold_set_beta(f.ctx, 1.5f);
        std::vector<float> p(static_cast<size_t>(n));
        std::iota(p.begin(), p.end(), 1.0f);
        // The shuffle is needed because a sorted input would give the right value even if the code
        // just read the bin at that index. Seeding with N makes a failing row repeatable.
        std::shuffle(p.begin(), p.end(), std::mt19937(uint32_t(n)));
        const std::vector<float> before = p;
        QCOMPARE(detection_threshold(f.ctx, p.data(), uint32_t(n)), 0);
        QCOMPARE(f.ctx->noise_level, float(index + 1));
        // The factor 3 is alpha * beta = 2 * 1.5. For N = 256 the noise is 206 and the base 618;
        // both are small whole numbers that a float holds exactly, so plain comparison works.
        QCOMPARE(f.ctx->base_threshold, float(index + 1) * 3.0f);
        QVERIFY(p == before);   // the spectrum itself is not reordered

        // an all-zero frame: s below 1 is taken as 1
        std::fill(p.begin(), p.end(), 0.0f);
        // The same context is used again on purpose: the noise level of the previous frame must
        // not survive into this one.
        QCOMPARE(detection_threshold(f.ctx, p.data(), uint32_t(n)), 0);
        QCOMPARE(f.ctx->noise_level, 1.0f);
        QCOMPARE(f.ctx->base_threshold, 3.0f);
    }

    // The linear-time selection gives the value a full sort puts at the noise
    // index, also with repeated values, zeros and a few negative values.
    void noiseIsSortedValue_data()
    {
        QTest::addColumn<int>("seed");
        for (int s = 1; s <= 6; ++s)
            QTest::addRow("seed %d", s) << s;
    }

    void noiseIsSortedValue()
    {
        QFETCH(int, seed);
        Fixture f;
        const int n = 1024;
        std::mt19937 gen(static_cast<uint32_t>(seed));
        std::exponential_distribution<float> spread(1e-3f);
        std::uniform_int_distribution<int> pick(0, 9);
        std::vector<float> p(static_cast<size_t>(n));
        for (float &v : p) {
            const int k = pick(gen);
            // About a tenth of the bins are 0, a tenth are the repeated 1234.5, a tenth are whole
            // numbers from -9 to 0, and the rest are spread around a mean of 1000. Ties and
            // negative values are what a selection by partitioning can most easily get wrong.
            v = k == 0 ? 0.0f : k == 1 ? 1234.5f : k == 2 ? -float(pick(gen)) : spread(gen);
        }
        std::vector<float> sorted = p;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(detection_threshold(f.ctx, p.data(), n), 0);
        // The index is 0.8 * 1024 = 819.2, rounded to 819. The maximum with 1 repeats the
        // library's lower limit for the noise level, so the reference stays right even if the
        // sorted value were smaller.
        QCOMPARE(f.ctx->noise_level, std::max(1.0f, sorted[819]));
    }

    // Constant 1000, base 500: left bins 1000 * margin left, from N/2 on
    // 1000 * margin right; a margin that falls below the base gives the base.
    void margins()
    {
        Fixture f;
        // The small alpha puts the base below the smoothed spectrum, so that the margins become
        // visible. With the default of 10 the base would be 10000 and hide both of them.
        threshold_set_noise_alpha(f.ctx, 0.5f);
        threshold_set_margin_left(f.ctx, 2.0f);
        threshold_set_margin_right(f.ctx, 0.25f);
        std::vector<float> p(512, 1000.0f);
        const std::vector<iqSample_t> fft = phasedFft(512);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 512, 0), 0);
        QCOMPARE(f.ctx->base_threshold, 500.0f);
        for (int j = 0; j < 256; ++j)
            QCOMPARE(f.ctx->threshold[j], 2000.0f);
        for (int j = 256; j < 512; ++j)
            QCOMPARE(f.ctx->threshold[j], 500.0f);   // 250 raised to the base
    }

    // R = noise * 10^((offset / v) * (v - d) / 10), d the distance to the
    // nearer end, for bins closer than v to either end; bin 0 has no ramp.
    void standardRamp()
    {
        Fixture f;
        threshold_set_noise_alpha(f.ctx, 1.0f);
        QCOMPARE(threshold_set_ramp_bins(f.ctx, 10), 0);
        threshold_set_offset(f.ctx, 20.0f);
        const int n = 256;
        std::vector<float> p(n, 100.0f);
        const std::vector<iqSample_t> fft = phasedFft(n);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), n, 1), 0);
        // The formula would give 100 * 10^2 = 10000 at distance 0, but bin 0 is left out of the
        // ramp and keeps the plain threshold.
        QCOMPARE(f.ctx->threshold[0], 100.0f);
        for (int d = 1; d < 10; ++d) {
            // With these settings the exponent is 2 * (10 - d) / 10. Bin 1 gets 100 * 10^1.8,
            // about 6310, and bin 9 gets 100 * 10^0.2, about 158. Bin N - d must get the same
            // value as bin d.
            const double r = 100.0 * std::pow(10.0, (20.0 / 10) * (10 - d) / 10.0);
            QVERIFY2(near(f.ctx->threshold[d], r), qPrintable(QString("bin %1").arg(d)));
            QVERIFY2(near(f.ctx->threshold[n - d], r), qPrintable(QString("bin N-%1").arg(d)));
        }
        // Distance 10 equals the ramp width and is the first one outside it, so an off-by-one in
        // the comparison shows up here.
        QCOMPARE(f.ctx->threshold[10], 100.0f);
        QCOMPARE(f.ctx->threshold[n - 10], 100.0f);
    }

    // FMCW: bin 0 the larger of 100 * ml and base * 10^(offset/10); bin N/2
    // 100 * mr raised to the base; pairs (i, N - i) below v raised to
    // R = base * 10^(offset * (v - i) / v / 10), otherwise to the base.
    void fmcwRamp()
    {
        Fixture f;
        threshold_set_noise_alpha(f.ctx, 1.0f);
        threshold_set_beta(f.ctx, 2.0f);
        threshold_set_margin_left(f.ctx, 3.0f);
        threshold_set_margin_right(f.ctx, 0.5f);
        threshold_set_ramp_bins(f.ctx, 8);
        threshold_set_offset(f.ctx, 10.0f);
        const int n = 1024;
        std::vector<float> p(n, 100.0f);
        const std::vector<iqSample_t> fft = phasedFft(n);
        QCOMPARE(detect_peaks_kind36(f.ctx, p.data(), fft.data(), n, 0), 0);
        const float *t = f.ctx->threshold;
        QCOMPARE(f.ctx->base_threshold, 200.0f);
        // The base is 100 * 1 * 2 = 200, and 10 dB raises it to 2000, which beats the 300 from the
        // left margin. Unlike the standard ramp, this one does lift bin 0.
        QVERIFY(near(t[0], 2000.0));
        QCOMPARE(t[n / 2], 200.0f);
        for (int i = 1; i < n / 2; ++i) {
            // At i = 1 the ramp is 200 * 10^(7/8), about 1500, and wins on both sides. At i = 7 it
            // is about 267: the left bin keeps its margin value of 300, while the mirror, with
            // only 50, is raised to 267. From i = 8 on the pair is 300 and 200.
            const double r = i < 8 ? 200.0 * std::pow(10.0, 10.0 * (8 - i) / 8 / 10.0) : 200.0;
            QVERIFY2(near(t[i], std::max(300.0, r)), qPrintable(QString("bin %1").arg(i)));
            QVERIFY2(near(t[n - i], std::max(50.0, r)), qPrintable(QString("bin N-%1").arg(i)));
        }
    }

    void fmcwRefuses2048()
    {
        Fixture f;
        std::vector<float> p(2048, 1.0f);
        const std::vector<iqSample_t> fft = phasedFft(2048);
        // The same context and arrays are accepted by the standard detection in the next line, so
        // the refusal comes from the smaller frame limit of the FMCW variant. It accepts 1024, as
        // the test before shows.
        QCOMPARE(detect_peaks_kind36(f.ctx, p.data(), fft.data(), 2048, 0), 4);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 2048, 0), 0);
    }

    // d = f * T * 2048; the filter scales bins trunc(d - 1) .. trunc(d + 1).
    void lineFilterOnExactBins()
    {
        Fixture f;
        threshold_set_noise_alpha(f.ctx, 0.5f);
        // A duration of 1/2048 makes d equal to the frequency argument, so 30 selects bins 29 to
        // 31 and 100 selects bins 99 to 101. The filter tests that follow use the same trick.
        QCOMPARE(line_filter_set(f.ctx, 0, 30.0f, 1.0f / 2048, 4.0f), 0);
        QCOMPARE(line_filter_set(f.ctx, 1, 100.0f, 1.0f / 2048, 0.25f), 0);
        QCOMPARE(f.ctx->line_filters[0].start_bin, 29u);
        QCOMPARE(f.ctx->line_filters[0].end_bin, 31u);
        const int n = 2048;
        std::vector<float> p(n, 1000.0f);
        const std::vector<iqSample_t> fft = phasedFft(n);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), n, 0), 0);
        for (int j = 0; j < n; ++j) {
            // The factor is applied to the smoothed value and the base still holds afterwards:
            // 1000 * 4 = 4000, but 1000 * 0.25 = 250 is raised to the base of 500.
            const float want = (j >= 29 && j <= 31) ? 4000.0f : (j >= 99 && j <= 101) ? 500.0f : 1000.0f;
            QCOMPARE(f.ctx->threshold[j], want);
        }
        // The threshold is worked out anew from the spectrum on each detection, so a reset filter
        // leaves no trace in the next frame.
        QCOMPARE(line_filter_reset(f.ctx, 0), 0);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), n, 0), 0);
        QCOMPARE(f.ctx->threshold[30], 1000.0f);

        // d = 0.5: start trunc(-0.5) = 0, end 1
        QCOMPARE(line_filter_set(f.ctx, 0, 1.0f, 0.5f / 2048, 2.0f), 0);
        QCOMPARE(f.ctx->line_filters[0].start_bin, 0u);
        QCOMPARE(f.ctx->line_filters[0].end_bin, 1u);
    }

    void lineFilterRefusals_data()
    {
        QTest::addColumn<uint>("index");
        QTest::addColumn<float>("d");
        QTest::addColumn<int>("expected");
        QTest::newRow("index 2") << 2u << 10.0f << 3;
        // Truncation is towards zero, so d = 0 gives a start of -1 and is refused, whereas 0.5
        // gives 0 and is accepted. At the upper end 2046.5 reaches trunc(2047.5) = 2047, the last
        // bin, and 2047 would reach 2048. NaN compares false with either limit, so it needs a row
        // of its own.
        QTest::newRow("d 0: start -1") << 0u << 0.0f << 3;
        QTest::newRow("d 2047: end 2048") << 0u << 2047.0f << 3;
        QTest::newRow("d 2046.5: end 2047") << 1u << 2046.5f << 0;
        QTest::newRow("negative") << 0u << -5.0f << 3;
        QTest::newRow("NaN") << 0u << float(NAN) << 3;
    }

    void lineFilterRefusals()
    {
        QFETCH(uint, index);
        QFETCH(float, d);
        QFETCH(int, expected);
        Fixture f;
        // A valid filter is stored first, with factor 2, so that a refused call can be seen to
        // leave it alone. Had the refusal come after a partial write, the factor would now be 3 or
        // the start bin would have moved.
        QCOMPARE(line_filter_set(f.ctx, 0, 10.0f, 1.0f / 2048, 2.0f), 0);
        const line_filter_t before = f.ctx->line_filters[0];
        QCOMPARE(line_filter_set(f.ctx, index, d, 1.0f / 2048, 3.0f), expected);
        if (expected != 0) {
            QCOMPARE(f.ctx->line_filters[0].start_bin, before.start_bin);
            QCOMPARE(f.ctx->line_filters[0].factor, before.factor);
        } else {
            // Only the row with 2046.5 gets here. It uses index 1, so the filter stored above in
            // index 0 cannot satisfy the check.
            QCOMPARE(f.ctx->line_filters[index].end_bin, 2047u);
        }
    }

    // Filter bins refer to 2048 points: on a 256-point frame a filter beyond
    // bin 255 is skipped, and one across the end scales only bins up to 255.
    void lineFilterOutsideRunningLength()
    {
        Fixture f;
        threshold_set_noise_alpha(f.ctx, 0.5f);
        QCOMPARE(line_filter_set(f.ctx, 0, 1000.0f, 1.0f / 2048, 4.0f), 0);   // bins 999..1001
        QCOMPARE(line_filter_set(f.ctx, 1, 255.0f, 1.0f / 2048, 4.0f), 0);    // bins 254..256
        // This marker sits just behind the running frame but still inside the array of 2048. The
        // second filter reaches bin 256, so scaling without a limit would turn -7 into -28.
        f.ctx->threshold[256] = -7.0f;
        std::vector<float> p(256, 1000.0f);
        const std::vector<iqSample_t> fft = phasedFft(256);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 256, 0), 0);
        // The bins of the first filter are not converted to the shorter frame. If they were, 1000
        // would land near 1000 * 256 / 2048 = 125 and this loop would find a raised threshold
        // there.
        for (int j = 0; j < 254; ++j)
            QCOMPARE(f.ctx->threshold[j], 1000.0f);
        QCOMPARE(f.ctx->threshold[254], 4000.0f);
        QCOMPARE(f.ctx->threshold[255], 4000.0f);
        QCOMPARE(f.ctx->threshold[256], -7.0f);
    }

    // 31 isolated peaks above threshold: the first 30 are kept, then the 31st
    // replaces the weakest of them (the first holding the smallest power).
    void thirtyOneHits()
    {
        Fixture f;
        const int n = 256;
        std::vector<float> p(n, 1.0f);
        std::vector<float> peaks(31);
        for (int k = 0; k < 31; ++k)
            peaks[size_t(k)] = 1000.0f + 10.0f * k;
        // Entry 5 has to be the one replaced. With two equal minima the test also fixes the tie
        // rule, since a search that took the last minimum would replace entry 9 instead.
        peaks[5] = 500.0f;
        peaks[9] = 500.0f;   // as weak as 5: 5 is the first
        peaks[30] = 2000.0f;
        for (int k = 0; k < 31; ++k)
            p[size_t(4 + 8 * k)] = peaks[size_t(k)];   // one peak per smoothing window
        const std::vector<iqSample_t> fft = phasedFft(n);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), n, 0), 0);
        // This is a reference into the context, so after the later calls it shows their results
        // without being fetched again. 225 of the 256 bins are 1, which makes the noise 1 and the
        // base 10, so the bins between the peaks are not hits.
        const detection_buffer_t &r = f.ctx->channel_records[0];
        QCOMPARE(r.count, 30u);
        for (int k = 0; k < 30; ++k) {
            // The replacement goes into the slot of the weakest entry and nothing is shifted:
            // entry 5 now holds bin 244 between bins 36 and 52. A full list is therefore not
            // necessarily in bin order.
            const int bin = k == 5 ? 4 + 8 * 30 : 4 + 8 * k;
            QCOMPARE(int(r.bin[k]), bin);
            QCOMPARE(r.power[k], p[size_t(bin)]);
            QCOMPARE(r.left[k], p[size_t(bin - 1)]);
            QCOMPARE(r.right[k], p[size_t(bin + 1)]);
            QVERIFY(std::fabs(r.phase[k] - (0.001 * bin - 1)) < 1e-6);
        }

        // a 31st weaker than every stored one changes nothing ...
        p[size_t(4 + 8 * 5)] = 1050.0f;
        p[size_t(4 + 8 * 30)] = 400.0f;
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), n, 0), 0);
        // The count is 30 whether or not something was replaced, so the bins of entries 5 and 9
        // carry the proof. The weakest stored power is now 500 in entry 9: 400 does not displace
        // it, 600 does.
        QCOMPARE(r.count, 30u);
        QCOMPARE(int(r.bin[5]), 4 + 8 * 5);
        QCOMPARE(int(r.bin[9]), 4 + 8 * 9);
        // ... a stronger one replaces the weakest, now entry 9
        p[size_t(4 + 8 * 30)] = 600.0f;
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), n, 0), 0);
        QCOMPARE(int(r.bin[5]), 4 + 8 * 5);
        QCOMPARE(int(r.bin[9]), 4 + 8 * 30);
        QCOMPARE(r.power[9], 600.0f);
    }

    void lastBinNeighbourIsBinZero()
    {
        Fixture f;
        const int n = 128;
        std::vector<float> p(n, 1.0f);
        // The two neighbours differ from each other and from the background, so a read of the
        // wrong bin would be noticed. Both stay below the base of 10 and do not become hits
        // themselves.
        p[0] = 7.0f;
        p[n - 2] = 3.0f;
        p[n - 1] = 5000.0f;
        const std::vector<iqSample_t> fft = phasedFft(n);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), n, 1), 0);
        const detection_buffer_t &r = f.ctx->channel_records[1];
        QCOMPARE(r.count, 1u);
        QCOMPARE(int(r.bin[0]), n - 1);
        QCOMPARE(r.left[0], 3.0f);
        QCOMPARE(r.right[0], 7.0f);
        // The last argument selects the record that is written; the other channel's record must
        // stay untouched.
        QCOMPARE(f.ctx->channel_records[0].count, 0u);
    }

    // With the FIR smoothing the threshold inside the spectrum is the
    // spectrum convolved with the taps' autocorrelation.
    void firSmoothingIsAutocorrelation()
    {
        Fixture f(DSP_SMOOTHING_FIR);
        // The tiny alpha pushes the base far below the smoothed values, so that the comparison
        // sees the filter's output and not the lower limit.
        threshold_set_noise_alpha(f.ctx, 1e-6f);
        const int n = 512;
        std::vector<float> p(static_cast<size_t>(n));
        std::mt19937 gen(4);
        std::exponential_distribution<float> d(0.01f);
        for (float &v : p)
            v = d(gen);
        QCOMPARE(detection_threshold(f.ctx, p.data(), n), 0);
        // Six taps give an autocorrelation with lags -5 to 5, so bin i needs bins i - 5 to i + 5.
        // Closer to the ends part of that span lies outside the spectrum, where this simple
        // reference does not hold.
        for (int i = 5; i <= n - 6; ++i) {
            double ref = 0;
            for (int m = -5; m <= 5; ++m) {
                double r = 0;
                // Sums the products of taps that lie m apart. For m = 5 only the first and last
                // tap overlap, giving 0.028752925 squared, about 0.00083. The result is the same
                // for m and -m, so smoothing does not shift a peak to one side.
                for (int j = 0; j < 6; ++j)
                    if (j + m >= 0 && j + m < 6)
                        r += double(kTaps[j]) * kTaps[j + m];
                ref += r * p[size_t(i + m)];
            }
            // The tolerance is wider than the default because the library accumulates its sums in
            // float, while the reference is summed in double.
            QVERIFY2(near(f.ctx->threshold[i], ref, 1e-5), qPrintable(QString("bin %1").arg(i)));
        }
    }

    void merge_data()
    {
        // Of two entries in adjacent bins the stronger survives, and the first if they are equal.
        // In the row 5 3 4 the middle one goes and both others stay, because bins 10 and 12 are
        // not adjacent.
        QTest::addColumn<QVector<int>>("bins");
        QTest::addColumn<QVector<float>>("powers");
        QTest::addColumn<QVector<int>>("kept");
        QTest::newRow("5 7 6") << QVector<int>{10, 11, 12} << QVector<float>{5, 7, 6} << QVector<int>{11};
        QTest::newRow("5 3 4") << QVector<int>{10, 11, 12} << QVector<float>{5, 3, 4} << QVector<int>{10, 12};
        QTest::newRow("equal neighbours") << QVector<int>{20, 21} << QVector<float>{5, 5} << QVector<int>{20};
        QTest::newRow("not adjacent") << QVector<int>{20, 22} << QVector<float>{5, 9} << QVector<int>{20, 22};
        // Bin 1 is beaten by bin 2, and bin 2 by bin 3. Bin 1 must not come back just because the
        // entry that beat it is dropped too.
        QTest::newRow("rising") << QVector<int>{1, 2, 3} << QVector<float>{1, 2, 3} << QVector<int>{3};
        QTest::newRow("falling") << QVector<int>{1, 2, 3} << QVector<float>{3, 2, 1} << QVector<int>{1};
        QTest::newRow("two maxima") << QVector<int>{10, 11, 12, 13, 14} << QVector<float>{1, 3, 2, 4, 3}
                                    << QVector<int>{11, 13};
        QTest::newRow("one entry") << QVector<int>{7} << QVector<float>{1} << QVector<int>{7};
    }

    void merge()
    {
        QFETCH(QVector<int>, bins);
        QFETCH(QVector<float>, powers);
        QFETCH(QVector<int>, kept);
        Fixture f;
        detection_buffer_t &r = f.ctx->channel_records[1];
        fillBuffer(r, std::vector<int>(bins.begin(), bins.end()), std::vector<float>(powers.begin(), powers.end()));
        QCOMPARE(detections_merge_adjacent(f.ctx, 1), 0);
        QCOMPARE(binsOf(r), std::vector<int>(kept.begin(), kept.end()));
        for (uint32_t i = 0; i < r.count; ++i) {   // neighbours and phase travel with the entry
            // The lookup by bin works because the bins within a row are distinct; it leads back to
            // the input entry from which the expected side values are derived.
            const int at = bins.indexOf(int(r.bin[i]));
            QCOMPARE(r.power[i], powers[at]);
            QCOMPARE(r.left[i], powers[at] - 0.5f);
            QCOMPARE(r.right[i], powers[at] + 0.5f);
            QCOMPARE(r.phase[i], float(bins[at]) / 100.0f);
        }
    }

    void mergeRefusesFullRecord()
    {
        Fixture f(DSP_SMOOTHING_MOVING_AVERAGE, 3);
        detection_buffer_t &r = f.ctx->channel_records[0];
        fillBuffer(r, {10, 11, 12}, {5, 7, 6});
        // M is 3 here and the record holds 3 entries, so it is full and is refused; in the test
        // above records with room left are merged. The entries stay as they were, where a merge
        // would have left bin 11 alone. The second call names a record beyond the two channels.
        QCOMPARE(detections_merge_adjacent(f.ctx, 0), 1);
        QCOMPARE(r.count, 3u);
        QCOMPARE(detections_merge_adjacent(f.ctx, 2), 1);
    }

    void combine()
    {
        Fixture f;
        // Entries may arrive in any order: combine sorts by bin first and then merges. Sorted,
        // this buffer reads 10:5, 11:7, 12:6, 40:1, of which 11 and 40 remain. The buffers are
        // treated separately, so hits of different outputs never merge.
        fillBuffer(f.ctx->output_buffers[0], {12, 10, 11, 40}, {6, 5, 7, 1});
        fillBuffer(f.ctx->output_buffers[1], {33}, {2});
        fillBuffer(f.ctx->output_buffers[2], {7, 5, 6}, {4, 5, 3});   // sorted: 5, 3, 4
        QCOMPARE(detections_combine(f.ctx), 0);
        QCOMPARE(binsOf(f.ctx->output_buffers[0]), (std::vector<int>{11, 40}));
        QCOMPARE(f.ctx->output_buffers[0].power[0], 7.0f);
        QCOMPARE(f.ctx->output_buffers[0].right[0], 7.5f);
        QCOMPARE(f.ctx->output_buffers[0].phase[1], 0.4f);
        QCOMPARE(binsOf(f.ctx->output_buffers[1]), std::vector<int>{33});
        QCOMPARE(binsOf(f.ctx->output_buffers[2]), (std::vector<int>{5, 7}));

        // One more than M = 30 is refused with 1. The count is cleared before the next case so
        // that the excess number of outputs, 4 against three buffers, is the only thing wrong
        // there.
        f.ctx->output_buffers[1].count = 31;
        QCOMPARE(detections_combine(f.ctx), 1);
        f.ctx->output_buffers[1].count = 0;
        f.ctx->output_count = 4;
        QCOMPARE(detections_combine(f.ctx), 4);
        // Put back before the fixture goes out of scope, so that the context is destroyed with the
        // output count it was created with.
        f.ctx->output_count = 3;
    }

    // Velocity window 1..3 m/s at dv 0.5: bins 1 (0 clamped) to 8. Output 1
    // looks at the first half, output 2 at the mirrors, output 3 at both,
    // first-half bin before its mirror, in the order of the detection direction.
    void perOutputDetection_data()
    {
        QTest::addColumn<uint>("direction");
        QTest::addColumn<QVector<int>>("both");
        QTest::newRow("ascending") << 0u << QVector<int>{3, 253, 6, 250};
        QTest::newRow("descending") << 1u << QVector<int>{6, 250, 3, 253};
    }

    void perOutputDetection()
    {
        QFETCH(uint, direction);
        QFETCH(QVector<int>, both);
        Fixture f;
        const int n = 256;
        std::vector<float> p(n, 1.0f);
        // The limits divided by dv give bins 2 and 6, widened by 2 on either side to 0 and 8. Bins
        // 3 and 6 and their mirrors lie inside; bin 9 and its mirror 247 are just as strong but
        // must not be reported.
        for (int b : {3, 6, 9, n - 3, n - 6, n - 9})
            p[size_t(b)] = 5000.0f;
        const std::vector<iqSample_t> fft = phasedFft(n);
        QCOMPARE(detection_threshold(f.ctx, p.data(), n), 0);
        f.ctx->dv = 0.5f;
        QCOMPARE(detection_set_direction(f.ctx, direction), 0);
        // An output's direction is a pair of bits: 1 for the first half, 2 for the mirrors, 3 for
        // both, 0 for neither. It is separate from the direction of the context, which sets the
        // order of the search.
        const uint32_t dirs[3] = {1, 2, 3};
        for (int k = 0; k < 3; ++k) {
            f.ctx->outputs[k].window_min[DSP_WINDOW_VELOCITY] = 1.0f;
            f.ctx->outputs[k].window_max[DSP_WINDOW_VELOCITY] = 3.0f;
            f.ctx->outputs[k].direction = dirs[k];
        }
        QCOMPARE(detect_peaks_multi(f.ctx, p.data(), fft.data(), n), 0);
        const std::vector<int> firstHalf = direction ? std::vector<int>{6, 3} : std::vector<int>{3, 6};
        // The mirrors follow the order of their first-half bins, not their own. An ascending
        // search visits 3 before 6 and therefore reports 253 before 250.
        const std::vector<int> mirrors = direction ? std::vector<int>{250, 253} : std::vector<int>{253, 250};
        QCOMPARE(binsOf(f.ctx->output_buffers[0]), firstHalf);
        QCOMPARE(binsOf(f.ctx->output_buffers[1]), mirrors);
        QCOMPARE(binsOf(f.ctx->output_buffers[2]), std::vector<int>(both.begin(), both.end()));
        QCOMPARE(f.ctx->output_buffers[2].right[1], p[size_t(both[1] + 1)]);

        // min above max: the bins are ordered (trunc(8) - 2 .. trunc(2) + 2 -> 4..6)
        f.ctx->outputs[0].window_min[DSP_WINDOW_VELOCITY] = 4.0f;
        f.ctx->outputs[0].window_max[DSP_WINDOW_VELOCITY] = 1.0f;
        QCOMPARE(detect_peaks_multi(f.ctx, p.data(), fft.data(), n), 0);
        QCOMPARE(binsOf(f.ctx->output_buffers[0]), std::vector<int>{6});
    }

    // Windows far outside the spectrum are clamped to 1..N/2-1; bin 1's
    // mirror is N-1, whose right neighbour is bin 0.
    void perOutputClampsToSpectrum()
    {
        Fixture f;
        const int n = 128;
        std::vector<float> p(n, 1.0f);
        p[1] = p[n - 1] = p[n / 2 - 1] = 3000.0f;
        p[0] = 9.0f;
        const std::vector<iqSample_t> fft = phasedFft(n);
        QCOMPARE(detection_threshold(f.ctx, p.data(), n), 0);
        f.ctx->dv = -1e-3f;   // a negative step only turns the window round
        // Divided by the step, these limits are around 1e33 and fit no integer type. They have to
        // be limited while still floating point, since converting an out-of-range value to an
        // integer is undefined in C.
        f.ctx->outputs[0].window_min[DSP_WINDOW_VELOCITY] = -1e30f;
        f.ctx->outputs[0].window_max[DSP_WINDOW_VELOCITY] = 1e30f;
        f.ctx->outputs[0].direction = 3;
        // A NaN window does not open up the whole half: bin 63 is as strong as bin 1, yet the
        // result below holds only bin 1 and its mirror.
        f.ctx->outputs[1].window_min[DSP_WINDOW_VELOCITY] = float(NAN);
        f.ctx->outputs[1].window_max[DSP_WINDOW_VELOCITY] = float(NAN);
        f.ctx->outputs[1].direction = 3;
        f.ctx->outputs[2].direction = 0;   // no half selected
        QCOMPARE(detect_peaks_multi(f.ctx, p.data(), fft.data(), n), 0);
        // The search ascends and takes each bin together with its mirror, so 127 comes before 63.
        // The mirror of 63 is bin 65, which holds only the background and is not a hit.
        QCOMPARE(binsOf(f.ctx->output_buffers[0]), (std::vector<int>{1, n - 1, n / 2 - 1}));
        QCOMPARE(f.ctx->output_buffers[0].right[1], 9.0f);
        QCOMPARE(binsOf(f.ctx->output_buffers[1]), (std::vector<int>{1, n - 1}));
        QCOMPARE(f.ctx->output_buffers[2].count, 0u);
    }

    // A velocity step of (about) zero is refused instead of dividing by it.
    void perOutputRefusesZeroStep_data()
    {
        QTest::addColumn<float>("dv");
        QTest::newRow("zero") << 0.0f;
        // The test is on the size of the step and not its sign: -1e-3 is accepted in the test
        // above, 1e-9 is refused here.
        QTest::newRow("below tolerance") << 1e-9f;
        QTest::newRow("NaN") << float(NAN);
    }

    void perOutputRefusesZeroStep()
    {
        QFETCH(float, dv);
        Fixture f;
        std::vector<float> p(256, 1.0f);
        const std::vector<iqSample_t> fft = phasedFft(256);
        QCOMPARE(detection_threshold(f.ctx, p.data(), 256), 0);
        f.ctx->dv = dv;
        // The planted count shows that a refused call does not clear the outputs. A caller must
        // look at the return code, because the buffers still hold the hits from before.
        f.ctx->output_buffers[0].count = 5;
        QCOMPARE(detect_peaks_multi(f.ctx, p.data(), fft.data(), 256), 4);
        QCOMPARE(f.ctx->output_buffers[0].count, 5u);
    }

    // The strongest bin and its mirror, with neighbours inside the spectrum.
    void singleMaximum()
    {
        Fixture f;
        const int n = 256;
        std::vector<float> p(n, 1.0f);
        p[40] = 90.0f;
        p[41] = 80.0f;
        p[n - 40] = 20.0f;
        p[100] = 90.0f;   // as strong as 40: the first one wins
        // No threshold has been computed at this point and none is needed: the search takes the
        // largest power and adds its mirror however weak that is, here 20 at bin 216. Entry 0 is
        // always the maximum and entry 1 the mirror.
        QCOMPARE(detect_maximum(f.ctx, p.data(), n), 0);
        const detection_buffer_t &r = f.ctx->channel_records[0];
        QCOMPARE(r.count, 2u);
        QCOMPARE(binsOf(r), (std::vector<int>{40, n - 40}));
        QCOMPARE(r.right[0], 80.0f);
        QCOMPARE(r.power[1], 20.0f);

        // bins 0 and 1 lie outside 2..N-2
        std::fill(p.begin(), p.end(), 1.0f);
        p[1] = 500.0f;
        p[n - 1] = 400.0f;
        p[7] = 10.0f;
        QCOMPARE(detect_maximum(f.ctx, p.data(), n), 0);
        QCOMPARE(binsOf(r), (std::vector<int>{7, n - 7}));

        // the window may reach the last bin: its right neighbour is bin 0
        p[0] = 3.0f;
        // With a window given, bin 255 may win with 400. Its mirror is 256 - 255 = 1, reported
        // although it lies outside the window and is stronger, with 500. Bin 0 is a neighbour of
        // both, hence the two checks for 3.0.
        QCOMPARE(detect_maximum_window(f.ctx, p.data(), n, 200, n - 1), 0);
        QCOMPARE(binsOf(r), (std::vector<int>{n - 1, 1}));
        QCOMPARE(r.right[0], 3.0f);
        QCOMPARE(r.left[1], 3.0f);
        QCOMPARE(detect_maximum_window(f.ctx, p.data(), n, 0, 0), 0);   // bin 0 has no mirror
        QCOMPARE(r.count, 0u);
        // A window end beyond the frame is cut to the last bin as long as it is below 2048; from
        // 2048 on the call is refused, as a row of badArguments shows. Over the whole frame bin 1
        // wins with 500.
        QCOMPARE(detect_maximum_window(f.ctx, p.data(), n, 0, 2047), 0);   // clamped to N-1
        QCOMPARE(binsOf(r), (std::vector<int>{1, n - 1}));
    }

    void singleMaximumOfZeroRange()
    {
        Fixture f;
        std::vector<float> p(128, 0.0f);
        p[0] = 50.0f;   // outside the searched bins
        // A maximum must be above zero. If there is none, the call succeeds with an empty list, so
        // a return of 0 does not promise an entry.
        QCOMPARE(detect_maximum(f.ctx, p.data(), 128), 0);
        QCOMPARE(f.ctx->channel_records[0].count, 0u);
        QCOMPARE(detect_maximum_window(f.ctx, p.data(), 128, 1, 127), 0);
        QCOMPARE(f.ctx->channel_records[0].count, 0u);
        // With two points the range 2..N-2 is empty. This too is a success without hits, although
        // the threshold detection would refuse such a short frame.
        QCOMPARE(detect_maximum(f.ctx, p.data(), 2), 0);
        QCOMPARE(f.ctx->channel_records[0].count, 0u);
    }

    // Above 2.0 the fixed level replaces the estimate: noise level
    // (standard), base (FMCW); the threshold-only computation takes the base.
    void fixedNoiseLevel()
    {
        Fixture f;
        std::vector<float> p(256, 50.0f);
        const std::vector<iqSample_t> fft = phasedFft(256);
        QCOMPARE(threshold_set_fixed_noise(f.ctx, 40.0f), 0);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 256, 0), 0);
        QCOMPARE(f.ctx->noise_level, 40.0f);
        // In the standard detection the fixed level replaces the noise level alone. The base is
        // not derived from it and still has its initial value of 1, since no estimate has been
        // made in this context yet.
        QCOMPARE(f.ctx->base_threshold, 1.0f);
        QCOMPARE(detect_peaks_kind36(f.ctx, p.data(), fft.data(), 256, 0), 0);
        QCOMPARE(f.ctx->base_threshold, 40.0f);
        QCOMPARE(detection_threshold(f.ctx, p.data(), 256), 0);
        QCOMPARE(f.ctx->noise_level, 40.0f);
        // The comparison is strict, so exactly 2.0 switches the fixed level off. The estimate
        // returns with a noise of 50 and a base of 50 * 10 * 1 = 500.
        threshold_set_fixed_noise(f.ctx, 2.0f);   // not above 2.0: estimated again
        QCOMPARE(detection_threshold(f.ctx, p.data(), 256), 0);
        QCOMPARE(f.ctx->noise_level, 50.0f);
        QCOMPARE(f.ctx->base_threshold, 500.0f);
    }

    // Ramp bins 1..50; with 1 the ramp never applies.
    void rampBins()
    {
        Fixture f;
        QCOMPARE(threshold_set_ramp_bins(f.ctx, 0), 1);
        QCOMPARE(threshold_set_ramp_bins(f.ctx, 51), 1);
        QCOMPARE(int(f.ctx->ramp_bins), 1);
        QCOMPARE(threshold_set_ramp_bins(f.ctx, 50), 0);
        // Both ends of the range are accepted, and the value is left at 1 for the check below. If
        // the ramp did apply, the offset of 30 dB would raise a threshold up to a thousandfold.
        // With one ramp bin only distance 0 is closer than v, and bin 0 has no ramp.
        QCOMPARE(threshold_set_ramp_bins(f.ctx, 1), 0);
        threshold_set_offset(f.ctx, 30.0f);
        threshold_set_noise_alpha(f.ctx, 1.0f);
        std::vector<float> p(128, 10.0f);
        const std::vector<iqSample_t> fft = phasedFft(128);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 128, 0), 0);
        for (int j = 0; j < 128; ++j)
            QCOMPARE(f.ctx->threshold[j], 10.0f);
    }

    // A failed call leaves the previous frame's detections.
    void failureKeepsPreviousCount()
    {
        Fixture f;
        std::vector<float> p(128, 1.0f);
        p[30] = 1e4f;
        const std::vector<iqSample_t> fft = phasedFft(128);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 128, 0), 0);
        QCOMPARE(f.ctx->channel_records[0].count, 1u);
        // The setter stores the number without checking it, and the detection is what refuses it,
        // with 5. The same goes for the window length, refused with 2: whether 200 is too long
        // depends on the frame, which the setter does not know.
        detection_set_algorithm(f.ctx, 7);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 128, 0), 5);
        detection_set_algorithm(f.ctx, DSP_SMOOTHING_MOVING_AVERAGE);
        detection_set_sliding_window(f.ctx, 0);
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 128, 0), 2);
        detection_set_sliding_window(f.ctx, 200);   // longer than the frame
        QCOMPARE(detect_peaks(f.ctx, p.data(), fft.data(), 128, 0), 2);
        // Three failed calls later the hit of the first one is still there. A stale list looks the
        // same as a fresh one, so only the return code tells them apart.
        QCOMPARE(f.ctx->channel_records[0].count, 1u);
    }

    void getters()
    {
        Fixture f;
        f.ctx->detection_count = 4;
        const tp_detection_list_t *list = nullptr;
        uint32_t count = 0, capacity = 0;
        QCOMPARE(detection_get_list(f.ctx, &list, &count), 0);
        // The getters hand out pointers into the context, not copies. They stay usable only while
        // the context exists, and their contents change with the next detection.
        QCOMPARE(list, f.ctx->detections);
        QCOMPARE(count, 4u);
        const float *threshold = nullptr;
        count = 0;
        QCOMPARE(detection_get_threshold(f.ctx, &threshold, &capacity, &count), 0);
        QCOMPARE(threshold, f.ctx->threshold);
        QCOMPARE(capacity, 2048u);
        // The count returned with the threshold is again the number of detections, not the number
        // of threshold bins in use; the size of the array comes back as the capacity.
        QCOMPARE(count, 4u);
    }

    void badArguments_data()
    {
        QTest::addColumn<BadCall>("call");
        QTest::addColumn<int>("expected");
        // The rows store calls that run after this function has returned, so whatever they use
        // must outlive it. Being static, these variables can also be used by the lambdas without a
        // capture.
        static Fixture *fx = nullptr;
        if (!fx)
            fx = new Fixture;
        m_fixture = &fx;
        static detection_context_t *ctx = fx->ctx;
        // The arrays hold 2048 elements, yet some rows pass a length of 4096. Those rows depend on
        // the length being refused before any element is read.
        static float p[2048];
        static iqSample_t c[2048];
        static const tp_detection_list_t *list;
        static const float *thr;
        static uint32_t u;
        static const detection_config_t cfg{0, fx->fir, 15, 30, 3, 1, 0};

        // The codes follow a pattern: 1 mostly for a null or unusable pointer, 3 for a setting or
        // index out of range, 4 for a frame length, window or context state that does not fit, 5
        // for an unknown smoothing algorithm. Merge differs and answers a bad record number with
        // 1.
        auto row = [](const char *name, BadCall call, int code) { QTest::newRow(name) << call << code; };
        row("create null out", [] { return detection_create(nullptr, &cfg); }, 1);
        row("create null config", [] { detection_context_t *x; return detection_create(&x, nullptr); }, 1);
        row("create with table null table", [] { detection_context_t *x; return detection_create_with_angle_table(&x, &cfg, nullptr); }, 1);
        row("destroy null", [] { return detection_destroy(nullptr); }, 1);
        row("destroy null context", [] { detection_context_t *x = nullptr; return detection_destroy(&x); }, 1);
        row("set alpha null", [] { return threshold_set_noise_alpha(nullptr, 1); }, 1);
        row("set beta null", [] { return threshold_set_beta(nullptr, 1); }, 1);
        row("set fixed noise null", [] { return threshold_set_fixed_noise(nullptr, 1); }, 1);
        row("set margin left null", [] { return threshold_set_margin_left(nullptr, 1); }, 1);
        row("set margin right null", [] { return threshold_set_margin_right(nullptr, 1); }, 1);
        row("set offset null", [] { return threshold_set_offset(nullptr, 1); }, 1);
        row("set ramp bins null", [] { return threshold_set_ramp_bins(nullptr, 5); }, 1);
        row("set sliding window null", [] { return detection_set_sliding_window(nullptr, 5); }, 1);
        row("set algorithm null", [] { return detection_set_algorithm(nullptr, 0); }, 1);
        row("set direction null", [] { return detection_set_direction(nullptr, 0); }, 1);
        row("set direction 2", [] { return detection_set_direction(ctx, 2); }, 3);
        row("line filter set null", [] { return line_filter_set(nullptr, 0, 1, 1, 1); }, 1);
        row("line filter reset null", [] { return line_filter_reset(nullptr, 0); }, 1);
        row("line filter reset index 2", [] { return line_filter_reset(ctx, 2); }, 3);
        row("peaks null context", [] { return detect_peaks(nullptr, p, c, 256, 0); }, 1);
        row("peaks null power", [] { return detect_peaks(ctx, nullptr, c, 256, 0); }, 1);
        row("peaks null fft", [] { return detect_peaks(ctx, p, nullptr, 256, 0); }, 1);
        // The detection writes its threshold into this array, so a spectrum passed in the same
        // place would be overwritten before its bins are compared.
        row("peaks power is threshold", [] { return detect_peaks(ctx, ctx->threshold, c, 256, 0); }, 1);
        // 100 is not a power of two, 64 is one but too short, and 4096 is longer than the
        // threshold array. The tests above cover the accepted lengths from 128 to 2048.
        row("peaks N 100", [] { return detect_peaks(ctx, p, c, 100, 0); }, 4);
        row("peaks N 64", [] { return detect_peaks(ctx, p, c, 64, 0); }, 4);
        row("peaks N 4096", [] { return detect_peaks(ctx, p, c, 4096, 0); }, 4);
        row("peaks record 2 of 2", [] { return detect_peaks(ctx, p, c, 256, 2); }, 4);
        // Rows that spoil a field of the shared context restore it inside the same call. Without
        // that the rows after them would fail for the wrong reason.
        row("peaks three line filters", [] { ctx->line_filter_count = 3; const int r = detect_peaks(ctx, p, c, 256, 0); ctx->line_filter_count = 2; return r; }, 4);
        row("fmcw null power", [] { return detect_peaks_kind36(ctx, nullptr, c, 256, 0); }, 1);
        row("fmcw null fft", [] { return detect_peaks_kind36(ctx, p, nullptr, 256, 0); }, 1);
        row("fmcw N 2048", [] { return detect_peaks_kind36(ctx, p, c, 2048, 0); }, 4);
        row("fmcw record 5", [] { return detect_peaks_kind36(ctx, p, c, 256, 5); }, 4);
        row("fmcw algorithm 3", [] { ctx->algorithm = 3; const int r = detect_peaks_kind36(ctx, p, c, 256, 0); ctx->algorithm = 1; return r; }, 5);
        row("threshold null context", [] { return detection_threshold(nullptr, p, 256); }, 1);
        row("threshold null power", [] { return detection_threshold(ctx, nullptr, 256); }, 1);
        row("threshold power is threshold", [] { return detection_threshold(ctx, ctx->threshold, 256); }, 1);
        row("threshold N 300", [] { return detection_threshold(ctx, p, 300); }, 4);
        row("multi null context", [] { return detect_peaks_multi(nullptr, p, c, 256); }, 1);
        row("multi null power", [] { return detect_peaks_multi(ctx, nullptr, c, 256); }, 1);
        row("multi null fft", [] { return detect_peaks_multi(ctx, p, nullptr, 256); }, 1);
        // This step of 0 stays in the context. The next multi rows therefore set dv to 1 first, so
        // that their refusal comes from the fault they name and not from the step.
        row("multi zero step", [] { ctx->dv = 0; return detect_peaks_multi(ctx, p, c, 256); }, 4);
        row("multi N 100", [] { ctx->dv = 1; return detect_peaks_multi(ctx, p, c, 100); }, 4);
        row("multi N 4096", [] { ctx->dv = 1; return detect_peaks_multi(ctx, p, c, 4096); }, 4);
        row("multi no outputs", [] { ctx->dv = 1; ctx->output_count = 0; const int r = detect_peaks_multi(ctx, p, c, 256); ctx->output_count = 3; return r; }, 4);
        row("multi more outputs than buffers", [] { ctx->dv = 1; ctx->output_count = 4; const int r = detect_peaks_multi(ctx, p, c, 256); ctx->output_count = 3; return r; }, 4);
        row("multi direction 2", [] { ctx->dv = 1; ctx->direction = 2; const int r = detect_peaks_multi(ctx, p, c, 256); ctx->direction = 0; return r; }, 4);
        row("merge null", [] { return detections_merge_adjacent(nullptr, 0); }, 1);
        row("merge record 2 of 2", [] { return detections_merge_adjacent(ctx, 2); }, 1);
        row("combine null", [] { return detections_combine(nullptr); }, 1);
        row("maximum null context", [] { return detect_maximum(nullptr, p, 256); }, 1);
        row("maximum null power", [] { return detect_maximum(ctx, nullptr, 256); }, 1);
        row("maximum N 4096", [] { return detect_maximum(ctx, p, 4096); }, 4);
        // The result is a pair, the maximum and its mirror, so a record with room for one entry
        // cannot hold it.
        row("maximum M 1", [] { ctx->max_detections = 1; const int r = detect_maximum(ctx, p, 256); ctx->max_detections = 30; return r; }, 4);
        row("maximum C 0", [] { ctx->channel_count = 0; const int r = detect_maximum(ctx, p, 256); ctx->channel_count = 2; return r; }, 4);
        row("window start 2048", [] { return detect_maximum_window(ctx, p, 256, 2048, 2048); }, 4);
        row("window end 2048", [] { return detect_maximum_window(ctx, p, 256, 3, 2048); }, 4);
        // Bins in the wrong order are refused here, whereas a velocity window with its minimum
        // above its maximum is turned round.
        row("window start above end", [] { return detect_maximum_window(ctx, p, 256, 30, 20); }, 4);
        row("window null power", [] { return detect_maximum_window(ctx, nullptr, 256, 2, 20); }, 1);
        row("get list null context", [] { return detection_get_list(nullptr, &list, &u); }, 1);
        row("get list null list", [] { return detection_get_list(ctx, nullptr, &u); }, 1);
        row("get list null count", [] { return detection_get_list(ctx, &list, nullptr); }, 1);
        row("get threshold null context", [] { return detection_get_threshold(nullptr, &thr, &u, &u); }, 1);
        row("get threshold null array", [] { return detection_get_threshold(ctx, nullptr, &u, &u); }, 1);
        row("get threshold null capacity", [] { return detection_get_threshold(ctx, &thr, nullptr, &u); }, 1);
        row("get threshold null count", [] { return detection_get_threshold(ctx, &thr, &u, nullptr); }, 1);
    }

    void badArguments()
    {
        QFETCH(BadCall, call);
        QFETCH(int, expected);
        // The stored call runs only now, in row order and on the one shared context, which is why
        // the rows have to leave that context as they found it.
        QCOMPARE(call(), expected);
    }

    void cleanupTestCase()
    {
        // Qt Test calls this once after the last test. The pointer is still null when
        // badArguments_data never ran, for instance when a single other test was chosen on the
        // command line.
        if (m_fixture) {
            delete *m_fixture;
            *m_fixture = nullptr;
        }
    }

private:
    // Points to the static pointer in badArguments_data, not to the fixture itself, so that the
    // clean-up can delete the fixture and also reset that static to null.
    Fixture **m_fixture = nullptr;
};

// No application object is created, because the tests make plain function calls and need no event
// loop. The class is declared in a source file, so its moc output has to be included below it.
QTEST_APPLESS_MAIN(tst_dsp_detection)
#include "tst_dsp_detection.moc"
