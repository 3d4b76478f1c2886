// Form of the "GUI settings" window: the range and velocity unit radio
// buttons in two button groups and a close button. Written in the shape uic
// produces; the radio buttons reach guiSettings' slots by name.
#ifndef UI_GUISETTINGS_H
#define UI_GUISETTINGS_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

// Offers one choice of range unit and one of velocity unit, laid out as two columns of a single
// group box with a close button below. Since the six radio buttons share a parent, two
// QButtonGroup objects keep the columns apart. setupUi selects no unit and stores none: the dialog
// has to check the current pair after setupUi and react to changes through its slots.
// retranslateUi touches captions only, so it can be repeated without losing the selection.
QT_BEGIN_NAMESPACE

class Ui_guiSettings
{
public:
    QVBoxLayout *verticalLayout;
    QGroupBox *groupBox;
    QGridLayout *gridLayout;
    QLabel *label;
    QLabel *label_2;
    QRadioButton *radioButton_UnitM;
    QRadioButton *radioButton_UnitMps;
    QRadioButton *radioButton_UnitMm;
    QRadioButton *radioButton_UnitKmph;
    QRadioButton *radioButton_UnitFeet;
    QRadioButton *radioButton_UnitMph;
    QFrame *line;
    QHBoxLayout *horizontalLayout;
    QSpacerItem *horizontalSpacer;
    QPushButton *closeButton;
    // Range units: m, mm and feet. It has no visible part and excludes buttons only among its own
    // members.
    QButtonGroup *buttonGroup;
    // Velocity units: m/s, km/h and mph, exclusive in the same way.
    QButtonGroup *buttonGroup_2;

    void setupUi(QDialog *guiSettings)
    {
        if (guiSettings->objectName().isEmpty())
            guiSettings->setObjectName(QString::fromUtf8("guiSettings"));
        guiSettings->resize(240, 241);
        verticalLayout = new QVBoxLayout(guiSettings);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        groupBox = new QGroupBox(guiSettings);
        groupBox->setObjectName(QString::fromUtf8("groupBox"));
        gridLayout = new QGridLayout(groupBox);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        label = new QLabel(groupBox);
        label->setObjectName(QString::fromUtf8("label"));

        gridLayout->addWidget(label, 0, 0, 1, 1);

        label_2 = new QLabel(groupBox);
        label_2->setObjectName(QString::fromUtf8("label_2"));

        gridLayout->addWidget(label_2, 0, 1, 1, 1);

        radioButton_UnitM = new QRadioButton(groupBox);
        // Without the groups, Qt would treat the six buttons as one exclusive set because of their
        // common parent, and choosing km/h would clear the range unit. A new radio button has to
        // be added to one of the two groups.
        buttonGroup = new QButtonGroup(guiSettings);
        buttonGroup->setObjectName(QString::fromUtf8("buttonGroup"));
        // No id is passed, so Qt numbers the buttons itself, downwards from -2 in the order they
        // are added: m is -2, mm is -3, feet is -4. Code that uses ids depends on this order;
        // comparing button pointers does not.
        buttonGroup->addButton(radioButton_UnitM);
        radioButton_UnitM->setObjectName(QString::fromUtf8("radioButton_UnitM"));

        gridLayout->addWidget(radioButton_UnitM, 1, 0, 1, 1);

        radioButton_UnitMps = new QRadioButton(groupBox);
        // The dialog is the parent and deletes the group; the group does not own its buttons,
        // which belong to groupBox.
        buttonGroup_2 = new QButtonGroup(guiSettings);
        buttonGroup_2->setObjectName(QString::fromUtf8("buttonGroup_2"));
        buttonGroup_2->addButton(radioButton_UnitMps);
        radioButton_UnitMps->setObjectName(QString::fromUtf8("radioButton_UnitMps"));

        gridLayout->addWidget(radioButton_UnitMps, 1, 1, 1, 1);

        radioButton_UnitMm = new QRadioButton(groupBox);
        buttonGroup->addButton(radioButton_UnitMm);
        radioButton_UnitMm->setObjectName(QString::fromUtf8("radioButton_UnitMm"));

        gridLayout->addWidget(radioButton_UnitMm, 2, 0, 1, 1);

        radioButton_UnitKmph = new QRadioButton(groupBox);
        buttonGroup_2->addButton(radioButton_UnitKmph);
        radioButton_UnitKmph->setObjectName(QString::fromUtf8("radioButton_UnitKmph"));

        gridLayout->addWidget(radioButton_UnitKmph, 2, 1, 1, 1);

        radioButton_UnitFeet = new QRadioButton(groupBox);
        buttonGroup->addButton(radioButton_UnitFeet);
        radioButton_UnitFeet->setObjectName(QString::fromUtf8("radioButton_UnitFeet"));

        // Row 3 closes the range column. As no button is checked during setup, checkedButton() of
        // either group returns null until the dialog selects one.
        gridLayout->addWidget(radioButton_UnitFeet, 3, 0, 1, 1);

        radioButton_UnitMph = new QRadioButton(groupBox);
        buttonGroup_2->addButton(radioButton_UnitMph);
        radioButton_UnitMph->setObjectName(QString::fromUtf8("radioButton_UnitMph"));

        gridLayout->addWidget(radioButton_UnitMph, 3, 1, 1, 1);


        verticalLayout->addWidget(groupBox);

        line = new QFrame(guiSettings);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);

        verticalLayout->addWidget(line);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        // Takes the free width of the row and so pushes the close button to its end.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        horizontalLayout->addItem(horizontalSpacer);

        // No connection to close() is made here; the click arrives through a slot found by name.
        // Inside a QDialog a push button is auto-default, so pressing Enter can trigger it as
        // well.
        closeButton = new QPushButton(guiSettings);
        closeButton->setObjectName(QString::fromUtf8("closeButton"));

        horizontalLayout->addWidget(closeButton);


        verticalLayout->addLayout(horizontalLayout);


        retranslateUi(guiSettings);

        // Runs after the widgets have their object names, which is what the slots are matched by.
        // If the dialog checks the initial units after setupUi, slots on toggled run for that,
        // slots on clicked do not.
        QMetaObject::connectSlotsByName(guiSettings);
    } // setupUi

    // Takes the dialog just for its window title; the other texts go through the member pointers,
    // so setupUi must have created the widgets first.
    void retranslateUi(QDialog *guiSettings)
    {
        guiSettings->setWindowTitle(QCoreApplication::translate("guiSettings", "GUI settings", nullptr));
        groupBox->setTitle(QCoreApplication::translate("guiSettings", "Units", nullptr));
        label->setText(QCoreApplication::translate("guiSettings", "Range:", nullptr));
        label_2->setText(QCoreApplication::translate("guiSettings", "Velocity:", nullptr));
        radioButton_UnitM->setText(QCoreApplication::translate("guiSettings", "m", nullptr));
        radioButton_UnitMps->setText(QCoreApplication::translate("guiSettings", "m/s", nullptr));
        radioButton_UnitMm->setText(QCoreApplication::translate("guiSettings", "mm", nullptr));
        radioButton_UnitKmph->setText(QCoreApplication::translate("guiSettings", "km/h", nullptr));
        radioButton_UnitFeet->setText(QCoreApplication::translate("guiSettings", "feet", nullptr));
        radioButton_UnitMph->setText(QCoreApplication::translate("guiSettings", "mph", nullptr));
        closeButton->setText(QCoreApplication::translate("guiSettings", "Close", nullptr));
    } // retranslateUi

};

namespace Ui {
    // Lets the dialog class and its form share the name guiSettings, and can be forward-declared
    // where the full form is not needed.
    class guiSettings: public Ui_guiSettings {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_GUISETTINGS_H
