// Output view of the 2340 line (range models 2340, 2380, 2420, 2430, 9150 and
// the Kormo 5520): range and signal windows of one output, the single-target
// filter over the range algorithms, and the smoothing. Shows the output's
// targets (signal over range) with the filter window and the ranges of the
// last 30 s with a marker for the current range. The output-1 view pairs its
// range window with the fill-level view. Built on the output view frame
// (pexaoutputconfiguration.h) and the form in
// forms/ui_pexa2340_outputconfiguration.h (savedWidgets2340 stands there).
#ifndef PEXA2340_OUTPUTCONFIGURATION_H
#define PEXA2340_OUTPUTCONFIGURATION_H

#include "pexaoutputconfiguration.h"

class FilterBand;
class TimeHistory;
class WindowGroup;

namespace Ui {
class Pexa2340_outputConfiguration;
}

class Pexa2340_outputConfiguration : public PexaOutputConfiguration
{
    Q_OBJECT
public:
    Pexa2340_outputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode);
    ~Pexa2340_outputConfiguration() override;

    void clearOutputPlot() override;
    void plotData(processedData_t *record) override;
    void applyOutputParameters(const Pexa2310_parameter_t *parameters) override;

    // The range axis maximum of the target plot after "Set default axes", display units.
    double defaultRangeMaximum() const { return m_maxRange; }

signals:
    // The range window as shown (display units), at every range change; the
    // output-1 view's goes to the fill-level view.
    void signalRangeInformation(double minimalValue, double maximalValue);

public slots:
    void slotOpenAllFilters();
    // The range maximum in display units: limits of the range controls and
    // the range axes.
    void slotSetMaxRange(float maxRange);
    void slotReceiveUnitParameters(unitParameter units);
    // Range maximum 50 (on) or 35 (off) times the range factor.
    void slotReceiveEngineeringMode(bool enable);
    // The fill-level view's limits (display units) onto the range window.
    void slotReceiveFillLevelRangeMinMax(double min, double max);

    void slotRangeChanged();

private:
    void setUpFrame();
    void setUpPlots();
    void updateFilterWindow();
    void resetRangeAxis();

    Ui::Pexa2340_outputConfiguration *ui;
    WindowGroup *m_range = nullptr;
    WindowGroup *m_quality = nullptr;
    int m_rangeWrite = -1;
    TimeHistory *m_rangeHistory = nullptr;
    FilterBand *m_band = nullptr;
    // Target plot axes after "Set default axes": range 0 .. m_maxRange
    // (display units), signal 0 .. 255 dB.
    double m_maxRange = 35;
};

#endif // PEXA2340_OUTPUTCONFIGURATION_H
