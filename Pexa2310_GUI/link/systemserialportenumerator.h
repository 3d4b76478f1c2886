// The serial ports of this machine, as the operating system lists them
// (QSerialPortInfo), then the device paths of the environment variable
// PEXA_EXTRA_PORTS (colon-separated) that exist, each with the friendly name
// "simulated sensor": the system does not list pseudo-terminals. A path that
// does not exist is named in a warning instead.
#ifndef SYSTEMSERIALPORTENUMERATOR_H
#define SYSTEMSERIALPORTENUMERATOR_H

#include "serialportenumerator.h"

class SystemSerialPortEnumerator : public SerialPortEnumerator
{
public:
    QList<SerialPortEntry> ports() const override;

    // "description (manufacturer)"; either part alone when the other is
    // empty or already contained in it.
    static QString friendlyName(const QString &description, const QString &manufacturer);
};

#endif // SYSTEMSERIALPORTENUMERATOR_H
