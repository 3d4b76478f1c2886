// Form of the playback window (PlayBackDialog), written by hand in the shape
// uic produces: file name and open button, a line, the four step buttons,
// and the cycle time of timed playback.
#ifndef UI_PLAYBACKDIALOG_H
#define UI_PLAYBACKDIALOG_H

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

QT_BEGIN_NAMESPACE

class Ui_PlayBackDialog
{
public:
    QVBoxLayout *verticalLayout;
    QGridLayout *gridLayout;
    QLineEdit *lineEditFileName;
    QPushButton *pushButtonOpenFile;
    QFrame *line;
    QPushButton *pushButtonPlayPause;
    QPushButton *pushButtonRewind;
    QPushButton *pushButtonPreviousFrame;
    QPushButton *pushButtonNextFrame;
    QLabel *label;
    QSpinBox *spinBoxCycleTime;
    QGridLayout *gridLayout_2;
    QSpacerItem *horizontalSpacer;

    void setupUi(QWidget *PlayBackDialog)
    {
        if (PlayBackDialog->objectName().isEmpty())
            PlayBackDialog->setObjectName(QString::fromUtf8("PlayBackDialog"));
        PlayBackDialog->resize(338, 109);
        QIcon icon;
        icon.addFile(QString::fromUtf8(":/pictures/Pexa.ico"), QSize(), QIcon::Normal, QIcon::Off);
        PlayBackDialog->setWindowIcon(icon);
        verticalLayout = new QVBoxLayout(PlayBackDialog);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        lineEditFileName = new QLineEdit(PlayBackDialog);
        lineEditFileName->setObjectName(QString::fromUtf8("lineEditFileName"));
        lineEditFileName->setReadOnly(true);

        gridLayout->addWidget(lineEditFileName, 0, 0, 1, 3);

        pushButtonOpenFile = new QPushButton(PlayBackDialog);
        pushButtonOpenFile->setObjectName(QString::fromUtf8("pushButtonOpenFile"));

        gridLayout->addWidget(pushButtonOpenFile, 0, 3, 1, 1);

        line = new QFrame(PlayBackDialog);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);

        gridLayout->addWidget(line, 1, 0, 1, 4);

        pushButtonPlayPause = new QPushButton(PlayBackDialog);
        pushButtonPlayPause->setObjectName(QString::fromUtf8("pushButtonPlayPause"));

        gridLayout->addWidget(pushButtonPlayPause, 2, 0, 1, 1);

        pushButtonRewind = new QPushButton(PlayBackDialog);
        pushButtonRewind->setObjectName(QString::fromUtf8("pushButtonRewind"));

        gridLayout->addWidget(pushButtonRewind, 2, 1, 1, 1);

        pushButtonPreviousFrame = new QPushButton(PlayBackDialog);
        pushButtonPreviousFrame->setObjectName(QString::fromUtf8("pushButtonPreviousFrame"));

        gridLayout->addWidget(pushButtonPreviousFrame, 2, 2, 1, 1);

        pushButtonNextFrame = new QPushButton(PlayBackDialog);
        pushButtonNextFrame->setObjectName(QString::fromUtf8("pushButtonNextFrame"));

        gridLayout->addWidget(pushButtonNextFrame, 2, 3, 1, 1);

        label = new QLabel(PlayBackDialog);
        label->setObjectName(QString::fromUtf8("label"));

        gridLayout->addWidget(label, 3, 0, 1, 1);

        spinBoxCycleTime = new QSpinBox(PlayBackDialog);
        spinBoxCycleTime->setObjectName(QString::fromUtf8("spinBoxCycleTime"));
        spinBoxCycleTime->setMinimum(0);
        spinBoxCycleTime->setMaximum(1000);
        spinBoxCycleTime->setSingleStep(25);
        spinBoxCycleTime->setValue(75);

        gridLayout->addWidget(spinBoxCycleTime, 3, 1, 1, 1);

        gridLayout_2 = new QGridLayout();
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout_2->addItem(horizontalSpacer, 0, 0, 1, 1);


        gridLayout->addLayout(gridLayout_2, 3, 2, 1, 2);


        verticalLayout->addLayout(gridLayout);


        retranslateUi(PlayBackDialog);

        QMetaObject::connectSlotsByName(PlayBackDialog);
    } // setupUi

    void retranslateUi(QWidget *PlayBackDialog)
    {
        PlayBackDialog->setWindowTitle(QCoreApplication::translate("PlayBackDialog", "Playback", nullptr));
        pushButtonOpenFile->setText(QCoreApplication::translate("PlayBackDialog", "open File", nullptr));
        pushButtonPlayPause->setText(QCoreApplication::translate("PlayBackDialog", "play", nullptr));
        pushButtonRewind->setText(QCoreApplication::translate("PlayBackDialog", "rewind", nullptr));
        pushButtonPreviousFrame->setText(QCoreApplication::translate("PlayBackDialog", "<<", nullptr));
        pushButtonNextFrame->setText(QCoreApplication::translate("PlayBackDialog", ">>", nullptr));
        label->setText(QCoreApplication::translate("PlayBackDialog", "cycle time", nullptr));
    } // retranslateUi

};

namespace Ui {
    class PlayBackDialog: public Ui_PlayBackDialog {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PLAYBACKDIALOG_H
