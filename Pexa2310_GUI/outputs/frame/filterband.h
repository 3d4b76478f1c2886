// The filter window drawn on an output view's target plot: a translucent
// green rectangle without border, made of a lower and an upper edge graph,
// the lower filled towards the upper with (0, 255, 0, alpha 50). The edges
// have no legend entries and no discs.
#ifndef FILTERBAND_H
#define FILTERBAND_H

class QCPGraph;
class QCustomPlot;

class FilterBand
{
public:
    // Adds the two edge graphs to plot (after the graphs it has).
    explicit FilterBand(QCustomPlot *plot);

    QCPGraph *lower() const { return m_lower; }
    QCPGraph *upper() const { return m_upper; }

    // The rectangle x0..x1 by y0..y1: the lower edge (x0, y0), (x1, y0), the
    // upper edge (x0, y1), (x1, y1).
    void show(double x0, double x1, double y0, double y1);

private:
    QCPGraph *m_lower;
    QCPGraph *m_upper;
};

#endif // FILTERBAND_H
