// The engineering window's groups "Read Analog Values" (groupBox_17),
// "Product Info", "Sensor Settings", the validation (groupBox_18) and
// "EEPROM Settings".
//
// A slot that sends starts with the connected guard; the serial-number
// buttons skip it and the "Enable" check box sends nothing. Read-backs set
// their widget with its signals blocked, so that a value read never goes back.
#include "pexa2310_engineeringcommands.h"

#include "dialogseam.h"
#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

#include <QSignalBlocker>

namespace {

const double HzPerMHz = 1000000.0;   // the spin boxes show the sensor's Hz x 0.000001

// One version record into its three boxes: major, minor, fixpoint.
void showVersion(const T_VERSIONINFO &version, QSpinBox *major, QSpinBox *minor, QSpinBox *fixpoint)
{
    const QSignalBlocker b1(major), b2(minor), b3(fixpoint);
    major->setValue(version.major);
    minor->setValue(version.minor);
    fixpoint->setValue(version.fixpoint);
}

void showFrequency(QDoubleSpinBox *box, quint32 hz)
{
    const QSignalBlocker blocker(box);
    box->setValue(hz / HzPerMHz);
}

// Decimal text up to maximum; ok false for anything else (empty, a sign,
// letters, too large), which the window refuses to send.
quint32 unsignedField(const QLineEdit *edit, quint32 maximum, bool *ok)
{
    const QString text = edit->text().trimmed();
    bool read = !text.isEmpty();
    for (const QChar c : text)
        read = read && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const qulonglong value = read ? text.toULongLong(&read) : 0;
    *ok = read && value <= maximum;
    return *ok ? quint32(value) : 0;
}

void refuseField(QWidget *parent, const QString &field, quint32 maximum)
{
    DialogSeam::warning(parent, QStringLiteral("Engineering Commands"),
                        QStringLiteral("%1: enter a whole number from 0 to %2; nothing was sent.")
                            .arg(field)
                            .arg(maximum));
}

} // namespace

// --- Read-backs ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotReadAnalog(float dspTemperature, float rfeTemperature,
                                                  float vco_slope_txPower, float voltage, float voltage_3V5,
                                                  float voltage_3V3_analog, float voltage_3V3_digital,
                                                  float voltage_tune)
{
    const auto show = [](QLabel *label, float value, const char *unit) {
        label->setText(QString::number(value, 'g', 6) + QLatin1String(unit));
    };
    show(ui->label_AnalogDSPTemp, dspTemperature, " C");
    show(ui->label_AnalogRFETemp, rfeTemperature, " C");
    show(ui->label_AnalogTXPower, vco_slope_txPower, " dB");
    show(ui->label_AnalogVoltage, voltage, " V");
    show(ui->label_Analog_3V5, voltage_3V5, " V");
    show(ui->label_Analog_3V3_analog, voltage_3V3_analog, " V");
    show(ui->label_Analog_3V3_digital, voltage_3V3_digital, " V");
    show(ui->label_Analog_Vtune, voltage_tune, " V");
}

void Pexa2310_EngineeringCommands::slotSerial(quint32 serial)
{
    ui->lineEditSerialSystem->setText(QString::number(serial));
}

void Pexa2310_EngineeringCommands::slotSerialDSP(quint32 serial)
{
    ui->lineEditSerialDSP->setText(QString::number(serial));
}

void Pexa2310_EngineeringCommands::slotSerialRFE(quint32 serial)
{
    ui->lineEditSerialRFE->setText(QString::number(serial));
}

void Pexa2310_EngineeringCommands::slotProductInfo(Pexa2310_product_defines_t product)
{
    ui->lineEditProductInfo->setText(QString::number(quint32(product)));
}

// This window shows no firmware version.
void Pexa2310_EngineeringCommands::slotFirmware(T_VERSIONINFO) {}

void Pexa2310_EngineeringCommands::slotDSPHardware(T_VERSIONINFO version)
{
    showVersion(version, ui->spinBoxDSPMajor, ui->spinBoxDSPMinor, ui->spinBoxDSPFixpoint);
}

void Pexa2310_EngineeringCommands::slotBootloader(T_VERSIONINFO version)
{
    showVersion(version, ui->spinBoxBOOTMajor, ui->spinBoxBOOTMinor, ui->spinBoxBOOTFixpoint);
}

void Pexa2310_EngineeringCommands::slotRFEHardware(T_VERSIONINFO version)
{
    showVersion(version, ui->spinBoxRFEMajor, ui->spinBoxRFEMinor, ui->spinBoxRFEFixpoint);
}

void Pexa2310_EngineeringCommands::slotSetCenterFrequency(quint32 frequency)
{
    showFrequency(ui->doubleSpinBox_fCenter, frequency);
}

void Pexa2310_EngineeringCommands::slotSetShiftFrequency(quint32 frequency)
{
    showFrequency(ui->doubleSpinBox_fShift, frequency);
}

void Pexa2310_EngineeringCommands::slotSetSweepFrequency(quint32 frequency)
{
    showFrequency(ui->doubleSpinBox_fSweep, frequency);
}

void Pexa2310_EngineeringCommands::slotValidate(float angle, float imageRejection, float range,
                                                float signalAmplitude, float velocity)
{
    ui->label_Angle->setText(QString::number(angle, 'g', 6));
    ui->label_ImageRejection->setText(QString::number(imageRejection, 'g', 6));
    ui->label_Range->setText(QString::number(range, 'g', 6));
    ui->label_SignalAmplitude->setText(QString::number(signalAmplitude, 'g', 6));
    ui->label_Velocity->setText(QString::number(velocity, 'g', 6));
}

// --- "Read Analog Values" -------------------------------------------------------------------

// The method brackets it while the acquisition runs.
void Pexa2310_EngineeringCommands::on_pushButton_29_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_readAnalog();
}

// --- "Product Info" ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButtonGetProductInfo_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_getProductInfo();
    m_protocol->command_getDspHardware();
    m_protocol->command_getRfeHardware();
    m_protocol->command_getBootloader();
}

// The product code, then the two hardware versions in the sensor's own
// order (major, fixpoint, minor); the bootloader version is not written.
void Pexa2310_EngineeringCommands::on_pushButtonSetProductInfo_clicked()
{
    if (!sensorConnected())
        return;
    bool ok = false;
    const quint32 product = unsignedField(ui->lineEditProductInfo, 0xFFFF, &ok);
    if (!ok) {
        refuseField(this, QStringLiteral("Product"), 0xFFFF);
        return;
    }
    m_protocol->command_setProductInfo(ushort(product));
    m_protocol->command_setDspHardware(ushort(ui->spinBoxDSPMajor->value()), ushort(ui->spinBoxDSPFixpoint->value()),
                                       ushort(ui->spinBoxDSPMinor->value()));
    m_protocol->command_setRfeHardware(ushort(ui->spinBoxRFEMajor->value()), ushort(ui->spinBoxRFEFixpoint->value()),
                                       ushort(ui->spinBoxRFEMinor->value()));
}

// --- "Sensor Settings" ------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_sensorSettingsRead_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_getCenterFrequency();
    m_protocol->command_getShiftFrequency();
    m_protocol->command_getSweepFrequency();
}

// The three frequency writes: MHz (GHz for the centre) to Hz as a float; the
// method cuts it toward zero and brackets it while the acquisition runs.
void Pexa2310_EngineeringCommands::on_doubleSpinBox_fCenter_valueChanged(double value)
{
    if (!sensorConnected())
        return;
    m_protocol->command_setCenterFrequency(float(value * HzPerMHz));
}

void Pexa2310_EngineeringCommands::on_doubleSpinBox_fSweep_valueChanged(double value)
{
    if (!sensorConnected())
        return;
    m_protocol->command_setSweepFrequency(float(value * HzPerMHz));
}

void Pexa2310_EngineeringCommands::on_doubleSpinBox_fShift_valueChanged(double value)
{
    if (!sensorConnected())
        return;
    m_protocol->command_setShiftFrequency(float(value * HzPerMHz));
}

// Without the connected guard: the command methods' own guard (GUI and
// sensor synchronised) is the only one.
void Pexa2310_EngineeringCommands::on_pushButtonGetSerialNumbers_clicked()
{
    if (!m_protocol)
        return;
    m_protocol->command_getSerial();
    m_protocol->command_getSerialDSP();
    m_protocol->command_getSerialRFE();
}

// Without the connected guard, like "get Serial Numbers". All three fields
// must read as unsigned 32-bit numbers, or none is sent.
void Pexa2310_EngineeringCommands::on_pushButtonSetSerialNumbers_clicked()
{
    if (!m_protocol)
        return;
    const struct {
        const QLineEdit *edit;
        const char *field;
    } fields[] = {{ui->lineEditSerialSystem, "System"}, {ui->lineEditSerialDSP, "DSP"}, {ui->lineEditSerialRFE, "RFE"}};
    quint32 serial[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        serial[i] = unsignedField(fields[i].edit, 0xFFFFFFFFu, &ok);
        if (!ok) {
            refuseField(this, QStringLiteral("Serial number %1").arg(QLatin1String(fields[i].field)), 0xFFFFFFFFu);
            return;
        }
    }
    m_protocol->command_setSerial(serial[0]);
    m_protocol->command_setSerialDSP(serial[1]);
    m_protocol->command_setSerialRFE(serial[2]);
}

// --- Validation and the Quelt switch ------------------------------------------------------

// The method stops the acquisition first and leaves it stopped.
void Pexa2310_EngineeringCommands::on_pushButton_28_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_validate();
}

// Shows or hides the Quelt group; sends nothing, so it needs no connection.
void Pexa2310_EngineeringCommands::on_checkBox_stateChanged(int state)
{
    ui->groupBox_24->setVisible(state != 0);
}

// --- "EEPROM Settings" ------------------------------------------------------------------------
// Each queues one operation byte (FC DF); the methods stop a running
// acquisition first, except the product default.

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_defaultSettings_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromSetDefault();
}

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_factorySettings_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromSetFactory();
}

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveSensorSettings_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromSaveSensorData();
}

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveApplicationSettings_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromSaveApplData();
}

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveSensorAndApplicationSettings_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromSaveAndApplData();
}

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveCalibrationSettings_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromSaveCalibData();
}

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_saveAllValues_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromSaveSacData();
}

// No confirmation: the window is behind the engineering password.
void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_reset_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromReset();
}

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_test_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromTest();
}

void Pexa2310_EngineeringCommands::on_pushButton_EEPROM_setDefaultSettings_clicked()
{
    if (sensorConnected())
        m_protocol->command_eepromSetProductDefault(ushort(ui->spinBoxEEPROMDefaultProductSettings->value()));
}
