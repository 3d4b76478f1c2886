// The distance tab (see pexa2310_distancetab.h).
#include "pexa2310_distancetab.h"

#include "historygraph.h"
#include "lcdreadout.h"
#include "plotinteraction.h"
#include "recordaccess.h"
#include "timeaxis.h"
#include "ui_pexa2310_distancetab.h"
#include "viewclock.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Ascending with NaN last: a strict weak order even for NaN ranges, which a
// recording can carry (plain < is no order for them and sorting is undefined).
bool rangeBefore(double a, double b)
{
    // A NaN comes before nothing and every number comes before a NaN, so two NaNs count as
    // equivalent: 3, NaN, 1 sorts to 1, 3, NaN.
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

void addTitle(QCustomPlot *plot, const QString &title)
{
    // The new empty row 0 pushes the axis rect down one row and leaves cell (0, 0) free;
    // addElement refuses a cell that is already occupied.
    plot->plotLayout()->insertRow(0);
    QFont font = plot->font();
    font.setBold(true);
    plot->plotLayout()->addElement(0, 0, new QCPTextElement(plot, title, font));
}

QString rangeLabel(const QString &unit)
{
    return QStringLiteral("Range [") + unit + QLatin1Char(']');
}

} // namespace

Pexa2310_DistanceTab::Pexa2310_DistanceTab(QWidget *parent)
    : QWidget(parent), ui(new Ui_Pexa2310_DistanceTab), m_clock(&viewkit::ViewClock::system())
{
    ui->setupUi(this);
    ui->actRangeListSize_label->hide();
    m_minimum = m_maximum = m_median = m_mean = m_sum = 0.0;
    m_currentValue = 0.0;
    m_historyBound = ui->rangeListSize_spinBox->value();
    m_binCount = ui->histBin_spinBox->value();
    m_rangeFactor = 1.0;
    m_plotRangeMin = 0.0;
    m_plotRangeMax = 35.0;
    m_rebuildPending = true;
    m_largestCount = 0.0;
    QCustomPlot *histogram = ui->histogramOfDistance_plot;
    connect(histogram, &QCustomPlot::mousePress, this, &Pexa2310_DistanceTab::mousePress_Plot);
    connect(histogram, &QCustomPlot::mouseWheel, this, &Pexa2310_DistanceTab::mouseWheel_Plot);
    connect(histogram, &QCustomPlot::selectionChangedByUser, this, &Pexa2310_DistanceTab::selectionChanged_Plot);
    // Creates the graphs and bars that the later steps write to, and reads the clock, the factor
    // and the plot range, so those must be set before it. With all statistics still 0,
    // prepareHistogramBins then lays unit bins starting at 0.
    setupPlots();
    updateStatistics();
    prepareHistogramBins();
}

Pexa2310_DistanceTab::~Pexa2310_DistanceTab()
{
    delete ui;
}

// Null brings back the system clock, so m_clock is never null and its readers need no check. The
// time axis follows the new clock from the next record on.
void Pexa2310_DistanceTab::setClock(const viewkit::ViewClock *clock)
{
    m_clock = clock ? clock : &viewkit::ViewClock::system();
}

// Must be called without m_lock held: the rebuild started at the first eviction takes it, and a
// QMutex locked twice by the same thread deadlocks. A null targets pointer is handled as an empty
// record.
void Pexa2310_DistanceTab::addTargetList(uint count, tp_target_list_t targets[])
{
    const uint32_t n = targets ? viewkit::cappedTargetCount(count) : 0;
    m_currentValue = 0.0;
    float bestSignal = 0.0f;
    for (uint32_t i = 0; i < n; ++i) {
        const double r = double(targets[i].range) * m_rangeFactor;
        // Compared as signed numbers, because a bound of -1 (spin box at 0) would exceed every
        // size if it were unsigned. With a bound of 99 the deque grows to 100 values; after that
        // each new value pushes out the oldest.
        if (qint64(m_history.size()) > qint64(m_historyBound)) {
            m_history.push_front(r);
            m_history.pop_back();
            if (m_rebuildPending) {
                m_rebuildPending = false;
                on_pushButton_clicked();   // with the previous record's statistics
            }
        } else {
            m_history.push_front(r);
        }
        // The strongest target supplies the current value, and on a tie the earlier one keeps it.
        // A record without a signal above 0 leaves the read-out at 0.
        if (targets[i].signal > bestSignal) {
            m_currentValue = r;
            bestSignal = targets[i].signal;
        }
    }
    // Plotted before the statistics are recalculated, so the mean and median curves lag the
    // markers by one record.
    updateHistoryPlot(n, targets);
    computeStatistics();
    updateStatistics();
}

void Pexa2310_DistanceTab::on_reset_pushButton_clicked()
{
    QMutexLocker locker(&m_lock);
    m_history.clear();
    m_sorted.clear();
    // Arms the automatic rebuild again: the histogram stays empty until the refilled history
    // evicts its first value or the user asks for a rebuild.
    m_rebuildPending = true;
    m_minimum = m_maximum = m_median = m_mean = m_sum = 0.0;
    m_statisticsCount = 0;
    // updateStatistics and clearHistogram take no lock and may therefore run inside this locked
    // section; the rebuild steps may not.
    updateStatistics();
    clearHistogram();
    viewkit::queueReplot(ui->histogramOfDistance_plot);
    // The time plot starts afresh with the statistics, so that its mean and
    // median never stand beside read-outs of another history.
    for (QCPGraph *graph : {static_cast<QCPGraph *>(m_markers), m_meanCurve, m_medianCurve})
        graph->data()->clear();
    viewkit::queueReplot(ui->historyOfDistance_plot);
}

void Pexa2310_DistanceTab::on_rangeListSize_spinBox_editingFinished()
{
    QMutexLocker locker(&m_lock);
    // Eviction starts above the bound, which leaves bound + 1 values, hence the - 1: a spin box at
    // 100 gives a bound of 99 and a history of 100 values.
    m_historyBound = ui->rangeListSize_spinBox->value() - 1;
    m_history.clear();
}

// Stores the number for the next rebuild; the bins and bars on show stay as they are until then.
void Pexa2310_DistanceTab::on_histBin_spinBox_editingFinished()
{
    QMutexLocker locker(&m_lock);
    m_binCount = ui->histBin_spinBox->value();
}

void Pexa2310_DistanceTab::on_pushButton_clicked()
{
    // Three steps, each under the lock on its own.
    prepareHistogramBins();
    // Needs the origin, width and zeroed counts of the step before, and leaves the counts and
    // their largest value for the step after.
    countHistogram();
    plotHistogram();
}

void Pexa2310_DistanceTab::mousePress_Plot()
{
    QMutexLocker locker(&m_lock);
    viewkit::limitDragToSelectedAxis(ui->histogramOfDistance_plot);
}

void Pexa2310_DistanceTab::mouseWheel_Plot()
{
    QMutexLocker locker(&m_lock);
    viewkit::limitZoomToSelectedAxis(ui->histogramOfDistance_plot);
}

void Pexa2310_DistanceTab::selectionChanged_Plot()
{
    QMutexLocker locker(&m_lock);
    viewkit::coupleSelection(ui->histogramOfDistance_plot);
}

// The plot limits are kept in metres and scaled here, so a factor of 1000 turns 0 .. 35 into 0 ..
// 35000. Like addTargetList, this runs without the lock because the rebuild steps take it.
void Pexa2310_DistanceTab::slotReceiveUnitParameters(unitParameter units)
{
    m_rangeFactor = units.factorRange;
    const double lo = m_rangeFactor * m_plotRangeMin;
    const double hi = m_rangeFactor * m_plotRangeMax;
    QCustomPlot *history = ui->historyOfDistance_plot;
    QCustomPlot *histogram = ui->histogramOfDistance_plot;
    history->yAxis->setRange(lo, hi);
    histogram->xAxis->setRange(lo, hi);
    history->yAxis->setLabel(rangeLabel(units.unitRange));
    histogram->xAxis->setLabel(rangeLabel(units.unitRange));
    viewkit::queueReplot(history);
    // Bins made for another span would show only in part on this axis (of
    // bins 25 m wide, two bars on 0 .. 35 m): rebuilt over the axis itself.
    prepareAxisBins(lo, hi);
    countHistogram();
    plotHistogram();
}

void Pexa2310_DistanceTab::setupPlots()
{
    QMutexLocker locker(&m_lock);
    const double lo = m_rangeFactor * m_plotRangeMin;
    const double hi = m_rangeFactor * m_plotRangeMax;

    QCustomPlot *history = ui->historyOfDistance_plot;
    // Constructed on the plot's axes, the graph registers with the plot, which then owns and
    // deletes it; the same holds for the bars below.
    m_markers = new viewkit::HistoryGraph(history->xAxis, history->yAxis);
    m_markers->setPen(QPen(Qt::black));
    m_markers->setLineStyle(QCPGraph::lsNone);
    m_markers->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, Qt::black, Qt::black, 4));
    m_meanCurve = history->addGraph();
    m_meanCurve->setPen(QPen(Qt::red));
    m_medianCurve = history->addGraph();
    m_medianCurve->setPen(QPen(Qt::blue));
    history->yAxis->setLabel(rangeLabel(QStringLiteral("m")));
    history->xAxis->setLabel(QStringLiteral("Time"));
    addTitle(history, QStringLiteral("History"));
    viewkit::useTimeTicker(history->xAxis);
    history->axisRect()->setupFullAxesBox(true);
    history->yAxis->setRange(lo, hi);
    viewkit::showTimeWindow(history->xAxis, m_clock->now());
    history->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);
    // Drag and zoom work vertically only, since each record sets the time axis anew and would undo
    // a horizontal change.
    history->axisRect()->setRangeDrag(Qt::Vertical);
    history->axisRect()->setRangeZoom(Qt::Vertical);

    QCustomPlot *histogram = ui->histogramOfDistance_plot;
    m_bars = new QCPBars(histogram->xAxis, histogram->yAxis);
    m_bars->setPen(QPen(Qt::black));
    m_bars->setBrush(Qt::black);
    histogram->axisRect()->setupFullAxesBox(true);
    histogram->xAxis->setRange(lo, hi);
    histogram->yAxis->setRange(0, 100);
    histogram->xAxis->setLabel(rangeLabel(QStringLiteral("m")));
    histogram->yAxis->setLabel(QStringLiteral("Number of measurements"));
    addTitle(histogram, QStringLiteral("Statistics"));
    histogram->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);
}

// Expects a count that is already capped. All targets of a record share one time stamp, and a
// record without targets still extends both curves and moves the window on.
void Pexa2310_DistanceTab::updateHistoryPlot(uint count, const tp_target_list_t *targets)
{
    const double t = m_clock->now();
    for (uint i = 0; i < count; ++i)
        m_markers->addThinned(t, double(targets[i].range) * m_rangeFactor);
    // The statistics before this record.
    m_meanCurve->addData(t, m_mean);
    m_medianCurve->addData(t, m_median);
    QCustomPlot *history = ui->historyOfDistance_plot;
    // For t = 100 the axis shows 70.25 .. 100.25 while points from 70 on are kept, so a point is
    // removed only after it has left the visible window.
    viewkit::showTimeWindow(history->xAxis, t);
    for (QCPGraph *graph : {static_cast<QCPGraph *>(m_markers), m_meanCurve, m_medianCurve})
        viewkit::dropOlderThan(graph, t, viewkit::TimeWindowSpan);
    viewkit::queueReplot(history);
}

// An empty history keeps the previous figures, which also avoids front() on an empty vector and a
// division by zero. A NaN in the history sorts to the back and so becomes the maximum.
void Pexa2310_DistanceTab::computeStatistics()
{
    if (m_history.empty())
        return;
    const size_t n = m_history.size();
    m_sorted.assign(m_history.begin(), m_history.end());
    std::sort(m_sorted.begin(), m_sorted.end(), rangeBefore);
    m_minimum = m_sorted.front();
    m_maximum = m_sorted.back();
    // An odd count has one middle value; an even count averages the two around the middle: 1, 2,
    // 4, 9 gives (2 + 4) / 2 = 3.
    m_median = n % 2 ? m_sorted[n / 2] : (m_sorted[n / 2 - 1] + m_sorted[n / 2]) / 2.0;
    // Summed afresh for each record, so evicted values leave no rounding error behind as they
    // would in a running sum.
    m_sum = std::accumulate(m_history.begin(), m_history.end(), 0.0);
    m_mean = m_sum / double(n);
    m_statisticsCount = int(std::min<size_t>(n, size_t(std::numeric_limits<int>::max())));
}

void Pexa2310_DistanceTab::updateStatistics()
{
    const std::pair<QLCDNumber *, double> readOuts[] = {
        {ui->min_lcdNumber, m_minimum},   {ui->max_lcdNumber, m_maximum},
        {ui->median_lcdNumber, m_median}, {ui->mean_lcdNumber, m_mean},
        {ui->actValue_lcdNumber, m_currentValue},
    };
    for (const auto &r : readOuts)
        viewkit::showFixed(r.first, r.second, 3);
    viewkit::matchDigitCounts({ui->min_lcdNumber, ui->max_lcdNumber, ui->median_lcdNumber, ui->mean_lcdNumber,
                               ui->actValue_lcdNumber});
}

void Pexa2310_DistanceTab::prepareHistogramBins()
{
    QMutexLocker locker(&m_lock);
    double w = 1.0;
    // From 2 to 12 with 20 bins the width is 0.5. If all values are equal the span is 0, so the
    // value itself serves as the width: a history of 7s gives bins from 7, each 7 wide.
    if (m_binCount > 0)
        w = m_maximum == m_minimum ? m_minimum : (m_maximum - m_minimum) / double(m_binCount);
    if (w == 0.0 || !std::isfinite(w))
        w = 1.0;   // every value equal to 0 (or no usable span): unit bins
    layBins(m_minimum, w);
}

void Pexa2310_DistanceTab::prepareAxisBins(double lower, double upper)
{
    QMutexLocker locker(&m_lock);
    // An axis of 0 .. 35 with 20 bins gives bins 1.75 wide. The test w > 0.0 also fails for NaN,
    // so countHistogram never divides by a zero or NaN width from here.
    const double w = m_binCount > 0 ? (upper - lower) / double(m_binCount) : 1.0;
    layBins(lower, w > 0.0 && std::isfinite(w) ? w : 1.0);
}

void Pexa2310_DistanceTab::layBins(double origin, double width)
{
    m_binLower.clear();
    m_binUpper.clear();
    m_binCounts.clear();
    m_histogramBinCount = m_binCount;
    m_binOrigin = origin;
    m_binWidth = width;
    for (int i = 0; i < m_histogramBinCount; ++i) {
        // Each edge is computed from the origin rather than from the edge before it, so rounding
        // errors do not add up and a bin's upper edge equals the next one's lower edge exactly.
        m_binLower.append(origin + i * width);
        m_binUpper.append(origin + (i + 1) * width);
        m_binCounts.append(0);
    }
}

void Pexa2310_DistanceTab::countHistogram()
{
    QMutexLocker locker(&m_lock);
    std::fill(m_binCounts.begin(), m_binCounts.end(), 0);
    const int bins = m_binCounts.size();
    for (double v : m_history) {
        // Checked as a double, so that NaN or a far-off value is never converted.
        const double index = std::trunc((v - m_binOrigin) / m_binWidth);
        // NaN fails both comparisons, which is why the condition is written as a negation. The
        // test for no bins is needed as well: index 0 would pass 0 <= 0 and lead to bin -1.
        if (!(index >= 0.0 && index <= double(bins)) || bins == 0)
            continue;
        // With origin 2, width 0.5 and 20 bins, 3.2 gives index 2, while the maximum 12 gives
        // index 20, one past the end, and is counted in bin 19.
        const int bin = index == double(bins) ? bins - 1 : int(index);   // the maximum: last bin
        ++m_binCounts[bin];
    }
    int largest = 0;
    for (int c : qAsConst(m_binCounts))
        largest = std::max(largest, c);
    m_largestCount = largest;
}

void Pexa2310_DistanceTab::plotHistogram()
{
    QMutexLocker locker(&m_lock);
    const double w = m_binWidth;
    QVector<double> keys, values;
    keys.reserve(m_binCounts.size());
    values.reserve(m_binCounts.size());
    for (int i = 0; i < m_binCounts.size(); ++i) {
        // QCPBars centres a bar on its key, so the key is the middle of the bin: a bin 2 .. 2.5
        // gets the key 2.25.
        keys.append(m_binLower.at(i) + w / 2.0);
        values.append(m_binCounts.at(i));
    }
    m_bars->data()->clear();
    m_bars->setWidth(w);
    // The last argument promises keys in ascending order and skips sorting; a positive bin width
    // guarantees that order.
    m_bars->setData(keys, values, true);
    QCustomPlot *histogram = ui->histogramOfDistance_plot;
    if (!m_binCounts.isEmpty()) {   // no bins: the axes stay as they were
        histogram->xAxis->setRange(m_binLower.first(), m_binUpper.last());
        // Leaves a tenth of headroom above the tallest bar: a largest count of 40 gives an axis of
        // 0 .. 44.
        histogram->yAxis->setRange(0.0, 1.1 * m_largestCount);
    }
    viewkit::queueReplot(histogram);
}

// Removes the bars but keeps the bins and their counts, so a later rebuild can draw again. The
// caller holds the lock.
void Pexa2310_DistanceTab::clearHistogram()
{
    m_bars->data()->clear();
}
