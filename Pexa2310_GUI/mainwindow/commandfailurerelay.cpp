// See commandfailurerelay.h.
#include "commandfailurerelay.h"

#include "pexa2310_rs232_read.h"

CommandFailureRelay::CommandFailureRelay(Pexa2310_RS232_Read *protocol)
    : QObject(protocol)
{
    // Queued within the serial thread: the slot runs after the queue has
    // finished the failure, the link loss included.
    connect(protocol, &Pexa2310_RS232_Read::signalCommandFailed, this, &CommandFailureRelay::slotCommandFailed,
            Qt::QueuedConnection);
}

void CommandFailureRelay::slotCommandFailed(QByteArray command)
{
    emit signalCommandFailureSettled(command);
}
