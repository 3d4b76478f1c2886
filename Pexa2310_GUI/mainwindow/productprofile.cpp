// The product families' rows, the product codes' titles and the firmware
// rules of the product setup. Every row starts blank (nothing untouched is
// changed, no link, no tab) and names what its setup does.
#include "productprofile.h"

#include "firmwareversion.h"

namespace {

constexpr ProductProfile blank(ProductSetup setup)
{
    // Value initialisation sets every field to zero, which is None or Untouched for the enums that
    // have such a value. The others fall on their first enumerator: viewClass on Pexa2310,
    // processing on Fsk, order on Speed, raw and detection on P2310. A row that needs something
    // else there has to set it.
    ProductProfile p{};
    p.setup = setup;
    p.outputCount = 3;
    // The code fields need an explicit "none", because the zero left by the initialisation is not
    // NoProductCode (-1).
    p.singleOutputCode = NoProductCode;
    p.rawCode = NoProductCode;
    p.detectionCode = NoProductCode;
    p.fillLevelCode = NoProductCode;
    p.outputDialogCode = NoProductCode;
    return p;
}

// In the order channel 2, channel 3, other channels. The values equal c/(2B) for the bandwidths in
// the 24 GHz channel texts: 250 MHz on channel 1 gives 3e8 / (2 * 250e6) = 0.6, 100 MHz on
// channels 2 and 3 gives 1.5. Despite the name, the 8680 and the 61 GHz range rows use these
// factors as well.
constexpr FmcwFactors Fmcw24GHz{1.5f, 1.5f, 0.6f};

constexpr ChannelAction show(const char *text) { return {ChannelChange::Show, text}; }
constexpr ChannelAction textOnly(const char *text) { return {ChannelChange::Text, text}; }
constexpr ChannelAction withFirmware(const char *text) { return {ChannelChange::ShowWithFirmware, text}; }
constexpr ChannelAction hide() { return {ChannelChange::Hide, nullptr}; }
constexpr ChannelAction untouched() { return {ChannelChange::Untouched, nullptr}; }

// Shared by the 2310 and 2440 rows. Element 0 is channel 5, and setChannels5to8 moves it to index
// 4 of the row.
constexpr ChannelAction Channels5to8WithFirmware[4] = {
    withFirmware("channel 5 (EU only)"), withFirmware("channel 6 (EU only)"),
    withFirmware("channel 7 (US only)"), withFirmware("channel 8 (US only)"),
};

constexpr void setChannels(ProductProfile &p, ChannelAction c1, ChannelAction c2, ChannelAction c3, ChannelAction c4)
{
    p.channels[0] = c1;
    p.channels[1] = c2;
    p.channels[2] = c3;
    p.channels[3] = c4;
}

// Taking the array by reference fixes its length at four, so a shorter or longer list does not
// compile instead of being read past its end.
constexpr void setChannels5to8(ProductProfile &p, const ChannelAction (&c)[4])
{
    for (int i = 0; i < 4; ++i)
        p.channels[4 + i] = c[i];
}

// Writes an explicit Hide. A row that calls neither this nor setChannels5to8 leaves these four
// actions Untouched, so they keep whatever state they had before.
constexpr void hideChannels5to8(ProductProfile &p)
{
    for (int i = 4; i < 8; ++i)
        p.channels[i] = hide();
}

// Speed models ---------------------------------------------------------------

constexpr ProductProfile row2310()
{
    // This row also serves the codes 2320, 2390, 2410 and two product-line codes through the
    // entries table, and the 2330 and Vandro setups build on it. A change here therefore reaches
    // those products too.
    ProductProfile p = blank(ProductSetup::P2310);
    p.viewClass = OutputViewClass::Pexa2310;
    p.processing = ProcessingParameters::Fsk;
    // The second value is the unambiguous range divided by a full turn of phase: 50 / (2 * pi) =
    // 7.957747 m per radian. The second and fourth values have to change together.
    p.fsk = {0.812794f, 7.957747f, 0.12062f, 50.0f};
    p.kind = Pexa_2310_MODULATION_FSK;
    p.fftLength = 1024;
    p.fftLengthFirmware2 = 2048;
    p.order = SetupOrder::Speed;
    p.maxSpeed = 250.0f;
    p.velocityOutput = true;
    p.rangeArea = RangeAreaLink::BeforeTargetList;
    p.unitsToSettings = true;
    p.loadUnitSettings = true;
    p.links = FirstViewLinks::SpeedGauge;
    p.detectionUnits = true;
    p.raw = RawSignalLayout::P2310;
    p.rawCode = Pexa_2310;
    p.detection = DetectionLayout::P2310;
    p.detectionCode = Pexa_2310;
    p.tabs[0] = FurtherTab::SpeedMeasurement;
    p.engineeringMode = true;
    p.pwmItem = true;
    p.outputDialog = OutputDialogSetup::P2310;
    p.outputDialogCode = Pexa_2310;
    setChannels(p, show("channel 1 (EU only)"), show("channel 2 (EU only)"), show("channel 3 (US only)"),
                show("channel 4 (US only)"));
    setChannels5to8(p, Channels5to8WithFirmware);
    p.amplification = ActionChange::Show;
    p.outputConfiguration = ActionChange::Show;
    p.correction = ActionChange::Hide;
    return p;
}

// After the 2310 setup with the speed tab.
constexpr ProductProfile row2330()
{
    // Blank fields mean "nothing more to do after the 2310 setup", not that the 2330 lacks the
    // feature. The FFT lengths of 0 and the empty tabs here are such cases, since the 2310 row has
    // already given them.
    ProductProfile p = blank(ProductSetup::P2330);
    p.viewClass = OutputViewClass::Pexa2310;
    p.processing = ProcessingParameters::Fsk;
    p.fsk = {Pexa2330VelocityFactor, 7.957747f, 0.5032291f, 50.0f};
    p.maxSpeed = 50.0f;
    p.outputDialog = OutputDialogSetup::P2310;
    p.outputDialogCode = Pexa_2330;
    return p;
}

// After the 2310 setup without the speed tab; the beam tab instead.
constexpr ProductProfile rowVandro()
{
    // As in the 2330 row, the blank fields rest on the 2310 setup that ran before. Only the FSK
    // parameters, the maximum speed and the beam tab are given; outputDialog stays None, so this
    // row asks for no dialog setup of its own.
    ProductProfile p = blank(ProductSetup::Vandro);
    p.viewClass = OutputViewClass::Pexa2310;
    p.processing = ProcessingParameters::Fsk;
    p.fsk = {0.060881317f, 7.957747f, 1.6082667f, 50.0f};
    p.maxSpeed = 30.0f;
    p.beamTab = true;
    return p;
}

constexpr ProductProfile row2440()
{
    // Of the four view classes, Pexa8680 alone offers the detection direction this row asks for.
    // That class has no maximum speed, so maxSpeed has to stay 0 here; any other value stops the
    // build at the view-class check below.
    ProductProfile p = blank(ProductSetup::P2440);
    p.viewClass = OutputViewClass::Pexa8680;
    p.processing = ProcessingParameters::Fsk;
    // The modulation is CW, but the velocity per bin still travels in the FSK parameters. The
    // three range values are 0: a CW signal with a single frequency gives no phase difference from
    // which to compute a range.
    p.fsk = {0.09753528f, 0.0f, 0.0f, 0.0f};
    p.kind = Pexa_2310_MODULATION_CW;
    p.fftLength = 2048;
    p.fftLengthFirmware2 = 2048;
    p.order = SetupOrder::Speed;
    p.velocityOutput = true;
    p.detectionDirection = true;
    p.unitsToSettings = true;
    p.loadUnitSettings = true;
    p.links = FirstViewLinks::SpeedGauge;
    p.detectionUnits = true;
    p.raw = RawSignalLayout::P2440;
    p.detection = DetectionLayout::P2310;
    p.detectionCode = Pexa_2440;
    p.tabs[0] = FurtherTab::SpeedMeasurement;
    p.playbackAtDetection = true;
    p.engineeringMode = true;
    p.pwmItem = true;
    p.outputDialog = OutputDialogSetup::P2310;
    p.outputDialogCode = Pexa_2440;
    setChannels(p, show("channel 1"), show("channel 2 (EU only)"), show("channel 3 (US only)"),
                show("channel 4 (US only)"));
    setChannels5to8(p, Channels5to8WithFirmware);
    p.amplification = ActionChange::Show;
    p.outputConfiguration = ActionChange::Show;
    p.correction = ActionChange::Hide;
    return p;
}

constexpr ProductProfile row8680()
{
    // A range setup by order and FMCW parameters, yet not built on rangeModel: its view class
    // offers no range information, so the fill-level links that rangeModel sets would fail the
    // view-class check. Links and tabs stay None.
    ProductProfile p = blank(ProductSetup::P8680);
    p.viewClass = OutputViewClass::Pexa8680;
    p.processing = ProcessingParameters::Fmcw;
    p.fmcw = Fmcw24GHz;
    p.kind = Pexa_2310_MODULATION_FMCW_DOWN;
    p.fftLength = 256;
    p.fftLengthFirmware2 = 256;
    p.order = SetupOrder::Range;
    p.unitsToSettings = true;
    p.raw = RawSignalLayout::P8680;
    p.rawCode = Pexa_8680;
    p.detection = DetectionLayout::P8680;
    p.outputDialog = OutputDialogSetup::P86X0;
    // TheProductCode stands for the connected product's own code, where other rows name a fixed
    // one.
    p.outputDialogCode = TheProductCode;
    setChannels(p, show("Channel 1 (61,1 GHz)"), show("Channel 2 (61,2 Ghz)"), show("Channel 3 (61,3 Ghz)"),
                show("Channel 4 (61,4 Ghz)"));
    p.amplification = ActionChange::Hide;
    p.outputConfiguration = ActionChange::Show;
    p.correction = ActionChange::Hide;
    return p;
}

// Range models -----------------------------------------------------------------

// What the range models share: FMCW, the 2340 view class, the fill-level
// links with the "Fill Level" and "History" tabs.
constexpr ProductProfile rangeModel(ProductSetup setup)
{
    // Callers overwrite single fields afterwards, so a change here reaches every row that does not
    // set the field again. The fill-level links need a view class with range information, which
    // Pexa2340 and Pexa8630 have; a caller that changes viewClass has to stay with these two. The
    // raw and detection layouts are left at their first enumerator, P2310, and have to be set by
    // the caller.
    ProductProfile p = blank(setup);
    p.viewClass = OutputViewClass::Pexa2340;
    p.processing = ProcessingParameters::Fmcw;
    p.fmcw = Fmcw24GHz;
    p.kind = Pexa_2310_MODULATION_FMCW_DOWN;
    p.fftLength = 256;
    p.fftLengthFirmware2 = 256;
    p.order = SetupOrder::Range;
    p.unitsToSettings = true;
    p.links = FirstViewLinks::FillLevel;
    p.detectionUnits = true;
    p.tabs[0] = FurtherTab::FillLevel;
    p.tabs[1] = FurtherTab::History;
    p.outputConfiguration = ActionChange::Show;
    return p;
}

constexpr ProductProfile rowKormo()
{
    // Takes back three things rangeModel switched on: both unit links and the output configuration
    // action.
    ProductProfile p = rangeModel(ProductSetup::Kormo);
    p.unitsToSettings = false;
    p.detectionUnits = false;
    p.raw = RawSignalLayout::Kormo5520;
    p.detection = DetectionLayout::Kormo5520;
    // The fill-level code is that of the 8630, not the Kormo's own Pexa_5520.
    p.fillLevelCode = Pexa_8630;
    // Channels 1 to 3 change their text alone and keep their visibility, unlike the other range
    // rows, which show them; channel 4 is hidden.
    setChannels(p, textOnly("channel 1 (250 Mhz EU)"), textOnly("channel 2 (100 Mhz UK)"),
                textOnly("channel 3 (100 Mhz US)"), hide());
    p.outputConfiguration = ActionChange::Untouched;
    return p;
}

constexpr ProductProfile rowRange24GHz(ProductSetup setup, int code, RawSignalLayout raw,
                                       DetectionLayout detection, OutputDialogSetup dialog)
{
    // The 2340, 2420 and 2430 differ just in the arguments passed here, apart from the second
    // loading of the unit settings that row2340 adds. Channels 4 to 8 are hidden explicitly.
    ProductProfile p = rangeModel(setup);
    p.loadUnitSettings = true;
    p.raw = raw;
    p.detection = detection;
    p.fillLevelCode = code;
    p.outputDialog = dialog;
    setChannels(p, show("channel 1 (250 Mhz EU)"), show("channel 2 (100 Mhz UK)"), show("channel 3 (100 Mhz US)"),
                hide());
    hideChannels5to8(p);
    return p;
}

constexpr ProductProfile row2340()
{
    ProductProfile p = rowRange24GHz(ProductSetup::P2340, Pexa_2340, RawSignalLayout::P2340, DetectionLayout::P2340,
                                     OutputDialogSetup::P2340);
    p.loadUnitSettingsAgain = true;
    return p;
}

constexpr ProductProfile row2420()
{
    return rowRange24GHz(ProductSetup::P2420, Pexa_2420, RawSignalLayout::P2420, DetectionLayout::P2420,
                         OutputDialogSetup::P2420);
}

constexpr ProductProfile row2430()
{
    return rowRange24GHz(ProductSetup::P2430, Pexa_2430, RawSignalLayout::P2430, DetectionLayout::P2430,
                         OutputDialogSetup::P2430);
}

constexpr ProductProfile row9150()
{
    ProductProfile p = rangeModel(ProductSetup::P9150);
    // Again c/(2B): 6 GHz on channel 1 gives 0.025, 1 GHz on channel 2 gives 0.15. Channels 3 and
    // 4 are hidden below, but the channel 3 factor still needs a value.
    p.fmcw = {0.15f, 0.15f, 0.025f};
    p.fftLength = 1024;
    p.fftLengthFirmware2 = 1024;
    p.raw = RawSignalLayout::P2340;
    p.detection = DetectionLayout::P2340;
    p.fillLevelCode = Pexa_9150;
    p.outputDialog = OutputDialogSetup::P2340;
    setChannels(p, show("channel 1 (6 Ghz)"), show("channel 2 (1 Ghz)"), hide(), hide());
    return p;
}

constexpr ProductProfile row2380()
{
    ProductProfile p = rangeModel(ProductSetup::P2380);
    // Channel 2 with 1.0 GHz gives 0.15, channel 3 with 0.5 GHz gives 0.3, and channel 1 with 2.0
    // GHz falls under the other channels with 0.075. A changed bandwidth needs both its factor and
    // its channel text adapted.
    p.fmcw = {0.15f, 0.3f, 0.075f};
    p.fftLength = 1024;
    p.fftLengthFirmware2 = 1024;
    p.raw = RawSignalLayout::P2340;
    p.detection = DetectionLayout::P2340;
    p.fillLevelCode = Pexa_2380;
    p.outputDialog = OutputDialogSetup::P2340;
    setChannels(p, show("channel 1 (2.0 Ghz)"), show("channel 2 (1.0 Ghz)"), show("channel 3 (0.5 Ghz)"), hide());
    return p;
}

// 61 GHz range models: the 8630 view class, the range display as "LCD Display".
constexpr ProductProfile range61GHz(ProductSetup setup)
{
    // The range-area link and viewProductCode pass the check because the class is changed to
    // Pexa8630; Pexa2340 offers neither. The detection layout is left to the callers, and no
    // channel is set, so the channel actions stay Untouched.
    ProductProfile p = rangeModel(setup);
    p.viewClass = OutputViewClass::Pexa8630;
    p.rangeArea = RangeAreaLink::AfterAlphaFilter;
    p.viewProductCode = true;
    p.raw = RawSignalLayout::P8630;
    // One row can serve several products because the code is filled in at setup time: row86X0 is
    // used for six product codes.
    p.rawCode = TheProductCode;
    p.detectionCode = TheProductCode;
    p.tabs[2] = FurtherTab::LcdDisplay;
    p.outputDialog = OutputDialogSetup::P86X0;
    p.outputDialogCode = TheProductCode;
    p.amplification = ActionChange::Hide;
    p.correction = ActionChange::Hide;
    return p;
}

constexpr ProductProfile row8640()
{
    ProductProfile p = range61GHz(ProductSetup::P8640);
    p.detection = DetectionLayout::P8640;
    p.optionalControls = OptionalControls::Shown;
    // Fixed to the 8630's code, while row86X0 passes the connected product's own.
    p.fillLevelCode = Pexa_8630;
    p.rangeDisplay = RangeDisplaySetup::Hidden;
    return p;
}

constexpr ProductProfile row86X0()
{
    ProductProfile p = range61GHz(ProductSetup::P86X0);
    // outputCountFor(Pexa_8830) returns 1, while the other codes of this row get the 3 from
    // blank().
    p.singleOutputCode = Pexa_8830;
    p.rangeFilterLinks = true;
    p.interfaceCorrection = true;
    p.loadUnitSettings = true;
    p.loadUnitSettingsAgain = true;
    p.detection = DetectionLayout::P8630;
    p.optionalControls = OptionalControls::ShownWithoutBootloader;
    p.fillLevelCode = TheProductCode;
    p.rangeDisplay = RangeDisplaySetup::ByModel;
    return p;
}

// In the order of ProductSetup.
constexpr ProductProfile profiles[] = {
    row2310(), row2330(), rowVandro(), row2340(), row2380(), row2420(), row2430(),
    row2440(), row8640(), row8680(), row86X0(), rowKormo(), row9150(),
};

// productProfile() uses the enumerator as an index, so row and enumerator have to sit at the same
// position. With row2330() and rowVandro() swapped, profiles[1].setup would be Vandro, value 2,
// and the build would stop. A new ProductSetup value needs its row inserted at the matching place.
constexpr bool inSetupOrder()
{
    for (int i = 0; i < int(sizeof profiles / sizeof profiles[0]); ++i)
        if (int(profiles[i].setup) != i)
            return false;
    return true;
}
static_assert(inSetupOrder(), "profiles are indexed by ProductSetup");

// A row asks a view class only for what the class offers.
constexpr bool fitsItsViewClass(const ProductProfile &p)
{
    // Each term reads "not asked for, or offered". The 2440 row passes the first because its
    // maxSpeed is 0; with 250 it would fail, since Pexa8680 has no maximum speed. A new field that
    // depends on a view class needs an ability in OutputViewAbilities and a term here.
    const OutputViewAbilities a = abilitiesOf(p.viewClass);
    return (p.maxSpeed == 0.0f || a.maxSpeed) && (!p.velocityOutput || a.velocityOutput)
        && (!p.detectionDirection || a.detectionDirection)
        && (p.links != FirstViewLinks::SpeedGauge || a.velocityInformation)
        && (p.links != FirstViewLinks::FillLevel || a.rangeInformation)
        && (p.rangeArea == RangeAreaLink::None || a.rangeArea) && (!p.rangeFilterLinks || a.rangeFilter)
        && (!p.interfaceCorrection || a.interfaceCorrection) && (!p.viewProductCode || a.productCode);
}

constexpr bool everyRowFitsItsViewClass()
{
    for (const ProductProfile &p : profiles)
        if (!fitsItsViewClass(p))
            return false;
    return true;
}
static_assert(everyRowFitsItsViewClass(), "a row asks its output-view class for something it lacks");

// Several codes may share a setup and still carry their own title, as 2310 and 2320 do. The lookup
// takes the first match, so a second entry for the same code would have no effect.
const ProductEntry entries[] = {
    {Pexa_PRODUCT_LINE2_0, "Pexa-2310 v.", ProductSetup::P2310},
    {Pexa_PRODUCT_LINE2_3, "Pexa-2310 v.", ProductSetup::P2310},
    {Pexa_2310, "Pexa-2310 v.", ProductSetup::P2310},
    {Pexa_2320, "Pexa-2320 v.", ProductSetup::P2310},
    {Pexa_2390, "Pexa-2390 v.", ProductSetup::P2310},
    {Pexa_2410, "Pexa-2410 v.", ProductSetup::P2310},
    {Pexa_PRODUCT_LINE2_4, "Pexa-2330 v.", ProductSetup::P2330},
    {Pexa_2330, "Pexa-2330 v.", ProductSetup::P2330},
    {Pexa_PRODUCT_VANDRO, "Vandro-1750 v.", ProductSetup::Vandro},
    {Pexa_2340, "Pexa-2340 v.", ProductSetup::P2340},
    {Pexa_2380, "Pexa-2380 v.", ProductSetup::P2380},
    {Pexa_2420, "Pexa-2420 v.", ProductSetup::P2420},
    {Pexa_2430, "Pexa-2430 v.", ProductSetup::P2430},
    {Pexa_2440, "Pexa-2440 v.", ProductSetup::P2440},
    {Pexa_8630, "Pexa-8630 v.", ProductSetup::P86X0},
    {Pexa_8650, "Pexa-8650 v.", ProductSetup::P86X0},
    {Pexa_8660, "Pexa-8660 v.", ProductSetup::P86X0},
    {Pexa_8670, "Pexa-8670 v.", ProductSetup::P86X0},
    {Pexa_8710, "Pexa-8710 v.", ProductSetup::P86X0},
    {Pexa_8830, "Pexa-8830 v.", ProductSetup::P86X0},
    {Pexa_8640, "Pexa-8640 v.", ProductSetup::P8640},
    {Pexa_8680, "Pexa-8680 v.", ProductSetup::P8680},
    {Pexa_5520, "Kormo-5520 v.", ProductSetup::Kormo},
    {Pexa_9150, "Pexa-9150 v.", ProductSetup::P9150},
};

} // namespace

const ProductProfile &productProfile(ProductSetup setup)
{
    // There is no range check: setup has to be one of the named enumerators. The reference points
    // into a constant table and stays valid for the whole run.
    return profiles[int(setup)];
}

const ProductEntry *productEntry(int productCode)
{
    for (const ProductEntry &entry : entries)
        if (entry.productCode == productCode)
            return &entry;
    // Callers have to test for nullptr before they read the title or the setup. A found entry
    // belongs to the table and must not be deleted.
    return nullptr;
}

const ProductProfile *productProfileOf(int productCode)
{
    // Two steps, code to entry and entry to row: Pexa_2320 finds ProductSetup::P2310 and so
    // profiles[0], whose rawCode is Pexa_2310. The row alone does not tell which product is
    // connected.
    const ProductEntry *entry = productEntry(productCode);
    return entry ? &productProfile(entry->setup) : nullptr;
}

bool firmwareHasChannels5to8(const T_VERSIONINFO &firmware)
{
    // 1.309 gives false and 1.310 true; major 2 gives true with any minor, major 0 false with any
    // minor.
    return firmware.major > 1 || (firmware.major == 1 && firmware.minor > 309);
}

bool firmwareAbove1008(const T_VERSIONINFO &firmware)
{
    return viewkit::firmwareNewerThan1008(firmware);
}
