// Output view of the 86X0 line (see pexa8630_outputconfiguration.h).
#include "pexa8630_outputconfiguration.h"

#include "filterband.h"
#include "lcdreadout.h"
#include "firmwareversion.h"
#include "pexa2310_rs232_read.h"
#include "plotinteraction.h"
#include "qledindicator.h"
#include "recordaccess.h"
#include "singletargetfilter.h"
#include "timehistory.h"
#include "ui_pexa8630_outputconfiguration.h"
#include "windowgroup.h"

#include <QSignalBlocker>

#include <qcustomplot.h>

#include <cmath>

namespace vk = viewkit;

// Runs the view of one output for range sensors: it turns target records into plot points and
// edits of the range and signal windows into sensor commands. The constructor builds the windows
// before the plots, because the plots and the filter band read from them. A range edit passes
// through slotRangeChanged to the registered range write, and the band is redrawn after the write.
// Sensor reports come back through applyOutputParameters and the receive slots. Product code, last
// units and m_maxRange are shared by these paths; the controls hold display units.
const QStringList savedWidgets8630 = {
    QStringLiteral("checkBoxSingleTargetFilter"), QStringLiteral("comboBoxSingleTargetFilter"),
    QStringLiteral("spinBoxAlphaFilter"),         QStringLiteral("checkBoxDistanceAccurate"),
    QStringLiteral("checkBoxDistanceFast"),       QStringLiteral("doubleSpinBoxRangeMin"),
    QStringLiteral("doubleSpinBoxRangeMax"),      QStringLiteral("doubleSpinBoxQualityMin"),
    QStringLiteral("doubleSpinBoxQualityMax"),
};

// The names above without the two distance boxes, which setProductCode hides for the same models.
// The extern declaration in the header gives these const lists external linkage; without it they
// would be local to this translation unit.
const QStringList savedWidgets8640 = {
    QStringLiteral("checkBoxSingleTargetFilter"), QStringLiteral("comboBoxSingleTargetFilter"),
    QStringLiteral("spinBoxAlphaFilter"),         QStringLiteral("doubleSpinBoxRangeMin"),
    QStringLiteral("doubleSpinBoxRangeMax"),      QStringLiteral("doubleSpinBoxQualityMin"),
    QStringLiteral("doubleSpinBoxQualityMax"),
};

namespace {

// The models without the range-area switch.
bool hasNoRangeArea(Pexa2310_product_defines_t code)
{
    // Decides both the saved-widget list and the visibility of the distance boxes, so the two stay
    // in step when a model is added here.
    return code == Pexa_8640 || code == Pexa_8650;
}

// Range maxima, display units: range area reported (m, ft), unit changed, engineering.
constexpr float areaRange_m = 40, areaRange_ft = 131;
// Feet are whole numbers just below the exact conversion: 40 m is 131.2 ft and becomes 131, 10 m
// is 32.8 ft and becomes 32.
constexpr float areaRange8660_m = 10, areaRange8660_ft = 32;
// In metres: slotReceiveEngineeringMode multiplies these by the range factor, whereas the pairs
// above go to rangeLimit together with the units.
constexpr double engineeringRange_m = 50;
constexpr double userRange_m = 35, userRange8660_m = 10;

const QColor markedEngineering = Qt::red;
const QColor unmarkedEngineering = Qt::green;

} // namespace

const QStringList &savedWidgetNames(Pexa2310_product_defines_t productCode)
{
    return hasNoRangeArea(productCode) ? savedWidgets8640 : savedWidgets8630;
}

bool isMarkedTarget(const tp_target_list_t &target)
{
    // The exact comparison works because 2.0 has an exact float representation; a field of 2.001
    // leaves the target unmarked.
    return target.angle == 2.0f;
}

bool interfaceCorrectionLocks(float factor, float offset)
{
    // Both values have to deviate for a lock: factor 1.02 with offset 0.1 locks, factor 1.02 with
    // offset 0 does not.
    return !(std::fabs(factor - 1.0f) <= vk::FirmwareTolerance || std::fabs(offset) <= vk::FirmwareTolerance);
}

// The order matters: setUpFrame creates m_range, which setUpPlots hands to the target plot, and
// the filters are opened last, when windows, band and history exist. The product code is still the
// default 8630 here, until setProductCode is called.
Pexa8630_outputConfiguration::Pexa8630_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber,
                                                           bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber, playBackMode), ui(new Ui::Pexa8630_outputConfiguration)
{
    ui->setupUi(this);
    outputLed().attach(ui->LedOutput);
    setUpFrame();
    setUpPlots();

    setHistogramBox(ui->checkBoxShowHistogram, {ui->widgetHistogramRange, ui->lcdRange});
    slotOpenAllFilters();
}

Pexa8630_outputConfiguration::~Pexa8630_outputConfiguration()
{
    // Both helpers were built on plot widgets that are children of this view. The base class
    // destroys those later, so the helpers go while their plots still exist. The WindowGroup
    // objects have this view as parent and need no delete here.
    delete m_rangeHistory;
    delete m_band;
    delete ui;   // the frame's clipping text goes with its plot
}

// The frame's parts on this form: windows, their sensor writes, the
// single-target filter, the settings record, the playback push and the section.
void Pexa8630_outputConfiguration::setUpFrame()
{
    m_range = new WindowGroup(ui->doubleSpinBoxRangeMin, ui->sliderRangeMin, ui->doubleSpinBoxRangeMax,
                              ui->sliderRangeMax, {0.1, WindowUnit::Range, RescaleOrder::MaximumFirst}, this);
    m_quality = new WindowGroup(ui->doubleSpinBoxQualityMin, ui->sliderQualityMin, ui->doubleSpinBoxQualityMax,
                                ui->sliderQualityMax, {0.1, WindowUnit::None, RescaleOrder::MinimumFirst}, this);
    addWindow(m_range);
    addWindow(m_quality);
    connect(m_range, &WindowGroup::changed, this, &Pexa8630_outputConfiguration::slotRangeChanged);
    // slotRangeChanged passes this handle to sensorWrites(). The lambda asks usesExtendedRange at
    // each write, so a product code or firmware version that becomes known later selects the right
    // command without a new registration.
    m_rangeWrite = addWindowWrite(m_range, [this](double minimum_m, double maximum_m) {
        if (usesExtendedRange())
            commands().rangeWindowExtended(minimum_m, maximum_m);
        else
            commands().rangeWindow(minimum_m, maximum_m);
    });
    setUpSignalAndSmoothing(m_quality, AfterRepair::Stop, ui->spinBoxAlphaFilter, ui->sliderAlphaFilter);
    // slotRangeChanged does not redraw the band itself; without this callback an edit would leave
    // the old window in the plot.
    sensorWrites().setAfterWrite([this] { updateFilterWindow(); });

    createSingleTargetFilter(rangeModelSingleTarget(), ui->checkBoxSingleTargetFilter, ui->comboBoxSingleTargetFilter);
    connect(singleTarget(), &SingleTargetFilter::filterStateChanged, this,
            [this](bool checked) { emit signalSingleTargetFilterChanged(bool_t(checked)); });

    // Values from the settings record take the path of a user's edit, with repair, signals and
    // sensor write.
    setOneWindowBindings(SettingsBinding::RangeWindow, m_range, [this] { slotRangeChanged(); });
    setUnitKeys(unitsettings::Keys::RangeOnly);
    setSectionList();
}

// The saved-widget list follows the product code.
void Pexa8630_outputConfiguration::setSectionList()
{
    TargetfilterSpec section;
    section.saved = savedWidgetNames(m_productCode);
    setTargetfilterSection(section);
}

// Other methods address the graphs by index, 0 for unmarked and 3 for marked targets. The band
// therefore has to be created between the two target graphs; another order would send points and
// pens to the wrong graph.
void Pexa8630_outputConfiguration::setUpPlots()
{
    QCustomPlot *plot = ui->plot;
    QCPGraph *targets = plot->addGraph();
    targets->setLineStyle(QCPGraph::lsNone);
    // This style carries no colour of its own, so the discs take the graph's pen and setTargetPens
    // can recolour them.
    targets->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 10));
    m_band = new FilterBand(plot);
    QCPGraph *marked = plot->addGraph();
    marked->setLineStyle(QCPGraph::lsNone);
    marked->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 10));
    setUpTargetPlot(plot, TargetPlotSpec::signalOver(QStringLiteral("Range [m]"), [this] { resetRangeAxis(); },
                                                     m_range, {0, 3}));

    m_rangeHistory = new TimeHistory(ui->widgetHistogramRange,
                                     {QStringLiteral("Range"), Qt::blue, QStringLiteral("Range [m]"), 30, 2});
    m_rangeHistory->setValueRange(ui->sliderRangeMin->minimum(), ui->sliderRangeMax->maximum());
    setTargetPens(Qt::blue, Qt::blue);
}

// Curve 0 of the history goes with graph 0 and curve 1 with graph 3, the pairing plotData uses.
// Nothing is replotted here, so a caller that wants the change seen at once has to do it.
void Pexa8630_outputConfiguration::setTargetPens(const QColor &unmarked, const QColor &marked)
{
    ui->plot->graph(0)->setPen(QPen(unmarked));
    ui->plot->graph(3)->setPen(QPen(marked));
    m_rangeHistory->setCurveColour(0, unmarked);
    m_rangeHistory->setCurveColour(1, marked);
}

// --- The view's own operations -------------------------------------------------

void Pexa8630_outputConfiguration::clearOutputPlot()
{
    ui->plot->graph(0)->data()->clear();
    ui->plot->graph(3)->data()->clear();
}

// Each target goes to the plot as signal over range and to the history as range over time. An
// accepted record without targets still counts: the number shows 0, the range readout shows 0 and
// the LED blinks orange.
void Pexa8630_outputConfiguration::plotData(processedData_t *record)
{
    uint32_t count = 0;
    const tp_target_list_t *targets = nullptr;
    if (!takeTargets(record, count, targets))
        return;

    // Taken once, so that all targets of the record and the closing finish call share the same
    // instant.
    const double t = now();
    QCPGraph *const unmarkedGraph = ui->plot->graph(0);
    QCPGraph *const markedGraph = ui->plot->graph(3);
    for (uint32_t i = 0; i < count; ++i) {
        const double x = targets[i].range * rangeFactor();
        const double y = targets[i].signal;
        const bool marked = isMarkedTarget(targets[i]);
        (marked ? markedGraph : unmarkedGraph)->addData(x, y);
        m_rangeHistory->add(t, x, marked ? 1 : 0);
    }
    ui->LCDNumberOfTargets->display(int(count));
    vk::queueReplot(ui->plot);

    double current = 0;
    if (count > 0) {
        outputLed().showSteady(QColor(0, 255, 0));
        // The readout follows the strongest target. The fallback index 0 is valid because count is
        // above 0 in this branch.
        current = targets[vk::strongestTarget(targets, count).value_or(0)].range * rangeFactor();
    } else {
        outputLed().blinkOrange();
    }
    vk::showFixed(ui->lcdRange, current, 3);
    m_rangeHistory->finish(t);
}

void Pexa8630_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    if (!parameters)
        return;
    if (const Pexa2310_output_t *o = outputBlock(parameters)) {
        // Disabled widgets still accept values set by code, so a locked range window can go on
        // showing what the sensor reports.
        applyInterfaceCorrection(parameters->currentInterfaceCorrection[0], parameters->currentInterfaceCorrection[1]);
        const double factor = lastUnits().factorRange;
        // With a factor of 3.28, a reported 2 to 10 becomes 6.56 to 32.8 before the boxes round it
        // to their decimals.
        m_range->setWindow(o->minRange * factor, o->maxRange * factor);
        m_quality->setWindow(o->minSignalQuality, o->maxSignalQuality);
        applyFilterAndSmoothing(*o);
    }
    updateFilterWindow();
}

// --- Product, firmware, interface correction ----------------------------------------

void Pexa8630_outputConfiguration::setProductCode(Pexa2310_product_defines_t productCode)
{
    // Stored first, because setSectionList and usesExtendedRange both read it.
    m_productCode = productCode;
    setSectionList();
    const bool hidden = hasNoRangeArea(productCode);
    ui->checkBoxDistanceAccurate->setVisible(!hidden);
    ui->checkBoxDistanceFast->setVisible(!hidden);
    // The decimals follow the firmware version known at this moment, so for an 8830 the sensor
    // parameters have to be there before this call.
    const bool extended = usesExtendedRange();
    for (QDoubleSpinBox *box : {ui->doubleSpinBoxRangeMin, ui->doubleSpinBoxRangeMax}) {
        box->setDecimals(extended ? 2 : 1);
        box->setSingleStep(extended ? 0.01 : 0.1);
    }
}

bool Pexa8630_outputConfiguration::usesExtendedRange() const
{
    Pexa2310_RS232_Read *const protocol = commands().protocol();
    // The model is tested first, so other models skip the copy of the parameter block; without a
    // protocol the plain range command applies.
    if (m_productCode != Pexa_8830 || !protocol)
        return false;
    Pexa2310_parameter_t parameters{};
    protocol->getSensorParameters(&parameters);
    return vk::firmwareNewerThan1008(parameters.firmwareVersion);
}

void Pexa8630_outputConfiguration::applyInterfaceCorrection(float factor, float offset)
{
    // Other outputs return before m_rangeLocked is touched, so isRangeLocked stays false for them.
    if (outputNumber() != 1)
        return;
    m_rangeLocked = interfaceCorrectionLocks(factor, offset);
    for (QWidget *w : {static_cast<QWidget *>(ui->doubleSpinBoxRangeMin), static_cast<QWidget *>(ui->doubleSpinBoxRangeMax),
                       static_cast<QWidget *>(ui->sliderRangeMin), static_cast<QWidget *>(ui->sliderRangeMax)})
        w->setEnabled(!m_rangeLocked);
}

void Pexa8630_outputConfiguration::slotReceiveCurrentInterfaceCorrectionParams(saveLocation_t, float32_t factor,
                                                                               float32_t offset, float32_t,
                                                                               float32_t)
{
    applyInterfaceCorrection(factor, offset);
}

// --- Range area, limits, units, engineering mode ---------------------------------------

float Pexa8630_outputConfiguration::rangeAreaMaximum() const
{
    if (m_productCode == Pexa_8660)
        return float(rangeLimit(areaRange8660_m, areaRange8660_ft, lastUnits()));
    return float(rangeLimit(areaRange_m, areaRange_ft, lastUnits()));
}

// setupUi connects this slot by its name, so renaming the box or the slot breaks the link without
// a compile error. Unchecking sends nothing, because the other box sends its own value when it is
// checked.
void Pexa8630_outputConfiguration::on_checkBoxDistanceAccurate_toggled(bool checked)
{
    if (checked)
        commands().rangeArea(1);
}

void Pexa8630_outputConfiguration::on_checkBoxDistanceFast_toggled(bool checked)
{
    if (checked)
        commands().rangeArea(0);
}

// Shows the sensor's report without answering it: the blockers keep setChecked from reaching the
// toggled slots, which would send the range area back. They cover the two distance boxes only, so
// the single-target box still emits.
void Pexa8630_outputConfiguration::slotRangeAreaChanged(quint16 rangeArea)
{
    if (rangeArea != 0 && rangeArea != 1)
        return;
    const QSignalBlocker accurateBlocker(ui->checkBoxDistanceAccurate);
    const QSignalBlocker fastBlocker(ui->checkBoxDistanceFast);
    slotSetMaxRange(rangeAreaMaximum());
    if (rangeArea == 1) {
        ui->checkBoxDistanceAccurate->setChecked(true);
    } else {
        ui->checkBoxDistanceFast->setChecked(true);
        // Fast is single-target: the filter goes to the sensor (not on an 8650).
        if (m_productCode != Pexa_8650)
            ui->checkBoxSingleTargetFilter->setChecked(true);
    }
}

// m_maxRange has to be stored before resetRangeAxis reads it. A value of 40 limits the range
// controls to 40 and sets both range axes to 0 to 40, which also undoes a zoom of the target
// plot's range axis.
void Pexa8630_outputConfiguration::slotSetMaxRange(float maxRange)
{
    m_maxRange = maxRange;
    m_range->setLimit(maxRange);
    resetRangeAxis();
    ui->plot->replot();
    m_rangeHistory->setValueRange(0, maxRange);
    ui->widgetHistogramRange->replot();
}

void Pexa8630_outputConfiguration::slotOpenAllFilters()
{
    m_range->openAll(rangeFactor());
    m_quality->openAll(1.0);
}

// The slider takes whole numbers, so the product is cut: 35 times 3.28 gives 114.8 for the box and
// 114 for the slider. When the mode goes off, Qt clamps a value above the new maximum, which
// changes the window. The plot axis keeps its range.
void Pexa8630_outputConfiguration::slotReceiveEngineeringMode(bool enable)
{
    double maximum = (m_productCode == Pexa_8660 ? userRange8660_m : userRange_m) * rangeFactor();
    if (enable)
        maximum = engineeringRange_m * rangeFactor();
    ui->doubleSpinBoxRangeMax->setMaximum(maximum);
    ui->sliderRangeMax->setMaximum(int(maximum));
    if (enable)
        setTargetPens(unmarkedEngineering, markedEngineering);
    else
        setTargetPens(Qt::blue, Qt::blue);
    vk::queueReplot(ui->plot);
    vk::queueReplot(ui->widgetHistogramRange);
}

void Pexa8630_outputConfiguration::slotReceiveUnitParameters(unitParameter units)
{
    // The windows are converted before labels and limits, and the band is drawn last so that it
    // shows the converted values.
    rescaleWindows(units);
    const QString range = QStringLiteral("Range [") + units.unitRange + QLatin1Char(']');
    ui->groupBox_range->setTitle(range);
    m_rangeHistory->setValueLabel(range);
    ui->plot->xAxis->setLabel(range);
    ui->plot->replot();
    ui->widgetHistogramRange->replot();

    slotSetMaxRange(float(rangeLimit(areaRange_m, areaRange_ft, units)));
    updateFilterWindow();
}

// slotRangeChanged sends the window out through signalRangeInformation and the fill-level view
// answers here; leaving equal values alone ends that exchange.
void Pexa8630_outputConfiguration::slotReceiveFillLevelRangeMinMax(double min, double max)
{
    if (ui->doubleSpinBoxRangeMin->value() != min)
        ui->doubleSpinBoxRangeMin->setValue(min);
    if (ui->doubleSpinBoxRangeMax->value() != max)
        ui->doubleSpinBoxRangeMax->setValue(max);
}

void Pexa8630_outputConfiguration::slotRangeFilterChanged(sint32_it value)
{
    if (outputNumber() == 1)
        ui->sliderAlphaFilter->setValue(int(value));
}

// --- Windows -----------------------------------------------------------------

void Pexa8630_outputConfiguration::slotRangeChanged()
{
    if (m_range->repair())
        return;   // the repaired values came through here already
    // Two units leave here: this signal carries display values, setRangeOutput the values divided
    // by the range factor. With a factor of 3.28, a displayed 32.8 goes out as 32.8 and as 10.
    emit signalRangeInformation(m_range->minimum(), m_range->maximum());
    emit setRangeOutput(float(m_range->minimum() / rangeFactor()), float(m_range->maximum() / rangeFactor()),
                        outputNumber());
    sensorWrites().changed(m_rangeWrite);
}

void Pexa8630_outputConfiguration::updateFilterWindow()
{
    // The band is created after the windows, so a window change during construction can arrive
    // before it exists.
    if (!m_band)
        return;
    m_band->show(m_range->minimum(), m_range->maximum(), m_quality->minimum(), m_quality->maximum());
    vk::queueReplot(ui->plot);
}

void Pexa8630_outputConfiguration::resetRangeAxis()
{
    ui->plot->xAxis->setRange(0, m_maxRange);
}
