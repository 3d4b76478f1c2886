/*
 * Computes a repeating scene as a pure function of time, so equal times give equal targets and no
 * state advances between calls. The constructor turns a scene name into a kind and the product
 * code into a beam flag. targetsAt() then places the targets, derives signal strength from range,
 * fills in or clears the angle data and sorts by range.
 */
#include "simscene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kKmh = 1.0 / 3.6;   // m/s per km/h

// One leg of a repeating course: from start to end at speed (m/s), again and again.
double along(double seconds, double start, double end, double speed)
{
    // For the leg from 40 m to 3 m at 30 km/h, 37 m at 8.33 m/s gives a period of 4.44 s. start
    // and end must differ and speed must be positive, or the period is unusable.
    const double length = std::abs(end - start);
    const double period = length / speed;
    double phase = std::fmod(seconds, period);
    // fmod keeps the sign of its first argument, so a negative time is shifted back into the
    // period.
    if (phase < 0)
        phase += period;
    return start + (end > start ? 1.0 : -1.0) * speed * phase;
}

bool isLevelProduct(quint16 code)
{
    switch (code) {
    case 2340: case 2380: case 2420: case 2430: case 5520:
    case 8630: case 8640: case 8650: case 8660: case 8670: case 8710: case 8830:
        return true;
    default:
        return false;
    }
}

} // namespace

QStringList SimScene::names()
{
    return {QStringLiteral("traffic"), QStringLiteral("level")};
}

QString SimScene::defaultFor(quint16 productCode)
{
    return isLevelProduct(productCode) ? QStringLiteral("level") : QStringLiteral("traffic");
}

SimScene::SimScene(const QString &name, quint16 productCode)
    : m_beams(productCode == 2 || productCode == 9150)
{
    if (name == QLatin1String("traffic"))
        m_kind = Kind::Traffic;
    else if (name == QLatin1String("level"))
        m_kind = Kind::Level;
}

QString SimScene::name() const
{
    switch (m_kind) {
    case Kind::Traffic: return QStringLiteral("traffic");
    case Kind::Level: return QStringLiteral("level");
    case Kind::None: break;
    }
    return QString();
}

double SimScene::signalAt(double range, double offsetDb)
{
    // The lower bound keeps the logarithm finite at range 0. At 10 m the result is 95 - 40 = 55
    // dB; at 1 m, 95 is clamped to 90.
    const double r = std::max(range, 0.1);
    return std::clamp(95.0 - 40.0 * std::log10(r) + offsetDb, 20.0, 90.0);
}

int SimScene::beamOf(double angle)
{
    // Each beam is 60 / 7 = 8.57 degrees wide: -20 degrees lies 10 degrees from the left edge and
    // falls into beam 2. Exactly +30 would give 8 and is clamped to 7.
    const double width = FieldOfView / BeamCount;
    const int beam = int(std::floor((angle + FieldOfView / 2) / width)) + 1;
    return std::clamp(beam, 1, BeamCount);
}

QList<SimTarget> SimScene::targetsAt(double seconds) const
{
    QList<SimTarget> targets;
    if (m_kind == Kind::Traffic) {
        SimTarget a;
        a.range = along(seconds, 40.0, 3.0, 30.0 * kKmh);
        a.velocity = 30.0 * kKmh;
        a.signal = signalAt(a.range);
        a.angle = -20.0;
        SimTarget b;
        b.range = along(seconds, 12.0, 30.0, 12.0 * kKmh);
        b.velocity = -12.0 * kKmh;
        b.signal = signalAt(b.range, -4.0);   // a smaller vehicle
        b.angle = 15.0;
        targets << a << b;
    } else if (m_kind == Kind::Level) {
        constexpr double period = 120.0;
        const double w = 2 * kPi / period;
        SimTarget surface;
        // Starts at 8 m, passes 5 m after 30 s at 0.157 m/s approaching, and reaches 2 m after 60
        // s.
        surface.range = 5.0 + 3.0 * std::cos(w * seconds);
        // Nearer is approaching: a rising liquid.
        surface.velocity = 3.0 * w * std::sin(w * seconds);
        surface.signal = signalAt(surface.range);
        targets << surface;
    }
    for (SimTarget &t : targets) {
        if (m_beams)
            t.beam = beamOf(t.angle);
        else
            t.angle = 0;
    }
    std::sort(targets.begin(), targets.end(),
              [](const SimTarget &x, const SimTarget &y) { return x.range < y.range; });
    return targets;
}
