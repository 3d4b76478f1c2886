// The firmware-update window "FirmwareUpdate": checks a firmware file against
// the sensor and flashes it through the vendor's loader in a loader thread.
// Normal mode: the main window fills in the sensor's parameters and link
// settings, arms the window and closes the port; the port-closed report then
// shows the window. First-stage mode: the user picks port and family here and
// the bootloader is asked first (firmwareupdate_bootloader.cpp).
#ifndef FIRMWAREUPDATE_H
#define FIRMWAREUPDATE_H

#include <QString>
#include <QStringList>
#include <QWidget>

#include "bootloaderport.h"
#include "pexa2310_parameter.h"

class QCloseEvent;
class QHideEvent;
class QShowEvent;
class SerialPortEnumerator;
class Ui_FirmwareUpdate;
class firmwareUpdateThread;

class FirmwareUpdate : public QWidget
{
    Q_OBJECT
public:
    // ports lists the COM ports in first-stage mode; not owned, may be given
    // later. The window has no parent.
    explicit FirmwareUpdate(const SerialPortEnumerator *ports = nullptr);
    ~FirmwareUpdate() override;

    // The sensor parameter block, overwritten whole by the main window
    // before a normal update.
    Pexa2310_parameter_t sensorParameters;

    void setComPortName(const QString &portName);
    // Arms the window (the next port-closed report shows it) and enables
    // both buttons.
    void enableFirmwareUpdate();
    void setProductCode(uint32_t productCode);
    void setBaudRate(qint32 baudRate);
    // Bus address for the loader, 2 to 127; any other value is taken as 100.
    void setDeviceAddress(quint8 address);
    // Update without the boot-mode handshake: port and family chosen here.
    void enterFirstStageMode();

    void setPortEnumerator(const SerialPortEnumerator *ports) { m_ports = ports; }
    // Where "bin/" and "hex/" with the loaders lie; the program's folder
    // unless set.
    void setApplicationFolder(const QString &folder) { m_applicationFolder = folder; }
    QString applicationFolder() const { return m_applicationFolder; }

    QString comPortName() const { return m_portName; }
    bool isArmed() const { return m_armed; }
    // The window is in first-stage mode while its port selector is shown.
    bool isFirstStageMode() const;
    uint32_t productCode() const { return m_productCode; }
    qint32 baudRate() const { return m_baudRate; }
    quint8 deviceAddress() const { return m_deviceAddress; }

public slots:
    // Shows the armed window once the port reports closed.
    void slotComPortConnected(bool connected, bool showDialog);

    // From the loader thread.
    void slotSetProgessBar(uint percent);
    void slotFirmwareUpdateSuccess(bool success, QString message);
    void slotShowRepowerMessageBox();

private slots:
    void on_pushbuttonFirmware_clicked();
    void on_pushButtonFlashFirmware_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class FirmwareUpdateTestAccess;

    // Normal mode: the firmware file's name-borne version against the
    // family, the DSP hardware revision and the bootloader version. 0
    // accepted, 1 no readable version, 2 not compatible (message says why).
    int checkFirmwareFileVersion(QString &message);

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

    // Flash steps 4 to 8: the checks, the loader and its arguments. False
    // when the flash ends here (the user has been told, or cancelled).
    bool prepareFlash(QString &program, QStringList &arguments);
    // The loader program, and the loader image when it needs one; false when
    // the user cancelled a file choice.
    bool chooseLoader(QString &program, QString &image);
    QString askForFile(const QString &caption, const QString &filter) const;
    void setButtonsEnabled(bool enabled);
    void showError(const QString &text);
    void showRepowerReminder();
    void deleteLoaderThread();
    void reset();
    bool is8xxx() const;
    bool is2xxx() const;

    Ui_FirmwareUpdate *ui;
    QString m_firmwarePath;
    QString m_portName;
    bool m_armed = false;
    bool m_finished = false;
    firmwareUpdateThread *m_loaderThread = nullptr;
    uint32_t m_productCode = 0;
    bool m_flashing = false;
    qint32 m_baudRate = 0;
    quint8 m_deviceAddress = 100;

    const SerialPortEnumerator *m_ports;
    QString m_applicationFolder;
    BootloaderPollTiming m_bootloaderTiming;
};

#endif // FIRMWAREUPDATE_H
