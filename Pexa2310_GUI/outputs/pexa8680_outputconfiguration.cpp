// Output view of the 8680 line (see pexa8680_outputconfiguration.h).
#include "pexa8680_outputconfiguration.h"

#include "filterband.h"
#include "lcdreadout.h"
#include "pexa2310_outputconfiguration.h"   // dominantTargetDirection
#include "plotinteraction.h"
#include "qledindicator.h"
#include "recordaccess.h"
#include "singletargetfilter.h"
#include "timehistory.h"
#include "ui_pexa8680_outputconfiguration.h"
#include "windowgroup.h"


#include <qcustomplot.h>

namespace vk = viewkit;

// Runs the view of one output for a velocity sensor: it plots targets as signal over velocity and
// turns edits of the velocity window, the signal window and the direction boxes into sensor
// commands. Window edits pass through slotVelocityChanged to a registered write, while direction
// changes pass through directionToggled and go out directly. Both paths emit setVelocityOutput
// with m_direction, which therefore has to match the boxes first. Reports come back through
// applyOutputParameters, and a unit change rescales windows, labels and axes.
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

// The three maxima are about the same speed: 40 m/s is 144 km/h and 89.5 mph, cut to 89. The
// comparison is exact, so a differently written unit, or an empty one, gets 144.
double velocityAxisMaximum(const QString &unitVelocity)
{
    if (unitVelocity == QLatin1String("mph"))
        return axisMaximum_mph;
    if (unitVelocity == QLatin1String("m/s"))
        return axisMaximum_mps;
    return axisMaximumOther;
}

// Compared with the whole combo box text, so an entry has to match these character for character
// or choosing it emits nothing.
const QString ascending = QStringLiteral("DETECTION_DIRECTION_VELOCITY_ASCENDING");
const QString descending = QStringLiteral("DETECTION_DIRECTION_VELOCITY_DECCENDING");

} // namespace

// The windows must exist before setUpPlots, which reads m_velocity. Engineering mode is switched
// off only after the plots are built, because that recolours the history, and the filters are
// opened last.
Pexa8680_outputConfiguration::Pexa8680_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber,
                                                           bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber, playBackMode), ui(new Ui::Pexa8680_outputConfiguration)
{
    ui->setupUi(this);
    // Without keyboard tracking the box reports a typed value when editing ends, so typing 25 does
    // not first report 2.
    ui->spinBoxAlphaFilter->setKeyboardTracking(false);
    outputLed().attach(ui->LedOutput);
    setUpFrame();
    // The axis of the units in effect, as a unit change gives it: no unit
    // change may come before the first targets.
    m_maxVelocity = velocityAxisMaximum(lastUnits().unitVelocity);
    setUpPlots();

    setHistogramBox(ui->checkBoxShowHistogram, {ui->widgetHistogramRange, ui->lcdRange});
    slotReceiveEngineeringMode(false);
    slotOpenAllFilters();
}

Pexa8680_outputConfiguration::~Pexa8680_outputConfiguration()
{
    // The helpers are deleted while their plots still exist: the plot widgets are children of this
    // view and go later, with the base class.
    delete m_velocityHistory;
    delete m_band;
    delete m_secondBand;
    delete ui;   // the frame's clipping text goes with its plot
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
    connect(m_velocity, &WindowGroup::changed, this, &Pexa8680_outputConfiguration::slotVelocityChanged);
    // slotVelocityChanged passes this handle to sensorWrites() to request the command. Direction
    // is not part of this write; directionToggled sends it.
    m_velocityWrite = addWindowWrite(m_velocity, [this](double minimum, double maximum) {
        commands().velocityWindow(minimum, maximum);
    });
    setUpSignalAndSmoothing(m_quality, AfterRepair::Stop, ui->spinBoxAlphaFilter, ui->sliderAlphaFilter);
    sensorWrites().setAfterWrite([this] { updateFilterWindow(); });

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
    createSingleTargetFilter(spec, ui->checkBoxSingleTargetFilter, ui->comboBoxSingleTargetFilter);
    setOneWindowBindings(SettingsBinding::VelocityWindow, m_velocity,
                         [this] {
                             // slotVelocityChanged emits m_direction, so the direction is worked
                             // out from the loaded boxes first; the other way round the signal
                             // would carry the previous one.
                             updateVelocityDirection();
                             slotVelocityChanged();
                         },
                         {
                             {SettingsBinding::Approaching, ui->checkBoxVelocityApproaching_2},
                             {SettingsBinding::Receding, ui->checkBoxVelocityReceding_2},
                         });

    TargetfilterSpec section;
    section.saved = savedWidgets8680;
    section.receding = ui->checkBoxVelocityReceding_2;
    section.approaching = ui->checkBoxVelocityApproaching_2;
    section.legacyWithoutOutputApplies = true;
    setTargetfilterSection(section);
}

// plotData and clearOutputPlot use graph 0 for receding and graph 3 for approaching targets. The
// first band has to be created between those two graphs and the second band after them, or the
// indices no longer fit.
void Pexa8680_outputConfiguration::setUpPlots()
{
    QCustomPlot *plot = ui->plot;
    const auto addTargets = [plot](const QColor &colour) {
        QCPGraph *graph = plot->addGraph();
        graph->setPen(QPen(colour));
        graph->setLineStyle(QCPGraph::lsNone);
        // The style has its own pen and brush colour, so the discs keep red and green whatever the
        // graph's pen is.
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, colour, colour, 10));
    };
    addTargets(Qt::red);
    m_band = new FilterBand(plot);
    addTargets(Qt::green);
    m_secondBand = new FilterBand(plot);
    setUpTargetPlot(plot, TargetPlotSpec::signalOver(QStringLiteral("Velocity [km/h]"),
                                                     [this] { resetVelocityAxis(); }, m_velocity, {0, 3}));

    m_velocityHistory = new TimeHistory(ui->widgetHistogramRange,
                                        {QStringLiteral("Range"), Qt::blue, QStringLiteral("Velocity [km/h]"), 30, 2});
    // The start range comes from the form's sliders: maxima of 100 on both give -100 to 100.
    m_velocityHistory->setValueRange(-ui->sliderVelocityMin_2->maximum(), ui->sliderVelocityMax_2->maximum());
}

// Affects the history only; the colours of the target plot are fixed when its graphs are made.
// Curve 1 holds the targets whose angle field is 2.0, curve 0 the others.
void Pexa8680_outputConfiguration::setHistoryColours(const QColor &first, const QColor &second)
{
    m_velocityHistory->setCurveColour(0, first);
    m_velocityHistory->setCurveColour(1, second);
}

// --- The view's own operations -------------------------------------------------

void Pexa8680_outputConfiguration::clearOutputPlot()
{
    ui->plot->graph(0)->data()->clear();
    ui->plot->graph(3)->data()->clear();
}

// Targets are split in two ways: the plot sorts them by the sign of the velocity, the history by
// the angle field. A target at -12.5 goes to the approaching graph at 12.5, while the history
// receives -12.5. A velocity of 0 counts as receding.
void Pexa8680_outputConfiguration::plotData(processedData_t *record)
{
    uint32_t count = 0;
    const tp_target_list_t *targets = nullptr;
    if (!takeTargets(record, count, targets))
        return;

    const double t = now();
    QCPGraph *const receding = ui->plot->graph(0);
    QCPGraph *const approaching = ui->plot->graph(3);
    // For an empty list the fallback index 0 is never used, because the loop does not run and
    // strongestVelocity stays 0.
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

    // An empty list is not passed on; 2 stands in and leads to the orange blinking. Red and green
    // are the colours of the receding and approaching graphs.
    const int dominant = count > 0 ? dominantTargetDirection(targets, uint16_t(count)) : 2;
    if (dominant == 0)
        outputLed().showSteady(Qt::red);
    else if (dominant == 1)
        outputLed().showSteady(Qt::green);
    else
        outputLed().blinkOrange();

    // Keeps the sign, unlike the plot, so an approaching strongest target reads as a negative
    // number.
    vk::showFixed(ui->lcdRange, strongestVelocity, 3);
    m_velocityHistory->finish(t);
}

void Pexa8680_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    if (!parameters)
        return;
    if (const Pexa2310_output_t *o = outputBlock(parameters)) {
        // Reported velocities are multiplied by the unit factor for display; slotVelocityChanged
        // divides by it on the way out. Signal quality has no unit and is taken as it is.
        const double factor = lastUnits().factorVelocity;
        m_velocity->setWindow(o->minVelocity * factor, o->maxVelocity * factor);
        m_quality->setWindow(o->minSignalQuality, o->maxSignalQuality);
        applyFilterAndSmoothing(*o);
        showDirection(ui->checkBoxVelocityReceding_2, ui->checkBoxVelocityApproaching_2, o->directionFlags);
    }
    // Also runs when the parameters hold no block for this output; the band then shows the
    // unchanged windows.
    updateFilterWindow();
}

// --- Units, engineering mode, opening --------------------------------------------

void Pexa8680_outputConfiguration::slotOpenAllFilters()
{
    // The velocity limits depend on the unit in effect, so the factor goes along; signal quality
    // is opened with 1.0. Checking a box that was off runs its toggled handler, which sends the
    // direction.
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

    // Has to be set before the axis is rescaled, because resetVelocityAxis reads it. Going from
    // km/h to m/s brings the maximum from 144 down to 40.
    m_maxVelocity = velocityAxisMaximum(units.unitVelocity);
    xAxisRescale_Output1Plot();
    m_velocityHistory->setValueRange(0, m_maxVelocity);
    ui->widgetHistogramRange->replot();
}

// The window keeps its limits: a mode change writes nothing to the sensor.
void Pexa8680_outputConfiguration::slotReceiveEngineeringMode(bool enable)
{
    // Outside engineering mode both history curves are blue, so the two target classes look alike.
    if (enable)
        setHistoryColours(Qt::green, Qt::red);
    else
        setHistoryColours(Qt::blue, Qt::blue);
    // The direction choice is offered in engineering mode only; hiding the box leaves its
    // selection as it was.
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
    // The signal carries values without the unit factor: with a factor of 0.5, a displayed 20 goes
    // out as 40. The factor must not be 0.
    emit setVelocityOutput(float(m_velocity->minimum() / velocityUnitFactor()),
                           float(m_velocity->maximum() / velocityUnitFactor()), m_direction, outputNumber());
    sensorWrites().changed(m_velocityWrite);
}

void Pexa8680_outputConfiguration::updateFilterWindow()
{
    // The windows are built before the band, so this can be called during construction while there
    // is nothing to draw.
    if (!m_band)
        return;
    m_band->show(m_velocity->minimum(), m_velocity->maximum(), m_quality->minimum(), m_quality->maximum());
    vk::queueReplot(ui->plot);
}

// --- Direction ---------------------------------------------------------------------

void Pexa8680_outputConfiguration::updateVelocityDirection()
{
    // Receding alone gives 2, approaching alone 1, and both together 3. Neither box also gives 3,
    // but directionToggled checks one of them again before it calls this.
    const bool receding = ui->checkBoxVelocityReceding_2->isChecked();
    const bool approaching = ui->checkBoxVelocityApproaching_2->isChecked();
    if (receding && !approaching)
        m_direction = 2;
    else if (approaching && !receding)
        m_direction = 1;
    else
        m_direction = 3;
}

// Keeps at least one direction selected. If receding is switched off while approaching is off too,
// approaching is checked; its handler comes back here, finds one box set and sends 1. The outer
// call then goes on with the same state and sends 1 again.
void Pexa8680_outputConfiguration::directionToggled(QAbstractButton *other)
{
    if (!m_velocity)
        return;   // still building the form
    if (!ui->checkBoxVelocityReceding_2->isChecked() && !ui->checkBoxVelocityApproaching_2->isChecked())
        other->setChecked(true);   // its handler sends the direction too
    updateVelocityDirection();
    emit setVelocityOutput(float(m_velocity->minimum() / velocityUnitFactor()),
                           float(m_velocity->maximum() / velocityUnitFactor()), m_direction, outputNumber());
    // Sent directly, not through sensorWrites() as the window values are.
    commands().direction(m_direction);
    updateFilterWindow();
}

// Passes the opposite box, the one to check if this click left both off. setupUi connects the slot
// by name, so box and slot have to be renamed together.
void Pexa8680_outputConfiguration::on_checkBoxVelocityReceding_2_toggled(bool)
{
    directionToggled(ui->checkBoxVelocityApproaching_2);
}

void Pexa8680_outputConfiguration::on_checkBoxVelocityApproaching_2_toggled(bool)
{
    directionToggled(ui->checkBoxVelocityReceding_2);
}

// --- Target plot axis ------------------------------------------------------------

void Pexa8680_outputConfiguration::resetVelocityAxis()
{
    // Starts at 0 because approaching targets are plotted with their sign removed. It does not
    // replot.
    ui->plot->xAxis->setRange(0, m_maxVelocity);
}
