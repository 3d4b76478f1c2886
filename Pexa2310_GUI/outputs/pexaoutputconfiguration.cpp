// The output-view frame: title, the shared slots and the parts the views
// configure (see pexaoutputconfiguration.h). The "Targetfilter" section is in
// pexaoutputconfiguration_section.cpp.
#include "pexaoutputconfiguration.h"

#include "outputslogging.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_recording.h"
#include "singletargetfilter.h"
#include "viewclock.h"
#include "windowgroup.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QSlider>
#include <QSpinBox>

// The feet value is taken as given instead of converted: 150 m is about 492.13 ft, but the limit
// in feet is exactly the 492 passed in. With any other unit the feet argument is ignored.
double rangeLimit(double metres, double feet, const unitParameter &units)
{
    return units.unitRange == QLatin1String("ft") ? feet : metres * units.factorRange;
}

// In feet the result is 492 or 164; with a range factor of 1 it is 150 or 50.
double areaLimit(bool far, const unitParameter &units)
{
    return far ? rangeLimit(150, 492, units) : rangeLimit(50, 164, units);
}

// The members are initialised in declaration order, so m_commands comes before m_outputNumber;
// both it and the title are therefore built from the parameter, not from the member.
PexaOutputConfiguration::PexaOutputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber,
                                                 bool playBackMode)
    : QWidget(nullptr),
      m_commands(protocol, outputNumber),
      m_outputNumber(outputNumber),
      m_title(QStringLiteral("Output ") + QString::number(outputNumber)),
      m_playBackMode(playBackMode),
      m_clock(&viewkit::ViewClock::system())
{
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));
    registerLinkMetaTypes();
}

PexaOutputConfiguration::~PexaOutputConfiguration() = default;

void PexaOutputConfiguration::setClock(const viewkit::ViewClock *clock)
{
    // Null selects the system clock again, so m_clock is never null and now() can use it
    // unchecked. The pointer is only borrowed.
    m_clock = clock ? clock : &viewkit::ViewClock::system();
}

double PexaOutputConfiguration::now() const
{
    return m_clock->now();
}

void PexaOutputConfiguration::showDirection(QAbstractButton *receding, QAbstractButton *approaching,
                                            uint32_t direction)
{
    // Zero or anything above 3 is logged and leaves both boxes as they were.
    if (direction < 1 || direction > 3) {
        qCDebug(lcOutputs) << "No Output Set:" << outputNumber();
        return;
    }
    // The box that ends checked goes first, so its handler never sees both off.
    if (direction == 1) {
        approaching->setChecked(true);
        receding->setChecked(false);
    } else {
        // Direction 2 ends with only receding checked, 3 with both. Receding is set before
        // approaching may be cleared, which keeps at least one box checked throughout.
        receding->setChecked(true);
        approaching->setChecked(direction == 3);
    }
}

void PexaOutputConfiguration::setSingleTargetFilter(SingleTargetFilter *filter)
{
    // The filter must not be null, as it is used at once. It takes over the playback mode here
    // because setPlayBackMode reaches only a filter that is already set.
    m_singleTarget = filter;
    m_singleTarget->setPlayBackMode(m_playBackMode);
    // Whatever the filter's signal carries, the view passes on true with its own output number.
    // With this view as context, the connection ends when the view is destroyed.
    connect(m_singleTarget, &SingleTargetFilter::targetListOutputActive, this,
            [this] { emit signalTargetListOutputActive(bool_t(true), m_outputNumber); });
}

void PexaOutputConfiguration::createSingleTargetFilter(const SingleTargetSpec &spec, QCheckBox *box, QComboBox *combo)
{
    // setSettingsBindings copies this pointer into its rows, so the filter has to be created
    // before the bindings are set.
    m_singleTargetBox = box;
    setSingleTargetFilter(new SingleTargetFilter(spec, {box, combo, {m_alpha, m_alphaSlider}}, m_commands, this));
    m_singleTarget->disableWhileUnchecked();
}

void PexaOutputConfiguration::addWindow(WindowGroup *window)
{
    m_windows.append(window);
}

void PexaOutputConfiguration::setTargetfilterSection(TargetfilterSpec spec)
{
    for (const WindowGroup *window : qAsConst(m_windows)) {
        const WindowUnit unit = window->spec().unit;
        // These are references to the pointers inside spec, so the assignments below fill the
        // chosen fields. A unit other than range or velocity lands in the quality fields, and of
        // two windows with the same unit the one added last wins.
        QDoubleSpinBox *&minimum = unit == WindowUnit::Range      ? spec.rangeMin
                                   : unit == WindowUnit::Velocity ? spec.velocityMin
                                                                  : spec.qualityMin;
        QDoubleSpinBox *&maximum = unit == WindowUnit::Range      ? spec.rangeMax
                                   : unit == WindowUnit::Velocity ? spec.velocityMax
                                                                  : spec.qualityMax;
        minimum = window->minimumBox();
        maximum = window->maximumBox();
    }
    // Replaces any smoothing box the caller put into spec, as the window boxes above do for their
    // units.
    spec.alpha = m_alpha;
    m_section = std::move(spec);
}

void PexaOutputConfiguration::setPushSteps(QVector<std::function<void()>> steps)
{
    m_pushSteps = std::move(steps);
}

void PexaOutputConfiguration::setSettingsBindings(QVector<SettingsBinding> bindings,
                                                  std::function<void(const unitParameter &)> applyUnits)
{
    // A second call replaces the earlier rows instead of adding to them.
    m_bindings.clear();
    // Units come first because setOutputSettings works through the rows in order. Windows set
    // before the unit change would be rescaled by it afterwards and lose the recorded values.
    if (applyUnits)
        m_bindings.append(SettingsBinding{SettingsBinding::Units});
    m_bindings.append(SettingsBinding{SettingsBinding::TargetAlgorithm});
    // The box and the smoothing widgets are copied as they are now. If they were still null,
    // getOutputSettings would later dereference a null pointer.
    m_bindings.append(SettingsBinding{SettingsBinding::SingleTargetFilter, m_singleTargetBox});
    m_bindings.append(SettingsBinding{SettingsBinding::Alpha, m_alpha, m_alphaSlider});
    m_bindings += bindings;
    m_applyUnits = std::move(applyUnits);
}

void PexaOutputConfiguration::setOneWindowBindings(SettingsBinding::Field field, WindowGroup *window,
                                                   std::function<void()> windowStep, QVector<SettingsBinding> more)
{
    // The braces fill field, control, mirror and window by position. m_quality is copied here, so
    // the signal window must be set up before this call.
    setSettingsBindings(QVector<SettingsBinding>{{field, nullptr, nullptr, window},
                                                 {SettingsBinding::QualityWindow, nullptr, nullptr, m_quality}}
                        + more);
    // The steps run in this order on every push: the view's own window, the signal window, then
    // the smoothing.
    setPushSteps({
        std::move(windowStep),
        [this] { slotQualityChanged(); },
        [this] { slotAlphaChanged(); },
    });
}

void PexaOutputConfiguration::setPlayBackMode(bool active)
{
    m_playBackMode = active;
    if (m_singleTarget)
        m_singleTarget->setPlayBackMode(active);
}

// --- Settings record ------------------------------------------------------

outputSettings PexaOutputConfiguration::getOutputSettings() const
{
    // Fields without a row keep the value a new outputSettings starts with.
    outputSettings s;
    for (const SettingsBinding &b : m_bindings) {
        // Both casts are tried for every row and give null where the control is missing or of
        // another kind. Each case uses only the one that fits its field; the smoothing box is a
        // QSpinBox, not a QDoubleSpinBox, so it is cast separately.
        const auto *button = qobject_cast<const QAbstractButton *>(b.control);
        const auto *number = qobject_cast<const QDoubleSpinBox *>(b.control);
        switch (b.field) {
        case SettingsBinding::Units:
            s.units = m_unitParams;
            break;
        case SettingsBinding::TargetAlgorithm:
            // A view without a single-target filter records the off code.
            s.targetAlgorithm = m_singleTarget ? m_singleTarget->singleTargetAlgorithm() : SingleTargetOff;
            break;
        case SettingsBinding::SingleTargetFilter:
            s.singleTargetFilter = button->isChecked();
            break;
        case SettingsBinding::Alpha:
            s.alpha = float(qobject_cast<const QSpinBox *>(b.control)->value());
            break;
        case SettingsBinding::RangeWindow:
            s.rangeMin = float(b.window->minimum());
            s.rangeMax = float(b.window->maximum());
            break;
        case SettingsBinding::VelocityWindow:
            s.velocityMin = float(b.window->minimum());
            s.velocityMax = float(b.window->maximum());
            break;
        case SettingsBinding::QualityWindow:
            s.qualityMin = float(b.window->minimum());
            s.qualityMax = float(b.window->maximum());
            break;
        case SettingsBinding::Receding:
            s.receding = button->isChecked();
            break;
        case SettingsBinding::Approaching:
            s.approaching = button->isChecked();
            break;
        case SettingsBinding::VelocityFactor:
            s.velocityFactor = float(number->value());
            break;
        case SettingsBinding::VelocityOffset:
            s.velocityOffset = float(number->value());
            break;
        }
    }
    return s;
}

void PexaOutputConfiguration::setOutputSettings(const outputSettings &s)
{
    // Rows are applied in list order, and the controls' change signals are not blocked, so
    // connected slots run while the record is only partly applied.
    for (const SettingsBinding &b : m_bindings) {
        auto *button = qobject_cast<QAbstractButton *>(b.control);
        auto *number = qobject_cast<QDoubleSpinBox *>(b.control);
        switch (b.field) {
        case SettingsBinding::Units:
            if (m_applyUnits)
                m_applyUnits(s.units);
            break;
        case SettingsBinding::TargetAlgorithm:
            // A code outside 0 to 10 is skipped and the present choice stays.
            if (m_singleTarget && s.targetAlgorithm >= 0 && s.targetAlgorithm <= 10)
                m_singleTarget->setTargetAlgorithmText(s.targetAlgorithm);
            break;
        case SettingsBinding::SingleTargetFilter:
            button->setChecked(s.singleTargetFilter);
            break;
        case SettingsBinding::Alpha:
            // The fraction is cut off, so 12.7 becomes 12, and the spin box limits the result to
            // its own range. The slider gets the same whole number if the row has one.
            qobject_cast<QSpinBox *>(b.control)->setValue(int(s.alpha));
            if (auto *slider = qobject_cast<QSlider *>(b.mirror))
                slider->setValue(int(s.alpha));
            break;
        case SettingsBinding::RangeWindow:
            b.window->setWindow(s.rangeMin, s.rangeMax);
            break;
        case SettingsBinding::VelocityWindow:
            b.window->setWindow(s.velocityMin, s.velocityMax);
            break;
        case SettingsBinding::QualityWindow:
            b.window->setWindow(s.qualityMin, s.qualityMax);
            break;
        case SettingsBinding::Receding:
            button->setChecked(s.receding);
            break;
        case SettingsBinding::Approaching:
            button->setChecked(s.approaching);
            break;
        case SettingsBinding::VelocityFactor:
            number->setValue(s.velocityFactor);
            break;
        case SettingsBinding::VelocityOffset:
            number->setValue(s.velocityOffset);
            break;
        }
    }
}

void PexaOutputConfiguration::loadUnitSettings()
{
    // Only m_unitParams changes here. The two factors stay at what the windows are shown in, so
    // that rescaleWindows can still convert from them when the announced units come back.
    m_unitParams = unitsettings::readStoredUnits(m_unitParams, m_unitKeys);
    emit signalUpdateUnitParamsInGUI(m_unitParams);
}

// --- Shared slots and steps ----------------------------------------------------

void PexaOutputConfiguration::slotSynchronisationGuiHw(bool synchronised)
{
    m_sensorWrites.setSynchronised(synchronised);
}

void PexaOutputConfiguration::slotPlayBackMode(bool active)
{
    // The mode is set first so that the filter already knows it when the push reaches it. Leaving
    // playback pushes nothing.
    setPlayBackMode(active);
    if (active)
        pushSettingsToProcessing();
}

void PexaOutputConfiguration::slotSignalProcessingInitialised(bool state)
{
    if (state && m_playBackMode)
        pushSettingsToProcessing();
}

void PexaOutputConfiguration::slotOutputSignal(quint8 outputNr, qint32 signal)
{
    // The same check opens the two slots below: each report names its output, and a view takes
    // only its own.
    if (outputNr != m_outputNumber)
        return;
    if (m_singleTarget)
        m_singleTarget->reportSignal(signal);
}

void PexaOutputConfiguration::slotOutputEnabled(quint8 outputNr, qint32 enabled)
{
    if (outputNr != m_outputNumber)
        return;
    if (m_singleTarget)
        m_singleTarget->reportEnabled(enabled);
}

void PexaOutputConfiguration::slotOutputFilter(quint8 outputNr, qint32 filter)
{
    if (outputNr != m_outputNumber)
        return;
    if (m_singleTarget)
        m_singleTarget->reportFilter(filter);
}

void PexaOutputConfiguration::slotFilterValuesChanged()
{
    m_sensorWrites.writeDirtyGroups();
}

void PexaOutputConfiguration::pushSettingsToProcessing()
{
    // Cleared before the steps run, because they use the same slots as user input and must not
    // lead to sensor writes. The flag is not restored here; it stays off until
    // slotSynchronisationGuiHw sets it.
    m_sensorWrites.setSynchronised(false);
    for (const std::function<void()> &step : m_pushSteps)
        step();
    if (m_singleTarget) {
        // The code is read and applied before the box is unchecked, so the processing object gets
        // the choice made in the combo.
        m_singleTarget->applyTargetAlgorithm(m_singleTarget->singleTargetAlgorithm());
        m_singleTarget->setChecked(false);
    }
}

void PexaOutputConfiguration::rescaleWindows(const unitParameter &units)
{
    // Windows that are neither range nor velocity, such as the signal window in dB, are left
    // alone. For example, when the velocity factor goes from 3.6 to 1, a bound shown as 36 becomes
    // 10.
    for (WindowGroup *window : m_windows) {
        if (window->spec().unit == WindowUnit::Range)
            window->rescale(m_rangeFactor, units.factorRange);
        else if (window->spec().unit == WindowUnit::Velocity)
            window->rescale(m_velocityUnitFactor, units.factorVelocity);
    }
    // Stored only after the loop, which needs the old factors for every window. Storing them
    // earlier would make old and new equal, and the windows would keep their numbers under the new
    // unit.
    m_rangeFactor = units.factorRange;
    m_velocityUnitFactor = units.factorVelocity;
    m_unitParams = units;
}

WindowGroup *PexaOutputConfiguration::windowOfMinimum(const QWidget *box) const
{
    // Compares widget pointers, so a maximum box finds nothing and gives nullptr, which callers
    // have to expect.
    for (WindowGroup *window : m_windows)
        if (window->minimumBox() == box)
            return window;
    return nullptr;
}
