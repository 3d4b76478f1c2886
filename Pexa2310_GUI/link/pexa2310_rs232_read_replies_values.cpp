// Pexa2310_RS232_Read: decoders of the value replies (FC D2 reads, D3
// writes) and of the information and calibration replies (FC D6 reads, D7
// writes), by the request's sub-code.
#include "pexa2310_rs232_read.h"

#include "replydata.h"

namespace {

float tenths(qint16 raw) { return divided(raw, 10.0); }
float tenThousandths(qint16 raw) { return divided(raw, 10000.0); }

// major, fixpoint, minor on the wire; major, minor, fixpoint in the record.
T_VERSIONINFO versionOf(const ReplyData &r)
{
    T_VERSIONINFO v;
    v.major = r.u16(7);
    v.fixpoint = r.u16(9);
    v.minor = r.u16(11);
    return v;
}

} // namespace

// --- FC D2: read value --------------------------------------------------------

void Pexa2310_RS232_Read::decodeValueReply(const QByteArray &request, const ReplyData &r)
{
    const quint16 sub = requestSubCode(request);
    switch (sub) {
    case 0x0000: {
        const quint32 serial = r.u32(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.serialNumber = serial; });
        emit signalSerial(serial);
        return;
    }
    case 0x0001: {
        const quint16 address = r.u16(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.deviceAddress = address; });
        emit signalDeviceAddress(address);
        return;
    }
    case 0x0003:
        acknowledge(request);
        emit signalCenterFrequency(r.u32(7));
        return;
    case 0x0004: {
        const quint16 channel = r.u16(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.frequencyChannel = channel; });
        // The sweep of the new channel follows the channel's own report.
        command_getSweepFrequency();
        emit signalFrequencyChannel(channel);
        return;
    }
    case 0x0005: {
        const qint32 modulation = r.u16(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.modulation = modulation; });
        m_modulation.store(modulation);
        return;
    }
    case 0x0006:
        return;
    case 0x0008: {
        const quint32 sweep = r.u32(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.sweepFrequency = sweep; });
        emit signalChangeXAxis();
        emit signalSweepFrequency(sweep);
        acknowledge(request);
        return;
    }
    case 0x0009:
        emit signalShiftFrequency(r.u32(7));
        acknowledge(request);
        return;
    case 0x000B: {
        const float beta = tenths(r.s16(7));
        updateParameters([&](Pexa2310_parameter_t &p) { p.thresholdBeta_dB = beta; });
        return;
    }
    case 0x0010: {
        const quint16 area = r.u16(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.rangeArea = area; });
        emit signalRangeArea(area);
        return;
    }
    case 0x0013: {
        const quint16 beam = r.u16(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.actualBeamNumber = beam; });
        emit signalActualBeamNumber(beam);
        return;
    }
    case 0x0014:
        emit signalSerialDSP(r.u32(7));
        return;
    case 0x0015:
        emit signalSerialRFE(r.u32(7));
        acknowledge(request);
        return;
    case 0x0016: {
        const float margin = tenths(r.s16(7));
        updateParameters([&](Pexa2310_parameter_t &p) { p.thresholdMarginLeft_dB = margin; });
        return;
    }
    case 0x0017: {
        const float margin = tenths(r.s16(7));
        updateParameters([&](Pexa2310_parameter_t &p) { p.thresholdMarginRight_dB = margin; });
        return;
    }
    case 0x0018: {
        // Reported through the beta signal: that is what the receivers expect.
        const float offset = tenths(r.s16(7));
        updateParameters([&](Pexa2310_parameter_t &p) { p.thresholdOffset_dB = offset; });
        emit signalThresholdBetaRead_dB(offset);
        return;
    }
    case 0x0019: {
        const quint16 bins = r.u16(7);
        updateParameters([&](Pexa2310_parameter_t &p) { p.thresholdBins = bins; });
        emit signalThresholdBinsRead(bins);
        return;
    }
    case 0x001E: case 0x001F: case 0x0020: case 0x0021: case 0x0022: {
        const int k = sub - 0x001E;
        const quint16 bin = r.u16(7);
        const qint16 value = qint16(r.s16(9) / 10);   // integer division, toward zero
        updateParameters([&](Pexa2310_parameter_t &p) {
            p.thresholdParameterBin[k] = bin;
            p.thresholdParameterValue[k] = value;
        });
        using Signal = void (Pexa2310_RS232_Read::*)(uint16_t, sint16_t);
        static constexpr Signal thresholdSignals[5] = {
            &Pexa2310_RS232_Read::signalGetThldPara0, &Pexa2310_RS232_Read::signalGetThldPara1,
            &Pexa2310_RS232_Read::signalGetThldPara2, &Pexa2310_RS232_Read::signalGetThldPara3,
            &Pexa2310_RS232_Read::signalGetThldPara4};
        emit (this->*thresholdSignals[k])(bin, value);
        return;
    }
    case 0x002D:
        emit signalLedConfiguration(r.u8(7));
        acknowledge(request);
        return;
    default:
        logUnknownSubCode("Unknown subfunction code:", sub, request);
        return;
    }
}

// --- FC D3: write value (no reply data is read) -----------------------------------

void Pexa2310_RS232_Read::decodeValueWriteReply(const QByteArray &request)
{
    const quint16 sub = requestSubCode(request);
    switch (sub) {
    case 0x0000: case 0x0001: case 0x0004: case 0x0005: case 0x000B: case 0x0010:
    case 0x0014: case 0x0015: case 0x0016: case 0x0017: case 0x0018: case 0x0019:
    case 0x001E: case 0x001F: case 0x0020: case 0x0021: case 0x0022: case 0x002D:
        acknowledge(request);
        return;
    default:
        logUnknownSubCode("Unknown subfunction code:", sub, request);
        return;
    }
}

// --- FC D6: read information and calibration ------------------------------------

void Pexa2310_RS232_Read::decodeInfoReply(const QByteArray &request, const ReplyData &r)
{
    const quint16 sub = requestSubCode(request);
    switch (sub) {
    case 0x00D6: {
        const float alpha = tenths(r.s16(7));
        updateParameters([&](Pexa2310_parameter_t &p) {
            p.thresholdAlpha_dB = alpha;
            p.thresholdAlphaCopy_dB = alpha;
        });
        emit signalThresholdAlphaRead_dB(alpha);
        return;
    }
    case 0x0101: {
        const T_VERSIONINFO v = versionOf(r);
        updateParameters([&](Pexa2310_parameter_t &p) { p.firmwareVersion = v; });
        emit signalFirmware(v);
        return;
    }
    case 0x0102: {
        const T_VERSIONINFO v = versionOf(r);
        updateParameters([&](Pexa2310_parameter_t &p) { p.dspHardwareVersion = v; });
        emit signalDSPHardware(v);
        return;
    }
    case 0x0103: {
        const T_VERSIONINFO v = versionOf(r);
        updateParameters([&](Pexa2310_parameter_t &p) { p.rfeHardwareVersion = v; });
        emit signalRFEHardware(v);
        acknowledge(request);
        return;
    }
    case 0x0104:
        decodeProductReply(r);
        return;
    case 0x012A:
    case 0x0217:
        emit signalDspTempSensor(r.u8(7), r.s16(8), r.u16(10));
        acknowledge(request);
        return;
    case 0x0220: {
        const T_VERSIONINFO v = versionOf(r);
        updateParameters([&](Pexa2310_parameter_t &p) { p.bootloaderVersion = v; });
        emit signalBootloader(v);
        return;
    }
    default:
        break;
    }

    // Range corrections of channel c (low nibble); bytes 7-8 are not read,
    // b9 is the place and the value is in millionths.
    const uchar channel = uchar(sub & 0x0F);
    const uchar place = r.u8(9);
    const float correction = float(r.s32(10) * 1e-6);
    switch (sub & 0xFFF0) {
    case 0x00E0:
        if (channel == 0 && place == 0)
            updateParameters([&](Pexa2310_parameter_t &p) { p.rangeFactor = correction; });
        emit signalGetRangeCorrection_m(correction, place, channel);
        acknowledge(request);
        return;
    case 0x00F0:
        if (channel == 0 && place == 0)
            updateParameters([&](Pexa2310_parameter_t &p) { p.rangeOffset = correction; });
        emit signalGetRangeCorrection_t(correction, place, channel);
        return;
    case 0x0120:
        emit signalGetRangeCorrection_a(correction, place, channel);
        acknowledge(request);
        return;
    case 0x0130:
        emit signalGetRangeCorrection_phi(correction, place, channel);
        return;
    default:
        break;
    }

    // E and P values of channel c = sub-code bits 4-7.
    const float value = tenThousandths(r.s16(7));
    switch (sub & 0xFF0F) {
    case 0x0000:
        emit signalE1Value(value);
        return;
    case 0x0001:
        emit signalP1Value(value);
        return;
    case 0x0002:
        emit signalE2Value(value);
        return;
    case 0x0003:
        emit signalP2Value(value);
        return;
    default:
        logUnknownSubCode("Unknown subfunction code", sub, request);
        return;
    }
}

// --- FC D7: write information and calibration (no reply data is read) -------------

void Pexa2310_RS232_Read::decodeInfoWriteReply(const QByteArray &request)
{
    const quint16 sub = requestSubCode(request);
    switch (sub & 0xFFF0) {
    case 0x00E0: case 0x00F0: case 0x0120: case 0x0130:
        acknowledge(request);
        return;
    default:
        break;
    }
    switch (sub) {
    case 0x0080: case 0x0102: case 0x0103: case 0x0104: case 0x0217:
        acknowledge(request);
        return;
    case 0x00D6: case 0x00D7: case 0x00D8:
        return;   // threshold alpha writes: the freed slot is the acknowledgement
    default:
        logUnknownSubCode("Unknown subfunction code", sub, request);
        return;
    }
}
