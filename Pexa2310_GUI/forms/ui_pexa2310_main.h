// Form of the main window: the actions and menus, the record/playback
// buttons with the logo, the tab widget for the product's views, the row of
// connection and live-view buttons and the status bar. Written in the shape
// uic produces; the window's on_<object>_<signal> slots are connected by name.
#ifndef UI_PEXA2310_MAIN_H
#define UI_PEXA2310_MAIN_H

#include <QtCore/QVariant>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QWidget>

// Builds the main window's whole widget tree on a QMainWindow that the caller supplies and keeps a
// pointer to each part for the window's code. setupUi creates the actions first, then the central
// area, then the menu and status bars, and only then hangs the actions into the menus. It finishes
// by having retranslateUi fill in the visible texts and by connecting slots through object names.
// The tab widget is left without pages. retranslateUi works on the same pointers, so it can run
// again later, but not before setupUi.
QT_BEGIN_NAMESPACE

class Ui_Pexa2310_main
{
public:
    // These pointers have no initial value and are valid only once setupUi has run. Qt's
    // parent-child tree owns the objects, so they are deleted together with the window and must
    // not be deleted separately through this class.
    QAction *actionQuit;
    QAction *actionWrite_all_Params;
    QAction *actionCOM_Port_Config;
    QAction *actionFirmware_Update;
    QAction *actionReset_Pexa;
    QAction *actionPEXA2310_Engineering;
    QAction *actionActivate_DetectionMaximaAlgorithm;
    QAction *actionOutput_Configuration;
    QAction *actionCorrection;
    QAction *actionRecording;
    QAction *actionAmplification;
    QAction *actionPlayback;
    QAction *actionTest;
    QAction *actionChange_Baud_Rate;
    QAction *actionAbout;
    QAction *actionSave_configuration_to_file;
    QAction *actionLoad_configuration_to_file;
    QAction *actionFirst_Stage_Firmware_Update;
    QAction *actionUse_channel_1;
    QAction *actionUse_channel_2;
    QAction *actionUse_channel_3;
    QAction *actionUse_channel_4;
    QAction *actionActivate_signal_processing_debugging;
    QAction *actionActivate_Rax_Data_Broadcast;
    QAction *actionRange_Transmission_Config;
    QAction *actionGUI_settings;
    QAction *actionError_Log;
    QAction *actionUse_channel_5;
    QAction *actionUse_channel_6;
    QAction *actionUse_channel_7;
    QAction *actionUse_channel_8;
    QWidget *centralWidget;
    QGridLayout *gridLayout_5;
    QGridLayout *gridLayout_6;
    QGroupBox *groupBox;
    QHBoxLayout *horizontalLayout_2;
    QPushButton *pushButton_record;
    QPushButton *pushButton_stop;
    QPushButton *pushButton_playback;
    // Spacers are layout items rather than QObjects, so they have no object name and belong to the
    // layout that they are added to.
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;
    QLabel *label_3;
    QSpacerItem *horizontalSpacer_3;
    QTabWidget *tabWidget;
    QHBoxLayout *horizontalLayout;
    QPushButton *COMPortConfiguration_Button;
    QPushButton *startLiveStreamingPushButton;
    QPushButton *Freeze_Button;
    QPushButton *writeEEProm_Button;
    QMenuBar *menuBar;
    QMenu *menuFile;
    QMenu *menuPEXA;
    QMenu *menuHelp;
    QMenu *menuEngineering;
    QStatusBar *statusBar;

    // Meant to be called once per window, normally from its constructor. A second call would build
    // another set of objects and overwrite the pointers, while the first set of actions would stay
    // alive as children of the window.
    void setupUi(QMainWindow *Pexa2310_main)
    {
        // A name the caller has already given the window is kept. The connections by name made at
        // the end depend on the children's names, so a different window name does not disturb
        // them.
        if (Pexa2310_main->objectName().isEmpty())
            Pexa2310_main->setObjectName(QString::fromUtf8("Pexa2310_main"));
        Pexa2310_main->resize(1051, 797);
        QSizePolicy sizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        sizePolicy.setHorizontalStretch(0);
        sizePolicy.setVerticalStretch(0);
        // Assigning a new policy replaces the old one completely, so the window's existing
        // height-for-width flag is copied over first to avoid losing it.
        sizePolicy.setHeightForWidth(Pexa2310_main->sizePolicy().hasHeightForWidth());
        Pexa2310_main->setSizePolicy(sizePolicy);
        // This sets the icon size for tool bars in the main window. It does not reach the push
        // buttons, which is why the record button sets its own size further down.
        Pexa2310_main->setIconSize(QSize(24, 24));
        Pexa2310_main->setAnimated(true);
        // Each action has the window as its parent, because adding an action to a menu does not
        // transfer ownership. The object name set after each creation is what the connection step
        // at the end searches for, so renaming an action here also means renaming its on_ slot.
        actionQuit = new QAction(Pexa2310_main);
        actionQuit->setObjectName(QString::fromUtf8("actionQuit"));
        actionWrite_all_Params = new QAction(Pexa2310_main);
        actionWrite_all_Params->setObjectName(QString::fromUtf8("actionWrite_all_Params"));
        // Starts greyed out, and a disabled action cannot be triggered from the menu. The button
        // writeEEProm_Button also starts disabled, but the two are separate objects, so enabling
        // one leaves the other as it was.
        actionWrite_all_Params->setEnabled(false);
        actionCOM_Port_Config = new QAction(Pexa2310_main);
        actionCOM_Port_Config->setObjectName(QString::fromUtf8("actionCOM_Port_Config"));
        actionCOM_Port_Config->setEnabled(true);
        actionFirmware_Update = new QAction(Pexa2310_main);
        actionFirmware_Update->setObjectName(QString::fromUtf8("actionFirmware_Update"));
        actionFirmware_Update->setEnabled(true);
        actionReset_Pexa = new QAction(Pexa2310_main);
        actionReset_Pexa->setObjectName(QString::fromUtf8("actionReset_Pexa"));
        actionPEXA2310_Engineering = new QAction(Pexa2310_main);
        actionPEXA2310_Engineering->setObjectName(QString::fromUtf8("actionPEXA2310_Engineering"));
        actionActivate_DetectionMaximaAlgorithm = new QAction(Pexa2310_main);
        actionActivate_DetectionMaximaAlgorithm->setObjectName(QString::fromUtf8("actionActivate_DetectionMaximaAlgorithm"));
        // A checkable action keeps an on/off state and flips it on each trigger. Its triggered
        // signal passes the new state as a bool, so a slot can read the state from its argument.
        actionActivate_DetectionMaximaAlgorithm->setCheckable(true);
        actionOutput_Configuration = new QAction(Pexa2310_main);
        actionOutput_Configuration->setObjectName(QString::fromUtf8("actionOutput_Configuration"));
        actionCorrection = new QAction(Pexa2310_main);
        actionCorrection->setObjectName(QString::fromUtf8("actionCorrection"));
        actionCorrection->setEnabled(true);
        actionRecording = new QAction(Pexa2310_main);
        actionRecording->setObjectName(QString::fromUtf8("actionRecording"));
        actionRecording->setCheckable(true);
        actionAmplification = new QAction(Pexa2310_main);
        actionAmplification->setObjectName(QString::fromUtf8("actionAmplification"));
        actionPlayback = new QAction(Pexa2310_main);
        actionPlayback->setObjectName(QString::fromUtf8("actionPlayback"));
        actionTest = new QAction(Pexa2310_main);
        actionTest->setObjectName(QString::fromUtf8("actionTest"));
        actionChange_Baud_Rate = new QAction(Pexa2310_main);
        actionChange_Baud_Rate->setObjectName(QString::fromUtf8("actionChange_Baud_Rate"));
        actionChange_Baud_Rate->setEnabled(false);
        actionAbout = new QAction(Pexa2310_main);
        actionAbout->setObjectName(QString::fromUtf8("actionAbout"));
        actionSave_configuration_to_file = new QAction(Pexa2310_main);
        actionSave_configuration_to_file->setObjectName(QString::fromUtf8("actionSave_configuration_to_file"));
        // Saving and loading both start disabled and must each be enabled separately, since no
        // shared group or parent state links them.
        actionSave_configuration_to_file->setEnabled(false);
        actionLoad_configuration_to_file = new QAction(Pexa2310_main);
        actionLoad_configuration_to_file->setObjectName(QString::fromUtf8("actionLoad_configuration_to_file"));
        actionLoad_configuration_to_file->setEnabled(false);
        actionFirst_Stage_Firmware_Update = new QAction(Pexa2310_main);
        actionFirst_Stage_Firmware_Update->setObjectName(QString::fromUtf8("actionFirst_Stage_Firmware_Update"));
        actionUse_channel_1 = new QAction(Pexa2310_main);
        actionUse_channel_1->setObjectName(QString::fromUtf8("actionUse_channel_1"));
        // The eight channel actions are checkable one by one and are not put into a QActionGroup
        // here, so Qt itself does not uncheck one when another is checked. With only this setup,
        // channels 1 and 3 could both show a tick. They all start unchecked.
        actionUse_channel_1->setCheckable(true);
        actionUse_channel_2 = new QAction(Pexa2310_main);
        actionUse_channel_2->setObjectName(QString::fromUtf8("actionUse_channel_2"));
        actionUse_channel_2->setCheckable(true);
        actionUse_channel_3 = new QAction(Pexa2310_main);
        actionUse_channel_3->setObjectName(QString::fromUtf8("actionUse_channel_3"));
        actionUse_channel_3->setCheckable(true);
        actionUse_channel_4 = new QAction(Pexa2310_main);
        actionUse_channel_4->setObjectName(QString::fromUtf8("actionUse_channel_4"));
        actionUse_channel_4->setCheckable(true);
        actionActivate_signal_processing_debugging = new QAction(Pexa2310_main);
        actionActivate_signal_processing_debugging->setObjectName(QString::fromUtf8("actionActivate_signal_processing_debugging"));
        actionActivate_signal_processing_debugging->setCheckable(true);
        actionActivate_Rax_Data_Broadcast = new QAction(Pexa2310_main);
        actionActivate_Rax_Data_Broadcast->setObjectName(QString::fromUtf8("actionActivate_Rax_Data_Broadcast"));
        actionActivate_Rax_Data_Broadcast->setCheckable(true);
        actionRange_Transmission_Config = new QAction(Pexa2310_main);
        actionRange_Transmission_Config->setObjectName(QString::fromUtf8("actionRange_Transmission_Config"));
        actionRange_Transmission_Config->setCheckable(true);
        actionGUI_settings = new QAction(Pexa2310_main);
        actionGUI_settings->setObjectName(QString::fromUtf8("actionGUI_settings"));
        actionError_Log = new QAction(Pexa2310_main);
        actionError_Log->setObjectName(QString::fromUtf8("actionError_Log"));
        actionError_Log->setCheckable(true);
        actionUse_channel_5 = new QAction(Pexa2310_main);
        actionUse_channel_5->setObjectName(QString::fromUtf8("actionUse_channel_5"));
        actionUse_channel_5->setCheckable(true);
        actionUse_channel_6 = new QAction(Pexa2310_main);
        actionUse_channel_6->setObjectName(QString::fromUtf8("actionUse_channel_6"));
        actionUse_channel_6->setCheckable(true);
        actionUse_channel_7 = new QAction(Pexa2310_main);
        actionUse_channel_7->setObjectName(QString::fromUtf8("actionUse_channel_7"));
        actionUse_channel_7->setCheckable(true);
        actionUse_channel_8 = new QAction(Pexa2310_main);
        actionUse_channel_8->setObjectName(QString::fromUtf8("actionUse_channel_8"));
        actionUse_channel_8->setCheckable(true);
        centralWidget = new QWidget(Pexa2310_main);
        centralWidget->setObjectName(QString::fromUtf8("centralWidget"));
        // Passing centralWidget to the constructor installs this layout on it. Its three rows hold
        // the header in row 0, the tab widget in row 1 and the button row in row 2, each spanning
        // both columns.
        gridLayout_5 = new QGridLayout(centralWidget);
        gridLayout_5->setSpacing(6);
        gridLayout_5->setContentsMargins(11, 11, 11, 11);
        gridLayout_5->setObjectName(QString::fromUtf8("gridLayout_5"));
        // Created without a parent because it is nested: gridLayout_5 takes ownership when
        // addLayout is called below. The widgets placed in it are children of centralWidget, since
        // a layout cannot be a widget's parent.
        gridLayout_6 = new QGridLayout();
        gridLayout_6->setSpacing(6);
        gridLayout_6->setObjectName(QString::fromUtf8("gridLayout_6"));
        groupBox = new QGroupBox(centralWidget);
        groupBox->setObjectName(QString::fromUtf8("groupBox"));
        horizontalLayout_2 = new QHBoxLayout(groupBox);
        horizontalLayout_2->setSpacing(6);
        horizontalLayout_2->setContentsMargins(11, 11, 11, 11);
        horizontalLayout_2->setObjectName(QString::fromUtf8("horizontalLayout_2"));
        pushButton_record = new QPushButton(groupBox);
        pushButton_record->setObjectName(QString::fromUtf8("pushButton_record"));
        QIcon icon;
        // The path starting with ":/" names a picture in the Qt resources built into the program.
        // If the name does not match, the icon is simply empty and no error is raised, which would
        // leave this button blank because it has no text. The picture is given for the Normal
        // mode, and Qt derives the greyed look for a disabled button from it.
        icon.addFile(QString::fromUtf8(":/pictures/record.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_record->setIcon(icon);
        pushButton_record->setIconSize(QSize(16, 16));
        pushButton_record->setFlat(false);

        horizontalLayout_2->addWidget(pushButton_record);

        pushButton_stop = new QPushButton(groupBox);
        pushButton_stop->setObjectName(QString::fromUtf8("pushButton_stop"));
        // Stop starts disabled while record and playback start enabled, so the initial state
        // matches a window in which nothing is being recorded or replayed.
        pushButton_stop->setEnabled(false);
        QIcon icon1;
        icon1.addFile(QString::fromUtf8(":/pictures/playback-stop.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_stop->setIcon(icon1);

        horizontalLayout_2->addWidget(pushButton_stop);

        pushButton_playback = new QPushButton(groupBox);
        pushButton_playback->setObjectName(QString::fromUtf8("pushButton_playback"));
        QIcon icon2;
        icon2.addFile(QString::fromUtf8(":/pictures/playback-start.png"), QSize(), QIcon::Normal, QIcon::Off);
        pushButton_playback->setIcon(icon2);

        horizontalLayout_2->addWidget(pushButton_playback);


        // The header uses only row 1 of this inner grid: the group box in column 1, stretching
        // spacers in columns 2 and 3, the logo in column 6 and a narrow spacer in column 7. Grid
        // cells need not be contiguous.
        gridLayout_6->addWidget(groupBox, 1, 1, 1, 1);

        // The two expanding spacers absorb the spare width between the group box and the logo,
        // which keeps the buttons on the left and the logo on the right as the window grows. The
        // 40 is only a preferred width.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout_6->addItem(horizontalSpacer, 1, 2, 1, 1);

        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);

        gridLayout_6->addItem(horizontalSpacer_2, 1, 3, 1, 1);

        label_3 = new QLabel(centralWidget);
        label_3->setObjectName(QString::fromUtf8("label_3"));
        // The size limit and the scaling work together: setScaledContents stretches the picture to
        // fill the label, and the maximum of 147 by 61 pixels stops it from growing further. The
        // stretching does not preserve the aspect ratio, so a logo of other proportions needs a
        // new limit.
        label_3->setMaximumSize(QSize(147, 61));
        label_3->setPixmap(QPixmap(QString::fromUtf8(":/pictures/Logo Pexa cmyk.png")));
        label_3->setScaledContents(true);

        gridLayout_6->addWidget(label_3, 1, 6, 1, 1);

        // Fixed policy keeps this gap at 5 pixels wide, so the logo stays slightly off the right
        // edge whatever the window width.
        horizontalSpacer_3 = new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);

        gridLayout_6->addItem(horizontalSpacer_3, 1, 7, 1, 1);


        gridLayout_5->addLayout(gridLayout_6, 0, 0, 1, 2);

        tabWidget = new QTabWidget(centralWidget);
        tabWidget->setObjectName(QString::fromUtf8("tabWidget"));
        QFont font;
        // A widget's font is inherited by its children, so pages added to the tab widget also
        // start from 13 points unless they set a size of their own.
        font.setPointSize(13);
        tabWidget->setFont(font);
        tabWidget->setTabPosition(QTabWidget::North);
        tabWidget->setTabShape(QTabWidget::Rounded);
        tabWidget->setElideMode(Qt::ElideNone);
        tabWidget->setDocumentMode(false);
        // Users cannot drag tabs into another order, so a page keeps the index it got when it was
        // added, unless code inserts, removes or moves pages.
        tabWidget->setMovable(false);

        // A QTabWidget expands in both directions by default, so this row takes the extra height
        // when the window grows, while the button row below keeps its natural height.
        gridLayout_5->addWidget(tabWidget, 1, 0, 1, 2);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        COMPortConfiguration_Button = new QPushButton(centralWidget);
        COMPortConfiguration_Button->setObjectName(QString::fromUtf8("COMPortConfiguration_Button"));
        // One font object serves all four buttons of this row. setFont stores its own copy, so the
        // local variable may go out of scope when setupUi returns.
        QFont font1;
        font1.setPointSize(10);
        COMPortConfiguration_Button->setFont(font1);

        horizontalLayout->addWidget(COMPortConfiguration_Button);

        startLiveStreamingPushButton = new QPushButton(centralWidget);
        startLiveStreamingPushButton->setObjectName(QString::fromUtf8("startLiveStreamingPushButton"));
        startLiveStreamingPushButton->setFont(font1);

        horizontalLayout->addWidget(startLiveStreamingPushButton);

        Freeze_Button = new QPushButton(centralWidget);
        Freeze_Button->setObjectName(QString::fromUtf8("Freeze_Button"));
        Freeze_Button->setFont(font1);

        horizontalLayout->addWidget(Freeze_Button);

        writeEEProm_Button = new QPushButton(centralWidget);
        writeEEProm_Button->setObjectName(QString::fromUtf8("writeEEProm_Button"));
        // Disabled from the start, so a click has no effect until setEnabled(true) is called.
        // retranslateUi changes only its texts and never this state.
        writeEEProm_Button->setEnabled(false);
        writeEEProm_Button->setFont(font1);

        horizontalLayout->addWidget(writeEEProm_Button);


        // The row contains four buttons and no spacer, so the buttons themselves widen to fill it.
        // Their order on screen is the order of the addWidget calls above.
        gridLayout_5->addLayout(horizontalLayout, 2, 0, 1, 2);

        // The window takes ownership of centralWidget here. Setting another central widget later
        // would delete this one together with everything on it, leaving the pointers to the tabs
        // and buttons dangling.
        Pexa2310_main->setCentralWidget(centralWidget);
        menuBar = new QMenuBar(Pexa2310_main);
        menuBar->setObjectName(QString::fromUtf8("menuBar"));
        // Only a starting value: once the bar is installed with setMenuBar, the main window's
        // layout decides its position and width.
        menuBar->setGeometry(QRect(0, 0, 1050, 20));
        menuFile = new QMenu(menuBar);
        menuFile->setObjectName(QString::fromUtf8("menuFile"));
        menuPEXA = new QMenu(menuBar);
        menuPEXA->setObjectName(QString::fromUtf8("menuPEXA"));
        menuHelp = new QMenu(menuBar);
        menuHelp->setObjectName(QString::fromUtf8("menuHelp"));
        menuEngineering = new QMenu(menuBar);
        menuEngineering->setObjectName(QString::fromUtf8("menuEngineering"));
        Pexa2310_main->setMenuBar(menuBar);
        statusBar = new QStatusBar(Pexa2310_main);
        statusBar->setObjectName(QString::fromUtf8("statusBar"));
        QFont font2;
        font2.setPointSize(8);
        statusBar->setFont(font2);
        Pexa2310_main->setStatusBar(statusBar);

        // A menu appears in the bar through its menuAction, and the order of these calls is the
        // order from left to right. The titles are still empty at this point and are set by
        // retranslateUi.
        menuBar->addAction(menuFile->menuAction());
        menuBar->addAction(menuPEXA->menuAction());
        menuBar->addAction(menuHelp->menuAction());
        menuBar->addAction(menuEngineering->menuAction());
        // QMenu collapses separators by default, so one at the very top, or several in a row as in
        // menuPEXA below, do not show up as extra lines.
        menuFile->addSeparator();
        menuFile->addAction(actionSave_configuration_to_file);
        menuFile->addAction(actionLoad_configuration_to_file);
        menuFile->addSeparator();
        menuFile->addAction(actionQuit);
        menuPEXA->addAction(actionCOM_Port_Config);
        menuPEXA->addAction(actionChange_Baud_Rate);
        menuPEXA->addAction(actionGUI_settings);
        menuPEXA->addSeparator();
        menuPEXA->addAction(actionReset_Pexa);
        menuPEXA->addSeparator();
        menuPEXA->addSeparator();
        menuPEXA->addAction(actionOutput_Configuration);
        menuPEXA->addAction(actionCorrection);
        menuPEXA->addAction(actionAmplification);
        menuPEXA->addSeparator();
        menuPEXA->addAction(actionWrite_all_Params);
        menuPEXA->addSeparator();
        // The channels are listed in numeric order here although actions 5 to 8 were created
        // later; the position in a menu depends on the addAction order and not on creation.
        menuPEXA->addAction(actionUse_channel_1);
        menuPEXA->addAction(actionUse_channel_2);
        menuPEXA->addAction(actionUse_channel_3);
        menuPEXA->addAction(actionUse_channel_4);
        menuPEXA->addAction(actionUse_channel_5);
        menuPEXA->addAction(actionUse_channel_6);
        menuPEXA->addAction(actionUse_channel_7);
        menuPEXA->addAction(actionUse_channel_8);
        menuHelp->addAction(actionAbout);
        menuEngineering->addAction(actionPEXA2310_Engineering);
        menuEngineering->addAction(actionActivate_DetectionMaximaAlgorithm);
        menuEngineering->addAction(actionFirst_Stage_Firmware_Update);
        menuEngineering->addAction(actionActivate_signal_processing_debugging);
        menuEngineering->addAction(actionActivate_Rax_Data_Broadcast);
        menuEngineering->addAction(actionRange_Transmission_Config);
        menuEngineering->addAction(actionError_Log);

        // Must come after every object has been created, because retranslateUi goes through the
        // member pointers without testing them for null.
        retranslateUi(Pexa2310_main);

        // An index of -1 means that no page is current, which fits a tab widget that has no pages
        // yet. The first page added later becomes the current one by itself.
        tabWidget->setCurrentIndex(-1);


        // Searches the window's children and connects slots named on_, object name, underscore,
        // signal: on_pushButton_record_clicked, for instance, is tied to the clicked signal of
        // pushButton_record. It has to follow all setObjectName calls. A mistyped slot name still
        // compiles and only yields a warning at run time, and connecting such a slot by hand as
        // well would make it run twice.
        QMetaObject::connectSlotsByName(Pexa2310_main);
    } // setupUi

    // Sets only texts, titles and status tips, so checked and enabled states survive a repeated
    // call. Run again after a new translator is installed, for example on a LanguageChange event,
    // it switches the window to the new language. A text that other code changed in the meantime
    // returns to its initial wording.
    void retranslateUi(QMainWindow *Pexa2310_main)
    {
        // The first argument is the translation context and the second the lookup key, so changing
        // either one detaches existing translations. Without a matching entry, translate returns
        // the English source text.
        Pexa2310_main->setWindowTitle(QCoreApplication::translate("Pexa2310_main", "Pexa 2310", nullptr));
        actionQuit->setText(QCoreApplication::translate("Pexa2310_main", "Quit", nullptr));
        actionWrite_all_Params->setText(QCoreApplication::translate("Pexa2310_main", "Write all Params", nullptr));
        actionCOM_Port_Config->setText(QCoreApplication::translate("Pexa2310_main", "COM Port Config...", nullptr));
        actionFirmware_Update->setText(QCoreApplication::translate("Pexa2310_main", "Firmware Update", nullptr));
        actionReset_Pexa->setText(QCoreApplication::translate("Pexa2310_main", "Reset Pexa", nullptr));
        actionPEXA2310_Engineering->setText(QCoreApplication::translate("Pexa2310_main", "Pexa2310_Engineering Commands", nullptr));
        actionActivate_DetectionMaximaAlgorithm->setText(QCoreApplication::translate("Pexa2310_main", "Activate DetectionMaximaAlgorithm", nullptr));
        actionOutput_Configuration->setText(QCoreApplication::translate("Pexa2310_main", "Output Configuration", nullptr));
        actionCorrection->setText(QCoreApplication::translate("Pexa2310_main", "Correction", nullptr));
        actionRecording->setText(QCoreApplication::translate("Pexa2310_main", "Recording", nullptr));
        actionAmplification->setText(QCoreApplication::translate("Pexa2310_main", "Amplification", nullptr));
        actionPlayback->setText(QCoreApplication::translate("Pexa2310_main", "Playback", nullptr));
        actionTest->setText(QCoreApplication::translate("Pexa2310_main", "test", nullptr));
        actionChange_Baud_Rate->setText(QCoreApplication::translate("Pexa2310_main", "Change Baudrate", nullptr));
        actionAbout->setText(QCoreApplication::translate("Pexa2310_main", "About", nullptr));
        actionSave_configuration_to_file->setText(QCoreApplication::translate("Pexa2310_main", "Save configuration to file", nullptr));
        actionLoad_configuration_to_file->setText(QCoreApplication::translate("Pexa2310_main", "Load configuration from file", nullptr));
        actionFirst_Stage_Firmware_Update->setText(QCoreApplication::translate("Pexa2310_main", "First Stage Firmware Update", nullptr));
        // Channels 1, 2, 5 and 6 are labelled for the EU and 3, 4, 7 and 8 for the US. The region
        // appears only in the text; this form applies no rule to it.
        actionUse_channel_1->setText(QCoreApplication::translate("Pexa2310_main", "channel 1 (EU only)", nullptr));
        actionUse_channel_2->setText(QCoreApplication::translate("Pexa2310_main", "channel 2 (EU only)", nullptr));
        actionUse_channel_3->setText(QCoreApplication::translate("Pexa2310_main", "channel 3 (US only)", nullptr));
        actionUse_channel_4->setText(QCoreApplication::translate("Pexa2310_main", "channel 4 (US only)", nullptr));
        actionActivate_signal_processing_debugging->setText(QCoreApplication::translate("Pexa2310_main", "Activate signal processing (debugging)", nullptr));
        actionActivate_Rax_Data_Broadcast->setText(QCoreApplication::translate("Pexa2310_main", "Activate Raw Data Broadcast", nullptr));
        actionRange_Transmission_Config->setText(QCoreApplication::translate("Pexa2310_main", "Range Transmission Config", nullptr));
        actionGUI_settings->setText(QCoreApplication::translate("Pexa2310_main", "GUI settings", nullptr));
        actionError_Log->setText(QCoreApplication::translate("Pexa2310_main", "Error Log", nullptr));
        actionUse_channel_5->setText(QCoreApplication::translate("Pexa2310_main", "channel 5 (EU only)", nullptr));
        actionUse_channel_6->setText(QCoreApplication::translate("Pexa2310_main", "channel 6 (EU only)", nullptr));
        actionUse_channel_7->setText(QCoreApplication::translate("Pexa2310_main", "channel 7 (US only)", nullptr));
        actionUse_channel_8->setText(QCoreApplication::translate("Pexa2310_main", "channel 8 (US only)", nullptr));
        groupBox->setTitle(QCoreApplication::translate("Pexa2310_main", "Record/Playback", nullptr));
#if QT_CONFIG(statustip)
        // A status tip is shown in the window's status bar while the mouse is over the button. The
        // guard drops the call when Qt is configured without status tips, as setStatusTip does not
        // exist then.
        pushButton_record->setStatusTip(QCoreApplication::translate("Pexa2310_main", "Record live data from acutal view", nullptr));
#endif // QT_CONFIG(statustip)
        // The record, stop and playback buttons are kept free of text, so their icon is all that
        // identifies them.
        pushButton_record->setText(QString());
        pushButton_stop->setText(QString());
#if QT_CONFIG(statustip)
        pushButton_playback->setStatusTip(QCoreApplication::translate("Pexa2310_main", "Replay recorded file", nullptr));
#endif // QT_CONFIG(statustip)
        pushButton_playback->setText(QString());
        // A QLabel shows either text or a picture. Putting real text here would replace the logo
        // set in setupUi.
        label_3->setText(QString());
#if QT_CONFIG(statustip)
        COMPortConfiguration_Button->setStatusTip(QCoreApplication::translate("Pexa2310_main", "Select and configure the serial interface that is connected to Pexa", nullptr));
#endif // QT_CONFIG(statustip)
        COMPortConfiguration_Button->setText(QCoreApplication::translate("Pexa2310_main", "COM Port Config", nullptr));
#if QT_CONFIG(statustip)
        startLiveStreamingPushButton->setStatusTip(QCoreApplication::translate("Pexa2310_main", "Start / Stop Pexa live view", nullptr));
#endif // QT_CONFIG(statustip)
        // The tip describes the button as both start and stop, but this call always writes the
        // start wording. After a retranslation during a running live view, the label has to be set
        // again to match.
        startLiveStreamingPushButton->setText(QCoreApplication::translate("Pexa2310_main", "Start Live View", nullptr));
#if QT_CONFIG(statustip)
        Freeze_Button->setStatusTip(QCoreApplication::translate("Pexa2310_main", "Freeze / Run data display", nullptr));
#endif // QT_CONFIG(statustip)
        Freeze_Button->setText(QCoreApplication::translate("Pexa2310_main", "Freeze...", nullptr));
#if QT_CONFIG(statustip)
        writeEEProm_Button->setStatusTip(QCoreApplication::translate("Pexa2310_main", "Send all parameters to Pexa", nullptr));
#endif // QT_CONFIG(statustip)
        writeEEProm_Button->setText(QCoreApplication::translate("Pexa2310_main", "Write all Params to EEProm", nullptr));
        menuFile->setTitle(QCoreApplication::translate("Pexa2310_main", "File", nullptr));
        menuPEXA->setTitle(QCoreApplication::translate("Pexa2310_main", "Config", nullptr));
        menuHelp->setTitle(QCoreApplication::translate("Pexa2310_main", "Help", nullptr));
        menuEngineering->setTitle(QCoreApplication::translate("Pexa2310_main", "Engineering", nullptr));
    } // retranslateUi

};

namespace Ui {
    // Adds nothing to its base class; it lets window code name the form as Ui::Pexa2310_main,
    // which can be forward declared in a header and held by pointer without including the widget
    // headers.
    class Pexa2310_main: public Ui_Pexa2310_main {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2310_MAIN_H
