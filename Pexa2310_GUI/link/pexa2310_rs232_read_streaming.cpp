// Pexa2310_RS232_Read: the decoders that turn streamed data frames into
// records of the RS232 ring. The frame handler calls them after the reply
// dispatch, so the next request of the poll loop is already queued. Each
// record is written whole or not at all: a torn record would put the
// processing thread out of step. No decoder reads past its frame.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"
#include "linklogging.h"
#include "qringbuffer.h"
#include "replydata.h"
#include "sensorgroups.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

using namespace SensorGroups;

namespace {

constexpr quint8 NoDataCount = 0xFF;      // target-list and beam frames: nothing to show
constexpr int FrameTrailer = 2;           // check sum and end byte
constexpr int RawPerSampleBlock = 16;     // b5 counts blocks of 16 samples
constexpr int RecordTargetListOther = 14; // a target list with an unknown number

const char *const ErrorFrameLength = "Error Framelength";
const char *const ErrorCountLimit = "Error: number of detections receids limit";
const char *const ErrorRawRing = "Error writing IQSignal to ringbuffer";
const char *const ErrorTargetListRing = "Error Ringbuffer Target List";
const char *const ErrorRangeListRing = "Error Ringbuffer Range List";

quint16 be16(const quint8 *p) { return quint16((p[0] << 8) | p[1]); }
qint16 s16(const quint8 *p) { return qint16(be16(p)); }
quint32 be32(const quint8 *p) { return (quint32(be16(p)) << 16) | be16(p + 2); }
qint32 s32(const quint8 *p) { return qint32(be32(p)); }

// Whole items of itemSize between offset from and the check sum.
int itemsHeld(quint16 length, int from, int itemSize)
{
    const int room = int(length) - FrameTrailer - from;
    return room > 0 ? room / itemSize : 0;
}

// Counts above a list's 30 entries are refused, except the no-data mark.
bool countAccepted(quint8 count)
{
    if (count <= Pexa2310_MAX_TARGETS || count == NoDataCount)
        return true;
    qCDebug(lcProtocol, "%s", ErrorCountLimit);
    return false;
}

// A frame too short for its fixed header is refused, never read past.
bool holds(quint16 length, int bytes)
{
    if (length >= bytes)
        return true;
    qCDebug(lcProtocol, "%s", ErrorFrameLength);
    return false;
}

} // namespace

void Pexa2310_RS232_Read::writeRecord(const void *record, quint32 size, const char *errorText)
{
    if (m_ringBuffer && m_ringBuffer->writeAll(record, size) != 0)
        qCDebug(lcProtocol, "%s", errorText);
}

void Pexa2310_RS232_Read::decodeTargetList(const quint8 *frame, quint16 length, int itemSize)
{
    // SD2: number at 7, count at 8, 7-byte items; SD3: at 4 and 5, 14-byte items.
    const bool longItems = itemSize == 14;
    const int at = longItems ? 4 : 7;
    if (!holds(length, at + 2 + FrameTrailer))
        return;
    const quint8 list = frame[at];
    const quint8 count = frame[at + 1];
    if (!countAccepted(count))
        return;

    streamingTargetList_t &r = m_records->targetList;
    if (list <= Pexa2310_STREAMING_TARGETLIST_OUTPUT3) {
        r.recordType = list;
    } else {
        r.recordType = RecordTargetListOther;
        qCDebug(lcProtocol, "Error Streaming State Target List --> unknown target list number");
    }
    targetListPayload_t &t = r.payload;
    if (count == NoDataCount) {
        t.noTargetsFlag = 1;
    } else {
        const int n = std::min<int>(count, itemsHeld(length, at + 2, itemSize));
        t.noTargetsFlag = 0;
        t.targetListNumber = list;
        t.nrOfTargets = quint16(n);
        const quint8 *item = frame + at + 2;
        if (!longItems) {
            const double rangeUnit = millimetreRange(sensorType.load()) ? 1000.0 : 100.0;
            for (int i = 0; i < n; ++i, item += itemSize) {
                tp_target_list_t &target = t.targets[i];
                target.signal = float(item[0]);
                target.velocity = divided(s16(item + 1), 100.0);
                target.range = divided(s16(item + 3), rangeUnit);
                target.angle = divided(s16(item + 5), 100.0);
            }
        } else if (longTargetItems(m_modulation.load())) {
            for (int i = 0; i < n; ++i, item += itemSize) {
                tp_target_list_t &target = t.targets[i];
                target.signal = divided(s16(item), 100.0);
                target.velocity = divided(s32(item + 2), 1000.0);
                target.range = divided(s32(item + 6), 1000000.0);
                target.angle = divided(s32(item + 10), 1000.0);
            }
        }
    }
    if (m_streamingState >= Pexa2310_STREAMING_TARGETLIST_UNFILTERED
        && m_streamingState <= Pexa2310_STREAMING_TARGETLIST_OUTPUT3)
        writeRecord(&r, sizeof r, ErrorTargetListRing);
}

void Pexa2310_RS232_Read::decodeRawData12Bit(const quint8 *frame, quint16 length)
{
    if (!holds(length, 6 + FrameTrailer))
        return;
    const int channels = frame[4];
    const int samples = frame[5] * RawPerSampleBlock;
    if (samples > Pexa2310_MAX_FFT_SIZE) {
        qCDebug(lcProtocol, "received IQ Signal contains more than Pexa2310_MAX_FFT_SIZE samples");
        return;
    }
    if (int(length) != channels * 3 * samples + 8) {
        qCDebug(lcProtocol, "%s", ErrorFrameLength);
        return;
    }
    if (channels > Pexa2310_MAX_IQ_CHANNELS) {
        qCDebug(lcProtocol, "only IQ Pairs of a max ampunt og 4 are already supported");
        return;
    }

    streamingRawIQ_t &r = m_records->raw;
    r.recordType = Pexa2310_STREAMING_RAW_IQ;
    std::memset(r.channel, 0, sizeof r.channel);
    // Per sample and channel three bytes x y z: I = xy>>4, Q = y&0F z.
    const quint8 *p = frame + 6;
    for (int s = 0; s < samples; ++s) {
        for (int c = 0; c < channels; ++c, p += 3) {
            r.channel[c][s].i = float((p[0] << 4) | (p[1] >> 4));
            r.channel[c][s].q = float(((p[1] & 0x0F) << 8) | p[2]);
        }
    }
    r.sampleCount = quint32(samples);
    r.channelCount = quint32(channels);
    r.modulation = quint32(m_modulation.load());
    if (m_streamingState == Pexa2310_STREAMING_RAW_IQ)
        writeRecord(&r, sizeof r, ErrorRawRing);
    emitNoiseStatistics();
}

void Pexa2310_RS232_Read::decodeRawDataMultiChannel(const quint8 *frame, quint16 length)
{
    if (!holds(length, 11 + FrameTrailer))
        return;
    const int valuesPerSample = frame[4];
    const int samples = frame[5] * RawPerSampleBlock;
    const int width = frame[6];
    const qint32 type = sensorType.load();
    if (samples > Pexa2310_MAX_FFT_SIZE) {
        if (sixtyGigahertz(type))
            qCDebug(lcProtocol, "received IQ Signal contains more than Pexa8630_MAX_FFT_SIZE samples");
        else
            qCDebug(lcProtocol, "received IQ Signal contains more than Pexa2310_MAX_FFT_SIZE samples");
        return;
    }
    // Values are big-endian floats on the 8640, 16-bit integers elsewhere;
    // a frame of another width would be read as garbage.
    const bool floats = type == Pexa_8640;
    if (int(length) != samples * valuesPerSample * width + 13 || width != (floats ? 4 : 2)) {
        qCDebug(lcProtocol, "%s", ErrorFrameLength);
        return;
    }

    streamingRawIQ_t &r = m_records->raw;
    r.recordType = Pexa2310_STREAMING_RAW_IQ;
    std::memset(r.channel, 0, sizeof r.channel);
    // Channel 1 I, channel 1 Q, channel 2 I, channel 2 Q; further values are skipped.
    const int decoded = std::min(valuesPerSample, 4);
    const quint8 *p = frame + 11;
    for (int s = 0; s < samples; ++s, p += valuesPerSample * width) {
        for (int v = 0; v < decoded; ++v) {
            float value;
            if (floats) {
                const quint32 bits = be32(p + v * 4);
                std::memcpy(&value, &bits, sizeof value);
            } else {
                value = float(be16(p + v * 2));
            }
            iqSample_t &sample = r.channel[v / 2][s];
            (v % 2 == 0 ? sample.i : sample.q) = value;
        }
    }
    r.sampleCount = quint32(samples);
    r.channelCount = quint32(decoded / 2);
    r.modulation = quint32(m_modulation.load());
    if (m_streamingState == Pexa2310_STREAMING_RAW_IQ)
        writeRecord(&r, sizeof r, ErrorRawRing);
    if (m_engineeringMode)
        emitNoiseStatistics();
}

void Pexa2310_RS232_Read::emitNoiseStatistics()
{
    float variance[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const streamingRawIQ_t &r = m_records->raw;
    const int n = int(std::min<quint32>(r.sampleCount, Pexa2310_MAX_FFT_SIZE));
    if (m_engineeringMode && n > 0) {
        // Channel 1 I, channel 1 Q, channel 2 I, channel 2 Q: population variance.
        for (int k = 0; k < 4; ++k) {
            const iqSample_t *channel = r.channel[k / 2];
            const auto value = [&](int s) { return double(k % 2 == 0 ? channel[s].i : channel[s].q); };
            double sum = 0.0;
            for (int s = 0; s < n; ++s)
                sum += value(s);
            const double mean = sum / n;
            double squares = 0.0;
            for (int s = 0; s < n; ++s)
                squares += (value(s) - mean) * (value(s) - mean);
            variance[k] = float(squares / n);
        }
    }
    emit signalUpdateWechselleistung(variance[0], variance[1], variance[2], variance[3]);
}

void Pexa2310_RS232_Read::decodeDetectionData(const quint8 *frame, quint16 length)
{
    if (!holds(length, 5 + FrameTrailer))
        return;
    const quint8 b4 = frame[4];
    const bool countByte = (b4 & 0x80) != 0;
    const int bins = b4 == 0x80 ? Pexa2310_MAX_FFT_SIZE : (b4 & 0x7F) * RawPerSampleBlock;
    const int expected = b4 == 0x80 ? 8200 : bins * 4 + (countByte ? 8 : 7);
    if (int(length) != expected) {
        qCDebug(lcProtocol, "%s", ErrorFrameLength);
        return;
    }

    streamingDetection_t &r = m_records->detection;
    r.recordType = Pexa2310_STREAMING_DETECTION_DATA;
    detectionPayload_t &d = r.payload;
    d.noThresholdFlag = 1;
    const quint8 *p = frame + 5;
    for (int i = 0; i < bins; ++i, p += 4) {
        d.firstValue[i] = s16(p);
        d.secondValue[i] = s16(p + 2);
        if (be16(p + 2) != 0xFFFF)
            d.noThresholdFlag = 0;
    }
    d.detectionCount = countByte ? *p : 256;
    d.binCount = quint32(bins);
    if (m_streamingState == Pexa2310_STREAMING_DETECTION_DATA)
        writeRecord(&r, sizeof r, ErrorRawRing);
}

void Pexa2310_RS232_Read::decodeSingleBeamVelocity(const quint8 *frame, quint16 length)
{
    if (!holds(length, 9 + FrameTrailer))
        return;
    streamingBeam_t &r = m_records->beam;
    r.recordType = Pexa2310_STREAMING_BEAM_VELOCITY;
    r.info.singleVelocity = divided(s16(frame + 7), 1000.0);
    emit signalDiagnosevelocity(r.info.singleVelocity);
    if (m_streamingState == Pexa2310_STREAMING_BEAM_VELOCITY)
        writeRecord(&r, sizeof r, ErrorTargetListRing);
}

void Pexa2310_RS232_Read::decodeBeamInformation(const quint8 *frame, quint16 length)
{
    // CB velocities, CC targets, CD filtered targets: count at 7, items from 8.
    if (!holds(length, 8 + FrameTrailer))
        return;
    const quint8 fc = frame[6];
    const quint8 count = frame[7];
    if (!countAccepted(count))
        return;
    streamingBeam_t &r = m_records->beam;
    rotmanInfo_t &info = r.info;
    const bool velocities = fc == Fc::BeamVelocityArray;
    r.recordType = velocities ? Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY
                 : fc == Fc::BeamTargetArray ? Pexa2310_STREAMING_BEAM_TARGETS
                              : Pexa2310_STREAMING_BEAM_TARGETS_ROTATION;
    if (count == NoDataCount) {
        info.noDataFlag = 1;
    } else {
        info.noDataFlag = 0;
        const quint8 *item = frame + 8;
        if (velocities) {
            const int n = std::min<int>(count, itemsHeld(length, 8, 2));
            info.nrOfVelocities = quint32(n);
            for (int i = 0; i < n; ++i, item += 2)
                info.velocities[i] = divided(s16(item), 1000.0);
            emit signalDiagnoseVelocityArray(info);
        } else {
            const int n = std::min<int>(count, itemsHeld(length, 8, 7));
            info.nrOfTargets = quint32(n);
            for (int i = 0; i < n; ++i, item += 7) {
                tp_target_list_t &target = info.targets[i];
                target.signal = float(item[0]);
                target.velocity = divided(s16(item + 1), 1000.0);
                target.range = divided(s16(item + 3), 1000.0);
                target.angle = divided(s16(item + 5), 10.0);
            }
            if (r.recordType == Pexa2310_STREAMING_BEAM_TARGETS)
                emit signalDiagnoseArray(info);
        }
    }
    if (m_streamingState == qint32(r.recordType))
        writeRecord(&r, sizeof r, ErrorTargetListRing);
}

void Pexa2310_RS232_Read::decodeRangeList(const quint8 *frame, quint16 length)
{
    // Seven values in bytes 7 to 30; the record's first two stay as they are.
    if (!holds(length, 31 + FrameTrailer))
        return;
    streamingRangeList_t &r = m_records->rangeList;
    r.recordType = Pexa2310_STREAMING_RANGE_LIST;
    r.values[2] = divided(s32(frame + 7), 1000.0);
    r.values[3] = divided(s16(frame + 11), 1000.0);
    r.values[4] = divided(s16(frame + 13), 100.0);
    for (int k = 0; k < 4; ++k)
        r.values[5 + k] = divided(s32(frame + 15 + 4 * k), 1000.0);
    writeRecord(&r, sizeof r, ErrorRangeListRing);
}
