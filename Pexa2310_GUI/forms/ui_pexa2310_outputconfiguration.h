// Form of the 2310 output view (Pexa2310_outputConfiguration), written by
// hand in the shape uic produces on the output-tab form's parts
// (outputtabform.h): target plot, two time plots and read-outs on top;
// "Targets", "Target Filter Type" and "Target Filter Options" below.
// Widgets are created in the order below, which is also the order in which
// the parameter-file writer meets them: never raise() or lower() them.
#ifndef UI_PEXA2310_OUTPUTCONFIGURATION_H
#define UI_PEXA2310_OUTPUTCONFIGURATION_H

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDoubleSpinBox>

#include "outputtabform.h"

// Builds the widget tree of the 2310 output view inside a host widget and fills in its
// translatable texts. setupUi does the construction: helpers inherited from the form parts open
// shared grids and group boxes, and the code here then places its own velocity, range, alpha
// filter and signal widgets into them through inherited pointers. Those pointers are the shared
// state, so a begin call has to come before the first use of the grid or box it provides. Once the
// widgets exist, setupUi calls retranslateUi for the texts and finally connects slots by object
// name.
QT_BEGIN_NAMESPACE

class Ui_Pexa2310_outputConfiguration : public Ui_OutputTop,
                                        public Ui_OutputFilterRow,
                                        public Ui_OutputRangeWindow,
                                        public Ui_OutputSignalRows,
                                        public Ui_OutputFilterType,
                                        public Ui_OutputTargets
{
public:
    // None of these pointers has an initialiser, so they must not be read before setupUi has run.
    // The widgets belong to their Qt parents and the spacers to the layouts they are added to;
    // this class deletes nothing itself, and the pointers dangle once the host widget is
    // destroyed.
    QLCDNumber *lcdVelocity;
    QCustomPlot *widgetHistogramVelocity;
    // One expanding spacer for each of the six rows of the upper grid, all in column 4; setupUi
    // fills them in a loop.
    QSpacerItem *verticalSpacer;
    QSpacerItem *verticalSpacer_2;
    QSpacerItem *verticalSpacer_3;
    QSpacerItem *verticalSpacer_4;
    QSpacerItem *verticalSpacer_5;
    QSpacerItem *verticalSpacer_6;
    QVBoxLayout *verticalLayout_3;
    QLedIndicator *ledOutput1_2;
    QGridLayout *gridLayout_3;
    QLabel *label_velocityFactor;
    QDoubleSpinBox *doubleSpinBoxVelocityFactor;
    QLabel *label_velocityOffset;
    QDoubleSpinBox *doubleSpinBoxVelocityOffset;
    QGridLayout *gridLayout_5;
    QGridLayout *gridLayout_4;
    QGridLayout *gridLayout_6;
    QSpacerItem *horizontalSpacer_7;
    QSpacerItem *horizontalSpacer_8;
    QSpacerItem *horizontalSpacer_9;
    QSpacerItem *horizontalSpacer_10;
    QHBoxLayout *horizontalLayout;
    // Near and far share buttonGroup and therefore exclude each other, although they are drawn as
    // check boxes.
    QCheckBox *checkBoxDistanceNear;
    QCheckBox *checkBoxDistanceFar;
    QGroupBox *groupBox_velcity;
    QGridLayout *gridLayout_19;
    QHBoxLayout *horizontalLayout_20;
    // The two direction boxes belong to no button group, so both, one or neither can be checked.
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
    QHBoxLayout *horizontalLayout_21;
    QSpacerItem *horizontalSpacer_13;
    QButtonGroup *buttonGroup;

    // Expects a fresh host widget. Building goes from the top area through the filter row's three
    // boxes to texts and connections; several members used here are inherited and become usable
    // through the begin and add helpers, so moving a block ahead of its helper would dereference
    // an unset pointer.
    void setupUi(QWidget *Pexa2310_outputConfiguration)
    {
        QWidget *const view = Pexa2310_outputConfiguration;
        // Has to come first: gridLayout_2 receives a widget a few statements further on and is not
        // created in this method.
        beginHost(view, "Pexa2310_outputConfiguration", 1163, 682);
        lcdVelocity = new QLCDNumber(view);
        lcdVelocity->setObjectName(QString::fromUtf8("lcdVelocity"));
        lcdVelocity->setFont(pointSize(12));
        // With the small decimal point off, the point takes up a digit position of its own. A
        // value such as 12.3 therefore fills all four positions set below.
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
        // The target plot covers rows 0 to 5 of column 0. In column 2 the velocity plot takes rows
        // 0 to 2 and the range plot rows 3 to 5, which puts lcdVelocity (row 1) and lcdRange (row
        // 4) beside the middle of their plots.
        gridLayout_2->addWidget(plot, 0, 0, 6, 1);
        widgetHistogramRange = new QCustomPlot(view);
        widgetHistogramRange->setObjectName(QString::fromUtf8("widgetHistogramRange"));
        gridLayout_2->addWidget(widgetHistogramRange, 3, 2, 3, 1);
        widgetHistogramVelocity = new QCustomPlot(view);
        widgetHistogramVelocity->setObjectName(QString::fromUtf8("widgetHistogramVelocity"));
        widgetHistogramVelocity->setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding));
        gridLayout_2->addWidget(widgetHistogramVelocity, 0, 2, 3, 1);
        // Holds the addresses of the members rather than their values, because the loop has to
        // store the new spacers in the members themselves.
        QSpacerItem **const verticalSpacers[] = {&verticalSpacer,   &verticalSpacer_2, &verticalSpacer_3,
                                                 &verticalSpacer_4, &verticalSpacer_5, &verticalSpacer_6};
        // Row 2, for example, stores its spacer in verticalSpacer_3 and adds it at row 2, column
        // 4. Equal expanding spacers in all six rows give both halves of the grid the same
        // vertical stretch. The policies keep column 4 at least 20 wide, while the height of 40 is
        // a hint that may shrink.
        for (int row = 0; row < 6; ++row) {
            *verticalSpacers[row] = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
            gridLayout_2->addItem(*verticalSpacers[row], row, 4, 1, 1);
        }
        addLine(view);

        // gridLayoutTargetFilter must exist from here on. This method fills its columns as
        // follows: spacers in 0, 2, 5 and 7, the targets box in 1, the filter type box in 4 and
        // the filter options box in 6.
        beginFilterRowGrid();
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
        // Supplies groupBox_23, the parent of the indicator and the count display, and
        // gridLayout_73, which arranges them.
        beginTargets(view);
        ledOutput1_2 = new QLedIndicator(groupBox_23);
        ledOutput1_2->setObjectName(QString::fromUtf8("ledOutput1_2"));
        // Equal minimum and maximum sizes pin the indicator to 50 by 50, so the layout cannot
        // stretch it.
        ledOutput1_2->setMinimumSize(QSize(50, 50));
        ledOutput1_2->setMaximumSize(QSize(50, 50));
        gridLayout_73->addWidget(ledOutput1_2, 1, 0, 1, 1);
        LCDNumberOfTargets = newTargetCount(groupBox_23);
        gridLayout_73->addWidget(LCDNumberOfTargets, 2, 0, 1, 1);
        verticalLayout_3->addWidget(groupBox_23);
        // The layout was created without a parent; adding it here hands its ownership to the
        // filter row. It spans both rows 0 and 1.
        gridLayoutTargetFilter->addLayout(verticalLayout_3, 0, 1, 2, 1);

        // "Target Filter Type"
        beginFilterType(view);
        // Grid inside the filter type box: row 3 holds the single target column, the dividing line
        // and the alpha filter side by side, rows 5 and 6 hold the velocity correction, and row 7
        // holds gridLayout_5. It has no parent until it is added to gridLayout_34 at the end of
        // this block.
        gridLayout_3 = new QGridLayout();
        gridLayout_3->setObjectName(QString::fromUtf8("gridLayout_3"));
        label_velocityFactor = new QLabel(groupBoxOutputOptions);
        label_velocityFactor->setObjectName(QString::fromUtf8("label_velocityFactor"));
        label_velocityFactor->setFont(pointSize(7));
        gridLayout_3->addWidget(label_velocityFactor, 5, 0, 1, 1);
        doubleSpinBoxVelocityFactor = new QDoubleSpinBox(groupBoxOutputOptions);
        doubleSpinBoxVelocityFactor->setObjectName(QString::fromUtf8("doubleSpinBoxVelocityFactor"));
        doubleSpinBoxVelocityFactor->setFont(pointSize(7));
        // Decimals come before range and value because QDoubleSpinBox rounds what it is given to
        // the current number of places. With three places an entry of 0.125 is kept; with the
        // default of two it would be rounded.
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
        // The range has to be widened before negative offsets are possible, since the default
        // minimum is 0. No single step is set, so the arrows move by the default of 1.0, unlike
        // the 0.1 of the factor.
        doubleSpinBoxVelocityOffset->setMinimum(-100.0);
        doubleSpinBoxVelocityOffset->setMaximum(100.0);
        doubleSpinBoxVelocityOffset->setValue(0.0);
        gridLayout_3->addWidget(doubleSpinBoxVelocityOffset, 6, 2, 1, 1);
        // Added to row 7 across all three columns, but setupUi puts nothing into it.
        gridLayout_5 = new QGridLayout();
        gridLayout_5->setObjectName(QString::fromUtf8("gridLayout_5"));
        gridLayout_3->addLayout(gridLayout_5, 7, 0, 1, 3);

        gridLayout_4 = new QGridLayout();
        gridLayout_4->setObjectName(QString::fromUtf8("gridLayout_4"));
        gridLayout_4->setVerticalSpacing(6);
        addSingleTargetColumn(gridLayout_4);
        gridLayout_3->addLayout(gridLayout_4, 3, 0, 1, 1);

        // Grid of the alpha filter: heading in row 2, slider over columns 0 and 1 with the spin
        // box in column 2 of row 3, and the two small labels under the slider in row 4. The
        // widgets are not created in that visual order.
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
        // No range is set, so the slider runs over the QSlider default of 0 to 99. That equals the
        // limits given to spinBoxAlphaFilter below; a change to the spin box limits needs an
        // explicit slider range as well.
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
        // Rows for the spacers by index: two above the controls in rows 2 to 4 and two below. For
        // i = 2, horizontalSpacer_9 goes to row 5, spanning all three columns.
        const int alphaSpacerRows[] = {0, 1, 5, 6};
        for (int i = 0; i < 4; ++i) {
            *alphaSpacers[i] = horizontalSpacer40();
            gridLayout_6->addItem(*alphaSpacers[i], alphaSpacerRows[i], 0, 1, 3);
        }
        gridLayout_3->addLayout(gridLayout_6, 3, 2, 1, 1);

        // Has to run before the next statement, which places the inherited line_2 between the two
        // halves of row 3.
        addTypeLine();
        gridLayout_3->addWidget(line_2, 3, 1, 1, 1);
        gridLayout_34->addLayout(gridLayout_3, 2, 0, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBoxOutputOptions, 0, 4, 1, 1);

        // "Target Filter Options"
        beginOptionsBox(view);

        // Supplies groupBox_range, the parent of the near and far boxes, and gridLayout_24, whose
        // row 0 takes them.
        beginRangeWindow(groupBoxTargetFilterOptions);
        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        // A QButtonGroup is exclusive by default: checking far unchecks near and the other way
        // round, and a click on the checked box does not clear it. It is not a widget and has no
        // place in a layout; the view owns it as its parent.
        buttonGroup = new QButtonGroup(view);
        buttonGroup->setObjectName(QString::fromUtf8("buttonGroup"));
        checkBoxDistanceNear = new QCheckBox(groupBox_range);
        buttonGroup->addButton(checkBoxDistanceNear);
        checkBoxDistanceNear->setObjectName(QString::fromUtf8("checkBoxDistanceNear"));
        checkBoxDistanceNear->setFont(pointSize(8));
        // Gives the exclusive group a selection from the start; without it neither range area
        // would be checked until the user clicked one.
        checkBoxDistanceNear->setChecked(true);
        horizontalLayout->addWidget(checkBoxDistanceNear);
        checkBoxDistanceFar = new QCheckBox(groupBox_range);
        buttonGroup->addButton(checkBoxDistanceFar);
        checkBoxDistanceFar->setObjectName(QString::fromUtf8("checkBoxDistanceFar"));
        checkBoxDistanceFar->setFont(pointSize(8));
        horizontalLayout->addWidget(checkBoxDistanceFar);
        gridLayout_24->addLayout(horizontalLayout, 0, 0, 1, 3);
        // The width text is that of the far area even though near is the box checked at start, so
        // the spin boxes have room for 150000.0 after a switch to far.
        addRangeRows(1, 50, 40, 50, 50, spin(widestRange));
        gridLayout_28->addWidget(groupBox_range, 0, 0, 1, 1);

        groupBox_velcity = newGroupBox(groupBoxTargetFilterOptions, "groupBox_velcity", 11);
        // Passing the group box to the constructor installs this grid as the box's own layout.
        // horizontalLayout_20 has no parent and is taken over by the addLayout call further down.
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
        label_48 = windowLabel(groupBox_velcity, gridLayout_19, 1, "label_48");
        // A slider and the spin box of its row get the same pair of numbers, here 250 and 0, and
        // 250 and 250 in the maximum row. Change them together so that the two controls keep
        // agreeing.
        sliderVelocityMin = windowSlider(groupBox_velcity, gridLayout_19, 1, "sliderVelocityMin", 250, 0);
        doubleSpinBoxVelocityMin =
            windowSpin(groupBox_velcity, gridLayout_19, 1, "doubleSpinBoxVelocityMin", 250, 0, spin(widestVelocity));
        label_51 = windowLabel(groupBox_velcity, gridLayout_19, 2, "label_51");
        sliderVelocityMax = windowSlider(groupBox_velcity, gridLayout_19, 2, "sliderVelocityMax", 250, 250);
        doubleSpinBoxVelocityMax =
            windowSpin(groupBox_velcity, gridLayout_19, 2, "doubleSpinBoxVelocityMax", 250, 250, spin(widestVelocity));
        // Within the options box the range window is in column 0, velocity in 2 and signal in 5,
        // with spacers in 1 and 3. This method leaves column 4 unused.
        gridLayout_28->addWidget(groupBox_velcity, 0, 2, 1, 1);
        horizontalSpacer_11 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_11, 0, 1, 1, 1);
        horizontalSpacer_12 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_12, 0, 3, 1, 1);

        groupBox_22 = newGroupBox(groupBoxTargetFilterOptions, "groupBox_22", 11);
        // This grid is an inherited member, yet it is created here, and it is in place before
        // addSignalRows is called for the same group box.
        gridLayout_33 = new QGridLayout(groupBox_22);
        gridLayout_33->setObjectName(QString::fromUtf8("gridLayout_33"));
        horizontalLayout_21 = new QHBoxLayout();
        horizontalLayout_21->setObjectName(QString::fromUtf8("horizontalLayout_21"));
        horizontalSpacer_13 = horizontalSpacer40();
        horizontalLayout_21->addItem(horizontalSpacer_13);
        gridLayout_33->addLayout(horizontalLayout_21, 0, 1, 1, 1);
        addSignalRows(groupBox_22, 1, spin(widestSignal), true);
        gridLayout_28->addWidget(groupBox_22, 0, 5, 1, 1);
        gridLayoutTargetFilter->addWidget(groupBoxTargetFilterOptions, 0, 6, 1, 1);
        // Up to this point the filter row grid is filled but not yet part of verticalLayout; this
        // call appends it there.
        verticalLayout->addLayout(gridLayoutTargetFilter);

        // Must follow all the creation code, because it dereferences the widgets without null
        // checks.
        retranslateUi(Pexa2310_outputConfiguration);

        // Connects host slots named on_objectName_signal to the children with those object names.
        // Renaming a string passed to setObjectName therefore loses a matching slot without a
        // compile error. Running last, it also keeps such slots from firing for the start values
        // set above.
        QMetaObject::connectSlotsByName(Pexa2310_outputConfiguration);
    } // setupUi

    // Creates no widgets in the code shown here and sets texts only, so it can run again after a
    // language change. It must not run before setupUi.
    void retranslateUi(QWidget *Pexa2310_outputConfiguration)
    {
        // Static storage lets the lambda below use the name without capturing it. The string is
        // also part of the key for looking up translations; a text without a translation comes
        // back as its source text.
        static const char context[] = "Pexa2310_outputConfiguration";
        const auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
        retranslateTop(Pexa2310_outputConfiguration, context);
        lcdVelocity->setStatusTip(tr("Target velocity after single target filter"));
        retranslateTargets(context);
        retranslateFilterType(context, "Single Target Filter",
                              {"highest amplitude", "mean velocity", "mean range", "median velocity", "median range",
                               "min velocity", "min range", "max velocity", "max range"});
        retranslatePwmTip(context);
        label_velocityFactor->setText(tr("velocity factor"));
        doubleSpinBoxVelocityFactor->setStatusTip(tr("This factor corrects the measured velocity by the selected value"));
        label_velocityOffset->setText(tr("velocity offset"));
        doubleSpinBoxVelocityOffset->setStatusTip(tr("This offset corrects the measured velocity by the selected value"));
        groupBoxTargetFilterOptions->setTitle(tr("Target Filter Options"));

        retranslateRangeWindow(context);
        checkBoxDistanceNear->setStatusTip(tr("Near range observation with non ambiguous range of 50m"));
        // The line break puts metres above feet in the label. 50 m is 164.04 ft and 150 m is 492.1
        // ft, both shown without decimals.
        checkBoxDistanceNear->setText(tr("0m ... 50m\n0ft ... 164ft"));
        checkBoxDistanceFar->setStatusTip(tr("Far range observation with non ambiguous range of 150m"));
        checkBoxDistanceFar->setText(tr("0m ... 150m\n0ft ... 492ft"));
        // The adjacent literals join into one source string, which is the translation key. Even a
        // small change of wording detaches existing translations. The tip for the direction boxes
        // below is worded differently and is thus a separate key.
        const QString velocityTip =
            tr("Select the \u201cmin\u201d and \u201cmax\u201d velocity limits for the target filter | if receding and "
               "approaching targets are simultaneously active only the \u201cmax\u201d velocity limit is valid");
        const QString directionTip =
            tr("Select the \u201cmin\u201d and \u201cmax\u201d velocity limits for the target filter | if receding AND "
               "approaching are checked only the \u201cmax\u201d velocity limit is valid");
        groupBox_velcity->setTitle(tr("Velocity [km/h]"));
        checkBoxVelocityReceding->setStatusTip(directionTip);
        checkBoxVelocityReceding->setText(tr("receding"));
        checkBoxVelocityApproaching->setStatusTip(directionTip);
        checkBoxVelocityApproaching->setText(tr("approaching"));
        // The casts give all list entries the same type. A braced list of different pointer types
        // would not compile here, because the loop cannot deduce one element type from labels,
        // sliders and spin boxes.
        for (QWidget *w : {static_cast<QWidget *>(label_48), static_cast<QWidget *>(sliderVelocityMin),
                           static_cast<QWidget *>(doubleSpinBoxVelocityMin), static_cast<QWidget *>(label_51),
                           static_cast<QWidget *>(sliderVelocityMax), static_cast<QWidget *>(doubleSpinBoxVelocityMax)})
            w->setStatusTip(velocityTip);
        label_48->setText(tr("min"));
        label_51->setText(tr("max"));
        groupBox_22->setTitle(tr("Signal [dB]"));
        retranslateSignalRows(context);
    } // retranslateUi

private:
    // The widest value of each window in any unit: the far range area's
    // 150 m in millimetres, 250 km/h, 255 dB.
    static constexpr const char *widestRange = "150000.0";
    // Matches the 250 passed to the velocity rows in setupUi. If that limit grows, this text has
    // to grow with it, or the spin boxes are sized for too short a number.
    static constexpr const char *widestVelocity = "250.0";
    static constexpr const char *widestSignal = "255.0";

    // The windows' spin boxes: exactly 55 wide or as the widest text needs,
    // no drops, no keyboard tracking.
    static SpinSpec spin(const char *widest) { return {55, false, false, widest, true}; }
};

namespace Ui {
// Adds nothing to the form class; it provides the name Ui::Pexa2310_outputConfiguration, which a
// view's header can forward declare without including this one.
class Pexa2310_outputConfiguration : public Ui_Pexa2310_outputConfiguration
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2310_OUTPUTCONFIGURATION_H
