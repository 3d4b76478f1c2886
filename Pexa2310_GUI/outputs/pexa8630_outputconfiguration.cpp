// Output view of the 86X0 line (see pexa8630_outputconfiguration.h).
#include "pexa8630_outputconfiguration.h"

#include "filterband.h"
#include "lcdreadout.h"
#include "firmwareversion.h"
#include "outputslogging.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "plotinteraction.h"
#include "qledindicator.h"
#include "recordaccess.h"
#include "singletargetfilter.h"
#include "timehistory.h"
#include "ui_pexa8630_outputconfiguration.h"
#include "windowgroup.h"

#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>

#include <qcustomplot.h>

#include <cmath>

namespace vk = viewkit;

const QStringList savedWidgets8630 = {
    QStringLiteral("checkBoxSingleTargetFilter"), QStringLiteral("comboBoxSingleTargetFilter"),
    QStringLiteral("spinBoxAlphaFilter"),         QStringLiteral("checkBoxDistanceAccurate"),
    QStringLiteral("checkBoxDistanceFast"),       QStringLiteral("doubleSpinBoxRangeMin"),
    QStringLiteral("doubleSpinBoxRangeMax"),      QStringLiteral("doubleSpinBoxQualityMin"),
    QStringLiteral("doubleSpinBoxQualityMax"),
};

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
    return code == Pexa_8640 || code == Pexa_8650;
}

// Range maxima, display units: range area reported (m, ft), unit changed, engineering.
constexpr float areaRange_m = 40, areaRange_ft = 131;
constexpr float areaRange8660_m = 10, areaRange8660_ft = 32;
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
    return target.angle == 2.0f;
}

bool interfaceCorrectionLocks(float factor, float offset)
{
    return !(std::fabs(factor - 1.0f) <= vk::FirmwareTolerance || std::fabs(offset) <= vk::FirmwareTolerance);
}

Pexa8630_outputConfiguration::Pexa8630_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber,
                                                           bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber), ui(new Ui::Pexa8630_outputConfiguration)
{
    ui->setupUi(this);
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

Pexa8630_outputConfiguration::~Pexa8630_outputConfiguration()
{
    delete m_rangeHistory;
    delete m_band;
    delete ui;   // the clipping text goes with its plot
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
    connect(ui->spinBoxAlphaFilter, qOverload<int>(&QSpinBox::valueChanged), ui->sliderAlphaFilter,
            &QSlider::setValue);
    connect(ui->sliderAlphaFilter, &QSlider::valueChanged, ui->spinBoxAlphaFilter, &QSpinBox::setValue);
    connect(m_range, &WindowGroup::changed, this, &Pexa8630_outputConfiguration::slotRangeChanged);
    connect(m_quality, &WindowGroup::changed, this, &Pexa8630_outputConfiguration::slotQualityChanged);
    connect(ui->spinBoxAlphaFilter, qOverload<int>(&QSpinBox::valueChanged), this,
            &Pexa8630_outputConfiguration::slotAlphaChanged);

    SensorWriteDebouncer &writes = sensorWrites();
    m_rangeWrite = writes.addGroup([this] {
        if (!m_range->isOpen())
            return false;
        const double minimum_m = m_range->minimum() / rangeFactor();
        const double maximum_m = m_range->maximum() / rangeFactor();
        if (usesExtendedRange())
            commands().rangeWindowExtended(minimum_m, maximum_m);
        else
            commands().rangeWindow(minimum_m, maximum_m);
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
    spec.codes = {2, 3, 4, 8, 10};
    spec.algorithmNeedsCheckBox = true;
    spec.checkEnablesSmoothing = false;
    spec.unknownSignalChecks = true;
    spec.enableOnlyIfStillDisabled = true;
    // Velocity based reports: mean and median have no text here and show the
    // strongest target; minimum, maximum and a negative filter leave the text.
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
    connect(singleTarget(), &SingleTargetFilter::filterStateChanged, this,
            [this](bool checked) { emit signalSingleTargetFilterChanged(bool_t(checked)); });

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
    setSectionList();
}

// The saved-widget list follows the product code, so it is set again before
// every write and read.
void Pexa8630_outputConfiguration::setSectionList()
{
    TargetfilterSpec section;
    section.saved = savedWidgetNames(m_productCode);
    section.rangeMin = ui->doubleSpinBoxRangeMin;
    section.rangeMax = ui->doubleSpinBoxRangeMax;
    section.qualityMin = ui->doubleSpinBoxQualityMin;
    section.qualityMax = ui->doubleSpinBoxQualityMax;
    section.alpha = ui->spinBoxAlphaFilter;
    setTargetfilterSection(section);
}

void Pexa8630_outputConfiguration::setUpPlots()
{
    QCustomPlot *plot = ui->plot;
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    QCPGraph *targets = plot->addGraph();
    targets->setLineStyle(QCPGraph::lsNone);
    targets->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 10));
    m_band = new FilterBand(plot);
    QCPGraph *marked = plot->addGraph();
    marked->setLineStyle(QCPGraph::lsNone);
    marked->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 10));
    plot->xAxis->setLabel(QStringLiteral("Range [m]"));
    plot->yAxis->setLabel(QStringLiteral("Signal [dB]"));
    resetRangeAxis();
    resetSignalAxis();
    plot->axisRect()->setupFullAxesBox(true);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);

    connect(plot, &QCustomPlot::mousePress, this, &Pexa8630_outputConfiguration::mousePress_Output1Plot);
    connect(plot, &QCustomPlot::mouseWheel, this, &Pexa8630_outputConfiguration::mouseWheel_Output1Plot);
    connect(plot, &QCustomPlot::selectionChangedByUser, this,
            &Pexa8630_outputConfiguration::selectionChanged_Output1Plot);
    connect(plot, &QCustomPlot::mouseDoubleClick, this, &Pexa8630_outputConfiguration::mouseDoubleClick_Output1Plot);
    connect(plot, &QWidget::customContextMenuRequested, this,
            &Pexa8630_outputConfiguration::contextMenuRequestOutput1);

    m_rangeHistory = new TimeHistory(ui->widgetHistogramRange,
                                     {QStringLiteral("Range"), Qt::blue, QStringLiteral("Range [m]"), 30, 2});
    m_rangeHistory->setValueRange(ui->sliderRangeMin->minimum(), ui->sliderRangeMax->maximum());
    setTargetPens(Qt::blue, Qt::blue);
}

void Pexa8630_outputConfiguration::setTargetPens(const QColor &unmarked, const QColor &marked)
{
    ui->plot->graph(0)->setPen(QPen(unmarked));
    ui->plot->graph(3)->setPen(QPen(marked));
    m_rangeHistory->setCurveColour(0, unmarked);
    m_rangeHistory->setCurveColour(1, marked);
}

// --- The ten operations ---------------------------------------------------------

void Pexa8630_outputConfiguration::clearOutputPlot()
{
    ui->plot->graph(0)->data()->clear();
    ui->plot->graph(3)->data()->clear();
}

void Pexa8630_outputConfiguration::plotData(processedData_t *record)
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
        current = targets[vk::strongestTarget(targets, count).value_or(0)].range * rangeFactor();
    } else {
        outputLed().blinkOrange();
    }
    vk::showFixed(ui->lcdRange, current, 3);
    m_rangeHistory->finish(t);
}

void Pexa8630_outputConfiguration::resetOutputPlot()
{
    clearOutputPlot();
    m_clippingText->setVisible(true);
    vk::queueReplot(ui->plot);
}

void Pexa8630_outputConfiguration::setOutputLedActive(bool active)
{
    if (!active)
        outputLed().switchOff();
}

void Pexa8630_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    if (!parameters)
        return;
    const uint32_t n = outputNumber();
    if (vk::isOutputNumber(n)) {
        if (n == 1)
            applyInterfaceCorrection(parameters->currentInterfaceCorrection[0],
                                     parameters->currentInterfaceCorrection[1]);
        const Pexa2310_output_t *const outputs[] = {&parameters->output1, &parameters->output2, &parameters->output3};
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

void Pexa8630_outputConfiguration::writeLegacyParameters(Pexa2310_recording *writer)
{
    setSectionList();
    writeLegacyTargetfilter(writer);
}

void Pexa8630_outputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    setSectionList();
    writeTargetfilter(writer);
}

void Pexa8630_outputConfiguration::readLegacyParameters(const QString &fileName)
{
    setSectionList();
    readLegacyTargetfilter(fileName);
}

void Pexa8630_outputConfiguration::readParameters(const QString &fileName)
{
    setSectionList();
    readTargetfilter(fileName);
}

void Pexa8630_outputConfiguration::loadParameterFile(const QString &fileName)
{
    setSectionList();
    loadTargetfilter(fileName);
}

// --- Product, firmware, interface correction ----------------------------------------

void Pexa8630_outputConfiguration::setProductCode(Pexa2310_product_defines_t productCode)
{
    m_productCode = productCode;
    const bool hidden = hasNoRangeArea(productCode);
    ui->checkBoxDistanceAccurate->setVisible(!hidden);
    ui->checkBoxDistanceFast->setVisible(!hidden);
    const bool extended = usesExtendedRange();
    for (QDoubleSpinBox *box : {ui->doubleSpinBoxRangeMin, ui->doubleSpinBoxRangeMax}) {
        box->setDecimals(extended ? 2 : 1);
        box->setSingleStep(extended ? 0.01 : 0.1);
    }
}

bool Pexa8630_outputConfiguration::usesExtendedRange() const
{
    Pexa2310_RS232_Read *const protocol = commands().protocol();
    if (m_productCode != Pexa_8830 || !protocol)
        return false;
    Pexa2310_parameter_t parameters{};
    protocol->getSensorParameters(&parameters);
    return vk::firmwareNewerThan1008(parameters.firmwareVersion);
}

void Pexa8630_outputConfiguration::applyInterfaceCorrection(float factor, float offset)
{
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
    emit signalRangeInformation(m_range->minimum(), m_range->maximum());
    emit setRangeOutput(float(m_range->minimum() / rangeFactor()), float(m_range->maximum() / rangeFactor()),
                        outputNumber());
    sensorWrites().changed(m_rangeWrite);
}

void Pexa8630_outputConfiguration::slotQualityChanged()
{
    if (m_quality->repair())
        return;
    emit setQualityOutput(float(m_quality->minimum()), float(m_quality->maximum()), outputNumber());
    sensorWrites().changed(m_qualityWrite);
}

void Pexa8630_outputConfiguration::slotAlphaChanged()
{
    emit signalSetAlphaFilter(float(100 - ui->spinBoxAlphaFilter->value()) * 0.01f, outputNumber());
    sensorWrites().changed(m_alphaWrite);
}

void Pexa8630_outputConfiguration::on_spinBoxAlphaFilter_valueChanged(int)
{
    sensorWrites().changed(m_alphaWrite);
}

void Pexa8630_outputConfiguration::updateFilterWindow()
{
    if (!m_band)
        return;
    m_band->show(m_range->minimum(), m_range->maximum(), m_quality->minimum(), m_quality->maximum());
    vk::queueReplot(ui->plot);
}

void Pexa8630_outputConfiguration::resetRangeAxis()
{
    ui->plot->xAxis->setRange(0, m_maxRange);
}

void Pexa8630_outputConfiguration::resetSignalAxis()
{
    ui->plot->yAxis->setRange(0, 255);
}

// --- Single-target filter and histogram box ------------------------------------------

void Pexa8630_outputConfiguration::on_checkBoxSingleTargetFilter_toggled(bool checked)
{
    if (singleTarget())
        singleTarget()->checkBoxToggled(checked);
}

void Pexa8630_outputConfiguration::on_comboBoxSingleTargetFilter_currentTextChanged(const QString &text)
{
    if (singleTarget())
        singleTarget()->comboTextChanged(text);
}

void Pexa8630_outputConfiguration::on_checkBoxShowHistogram_toggled(bool checked)
{
    ui->widgetHistogramRange->setVisible(checked);
    ui->lcdRange->setVisible(checked);
}

// --- Target plot mouse handling ------------------------------------------------------

void Pexa8630_outputConfiguration::mousePress_Output1Plot()
{
    vk::limitDragToSelectedAxis(ui->plot);
}

void Pexa8630_outputConfiguration::mouseWheel_Output1Plot()
{
    vk::limitZoomToSelectedAxis(ui->plot);
}

void Pexa8630_outputConfiguration::selectionChanged_Output1Plot()
{
    vk::coupleSelection(ui->plot);
}

void Pexa8630_outputConfiguration::mouseDoubleClick_Output1Plot()
{
    vk::fitAxesToData(ui->plot, vk::FitMargin::One, {ui->plot->graph(0), ui->plot->graph(3)});
}

void Pexa8630_outputConfiguration::contextMenuRequestOutput1(QPoint pos)
{
    QMenu *menu = vk::newContextMenu(ui->plot);
    menu->addAction(QStringLiteral("Set default axes"), this, &Pexa8630_outputConfiguration::defaultRescale_Output1Plot);
    menu->addAction(QStringLiteral("Default X-axis"), this, &Pexa8630_outputConfiguration::xAxisRescale_Output1Plot);
    menu->addAction(QStringLiteral("Default Y-axis"), this, &Pexa8630_outputConfiguration::yAxisRescale_Output1Plot);
    menu->addAction(QStringLiteral("Set axes to filter limits"), this,
                    &Pexa8630_outputConfiguration::filterLimitsAxes_Output1Plot);
    vk::popUpContextMenu(menu, ui->plot, pos);
}

void Pexa8630_outputConfiguration::defaultRescale_Output1Plot()
{
    resetRangeAxis();
    resetSignalAxis();
    ui->plot->replot();
}

void Pexa8630_outputConfiguration::xAxisRescale_Output1Plot()
{
    resetRangeAxis();
    ui->plot->replot();
}

void Pexa8630_outputConfiguration::yAxisRescale_Output1Plot()
{
    resetSignalAxis();
    ui->plot->replot();
}

void Pexa8630_outputConfiguration::filterLimitsAxes_Output1Plot()
{
    ui->plot->xAxis->setRange(m_range->minimum() * 0.9, m_range->maximum() * 1.1);
    ui->plot->replot();
}
