// First form of the raw-signal view: layouts keep their product code.
#include "rawsignalconfiguration.h"

RawSignalConfiguration::RawSignalConfiguration(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RawSignalConfiguration"));
}

RawSignalConfiguration::~RawSignalConfiguration() = default;

void RawSignalConfiguration::setup_Pexa2310(int productCode)
{
    m_productCode = productCode;
}

void RawSignalConfiguration::setup_Pexa2340()
{
    m_productCode = Pexa_2340;
}

void RawSignalConfiguration::setup_Pexa2420()
{
    m_productCode = Pexa_2420;
}

void RawSignalConfiguration::setup_Pexa2430()
{
    m_productCode = Pexa_2430;
}

void RawSignalConfiguration::setup_Pexa2440()
{
    m_productCode = Pexa_2440;
}

void RawSignalConfiguration::setup_Pexa8680(int productCode)
{
    m_productCode = productCode;
}

void RawSignalConfiguration::setup_Pexa8630(int productCode, Pexa2310_parameter_t)
{
    m_productCode = productCode;
}

void RawSignalConfiguration::setup_Kormo5520(modulation_type_t)
{
    m_productCode = Pexa_5520;
}

void RawSignalConfiguration::clearFirstPlot() {}

void RawSignalConfiguration::slotShowWechselleistung(bool enable)
{
    m_showWechselleistung = enable;
}

void RawSignalConfiguration::slotModulationTypeChanged(modulation_type_t modulationType)
{
    if (m_productCode == Pexa_5520)
        setup_Kormo5520(modulationType);
}

void RawSignalConfiguration::addDataFirstPlot(processedData_t)
{
    ++m_recordsReceived;
}

void RawSignalConfiguration::slotUpdateWechselleistung(float32_t, float32_t, float32_t, float32_t) {}
