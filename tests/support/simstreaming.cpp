// The simulated sensor's streamed data and the records they should become
// (see simstreaming.h). Handlers run in the sensor's thread; the expected
// records are worked out from the generated values with the decoding rules
// written out here once more, apart from the program's decoders.
#include "simstreaming.h"

#include "pexa2310_types.h"
#include "simprofile.h"

#include <QMap>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <random>
#include <thread>

namespace {

constexpr quint8 FC_TARGET_LIST = 0xDA;
constexpr quint8 FC_RAW_DATA = 0xDC;
constexpr quint8 FC_DETECTION = 0xDD;
constexpr quint8 FC_RAW_SIGNALS = 0xE0;
constexpr quint8 FC_RANGE_LIST = 0xE1;
constexpr quint8 FC_BEAM_VELOCITY = 0xCA;
constexpr quint8 FC_BEAM_VELOCITIES = 0xCB;
constexpr quint8 FC_BEAM_TARGETS = 0xCC;
constexpr quint8 FC_BEAM_FILTERED = 0xCD;

constexpr int k8650ListBytes = 218;   // whatever the count says
constexpr int kSd3Overhead = 6;       // A2 DA SA FC ... FCS 16

// All the records the program stages, one per kind.
struct Model {
    streamingTargetList_t targetList;
    streamingRawIQ_t raw;
    streamingDetection_t detection;
    streamingBeam_t beam;
    streamingRangeList_t rangeList;
};

template <typename T>
QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

QByteArray be8(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

bool rangeInMillimetres(quint16 product)
{
    switch (product) {
    case 2340: case 2420: case 2430: case 8630: case 8640: case 8650: case 8660: case 8670:
    case 8830:
        return true;
    default:
        return false;
    }
}

} // namespace

struct SimStreaming::Core {
    Core(SimSensor &s, const Settings &st) : sensor(s), settings(st), random(st.seed), model(new Model()) {}

    QList<QByteArray> answer(const simframe::Frame &request);
    Answer generate(const simframe::Frame &request);
    QByteArray targetList(const simframe::Frame &request);
    QByteArray rawData();
    QByteArray rawSignals();
    QByteArray detection();
    QByteArray rangeList();
    QByteArray beam(const simframe::Frame &request);

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    SimSensor &sensor;
    mutable std::mutex lock;   // everything below
    mutable std::condition_variable changed;
    Settings settings;
    std::mt19937 random;
    std::unique_ptr<Model> model;
    int budget = -1;
    int delayMs = 0;
    bool held = false;
    int waiting = 0;   // answers held back
    QMap<quint8, QList<QByteArray>> queued;
    int answered = 0;   // answers given, kept or not
    QList<Answer> answers;
    QList<BeamRequest> beams;
};

SimStreaming::SimStreaming(SimSensor &sensor, const Settings &settings)
    : m_core(std::make_shared<Core>(sensor, settings))
{
    const std::shared_ptr<Core> core = m_core;
    for (quint8 fc : {FC_TARGET_LIST, FC_RAW_DATA, FC_DETECTION, FC_RAW_SIGNALS, FC_RANGE_LIST,
                      FC_BEAM_VELOCITY, FC_BEAM_VELOCITIES, FC_BEAM_TARGETS, FC_BEAM_FILTERED}) {
        sensor.setReply(fc, SimSensor::kAnySubCode,
                        [core](const simframe::Frame &request) { return core->answer(request); });
    }
}

void SimStreaming::setReplyBudget(int replies)
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->budget = replies;
}

void SimStreaming::setReplyDelayMs(int ms)
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->delayMs = ms;
}

void SimStreaming::holdReplies()
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->held = true;
}

void SimStreaming::releaseReplies()
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->held = false;
    m_core->changed.notify_all();
}

bool SimStreaming::waitForHeldReplies(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> guard(m_core->lock);
    return m_core->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                    [&] { return m_core->waiting >= count; });
}

void SimStreaming::queueFrame(quint8 fc, const QByteArray &frame)
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->queued[fc].append(frame);
}

QList<SimStreaming::Answer> SimStreaming::answers() const
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    return m_core->answers;
}

int SimStreaming::answerCount() const
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    return m_core->answers.size();
}

bool SimStreaming::waitForAnswers(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> guard(m_core->lock);
    return m_core->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                    [&] { return m_core->answers.size() >= count; });
}

QList<SimStreaming::BeamRequest> SimStreaming::beamRequests() const
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    return m_core->beams;
}

int SimStreaming::recordSize(quint32 recordType)
{
    switch (recordType) {
    case 0: case 1: case 2: case 3: case 14:
        return STREAMING_RECORD_TARGETLIST_SIZE;
    case 4:
        return STREAMING_RECORD_RAW_SIZE;
    case 5:
        return STREAMING_RECORD_DETECTION_SIZE;
    case 7: case 8: case 9: case 12:
        return STREAMING_RECORD_BEAM_SIZE;
    case 13:
        return STREAMING_RECORD_RANGELIST_SIZE;
    default:
        return 0;
    }
}

SimStreaming::Settings SimStreaming::settingsForProduct(quint16 productCode)
{
    struct Shape {
        std::initializer_list<int> codes;
        qint32 modulation;   // the link profile's
        bool multiChannel;   // E0 (values per sample: twice the pairs), else DC
        int pairs;
        int samples;
        int detectionBins;
    };
    // E0 frames carry two pairs: the 61 GHz layouts draw channel 1 only
    // when the record announces more than one pair.
    static const Shape shapes[] = {
        {{2340, 2380, 2420, 2430, 9150}, 3, false, 1, 256, 256},
        {{5520}, 2, false, 1, 256, 256},
        {{2440}, 0, false, 1, 2048, 1024},
        {{8630, 8640, 8650, 8660, 8670, 8710, 8830}, 3, true, 2, 2048, 1024},
        {{8680}, 2, true, 2, 2048, 1024},
    };
    // The 2310 line and any other code: two pairs of 1024 samples.
    Shape shape{{}, 0, false, 2, 1024, 1024};
    for (const Shape &s : shapes) {
        if (std::find(s.codes.begin(), s.codes.end(), int(productCode)) != s.codes.end())
            shape = s;
    }
    Settings settings;
    settings.productCode = productCode;
    settings.modulation = shape.modulation;
    settings.rawChannels = shape.multiChannel ? 2 * shape.pairs : shape.pairs;
    settings.rawBlocks = shape.samples / 16;
    // With a count byte; 80h alone means 2048 bins.
    settings.detectionHeader = quint8(0x80 | (shape.detectionBins / 16 & 0x7F));
    return settings;
}

QList<QByteArray> SimStreaming::Core::answer(const simframe::Frame &request)
{
    int delay = 0;
    Answer a;
    {
        std::lock_guard<std::mutex> guard(lock);
        if (settings.keepAnswers && request.fc >= FC_BEAM_VELOCITY && request.fc <= FC_BEAM_FILTERED)
            beams.append({request.fc, request.data.isEmpty() ? -1 : int(quint8(request.data.at(0)))});
        if (budget == 0)
            return {};
        if (budget > 0)
            --budget;
        QList<QByteArray> &injected = queued[request.fc];
        if (!injected.isEmpty()) {
            a.fc = request.fc;
            a.request = request.bytes;
            a.reply = injected.takeFirst();
        } else {
            a = generate(request);
        }
        delay = delayMs;
    }
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    {
        std::unique_lock<std::mutex> guard(lock);
        if (held) {
            ++waiting;
            changed.notify_all();
            changed.wait(guard, [this] { return !held; });
            --waiting;
        }
        ++answered;
        if (settings.keepAnswers)
            answers.append(a);
        changed.notify_all();
    }
    return {a.reply};
}

SimStreaming::Answer SimStreaming::Core::generate(const simframe::Frame &request)
{
    Answer a;
    a.fc = request.fc;
    a.request = request.bytes;
    switch (request.fc) {
    case FC_TARGET_LIST:
        a.reply = targetList(request);
        a.record = bytesOf(model->targetList);
        break;
    case FC_RAW_DATA:
        a.reply = rawData();
        a.record = bytesOf(model->raw);
        break;
    case FC_RAW_SIGNALS:
        a.reply = rawSignals();
        a.record = bytesOf(model->raw);
        break;
    case FC_DETECTION:
        a.reply = detection();
        a.record = bytesOf(model->detection);
        break;
    case FC_RANGE_LIST:
        a.reply = rangeList();
        a.record = bytesOf(model->rangeList);
        break;
    default:
        a.reply = beam(request);
        a.record = bytesOf(model->beam);
        break;
    }
    return a;
}

QByteArray SimStreaming::Core::targetList(const simframe::Frame &request)
{
    const int list = request.data.isEmpty() ? 0 : quint8(request.data.at(0));
    const bool longForm = request.data.size() >= 2;   // n plus the format byte
    const bool fixedLength = settings.productCode == 8650;
    const int count = uniform(0, longForm && fixedLength ? 15 : 30);

    streamingTargetList_t &r = model->targetList;
    r.recordType = quint32(list <= 3 ? list : 14);
    r.payload.noTargetsFlag = 0;
    r.payload.targetListNumber = quint16(list);
    r.payload.nrOfTargets = quint16(count);
    QByteArray items;
    if (!longForm) {
        const double rangeUnit = rangeInMillimetres(settings.productCode) ? 1000.0 : 100.0;
        for (int i = 0; i < count; ++i) {
            const int signal = uniform(0, 255);
            const int velocity = uniform(-32768, 32767);
            const int range = uniform(0, 32767);
            const int angle = uniform(-9000, 9000);
            items += be8(signal) + simBe16(velocity) + simBe16(range) + simBe16(angle);
            tp_target_list_t &t = r.payload.targets[i];
            t.signal = float(signal);
            t.velocity = float(velocity / 100.0);
            t.range = float(range / rangeUnit);
            t.angle = float(angle / 100.0);
        }
        return sensor.sd2Reply(FC_TARGET_LIST, be8(list) + be8(count) + items);
    }
    // 14-byte items are decoded only under CW, FMCW down and single shot.
    const bool decoded = settings.modulation == 2 || settings.modulation == 3 || settings.modulation == 6;
    for (int i = 0; i < count; ++i) {
        const int signal = uniform(-9000, 9000);
        const qint32 velocity = uniform(-200000, 200000);
        const qint32 range = uniform(0, 250000000);
        const qint32 angle = uniform(-90000, 90000);
        items += simBe16(signal) + simBe32(velocity) + simBe32(range) + simBe32(angle);
        if (decoded) {
            tp_target_list_t &t = r.payload.targets[i];
            t.signal = float(signal / 100.0);
            t.velocity = float(velocity / 1000.0);
            t.range = float(range / 1000000.0);
            t.angle = float(angle / 1000.0);
        }
    }
    QByteArray body = be8(list) + be8(count) + items;
    if (fixedLength)
        body.append(QByteArray(k8650ListBytes - kSd3Overhead - body.size(), '\0'));
    return sensor.sd3Reply(FC_TARGET_LIST, body);
}

QByteArray SimStreaming::Core::rawData()
{
    const int channels = settings.rawChannels;
    const int samples = settings.rawBlocks * 16;
    streamingRawIQ_t &r = model->raw;
    r.recordType = 4;
    std::memset(r.channel, 0, sizeof r.channel);
    QByteArray body = be8(channels) + be8(settings.rawBlocks);
    body.reserve(2 + samples * channels * 3);
    for (int s = 0; s < samples; ++s) {
        for (int c = 0; c < channels; ++c) {
            const int i = uniform(0, 4095);
            const int q = uniform(0, 4095);
            body += be8(i >> 4) + be8(((i & 0x0F) << 4) | (q >> 8)) + be8(q);
            if (c < 4 && s < 2048) {
                r.channel[c][s].i = float(i);
                r.channel[c][s].q = float(q);
            }
        }
    }
    r.sampleCount = quint32(samples);
    r.channelCount = quint32(channels);
    r.modulation = quint32(settings.modulation);
    return sensor.sd3Reply(FC_RAW_DATA, body);
}

QByteArray SimStreaming::Core::rawSignals()
{
    const int values = settings.rawChannels;
    const int samples = settings.rawBlocks * 16;
    const bool floats = settings.productCode == 8640;
    streamingRawIQ_t &r = model->raw;
    r.recordType = 4;
    std::memset(r.channel, 0, sizeof r.channel);
    QByteArray body = be8(values) + be8(settings.rawBlocks) + be8(floats ? 4 : 2);
    body += simBe32(qint64(random()));   // four bytes the program skips
    for (int s = 0; s < samples; ++s) {
        for (int v = 0; v < values; ++v) {
            float value;
            if (floats) {
                value = float(uniform(-2000000, 2000000)) / 1024.0f;
                quint32 bits;
                std::memcpy(&bits, &value, sizeof bits);
                body += simBe32(bits);
            } else {
                const int raw = uniform(0, 65535);
                value = float(raw);
                body += simBe16(raw);
            }
            if (v < 4 && s < 2048) {
                iqSample_t &sample = r.channel[v / 2][s];
                (v % 2 == 0 ? sample.i : sample.q) = value;
            }
        }
    }
    r.sampleCount = quint32(samples);
    r.channelCount = quint32(qMin(values, 4) / 2);
    r.modulation = quint32(settings.modulation);
    return sensor.sd3Reply(FC_RAW_SIGNALS, body);
}

QByteArray SimStreaming::Core::detection()
{
    const quint8 b4 = settings.detectionHeader;
    const bool countByte = b4 & 0x80;
    const int bins = b4 == 0x80 ? 2048 : (b4 & 0x7F) * 16;
    // Every third frame carries no threshold (all second values FFFFh).
    const bool noThreshold = answered % 3 == 2;
    detectionPayload_t &d = model->detection.payload;
    model->detection.recordType = 5;
    QByteArray body = be8(b4);
    body.reserve(1 + bins * 4 + 1);
    for (int i = 0; i < bins; ++i) {
        const int first = uniform(-32768, 32767);
        const int second = noThreshold ? -1 : uniform(-32768, 32766);
        body += simBe16(first) + simBe16(second);
        d.firstValue[i] = qint16(first);
        d.secondValue[i] = qint16(second);
    }
    d.noThresholdFlag = noThreshold ? 1 : 0;
    d.binCount = quint32(bins);
    d.detectionCount = 256;
    if (countByte) {
        const int detections = uniform(0, 255);
        body += be8(detections);
        d.detectionCount = quint32(detections);
    }
    return sensor.sd3Reply(FC_DETECTION, body);
}

QByteArray SimStreaming::Core::rangeList()
{
    streamingRangeList_t &r = model->rangeList;
    r.recordType = 13;
    const qint32 first = uniform(-5000000, 5000000);
    const int second = uniform(-32768, 32767);
    const int third = uniform(-32768, 32767);
    QByteArray data = simBe32(first) + simBe16(second) + simBe16(third);
    r.values[2] = float(first / 1000.0);
    r.values[3] = float(second / 1000.0);
    r.values[4] = float(third / 100.0);
    for (int k = 0; k < 4; ++k) {
        const qint32 v = uniform(-100000000, 100000000);
        data += simBe32(v);
        r.values[5 + k] = float(v / 1000.0);
    }
    return sensor.sd2Reply(FC_RANGE_LIST, data);
}

QByteArray SimStreaming::Core::beam(const simframe::Frame &request)
{
    streamingBeam_t &r = model->beam;
    rotmanInfo_t &info = r.info;
    info.beamNumber = request.data.isEmpty() ? 0 : quint8(request.data.at(0));
    if (request.fc == FC_BEAM_VELOCITY) {
        const int v = uniform(-32768, 32767);
        r.recordType = 7;
        info.singleVelocity = float(v / 1000.0);
        return sensor.sd2Reply(FC_BEAM_VELOCITY, simBe16(v));
    }
    const int count = uniform(0, 30);
    info.noDataFlag = 0;
    QByteArray data = be8(count);
    if (request.fc == FC_BEAM_VELOCITIES) {
        r.recordType = 8;
        info.nrOfVelocities = quint32(count);
        for (int i = 0; i < count; ++i) {
            const int v = uniform(-32768, 32767);
            data += simBe16(v);
            info.velocities[i] = float(v / 1000.0);
        }
        return sensor.sd2Reply(FC_BEAM_VELOCITIES, data);
    }
    r.recordType = request.fc == FC_BEAM_TARGETS ? 9 : 12;
    info.nrOfTargets = quint32(count);
    for (int i = 0; i < count; ++i) {
        const int signal = uniform(0, 255);
        const int velocity = uniform(-32768, 32767);
        const int range = uniform(0, 32767);
        const int angle = uniform(-900, 900);
        data += be8(signal) + simBe16(velocity) + simBe16(range) + simBe16(angle);
        tp_target_list_t &t = info.targets[i];
        t.signal = float(signal);
        t.velocity = float(velocity / 1000.0);
        t.range = float(range / 1000.0);
        t.angle = float(angle / 10.0);
    }
    return sensor.sd2Reply(request.fc, data);
}
