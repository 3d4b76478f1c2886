// The views' frame clock (see frameclock.h).
#include "frameclock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <qcustomplot.h>

namespace viewkit {

FrameClock &FrameClock::instance()
{
    // Never deleted: plots may outlive any owner we could give it.
    static FrameClock *clock = new FrameClock;
    return *clock;
}

FrameClock::FrameClock()
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        tick();
        scheduleTick();   // requests made while drawing
    });
}

void FrameClock::request(QCustomPlot *plot)
{
    if (!plot)
        return;
    watch(plot);
    if (!m_pending.contains(plot))
        m_pending.append(plot);
    if (plot->isVisible())
        scheduleTick();
}

bool FrameClock::isPending(const QObject *plot) const
{
    return m_pending.contains(const_cast<QObject *>(plot));
}

int FrameClock::tick()
{
    const QVector<QObject *> due = m_pending;
    int drawn = 0;
    for (QObject *object : due) {
        // A replot's own handlers may have removed or drawn a later one.
        if (!m_pending.contains(object))
            continue;
        auto *plot = static_cast<QCustomPlot *>(object);
        if (plot->isVisible()) {
            draw(plot);
            ++drawn;
        }
    }
    if (drawn > 0 || !m_waitingWindows.isEmpty()) {
        repaintWindows();
        m_sinceTick.restart();
    }
    return drawn;
}

void FrameClock::paceWindow(QWidget *window)
{
    if (!window || m_paced.contains(window))
        return;
    m_paced.insert(window);
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this](QObject *gone) {
        m_paced.remove(gone);
        m_waitingWindows.remove(gone);
    });
}

// Qt posts one update request per window and waits for it to be handled
// before posting another, so one held request keeps every widget's
// repaint waiting until the tick sends it.
bool FrameClock::holdRepaint(QObject *window)
{
    if (window == m_releasing)
        return false;
    const bool recent = m_sinceTick.isValid() && m_sinceTick.elapsed() < FrameMs;
    if (!m_manual && !recent) {
        m_sinceTick.restart();   // this repaint starts a frame
        return false;
    }
    m_waitingWindows.insert(window);
    if (!m_manual && !m_timer.isActive())
        m_timer.start(int(std::max<qint64>(0, FrameMs - m_sinceTick.elapsed())));
    return true;
}

void FrameClock::repaintWindows()
{
    // A held request is always sent on, even to a window hidden since:
    // Qt posts no other until it is handled.
    const QSet<QObject *> waiting = m_waitingWindows;
    m_waitingWindows.clear();
    for (QObject *window : qAsConst(m_paced)) {
        if (!waiting.contains(window) && !static_cast<QWidget *>(window)->isVisible())
            continue;
        m_releasing = window;
        QEvent request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &request);
    }
    m_releasing = nullptr;
}

void FrameClock::setManual(bool manual)
{
    m_manual = manual;
    if (manual)
        m_timer.stop();
    else
        scheduleTick();
}

bool FrameClock::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::UpdateRequest && m_paced.contains(watched))
        return holdRepaint(watched);
    if ((type == QEvent::Show || type == QEvent::Paint) && m_pending.contains(watched)) {
        auto *plot = static_cast<QCustomPlot *>(watched);
        // Shown: draw at once. Painted while hidden: a grab, which must see the latest data.
        if (type == QEvent::Show || !plot->isVisible())
            draw(plot);
    }
    return false;
}

void FrameClock::watch(QCustomPlot *plot)
{
    if (m_watched.contains(plot))
        return;
    m_watched.insert(plot);
    // Data drawn without antialiasing: at the views' densities (a bin or a
    // record a pixel or less apart) it looks the same and draws in half the time.
    plot->setNotAntialiasedElements(QCP::aePlottables | QCP::aeScatters | QCP::aeFills);
    // The views draw nothing on the overlay layer: drawn into the one
    // buffer of the others, it is no second full-size buffer to clear and
    // blend on every draw.
    if (QCPLayer *overlay = plot->layer(QStringLiteral("overlay")))
        overlay->setMode(QCPLayer::lmLogical);
    plot->installEventFilter(this);
    connect(plot, &QObject::destroyed, this, [this](QObject *gone) {
        m_watched.remove(gone);
        m_pending.removeAll(gone);
    });
}

void FrameClock::draw(QCustomPlot *plot)
{
    m_pending.removeAll(plot);
    ++m_draws;
    plot->replot(QCustomPlot::rpQueuedRefresh);
}

void FrameClock::scheduleTick()
{
    if (m_manual || m_timer.isActive())
        return;
    bool due = !m_waitingWindows.isEmpty();
    for (const QObject *plot : qAsConst(m_pending))
        due = due || static_cast<const QCustomPlot *>(plot)->isVisible();
    if (!due)
        return;
    const qint64 since = m_sinceTick.isValid() ? m_sinceTick.elapsed() : FrameMs;
    m_timer.start(int(std::max<qint64>(0, FrameMs - since)));
}

} // namespace viewkit
