// Processed records for view tests (see recordbuilder.h).
#include "recordbuilder.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

// A test that asks for a field outside the record stops here, in every build.
void require(bool condition, const char *what)
{
    if (!condition)
        qFatal("RecordBuilder: %s", what);
}

} // namespace

tp_target_list_t target(float velocity, float range, float signal, float angle, uint32_t flag)
{
    tp_target_list_t t;
    t.velocity = velocity;
    t.range = range;
    t.signal = signal;
    t.angle = angle;
    t.flag = flag;
    return t;
}

RecordBuilder::RecordBuilder(uint32_t recordType)
    : m_record(new processedData_t)
{
    std::memset(m_record.get(), 0, sizeof(processedData_t));
    m_record->recordType = recordType;
}

RecordBuilder::RecordBuilder(const RecordBuilder &other)
    : m_record(new processedData_t(*other.m_record))
{
}

RecordBuilder::~RecordBuilder() = default;

RecordBuilder &RecordBuilder::type(uint32_t recordType)
{
    m_record->recordType = recordType;
    return *this;
}

RecordBuilder &RecordBuilder::outputTargets(uint32_t output, const std::vector<tp_target_list_t> &targets)
{
    require(viewkit::isOutputNumber(output), "output 1 to 3");
    tp_target_list_t *list = m_record->outputTargetList[output - 1];
    std::memset(list, 0, sizeof m_record->outputTargetList[0]);
    std::copy_n(targets.begin(), std::min<size_t>(targets.size(), viewkit::MaxTargets), list);
    m_record->nrOfOutputTargets[output - 1] = uint32_t(targets.size());
    return *this;
}

RecordBuilder &RecordBuilder::outputCount(uint32_t output, uint32_t count)
{
    require(viewkit::isOutputNumber(output), "output 1 to 3");
    m_record->nrOfOutputTargets[output - 1] = count;
    return *this;
}

RecordBuilder &RecordBuilder::statistics(uint32_t output, uint32_t entry, const tp_target_list_t &t)
{
    require(viewkit::isOutputNumber(output) && entry < viewkit::StatisticsEntries, "output 1 to 3, entry 0 to 7");
    m_record->outputStatistics[output - 1][entry] = t;
    return *this;
}

RecordBuilder &RecordBuilder::spectrum(viewkit::Pair pair, const std::vector<float> &spectrum_dB,
                                       const std::vector<float> &threshold_dB)
{
    float *s = pair == viewkit::Pair::B ? m_record->spectrumSecond_dB : m_record->spectrum_dB;
    float *t = pair == viewkit::Pair::B ? m_record->thresholdSecond_dB : m_record->threshold_dB;
    std::copy_n(spectrum_dB.begin(), std::min<size_t>(spectrum_dB.size(), viewkit::MaxSamples), s);
    std::copy_n(threshold_dB.begin(), std::min<size_t>(threshold_dB.size(), viewkit::MaxSamples), t);
    return *this;
}

RecordBuilder &RecordBuilder::spectrumSampleCount(uint32_t n)
{
    m_record->sampleCount = n;
    return *this;
}

streamingRawIQ_t &RecordBuilder::raw(viewkit::Pair pair)
{
    return pair == viewkit::Pair::B ? m_record->rawSignalSecond : m_record->rawSignal;
}

RecordBuilder &RecordBuilder::rawChannel(viewkit::Pair pair, int channel, const std::vector<iqSample_t> &samples)
{
    require(channel >= 0 && channel < Pexa2310_MAX_IQ_CHANNELS, "channel 0 to 3");
    streamingRawIQ_t &r = raw(pair);
    r.recordType = Pexa2310_STREAMING_RAW_IQ;
    std::copy_n(samples.begin(), std::min<size_t>(samples.size(), viewkit::MaxSamples), r.channel[channel]);
    return *this;
}

RecordBuilder &RecordBuilder::rawWords(viewkit::Pair pair, uint32_t sampleCount, uint32_t channelCount,
                                       uint32_t modulation)
{
    streamingRawIQ_t &r = raw(pair);
    r.recordType = Pexa2310_STREAMING_RAW_IQ;
    r.sampleCount = sampleCount;
    r.channelCount = channelCount;
    r.modulation = modulation;
    return *this;
}

RecordBuilder &RecordBuilder::flagWord(uint32_t flags)
{
    m_record->flagWord = flags;
    return *this;
}

std::unique_ptr<processedData_t> RecordBuilder::build() const
{
    return std::unique_ptr<processedData_t>(new processedData_t(*m_record));
}
