// Test access to the protocol object's serial-thread state (a friend of
// Pexa2310_RS232_Read). Call these from the object's own thread (LinkThread::run)
// unless the member is atomic.
#ifndef LINKTESTACCESS_H
#define LINKTESTACCESS_H

#include "pexa2310_rs232_read.h"
#include "serialportadapter.h"

#include <QTimer>

#include <cstring>
#include <functional>
#include <memory>

class Pexa2310_RS232_ReadTestAccess
{
public:
    // The builder framework's own types, for tests that build through it.
    using Command = Pexa2310_RS232_Read::Command;
    using Bracket = Pexa2310_RS232_Read::Bracket;
    using Guard = Pexa2310_RS232_Read::Guard;
    static constexpr int NoSubCode = Pexa2310_RS232_Read::NoSubCode;

    // The streaming state, the poll loop and the decoders.
    static qint32 streamingState(const Pexa2310_RS232_Read *link) { return link->m_streamingState; }
    static float receivedIqFrames(const Pexa2310_RS232_Read *link) { return link->m_receivedIqFrames; }
    static void setBaudRateMember(Pexa2310_RS232_Read *link, qint32 rate) { link->m_baudRate.store(rate); }
    static void setStreamTimeout(Pexa2310_RS232_Read *link, qint32 ms) { link->m_streamTimeout.store(ms); }
    static void changeParameters(Pexa2310_RS232_Read *link,
                                 const std::function<void(Pexa2310_parameter_t &)> &change)
    {
        link->updateParameters(change);
    }
    // Bytes into the byte assembler, as the receive slot passes them on.
    static void receive(Pexa2310_RS232_Read *link, const QByteArray &bytes)
    {
        for (char c : bytes)
            link->receiveByte(quint8(c));
    }
    // Every checked frame reaches the frame handler in a heap copy of its
    // own length, so that AddressSanitizer sees any read past its end.
    static void handleFramesFromCopies(Pexa2310_RS232_Read *link)
    {
        link->m_assembler.setFrameHandler([link](const quint8 *frame, quint16 length) {
            std::unique_ptr<quint8[]> copy(new quint8[length]);
            std::memcpy(copy.get(), frame, length);
            link->handleFrame(copy.get(), length);
        });
    }

    static const CommandQueue &queue(const Pexa2310_RS232_Read *link) { return link->m_commandQueue; }
    static bool portOpen(const Pexa2310_RS232_Read *link) { return link->m_port->isOpen(); }
    static qint32 portBaudRate(const Pexa2310_RS232_Read *link) { return link->m_port->baudRate(); }
    static bool synchronised(const Pexa2310_RS232_Read *link) { return link->m_synchronised.load(); }
    static bool baudChangePending(const Pexa2310_RS232_Read *link) { return link->m_baudChangePending; }
    static qint32 streamTimeout(const Pexa2310_RS232_Read *link) { return link->m_streamTimeout.load(); }
    static quint64 receivedBytes(const Pexa2310_RS232_Read *link) { return link->m_receivedBytes; }
    static float requestedIqFrames(const Pexa2310_RS232_Read *link) { return link->m_requestedIqFrames; }
    static qint32 rotationIndex(const Pexa2310_RS232_Read *link) { return link->m_rotationIndex; }
    static int failureCount(const Pexa2310_RS232_Read *link) { return link->m_commandQueue.failureCount(); }
    static bool connectTimerActive(const Pexa2310_RS232_Read *link) { return link->m_connectTimer->isActive(); }

    static void setInterCommandDelay(Pexa2310_RS232_Read *link, qint32 ms) { link->m_interCommandDelay.store(ms); }
    static void setCommandTimeout(Pexa2310_RS232_Read *link, qint32 ms) { link->m_commandTimeout.store(ms); }
    static void setDeviceAddress(Pexa2310_RS232_Read *link, quint16 address) { link->m_deviceAddress.store(address); }
    // The identification time-out belongs to the connection handling; tests
    // of the queue stop it so that it reports nothing of its own.
    static void clearQueue(Pexa2310_RS232_Read *link) { link->clearCommandQueue(); }
    static void stopConnectTimer(Pexa2310_RS232_Read *link) { link->m_connectTimer->stop(); }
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
    // Every checked frame is shown to tap, then handled as usual.
    static void tapFrames(Pexa2310_RS232_Read *link, std::function<void(const QByteArray &)> tap)
    {
        link->m_assembler.setFrameHandler([link, tap](const quint8 *frame, quint16 length) {
            tap(QByteArray(reinterpret_cast<const char *>(frame), length));
            link->handleFrame(frame, length);
        });
    }
    // One call of the builder framework, from the calling thread.
    static void queueCommand(Pexa2310_RS232_Read *link, const Command &command,
                             const QByteArray &values = QByteArray())
    {
        link->queueCommand(command, values);
    }

    // Every checked frame is handled as usual, then shown to done: by then
    // its decoders have stored and signalled everything.
    static void afterFrames(Pexa2310_RS232_Read *link, std::function<void(const QByteArray &)> done)
    {
        link->m_assembler.setFrameHandler([link, done](const quint8 *frame, quint16 length) {
            link->handleFrame(frame, length);
            done(QByteArray(reinterpret_cast<const char *>(frame), length));
        });
    }
    static void resetParameters(Pexa2310_RS232_Read *link)
    {
        link->updateParameters([](Pexa2310_parameter_t &p) { p = Pexa2310_parameter_t{}; });
    }
    static void setProductCode(Pexa2310_RS232_Read *link, quint16 code)
    {
        link->updateParameters([code](Pexa2310_parameter_t &p) { p.productCode = code; });
    }
    // What an identified product sets on the link (type, time-outs, modulation).
    static void applyLinkProfile(Pexa2310_RS232_Read *link, quint16 code) { link->applyLinkProfile(code); }
    static qint32 commandTimeout(const Pexa2310_RS232_Read *link) { return link->m_commandTimeout.load(); }
    static qint32 interCommandDelay(const Pexa2310_RS232_Read *link) { return link->m_interCommandDelay.load(); }
    static qint32 modulation(const Pexa2310_RS232_Read *link) { return link->m_modulation.load(); }
    static void setModulation(Pexa2310_RS232_Read *link, qint32 kind) { link->m_modulation.store(kind); }
};

#endif // LINKTESTACCESS_H
