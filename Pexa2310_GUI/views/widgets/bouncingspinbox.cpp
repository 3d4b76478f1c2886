// bouncingSpinBox: a QSpinBox whose value reports wait until the user has
// stopped; the rules themselves are in bouncing_p.h.
#include "bouncingspinbox.h"

#include "bouncing_p.h"

bouncingSpinBox::bouncingSpinBox(QWidget *parent)
    : QSpinBox(parent)
{
    bouncing::setUp(this, m_bouncingTimer);
}

bouncingSpinBox::~bouncingSpinBox() = default;

void bouncingSpinBox::slotBouncingTimeout()
{
    bouncing::release(this);
}

bool bouncingSpinBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this)
        bouncing::filter(this, m_bouncingTimer, event);
    // Never consume: the spin box handles every event as usual.
    return QSpinBox::eventFilter(watched, event);
}
