// Form of the 2340 output view (Pexa2340_outputConfiguration), written by
// hand in the shape uic produces: target plot, range time plot and read-out
// on top; "Targets", "Target Filter Type" and "Target Filter Options" below.
// Widgets are created in the order below (the filter options first), which is
// also the order in which the parameter-file writer meets them: never raise()
// or lower() them.
#ifndef UI_PEXA2340_OUTPUTCONFIGURATION_H
#define UI_PEXA2340_OUTPUTCONFIGURATION_H

#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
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

// The 7 controls whose values the view's "Targetfilter" section keeps.
inline const QStringList savedWidgets2340 = {
    QStringLiteral("checkBoxSingleTargetFilter"), QStringLiteral("comboBoxSingleTargetFilter"),
    QStringLiteral("spinBoxAlphaFilter"),         QStringLiteral("doubleSpinBoxRangeMin"),
    QStringLiteral("doubleSpinBoxRangeMax"),      QStringLiteral("doubleSpinBoxQualityMin"),
    QStringLiteral("doubleSpinBoxQualityMax"),
};

QT_BEGIN_NAMESPACE

class Ui_Pexa2340_outputConfiguration
{
public:
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout_6;
    QSpacerItem *horizontalSpacer_6;
    QCheckBox *checkBoxShowHistogram;
    QGridLayout *gridLayout_2;
    QSpacerItem *verticalSpacer[7];
    QCustomPlot *widgetHistogramRange;
    QCustomPlot *plot;
    QLCDNumber *lcdRange;
    QFrame *line;
    QGridLayout *gridLayoutTargetFilter;
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *horizontalSpacer_3;
    QSpacerItem *horizontalSpacer_4;
    QGroupBox *groupBoxTargetFilterOptions;
    QGridLayout *gridLayout_28;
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
    QGroupBox *groupBox_signal;
    QGridLayout *gridLayout_33;
    QLabel *label_55;
    QSlider *sliderQualityMin;
    bouncingDoubleSpinBox *doubleSpinBoxQualityMin;
    QLabel *label_56;
    QSlider *sliderQualityMax;
    bouncingDoubleSpinBox *doubleSpinBoxQualityMax;
    QGroupBox *groupBoxOutputOptions;
    QGridLayout *gridLayout_34;
    QGridLayout *gridLayout_4;
    QGridLayout *gridLayout;
    QCheckBox *checkBoxSingleTargetFilter;
    QSpacerItem *horizontalSpacer_5;
    QComboBox *comboBoxSingleTargetFilter;
    QFrame *line_2;
    QGridLayout *gridLayout_5;
    QLabel *label_3;
    QLabel *label;
    bouncingSpinBox *spinBoxAlphaFilter;
    QSpacerItem *horizontalSpacer_7;
    QSpacerItem *horizontalSpacer_8;
    QLabel *label_2;
    QSlider *sliderAlphaFilter;
    QGroupBox *groupBox_23;
    QGridLayout *gridLayout_73;
    QLCDNumber *LCDNumberOfTargets;
    QLedIndicator *LedOutput;

    void setupUi(QWidget *Pexa2340_outputConfiguration)
    {
        if (Pexa2340_outputConfiguration->objectName().isEmpty())
            Pexa2340_outputConfiguration->setObjectName(QString::fromUtf8("Pexa2340_outputConfiguration"));
        Pexa2340_outputConfiguration->resize(1163, 594);
        QWidget *const view = Pexa2340_outputConfiguration;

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
        for (int row = 0; row < 7; ++row) {
            verticalSpacer[row] = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
            gridLayout_2->addItem(verticalSpacer[row], row, 4, 1, 1);
        }
        widgetHistogramRange = new QCustomPlot(view);
        widgetHistogramRange->setObjectName(QString::fromUtf8("widgetHistogramRange"));
        widgetHistogramRange->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        gridLayout_2->addWidget(widgetHistogramRange, 0, 1, 7, 1);
        plot = new QCustomPlot(view);
        plot->setObjectName(QString::fromUtf8("plot"));
        plot->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        gridLayout_2->addWidget(plot, 0, 0, 7, 1);
        lcdRange = new QLCDNumber(view);
        lcdRange->setObjectName(QString::fromUtf8("lcdRange"));
        lcdRange->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        lcdRange->setMinimumSize(QSize(80, 50));
        lcdRange->setFont(pointSize(10));
        lcdRange->setLineWidth(2);
        lcdRange->setDigitCount(6);
        gridLayout_2->addWidget(lcdRange, 3, 2, 1, 2);
        verticalLayout->addLayout(gridLayout_2);

        line = new QFrame(view);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        verticalLayout->addWidget(line);

        gridLayoutTargetFilter = new QGridLayout();
        gridLayoutTargetFilter->setObjectName(QString::fromUtf8("gridLayoutTargetFilter"));

        // "Target Filter Options"
        groupBoxTargetFilterOptions = newGroupBox(view, "groupBoxTargetFilterOptions", 0);
        gridLayout_28 = new QGridLayout(groupBoxTargetFilterOptions);
        gridLayout_28->setObjectName(QString::fromUtf8("gridLayout_28"));
        groupBox_range = newGroupBox(groupBoxTargetFilterOptions, "groupBox_range", 11);
        gridLayout_24 = new QGridLayout(groupBox_range);
        gridLayout_24->setObjectName(QString::fromUtf8("gridLayout_24"));
        windowRow(groupBox_range, gridLayout_24, 0, &label_18, "label_18", &sliderRangeMin, "sliderRangeMin", 35, 0,
                  &doubleSpinBoxRangeMin, "doubleSpinBoxRangeMin", 35.0, 0.0, 65, widestRange);
        windowRow(groupBox_range, gridLayout_24, 1, &label_50, "label_50", &sliderRangeMax, "sliderRangeMax", 35, 35,
                  &doubleSpinBoxRangeMax, "doubleSpinBoxRangeMax", 100.0, 35.0, 65, widestRange);
        gridLayout_28->addWidget(groupBox_range, 0, 0, 1, 1);
        horizontalSpacer_11 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_11, 0, 2, 1, 1);
        horizontalSpacer_12 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_12, 0, 1, 1, 1);
        groupBox_signal = newGroupBox(groupBoxTargetFilterOptions, "groupBox_signal", 11);
        gridLayout_33 = new QGridLayout(groupBox_signal);
        gridLayout_33->setObjectName(QString::fromUtf8("gridLayout_33"));
        windowRow(groupBox_signal, gridLayout_33, 0, &label_55, "label_55", &sliderQualityMin, "sliderQualityMin", 255,
                  0, &doubleSpinBoxQualityMin, "doubleSpinBoxQualityMin", 255.0, 0.0, 55, widestSignal);
        windowRow(groupBox_signal, gridLayout_33, 1, &label_56, "label_56", &sliderQualityMax, "sliderQualityMax", 250,
                  250, &doubleSpinBoxQualityMax, "doubleSpinBoxQualityMax", 250.0, 250.0, 55, widestSignal);
        gridLayout_28->addWidget(groupBox_signal, 0, 4, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBoxTargetFilterOptions, 0, 7, 1, 1);

        horizontalSpacer = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer, 0, 8, 1, 1);
        horizontalSpacer_2 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_2, 0, 4, 1, 1);
        horizontalSpacer_3 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_3, 0, 2, 1, 1);
        horizontalSpacer_4 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_4, 0, 6, 2, 1);

        // "Target Filter Type"
        groupBoxOutputOptions = newGroupBox(view, "groupBoxOutputOptions", 0);
        groupBoxOutputOptions->setCheckable(false);
        gridLayout_34 = new QGridLayout(groupBoxOutputOptions);
        gridLayout_34->setObjectName(QString::fromUtf8("gridLayout_34"));
        gridLayout_4 = new QGridLayout();
        gridLayout_4->setObjectName(QString::fromUtf8("gridLayout_4"));

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        checkBoxSingleTargetFilter = new QCheckBox(groupBoxOutputOptions);
        checkBoxSingleTargetFilter->setObjectName(QString::fromUtf8("checkBoxSingleTargetFilter"));
        checkBoxSingleTargetFilter->setFont(pointSize(8));
        checkBoxSingleTargetFilter->setChecked(false);
        gridLayout->addWidget(checkBoxSingleTargetFilter, 0, 0, 1, 1);
        horizontalSpacer_5 = horizontalSpacer40();
        gridLayout->addItem(horizontalSpacer_5, 2, 0, 1, 1);
        comboBoxSingleTargetFilter = new QComboBox(groupBoxOutputOptions);
        comboBoxSingleTargetFilter->setObjectName(QString::fromUtf8("comboBoxSingleTargetFilter"));
        comboBoxSingleTargetFilter->setFont(pointSize(8));
        gridLayout->addWidget(comboBoxSingleTargetFilter, 1, 0, 1, 1);
        gridLayout_4->addLayout(gridLayout, 4, 0, 1, 1);

        line_2 = new QFrame(groupBoxOutputOptions);
        line_2->setObjectName(QString::fromUtf8("line_2"));
        line_2->setFrameShape(QFrame::VLine);
        line_2->setFrameShadow(QFrame::Sunken);
        gridLayout_4->addWidget(line_2, 4, 1, 1, 1);

        gridLayout_5 = new QGridLayout();
        gridLayout_5->setObjectName(QString::fromUtf8("gridLayout_5"));
        label_3 = new QLabel(groupBoxOutputOptions);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setFont(pointSize(7));
        label_3->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignTop);
        gridLayout_5->addWidget(label_3, 7, 1, 1, 1);
        label = new QLabel(groupBoxOutputOptions);
        label->setObjectName(QString::fromUtf8("label"));
        label->setFont(pointSize(8));
        gridLayout_5->addWidget(label, 5, 0, 1, 3);
        spinBoxAlphaFilter = new bouncingSpinBox(groupBoxOutputOptions);
        spinBoxAlphaFilter->setObjectName(QString::fromUtf8("spinBoxAlphaFilter"));
        spinBoxAlphaFilter->setFont(pointSize(8));
        spinBoxAlphaFilter->setKeyboardTracking(false);
        spinBoxAlphaFilter->setMinimum(0);
        spinBoxAlphaFilter->setMaximum(99);
        spinBoxAlphaFilter->setValue(0);
        gridLayout_5->addWidget(spinBoxAlphaFilter, 6, 2, 1, 1);
        horizontalSpacer_7 = horizontalSpacer40();
        gridLayout_5->addItem(horizontalSpacer_7, 3, 0, 1, 3);
        horizontalSpacer_8 = horizontalSpacer40();
        gridLayout_5->addItem(horizontalSpacer_8, 4, 0, 1, 3);
        label_2 = new QLabel(groupBoxOutputOptions);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setFont(pointSize(7));
        label_2->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        gridLayout_5->addWidget(label_2, 7, 0, 1, 1);
        sliderAlphaFilter = new QSlider(groupBoxOutputOptions);
        sliderAlphaFilter->setObjectName(QString::fromUtf8("sliderAlphaFilter"));
        sliderAlphaFilter->setFixedWidth(50);
        sliderAlphaFilter->setOrientation(Qt::Horizontal);
        gridLayout_5->addWidget(sliderAlphaFilter, 6, 0, 1, 2);
        gridLayout_4->addLayout(gridLayout_5, 4, 2, 1, 1);
        gridLayout_34->addLayout(gridLayout_4, 0, 1, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBoxOutputOptions, 0, 5, 1, 1);

        // "Targets"
        groupBox_23 = newGroupBox(view, "groupBox_23", 13);
        gridLayout_73 = new QGridLayout(groupBox_23);
        gridLayout_73->setObjectName(QString::fromUtf8("gridLayout_73"));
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
        gridLayout_73->addWidget(LCDNumberOfTargets, 1, 0, 1, 1);
        LedOutput = new QLedIndicator(groupBox_23);
        LedOutput->setObjectName(QString::fromUtf8("LedOutput"));
        gridLayout_73->addWidget(LedOutput, 0, 0, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBox_23, 0, 3, 1, 1);
        verticalLayout->addLayout(gridLayoutTargetFilter);

        retranslateUi(Pexa2340_outputConfiguration);

        QMetaObject::connectSlotsByName(Pexa2340_outputConfiguration);
    } // setupUi

    void retranslateUi(QWidget *Pexa2340_outputConfiguration)
    {
        Pexa2340_outputConfiguration->setWindowTitle(tr("Form"));
        checkBoxShowHistogram->setText(tr("Show Histogram"));
        widgetHistogramRange->setStatusTip(tr("Plot with the range values over time"));
        plot->setStatusTip(QString());
        lcdRange->setStatusTip(tr("Target distance after single target filter"));
        groupBoxTargetFilterOptions->setTitle(tr("Target Filter Options"));

        const QString rangeTip = tr("Select the \u201cmin\u201d and \u201cmax\u201d range limits for target filter");
        const QString qualityTip =
            tr("Select the \u201cmin\u201d and \u201cmax\u201d quality limits for target filter");
        groupBox_range->setTitle(tr("Range [m]"));
        for (QWidget *w : {static_cast<QWidget *>(label_18), static_cast<QWidget *>(sliderRangeMin),
                           static_cast<QWidget *>(doubleSpinBoxRangeMin), static_cast<QWidget *>(label_50),
                           static_cast<QWidget *>(sliderRangeMax), static_cast<QWidget *>(doubleSpinBoxRangeMax)})
            w->setStatusTip(rangeTip);
        groupBox_signal->setTitle(tr("Signal [dB]"));
        for (QWidget *w : {static_cast<QWidget *>(label_55), static_cast<QWidget *>(sliderQualityMin),
                           static_cast<QWidget *>(doubleSpinBoxQualityMin), static_cast<QWidget *>(label_56),
                           static_cast<QWidget *>(sliderQualityMax), static_cast<QWidget *>(doubleSpinBoxQualityMax)})
            w->setStatusTip(qualityTip);
        for (QLabel *l : {label_18, label_55})
            l->setText(tr("min"));
        for (QLabel *l : {label_50, label_56})
            l->setText(tr("max"));

        groupBoxOutputOptions->setTitle(tr("Target Filter Type"));
        checkBoxSingleTargetFilter->setToolTip(
            tr("If output type PWM is selected the single target filter can not be disabled \n"
               "(Output Type can be changed using the menu: Config->Output Configuration)"));
        checkBoxSingleTargetFilter->setStatusTip(tr("The single target filter looks for one target out of the "
                                                    "targetlist depending on the parameters below"));
        checkBoxSingleTargetFilter->setText(tr("SingleTargetFilter"));
        comboBoxSingleTargetFilter->clear();
        comboBoxSingleTargetFilter->insertItems(0, QStringList() << tr("highest amplitude") << tr("mean range")
                                                                 << tr("median range") << tr("min range")
                                                                 << tr("max range"));
        const QString smoothing = tr("Smoothing filter   -off shows the real range   -on shows the smoothed range "
                                     "over the last values");
        label_3->setText(tr("strong"));
        label->setText(tr("Smoothing Filter"));
        spinBoxAlphaFilter->setStatusTip(smoothing);
        spinBoxAlphaFilter->setSuffix(tr("%"));
        spinBoxAlphaFilter->setPrefix(QString());
        label_2->setText(tr("off"));
        sliderAlphaFilter->setStatusTip(smoothing);

        groupBox_23->setTitle(tr("Targets"));
        LCDNumberOfTargets->setStatusTip(tr("Displays the number of targets"));
    } // retranslateUi

private:
    static QString tr(const char *text)
    {
        return QCoreApplication::translate("Pexa2340_outputConfiguration", text);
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

    // The widest value of each window in any unit: engineering mode's 50 m
    // in millimetres, 255 dB.
    static constexpr const char *widestRange = "50000.0";
    static constexpr const char *widestSignal = "255.0";

    // One row of a filter window: label, slider, spin box (columns 0, 1, 2).
    // The spin boxes keep their default keyboard tracking and drops; each is
    // at least spinWidth wide and wide enough for widest.
    static void windowRow(QWidget *box, QGridLayout *grid, int row, QLabel **label, const char *labelName,
                          QSlider **slider, const char *sliderName, int sliderMaximum, int sliderValue,
                          bouncingDoubleSpinBox **spin, const char *spinName, double spinMaximum, double value,
                          int spinWidth, const char *widest)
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
        (*spin)->setFixedWidth(spinBoxWidthFor(*spin, QString::fromLatin1(widest), spinWidth));
        (*spin)->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        (*spin)->setDecimals(1);
        (*spin)->setMinimum(0.0);
        (*spin)->setMaximum(spinMaximum);
        (*spin)->setSingleStep(0.1);
        (*spin)->setValue(value);
        grid->addWidget(*spin, row, 2, 1, 1);
    }
};

namespace Ui {
class Pexa2340_outputConfiguration : public Ui_Pexa2340_outputConfiguration
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2340_OUTPUTCONFIGURATION_H
