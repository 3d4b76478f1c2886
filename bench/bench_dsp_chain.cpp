// Cost per frame of the first channel's chain (copy of the raw channel, mean
// removal, Hamming window, FFT, power spectrum, standard detection) for
// N = 256, 1024, 2048 on random 12-bit I/Q and on a flat (constant) frame,
// beside an FFT-only baseline on the same windowed data. After the runs a
// summary prints chain / FFT-only and flat / random; the program fails when a
// flat frame costs more than twice a random one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "dsp_detection.h"
#include "dsp_filters.h"
#include "dsp_spectrum.h"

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

std::string name(const char *stage, int n, Kind kind)
{
    return std::string(stage) + "/N:" + std::to_string(n) + "/" + kKindName[kind];
}

// Keeps the real time per frame (µs) of every run for the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> microseconds;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (!r.error_occurred && r.run_type == Run::RT_Iteration)
                microseconds[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    for (int n : kLengths) {
        for (Kind kind : {Random, Flat}) {
            benchmark::RegisterBenchmark(name("chain", n, kind).c_str(), chain, n, kind)->Unit(benchmark::kMicrosecond);
            benchmark::RegisterBenchmark(name("fft_only", n, kind).c_str(), fftOnly, n, kind)->Unit(benchmark::kMicrosecond);
        }
    }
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
            const auto c = reporter.microseconds.find(name("chain", n, kind));
            const auto f = reporter.microseconds.find(name("fft_only", n, kind));
            if (c == reporter.microseconds.end() || f == reporter.microseconds.end())
                continue;
            std::printf("%-6d %-7s %12.2f %12.2f %14.2f", n, kKindName[kind], c->second, f->second,
                        c->second / f->second);
            const auto r = reporter.microseconds.find(name("chain", n, Random));
            if (kind == Flat && r != reporter.microseconds.end()) {
                const double ratio = c->second / r->second;
                flatOk = flatOk && ratio <= 2.0;
                std::printf(" %9.2f %s", ratio, ratio <= 2.0 ? "ok" : "TOO SLOW");
            }
            std::printf("\n");
        }
    }
    return flatOk ? 0 : 1;
}
