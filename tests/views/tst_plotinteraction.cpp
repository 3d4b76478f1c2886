// The view kit's plot support on a real QCustomPlot: the 10 s "hh:mm:ss"
// time ticker in local time, the 30 s time window and history span, the
// mouse conventions (drag and zoom limited to a selected axis, axes and
// graphs selected with their partners, also by real clicks), the two
// double-click fits, context menus, the clipping text and queued replots
// on the frame clock (visible plots once a frame, hidden ones when shown).
#include <QtTest>

#include "frameclock.h"
#include "manualframeclock.h"
#include "plotinteraction.h"
#include "plotsupport.h"
#include "rendersupport.h"
#include "timeaxis.h"

#include <QLCDNumber>
#include <QMenu>
#include <qcustomplot.h>

#include <ctime>
#include <memory>

using namespace viewkit;

namespace {

// Counts one event type of the objects it is installed on.
class EventCounter : public QObject
{
public:
    EventCounter(QEvent::Type type, int *count) : m_type(type), m_count(count) {}

protected:
    // Returning false passes the event on, so a counted widget still paints itself as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    // Not owned: the int belongs to whoever made the counter and must live as long as events can
    // arrive.
    int *m_count;
};

// A shown window paced by the frame clock, with a read-out whose paints are counted.
struct PacedReadOut {
    // Members are destroyed in reverse order: the counter goes first, and Qt drops a destroyed
    // filter by itself, so the window and its read-out can never report a paint to a dead counter.
    QWidget window;
    // The window is the parent and deletes the read-out.
    QLCDNumber *lcd = new QLCDNumber(&window);
    int paints = 0;
    EventCounter counter{QEvent::Paint, &paints};

    // Pacing and the filter are in place before the window is shown, so the very first paint is
    // already paced and counted. The constructor doesn't wait for the window to appear; tests wait
    // for exposure themselves and then reset the count.
    PacedReadOut()
    {
        lcd->resize(200, 80);
        FrameClock::instance().paceWindow(&window);
        lcd->installEventFilter(&counter);
        window.show();
    }
};

// 2023-11-14 22:13:20 UTC.
constexpr double Epoch1700000000 = 1700000000.0;

// Changing TZ alone is not enough: tzset makes the C library read the variable again. The strings
// are in POSIX form, where the sign is the reverse of the usual one: "IST-5:30" is 5:30 ahead of
// UTC and "BRT3" is three hours behind.
void setZone(const char *tz)
{
    qputenv("TZ", tz);
    tzset();
}

// Gives the caller a shown plot of its own with two empty graphs and both main axes at 0 to 100,
// the ranges later checks start from. The result is null when the window isn't exposed in time, so
// callers test it before use.
std::unique_ptr<QCustomPlot> plotWithGraphs()
{
    auto plot = std::make_unique<QCustomPlot>();
    plot->resize(400, 300);
    // Clicks and wheel events change nothing in a QCustomPlot unless the matching interaction is
    // on, so the tests with real mouse events depend on these flags.
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectLegend
                          | QCP::iSelectPlottables);
    // This shows the top and right axes and makes them follow the ranges of the bottom and left
    // ones. It also turns their tick labels off, so the two calls that turn them on have to come
    // after it.
    plot->axisRect()->setupFullAxesBox(true);
    plot->xAxis2->setTickLabels(true);
    plot->yAxis2->setTickLabels(true);
    plot->legend->setVisible(true);
    // Only the entries can be selected, not the legend box as a whole.
    plot->legend->setSelectableParts(QCPLegend::spItems);
    plot->addGraph()->setName(QStringLiteral("first"));
    plot->addGraph()->setName(QStringLiteral("second"));
    plot->xAxis->setRange(0, 100);
    plot->yAxis->setRange(0, 100);
    plot->show();
    if (!QTest::qWaitForWindowExposed(plot.get()))
        return nullptr;
    plot->replot();
    QTest::qWait(10);   // replots the layout queued for itself
    return plot;
}

// Asks the axis's ticker directly, so nothing has to be drawn. The label at an index belongs to
// the tick at the same index, and ticks is filled for the caller.
QStringList tickLabels(QCPAxis *axis, QVector<double> *ticks)
{
    QVector<QString> labels;
    axis->ticker()->generate(axis->range(), QLocale::c(), QLatin1Char('g'), 6, *ticks, nullptr, &labels);
    return labels.toList();
}

// The pair of parts that coupleSelection is expected to leave selected on both axes of a
// direction.
const QCPAxis::SelectableParts LineAndLabels = QCPAxis::spAxis | QCPAxis::spTickLabels;

} // namespace

// Each test builds its own plot or window. What outlives a test is the process's time zone, which
// cleanup resets, and the single FrameClock instance. Tests that need exact control over drawing
// create a ManualFrameClock first and draw by calling tick(); the others run on the real clock and
// wait with the QTRY macros.
class tst_plotinteraction : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test and every data row, even when a failed check has left the test early,
    // so no zone leaks into the next one.
    void cleanup() { setZone("UTC"); }

    void timeTicker_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<double>("span");
        QTest::addColumn<QStringList>("labels");
        // The range starts 3.5 s after 22:13:20, at 22:13:23.5, and ends 30 s later at 22:13:53.5.
        // The ticks inside are therefore 22:13:30, :40 and :50, on round local times and not
        // counted from the start of the range.
        QTest::newRow("UTC, 30 s") << QByteArray("UTC") << 30.0
                                   << QStringList{"22:13:30", "22:13:40", "22:13:50"};
        QTest::newRow("UTC+5:30, 30 s") << QByteArray("IST-5:30") << 30.0
                                        << QStringList{"03:43:30", "03:43:40", "03:43:50"};
        QTest::newRow("UTC-3, 30 s") << QByteArray("BRT3") << 30.0
                                     << QStringList{"19:13:30", "19:13:40", "19:13:50"};
        // A wide range still ticks every 10 s.
        QTest::newRow("UTC, 70 s") << QByteArray("UTC") << 70.0
                                   << QStringList{"22:13:30", "22:13:40", "22:13:50", "22:14:00",
                                                  "22:14:10", "22:14:20", "22:14:30"};
    }

    void timeTicker()
    {
        QFETCH(QByteArray, zone);
        QFETCH(double, span);
        QFETCH(QStringList, labels);
        // The zone has to be set before the labels are made, as they are in local time.
        setZone(zone.constData());
        QCustomPlot plot;
        useTimeTicker(plot.xAxis);
        plot.xAxis->setRange(Epoch1700000000 + 3.5, Epoch1700000000 + 3.5 + span);
        QVector<double> ticks;
        const QStringList got = tickLabels(plot.xAxis, &ticks);
        // Ticks outside the range come too; look at those inside.
        QStringList inside;
        QVector<double> insideTicks;
        for (int i = 0; i < ticks.size(); ++i) {
            // The index is shared by ticks and labels, so both lists are filtered together and
            // stay in step.
            if (plot.xAxis->range().contains(ticks[i])) {
                inside << got[i];
                insideTicks << ticks[i];
            }
        }
        QCOMPARE(inside, labels);
        for (int i = 1; i < insideTicks.size(); ++i)
            QCOMPARE(insideTicks[i] - insideTicks[i - 1], 10.0);
    }

    void timeWindowAndSpan()
    {
        QCustomPlot plot;
        // The window is 30 s wide and ends 0.25 s after the given time: 1000.5 + 0.25 = 1000.75
        // and 1000.75 - 30 = 970.75.
        showTimeWindow(plot.xAxis, 1000.5);
        QCOMPARE(plot.xAxis->range().lower, 970.75);
        QCOMPARE(plot.xAxis->range().upper, 1000.75);

        QCPGraph *history = plot.addGraph();
        for (double key : {960.0, 967.9, 968.0, 969.99, 970.0, 985.0, 1000.0})
            history->addData(key, 1.0);
        // The limit is 1000 - 32 = 968. A point exactly on it stays, while 967.9 goes along with
        // 960, which leaves five of the seven.
        dropOlderThan(history, 1000.0, 32.0);   // the 2310 view's span
        QCOMPARE(history->data()->size(), 5);
        QCOMPARE(history->data()->constBegin()->key, 968.0);
        // Now the limit is 970, so 968 and 969.99 go and three points stay.
        dropOlderThan(history, 1000.0, 30.0);
        QCOMPARE(history->data()->size(), 3);
        QCOMPARE(history->data()->constBegin()->key, 970.0);
    }

    // Press and wheel: a selected axis line limits dragging and zooming.
    void dragAndZoomFollowTheSelectedAxis_data()
    {
        // Selected parts and directions travel through the table as plain ints and are cast back
        // in the test.
        QTest::addColumn<int>("bottom");   // selected parts
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("direction");
        QTest::newRow("nothing selected") << 0 << 0 << int(Qt::Horizontal | Qt::Vertical);
        QTest::newRow("bottom axis line") << int(QCPAxis::spAxis) << 0 << int(Qt::Horizontal);
        QTest::newRow("bottom line and labels") << int(LineAndLabels) << 0 << int(Qt::Horizontal);
        QTest::newRow("left axis line") << 0 << int(QCPAxis::spAxis) << int(Qt::Vertical);
        QTest::newRow("both: the bottom wins") << int(QCPAxis::spAxis) << int(QCPAxis::spAxis) << int(Qt::Horizontal);
        // Only the axis line counts. With just the tick labels selected, both directions stay
        // free, which is why coupleSelection has to add the line after a click on the labels.
        QTest::newRow("bottom tick labels alone") << int(QCPAxis::spTickLabels) << 0 << int(Qt::Horizontal | Qt::Vertical);
    }

    void dragAndZoomFollowTheSelectedAxis()
    {
        QFETCH(int, bottom);
        QFETCH(int, left);
        QFETCH(int, direction);
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        plot->xAxis->setSelectedParts(QCPAxis::SelectableParts(bottom));
        plot->yAxis->setSelectedParts(QCPAxis::SelectableParts(left));
        // Drag and zoom are limited separately: after this call only the drag direction has
        // changed, and the zoom still covers both directions until its own call.
        limitDragToSelectedAxis(plot.get());
        QCOMPARE(int(plot->axisRect()->rangeDrag()), direction);
        QCOMPARE(int(plot->axisRect()->rangeZoom()), int(Qt::Horizontal | Qt::Vertical));
        limitZoomToSelectedAxis(plot.get());
        QCOMPARE(int(plot->axisRect()->rangeZoom()), direction);
    }

    void selectionCouplesPartners()
    {
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        // Tick labels of the top axis: both x axes get line and labels.
        plot->xAxis2->setSelectedParts(QCPAxis::spTickLabels);
        // The direct setters used in this test don't do any coupling; this call does it for axes,
        // graphs and legend at once.
        coupleSelection(plot.get());
        QCOMPARE(plot->xAxis->selectedParts(), LineAndLabels);
        QCOMPARE(plot->xAxis2->selectedParts(), LineAndLabels);
        // Coupling stays within one direction, so the y axes remain unselected.
        QCOMPARE(plot->yAxis->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spNone));
        QCOMPARE(plot->yAxis2->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spNone));

        // A graph selects its legend item, a legend item its graph.
        plot->graph(0)->addData(1, 1);
        plot->graph(0)->addData(2, 2);
        // Graph 1 needs a point of its own: a plottable counts as selected only when its selection
        // isn't empty, and the full range of an empty graph would be.
        plot->graph(1)->addData(3, 3);
        // The end of a data range is exclusive, so this selects only the first of two points.
        // Coupling is expected to widen it to the whole graph, 0 to 2.
        plot->graph(0)->setSelection(QCPDataSelection(QCPDataRange(0, 1)));
        plot->legend->itemWithPlottable(plot->graph(1))->setSelected(true);
        coupleSelection(plot.get());
        QVERIFY(plot->legend->itemWithPlottable(plot->graph(0))->selected());
        QCOMPARE(plot->graph(0)->selection(), QCPDataSelection(plot->graph(0)->data()->dataRange()));
        QVERIFY(plot->graph(1)->selected());
        QVERIFY(plot->legend->itemWithPlottable(plot->graph(1))->selected());
    }

    // As a view wires it: real clicks on the plot.
    void clicksOnARealPlot()
    {
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        // The plot emits mousePress and mouseWheel before it handles the event itself, so a limit
        // set here already applies to the same press or wheel step.
        connect(plot.get(), &QCustomPlot::mousePress, this, [&] { limitDragToSelectedAxis(plot.get()); });
        connect(plot.get(), &QCustomPlot::mouseWheel, this, [&] { limitZoomToSelectedAxis(plot.get()); });
        connect(plot.get(), &QCustomPlot::selectionChangedByUser, this, [&] { coupleSelection(plot.get()); });
        const QPoint labels = plotsupport::pointOn(*plot, plot->xAxis, QCPAxis::spTickLabels);
        // A negative x means there is no point to click on, and the rest of the test would say
        // nothing.
        QVERIFY(labels.x() >= 0);
        QTest::mouseClick(plot.get(), Qt::LeftButton, Qt::NoModifier, labels);
        QCOMPARE(plot->xAxis->selectedParts(), LineAndLabels);
        QCOMPARE(plot->xAxis2->selectedParts(), LineAndLabels);
        // Now a wheel zooms horizontally only, and a press drags so.
        const QPoint c = plot->axisRect()->rect().center();
        // An angle delta of 120 is one ordinary wheel notch; being positive, it zooms in.
        QWheelEvent wheel(c, plot->mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        // sendEvent delivers at once, so the results can be checked on the next lines without
        // waiting.
        QApplication::sendEvent(plot.get(), &wheel);
        QCOMPARE(plot->axisRect()->rangeZoom(), Qt::Horizontal);
        // The y range is untouched, so the limit was in force for this wheel event and not just
        // for the next one.
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 100));
        QVERIFY(plot->xAxis->range().size() < 100);
        QTest::mousePress(plot.get(), Qt::LeftButton, Qt::NoModifier, c);
        QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Horizontal);
        // Released without moving, the click selects nothing: both directions again.
        QTest::mouseRelease(plot.get(), Qt::LeftButton, Qt::NoModifier, c);
        QCOMPARE(plot->xAxis->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spNone));
        // The direction is worked out anew at a press, so it takes a second press to see that the
        // cleared selection has freed the drag.
        QTest::mousePress(plot.get(), Qt::LeftButton, Qt::NoModifier, c);
        QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Horizontal | Qt::Vertical);
        QTest::mouseRelease(plot.get(), Qt::LeftButton, Qt::NoModifier, c);
    }

    void fits_data()
    {
        QTest::addColumn<int>("margin");
        QTest::addColumn<QVector<QPointF>>("first");
        QTest::addColumn<QVector<QPointF>>("second");
        QTest::addColumn<bool>("onlyFirst");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<QRectF>("axes");   // x from left to right, y from top to bottom
        const int one = int(FitMargin::One);
        const int tenth = int(FitMargin::TenthOfSmallestKey);
        using P = QVector<QPointF>;
        // Keys run from 2 to 4 and values from -3 to 9 over both graphs. One unit on each side
        // gives 1 to 5 and -4 to 10.
        QTest::newRow("margin 1 over both graphs")
            << one << P{{2, 5}, {4, -3}} << P{{3, 9}} << false << true << QRectF(QPointF(1, -4), QPointF(5, 10));
        // The second graph's point at (30, 90) must have no effect: values now run from -3 to 5,
        // which gives -4 to 6.
        QTest::newRow("margin 1 over the first only")
            << one << P{{2, 5}, {4, -3}} << P{{30, 90}} << true << true << QRectF(QPointF(1, -4), QPointF(5, 6));
        // The smallest key is 10, so the margin is 1, and the value axis gets that same margin: 3
        // to 8 becomes 2 to 9.
        QTest::newRow("tenth of the smallest key on both axes")
            << tenth << P{{10, 3}, {20, 8}} << P{} << false << true << QRectF(QPointF(9, 2), QPointF(21, 9));
        // A tenth of 0 is 0, so there is no margin at all.
        QTest::newRow("keys from 0 fit exactly")
            << tenth << P{{0, -7}, {2047, 900}} << P{} << false << true << QRectF(QPointF(0, -7), QPointF(2047, 900));
        QTest::newRow("empty plot: nothing") << one << P{} << P{} << false << false << QRectF();
        // Keys of 1000000 and above are treated like missing data, so the fit reports false just
        // as for an empty plot.
        QTest::newRow("keys at the sentinel count as none")
            << one << P{{1000000, 5}, {2000000, 6}} << P{} << false << false << QRectF();
    }

    void fits()
    {
        QFETCH(int, margin);
        QFETCH(QVector<QPointF>, first);
        QFETCH(QVector<QPointF>, second);
        QFETCH(bool, onlyFirst);
        QFETCH(bool, fitted);
        QFETCH(QRectF, axes);
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        for (const QPointF &p : first)
            plot->graph(0)->addData(p.x(), p.y());
        for (const QPointF &p : second)
            plot->graph(1)->addData(p.x(), p.y());
        int replots = 0;
        // Connected only after plotWithGraphs has finished its own replots, so the count starts at
        // those the fit causes.
        connect(plot.get(), &QCustomPlot::afterReplot, this, [&replots] { ++replots; });

        // An empty list stands for all graphs of the plot.
        const QList<QCPGraph *> graphs = onlyFirst ? QList<QCPGraph *>{plot->graph(0)} : QList<QCPGraph *>{};
        QCOMPARE(fitAxesToData(plot.get(), FitMargin(margin), graphs), fitted);
        if (fitted) {
            QCOMPARE(plot->xAxis->range(), QCPRange(axes.left(), axes.right()));
            QCOMPARE(plot->yAxis->range(), QCPRange(axes.top(), axes.bottom()));
            // The fit sets the ranges at once but only queues the replot, so this has to wait for
            // it.
            QTRY_VERIFY(replots > 0);
        } else {
            QCOMPARE(plot->xAxis->range(), QCPRange(0, 100));
            QCOMPARE(plot->yAxis->range(), QCPRange(0, 100));
            // Gives a replot queued by mistake time to show up before the count is checked.
            QTest::qWait(20);
            QCOMPARE(replots, 0);
        }
    }

    void contextMenuAtTheClickAndDeletedOnClose()
    {
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        // A QPointer turns null when its object is deleted, which is how the end of the test sees
        // that the menu is gone.
        QPointer<QMenu> menu = newContextMenu(plot.get());
        menu->addAction(QStringLiteral("Set default axes"));
        QCOMPARE(menu->parentWidget(), plot.get());
        const QPoint click(30, 40);
        popUpContextMenu(menu, plot.get(), click);
        QTRY_VERIFY(menu->isVisible());
        // The click is given in plot coordinates, while a menu's position is in screen
        // coordinates.
        QCOMPARE(menu->pos(), plot->mapToGlobal(click));
        menu->close();
        // The deletion may come on a later pass of the event loop, after close() has returned.
        QTRY_VERIFY(menu.isNull());
    }

    void clippingText()
    {
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        const QFont viewFont(QStringLiteral("DejaVu Serif"), 9);
        // The item takes the family of the view's font but not its size: 9 points go in and 20
        // come out.
        QCPItemText *text = addClippingText(plot.get(), viewFont);
        QCOMPARE(text->parentPlot(), plot.get());
        QCOMPARE(text->text(), QStringLiteral("Signal Clipping"));
        QCOMPARE(text->color(), QColor(Qt::red));
        QCOMPARE(text->font().family(), viewFont.family());
        QCOMPARE(text->font().pointSize(), 20);
        QVERIFY(!text->visible());
        // Coordinates are fractions of the axis rectangle, so (0.5, 0.5) stays in the middle when
        // the plot is resized.
        QCOMPARE(text->position->type(), QCPItemPosition::ptAxisRectRatio);
        QCOMPARE(text->position->coords(), QPointF(0.5, 0.5));
        QCOMPARE(text->positionAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);

        // Shown, it is red text around the middle of the axis rectangle.
        plot->replot();
        const QRect area = plot->axisRect()->rect();
        // Counts clearly red pixels in a box of 121 by 31 around the middle. The limits leave room
        // for the softened edges of letters, so it isn't an exact colour match.
        auto redAround = [&] {
            const QImage image = rendersupport::renderOnSentinel(*plot);
            int red = 0;
            for (int y = area.center().y() - 15; y <= area.center().y() + 15; ++y)
                for (int x = area.center().x() - 60; x <= area.center().x() + 60; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red += c.red() > 200 && c.green() < 80 && c.blue() < 80 ? 1 : 0;
                }
            return red;
        };
        // With the text hidden nothing in the box is red, so whatever is counted later comes from
        // the text.
        QCOMPARE(redAround(), 0);
        text->setVisible(true);
        // Making an item visible doesn't redraw the plot by itself.
        plot->replot();
        QVERIFY(redAround() > 50);
    }

    // A burst of records: every point goes in, one replot follows.
    void queuedReplotsCoalesce()
    {
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        int replots = 0;
        connect(plot.get(), &QCustomPlot::afterReplot, this, [&replots] { ++replots; });
        for (int i = 0; i < 50; ++i) {
            plot->graph(0)->addData(i, i);
            queueReplot(plot.get());
        }
        // The loop never went back to the event loop, so the replot can't have run yet.
        QCOMPARE(replots, 0);
        QTRY_COMPARE(replots, 1);
        // Two further passes give a surplus replot the chance to appear before the count is
        // checked again.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(replots, 1);
        QCOMPARE(plot->graph(0)->data()->size(), 50);
        // Once the replot is done, a new request must bring a new one; the merging doesn't swallow
        // later requests.
        queueReplot(plot.get());
        QTRY_COMPARE(replots, 2);
    }

    // Records in passes of their own: nothing draws between ticks; a tick
    // draws each visible plot that asked once, with its latest data.
    void frameClockDrawsOncePerTick()
    {
        // Created before anything is queued, so that the real clock can't draw in between.
        ManualFrameClock frames;
        auto plot = plotWithGraphs();
        auto other = plotWithGraphs();
        QVERIFY(plot && other);
        QSignalSpy replots(plot.get(), &QCustomPlot::afterReplot);
        QSignalSpy otherReplots(other.get(), &QCustomPlot::afterReplot);
        for (int i = 0; i < 100; ++i) {
            // The graph holds just the latest point, so the key 99 found after the tick shows that
            // the draw was of the last state.
            plot->graph(0)->data()->clear();
            plot->graph(0)->addData(i, i);
            queueReplot(plot.get());
            // Going through the event loop each time would let a replot through that was merely
            // posted to it.
            QCoreApplication::processEvents();
        }
        QCOMPARE(replots.count(), 0);
        // tick() returns how many plots it drew: one, although two are visible.
        QCOMPARE(frames.tick(), 1);
        QCOMPARE(replots.count(), 1);
        QCOMPARE(otherReplots.count(), 0);   // it asked for nothing
        QCOMPARE(plot->graph(0)->data()->at(0)->key, 99.0);
        // The draw used up the request, so another tick has nothing to do.
        QCOMPARE(frames.tick(), 0);
        QCOMPARE(replots.count(), 1);
    }

    // A sloped red line drawn by the clock: pure red pixels only, none
    // blended with the white background (the fringe antialiasing leaves).
    void frameClockDrawsDataWithoutAntialiasing()
    {
        ManualFrameClock frames;
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        plot->graph(0)->setPen(QPen(Qt::red));
        // The line climbs from 20 to 57 across the plot. With a slope that is neither flat nor
        // diagonal, antialiasing would be sure to leave blended pixels.
        for (int i = 0; i <= 100; ++i)
            plot->graph(0)->addData(i, 0.37 * i + 20.0);
        queueReplot(plot.get());
        QCOMPARE(frames.tick(), 1);
        const QImage image = plot->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The inset of 2 pixels keeps the axis lines at the border out of the count.
        const QRect inside = plot->axisRect()->rect().adjusted(2, 2, -2, -2);
        int red = 0, fringe = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                // Red blended with white keeps red at 255 and has equal green and blue between the
                // two ends, for example (255, 128, 128). Grey grid lines have less red and aren't
                // counted.
                const QColor c = image.pixelColor(x, y);
                if (c == QColor(Qt::red))
                    ++red;
                else if (c.red() == 255 && c.green() == c.blue() && c.green() > 0 && c.green() < 255)
                    ++fringe;
            }
        }
        // Shows that the line was really drawn; without this a blank plot would pass the fringe
        // check.
        QVERIFY(red > 100);
        QCOMPARE(fringe, 0);
    }

    // Hidden: the request waits, through any number of ticks; shown, the
    // plot draws before the event loop turns; a grab while hidden draws too.
    void frameClockHoldsHiddenPlots_data()
    {
        QTest::addColumn<bool>("byGrab");
        QTest::newRow("shown") << false;
        QTest::newRow("grabbed while hidden") << true;
    }
    void frameClockHoldsHiddenPlots()
    {
        QFETCH(bool, byGrab);
        ManualFrameClock frames;
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        plot->hide();
        QSignalSpy replots(plot.get(), &QCustomPlot::afterReplot);
        for (int i = 0; i < 10; ++i) {
            queueReplot(plot.get());
            // No plot is drawn while hidden, and the request isn't dropped either, as isPending
            // shows after the loop.
            QCOMPARE(frames.tick(), 0);
        }
        QCOMPARE(replots.count(), 0);
        QVERIFY(FrameClock::instance().isPending(plot.get()));
        // The clock is shared and its total includes earlier tests, so only the difference counts.
        const long long before = FrameClock::instance().draws();
        if (byGrab)
            plot->grab();
        else
            plot->show();
        // No event loop pass lies between the call and this check, so the draw has to happen
        // inside show() or grab().
        QCOMPARE(replots.count(), 1);
        QCOMPARE(FrameClock::instance().draws(), before + 1);
        QVERIFY(!FrameClock::instance().isPending(plot.get()));
        // That draw also settled the request, so the next tick doesn't draw the plot a second
        // time.
        QCOMPARE(frames.tick(), 0);
    }

    // A plot deleted while it waits is forgotten (ASan sees any later use).
    void frameClockForgetsDeletedPlots()
    {
        ManualFrameClock frames;
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        // Kept because plot.get() is null after the reset; the test uses it only to ask about the
        // old address.
        const QObject *gone = plot.get();
        queueReplot(plot.get());
        plot.reset();
        QVERIFY(!FrameClock::instance().isPending(gone));
        QCOMPARE(frames.tick(), 0);
    }

    // A paced window: read-outs changed in passes of their own keep their
    // values at once and repaint on the tick, once, with the last value.
    void frameClockPacesWindowRepaints()
    {
        ManualFrameClock frames;
        PacedReadOut r;
        QVERIFY(QTest::qWaitForWindowExposed(&r.window));
        // Lets out the repaints held since the window was shown, so that counting can start from
        // zero.
        frames.tick();
        QLCDNumber *lcd = r.lcd;
        int &paints = r.paints;
        paints = 0;
        for (int i = 1; i <= 100; ++i) {
            lcd->display(i);
            QCoreApplication::processEvents();
        }
        // Only the painting is held back; the value itself is up to date without a tick.
        QCOMPARE(lcd->intValue(), 100);
        QCOMPARE(paints, 0);
        frames.tick();
        QCOMPARE(paints, 1);
        frames.tick();
        QCOMPARE(paints, 1);   // nothing changed since
    }

    // A repaint held when manual ticks end goes out on the real clock.
    void frameClockReleasesHeldRepaints()
    {
        PacedReadOut r;
        QVERIFY(QTest::qWaitForWindowExposed(&r.window));
        QLCDNumber *lcd = r.lcd;
        int &paints = r.paints;
        {
            // The inner block ends manual ticking while a repaint is still held, the moment this
            // test is about.
            ManualFrameClock frames;
            frames.tick();
            paints = 0;
            lcd->display(5);
            QCoreApplication::processEvents();
            QCOMPARE(paints, 0);
        }
        QTRY_COMPARE(paints, 1);
        // A second change shows that the window goes on repainting on the real clock, not just for
        // the held repaint.
        lcd->display(6);
        QTRY_COMPARE(paints, 2);
    }

    // On the real clock, requests on every pass of the event loop: draws
    // come at most once a frame, however many requests there are.
    void frameClockSpacesDraws()
    {
        auto plot = plotWithGraphs();
        QVERIFY(plot);
        QElapsedTimer clock;
        QVector<qint64> at;
        connect(plot.get(), &QCustomPlot::afterReplot, this, [&] { at.append(clock.elapsed()); });
        int requests = 0;
        QTimer feeder;
        connect(&feeder, &QTimer::timeout, this, [&] {
            ++requests;
            queueReplot(plot.get());
        });
        clock.start();
        // A timer of 0 ms fires on every pass of the event loop, far more often than frames come.
        feeder.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 5, 10000);
        feeder.stop();
        // More requests than draws means that requests were merged; otherwise the spacing below
        // would prove little.
        QVERIFY(requests > at.size());
        // elapsed() gives whole milliseconds, so a measured gap can come out a little shorter than
        // the real one; the 2 ms allow for that.
        for (int i = 1; i < at.size(); ++i)
            QVERIFY2(at[i] - at[i - 1] >= FrameClock::FrameMs - 2, qPrintable(QString::number(at[i] - at[i - 1])));
    }
};

// Unlike an appless main, this creates the application object that widgets and the event loop
// need.
QTEST_MAIN(tst_plotinteraction)
#include "tst_plotinteraction.moc"
