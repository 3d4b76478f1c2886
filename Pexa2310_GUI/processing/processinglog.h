// Logging category of the processing thread: its debug texts go to the Qt
// message logger under "pexa.processing" and never reach the user; they are
// off unless QT_LOGGING_RULES turns them on (README, "Debug output").
#ifndef PROCESSINGLOG_H
#define PROCESSINGLOG_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcProcessing)

#endif // PROCESSINGLOG_H
