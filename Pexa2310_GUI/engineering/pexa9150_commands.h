// The multi-beam window, tab "Beam Configuration": which beam data the sensor
// streams, beam selection and rotation, beam correction, the sensor's target
// filter, and the plot and five read-outs of the beam records the main window
// hands over. It acts on the sensor only through the protocol object's
// command methods; everything runs in the GUI thread.
#ifndef PEXA9150_COMMANDS_H
#define PEXA9150_COMMANDS_H

#include <QHash>
#include <QPoint>
#include <QString>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

class Pexa2310_RS232_Read;
class QCPItemText;
class QLabel;
class QLedIndicator;
class QSpinBox;
class Ui_Pexa9150_commands;

// One read-out group box ("Beam 1" to "Beam 5") and what it last showed.
struct beamReadout {
    double velocity = 0;    // m/s
    double range = 0;       // m
    double angle = 0;       // degrees
    double signal = 0;      // dB
    double threshold = 0;   // the group's threshold spin box
    QLedIndicator *led = nullptr;
    QHash<QString, QLabel *> labels;       // "velocity", "range", "angle", "signal"
    QHash<QString, QSpinBox *> spinBoxes;  // "threshold"
};

class Pexa9150_commands : public QWidget
{
    Q_OBJECT
public:
    explicit Pexa9150_commands(Pexa2310_RS232_Read *protocol);
    ~Pexa9150_commands() override;

    // Streaming state of the checked target selection: 7, 8, 9 or 12.
    int targetListMode() const;
    void setTargetFilterParameters(const Pexa2310_parameter_t &parameters);
    // The beam part of a processed record (its beamRecordType, then rotmanInfo);
    // kind is the record type.
    void plotBeamData(const streamingBeam_t *beamBlock, int kind);
    // A record with the no-data flag: empty graphs under "Signal Clipping".
    void replotSpeedMeasurement();

signals:
    void signalSetStreamingState(qint32 state);

public slots:
    void slotSynchronisationGuiHw(bool state);
    void mousePress_SpeedMeasurementPlot();
    void mouseWheel_SpeedMeasurementPlot();
    void selectionChanged_SpeedMeasurementPlot();
    void mouseDoubleClick_SpeedMeasurementPlot();
    void defaultRescale_SpeedMeasurementPlot();
    void xAxisRescale_SpeedMeasurementPlot();
    void yAxisRescale_SpeedMeasurementPlot();
    void contextMenuRequestSpeedMeasurementPlot(QPoint pos);
    void slotTargetListConfiguration(bool);
    void slotBeamRotation(int);
    void slotBeamConfigurationToggled(bool);
    void slotFilterOutput1();
    void slotFilterOutput1Timer();
    void slotActualBeamNumber(ushort beamNumber);
    void on_checkBoxBeamCorrection_toggled(bool checked);

private:
    void setupPlot();
    void collectBeamReadouts();
    void plotFilteredTarget(const rotmanInfo_t &info);
    void clearAllGraphs();
    void setDefaultYRange();
    bool comPortConnected() const;

    Ui_Pexa9150_commands *ui;
    // Scratch values of the double-click rescale.
    double m_doubleClickXMin = 0, m_doubleClickXMax = 0, m_doubleClickYMin = 0, m_doubleClickYMax = 0;
    double m_defaultXLower = -3.0, m_defaultXUpper = 3.0;
    double m_defaultYLower = 0.0, m_defaultYUpper = 6.0;
    Pexa2310_RS232_Read *m_protocol;   // not owned
    QTimer m_filterTimer;              // last filter edit to the filter command
    // The sensor's left and right angle (degrees) from the parameter block:
    // the filter command carries them too.
    float m_leftAngle = 0, m_rightAngle = 0;
    bool m_synchronised = false;
    QVector<QCPItemText *> m_rotationTexts;   // one per entry of the beam rotation list
    int m_rotationEntryCount = 0;
    QCPItemText *m_clippingText = nullptr;
    QHash<QString, beamReadout> m_beamReadouts;   // keyed "1" to "5"
};

#endif // PEXA9150_COMMANDS_H
