// The form of the 8680-line output view: object names, classes and parents,
// the velocity window (minimum 0..50, maximum 0..250, no keyboard tracking)
// beside the signal window (255 and 250, keyboard tracking), the direction
// boxes' first states, the two detection-direction items after every
// retranslate, the combo box created last, the depth-first order per kind
// that gives the section its element order, and the ten saved names.
#include "bouncingdoublespinbox.h"
#include "bouncingspinbox.h"
#include "parametersection.h"
#include "pexa8680_outputconfiguration.h"
#include "qledindicator.h"
#include "qtwarningguard.h"
#include "ui_pexa8680_outputconfiguration.h"

#include <QtTest>

namespace ps = parametersection;

namespace {

// Keeps the order of the list it is given, which is what the saved-control comparison below relies
// on. A widget without an object name would show up as an empty string rather than be skipped.
QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << w->objectName();
    return out;
}

// Returns the names of the T widgets below root in the order findChildren visits them: a child is
// listed, then its own subtree, then the next sibling. Subclasses of T match too, so a search for
// a Qt base class also finds promoted widgets. Names starting with "qt_" belong to the inner parts
// Qt builds for its own composite widgets and are left out.
template <class T>
QStringList searchOrder(const QWidget *root)
{
    QStringList out;
    for (const T *w : root->findChildren<T *>())
        if (!w->objectName().startsWith(QLatin1String("qt_")))
            out << w->objectName();
    return out;
}

// Reads the item texts from index 0 upwards, so a comparison covers order, spelling and number of
// items at once. An empty combo box gives an empty list.
QStringList itemsOf(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

} // namespace

// Tests the generated form on bare widgets first and then the finished view, so that what the form
// sets can be told apart from what the view changes on top. The slots ending in _data fill the
// table for the slot of the same name, which then runs once per row. A new form or view is built
// inside the running slot, and the warning guard is the one object shared between them.
class tst_pexa8680_outputform : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the guard is already in place when the first form is
    // built.
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    // Runs after each test function and, for table-driven ones, after each row. A caught warning
    // therefore fails the row that has just run and not some later one.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void objectNameSizeAndTitle();
    void widgetsByNameAndClass_data();
    void widgetsByNameAndClass();
    void windowLimits_data();
    void windowLimits();
    void directionBoxesAndCombosAfterEveryRetranslate();
    void detectionDirectionComboIsCreatedLast();
    void depthFirstOrderPerKindAndSavedNames();
    void whatTheViewAdjusts();

private:
    // Created in initTestCase and kept until the test object goes, since cleanup dereferences it
    // after each test.
    std::unique_ptr<QtWarningGuard> m_guard;
};

// The widgets are never shown, so the size read here is the one setupUi leaves, before a window
// system or a shown layout could change it.
void tst_pexa8680_outputform::objectNameSizeAndTitle()
{
    QWidget bare;
    Ui_Pexa8680_outputConfiguration ui;
    ui.setupUi(&bare);
    QCOMPARE(bare.objectName(), QStringLiteral("Pexa8680_outputConfiguration"));
    QCOMPARE(bare.size(), QSize(1163, 682));
    QCOMPARE(bare.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(ui.gridLayout_2->horizontalSpacing(), 7);
    QWidget named;
    // The name has to be set before setupUi runs: the form gives its own name to a widget only
    // when that widget has none yet.
    named.setObjectName(QStringLiteral("mine"));
    Ui_Pexa8680_outputConfiguration again;
    again.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
}

// One row per widget: object name, class as the meta object reports it, and name of the parent
// widget. A null parent in the table means that the widget sits directly on the form.
void tst_pexa8680_outputform::widgetsByNameAndClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    const QString view = QStringLiteral("Pexa8680_outputConfiguration");
    const struct {
        const char *name, *cls, *parent;
    } rows[] = {
        {"checkBoxShowHistogram", "QCheckBox", nullptr},
        {"plot", "QCustomPlot", nullptr},
        {"widgetHistogramRange", "QCustomPlot", nullptr},
        {"lcdRange", "QLCDNumber", nullptr},
        {"groupBox_23", "QGroupBox", nullptr},
        {"LedOutput", "QLedIndicator", "groupBox_23"},
        {"LCDNumberOfTargets", "QLCDNumber", "groupBox_23"},
        {"groupBoxOutputOptions", "QGroupBox", nullptr},
        {"checkBoxSingleTargetFilter", "QCheckBox", "groupBoxOutputOptions"},
        {"comboBoxSingleTargetFilter", "QComboBox", "groupBoxOutputOptions"},
        {"spinBoxAlphaFilter", "bouncingSpinBox", "groupBoxOutputOptions"},
        {"sliderAlphaFilter", "QSlider", "groupBoxOutputOptions"},
        {"groupBoxTargetFilterOptions", "QGroupBox", nullptr},
        {"groupBox_velcity", "QGroupBox", "groupBoxTargetFilterOptions"},
        {"checkBoxVelocityReceding_2", "QCheckBox", "groupBox_velcity"},
        {"checkBoxVelocityApproaching_2", "QCheckBox", "groupBox_velcity"},
        {"label_50", "QLabel", "groupBox_velcity"},
        {"label_53", "QLabel", "groupBox_velcity"},
        {"sliderVelocityMin_2", "QSlider", "groupBox_velcity"},
        {"sliderVelocityMax_2", "QSlider", "groupBox_velcity"},
        {"doubleSpinBoxVelocityMin_2", "bouncingDoubleSpinBox", "groupBox_velcity"},
        {"doubleSpinBoxVelocityMax_2", "bouncingDoubleSpinBox", "groupBox_velcity"},
        {"groupBox_signal", "QGroupBox", "groupBoxTargetFilterOptions"},
        {"doubleSpinBoxQualityMin", "bouncingDoubleSpinBox", "groupBox_signal"},
        {"doubleSpinBoxQualityMax", "bouncingDoubleSpinBox", "groupBox_signal"},
        {"comboBoxDectionDirection", "QComboBox", nullptr},
    };
    // The object name doubles as the row name, so a failure says at once which widget is meant.
    // Null parents are replaced by the form's own name here, because a bare widget takes that name
    // in setupUi.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.cls)
                              << (r.parent ? QString::fromLatin1(r.parent) : view);
}

// Builds a new form for each row and looks the widget up by name at any depth. The class
// comparison wants the exact class, so a plain QDoubleSpinBox in place of the promoted
// bouncingDoubleSpinBox would fail although it behaves much the same. The names that must be
// absent are searched as QObject, because a button group is not a widget.
void tst_pexa8680_outputform::widgetsByNameAndClass()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QWidget bare;
    Ui_Pexa8680_outputConfiguration ui;
    ui.setupUi(&bare);
    auto *w = bare.findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    // Layouts never count as parent widgets, so a control inside nested layouts still reports the
    // group box or the form that holds it.
    QCOMPARE(w->parentWidget()->objectName(), parentName);
    QVERIFY(w->isEnabled());
    // isHidden() rather than isVisible(): the form is never shown, so isVisible() would be false
    // for all its widgets, while isHidden() tells whether this one would stay away when the form
    // opens.
    QVERIFY(!w->isHidden());
    // No range or distance control on this form.
    for (const char *absent : {"groupBox_range", "doubleSpinBoxRangeMin", "checkBoxDistanceAccurate", "buttonGroup"})
        QVERIFY2(!bare.findChild<QObject *>(QString::fromLatin1(absent)), absent);
}

// The min and max columns hold name endings, not whole names. The test puts "doubleSpinBox" and
// "slider" in front, so "VelocityMin_2" stands for doubleSpinBoxVelocityMin_2 and
// sliderVelocityMin_2.
void tst_pexa8680_outputform::windowLimits_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("minMaximum");
    QTest::addColumn<int>("maxMaximum");
    // First value of the maximum box. The minimum box has no column of its own, since it starts at
    // 0 in both rows.
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<bool>("tracking");
    QTest::addColumn<bool>("drops");
    QTest::newRow("velocity: 50 and 250, typed values count at the end")
        << "VelocityMin_2" << "VelocityMax_2" << 50 << 250 << 250 << false << false;
    QTest::newRow("signal: 255 and 250, every keystroke") << "QualityMin" << "QualityMax" << 255 << 250 << 250 << true
                                                          << true;
}

// Goes over both ends of one window, index 0 being the minimum and index 1 the maximum. The first
// values are compared before the limits are overshot, since the overshoot changes them.
void tst_pexa8680_outputform::windowLimits()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, minMaximum);
    QFETCH(int, maxMaximum);
    QFETCH(int, maxValue);
    QFETCH(bool, tracking);
    QFETCH(bool, drops);
    QWidget bare;
    Ui_Pexa8680_outputConfiguration ui;
    ui.setupUi(&bare);
    const QString ends[] = {min, max};
    const int maxima[] = {minMaximum, maxMaximum};
    const int values[] = {0, maxValue};
    for (int i = 0; i < 2; ++i) {
        auto *box = bare.findChild<bouncingDoubleSpinBox *>("doubleSpinBox" + ends[i]);
        auto *slider = bare.findChild<QSlider *>("slider" + ends[i]);
        QVERIFY(box && slider);
        QCOMPARE(box->maximum(), double(maxima[i]));
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->value(), double(values[i]));
        QCOMPARE(box->decimals(), 1);
        QCOMPARE(box->singleStep(), 0.1);
        // Without keyboard tracking a spin box reports a typed number once editing ends. With it,
        // typing 120 passes through 1 and 12, and each of these is reported as a value of its own.
        QCOMPARE(box->keyboardTracking(), tracking);
        QCOMPARE(box->acceptDrops(), drops);
        QVERIFY(box->minimumWidth() >= 55);   // and wide enough for its widest text
        QCOMPARE(slider->maximum(), maxima[i]);
        QCOMPARE(slider->value(), values[i]);
        // One above the limit must be cut back to it. In the velocity row the minimum is set to 51
        // and reads 50, and the maximum is set to 251 and reads 250.
        box->setValue(maxima[i] + 1);
        QCOMPARE(box->value(), double(maxima[i]));   // the minimum stops at 50, the maximum reaches 250
        slider->setValue(maxima[i] + 1);
        QCOMPARE(slider->value(), maxima[i]);
    }
    // The remaining checks do not depend on the row and simply run again with each one.
    QCOMPARE(ui.lcdRange->digitCount(), 7);
    QVERIFY(!ui.lcdRange->smallDecimalPoint());
    QCOMPARE(ui.lcdRange->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(ui.LCDNumberOfTargets->digitCount(), 3);
    QVERIFY(!ui.spinBoxAlphaFilter->keyboardTracking());
    QCOMPARE(ui.spinBoxAlphaFilter->maximum(), 99);
}

// Works on the bare form without the view behind it, so no handler reacts to the boxes and their
// first states are those of the form itself.
void tst_pexa8680_outputform::directionBoxesAndCombosAfterEveryRetranslate()
{
    QWidget bare;
    Ui_Pexa8680_outputConfiguration ui;
    ui.setupUi(&bare);
    QVERIFY(!ui.checkBoxVelocityReceding_2->isChecked());
    QVERIFY(ui.checkBoxVelocityApproaching_2->isChecked());
    // Independent boxes: both off is a state of the form (the view forbids it).
    ui.checkBoxVelocityApproaching_2->setChecked(false);
    // Receding must still be off after approaching was switched off. On the view the same step
    // would bring the other box back, so a change here would mean that the form itself had begun
    // to link the two.
    QVERIFY(!ui.checkBoxVelocityReceding_2->isChecked() && !ui.checkBoxVelocityApproaching_2->isChecked());
    // The first round sees the texts left by setupUi, the second those after one more retranslate.
    // Items that were appended instead of replaced would show as ten filter entries in the second
    // round, not five. The titles and tips after the loop are read after yet another retranslate.
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(itemsOf(ui.comboBoxSingleTargetFilter),
                 (QStringList{"highest amplitude", "mean velocity", "median velocity", "min velocity", "max velocity"}));
        // The item texts are compared letter by letter because the view recognises the chosen
        // direction by exactly this text. A changed spelling in the form alone would leave the
        // choice without effect.
        QCOMPARE(itemsOf(ui.comboBoxDectionDirection),
                 (QStringList{"DETECTION_DIRECTION_VELOCITY_ASCENDING", "DETECTION_DIRECTION_VELOCITY_DECCENDING"}));
        QCOMPARE(ui.comboBoxDectionDirection->currentText(), QStringLiteral("DETECTION_DIRECTION_VELOCITY_ASCENDING"));
        ui.retranslateUi(&bare);
    }
    QCOMPARE(ui.groupBox_velcity->title(), QStringLiteral("Velocity [km/h]"));
    QCOMPARE(ui.groupBox_velcity->font().pointSize(), 11);
    QCOMPARE(ui.checkBoxVelocityReceding_2->text(), QStringLiteral("receding"));
    QCOMPARE(ui.checkBoxVelocityApproaching_2->text(), QStringLiteral("approaching"));
    QVERIFY(ui.checkBoxVelocityReceding_2->statusTip().contains(QStringLiteral("if receding AND approaching")));
    // The tip contains curly quotation marks, which lie outside Latin-1, so the expected text has
    // to be built with fromUtf8.
    QVERIFY(ui.sliderVelocityMax_2->statusTip().endsWith(
        QString::fromUtf8("simultaneously active only the \u201cmax\u201d velocity limit is valid")));
    QCOMPARE(ui.label_50->text(), QStringLiteral("min"));
    QCOMPARE(ui.label_53->text(), QStringLiteral("max"));
    QCOMPARE(ui.lcdRange->statusTip(), QStringLiteral("Target distance after single target filter"));
}

// Child objects are kept in the order they were added to their parent, so the last direct child
// widget is the one created last. That order also decides where findChildren meets the combo box,
// and with it the place of its element in the saved section.
void tst_pexa8680_outputform::detectionDirectionComboIsCreatedLast()
{
    QWidget bare;
    Ui_Pexa8680_outputConfiguration ui;
    ui.setupUi(&bare);
    QWidget *last = nullptr;
    // The cast drops children that are not widgets, such as the form's layout. Because each hit
    // overwrites the one before, the last widget remains after the loop.
    for (QObject *o : bare.children())
        if (auto *w = qobject_cast<QWidget *>(o))
            last = w;
    QCOMPARE(last, static_cast<QWidget *>(ui.comboBoxDectionDirection));
    int row = -1, column = -1, rows = 0, columns = 0;
    // indexOf gives -1 for a widget this layout does not hold itself, including one in a nested
    // layout, so the index is checked before a position is asked for.
    const int index = ui.gridLayoutTargetFilter->indexOf(ui.comboBoxDectionDirection);
    QVERIFY(index >= 0);
    ui.gridLayoutTargetFilter->getItemPosition(index, &row, &column, &rows, &columns);
    // Row 1, column 7 lies directly below the target filter group, which is expected at row 0 of
    // the same column further down.
    QCOMPARE(qMakePair(row, column), qMakePair(1, 7));
    ui.gridLayoutTargetFilter->getItemPosition(ui.gridLayoutTargetFilter->indexOf(ui.groupBoxTargetFilterOptions),
                                               &row, &column, &rows, &columns);
    QCOMPARE(qMakePair(row, column), qMakePair(0, 7));
    ui.gridLayout_2->getItemPosition(ui.gridLayout_2->indexOf(ui.lcdRange), &row, &column, &rows, &columns);
    // Row, column, row span and column span: the range display takes one row and the four columns
    // 2 to 5.
    QCOMPARE((QVector<int>{row, column, rows, columns}), (QVector<int>{3, 2, 1, 4}));
}

// Takes the real view, because the section is written from its widget tree. Three orders matter
// here: the saved-name list, the tree order of a single kind, and the combined order that
// savedControls makes out of them.
void tst_pexa8680_outputform::depthFirstOrderPerKindAndSavedNames()
{
    QCOMPARE(savedWidgets8680,
             (QStringList{"checkBoxSingleTargetFilter", "comboBoxSingleTargetFilter", "comboBoxDectionDirection",
                          "spinBoxAlphaFilter", "checkBoxVelocityReceding_2", "checkBoxVelocityApproaching_2",
                          "doubleSpinBoxVelocityMin_2", "doubleSpinBoxVelocityMax_2", "doubleSpinBoxQualityMin",
                          "doubleSpinBoxQualityMax"}));
    Pexa8680_outputConfiguration view(nullptr, 1, false);
    QCOMPARE(searchOrder<QCheckBox>(&view),
             (QStringList{"checkBoxShowHistogram", "checkBoxVelocityReceding_2", "checkBoxVelocityApproaching_2",
                          "checkBoxSingleTargetFilter"}));
    // The signal sliders come before the velocity sliders because groupBox_signal precedes
    // groupBox_velcity in the tree, as the group box order below confirms.
    QCOMPARE(searchOrder<QSlider>(&view), (QStringList{"sliderQualityMin", "sliderQualityMax", "sliderVelocityMin_2",
                                                       "sliderVelocityMax_2", "sliderAlphaFilter"}));
    QCOMPARE(searchOrder<QGroupBox>(&view),
             (QStringList{"groupBoxTargetFilterOptions", "groupBox_signal", "groupBox_velcity", "groupBoxOutputOptions",
                          "groupBox_23"}));
    const QList<ps::Kind> kinds = {ps::Kind::CheckBox, ps::Kind::ComboBox, ps::Kind::SpinBox, ps::Kind::DoubleSpinBox};
    // The name list acts as a filter and does not set the order. It begins with
    // checkBoxSingleTargetFilter, yet that box comes third in the result, after the two direction
    // boxes that stand earlier in the tree. checkBoxShowHistogram is a check box in the tree too,
    // but is dropped because it is not on the list. The result runs kind by kind in the sequence
    // check, combo, spin, double spin box.
    QCOMPARE(namesOf(ps::savedControls(&view, kinds, savedWidgets8680)),
             (QStringList{"checkBoxVelocityReceding_2", "checkBoxVelocityApproaching_2", "checkBoxSingleTargetFilter",
                          "comboBoxSingleTargetFilter", "comboBoxDectionDirection", "spinBoxAlphaFilter",
                          "doubleSpinBoxQualityMin", "doubleSpinBoxQualityMax", "doubleSpinBoxVelocityMin_2",
                          "doubleSpinBoxVelocityMax_2"}));
}

// Lists where the finished view departs from the bare form: the three smoothing and choice
// controls, enabled in the form, start disabled, and the receding box, off in the form, starts
// checked.
void tst_pexa8680_outputform::whatTheViewAdjusts()
{
    Pexa8680_outputConfiguration view(nullptr, 2, false);
    QCOMPARE(view.title(), QStringLiteral("Output 2"));
    // Returns plain widgets. The static casts further down do not check the class, so they hold as
    // long as the names keep the classes listed in the widget table.
    const auto find = [&view](const char *name) { return view.findChild<QWidget *>(QString::fromLatin1(name)); };
    for (const char *disabled : {"spinBoxAlphaFilter", "sliderAlphaFilter", "comboBoxSingleTargetFilter"})
        QVERIFY2(!find(disabled)->isEnabled(), disabled);
    // The view opens both directions.
    QVERIFY(static_cast<QCheckBox *>(find("checkBoxVelocityReceding_2"))->isChecked());
    QVERIFY(static_cast<QCheckBox *>(find("checkBoxVelocityApproaching_2"))->isChecked());
    // The direction is a pair of bits, 1 for approaching and 2 for receding, so both together give
    // 3.
    QCOMPARE(view.direction(), uint16_t(3));
    auto *led = static_cast<QLedIndicator *>(find("LedOutput"));
    QVERIFY(led->isCheckable());
    QCOMPARE(led->minimumSize(), QSize(50, 50));
    // Unchecking the histogram box must hide the history plot and the range display together. As
    // the view is not shown, the explicit hidden state is what gets tested.
    static_cast<QCheckBox *>(find("checkBoxShowHistogram"))->setChecked(false);
    QVERIFY(find("widgetHistogramRange")->isHidden());
    QVERIFY(find("lcdRange")->isHidden());
}

// Supplies main() with a QApplication, which widgets need. The moc file is included after it
// because the test class with its Q_OBJECT macro is declared in a source file and not in a header.
QTEST_MAIN(tst_pexa8680_outputform)
#include "tst_pexa8680_outputform.moc"
