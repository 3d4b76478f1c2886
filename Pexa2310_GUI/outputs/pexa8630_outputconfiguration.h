// Output view of the 86X0 line (61 GHz range models 8630, 8640, 8650, 8660,
// 8670, 8710, 8830): range and signal windows of one output, the
// single-target filter over the range algorithms, the smoothing and the
// sensor's accurate or fast range area. Shows the output's targets (signal
// over range, marked targets as a class of their own) with the filter window
// and the ranges of the last 30 s. The output-1 view pairs its range window
// with the fill-level view, its smoothing with the range display, and locks
// its range window while the sensor applies an interface correction. Built
// on the output view frame and forms/ui_pexa8630_outputconfiguration.h.
#ifndef PEXA8630_OUTPUTCONFIGURATION_H
#define PEXA8630_OUTPUTCONFIGURATION_H

#include "pexaoutputconfiguration.h"

#include <QStringList>

class FilterBand;
class TimeHistory;
class WindowGroup;

namespace Ui {
class Pexa8630_outputConfiguration;
}

// The controls the "Targetfilter" section keeps: nine with the range-area
// boxes, seven for the models without them (8640, 8650).
extern const QStringList savedWidgets8630;
extern const QStringList savedWidgets8640;
const QStringList &savedWidgetNames(Pexa2310_product_defines_t productCode);

// A target of the second class: its angle field is exactly 2.0.
bool isMarkedTarget(const tp_target_list_t &target);
// The interface-correction lock: the range window stays editable while
// |factor - 1| or |offset| is within one float epsilon.
bool interfaceCorrectionLocks(float factor, float offset);

class Pexa8630_outputConfiguration : public PexaOutputConfiguration
{
    Q_OBJECT
public:
    Pexa8630_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode);
    ~Pexa8630_outputConfiguration() override;

    void clearOutputPlot() override;
    void plotData(processedData_t *record) override;
    void applyOutputParameters(const Pexa2310_parameter_t *parameters) override;

    // The model the view serves: range-area boxes hidden for 8640 and 8650;
    // two decimals for an 8830 newer than 1.008.
    void setProductCode(Pexa2310_product_defines_t productCode);
    Pexa2310_product_defines_t productCode() const { return m_productCode; }
    // The 8830 after 1.008: range window with two decimals, extended commands.
    bool usesExtendedRange() const;
    // The range axis maximum of the target plot after "Set default axes", display units.
    double defaultRangeMaximum() const { return m_maxRange; }
    bool isRangeLocked() const { return m_rangeLocked; }

signals:
    // The range window as shown (display units) at every range change; the
    // output-1 view's goes to the fill-level view.
    void signalRangeInformation(double minimalValue, double maximalValue);
    // The single-target box as the sensor's report or the user left it; the
    // output-1 view's enables the range display's smoothing.
    void signalSingleTargetFilterChanged(bool_t enable);

public slots:
    void slotOpenAllFilters();
    void slotReceiveUnitParameters(unitParameter units);
    // Range maximum 50 (on) or 35 (off; 8660: 10) times the range factor, and the pens.
    void slotReceiveEngineeringMode(bool enable);
    // Display units: limits of the range controls and the range axes.
    void slotSetMaxRange(float maxRange);
    // The fill-level view's limits (display units) onto the range window.
    void slotReceiveFillLevelRangeMinMax(double min, double max);
    // 1 accurate, 0 fast, as the sensor reports it.
    void slotRangeAreaChanged(quint16 rangeArea);
    // Smoothing in per cent from the range display (output 1 only).
    void slotRangeFilterChanged(sint32_it value);
    void slotReceiveCurrentInterfaceCorrectionParams(saveLocation_t location, float32_t factor, float32_t offset,
                                                     float32_t CalibMinRange, float32_t CalibMaxRange);

    void slotRangeChanged();
    void on_checkBoxDistanceAccurate_toggled(bool checked);
    void on_checkBoxDistanceFast_toggled(bool checked);

private:
    void setUpFrame();
    void setUpPlots();
    void setSectionList();
    void setTargetPens(const QColor &unmarked, const QColor &marked);
    void updateFilterWindow();
    void resetRangeAxis();
    // Output 1: the four range widgets follow the interface correction.
    void applyInterfaceCorrection(float factor, float offset);
    // The range maximum of the range-area read-back for the unit in effect.
    float rangeAreaMaximum() const;

    Ui::Pexa8630_outputConfiguration *ui;
    WindowGroup *m_range = nullptr;
    WindowGroup *m_quality = nullptr;
    int m_rangeWrite = -1;
    TimeHistory *m_rangeHistory = nullptr;
    FilterBand *m_band = nullptr;
    Pexa2310_product_defines_t m_productCode = Pexa_8630;
    bool m_rangeLocked = false;
    // Target plot axes after "Set default axes": range 0 .. m_maxRange
    // (display units), signal 0 .. 255 dB.
    double m_maxRange = 35;
};

#endif // PEXA8630_OUTPUTCONFIGURATION_H
