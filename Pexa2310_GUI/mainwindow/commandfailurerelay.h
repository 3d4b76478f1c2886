// Passes the protocol object's signalCommandFailed on once the serial thread
// has done with that failure. A child of the protocol object (so it lives in
// the serial thread), it takes the signal queued: what it emits follows any
// link-loss report the same failure brought, so the window can tell a loop
// that stopped while the link stays from a link that was given up.
#ifndef COMMANDFAILURERELAY_H
#define COMMANDFAILURERELAY_H

#include <QByteArray>
#include <QObject>

class Pexa2310_RS232_Read;

class CommandFailureRelay : public QObject
{
    Q_OBJECT
public:
    // Made before the protocol object moves into its thread.
    explicit CommandFailureRelay(Pexa2310_RS232_Read *protocol);

signals:
    void signalCommandFailureSettled(QByteArray command);

private slots:
    void slotCommandFailed(QByteArray command);
};

#endif // COMMANDFAILURERELAY_H
