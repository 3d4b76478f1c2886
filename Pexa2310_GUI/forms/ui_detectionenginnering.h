// Form of the detection engineering view (DetectionEnginnering), written by
// hand in the shape uic produces: the signal graph (FFT or raw signals) and
// the detection algorithm (OS-CFAR or a sliding window with its length).
#ifndef UI_DETECTIONENGINNERING_H
#define UI_DETECTIONENGINNERING_H

#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

// Builds a view's controls as two group boxes side by side, each with its own pair of radio
// buttons, the second also with a number box. A caller makes the form object, runs setupUi once on
// its widget and then works with the controls through the public pointers. setupUi creates and
// places the widgets, lets retranslateUi put in the texts and connects slots last. The widgets
// belong to their Qt parents, so the form frees nothing and its pointers hold from setupUi until
// the view is destroyed.
QT_BEGIN_NAMESPACE

class Ui_DetectionEnginnering
{
public:
    QVBoxLayout *verticalLayout;
    QGridLayout *gridLayout;
    QGroupBox *groupBox;
    QHBoxLayout *horizontalLayout;
    QRadioButton *radioButtonShowFFT;
    QRadioButton *radioButtonShowTimeSignal;
    QGroupBox *groupBox_2;
    QGridLayout *gridLayout_2;
    QRadioButton *radioButton_detectionOS_CFAR;
    QRadioButton *radioButton_detectionSlidingWindow;
    // Length used with the sliding window; setupUi ties it to neither radio button, so it stays
    // enabled while OS_CFAR is selected.
    QSpinBox *spinBoxSlidingWindow;
    QSpacerItem *horizontalSpacer;

    void setupUi(QWidget *DetectionEnginnering)
    {
        if (DetectionEnginnering->objectName().isEmpty())
            DetectionEnginnering->setObjectName(QString::fromUtf8("DetectionEnginnering"));
        DetectionEnginnering->resize(771, 167);
        QFont font;
        font.setPointSize(8);
        DetectionEnginnering->setFont(font);
        verticalLayout = new QVBoxLayout(DetectionEnginnering);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        groupBox = new QGroupBox(DetectionEnginnering);
        groupBox->setObjectName(QString::fromUtf8("groupBox"));
        horizontalLayout = new QHBoxLayout(groupBox);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        // Radio buttons with the same parent exclude one another. The two group boxes as parents
        // therefore keep the signal choice and the algorithm choice independent; a button created
        // under the other box would join that pair.
        radioButtonShowFFT = new QRadioButton(groupBox);
        radioButtonShowFFT->setObjectName(QString::fromUtf8("radioButtonShowFFT"));

        horizontalLayout->addWidget(radioButtonShowFFT);

        radioButtonShowTimeSignal = new QRadioButton(groupBox);
        radioButtonShowTimeSignal->setObjectName(QString::fromUtf8("radioButtonShowTimeSignal"));
        // The default is set before the slots are connected by name, so such a slot does not run
        // for it; the view has to start out matching this choice.
        radioButtonShowTimeSignal->setChecked(true);

        horizontalLayout->addWidget(radioButtonShowTimeSignal);


        gridLayout->addWidget(groupBox, 0, 0, 1, 1);

        groupBox_2 = new QGroupBox(DetectionEnginnering);
        groupBox_2->setObjectName(QString::fromUtf8("groupBox_2"));
        gridLayout_2 = new QGridLayout(groupBox_2);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        radioButton_detectionOS_CFAR = new QRadioButton(groupBox_2);
        radioButton_detectionOS_CFAR->setObjectName(QString::fromUtf8("radioButton_detectionOS_CFAR"));
        radioButton_detectionOS_CFAR->setChecked(true);

        gridLayout_2->addWidget(radioButton_detectionOS_CFAR, 0, 0, 1, 1);

        radioButton_detectionSlidingWindow = new QRadioButton(groupBox_2);
        radioButton_detectionSlidingWindow->setObjectName(QString::fromUtf8("radioButton_detectionSlidingWindow"));

        gridLayout_2->addWidget(radioButton_detectionSlidingWindow, 0, 1, 1, 1);

        spinBoxSlidingWindow = new QSpinBox(groupBox_2);
        spinBoxSlidingWindow->setObjectName(QString::fromUtf8("spinBoxSlidingWindow"));
        // The range goes in before the value because a spin box clamps to its current range: 5
        // lies within 1 to 128 and is kept, while 0 would become 1 and 200 would become 128.
        spinBoxSlidingWindow->setMinimum(1);
        spinBoxSlidingWindow->setMaximum(128);
        spinBoxSlidingWindow->setValue(5);

        gridLayout_2->addWidget(spinBoxSlidingWindow, 1, 1, 1, 1);


        gridLayout->addWidget(groupBox_2, 0, 1, 1, 1);

        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout->addItem(horizontalSpacer, 0, 2, 1, 1);


        // gridLayout was created without a parent, so it takes part in the view's layout only from
        // this call on.
        verticalLayout->addLayout(gridLayout);


        retranslateUi(DetectionEnginnering);

        // Connects slots of the view named on_<object name>_<signal>. The object names set above
        // are therefore part of the interface: renaming one cuts its slot off without a compile
        // error.
        QMetaObject::connectSlotsByName(DetectionEnginnering);
    } // setupUi

    void retranslateUi(QWidget *DetectionEnginnering)
    {
        DetectionEnginnering->setWindowTitle(QCoreApplication::translate("DetectionEnginnering", "Form", nullptr));
        groupBox->setTitle(QCoreApplication::translate("DetectionEnginnering", "Signal", nullptr));
        radioButtonShowFFT->setText(QCoreApplication::translate("DetectionEnginnering", "FFT", nullptr));
        radioButtonShowTimeSignal->setText(QCoreApplication::translate("DetectionEnginnering", "Raw Signals", nullptr));
        groupBox_2->setTitle(QCoreApplication::translate("DetectionEnginnering", "Detection Algorithm", nullptr));
        radioButton_detectionOS_CFAR->setText(QCoreApplication::translate("DetectionEnginnering", "OS_CFAR", nullptr));
        radioButton_detectionSlidingWindow->setText(QCoreApplication::translate("DetectionEnginnering", "Sliding Window", nullptr));
    } // retranslateUi

};

namespace Ui {
    // A class of its own and not an alias, so a header can forward-declare
    // Ui::DetectionEnginnering; the namespace lets the view class carry the same name.
    class DetectionEnginnering: public Ui_DetectionEnginnering {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_DETECTIONENGINNERING_H
