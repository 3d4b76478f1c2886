// Form of the 2340 output view (Pexa2340_outputConfiguration), written by
// hand in the shape uic produces on the output-tab form (outputtabform.h):
// target plot, range time plot and read-out on top; "Targets", "Target Filter
// Type" and "Target Filter Options" below. Widgets are created in the order
// below (the filter options first, the range window before the signal
// window, the single-target column before the smoothing), which is also the
// order in which the parameter-file writer meets them: never raise() or
// lower() them.
#ifndef UI_PEXA2340_OUTPUTCONFIGURATION_H
#define UI_PEXA2340_OUTPUTCONFIGURATION_H

#include <QtCore/QStringList>

#include "outputtabform.h"

// The 7 controls whose values the view's "Targetfilter" section keeps.
inline const QStringList savedWidgets2340 = {
    QStringLiteral("checkBoxSingleTargetFilter"), QStringLiteral("comboBoxSingleTargetFilter"),
    QStringLiteral("spinBoxAlphaFilter"),         QStringLiteral("doubleSpinBoxRangeMin"),
    QStringLiteral("doubleSpinBoxRangeMax"),      QStringLiteral("doubleSpinBoxQualityMin"),
    QStringLiteral("doubleSpinBoxQualityMax"),
};

QT_BEGIN_NAMESPACE

class Ui_Pexa2340_outputConfiguration : public Ui_OutputTabForm, public Ui_OutputRangeWindow
{
public:
    QSpacerItem *verticalSpacer[7];
    QSpacerItem *horizontalSpacer_11;
    QSpacerItem *horizontalSpacer_12;

    void setupUi(QWidget *Pexa2340_outputConfiguration)
    {
        QWidget *const host = Pexa2340_outputConfiguration;
        setupPlotRows(host, "Pexa2340_outputConfiguration", 1163, 594);
        placeRangeReadOut(verticalSpacer);

        // "Target Filter Options": the range window, then the signal window.
        beginFilterOptions(host);
        beginRangeWindow(groupBoxTargetFilterOptions);
        // Exactly as wide as engineering mode's 50 m in millimetres, and 255 dB; no drops.
        const SpinSpec rangeSpin{65, true, false, "50000.0", true};
        const SpinSpec signalSpin{55, true, false, "255.0", true};
        addRangeRows(0, 35, 35, 35, 100, rangeSpin);
        gridLayout_28->addWidget(groupBox_range, 0, 0, 1, 1);
        horizontalSpacer_11 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_11, 0, 2, 1, 1);
        horizontalSpacer_12 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_12, 0, 1, 1, 1);
        addSignalWindow(4, signalSpin, true);

        finishFilterRow(host, TypeOrder::SingleTargetFirst);

        retranslateUi(Pexa2340_outputConfiguration);

        QMetaObject::connectSlotsByName(Pexa2340_outputConfiguration);
    } // setupUi

    void retranslateUi(QWidget *Pexa2340_outputConfiguration)
    {
        static const char context[] = "Pexa2340_outputConfiguration";
        retranslateShared(Pexa2340_outputConfiguration, context,
                          {"highest amplitude", "mean range", "median range", "min range", "max range"});
        retranslateRangeWindow(context);
        retranslatePwmTip(context);
    } // retranslateUi
};

namespace Ui {
class Pexa2340_outputConfiguration : public Ui_Pexa2340_outputConfiguration
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2340_OUTPUTCONFIGURATION_H
