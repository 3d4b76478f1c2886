// The output pin dialog "Output Configuration": activation, type, pin
// settings and delays of the three switching outputs and the sensor's LED
// mode. Opened from the menu, it shows itself once the read-back of output
// 3's enable value arrives; from then on every edit goes to the sensor
// (type, settings and activation at once, the delays one second after the
// last change). Its parameter-file section is outputconfiguration_section.cpp.
#ifndef OUTPUTCONFIGURATION_H
#define OUTPUTCONFIGURATION_H

#include <QByteArray>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "pexa2310_types.h"

class Pexa2310_RS232_Read;
class Pexa2310_recording;
class QCheckBox;
class QComboBox;
class QSpinBox;
class Ui_OutputConfiguration;

class OutputConfiguration : public QWidget
{
    Q_OBJECT
public:
    explicit OutputConfiguration(Pexa2310_RS232_Read *protocol);
    ~OutputConfiguration() override;

    // The next read-back of output 3's enable value shows the dialog.
    void setOpenedFromMenu();
    // Offers (true) or withholds item 1 of the output-type boxes.
    void setPwmItemEnabled(bool enabled);
    void writeParameters(Pexa2310_recording *writer);
    void loadParameterFile(const QString &fileName);

signals:
    void signalTargetListOutputActive(bool_t active, uint32_t targetListNr);

public slots:
    void slotCommandFailed(QByteArray command);
    void slotRisingDelay(quint8 outputNr, quint16 risingDelay);
    void slotFallingDelay(quint8 outputNr, quint16 fallingDelay);
    void slotSetting1(quint8 outputNr, quint16 setting1);
    void slotSetting2(quint8 outputNr, quint16 setting2);
    void slotOutputSignal(quint8 outputNr, qint32 signal);
    void slotOutputEnabled(quint8 outputNr, qint32 enabled);
    void slotLedConfiguration(quint8 ledConfig);

    // Per-product setups.
    void setup_Pexa2310(Pexa2310_product_defines_t t_productInfo);
    void setup_Pexa2340();
    void setup_Pexa2420();
    void setup_Pexa2430();
    void setup_Pexa86X0(Pexa2310_product_defines_t t_productInfo);
    void showLedConfig(bool show);

protected:
    void hideEvent(QHideEvent *event) override;

private slots:
    // Connected by name by the form.
    void on_checkBoxActivate_1_toggled(bool checked);
    void on_checkBoxActivate_2_toggled(bool checked);
    void on_checkBoxActivate_3_toggled(bool checked);
    void on_comboBoxOutputType_1_currentIndexChanged(int index);
    void on_comboBoxOutputType_2_currentIndexChanged(int index);
    void on_comboBoxOutputType_3_currentIndexChanged(int index);
    void on_comboBox_output1_setting1_currentIndexChanged(int index);
    void on_comboBox_output2_setting1_currentIndexChanged(int index);
    void on_comboBox_output3_setting1_currentIndexChanged(int index);
    void on_comboBox_output1_setting2_currentIndexChanged(int index);
    void on_comboBox_output2_setting2_currentIndexChanged(int index);
    void on_comboBox_output3_setting2_currentIndexChanged(int index);
    void on_spinBox_output1_rising_delay_valueChanged(int value);
    void on_spinBox_output1_falling_delay_valueChanged(int value);
    void on_spinBox_output2_rising_delay_valueChanged(int value);
    void on_spinBox_output2_falling_delay_valueChanged(int value);
    void on_spinBox_output3_rising_delay_valueChanged(int value);
    void on_spinBox_output3_falling_delay_valueChanged(int value);
    void on_radioButton_LedOff_toggled(bool checked);
    void on_radioButton_LedOn_toggled(bool checked);
    void on_radioButton_LedBlinkingOff_toggled(bool checked);

    // delayTimer's time-out: the delays of every active output.
    void slotSpinBoxValueChanged();

private:
    friend class OutputConfigurationTestAccess;

    // The widgets of output n (1 to 3).
    struct OutputWidgets {
        QCheckBox *activate;
        QComboBox *type;
        QComboBox *setting1;
        QComboBox *setting2;
        QSpinBox *rising;
        QSpinBox *falling;
    };
    OutputWidgets outputWidgets(int outputNr) const;

    bool connected() const;
    void sendOutput1Enable(int typeIndex);
    void sendOutput2Enable(int typeIndex);
    void sendOutput3Enable(int typeIndex);
    void sendOutputEnable(uchar outputNr, int typeIndex);
    void activateOutput(uchar outputNr, bool checked);
    void setOutputWidgetsEnabled(int outputNr, bool enabled);
    void applyOutputSignal(quint8 outputNr);
    void settingChanged(uchar outputNr, int setting, int index);
    void delayChanged();
    void ledChosen(bool checked, uchar mode);
    void setDelay(quint8 outputNr, quint16 cycles, bool rising);
    // "digital", "pwm" offered instead of the form's three types.
    void reduceOutputTypes();
    void restoreOutputTypes();

    void readParameters(const QString &fileName);
    void readLegacyParameters(const QString &fileName);

    Ui_OutputConfiguration *ui;
    Pexa2310_RS232_Read *m_protocol;
    QTimer delayTimer;
    bool editsLive = false;
    qint32 outputSignal[3] = {-1, -1, -1};
    qint32 outputEnabled[3] = {-1, -1, -1};
    bool sendingEnabled = true;
    bool openedFromMenu = false;
    quint16 productCode = 0;
};

#endif // OUTPUTCONFIGURATION_H
