// The main window's logging category (see mainwindowlogging.h).
#include "mainwindowlogging.h"

Q_LOGGING_CATEGORY(lcMainWindow, "pexa.mainwindow", QtInfoMsg)
