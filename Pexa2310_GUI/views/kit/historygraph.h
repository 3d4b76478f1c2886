// A history graph of the time plots: scatter points only (a disc, a square),
// thousands of them in 30 s of a fast line. Points are stored thinned: one
// is kept unless a point kept before lies in its cell, 1/CellsPerAxis of
// the span in time and of the value axis's range in value, under a pixel
// on plots under a thousand pixels, where the scatters cover several. They
// are drawn by stamping one picture of the scatter into an image per draw,
// which is then painted once, instead of painting each scatter: the same
// picture, at a fraction of the cost. A vector export, a scaled painter, a
// line style or a selection is drawn the way QCPGraph draws it.
#ifndef HISTORYGRAPH_H
#define HISTORYGRAPH_H

#include "timeaxis.h"

#include <QImage>
#include <QVector>
#include <qcustomplot.h>

#include <vector>

namespace viewkit {

class HistoryGraph : public QCPGraph
{
public:
    static constexpr int CellsPerAxis = 1024;

    // Registered with the axes' plot like QCustomPlot::addGraph's graphs.
    HistoryGraph(QCPAxis *keyAxis, QCPAxis *valueAxis, double span = TimeWindowSpan);

    // Adds (key, value) unless its cell holds a point already. Keys come in
    // time order; a cleared graph or a new value range starts over. Points
    // come this way only: the drawing counts them.
    void addThinned(double key, double value);

protected:
    void draw(QCPPainter *painter) override;

private:
    struct StampPixel {
        int dx, dy;     // from the stamp's anchor
        quint32 argb;   // premultiplied
    };
    bool stampable(const QCPPainter *painter) const;
    bool prepareStamp();   // true when the picture changed
    // Anchored at canvas pixel (x, y) + offset, painting up to lastColumn.
    void stamp(double x, double y, int lastColumn);
    void scroll(int columns);
    void clearColumns(int last);

    double m_span;
    qint64 m_bin = 0;
    double m_step = 0;
    std::vector<qint64> m_cells;   // sorted: the value cells kept in m_bin
    double m_lastKey = 0;
    quint64 m_added = 0;           // points stored by addThinned

    // The scatter's picture, as the pixels it paints around its anchor, and
    // what it was drawn from.
    QVector<StampPixel> m_stamp;
    QPointF m_anchorOffset;   // a point at p is anchored at p + offset, rounded
    QRect m_stampBounds;      // of the (dx, dy)
    QCPScatterStyle m_stampStyle;
    QPen m_stampPen;
    bool m_stampAntialiased = false;
    bool m_hasStamp = false;

    // The points drawn so far, scrolled with the time axis: column 0 shows
    // m_canvasKey, a column is a pixel of the key axis. Each draw stamps only
    // the points added since the last one; a change of size, value range,
    // picture or of the stored points out of the usual order redraws all.
    QImage m_canvas;
    bool m_canvasValid = false;
    double m_canvasKey = 0;
    double m_canvasKeySpan = 0;
    QCPRange m_canvasValues;
    bool m_canvasValuesReversed = false;
    QCPAxis::ScaleType m_canvasValueScale = QCPAxis::stLinear;
    int m_top = 0, m_bottom = -1;   // rows holding stamps
    quint64 m_drawn = 0;            // m_added at the last draw
    int m_sizeAtDraw = 0;
};

} // namespace viewkit

#endif // HISTORYGRAPH_H
