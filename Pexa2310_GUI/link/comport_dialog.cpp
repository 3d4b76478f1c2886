// The COM port dialog's checks, presets, port list and result display.
#include "comport_dialog.h"

#include <QHideEvent>

#include "dialogseam.h"
#include "pexapictures.h"
#include "serialportenumerator.h"
#include "ui_comport_dialog.h"

namespace {

const QColor ledGreen1(0, 255, 0);
const QColor ledGreen2(0, 192, 0);
const QColor ledRed1(255, 0, 0);
const QColor ledRed2(192, 0, 0);

const int closeDelayMs = 300;  // lets the user see the green LED

BaudRateType baudRateOfIndex(int index)
{
    switch (index) {
    case 0: return BAUD9600;
    case 1: return BAUD19200;
    case 2: return BAUD38400;
    case 3: return BAUD57600;
    case 5: return BAUD230400;
    case 6: return BAUD256000;
    default: return BAUD115200;
    }
}

bool isSerialPortName(const QString &name)
{
    return name.contains(QLatin1String("COM")) || name.contains(QLatin1String("ttyUSB"))
        || name.contains(QLatin1String("ttyACM")) || name.contains(QLatin1String("ttyAMA"));
}

} // namespace

COMPort_Dialog::COMPort_Dialog(QWidget *parent, const SerialPortEnumerator *ports)
    : QDialog(parent), ui(new Ui::COMPort_Dialog), m_ports(ports)
{
    pexaInitPictures();
    ui->setupUi(this);

    m_closeTimer.setSingleShot(true);
    m_closeTimer.setInterval(closeDelayMs);
    m_closeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_closeTimer, &QTimer::timeout, this, &QDialog::close);
}

COMPort_Dialog::~COMPort_Dialog()
{
    delete ui;
}

void COMPort_Dialog::setPortEnumerator(const SerialPortEnumerator *ports)
{
    m_ports = ports;
}

void COMPort_Dialog::on_COMPortOpen_pushButton_clicked()
{
    const int address = ui->spinBoxDeviceAddress->value();
    if (address == 1) {
        DialogSeam::warning(this, QStringLiteral("Connect"), QStringLiteral("Device Address 1 is not allowed!"));
        return;
    }

    const BaudRateType rate = baudRateOfIndex(ui->BaudRate_comboBox->currentIndex());

    if ((ui->radio8XXX->isChecked() || ui->radio8680->isChecked()) && rate == BAUD9600) {
        DialogMessage box;
        box.icon = QMessageBox::Critical;
        box.title = QStringLiteral("Pexa-GUI");
        box.text = QStringLiteral("Baudrate not supported from Pexa-8XXX!");
        box.staysOnTop = true;
        DialogSeam::message(this, box);
        return;
    }
    if (ui->radio8650->isChecked() && rate != BAUD230400 && rate != BAUD256000) {
        DialogSeam::critical(this, QStringLiteral("Pexa-GUI"),
                             QStringLiteral("Baudrate not supported from Pexa-8650 or Pexa-8660!"));
        return;
    }

    if (m_mode == ModeConnect) {
        const QString portName = ui->COMPort_comboBox->currentText();
        ui->COMPortOpen_pushButton->setEnabled(false);
        ui->COMPortRefresh_pushButton->setEnabled(false);
        ui->COMPortCancle_pushButton->setEnabled(false);
        m_portName = portName;
        emit comPortConnectStart(portName, rate, ushort(address));
    } else {
        ui->COMPortOpen_pushButton->setEnabled(false);
        ui->COMPortCancle_pushButton->setEnabled(false);
        emit signalComPortChangeBaudRate(uint(rate));
    }
}

void COMPort_Dialog::on_COMPortRefresh_pushButton_clicked()
{
    refreshPortList();
}

void COMPort_Dialog::on_COMPortCancle_pushButton_clicked()
{
    close();
}

void COMPort_Dialog::slotComPortConnected(bool connected, bool showDialog)
{
    Q_UNUSED(showDialog);
    m_connected = connected;

    ui->COMPortInfo_textBox->clear();
    if (m_mode == ModeConnect)
        ui->COMPortInfo_textBox->append(QStringLiteral("Connection to +++ ") + m_portName + QStringLiteral(" +++"));
    else
        ui->COMPortInfo_textBox->append(QStringLiteral("Changing Baudrate +++ ") + m_portName + QStringLiteral(" +++"));
    ui->COMPortInfo_textBox->append(connected ? QStringLiteral("----- SUCCESSFUL -----")
                                              : QStringLiteral("----- NOT SUCCESSFUL -----"));
    ui->COMPortInfo_textBox->append(QString());

    if (connected)
        setLedColor(ledGreen1, ledGreen2);
    else
        setLedColor(ledRed1, ledRed2);

    ui->COMPortOpen_pushButton->setEnabled(true);
    ui->COMPortCancle_pushButton->setEnabled(true);
    if (m_mode == ModeConnect)
        ui->COMPortRefresh_pushButton->setEnabled(true);

    // Close a moment later without blocking the event loop, so the green
    // LED gets painted; a later failure keeps the dialog open.
    if (connected)
        m_closeTimer.start();
    else
        m_closeTimer.stop();
}

void COMPort_Dialog::refreshPortList()
{
    ui->COMPortInfo_textBox->clear();
    ui->COMPort_comboBox->clear();

    if (m_mode == ModeConnect && m_ports) {
        const QList<SerialPortEntry> ports = m_ports->ports();
        for (const SerialPortEntry &port : ports) {
            if (!isSerialPortName(port.portName))
                continue;
            ui->COMPortInfo_textBox->append(port.portName);
            ui->COMPortInfo_textBox->append(port.friendlyName);
            ui->COMPortInfo_textBox->append(QStringLiteral("------------------------------"));
            ui->COMPortInfo_textBox->append(QString());
            ui->COMPort_comboBox->addItem(port.portName);
            // USB adapters of these makers are the likely sensor cable.
            if (port.friendlyName.contains(QLatin1String("Silicon")) || port.friendlyName.contains(QLatin1String("FTDI")))
                ui->COMPort_comboBox->setCurrentIndex(ui->COMPort_comboBox->count() - 1);
        }
    }

    if (ui->COMPort_comboBox->count() > 0) {
        ui->COMPortOpen_pushButton->setEnabled(true);
    } else {
        ui->COMPort_comboBox->addItem(QStringLiteral("----"));
        ui->COMPortOpen_pushButton->setEnabled(false);
    }
}

void COMPort_Dialog::setChangeBaudRateMode()
{
    if (!m_connected)
        return;

    m_mode = ModeChangeBaudRate;
    ui->label_Heading->setText(QStringLiteral("Change Baudrate"));
    ui->COMPort_comboBox->clear();
    ui->COMPort_comboBox->addItem(m_portName);
    ui->COMPort_comboBox->setEnabled(false);
    ui->COMPortRefresh_pushButton->hide();
    ui->COMPortOpen_pushButton->setText(QStringLiteral("Change Baudrate"));
    setLedColor(ledRed1, ledRed2);
    show();
}

void COMPort_Dialog::hideEvent(QHideEvent *event)
{
    event->accept();
    if (m_mode != ModeChangeBaudRate)
        return;
    m_mode = ModeConnect;
    ui->label_Heading->setText(QStringLiteral("Select Serial Interface"));
    ui->COMPort_comboBox->setEnabled(true);
    ui->COMPortRefresh_pushButton->show();
    ui->COMPortOpen_pushButton->setText(QStringLiteral("Connect"));
    ui->COMPortInfo_textBox->clear();
}

// The LED is not checkable and so always paints its dark colours; both
// pairs get the result's colour so that it shows either way.
void COMPort_Dialog::setLedColor(const QColor &light, const QColor &dark)
{
    ui->comPortLED->setOnColor1(light);
    ui->comPortLED->setOnColor2(dark);
    ui->comPortLED->setOffColor1(light);
    ui->comPortLED->setOffColor2(dark);
    ui->comPortLED->update();
}

void COMPort_Dialog::applyPreset(int address, const QString &baudRate)
{
    ui->spinBoxDeviceAddress->setMaximum(255);
    ui->spinBoxDeviceAddress->setValue(address);
    ui->BaudRate_comboBox->setCurrentText(baudRate);
}

void COMPort_Dialog::on_radio2XXX_clicked(bool checked)
{
    if (checked)
        applyPreset(128, QStringLiteral("115200"));
}

void COMPort_Dialog::on_radio2330_clicked(bool checked)
{
    if (checked)
        applyPreset(128, QStringLiteral("9600"));
}

void COMPort_Dialog::on_radio2440_clicked(bool checked)
{
    if (checked)
        applyPreset(128, QStringLiteral("57600"));
}

void COMPort_Dialog::on_radio8XXX_clicked(bool checked)
{
    if (checked)
        applyPreset(100, QStringLiteral("115200"));
}

void COMPort_Dialog::on_radio8650_clicked(bool checked)
{
    if (checked)
        applyPreset(100, QStringLiteral("230400"));
}

void COMPort_Dialog::on_radio8680_clicked(bool checked)
{
    if (checked)
        applyPreset(101, QStringLiteral("115200"));
}

void COMPort_Dialog::on_push2XXX_clicked()
{
    on_radio2XXX_clicked(true);
    ui->radio2XXX->setChecked(true);
}

void COMPort_Dialog::on_push2330_clicked()
{
    on_radio2330_clicked(true);
    ui->radio2330->setChecked(true);
}

void COMPort_Dialog::on_push2440_clicked()
{
    on_radio2440_clicked(true);
    ui->radio2440->setChecked(true);
}

void COMPort_Dialog::on_push8XXX_clicked()
{
    on_radio8XXX_clicked(true);
    ui->radio8XXX->setChecked(true);
}

void COMPort_Dialog::on_push8650_clicked()
{
    on_radio8650_clicked(true);
    ui->radio8650->setChecked(true);
}

void COMPort_Dialog::on_push8680_clicked()
{
    on_radio8680_clicked(true);
    ui->radio8680->setChecked(true);
}
