// Port list from QSerialPortInfo, with a friendly name a user recognises
// (the COM port dialog prefers ports whose name shows "Silicon" or "FTDI"),
// followed by the ports named in PEXA_EXTRA_PORTS that exist.
#include "systemserialportenumerator.h"

#include "linklogging.h"

#include <QFileInfo>
#include <QSerialPortInfo>

QList<SerialPortEntry> SystemSerialPortEnumerator::ports() const
{
    QList<SerialPortEntry> result;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : infos)
        result.append({info.portName(), friendlyName(info.description(), info.manufacturer())});
    // Device paths, opened as given like any other port name. A stale one (a
    // simulator's link that has gone) would only fail to open: not listed.
    const QStringList extra = qEnvironmentVariable("PEXA_EXTRA_PORTS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &path : extra) {
        if (QFileInfo::exists(path))
            result.append({path, QStringLiteral("simulated sensor")});
        else
            qCWarning(lcProtocol).noquote() << "PEXA_EXTRA_PORTS:" << path << "does not exist; not listed";
    }
    return result;
}

QString SystemSerialPortEnumerator::friendlyName(const QString &description, const QString &manufacturer)
{
    const QString d = description.trimmed();
    const QString m = manufacturer.trimmed();
    if (m.isEmpty() || d.contains(m, Qt::CaseInsensitive))
        return d;
    if (d.isEmpty())
        return m;
    return d + QStringLiteral(" (") + m + QLatin1Char(')');
}
