// Real clicks on plots in view tests: where on the widget a part of an axis
// lies, found by the axis's own hit test.
#ifndef PLOTSUPPORT_H
#define PLOTSUPPORT_H

#include <QPoint>
#include <qcustomplot.h>

namespace plotsupport {

// A point of plot where axis reports part; (-1, -1) when there is none.
QPoint pointOn(QCustomPlot &plot, QCPAxis *axis, QCPAxis::SelectablePart part);

} // namespace plotsupport

#endif // PLOTSUPPORT_H
