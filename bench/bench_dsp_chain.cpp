// Cost per frame of the first channel's chain (copy of the raw channel, mean
// removal, Hamming window, FFT, power spectrum, standard detection) for
// N = 256, 1024, 2048 on random 12-bit I/Q and on a flat (constant) frame,
// beside an FFT-only baseline on the same windowed data. Then whole frames
// through the library interface (handle initialised once; per frame the raw
// channels are copied in, then signal processing and the target list) for
// the configurations in use: FSK (kind 0, N 2048, two channels), the
// multi-buffer CW path (kind 2, N 2048) and FMCW (kind 3, N 256 and 1024),
// on random I/Q carrying three tones. After the runs a summary prints chain
// / FFT-only, frame / FFT-only of the frame's channels, and flat / random;
// the program fails when a flat frame costs more than twice a random one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "dsp_detection.h"
#include "dsp_filters.h"
#include "dsp_spectrum.h"
#include "pexa2310_dsp.h"
#include "summaryreporter.h"

namespace {

const float kTaps[6] = {0.028752925f, 0.14308682f, 0.32816026f, 0.32816026f, 0.14308682f, 0.028752925f};
const int kLengths[] = {256, 1024, 2048};

enum Kind { Random = 0, Flat = 1 };
const char *const kKindName[] = {"random", "flat"};

std::vector<iqSample_t> rawFrame(int n, Kind kind)
{
    std::vector<iqSample_t> x(static_cast<size_t>(n));
    std::mt19937 gen(static_cast<uint32_t>(n));
    std::uniform_int_distribution<int> adc(0, 4095);
    for (iqSample_t &s : x)
        s = kind == Flat ? iqSample_t{2048.0f, 2048.0f} : iqSample_t{float(adc(gen)), float(adc(gen))};
    return x;
}

// What the library handle sets up once per configuration.
struct Setup {
    fft_complex_t *fft = nullptr;
    fir_filter_t *fir = nullptr;
    detection_context_t *ctx = nullptr;
    explicit Setup(int n)
    {
        fft_complex_create(&fft, uint32_t(n), 0);
        fir_create(&fir, kTaps, 6, 64);
        const detection_config_t cfg{DSP_SMOOTHING_FIR, fir, 15, 30, 3, 1, 0};
        detection_create(&ctx, &cfg);
        threshold_set_noise_alpha(ctx, 316.22775f);   // 25 dB
    }
    ~Setup()
    {
        detection_destroy(&ctx);
        fir_destroy(&fir);
        fft_complex_destroy(&fft);
    }
};

void chain(benchmark::State &state, int n, Kind kind)
{
    Setup s(n);
    const std::vector<iqSample_t> raw = rawFrame(n, kind);
    std::vector<iqSample_t> work(2048), out(2048);
    std::vector<float> power(2048);
    for (auto _ : state) {
        std::memcpy(work.data(), raw.data(), size_t(n) * sizeof(iqSample_t));
        mean_remove_complex(work.data(), uint32_t(n));
        window_hamming_complex(work.data(), work.data(), uint32_t(n));
        fft_complex_run(s.fft, work.data(), out.data());
        power_spectrum(out.data(), power.data(), uint32_t(n));
        if (detect_peaks(s.ctx, power.data(), out.data(), uint32_t(n), 0) != 0)
            state.SkipWithError("detection failed");
        benchmark::DoNotOptimize(s.ctx->channel_records[0].count);
    }
}

void fftOnly(benchmark::State &state, int n, Kind kind)
{
    Setup s(n);
    std::vector<iqSample_t> work = rawFrame(n, kind), out(2048);
    mean_remove_complex(work.data(), uint32_t(n));
    window_hamming_complex(work.data(), work.data(), uint32_t(n));
    for (auto _ : state) {
        fft_complex_run(s.fft, work.data(), out.data());
        benchmark::DoNotOptimize(out.data());
    }
}

// One configuration of the whole frame.
struct FrameCase {
    const char *name;
    uint32_t kind;
    int n;
    int channels;
    bool multi;
};
const FrameCase kFrames[] = {
    {"frame_fsk", 0, 2048, 2, false},
    {"frame_cw_multi", 2, 2048, 1, true},
    {"frame_fmcw", 3, 256, 1, false},
    {"frame_fmcw", 3, 1024, 1, false},
};

// Random 12-bit I/Q with three tones (bins 40.3, 100 and -150 of 2048
// scaled to N), channel c shifted in phase by 0.7 c.
std::vector<iqSample_t> toneFrame(int n, int channel)
{
    std::vector<iqSample_t> x = rawFrame(n, Random);
    x.resize(Pexa2310_MAX_FFT_SIZE, iqSample_t{0, 0});
    const double bins[3] = {40.3 * n / 2048, 100.0 * n / 2048, -150.0 * n / 2048};
    for (int i = 0; i < n; ++i)
        for (double b : bins) {
            const double a = 2 * 3.14159265358979 * b * i / n + 0.7 * channel;
            x[size_t(i)].i += float(300 * std::cos(a));
            x[size_t(i)].q += float(300 * std::sin(a));
        }
    return x;
}

void fullFrame(benchmark::State &state, FrameCase fc)
{
    std::vector<iqSample_t> raw[2], work[2];
    iqSample_t *list[3] = {};
    for (int c = 0; c < fc.channels; ++c) {
        raw[c] = toneFrame(fc.n, c);
        work[c] = raw[c];
        list[c] = work[c].data();
    }
    signal_processing_handle_t h{};
    if (Pexa2310_init(&h, list, uint32_t(fc.n), fc.kind) != 0) {
        state.SkipWithError("init failed");
        return;
    }
    Pexa2310_setDv(&h, fc.kind == 0 ? 0.812794f : 0.09753528f);
    Pexa2310_setRd(&h, fc.kind == 0 ? 7.957747f : 0.0f);
    Pexa2310_setRm(&h, fc.kind == 0 ? 0.12062f : 0.0f);
    Pexa2310_setRu(&h, fc.kind == 0 ? 50.0f : 0.0f);
    Pexa2310_setDr(&h, fc.kind == 3 ? 0.6f : 0.0f);
    Pexa2310_setRangeScale(&h, 1.0f);
    Pexa2310_setRangeOffset(&h, 0.0f);
    Pexa2310_setThresholdAlpha(&h, 316.22775f);
    if (fc.multi) {
        for (uint32_t k = 1; k <= 3; ++k) {
            Pexa2310_setVelocityOutput(&h, k, 1.0f, 50.0f * float(k), k);
            Pexa2310_setQualityOutput(&h, k, 0.0f, 200.0f);
            Pexa2310_setTargetListOutputActive(&h, k, 1);
        }
    }
    for (auto _ : state) {
        for (int c = 0; c < fc.channels; ++c)
            std::memcpy(work[c].data(), raw[c].data(), sizeof(iqSample_t) * Pexa2310_MAX_FFT_SIZE);
        const int rc = fc.multi ? Pexa2310_signalProcessingMulti(&h) : Pexa2310_signalProcessing(&h);
        const int rt = fc.multi ? Pexa2310_build_target_list_multi(&h) : Pexa2310_build_target_list(&h);
        if (rc != 0 || rt != 0) {
            state.SkipWithError("frame failed");
            break;
        }
        benchmark::DoNotOptimize(h.detection);
    }
    Pexa2310_exit(&h);
}

std::string frameName(const FrameCase &fc)
{
    return std::string(fc.name) + "/N:" + std::to_string(fc.n);
}

std::string name(const char *stage, int n, Kind kind)
{
    return std::string(stage) + "/N:" + std::to_string(n) + "/" + kKindName[kind];
}

} // namespace

int main(int argc, char **argv)
{
    for (int n : kLengths) {
        for (Kind kind : {Random, Flat}) {
            benchmark::RegisterBenchmark(name("chain", n, kind).c_str(), chain, n, kind)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(name("fft_only", n, kind).c_str(), fftOnly, n, kind)->Unit(benchmark::kMicrosecond);
        }
    }
    for (const FrameCase &fc : kFrames)
        benchmark::RegisterBenchmark(frameName(fc).c_str(), fullFrame, fc)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool flatOk = true;
    std::printf("\n%-6s %-7s %12s %12s %14s %14s\n", "N", "frame", "chain us", "fft us", "chain/fft", "flat/random");
    for (int n : kLengths) {
        for (Kind kind : {Random, Flat}) {
            const auto c = reporter.realTime.find(name("chain", n, kind));
            const auto f = reporter.realTime.find(name("fft_only", n, kind));
            if (c == reporter.realTime.end() || f == reporter.realTime.end())
                continue;
            std::printf("%-6d %-7s %12.2f %12.2f %14.2f", n, kKindName[kind], c->second, f->second,
                        c->second / f->second);
            const auto r = reporter.realTime.find(name("chain", n, Random));
            if (kind == Flat && r != reporter.realTime.end()) {
                const double ratio = c->second / r->second;
                flatOk = flatOk && ratio <= 2.0;
                std::printf(" %9.2f %s", ratio, ratio <= 2.0 ? "ok" : "TOO SLOW");
            }
            std::printf("\n");
        }
    }
    // A frame runs one FFT per channel: its baseline is the FFT of as many channels.
    std::printf("\n%-22s %9s %12s %14s %14s\n", "frame", "channels", "frame us", "fft x ch us", "frame/fft");
    for (const FrameCase &fc : kFrames) {
        const auto c = reporter.realTime.find(frameName(fc));
        const auto f = reporter.realTime.find(name("fft_only", fc.n, Random));
        if (c == reporter.realTime.end() || f == reporter.realTime.end())
            continue;
        const double fft = f->second * fc.channels;
        std::printf("%-22s %9d %12.2f %14.2f %14.2f\n", frameName(fc).c_str(), fc.channels, c->second, fft,
                    c->second / fft);
    }
    return flatOk ? 0 : 1;
}
