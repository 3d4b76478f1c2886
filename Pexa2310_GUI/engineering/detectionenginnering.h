// The detection engineering view: detection algorithm (OS-CFAR or sliding
// window) and window size, filled from the sensor after each connect. The
// main window holds one and never shows it.
// First form: keeps the algorithm and window size taken from the sensor.
#ifndef DETECTIONENGINNERING_H
#define DETECTIONENGINNERING_H

#include <QWidget>

#include "pexa2310_parameter.h"

class DetectionEnginnering : public QWidget
{
    Q_OBJECT
public:
    explicit DetectionEnginnering(QWidget *parent = nullptr);
    ~DetectionEnginnering() override;

    void setDetectionParameters(Pexa2310_parameter_t parameters);

private:
    bool m_slidingWindow = false;   // false: OS-CFAR
    int m_windowSize = 5;           // sliding-window length, 1 to 128
};

#endif // DETECTIONENGINNERING_H
