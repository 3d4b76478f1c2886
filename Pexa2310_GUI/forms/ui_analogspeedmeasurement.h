// Form of the speed tab (analogSpeedMeasurement), written by hand in the
// shape uic produces: the captions, the gauge under "Actual speed", the top
// speed LCD with its unit under "Top Speed", "Output 1" and Reset below.
#ifndef UI_ANALOGSPEEDMEASUREMENT_H
#define UI_ANALOGSPEEDMEASUREMENT_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLCDNumber>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

#include "manometer.h"

QT_BEGIN_NAMESPACE

class Ui_analogSpeedMeasurement
{
public:
    QGridLayout *gridLayout_2;
    QGridLayout *gridLayout;
    QLabel *label_19;
    QLabel *label_20;
    ManoMeter *tachometer;
    QLCDNumber *tachoLCD;
    QLabel *label_velocityUnit;
    QSpacerItem *verticalSpacer;
    QLabel *label_21;
    QSpacerItem *horizontalSpacer;
    QPushButton *buttonResetTacho;
    QSpacerItem *horizontalSpacer_2;

    void setupUi(QWidget *analogSpeedMeasurement)
    {
        if (analogSpeedMeasurement->objectName().isEmpty())
            analogSpeedMeasurement->setObjectName(QString::fromUtf8("analogSpeedMeasurement"));
        analogSpeedMeasurement->resize(760, 480);
        gridLayout_2 = new QGridLayout(analogSpeedMeasurement);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));

        QFont captionFont;
        captionFont.setPointSize(17);
        captionFont.setBold(true);

        label_19 = new QLabel(analogSpeedMeasurement);
        label_19->setObjectName(QString::fromUtf8("label_19"));
        label_19->setFont(captionFont);
        label_19->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(label_19, 0, 0, 1, 3);

        label_20 = new QLabel(analogSpeedMeasurement);
        label_20->setObjectName(QString::fromUtf8("label_20"));
        label_20->setFont(captionFont);
        label_20->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(label_20, 0, 3, 1, 3);

        tachometer = new ManoMeter(analogSpeedMeasurement);
        tachometer->setObjectName(QString::fromUtf8("tachometer"));
        QSizePolicy gaugePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        gaugePolicy.setHorizontalStretch(2);
        tachometer->setSizePolicy(gaugePolicy);
        tachometer->setMinimumSize(QSize(300, 300));

        gridLayout->addWidget(tachometer, 1, 0, 5, 3);

        tachoLCD = new QLCDNumber(analogSpeedMeasurement);
        tachoLCD->setObjectName(QString::fromUtf8("tachoLCD"));
        tachoLCD->setMinimumSize(QSize(240, 100));

        gridLayout->addWidget(tachoLCD, 1, 3, 3, 2);

        label_velocityUnit = new QLabel(analogSpeedMeasurement);
        label_velocityUnit->setObjectName(QString::fromUtf8("label_velocityUnit"));
        label_velocityUnit->setTextFormat(Qt::PlainText);

        gridLayout->addWidget(label_velocityUnit, 1, 5, 3, 1);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);

        gridLayout->addItem(verticalSpacer, 4, 3, 2, 3);

        label_21 = new QLabel(analogSpeedMeasurement);
        label_21->setObjectName(QString::fromUtf8("label_21"));
        label_21->setFont(captionFont);
        label_21->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(label_21, 6, 0, 1, 1);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer, 6, 1, 1, 1);

        buttonResetTacho = new QPushButton(analogSpeedMeasurement);
        buttonResetTacho->setObjectName(QString::fromUtf8("buttonResetTacho"));
        QFont buttonFont;
        buttonFont.setPointSize(10);
        buttonResetTacho->setFont(buttonFont);

        gridLayout->addWidget(buttonResetTacho, 6, 2, 1, 2);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer_2, 6, 4, 1, 2);


        gridLayout_2->addLayout(gridLayout, 0, 0, 1, 1);


        retranslateUi(analogSpeedMeasurement);

        QMetaObject::connectSlotsByName(analogSpeedMeasurement);
    } // setupUi

    void retranslateUi(QWidget *analogSpeedMeasurement)
    {
        analogSpeedMeasurement->setWindowTitle(QCoreApplication::translate("analogSpeedMeasurement", "Form", nullptr));
        label_19->setText(QCoreApplication::translate("analogSpeedMeasurement", "Actual speed", nullptr));
        label_20->setText(QCoreApplication::translate("analogSpeedMeasurement", "Top Speed", nullptr));
        label_velocityUnit->setText(QCoreApplication::translate("analogSpeedMeasurement", "km/h", nullptr));
        label_21->setText(QCoreApplication::translate("analogSpeedMeasurement", "Output 1", nullptr));
        buttonResetTacho->setText(QCoreApplication::translate("analogSpeedMeasurement", "Reset", nullptr));
    } // retranslateUi

};

namespace Ui {
    class analogSpeedMeasurement: public Ui_analogSpeedMeasurement {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_ANALOGSPEEDMEASUREMENT_H
