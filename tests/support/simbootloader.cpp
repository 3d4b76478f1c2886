// The simulated bootloader's thread; all master I/O happens there (see
// simbootloader.h). Requests are cut from the byte stream 16 bytes at a time.
#include "simbootloader.h"

#include "ptypair.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int kRequestSize = 16;
constexpr int kRate = 57600;
constexpr int kWriteStallMs = 1000;

QByteArray expectedRequest()
{
    QByteArray r(kRequestSize, '\0');
    r[1] = char(0x10);
    r[kRequestSize - 1] = char(0x10);
    return r;
}

void appendWord(QByteArray &bytes, quint16 word)
{
    bytes.append(char(word >> 8)).append(char(word & 0xFF));
}

} // namespace

SimBootloader::SimBootloader()
    : m_pty(new PtyPair),
      m_wake(new WakePipe)
{
}

SimBootloader::~SimBootloader()
{
    // Not joinable when start() was never called or failed; then there is no thread to stop.
    if (m_thread.joinable()) {
        {
            // The lock ends before the join, since run() needs the mutex to see m_stop. The flag
            // is set before the wake, so the woken thread finds it.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake->wake();
        m_thread.join();
    }
}

bool SimBootloader::start(QString *error)
{
    std::string reason;
    // The thread starts only after both are open, because run() polls both descriptors from its
    // first pass.
    if (!m_pty->open(&reason) || !m_wake->open(&reason)) {
        if (error)
            *error = QString::fromStdString(reason);
        return false;
    }
    // Start it once only: assigning to a std::thread that is still joinable ends the process.
    m_thread = std::thread(&SimBootloader::run, this);
    return true;
}

QString SimBootloader::slavePath() const
{
    return QString::fromStdString(m_pty->slavePath());
}

void SimBootloader::setAnswer(Answer answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answer = answer;
}

void SimBootloader::setInfo(const Info &info)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_info = info;
}

QByteArray SimBootloader::answerBytes(const Info &info)
{
    QByteArray bytes;
    appendWord(bytes, info.major);
    appendWord(bytes, info.decimals);
    appendWord(bytes, info.minor);
    appendWord(bytes, info.microcontroller);
    appendWord(bytes, info.flashSize);
    // The default Info gives 00 01 00 01 00 02 11 98 02 00, whose XOR is 0x89.
    char check = 0;
    for (char b : bytes)
        check ^= b;
    return bytes.append(check);
}

QList<SimBootloader::Request> SimBootloader::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_log;
}

bool SimBootloader::waitForRequests(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The mutex is released while waiting, so the thread can log. The log is never emptied, so
    // count is the total since the start, not the number of new requests.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_log.size() >= count; });
}

bool SimBootloader::waitForAnswered(int count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Rejected requests count as well, since run() raises m_answered after each request.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_answered >= count; });
}

void SimBootloader::run()
{
    QByteArray pending;
    for (;;) {
        // No timeout: the thread sleeps until the program sends bytes or the destructor writes to
        // the wake pipe.
        pollfd fds[2] = {{m_wake->readFd(), POLLIN, 0}, {m_pty->masterFd(), POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Drained before m_stop is read: a wake that arrives later leaves the pipe readable, and
        // the next poll returns at once.
        if (fds[0].revents & POLLIN)
            m_wake->drain();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
        }
        if (!(fds[1].revents & POLLIN))
            continue;
        char buffer[256];
        // Reads on until a call gives nothing or fails; an interruption by a signal is merely
        // retried.
        for (;;) {
            const ssize_t n = ::read(m_pty->masterFd(), buffer, sizeof buffer);
            if (n > 0) {
                pending.append(buffer, int(n));
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        // Requests are cut by count alone, and a remainder waits for the next pass: of 20 bytes,
        // 16 form a request and 4 stay in pending.
        while (pending.size() >= kRequestSize) {
            Request request;
            request.bytes = pending.left(kRequestSize);
            pending.remove(0, kRequestSize);
            // The rate in force when the request is cut out, not when its bytes arrived.
            request.baudRate = m_pty->slaveBaudRate();
            request.accepted = request.bytes == expectedRequest() && request.baudRate == kRate;
            Answer mode;
            Info info;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_log.append(request);
                // Copies let answer() write and pause without the mutex, so waiters and setters
                // are not held up. A later setAnswer() takes effect from the next request.
                mode = m_answer;
                info = m_info;
                m_changed.notify_all();
            }
            if (request.accepted)
                answer(mode, info);
            // Counted only after answer() has returned, so waitForAnswered() cannot succeed in the
            // pause of a split answer.
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_answered;
            m_changed.notify_all();
        }
    }
}

void SimBootloader::answer(Answer mode, const Info &info)
{
    QByteArray bytes = answerBytes(info);
    switch (mode) {
    case Answer::Split:
        // The second piece follows only if the first was written.
        if (writeAll(bytes.left(6))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kSplitPauseMs));
            writeAll(bytes.mid(6));
        }
        return;
    case Answer::Whole:
        writeAll(bytes);
        return;
    case Answer::TenBytes:
        writeAll(bytes.left(10));
        return;
    case Answer::TwelveBytes:
        writeAll(bytes + char(0x5A));
        return;
    case Answer::FlippedCheck:
        // Index 10 is the XOR byte after the ten data bytes; the default 0x89 becomes 0x8D.
        bytes[10] = char(bytes.at(10) ^ 0x04);
        writeAll(bytes);
        return;
    case Answer::Silent:
        return;
    }
}

bool SimBootloader::writeAll(const QByteArray &bytes)
{
    return m_pty->writeMaster(bytes.constData(), size_t(bytes.size()), kWriteStallMs);
}
