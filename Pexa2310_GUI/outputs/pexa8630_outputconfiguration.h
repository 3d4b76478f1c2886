// Output view of the 86X0 line (61 GHz range models): range and signal
// windows of one output, the single-target filter and the smoothing.
// First form: constructed and connected like the finished view, with the
// ten operations of the base doing nothing yet but writing one element of
// the parameter-file section.
#ifndef PEXA8630_OUTPUTCONFIGURATION_H
#define PEXA8630_OUTPUTCONFIGURATION_H

#include "pexaoutputconfiguration.h"

class Pexa8630_outputConfiguration : public PexaOutputConfiguration
{
    Q_OBJECT
public:
    Pexa8630_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode);
    ~Pexa8630_outputConfiguration() override;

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

    // The model the view serves: 8630, 8640, 8650, 8660, 8670, 8710 or 8830.
    void setProductCode(Pexa2310_product_defines_t productCode);

signals:
    // Range window of output 1 for the fill-level view, display units.
    void signalRangeInformation(double minimalValue, double maximalValue);
    void signalSingleTargetFilterChanged(bool_t enable);

public slots:
    // First form: the units are kept, nothing is shown in them yet.
    void slotReceiveUnitParameters(unitParameter units) { setLastUnits(units); }
    void slotReceiveEngineeringMode(bool) {}
    void slotSetMaxRange(float maxRange);   // display units
    void slotReceiveFillLevelRangeMinMax(double min, double max);
    void slotRangeAreaChanged(quint16 rangeArea);
    // Smoothing in per cent from the range display.
    void slotRangeFilterChanged(sint32_it value);
    void slotReceiveCurrentInterfaceCorrectionParams(saveLocation_t location, float32_t factor, float32_t offset,
                                                     float32_t CalibMinRange, float32_t CalibMaxRange);

private:
    Pexa2310_product_defines_t m_productCode = Pexa_8630;
    float m_maxRange = 255.0f;
    double m_fillLevelMin = 0.0;
    double m_fillLevelMax = 0.0;
    quint16 m_rangeArea = 0;
    sint32_it m_rangeFilter = 0;
};

#endif // PEXA8630_OUTPUTCONFIGURATION_H
