// Form of the distance tab (Pexa2310_DistanceTab), written by hand in the
// shape uic produces: the time plot and the histogram side by side on top;
// below them the two size spin boxes, the five read-outs with their
// captions, Update and Reset, and the explanation across the bottom.
// Includes qcustomplot.h: include it from .cpp files only.
#ifndef UI_PEXA2310_DISTANCETAB_H
#define UI_PEXA2310_DISTANCETAB_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLCDNumber>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <qcustomplot.h>

// Builds the widget tree of the tab, gives every widget and layout an object name, then writes the
// texts and connects slots by name. A caller passes its widget to setupUi once and from then on
// reaches the controls through the public pointers. The ui object owns nothing: the widgets are
// children of the form, the layouts hang below its top layout, and all of them go when the form
// does. retranslateUi rewrites texts on a finished form and creates nothing, so it can run again.
QT_BEGIN_NAMESPACE

class Ui_Pexa2310_DistanceTab
{
public:
    // None of these pointers has an initial value; each is set in setupUi and may not be read
    // before that call. They dangle once the form is deleted, because nothing resets them.
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout;
    QCustomPlot *historyOfDistance_plot;
    QCustomPlot *histogramOfDistance_plot;
    QGridLayout *gridLayout;
    QLabel *label_6;
    QSpinBox *rangeListSize_spinBox;
    QLabel *label_7;
    QSpinBox *histBin_spinBox;
    // Sits alone in row 2 of the grid, under the bar count, and reads xxx until another text is
    // written to it.
    QLabel *actRangeListSize_label;
    QLabel *label;
    QLCDNumber *min_lcdNumber;
    QLabel *label_2;
    QLCDNumber *max_lcdNumber;
    QLabel *label_4;
    QLCDNumber *median_lcdNumber;
    QLabel *label_3;
    QLCDNumber *mean_lcdNumber;
    QLCDNumber *actValue_lcdNumber;
    QPushButton *pushButton;
    QPushButton *reset_pushButton;
    QLabel *label_5;

    // Gives the read-outs one look. It sets the minimum size to 0 by 40, so an individual minimum
    // has to be set after this call or it is lost. Six digits hold a value such as 123.45, where
    // the decimal point takes a place of its own.
    static void setUpReadOut(QLCDNumber *lcd)
    {
        lcd->setDigitCount(6);
        lcd->setSegmentStyle(QLCDNumber::Flat);
        lcd->setFrameShape(QFrame::Box);
        lcd->setMinimumSize(QSize(0, 40));
    }

    void setupUi(QWidget *Pexa2310_DistanceTab)
    {
        // A name the caller has already given to the widget is kept.
        if (Pexa2310_DistanceTab->objectName().isEmpty())
            Pexa2310_DistanceTab->setObjectName(QString::fromUtf8("Pexa2310_DistanceTab"));
        Pexa2310_DistanceTab->resize(1000, 620);
        verticalLayout = new QVBoxLayout(Pexa2310_DistanceTab);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        // Created without a parent because the form already has its top layout; verticalLayout
        // adopts this one in addLayout below, and gridLayout goes the same way.
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        historyOfDistance_plot = new QCustomPlot(Pexa2310_DistanceTab);
        historyOfDistance_plot->setObjectName(QString::fromUtf8("historyOfDistance_plot"));
        // One policy serves both plots. Equal horizontal stretch (1 and 1) shares the width evenly
        // between them, and Expanding makes the upper row take the spare height, so the grid below
        // keeps about its natural height.
        QSizePolicy plotPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        plotPolicy.setHorizontalStretch(1);
        plotPolicy.setVerticalStretch(1);
        historyOfDistance_plot->setSizePolicy(plotPolicy);
        historyOfDistance_plot->setMinimumSize(QSize(300, 250));

        horizontalLayout->addWidget(historyOfDistance_plot);

        histogramOfDistance_plot = new QCustomPlot(Pexa2310_DistanceTab);
        histogramOfDistance_plot->setObjectName(QString::fromUtf8("histogramOfDistance_plot"));
        histogramOfDistance_plot->setSizePolicy(plotPolicy);
        histogramOfDistance_plot->setMinimumSize(QSize(300, 250));

        horizontalLayout->addWidget(histogramOfDistance_plot);


        verticalLayout->addLayout(horizontalLayout);

        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        label_6 = new QLabel(Pexa2310_DistanceTab);
        label_6->setObjectName(QString::fromUtf8("label_6"));

        gridLayout->addWidget(label_6, 0, 0, 1, 1);

        rangeListSize_spinBox = new QSpinBox(Pexa2310_DistanceTab);
        rangeListSize_spinBox->setObjectName(QString::fromUtf8("rangeListSize_spinBox"));
        rangeListSize_spinBox->setMinimum(0);
        rangeListSize_spinBox->setMaximum(10000000);
        // The value comes after the maximum: a new QSpinBox ends at 99, and setValue(100) would be
        // cut to 99 if the maximum had not been raised first.
        rangeListSize_spinBox->setValue(100);

        gridLayout->addWidget(rangeListSize_spinBox, 0, 1, 1, 1);

        label_7 = new QLabel(Pexa2310_DistanceTab);
        label_7->setObjectName(QString::fromUtf8("label_7"));

        gridLayout->addWidget(label_7, 1, 0, 1, 1);

        histBin_spinBox = new QSpinBox(Pexa2310_DistanceTab);
        histBin_spinBox->setObjectName(QString::fromUtf8("histBin_spinBox"));
        histBin_spinBox->setMinimum(0);
        histBin_spinBox->setMaximum(10000000);
        histBin_spinBox->setValue(10);

        gridLayout->addWidget(histBin_spinBox, 1, 1, 1, 1);

        actRangeListSize_label = new QLabel(Pexa2310_DistanceTab);
        actRangeListSize_label->setObjectName(QString::fromUtf8("actRangeListSize_label"));

        gridLayout->addWidget(actRangeListSize_label, 2, 1, 1, 1);

        label = new QLabel(Pexa2310_DistanceTab);
        label->setObjectName(QString::fromUtf8("label"));
        label->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(label, 0, 2, 1, 1);

        min_lcdNumber = new QLCDNumber(Pexa2310_DistanceTab);
        min_lcdNumber->setObjectName(QString::fromUtf8("min_lcdNumber"));
        setUpReadOut(min_lcdNumber);

        gridLayout->addWidget(min_lcdNumber, 1, 2, 1, 1);

        label_2 = new QLabel(Pexa2310_DistanceTab);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        label_2->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(label_2, 0, 3, 1, 1);

        max_lcdNumber = new QLCDNumber(Pexa2310_DistanceTab);
        max_lcdNumber->setObjectName(QString::fromUtf8("max_lcdNumber"));
        setUpReadOut(max_lcdNumber);

        gridLayout->addWidget(max_lcdNumber, 1, 3, 1, 1);

        // The label numbers do not follow the columns: label_4 captions the median in column 4,
        // and label_3 the mean in column 5.
        label_4 = new QLabel(Pexa2310_DistanceTab);
        label_4->setObjectName(QString::fromUtf8("label_4"));
        label_4->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(label_4, 0, 4, 1, 1);

        median_lcdNumber = new QLCDNumber(Pexa2310_DistanceTab);
        median_lcdNumber->setObjectName(QString::fromUtf8("median_lcdNumber"));
        setUpReadOut(median_lcdNumber);

        gridLayout->addWidget(median_lcdNumber, 1, 4, 1, 1);

        label_3 = new QLabel(Pexa2310_DistanceTab);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        label_3->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(label_3, 0, 5, 1, 1);

        mean_lcdNumber = new QLCDNumber(Pexa2310_DistanceTab);
        mean_lcdNumber->setObjectName(QString::fromUtf8("mean_lcdNumber"));
        setUpReadOut(mean_lcdNumber);

        gridLayout->addWidget(mean_lcdNumber, 1, 5, 1, 1);

        actValue_lcdNumber = new QLCDNumber(Pexa2310_DistanceTab);
        actValue_lcdNumber->setObjectName(QString::fromUtf8("actValue_lcdNumber"));
        setUpReadOut(actValue_lcdNumber);
        // Widens the minimum that setUpReadOut has just set from 0 by 40 to 100 by 40, so it must
        // follow that call.
        actValue_lcdNumber->setMinimumSize(QSize(100, 40));

        // Spans rows 0 and 1, which makes it as tall as a caption and a read-out together; it has
        // no caption label of its own.
        gridLayout->addWidget(actValue_lcdNumber, 0, 6, 2, 1);

        pushButton = new QPushButton(Pexa2310_DistanceTab);
        pushButton->setObjectName(QString::fromUtf8("pushButton"));

        gridLayout->addWidget(pushButton, 0, 7, 1, 1);

        reset_pushButton = new QPushButton(Pexa2310_DistanceTab);
        reset_pushButton->setObjectName(QString::fromUtf8("reset_pushButton"));

        gridLayout->addWidget(reset_pushButton, 1, 7, 1, 1);

        label_5 = new QLabel(Pexa2310_DistanceTab);
        label_5->setObjectName(QString::fromUtf8("label_5"));
        // Without word wrap the label would ask for the width of the whole text on one line and
        // keep the tab from becoming narrower than that.
        label_5->setWordWrap(true);

        // Covers columns 0 to 7 of row 3; if the grid gains a column, the span of 8 has to grow
        // with it.
        gridLayout->addWidget(label_5, 3, 0, 1, 8);


        verticalLayout->addLayout(gridLayout);


        // Needs every widget to exist, because it writes through the member pointers.
        retranslateUi(Pexa2310_DistanceTab);

        // Matches slots of the form's class such as on_reset_pushButton_clicked against the object
        // names of the children, so it has to follow the setObjectName calls. A widget with a
        // changed name no longer matches its slot.
        QMetaObject::connectSlotsByName(Pexa2310_DistanceTab);
    } // setupUi

    // Looks each English source text up in the installed translators, so it can be called again
    // after a language change. Such a call also puts xxx back into actRangeListSize_label, while
    // the numbers in the read-outs and spin boxes stay as they are.
    void retranslateUi(QWidget *Pexa2310_DistanceTab)
    {
        Pexa2310_DistanceTab->setWindowTitle(QCoreApplication::translate("Pexa2310_DistanceTab", "Form", nullptr));
#if QT_CONFIG(statustip)
        // Qt declares setStatusTip only when it is built with the statustip feature, so these
        // calls must stay inside the condition to compile without it.
        historyOfDistance_plot->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "red curve: mean range / blue curve: median range / black points: filtered range of output 1 (if no filter selcted, range of target with highest signal amplitude)", nullptr));
        rangeListSize_spinBox->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Number of measurements for used for statistic plot", nullptr));
        histBin_spinBox->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Number of bars plottet in statistic plot", nullptr));
        min_lcdNumber->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Minimum value of all plotted ranges", nullptr));
        max_lcdNumber->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Maximum value of all plotted ranges", nullptr));
        median_lcdNumber->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Median value over all plotted ranges", nullptr));
        mean_lcdNumber->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Mean value over all plotted ranges", nullptr));
        actValue_lcdNumber->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Range of Output 1 (if no targetfilter selected, the range of the target with the highest signal amplitude is plotted)", nullptr));
        pushButton->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Update statistic plot with following measurement values", nullptr));
        reset_pushButton->setStatusTip(QCoreApplication::translate("Pexa2310_DistanceTab", "Reset all static values", nullptr));
#endif // QT_CONFIG(statustip)
        label_6->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "Number of Measurements:", nullptr));
        label_7->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "Number of Bars:", nullptr));
        actRangeListSize_label->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "xxx", nullptr));
        label->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "minimum", nullptr));
        label_2->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "maximum", nullptr));
        label_4->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "median", nullptr));
        label_3->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "mean", nullptr));
        pushButton->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "Update", nullptr));
        reset_pushButton->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "Reset", nullptr));
        label_5->setText(QCoreApplication::translate("Pexa2310_DistanceTab", "The plotted measurement values regards to the Output 1 targets. If no targetfilter at Output 1 selected, the range with highest amplitude is used.", nullptr));
    } // retranslateUi

};

namespace Ui {
    // Adds no members. It lets the form's own class carry the same name outside namespace Ui, and
    // a header can forward-declare it without pulling in qcustomplot.h.
    class Pexa2310_DistanceTab: public Ui_Pexa2310_DistanceTab {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2310_DISTANCETAB_H
