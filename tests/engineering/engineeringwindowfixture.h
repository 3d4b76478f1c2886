// The engineering window on a headless protocol object (buildertest's
// BuilderFixture): what the window's controls queue is taken from the
// fixture, the connected flag is set by hand, and the status read-backs are
// connected as the main window connects them. Controls are found by object
// name; a missing one fails the test.
#ifndef ENGINEERINGWINDOWFIXTURE_H
#define ENGINEERINGWINDOWFIXTURE_H

#include "buildertest.h"
#include "pexa2310_engineeringcommands.h"
#include "qledindicator.h"

#include <QAbstractButton>
#include <QObject>
#include <QtTest>

class EngineeringWindowFixture
{
public:
    using Window = Pexa2310_EngineeringCommands;
    using Protocol = Pexa2310_RS232_Read;

    EngineeringWindowFixture() : window(&builder.link())
    {
        Protocol *p = &builder.link();
        QObject::connect(p, &Protocol::signalSelfTest, &window, &Window::slotSelfTest);
        QObject::connect(p, &Protocol::signalBlockage, &window, &Window::slotBlockage);
        QObject::connect(p, &Protocol::signalCommandSuccess, &window, &Window::slotCommandSuccess);
        QObject::connect(p, &Protocol::signalCommandFailed, &window, &Window::slotCommandFailed);
    }

    buildertest::BuilderFixture builder;
    Window window;

    Protocol &link() { return builder.link(); }
    // The protocol object's connected flag (the guard's); the command
    // methods' own guard, the synchronisation, is the builder's.
    void setConnected(bool connected) { builder.link().comPortConnected.store(connected); }

    template <class T = QWidget>
    T *find(const char *name) const
    {
        T *w = window.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return w;
    }

    void click(const char *name) { find<QAbstractButton>(name)->click(); }

    QLedIndicator *lamp() const { return find<QLedIndicator>("commandLED"); }
    // Both off colours, which the lamp paints; they always agree.
    QColor lampColour() const
    {
        const QLedIndicator *led = lamp();
        return led->getOffColor1() == led->getOffColor2() ? led->getOffColor1() : QColor();
    }
};

#endif // ENGINEERINGWINDOWFIXTURE_H
