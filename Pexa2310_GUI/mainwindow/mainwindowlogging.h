// Logging category of the main window: failed commands, shutdown trouble and
// product codes it does not know. Nothing here reaches the user; the debug
// lines are off unless QT_LOGGING_RULES turns them on (README, "Debug output").
#ifndef MAINWINDOWLOGGING_H
#define MAINWINDOWLOGGING_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcMainWindow)

#endif // MAINWINDOWLOGGING_H
