// Pexa2310_RS232_Read: the parameter commands, function codes D4 (read,
// through the generic command_getParameter) and D5 (write). The id of an
// output's parameter k is n << 8 | k for output n = 1 .. 3.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"

using namespace CommandData;

namespace {
// Maps named parameters to 16-bit ids and requests them. For the outputs, outputId puts the output
// number in the high byte and the parameter in the low byte; the fixed-id readers are thin calls
// through it into command_getParameter. Reads that need a location or output as data, and all
// writes, bypass that path and build their own descriptor for queueCommand. The methods return no
// value to the caller.
constexpr short outputId(int n, int k)
{
    // Output 2 with parameter 0x15 gives 0x0200 | 0x15 = 0x0215, or 533. The mask limits the
    // output number to one byte, and k must stay below 0x100 or it would spill into the output's
    // byte. For outputs 1 to 3 the result fits a positive short.
    return short(((n & 0xFF) << 8) | k);
}
} // namespace

// n is used as a number, not as a digit character: pass 2, not '2', which is 50 in ASCII and would
// ask for 0x3200. The range is not checked.
void Pexa2310_RS232_Read::command_getOutputEnabled(char n)
{ command_getParameter(outputId(n, 0x00)); }

// Builds the id by arithmetic instead of outputId. For outputs 1 to 3 the result is the same: 3 x
// 256 + 21 = 789 = 0x0315, the id command_getOutput3Filter uses.
void Pexa2310_RS232_Read::command_getOutputFilter(short n)
{ command_getParameter(short(n * 256 + 0x15)); }

// For output 1 this gives 256 + 22 = 278 = 0x0116, the same request as command_getOutput1Signal.
void Pexa2310_RS232_Read::command_getOutputSignal(short n)
{ command_getParameter(short(n * 256 + 0x16)); }

// --- Fixed-id readers of the outputs ----------------------------------------

// k = 00
void Pexa2310_RS232_Read::command_getOutput1Enabled() { command_getParameter(outputId(1, 0x00)); }
// Equal to command_getOutputEnabled(2): both ask for 0x0200. The fixed-id form takes no argument.
void Pexa2310_RS232_Read::command_getOutput2Enabled() { command_getParameter(outputId(2, 0x00)); }
void Pexa2310_RS232_Read::command_getOutput3Enabled() { command_getParameter(outputId(3, 0x00)); }

// k = 01
void Pexa2310_RS232_Read::command_getOutput1RisingDelay() { command_getParameter(outputId(1, 0x01)); }
// The rising delay sits at k = 1 and the falling delay at k = 2, so output 2 uses 0x0201 and
// 0x0202; one request does not fetch both.
void Pexa2310_RS232_Read::command_getOutput2RisingDelay() { command_getParameter(outputId(2, 0x01)); }
void Pexa2310_RS232_Read::command_getOutput3RisingDelay() { command_getParameter(outputId(3, 0x01)); }

// k = 02
void Pexa2310_RS232_Read::command_getOutput1FallingDelay() { command_getParameter(outputId(1, 0x02)); }
void Pexa2310_RS232_Read::command_getOutput2FallingDelay() { command_getParameter(outputId(2, 0x02)); }
void Pexa2310_RS232_Read::command_getOutput3FallingDelay() { command_getParameter(outputId(3, 0x02)); }

// k = 03
void Pexa2310_RS232_Read::command_getOutput1Parameter03() { command_getParameter(outputId(1, 0x03)); }
// The digits in names like this are k in hexadecimal, not a running count.
void Pexa2310_RS232_Read::command_getOutput2Parameter03() { command_getParameter(outputId(2, 0x03)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter03() { command_getParameter(outputId(3, 0x03)); }

// k = 04
void Pexa2310_RS232_Read::command_getOutput1Setting1() { command_getParameter(outputId(1, 0x04)); }
// Setting1 is k = 4 and Setting2 is k = 5: the number in the name is not the parameter number.
void Pexa2310_RS232_Read::command_getOutput2Setting1() { command_getParameter(outputId(2, 0x04)); }
void Pexa2310_RS232_Read::command_getOutput3Setting1() { command_getParameter(outputId(3, 0x04)); }

// k = 05
void Pexa2310_RS232_Read::command_getOutput1Setting2() { command_getParameter(outputId(1, 0x05)); }
void Pexa2310_RS232_Read::command_getOutput2Setting2() { command_getParameter(outputId(2, 0x05)); }
void Pexa2310_RS232_Read::command_getOutput3Setting2() { command_getParameter(outputId(3, 0x05)); }

// k = 06
void Pexa2310_RS232_Read::command_getOutput1Parameter06() { command_getParameter(outputId(1, 0x06)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter06() { command_getParameter(outputId(2, 0x06)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter06() { command_getParameter(outputId(3, 0x06)); }

// k = 07
void Pexa2310_RS232_Read::command_getOutput1Parameter07() { command_getParameter(outputId(1, 0x07)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter07() { command_getParameter(outputId(2, 0x07)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter07() { command_getParameter(outputId(3, 0x07)); }

// k = 08
void Pexa2310_RS232_Read::command_getOutput1Parameter08() { command_getParameter(outputId(1, 0x08)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter08() { command_getParameter(outputId(2, 0x08)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter08() { command_getParameter(outputId(3, 0x08)); }

// k = 09
void Pexa2310_RS232_Read::command_getOutput1Parameter09() { command_getParameter(outputId(1, 0x09)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter09() { command_getParameter(outputId(2, 0x09)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter09() { command_getParameter(outputId(3, 0x09)); }

// k = 0A
void Pexa2310_RS232_Read::command_getOutput1Parameter0A() { command_getParameter(outputId(1, 0x0A)); }
// 0A is hexadecimal for 10, so the id is 0x020A, or 522.
void Pexa2310_RS232_Read::command_getOutput2Parameter0A() { command_getParameter(outputId(2, 0x0A)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter0A() { command_getParameter(outputId(3, 0x0A)); }

// k = 0B
void Pexa2310_RS232_Read::command_getOutput1Parameter0B() { command_getParameter(outputId(1, 0x0B)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter0B() { command_getParameter(outputId(2, 0x0B)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter0B() { command_getParameter(outputId(3, 0x0B)); }

// k = 0C
void Pexa2310_RS232_Read::command_getOutput1Parameter0C() { command_getParameter(outputId(1, 0x0C)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter0C() { command_getParameter(outputId(2, 0x0C)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter0C() { command_getParameter(outputId(3, 0x0C)); }

// k = 0D
void Pexa2310_RS232_Read::command_getOutput1Parameter0D() { command_getParameter(outputId(1, 0x0D)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter0D() { command_getParameter(outputId(2, 0x0D)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter0D() { command_getParameter(outputId(3, 0x0D)); }

// k = 0E
void Pexa2310_RS232_Read::command_getOutput1Parameter0E() { command_getParameter(outputId(1, 0x0E)); }
// 0x0E is the end of the unbroken run of k from 00; the next group of readers continues at 0x15,
// so k cannot be derived by counting groups.
void Pexa2310_RS232_Read::command_getOutput2Parameter0E() { command_getParameter(outputId(2, 0x0E)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter0E() { command_getParameter(outputId(3, 0x0E)); }

// k = 15
void Pexa2310_RS232_Read::command_getOutput1Filter() { command_getParameter(outputId(1, 0x15)); }
// Same id as command_getOutputFilter(2), 0x0215; a change to the parameter number has to be made
// in both places.
void Pexa2310_RS232_Read::command_getOutput2Filter() { command_getParameter(outputId(2, 0x15)); }
void Pexa2310_RS232_Read::command_getOutput3Filter() { command_getParameter(outputId(3, 0x15)); }

// k = 16
void Pexa2310_RS232_Read::command_getOutput1Signal() { command_getParameter(outputId(1, 0x16)); }
// Matches command_getOutputSignal(2), which reaches 0x0216 through its own arithmetic.
void Pexa2310_RS232_Read::command_getOutput2Signal() { command_getParameter(outputId(2, 0x16)); }
void Pexa2310_RS232_Read::command_getOutput3Signal() { command_getParameter(outputId(3, 0x16)); }

// k = 17
void Pexa2310_RS232_Read::command_getOutput1Parameter17() { command_getParameter(outputId(1, 0x17)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter17() { command_getParameter(outputId(2, 0x17)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter17() { command_getParameter(outputId(3, 0x17)); }

// k = 18
void Pexa2310_RS232_Read::command_getOutput1Parameter18() { command_getParameter(outputId(1, 0x18)); }
void Pexa2310_RS232_Read::command_getOutput2Parameter18() { command_getParameter(outputId(2, 0x18)); }
void Pexa2310_RS232_Read::command_getOutput3Parameter18() { command_getParameter(outputId(3, 0x18)); }

// k = 19
void Pexa2310_RS232_Read::command_getOutput1MinRangeFilterExtended() { command_getParameter(outputId(1, 0x19)); }
// Reads the lower limit only. The upper one has the next id, 0x021A after 0x0219, and needs its
// own request.
void Pexa2310_RS232_Read::command_getOutput2MinRangeFilterExtended() { command_getParameter(outputId(2, 0x19)); }
void Pexa2310_RS232_Read::command_getOutput3MinRangeFilterExtended() { command_getParameter(outputId(3, 0x19)); }

// k = 1A
void Pexa2310_RS232_Read::command_getOutput1MaxRangeFilterExtended() { command_getParameter(outputId(1, 0x1A)); }
void Pexa2310_RS232_Read::command_getOutput2MaxRangeFilterExtended() { command_getParameter(outputId(2, 0x1A)); }
// The highest id formed by the fixed output readers: 3 << 8 | 0x1A = 0x031A, or 794.
void Pexa2310_RS232_Read::command_getOutput3MaxRangeFilterExtended() { command_getParameter(outputId(3, 0x1A)); }

// --- Fixed-id readers of the other parameters --------------------------------

void Pexa2310_RS232_Read::command_getParameter0000() { command_getParameter(0x0000); }
// These ids are written as literals because their high byte is not an output number. With high
// bytes 0, 5, 6 and 7 they cannot collide with the ids of outputs 1 to 3.
void Pexa2310_RS232_Read::command_getParameter0001() { command_getParameter(0x0001); }
// The ids 0x0500 to 0x0505 mix elevation and azimuth entries, so the order of the ids does not
// group them by axis.
void Pexa2310_RS232_Read::command_getElevationEnable() { command_getParameter(0x0500); }
void Pexa2310_RS232_Read::command_getAzimuthEnable() { command_getParameter(0x0501); }
void Pexa2310_RS232_Read::command_getElevationAngle() { command_getParameter(0x0502); }
void Pexa2310_RS232_Read::command_getParameter0503() { command_getParameter(0x0503); }
void Pexa2310_RS232_Read::command_getElevationHeight() { command_getParameter(0x0504); }
void Pexa2310_RS232_Read::command_getAzimuthOffset() { command_getParameter(0x0505); }
// command_setDetectionProcessing writes under this same id, with function code ParameterWrite.
void Pexa2310_RS232_Read::command_getDetectionProcessing() { command_getParameter(0x0600); }
void Pexa2310_RS232_Read::command_getThresholdAlgorithm() { command_getParameter(0x0601); }
void Pexa2310_RS232_Read::command_getThresholdInterval() { command_getParameter(0x0602); }
// Shares its id, 0x0700, with command_setAutomaticAmplification, which sends six values under it.
void Pexa2310_RS232_Read::command_getAutomaticAmplification() { command_getParameter(0x0700); }

// Warnings and mounting offset (location and output as data bytes).
void Pexa2310_RS232_Read::command_getMountingOffset() { command_getParameter(0x0506); }
// Goes straight to queueCommand because the location must travel as a data byte, and
// command_getParameter is given nothing but an id.
void Pexa2310_RS232_Read::command_getTemperatureThresholds(uchar location)
{ queueCommand({Fc::ParameterRead, 0x0707}, u8(location)); }
// Location first, then output. Both are uchar, so the compiler will not notice swapped arguments.
// Here the output is data and does not enter the id, unlike in outputId.
void Pexa2310_RS232_Read::command_getRangeTempThresholdSwitch(uchar location, uchar output)
{ queueCommand({Fc::ParameterRead, 0x0709}, u8(location) + u8(output)); }
void Pexa2310_RS232_Read::command_getTemperatureWarningThreshold(uchar location, uchar output)
{ queueCommand({Fc::ParameterRead, 0x070A}, u8(location) + u8(output)); }
// Same two data bytes as the temperature warning read; only the id moves on, from 0x070A to
// 0x070B.
void Pexa2310_RS232_Read::command_getRangeWarningThreshold(uchar location, uchar output)
{ queueCommand({Fc::ParameterRead, 0x070B}, u8(location) + u8(output)); }

// --- D5 writes -----------------------------------------------------------------

void Pexa2310_RS232_Read::command_setDetectionProcessing(ushort detectionType)
{ queueCommand({Fc::ParameterWrite, 0x0600}, u16(detectionType)); }

// Queues the write and leaves the stored parameters as they are; command_getThresholdAlgorithm
// asks for the same id.
void Pexa2310_RS232_Read::command_setThresholdAlgorithm(ushort algorithm)
{ queueCommand({Fc::ParameterWrite, 0x0601}, u16(algorithm)); }

void Pexa2310_RS232_Read::command_setThresholdInterval(ushort interval)
{ queueCommand({Fc::ParameterWrite, 0x0602}, u16(interval)); }

// Without retries: unanswered, it fails at once.
void Pexa2310_RS232_Read::command_setAutomaticAmplification(ushort flag, ushort lowerDecrement,
                                                            ushort upperDecrement,
                                                            ushort lowerIncrement,
                                                            ushort upperIncrement, ushort offset)
{
    // The time-out is named only to reach the retry field, set to 0. The six 16-bit values make a
    // payload of 12 bytes in argument order: the flag, both decrements, both increments, then the
    // offset. All six arguments have the same type, so a swapped pair would compile unnoticed.
    queueCommand({Fc::ParameterWrite, 0x0700, NormalTimeout, 0},
                 u16(flag) + u16(lowerDecrement) + u16(upperDecrement) + u16(lowerIncrement)
                     + u16(upperIncrement) + u16(offset));
}
