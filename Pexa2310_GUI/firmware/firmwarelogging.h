// The firmware update's logging category, "pexa.firmware": the window's
// debug lines and the loader thread's.
#ifndef FIRMWARELOGGING_H
#define FIRMWARELOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFirmware)

#endif // FIRMWARELOGGING_H
