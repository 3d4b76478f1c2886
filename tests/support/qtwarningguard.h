// Collects the Qt messages a window test must never see: failed or
// unqueueable connections ("QObject::connect"), slots the form could not
// connect by name ("connectSlotsByName"), threads and child processes
// destroyed while running, and warnings of the program's own logging categories ("pexa.*").
// Installed for its lifetime; every message still reaches the previous handler.
#ifndef QTWARNINGGUARD_H
#define QTWARNINGGUARD_H

#include <QStringList>
#include <QtGlobal>

class QtWarningGuard
{
public:
    QtWarningGuard();
    ~QtWarningGuard();
    QtWarningGuard(const QtWarningGuard &) = delete;
    QtWarningGuard &operator=(const QtWarningGuard &) = delete;

    // What was caught so far (thread-safe), and forgetting it.
    QStringList caught() const;
    void clear();

private:
    QtMessageHandler m_previous;
};

#endif // QTWARNINGGUARD_H
