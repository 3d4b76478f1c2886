// Helpers of the firmware window's tests: a port list without hardware,
// scripted dialogs that let a test look at (or act on) the window while a
// box is up, and its widgets by object name.
#ifndef FIRMWAREWINDOWTEST_H
#define FIRMWAREWINDOWTEST_H

#include <QStringList>
#include <QWidget>

#include <functional>

#include "scripteddialogs.h"
#include "serialportenumerator.h"

class FakePorts : public SerialPortEnumerator
{
public:
    QList<SerialPortEntry> list;
    QList<SerialPortEntry> ports() const override { return list; }
};

class WatchedDialogs : public ScriptedDialogs
{
public:
    // Called with each box while it is up (already in messages).
    std::function<void(const DialogMessage &)> onMessage;

    QMessageBox::StandardButton message(QWidget *parent, const DialogMessage &m,
                                        QMessageBox::StandardButton defaultButton) override
    {
        const QMessageBox::StandardButton answer = ScriptedDialogs::message(parent, m, defaultButton);
        if (onMessage)
            onMessage(m);
        return answer;
    }

    // The texts of the boxes shown, in order.
    QStringList texts() const
    {
        QStringList out;
        for (const DialogMessage &m : messages)
            out << m.text;
        return out;
    }
};

// The window's widget of that object name; a missing one ends the test run.
template <typename T>
T *child(QWidget *w, const char *name)
{
    T *found = w->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

#endif // FIRMWAREWINDOWTEST_H
