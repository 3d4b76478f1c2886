// Form of the firmware-update window "FirmwareUpdate": the first-stage
// selectors (sensor family, COM port), the firmware file with its button, the
// progress bar with the flash button, the status line and the warning.
// Written in the shape uic produces; the buttons reach FirmwareUpdate's slots
// by name.
#ifndef UI_FIRMWAREUPDATE_H
#define UI_FIRMWAREUPDATE_H

#include <QtCore/QVariant>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

// Arranges the controls for picking a sensor family, a port and a file and for starting and
// following a flash run. setupUi sets the starting state: an empty bar, an empty status line and a
// flash button that cannot be clicked yet. retranslateUi supplies more than captions here, since
// it also fills the sensor list, and it runs before the slots are connected. Listing the ports,
// enabling the button and moving the bar are left to the code that owns the form.
QT_BEGIN_NAMESPACE

class Ui_FirmwareUpdate
{
public:
    QVBoxLayout *verticalLayout;
    QGridLayout *gridLayout;
    QComboBox *comboBoxSensor;
    QLabel *labelSensor;
    // Left empty by setupUi and untouched by retranslateUi; the ports have to be added by the
    // form's user.
    QComboBox *comboBoxComPort;
    QLabel *labelComPort;
    QLineEdit *lineEditFirmware;
    QPushButton *pushbuttonFirmware;
    QFrame *line;
    QProgressBar *progressBarFlashSensor;
    QPushButton *pushButtonFlashFirmware;
    QLabel *labelStatusFlashing;
    QLabel *labelImportant;

    void setupUi(QWidget *FirmwareUpdate)
    {
        if (FirmwareUpdate->objectName().isEmpty())
            FirmwareUpdate->setObjectName(QString::fromUtf8("FirmwareUpdate"));
        // Blocks input to the application's other windows while this one is open. Qt applies a
        // change of modality only when the window is next shown, so it has to be set before
        // showing.
        FirmwareUpdate->setWindowModality(Qt::ApplicationModal);
        FirmwareUpdate->resize(419, 206);
        verticalLayout = new QVBoxLayout(FirmwareUpdate);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        comboBoxSensor = new QComboBox(FirmwareUpdate);
        comboBoxSensor->setObjectName(QString::fromUtf8("comboBoxSensor"));

        gridLayout->addWidget(comboBoxSensor, 0, 0, 1, 3);

        labelSensor = new QLabel(FirmwareUpdate);
        labelSensor->setObjectName(QString::fromUtf8("labelSensor"));

        gridLayout->addWidget(labelSensor, 0, 3, 1, 1);

        comboBoxComPort = new QComboBox(FirmwareUpdate);
        comboBoxComPort->setObjectName(QString::fromUtf8("comboBoxComPort"));

        gridLayout->addWidget(comboBoxComPort, 1, 0, 1, 3);

        labelComPort = new QLabel(FirmwareUpdate);
        labelComPort->setObjectName(QString::fromUtf8("labelComPort"));

        gridLayout->addWidget(labelComPort, 1, 3, 1, 1);

        // Left editable, so its text need not come from the button beside it.
        lineEditFirmware = new QLineEdit(FirmwareUpdate);
        lineEditFirmware->setObjectName(QString::fromUtf8("lineEditFirmware"));
        QSizePolicy sizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        sizePolicy.setHorizontalStretch(0);
        sizePolicy.setVerticalStretch(0);
        // Reads the flag from the widget's present policy before that policy is replaced, so the
        // new one keeps it. The same local object serves both buttons below; each setSizePolicy
        // copies it, so changing it later does not affect widgets already set.
        sizePolicy.setHeightForWidth(lineEditFirmware->sizePolicy().hasHeightForWidth());
        lineEditFirmware->setSizePolicy(sizePolicy);

        gridLayout->addWidget(lineEditFirmware, 3, 0, 1, 3);

        pushbuttonFirmware = new QPushButton(FirmwareUpdate);
        pushbuttonFirmware->setObjectName(QString::fromUtf8("pushbuttonFirmware"));
        sizePolicy.setHeightForWidth(pushbuttonFirmware->sizePolicy().hasHeightForWidth());
        pushbuttonFirmware->setSizePolicy(sizePolicy);

        gridLayout->addWidget(pushbuttonFirmware, 3, 3, 1, 1);

        line = new QFrame(FirmwareUpdate);
        line->setObjectName(QString::fromUtf8("line"));
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);

        gridLayout->addWidget(line, 4, 0, 1, 4);

        progressBarFlashSensor = new QProgressBar(FirmwareUpdate);
        progressBarFlashSensor->setObjectName(QString::fromUtf8("progressBarFlashSensor"));
        // One step is 0.01 %, so progress has to be scaled to 0..10000: a value of 2500 shows as
        // 25 %.
        progressBarFlashSensor->setMaximum(10000);
        // A new progress bar is in its reset state, below the minimum and without a percentage; 0
        // makes it show 0 %.
        progressBarFlashSensor->setValue(0);

        gridLayout->addWidget(progressBarFlashSensor, 5, 0, 1, 3);

        pushButtonFlashFirmware = new QPushButton(FirmwareUpdate);
        pushButtonFlashFirmware->setObjectName(QString::fromUtf8("pushButtonFlashFirmware"));
        // Nothing in the form enables this button again; that is up to the code that knows when a
        // flash can start.
        pushButtonFlashFirmware->setEnabled(false);
        sizePolicy.setHeightForWidth(pushButtonFlashFirmware->sizePolicy().hasHeightForWidth());
        pushButtonFlashFirmware->setSizePolicy(sizePolicy);

        gridLayout->addWidget(pushButtonFlashFirmware, 5, 3, 1, 1);

        labelStatusFlashing = new QLabel(FirmwareUpdate);
        labelStatusFlashing->setObjectName(QString::fromUtf8("labelStatusFlashing"));

        gridLayout->addWidget(labelStatusFlashing, 7, 0, 1, 2);

        labelImportant = new QLabel(FirmwareUpdate);
        labelImportant->setObjectName(QString::fromUtf8("labelImportant"));
        QFont font;
        font.setPointSize(10);
        font.setBold(true);
        // On the 0 to 99 weight scale 75 is QFont::Bold, the weight setBold(true) has already set.
        font.setWeight(75);
        labelImportant->setFont(font);
        // A style sheet colour takes precedence over the palette, so changing the label's palette
        // will not recolour the warning.
        labelImportant->setStyleSheet(QString::fromUtf8("color: rgb(255, 0, 0);"));
        labelImportant->setAlignment(Qt::AlignCenter);

        gridLayout->addWidget(labelImportant, 8, 0, 1, 4);


        verticalLayout->addLayout(gridLayout);


        retranslateUi(FirmwareUpdate);

        QMetaObject::connectSlotsByName(FirmwareUpdate);
    } // setupUi

    void retranslateUi(QWidget *FirmwareUpdate)
    {
        FirmwareUpdate->setWindowTitle(QCoreApplication::translate("FirmwareUpdate", "FirmwareUpdate", nullptr));
        // Clearing prevents duplicate entries on a repeated call but also drops the selection: the
        // first item added becomes current, so the list is back at index 0, Pexa2xxx. In setupUi
        // no slot is connected by name yet; on a later call such a slot sees the index change.
        comboBoxSensor->clear();
        comboBoxSensor->addItem(QCoreApplication::translate("FirmwareUpdate", "Pexa2xxx", nullptr));
        comboBoxSensor->addItem(QCoreApplication::translate("FirmwareUpdate", "Pexa8xxx", nullptr));
        labelSensor->setText(QCoreApplication::translate("FirmwareUpdate", "Pexa", nullptr));
        labelComPort->setText(QCoreApplication::translate("FirmwareUpdate", "Comport", nullptr));
        pushbuttonFirmware->setText(QCoreApplication::translate("FirmwareUpdate", "choose firmware", nullptr));
        pushButtonFlashFirmware->setText(QCoreApplication::translate("FirmwareUpdate", "flash firmware", nullptr));
        // Empties the status line on each call, so retranslating during a flash run wipes the
        // message shown.
        labelStatusFlashing->setText(QString());
        labelImportant->setText(QCoreApplication::translate("FirmwareUpdate", "Important: Do not interrupt the flash process!", nullptr));
    } // retranslateUi

};

namespace Ui {
    class FirmwareUpdate: public Ui_FirmwareUpdate {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_FIRMWAREUPDATE_H
