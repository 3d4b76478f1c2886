// Logging category of the protocol object: frames in hex, time-outs, unknown
// frames and port trouble. Nothing here reaches the user; the debug lines are
// off unless QT_LOGGING_RULES turns them on (README, "Debug output").
#ifndef LINKLOGGING_H
#define LINKLOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProtocol)

#endif // LINKLOGGING_H
