// The sensor's frames: the 8-bit check sum, the check every received frame
// passes before it is handled, and the one place where SD2 frames are built.
// A frame is held from its start byte to its end byte 16h; multi-byte values
// inside it are big-endian.
#ifndef PEXA2310_FRAME_H
#define PEXA2310_FRAME_H

#include <QByteArray>
#include <QtGlobal>

namespace Pexa2310Frame {

constexpr quint8 SD1 = 0x10;          // fixed length 6; error replies only
constexpr quint8 SD2 = 0x68;          // 68 LE LE 68 DA SA FC data FCS 16, LE + 6 bytes
constexpr quint8 SD3 = 0xA2;          // streamed data; length follows from an FC-specific header
constexpr quint8 END = 0x16;
constexpr quint8 PC_ADDRESS = 0x01;   // SA of every request, DA of every reply
constexpr quint8 DEFAULT_DEVICE_ADDRESS = 128;

constexpr int SD2_OVERHEAD = 6;       // start, LE, LE, start, FCS, end
constexpr int SD2_MAX_DATA = 255 - 3; // LE is one byte and also counts DA, SA and FC

// Results of checkFrame, in the order its tests run.
enum CheckResult : quint16 {
    Valid = 0,             // also for a start byte other than 10h, 68h, A2h
    LengthBytesDiffer = 1, // SD2: the two LE bytes differ
    DelimiterWrong = 2,    // SD2 second start byte not 68h, or last byte not 16h
    AddressWrong = 3,      // DA is not 1, or SA is 1
    LengthWrong = 4,       // SD2: length is not LE + 6
    ChecksumWrong = 5      // FCS differs from the sum
};

// Any SD2 frame: 68 LE LE 68 DA SA FC data FCS 16. Empty (with a warning)
// when data holds more than SD2_MAX_DATA bytes, which LE cannot count.
QByteArray sd2Frame(quint8 destination, quint8 source, quint8 functionCode,
                    const QByteArray &data = QByteArray());

// A request from the PC (SA 1) to the device: 68 LE LE 68 DA 01 FC data FCS 16.
QByteArray requestFrame(quint8 deviceAddress, quint8 functionCode,
                        const QByteArray &data = QByteArray());

// A request whose data start with a 16-bit sub-code or parameter id (high
// byte first), followed by the command's values.
QByteArray subCodeRequestFrame(quint8 deviceAddress, quint8 functionCode, quint16 subCode,
                               const QByteArray &values = QByteArray());

// The function code: byte 6 of an SD2 frame, byte 3 of SD1 and SD3 frames;
// 0 when the frame is too short to hold one.
quint8 functionCodeOf(const QByteArray &frame);

// Field encodings of frame data, high byte first.
QByteArray bigEndian16(quint16 value);
QByteArray bigEndian32(quint32 value);

} // namespace Pexa2310Frame

// The function codes of requests and replies, one list for the whole link.
namespace Fc {
constexpr quint8 Action = 0xD1;
constexpr quint8 ValueRead = 0xD2;
constexpr quint8 ValueWrite = 0xD3;
constexpr quint8 ParameterRead = 0xD4;
constexpr quint8 ParameterWrite = 0xD5;
constexpr quint8 InfoRead = 0xD6;
constexpr quint8 InfoWrite = 0xD7;
constexpr quint8 ErrorBuffer = 0xDE;
constexpr quint8 SensorInfo = 0xAF;
constexpr quint8 Temperature = 0x61;
constexpr quint8 InstallationAngle = 0xC9;
constexpr quint8 SensorInitRead = 0x41;
constexpr quint8 SensorInitWrite = 0x42;
constexpr quint8 BaudRate = 0xAE;
constexpr quint8 Reset = 0xBC;
constexpr quint8 Eeprom = 0xDF;
// The requests of the streaming poll loop.
constexpr quint8 TargetList = 0xDA;
constexpr quint8 RawData = 0xDC;            // single-channel, 12-bit packing
constexpr quint8 DetectionData = 0xDD;
constexpr quint8 RawSignals = 0xE0;         // multi-channel
constexpr quint8 RangeList = 0xE1;
constexpr quint8 BeamVelocity = 0xCA;
constexpr quint8 BeamVelocityArray = 0xCB;
constexpr quint8 BeamTargetArray = 0xCC;
constexpr quint8 BeamFilteredTarget = 0xCD;
// The sensor's error reply; as SD1 frame it refuses the command in flight.
constexpr quint8 ErrorReply = 0xFD;
} // namespace Fc

// The 8-bit sum, modulo 256, of the bytes from first to last inclusive.
// False, with sum set to 0, when last lies before first or a pointer is null.
bool checksum(const quint8 *first, const quint8 *last, quint8 &sum);
bool checksum(const char *first, const char *last, quint8 &sum);

// Checks one received frame of length bytes; the result is a
// Pexa2310Frame::CheckResult. Never reads beyond length.
quint16 checkFrame(const quint8 *frame, quint16 length);
quint16 checkFrame(const char *frame, quint16 length);

#endif // PEXA2310_FRAME_H
