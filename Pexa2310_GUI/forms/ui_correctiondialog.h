// Form of the elevation-correction dialog (CorrectionDialog), written by hand
// in the shape uic produces: the mode as three exclusive radio buttons, the
// mounting angle and height below their labels. The creation order is the
// order in which the dialog saves its controls.
#ifndef UI_CORRECTIONDIALOG_H
#define UI_CORRECTIONDIALOG_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_CorrectionDialog
{
public:
    QVBoxLayout *verticalLayout;
    QGroupBox *groupBox;
    QGridLayout *gridLayout;
    QGroupBox *groupBox_3;
    QHBoxLayout *horizontalLayout;
    QRadioButton *radioButton_elevationOff;
    QRadioButton *radioButton_elevationAngle;
    QRadioButton *radioButton_elevationHeight;
    QLabel *label;
    QLabel *label_2;
    QDoubleSpinBox *doubleSpinBox_elevationAngle;
    QDoubleSpinBox *doubleSpinBox_elevationHeight;

    void setupUi(QWidget *CorrectionDialog)
    {
        if (CorrectionDialog->objectName().isEmpty())
            CorrectionDialog->setObjectName(QString::fromUtf8("CorrectionDialog"));
        CorrectionDialog->resize(388, 101);
        verticalLayout = new QVBoxLayout(CorrectionDialog);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        groupBox = new QGroupBox(CorrectionDialog);
        groupBox->setObjectName(QString::fromUtf8("groupBox"));
        gridLayout = new QGridLayout(groupBox);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        groupBox_3 = new QGroupBox(groupBox);
        groupBox_3->setObjectName(QString::fromUtf8("groupBox_3"));
        horizontalLayout = new QHBoxLayout(groupBox_3);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        radioButton_elevationOff = new QRadioButton(groupBox_3);
        radioButton_elevationOff->setObjectName(QString::fromUtf8("radioButton_elevationOff"));

        horizontalLayout->addWidget(radioButton_elevationOff);

        radioButton_elevationAngle = new QRadioButton(groupBox_3);
        radioButton_elevationAngle->setObjectName(QString::fromUtf8("radioButton_elevationAngle"));

        horizontalLayout->addWidget(radioButton_elevationAngle);

        radioButton_elevationHeight = new QRadioButton(groupBox_3);
        radioButton_elevationHeight->setObjectName(QString::fromUtf8("radioButton_elevationHeight"));

        horizontalLayout->addWidget(radioButton_elevationHeight);


        gridLayout->addWidget(groupBox_3, 0, 0, 2, 1);

        label = new QLabel(groupBox);
        label->setObjectName(QString::fromUtf8("label"));

        gridLayout->addWidget(label, 0, 1, 1, 1);

        label_2 = new QLabel(groupBox);
        label_2->setObjectName(QString::fromUtf8("label_2"));

        gridLayout->addWidget(label_2, 0, 2, 1, 1);

        doubleSpinBox_elevationAngle = new QDoubleSpinBox(groupBox);
        doubleSpinBox_elevationAngle->setObjectName(QString::fromUtf8("doubleSpinBox_elevationAngle"));
        doubleSpinBox_elevationAngle->setDecimals(1);
        doubleSpinBox_elevationAngle->setMinimum(0.100000000000000);
        doubleSpinBox_elevationAngle->setMaximum(89.900000000000006);
        doubleSpinBox_elevationAngle->setSingleStep(1.000000000000000);
        doubleSpinBox_elevationAngle->setValue(0.100000000000000);

        gridLayout->addWidget(doubleSpinBox_elevationAngle, 1, 1, 1, 1);

        doubleSpinBox_elevationHeight = new QDoubleSpinBox(groupBox);
        doubleSpinBox_elevationHeight->setObjectName(QString::fromUtf8("doubleSpinBox_elevationHeight"));
        doubleSpinBox_elevationHeight->setDecimals(3);
        doubleSpinBox_elevationHeight->setMinimum(0.000000000000000);
        doubleSpinBox_elevationHeight->setMaximum(32.768000000000001);
        doubleSpinBox_elevationHeight->setSingleStep(0.100000000000000);
        doubleSpinBox_elevationHeight->setValue(0.000000000000000);

        gridLayout->addWidget(doubleSpinBox_elevationHeight, 1, 2, 1, 1);


        verticalLayout->addWidget(groupBox);


        retranslateUi(CorrectionDialog);

        QMetaObject::connectSlotsByName(CorrectionDialog);
    } // setupUi

    void retranslateUi(QWidget *CorrectionDialog)
    {
        CorrectionDialog->setWindowTitle(QCoreApplication::translate("CorrectionDialog", "Azimuth/Elevation Correction", nullptr));
        groupBox->setTitle(QCoreApplication::translate("CorrectionDialog", "Elevation", nullptr));
        groupBox_3->setTitle(QCoreApplication::translate("CorrectionDialog", "active", nullptr));
        radioButton_elevationOff->setText(QCoreApplication::translate("CorrectionDialog", "off", nullptr));
        radioButton_elevationAngle->setText(QCoreApplication::translate("CorrectionDialog", "use angle", nullptr));
        radioButton_elevationHeight->setText(QCoreApplication::translate("CorrectionDialog", "use height", nullptr));
        label->setText(QCoreApplication::translate("CorrectionDialog", "Angle [degree]", nullptr));
        label_2->setText(QCoreApplication::translate("CorrectionDialog", "Height [m]", nullptr));
    } // retranslateUi

};

namespace Ui {
    class CorrectionDialog: public Ui_CorrectionDialog {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_CORRECTIONDIALOG_H
