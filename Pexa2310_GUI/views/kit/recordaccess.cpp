// Capped reads of a processed record (see recordaccess.h).
#include "recordaccess.h"

#include <algorithm>

namespace viewkit {

uint32_t cappedTargetCount(uint32_t count)
{
    return std::min(count, MaxTargets);
}

uint32_t cappedSampleCount(uint32_t count)
{
    return std::min(count, MaxSamples);
}

bool isOutputNumber(uint32_t output)
{
    // Output 0 must fail here: the callers index with output - 1, which would wrap around to
    // 4294967295.
    return output >= 1 && output <= 3;
}

uint32_t nrOfOutputTargets(const processedData_t &record, uint32_t output)
{
    return isOutputNumber(output) ? cappedTargetCount(record.nrOfOutputTargets[output - 1]) : 0;
}

const tp_target_list_t *outputTargetList(const processedData_t &record, uint32_t output)
{
    // Points into record, so it is valid only as long as the record is; the same holds for the
    // other pointers handed out here.
    return isOutputNumber(output) ? record.outputTargetList[output - 1] : nullptr;
}

tp_target_list_t *outputTargetList(processedData_t &record, uint32_t output)
{
    return isOutputNumber(output) ? record.outputTargetList[output - 1] : nullptr;
}

const tp_target_list_t *outputStatistics(const processedData_t &record, uint32_t output, uint32_t entry)
{
    if (!isOutputNumber(output) || entry >= StatisticsEntries)
        return nullptr;
    return &record.outputStatistics[output - 1][entry];
}

SpectrumPair spectrumPair(const processedData_t &record, Pair pair)
{
    if (pair == Pair::B)
        return {record.spectrumSecond_dB, record.thresholdSecond_dB};
    return {record.spectrum_dB, record.threshold_dB};
}

uint32_t spectrumSampleCount(const processedData_t &record)
{
    return cappedSampleCount(record.sampleCount);
}

RawCopy rawCopy(const processedData_t &record, Pair pair)
{
    // Has to be a reference: the address returned below must be that of the record's own copy, not
    // of a local one.
    const streamingRawIQ_t &copy = pair == Pair::B ? record.rawSignalSecond : record.rawSignal;
    return {&copy, cappedSampleCount(copy.sampleCount)};
}

std::optional<uint32_t> strongestTarget(const tp_target_list_t *targets, uint32_t count)
{
    std::optional<uint32_t> best;
    float bestSignal = 0.0f;
    // An output number outside 1 to 3 gives a null list with count 0; the loop then never runs and
    // the pointer is not read.
    const uint32_t n = cappedTargetCount(count);
    for (uint32_t i = 0; i < n; ++i) {
        // Strictly greater, so the first of equals wins: signals 12, 30, 30 give index 1. A NaN
        // signal never wins.
        if (targets[i].signal > bestSignal) {
            bestSignal = targets[i].signal;
            best = i;
        }
    }
    return best;
}

} // namespace viewkit
