// What the simulated sensor sees: a few targets on a fixed course that
// repeats, as a function of scene time (seconds). Every streamed answer of
// one instant is made from the same targets, so what the views show can be
// checked against them.
//   "traffic": vehicle A approaches from 40 m to 3 m at 30 km/h, then starts
//              again at 40 m; vehicle B recedes from 12 m to 30 m at
//              12 km/h, then starts again at 12 m.
//   "level":   a liquid surface whose distance rises and falls between
//              2 m and 8 m (period 120 s).
// On the multi-beam models (codes 2 and 9150) each target also has an angle
// and the beam (1..7 over -30..+30 degrees) it falls into.
#ifndef SIMSCENE_H
#define SIMSCENE_H

#include <QList>
#include <QString>
#include <QStringList>

struct SimTarget {
    double range = 0;      // m
    double velocity = 0;   // m/s, approaching positive
    double signal = 0;     // dB, 20 .. 90
    double angle = 0;      // degrees (multi-beam model; else 0)
    int beam = 0;          // 1 .. BeamCount (multi-beam model; else 0)
};

class SimScene
{
public:
    static constexpr int BeamCount = 7;
    static constexpr double FieldOfView = 60.0;   // degrees, centred on 0

    static QStringList names();
    // The product's own scene: "level" for the fill-level models, else "traffic".
    static QString defaultFor(quint16 productCode);

    // An unknown name gives an empty scene (isValid() false).
    SimScene(const QString &name, quint16 productCode);

    bool isValid() const { return m_kind != Kind::None; }
    QString name() const;

    // The targets at scene time t, nearest first.
    QList<SimTarget> targetsAt(double seconds) const;

    // The echo's strength at this range: -40 dB per decade, within 20 .. 90 dB.
    static double signalAt(double range, double offsetDb = 0.0);
    // The beam an angle falls into, 1 .. BeamCount (the edges go to the outer beams).
    static int beamOf(double angle);

private:
    enum class Kind { None, Traffic, Level };
    Kind m_kind = Kind::None;
    bool m_beams = false;
};

#endif // SIMSCENE_H
