// The sensor write of an output view's windows: a change goes to the sensor
// 500 ms after the last change, and only while GUI and sensor are
// synchronised. Each window (or the smoothing) is a group with its own write;
// changed() marks the group dirty and restarts the timer, the timer writes
// every dirty group in the order the groups were added. A write that finds
// nothing to send (a window whose minimum equals its maximum) returns false
// and its group stays dirty for the next run.
//
//   m_range = writes.addGroup([this] {
//       if (!m_rangeWindow->isOpen()) return false;
//       commands().rangeWindow(...); return true; });
//   connect(m_rangeWindow, &WindowGroup::changed, ... writes.changed(m_range) ...);
#ifndef SENSORWRITEDEBOUNCER_H
#define SENSORWRITEDEBOUNCER_H

#include <QObject>
#include <QTimer>
#include <QVector>

#include <functional>

class SensorWriteDebouncer : public QObject
{
    Q_OBJECT
public:
    static constexpr int DelayMs = 500;

    using Write = std::function<bool()>;   // true: sent, the group is clean again

    explicit SensorWriteDebouncer(QObject *parent = nullptr);

    // Groups are written in the order added; the result names the group.
    int addGroup(Write write);
    // Runs after every timer run, when the dirty groups have been written
    // (the views redraw their filter window).
    void setAfterWrite(std::function<void()> after);

    // The synchronised flag (syncGuiHw): while it is clear nothing is marked.
    bool isSynchronised() const { return m_synchronised; }
    void setSynchronised(bool synchronised) { m_synchronised = synchronised; }

    // A change of group: when synchronised, marks it dirty and starts the
    // timer again with 500 ms.
    void changed(int group);
    bool isDirty(int group) const;
    // filterTimer: repeating, stopped by every run.
    const QTimer &timer() const { return m_timer; }

public slots:
    // The timer's run: each dirty group's write in order, then the timer
    // stops and the after-write step runs.
    void writeDirtyGroups();

private:
    struct Group {
        Write write;
        bool dirty = false;
    };
    QVector<Group> m_groups;
    std::function<void()> m_after;
    QTimer m_timer;
    bool m_synchronised = false;
};

#endif // SENSORWRITEDEBOUNCER_H
