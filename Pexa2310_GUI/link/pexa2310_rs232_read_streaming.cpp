// Pexa2310_RS232_Read: the streaming state and the decoders that turn
// streamed data frames into records of the RS232 ring. The frame handler
// calls them after the reply dispatch, so the next request is already queued.
#include "pexa2310_rs232_read.h"

void Pexa2310_RS232_Read::slotSetStreamingState(int streamingState)
{
    Q_UNUSED(streamingState)
}

void Pexa2310_RS232_Read::decodeStreamingReply(quint8 functionCode, const QByteArray &request)
{
    // The poll loop's next request; no loop runs yet.
    Q_UNUSED(functionCode)
    Q_UNUSED(request)
}

void Pexa2310_RS232_Read::decodeSingleBeamVelocity(const quint8 *frame, quint16 length)
{
    Q_UNUSED(frame)
    Q_UNUSED(length)
}

void Pexa2310_RS232_Read::decodeBeamInformation(const quint8 *frame, quint16 length)
{
    Q_UNUSED(frame)
    Q_UNUSED(length)
}

void Pexa2310_RS232_Read::decodeTargetList(const quint8 *frame, quint16 length, int itemSize)
{
    Q_UNUSED(frame)
    Q_UNUSED(length)
    Q_UNUSED(itemSize)
}

void Pexa2310_RS232_Read::decodeRangeList(const quint8 *frame, quint16 length)
{
    Q_UNUSED(frame)
    Q_UNUSED(length)
}

void Pexa2310_RS232_Read::decodeRawData12Bit(const quint8 *frame, quint16 length)
{
    Q_UNUSED(frame)
    Q_UNUSED(length)
}

void Pexa2310_RS232_Read::decodeDetectionData(const quint8 *frame, quint16 length)
{
    Q_UNUSED(frame)
    Q_UNUSED(length)
}

void Pexa2310_RS232_Read::decodeRawDataMultiChannel(const quint8 *frame, quint16 length)
{
    Q_UNUSED(frame)
    Q_UNUSED(length)
}
