// Form of the 2310 output view (Pexa2310_outputConfiguration), written by
// hand in the shape uic produces: target plot, two time plots and read-outs
// on top; "Targets", "Target Filter Type" and "Target Filter Options" below.
// Widgets are created in the order below, which is also the order in which
// the parameter-file writer meets them: never raise() or lower() them.
#ifndef UI_PEXA2310_OUTPUTCONFIGURATION_H
#define UI_PEXA2310_OUTPUTCONFIGURATION_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLCDNumber>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <qcustomplot.h>

#include "bouncingdoublespinbox.h"
#include "bouncingspinbox.h"
#include "qledindicator.h"
#include "spinboxwidth.h"

#include <initializer_list>

QT_BEGIN_NAMESPACE

class Ui_Pexa2310_outputConfiguration
{
public:
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout_6;
    QSpacerItem *horizontalSpacer_6;
    QCheckBox *checkBoxShowHistogram;
    QGridLayout *gridLayout_2;
    QLCDNumber *lcdVelocity;
    QLCDNumber *lcdRange;
    QCustomPlot *plot;
    QCustomPlot *widgetHistogramRange;
    QCustomPlot *widgetHistogramVelocity;
    QSpacerItem *verticalSpacer;
    QSpacerItem *verticalSpacer_2;
    QSpacerItem *verticalSpacer_3;
    QSpacerItem *verticalSpacer_4;
    QSpacerItem *verticalSpacer_5;
    QSpacerItem *verticalSpacer_6;
    QFrame *line;
    QGridLayout *gridLayoutTargetFilter;
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *horizontalSpacer_3;
    QSpacerItem *horizontalSpacer_4;
    QVBoxLayout *verticalLayout_3;
    QGroupBox *groupBox_23;
    QGridLayout *gridLayout_73;
    QLedIndicator *ledOutput1_2;
    QLCDNumber *LCDNumberOfTargets;
    QGroupBox *groupBoxOutputOptions;
    QGridLayout *gridLayout_34;
    QGridLayout *gridLayout_3;
    QLabel *label_velocityFactor;
    QDoubleSpinBox *doubleSpinBoxVelocityFactor;
    QLabel *label_velocityOffset;
    QDoubleSpinBox *doubleSpinBoxVelocityOffset;
    QGridLayout *gridLayout_5;
    QGridLayout *gridLayout_4;
    QCheckBox *checkBoxSingleTargetFilter;
    QComboBox *comboBoxSingleTargetFilter;
    QSpacerItem *horizontalSpacer_5;
    QGridLayout *gridLayout_6;
    QLabel *label_3;
    QLabel *label;
    QSlider *sliderAlphaFilter;
    QLabel *label_2;
    bouncingSpinBox *spinBoxAlphaFilter;
    QSpacerItem *horizontalSpacer_7;
    QSpacerItem *horizontalSpacer_8;
    QSpacerItem *horizontalSpacer_9;
    QSpacerItem *horizontalSpacer_10;
    QFrame *line_2;
    QGroupBox *groupBoxTargetFilterOptions;
    QGridLayout *gridLayout_28;
    QGroupBox *groupBox_range;
    QGridLayout *gridLayout_24;
    QHBoxLayout *horizontalLayout;
    QCheckBox *checkBoxDistanceNear;
    QCheckBox *checkBoxDistanceFar;
    QLabel *label_18;
    QSlider *sliderRangeMin;
    bouncingDoubleSpinBox *doubleSpinBoxRangeMin;
    QLabel *label_50;
    QSlider *sliderRangeMax;
    bouncingDoubleSpinBox *doubleSpinBoxRangeMax;
    QGroupBox *groupBox_velcity;
    QGridLayout *gridLayout_19;
    QHBoxLayout *horizontalLayout_20;
    QCheckBox *checkBoxVelocityReceding;
    QCheckBox *checkBoxVelocityApproaching;
    QLabel *label_48;
    QSlider *sliderVelocityMin;
    bouncingDoubleSpinBox *doubleSpinBoxVelocityMin;
    QLabel *label_51;
    QSlider *sliderVelocityMax;
    bouncingDoubleSpinBox *doubleSpinBoxVelocityMax;
    QSpacerItem *horizontalSpacer_11;
    QSpacerItem *horizontalSpacer_12;
    QGroupBox *groupBox_22;
    QGridLayout *gridLayout_33;
    QHBoxLayout *horizontalLayout_21;
    QSpacerItem *horizontalSpacer_13;
    QLabel *label_55;
    QSlider *sliderQualityMin;
    bouncingDoubleSpinBox *doubleSpinBoxQualityMin;
    QLabel *label_56;
    QSlider *sliderQualityMax;
    bouncingDoubleSpinBox *doubleSpinBoxQualityMax;
    QButtonGroup *buttonGroup;

    void setupUi(QWidget *Pexa2310_outputConfiguration)
    {
        if (Pexa2310_outputConfiguration->objectName().isEmpty())
            Pexa2310_outputConfiguration->setObjectName(QString::fromUtf8("Pexa2310_outputConfiguration"));
        Pexa2310_outputConfiguration->resize(1163, 682);
        QWidget *const view = Pexa2310_outputConfiguration;

        verticalLayout = new QVBoxLayout(view);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));

        horizontalLayout_6 = new QHBoxLayout();
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalSpacer_6 = horizontalSpacer40();
        horizontalLayout_6->addItem(horizontalSpacer_6);
        checkBoxShowHistogram = new QCheckBox(view);
        checkBoxShowHistogram->setObjectName(QString::fromUtf8("checkBoxShowHistogram"));
        checkBoxShowHistogram->setFont(pointSize(12));
        checkBoxShowHistogram->setChecked(true);
        horizontalLayout_6->addWidget(checkBoxShowHistogram);
        verticalLayout->addLayout(horizontalLayout_6);

        gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        lcdVelocity = new QLCDNumber(view);
        lcdVelocity->setObjectName(QString::fromUtf8("lcdVelocity"));
        lcdVelocity->setFont(pointSize(12));
        lcdVelocity->setSmallDecimalPoint(false);
        lcdVelocity->setDigitCount(4);
        gridLayout_2->addWidget(lcdVelocity, 1, 3, 1, 1);
        lcdRange = new QLCDNumber(view);
        lcdRange->setObjectName(QString::fromUtf8("lcdRange"));
        lcdRange->setFont(pointSize(12));
        lcdRange->setFrameShadow(QFrame::Sunken);
        lcdRange->setDigitCount(4);
        gridLayout_2->addWidget(lcdRange, 4, 3, 1, 1);
        plot = new QCustomPlot(view);
        plot->setObjectName(QString::fromUtf8("plot"));
        plot->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        gridLayout_2->addWidget(plot, 0, 0, 6, 1);
        widgetHistogramRange = new QCustomPlot(view);
        widgetHistogramRange->setObjectName(QString::fromUtf8("widgetHistogramRange"));
        gridLayout_2->addWidget(widgetHistogramRange, 3, 2, 3, 1);
        widgetHistogramVelocity = new QCustomPlot(view);
        widgetHistogramVelocity->setObjectName(QString::fromUtf8("widgetHistogramVelocity"));
        widgetHistogramVelocity->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        gridLayout_2->addWidget(widgetHistogramVelocity, 0, 2, 3, 1);
        QSpacerItem **const verticalSpacers[] = {&verticalSpacer,   &verticalSpacer_2, &verticalSpacer_3,
                                                 &verticalSpacer_4, &verticalSpacer_5, &verticalSpacer_6};
        for (int row = 0; row < 6; ++row) {
            *verticalSpacers[row] = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
            gridLayout_2->addItem(*verticalSpacers[row], row, 4, 1, 1);
        }
        verticalLayout->addLayout(gridLayout_2);

        line = new QFrame(view);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        verticalLayout->addWidget(line);

        gridLayoutTargetFilter = new QGridLayout();
        gridLayoutTargetFilter->setObjectName(QString::fromUtf8("gridLayoutTargetFilter"));
        horizontalSpacer = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer, 0, 0, 1, 1);
        horizontalSpacer_2 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_2, 0, 2, 1, 1);
        horizontalSpacer_3 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_3, 0, 7, 1, 1);
        horizontalSpacer_4 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_4, 0, 5, 2, 1);

        // "Targets"
        verticalLayout_3 = new QVBoxLayout();
        verticalLayout_3->setObjectName(QString::fromUtf8("verticalLayout_3"));
        groupBox_23 = newGroupBox(view, "groupBox_23", 13);
        gridLayout_73 = new QGridLayout(groupBox_23);
        gridLayout_73->setObjectName(QString::fromUtf8("gridLayout_73"));
        ledOutput1_2 = new QLedIndicator(groupBox_23);
        ledOutput1_2->setObjectName(QString::fromUtf8("ledOutput1_2"));
        ledOutput1_2->setMinimumSize(QSize(50, 50));
        ledOutput1_2->setMaximumSize(QSize(50, 50));
        gridLayout_73->addWidget(ledOutput1_2, 1, 0, 1, 1);
        LCDNumberOfTargets = new QLCDNumber(groupBox_23);
        LCDNumberOfTargets->setObjectName(QString::fromUtf8("LCDNumberOfTargets"));
        LCDNumberOfTargets->setMaximumSize(QSize(50, 50));
        LCDNumberOfTargets->setFont(pointSize(8));
        LCDNumberOfTargets->setLayoutDirection(Qt::LeftToRight);
        LCDNumberOfTargets->setAutoFillBackground(false);
        LCDNumberOfTargets->setFrameShape(QFrame::Box);
        LCDNumberOfTargets->setLineWidth(2);
        LCDNumberOfTargets->setMidLineWidth(0);
        LCDNumberOfTargets->setSmallDecimalPoint(false);
        LCDNumberOfTargets->setDigitCount(3);
        LCDNumberOfTargets->setSegmentStyle(QLCDNumber::Filled);
        gridLayout_73->addWidget(LCDNumberOfTargets, 2, 0, 1, 1);
        verticalLayout_3->addWidget(groupBox_23);
        gridLayoutTargetFilter->addLayout(verticalLayout_3, 0, 1, 2, 1);

        // "Target Filter Type"
        groupBoxOutputOptions = newGroupBox(view, "groupBoxOutputOptions", 0);
        groupBoxOutputOptions->setCheckable(false);
        gridLayout_34 = new QGridLayout(groupBoxOutputOptions);
        gridLayout_34->setObjectName(QString::fromUtf8("gridLayout_34"));
        gridLayout_3 = new QGridLayout();
        gridLayout_3->setObjectName(QString::fromUtf8("gridLayout_3"));
        label_velocityFactor = new QLabel(groupBoxOutputOptions);
        label_velocityFactor->setObjectName(QString::fromUtf8("label_velocityFactor"));
        label_velocityFactor->setFont(pointSize(7));
        gridLayout_3->addWidget(label_velocityFactor, 5, 0, 1, 1);
        doubleSpinBoxVelocityFactor = new QDoubleSpinBox(groupBoxOutputOptions);
        doubleSpinBoxVelocityFactor->setObjectName(QString::fromUtf8("doubleSpinBoxVelocityFactor"));
        doubleSpinBoxVelocityFactor->setFont(pointSize(7));
        doubleSpinBoxVelocityFactor->setDecimals(3);
        doubleSpinBoxVelocityFactor->setMinimum(0.0);
        doubleSpinBoxVelocityFactor->setMaximum(5.0);
        doubleSpinBoxVelocityFactor->setSingleStep(0.1);
        doubleSpinBoxVelocityFactor->setValue(1.0);
        gridLayout_3->addWidget(doubleSpinBoxVelocityFactor, 5, 2, 1, 1);
        label_velocityOffset = new QLabel(groupBoxOutputOptions);
        label_velocityOffset->setObjectName(QString::fromUtf8("label_velocityOffset"));
        label_velocityOffset->setFont(pointSize(7));
        gridLayout_3->addWidget(label_velocityOffset, 6, 0, 1, 1);
        doubleSpinBoxVelocityOffset = new QDoubleSpinBox(groupBoxOutputOptions);
        doubleSpinBoxVelocityOffset->setObjectName(QString::fromUtf8("doubleSpinBoxVelocityOffset"));
        doubleSpinBoxVelocityOffset->setFont(pointSize(7));
        doubleSpinBoxVelocityOffset->setDecimals(3);
        doubleSpinBoxVelocityOffset->setMinimum(-100.0);
        doubleSpinBoxVelocityOffset->setMaximum(100.0);
        doubleSpinBoxVelocityOffset->setValue(0.0);
        gridLayout_3->addWidget(doubleSpinBoxVelocityOffset, 6, 2, 1, 1);
        gridLayout_5 = new QGridLayout();
        gridLayout_5->setObjectName(QString::fromUtf8("gridLayout_5"));
        gridLayout_3->addLayout(gridLayout_5, 7, 0, 1, 3);

        gridLayout_4 = new QGridLayout();
        gridLayout_4->setObjectName(QString::fromUtf8("gridLayout_4"));
        gridLayout_4->setVerticalSpacing(6);
        checkBoxSingleTargetFilter = new QCheckBox(groupBoxOutputOptions);
        checkBoxSingleTargetFilter->setObjectName(QString::fromUtf8("checkBoxSingleTargetFilter"));
        checkBoxSingleTargetFilter->setFont(pointSize(8));
        checkBoxSingleTargetFilter->setChecked(false);
        gridLayout_4->addWidget(checkBoxSingleTargetFilter, 0, 0, 1, 1);
        comboBoxSingleTargetFilter = new QComboBox(groupBoxOutputOptions);
        comboBoxSingleTargetFilter->setObjectName(QString::fromUtf8("comboBoxSingleTargetFilter"));
        comboBoxSingleTargetFilter->setFont(pointSize(8));
        gridLayout_4->addWidget(comboBoxSingleTargetFilter, 1, 0, 1, 1);
        horizontalSpacer_5 = horizontalSpacer40();
        gridLayout_4->addItem(horizontalSpacer_5, 2, 0, 1, 1);
        gridLayout_3->addLayout(gridLayout_4, 3, 0, 1, 1);

        gridLayout_6 = new QGridLayout();
        gridLayout_6->setObjectName(QString::fromUtf8("gridLayout_6"));
        label_3 = new QLabel(groupBoxOutputOptions);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setFont(pointSize(7));
        label_3->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        gridLayout_6->addWidget(label_3, 4, 1, 1, 1);
        label = new QLabel(groupBoxOutputOptions);
        label->setObjectName(QString::fromUtf8("label"));
        label->setFont(pointSize(8));
        gridLayout_6->addWidget(label, 2, 0, 1, 3);
        sliderAlphaFilter = new QSlider(groupBoxOutputOptions);
        sliderAlphaFilter->setObjectName(QString::fromUtf8("sliderAlphaFilter"));
        sliderAlphaFilter->setFont(pointSize(8));
        sliderAlphaFilter->setOrientation(Qt::Horizontal);
        gridLayout_6->addWidget(sliderAlphaFilter, 3, 0, 1, 2);
        label_2 = new QLabel(groupBoxOutputOptions);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setFont(pointSize(7));
        label_2->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        gridLayout_6->addWidget(label_2, 4, 0, 1, 1);
        spinBoxAlphaFilter = new bouncingSpinBox(groupBoxOutputOptions);
        spinBoxAlphaFilter->setObjectName(QString::fromUtf8("spinBoxAlphaFilter"));
        spinBoxAlphaFilter->setFont(pointSize(8));
        spinBoxAlphaFilter->setMinimum(0);
        spinBoxAlphaFilter->setMaximum(99);
        spinBoxAlphaFilter->setValue(0);
        gridLayout_6->addWidget(spinBoxAlphaFilter, 3, 2, 1, 1);
        QSpacerItem **const alphaSpacers[] = {&horizontalSpacer_7, &horizontalSpacer_8, &horizontalSpacer_9,
                                              &horizontalSpacer_10};
        const int alphaSpacerRows[] = {0, 1, 5, 6};
        for (int i = 0; i < 4; ++i) {
            *alphaSpacers[i] = horizontalSpacer40();
            gridLayout_6->addItem(*alphaSpacers[i], alphaSpacerRows[i], 0, 1, 3);
        }
        gridLayout_3->addLayout(gridLayout_6, 3, 2, 1, 1);

        line_2 = new QFrame(groupBoxOutputOptions);
        line_2->setObjectName(QString::fromUtf8("line_2"));
        line_2->setFrameShape(QFrame::VLine);
        line_2->setFrameShadow(QFrame::Sunken);
        gridLayout_3->addWidget(line_2, 3, 1, 1, 1);
        gridLayout_34->addLayout(gridLayout_3, 2, 0, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBoxOutputOptions, 0, 4, 1, 1);

        // "Target Filter Options"
        groupBoxTargetFilterOptions = newGroupBox(view, "groupBoxTargetFilterOptions", 0);
        gridLayout_28 = new QGridLayout(groupBoxTargetFilterOptions);
        gridLayout_28->setObjectName(QString::fromUtf8("gridLayout_28"));

        groupBox_range = newGroupBox(groupBoxTargetFilterOptions, "groupBox_range", 11);
        gridLayout_24 = new QGridLayout(groupBox_range);
        gridLayout_24->setObjectName(QString::fromUtf8("gridLayout_24"));
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        buttonGroup = new QButtonGroup(view);
        buttonGroup->setObjectName(QString::fromUtf8("buttonGroup"));
        checkBoxDistanceNear = new QCheckBox(groupBox_range);
        buttonGroup->addButton(checkBoxDistanceNear);
        checkBoxDistanceNear->setObjectName(QString::fromUtf8("checkBoxDistanceNear"));
        checkBoxDistanceNear->setFont(pointSize(8));
        checkBoxDistanceNear->setChecked(true);
        horizontalLayout->addWidget(checkBoxDistanceNear);
        checkBoxDistanceFar = new QCheckBox(groupBox_range);
        buttonGroup->addButton(checkBoxDistanceFar);
        checkBoxDistanceFar->setObjectName(QString::fromUtf8("checkBoxDistanceFar"));
        checkBoxDistanceFar->setFont(pointSize(8));
        horizontalLayout->addWidget(checkBoxDistanceFar);
        gridLayout_24->addLayout(horizontalLayout, 0, 0, 1, 3);
        windowRow(groupBox_range, gridLayout_24, 1, &label_18, "label_18", &sliderRangeMin, "sliderRangeMin", 50, 0,
                  &doubleSpinBoxRangeMin, "doubleSpinBoxRangeMin", 0.0, widestRange);
        windowRow(groupBox_range, gridLayout_24, 2, &label_50, "label_50", &sliderRangeMax, "sliderRangeMax", 50, 40,
                  &doubleSpinBoxRangeMax, "doubleSpinBoxRangeMax", 40.0, widestRange);
        gridLayout_28->addWidget(groupBox_range, 0, 0, 1, 1);

        groupBox_velcity = newGroupBox(groupBoxTargetFilterOptions, "groupBox_velcity", 11);
        gridLayout_19 = new QGridLayout(groupBox_velcity);
        gridLayout_19->setObjectName(QString::fromUtf8("gridLayout_19"));
        horizontalLayout_20 = new QHBoxLayout();
        horizontalLayout_20->setObjectName(QString::fromUtf8("horizontalLayout_20"));
        checkBoxVelocityReceding = new QCheckBox(groupBox_velcity);
        checkBoxVelocityReceding->setObjectName(QString::fromUtf8("checkBoxVelocityReceding"));
        checkBoxVelocityReceding->setFont(pointSize(8));
        checkBoxVelocityReceding->setChecked(true);
        horizontalLayout_20->addWidget(checkBoxVelocityReceding);
        checkBoxVelocityApproaching = new QCheckBox(groupBox_velcity);
        checkBoxVelocityApproaching->setObjectName(QString::fromUtf8("checkBoxVelocityApproaching"));
        checkBoxVelocityApproaching->setFont(pointSize(8));
        checkBoxVelocityApproaching->setChecked(true);
        horizontalLayout_20->addWidget(checkBoxVelocityApproaching);
        gridLayout_19->addLayout(horizontalLayout_20, 0, 0, 1, 3);
        windowRow(groupBox_velcity, gridLayout_19, 1, &label_48, "label_48", &sliderVelocityMin, "sliderVelocityMin",
                  250, 0, &doubleSpinBoxVelocityMin, "doubleSpinBoxVelocityMin", 0.0, widestVelocity);
        windowRow(groupBox_velcity, gridLayout_19, 2, &label_51, "label_51", &sliderVelocityMax, "sliderVelocityMax",
                  250, 250, &doubleSpinBoxVelocityMax, "doubleSpinBoxVelocityMax", 250.0, widestVelocity);
        gridLayout_28->addWidget(groupBox_velcity, 0, 2, 1, 1);
        horizontalSpacer_11 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_11, 0, 1, 1, 1);
        horizontalSpacer_12 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_12, 0, 3, 1, 1);

        groupBox_22 = newGroupBox(groupBoxTargetFilterOptions, "groupBox_22", 11);
        gridLayout_33 = new QGridLayout(groupBox_22);
        gridLayout_33->setObjectName(QString::fromUtf8("gridLayout_33"));
        horizontalLayout_21 = new QHBoxLayout();
        horizontalLayout_21->setObjectName(QString::fromUtf8("horizontalLayout_21"));
        horizontalSpacer_13 = horizontalSpacer40();
        horizontalLayout_21->addItem(horizontalSpacer_13);
        gridLayout_33->addLayout(horizontalLayout_21, 0, 1, 1, 1);
        windowRow(groupBox_22, gridLayout_33, 1, &label_55, "label_55", &sliderQualityMin, "sliderQualityMin", 255, 0,
                  &doubleSpinBoxQualityMin, "doubleSpinBoxQualityMin", 0.0, widestSignal);
        windowRow(groupBox_22, gridLayout_33, 2, &label_56, "label_56", &sliderQualityMax, "sliderQualityMax", 250, 250,
                  &doubleSpinBoxQualityMax, "doubleSpinBoxQualityMax", 250.0, widestSignal);
        gridLayout_28->addWidget(groupBox_22, 0, 5, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBoxTargetFilterOptions, 0, 6, 1, 1);
        verticalLayout->addLayout(gridLayoutTargetFilter);

        retranslateUi(Pexa2310_outputConfiguration);

        QMetaObject::connectSlotsByName(Pexa2310_outputConfiguration);
    } // setupUi

    void retranslateUi(QWidget *Pexa2310_outputConfiguration)
    {
        Pexa2310_outputConfiguration->setWindowTitle(tr("Form"));
        checkBoxShowHistogram->setText(tr("Show Histogram"));
        lcdVelocity->setStatusTip(tr("Target velocity after single target filter"));
        lcdRange->setStatusTip(tr("Target distance after single target filter"));
        plot->setStatusTip(QString());
        groupBox_23->setTitle(tr("Targets"));
        LCDNumberOfTargets->setStatusTip(tr("Displays the number of targets"));
        groupBoxOutputOptions->setTitle(tr("Target Filter Type"));
        label_velocityFactor->setText(tr("velocity factor"));
        doubleSpinBoxVelocityFactor->setStatusTip(tr("This factor corrects the measured velocity by the selected value"));
        label_velocityOffset->setText(tr("velocity offset"));
        doubleSpinBoxVelocityOffset->setStatusTip(tr("This offset corrects the measured velocity by the selected value"));
        checkBoxSingleTargetFilter->setToolTip(
            tr("If output type PWM is selected the single target filter can not be disabled \n"
               "(Output Type can be changed using the menu: Config->Output Configuration)"));
        checkBoxSingleTargetFilter->setStatusTip(tr("The single target filter looks for one target out of the "
                                                    "targetlist depending on the parameters below"));
        checkBoxSingleTargetFilter->setText(tr("Single Target Filter"));
        comboBoxSingleTargetFilter->clear();
        comboBoxSingleTargetFilter->insertItems(
            0, QStringList() << tr("highest amplitude") << tr("mean velocity") << tr("mean range")
                             << tr("median velocity") << tr("median range") << tr("min velocity") << tr("min range")
                             << tr("max velocity") << tr("max range"));
        const QString smoothing = tr("Smoothing filter   -off shows the real range   -on shows the smoothed range "
                                     "over the last values");
        label_3->setText(tr("strong"));
        label->setText(tr("Smoothing Filter"));
        sliderAlphaFilter->setStatusTip(smoothing);
        label_2->setText(tr("off"));
        spinBoxAlphaFilter->setStatusTip(smoothing);
        spinBoxAlphaFilter->setSuffix(tr("%"));
        spinBoxAlphaFilter->setPrefix(QString());
        groupBoxTargetFilterOptions->setTitle(tr("Target Filter Options"));

        const QString rangeTip = tr("Select the \u201cmin\u201d and \u201cmax\u201d range limits for target filter");
        const QString velocityTip =
            tr("Select the \u201cmin\u201d and \u201cmax\u201d velocity limits for the target filter | if receding and "
               "approaching targets are simultaneously active only the \u201cmax\u201d velocity limit is valid");
        const QString directionTip =
            tr("Select the \u201cmin\u201d and \u201cmax\u201d velocity limits for the target filter | if receding AND "
               "approaching are checked only the \u201cmax\u201d velocity limit is valid");
        const QString qualityTip =
            tr("Select the \u201cmin\u201d and \u201cmax\u201d quality limits for target filter");
        groupBox_range->setTitle(tr("Range [m]"));
        checkBoxDistanceNear->setStatusTip(tr("Near range observation with non ambiguous range of 50m"));
        checkBoxDistanceNear->setText(tr("0m ... 50m\n0ft ... 164ft"));
        checkBoxDistanceFar->setStatusTip(tr("Far range observation with non ambiguous range of 150m"));
        checkBoxDistanceFar->setText(tr("0m ... 150m\n0ft ... 492ft"));
        for (QWidget *w : {static_cast<QWidget *>(label_18), static_cast<QWidget *>(sliderRangeMin),
                           static_cast<QWidget *>(doubleSpinBoxRangeMin), static_cast<QWidget *>(label_50),
                           static_cast<QWidget *>(sliderRangeMax), static_cast<QWidget *>(doubleSpinBoxRangeMax)})
            w->setStatusTip(rangeTip);
        groupBox_velcity->setTitle(tr("Velocity [km/h]"));
        checkBoxVelocityReceding->setStatusTip(directionTip);
        checkBoxVelocityReceding->setText(tr("receding"));
        checkBoxVelocityApproaching->setStatusTip(directionTip);
        checkBoxVelocityApproaching->setText(tr("approaching"));
        for (QWidget *w : {static_cast<QWidget *>(label_48), static_cast<QWidget *>(sliderVelocityMin),
                           static_cast<QWidget *>(doubleSpinBoxVelocityMin), static_cast<QWidget *>(label_51),
                           static_cast<QWidget *>(sliderVelocityMax), static_cast<QWidget *>(doubleSpinBoxVelocityMax)})
            w->setStatusTip(velocityTip);
        groupBox_22->setTitle(tr("Signal [dB]"));
        for (QWidget *w : {static_cast<QWidget *>(label_55), static_cast<QWidget *>(sliderQualityMin),
                           static_cast<QWidget *>(doubleSpinBoxQualityMin), static_cast<QWidget *>(label_56),
                           static_cast<QWidget *>(sliderQualityMax), static_cast<QWidget *>(doubleSpinBoxQualityMax)})
            w->setStatusTip(qualityTip);
        for (QLabel *l : {label_18, label_48, label_55})
            l->setText(tr("min"));
        for (QLabel *l : {label_50, label_51, label_56})
            l->setText(tr("max"));
    } // retranslateUi

private:
    static QString tr(const char *text)
    {
        return QCoreApplication::translate("Pexa2310_outputConfiguration", text);
    }

    static QFont pointSize(int size)
    {
        QFont font;
        font.setPointSize(size);
        return font;
    }

    static QSpacerItem *horizontalSpacer40()
    {
        return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    }

    // A group box with centred title; fontSize 0 keeps the inherited font.
    static QGroupBox *newGroupBox(QWidget *parent, const char *name, int fontSize)
    {
        auto *box = new QGroupBox(parent);
        box->setObjectName(QString::fromUtf8(name));
        if (fontSize > 0)
            box->setFont(pointSize(fontSize));
        box->setAlignment(Qt::AlignCenter);
        box->setFlat(false);
        return box;
    }

    // The widest value of each window in any unit: the far range area's
    // 150 m in millimetres, 250 km/h, 255 dB.
    static constexpr const char *widestRange = "150000.0";
    static constexpr const char *widestVelocity = "250.0";
    static constexpr const char *widestSignal = "255.0";

    // One row of a filter window: label, slider, spin box (columns 0, 1, 2);
    // the spin box at least 55 wide and wide enough for widest.
    static void windowRow(QWidget *box, QGridLayout *grid, int row, QLabel **label, const char *labelName,
                          QSlider **slider, const char *sliderName, int sliderMaximum, int sliderValue,
                          bouncingDoubleSpinBox **spin, const char *spinName, double value, const char *widest)
    {
        *label = new QLabel(box);
        (*label)->setObjectName(QString::fromUtf8(labelName));
        (*label)->setFont(pointSize(10));
        (*label)->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        grid->addWidget(*label, row, 0, 1, 1);
        *slider = new QSlider(box);
        (*slider)->setObjectName(QString::fromUtf8(sliderName));
        (*slider)->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
        (*slider)->setMinimum(0);
        (*slider)->setMaximum(sliderMaximum);
        (*slider)->setValue(sliderValue);
        (*slider)->setSliderPosition(sliderValue);
        (*slider)->setOrientation(Qt::Horizontal);
        grid->addWidget(*slider, row, 1, 1, 1);
        *spin = new bouncingDoubleSpinBox(box);
        (*spin)->setObjectName(QString::fromUtf8(spinName));
        (*spin)->setFont(pointSize(9));
        (*spin)->setFixedWidth(spinBoxWidthFor(*spin, QString::fromLatin1(widest), 55));
        (*spin)->setAcceptDrops(false);
        (*spin)->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        (*spin)->setKeyboardTracking(false);
        (*spin)->setDecimals(1);
        (*spin)->setMinimum(0.0);
        (*spin)->setMaximum(sliderMaximum);
        (*spin)->setSingleStep(0.1);
        (*spin)->setValue(value);
        grid->addWidget(*spin, row, 2, 1, 1);
    }
};

namespace Ui {
class Pexa2310_outputConfiguration : public Ui_Pexa2310_outputConfiguration
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2310_OUTPUTCONFIGURATION_H
