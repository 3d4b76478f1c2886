// Pexa2310_RS232_Read: the factory records (FC D7 writes, D6 reads): range
// calibration of each frequency channel in millionths, the DSP temperature
// sensor calibration and the product, DSP and RF front-end hardware records.
// The range reads of factor and offset with a location stand with the other
// D6 readers.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"
#include "linklogging.h"

#include <QDebug>

using namespace CommandData;

namespace {

constexpr quint16 RangeFactor = 0x00E0;
constexpr quint16 RangeOffset = 0x00F0;
constexpr quint16 RangeAmplitude = 0x0120;
constexpr quint16 RangePhase = 0x0130;
constexpr quint16 DspTemperatureSensor = 0x0217;

// Reads take the channel's low four bits.
quint16 rangeSub(quint16 base, uchar channel)
{
    return quint16(base | (channel & 0x0F));
}

// The writes know channels 0 .. 7; the one text serves all six.
bool rangeChannelValid(uchar channel)
{
    if (channel <= 7)
        return true;
    qCDebug(lcProtocol, "command_setRangeFactor: parameter out of range");
    return false;
}

} // namespace

// --- Range calibration writes --------------------------------------------------

void Pexa2310_RS232_Read::command_setRangeFactor(float value, uchar location, uchar channel)
{
    if (commandsAllowed() && rangeChannelValid(channel))
        queueCommand({Fc::InfoWrite, rangeSub(RangeFactor, channel)},
                     u8(location) + millionths(value, __func__));
}

void Pexa2310_RS232_Read::command_setRangeOffset(float value, uchar location, uchar channel)
{
    if (commandsAllowed() && rangeChannelValid(channel))
        queueCommand({Fc::InfoWrite, rangeSub(RangeOffset, channel)},
                     u8(location) + millionths(value, __func__));
}

void Pexa2310_RS232_Read::command_setRangeAmplitude(float value, uchar location, uchar channel)
{
    if (commandsAllowed() && rangeChannelValid(channel))
        queueCommand({Fc::InfoWrite, rangeSub(RangeAmplitude, channel)},
                     u8(location) + millionths(value, __func__));
}

void Pexa2310_RS232_Read::command_setRangePhase(float value, uchar location, uchar channel)
{
    if (commandsAllowed() && rangeChannelValid(channel))
        queueCommand({Fc::InfoWrite, rangeSub(RangePhase, channel)},
                     u8(location) + millionths(value, __func__));
}

void Pexa2310_RS232_Read::command_setRangeFactor16Bit(ushort value, uchar channel)
{
    if (commandsAllowed() && rangeChannelValid(channel))
        queueCommand({Fc::InfoWrite, rangeSub(RangeFactor, channel)}, u16(value));
}

void Pexa2310_RS232_Read::command_setRangeOffset16Bit(ushort value, uchar channel)
{
    if (commandsAllowed() && rangeChannelValid(channel))
        queueCommand({Fc::InfoWrite, rangeSub(RangeOffset, channel)}, u16(value));
}

// --- DSP temperature sensor and product records ------------------------------------

void Pexa2310_RS232_Read::command_setDspTemperatureSensor(uchar location, short slope, ushort offset)
{ queueCommand({Fc::InfoWrite, DspTemperatureSensor}, u8(location) + u16(slope) + u16(offset)); }

void Pexa2310_RS232_Read::command_setDspHardware(ushort major, ushort minor, ushort third)
{ queueCommand({Fc::InfoWrite, 0x0102}, u16(major) + u16(minor) + u16(third)); }

void Pexa2310_RS232_Read::command_setRfeHardware(ushort major, ushort minor, ushort third)
{ queueCommand({Fc::InfoWrite, 0x0103}, u16(major) + u16(minor) + u16(third)); }

void Pexa2310_RS232_Read::command_setProductInfo(ushort productCode)
{ queueCommand({Fc::InfoWrite, 0x0104}, u16(productCode)); }

// --- Reads -------------------------------------------------------------------------

void Pexa2310_RS232_Read::command_getRangeAmplitude(uchar location, uchar channel)
{ queueCommand({Fc::InfoRead, rangeSub(RangeAmplitude, channel)}, u8(location)); }

void Pexa2310_RS232_Read::command_getRangePhase(uchar location, uchar channel)
{ queueCommand({Fc::InfoRead, rangeSub(RangePhase, channel)}, u8(location)); }

void Pexa2310_RS232_Read::command_getRangeFactorWithoutLocation(uchar channel)
{ queueCommand({Fc::InfoRead, rangeSub(RangeFactor, channel)}); }

void Pexa2310_RS232_Read::command_getRangeOffsetWithoutLocation(uchar channel)
{ queueCommand({Fc::InfoRead, rangeSub(RangeOffset, channel)}); }

void Pexa2310_RS232_Read::command_getDspTemperatureSensor(uchar location)
{ queueCommand({Fc::InfoRead, DspTemperatureSensor}, u8(location)); }
