// The time plots of the output views (see timehistory.h).
#include "timehistory.h"

#include "historygraph.h"
#include "plotinteraction.h"
#include "timeaxis.h"

#include <QPainter>
#include <qcustomplot.h>

namespace {

// Draws discs only, with no line joining the points.
void styleCurve(QCPGraph *graph, const QColor &colour, double size)
{
    graph->setPen(QPen(colour));
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, size));
}

// A filled disc of 3 pixels, as a history curve's discs are drawn.
QPixmap smallDisc(const QColor &colour)
{
    QPixmap disc(3, 3);
    // A new pixmap has undefined content, so without this fill the corners around the disc could
    // show anything.
    disc.fill(Qt::transparent);
    QPainter p(&disc);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(0, 0, 3, 3));
    return disc;
}

} // namespace

TimeHistory::TimeHistory(QCustomPlot *plot, const TimeHistorySpec &spec) : m_plot(plot), m_spec(spec)
{
    for (int i = 0; i < m_spec.curves; ++i) {
        // A graph registers itself with the plot its axes belong to, and the plot deletes it, so
        // this class must not.
        auto *curve = new viewkit::HistoryGraph(m_plot->xAxis, m_plot->yAxis, m_spec.span);
        curve->setName(m_spec.name);
        m_curves.push_back(curve);
        // Has to follow the push_back, because setCurveColour looks the curve up by its index.
        setCurveColour(i, m_spec.colour);
    }
    // Added after the history curves so that the big disc is drawn over them.
    m_marker = m_plot->addGraph();
    styleCurve(m_marker, m_spec.colour, 10);
    m_plot->xAxis->setLabel(QStringLiteral("Time"));
    viewkit::useTimeTicker(m_plot->xAxis);
    m_plot->yAxis->setLabel(m_spec.valueLabel);
    m_plot->axisRect()->setupFullAxesBox(true);
    m_plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);
    // The time axis is left out because finish sets its range anew on each call, which would undo
    // any drag.
    m_plot->axisRect()->setRangeDrag(Qt::Vertical);
    m_plot->axisRect()->setRangeZoom(Qt::Vertical);
}

QCPGraph *TimeHistory::history(int curve) const
{
    // An index outside the curves gives null, which setCurveColour relies on to ignore it.
    return curve >= 0 && curve < int(m_curves.size()) ? m_curves[size_t(curve)] : nullptr;
}

void TimeHistory::add(double now, double value, int curve)
{
    if (curve >= 0 && curve < int(m_curves.size()))
        m_curves[size_t(curve)]->addThinned(now, value);
}

void TimeHistory::mark(double now, double value)
{
    m_marker->data()->clear();
    m_marker->addData(now, value);
}

void TimeHistory::finish(double now)
{
    // Runs over every curve, including those that got no point from this record; otherwise their
    // old points would never be dropped.
    for (int i = 0; i < m_spec.curves; ++i)
        viewkit::dropOlderThan(history(i), now, m_spec.span);
    viewkit::showTimeWindow(m_plot->xAxis, now);
    viewkit::queueReplot(m_plot);
}

void TimeHistory::setCurveColour(int curve, const QColor &colour)
{
    if (QCPGraph *g = history(curve)) {
        g->setPen(QPen(colour));
        g->setScatterStyle(QCPScatterStyle(smallDisc(colour)));
    }
}

void TimeHistory::setValueLabel(const QString &label)
{
    m_plot->yAxis->setLabel(label);
}

void TimeHistory::setValueRange(double lower, double upper)
{
    m_plot->yAxis->setRange(lower, upper);
}
