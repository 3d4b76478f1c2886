// Form of the amplification dialog (amplificationDialog), written by hand in
// the shape uic produces: the manual part (slider, factor and dB read-outs,
// the EEPROM button) above a line, the automatic part (switch, the four limit
// boxes and the offset beside the limits plot) below it. Widgets are created
// in the order in which a search of the dialog's children meets them.
#ifndef UI_AMPLIFICATIONDIALOG_H
#define UI_AMPLIFICATIONDIALOG_H

#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLCDNumber>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <qcustomplot.h>

// Builds the amplification controls on a widget that the caller supplies and gives them their
// ranges and start values. setupUi fills a vertical layout from top to bottom with the manual
// grid, a separating line and the automatic grid, then calls retranslateUi for the texts and
// connects slots by name at the end. The member pointers are unset until setupUi has run, and the
// supplied widget owns the controls they point to. Nothing here links the slider to the read-outs
// or the limit boxes to the plot; the form only provides the widgets.
QT_BEGIN_NAMESPACE

class Ui_amplificationDialog
{
public:
    QVBoxLayout *verticalLayout;
    QGridLayout *gridLayout;
    QLabel *label_3;
    QLabel *label;
    QPushButton *pushButton_saveAmplification;
    QSlider *sliderManualAmplification;
    QLabel *labelSliderAmplification;
    QLCDNumber *lcdDB;
    QLabel *label_4;
    QLCDNumber *lcdLinear;
    QLabel *label_2;
    // Spacers are layout items, not QObjects: they have no object name, a search of the dialog's
    // children does not find them, and the grid that holds them deletes them.
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;
    QSpacerItem *horizontalSpacer_3;
    QSpacerItem *horizontalSpacer_4;
    QSpacerItem *horizontalSpacer_5;
    QSpacerItem *horizontalSpacer_6;
    QSpacerItem *horizontalSpacer_7;
    QSpacerItem *horizontalSpacer_8;
    QSpacerItem *horizontalSpacer_9;
    QFrame *line;
    QGridLayout *gridLayout_2;
    QCustomPlot *amplificationPlot;
    QLabel *label_5;
    QCheckBox *checkBoxAutomaticAmplification;
    QLabel *label_6;
    QLabel *label_7;
    QLabel *label_8;
    QLabel *label_9;
    QLabel *label_10;
    // The boxes are listed and created from the lowest limit to the highest, while the grid shows
    // them the other way round, with the highest at the top.
    QSpinBox *spinBoxLowerDecrement;
    QSpinBox *spinBoxLowerIncrement;
    QSpinBox *spinBoxOffset;
    QSpinBox *spinBoxUpperIncrement;
    QSpinBox *spinBoxUpperDecrement;
    QSpacerItem *verticalSpacer;
    QSpacerItem *verticalSpacer_2;
    QSpacerItem *verticalSpacer_3;
    QSpacerItem *verticalSpacer_4;
    QSpacerItem *verticalSpacer_5;
    QSpacerItem *horizontalSpacer_10;

    void setupUi(QWidget *amplificationDialog)
    {
        // A name already given by the caller is kept; the default is used only when there is none.
        if (amplificationDialog->objectName().isEmpty())
            amplificationDialog->setObjectName(QString::fromUtf8("amplificationDialog"));
        amplificationDialog->resize(604, 487);
        verticalLayout = new QVBoxLayout(amplificationDialog);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));

        // --- Manual amplification ---
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        label_3 = new QLabel(amplificationDialog);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        // Only the size is set, so the family stays the default one. The same font serves the
        // title of the automatic part further down, which keeps both headings alike.
        QFont font;
        font.setPointSize(12);
        label_3->setFont(font);
        label_3->setAlignment(Qt::AlignCenter);
        gridLayout->addWidget(label_3, 0, 0, 1, 11);

        label = new QLabel(amplificationDialog);
        label->setObjectName(QString::fromUtf8("label"));
        // Aligned to the trailing side so that the figure sits right against the start of the
        // slider in the next column.
        label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        gridLayout->addWidget(label, 2, 0, 1, 1);

        // Created before the slider although it stands at the far right of the row. Creation order
        // also gives the default tab order, so moving this block changes how the keyboard steps
        // through the dialog.
        pushButton_saveAmplification = new QPushButton(amplificationDialog);
        pushButton_saveAmplification->setObjectName(QString::fromUtf8("pushButton_saveAmplification"));
        gridLayout->addWidget(pushButton_saveAmplification, 2, 10, 1, 1);

        sliderManualAmplification = new QSlider(amplificationDialog);
        sliderManualAmplification->setObjectName(QString::fromUtf8("sliderManualAmplification"));
        // With the default minimum of 0 the slider covers 0 to 255. The labels at its two ends are
        // fixed texts in retranslateUi and do not follow this value, so a new maximum has to be
        // entered there too.
        sliderManualAmplification->setMaximum(255);
        sliderManualAmplification->setValue(0);
        // A QSlider made with only a parent is vertical, so the orientation has to be set.
        sliderManualAmplification->setOrientation(Qt::Horizontal);
        sliderManualAmplification->setTickPosition(QSlider::NoTicks);
        gridLayout->addWidget(sliderManualAmplification, 2, 1, 1, 1);

        labelSliderAmplification = new QLabel(amplificationDialog);
        labelSliderAmplification->setObjectName(QString::fromUtf8("labelSliderAmplification"));
        gridLayout->addWidget(labelSliderAmplification, 2, 2, 1, 1);

        // The dB read-out is created before the factor read-out but stands to its right, in column
        // 7 against column 4.
        lcdDB = new QLCDNumber(amplificationDialog);
        lcdDB->setObjectName(QString::fromUtf8("lcdDB"));
        lcdDB->setEnabled(true);
        lcdDB->setSegmentStyle(QLCDNumber::Flat);
        gridLayout->addWidget(lcdDB, 2, 7, 1, 1);

        label_4 = new QLabel(amplificationDialog);
        label_4->setObjectName(QString::fromUtf8("label_4"));
        QFont font1;
        font1.setPointSize(8);
        label_4->setFont(font1);
        gridLayout->addWidget(label_4, 2, 8, 1, 1);

        lcdLinear = new QLCDNumber(amplificationDialog);
        lcdLinear->setObjectName(QString::fromUtf8("lcdLinear"));
        lcdLinear->setEnabled(true);
        lcdLinear->setSegmentStyle(QLCDNumber::Flat);
        gridLayout->addWidget(lcdLinear, 2, 4, 1, 1);

        label_2 = new QLabel(amplificationDialog);
        label_2->setObjectName(QString::fromUtf8("label_2"));
        gridLayout->addWidget(label_2, 2, 5, 1, 1);

        // Row 3 holds the columns apart; row 1 stays empty.
        QSpacerItem **const row3[] = {&horizontalSpacer,   &horizontalSpacer_2, &horizontalSpacer_3,
                                      &horizontalSpacer_4, &horizontalSpacer_5, &horizontalSpacer_6,
                                      &horizontalSpacer_7, &horizontalSpacer_8, &horizontalSpacer_9};
        // Entry i is the column of spacer i, so both arrays and the loop bound of 9 must change
        // together. For i = 5, horizontalSpacer_6 goes to column 6; for i = 7, horizontalSpacer_8
        // goes to column 9. Columns 5 and 8 are left out: they hold the unit labels "factor" and
        // "dB", which thus stay close to their read-outs, while the otherwise empty columns 3, 6
        // and 9 become gaps.
        const int row3Columns[] = {0, 1, 2, 3, 4, 6, 7, 9, 10};
        for (int i = 0; i < 9; ++i) {
            *row3[i] = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
            // The array holds addresses of the members, so the assignment above has filled the
            // form's own pointer, and the grid now takes ownership of the item.
            gridLayout->addItem(*row3[i], 3, row3Columns[i], 1, 1);
        }

        // The grid was created without a parent and joins the dialog's layout here. The order of
        // the calls on verticalLayout is the order on the screen.
        verticalLayout->addLayout(gridLayout);

        line = new QFrame(amplificationDialog);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        verticalLayout->addWidget(line);

        // --- Automatic amplification ---
        gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        amplificationPlot = new QCustomPlot(amplificationDialog);
        amplificationPlot->setObjectName(QString::fromUtf8("amplificationPlot"));
        amplificationPlot->setEnabled(true);
        // Spans rows 2 to 16, from the first limit's caption down to the last limit's box, so the
        // plot stands beside the whole column of settings.
        gridLayout_2->addWidget(amplificationPlot, 2, 2, 15, 1);

        label_5 = new QLabel(amplificationDialog);
        label_5->setObjectName(QString::fromUtf8("label_5"));
        label_5->setFont(font);
        label_5->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(label_5, 0, 2, 1, 1);

        checkBoxAutomaticAmplification = new QCheckBox(amplificationDialog);
        checkBoxAutomaticAmplification->setObjectName(QString::fromUtf8("checkBoxAutomaticAmplification"));
        checkBoxAutomaticAmplification->setChecked(false);
        gridLayout_2->addWidget(checkBoxAutomaticAmplification, 0, 0, 1, 2);

        label_6 = new QLabel(amplificationDialog);
        label_6->setObjectName(QString::fromUtf8("label_6"));
        label_6->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(label_6, 2, 0, 1, 2);

        label_7 = new QLabel(amplificationDialog);
        label_7->setObjectName(QString::fromUtf8("label_7"));
        label_7->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(label_7, 5, 0, 1, 2);

        label_8 = new QLabel(amplificationDialog);
        label_8->setObjectName(QString::fromUtf8("label_8"));
        label_8->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(label_8, 11, 0, 1, 2);

        label_9 = new QLabel(amplificationDialog);
        label_9->setObjectName(QString::fromUtf8("label_9"));
        label_9->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(label_9, 15, 0, 1, 2);

        label_10 = new QLabel(amplificationDialog);
        label_10->setObjectName(QString::fromUtf8("label_10"));
        label_10->setAlignment(Qt::AlignCenter);
        gridLayout_2->addWidget(label_10, 8, 0, 1, 2);

        // The four limits take the quarters of the 12-bit scale 0 .. 4095 and
        // start at 20, 40, 60 and 80 % of it.
        spinBoxLowerDecrement = new QSpinBox(amplificationDialog);
        // In each of these blocks the range comes before the value, because a new spin box only
        // accepts 0 to 99: setting 819 first would leave 99. As the four ranges do not overlap,
        // the limits stay in ascending order whatever the user enters: lower decrement, lower
        // increment, upper increment, upper decrement.
        spinBoxLowerDecrement->setObjectName(QString::fromUtf8("spinBoxLowerDecrement"));
        spinBoxLowerDecrement->setMinimum(0);
        spinBoxLowerDecrement->setMaximum(1023);
        spinBoxLowerDecrement->setValue(819);
        gridLayout_2->addWidget(spinBoxLowerDecrement, 16, 0, 1, 2);

        spinBoxLowerIncrement = new QSpinBox(amplificationDialog);
        spinBoxLowerIncrement->setObjectName(QString::fromUtf8("spinBoxLowerIncrement"));
        // Lies above the default maximum of 99, so the box moves its maximum up to 1024 as well,
        // until the next call opens the full range.
        spinBoxLowerIncrement->setMinimum(1024);
        spinBoxLowerIncrement->setMaximum(2047);
        spinBoxLowerIncrement->setValue(1638);
        gridLayout_2->addWidget(spinBoxLowerIncrement, 12, 0, 1, 2);

        spinBoxOffset = new QSpinBox(amplificationDialog);
        spinBoxOffset->setObjectName(QString::fromUtf8("spinBoxOffset"));
        // Zero cannot be entered; the smallest offset is 1, which is also the start value.
        spinBoxOffset->setMinimum(1);
        spinBoxOffset->setMaximum(20);
        spinBoxOffset->setValue(1);
        gridLayout_2->addWidget(spinBoxOffset, 9, 0, 1, 2);

        spinBoxUpperIncrement = new QSpinBox(amplificationDialog);
        spinBoxUpperIncrement->setObjectName(QString::fromUtf8("spinBoxUpperIncrement"));
        spinBoxUpperIncrement->setMinimum(2048);
        spinBoxUpperIncrement->setMaximum(3071);
        spinBoxUpperIncrement->setValue(2457);
        // Row 6 puts this box above the offset in row 9, and the two lower limits follow in rows
        // 12 and 16, so the column reads downwards like a scale.
        gridLayout_2->addWidget(spinBoxUpperIncrement, 6, 0, 1, 2);

        spinBoxUpperDecrement = new QSpinBox(amplificationDialog);
        spinBoxUpperDecrement->setObjectName(QString::fromUtf8("spinBoxUpperDecrement"));
        spinBoxUpperDecrement->setMinimum(3072);
        spinBoxUpperDecrement->setMaximum(4095);
        spinBoxUpperDecrement->setValue(3276);
        gridLayout_2->addWidget(spinBoxUpperDecrement, 3, 0, 1, 2);

        QSpacerItem **const vertical[] = {&verticalSpacer, &verticalSpacer_2, &verticalSpacer_3, &verticalSpacer_4,
                                          &verticalSpacer_5};
        // Row and column for each spacer: the first lies above the plot in column 2, the others
        // between the groups of caption and box in column 1. For i = 2, verticalSpacer_3 goes to
        // row 7, between the upper increment box in row 6 and the offset caption in row 8. The
        // loop bound of 5 must match both arrays.
        const int verticalAt[][2] = {{1, 2}, {4, 1}, {7, 1}, {10, 1}, {14, 1}};
        for (int i = 0; i < 5; ++i) {
            *vertical[i] = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
            gridLayout_2->addItem(*vertical[i], verticalAt[i][0], verticalAt[i][1], 1, 1);
        }
        // Sits below the plot and can expand sideways, which lets column 2 take spare width.
        horizontalSpacer_10 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout_2->addItem(horizontalSpacer_10, 17, 2, 1, 1);

        verticalLayout->addLayout(gridLayout_2);

        // Needs every labelled widget to exist, so it comes after the last of them has been
        // created.
        retranslateUi(amplificationDialog);

        // Runs after the start values are set, so slots connected here by name are not called for
        // those values. The match uses the object names given above, which therefore have to agree
        // with the slot names in the dialog.
        QMetaObject::connectSlotsByName(amplificationDialog);
    } // setupUi

    // Can be called again after a change of language: it replaces only texts and leaves the
    // slider, the read-outs, the check box state and the spin box values as they are.
    void retranslateUi(QWidget *amplificationDialog)
    {
        amplificationDialog->setWindowTitle(QCoreApplication::translate("amplificationDialog", "Amplification", nullptr));
        label_3->setText(QCoreApplication::translate("amplificationDialog", "Manual Amplification", nullptr));
        label->setText(QCoreApplication::translate("amplificationDialog", "0", nullptr));
        // The line break belongs to the source text, so a translation is found only under the
        // string that includes it; it also makes the button two lines high.
        pushButton_saveAmplification->setText(
            QCoreApplication::translate("amplificationDialog", "Write all Params\nto EEProm", nullptr));
        labelSliderAmplification->setText(QCoreApplication::translate("amplificationDialog", "255", nullptr));
        label_4->setText(QCoreApplication::translate("amplificationDialog", "dB", nullptr));
        label_2->setText(QCoreApplication::translate("amplificationDialog", "factor", nullptr));
        label_5->setText(QCoreApplication::translate("amplificationDialog", "Automatic Amplification", nullptr));
        checkBoxAutomaticAmplification->setText(QCoreApplication::translate("amplificationDialog", "Activate", nullptr));
        label_6->setText(QCoreApplication::translate("amplificationDialog", "Upper decrement limit", nullptr));
        label_7->setText(QCoreApplication::translate("amplificationDialog", "Upper increment limit", nullptr));
        label_8->setText(QCoreApplication::translate("amplificationDialog", "Lower increment limit", nullptr));
        label_9->setText(QCoreApplication::translate("amplificationDialog", "Lower decrement limit", nullptr));
        label_10->setText(QCoreApplication::translate("amplificationDialog", "Offset", nullptr));
    } // retranslateUi
};

namespace Ui {
// An empty subclass, so that Ui::amplificationDialog can stand beside a dialog class of the same
// name outside the namespace.
class amplificationDialog : public Ui_amplificationDialog
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_AMPLIFICATIONDIALOG_H
