// The choice between the PLL window and the main window (see startup.h).
#include "startup.h"

#include "pexa2310_main.h"
#include "pllconfiguration.h"
#include "systemserialportenumerator.h"

#include <QApplication>

bool pexaPllRequested(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("-pll"), Qt::CaseInsensitive);
}

int pexaRun(const QStringList &arguments)
{
    if (pexaPllRequested(arguments)) {
        SystemSerialPortEnumerator ports;   // outlives the window's port dialog
        pllConfiguration pll(nullptr, &ports);
        pll.show();
        return QApplication::exec();
    }
    Pexa2310_main window;
    window.show();
    return QApplication::exec();
}
