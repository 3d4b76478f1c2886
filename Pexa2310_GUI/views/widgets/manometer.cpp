// The gauge (see manometer.h). Dial units: the origin at the widget's
// centre, 335 units across its shorter side, y downward, angles clockwise.
#include "manometer.h"

#include "functions.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <climits>
#include <cmath>

// --- WidgetWithBackground ----------------------------------------------------

WidgetWithBackground::WidgetWithBackground(QWidget *parent)
    : QWidget(parent), m_pixmap(size())
{
}

WidgetWithBackground::~WidgetWithBackground() = default;

void WidgetWithBackground::invalidateCache()
{
    m_dirty = true;
    update();
}

// Rebuilding only when the flag is set or the size differs lets a value change reuse the finished
// face. The local painter ends on return, which matters because a widget takes one active painter
// at a time and paintEvent opens its own next.
void WidgetWithBackground::blitCache()
{
    if (m_pixmap.size() != size() || m_dirty) {
        m_pixmap = QPixmap(size());
        m_dirty = true;
        rebuildCache();
        m_dirty = false;
    }
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pixmap);
}

void WidgetWithBackground::rebuildCache()
{
    // A zero-sized widget gives a null pixmap, on which no painter can begin.
    if (m_pixmap.isNull())
        return;   // an empty widget has nothing to draw on
    // A new pixmap starts with undefined content. Filling it with full transparency lets the
    // widget's own background show around the round dial.
    m_pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&m_pixmap);
    drawStaticLayer(painter);
}

// --- AbstractMeter -----------------------------------------------------------

namespace {

// Truncation toward zero that stays defined for values outside int.
int truncatedToInt(double v)
{
    // NaN has to be caught first: it fails both range comparisons below and would reach the int
    // conversion, which is undefined for it. Otherwise 12.9 gives 12, -12.9 gives -12 and 1e10
    // gives INT_MAX.
    if (std::isnan(v))
        return 0;
    if (v >= double(INT_MAX))
        return INT_MAX;
    if (v <= double(INT_MIN))
        return INT_MIN;
    return int(v);
}

constexpr double MinimumSpan = 0.00001;

} // namespace

AbstractMeter::AbstractMeter(QWidget *parent)
    : WidgetWithBackground(parent)
{
}

void AbstractMeter::setMinimum(double minimum)
{
    // The negated test also refuses NaN. A refused write is silent, so the order of two writes
    // matters: to go from 0 .. 240 to 300 .. 400, set the maximum first, since a minimum of 300
    // against 240 would be dropped.
    if (!(m_maximum - minimum > MinimumSpan))
        return;
    m_minimum = minimum;
    if (fitScale())
        invalidateCache();
}

void AbstractMeter::setMaximum(double maximum)
{
    if (!(maximum - m_minimum > MinimumSpan))
        return;
    m_maximum = maximum;
    if (fitScale())
        invalidateCache();
}

// Different ranges can fit to the same scale: with minimum 0, a maximum of 235 gives 0 .. 240 in
// steps of 30, just as 240 does. The setters then keep the cached face, which would come out
// identical.
bool AbstractMeter::fitScale()
{
    const MeterScale scale = fitMeterScale(m_minimum, m_maximum);
    // A comparison with NaN counts as a change.
    const bool changed = !(scale.minimum == m_min) || !(scale.maximum == m_max);
    m_min = scale.minimum;
    m_max = scale.maximum;
    return changed;
}

// The value is stored as given, even outside the scale; only the drawn needle is limited. It is
// stored before the signals go out, so a slot that calls value() reads the new one.
void AbstractMeter::setValue(double val)
{
    if (val == m_value)
        return;
    m_value = val;
    update();
    emit valueChanged(val);
    emit valueChanged(truncatedToInt(val));
}

void AbstractMeter::setValue(int val)
{
    // Compared as double, so setting 3 over a stored 3.5 counts as a change.
    if (double(val) == m_value)
        return;
    m_value = val;
    update();
    emit valueChanged(val);
    emit valueChanged(double(val));
}

void AbstractMeter::setNominal(double nominal)
{
    m_nominal = nominal;
    invalidateCache();
}

void AbstractMeter::setCritical(double critical)
{
    m_critical = critical;
    invalidateCache();
}

void AbstractMeter::setPrefix(const QString &prefix)
{
    m_prefix = prefix;
    invalidateCache();
}

void AbstractMeter::setSuffix(const QString &suffix)
{
    m_suffix = suffix;
    invalidateCache();
}

void AbstractMeter::setValueFont(const QFont &font)
{
    m_valueFont = font;
    invalidateCache();
}

void AbstractMeter::setValueOffset(double offset)
{
    m_valueOffset = offset;
    invalidateCache();
}

void AbstractMeter::setDigitFont(const QFont &font)
{
    m_digitFont = font;
    invalidateCache();
}

void AbstractMeter::setDigitOffset(double offset)
{
    m_digitOffset = offset;
    invalidateCache();
}

// --- ManoMeter ---------------------------------------------------------------

namespace {

constexpr double DialUnits = 335.0;
constexpr int ScaleSixteenths = 16 * 240;   // the whole 240-degree scale in drawPie units
constexpr double Pi = 3.141592653589793;

// Used for both the face and the inner disc. Since both fill from the same dial coordinates, the
// disc joins the face without a visible seam.
QRadialGradient faceGradient()
{
    QRadialGradient g(QPointF(0, 0), 182, QPointF(-12, -15));
    g.setColorAt(0.0, QColor(100, 100, 100));
    g.setColorAt(0.5, QColor(100, 100, 100));
    g.setColorAt(1.0, QColor(0, 0, 0));
    return g;
}

// Integer rectangle from (-r, -r) to (r - 1, r - 1).
QRect centredRect(int r)
{
    // QRect includes both corner points, hence r - 1: for r = 10 it spans -10 .. 9, which is 20
    // units wide and centred on the origin.
    return QRect(QPoint(-r, -r), QPoint(r - 1, r - 1));
}

// Unrotated, the tip points down to y = 110 (6 o'clock) and the tail reaches up to about -50. The
// pivot is the origin, so a plain rotation swings the needle.
QPainterPath needlePath()
{
    QPainterPath path;
    path.moveTo(-4, 0);
    path.lineTo(-1, 50);
    path.lineTo(1, 110);
    path.lineTo(4, 0);
    path.lineTo(8, -50);
    path.cubicTo(QPointF(8.1, -51), QPointF(5, -48), QPointF(0, -48));
    path.cubicTo(QPointF(-5, -48), QPointF(-8.1, -51), QPointF(-8, -50));
    path.closeSubpath();
    return path;
}

} // namespace

ManoMeter::ManoMeter(QWidget *parent)
    : AbstractMeter(parent)
{
    setMaximum(240);   // fits the scale to 0 .. 240
    setMinimum(0);
    setValue(0);
    setNominal(30);
    setCritical(30);
    setValueOffset(-100);
    setDigitOffset(105);
    setSuffix(QStringLiteral(" km/h"));
    QFont digits = digitFont();
    digits.setPointSize(15);
    setDigitFont(digits);
    QFont values = valueFont();
    values.setPointSize(10);
    setValueFont(values);
    Q_ASSERT_X(m_max - m_min != 0, "manometer", "m_max-m_min != 0");
}

// The cached face and the live needle both go through this transform, which keeps them aligned. An
// 800 x 670 widget puts the origin at (400, 335) with 2 pixels per unit.
void ManoMeter::setupDialTransform(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2, height() / 2);
    const double side = qMin(width(), height());
    painter.scale(side / DialUnits, side / DialUnits);
}

void ManoMeter::drawStaticLayer(QPainter &painter)
{
    setupDialTransform(painter);

    QPen pen(QColor(250, 250, 250));
    pen.setWidth(4);
    painter.setPen(pen);

    // Outer ring and bezel.
    QRadialGradient ring(QPointF(0, 0), 180, QPointF(-35, 145));
    ring.setColorAt(0.0, QColor(0, 250, 250));
    ring.setColorAt(1.0, QColor(20, 20, 20));
    painter.setBrush(ring);
    painter.drawEllipse(centredRect(162));

    painter.setPen(Qt::NoPen);
    QRadialGradient bezel(QPointF(0, 0), 225, QPointF(76.5, 135));
    bezel.setColorAt(0.0, QColor(10, 10, 10));
    bezel.setColorAt(1.0, QColor(250, 250, 250));
    painter.setBrush(bezel);
    painter.drawEllipse(centredRect(152));

    // Face.
    painter.setBrush(faceGradient());
    painter.setPen(pen);
    painter.drawEllipse(centredRect(142));

    // Critical band from critical to the end of the scale (4 o'clock),
    // counter-clockwise; the inner disc leaves it as a ring.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    // Outside the scale there is no band. drawPie counts sixteenths of a degree counter-clockwise
    // from 3 o'clock. For 0 .. 240 and critical 30, t is 480, so the pie covers 3360 sixteenths,
    // or 210 degrees, from 4 o'clock back to 9 o'clock, where 30 lies.
    if (m_min <= critical() && critical() < m_max) {
        const int t = int((critical() - m_min) * ScaleSixteenths / (m_max - m_min));
        painter.drawPie(QRect(-141, -141, 282, 282), -30 * 16, ScaleSixteenths - t);
    }
    painter.setBrush(faceGradient());
    painter.drawEllipse(centredRect(129));

    // Ticks from the minimum end (8 o'clock), every 7.5 degrees.
    painter.rotate(60);
    painter.save();
    painter.setBrush(Qt::white);
    for (int i = 0; i <= 32; ++i) {
        painter.setPen(pen);
        // Every fourth tick, 30 degrees apart, is a solid block that falls on a label position;
        // the lines between are 10 units long at the half and 5 at the quarters.
        if (i % 4 == 0) {
            painter.setPen(Qt::NoPen);
            const QPoint mark[4] = {QPoint(-3, 141), QPoint(3, 141), QPoint(3, 128), QPoint(-3, 128)};
            painter.drawPolygon(mark, 4);
        } else {
            const int length = i % 2 == 0 ? 10 : 5;
            painter.drawLine(0, 140, 0, 140 - length);
        }
        painter.rotate(7.5);
        // Tick 0 is a block without a pen, so every tick line is drawn 3 wide, not with the 4 of
        // the rings.
        pen.setWidth(3);
    }
    // Drops the 247.5 degrees the loop has added, so the turn by -60 below brings the axes upright
    // again for the labels.
    painter.restore();

    // Labels at 150 + 30 i degrees (i = 4 at 12 o'clock).
    painter.setPen(Qt::white);
    painter.rotate(-60);
    painter.setFont(digitFont());
    for (int i = 0; i <= 8; ++i) {
        const QString text = meterLabel(m_min, m_max, i);
        const QSize size = painter.fontMetrics().size(Qt::TextSingleLine, text);
        painter.save();
        // With y downward the angle grows clockwise: i = 0 gives 150 degrees, to the lower left at
        // 8 o'clock. Moving the origin instead of rotating it keeps the text level.
        const double a = (i + 5) * Pi / 6;
        painter.translate(digitOffset() * std::cos(a), digitOffset() * std::sin(a));
        // drawText takes the left end of the baseline, so half the width centres the text across
        // and a quarter of its height lowers it to about the middle.
        painter.drawText(QPointF(-0.5 * size.width(), 0.25 * size.height()), text);
        painter.restore();
    }
}

void ManoMeter::paintEvent(QPaintEvent *)
{
    blitCache();
    QPainter painter(this);
    setupDialTransform(painter);
    // Built at the first paint and shared by all gauges; being in dial units, it does not depend
    // on widget size.
    static const QPainterPath needle = needlePath();
    painter.save();
    // Turns the needle from 6 o'clock to the scale's start at 8 o'clock. On 0 .. 240 a value of 60
    // adds 60 degrees and points to 10 o'clock, while 300 is held at 240, at 4 o'clock.
    painter.rotate(60);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    // The needle stops at the ends of its scale: past them it would point
    // into the blank sector, or wrap round to a plausible reading.
    painter.rotate((qBound(m_min, value(), m_max) - m_min) * 240 / (m_max - m_min));
    painter.drawPath(needle);
    // Drawn after the needle so that the hub covers its pivot.
    painter.drawEllipse(centredRect(10));
    painter.restore();
}
