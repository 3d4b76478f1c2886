// Output view of the 2340 line (see pexa2340_outputconfiguration.h).
#include "pexa2340_outputconfiguration.h"

#include "filterband.h"
#include "lcdreadout.h"
#include "outputslogging.h"
#include "pexa2310_metatypes.h"
#include "plotinteraction.h"
#include "qledindicator.h"
#include "recordaccess.h"
#include "singletargetfilter.h"
#include "timehistory.h"
#include "ui_pexa2340_outputconfiguration.h"
#include "windowgroup.h"

#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>

#include <qcustomplot.h>

#include <cmath>

namespace vk = viewkit;

namespace {

// Range maximum of the range controls: metres, and feet as shown.
constexpr double maxRange_m = 35, maxRange_ft = 115;
// Engineering mode raises the range maximum's limit from 35 to 50 m (x factor).
constexpr double engineeringRange = 50;
constexpr double maxSignal_dB = 255;

const QColor green(0, 255, 0);

} // namespace

Pexa2340_outputConfiguration::Pexa2340_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber,
                                                           bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber), ui(new Ui::Pexa2340_outputConfiguration)
{
    ui->setupUi(this);
    ui->spinBoxAlphaFilter->setKeyboardTracking(false);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));

    outputLed().attach(ui->LedOutput);
    registerLinkMetaTypes();
    setUpFrame();
    setPlayBackMode(playBackMode);
    setUpPlots();

    on_checkBoxShowHistogram_toggled(ui->checkBoxShowHistogram->isChecked());
    singleTarget()->disableWhileUnchecked();
    m_clippingText = vk::addClippingText(ui->plot, font());

    slotOpenAllFilters();
}

Pexa2340_outputConfiguration::~Pexa2340_outputConfiguration()
{
    delete m_rangeHistory;
    delete m_band;
    delete ui;   // the clipping text goes with its plot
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
    connect(ui->spinBoxAlphaFilter, qOverload<int>(&QSpinBox::valueChanged), ui->sliderAlphaFilter,
            &QSlider::setValue);
    connect(ui->sliderAlphaFilter, &QSlider::valueChanged, ui->spinBoxAlphaFilter, &QSpinBox::setValue);
    connect(m_range, &WindowGroup::changed, this, &Pexa2340_outputConfiguration::slotRangeChanged);
    connect(m_quality, &WindowGroup::changed, this, &Pexa2340_outputConfiguration::slotQualityChanged);
    connect(ui->spinBoxAlphaFilter, qOverload<int>(&QSpinBox::valueChanged), this,
            &Pexa2340_outputConfiguration::slotAlphaChanged);

    SensorWriteDebouncer &writes = sensorWrites();
    m_rangeWrite = writes.addGroup([this] {
        if (!m_range->isOpen())
            return false;
        commands().rangeWindow(m_range->minimum() / rangeFactor(), m_range->maximum() / rangeFactor());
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

    // The range algorithms only; the box decides whether the filter is on,
    // and the smoothing waits for the sensor's report of signal 1 or 2.
    SingleTargetSpec spec;
    spec.codes = {2, 3, 4, 8, 10};
    spec.algorithmNeedsCheckBox = true;
    spec.checkEnablesSmoothing = false;
    spec.unknownSignalChecks = true;
    spec.enableOnlyIfStillDisabled = true;
    // Velocity based reports: mean and median have no text here and show the
    // strongest target; minimum and maximum leave the text.
    spec.reverseRows = {
        {1, 1, "highest amplitude"},
        {1, 2, "highest amplitude"},
        {1, 3, nullptr},
        {1, 4, nullptr},
    };
    setSingleTargetFilter(new SingleTargetFilter(
        spec, {ui->checkBoxSingleTargetFilter, ui->comboBoxSingleTargetFilter,
               {ui->spinBoxAlphaFilter, ui->sliderAlphaFilter}},
        commands(), this));

    setSettingsBindings({
        {SettingsBinding::TargetAlgorithm},
        {SettingsBinding::SingleTargetFilter, ui->checkBoxSingleTargetFilter},
        {SettingsBinding::Alpha, ui->spinBoxAlphaFilter, ui->sliderAlphaFilter},
        {SettingsBinding::RangeWindow, nullptr, nullptr, m_range},
        {SettingsBinding::QualityWindow, nullptr, nullptr, m_quality},
    });
    setUnitKeys(unitsettings::Keys::RangeOnly);

    setPushSteps({
        [this] { slotRangeChanged(); },
        [this] { slotQualityChanged(); },
        [this] { slotAlphaChanged(); },
    });

    TargetfilterSpec section;
    section.saved = savedWidgets2340;
    section.rangeMin = ui->doubleSpinBoxRangeMin;
    section.rangeMax = ui->doubleSpinBoxRangeMax;
    section.qualityMin = ui->doubleSpinBoxQualityMin;
    section.qualityMax = ui->doubleSpinBoxQualityMax;
    section.alpha = ui->spinBoxAlphaFilter;
    setTargetfilterSection(section);
}

void Pexa2340_outputConfiguration::setUpPlots()
{
    QCustomPlot *plot = ui->plot;
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    QCPGraph *targets = plot->addGraph();
    targets->setPen(QPen(Qt::blue));
    targets->setLineStyle(QCPGraph::lsNone);
    targets->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 10));
    m_band = new FilterBand(plot);
    plot->xAxis->setLabel(QStringLiteral("Range [m]"));
    plot->yAxis->setLabel(QStringLiteral("Signal [dB]"));
    plot->xAxis->setRange(0, m_maxRange);
    plot->yAxis->setRange(0, maxSignal_dB);
    plot->axisRect()->setupFullAxesBox(true);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);

    connect(plot, &QCustomPlot::mousePress, this, &Pexa2340_outputConfiguration::mousePress_Output1Plot);
    connect(plot, &QCustomPlot::mouseWheel, this, &Pexa2340_outputConfiguration::mouseWheel_Output1Plot);
    connect(plot, &QCustomPlot::selectionChangedByUser, this,
            &Pexa2340_outputConfiguration::selectionChanged_Output1Plot);
    connect(plot, &QCustomPlot::mouseDoubleClick, this, &Pexa2340_outputConfiguration::mouseDoubleClick_Output1Plot);
    connect(plot, &QWidget::customContextMenuRequested, this,
            &Pexa2340_outputConfiguration::contextMenuRequestOutput1);

    m_rangeHistory =
        new TimeHistory(ui->widgetHistogramRange, {QStringLiteral("Range"), Qt::blue, QStringLiteral("Range [m]"), 30});
    m_rangeHistory->setValueRange(ui->sliderRangeMin->minimum(), ui->sliderRangeMax->maximum());
}

// --- The ten operations ---------------------------------------------------------

void Pexa2340_outputConfiguration::clearOutputPlot()
{
    ui->plot->graph(0)->data()->clear();
}

void Pexa2340_outputConfiguration::plotData(processedData_t *record)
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
    for (uint32_t i = 0; i < count; ++i) {
        const float range = float(targets[i].range * rangeFactor());
        ui->plot->graph(0)->addData(range, targets[i].signal);
        m_rangeHistory->add(t, range);
    }
    ui->LCDNumberOfTargets->display(int(count));
    vk::queueReplot(ui->plot);

    double current = 0;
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

void Pexa2340_outputConfiguration::resetOutputPlot()
{
    clearOutputPlot();
    m_clippingText->setVisible(true);
    vk::queueReplot(ui->plot);
}

void Pexa2340_outputConfiguration::setOutputLedActive(bool active)
{
    if (!active)
        outputLed().switchOff();
}

void Pexa2340_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    if (!parameters)
        return;
    const Pexa2310_output_t *const outputs[] = {&parameters->output1, &parameters->output2, &parameters->output3};
    const uint32_t n = outputNumber();
    if (vk::isOutputNumber(n)) {
        const Pexa2310_output_t &o = *outputs[n - 1];
        const double factor = lastUnits().factorRange;
        m_range->setWindow(o.minRange * factor, o.maxRange * factor);
        m_quality->setWindow(o.minSignalQuality, o.maxSignalQuality);
        singleTarget()->report(int(o.enabled), int(o.signal), int(o.filter));
        const int smoothing = 100 - int(o.filterWeight);
        ui->spinBoxAlphaFilter->setValue(smoothing);
        ui->sliderAlphaFilter->setValue(smoothing);
    }
    updateFilterWindow();
}

void Pexa2340_outputConfiguration::writeLegacyParameters(Pexa2310_recording *writer)
{
    writeLegacyTargetfilter(writer);
}

void Pexa2340_outputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    writeTargetfilter(writer);
}

void Pexa2340_outputConfiguration::readLegacyParameters(const QString &fileName)
{
    readLegacyTargetfilter(fileName);
}

void Pexa2340_outputConfiguration::readParameters(const QString &fileName)
{
    readTargetfilter(fileName);
}

void Pexa2340_outputConfiguration::loadParameterFile(const QString &fileName)
{
    loadTargetfilter(fileName);
}

// --- Limits, units, engineering mode, fill level ------------------------------------

void Pexa2340_outputConfiguration::slotOpenAllFilters()
{
    m_range->openAll(rangeFactor());
    m_quality->openAll(1.0);
}

void Pexa2340_outputConfiguration::resetRangeAxis()
{
    ui->plot->xAxis->setRange(0, m_maxRange);
}

void Pexa2340_outputConfiguration::resetSignalAxis()
{
    ui->plot->yAxis->setRange(0, maxSignal_dB);
}

void Pexa2340_outputConfiguration::slotSetMaxRange(float maxRange)
{
    m_maxRange = maxRange;
    m_range->setLimit(maxRange);   // a value above it is clamped and runs slotRangeChanged
    resetRangeAxis();
    ui->plot->replot();
    m_rangeHistory->setValueRange(0, m_maxRange);
    ui->widgetHistogramRange->replot();
}

void Pexa2340_outputConfiguration::slotReceiveUnitParameters(unitParameter units)
{
    rescaleWindows(units);
    const QString range = QStringLiteral("Range [") + units.unitRange + QLatin1Char(']');
    ui->groupBox_range->setTitle(range);
    m_rangeHistory->setValueLabel(range);
    ui->plot->xAxis->setLabel(range);
    ui->widgetHistogramRange->replot();
    ui->plot->replot();
    slotSetMaxRange(float(rangeLimit(maxRange_m, maxRange_ft, units)));
    updateFilterWindow();
}

void Pexa2340_outputConfiguration::slotReceiveEngineeringMode(bool enable)
{
    const double limit = (enable ? engineeringRange : maxRange_m) * rangeFactor();
    // A maximum clamped by its new limit runs slotRangeChanged; a minimum it
    // then repairs stays silent (its slider keeps its place until the next change).
    const QSignalBlocker minimumBlocker(ui->doubleSpinBoxRangeMin);
    const QSignalBlocker sliderBlocker(ui->sliderRangeMin);
    ui->doubleSpinBoxRangeMax->setMaximum(limit);
    ui->sliderRangeMax->setMaximum(int(std::trunc(limit)));
}

void Pexa2340_outputConfiguration::slotReceiveFillLevelRangeMinMax(double min, double max)
{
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
    emit signalRangeInformation(m_range->minimum(), m_range->maximum());
    emit setRangeOutput(float(m_range->minimum() / rangeFactor()), float(m_range->maximum() / rangeFactor()),
                        outputNumber());
    sensorWrites().changed(m_rangeWrite);
}

void Pexa2340_outputConfiguration::slotQualityChanged()
{
    m_quality->repair();
    emit setQualityOutput(float(m_quality->minimum()), float(m_quality->maximum()), outputNumber());
    sensorWrites().changed(m_qualityWrite);
}

void Pexa2340_outputConfiguration::slotAlphaChanged()
{
    emit signalSetAlphaFilter(float(100 - ui->spinBoxAlphaFilter->value()) * 0.01f, outputNumber());
    sensorWrites().changed(m_alphaWrite);
}

void Pexa2340_outputConfiguration::on_spinBoxAlphaFilter_valueChanged(int)
{
    sensorWrites().changed(m_alphaWrite);
}

void Pexa2340_outputConfiguration::updateFilterWindow()
{
    if (!m_band)
        return;
    m_band->show(m_range->minimum(), m_range->maximum(), m_quality->minimum(), m_quality->maximum());
    vk::queueReplot(ui->plot);
}

// --- Single-target filter and histogram box ------------------------------------------

void Pexa2340_outputConfiguration::on_checkBoxSingleTargetFilter_toggled(bool checked)
{
    if (singleTarget())
        singleTarget()->checkBoxToggled(checked);
}

void Pexa2340_outputConfiguration::on_comboBoxSingleTargetFilter_currentTextChanged(const QString &text)
{
    if (singleTarget())
        singleTarget()->comboTextChanged(text);
}

void Pexa2340_outputConfiguration::on_checkBoxShowHistogram_toggled(bool checked)
{
    ui->widgetHistogramRange->setVisible(checked);
    ui->lcdRange->setVisible(checked);
}

// --- Target plot mouse handling ------------------------------------------------------

void Pexa2340_outputConfiguration::mousePress_Output1Plot()
{
    vk::limitDragToSelectedAxis(ui->plot);
}

void Pexa2340_outputConfiguration::mouseWheel_Output1Plot()
{
    vk::limitZoomToSelectedAxis(ui->plot);
}

void Pexa2340_outputConfiguration::selectionChanged_Output1Plot()
{
    vk::coupleSelection(ui->plot);
}

void Pexa2340_outputConfiguration::mouseDoubleClick_Output1Plot()
{
    vk::fitAxesToData(ui->plot, vk::FitMargin::One, {ui->plot->graph(0)});
}

void Pexa2340_outputConfiguration::contextMenuRequestOutput1(QPoint pos)
{
    QMenu *menu = vk::newContextMenu(ui->plot);
    menu->addAction(QStringLiteral("Set default axes"), this, &Pexa2340_outputConfiguration::defaultRescale_Output1Plot);
    menu->addAction(QStringLiteral("Default X-axis"), this, &Pexa2340_outputConfiguration::xAxisRescale_Output1Plot);
    menu->addAction(QStringLiteral("Default Y-axis"), this, &Pexa2340_outputConfiguration::yAxisRescale_Output1Plot);
    menu->addAction(QStringLiteral("Set axes to filter limits"), this,
                    &Pexa2340_outputConfiguration::filterLimitsAxes_Output1Plot);
    vk::popUpContextMenu(menu, ui->plot, pos);
}

void Pexa2340_outputConfiguration::defaultRescale_Output1Plot()
{
    resetRangeAxis();
    resetSignalAxis();
    ui->plot->replot();
}

void Pexa2340_outputConfiguration::xAxisRescale_Output1Plot()
{
    resetRangeAxis();
    ui->plot->replot();
}

void Pexa2340_outputConfiguration::yAxisRescale_Output1Plot()
{
    resetSignalAxis();
    ui->plot->replot();
}

void Pexa2340_outputConfiguration::filterLimitsAxes_Output1Plot()
{
    ui->plot->xAxis->setRange(m_range->minimum() * 0.9, m_range->maximum() * 1.1);
    ui->plot->replot();
}
