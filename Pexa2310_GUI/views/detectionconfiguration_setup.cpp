// What the detection view takes from the model and the sensor's stored
// settings: the per-model default setups, the x axis in bins or in range
// units (bin factor from the sweep bandwidth), the settings record the main
// window keeps across a re-setup, and the saved-control lists.
#include "detectionconfiguration.h"

#include "detectioncontrols.h"
#include "pexa2310_rs232_read.h"
#include "sensorgroups.h"
#include "ui_detectionconfiguration.h"

#include <QAction>
#include <QDebug>

#include <algorithm>
#include <climits>
#include <cmath>

using SensorGroups::isOneOf;

namespace {

// The speed of light as the range computations take it (single precision).
constexpr float32_t SpeedOfLight = 299792448.0f;
// 128/133: the share of the sweep that the sensor's samples cover.
constexpr double SweepShare = 0.9624060150375939;

// Stored values are unsigned and the sliders take int. The minimum is taken before the cast, so
// 3000000000 becomes 2147483647 instead of a negative number.
int sliderValue(uint32_t value)
{
    return int(std::min<uint32_t>(value, INT_MAX));
}

} // namespace

// --- Default setups ------------------------------------------------------------

void DetectionConfiguration::setupDefault(int productCode, double xUpper, LineFilters lineFilters)
{
    removeGraphs();
    // qFatal ends the program, so m_plots.first() below never meets an empty list. changeXAxis
    // treats an empty list more mildly and just skips the label.
    if (m_plots.isEmpty())
        qFatal("setupDefault: plot is missing");
    m_plots.first().plot->show();
    // Stored before any axis work, because computeRangeAxis and binsAxisUpper choose their case by
    // m_productCode. The 8830 setup calls changeXAxis right after this function and relies on it.
    m_productCode = productCode;
    m_xLower = 0;
    m_xUpper = xUpper;
    setupSpectrumPlot(0, xUpper);
    // Shown and Hidden both walk the whole name list and differ only in the flag passed to
    // setVisible. Untouched skips the walk. A name the form lacks makes findChild return null and
    // is passed over.
    if (lineFilters != LineFilters::Untouched) {
        for (const QString &name : detectioncontrols::lineFilterControls()) {
            if (QWidget *w = findChild<QWidget *>(name))
                w->setVisible(lineFilters == LineFilters::Shown);
        }
    }
}

void DetectionConfiguration::setupDefault_Pexa2310(int productCode)
{
    setupDefault(productCode, 256, LineFilters::Shown);
}

void DetectionConfiguration::setupDefault_Pexa2340()
{
    setupDefault(Pexa_2340, 128, LineFilters::Hidden);
}

void DetectionConfiguration::setupDefault_Kormo5520()
{
    // Untouched leaves the line-filter controls with whatever visibility they had before this
    // setup.
    setupDefault(Pexa_5520, 256, LineFilters::Untouched);
}

void DetectionConfiguration::setupDefault_Pexa2420()
{
    setupDefault(Pexa_2420, 128, LineFilters::Hidden);
}

void DetectionConfiguration::setupDefault_Pexa2430()
{
    setupDefault(Pexa_2430, 128, LineFilters::Hidden);
}

void DetectionConfiguration::setupDefault_Pexa8640(int productCode)
{
    setupDefault(productCode, 512, LineFilters::Hidden);
}

void DetectionConfiguration::setupDefault_Pexa8680()
{
    setupDefault(Pexa_8680, 2048, LineFilters::Hidden);
}

void DetectionConfiguration::setupDefault_Pexa8630(int productCode)
{
    // The 8660 has 256 bins and the other codes of this setup 1024, the same counts binsAxisUpper
    // and computeRangeAxis use. Change them together.
    setupDefault(productCode, productCode == Pexa_8660 ? 256 : 1024, LineFilters::Hidden);
    if (productCode == Pexa_8830) {
        // The 8830 starts on a range axis.
        ui->groupBoxBiasThreshold->show();
        // Must be cleared before the call: with an empty text changeXAxis returns at once while
        // m_bins is true, and the axis would stay in bins.
        m_bins = false;
        // The empty text recomputes the axis without toggling the mode. If no sweep frequency is
        // stored yet, the 0 to 1024 set by setupDefault stays.
        changeXAxis(QString());
    }
}

// --- X axis --------------------------------------------------------------------

int DetectionConfiguration::binsAxisUpper(int productCode, bool engineering)
{
    switch (productCode) {
    case Pexa_8680:
        return 2048;
    case Pexa_8630:
    case Pexa_8650:
    case Pexa_8670:
    case Pexa_8710:
    case Pexa_8830:
        return 1024;
    case Pexa_8640:
        return 512;
    case Pexa_8660:
        return 256;
    case Pexa_2340:
    case Pexa_2420:
    case Pexa_2430:
        // Engineering mode changes the count for these three models only; the other cases ignore
        // the flag.
        return engineering ? 256 : 128;
    default:
        return 128;
    }
}

// Writes its corrections into the caller's block, so a caller that wants the corrected offset has
// to read it after this call.
long double DetectionConfiguration::binFactor(Pexa2310_parameter_t &block)
{
    // Written as a negated range test so that NaN, which fails both comparisons, is replaced as
    // well. A factor of 1.005 is kept, 1.2 becomes 1.0.
    if (!(block.rangeFactor >= 0.99f && block.rangeFactor <= 1.01f))
        block.rangeFactor = 1.0f;
    // An offset of 0.06 is kept; 0.04, 0.08 or NaN becomes 0.
    if (!(block.rangeOffset >= 0.05f && block.rangeOffset <= 0.07f))
        block.rangeOffset = 0.0f;
    // Prevents the division by zero below. The factor and offset have already been corrected by
    // then.
    if (block.sweepFrequency == 0)
        return 1.0L;
    // Only the covered share of the sweep counts, which makes a bin larger. A sweep of 1000000000
    // covers about 962406015, giving 299792448 / (2 x 962406015), about 0.15575 per bin at range
    // factor 1, against 0.14990 for the full sweep.
    const double covered = double(block.sweepFrequency) * SweepShare;
    return (long double)(double(SpeedOfLight) / (2.0 * covered) * double(block.rangeFactor));
}

bool DetectionConfiguration::computeRangeAxis(bool fromMenu)
{
    // Zero-initialised, so without a protocol object the sweep frequency reads 0 and the function
    // takes the early return below.
    Pexa2310_parameter_t block{};
    if (m_protocol)
        m_protocol->getSensorParameters(&block);
    if (block.sweepFrequency == 0) {
        m_binFactor = 1.0;
        qDebug() << "No sweep bandwidth read from the sensor yet: bin factor 1.0, x axis unchanged";
        // False tells changeXAxis to leave the plot alone; m_xUpper has not been touched.
        return false;
    }
    // Bin size over the full sweep, without the covered share. The 2340 group and the 8660 use it
    // as it is.
    const double g = double(SpeedOfLight) / (2.0 * double(block.sweepFrequency));
    const int code = m_productCode;
    m_binFactor = g;
    if (isOneOf(code, {Pexa_2340, Pexa_2420, Pexa_2430})) {
        m_rangeOffset = 0;
        m_xLower = 0;
        // Always the 128-bin span; changeXAxis doubles it in engineering mode. At 0.14990 per bin
        // and unit factor 1 that is about 19.19, or 38.37 doubled.
        m_xUpper = g * 128 * m_unitFactor;
    } else if (isOneOf(code, {Pexa_8630, Pexa_8650, Pexa_8670, Pexa_8710, Pexa_8830, Pexa_8640})) {
        // Has to run before the offset is read on the next line, because binFactor may reset
        // block.rangeOffset to 0.
        m_binFactor = double(binFactor(block));   // corrects the copy only
        m_rangeOffset = double(block.rangeOffset);
        const int bins = code == Pexa_8640 ? 512 : 1024;
        // The offset shifts both ends, so bin 0 lies at minus the offset. With 0.15575 per bin,
        // 1024 bins, offset 0.06 and unit factor 1 the axis runs from -0.06 to about 159.43. The
        // unit factor scales only the limits; m_binFactor and m_rangeOffset stay unscaled.
        m_xLower = -m_rangeOffset * m_unitFactor;
        m_xUpper = (m_binFactor * bins - m_rangeOffset) * m_unitFactor;
    } else if (code == Pexa_8660) {
        m_rangeOffset = 0;
        m_xLower = 0;
        m_xUpper = g * 256 * m_unitFactor;
    } else if (!fromMenu) {
        m_rangeOffset = 0;
        m_xLower = 0;
        m_xUpper = g;
    } else {
        m_binFactor = 1.0;
        qDebug() << "No binfactor available";
    }
    return true;
}

void DetectionConfiguration::slotChangeXAxis()
{
    // On a direct call sender() is null, the cast yields null and the empty text is passed, which
    // refreshes the axis instead of toggling it.
    const auto *action = qobject_cast<const QAction *>(sender());
    changeXAxis(action ? action->text() : QString());
}

void DetectionConfiguration::changeXAxis(const QString &menuText)
{
    m_xLower = 0;
    m_rangeOffset = 0;
    // Only whether the text is empty matters, not what it says. Empty refreshes a range axis; any
    // other text switches between bins and range units.
    if (menuText.isEmpty()) {
        // m_bins is tested first, so in bins mode the stored sensor parameters are not even
        // fetched.
        if (m_bins || !computeRangeAxis(false))
            return;
    } else if (!m_bins) {
        m_bins = true;
        m_binFactor = 1.0;
        if (!m_plots.isEmpty())
            m_plots.first().plot->xAxis->setLabel(QStringLiteral("Bins"));
        // The bins table already holds the engineering-mode count: no doubling.
        m_xUpper = binsAxisUpper(m_productCode, m_engineeringMode);
        setupSpectrumPlot(m_xLower, m_xUpper);
        return;
    } else {
        m_bins = false;
        if (!computeRangeAxis(true))
            return;
        if (!m_plots.isEmpty()) {
            QCPAxis *axis = m_plots.first().plot->xAxis;
            // Any unit other than "m" and "ft" leaves the axis label as it was.
            if (m_unit == QLatin1String("m"))
                axis->setLabel(QStringLiteral("Meter"));
            else if (m_unit == QLatin1String("ft"))
                axis->setLabel(QStringLiteral("Feet"));
        }
    }
    // Doubles once per call without piling up, since computeRangeAxis has just set m_xUpper afresh
    // for these three models.
    if (m_engineeringMode && isOneOf(m_productCode, {Pexa_2340, Pexa_2420, Pexa_2430}))
        m_xUpper *= 2;
    setupSpectrumPlot(m_xLower, m_xUpper);
}

// --- Settings record -------------------------------------------------------------

void DetectionConfiguration::setDetectionParameters(Pexa2310_parameter_t parameters)
{
    const Pexa2310_parameter_t &b = parameters;
    // Each control that changes acts as the user's change.
    ui->slider_thldAlpha->setValue(wholeDb(b.thresholdAlpha_dB));
    ui->slider_thldBeta->setValue(wholeDb(b.thresholdBeta_dB));
    ui->slider_thldMarginLeft->setValue(wholeDb(b.thresholdMarginLeft_dB));
    ui->slider_thldMarginRight->setValue(wholeDb(b.thresholdMarginRight_dB));
    ui->spinBox_thldOffset->setValue(wholeDb(b.thresholdOffset_dB));
    ui->spinBox_thldBins->setValue(b.thresholdBins);
    // Line-filter values reach their receivers only through the controls' own change signals;
    // unlike the thresholds they are not emitted again below.
    ui->lineFilter1Slider->setValue(sliderValue(b.lineFilter1Frequency));
    ui->lineFilter1_OffsetSlider->setValue(sliderValue(b.lineFilter1Threshold));
    ui->lineFilter1_checkBox->setChecked(b.lineFilter1Enabled != 0);
    ui->lineFilter2Slider->setValue(sliderValue(b.lineFilter2Frequency));
    ui->lineFilter2_OffsetSlider->setValue(sliderValue(b.lineFilter2Threshold));
    ui->lineFilter2_checkBox->setChecked(b.lineFilter2Enabled != 0);
    // The processing object keeps the block's own values, not the rounded ones.
    emit signalThresholdAlphaChanged_dB(b.thresholdAlpha_dB);
    // These signals follow the control changes so that the exact value is the last one sent. They
    // are also unconditional: setValue is silent when a control already holds the value.
    emit signalThresholdBetaChanged_dB(b.thresholdBeta_dB);
    emit signalThresholdMarginLeftChanged_dB(b.thresholdMarginLeft_dB);
    emit signalThresholdMarginRightChanged_dB(b.thresholdMarginRight_dB);
    emit signalThresholdOffsetChanged_dB(b.thresholdOffset_dB);
    emit signalThresholdBinsChanged(b.thresholdBins);
}

detectionParameters_t DetectionConfiguration::getDetectionParameters() const
{
    detectionParameters_t p;
    // The dB fields come from integer controls, so a fraction the sensor block held is gone from
    // this record.
    p.thresholdAlpha_dB = float32_t(ui->slider_thldAlpha->value());
    p.thresholdBeta_dB = float32_t(ui->slider_thldBeta->value());
    p.marginLeft_dB = float32_t(ui->slider_thldMarginLeft->value());
    p.marginRight_dB = float32_t(ui->slider_thldMarginRight->value());
    p.rampOffset_dB = float32_t(ui->spinBox_thldOffset->value());
    // The cast keeps 16 bits, so only counts from 0 to 65535 come through unchanged.
    p.rampBins = uint16_t(ui->spinBox_thldBins->value());
    p.lineFilter1Frequency = ui->lineFilter1Slider->value();
    p.lineFilter2Frequency = ui->lineFilter2Slider->value();
    p.lineFilter1Enabled = ui->lineFilter1_checkBox->isChecked();
    p.lineFilter2Enabled = ui->lineFilter2_checkBox->isChecked();
    p.lineFilter1Offset = ui->lineFilter1_OffsetSlider->value();
    p.lineFilter2Offset = ui->lineFilter2_OffsetSlider->value();
    return p;
}

void DetectionConfiguration::setDetectionParameterValues(detectionParameters_t parameters)
{
    const detectionParameters_t &p = parameters;
    ui->slider_thldAlpha->setValue(wholeDb(p.thresholdAlpha_dB));
    ui->slider_thldBeta->setValue(wholeDb(p.thresholdBeta_dB));
    ui->slider_thldMarginLeft->setValue(wholeDb(p.marginLeft_dB));
    ui->slider_thldMarginRight->setValue(wholeDb(p.marginRight_dB));
    ui->spinBox_thldOffset->setValue(wholeDb(p.rampOffset_dB));
    ui->spinBox_thldBins->setValue(p.rampBins);
    // No sliderValue clamp as for the sensor block: getDetectionParameters fills these fields from
    // the sliders' own int values.
    ui->lineFilter1Slider->setValue(p.lineFilter1Frequency);
    ui->lineFilter2Slider->setValue(p.lineFilter2Frequency);
    ui->lineFilter1_OffsetSlider->setValue(p.lineFilter1Offset);
    ui->lineFilter2_OffsetSlider->setValue(p.lineFilter2Offset);
    ui->lineFilter1_checkBox->setChecked(p.lineFilter1Enabled);
    ui->lineFilter2_checkBox->setChecked(p.lineFilter2Enabled);
    // Called once all twelve controls are in place. setValue and setChecked signal only a change,
    // so a record equal to what is shown would send nothing by itself.
    emitParameterSignals();
}

// --- Saved controls ----------------------------------------------------------------

QStringList DetectionConfiguration::widgetNamesForProduct() const
{
    return widgetNamesForProduct(m_productCode);
}

QStringList DetectionConfiguration::widgetNamesForProduct(int viewProductCode)
{
    // Returned by value: a caller may alter its list without touching the shared static one.
    return detectioncontrols::savedControls(viewProductCode);
}
