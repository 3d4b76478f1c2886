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

class Ui_Pexa2340_outputConfiguration : public Ui_OutputTabForm
{
public:
    QSpacerItem *verticalSpacer[7];
    QGroupBox *groupBox_range;
    QGridLayout *gridLayout_24;
    QLabel *label_18;
    QSlider *sliderRangeMin;
    bouncingDoubleSpinBox *doubleSpinBoxRangeMin;
    QLabel *label_50;
    QSlider *sliderRangeMax;
    bouncingDoubleSpinBox *doubleSpinBoxRangeMax;
    QSpacerItem *horizontalSpacer_11;
    QSpacerItem *horizontalSpacer_12;

    void setupUi(QWidget *Pexa2340_outputConfiguration)
    {
        QWidget *const host = Pexa2340_outputConfiguration;
        setupPlotRows(host, "Pexa2340_outputConfiguration", 1163, 594);
        placeRangeReadOut(verticalSpacer);

        // "Target Filter Options": the range window, then the signal window.
        beginFilterOptions(host);
        groupBox_range = newGroupBox(groupBoxTargetFilterOptions, "groupBox_range", 11);
        gridLayout_24 = new QGridLayout(groupBox_range);
        gridLayout_24->setObjectName(QString::fromUtf8("gridLayout_24"));
        // Exactly as wide as engineering mode's 50 m in millimetres, and 255 dB; no drops.
        const SpinSpec rangeSpin{65, true, false, "50000.0", true};
        const SpinSpec signalSpin{55, true, false, "255.0", true};
        label_18 = windowLabel(groupBox_range, gridLayout_24, 0, "label_18");
        sliderRangeMin = windowSlider(groupBox_range, gridLayout_24, 0, "sliderRangeMin", 35, 0);
        doubleSpinBoxRangeMin = windowSpin(groupBox_range, gridLayout_24, 0, "doubleSpinBoxRangeMin", 35, 0, rangeSpin);
        label_50 = windowLabel(groupBox_range, gridLayout_24, 1, "label_50");
        sliderRangeMax = windowSlider(groupBox_range, gridLayout_24, 1, "sliderRangeMax", 35, 35);
        doubleSpinBoxRangeMax = windowSpin(groupBox_range, gridLayout_24, 1, "doubleSpinBoxRangeMax", 100, 35, rangeSpin);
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
        const auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
        const QString rangeTip = tr("Select the \u201cmin\u201d and \u201cmax\u201d range limits for target filter");
        groupBox_range->setTitle(tr("Range [m]"));
        for (QWidget *w : {static_cast<QWidget *>(label_18), static_cast<QWidget *>(sliderRangeMin),
                           static_cast<QWidget *>(doubleSpinBoxRangeMin), static_cast<QWidget *>(label_50),
                           static_cast<QWidget *>(sliderRangeMax), static_cast<QWidget *>(doubleSpinBoxRangeMax)})
            w->setStatusTip(rangeTip);
        label_18->setText(tr("min"));
        label_50->setText(tr("max"));
        checkBoxSingleTargetFilter->setToolTip(
            tr("If output type PWM is selected the single target filter can not be disabled \n"
               "(Output Type can be changed using the menu: Config->Output Configuration)"));
    } // retranslateUi
};

namespace Ui {
class Pexa2340_outputConfiguration : public Ui_Pexa2340_outputConfiguration
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2340_OUTPUTCONFIGURATION_H
