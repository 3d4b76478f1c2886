// Form of the About window "Sensor/GUI Information": the logo beside the HTML
// text, a link, the RS485 address row and the firmware and close buttons.
// Written in the shape uic produces; the buttons reach AboutDialog's slots by
// name.
#ifndef UI_ABOUTDIALOG_H
#define UI_ABOUTDIALOG_H

#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QWidget>

// Builds the contents of the about window on a widget that the caller supplies. setupUi creates
// the controls as children of that widget, arranges them in nested grids, fills in the texts
// through retranslateUi and connects slots last. The member pointers hold nothing usable until
// setupUi has run, so it has to come before any other use of the form. The supplied widget owns
// the controls, so the pointers must not be used after it is destroyed.
QT_BEGIN_NAMESPACE

class Ui_AboutDialog
{
public:
    QGridLayout *gridLayout_2;
    QLabel *Pexa_Label;
    QGridLayout *gridLayout_3;
    QPushButton *pushButtonFirmwareUpdate;
    QSpacerItem *horizontalSpacer;
    QPushButton *closeButton;
    QGridLayout *gridLayout_4;
    QLabel *labelAddress;
    QSpinBox *spinBoxSensorAddress;
    QPushButton *pushButtonSensorAddress;
    QLabel *linkLabel;
    QLabel *text_label;

    void setupUi(QWidget *AboutDialog)
    {
        if (AboutDialog->objectName().isEmpty())
            AboutDialog->setObjectName(QString::fromUtf8("AboutDialog"));
        AboutDialog->resize(416, 442);
        gridLayout_2 = new QGridLayout(AboutDialog);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        Pexa_Label = new QLabel(AboutDialog);
        Pexa_Label->setObjectName(QString::fromUtf8("Pexa_Label"));
        // Spanning all four rows at a fixed 250 pixels, the label also keeps the rows beside it
        // from shrinking below that total height.
        Pexa_Label->setFixedSize(QSize(72, 250));
        Pexa_Label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

        gridLayout_2->addWidget(Pexa_Label, 0, 0, 4, 1);

        gridLayout_3 = new QGridLayout();
        gridLayout_3->setObjectName(QString::fromUtf8("gridLayout_3"));
        pushButtonFirmwareUpdate = new QPushButton(AboutDialog);
        pushButtonFirmwareUpdate->setObjectName(QString::fromUtf8("pushButtonFirmwareUpdate"));
        QFont font;
        font.setFamily(QString::fromUtf8("Tahoma"));
        pushButtonFirmwareUpdate->setFont(font);

        gridLayout_3->addWidget(pushButtonFirmwareUpdate, 0, 0, 1, 1);

        // The one expanding item in this row takes up the spare width, which keeps the two buttons
        // at opposite ends.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout_3->addItem(horizontalSpacer, 0, 1, 1, 1);

        closeButton = new QPushButton(AboutDialog);
        closeButton->setObjectName(QString::fromUtf8("closeButton"));

        gridLayout_3->addWidget(closeButton, 0, 2, 1, 1);


        gridLayout_2->addLayout(gridLayout_3, 3, 1, 1, 1);

        gridLayout_4 = new QGridLayout();
        gridLayout_4->setObjectName(QString::fromUtf8("gridLayout_4"));
        labelAddress = new QLabel(AboutDialog);
        labelAddress->setObjectName(QString::fromUtf8("labelAddress"));
        labelAddress->setFont(font);

        gridLayout_4->addWidget(labelAddress, 0, 0, 1, 1);

        spinBoxSensorAddress = new QSpinBox(AboutDialog);
        spinBoxSensorAddress->setObjectName(QString::fromUtf8("spinBoxSensorAddress"));
        // Raising the minimum also lifts the box's default value of 0, so it starts at 2 until a
        // value is set.
        spinBoxSensorAddress->setMinimum(2);
        spinBoxSensorAddress->setMaximum(255);

        gridLayout_4->addWidget(spinBoxSensorAddress, 0, 1, 1, 1);

        pushButtonSensorAddress = new QPushButton(AboutDialog);
        pushButtonSensorAddress->setObjectName(QString::fromUtf8("pushButtonSensorAddress"));

        gridLayout_4->addWidget(pushButtonSensorAddress, 0, 2, 1, 1);


        gridLayout_2->addLayout(gridLayout_4, 2, 1, 1, 1);

        linkLabel = new QLabel(AboutDialog);
        linkLabel->setObjectName(QString::fromUtf8("linkLabel"));

        gridLayout_2->addWidget(linkLabel, 1, 1, 1, 1);

        text_label = new QLabel(AboutDialog);
        text_label->setObjectName(QString::fromUtf8("text_label"));
        // Rich text is set explicitly, so the label does not have to guess from the content
        // whether it is HTML.
        text_label->setTextFormat(Qt::RichText);
        text_label->setWordWrap(true);
        text_label->setMaximumWidth(480);
        text_label->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);

        gridLayout_2->addWidget(text_label, 0, 1, 1, 1);


        retranslateUi(AboutDialog);

        // Connects slots called on_<object name>_<signal> to the children found now, so it must
        // follow their creation and naming. Renaming an object silently detaches its slot at
        // compile time.
        QMetaObject::connectSlotsByName(AboutDialog);
    } // setupUi

    void retranslateUi(QWidget *AboutDialog)
    {
        AboutDialog->setWindowTitle(QCoreApplication::translate("AboutDialog", "Sensor/GUI Information", nullptr));
        pushButtonFirmwareUpdate->setText(QCoreApplication::translate("AboutDialog", "Firmware Update", nullptr));
        closeButton->setText(QCoreApplication::translate("AboutDialog", "Close", nullptr));
        labelAddress->setText(QCoreApplication::translate("AboutDialog", "Address (RS485)", nullptr));
        pushButtonSensorAddress->setText(QCoreApplication::translate("AboutDialog", "set", nullptr));
        // This and the next call clear both labels, so text set on them in the meantime must be
        // set again after each retranslateUi.
        linkLabel->setText(QString());
        text_label->setText(QString());
    } // retranslateUi

};

namespace Ui {
    // Adds nothing; it gives the form a name inside Ui, so a window class outside can also be
    // called AboutDialog.
    class AboutDialog: public Ui_AboutDialog {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_ABOUTDIALOG_H
