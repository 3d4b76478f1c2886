// Form of the stand-alone PLL window (pllConfiguration), written by hand in
// the shape uic produces: one grid with the connect and send-file rows, the
// "Clear" row and the eight mask bits, each with its LED, then "send" with the
// mask and its status. Every button but "connect" starts disabled.
#ifndef UI_PLLCONFIGURATION_H
#define UI_PLLCONFIGURATION_H

#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "qledindicator.h"

QT_BEGIN_NAMESPACE

class Ui_pllConfiguration
{
public:
    QVBoxLayout *verticalLayout;
    QGridLayout *gridLayout_3;
    QLabel *label;
    QPushButton *buttonConnect;
    QLedIndicator *LedConnected;
    QFrame *line_2;
    QPushButton *buttonSend;
    QLedIndicator *LedSendFile;
    QFrame *line;
    QPushButton *pushButton0;
    QLedIndicator *Led0;
    QPushButton *pushButton1;
    QLedIndicator *Led1;
    QPushButton *pushButton2;
    QLedIndicator *Led2;
    QPushButton *pushButton4;
    QLedIndicator *Led4;
    QPushButton *pushButton8;
    QLedIndicator *Led8;
    QPushButton *pushButton16;
    QLedIndicator *Led16;
    QPushButton *pushButton32;
    QLedIndicator *Led32;
    QPushButton *pushButton64;
    QLedIndicator *Led64;
    QPushButton *pushButton128;
    QLedIndicator *Led128;
    QPushButton *pushButtonSendCsPoti;
    QLabel *labelCsPoti;
    QLabel *labelCsPotiSuccess;

    void setupUi(QWidget *pllConfiguration)
    {
        if (pllConfiguration->objectName().isEmpty())
            pllConfiguration->setObjectName(QString::fromUtf8("pllConfiguration"));
        pllConfiguration->resize(332, 389);
        verticalLayout = new QVBoxLayout(pllConfiguration);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        gridLayout_3 = new QGridLayout();
        gridLayout_3->setObjectName(QString::fromUtf8("gridLayout_3"));
        label = new QLabel(pllConfiguration);
        label->setObjectName(QString::fromUtf8("label"));
        QFont font;
        font.setPointSize(10);
        font.setBold(true);
        font.setWeight(75);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(label, 0, 0, 1, 2);

        buttonConnect = new QPushButton(pllConfiguration);
        buttonConnect->setObjectName(QString::fromUtf8("buttonConnect"));

        gridLayout_3->addWidget(buttonConnect, 1, 0, 1, 1);

        LedConnected = new QLedIndicator(pllConfiguration);
        LedConnected->setObjectName(QString::fromUtf8("LedConnected"));

        gridLayout_3->addWidget(LedConnected, 1, 1, 1, 1);

        line_2 = new QFrame(pllConfiguration);
        line_2->setObjectName(QString::fromUtf8("line_2"));
        line_2->setFrameShape(QFrame::HLine);
        line_2->setFrameShadow(QFrame::Sunken);

        gridLayout_3->addWidget(line_2, 2, 0, 1, 2);

        buttonSend = new QPushButton(pllConfiguration);
        buttonSend->setObjectName(QString::fromUtf8("buttonSend"));
        buttonSend->setEnabled(false);

        gridLayout_3->addWidget(buttonSend, 3, 0, 1, 1);

        LedSendFile = new QLedIndicator(pllConfiguration);
        LedSendFile->setObjectName(QString::fromUtf8("LedSendFile"));

        gridLayout_3->addWidget(LedSendFile, 3, 1, 1, 1);

        line = new QFrame(pllConfiguration);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);

        gridLayout_3->addWidget(line, 4, 0, 1, 2);

        pushButton0 = new QPushButton(pllConfiguration);
        pushButton0->setObjectName(QString::fromUtf8("pushButton0"));
        pushButton0->setEnabled(false);

        gridLayout_3->addWidget(pushButton0, 5, 0, 1, 1);

        Led0 = new QLedIndicator(pllConfiguration);
        Led0->setObjectName(QString::fromUtf8("Led0"));

        gridLayout_3->addWidget(Led0, 5, 1, 1, 1);

        pushButton1 = new QPushButton(pllConfiguration);
        pushButton1->setObjectName(QString::fromUtf8("pushButton1"));
        pushButton1->setEnabled(false);

        gridLayout_3->addWidget(pushButton1, 6, 0, 1, 1);

        Led1 = new QLedIndicator(pllConfiguration);
        Led1->setObjectName(QString::fromUtf8("Led1"));

        gridLayout_3->addWidget(Led1, 6, 1, 1, 1);

        pushButton2 = new QPushButton(pllConfiguration);
        pushButton2->setObjectName(QString::fromUtf8("pushButton2"));
        pushButton2->setEnabled(false);

        gridLayout_3->addWidget(pushButton2, 7, 0, 1, 1);

        Led2 = new QLedIndicator(pllConfiguration);
        Led2->setObjectName(QString::fromUtf8("Led2"));

        gridLayout_3->addWidget(Led2, 7, 1, 1, 1);

        pushButton4 = new QPushButton(pllConfiguration);
        pushButton4->setObjectName(QString::fromUtf8("pushButton4"));
        pushButton4->setEnabled(false);

        gridLayout_3->addWidget(pushButton4, 8, 0, 1, 1);

        Led4 = new QLedIndicator(pllConfiguration);
        Led4->setObjectName(QString::fromUtf8("Led4"));

        gridLayout_3->addWidget(Led4, 8, 1, 1, 1);

        pushButton8 = new QPushButton(pllConfiguration);
        pushButton8->setObjectName(QString::fromUtf8("pushButton8"));
        pushButton8->setEnabled(false);

        gridLayout_3->addWidget(pushButton8, 9, 0, 1, 1);

        Led8 = new QLedIndicator(pllConfiguration);
        Led8->setObjectName(QString::fromUtf8("Led8"));

        gridLayout_3->addWidget(Led8, 9, 1, 1, 1);

        pushButton16 = new QPushButton(pllConfiguration);
        pushButton16->setObjectName(QString::fromUtf8("pushButton16"));
        pushButton16->setEnabled(false);

        gridLayout_3->addWidget(pushButton16, 10, 0, 1, 1);

        Led16 = new QLedIndicator(pllConfiguration);
        Led16->setObjectName(QString::fromUtf8("Led16"));

        gridLayout_3->addWidget(Led16, 10, 1, 1, 1);

        pushButton32 = new QPushButton(pllConfiguration);
        pushButton32->setObjectName(QString::fromUtf8("pushButton32"));
        pushButton32->setEnabled(false);

        gridLayout_3->addWidget(pushButton32, 11, 0, 1, 1);

        Led32 = new QLedIndicator(pllConfiguration);
        Led32->setObjectName(QString::fromUtf8("Led32"));

        gridLayout_3->addWidget(Led32, 11, 1, 1, 1);

        pushButton64 = new QPushButton(pllConfiguration);
        pushButton64->setObjectName(QString::fromUtf8("pushButton64"));
        pushButton64->setEnabled(false);

        gridLayout_3->addWidget(pushButton64, 12, 0, 1, 1);

        Led64 = new QLedIndicator(pllConfiguration);
        Led64->setObjectName(QString::fromUtf8("Led64"));

        gridLayout_3->addWidget(Led64, 12, 1, 1, 1);

        pushButton128 = new QPushButton(pllConfiguration);
        pushButton128->setObjectName(QString::fromUtf8("pushButton128"));
        pushButton128->setEnabled(false);

        gridLayout_3->addWidget(pushButton128, 13, 0, 1, 1);

        Led128 = new QLedIndicator(pllConfiguration);
        Led128->setObjectName(QString::fromUtf8("Led128"));

        gridLayout_3->addWidget(Led128, 13, 1, 1, 1);

        pushButtonSendCsPoti = new QPushButton(pllConfiguration);
        pushButtonSendCsPoti->setObjectName(QString::fromUtf8("pushButtonSendCsPoti"));
        pushButtonSendCsPoti->setEnabled(false);

        gridLayout_3->addWidget(pushButtonSendCsPoti, 14, 0, 1, 1);

        labelCsPoti = new QLabel(pllConfiguration);
        labelCsPoti->setObjectName(QString::fromUtf8("labelCsPoti"));
        labelCsPoti->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(labelCsPoti, 14, 1, 1, 1);

        labelCsPotiSuccess = new QLabel(pllConfiguration);
        labelCsPotiSuccess->setObjectName(QString::fromUtf8("labelCsPotiSuccess"));
        labelCsPotiSuccess->setAlignment(Qt::AlignCenter);

        gridLayout_3->addWidget(labelCsPotiSuccess, 15, 1, 1, 1);


        verticalLayout->addLayout(gridLayout_3);


        retranslateUi(pllConfiguration);

        QMetaObject::connectSlotsByName(pllConfiguration);
    } // setupUi

    void retranslateUi(QWidget *pllConfiguration)
    {
        pllConfiguration->setWindowTitle(QCoreApplication::translate("pllConfiguration", "PLL Configuration", nullptr));
        label->setText(QCoreApplication::translate("pllConfiguration", "RLM-530", nullptr));
        buttonConnect->setText(QCoreApplication::translate("pllConfiguration", "connect", nullptr));
        buttonSend->setText(QCoreApplication::translate("pllConfiguration", "send file", nullptr));
        pushButton0->setText(QCoreApplication::translate("pllConfiguration", "Clear", nullptr));
        pushButton1->setText(QCoreApplication::translate("pllConfiguration", "SPI-OFF", nullptr));
        pushButton2->setText(QCoreApplication::translate("pllConfiguration", "LNA", nullptr));
        pushButton4->setText(QCoreApplication::translate("pllConfiguration", "TX2", nullptr));
        pushButton8->setText(QCoreApplication::translate("pllConfiguration", "H-Power", nullptr));
        pushButton16->setText(QCoreApplication::translate("pllConfiguration", "TX1", nullptr));
        pushButton32->setText(QCoreApplication::translate("pllConfiguration", "VCO", nullptr));
        pushButton64->setText(QCoreApplication::translate("pllConfiguration", "OPEN-Loop", nullptr));
        pushButton128->setText(QCoreApplication::translate("pllConfiguration", "PLL enable", nullptr));
        pushButtonSendCsPoti->setText(QCoreApplication::translate("pllConfiguration", "send", nullptr));
        labelCsPoti->setText(QCoreApplication::translate("pllConfiguration", "0x00", nullptr));
        labelCsPotiSuccess->setText(QCoreApplication::translate("pllConfiguration", "status pending", nullptr));
    } // retranslateUi

};

namespace Ui {
    class pllConfiguration: public Ui_pllConfiguration {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PLLCONFIGURATION_H
