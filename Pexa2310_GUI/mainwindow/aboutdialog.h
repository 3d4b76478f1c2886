// The About window "Sensor/GUI Information" of the Help menu: the program's
// version, the connected sensor's identity, the firmware update and the RS485
// address. The main window creates it once, wires its two signals and fills
// it with showSensorInformation at every About action.
#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QString>
#include <QWidget>

#include "pexa2310_parameter.h"

class Pexa2310_RS232_Read;
class Ui_AboutDialog;

class AboutDialog : public QWidget
{
    Q_OBJECT
public:
    explicit AboutDialog(Pexa2310_RS232_Read *protocol);
    ~AboutDialog() override;

    // Shows the window with the identity table of this block (the sensor's,
    // or the placeholders of an unconnected window).
    void showSensorInformation(Pexa2310_parameter_t parameters);

    // The version texts of the identity table.
    static QString firmwareVersionText(const T_VERSIONINFO &version);     // "1.009"
    static QString hardwareVersionText(const T_VERSIONINFO &version);     // "2.5"
    static QString bootloaderVersionText(const T_VERSIONINFO &version);   // "1.2"
    // Products on an RS485 bus, whose address the window offers to change.
    static bool hasAddressRow(int productCode);

signals:
    // The user asked for a firmware update while connected (boot mode first)
    void signalFirmwareUpdate();
    // or while not connected (the update window's first stage).
    void signalActionFirstStageFirmwareUpdate();

public slots:
    void on_pushButtonFirmwareUpdate_clicked();
    void on_pushButtonSensorAddress_clicked();
    void on_closeButton_clicked();
    void slotGetDeviceAddress(ushort address);

private:
    void showText(const QString &body);

    Ui_AboutDialog *ui;
    Pexa2310_RS232_Read *m_protocol;   // not owned
    QString m_sensorHeading;
    QString m_programPart;
    QString m_notice;
};

#endif // ABOUTDIALOG_H
