// Form of the detection view (DetectionConfiguration), written by hand in the
// shape uic produces: the plot on top; below it the threshold group (left
// half detection type, algorithm, interval, offset and bins; right half FFT
// Rx2 and the slider rows margin left, margin right, alpha and beta), the
// per-bin points, the two line filters and the detection count, with the
// user envelope under the threshold group.
#ifndef UI_DETECTIONCONFIGURATION_H
#define UI_DETECTIONCONFIGURATION_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLCDNumber>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <qcustomplot.h>

#include "bouncingspinbox.h"

// Builds and labels the detection view's form. The class is no widget itself but a set of
// pointers: setupUi creates the child widgets inside the widget passed in, stores them in the
// members, places them in nested layouts, then calls retranslateUi for the visible texts and
// finally lets Qt connect slots by object name. Ranges and start values are set in setupUi, while
// captions, suffixes and tips are set in retranslateUi, which can run again later. No slider is
// linked to its spin box here, so code using the form has to keep such pairs in step.
QT_BEGIN_NAMESPACE

class Ui_DetectionConfiguration
{
public:
    // None of these pointers has an initialiser, so they mean nothing until setupUi has run. The
    // widgets belong to the Qt parent tree: deleting the widget given to setupUi deletes them and
    // leaves these pointers dangling, while destroying this object deletes no widget.
    QVBoxLayout *verticalLayout;
    QCustomPlot *plotDetection;
    QGridLayout *gridLayout;
    // This is the threshold group. Its grid has five rows and five columns: columns 0 and 1 hold a
    // caption and a spin box, columns 2 to 4 a caption, a slider and a spin box.
    QGroupBox *groupBox;
    QGridLayout *gridLayout_threshold;
    QLabel *label_thldDetectionType;
    QSpinBox *spinBox_thldDetectionType;
    QLabel *label_FFT_Rx2;
    QCheckBox *checkBox_FFT_Rx2;
    QLabel *label_thldAlgorithm;
    QSpinBox *spinBox_thldAlgorithm;
    QLabel *label_thldMarginLeft;
    QSlider *slider_thldMarginLeft;
    bouncingSpinBox *spinBox_thldMarginLeft;
    QLabel *label_thldWindowInterval;
    QSpinBox *spinBox_thldWindowInterval;
    QLabel *label_thldMarginRight;
    QSlider *slider_thldMarginRight;
    bouncingSpinBox *spinBox_thldMarginRight;
    QLabel *label_thldOffset;
    QSpinBox *spinBox_thldOffset;
    // The name has no d after thl, unlike its neighbours, and the object name is spelled the same
    // way. Code that looks the label up by name must use this spelling.
    QLabel *label_thlAlpha;
    QSlider *slider_thldAlpha;
    bouncingSpinBox *spinBox_thldAlpha;
    QLabel *label_thldBins;
    QSpinBox *spinBox_thldBins;
    QLabel *label_thldBeta;
    QSlider *slider_thldBeta;
    bouncingSpinBox *spinBox_thldBeta;
    QGroupBox *groupBoxBiasThreshold;
    QGridLayout *gridLayout_bias;
    // These five labels are the column captions of the bias group. Their numbers skip 5 and 6,
    // which are used in the second line filter, so a label's number does not give its column.
    QLabel *label_2;
    QLabel *label_3;
    QLabel *label_4;
    QLabel *label_7;
    QLabel *label_8;
    QSpinBox *spinBoxBin0;
    QSpinBox *spinBoxBin1;
    QSpinBox *spinBoxBin2;
    QSpinBox *spinBoxBin3;
    QSpinBox *spinBoxBin4;
    QSpinBox *spinBoxThld0;
    QSpinBox *spinBoxThld1;
    QSpinBox *spinBoxThld2;
    QSpinBox *spinBoxThld3;
    QSpinBox *spinBoxThld4;
    // Despite the suffix this is a group box with a check mark in its title, so it offers the
    // QGroupBox interface (isChecked, toggled, clicked) and not that of QCheckBox.
    QGroupBox *lineFilter1_checkBox;
    QGridLayout *gridLayout_lineFilter1;
    QLabel *label_11;
    QSlider *lineFilter1Slider;
    // The capital L is part of the object name too, while the slider beside it starts with a small
    // l. Slots found by name are matched case-sensitively, so a handler has to be called
    // on_LineFilter1spinBox_ followed by the signal.
    bouncingSpinBox *LineFilter1spinBox;
    QLabel *label_12;
    QSlider *lineFilter1_OffsetSlider;
    bouncingSpinBox *lineFilter1_OffsetSpinBox;
    QGroupBox *lineFilter2_checkBox;
    QGridLayout *gridLayout_lineFilter2;
    QLabel *label_5;
    QSlider *lineFilter2Slider;
    bouncingSpinBox *LineFilter2spinBox;
    QLabel *label_6;
    QSlider *lineFilter2_OffsetSlider;
    bouncingSpinBox *lineFilter2_OffsetSpinBox;
    QGroupBox *groupBox_3;
    QVBoxLayout *verticalLayout_detections;
    QLCDNumber *numberOfDetections_LCD;
    QGroupBox *groupBoxEnvelope;
    QGridLayout *gridLayout_envelope;
    QSpinBox *spinBoxUserEnvelopCycles;
    QPushButton *pushButtonUserEnvelopCalib;
    QLabel *label;
    QCheckBox *checkBoxUserEnvelope;
    QSpacerItem *horizontalSpacer;

    // Call this once for each widget, before any member is used. A second call on the same widget
    // would create a second set of children, and Qt would refuse the new top-level layout because
    // the widget already has one. Within a group the default Tab order follows the order of
    // creation, not the grid position, so moving a block here also changes keyboard navigation.
    void setupUi(QWidget *DetectionConfiguration)
    {
        // A name the caller has already given to the widget is kept; the default is used only when
        // there is none.
        if (DetectionConfiguration->objectName().isEmpty())
            DetectionConfiguration->setObjectName(QString::fromUtf8("DetectionConfiguration"));
        // This is only a starting size. The layouts recompute the children whenever the widget is
        // resized or placed into another layout.
        DetectionConfiguration->resize(1200, 760);
        // Passing the widget to the constructor installs this as its top-level layout, so it
        // controls the geometry of the plot and of the grid of groups below.
        verticalLayout = new QVBoxLayout(DetectionConfiguration);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));

        plotDetection = new QCustomPlot(DetectionConfiguration);
        plotDetection->setObjectName(QString::fromUtf8("plotDetection"));
        // The plot is the only item in the vertical layout with a stretch factor. Extra height
        // therefore goes to the plot, and the row of groups stays near its preferred height.
        // Without the stretch both would compete for the space.
        QSizePolicy plotPolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        plotPolicy.setVerticalStretch(1);
        plotDetection->setSizePolicy(plotPolicy);
        // The minimum keeps the plot readable when the window shrinks, and it also raises the
        // minimum size that the layout asks of the whole form.
        plotDetection->setMinimumSize(QSize(400, 300));

        verticalLayout->addWidget(plotDetection);

        // This grid is made without a parent and gets one only when it is added to verticalLayout
        // near the end. The group boxes can be added to it before that because each already has
        // the form widget as its parent.
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));

        // Threshold: the left half the spin boxes, the right half the slider rows.
        groupBox = new QGroupBox(DetectionConfiguration);
        groupBox->setObjectName(QString::fromUtf8("groupBox"));
        gridLayout_threshold = new QGridLayout(groupBox);
        gridLayout_threshold->setObjectName(QString::fromUtf8("gridLayout_threshold"));

        // The threshold rows are created from the bottom up: row 4 first, then 3, 1 and 2, and
        // afterwards the left half. The row and column arguments decide where each widget appears,
        // so the order of these blocks affects only the Tab order.
        label_thldBeta = new QLabel(groupBox);
        label_thldBeta->setObjectName(QString::fromUtf8("label_thldBeta"));
        gridLayout_threshold->addWidget(label_thldBeta, 4, 2, 1, 1);
        slider_thldBeta = new QSlider(groupBox);
        slider_thldBeta->setObjectName(QString::fromUtf8("slider_thldBeta"));
        slider_thldBeta->setMinimum(-30);
        slider_thldBeta->setMaximum(30);
        // A QSlider is vertical unless told otherwise, so each slider in this form needs this call
        // to fit its row.
        slider_thldBeta->setOrientation(Qt::Horizontal);
        gridLayout_threshold->addWidget(slider_thldBeta, 4, 3, 1, 1);
        spinBox_thldBeta = new bouncingSpinBox(groupBox);
        spinBox_thldBeta->setObjectName(QString::fromUtf8("spinBox_thldBeta"));
        spinBox_thldBeta->setMinimum(-100);
        spinBox_thldBeta->setMaximum(100);
        gridLayout_threshold->addWidget(spinBox_thldBeta, 4, 4, 1, 1);

        label_thlAlpha = new QLabel(groupBox);
        label_thlAlpha->setObjectName(QString::fromUtf8("label_thlAlpha"));
        gridLayout_threshold->addWidget(label_thlAlpha, 3, 2, 1, 1);
        slider_thldAlpha = new QSlider(groupBox);
        slider_thldAlpha->setObjectName(QString::fromUtf8("slider_thldAlpha"));
        // The range is symmetric around zero, and a new slider stands at 0, so it starts in the
        // middle. The spin box in this row has the same limits, which lets a value pass between
        // the two without being clipped.
        slider_thldAlpha->setMinimum(-30);
        slider_thldAlpha->setMaximum(30);
        slider_thldAlpha->setOrientation(Qt::Horizontal);
        gridLayout_threshold->addWidget(slider_thldAlpha, 3, 3, 1, 1);
        spinBox_thldAlpha = new bouncingSpinBox(groupBox);
        spinBox_thldAlpha->setObjectName(QString::fromUtf8("spinBox_thldAlpha"));
        spinBox_thldAlpha->setMinimum(-30);
        spinBox_thldAlpha->setMaximum(30);
        gridLayout_threshold->addWidget(spinBox_thldAlpha, 3, 4, 1, 1);

        label_thldMarginLeft = new QLabel(groupBox);
        label_thldMarginLeft->setObjectName(QString::fromUtf8("label_thldMarginLeft"));
        gridLayout_threshold->addWidget(label_thldMarginLeft, 1, 2, 1, 1);
        slider_thldMarginLeft = new QSlider(groupBox);
        slider_thldMarginLeft->setObjectName(QString::fromUtf8("slider_thldMarginLeft"));
        // Both limits have to be set, because a QSlider covers 0 to 99 by default and could not
        // take a negative margin.
        slider_thldMarginLeft->setMinimum(-30);
        slider_thldMarginLeft->setMaximum(30);
        slider_thldMarginLeft->setOrientation(Qt::Horizontal);
        gridLayout_threshold->addWidget(slider_thldMarginLeft, 1, 3, 1, 1);
        spinBox_thldMarginLeft = new bouncingSpinBox(groupBox);
        spinBox_thldMarginLeft->setObjectName(QString::fromUtf8("spinBox_thldMarginLeft"));
        // The spin box repeats the slider's limits of -30 to 30. If one of the two ranges is
        // changed alone, a value copied across can be clamped: 40 sent to a slider that ends at 30
        // becomes 30.
        spinBox_thldMarginLeft->setMinimum(-30);
        spinBox_thldMarginLeft->setMaximum(30);
        gridLayout_threshold->addWidget(spinBox_thldMarginLeft, 1, 4, 1, 1);

        label_thldMarginRight = new QLabel(groupBox);
        label_thldMarginRight->setObjectName(QString::fromUtf8("label_thldMarginRight"));
        gridLayout_threshold->addWidget(label_thldMarginRight, 2, 2, 1, 1);
        slider_thldMarginRight = new QSlider(groupBox);
        slider_thldMarginRight->setObjectName(QString::fromUtf8("slider_thldMarginRight"));
        // These are the same limits as in the margin left row. The two margins are separate
        // controls, and nothing in this form ties one to the other.
        slider_thldMarginRight->setMinimum(-30);
        slider_thldMarginRight->setMaximum(30);
        slider_thldMarginRight->setOrientation(Qt::Horizontal);
        gridLayout_threshold->addWidget(slider_thldMarginRight, 2, 3, 1, 1);
        spinBox_thldMarginRight = new bouncingSpinBox(groupBox);
        spinBox_thldMarginRight->setObjectName(QString::fromUtf8("spinBox_thldMarginRight"));
        spinBox_thldMarginRight->setMinimum(-30);
        spinBox_thldMarginRight->setMaximum(30);
        gridLayout_threshold->addWidget(spinBox_thldMarginRight, 2, 4, 1, 1);

        // From here the left half is filled, with the caption in column 0 and the spin box in
        // column 1. Offset and bins take rows 3 and 4, level with alpha and beta.
        label_thldOffset = new QLabel(groupBox);
        label_thldOffset->setObjectName(QString::fromUtf8("label_thldOffset"));
        gridLayout_threshold->addWidget(label_thldOffset, 3, 0, 1, 1);
        spinBox_thldOffset = new QSpinBox(groupBox);
        spinBox_thldOffset->setObjectName(QString::fromUtf8("spinBox_thldOffset"));
        spinBox_thldOffset->setMinimum(0);
        // The default upper limit of a QSpinBox is 99, so 100 can be entered only because of this
        // line. Zero is the lowest offset, which means it can raise but not carry a negative sign.
        spinBox_thldOffset->setMaximum(100);
        gridLayout_threshold->addWidget(spinBox_thldOffset, 3, 1, 1, 1);
        label_thldBins = new QLabel(groupBox);
        label_thldBins->setObjectName(QString::fromUtf8("label_thldBins"));
        gridLayout_threshold->addWidget(label_thldBins, 4, 0, 1, 1);
        spinBox_thldBins = new QSpinBox(groupBox);
        spinBox_thldBins->setObjectName(QString::fromUtf8("spinBox_thldBins"));
        // A minimum of 1 rules out a count of zero. Setting it already lifts the initial 0 to 1,
        // so the setValue call below just states the start value openly.
        spinBox_thldBins->setMinimum(1);
        spinBox_thldBins->setMaximum(50);
        spinBox_thldBins->setValue(1);
        gridLayout_threshold->addWidget(spinBox_thldBins, 4, 1, 1, 1);

        label_thldDetectionType = new QLabel(groupBox);
        label_thldDetectionType->setObjectName(QString::fromUtf8("label_thldDetectionType"));
        gridLayout_threshold->addWidget(label_thldDetectionType, 0, 0, 1, 1);
        spinBox_thldDetectionType = new QSpinBox(groupBox);
        spinBox_thldDetectionType->setObjectName(QString::fromUtf8("spinBox_thldDetectionType"));
        spinBox_thldDetectionType->setMinimum(0);
        // The limits must match the list in the tool tip set by retranslateUi, which explains the
        // values 0 to 3. A new type needs a higher maximum here and another entry there.
        spinBox_thldDetectionType->setMaximum(3);
        // The form starts with type 3, which the tool tip describes as the highest amplitude. The
        // value is set after the maximum, since a value outside the current range is clamped.
        spinBox_thldDetectionType->setValue(3);
        gridLayout_threshold->addWidget(spinBox_thldDetectionType, 0, 1, 1, 1);
        label_thldAlgorithm = new QLabel(groupBox);
        label_thldAlgorithm->setObjectName(QString::fromUtf8("label_thldAlgorithm"));
        gridLayout_threshold->addWidget(label_thldAlgorithm, 1, 0, 1, 1);
        spinBox_thldAlgorithm = new QSpinBox(groupBox);
        spinBox_thldAlgorithm->setObjectName(QString::fromUtf8("spinBox_thldAlgorithm"));
        spinBox_thldAlgorithm->setMinimum(0);
        // The tool tip names three algorithms, 0 to 2. A larger number is clamped, so setValue(5)
        // would select 2 instead of being rejected.
        spinBox_thldAlgorithm->setMaximum(2);
        spinBox_thldAlgorithm->setValue(0);
        gridLayout_threshold->addWidget(spinBox_thldAlgorithm, 1, 1, 1, 1);
        label_thldWindowInterval = new QLabel(groupBox);
        label_thldWindowInterval->setObjectName(QString::fromUtf8("label_thldWindowInterval"));
        gridLayout_threshold->addWidget(label_thldWindowInterval, 2, 0, 1, 1);
        spinBox_thldWindowInterval = new QSpinBox(groupBox);
        spinBox_thldWindowInterval->setObjectName(QString::fromUtf8("spinBox_thldWindowInterval"));
        spinBox_thldWindowInterval->setMinimum(1);
        spinBox_thldWindowInterval->setMaximum(100);
        // The interval starts at 20 within 1 to 100. This happens before slots are connected by
        // name at the end of setupUi, so those slots are not called for this start value or the
        // others set here.
        spinBox_thldWindowInterval->setValue(20);
        gridLayout_threshold->addWidget(spinBox_thldWindowInterval, 2, 1, 1, 1);

        // The caption is a label of its own in column 2 and the check box beside it carries no
        // text, which keeps it in line with the slider rows below. A click on the caption
        // therefore does not toggle the box.
        label_FFT_Rx2 = new QLabel(groupBox);
        label_FFT_Rx2->setObjectName(QString::fromUtf8("label_FFT_Rx2"));
        gridLayout_threshold->addWidget(label_FFT_Rx2, 0, 2, 1, 1);
        checkBox_FFT_Rx2 = new QCheckBox(groupBox);
        checkBox_FFT_Rx2->setObjectName(QString::fromUtf8("checkBox_FFT_Rx2"));
        gridLayout_threshold->addWidget(checkBox_FFT_Rx2, 0, 3, 1, 1);

        // In the outer grid row 0 holds, from left to right, threshold, bias threshold, line
        // filter 1, line filter 2, detections and a spacer. The groups are not created in that
        // order, so read the column argument of each addWidget call.
        gridLayout->addWidget(groupBox, 0, 0, 1, 1);

        lineFilter1_checkBox = new QGroupBox(DetectionConfiguration);
        lineFilter1_checkBox->setObjectName(QString::fromUtf8("lineFilter1_checkBox"));
        // Checkable has to come before the checked state: making the group checkable turns it on,
        // and setChecked has no effect on a group that is not checkable. While the box is
        // unchecked, Qt disables the slider and spin boxes inside it.
        lineFilter1_checkBox->setCheckable(true);
        lineFilter1_checkBox->setChecked(false);
        gridLayout_lineFilter1 = new QGridLayout(lineFilter1_checkBox);
        gridLayout_lineFilter1->setObjectName(QString::fromUtf8("gridLayout_lineFilter1"));
        label_11 = new QLabel(lineFilter1_checkBox);
        label_11->setObjectName(QString::fromUtf8("label_11"));
        gridLayout_lineFilter1->addWidget(label_11, 0, 0, 1, 1);
        lineFilter1Slider = new QSlider(lineFilter1_checkBox);
        lineFilter1Slider->setObjectName(QString::fromUtf8("lineFilter1Slider"));
        // Only the upper limit is changed, so the slider keeps its default minimum of 0 and covers
        // 0 to 200. The spin box in the same row gets the same maximum, and its unit, set in
        // retranslateUi, is Hz.
        lineFilter1Slider->setMaximum(200);
        lineFilter1Slider->setOrientation(Qt::Horizontal);
        gridLayout_lineFilter1->addWidget(lineFilter1Slider, 0, 1, 1, 1);
        LineFilter1spinBox = new bouncingSpinBox(lineFilter1_checkBox);
        LineFilter1spinBox->setObjectName(QString::fromUtf8("LineFilter1spinBox"));
        LineFilter1spinBox->setMaximum(200);
        gridLayout_lineFilter1->addWidget(LineFilter1spinBox, 0, 2, 1, 1);
        label_12 = new QLabel(lineFilter1_checkBox);
        label_12->setObjectName(QString::fromUtf8("label_12"));
        gridLayout_lineFilter1->addWidget(label_12, 1, 0, 1, 1);
        lineFilter1_OffsetSlider = new QSlider(lineFilter1_checkBox);
        lineFilter1_OffsetSlider->setObjectName(QString::fromUtf8("lineFilter1_OffsetSlider"));
        // This second row holds the threshold offset at the line frequency. It runs up to 100 on
        // the slider as well as on the spin box, and its unit is dB.
        lineFilter1_OffsetSlider->setMaximum(100);
        lineFilter1_OffsetSlider->setOrientation(Qt::Horizontal);
        gridLayout_lineFilter1->addWidget(lineFilter1_OffsetSlider, 1, 1, 1, 1);
        lineFilter1_OffsetSpinBox = new bouncingSpinBox(lineFilter1_checkBox);
        lineFilter1_OffsetSpinBox->setObjectName(QString::fromUtf8("lineFilter1_OffsetSpinBox"));
        lineFilter1_OffsetSpinBox->setMaximum(100);
        gridLayout_lineFilter1->addWidget(lineFilter1_OffsetSpinBox, 1, 2, 1, 1);

        gridLayout->addWidget(lineFilter1_checkBox, 0, 2, 1, 1);

        // The second filter has the same structure, ranges and unchecked start as the first, one
        // column further right. The two are written out separately, so a new limit for both has to
        // be changed in both blocks.
        lineFilter2_checkBox = new QGroupBox(DetectionConfiguration);
        lineFilter2_checkBox->setObjectName(QString::fromUtf8("lineFilter2_checkBox"));
        lineFilter2_checkBox->setCheckable(true);
        lineFilter2_checkBox->setChecked(false);
        gridLayout_lineFilter2 = new QGridLayout(lineFilter2_checkBox);
        gridLayout_lineFilter2->setObjectName(QString::fromUtf8("gridLayout_lineFilter2"));
        label_5 = new QLabel(lineFilter2_checkBox);
        label_5->setObjectName(QString::fromUtf8("label_5"));
        gridLayout_lineFilter2->addWidget(label_5, 0, 0, 1, 1);
        lineFilter2Slider = new QSlider(lineFilter2_checkBox);
        lineFilter2Slider->setObjectName(QString::fromUtf8("lineFilter2Slider"));
        lineFilter2Slider->setMaximum(200);
        lineFilter2Slider->setOrientation(Qt::Horizontal);
        gridLayout_lineFilter2->addWidget(lineFilter2Slider, 0, 1, 1, 1);
        LineFilter2spinBox = new bouncingSpinBox(lineFilter2_checkBox);
        LineFilter2spinBox->setObjectName(QString::fromUtf8("LineFilter2spinBox"));
        LineFilter2spinBox->setMaximum(200);
        gridLayout_lineFilter2->addWidget(LineFilter2spinBox, 0, 2, 1, 1);
        label_6 = new QLabel(lineFilter2_checkBox);
        label_6->setObjectName(QString::fromUtf8("label_6"));
        gridLayout_lineFilter2->addWidget(label_6, 1, 0, 1, 1);
        lineFilter2_OffsetSlider = new QSlider(lineFilter2_checkBox);
        lineFilter2_OffsetSlider->setObjectName(QString::fromUtf8("lineFilter2_OffsetSlider"));
        lineFilter2_OffsetSlider->setMaximum(100);
        lineFilter2_OffsetSlider->setOrientation(Qt::Horizontal);
        gridLayout_lineFilter2->addWidget(lineFilter2_OffsetSlider, 1, 1, 1, 1);
        lineFilter2_OffsetSpinBox = new bouncingSpinBox(lineFilter2_checkBox);
        lineFilter2_OffsetSpinBox->setObjectName(QString::fromUtf8("lineFilter2_OffsetSpinBox"));
        lineFilter2_OffsetSpinBox->setMaximum(100);
        gridLayout_lineFilter2->addWidget(lineFilter2_OffsetSpinBox, 1, 2, 1, 1);

        gridLayout->addWidget(lineFilter2_checkBox, 0, 3, 1, 1);

        groupBox_3 = new QGroupBox(DetectionConfiguration);
        groupBox_3->setObjectName(QString::fromUtf8("groupBox_3"));
        verticalLayout_detections = new QVBoxLayout(groupBox_3);
        verticalLayout_detections->setObjectName(QString::fromUtf8("verticalLayout_detections"));
        numberOfDetections_LCD = new QLCDNumber(groupBox_3);
        numberOfDetections_LCD->setObjectName(QString::fromUtf8("numberOfDetections_LCD"));
        numberOfDetections_LCD->setMinimumSize(QSize(90, 50));
        // 16777215 is Qt's largest widget size, so the width stays unlimited. Together with the
        // minimum above, the height can only lie between 50 and 60 pixels.
        numberOfDetections_LCD->setMaximumSize(QSize(16777215, 60));   // keeps its digits' shape in a tall group
        numberOfDetections_LCD->setFrameShape(QFrame::Box);
        // Three digits hold counts up to 999. For a larger number QLCDNumber emits its overflow
        // signal, so a wider range needs more digits here.
        numberOfDetections_LCD->setDigitCount(3);
        numberOfDetections_LCD->setSegmentStyle(QLCDNumber::Filled);
        verticalLayout_detections->addWidget(numberOfDetections_LCD);

        gridLayout->addWidget(groupBox_3, 0, 4, 1, 1);

        // Bias threshold: five points, a bin number over a threshold each.
        groupBoxBiasThreshold = new QGroupBox(DetectionConfiguration);
        groupBoxBiasThreshold->setObjectName(QString::fromUtf8("groupBoxBiasThreshold"));
        gridLayout_bias = new QGridLayout(groupBoxBiasThreshold);
        gridLayout_bias->setObjectName(QString::fromUtf8("gridLayout_bias"));
        // The arrays hold the addresses of the members, not their values, because the widgets do
        // not exist yet and the loops below have to store the new pointers in the members. The
        // label and its name are matched by position, so both label arrays must keep the same
        // order and all four must keep five entries.
        QLabel **paraLabels[] = {&label_2, &label_3, &label_4, &label_7, &label_8};
        const char *paraNames[] = {"label_2", "label_3", "label_4", "label_7", "label_8"};
        QSpinBox **bins[] = {&spinBoxBin0, &spinBoxBin1, &spinBoxBin2, &spinBoxBin3, &spinBoxBin4};
        QSpinBox **thresholds[] = {&spinBoxThld0, &spinBoxThld1, &spinBoxThld2, &spinBoxThld3, &spinBoxThld4};
        // The index k is the column in this loop and in the two that follow, which puts caption,
        // bin and threshold of one point under each other. For k = 3 the label is label_7, in
        // column 3, and retranslateUi gives it the text Para 3.
        for (int k = 0; k < 5; ++k) {
            *paraLabels[k] = new QLabel(groupBoxBiasThreshold);
            (*paraLabels[k])->setObjectName(QString::fromUtf8(paraNames[k]));
            gridLayout_bias->addWidget(*paraLabels[k], 0, k, 1, 1);
        }
        // Bins and thresholds are created in two separate loops, so Tab moves through the five
        // bins first and then through the five thresholds. One combined loop would look the same
        // but alternate between the rows.
        for (int k = 0; k < 5; ++k) {
            QSpinBox *bin = new QSpinBox(groupBoxBiasThreshold);
            // The object name is built to equal the member name: k = 2 gives spinBoxBin2. Lookup
            // by name and slots such as on_spinBoxBin2_ followed by a signal depend on this match.
            bin->setObjectName(QStringLiteral("spinBoxBin%1").arg(k));
            bin->setMinimum(1);
            // Bin numbers run from 1 to 1023, so bin 0 cannot be chosen. Values from code are
            // clamped as well: 0 becomes 1 and 2000 becomes 1023.
            bin->setMaximum(1023);
            bin->setValue(1);
            gridLayout_bias->addWidget(bin, 1, k, 1, 1);
            *bins[k] = bin;
        }
        for (int k = 0; k < 5; ++k) {
            QSpinBox *thld = new QSpinBox(groupBoxBiasThreshold);
            thld->setObjectName(QStringLiteral("spinBoxThld%1").arg(k));
            // The negative minimum must be set explicitly because a QSpinBox starts at 0 by
            // default. The range of -100 to 100 lets a point hold a threshold of either sign, and
            // 0 is the start value.
            thld->setMinimum(-100);
            thld->setMaximum(100);
            thld->setValue(0);
            gridLayout_bias->addWidget(thld, 2, k, 1, 1);
            *thresholds[k] = thld;
        }

        // The group was created after the line filters but goes into column 1, directly to the
        // right of the threshold group.
        gridLayout->addWidget(groupBoxBiasThreshold, 0, 1, 1, 1);

        groupBoxEnvelope = new QGroupBox(DetectionConfiguration);
        groupBoxEnvelope->setObjectName(QString::fromUtf8("groupBoxEnvelope"));
        gridLayout_envelope = new QGridLayout(groupBoxEnvelope);
        gridLayout_envelope->setObjectName(QString::fromUtf8("gridLayout_envelope"));
        spinBoxUserEnvelopCycles = new QSpinBox(groupBoxEnvelope);
        spinBoxUserEnvelopCycles->setObjectName(QString::fromUtf8("spinBoxUserEnvelopCycles"));
        spinBoxUserEnvelopCycles->setMinimum(0);
        // The limits 0 to 255 are exactly those of an unsigned byte. A larger value from code is
        // clamped, so 300 becomes 255.
        spinBoxUserEnvelopCycles->setMaximum(255);
        gridLayout_envelope->addWidget(spinBoxUserEnvelopCycles, 0, 0, 1, 1);
        pushButtonUserEnvelopCalib = new QPushButton(groupBoxEnvelope);
        pushButtonUserEnvelopCalib->setObjectName(QString::fromUtf8("pushButtonUserEnvelopCalib"));
        // Without a focus policy the button is skipped by Tab, and a click leaves the keyboard
        // focus where it was, for example in the cycles field.
        pushButtonUserEnvelopCalib->setFocusPolicy(Qt::NoFocus);
        gridLayout_envelope->addWidget(pushButtonUserEnvelopCalib, 0, 1, 1, 1);
        label = new QLabel(groupBoxEnvelope);
        label->setObjectName(QString::fromUtf8("label"));
        gridLayout_envelope->addWidget(label, 1, 0, 1, 1);
        checkBoxUserEnvelope = new QCheckBox(groupBoxEnvelope);
        checkBoxUserEnvelope->setObjectName(QString::fromUtf8("checkBoxUserEnvelope"));
        gridLayout_envelope->addWidget(checkBoxUserEnvelope, 1, 1, 1, 1);

        // Row 1, column 0 is the cell below the threshold group. The other columns of row 1 stay
        // empty.
        gridLayout->addWidget(groupBoxEnvelope, 1, 0, 1, 1);

        // The spacer takes spare width at the right end of row 0. It is not a QObject and has no
        // parent; the grid owns it after addItem and deletes it.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer, 0, 5, 1, 1);

        // Here the grid gets its parent and its place under the plot. Without this call the groups
        // would still be children of the form, but nothing would arrange them.
        verticalLayout->addLayout(gridLayout);

        // This must follow the creation of every widget, since retranslateUi dereferences nearly
        // all the members without checking them.
        retranslateUi(DetectionConfiguration);

        // Qt looks through the children for slots of the widget named on_, object name, underscore
        // and signal. It therefore has to run after all object names are set, and renaming an
        // object silently breaks its connection apart from a warning at run time.
        QMetaObject::connectSlotsByName(DetectionConfiguration);
    } // setupUi

    // This sets only texts, suffixes and tips, so it can be called again after a language change
    // without touching values, ranges or connections. Each text is looked up by the context
    // DetectionConfiguration and its English source. With no matching translation the source text
    // is shown, so editing a source string here also cuts it off from its existing translation.
    void retranslateUi(QWidget *DetectionConfiguration)
    {
        DetectionConfiguration->setWindowTitle(QCoreApplication::translate("DetectionConfiguration", "Form", nullptr));
#if QT_CONFIG(statustip)
        // A Qt build without the status tip feature has no setStatusTip, so these calls are
        // compiled only when it is present. The tool tips are guarded in the same way by their own
        // feature switch.
        plotDetection->setStatusTip(QCoreApplication::translate(
            "DetectionConfiguration", "Fast fourier transformation of the raw signals and threshold", nullptr));
#endif
        // The same source text, Threshold, is used for a caption in both line filters. Within one
        // context they share a single translation entry, so the translated word has to suit all
        // three places.
        groupBox->setTitle(QCoreApplication::translate("DetectionConfiguration", "Threshold", nullptr));

        label_thldDetectionType->setText(QCoreApplication::translate("DetectionConfiguration", "Det. Type", nullptr));
#if QT_CONFIG(tooltip)
        // The numbers in this text describe the spin box range of 0 to 3 from setupUi. The markup
        // is part of the source string, so a translation has to carry it along.
        spinBox_thldDetectionType->setToolTip(QCoreApplication::translate(
            "DetectionConfiguration",
            "<html><head/><body><p>detection type:</p><p>0: all above threshold</p><p>1: maxima above threshold</p>"
            "<p>2: all peaks above threshold</p><p>3: hightest amplitude</p></body></html>",
            nullptr));
#endif
#if QT_CONFIG(statustip)
        spinBox_thldDetectionType->setStatusTip(
            QCoreApplication::translate("DetectionConfiguration", "defines the used detection threshold type", nullptr));
#endif
        label_FFT_Rx2->setText(QCoreApplication::translate("DetectionConfiguration", "FFT Rx2", nullptr));
        checkBox_FFT_Rx2->setText(QString());

        label_thldAlgorithm->setText(QCoreApplication::translate("DetectionConfiguration", "Thld. Algo", nullptr));
#if QT_CONFIG(tooltip)
        // The three entries correspond to the range 0 to 2 of the spin box. Text and limits are
        // kept in two places and have to be changed together.
        spinBox_thldAlgorithm->setToolTip(QCoreApplication::translate(
            "DetectionConfiguration",
            "<html><head/><body><p>detection algorithm: </p><p>0: fir</p><p>1: sliding window</p>"
            "<p>2: OS-CFAR-Plain</p></body></html>",
            nullptr));
#endif
#if QT_CONFIG(statustip)
        spinBox_thldAlgorithm->setStatusTip(
            QCoreApplication::translate("DetectionConfiguration", "Defines the used threshold algorithm", nullptr));
#endif
        label_thldWindowInterval->setText(QCoreApplication::translate("DetectionConfiguration", "Interval", nullptr));
#if QT_CONFIG(statustip)
        spinBox_thldWindowInterval->setStatusTip(
            QCoreApplication::translate("DetectionConfiguration", "Define the length of the linear slope.", nullptr));
#endif

        // This one suffix serves the margins, offset, alpha, beta, the five bias thresholds and
        // both line filter offsets. The leading space separates number and unit, and a suffix
        // affects only the display: value() still returns the bare integer.
        const QString margin = QCoreApplication::translate("DetectionConfiguration", " dB", nullptr);
        label_thldMarginLeft->setText(QCoreApplication::translate("DetectionConfiguration", "Sensitivity", nullptr));
        const QString marginLeftTip = QCoreApplication::translate(
            "DetectionConfiguration", "Increase threshold level at the left FFT side.", nullptr);
        spinBox_thldMarginLeft->setSuffix(margin);
        label_thldMarginRight->setText(QCoreApplication::translate("DetectionConfiguration", "Margin right", nullptr));
        const QString marginRightTip = QCoreApplication::translate(
            "DetectionConfiguration", "Increase threshold level at the right FFT side.", nullptr);
        spinBox_thldMarginRight->setSuffix(margin);
        label_thldOffset->setText(QCoreApplication::translate("DetectionConfiguration", "Offset", nullptr));
        const QString offsetTip = QCoreApplication::translate(
            "DetectionConfiguration", "Add a linear slope from the FFT sides to the middle.", nullptr);
        spinBox_thldOffset->setSuffix(margin);
        label_thlAlpha->setText(QCoreApplication::translate("DetectionConfiguration", "Alpha", nullptr));
        const QString alphaTip = QCoreApplication::translate(
            "DetectionConfiguration",
            "Calibration value for the threshold minimum value above noise level. Defined by EOL before delivery. ",
            nullptr);
        spinBox_thldAlpha->setSuffix(margin);
        label_thldBins->setText(QCoreApplication::translate("DetectionConfiguration", "No of Bins", nullptr));
        const QString binsTip =
            QCoreApplication::translate("DetectionConfiguration", "Define the length of the linear slope.", nullptr);
        // This suffix has a capital B while the one for the bias bins is lower case. To the
        // translation lookup they are two different entries.
        spinBox_thldBins->setSuffix(QCoreApplication::translate("DetectionConfiguration", " Bin", nullptr));
        label_thldBeta->setText(QCoreApplication::translate("DetectionConfiguration", "Minimum", nullptr));
        const QString betaTip = QCoreApplication::translate(
            "DetectionConfiguration", "Change the threshold minimum value to suppress detections within noise level ",
            nullptr);
        spinBox_thldBeta->setSuffix(margin);
#if QT_CONFIG(statustip)
        // One tip string is put on the caption, the slider and the spin box of a row, so the hint
        // stays the same wherever the pointer rests in that row.
        label_thldMarginLeft->setStatusTip(marginLeftTip);
        slider_thldMarginLeft->setStatusTip(marginLeftTip);
        spinBox_thldMarginLeft->setStatusTip(marginLeftTip);
        label_thldMarginRight->setStatusTip(marginRightTip);
        slider_thldMarginRight->setStatusTip(marginRightTip);
        spinBox_thldMarginRight->setStatusTip(marginRightTip);
        label_thldOffset->setStatusTip(offsetTip);
        spinBox_thldOffset->setStatusTip(offsetTip);
        label_thlAlpha->setStatusTip(alphaTip);
        slider_thldAlpha->setStatusTip(alphaTip);
        spinBox_thldAlpha->setStatusTip(alphaTip);
        label_thldBins->setStatusTip(binsTip);
        spinBox_thldBins->setStatusTip(binsTip);
        // The beta caption is the exception: it gets a text of its own, while its slider and spin
        // box share betaTip.
        label_thldBeta->setStatusTip(QCoreApplication::translate(
            "DetectionConfiguration", "Change the threshold to regulate the number of detection", nullptr));
        slider_thldBeta->setStatusTip(betaTip);
        spinBox_thldBeta->setStatusTip(betaTip);
#endif

        groupBoxBiasThreshold->setTitle(QCoreApplication::translate("DetectionConfiguration", "Bias Threshold", nullptr));
        // The captions count from 0 and follow the column order fixed in setupUi, where label_7
        // and label_8 are the fourth and fifth columns.
        label_2->setText(QCoreApplication::translate("DetectionConfiguration", "Para 0", nullptr));
        label_3->setText(QCoreApplication::translate("DetectionConfiguration", "Para 1", nullptr));
        label_4->setText(QCoreApplication::translate("DetectionConfiguration", "Para 2", nullptr));
        label_7->setText(QCoreApplication::translate("DetectionConfiguration", "Para 3", nullptr));
        label_8->setText(QCoreApplication::translate("DetectionConfiguration", "Para 4", nullptr));
        const QString binSuffix = QCoreApplication::translate("DetectionConfiguration", " bin", nullptr);
        // The list holds only QSpinBox pointers, so its type can be deduced. The members are read
        // at this point, which works because setupUi has already filled them from its arrays.
        for (QSpinBox *bin : {spinBoxBin0, spinBoxBin1, spinBoxBin2, spinBoxBin3, spinBoxBin4})
            bin->setSuffix(binSuffix);
        for (QSpinBox *thld : {spinBoxThld0, spinBoxThld1, spinBoxThld2, spinBoxThld3, spinBoxThld4})
            thld->setSuffix(margin);

        const QString frequencyTip =
            QCoreApplication::translate("DetectionConfiguration", "Set line frequency to eliminate", nullptr);
        const QString lineOffsetTip = QCoreApplication::translate(
            "DetectionConfiguration", "Set additional threshold offset at line frequency", nullptr);
        // The frequency spin boxes of both filters share this suffix, and the sliders next to them
        // show no unit at all.
        const QString hz = QCoreApplication::translate("DetectionConfiguration", " Hz", nullptr);
        lineFilter1_checkBox->setTitle(QCoreApplication::translate("DetectionConfiguration", "Linefilter 1", nullptr));
        label_11->setText(QCoreApplication::translate("DetectionConfiguration", "Frequency", nullptr));
        LineFilter1spinBox->setSuffix(hz);
        label_12->setText(QCoreApplication::translate("DetectionConfiguration", "Threshold", nullptr));
        lineFilter1_OffsetSpinBox->setSuffix(margin);
        lineFilter2_checkBox->setTitle(QCoreApplication::translate("DetectionConfiguration", "Linefilter 2", nullptr));
        label_5->setText(QCoreApplication::translate("DetectionConfiguration", "Frequency", nullptr));
        LineFilter2spinBox->setSuffix(hz);
        label_6->setText(QCoreApplication::translate("DetectionConfiguration", "Threshold", nullptr));
        lineFilter2_OffsetSpinBox->setSuffix(margin);
#if QT_CONFIG(statustip)
        lineFilter1_checkBox->setStatusTip(
            QCoreApplication::translate("DetectionConfiguration", "Activate line filter 1", nullptr));
        lineFilter2_checkBox->setStatusTip(
            QCoreApplication::translate("DetectionConfiguration", "Activate line filter 2", nullptr));
        // The list type is spelled out because labels, sliders and spin boxes are different
        // pointer types and the compiler could not deduce a common one. All are converted to
        // QWidget pointers, which is enough for setStatusTip.
        for (QWidget *w : std::initializer_list<QWidget *>{label_11, lineFilter1Slider, LineFilter1spinBox, label_5,
                                                           lineFilter2Slider, LineFilter2spinBox})
            w->setStatusTip(frequencyTip);
        // This list covers the second row of both filters, the list above the first row. A widget
        // added to a filter needs an entry in the matching list to show a tip.
        for (QWidget *w : std::initializer_list<QWidget *>{label_12, lineFilter1_OffsetSlider,
                                                           lineFilter1_OffsetSpinBox, label_6,
                                                           lineFilter2_OffsetSlider, lineFilter2_OffsetSpinBox})
            w->setStatusTip(lineOffsetTip);
#endif

        groupBox_3->setTitle(QCoreApplication::translate("DetectionConfiguration", "Detections", nullptr));
#if QT_CONFIG(statustip)
        numberOfDetections_LCD->setStatusTip(QCoreApplication::translate(
            "DetectionConfiguration", "Displays the number of detections without target filtering", nullptr));
#endif

        groupBoxEnvelope->setTitle(QCoreApplication::translate("DetectionConfiguration", "USER ENVELOPE", nullptr));
        // With the suffix the field reads, for instance, 12 cycles, while value() returns 12. The
        // word does not change with the number, so 1 is shown as 1 cycles.
        spinBoxUserEnvelopCycles->setSuffix(QCoreApplication::translate("DetectionConfiguration", " cycles", nullptr));
        pushButtonUserEnvelopCalib->setText(QCoreApplication::translate("DetectionConfiguration", "calib", nullptr));
        label->setText(QCoreApplication::translate("DetectionConfiguration", "Envelope:", nullptr));
        checkBoxUserEnvelope->setText(QCoreApplication::translate("DetectionConfiguration", "USER", nullptr));
    } // retranslateUi
};

namespace Ui {
    // The empty subclass adds nothing but the name. Inside namespace Ui it can be called
    // DetectionConfiguration without clashing with a widget class of the same name outside, which
    // can then hold it as a member or pointer.
    class DetectionConfiguration : public Ui_DetectionConfiguration {};
} // namespace Ui

// Together with the opening macro this puts the classes into Qt's own namespace when Qt was
// configured with one; otherwise both macros expand to nothing.
QT_END_NAMESPACE

#endif // UI_DETECTIONCONFIGURATION_H
