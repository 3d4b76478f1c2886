// Painting of the LED indicator: everything is drawn in a 1000 x 1000 unit
// square centred on the widget and scaled to its smaller side.
#include "qledindicator.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace {

const QColor bezelLight(224, 224, 224);
const QColor bezelDark(28, 28, 28);

QRadialGradient gradient(qreal centre, const QColor &at0, const QColor &at1)
{
    // Centre and focal point coincide; radius 1500 units.
    QRadialGradient g(QPointF(centre, centre), 1500, QPointF(centre, centre));
    g.setColorAt(0, at0);
    g.setColorAt(1, at1);
    return g;
}

} // namespace

QLedIndicator::QLedIndicator(QWidget *parent)
    : QAbstractButton(parent),
      onColor1(0, 255, 0),
      offColor1(0, 28, 0),
      onColor2(0, 192, 0),
      offColor2(0, 128, 0)
{
    setMinimumSize(24, 24);
    setCheckable(true);
}

QLedIndicator::~QLedIndicator() = default;

void QLedIndicator::resizeEvent(QResizeEvent *)
{
    update();
}

void QLedIndicator::paintEvent(QPaintEvent *)
{
    const int s = std::min(width(), height());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(Qt::black, 1));
    painter.translate(width() / 2, height() / 2);
    painter.scale(s / 1000.0, s / 1000.0);

    // Outer bezel light at the upper left, inner bezel at the lower right:
    // the lamp looks recessed.
    painter.setBrush(gradient(-500, bezelLight, bezelDark));
    painter.drawEllipse(QRectF(-500, -500, 1000, 1000));
    painter.setBrush(gradient(500, bezelLight, bezelDark));
    painter.drawEllipse(QRectF(-450, -450, 900, 900));

    if (isChecked())
        painter.setBrush(gradient(-500, onColor1, onColor2));
    else
        painter.setBrush(gradient(500, offColor1, offColor2));
    painter.drawEllipse(QRectF(-400, -400, 800, 800));
}
