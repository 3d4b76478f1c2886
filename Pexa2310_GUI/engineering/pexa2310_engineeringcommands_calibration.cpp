// The engineering window's groups "Calibration" (potentiometers, VCO slope),
// "DSP-Temperature (Pexa-8630 only)" and "VCO characteristic".
//
// A slot that sends starts with the connected guard; "write slope and
// offset" reads its boxes before it. The VCO table read runs on a timer, one
// row request per tick, so that the window stays responsive and a lost link
// ends it.
#include "pexa2310_engineeringcommands.h"

#include "commandencoding.h"
#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTimer>

namespace {

QString decimal(qint64 value)
{
    return QString::number(value);
}

} // namespace

// --- Read-backs ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotCalibratePotis(quint32 calibrationValue_I1, quint32 calibrationValue_Q1,
                                                      quint32 calibrationValue_I2, quint32 calibrationValue_Q2)
{
    ui->labelCalibratePotis_I1->setText(decimal(calibrationValue_I1));
    ui->labelCalibratePotis_Q1->setText(decimal(calibrationValue_Q1));
    ui->labelCalibratePotis_I2->setText(decimal(calibrationValue_I2));
    ui->labelCalibratePotis_Q2->setText(decimal(calibrationValue_Q2));
}

void Pexa2310_EngineeringCommands::slotFrequencySlope(quint32 frequencySlope)
{
    ui->label_ReadVcoFrequencySlope->setText(decimal(frequencySlope));
}

// The same boxes whatever the place the sensor read them from.
void Pexa2310_EngineeringCommands::slotDspTempSensor(quint8, qint16 tempSlope, quint16 tempOffset)
{
    const QSignalBlocker slope(ui->spinBox_temperatureSlope);
    const QSignalBlocker offset(ui->spinBox_temperatureOffset);
    ui->spinBox_temperatureSlope->setValue(tempSlope);
    ui->spinBox_temperatureOffset->setValue(tempOffset);
}

// degree in hundredths of a degree Celsius.
void Pexa2310_EngineeringCommands::slotGetDspTemperature(qint16 degree, quint16 digits)
{
    ui->label_dspTemperatureDegree->setText(QString::number(degree * 0.01, 'g', 6));
    ui->label_dspTemperatureDigits->setText(decimal(digits));
}

void Pexa2310_EngineeringCommands::slotGetCalibrateVCOcharacteristic(quint8 status)
{
    ui->label_calibVCOstatus->setText(status == 0 ? QStringLiteral("Status: Calib OK")
                                                  : QStringLiteral("Status: Calib failure"));
}

// Into the current table; a row beyond its end extends it. Before the first
// read there is no table and the row is dropped.
void Pexa2310_EngineeringCommands::slotGetVCOcharacteristicData(quint16 index, quint16 dac, quint32 frequency)
{
    if (!m_vcoModel)
        return;
    m_vcoModel->setItem(index, 0, new QStandardItem(decimal(index)));
    m_vcoModel->setItem(index, 1, new QStandardItem(decimal(dac)));
    m_vcoModel->setItem(index, 2, new QStandardItem(decimal(frequency)));
    ui->tableView_vco_characteristic->setModel(m_vcoModel);
}

// --- "Calibration" ----------------------------------------------------------------------------

// "same Value" goes to address 0; the methods stop the acquisition first.
void Pexa2310_EngineeringCommands::on_pushButton_24_clicked()
{
    if (!sensorConnected())
        return;
    const uchar value = uchar(ui->spinBoxPoti->value());
    if (ui->checkBoxPoti->isChecked())
        m_protocol->command_calibratePotisSameValue(value);
    else
        m_protocol->command_calibratePotis(value);
}

void Pexa2310_EngineeringCommands::on_pushButton_18_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_readVcoSlope(ushort(ui->spinBox_ReadVcoFrequency1->value()),
                                     ushort(ui->spinBox_ReadVcoFrequency2->value()));
}

// --- "DSP-Temperature (Pexa-8630 only)" ---------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_readDspTemperature_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_readDspTemperature();
    m_protocol->command_startAcquisition();
}

// From the EEPROM (place 1).
void Pexa2310_EngineeringCommands::on_pushButton_readSlopeAndOffset_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_getDspTemperatureSensor(1);
}

// The boxes are read before the connected guard; the same pair goes to RAM
// (place 0), then to the EEPROM (place 1).
void Pexa2310_EngineeringCommands::on_pushButton_writeSlopeAndOffset_clicked()
{
    const short slope = short(ui->spinBox_temperatureSlope->value());
    const ushort offset = ushort(ui->spinBox_temperatureOffset->value());
    if (!sensorConnected())
        return;
    m_protocol->command_setDspTemperatureSensor(0, slope, offset);
    m_protocol->command_setDspTemperatureSensor(1, slope, offset);
}

// The ambient temperature in hundredths of a degree, cut toward zero with the
// margin that keeps 0.29 at 29.
void Pexa2310_EngineeringCommands::on_pushButton_calibrateDspTemperature_clicked()
{
    if (!sensorConnected())
        return;
    const float ambient = float(ui->doubleSpinBox_Umgebungstemperatur->value());
    const short hundredths = short(CommandEncoding::cutWithMargin16(ambient, 100));
    m_protocol->command_stopAcquisition();
    m_protocol->command_calibrateDspTemperature(hundredths);
    m_protocol->command_startAcquisition();
}

// --- "VCO characteristic" -----------------------------------------------------------------------

// The sensor's own run takes up to five minutes; the reply sets the status.
void Pexa2310_EngineeringCommands::on_pushButton_calibrateVCO_clicked()
{
    if (!sensorConnected())
        return;
    ui->label_calibVCOstatus->setText(QStringLiteral("Status: calibrating... Please wait 5 minutes"));
    m_protocol->command_stopAcquisition();
    m_protocol->command_calibrateVco();
    m_protocol->command_startAcquisition();
}

// A new table, then stop, the row requests 0 .. 199 one per tick, and start.
// The button stays disabled until the start is queued; earlier tables stay
// children of the window.
void Pexa2310_EngineeringCommands::on_pushButton_calibrateVCO_Read_clicked()
{
    if (!sensorConnected() || (m_vcoReadTimer && m_vcoReadTimer->isActive()))
        return;

    auto *model = new QStandardItemModel(VcoTableRows, 3, this);
    model->setHorizontalHeaderItem(0, new QStandardItem(QStringLiteral("Index")));
    model->setHorizontalHeaderItem(1, new QStandardItem(QStringLiteral("DAC")));
    model->setHorizontalHeaderItem(2, new QStandardItem(QStringLiteral("Frequency")));
    model->setItem(0, 0, new QStandardItem(QStringLiteral("ColumnValue")));
    m_vcoModel = model;
    ui->tableView_vco_characteristic->setModel(model);

    if (!m_vcoReadTimer) {
        m_vcoReadTimer = new QTimer(this);
        m_vcoReadTimer->setSingleShot(true);
        // Never earlier than asked: the sensor needs the whole gap.
        m_vcoReadTimer->setTimerType(Qt::PreciseTimer);
        connect(m_vcoReadTimer, &QTimer::timeout, this, &Pexa2310_EngineeringCommands::vcoReadNext);
    }
    ui->pushButton_calibrateVCO_Read->setEnabled(false);
    m_protocol->command_stopAcquisition();
    m_vcoReadIndex = 0;
    vcoReadNext();
}

// One step of the table read. The gap is timed from after each request, so
// a late tick never shortens the next one.
void Pexa2310_EngineeringCommands::vcoReadNext()
{
    if (!sensorConnected()) {   // the link is gone: send nothing more, not even the start
        ui->pushButton_calibrateVCO_Read->setEnabled(true);
        return;
    }
    if (m_vcoReadIndex < VcoTableRows) {
        m_protocol->command_readVcoCalibration(ushort(m_vcoReadIndex++));
        m_vcoReadTimer->start(m_vcoReadSpacingMs);
        return;
    }
    m_protocol->command_startAcquisition();
    ui->pushButton_calibrateVCO_Read->setEnabled(true);
}
