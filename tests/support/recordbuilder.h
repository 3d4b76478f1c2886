// Processed records for view tests, built field by field: record type,
// output target lists and counts (a count may differ from the list, as a
// hostile recording's would), single-target blocks, spectrum pairs, raw
// copies and the flag word. Everything not set is zero. Records are 169 KB:
// they come on the heap.
#ifndef RECORDBUILDER_H
#define RECORDBUILDER_H

#include "pexa2310_types.h"
#include "recordaccess.h"

#include <memory>
#include <vector>

tp_target_list_t target(float velocity, float range, float signal, float angle = 0.0f, uint32_t flag = 0);

class RecordBuilder
{
public:
    explicit RecordBuilder(uint32_t recordType = Pexa2310_STREAMING_TARGETLIST_OUTPUT1);
    RecordBuilder(const RecordBuilder &other);
    ~RecordBuilder();

    RecordBuilder &type(uint32_t recordType);
    // Output 1 to 3: the list (at most 30 are stored) and its count, the
    // number of targets given.
    RecordBuilder &outputTargets(uint32_t output, const std::vector<tp_target_list_t> &targets);
    // The stored count alone.
    RecordBuilder &outputCount(uint32_t output, uint32_t count);
    RecordBuilder &statistics(uint32_t output, uint32_t entry, const tp_target_list_t &t);
    // Spectrum and threshold of a pair (up to 2048 values each) and the
    // record's spectrum sample count N.
    RecordBuilder &spectrum(viewkit::Pair pair, const std::vector<float> &spectrum_dB,
                            const std::vector<float> &threshold_dB);
    RecordBuilder &spectrumSampleCount(uint32_t n);
    // Raw copy of a pair: channel 0 to 3's samples (up to 2048), then its
    // words: sample count, channel word and modulation, as stored.
    RecordBuilder &rawChannel(viewkit::Pair pair, int channel, const std::vector<iqSample_t> &samples);
    RecordBuilder &rawWords(viewkit::Pair pair, uint32_t sampleCount, uint32_t channelCount, uint32_t modulation = 0);
    RecordBuilder &flagWord(uint32_t flags);

    // A copy of the record so far.
    std::unique_ptr<processedData_t> build() const;
    const processedData_t &record() const { return *m_record; }

private:
    streamingRawIQ_t &raw(viewkit::Pair pair);

    std::unique_ptr<processedData_t> m_record;
};

#endif // RECORDBUILDER_H
