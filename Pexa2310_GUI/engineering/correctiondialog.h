// The elevation-correction dialog "Azimuth/Elevation Correction": whether the
// sensor corrects the mounting elevation, from an angle or from a height, and
// the angle and height themselves (parameters D4/D5 0500, 0502, 0504).
// A top-level window that the main window creates once, connects to the
// protocol object's read-backs and failures, shows and hides; it keeps its
// controls in the parameter file as "Correction_Elevation".
#ifndef CORRECTIONDIALOG_H
#define CORRECTIONDIALOG_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class Pexa2310_RS232_Read;
class Pexa2310_recording;
namespace Ui {
class CorrectionDialog;
}

// The controls kept in the parameter file.
extern const QStringList savedWidgetsCorrection;

class CorrectionDialog : public QWidget
{
    Q_OBJECT
public:
    explicit CorrectionDialog(Pexa2310_RS232_Read *protocol);
    ~CorrectionDialog() override;

    void saveParameters(Pexa2310_recording *writer);
    void loadParameterFile(const QString &fileName);
    void readParameters(const QString &fileName);         // "Config" with "date" and "Version"
    void readLegacyParameters(const QString &fileName);   // "Config" with "date" only

public slots:
    // Read-backs: they set their control and never send it back.
    void slotElevationEnable(quint16 enable);   // 0 off, 1 angle, 2 height
    void slotElevationAngle(quint16 angle);     // tenths of a degree
    void slotElevationHeight(quint16 height);   // millimetres
    void slotValueChanged();
    void slotCommandFailed(QByteArray command);
    void on_doubleSpinBox_elevationAngle_valueChanged(double value);
    void on_doubleSpinBox_elevationHeight_valueChanged(double value);
    void on_radioButton_elevationOff_toggled(bool checked);
    void on_radioButton_elevationAngle_toggled(bool checked);
    void on_radioButton_elevationHeight_toggled(bool checked);

private:
    bool sensorConnected() const;
    void sendMode(bool checked, quint16 mode);

    Ui::CorrectionDialog *ui;
    Pexa2310_RS232_Read *link = nullptr;
    QTimer valueTimer;   // restartable 1000 ms debounce of angle and height
};

#endif // CORRECTIONDIALOG_H
