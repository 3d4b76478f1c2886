// Pexa2310_RS232_Read: the calibration and hardware action commands (FC D1):
// potentiometer and E&P calibrations, amplitude and phase, DSP temperature,
// VCO and envelope calibrations, the multi-beam beam code, the MMIC power
// step, the DDS sweep and the Rx2 FFT. One table row per method.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"

using namespace CommandData;

namespace {

constexpr int Retries = 3;
constexpr int Fixed2s = 2000;

// ms per count of the E&P and amplitude/phase runs with a channel.
int perCount(qint32 sensorType)
{
    return sensorType == 2440 ? 1000 : sensorType == 8640 ? 1500 : 350;
}

// Beam 1 .. 7 -> its code byte after E500; 0 for any other beam.
quint8 beamCode(uchar beam)
{
    static const quint8 codes[] = {0x04, 0x08, 0x10, 0x22, 0x42, 0x82, 0x03};
    return beam >= 1 && beam <= 7 ? codes[beam - 1] : 0;
}

} // namespace

int Pexa2310_RS232_Read::countTimeout(int count, int msPerCount) const
{
    return qMax(count * msPerCount, int(m_commandTimeout.load()));
}

// --- Potentiometers and E&P ------------------------------------------------------

void Pexa2310_RS232_Read::command_calibratePotis(uchar value)
{ queueCommand({Fc::Action, 0x0102, Fixed2s, Retries, Bracket::StopFirst}, u8(value) + u8(0x00)); }

// The one D1 request to address 0.
void Pexa2310_RS232_Read::command_calibratePotisWithValue(uchar value)
{
    queueCommand({Fc::Action, 0x0102, Fixed2s, Retries, Bracket::StopFirst, Guard::Check, true},
                 u8(value) + u8(0x01));
}

void Pexa2310_RS232_Read::command_calibrateEAndPValues(uchar count)
{
    const int timeout = sensorType.load() == 2440 ? countTimeout(count, 1000) : 5000;
    queueCommand({Fc::Action, 0x0103, timeout, Retries, Bracket::StopFirst}, u8(count));
}

void Pexa2310_RS232_Read::command_calibrateEAndPValuesWithChannel(uchar count, ushort channel)
{
    const int timeout = countTimeout(count, sensorType.load() == 8640 ? 1500 : 350);
    queueCommand({Fc::Action, 0x0103, timeout, Retries, Bracket::StopFirst}, u8(count) + u16(channel));
}

void Pexa2310_RS232_Read::command_calibrateEAndPValues2(uchar count)
{
    const int timeout = sensorType.load() == 2440 ? countTimeout(count, 1000) : 5000;
    queueCommand({Fc::Action, 0x0115, timeout, Retries, Bracket::StopFirst}, u8(count));
}

void Pexa2310_RS232_Read::command_calibrateEAndPValues2WithChannel(uchar count, ushort channel)
{
    const int timeout = countTimeout(count, perCount(sensorType.load()));
    queueCommand({Fc::Action, 0x0115, timeout, Retries, Bracket::StopFirst}, u8(count) + u16(channel));
}

void Pexa2310_RS232_Read::command_readAmplitudeAndPhase(uchar count, ushort channel)
{
    const int timeout = countTimeout(count, perCount(sensorType.load()));
    queueCommand({Fc::Action, 0x0104, timeout, Retries, Bracket::StopFirst}, u8(count) + u16(channel));
}

void Pexa2310_RS232_Read::command_calibrateEpCw(uchar first, uchar flag, uint value)
{ queueCommand({Fc::Action, 0x0121, 5000, Retries, Bracket::StopFirst}, u8(first) + u8(flag) + u32(value)); }

// --- Temperature, envelopes, VCO ----------------------------------------------------

void Pexa2310_RS232_Read::command_calibrateDspTemperature(short temperature)
{ queueCommand({Fc::Action, 0x012A}, u16(temperature)); }

// The envelope commands first tell the main window to stop its live view.
void Pexa2310_RS232_Read::command_calibEOLEnvelopeReady(uchar count)
{
    if (!commandsAllowed())
        return;
    emit signalStartStopLiveStreaming(true);
    queueCommand({Fc::Action, 0x012B, count * 200 + 5000}, u8(count));
}

void Pexa2310_RS232_Read::command_calibUserEnvelopeReady(uchar count)
{
    if (!commandsAllowed())
        return;
    emit signalStartStopLiveStreaming(true);
    queueCommand({Fc::Action, 0x012D, count * 200 + 5000}, u8(count));
}

void Pexa2310_RS232_Read::command_setEOLOrUSEREnvelope(uchar which)
{
    if (!commandsAllowed())
        return;
    emit signalStartStopLiveStreaming(true);
    queueCommand({Fc::Action, 0x012E}, u8(which));
}

void Pexa2310_RS232_Read::command_calibrateVco()
{ queueCommand({Fc::Action, 0x012F, 300000}); }

void Pexa2310_RS232_Read::command_readVcoCalibration(ushort index)
{ queueCommand({Fc::Action, 0x0130}, u16(index)); }

void Pexa2310_RS232_Read::command_function0133()
{ queueCommand({Fc::Action, 0x0133}); }

// --- Beams, detection, MMIC, DDS, FFT ------------------------------------------------

void Pexa2310_RS232_Read::command_setBeam(uchar beam)
{
    if (!commandsAllowed())
        return;
    const quint8 code = beamCode(beam);
    actualBeam.store(code ? beam : 0);
    if (code)
        queueCommand({Fc::Action, 0xE500}, u8(code));
}

void Pexa2310_RS232_Read::command_activateDetectionMaximaAlgorithm(ushort value)
{ queueCommand({Fc::Action, 0xE600}, u16(value)); }

void Pexa2310_RS232_Read::command_vqn60PowerStepSet(uchar step)
{ queueCommand({Fc::Action, 0xEB12}, u8(step)); }

// GHz x 1000 + 0.5, cut.
void Pexa2310_RS232_Read::command_ad9913SetSweep(float first, float second)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::Action, 0xEB13},
                     plusHalf32(first, 1000, __func__) + plusHalf32(second, 1000, __func__));
}

void Pexa2310_RS232_Read::command_setFftRx2(uchar mode)
{ queueCommand({Fc::Action, 0xEC01, 5000}, u8(mode)); }
