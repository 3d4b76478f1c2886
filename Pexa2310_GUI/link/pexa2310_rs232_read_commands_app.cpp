// Pexa2310_RS232_Read: the application parameter writes (FC D5) of the
// outputs, the corrections, the detection filters, the potentiometers and
// the warnings, the D4 readers the views need at once, and the LED
// configuration (D3 002D). One table row per method.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"
#include "linklogging.h"

#include <QDebug>

using namespace CommandData;

namespace {

// Parameter k of output n.
constexpr quint16 outputId(uchar n, int k)
{
    return quint16((n << 8) | k);
}

constexpr quint16 PotiId = 0x0680;
constexpr quint16 LedConfigurationId = 0x002D;

} // namespace

// --- Per-output parameters ------------------------------------------------------

void Pexa2310_RS232_Read::command_setOutputEnabled(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x00)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputRisingDelay(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x01)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputFallingDelay(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x02)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputSetting1(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x04)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputSetting2(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x05)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputParameter06(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x06)}, roundedSigned16(value, 10, __func__));
}

void Pexa2310_RS232_Read::command_setOutputParameter07(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x07)}, roundedSigned16(value, 10, __func__));
}

void Pexa2310_RS232_Read::command_setOutputParameter08(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x08)}, roundedSigned16(value, 10, __func__));
}

void Pexa2310_RS232_Read::command_setOutputParameter09(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x09)}, roundedSigned16(value, 10, __func__));
}

void Pexa2310_RS232_Read::command_setOutputParameter0A(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x0A)}, roundedSigned16(value, 10, __func__));
}

void Pexa2310_RS232_Read::command_setOutputParameter0B(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x0B)}, roundedSigned16(value, 10, __func__));
}

void Pexa2310_RS232_Read::command_setOutputParameter0C(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x0C)}, roundedSigned16(value, 10, __func__));
}

void Pexa2310_RS232_Read::command_setOutputParameter0D(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x0D)}, roundedSigned16(value, 10, __func__));
}

void Pexa2310_RS232_Read::command_setOutputParameter0E(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x0E)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputFilter(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x15)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputSignal(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x16)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputParameter17(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x17)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputParameter18(ushort value, uchar n)
{ queueCommand({Fc::ParameterWrite, outputId(n, 0x18)}, u16(value)); }

void Pexa2310_RS232_Read::command_setOutputMinRangeFilterExtended(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x19)}, roundedSigned16(value, 100, __func__));
}

void Pexa2310_RS232_Read::command_setOutputMaxRangeFilterExtended(double value, uchar n)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, outputId(n, 0x1A)}, roundedSigned16(value, 100, __func__));
}

// --- Other parameters ------------------------------------------------------------

// The detection view's line filters: the second value x 10, as an integer.
void Pexa2310_RS232_Read::command_setParameter0000(ushort enable, ushort first, ushort second)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, 0x0000}, u16(enable) + u16(first) + integerTenths(second, __func__));
}

void Pexa2310_RS232_Read::command_setParameter0001(ushort enable, ushort first, ushort second)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, 0x0001}, u16(enable) + u16(first) + integerTenths(second, __func__));
}

void Pexa2310_RS232_Read::command_setElevationEnable(ushort value)
{ queueCommand({Fc::ParameterWrite, 0x0500}, u16(value)); }

void Pexa2310_RS232_Read::command_setBeamCorrection(ushort value)
{ queueCommand({Fc::ParameterWrite, 0x0501}, u16(value)); }

void Pexa2310_RS232_Read::command_setElevationAngle(ushort value)
{ queueCommand({Fc::ParameterWrite, 0x0502}, u16(value)); }

void Pexa2310_RS232_Read::command_setParameter0503(ushort value)
{ queueCommand({Fc::ParameterWrite, 0x0503}, u16(value)); }

void Pexa2310_RS232_Read::command_setElevationHeight(ushort value)
{ queueCommand({Fc::ParameterWrite, 0x0504}, u16(value)); }

void Pexa2310_RS232_Read::command_setAzimuthOffset(ushort value)
{ queueCommand({Fc::ParameterWrite, 0x0505}, u16(value)); }

void Pexa2310_RS232_Read::command_setMountingOffset(uint offset)
{ queueCommand({Fc::ParameterWrite, 0x0506}, u32(offset)); }

void Pexa2310_RS232_Read::command_setPoti(uchar poti, uchar value)
{
    if (!commandsAllowed())
        return;
    if (poti > 2) {
        qCDebug(lcProtocol, "command_setPoti:wrong parameter");
        return;
    }
    queueCommand({Fc::ParameterWrite, quint16(PotiId + poti)}, u8(0x00) + u8(value));
}

void Pexa2310_RS232_Read::command_setTemperatureThresholds(uchar location, short t1, short t2, short t3)
{ queueCommand({Fc::ParameterWrite, 0x0707}, u8(location) + u16(t1) + u16(t2) + u16(t3)); }

void Pexa2310_RS232_Read::command_setRangeTempThresholdSwitch(uchar location, uchar output, uchar warningMode)
{ queueCommand({Fc::ParameterWrite, 0x0709}, u8(location) + u8(output) + u8(warningMode)); }

void Pexa2310_RS232_Read::command_setTemperatureWarningThreshold(uchar location, uchar output, short value)
{ queueCommand({Fc::ParameterWrite, 0x070A}, u8(location) + u8(output) + u16(value)); }

// Tenths of a millimetre: + 0.5 and cut, no branch for negative values.
void Pexa2310_RS232_Read::command_setRangeWarningThreshold(uchar location, uchar output, float threshold)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::ParameterWrite, 0x070B},
                     u8(location) + u8(output) + plusHalf32(threshold, 10000, __func__));
}

// --- Readers -----------------------------------------------------------------------

void Pexa2310_RS232_Read::command_getMountingOffset()
{ queueCommand({Fc::ParameterRead, 0x0506}); }

void Pexa2310_RS232_Read::command_getTemperatureThresholds(uchar location)
{ queueCommand({Fc::ParameterRead, 0x0707}, u8(location)); }

void Pexa2310_RS232_Read::command_getRangeTempThresholdSwitch(uchar location, uchar output)
{ queueCommand({Fc::ParameterRead, 0x0709}, u8(location) + u8(output)); }

void Pexa2310_RS232_Read::command_getTemperatureWarningThreshold(uchar location, uchar output)
{ queueCommand({Fc::ParameterRead, 0x070A}, u8(location) + u8(output)); }

void Pexa2310_RS232_Read::command_getRangeWarningThreshold(uchar location, uchar output)
{ queueCommand({Fc::ParameterRead, 0x070B}, u8(location) + u8(output)); }

// Potentiometers 0 .. 4; any other is dropped silently.
void Pexa2310_RS232_Read::command_getCalPoti(uchar poti)
{
    if (poti <= 4)
        command_getParameter(short(PotiId + poti));
}

// --- LED configuration -------------------------------------------------------------

void Pexa2310_RS232_Read::command_setLedConfiguration(uchar config)
{
    Command c{Fc::ValueWrite, LedConfigurationId};
    c.toAddressZero = true;
    queueCommand(c, u8(config));
}
