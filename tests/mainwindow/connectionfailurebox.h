// The box the main window shows when the link to the sensor drops, as the
// window tests expect it.
#ifndef CONNECTIONFAILUREBOX_H
#define CONNECTIONFAILUREBOX_H

#include "dialogseam.h"

#include <QStringList>

// What differs from the "Connection Failure" box; empty when nothing does.
inline QString connectionFailureBoxDifference(const DialogMessage &m)
{
    QStringList differences;
    if (m.icon != QMessageBox::Critical)
        differences << QStringLiteral("icon %1").arg(int(m.icon));
    if (m.title != QLatin1String("Pexa-GUI v.1.252"))
        differences << QStringLiteral("title \"%1\"").arg(m.title);
    if (m.text != QLatin1String("Connection Failure"))
        differences << QStringLiteral("text \"%1\"").arg(m.text);
    if (m.informativeText != QLatin1String("Connection to Sensor not possible or lost.\n"
                                           "Please check cable, reset Sensor and connect again.\n"
                                           "Check device address if using RS485 interface."))
        differences << QStringLiteral("informative text \"%1\"").arg(m.informativeText);
    return differences.join(QStringLiteral(", "));
}

#endif // CONNECTIONFAILUREBOX_H
