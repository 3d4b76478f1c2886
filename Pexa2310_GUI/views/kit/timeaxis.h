// Time plots of the views: a time axis labelled with the local clock time
// "hh:mm:ss" every 10 s, showing the 30 s that end a quarter second after
// now, and history graphs that keep only the points of a view's span.
// Keys are seconds since the epoch (ViewClock).
#ifndef TIMEAXIS_H
#define TIMEAXIS_H

class QCPAxis;
class QCPGraph;

namespace viewkit {

constexpr double TimeTickStep = 10.0;       // s between ticks
constexpr double TimeWindowSpan = 30.0;     // s shown
constexpr double TimeWindowLead = 0.25;     // s shown after now

// Gives axis the 10 s "hh:mm:ss" ticker (local time).
void useTimeTicker(QCPAxis *axis);
// axis shows now - 29.75 .. now + 0.25.
void showTimeWindow(QCPAxis *axis, double now);
// Removes the points of graph older than now - span (keys below it).
void dropOlderThan(QCPGraph *graph, double now, double span);

} // namespace viewkit

#endif // TIMEAXIS_H
