// A filter window's spin boxes and sliders (see windowgroup.h).
#include "windowgroup.h"

#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

// A slider position for value: truncated towards zero, within the slider.
int sliderPosition(const QSlider *slider, double value)
{
    // Bounded before the conversion, as an int cannot hold every double. On a slider from 0 to
    // 100, 130.7 gives 100 and 12.9 gives 12.
    const double bounded = std::clamp(value, double(slider->minimum()), double(slider->maximum()));
    return int(std::trunc(bounded));
}

} // namespace

WindowGroup::WindowGroup(QDoubleSpinBox *minimum, QSlider *minimumSlider, QDoubleSpinBox *maximum,
                         QSlider *maximumSlider, const WindowGroupSpec &spec, QObject *parent)
    : QObject(parent),
      m_minimum(minimum),
      m_minimumSlider(minimumSlider),
      m_maximum(maximum),
      m_maximumSlider(maximumSlider),
      m_spec(spec)
{
    // Slots run in the order they were connected, so the couplings come before the changed signal:
    // whoever receives it finds the slider already in step with its spin box.
    coupleSpinToSlider(m_minimum, m_minimumSlider);
    coupleSpinToSlider(m_maximum, m_maximumSlider);
    coupleSliderToSpin(m_minimumSlider, m_minimum);
    coupleSliderToSpin(m_maximumSlider, m_maximum);
    connect(m_minimum, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &WindowGroup::changed);
    connect(m_maximum, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &WindowGroup::changed);
}

// Spin box to slider: the truncated value, only when it differs.
void WindowGroup::coupleSpinToSlider(QDoubleSpinBox *box, QSlider *slider)
{
    connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), slider, [slider](double value) {
        // With 12.7 in the box the slider goes to 12. Its own signal then finds 12 as the box's
        // truncated value and stops, so 12.7 stays.
        const int position = int(std::trunc(value));
        if (slider->value() != position)
            slider->setValue(position);
    });
}

// Slider to spin box: the integer, only when the spin box's truncated value
// differs, so that decimals survive while the slider shows their integer part.
void WindowGroup::coupleSliderToSpin(QSlider *slider, QDoubleSpinBox *box)
{
    connect(slider, &QSlider::valueChanged, box, [box](int value) {
        if (int(std::trunc(box->value())) != value)
            box->setValue(value);
    });
}

double WindowGroup::minimum() const
{
    return m_minimum->value();
}

double WindowGroup::maximum() const
{
    return m_maximum->value();
}

bool WindowGroup::isOpen() const
{
    // Tests only for a difference, so a minimum above the maximum also counts as open; putting the
    // two in order is the work of repair.
    return minimum() != maximum();
}

bool WindowGroup::repair()
{
    if (minimum() < maximum())
        return false;
    // With a step of 1, a window closed at 20 becomes 19 to 20. One closed at 0.5 has no room for
    // a step above zero and becomes 0 to 1.
    if (maximum() > m_spec.step) {
        m_minimum->setValue(maximum() - m_spec.step);
    } else {
        m_minimum->setValue(0.0);
        m_maximum->setValue(m_spec.step);
    }
    return true;
}

void WindowGroup::setWindow(double minimum, double maximum)
{
    // The order keeps the minimum below the maximum between the two calls, each of which can emit
    // changed. Going from 10..20 to 30..40, the maximum moves to 40 first; going back, the minimum
    // moves to 10 first.
    if (minimum >= this->maximum()) {
        m_maximum->setValue(maximum);
        m_minimum->setValue(minimum);
    } else {
        m_minimum->setValue(minimum);
        m_maximum->setValue(maximum);
    }
}

void WindowGroup::setLimit(double limit)
{
    // Lowering a slider's maximum moves its value too, and the box follows. At a limit of 50.7 a
    // box at 80.5 therefore ends at 50, not at 50.7.
    m_minimumSlider->setMaximum(int(std::trunc(limit)));
    m_maximumSlider->setMaximum(int(std::trunc(limit)));
    m_minimum->setMaximum(limit);
    m_maximum->setMaximum(limit);
}

void WindowGroup::openAll(double factor)
{
    // Only the sliders are set, and the spin boxes follow through the coupling. With a slider
    // maximum of 100, a factor of 0.5 gives 50, while a factor of 2 is held at 100.
    m_minimumSlider->setValue(sliderPosition(m_minimumSlider, m_minimumSlider->minimum() * factor));
    m_maximumSlider->setValue(sliderPosition(m_maximumSlider, m_maximumSlider->maximum() * factor));
}

void WindowGroup::rescalePair(QDoubleSpinBox *box, QSlider *slider, double from, double to)
{
    // With both blocked, a change of unit does not count as a change of the window. It also stops
    // the coupling, so the slider has to be set by hand below.
    const QSignalBlocker boxBlocker(box);
    const QSignalBlocker sliderBlocker(slider);
    // Taken before setRange, which would force the old number into the new range. From 3.6 to 1, a
    // box at 100 in 0..180 becomes about 27.8 in 0..50; read afterwards it would already have been
    // cut to 50. The divisor from must not be zero.
    const double value = box->value() / from * to;
    box->setRange(box->minimum() / from * to, box->maximum() / from * to);
    box->setValue(value);
    slider->setRange(int(std::trunc(box->minimum())), int(std::trunc(box->maximum())));
    slider->setValue(int(std::trunc(box->value())));
}

void WindowGroup::rescale(double from, double to)
{
    if (m_spec.rescaleOrder == RescaleOrder::MaximumFirst) {
        rescalePair(m_maximum, m_maximumSlider, from, to);
        rescalePair(m_minimum, m_minimumSlider, from, to);
    } else {
        rescalePair(m_minimum, m_minimumSlider, from, to);
        rescalePair(m_maximum, m_maximumSlider, from, to);
    }
}
