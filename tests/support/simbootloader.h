// A simulated bootloader on a real pseudo-terminal for the firmware window's
// version query. Its thread collects each 16-byte request, logs it with the
// rate the program set, and answers only a right request (00 10, thirteen 00,
// 10) at 57600 baud, as its answer mode says.
#ifndef SIMBOOTLOADER_H
#define SIMBOOTLOADER_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class PtyPair;
class WakePipe;

class SimBootloader
{
public:
    enum class Answer {
        Split,          // the 11 bytes in pieces of 6 and 5 with a pause between
        Whole,          // the 11 bytes at once
        TenBytes,       // the first 10 bytes only
        TwelveBytes,    // the 11 bytes and one more, at once
        FlippedCheck,   // the 11 bytes with one bit of the check byte flipped
        Silent,         // nothing
    };

    // What the bootloader reports; the answer carries the version words in
    // the order major, decimals, minor.
    struct Info {
        quint16 major = 1;
        quint16 minor = 2;
        quint16 decimals = 1;
        quint16 microcontroller = 4504;
        quint16 flashSize = 512;
    };

    struct Request {
        QByteArray bytes;
        int baudRate = 0;
        bool accepted = false;   // the right bytes at 57600 baud
    };

    static constexpr int kSplitPauseMs = 100;

    SimBootloader();
    ~SimBootloader();
    SimBootloader(const SimBootloader &) = delete;
    SimBootloader &operator=(const SimBootloader &) = delete;

    bool start(QString *error = nullptr);
    QString slavePath() const;

    void setAnswer(Answer answer);
    void setInfo(const Info &info);
    // The 11 answer bytes for info: five big-endian words, then their XOR.
    static QByteArray answerBytes(const Info &info);

    QList<Request> requests() const;
    bool waitForRequests(int count, int timeoutMs) const;
    // Waits until count requests have had their answer written in full
    // (or withheld).
    bool waitForAnswered(int count, int timeoutMs) const;

private:
    void run();
    void answer(Answer mode, const Info &info);
    bool writeAll(const QByteArray &bytes);

    std::unique_ptr<PtyPair> m_pty;
    std::unique_ptr<WakePipe> m_wake;
    std::thread m_thread;

    mutable std::mutex m_mutex;   // guards everything below
    mutable std::condition_variable m_changed;
    Answer m_answer = Answer::Split;
    Info m_info;
    QList<Request> m_log;
    int m_answered = 0;
    bool m_stop = false;
};

#endif // SIMBOOTLOADER_H
