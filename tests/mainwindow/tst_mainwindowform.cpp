// The main window form on a stand-in window: every action with its text,
// check and enabled states and its menu, the menus and their order with the
// separators, the central grid, the buttons and their pictures, and the
// connection of the window's on_<object>_<signal> slots by name.
#include <QtTest>

#include <QSpacerItem>

#include "ui_pexa2310_main.h"

namespace {

// Filled by recordConnectWarnings while it is installed and read in slotsConnectByName, which
// clears it first because the setupUi calls of other cases report here too.
QStringList connectWarnings;
// Set in initTestCase from the value qInstallMessageHandler returns; the recorder passes messages
// on to it, and cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

// A by-name connection that fails throws nothing and returns nothing to the caller of setupUi; Qt
// only logs a warning. This handler turns such warnings into data a case can check.
void recordConnectWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Both texts are needed: connectSlotsByName warns under its own name when a slot finds no
    // matching object and signal, while a plain connect warns as QObject::connect. Other warnings
    // are not collected, so they cannot fail the by-name case.
    if (type == QtWarningMsg
        && (message.contains(QLatin1String("QObject::connect")) || message.contains(QLatin1String("connectSlotsByName"))))
        connectWarnings << message;
    // Every message is passed on, collected or not, so the test log keeps its output.
    previousHandler(type, context, message);
}

// A window with every slot the form connects by name; each records its call.
class FormHost : public QMainWindow
{
    Q_OBJECT
public:
    // Only filled once the case calls setupUi on this window; until then its pointers must not be
    // used.
    Ui::Pexa2310_main ui;
    // One entry per slot call, in call order. Each entry is the sender's object name, which lets
    // the test build its expected list from objectName().
    QStringList calls;
    // Only the slots that take an argument add to it, so its length differs from that of calls.
    QList<bool> flags;

private slots:
    // The slot name has to match the object name and the signal exactly. With a changed object
    // name in the form, the slot stays unconnected, Qt warns, and the entry is missing from calls.
    void on_COMPortConfiguration_Button_clicked() { calls << "COMPortConfiguration_Button"; }
    void on_startLiveStreamingPushButton_clicked() { calls << "startLiveStreamingPushButton"; }
    void on_Freeze_Button_clicked() { calls << "Freeze_Button"; }
    void on_writeEEProm_Button_clicked() { calls << "writeEEProm_Button"; }
    void on_pushButton_record_clicked() { calls << "pushButton_record"; }
    void on_pushButton_stop_clicked() { calls << "pushButton_stop"; }
    void on_pushButton_playback_clicked() { calls << "pushButton_playback"; }
    // Stores whether the new index is 0, not the index itself: the first tab added to an empty tab
    // widget moves the current index from -1 to 0 and gives true.
    void on_tabWidget_currentChanged(int index) { calls << "tabWidget"; flags << (index == 0); }
    void on_actionQuit_triggered() { calls << "actionQuit"; }
    void on_actionCOM_Port_Config_triggered() { calls << "actionCOM_Port_Config"; }
    void on_actionChange_Baud_Rate_triggered() { calls << "actionChange_Baud_Rate"; }
    void on_actionReset_Pexa_triggered() { calls << "actionReset_Pexa"; }
    void on_actionPEXA2310_Engineering_triggered() { calls << "actionPEXA2310_Engineering"; }
    void on_actionActivate_DetectionMaximaAlgorithm_triggered() { calls << "actionActivate_DetectionMaximaAlgorithm"; }
    void on_actionOutput_Configuration_triggered() { calls << "actionOutput_Configuration"; }
    void on_actionFirmware_Update_triggered() { calls << "actionFirmware_Update"; }
    void on_actionCorrection_triggered() { calls << "actionCorrection"; }
    void on_actionAmplification_triggered() { calls << "actionAmplification"; }
    void on_actionAbout_triggered() { calls << "actionAbout"; }
    void on_actionSave_configuration_to_file_triggered() { calls << "actionSave_configuration_to_file"; }
    void on_actionLoad_configuration_to_file_triggered() { calls << "actionLoad_configuration_to_file"; }
    void on_actionGUI_settings_triggered() { calls << "actionGUI_settings"; }
    // A checkable action toggles before it emits triggered, so checked is the new state: an
    // unchecked action that is triggered once records true.
    void on_actionActivate_signal_processing_debugging_triggered(bool checked)
    {
        calls << "actionActivate_signal_processing_debugging";
        flags << checked;
    }
    void on_actionActivate_Rax_Data_Broadcast_triggered(bool checked)
    {
        calls << "actionActivate_Rax_Data_Broadcast";
        flags << checked;
    }
};

// The expected state of one action right after setupUi. The table's order counts as well, since
// actions() compares the names as an ordered list.
struct ActionRow {
    const char *name;
    const char *text;
    bool checkable;
    bool enabled;
    const char *menu; // nullptr: in no menu
};

// In declaration order.
const ActionRow actionTable[] = {
    {"actionQuit", "Quit", false, true, "menuFile"},
    {"actionWrite_all_Params", "Write all Params", false, false, "menuPEXA"},
    {"actionCOM_Port_Config", "COM Port Config...", false, true, "menuPEXA"},
    {"actionFirmware_Update", "Firmware Update", false, true, nullptr},
    {"actionReset_Pexa", "Reset Pexa", false, true, "menuPEXA"},
    {"actionPEXA2310_Engineering", "Pexa2310_Engineering Commands", false, true, "menuEngineering"},
    {"actionActivate_DetectionMaximaAlgorithm", "Activate DetectionMaximaAlgorithm", true, true, "menuEngineering"},
    {"actionOutput_Configuration", "Output Configuration", false, true, "menuPEXA"},
    {"actionCorrection", "Correction", false, true, "menuPEXA"},
    {"actionRecording", "Recording", true, true, nullptr},
    {"actionAmplification", "Amplification", false, true, "menuPEXA"},
    {"actionPlayback", "Playback", false, true, nullptr},
    {"actionTest", "test", false, true, nullptr},
    {"actionChange_Baud_Rate", "Change Baudrate", false, false, "menuPEXA"},
    {"actionAbout", "About", false, true, "menuHelp"},
    {"actionSave_configuration_to_file", "Save configuration to file", false, false, "menuFile"},
    {"actionLoad_configuration_to_file", "Load configuration from file", false, false, "menuFile"},
    {"actionFirst_Stage_Firmware_Update", "First Stage Firmware Update", false, true, "menuEngineering"},
    {"actionUse_channel_1", "channel 1 (EU only)", true, true, "menuPEXA"},
    {"actionUse_channel_2", "channel 2 (EU only)", true, true, "menuPEXA"},
    {"actionUse_channel_3", "channel 3 (US only)", true, true, "menuPEXA"},
    {"actionUse_channel_4", "channel 4 (US only)", true, true, "menuPEXA"},
    {"actionActivate_signal_processing_debugging", "Activate signal processing (debugging)", true, true, "menuEngineering"},
    {"actionActivate_Rax_Data_Broadcast", "Activate Raw Data Broadcast", true, true, "menuEngineering"},
    {"actionRange_Transmission_Config", "Range Transmission Config", true, true, "menuEngineering"},
    {"actionGUI_settings", "GUI settings", false, true, "menuPEXA"},
    {"actionError_Log", "Error Log", true, true, "menuEngineering"},
    {"actionUse_channel_5", "channel 5 (EU only)", true, true, "menuPEXA"},
    {"actionUse_channel_6", "channel 6 (EU only)", true, true, "menuPEXA"},
    {"actionUse_channel_7", "channel 7 (US only)", true, true, "menuPEXA"},
    {"actionUse_channel_8", "channel 8 (US only)", true, true, "menuPEXA"},
};

// A menu as a list of texts, "-" for a separator.
QStringList entries(const QMenu *menu)
{
    // Separators are marked because their text is normally empty and would not show clearly in a
    // failed comparison. The File menu, for example, gives "-", the save and load texts, "-",
    // "Quit".
    QStringList out;
    for (const QAction *a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Returns all holders instead of the first, so an action put into two menus by mistake shows up as
// a list of two names. An action in no menu gives an empty list.
QList<QMenu *> menusHolding(QMainWindow &w, const QAction *action)
{
    QList<QMenu *> out;
    // The search is recursive, as a menu can be a child of the menu bar and not of the window
    // itself. The const_cast only serves the type that contains() expects; the action is not
    // changed.
    for (QMenu *m : w.findChildren<QMenu *>())
        if (m->actions().contains(const_cast<QAction *>(action)))
            out << m;
    return out;
}

// Where a widget or layout sits in a grid: row, column, row span, column span.
QList<int> cell(QGridLayout *grid, QLayoutItem *item)
{
    // Items are compared by address. A spacer or a nested layout is itself a layout item, while a
    // widget sits in a wrapper item that itemOf has to find first.
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i) == item) {
            int r, c, rs, cs;
            grid->getItemPosition(i, &r, &c, &rs, &cs);
            return {r, c, rs, cs};
        }
    }
    // An item that is not in the grid, or a null one from itemOf, gives an empty list. That
    // differs from any four-number expectation, so the comparison fails instead of crashing.
    return {};
}

// Finds the item that stands for a widget or a nested layout, looking only at direct entries of
// the layout. The thing must not be null: a widget's item has a null layout(), so null would match
// it.
QLayoutItem *itemOf(QLayout *layout, QObject *thing)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == thing || item->layout() == thing)
            return item;
    }
    return nullptr;
}

} // namespace

// Each case sets up its own window, so a text or state changed in one case cannot reach the next.
// What the cases share is the message handler and its list of warnings.
class tst_mainwindowform : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registers the compiled resources by hand. If they are linked from a static library,
        // their automatic registration can be dropped, and the :/pictures paths would then find
        // nothing.
        Q_INIT_RESOURCE(mainwindow);
        previousHandler = qInstallMessageHandler(recordConnectWarnings);
    }

    // Messages sent after the last case go straight to the earlier handler again and no longer
    // touch the list.
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void window()
    {
        QMainWindow w;
        Ui::Pexa2310_main ui;
        ui.setupUi(&w);
        // The window is created without a name, so this name can only come from setupUi.
        QCOMPARE(w.objectName(), QStringLiteral("Pexa2310_main"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Pexa 2310"));
        // The window is not shown, so no window manager has had a chance to change the size the
        // form gave it.
        QCOMPARE(w.size(), QSize(1051, 797));
        QCOMPARE(w.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(w.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(w.iconSize(), QSize(24, 24));
        QVERIFY(w.isAnimated());
        // QMainWindow creates an empty menu bar or status bar when asked for one it lacks.
        // Comparing with the form's pointers proves that the form's own bars were installed; a
        // null check would prove nothing.
        QCOMPARE(w.menuBar(), ui.menuBar);
        QCOMPARE(w.statusBar(), ui.statusBar);
        QCOMPARE(ui.statusBar->font().pointSize(), 8);
        QCOMPARE(w.centralWidget(), ui.centralWidget);
    }

    void actions()
    {
        QMainWindow w;
        Ui::Pexa2310_main ui;
        ui.setupUi(&w);
        QStringList declared;
        // Only direct children are taken: separators and the menus' own title actions belong to
        // the menus and would otherwise mix into the list. Children come in the order they were
        // created, which is what the table follows.
        for (QAction *a : w.findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly))
            declared << a->objectName();
        QStringList expected;
        for (const ActionRow &row : actionTable)
            expected << QString::fromLatin1(row.name);
        // One comparison catches a missing, an extra and a moved action, and it makes sure that
        // the lookups by name below have something to find.
        QCOMPARE(declared, expected);

        for (const ActionRow &row : actionTable) {
            const QString name = QString::fromLatin1(row.name);
            auto *a = w.findChild<QAction *>(name, Qt::FindDirectChildrenOnly);
            // Ends the case here when the name is not found, before the pointer is used.
            QVERIFY2(a, row.name);
            QCOMPARE(a->text(), QString::fromLatin1(row.text));
            QVERIFY2(a->isCheckable() == row.checkable, row.name);
            QVERIFY2(!a->isChecked(), row.name);
            QVERIFY2(a->isEnabled() == row.enabled, row.name);
            QStringList holders;
            for (QMenu *m : menusHolding(w, a))
                holders << m->objectName();
            // Demands exactly the one menu of the row: actionQuit must give {"menuFile"}, and
            // actionTest, with nullptr, an empty list.
            QCOMPARE(holders, row.menu ? QStringList{QString::fromLatin1(row.menu)} : QStringList());
        }
    }

    void menus()
    {
        QMainWindow w;
        Ui::Pexa2310_main ui;
        ui.setupUi(&w);
        QStringList bar;
        // Each entry of the bar must open a menu, as menu() is used without a check. Object name
        // and title are joined because they can differ, as in "menuPEXA:Config".
        for (QAction *a : ui.menuBar->actions())
            bar << a->menu()->objectName() + ":" + a->text();
        QCOMPARE(bar, (QStringList{"menuFile:File", "menuPEXA:Config", "menuHelp:Help", "menuEngineering:Engineering"}));
        // The bar keeps the width of 1050 from the form, one less than the window's 1051, because
        // the window is not shown and no layout pass has stretched it.
        QCOMPARE(ui.menuBar->geometry(), QRect(0, 0, 1050, 20));

        QCOMPARE(entries(ui.menuFile),
                 (QStringList{"-", "Save configuration to file", "Load configuration from file", "-", "Quit"}));
        // The two "-" in a row after "Reset Pexa" are two separator actions. QMenu collapses
        // neighbouring separators on screen by default, but actions() still lists both.
        QCOMPARE(entries(ui.menuPEXA),
                 (QStringList{"COM Port Config...", "Change Baudrate", "GUI settings", "-", "Reset Pexa", "-", "-",
                              "Output Configuration", "Correction", "Amplification", "-", "Write all Params", "-",
                              "channel 1 (EU only)", "channel 2 (EU only)", "channel 3 (US only)", "channel 4 (US only)",
                              "channel 5 (EU only)", "channel 6 (EU only)", "channel 7 (US only)", "channel 8 (US only)"}));
        QCOMPARE(entries(ui.menuEngineering),
                 (QStringList{"Pexa2310_Engineering Commands", "Activate DetectionMaximaAlgorithm",
                              "First Stage Firmware Update", "Activate signal processing (debugging)",
                              "Activate Raw Data Broadcast", "Range Transmission Config", "Error Log"}));
        QCOMPARE(entries(ui.menuHelp), QStringList{"About"});
    }

    void centralGrid()
    {
        QMainWindow w;
        Ui::Pexa2310_main ui;
        ui.setupUi(&w);
        QCOMPARE(ui.centralWidget->layout(), ui.gridLayout_5);
        QCOMPARE(ui.gridLayout_5->spacing(), 6);
        QCOMPARE(ui.gridLayout_5->contentsMargins(), QMargins(11, 11, 11, 11));
        // Read as row 0, column 0, one row high, two columns wide. The tab widget and the button
        // row follow in rows 1 and 2 with the same span, so the three parts lie under each other
        // at full width.
        QCOMPARE(cell(ui.gridLayout_5, itemOf(ui.gridLayout_5, ui.gridLayout_6)), (QList<int>{0, 0, 1, 2}));
        QCOMPARE(cell(ui.gridLayout_5, itemOf(ui.gridLayout_5, ui.tabWidget)), (QList<int>{1, 0, 1, 2}));
        QCOMPARE(cell(ui.gridLayout_5, itemOf(ui.gridLayout_5, ui.horizontalLayout)), (QList<int>{2, 0, 1, 2}));

        QCOMPARE(ui.gridLayout_6->spacing(), 6);
        QCOMPARE(cell(ui.gridLayout_6, itemOf(ui.gridLayout_6, ui.groupBox)), (QList<int>{1, 1, 1, 1}));
        QCOMPARE(cell(ui.gridLayout_6, itemOf(ui.gridLayout_6, ui.label_3)), (QList<int>{1, 6, 1, 1}));
        // Spacers are passed directly, without itemOf, since a QSpacerItem is the layout item
        // itself.
        QCOMPARE(cell(ui.gridLayout_6, ui.horizontalSpacer), (QList<int>{1, 2, 1, 1}));
        QCOMPARE(cell(ui.gridLayout_6, ui.horizontalSpacer_2), (QList<int>{1, 3, 1, 1}));
        QCOMPARE(cell(ui.gridLayout_6, ui.horizontalSpacer_3), (QList<int>{1, 7, 1, 1}));
        QCOMPARE(ui.horizontalSpacer->sizeHint(), QSize(40, 20));
        QCOMPARE(ui.horizontalSpacer->expandingDirections(), Qt::Horizontal);
        QCOMPARE(ui.horizontalSpacer_3->sizeHint(), QSize(5, 20));
        // No direction at all: this spacer stays a fixed gap 5 wide, whereas horizontalSpacer
        // takes up spare width.
        QCOMPARE(ui.horizontalSpacer_3->expandingDirections(), Qt::Orientations());

        QCOMPARE(ui.label_3->maximumSize(), QSize(147, 61));
        QVERIFY(ui.label_3->hasScaledContents());
        QVERIFY(ui.label_3->text().isEmpty());

        // The form brings no pages. slotsConnectByName depends on this, because its first added
        // tab must get index 0 and change the current index.
        QCOMPARE(ui.tabWidget->count(), 0);
        QCOMPARE(ui.tabWidget->currentIndex(), -1);
        QCOMPARE(ui.tabWidget->font().pointSize(), 13);
        QCOMPARE(ui.tabWidget->tabPosition(), QTabWidget::North);
        QCOMPARE(ui.tabWidget->tabShape(), QTabWidget::Rounded);
        QCOMPARE(ui.tabWidget->elideMode(), Qt::ElideNone);
        QVERIFY(!ui.tabWidget->documentMode());
        QVERIFY(!ui.tabWidget->isMovable());
    }

    void buttons()
    {
        QMainWindow w;
        Ui::Pexa2310_main ui;
        ui.setupUi(&w);
        QCOMPARE(ui.groupBox->title(), QStringLiteral("Record/Playback"));
        QCOMPARE(ui.horizontalLayout_2->spacing(), 6);
        QCOMPARE(ui.horizontalLayout_2->contentsMargins(), QMargins(11, 11, 11, 11));
        // Listed in layout order, since the loop compares position i of the layout with entry i.
        const QList<QPushButton *> playback{ui.pushButton_record, ui.pushButton_stop, ui.pushButton_playback};
        for (int i = 0; i < playback.size(); ++i) {
            QCOMPARE(ui.horizontalLayout_2->itemAt(i)->widget(), playback[i]);
            QVERIFY(playback[i]->text().isEmpty());
            // A non-null icon may only mean that a file name was given; it does not prove that the
            // picture can be read. picturesLoad is the case that decodes pictures.
            QVERIFY2(!playback[i]->icon().isNull(), qPrintable(playback[i]->objectName()));
        }
        QCOMPARE(ui.pushButton_record->iconSize(), QSize(16, 16));
        QVERIFY(!ui.pushButton_record->isFlat());
        QCOMPARE(ui.pushButton_record->statusTip(), QStringLiteral("Record live data from acutal view"));
        QVERIFY(!ui.pushButton_stop->isEnabled());
        QCOMPARE(ui.pushButton_playback->statusTip(), QStringLiteral("Replay recorded file"));

        // The expected state of one button in the bottom row; the list below is in layout order,
        // because its index is also used as the layout position.
        struct Row { QPushButton *button; const char *text; const char *tip; bool enabled; };
        const QList<Row> row{
            {ui.COMPortConfiguration_Button, "COM Port Config",
             "Select and configure the serial interface that is connected to Pexa", true},
            {ui.startLiveStreamingPushButton, "Start Live View", "Start / Stop Pexa live view", true},
            {ui.Freeze_Button, "Freeze...", "Freeze / Run data display", true},
            {ui.writeEEProm_Button, "Write all Params to EEProm", "Send all parameters to Pexa", false},
        };
        QCOMPARE(ui.horizontalLayout->spacing(), 6);
        // Checked before the loop, so that every itemAt(i) exists and no spacer or further button
        // goes unnoticed.
        QCOMPARE(ui.horizontalLayout->count(), row.size());
        for (int i = 0; i < row.size(); ++i) {
            QCOMPARE(ui.horizontalLayout->itemAt(i)->widget(), row[i].button);
            QCOMPARE(row[i].button->text(), QString::fromLatin1(row[i].text));
            QCOMPARE(row[i].button->statusTip(), QString::fromLatin1(row[i].tip));
            QCOMPARE(row[i].button->isEnabled(), row[i].enabled);
            QCOMPARE(row[i].button->font().pointSize(), 10);
        }
    }

    void everyWidgetIsNamed()
    {
        QMainWindow w;
        Ui::Pexa2310_main ui;
        ui.setupUi(&w);
        // Layouts are in the list too, so the lookup uses QObject and not QWidget. Spacers cannot
        // be, as QSpacerItem is no QObject and has no object name.
        const QStringList names{"centralWidget", "gridLayout_5", "gridLayout_6", "groupBox", "horizontalLayout_2",
                                "pushButton_record", "pushButton_stop", "pushButton_playback", "label_3", "tabWidget",
                                "horizontalLayout", "COMPortConfiguration_Button", "startLiveStreamingPushButton",
                                "Freeze_Button", "writeEEProm_Button", "menuBar", "menuFile", "menuPEXA", "menuHelp",
                                "menuEngineering", "statusBar"};
        // Searches at any depth, so a widget moved to another parent is still found; only a lost
        // or changed name fails, and that would also break connections by name.
        for (const QString &name : names)
            QVERIFY2(w.findChild<QObject *>(name), qPrintable(name));
    }

    void picturesLoad_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("record") << ":/pictures/record.png";
        QTest::newRow("stop") << ":/pictures/playback-stop.png";
        QTest::newRow("start") << ":/pictures/playback-start.png";
    }
    void picturesLoad()
    {
        QFETCH(QString, path);
        const QImage image(path);
        // A null image means that the path is not in the resources or that the data cannot be
        // decoded.
        QVERIFY(!image.isNull());
        QVERIFY(image.hasAlphaChannel());
        // The buttons ask for icons of 16 by 16, and QIcon does not enlarge a smaller picture.
        QVERIFY(image.width() >= 16 && image.height() >= 16);
        // Drawn: not blank and not a filled square.
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        // The centre must be fully opaque while the corner is fully transparent: for a 16 by 16
        // picture these are the pixels (8, 8) and (0, 0).
        QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) == 255);
    }

    void slotsConnectByName()
    {
        // Must come before setupUi, which makes the connections and causes the warnings that count
        // here.
        connectWarnings.clear();
        FormHost w;
        w.ui.setupUi(&w);
        QVERIFY2(connectWarnings.isEmpty(), qPrintable(connectWarnings.join('\n')));

        // click() on a disabled button emits nothing, and the form leaves these two disabled;
        // without this their entries would be missing from calls.
        w.ui.pushButton_stop->setEnabled(true);
        w.ui.writeEEProm_Button->setEnabled(true);
        QStringList expected;
        for (QPushButton *b : {w.ui.COMPortConfiguration_Button, w.ui.startLiveStreamingPushButton, w.ui.Freeze_Button,
                               w.ui.writeEEProm_Button, w.ui.pushButton_record, w.ui.pushButton_stop,
                               w.ui.pushButton_playback}) {
            b->click();
            expected << b->objectName();
        }
        // The tab widget takes ownership of the page. Being the first page, it becomes current at
        // once and emits currentChanged(0), which gives one call without a click.
        w.ui.tabWidget->addTab(new QWidget, QStringLiteral("Raw Signals"));
        expected << "tabWidget";

        // Disabled ones are enabled first: the constructor decides that, not the form.
        const QList<QAction *> named{w.ui.actionQuit, w.ui.actionCOM_Port_Config, w.ui.actionChange_Baud_Rate,
                                     w.ui.actionReset_Pexa, w.ui.actionPEXA2310_Engineering,
                                     w.ui.actionActivate_DetectionMaximaAlgorithm, w.ui.actionOutput_Configuration,
                                     w.ui.actionFirmware_Update, w.ui.actionCorrection, w.ui.actionAmplification,
                                     w.ui.actionAbout, w.ui.actionSave_configuration_to_file,
                                     w.ui.actionLoad_configuration_to_file, w.ui.actionGUI_settings,
                                     w.ui.actionActivate_signal_processing_debugging,
                                     w.ui.actionActivate_Rax_Data_Broadcast};
        for (QAction *a : named) {
            // trigger() on a disabled action does nothing either, for example on
            // actionChange_Baud_Rate, which the form disables.
            a->setEnabled(true);
            a->trigger();
            expected << a->objectName();
        }
        // Actions without a by-name slot call nothing.
        w.ui.actionRecording->trigger();
        // These names are not added to expected, so a call caused by one of them would make the
        // comparison below fail.
        w.ui.actionPlayback->trigger();
        w.ui.actionTest->trigger();
        w.ui.actionRange_Transmission_Config->trigger();

        // Compares 24 calls in order: seven buttons, one tab change and sixteen actions, one for
        // each slot of FormHost. A slot connected twice would show as a doubled entry, a wrong
        // connection as another name.
        QCOMPARE(w.calls, expected);
        // The tab change carries index 0; the two checkable actions carry true.
        QCOMPARE(w.flags, (QList<bool>{true, true, true}));
        // Checked again at the end, so a connect warning raised while the buttons and actions ran
        // fails the case as well.
        QVERIFY2(connectWarnings.isEmpty(), qPrintable(connectWarnings.join('\n')));
    }

    void retranslateRestoresTexts()
    {
        QMainWindow w;
        Ui::Pexa2310_main ui;
        ui.setupUi(&w);
        // An action, a menu title and a button are spoilt on purpose, one of each kind, so that
        // the texts found afterwards must have been set by retranslateUi and cannot be left over
        // from setupUi.
        ui.actionQuit->setText(QString());
        ui.menuPEXA->setTitle(QString());
        ui.startLiveStreamingPushButton->setText(QStringLiteral("Start Live Stream"));
        ui.retranslateUi(&w);
        // The case installs no translator, so the source texts are expected back unchanged.
        QCOMPARE(ui.actionQuit->text(), QStringLiteral("Quit"));
        QCOMPARE(ui.menuPEXA->title(), QStringLiteral("Config"));
        QCOMPARE(ui.startLiveStreamingPushButton->text(), QStringLiteral("Start Live View"));
    }
};

// Supplies main() with an application object, which must exist before any widget is created.
QTEST_MAIN(tst_mainwindowform)
#include "tst_mainwindowform.moc"
