// Output view of the 8680 line (velocity models 8680 and 2440): velocity
// window with its receding and approaching switches, signal window, the
// single-target filter over the velocity statistics, smoothing, and in
// engineering mode the detection direction of the processing chain. Shows
// the output's targets (signal over |velocity|, receding red, approaching
// green) with the filter window and the velocities of the last 30 s. Built
// on the output view frame and forms/ui_pexa8680_outputconfiguration.h.
#ifndef PEXA8680_OUTPUTCONFIGURATION_H
#define PEXA8680_OUTPUTCONFIGURATION_H

#include "pexaoutputconfiguration.h"

#include <QStringList>

class FilterBand;
class TimeHistory;
class WindowGroup;

namespace Ui {
class Pexa8680_outputConfiguration;
}

// The ten controls the view's "Targetfilter" section keeps (8680 and 2440).
extern const QStringList savedWidgets8680;

class Pexa8680_outputConfiguration : public PexaOutputConfiguration
{
    Q_OBJECT
public:
    Pexa8680_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode);
    ~Pexa8680_outputConfiguration() override;

    void clearOutputPlot() override;
    void plotData(processedData_t *record) override;
    void applyOutputParameters(const Pexa2310_parameter_t *parameters) override;

    // The direction code in effect: 1 approaching, 2 receding, 3 both.
    uint16_t direction() const { return m_direction; }
    // The velocity axis maximum of the target plot after "Set default axes", display units.
    double defaultVelocityMaximum() const { return m_maxVelocity; }

signals:
    // Declared for the speed gauge link of the 2440 setup; this view never
    // emits it, so the gauge keeps its own range.
    void signalVelocityInformation(double minimalValue, double maximalValue);
    // m/s and the direction code.
    void setVelocityOutput(float32_t minVelo, float32_t maxVelo, uint16_t direction, uint32_t outputNumber);
    // 0 velocity ascending, 1 descending.
    void setDetectionDirection(uint16_t detectionDirection);
    // Declared like the other views' but never emitted by this one.
    void signalRangeInformation(double minimalValue, double maximalValue);

public slots:
    void slotOpenAllFilters();
    void slotReceiveUnitParameters(unitParameter units);
    // History colours and the detection-direction box (shown only in
    // engineering mode); the window and its limits stay as they are.
    void slotReceiveEngineeringMode(bool enable);

    void slotVelocityChanged();
    void on_comboBoxDectionDirection_currentTextChanged(const QString &comboText);
    void on_checkBoxVelocityReceding_2_toggled(bool checked);
    void on_checkBoxVelocityApproaching_2_toggled(bool checked);

private:
    void setUpFrame();
    void setUpPlots();
    void updateFilterWindow();
    void updateVelocityDirection();
    // Both direction handlers: the other box checked again when neither is.
    void directionToggled(QAbstractButton *other);
    void setHistoryColours(const QColor &first, const QColor &second);
    void resetVelocityAxis();

    Ui::Pexa8680_outputConfiguration *ui;
    WindowGroup *m_velocity = nullptr;
    WindowGroup *m_quality = nullptr;
    int m_velocityWrite = -1;
    TimeHistory *m_velocityHistory = nullptr;
    FilterBand *m_band = nullptr;
    FilterBand *m_secondBand = nullptr;   // never shown
    uint16_t m_direction = 3;
    // Target plot axes after "Set default axes": velocity 0 .. m_maxVelocity
    // (display units, by the velocity unit), signal 0 .. 255 dB.
    double m_maxVelocity = 0;
};

#endif // PEXA8680_OUTPUTCONFIGURATION_H
