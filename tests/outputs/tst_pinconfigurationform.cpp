// The pin configuration form (Ui_OutputConfiguration) walked widget by
// widget on a bare widget: names, classes, parents, texts, items, limits and
// suffixes, the LED group only inside output 1's group, the creation order
// per group and per kind, and the saved-widget list. On the built dialog:
// the delay text fields are read-only and the form connects every slot by
// name without a warning.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionButton>

#include <memory>

#include "buildertest.h"
#include "outputconfiguration.h"
#include "qtwarningguard.h"
#include "ui_outputconfiguration.h"

namespace {

// One list for all three outputs: outputGroups() compares it as a whole, so a changed text, a
// missing item or another order fails for whichever output differs.
const QStringList pinItems1 = {"active low", "active high", "totem pole"};
const QStringList pinItems2 = {"normally open", "normally closed"};
const QStringList typeItems = {"digital", "pwm (velocity)", "pwm (range)"};

// Gives the texts in index order, so a single QCOMPARE against a list checks number, wording and
// order of the items together.
QStringList itemsOf(const QComboBox *box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Keeps the order of the list it is given; the order tests rely on that, so don't sort or
// deduplicate here.
template <class T>
QStringList namesOf(const QList<T *> &widgets)
{
    QStringList names;
    for (const T *w : widgets)
        names << w->objectName();
    return names;
}

// The widgets directly below parent, in creation order.
QStringList childWidgets(const QObject *parent)
{
    QStringList names;
    // A layout installed on a widget is a QObject child of it as well, so without this test its
    // name would turn up among the widgets.
    for (const QObject *o : parent->children())
        if (o->isWidgetType())
            names << o->objectName();
    return names;
}

// Where a click on a radio button counts: its indicator and text.
QPoint clickPoint(QRadioButton *button)
{
    // The option is filled by hand because initStyleOption() of the button is protected. The text
    // must be set too, as the click rectangle depends on its width. The centre of the whole widget
    // would not do: a grid cell can stretch the button well beyond its text, and a click out there
    // does not toggle it.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    return button->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &option, button).center();
}

// A plain QWidget with the form set up on it, without the dialog's own code. The ui member holds
// only pointers; the widgets belong to top and die with it, so nothing taken from a Form may
// outlive it.
struct Form {
    Form() { ui.setupUi(&top); }
    template <class T>
    T *find(const QString &name) const
    {
        T *w = top.findChild<T *>(name);
        // QVERIFY can't be used here, since it returns without a value and this function must
        // return a pointer. qFatal ends the whole test run and names the missing widget, so
        // callers may use the result without a null check.
        if (!w)
            qFatal("no %s", qPrintable(name));
        return w;
    }
    QWidget top;
    Ui_OutputConfiguration ui;
};

} // namespace

// No state passes from one test slot to the next: each test that inspects the bare form builds a
// fresh Form, so clicks or typed values in one can't disturb another.
class tst_pinconfigurationform : public QObject
{
    Q_OBJECT
private slots:
    void topWidget()
    {
        Form f;
        QCOMPARE(f.top.objectName(), QStringLiteral("OutputConfiguration"));
        // Read before the widget is shown, so this is the size given by the form and not one
        // adjusted by the layout or the window system.
        QCOMPARE(f.top.size(), QSize(531, 439));
        QCOMPARE(f.top.windowTitle(), QStringLiteral("Output Configuration"));
        QCOMPARE(childWidgets(&f.top), (QStringList{"groupBox_output1", "groupBox_output2", "groupBox_output3"}));
        auto *layout = qobject_cast<QVBoxLayout *>(f.top.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("verticalLayout"));
        // The layout order decides what stands above what on screen and is independent of the
        // child order compared above, so both are checked.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(layout->itemAt(i)->widget()->objectName(), QStringLiteral("groupBox_output%1").arg(i + 1));

        // A widget that has a name keeps it.
        QWidget named;
        // The name has to be set before setupUi(), which names the widget only if it has no name
        // yet. Form leaves top unnamed, which is why topWidget() finds the form's own name there.
        named.setObjectName(QStringLiteral("mine"));
        Ui_OutputConfiguration ui;
        ui.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("mine"));
    }

    // Every cell of the three groups: class, grid, position, span and text.
    void outputGroups_data()
    {
        // Column names and types must match the QFETCH calls in outputGroups(), which runs once
        // per row added here.
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QStringList>("cells");   // name of (0,0), (1,0), (1,2), (1,3), (1,4), (2,0) .. (2,4)
        QTest::newRow("output 1") << 1 << "gridLayout"
                                  << QStringList{"checkBoxActivate_1", "label_3", "label_10", "label", "label_2",
                                                 "comboBox_output1_setting1", "comboBox_output1_setting2",
                                                 "comboBoxOutputType_1", "spinBox_output1_rising_delay",
                                                 "spinBox_output1_falling_delay"};
        QTest::newRow("output 2") << 2 << "gridLayout_2"
                                  << QStringList{"checkBoxActivate_2", "label_6", "label_11", "label_4", "label_5",
                                                 "comboBox_output2_setting1", "comboBox_output2_setting2",
                                                 "comboBoxOutputType_2", "spinBox_output2_rising_delay",
                                                 "spinBox_output2_falling_delay"};
        QTest::newRow("output 3") << 3 << "gridLayout_3"
                                  << QStringList{"checkBoxActivate_3", "label_9", "label_12", "label_7", "label_8",
                                                 "comboBox_output3_setting1", "comboBox_output3_setting2",
                                                 "comboBoxOutputType_3", "spinBox_output3_rising_delay",
                                                 "spinBox_output3_falling_delay"};
    }

    // Relies on the order of the cells list: index 0 is the check box, 1 to 4 are the labels, 5 to
    // 7 the combo boxes, 8 and 9 the delay boxes. The same index picks the expected grid position,
    // so a new cell needs an entry in both lists and a look at the fixed indexes below.
    void outputGroups()
    {
        QFETCH(int, output);
        QFETCH(QString, grid);
        QFETCH(QStringList, cells);
        Form f;
        auto *group = f.find<QGroupBox>(QStringLiteral("groupBox_output%1").arg(output));
        QCOMPARE(group->title(), QStringLiteral("Output %1").arg(output));
        QCOMPARE(group->parentWidget(), &f.top);
        auto *layout = qobject_cast<QGridLayout *>(group->layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), grid);

        struct Cell {
            int row, column, columnSpan;
        };
        // The label at (1,0) spans two columns and stands above both pin setting boxes at (2,0)
        // and (2,1). That is why there is no entry for (1,1).
        const Cell positions[] = {{0, 0, 1}, {1, 0, 2}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1},
                                  {2, 0, 1}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, 4, 1}};
        for (int i = 0; i < cells.size(); ++i) {
            QWidget *w = f.find<QWidget>(cells.at(i));
            QCOMPARE(w->parentWidget(), group);
            const int index = layout->indexOf(w);
            // Must come before getItemPosition(), which leaves the four numbers unset for an index
            // of -1.
            QVERIFY2(index >= 0, qPrintable(cells.at(i)));
            int row, column, rowSpan, columnSpan;
            layout->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(row, positions[i].row);
            QCOMPARE(column, positions[i].column);
            QCOMPARE(rowSpan, 1);
            QCOMPARE(columnSpan, positions[i].columnSpan);
        }

        auto *activate = f.find<QCheckBox>(cells.at(0));
        QCOMPARE(activate->text(), QStringLiteral("activate"));
        QVERIFY(!activate->isChecked());
        const QStringList labels = {"Output PIN configuration", "Output type", "rising delay", "falling delay"};
        for (int i = 0; i < 4; ++i) {
            auto *label = f.find<QLabel>(cells.at(1 + i));
            QCOMPARE(label->text(), labels.at(i));
            // QCOMPARE wants the same type on both sides, hence the explicit Qt::Alignment around
            // the combined flags.
            QCOMPARE(label->alignment(), Qt::Alignment(Qt::AlignHCenter | Qt::AlignVCenter));
        }
        const QSizePolicy pinPolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *setting1 = f.find<QComboBox>(cells.at(5));
        auto *setting2 = f.find<QComboBox>(cells.at(6));
        auto *type = f.find<QComboBox>(cells.at(7));
        QCOMPARE(itemsOf(setting1), pinItems1);
        QCOMPARE(itemsOf(setting2), pinItems2);
        QCOMPARE(itemsOf(type), typeItems);
        for (QComboBox *box : {setting1, setting2, type})
            QCOMPARE(box->currentIndex(), 0);
        for (QComboBox *box : {setting1, setting2}) {
            // The two directions are compared one by one because a QSizePolicy also carries
            // stretch factors and a control type, which would take part in a comparison of whole
            // objects.
            QCOMPARE(box->sizePolicy().horizontalPolicy(), pinPolicy.horizontalPolicy());
            QCOMPARE(box->sizePolicy().verticalPolicy(), pinPolicy.verticalPolicy());
        }
        // The type box is expected to keep the default policy. Asking a fresh QComboBox for it
        // avoids writing down a value that belongs to Qt.
        QCOMPARE(type->sizePolicy().horizontalPolicy(), QComboBox().sizePolicy().horizontalPolicy());
        QCOMPARE(type->sizePolicy().verticalPolicy(), QComboBox().sizePolicy().verticalPolicy());
        for (int i = 8; i < 10; ++i) {
            auto *delay = f.find<QSpinBox>(cells.at(i));
            QCOMPARE(delay->minimum(), 0);
            // 15000 is 200 steps of 75, so stepping up from 0 lands exactly on the maximum.
            QCOMPARE(delay->maximum(), 15000);
            QCOMPARE(delay->singleStep(), 75);
            QCOMPARE(delay->suffix(), QStringLiteral(" ms"));
            QCOMPARE(delay->value(), 0);
            QCOMPARE(delay->sizePolicy().horizontalPolicy(), pinPolicy.horizontalPolicy());
            QCOMPARE(delay->sizePolicy().verticalPolicy(), pinPolicy.verticalPolicy());
        }
        // Only output 1's group holds the LED group.
        const QList<QGroupBox *> inner = group->findChildren<QGroupBox *>();
        // findChildren() searches at all depths, so the radio buttons are found from output 1's
        // group although their direct parent is the LED group inside it. The group itself is not
        // part of its own result, so inner counts nested groups only.
        const QList<QRadioButton *> radios = group->findChildren<QRadioButton *>();
        QCOMPARE(inner.size(), output == 1 ? 1 : 0);
        QCOMPARE(radios.size(), output == 1 ? 3 : 0);
    }

    void ledGroup()
    {
        Form f;
        auto *led = f.find<QGroupBox>(QStringLiteral("groupBox_LedConfig"));
        QCOMPARE(led->parentWidget(), f.ui.groupBox_output1);
        QCOMPARE(led->title(), QStringLiteral("LED Configuration"));
        QCOMPARE(led->toolTip(), QStringLiteral("<html><head/><body><p>switch LED functionality on</p></body></html>"));
        QVERIFY(!led->isCheckable());
        int row, column, rowSpan, columnSpan;
        f.ui.gridLayout->getItemPosition(f.ui.gridLayout->indexOf(led), &row, &column, &rowSpan, &columnSpan);
        // Row 3 is the one below the delay boxes, and a span of 5 covers the full width of output
        // 1's grid.
        QCOMPARE((QList<int>{row, column, rowSpan, columnSpan}), (QList<int>{3, 0, 1, 5}));
        QCOMPARE(led->layout()->objectName(), QStringLiteral("gridLayout_4"));

        const struct {
            const char *name;
            const char *text;
            // An empty tip stands for a button without a tooltip: a null and an empty QString
            // compare equal.
            const char *tip;
        } buttons[] = {
            {"radioButton_LedOff", "LED off", "<html><head/><body><p>switch LED functionality off</p></body></html>"},
            {"radioButton_LedOn", "LED on", ""},
            {"radioButton_LedBlinkingOff", "LED blinking off",
             "<html><head/><body><p>switch yellow LED blinking functionality off</p></body></html>"},
        };
        auto *grid = qobject_cast<QGridLayout *>(led->layout());
        for (int i = 0; i < 3; ++i) {
            auto *b = f.find<QRadioButton>(QLatin1String(buttons[i].name));
            QCOMPARE(b->parentWidget(), led);
            QCOMPARE(b->text(), QLatin1String(buttons[i].text));
            QCOMPARE(b->toolTip(), QLatin1String(buttons[i].tip));
            QCOMPARE(b->font().pointSize(), 8);
            // The cast gives both sides of QCOMPARE the type int, which is what weight() returns
            // here.
            QCOMPARE(b->font().weight(), int(QFont::Normal));
            QVERIFY(!b->isChecked());
            grid->getItemPosition(grid->indexOf(b), &row, &column, &rowSpan, &columnSpan);
            // The position in the table is also the expected column, so the entries must stay in
            // left to right order.
            QCOMPARE((QList<int>{row, column}), (QList<int>{0, i}));
        }
    }

    // None checked at start; the first click checks one, a second one takes over.
    void ledButtonsAreExclusive()
    {
        Form f;
        f.top.show();
        // The buttons get their final geometry only once the window is laid out and shown;
        // clickPoint() computed earlier could miss them.
        QVERIFY(QTest::qWaitForWindowExposed(&f.top));
        QRadioButton *off = f.ui.radioButton_LedOff, *on = f.ui.radioButton_LedOn,
                     *blinking = f.ui.radioButton_LedBlinkingOff;
        // All three states are compared after each click, so a button that fails to switch off is
        // noticed as well as one that fails to switch on. Radio buttons with the same parent
        // exclude each other by default, and these three share the LED group.
        QTest::mouseClick(on, Qt::LeftButton, {}, clickPoint(on));
        QCOMPARE((QList<bool>{off->isChecked(), on->isChecked(), blinking->isChecked()}),
                 (QList<bool>{false, true, false}));
        QTest::mouseClick(blinking, Qt::LeftButton, {}, clickPoint(blinking));
        QCOMPARE((QList<bool>{off->isChecked(), on->isChecked(), blinking->isChecked()}),
                 (QList<bool>{false, false, true}));
    }

    // On the bare form a delay box steps by 75, stops at 15000 and keeps a
    // typed value (the dialog makes the text read-only, see below).
    void delayBoxSteps()
    {
        Form f;
        QSpinBox *box = f.ui.spinBox_output2_falling_delay;
        box->stepUp();
        box->stepUp();
        QCOMPARE(box->value(), 150);
        // One step from 14990 would give 15065, so the box has to stop at its maximum; it must not
        // refuse the step or wrap round to 0.
        box->setValue(14990);
        box->stepUp();
        QCOMPARE(box->value(), 15000);
        box->setValue(0);
        // Selecting everything makes the first key replace the old text; otherwise the digits
        // would be added to the 0 already there.
        box->findChild<QLineEdit *>()->selectAll();
        QTest::keyClicks(box, QStringLiteral("100"));
        QTest::keyClick(box, Qt::Key_Enter);
        // 100 is no multiple of 75: the step size applies to stepping only and does not round what
        // is typed.
        QCOMPARE(box->value(), 100);
    }

    // Creation order is not grid order: the check box sits in the top row but comes after the
    // delay boxes. It matters because findChildren() and the default tab order follow it, so a
    // rearranged form can change behaviour while looking the same.
    void creationOrderPerGroup()
    {
        Form f;
        QCOMPARE(childWidgets(f.ui.groupBox_output1),
                 (QStringList{"label_3", "label_10", "label", "label_2", "comboBox_output1_setting1",
                              "comboBox_output1_setting2", "comboBoxOutputType_1", "spinBox_output1_rising_delay",
                              "spinBox_output1_falling_delay", "checkBoxActivate_1", "groupBox_LedConfig"}));
        QCOMPARE(childWidgets(f.ui.groupBox_LedConfig),
                 (QStringList{"radioButton_LedOff", "radioButton_LedOn", "radioButton_LedBlinkingOff"}));
        for (int n = 2; n <= 3; ++n) {
            // Number of the group's first label. Output 2 uses label_4 to label_6 plus label_11,
            // output 3 uses label_7 to label_9 plus label_12. Both groups share one creation
            // order, which differs from output 1's, where the two setting boxes are created next
            // to each other.
            const int l = n == 2 ? 4 : 7;
            const QString o = QString::number(n);
            QCOMPARE(childWidgets(n == 2 ? f.ui.groupBox_output2 : f.ui.groupBox_output3),
                     (QStringList{"label_" + QString::number(l), "label_" + QString::number(l + 1),
                                  "comboBox_output" + o + "_setting1", "spinBox_output" + o + "_rising_delay",
                                  "spinBox_output" + o + "_falling_delay", "comboBox_output" + o + "_setting2",
                                  "label_" + QString::number(l + 2), "checkBoxActivate_" + o,
                                  "label_" + QString::number(n == 2 ? 11 : 12), "comboBoxOutputType_" + o}));
        }
    }

    // What a search of the dialog's children meets, kind by kind.
    void searchOrderPerKind()
    {
        // findChildren() goes through one group completely before the next, so each list runs
        // output 1, 2, 3 and keeps the creation order inside a group. Code that addresses widgets
        // by their index in such a list depends on this.
        Form f;
        QCOMPARE(namesOf(f.top.findChildren<QCheckBox *>()),
                 (QStringList{"checkBoxActivate_1", "checkBoxActivate_2", "checkBoxActivate_3"}));
        QCOMPARE(namesOf(f.top.findChildren<QRadioButton *>()),
                 (QStringList{"radioButton_LedOff", "radioButton_LedOn", "radioButton_LedBlinkingOff"}));
        QCOMPARE(namesOf(f.top.findChildren<QSpinBox *>()),
                 (QStringList{"spinBox_output1_rising_delay", "spinBox_output1_falling_delay",
                              "spinBox_output2_rising_delay", "spinBox_output2_falling_delay",
                              "spinBox_output3_rising_delay", "spinBox_output3_falling_delay"}));
        // QDoubleSpinBox is not a QSpinBox but a sibling class, so the search above would not have
        // shown one.
        QCOMPARE(f.top.findChildren<QDoubleSpinBox *>().size(), 0);
        QCOMPARE(namesOf(f.top.findChildren<QComboBox *>()),
                 (QStringList{"comboBox_output1_setting1", "comboBox_output1_setting2", "comboBoxOutputType_1",
                              "comboBox_output2_setting1", "comboBox_output2_setting2", "comboBoxOutputType_2",
                              "comboBox_output3_setting1", "comboBox_output3_setting2", "comboBoxOutputType_3"}));
    }

    void savedWidgetList()
    {
        // The three LED buttons come first, then six names per output in the same sequence: check
        // box, rising and falling delay, two pin settings, type. That makes 21 entries. The
        // sequence is neither grid nor creation order, and the comparison below is sensitive to
        // it.
        const QStringList expected = {
            "radioButton_LedOff", "radioButton_LedOn", "radioButton_LedBlinkingOff", "checkBoxActivate_1",
            "spinBox_output1_rising_delay", "spinBox_output1_falling_delay", "comboBox_output1_setting1",
            "comboBox_output1_setting2", "comboBoxOutputType_1", "checkBoxActivate_2", "spinBox_output2_rising_delay",
            "spinBox_output2_falling_delay", "comboBox_output2_setting1", "comboBox_output2_setting2",
            "comboBoxOutputType_2", "checkBoxActivate_3", "spinBox_output3_rising_delay",
            "spinBox_output3_falling_delay", "comboBox_output3_setting1", "comboBox_output3_setting2",
            "comboBoxOutputType_3"};
        QCOMPARE(savedWidgetsOutputConfiguration, expected);
        // Every control of the form is in the list, and nothing else.
        Form f;
        QStringList controls;
        // This search also meets labels, groups and the line edits inside the spin boxes; the
        // casts let only the four kinds of control through.
        for (QWidget *w : f.top.findChildren<QWidget *>())
            if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QSpinBox *>(w)
                || qobject_cast<QComboBox *>(w))
                controls << w->objectName();
        // Copies are sorted because the two lists are ordered differently by design. Sorting,
        // unlike a set, keeps duplicates, so a name saved twice would fail.
        QStringList sortedControls = controls, sortedSaved = savedWidgetsOutputConfiguration;
        sortedControls.sort();
        sortedSaved.sort();
        QCOMPARE(sortedControls, sortedSaved);
    }

    void dialogDelayTextIsReadOnly()
    {
        // Has to exist before the dialog, since connecting slots by name, and any warning about
        // it, happens while the dialog is being built.
        QtWarningGuard guard;
        buildertest::BuilderFixture sensor;
        {
            // The inner block destroys the dialog before guard.caught() is read, so warnings
            // during destruction count too. The dialog also goes before the sensor whose link it
            // was given.
            OutputConfiguration dialog(&sensor.link());
            const QList<QSpinBox *> boxes = dialog.findChildren<QSpinBox *>();
            // Two delays for each of three outputs. Without this check the loop below would pass
            // on an empty list.
            QCOMPARE(boxes.size(), 6);
            for (QSpinBox *box : boxes) {
                auto *text = box->findChild<QLineEdit *>();
                QVERIFY(text);
                // Only the inner line edit is locked. Making the spin box itself read-only would
                // disable its arrows as well.
                QVERIFY2(text->isReadOnly(), qPrintable(box->objectName()));
                QVERIFY(!box->isReadOnly());   // the arrows still step
            }
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Output Configuration"));
            QVERIFY(!dialog.windowIcon().isNull());
            QVERIFY(!dialog.parent());
        }
        // No slot the form could not connect by name.
        QCOMPARE(guard.caught(), QStringList());
    }
};

// Supplies main() with a QApplication, which widgets need. The class is declared in a .cpp file,
// so its moc output has to be included after it.
QTEST_MAIN(tst_pinconfigurationform)
#include "tst_pinconfigurationform.moc"
