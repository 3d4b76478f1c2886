// First form of the output-view base: keeps what the views are told.
#include "pexaoutputconfiguration.h"

#include "pexa2310_recording.h"
#include "unitsettings.h"

PexaOutputConfiguration::PexaOutputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber)
    : QWidget(nullptr),
      m_protocol(protocol),
      m_outputNumber(outputNumber),
      m_title(QStringLiteral("Output ") + QString::number(outputNumber))
{
}

PexaOutputConfiguration::~PexaOutputConfiguration() = default;

outputSettings PexaOutputConfiguration::getOutputSettings() const
{
    outputSettings settings = m_settings;
    settings.units = m_units;
    return settings;
}

void PexaOutputConfiguration::setOutputSettings(const outputSettings &settings)
{
    m_settings = settings; // the units stay those in effect
}

void PexaOutputConfiguration::loadUnitSettings()
{
    m_units = unitsettings::readStoredUnits(m_units);
    emit signalUpdateUnitParamsInGUI(m_units);
}

void PexaOutputConfiguration::takeOutputParameters(const Pexa2310_parameter_t *parameters)
{
    if (!parameters || m_outputNumber < 1 || m_outputNumber > 3)
        return;
    const Pexa2310_output_t *const records[] = {&parameters->output1, &parameters->output2, &parameters->output3};
    const Pexa2310_output_t &record = *records[m_outputNumber - 1];
    m_settings.rangeMin = float(record.minRange * m_units.factorRange);
    m_settings.rangeMax = float(record.maxRange * m_units.factorRange);
    m_settings.qualityMin = record.minSignalQuality;
    m_settings.qualityMax = record.maxSignalQuality;
    m_settings.velocityMin = float(record.minVelocity * m_units.factorVelocity);
    m_settings.velocityMax = float(record.maxVelocity * m_units.factorVelocity);
    m_settings.alpha = 100.0f - float(record.filterWeight);   // the sensor keeps the weight
}

void PexaOutputConfiguration::writeUnitElement(Pexa2310_recording *writer) const
{
    if (!writer || !writer->isOpen())
        return;
    writer->writeIntElement(QStringLiteral("Targetfilter"), QStringLiteral("Output"), int(m_outputNumber),
                            QStringLiteral("unitRange"), m_units.unitRange);
}

void PexaOutputConfiguration::slotSynchronisationGuiHw(bool synchronised)
{
    m_syncGuiHw = synchronised;
}

void PexaOutputConfiguration::slotPlayBackMode(bool active)
{
    m_playBackMode = active;
}

void PexaOutputConfiguration::slotSignalProcessingInitialised(bool) {}

void PexaOutputConfiguration::slotReceiveEngineeringMode(bool enable)
{
    m_engineeringMode = enable;
}

void PexaOutputConfiguration::slotReceiveUnitParameters(unitParameter units)
{
    m_units = units;
}

void PexaOutputConfiguration::slotOutputSignal(quint8 outputNr, qint32 signal)
{
    if (outputNr == m_outputNumber)
        m_outputSignal = signal;
}

void PexaOutputConfiguration::slotOutputEnabled(quint8 outputNr, qint32 enabled)
{
    if (outputNr == m_outputNumber)
        m_outputEnabled = enabled;
}

void PexaOutputConfiguration::slotOutputFilter(quint8 outputNr, qint32 filter)
{
    if (outputNr == m_outputNumber)
        m_outputFilter = filter;
}
