// The delayed sensor write of the output views (see sensorwritedebouncer.h).
#include "sensorwritedebouncer.h"

SensorWriteDebouncer::SensorWriteDebouncer(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(DelayMs);
    connect(&m_timer, &QTimer::timeout, this, &SensorWriteDebouncer::writeDirtyGroups);
}

int SensorWriteDebouncer::addGroup(Write write)
{
    m_groups.append({std::move(write), false});
    // The index stays valid as the group's name because groups are only appended, never removed.
    return m_groups.size() - 1;
}

void SensorWriteDebouncer::setAfterWrite(std::function<void()> after)
{
    m_after = std::move(after);
}

void SensorWriteDebouncer::changed(int group)
{
    if (!m_synchronised || group < 0 || group >= m_groups.size())
        return;
    m_groups[group].dirty = true;
    // Restarts a running countdown: changes at 0 and 300 ms lead to one run at 800 ms.
    m_timer.start(DelayMs);
}

bool SensorWriteDebouncer::isDirty(int group) const
{
    return group >= 0 && group < m_groups.size() && m_groups.at(group).dirty;
}

void SensorWriteDebouncer::writeDirtyGroups()
{
    for (Group &g : m_groups) {
        // A group left dirty is not retried by itself, as the timer stops below; it waits until a
        // change of any group starts the timer again.
        if (g.dirty && g.write())
            g.dirty = false;
    }
    m_timer.stop();
    if (m_after)
        m_after();
}
