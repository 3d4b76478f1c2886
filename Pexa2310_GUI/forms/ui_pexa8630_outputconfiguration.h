// Form of the 86X0-line output view (Pexa8630_outputConfiguration), written
// by hand in the shape uic produces, on the shared output-tab builders
// (outputtabform.h): the range window with the accurate/fast range-area
// boxes goes after the signal window in "Target Filter Options".
#ifndef UI_PEXA8630_OUTPUTCONFIGURATION_H
#define UI_PEXA8630_OUTPUTCONFIGURATION_H

#include <QtWidgets/QButtonGroup>

#include "outputtabform.h"

// Builds the widget tree of an output tab whose filter options combine a range window with two
// check boxes that choose between a slower multi-target mode and a faster single-target mode.
// setupUi lets the inherited builders create the shared parts, fills in the range window, then
// sets the texts through retranslateUi and connects slots by name. The order matters: the builders
// supply the grids and group boxes that the later lines use, and retranslateUi writes through
// pointers that setupUi has to fill first.
QT_BEGIN_NAMESPACE

class Ui_Pexa8630_outputConfiguration : public Ui_OutputTabForm, public Ui_OutputRangeWindow
{
public:
    QSpacerItem *verticalSpacer[7];
    QSpacerItem *horizontalSpacer_9;
    QSpacerItem *horizontalSpacer_10;
    QHBoxLayout *horizontalLayout_2;
    QCheckBox *checkBoxDistanceAccurate;
    QButtonGroup *buttonGroup;
    QCheckBox *checkBoxDistanceFast;

    void setupUi(QWidget *Pexa8630_outputConfiguration)
    {
        QWidget *const host = Pexa8630_outputConfiguration;
        setupPlotRows(host, "Pexa8630_outputConfiguration", 1163, 594);
        placeRangeReadOut(verticalSpacer);

        beginFilterRow(host, 4);
        horizontalSpacer_9 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_9, 0, 1, 1, 1);
        horizontalSpacer_10 = horizontalSpacer40();
        gridLayout_28->addItem(horizontalSpacer_10, 0, 2, 1, 1);

        beginRangeWindow(groupBoxTargetFilterOptions);
        // Widest: engineering mode's 50 m in millimetres.
        addRangeRows(1, 255, 255, 255, 255, {65, true, true, "50000.0"});
        horizontalLayout_2 = new QHBoxLayout();
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        checkBoxDistanceAccurate = new QCheckBox(groupBox_range);
        checkBoxDistanceAccurate->setObjectName(QString::fromUtf8("checkBoxDistanceAccurate"));
        checkBoxDistanceAccurate->setFont(pointSize(8));
        checkBoxDistanceAccurate->setChecked(true);
        // A QButtonGroup is exclusive by default, so the two check boxes behave like radio
        // buttons: checking one clears the other, and a click cannot clear the checked one. The
        // group is no widget and does not own its buttons; host as parent deletes it with the
        // form.
        buttonGroup = new QButtonGroup(host);
        buttonGroup->setObjectName(QString::fromUtf8("buttonGroup"));
        buttonGroup->addButton(checkBoxDistanceAccurate);
        horizontalLayout_2->addWidget(checkBoxDistanceAccurate);
        checkBoxDistanceFast = new QCheckBox(groupBox_range);
        checkBoxDistanceFast->setObjectName(QString::fromUtf8("checkBoxDistanceFast"));
        checkBoxDistanceFast->setFont(pointSize(8));
        buttonGroup->addButton(checkBoxDistanceFast);
        horizontalLayout_2->addWidget(checkBoxDistanceFast);
        // Row 0 across three columns holds the mode boxes, and addRangeRows above gets 1 as its
        // first argument where the 2340 form, which has no such boxes, passes 0.
        gridLayout_24->addLayout(horizontalLayout_2, 0, 0, 1, 3);
        gridLayout_28->addWidget(groupBox_range, 0, 0, 1, 1);

        finishFilterRow(host);

        retranslateUi(Pexa8630_outputConfiguration);

        QMetaObject::connectSlotsByName(Pexa8630_outputConfiguration);
    } // setupUi

    void retranslateUi(QWidget *Pexa8630_outputConfiguration)
    {
        static const char context[] = "Pexa8630_outputConfiguration";
        retranslateShared(Pexa8630_outputConfiguration, context,
                          {"highest amplitude", "mean range", "median range", "min range", "max range"});
        // context is static, so the lambda can use it without a capture.
        const auto tr = [](const char *text) { return QCoreApplication::translate(context, text); };
        retranslateRangeWindow(context);
        checkBoxDistanceAccurate->setText(tr("Multi Target Mode (slower)"));
        checkBoxDistanceAccurate->setStatusTip(tr("Accurate Mode with 200ms cycletime"));
        checkBoxDistanceFast->setText(tr("Single Target Mode (faster)"));
        checkBoxDistanceFast->setStatusTip(tr("Fast Mode with 50ms cycletime"));
    } // retranslateUi
};

namespace Ui {
class Pexa8630_outputConfiguration : public Ui_Pexa8630_outputConfiguration
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA8630_OUTPUTCONFIGURATION_H
