// The stand-alone PLL window of the "-pll" start: it sends SPI words to the
// PLL's chip select, line by line from a command file, and an 8-bit
// chip-select mask composed with eight toggle buttons. It brings its own port
// dialog, link thread and protocol object, independent of the main window.
#ifndef PLLCONFIGURATION_H
#define PLLCONFIGURATION_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "baudratetype.h"
#include "comport_dialog.h"

class Pexa2310_RS232_Read;
class QCloseEvent;
class QLedIndicator;
class SerialPortEnumerator;

namespace Ui {
class pllConfiguration;
}

// One SPI word of a command file, as it goes out (all values cut to 8 bits).
struct PllSpiLine {
    quint8 bits = 0;   // eight times the number of data bytes
    quint8 b1 = 0;
    quint8 b2 = 0;
    quint8 b3 = 0;
    quint8 b4 = 0;

    bool operator==(const PllSpiLine &other) const
    {
        return bits == other.bits && b1 == other.b1 && b2 == other.b2 && b3 == other.b3
            && b4 == other.b4;
    }
};

// The SPI words of a command file's text, in file order. A command line ends
// at LF or CR LF and has exactly seven ";"-separated fields (empty ones
// count): the byte count in decimal, four data bytes in hexadecimal, two
// fields that are not read. Other lines are skipped; a field that is not a
// number in its base counts as 0.
QList<PllSpiLine> parsePllCommandFile(const QString &text);

class pllConfiguration : public QWidget
{
    Q_OBJECT

public:
    // ports lists the serial ports for the window's own port dialog; it is
    // not owned and must outlive the window (none: the list stays empty).
    explicit pllConfiguration(QWidget *parent = nullptr, const SerialPortEnumerator *ports = nullptr);
    ~pllConfiguration() override;

    // How long "send" stays disabled after the mask went out.
    static constexpr int MaskPauseMs = 1000;
    // How long a command-file line may stay unanswered before it counts as
    // failed: well above the link's longest command time-out (2000 ms) times
    // its four tries, so only a line the link dropped silently gets here.
    static constexpr int LineWatchdogMs = 20000;
    static constexpr unsigned long ThreadStopWaitMs = 100;

protected:
    // Closes the port dialog with the window: as the run's only window, its
    // close ends the program, which an open dialog would keep running.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_buttonConnect_clicked();
    void slotComPortConnectStart(const QString &portName, BaudRateType baudRate, ushort address);
    void slotComPortConnected(bool connected, bool showDialog);

    void on_pushButton0_clicked();
    void on_pushButton1_clicked();
    void on_pushButton2_clicked();
    void on_pushButton4_clicked();
    void on_pushButton8_clicked();
    void on_pushButton16_clicked();
    void on_pushButton32_clicked();
    void on_pushButton64_clicked();
    void on_pushButton128_clicked();
    void on_pushButtonSendCsPoti_clicked();
    void on_buttonSend_clicked();

    void slotCommandSuccess(QByteArray command);
    void slotCommandFailed(QByteArray command);

private:
    void setControlsEnabled(bool enabled);
    void toggleBit(int bit);
    QLedIndicator *bitLed(int bit) const;
    void showClearedMaskLook(bool summaryGreen);

    // The running command file: one line in flight at a time.
    bool fileRunning() const { return fileNext < fileLines.size(); }
    void sendCurrentLine();
    void endFile();
    void lineWatchdogExpired();
    static void showSpiFailure();
    void maskPauseEnded();

    Ui::pllConfiguration *ui;
    COMPort_Dialog comPortDialog;
    QThread linkThread;
    Pexa2310_RS232_Read *link = nullptr;
    qint32 pendingLines = 0;
    quint8 csMask = 0;

    QList<PllSpiLine> fileLines;   // the lines of the running file
    int fileNext = 0;              // index of the line in flight
    QTimer lineWatchdog;           // children by name: "lineWatchdog", "maskPause"
    QTimer maskPause;
    bool controlsEnabled = false;
};

#endif // PLLCONFIGURATION_H
