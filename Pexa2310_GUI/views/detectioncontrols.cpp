// Control names of the detection view (see detectioncontrols.h).
#include "detectioncontrols.h"

#include "pexa2310_types.h"

namespace detectioncontrols {

namespace {

// Keeps the order of the literals, which is the order callers see. The names are read as Latin-1.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *name : list)
        out << QLatin1String(name);
    return out;
}

} // namespace

const QStringList &savedControls(int viewProductCode)
{
    // The static lists are all built on the first call, whatever the code, and live until the
    // program ends, so the returned reference stays valid. Names are case-sensitive: the frequency
    // spin boxes start with a capital L, the other line-filter controls with a small one.
    static const QStringList line2310 = names(
        {"spinBox_thldMarginLeft", "spinBox_thldMarginRight", "spinBox_thldBeta", "lineFilter1_checkBox",
         "LineFilter1spinBox", "lineFilter1_OffsetSpinBox", "lineFilter2_checkBox", "LineFilter2spinBox",
         "lineFilter2_OffsetSpinBox"});
    // No line-filter names, in step with the 2340 setup, which hides those controls.
    static const QStringList line2340 = names({"spinBox_thldMarginLeft", "spinBox_thldMarginRight", "spinBox_thldBeta"});
    static const QStringList line8630 = names({"spinBox_thldBeta"});
    static const QStringList line8640 = names({"spinBox_thldBeta", "spinBox_thldMarginLeft", "spinBox_thldMarginRight"});
    static const QStringList line8830 = names(
        {"spinBox_thldBeta", "spinBoxBin0", "spinBoxThld0", "spinBoxBin1", "spinBoxThld1", "spinBoxBin2",
         "spinBoxThld2", "spinBoxBin3", "spinBoxThld3", "spinBoxBin4", "spinBoxThld4"});
    // Holds every name found in the lists above, 19 in all. The alpha, offset and ramp-bins boxes
    // are in none of the lists.
    static const QStringList others = names(
        {"spinBox_thldMarginLeft", "spinBox_thldMarginRight", "spinBox_thldBeta", "spinBoxBin0", "spinBoxThld0",
         "spinBoxBin1", "spinBoxThld1", "spinBoxBin2", "spinBoxThld2", "spinBoxBin3", "spinBoxThld3", "spinBoxBin4",
         "spinBoxThld4", "lineFilter1_checkBox", "LineFilter1spinBox", "lineFilter1_OffsetSpinBox",
         "lineFilter2_checkBox", "LineFilter2spinBox", "lineFilter2_OffsetSpinBox"});
    switch (viewProductCode) {
    case Pexa_2310:
    case Pexa_2320:
    case Pexa_2330:
    case Pexa_2440:
        return line2310;
    case Pexa_2340:
        return line2340;
    case Pexa_8630:
    case Pexa_8650:
    case Pexa_8660:
        return line8630;
    case Pexa_8640:
        return line8640;
    case Pexa_8830:
        return line8830;
    // Codes such as Pexa_2420 and Pexa_8680, and -1, end here.
    default:
        return others;
    }
}

const QStringList &lineFilterControls()
{
    // Five controls per filter, ten in all. setupDefault looks each one up by exactly this
    // spelling, so a misspelt name would silently keep its visibility.
    static const QStringList list = names(
        {"lineFilter1_checkBox", "lineFilter1Slider", "LineFilter1spinBox", "lineFilter1_OffsetSlider",
         "lineFilter1_OffsetSpinBox", "lineFilter2_checkBox", "lineFilter2Slider", "LineFilter2spinBox",
         "lineFilter2_OffsetSlider", "lineFilter2_OffsetSpinBox"});
    return list;
}

const QList<SliderPair> &sliderPairs()
{
    // The structs hold bare pointers. That works because string literals last as long as the
    // program; a pointer into a temporary string would dangle.
    static const QList<SliderPair> pairs = {
        {"slider_thldBeta", "spinBox_thldBeta"},
        {"slider_thldAlpha", "spinBox_thldAlpha"},
        {"slider_thldMarginLeft", "spinBox_thldMarginLeft"},
        {"slider_thldMarginRight", "spinBox_thldMarginRight"},
        {"lineFilter1Slider", "LineFilter1spinBox"},
        {"lineFilter2Slider", "LineFilter2spinBox"},
        {"lineFilter1_OffsetSlider", "lineFilter1_OffsetSpinBox"},
        {"lineFilter2_OffsetSlider", "lineFilter2_OffsetSpinBox"},
    };
    return pairs;
}

const QStringList &dispatchedControls()
{
    // Ten spin boxes and the two filter boxes. No slider is listed, because a slider's change
    // arrives through its paired spin box; listing both would dispatch one change twice.
    static const QStringList list = names(
        {"spinBox_thldBeta", "spinBox_thldAlpha", "spinBox_thldMarginLeft", "spinBox_thldMarginRight",
         "spinBox_thldOffset", "spinBox_thldBins", "LineFilter1spinBox", "LineFilter2spinBox",
         "lineFilter1_OffsetSpinBox", "lineFilter2_OffsetSpinBox", "lineFilter1_checkBox", "lineFilter2_checkBox"});
    return list;
}

} // namespace detectioncontrols
