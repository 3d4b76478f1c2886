// The fill-level view (see fill_level.h).
#include "fill_level.h"

#include "lcdreadout.h"
#include "pexapictures.h"
#include "recordaccess.h"
#include "sensorgroups.h"
#include "ui_fill_level.h"

#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

namespace {

// Fixed upper limits of the boxes, metres (times the range factor).
constexpr double minimumLimit = 34.998;
// The three limits lie 0.001 apart, so min < critical < max can still hold when all of them are at
// their upper end.
constexpr double criticalLimit = 34.999;
constexpr double bottomLimit = 35;
constexpr double bottomLimitGroup8630 = 40;

// The same flag gives the same text, which lets setFillLevel compare style sheets as strings.
QString chunkStyle(bool warning)
{
    return QStringLiteral(" QProgressBar::chunk {     background-color: ")
           + (warning ? QStringLiteral("red;") : QStringLiteral("green;")) + QStringLiteral(" }");
}

} // namespace

fill_level::fill_level(QWidget *parent) : QWidget(parent), ui(new Ui::fill_level)
{
    pexaInitPictures();
    ui->setupUi(this);
    // A typed value counts when editing ends, then through the late report.
    for (QDoubleSpinBox *box : {static_cast<QDoubleSpinBox *>(ui->doubleSpinBox_min),
                                static_cast<QDoubleSpinBox *>(ui->doubleSpinBox_max),
                                static_cast<QDoubleSpinBox *>(ui->doubleSpinBox_critical)})
        box->setKeyboardTracking(false);
}

fill_level::~fill_level()
{
    // Frees only the Ui struct; the widgets are children of this view and go with it.
    delete ui;
}

bool fill_level::isEightyEightThirty() const
{
    return m_productCode == Pexa_8830;
}

void fill_level::setFillLevel(uint count, tp_target_list_t targets[])
{
    // A null list counts as no targets, whatever count says.
    const uint32_t n = targets ? viewkit::cappedTargetCount(count) : 0;
    double d;
    if (n != 0) {
        // The fallback index 0 is valid because n is at least 1 here.
        const uint32_t strongest = viewkit::strongestTarget(targets, n).value_or(0);
        d = targets[strongest].range * m_rangeFactor;
        showDistance(d);
    } else {
        // Without a target the surface is taken to be at the tank bottom: the level becomes 0,
        // while the distance read-out shows 0.000.
        d = ui->doubleSpinBox_max->value();
        showDistance(0.0);
        viewkit::showFixed(ui->lcdNumber_FillLevelPercentage, 0.0, 2);
    }
    showLevel(d);
    // The same style again would repolish the bar for nothing.
    const QString style = chunkStyle(ui->doubleSpinBox_critical->value() <= d);
    if (ui->progressBarFillLevel->styleSheet() != style)
        ui->progressBarFillLevel->setStyleSheet(style);
}

// With min 2 and max 10, a distance of 4 gives 100 - 2 / 8 x 100 = 75 per cent. Distances outside
// the limits end at 0 or 100.
void fill_level::showLevel(double d)
{
    const double min = ui->doubleSpinBox_min->value();
    const double max = ui->doubleSpinBox_max->value();
    double level;
    if (max == min)   // the boxes' rounding can bring them together: no division
        level = d < min ? 100.0 : 0.0;
    else
        level = 100.0 - (d - min) / (max - min) * 100.0;
    // Comes before the clamp, which would let NaN through to the int conversion below.
    if (!std::isfinite(level))   // a range that is no number (a damaged recording)
        level = 0.0;
    level = std::clamp(level, 0.0, 100.0);
    m_fillLevel = level;
    viewkit::showFixed(ui->lcdNumber_FillLevelPercentage, level, 2);
    // The bar counts in tenths of a per cent: 75.0 is set as 750.
    ui->progressBarFillLevel->setValue(int(level * 10));
}

void fill_level::showDistance(double d)
{
    viewkit::showFixed(ui->lcdNumber_FillLevelMeter, d, 3);
    // Keeps the rounded figure, so 4.12345 is kept as 4.123 and a later limit change works with
    // the number the user sees.
    m_shownDistance = QString::number(d, 'f', 3).toDouble();
}

void fill_level::updateFillLevelFromDisplay()
{
    showLevel(m_shownDistance);
}

void fill_level::slotSetProductInfo(Pexa2310_product_defines_t product)
{
    // Set first: the decimals depend on it, and setDecimals may round a value and so run the
    // change handlers, which read it too.
    m_productCode = product;
    const int decimals = isEightyEightThirty() ? 2 : 1;
    for (QDoubleSpinBox *box : {static_cast<QDoubleSpinBox *>(ui->doubleSpinBox_min),
                                static_cast<QDoubleSpinBox *>(ui->doubleSpinBox_max),
                                static_cast<QDoubleSpinBox *>(ui->doubleSpinBox_critical)})
        box->setDecimals(decimals);
}

void fill_level::slotConfigureFillLevel(double minimalValue, double maximalValue)
{
    // The arguments may come in either order: 8 and 3 give min 3 and max 8.
    const double lo = std::min(minimalValue, maximalValue);
    const double hi = std::max(minimalValue, maximalValue);
    // Critical and min are pulled below the old max before max is raised;
    // each box's own handler repairs and answers as for a user change.
    if (lo > ui->doubleSpinBox_critical->value())
        ui->doubleSpinBox_critical->setValue(lo);
    if (ui->doubleSpinBox_critical->value() > hi)
        ui->doubleSpinBox_critical->setValue(hi);
    ui->doubleSpinBox_min->setValue(lo);
    ui->doubleSpinBox_max->setValue(hi);
}

void fill_level::slotReceiveUnitParameters(unitParameter units)
{
    const double to = units.factorRange;
    // Zero, negative and non-finite factors are refused, because the stored factor is the divisor
    // at the next unit change.
    if (!std::isfinite(to) || to <= 0)
        return;
    const double from = m_rangeFactor;
    // The three values are read before any range changes, since setRange would cut a value to the
    // new range before it is converted.
    const double critical = ui->doubleSpinBox_critical->value();
    const double max = ui->doubleSpinBox_max->value();
    const double min = ui->doubleSpinBox_min->value();
    const std::pair<QDoubleSpinBox *, double> boxes[] = {
        {ui->doubleSpinBox_min, min}, {ui->doubleSpinBox_max, max}, {ui->doubleSpinBox_critical, critical}};
    for (const auto &[box, value] : boxes) {
        // Without the blocker each box's handler would run against limits partly in the old and
        // partly in the new unit, and would emit the range. It lasts for one loop pass.
        const QSignalBlocker blocker(box);
        // Range before value, as setValue is bounded by the range. From factor 1 to 3.28084, a
        // maximum of 35 becomes about 114.83, rounded to the box's decimals.
        box->setRange(box->minimum() / from * to, box->maximum() / from * to);
        box->setValue(value / from * to);
    }
    ui->label_unitRange->setText(QLatin1Char('[') + units.unitRange + QLatin1Char(']'));
    const QString suffix = QLatin1Char(' ') + units.unitRange;
    ui->doubleSpinBox_critical->setSuffix(suffix);
    ui->doubleSpinBox_min->setSuffix(suffix);
    ui->doubleSpinBox_max->setSuffix(suffix);
    // Changed only after the conversion; from here on target distances and the handlers' limits
    // scale with the new factor.
    m_rangeFactor = to;
}

void fill_level::on_doubleSpinBox_critical_valueChanged(double value)
{
    double v = std::max(value, 0.001);
    v = std::min(v, criticalLimit * m_rangeFactor);
    if (v > ui->doubleSpinBox_max->value())
        v = ui->doubleSpinBox_max->value() - 0.001;
    if (ui->doubleSpinBox_min->value() > v)
        v = ui->doubleSpinBox_min->value() + 0.001;
    // Calls this handler again only if the box's value really changes, so the corrections come to
    // rest. The box rounds: at one decimal, 10.0 - 0.001 shows as 10.0, so critical can equal max.
    ui->doubleSpinBox_critical->setValue(v);
}

void fill_level::on_doubleSpinBox_min_valueChanged(double value)
{
    double v = std::max(value, 0.0);
    v = std::min(v, minimumLimit * m_rangeFactor);
    // The gap of 0.002 leaves room for critical between min and max, 0.001 from each.
    if (v > ui->doubleSpinBox_max->value() - 0.002)
        v = ui->doubleSpinBox_max->value() - 0.002;
    if (ui->doubleSpinBox_critical->value() <= v)
        ui->doubleSpinBox_critical->setValue(v + 0.001);
    ui->doubleSpinBox_min->setValue(v);
    updateFillLevelFromDisplay();
    // Sends what the boxes hold after rounding and correction, not v. A corrected value runs the
    // handler a second time, so the same pair may be emitted twice.
    emit signalFillLevelRangeMinMax(ui->doubleSpinBox_min->value(), ui->doubleSpinBox_max->value());
}

void fill_level::on_doubleSpinBox_max_valueChanged(double value)
{
    double v = value < 0.1 ? 0.0 : value;
    const double limit = SensorGroups::sixtyGigahertz(m_productCode) ? bottomLimitGroup8630 : bottomLimit;
    v = std::min(v, limit * m_rangeFactor);
    // One unit of the box's last decimal, so the distance it keeps survives the rounding.
    const double step = isEightyEightThirty() ? 0.01 : 0.1;
    // With min 3.0 and one decimal, an entry of 2 becomes 3.1.
    if (ui->doubleSpinBox_min->value() + step > v)
        v = ui->doubleSpinBox_min->value() + step;
    // Critical follows a lowered max: at 8 with a new max of 5.0 it goes to 4.9.
    if (ui->doubleSpinBox_critical->value() >= v)
        ui->doubleSpinBox_critical->setValue(v - step);
    ui->doubleSpinBox_max->setValue(v);
    updateFillLevelFromDisplay();
    emit signalFillLevelRangeMinMax(ui->doubleSpinBox_min->value(), ui->doubleSpinBox_max->value());
}
