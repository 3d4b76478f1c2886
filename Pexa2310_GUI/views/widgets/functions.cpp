// Scale fitting and scale labels of the meters (see functions.h).
#include "functions.h"

#include <QtGlobal>

#include <cmath>

namespace {

// Remainder by 8 in single precision, as the upper end of a negative scale wants it.
double remainderBy8(double v)
{
    return double(std::fmod(float(v), 8.0f));
}

} // namespace

MeterScale fitMeterScale(double mn, double mx)
{
    MeterScale scale;
    scale.minimum = mn;
    scale.maximum = mx;
    Q_ASSERT_X(mx > mn, "functions", "m_max > m_min");
    // Non-finite ends would never let the step loops below end.
    if (!(mx > mn) || !std::isfinite(mn) || !std::isfinite(mx))
        return scale;

    double m = 5.0;
    for (int i = 0; i < 324 && mx - mn < 8.0 * m; ++i)
        m /= 10.0;
    if (!(m > 0.0))
        return scale;   // a span below the smallest double: no step can cover it

    double s = 0.0;
    while (std::fabs(mx - mn) > 8.0 * s)
        s += m;
    double o = 8.0 * s;

    double t = mx < 0.0 ? mn - remainderBy8(mn) : 0.0;
    for (;;) {
        if (mx > t) {
            while (t < mx)
                t += s;
            scale.maximum = t;
        }
        scale.minimum = t - o;
        if (mn >= scale.minimum)
            break;
        s += m;
        o = 8.0 * s;
        t = t < 0.0 ? scale.minimum - remainderBy8(scale.minimum) : 0.0;
        scale.maximum = t;
    }

    while (scale.minimum + s <= mn) {
        scale.minimum += s;
        scale.maximum += s;
    }
    scale.step = s;
    return scale;
}

QString meterLabel(double minimum, double maximum, int i)
{
    double v = minimum + (maximum - minimum) * i * 0.125;
    if (std::fabs(v) < 1e-6)
        v = 0.0;
    return QStringLiteral("%1").arg(v, 0, 'g', -1, QLatin1Char(' '));
}
