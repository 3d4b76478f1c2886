// The simulated sensor's answers from its profile, its faults and its
// baud-rate change (see simdevice.h). Handlers run in the sensor's thread.
#include "simdevice.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace {

constexpr int kErrorEntries = 36;
constexpr int kBaudChangeWaitMs = 2000;

// The function codes whose sub-code selects the stored value; for others storeSubCode() gives 0,
// apart from its own rule for DF.
bool hasSubCode(quint8 fc)
{
    switch (fc) {
    case 0xD1: case 0xD2: case 0xD3: case 0xD4: case 0xD5: case 0xD6: case 0xD7: case 0xDE:
        return true;
    default:
        return false;
    }
}

} // namespace

// The state the handlers work on. Setters run in the test's thread and answers in the sensor's, so
// everything below the mutex is touched only with it held. The mutex is not recursive: a method
// that takes it must not be called by one that holds it.
struct SimDevice::Core {
    struct FaultEntry {
        quint8 fc;
        int subCode;
        Fault fault;
        int times;
        int delayMs;
    };

    explicit Core(SimSensor &s, const SimProfile &p) : sensor(s), profile(p) {}

    QList<QByteArray> answer(const simframe::Frame &request);
    QList<QByteArray> normalReply(const simframe::Frame &request, int subCode);
    QList<QByteArray> baudChangeReply(const simframe::Frame &request);
    QByteArray errorBufferReply() const;

    SimSensor &sensor;
    mutable std::mutex lock;   // everything below
    SimProfile profile;
    QList<FaultEntry> faults;
    quint32 errorTime = 0;
    QList<ErrorEntry> errors;
    bool answersBaudChange = true;
    QList<int> acknowledgedRates;
};

SimDevice::SimDevice(SimSensor &sensor, const SimProfile &profile)
    : m_core(std::make_shared<Core>(sensor, profile))
{
    // The lambdas capture this local pointer, not the device itself, so each handler keeps the
    // Core alive.
    const std::shared_ptr<Core> core = m_core;
    for (int fc : {0x41, 0x42, 0x61, 0xAE, 0xAF, 0xBC, 0xC9, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5,
                   0xD6, 0xD7, 0xDE, 0xDF}) {
        // One handler takes all sub-codes of its function code; telling them apart is left to
        // Core::answer().
        sensor.setReply(quint8(fc), SimSensor::kAnySubCode,
                        [core](const simframe::Frame &request) { return core->answer(request); });
    }
}

void SimDevice::setProfile(const SimProfile &profile)
{
    std::lock_guard<std::mutex> lock(m_core->lock);
    m_core->profile = profile;
}

SimProfile SimDevice::profile() const
{
    std::lock_guard<std::mutex> lock(m_core->lock);
    return m_core->profile;
}

void SimDevice::setFault(quint8 fc, int subCode, Fault fault, int times, int delayMs)
{
    std::lock_guard<std::mutex> lock(m_core->lock);
    // The newest goes to the front because answer() stops at the first match. A fault for one
    // sub-code set after one for any sub-code therefore wins for that sub-code.
    m_core->faults.prepend({fc, subCode, fault, times, delayMs});
}

void SimDevice::clearFaults()
{
    std::lock_guard<std::mutex> lock(m_core->lock);
    m_core->faults.clear();
}

void SimDevice::setErrorBuffer(quint32 time, const QList<ErrorEntry> &entries)
{
    std::lock_guard<std::mutex> lock(m_core->lock);
    m_core->errorTime = time;
    // Entries past the 36th are dropped, so errorBuffer() returns what is really answered.
    m_core->errors = entries.mid(0, kErrorEntries);
}

QList<SimDevice::ErrorEntry> SimDevice::errorBuffer() const
{
    std::lock_guard<std::mutex> lock(m_core->lock);
    return m_core->errors;
}

void SimDevice::setAnswersBaudChange(bool answers)
{
    std::lock_guard<std::mutex> lock(m_core->lock);
    m_core->answersBaudChange = answers;
}

QList<int> SimDevice::acknowledgedBaudRates() const
{
    std::lock_guard<std::mutex> lock(m_core->lock);
    return m_core->acknowledgedRates;
}

int SimDevice::storeSubCode(const simframe::Frame &request)
{
    if (request.fc == 0xDF)
        return request.data.isEmpty() ? 0 : quint8(request.data.at(0));   // the operation
    // A negative sub-code is raised to 0, so the store never sees one.
    return hasSubCode(request.fc) ? qMax(0, request.subCode()) : 0;
}

// Picks the first matching fault, uses up one of its times, then builds the reply. The lock covers
// only the search, because normalReply() takes the same mutex and a delay would block the setters.
QList<QByteArray> SimDevice::Core::answer(const simframe::Frame &request)
{
    const int subCode = storeSubCode(request);
    bool faulty = false;
    FaultEntry fault{};
    {
        std::lock_guard<std::mutex> guard(lock);
        for (int i = 0; i < faults.size(); ++i) {
            FaultEntry &f = faults[i];
            if (f.fc != request.fc || (f.subCode != SimSensor::kAnySubCode && f.subCode != subCode))
                continue;
            // Copied before the count is touched, as removeAt() leaves the reference f dangling.
            fault = f;
            faulty = true;
            // With times 2 the first request leaves 1 and the second removes the entry. Zero or a
            // negative count is never lowered, so such a fault stays until clearFaults().
            if (f.times > 0 && --f.times == 0)
                faults.removeAt(i);
            break;
        }
    }
    if (!faulty)
        return normalReply(request, subCode);

    // The silent and refusing faults skip normalReply(), so a write leaves the store unchanged.
    // The other faults go through it, and the write takes effect although its reply is spoiled or
    // late.
    switch (fault.fault) {
    case Fault::NoReply:
        return {};
    case Fault::Sd1Nak:
        return {sensor.sd1Reply(0xFD)};
    case Fault::Sd2Nak:
        return {sensor.sd2Reply(0xFD, QByteArray())};
    case Fault::WrongFc: {
        QList<QByteArray> replies = normalReply(request, subCode);
        for (QByteArray &r : replies) {
            // An SD2 frame has 7 bytes before its data and 2 after, so an 11-byte reply yields the
            // 2 bytes from index 7. Replies of other kinds pass unchanged.
            if (r.size() >= 9 && quint8(r.at(0)) == simframe::kSd2) {
                // D2 itself is answered as D4 and everything else as D2, so the code always
                // differs from the request's.
                const quint8 other = request.fc == 0xD2 ? 0xD4 : 0xD2;
                r = sensor.sd2Reply(other, r.mid(7, r.size() - 9));
            }
        }
        return replies;
    }
    case Fault::BadChecksum: {
        QList<QByteArray> replies = normalReply(request, subCode);
        for (QByteArray &r : replies) {
            // The check sum is the last byte but one. Adding 1 always changes it, with 0xFF
            // wrapping to 0x00.
            if (r.size() >= 2)
                r[r.size() - 2] = char(quint8(r.at(r.size() - 2)) + 1);
        }
        return replies;
    }
    case Fault::Delay:
        // Sleeps in the sensor's thread before the request is carried out, so a delayed write
        // reaches the store only afterwards.
        std::this_thread::sleep_for(std::chrono::milliseconds(fault.delayMs));
        return normalReply(request, subCode);
    }
    return {};
}

QList<QByteArray> SimDevice::Core::normalReply(const simframe::Frame &request, int subCode)
{
    const quint8 fc = request.fc;
    const quint16 sub = quint16(subCode);
    const QByteArray afterSub = request.data.mid(2);
    switch (fc) {
    case 0xAE:
        return baudChangeReply(request);
    case 0xD2: case 0xD4: case 0xD6: {
        // Some values are told apart by further bytes after the sub-code; the profile says how
        // many belong to the key.
        const QByteArray selector = afterSub.left(SimProfile::selectorLength(fc, sub));
        // Held over both the test and the read, so setProfile() cannot swap the profile between
        // them.
        std::lock_guard<std::mutex> guard(lock);
        // A value it does not have is refused the way a sensor refuses a request.
        if (!profile.has(fc, sub, selector))
            return {sensor.sd2Reply(0xFD, QByteArray())};
        return {sensor.sd2Reply(fc, profile.value(fc, sub, selector))};
    }
    case 0xD3: case 0xD5: case 0xD7: case 0x42: {
        std::lock_guard<std::mutex> guard(lock);
        profile.applyWrite(fc, sub, fc == 0x42 ? request.data : afterSub);   // 42 has no sub-code
        return {sensor.sd2Reply(fc, QByteArray())};
    }
    case 0xDE:
        // Sub-code 1 reads the buffer and 0 clears it; others are just acknowledged. No lock is
        // held here because errorBufferReply() takes it.
        if (sub == 0x0001)
            return {errorBufferReply()};
        if (sub == 0x0000) {
            std::lock_guard<std::mutex> guard(lock);
            errors.clear();
            errorTime = 0;
        }
        return {sensor.sd2Reply(fc, QByteArray())};
    case 0xDF:
        return {sensor.sd2Reply(fc, QByteArray(1, char(0)))};   // an EEPROM test passes
    default: {
        // D1 actions, the second protocol (41, AF, 61, C9), reset: from the
        // store when it has a value, else an acknowledgement without data.
        std::lock_guard<std::mutex> guard(lock);
        return {sensor.sd2Reply(fc, profile.value(fc, sub))};
    }
    }
}

QList<QByteArray> SimDevice::Core::baudChangeReply(const simframe::Frame &request)
{
    {
        std::lock_guard<std::mutex> guard(lock);
        if (!answersBaudChange)
            return {};
    }
    const QByteArray d = request.data;
    // The request carries the rate divided by 16, high byte first: 0E 10 is 3600, giving 57600.
    // Fewer than two bytes give 0.
    const int rate = d.size() >= 2 ? ((quint8(d.at(0)) << 8) | quint8(d.at(1))) * 16 : 0;
    // Answer at the new rate only: wait until the program's end runs at it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBaudChangeWaitMs);
    // Polled without the lock, so the setters stay usable during the wait. If the rate does not
    // match in time, there is no reply and nothing is logged.
    while (sensor.baudRate() != rate) {
        if (std::chrono::steady_clock::now() > deadline)
            return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    {
        std::lock_guard<std::mutex> guard(lock);
        // Logged before the reply is handed back, so a test that has seen the acknowledgement
        // finds the rate in the list.
        acknowledgedRates.append(rate);
    }
    return {sensor.sd2Reply(0xAE, QByteArray())};
}

QByteArray SimDevice::Core::errorBufferReply() const
{
    QByteArray body;
    {
        std::lock_guard<std::mutex> guard(lock);
        body = simBe32(errorTime);
        // The length never depends on how many errors are set: 4 bytes of time and 36 entries of
        // 10 bytes make 364, and the frame adds 6.
        for (int i = 0; i < kErrorEntries; ++i) {
            const ErrorEntry e = i < errors.size() ? errors.at(i) : ErrorEntry();
            body += simBe32(e.code) + simBe32(e.count) + simBe16(e.time);
        }
    }
    return sensor.sd3Reply(0xDE, body);   // 370 bytes
}
