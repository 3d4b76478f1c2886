// The library interface end to end: init and exit codes (and 1000 cycles
// for LeakSanitizer), FSK, CW, FMCW and the multi-buffer path on synthetic
// tones checked against the phase and interpolation formulas and a direct
// DFT computed here, the single-maximum variants, the code maps of the
// target-list builds, and the setter and getter code tables.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <functional>
#include <vector>

#include "badcall.h"
#include "dsp_detection.h"
#include "pexa2310_dsp.h"

namespace {

const double kPi = 3.14159265358979323846;

// Unit factors of the 2310 family (FSK, 50 m unambiguous range).
const float kDv = 0.812794f, kRd = 7.957747f, kRm = 0.12062f, kRu = 50.0f;

// Channel buffers as the processing thread owns them, and one handle.
struct Library {
    // Holds at most five channels: a larger count passed to the constructor would index past ch.
    // list has one entry more than ch, so even with five channels its last entry stays null.
    // Pexa2310_init is given no channel count and works it out from this list, as initCodes shows
    // by comparing channel_count.
    std::vector<iqSample_t> ch[5];
    iqSample_t *list[6] = {};
    // Zero-initialised on purpose: exit on a handle that init has not filled returns 0, and
    // ownsNothing holds for it from the start.
    signal_processing_handle_t h{};
    // Each used channel gets the full buffer whatever N a test later picks, because several tests
    // compare 2048 samples even when N is 256. The samples past N stay zero.
    explicit Library(int channels = 2)
    {
        for (int i = 0; i < channels; ++i) {
            ch[i].assign(Pexa2310_MAX_FFT_SIZE, iqSample_t{0, 0});
            list[i] = ch[i].data();
        }
    }
    // Runs after a failed init, and also after a test has called exit itself. Both work because
    // exit clears the handle's pointers and returns 0 when nothing is left to release.
    ~Library() { Pexa2310_exit(&h); }
    // A copy would hold list pointers into the other object's channels and a second handle to the
    // same allocations, which two destructors would then release.
    Library(const Library &) = delete;
    Library &operator=(const Library &) = delete;

    // The processing thread's set-up after an init.
    int init(uint32_t n, uint32_t kind, float dv, float rd, float rm, float ru, float dr)
    {
        // The setters below write into the detection context that init creates; without one they
        // return an error code. They therefore come second and are skipped when init fails. Their
        // own return codes are not looked at here; setterCodes covers those. The factors are
        // positional (dv, rd, rm, ru, dr), an order that differs from the order of the setter
        // calls.
        const int rc = Pexa2310_init(&h, list, n, kind);
        if (rc != 0)
            return rc;
        Pexa2310_setRd(&h, rd);
        Pexa2310_setRm(&h, rm);
        Pexa2310_setDv(&h, dv);
        Pexa2310_setDr(&h, dr);
        Pexa2310_setRu(&h, ru);
        // init leaves range_scale at 0, so the scale has to be set. With scale 1 and offset 0 the
        // ranges come out in plain formula units, which is what the tests compare with.
        Pexa2310_setRangeScale(&h, 1.0f);
        Pexa2310_setRangeOffset(&h, 0.0f);
        Pexa2310_setThresholdAlpha(&h, 316.22775f);
        return 0;
    }
    // Adds a tone of amplitude a at (possibly fractional) bin k, phase theta.
    void addTone(int channel, int n, double k, double a, double theta)
    {
        // Adds to what is already there, so several calls superimpose tones on one channel. A
        // negative k turns the other way and appears in FFT bin n + k: k -37 with n 1024 gives bin
        // 987. A fractional k does not complete whole turns within n samples, so its energy
        // spreads over neighbouring bins. Angles are worked out in double and rounded to float
        // only when added.
        for (int i = 0; i < n; ++i) {
            const std::complex<double> z = std::polar(a, 2 * kPi * k * i / n + theta);
            ch[channel][size_t(i)].i += float(z.real());
            ch[channel][size_t(i)].q += float(z.imag());
        }
    }
};

bool ownsNothing(const signal_processing_handle_t &h)
{
    // Looks at the pointers that init allocates, including the whole alpha filter array. It is the
    // shared check for both a failed init and an exit: neither may leave a pointer that a later
    // exit would release again or that a later init would lose.
    bool none = !h.fft && !h.fir && !h.detection;
    for (const auto *a : h.alpha_filters)
        none = none && !a;
    return none;
}

// The range the FSK builder must give for velocity v and phase difference d.
double fskRange(double v, double d)
{
    // Example: v 81.2794 and d -1 give 0.12062 * 81.2794 + 7.957747 = 17.76, already inside the
    // range. With v 16.2559 and d 2 the sum is 1.961 - 15.915 = -13.95, and the fold below makes
    // it 36.05. A full turn of d is worth 2 pi * 7.957747, about 50, so one turn of phase equals
    // one kRu.
    double h = double(kRm) * v - d * double(kRd);
    // The limit is slightly above zero, so a sum of exactly 0 is folded up too and comes out as
    // 50. The second test then leaves 50 alone, since 50 - kRu is below the limit. Each direction
    // is folded once, so the sum must lie within one kRu of the valid range.
    if (h <= 1.1920929e-7)
        h += kRu;
    if (h - kRu >= 1.1920929e-7)
        h -= kRu;
    return h;
}

} // namespace

// Qt Test calls the private slots as tests and runs a slot once per row of the matching _data
// function. Most tests build their own Library, so their handles are independent. The getters for
// the copies (spectrum, stages, threshold, detection list, target_list_copy1 to 3) take no handle,
// however: what they return lives outside the Library and carries over from one test to the next.
// A test that reads such a copy must first process a frame or take a snapshot.
class tst_dsp_interface : public QObject
{
    Q_OBJECT
private slots:
    void initCodes_data()
    {
        // The two flags swap one argument of the init call for a null pointer while the Library
        // itself stays complete, so each failing row has a single cause.
        QTest::addColumn<int>("channels");
        QTest::addColumn<uint>("n");
        QTest::addColumn<uint>("kind");
        QTest::addColumn<bool>("nullHandle");
        QTest::addColumn<bool>("nullList");
        QTest::addColumn<int>("expected");
        QTest::newRow("null handle") << 2 << 256u << 0u << true << false << int(Pexa2310_ERROR_MEMORY);
        QTest::newRow("null list") << 2 << 256u << 0u << false << true << int(Pexa2310_ERROR_MEMORY);
        QTest::newRow("N 4096") << 2 << 4096u << 0u << false << false << int(Pexa2310_ERROR_FFT_SIZE);
        QTest::newRow("kind 8") << 2 << 256u << 8u << false << false << int(Pexa2310_ERROR_KIND_OF_MODULATION);
        // With no channels the first list entry is already null. The list pointer is valid, so the
        // result is the module code and not the memory code of the row above.
        QTest::newRow("no channels") << 0 << 256u << 0u << false << false << int(Pexa2310_ERROR_MODULE_INITIALISATION);
        // Zero is not caught by the size check that rejects 4096; it only fails when the modules
        // are set up.
        QTest::newRow("N 0") << 1 << 0u << 0u << false << false << int(Pexa2310_ERROR_MODULE_INITIALISATION);
        // init accepts kind 7, although building a target list for it is refused later, as
        // buildCodes shows. Only kinds from 8 on are tested as invalid here.
        QTest::newRow("N 2048 kind 7") << 1 << 2048u << 7u << false << false << int(Pexa2310_OK);
        QTest::newRow("N 256 kind 0 two channels") << 2 << 256u << 0u << false << false << int(Pexa2310_OK);
        QTest::newRow("five channels") << 5 << 1024u << 3u << false << false << int(Pexa2310_OK);
    }
    void initCodes()
    {
        QFETCH(int, channels);
        QFETCH(uint, n);
        QFETCH(uint, kind);
        QFETCH(bool, nullHandle);
        QFETCH(bool, nullList);
        QFETCH(int, expected);
        Library lib(channels);
        QCOMPARE(Pexa2310_init(nullHandle ? nullptr : &lib.h, nullList ? nullptr : lib.list, n, kind), expected);
        if (expected != 0) {
            // A failed init must clean up after itself, because the caller gets only the code and
            // has no reason to call exit.
            QVERIFY(ownsNothing(lib.h));
            return;
        }
        QCOMPARE(lib.h.channel_count, uint32_t(channels));
        QCOMPARE(lib.h.n, uint32_t(n));
        QCOMPARE(lib.h.modulation, uint32_t(kind));
        // Counterpart of ownsNothing: after a good init the same pointers must all be set. The
        // default values checked below are the state a caller starts from; dv and range_scale are
        // 0, so a frame needs the setters before its velocities and ranges mean anything.
        QVERIFY(lib.h.fft && lib.h.fir && lib.h.detection);
        for (const auto *a : lib.h.alpha_filters)
            QVERIFY(a && std::fabs(a->alpha - 0.1f) < 1e-7f);
        QCOMPARE(lib.h.detection->channel_count, uint32_t(channels));
        QCOMPARE(lib.h.detection->max_detections, 30u);
        QCOMPARE(lib.h.detection->output_count, 3u);
        QCOMPARE(int(lib.h.detection->phase_gate_on), 0);
        QCOMPARE(lib.h.detection->phase_gate_limit_db, 3.0f);
        QCOMPARE(lib.h.detection->dv, 0.0f);
        QCOMPARE(lib.h.detection->range_scale, 0.0f);
        // These two getters hand out the handle's own buffers and not copies, so the pointers end
        // with the handle's next exit.
        QCOMPARE(Pexa2310_get_fft_buffer(&lib.h), lib.h.fft_output);
        QCOMPARE(Pexa2310_get_power_buffer(&lib.h), lib.h.power);
        QVERIFY(lib.h.fft_output && lib.h.power);
    }

    void exitCodes()
    {
        QCOMPARE(Pexa2310_exit(nullptr), int(Pexa2310_ERROR_MEMORY));
        Library lib(1);
        QCOMPARE(Pexa2310_exit(&lib.h), 0);   // never initialised
        QCOMPARE(Pexa2310_init(&lib.h, lib.list, 512, 0), 0);
        QCOMPARE(Pexa2310_exit(&lib.h), 0);
        // The cleared pointers are what makes the next exit, and the one in the destructor, return
        // without releasing anything twice.
        QVERIFY(ownsNothing(lib.h));
        QCOMPARE(Pexa2310_exit(&lib.h), 0);   // a second release does nothing
        QVERIFY(!Pexa2310_get_fft_buffer(nullptr));
        QVERIFY(!Pexa2310_get_power_buffer(nullptr));
    }

    // LeakSanitizer (asan preset) reports anything these cycles leave behind.
    void initExitCycles()
    {
        // One handle is reused for all cycles, so exit also has to leave it in a state that init
        // accepts again.
        Library lib(2);
        for (int cycle = 0; cycle < 1000; ++cycle) {
            // Size and kind are tied through the parity of cycle: even cycles run N 256 with kind
            // 0 or 2, odd cycles N 2048 with kind 1 or 3.
            const uint32_t n = cycle % 2 ? 2048u : 256u;
            QCOMPARE(Pexa2310_init(&lib.h, lib.list, n, uint32_t(cycle % 4)), 0);
            // Cycles 0, 100, ... 900 are all multiples of 4, so these ten frames run with kind 0
            // and N 256. An odd step would also reach N 2048 with kind 3, which signalProcessing
            // refuses, and the comparison would fail.
            if (cycle % 100 == 0)
                QCOMPARE(Pexa2310_signalProcessing(&lib.h), 0);
            QCOMPARE(Pexa2310_exit(&lib.h), 0);
        }
    }

    // Two channels with one tone at bin k, channel 2 = channel 1 e^{i phi}:
    // the strongest target lies at v = k dv and the phase formula's range.
    void fskEndToEnd_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("k");
        QTest::addColumn<double>("phi");
        // v = 100 * 0.812794 = 81.2794 and the range is 9.804 + 7.958 = 17.76, with no fold.
        QTest::newRow("N 2048 k 100 phi -1") << 2048 << 100 << -1.0;
        // The tone sits in bin 987. v = -30.073, and the range -3.627 - 3.979 = -7.606 folds up to
        // 42.394.
        QTest::newRow("N 1024 k -37 phi 0.5") << 1024 << -37 << 0.5;
        QTest::newRow("N 256 k 20 phi 2 folds") << 256 << 20 << 2.0;
    }
    void fskEndToEnd()
    {
        QFETCH(int, n);
        QFETCH(int, k);
        QFETCH(double, phi);
        const double theta = 0.3;
        Library lib(2);
        lib.addTone(0, n, k, 1000.0, theta);
        lib.addTone(1, n, k, 1000.0, theta + phi);
        // Taken before the frame because processing works in place: afterwards the channel holds
        // the windowed samples and no longer the input.
        const std::vector<iqSample_t> raw1 = lib.ch[0];
        QCOMPARE(lib.init(uint32_t(n), 0, kDv, kRd, kRm, kRu, 0.0f), 0);
        QCOMPARE(Pexa2310_signalProcessing(&lib.h), 0);
        QCOMPARE(Pexa2310_build_target_list(&lib.h), 0);

        const double v = k * double(kDv), range = fskRange(v, phi);
        if (n == 2048) {   // the numbers quoted for this case
            QVERIFY(std::fabs(v - 81.2794) < 1e-4);
            QVERIFY(std::fabs(range - 17.76) < 0.01);
        }
        tp_target_list_t best{};
        // Output 1 is not activated in this test, yet its statistics already see the targets. The
        // active flag only decides what get_target_list and the list copies report.
        QCOMPARE(Pexa2310_get_strongest_target(&lib.h, 1, &best), 0);
        QVERIFY2(std::fabs(best.velocity - v) < 1e-3, qPrintable(QString::number(best.velocity)));
        QVERIFY2(std::fabs(best.range - range) < 1e-3, qPrintable(QString::number(best.range)));
        QCOMPARE(best.angle, 0.0f);

        // the detection copy carries bin k with both phases
        const tp_detection_list_t *dets = nullptr;
        uint32_t count = 0;
        Pexa2310_get_detection_list(&dets, &count);
        QVERIFY(count >= 1 && count <= 30);
        // Detections carry the unsigned FFT index, while velocities use the signed bin.
        const int bin = k < 0 ? n + k : k;
        const tp_detection_list_t *hit = nullptr;
        for (uint32_t i = 0; i < count; ++i)
            if (dets[i].bin == bin)
                hit = &dets[i];
        QVERIFY(hit);
        QVERIFY(std::fabs(hit->phase[0] - theta) < 1e-3);
        // A plain difference is enough because theta + phi stays below pi in each row (-0.7, 0.8
        // and 2.3). A row beyond pi would need the difference unwrapped before this comparison.
        QVERIFY(std::fabs(hit->phase[1] - hit->phase[0] - phi) < 1e-3);

        // outputs are inactive: the lists reach every output but none is reported
        const tp_target_list_t *list = &best;
        // list starts at &best, so the null checked next proves that the getter wrote it. An
        // inactive output is not an error: the code is 0 with an empty result.
        QCOMPARE(Pexa2310_get_target_list(&lib.h, 1, &list, &count), 0);
        QVERIFY(!list);
        QCOMPARE(count, 0u);
        Pexa2310_get_target_list_copy2(&list, &count);
        QCOMPARE(count, 0u);
        QCOMPARE(Pexa2310_get_unfiltered_target_list(&lib.h, &list, &count), 0);
        // The unfiltered list holds one target per detection, before any output window is applied.
        QCOMPARE(count, lib.h.detection->detection_count);

        // copies of channel 1's stages and the spectrum against a direct DFT
        const iqSample_t *stage = nullptr;
        uint32_t fixed = 0;
        Pexa2310_get_stage_buffer_input1(&stage, &fixed);
        QCOMPARE(fixed, 256u);
        // The returned count is 256 even though the copy holds 2048 samples, so the full length is
        // spelled out here. For smaller N the zero tail of the channel is compared as well.
        QCOMPARE(std::memcmp(stage, raw1.data(), 2048 * sizeof(iqSample_t)), 0);
        // The library removes the mean of the first n samples before the window, so the reference
        // does the same. With a whole-bin tone the mean is close to zero.
        std::complex<double> mean = 0;
        for (int i = 0; i < n; ++i)
            mean += std::complex<double>(raw1[size_t(i)].i, raw1[size_t(i)].q);
        mean /= n;
        const float *spectrum = nullptr;
        Pexa2310_get_spectrum(&spectrum, &fixed);
        QCOMPARE(fixed, 256u);
        double peak = 0, worst = 0;
        // The direct DFT costs n terms per bin, so for N 2048 only every seventh bin is computed:
        // 293 bins, about 600000 terms instead of 4 million. Bin 100, which carries the tone, is
        // not among them (98 and 105 are).
        for (int b = 0; b < n; b += (n == 2048 ? 7 : 1)) {
            std::complex<double> sum = 0;
            for (int i = 0; i < n; ++i) {
                // Hamming window taken from a 2048-point curve with a step of 2048 / n. For n 256
                // the step is 8 and the last sample uses position 2040 of 2047, so the short
                // window does not end exactly where a 256-point Hamming window would. Using n - 1
                // as the divisor here would give a different reference.
                const double w = 0.54 - 0.46 * std::cos(2 * kPi * double(i * (2048 / n)) / 2047.0);
                const std::complex<double> x(raw1[size_t(i)].i, raw1[size_t(i)].q);
                sum += (x - mean) * w * std::polar(1.0, -2 * kPi * double(b) * i / n);
            }
            peak = std::max(peak, std::norm(sum));
            // The spectrum holds squared magnitudes, hence std::norm and no square root.
            worst = std::max(worst, std::fabs(std::norm(sum) - double(spectrum[b])));
        }
        // Expected power of the tone bin: the window averages about 0.54, so the sum is near 1000
        // * 0.54 * n, which is 1105920 for n 2048, or 1.22e12 squared. It serves as the scale of
        // the tolerance because the sampled bins may skip the peak. Bins without signal hold
        // mostly rounding errors, so a limit relative to their own value would be meaningless.
        const double tonePeak = std::pow(1000.0 * 0.54 * n, 2);
        QVERIFY2(worst <= 1e-5 * std::max(peak, tonePeak), qPrintable(QString::number(worst / tonePeak)));
    }

    // FMCW: a tone at fractional bin 40.3 lands within half a bin.
    void fmcwEndToEnd_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("k");
        QTest::newRow("N 256 bin 40.3") << 256 << 40.3;
        QTest::newRow("N 1024 bin 300.7") << 1024 << 300.7;
        // Bin 200.4 lies above n / 2 = 128, so its range is measured from the other end: 256 -
        // 200.4 = 55.6.
        QTest::newRow("N 256 bin 200.4 mirrored") << 256 << 200.4;
    }
    void fmcwEndToEnd()
    {
        QFETCH(int, n);
        QFETCH(double, k);
        Library lib(1);
        lib.addTone(0, n, k, 1000.0, 0.1);
        // dr is 1 and init sets the range scale to 1, so the reported range is directly a bin
        // number and the limit of 0.5 below means half a bin. The velocity and phase factors are
        // left at 0.
        QCOMPARE(lib.init(uint32_t(n), 3, 0, 0, 0, 0, 1.0f), 0);
        QCOMPARE(Pexa2310_signalProcessing(&lib.h), 0);
        QCOMPARE(Pexa2310_build_target_list(&lib.h), 0);
        tp_target_list_t best{};
        QCOMPARE(Pexa2310_get_strongest_target(&lib.h, 1, &best), 0);
        const double want = k < n / 2 ? k : n - k;
        QVERIFY2(std::fabs(best.range - want) < 0.5, qPrintable(QString::number(best.range)));
        QCOMPARE(best.velocity, 0.0f);
    }

    void fmcwRefusesN2048()
    {
        Library lib(1);
        // init takes this combination without complaint; the refusal only shows when a frame is
        // processed.
        QCOMPARE(lib.init(2048, 3, 0, 0, 0, 0, 1.0f), 0);
        QCOMPARE(Pexa2310_signalProcessing(&lib.h), int(Pexa2310_ERROR_DETECTION));
    }

    // CW, one channel: signed bins above N/2 give negative velocities.
    void cwEndToEnd()
    {
        Library lib(1);
        // k -300 lands in bin 1748, which must be read as -300 and gives -300 * 0.09753528 =
        // -29.26.
        lib.addTone(0, 2048, -300, 1000.0, 0);
        const float dv = 0.09753528f;
        QCOMPARE(lib.init(2048, 2, dv, 0, 0, 0, 0), 0);
        QCOMPARE(Pexa2310_signalProcessing(&lib.h), 0);
        QCOMPARE(Pexa2310_build_target_list(&lib.h), 0);
        tp_target_list_t best{};
        QCOMPARE(Pexa2310_get_strongest_target(&lib.h, 1, &best), 0);
        QVERIFY(std::fabs(best.velocity - (-300 * double(dv))) < 1e-3);
        QCOMPARE(best.range, 0.0f);
    }

    // The multi-buffer path: each output detects in its own velocity window
    // and direction; the detection copy holds this frame's detections only.
    void multiBufferPath()
    {
        Library lib(1);
        const int n = 2048;
        lib.addTone(0, n, 200, 1000.0, 0);
        lib.addTone(0, n, -150, 1000.0, 0);
        const float dv = 0.09753528f;
        QCOMPARE(lib.init(n, 2, dv, 0, 0, 0, 0), 0);
        for (uint32_t k = 1; k <= 3; ++k) {
            // The same window for all three outputs, with k doubling as the direction: 1 keeps
            // positive velocities, 2 negative ones and 3 both. The tones lie at 200 * dv = 19.51
            // and -150 * dv = -14.63. The second is kept although its signed value is outside 10
            // to 30, so the window applies to the magnitude.
            QCOMPARE(Pexa2310_setVelocityOutput(&lib.h, k, 10.0f, 30.0f, k), 0);
            // CW targets have range 0, so the range window has to enclose zero.
            QCOMPARE(Pexa2310_setRangeOutput(&lib.h, k, -1.0f, 1.0f), 0);
            QCOMPARE(Pexa2310_setQualityOutput(&lib.h, k, 0.0f, 500.0f), 0);
            QCOMPARE(Pexa2310_setTargetListOutputActive(&lib.h, k, 1), 0);
        }
        // a stale single-path detection must not show up in the copy
        lib.h.detection->detections[0].bin = 999;
        // Written straight into the context to imitate what an earlier single-path frame leaves.
        // Bin 999 belongs to neither tone, so its appearance in the copy further down could only
        // come from here.
        lib.h.detection->detection_count = 1;
        QCOMPARE(Pexa2310_signalProcessingMulti(&lib.h), 0);
        QCOMPARE(Pexa2310_build_target_list_multi(&lib.h), 0);

        // The code is dropped, but t starts at zero: a failing getter yields velocity 0 and the
        // checks below fail.
        auto strongest = [&](uint32_t k) {
            tp_target_list_t t{};
            Pexa2310_get_strongest_target(&lib.h, k, &t);
            return double(t.velocity);
        };
        QVERIFY(std::fabs(strongest(1) - 200 * double(dv)) < 1e-3);
        QVERIFY(std::fabs(strongest(2) + 150 * double(dv)) < 1e-3);
        const tp_target_list_t *list = nullptr;
        uint32_t count = 0;
        // Output 3 accepts both directions, so this one list must contain both signs. The count
        // depends on the output being active, as set in the loop above.
        Pexa2310_get_target_list_copy3(&list, &count);
        bool approaching = false, receding = false;
        for (uint32_t i = 0; i < count; ++i) {
            approaching = approaching || list[i].velocity < 0;
            receding = receding || list[i].velocity > 0;
        }
        QVERIFY(approaching && receding);

        const tp_detection_list_t *dets = nullptr;
        Pexa2310_get_detection_list(&dets, &count);
        QVERIFY(count >= 2 && count <= 30);
        bool has200 = false, has1898 = false;
        for (uint32_t i = 0; i < count; ++i) {
            QVERIFY(dets[i].bin != 999);
            // Output 3 finds the same bins as outputs 1 and 2, so the detections of the three
            // outputs overlap. The copy has to merge them, and this pairwise comparison checks
            // that no bin appears twice.
            for (uint32_t j = 0; j < i; ++j)
                QVERIFY(dets[i].bin != dets[j].bin);
            has200 = has200 || dets[i].bin == 200;
            // The tone at -150 has the unsigned index 2048 - 150 = 1898.
            has1898 = has1898 || dets[i].bin == n - 150;
        }
        QVERIFY(has200 && has1898);

        // Switching the kind on the live handle is accepted. The multi-buffer path does not serve
        // kind 0, and its two steps report that with different codes.
        QCOMPARE(Pexa2310_setModulationKind(&lib.h, 0), 0);
        QCOMPARE(Pexa2310_signalProcessingMulti(&lib.h), int(Pexa2310_ERROR_DETECTION));
        QCOMPARE(Pexa2310_build_target_list_multi(&lib.h), int(Pexa2310_ERROR_KIND_OF_MODULATION));
    }

    void maximumVariants()
    {
        Library lib(2);
        const int n = 1024;
        // Both channels carry a strong tone at bin 100 and one of a tenth of its amplitude at bin
        // 300. The first call must pick the strong one; the call with a bin window must pick the
        // weak one.
        lib.addTone(0, n, 100, 1000.0, 0.2);
        lib.addTone(0, n, 300, 100.0, 0.2);
        lib.addTone(1, n, 100, 1000.0, -0.4);
        lib.addTone(1, n, 300, 100.0, -0.4);
        // Kept because the first call overwrites both channels, and the second call needs the
        // original samples again.
        const std::vector<iqSample_t> ch1 = lib.ch[0], ch2 = lib.ch[1];
        QCOMPARE(lib.init(n, 0, kDv, kRd, kRm, kRu, 0), 0);
        std::vector<float> threshold(2048, -1.0f);
        const float *copy = nullptr;
        uint32_t fixed = 0;
        Pexa2310_get_threshold(&copy, &fixed);
        // A snapshot is needed since copy points to the library's own buffer, which would change
        // along with any update and then compare equal to itself.
        std::memcpy(threshold.data(), copy, sizeof(float) * 2048);
        QCOMPARE(Pexa2310_signalProcessingMaximum(&lib.h), 0);
        const detection_context_t *c = lib.h.detection;
        // The single-maximum variants store exactly two entries: the peak bin and its mirror n -
        // bin, here 100 and 924, even though the mirror bin holds no tone.
        QCOMPARE(c->detection_count, 2u);
        QCOMPARE(c->detections[0].bin, 100);
        QCOMPARE(c->detections[1].bin, n - 100);
        QVERIFY(std::fabs(c->detections[0].phase[0] - 0.2f) < 1e-3f);
        QVERIFY(std::fabs(c->detections[0].phase[1] + 0.4f) < 1e-3f);
        Pexa2310_get_threshold(&copy, &fixed);
        QCOMPARE(std::memcmp(copy, threshold.data(), sizeof(float) * 2048), 0);   // no threshold copy

        // The sizes match, so the assignments reuse the existing storage and the pointers in list
        // stay valid.
        lib.ch[0] = ch1;
        lib.ch[1] = ch2;
        // Bins 250 to 350 leave out the stronger tone at 100, so 300 wins, with 724 as its mirror.
        QCOMPARE(Pexa2310_signalProcessingMaximumWindow(&lib.h, 250, 350), 0);
        QCOMPARE(c->detections[0].bin, 300);
        QCOMPARE(c->detections[1].bin, n - 300);
    }

    void frameCodes()
    {
        QCOMPARE(Pexa2310_signalProcessing(nullptr), int(Pexa2310_ERROR_MEMORY));
        QCOMPARE(Pexa2310_signalProcessingMulti(nullptr), int(Pexa2310_ERROR_MEMORY));
        QCOMPARE(Pexa2310_signalProcessingMaximum(nullptr), int(Pexa2310_ERROR_MEMORY));
        QCOMPARE(Pexa2310_signalProcessingMaximumWindow(nullptr, 1, 2), int(Pexa2310_ERROR_MEMORY));
        // a fourth channel fails the phase step, after three were processed
        Library four(4);
        four.addTone(0, 256, 10, 100.0, 0);
        // init accepts four channels; only the frame fails.
        QCOMPARE(four.init(256, 0, kDv, kRd, kRm, kRu, 0), 0);
        QCOMPARE(Pexa2310_signalProcessing(&four.h), int(Pexa2310_ERROR_CALC_PHI));
        // a length the window does not support fails every frame
        Library odd(1);
        // Plain Pexa2310_init is enough here, since the frame stops at the window step before any
        // factor matters.
        QCOMPARE(Pexa2310_init(&odd.h, odd.list, 100, 0), 0);
        QCOMPARE(Pexa2310_signalProcessing(&odd.h), int(Pexa2310_ERROR_WINDOW_SIGNAL));
        // a released handle fails cleanly
        QCOMPARE(Pexa2310_exit(&four.h), 0);
        QCOMPARE(Pexa2310_signalProcessing(&four.h), int(Pexa2310_ERROR_FFT));
    }

    // Build codes by kind and builder result; a failed build leaves the
    // output copies of the previous frame.
    void buildCodes_data()
    {
        QTest::addColumn<uint>("kind");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<int>("fault");   // 0 none, 1 31 detections, 2 zero power, 3 bad direction
        QTest::addColumn<int>("expected");
        QTest::newRow("FSK ok") << 0u << false << 0 << 0;
        // The single FSK path reports 12374 plus the builder's result: 3 gives 12377 and 8 gives
        // 12382. Too many detections and a bad filter direction share result 3 and hence the same
        // code.
        QTest::newRow("FSK too many: 3") << 0u << false << 1 << 12377;
        QTest::newRow("FSK zero power: 8") << 0u << false << 2 << 12382;
        QTest::newRow("FSK filter direction: 3") << 0u << false << 3 << 12377;
        // The other kinds of the single path do not pass the builder's result on; whatever fails
        // comes back as one common code.
        QTest::newRow("FMSK fails") << 1u << false << 3 << int(Pexa2310_ERROR_BUILD_TARGET_LIST);
        QTest::newRow("CW fails") << 2u << false << 3 << int(Pexa2310_ERROR_BUILD_TARGET_LIST);
        QTest::newRow("FMCW fails") << 3u << false << 1 << int(Pexa2310_ERROR_BUILD_TARGET_LIST);
        QTest::newRow("once fails as FMCW") << 6u << false << 1 << int(Pexa2310_ERROR_BUILD_TARGET_LIST);
        // The planted 31 detections do no harm here because kinds 4 and 5 do not look at them.
        QTest::newRow("kind 4 builds nothing") << 4u << false << 1 << 0;
        QTest::newRow("kind 5 builds nothing") << 5u << false << 1 << 0;
        QTest::newRow("kind 7 refused") << 7u << false << 0 << int(Pexa2310_ERROR_KIND_OF_MODULATION);
        QTest::newRow("multi ok") << 2u << true << 0 << 0;
        // The multi-buffer path uses its own base, 12385 plus the result: 1 gives 12386, 3 gives
        // 12388 and 10 gives 12393. Unlike in the FSK rows, too many detections and a bad
        // direction have separate results.
        QTest::newRow("multi too many: 1") << 2u << true << 1 << 12386;
        QTest::newRow("multi direction: 3") << 2u << true << 3 << 12388;
        QTest::newRow("multi zero power: 10") << 2u << true << 2 << 12393;
        QTest::newRow("multi kind 5") << 5u << true << 1 << 0;
        QTest::newRow("multi kind 0 refused") << 0u << true << 0 << int(Pexa2310_ERROR_KIND_OF_MODULATION);
    }
    void buildCodes()
    {
        QFETCH(uint, kind);
        QFETCH(bool, multi);
        QFETCH(int, fault);
        QFETCH(int, expected);
        Library lib(1);
        QCOMPARE(lib.init(256, kind, 1.0f, 1.0f, 0, 50.0f, 1.0f), 0);
        detection_context_t *c = lib.h.detection;
        // output 1 active and open, holding one target of an earlier frame
        Pexa2310_setVelocityOutput(&lib.h, 1, -1000, 1000, 1);
        Pexa2310_setRangeOutput(&lib.h, 1, -1000, 1000);
        Pexa2310_setQualityOutput(&lib.h, 1, -1000, 1000);
        Pexa2310_setTargetListOutputActive(&lib.h, 1, 1);
        const tp_target_list_t earlier{1, 2, 3, 0, 0};
        // Puts one target into output 1 without a detection. Kinds 4 and 5 build nothing and must
        // still show exactly this target at the end.
        Pexa2310_set_sensor_target_list(&lib.h, &earlier, 1);
        Pexa2310_filter_sensor_target_list(&lib.h);
        const tp_detection_list_t det{5, 100, 10, 10, {0, 0, 0}};
        c->detections[0] = det;
        c->detection_count = 1;
        // A good single-path build, also for the multi rows, brings the copy to one target.
        // Without it the copy could still hold the two targets of the preceding row, and a failed
        // build that wrongly refreshed it to two would go unnoticed. Kind 7 is refused already
        // here and leaves the copy as it was, which is why the test compares with before and not
        // with a fixed 1.
        QCOMPARE(Pexa2310_build_target_list(&lib.h), kind == 7 ? int(Pexa2310_ERROR_KIND_OF_MODULATION) : 0);

        // The single path reads detections and the multi path output_detections. Both are filled,
        // and each fault is planted in both, so one table serves the two paths.
        for (uint32_t i = 0; i < 30; ++i) {
            c->detections[i] = det;
            c->output_detections[i] = det;
        }
        c->detection_count = 2;
        c->output_buffers[0].count = 2;
        if (fault == 1) {
            // One above the limit of 30. The arrays are filled only up to index 29, so the count
            // must be refused before the entries are read.
            c->detection_count = 31;
            c->output_buffers[0].count = 31;
        } else if (fault == 2) {
            c->detections[1].power = 0;
            c->output_detections[1].power = 0;
        } else if (fault == 3) {
            // Direction 0 selects nothing valid. It is stored by the setter and only makes the
            // build fail, at the filter step.
            Pexa2310_setVelocityOutput(&lib.h, 1, -1000, 1000, 0);
        }
        const tp_target_list_t *copy = nullptr;
        uint32_t before = 0, after = 0;
        Pexa2310_get_target_list_copy1(&copy, &before);
        QCOMPARE(multi ? Pexa2310_build_target_list_multi(&lib.h) : Pexa2310_build_target_list(&lib.h), expected);
        Pexa2310_get_target_list_copy1(&copy, &after);
        // On failure the count must stay at its previous value. On success the two planted
        // detections give two targets, except for kinds 4 and 5.
        if (expected != 0)
            QCOMPARE(after, before);
        else if (kind == 4 || kind == 5)
            QCOMPARE(after, 1u);   // only the copies are refreshed
        else
            QCOMPARE(after, 2u);
        QCOMPARE(Pexa2310_build_target_list(nullptr), int(Pexa2310_ERROR_MEMORY));
        QCOMPARE(Pexa2310_build_target_list_multi(nullptr), int(Pexa2310_ERROR_MEMORY));
    }

    // 40 sensor targets are stored as 30 (ASan checks the copy stays inside).
    void sensorTargetList()
    {
        Library lib(1);
        QCOMPARE(lib.init(256, 0, kDv, kRd, kRm, kRu, 0), 0);
        std::vector<tp_target_list_t> sensor(40);
        for (size_t i = 0; i < sensor.size(); ++i)
            sensor[i] = tp_target_list_t{float(i), 2.0f * float(i), 30, 0, uint32_t(0x100 + i)};
        // A list that is too long is not an error: the code is 0, the first 30 targets are kept
        // and the rest are dropped.
        QCOMPARE(Pexa2310_set_sensor_target_list(&lib.h, sensor.data(), 40), 0);
        const tp_target_list_t *list = nullptr;
        uint32_t count = 0;
        QCOMPARE(Pexa2310_get_unfiltered_target_list(&lib.h, &list, &count), 0);
        QCOMPARE(count, 30u);
        QCOMPARE(std::memcmp(list, sensor.data(), 30 * sizeof(tp_target_list_t)), 0);
        // Target i has velocity i and range 2 i. The window includes both ends, so targets 10 to
        // 19 pass, ten in all, and the first of them carries flag 0x100 + 10 = 0x10A.
        QCOMPARE(Pexa2310_setVelocityOutput(&lib.h, 2, 10.0f, 19.0f, 1), 0);
        QCOMPARE(Pexa2310_setRangeOutput(&lib.h, 2, 0.0f, 100.0f), 0);
        QCOMPARE(Pexa2310_setQualityOutput(&lib.h, 2, 0.0f, 100.0f), 0);
        QCOMPARE(Pexa2310_setTargetListOutputActive(&lib.h, 2, 1), 0);
        QCOMPARE(Pexa2310_filter_sensor_target_list(&lib.h), 0);
        QCOMPARE(Pexa2310_get_target_list(&lib.h, 2, &list, &count), 0);
        QCOMPARE(count, 10u);
        QCOMPARE(list[0].flag, 0x10Au);   // the sensor's flag travels with its target
        float meanRange = 0, meanVelocity = 0;
        QCOMPARE(Pexa2310_get_mean_range(&lib.h, 2, &meanRange), 0);
        QCOMPARE(Pexa2310_get_mean_velocity(&lib.h, 2, &meanVelocity), 0);
        // The mean of 10 to 19 is 14.5, and the mean range is twice that, 29.
        QCOMPARE(meanVelocity, 14.5f);
        QCOMPARE(meanRange, 29.0f);
        tp_target_list_t t{};
        // Ten ranges, 20, 22, ... 38, have two middle values, 28 and 30. The getter returns a real
        // target and takes the upper one, not the average 29.
        QCOMPARE(Pexa2310_get_median_range_target(&lib.h, 2, &t), 0);
        QCOMPARE(t.range, 30.0f);
        QCOMPARE(Pexa2310_get_nearest_target(&lib.h, 2, &t), 0);
        QCOMPARE(t.range, 20.0f);
        QCOMPARE(Pexa2310_get_farthest_target(&lib.h, 2, &t), 0);
        QCOMPARE(t.range, 38.0f);
    }

    void setterCodes_data()
    {
        QTest::addColumn<BadCall>("call");
        QTest::addColumn<int>("expected");
        // The lambdas below are only stored here and run later from setterCodes, after this
        // function has returned. Whatever they use must therefore be static, which also lets them
        // work without captures.
        static Library lib(1);
        static signal_processing_handle_t blank{};   // never initialised: no context
        // The static Library outlives the call, so the handle is initialised only while it has no
        // context. A second init over a live one would lose its allocations.
        if (!lib.h.detection)
            lib.init(256, 0, kDv, kRd, kRm, kRu, 0);
        static signal_processing_handle_t *h = &lib.h, *u = &blank;
        static const tp_target_list_t one{1, 1, 1, 0, 0};
        auto row = [](const char *name, BadCall call, int code) { QTest::newRow(name) << call << code; };
        // Three recurring codes: null handle, argument out of range, and a refused or impossible
        // change of a detection setting. The rows with a code of their own are the exceptions to
        // this scheme. All rows share h and run in order, so a row that changes a setting affects
        // those after it.
        const int kMem = Pexa2310_ERROR_MEMORY, kPar = Pexa2310_ERROR_PARAMETER, kSet = Pexa2310_ERROR_DETECTION_SET_PARAMETER;
        row("velocity null", [] { return Pexa2310_setVelocityOutput(nullptr, 1, 0, 1, 1); }, kMem);
        row("velocity output 0", [] { return Pexa2310_setVelocityOutput(h, 0, 0, 1, 1); }, kPar);
        row("velocity output 4", [] { return Pexa2310_setVelocityOutput(h, 4, 0, 1, 1); }, kPar);
        row("velocity min equals max", [] { return Pexa2310_setVelocityOutput(h, 1, 1, 1, 1); }, kPar);
        row("velocity min above max", [] { return Pexa2310_setVelocityOutput(h, 1, 2, 1, 1); }, kPar);
        row("velocity no context", [] { return Pexa2310_setVelocityOutput(u, 1, 0, 1, 1); }, Pexa2310_ERROR_TARGET_SET_FILTER);
        row("velocity ok", [] { return Pexa2310_setVelocityOutput(h, 3, -5, 5, 3); }, 0);
        // Sets 1 to 9 first, then tries 4 to 4. Output 2 is outputs[1], and index 1 of its window
        // is the range. The lower limit must still be 1; otherwise the row returns -1, which is
        // not an expected code anywhere in the table.
        row("range min equals max changes nothing", [] {
            Pexa2310_setRangeOutput(h, 2, 1, 9);
            const int r = Pexa2310_setRangeOutput(h, 2, 4, 4);
            return h->detection->outputs[1].window_min[1] == 1.0f ? r : -1; }, kPar);
        row("range null", [] { return Pexa2310_setRangeOutput(nullptr, 1, 0, 1); }, kMem);
        row("range no context", [] { return Pexa2310_setRangeOutput(u, 1, 0, 1); }, Pexa2310_ERROR_TARGET_SET_FILTER);
        row("quality output 4", [] { return Pexa2310_setQualityOutput(h, 4, 0, 1); }, kPar);
        row("quality ok", [] { return Pexa2310_setQualityOutput(h, 1, 0, 1); }, 0);
        row("active null", [] { return Pexa2310_setTargetListOutputActive(nullptr, 1, 1); }, kMem);
        // The output number is checked here as well, but the result is the activation code and not
        // the general parameter code.
        row("active output 4", [] { return Pexa2310_setTargetListOutputActive(h, 4, 1); }, Pexa2310_ERROR_TARGET_FILTER_ACTIVATE);
        row("active ok", [] { return Pexa2310_setTargetListOutputActive(h, 3, 0); }, 0);
        // This setter reports a null handle with its own number instead of the memory code.
        row("nr of targets null", [] { return Pexa2310_setNrOfTargets(nullptr, 1, 1); }, 12430);
        row("nr of targets 31", [] { return Pexa2310_setNrOfTargets(h, 1, 31); }, Pexa2310_ERROR_TARGET_LIST_SET_NR_OF_TARGETS);
        row("nr of targets output 0", [] { return Pexa2310_setNrOfTargets(h, 0, 1); }, Pexa2310_ERROR_TARGET_LIST_SET_NR_OF_TARGETS);
        row("nr of targets ok", [] { return Pexa2310_setNrOfTargets(h, 2, 0); }, 0);
        row("direction null", [] { return Pexa2310_setDetectionDirection(nullptr, 0); }, kMem);
        row("direction 2", [] { return Pexa2310_setDetectionDirection(h, 2); }, kPar);
        row("direction 1", [] { return Pexa2310_setDetectionDirection(h, 1); }, 0);
        row("processing null", [] { return Pexa2310_setDetectionProcessing(nullptr, 0); }, kMem);
        row("processing 3", [] { return Pexa2310_setDetectionProcessing(h, 3); }, kPar);
        row("processing 2", [] { return Pexa2310_setDetectionProcessing(h, 2); }, 0);
        row("kind null", [] { return Pexa2310_setModulationKind(nullptr, 0); }, kMem);
        row("kind 8", [] { return Pexa2310_setModulationKind(h, 8); }, Pexa2310_ERROR_KIND_OF_MODULATION);
        row("kind 0", [] { return Pexa2310_setModulationKind(h, 0); }, 0);
        row("alpha null", [] { return Pexa2310_setThresholdAlpha(nullptr, 1); }, kMem);
        row("alpha no context", [] { return Pexa2310_setThresholdAlpha(u, 1); }, kSet);
        row("alpha ok", [] { return Pexa2310_setThresholdAlpha(h, 316.22775f); }, 0);
        row("beta no context", [] { return Pexa2310_setThresholdBeta(u, 1); }, kSet);
        row("noise null", [] { return Pexa2310_setThresholdNoise(nullptr, 1); }, kMem);
        row("margin left ok", [] { return Pexa2310_setThresholdMarginLeft(h, 1); }, 0);
        row("margin right no context", [] { return Pexa2310_setThresholdMarginRight(u, 1); }, kSet);
        row("offset ok", [] { return Pexa2310_setThresholdOffset(h, 0); }, 0);
        // Together the three rows mark the upper end: 0 and 51 are refused and 50 is accepted.
        row("bins 0", [] { return Pexa2310_setThresholdBins(h, 0); }, kSet);
        row("bins 51", [] { return Pexa2310_setThresholdBins(h, 51); }, kSet);
        row("bins 50", [] { return Pexa2310_setThresholdBins(h, 50); }, 0);
        row("sliding window 70000", [] { return Pexa2310_setDetectionSlidingWindow(h, 70000); }, kSet);
        row("sliding window 15", [] { return Pexa2310_setDetectionSlidingWindow(h, 15); }, 0);
        row("algorithm no context", [] { return Pexa2310_setDetectionAlgorithm(u, 0); }, kSet);
        row("algorithm 0", [] { return Pexa2310_setDetectionAlgorithm(h, 0); }, 0);
        row("dv null", [] { return Pexa2310_setDv(nullptr, 1); }, kMem);
        row("dr no context", [] { return Pexa2310_setDr(u, 1); }, kSet);
        // A code of 0 alone would not show that the value arrived, so the row reads it back from
        // the context and turns a mismatch into -1.
        row("rd stored", [] { const int r = Pexa2310_setRd(h, 7.957747f); return h->detection->rd == 7.957747f ? r : -1; }, 0);
        row("rm no context", [] { return Pexa2310_setRm(u, 1); }, kSet);
        row("ru null", [] { return Pexa2310_setRu(nullptr, 1); }, kMem);
        row("range scale stored", [] { const int r = Pexa2310_setRangeScale(h, 1); return h->detection->range_scale == 1.0f ? r : -1; }, 0);
        row("range offset no context", [] { return Pexa2310_setRangeOffset(u, 0); }, kSet);
        row("line filter 1 null", [] { return Pexa2310_setLineFilter_1(nullptr, 100, 1.5e-5f, 2); }, kMem);
        row("line filter 1 out of range", [] { return Pexa2310_setLineFilter_1(h, 1e6f, 1.5e-5f, 2); }, Pexa2310_ERROR_LINE_FILTER_SET);
        row("line filter 2 ok", [] { return Pexa2310_setLineFilter_2(h, 1000, 1.5e-5f, 2); }, 0);
        row("line filter reset 1 no context", [] { return Pexa2310_resetLineFilter_1(u); }, Pexa2310_ERROR_LINE_FILTER_RESET);
        row("line filter reset 2 ok", [] { return Pexa2310_resetLineFilter_2(h); }, 0);
        row("alpha filter null", [] { return Pexa2310_setAlphaFilterFirst(nullptr, 0.5f, 1); }, kMem);
        row("alpha filter output 0", [] { return Pexa2310_setAlphaFilterFirst(h, 0.5f, 0); }, kPar);
        row("alpha filter 1.5", [] { return Pexa2310_setAlphaFilterSecond(h, 1.5f, 1); }, kPar);
        row("alpha filter -0.1", [] { return Pexa2310_setAlphaFilterFirst(h, -0.1f, 2); }, kPar);
        // There are two filters per output, and the second one of output 3 is the last entry,
        // index 5.
        row("alpha filter second of output 3", [] { const int r = Pexa2310_setAlphaFilterSecond(h, 0.25f, 3); return h->alpha_filters[5]->alpha == 0.25f ? r : -1; }, 0);
        row("correction null", [] { return Pexa2310_setCorrection(nullptr, 0, 0, 0, 0, 0, 0); }, kMem);
        row("correction mode 3", [] { return Pexa2310_setCorrection(h, 3, 0, 0, 0, 0, 0); }, kSet);
        row("correction ok", [] { return Pexa2310_setCorrection(h, 0, 0, 0, 0, 0, 0); }, 0);
        row("correction mode1 3", [] { return Pexa2310_setCorrectionMode1(h, 3); }, kSet);
        row("correction mode2 ok", [] { return Pexa2310_setCorrectionMode2(h, 0); }, 0);
        row("correction angle1 90", [] { return Pexa2310_setCorrectionAngle1(h, 90); }, kSet);
        row("correction angle2 ok", [] { return Pexa2310_setCorrectionAngle2(h, 0); }, 0);
        row("correction height1 16", [] { return Pexa2310_setCorrectionHeight1(h, 16); }, kSet);
        row("correction height2 no context", [] { return Pexa2310_setCorrectionHeight2(u, 1); }, kSet);
        row("detections null", [] { return Pexa2310_setNumberOfDetections(nullptr, 1); }, kMem);
        row("detections 31", [] { return Pexa2310_setNumberOfDetections(h, 31); }, kPar);
        row("detections no context", [] { return Pexa2310_setNumberOfDetections(u, 1); }, Pexa2310_ERROR_TARGET_SET_NUMBER_OF_DETECTIONS);
        row("detections 30", [] { return Pexa2310_setNumberOfDetections(h, 30); }, 0);
        row("sensor list null handle", [] { return Pexa2310_set_sensor_target_list(nullptr, &one, 1); }, kMem);
        row("sensor list null list", [] { return Pexa2310_set_sensor_target_list(h, nullptr, 1); }, Pexa2310_ERROR_TARGET_SET_UNFILTERED_LIST);
        row("sensor list no context", [] { return Pexa2310_set_sensor_target_list(u, &one, 1); }, Pexa2310_ERROR_TARGET_SET_UNFILTERED_LIST);
        row("sensor list ok", [] { return Pexa2310_set_sensor_target_list(h, &one, 1); }, 0);
        row("filter sensor list null", [] { return Pexa2310_filter_sensor_target_list(nullptr); }, kMem);
        row("filter sensor list no context", [] { return Pexa2310_filter_sensor_target_list(u); }, Pexa2310_ERROR_BUILD_FILTERED_TARGET_LIST);
        // No row gives output 2 a velocity window, so its direction is still the one left by init,
        // which the filter rejects once the output is active. Adding a valid velocity row for
        // output 2 above would break this one. The output is switched off again so that the next
        // row, which expects 0, can pass.
        row("filter sensor list bad direction", [] {
            Pexa2310_setTargetListOutputActive(h, 2, 1);
            const int r = Pexa2310_filter_sensor_target_list(h);
            Pexa2310_setTargetListOutputActive(h, 2, 0);
            return r; }, Pexa2310_ERROR_BUILD_FILTERED_TARGET_LIST);
        row("filter sensor list ok", [] { return Pexa2310_filter_sensor_target_list(h); }, 0);
    }
    void setterCodes()
    {
        QFETCH(BadCall, call);
        QFETCH(int, expected);
        QCOMPARE(call(), expected);
    }

    // Each statistic getter: null argument, output outside 1..3, other failure.
    void getterCodes_data()
    {
        QTest::addColumn<BadCall>("call");
        QTest::addColumn<int>("expected");
        static Library lib(1);
        static signal_processing_handle_t blank{};
        if (!lib.h.detection) {
            lib.init(256, 0, kDv, kRd, kRm, kRu, 0);
            // Two targets whose means are easy to see: 2, 3 and 4. The outputs have no windows and
            // are inactive, and both targets still reach them.
            const tp_target_list_t two[2] = {{1, 2, 3, 0, 0}, {3, 4, 5, 0, 0}};
            Pexa2310_set_sensor_target_list(&lib.h, two, 2);
            Pexa2310_filter_sensor_target_list(&lib.h);
        }
        static signal_processing_handle_t *h = &lib.h, *u = &blank;
        // Scratch results shared by all rows. They are static for the same reason as the handle:
        // the calls run after this function has ended.
        static tp_target_list_t t;
        static const tp_target_list_t *lp;
        static const float *fp;
        static uint32_t n, cap;
        static float x;
        auto row = [](const QString &name, BadCall call, int code) { QTest::newRow(qPrintable(name)) << call << code; };
        row("target list null handle", [] { return Pexa2310_get_target_list(nullptr, 1, &lp, &n); }, 12398);
        row("target list null out", [] { return Pexa2310_get_target_list(h, 1, &lp, nullptr); }, 12398);
        row("target list output 0", [] { return Pexa2310_get_target_list(h, 0, &lp, &n); }, 12399);
        row("target list output 4", [] { return Pexa2310_get_target_list(h, 4, &lp, &n); }, 12399);
        row("target list no context", [] { return Pexa2310_get_target_list(u, 1, &lp, &n); }, 12400);
        row("target list ok", [] { return Pexa2310_get_target_list(h, 3, &lp, &n); }, 0);
        row("unfiltered null handle", [] { return Pexa2310_get_unfiltered_target_list(nullptr, &lp, &n); }, 12401);
        // The unfiltered getter reports a null result pointer with the same code as a handle
        // without context, while the getter above groups it with the null handle.
        row("unfiltered null out", [] { return Pexa2310_get_unfiltered_target_list(h, nullptr, &n); }, 12402);
        row("unfiltered no context", [] { return Pexa2310_get_unfiltered_target_list(u, &lp, &n); }, 12402);
        row("unfiltered ok", [] { return Pexa2310_get_unfiltered_target_list(h, &lp, &n); }, 0);

        using Getter = sint32_t (*)(signal_processing_handle_t *, uint32_t, tp_target_list_t *);
        // Each statistic owns three consecutive codes: base for a null argument, base + 1 for a
        // bad output and base + 2 for any other failure, so strongest uses 12403 to 12405. The
        // numbers 12406 to 12408 belong to the mean target, which has a different signature and is
        // tested by separate rows below.
        struct Statistic { const char *name; Getter get; int base; };
        static const Statistic stats[] = {
            {"strongest", Pexa2310_get_strongest_target, 12403},
            {"median velocity", Pexa2310_get_median_velocity_target, 12409},
            {"median range", Pexa2310_get_median_range_target, 12412},
            {"slowest", Pexa2310_get_slowest_target, 12415},
            {"nearest", Pexa2310_get_nearest_target, 12418},
            {"fastest", Pexa2310_get_fastest_target, 12421},
            {"farthest", Pexa2310_get_farthest_target, 12424},
        };
        for (const Statistic &s : stats) {
            // Captured by value because the lambda runs long after the loop variable is gone. h, u
            // and t are static and need no capture.
            const Getter g = s.get;
            row(QString(s.name) + " null handle", [g] { return g(nullptr, 1, &t); }, s.base);
            row(QString(s.name) + " null out", [g] { return g(h, 1, nullptr); }, s.base);
            row(QString(s.name) + " output 0", [g] { return g(h, 0, &t); }, s.base + 1);
            row(QString(s.name) + " output 4", [g] { return g(h, 4, &t); }, s.base + 1);
            row(QString(s.name) + " no context", [g] { return g(u, 1, &t); }, s.base + 2);
            row(QString(s.name) + " ok", [g] { return g(h, 2, &t); }, 0);
        }
        row("mean target null", [] { return Pexa2310_get_mean_target(h, 1, &x, &x, &x, nullptr); }, 12406);
        row("mean target output 4", [] { return Pexa2310_get_mean_target(h, 4, &x, &x, &x, &x); }, 12407);
        row("mean target no context", [] { return Pexa2310_get_mean_target(u, 1, &x, &x, &x, &x); }, 12408);
        // A null list is accepted together with a count of 0 and empties the output. x is preset
        // to 5 to show that the failing getter leaves its results untouched. The two targets are
        // put back before returning, since the next row depends on them.
        row("mean target no targets", [] {
            Pexa2310_set_sensor_target_list(h, nullptr, 0);
            Pexa2310_filter_sensor_target_list(h);
            x = 5;
            const int r = Pexa2310_get_mean_target(h, 1, &x, &x, &x, &x);
            const tp_target_list_t two[2] = {{1, 2, 3, 0, 0}, {3, 4, 5, 0, 0}};
            Pexa2310_set_sensor_target_list(h, two, 2);
            Pexa2310_filter_sensor_target_list(h);
            return x == 5 ? r : -1; }, 12408);
        // Targets (1, 2, 3) and (3, 4, 5) average to 2, 3 and 4. All three are checked, so swapped
        // results would show.
        row("mean target ok", [] { float v, r, s, a; const int rc = Pexa2310_get_mean_target(h, 1, &v, &r, &s, &a); return v == 2 && r == 3 && s == 4 ? rc : -1; }, 0);
        row("mean range null", [] { return Pexa2310_get_mean_range(nullptr, 1, &x); }, Pexa2310_ERROR_MEMORY);
        row("mean range output 0", [] { return Pexa2310_get_mean_range(h, 0, &x); }, Pexa2310_ERROR_PARAMETER);
        row("mean range no context", [] { return Pexa2310_get_mean_range(u, 1, &x); }, Pexa2310_ERROR_TARGET_POST_PROCESSING);
        row("mean velocity null out", [] { return Pexa2310_get_mean_velocity(h, 1, nullptr); }, Pexa2310_ERROR_MEMORY);
        row("mean velocity output 4", [] { return Pexa2310_get_mean_velocity(h, 4, &x); }, Pexa2310_ERROR_PARAMETER);
        row("mean velocity ok", [] { return Pexa2310_get_mean_velocity(h, 1, &x); }, 0);
        row("threshold array null", [] { return Pexa2310_get_threshold_array(h, &fp, nullptr, &n); }, Pexa2310_ERROR_MEMORY);
        row("threshold array no context", [] { return Pexa2310_get_threshold_array(u, &fp, &cap, &n); }, Pexa2310_ERROR_TARGET_DETECTION_THRESHOLD);
        // Returns the context's own array and not a copy; the capacity is 2048 even though this
        // handle was initialised with N 256.
        row("threshold array ok", [] { const int r = Pexa2310_get_threshold_array(h, &fp, &cap, &n); return cap == 2048 && fp == h->detection->threshold ? r : -1; }, 0);
    }
    void getterCodes()
    {
        QFETCH(BadCall, call);
        QFETCH(int, expected);
        QCOMPARE(call(), expected);
    }

    void copyGetters()
    {
        // null out-pointers are skipped; the fixed count is 256 whatever N was
        Pexa2310_get_spectrum(nullptr, nullptr);
        using Get = void (*)(const iqSample_t **, uint32_t *);
        const Get stages[] = {Pexa2310_get_stage_buffer_input1, Pexa2310_get_stage_buffer_input2,
                              Pexa2310_get_stage_buffer_mean1, Pexa2310_get_stage_buffer_mean2,
                              Pexa2310_get_stage_buffer_window1, Pexa2310_get_stage_buffer_window2,
                              Pexa2310_get_stage_buffer_fft1, Pexa2310_get_stage_buffer_fft2};
        std::vector<const iqSample_t *> seen;
        for (Get g : stages) {
            const iqSample_t *p = nullptr;
            uint32_t count = 0;
            g(&p, &count);
            QVERIFY(p);
            QCOMPARE(count, 256u);
            // Each getter must return a buffer of its own. Two getters wired to the same buffer
            // would pass the other checks but fail here.
            QVERIFY(std::find(seen.begin(), seen.end(), p) == seen.end());
            seen.push_back(p);
        }
        // the stage copies of channel 2 follow channel 2 through the chain
        Library lib(2);
        // Only channel 2 gets a signal. Channel 1 stays silent, so a stage copy taken from the
        // wrong channel cannot match.
        lib.addTone(1, 256, 9, 10.0, 0.7);
        const std::vector<iqSample_t> raw2 = lib.ch[1];
        QCOMPARE(lib.init(256, 0, kDv, kRd, kRm, kRu, 0), 0);
        QCOMPARE(Pexa2310_signalProcessing(&lib.h), 0);
        const iqSample_t *p = nullptr;
        Pexa2310_get_stage_buffer_input2(&p, nullptr);
        QCOMPARE(std::memcmp(p, raw2.data(), sizeof(iqSample_t) * 2048), 0);
        Pexa2310_get_stage_buffer_window2(&p, nullptr);
        // The window step is the last one to write into the channel itself, so after the frame the
        // channel equals the window copy.
        QCOMPARE(std::memcmp(p, lib.ch[1].data(), sizeof(iqSample_t) * 2048), 0);
        Pexa2310_get_stage_buffer_fft2(&p, nullptr);
        // A whole-bin tone keeps its starting phase, so bin 9 must show 0.7 after the mean and
        // window steps.
        QVERIFY(std::fabs(std::atan2(p[9].q, p[9].i) - 0.7) < 1e-4);
        // The handle's FFT buffer still holds the channel transformed last, here channel 2.
        QCOMPARE(std::memcmp(p, lib.h.fft_output, sizeof(iqSample_t) * 2048), 0);
        const float *thr = nullptr;
        uint32_t count = 0;
        Pexa2310_get_threshold(&thr, &count);
        QCOMPARE(count, 256u);
        QCOMPARE(std::memcmp(thr, lib.h.detection->threshold, sizeof(float) * 2048), 0);
    }
};

// Runs the tests without creating an application object, which is enough because nothing here
// needs an event loop.
QTEST_APPLESS_MAIN(tst_dsp_interface)
#include "tst_dsp_interface.moc"
