// The simulated sensor's streamed data and the records they should become
// (see simstreaming.h). Handlers run in the sensor's thread; the expected
// records are worked out from the generated values with the decoding rules
// written out here once more, apart from the program's decoders.
#include "simstreaming.h"

#include "pexa2310_types.h"
#include "simprofile.h"
#include "simscene.h"

#include <QMap>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <condition_variable>
#include <cstring>
#include <initializer_list>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr quint8 FC_TARGET_LIST = 0xDA;
constexpr quint8 FC_RAW_DATA = 0xDC;
constexpr quint8 FC_DETECTION = 0xDD;
constexpr quint8 FC_RAW_SIGNALS = 0xE0;
constexpr quint8 FC_RANGE_LIST = 0xE1;
// The four beam codes must stay consecutive: answer() picks out beam requests with a range test
// from FC_BEAM_VELOCITY to FC_BEAM_FILTERED.
constexpr quint8 FC_BEAM_VELOCITY = 0xCA;
constexpr quint8 FC_BEAM_VELOCITIES = 0xCB;
constexpr quint8 FC_BEAM_TARGETS = 0xCC;
constexpr quint8 FC_BEAM_FILTERED = 0xCD;

// Length of the whole frame: 218 - 6 leaves a body of 212 bytes, which is the list number, the
// count and exactly 15 items of 14 bytes.
constexpr int k8650ListBytes = 218;   // whatever the count says
constexpr int kSd3Overhead = 6;       // A2 DA SA FC ... FCS 16

// All the records the program stages, one per kind.
struct Model {
    // These records live on from answer to answer. A generator overwrites just what its frame
    // carries, so target entries past the new count keep the values of an earlier answer, and the
    // expected bytes include them.
    streamingTargetList_t targetList;
    streamingRawIQ_t raw;
    streamingDetection_t detection;
    streamingBeam_t beam;
    streamingRangeList_t rangeList;
};

// Takes a snapshot of the record's memory, padding included, so T has to be trivially copyable.
// The copy is independent of the model, which the next answer changes.
template <typename T>
QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

// Keeps the low eight bits and drops the rest, which the packing in rawData() relies on: ABCh
// becomes BCh.
QByteArray be8(int value)
{
    return QByteArray(1, char(value & 0xFF));
}

// Decides the unit of the 16-bit range in short target lists, and with it the reach: 32767 is
// 32.767 m in millimetres but 327.67 m in centimetres.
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

constexpr double kPi = 3.14159265358979323846;
constexpr double kSpeedOfLight = 299792458.0;

// Scene answers: noise of the ADC (counts of 12 bits), the detection data's
// noise floor and threshold (dB).
constexpr double kAdcNoise = 1.5;
constexpr double kFloorDb = 8.0;
constexpr double kThresholdDb = 16.0;

// ADC counts (12 bits) of an echo of this strength: 6 at 20 dB, 600 at 90 dB,
// so two echoes and the noise stay inside the ADC's range.
double amplitudeOf(double signalDb)
{
    return 6.0 * std::pow(10.0, (signalDb - 20.0) / 35.0);
}

// Clamps before rounding, so the result always lies within the limits given and the cast cannot
// overflow as long as they fit 32 bits; the largest used here is 2e9. Halves go away from zero:
// 2.5 gives 3, -2.5 gives -3.
qint32 rounded(double value, double low, double high)
{
    return qint32(std::lround(std::clamp(value, low, high)));
}

// Signed, so FFFFh reads as -1; data shorter than two bytes reads as 0.
int be16At(const QByteArray &data)
{
    return data.size() >= 2 ? qint16((quint8(data.at(0)) << 8) | quint8(data.at(1))) : 0;
}

// Unsigned, unlike be16At(). Data shorter than four bytes reads as 0, which settingsForProduct()
// takes as "no sweep known".
quint32 be32At(const QByteArray &data)
{
    if (data.size() < 4)
        return 0;
    return (quint32(quint8(data.at(0))) << 24) | (quint32(quint8(data.at(1))) << 16)
         | (quint32(quint8(data.at(2))) << 8) | quint32(quint8(data.at(3)));
}

// True where a target's range sets the tone's frequency and detection bins count range; otherwise
// both follow the velocity.
bool isFmcw(qint32 modulation)
{
    return modulation == 3 || modulation == 6 || modulation == 11;
}

} // namespace

// State shared between the test's thread, through SimStreaming's setters and waits, and the thread
// that runs the reply handlers. The handlers hold it by shared_ptr, so it lives as long as any of
// them does; the sensor is held by reference and has to outlive its use here.
struct SimStreaming::Core {
    Core(SimSensor &s, const Settings &st)
        : sensor(s), settings(st), random(st.seed), model(new Model()),
          scene(st.scene, st.productCode), started(std::chrono::steady_clock::now()) {}

    QList<QByteArray> answer(const simframe::Frame &request);
    // This and the generators below expect the lock to be held by answer(): they draw from the
    // random engine, read the settings and fill the model.
    Answer generate(const simframe::Frame &request);
    QByteArray targetList(const simframe::Frame &request);
    QByteArray rawData();
    QByteArray rawSignals();
    QByteArray detection();
    QByteArray rangeList();
    QByteArray beam(const simframe::Frame &request);

    // Both ends are included. All draws come from the one seeded engine, so adding, removing or
    // reordering a draw changes every random value after it.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    // A new distribution for each call keeps no second value back, so the state lies in the engine
    // alone.
    double gauss(double sigma) { return std::normal_distribution<double>(0.0, sigma)(random); }

    // Chooses between the two sources of data in every generator: the scene's targets, or random
    // values when the scene is not valid.
    bool inScene() const { return scene.isValid(); }
    double time() const;
    QList<SimTarget> targets() const { return scene.targetsAt(time()); }
    // Per pair of a raw frame, the complex samples of the scene's echoes (no
    // offset, no noise), in 12-bit counts.
    std::vector<std::vector<std::complex<double>>> echoes(int pairs, int samples) const;
    QByteArray sceneTargetList(int list, bool longForm, bool fixedLength);
    QByteArray sceneDetection();
    QByteArray sceneRangeList();
    QByteArray sceneBeam(const simframe::Frame &request);

    SimSensor &sensor;
    mutable std::mutex lock;   // everything below
    // One condition for three different waits (release of a hold, number of held answers, number
    // of kept answers), hence notify_all and a predicate at every wait.
    mutable std::condition_variable changed;
    Settings settings;
    std::mt19937 random;
    std::unique_ptr<Model> model;
    // Requests still to be answered: negative is without limit, 0 is silence, and a positive
    // number counts down by one per answer.
    int budget = -1;
    int delayMs = 0;
    bool held = false;
    int waiting = 0;   // answers held back
    // Frames to send in place of generated ones, by function code, first in first out.
    QMap<quint8, QList<QByteArray>> queued;
    // Also paces the random detection frames, which leave out the threshold by this count;
    // answers.size() would not do, as it stays 0 when answers are not kept.
    int answered = 0;   // answers given, kept or not
    QList<Answer> answers;
    QList<BeamRequest> beams;
    SimScene scene;
    std::chrono::steady_clock::time_point started;
    bool timeHeld = false;
    double heldTime = 0;
};

// Call with the lock held. Each call reads the clock anew, so a generator fetches its targets once
// and builds the whole frame from that one moment.
double SimStreaming::Core::time() const
{
    if (timeHeld)
        return heldTime;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

// Stops the scene at this moment: later answers show the same targets until another call moves the
// time, which makes their positions independent of how fast the test runs.
void SimStreaming::setSceneTime(double seconds)
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->timeHeld = true;
    m_core->heldTime = seconds;
}

// The handlers capture the shared Core and not this object, so a request that arrives while or
// after this object goes away still finds valid state.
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

// With 3, the next three requests are answered and the fourth gets no frame. Queued frames use up
// the budget as generated ones do; beam requests are still logged once it is spent.
void SimStreaming::setReplyBudget(int replies)
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->budget = replies;
}

// Read while an answer is being made, so a change counts from the next request on. The delay comes
// before a hold, not after it.
void SimStreaming::setReplyDelayMs(int ms)
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->delayMs = ms;
}

// The reply is already generated when it is held, so it carries the data of the time of the
// request. The thread running the handler blocks until releaseReplies().
void SimStreaming::holdReplies()
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->held = true;
}

// A held answer tests the flag again when it wakes, so a holdReplies() right after this call may
// catch the same answer once more.
void SimStreaming::releaseReplies()
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    m_core->held = false;
    m_core->changed.notify_all();
}

// Returns at once if enough answers are held already, and false if the time runs out first.
bool SimStreaming::waitForHeldReplies(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> guard(m_core->lock);
    return m_core->changed.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                                    [&] { return m_core->waiting >= count; });
}

// The frame goes out exactly as given, broken or not, for the next request with this code. Its
// Answer has an empty record, and neither the random engine nor the model moves. Budget, delay and
// hold apply as usual.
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

// Counts kept answers, so it stays 0 while keepAnswers is off.
int SimStreaming::answerCount() const
{
    std::lock_guard<std::mutex> guard(m_core->lock);
    return m_core->answers.size();
}

// An answer is counted just before its handler returns the frame, so success means the reply is
// decided, not that the program has received it. With keepAnswers off, a count above 0 ends in the
// timeout.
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

// The types are the ones the generators below write into recordType: lists 0 to 3 under their own
// number and 14 for higher lists, 4 for both raw formats. An unknown type gives 0.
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
    // A code in none of the lists keeps the default shape set above.
    for (const Shape &s : shapes) {
        if (std::find(s.codes.begin(), s.codes.end(), int(productCode)) != s.codes.end())
            shape = s;
    }
    Settings settings;
    settings.productCode = productCode;
    settings.modulation = shape.modulation;
    // DC counts I/Q pairs but E0 counts single values, so two pairs are 2 in one format and 4 in
    // the other.
    settings.rawChannels = shape.multiChannel ? 2 * shape.pairs : shape.pairs;
    // The wire counts samples in blocks of 16 to fit a byte: 2048 samples are 128 blocks, 256 are
    // 16. A sample number that is no multiple of 16 would be cut down.
    settings.rawBlocks = shape.samples / 16;
    // With a count byte; 80h alone means 2048 bins.
    settings.detectionHeader = quint8(0x80 | (shape.detectionBins / 16 & 0x7F));

    // The bins as the program's processing reads them for this product: the
    // FMCW range per bin by the frequency channel (the sweep it stands for),
    // the FFT length of firmware 1.x, the Doppler velocity per bin and the
    // FSK phase rule; detection data in range bins of the sweep bandwidth
    // (of which the 61 GHz models sample 128/133) or in Doppler bins.
    const SimProfile profile = SimProfile::forProduct(productCode);
    // A profile value too short to read gives 0 here, which selects the factor for the other
    // channels below.
    const int channel = be16At(profile.value(0xD2, 0x0004));
    const double sweep = double(be32At(profile.value(0xD2, 0x0008)));
    struct PerChannel {
        double channel2, channel3, others;
    };
    PerChannel fmcw{1.5, 1.5, 0.6};   // 24 GHz: 100 MHz, 100 MHz, 250 MHz
    if (productCode == 9150)
        fmcw = {0.15, 0.15, 0.025};
    else if (productCode == 2380)
        fmcw = {0.15, 0.3, 0.075};
    settings.rangePerBin = channel == 2 ? fmcw.channel2 : channel == 3 ? fmcw.channel3 : fmcw.others;
    const bool fmcwModel = isFmcw(shape.modulation);
    // The FFT may be shorter than the frame: the 61 GHz FMCW models send 2048 samples, yet a bin
    // stands for 1/256 cycle per sample.
    settings.fftLength = productCode == 9150 || productCode == 2380 ? 1024 : fmcwModel ? 256 : shape.samples;
    // FSK needs a second frequency to compare with, so the 2440, with modulation 0 but a single
    // pair, does not count and gets the plain Doppler factor.
    const bool fsk = shape.modulation == 0 && shape.pairs >= 2;
    // The multi-beam model (code 2) has its own FSK factors.
    const bool multiBeam = productCode == 2;
    settings.velocityPerBin = !fsk ? 0.09753528 : multiBeam ? 0.060881317 : 0.812794;
    settings.fskRangePerRadian = 7.957747;
    settings.fskRangePerVelocity = multiBeam ? 1.6082667 : 0.12062;
    settings.detectionOverVelocity = !fmcwModel;
    if (fmcwModel) {
        const bool sampledShare = shape.multiChannel;   // the 61 GHz models
        // Range resolution c / 2B: a sweep of 250 MHz gives 0.600 m per bin, or 0.623 m when
        // 128/133 of it is sampled. Without a sweep, the raw data's range per bin stands in and
        // avoids a division by zero.
        settings.detectionBinSize = sweep > 0 ? kSpeedOfLight / (2.0 * sweep * (sampledShare ? 128.0 / 133.0 : 1.0))
                                              : settings.rangePerBin;
    } else {
        // Spreads the velocity span of the FFT over the detection bins: for the 2440, 0.0975 m/s
        // times 2048 over 1024 bins is 0.195 m/s each.
        settings.detectionBinSize = settings.velocityPerBin * settings.fftLength / shape.detectionBins;
    }
    return settings;
}

// Runs in three steps: make the answer under the lock, sleep without it, then take it again to
// wait out a hold and log. The setters and waits therefore stay usable while a reply is delayed or
// held.
QList<QByteArray> SimStreaming::Core::answer(const simframe::Frame &request)
{
    int delay = 0;
    Answer a;
    {
        std::lock_guard<std::mutex> guard(lock);
        // Logged before the budget is looked at, so a request that gets no reply is recorded too.
        // A request without data is noted as beam -1.
        if (settings.keepAnswers && request.fc >= FC_BEAM_VELOCITY && request.fc <= FC_BEAM_FILTERED)
            beams.append({request.fc, request.data.isEmpty() ? -1 : int(quint8(request.data.at(0)))});
        // Leaves before anything is generated or counted, so a silent request disturbs neither the
        // random sequence nor the number of answers.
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
        // Copied so that the sleep below needs no lock.
        delay = delayMs;
    }
    if (delay > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    {
        std::unique_lock<std::mutex> guard(lock);
        if (held) {
            // Announced before waiting, which is what waitForHeldReplies() looks for. The wait
            // gives up the lock, so releaseReplies() can get in.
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

// The reply has to be made first: the generator fills the model as it builds the frame, and the
// record is a copy of the model afterwards.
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
    // Just the four beam codes get here, as the constructor registers no others.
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
    // Wire units per metre, for short items; long ones are in micrometres for every product.
    const double rangeUnit = rangeInMillimetres(settings.productCode) ? 1000.0 : 100.0;

    // Items as the wire carries them: short signal, velocity, range, angle in
    // 1 dB, 0.01 m/s, mm or cm, 0.01 degrees; long ones in 0.01 dB, mm/s, um
    // and millidegrees.
    struct Item {
        int signal;
        qint32 velocity, range, angle;
    };
    QList<Item> made;
    if (!inScene()) {
        // 15 long items are the most that fit the 8650's fixed frame; one more would make the
        // padding length below negative.
        const int count = uniform(0, longForm && fixedLength ? 15 : 30);
        for (int i = 0; i < count; ++i) {
            Item t;
            if (!longForm) {
                t.signal = uniform(0, 255);
                t.velocity = uniform(-32768, 32767);
                t.range = uniform(0, 32767);
                t.angle = uniform(-9000, 9000);
            } else {
                t.signal = uniform(-9000, 9000);
                t.velocity = uniform(-200000, 200000);
                t.range = uniform(0, 250000000);
                t.angle = uniform(-90000, 90000);
            }
            made.append(t);
        }
    } else {
        for (const SimTarget &t : targets()) {
            if (!longForm) {
                // A range the 16 bits cannot carry is not reported.
                if (t.range * rangeUnit > 32767)
                    continue;
                // Scene values become whole wire units first, and the expected record is worked
                // out from these, so it holds what the frame can carry and not the scene's finer
                // value.
                made.append({rounded(t.signal, 0, 255), rounded(t.velocity * 100, -32768, 32767),
                             rounded(t.range * rangeUnit, 0, 32767), rounded(t.angle * 100, -9000, 9000)});
            } else {
                made.append({rounded(t.signal * 100, -32768, 32767), rounded(t.velocity * 1000, -1e9, 1e9),
                             rounded(t.range * 1e6, 0, 2e9), rounded(t.angle * 1000, -90000, 90000)});
            }
        }
    }

    streamingTargetList_t &r = model->targetList;
    // Lists above 3 share type 14; targetListNumber tells them apart.
    r.recordType = quint32(list <= 3 ? list : 14);
    r.payload.noTargetsFlag = 0;
    r.payload.targetListNumber = quint16(list);
    r.payload.nrOfTargets = quint16(made.size());
    QByteArray items;
    if (!longForm) {
        for (int i = 0; i < made.size(); ++i) {
            const Item &m = made.at(i);
            // Seven bytes an item. A velocity of -150 goes out as a 16-bit number and is expected
            // as -1.5 m/s; a range of 12345 is expected as 12.345 m or 123.45 m, by the unit.
            items += be8(m.signal) + simBe16(m.velocity) + simBe16(m.range) + simBe16(m.angle);
            tp_target_list_t &t = r.payload.targets[i];
            t.signal = float(m.signal);
            t.velocity = float(m.velocity / 100.0);
            t.range = float(m.range / rangeUnit);
            t.angle = float(m.angle / 100.0);
        }
        return sensor.sd2Reply(FC_TARGET_LIST, be8(list) + be8(made.size()) + items);
    }
    // 14-byte items are decoded only under CW, FMCW down and single shot.
    const bool decoded = settings.modulation == 2 || settings.modulation == 3 || settings.modulation == 6;
    for (int i = 0; i < made.size(); ++i) {
        const Item &m = made.at(i);
        items += simBe16(m.signal) + simBe32(m.velocity) + simBe32(m.range) + simBe32(m.angle);
        // Under other modulations the items are sent and counted, but the model keeps its earlier
        // targets, as the expected record must.
        if (decoded) {
            tp_target_list_t &t = r.payload.targets[i];
            t.signal = float(m.signal / 100.0);
            t.velocity = float(m.velocity / 1000.0);
            t.range = float(m.range / 1000000.0);
            t.angle = float(m.angle / 1000.0);
        }
    }
    QByteArray body = be8(list) + be8(made.size()) + items;
    // Zeros after the last item: with three items the body has 2 + 42 = 44 bytes and gets 168
    // more.
    if (fixedLength)
        body.append(QByteArray(k8650ListBytes - kSd3Overhead - body.size(), '\0'));
    return sensor.sd3Reply(FC_TARGET_LIST, body);
}

std::vector<std::vector<std::complex<double>>> SimStreaming::Core::echoes(int pairs, int samples) const
{
    std::vector<std::vector<std::complex<double>>> wave(size_t(std::max(pairs, 0)),
                                                        std::vector<std::complex<double>>(size_t(samples)));
    const bool fmcw = isFmcw(settings.modulation);
    const bool fsk = settings.modulation == 0 && pairs >= 2;
    // Echoes add up, as at a real receiver. With no target in view the samples stay zero, but the
    // result still has its full size.
    for (const SimTarget &t : targets()) {
        // FMCW: the beat frequency of the range; else the Doppler tone.
        const double bin = fmcw ? t.range / settings.rangePerBin : t.velocity / settings.velocityPerBin;
        // At 1.5 m per bin and an FFT of 256, a target at 15 m falls in bin 10, so it turns 10/256
        // of a cycle per sample. A negative velocity gives a negative frequency, which complex
        // samples can show.
        const double cycles = bin / settings.fftLength;   // per sample
        // FSK: the second frequency's echo is shifted by the phase its range
        // and velocity give; elsewhere the receivers (half a wavelength apart)
        // see the angle's phase.
        const double step = fsk ? (settings.fskRangePerVelocity * t.velocity - t.range) / settings.fskRangePerRadian
                                : kPi * std::sin(t.angle * kPi / 180.0);
        const double amplitude = amplitudeOf(t.signal);
        // The fraction of a metre sets the start phase: 12.25 m begins a quarter turn in. It is
        // the same for all pairs, so the phase between pairs comes from the step alone.
        const double start = 2 * kPi * std::fmod(t.range, 1.0);
        // Pair p is turned by p steps. An angle of 30 degrees gives a step of pi/2; under FSK a
        // still target at 7.957747 m gives -1 radian.
        for (int p = 0; p < pairs; ++p) {
            for (int n = 0; n < samples; ++n)
                wave[size_t(p)][size_t(n)] += std::polar(amplitude, 2 * kPi * cycles * n + start + p * step);
        }
    }
    return wave;
}

// Builds a DC frame: channel count, block count, then for each sample one packed I/Q pair per
// channel.
QByteArray SimStreaming::Core::rawData()
{
    const int channels = settings.rawChannels;
    const int samples = settings.rawBlocks * 16;
    streamingRawIQ_t &r = model->raw;
    r.recordType = 4;
    // Clears samples and channels this frame may not reach, so nothing of an earlier, larger frame
    // stays.
    std::memset(r.channel, 0, sizeof r.channel);
    QByteArray body = be8(channels) + be8(settings.rawBlocks);
    body.reserve(2 + samples * channels * 3);
    // Empty only for random data; a scene without targets still gives zero samples, and then the
    // frame shows noise around the middle of the range.
    const auto wave = inScene() ? echoes(channels, samples) : decltype(echoes(0, 0))();
    for (int s = 0; s < samples; ++s) {
        for (int c = 0; c < channels; ++c) {
            int i, q;
            if (wave.empty()) {
                i = uniform(0, 4095);
                q = uniform(0, 4095);
            } else {
                const std::complex<double> x = wave[size_t(c)][size_t(s)];
                // 2048 is the middle of the 12-bit range, so the echo can swing both ways; the
                // clamp acts like a converter at its limit.
                i = rounded(2048 + x.real() + gauss(kAdcNoise), 0, 4095);
                q = rounded(2048 + x.imag() + gauss(kAdcNoise), 0, 4095);
            }
            // Two 12-bit values in three bytes: I = ABCh and Q = 123h become AB C1 23.
            body += be8(i >> 4) + be8(((i & 0x0F) << 4) | (q >> 8)) + be8(q);
            // The record has room for 4 channels of 2048 samples; what lies beyond is sent but not
            // expected in it.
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
    // The third byte is the size of a value: 4 for floats, 2 for integers.
    QByteArray body = be8(values) + be8(settings.rawBlocks) + be8(floats ? 4 : 2);
    body += simBe32(qint64(random()));   // four bytes the program skips
    // 16-bit samples: the 12-bit counts times 16.
    const auto wave = inScene() ? echoes(values / 2, samples) : decltype(echoes(0, 0))();
    for (int s = 0; s < samples; ++s) {
        for (int v = 0; v < values; ++v) {
            float value;
            double scene = 0;
            if (!wave.empty()) {
                const std::complex<double> x = size_t(v / 2) < wave.size() ? wave[size_t(v / 2)][size_t(s)] : 0.0;
                scene = 16.0 * ((v % 2 == 0 ? x.real() : x.imag()) + gauss(kAdcNoise));
            }
            if (floats) {
                // Whole numbers up to 2000000 divided by 1024 are exact in a float, and the record
                // takes the very value whose bits are sent. Scene floats swing around zero,
                // without the offset the integers have.
                value = wave.empty() ? float(uniform(-2000000, 2000000)) / 1024.0f : float(scene);
                quint32 bits;
                // Copies the bit pattern, which a cast through a pointer could not do legally.
                std::memcpy(&bits, &value, sizeof bits);
                body += simBe32(bits);
            } else {
                // The middle of the 16-bit range is the zero line, as 2048 is for 12 bits.
                const int raw = wave.empty() ? uniform(0, 65535) : rounded(32768 + scene, 0, 65535);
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
    // Back from values to pairs, and no more than the two that the loop stores.
    r.channelCount = quint32(qMin(values, 4) / 2);
    r.modulation = quint32(settings.modulation);
    return sensor.sd3Reply(FC_RAW_SIGNALS, body);
}

QByteArray SimStreaming::Core::detection()
{
    const quint8 b4 = settings.detectionHeader;
    const bool countByte = b4 & 0x80;
    // The low seven bits count blocks of 16 bins: C0h is 64 blocks or 1024 bins, 90h is 256. 2048
    // bins would need 128 blocks, which leaves those bits zero, so 80h is a case of its own.
    const int bins = b4 == 0x80 ? 2048 : (b4 & 0x7F) * 16;
    // Every third frame carries no threshold (all second values FFFFh); a
    // scene's frames always carry one.
    const bool noThreshold = !inScene() && answered % 3 == 2;
    // The scene's spectrum and threshold in dB: a noise floor, a peak at each
    // target's bin (its neighbours 6 and 15 dB down) and a threshold falling
    // from near the first bins, between the floor and the peaks.
    std::vector<double> spectrum, threshold;
    int detections = 0;
    if (inScene()) {
        spectrum.resize(size_t(bins));
        threshold.resize(size_t(bins));
        for (int i = 0; i < bins; ++i) {
            spectrum[size_t(i)] = kFloorDb + gauss(1.0);
            // Starts at 24 dB in bin 0, is near 18.9 dB at bin 20 and settles at 16 dB.
            threshold[size_t(i)] = kThresholdDb + 8.0 * std::exp(-i / 20.0);
        }
        for (const SimTarget &t : targets()) {
            double at = (settings.detectionOverVelocity ? t.velocity : t.range) / settings.detectionBinSize;
            // With 1024 bins, a velocity two bins below zero lands in bin 1022.
            if (at < 0)
                at += bins;   // the Doppler spectrum's negative half
            const int peak = int(std::lround(at));
            // A target beyond the last bin is neither drawn nor counted.
            if (peak < 0 || peak >= bins)
                continue;
            for (int d = -2; d <= 2; ++d) {
                const int k = peak + d;
                // Takes the stronger level where peaks overlap, so a weak target cannot lower a
                // strong neighbour.
                if (k >= 0 && k < bins)
                    spectrum[size_t(k)] = std::max(spectrum[size_t(k)], t.signal - (d == 0 ? 0 : std::abs(d) == 1 ? 6 : 15));
            }
            // Counts targets, not bins: the neighbours raised above the threshold add nothing.
            if (t.signal > threshold[size_t(peak)])
                ++detections;
        }
    }
    detectionPayload_t &d = model->detection.payload;
    model->detection.recordType = 5;
    QByteArray body = be8(b4);
    body.reserve(1 + bins * 4 + 1);
    for (int i = 0; i < bins; ++i) {
        int first, second;
        if (spectrum.empty()) {
            first = uniform(-32768, 32767);
            // The flag depends on all answers given so far, whatever their code: it is set for the
            // third, the sixth and so on.
            second = noThreshold ? -1 : uniform(-32768, 32766);
        } else {
            first = rounded(spectrum[size_t(i)] * 10, -32768, 32767);   // tenths of a dB
            second = rounded(threshold[size_t(i)] * 10, -32768, 32766);
        }
        body += simBe16(first) + simBe16(second);
        // The record keeps the raw 16-bit numbers; a scene's 8.0 dB is stored as 80.
        d.firstValue[i] = qint16(first);
        d.secondValue[i] = qint16(second);
    }
    d.noThresholdFlag = noThreshold ? 1 : 0;
    d.binCount = quint32(bins);
    // Stays when the frame has no count byte; a real count ends at 255, so the two cannot be
    // confused.
    d.detectionCount = 256;
    if (countByte) {
        if (!inScene())
            detections = uniform(0, 255);
        body += be8(detections);
        d.detectionCount = quint32(detections);
    }
    return sensor.sd3Reply(FC_DETECTION, body);
}

QByteArray SimStreaming::Core::rangeList()
{
    // absolute range (um), signal (mV at the ADC), temperature (0.01 degrees),
    // then the spread of the range: standard deviation, variance, minimum
    // and maximum (um); the scene reports its nearest target.
    qint32 first;
    int second, third;
    qint32 spread[4];
    if (!inScene()) {
        first = uniform(-5000000, 5000000);
        second = uniform(-32768, 32767);
        third = uniform(-32768, 32767);
        for (qint32 &v : spread)
            v = uniform(-100000000, 100000000);
    } else {
        const QList<SimTarget> all = targets();
        // Nothing in view: a range above what the program takes as measured.
        const double range = all.isEmpty() ? 999999000.0 : all.first().range * 1e6;
        first = rounded(range, 0, 2e9);
        // Converter counts to millivolts at 3300 mV for 4096 counts: an echo of 90 dB has 600
        // counts, which gives 483 mV.
        second = all.isEmpty() ? 0 : rounded(amplitudeOf(all.first().signal) * 3300.0 / 4096.0, 0, 32767);
        third = 2350;
        spread[0] = 500;
        spread[1] = 250;
        // The clamp keeps the minimum from going negative for a target closer than 1 mm.
        spread[2] = rounded(range - 1000, 0, 2e9);
        spread[3] = rounded(range + 1000, 0, 2e9);
    }
    streamingRangeList_t &r = model->rangeList;
    r.recordType = 13;
    QByteArray data = simBe32(first) + simBe16(second) + simBe16(third);
    // Micrometres become millimetres, millivolts volts. Entries 0 and 1 are not set here and keep
    // what the model holds.
    r.values[2] = float(first / 1000.0);
    r.values[3] = float(second / 1000.0);
    r.values[4] = float(third / 100.0);
    for (int k = 0; k < 4; ++k) {
        data += simBe32(spread[k]);
        r.values[5 + k] = float(spread[k] / 1000.0);
    }
    return sensor.sd2Reply(FC_RANGE_LIST, data);
}

QByteArray SimStreaming::Core::beam(const simframe::Frame &request)
{
    streamingBeam_t &r = model->beam;
    rotmanInfo_t &info = r.info;
    // A request without data is answered for beam 0, although answer() logs it as -1.
    const int beamNumber = request.data.isEmpty() ? 0 : quint8(request.data.at(0));
    info.beamNumber = quint8(beamNumber);
    // The scene's targets in the beam asked for, strongest first; ranges the
    // 16 bits (mm) cannot carry are not reported.
    QList<SimTarget> inBeam;
    if (inScene()) {
        for (const SimTarget &t : targets()) {
            if (t.beam == beamNumber && t.range * 1000 <= 32767)
                inBeam.append(t);
        }
        // The order matters beyond the list itself: the single-velocity and filtered answers take
        // the first entry as the strongest.
        std::sort(inBeam.begin(), inBeam.end(),
                  [](const SimTarget &x, const SimTarget &y) { return x.signal > y.signal; });
    }
    if (request.fc == FC_BEAM_VELOCITY) {
        // A scene with nothing in this beam reports a velocity of 0, as this reply has no count
        // that could say "none".
        const int v = !inScene() ? uniform(-32768, 32767)
                    : inBeam.isEmpty() ? 0 : rounded(inBeam.first().velocity * 1000, -32768, 32767);
        r.recordType = 7;
        info.singleVelocity = float(v / 1000.0);
        return sensor.sd2Reply(FC_BEAM_VELOCITY, simBe16(v));
    }
    // A filtered reply reports one target at most from a scene; random data ignores this and may
    // carry up to 30.
    if (request.fc == FC_BEAM_FILTERED && inBeam.size() > 1)
        inBeam = inBeam.mid(0, 1);
    const int count = inScene() ? inBeam.size() : uniform(0, 30);
    info.noDataFlag = 0;
    QByteArray data = be8(count);
    if (request.fc == FC_BEAM_VELOCITIES) {
        r.recordType = 8;
        info.nrOfVelocities = quint32(count);
        for (int i = 0; i < count; ++i) {
            // In mm/s, ten times finer than the short target list, so the 16 bits end at 32.767
            // m/s.
            const int v = inScene() ? rounded(inBeam.at(i).velocity * 1000, -32768, 32767) : uniform(-32768, 32767);
            data += simBe16(v);
            info.velocities[i] = float(v / 1000.0);
        }
        return sensor.sd2Reply(FC_BEAM_VELOCITIES, data);
    }
    r.recordType = request.fc == FC_BEAM_TARGETS ? 9 : 12;
    info.nrOfTargets = quint32(count);
    for (int i = 0; i < count; ++i) {
        int signal, velocity, range, angle;
        if (inScene()) {
            const SimTarget &t = inBeam.at(i);
            signal = rounded(t.signal, 0, 255);
            velocity = rounded(t.velocity * 1000, -32768, 32767);
            range = rounded(t.range * 1000, 0, 32767);
            // Tenths of a degree, where the short target list uses hundredths: 12.5 degrees goes
            // out as 125.
            angle = rounded(t.angle * 10, -900, 900);
        } else {
            signal = uniform(0, 255);
            velocity = uniform(-32768, 32767);
            range = uniform(0, 32767);
            angle = uniform(-900, 900);
        }
        // Seven bytes in the order of a short target list item, but the range is in millimetres
        // for every product.
        data += be8(signal) + simBe16(velocity) + simBe16(range) + simBe16(angle);
        tp_target_list_t &t = info.targets[i];
        t.signal = float(signal);
        t.velocity = float(velocity / 1000.0);
        t.range = float(range / 1000.0);
        t.angle = float(angle / 10.0);
    }
    return sensor.sd2Reply(request.fc, data);
}
