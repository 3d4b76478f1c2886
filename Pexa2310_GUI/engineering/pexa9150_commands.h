// The multi-beam window, tab "Beam Configuration": beam selection and
// rotation, target selection, beam correction, the sensor's target filter and
// the plot of the beam records.
// First form: the interface the main window uses; it keeps the
// synchronisation flag, answers the default target selection and draws
// nothing yet.
#ifndef PEXA9150_COMMANDS_H
#define PEXA9150_COMMANDS_H

#include <QWidget>

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

class Pexa2310_RS232_Read;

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
    void replotSpeedMeasurement();

signals:
    void signalSetStreamingState(qint32 state);

public slots:
    void slotSynchronisationGuiHw(bool state);
    void slotBeamRotation(int checkState);

private:
    Pexa2310_RS232_Read *m_protocol;
    bool m_synchronised = false;
};

#endif // PEXA9150_COMMANDS_H
