// The engineering window's group "QUELT Protokoll" (groupBox_24), hidden
// until the "Enable" check box shows it: the commands of the Quelt protocol
// variant and the diagnosis table.
//
// Every slot that sends starts with the connected guard. The baud-rate button
// sends no frame itself: the main window routes its signal to the link.
#include "pexa2310_engineeringcommands.h"

#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

#include <QSignalBlocker>
#include <QTableWidget>

#include <iterator>

namespace {

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// comboBox_Baudrate's items by index; anything else (no item: -1) is 115200.
quint32 queltBaudRate(int index)
{
    static const quint32 rates[] = {9600, 38400, 57600, 115200, 230400};
    return index >= 0 && index < int(std::size(rates)) ? rates[index] : 115200;
}

// An array reply's entry count; the link refuses more than the record holds.
int entries(uint32_t count)
{
    return int(qMin<uint32_t>(count, Pexa2310_MAX_TARGETS));
}

// The table's frame for n entries: emptied, n rows, the four headers.
void resetDiagnosisTable(QTableWidget *table, int rows)
{
    table->clearContents();
    table->setRowCount(rows);
    table->setColumnCount(4);
    table->setHorizontalHeaderLabels({QStringLiteral("Geschwindigkeit [m/s]"), QStringLiteral("Signal [dB]"),
                                      QStringLiteral("Abstand [m]"), QStringLiteral("Winkel [°]")});
}

} // namespace

// --- Read-backs ---------------------------------------------------------------------------

// The block's firmware version, system serial number and RF front-end
// hardware version; each version as major, fixpoint, minor.
void Pexa2310_EngineeringCommands::slotgetSensorInfo(Pexa2310_parameter_t params)
{
    const T_VERSIONINFO &firmware = params.firmwareVersion;
    const T_VERSIONINFO &hardware = params.rfeHardwareVersion;
    ui->label_Firmware_1->setText(QString::number(firmware.major));
    ui->label_Firmware_2->setText(QString::number(firmware.fixpoint));
    ui->label_Firmware_3->setText(QString::number(firmware.minor));
    ui->label_Seriennummer->setText(QString::number(params.serialNumber));
    ui->label_Hardware_1->setText(QString::number(hardware.major));
    ui->label_Hardware_2->setText(QString::number(hardware.fixpoint));
    ui->label_Hardware_3->setText(QString::number(hardware.minor));
}

void Pexa2310_EngineeringCommands::slotgetTemperature(double temp)
{
    ui->label_Temperatur->setText(number(temp));
}

void Pexa2310_EngineeringCommands::slotgetInstallationAngle(double angle)
{
    ui->label_Einbauwinkel->setText(number(angle));
}

void Pexa2310_EngineeringCommands::slotReadSensorInit(Pexa2310_parameter_t params)
{
    const struct {
        QDoubleSpinBox *box;
        double value;
    } doubles[] = {
        {ui->doubleSpinBox_Initialisierung_Winkel_Links, params.sensorInitLeftAngle},
        {ui->doubleSpinBox_Initialisierung_Winkel_Rechts, params.sensorInitRightAngle},
        {ui->doubleSpinBox_Initialisierung_Abstand_min, params.sensorInitMinRange},
        {ui->doubleSpinBox_Initialisierung_Abstand_max, params.sensorInitMaxRange},
        {ui->doubleSpinBox_Initialisierung_Geschwindigkeit_min, params.sensorInitMinVelocity},
        {ui->doubleSpinBox_Initialisierung_Geschwindigkeit_max, params.sensorInitMaxVelocity},
    };
    for (const auto &d : doubles) {
        const QSignalBlocker blocker(d.box);
        d.box->setValue(d.value);
    }
    const QSignalBlocker filter(ui->spinBox_Initialisierung_Filtertyp);
    const QSignalBlocker direction(ui->spinBox_Initialisierung_Richtung);
    ui->spinBox_Initialisierung_Filtertyp->setValue(int(params.sensorInitFilterType));
    ui->spinBox_Initialisierung_Richtung->setValue(int(params.sensorInitDirection));
}

void Pexa2310_EngineeringCommands::slotDiagnosevelocity(float32_t velocity)
{
    ui->label_Geschwindigkeit_gefiltert->setText(number(velocity));
}

// One velocity per row, in the velocity column only.
void Pexa2310_EngineeringCommands::slotDiagnoseVelocityArray(rotmanInfo_t rotman)
{
    QTableWidget *table = ui->tableWidget_Diagnose;
    const int n = entries(rotman.nrOfVelocities);
    resetDiagnosisTable(table, n);
    for (int i = 0; i < n; ++i)
        table->setItem(i, 0, new QTableWidgetItem(number(rotman.velocities[i])));
    table->resizeColumnsToContents();
}

// One target per row: velocity, signal, range, angle.
void Pexa2310_EngineeringCommands::slotDiagnoseArray(rotmanInfo_t rotman)
{
    QTableWidget *table = ui->tableWidget_Diagnose;
    const int n = entries(rotman.nrOfTargets);
    resetDiagnosisTable(table, n);
    for (int i = 0; i < n; ++i) {
        const tp_target_list_t &t = rotman.targets[i];
        table->setItem(i, 0, new QTableWidgetItem(number(t.velocity)));
        table->setItem(i, 1, new QTableWidgetItem(number(t.signal)));
        table->setItem(i, 2, new QTableWidgetItem(number(t.range)));
        table->setItem(i, 3, new QTableWidgetItem(number(t.angle)));
    }
    table->resizeColumnsToContents();
}

// --- Controls -----------------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Info_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_getSensorInfo();
}

// The link changes the sensor's rate and then its own.
void Pexa2310_EngineeringCommands::on_pushButton_Schreibe_Baudrate_clicked()
{
    if (!sensorConnected())
        return;
    emit signalComPortChangeBaudRate(queltBaudRate(ui->comboBox_Baudrate->currentIndex()));
}

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Temperatur_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_getTemperature();
    m_protocol->command_startAcquisition();
}

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Einbauwinkel_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_getInstallationAngle();
    m_protocol->command_startAcquisition();
}

// Degrees, metres and metres per second; the method scales and cuts them
// (negative angles go out in two's complement).
void Pexa2310_EngineeringCommands::on_pushButton_Schreibe_Intialisierung_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_setSensorInit(float(ui->doubleSpinBox_Initialisierung_Winkel_Links->value()),
                                      float(ui->doubleSpinBox_Initialisierung_Winkel_Rechts->value()),
                                      float(ui->doubleSpinBox_Initialisierung_Abstand_min->value()),
                                      float(ui->doubleSpinBox_Initialisierung_Abstand_max->value()),
                                      float(ui->doubleSpinBox_Initialisierung_Geschwindigkeit_min->value()),
                                      float(ui->doubleSpinBox_Initialisierung_Geschwindigkeit_max->value()),
                                      ushort(ui->spinBox_Initialisierung_Filtertyp->value()),
                                      ushort(ui->spinBox_Initialisierung_Richtung->value()));
}

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Inititialisierung_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_getSensorInit();
}

// The same reset as "Reset" of "Command Status".
void Pexa2310_EngineeringCommands::on_pushButton_Reset_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_reset();
}

// The three diagnosis requests, each for beam 0 and without retries.

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Geschwindigkeit_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_getVelocity(0);
    m_protocol->command_startAcquisition();
}

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Geschwindigkeitsarray_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_getVelocityArray(0);
    m_protocol->command_startAcquisition();
}

void Pexa2310_EngineeringCommands::on_pushButton_Lese_Geschwindigkeit_Diagnose_CC_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_getTargetArray(0);
    m_protocol->command_startAcquisition();
}
