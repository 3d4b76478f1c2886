// Painting and state of HLed. The LED is drawn in a 100 x 100 unit square
// scaled to the widget's smaller side: a light rim, then the body.
#include "hled.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

HLed::HLed(QWidget *parent)
    : QWidget(parent), m_color(Qt::green), m_on(true)
{
}

HLed::~HLed() = default;

QColor HLed::color() const
{
    return m_color;
}

QSize HLed::sizeHint() const
{
    return QSize(20, 20);
}

QSize HLed::minimumSizeHint() const
{
    return QSize(16, 16);
}

void HLed::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

void HLed::toggle()
{
    m_on = !m_on;
    update();
}

void HLed::turnOn(bool on)
{
    m_on = on;
    update();
}

void HLed::turnOff(bool off)
{
    turnOn(!off);
}

void HLed::paintEvent(QPaintEvent *)
{
    const qreal s = std::min(width(), height());

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(width() / 2.0, height() / 2.0);
    painter.scale(s / 100.0, s / 100.0);
    painter.setPen(Qt::NoPen);

    const QColor light = m_color.lighter(160);
    const QColor dark = m_color.darker(300);

    // Rim: light tone at the upper left fading into the dark tone.
    QRadialGradient rim(QPointF(-25, -25), 75);
    rim.setColorAt(0, light);
    rim.setColorAt(1, dark);
    painter.setBrush(rim);
    painter.drawEllipse(QPointF(0, 0), 50, 50);

    // Body: the colour itself when on, its dark tone when off, with a small
    // highlight at the upper left.
    const QColor body = m_on ? m_color : dark;
    QRadialGradient shade(QPointF(-15, -15), 55);
    shade.setColorAt(0, m_on ? light : body.lighter(130));
    shade.setColorAt(0.3, body);
    shade.setColorAt(1, body.darker(130));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), 40, 40);
}
