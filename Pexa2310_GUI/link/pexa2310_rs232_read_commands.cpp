// Pexa2310_RS232_Read: the command builder framework (guard, acquisition
// brackets, frame, hand-off to the serial thread's queue) and the generic
// requests built on it. The command tables call queueCommand, one row each.
#include "pexa2310_rs232_read.h"

#include "pexa2310_frame.h"

namespace {
constexpr quint16 SUB_START_ACQUISITION = 0x0000;
constexpr quint16 SUB_STOP_ACQUISITION = 0x0001;
} // namespace

QByteArray Pexa2310_RS232_Read::buildRequest(const Command &command, const QByteArray &values) const
{
    const quint8 address = command.toAddressZero ? 0 : quint8(m_deviceAddress.load() & 0xFF);
    if (command.subCode == NoSubCode)
        return Pexa2310Frame::requestFrame(address, command.functionCode, values);
    return Pexa2310Frame::subCodeRequestFrame(address, command.functionCode,
                                              quint16(command.subCode), values);
}

void Pexa2310_RS232_Read::emitCommand(const Command &command, const QByteArray &values)
{
    const int timeout = command.timeoutMs == NormalTimeout ? m_commandTimeout.load()
                                                           : command.timeoutMs;
    // From the serial thread the queue has the frame when this returns (and
    // has written it when nothing was in flight); from another thread it is
    // queued into the serial thread.
    emit signalCommandQueueAddCommand(buildRequest(command, values), timeout, command.retries);
}

void Pexa2310_RS232_Read::queueCommand(const Command &command, const QByteArray &values)
{
    if (command.guard == Guard::Check && !commandsAllowed())
        return;

    static const Command stop{Fc::Action, SUB_STOP_ACQUISITION};
    static const Command start{Fc::Action, SUB_START_ACQUISITION};

    // Read once: the flag changes only when the sensor answers start or stop,
    // so both halves of a bracket follow the same reading.
    const bool running = acquisitionRunning.load();
    switch (command.bracket) {
    case Bracket::StopFirst:
        emitCommand(stop, QByteArray());
        break;
    case Bracket::StartFirst:
        emitCommand(start, QByteArray());
        break;
    case Bracket::WhenRunning:
    case Bracket::StopWhenRunning:
        if (running)
            emitCommand(stop, QByteArray());
        break;
    case Bracket::None:
        break;
    }
    emitCommand(command, values);
    if (command.bracket == Bracket::WhenRunning && running)
        emitCommand(start, QByteArray());
}

void Pexa2310_RS232_Read::comPortInit(QString portName, int baudRate, ushort address)
{
    emit signalComPortInit(portName, baudRate, address);
}

void Pexa2310_RS232_Read::command_getParameter(short id)
{
    queueCommand({Fc::ParameterRead, quint16(id)});
}

void Pexa2310_RS232_Read::command_readInfo(ushort id)
{
    queueCommand({Fc::InfoRead, id});
}

void Pexa2310_RS232_Read::command_startAcquisition()
{
    queueCommand({Fc::Action, SUB_START_ACQUISITION});
}

void Pexa2310_RS232_Read::command_stopAcquisition()
{
    queueCommand({Fc::Action, SUB_STOP_ACQUISITION});
}
