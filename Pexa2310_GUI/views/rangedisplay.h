// The tab "LCD Display" of the range models: one range value in millimetres
// on a large read-out (which value by the view mode), the sensor
// temperature, a smoothing slider that mirrors output 1's smoothing and the
// switch of the processing object's range log. For the 8830 also the
// per-output warning thresholds (temperature or range) and the mounting
// offset, written to the sensor through the protocol object and put back
// from its read-backs with the controls' signals blocked.
#ifndef RANGEDISPLAY_H
#define RANGEDISPLAY_H

#include <QMutex>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "pexa2310_types.h"

class Pexa2310_RS232_Read;
class QDoubleSpinBox;
class QRadioButton;
class Ui_rangeDisplay;

class rangeDisplay : public QWidget
{
    Q_OBJECT
public:
    // protocol is not owned; null: never connected.
    explicit rangeDisplay(Pexa2310_RS232_Read *protocol);
    ~rangeDisplay() override;

    // The warning-mode buttons by firmware (1.009 and newer: enabled), then
    // the threshold group shown or hidden.
    void showRangeDisplay(bool visible);
    // The mounting-offset group shown or hidden.
    void setSubWidgetVisible(bool visible);
    bool subWidgetVisible() const;

    // The ten ways of showing the range values.
    enum class ViewMode {
        SixPort, SixPort7Digits, Combined, Combined7Digits, Absolute, Absolute7Digits,
        CombinedFiltered, CombinedFiltered7Digits, AbsoluteFiltered, AbsoluteFiltered7Digits
    };

signals:
    // Range log on (with its period in range lists) or off.
    void signalActivateLogging(bool active, uint32_it LogAfterXCycles);
    // Output 1's smoothing in per cent.
    void signalRangeFilterChanged(sint32_it value);

public slots:
    // Values in mm; which one is shown, and how, by the view mode. An
    // absolute range of 999000 mm or more (no measurement) shows a red "8888".
    void slotRangeDisplay(double sixPort, double combined, double absolute,
                          double combinedUnfiltered, double absoluteFiltered);
    // The temperature label (degrees Celsius); the rest is not shown.
    void slotRangeList(double signal, double temp, double std_dev, double var,
                       double min, double max);
    void slotSetSixPort();
    void slotSetSixPort7Digits();
    void slotSetAbsolute();
    void slotSetAbsolute7Digits();
    void slotSetAbsoluteFiltered();
    void slotSetAbsoluteFiltered7Digits();
    void slotSetCombined();
    void slotSetCombinedFiltered();
    void slotSetCombinedFiltered7Digits();
    void slotSetCombined7Digits();
    // Refills the mode list (ten items with engineering, two without) and
    // selects the smoothed range.
    void slotSetEngineeringMode(bool enable);
    void slotEnableRangeFilter(bool_t enable);
    void slotGetTempThldValues(saveLocation_t location, sint16_t tempThldOutput1,
                               sint16_t tempThldOutput2, sint16_t tempThldOutput3);
    void slotGetMountingOffsetValue(saveLocation_t location, uint32_t mountingOffset);
    void slotGetRangeTemperatureWarningThresholdValues(saveLocation_t location, uint8_it selectedOutput,
                                                       uint8_it warningMode, float32_it value);
    void slotGetRangeTempThresholdSwitch(saveLocation_t location, uint8_it outputSelection,
                                         uint8_it warningMode);
    // Output 1's alpha (0 to 1) on the slider, nothing emitted; other outputs ignored.
    void slotSetRangeFilter(float value, uint32_t outputNumber);

    void on_loggingButton_clicked();
    void on_aFilter_valueChanged(int value);
    void on_comboShowRange_currentTextChanged(QString text);
    void on_radioButtonOut1Temperature_released();
    void on_radioButtonOut1Range_released();
    void on_radioButtonOut2Temperature_released();
    void on_radioButtonOut2Range_released();
    void on_spinBoxMountingOffset_valueChanged(int value);
    void on_doubleSpinBoxThresholdOutput1_valueChanged(double value);
    void on_doubleSpinBoxThresholdOutput2_valueChanged(double value);
    // Stored under LogAfterCycles at once.
    void on_spinBoxLogAfterCycles_textChanged(const QString &text);

private:
    // Mode 0: temperature (-20 to 100 degC), 1: range (0 to 20000 mm); the
    // box's signal blocking is kept.
    void setThresholdSpinBoxMode(int output, int mode);
    void setViewMode(ViewMode mode);
    void thresholdChanged(int output, double value);
    void warningModeChosen(int output, int mode);
    bool connected() const;
    bool newFirmware() const;
    QDoubleSpinBox *thresholdBox(int output) const;
    QRadioButton *temperatureButton(int output) const;
    QRadioButton *rangeButton(int output) const;

    Ui_rangeDisplay *ui;
    Pexa2310_RS232_Read *m_protocol;
    ViewMode m_viewMode = ViewMode::Absolute;
    // Guards the view mode and the update of the read-out; never nested.
    QMutex m_lock;
    QPalette m_normalPalette;
    bool m_showsNoMeasurement = false;   // the read-out is red
};

#endif // RANGEDISPLAY_H
