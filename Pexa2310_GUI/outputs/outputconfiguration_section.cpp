// The pin dialog's "Output_Configuration" section, on the section kit: one
// element per saved control (hidden ones too), kinds in the order check
// boxes, radio buttons, spin boxes, double spin boxes, combo boxes. Files of
// the older form carry "Output_Configuration_1" to "_3". Both readers apply
// the values with edits live, so that loading sends what the same edits by
// hand would.
#include "outputconfiguration.h"

#include "parametersection.h"
#include "pexa2310_recording.h"
#include "ui_outputconfiguration.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace ps = parametersection;

namespace {

const QString element = QStringLiteral("Output_Configuration");

// The older form's elements, output 1 to 3.
const QStringList legacyElements = {QStringLiteral("Output_Configuration_1"), QStringLiteral("Output_Configuration_2"),
                                    QStringLiteral("Output_Configuration_3")};

} // namespace

void OutputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    const QList<QWidget *> controls = ps::savedControls(
        this, {ps::Kind::CheckBox, ps::Kind::RadioButton, ps::Kind::SpinBox, ps::Kind::DoubleSpinBox, ps::Kind::ComboBox},
        savedWidgetsOutputConfiguration);
    ps::writeControls(writer, element, controls);
}

void OutputConfiguration::loadParameterFile(const QString &fileName)
{
    ps::loadByForm(
        fileName, [this](const QString &name) { readParameters(name); },
        [this](const QString &name) { readLegacyParameters(name); });
}

void OutputConfiguration::readParameters(const QString &fileName)
{
    const bool live = editsLive;
    editsLive = true;
    ps::readCurrentSection(fileName, element, this, savedWidgetsOutputConfiguration);
    editsLive = live;
}

void OutputConfiguration::readLegacyParameters(const QString &fileName)
{
    const bool live = editsLive;
    editsLive = true;
    ps::walkLegacySection(
        fileName, legacyElements,
        [this](const ParameterElement &e) {
            const OutputWidgets w = outputWidgets(legacyElements.indexOf(e.name) + 1);
            const std::pair<const char *, QWidget *> attributes[] = {
                {"activated", w.activate}, {"setting_1", w.setting1},      {"setting_2", w.setting2},
                {"type", w.type},          {"delay_falling", w.falling}, {"delay_rising", w.rising},
            };
            for (const auto &a : attributes) {
                const QString name = QLatin1String(a.first);
                if (e.attributes.hasAttribute(name))
                    ps::applyValue(a.second, e.attributes.value(name).toString());
            }
        },
        ps::CutOffLog::Silent);
    editsLive = live;
}
