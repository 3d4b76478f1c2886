// First form of the 86X0 output view.
#include "pexa8630_outputconfiguration.h"

Pexa8630_outputConfiguration::Pexa8630_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode)
    : PexaOutputConfiguration(protocol, outputNumber)
{
    setObjectName(QStringLiteral("Pexa8630_outputConfiguration"));
    setPlayBackMode(playBackMode);
}

Pexa8630_outputConfiguration::~Pexa8630_outputConfiguration() = default;

void Pexa8630_outputConfiguration::clearOutputPlot() {}
void Pexa8630_outputConfiguration::plotData(processedData_t *) {}
void Pexa8630_outputConfiguration::resetOutputPlot() {}
void Pexa8630_outputConfiguration::setOutputLedActive(bool) {}
void Pexa8630_outputConfiguration::applyOutputParameters(const Pexa2310_parameter_t *parameters)
{
    takeOutputParameters(parameters);
}
// Nothing calls the legacy writer; the readers come with the view itself.
void Pexa8630_outputConfiguration::writeLegacyParameters(Pexa2310_recording *) {}
void Pexa8630_outputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    writeUnitElement(writer);
}
void Pexa8630_outputConfiguration::readLegacyParameters(const QString &) {}
void Pexa8630_outputConfiguration::readParameters(const QString &) {}
void Pexa8630_outputConfiguration::loadParameterFile(const QString &) {}

void Pexa8630_outputConfiguration::setProductCode(Pexa2310_product_defines_t productCode)
{
    m_productCode = productCode;
}

void Pexa8630_outputConfiguration::slotSetMaxRange(float maxRange)
{
    m_maxRange = maxRange;
}

void Pexa8630_outputConfiguration::slotReceiveFillLevelRangeMinMax(double min, double max)
{
    m_fillLevelMin = min;
    m_fillLevelMax = max;
}

void Pexa8630_outputConfiguration::slotRangeAreaChanged(quint16 rangeArea)
{
    m_rangeArea = rangeArea;
}

void Pexa8630_outputConfiguration::slotRangeFilterChanged(sint32_it value)
{
    m_rangeFilter = value;
}

void Pexa8630_outputConfiguration::slotReceiveCurrentInterfaceCorrectionParams(saveLocation_t, float32_t,
                                                                               float32_t, float32_t, float32_t)
{
}
