// The range display "LCD Display": a large range read-out of the range
// models, the range log switch, the warning thresholds and the smoothing of
// output 1. First form: the interface the main window uses; it keeps the
// switches it is given and shows nothing yet.
#ifndef RANGEDISPLAY_H
#define RANGEDISPLAY_H

#include <QWidget>

#include "pexa2310_types.h"

class Pexa2310_RS232_Read;

class rangeDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit rangeDisplay(Pexa2310_RS232_Read *protocol);
    ~rangeDisplay() override;

    void showRangeDisplay(bool visible);
    void setSubWidgetVisible(bool visible);
    bool subWidgetVisible() const { return m_subWidgetVisible; }

signals:
    // Range log on (with its period in range lists) or off.
    void signalActivateLogging(bool active, uint32_it LogAfterXCycles);
    // Output 1's smoothing in per cent.
    void signalRangeFilterChanged(sint32_it value);

public slots:
    void slotRangeDisplay(double sixPort, double combined, double absolute,
                          double combinedUnfiltered, double absoluteFiltered);
    void slotRangeList(double signal, double temp, double std_dev, double var,
                       double min, double max);
    void slotSetEngineeringMode(bool enable);
    void slotEnableRangeFilter(bool_t enable);
    void slotGetTempThldValues(saveLocation_t location, sint16_t tempThldOutput1,
                               sint16_t tempThldOutput2, sint16_t tempThldOutput3);
    void slotGetMountingOffsetValue(saveLocation_t location, uint32_t mountingOffset);
    void slotGetRangeTemperatureWarningThresholdValues(saveLocation_t location, uint8_it selectedOutput,
                                                       uint8_it warningMode, float32_it value);
    void slotGetRangeTempThresholdSwitch(saveLocation_t location, uint8_it outputSelection,
                                         uint8_it warningMode);
    void slotSetRangeFilter(float value, uint32_t outputNumber);

private:
    Pexa2310_RS232_Read *m_protocol;
    bool m_engineeringMode = false;
    bool m_rangeFilterEnabled = false;
    bool m_warningsVisible = false;
    bool m_subWidgetVisible = false;
};

#endif // RANGEDISPLAY_H
