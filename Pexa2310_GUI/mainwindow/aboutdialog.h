// The About window "Sensor/GUI Information" of the Help menu: the program's
// version, the connected sensor's identity, the firmware update and the RS485
// address. The main window creates it once and wires its two signals.
// First form: the window with its title and icon, the signals the main window
// connects, the address read-back kept and showSensorInformation showing the
// window; the texts, the form and its buttons come later.
#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QWidget>

#include "pexa2310_parameter.h"

class Pexa2310_RS232_Read;

class AboutDialog : public QWidget
{
    Q_OBJECT
public:
    explicit AboutDialog(Pexa2310_RS232_Read *protocol);
    ~AboutDialog() override;

    // Shows the window for this block (the sensor's, or placeholders).
    void showSensorInformation(Pexa2310_parameter_t parameters);
    // The last address the sensor reported.
    ushort deviceAddress() const { return m_deviceAddress; }

signals:
    // The user asked for a firmware update while connected (boot mode first)
    void signalFirmwareUpdate();
    // or while not connected (the update window's first stage).
    void signalActionFirstStageFirmwareUpdate();

public slots:
    void slotGetDeviceAddress(ushort address);

private:
    Pexa2310_RS232_Read *m_protocol;
    ushort m_deviceAddress = 0;
};

#endif // ABOUTDIALOG_H
