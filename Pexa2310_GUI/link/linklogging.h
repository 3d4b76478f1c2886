// Logging category of the protocol object: frames in hex, time-outs, unknown
// frames and port trouble. Debug texts only; nothing here reaches the user.
#ifndef LINKLOGGING_H
#define LINKLOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProtocol)

#endif // LINKLOGGING_H
