// First form of the 8680 output view.
#include "pexa8680_outputconfiguration.h"

Pexa8680_outputConfiguration::Pexa8680_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber)
{
    setObjectName(QStringLiteral("Pexa8680_outputConfiguration"));
    setPlayBackMode(playBackMode);
}

Pexa8680_outputConfiguration::~Pexa8680_outputConfiguration() = default;

void Pexa8680_outputConfiguration::clearOutputPlot() {}
void Pexa8680_outputConfiguration::plotData(processedData_t *) {}
void Pexa8680_outputConfiguration::resetOutputPlot() {}
void Pexa8680_outputConfiguration::setOutputLedActive(bool) {}
void Pexa8680_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    takeOutputParameters(parameters);
}
// Nothing calls the legacy writer; the readers come with the view itself.
void Pexa8680_outputConfiguration::writeLegacyParameters(Pexa2310_recording *) {}
void Pexa8680_outputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    writeUnitElement(writer);
}
void Pexa8680_outputConfiguration::readLegacyParameters(const QString &) {}
void Pexa8680_outputConfiguration::readParameters(const QString &) {}
void Pexa8680_outputConfiguration::loadParameterFile(const QString &) {}
