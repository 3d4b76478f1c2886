// Output view of the 8680 line (velocity models, also used for the 2440):
// velocity and signal windows of one output and the detection direction.
// First form: constructed and connected like the finished view, with the
// ten operations of the base doing nothing yet but writing one element of
// the parameter-file section.
#ifndef PEXA8680_OUTPUTCONFIGURATION_H
#define PEXA8680_OUTPUTCONFIGURATION_H

#include "pexaoutputconfiguration.h"

class Pexa8680_outputConfiguration : public PexaOutputConfiguration
{
    Q_OBJECT
public:
    Pexa8680_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode);
    ~Pexa8680_outputConfiguration() override;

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
    // 0 velocity ascending, 1 descending.
    void setDetectionDirection(uint16_t detectionDirection);
    // Declared like the other views' but never emitted by this one.
    void signalRangeInformation(double minimalValue, double maximalValue);

public slots:
    // First form: the units are kept, nothing is shown in them yet.
    void slotReceiveUnitParameters(unitParameter units) { setLastUnits(units); }
    void slotReceiveEngineeringMode(bool) {}
};

#endif // PEXA8680_OUTPUTCONFIGURATION_H
