// Pexa2310_RS232_Read: the value commands, function codes D2 (read) and D3
// (write), in the order of their sub-codes.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"

using namespace CommandData;

// Reads and writes numbered device values. A read and a write of the same value share a sub-code
// and differ in the function code: 0x0003 with ValueRead asks for the centre frequency, with
// ValueWrite it sets it. Setters whose encoder also takes the method name check commandsAllowed
// first, because C++ evaluates arguments before the call and the encoder would otherwise run for a
// refused request too. The setters leave the stored parameters alone; the range area read is the
// one method here that changes them.
void Pexa2310_RS232_Read::command_getSerial()
{ queueCommand({Fc::ValueRead, 0x0000}); }

void Pexa2310_RS232_Read::command_setSerial(uint serial)
{ queueCommand({Fc::ValueWrite, 0x0000}, u32(serial)); }

void Pexa2310_RS232_Read::command_getDeviceAddress()
{ queueCommand({Fc::ValueRead, 0x0001}); }

// Sent without an explicit bracket, unlike the frequency, modulation and range area writes.
void Pexa2310_RS232_Read::command_setDeviceAddress(ushort address)
{ queueCommand({Fc::ValueWrite, 0x0001}, u16(address)); }

void Pexa2310_RS232_Read::command_getCenterFrequency()
{ queueCommand({Fc::ValueRead, 0x0003}); }

// __func__ expands to the bare method name and tells the encoder which command the value belongs
// to. It must therefore stay in this body; moved into a shared helper, it would name the helper.
void Pexa2310_RS232_Read::command_setCenterFrequency(float frequency)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ValueWrite, 0x0003, 5000, 3, Bracket::WhenRunning}, wholeNumber(frequency, __func__));
}

void Pexa2310_RS232_Read::command_getFrequencyChannel()
{ queueCommand({Fc::ValueRead, 0x0004}); }

// Waits 1200, where the other writes bracketed with WhenRunning wait 5000.
void Pexa2310_RS232_Read::command_setFrequencyChannel(ushort channel)
{ queueCommand({Fc::ValueWrite, 0x0004, 1200, 3, Bracket::WhenRunning}, u16(channel)); }

void Pexa2310_RS232_Read::command_getModulation()
{ queueCommand({Fc::ValueRead, 0x0005}); }

void Pexa2310_RS232_Read::command_setModulation(ushort modulation)
{ queueCommand({Fc::ValueWrite, 0x0005, 5000, 3, Bracket::WhenRunning}, u16(modulation)); }

void Pexa2310_RS232_Read::command_getValue0007()
{ queueCommand({Fc::ValueRead, 0x0007}); }

void Pexa2310_RS232_Read::command_getSweepFrequency()
{ queueCommand({Fc::ValueRead, 0x0008}); }

// Follows command_setCenterFrequency in encoder, time-out and bracket; only the sub-code differs.
void Pexa2310_RS232_Read::command_setSweepFrequency(float frequency)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ValueWrite, 0x0008, 5000, 3, Bracket::WhenRunning}, wholeNumber(frequency, __func__));
}

void Pexa2310_RS232_Read::command_getShiftFrequency()
{ queueCommand({Fc::ValueRead, 0x0009}); }

void Pexa2310_RS232_Read::command_setShiftFrequency(float frequency)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ValueWrite, 0x0009, 5000, 3, Bracket::WhenRunning}, wholeNumber(frequency, __func__));
}

void Pexa2310_RS232_Read::command_getValue000B()
{ queueCommand({Fc::ValueRead, 0x000B}); }

// Writes the same sub-code as command_setValue000B. The two differ in argument type and encoder,
// integerTenths for an int and tenths for a float, so they are not interchangeable.
void Pexa2310_RS232_Read::command_setValue000BInt(int value)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ValueWrite, 0x000B}, integerTenths(value, __func__));
}

void Pexa2310_RS232_Read::command_setValue000B(float value)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ValueWrite, 0x000B}, tenths(value, __func__));
}

// Each call drops the area known so far, so code that reads rangeArea must be ready for 0xFFFF
// between the request and the answer.
void Pexa2310_RS232_Read::command_getRangeArea()
{
    // Unguarded: the read-back of a connection sends it. "Unknown" until
    // the answer, so that a stale area is not taken for it.
    updateParameters([](Pexa2310_parameter_t &p) { p.rangeArea = 0xFFFF; });
    // Comes after the marker is stored, or a quick answer could be replaced by "unknown". The
    // middle fields are written out only to reach Guard::Skip at the end.
    queueCommand({Fc::ValueRead, 0x0010, NormalTimeout, 3, Bracket::None, Guard::Skip});
}

// Does not put the new area into the parameters; rangeArea keeps its old content here until
// something else updates it.
void Pexa2310_RS232_Read::command_setRangeArea(ushort area)
{ queueCommand({Fc::ValueWrite, 0x0010, 5000, 3, Bracket::WhenRunning}, u16(area)); }

// Only queues the question. actualBeam, which command_selectBeam stores with its own request, is
// not touched here.
void Pexa2310_RS232_Read::command_getActualBeamNumber()
{ queueCommand({Fc::ValueRead, 0x0013}); }

void Pexa2310_RS232_Read::command_getSerialDSP()
{ queueCommand({Fc::ValueRead, 0x0014}); }

void Pexa2310_RS232_Read::command_setSerialDSP(uint serial)
{ queueCommand({Fc::ValueWrite, 0x0014}, u32(serial)); }

void Pexa2310_RS232_Read::command_getSerialRFE()
{ queueCommand({Fc::ValueRead, 0x0015}); }

void Pexa2310_RS232_Read::command_setSerialRFE(uint serial)
{ queueCommand({Fc::ValueWrite, 0x0015}, u32(serial)); }

void Pexa2310_RS232_Read::command_getThresholdMarginLeft()
{ queueCommand({Fc::ValueRead, 0x0016}); }

// Encodes with tenths, as the right margin and the offset do, whereas the bin count in
// command_setThresholdBins goes out as a plain 16-bit number.
void Pexa2310_RS232_Read::command_setThresholdMarginLeft(float dB)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ValueWrite, 0x0016}, tenths(dB, __func__));
}

void Pexa2310_RS232_Read::command_getThresholdMarginRight()
{ queueCommand({Fc::ValueRead, 0x0017}); }

void Pexa2310_RS232_Read::command_setThresholdMarginRight(float dB)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ValueWrite, 0x0017}, tenths(dB, __func__));
}

void Pexa2310_RS232_Read::command_getThresholdOffset()
{ queueCommand({Fc::ValueRead, 0x0018}); }

void Pexa2310_RS232_Read::command_setThresholdOffset(float dB)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ValueWrite, 0x0018}, tenths(dB, __func__));
}

void Pexa2310_RS232_Read::command_getThresholdBins()
{ queueCommand({Fc::ValueRead, 0x0019}); }

void Pexa2310_RS232_Read::command_setThresholdBins(ushort bins)
{ queueCommand({Fc::ValueWrite, 0x0019}, u16(bins)); }

// Five threshold parameters, 001E .. 0022: a bin and a signed value each.
void Pexa2310_RS232_Read::command_getThldPara0()
{ queueCommand({Fc::ValueRead, 0x001E}); }

// The bin goes first. The signed value passes through the unsigned encoder with its bit pattern
// kept: -10 is sent as 65526 (0xFFF6), so a reader has to turn it back into a signed number.
void Pexa2310_RS232_Read::command_setThldPara0(ushort bin, short value)
{ queueCommand({Fc::ValueWrite, 0x001E}, u16(bin) + u16(value)); }

void Pexa2310_RS232_Read::command_getThldPara1()
{ queueCommand({Fc::ValueRead, 0x001F}); }

void Pexa2310_RS232_Read::command_setThldPara1(ushort bin, short value)
{ queueCommand({Fc::ValueWrite, 0x001F}, u16(bin) + u16(value)); }

void Pexa2310_RS232_Read::command_getThldPara2()
{ queueCommand({Fc::ValueRead, 0x0020}); }

void Pexa2310_RS232_Read::command_setThldPara2(ushort bin, short value)
{ queueCommand({Fc::ValueWrite, 0x0020}, u16(bin) + u16(value)); }

void Pexa2310_RS232_Read::command_getThldPara3()
{ queueCommand({Fc::ValueRead, 0x0021}); }

void Pexa2310_RS232_Read::command_setThldPara3(ushort bin, short value)
{ queueCommand({Fc::ValueWrite, 0x0021}, u16(bin) + u16(value)); }

void Pexa2310_RS232_Read::command_getThldPara4()
{ queueCommand({Fc::ValueRead, 0x0022}); }

// Last of the five: parameter k has sub-code 0x001E + k, so 4 gives 0x0022.
void Pexa2310_RS232_Read::command_setThldPara4(ushort bin, short value)
{ queueCommand({Fc::ValueWrite, 0x0022}, u16(bin) + u16(value)); }

void Pexa2310_RS232_Read::command_getLedConfiguration()
{ queueCommand({Fc::ValueRead, 0x002D}); }
