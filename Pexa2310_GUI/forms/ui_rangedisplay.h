// Form of the range display (rangeDisplay), written by hand in the shape uic
// produces: the caption and the temperature on top, the hidden mode list,
// the large read-out across the full width, and one row at the bottom with
// the logging block, the warning thresholds, the mounting offset and the
// smoothing slider.
#ifndef UI_RANGEDISPLAY_H
#define UI_RANGEDISPLAY_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLCDNumber>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "bouncingdoublespinbox.h"
#include "bouncingspinbox.h"

QT_BEGIN_NAMESPACE

class Ui_rangeDisplay
{
public:
    QGridLayout *gridLayout;
    QLabel *label;
    QLabel *label_temperature;
    QComboBox *comboShowRange;
    QLCDNumber *lcdNumber;
    QHBoxLayout *horizontalLayoutBottom;
    QVBoxLayout *verticalLayoutLogging;
    QHBoxLayout *horizontalLayoutLogAfter;
    QLabel *labelLogAfterCycles1;
    QSpinBox *spinBoxLogAfterCycles;
    QLabel *labelLogAfterCycles2;
    QPushButton *loggingButton;
    QGroupBox *groupBoxThreshold;
    QGridLayout *gridLayoutThreshold;
    QLabel *labelThresholdOutput1;
    QGroupBox *verticalLayoutGroupBoxOutput1;
    QVBoxLayout *verticalLayoutOutput1;
    QRadioButton *radioButtonOut1Range;
    QRadioButton *radioButtonOut1Temperature;
    bouncingDoubleSpinBox *doubleSpinBoxThresholdOutput1;
    QLabel *labelThresholdOutput2;
    QGroupBox *verticalLayoutGroupBoxOutput2;
    QVBoxLayout *verticalLayoutOutput2;
    QRadioButton *radioButtonOut2Range;
    QRadioButton *radioButtonOut2Temperature;
    bouncingDoubleSpinBox *doubleSpinBoxThresholdOutput2;
    QGroupBox *groupBoxMountingOffset;
    QVBoxLayout *verticalLayoutMountingOffset;
    bouncingSpinBox *spinBoxMountingOffset;
    QSpacerItem *horizontalSpacer;
    QVBoxLayout *verticalLayoutSmoothing;
    QLabel *a_filterValue;
    QHBoxLayout *horizontalLayoutSlider;
    QLabel *labelStrong;
    QSlider *aFilter;
    QLabel *labelNone;

    void setupUi(QWidget *rangeDisplay)
    {
        if (rangeDisplay->objectName().isEmpty())
            rangeDisplay->setObjectName(QString::fromUtf8("rangeDisplay"));
        rangeDisplay->resize(1100, 560);
        gridLayout = new QGridLayout(rangeDisplay);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        label = new QLabel(rangeDisplay);
        label->setObjectName(QString::fromUtf8("label"));
        QFont captionFont;
        captionFont.setPointSize(40);
        label->setFont(captionFont);
        label->setScaledContents(true);
        label->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(label, 0, 0, 1, 1);

        label_temperature = new QLabel(rangeDisplay);
        label_temperature->setObjectName(QString::fromUtf8("label_temperature"));
        QFont temperatureFont;
        temperatureFont.setPointSize(16);
        label_temperature->setFont(temperatureFont);
        label_temperature->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);

        gridLayout->addWidget(label_temperature, 0, 1, 1, 1);

        comboShowRange = new QComboBox(rangeDisplay);
        comboShowRange->addItem(QString());
        comboShowRange->addItem(QString());
        comboShowRange->setObjectName(QString::fromUtf8("comboShowRange"));

        gridLayout->addWidget(comboShowRange, 1, 0, 1, 2);

        lcdNumber = new QLCDNumber(rangeDisplay);
        lcdNumber->setObjectName(QString::fromUtf8("lcdNumber"));
        QSizePolicy lcdPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        lcdPolicy.setVerticalStretch(1);
        lcdNumber->setSizePolicy(lcdPolicy);
        lcdNumber->setMinimumSize(QSize(0, 200));
        lcdNumber->setStyleSheet(QString::fromUtf8("color: rgb(77, 235, 34);\n"
                                                   "background-color: rgb(0, 0, 0);\n"
                                                   "border-radius: 50px;\n"
                                                   "border-style: solid;"));
        lcdNumber->setFrameShape(QFrame::Box);
        lcdNumber->setFrameShadow(QFrame::Raised);
        lcdNumber->setLineWidth(10);
        lcdNumber->setSmallDecimalPoint(true);
        lcdNumber->setDigitCount(5);
        lcdNumber->setSegmentStyle(QLCDNumber::Filled);

        gridLayout->addWidget(lcdNumber, 2, 0, 1, 2);

        horizontalLayoutBottom = new QHBoxLayout();
        horizontalLayoutBottom->setObjectName(QString::fromUtf8("horizontalLayoutBottom"));
        verticalLayoutLogging = new QVBoxLayout();
        verticalLayoutLogging->setObjectName(QString::fromUtf8("verticalLayoutLogging"));
        horizontalLayoutLogAfter = new QHBoxLayout();
        horizontalLayoutLogAfter->setObjectName(QString::fromUtf8("horizontalLayoutLogAfter"));
        labelLogAfterCycles1 = new QLabel(rangeDisplay);
        labelLogAfterCycles1->setObjectName(QString::fromUtf8("labelLogAfterCycles1"));

        horizontalLayoutLogAfter->addWidget(labelLogAfterCycles1);

        spinBoxLogAfterCycles = new QSpinBox(rangeDisplay);
        spinBoxLogAfterCycles->setObjectName(QString::fromUtf8("spinBoxLogAfterCycles"));
        spinBoxLogAfterCycles->setMinimum(1);
        spinBoxLogAfterCycles->setMaximum(999999999);

        horizontalLayoutLogAfter->addWidget(spinBoxLogAfterCycles);

        labelLogAfterCycles2 = new QLabel(rangeDisplay);
        labelLogAfterCycles2->setObjectName(QString::fromUtf8("labelLogAfterCycles2"));

        horizontalLayoutLogAfter->addWidget(labelLogAfterCycles2);


        verticalLayoutLogging->addLayout(horizontalLayoutLogAfter);

        loggingButton = new QPushButton(rangeDisplay);
        loggingButton->setObjectName(QString::fromUtf8("loggingButton"));

        verticalLayoutLogging->addWidget(loggingButton);


        horizontalLayoutBottom->addLayout(verticalLayoutLogging);

        groupBoxThreshold = new QGroupBox(rangeDisplay);
        groupBoxThreshold->setObjectName(QString::fromUtf8("groupBoxThreshold"));
        gridLayoutThreshold = new QGridLayout(groupBoxThreshold);
        gridLayoutThreshold->setObjectName(QString::fromUtf8("gridLayoutThreshold"));
        labelThresholdOutput1 = new QLabel(groupBoxThreshold);
        labelThresholdOutput1->setObjectName(QString::fromUtf8("labelThresholdOutput1"));

        gridLayoutThreshold->addWidget(labelThresholdOutput1, 0, 0, 1, 1);

        verticalLayoutGroupBoxOutput1 = new QGroupBox(groupBoxThreshold);
        verticalLayoutGroupBoxOutput1->setObjectName(QString::fromUtf8("verticalLayoutGroupBoxOutput1"));
        verticalLayoutOutput1 = new QVBoxLayout(verticalLayoutGroupBoxOutput1);
        verticalLayoutOutput1->setObjectName(QString::fromUtf8("verticalLayoutOutput1"));
        radioButtonOut1Range = new QRadioButton(verticalLayoutGroupBoxOutput1);
        radioButtonOut1Range->setObjectName(QString::fromUtf8("radioButtonOut1Range"));

        verticalLayoutOutput1->addWidget(radioButtonOut1Range);

        radioButtonOut1Temperature = new QRadioButton(verticalLayoutGroupBoxOutput1);
        radioButtonOut1Temperature->setObjectName(QString::fromUtf8("radioButtonOut1Temperature"));
        radioButtonOut1Temperature->setChecked(true);

        verticalLayoutOutput1->addWidget(radioButtonOut1Temperature);


        gridLayoutThreshold->addWidget(verticalLayoutGroupBoxOutput1, 0, 1, 1, 1);

        doubleSpinBoxThresholdOutput1 = new bouncingDoubleSpinBox(groupBoxThreshold);
        doubleSpinBoxThresholdOutput1->setObjectName(QString::fromUtf8("doubleSpinBoxThresholdOutput1"));
        doubleSpinBoxThresholdOutput1->setMinimumSize(QSize(130, 0));
        doubleSpinBoxThresholdOutput1->setDecimals(1);
        doubleSpinBoxThresholdOutput1->setMinimum(-100.000000000000000);
        doubleSpinBoxThresholdOutput1->setMaximum(100.000000000000000);
        doubleSpinBoxThresholdOutput1->setSingleStep(0.100000000000000);

        gridLayoutThreshold->addWidget(doubleSpinBoxThresholdOutput1, 0, 2, 1, 1);

        labelThresholdOutput2 = new QLabel(groupBoxThreshold);
        labelThresholdOutput2->setObjectName(QString::fromUtf8("labelThresholdOutput2"));

        gridLayoutThreshold->addWidget(labelThresholdOutput2, 1, 0, 1, 1);

        verticalLayoutGroupBoxOutput2 = new QGroupBox(groupBoxThreshold);
        verticalLayoutGroupBoxOutput2->setObjectName(QString::fromUtf8("verticalLayoutGroupBoxOutput2"));
        verticalLayoutOutput2 = new QVBoxLayout(verticalLayoutGroupBoxOutput2);
        verticalLayoutOutput2->setObjectName(QString::fromUtf8("verticalLayoutOutput2"));
        radioButtonOut2Range = new QRadioButton(verticalLayoutGroupBoxOutput2);
        radioButtonOut2Range->setObjectName(QString::fromUtf8("radioButtonOut2Range"));

        verticalLayoutOutput2->addWidget(radioButtonOut2Range);

        radioButtonOut2Temperature = new QRadioButton(verticalLayoutGroupBoxOutput2);
        radioButtonOut2Temperature->setObjectName(QString::fromUtf8("radioButtonOut2Temperature"));
        radioButtonOut2Temperature->setChecked(true);

        verticalLayoutOutput2->addWidget(radioButtonOut2Temperature);


        gridLayoutThreshold->addWidget(verticalLayoutGroupBoxOutput2, 1, 1, 1, 1);

        doubleSpinBoxThresholdOutput2 = new bouncingDoubleSpinBox(groupBoxThreshold);
        doubleSpinBoxThresholdOutput2->setObjectName(QString::fromUtf8("doubleSpinBoxThresholdOutput2"));
        doubleSpinBoxThresholdOutput2->setMinimumSize(QSize(130, 0));
        doubleSpinBoxThresholdOutput2->setDecimals(1);
        doubleSpinBoxThresholdOutput2->setMinimum(-100.000000000000000);
        doubleSpinBoxThresholdOutput2->setSingleStep(0.100000000000000);

        gridLayoutThreshold->addWidget(doubleSpinBoxThresholdOutput2, 1, 2, 1, 1);


        horizontalLayoutBottom->addWidget(groupBoxThreshold);

        groupBoxMountingOffset = new QGroupBox(rangeDisplay);
        groupBoxMountingOffset->setObjectName(QString::fromUtf8("groupBoxMountingOffset"));
        verticalLayoutMountingOffset = new QVBoxLayout(groupBoxMountingOffset);
        verticalLayoutMountingOffset->setObjectName(QString::fromUtf8("verticalLayoutMountingOffset"));
        spinBoxMountingOffset = new bouncingSpinBox(groupBoxMountingOffset);
        spinBoxMountingOffset->setObjectName(QString::fromUtf8("spinBoxMountingOffset"));
        spinBoxMountingOffset->setMinimumSize(QSize(130, 0));
        spinBoxMountingOffset->setMaximum(20000);

        verticalLayoutMountingOffset->addWidget(spinBoxMountingOffset);


        horizontalLayoutBottom->addWidget(groupBoxMountingOffset);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayoutBottom->addItem(horizontalSpacer);

        verticalLayoutSmoothing = new QVBoxLayout();
        verticalLayoutSmoothing->setObjectName(QString::fromUtf8("verticalLayoutSmoothing"));
        a_filterValue = new QLabel(rangeDisplay);
        a_filterValue->setObjectName(QString::fromUtf8("a_filterValue"));
        a_filterValue->setAlignment(Qt::AlignCenter);

        verticalLayoutSmoothing->addWidget(a_filterValue);

        horizontalLayoutSlider = new QHBoxLayout();
        horizontalLayoutSlider->setObjectName(QString::fromUtf8("horizontalLayoutSlider"));
        labelStrong = new QLabel(rangeDisplay);
        labelStrong->setObjectName(QString::fromUtf8("labelStrong"));

        horizontalLayoutSlider->addWidget(labelStrong);

        aFilter = new QSlider(rangeDisplay);
        aFilter->setObjectName(QString::fromUtf8("aFilter"));
        aFilter->setMinimumSize(QSize(200, 0));
        aFilter->setMinimum(1);
        aFilter->setMaximum(100);
        aFilter->setValue(50);
        aFilter->setOrientation(Qt::Horizontal);

        horizontalLayoutSlider->addWidget(aFilter);

        labelNone = new QLabel(rangeDisplay);
        labelNone->setObjectName(QString::fromUtf8("labelNone"));

        horizontalLayoutSlider->addWidget(labelNone);


        verticalLayoutSmoothing->addLayout(horizontalLayoutSlider);


        horizontalLayoutBottom->addLayout(verticalLayoutSmoothing);


        gridLayout->addLayout(horizontalLayoutBottom, 3, 0, 1, 2);


        retranslateUi(rangeDisplay);

        comboShowRange->setCurrentIndex(0);


        QMetaObject::connectSlotsByName(rangeDisplay);
    } // setupUi

    void retranslateUi(QWidget *rangeDisplay)
    {
        rangeDisplay->setWindowTitle(QCoreApplication::translate("rangeDisplay", "Form", nullptr));
        label->setText(QCoreApplication::translate("rangeDisplay", "range (mm)", nullptr));
        label_temperature->setText(QCoreApplication::translate("rangeDisplay", "... \302\260C", nullptr));
        comboShowRange->setItemText(0, QCoreApplication::translate("rangeDisplay", "Show range filtered", nullptr));
        comboShowRange->setItemText(1, QCoreApplication::translate("rangeDisplay", "Show range", nullptr));

        comboShowRange->setCurrentText(QCoreApplication::translate("rangeDisplay", "Show range filtered", nullptr));
        labelLogAfterCycles1->setText(QCoreApplication::translate("rangeDisplay", "Log after", nullptr));
        labelLogAfterCycles2->setText(QCoreApplication::translate("rangeDisplay", "cycles", nullptr));
        loggingButton->setText(QCoreApplication::translate("rangeDisplay", "Start Logging", nullptr));
        groupBoxThreshold->setTitle(QCoreApplication::translate("rangeDisplay", "Temperature [\302\260C] / Range [mm] Threshold", nullptr));
        labelThresholdOutput1->setText(QCoreApplication::translate("rangeDisplay", "Output 1", nullptr));
        verticalLayoutGroupBoxOutput1->setTitle(QString());
        radioButtonOut1Range->setText(QCoreApplication::translate("rangeDisplay", "Range", nullptr));
        radioButtonOut1Temperature->setText(QCoreApplication::translate("rangeDisplay", "Temperature", nullptr));
        doubleSpinBoxThresholdOutput1->setSuffix(QCoreApplication::translate("rangeDisplay", "\302\260C", nullptr));
        labelThresholdOutput2->setText(QCoreApplication::translate("rangeDisplay", "Output 2", nullptr));
        verticalLayoutGroupBoxOutput2->setTitle(QString());
        radioButtonOut2Range->setText(QCoreApplication::translate("rangeDisplay", "Range", nullptr));
        radioButtonOut2Temperature->setText(QCoreApplication::translate("rangeDisplay", "Temperature", nullptr));
        doubleSpinBoxThresholdOutput2->setSuffix(QCoreApplication::translate("rangeDisplay", "\302\260C", nullptr));
        groupBoxMountingOffset->setTitle(QCoreApplication::translate("rangeDisplay", "Mounting Offset [mm]", nullptr));
        spinBoxMountingOffset->setSuffix(QCoreApplication::translate("rangeDisplay", "mm", nullptr));
        a_filterValue->setText(QCoreApplication::translate("rangeDisplay", "Smoothing Filter 50%", nullptr));
        labelStrong->setText(QCoreApplication::translate("rangeDisplay", "Strong", nullptr));
        labelNone->setText(QCoreApplication::translate("rangeDisplay", "None", nullptr));
    } // retranslateUi

};

namespace Ui {
    class rangeDisplay: public Ui_rangeDisplay {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_RANGEDISPLAY_H
