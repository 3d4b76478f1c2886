// The program's start: the stand-alone PLL window when the command line asks
// for it with "-pll" (in any case), otherwise the main window. main() builds
// the application and calls pexaRun; tests call both with their own lists.
#ifndef STARTUP_H
#define STARTUP_H

#include <QStringList>

// True when the arguments hold "-pll", compared without regard to case.
bool pexaPllRequested(const QStringList &arguments);

// Creates and shows the chosen window, runs the event loop and returns its
// result; the window lives until the loop has ended.
int pexaRun(const QStringList &arguments);

#endif // STARTUP_H
