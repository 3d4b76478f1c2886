// bouncingDoubleSpinBox: a QDoubleSpinBox whose value reports wait until the user has
// stopped; the rules themselves are in bouncing_p.h.
#include "bouncingdoublespinbox.h"

#include "bouncing_p.h"

bouncingDoubleSpinBox::bouncingDoubleSpinBox(QWidget *parent)
    : QDoubleSpinBox(parent)
{
    bouncing::setUp(this, m_bouncingTimer);
}

bouncingDoubleSpinBox::~bouncingDoubleSpinBox() = default;

void bouncingDoubleSpinBox::slotBouncingTimeout()
{
    bouncing::release(this);
}

bool bouncingDoubleSpinBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this)
        bouncing::filter(this, m_bouncingTimer, event);
    // Never consume: the spin box handles every event as usual.
    return QDoubleSpinBox::eventFilter(watched, event);
}
