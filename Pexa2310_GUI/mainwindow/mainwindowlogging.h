// Logging category of the main window: failed commands, shutdown trouble and
// product codes it does not know. Debug texts only; nothing here reaches the user.
#ifndef MAINWINDOWLOGGING_H
#define MAINWINDOWLOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

#endif // MAINWINDOWLOGGING_H
