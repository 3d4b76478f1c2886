// A settable clock for the views' time plots: time moves only when the test
// sets or advances it (seconds since the epoch).
#ifndef MANUALVIEWCLOCK_H
#define MANUALVIEWCLOCK_H

#include "viewclock.h"

class ManualViewClock : public viewkit::ViewClock
{
public:
    explicit ManualViewClock(double start = 1700000000.0) : m_now(start) {}

    double now() const override { return m_now; }
    void set(double seconds) { m_now = seconds; }
    void advance(double seconds) { m_now += seconds; }

private:
    double m_now;
};

#endif // MANUALVIEWCLOCK_H
