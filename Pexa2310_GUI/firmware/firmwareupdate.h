// The firmware-update window "FirmwareUpdate": checks a firmware file against
// the sensor and flashes it through the vendor's loader. The main window
// fills in the sensor's parameters and link settings, arms the window and
// closes the port; the port-closed report then shows the window.
// First form: keeps what it is given and shows itself by that rule, and asks
// the bootloader in first-stage mode (firmwareupdate_bootloader.cpp); file
// choice, flashing and the form come later.
#ifndef FIRMWAREUPDATE_H
#define FIRMWAREUPDATE_H

#include <QString>
#include <QStringList>
#include <QWidget>

#include "bootloaderport.h"
#include "pexa2310_parameter.h"

class FirmwareUpdate : public QWidget
{
    Q_OBJECT
public:
    explicit FirmwareUpdate(QWidget *parent = nullptr);
    ~FirmwareUpdate() override;

    // The sensor parameter block, overwritten whole by the main window
    // before a normal update.
    Pexa2310_parameter_t sensorParameters;

    void setComPortName(const QString &portName);
    // Arms the window: the next port-closed report shows it.
    void enableFirmwareUpdate();
    void setProductCode(uint32_t productCode);
    void setBaudRate(qint32 baudRate);
    // Bus address for the loader, 2 to 127; any other value is taken as 100.
    void setDeviceAddress(quint8 address);
    // Update without the boot-mode handshake: port and family chosen here.
    void enterFirstStageMode();

    // What it was given, for its callers' tests.
    QString comPortName() const { return m_portName; }
    bool isArmed() const { return m_armed; }
    bool isFirstStageMode() const { return m_firstStage; }
    uint32_t productCode() const { return m_productCode; }
    qint32 baudRate() const { return m_baudRate; }
    quint8 deviceAddress() const { return m_deviceAddress; }
    // The setters above as they were called, by name, in order.
    QStringList calls() const { return m_calls; }

public slots:
    void slotComPortConnected(bool connected, bool showDialog);

private:
    friend class FirmwareUpdateTestAccess;

    // First-stage mode: asks the bootloader at the stored port, unpacks its
    // answer and applies the first-stage rules. 0 when the bootloader answered
    // and the combination is accepted; otherwise a code from 2 to 10 with its
    // text in message (message is untouched on 0). Blocks for about a second
    // at most.
    int requestBootloaderVersion(QString &message);
    // 0, 7 (not 11 bytes) or 8 (check byte); on 0 the bootloader words of the
    // parameter copy hold the answer's version.
    int parseBootloaderVersion(QString &message, bootloaderInfo_t &info, const QByteArray &answer);
    // By the product code and the firmware file's version: 0, 2, 9 or 10.
    int checkFirstStageSupport(QString &message, const bootloaderInfo_t &info);

    QString m_firmwarePath;
    QString m_portName;
    bool m_armed = false;
    bool m_firstStage = false;
    uint32_t m_productCode = 0;
    qint32 m_baudRate = 0;
    quint8 m_deviceAddress = 100;
    QStringList m_calls;
    BootloaderPollTiming m_bootloaderTiming;
};

#endif // FIRMWAREUPDATE_H
