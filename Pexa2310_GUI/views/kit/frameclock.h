// The screen-frame clock of the views' plots. A view asks for a draw with
// queueReplot (plotinteraction.h) after each record; the clock replots each
// plot that asked and is visible at most once per tick (33 ms, about 30 Hz)
// with its latest data, so records may come far faster than the screen
// shows them. A hidden plot keeps its request and draws as soon as it is
// shown (or rendered by a grab). After a quiet frame the first request
// draws on the next pass of the event loop. A paced window repaints its
// widgets (read-outs, gauges, bars) at most once a tick too: a repaint
// asked for within a frame of the last one waits for the next tick. Tests
// switch the clock to manual ticks (tests/support/manualframeclock.h). A
// plot drawn by the clock draws its data (graphs, bars, scatters, fills)
// without antialiasing (axes, texts and items keep theirs) and its overlay
// layer in the buffer of the others. GUI thread only.
#ifndef FRAMECLOCK_H
#define FRAMECLOCK_H

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVector>

class QCustomPlot;

namespace viewkit {

class FrameClock : public QObject
{
    Q_OBJECT

public:
    static constexpr int FrameMs = 33;

    static FrameClock &instance();

    // plot's data changed: draw it at the next tick while it is visible.
    void request(QCustomPlot *plot);
    bool isPending(const QObject *plot) const;

    // Replots every pending visible plot once, then repaints what waits in
    // the paced windows; the number of plots drawn.
    int tick();

    // window's repaints (Qt's update requests) at most once a tick.
    void paceWindow(QWidget *window);

    // Manual: no timer runs, only tick() draws (for tests).
    void setManual(bool manual);
    bool isManual() const { return m_manual; }

    // Plots drawn by the clock so far (ticks, shows and grabs).
    long long draws() const { return m_draws; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FrameClock();
    void watch(QCustomPlot *plot);
    void draw(QCustomPlot *plot);
    void scheduleTick();
    bool holdRepaint(QObject *window);
    void repaintWindows();

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    QVector<QObject *> m_pending;   // plots, as QObject: a destroyed one is no plot any more
    QSet<QObject *> m_watched;
    QSet<QObject *> m_paced;
    QSet<QObject *> m_waitingWindows;   // paced windows whose repaint waits for the tick
    QObject *m_releasing = nullptr;     // the window repainted by the tick itself
    bool m_manual = false;
    long long m_draws = 0;
};

} // namespace viewkit

#endif // FRAMECLOCK_H
