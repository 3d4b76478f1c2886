// The processing thread end to end: a producer writes raw records into the
// RS232 ring (waiting for room, as the link does), the thread runs the
// library and writes processed records into the plot ring, and a consumer
// drains it (as the main window does). Beside it the library alone on the
// same frames (handle initialised once; per frame the channels copied in,
// signal processing and target list, as the full-frame case of the DSP
// benchmark does). Configurations: FSK (N 2048, two channels, first-set
// product) and FMCW (N 1024, a second-buffer product). The summary prints
// records per second, thread / library per record, and the drops, ring
// clears and misaligned records, which must all be 0 (else exit code 1).
#include <benchmark/benchmark.h>

#include "pexa2310_dsp.h"
#include "pexa2310_thread_processing.h"
#include "qringbuffer.h"
#include "summaryreporter.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Config {
    const char *name;
    Pexa2310_product_defines_t product;
    modulation_type_t kind;
    uint32_t n;
    bool second;   // second-buffer product: fields of the second set
};

const Config kConfigs[] = {
    {"fsk_2310", Pexa_2310, Pexa_2310_MODULATION_FSK, 2048, false},
    {"fmcw_8630", Pexa_8630, Pexa_2310_MODULATION_FMCW_DOWN, 1024, true},
};

constexpr int kRecordsPerBatch = 100;
// Records the producer may be ahead of the consumer: enough to keep the
// thread busy, fewer than the plot ring holds (five), as with a sensor that
// is slower than the PC. A drop then is the thread's fault, not the scheduler's.
constexpr int kInFlight = 4;

// Noise with three tones; channel 2 turned by a phase. Channel 4, which
// the library never reads, carries the sequence number of the record.
streamingRawIQ_t rawRecord(const Config &c)
{
    streamingRawIQ_t r;
    std::memset(&r, 0, sizeof r);
    r.recordType = Pexa2310_STREAMING_RAW_IQ;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> adc(-40.0, 40.0);
    const double pi = std::acos(-1.0);
    for (uint32_t s = 0; s < c.n; ++s) {
        std::complex<double> x(2048.0 + adc(gen), 2048.0 + adc(gen));
        for (double bin : {40.0, 130.0, 301.0})
            x += std::polar(600.0, 2.0 * pi * bin * double(s) / double(c.n));
        const std::complex<double> y = x * std::polar(1.0, -0.7);
        r.channel[0][s] = {float(x.real()), float(x.imag())};
        r.channel[1][s] = {float(y.real()), float(y.imag())};
    }
    r.sampleCount = c.n;
    r.channelCount = 2;
    r.modulation = c.kind;
    return r;
}

void library(benchmark::State &state, Config c)
{
    const streamingRawIQ_t raw = rawRecord(c);
    std::vector<iqSample_t> work[2] = {std::vector<iqSample_t>(Pexa2310_MAX_FFT_SIZE),
                                       std::vector<iqSample_t>(Pexa2310_MAX_FFT_SIZE)};
    const int channels = c.kind == Pexa_2310_MODULATION_FSK ? 2 : 1;
    iqSample_t *list[3] = {work[0].data(), channels == 2 ? work[1].data() : nullptr, nullptr};
    signal_processing_handle_t h{};
    if (Pexa2310_init(&h, list, c.n, c.kind) != 0) {
        state.SkipWithError("init failed");
        return;
    }
    Pexa2310_setRangeScale(&h, 1.0f);
    Pexa2310_setThresholdAlpha(&h, 316.22775f);
    for (auto _ : state) {
        for (int k = 0; k < channels; ++k)
            std::memcpy(work[k].data(), raw.channel[k], sizeof(iqSample_t) * c.n);
        Pexa2310_signalProcessing(&h);
        Pexa2310_build_target_list(&h);
        benchmark::DoNotOptimize(h.detection);
    }
    Pexa2310_exit(&h);
}

void thread(benchmark::State &state, Config c)
{
    qRingBuffer rs232(Pexa2310_RS232_RING_CAPACITY);
    qRingBuffer plot(Pexa2310_PLOT_RING_CAPACITY);
    Pexa2310_Thread_Processing processing(nullptr, &rs232, &plot, nullptr);
    processing.slotSetProductInfo(c.product);
    processing.slotSetSignalProcessingState(c.kind, c.n);
    processing.setState(Pexa2310_STREAMING_RAW_IQ);
    processing.start();

    streamingRawIQ_t record = rawRecord(c);
    auto processed = std::make_unique<processedData_t>();
    float sequence = 0, expected = 0;
    quint64 misaligned = 0;
    for (auto _ : state) {
        std::atomic<int> consumed{0};
        std::thread producer([&] {
            for (int i = 0; i < kRecordsPerBatch; ++i) {
                while (i - consumed.load() >= kInFlight)
                    std::this_thread::yield();
                record.channel[3][0].i = sequence++;
                while (rs232.writeAll(&record, sizeof record) != 0)
                    std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
        // Poll rather than block: a woken reader comes late on a busy machine,
        // and the plot ring holds only five records.
        const quint64 target = processing.counters().recordsSeen + kRecordsPerBatch;
        for (;;) {
            if (plot.bytesStored() < sizeof(processedData_t)) {
                if (processing.counters().recordsSeen >= target && plot.bytesStored() == 0)
                    break;   // the batch is through: taken, or dropped by the thread
                std::this_thread::yield();
                continue;
            }
            quint32 length = sizeof(processedData_t);
            if (plot.read(processed.get(), length) != 0 || length != sizeof(processedData_t)) {
                ++misaligned;
                continue;
            }
            const streamingRawIQ_t &copy = c.second ? processed->rawSignalSecond : processed->rawSignal;
            // Whole and in order: a drop skips a number, a torn record breaks a field.
            if (processed->recordType != Pexa2310_STREAMING_RAW_IQ || copy.sampleCount != c.n
                || copy.modulation != uint32_t(c.kind) || copy.channel[3][0].i < expected)
                ++misaligned;
            expected = copy.channel[3][0].i + 1;
            consumed.fetch_add(1);
        }
        producer.join();
    }
    processing.stop();
    processing.wait();

    const Pexa2310_Thread_Processing::Counters counters = processing.counters();
    state.SetItemsProcessed(int64_t(state.iterations()) * kRecordsPerBatch);
    state.counters["drops"] = double(counters.plotRingDrops);
    state.counters["clears"] = double(counters.rs232Clears);
    state.counters["misaligned"] = double(misaligned);
}

std::string name(const char *what, const Config &c)
{
    return std::string(what) + "/" + c.name + "/N:" + std::to_string(c.n);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerProcessingMetaTypes();
    for (const Config &c : kConfigs) {
        benchmark::RegisterBenchmark(name("library", c).c_str(), library, c)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(name("thread", c).c_str(), thread, c)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MinTime(1.0);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool clean = true;
    std::printf("\n%-22s %12s %12s %12s %10s %7s %7s %11s\n", "configuration", "library us", "thread us",
                "records/s", "ratio", "drops", "clears", "misaligned");
    for (const Config &c : kConfigs) {
        const auto lib = reporter.realTime.find(name("library", c));
        const auto thr = reporter.realTime.find(name("thread", c));
        if (lib == reporter.realTime.end() || thr == reporter.realTime.end())
            continue;
        const double perRecord = thr->second * 1000.0 / kRecordsPerBatch;   // the thread run is in ms
        std::map<std::string, double> &n = reporter.counters[name("thread", c)];
        const bool ok = n["drops"] == 0 && n["clears"] == 0 && n["misaligned"] == 0;
        clean = clean && ok;
        std::printf("%-22s %12.1f %12.1f %12.0f %10.2f %7.0f %7.0f %11.0f %s\n", c.name, lib->second, perRecord,
                    1e6 / perRecord, perRecord / lib->second, n["drops"], n["clears"], n["misaligned"],
                    ok ? "ok" : "LOST RECORDS");
    }
    return clean ? 0 : 1;
}
