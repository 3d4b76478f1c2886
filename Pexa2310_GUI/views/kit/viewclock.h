// The time a view stamps its time-plot points with: seconds since the epoch
// as a double (wall clock, millisecond resolution). Views read it through a
// ViewClock so that tests can set the time; by default the system clock.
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
