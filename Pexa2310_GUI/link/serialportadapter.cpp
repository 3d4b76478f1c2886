// The link's serial port on QSerialPort; see serialportadapter.h.
// QSerialPort only buffers writes, has no DSR signal, fails modem-line calls
// on a pseudo-terminal and, once the far end is gone, stays open and repeats
// the error in a tight loop; this class turns each into what the link expects.
#include "serialportadapter.h"

#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QSerialPort>
#include <QTimer>

namespace {

Q_LOGGING_CATEGORY(lcSerial, "pexa.link.serial", QtInfoMsg)

constexpr int kDsrPollIntervalMs = 100;
// Slack on top of the time the bytes need on the line (10 bits a byte at 8N1).
constexpr qint64 kWriteSlackMs = 1000;

} // namespace

SerialPortAdapter::SerialPortAdapter(QObject *parent)
    : QObject(parent),
      m_port(new QSerialPort(this)),
      m_dsrPoll(new QTimer(this))
{
    m_port->setBaudRate(115200);
    m_dsrPoll->setInterval(kDsrPollIntervalMs);
    connect(m_dsrPoll, &QTimer::timeout, this, &SerialPortAdapter::pollDsr);
    connect(m_port, &QSerialPort::readyRead, this, &SerialPortAdapter::onPortReadyRead);
    connect(m_port, &QSerialPort::errorOccurred, this,
            [this](QSerialPort::SerialPortError error) { onPortError(error); });
}

SerialPortAdapter::~SerialPortAdapter()
{
    close();
}

void SerialPortAdapter::setPortName(const QString &name)
{
    m_port->setPortName(name);
}

QString SerialPortAdapter::portName() const
{
    return m_port->portName();
}

bool SerialPortAdapter::setBaudRate(qint32 baudRate)
{
    if (m_port->setBaudRate(baudRate))
        return true;
    m_errorString = m_port->errorString();
    m_port->clearError();
    return false;
}

qint32 SerialPortAdapter::baudRate() const
{
    return m_port->baudRate();
}

bool SerialPortAdapter::open()
{
    close();
    m_dsrKnown = false;
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadWrite)) {
        m_errorString = m_port->errorString();
        m_port->clearError();
        qCDebug(lcSerial) << "open failed:" << m_port->portName() << m_errorString;
        return false;
    }
    m_errorString.clear();
    m_dsrPoll->start();
    return true;
}

bool SerialPortAdapter::open(const QString &name, qint32 baudRate)
{
    close();
    setPortName(name);
    if (!setBaudRate(baudRate))
        return false;
    return open();
}

void SerialPortAdapter::close()
{
    m_dsrPoll->stop();
    if (m_port->isOpen())
        m_port->close();
    m_port->clearError();
    // A loss seen just before an explicit close or reopen is not reported
    // any more: it would end the link the caller has just set up.
    m_lost = false;
    m_lossReportPending = false;
    m_readyReadPending = false;
}

bool SerialPortAdapter::isOpen() const
{
    return m_port->isOpen() && !m_lost;
}

QString SerialPortAdapter::errorString() const
{
    return m_errorString;
}

bool SerialPortAdapter::write(const QByteArray &data)
{
    if (!isOpen()) {
        m_errorString = QStringLiteral("Port is not open");
        return false;
    }
    m_inWrite = true;
    const bool ok = m_port->write(data) == data.size() && waitUntilWritten();
    return endWrite(ok);
}

bool SerialPortAdapter::flush()
{
    if (!isOpen())
        return false;
    m_inWrite = true;
    return endWrite(waitUntilWritten());
}

// Ends a write or flush: a loss noticed meanwhile closes the port now, and a
// readyRead held back during the wait is delivered from the event loop.
bool SerialPortAdapter::endWrite(bool ok)
{
    m_inWrite = false;
    if (m_lost) {
        closeLostPort(false);
        return false;
    }
    if (m_readyReadPending)
        QMetaObject::invokeMethod(this, &SerialPortAdapter::emitDeferredReadyRead, Qt::QueuedConnection);
    return ok;
}

// Waits until Qt's write buffer is empty, bounded by the time the bytes need
// at the current rate. A write that misses its deadline is discarded rather
// than left to trickle out after the caller gave up on it.
bool SerialPortAdapter::waitUntilWritten()
{
    // Most writes go out at once without a wait: only what is left waits.
    m_port->flush();
    if (m_port->bytesToWrite() == 0)
        return !m_lost;
    const qint64 pending = m_port->bytesToWrite();
    const qint64 rate = qMax<qint64>(m_port->baudRate(), 1);
    QDeadlineTimer deadline(pending * 10 * 1000 / rate + kWriteSlackMs);
    while (m_port->bytesToWrite() > 0) {
        if (m_lost)
            return false;
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || !m_port->waitForBytesWritten(int(left))) {
            if (m_lost || !m_port->isOpen())
                return false;
            if (m_port->bytesToWrite() == 0)
                break;
            if (deadline.hasExpired() || m_port->error() == QSerialPort::TimeoutError) {
                m_errorString = QStringLiteral("Write timed out");
                qCWarning(lcSerial) << "write timed out on" << m_port->portName();
                m_port->clear(QSerialPort::Output);
                m_port->clearError();
                return false;
            }
            m_port->clearError();
        }
    }
    return true;
}

qint64 SerialPortAdapter::bytesAvailable() const
{
    return m_port->isOpen() ? m_port->bytesAvailable() : 0;
}

bool SerialPortAdapter::pull()
{
    if (!isOpen())
        return false;
    if (m_port->waitForReadyRead(0))
        return true;
    // Nothing pending leaves a TimeoutError behind; it is no error of the link.
    if (m_port->error() == QSerialPort::TimeoutError)
        m_port->clearError();
    return false;
}

qint64 SerialPortAdapter::read(char *data, qint64 maxSize)
{
    if (!m_port->isOpen())
        return -1;
    return m_port->read(data, maxSize);
}

QByteArray SerialPortAdapter::readAll()
{
    return m_port->isOpen() ? m_port->readAll() : QByteArray();
}

bool SerialPortAdapter::setDtr(bool on)
{
    if (!isOpen())
        return false;
    m_port->clearError();
    if (m_port->setDataTerminalReady(on))
        return true;
    if (m_port->error() == QSerialPort::UnsupportedOperationError)
        qCDebug(lcSerial) << "no DTR line on" << m_port->portName();
    m_port->clearError();
    return false;
}

void SerialPortAdapter::onPortReadyRead()
{
    // Bytes read while waiting inside write() are announced after it returns,
    // so the link never receives in the middle of its own write.
    if (m_inWrite) {
        m_readyReadPending = true;
        return;
    }
    emit readyRead();
}

void SerialPortAdapter::emitDeferredReadyRead()
{
    if (!m_readyReadPending)
        return;
    m_readyReadPending = false;
    if (isOpen() && m_port->bytesAvailable() > 0)
        emit readyRead();
}

void SerialPortAdapter::onPortError(int error)
{
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
    case QSerialPort::ResourceError:
        break;
    default:
        // Modem-line calls on a pseudo-terminal, write time-outs and open
        // failures are handled where they happen.
        return;
    }
    if (!m_port->isOpen() || m_lost)
        return;
    m_lost = true;
    // Qt's error text is often stale here (errno of an earlier call): log the kind.
    qCWarning(lcSerial) << "device lost on" << m_port->portName()
                        << QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error);
    // Closing from inside QSerialPort's own notification would delete the
    // notifier that is running; close right after it instead. Inside write()
    // the write closes before it returns.
    if (!m_inWrite)
        QMetaObject::invokeMethod(this, [this] { closeLostPort(true); }, Qt::QueuedConnection);
}

// Closes the port after a loss. The report is emitted from the event loop,
// never from inside a write, so the link does not tear itself down in the
// middle of its own send.
void SerialPortAdapter::closeLostPort(bool reportNow)
{
    if (!m_lost)
        return;
    m_lost = false;
    m_dsrPoll->stop();
    m_port->close();
    m_port->clearError();
    m_lossReportPending = true;
    if (reportNow)
        reportLoss();
    else
        QMetaObject::invokeMethod(this, &SerialPortAdapter::reportLoss, Qt::QueuedConnection);
}

void SerialPortAdapter::reportLoss()
{
    if (!m_lossReportPending)
        return;
    m_lossReportPending = false;
    emit deviceLost();
}

void SerialPortAdapter::pollDsr()
{
    if (!isOpen()) {
        m_dsrPoll->stop();
        return;
    }
    m_port->clearError();
    const QSerialPort::PinoutSignals pins = m_port->pinoutSignals();
    if (m_port->error() == QSerialPort::UnsupportedOperationError) {
        // No modem lines (a pseudo-terminal): nothing to watch on this open.
        qCDebug(lcSerial) << "no DSR line on" << m_port->portName();
        m_port->clearError();
        m_dsrPoll->stop();
        return;
    }
    if (m_port->error() != QSerialPort::NoError)
        return;
    const bool dsr = pins.testFlag(QSerialPort::DataSetReadySignal);
    if (!m_dsrKnown) {
        m_dsrKnown = true;
        m_dsr = dsr;
        return;
    }
    if (dsr != m_dsr) {
        m_dsr = dsr;
        emit dsrChanged(dsr);
    }
}
