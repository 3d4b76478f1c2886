// First form of the 2340 output view.
#include "pexa2340_outputconfiguration.h"

Pexa2340_outputConfiguration::Pexa2340_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber)
{
    setObjectName(QStringLiteral("Pexa2340_outputConfiguration"));
    setPlayBackMode(playBackMode);
}

Pexa2340_outputConfiguration::~Pexa2340_outputConfiguration() = default;

void Pexa2340_outputConfiguration::clearOutputPlot() {}
void Pexa2340_outputConfiguration::plotData(processedData_t *) {}
void Pexa2340_outputConfiguration::resetOutputPlot() {}
void Pexa2340_outputConfiguration::setOutputLedActive(bool) {}
void Pexa2340_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    takeOutputParameters(parameters);
}
// Nothing calls the legacy writer; the readers come with the view itself.
void Pexa2340_outputConfiguration::writeLegacyParameters(Pexa2310_recording *) {}
void Pexa2340_outputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    writeUnitElement(writer);
}
void Pexa2340_outputConfiguration::readLegacyParameters(const QString &) {}
void Pexa2340_outputConfiguration::readParameters(const QString &) {}
void Pexa2340_outputConfiguration::loadParameterFile(const QString &) {}

void Pexa2340_outputConfiguration::slotSetMaxRange(float maxRange)
{
    m_maxRange = maxRange;
}

void Pexa2340_outputConfiguration::slotReceiveFillLevelRangeMinMax(double min, double max)
{
    m_fillLevelMin = min;
    m_fillLevelMax = max;
}
