// Throughput of whole-record writes and reads through qRingBuffer, at the
// sizes of a raw record and of a processed record.
#include <benchmark/benchmark.h>

#include <vector>

#include "pexa2310_types.h"
#include "qringbuffer.h"

static void BM_RingRecord(benchmark::State &state)
{
    const quint32 size = quint32(state.range(0));
    qRingBuffer ring(5 * size);
    std::vector<char> in(size, 'x'), out(size);
    for (auto _ : state) {
        ring.writeAll(in.data(), size);
        quint32 len = size;
        ring.read(out.data(), len);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}
BENCHMARK(BM_RingRecord)->Arg(STREAMING_RECORD_RAW_SIZE)->Arg(PROCESSED_DATA_SIZE);

BENCHMARK_MAIN();
