// The form of the 2310 output view: object names and classes, limits,
// keyboard tracking, the combo's nine texts, the exclusive range areas, the
// order in which a search of the view meets the saved kinds, and
// savedWidgets2310. Built into a bare widget and into the view itself.
#include "bouncingdoublespinbox.h"
#include "bouncingspinbox.h"
#include "parametersection.h"
#include "pexa2310_outputconfiguration.h"
#include "qledindicator.h"
#include "qtwarningguard.h"
#include "ui_pexa2310_outputconfiguration.h"

#include <QtTest>

namespace ps = parametersection;

namespace {

// Keeps the order of the list, so comparing the result checks the order of a search and not only
// what it found.
QStringList namesOf(const QList<QWidget *> &widgets)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << w->objectName();
    return out;
}

} // namespace

// The tests that build the form into a bare QWidget see what setupUi alone does. Those that build
// the view also see what its constructor changes afterwards.
class tst_pexa2310_outputform : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    // Runs after every data row, so a warning from building the form or the view fails the test.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void objectNameOfTheTopWidget();
    void widgetsByNameAndClass_data();
    void widgetsByNameAndClass();
    void windowLimits_data();
    void windowLimits();
    void comboHoldsNineTextsAfterEveryRetranslate();
    void rangeAreasAreExclusive();
    void searchOrderPerKind();
    void savedWidgetsAndWhatTheViewAdjusts();

private:
    std::unique_ptr<QtWarningGuard> m_guard;
};

void tst_pexa2310_outputform::objectNameOfTheTopWidget()
{
    QWidget bare;
    Ui_Pexa2310_outputConfiguration ui;
    ui.setupUi(&bare);
    // setupUi gives its name only to a widget that has none: the bare one takes the form's name,
    // while the one already called "mine" keeps it.
    QCOMPARE(bare.objectName(), QStringLiteral("Pexa2310_outputConfiguration"));
    QCOMPARE(bare.size(), QSize(1163, 682));
    QCOMPARE(bare.windowTitle(), QStringLiteral("Form"));
    QWidget named;
    named.setObjectName(QStringLiteral("mine"));
    Ui_Pexa2310_outputConfiguration again;
    again.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));
}

void tst_pexa2310_outputform::widgetsByNameAndClass_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    const QString view = QStringLiteral("Pexa2310_outputConfiguration");
    // One row per widget: its name, its exact class and its parent. A null parent stands for the
    // top widget, whose name is filled in when the rows are added.
    const struct {
        const char *name, *cls, *parent;
    } rows[] = {
        {"checkBoxShowHistogram", "QCheckBox", nullptr},
        {"lcdVelocity", "QLCDNumber", nullptr},
        {"lcdRange", "QLCDNumber", nullptr},
        {"plot", "QCustomPlot", nullptr},
        {"widgetHistogramRange", "QCustomPlot", nullptr},
        {"widgetHistogramVelocity", "QCustomPlot", nullptr},
        {"line", "QFrame", nullptr},
        {"groupBox_23", "QGroupBox", nullptr},
        {"ledOutput1_2", "QLedIndicator", "groupBox_23"},
        {"LCDNumberOfTargets", "QLCDNumber", "groupBox_23"},
        {"groupBoxOutputOptions", "QGroupBox", nullptr},
        {"label_velocityFactor", "QLabel", "groupBoxOutputOptions"},
        {"doubleSpinBoxVelocityFactor", "QDoubleSpinBox", "groupBoxOutputOptions"},
        {"label_velocityOffset", "QLabel", "groupBoxOutputOptions"},
        {"doubleSpinBoxVelocityOffset", "QDoubleSpinBox", "groupBoxOutputOptions"},
        {"checkBoxSingleTargetFilter", "QCheckBox", "groupBoxOutputOptions"},
        {"comboBoxSingleTargetFilter", "QComboBox", "groupBoxOutputOptions"},
        {"label_3", "QLabel", "groupBoxOutputOptions"},
        {"label", "QLabel", "groupBoxOutputOptions"},
        {"sliderAlphaFilter", "QSlider", "groupBoxOutputOptions"},
        {"label_2", "QLabel", "groupBoxOutputOptions"},
        {"spinBoxAlphaFilter", "bouncingSpinBox", "groupBoxOutputOptions"},
        {"line_2", "QFrame", "groupBoxOutputOptions"},
        {"groupBoxTargetFilterOptions", "QGroupBox", nullptr},
        {"groupBox_range", "QGroupBox", "groupBoxTargetFilterOptions"},
        {"checkBoxDistanceNear", "QCheckBox", "groupBox_range"},
        {"checkBoxDistanceFar", "QCheckBox", "groupBox_range"},
        {"label_18", "QLabel", "groupBox_range"},
        {"sliderRangeMin", "QSlider", "groupBox_range"},
        {"doubleSpinBoxRangeMin", "bouncingDoubleSpinBox", "groupBox_range"},
        {"label_50", "QLabel", "groupBox_range"},
        {"sliderRangeMax", "QSlider", "groupBox_range"},
        {"doubleSpinBoxRangeMax", "bouncingDoubleSpinBox", "groupBox_range"},
        {"groupBox_velcity", "QGroupBox", "groupBoxTargetFilterOptions"},
        {"checkBoxVelocityReceding", "QCheckBox", "groupBox_velcity"},
        {"checkBoxVelocityApproaching", "QCheckBox", "groupBox_velcity"},
        {"label_48", "QLabel", "groupBox_velcity"},
        {"sliderVelocityMin", "QSlider", "groupBox_velcity"},
        {"doubleSpinBoxVelocityMin", "bouncingDoubleSpinBox", "groupBox_velcity"},
        {"label_51", "QLabel", "groupBox_velcity"},
        {"sliderVelocityMax", "QSlider", "groupBox_velcity"},
        {"doubleSpinBoxVelocityMax", "bouncingDoubleSpinBox", "groupBox_velcity"},
        {"groupBox_22", "QGroupBox", "groupBoxTargetFilterOptions"},
        {"label_55", "QLabel", "groupBox_22"},
        {"sliderQualityMin", "QSlider", "groupBox_22"},
        {"doubleSpinBoxQualityMin", "bouncingDoubleSpinBox", "groupBox_22"},
        {"label_56", "QLabel", "groupBox_22"},
        {"sliderQualityMax", "QSlider", "groupBox_22"},
        {"doubleSpinBoxQualityMax", "bouncingDoubleSpinBox", "groupBox_22"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.name) << QString::fromLatin1(r.cls)
                              << (r.parent ? QString::fromLatin1(r.parent) : view);
}

void tst_pexa2310_outputform::widgetsByNameAndClass()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QWidget bare;
    Ui_Pexa2310_outputConfiguration ui;
    ui.setupUi(&bare);
    // The search goes through all levels, so a widget moved into another group box would still be
    // found. The parent is therefore compared separately.
    auto *w = bare.findChild<QWidget *>(name);
    QVERIFY(w);
    // The meta-object names the most derived class that declares Q_OBJECT. A plain QSpinBox in
    // place of a bouncingSpinBox would fail here, though a cast to QSpinBox would accept both.
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), className);
    QCOMPARE(w->parentWidget()->objectName(), parentName);
}

void tst_pexa2310_outputform::windowLimits_data()
{
    QTest::addColumn<QString>("row");   // "Range", "Velocity", "Quality"
    // Each row covers two boxes and their two sliders, one pair for the lower end of the window
    // and one for the upper.
    QTest::addColumn<int>("minMaximum");
    // The first two numbers are the largest values the lower and the upper box accept, the next
    // two are the values they start with. In the range row both boxes reach 50 while the upper one
    // starts at 40.
    QTest::addColumn<int>("maxMaximum");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<int>("maxValue");
    QTest::newRow("range") << "Range" << 50 << 50 << 0 << 40;
    QTest::newRow("velocity") << "Velocity" << 250 << 250 << 0 << 250;
    QTest::newRow("signal: the minimum reaches 255") << "Quality" << 255 << 250 << 0 << 250;
}

void tst_pexa2310_outputform::windowLimits()
{
    QFETCH(QString, row);
    QFETCH(int, minMaximum);
    QFETCH(int, maxMaximum);
    QFETCH(int, minValue);
    QFETCH(int, maxValue);
    QWidget bare;
    Ui_Pexa2310_outputConfiguration ui;
    ui.setupUi(&bare);
    // Index 0 is the lower end and index 1 the upper in all three arrays, so one loop body checks
    // both.
    const int maxima[] = {minMaximum, maxMaximum};
    const int values[] = {minValue, maxValue};
    const char *ends[] = {"Min", "Max"};
    for (int i = 0; i < 2; ++i) {
        // The names are put together from the row: "doubleSpinBox", "Range" and "Min" give
        // doubleSpinBoxRangeMin, and the slider's name is built the same way.
        auto *box = bare.findChild<bouncingDoubleSpinBox *>("doubleSpinBox" + row + ends[i]);
        auto *slider = bare.findChild<QSlider *>("slider" + row + ends[i]);
        QVERIFY(box && slider);
        QCOMPARE(box->maximum(), double(maxima[i]));
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->value(), double(values[i]));
        QCOMPARE(box->decimals(), 1);
        QCOMPARE(box->singleStep(), 0.1);
        // With keyboard tracking off, a box reports a typed number when the edit is finished and
        // not after every key, so half-typed values do not go out as limits.
        QVERIFY(!box->keyboardTracking());
        QVERIFY(!box->acceptDrops());
        QVERIFY(box->minimumWidth() >= 55);   // and wide enough for its widest text
        // Equal minimum and maximum widths fix the box's width, so the layout can neither squeeze
        // nor stretch it.
        QCOMPARE(box->maximumWidth(), box->minimumWidth());
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), maxima[i]);
        QCOMPARE(slider->value(), values[i]);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        // Values outside the limits are clamped, not refused: -3 gives 0, and 51 in a range box
        // gives 50. This comes last in the loop because it overwrites the starting value checked
        // above.
        box->setValue(-3);
        QCOMPARE(box->value(), 0.0);
        box->setValue(maxima[i] + 1);
        QCOMPARE(box->value(), double(maxima[i]));
    }
    // The offset may be negative and has three decimals, unlike the window boxes, which start at 0
    // and have one. The factor starts at 1, which leaves a velocity as it is.
    QCOMPARE(ui.doubleSpinBoxVelocityOffset->minimum(), -100.0);
    QCOMPARE(ui.doubleSpinBoxVelocityOffset->decimals(), 3);
    QCOMPARE(ui.doubleSpinBoxVelocityFactor->maximum(), 5.0);
    QCOMPARE(ui.doubleSpinBoxVelocityFactor->value(), 1.0);
    QCOMPARE(ui.spinBoxAlphaFilter->maximum(), 99);
    QCOMPARE(ui.spinBoxAlphaFilter->suffix(), QStringLiteral("%"));
}

void tst_pexa2310_outputform::comboHoldsNineTextsAfterEveryRetranslate()
{
    const QStringList texts = {"highest amplitude", "mean velocity", "mean range", "median velocity", "median range",
                               "min velocity", "min range", "max velocity", "max range"};
    // The view is built with a null link here and in the tests below, so its constructor has to
    // cope without one.
    Pexa2310_outputConfiguration view(nullptr, 1, false);
    Ui_Pexa2310_outputConfiguration bareUi;
    QWidget bare;
    bareUi.setupUi(&bare);
    // The first round reads the combo as setupUi left it, the second after one more retranslateUi.
    // Texts that were appended and not replaced would make 18 in the second round.
    for (int round = 0; round < 2; ++round) {
        QStringList got;
        for (int i = 0; i < bareUi.comboBoxSingleTargetFilter->count(); ++i)
            got << bareUi.comboBoxSingleTargetFilter->itemText(i);
        QCOMPARE(got, texts);
        QCOMPARE(bareUi.comboBoxSingleTargetFilter->currentIndex(), 0);
        bareUi.retranslateUi(&bare);
    }
    // The view's own combo must still hold the nine texts, with the first one current, after the
    // constructor has run.
    auto *combo = view.findChild<QComboBox *>(QStringLiteral("comboBoxSingleTargetFilter"));
    QCOMPARE(combo->count(), 9);
    QCOMPARE(combo->currentText(), QStringLiteral("highest amplitude"));
}

void tst_pexa2310_outputform::rangeAreasAreExclusive()
{
    QWidget bare;
    Ui_Pexa2310_outputConfiguration ui;
    ui.setupUi(&bare);
    QVERIFY(ui.checkBoxDistanceNear->isChecked());
    QVERIFY(!ui.checkBoxDistanceFar->isChecked());
    QVERIFY(ui.buttonGroup->exclusive());
    // As a child of the form's widget, the button group is destroyed along with it.
    QCOMPARE(ui.buttonGroup->parent(), &bare);
    // click() goes the way of a user's click, with the group's rule applied: checking one area
    // unchecks the other.
    ui.checkBoxDistanceFar->click();
    QVERIFY(!ui.checkBoxDistanceNear->isChecked());
    ui.checkBoxDistanceFar->click();   // the checked one stays checked
    QVERIFY(ui.checkBoxDistanceFar->isChecked());
    ui.checkBoxDistanceNear->click();
    QVERIFY(!ui.checkBoxDistanceFar->isChecked());
    // The directions are no group: both may be checked, or one.
    ui.checkBoxVelocityReceding->click();
    // Both directions start checked, so a single click turns the receding one off and leaves the
    // other as it was.
    QVERIFY(!ui.checkBoxVelocityReceding->isChecked());
    QVERIFY(ui.checkBoxVelocityApproaching->isChecked());
}

void tst_pexa2310_outputform::searchOrderPerKind()
{
    Pexa2310_outputConfiguration view(nullptr, 1, false);
    // The names stand kind by kind: six check boxes, the combo, the spin box, then eight double
    // spin boxes. Within a kind they follow the order in which the search meets them.
    const QStringList all = {"checkBoxShowHistogram", "checkBoxSingleTargetFilter", "checkBoxDistanceNear",
                             "checkBoxDistanceFar", "checkBoxVelocityReceding", "checkBoxVelocityApproaching",
                             "comboBoxSingleTargetFilter", "spinBoxAlphaFilter", "doubleSpinBoxVelocityFactor",
                             "doubleSpinBoxVelocityOffset", "doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax",
                             "doubleSpinBoxVelocityMin", "doubleSpinBoxVelocityMax", "doubleSpinBoxQualityMin",
                             "doubleSpinBoxQualityMax"};
    const QList<ps::Kind> kinds = {ps::Kind::CheckBox, ps::Kind::ComboBox, ps::Kind::SpinBox, ps::Kind::DoubleSpinBox};
    // The names passed in only filter. The order of the result comes from the kinds and from the
    // search, as the next comparison shows with a list sorted differently.
    QCOMPARE(namesOf(ps::savedControls(&view, kinds, all)), all);
    // savedWidgets2310 has the combo and the spin box right after the first check box, yet they
    // come out behind all five check boxes. Three of the sixteen names drop out because they are
    // not saved: the histogram box, the velocity factor and the velocity offset.
    QCOMPARE(namesOf(ps::savedControls(&view, kinds, savedWidgets2310)),
             (QStringList{"checkBoxSingleTargetFilter", "checkBoxDistanceNear", "checkBoxDistanceFar",
                          "checkBoxVelocityReceding", "checkBoxVelocityApproaching", "comboBoxSingleTargetFilter",
                          "spinBoxAlphaFilter", "doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax",
                          "doubleSpinBoxVelocityMin", "doubleSpinBoxVelocityMax", "doubleSpinBoxQualityMin",
                          "doubleSpinBoxQualityMax"}));
}

void tst_pexa2310_outputform::savedWidgetsAndWhatTheViewAdjusts()
{
    // The list is compared literally, order included, so adding, dropping or moving a saved widget
    // has to be repeated here.
    QCOMPARE(savedWidgets2310,
             (QStringList{"checkBoxSingleTargetFilter", "comboBoxSingleTargetFilter", "spinBoxAlphaFilter",
                          "checkBoxDistanceNear", "checkBoxDistanceFar", "doubleSpinBoxRangeMin",
                          "doubleSpinBoxRangeMax", "checkBoxVelocityReceding", "checkBoxVelocityApproaching",
                          "doubleSpinBoxVelocityMin", "doubleSpinBoxVelocityMax", "doubleSpinBoxQualityMin",
                          "doubleSpinBoxQualityMax"}));
    // The second argument is the output number, which the title repeats.
    Pexa2310_outputConfiguration view(nullptr, 2, false);
    QCOMPARE(view.title(), QStringLiteral("Output 2"));
    // Returns the plain QWidget pointer, or null for an unknown name. The casts below rely on the
    // classes that widgetsByNameAndClass checks.
    const auto find = [&view](const char *name) { return view.findChild<QWidget *>(QString::fromLatin1(name)); };
    QVERIFY(!static_cast<QSpinBox *>(find("spinBoxAlphaFilter"))->keyboardTracking());
    for (const char *hidden : {"doubleSpinBoxVelocityFactor", "doubleSpinBoxVelocityOffset", "label_velocityFactor",
                               "label_velocityOffset"})
        QVERIFY2(find(hidden)->isHidden(), hidden);
    // These wait for their options to be switched on. The combo, for one, is enabled by checking
    // the single-target box.
    for (const char *disabled : {"spinBoxAlphaFilter", "sliderAlphaFilter", "comboBoxSingleTargetFilter"})
        QVERIFY2(!find(disabled)->isEnabled(), disabled);
    for (const char *shown : {"widgetHistogramVelocity", "widgetHistogramRange", "lcdVelocity", "lcdRange"})
        QVERIFY2(!find(shown)->isHidden(), shown);
    auto *led = static_cast<QLedIndicator *>(find("ledOutput1_2"));
    QVERIFY(led->isCheckable());
    QCOMPARE(led->getOffColor1(), QColor(Qt::black));
    QCOMPARE(led->minimumSize(), QSize(50, 50));
    // The box hides the histogram and its read-out together, also while the view itself is not
    // shown.
    static_cast<QCheckBox *>(find("checkBoxShowHistogram"))->setChecked(false);
    QVERIFY(find("widgetHistogramRange")->isHidden());
    QVERIFY(find("lcdRange")->isHidden());
}

QTEST_MAIN(tst_pexa2310_outputform)
#include "tst_pexa2310_outputform.moc"
