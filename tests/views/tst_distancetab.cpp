// The distance tab fed as the main window feeds it (output 1's capped count
// and list of a record built in the test), on a settable clock: the bounded
// history, its statistics and the current value, the time plot's window and
// curves, the histogram on the real plot (bins, counts, bars, axes), the one
// automatic rebuild after construction or a reset, the units, a chain of
// every locking routine that must not deadlock, and screenshots
// (<build>/renders).
#include <QtTest>

#include "deadlockwatchdog.h"
#include "manualviewclock.h"
#include "pexa2310_distancetab.h"
#include "plotsupport.h"
#include "qtwarningguard.h"
#include "recordbuilder.h"
#include "rendersupport.h"

#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<tp_target_list_t>)

namespace {

constexpr double T0 = 1700000000.0;   // 2023-11-14 22:13:20 UTC

struct Tab {
    Tab() { tab.setClock(&clock); }

    template <class T>
    T *find(const char *name) const
    {
        T *w = tab.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QCustomPlot *history() const { return find<QCustomPlot>("historyOfDistance_plot"); }
    QCustomPlot *histogram() const { return find<QCustomPlot>("histogramOfDistance_plot"); }
    QCPBars *bars() const { return qobject_cast<QCPBars *>(histogram()->plottable(0)); }
    double lcd(const char *name) const { return find<QLCDNumber>(name)->value(); }

    // As Pexa2310_main::showOutput1Targets hands a record over.
    void feed(const std::vector<tp_target_list_t> &targets)
    {
        std::unique_ptr<processedData_t> record = RecordBuilder().outputTargets(1, targets).build();
        tab.addTargetList(viewkit::nrOfOutputTargets(*record, 1), viewkit::outputTargetList(*record, 1));
    }
    // One record, every range at 10 dB.
    void feedRanges(const std::vector<double> &ranges)
    {
        std::vector<tp_target_list_t> targets;
        for (double r : ranges)
            targets.push_back(target(1.0f, float(r), 10.0f));
        feed(targets);
    }
    // 1, 2, .., n in records of up to seven targets.
    void feedCount(int first, int last)
    {
        std::vector<double> chunk;
        for (int v = first; v <= last; ++v) {
            chunk.push_back(v);
            if (chunk.size() == 7 || v == last) {
                feedRanges(chunk);
                chunk.clear();
            }
        }
    }
    void editSpinBox(const char *name, int value)
    {
        auto *box = find<QSpinBox>(name);
        box->setValue(value);
        emit box->editingFinished();
    }
    void update() { find<QPushButton>("pushButton")->click(); }
    // The values the history holds: after Update every one of them is
    // counted (the statistics are those of the history itself).
    int stored()
    {
        update();
        double total = 0;
        for (const QCPBarsData &b : *bars()->data())
            total += b.value;
        return int(total);
    }
    std::vector<QPointF> barPoints() const
    {
        std::vector<QPointF> points;
        for (const QCPBarsData &b : *bars()->data())
            points.emplace_back(b.key, b.value);
        return points;
    }
    static std::vector<QPointF> points(QCPGraph *graph)
    {
        std::vector<QPointF> out;
        for (const QCPGraphData &d : *graph->data())
            out.emplace_back(d.key, d.value);
        return out;
    }

    ManualViewClock clock{T0};
    Pexa2310_DistanceTab tab;
};

double shown3(double v)
{
    return QString::number(v, 'f', 3).toDouble();
}

} // namespace

class tst_distancetab : public QObject
{
    Q_OBJECT
private slots:
    void form()
    {
        QtWarningGuard guard;
        Tab t;
        QCOMPARE(t.tab.objectName(), QStringLiteral("Pexa2310_DistanceTab"));
        QVERIFY(t.find<QLabel>("actRangeListSize_label")->isHidden());
        QCOMPARE(t.find<QLabel>("actRangeListSize_label")->text(), QStringLiteral("xxx"));
        const std::pair<const char *, int> boxes[] = {{"rangeListSize_spinBox", 100}, {"histBin_spinBox", 10}};
        for (const auto &b : boxes) {
            auto *box = t.find<QSpinBox>(b.first);
            QCOMPARE(box->value(), b.second);
            QCOMPARE(box->minimum(), 0);
            QCOMPARE(box->maximum(), 10000000);
        }
        for (const char *name :
             {"min_lcdNumber", "max_lcdNumber", "median_lcdNumber", "mean_lcdNumber", "actValue_lcdNumber"}) {
            auto *lcd = t.find<QLCDNumber>(name);
            QCOMPARE(lcd->digitCount(), 6);
            QCOMPARE(lcd->segmentStyle(), QLCDNumber::Flat);
            QCOMPARE(lcd->frameShape(), QFrame::Box);
            QCOMPARE(lcd->value(), 0.0);
        }
        QCOMPARE(t.find<QLCDNumber>("actValue_lcdNumber")->minimumWidth(), 100);
        const std::pair<const char *, const char *> texts[] = {
            {"label_6", "Number of Measurements:"}, {"label_7", "Number of Bars:"}, {"label", "minimum"},
            {"label_2", "maximum"}, {"label_4", "median"}, {"label_3", "mean"}};
        for (const auto &l : texts)
            QCOMPARE(t.find<QLabel>(l.first)->text(), QLatin1String(l.second));
        QCOMPARE(t.find<QPushButton>("pushButton")->text(), QStringLiteral("Update"));
        QCOMPARE(t.find<QPushButton>("reset_pushButton")->text(), QStringLiteral("Reset"));
        QVERIFY(t.find<QLabel>("label_5")->text().startsWith("The plotted measurement values regards to"));
        QVERIFY(t.history()->statusTip().startsWith("red curve: mean range / blue curve: median range"));

        // The time plot: black markers, red mean, blue median; range axis
        // only for drag and zoom; "hh:mm:ss" every 10 s.
        QCustomPlot *h = t.history();
        QCOMPARE(h->graphCount(), 3);
        QCOMPARE(h->graph(0)->lineStyle(), QCPGraph::lsNone);
        QCOMPARE(h->graph(0)->scatterStyle().shape(), QCPScatterStyle::ssSquare);
        QCOMPARE(h->graph(0)->scatterStyle().brush().color(), QColor(Qt::black));
        QCOMPARE(h->graph(0)->pen().color(), QColor(Qt::black));
        QCOMPARE(h->graph(1)->pen().color(), QColor(Qt::red));
        QCOMPARE(h->graph(2)->pen().color(), QColor(Qt::blue));
        QCOMPARE(h->yAxis->label(), QStringLiteral("Range [m]"));
        QCOMPARE(h->xAxis->label(), QStringLiteral("Time"));
        QCOMPARE(h->yAxis->range(), QCPRange(0, 35));
        QCOMPARE(qobject_cast<QCPTextElement *>(h->plotLayout()->element(0, 0))->text(), QStringLiteral("History"));
        auto ticker = h->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
        QVERIFY(ticker);
        QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("hh:mm:ss"));
        QCOMPARE(h->axisRect()->rangeDrag(), Qt::Vertical);
        QCOMPARE(h->axisRect()->rangeZoom(), Qt::Vertical);
        QVERIFY(h->interactions().testFlag(QCP::iSelectAxes));

        QCustomPlot *g = t.histogram();
        QVERIFY(t.bars());
        QCOMPARE(t.bars()->brush().color(), QColor(Qt::black));
        QVERIFY(t.bars()->data()->isEmpty());
        QCOMPARE(g->xAxis->range(), QCPRange(0, 35));
        QCOMPARE(g->yAxis->range(), QCPRange(0, 100));
        QCOMPARE(g->xAxis->label(), QStringLiteral("Range [m]"));
        QCOMPARE(g->yAxis->label(), QStringLiteral("Number of measurements"));
        QCOMPARE(qobject_cast<QCPTextElement *>(g->plotLayout()->element(0, 0))->text(), QStringLiteral("Statistics"));
        QCOMPARE(g->axisRect()->rangeDrag(), Qt::Horizontal | Qt::Vertical);
        QVERIFY(g->interactions().testFlag(QCP::iRangeDrag) && g->interactions().testFlag(QCP::iSelectAxes));

        // Its own slots in their table's order, no signal.
        const QMetaObject *meta = t.tab.metaObject();
        QStringList methods;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            methods << QString::fromLatin1(meta->method(i).methodSignature());
        QCOMPARE(methods, (QStringList{"on_reset_pushButton_clicked()", "on_rangeListSize_spinBox_editingFinished()",
                                       "on_histBin_spinBox_editingFinished()", "on_pushButton_clicked()",
                                       "mousePress_Plot()", "mouseWheel_Plot()", "selectionChanged_Plot()",
                                       "slotReceiveUnitParameters(unitParameter)"}));
        QCOMPARE(guard.caught(), QStringList());
    }

    // B + 1 values: 101 with the form's 100, exactly the entered number after an edit.
    void historyBound_data()
    {
        QTest::addColumn<int>("entered");   // -1: no edit
        QTest::addColumn<int>("values");
        QTest::addColumn<int>("kept");
        QTest::newRow("form's 100, 101 values") << -1 << 101 << 101;
        QTest::newRow("form's 100, 102 values") << -1 << 102 << 101;
        QTest::newRow("form's 100, 250 values") << -1 << 250 << 101;
        QTest::newRow("100 entered") << 100 << 102 << 100;
        QTest::newRow("50 entered") << 50 << 60 << 50;
        QTest::newRow("1 entered") << 1 << 9 << 1;
        QTest::newRow("0 entered") << 0 << 30 << 0;
    }

    void historyBound()
    {
        QFETCH(int, entered);
        QFETCH(int, values);
        QFETCH(int, kept);
        Tab t;
        if (entered >= 0)
            t.editSpinBox("rangeListSize_spinBox", entered);
        t.feedCount(1, values);
        QCOMPARE(t.stored(), kept);
        if (kept > 0) {   // the oldest values are gone
            QCOMPARE(t.lcd("min_lcdNumber"), double(values - kept + 1));
            QCOMPARE(t.lcd("max_lcdNumber"), double(values));
        } else {
            QCOMPARE(t.lcd("min_lcdNumber"), 0.0);
            QCOMPARE(t.lcd("max_lcdNumber"), 0.0);
        }
    }

    // Editing the size empties the history but keeps the statistics.
    void sizeEditEmptiesTheHistory()
    {
        Tab t;
        t.feedRanges({3, 4, 8});
        t.editSpinBox("rangeListSize_spinBox", 10);
        QCOMPARE(t.lcd("max_lcdNumber"), 8.0);
        QCOMPARE(t.lcd("mean_lcdNumber"), 5.0);
        t.feedRanges({20});
        QCOMPARE(t.lcd("min_lcdNumber"), 20.0);
        QCOMPARE(t.stored(), 1);
    }

    void statistics_data()
    {
        QTest::addColumn<std::vector<double>>("ranges");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("median");
        QTest::addColumn<double>("mean");
        QTest::newRow("1 2 3 4") << std::vector<double>{1, 2, 3, 4} << 1.0 << 4.0 << 2.5 << 2.5;
        QTest::newRow("5 1 3") << std::vector<double>{5, 1, 3} << 1.0 << 5.0 << 3.0 << 3.0;
        QTest::newRow("one value") << std::vector<double>{7.25} << 7.25 << 7.25 << 7.25 << 7.25;
        QTest::newRow("4 1 4 2") << std::vector<double>{4, 1, 4, 2} << 1.0 << 4.0 << 3.0 << 2.75;
        QTest::newRow("thirds") << std::vector<double>{0.5, 1.0, 1.0} << 0.5 << 1.0 << 1.0 << 2.5 / 3;
    }

    void statistics()
    {
        QFETCH(std::vector<double>, ranges);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, median);
        QFETCH(double, mean);
        Tab t;
        t.feedRanges(ranges);
        QCOMPARE(t.lcd("min_lcdNumber"), minimum);
        QCOMPARE(t.lcd("max_lcdNumber"), maximum);
        QCOMPARE(t.lcd("median_lcdNumber"), median);
        QCOMPARE(t.lcd("mean_lcdNumber"), shown3(mean));
    }

    // Many records against statistics worked out here on the kept values.
    void statisticsOverAFullHistory()
    {
        Tab t;
        std::mt19937 random(7);
        std::uniform_real_distribution<double> range(0.5, 30.0);
        std::vector<double> all;
        for (int record = 0; record < 40; ++record) {
            std::vector<double> r(size_t(1 + record % 6));
            for (double &v : r)
                v = double(float(range(random)));   // as a float range gives it
            all.insert(all.end(), r.begin(), r.end());
            t.feedRanges(r);
        }
        std::vector<double> kept(all.end() - std::min<size_t>(all.size(), 101), all.end());
        std::sort(kept.begin(), kept.end());
        const size_t n = kept.size();
        const double median = n % 2 ? kept[n / 2] : (kept[n / 2 - 1] + kept[n / 2]) / 2;
        double sum = 0;
        for (double v : kept)
            sum += v;
        QCOMPARE(n, size_t(101));
        QCOMPARE(t.lcd("min_lcdNumber"), shown3(kept.front()));
        QCOMPARE(t.lcd("max_lcdNumber"), shown3(kept.back()));
        QCOMPARE(t.lcd("median_lcdNumber"), shown3(median));
        QCOMPARE(t.lcd("mean_lcdNumber"), shown3(sum / double(n)));
    }

    // The current value: the strongest target above 0 dB, else 0.
    void currentValue_data()
    {
        QTest::addColumn<std::vector<tp_target_list_t>>("targets");
        QTest::addColumn<double>("current");
        QTest::newRow("5 and 9 dB") << std::vector<tp_target_list_t>{target(0, 4.5f, 5), target(0, 7.25f, 9)} << 7.25;
        QTest::newRow("9 and 5 dB") << std::vector<tp_target_list_t>{target(0, 4.5f, 9), target(0, 7.25f, 5)} << 4.5;
        QTest::newRow("a tie takes the first")
            << std::vector<tp_target_list_t>{target(0, 3, 6), target(0, 8, 6)} << 3.0;
        QTest::newRow("-2 and -1 dB") << std::vector<tp_target_list_t>{target(0, 4.5f, -2), target(0, 7.25f, -1)}
                                      << 0.0;
        QTest::newRow("0 dB") << std::vector<tp_target_list_t>{target(0, 4.5f, 0)} << 0.0;
        QTest::newRow("empty") << std::vector<tp_target_list_t>{} << 0.0;
    }

    void currentValue()
    {
        QFETCH(std::vector<tp_target_list_t>, targets);
        QFETCH(double, current);
        Tab t;
        t.feed({target(0, 12, 20)});
        QCOMPARE(t.lcd("actValue_lcdNumber"), 12.0);
        t.clock.advance(0.1);
        t.feed(targets);
        QCOMPARE(t.lcd("actValue_lcdNumber"), current);
        // Every target is stored, not only the strongest; each one a marker.
        QCOMPARE(t.stored(), int(1 + targets.size()));
        QCOMPARE(t.history()->graph(0)->dataCount(), int(1 + targets.size()));
        // Mean and median get a point for an empty list too.
        QCOMPARE(t.history()->graph(1)->dataCount(), 2);
        QCOMPARE(t.history()->graph(2)->dataCount(), 2);
    }

    // A stored count of 40 over a list of 30 reads 30 (the list is 30 long).
    void countAboveThirty()
    {
        Tab t;
        std::vector<tp_target_list_t> targets(30, target(0, 2, 1));
        std::unique_ptr<processedData_t> record = RecordBuilder().outputTargets(1, targets).outputCount(1, 40).build();
        t.tab.addTargetList(40, viewkit::outputTargetList(*record, 1));
        QCOMPARE(t.stored(), 30);
        t.tab.addTargetList(5, nullptr);
        QCOMPARE(t.stored(), 30);
    }

    // Markers of the record; mean and median as they stood before it.
    void timePlotCurves()
    {
        Tab t;
        t.feedRanges({2, 4});
        t.clock.set(T0 + 1);
        t.feedRanges({9});
        QCOMPARE(Tab::points(t.history()->graph(0)),
                 (std::vector<QPointF>{{T0, 2}, {T0, 4}, {T0 + 1, 9}}));
        QCOMPARE(Tab::points(t.history()->graph(1)), (std::vector<QPointF>{{T0, 0}, {T0 + 1, 3}}));
        QCOMPARE(Tab::points(t.history()->graph(2)), (std::vector<QPointF>{{T0, 0}, {T0 + 1, 3}}));
    }

    void timeWindow()
    {
        Tab t;
        t.feedRanges({1});
        QCOMPARE(t.history()->xAxis->range().lower, T0 - 29.75);
        QCOMPARE(t.history()->xAxis->range().upper, T0 + 0.25);
        t.clock.set(T0 + 10);
        t.feedRanges({2});
        // Exactly 30 s old stays; older is gone, from all three graphs.
        t.clock.set(T0 + 30);
        t.feedRanges({3});
        QCOMPARE(t.history()->graph(0)->dataCount(), 3);
        t.clock.set(T0 + 30.5);
        t.feedRanges({4});
        for (int g = 0; g < 3; ++g) {
            QCOMPARE(t.history()->graph(g)->dataCount(), 3);
            QCOMPARE(t.history()->graph(g)->data()->constBegin()->key, T0 + 10);
        }
        QCOMPARE(t.history()->xAxis->range().lower, T0 + 30.5 - 29.75);
        QCOMPARE(t.history()->xAxis->range().upper, T0 + 30.5 + 0.25);
        // The history itself is bounded by count, not by time.
        QCOMPARE(t.stored(), 4);
    }

    void units()
    {
        Tab t;
        t.feedRanges({2});
        unitParameter mm;
        mm.factorRange = 1000;
        mm.unitRange = QStringLiteral("mm");
        t.tab.slotReceiveUnitParameters(mm);
        QCOMPARE(t.history()->yAxis->range(), QCPRange(0, 35000));
        QCOMPARE(t.histogram()->xAxis->range(), QCPRange(0, 35000));
        QCOMPARE(t.history()->yAxis->label(), QStringLiteral("Range [mm]"));
        QCOMPARE(t.histogram()->xAxis->label(), QStringLiteral("Range [mm]"));
        // Stored values keep their unit; new ones come in the new unit.
        QCOMPARE(t.lcd("max_lcdNumber"), 2.0);
        t.feedRanges({3});
        QCOMPARE(t.lcd("min_lcdNumber"), 2.0);
        QCOMPARE(t.lcd("max_lcdNumber"), 3000.0);
        QCOMPARE(t.lcd("actValue_lcdNumber"), 3000.0);
        QCOMPARE(t.history()->graph(0)->data()->at(1)->value, 3000.0);
        t.tab.slotReceiveUnitParameters(unitParameter());
        QCOMPARE(t.history()->yAxis->range(), QCPRange(0, 35));
        QCOMPARE(t.histogram()->xAxis->label(), QStringLiteral("Range [m]"));
    }

    // Bars at lower edge + w/2, the range axis over all bins, the count
    // axis to 1.1 x the largest count; worked out by hand.
    void histogram_data()
    {
        QTest::addColumn<std::vector<double>>("ranges");
        QTest::addColumn<int>("bins");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("lower");
        QTest::addColumn<std::vector<int>>("counts");
        QTest::newRow("ten bins over 1.0 .. 2.0")
            << std::vector<double>{1.0, 1.25, 2.0} << 10 << 0.1 << 1.0 << std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 1};
        QTest::newRow("all 2.0") << std::vector<double>{2, 2, 2} << 10 << 2.0 << 2.0
                                 << std::vector<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("all 0.0: unit bins") << std::vector<double>{0, 0} << 10 << 1.0 << 0.0
                                            << std::vector<int>{2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("the maximum in the last bin")
            << std::vector<double>{0, 1, 2, 3, 4} << 4 << 1.0 << 0.0 << std::vector<int>{1, 1, 1, 2};
        QTest::newRow("one bin") << std::vector<double>{9, 3, 5} << 1 << 6.0 << 3.0 << std::vector<int>{3};
        QTest::newRow("three bins") << std::vector<double>{10, 11.5, 12, 13.5, 16, 16}
                                    << 3 << 2.0 << 10.0 << std::vector<int>{2, 2, 2};
    }

    void histogram()
    {
        QFETCH(std::vector<double>, ranges);
        QFETCH(int, bins);
        QFETCH(double, width);
        QFETCH(double, lower);
        QFETCH(std::vector<int>, counts);
        Tab t;
        t.editSpinBox("histBin_spinBox", bins);
        t.feedRanges(ranges);
        t.update();
        const std::vector<QPointF> got = t.barPoints();
        QCOMPARE(int(got.size()), bins);
        for (int i = 0; i < bins; ++i) {
            QCOMPARE(got[size_t(i)].x(), lower + i * width + width / 2);
            QCOMPARE(int(got[size_t(i)].y()), counts[size_t(i)]);
        }
        QCOMPARE(t.bars()->width(), width);
        QCOMPARE(t.histogram()->xAxis->range().lower, lower);
        QCOMPARE(t.histogram()->xAxis->range().upper, lower + bins * width);
        QCOMPARE(t.histogram()->yAxis->range().lower, 0.0);
        QCOMPARE(t.histogram()->yAxis->range().upper, 1.1 * *std::max_element(counts.begin(), counts.end()));
    }

    // The bin count takes effect at the next rebuild; 0 gives no bars and
    // leaves the axes as they were.
    void binCount()
    {
        Tab t;
        t.feedRanges({1, 2, 3, 4});
        t.editSpinBox("histBin_spinBox", 3);
        QVERIFY(t.bars()->data()->isEmpty());
        t.update();
        QCOMPARE(t.bars()->dataCount(), 3);
        const QCPRange axis = t.histogram()->xAxis->range();
        t.editSpinBox("histBin_spinBox", 0);
        t.update();
        QCOMPARE(t.bars()->dataCount(), 0);
        QCOMPARE(t.histogram()->xAxis->range(), axis);
        QCOMPARE(t.histogram()->yAxis->range(), QCPRange(0, 1.1 * 2));
    }

    // Ranges a recording can carry: nothing undefined (the bin index is
    // checked before it becomes an integer), no bar from a value that is no
    // number.
    void rangesThatAreNoNumber_data()
    {
        QTest::addColumn<float>("odd");
        QTest::addColumn<int>("counted");
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 4;
        QTest::newRow("+inf") << std::numeric_limits<float>::infinity() << 4;
        QTest::newRow("-inf as the minimum") << -std::numeric_limits<float>::infinity() << 0;
        QTest::newRow("3e38 as the maximum") << 3e38f << 5;
    }

    void rangesThatAreNoNumber()
    {
        QFETCH(float, odd);
        QFETCH(int, counted);
        Tab t;
        t.feedRanges({1, 2});
        t.feed({target(0, odd, 30), target(0, 3, 1)});
        t.feedRanges({4});
        t.update();
        QCOMPARE(t.bars()->dataCount(), 10);
        int total = 0;
        for (const QPointF &b : t.barPoints())
            total += int(b.y());
        QCOMPARE(total, counted);
        t.tab.on_reset_pushButton_clicked();
        QCOMPARE(t.lcd("max_lcdNumber"), 0.0);
    }

    // Once after construction and once after each reset: at the first
    // eviction, with the statistics of the record before.
    void automaticRebuild()
    {
        Tab t;
        for (int round = 0; round < 2; ++round) {
            t.feedCount(1, 101);
            QVERIFY(t.bars()->data()->isEmpty());
            t.feedRanges({102});
            // Bins from 1 .. 101 (width 10) over the history 2 .. 102; 101
            // and 102 both land in the last bin.
            const std::vector<int> counts{9, 10, 10, 10, 10, 10, 10, 10, 10, 12};
            std::vector<QPointF> expected;
            for (int i = 0; i < 10; ++i)
                expected.emplace_back(1 + 10 * i + 5, counts[size_t(i)]);
            QCOMPARE(t.barPoints(), expected);
            // Later evictions leave the histogram alone.
            t.feedCount(200, 300);
            QCOMPARE(t.barPoints(), expected);
            t.tab.on_reset_pushButton_clicked();
            QVERIFY(t.bars()->data()->isEmpty());
        }
    }

    // Statistics to 0 and the time plot emptied with them, so that its mean
    // and median never stand beside read-outs of another history; the
    // current value is kept.
    void reset()
    {
        Tab t;
        t.feedRanges({5, 6});
        t.clock.advance(1);
        t.feedRanges({8});
        t.tab.on_reset_pushButton_clicked();
        for (const char *name : {"min_lcdNumber", "max_lcdNumber", "median_lcdNumber", "mean_lcdNumber"})
            QCOMPARE(t.lcd(name), 0.0);
        QCOMPARE(t.lcd("actValue_lcdNumber"), 8.0);
        for (int g = 0; g < 3; ++g)
            QCOMPARE(t.history()->graph(g)->dataCount(), 0);
        QCOMPARE(t.stored(), 0);
        // The time plot's curves go on from the reset statistics.
        t.clock.advance(1);
        t.feedRanges({7});
        QCOMPARE(Tab::points(t.history()->graph(0)), (std::vector<QPointF>{{T0 + 2, 7}}));
        QCOMPARE(Tab::points(t.history()->graph(1)), (std::vector<QPointF>{{T0 + 2, 0}}));
        QCOMPARE(Tab::points(t.history()->graph(2)), (std::vector<QPointF>{{T0 + 2, 0}}));
        QCOMPARE(t.lcd("mean_lcdNumber"), 7.0);
    }

    // The unit slot sets the range axis to 0 .. 35 m in the unit: the bars
    // are rebuilt over that axis, so that all of them lie on it. Bins worked
    // by hand: ten of 3.5 m from 0; 10 m lies in bin 2, 35 m (the axis end)
    // in the last bin, 100 m and 248 m beyond the axis.
    void unitChangeRebuildsTheHistogramOverItsAxis()
    {
        Tab t;
        t.feedRanges({10, 35, 100, 248});
        t.update();
        QCOMPARE(t.bars()->width(), 23.8);   // (248 - 10) / 10
        t.tab.slotReceiveUnitParameters(unitParameter());
        QCOMPARE(t.histogram()->xAxis->range(), QCPRange(0, 35));
        QCOMPARE(t.bars()->width(), 3.5);
        std::vector<QPointF> expected;
        for (int i = 0; i < 10; ++i)
            expected.emplace_back(1.75 + 3.5 * i, i == 2 || i == 9 ? 1 : 0);
        const std::vector<QPointF> got = t.barPoints();
        QCOMPARE(int(got.size()), 10);
        for (size_t i = 0; i < got.size(); ++i) {
            QVERIFY(std::fabs(got[i].x() - expected[i].x()) < 1e-12);
            QCOMPARE(got[i].y(), expected[i].y());
        }
        QCOMPARE(t.histogram()->yAxis->range(), QCPRange(0, 1.1));
        // In feet the axis and the bins are 3.28084 times as wide.
        unitParameter feet;
        feet.factorRange = 3.28084;
        feet.unitRange = QStringLiteral("ft");
        t.tab.slotReceiveUnitParameters(feet);
        QCOMPARE(t.histogram()->xAxis->range(), QCPRange(0, 35 * 3.28084));
        QVERIFY(std::fabs(t.bars()->width() - 3.5 * 3.28084) < 1e-12);
        // A bin count of 0: no bars, the axis as the slot set it.
        t.editSpinBox("histBin_spinBox", 0);
        t.tab.slotReceiveUnitParameters(unitParameter());
        QCOMPARE(t.bars()->dataCount(), 0);
        QCOMPARE(t.histogram()->xAxis->range(), QCPRange(0, 35));
    }

    // Every read-out shows the whole number for the largest range a target
    // record can carry (16-bit centimetres: 327.67 m; 32-bit micrometres:
    // 2147.483647 m), positive and negative, in each range unit: one position
    // per character of the 3-decimal text.
    void readOutsHoldTheLargestRange_data()
    {
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("factor");
        const std::pair<const char *, double> units[] = {{"m", 1.0}, {"ft", 3.28084}, {"mm", 1000.0}};
        for (double r : {327.67, 2147.483647})
            for (const auto &u : units)
                QTest::newRow(qPrintable(QStringLiteral("%1 m in %2").arg(r).arg(QLatin1String(u.first))))
                    << r << u.second;
    }

    void readOutsHoldTheLargestRange()
    {
        QFETCH(double, range);
        QFETCH(double, factor);
        Tab t;
        unitParameter u;
        u.factorRange = factor;
        t.tab.slotReceiveUnitParameters(u);
        const double far = double(float(range)) * factor, near = double(float(-range)) * factor;
        t.feed({target(0, float(range), 20), target(0, float(-range), 10)});
        const std::pair<const char *, double> shown[] = {{"min_lcdNumber", near},
                                                         {"max_lcdNumber", far},
                                                         {"median_lcdNumber", (far + near) / 2},
                                                         {"mean_lcdNumber", (far + near) / 2},
                                                         {"actValue_lcdNumber", far}};
        for (const auto &s : shown) {
            const QString text = QString::number(s.second, 'f', 3);
            auto *lcd = t.find<QLCDNumber>(s.first);
            QVERIFY2(lcd->digitCount() >= text.size(), qPrintable(QStringLiteral("%1: %2 on %3 digits")
                                                                     .arg(QLatin1String(s.first), text)
                                                                     .arg(lcd->digitCount())));
            QCOMPARE(lcd->value(), text.toDouble());
        }
        // Side by side, the five keep one digit size: the widest number's.
        const int widest = QString::number(near, 'f', 3).size();
        for (const auto &s : shown)
            QCOMPARE(t.find<QLCDNumber>(s.first)->digitCount(), widest);
    }

    // Every routine that takes the lock, one after another, some calling
    // others: all finish (the watchdog ends the test otherwise).
    void lockIsNeverTakenTwice()
    {
        DeadlockWatchdog watchdog(20, "the distance tab");
        Tab t;
        t.tab.resize(1000, 620);
        t.tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.tab));
        t.find<QPushButton>("reset_pushButton")->click();
        t.feedCount(1, 102);   // the automatic rebuild inside addTargetList
        QVERIFY(!t.bars()->data()->isEmpty());
        t.update();
        t.editSpinBox("histBin_spinBox", 4);
        t.editSpinBox("rangeListSize_spinBox", 20);
        unitParameter units;
        units.factorRange = 100;
        units.unitRange = QStringLiteral("cm");
        t.tab.slotReceiveUnitParameters(units);
        t.feedCount(1, 30);
        // The histogram's own slots by real input.
        QCustomPlot *g = t.histogram();
        g->replot();
        const QPoint labels = plotsupport::pointOn(*g, g->xAxis, QCPAxis::spTickLabels);
        QVERIFY(labels.x() >= 0);
        QTest::mouseClick(g, Qt::LeftButton, Qt::NoModifier, labels);
        QCOMPARE(g->xAxis2->selectedParts(), QCPAxis::spAxis | QCPAxis::spTickLabels);
        const QPoint c = g->axisRect()->rect().center();
        QWheelEvent wheel(c, g->mapToGlobal(c), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(g, &wheel);
        QCOMPARE(g->axisRect()->rangeZoom(), Qt::Horizontal);
        QTest::mousePress(g, Qt::LeftButton, Qt::NoModifier, c);
        QCOMPARE(g->axisRect()->rangeDrag(), Qt::Horizontal);
        QTest::mouseRelease(g, Qt::LeftButton, Qt::NoModifier, c);
        t.find<QPushButton>("reset_pushButton")->click();
        t.update();
        QCOMPARE(t.stored(), 0);
        // The time plot keeps its own rule: range axis only.
        QTest::mouseClick(t.history(), Qt::LeftButton, Qt::NoModifier, t.history()->axisRect()->rect().center());
        QCOMPARE(t.history()->axisRect()->rangeDrag(), Qt::Vertical);
    }

    void screenshots()
    {
        Tab t;
        t.tab.resize(1100, 620);
        t.tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.tab));
        QSignalSpy history(t.history(), &QCustomPlot::afterReplot);
        QSignalSpy histogram(t.histogram(), &QCustomPlot::afterReplot);
        QVERIFY(!rendersupport::saveGrab(t.tab, QStringLiteral("distancetab_empty")).isEmpty());

        // 35 s of records, ten a second: a target drifting around 12 m and,
        // in every third record, a weaker one near 20 m.
        std::mt19937 random(3);
        std::normal_distribution<float> noise(0.0f, 0.15f);
        double last = 0;
        for (int i = 0; i < 350; ++i) {
            last = T0 - 35 + i * 0.1;
            t.clock.set(last);
            const float drift = 12.0f + 1.5f * float(std::sin(i / 40.0));
            std::vector<tp_target_list_t> targets{target(2, drift + noise(random), 30)};
            if (i % 3 == 0)
                targets.push_back(target(-1, 20.0f + noise(random), 12));
            t.feed(targets);
        }
        history.clear();
        histogram.clear();
        t.update();
        QVERIFY(history.wait(2000));
        QVERIFY(histogram.count() > 0 || histogram.wait(2000));
        QVERIFY(!rendersupport::saveGrab(t.tab, QStringLiteral("distancetab_records")).isEmpty());
        // Markers of the 30 s before the last record: 301 records, every
        // third of two.
        QVERIFY(t.history()->graph(0)->data()->constBegin()->key >= last - 30);
        QCOMPARE(t.history()->graph(0)->dataCount(), 301 + 301 / 3);
    }
};

QTEST_MAIN(tst_distancetab)
#include "tst_distancetab.moc"
