// Test access to the detection view's state (a friend of
// DetectionConfiguration): its form, the sensor-write timer, the changed
// flags and the axis state its slots keep. GUI thread only.
#ifndef DETECTIONCONFIGURATIONTESTACCESS_H
#define DETECTIONCONFIGURATIONTESTACCESS_H

#include "detectionconfiguration.h"
#include "ui_detectionconfiguration.h"

class DetectionConfigurationTestAccess
{
public:
    using V = DetectionConfiguration;

    static Ui_DetectionConfiguration *ui(V *v) { return v->ui; }
    static QCustomPlot *plot(V *v) { return v->ui->plotDetection; }
    static const QTimer &sensorWriteTimer(const V *v) { return v->m_sensorWriteTimer; }
    // Any changed flag still set.
    static bool anyChanged(const V *v)
    {
        const V::ChangedFlags &c = v->m_changed;
        return c.lineFilter1 || c.lineFilter2 || c.alpha || c.beta || c.marginLeft || c.marginRight || c.offset
            || c.bins;
    }
    static int productCode(const V *v) { return v->m_productCode; }
    static bool binsAxis(const V *v) { return v->m_bins; }
    static double binFactor(const V *v) { return v->m_binFactor; }
    static double rangeOffset(const V *v) { return v->m_rangeOffset; }
    static double xLower(const V *v) { return v->m_xLower; }
    static double xUpper(const V *v) { return v->m_xUpper; }
    static const V::PlotRecord &plotRecord(const V *v) { return v->m_plots.first(); }
    static int plotCount(const V *v) { return v->m_plots.size(); }
    static QCPItemText *magicIndex(const V *v) { return v->m_magicIndex; }
};

#endif // DETECTIONCONFIGURATIONTESTACCESS_H
