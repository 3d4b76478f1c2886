// What the multi-beam window tests share: the window on a headless protocol
// object (the guard open) with the frames it hands off as text, beam records
// built field by field, and looks at its plot, read-outs and lamps.
#ifndef BEAMWINDOWPROBES_H
#define BEAMWINDOWPROBES_H

#include <QLabel>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStringList>

#include <qcustomplot.h>

#include <cstring>

#include "buildertest.h"
#include "framespy.h"
#include "pexa9150_commands.h"
#include "pllwindowprobes.h"
#include "qledindicator.h"
#include "rendersupport.h"

// The window on its own headless protocol object.
struct BeamWindow {
    buildertest::BuilderFixture link;
    Pexa9150_commands window{&link.link()};

    // The frames handed off since the last look, as "D1 e700 03".
    QStringList sent()
    {
        QStringList out;
        for (const DecodedRequest &r : FrameSpy(link).take())
            out << r.describe();
        return out;
    }
    Pexa2310_RS232_Read &protocol() { return link.link(); }
    QCustomPlot *plot() { return child<QCustomPlot>(&window, QStringLiteral("plotSpeedMeasurement")); }
    template <typename T>
    T *get(const QString &name) { return child<T>(&window, name); }
    QRadioButton *beamButton(int beam) { return get<QRadioButton>(QStringLiteral("radioButton_Beam%1").arg(beam)); }
    int checkedBeam()
    {
        for (int b = 1; b <= 7; ++b)
            if (beamButton(b)->isChecked())
                return b;
        return 0;
    }
    // The rotation text items come first in the plot's items, the clipping text last.
    QCPItemText *rotationText(int i) { return qobject_cast<QCPItemText *>(plot()->item(i)); }
    QCPItemText *clippingText() { return qobject_cast<QCPItemText *>(plot()->item(plot()->itemCount() - 1)); }
};

inline streamingBeam_t beamRecord(uint32_t kind, uint32_t beam)
{
    streamingBeam_t r;
    std::memset(&r, 0, sizeof r);
    r.recordType = kind;
    r.info.beamNumber = beam;
    return r;
}

// A filtered-target record of one beam with one target, or none.
inline streamingBeam_t targetRecord(uint32_t beam, float velocity, float range, float signal, uint32_t count = 1)
{
    streamingBeam_t r = beamRecord(12, beam);
    r.info.nrOfTargets = count;
    r.info.targets[0] = {velocity, range, signal, 33.0f, 0};
    return r;
}

inline QString points(QCPGraph *graph)
{
    QStringList out;
    for (const QCPGraphData &p : *graph->data())
        out << QStringLiteral("(%1, %2)").arg(p.key).arg(p.value);
    return out.join(' ');
}

// Graphs, text items, axis and lamps as one text: what a rejected record must
// leave as it was.
inline QString plotLook(BeamWindow &b)
{
    QStringList out;
    QCustomPlot *plot = b.plot();
    for (int i = 0; i < plot->graphCount(); ++i)
        out << QStringLiteral("graph %1: %2").arg(i).arg(points(plot->graph(i)));
    for (int i = 0; i < plot->itemCount(); ++i) {
        auto *t = qobject_cast<QCPItemText *>(plot->item(i));
        out << QStringLiteral("text %1: %2 %3 at %4, %5").arg(i).arg(t->visible()).arg(t->text())
                   .arg(t->position->coords().x()).arg(t->position->coords().y());
    }
    out << plot->yAxis->label()
        << QStringLiteral("y %1 .. %2").arg(plot->yAxis->range().lower).arg(plot->yAxis->range().upper);
    for (int n = 1; n <= 5; ++n) {
        auto *led = b.get<QLedIndicator>(QStringLiteral("led_%1").arg(n));
        out << QStringLiteral("led %1: %2 %3").arg(n).arg(led->isChecked()).arg(led->getOnColor1().name());
        for (const QString &label : {QStringLiteral("labelVelocity_%1").arg(n), QStringLiteral("labelRange_%1").arg(n + 5),
                                     QStringLiteral("labelAngle_%1").arg(n), QStringLiteral("labelSignal_%1").arg(n)})
            out << label + ": " + b.get<QLabel>(label)->text();
    }
    return out.join('\n');
}

// Read-out n: velocity, range, angle, signal as shown.
inline QStringList readout(BeamWindow &b, int n)
{
    return {b.get<QLabel>(QStringLiteral("labelVelocity_%1").arg(n))->text(),
            b.get<QLabel>(QStringLiteral("labelRange_%1").arg(n + 5))->text(),
            b.get<QLabel>(QStringLiteral("labelAngle_%1").arg(n))->text(),
            b.get<QLabel>(QStringLiteral("labelSignal_%1").arg(n))->text()};
}

// "green", "red", "black" or the colour's name; "mixed" when the two differ.
inline QString colourName(const QColor &a, const QColor &b)
{
    if (a != b)
        return QStringLiteral("mixed");
    if (a == QColor(Qt::green))
        return QStringLiteral("green");
    if (a == QColor(Qt::red))
        return QStringLiteral("red");
    if (a == QColor(Qt::black))
        return QStringLiteral("black");
    return a.name();
}

// "off" while dark, else "on" and the colour it is lit in.
inline QString lampLook(QLedIndicator *led)
{
    if (!led->isChecked())
        return QStringLiteral("off");
    return QStringLiteral("on ") + colourName(led->getOnColor1(), led->getOnColor2());
}

inline Pexa2310_parameter_t filterBlock(double rangeMin, double rangeMax, double velocityMin, double velocityMax,
                                 uint32_t filterType, uint32_t direction, uint16_t beamCorrection)
{
    Pexa2310_parameter_t p;
    std::memset(&p, 0, sizeof p);
    p.sensorInitMinRange = rangeMin;
    p.sensorInitMaxRange = rangeMax;
    p.sensorInitMinVelocity = velocityMin;
    p.sensorInitMaxVelocity = velocityMax;
    p.sensorInitFilterType = filterType;
    p.sensorInitDirection = direction;
    p.azimuthEnable = beamCorrection;
    return p;
}

// The plot replots on the next pass of the event loop: waits for that, then
// saves a picture of widget under <build>/renders/; the path, empty when not.
inline QString saveAfterReplot(QWidget &widget, QCustomPlot *plot, const QString &name)
{
    QSignalSpy replots(plot, &QCustomPlot::afterReplot);
    if (!replots.wait(5000))
        return {};
    return rendersupport::saveGrab(widget, name);
}

// The window's line for a beam number outside 1 to 7.
inline QRegularExpression wrongBeamLine()
{
    return QRegularExpression(QStringLiteral("^wrong beam number: line \\d+ : file pexa9150_commands$"));
}

// The window writes the name of every read-out widget it collects to its
// debug log; the tests see its debug lines only where they look for one.
inline void setBeamDebugLines(bool on)
{
    QLoggingCategory::setFilterRules(on ? QStringLiteral("pexa.engineering.beams.debug=true")
                                        : QStringLiteral("pexa.engineering.beams.debug=false"));
}

struct BeamDebugLines {
    BeamDebugLines() { setBeamDebugLines(true); }
    ~BeamDebugLines() { setBeamDebugLines(false); }
};

#endif // BEAMWINDOWPROBES_H
