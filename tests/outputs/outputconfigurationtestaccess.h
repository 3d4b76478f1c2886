// Test access to the output pin dialog's state (a friend of
// OutputConfiguration): the flags that decide whether an edit is sent.
#ifndef OUTPUTCONFIGURATIONTESTACCESS_H
#define OUTPUTCONFIGURATIONTESTACCESS_H

#include "outputconfiguration.h"

class OutputConfigurationTestAccess
{
public:
    static bool editsLive(const OutputConfiguration *d) { return d->editsLive; }
    static bool sendingEnabled(const OutputConfiguration *d) { return d->sendingEnabled; }
    static bool openedFromMenu(const OutputConfiguration *d) { return d->openedFromMenu; }
    static quint16 productCode(const OutputConfiguration *d) { return d->productCode; }
    static const QTimer &delayTimer(const OutputConfiguration *d) { return d->delayTimer; }
};

#endif // OUTPUTCONFIGURATIONTESTACCESS_H
