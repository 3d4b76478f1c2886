// The tab "History": how the range of output 1's targets develops. A time
// plot of the last 30 s (every target's range, the running mean and median),
// a histogram of the stored ranges and read-outs of their statistics. The
// main window hands it output 1's list of every type-1 record; the history
// is bounded by the size spin box and newest first.
#ifndef PEXA2310_DISTANCETAB_H
#define PEXA2310_DISTANCETAB_H

#include <QList>
#include <QMutex>
#include <QWidget>

#include <deque>
#include <vector>

#include "pexa2310_types.h"
#include "unitparameter.h"

class QCPBars;
class QCPGraph;
class Ui_Pexa2310_DistanceTab;

namespace viewkit {
class HistoryGraph;
class ViewClock;
}

class Pexa2310_DistanceTab : public QWidget
{
    Q_OBJECT
public:
    explicit Pexa2310_DistanceTab(QWidget *parent = nullptr);
    ~Pexa2310_DistanceTab() override;

    // Output 1's target list of one record: count entries of targets (at
    // most 30 are read). Every target's range goes into the history.
    void addTargetList(uint count, tp_target_list_t targets[]);

    // The clock of the time plot; it must outlive the tab (tests set one).
    void setClock(const viewkit::ViewClock *clock);

public slots:
    void on_reset_pushButton_clicked();
    void on_rangeListSize_spinBox_editingFinished();
    void on_histBin_spinBox_editingFinished();
    // The histogram rebuild: bins, counts, bars.
    void on_pushButton_clicked();
    void mousePress_Plot();
    void mouseWheel_Plot();
    void selectionChanged_Plot();
    void slotReceiveUnitParameters(unitParameter units);

private:
    void setupPlots();
    void updateHistoryPlot(uint count, const tp_target_list_t *targets);
    void computeStatistics();
    void updateStatistics();
    void prepareHistogramBins();
    // Bins of equal width over lower .. upper (display unit).
    void prepareAxisBins(double lower, double upper);
    void layBins(double origin, double width);   // under the lock
    void countHistogram();
    void plotHistogram();
    void clearHistogram();

    Ui_Pexa2310_DistanceTab *ui;
    // Taken by the routines that the user or the histogram plot start, and
    // by each rebuild step; never by one that calls another taker.
    QMutex m_lock;
    const viewkit::ViewClock *m_clock;

    std::deque<double> m_history;        // newest first, display unit at the time added
    std::vector<double> m_sorted;        // the history ascending
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    double m_median = 0.0;
    double m_mean = 0.0;
    double m_sum = 0.0;
    double m_currentValue = 0.0;
    int m_statisticsCount = 0;
    int m_historyBound = 0;              // holds at most bound + 1 values
    int m_binCount = 0;

    int m_histogramBinCount = 0;         // at the last rebuild
    double m_binOrigin = 0.0;            // lower edge of the first bin
    double m_binWidth = 0.0;
    QList<double> m_binLower;
    QList<double> m_binUpper;
    QList<int> m_binCounts;
    double m_largestCount = 0.0;

    QCPBars *m_bars = nullptr;
    viewkit::HistoryGraph *m_markers = nullptr;
    QCPGraph *m_meanCurve = nullptr;
    QCPGraph *m_medianCurve = nullptr;

    double m_rangeFactor = 1.0;
    double m_plotRangeMin = 0.0;         // m
    double m_plotRangeMax = 35.0;        // m
    bool m_rebuildPending = true;        // rebuild once at the first eviction
};

#endif // PEXA2310_DISTANCETAB_H
