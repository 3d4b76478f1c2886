// Pexa2310_RS232_Read: decoders of the parameter replies (FC D4), by the
// request's parameter id: the records of the three switching outputs (id
// n << 8 | k), the line filters, mounting, detection, amplification and the
// warning thresholds.
#include "pexa2310_rs232_read.h"

#include "replydata.h"

void Pexa2310_RS232_Read::decodeParameterReply(const QByteArray &request, const ReplyData &r)
{
    const quint16 id = requestSubCode(request);
    const quint8 output = quint8(id >> 8);
    if (output >= 1 && output <= 3) {
        decodeOutputParameterReply(request, output, quint8(id & 0xFF), r);
        return;
    }

    const quint16 value = r.u16(7);
    switch (id) {
    case 0x0000:
    case 0x0001: {
        // Enabled when bytes 7-8 are not zero; the threshold travels x10.
        const bool enabled = value != 0;
        const quint32 frequency = r.u16(9);
        const quint32 threshold = r.u16(11) / 10u;
        updateParameters([&](Pexa2310_parameter_t &p) {
            if (id == 0x0000) {
                p.lineFilter1Enabled = enabled;
                p.lineFilter1Frequency = frequency;
                p.lineFilter1Threshold = threshold;
            } else {
                p.lineFilter2Enabled = enabled;
                p.lineFilter2Frequency = frequency;
                p.lineFilter2Threshold = threshold;
            }
        });
        return;
    }
    case 0x0500:
        updateParameters([&](Pexa2310_parameter_t &p) { p.elevationEnable = value; });
        emit signalElevationEnable(value);
        return;
    case 0x0501:
        updateParameters([&](Pexa2310_parameter_t &p) { p.azimuthEnable = value; });
        emit signalAzimuthEnable(value);
        return;
    case 0x0502:
        updateParameters([&](Pexa2310_parameter_t &p) { p.elevationAngle = value; });
        emit signalElevationAngle(value);
        return;
    case 0x0503:
        updateParameters([&](Pexa2310_parameter_t &p) { p.parameter0503 = value; });
        return;
    case 0x0504:
        updateParameters([&](Pexa2310_parameter_t &p) { p.elevationHeight = value; });
        emit signalElevationHeight(value);
        return;
    case 0x0505:
        updateParameters([&](Pexa2310_parameter_t &p) { p.azimuthOffset = value; });
        emit signalAzimuthOffset(value);
        return;
    case 0x0506:
        emit signalGetMountingOffsetValue(saveLocation_t(0), r.u32(7));
        return;
    case 0x0600:
        updateParameters([&](Pexa2310_parameter_t &p) { p.detectionProcessing = value; });
        emit signalGetDetectionProcessing(value);
        return;
    case 0x0601:
        updateParameters([&](Pexa2310_parameter_t &p) { p.thresholdAlgorithm = value; });
        emit signalGetThresholdAlgorithm(value);
        return;
    case 0x0602:
        updateParameters([&](Pexa2310_parameter_t &p) { p.thresholdInterval = value; });
        emit signalGetThresholdInterval(value);
        return;
    case 0x0680:
        emit signalCalPotis(r.s16(7));
        return;
    case 0x0700: {
        quint16 v[6];
        for (int i = 0; i < 6; ++i)
            v[i] = r.u16(7 + 2 * i);
        // The block keeps #2, #3, #4, #5, #1, #6.
        updateParameters([&](Pexa2310_parameter_t &p) {
            const quint16 stored[6] = {v[1], v[2], v[3], v[4], v[0], v[5]};
            for (int i = 0; i < 6; ++i)
                p.automaticAmplification[i] = stored[i];
        });
        emit signalAutomaticAmplification(v[0], v[1], v[2], v[3], v[4], v[5]);
        return;
    }
    case 0x0707:
        emit signalGetTempThldValues(saveLocation_t(r.s8(7)), r.s16(8), r.s16(10), r.s16(12));
        return;
    case 0x0709:
        emit signalGetRangeTempThresholdSwitch(saveLocation_t(r.s8(7)), r.u8(8), r.u8(9));
        return;
    case 0x070A:   // warning mode 0: a temperature threshold, in 0.01 degrees
        emit signalGetTemperatureWarningThreshold(saveLocation_t(r.s8(7)), r.u8(8), 0,
                                                  float(r.s16(9) * 0.01));
        return;
    case 0x070B:   // warning mode 1: a range threshold, in 0.1 mm
        emit signalGetRangeWarningThreshold(saveLocation_t(r.s8(7)), r.u8(8), 1,
                                            float(r.u32(9) * 0.0001));
        return;
    default:
        logUnknownSubCode("Unknown subfunction code", id, request);
        return;
    }
}

void Pexa2310_RS232_Read::decodeOutputParameterReply(const QByteArray &request, quint8 n,
                                                     quint8 k, const ReplyData &r)
{
    const quint16 value = r.u16(7);
    const auto store = [&](auto field, auto stored) {
        updateParameters([&](Pexa2310_parameter_t &p) {
            Pexa2310_output_t &o = n == 1 ? p.output1 : n == 2 ? p.output2 : p.output3;
            o.*field = stored;
        });
    };
    switch (k) {
    case 0x00:
        store(&Pexa2310_output_t::enabled, value);
        emit signalOutputEnabled(n, value);
        return;
    case 0x01:
        store(&Pexa2310_output_t::risingDelay, value);
        emit signalRisingDelay(n, value);
        return;
    case 0x02:
        store(&Pexa2310_output_t::fallingDelay, value);
        emit signalFallingDelay(n, value);
        return;
    case 0x03:
        store(&Pexa2310_output_t::parameter03, value);
        return;
    case 0x04:
        store(&Pexa2310_output_t::setting1, value);
        emit signalSetting1(n, value);
        return;
    case 0x05:
        store(&Pexa2310_output_t::setting2, value);
        emit signalSetting2(n, value);
        return;
    case 0x06: store(&Pexa2310_output_t::parameter06, divided(value, 10.0)); return;
    case 0x07: store(&Pexa2310_output_t::parameter07, divided(value, 10.0)); return;
    case 0x08: store(&Pexa2310_output_t::minRange, divided(value, 10.0)); return;
    case 0x09: store(&Pexa2310_output_t::maxRange, divided(value, 10.0)); return;
    case 0x0A: store(&Pexa2310_output_t::minSignalQuality, divided(value, 10.0)); return;
    case 0x0B: store(&Pexa2310_output_t::maxSignalQuality, divided(value, 10.0)); return;
    case 0x0C: store(&Pexa2310_output_t::minVelocity, divided(value, 10.0)); return;
    case 0x0D: store(&Pexa2310_output_t::maxVelocity, divided(value, 10.0)); return;
    case 0x0E: store(&Pexa2310_output_t::directionFlags, value); return;
    case 0x15:
        store(&Pexa2310_output_t::filter, value);
        emit signalOutputFilter(n, value);
        return;
    case 0x16:
        store(&Pexa2310_output_t::signal, value);
        emit signalOutputSignal(n, value);
        return;
    case 0x17: store(&Pexa2310_output_t::filterWeight, value); return;
    case 0x18: store(&Pexa2310_output_t::parameter18, value); return;
    // The 0.01 m forms of the range window share the 08 and 09 fields.
    case 0x19: store(&Pexa2310_output_t::minRange, divided(value, 100.0)); return;
    case 0x1A: store(&Pexa2310_output_t::maxRange, divided(value, 100.0)); return;
    default:
        logUnknownSubCode("Unknown subfunction code", quint16((n << 8) | k), request);
        return;
    }
}
