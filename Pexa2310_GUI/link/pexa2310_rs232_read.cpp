// Pexa2310_RS232_Read: construction, accessors, the write path, the receive
// path with its frame handler, the routing of replies into the command queue
// and the link loss. Command builders, connection handling, reply decoders
// and streaming live in the pexa2310_rs232_read_*.cpp files of this class.
#include "pexa2310_rs232_read.h"

#include "linklogging.h"
#include "pexa2310_frame.h"
#include "qringbuffer.h"
#include "serialportadapter.h"
#include "systemlinkclock.h"

#include <QDebug>
#include <QThread>
#include <QTimer>

#include <cstring>

namespace {

constexpr int ReopenPauseMs = 50;   // lets the sensor switch its rate

using Pexa2310Frame::functionCodeOf;

QList<qint32> initialRotationList()
{
    return {1, 2, 3, 4, 5, 6, 7};
}

} // namespace

Pexa2310_RS232_Read::Pexa2310_RS232_Read(qRingBuffer *ringBuffer, QThread *serialThread)
    : QObject(nullptr),
      beamRotationList(initialRotationList()),
      m_commandTimer(new SystemLinkClock(this)),
      m_commandQueue(*this, *m_commandTimer),
      m_ringBuffer(ringBuffer),
      m_port(new SerialPortAdapter(this)),
      m_connectTimer(new QTimer(this)),
      m_assembler([this](const quint8 *frame, quint16 length) { handleFrame(frame, length); },
                  [this] { return sensorType.load(); }),
      m_readBuffer(new char[ReceiveBufferSize])
{
    // The port, both timers and the clock are children: they go into the
    // serial thread with this object when its creator moves it there.
    Q_UNUSED(serialThread)
    std::memset(&m_parameters, 0, sizeof m_parameters);

    if (!connect(m_port, &SerialPortAdapter::readyRead, this, &Pexa2310_RS232_Read::slotRS232Receive))
        qCWarning(lcProtocol) << "Error connecting readyRead";
    if (!connect(m_port, &SerialPortAdapter::dsrChanged, this, &Pexa2310_RS232_Read::slotDsrChanged))
        qCWarning(lcProtocol) << "Error connecting dsrChanged";
    connect(m_port, &SerialPortAdapter::deviceLost, this, &Pexa2310_RS232_Read::linkLost);

    registerLinkMetaTypes();

    // Automatic connections: from the GUI thread they queue into the serial
    // thread; from the serial thread the slot runs inside the emission.
    connect(this, &Pexa2310_RS232_Read::signalComPortInit, this,
            qOverload<QString, int, ushort>(&Pexa2310_RS232_Read::slotComPortInit));
    connect(this, &Pexa2310_RS232_Read::signalCommandQueueAddCommand, this,
            &Pexa2310_RS232_Read::slotCommandQueueAddCommand);
    connect(this, &Pexa2310_RS232_Read::signalSetStreamingState, this,
            &Pexa2310_RS232_Read::slotSetStreamingState);

    connect(m_commandTimer, &LinkClock::timeout, this, &Pexa2310_RS232_Read::slotCommandTimeOut);
    m_connectTimer->setSingleShot(true);
    // Precise, like the command queue's clock: a coarse timer (5 %) lets a
    // 2000 ms resend and its reply overtake the 2000 ms connect time-out.
    m_connectTimer->setTimerType(Qt::PreciseTimer);
    connect(m_connectTimer, &QTimer::timeout, this, &Pexa2310_RS232_Read::slotComPortInitTimeOut);
}

Pexa2310_RS232_Read::~Pexa2310_RS232_Read()
{
    if (m_port->isOpen()) {
        m_port->flush();
        m_port->close();
    }
    delete m_port;
    m_port = nullptr;

    // Nothing requested is nothing lost, not 0/0. Printed once, at info
    // level, so the statistics stay on while the debug lines are off.
    const float lost = m_requestedIqFrames > 0.0f
        ? (1.0f - m_receivedIqFrames / m_requestedIqFrames) * 100.0f : 0.0f;
    qCInfo(lcProtocol) << "Nr of requested IQ frames:" << m_requestedIqFrames;
    qCInfo(lcProtocol) << "Nr of received IQ frames:" << m_receivedIqFrames;
    qCInfo(lcProtocol).nospace() << "Lost IQ frames: " << lost << "%";
    qCInfo(lcProtocol) << "Overall received bytes:" << m_receivedBytes;
}

// --- Accessors -----------------------------------------------------------

void Pexa2310_RS232_Read::setStreamingState(int state)
{
    emit signalSetStreamingState(state);
}

void Pexa2310_RS232_Read::getSensorParameters(Pexa2310_parameter_t *out) const
{
    if (!out)
        return;
    std::lock_guard<std::mutex> lock(m_parameterLock);
    std::memcpy(out, &m_parameters, sizeof m_parameters);
}

void Pexa2310_RS232_Read::updateParameters(const std::function<void(Pexa2310_parameter_t &)> &change)
{
    std::lock_guard<std::mutex> lock(m_parameterLock);
    change(m_parameters);
}

Pexa2310_parameter_t Pexa2310_RS232_Read::parameters() const
{
    std::lock_guard<std::mutex> lock(m_parameterLock);
    return m_parameters;
}

QString Pexa2310_RS232_Read::portName() const
{
    if (!comPortConnected.load())
        return QString();
    std::lock_guard<std::mutex> lock(m_portNameLock);
    return m_portName;
}

void Pexa2310_RS232_Read::setKeptPortName(const QString &name)
{
    std::lock_guard<std::mutex> lock(m_portNameLock);
    m_portName = name;
}

qint32 Pexa2310_RS232_Read::baudRate() const
{
    return m_baudRate.load();
}

quint16 Pexa2310_RS232_Read::productCode() const
{
    std::lock_guard<std::mutex> lock(m_parameterLock);
    return m_parameters.productCode;
}

quint16 Pexa2310_RS232_Read::deviceAddress() const
{
    return m_deviceAddress.load();
}

bool Pexa2310_RS232_Read::isOwnerThread() const
{
    return m_ownerThread.load() == QThread::currentThreadId();
}

bool Pexa2310_RS232_Read::commandsAllowed() const
{
    return m_synchronised.load() || isOwnerThread();
}

bool Pexa2310_RS232_Read::toggleDtr()
{
    static std::atomic<bool> toggle{false};
    bool level = toggle.load();
    while (!toggle.compare_exchange_weak(level, !level)) {
    }
    // The port belongs to the serial thread: set the line there. A queued
    // call by name, not a lambda: Qt frees a lambda's storage in whichever
    // thread lets go last, and ThreadSanitizer cannot see that hand-over.
    QMetaObject::invokeMethod(m_port, "setDtr", Qt::QueuedConnection, Q_ARG(bool, level));
    return true;
}

// --- Slots of the serial thread --------------------------------------------

void Pexa2310_RS232_Read::slotSynchronisationGuiHw(bool state)
{
    m_synchronised.store(state);
}

void Pexa2310_RS232_Read::slotSetflagEngineeringMode(bool enable)
{
    m_engineeringMode = enable;
}

void Pexa2310_RS232_Read::slotCommandQueueAddCommand(QByteArray command, int timerInterval,
                                                     int nrOfRetrys)
{
    // A full queue drops the command without a message.
    m_commandQueue.add(command, timerInterval, nrOfRetrys);
}

void Pexa2310_RS232_Read::slotCommandTimeOut()
{
    m_commandQueue.timeout();
}

// --- CommandQueue::Host ----------------------------------------------------

void Pexa2310_RS232_Read::commandFailed(const QByteArray &frame)
{
    emit signalCommandFailed(frame);
}

void Pexa2310_RS232_Read::commandLinkLost()
{
    linkLost();
}

void Pexa2310_RS232_Read::resetReceiver()
{
    m_assembler.reset();
}

// --- Write path --------------------------------------------------------------

bool Pexa2310_RS232_Read::writeCommand(const QByteArray &frame)
{
    if (!m_port || !m_port->isOpen())
        return false;

    const qint32 delay = m_interCommandDelay.load();
    if (delay > 0)
        m_commandTimer->sleepMs(delay);

    qCDebug(lcProtocol).noquote() << frame.toHex(' ');

    if (!m_port->write(frame)) {
        // A frame that cannot be written is a lost link, not a silent drop.
        // A port the adapter has already closed reports its own loss.
        if (m_port->isOpen())
            linkLost();
        return false;
    }

    if (!frame.isEmpty() && quint8(frame.at(0)) == Pexa2310Frame::SD2) {
        const quint8 fc = functionCodeOf(frame);
        if (fc == Fc::BaudRate && m_baudChangePending) {
            // The sensor has its new rate once it has the frame: follow it.
            QString name;
            {
                std::lock_guard<std::mutex> lock(m_portNameLock);
                name = m_portName;
            }
            m_port->flush();
            m_commandTimer->sleepMs(ReopenPauseMs);
            m_port->close();
            if (!m_port->open(name, m_baudRate.load())) {
                qCDebug(lcProtocol, "Error opening COM Port %s", qPrintable(name));
                return false;
            }
            qCDebug(lcProtocol).noquote().nospace()
                << "ComPort reconfigured:" << name << ":" << m_port->baudRate();
            m_baudChangePending = false;
        } else if (fc == Fc::RawData) {
            m_requestedIqFrames += 1.0f;
        }
    }
    return true;
}

// --- Receive path --------------------------------------------------------------

void Pexa2310_RS232_Read::slotRS232Receive()
{
    m_receiveRescheduled = false;
    m_readTimer.start();
    bool first = true;
    while (m_port->isOpen() && m_port->bytesAvailable() > 0) {
        if (!first && m_readTimer.elapsed() > m_receivePassLimitMs) {
            // readyRead comes only for new bytes: pick up the rest ourselves.
            if (!m_receiveRescheduled) {
                m_receiveRescheduled = true;
                QMetaObject::invokeMethod(this, &Pexa2310_RS232_Read::slotRS232Receive,
                                          Qt::QueuedConnection);
            }
            return;
        }
        first = false;
        const qint64 n = m_port->read(m_readBuffer.get(), m_readChunk);
        if (n <= 0)
            break;
        m_receivedBytes += quint64(n);
        for (qint64 i = 0; i < n; ++i)
            receiveByte(quint8(m_readBuffer[std::size_t(i)]));
    }
}

void Pexa2310_RS232_Read::handleFrame(const quint8 *frame, quint16 length)
{
    const auto whole = [&] { return QByteArray(reinterpret_cast<const char *>(frame), length); };
    const auto first = [&](int n) {
        return QByteArray(reinterpret_cast<const char *>(frame), qMin<int>(n, length));
    };

    switch (frame[0]) {
    case Pexa2310Frame::SD2:
        // LE below 3 leaves no room for DA, SA and FC: there is no FC to route by.
        if (length < 9) {
            qCDebug(lcProtocol).noquote() << "Unknown SD2 Frame:" << whole().toHex(' ');
            return;
        }
        switch (frame[6]) {
        case Fc::SensorInitRead: case Fc::SensorInitWrite: case Fc::Temperature:
        case Fc::BaudRate: case Fc::SensorInfo: case Fc::Reset: case Fc::InstallationAngle:
        case Fc::Action: case Fc::ValueRead: case Fc::ValueWrite: case Fc::ParameterRead:
        case Fc::ParameterWrite: case Fc::InfoRead: case Fc::InfoWrite:
        case Fc::ErrorBuffer: case Fc::Eeprom: case Fc::ErrorReply:
            handleReply(whole());
            return;
        case Fc::BeamVelocity:
            handleReply(whole());
            decodeSingleBeamVelocity(frame, length);
            return;
        case Fc::BeamVelocityArray: case Fc::BeamTargetArray: case Fc::BeamFilteredTarget:
            handleReply(first(7));
            decodeBeamInformation(frame, length);
            return;
        case Fc::TargetList:
            handleReply(first(7));
            decodeTargetList(frame, length, 7);
            return;
        case Fc::RangeList:
            handleReply(first(7));
            decodeRangeList(frame, length);
            return;
        case Fc::RawData:
            return;
        default:
            qCDebug(lcProtocol).noquote() << "Unknown SD2 Frame:" << whole().toHex(' ');
            return;
        }
    case Pexa2310Frame::SD1:
        if (frame[3] == Fc::ErrorReply)
            handleReply(whole());
        else
            qCDebug(lcProtocol).noquote() << "Unknown SD1 Frame:" << whole().toHex(' ');
        return;
    case Pexa2310Frame::SD3:
        switch (frame[3]) {
        case Fc::TargetList:
            handleReply(first(7));
            decodeTargetList(frame, length, 14);
            return;
        case Fc::RawData:
            handleReply(first(4));
            decodeRawData12Bit(frame, length);
            return;
        case Fc::DetectionData:
            handleReply(first(4));
            decodeDetectionData(frame, length);
            return;
        case Fc::RawSignals:
            handleReply(whole());
            decodeRawDataMultiChannel(frame, length);
            return;
        case Fc::ErrorBuffer: case Fc::ErrorReply:
            handleReply(whole());
            return;
        default:
            qCDebug(lcProtocol).noquote() << "Unknown SD3 Frame:" << whole().toHex(' ');
            return;
        }
    default:
        return;
    }
}

// --- Reply routing -------------------------------------------------------------

void Pexa2310_RS232_Read::handleReply(const QByteArray &frame)
{
    const int active = m_commandQueue.activeIndex();
    if (active < 0)
        return;   // nothing in flight: nothing stopped, counted or sent

    const QByteArray request = m_commandQueue.slot(active).frame;
    const quint8 requestFc = functionCodeOf(request);
    const quint8 replyFc = functionCodeOf(frame);
    const quint8 start = quint8(frame.at(0));

    if (replyFc == Fc::ErrorReply && start == Pexa2310Frame::SD1) {
        // Negative acknowledgement: failed without retry.
        m_commandQueue.refuseActive();
        return;
    }
    if (replyFc == Fc::ErrorReply && start == Pexa2310Frame::SD2) {
        m_commandQueue.finishActive();
        sendNextCommand();
        return;
    }

    // Any other reply shows the sensor is alive, whatever it answers.
    m_commandQueue.resetFailures();
    if (replyFc != requestFc) {
        sendNextCommand();   // the command in flight waits for its own reply
        return;
    }
    m_commandQueue.finishActive();
    decodeReply(request, frame);
    sendNextCommand();
}

// --- Link loss ---------------------------------------------------------------

void Pexa2310_RS232_Read::endLink()
{
    clearCommandQueue();   // also stops the command timer
    m_commandQueue.resetFailures();
    // A closed port has no identification left to wait for.
    m_connectTimer->stop();
    comPortConnected.store(false);
    acquisitionRunning.store(false);
    m_baudChangePending = false;
    m_synchronised.store(false);
    closePort();
}

void Pexa2310_RS232_Read::linkLost()
{
    endLink();
    emit signalComPortConnected(false, true);
}

void Pexa2310_RS232_Read::closePort()
{
    if (m_port && m_port->isOpen())
        m_port->close();
}

qint32 Pexa2310_RS232_Read::streamTimeoutFor(qint32 baudRate)
{
    // The time 6161 bytes take at 80 % of the rate, plus 80 ms and 200 ms.
    const double bytesPerSecond = qMax(baudRate, 1) * 0.8 / 8.0;
    return qint32(1000.0 / (bytesPerSecond / 6161.0) + 80.0 + 200.0);
}
