// First form of the multi-beam window.
#include "pexa9150_commands.h"

#include <cstddef>

// plotBeamData reads a processed record's beam part as a streamingBeam_t.
static_assert(offsetof(processedData_t, rotmanInfo) - offsetof(processedData_t, beamRecordType)
                  == offsetof(streamingBeam_t, info),
              "beam part of processedData_t is laid out as streamingBeam_t");

Pexa9150_commands::Pexa9150_commands(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_protocol(protocol)
{
    setObjectName(QStringLiteral("Pexa9150_commands"));
}

Pexa9150_commands::~Pexa9150_commands() = default;

int Pexa9150_commands::targetListMode() const
{
    return Pexa2310_STREAMING_BEAM_VELOCITY; // "velocity" is checked at start
}

void Pexa9150_commands::setTargetFilterParameters(const Pexa2310_parameter_t &) {}

void Pexa9150_commands::plotBeamData(const streamingBeam_t *, int) {}

void Pexa9150_commands::replotSpeedMeasurement() {}

void Pexa9150_commands::slotSynchronisationGuiHw(bool state)
{
    m_synchronised = state;
}

void Pexa9150_commands::slotBeamRotation(int) {}
