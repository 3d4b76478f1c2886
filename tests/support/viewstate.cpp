// Views as text (see viewstate.h).
#include "viewstate.h"

#include "signalrecorder.h"

#include <QLCDNumber>
#include <qcustomplot.h>

namespace viewstate {

namespace {

// Twelve significant digits, where QString::number gives six by default, so that small shifts of
// an axis still show in the text.
QString range(const QCPRange &r)
{
    return QString::number(r.lower, 'g', 12) + ' ' + QString::number(r.upper, 'g', 12);
}

} // namespace

QStringList plotsAndReadOuts(const QWidget &view)
{
    QStringList out;
    // The search covers nested children too; object names tell the plots apart in the text.
    for (QCustomPlot *plot : view.findChildren<QCustomPlot *>()) {
        for (int g = 0; g < plot->graphCount(); ++g) {
            QString points;
            // Points (1, 2.5) and (2, 3) of graph 0 give "name/0: 1,2.5 2,3 ", keys with up to
            // twelve digits and values with six.
            for (const QCPGraphData &p : *plot->graph(g)->data())
                points += QString::number(p.key, 'g', 12) + ',' + QString::number(p.value) + ' ';
            out << plot->objectName() + '/' + QString::number(g) + ": " + points;
        }
        out << plot->objectName() + " x " + range(plot->xAxis->range()) + " y " + range(plot->yAxis->range());
    }
    for (QLCDNumber *lcd : view.findChildren<QLCDNumber *>())
        out << lcd->objectName() + " = " + QString::number(lcd->value());
    return out;
}

QStringList emitted(const SignalRecorder &recorder)
{
    QStringList out;
    for (const SignalRecorder::Entry &e : recorder.entries())
        out << SignalRecorder::describe(e);
    return out;
}

} // namespace viewstate
