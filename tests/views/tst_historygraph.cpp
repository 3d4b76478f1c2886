// The time plots' history graph on a real QCustomPlot: what it stores of
// the points it is given (one per cell, hand-worked cells), and that what it
// draws is QCPGraph's own picture of every point given, drawn at once, frame
// by frame as the time axis moves and old points drop, after a clear, and
// on a scaled painter.
#include <QtTest>

#include "historygraph.h"
#include "rendersupport.h"

#include <QPainter>
#include <qcustomplot.h>

#include <cmath>
#include <random>
#include <vector>

using viewkit::HistoryGraph;

namespace {

constexpr double T0 = 1700000000.0;

struct Point {
    double key, value;
};

// A 3-pixel antialiased disc, as the output views' history curves have.
QPixmap disc(const QColor &colour)
{
    QPixmap p(3, 3);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, 3, 3));
    return p;
}

enum class Style { Disc, Square };

void styleGraph(QCPGraph *g, Style style)
{
    g->setLineStyle(QCPGraph::lsNone);
    if (style == Style::Disc) {
        g->setPen(QPen(Qt::blue));
        g->setScatterStyle(QCPScatterStyle(disc(Qt::blue)));
    } else {   // as the distance tab's markers
        g->setPen(QPen(Qt::black));
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, Qt::black, Qt::black, 4));
    }
}

// A plot with a time axis over [now - 29.75, now + 0.25] and values 0..50,
// no grid, no antialiasing of data; graph 0 a HistoryGraph or a QCPGraph.
struct Plot {
    QCustomPlot plot;
    QCPGraph *graph;
    HistoryGraph *history = nullptr;

    Plot(bool stamped, Style style)
    {
        plot.resize(700, 300);
        plot.setNotAntialiasedElements(QCP::aePlottables | QCP::aeScatters);
        for (QCPAxis *axis : {plot.xAxis, plot.yAxis})
            axis->grid()->setVisible(false);
        plot.yAxis->setRange(0, 50);
        if (stamped)
            graph = history = new HistoryGraph(plot.xAxis, plot.yAxis);
        else
            graph = plot.addGraph();
        graph->setAdaptiveSampling(false);
        styleGraph(graph, style);
        plot.show();   // replots draw on the shown size
        QVERIFY(QTest::qWaitForWindowExposed(&plot));
    }
    void show(double now) { plot.xAxis->setRange(now + 0.25, 30.0, Qt::AlignRight); }
    // The stamped plot stores thinned; the reference is given what it stored.
    void add(const Point &p)
    {
        if (history)
            history->addThinned(p.key, p.value);
        else
            graph->addData(p.key, p.value);
    }
    void copyPoints(const Plot &from) { graph->data()->set(*from.graph->data()); }
    QImage picture(double scale = 1.0)
    {
        if (scale != 1.0)
            return plot.toPixmap(plot.width(), plot.height(), scale).toImage();
        plot.replot();
        return plot.grab().toImage();
    }
    QRect area(double scale = 1.0) const
    {
        const QRect r = plot.axisRect()->rect();
        return QRect(r.topLeft() * scale, r.size() * scale);
    }
};

// Points of a record every 5 ms over [from, to): count targets at random values.
std::vector<Point> records(double from, double to, int targets, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> value(-2.0, 52.0);
    std::vector<Point> points;
    for (double t = from; t < to; t += 0.005)
        for (int i = 0; i < targets; ++i)
            points.push_back({t, value(random)});
    return points;
}

bool painted(const QImage &image, int x, int y)
{
    return image.pixel(x, y) != qRgb(255, 255, 255);
}

// Pixels of area painted in one picture with none painted within a pixel in
// the other, both ways; and the painted counts. The two drawings round a
// point's place apart by at most a pixel.
struct Comparison {
    int painted[2] = {0, 0};
    int unmatched[2] = {0, 0};
};

Comparison compare(const QImage &a, const QImage &b, const QRect &area)
{
    Comparison c;
    const QImage *images[2] = {&a, &b};
    for (int k = 0; k < 2; ++k) {
        const QImage &self = *images[k], &other = *images[1 - k];
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (!painted(self, x, y))
                    continue;
                ++c.painted[k];
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const QPoint q(x + dx, y + dy);
                        near = area.contains(q) && painted(other, q.x(), q.y());
                    }
                c.unmatched[k] += near ? 0 : 1;
            }
    }
    return c;
}

void expectSamePicture(const QImage &stamped, const QImage &reference, const QRect &area, const char *name)
{
    const Comparison c = compare(stamped, reference, area);
    if (c.unmatched[0] || c.unmatched[1]) {
        rendersupport::savePng(stamped, QStringLiteral("historygraph_%1_stamped").arg(name));
        rendersupport::savePng(reference, QStringLiteral("historygraph_%1_reference").arg(name));
    }
    QVERIFY2(c.painted[1] > 0, name);
    QCOMPARE(c.unmatched[0], 0);
    QCOMPARE(c.unmatched[1], 0);
    // Placement within a pixel, not smeared: about as many pixels painted.
    QVERIFY2(std::abs(c.painted[0] - c.painted[1]) <= c.painted[1] / 10,
             qPrintable(QStringLiteral("%1: %2 vs %3 pixels").arg(name).arg(c.painted[0]).arg(c.painted[1])));
}

} // namespace

class TestHistoryGraph : public QObject
{
    Q_OBJECT

private slots:
    // Values 0..1024 and a 1024 s span: cells of 1 in value and 1 s in time.
    void thinning_data()
    {
        QTest::addColumn<QVector<double>>("points");   // key, value pairs
        QTest::addColumn<bool>("clearBeforeLast");
        QTest::addColumn<int>("stored");
        const double n = qQNaN();
        QTest::newRow("same cell") << QVector<double>{0.1, 5.2, 0.9, 5.9} << false << 1;
        QTest::newRow("next value cell") << QVector<double>{0.1, 5.9, 0.2, 6.0} << false << 2;
        QTest::newRow("negative values") << QVector<double>{0.1, -0.5, 0.2, -0.1, 0.3, 0.1} << false << 2;
        QTest::newRow("next time bin") << QVector<double>{0.9, 5.5, 1.0, 5.5} << false << 2;
        QTest::newRow("a cell of an earlier bin again") << QVector<double>{0.5, 5.5, 1.5, 7.5, 1.6, 5.5} << false << 3;
        QTest::newRow("thirty values, three times") << [] {
            QVector<double> v;
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < 30; ++i)
                    v << 10.0 + 0.01 * r << 100.0 + 1.5 * i;
            return v;
        }() << false << 30;   // one bin: the second and third record add nothing
        QTest::newRow("cleared graph starts over") << QVector<double>{0.1, 5.5, 0.2, 5.5} << true << 1;
        QTest::newRow("not a number stored") << QVector<double>{0.1, n, 0.2, n} << false << 2;
    }
    void thinning()
    {
        QFETCH(QVector<double>, points);
        QFETCH(bool, clearBeforeLast);
        QFETCH(int, stored);
        QCustomPlot plot;
        plot.yAxis->setRange(0, 1024);
        auto *g = new HistoryGraph(plot.xAxis, plot.yAxis, 1024.0);
        QCOMPARE(plot.graphCount(), 1);
        QCOMPARE(plot.graph(0), g);
        for (int i = 0; i < points.size(); i += 2) {
            if (clearBeforeLast && i + 2 == points.size())
                g->data()->clear();
            g->addThinned(T0 + points[i], points[i + 1]);
        }
        QCOMPARE(g->dataCount(), stored);
    }

    void newValueRangeStartsOver()
    {
        QCustomPlot plot;
        plot.yAxis->setRange(0, 1024);
        auto *g = new HistoryGraph(plot.xAxis, plot.yAxis, 1024.0);
        g->addThinned(T0, 5.2);
        g->addThinned(T0, 5.4);
        QCOMPARE(g->dataCount(), 1);
        plot.yAxis->setRange(0, 102.4);   // cells of 0.1
        g->addThinned(T0, 5.3);
        g->addThinned(T0, 5.45);
        QCOMPARE(g->dataCount(), 3);
    }

    // Every point given to QCPGraph drawn as it draws them, in one draw.
    void drawsWhatQCPGraphDraws_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("targets");
        QTest::addColumn<double>("scale");
        QTest::newRow("discs, 2 targets") << int(Style::Disc) << 2 << 1.0;
        QTest::newRow("discs, 30 targets") << int(Style::Disc) << 30 << 1.0;
        QTest::newRow("squares, 5 targets") << int(Style::Square) << 5 << 1.0;
        QTest::newRow("discs, scaled painter") << int(Style::Disc) << 5 << 2.0;
    }
    void drawsWhatQCPGraphDraws()
    {
        QFETCH(int, style);
        QFETCH(int, targets);
        QFETCH(double, scale);
        Plot stamped(true, Style(style)), reference(false, Style(style));
        const double now = T0 + 30;
        for (Plot *p : {&stamped, &reference})
            p->show(now);
        for (const Point &point : records(T0 - 1, now, targets, 7))
            stamped.add(point);
        reference.copyPoints(stamped);
        const QImage a = stamped.picture(scale), b = reference.picture(scale);
        expectSamePicture(a, b, stamped.area(scale), QTest::currentDataTag());
    }

    // Thirty frames as a view draws them: the window moves a frame's time
    // (not whole pixels), records come, the oldest drop; each frame's picture
    // is QCPGraph's picture of the same points.
    void framesFollowTheTimeAxis()
    {
        Plot stamped(true, Style::Disc), reference(false, Style::Disc);
        double now = T0;
        std::vector<Point> all = records(T0 - 30, T0, 3, 11);
        for (const Point &p : all)
            stamped.add(p);
        unsigned seed = 100;
        for (int frame = 0; frame < 30; ++frame) {
            const double next = now + 0.0333 + 0.002 * (frame % 3);
            for (const Point &p : records(now, next, 3, ++seed))
                stamped.add(p);
            now = next;
            stamped.graph->data()->removeBefore(now - 20);   // a shorter span than the window
            reference.copyPoints(stamped);
            for (Plot *p : {&stamped, &reference})
                p->show(now);
            const QImage a = stamped.picture(), b = reference.picture();
            expectSamePicture(a, b, stamped.area(), qPrintable(QStringLiteral("frame%1").arg(frame)));
            if (QTest::currentTestFailed())
                return;
        }
        // No disc left of the dropped points: the left third holds only ticks.
        const QImage last = stamped.picture();
        const QRect area = stamped.area();
        const int dropped = int(stamped.plot.xAxis->coordToPixel(now - 20)) - 3;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x < dropped; ++x)
                QVERIFY2(qBlue(last.pixel(x, y)) <= qRed(last.pixel(x, y)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // A graph cleared and filled again between two draws shows only the new points.
    void clearedBetweenDraws()
    {
        Plot stamped(true, Style::Disc), reference(false, Style::Disc);
        for (Plot *p : {&stamped, &reference})
            p->show(T0 + 30);
        for (const Point &point : records(T0, T0 + 30, 4, 3))
            stamped.add(point);
        stamped.picture();
        stamped.graph->data()->clear();
        for (const Point &point : records(T0 + 29, T0 + 30, 2, 5))
            stamped.add(point);
        reference.copyPoints(stamped);
        expectSamePicture(stamped.picture(), reference.picture(), stamped.area(), "cleared");
        // Zoomed on the value axis: drawn anew.
        for (Plot *p : {&stamped, &reference})
            p->plot.yAxis->setRange(10, 30);
        expectSamePicture(stamped.picture(), reference.picture(), stamped.area(), "zoomed");
    }
};

QTEST_MAIN(TestHistoryGraph)
#include "tst_historygraph.moc"
