// Output view of the 2310 line (see pexa2310_outputconfiguration.h).
#include "pexa2310_outputconfiguration.h"

#include "filterband.h"
#include "lcdreadout.h"
#include "plotinteraction.h"
#include "qledindicator.h"
#include "recordaccess.h"
#include "singletargetfilter.h"
#include "timehistory.h"
#include "ui_pexa2310_outputconfiguration.h"
#include "windowgroup.h"

#include <QSignalBlocker>

#include <qcustomplot.h>

namespace vk = viewkit;

// The spin boxes for velocity factor and offset are left out, so a saved section does not carry
// the correction. It travels only through the settings bindings in setUpFrame.
const QStringList savedWidgets2310 = {
    QStringLiteral("checkBoxSingleTargetFilter"),  QStringLiteral("comboBoxSingleTargetFilter"),
    QStringLiteral("spinBoxAlphaFilter"),          QStringLiteral("checkBoxDistanceNear"),
    QStringLiteral("checkBoxDistanceFar"),         QStringLiteral("doubleSpinBoxRangeMin"),
    QStringLiteral("doubleSpinBoxRangeMax"),       QStringLiteral("checkBoxVelocityReceding"),
    QStringLiteral("checkBoxVelocityApproaching"), QStringLiteral("doubleSpinBoxVelocityMin"),
    QStringLiteral("doubleSpinBoxVelocityMax"),    QStringLiteral("doubleSpinBoxQualityMin"),
    QStringLiteral("doubleSpinBoxQualityMax"),
};

int dominantTargetDirection(const tp_target_list_t *targets, uint16_t count)
{
    // Works on the velocity as the record carries it, without the view's correction factor and
    // offset.
    const std::optional<uint32_t> strongest = vk::strongestTarget(targets, count);
    if (!strongest)
        return 2;
    // For a strongest target at -2.5 the result is 1, at +2.5 it is 0, and at exactly 0 it is 2,
    // the same code as for no target.
    const float velocity = targets[*strongest].velocity;
    return velocity > 0 ? 0 : velocity < 0 ? 1 : 2;
}

Pexa2310_outputConfiguration::Pexa2310_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber,
                                                           bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber, playBackMode), ui(new Ui::Pexa2310_outputConfiguration)
{
    // Must come first, as every later step takes its controls from the form.
    ui->setupUi(this);
    // Without keyboard tracking the spin box reports a typed value when the entry is finished.
    // Typing 85 gives one change to 85 and no change to 8 on the way.
    ui->spinBoxAlphaFilter->setKeyboardTracking(false);
    outputLed().attach(ui->ledOutput1_2);
    // The frame comes before the plots because setUpPlots hands m_velocity and m_range to the
    // target plot as its axis windows.
    setUpFrame();
    setUpPlots();

    // Both histories have to exist before slotReceiveUnitParameters runs below, which uses them
    // without a null check.
    m_velocityHistory = new TimeHistory(ui->widgetHistogramVelocity,
                                        {QStringLiteral("Velocity"), Qt::blue, QStringLiteral("Velocity [km/h]"), 32});
    m_velocityHistory->setValueRange(ui->sliderVelocityMin->minimum(), ui->sliderVelocityMax->maximum());
    m_rangeHistory =
        new TimeHistory(ui->widgetHistogramRange, {QStringLiteral("Range"), Qt::red, QStringLiteral("Range [m]"), 32});
    m_rangeHistory->setValueRange(ui->sliderRangeMin->minimum(), ui->sliderRangeMax->maximum());

    setHistogramBox(ui->checkBoxShowHistogram,
                    {ui->widgetHistogramVelocity, ui->widgetHistogramRange, ui->lcdVelocity, ui->lcdRange});
    slotReceiveEngineeringMode(false);

    // These two calls come last since they write into the windows, histories and plots built
    // above. The default unitParameter gives titles, axis labels, limits and axis ranges their
    // first values through the same path as a later unit change.
    slotOpenAllFilters();
    slotReceiveUnitParameters(unitParameter());
}

Pexa2310_outputConfiguration::~Pexa2310_outputConfiguration()
{
    // The histories and the band go while their plots still exist. The form's widgets are children
    // of this view and are destroyed after this body has run, by the base class. Deleting ui frees
    // only the struct of pointers to them.
    delete m_velocityHistory;
    delete m_rangeHistory;
    delete m_band;
    delete ui;   // the frame's clipping text goes with its plot
}

// The frame's parts on this form: windows, their sensor writes, the
// single-target filter, the settings record, the playback push and the section.
void Pexa2310_outputConfiguration::setUpFrame()
{
    m_range = new WindowGroup(ui->doubleSpinBoxRangeMin, ui->sliderRangeMin, ui->doubleSpinBoxRangeMax,
                              ui->sliderRangeMax, {0.1, WindowUnit::Range, RescaleOrder::MinimumFirst}, this);
    m_velocity = new WindowGroup(ui->doubleSpinBoxVelocityMin, ui->sliderVelocityMin, ui->doubleSpinBoxVelocityMax,
                                 ui->sliderVelocityMax, {0.5, WindowUnit::Velocity, RescaleOrder::MinimumFirst}, this);
    m_quality = new WindowGroup(ui->doubleSpinBoxQualityMin, ui->sliderQualityMin, ui->doubleSpinBoxQualityMax,
                                ui->sliderQualityMax, {0.1, WindowUnit::None, RescaleOrder::MinimumFirst}, this);
    for (WindowGroup *w : {m_range, m_velocity, m_quality})
        addWindow(w);
    // Only range and velocity are connected here. The signal window and the smoothing are handed
    // to the frame in setUpSignalAndSmoothing.
    connect(m_range, &WindowGroup::changed, this, &Pexa2310_outputConfiguration::slotRangeChanged);
    connect(m_velocity, &WindowGroup::changed, this, &Pexa2310_outputConfiguration::slotVelocityChanged);
    // The returned number identifies this write. slotRangeChanged passes it to
    // sensorWrites().changed() to report a new window, and the lambda holds the command that
    // belongs to it. The velocity window works the same way with m_velocityWrite.
    m_rangeWrite = addWindowWrite(m_range, [this](double minimum, double maximum) {
        commands().rangeWindow(minimum, maximum);
    });
    m_velocityWrite = addWindowWrite(m_velocity, [this](double minimum, double maximum) {
        commands().velocityWindow(minimum, maximum);
    });
    setUpSignalAndSmoothing(m_quality, AfterRepair::Stop, ui->spinBoxAlphaFilter, ui->sliderAlphaFilter);
    // The change handlers do not redraw the filter band themselves. It follows from here, after a
    // write.
    sensorWrites().setAfterWrite([this] { updateFilterWindow(); });

    SingleTargetSpec spec;
    // The nine codes offered in the combo box. Code 1, the default in outputSettings, is not one
    // of them.
    spec.codes = {2, 3, 4, 5, 6, 7, 8, 9, 10};
    createSingleTargetFilter(spec, ui->checkBoxSingleTargetFilter, ui->comboBoxSingleTargetFilter);

    // What the view hands over when the main window rebuilds it. Velocity factor and offset are
    // included here although the saved section leaves them out. Units come back through
    // slotReceiveUnitParameters, so that titles, limits and axes follow them.
    setSettingsBindings(
        {
            {SettingsBinding::RangeWindow, nullptr, nullptr, m_range},
            {SettingsBinding::Approaching, ui->checkBoxVelocityApproaching},
            {SettingsBinding::Receding, ui->checkBoxVelocityReceding},
            {SettingsBinding::VelocityFactor, ui->doubleSpinBoxVelocityFactor},
            {SettingsBinding::VelocityOffset, ui->doubleSpinBoxVelocityOffset},
            {SettingsBinding::VelocityWindow, nullptr, nullptr, m_velocity},
            {SettingsBinding::QualityWindow, nullptr, nullptr, m_quality},
        },
        [this](const unitParameter &units) { slotReceiveUnitParameters(units); });

    // Each step sends one group of the current values by running its normal change handler, so a
    // push takes the same repair and unit conversion as an edit.
    setPushSteps({
        [this] { slotRangeChanged(); },
        [this] { slotQualityChanged(); },
        [this] {
            // Has to precede slotVelocityChanged, which sends m_direction along with the window.
            // The code is read from the boxes again in case they were set without their handlers
            // running.
            updateVelocityDirection();
            slotVelocityChanged();
        },
        [this] { slotAlphaChanged(); },
    });

    TargetfilterSpec section;
    section.saved = savedWidgets2310;
    section.receding = ui->checkBoxVelocityReceding;
    section.approaching = ui->checkBoxVelocityApproaching;
    section.near = ui->checkBoxDistanceNear;
    section.far = ui->checkBoxDistanceFar;
    setTargetfilterSection(section);
}

void Pexa2310_outputConfiguration::setUpPlots()
{
    // The order of the two graphs matters: plotData puts velocities from 0 up into graph 0 (red)
    // and negative ones into graph 1 (green), and clearOutputPlot addresses them by the same
    // numbers.
    QCustomPlot *plot = ui->plot;
    const QColor colours[] = {Qt::red, Qt::green};
    for (const QColor &colour : colours) {
        QCPGraph *graph = plot->addGraph();
        graph->setPen(QPen(colour));
        graph->setLineStyle(QCPGraph::lsNone);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, colour, colour, 10));
    }
    // From here on updateFilterWindow has an effect; until then it returns at once.
    m_band = new FilterBand(plot);
    TargetPlotSpec spec;
    spec.xLabel = QStringLiteral("Velocity [km/h]");
    spec.yLabel = QStringLiteral("Range [m]");
    // The callbacks read the axis maxima when they are called, so a limit or unit changed later is
    // used without setting up the plot again.
    spec.resetX = [this] { resetVelocityAxis(); };
    spec.resetY = [this] { resetRangeAxis(); };
    spec.xWindow = m_velocity;
    spec.yWindow = m_range;
    spec.fitGraphs = {0, 1};
    spec.selectPlottables = true;
    setUpTargetPlot(plot, spec);
}

// --- The view's own operations -------------------------------------------------

void Pexa2310_outputConfiguration::clearOutputPlot()
{
    // Empties the data only. The points stay on screen until the next replot.
    ui->plot->graph(0)->data()->clear();
    ui->plot->graph(1)->data()->clear();
}

// Turns one record into points on the target plot, entries in both histories, the LED state and
// the numeric readouts. When takeTargets returns false, none of these is touched.
void Pexa2310_outputConfiguration::plotData(processedData_t *record)
{
    uint32_t count = 0;
    const tp_target_list_t *targets = nullptr;
    if (!takeTargets(record, count, targets))
        return;

    const double t = now();
    const double factor = ui->doubleSpinBoxVelocityFactor->value();
    const double offset = ui->doubleSpinBoxVelocityOffset->value();
    // If no target is above 0 dB, the first one stands in, so the readouts still show a target
    // while the LED blinks orange. With count 0 the loop does not run and both readouts show 0.
    const uint32_t strongest = vk::strongestTarget(targets, count).value_or(0);
    double strongestVelocity = 0, strongestRange = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // The correction applies before the change to the display unit, so the offset is in m/s
        // whatever unit is shown. A velocity of -5 with factor 1 and offset 0.5 becomes -4.5, and
        // with a unit factor of 3.6 it is shown as -16.2.
        const float corrected = float(targets[i].velocity * factor + offset);
        const float velocity = float(corrected * velocityUnitFactor());
        const float range = float(targets[i].range * rangeFactor());
        // The plot shows the speed without its sign and tells the direction by colour: -16.2 lands
        // at 16.2 in graph 1. The history below keeps the sign.
        if (velocity >= 0)
            ui->plot->graph(0)->addData(velocity, range);
        else
            ui->plot->graph(1)->addData(-velocity, range);
        m_velocityHistory->add(t, velocity);
        m_rangeHistory->add(t, range);
        if (i == strongest) {
            strongestVelocity = velocity;
            strongestRange = range;
        }
    }
    ui->LCDNumberOfTargets->display(int(count));
    vk::queueReplot(ui->plot);

    const int dominant = dominantTargetDirection(targets, uint16_t(count));
    // The LED uses the plot's colours, red for receding and green for approaching. A strongest
    // target that stands still blinks orange, just as an empty record does.
    if (count > 0 && dominant != 2)
        outputLed().showSteady(dominant == 0 ? QColor(Qt::red) : QColor(Qt::green));
    else
        outputLed().blinkOrange();

    // An empty record still adds a zero at its time, so both histories get an entry for it.
    if (count == 0) {
        m_velocityHistory->add(t, 0);
        m_rangeHistory->add(t, 0);
    }
    m_velocityHistory->mark(t, strongestVelocity);
    m_rangeHistory->mark(t, strongestRange);
    vk::showNumber(ui->lcdVelocity, strongestVelocity);
    vk::showNumber(ui->lcdRange, strongestRange);
    m_velocityHistory->finish(t);
    m_rangeHistory->finish(t);
}

void Pexa2310_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    if (!parameters)
        return;
    // The limit in the unit shown, before the block's window arrives in it.
    if (parameters->rangeArea == 0) {
        // An area code other than 0 and 1 leaves the box and the limit as they are.
        ui->checkBoxDistanceNear->setChecked(true);
        m_range->setLimit(areaLimit(false, lastUnits()));
    } else if (parameters->rangeArea == 1) {
        ui->checkBoxDistanceFar->setChecked(true);
        m_range->setLimit(areaLimit(true, lastUnits()));
    }
    // Without a block for this output the windows, filter and smoothing keep their values;
    // direction and band are still refreshed below.
    if (const Pexa2310_output_t *o = outputBlock(parameters)) {
        const unitParameter &units = lastUnits();
        // The block holds metres and m/s, the controls hold display units. A minimum of 2 m with a
        // range factor of 3.28 is shown as 6.56. Signal strength is in dB in both and needs no
        // factor.
        m_range->setWindow(o->minRange * units.factorRange, o->maxRange * units.factorRange);
        m_quality->setWindow(o->minSignalQuality, o->maxSignalQuality);
        m_velocity->setWindow(o->minVelocity * units.factorVelocity, o->maxVelocity * units.factorVelocity);
        showDirection(ui->checkBoxVelocityReceding, ui->checkBoxVelocityApproaching, o->directionFlags);
        applyFilterAndSmoothing(*o);
    }
    // Brings m_direction in line with the boxes, whether or not setting them ran the toggle
    // handlers.
    updateVelocityDirection();
    updateFilterWindow();
}

// --- Limits, range area, units ----------------------------------------------------

void Pexa2310_outputConfiguration::resetVelocityAxis()
{
    // Starting at -1 keeps a target drawn at velocity 0 clear of the plot's edge.
    ui->plot->xAxis->setRange(-1, m_maxVelocity);
}

void Pexa2310_outputConfiguration::resetRangeAxis()
{
    ui->plot->yAxis->setRange(-1, isFarRange() ? m_maxFarRange : m_maxRange);
}

bool Pexa2310_outputConfiguration::isFarRange() const
{
    return ui->checkBoxDistanceFar->isChecked();
}

void Pexa2310_outputConfiguration::slotSetMaxSpeed(float maxSpeed)
{
    m_maxVelocity = maxSpeed;
    // The speed arrives in km/h, while factorVelocity converts from m/s. 250 km/h is 69.4 m/s, and
    // a factor of 3.6 brings it back to 250 for a km/h display.
    m_velocity->setLimit(maxSpeed / 3.6 * lastUnits().factorVelocity);
    resetVelocityAxis();
}

void Pexa2310_outputConfiguration::slotSetMaxRange(float maxRange)
{
    m_maxRange = maxRange;
    m_range->setLimit(maxRange);
    // Sets the axis directly instead of through resetRangeAxis, which chooses the maximum by the
    // far box. slotRangeAreaChanged switches that box only after this call, so it would still tell
    // the old area.
    ui->plot->yAxis->setRange(-1, maxRange);
    m_rangeHistory->setValueRange(-1, maxRange);
    ui->widgetHistogramRange->replot();
}

void Pexa2310_outputConfiguration::slotRangeAreaChanged(quint16 rangeArea)
{
    if (rangeArea != 0 && rangeArea != 1)
        return;
    // The blockers keep the toggle handlers from running, which would send the reported area back
    // to the sensor as a command. They end with the function.
    const QSignalBlocker nearBlocker(ui->checkBoxDistanceNear);
    const QSignalBlocker farBlocker(ui->checkBoxDistanceFar);
    slotSetMaxRange(float(areaLimit(rangeArea == 1, lastUnits())));
    if (rangeArea == 0)
        ui->checkBoxDistanceNear->setChecked(true);
    else
        ui->checkBoxDistanceFar->setChecked(true);
}

void Pexa2310_outputConfiguration::on_checkBoxDistanceNear_toggled(bool checked)
{
    // Only the box that goes on sends. The one that goes off stays silent, so a switch between the
    // areas gives a single command.
    if (checked)
        commands().rangeArea(0);
}

void Pexa2310_outputConfiguration::on_checkBoxDistanceFar_toggled(bool checked)
{
    if (checked)
        commands().rangeArea(1);
}

void Pexa2310_outputConfiguration::slotOpenAllFilters()
{
    ui->checkBoxDistanceNear->setChecked(true);
    m_range->openAll(rangeFactor());
    m_velocity->openAll(velocityUnitFactor());
    // Signal strength has no display unit, hence the fixed factor of 1.
    m_quality->openAll(1.0);
    // Checking a box can't leave both off, so the rule in directionToggled does not interfere
    // here. A box that is already checked emits nothing.
    ui->checkBoxVelocityReceding->setChecked(true);
    ui->checkBoxVelocityApproaching->setChecked(true);
}

void Pexa2310_outputConfiguration::slotReceiveEngineeringMode(bool enable)
{
    // Only the visibility changes. plotData goes on applying factor and offset while their
    // controls are hidden.
    for (QWidget *w : {static_cast<QWidget *>(ui->doubleSpinBoxVelocityFactor),
                       static_cast<QWidget *>(ui->doubleSpinBoxVelocityOffset),
                       static_cast<QWidget *>(ui->label_velocityFactor),
                       static_cast<QWidget *>(ui->label_velocityOffset)})
        w->setVisible(enable);
}

void Pexa2310_outputConfiguration::slotReceiveUnitParameters(unitParameter units)
{
    // The values are converted before the new limits arrive. With 60 ft shown and a new limit of
    // 50 m, setting the limit first would clamp 60 to 50 while the number still meant feet.
    rescaleWindows(units);
    const QString range = QStringLiteral("Range [") + units.unitRange + QLatin1Char(']');
    const QString velocity = QStringLiteral("Velocity [") + units.unitVelocity + QLatin1Char(']');
    ui->groupBox_range->setTitle(range);
    ui->groupBox_velcity->setTitle(velocity);
    m_velocityHistory->setValueLabel(velocity);
    m_rangeHistory->setValueLabel(range);
    ui->plot->xAxis->setLabel(velocity);
    ui->plot->yAxis->setLabel(range);
    updateFilterWindow();

    // For the far area m_maxFarRange has to be set too, because resetRangeAxis reads it in place
    // of m_maxRange when the far box is checked.
    if (isFarRange()) {
        m_maxFarRange = areaLimit(true, units);
        slotSetMaxRange(float(m_maxFarRange));
    } else {
        slotSetMaxRange(float(areaLimit(false, units)));
    }
    // The three maxima are about the same speed: 155 mph is 249 km/h and 69 m/s is 248 km/h. A
    // unit text other than these two gets 250.
    if (units.unitVelocity == QLatin1String("mph"))
        m_maxVelocity = 155;
    else if (units.unitVelocity == QLatin1String("m/s"))
        m_maxVelocity = 69;
    else
        m_maxVelocity = 250;
    // updateFilterWindow above has already set this axis, but with the previous maximum, so it is
    // set again.
    resetVelocityAxis();
    m_velocityHistory->setValueRange(-1, m_maxVelocity);
    ui->widgetHistogramVelocity->replot();
    vk::queueReplot(ui->plot);
}

// --- Windows -----------------------------------------------------------------

void Pexa2310_outputConfiguration::slotRangeChanged()
{
    // When the repair changes a value, the change signal runs this slot again inside the call.
    // That inner run has sent the window, and going on would send it twice.
    if (m_range->repair())
        return;   // the repaired values came through here already
    emit setRangeOutput(float(m_range->minimum()) / rangeFactor(), float(m_range->maximum()) / rangeFactor(),
                        outputNumber());
    sensorWrites().changed(m_rangeWrite);
}

void Pexa2310_outputConfiguration::slotVelocityChanged()
{
    // Goes out before the repair, so a listener may first get the unrepaired pair. The repair's
    // inner run then sends the corrected one, which is the last it hears.
    emit signalVelocityInformation(m_velocity->minimum() / velocityUnitFactor(),
                                   m_velocity->maximum() / velocityUnitFactor());
    if (m_velocity->repair())
        return;
    emit setVelocityOutput(float(m_velocity->minimum()) / velocityUnitFactor(),
                           float(m_velocity->maximum()) / velocityUnitFactor(), m_direction, outputNumber());
    sensorWrites().changed(m_velocityWrite);
}

void Pexa2310_outputConfiguration::updateFilterWindow()
{
    if (!m_band)
        return;
    m_band->show(m_velocity->minimum(), m_velocity->maximum(), m_range->minimum(), m_range->maximum());
    // Both axes return to their defaults, so a zoomed plot springs back with each update of the
    // band.
    resetVelocityAxis();
    resetRangeAxis();
    vk::queueReplot(ui->plot);
}

// --- Direction ---------------------------------------------------------------------

void Pexa2310_outputConfiguration::updateVelocityDirection()
{
    const bool receding = ui->checkBoxVelocityReceding->isChecked();
    const bool approaching = ui->checkBoxVelocityApproaching->isChecked();
    // With both boxes off no branch applies and the last code stays in m_direction.
    // directionToggled ends that state by checking a box again.
    if (receding && approaching)
        m_direction = 3;
    else if (receding)
        m_direction = 2;
    else if (approaching)
        m_direction = 1;
}

void Pexa2310_outputConfiguration::directionToggled(QAbstractButton *other)
{
    if (!m_velocity)
        return;   // still building the form
    // Example: approaching is off and receding is switched off. Approaching gets checked, its
    // handler enters this function anew, finds one box on, sets the code to 1 and sends it. The
    // outer call then returns, so the direction goes out once.
    if (!ui->checkBoxVelocityReceding->isChecked() && !ui->checkBoxVelocityApproaching->isChecked()) {
        other->setChecked(true);   // its own handler sends the direction
        return;
    }
    updateVelocityDirection();
    emit setVelocityOutput(float(m_velocity->minimum()) / velocityUnitFactor(),
                           float(m_velocity->maximum()) / velocityUnitFactor(), m_direction, outputNumber());
    commands().direction(m_direction);
}

void Pexa2310_outputConfiguration::on_checkBoxVelocityReceding_toggled(bool)
{
    directionToggled(ui->checkBoxVelocityApproaching);
}

void Pexa2310_outputConfiguration::on_checkBoxVelocityApproaching_toggled(bool)
{
    directionToggled(ui->checkBoxVelocityReceding);
}
