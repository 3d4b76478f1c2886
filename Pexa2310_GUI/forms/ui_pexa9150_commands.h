// Form of the multi-beam window (Pexa9150_commands), written by hand in the
// shape uic produces: beam and target selection, the sensor's target filter,
// rotation and beam correction in the top rows, the beam plot below them and
// the five per-beam read-outs at the bottom. The read-out group boxes are
// created in the order 2, 3, 4, 5, 1, which is the order the window finds them.
#ifndef UI_PEXA9150_COMMANDS_H
#define UI_PEXA9150_COMMANDS_H

#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QWidget>

#include <qcustomplot.h>

#include "qledindicator.h"

// Builds the widget tree of the multi-beam window and sets its texts. setupUi creates the
// controls, lays them out in one grid, calls setupBeamGroup five times for the per-beam read-outs,
// then runs retranslateUi and connects slots by name. setupBeamGroup fills in the fields of the
// calling object through references and pointers, while captionNumber supplies the label numbers
// for the object names. The fields hold no valid pointers until setupUi has run, so retranslateUi
// must not be called earlier. The widgets belong to their parent widgets and the spacers to their
// layouts; this class deletes nothing.
QT_BEGIN_NAMESPACE

class Ui_Pexa9150_commands
{
public:
    // gridLayout_5 is the form's own layout and holds a single cell, in which gridLayout arranges
    // the visible parts.
    QGridLayout *gridLayout_5;
    QGridLayout *gridLayout;
    QGroupBox *groupBox_RotmanLens;
    QGridLayout *gridLayout_6;
    QRadioButton *radioButton_Beam1;
    QRadioButton *radioButton_Beam2;
    QRadioButton *radioButton_Beam3;
    QRadioButton *radioButton_Beam4;
    QRadioButton *radioButton_Beam5;
    QRadioButton *radioButton_Beam6;
    QRadioButton *radioButton_Beam7;
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;
    QGroupBox *groupBoxFilterOutput1;
    QGridLayout *gridLayout_3;
    QLabel *label_7;
    QFrame *line_4;
    QLabel *label_8;
    QFrame *line_2;
    QLabel *label_9;
    QLabel *label;
    QDoubleSpinBox *doubleSpinBoxRangeMin;
    QDoubleSpinBox *doubleSpinBoxVelocityMin;
    QComboBox *comboBoxVelocityDirection;
    QComboBox *comboBoxFilterType;
    QLabel *label_4;
    QDoubleSpinBox *doubleSpinBoxRangeMax;
    QDoubleSpinBox *doubleSpinBoxVelocityMax;
    QSpacerItem *horizontalSpacer_3;
    QGroupBox *groupBoxBeamRotation;
    QGridLayout *gridLayout_4;
    QCheckBox *checkBoxBeamRotation;
    QGroupBox *groupBoxTargetSelection;
    QGridLayout *gridLayout_2;
    QRadioButton *radioButtonVelocity;
    QRadioButton *radioButtonVelocityArray;
    QRadioButton *radioButtonTargetArray;
    QRadioButton *radioButtonFilteredTarget;
    QGroupBox *groupBoxBeamCorrection;
    QGridLayout *gridLayout_7;
    QCheckBox *checkBoxBeamCorrection;
    QFrame *line;
    QSpacerItem *horizontalSpacer_4;
    QCustomPlot *plotSpeedMeasurement;
    QSpacerItem *verticalSpacer;
    QSpacerItem *verticalSpacer_2;
    QGridLayout *gridLayout_8;
    // Beam group boxes in the order they are created.
    QGroupBox *BeamGroupBox_2;
    // The numbers in the layout, range label and lamp row names do not match the beam number: beam
    // 2 has gridLayout_10, labelRange_7 and horizontalLayout_3. setupBeamGroup derives the object
    // names from the beam number, so a member passed to the wrong call still compiles but its
    // object name no longer fits.
    QGridLayout *gridLayout_10;
    QLabel *label_6;
    QLabel *labelVelocity_2;
    QLabel *label_11;
    QLabel *labelRange_7;
    QLabel *label_13;
    QLabel *labelAngle_2;
    QLabel *label_14;
    QLabel *labelSignal_2;
    // Caption of the threshold row; the value beside it is a spin box, not a label.
    QLabel *label_15;
    QSpinBox *spinBoxThreshold_2;
    QHBoxLayout *horizontalLayout_3;
    QLedIndicator *led_2;
    QGroupBox *BeamGroupBox_3;
    QGridLayout *gridLayout_11;
    QLabel *label_16;
    QLabel *labelVelocity_3;
    QLabel *label_17;
    QLabel *labelRange_8;
    QLabel *label_18;
    QLabel *labelAngle_3;
    QLabel *label_19;
    QLabel *labelSignal_3;
    QLabel *label_20;
    QSpinBox *spinBoxThreshold_3;
    QHBoxLayout *horizontalLayout_4;
    QLedIndicator *led_3;
    QGroupBox *BeamGroupBox_4;
    QGridLayout *gridLayout_12;
    QLabel *label_21;
    QLabel *labelVelocity_4;
    QLabel *label_22;
    QLabel *labelRange_9;
    QLabel *label_23;
    QLabel *labelAngle_4;
    QLabel *label_24;
    QLabel *labelSignal_4;
    QLabel *label_25;
    QSpinBox *spinBoxThreshold_4;
    QHBoxLayout *horizontalLayout_5;
    QLedIndicator *led_4;
    QGroupBox *BeamGroupBox_5;
    QGridLayout *gridLayout_13;
    QLabel *label_26;
    QLabel *labelVelocity_5;
    QLabel *label_27;
    QLabel *labelRange_10;
    QLabel *label_28;
    QLabel *labelAngle_5;
    QLabel *label_29;
    QLabel *labelSignal_5;
    QLabel *label_30;
    QSpinBox *spinBoxThreshold_5;
    QHBoxLayout *horizontalLayout_6;
    QLedIndicator *led_5;
    // Created last but shown leftmost, because the column follows from the beam number and not
    // from the order of creation.
    QGroupBox *BeamGroupBox_1;
    QGridLayout *gridLayout_9;
    QLabel *label_2;
    QLabel *labelVelocity_1;
    QLabel *label_5;
    QLabel *labelRange_6;
    QLabel *label_10;
    QLabel *labelAngle_1;
    QLabel *label_12;
    QLabel *labelSignal_1;
    QLabel *label_3;
    QSpinBox *spinBoxThreshold_1;
    QHBoxLayout *horizontalLayout_2;
    QLedIndicator *led_1;

    void setupUi(QWidget *Pexa9150_commands)
    {
        // A name the caller has already given is kept; the class name is only the fallback.
        if (Pexa9150_commands->objectName().isEmpty())
            Pexa9150_commands->setObjectName(QString::fromUtf8("Pexa9150_commands"));
        Pexa9150_commands->resize(1108, 549);
        // Set on the group boxes below; the controls inside inherit it from their box, so they
        // need no font of their own.
        QFont font;
        font.setPointSize(8);
        gridLayout_5 = new QGridLayout(Pexa9150_commands);
        gridLayout_5->setObjectName(QString::fromUtf8("gridLayout_5"));
        // Has no parent yet and is adopted by gridLayout_5 at the end. The widgets put into it get
        // Pexa9150_commands as parent explicitly, so they do not depend on that later step.
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));

        groupBox_RotmanLens = new QGroupBox(Pexa9150_commands);
        groupBox_RotmanLens->setObjectName(QString::fromUtf8("groupBox_RotmanLens"));
        groupBox_RotmanLens->setFont(font);
        gridLayout_6 = new QGridLayout(groupBox_RotmanLens);
        gridLayout_6->setObjectName(QString::fromUtf8("gridLayout_6"));
        // Addresses of the member pointers, so the loop can fill the named fields. For i = 2 it
        // creates radioButton_Beam3, puts it in column 2 and stores it through beams[2].
        QRadioButton **beams[] = {&radioButton_Beam1, &radioButton_Beam2, &radioButton_Beam3, &radioButton_Beam4,
                                  &radioButton_Beam5, &radioButton_Beam6, &radioButton_Beam7};
        for (int i = 0; i < 7; ++i) {
            QRadioButton *b = new QRadioButton(groupBox_RotmanLens);
            b->setObjectName(QString::fromUtf8("radioButton_Beam%1").arg(i + 1));
            gridLayout_6->addWidget(b, 0, i, 1, 1);
            *beams[i] = b;
        }
        // Radio buttons with the same parent exclude each other, so one beam is selected from the
        // start and a click moves the selection within this box only.
        radioButton_Beam1->setChecked(true);

        gridLayout->addWidget(groupBox_RotmanLens, 0, 1, 1, 1);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer, 0, 2, 1, 1);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer_2, 0, 3, 1, 1);

        groupBoxFilterOutput1 = new QGroupBox(Pexa9150_commands);
        groupBoxFilterOutput1->setObjectName(QString::fromUtf8("groupBoxFilterOutput1"));
        groupBoxFilterOutput1->setFont(font);
        gridLayout_3 = new QGridLayout(groupBoxFilterOutput1);
        gridLayout_3->setObjectName(QString::fromUtf8("gridLayout_3"));
        // Grid of the filter box: row 0 holds the headings, row 1 the min values and row 2 the max
        // values. Columns 2 and 5 carry vertical lines across the three rows, and the velocity
        // heading covers column 3 for the limits and column 4 for the direction.
        label_7 = new QLabel(groupBoxFilterOutput1);
        label_7->setObjectName(QString::fromUtf8("label_7"));
        label_7->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(label_7, 0, 1, 1, 1);

        line_4 = new QFrame(groupBoxFilterOutput1);
        line_4->setObjectName(QString::fromUtf8("line_4"));
        line_4->setFrameShape(QFrame::VLine);
        line_4->setFrameShadow(QFrame::Sunken);

        gridLayout_3->addWidget(line_4, 0, 2, 3, 1);

        label_8 = new QLabel(groupBoxFilterOutput1);
        label_8->setObjectName(QString::fromUtf8("label_8"));
        label_8->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(label_8, 0, 3, 1, 2);

        line_2 = new QFrame(groupBoxFilterOutput1);
        line_2->setObjectName(QString::fromUtf8("line_2"));
        line_2->setFrameShape(QFrame::VLine);
        line_2->setFrameShadow(QFrame::Sunken);

        gridLayout_3->addWidget(line_2, 0, 5, 3, 1);

        label_9 = new QLabel(groupBoxFilterOutput1);
        label_9->setObjectName(QString::fromUtf8("label_9"));
        label_9->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(label_9, 0, 6, 1, 1);

        label = new QLabel(groupBoxFilterOutput1);
        label->setObjectName(QString::fromUtf8("label"));

        gridLayout_3->addWidget(label, 1, 0, 1, 1);

        doubleSpinBoxRangeMin = new QDoubleSpinBox(groupBoxFilterOutput1);
        doubleSpinBoxRangeMin->setObjectName(QString::fromUtf8("doubleSpinBoxRangeMin"));
        // Decimals come first because QDoubleSpinBox rounds its limits and value to the current
        // number of decimals. The minimum stays at the default 0, so the range runs from 0.000 to
        // 50.000.
        doubleSpinBoxRangeMin->setDecimals(3);
        doubleSpinBoxRangeMin->setMaximum(50.000000000000000);
        doubleSpinBoxRangeMin->setSingleStep(1.000000000000000);

        gridLayout_3->addWidget(doubleSpinBoxRangeMin, 1, 1, 1, 1);

        // The velocity limits are magnitudes from 0 to 8; the direction is chosen in the combo box
        // next to them.
        doubleSpinBoxVelocityMin = new QDoubleSpinBox(groupBoxFilterOutput1);
        doubleSpinBoxVelocityMin->setObjectName(QString::fromUtf8("doubleSpinBoxVelocityMin"));
        doubleSpinBoxVelocityMin->setDecimals(3);
        doubleSpinBoxVelocityMin->setMaximum(8.000000000000000);
        doubleSpinBoxVelocityMin->setSingleStep(0.100000000000000);

        gridLayout_3->addWidget(doubleSpinBoxVelocityMin, 1, 3, 1, 1);

        // Stays empty here; retranslateUi inserts the entries, as it does for comboBoxFilterType.
        comboBoxVelocityDirection = new QComboBox(groupBoxFilterOutput1);
        comboBoxVelocityDirection->setObjectName(QString::fromUtf8("comboBoxVelocityDirection"));

        gridLayout_3->addWidget(comboBoxVelocityDirection, 1, 4, 1, 1);

        comboBoxFilterType = new QComboBox(groupBoxFilterOutput1);
        comboBoxFilterType->setObjectName(QString::fromUtf8("comboBoxFilterType"));

        gridLayout_3->addWidget(comboBoxFilterType, 1, 6, 1, 1);

        label_4 = new QLabel(groupBoxFilterOutput1);
        label_4->setObjectName(QString::fromUtf8("label_4"));

        gridLayout_3->addWidget(label_4, 2, 0, 1, 1);

        doubleSpinBoxRangeMax = new QDoubleSpinBox(groupBoxFilterOutput1);
        doubleSpinBoxRangeMax->setObjectName(QString::fromUtf8("doubleSpinBoxRangeMax"));
        doubleSpinBoxRangeMax->setDecimals(3);
        doubleSpinBoxRangeMax->setMaximum(50.000000000000000);
        doubleSpinBoxRangeMax->setSingleStep(1.000000000000000);
        // The maximum has to admit the value, as setValue clamps to the limits; 5 gives an initial
        // window of 0 to 5 m.
        doubleSpinBoxRangeMax->setValue(5.000000000000000);

        gridLayout_3->addWidget(doubleSpinBoxRangeMax, 2, 1, 1, 1);

        doubleSpinBoxVelocityMax = new QDoubleSpinBox(groupBoxFilterOutput1);
        doubleSpinBoxVelocityMax->setObjectName(QString::fromUtf8("doubleSpinBoxVelocityMax"));
        doubleSpinBoxVelocityMax->setDecimals(3);
        doubleSpinBoxVelocityMax->setMaximum(8.000000000000000);
        doubleSpinBoxVelocityMax->setSingleStep(0.100000000000000);
        // Starts at the upper limit, so the initial window of 0 to 8 m/s covers the whole
        // adjustable span.
        doubleSpinBoxVelocityMax->setValue(8.000000000000000);

        gridLayout_3->addWidget(doubleSpinBoxVelocityMax, 2, 3, 1, 1);


        // Spans rows 0 and 1, so the filter stands beside both the beam selection and the target
        // selection.
        gridLayout->addWidget(groupBoxFilterOutput1, 0, 4, 2, 1);

        // Takes up spare width in column 5 and so keeps rotation and correction in column 6 apart
        // from the filter, in both rows, since a grid column has one width.
        horizontalSpacer_3 = new QSpacerItem(470, 53, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer_3, 0, 5, 1, 1);

        groupBoxBeamRotation = new QGroupBox(Pexa9150_commands);
        groupBoxBeamRotation->setObjectName(QString::fromUtf8("groupBoxBeamRotation"));
        groupBoxBeamRotation->setFont(font);
        gridLayout_4 = new QGridLayout(groupBoxBeamRotation);
        gridLayout_4->setObjectName(QString::fromUtf8("gridLayout_4"));
        checkBoxBeamRotation = new QCheckBox(groupBoxBeamRotation);
        checkBoxBeamRotation->setObjectName(QString::fromUtf8("checkBoxBeamRotation"));

        gridLayout_4->addWidget(checkBoxBeamRotation, 0, 0, 1, 1);


        gridLayout->addWidget(groupBoxBeamRotation, 0, 6, 1, 1);

        groupBoxTargetSelection = new QGroupBox(Pexa9150_commands);
        groupBoxTargetSelection->setObjectName(QString::fromUtf8("groupBoxTargetSelection"));
        groupBoxTargetSelection->setFont(font);
        gridLayout_2 = new QGridLayout(groupBoxTargetSelection);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        // These four exclude each other but not the beam buttons, because they have another parent
        // box.
        radioButtonVelocity = new QRadioButton(groupBoxTargetSelection);
        radioButtonVelocity->setObjectName(QString::fromUtf8("radioButtonVelocity"));
        radioButtonVelocity->setChecked(true);

        gridLayout_2->addWidget(radioButtonVelocity, 0, 0, 1, 1);

        radioButtonVelocityArray = new QRadioButton(groupBoxTargetSelection);
        radioButtonVelocityArray->setObjectName(QString::fromUtf8("radioButtonVelocityArray"));

        gridLayout_2->addWidget(radioButtonVelocityArray, 0, 1, 1, 1);

        radioButtonTargetArray = new QRadioButton(groupBoxTargetSelection);
        radioButtonTargetArray->setObjectName(QString::fromUtf8("radioButtonTargetArray"));

        gridLayout_2->addWidget(radioButtonTargetArray, 0, 2, 1, 1);

        radioButtonFilteredTarget = new QRadioButton(groupBoxTargetSelection);
        radioButtonFilteredTarget->setObjectName(QString::fromUtf8("radioButtonFilteredTarget"));

        gridLayout_2->addWidget(radioButtonFilteredTarget, 0, 3, 1, 1);


        gridLayout->addWidget(groupBoxTargetSelection, 1, 1, 1, 1);

        groupBoxBeamCorrection = new QGroupBox(Pexa9150_commands);
        groupBoxBeamCorrection->setObjectName(QString::fromUtf8("groupBoxBeamCorrection"));
        groupBoxBeamCorrection->setFont(font);
        gridLayout_7 = new QGridLayout(groupBoxBeamCorrection);
        gridLayout_7->setObjectName(QString::fromUtf8("gridLayout_7"));
        checkBoxBeamCorrection = new QCheckBox(groupBoxBeamCorrection);
        checkBoxBeamCorrection->setObjectName(QString::fromUtf8("checkBoxBeamCorrection"));

        gridLayout_7->addWidget(checkBoxBeamCorrection, 0, 0, 1, 1);


        gridLayout->addWidget(groupBoxBeamCorrection, 1, 6, 1, 1);

        // Starts at row 2 and spans three rows, so it runs to the left of the plot and the
        // read-outs and not beside the controls above.
        line = new QFrame(Pexa9150_commands);
        line->setObjectName(QString::fromUtf8("line"));
        line->setMinimumSize(QSize(10, 0));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);

        gridLayout->addWidget(line, 2, 0, 3, 1);

        horizontalSpacer_4 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer_4, 2, 1, 1, 1);

        plotSpeedMeasurement = new QCustomPlot(Pexa9150_commands);
        plotSpeedMeasurement->setObjectName(QString::fromUtf8("plotSpeedMeasurement"));
        // Expanding both ways lets the plot take the extra space when the window grows. The
        // height-for-width flag is copied from the widget's present policy because a new
        // QSizePolicy starts without it.
        QSizePolicy sizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        sizePolicy.setHorizontalStretch(0);
        sizePolicy.setVerticalStretch(0);
        sizePolicy.setHeightForWidth(plotSpeedMeasurement->sizePolicy().hasHeightForWidth());
        plotSpeedMeasurement->setSizePolicy(sizePolicy);

        // Columns 1 to 6, the same span as the read-outs in row 4, so the two line up.
        gridLayout->addWidget(plotSpeedMeasurement, 3, 1, 1, 6);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        gridLayout->addItem(verticalSpacer, 3, 7, 1, 1);

        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        gridLayout->addItem(verticalSpacer_2, 4, 7, 1, 1);

        gridLayout_8 = new QGridLayout();
        gridLayout_8->setObjectName(QString::fromUtf8("gridLayout_8"));
        // The captions go in as addresses of the members in row order: velocity, range, angle,
        // signal, threshold. That order has to match captionNumber and the lists in retranslateUi,
        // otherwise a label gets another row's object name or text. The order of the five calls
        // also sets the default tab order.
        setupBeamGroup(Pexa9150_commands, gridLayout_8, font, 2, BeamGroupBox_2, gridLayout_10,
                       {&label_6, &label_11, &label_13, &label_14, &label_15},
                       labelVelocity_2, labelRange_7, labelAngle_2, labelSignal_2, spinBoxThreshold_2,
                       horizontalLayout_3, led_2);
        setupBeamGroup(Pexa9150_commands, gridLayout_8, font, 3, BeamGroupBox_3, gridLayout_11,
                       {&label_16, &label_17, &label_18, &label_19, &label_20},
                       labelVelocity_3, labelRange_8, labelAngle_3, labelSignal_3, spinBoxThreshold_3,
                       horizontalLayout_4, led_3);
        setupBeamGroup(Pexa9150_commands, gridLayout_8, font, 4, BeamGroupBox_4, gridLayout_12,
                       {&label_21, &label_22, &label_23, &label_24, &label_25},
                       labelVelocity_4, labelRange_9, labelAngle_4, labelSignal_4, spinBoxThreshold_4,
                       horizontalLayout_5, led_4);
        setupBeamGroup(Pexa9150_commands, gridLayout_8, font, 5, BeamGroupBox_5, gridLayout_13,
                       {&label_26, &label_27, &label_28, &label_29, &label_30},
                       labelVelocity_5, labelRange_10, labelAngle_5, labelSignal_5, spinBoxThreshold_5,
                       horizontalLayout_6, led_5);
        setupBeamGroup(Pexa9150_commands, gridLayout_8, font, 1, BeamGroupBox_1, gridLayout_9,
                       {&label_2, &label_5, &label_10, &label_12, &label_3},
                       labelVelocity_1, labelRange_6, labelAngle_1, labelSignal_1, spinBoxThreshold_1,
                       horizontalLayout_2, led_1);

        // Only now does gridLayout_8 get a parent; the boxes inside were created with the form as
        // parent and do not depend on it.
        gridLayout->addLayout(gridLayout_8, 4, 1, 1, 6);


        gridLayout_5->addLayout(gridLayout, 0, 0, 1, 1);


        // Needs the widgets created above, as it writes through their pointers. It comes before
        // connectSlotsByName, so the first filling of the combo boxes does not reach slots
        // connected by name.
        retranslateUi(Pexa9150_commands);

        // Matches slots by the pattern on_objectname_signal, so renaming an object also cuts such
        // a connection without a compile error.
        QMetaObject::connectSlotsByName(Pexa9150_commands);
    } // setupUi

    // Can be called again after a language change. The source text together with the context
    // Pexa9150_commands is the key for the lookup, and a text without a translation is shown as it
    // stands here.
    void retranslateUi(QWidget *Pexa9150_commands)
    {
        Pexa9150_commands->setWindowTitle(QCoreApplication::translate("Pexa9150_commands", "Form", nullptr));
        groupBox_RotmanLens->setTitle(QCoreApplication::translate("Pexa9150_commands", "Beam selection", nullptr));
        radioButton_Beam1->setText(QCoreApplication::translate("Pexa9150_commands", "1", nullptr));
        radioButton_Beam2->setText(QCoreApplication::translate("Pexa9150_commands", "2", nullptr));
        radioButton_Beam3->setText(QCoreApplication::translate("Pexa9150_commands", "3", nullptr));
        radioButton_Beam4->setText(QCoreApplication::translate("Pexa9150_commands", "4", nullptr));
        radioButton_Beam5->setText(QCoreApplication::translate("Pexa9150_commands", "5", nullptr));
        radioButton_Beam6->setText(QCoreApplication::translate("Pexa9150_commands", "6", nullptr));
        radioButton_Beam7->setText(QCoreApplication::translate("Pexa9150_commands", "7", nullptr));
        groupBoxFilterOutput1->setTitle(QCoreApplication::translate("Pexa9150_commands", "Filter", nullptr));
        label_7->setText(QCoreApplication::translate("Pexa9150_commands", "range [m]", nullptr));
        label_8->setText(QCoreApplication::translate("Pexa9150_commands", "velocity [m/s]", nullptr));
        label_9->setText(QCoreApplication::translate("Pexa9150_commands", "filtertype", nullptr));
        label->setText(QCoreApplication::translate("Pexa9150_commands", "min", nullptr));
        // Emptied first, so a repeated call does not double the entries. The selection falls back
        // to index 0, here both; 1 is receding and 2 approaching.
        comboBoxVelocityDirection->clear();
        comboBoxVelocityDirection->insertItems(0, QStringList()
            << QCoreApplication::translate("Pexa9150_commands", "both", nullptr)
            << QCoreApplication::translate("Pexa9150_commands", "receding", nullptr)
            << QCoreApplication::translate("Pexa9150_commands", "approaching", nullptr)
        );
        // The same refill: index 0 is median, 1 mean and 2 highest.
        comboBoxFilterType->clear();
        comboBoxFilterType->insertItems(0, QStringList()
            << QCoreApplication::translate("Pexa9150_commands", "median", nullptr)
            << QCoreApplication::translate("Pexa9150_commands", "mean", nullptr)
            << QCoreApplication::translate("Pexa9150_commands", "highest", nullptr)
        );
        label_4->setText(QCoreApplication::translate("Pexa9150_commands", "max", nullptr));
        groupBoxBeamRotation->setTitle(QCoreApplication::translate("Pexa9150_commands", "Beam Rotation", nullptr));
        checkBoxBeamRotation->setText(QCoreApplication::translate("Pexa9150_commands", "activate", nullptr));
        groupBoxTargetSelection->setTitle(QCoreApplication::translate("Pexa9150_commands", "Target selection", nullptr));
        radioButtonVelocity->setText(QCoreApplication::translate("Pexa9150_commands", "velocity", nullptr));
        radioButtonVelocityArray->setText(QCoreApplication::translate("Pexa9150_commands", "velocity array", nullptr));
        radioButtonTargetArray->setText(QCoreApplication::translate("Pexa9150_commands", "target array", nullptr));
        radioButtonFilteredTarget->setText(QCoreApplication::translate("Pexa9150_commands", "filtered target", nullptr));
        groupBoxBeamCorrection->setTitle(QCoreApplication::translate("Pexa9150_commands", "Beam Correction", nullptr));
        checkBoxBeamCorrection->setText(QCoreApplication::translate("Pexa9150_commands", "activate", nullptr));
#if QT_CONFIG(statustip)
        plotSpeedMeasurement->setStatusTip(QString());
#endif // QT_CONFIG(statustip)
        // Passes the pointers themselves, not their addresses, since the labels exist by now. The
        // lists repeat the row order used in setupUi.
        retranslateBeamGroup(BeamGroupBox_2, 2, {label_6, label_11, label_13, label_14, label_15});
        retranslateBeamGroup(BeamGroupBox_3, 3, {label_16, label_17, label_18, label_19, label_20});
        retranslateBeamGroup(BeamGroupBox_4, 4, {label_21, label_22, label_23, label_24, label_25});
        retranslateBeamGroup(BeamGroupBox_5, 5, {label_26, label_27, label_28, label_29, label_30});
        retranslateBeamGroup(BeamGroupBox_1, 1, {label_2, label_5, label_10, label_12, label_3});
    } // retranslateUi

private:
    // One read-out group: captions in column 0 and values in column 1 of rows
    // 0 to 4, the lamp between two spacers in row 5.
    static void setupBeamGroup(QWidget *host, QGridLayout *groups, const QFont &font, int n, QGroupBox *&box, QGridLayout *&grid,
                               std::initializer_list<QLabel **> captions, QLabel *&velocity, QLabel *&range,
                               QLabel *&angle, QLabel *&signal, QSpinBox *&threshold, QHBoxLayout *&lampRow,
                               QLedIndicator *&led)
    {
        // Group n's grid is gridLayout_9 + (n - 1), its lamp row horizontalLayout_(n + 1);
        // the range labels run from labelRange_6.
        box = new QGroupBox(host);
        // For n = 3 the names are BeamGroupBox_3, gridLayout_11, labelRange_8 and
        // horizontalLayout_4. box is a reference to the member, so the assignment above has
        // already filled the form's field.
        box->setObjectName(QString::fromUtf8("BeamGroupBox_%1").arg(n));
        box->setFont(font);
        grid = new QGridLayout(box);
        grid->setObjectName(QString::fromUtf8("gridLayout_%1").arg(8 + n));
        // Pairs with valueNames by row. Both have four entries, one fewer than the captions,
        // because the threshold row has no value label.
        QLabel **values[] = {&velocity, &range, &angle, &signal};
        const QString valueNames[] = {QString::fromUtf8("labelVelocity_%1").arg(n),
                                      QString::fromUtf8("labelRange_%1").arg(5 + n),
                                      QString::fromUtf8("labelAngle_%1").arg(n),
                                      QString::fromUtf8("labelSignal_%1").arg(n)};
        int row = 0;
        for (QLabel **caption : captions) {
            QLabel *c = new QLabel(box);
            // In group 2, row 1 gives label_11 from the table; in group 4, row 3 gives label_24 by
            // calculation.
            c->setObjectName(QString::fromUtf8("label_%1").arg(captionNumber(n, row)));
            grid->addWidget(c, row, 0, 1, 1);
            *caption = c;
            // Keeps row 4 from reading past the four-element arrays; its column 1 is filled by the
            // threshold box below.
            if (row < 4) {
                QLabel *v = new QLabel(box);
                v->setObjectName(valueNames[row]);
                grid->addWidget(v, row, 1, 1, 1);
                *values[row] = v;
            }
            ++row;
        }
        threshold = new QSpinBox(box);
        threshold->setObjectName(QString::fromUtf8("spinBoxThreshold_%1").arg(n));
        // Without keyboard tracking valueChanged is not sent for each typed digit: entering 120
        // reports 120 once at the end, not 1, 12 and 120.
        threshold->setKeyboardTracking(false);
        // The minimum stays at the default 0, so thresholds run from 0 to 300.
        threshold->setMaximum(300);

        grid->addWidget(threshold, 4, 1, 1, 1);

        lampRow = new QHBoxLayout();
        lampRow->setObjectName(QString::fromUtf8("horizontalLayout_%1").arg(n + 1));
        // An equal expanding spacer on either side keeps the lamp centred. The layout owns both,
        // so no field is kept for them.
        lampRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        led = new QLedIndicator(box);
        led->setObjectName(QString::fromUtf8("led_%1").arg(n));
        lampRow->addWidget(led);
        lampRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

        // Row 5 spans both columns, so the lamp is centred under the whole group and not under the
        // captions.
        grid->addLayout(lampRow, 5, 0, 1, 2);

        // n - 1 puts beam 1 in column 0 and beam 5 in column 4, whatever the order of the calls.
        groups->addWidget(box, 0, n - 1, 1, 1);
    }

    // The caption labels: label_2, 5, 10, 12, 3 (group 1), label_6, 11, 13,
    // 14, 15 (group 2), then label_16 upwards, five per group.
    static int captionNumber(int group, int row)
    {
        // The numbers of groups 1 and 2 follow no regular step and need the table; its first index
        // is group - 1. The callers pass groups 1 to 5 and rows 0 to 4, which the indexes rely on.
        static const int first[2][5] = {{2, 5, 10, 12, 3}, {6, 11, 13, 14, 15}};
        if (group <= 2)
            return first[group - 1][row];
        // Group 3, row 0 gives 16 and group 5, row 4 gives 16 + 10 + 4 = 30, the last caption.
        return 16 + (group - 3) * 5 + row;
    }

    static void retranslateBeamGroup(QGroupBox *box, int n, std::initializer_list<QLabel *> captions)
    {
        // The number is put in after the lookup, so the five boxes share one translatable text.
        box->setTitle(QCoreApplication::translate("Pexa9150_commands", "Beam %1", nullptr).arg(n));
        // In row order, matching the captions list; row++ steps through both, so a list may have
        // at most five labels.
        const char *texts[] = {"Velocity:", "Range:", "Angle:", "Signal:", "Threshold"};
        int row = 0;
        for (QLabel *c : captions)
            c->setText(QCoreApplication::translate("Pexa9150_commands", texts[row++], nullptr));
    }
};

namespace Ui {
    // Adds nothing; it gives the form its Ui:: name, the one under which uic output is normally
    // used and can be forward declared.
    class Pexa9150_commands: public Ui_Pexa9150_commands {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA9150_COMMANDS_H
