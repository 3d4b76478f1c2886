// Pexa2310_RS232_Read: decoding of a reply whose function code matches the
// command in flight, by the request's function code and sub-code. The
// routing in pexa2310_rs232_read.cpp has already freed the queue slot. This
// file holds the dispatch, the D1 actions and the smaller function codes;
// the D2/D3/D6/D7 and D4 tables have files of their own.
#include "pexa2310_rs232_read.h"

#include "linklogging.h"
#include "pexa2310_frame.h"
#include "replydata.h"

#include <QDebug>
#include <QTimer>

#include <array>
#include <cstring>

namespace {

constexpr int SensorInfoReplyLength = 39;   // SD2 with 30 data bytes
constexpr int ErrorBufferReplyLength = 370; // SD3: header, time, 36 entries, FCS, end
constexpr int ErrorEntrySize = 10;
constexpr int EepromTest = 9;

// Products whose potentiometer calibration reports the second channel.
bool twoChannelPotis(qint32 sensorType, quint16 productCode)
{
    if (sensorType == Pexa_8630)
        return true;
    switch (productCode) {
    case Pexa_8640: case Pexa_8650: case Pexa_8660: case Pexa_8670:
    case Pexa_8680: case Pexa_8710: case Pexa_8830:
        return true;
    default:
        return false;
    }
}

// The eight values of an E&P calibration reply, #1-#4 /100 and #5-#8 /10000.
std::array<float, 8> eAndPValues(const ReplyData &r)
{
    std::array<float, 8> v{};
    for (int i = 0; i < 8; ++i)
        v[std::size_t(i)] = divided(r.s16(7 + 2 * i), i < 4 ? 100.0 : 10000.0);
    return v;
}

// Reply position of each argument of signalAmplitudePhase: eight single
// amplitudes, then per A1, B1, A2, B2 an IQ amplitude and two phase
// differences, then the two noise values.
constexpr int AmplitudePhaseOrder[22] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 14, 17,
                                         9, 12, 15, 18, 10, 13, 16, 19, 20, 21};

} // namespace

void Pexa2310_RS232_Read::logUnknownSubCode(const char *text, quint16 subCode,
                                            const QByteArray &request) const
{
    qCDebug(lcProtocol).noquote() << text << subCode << ":" << request.toHex(' ');
}

void Pexa2310_RS232_Read::acknowledge(const QByteArray &request)
{
    emit signalCommandSuccess(request);
}

void Pexa2310_RS232_Read::decodeReply(const QByteArray &request, const QByteArray &reply)
{
    // The FCs match (the routing compared them); a reply too short to hold
    // one reads 0 and is decoded by nothing.
    const quint8 fc = Pexa2310Frame::functionCodeOf(reply);
    const ReplyData r(reply);
    switch (fc) {
    case Fc::RawData: case Fc::RawSignals: case Fc::DetectionData: case Fc::RangeList:
    case Fc::TargetList: case Fc::BeamVelocity: case Fc::BeamVelocityArray:
    case Fc::BeamTargetArray: case Fc::BeamFilteredTarget:
        decodeStreamingReply(fc, request);
        return;
    case Fc::ValueRead:
        decodeValueReply(request, r);
        return;
    case Fc::ValueWrite:
        decodeValueWriteReply(request);
        return;
    case Fc::ParameterRead:
        decodeParameterReply(request, r);
        return;
    case Fc::Action:
        decodeActionReply(request, r);
        return;
    case Fc::SensorInfo:
        decodeSensorInfoReply(reply);
        return;
    case Fc::BaudRate:
        decodeBaudRateReply();
        return;
    case Fc::InfoRead:
        decodeInfoReply(request, r);
        return;
    case Fc::InfoWrite:
        decodeInfoWriteReply(request);
        return;
    case Fc::ErrorBuffer:
        decodeDiagnosticsReply(request, reply);
        return;
    case Fc::Eeprom:
        decodeEepromReply(request, r);
        return;
    case Fc::SensorInitRead:
        decodeSensorInitReply(r);
        return;
    case Fc::Temperature:
        emit signalgetTemperature(r.s16(7) * 0.1);
        return;
    case Fc::InstallationAngle:
        emit signalgetInstallationAngle(r.u16(7) * 0.1);
        return;
    default:
        // D5, BC, 42 and the rest: the freed slot is the whole acknowledgement.
        return;
    }
}

// --- FC D1: actions ---------------------------------------------------------

void Pexa2310_RS232_Read::decodeActionReply(const QByteArray &request, const ReplyData &r)
{
    const quint16 sub = requestSubCode(request);
    bool restart = false;
    switch (sub) {
    case 0x0000:   // start acquisition: ends the read-back of all settings
        if (!comPortConnected.load()) {
            comPortConnected.store(true);
            emit signalComPortConnected(true, true);
        }
        acknowledge(request);
        acquisitionRunning.store(true);
        return;
    case 0x0001:
        acknowledge(request);
        acquisitionRunning.store(false);
        return;
    case 0x0002: {
        const qint32 result = r.s32(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.selfTest = result; });
        emit signalSelfTest(result);
        acknowledge(request);
        return;
    }
    case 0x0003: {
        const qint32 result = r.s32(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.blockage = result; });
        emit signalBlockage(result);
        acknowledge(request);
        return;
    }
    case 0x0100: {
        const float power = divided(r.u16(7), 100.0);
        updateParameters([&](Pexa2310_parameter_t &p) { p.txPowerMMIC = power; });
        emit signalTXPowerMMIC(power);
        acknowledge(request);
        return;
    }
    case 0x0101: {
        const float offset = divided(r.u16(7), 100.0);
        updateParameters([&](Pexa2310_parameter_t &p) { p.txPowerOffset = offset; });
        acknowledge(request);
        return;
    }
    case 0x011E: {
        const float power = divided(r.u16(7), 100.0);
        updateParameters([&](Pexa2310_parameter_t &p) { p.txPower = power; });
        emit signalTXPower(power);
        acknowledge(request);
        return;
    }
    case 0x0102: {
        const bool second = twoChannelPotis(sensorType.load(), productCode());
        const uint potis[4] = {r.u8(7), r.u8(8), second ? r.u8(9) : 0u, second ? r.u8(10) : 0u};
        updateParameters([&](Pexa2310_parameter_t &p) {
            std::memcpy(p.calibrationPotis, potis, sizeof potis);
        });
        emit signalCalibratePotis(potis[0], potis[1], potis[2], potis[3]);
        acknowledge(request);
        return;
    }
    case 0x0103:
    case 0x0115:
    case 0x0121: {
        const std::array<float, 8> v = eAndPValues(r);
        if (sub == 0x0103) {   // the block keeps reply order
            updateParameters([&](Pexa2310_parameter_t &p) {
                std::memcpy(p.epCalibration, v.data(), sizeof p.epCalibration);
            });
        }
        emit signalCalibrateEPValues(v[0], v[2], v[1], v[3], v[4], v[5], v[6], v[7]);
        acknowledge(request);
        restart = true;
        break;
    }
    case 0x0104: {
        float a[22];
        for (int i = 0; i < 22; ++i)
            a[i] = divided(r.s16(7 + 2 * AmplitudePhaseOrder[i]), 100.0);
        updateParameters([&](Pexa2310_parameter_t &p) {
            std::memcpy(p.amplitudePhase, a, sizeof a);
        });
        emit signalAmplitudePhase(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9],
                                  a[10], a[11], a[12], a[13], a[14], a[15], a[16], a[17],
                                  a[18], a[19], a[20], a[21]);
        acknowledge(request);
        restart = true;
        break;
    }
    case 0x0106: {
        // #1 amplitude, #2 image rejection, #3 velocity (m/s, kept in km/h),
        // #4 range, #5 angle.
        float v[5];
        for (int i = 0; i < 5; ++i)
            v[i] = divided(r.s16(7 + 2 * i), 100.0);
        v[2] = float(double(v[2]) * 3.6);
        updateParameters([&](Pexa2310_parameter_t &p) {
            std::memcpy(p.validateValues, v, sizeof v);
        });
        emit signalValidate(v[4], v[1], v[3], v[0], v[2]);
        acknowledge(request);
        return;
    }
    case 0x0107: {
        const uint slope = r.u16(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.vcoFrequencySlope = slope; });
        emit signalFrequencySlope(slope);
        acknowledge(request);
        return;
    }
    case 0x0108: {
        float v[8];
        v[0] = divided(r.s16(7), 100.0);
        v[1] = divided(r.s16(9), 100.0);
        v[2] = divided(r.u16(11), 100.0);
        for (int i = 3; i < 8; ++i)
            v[i] = divided(r.u16(7 + 2 * i), 1000.0);
        updateParameters([&](Pexa2310_parameter_t &p) {
            std::memcpy(p.analogValues, v, sizeof v);
        });
        emit signalReadAnalog(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        acknowledge(request);
        return;
    }
    case 0x0109:
        emit signalGetDspTemperature(r.s16(7), r.u16(9));
        acknowledge(request);
        return;
    case 0x012F:
        emit signalGetVCOcharacteristic(r.u8(7));
        acknowledge(request);
        return;
    case 0x0130:
        emit signalGetVCOcharacteristicData(r.u16(7), r.u16(9), r.u32(11));
        acknowledge(request);
        return;
    case 0x0133:
        emit signalGetTempThldValues(saveLocation_t(1), r.s16(7), r.s16(9), r.s16(11));
        return;
    case 0x012B:
    case 0x012E:
        acknowledge(request);
        restart = true;
        break;
    case 0x012D:
        emit signalCalibUserEnvelopeReady();
        acknowledge(request);
        restart = true;
        break;
    case 0xE005: {
        const qint32 pin = r.u16(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.pllMuxOutPin = pin; });
        emit signalPLLMuxOutPin(pin);
        acknowledge(request);
        return;
    }
    case 0xEB14:   // bytes 7-8 are not read
        emit signalGetPotiValue(r.u8(9), r.u8(10));
        acknowledge(request);
        return;
    case 0xED37: {
        // Bytes 7-8 are not read; factor and offset in 1e-8, ranges in 0.1.
        const float c[4] = {float(r.s32(10) * 1e-8), float(r.s32(14) * 1e-8),
                            float(r.u16(18) * 0.1), float(r.u16(20) * 0.1)};
        updateParameters([&](Pexa2310_parameter_t &p) {
            std::memcpy(p.currentInterfaceCorrection, c, sizeof c);
        });
        emit signalGetCurrentIfCorrectionParams(saveLocation_t(r.u8(9)), c[0], c[1], c[2], c[3]);
        return;
    }
    case 0x0105: case 0x011D: case 0x012A:
    case 0xE000: case 0xE001: case 0xE002: case 0xE003: case 0xE004: case 0xE0FF:
    case 0xE200: case 0xE201: case 0xE202: case 0xE203: case 0xE204: case 0xE205: case 0xE207:
    case 0xE300: case 0xE301: case 0xE302: case 0xE303: case 0xE3FD:
    case 0xE3FF:   // the chip-select mask of the PLL window
    case 0xEB07: case 0xEB12: case 0xEB13: case 0xEB15:
    case 0xE500: case 0xE600: case 0xEC01:
        acknowledge(request);
        return;
    case 0xE700: case 0xE900: case 0xEB10: case 0xEB11:
        return;   // the freed slot is the whole acknowledgement
    default:
        logUnknownSubCode("Unknown subfunction code", sub, request);
        return;
    }
    if (restart)
        command_startAcquisition();
}

// --- The product reply (D6 0104) ----------------------------------------------

void Pexa2310_RS232_Read::decodeProductReply(const ReplyData &r)
{
    m_connectTimer->stop();
    const quint16 code = r.u16(7);
    updateParameters([&](Pexa2310_parameter_t &p) { p.productCode = code; });
    emit signalProductInfo(Pexa2310_product_defines_t(code));
    applyLinkProfile(code);
    // A product query on a connected link only refreshes code and profile.
    if (!comPortConnected.load())
        readAllSettings();
}

// --- FC DE: error buffer and boot mode -------------------------------------

void Pexa2310_RS232_Read::decodeDiagnosticsReply(const QByteArray &request, const QByteArray &reply)
{
    switch (requestSubCode(request)) {
    case 0x0000:
        acknowledge(request);
        return;
    case 0x0001:
        emitErrorBuffer(reply);
        return;
    case 0xFFFF:
        // Nothing queued before the boot mode may reach the bootloader.
        clearCommandQueue();
        emit signalBootModeActivated();
        return;
    default:
        qCDebug(lcProtocol) << "Unhandled acknowledge DIAGNOSTICS";
        return;
    }
}

void Pexa2310_RS232_Read::emitErrorBuffer(const QByteArray &reply)
{
    if (reply.size() != ErrorBufferReplyLength) {
        emit signalErrorBuffer(0xFFFFFFFFu, QStringList{QStringLiteral("Error reading errorLog")});
        return;
    }
    const ReplyData r(reply);
    QStringList entries;
    // Entries of code (32 bits), count (32 bits) and time stamp (16 bits).
    for (int at = 8; at < reply.size() - 2; at += ErrorEntrySize) {
        entries.append(QStringLiteral("%1:%2:%3\n")
                           .arg(r.u32(at)).arg(r.u32(at + 4)).arg(r.u16(at + 8)));
    }
    emit signalErrorBuffer(r.u32(4), entries);
}

// --- FC DF: EEPROM operations ------------------------------------------------

void Pexa2310_RS232_Read::decodeEepromReply(const QByteArray &request, const ReplyData &r)
{
    // The test reports its result in byte 7; the link stays up either way.
    if (ReplyData(request).u8(7) == EepromTest && r.u8(7) != 0)
        emit signalCommandFailed(request);
    else
        acknowledge(request);
}

// --- FC AE: baud rate acknowledged ---------------------------------------------

void Pexa2310_RS232_Read::decodeBaudRateReply()
{
    if (!comPortConnected.load()) {
        m_connectTimer->stop();
        comPortConnected.store(true);
        emit signalComPortConnected(true, true);
    }
    qCDebug(lcProtocol) << "baudRate acknowledged";
    command_startAcquisition();
}

// --- The second sensor protocol: AF, 41 ------------------------------------------

void Pexa2310_RS232_Read::decodeSensorInfoReply(const QByteArray &reply)
{
    if (reply.size() != SensorInfoReplyLength)
        return;
    Pexa2310_parameter_t copy;
    updateParameters([&](Pexa2310_parameter_t &p) {
        std::memcpy(p.sensorProtocolInfo, reply.constData() + 7, sizeof p.sensorProtocolInfo);
        copy = p;
    });
    emit signalgetSensorInfo(copy);
}

void Pexa2310_RS232_Read::decodeSensorInitReply(const ReplyData &r)
{
    // Angles and velocities are signed: the write side sends negative
    // limits in two's complement.
    Pexa2310_parameter_t copy;
    updateParameters([&](Pexa2310_parameter_t &p) {
        p.sensorInitLeftAngle = r.s16(7) * 0.1;
        p.sensorInitRightAngle = r.s16(9) * 0.1;
        p.sensorInitMinRange = r.u16(11) * 0.001;
        p.sensorInitMaxRange = r.u16(13) * 0.001;
        p.sensorInitMinVelocity = r.s16(15) * 0.001;
        p.sensorInitMaxVelocity = r.s16(17) * 0.001;
        p.sensorInitFilterType = r.u16(19);
        p.sensorInitDirection = r.u16(21);
        copy = p;
    });
    emit signalReadSensorInit(copy);
}
