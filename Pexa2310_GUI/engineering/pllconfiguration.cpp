// The PLL window: construction, connection report, mask buttons and their
// send, the command file sent line by line, tear-down (see pllconfiguration.h).
#include "pllconfiguration.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLoggingCategory>
#include <QTextStream>

#include "commandname.h"
#include "dialogseam.h"
#include "pexa2310_rs232_read.h"
#include "pexapictures.h"
#include "qledindicator.h"
#include "threadhandover.h"
#include "ui_pllconfiguration.h"

namespace {

Q_LOGGING_CATEGORY(lcPll, "pexa.engineering.pll", QtInfoMsg)

constexpr quint16 SubSpiData = 0xE0FF;   // SPI word on the PLL's chip select
constexpr quint16 SubCsPoti = 0xE3FF;    // chip-select mask

// An SD2 request of FC D1 with this sub-code.
bool isActionFrame(const QByteArray &frame, quint16 subCode)
{
    return frame.size() >= 9 && quint8(frame.at(0)) == 0x68 && quint8(frame.at(6)) == 0xD1
        && quint8(frame.at(7)) == quint8(subCode >> 8) && quint8(frame.at(8)) == quint8(subCode);
}

// The SPI request that carries this line (data after the sub-code).
bool carriesLine(const QByteArray &frame, const PllSpiLine &line)
{
    return frame.size() >= 14 && quint8(frame.at(9)) == line.bits && quint8(frame.at(10)) == line.b1
        && quint8(frame.at(11)) == line.b2 && quint8(frame.at(12)) == line.b3
        && quint8(frame.at(13)) == line.b4;
}

// A field's value in its base; one that is not a number counts as 0.
quint64 fieldValue(const QString &field, int base)
{
    bool ok = false;
    const qlonglong value = field.toLongLong(&ok, base);
    return ok ? quint64(value) : 0;
}

void setLedColor(QLedIndicator *led, Qt::GlobalColor color)
{
    led->setOffColor1(QColor(color));
    led->setOffColor2(QColor(color));
    led->update();
}

} // namespace

QList<PllSpiLine> parsePllCommandFile(const QString &text)
{
    QList<PllSpiLine> lines;
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (QString row : rows) {
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        const QStringList fields = row.split(QLatin1Char(';'), Qt::KeepEmptyParts);
        if (fields.size() != 7)
            continue;
        PllSpiLine line;
        line.bits = quint8(fieldValue(fields.at(0), 10) * 8u);
        line.b1 = quint8(fieldValue(fields.at(1), 16));
        line.b2 = quint8(fieldValue(fields.at(2), 16));
        line.b3 = quint8(fieldValue(fields.at(3), 16));
        line.b4 = quint8(fieldValue(fields.at(4), 16));
        lines.append(line);
    }
    return lines;
}

pllConfiguration::pllConfiguration(QWidget *parent, const SerialPortEnumerator *ports)
    : QWidget(parent), ui(new Ui::pllConfiguration), comPortDialog(nullptr, ports),
      lineWatchdog(this), maskPause(this)
{
    ui->setupUi(this);
    pexaInitPictures();
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));
    // Not application-modal: this is the only window of its run, and its
    // port dialog (without parent) must take input.

    link = new Pexa2310_RS232_Read(nullptr, &linkThread);
    link->moveToThread(&linkThread);
    startThreadAndWait(linkThread, QThread::HighPriority);

    connect(&comPortDialog, &COMPort_Dialog::comPortConnectStart, this,
            &pllConfiguration::slotComPortConnectStart);
    connect(link, &Pexa2310_RS232_Read::signalComPortConnected, &comPortDialog,
            &COMPort_Dialog::slotComPortConnected);
    connect(link, &Pexa2310_RS232_Read::signalComPortConnected, this,
            &pllConfiguration::slotComPortConnected);
    connect(link, &Pexa2310_RS232_Read::signalCommandFailed, this, &pllConfiguration::slotCommandFailed);
    connect(link, &Pexa2310_RS232_Read::signalCommandSuccess, this, &pllConfiguration::slotCommandSuccess);

    QLedIndicator *const leds[] = {ui->Led0, ui->Led1, ui->Led2, ui->Led4, ui->Led8, ui->Led16,
                                   ui->Led32, ui->Led64, ui->Led128, ui->LedConnected, ui->LedSendFile};
    for (QLedIndicator *led : leds) {
        led->setMinimumSize(25, 25);
        const bool green = led == ui->Led0 || led == ui->Led1;
        setLedColor(led, green ? Qt::green : Qt::red);
        led->setCheckable(false);   // always paints its off colours
    }

    lineWatchdog.setSingleShot(true);
    lineWatchdog.setInterval(LineWatchdogMs);
    lineWatchdog.setObjectName(QStringLiteral("lineWatchdog"));
    connect(&lineWatchdog, &QTimer::timeout, this, &pllConfiguration::lineWatchdogExpired);
    maskPause.setSingleShot(true);
    maskPause.setTimerType(Qt::PreciseTimer);
    maskPause.setInterval(MaskPauseMs);
    maskPause.setObjectName(QStringLiteral("maskPause"));
    connect(&maskPause, &QTimer::timeout, this, &pllConfiguration::maskPauseEnded);
}

pllConfiguration::~pllConfiguration()
{
    // Nothing of the link may reach the window or its dialog while they go.
    disconnect(link, nullptr, this, nullptr);
    disconnect(link, nullptr, &comPortDialog, nullptr);

    // As the main window stops its serial thread: the port is closed and the
    // protocol object handed back to this thread from inside the link
    // thread, which is then told to quit from inside too (a wake-up written
    // from here could meet it closing its event loop). It is never
    // terminated: a thread stopped while it holds the port leaves both
    // undefined; a sleep of the link at most.
    QThread *gui = QThread::currentThread();
    Pexa2310_RS232_Read *protocol = link;
    if (protocol->thread() == &linkThread && linkThread.isRunning()) {
        runInThreadAndWait(protocol, [protocol, gui] {
            protocol->slotComPortClose(false);
            protocol->moveToThread(gui);
        });
    }
    quitThreadAndWait(linkThread, ThreadStopWaitMs,
                      [] { qCDebug(lcPll) << "Error finishing comPort Thread"; });
    delete link;
    link = nullptr;
    delete ui;
}

void pllConfiguration::closeEvent(QCloseEvent *event)
{
    comPortDialog.close();
    QWidget::closeEvent(event);
}

// --- Connecting --------------------------------------------------------------

void pllConfiguration::on_buttonConnect_clicked()
{
    comPortDialog.refreshPortList();
    comPortDialog.show();
}

void pllConfiguration::slotComPortConnectStart(const QString &portName, BaudRateType baudRate,
                                               ushort address)
{
    link->comPortInit(portName, int(baudRate), address);
}

void pllConfiguration::slotComPortConnected(bool connected, bool showDialog)
{
    Q_UNUSED(showDialog)
    // Every report follows an emptied command queue (the port was opened
    // again or closed): a running file cannot go on.
    endFile();
    if (connected) {
        setControlsEnabled(true);
        link->slotSynchronisationGuiHw(true);   // lets this thread's commands through
        setLedColor(ui->LedConnected, Qt::green);
        return;
    }
    setControlsEnabled(false);
    DialogMessage box;
    box.icon = QMessageBox::Critical;
    box.text = QStringLiteral("Connection Failure");
    box.informativeText = QStringLiteral("Connection to Sensor not possible or lost.\n"
                                         "Please check cable, reset Sensor and connect again");
    DialogSeam::message(nullptr, box);
    setLedColor(ui->LedConnected, Qt::red);
}

void pllConfiguration::setControlsEnabled(bool enabled)
{
    controlsEnabled = enabled;
    // A running file keeps "send file" off, the pause after a mask "send".
    ui->buttonSend->setEnabled(enabled && !fileRunning());
    QPushButton *const maskButtons[] = {ui->pushButton0, ui->pushButton1, ui->pushButton2,
                                        ui->pushButton4, ui->pushButton8, ui->pushButton16,
                                        ui->pushButton32, ui->pushButton64, ui->pushButton128};
    for (QPushButton *button : maskButtons)
        button->setEnabled(enabled);
    ui->pushButtonSendCsPoti->setEnabled(enabled && !maskPause.isActive());
    if (!enabled)
        showClearedMaskLook(false);
}

// --- The chip-select mask -------------------------------------------------------

QLedIndicator *pllConfiguration::bitLed(int bit) const
{
    QLedIndicator *const leds[] = {ui->Led1, ui->Led2, ui->Led4, ui->Led8,
                                   ui->Led16, ui->Led32, ui->Led64, ui->Led128};
    return leds[bit];
}

void pllConfiguration::showClearedMaskLook(bool summaryGreen)
{
    setLedColor(ui->Led0, summaryGreen ? Qt::green : Qt::red);
    setLedColor(ui->Led1, Qt::green);   // bit 0 is "SPI-OFF": green while clear
    for (int bit = 1; bit < 8; ++bit)
        setLedColor(bitLed(bit), Qt::red);
}

void pllConfiguration::toggleBit(int bit)
{
    csMask ^= quint8(1u << bit);
    const bool set = (csMask >> bit) & 1u;
    // Bit 0 switches the SPI off, so its LED is red while it is set.
    const bool green = bit == 0 ? !set : set;
    setLedColor(bitLed(bit), green ? Qt::green : Qt::red);
    setLedColor(ui->Led0, csMask == 0 ? Qt::green : Qt::red);
    ui->labelCsPoti->setText(QStringLiteral("0x") + QString::number(csMask, 16));
}

void pllConfiguration::on_pushButton0_clicked()
{
    csMask = 0;
    showClearedMaskLook(true);
    ui->labelCsPoti->setText(QStringLiteral("0x0"));
}

void pllConfiguration::on_pushButton1_clicked() { toggleBit(0); }
void pllConfiguration::on_pushButton2_clicked() { toggleBit(1); }
void pllConfiguration::on_pushButton4_clicked() { toggleBit(2); }
void pllConfiguration::on_pushButton8_clicked() { toggleBit(3); }
void pllConfiguration::on_pushButton16_clicked() { toggleBit(4); }
void pllConfiguration::on_pushButton32_clicked() { toggleBit(5); }
void pllConfiguration::on_pushButton64_clicked() { toggleBit(6); }
void pllConfiguration::on_pushButton128_clicked() { toggleBit(7); }

void pllConfiguration::on_pushButtonSendCsPoti_clicked()
{
    ui->labelCsPotiSuccess->setText(QStringLiteral("Status Pending"));
    link->command_sendCsPoti(8, csMask, 0, 0, 0);
    // A pause, not a blocked GUI thread: the reply can show meanwhile.
    ui->pushButtonSendCsPoti->setEnabled(false);
    maskPause.start();
}

void pllConfiguration::maskPauseEnded()
{
    ui->pushButtonSendCsPoti->setEnabled(controlsEnabled);
}

// --- The command file -------------------------------------------------------------

void pllConfiguration::on_buttonSend_clicked()
{
    setLedColor(ui->LedSendFile, Qt::red);
    const QString name = DialogSeam::getOpenFileName(this, QStringLiteral("Choose command file"),
                                                     QDir::homePath(), QString());
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return;

    // A file that cannot be read is an empty one.
    QFile file(name);
    QString text;
    if (file.open(QIODevice::ReadOnly)) {
        QTextStream stream(&file);
        text = stream.readAll();
        file.close();
    }
    fileLines = parsePllCommandFile(text);
    fileNext = 0;
    pendingLines = fileLines.size();
    if (!fileRunning())
        return;
    // One line at a time: the next goes when this one is confirmed, so a
    // long file never meets a full command queue.
    ui->buttonSend->setEnabled(false);
    sendCurrentLine();
}

void pllConfiguration::sendCurrentLine()
{
    const PllSpiLine &line = fileLines.at(fileNext);
    qCDebug(lcPll).noquote() << QStringLiteral("%1;%2;%3;%4;%5")
                                    .arg(line.bits).arg(line.b1).arg(line.b2).arg(line.b3).arg(line.b4);
    link->command_spiDataOnCSPLL(line.bits, line.b1, line.b2, line.b3, line.b4);
    lineWatchdog.start();
}

void pllConfiguration::endFile()
{
    lineWatchdog.stop();
    fileLines.clear();
    fileNext = 0;
    ui->buttonSend->setEnabled(controlsEnabled);
}

void pllConfiguration::slotCommandSuccess(QByteArray command)
{
    // The mask is recognised by its frame: its name is not a known one.
    if (isActionFrame(command, SubCsPoti)) {
        ui->labelCsPotiSuccess->setText(QStringLiteral("SUCCESS"));
        return;
    }
    if (commandName(command) != QLatin1String("SPI Data on CS_PLL"))
        return;
    if (!fileRunning() || !carriesLine(command, fileLines.at(fileNext)))
        return;
    lineWatchdog.stop();
    ++fileNext;
    if (--pendingLines == 0) {
        setLedColor(ui->LedSendFile, Qt::green);
        endFile();
        return;
    }
    sendCurrentLine();
}

void pllConfiguration::slotCommandFailed(QByteArray command)
{
    if (isActionFrame(command, SubCsPoti)) {
        ui->labelCsPotiSuccess->setText(QStringLiteral("FAILURE"));
        return;
    }
    if (!isActionFrame(command, SubSpiData))
        return;
    // The lines after a failed one are not sent: they would only add up to
    // the link's close after three failures.
    if (fileRunning() && carriesLine(command, fileLines.at(fileNext)))
        endFile();   // LedSendFile stays red
    showSpiFailure();
}

void pllConfiguration::lineWatchdogExpired()
{
    endFile();
    showSpiFailure();
}

void pllConfiguration::showSpiFailure()
{
    DialogMessage box;
    box.icon = QMessageBox::Warning;
    box.title = QStringLiteral("Command Failure");
    box.text = QStringLiteral("<b>Command SPI Data failed</b>");
    box.buttons = QMessageBox::Ok;
    box.staysOnTop = true;
    DialogSeam::message(nullptr, box, QMessageBox::Ok);
}
