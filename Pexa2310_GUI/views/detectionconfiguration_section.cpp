// The detection view's "Detection" section, on the section kit. The current
// form holds one element per control of the view code's saved list; the
// older form holds the threshold sliders, the ramp offset and bin count and
// both line filters under attributes of their own. Loading sets the controls
// as the user would, so the processing object and (while synchronised) the
// sensor follow.
#include "detectionconfiguration.h"

#include "parametersection.h"
#include "ui_detectionconfiguration.h"

#include <QGroupBox>
#include <QSlider>
#include <QSpinBox>

namespace ps = parametersection;

namespace {

const QString element = QStringLiteral("Detection");

// An older-form attribute and the control it sets.
struct LegacyAttribute {
    const char *attribute;
    QWidget *control;
};

} // namespace

void DetectionConfiguration::writeDetectionSettings(Pexa2310_recording *writer)
{
    const QList<QWidget *> controls = ps::savedControls(
        this,
        {ps::Kind::CheckBox, ps::Kind::CheckableGroupBox, ps::Kind::RadioButton, ps::Kind::SpinBox,
         ps::Kind::DoubleSpinBox},
        widgetNamesForProduct());
    ps::writeControls(writer, element, controls);
}

void DetectionConfiguration::loadConfigurationFile(const QString &fileName)
{
    ps::loadByForm(
        fileName, [this](const QString &f) { readDetectionSettings(f); },
        [this](const QString &f) { readLegacyDetectionSettings(f); });
}

// The list is the one of the view code at the time of loading, not of the
// product that wrote the file.
void DetectionConfiguration::readDetectionSettings(const QString &fileName)
{
    ps::readCurrentSection(fileName, element, this, widgetNamesForProduct());
}

void DetectionConfiguration::readLegacyDetectionSettings(const QString &fileName)
{
    const LegacyAttribute detection[] = {
        {"Threshold", ui->slider_thldBeta},
        {"ThresholdAlpha", ui->slider_thldAlpha},
        {"ThresholdMarginLeft", ui->slider_thldMarginLeft},
        {"ThresholdMarginRight", ui->slider_thldMarginRight},
        {"ThresholdOffset", ui->spinBox_thldOffset},
        {"ThresholdBins", ui->spinBox_thldBins},
    };
    const LegacyAttribute lineFilter1[] = {
        {"Frequency", ui->lineFilter1Slider},
        {"Offset", ui->lineFilter1_OffsetSlider},
        {"Enabled", ui->lineFilter1_checkBox},
    };
    const LegacyAttribute lineFilter2[] = {
        {"Frequency", ui->lineFilter2Slider},
        {"Offset", ui->lineFilter2_OffsetSlider},
        {"Enabled", ui->lineFilter2_checkBox},
    };
    const auto apply = [](const ParameterElement &e, const auto &table) {
        for (const LegacyAttribute &a : table) {
            const QString name = QLatin1String(a.attribute);
            if (e.attributes.hasAttribute(name))
                ps::applyValue(a.control, e.attributes.value(name).toString());
        }
    };
    const auto visit = [&](const ParameterElement &e) {
        if (e.name == element)
            apply(e, detection);
        else if (e.name == QLatin1String("Linefilter_1"))
            apply(e, lineFilter1);
        else if (e.name == QLatin1String("Linefilter_2"))
            apply(e, lineFilter2);
    };
    ps::walkLegacySection(fileName, {element, QStringLiteral("Linefilter_1"), QStringLiteral("Linefilter_2")}, visit,
                          ps::CutOffLog::Silent);
}
