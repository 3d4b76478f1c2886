// Points on plots for real clicks (see plotsupport.h).
#include "plotsupport.h"

namespace plotsupport {

QPoint pointOn(QCustomPlot &plot, QCPAxis *axis, QCPAxis::SelectablePart part)
{
    const QRect r = plot.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); x += 7) {
            QVariant details;
            if (axis->selectTest(QPointF(x, y), false, &details) >= 0
                && details.value<QCPAxis::SelectablePart>() == part)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

QVector<double> graphValues(QCustomPlot *plot, int g)
{
    QVector<double> out;
    if (g >= plot->graphCount())
        return out;
    for (auto it = plot->graph(g)->data()->constBegin(); it != plot->graph(g)->data()->constEnd(); ++it)
        out << it->value;
    return out;
}

QVector<double> graphKeys(QCustomPlot *plot, int g)
{
    QVector<double> out;
    if (g >= plot->graphCount())
        return out;
    for (auto it = plot->graph(g)->data()->constBegin(); it != plot->graph(g)->data()->constEnd(); ++it)
        out << it->key;
    return out;
}

} // namespace plotsupport
