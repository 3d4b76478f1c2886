// A time plot of an output view: the values of the shown targets over the
// last seconds (history curves, small discs), the current value (a marker
// of one big disc), a value axis in display units and a time axis with the
// clock time every 10 s. History discs are stored thinned to what the plot
// can tell apart and stamped from one small picture: 30 s of every target
// are thousands of discs a frame. Only the value axis drags and zooms. Each
// record adds its points, sets the marker and then finish() drops what is older
// than the view's span, shows the 30 s ending a quarter second after now
// and queues a replot.
#ifndef TIMEHISTORY_H
#define TIMEHISTORY_H

#include <QColor>
#include <QString>

#include <vector>

class QCPGraph;
class QCustomPlot;
namespace viewkit {
class HistoryGraph;
}

struct TimeHistorySpec {
    QString name;          // of the history curve ("Velocity", "Range")
    QColor colour;         // of curves and marker
    QString valueLabel;    // "Velocity [km/h]"
    double span = 30.0;    // s of history kept
    int curves = 1;        // history curves (some views split the targets in two classes)
};

class TimeHistory
{
public:
    TimeHistory(QCustomPlot *plot, const TimeHistorySpec &spec);

    QCustomPlot *plot() const { return m_plot; }
    QCPGraph *history(int curve = 0) const;
    QCPGraph *marker() const { return m_marker; }
    double span() const { return m_spec.span; }

    // Stored thinned (viewkit::HistoryGraph).
    void add(double now, double value, int curve = 0);
    // The marker cleared, then the one point (now, value).
    void mark(double now, double value);
    // History older than now - span dropped, the time window set, a replot queued.
    void finish(double now);

    // A history curve's pen and disc colour.
    void setCurveColour(int curve, const QColor &colour);
    void setValueLabel(const QString &label);
    void setValueRange(double lower, double upper);

private:
    QCustomPlot *m_plot;
    TimeHistorySpec m_spec;
    std::vector<viewkit::HistoryGraph *> m_curves;
    QCPGraph *m_marker = nullptr;
};

#endif // TIMEHISTORY_H
