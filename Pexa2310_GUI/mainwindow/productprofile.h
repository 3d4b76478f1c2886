// What the main window's product setup builds for each product family, one
// record a family: output views, processing parameters, raw-signal and
// detection layouts, tabs, links, the output dialog's setup, channel texts
// and menu actions. The setups in pexa2310_main_setup.cpp follow their row;
// product codes map to a title and a family through productEntry().
#ifndef PRODUCTPROFILE_H
#define PRODUCTPROFILE_H

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

// The thirteen setups of the window.
enum class ProductSetup {
    P2310, P2330, Vandro, P2340, P2380, P2420, P2430, P2440, P8640, P8680, P86X0, Kormo, P9150
};

// The four output-view classes.
enum class OutputViewClass { Pexa2310, Pexa2340, Pexa8630, Pexa8680 };

// What a view class offers beyond the output-view base; a profile may ask
// only for what its class has (checked when the table is compiled).
struct OutputViewAbilities {
    bool maxSpeed;             // slotSetMaxSpeed
    bool velocityOutput;       // setVelocityOutput
    bool detectionDirection;   // setDetectionDirection
    bool velocityInformation;  // signalVelocityInformation, for the speed gauge
    bool rangeInformation;     // signalRangeInformation and slotReceiveFillLevelRangeMinMax
    bool rangeArea;            // slotRangeAreaChanged
    bool rangeFilter;          // the smoothing links with the range display
    bool interfaceCorrection;  // slotReceiveCurrentInterfaceCorrectionParams
    bool productCode;          // setProductCode
};

constexpr OutputViewAbilities abilitiesOf(OutputViewClass viewClass)
{
    switch (viewClass) {
    case OutputViewClass::Pexa2310:
        return {true, true, false, true, false, true, false, false, false};
    case OutputViewClass::Pexa2340:
        return {false, false, false, false, true, false, false, false, false};
    case OutputViewClass::Pexa8630:
        return {false, false, false, false, true, true, true, true, true};
    case OutputViewClass::Pexa8680:
        return {false, true, true, true, false, false, false, false, false};
    }
    return {};
}

// The FSK target computation: velocity per FFT bin (m/s), range per radian
// of phase difference (m), range correction per unit of velocity, and the
// unambiguous range (m).
struct FskParameters {
    float s_f32_dv;
    float s_f32_rd;
    float s_f32_rm;
    float s_f32_ru;
};

// The FMCW range factor by the sensor's frequency channel.
struct FmcwFactors {
    float channel2;
    float channel3;
    float otherChannels;

    constexpr float factorFor(int channel) const
    {
        return channel == 2 ? channel2 : channel == 3 ? channel3 : otherChannels;
    }
};

// The 2330's velocity factor: single-precision bit pattern 0x206600CC, with
// which every velocity the library computes for a 2330 is practically 0.
constexpr float Pexa2330VelocityFactor = 1.9482021e-19f;

// Sent as the processing kind when the debugging action is unchecked: no
// kind the processing chain handles, so the processing stays off.
constexpr modulation_type_t ProcessingOffKind = modulation_type_t(8);

enum class ProcessingParameters { Fsk, Fmcw };

// Where the steps between the output views and the tabs go: the speed
// models link the detection view's units after its setup and announce
// playback after the tabs; the range models make both links and the
// playback announcement right after the output views.
enum class SetupOrder { Speed, Range };

enum class FirstViewLinks { None, SpeedGauge, FillLevel };

// Protocol signalRangeArea to the views: before the target-list connection
// (2310) or after the smoothing connection (8640, 86X0).
enum class RangeAreaLink { None, BeforeTargetList, AfterAlphaFilter };

enum class RawSignalLayout { P2310, P2340, P2420, P2430, P2440, P8680, P8630, Kormo5520 };
enum class DetectionLayout { P2310, P2340, P2420, P2430, Kormo5520, P8680, P8640, P8630 };
enum class OptionalControls { Untouched, Shown, ShownWithoutBootloader };
enum class RangeDisplaySetup { None, Hidden, ByModel };
enum class OutputDialogSetup { None, P2310, P2340, P2420, P2430, P86X0 };

enum class FurtherTab { None, SpeedMeasurement, FillLevel, History, LcdDisplay };

// One channel action: untouched, only its text, shown (with its text when
// one is given), hidden, or - for channels 5 to 8 of the 2310 line - given
// its text and shown when still hidden and the firmware offers the channel.
enum class ChannelChange { Untouched, Text, Show, Hide, ShowWithFirmware };
struct ChannelAction {
    ChannelChange change;
    const char *text;   // translated in the context "Pexa2310_main"
};

enum class ActionChange { Untouched, Show, Hide };

// Code arguments of a row: the setup's own product code, or none.
constexpr int TheProductCode = -2;
constexpr int NoProductCode = -1;

// The 2330 and Vandro setups run the 2310 setup first (with or without the
// speed tab); their rows give only what follows it: their own FSK parameters
// and maximum speed, the output dialog, the beam tab.
struct ProductProfile {
    ProductSetup setup;

    // V: class and count of the output views (one for singleOutputCode).
    OutputViewClass viewClass;
    int outputCount;
    int singleOutputCode;

    // P and S.
    ProcessingParameters processing;
    FskParameters fsk;
    FmcwFactors fmcw;
    modulation_type_t kind;
    unsigned fftLength;            // firmware major version 0 or 1
    unsigned fftLengthFirmware2;   // firmware major version 2 or above

    SetupOrder order;
    float maxSpeed;                // M, 0: none

    // C: the connections beyond those every view gets.
    bool velocityOutput;
    bool detectionDirection;
    RangeAreaLink rangeArea;
    bool rangeFilterLinks;         // first view only
    bool interfaceCorrection;
    bool unitsToSettings;          // view signalUpdateUnitParamsInGUI to the unit settings

    // Per-view work of the 8640 and 86X0: product code before the restore,
    // the range-area request after the per-view work.
    bool viewProductCode;

    bool loadUnitSettings;         // U
    bool loadUnitSettingsAgain;    // U once more for the first view after the links
    FirstViewLinks links;          // L
    bool detectionUnits;           // G

    RawSignalLayout raw;           // R
    int rawCode;
    DetectionLayout detection;     // D
    int detectionCode;
    OptionalControls optionalControls;   // O
    FurtherTab tabs[3];            // T
    int fillLevelCode;             // NoProductCode: untouched
    RangeDisplaySetup rangeDisplay;
    bool beamTab;                  // Vandro

    bool playbackAtDetection;      // 2440: playback announced with the detection view too
    bool engineeringMode;          // E
    bool pwmItem;                  // X
    OutputDialogSetup outputDialog;
    int outputDialogCode;

    ChannelAction channels[8];     // K
    ActionChange amplification;    // A
    ActionChange outputConfiguration;
    ActionChange correction;

    int outputCountFor(int productCode) const
    {
        return productCode == singleOutputCode ? 1 : outputCount;
    }
};

const ProductProfile &productProfile(ProductSetup setup);

// A product code's window title text (followed by the version) and setup.
struct ProductEntry {
    int productCode;
    const char *title;
    ProductSetup setup;
};

// nullptr for a code no setup serves.
const ProductEntry *productEntry(int productCode);

// The setup that serves productCode, nullptr for an unknown code.
const ProductProfile *productProfileOf(int productCode);

// Firmware rules: the version as major, minor and number of decimals.
// Channels 5 to 8 exist from 1.310 on.
bool firmwareHasChannels5to8(const T_VERSIONINFO &firmware);
// The view kit's "newer than 1.008" (firmwareversion.h).
bool firmwareAbove1008(const T_VERSIONINFO &firmware);

#endif // PRODUCTPROFILE_H
