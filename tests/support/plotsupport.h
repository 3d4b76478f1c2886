// Plots in view tests: where on the widget a part of an axis lies, found by
// the axis's own hit test, for real clicks; the data a graph holds.
#ifndef PLOTSUPPORT_H
#define PLOTSUPPORT_H

#include <QPoint>
#include <qcustomplot.h>

namespace plotsupport {

// A point of plot where axis reports part; (-1, -1) when there is none.
QPoint pointOn(QCustomPlot &plot, QCPAxis *axis, QCPAxis::SelectablePart part);

// Graph g's values or keys as the plot holds them (empty without graph g).
QVector<double> graphValues(QCustomPlot *plot, int g);
QVector<double> graphKeys(QCustomPlot *plot, int g);

} // namespace plotsupport

#endif // PLOTSUPPORT_H
