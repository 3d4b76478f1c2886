// The simulated sensor's thread, request log and reply table. All master I/O
// happens in the sensor's thread; other threads hand it work through the
// locked state and a wake-up pipe.
#include "simsensor.h"

#include "ptypair.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kWriteStallMs = 1000;  // a master that takes no bytes for this long is given up

} // namespace

// Only sets up the objects and the zero point of the log times; the thread begins in start().
SimSensor::SimSensor(quint8 address)
    : m_pty(new PtyPair),
      m_wake(new WakePipe),
      m_started(std::chrono::steady_clock::now()),
      m_address(address)
{
}

// run() polls without a time-out, so the flag alone would go unnoticed and join() would hang; the
// wake-up makes it look. Without a successful start() there is no thread to join.
SimSensor::~SimSensor()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake->wake();
        m_thread.join();
    }
}

// Both the pty and the pipe must be open before the thread begins, because run() polls their
// descriptors from its first pass.
bool SimSensor::start(QString *error)
{
    std::string reason;
    if (!m_pty->open(&reason)) {
        if (error)
            *error = QString::fromStdString(reason);
        return false;
    }
    if (!m_wake->open(&reason)) {
        if (error)
            *error = QString::fromStdString(reason);
        return false;
    }
    m_thread = std::thread(&SimSensor::run, this);
    return true;
}

QString SimSensor::slavePath() const
{
    return QString::fromStdString(m_pty->slavePath());
}

quint8 SimSensor::address() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_address;
}

void SimSensor::setAddress(quint8 address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_address = address;
}

int SimSensor::baudRate() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pty->slaveBaudRate();
}

int SimSensor::bytesWaitingForProgram() const
{
    return m_pty->slaveInputBytes();
}

// Replaces an earlier handler for the same FC and sub-code. The handler runs in the sensor's
// thread for line input, but in the caller's thread for answer().
void SimSensor::setReply(quint8 fc, int subCode, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies[{fc, subCode}] = std::move(handler);
}

void SimSensor::setReply(quint8 fc, int subCode, const QList<QByteArray> &frames)
{
    // The frames are captured by value, so each matching request gets the same list, built with
    // the address valid when the frames were made.
    setReply(fc, subCode, [frames](const simframe::Frame &) { return frames; });
}

void SimSensor::removeReply(quint8 fc, int subCode)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.erase({fc, subCode});
}

void SimSensor::clearReplies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies.clear();
}

// address() takes m_mutex, so this and the two builders below must not be called with it held.
// Handlers run unlocked and may use them.
QByteArray SimSensor::sd1Reply(quint8 fc) const
{
    return simframe::sd1(simframe::kHostAddress, address(), fc);
}

QByteArray SimSensor::sd2Reply(quint8 fc, const QByteArray &data) const
{
    return simframe::sd2(simframe::kHostAddress, address(), fc, data);
}

QByteArray SimSensor::sd3Reply(quint8 fc, const QByteArray &body) const
{
    return simframe::sd3(simframe::kHostAddress, address(), fc, body);
}

void SimSensor::setReplyShape(const SimReplyShape &shape)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shape = shape;
    // Reseeding makes noise, chunk sizes and pauses repeat for the same seed and the same sequence
    // of writes.
    m_random.seed(shape.seed);
}

// Only queues the bytes; the sensor's thread writes them later, with the same shaping as replies.
// Once the line is closed they are dropped.
void SimSensor::send(const QByteArray &bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outgoing.append(bytes);
    }
    m_wake->wake();
}

QList<SimRequestRecord> SimSensor::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

QList<SimRequestRecord> SimSensor::takeRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<SimRequestRecord> log;
    // Taking and emptying the log under one lock means no request logged in between can be lost.
    log.swap(m_log);
    return log;
}

int SimSensor::requestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log.size();
}

// Counts the entries now in the log, junk and unanswered ones included, so it returns at once when
// enough are there already. Clearing or taking the log restarts the count.
bool SimSensor::waitForRequests(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_log.size() >= count; });
}

void SimSensor::clearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
}

// Returns only after the sensor's thread has closed the master. The flag also ends a paced write
// early. A second call finds m_unplugged set and does not wait.
void SimSensor::unplug()
{
    if (!m_thread.joinable())
        return;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_unplugRequested = true;
    lock.unlock();
    m_wake->wake();
    lock.lock();
    // The predicate covers a close that happens between the wake-up and this wait, whose
    // notification would otherwise be missed.
    m_changed.wait(lock, [&] { return m_unplugged; });
}

void SimSensor::run()
{
    simframe::RequestDecoder decoder;
    for (;;) {
        pollfd fds[2] = {{m_wake->readFd(), POLLIN, 0}, {m_pty->masterFd(), POLLIN, 0}};
        // After the line is closed only the pipe is polled, which keeps the thread alive to see
        // the stop flag.
        const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Draining comes before the shared state is read: a wake-up that arrives later leaves the
        // pipe readable and causes another pass.
        if (fds[0].revents & POLLIN)
            m_wake->drain();
        QList<QByteArray> outgoing;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
            if (m_unplugRequested && !m_unplugged)
                closeLine();
            outgoing.swap(m_outgoing);
        }
        // closeLine() may just have run, so the descriptor is checked again; output taken above is
        // discarded.
        if (m_pty->masterFd() < 0)
            continue;
        for (const QByteArray &bytes : outgoing)
            writeShaped(bytes);
        // Error and hang-up events count too, since the read in handleInput() tells what happened.
        if (count == 2 && fds[1].revents != 0)
            handleInput(decoder);
    }
}

// The caller must hold m_mutex, as both callers do. It runs in the sensor's thread only, so no
// read or write there can be using the master meanwhile.
void SimSensor::closeLine()
{
    m_pty->closeMaster();
    m_unplugged = true;
    m_changed.notify_all();
}

void SimSensor::handleInput(simframe::RequestDecoder &decoder)
{
    QByteArray input;
    char buffer[4096];
    for (;;) {
        // Reads until EAGAIN, which relies on a non-blocking master. A return of 0 is treated like
        // an error and closes the line.
        const ssize_t n = ::read(m_pty->masterFd(), buffer, sizeof buffer);
        if (n > 0) {
            input.append(buffer, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            break;
        // The line is dead (cannot happen while the slave is held open):
        // stop watching it rather than spin on the error.
        std::lock_guard<std::mutex> lock(m_mutex);
        closeLine();
        return;
    }
    if (input.isEmpty())
        return;
    // Rate and time are taken once, so all frames cut from this input carry the same values in the
    // log.
    const int baud = m_pty->slaveBaudRate();
    const qint64 msecs = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - m_started).count();
    for (const simframe::Frame &frame : decoder.feed(input)) {
        for (const QByteArray &reply : answerFrame(frame, msecs, baud))
            writeShaped(reply);
    }
}

// Uses its own decoder, so an incomplete frame is dropped at the end and never mixes with bytes
// from the line. Requests are logged as usual, but the replies are returned unshaped instead of
// written.
QList<QByteArray> SimSensor::answer(const QByteArray &requests)
{
    simframe::RequestDecoder decoder;
    const qint64 msecs = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - m_started).count();
    const int baud = baudRate();
    QList<QByteArray> replies;
    for (const simframe::Frame &frame : decoder.feed(requests))
        replies += answerFrame(frame, msecs, baud);
    return replies;
}

QList<QByteArray> SimSensor::answerFrame(const simframe::Frame &frame, qint64 msecs, int baudRate)
{
    SimRequestRecord record;
    record.msecs = msecs;
    record.baudRate = baudRate;
    record.frame = frame;
    record.frame.status = simframe::checkRequestAddress(frame, address());
    QList<QByteArray> replies;
    if (record.frame.status == simframe::Status::Ok) {
        // The handler runs without m_mutex, so it can call locking methods such as setReply()
        // without a deadlock.
        if (Handler handler = findHandler(frame.fc, frame.subCode()))
            replies = handler(record.frame);
    }
    record.answered = !replies.isEmpty();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Logged before the replies are written, so a thread woken by waitForRequests() may run
        // before the answer is on the line.
        m_log.append(record);
        m_changed.notify_all();
    }
    return replies;
}

// An exact sub-code wins over the kAnySubCode entry. The handler is returned as a copy, so
// removing it from another thread cannot destroy it while it runs.
SimSensor::Handler SimSensor::findHandler(quint8 fc, int subCode) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_replies.find({fc, subCode});
    if (it == m_replies.end())
        it = m_replies.find({fc, kAnySubCode});
    return it == m_replies.end() ? Handler() : it->second;
}

// All random draws happen under the lock because setReplyShape() reseeds the same generator.
// Writing and sleeping come after it, so other threads are not held up by a slow line.
void SimSensor::writeShaped(const QByteArray &bytes)
{
    QList<QByteArray> chunks;
    QList<int> pauses;
    bool paced = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        paced = m_shape.paced;
        const QByteArray line = simframe::garbage(m_shape.garbageBytes, m_random) + bytes;
        chunks = simframe::splitChunks(line, m_shape.maxChunk, m_random);
        // The distribution needs an upper bound not below 0, so a negative maximum means no pause.
        std::uniform_int_distribution<int> pause(0, qMax(0, m_shape.maxPauseMs));
        for (int i = 0; i < chunks.size(); ++i)
            pauses.append(pause(m_random));
    }
    const int baudRate = paced ? m_pty->slaveBaudRate() : 0;
    for (int i = 0; i < chunks.size(); ++i) {
        if (!writePaced(chunks.at(i), baudRate))
            return;
        if (pauses.at(i) > 0 && i + 1 < chunks.size())
            std::this_thread::sleep_for(std::chrono::milliseconds(pauses.at(i)));
    }
}

// Slices of 10 ms of line time, each written when the line would have
// carried the bytes before it. Gives up when the sensor stops or is
// unplugged, so a long frame at a low rate never holds either up.
bool SimSensor::writePaced(const QByteArray &bytes, int baudRate)
{
    if (baudRate <= 0)
        return m_pty->writeMaster(bytes.constData(), size_t(bytes.size()), kWriteStallMs);
    // Ten bit times per byte: 115200 baud gives 11520 bytes/s and slices of 115 bytes, 9600 baud
    // gives 960 and 9. The lower bounds keep very low rates from a zero divisor or an empty slice.
    const qint64 bytesPerSecond = qMax(1, baudRate / 10);
    const int slice = int(qMax<qint64>(1, bytesPerSecond / 100));
    const auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < bytes.size();) {
        if (stopRequested())
            return false;
        const int n = qMin(slice, bytes.size() - done);
        if (!m_pty->writeMaster(bytes.constData() + done, size_t(n), kWriteStallMs))
            return false;
        done += n;
        // Each wake time is counted from start, so late wake-ups do not add up: 115 bytes at 11520
        // bytes/s are due after 9982 microseconds. The long long factor avoids int overflow beyond
        // 2147 bytes.
        std::this_thread::sleep_until(start + std::chrono::microseconds(done * 1000000LL / bytesPerSecond));
    }
    return true;
}

bool SimSensor::stopRequested() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stop || m_unplugRequested;
}
