// Test access to the raw-signal view's state (a friend of
// RawSignalConfiguration): its plot records, the sample conversion, the
// kept product code and y-axis mode, the pen table and the AC-power items.
// GUI thread only.
#ifndef RAWSIGNALCONFIGURATIONTESTACCESS_H
#define RAWSIGNALCONFIGURATIONTESTACCESS_H

#include "rawsignalconfiguration.h"

class RawSignalConfigurationTestAccess
{
public:
    using V = RawSignalConfiguration;

    static const QList<rawPlot_t> &plots(const V *v) { return v->m_plots; }
    static rawPlot_t &firstRecord(V *v) { return v->m_plots.first(); }
    static int plotCount(const V *v) { return v->m_plotCount; }
    static double scale(const V *v) { return v->m_scale; }
    static double offset(const V *v) { return v->m_offset; }
    static int productCode(const V *v) { return v->m_productCode; }
    static bool digits(const V *v) { return v->m_digits; }
    static const QMap<int, QPen> &pens(const V *v) { return v->m_pens; }
    static const QList<QCPItemText *> &acPower(const V *v) { return v->m_acPower; }
};

#endif // RAWSIGNALCONFIGURATIONTESTACCESS_H
