// The serial ports a user can choose from. The COM port dialog lists them
// through this interface, so tests can offer ports without hardware.
#ifndef SERIALPORTENUMERATOR_H
#define SERIALPORTENUMERATOR_H

#include <QList>
#include <QString>

struct SerialPortEntry {
    QString portName;      // "COM3", "ttyUSB0"
    QString friendlyName;  // built from the description and the manufacturer
};

class SerialPortEnumerator
{
public:
    virtual ~SerialPortEnumerator() = default;
    virtual QList<SerialPortEntry> ports() const = 0;
};

#endif // SERIALPORTENUMERATOR_H
