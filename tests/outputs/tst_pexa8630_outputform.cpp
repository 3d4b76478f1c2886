// The form of the 86X0-line output view: object names, classes and parents,
// window limits (range 255, signal 255 and 250), the combo's five texts, the
// exclusive range areas, the depth-first order per kind (the signal window
// before the range window), both saved lists, and what the view adjusts.
#include "bouncingdoublespinbox.h"
#include "bouncingspinbox.h"
#include "parametersection.h"
#include "pexa8630_outputconfiguration.h"
#include "qledindicator.h"
#include "qtwarningguard.h"
#include "ui_pexa8630_outputconfiguration.h"

#include <QtTest>

namespace ps = parametersection;

namespace {

// Keeps the order of the list, so a comparison also checks the sequence. Each pointer is
// dereferenced, so the list must hold no nulls.
QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << w->objectName();
    return out;
}

// The object names of the widgets of class T below root, in the order a
// recursive search meets them.
template <class T>
QStringList searchOrder(const QWidget *root)
{
    QStringList out;
    // findChildren also matches subclasses, which is how a search for QDoubleSpinBox returns the
    // bouncingDoubleSpinBox objects. The name test drops Qt's own helper children, such as
    // qt_spinbox_lineedit inside a spin box. A widget with no name passes the test and appears as
    // an empty string.
    for (const T *w : root->findChildren<T *>())
        if (!w->objectName().startsWith(QLatin1String("qt_")))
            out << w->objectName();
    return out;
}

} // namespace

// Each test builds its own form or view on the stack, so the tests share no widgets and can run
// alone or in any order. The warning guard is the one thing that outlives a test.
class tst_pexa8630_outputform : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this once before the first test, so the guard exists by the time cleanup()
    // dereferences it.
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    // QtTest calls this after each test function and after each data row. Anything in the caught()
    // list therefore fails the row just run, even if its own checks passed.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void objectNameSizeAndTitle();
    // QtTest pairs this slot with widgetsByNameAndClass by the _data suffix. It runs first, then
    // the test runs once per row, so both names must change together.
    void widgetsByNameAndClass_data();
    void widgetsByNameAndClass();
    void windowLimits_data();
    void windowLimits();
    void comboHoldsFiveTextsAfterEveryRetranslate();
    void accurateAndFastAreExclusive();
    void depthFirstOrderPerKind();
    void savedListsAndWhatTheViewAdjusts();

private:
    std::unique_ptr<QtWarningGuard> m_guard;
};

void tst_pexa8630_outputform::objectNameSizeAndTitle()
{
    // The widget has no object name here, so setupUi gives it the form's own name. The widget
    // below already has a name and must keep it, while the title is set in both cases.
    QWidget bare;
    Ui_Pexa8630_outputConfiguration ui;
    ui.setupUi(&bare);
    QCOMPARE(bare.objectName(), QStringLiteral("Pexa8630_outputConfiguration"));
    QCOMPARE(bare.size(), QSize(1163, 594));
    QCOMPARE(bare.windowTitle(), QStringLiteral("Form"));
    QWidget named;
    named.setObjectName(QStringLiteral("mine"));
    Ui_Pexa8630_outputConfiguration again;
    again.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
    QCOMPARE(named.windowTitle(), QStringLiteral("Form"));
}

void tst_pexa8630_outputform::widgetsByNameAndClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    // The name setupUi gives a nameless root. Rows whose parent is nullptr expect this name,
    // meaning the widget sits directly on the form.
    const QString view = QStringLiteral("Pexa8630_outputConfiguration");
    const struct {
        const char *name, *cls, *parent;
    } rows[] = {
        {"checkBoxShowHistogram", "QCheckBox", nullptr},
        {"plot", "QCustomPlot", nullptr},
        {"widgetHistogramRange", "QCustomPlot", nullptr},
        {"lcdRange", "QLCDNumber", nullptr},
        {"line", "QFrame", nullptr},
        {"groupBox_23", "QGroupBox", nullptr},
        {"LedOutput", "QLedIndicator", "groupBox_23"},
        {"LCDNumberOfTargets", "QLCDNumber", "groupBox_23"},
        {"groupBoxOutputOptions", "QGroupBox", nullptr},
        {"checkBoxSingleTargetFilter", "QCheckBox", "groupBoxOutputOptions"},
        {"comboBoxSingleTargetFilter", "QComboBox", "groupBoxOutputOptions"},
        {"label", "QLabel", "groupBoxOutputOptions"},
        {"label_2", "QLabel", "groupBoxOutputOptions"},
        {"label_3", "QLabel", "groupBoxOutputOptions"},
        {"sliderAlphaFilter", "QSlider", "groupBoxOutputOptions"},
        {"spinBoxAlphaFilter", "bouncingSpinBox", "groupBoxOutputOptions"},
        {"line_2", "QFrame", "groupBoxOutputOptions"},
        {"groupBoxTargetFilterOptions", "QGroupBox", nullptr},
        {"groupBox_range", "QGroupBox", "groupBoxTargetFilterOptions"},
        {"checkBoxDistanceAccurate", "QCheckBox", "groupBox_range"},
        {"checkBoxDistanceFast", "QCheckBox", "groupBox_range"},
        {"label_18", "QLabel", "groupBox_range"},
        {"sliderRangeMin", "QSlider", "groupBox_range"},
        {"doubleSpinBoxRangeMin", "bouncingDoubleSpinBox", "groupBox_range"},
        {"label_50", "QLabel", "groupBox_range"},
        {"sliderRangeMax", "QSlider", "groupBox_range"},
        {"doubleSpinBoxRangeMax", "bouncingDoubleSpinBox", "groupBox_range"},
        {"groupBox_signal", "QGroupBox", "groupBoxTargetFilterOptions"},
        {"label_55", "QLabel", "groupBox_signal"},
        {"sliderQualityMin", "QSlider", "groupBox_signal"},
        {"doubleSpinBoxQualityMin", "bouncingDoubleSpinBox", "groupBox_signal"},
        {"label_56", "QLabel", "groupBox_signal"},
        {"sliderQualityMax", "QSlider", "groupBox_signal"},
        {"doubleSpinBoxQualityMax", "bouncingDoubleSpinBox", "groupBox_signal"},
    };
    // The object name doubles as the row name, so a failure report says which widget is wrong.
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.cls)
                              << (r.parent ? QString::fromLatin1(r.parent) : view);
}

void tst_pexa8630_outputform::widgetsByNameAndClass()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QWidget bare;
    Ui_Pexa8630_outputConfiguration ui;
    ui.setupUi(&bare);
    // findChild searches the whole tree and succeeds at any depth, so the parent check below is
    // what pins the nesting.
    auto *w = bare.findChild<QWidget *>(name);
    QVERIFY(w);
    // Compares the exact class. A plain QSpinBox in place of a bouncingSpinBox would fail here,
    // though a search by base class would accept both.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QCOMPARE(w->parentWidget()->objectName(), parentName);
    // On the bare form all the listed widgets are enabled. The view disables three of them itself,
    // which savedListsAndWhatTheViewAdjusts() checks.
    QVERIFY(w->isEnabled());
}

void tst_pexa8630_outputform::windowLimits_data()
{
    // This text is the middle of the object names: "doubleSpinBox" + "Quality" + "Min" gives
    // doubleSpinBoxQualityMin.
    QTest::addColumn<QString>("row");   // "Range" or "Quality"
    QTest::addColumn<int>("minMaximum");
    QTest::addColumn<int>("maxMaximum");
    QTest::addColumn<int>("width");
    QTest::newRow("range: both 255") << "Range" << 255 << 255 << 65;
    QTest::newRow("signal: the minimum reaches 255, the maximum 250") << "Quality" << 255 << 250 << 55;
}

void tst_pexa8630_outputform::windowLimits()
{
    QFETCH(QString, row);
    QFETCH(int, minMaximum);
    QFETCH(int, maxMaximum);
    QFETCH(int, width);
    QWidget bare;
    Ui_Pexa8630_outputConfiguration ui;
    ui.setupUi(&bare);
    const int maxima[] = {minMaximum, maxMaximum};
    // The lower control starts at 0 and the upper one at its own maximum, so the window starts
    // fully open. For the signal row that is 0 and 250, although the lower control could go up to
    // 255.
    const int values[] = {0, maxMaximum};
    const char *ends[] = {"Min", "Max"};
    for (int i = 0; i < 2; ++i) {
        auto *box = bare.findChild<bouncingDoubleSpinBox *>("doubleSpinBox" + row + ends[i]);
        auto *slider = bare.findChild<QSlider *>("slider" + row + ends[i]);
        QVERIFY(box && slider);
        QCOMPARE(box->maximum(), double(maxima[i]));
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->value(), double(values[i]));
        QCOMPARE(box->decimals(), 1);
        QCOMPARE(box->singleStep(), 0.1);
        QVERIFY(box->keyboardTracking());   // the toolkit's default on this form
        QVERIFY(box->minimumWidth() >= width);   // and wide enough for its widest text
        QCOMPARE(slider->maximum(), maxima[i]);
        QCOMPARE(slider->value(), values[i]);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        // One step past the end must be clamped: 256 becomes 255, and for the signal maximum 251
        // becomes 250. This moves the controls, so it comes after the checks of their starting
        // values.
        box->setValue(maxima[i] + 1);
        QCOMPARE(box->value(), double(maxima[i]));
        slider->setValue(maxima[i] + 1);
        QCOMPARE(slider->value(), maxima[i]);
    }
    // These do not depend on the data row and are simply checked again for each one.
    QCOMPARE(ui.spinBoxAlphaFilter->maximum(), 99);
    QCOMPARE(ui.spinBoxAlphaFilter->suffix(), QStringLiteral("%"));
    // With tracking off, typing does not emit valueChanged for each keystroke, unlike the window
    // boxes above.
    QVERIFY(!ui.spinBoxAlphaFilter->keyboardTracking());
    QCOMPARE(ui.sliderAlphaFilter->maximum(), 99);
    QCOMPARE(ui.lcdRange->digitCount(), 6);
    QCOMPARE(ui.LCDNumberOfTargets->digitCount(), 3);
}

void tst_pexa8630_outputform::comboHoldsFiveTextsAfterEveryRetranslate()
{
    const QStringList texts = {"highest amplitude", "mean range", "median range", "min range", "max range"};
    QWidget bare;
    Ui_Pexa8630_outputConfiguration ui;
    ui.setupUi(&bare);
    // Round 0 sees the texts left by setupUi, round 1 those left by a further retranslateUi. If
    // that call appended items instead of setting their texts, round 1 would find ten entries.
    for (int round = 0; round < 2; ++round) {
        QStringList got;
        for (int i = 0; i < ui.comboBoxSingleTargetFilter->count(); ++i)
            got << ui.comboBoxSingleTargetFilter->itemText(i);
        QCOMPARE(got, texts);
        QCOMPARE(ui.comboBoxSingleTargetFilter->currentIndex(), 0);
        ui.retranslateUi(&bare);
    }
    // Read after the second retranslateUi, so these texts must survive it as well.
    QCOMPARE(ui.checkBoxDistanceAccurate->text(), QStringLiteral("Multi Target Mode (slower)"));
    QCOMPARE(ui.checkBoxDistanceFast->statusTip(), QStringLiteral("Fast Mode with 50ms cycletime"));
    QCOMPARE(ui.groupBox_range->title(), QStringLiteral("Range [m]"));
    QCOMPARE(ui.groupBox_signal->title(), QStringLiteral("Signal [dB]"));
}

void tst_pexa8630_outputform::accurateAndFastAreExclusive()
{
    QWidget bare;
    Ui_Pexa8630_outputConfiguration ui;
    ui.setupUi(&bare);
    QVERIFY(ui.checkBoxDistanceAccurate->isChecked());
    QVERIFY(!ui.checkBoxDistanceFast->isChecked());
    QVERIFY(ui.buttonGroup->exclusive());
    // The form is the group's parent, so the group is deleted together with the form.
    QCOMPARE(ui.buttonGroup->parent(), &bare);
    QCOMPARE(ui.buttonGroup->buttons().size(), 2);
    // click() takes the same path as a user's press, where an exclusive group refuses to uncheck
    // its checked button.
    ui.checkBoxDistanceFast->click();
    QVERIFY(!ui.checkBoxDistanceAccurate->isChecked());
    ui.checkBoxDistanceFast->click();   // the checked one stays checked
    QVERIFY(ui.checkBoxDistanceFast->isChecked());
    ui.checkBoxDistanceAccurate->click();
    QVERIFY(!ui.checkBoxDistanceFast->isChecked());
}

void tst_pexa8630_outputform::depthFirstOrderPerKind()
{
    // Uses the real view instead of a bare form, so the order includes whatever its constructor
    // does. A parent comes before its children, and siblings follow their order in the parent's
    // child list. That is why the check boxes inside groupBoxTargetFilterOptions precede
    // checkBoxSingleTargetFilter in groupBoxOutputOptions.
    Pexa8630_outputConfiguration view(nullptr, 1, false);
    QCOMPARE(searchOrder<QCheckBox>(&view),
             (QStringList{"checkBoxShowHistogram", "checkBoxDistanceAccurate", "checkBoxDistanceFast",
                          "checkBoxSingleTargetFilter"}));
    QCOMPARE(searchOrder<QDoubleSpinBox>(&view),
             (QStringList{"doubleSpinBoxQualityMin", "doubleSpinBoxQualityMax", "doubleSpinBoxRangeMin",
                          "doubleSpinBoxRangeMax"}));
    QCOMPARE(searchOrder<QSlider>(&view), (QStringList{"sliderQualityMin", "sliderQualityMax", "sliderRangeMin",
                                                       "sliderRangeMax", "sliderAlphaFilter"}));
    QCOMPARE(searchOrder<QLabel>(&view),
             (QStringList{"label_55", "label_56", "label_18", "label_50", "label_3", "label", "label_2"}));
    QCOMPARE(searchOrder<QLCDNumber>(&view), (QStringList{"lcdRange", "LCDNumberOfTargets"}));
    QCOMPARE(searchOrder<QCustomPlot>(&view), (QStringList{"widgetHistogramRange", "plot"}));
    QCOMPARE(searchOrder<QGroupBox>(&view),
             (QStringList{"groupBoxTargetFilterOptions", "groupBox_signal", "groupBox_range", "groupBoxOutputOptions",
                          "groupBox_23"}));

    // The expected results are grouped by kind in this order, and follow the search order within a
    // kind, not the order of the saved list. savedWidgets8630 starts with
    // checkBoxSingleTargetFilter, yet checkBoxDistanceAccurate comes first here.
    // checkBoxShowHistogram is of a wanted kind but is left out because the list does not name it.
    const QList<ps::Kind> kinds = {ps::Kind::CheckBox, ps::Kind::ComboBox, ps::Kind::SpinBox, ps::Kind::DoubleSpinBox};
    QCOMPARE(namesOf(ps::savedControls(&view, kinds, savedWidgets8630)),
             (QStringList{"checkBoxDistanceAccurate", "checkBoxDistanceFast", "checkBoxSingleTargetFilter",
                          "comboBoxSingleTargetFilter", "spinBoxAlphaFilter", "doubleSpinBoxQualityMin",
                          "doubleSpinBoxQualityMax", "doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax"}));
    // The same sequence without the two distance check boxes, which this list lacks.
    QCOMPARE(namesOf(ps::savedControls(&view, kinds, savedWidgets8640)),
             (QStringList{"checkBoxSingleTargetFilter", "comboBoxSingleTargetFilter", "spinBoxAlphaFilter",
                          "doubleSpinBoxQualityMin", "doubleSpinBoxQualityMax", "doubleSpinBoxRangeMin",
                          "doubleSpinBoxRangeMax"}));
}

void tst_pexa8630_outputform::savedListsAndWhatTheViewAdjusts()
{
    QCOMPARE(savedWidgets8630,
             (QStringList{"checkBoxSingleTargetFilter", "comboBoxSingleTargetFilter", "spinBoxAlphaFilter",
                          "checkBoxDistanceAccurate", "checkBoxDistanceFast", "doubleSpinBoxRangeMin",
                          "doubleSpinBoxRangeMax", "doubleSpinBoxQualityMin", "doubleSpinBoxQualityMax"}));
    QCOMPARE(savedWidgets8640,
             (QStringList{"checkBoxSingleTargetFilter", "comboBoxSingleTargetFilter", "spinBoxAlphaFilter",
                          "doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax", "doubleSpinBoxQualityMin",
                          "doubleSpinBoxQualityMax"}));
    // Compares addresses, so savedWidgetNames() must return a reference to the shared list itself.
    // A copy with equal contents would fail.
    for (Pexa2310_product_defines_t code : {Pexa_8640, Pexa_8650})
        QCOMPARE(&savedWidgetNames(code), &savedWidgets8640);
    for (Pexa2310_product_defines_t code : {Pexa_8630, Pexa_8660, Pexa_8670, Pexa_8710, Pexa_8830})
        QCOMPARE(&savedWidgetNames(code), &savedWidgets8630);

    Pexa8630_outputConfiguration view(nullptr, 3, false);
    QCOMPARE(view.title(), QStringLiteral("Output 3"));
    // The name must belong to an existing widget, since the callers use the returned pointer
    // straight away.
    const auto find = [&view](const char *name) { return view.findChild<QWidget *>(QString::fromLatin1(name)); };
    for (const char *disabled : {"spinBoxAlphaFilter", "sliderAlphaFilter", "comboBoxSingleTargetFilter"})
        QVERIFY2(!find(disabled)->isEnabled(), disabled);
    // isHidden() is used because the view is never shown: isVisible() would be false for all of
    // these, whatever the view had set.
    for (const char *shown : {"widgetHistogramRange", "lcdRange", "checkBoxDistanceAccurate", "checkBoxDistanceFast"})
        QVERIFY2(!find(shown)->isHidden(), shown);
    // The cast is unchecked and relies on the class that widgetsByNameAndClass() establishes for
    // LedOutput.
    auto *led = static_cast<QLedIndicator *>(find("LedOutput"));
    QVERIFY(led->isCheckable());
    QCOMPARE(led->getOffColor1(), QColor(Qt::black));
    QCOMPARE(led->minimumSize(), QSize(50, 50));
    static_cast<QCheckBox *>(find("checkBoxShowHistogram"))->setChecked(false);
    QVERIFY(find("widgetHistogramRange")->isHidden());
    QVERIFY(find("lcdRange")->isHidden());
    // This code uses the 8640 list, which has no distance check boxes, and the view hides both to
    // match.
    view.setProductCode(Pexa_8650);
    QVERIFY(find("checkBoxDistanceAccurate")->isHidden());
    QVERIFY(find("checkBoxDistanceFast")->isHidden());
    // Set on the same view, so this also shows that the hiding is undone when the product changes
    // back.
    view.setProductCode(Pexa_8660);
    QVERIFY(!find("checkBoxDistanceFast")->isHidden());
}

// Creates the QApplication that widgets need before any test runs.
QTEST_MAIN(tst_pexa8630_outputform)
#include "tst_pexa8630_outputform.moc"
