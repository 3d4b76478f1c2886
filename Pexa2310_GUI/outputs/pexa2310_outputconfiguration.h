// Output view of the 2310 line: range, velocity and signal windows of one
// output, the single-target filter and the smoothing.
// First form: constructed and connected like the finished view, with the
// ten operations of the base doing nothing yet but writing one element of
// the parameter-file section.
#ifndef PEXA2310_OUTPUTCONFIGURATION_H
#define PEXA2310_OUTPUTCONFIGURATION_H

#include "pexaoutputconfiguration.h"

class Pexa2310_outputConfiguration : public PexaOutputConfiguration
{
    Q_OBJECT
public:
    Pexa2310_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode);
    ~Pexa2310_outputConfiguration() override;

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
    // Velocity window of output 1 for the speed gauge.
    void signalVelocityInformation(double minimalValue, double maximalValue);
    void setVelocityOutput(float32_t minVelo, float32_t maxVelo, uint16_t direction, uint32_t outputNumber);

public slots:
    // First form: the units are kept, nothing is shown in them yet.
    void slotReceiveUnitParameters(unitParameter units) { setLastUnits(units); }
    void slotReceiveEngineeringMode(bool) {}
    void slotSetMaxSpeed(float maxSpeed);   // km/h
    void slotSetMaxRange(float maxRange);   // display units
    void slotRangeAreaChanged(quint16 rangeArea);

private:
    float m_maxSpeed = 250.0f;
    float m_maxRange = 51.0f;
    quint16 m_rangeArea = 0;
};

#endif // PEXA2310_OUTPUTCONFIGURATION_H
