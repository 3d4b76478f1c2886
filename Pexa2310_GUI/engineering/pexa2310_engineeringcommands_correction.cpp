// The engineering window's groups "FMCW Calibration Parameter" (the range
// correction per channel, bias and range calibration) and "Calibrate
// Amplitude & Phase Correktion (E&P)".
//
// Every slot that sends starts with the connected guard. The E&P commands
// address the sensor's current frequency channel by themselves; the second
// E&P pair exists on the 61 GHz models only.
#include "pexa2310_engineeringcommands.h"

#include "pexa2310_rs232_read.h"
#include "sensorgroups.h"
#include "ui_pexa2310_engineeringcommands.h"

#include <QSignalBlocker>

#include <iterator>
#include <utility>

namespace {

using Ui = Ui_Pexa2310_EngineeringCommands;
using Protocol = Pexa2310_RS232_Read;

// The stores of a range-correction value.
constexpr uchar Ram = 0;
constexpr uchar Eeprom = 1;
constexpr uchar ChannelCount = 3;   // "ch01" .. "ch03" are the wire channels 0 .. 2

enum Parameter { M, T, A, Phi };

// One range-correction parameter: its commands and, per channel, its RAM
// spin box and its EEPROM read-out.
struct RangeParameter {
    void (Protocol::*set)(float value, uchar location, uchar channel);
    void (Protocol::*get)(uchar location, uchar channel);
    QDoubleSpinBox *Ui::*ram[ChannelCount];
    QLabel *Ui::*eeprom[ChannelCount];
};

const RangeParameter rangeParameters[] = {
    {&Protocol::command_setRangeFactor, &Protocol::command_getRangeFactor,
     {&Ui::doubleSpinBox_fmcwCalibParamM_ch1_RAM, &Ui::doubleSpinBox_fmcwCalibParamM_ch2_RAM,
      &Ui::doubleSpinBox_fmcwCalibParamM_ch3_RAM},
     {&Ui::label_fmcwCalibParamM_ch1_EEPROM, &Ui::label_fmcwCalibParamM_ch2_EEPROM,
      &Ui::label_fmcwCalibParamM_ch3_EEPROM}},
    {&Protocol::command_setRangeOffset, &Protocol::command_getRangeOffset,
     {&Ui::doubleSpinBox_fmcwCalibParamT_ch1_RAM, &Ui::doubleSpinBox_fmcwCalibParamT_ch2_RAM,
      &Ui::doubleSpinBox_fmcwCalibParamT_ch3_RAM},
     {&Ui::label_fmcwCalibParamT_ch1_EEPROM, &Ui::label_fmcwCalibParamT_ch2_EEPROM,
      &Ui::label_fmcwCalibParamT_ch3_EEPROM}},
    {&Protocol::command_setRangeAmplitude, &Protocol::command_getRangeAmplitude,
     {&Ui::doubleSpinBox_fmcwCalibParamA_ch1_RAM, &Ui::doubleSpinBox_fmcwCalibParamA_ch2_RAM,
      &Ui::doubleSpinBox_fmcwCalibParamA_ch3_RAM},
     {&Ui::label_fmcwCalibParamA_ch1_EEPROM, &Ui::label_fmcwCalibParamA_ch2_EEPROM,
      &Ui::label_fmcwCalibParamA_ch3_EEPROM}},
    {&Protocol::command_setRangePhase, &Protocol::command_getRangePhase,
     {&Ui::doubleSpinBox_fmcwCalibParamPhi_ch1_RAM, &Ui::doubleSpinBox_fmcwCalibParamPhi_ch2_RAM,
      &Ui::doubleSpinBox_fmcwCalibParamPhi_ch3_RAM},
     {&Ui::label_fmcwCalibParamPhi_ch1_EEPROM, &Ui::label_fmcwCalibParamPhi_ch2_EEPROM,
      &Ui::label_fmcwCalibParamPhi_ch3_EEPROM}},
};
static_assert(std::size(rangeParameters) == Phi + 1, "one row per parameter");

// The RAM spin box's value of one parameter and channel, written to a store.
void writeRangeValue(Ui &ui, Protocol &protocol, Parameter parameter, uchar channel, uchar location)
{
    const RangeParameter &row = rangeParameters[parameter];
    (protocol.*row.set)(float((ui.*row.ram[channel])->value()), location, channel);
}

// "read all": per channel RAM then EEPROM, the first parameter of the pair
// for all channels, then the second.
void readRangePair(Protocol &protocol, Parameter first, Parameter second)
{
    const Parameter pair[] = {first, second};
    for (const Parameter parameter : pair) {
        const RangeParameter &row = rangeParameters[parameter];
        for (uchar channel = 0; channel < ChannelCount; ++channel) {
            (protocol.*row.get)(Ram, channel);
            (protocol.*row.get)(Eeprom, channel);
        }
    }
}

// "write to EEPROM": the pair of "ch01", then of "ch02"; "ch03" stays as it is.
void writeRangePairToEeprom(Ui &ui, Protocol &protocol, Parameter first, Parameter second)
{
    for (uchar channel = 0; channel < 2; ++channel) {
        writeRangeValue(ui, protocol, first, channel, Eeprom);
        writeRangeValue(ui, protocol, second, channel, Eeprom);
    }
}

void showRangeValue(Ui &ui, Parameter parameter, float value, quint8 place, quint8 channel)
{
    if (channel >= ChannelCount)
        return;
    const RangeParameter &row = rangeParameters[parameter];
    if (place == Ram) {
        QDoubleSpinBox *box = ui.*row.ram[channel];
        const QSignalBlocker blocker(box);
        box->setValue(value);
    } else {
        (ui.*row.eeprom[channel])->setText(QString::number(value, 'g', 6));
    }
}

void showBlocked(QDoubleSpinBox *box, float value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace

// --- Read-backs ---------------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotGetRangeCorrection_m(float value, quint8 place, quint8 frequencyChannel)
{
    showRangeValue(*ui, M, value, place, frequencyChannel);
}

void Pexa2310_EngineeringCommands::slotGetRangeCorrection_t(float value, quint8 place, quint8 frequencyChannel)
{
    showRangeValue(*ui, T, value, place, frequencyChannel);
}

void Pexa2310_EngineeringCommands::slotGetRangeCorrection_a(float value, quint8 place, quint8 frequencyChannel)
{
    showRangeValue(*ui, A, value, place, frequencyChannel);
}

void Pexa2310_EngineeringCommands::slotGetRangeCorrection_phi(float value, quint8 place, quint8 frequencyChannel)
{
    showRangeValue(*ui, Phi, value, place, frequencyChannel);
}

void Pexa2310_EngineeringCommands::slotCalibrateEPValues(float eAndP_amplitudeI1Q1, float eAndP_phaseI1Q1,
                                                         float eAndP_amplitudeI2Q2, float eAndP_phaseI2Q2,
                                                         float eAndP_E1, float eAndP_P1, float eAndP_E2,
                                                         float eAndP_P2)
{
    const QString dB = QStringLiteral(" dB");
    const QString degree = QStringLiteral(" \u00B0");
    ui->labelCalibrateEP_I1Q1->setText(QString::number(eAndP_amplitudeI1Q1, 'g', 6) + dB);
    ui->labelCalibrateEP_I1subQ1->setText(QString::number(eAndP_phaseI1Q1, 'g', 6) + degree);
    ui->labelCalibrateEP_I2Q2->setText(QString::number(eAndP_amplitudeI2Q2, 'g', 6) + dB);
    ui->labelCalibrateEP_I2subQ2->setText(QString::number(eAndP_phaseI2Q2, 'g', 6) + degree);
    showBlocked(ui->doubleSpinBox_eValue_E1, eAndP_E1);
    showBlocked(ui->doubleSpinBox_pValue_P1, eAndP_P1);
    showBlocked(ui->doubleSpinBox_eValue_E2, eAndP_E2);
    showBlocked(ui->doubleSpinBox_pValue_P2, eAndP_P2);
}

void Pexa2310_EngineeringCommands::slotSetE1ValueFrequency(float32_t value)
{
    showBlocked(ui->doubleSpinBox_eValue_E1, value);
}

void Pexa2310_EngineeringCommands::slotSetP1ValueFrequency(float32_t value)
{
    showBlocked(ui->doubleSpinBox_pValue_P1, value);
}

void Pexa2310_EngineeringCommands::slotSetE2ValueFrequency(float32_t value)
{
    showBlocked(ui->doubleSpinBox_eValue_E2, value);
}

void Pexa2310_EngineeringCommands::slotSetP2ValueFrequency(float32_t value)
{
    showBlocked(ui->doubleSpinBox_pValue_P2, value);
}

// Each value, as the number alone, to the label of its name.
void Pexa2310_EngineeringCommands::slotAmplitudePhase(
    float amplitudeIA1, float amplitudeQA1, float amplitudeIB1, float amplitudeQB1, float amplitudeIA2,
    float amplitudeQA2, float amplitudeIB2, float amplitudeQB2, float amplitudeIQA1, float amplitudeIQB1,
    float amplitudeIQA2, float amplitudeIQB2, float phasediff_IA1_QA1, float phasediff_IB1_QB1,
    float phasediff_IA2_QA2, float phasediff_IB2_QB2, float phasediff_IQA1_IQB1, float phasediff_IQA2_IQB2,
    float phasediff_IQA1_IQA2, float phasediff_IQB1_IQB2, float noise_IQA1, float noise_IQA2)
{
    const std::pair<QLabel *, float> shown[] = {
        {ui->label_Amp_IA1, amplitudeIA1},
        {ui->label_Amp_QA1, amplitudeQA1},
        {ui->label_Amp_IB1, amplitudeIB1},
        {ui->label_Amp_QB1, amplitudeQB1},
        {ui->label_Amp_IA2, amplitudeIA2},
        {ui->label_Amp_QA2, amplitudeQA2},
        {ui->label_Amp_IB2, amplitudeIB2},
        {ui->label_Amp_QB2, amplitudeQB2},
        {ui->label_amplitude_IQA1, amplitudeIQA1},
        {ui->label_amplitude_IQB1, amplitudeIQB1},
        {ui->label_amplitude_IQA2, amplitudeIQA2},
        {ui->label_amplitude_IQB2, amplitudeIQB2},
        {ui->label_phase_IA1_QA1, phasediff_IA1_QA1},
        {ui->label_phase_IB1_QB1, phasediff_IB1_QB1},
        {ui->label_phase_IA2_QA2, phasediff_IA2_QA2},
        {ui->label_phase_IB2_QB2, phasediff_IB2_QB2},
        {ui->label_phase_IQA1_IQB1, phasediff_IQA1_IQB1},
        {ui->label_phase_IQA2_IQB2, phasediff_IQA2_IQB2},
        {ui->label_phase_IQA1_IQA2, phasediff_IQA1_IQA2},
        {ui->label_phase_IQB1_IQB2, phasediff_IQB1_IQB2},
        {ui->label_noise_IQA1, noise_IQA1},
        {ui->label_noise_IQA2, noise_IQA2},
    };
    for (const auto &label : shown)
        label.first->setText(QString::number(label.second, 'g', 6));
}

// --- "FMCW Calibration Parameter" ---------------------------------------------------------
// The set buttons write their row's RAM spin box to the RAM (place 0).

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch1_m_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, M, 0, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch2_m_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, M, 1, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch3_m_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, M, 2, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch1_t_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, T, 0, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch2_t_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, T, 1, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKSet_ch3_t_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, T, 2, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch1_a_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, A, 0, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch2_a_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, A, 1, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch3_a_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, A, 2, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch1_phi_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, Phi, 0, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch2_phi_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, Phi, 1, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKSet_ch3_phi_clicked()
{
    if (sensorConnected())
        writeRangeValue(*ui, *m_protocol, Phi, 2, Ram);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGKRead_clicked()
{
    if (sensorConnected())
        readRangePair(*m_protocol, M, T);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIKRead_clicked()
{
    if (sensorConnected())
        readRangePair(*m_protocol, A, Phi);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsGK_Set_EEPROM_clicked()
{
    if (sensorConnected())
        writeRangePairToEeprom(*ui, *m_protocol, M, T);
}

void Pexa2310_EngineeringCommands::on_pushButton_fmcwCalibParamsIK_Set_EEPROM_clicked()
{
    if (sensorConnected())
        writeRangePairToEeprom(*ui, *m_protocol, A, Phi);
}

// The method stops the acquisition first and leaves it stopped.
void Pexa2310_EngineeringCommands::on_pushButton_calibrateBias_clicked()
{
    if (sensorConnected())
        m_protocol->command_calibrateFmcwBias();
}

// "calibrate range" with the sensor's fixed arguments.
void Pexa2310_EngineeringCommands::on_pushButton_27_clicked()
{
    if (sensorConnected())
        m_protocol->command_calibrateRange(100, 10);
}

// --- "Calibrate Amplitude & Phase Correktion (E&P)" ------------------------------------------
// The calibrations stop the acquisition first; the protocol object starts it
// again after their reply.

// The checked save box calibrates into the EEPROM (0103), else 0115; the
// second-receiver models also take the search bin.
void Pexa2310_EngineeringCommands::on_pushButton_25_clicked()
{
    if (!sensorConnected())
        return;
    const uchar cycles = uchar(ui->spinBox_eAndP->value());
    const ushort bin = ushort(ui->spinBox_eAndP_bin->value());
    const bool save = ui->checkBox_epSave->isChecked();
    if (SensorGroups::sixtyGigahertz(m_protocol->productCode())) {
        if (save)
            m_protocol->command_calibrateEAndPValuesWithBin(cycles, bin);
        else
            m_protocol->command_calibrateEAndPValues2WithBin(cycles, bin);
    } else {
        if (save)
            m_protocol->command_calibrateEAndPValues(cycles);
        else
            m_protocol->command_calibrateEAndPValues2(cycles);
    }
}

void Pexa2310_EngineeringCommands::on_pushButton_calibrateEpCw_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_calibrateEpCw(uchar(ui->spinBox_eAndP->value()), ui->checkBox_epSave->isChecked() ? 1 : 0,
                                      uint(ui->spinBox_epCwFrequency->value()));
}

void Pexa2310_EngineeringCommands::on_pushButton_getEpValues_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_getE1Value();
    m_protocol->command_getP1Value();
    if (SensorGroups::sixtyGigahertz(m_protocol->productCode())) {
        m_protocol->command_getE2Value();
        m_protocol->command_getP2Value();
    }
}

void Pexa2310_EngineeringCommands::on_pushButton_setEpValues_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_setE1Value(float(ui->doubleSpinBox_eValue_E1->value()));
    m_protocol->command_setP1Value(float(ui->doubleSpinBox_pValue_P1->value()));
    if (SensorGroups::sixtyGigahertz(m_protocol->productCode())) {
        m_protocol->command_setE2Value(float(ui->doubleSpinBox_eValue_E2->value()));
        m_protocol->command_setP2Value(float(ui->doubleSpinBox_pValue_P2->value()));
    }
}

void Pexa2310_EngineeringCommands::on_pushButton_26_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_readAmplitudeAndPhase(uchar(ui->spinBox_AmplitudePhase->value()),
                                              ushort(ui->spinBox_AmplitudePhase_search_bin->value()));
}
