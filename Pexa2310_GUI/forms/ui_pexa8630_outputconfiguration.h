// Form of the 86X0-line output view (Pexa8630_outputConfiguration), written
// by hand in the shape uic produces, on the shared output-tab builders
// (outputtabform.h): the range window with the accurate/fast range-area
// boxes goes after the signal window in "Target Filter Options".
#ifndef UI_PEXA8630_OUTPUTCONFIGURATION_H
#define UI_PEXA8630_OUTPUTCONFIGURATION_H

#include <QtWidgets/QButtonGroup>

#include "outputtabform.h"

QT_BEGIN_NAMESPACE

class Ui_Pexa8630_outputConfiguration : public Ui_OutputTabForm
{
public:
    QSpacerItem *verticalSpacer[7];
    QSpacerItem *horizontalSpacer_9;
    QSpacerItem *horizontalSpacer_10;
    QGroupBox *groupBox_range;
    QGridLayout *gridLayout_24;
    QHBoxLayout *horizontalLayout_2;
    QLabel *label_18;
    QSlider *sliderRangeMin;
    bouncingDoubleSpinBox *doubleSpinBoxRangeMin;
    QLabel *label_50;
    QSlider *sliderRangeMax;
    bouncingDoubleSpinBox *doubleSpinBoxRangeMax;
    QCheckBox *checkBoxDistanceAccurate;
    QButtonGroup *buttonGroup;
    QCheckBox *checkBoxDistanceFast;

    void setupUi(QWidget *Pexa8630_outputConfiguration)
    {
        QWidget *const host = Pexa8630_outputConfiguration;
        setupPlotRows(host, "Pexa8630_outputConfiguration", 1163, 594);
        lcdRange->setDigitCount(6);
        lcdRange->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        gridLayout_2->addWidget(lcdRange, 3, 2, 1, 2);
        for (int row = 0; row < 7; ++row) {
            verticalSpacer[row] = verticalSpacer40();
            gridLayout_2->addItem(verticalSpacer[row], row, 4, 1, 1);
        }

        beginFilterRow(host, 4);
        horizontalSpacer_9 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_9, 0, 1, 1, 1);
        horizontalSpacer_10 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_10, 0, 2, 1, 1);

        groupBox_range = newGroupBox(groupBoxTargetFilterOptions, "groupBox_range", 11);
        gridLayout_24 = new QGridLayout(groupBox_range);
        gridLayout_24->setObjectName(QString::fromUtf8("gridLayout_24"));
        // Widest: engineering mode's 50 m in millimetres.
        const SpinSpec rangeSpin{65, true, true, "50000.0"};
        label_18 = windowLabel(groupBox_range, gridLayout_24, 1, "label_18");
        sliderRangeMin = windowSlider(groupBox_range, gridLayout_24, 1, "sliderRangeMin", 255, 0);
        doubleSpinBoxRangeMin = windowSpin(groupBox_range, gridLayout_24, 1, "doubleSpinBoxRangeMin", 255, 0, rangeSpin);
        label_50 = windowLabel(groupBox_range, gridLayout_24, 2, "label_50");
        sliderRangeMax = windowSlider(groupBox_range, gridLayout_24, 2, "sliderRangeMax", 255, 255);
        doubleSpinBoxRangeMax =
            windowSpin(groupBox_range, gridLayout_24, 2, "doubleSpinBoxRangeMax", 255, 255, rangeSpin);
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        checkBoxDistanceAccurate = new QCheckBox(groupBox_range);
        checkBoxDistanceAccurate->setObjectName(QString::fromUtf8("checkBoxDistanceAccurate"));
        checkBoxDistanceAccurate->setFont(pointSize(8));
        checkBoxDistanceAccurate->setChecked(true);
        buttonGroup = new QButtonGroup(host);
        buttonGroup->setObjectName(QString::fromUtf8("buttonGroup"));
        buttonGroup->addButton(checkBoxDistanceAccurate);
        horizontalLayout_2->addWidget(checkBoxDistanceAccurate);
        checkBoxDistanceFast = new QCheckBox(groupBox_range);
        checkBoxDistanceFast->setObjectName(QString::fromUtf8("checkBoxDistanceFast"));
        checkBoxDistanceFast->setFont(pointSize(8));
        buttonGroup->addButton(checkBoxDistanceFast);
        horizontalLayout_2->addWidget(checkBoxDistanceFast);
        gridLayout_24->addLayout(horizontalLayout_2, 0, 0, 1, 3);
        gridLayout_28->addWidget(groupBox_range, 0, 0, 1, 1);

        finishFilterRow(host);

        retranslateUi(Pexa8630_outputConfiguration);

        QMetaObject::connectSlotsByName(Pexa8630_outputConfiguration);
    } // setupUi

    void retranslateUi(QWidget *Pexa8630_outputConfiguration)
    {
        static const char context[] = "Pexa8630_outputConfiguration";
        retranslateShared(Pexa8630_outputConfiguration, context,
                          {"highest amplitude", "mean range", "median range", "min range", "max range"});
        const auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
        groupBox_range->setTitle(tr("Range [m]"));
        const QString rangeTip = tr("Select the \u201cmin\u201d and \u201cmax\u201d range limits for target filter");
        for (QWidget *w : {static_cast<QWidget *>(label_18), static_cast<QWidget *>(sliderRangeMin),
                           static_cast<QWidget *>(doubleSpinBoxRangeMin), static_cast<QWidget *>(label_50),
                           static_cast<QWidget *>(sliderRangeMax), static_cast<QWidget *>(doubleSpinBoxRangeMax)})
            w->setStatusTip(rangeTip);
        label_18->setText(tr("min"));
        label_50->setText(tr("max"));
        checkBoxDistanceAccurate->setText(tr("Multi Target Mode (slower)"));
        checkBoxDistanceAccurate->setStatusTip(tr("Accurate Mode with 200ms cycletime"));
        checkBoxDistanceFast->setText(tr("Single Target Mode (faster)"));
        checkBoxDistanceFast->setStatusTip(tr("Fast Mode with 50ms cycletime"));
    } // retranslateUi
};

namespace Ui {
class Pexa8630_outputConfiguration : public Ui_Pexa8630_outputConfiguration
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA8630_OUTPUTCONFIGURATION_H
