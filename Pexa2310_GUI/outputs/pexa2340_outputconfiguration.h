// Output view of the 2340 line (range models): range and signal windows of
// one output, the single-target filter and the smoothing.
// First form: constructed and connected like the finished view, with the
// ten operations of the base doing nothing yet but writing one element of
// the parameter-file section.
#ifndef PEXA2340_OUTPUTCONFIGURATION_H
#define PEXA2340_OUTPUTCONFIGURATION_H

#include "pexaoutputconfiguration.h"

class Pexa2340_outputConfiguration : public PexaOutputConfiguration
{
    Q_OBJECT
public:
    Pexa2340_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode);
    ~Pexa2340_outputConfiguration() override;

    void clearOutputPlot() override;
    void plotData(processedData_t *record) override;
    void resetOutputPlot() override;
    void setOutputLedActive(bool active) override;
    void applyOutputParameters(const Pexa2310_parameter_t *parameters) override;
    void writeLegacyParameters(Pexa2310_recording *writer) override;
    void writeParameters(Pexa2310_recording *writer) override;
    void readLegacyParameters(const QString &fileName) override;
    void readParameters(const QString &fileName) override;
    void loadParameterFile(const QString &fileName) override;

signals:
    // Range window of output 1 for the fill-level view, display units.
    void signalRangeInformation(double minimalValue, double maximalValue);

public slots:
    // First form: the units are kept, nothing is shown in them yet.
    void slotReceiveUnitParameters(unitParameter units) { setLastUnits(units); }
    void slotReceiveEngineeringMode(bool) {}
    void slotSetMaxRange(float maxRange);   // display units
    void slotReceiveFillLevelRangeMinMax(double min, double max);

private:
    float m_maxRange = 35.0f;
    double m_fillLevelMin = 0.0;
    double m_fillLevelMax = 0.0;
};

#endif // PEXA2340_OUTPUTCONFIGURATION_H
