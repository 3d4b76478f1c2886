// First form of the 2310 output view.
#include "pexa2310_outputconfiguration.h"

Pexa2310_outputConfiguration::Pexa2310_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber)
{
    setObjectName(QStringLiteral("Pexa2310_outputConfiguration"));
    setPlayBackMode(playBackMode);
}

Pexa2310_outputConfiguration::~Pexa2310_outputConfiguration() = default;

void Pexa2310_outputConfiguration::clearOutputPlot() {}
void Pexa2310_outputConfiguration::plotData(processedData_t *) {}
void Pexa2310_outputConfiguration::resetOutputPlot() {}
void Pexa2310_outputConfiguration::setOutputLedActive(bool) {}
void Pexa2310_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    takeOutputParameters(parameters);
}
// Nothing calls the legacy writer; the readers come with the view itself.
void Pexa2310_outputConfiguration::writeLegacyParameters(Pexa2310_recording *) {}
void Pexa2310_outputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    writeUnitElement(writer);
}
void Pexa2310_outputConfiguration::readLegacyParameters(const QString &) {}
void Pexa2310_outputConfiguration::readParameters(const QString &) {}
void Pexa2310_outputConfiguration::loadParameterFile(const QString &) {}

void Pexa2310_outputConfiguration::slotSetMaxSpeed(float maxSpeed)
{
    m_maxSpeed = maxSpeed;
}

void Pexa2310_outputConfiguration::slotSetMaxRange(float maxRange)
{
    m_maxRange = maxRange;
}

void Pexa2310_outputConfiguration::slotRangeAreaChanged(quint16 rangeArea)
{
    m_rangeArea = rangeArea;
}
