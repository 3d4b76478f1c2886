// Form of the COM port dialog, written by hand in the shape uic produces:
// port, baud rate and address on the left with the log and the LED, the
// product families with their pictures on the right.
#ifndef UI_COMPORT_DIALOG_H
#define UI_COMPORT_DIALOG_H

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "qledindicator.h"

QT_BEGIN_NAMESPACE

class Ui_COMPort_Dialog
{
public:
    QHBoxLayout *horizontalLayout_Main;
    QVBoxLayout *verticalLayout_Connection;
    QGridLayout *gridLayout_Port;
    QComboBox *COMPort_comboBox;
    QLabel *label_PortNr;
    QComboBox *BaudRate_comboBox;
    QLabel *label_Baudrate;
    QSpinBox *spinBoxDeviceAddress;
    QLabel *label_DeviceAddress;
    QLedIndicator *comPortLED;
    QTextEdit *COMPortInfo_textBox;
    QHBoxLayout *horizontalLayout_Buttons;
    QPushButton *COMPortOpen_pushButton;
    QPushButton *COMPortRefresh_pushButton;
    QSpacerItem *horizontalSpacer_Buttons;
    QPushButton *COMPortCancle_pushButton;
    QLabel *label_Heading;
    QFrame *line;
    QVBoxLayout *verticalLayout_Product;
    QLabel *label_Product;
    QGridLayout *gridLayout_Product;
    QRadioButton *radio2XXX;
    QPushButton *push2XXX;
    QRadioButton *radio2330;
    QPushButton *push2330;
    QRadioButton *radio2440;
    QPushButton *push2440;
    QRadioButton *radio8XXX;
    QPushButton *push8XXX;
    QRadioButton *radio8650;
    QPushButton *push8650;
    QRadioButton *radio8680;
    QPushButton *push8680;
    QSpacerItem *verticalSpacer_Product;
    QLabel *label_Logo;

    void setupUi(QDialog *COMPort_Dialog)
    {
        if (COMPort_Dialog->objectName().isEmpty())
            COMPort_Dialog->setObjectName(QString::fromUtf8("COMPort_Dialog"));
        QIcon icon;
        icon.addFile(QString::fromUtf8(":/pictures/Pexa.ico"), QSize(), QIcon::Normal, QIcon::Off);
        COMPort_Dialog->setWindowIcon(icon);
        horizontalLayout_Main = new QHBoxLayout(COMPort_Dialog);
        horizontalLayout_Main->setObjectName(QString::fromUtf8("horizontalLayout_Main"));
        verticalLayout_Connection = new QVBoxLayout();
        verticalLayout_Connection->setObjectName(QString::fromUtf8("verticalLayout_Connection"));
        gridLayout_Port = new QGridLayout();
        gridLayout_Port->setObjectName(QString::fromUtf8("gridLayout_Port"));

        COMPort_comboBox = new QComboBox(COMPort_Dialog);
        COMPort_comboBox->setObjectName(QString::fromUtf8("COMPort_comboBox"));
        COMPort_comboBox->setMinimumSize(QSize(140, 0));
        gridLayout_Port->addWidget(COMPort_comboBox, 0, 1, 1, 1);

        label_PortNr = new QLabel(COMPort_Dialog);
        label_PortNr->setObjectName(QString::fromUtf8("label_PortNr"));
        gridLayout_Port->addWidget(label_PortNr, 0, 0, 1, 1);

        BaudRate_comboBox = new QComboBox(COMPort_Dialog);
        BaudRate_comboBox->addItem(QString());
        BaudRate_comboBox->addItem(QString());
        BaudRate_comboBox->addItem(QString());
        BaudRate_comboBox->addItem(QString());
        BaudRate_comboBox->addItem(QString());
        BaudRate_comboBox->addItem(QString());
        BaudRate_comboBox->addItem(QString());
        BaudRate_comboBox->setObjectName(QString::fromUtf8("BaudRate_comboBox"));
        gridLayout_Port->addWidget(BaudRate_comboBox, 1, 1, 1, 1);

        label_Baudrate = new QLabel(COMPort_Dialog);
        label_Baudrate->setObjectName(QString::fromUtf8("label_Baudrate"));
        gridLayout_Port->addWidget(label_Baudrate, 1, 0, 1, 1);

        spinBoxDeviceAddress = new QSpinBox(COMPort_Dialog);
        spinBoxDeviceAddress->setObjectName(QString::fromUtf8("spinBoxDeviceAddress"));
        spinBoxDeviceAddress->setMinimum(0);
        spinBoxDeviceAddress->setMaximum(255);
        spinBoxDeviceAddress->setValue(128);
        gridLayout_Port->addWidget(spinBoxDeviceAddress, 2, 1, 1, 1);

        label_DeviceAddress = new QLabel(COMPort_Dialog);
        label_DeviceAddress->setObjectName(QString::fromUtf8("label_DeviceAddress"));
        gridLayout_Port->addWidget(label_DeviceAddress, 2, 0, 1, 1);

        comPortLED = new QLedIndicator(COMPort_Dialog);
        comPortLED->setObjectName(QString::fromUtf8("comPortLED"));
        comPortLED->setMinimumSize(QSize(25, 25));
        comPortLED->setCheckable(false);
        gridLayout_Port->addWidget(comPortLED, 2, 2, 1, 1, Qt::AlignCenter);

        verticalLayout_Connection->addLayout(gridLayout_Port);

        COMPortInfo_textBox = new QTextEdit(COMPort_Dialog);
        COMPortInfo_textBox->setObjectName(QString::fromUtf8("COMPortInfo_textBox"));
        COMPortInfo_textBox->setMinimumSize(QSize(280, 140));
        COMPortInfo_textBox->setReadOnly(true);
        verticalLayout_Connection->addWidget(COMPortInfo_textBox);

        horizontalLayout_Buttons = new QHBoxLayout();
        horizontalLayout_Buttons->setObjectName(QString::fromUtf8("horizontalLayout_Buttons"));
        COMPortOpen_pushButton = new QPushButton(COMPort_Dialog);
        COMPortOpen_pushButton->setObjectName(QString::fromUtf8("COMPortOpen_pushButton"));
        horizontalLayout_Buttons->addWidget(COMPortOpen_pushButton);

        COMPortRefresh_pushButton = new QPushButton(COMPort_Dialog);
        COMPortRefresh_pushButton->setObjectName(QString::fromUtf8("COMPortRefresh_pushButton"));
        gridLayout_Port->addWidget(COMPortRefresh_pushButton, 0, 2, 1, 1);

        horizontalSpacer_Buttons = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_Buttons->addItem(horizontalSpacer_Buttons);

        COMPortCancle_pushButton = new QPushButton(COMPort_Dialog);
        COMPortCancle_pushButton->setObjectName(QString::fromUtf8("COMPortCancle_pushButton"));
        horizontalLayout_Buttons->addWidget(COMPortCancle_pushButton);

        verticalLayout_Connection->addLayout(horizontalLayout_Buttons);

        label_Heading = new QLabel(COMPort_Dialog);
        label_Heading->setObjectName(QString::fromUtf8("label_Heading"));
        QFont font;
        font.setPointSize(12);
        font.setBold(true);
        label_Heading->setFont(font);
        verticalLayout_Connection->insertWidget(0, label_Heading);

        horizontalLayout_Main->addLayout(verticalLayout_Connection);

        line = new QFrame(COMPort_Dialog);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        horizontalLayout_Main->addWidget(line);

        verticalLayout_Product = new QVBoxLayout();
        verticalLayout_Product->setObjectName(QString::fromUtf8("verticalLayout_Product"));
        label_Product = new QLabel(COMPort_Dialog);
        label_Product->setObjectName(QString::fromUtf8("label_Product"));
        verticalLayout_Product->addWidget(label_Product);

        gridLayout_Product = new QGridLayout();
        gridLayout_Product->setObjectName(QString::fromUtf8("gridLayout_Product"));
        QIcon icon2XXX;
        icon2XXX.addFile(QString::fromUtf8(":/pictures/2XXX.png"), QSize(), QIcon::Normal, QIcon::Off);
        QIcon icon2440;
        icon2440.addFile(QString::fromUtf8(":/pictures/2440.png"), QSize(), QIcon::Normal, QIcon::Off);
        QIcon icon8XXX;
        icon8XXX.addFile(QString::fromUtf8(":/pictures/8XXX.png"), QSize(), QIcon::Normal, QIcon::Off);

        radio2XXX = new QRadioButton(COMPort_Dialog);
        radio2XXX->setObjectName(QString::fromUtf8("radio2XXX"));
        gridLayout_Product->addWidget(radio2XXX, 0, 0, 1, 1);
        push2XXX = new QPushButton(COMPort_Dialog);
        push2XXX->setObjectName(QString::fromUtf8("push2XXX"));
        push2XXX->setStyleSheet(QString::fromUtf8("text-align: left;"));
        push2XXX->setIcon(icon2XXX);
        push2XXX->setIconSize(QSize(80, 40));
        push2XXX->setFlat(true);
        gridLayout_Product->addWidget(push2XXX, 0, 1, 1, 1);

        radio2330 = new QRadioButton(COMPort_Dialog);
        radio2330->setObjectName(QString::fromUtf8("radio2330"));
        gridLayout_Product->addWidget(radio2330, 1, 0, 1, 1);
        push2330 = new QPushButton(COMPort_Dialog);
        push2330->setObjectName(QString::fromUtf8("push2330"));
        push2330->setStyleSheet(QString::fromUtf8("text-align: left;"));
        push2330->setIcon(icon2XXX);
        push2330->setIconSize(QSize(80, 40));
        push2330->setFlat(true);
        gridLayout_Product->addWidget(push2330, 1, 1, 1, 1);

        radio2440 = new QRadioButton(COMPort_Dialog);
        radio2440->setObjectName(QString::fromUtf8("radio2440"));
        gridLayout_Product->addWidget(radio2440, 2, 0, 1, 1);
        push2440 = new QPushButton(COMPort_Dialog);
        push2440->setObjectName(QString::fromUtf8("push2440"));
        push2440->setStyleSheet(QString::fromUtf8("text-align: left;"));
        push2440->setIcon(icon2440);
        push2440->setIconSize(QSize(80, 40));
        push2440->setFlat(true);
        gridLayout_Product->addWidget(push2440, 2, 1, 1, 1);

        radio8XXX = new QRadioButton(COMPort_Dialog);
        radio8XXX->setObjectName(QString::fromUtf8("radio8XXX"));
        gridLayout_Product->addWidget(radio8XXX, 3, 0, 1, 1);
        push8XXX = new QPushButton(COMPort_Dialog);
        push8XXX->setObjectName(QString::fromUtf8("push8XXX"));
        push8XXX->setStyleSheet(QString::fromUtf8("text-align: left;"));
        push8XXX->setIcon(icon8XXX);
        push8XXX->setIconSize(QSize(80, 40));
        push8XXX->setFlat(true);
        gridLayout_Product->addWidget(push8XXX, 3, 1, 1, 1);

        radio8650 = new QRadioButton(COMPort_Dialog);
        radio8650->setObjectName(QString::fromUtf8("radio8650"));
        gridLayout_Product->addWidget(radio8650, 4, 0, 1, 1);
        push8650 = new QPushButton(COMPort_Dialog);
        push8650->setObjectName(QString::fromUtf8("push8650"));
        push8650->setStyleSheet(QString::fromUtf8("text-align: left;"));
        push8650->setIcon(icon8XXX);
        push8650->setIconSize(QSize(80, 40));
        push8650->setFlat(true);
        gridLayout_Product->addWidget(push8650, 4, 1, 1, 1);

        radio8680 = new QRadioButton(COMPort_Dialog);
        radio8680->setObjectName(QString::fromUtf8("radio8680"));
        gridLayout_Product->addWidget(radio8680, 5, 0, 1, 1);
        push8680 = new QPushButton(COMPort_Dialog);
        push8680->setObjectName(QString::fromUtf8("push8680"));
        push8680->setStyleSheet(QString::fromUtf8("text-align: left;"));
        push8680->setIcon(icon8XXX);
        push8680->setIconSize(QSize(80, 40));
        push8680->setFlat(true);
        gridLayout_Product->addWidget(push8680, 5, 1, 1, 1);

        verticalLayout_Product->addLayout(gridLayout_Product);

        verticalSpacer_Product = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding);
        verticalLayout_Product->addItem(verticalSpacer_Product);

        label_Logo = new QLabel(COMPort_Dialog);
        label_Logo->setObjectName(QString::fromUtf8("label_Logo"));
        label_Logo->setPixmap(QPixmap(QString::fromUtf8(":/pictures/Logo Pexa cmyk.png")));
        label_Logo->setAlignment(Qt::AlignCenter);
        verticalLayout_Product->addWidget(label_Logo);

        horizontalLayout_Main->addLayout(verticalLayout_Product);

        retranslateUi(COMPort_Dialog);

        BaudRate_comboBox->setCurrentIndex(4);

        QMetaObject::connectSlotsByName(COMPort_Dialog);
    } // setupUi

    void retranslateUi(QDialog *COMPort_Dialog)
    {
        COMPort_Dialog->setWindowTitle(QCoreApplication::translate("COMPort_Dialog", "COM Port Configuration", nullptr));
        label_PortNr->setText(QCoreApplication::translate("COMPort_Dialog", "Port Nr.", nullptr));
        BaudRate_comboBox->setItemText(0, QCoreApplication::translate("COMPort_Dialog", "9600", nullptr));
        BaudRate_comboBox->setItemText(1, QCoreApplication::translate("COMPort_Dialog", "19200", nullptr));
        BaudRate_comboBox->setItemText(2, QCoreApplication::translate("COMPort_Dialog", "38400", nullptr));
        BaudRate_comboBox->setItemText(3, QCoreApplication::translate("COMPort_Dialog", "57600", nullptr));
        BaudRate_comboBox->setItemText(4, QCoreApplication::translate("COMPort_Dialog", "115200", nullptr));
        BaudRate_comboBox->setItemText(5, QCoreApplication::translate("COMPort_Dialog", "230400", nullptr));
        BaudRate_comboBox->setItemText(6, QCoreApplication::translate("COMPort_Dialog", "256000", nullptr));
        label_Baudrate->setText(QCoreApplication::translate("COMPort_Dialog", "Baudrate", nullptr));
#if QT_CONFIG(tooltip)
        spinBoxDeviceAddress->setToolTip(QCoreApplication::translate("COMPort_Dialog", "device address for RS485 communication - default address = 128", nullptr));
#endif // QT_CONFIG(tooltip)
        label_DeviceAddress->setText(QCoreApplication::translate("COMPort_Dialog", "Device Address", nullptr));
        COMPortOpen_pushButton->setText(QCoreApplication::translate("COMPort_Dialog", "Connect", nullptr));
        COMPortRefresh_pushButton->setText(QCoreApplication::translate("COMPort_Dialog", "Refresh", nullptr));
        COMPortCancle_pushButton->setText(QCoreApplication::translate("COMPort_Dialog", "Close", nullptr));
        label_Heading->setText(QCoreApplication::translate("COMPort_Dialog", "Select Serial Interface", nullptr));
        label_Product->setText(QCoreApplication::translate("COMPort_Dialog", "Please select your Product", nullptr));
        radio2XXX->setText(QCoreApplication::translate("COMPort_Dialog", "Pexa-2XXX", nullptr));
        radio2330->setText(QCoreApplication::translate("COMPort_Dialog", "Pexa-2330", nullptr));
        radio2440->setText(QCoreApplication::translate("COMPort_Dialog", "Pexa-2440", nullptr));
        radio8XXX->setText(QCoreApplication::translate("COMPort_Dialog", "Pexa-8XXX", nullptr));
        radio8650->setText(QCoreApplication::translate("COMPort_Dialog", "Pexa-8650\nPexa-8660", nullptr));
        radio8680->setText(QCoreApplication::translate("COMPort_Dialog", "Pexa-8680", nullptr));
    } // retranslateUi
};

namespace Ui {
    class COMPort_Dialog: public Ui_COMPort_Dialog {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_COMPORT_DIALOG_H
