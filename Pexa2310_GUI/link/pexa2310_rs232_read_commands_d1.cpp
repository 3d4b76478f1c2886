// Pexa2310_RS232_Read: the action commands, function code D1. One table row
// per method: sub-code, data, time-out, retries, bracket.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"

using namespace CommandData;

namespace {
// Turns calls into queued action requests: a method builds a descriptor, encodes its arguments as
// payload and hands both to queueCommand, without returning a result to the caller. The descriptor
// is positional (function code, sub-code, time-out, retries, bracket, guard), so a row that needs
// a bracket must also spell out the two fields before it, while shorter rows take the defaults.
// Two methods change shared state as well: the current interface read resets stored parameters,
// and the beam selection updates the atomics behind the beam rotation. Both do so before they
// queue their request.
constexpr int Fixed2s = 2000;   // fixed whatever the link profile
} // namespace

// Three retries follow the first attempt, so an unanswered self-test can add up to 4 x 60000 =
// 240000 of waiting.
void Pexa2310_RS232_Read::command_selftest()
{ queueCommand({Fc::Action, 0x0002, 60000, 3, Bracket::StopFirst}); }

// The one row in these action commands that uses StartFirst; the self-test and the power readings
// use StopFirst.
void Pexa2310_RS232_Read::command_blockage()
{ queueCommand({Fc::Action, 0x0003, 5000, 3, Bracket::StartFirst}); }

void Pexa2310_RS232_Read::command_readTxPowerMmic()
{ queueCommand({Fc::Action, 0x0100, Fixed2s, 3, Bracket::StopFirst}); }

// The offset travels as 16 unsigned bits. A negative argument is converted on the way in, -5
// becoming 65531 (0xFFFB).
void Pexa2310_RS232_Read::command_setTxPowerOffset(ushort offset)
{ queueCommand({Fc::Action, 0x0101, Fixed2s, 3, Bracket::StopFirst}, u16(offset)); }

// The plus sign joins the encoded pieces and does not add numbers: the 16-bit range comes first,
// then the mode byte.
void Pexa2310_RS232_Read::command_calibrateRange(ushort range, uchar mode)
{ queueCommand({Fc::Action, 0x0105}, u16(range) + u8(mode)); }

void Pexa2310_RS232_Read::command_validate()
{ queueCommand({Fc::Action, 0x0106, NormalTimeout, 3, Bracket::StopFirst}); }

// Allows two retries where the neighbouring rows allow three.
void Pexa2310_RS232_Read::command_readVcoSlope(ushort first, ushort second)
{ queueCommand({Fc::Action, 0x0107, 5000, 2, Bracket::StopFirst}, u16(first) + u16(second)); }

void Pexa2310_RS232_Read::command_readAnalog()
{ queueCommand({Fc::Action, 0x0108, Fixed2s, 3, Bracket::WhenRunning}); }

void Pexa2310_RS232_Read::command_readDspTemperature()
{ queueCommand({Fc::Action, 0x0109}); }

// Has the long time-out of command_selftest, but brackets with WhenRunning instead of StopFirst.
void Pexa2310_RS232_Read::command_calibrateHfPower()
{ queueCommand({Fc::Action, 0x011B, 60000, 3, Bracket::WhenRunning}); }

void Pexa2310_RS232_Read::command_reset6PortNormalization()
{ queueCommand({Fc::Action, 0x011C}); }

void Pexa2310_RS232_Read::command_calibrateFmcwBias()
{ queueCommand({Fc::Action, 0x011D, Fixed2s, 3, Bracket::StopFirst}); }

void Pexa2310_RS232_Read::command_readTxPower()
{ queueCommand({Fc::Action, 0x011E, Fixed2s, 3, Bracket::StopFirst}); }

// The byte goes before the 32-bit value, the reverse of command_calibrateRange, where the wider
// field leads.
void Pexa2310_RS232_Read::command_action0122(uchar first, uint second)
{ queueCommand({Fc::Action, 0x0122}, u8(first) + u32(second)); }

// The PLL.
void Pexa2310_RS232_Read::command_pllInitialise(uint value)
{ queueCommand({Fc::Action, 0xE000}, u32(value)); }

void Pexa2310_RS232_Read::command_pllFSKInitialise(uint value)
{ queueCommand({Fc::Action, 0xE001}, u32(value)); }

void Pexa2310_RS232_Read::command_pllFSKEnable(uchar enable)
{ queueCommand({Fc::Action, 0xE002}, u8(enable)); }

void Pexa2310_RS232_Read::command_pllSetChargePump(uchar current)
{ queueCommand({Fc::Action, 0xE003}, u8(current)); }

void Pexa2310_RS232_Read::command_pllSetMuxoutSignal(uchar signal)
{ queueCommand({Fc::Action, 0xE004}, u8(signal)); }

void Pexa2310_RS232_Read::command_pllReadMuxoutPin()
{ queueCommand({Fc::Action, 0xE005}); }

void Pexa2310_RS232_Read::command_setCsPll(uchar level)
{ queueCommand({Fc::Action, 0xE0FD}, u8(level)); }

// The payload is five bytes in argument order, with no length field; a caller with fewer must
// still supply all five. command_setCsPll is a separate request and is not queued from here.
void Pexa2310_RS232_Read::command_spiDataOnCSPLL(uchar b1, uchar b2, uchar b3, uchar b4, uchar b5)
{ queueCommand({Fc::Action, 0xE0FF}, u8(b1) + u8(b2) + u8(b3) + u8(b4) + u8(b5)); }

void Pexa2310_RS232_Read::command_enableCyclicRawDataOutput(uchar enable)
{ queueCommand({Fc::Action, 0xE101, Fixed2s}, u8(enable)); }

// The MMIC.
void Pexa2310_RS232_Read::command_mmicInitialise()
{ queueCommand({Fc::Action, 0xE200}); }

void Pexa2310_RS232_Read::command_mmicEnable(uchar enable)
{ queueCommand({Fc::Action, 0xE201}, u8(enable)); }

void Pexa2310_RS232_Read::command_mmicAmuxOut(uchar output)
{ queueCommand({Fc::Action, 0xE202}, u8(output)); }

void Pexa2310_RS232_Read::command_mmicDiv16(uchar enable)
{ queueCommand({Fc::Action, 0xE203}, u8(enable)); }

void Pexa2310_RS232_Read::command_mmicDiv64k(uchar enable)
{ queueCommand({Fc::Action, 0xE204}, u8(enable)); }

void Pexa2310_RS232_Read::command_mmicLoPower(uchar power)
{ queueCommand({Fc::Action, 0xE205}, u8(power)); }

void Pexa2310_RS232_Read::command_mmicTxReduction(uchar reduction)
{ queueCommand({Fc::Action, 0xE206}, u8(reduction)); }

void Pexa2310_RS232_Read::command_mmicTxPower(uchar power)
{ queueCommand({Fc::Action, 0xE207}, u8(power)); }

void Pexa2310_RS232_Read::command_mmicLnaGainReduction(uchar reduction)
{ queueCommand({Fc::Action, 0xE208}, u8(reduction)); }

void Pexa2310_RS232_Read::command_setCsMmic(uchar level)
{ queueCommand({Fc::Action, 0xE2FD}, u8(level)); }

// Same five-byte layout as command_spiDataOnCSPLL; the sub-code alone, E2FF instead of E0FF, tells
// the two apart.
void Pexa2310_RS232_Read::command_spiDataOnCSMMIC(uchar b1, uchar b2, uchar b3, uchar b4, uchar b5)
{ queueCommand({Fc::Action, 0xE2FF}, u8(b1) + u8(b2) + u8(b3) + u8(b4) + u8(b5)); }

// The digital potentiometer.
void Pexa2310_RS232_Read::command_potiShutdown(uchar shutdown)
{ queueCommand({Fc::Action, 0xE303, Fixed2s}, u8(shutdown)); }

void Pexa2310_RS232_Read::command_setCsPoti(uchar level)
{ queueCommand({Fc::Action, 0xE3FD}, u8(level)); }

void Pexa2310_RS232_Read::command_sendCsPoti(uchar b1, uchar b2, uchar b3, uchar b4, uchar b5)
{ queueCommand({Fc::Action, 0xE3FF}, u8(b1) + u8(b2) + u8(b3) + u8(b4) + u8(b5)); }

// Engineering enable and the 6-port attenuator.
void Pexa2310_RS232_Read::command_enableEngineeringCommands(uchar enable)
{ queueCommand({Fc::Action, 0xE900, NormalTimeout, 3, Bracket::WhenRunning}, u8(enable)); }

void Pexa2310_RS232_Read::command_attenuatorEA00()
{ queueCommand({Fc::Action, 0xEA00}); }

void Pexa2310_RS232_Read::command_attenuatorEA01(uchar value)
{ queueCommand({Fc::Action, 0xEA01}, u8(value)); }

// Shares sub-code EA01 with command_attenuatorEA01. The payload length, two bytes instead of one,
// is the only difference between the two requests.
void Pexa2310_RS232_Read::command_attenuatorEA01Pair(uchar first, uchar second)
{ queueCommand({Fc::Action, 0xEA01}, u8(first) + u8(second)); }

void Pexa2310_RS232_Read::command_attenuatorEA02()
{ queueCommand({Fc::Action, 0xEA02}); }

// Same sub-code as command_attenuatorEA02, which sends no data, so a value of 0 here is still a
// different message.
void Pexa2310_RS232_Read::command_attenuatorEA02Byte(uchar value)
{ queueCommand({Fc::Action, 0xEA02}, u8(value)); }

void Pexa2310_RS232_Read::command_attenuatorEA03(uchar value)
{ queueCommand({Fc::Action, 0xEA03}, u8(value)); }

void Pexa2310_RS232_Read::command_attenuatorEA03Pair(uchar first, uchar second)
{ queueCommand({Fc::Action, 0xEA03}, u8(first) + u8(second)); }

void Pexa2310_RS232_Read::command_attenuatorEA04()
{ queueCommand({Fc::Action, 0xEA04}); }

void Pexa2310_RS232_Read::command_attenuatorEA04Byte(uchar value)
{ queueCommand({Fc::Action, 0xEA04}, u8(value)); }

// The AD5144 potentiometer.
void Pexa2310_RS232_Read::command_writeAD5144Poti(uchar poti, uchar value)
{ queueCommand({Fc::Action, 0xEB07, Fixed2s}, u8(poti) + u8(value)); }

void Pexa2310_RS232_Read::command_potiEB10(uchar first, uchar second)
{ queueCommand({Fc::Action, 0xEB10}, u8(first) + u8(second)); }

void Pexa2310_RS232_Read::command_potiEB11(uchar value)
{ queueCommand({Fc::Action, 0xEB11}, u8(value)); }

void Pexa2310_RS232_Read::command_readAD5144Poti(uchar poti)
{ queueCommand({Fc::Action, 0xEB14, Fixed2s}, u8(poti)); }

// Carries the poti number alone, whereas command_writeAD5144Poti sends a value after it.
void Pexa2310_RS232_Read::command_writeAD5144PotiToEEPROM(uchar poti)
{ queueCommand({Fc::Action, 0xEB15, Fixed2s}, u8(poti)); }

// Calling this again discards the correction read earlier: until the new answer arrives, readers
// of the parameters see the fallback.
void Pexa2310_RS232_Read::command_getCurrentInterfaceCorrectionParams()
{
    // Unguarded: the read-back of a connection sends it. The stored values
    // fall back to "no correction" until the answer comes.
    updateParameters([](Pexa2310_parameter_t &p) {
        p.currentInterfaceCorrection[0] = 1.0f;   // factor
        p.currentInterfaceCorrection[1] = 0.0f;   // offset
        p.currentInterfaceCorrection[2] = 0.0f;   // minimum range
        p.currentInterfaceCorrection[3] = 0.0f;   // maximum range
    });
    // Queued after the fallback is stored; in the other order a quick answer could be overwritten
    // by it. Guard is the last field, so the time-out, retries and bracket are written out to
    // reach it.
    queueCommand({Fc::Action, 0xED37, NormalTimeout, 3, Bracket::None, Guard::Skip}, u8(0x00));
}

void Pexa2310_RS232_Read::command_selectBeam(uchar beam)
{
    // Checked before any state changes, so that a refused call or a beam such as 0 or 8 leaves
    // actualBeam and the rotation index as they were.
    if (!commandsAllowed() || beam < 1 || beam > 7)
        return;
    // Set when the beam is requested, not when the device answers.
    actualBeam.store(beam);
    // indexOf gives -1 for a beam outside the rotation list, and qMax turns that into 0. With a
    // list of 2, 4, 6, beam 4 gives position 1 and beam 5 gives position 0.
    const int position = qMax(0, beamRotationList.indexOf(beam));
    // Windows call this from the GUI thread while the poll loop in the serial
    // thread moves the index on: both sides use the atomic.
    m_rotationIndex.store(position);
    queueCommand({Fc::Action, 0xE700}, u8(beam));
}
