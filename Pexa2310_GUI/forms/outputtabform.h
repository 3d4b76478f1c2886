// What the output-tab forms share, written by hand in the shape uic
// produces. Ui_OutputFormKit holds the builders (fonts, spacers, group
// boxes, the rows of a window); the parts hold the widgets a form takes from
// them with their builders and texts: the top rows, the filter row and
// "Target Filter Options", the range window, the signal rows, "Target Filter
// Type" and "Targets". Ui_OutputTabForm puts the parts together as the 2340,
// 8630 and 8680 forms have them: such a form builds its own window box
// between beginFilterRow (or beginFilterOptions and addSignalWindow) and
// finishFilterRow and places lcdRange and the plot grid's spacers itself; the
// 2310 form builds on the parts directly. Widgets are created in the order
// called, which is the order the parameter-file writer meets them: never
// raise() or lower() them.
#ifndef OUTPUTTABFORM_H
#define OUTPUTTABFORM_H

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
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

// The builders every output-tab form uses.
class Ui_OutputFormKit
{
public:
    // What the row of a window's spin box takes beyond its values.
    struct SpinSpec {
        int minimumWidth = 55;   // at least; wider when the widest text needs it
        bool keyboardTracking = true;
        bool acceptDrops = true;
        const char *widest = nullptr;   // the widest value in any unit; nullptr: the box's maximum
        bool fixedWidth = false;        // exactly that wide
    };

protected:
    static QString translated(const char *context, const char *text)
    {
        return QCoreApplication::translate(context, text);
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

    static QSpacerItem *verticalSpacer40()
    {
        return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    }

    // The three-digit count of targets in "Targets".
    static QLCDNumber *newTargetCount(QWidget *box)
    {
        auto *count = new QLCDNumber(box);
        count->setObjectName(QString::fromUtf8("LCDNumberOfTargets"));
        count->setMaximumSize(QSize(50, 50));
        count->setFont(pointSize(8));
        count->setLayoutDirection(Qt::LeftToRight);
        count->setAutoFillBackground(false);
        count->setFrameShape(QFrame::Box);
        count->setLineWidth(2);
        count->setMidLineWidth(0);
        count->setSmallDecimalPoint(false);
        count->setDigitCount(3);
        count->setSegmentStyle(QLCDNumber::Filled);
        return count;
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

    // The three cells of a window row (label, slider, spin box: columns 0, 1, 2),
    // each made by its own call so that a form can choose their creation order.
    static QLabel *windowLabel(QWidget *box, QGridLayout *grid, int row, const char *name)
    {
        auto *label = new QLabel(box);
        label->setObjectName(QString::fromUtf8(name));
        label->setFont(pointSize(10));
        label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        grid->addWidget(label, row, 0, 1, 1);
        return label;
    }

    static QSlider *windowSlider(QWidget *box, QGridLayout *grid, int row, const char *name, int maximum, int value)
    {
        auto *slider = new QSlider(box);
        slider->setObjectName(QString::fromUtf8(name));
        slider->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
        slider->setMinimum(0);
        slider->setMaximum(maximum);
        slider->setValue(value);
        slider->setSliderPosition(value);
        slider->setOrientation(Qt::Horizontal);
        grid->addWidget(slider, row, 1, 1, 1);
        return slider;
    }

    static bouncingDoubleSpinBox *windowSpin(QWidget *box, QGridLayout *grid, int row, const char *name,
                                             double maximum, double value, const SpinSpec &spec)
    {
        auto *spin = new bouncingDoubleSpinBox(box);
        spin->setObjectName(QString::fromUtf8(name));
        spin->setFont(pointSize(9));
        const QString widest = spec.widest ? QString::fromLatin1(spec.widest) : QString::number(maximum, 'f', 1);
        if (spec.fixedWidth)
            spin->setFixedWidth(spinBoxWidthFor(spin, widest, spec.minimumWidth));
        else
            spin->setMinimumWidth(spinBoxWidthFor(spin, widest, spec.minimumWidth));
        spin->setAcceptDrops(spec.acceptDrops);
        spin->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        spin->setKeyboardTracking(spec.keyboardTracking);
        spin->setDecimals(1);
        spin->setMinimum(0.0);
        spin->setMaximum(maximum);
        spin->setSingleStep(0.1);
        spin->setValue(value);
        grid->addWidget(spin, row, 2, 1, 1);
        return spin;
    }
};

// The host and the top rows: the histogram check-box row, the plot grid (its
// widgets are the form's) and the line below it.
class Ui_OutputTop : public Ui_OutputFormKit
{
public:
    QVBoxLayout *verticalLayout;
    QHBoxLayout *horizontalLayout_6;
    QSpacerItem *horizontalSpacer_6;
    QCheckBox *checkBoxShowHistogram;
    QGridLayout *gridLayout_2;
    QCustomPlot *widgetHistogramRange;
    QCustomPlot *plot;
    QLCDNumber *lcdRange;
    QFrame *line;

protected:
    // The host named and sized (a name it has stays), its layout, the
    // check-box row and the plot grid, empty.
    void beginHost(QWidget *host, const char *name, int width, int height)
    {
        if (host->objectName().isEmpty())
            host->setObjectName(QString::fromUtf8(name));
        host->resize(width, height);

        verticalLayout = new QVBoxLayout(host);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        horizontalLayout_6 = new QHBoxLayout();
        horizontalLayout_6->setObjectName(QString::fromUtf8("horizontalLayout_6"));
        horizontalSpacer_6 = horizontalSpacer40();
        horizontalLayout_6->addItem(horizontalSpacer_6);
        checkBoxShowHistogram = new QCheckBox(host);
        checkBoxShowHistogram->setObjectName(QString::fromUtf8("checkBoxShowHistogram"));
        checkBoxShowHistogram->setFont(pointSize(12));
        checkBoxShowHistogram->setChecked(true);
        horizontalLayout_6->addWidget(checkBoxShowHistogram);
        verticalLayout->addLayout(horizontalLayout_6);

        gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
    }

    // The plot grid placed, then the line.
    void addLine(QWidget *host)
    {
        verticalLayout->addLayout(gridLayout_2);
        line = new QFrame(host);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        verticalLayout->addWidget(line);
    }

    void retranslateTop(QWidget *host, const char *context)
    {
        host->setWindowTitle(translated(context, "Form"));
        checkBoxShowHistogram->setText(translated(context, "Show Histogram"));
        plot->setStatusTip(QString());
        lcdRange->setStatusTip(translated(context, "Target distance after single target filter"));
    }
};

// Row 4's grid and "Target Filter Options" with its grid; the form places the spacers.
class Ui_OutputFilterRow : public Ui_OutputFormKit
{
public:
    QGridLayout *gridLayoutTargetFilter;
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *horizontalSpacer_3;
    QSpacerItem *horizontalSpacer_4;
    QGroupBox *groupBoxTargetFilterOptions;
    QGridLayout *gridLayout_28;

protected:
    void beginFilterRowGrid()
    {
        gridLayoutTargetFilter = new QGridLayout();
        gridLayoutTargetFilter->setObjectName(QString::fromUtf8("gridLayoutTargetFilter"));
    }

    void beginOptionsBox(QWidget *host)
    {
        groupBoxTargetFilterOptions = newGroupBox(host, "groupBoxTargetFilterOptions", 0);
        gridLayout_28 = new QGridLayout(groupBoxTargetFilterOptions);
        gridLayout_28->setObjectName(QString::fromUtf8("gridLayout_28"));
    }
};

// The range window "Range [m]": its box, its two rows and their texts.
class Ui_OutputRangeWindow : public Ui_OutputFormKit
{
public:
    QGroupBox *groupBox_range;
    QGridLayout *gridLayout_24;
    QLabel *label_18;
    QSlider *sliderRangeMin;
    bouncingDoubleSpinBox *doubleSpinBoxRangeMin;
    QLabel *label_50;
    QSlider *sliderRangeMax;
    bouncingDoubleSpinBox *doubleSpinBoxRangeMax;

protected:
    void beginRangeWindow(QWidget *options)
    {
        groupBox_range = newGroupBox(options, "groupBox_range", 11);
        gridLayout_24 = new QGridLayout(groupBox_range);
        gridLayout_24->setObjectName(QString::fromUtf8("gridLayout_24"));
    }

    // Rows firstRow (minimum, 0) and firstRow + 1 (maximum, maximumValue),
    // label, slider and spin box each; sliders 0 .. sliderMaximum, spin boxes
    // 0 .. minimumLimit and 0 .. maximumLimit.
    void addRangeRows(int firstRow, int sliderMaximum, int maximumValue, double minimumLimit, double maximumLimit,
                      const SpinSpec &spec)
    {
        label_18 = windowLabel(groupBox_range, gridLayout_24, firstRow, "label_18");
        sliderRangeMin = windowSlider(groupBox_range, gridLayout_24, firstRow, "sliderRangeMin", sliderMaximum, 0);
        doubleSpinBoxRangeMin =
            windowSpin(groupBox_range, gridLayout_24, firstRow, "doubleSpinBoxRangeMin", minimumLimit, 0, spec);
        label_50 = windowLabel(groupBox_range, gridLayout_24, firstRow + 1, "label_50");
        sliderRangeMax =
            windowSlider(groupBox_range, gridLayout_24, firstRow + 1, "sliderRangeMax", sliderMaximum, maximumValue);
        doubleSpinBoxRangeMax = windowSpin(groupBox_range, gridLayout_24, firstRow + 1, "doubleSpinBoxRangeMax",
                                           maximumLimit, maximumValue, spec);
    }

    void retranslateRangeWindow(const char *context)
    {
        groupBox_range->setTitle(translated(context, "Range [m]"));
        const QString rangeTip =
            translated(context, "Select the \u201cmin\u201d and \u201cmax\u201d range limits for target filter");
        for (QWidget *w : {static_cast<QWidget *>(label_18), static_cast<QWidget *>(sliderRangeMin),
                           static_cast<QWidget *>(doubleSpinBoxRangeMin), static_cast<QWidget *>(label_50),
                           static_cast<QWidget *>(sliderRangeMax), static_cast<QWidget *>(doubleSpinBoxRangeMax)})
            w->setStatusTip(rangeTip);
        label_18->setText(translated(context, "min"));
        label_50->setText(translated(context, "max"));
    }
};

// The rows of the signal window (0 .. 255 and 250 dB) and their texts; the
// form makes its box.
class Ui_OutputSignalRows : public Ui_OutputFormKit
{
public:
    QGridLayout *gridLayout_33;
    QLabel *label_55;
    QSlider *sliderQualityMin;
    bouncingDoubleSpinBox *doubleSpinBoxQualityMin;
    QLabel *label_56;
    QSlider *sliderQualityMax;
    bouncingDoubleSpinBox *doubleSpinBoxQualityMax;

protected:
    // Rows firstRow and firstRow + 1 of box's grid; byRow: label, slider and
    // spin box a row at a time, else the labels and sliders first.
    void addSignalRows(QWidget *box, int firstRow, const SpinSpec &spec, bool byRow)
    {
        const int second = firstRow + 1;
        label_55 = windowLabel(box, gridLayout_33, firstRow, "label_55");
        sliderQualityMin = windowSlider(box, gridLayout_33, firstRow, "sliderQualityMin", 255, 0);
        if (byRow)
            doubleSpinBoxQualityMin = windowSpin(box, gridLayout_33, firstRow, "doubleSpinBoxQualityMin", 255, 0, spec);
        else
            sliderQualityMax = windowSlider(box, gridLayout_33, second, "sliderQualityMax", 250, 250);
        label_56 = windowLabel(box, gridLayout_33, second, "label_56");
        if (byRow)
            sliderQualityMax = windowSlider(box, gridLayout_33, second, "sliderQualityMax", 250, 250);
        else
            doubleSpinBoxQualityMin = windowSpin(box, gridLayout_33, firstRow, "doubleSpinBoxQualityMin", 255, 0, spec);
        doubleSpinBoxQualityMax = windowSpin(box, gridLayout_33, second, "doubleSpinBoxQualityMax", 250, 250, spec);
    }

    void retranslateSignalRows(const char *context)
    {
        const QString qualityTip =
            translated(context, "Select the \u201cmin\u201d and \u201cmax\u201d quality limits for target filter");
        for (QWidget *w : {static_cast<QWidget *>(label_55), static_cast<QWidget *>(sliderQualityMin),
                           static_cast<QWidget *>(doubleSpinBoxQualityMin), static_cast<QWidget *>(label_56),
                           static_cast<QWidget *>(sliderQualityMax), static_cast<QWidget *>(doubleSpinBoxQualityMax)})
            w->setStatusTip(qualityTip);
        label_55->setText(translated(context, "min"));
        label_56->setText(translated(context, "max"));
    }
};

// "Target Filter Type": its box, the single-target column, the line and the
// smoothing's widgets (the form lays out the smoothing), and their texts.
class Ui_OutputFilterType : public Ui_OutputFormKit
{
public:
    QGroupBox *groupBoxOutputOptions;
    QGridLayout *gridLayout_34;
    QCheckBox *checkBoxSingleTargetFilter;
    QComboBox *comboBoxSingleTargetFilter;
    QSpacerItem *horizontalSpacer_5;
    QFrame *line_2;
    QLabel *label_3;
    QLabel *label;
    bouncingSpinBox *spinBoxAlphaFilter;
    QLabel *label_2;
    QSlider *sliderAlphaFilter;

protected:
    void beginFilterType(QWidget *host)
    {
        groupBoxOutputOptions = newGroupBox(host, "groupBoxOutputOptions", 0);
        groupBoxOutputOptions->setCheckable(false);
        gridLayout_34 = new QGridLayout(groupBoxOutputOptions);
        gridLayout_34->setObjectName(QString::fromUtf8("gridLayout_34"));
    }

    // The box and the combo in rows 0 and 1 of grid, a spacer in row 2.
    void addSingleTargetColumn(QGridLayout *grid)
    {
        checkBoxSingleTargetFilter = new QCheckBox(groupBoxOutputOptions);
        checkBoxSingleTargetFilter->setObjectName(QString::fromUtf8("checkBoxSingleTargetFilter"));
        checkBoxSingleTargetFilter->setFont(pointSize(8));
        checkBoxSingleTargetFilter->setChecked(false);
        grid->addWidget(checkBoxSingleTargetFilter, 0, 0, 1, 1);
        comboBoxSingleTargetFilter = new QComboBox(groupBoxOutputOptions);
        comboBoxSingleTargetFilter->setObjectName(QString::fromUtf8("comboBoxSingleTargetFilter"));
        comboBoxSingleTargetFilter->setFont(pointSize(8));
        grid->addWidget(comboBoxSingleTargetFilter, 1, 0, 1, 1);
        horizontalSpacer_5 = horizontalSpacer40();
        grid->addItem(horizontalSpacer_5, 2, 0, 1, 1);
    }

    void addTypeLine()
    {
        line_2 = new QFrame(groupBoxOutputOptions);
        line_2->setObjectName(QString::fromUtf8("line_2"));
        line_2->setFrameShape(QFrame::VLine);
        line_2->setFrameShadow(QFrame::Sunken);
    }

    void retranslateFilterType(const char *context, const char *boxText, std::initializer_list<const char *> comboItems)
    {
        groupBoxOutputOptions->setTitle(translated(context, "Target Filter Type"));
        checkBoxSingleTargetFilter->setStatusTip(translated(context, "The single target filter looks for one target "
                                                                     "out of the targetlist depending on the "
                                                                     "parameters below"));
        checkBoxSingleTargetFilter->setText(translated(context, boxText));
        comboBoxSingleTargetFilter->clear();
        QStringList items;
        for (const char *item : comboItems)
            items << translated(context, item);
        comboBoxSingleTargetFilter->insertItems(0, items);
        const QString smoothing = translated(context, "Smoothing filter   -off shows the real range   -on shows the "
                                                      "smoothed range over the last values");
        label->setText(translated(context, "Smoothing Filter"));
        sliderAlphaFilter->setStatusTip(smoothing);
        spinBoxAlphaFilter->setStatusTip(smoothing);
        spinBoxAlphaFilter->setSuffix(translated(context, "%"));
        spinBoxAlphaFilter->setPrefix(QString());
        label_2->setText(translated(context, "off"));
        label_3->setText(translated(context, "strong"));
    }

    // The models whose output type may be PWM.
    void retranslatePwmTip(const char *context)
    {
        checkBoxSingleTargetFilter->setToolTip(
            translated(context, "If output type PWM is selected the single target filter can not be disabled \n"
                                "(Output Type can be changed using the menu: Config->Output Configuration)"));
    }
};

// "Targets": its box and grid; the form places the count and the LED.
class Ui_OutputTargets : public Ui_OutputFormKit
{
public:
    QGroupBox *groupBox_23;
    QGridLayout *gridLayout_73;
    QLCDNumber *LCDNumberOfTargets;

protected:
    void beginTargets(QWidget *host)
    {
        groupBox_23 = newGroupBox(host, "groupBox_23", 13);
        gridLayout_73 = new QGridLayout(groupBox_23);
        gridLayout_73->setObjectName(QString::fromUtf8("gridLayout_73"));
    }

    void retranslateTargets(const char *context)
    {
        groupBox_23->setTitle(translated(context, "Targets"));
        LCDNumberOfTargets->setStatusTip(translated(context, "Displays the number of targets"));
    }
};

// The form of the range and velocity models' tabs (2340, 8630, 8680) on the parts above.
class Ui_OutputTabForm : public Ui_OutputTop,
                         public Ui_OutputFilterRow,
                         public Ui_OutputSignalRows,
                         public Ui_OutputFilterType,
                         public Ui_OutputTargets
{
public:
    QGroupBox *groupBox_signal;
    QGridLayout *gridLayout_4;
    QGridLayout *gridLayout;
    QGridLayout *gridLayout_5;
    QSpacerItem *horizontalSpacer_7;
    QSpacerItem *horizontalSpacer_8;
    QLedIndicator *LedOutput;

    // Which column of "Target Filter Type" is created first.
    enum class TypeOrder { SmoothingFirst, SingleTargetFirst };

protected:
    // Rows 1 to 3 of the host's layout: the check-box row, the plot grid
    // with both plots placed (lcdRange is created, the form places it), the line.
    void setupPlotRows(QWidget *host, const char *name, int width, int height)
    {
        beginHost(host, name, width, height);
        widgetHistogramRange = new QCustomPlot(host);
        widgetHistogramRange->setObjectName(QString::fromUtf8("widgetHistogramRange"));
        widgetHistogramRange->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        gridLayout_2->addWidget(widgetHistogramRange, 0, 1, 7, 1);
        plot = new QCustomPlot(host);
        plot->setObjectName(QString::fromUtf8("plot"));
        plot->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        gridLayout_2->addWidget(plot, 0, 0, 7, 1);
        lcdRange = new QLCDNumber(host);
        lcdRange->setObjectName(QString::fromUtf8("lcdRange"));
        lcdRange->setFont(pointSize(10));
        lcdRange->setLineWidth(2);
        lcdRange->setMinimumSize(QSize(80, 50));
        addLine(host);
    }

    // The range read-out right of the time plot with seven spacers in column 4.
    void placeRangeReadOut(QSpacerItem *(&spacers)[7])
    {
        lcdRange->setDigitCount(6);
        lcdRange->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
        gridLayout_2->addWidget(lcdRange, 3, 2, 1, 2);
        for (int row = 0; row < 7; ++row) {
            spacers[row] = verticalSpacer40();
            gridLayout_2->addItem(spacers[row], row, 4, 1, 1);
        }
    }

    // Row 4 up to the model's window box: the filter row's spacers, "Target
    // Filter Options" with the signal window in column signalColumn of its grid.
    void beginFilterRow(QWidget *host, int signalColumn)
    {
        beginFilterOptions(host);
        addSignalWindow(signalColumn, {}, false);
    }

    // The filter row's spacers and "Target Filter Options" with its grid.
    void beginFilterOptions(QWidget *host)
    {
        beginFilterRowGrid();
        horizontalSpacer = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer, 0, 2, 1, 1);
        horizontalSpacer_2 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_2, 0, 4, 1, 1);
        horizontalSpacer_3 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_3, 0, 6, 2, 1);
        horizontalSpacer_4 = horizontalSpacer40();
        gridLayoutTargetFilter->addItem(horizontalSpacer_4, 0, 8, 1, 1);
        beginOptionsBox(host);
    }

    // The signal window in column column of "Target Filter Options" (see addSignalRows).
    void addSignalWindow(int column, const SpinSpec &spec, bool byRow)
    {
        groupBox_signal = newGroupBox(groupBoxTargetFilterOptions, "groupBox_signal", 11);
        gridLayout_33 = new QGridLayout(groupBox_signal);
        gridLayout_33->setObjectName(QString::fromUtf8("gridLayout_33"));
        addSignalRows(groupBox_signal, 0, spec, byRow);
        gridLayout_28->addWidget(groupBox_signal, 0, column, 1, 1);
    }

    // After the model's window box: "Target Filter Options" placed, then
    // "Target Filter Type" (its columns in order) and "Targets".
    void finishFilterRow(QWidget *host, TypeOrder order = TypeOrder::SmoothingFirst)
    {
        gridLayoutTargetFilter->addWidget(groupBoxTargetFilterOptions, 0, 7, 1, 1);

        beginFilterType(host);
        gridLayout_4 = new QGridLayout();
        gridLayout_4->setObjectName(QString::fromUtf8("gridLayout_4"));
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        gridLayout_5 = new QGridLayout();
        gridLayout_5->setObjectName(QString::fromUtf8("gridLayout_5"));
        if (order == TypeOrder::SmoothingFirst) {
            addSmoothingColumn();
            addSingleTargetColumn(gridLayout);
            addTypeLine();
        } else {
            addSingleTargetColumn(gridLayout);
            addTypeLine();
            addSmoothingColumn();
        }
        gridLayout_4->addLayout(gridLayout, 4, 0, 1, 1);
        gridLayout_4->addWidget(line_2, 4, 1, 1, 1);
        gridLayout_4->addLayout(gridLayout_5, 4, 2, 1, 1);
        gridLayout_34->addLayout(gridLayout_4, 0, 1, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBoxOutputOptions, 0, 5, 1, 1);

        beginTargets(host);
        LCDNumberOfTargets = newTargetCount(groupBox_23);
        gridLayout_73->addWidget(LCDNumberOfTargets, 1, 0, 1, 1);
        LedOutput = new QLedIndicator(groupBox_23);
        LedOutput->setObjectName(QString::fromUtf8("LedOutput"));
        gridLayout_73->addWidget(LedOutput, 0, 0, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBox_23, 0, 3, 1, 1);
        verticalLayout->addLayout(gridLayoutTargetFilter);
    }

    // The smoothing column of "Target Filter Type".
    void addSmoothingColumn()
    {
        horizontalSpacer_7 = horizontalSpacer40();
        gridLayout_5->addItem(horizontalSpacer_7, 3, 0, 1, 3);
        horizontalSpacer_8 = horizontalSpacer40();
        gridLayout_5->addItem(horizontalSpacer_8, 4, 0, 1, 3);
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
    }

    // The texts of the shared part; context is the model's class name.
    void retranslateShared(QWidget *host, const char *context, std::initializer_list<const char *> comboItems)
    {
        retranslateTop(host, context);
        widgetHistogramRange->setStatusTip(translated(context, "Plot with the range values over time"));
        groupBoxTargetFilterOptions->setTitle(translated(context, "Target Filter Options"));
        groupBox_signal->setTitle(translated(context, "Signal [dB]"));
        retranslateSignalRows(context);
        retranslateFilterType(context, "SingleTargetFilter", comboItems);
        retranslateTargets(context);
    }
};

QT_END_NAMESPACE

#endif // OUTPUTTABFORM_H
