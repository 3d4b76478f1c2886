// The system clock of the views (see viewclock.h).
#include "viewclock.h"

#include <QDateTime>

namespace viewkit {

namespace {

class SystemViewClock final : public ViewClock
{
public:
    double now() const override { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; }
};

} // namespace

const ViewClock &ViewClock::system()
{
    static const SystemViewClock clock;
    return clock;
}

} // namespace viewkit
