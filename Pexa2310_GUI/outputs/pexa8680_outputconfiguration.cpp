// Output view of the 8680 line (see pexa8680_outputconfiguration.h).
#include "pexa8680_outputconfiguration.h"

#include "filterband.h"
#include "lcdreadout.h"
#include "outputslogging.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_outputconfiguration.h"   // dominantTargetDirection
#include "plotinteraction.h"
#include "qledindicator.h"
#include "recordaccess.h"
#include "singletargetfilter.h"
#include "timehistory.h"
#include "ui_pexa8680_outputconfiguration.h"
#include "windowgroup.h"

#include <QIcon>
#include <QMenu>

#include <qcustomplot.h>

namespace vk = viewkit;

const QStringList savedWidgets8680 = {
    QStringLiteral("checkBoxSingleTargetFilter"),    QStringLiteral("comboBoxSingleTargetFilter"),
    QStringLiteral("comboBoxDectionDirection"),      QStringLiteral("spinBoxAlphaFilter"),
    QStringLiteral("checkBoxVelocityReceding_2"),    QStringLiteral("checkBoxVelocityApproaching_2"),
    QStringLiteral("doubleSpinBoxVelocityMin_2"),    QStringLiteral("doubleSpinBoxVelocityMax_2"),
    QStringLiteral("doubleSpinBoxQualityMin"),       QStringLiteral("doubleSpinBoxQualityMax"),
};

namespace {

// Default velocity axis maxima by unit, display units.
constexpr double axisMaximum_mph = 89, axisMaximum_mps = 40, axisMaximumOther = 144;

double velocityAxisMaximum(const QString &unitVelocity)
{
    if (unitVelocity == QLatin1String("mph"))
        return axisMaximum_mph;
    if (unitVelocity == QLatin1String("m/s"))
        return axisMaximum_mps;
    return axisMaximumOther;
}

const QString ascending = QStringLiteral("DETECTION_DIRECTION_VELOCITY_ASCENDING");
const QString descending = QStringLiteral("DETECTION_DIRECTION_VELOCITY_DECCENDING");

} // namespace

Pexa8680_outputConfiguration::Pexa8680_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber,
                                                           bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber), ui(new Ui::Pexa8680_outputConfiguration)
{
    ui->setupUi(this);
    ui->spinBoxAlphaFilter->setKeyboardTracking(false);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));

    outputLed().attach(ui->LedOutput);
    registerLinkMetaTypes();
    setUpFrame();
    setPlayBackMode(playBackMode);
    // The axis of the units in effect, as a unit change gives it: no unit
    // change may come before the first targets.
    m_maxVelocity = velocityAxisMaximum(lastUnits().unitVelocity);
    setUpPlots();

    on_checkBoxShowHistogram_toggled(ui->checkBoxShowHistogram->isChecked());
    singleTarget()->disableWhileUnchecked();
    m_clippingText = vk::addClippingText(ui->plot, font());
    slotReceiveEngineeringMode(false);
    slotOpenAllFilters();
}

Pexa8680_outputConfiguration::~Pexa8680_outputConfiguration()
{
    delete m_velocityHistory;
    delete m_band;
    delete m_secondBand;
    delete ui;   // the clipping text goes with its plot
}

// The frame's parts on this form: windows, their sensor writes, the
// single-target filter, the settings record, the playback push and the section.
void Pexa8680_outputConfiguration::setUpFrame()
{
    m_velocity = new WindowGroup(ui->doubleSpinBoxVelocityMin_2, ui->sliderVelocityMin_2,
                                 ui->doubleSpinBoxVelocityMax_2, ui->sliderVelocityMax_2,
                                 {0.1, WindowUnit::Velocity, RescaleOrder::MaximumFirst}, this);
    m_quality = new WindowGroup(ui->doubleSpinBoxQualityMin, ui->sliderQualityMin, ui->doubleSpinBoxQualityMax,
                                ui->sliderQualityMax, {0.1, WindowUnit::None, RescaleOrder::MinimumFirst}, this);
    addWindow(m_velocity);
    addWindow(m_quality);
    connect(ui->spinBoxAlphaFilter, qOverload<int>(&QSpinBox::valueChanged), ui->sliderAlphaFilter,
            &QSlider::setValue);
    connect(ui->sliderAlphaFilter, &QSlider::valueChanged, ui->spinBoxAlphaFilter, &QSpinBox::setValue);
    connect(m_velocity, &WindowGroup::changed, this, &Pexa8680_outputConfiguration::slotVelocityChanged);
    connect(m_quality, &WindowGroup::changed, this, &Pexa8680_outputConfiguration::slotQualityChanged);
    connect(ui->spinBoxAlphaFilter, qOverload<int>(&QSpinBox::valueChanged), this,
            &Pexa8680_outputConfiguration::slotAlphaChanged);

    SensorWriteDebouncer &writes = sensorWrites();
    m_velocityWrite = writes.addGroup([this] {
        if (!m_velocity->isOpen())
            return false;
        commands().velocityWindow(m_velocity->minimum() / velocityUnitFactor(),
                                  m_velocity->maximum() / velocityUnitFactor());
        return true;
    });
    m_qualityWrite = writes.addGroup([this] {
        if (!m_quality->isOpen())
            return false;
        commands().signalWindow(m_quality->minimum(), m_quality->maximum());
        return true;
    });
    m_alphaWrite = writes.addGroup([this] {
        commands().smoothing(uint16_t(100 - ui->spinBoxAlphaFilter->value()));
        return true;
    });
    writes.setAfterWrite([this] { updateFilterWindow(); });

    SingleTargetSpec spec;
    spec.codes = {2, 5, 6, 7, 9};
    spec.algorithmNeedsCheckBox = true;
    spec.checkEnablesSmoothing = false;
    spec.unknownSignalChecks = false;
    // No range statistics here: a range based report shows the strongest target.
    spec.reverseRows = {
        {2, 1, "highest amplitude"},
        {2, 2, "highest amplitude"},
        {2, 3, "highest amplitude"},
        {2, 4, "highest amplitude"},
    };
    setSingleTargetFilter(new SingleTargetFilter(
        spec, {ui->checkBoxSingleTargetFilter, ui->comboBoxSingleTargetFilter,
               {ui->spinBoxAlphaFilter, ui->sliderAlphaFilter}},
        commands(), this));

    setSettingsBindings({
        {SettingsBinding::TargetAlgorithm},
        {SettingsBinding::SingleTargetFilter, ui->checkBoxSingleTargetFilter},
        {SettingsBinding::Alpha, ui->spinBoxAlphaFilter, ui->sliderAlphaFilter},
        {SettingsBinding::VelocityWindow, nullptr, nullptr, m_velocity},
        {SettingsBinding::QualityWindow, nullptr, nullptr, m_quality},
        {SettingsBinding::Approaching, ui->checkBoxVelocityApproaching_2},
        {SettingsBinding::Receding, ui->checkBoxVelocityReceding_2},
    });

    setPushSteps({
        [this] {
            updateVelocityDirection();
            slotVelocityChanged();
        },
        [this] { slotQualityChanged(); },
        [this] { slotAlphaChanged(); },
    });

    TargetfilterSpec section;
    section.saved = savedWidgets8680;
    section.qualityMin = ui->doubleSpinBoxQualityMin;
    section.qualityMax = ui->doubleSpinBoxQualityMax;
    section.velocityMin = ui->doubleSpinBoxVelocityMin_2;
    section.velocityMax = ui->doubleSpinBoxVelocityMax_2;
    section.receding = ui->checkBoxVelocityReceding_2;
    section.approaching = ui->checkBoxVelocityApproaching_2;
    section.alpha = ui->spinBoxAlphaFilter;
    section.legacyWithoutOutputApplies = true;
    setTargetfilterSection(section);
}

void Pexa8680_outputConfiguration::setUpPlots()
{
    QCustomPlot *plot = ui->plot;
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto addTargets = [plot](const QColor &colour) {
        QCPGraph *graph = plot->addGraph();
        graph->setPen(QPen(colour));
        graph->setLineStyle(QCPGraph::lsNone);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, colour, colour, 10));
    };
    addTargets(Qt::red);
    m_band = new FilterBand(plot);
    addTargets(Qt::green);
    m_secondBand = new FilterBand(plot);
    plot->xAxis->setLabel(QStringLiteral("Velocity [km/h]"));
    plot->yAxis->setLabel(QStringLiteral("Signal [dB]"));
    resetVelocityAxis();
    resetSignalAxis();
    plot->axisRect()->setupFullAxesBox(true);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);

    connect(plot, &QCustomPlot::mousePress, this, &Pexa8680_outputConfiguration::mousePress_Output1Plot);
    connect(plot, &QCustomPlot::mouseWheel, this, &Pexa8680_outputConfiguration::mouseWheel_Output1Plot);
    connect(plot, &QCustomPlot::selectionChangedByUser, this,
            &Pexa8680_outputConfiguration::selectionChanged_Output1Plot);
    connect(plot, &QCustomPlot::mouseDoubleClick, this, &Pexa8680_outputConfiguration::mouseDoubleClick_Output1Plot);
    connect(plot, &QWidget::customContextMenuRequested, this,
            &Pexa8680_outputConfiguration::contextMenuRequestOutput1);

    m_velocityHistory = new TimeHistory(ui->widgetHistogramRange,
                                        {QStringLiteral("Range"), Qt::blue, QStringLiteral("Velocity [km/h]"), 30, 2});
    m_velocityHistory->setValueRange(-ui->sliderVelocityMin_2->maximum(), ui->sliderVelocityMax_2->maximum());
}

void Pexa8680_outputConfiguration::setHistoryColours(const QColor &first, const QColor &second)
{
    m_velocityHistory->setCurveColour(0, first);
    m_velocityHistory->setCurveColour(1, second);
}

// --- The ten operations ---------------------------------------------------------

void Pexa8680_outputConfiguration::clearOutputPlot()
{
    ui->plot->graph(0)->data()->clear();
    ui->plot->graph(3)->data()->clear();
}

void Pexa8680_outputConfiguration::plotData(processedData_t *record)
{
    if (!record)
        return;
    if (m_clippingText->visible())
        m_clippingText->setVisible(false);
    clearOutputPlot();
    const uint32_t n = outputNumber();
    if (!vk::isOutputNumber(n)) {
        qCDebug(lcOutputs) << "Error plotData --> wrong outputNumber";
        return;
    }
    uint32_t count = vk::nrOfOutputTargets(*record, n);
    count = singleTarget()->takePlaybackChoice(*record, n, count);
    const tp_target_list_t *targets = vk::outputTargetList(*record, n);
    if (!targets)
        count = 0;

    const double t = now();
    QCPGraph *const receding = ui->plot->graph(0);
    QCPGraph *const approaching = ui->plot->graph(3);
    const uint32_t strongest = vk::strongestTarget(targets, count).value_or(0);
    double strongestVelocity = 0;
    for (uint32_t i = 0; i < count; ++i) {
        const float v = float(targets[i].velocity * velocityUnitFactor());
        if (v >= 0)
            receding->addData(v, targets[i].signal);
        else
            approaching->addData(-v, targets[i].signal);
        m_velocityHistory->add(t, v, targets[i].angle == 2.0f ? 1 : 0);
        if (i == strongest)
            strongestVelocity = v;
    }
    ui->LCDNumberOfTargets->display(int(count));
    vk::queueReplot(ui->plot);

    const int dominant = count > 0 ? dominantTargetDirection(targets, uint16_t(count)) : 2;
    if (dominant == 0)
        outputLed().showSteady(Qt::red);
    else if (dominant == 1)
        outputLed().showSteady(Qt::green);
    else
        outputLed().blinkOrange();

    vk::showFixed(ui->lcdRange, strongestVelocity, 3);
    m_velocityHistory->finish(t);
}

void Pexa8680_outputConfiguration::resetOutputPlot()
{
    clearOutputPlot();
    m_clippingText->setVisible(true);
    vk::queueReplot(ui->plot);
}

void Pexa8680_outputConfiguration::setOutputLedActive(bool active)
{
    if (!active)
        outputLed().switchOff();
}

void Pexa8680_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    if (!parameters)
        return;
    const uint32_t n = outputNumber();
    if (vk::isOutputNumber(n)) {
        const Pexa2310_output_t *const outputs[] = {&parameters->output1, &parameters->output2, &parameters->output3};
        const Pexa2310_output_t &o = *outputs[n - 1];
        const double factor = lastUnits().factorVelocity;
        m_velocity->setWindow(o.minVelocity * factor, o.maxVelocity * factor);
        m_quality->setWindow(o.minSignalQuality, o.maxSignalQuality);
        singleTarget()->report(int(o.enabled), int(o.signal), int(o.filter));
        const int smoothing = 100 - int(o.filterWeight);
        ui->spinBoxAlphaFilter->setValue(smoothing);
        ui->sliderAlphaFilter->setValue(smoothing);
        showDirection(ui->checkBoxVelocityReceding_2, ui->checkBoxVelocityApproaching_2, o.directionFlags);
    }
    updateFilterWindow();
}

void Pexa8680_outputConfiguration::writeLegacyParameters(Pexa2310_recording *writer)
{
    writeLegacyTargetfilter(writer);
}

void Pexa8680_outputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    writeTargetfilter(writer);
}

void Pexa8680_outputConfiguration::readLegacyParameters(const QString &fileName)
{
    readLegacyTargetfilter(fileName);
}

void Pexa8680_outputConfiguration::readParameters(const QString &fileName)
{
    readTargetfilter(fileName);
}

void Pexa8680_outputConfiguration::loadParameterFile(const QString &fileName)
{
    loadTargetfilter(fileName);
}

// --- Units, engineering mode, opening --------------------------------------------

void Pexa8680_outputConfiguration::slotOpenAllFilters()
{
    m_velocity->openAll(velocityUnitFactor());
    ui->checkBoxVelocityReceding_2->setChecked(true);
    ui->checkBoxVelocityApproaching_2->setChecked(true);
    m_quality->openAll(1.0);
}

void Pexa8680_outputConfiguration::slotReceiveUnitParameters(unitParameter units)
{
    rescaleWindows(units);
    const QString velocity = QStringLiteral("Velocity [") + units.unitVelocity + QLatin1Char(']');
    ui->groupBox_velcity->setTitle(velocity);
    m_velocityHistory->setValueLabel(velocity);
    ui->plot->xAxis->setLabel(velocity);
    ui->plot->replot();
    ui->widgetHistogramRange->replot();
    updateFilterWindow();

    m_maxVelocity = velocityAxisMaximum(units.unitVelocity);
    xAxisRescale_Output1Plot();
    m_velocityHistory->setValueRange(0, m_maxVelocity);
    ui->widgetHistogramRange->replot();
}

// The window keeps its limits: a mode change writes nothing to the sensor.
void Pexa8680_outputConfiguration::slotReceiveEngineeringMode(bool enable)
{
    if (enable)
        setHistoryColours(Qt::green, Qt::red);
    else
        setHistoryColours(Qt::blue, Qt::blue);
    ui->comboBoxDectionDirection->setVisible(enable);
    vk::queueReplot(ui->widgetHistogramRange);
}

void Pexa8680_outputConfiguration::on_comboBoxDectionDirection_currentTextChanged(const QString &comboText)
{
    if (comboText == ascending)
        emit setDetectionDirection(0);
    else if (comboText == descending)
        emit setDetectionDirection(1);
}

// --- Windows -----------------------------------------------------------------

void Pexa8680_outputConfiguration::slotVelocityChanged()
{
    if (m_velocity->repair())
        return;   // the repaired values came through here already
    emit setVelocityOutput(float(m_velocity->minimum() / velocityUnitFactor()),
                           float(m_velocity->maximum() / velocityUnitFactor()), m_direction, outputNumber());
    sensorWrites().changed(m_velocityWrite);
}

void Pexa8680_outputConfiguration::slotQualityChanged()
{
    if (m_quality->repair())
        return;
    emit setQualityOutput(float(m_quality->minimum()), float(m_quality->maximum()), outputNumber());
    sensorWrites().changed(m_qualityWrite);
}

void Pexa8680_outputConfiguration::slotAlphaChanged()
{
    emit signalSetAlphaFilter(float(100 - ui->spinBoxAlphaFilter->value()) * 0.01f, outputNumber());
    sensorWrites().changed(m_alphaWrite);
}

void Pexa8680_outputConfiguration::on_spinBoxAlphaFilter_valueChanged(int)
{
    sensorWrites().changed(m_alphaWrite);
}

void Pexa8680_outputConfiguration::updateFilterWindow()
{
    if (!m_band)
        return;
    m_band->show(m_velocity->minimum(), m_velocity->maximum(), m_quality->minimum(), m_quality->maximum());
    vk::queueReplot(ui->plot);
}

// --- Direction ---------------------------------------------------------------------

void Pexa8680_outputConfiguration::updateVelocityDirection()
{
    const bool receding = ui->checkBoxVelocityReceding_2->isChecked();
    const bool approaching = ui->checkBoxVelocityApproaching_2->isChecked();
    if (receding && !approaching)
        m_direction = 2;
    else if (approaching && !receding)
        m_direction = 1;
    else
        m_direction = 3;
}

void Pexa8680_outputConfiguration::directionToggled(QAbstractButton *other)
{
    if (!m_velocity)
        return;   // still building the form
    if (!ui->checkBoxVelocityReceding_2->isChecked() && !ui->checkBoxVelocityApproaching_2->isChecked())
        other->setChecked(true);   // its handler sends the direction too
    updateVelocityDirection();
    emit setVelocityOutput(float(m_velocity->minimum() / velocityUnitFactor()),
                           float(m_velocity->maximum() / velocityUnitFactor()), m_direction, outputNumber());
    commands().direction(m_direction);
    updateFilterWindow();
}

void Pexa8680_outputConfiguration::on_checkBoxVelocityReceding_2_toggled(bool)
{
    directionToggled(ui->checkBoxVelocityApproaching_2);
}

void Pexa8680_outputConfiguration::on_checkBoxVelocityApproaching_2_toggled(bool)
{
    directionToggled(ui->checkBoxVelocityReceding_2);
}

// --- Single-target filter and histogram box ------------------------------------------

void Pexa8680_outputConfiguration::on_checkBoxSingleTargetFilter_toggled(bool checked)
{
    if (singleTarget())
        singleTarget()->checkBoxToggled(checked);
}

void Pexa8680_outputConfiguration::on_comboBoxSingleTargetFilter_currentTextChanged(const QString &text)
{
    if (singleTarget())
        singleTarget()->comboTextChanged(text);
}

void Pexa8680_outputConfiguration::on_checkBoxShowHistogram_toggled(bool checked)
{
    ui->widgetHistogramRange->setVisible(checked);
    ui->lcdRange->setVisible(checked);
}

// --- Target plot mouse handling ------------------------------------------------------

void Pexa8680_outputConfiguration::mousePress_Output1Plot()
{
    vk::limitDragToSelectedAxis(ui->plot);
}

void Pexa8680_outputConfiguration::mouseWheel_Output1Plot()
{
    vk::limitZoomToSelectedAxis(ui->plot);
}

void Pexa8680_outputConfiguration::selectionChanged_Output1Plot()
{
    vk::coupleSelection(ui->plot);
}

void Pexa8680_outputConfiguration::mouseDoubleClick_Output1Plot()
{
    vk::fitAxesToData(ui->plot, vk::FitMargin::One, {ui->plot->graph(0), ui->plot->graph(3)});
}

void Pexa8680_outputConfiguration::contextMenuRequestOutput1(QPoint pos)
{
    QMenu *menu = vk::newContextMenu(ui->plot);
    menu->addAction(QStringLiteral("Set default axes"), this, &Pexa8680_outputConfiguration::defaultRescale_Output1Plot);
    menu->addAction(QStringLiteral("Default X-axis"), this, &Pexa8680_outputConfiguration::xAxisRescale_Output1Plot);
    menu->addAction(QStringLiteral("Default Y-axis"), this, &Pexa8680_outputConfiguration::yAxisRescale_Output1Plot);
    menu->addAction(QStringLiteral("Set axes to filter limits"), this,
                    &Pexa8680_outputConfiguration::filterLimitsAxes_Output1Plot);
    vk::popUpContextMenu(menu, ui->plot, pos);
}

void Pexa8680_outputConfiguration::resetVelocityAxis()
{
    ui->plot->xAxis->setRange(0, m_maxVelocity);
}

void Pexa8680_outputConfiguration::resetSignalAxis()
{
    ui->plot->yAxis->setRange(0, 255);
}

void Pexa8680_outputConfiguration::defaultRescale_Output1Plot()
{
    resetVelocityAxis();
    resetSignalAxis();
    ui->plot->replot();
}

void Pexa8680_outputConfiguration::xAxisRescale_Output1Plot()
{
    resetVelocityAxis();
    ui->plot->replot();
}

void Pexa8680_outputConfiguration::yAxisRescale_Output1Plot()
{
    resetSignalAxis();
    ui->plot->replot();
}

void Pexa8680_outputConfiguration::filterLimitsAxes_Output1Plot()
{
    ui->plot->xAxis->setRange(m_velocity->minimum() * 0.9, m_velocity->maximum() * 1.1);
    ui->plot->replot();
}
