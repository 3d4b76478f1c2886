// Time axis, time window and history span of the time plots (see timeaxis.h).
#include "timeaxis.h"

#include <qcustomplot.h>

namespace viewkit {

namespace {

// Date-time ticks at a fixed step instead of one chosen for the range.
class FixedStepDateTimeTicker : public QCPAxisTickerDateTime
{
protected:
    double getTickStep(const QCPRange &) override { return TimeTickStep; }
};

} // namespace

void useTimeTicker(QCPAxis *axis)
{
    QSharedPointer<FixedStepDateTimeTicker> ticker(new FixedStepDateTimeTicker);
    ticker->setDateTimeFormat(QStringLiteral("hh:mm:ss"));
    ticker->setDateTimeSpec(Qt::LocalTime);
    axis->setTicker(ticker);
}

void showTimeWindow(QCPAxis *axis, double now)
{
    axis->setRange(now + TimeWindowLead, TimeWindowSpan, Qt::AlignRight);
}

void dropOlderThan(QCPGraph *graph, double now, double span)
{
    graph->data()->removeBefore(now - span);
}

} // namespace viewkit
