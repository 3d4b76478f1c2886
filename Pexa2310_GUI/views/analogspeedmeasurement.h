// The tab "Speed Measurement": the speed of output 1's strongest target on
// a gauge and the top speed since the last reset on an LCD, both in the
// current velocity unit. The main window hands it output 1's target list of
// every type-1 and type-4 record; the gauge's range follows output 1's
// velocity window (slotConfigureTachometer) and the units.
#ifndef ANALOGSPEEDMEASUREMENT_H
#define ANALOGSPEEDMEASUREMENT_H

#include <QWidget>

#include "pexa2310_types.h"
#include "unitparameter.h"

class Ui_analogSpeedMeasurement;

class analogSpeedMeasurement : public QWidget
{
    Q_OBJECT
public:
    explicit analogSpeedMeasurement(QWidget *parent = nullptr);
    ~analogSpeedMeasurement() override;

public slots:
    // Speed of the strongest target (the first when none is above 0 dB),
    // unsigned, in the display unit; 0 for an empty list. Counts above 30
    // read as 30.
    void setNewSpeedValue(uint32_t nrOfTargets, tp_target_list_t *pTargetList);
    // Needle, LCD and top speed to 0.
    void slotResetSpeedWidgets();
    // Velocity window of output 1 in m/s: the gauge's range, with nominal
    // and critical 30 % of the span in from each end.
    void slotConfigureTachometer(double minimalValue, double maximalValue);
    // Rescales range, nominal and critical to the new velocity unit and resets.
    void slotReceiveUnitParameters(unitParameter units);

private:
    Ui_analogSpeedMeasurement *ui;
    uint16_t m_strongestIndex = 0;
    float m_strongestSignal = 0.0f;
    float m_currentSpeed = 0.0f;     // display unit
    float m_topSpeed = 0.0f;         // display unit
    double m_velocityFactor = 3.6;   // display unit per m/s
    double m_nominal = 0.0;
    double m_critical = 0.0;
};

#endif // ANALOGSPEEDMEASUREMENT_H
