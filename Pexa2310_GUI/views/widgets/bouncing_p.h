// The hold-back rules both late-emitting spin boxes share, written once.
// Box is bouncingSpinBox or bouncingDoubleSpinBox.
#ifndef BOUNCING_P_H
#define BOUNCING_P_H

#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

namespace bouncing {

constexpr int holdBackMs = 1000;

template <class Box>
void setUp(Box *box, QTimer &timer)
{
    timer.setInterval(holdBackMs);
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, box, &Box::slotBouncingTimeout);
    box->installEventFilter(box);
}

// Unblock first, so that what follows reaches the receivers.
template <class Box>
void release(Box *box)
{
    box->blockSignals(false);
    emit box->valueChanged(box->value());
    emit box->signalBouncingEnable(false);
}

template <class Box>
void filter(Box *box, QTimer &timer, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The spin box reports the value on Return itself.
            timer.stop();
            box->blockSignals(false);
            emit box->signalBouncingEnable(false);
            return;
        }
        break;
    }
    case QEvent::FocusOut:
        timer.stop();
        box->slotBouncingTimeout();
        emit box->signalBouncingEnable(false);
        return;
    default:
        return;
    }
    // A press, wheel turn or key: (re)start holding back. Announce before
    // blocking, or the announcement is swallowed.
    emit box->signalBouncingEnable(true);
    box->blockSignals(true);
    timer.start();
}

} // namespace bouncing

#endif // BOUNCING_P_H
