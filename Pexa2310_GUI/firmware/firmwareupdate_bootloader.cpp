// The firmware window's first-stage checks: the bootloader's version query,
// the unpacking of its answer and the rules that decide whether the chosen
// family and file may be flashed.
#include "firmwareupdate.h"

#include "firmwarefileversion.h"
#include "firmwaremessages.h"

namespace {

// Decides whether first-stage flashing may go ahead by querying the port, decoding the answer and
// matching it against m_productCode. Control runs one way through request, parse and support
// check; the first non-zero result ends it, with the user's text in message. m_portName and
// m_productCode must be set beforehand. The decoded version stays in sensorParameters, where
// chooseLoader reads it.
quint16 bigEndianWord(const QByteArray &bytes, int at)
{
    // The quint8 casts stop a signed char from extending its sign: 0x11 0x94 gives 0x1194 = 4500,
    // while an uncast 0x94 would set the whole high byte.
    return quint16((quint8(bytes.at(at)) << 8) | quint8(bytes.at(at + 1)));
}

} // namespace

int FirmwareUpdate::requestBootloaderVersion(QString &message)
{
    namespace text = firmwaremessages;
    BootloaderPort port(m_bootloaderTiming);
    switch (port.requestVersion(m_portName)) {
    case BootloaderPort::Outcome::OpenFailed:
        message = QString::fromLatin1(text::kOpenFailed).arg(port.portName());
        return 3;
    case BootloaderPort::Outcome::WriteFailed:
        message = QString::fromLatin1(text::kRequestFailed);
        return 4;
    case BootloaderPort::Outcome::IncompleteTimeout:
        message = QString::fromLatin1(text::kIncompleteTimeout);
        return 5;
    case BootloaderPort::Outcome::NoAnswer:
        message = QString::fromLatin1(text::kNoAnswer);
        return 5;
    case BootloaderPort::Outcome::ShortRead:
        message = QString::fromLatin1(text::kIncompleteAnswer);
        return 6;
    case BootloaderPort::Outcome::Answer:
        break;
    }
    bootloaderInfo_t info{};
    const int parsed = parseBootloaderVersion(message, info, port.answer());
    if (parsed != 0)
        return parsed;
    return checkFirstStageSupport(message, info);
}

// Writes info and sensorParameters only after both the size and the check byte have passed, so a
// refused answer leaves them as they were.
int FirmwareUpdate::parseBootloaderVersion(QString &message, bootloaderInfo_t &info, const QByteArray &answer)
{
    // Must come first: the reads below index the answer by fixed positions.
    if (answer.size() != bootloaderwire::kAnswerSize) {
        message = QString::fromLatin1(firmwaremessages::kWrongSize);
        return 7;
    }
    quint8 check = 0;
    for (int i = 0; i < bootloaderwire::kAnswerSize - 1; ++i)
        check ^= quint8(answer.at(i));
    // The last byte must equal the XOR of all bytes before it; 0x11 and 0x94 among zeros need
    // 0x85.
    if (check != quint8(answer.at(bootloaderwire::kAnswerSize - 1))) {
        message = QString::fromLatin1(firmwaremessages::kChecksum);
        return 8;
    }
    // The version words come as major, decimals, minor.
    info.versionMajor = bigEndianWord(answer, 0);
    info.versionDecimals = bigEndianWord(answer, 2);
    info.versionMinor = bigEndianWord(answer, 4);
    info.microcontroller = bigEndianWord(answer, 6);
    info.flashSize = bigEndianWord(answer, 8);
    sensorParameters.bootloaderVersion.major = info.versionMajor;
    sensorParameters.bootloaderVersion.minor = info.versionMinor;
    sensorParameters.bootloaderVersion.fixpoint = info.versionDecimals;
    return 0;
}

int FirmwareUpdate::checkFirstStageSupport(QString &message, const bootloaderInfo_t &info)
{
    const auto is = [&info](uint16_t microcontroller, uint16_t flashSize) {
        return info.microcontroller == microcontroller && info.flashSize == flashSize;
    };
    switch (m_productCode) {
    case 8630:
        if (is(4700, 1536)) {
            sensorParameters.dspHardwareVersion.major = 4;
            return 0;
        }
        break;
    case 2310:
        if (is(4502, 768) || is(4500, 768))
            return 0;
        if (is(4504, 512)) {
            // The file's version is read only when major and minor are both non-zero: with major 1
            // and minor 2, a 2.5 file ends in result 2 and a 3.0 file passes.
            if (info.versionMajor == 0 || info.versionMinor == 0 || firmwareFileVersion(m_firmwarePath) >= 3.0)
                return 0;
            message = QString::fromLatin1(firmwaremessages::kVersion3Required);
            return 2;
        }
        break;
    default:
        message = QString::fromLatin1(firmwaremessages::kNoFirstStage);
        return 10;
    }
    // Reached by a known product code whose controller and flash size match no pair above; an
    // unknown code has already returned 10.
    message = QString::fromLatin1(firmwaremessages::kUnsupportedMicrocontroller);
    return 9;
}
