// The output LED of an output view: lit steady in the colour of what drives
// the output, blinking orange (500 ms) while nothing does, dark when the
// live view stops. The view's form owns the lamp; attach() sets it up as the
// views want it (50 x 50 at least, black when dark, checkable).
#ifndef OUTPUTLED_H
#define OUTPUTLED_H

#include <QColor>
#include <QObject>
#include <QTimer>

class QLedIndicator;

class OutputLed : public QObject
{
    Q_OBJECT
public:
    static constexpr int BlinkMs = 500;

    explicit OutputLed(QObject *parent = nullptr);

    void attach(QLedIndicator *led);
    QLedIndicator *led() const { return m_led; }

    // Both lit colours, the blinking stopped, lit and repainted.
    void showSteady(const QColor &colour);
    // Both lit colours orange (255, 165, 0); the blinking starts unless it runs.
    void blinkOrange();
    // setOutputLedActive(false): dark, and the blinking stopped so that it
    // does not light the lamp again after the live view has stopped.
    void switchOff();
    bool isBlinking() const { return m_timer.isActive(); }
    // ledTimer: toggles the lamp.
    const QTimer &timer() const { return m_timer; }

public slots:
    void slotToggleLed();

private:
    QLedIndicator *m_led = nullptr;
    QTimer m_timer;
};

#endif // OUTPUTLED_H
