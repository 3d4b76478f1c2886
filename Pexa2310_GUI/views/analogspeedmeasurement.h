// The speed tab "Speed Measurement": the speed of output 1's strongest target
// on a gauge. First form: the interface the main window uses; it keeps the
// gauge range and the units and draws nothing yet.
#ifndef ANALOGSPEEDMEASUREMENT_H
#define ANALOGSPEEDMEASUREMENT_H

#include <QWidget>

#include "pexa2310_types.h"
#include "unitparameter.h"

class analogSpeedMeasurement : public QWidget
{
    Q_OBJECT
public:
    explicit analogSpeedMeasurement(QWidget *parent = nullptr);
    ~analogSpeedMeasurement() override;

public slots:
    void setNewSpeedValue(uint32_t nrOfTargets, tp_target_list_t *pTargetList);
    // Velocity window of output 1, m/s.
    void slotConfigureTachometer(double minimalValue, double maximalValue);
    void slotReceiveUnitParameters(unitParameter units);

private:
    double m_minimalValue = 0.0;
    double m_maximalValue = 0.0;
    unitParameter m_units;
};

#endif // ANALOGSPEEDMEASUREMENT_H
