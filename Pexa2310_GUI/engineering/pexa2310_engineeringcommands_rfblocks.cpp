// The engineering window's RF hardware groups: "MMIC - BGT24ATR11 v3.0",
// "TxPower Parameter", "PLL - ADF4158" with the modulation, "Poti [0-255]",
// "MMIC - VQN60" with the DDS, and "Beam".
//
// Every slot that sends starts with the connected guard. Check boxes go out
// as one byte (1 checked), spin boxes as their low byte unless a slot says
// otherwise; the replies show only in the command status, except the muxout
// pin and the potentiometer read.
#include "pexa2310_engineeringcommands.h"

#include "commandencoding.h"
#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

#include <QSignalBlocker>

namespace {

uchar flag(const QCheckBox *box)
{
    return box->isChecked() ? 1 : 0;
}

uchar lowByte(const QSpinBox *box)
{
    return uchar(box->value());
}

} // namespace

// --- Read-backs ---------------------------------------------------------------------------

// The program never asks for this value (D1 011E), so the label keeps its text.
void Pexa2310_EngineeringCommands::slotTXPower(float txPower)
{
    ui->labelTXPower->setText(QString::number(txPower, 'g', 6));
}

// "get TX power" shows no value.
void Pexa2310_EngineeringCommands::slotTXPowerMMIC(float) {}

void Pexa2310_EngineeringCommands::slotPLLMuxOutPin(qint32 pllMuxOutPin)
{
    ui->label_PLL_MuxOutPin->setText(QString::number(pllMuxOutPin));
}

// Potentiometers 1 .. 4 (I1, Q1, I2, Q2); any other number changes nothing.
void Pexa2310_EngineeringCommands::slotGetPotiValue(quint8 poti, quint8 value)
{
    QSpinBox *const boxes[] = {ui->spinBox_PotiSetValue_I1, ui->spinBox_PotiSetValue_Q1,
                               ui->spinBox_PotiSetValue_I2, ui->spinBox_PotiSetValue_Q2};
    if (poti < 1 || poti > 4)
        return;
    QSpinBox *box = boxes[poti - 1];
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

// --- "MMIC - BGT24ATR11 v3.0" -----------------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_mmic_init_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicInitialise();
}

void Pexa2310_EngineeringCommands::on_pushButton_mmic_enable_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicEnable(flag(ui->checkBoxMMIC_enable));
}

void Pexa2310_EngineeringCommands::on_pushButton_mmic_amux_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicAmuxOut(lowByte(ui->spinBox_MMIC_amux));
}

void Pexa2310_EngineeringCommands::on_pushButton_mmic_div16_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicDiv16(flag(ui->checkBox_MMIC_div16));
}

void Pexa2310_EngineeringCommands::on_pushButton_mmic_div64k_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicDiv64k(flag(ui->checkBox_MMIC_div64k));
}

void Pexa2310_EngineeringCommands::on_pushButton_mmic_lo_power_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicLoPower(flag(ui->checkBox_MMIC_lo_power));
}

void Pexa2310_EngineeringCommands::on_pushButton_tx_reduction_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicTxReduction(lowByte(ui->spinBox_MMIC_tx_power_reduction));
}

void Pexa2310_EngineeringCommands::on_pushButton_tx_power_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicTxPower(flag(ui->checkBox_MMIC_tx_power));
}

void Pexa2310_EngineeringCommands::on_pushButton_lna_gain_reduction_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_mmicLnaGainReduction(flag(ui->checkBox_MMIC_lna_gain_reduction));
}

// --- "TxPower Parameter" ------------------------------------------------------------------------

// The offset in hundredths of a dB, cut toward zero with the margin that
// keeps 0.29 at 29; the method stops the acquisition first.
void Pexa2310_EngineeringCommands::on_pushButton_23_clicked()
{
    if (!sensorConnected())
        return;
    const float offset = float(ui->doubleSpinBox_TXPowerOffset->value());
    m_protocol->command_setTxPowerOffset(CommandEncoding::cutWithMargin16(offset, 100));
}

// The reply reaches slotTXPowerMMIC, which shows nothing.
void Pexa2310_EngineeringCommands::on_pushButton_22_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_readTxPowerMmic();
}

// --- "PLL - ADF4158" and the modulation ---------------------------------------------------------

void Pexa2310_EngineeringCommands::on_pushButton_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_pllInitialise(uint(ui->spinBox_PLLInit->value()));
}

void Pexa2310_EngineeringCommands::on_pushButton_2_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_pllFSKInitialise(uint(ui->spinBox_PLL_FSKinit->value()));
}

void Pexa2310_EngineeringCommands::on_pushButton_3_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_pllFSKEnable(flag(ui->checkBox_PLL_FSKenable));
}

void Pexa2310_EngineeringCommands::on_pushButton_4_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_pllSetChargePump(lowByte(ui->spinBox_PLL_SetChargePump));
}

void Pexa2310_EngineeringCommands::on_pushButton_5_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_pllSetMuxoutSignal(lowByte(ui->spinBox_PLL_setMuxOutSignal));
}

void Pexa2310_EngineeringCommands::on_pushButton_6_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_pllReadMuxoutPin();
}

// The combo's items are the modulation kinds in value order; the raw-signal
// view learns the kind from the signal.
void Pexa2310_EngineeringCommands::on_pushButton_modulation_clicked()
{
    if (!sensorConnected())
        return;
    const int index = ui->comboBox_modulation->currentIndex();
    m_protocol->command_setModulation(ushort(index));
    emit signalModulationTypeChanged(modulation_type_t(index));
}

// --- "Poti [0-255]" -----------------------------------------------------------------------------
// Potentiometer 0 is all four at once.

void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_all_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_writeAD5144Poti(0, lowByte(ui->spinBox_PotiSetValue_all));
}

void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_I1_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_writeAD5144Poti(1, lowByte(ui->spinBox_PotiSetValue_I1));
}

void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_Q1_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_writeAD5144Poti(2, lowByte(ui->spinBox_PotiSetValue_Q1));
}

void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_I2_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_writeAD5144Poti(3, lowByte(ui->spinBox_PotiSetValue_I2));
}

void Pexa2310_EngineeringCommands::on_pushButton_Poti_Set_Q2_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_writeAD5144Poti(4, lowByte(ui->spinBox_PotiSetValue_Q2));
}

void Pexa2310_EngineeringCommands::on_pushButton_Get_all_Potis_clicked()
{
    if (!sensorConnected())
        return;
    for (uchar poti = 1; poti <= 4; ++poti)
        m_protocol->command_readAD5144Poti(poti);
}

void Pexa2310_EngineeringCommands::on_pushButton_Write_all_Potis_EEPROM_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_writeAD5144PotiToEEPROM(0);
}

// --- "MMIC - VQN60" and the DDS -----------------------------------------------------------------

// The combo index is the power step ("PA_Bias 0" .. "PA_Bias 7").
void Pexa2310_EngineeringCommands::on_pushButton_VQN_set_PA_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_vqn60PowerStepSet(uchar(ui->comboBox_VQN60_PA_Step->currentIndex()));
}

// GHz; the method sends MHz (x 1000, rounded).
void Pexa2310_EngineeringCommands::on_pushButton_AD9913_set_freq_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_ad9913SetSweep(float(ui->doubleSpinBox_AD9913_start_freq->value()),
                                       float(ui->doubleSpinBox_AD9913_stop_freq->value()));
}

// --- "Beam" -------------------------------------------------------------------------------------

// The method maps beams 1 .. 7 to their code byte and sends nothing for others.
void Pexa2310_EngineeringCommands::on_pushButton_setBeam_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_setBeam(uchar(ui->spinBox_setBeam->value()));
}

// Sent on every toggle; the method brackets while the acquisition runs.
void Pexa2310_EngineeringCommands::on_checkBox_Enable_Oversampling_toggled(bool checked)
{
    if (!sensorConnected())
        return;
    m_protocol->command_setRangeArea(checked ? 1 : 0);
}

// The method has the main window stop its live view; the protocol object
// starts the acquisition again after the reply. Cycles 0 resets the envelope.
void Pexa2310_EngineeringCommands::on_pushButtonCalibEnvelope_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_calibEOLEnvelopeReady(uchar(ui->spinBoxCalibEnvelopeCycles->value()));
}
