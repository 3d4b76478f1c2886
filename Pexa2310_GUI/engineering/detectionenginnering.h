// The detection engineering view: which signal graph is wanted (raw signals
// or FFT) and which detection threshold algorithm the sensor runs (OS-CFAR or
// a sliding window with its length), each choice announced by a signal. The
// main window holds one, fills it after each connect and never shows it.
#ifndef DETECTIONENGINNERING_H
#define DETECTIONENGINNERING_H

#include <QWidget>

#include "pexa2310_parameter.h"

class Pexa2310_RS232_Read;
class Ui_DetectionEnginnering;

class DetectionEnginnering : public QWidget
{
    Q_OBJECT
public:
    explicit DetectionEnginnering(QWidget *parent = nullptr);
    ~DetectionEnginnering() override;

    // Threshold algorithm (0 OS-CFAR, 1 sliding window, others keep the
    // choice) and threshold interval of the block; announced like a window
    // change, never sent back to the sensor.
    void setDetectionParameters(const Pexa2310_parameter_t &parameters);

    // The protocol object the algorithm choice is also sent to while a sensor
    // is connected; none by default (not owned).
    void setProtocol(Pexa2310_RS232_Read *protocol) { link = protocol; }

signals:
    void signalGraphChanged(uint graph);                       // 0 raw signals, 1 FFT
    void signalDetectionAlgorithmChanged(uint algorithm);      // 0 OS-CFAR, 1 sliding window
    void signalDetectionSlidingWindowChanged(uint length);     // 1 to 128

public slots:
    void slotChoosePlotClicked();
    void slotChooseDetectionAlgorithmClicked();
    void slotDetectionSlidingWindowChanged(int value);
    void slotSynchronisationGuiHw(bool state) { synchronised = state; }

private:
    bool sensorConnected() const;

    Ui_DetectionEnginnering *ui;
    Pexa2310_RS232_Read *link = nullptr;
    bool synchronised = false;
    bool fillingFromSensor = false;   // setDetectionParameters at work
};

#endif // DETECTIONENGINNERING_H
