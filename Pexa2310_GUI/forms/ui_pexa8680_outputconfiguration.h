// Form of the 8680-line output view (Pexa8680_outputConfiguration), written
// by hand in the shape uic produces, on the shared output-tab builders
// (outputtabform.h): the velocity window with its two direction boxes goes
// after the signal window in "Target Filter Options", and the detection
// direction combo box is created last, under that group.
#ifndef UI_PEXA8680_OUTPUTCONFIGURATION_H
#define UI_PEXA8680_OUTPUTCONFIGURATION_H

#include "outputtabform.h"

// Builds the widget tree of an output tab whose filter options hold a velocity window: two
// direction check boxes above a min and a max row, each with label, slider and spin box. setupUi
// takes the shared parts from the inherited builders but places the numeric read-out and its
// spacers itself, then appends the direction combo box, fills in the texts through retranslateUi
// and connects slots by name. The shared grids and lcdRange are used here without being created,
// so the builder calls must stay ahead of those lines.
QT_BEGIN_NAMESPACE

class Ui_Pexa8680_outputConfiguration : public Ui_OutputTabForm
{
public:
    // Column 4 at rows 0, 1, 2, 4, 5, 6; then row 1 at columns 2, 3, 5.
    QSpacerItem *verticalSpacer[9];
    QSpacerItem *horizontalSpacer_9;
    QSpacerItem *horizontalSpacer_10;
    QGroupBox *groupBox_velcity;
    QGridLayout *gridLayout_21;
    QHBoxLayout *horizontalLayout_22;
    QCheckBox *checkBoxVelocityReceding_2;
    QCheckBox *checkBoxVelocityApproaching_2;
    QLabel *label_50;
    QLabel *label_53;
    QSlider *sliderVelocityMin_2;
    QSlider *sliderVelocityMax_2;
    bouncingDoubleSpinBox *doubleSpinBoxVelocityMin_2;
    bouncingDoubleSpinBox *doubleSpinBoxVelocityMax_2;
    QComboBox *comboBoxDectionDirection;

    void setupUi(QWidget *Pexa8680_outputConfiguration)
    {
        QWidget *const host = Pexa8680_outputConfiguration;
        setupPlotRows(host, "Pexa8680_outputConfiguration", 1163, 682);
        gridLayout_2->setHorizontalSpacing(7);
        // With the small decimal point off, the point takes a digit position of its own, so
        // 1234.56 fills the seven positions and 12345.67 would need eight.
        lcdRange->setDigitCount(7);
        lcdRange->setSmallDecimalPoint(false);
        lcdRange->setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed));
        gridLayout_2->addWidget(lcdRange, 3, 2, 1, 4);
        // Row 3 is left out because lcdRange fills its columns 2 to 5. The loop stores six
        // spacers, so s is 6 when the next loop starts and that one fills entries 6 to 8 of the
        // nine.
        const int spacerRows[] = {0, 1, 2, 4, 5, 6};
        int s = 0;
        for (int row : spacerRows) {
            verticalSpacer[s] = verticalSpacer40();
            gridLayout_2->addItem(verticalSpacer[s++], row, 4, 1, 1);
        }
        // Column 4 is missing because the first loop already put a spacer at row 1, column 4, as
        // verticalSpacer[1].
        for (int column : {2, 3, 5}) {
            verticalSpacer[s] = verticalSpacer40();
            gridLayout_2->addItem(verticalSpacer[s++], 1, column, 1, 1);
        }

        beginFilterRow(host, 5);
        horizontalSpacer_9 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_9, 0, 0, 1, 1);
        horizontalSpacer_10 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_10, 0, 3, 1, 1);

        groupBox_velcity = newGroupBox(groupBoxTargetFilterOptions, "groupBox_velcity", 11);
        gridLayout_21 = new QGridLayout(groupBox_velcity);
        gridLayout_21->setObjectName(QString::fromUtf8("gridLayout_21"));
        horizontalLayout_22 = new QHBoxLayout();
        horizontalLayout_22->setObjectName(QString::fromUtf8("horizontalLayout_22"));
        // Only approaching starts checked. No button group ties the two boxes here, so both can be
        // checked at once, the case the status tips describe.
        checkBoxVelocityReceding_2 = directionBox(groupBox_velcity, "checkBoxVelocityReceding_2", false);
        horizontalLayout_22->addWidget(checkBoxVelocityReceding_2);
        checkBoxVelocityApproaching_2 = directionBox(groupBox_velcity, "checkBoxVelocityApproaching_2", true);
        horizontalLayout_22->addWidget(checkBoxVelocityApproaching_2);
        gridLayout_21->addLayout(horizontalLayout_22, 0, 0, 1, 3);
        // Typed velocities count when the editing ends; drops are refused.
        const SpinSpec velocitySpin{55, false, false};
        label_50 = windowLabel(groupBox_velcity, gridLayout_21, 1, "label_50");
        label_53 = windowLabel(groupBox_velcity, gridLayout_21, 2, "label_53");
        // The slider and the spin box of a row get the same pair of numbers, 50 and 0 for min, 250
        // and 250 for max; change them together so that the two controls of a row do not drift
        // apart.
        sliderVelocityMin_2 = windowSlider(groupBox_velcity, gridLayout_21, 1, "sliderVelocityMin_2", 50, 0);
        sliderVelocityMax_2 = windowSlider(groupBox_velcity, gridLayout_21, 2, "sliderVelocityMax_2", 250, 250);
        doubleSpinBoxVelocityMin_2 =
            windowSpin(groupBox_velcity, gridLayout_21, 1, "doubleSpinBoxVelocityMin_2", 50, 0, velocitySpin);
        doubleSpinBoxVelocityMax_2 =
            windowSpin(groupBox_velcity, gridLayout_21, 2, "doubleSpinBoxVelocityMax_2", 250, 250, velocitySpin);
        gridLayout_28->addWidget(groupBox_velcity, 0, 1, 1, 1);

        finishFilterRow(host);

        comboBoxDectionDirection = new QComboBox(host);
        comboBoxDectionDirection->setObjectName(QString::fromUtf8("comboBoxDectionDirection"));
        gridLayoutTargetFilter->addWidget(comboBoxDectionDirection, 1, 7, 1, 1);

        // retranslateUi also fills the combo box. Running it before connectSlotsByName keeps that
        // first filling from calling slots connected by name.
        retranslateUi(Pexa8680_outputConfiguration);

        QMetaObject::connectSlotsByName(Pexa8680_outputConfiguration);
    } // setupUi

    void retranslateUi(QWidget *Pexa8680_outputConfiguration)
    {
        static const char context[] = "Pexa8680_outputConfiguration";
        retranslateShared(Pexa8680_outputConfiguration, context,
                          {"highest amplitude", "mean velocity", "median velocity", "min velocity", "max velocity"});
        const auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
        groupBox_velcity->setTitle(tr("Velocity [km/h]"));
        const QString directionTip =
            tr("Select the \u201cmin\u201d and \u201cmax\u201d velocity limits for the target filter | if receding "
               "AND approaching are checked only the \u201cmax\u201d velocity limit is valid");
        const QString windowTip =
            tr("Select the \u201cmin\u201d and \u201cmax\u201d velocity limits for the target filter | if receding "
               "and approaching targets are simultaneously active only the \u201cmax\u201d velocity limit is valid");
        checkBoxVelocityReceding_2->setStatusTip(directionTip);
        checkBoxVelocityReceding_2->setText(tr("receding"));
        checkBoxVelocityApproaching_2->setStatusTip(directionTip);
        checkBoxVelocityApproaching_2->setText(tr("approaching"));
        // The casts are needed: a braced list in a range-based for must have elements of one type,
        // and these pointers have three.
        for (QWidget *w : {static_cast<QWidget *>(label_50), static_cast<QWidget *>(sliderVelocityMin_2),
                           static_cast<QWidget *>(doubleSpinBoxVelocityMin_2), static_cast<QWidget *>(label_53),
                           static_cast<QWidget *>(sliderVelocityMax_2),
                           static_cast<QWidget *>(doubleSpinBoxVelocityMax_2)})
            w->setStatusTip(windowTip);
        label_50->setText(tr("min"));
        label_53->setText(tr("max"));
        // Without clear() a second call would add the two entries again. Clearing drops the user's
        // choice, and the first entry becomes current once the list is refilled.
        comboBoxDectionDirection->clear();
        // The order of the entries fixes the indexes: 0 for ascending, 1 for descending.
        comboBoxDectionDirection->insertItems(0, QStringList()
                                                     << tr("DETECTION_DIRECTION_VELOCITY_ASCENDING")
                                                     << tr("DETECTION_DIRECTION_VELOCITY_DECCENDING"));
    } // retranslateUi

private:
    static QCheckBox *directionBox(QWidget *box, const char *name, bool checked)
    {
        auto *check = new QCheckBox(box);
        check->setObjectName(QString::fromUtf8(name));
        check->setFont(pointSize(8));
        check->setChecked(checked);
        return check;
    }
};

namespace Ui {
class Pexa8680_outputConfiguration : public Ui_Pexa8680_outputConfiguration
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA8680_OUTPUTCONFIGURATION_H
