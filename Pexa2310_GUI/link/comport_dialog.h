// The COM port dialog: the user picks port, baud rate, device address and
// product family and starts the connection; while connected, a second mode
// changes the link's baud rate. A log box and an LED show the result.
#ifndef COMPORT_DIALOG_H
#define COMPORT_DIALOG_H

#include <QDialog>
#include <QString>
#include <QTimer>

#include "baudratetype.h"

class SerialPortEnumerator;

namespace Ui {
class COMPort_Dialog;
}

class COMPort_Dialog : public QDialog
{
    Q_OBJECT

public:
    // The enumerator lists the ports for refreshPortList; it is not owned
    // and may be given later. Without one the list is empty ("----").
    explicit COMPort_Dialog(QWidget *parent = nullptr, const SerialPortEnumerator *ports = nullptr);
    ~COMPort_Dialog() override;

    void setPortEnumerator(const SerialPortEnumerator *ports);

signals:
    void comPortConnectStart(const QString &portName, BaudRateType baudRate, ushort address);
    void signalComPortChangeBaudRate(uint baudRate);

public slots:
    void slotComPortConnected(bool connected, bool showDialog);
    void refreshPortList();
    void setChangeBaudRateMode();

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_COMPortOpen_pushButton_clicked();
    void on_COMPortRefresh_pushButton_clicked();
    void on_COMPortCancle_pushButton_clicked();

    void on_radio2XXX_clicked(bool checked);
    void on_radio2330_clicked(bool checked);
    void on_radio2440_clicked(bool checked);
    void on_radio8XXX_clicked(bool checked);
    void on_radio8650_clicked(bool checked);
    void on_radio8680_clicked(bool checked);

    void on_push2XXX_clicked();
    void on_push2330_clicked();
    void on_push2440_clicked();
    void on_push8XXX_clicked();
    void on_push8650_clicked();
    void on_push8680_clicked();

private:
    enum Mode { ModeConnect = 0, ModeChangeBaudRate = 1 };

    void applyPreset(int address, const QString &baudRate);
    void setLedColor(const QColor &light, const QColor &dark);

    Ui::COMPort_Dialog *ui;
    const SerialPortEnumerator *m_ports;
    QString m_portName;        // port chosen at the last Connect
    bool m_connected = false;  // last result reported
    int m_mode = ModeConnect;
    QTimer m_closeTimer;       // closes the dialog shortly after a success
};

#endif // COMPORT_DIALOG_H
