// One filter window of an output view (range, velocity or signal): a
// minimum and a maximum spin box, each mirrored by a slider that shows its
// integer part. The group couples each slider with its spin box both ways,
// repairs a window whose minimum is not below its maximum, sets and limits
// the window and rescales it to new display units. Views connect changed()
// to their own window slot (slotRangeChanged and so on); the group connects
// its couplers first, so a slider has followed when that slot runs.
//
//   WindowGroup range(ui->doubleSpinBoxRangeMin, ui->sliderRangeMin,
//                     ui->doubleSpinBoxRangeMax, ui->sliderRangeMax,
//                     {0.1, WindowUnit::Range, RescaleOrder::MinimumFirst}, this);
#ifndef WINDOWGROUP_H
#define WINDOWGROUP_H

#include <QObject>

class QDoubleSpinBox;
class QSlider;

// Which display-unit factor the group's values are shown in.
enum class WindowUnit {
    None,       // dB: never rescaled
    Range,      // metres x factorRange
    Velocity    // metres per second x factorVelocity
};

// Which pair a unit change rescales first (each with its signals blocked).
enum class RescaleOrder { MinimumFirst, MaximumFirst };

struct WindowGroupSpec {
    double step = 0.1;   // the repair step: 0.1 range and signal, 0.5 velocity
    WindowUnit unit = WindowUnit::None;
    RescaleOrder rescaleOrder = RescaleOrder::MinimumFirst;
};

class WindowGroup : public QObject
{
    Q_OBJECT
public:
    WindowGroup(QDoubleSpinBox *minimum, QSlider *minimumSlider, QDoubleSpinBox *maximum, QSlider *maximumSlider,
                const WindowGroupSpec &spec, QObject *parent);

    const WindowGroupSpec &spec() const { return m_spec; }
    QDoubleSpinBox *minimumBox() const { return m_minimum; }
    QDoubleSpinBox *maximumBox() const { return m_maximum; }
    QSlider *minimumSlider() const { return m_minimumSlider; }
    QSlider *maximumSlider() const { return m_maximumSlider; }

    // The window as shown.
    double minimum() const;
    double maximum() const;
    // A window the sensor may be sent: minimum and maximum differ.
    bool isOpen() const;

    // A minimum not below the maximum: with the maximum above the step the
    // minimum becomes maximum - step, otherwise the minimum 0 and the
    // maximum the step. Each value set runs the spin boxes' handlers.
    // True when it changed the window.
    bool repair();
    // Sets both values through the spin boxes (handlers run); the maximum
    // first when the new minimum is not below the shown maximum, so that a
    // window above the shown one arrives whole instead of being repaired on
    // the way.
    void setWindow(double minimum, double maximum);
    // Both sliders get the maximum limit truncated, then both spin boxes the
    // limit (a value above it is clamped and runs the handlers).
    void setLimit(double limit);
    // Minimum slider to its lower bound, maximum slider to its upper bound,
    // each bound x factor and clamped by the slider; the spin boxes follow.
    void openAll(double factor);
    // Values, minima and maxima x to / from, with the spin boxes' and
    // sliders' signals blocked (nothing is emitted); each slider takes its
    // spin box's truncated range and value.
    void rescale(double from, double to);

signals:
    // A spin box's valueChanged(double).
    void changed();

private:
    void coupleSpinToSlider(QDoubleSpinBox *box, QSlider *slider);
    void coupleSliderToSpin(QSlider *slider, QDoubleSpinBox *box);
    static void rescalePair(QDoubleSpinBox *box, QSlider *slider, double from, double to);

    QDoubleSpinBox *m_minimum;
    QSlider *m_minimumSlider;
    QDoubleSpinBox *m_maximum;
    QSlider *m_maximumSlider;
    WindowGroupSpec m_spec;
};

#endif // WINDOWGROUP_H
