// The elevation-correction dialog "Azimuth/Elevation Correction": the
// mounting elevation mode, angle and height of the sensor.
// First form: the dialog with its title and the read-back slots, which keep
// the elevation mode; nothing sent to the sensor, one element of its
// parameter-file section.
#ifndef CORRECTIONDIALOG_H
#define CORRECTIONDIALOG_H

#include <QByteArray>
#include <QString>
#include <QWidget>

class Pexa2310_RS232_Read;
class Pexa2310_recording;

class CorrectionDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CorrectionDialog(Pexa2310_RS232_Read *protocol);
    ~CorrectionDialog() override;

    void saveParameters(Pexa2310_recording *writer);
    void loadParameterFile(const QString &fileName);

public slots:
    void slotElevationEnable(quint16 enable);
    void slotElevationAngle(quint16 angle);     // tenths of a degree
    void slotElevationHeight(quint16 height);   // millimetres
    void slotCommandFailed(QByteArray command);

private:
    Pexa2310_RS232_Read *m_link;
    quint16 m_elevationEnable = 0;   // 0 off
};

#endif // CORRECTIONDIALOG_H
