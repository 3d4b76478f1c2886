// Output view of the 2340 line (see pexa2340_outputconfiguration.h).
#include "pexa2340_outputconfiguration.h"

#include "filterband.h"
#include "lcdreadout.h"
#include "plotinteraction.h"
#include "qledindicator.h"
#include "recordaccess.h"
#include "singletargetfilter.h"
#include "timehistory.h"
#include "ui_pexa2340_outputconfiguration.h"
#include "windowgroup.h"

#include <QSignalBlocker>

#include <qcustomplot.h>

#include <cmath>

namespace vk = viewkit;

namespace {

// Range maximum of the range controls: metres, and feet as shown.
constexpr double maxRange_m = 35, maxRange_ft = 115;
// Engineering mode raises the range maximum's limit from 35 to 50 m (x factor).
constexpr double engineeringRange = 50;

const QColor green(0, 255, 0);

} // namespace

Pexa2340_outputConfiguration::Pexa2340_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber,
                                                           bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber, playBackMode), ui(new Ui::Pexa2340_outputConfiguration)
{
    ui->setupUi(this);
    // Reports a typed smoothing value once the entry is finished, not digit by digit.
    ui->spinBoxAlphaFilter->setKeyboardTracking(false);
    outputLed().attach(ui->LedOutput);
    // Creates the windows that setUpPlots needs for the target plot and for the start range of the
    // history.
    setUpFrame();
    setUpPlots();

    setHistogramBox(ui->checkBoxShowHistogram, {ui->widgetHistogramRange, ui->lcdRange});
    // No units are applied during construction. Until slotReceiveUnitParameters or slotSetMaxRange
    // is called, the labels read metres and the default range axis ends at 35.
    slotOpenAllFilters();
}

Pexa2340_outputConfiguration::~Pexa2340_outputConfiguration()
{
    // Both objects draw into plots of the form, which the base class destroys only after this
    // body, so they are deleted while those plots still exist.
    delete m_rangeHistory;
    delete m_band;
    delete ui;   // the frame's clipping text goes with its plot
}

// The frame's parts on this form: windows, their sensor writes, the
// single-target filter, the settings record, the playback push and the section.
void Pexa2340_outputConfiguration::setUpFrame()
{
    m_range = new WindowGroup(ui->doubleSpinBoxRangeMin, ui->sliderRangeMin, ui->doubleSpinBoxRangeMax,
                              ui->sliderRangeMax, {0.1, WindowUnit::Range, RescaleOrder::MaximumFirst}, this);
    m_quality = new WindowGroup(ui->doubleSpinBoxQualityMin, ui->sliderQualityMin, ui->doubleSpinBoxQualityMax,
                                ui->sliderQualityMax, {0.1, WindowUnit::None, RescaleOrder::MaximumFirst}, this);
    addWindow(m_range);
    addWindow(m_quality);
    // Only the range window is connected here; the signal window goes to the frame through
    // setUpSignalAndSmoothing.
    connect(m_range, &WindowGroup::changed, this, &Pexa2340_outputConfiguration::slotRangeChanged);
    // slotRangeChanged reports a new window under the number returned here, and the lambda holds
    // the command for it.
    m_rangeWrite = addWindowWrite(m_range, [this](double minimum, double maximum) {
        commands().rangeWindow(minimum, maximum);
    });
    setUpSignalAndSmoothing(m_quality, AfterRepair::SendAgain, ui->spinBoxAlphaFilter, ui->sliderAlphaFilter);
    // slotRangeChanged does not redraw the band itself; that happens here, after a write.
    sensorWrites().setAfterWrite([this] { updateFilterWindow(); });

    createSingleTargetFilter(rangeModelSingleTarget(), ui->checkBoxSingleTargetFilter, ui->comboBoxSingleTargetFilter);
    setOneWindowBindings(SettingsBinding::RangeWindow, m_range, [this] { slotRangeChanged(); });
    setUnitKeys(unitsettings::Keys::RangeOnly);

    TargetfilterSpec section;
    section.saved = savedWidgets2340;
    setTargetfilterSection(section);
}

void Pexa2340_outputConfiguration::setUpPlots()
{
    QCustomPlot *plot = ui->plot;
    // The only graph, number 0, which plotData, clearOutputPlot and the fit list {0} rely on.
    // Range runs along the x axis and signal along the y axis.
    QCPGraph *targets = plot->addGraph();
    targets->setPen(QPen(Qt::blue));
    targets->setLineStyle(QCPGraph::lsNone);
    targets->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 10));
    m_band = new FilterBand(plot);
    setUpTargetPlot(plot, TargetPlotSpec::signalOver(QStringLiteral("Range [m]"), [this] { resetRangeAxis(); },
                                                     m_range, {0}));

    m_rangeHistory =
        new TimeHistory(ui->widgetHistogramRange, {QStringLiteral("Range"), Qt::blue, QStringLiteral("Range [m]"), 30});
    // Start values from the slider's limits; slotSetMaxRange replaces them with 0 to the new
    // maximum.
    m_rangeHistory->setValueRange(ui->sliderRangeMin->minimum(), ui->sliderRangeMax->maximum());
}

// --- The view's own operations -------------------------------------------------

void Pexa2340_outputConfiguration::clearOutputPlot()
{
    // The points disappear from the screen at the next replot, which is not requested here.
    ui->plot->graph(0)->data()->clear();
}

// When takeTargets returns false, the plot, history, LED and readouts keep what they show.
void Pexa2340_outputConfiguration::plotData(processedData_t *record)
{
    uint32_t count = 0;
    const tp_target_list_t *targets = nullptr;
    if (!takeTargets(record, count, targets))
        return;

    const double t = now();
    for (uint32_t i = 0; i < count; ++i) {
        // Range is converted to the display unit, signal strength stays in dB: 10 m with a factor
        // of 3.28 is plotted at 32.8.
        const float range = float(targets[i].range * rangeFactor());
        ui->plot->graph(0)->addData(range, targets[i].signal);
        m_rangeHistory->add(t, range);
    }
    ui->LCDNumberOfTargets->display(int(count));
    vk::queueReplot(ui->plot);

    double current = 0;
    // Any target turns the LED steady green, even one at 0 dB; in that case the first target of
    // the list supplies the current range. Without targets the marker and the readout go to 0, and
    // no point is added to the history.
    if (count > 0) {
        outputLed().showSteady(green);
        current = float(targets[vk::strongestTarget(targets, count).value_or(0)].range * rangeFactor());
    } else {
        outputLed().blinkOrange();
    }
    m_rangeHistory->mark(t, current);
    vk::showFixed(ui->lcdRange, current, 3);
    m_rangeHistory->finish(t);
}

void Pexa2340_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    if (!parameters)
        return;
    // Without a block for this output the controls keep their values and only the band is
    // refreshed.
    if (const Pexa2310_output_t *o = outputBlock(parameters)) {
        // The block's range is in metres: a maximum of 20 with a factor of 3.28 is shown as 65.6.
        const double factor = lastUnits().factorRange;
        m_range->setWindow(o->minRange * factor, o->maxRange * factor);
        m_quality->setWindow(o->minSignalQuality, o->maxSignalQuality);
        applyFilterAndSmoothing(*o);
    }
    updateFilterWindow();
}

// --- Limits, units, engineering mode, fill level ------------------------------------

void Pexa2340_outputConfiguration::slotOpenAllFilters()
{
    m_range->openAll(rangeFactor());
    // Signal strength is not converted between units, so its factor is 1.
    m_quality->openAll(1.0);
}

void Pexa2340_outputConfiguration::resetRangeAxis()
{
    ui->plot->xAxis->setRange(0, m_maxRange);
}

void Pexa2340_outputConfiguration::slotSetMaxRange(float maxRange)
{
    // Stored first because resetRangeAxis and the history range below read it. With a window of 0
    // to 35 and a new maximum of 20, the upper value drops to 20, slotRangeChanged sends the pair
    // 0 and 20, and then both range axes end at 20.
    m_maxRange = maxRange;
    m_range->setLimit(maxRange);   // a value above it is clamped and runs slotRangeChanged
    resetRangeAxis();
    ui->plot->replot();
    m_rangeHistory->setValueRange(0, m_maxRange);
    ui->widgetHistogramRange->replot();
}

void Pexa2340_outputConfiguration::slotReceiveUnitParameters(unitParameter units)
{
    // Converts the shown values before the limit changes. In the other order a value still in the
    // old unit would be clamped by a limit in the new one.
    rescaleWindows(units);
    const QString range = QStringLiteral("Range [") + units.unitRange + QLatin1Char(']');
    ui->groupBox_range->setTitle(range);
    m_rangeHistory->setValueLabel(range);
    ui->plot->xAxis->setLabel(range);
    ui->widgetHistogramRange->replot();
    ui->plot->replot();
    // The feet maximum is a rounded figure of its own, since 35 m is 114.8 ft.
    slotSetMaxRange(float(rangeLimit(maxRange_m, maxRange_ft, units)));
    // Comes after the new limit, which may have clamped the window, so the band shows the final
    // values.
    updateFilterWindow();
}

void Pexa2340_outputConfiguration::slotReceiveEngineeringMode(bool enable)
{
    const double limit = (enable ? engineeringRange : maxRange_m) * rangeFactor();
    // A maximum clamped by its new limit runs slotRangeChanged; a minimum it
    // then repairs stays silent (its slider keeps its place until the next change).
    const QSignalBlocker minimumBlocker(ui->doubleSpinBoxRangeMin);
    const QSignalBlocker sliderBlocker(ui->sliderRangeMin);
    // Changes the limits of the controls only; m_maxRange and the plot axes stay as they are.
    ui->doubleSpinBoxRangeMax->setMaximum(limit);
    // The slider takes whole numbers. Cutting off the fraction keeps its end from passing the spin
    // box's limit: 35 times 3.28 gives 114.8 in the box and 114 on the slider.
    ui->sliderRangeMax->setMaximum(int(std::trunc(limit)));
}

void Pexa2340_outputConfiguration::slotReceiveFillLevelRangeMinMax(double min, double max)
{
    // Writes only a limit that differs. A pair this view sent out through signalRangeInformation
    // therefore changes nothing when it comes back.
    if (ui->doubleSpinBoxRangeMin->value() != min)
        ui->doubleSpinBoxRangeMin->setValue(min);
    if (ui->doubleSpinBoxRangeMax->value() != max)
        ui->doubleSpinBoxRangeMax->setValue(max);
}

// --- Windows -----------------------------------------------------------------

// The repair's own values come through here as well before this run goes
// on, so the fill-level view hears every pair the window passes through.
void Pexa2340_outputConfiguration::slotRangeChanged()
{
    m_range->repair();
    // Sent in display units, while setRangeOutput below gets metres. With a factor of 3.28, an
    // upper value of 32.8 goes out here as 32.8 and there as 10.
    emit signalRangeInformation(m_range->minimum(), m_range->maximum());
    emit setRangeOutput(float(m_range->minimum() / rangeFactor()), float(m_range->maximum() / rangeFactor()),
                        outputNumber());
    sensorWrites().changed(m_rangeWrite);
}

void Pexa2340_outputConfiguration::updateFilterWindow()
{
    // The band is created in setUpPlots, after the windows and the write callback, so a call
    // before that has nothing to draw on.
    if (!m_band)
        return;
    // Range spans the band horizontally and signal vertically. The axes are not reset here, so a
    // zoomed plot keeps its view.
    m_band->show(m_range->minimum(), m_range->maximum(), m_quality->minimum(), m_quality->maximum());
    vk::queueReplot(ui->plot);
}
