// The time a view stamps its time-plot points with: seconds since the epoch
// as a double (wall clock, millisecond resolution). A view reads it through
// a ViewClock pointer that starts as &ViewClock::system() and offers a
// setter, so that tests can set the time (tests/support/manualviewclock.h);
// the clock must outlive the view.
#ifndef VIEWCLOCK_H
#define VIEWCLOCK_H

namespace viewkit {

class ViewClock
{
public:
    virtual ~ViewClock() = default;
    virtual double now() const = 0;

    // The wall clock: milliseconds since the epoch / 1000.
    static const ViewClock &system();
};

} // namespace viewkit

#endif // VIEWCLOCK_H
