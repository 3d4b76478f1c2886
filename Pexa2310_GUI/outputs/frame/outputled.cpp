// The output views' LED (see outputled.h).
#include "outputled.h"

#include "qledindicator.h"

OutputLed::OutputLed(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(BlinkMs);
    connect(&m_timer, &QTimer::timeout, this, &OutputLed::slotToggleLed);
}

void OutputLed::attach(QLedIndicator *led)
{
    // Must run with a real lamp before showSteady or blinkOrange, which use the pointer without a
    // test.
    m_led = led;
    m_led->setMinimumSize(50, 50);
    m_led->setOffColor1(Qt::black);
    m_led->setOffColor2(Qt::black);
    m_led->setCheckable(true);
}

void OutputLed::showSteady(const QColor &colour)
{
    m_led->setOnColor1(colour);
    m_led->setOnColor2(colour);
    // Stopped before the lamp is lit, since a later tick would toggle it dark again.
    m_timer.stop();
    m_led->setChecked(true);
    m_led->update();
}

void OutputLed::blinkOrange()
{
    const QColor orange(255, 165, 0);
    m_led->setOnColor1(orange);
    m_led->setOnColor2(orange);
    // Starting a running timer would begin its 500 ms afresh, and calls arriving faster than that
    // would keep the lamp from ever toggling.
    if (!m_timer.isActive())
        m_timer.start(BlinkMs);
}

void OutputLed::switchOff()
{
    m_timer.stop();
    if (m_led)
        m_led->setChecked(false);
}

void OutputLed::slotToggleLed()
{
    if (m_led)
        m_led->toggle();
}
