// The output views' commands (see outputcommands.h).
#include "outputcommands.h"

#include "pexa2310_rs232_read.h"

// The output number is narrowed to eight bits, so 256 would become 0. The protocol pointer is kept
// without ownership and may be null, which is why each command below tests it first.
OutputCommands::OutputCommands(Pexa2310_RS232_Read *protocol, uint32_t output)
    : m_protocol(protocol), m_output(uchar(output))
{
}

void OutputCommands::rangeWindow(double minimum_m, double maximum_m) const
{
    if (!m_protocol)
        return;
    // The window goes out as two separate calls, minimum first. Nothing is returned, so a caller
    // cannot learn here whether both were sent.
    m_protocol->command_setOutputParameter08(minimum_m, m_output);
    m_protocol->command_setOutputParameter09(maximum_m, m_output);
}

void OutputCommands::rangeWindowExtended(double minimum_m, double maximum_m) const
{
    if (!m_protocol)
        return;
    // The metres are passed on as they come; the factor of 100 is not applied at this level.
    m_protocol->command_setOutputMinRangeFilterExtended(minimum_m, m_output);
    m_protocol->command_setOutputMaxRangeFilterExtended(maximum_m, m_output);
}

void OutputCommands::signalWindow(double minimum_dB, double maximum_dB) const
{
    if (!m_protocol)
        return;
    m_protocol->command_setOutputParameter0A(minimum_dB, m_output);
    m_protocol->command_setOutputParameter0B(maximum_dB, m_output);
}

void OutputCommands::velocityWindow(double minimum_mps, double maximum_mps) const
{
    if (!m_protocol)
        return;
    m_protocol->command_setOutputParameter0C(minimum_mps, m_output);
    m_protocol->command_setOutputParameter0D(maximum_mps, m_output);
}

void OutputCommands::direction(uint16_t direction) const
{
    if (m_protocol)
        m_protocol->command_setOutputParameter0E(direction, m_output);
}

void OutputCommands::smoothing(uint16_t value) const
{
    if (!m_protocol)
        return;
    // Two parameters share one smoothing setting, so both have to be written together or they
    // would drift apart.
    m_protocol->command_setOutputParameter17(value, m_output);
    m_protocol->command_setOutputParameter18(value, m_output);
}

void OutputCommands::enable() const
{
    if (m_protocol)
        m_protocol->command_setOutputEnabled(1, m_output);
}

void OutputCommands::outputSignal(int signal) const
{
    // The cast wraps a negative number, -1 becoming 65535, so callers must keep to the documented
    // values.
    if (m_protocol)
        m_protocol->command_setOutputSignal(ushort(signal), m_output);
}

void OutputCommands::outputFilter(int filter) const
{
    if (m_protocol)
        m_protocol->command_setOutputFilter(ushort(filter), m_output);
}

void OutputCommands::readSingleTarget() const
{
    if (!m_protocol)
        return;
    // These calls only ask. The answers reach a view later and go into SingleTargetFilter through
    // its report methods.
    m_protocol->command_getOutputEnabled(char(m_output));
    m_protocol->command_getOutputFilter(short(m_output));
    m_protocol->command_getOutputSignal(short(m_output));
}

void OutputCommands::rangeArea(int area) const
{
    if (!m_protocol)
        return;
    // The read comes after the write so that it asks for the value as it stands after the change.
    m_protocol->command_setRangeArea(ushort(area));
    m_protocol->command_getRangeArea();
}
