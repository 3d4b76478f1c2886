// Abstract base of the output views: one view per switching output, shown as
// the tab "Output <n>". The main window holds its views through this class
// and calls the ten virtual operations below; the four model views implement
// them.
// First form: the base keeps what every view is told (output number, title,
// synchronisation, playback, engineering mode, units, the sensor's output
// values and the settings record) and announces stored units; plotting,
// commands and the full parameter-file sections come with the views
// themselves (until then each view writes one element).
#ifndef PEXAOUTPUTCONFIGURATION_H
#define PEXAOUTPUTCONFIGURATION_H

#include <QString>
#include <QWidget>

#include "outputsettings.h"
#include "pexa2310_parameter.h"
#include "pexa2310_types.h"
#include "unitparameter.h"

class Pexa2310_RS232_Read;
class Pexa2310_recording;

class PexaOutputConfiguration : public QWidget
{
    Q_OBJECT
public:
    // outputNumber 1 to 3; the title becomes "Output <outputNumber>".
    PexaOutputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber);
    ~PexaOutputConfiguration() override;

    // In this order: the view's virtual operations after QWidget's.
    virtual void clearOutputPlot() = 0;
    virtual void plotData(processedData_t *record) = 0;
    virtual void resetOutputPlot() = 0;
    virtual void setOutputLedActive(bool active) = 0;
    virtual void applyOutputParameters(const Pexa2310_parameter_t *parameters) = 0;
    virtual void writeLegacyParameters(Pexa2310_recording *writer) = 0;
    virtual void writeParameters(Pexa2310_recording *writer) = 0;
    virtual void readLegacyParameters(const QString &fileName) = 0;
    virtual void readParameters(const QString &fileName) = 0;
    virtual void loadParameterFile(const QString &fileName) = 0;

    // The tab text.
    QString title() const { return m_title; }
    uint32_t outputNumber() const { return m_outputNumber; }

    outputSettings getOutputSettings() const;
    void setOutputSettings(const outputSettings &settings);
    // Reads the units from the settings store and announces them with
    // signalUpdateUnitParamsInGUI; the unit settings answer through
    // slotReceiveUnitParameters.
    void loadUnitSettings();

signals:
    // Window changes for the processing object: metres, dB, output number.
    void setRangeOutput(float32_t minRange, float32_t maxRange, uint32_t outputNumber);
    void setQualityOutput(float32_t minQuality, float32_t maxQuality, uint32_t outputNumber);
    void signalTargetListOutputActive(bool_t active, uint32_t outputNumber);
    void signalSetAlphaFilter(float value, uint32_t outputNumber);
    void signalUpdateUnitParamsInGUI(unitParameter unitParams);

public slots:
    void slotSynchronisationGuiHw(bool synchronised);
    void slotPlayBackMode(bool active);
    void slotSignalProcessingInitialised(bool state);
    void slotReceiveEngineeringMode(bool enable);
    void slotReceiveUnitParameters(unitParameter units);
    // Sensor read-backs; other outputs' values are ignored.
    void slotOutputSignal(quint8 outputNr, qint32 signal);
    void slotOutputEnabled(quint8 outputNr, qint32 enabled);
    void slotOutputFilter(quint8 outputNr, qint32 filter);

protected:
    // First form of applyOutputParameters: this output's record of the
    // block (windows and smoothing) becomes the settings, in display units.
    void takeOutputParameters(const Pexa2310_parameter_t *parameters);
    // First form of every view's section: one "Targetfilter" element with
    // the output number and the range unit.
    void writeUnitElement(Pexa2310_recording *writer) const;

    Pexa2310_RS232_Read *m_protocol;
    const uint32_t m_outputNumber;
    const QString m_title;
    bool m_syncGuiHw = false;
    bool m_playBackMode = false;
    bool m_engineeringMode = false;
    qint32 m_outputSignal = -1;
    qint32 m_outputEnabled = -1;
    qint32 m_outputFilter = -1;
    unitParameter m_units;
    outputSettings m_settings;
};

#endif // PEXAOUTPUTCONFIGURATION_H
