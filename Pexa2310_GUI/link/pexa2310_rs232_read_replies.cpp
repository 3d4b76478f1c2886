// Pexa2310_RS232_Read: decoding of a reply whose function code matches the
// command in flight, by the request's function code and sub-code. The
// routing in pexa2310_rs232_read.cpp has already freed the queue slot.
#include "pexa2310_rs232_read.h"

void Pexa2310_RS232_Read::decodeReply(const QByteArray &request, const QByteArray &reply)
{
    // No decoder yet: the freed slot is the whole acknowledgement.
    Q_UNUSED(request)
    Q_UNUSED(reply)
}
