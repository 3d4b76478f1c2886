// The firmware window's texts: the file check, the flash steps, the boxes,
// the bootloader query and the first-stage rules, exactly as the user sees
// them (double blanks and unclosed "<b>" included).
#ifndef FIRMWAREMESSAGES_H
#define FIRMWAREMESSAGES_H

namespace firmwaremessages {

// Also the file check's answer for a 2xxx bootloader with a minor version.
constexpr const char *kVersion3Required =
    "This firmware file is not compatible with this DSP Hardware.\n Only firmware version v3.000 or higher are supported";
// The %1 has to be filled through QString::arg; used as it stands, the user would see the marker
// itself.
constexpr const char *kOpenFailed = "Error opening COM Port %1";
constexpr const char *kRequestFailed = "Requesting bootloader version failed!";
constexpr const char *kIncompleteTimeout =
    "Communication with bootloader failed  with: timeout and incomplete answer from bootloader.";
// Without a tag this text stays plain under Qt's automatic format detection, so its line feed
// breaks the line; rich text would show it as a blank.
constexpr const char *kNoAnswer =
    "Communication with Bootloader failed  with: No answer from bootloader. \nTry connecting with application "
    "firmware or restarting the sensor before trying again.";
constexpr const char *kIncompleteAnswer = "Communication with Bootloader failed  with: Incomplete answer from bootloader.";
// BootloaderPort reports anything above ten bytes as an answer, so 12 bytes get through the query
// and it takes the exact length test on 11 to refuse them.
constexpr const char *kWrongSize =
    "Communication with bootloader failed  with: bootloader message contained not the expected number of bytes";
constexpr const char *kChecksum = "Checksumm error in bootloader message!";
constexpr const char *kUnsupportedMicrocontroller = "Bootloader reported unsupported microcontroller";
constexpr const char *kNoFirstStage = "Product not available for first stage firmware update";

// The file check.
constexpr const char *kNo8xxxVersion =
    "Can't determine firmware file version! File has to be like: Pexa-8630_v0.XXX.hex";
// The file check looks at the hardware revision before the file's number, so on revision 3 a
// v0.300 file gets this text and not the next one.
constexpr const char *kDeprecatedRevision =
    "Firmware update for depricated DSP Hardware REV.3 or lower no longer supported";
constexpr const char *kRevision4Required = "This firmware file is not compatible with the DSP Hardware REV.4 or higher";
// Also the answer for a name such as "Pexa-2310_v0.000.hex", because a version of 0 counts as
// unreadable.
constexpr const char *kNo2xxxVersion =
    "Can't determine firmware file version! File has to be like: Pexa-2XXX_v0.XXX.hex";
// Given when the bootloader's major version is not 0 and the file is below 2.0, for instance 1.99.
constexpr const char *kVersion2Required =
    "This firmware file is not compatible with this DSP Hardware\n Only firmware versions v2.000 or higher are supported";
// Given when the bootloader's major version is 0 and the file is 2.0 or higher.
constexpr const char *kVersion1Only =
    "This firmware file is not compatible with this DSP Hardware\n Only firmware versions v1.x are supported";

// The flash steps and their boxes.
constexpr const char *kErrorTitle = "Pexa-GUI";
constexpr const char *kNoFirmwareFile = "Please select a firmware file!";
constexpr const char *kNoComPort = "No Comport detected!!!";
constexpr const char *kCheckAdapters = "check your Adapters";
constexpr const char *kFamilyNotSupported = "selected device not supported for first stage firmware update";
// The leading tag makes Qt's automatic detection treat this as rich text; kRepowerRequest has the
// same words without tags and stays plain.
constexpr const char *kRepowerNow = "<b>Repower device now  !!!<b>";
constexpr const char *kGettingActive = "firmware is getting active after repowering device";
constexpr const char *kFlashingFailed = "<b>Flashing Sensor Failed  !!!<b>";
constexpr const char *kRepowerRequest = "Repower device now  !!!";
constexpr const char *kRepowerProceed = "after repowering device, press OK button to proceed";
// FirmwareUpdate shows this whenever its window is hidden by the program or the user's close
// before a run has finished.
constexpr const char *kRepowerReminder = "<b>Please repower your device to disable the firmware update mode<b>";

} // namespace firmwaremessages

#endif // FIRMWAREMESSAGES_H
