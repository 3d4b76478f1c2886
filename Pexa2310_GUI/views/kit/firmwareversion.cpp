// Firmware comparisons of the views (see firmwareversion.h).
#include "firmwareversion.h"

#include <cmath>

namespace viewkit {

float firmwareValue(const T_VERSIONINFO &firmware)
{
    // Converted to double before the minus sign, so an unsigned fixpoint cannot wrap; 3 gives
    // 0.001.
    const float decimals = float(std::pow(10.0, -double(firmware.fixpoint)));
    return float(firmware.major) + float(firmware.minor) * decimals;
}

bool firmwareAtLeast1009(const T_VERSIONINFO &firmware)
{
    return firmwareValue(firmware) - 1.009f >= -FirmwareTolerance;
}

bool firmwareNewerThan1008(const T_VERSIONINFO &firmware)
{
    return firmwareValue(firmware) - 1.008f > FirmwareTolerance;
}

bool firmwareHasLedControl(const T_VERSIONINFO &firmware)
{
    // The decimals are not read: major 2 with minor 18 passes whatever fixpoint says.
    return firmware.major > 2 || (firmware.major == 2 && firmware.minor > 17);
}

} // namespace viewkit
