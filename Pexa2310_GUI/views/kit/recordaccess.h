// Reading a processed record in a view. Counts in a record are outside input
// (playback feeds recordings), so every count comes out capped before any
// loop or copy: target counts at 30, sample counts at 2048. Outputs are
// numbered 1 to 3 as the views number them; any other number reads as an
// empty list (count 0, no pointer).
#ifndef RECORDACCESS_H
#define RECORDACCESS_H

#include "pexa2310_types.h"

#include <cstdint>
#include <optional>

namespace viewkit {

constexpr uint32_t MaxTargets = Pexa2310_MAX_TARGETS;   // 30
constexpr uint32_t MaxSamples = Pexa2310_MAX_FFT_SIZE;  // 2048

// A target count as a list holds it: at most 30.
uint32_t cappedTargetCount(uint32_t count);
// A sample count as a record holds it: at most 2048.
uint32_t cappedSampleCount(uint32_t count);

// True for 1, 2 and 3.
bool isOutputNumber(uint32_t output);

// The filtered target list of an output and its count (capped). The
// non-const list is for the playback single-target filter, which writes the
// chosen target over the first one in the caller's record.
uint32_t nrOfOutputTargets(const processedData_t &record, uint32_t output);
const tp_target_list_t *outputTargetList(const processedData_t &record, uint32_t output);
tp_target_list_t *outputTargetList(processedData_t &record, uint32_t output);

// Entries of an output's single-target block, in the record's order.
enum StatisticsEntry : uint32_t {
    HighestAmplitude = 0,
    Mean = 1,
    MedianRange = 2,
    MedianVelocity = 3,
    MinimumVelocity = 4,
    MinimumRange = 5,
    MaximumVelocity = 6,
    MaximumRange = 7,
    StatisticsEntries = 8
};
// One entry of an output's block; nullptr for an output or entry outside it.
const tp_target_list_t *outputStatistics(const processedData_t &record, uint32_t output, uint32_t entry);

// Pair A: spectrum, threshold and raw copy of the first set (the PC's own
// processing of raw frames). Pair B: the second set, where the products of
// the 8630 group carry theirs (spectrum and threshold from the sensor's
// detection data). Which products use B is each view's own list.
enum class Pair { A, B };

// 2048 values each, in dB.
struct SpectrumPair {
    const float32_t *spectrum_dB;
    const float32_t *threshold_dB;
};
SpectrumPair spectrumPair(const processedData_t &record, Pair pair);
// The spectrum's sample count N of the record (capped).
uint32_t spectrumSampleCount(const processedData_t &record);

// A raw copy (rawSignal or rawSignalSecond) with its sample count (samples
// per channel, capped); the copy's other words are read from record as
// received.
struct RawCopy {
    const streamingRawIQ_t *record;
    uint32_t sampleCount;
};
RawCopy rawCopy(const processedData_t &record, Pair pair);

// The strongest target: the first whose signal is strictly greater than the
// best so far, starting from 0 dB, among the first count (capped) targets.
// No value when no target is above 0 dB or the list is empty; the caller
// picks its fallback (target 0, or none).
std::optional<uint32_t> strongestTarget(const tp_target_list_t *targets, uint32_t count);

} // namespace viewkit

#endif // RECORDACCESS_H
