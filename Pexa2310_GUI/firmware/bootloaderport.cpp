// The bootloader's version query on SerialPortAdapter; see bootloaderport.h.
// Each poll cycle pulls in what has come before it counts: without an event
// loop the port would otherwise count nothing at all.
#include "bootloaderport.h"

#include <QThread>

#include "serialportadapter.h"

namespace bootloaderwire {

QByteArray versionRequest()
{
    QByteArray request(kRequestSize, '\0');
    request[1] = char(0x10);
    request[kRequestSize - 1] = char(0x10);
    return request;
}

} // namespace bootloaderwire

BootloaderPort::BootloaderPort(const BootloaderPollTiming &timing)
    : m_timing(timing)
{
}

BootloaderPort::Outcome BootloaderPort::requestVersion(const QString &portName)
{
    m_answer.clear();
    SerialPortAdapter port;
    // The adapter opens 8N1 without flow control.
    if (!port.open(portName, bootloaderwire::kBaudRate)) {
        m_portName = port.portName();
        return Outcome::OpenFailed;
    }
    m_portName = port.portName();

    // Whatever was pending belongs to no answer of ours.
    port.pull();
    port.readAll();

    if (!port.write(bootloaderwire::versionRequest()))
        return Outcome::WriteFailed;   // the adapter closes on destruction

    for (int cycle = 1; cycle <= m_timing.cycles; ++cycle) {
        port.pull();
        const qint64 n = port.bytesAvailable();
        QThread::msleep(unsigned(qMax(0, m_timing.intervalMs)));
        if (cycle == m_timing.cycles) {
            if (n > 0) {
                port.readAll();
                return Outcome::IncompleteTimeout;
            }
            return Outcome::NoAnswer;
        }
        if (n > bootloaderwire::kAnswerSize - 1) {
            m_answer.resize(int(n));
            const qint64 got = port.read(m_answer.data(), n);
            port.close();
            if (got < n) {
                m_answer.resize(int(qMax<qint64>(got, 0)));
                return Outcome::ShortRead;
            }
            return Outcome::Answer;
        }
    }
    return Outcome::NoAnswer;   // no cycles at all
}
