// Mouse conventions, fits, context menus, the clipping text and queued
// replots of the views' plots (see plotinteraction.h).
#include "plotinteraction.h"

#include "frameclock.h"

#include <QMenu>
#include <qcustomplot.h>

namespace viewkit {

namespace {

constexpr double FitMinimumStart = 1000000.0;
constexpr double FitMaximumStart = -100000.0;

Qt::Orientations selectedAxisDirection(QCustomPlot *plot)
{
    // Only the axis line counts: with just tick labels selected, both directions stay free.
    if (plot->xAxis->selectedParts().testFlag(QCPAxis::spAxis))
        return plot->xAxis->orientation();
    if (plot->yAxis->selectedParts().testFlag(QCPAxis::spAxis))
        return plot->yAxis->orientation();
    return Qt::Horizontal | Qt::Vertical;
}

void coupleAxes(QCPAxis *axis, QCPAxis *mirror)
{
    const QCPAxis::SelectableParts parts = QCPAxis::spAxis | QCPAxis::spTickLabels;
    // Works in both directions, whichever of the two was clicked. With neither selected nothing is
    // changed, so a deselection needs no step here.
    if ((axis->selectedParts() & parts) || (mirror->selectedParts() & parts)) {
        axis->setSelectedParts(parts);
        mirror->setSelectedParts(parts);
    }
}

} // namespace

QCustomPlot *senderPlot(QObject *sender)
{
    return qobject_cast<QCustomPlot *>(sender);
}

void limitDragToSelectedAxis(QCustomPlot *plot)
{
    // The setting stays until the next call, so it has to be renewed at each press. QCustomPlot
    // emits mousePress before the axis rectangle handles the press, so it already holds for the
    // drag that starts there.
    plot->axisRect()->setRangeDrag(selectedAxisDirection(plot));
}

void limitZoomToSelectedAxis(QCustomPlot *plot)
{
    plot->axisRect()->setRangeZoom(selectedAxisDirection(plot));
}

void coupleSelection(QCustomPlot *plot)
{
    coupleAxes(plot->xAxis, plot->xAxis2);
    coupleAxes(plot->yAxis, plot->yAxis2);
    for (int i = 0; i < plot->graphCount(); ++i) {
        QCPGraph *graph = plot->graph(i);
        // A plot may have no legend, and a graph may have no item in it; the graph is then
        // selected alone.
        QCPPlottableLegendItem *item = plot->legend ? plot->legend->itemWithPlottable(graph) : nullptr;
        if (graph->selected() || (item && item->selected())) {
            if (item)
                item->setSelected(true);
            // Widens a selection of single points to the whole graph. A HistoryGraph with a
            // selection is drawn by QCPGraph instead of being stamped.
            graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
        }
    }
}

bool fitAxesToData(QCustomPlot *plot, FitMargin margin, const QList<QCPGraph *> &graphs)
{
    QList<QCPGraph *> fitted = graphs;
    if (fitted.isEmpty()) {
        for (int i = 0; i < plot->graphCount(); ++i)
            fitted.append(plot->graph(i));
    }
    // Shared by all fitted graphs, so the axes cover them together. A NaN fails each comparison
    // below and leaves the limits alone.
    double keyMin = FitMinimumStart, valueMin = FitMinimumStart;
    double keyMax = FitMaximumStart, valueMax = FitMaximumStart;
    for (QCPGraph *graph : fitted) {
        for (const QCPGraphData &point : *graph->data()) {
            if (point.key < keyMin)
                keyMin = point.key;
            if (point.key > keyMax)
                keyMax = point.key;
            if (point.value < valueMin)
                valueMin = point.value;
            if (point.value > valueMax)
                valueMax = point.value;
        }
    }
    if (keyMin == FitMinimumStart)
        return false;
    // Keys from 20 to 50 with TenthOfSmallestKey give m = 2: the bottom axis shows 18 to 52, and
    // the values get the same 2 on each side whatever their scale.
    const double m = margin == FitMargin::One ? 1.0 : 0.1 * keyMin;
    plot->xAxis->setRange(keyMin - m, keyMax + m);
    plot->yAxis->setRange(valueMin - m, valueMax + m);
    queueReplot(plot);
    return true;
}

QMenu *newContextMenu(QWidget *plot)
{
    // On the heap, as popup() returns while the menu is still open. The plot is its parent, so a
    // menu that is never shown goes with the plot.
    auto *menu = new QMenu(plot);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

void popUpContextMenu(QMenu *menu, QWidget *plot, const QPoint &pos)
{
    menu->popup(plot->mapToGlobal(pos));
}

QCPItemText *addClippingText(QCustomPlot *plot, const QFont &viewFont)
{
    auto *text = new QCPItemText(plot);
    text->setPositionAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    text->setTextAlignment(Qt::AlignCenter);
    // Placed by ratio of the axis rectangle, so the text stays in the middle when the ranges or
    // the plot's size change.
    text->position->setType(QCPItemPosition::ptAxisRectRatio);
    text->position->setCoords(0.5, 0.5);
    text->setText(QStringLiteral("Signal Clipping"));
    text->setFont(QFont(viewFont.family(), 20));
    text->setColor(Qt::red);
    text->setVisible(false);
    return text;
}

void queueReplot(QCustomPlot *plot)
{
    FrameClock::instance().request(plot);
}

} // namespace viewkit
