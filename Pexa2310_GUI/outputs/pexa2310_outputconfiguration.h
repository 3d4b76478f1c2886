// Output view of the 2310 line: range window with its near or far range
// area, velocity window with its directions, signal window, single-target
// filter over all nine choices, smoothing, and the engineering-only velocity
// correction. Shows the output's targets (velocity over range) and the
// strongest target's range and velocity over time. Built on the output view
// frame (pexaoutputconfiguration.h) and the form in
// forms/ui_pexa2310_outputconfiguration.h.
#ifndef PEXA2310_OUTPUTCONFIGURATION_H
#define PEXA2310_OUTPUTCONFIGURATION_H

#include "pexaoutputconfiguration.h"

#include <QStringList>

class FilterBand;
class TimeHistory;
class WindowGroup;

namespace Ui {
class Pexa2310_outputConfiguration;
}

// The 13 controls whose values the view's "Targetfilter" section keeps.
extern const QStringList savedWidgets2310;

// 0 when the strongest target (the first whose signal exceeds every earlier
// one, starting from 0 dB) moves away (velocity > 0), 1 when it approaches,
// 2 when it stands still or no target is above 0 dB (also for count 0).
int dominantTargetDirection(const tp_target_list_t *targets, uint16_t count);

class Pexa2310_outputConfiguration : public PexaOutputConfiguration
{
    Q_OBJECT
public:
    Pexa2310_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode);
    ~Pexa2310_outputConfiguration() override;

    void clearOutputPlot() override;
    void plotData(processedData_t *record) override;
    void applyOutputParameters(const Pexa2310_parameter_t *parameters) override;

    // The direction code in effect: 1 approaching, 2 receding, 3 both.
    uint16_t direction() const { return m_direction; }

signals:
    // The velocity window in m/s, at the start of every velocity change.
    void signalVelocityInformation(double minimalValue, double maximalValue);
    // m/s and the direction code.
    void setVelocityOutput(float32_t minVelo, float32_t maxVelo, uint16_t direction, uint32_t outputNumber);

public slots:
    void slotSetMaxSpeed(float maxSpeed);   // km/h
    void slotSetMaxRange(float maxRange);   // display units
    void slotRangeAreaChanged(quint16 rangeArea);
    void slotOpenAllFilters();
    void slotReceiveEngineeringMode(bool enable);
    void slotReceiveUnitParameters(unitParameter units);

    void slotRangeChanged();
    void slotVelocityChanged();

    void on_checkBoxVelocityReceding_toggled(bool checked);
    void on_checkBoxVelocityApproaching_toggled(bool checked);
    void on_checkBoxDistanceNear_toggled(bool checked);
    void on_checkBoxDistanceFar_toggled(bool checked);

private:
    void setUpPlots();
    void setUpFrame();
    // Toggling one direction box: the other is checked again when both are
    // off; the direction goes to the processing object and the sensor at once.
    void directionToggled(QAbstractButton *other);
    void updateVelocityDirection();
    void updateFilterWindow();
    void resetVelocityAxis();
    void resetRangeAxis();
    bool isFarRange() const;

    Ui::Pexa2310_outputConfiguration *ui;
    WindowGroup *m_range = nullptr;
    WindowGroup *m_velocity = nullptr;
    WindowGroup *m_quality = nullptr;
    int m_rangeWrite = -1;
    int m_velocityWrite = -1;
    TimeHistory *m_velocityHistory = nullptr;
    TimeHistory *m_rangeHistory = nullptr;
    FilterBand *m_band = nullptr;
    uint16_t m_direction = 3;
    // Target plot axes: velocity -1 .. m_maxVelocity, range -1 .. m_maxRange
    // (far range area: -1 .. m_maxFarRange), display units.
    double m_maxVelocity = 251;
    double m_maxRange = 51;
    double m_maxFarRange = 151;
};

#endif // PEXA2310_OUTPUTCONFIGURATION_H
