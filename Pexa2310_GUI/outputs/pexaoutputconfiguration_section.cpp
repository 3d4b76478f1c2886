// The output views' "Targetfilter" section, on the section kit: each element
// carries "Output" with the view's number and one value attribute. The
// current form holds the last units and one element per saved widget; the
// older form holds the windows, directions, single-target code, smoothing
// and range area under attributes of their own.
#include "pexaoutputconfiguration.h"

#include "outputslogging.h"
#include "parametersection.h"
#include "pexa2310_recording.h"
#include "singletargetfilter.h"
#include "windowgroup.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace ps = parametersection;

namespace {

const QString element = QStringLiteral("Targetfilter");
const QString outputAttribute = QStringLiteral("Output");

// A factor read from a file: a finite number above 0, or none.
bool usableFactor(const QString &text, double *factor)
{
    bool ok = false;
    const double f = text.toDouble(&ok);
    if (!ok || !std::isfinite(f) || f <= 0)
        return false;
    *factor = f;
    return true;
}

// The older radio-button attributes of the current form and the texts they choose, in their order.
const std::pair<const char *, const char *> radioAttributes[] = {
    {"radioButtonMeanRange", "mean range"},
    {"radioButtonMedianVelocity", "median velocity"},
    {"radioButtonMeanVelocity", "mean velocity"},
    {"radioButtonHighestAmplitude", "highest amplitude"},
    {"radioButtonMedianRange", "median range"},
};

} // namespace

bool PexaOutputConfiguration::takesOutput(const ParameterElement &e) const
{
    if (!e.attributes.hasAttribute(outputAttribute))
        return false;
    bool ok = false;
    const uint output = e.attributes.value(outputAttribute).toUInt(&ok);
    return ok && output == m_outputNumber;
}

void PexaOutputConfiguration::writeTargetfilter(Pexa2310_recording *writer)
{
    if (!writer || !writer->isOpen())
        return;
    const int n = int(m_outputNumber);
    writer->writeIntElement(element, outputAttribute, n, QStringLiteral("unitRange"), m_unitParams.unitRange);
    writer->writeIntDoubleElement(element, outputAttribute, n, QStringLiteral("factorRange"), m_unitParams.factorRange);
    writer->writeIntElement(element, outputAttribute, n, QStringLiteral("unitVelocity"), m_unitParams.unitVelocity);
    writer->writeIntDoubleElement(element, outputAttribute, n, QStringLiteral("factorVelocity"),
                                  m_unitParams.factorVelocity);
    const ps::ElementKey key{outputAttribute, n};
    const QList<QWidget *> controls = ps::savedControls(
        this, {ps::Kind::CheckBox, ps::Kind::ComboBox, ps::Kind::SpinBox, ps::Kind::DoubleSpinBox}, m_section.saved);
    ps::writeControls(writer, element, controls, &key);
}

// Units first, so that every view takes the saved units (through the unit
// settings' echo of signalUpdateUnitParamsInGUI) before the values arrive.
void PexaOutputConfiguration::readUnitAttributes(const ParameterElement &e)
{
    const auto text = [&e](const char *name) { return e.attributes.value(QLatin1String(name)).toString(); };
    double factor = 0;
    // An empty unit text (files of setups that never read the unit settings)
    // keeps the unit in effect.
    if (!text("unitRange").isEmpty())
        m_unitParams.unitRange = text("unitRange");
    if (e.attributes.hasAttribute(QStringLiteral("factorRange"))) {
        if (usableFactor(text("factorRange"), &factor))
            m_unitParams.factorRange = factor;
        else
            qCDebug(lcOutputs) << "factorRange" << text("factorRange") << "ignored";
    }
    if (!text("unitVelocity").isEmpty())
        m_unitParams.unitVelocity = text("unitVelocity");
    if (e.attributes.hasAttribute(QStringLiteral("factorVelocity"))) {
        if (usableFactor(text("factorVelocity"), &factor)) {
            m_unitParams.factorVelocity = factor;
            emit signalUpdateUnitParamsInGUI(m_unitParams);
        } else {
            qCDebug(lcOutputs) << "factorVelocity" << text("factorVelocity") << "ignored";
        }
    }
}

void PexaOutputConfiguration::applyRadioAttributes(const ParameterElement &e)
{
    if (!m_singleTarget)
        return;
    for (const auto &radio : radioAttributes) {
        const QString name = QLatin1String(radio.first);
        if (e.attributes.hasAttribute(name) && ps::integerValue(e.attributes.value(name).toString()) == 1
            && m_singleTarget->isChecked())
            m_singleTarget->comboBox()->setCurrentText(QLatin1String(radio.second));
    }
}

void PexaOutputConfiguration::readTargetfilter(const QString &fileName)
{
    QList<ParameterElement> mine;   // this output's elements
    ps::CurrentRules rules;
    rules.prepare = [this, &mine](const ParameterFileRead &read) {
        for (const ParameterElement &e : read.elements)
            if (takesOutput(e))
                mine.append(e);
    };
    rules.accept = [this](const ParameterElement &e) { return takesOutput(e); };
    rules.before = [this](const ParameterElement &e) { readUnitAttributes(e); };
    rules.after = [this](const ParameterElement &e) { applyRadioAttributes(e); };
    rules.apply = [this, &mine](QWidget *control, const QString &text) {
        const QString name = control->objectName();
        if (name == QLatin1String("checkBoxDistanceFar")) {
            // The range area's limit first, in the units just loaded: in
            // metres (50 or 150) a saved window in feet would be cut short.
            const bool far = ps::integerValue(text) != 0;
            const double limit = areaLimit(far, m_unitParams);
            if (auto *box = findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBoxRangeMax")))
                box->setMaximum(limit);
            if (auto *slider = findChild<QSlider *>(QStringLiteral("sliderRangeMax")))
                slider->setMaximum(int(limit));
            return false;
        }
        if (qobject_cast<QComboBox *>(control))
            return !(m_singleTarget && m_singleTarget->isChecked());   // taken only while the filter is on
        // A window's minimum at or above the shown maximum is set together
        // with the file's maximum of that window, so that the window is not
        // repaired on the way (the maximum's own element then changes nothing).
        WindowGroup *window = windowOfMinimum(control);
        const double minimum = ps::numberValue(text);
        if (!window || minimum < window->maximum())
            return false;
        const QString maximumName = window->maximumBox()->objectName();
        for (const ParameterElement &e : mine) {
            if (e.attributes.hasAttribute(maximumName)) {
                window->setWindow(minimum, ps::numberValue(e.attributes.value(maximumName).toString()));
                return true;
            }
        }
        return false;
    };
    ps::readCurrentSection(fileName, element, this, m_section.saved, rules);
}

void PexaOutputConfiguration::readLegacyTargetfilter(const QString &fileName)
{
    const std::pair<const char *, QDoubleSpinBox *> windows[] = {
        {"Range_minimal", m_section.rangeMin},       {"Range_maximal", m_section.rangeMax},
        {"Quality_minimal", m_section.qualityMin},   {"Quality_maximal", m_section.qualityMax},
        {"Velocity_minimal", m_section.velocityMin}, {"Velocity_maximal", m_section.velocityMax},
    };
    const std::pair<const char *, QAbstractButton *> directions[] = {
        {"Velocity_receding", m_section.receding},
        {"Velocity_approaching", m_section.approaching},
    };
    const auto visit = [&](const ParameterElement &e) {
        const auto has = [&e](const char *name) { return e.attributes.hasAttribute(QLatin1String(name)); };
        const auto text = [&e](const char *name) { return e.attributes.value(QLatin1String(name)).toString(); };
        if (e.name == QLatin1String("Rangearea")) {
            if (m_section.near && has("Distance_near") && ps::integerValue(text("Distance_near")) != 0)
                m_section.near->setChecked(true);
            if (m_section.far && has("Distance_far") && ps::integerValue(text("Distance_far")) != 0)
                m_section.far->setChecked(true);
            return;
        }
        const bool forAll = m_section.legacyWithoutOutputApplies && !e.attributes.hasAttribute(outputAttribute);
        if (!forAll && !takesOutput(e))
            return;
        if (e.name == QLatin1String("Targetfilter")) {
            for (const auto &w : windows)
                if (w.second && has(w.first))
                    w.second->setValue(ps::numberValue(text(w.first)));
            for (const auto &d : directions)
                if (d.second && has(d.first))
                    d.second->setChecked(ps::integerValue(text(d.first)) != 0);
        } else if (e.name == QLatin1String("Postprocessing")) {
            if (m_singleTarget && has("Target_algorithm"))
                m_singleTarget->setTargetAlgorithmText(ps::integerValue(text("Target_algorithm")));
        } else if (e.name == QLatin1String("Alphafilter")) {
            if (m_singleTarget && has("active"))
                m_singleTarget->setChecked(ps::integerValue(text("active")) != 0);
            if (m_section.alpha && has("value"))
                m_section.alpha->setValue(ps::integerValue(text("value")));
        }
    };
    ps::walkLegacySection(fileName,
                          {element, QStringLiteral("Postprocessing"), QStringLiteral("Alphafilter"),
                           QStringLiteral("Rangearea")},
                          visit, ps::CutOffLog::Reported);
}

void PexaOutputConfiguration::writeLegacyTargetfilter(Pexa2310_recording *writer)
{
    if (!writer || !writer->isOpen())
        return;
    const int n = int(m_outputNumber);
    const std::pair<const char *, const QDoubleSpinBox *> windows[] = {
        {"Range_minimal", m_section.rangeMin},       {"Range_maximal", m_section.rangeMax},
        {"Quality_minimal", m_section.qualityMin},   {"Quality_maximal", m_section.qualityMax},
        {"Velocity_minimal", m_section.velocityMin}, {"Velocity_maximal", m_section.velocityMax},
    };
    for (const auto &w : windows)
        if (w.second)
            writer->writeIntDoubleElement(element, outputAttribute, n, QLatin1String(w.first), w.second->value());
    const std::pair<const char *, const QAbstractButton *> directions[] = {
        {"Velocity_receding", m_section.receding},
        {"Velocity_approaching", m_section.approaching},
    };
    for (const auto &d : directions)
        if (d.second)
            writer->writeIntDoubleElement(element, outputAttribute, n, QLatin1String(d.first), d.second->isChecked());
    if (m_singleTarget) {
        writer->writeIntDoubleElement(QStringLiteral("Postprocessing"), outputAttribute, n,
                                      QStringLiteral("Target_algorithm"), m_singleTarget->singleTargetAlgorithm());
        writer->writeIntDoubleElement(QStringLiteral("Alphafilter"), outputAttribute, n, QStringLiteral("active"),
                                      m_singleTarget->isChecked());
    }
    if (m_section.alpha)
        writer->writeIntDoubleElement(QStringLiteral("Alphafilter"), outputAttribute, n, QStringLiteral("value"),
                                      m_section.alpha->value());
    if (m_section.near)
        writer->writeIntElement(QStringLiteral("Rangearea"), QStringLiteral("Distance_near"),
                                m_section.near->isChecked(), QString(), QString());
    if (m_section.far)
        writer->writeIntElement(QStringLiteral("Rangearea"), QStringLiteral("Distance_far"),
                                m_section.far->isChecked(), QString(), QString());
}

void PexaOutputConfiguration::loadTargetfilter(const QString &fileName)
{
    ps::loadByForm(
        fileName, [this](const QString &f) { readParameters(f); }, [this](const QString &f) { readLegacyParameters(f); });
}
