// The filter window of the target plots (see filterband.h).
#include "filterband.h"

#include <qcustomplot.h>

FilterBand::FilterBand(QCustomPlot *plot)
{
    // Fully transparent edges leave just the fill visible. The plot owns both graphs, so they are
    // not deleted here.
    const QPen transparent(QColor(0, 0, 0, 0), 0);
    m_lower = plot->addGraph();
    m_upper = plot->addGraph();
    for (QCPGraph *edge : {m_lower, m_upper}) {
        edge->setPen(transparent);
        edge->setLineStyle(QCPGraph::lsLine);
        edge->setScatterStyle(QCPScatterStyle::ssNone);
        edge->removeFromLegend();
    }
    m_lower->setBrush(QBrush(QColor(0, 255, 0, 50)));
    m_lower->setChannelFillGraph(m_upper);
}

void FilterBand::show(double x0, double x1, double y0, double y1)
{
    // Without clearing, earlier windows' points would remain. show(2, 5, 1, 3) draws edges at
    // heights 1 and 3 from 2 to 5; the caller has to replot.
    m_lower->data()->clear();
    m_lower->addData(x0, y0);
    m_lower->addData(x1, y0);
    m_upper->data()->clear();
    m_upper->addData(x0, y1);
    m_upper->addData(x1, y1);
}
