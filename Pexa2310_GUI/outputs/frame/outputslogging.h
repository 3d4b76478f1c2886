// The logging category of the output views and the output pin dialog
// ("pexa.outputs"): their debug texts go here.
#ifndef OUTPUTSLOGGING_H
#define OUTPUTSLOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcOutputs)

#endif // OUTPUTSLOGGING_H
