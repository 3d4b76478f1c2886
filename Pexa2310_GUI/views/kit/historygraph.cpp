// History graphs, thinned and stamped (see historygraph.h).
#include "historygraph.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace viewkit {

namespace {

// src over dst, both premultiplied ARGB.
inline quint32 over(quint32 src, quint32 dst)
{
    // Works on two channels per multiply: under the 0xff00ff mask each byte has 16 bits of room,
    // enough for 255 * 255. Adding the high byte and 0x80 before the shift divides by 255 with
    // rounding. Half red 0x80800000 over opaque white: keep is 127, each white channel becomes
    // 127, the result is 0xffff7f7f.
    const quint32 alpha = src >> 24;
    if (alpha == 255)
        return src;
    const quint32 keep = 255 - alpha;
    quint32 rb = (dst & 0xff00ff) * keep;
    rb = ((rb + ((rb >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    quint32 ag = ((dst >> 8) & 0xff00ff) * keep;
    ag = (ag + ((ag >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return src + (rb | ag);
}

bool samePicture(const QCPScatterStyle &a, const QCPScatterStyle &b)
{
    // Pixmaps compare by cache key, not by pixels: an equal pixmap made anew only costs a rebuilt
    // stamp and a full redraw.
    return a.shape() == b.shape() && a.size() == b.size() && a.pen() == b.pen() && a.brush() == b.brush()
           && a.pixmap().cacheKey() == b.pixmap().cacheKey() && a.customPath() == b.customPath();
}

} // namespace

HistoryGraph::HistoryGraph(QCPAxis *keyAxis, QCPAxis *valueAxis, double span) : QCPGraph(keyAxis, valueAxis), m_span(span)
{
    // The base constructor has registered the graph already, so graphCount() includes it and a
    // plot's first graph is "Graph 0".
    setName(QLatin1String("Graph ") + QString::number(parentPlot()->graphCount() - 1));
    setLineStyle(lsNone);
}

void HistoryGraph::addThinned(double key, double value)
{
    if (data()->isEmpty() || key < m_lastKey)
        m_canvasValid = false;   // cleared, or not in time order: drawn anew
    m_lastKey = key;
    // Cells count from zero, not from the range's lower end, so panning the value axis keeps them.
    // With a span of 10.24 and a value range of size 1024, bins are 0.01 wide and cells 1 high:
    // (0.025, 3.7) falls in bin 2, cell 3, and a following (0.028, 3.2) is dropped.
    const double step = valueAxis()->range().size() / CellsPerAxis;
    const double bin = std::floor(key / (m_span / CellsPerAxis)), cell = std::floor(value / step);
    // Beyond what a cell index holds (or no range to divide): stored as it is.
    constexpr double limit = 1e15;
    if (step > 0 && std::abs(bin) < limit && std::abs(cell) < limit) {
        // Only the current bin's cells are remembered. A zoomed value axis changes the step, which
        // makes the old cell numbers meaningless, so they go too.
        if (data()->isEmpty() || qint64(bin) != m_bin || step != m_step) {
            m_bin = qint64(bin);
            m_step = step;
            m_cells.clear();
        }
        const auto at = std::lower_bound(m_cells.begin(), m_cells.end(), qint64(cell));
        if (at != m_cells.end() && *at == qint64(cell))
            return;
        m_cells.insert(at, qint64(cell));
    }
    // Storing and counting belong together: draw() takes m_added - m_drawn as the number of new
    // points at the end of the data.
    addData(key, value);
    ++m_added;
}

bool HistoryGraph::stampable(const QCPPainter *painter) const
{
    if (!keyAxis() || !valueAxis())
        return false;
    // The canvas is painted pixel for pixel, so the painter may only be shifted by whole pixels.
    // The key axis must be horizontal, linear and not reversed because canvas columns are computed
    // from keys and scrolled left; the value axis is free, since coordToPixel handles its scale
    // and direction.
    const QTransform t = painter->transform();
    return lineStyle() == lsNone && !scatterStyle().isNone() && scatterSkip() == 0 && selection().isEmpty()
           && !painter->modes().testFlag(QCPPainter::pmVectorized) && t.type() <= QTransform::TxTranslate
           && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy())
           && keyAxis()->orientation() == Qt::Horizontal && keyAxis()->scaleType() == QCPAxis::stLinear
           && !keyAxis()->rangeReversed();
}

bool HistoryGraph::prepareStamp()
{
    // The rule applyScattersAntialiasingHint follows.
    bool antialiased = antialiasedScatters();
    if (parentPlot()->notAntialiasedElements().testFlag(QCP::aeScatters))
        antialiased = false;
    else if (parentPlot()->antialiasedElements().testFlag(QCP::aeScatters))
        antialiased = true;
    // The graph's pen counts as well, because a scatter style without a pen of its own is drawn
    // with it.
    if (m_hasStamp && samePicture(m_stampStyle, scatterStyle()) && m_stampPen == pen()
        && m_stampAntialiased == antialiased)
        return false;
    m_stampStyle = scatterStyle();
    m_stampPen = pen();
    m_stampAntialiased = antialiased;
    m_hasStamp = true;
    m_stamp.clear();

    QImage picture;
    int originX = 0, originY = 0;
    if (scatterStyle().shape() == QCPScatterStyle::ssPixmap) {
        // As QCPScatterStyle places a pixmap: its top left at the rounded corner.
        picture = scatterStyle().pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        m_anchorOffset = QPointF(-picture.width() * 0.5, -picture.height() * 0.5);
    } else {
        const QPen p = scatterStyle().isPenDefined() ? scatterStyle().pen() : pen();
        // Room for half the shape, the pen (a width of 0 still paints a pixel) and a spare pixel.
        // Size 6 with a pen of 1 gives ceil(3 + 1) + 1 = 5: an 11 x 11 image centred on (5, 5).
        const int radius = int(std::ceil(scatterStyle().size() * 0.5 + qMax(1.0, p.widthF()))) + 1;
        picture = QImage(2 * radius + 1, 2 * radius + 1, QImage::Format_ARGB32_Premultiplied);
        picture.fill(0);
        QCPPainter painter(&picture);
        painter.setAntialiasing(antialiased);
        scatterStyle().applyTo(&painter, pen());
        scatterStyle().drawShape(&painter, radius, radius);
        painter.end();
        originX = originY = radius;
        m_anchorOffset = QPointF();
    }
    m_stampBounds = QRect();
    // Only pixels that paint something are kept, relative to the anchor; a picture without any
    // leaves the stamp empty and draw() paints nothing.
    for (int y = 0; y < picture.height(); ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] >> 24) {
                m_stamp.append({x - originX, y - originY, line[x]});
                m_stampBounds |= QRect(x - originX, y - originY, 1, 1);
            }
    }
    return true;
}

void HistoryGraph::stamp(double x, double y, int lastColumn)
{
    x += m_anchorOffset.x();
    y += m_anchorOffset.y();
    const int width = m_canvas.width(), height = m_canvas.height();
    // Tested on doubles, before qRound, since a far point may not fit an int. The negated form
    // also rejects NaN, and the extra pixel on each side allows for rounding.
    if (!(x + m_stampBounds.right() > -1 && x + m_stampBounds.left() < width + 1
          && y + m_stampBounds.bottom() > -1 && y + m_stampBounds.top() < height + 1))
        return;   // off the canvas (or not a number)
    const int ax = qRound(x), ay = qRound(y);
    const int x0 = ax + m_stampBounds.left(), x1 = ax + m_stampBounds.right();
    const int y0 = ay + m_stampBounds.top(), y1 = ay + m_stampBounds.bottom();
    const auto stride = m_canvas.bytesPerLine() / int(sizeof(quint32));
    auto *pixels = reinterpret_cast<quint32 *>(m_canvas.bits());
    const int right = qMin(width - 1, lastColumn);
    if (x0 >= 0 && y0 >= 0 && x1 <= right && y1 < height) {
        for (const StampPixel &s : qAsConst(m_stamp)) {
            quint32 &d = pixels[(ay + s.dy) * stride + ax + s.dx];
            d = over(s.argb, d);
        }
    } else {
        for (const StampPixel &s : qAsConst(m_stamp)) {
            const int px = ax + s.dx, py = ay + s.dy;
            if (px >= 0 && py >= 0 && px <= right && py < height) {
                quint32 &d = pixels[py * stride + px];
                d = over(s.argb, d);
            }
        }
    }
    // Clamped to the canvas, because scroll() and clearColumns() take these rows as scan line
    // numbers.
    m_top = qMin(m_top, qMax(y0, 0));
    m_bottom = qMax(m_bottom, qMin(y1, height - 1));
}

// The canvas moved left by columns; what comes in on the right is empty.
void HistoryGraph::scroll(int columns)
{
    const int width = m_canvas.width();
    for (int y = m_top; y <= m_bottom; ++y) {
        auto *line = reinterpret_cast<quint32 *>(m_canvas.scanLine(y));
        // Source and target overlap, hence memmove. draw() scrolls by the canvas width at most, so
        // the size cannot go negative.
        std::memmove(line, line + columns, size_t(width - columns) * sizeof(quint32));
        std::fill(line + width - columns, line + width, 0u);
    }
}

// Columns 0 .. last emptied.
void HistoryGraph::clearColumns(int last)
{
    const int count = qMin(last + 1, m_canvas.width());
    if (count <= 0)
        return;
    for (int y = m_top; y <= m_bottom; ++y) {
        auto *line = reinterpret_cast<quint32 *>(m_canvas.scanLine(y));
        std::fill(line, line + count, 0u);
    }
}

void HistoryGraph::draw(QCPPainter *painter)
{
    if (!stampable(painter)) {
        // What QCPGraph draws never reaches the canvas, so the next stamped draw starts from
        // scratch.
        m_canvasValid = false;
        QCPGraph::draw(painter);
        return;
    }
    QCPAxis *keys = keyAxis(), *values = valueAxis();
    if (keys->range().size() <= 0 || data()->isEmpty())
        return;
    const QRect area = clipRect();
    if (area.isEmpty())
        return;
    const bool newPicture = prepareStamp();
    if (m_stamp.isEmpty())
        return;

    const QCPRange shown = keys->range();
    const double column = shown.size() / area.width();
    const int size = dataCount();
    const quint64 fresh = m_added - m_drawn;
    // The time window's size is "upper - lower" of large keys: it varies in
    // its last bits as the window moves, by far less than a pixel.
    const bool sameSpan = std::abs(shown.size() - m_canvasKeySpan) < 0.01 * column;
    // The two count checks catch stored points that do not fit the bookkeeping: fewer in the graph
    // than were added since the last draw, or more than the last size plus the added ones.
    bool anew = !m_canvasValid || newPicture || m_canvas.size() != area.size() || !sameSpan
                || values->range() != m_canvasValues || values->rangeReversed() != m_canvasValuesReversed
                || values->scaleType() != m_canvasValueScale || fresh > quint64(size)
                || quint64(size) > quint64(m_sizeAtDraw) + fresh;
    if (!anew) {
        // Where column 0 sits now; a whole column's move scrolls the canvas.
        const double offset = (m_canvasKey - shown.lower) / column;
        // With 0.05 per column, m_canvasKey 100 and a lower end now at 100.13, offset is -2.6: the
        // canvas scrolls 3 columns and m_canvasKey becomes 100.15, within half a column of the
        // axis. A move back, or by a canvas width or more, redraws, as the columns needed are not
        // on the canvas.
        if (!(std::abs(offset) < area.width()) || offset > 0.5) {
            anew = true;
        } else if (const int moved = -qRound(offset); moved > 0) {
            scroll(moved);
            m_canvasKey += moved * column;
        }
    }
    if (anew) {
        if (m_canvas.size() != area.size())
            m_canvas = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        m_canvas.fill(0);
        m_canvasKey = shown.lower;
        m_top = m_canvas.height();
        m_bottom = -1;
    }
    // Measured from m_canvasKey, not from the axis's lower end, so new stamps land on the same
    // column grid as those already painted.
    const auto stampPoint = [&](const QCPGraphData &p, int lastColumn = std::numeric_limits<int>::max()) {
        stamp((p.key - m_canvasKey) / column, values->coordToPixel(p.value) - area.top(), lastColumn);
    };
    if (anew) {
        QCPGraphDataContainer::const_iterator begin, end;
        getVisibleDataBounds(begin, end, QCPDataRange(0, size));
        std::for_each(begin, end, [&](const QCPGraphData &p) { stampPoint(p); });
    } else {
        std::for_each(data()->constEnd() - int(fresh), data()->constEnd(), [&](const QCPGraphData &p) { stampPoint(p); });
        // Points dropped from the front leave no disc behind: the columns
        // they may have painted emptied, and the points kept that paint
        // there stamped again within them. (Off the canvas with a span
        // longer than the window.)
        const auto anchor = [&](double key) { return qRound((key - m_canvasKey) / column + m_anchorOffset.x()); };
        // The first point kept bounds what dropped ones could reach. Anchored at column 4 with a
        // stamp reaching 3 to the right, it gives 7: columns 0 to 7 are emptied and each point
        // whose stamp starts at 7 or before is stamped again. Stopping at column 7 keeps
        // translucent edge pixels further right from being blended twice.
        const int dropped = anchor(data()->constBegin()->key) + m_stampBounds.right();
        if (dropped >= 0) {
            clearColumns(dropped);
            for (auto it = data()->constBegin(); it != data()->constEnd(); ++it) {
                if (anchor(it->key) + m_stampBounds.left() > dropped)
                    break;
                stampPoint(*it, dropped);
            }
        }
    }
    m_canvasValid = true;
    m_canvasKeySpan = shown.size();
    m_canvasValues = values->range();
    m_canvasValuesReversed = values->rangeReversed();
    m_canvasValueScale = values->scaleType();
    // The next draw counts its new points from here.
    m_drawn = m_added;
    m_sizeAtDraw = size;
    if (m_bottom >= m_top)
        painter->drawImage(QPoint(area.left(), area.top() + m_top), m_canvas,
                           QRect(0, m_top, m_canvas.width(), m_bottom - m_top + 1));
}

} // namespace viewkit
