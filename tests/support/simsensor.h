// A simulated sensor on a real pseudo-terminal. The program opens slavePath()
// as its serial port; the sensor's own thread reads every request, checks it,
// logs it with the time and the baud rate the program set, and answers from
// its reply table, optionally in small delayed chunks behind some garbage.
// Tests query and wait on the log; unplug() makes the device disappear.
#ifndef SIMSENSOR_H
#define SIMSENSOR_H

#include "simframe.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

class PtyPair;
class WakePipe;

// One entry of the request log.
struct SimRequestRecord {
    qint64 msecs = 0;       // since the sensor started (monotonic clock)
    int baudRate = 0;       // the rate the program's port was set to at the time
    simframe::Frame frame;  // bytes, status, addresses, FC and data
    bool answered = false;  // a reply was written for it
};

// How replies go on the line.
struct SimReplyShape {
    int maxChunk = 0;       // 0: whole; else chunks of 1 .. maxChunk bytes
    int maxPauseMs = 0;     // pause of 0 .. maxPauseMs after each chunk
    int garbageBytes = 0;   // leading noise before each reply
    quint32 seed = 1;
    // At the rate the program set on its end, as a real line carries them:
    // ten bit times a byte (8N1), so 11520 bytes a second at 115200 baud.
    bool paced = false;
};

class SimSensor
{
public:
    // Runs in the sensor's thread; returns the frames to send (none: no reply).
    using Handler = std::function<QList<QByteArray>(const simframe::Frame &request)>;
    static constexpr int kAnySubCode = -1;

    explicit SimSensor(quint8 address = 128);
    ~SimSensor();
    SimSensor(const SimSensor &) = delete;
    SimSensor &operator=(const SimSensor &) = delete;

    // Opens the pseudo-terminal and starts the thread; false with the reason.
    bool start(QString *error = nullptr);
    QString slavePath() const;

    quint8 address() const;
    void setAddress(quint8 address);
    // The rate the program set on its end now; -1 once unplugged.
    int baudRate() const;
    // Bytes sent that wait, unread, at the program's end.
    int bytesWaitingForProgram() const;

    // Reply table, keyed by FC and sub-code; an entry for kAnySubCode
    // answers every sub-code of that FC that has no entry of its own.
    void setReply(quint8 fc, int subCode, Handler handler);
    void setReply(quint8 fc, int subCode, const QList<QByteArray> &frames);
    void removeReply(quint8 fc, int subCode);
    void clearReplies();

    // Replies from this sensor: DA = 1, SA = its address.
    QByteArray sd1Reply(quint8 fc) const;
    QByteArray sd2Reply(quint8 fc, const QByteArray &data) const;
    QByteArray sd3Reply(quint8 fc, const QByteArray &body) const;

    void setReplyShape(const SimReplyShape &shape);
    // Writes bytes unasked (shaped like a reply) from the sensor's thread.
    void send(const QByteArray &bytes);

    // Answers requests without the line, as the sensor's thread would (the
    // requests are logged as usual): the replies, whole, in order.
    QList<QByteArray> answer(const QByteArray &requests);

    QList<SimRequestRecord> requests() const;
    // The log so far, which is then empty (a long run keeps no history).
    QList<SimRequestRecord> takeRequests();
    int requestCount() const;
    // Waits, without running any event loop, until the log holds count entries.
    bool waitForRequests(int count, int timeoutMs) const;
    void clearRequests();

    // Closes the master as an unplugged device would; returns once closed.
    void unplug();

private:
    void run();
    void closeLine();   // m_mutex held
    void handleInput(simframe::RequestDecoder &decoder);
    QList<QByteArray> answerFrame(const simframe::Frame &frame, qint64 msecs, int baudRate);
    void writeShaped(const QByteArray &bytes);
    bool writePaced(const QByteArray &bytes, int baudRate);
    bool stopRequested() const;
    Handler findHandler(quint8 fc, int subCode) const;

    std::unique_ptr<PtyPair> m_pty;
    std::unique_ptr<WakePipe> m_wake;
    std::thread m_thread;
    const std::chrono::steady_clock::time_point m_started;

    mutable std::mutex m_mutex;          // guards everything below
    mutable std::condition_variable m_changed;
    quint8 m_address;
    std::map<std::pair<int, int>, Handler> m_replies;
    SimReplyShape m_shape;
    std::mt19937 m_random;
    QList<QByteArray> m_outgoing;
    QList<SimRequestRecord> m_log;
    bool m_stop = false;
    bool m_unplugRequested = false;
    bool m_unplugged = false;
};

#endif // SIMSENSOR_H
