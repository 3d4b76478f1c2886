// Pexa2310_RS232_Read: opening the port and the other connection slots.
// The open records the serial thread as the owner, so that the link's own
// requests pass the builders' guard before the window is synchronised.
#include "pexa2310_rs232_read.h"

#include "linklogging.h"
#include "serialportadapter.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

namespace {
constexpr int ConnectTimeoutMs = 2000;
constexpr qint32 OpenCommandTimeoutMs = 2000;
constexpr ushort INFO_PRODUCT = 0x0104;
} // namespace

void Pexa2310_RS232_Read::slotComPortInit(QString portName, int baudRate, ushort address)
{
    // A window's own instance: the baud-rate member stays as it was.
    openPort(portName, baudRate, address, false);
}

void Pexa2310_RS232_Read::slotComPortInit(QString portName, BaudRateType baudRate, ushort address)
{
    openPort(portName, int(baudRate), address, true);
}

void Pexa2310_RS232_Read::openPort(const QString &portName, int baudRate, ushort address,
                                   bool storeBaudRate)
{
    comPortConnected.store(false);
    acquisitionRunning.store(false);
    m_baudChangePending = false;
    m_synchronised.store(false);
    m_commandTimeout.store(OpenCommandTimeoutMs);
    m_deviceAddress.store(address);
    // Nothing queued for an earlier link goes to this one.
    clearCommandQueue();

    if (m_port->isOpen())
        m_port->close();
    m_commandQueue.resetFailures();
    m_port->setBaudRate(baudRate);
    m_port->setPortName(portName);
    if (storeBaudRate)
        m_baudRate.store(baudRate);
    setKeptPortName(portName);
    m_streamTimeout.store(streamTimeoutFor(baudRate));

    if (!m_port->open()) {
        qCDebug(lcProtocol, "Error opening COM Port %s", qPrintable(portName));
        emit signalComPortConnected(false, true);
        return;
    }

    m_ownerThread.store(QThread::currentThreadId());
    m_connectTimer->start(ConnectTimeoutMs);
    command_readInfo(INFO_PRODUCT);   // the connect probe
}

void Pexa2310_RS232_Read::slotComPortInitTimeOut()
{
    // The identification time-out is reported by the connection handling.
}

void Pexa2310_RS232_Read::slotComPortClose(bool showDialog)
{
    Q_UNUSED(showDialog)
}

void Pexa2310_RS232_Read::slotComPortCloseOnly()
{
}

void Pexa2310_RS232_Read::slotChangeBaudRate(uint baudRate)
{
    Q_UNUSED(baudRate)
}

void Pexa2310_RS232_Read::slotDsrChanged(bool status)
{
    Q_UNUSED(status)
}
