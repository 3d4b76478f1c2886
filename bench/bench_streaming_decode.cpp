// Decode throughput of raw I/Q frames: each frame goes byte by byte through
// the byte assembler, the frame check and the raw-data decoder into a ring
// record, as in the serial thread; the record is taken out again each time.
// Bytes processed are frame bytes (MB/s of the line).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QLoggingCategory>

#include "linktestaccess.h"
#include "pexa2310_rs232_read.h"
#include "qringbuffer.h"
#include "simframe.h"

#include <random>
#include <vector>

namespace {

// args: function code, values (DC: I/Q pairs; E0: values per sample), blocks of 16 samples.
QByteArray rawFrame(quint8 fc, int values, int blocks, int width)
{
    std::mt19937 random(7);
    QByteArray body;
    body.append(char(values)).append(char(blocks));
    int data = values * blocks * 16 * 3;
    if (fc == 0xE0) {
        body.append(char(width)).append(QByteArray(4, '\0'));
        data = values * blocks * 16 * width;
    }
    for (int i = 0; i < data; ++i)
        body.append(char(random() & 0xFF));
    return simframe::sd3(simframe::kHostAddress, 0x80, fc, body);
}

void decodeRaw(benchmark::State &state, quint8 fc, qint32 sensorType, int width)
{
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.*.debug=false"));
    qRingBuffer ring(Pexa2310_RS232_RING_CAPACITY);
    Pexa2310_RS232_Read link(&ring, nullptr);
    link.sensorType.store(sensorType);
    link.slotSetStreamingState(Pexa2310_STREAMING_RAW_IQ);
    const QByteArray frame = rawFrame(fc, int(state.range(0)), int(state.range(1)), width);
    std::vector<char> record(STREAMING_RECORD_RAW_SIZE);
    for (auto _ : state) {
        Pexa2310_RS232_ReadTestAccess::receive(&link, frame);
        quint32 length = STREAMING_RECORD_RAW_SIZE;
        if (ring.read(record.data(), length) != 0 || length != STREAMING_RECORD_RAW_SIZE) {
            state.SkipWithError("no raw record was written");
            break;
        }
        benchmark::DoNotOptimize(record.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * frame.size());
    state.counters["frame_bytes"] = frame.size();
}

void BM_DecodeDc(benchmark::State &state) { decodeRaw(state, 0xDC, Pexa_2310, 0); }
void BM_DecodeE0(benchmark::State &state) { decodeRaw(state, 0xE0, Pexa_8630, 2); }
void BM_DecodeE0Floats(benchmark::State &state) { decodeRaw(state, 0xE0, Pexa_8640, 4); }

} // namespace

// Two pairs of 256 samples, two pairs of 2048, four pairs of 2048 (the largest frame).
BENCHMARK(BM_DecodeDc)->Args({2, 16})->Args({2, 128})->Args({4, 128});
BENCHMARK(BM_DecodeE0)->Args({4, 16})->Args({4, 128});
BENCHMARK(BM_DecodeE0Floats)->Args({4, 128});

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
