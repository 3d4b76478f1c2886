// Pexa2310_RS232_Read: information and calibration commands, function codes
// D6 (read) and D7 (write): version records and product information, the E
// and P values of the stored frequency channel, the threshold alphas and the
// range calibration reads; and the error buffer and boot mode (DE).
#include "pexa2310_rs232_read.h"

#include "commandtable.h"

using namespace CommandData;

namespace {

// E1, P1, E2, P2 of channel c: c x 16 + k, the low byte only (channels
// above 15 wrap; the sensors have 1 .. 8).
quint16 epId(quint16 channel, int k)
{
    return quint16((channel * 16 + k) & 0xFF);
}

// The models whose channels 2 and 3 carry an alpha of their own.
bool hasRegionalAlpha(quint16 productCode)
{
    switch (productCode) {
    case 2340: case 2420: case 2430: case 8630: case 8640:
    case 8650: case 8660: case 8670: case 8710: case 8830:
        return true;
    default:
        return false;
    }
}

constexpr quint16 AlphaId = 0x00D6;
constexpr quint16 AlphaUkId = 0x00D7;
constexpr quint16 AlphaUsId = 0x00D8;

} // namespace

// --- Info reads ---------------------------------------------------------------

void Pexa2310_RS232_Read::command_getFirmware() { command_readInfo(0x0101); }
void Pexa2310_RS232_Read::command_getDspHardware() { command_readInfo(0x0102); }
void Pexa2310_RS232_Read::command_getRfeHardware() { command_readInfo(0x0103); }
void Pexa2310_RS232_Read::command_getProductInfo() { command_readInfo(0x0104); }
void Pexa2310_RS232_Read::command_getBootloader() { command_readInfo(0x0220); }

// --- E and P values -------------------------------------------------------------

void Pexa2310_RS232_Read::command_getE1Value()
{ queueCommand({Fc::InfoRead, epId(parameters().frequencyChannel, 0)}); }

void Pexa2310_RS232_Read::command_getP1Value()
{ queueCommand({Fc::InfoRead, epId(parameters().frequencyChannel, 1)}); }

void Pexa2310_RS232_Read::command_getE2Value()
{ queueCommand({Fc::InfoRead, epId(parameters().frequencyChannel, 2)}); }

void Pexa2310_RS232_Read::command_getP2Value()
{ queueCommand({Fc::InfoRead, epId(parameters().frequencyChannel, 3)}); }

void Pexa2310_RS232_Read::command_setE1Value(float value)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::InfoWrite, epId(parameters().frequencyChannel, 0)}, tenThousandths(value, __func__));
}

void Pexa2310_RS232_Read::command_setP1Value(float value)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::InfoWrite, epId(parameters().frequencyChannel, 1)}, tenThousandths(value, __func__));
}

void Pexa2310_RS232_Read::command_setE2Value(float value)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::InfoWrite, epId(parameters().frequencyChannel, 2)}, tenThousandths(value, __func__));
}

void Pexa2310_RS232_Read::command_setP2Value(float value)
{
    if (commandsAllowed())   // a refused call encodes and logs nothing
        queueCommand({Fc::InfoWrite, epId(parameters().frequencyChannel, 3)}, tenThousandths(value, __func__));
}

// --- Threshold alpha --------------------------------------------------------------

void Pexa2310_RS232_Read::command_getThresholdAlpha() { queueCommand({Fc::InfoRead, AlphaId}); }
void Pexa2310_RS232_Read::command_getThresholdAlphaUK() { queueCommand({Fc::InfoRead, AlphaUkId}); }
void Pexa2310_RS232_Read::command_getThresholdAlphaUS() { queueCommand({Fc::InfoRead, AlphaUsId}); }

void Pexa2310_RS232_Read::command_setThresholdAlpha(float alpha)
{
    if (!commandsAllowed())
        return;
    const Pexa2310_parameter_t p = parameters();
    if (hasRegionalAlpha(p.productCode) && p.frequencyChannel == 2) {
        command_setThresholdAlphaUK(alpha);
        return;
    }
    if (hasRegionalAlpha(p.productCode) && p.frequencyChannel == 3) {
        command_setThresholdAlphaUS(alpha);
        return;
    }
    updateParameters([alpha](Pexa2310_parameter_t &q) { q.thresholdAlpha_dB = alpha; });
    queueCommand({Fc::InfoWrite, AlphaId}, tenths(alpha, __func__));
}

void Pexa2310_RS232_Read::command_setThresholdAlphaUK(float alpha)
{
    if (!commandsAllowed())
        return;
    updateParameters([alpha](Pexa2310_parameter_t &q) { q.thresholdAlphaUK_dB = alpha; });
    queueCommand({Fc::InfoWrite, AlphaUkId}, tenths(alpha, __func__));
}

void Pexa2310_RS232_Read::command_setThresholdAlphaUS(float alpha)
{
    if (!commandsAllowed())
        return;
    updateParameters([alpha](Pexa2310_parameter_t &q) { q.thresholdAlphaUS_dB = alpha; });
    queueCommand({Fc::InfoWrite, AlphaUsId}, tenths(alpha, __func__));
}

// --- Range calibration reads -------------------------------------------------------

// Only the channel's low four bits reach the sub-code.
void Pexa2310_RS232_Read::command_getRangeFactor(uchar location, uchar channel)
{ queueCommand({Fc::InfoRead, quint16(0x00E0 | (channel & 0x0F))}, u8(location)); }

void Pexa2310_RS232_Read::command_getRangeOffset(uchar location, uchar channel)
{ queueCommand({Fc::InfoRead, quint16(0x00F0 | (channel & 0x0F))}, u8(location)); }

// --- Error buffer and boot mode ---------------------------------------------------------

void Pexa2310_RS232_Read::command_resetErrorBuffer()
{ queueCommand({Fc::ErrorBuffer, 0x0000, 20000, 3, Bracket::WhenRunning}); }

void Pexa2310_RS232_Read::command_readErrorBuffer()
{ queueCommand({Fc::ErrorBuffer, 0x0001, 20000, 3, Bracket::WhenRunning}); }

void Pexa2310_RS232_Read::command_activateBootMode()
{ queueCommand({Fc::ErrorBuffer, 0xFFFF}); }
