// First form of the detection view: the settings record, the signals to the
// processing object, the read-backs and one element of the parameter-file
// section; no plot, nothing sent to the sensor.
#include "detectionconfiguration.h"

#include "pexa2310_recording.h"

#include <cmath>

namespace {

// Whole dB as a control shows them: halves away from zero.
float32_t wholeDb(float32_t value)
{
    return std::round(value);
}

detectionParameters_t withWholeDb(detectionParameters_t p)
{
    p.thresholdAlpha_dB = wholeDb(p.thresholdAlpha_dB);
    p.thresholdBeta_dB = wholeDb(p.thresholdBeta_dB);
    p.marginLeft_dB = wholeDb(p.marginLeft_dB);
    p.marginRight_dB = wholeDb(p.marginRight_dB);
    p.rampOffset_dB = wholeDb(p.rampOffset_dB);
    return p;
}

detectionParameters_t fromSensor(const Pexa2310_parameter_t &block)
{
    detectionParameters_t p;
    p.thresholdAlpha_dB = block.thresholdAlpha_dB;
    p.thresholdBeta_dB = block.thresholdBeta_dB;
    p.marginLeft_dB = block.thresholdMarginLeft_dB;
    p.marginRight_dB = block.thresholdMarginRight_dB;
    p.rampOffset_dB = block.thresholdOffset_dB;
    p.rampBins = block.thresholdBins;
    p.lineFilter1Frequency = static_cast<sint32_t>(block.lineFilter1Frequency);
    p.lineFilter2Frequency = static_cast<sint32_t>(block.lineFilter2Frequency);
    p.lineFilter1Enabled = block.lineFilter1Enabled != 0;
    p.lineFilter2Enabled = block.lineFilter2Enabled != 0;
    p.lineFilter1Offset = static_cast<sint32_t>(block.lineFilter1Threshold);
    p.lineFilter2Offset = static_cast<sint32_t>(block.lineFilter2Threshold);
    return p;
}

} // namespace

DetectionConfiguration::DetectionConfiguration(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_protocol(protocol)
{
    setObjectName(QStringLiteral("DetectionConfiguration"));
}

DetectionConfiguration::~DetectionConfiguration() = default;

void DetectionConfiguration::clearPlotData() {}

// First form of the section: the bin count of the near-range ramp only.
void DetectionConfiguration::writeDetectionSettings(Pexa2310_recording *writer)
{
    if (!writer || !writer->isOpen())
        return;
    writer->writeIntElement(QStringLiteral("Detection"), QStringLiteral("spinBox_thldBins"), m_parameters.rampBins,
                            QString(), QString());
}

void DetectionConfiguration::loadConfigurationFile(const QString &) {}

void DetectionConfiguration::setupDefault_Pexa2310(int productCode)
{
    m_productCode = productCode;
}

void DetectionConfiguration::setupDefault_Pexa2340()
{
    m_productCode = Pexa_2340;
}

void DetectionConfiguration::setupDefault_Pexa2420()
{
    m_productCode = Pexa_2420;
}

void DetectionConfiguration::setupDefault_Pexa2430()
{
    m_productCode = Pexa_2430;
}

void DetectionConfiguration::setupDefault_Kormo5520()
{
    m_productCode = Pexa_5520;
}

void DetectionConfiguration::setupDefault_Pexa8680()
{
    m_productCode = Pexa_8680;
}

void DetectionConfiguration::setupDefault_Pexa8640(int productCode)
{
    m_productCode = productCode;
}

void DetectionConfiguration::setupDefault_Pexa8630(int productCode)
{
    m_productCode = productCode;
}

detectionParameters_t DetectionConfiguration::getDetectionParameters() const
{
    return m_parameters;
}

void DetectionConfiguration::setDetectionParameterValues(detectionParameters_t parameters)
{
    m_parameters = withWholeDb(parameters);
    emitParameterSignals();
}

void DetectionConfiguration::setDetectionParameters(Pexa2310_parameter_t parameters)
{
    const detectionParameters_t sensor = fromSensor(parameters);
    m_parameters = withWholeDb(sensor);
    // The processing object keeps the block's values, not the rounded ones.
    emitThresholdSignals(sensor);
}

void DetectionConfiguration::setOptionalControlsVisible(bool) {}

void DetectionConfiguration::emitThresholdSignals(const detectionParameters_t &p)
{
    emit signalThresholdAlphaChanged_dB(p.thresholdAlpha_dB);
    emit signalThresholdBetaChanged_dB(p.thresholdBeta_dB);
    emit signalThresholdMarginLeftChanged_dB(p.marginLeft_dB);
    emit signalThresholdMarginRightChanged_dB(p.marginRight_dB);
    emit signalThresholdOffsetChanged_dB(p.rampOffset_dB);
    emit signalThresholdBinsChanged(p.rampBins);
}

void DetectionConfiguration::emitParameterSignals()
{
    const detectionParameters_t &p = m_parameters;
    emitThresholdSignals(p);
    if (p.lineFilter1Enabled)
        emit signalLineFilter1_activated(static_cast<uint32_t>(p.lineFilter1Frequency),
                                         static_cast<uint32_t>(p.lineFilter1Offset));
    else
        emit signalLineFilter1_deactivated();
    if (p.lineFilter2Enabled)
        emit signalLineFilter2_activated(static_cast<uint32_t>(p.lineFilter2Frequency),
                                         static_cast<uint32_t>(p.lineFilter2Offset));
    else
        emit signalLineFilter2_deactivated();
}

void DetectionConfiguration::slotSynchronisationGuiHw(bool synchronised)
{
    m_synchronised = synchronised;
}

void DetectionConfiguration::slotShowDetections(int) {}

void DetectionConfiguration::addDataDetection(int, processedData_t) {}

void DetectionConfiguration::slotChangeXAxis() {}

void DetectionConfiguration::slotReceiveUnitParameters(unitParameter in)
{
    m_units = in;
}

void DetectionConfiguration::slotGetThldPara0(uint16_t, sint16_t) {}
void DetectionConfiguration::slotGetThldPara1(uint16_t, sint16_t) {}
void DetectionConfiguration::slotGetThldPara2(uint16_t, sint16_t) {}
void DetectionConfiguration::slotGetThldPara3(uint16_t, sint16_t) {}
void DetectionConfiguration::slotGetThldPara4(uint16_t, sint16_t) {}
void DetectionConfiguration::slotgetDetectionProcessing(uint16_t) {}
void DetectionConfiguration::slotgetThresholdAlgorithm(uint16_t) {}
void DetectionConfiguration::slotgetThresholdInterval(uint16_t) {}

void DetectionConfiguration::sendSignalProcessingParameters(bool state)
{
    if (state)
        emitParameterSignals();
}

void DetectionConfiguration::slotReceiveEngineeringMode(bool enable)
{
    m_engineeringMode = enable;
}

void DetectionConfiguration::slotThresholdAlphaRead_dB(float32_t alpha)
{
    m_parameters.thresholdAlpha_dB = wholeDb(alpha);
}

void DetectionConfiguration::slotThresholdBetaRead_dB(float32_t beta)
{
    m_parameters.thresholdBeta_dB = wholeDb(beta);
}

void DetectionConfiguration::slotThresholdMarginLeftRead_dB(float32_t margin)
{
    m_parameters.marginLeft_dB = wholeDb(margin);
}

void DetectionConfiguration::slotThresholdMarginRightRead_dB(float32_t margin)
{
    m_parameters.marginRight_dB = wholeDb(margin);
}

void DetectionConfiguration::slotThresholdOffsetRead_dB(float32_t offset)
{
    m_parameters.rampOffset_dB = wholeDb(offset);
}

void DetectionConfiguration::slotThresholdBinsRead(uint16_t nrOfbins)
{
    m_parameters.rampBins = nrOfbins;
}

void DetectionConfiguration::slotCalibUserEnvelopeReady() {}

void DetectionConfiguration::slotShowMagicIndexValue(bool) {}
