// The firmware window's texts for the bootloader query and the first-stage
// rules, exactly as the user sees them (double blanks included).
#ifndef FIRMWAREMESSAGES_H
#define FIRMWAREMESSAGES_H

namespace firmwaremessages {

// Also the file check's answer for a 2xxx bootloader with a minor version.
constexpr const char *kVersion3Required =
    "This firmware file is not compatible with this DSP Hardware.\n Only firmware version v3.000 or higher are supported";
constexpr const char *kOpenFailed = "Error opening COM Port %1";
constexpr const char *kRequestFailed = "Requesting bootloader version failed!";
constexpr const char *kIncompleteTimeout =
    "Communication with bootloader failed  with: timeout and incomplete answer from bootloader.";
constexpr const char *kNoAnswer =
    "Communication with Bootloader failed  with: No answer from bootloader. \nTry connecting with application "
    "firmware or restarting the sensor before trying again.";
constexpr const char *kIncompleteAnswer = "Communication with Bootloader failed  with: Incomplete answer from bootloader.";
constexpr const char *kWrongSize =
    "Communication with bootloader failed  with: bootloader message contained not the expected number of bytes";
constexpr const char *kChecksum = "Checksumm error in bootloader message!";
constexpr const char *kUnsupportedMicrocontroller = "Bootloader reported unsupported microcontroller";
constexpr const char *kNoFirstStage = "Product not available for first stage firmware update";

} // namespace firmwaremessages

#endif // FIRMWAREMESSAGES_H
