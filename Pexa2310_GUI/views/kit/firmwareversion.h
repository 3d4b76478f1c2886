// The sensor's firmware version as the views compare it. The protocol object
// keeps it as three numbers (major, minor, decimals of the minor part:
// 1.009 is 1, 9, 3); the value is major + minor x 10^-decimals in single
// precision, 10^-decimals rounded to a float first. The comparisons allow
// one float epsilon (1.1920929e-7) either way.
#ifndef FIRMWAREVERSION_H
#define FIRMWAREVERSION_H

#include "pexa2310_parameter.h"

namespace viewkit {

constexpr float FirmwareTolerance = 1.1920929e-7f;

float firmwareValue(const T_VERSIONINFO &firmware);

// value - 1.009 >= -epsilon: 1.009 itself counts (range display commands).
bool firmwareAtLeast1009(const T_VERSIONINFO &firmware);
// value - 1.008 > epsilon: 1.008 itself does not (two-decimal ranges of the
// 8830, its range display sub-widget).
bool firmwareNewerThan1008(const T_VERSIONINFO &firmware);
// The output pin dialog's LED controls, by the numbers alone: major above 2,
// or major 2 with minor above 17 (2.018 and 3.005 have them, 2.005 and
// 1.030 do not).
bool firmwareHasLedControl(const T_VERSIONINFO &firmware);

} // namespace viewkit

#endif // FIRMWAREVERSION_H
