// The views' frame clock on manual ticks for a test's lifetime: no timer
// draws, only tick() does (tests/support/manualviewclock.h does the same for
// the time the plots are stamped with).
#ifndef MANUALFRAMECLOCK_H
#define MANUALFRAMECLOCK_H

#include "frameclock.h"

class ManualFrameClock
{
public:
    ManualFrameClock() { viewkit::FrameClock::instance().setManual(true); }
    ~ManualFrameClock() { viewkit::FrameClock::instance().setManual(false); }
    ManualFrameClock(const ManualFrameClock &) = delete;
    ManualFrameClock &operator=(const ManualFrameClock &) = delete;

    // Draws every pending visible plot once; the number drawn.
    int tick() { return viewkit::FrameClock::instance().tick(); }
};

#endif // MANUALFRAMECLOCK_H
