// The detection view, tab "Detection": spectrum and threshold of the current
// measurement and the threshold and line-filter settings, which go at once to
// the processing object and later to the sensor.
// First form: the interface the main window and the processing thread use.
// The settings live in one detectionParameters_t; the plot and the sensor
// writes come later.
#ifndef DETECTIONCONFIGURATION_H
#define DETECTIONCONFIGURATION_H

#include <QString>
#include <QWidget>

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"
#include "unitparameter.h"

class Pexa2310_RS232_Read;
class Pexa2310_recording;

// The view's threshold and line-filter settings, kept by the main window
// across a product re-setup. dB fields hold whole numbers when read from the view.
struct detectionParameters_t {
    float32_t thresholdAlpha_dB = 0;
    float32_t thresholdBeta_dB = 0;
    float32_t marginLeft_dB = 0;
    float32_t marginRight_dB = 0;
    float32_t rampOffset_dB = 0;
    uint16_t rampBins = 0;
    sint32_t lineFilter1Frequency = 0;   // Hz
    sint32_t lineFilter2Frequency = 0;   // Hz
    bool lineFilter1Enabled = false;
    bool lineFilter2Enabled = false;
    sint32_t lineFilter1Offset = 0;      // dB
    sint32_t lineFilter2Offset = 0;      // dB
};

class DetectionConfiguration : public QWidget
{
    Q_OBJECT
public:
    explicit DetectionConfiguration(Pexa2310_RS232_Read *protocol);
    ~DetectionConfiguration() override;

    void clearPlotData();
    void writeDetectionSettings(Pexa2310_recording *writer);
    void loadConfigurationFile(const QString &fileName);

    // Per-model default plots; each keeps the code of its layout.
    void setupDefault_Pexa2310(int productCode);
    void setupDefault_Pexa2340();
    void setupDefault_Pexa2420();
    void setupDefault_Pexa2430();
    void setupDefault_Kormo5520();
    void setupDefault_Pexa8680();
    void setupDefault_Pexa8640(int productCode);
    void setupDefault_Pexa8630(int productCode);

    detectionParameters_t getDetectionParameters() const;
    // Takes the record, then sends every value to the processing object.
    void setDetectionParameterValues(detectionParameters_t parameters);
    // Takes the sensor's settings, then sends the six threshold values as the
    // block holds them.
    void setDetectionParameters(Pexa2310_parameter_t parameters);
    void setOptionalControlsVisible(bool visible);

signals:
    void signalThresholdAlphaChanged_factor(float32_t alpha);   // never emitted
    void signalThresholdBetaChanged_factor(float32_t beta);     // never emitted
    void signalThresholdAlphaChanged_dB(float32_t alpha);
    void signalThresholdBetaChanged_dB(float32_t beta);
    void signalThresholdMarginLeftChanged_dB(float32_t margin);
    void signalThresholdMarginRightChanged_dB(float32_t margin);
    void signalThresholdOffsetChanged_dB(float32_t offset);
    void signalThresholdBinsChanged(uint16_t nrOfBins);
    void signalLineFilter1_activated(uint32_t frequency, uint32_t offset);
    void signalLineFilter2_activated(uint32_t frequency, uint32_t offset);
    void signalLineFilter1_deactivated();
    void signalLineFilter2_deactivated();

public slots:
    void slotSynchronisationGuiHw(bool synchronised);
    void slotShowDetections(int detections);
    void addDataDetection(int row, processedData_t data);
    void slotChangeXAxis();
    void slotReceiveUnitParameters(unitParameter in);
    void slotGetThldPara0(uint16_t binNumber, sint16_t thldPara);
    void slotGetThldPara1(uint16_t binNumber, sint16_t thldPara);
    void slotGetThldPara2(uint16_t binNumber, sint16_t thldPara);
    void slotGetThldPara3(uint16_t binNumber, sint16_t thldPara);
    void slotGetThldPara4(uint16_t binNumber, sint16_t thldPara);
    void slotgetDetectionProcessing(uint16_t detectionType);
    void slotgetThresholdAlgorithm(uint16_t algorithm);
    void slotgetThresholdInterval(uint16_t interval);
    void sendSignalProcessingParameters(bool state);
    void slotReceiveEngineeringMode(bool enable);
    // Read-backs: the sensor's value is taken without going anywhere again.
    void slotThresholdAlphaRead_dB(float32_t alpha);
    void slotThresholdBetaRead_dB(float32_t beta);
    void slotThresholdMarginLeftRead_dB(float32_t margin);
    void slotThresholdMarginRightRead_dB(float32_t margin);
    void slotThresholdOffsetRead_dB(float32_t offset);
    void slotThresholdBinsRead(uint16_t nrOfbins);
    void slotCalibUserEnvelopeReady();
    void slotShowMagicIndexValue(bool enable);

private:
    void emitThresholdSignals(const detectionParameters_t &parameters);
    void emitParameterSignals();

    Pexa2310_RS232_Read *m_protocol;
    int m_productCode = -1;
    bool m_synchronised = false;
    bool m_engineeringMode = false;
    unitParameter m_units;
    detectionParameters_t m_parameters;
};

#endif // DETECTIONCONFIGURATION_H
