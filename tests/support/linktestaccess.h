// Test access to the protocol object's serial-thread state (a friend of
// Pexa2310_RS232_Read). Call these from the object's own thread (LinkThread::run)
// unless the member is atomic.
#ifndef LINKTESTACCESS_H
#define LINKTESTACCESS_H

#include "pexa2310_rs232_read.h"
#include "serialportadapter.h"

class Pexa2310_RS232_ReadTestAccess
{
public:
    static const CommandQueue &queue(const Pexa2310_RS232_Read *link) { return link->m_commandQueue; }
    static const ByteAssembler &assembler(const Pexa2310_RS232_Read *link) { return link->m_assembler; }
    static bool portOpen(const Pexa2310_RS232_Read *link) { return link->m_port->isOpen(); }
    static qint32 portBaudRate(const Pexa2310_RS232_Read *link) { return link->m_port->baudRate(); }
    static bool synchronised(const Pexa2310_RS232_Read *link) { return link->m_synchronised.load(); }
    static bool baudChangePending(const Pexa2310_RS232_Read *link) { return link->m_baudChangePending; }
    static qint32 streamTimeout(const Pexa2310_RS232_Read *link) { return link->m_streamTimeout.load(); }
    static quint64 receivedBytes(const Pexa2310_RS232_Read *link) { return link->m_receivedBytes; }
    static float requestedIqFrames(const Pexa2310_RS232_Read *link) { return link->m_requestedIqFrames; }

    static void setInterCommandDelay(Pexa2310_RS232_Read *link, qint32 ms) { link->m_interCommandDelay.store(ms); }
    static void setCommandTimeout(Pexa2310_RS232_Read *link, qint32 ms) { link->m_commandTimeout.store(ms); }
    // What a baud-rate change sets up before its FC AE frame is written.
    static void armBaudChange(Pexa2310_RS232_Read *link, qint32 rate)
    {
        link->m_baudChangePending = true;
        link->m_baudRate.store(rate);
    }
    // Bytes per port read and the time one receive pass may take.
    static void setReceivePass(Pexa2310_RS232_Read *link, int chunk, qint64 limitMs)
    {
        link->m_readChunk = chunk;
        link->m_receivePassLimitMs = limitMs;
    }
};

#endif // LINKTESTACCESS_H
