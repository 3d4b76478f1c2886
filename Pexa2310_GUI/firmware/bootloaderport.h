// The bootloader's version query on the wire: a port of its own, opened at
// 57600 baud for one request of 16 bytes, then polled (no event loop) for the
// 11-byte answer. The firmware window turns the outcome into its result codes.
#ifndef BOOTLOADERPORT_H
#define BOOTLOADERPORT_H

#include <QByteArray>
#include <QString>

#include <cstdint>

// The unpacked answer, in this order.
struct bootloaderInfo_t {
    uint16_t microcontroller;   // 4700, 4504, 4502, 4500 where accepted
    uint16_t flashSize;         // 1536, 768, 512 where accepted
    uint16_t versionMajor;
    uint16_t versionMinor;      // fraction digits
    uint16_t versionDecimals;   // number of fraction digits
};

namespace bootloaderwire {

constexpr qint32 kBaudRate = 57600;
constexpr int kRequestSize = 16;
constexpr int kAnswerSize = 11;   // ten bytes of five big-endian words, then their XOR

// 00 10, thirteen 00, 10.
QByteArray versionRequest();

} // namespace bootloaderwire

// Poll cycles of the answer wait: the whole wait is cycles x intervalMs.
struct BootloaderPollTiming {
    int cycles = 102;
    int intervalMs = 10;
};

class BootloaderPort
{
public:
    enum class Outcome {
        Answer,              // more than ten bytes came and were read: answer()
        OpenFailed,          // portName() holds the name the port reports
        WriteFailed,
        IncompleteTimeout,   // some bytes came, never more than ten
        NoAnswer,
        ShortRead,           // fewer bytes read than were counted
    };

    explicit BootloaderPort(const BootloaderPollTiming &timing = BootloaderPollTiming());

    // Opens portName, sends the request and waits for the answer; the port
    // is closed again whatever the outcome. Blocks the calling thread.
    Outcome requestVersion(const QString &portName);

    QByteArray answer() const { return m_answer; }
    QString portName() const { return m_portName; }

private:
    BootloaderPollTiming m_timing;
    QByteArray m_answer;
    QString m_portName;
};

#endif // BOOTLOADERPORT_H
