// The processing thread and the signal-processing library: re-initialisation
// per modulation kind, the parameter slots (dB values become power factors),
// the runs over raw frames and sensor target lists, and the statistics of
// output 1 smoothed for display. Everything here holds the parameter lock.
#include "pexa2310_thread_processing.h"

#include "dsp_filters.h"
#include "processinglog.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kDefaultThresholdAlpha = 316.22775f;   // 25 dB as a power factor
constexpr float kLineFilterSamplePeriod = 0.000015f;   // s

float powerFactor(float dB)
{
    // Ten per ten decibels, since these are powers and not amplitudes: 3 dB gives about 1.995, 0
    // dB gives 1 and -10 dB gives 0.1.
    return std::pow(10.0f, dB / 10.0f);
}

// 10 log10(p) for a power value, 0 for 0; through logf, which is faster
// than log10f (4096 values per frame).
float decibel(float power)
{
    constexpr float kDecibelPerNeper = 4.3429448190325182f;   // 10 / ln 10
    // The test keeps log(0) from putting minus infinity into the plots. A power of 1 also gives 0
    // dB, so the result alone does not tell it from no power. Example: 1000 has the natural
    // logarithm 6.9078, times 4.3429 is 30 dB.
    return power != 0.0f ? kDecibelPerNeper * std::log(power) : 0.0f;
}

// Caps a count before it is used as a loop bound or copy size. The limit itself is allowed, so it
// must be the capacity of the array and not its last index.
uint32_t bounded(uint32_t count, uint32_t limit)
{
    return count < limit ? count : limit;
}

} // namespace

// --- re-initialisation -------------------------------------------------------

void Pexa2310_Thread_Processing::slotSetSignalProcessingState(modulation_type_t modulationType, uint fftLen)
{
    {
        // The request is noted under its own short lock, released before the parameter lock is
        // taken. So setupCalls() can report it even while a frame run holds the parameter lock,
        // and the two locks are never nested here.
        std::lock_guard<std::mutex> calls(m_setupCallsLock);
        ++m_setupCalls.stateCalls;
        m_setupCalls.kind = modulationType;
        m_setupCalls.fftLength = fftLen;
    }
    // Lives outside the locked block because the signal at the end is emitted only after the
    // parameter lock is released. A directly connected receiver can then call the parameter slots;
    // std::mutex is not recursive, so emitting inside the block would deadlock it.
    bool on = false;
    {
        std::lock_guard<std::mutex> locker(m_parameterLock);
        // m_library is null or points at m_handle, so it doubles as the "instance exists" flag.
        // The old instance must be closed before its handle is zeroed, and the statistics filters
        // are reset so that values of the previous modulation do not bleed into the new one.
        if (m_library) {
            Pexa2310_exit(m_library);
            m_library = nullptr;
            std::memset(&m_handle, 0, sizeof m_handle);
            for (alpha_filter_t *f : m_statisticsFilters)
                alpha_filter_reset(f);
        }
        // Cleared before the switch, so a kind that is not supported leaves processing off:
        // processRawSignal then only passes the raw record on and applySensorTargetList returns at
        // once.
        m_initialised = false;

        iqSample_t *channel1 = m_channelScratch.get();
        iqSample_t *channel2 = channel1 + Pexa2310_MAX_FFT_SIZE;
        sint32_t rc = 0;
        bool supported = true;
        // Each case points the channel table at the scratch buffers, sets the unused entries to
        // null and zeroes the scale parameters its kind does not use. Those zeroes overwrite the
        // stored members: going from FSK to CW keeps s_f32_dv but loses s_f32_rd, s_f32_rm and
        // s_f32_ru, so they must be set again through slotSetFskParams before FSK can use them.
        switch (modulationType) {
        case Pexa_2310_MODULATION_FSK:
            m_channelTable[0] = channel1;
            m_channelTable[1] = channel2;
            m_channelTable[2] = nullptr;
            m_channelsInUse = 2;
            rc = Pexa2310_init(&m_handle, m_channelTable, fftLen, Pexa_2310_MODULATION_FSK);
            s_f32_dr = 0;
            break;
        case Pexa_2310_MODULATION_CW:
        case Pexa_2310_MODULATION_FMCW_DOWN:
        case Pexa_2310_MODULATION_ONCE:
            m_channelTable[0] = channel1;
            m_channelTable[1] = nullptr;
            m_channelTable[2] = nullptr;
            m_channelsInUse = 1;
            std::memset(channel1, 0, sizeof(iqSample_t) * Pexa2310_MAX_FFT_SIZE);
            if (modulationType == Pexa_2310_MODULATION_CW) {
                rc = Pexa2310_init(&m_handle, m_channelTable, fftLen, Pexa_2310_MODULATION_CW);
                s_f32_rd = s_f32_rm = s_f32_ru = s_f32_dr = 0;
            } else {   // "once" runs as FMCW down
                rc = Pexa2310_init(&m_handle, m_channelTable, fftLen, Pexa_2310_MODULATION_FMCW_DOWN);
                s_f32_dv = s_f32_rd = s_f32_rm = s_f32_ru = 0;
            }
            break;
        default:
            supported = false;
            qCDebug(lcProcessing) << "signalProcessing switched off";
            break;
        }

        if (supported) {
            // qFatal ends the program, so the code below can rely on an initialised handle.
            if (rc != Pexa2310_OK)
                qFatal("Pexa2310_init failed");
            m_library = &m_handle;
            m_fftLength = fftLen;
            // Parameters that arrived before this instance existed were only stored by
            // slotSetFskParams and slotSetFmcwParams; here they reach the library.
            Pexa2310_setRd(m_library, s_f32_rd);
            Pexa2310_setRm(m_library, s_f32_rm);
            Pexa2310_setDv(m_library, s_f32_dv);
            Pexa2310_setDr(m_library, s_f32_dr);
            Pexa2310_setRu(m_library, s_f32_ru);
            Pexa2310_setRangeScale(m_library, 1.0f);
            Pexa2310_setRangeOffset(m_library, 0.0f);
            // Must come before applyStoredSettings, which replaces this default with the user's
            // alpha if there is one. The other way round, each re-initialisation would throw the
            // user's threshold away.
            Pexa2310_setThresholdAlpha(m_library, kDefaultThresholdAlpha);
            applyStoredSettings();
            m_initialised = true;
            // Keeps the requested kind, not the one passed to Pexa2310_init. After "once" the
            // library runs as FMCW down, but processRawSignal compares records with m_kind and so
            // accepts only those marked "once".
            m_kind = modulationType;
            on = true;
        } else {
            // m_library is still null here. m_fftLength and m_kind keep their old values, so they
            // mean something only while m_initialised is true.
            m_channelsInUse = 0;
        }
    }
    emit signalProcessingInitialised(on);
}

// A new library instance starts from its defaults: give it back every setting
// the user has made, so the views and the library agree.
void Pexa2310_Thread_Processing::applyStoredSettings()
{
    // The caller must hold the parameter lock and have set m_library. An empty optional means the
    // setting was never made, and its library call is skipped so the library's own default stands.
    const LibrarySettings &s = m_settings;
    if (s.alpha)
        Pexa2310_setThresholdAlpha(m_library, *s.alpha);
    if (s.beta)
        Pexa2310_setThresholdBeta(m_library, *s.beta);
    if (s.marginLeft)
        Pexa2310_setThresholdMarginLeft(m_library, *s.marginLeft);
    if (s.marginRight)
        Pexa2310_setThresholdMarginRight(m_library, *s.marginRight);
    if (s.offset)
        Pexa2310_setThresholdOffset(m_library, *s.offset);
    if (s.bins)
        Pexa2310_setThresholdBins(m_library, *s.bins);
    if (s.detectionDirection)
        Pexa2310_setDetectionDirection(m_library, *s.detectionDirection);
    if (s.detectionProcessing)
        Pexa2310_setDetectionProcessing(m_library, *s.detectionProcessing);
    if (s.detectionAlgorithm)
        Pexa2310_setDetectionAlgorithm(m_library, *s.detectionAlgorithm);
    if (s.slidingWindow)
        Pexa2310_setDetectionSlidingWindow(m_library, *s.slidingWindow);
    applyLineFilter(0);
    applyLineFilter(1);
    for (uint32_t output = 1; output <= 3; ++output)
        applyOutputSettings(output);
    // The smoothing factor belongs to the filters, not to the library, but slotSetAlphaFilter only
    // stores it while there is no library, so it is handed over here.
    if (m_statisticsAlpha)
        for (alpha_filter_t *f : m_statisticsFilters)
            alpha_filter_set_alpha(f, *m_statisticsAlpha);
}

// Index 0 or 1 selects the filter; the caller holds the parameter lock. Three states are told
// apart: an empty optional leaves the library alone, an entry with "set" switches the filter on,
// and an entry without it resets the filter.
void Pexa2310_Thread_Processing::applyLineFilter(int index)
{
    const std::optional<LineFilterSetting> &f = m_settings.lineFilter[index];
    if (!f || !m_library)
        return;
    if (f->set) {
        if (index == 0)
            Pexa2310_setLineFilter_1(m_library, f->frequency, kLineFilterSamplePeriod, f->factor);
        else
            Pexa2310_setLineFilter_2(m_library, f->frequency, kLineFilterSamplePeriod, f->factor);
    } else if (index == 0) {
        Pexa2310_resetLineFilter_1(m_library);
    } else {
        Pexa2310_resetLineFilter_2(m_library);
    }
}

// Outputs count from 1 in the library and from 0 in the settings, hence the range check before the
// index. The caller holds the parameter lock.
void Pexa2310_Thread_Processing::applyOutputSettings(uint32_t output)
{
    if (!m_library || output < 1 || output > 3)
        return;
    const OutputSettings &o = m_settings.outputs[output - 1];
    if (o.active)
        Pexa2310_setTargetListOutputActive(m_library, output, *o.active);
    if (o.range)
        Pexa2310_setRangeOutput(m_library, output, o.range->first, o.range->second);
    // The direction is no optional of its own: slot setVelocityOutput stores it together with the
    // limits, so it is valid whenever they are.
    if (o.velocity)
        Pexa2310_setVelocityOutput(m_library, output, o.velocity->first, o.velocity->second, o.velocityDirection);
    if (o.quality)
        Pexa2310_setQualityOutput(m_library, output, o.quality->first, o.quality->second);
}

// --- parameter slots -----------------------------------------------------------

void Pexa2310_Thread_Processing::setLineFilter_1(uint32_t frequency, uint32_t offset)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    // The setting is stored first and then applied from the store. Without a library
    // applyLineFilter does nothing, and the next re-initialisation picks the setting up. An offset
    // of 20 is stored as the factor 100.
    m_settings.lineFilter[0] = LineFilterSetting{true, float32_t(frequency), powerFactor(float(offset))};
    applyLineFilter(0);
}

void Pexa2310_Thread_Processing::setLineFilter_2(uint32_t frequency, uint32_t offset)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.lineFilter[1] = LineFilterSetting{true, float32_t(frequency), powerFactor(float(offset))};
    applyLineFilter(1);
}

void Pexa2310_Thread_Processing::resetLineFilter_1()
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    // This stores a default entry and does not empty the optional. An empty one would make
    // applyLineFilter return early and leave a running filter switched on in the library.
    m_settings.lineFilter[0] = LineFilterSetting{};
    applyLineFilter(0);
}

void Pexa2310_Thread_Processing::resetLineFilter_2()
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.lineFilter[1] = LineFilterSetting{};
    applyLineFilter(1);
}

void Pexa2310_Thread_Processing::setTargetListOutputActive(bool_t active, uint32_t targetListNr)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    // The check guards the array index only; the library gets the number as it came. As in the
    // slots below, the value is kept so that applyStoredSettings can repeat it for a later
    // instance, and passed on at once if there is one now.
    if (targetListNr >= 1 && targetListNr <= 3)
        m_settings.outputs[targetListNr - 1].active = active;
    if (m_library)
        Pexa2310_setTargetListOutputActive(m_library, targetListNr, active);
}

void Pexa2310_Thread_Processing::setRangeOutput(float32_t minRange, float32_t maxRange, uint32_t outputNumber)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    if (outputNumber >= 1 && outputNumber <= 3)
        m_settings.outputs[outputNumber - 1].range = std::make_pair(minRange, maxRange);
    if (m_library)
        Pexa2310_setRangeOutput(m_library, outputNumber, minRange, maxRange);
}

void Pexa2310_Thread_Processing::setVelocityOutput(float32_t minVelo, float32_t maxVelo, uint16_t direction,
                                                   uint32_t outputNumber)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    if (outputNumber >= 1 && outputNumber <= 3) {
        // Limits and direction are written under one lock, so a re-initialisation cannot pair new
        // limits with an old direction.
        m_settings.outputs[outputNumber - 1].velocity = std::make_pair(minVelo, maxVelo);
        m_settings.outputs[outputNumber - 1].velocityDirection = direction;
    }
    if (m_library)
        Pexa2310_setVelocityOutput(m_library, outputNumber, minVelo, maxVelo, direction);
}

void Pexa2310_Thread_Processing::setDetectionDirection(uint16_t direction)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.detectionDirection = direction;
    if (m_library)
        Pexa2310_setDetectionDirection(m_library, direction);
}

void Pexa2310_Thread_Processing::setQualityOutput(float32_t minQuality, float32_t maxQuality, uint32_t outputNumber)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    if (outputNumber >= 1 && outputNumber <= 3)
        m_settings.outputs[outputNumber - 1].quality = std::make_pair(minQuality, maxQuality);
    if (m_library)
        Pexa2310_setQualityOutput(m_library, outputNumber, minQuality, maxQuality);
}

void Pexa2310_Thread_Processing::slotSetThresholdAlpha_factor(float32_t noiseAlpha)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    // Takes a power factor as it is: the counterpart of 25 dB is about 316.2. The library receives
    // the same kind of value from the dB slot after its conversion.
    m_settings.alpha = noiseAlpha;
    if (m_library)
        Pexa2310_setThresholdAlpha(m_library, noiseAlpha);
}

void Pexa2310_Thread_Processing::slotSetThresholdAlpha_dB(float32_t noiseAlpha)
{
    // From the views, the sensor or a recording's header: a value that is no
    // number of dB (NaN, infinity) would turn every threshold into NaN.
    if (!std::isfinite(noiseAlpha)) {
        qCWarning(lcProcessing) << "threshold alpha" << noiseAlpha << "dB refused; it stays as it was";
        return;
    }
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_thresholdAlpha_dB = noiseAlpha;   // for the recording header
    // Settings hold what the library takes, so applyStoredSettings needs no conversion: 25 dB is
    // stored as about 316.2, while the dB value is kept apart in m_thresholdAlpha_dB.
    m_settings.alpha = powerFactor(noiseAlpha);
    if (m_library)
        Pexa2310_setThresholdAlpha(m_library, *m_settings.alpha);
}

void Pexa2310_Thread_Processing::slotSetThresholdBeta_factor(float32_t thldBeta)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.beta = thldBeta;
    if (m_library)
        Pexa2310_setThresholdBeta(m_library, thldBeta);
}

void Pexa2310_Thread_Processing::slotSetThresholdBeta_dB(float32_t thldBeta)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    // Converted once, here: 10 dB is stored and passed on as the factor 10. Storing the dB value
    // instead would hand applyStoredSettings the wrong unit at the next re-initialisation.
    m_settings.beta = powerFactor(thldBeta);
    if (m_library)
        Pexa2310_setThresholdBeta(m_library, *m_settings.beta);
}

void Pexa2310_Thread_Processing::slotSetThresholdMarginLeft_dB(float32_t margin)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.marginLeft = powerFactor(margin);
    if (m_library)
        Pexa2310_setThresholdMarginLeft(m_library, *m_settings.marginLeft);
}

void Pexa2310_Thread_Processing::slotSetThresholdMarginRight_dB(float32_t margin)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.marginRight = powerFactor(margin);
    if (m_library)
        Pexa2310_setThresholdMarginRight(m_library, *m_settings.marginRight);
}

void Pexa2310_Thread_Processing::slotSetThresholdOffset_dB(float32_t offset)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.offset = offset;   // the library takes the offset in dB
    if (m_library)
        Pexa2310_setThresholdOffset(m_library, offset);
}

void Pexa2310_Thread_Processing::slotSetThresholdBins(uint16_t nrOfBins)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.bins = nrOfBins;
    if (m_library)
        Pexa2310_setThresholdBins(m_library, nrOfBins);
}

void Pexa2310_Thread_Processing::slotSetDetectionProcessing(int detectionProcessing)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.detectionProcessing = uint32_t(detectionProcessing);
    if (m_library)
        Pexa2310_setDetectionProcessing(m_library, uint32_t(detectionProcessing));
}

void Pexa2310_Thread_Processing::slotSetDetectionAlgorithm(uint detection)
{
    // Only 0 and 1 are accepted. Any other value is neither stored nor passed on, so the previous
    // choice stays in force, also after a re-initialisation.
    if (detection > 1)
        return;
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.detectionAlgorithm = detection;
    if (m_library)
        Pexa2310_setDetectionAlgorithm(m_library, detection);
}

void Pexa2310_Thread_Processing::slotDetectionSlidingWindowChanged(uint interval)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    m_settings.slidingWindow = interval;
    if (m_library)
        Pexa2310_setDetectionSlidingWindow(m_library, interval);
}

void Pexa2310_Thread_Processing::slotSetFskParams(float dv, float rd, float rm, float ru)
{
    {
        // Noted apart from the parameters for setupCalls(). This copy keeps the values as
        // requested, whereas the s_f32 members below may be zeroed when the modulation kind
        // changes.
        std::lock_guard<std::mutex> calls(m_setupCallsLock);
        ++m_setupCalls.fskCalls;
        m_setupCalls.s_f32_dv = dv;
        m_setupCalls.s_f32_rd = rd;
        m_setupCalls.s_f32_rm = rm;
        m_setupCalls.s_f32_ru = ru;
    }
    std::lock_guard<std::mutex> locker(m_parameterLock);
    s_f32_dv = dv;
    s_f32_rd = rd;
    s_f32_rm = rm;
    s_f32_ru = ru;
    // Before initialisation the values are only stored; slotSetSignalProcessingState passes them
    // on. Holding the lock over all four calls keeps a frame from being processed with a mix of
    // old and new scales.
    if (m_initialised && m_library) {
        Pexa2310_setDv(m_library, dv);
        Pexa2310_setRu(m_library, ru);
        Pexa2310_setRd(m_library, rd);
        Pexa2310_setRm(m_library, rm);
    }
}

void Pexa2310_Thread_Processing::slotSetFmcwParams(float dr)
{
    {
        std::lock_guard<std::mutex> calls(m_setupCallsLock);
        ++m_setupCalls.fmcwCalls;
        m_setupCalls.s_f32_dr = dr;
    }
    std::lock_guard<std::mutex> locker(m_parameterLock);
    s_f32_dr = dr;
    if (m_initialised && m_library)
        Pexa2310_setDr(m_library, dr);
}

Pexa2310_Thread_Processing::SetupCalls Pexa2310_Thread_Processing::setupCalls() const
{
    // Returns a copy made under the lock, so counters and values belong together. It does not wait
    // for the parameter lock, which is held for the whole of a frame run.
    std::lock_guard<std::mutex> calls(m_setupCallsLock);
    return m_setupCalls;
}

void Pexa2310_Thread_Processing::slotSetProductInfo(Pexa2310_product_defines_t productInfo)
{
    // Stored without the parameter lock; slotActivateLogging loads it for the log's file name
    // while holding only the log lock.
    m_productCode.store(int(productInfo));
}

void Pexa2310_Thread_Processing::slotSetChannel(Pexa2310_channel_defines_t channel)
{
    m_channel.store(channel);
}

void Pexa2310_Thread_Processing::slotSetCenterFrequency(uint value)
{
    Q_UNUSED(value);   // the processing does not use the sensor's frequencies
}

void Pexa2310_Thread_Processing::slotSetShiftFrequency(uint value)
{
    Q_UNUSED(value);
}

void Pexa2310_Thread_Processing::slotSetAlphaFilter(float value, uint32_t outputNumber)
{
    if (outputNumber != 1)   // only output 1's statistics are smoothed
        return;
    std::lock_guard<std::mutex> locker(m_parameterLock);
    // Remembered even without a library, since applyStoredSettings sets the filters when the next
    // instance is made.
    m_statisticsAlpha = value;
    if (m_library)
        for (alpha_filter_t *f : m_statisticsFilters)
            alpha_filter_set_alpha(f, value);
}

void Pexa2310_Thread_Processing::slotSetAlphaFilterAbsolute(int value)
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    // The value is in percent: 25 becomes a factor of 0.25. This is the filter handleRangeList
    // steps with the absolute range, under the same lock. It does not depend on the library and is
    // not reset when the modulation changes.
    alpha_filter_set_alpha(m_rangeFilters[1], float(value) * 0.01f);
}

// --- frames ----------------------------------------------------------------------

float Pexa2310_Thread_Processing::smooth(int filter, float value)
{
    // Each index is one history: 0 and 1 are range and velocity of the strongest target, 2 and 3
    // the means, 4 and 5 the median-range target, 6 and 7 the median-velocity target. A call
    // advances the filter, so each index must be used once per frame; a second call would smooth
    // twice.
    return alpha_filter_step(m_statisticsFilters[filter], value);
}

void Pexa2310_Thread_Processing::processRawSignal(const streamingRawIQ_t *record)
{
    // Held for the whole run, so a setting changed from another thread takes effect between frames
    // and the library cannot be closed under a running one.
    std::lock_guard<std::mutex> locker(m_parameterLock);
    processedData_t &p = *m_processed;
    if (m_initialised && m_library) {
        if (record->modulation != uint32_t(m_kind)) {
            qCDebug(lcProcessing) << "Error: Modulation Type mismatch";
            return;   // goes out as type 4 with every other field zero
        }
        if (m_kind == Pexa_2310_MODULATION_FSK || m_kind == Pexa_2310_MODULATION_CW)
            processRawSignalKind02(record);
        else if (m_kind == Pexa_2310_MODULATION_FMCW_DOWN || m_kind == Pexa_2310_MODULATION_ONCE)
            processRawSignalKind36(record);
    }

    // Reached with or without a library, so the raw signal is passed on even when processing is
    // off. The count inside the copied record stays as received; p.sampleCount is the one bounded
    // to the buffer size.
    const uint32_t samples = bounded(record->sampleCount, Pexa2310_MAX_FFT_SIZE);
    if (isSecondBufferProduct()) {
        p.rawSignalSecond = *record;
    } else {
        p.rawSignal = *record;
        if (m_recordProduct == Pexa_2440)
            p.channelCount = record->channelCount;
    }
    p.sampleCount = samples;
}

// FSK and CW frames. They mark eight statistics slots of a non-empty output and emit no detection
// count, unlike processRawSignalKind36.
void Pexa2310_Thread_Processing::processRawSignalKind02(const streamingRawIQ_t *record)
{
    runLibrary(record, m_recordProduct == Pexa_2440);
    fillLibraryResults(record, false);
}

void Pexa2310_Thread_Processing::processRawSignalKind36(const streamingRawIQ_t *record)
{
    runLibrary(record, false);
    fillLibraryResults(record, true);
}

// multi: the multi-buffer variants (product 2440 with kinds 0 and 2).
void Pexa2310_Thread_Processing::runLibrary(const streamingRawIQ_t *record, bool multi)
{
    // The library works in place: give it copies, keep the record as received.
    for (uint32_t c = 0; c < m_channelsInUse; ++c)
        std::memcpy(m_channelTable[c], record->channel[c], sizeof(iqSample_t) * m_fftLength);

    // Processing must come before the target list is built, and both calls must be of the same
    // variant. An error code is logged and the run goes on.
    sint32_t rc = multi ? Pexa2310_signalProcessingMulti(m_library) : Pexa2310_signalProcessing(m_library);
    if (rc != Pexa2310_OK)
        qCCritical(lcProcessing) << "Pexa2310_signalProcessing Errorcode:" << rc;
    rc = multi ? Pexa2310_build_target_list_multi(m_library) : Pexa2310_build_target_list(m_library);
    if (rc != Pexa2310_OK)
        qCCritical(lcProcessing) << "Pexa2310Pexa2310_build_target_list:" << rc;
}

void Pexa2310_Thread_Processing::fillLibraryResults(const streamingRawIQ_t *record, bool kind36)
{
    // Reads the results of the runLibrary call just made, through the library's getters. The
    // parameter lock is held by processRawSignal.
    processedData_t &p = *m_processed;
    const bool second = isSecondBufferProduct();
    // The record's count is outside input; the library has N values.
    const uint32_t n = bounded(bounded(record->sampleCount, Pexa2310_MAX_FFT_SIZE), m_fftLength);

    const float32_t *values = nullptr;
    uint32_t count = 0;
    float32_t *spectrum = second ? p.spectrumSecond_dB : p.spectrum_dB;
    float32_t *threshold = second ? p.thresholdSecond_dB : p.threshold_dB;
    Pexa2310_get_spectrum(&values, &count);
    for (uint32_t i = 0; values && i < n; ++i)
        spectrum[i] = decibel(values[i]);
    // Set back to null so that a getter that supplies nothing leaves the threshold alone instead
    // of plotting the spectrum's values a second time.
    values = nullptr;
    Pexa2310_get_threshold(&values, &count);
    for (uint32_t i = 0; values && i < n; ++i)
        threshold[i] = decibel(values[i]);

    const tp_detection_list_t *detections = nullptr;
    count = 0;
    Pexa2310_get_detection_list(&detections, &count);
    // A null list counts as empty, and the bound keeps the copy within p.detections.
    count = detections ? bounded(count, Pexa2310_MAX_DETECTIONS) : 0;
    p.nrOfDetections = count;
    if (count)
        std::memcpy(p.detections, detections, sizeof(tp_detection_list_t) * count);
    // Emitted while the parameter lock is held, so a directly connected receiver must not call a
    // slot that takes it: std::mutex would deadlock.
    if (kind36)
        emit number_of_detections(int(count));

    // Comes before the statistics on purpose of order: the flags are written first, and a target
    // found below replaces slots 0, 2 and 3 whole, flag included. Slot 1 gets only range and
    // velocity, so it keeps the flag set here.
    fillOutputLists(true, kind36 ? 4 : 8);

    for (uint32_t output = 1; output <= 3; ++output) {
        const int o = int(output) - 1;
        const bool smoothed = output == 1;
        tp_target_list_t *stats = p.outputStatistics[o];
        tp_target_list_t t{};
        // The slot is overwritten only on success; otherwise it keeps its content. The filters of
        // output 1 are stepped either way, so they advance with each processed frame.
        if (Pexa2310_get_strongest_target(m_library, output, &t) == Pexa2310_OK)
            stats[0] = t;
        if (smoothed) {
            stats[0].range = smooth(0, stats[0].range);
            stats[0].velocity = smooth(1, stats[0].velocity);
        }
        // Without targets the library leaves the means alone: 0 is used.
        float32_t meanRange = 0, meanVelocity = 0;
        Pexa2310_get_mean_range(m_library, output, &meanRange);
        Pexa2310_get_mean_velocity(m_library, output, &meanVelocity);
        if (smoothed) {
            meanRange = smooth(2, meanRange);
            meanVelocity = smooth(3, meanVelocity);
        }
        p.meanRange[o] = meanRange;
        p.meanVelocity[o] = meanVelocity;
        stats[1].velocity = meanVelocity;
        stats[1].range = meanRange;

        if (Pexa2310_get_median_range_target(m_library, output, &t) == Pexa2310_OK)
            stats[2] = t;
        // Taken before smoothing: for output 1 p.medianRange is the raw median while
        // stats[2].range is the smoothed one. The mean differs, as p.meanRange and stats[1].range
        // both carry the smoothed value.
        p.medianRange[o] = stats[2].range;
        if (smoothed) {
            stats[2].range = smooth(4, stats[2].range);
            stats[2].velocity = smooth(5, stats[2].velocity);
        }
        if (Pexa2310_get_median_velocity_target(m_library, output, &t) == Pexa2310_OK)
            stats[3] = t;
        p.medianVelocity[o] = stats[3].velocity;
        if (smoothed) {
            stats[3].range = smooth(6, stats[3].range);
            stats[3].velocity = smooth(7, stats[3].velocity);
        }
    }
}

// The three filtered lists and the unfiltered list of the last library run.
// withFlags: a non-empty output marks its first flaggedSlots statistics.
void Pexa2310_Thread_Processing::fillOutputLists(bool withFlags, int flaggedSlots)
{
    processedData_t &p = *m_processed;
    for (uint32_t output = 1; output <= 3; ++output) {
        const int o = int(output) - 1;
        const tp_target_list_t *list = nullptr;
        uint32_t count = 0;
        Pexa2310_get_target_list(m_library, output, &list, &count);
        count = list ? bounded(count, Pexa2310_MAX_TARGETS) : 0;
        if (count) {
            std::memcpy(p.outputTargetList[o], list, sizeof(tp_target_list_t) * count);
            // The upper 16 bits are kept and the lower 16 become 1: 0x00030005 turns into
            // 0x00030001. An empty output leaves its flags untouched.
            if (withFlags)
                for (int s = 0; s < flaggedSlots; ++s)
                    p.outputStatistics[o][s].flag = (p.outputStatistics[o][s].flag & 0xFFFF0000u) | 1u;
        }
        // Written for empty outputs too. Entries beyond this count are not cleared, so readers
        // must go by the count.
        p.nrOfOutputTargets[o] = count;
    }
    const tp_target_list_t *unfiltered = nullptr;
    uint32_t count = 0;
    Pexa2310_get_unfiltered_target_list(m_library, &unfiltered, &count);
    count = unfiltered ? bounded(count, Pexa2310_MAX_TARGETS) : 0;
    if (count)
        std::memcpy(p.unfilteredTargetList, unfiltered, sizeof(tp_target_list_t) * count);
    p.nrOfUnfilteredTargets = count;
}

void Pexa2310_Thread_Processing::applySensorTargetList()
{
    std::lock_guard<std::mutex> locker(m_parameterLock);
    // Without an initialised library there is nothing to filter the sensor's list with, and
    // m_processed is left as it was.
    if (!m_initialised || !m_library)
        return;
    processedData_t &p = *m_processed;
    const targetListPayload_t &payload = m_targetBuffer->payload;
    // The order is fixed: hand over the list, filter it, then read the outputs. The sensor's count
    // is bounded first because it comes from the received payload.
    Pexa2310_set_sensor_target_list(m_library, payload.targets, bounded(payload.nrOfTargets, Pexa2310_MAX_TARGETS));
    Pexa2310_filter_sensor_target_list(m_library);
    // No flags here, and no smoothing below: the statistics filters keep the history of the raw
    // frames.
    fillOutputLists(false, 0);
    for (uint32_t output = 1; output <= 3; ++output) {
        const int o = int(output) - 1;
        tp_target_list_t t{};
        if (Pexa2310_get_strongest_target(m_library, output, &t) == Pexa2310_OK)
            p.outputStatistics[o][0] = t;
        // The library leaves a mean alone when there are no targets, so the field then keeps the
        // value it already had.
        Pexa2310_get_mean_range(m_library, output, &p.meanRange[o]);
        Pexa2310_get_mean_velocity(m_library, output, &p.meanVelocity[o]);
        t = tp_target_list_t{};
        if (Pexa2310_get_median_range_target(m_library, output, &t) == Pexa2310_OK)
            p.medianRange[o] = t.range;
        t = tp_target_list_t{};
        if (Pexa2310_get_median_velocity_target(m_library, output, &t) == Pexa2310_OK)
            p.medianVelocity[o] = t.velocity;
    }
}
