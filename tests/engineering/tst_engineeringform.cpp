// The engineering window's form as the window builds it: the widgets it
// creates (not the inner children of spin boxes, scroll areas and views) by
// class, the layouts and spacers, the group boxes in creation order and in
// their cells, every spin box's range, step, decimals, value and affixes,
// the combo items, the read-outs' start texts, the tool tips, the frame, and
// a picture of the window, empty and with replies, grabbed into the build tree.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>

#include <map>
#include <vector>
#include <memory>

#include "pexa2310_engineeringcommands.h"
#include "pexa2310_metatypes.h"
#include "qledindicator.h"
#include "qtwarningguard.h"

namespace {

using Window = Pexa2310_EngineeringCommands;

// The widgets the form made, parents before children, in creation order.
void walk(QWidget *parent, QList<QWidget *> &out)
{
    // children() also returns layouts and other plain objects, which the cast drops. Widgets come
    // in creation order, which groupBoxOrderAndNesting depends on in the same way.
    for (QObject *o : parent->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w)
            continue;
        // Listed before descending, so a parent precedes its children. Widgets that are neither
        // group box nor scroll area are listed but not entered; that keeps the line edit inside a
        // spin box out of the counts.
        out << w;
        if (qobject_cast<QGroupBox *>(w)) {
            walk(w, out);
        } else if (auto *area = qobject_cast<QScrollArea *>(w)) {
            // The contents widget is a child of the viewport, not of the area itself, so it is
            // fetched directly. Viewport and scroll bars are Qt's own and stay out of the list.
            if (area->widget()) {
                out << area->widget();
                walk(area->widget(), out);
            }
        }
    }
}

// Records the layout itself, then descends into nested layouts. Widgets in a cell are not entered;
// layoutsAndSpacers starts a new walk for each widget that owns a layout, so no layout is counted
// twice.
void walkLayout(QLayout *layout, QList<QLayout *> &layouts, int &spacers)
{
    layouts << layout;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->spacerItem())
            ++spacers;
        else if (item->layout())
            walkLayout(item->layout(), layouts, spacers);
    }
}

// The cell of box in grid, directly or through a layout that holds it alone.
struct Placement {
    // Row and column -1 mean the box was not found.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    // Name of the layout between the grid and the box; empty when the box sits in the cell itself.
    QString wrapper;
};

Placement placementIn(QGridLayout *grid, QWidget *box)
{
    Placement p;
    for (int i = 0; i < grid->count(); ++i) {
        QLayoutItem *item = grid->itemAt(i);
        const bool direct = item->widget() == box;
        // A wrapper counts only if the box is its sole item, so a box that shares a nested layout
        // with something else is reported as not found.
        const bool wrapped = item->layout() && item->layout()->count() == 1 && item->layout()->indexOf(box) == 0;
        if (!direct && !wrapped)
            continue;
        // Position of the item in the outer grid. For a wrapped box this is the wrapper's cell,
        // not the box's cell inside the wrapper.
        grid->getItemPosition(i, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        if (wrapped)
            p.wrapper = item->layout()->objectName();
        return p;
    }
    // Still at row -1, which matches no expected row, so a misplaced box fails in groupBoxes
    // instead of passing unnoticed.
    return p;
}

// The labels that start with the text "invalid". readOutsStartInvalid compares this list in both
// directions, so a new read-out has to be added here. labelCalibrateEP_I2subQ2 is absent because
// its start text is spelled differently and is checked separately.
const char *const readOuts[] = {
    "labelCalibrateEP_I1Q1", "labelCalibrateEP_I2Q2", "labelCalibrateEP_I1subQ1",
    "label_Amp_IA1", "label_Amp_QA1", "label_Amp_IB1", "label_Amp_QB1", "label_amplitude_IQA1",
    "label_amplitude_IQB1", "label_phase_IA1_QA1", "label_phase_IB1_QB1", "label_phase_IQA1_IQA2",
    "label_phase_IQA1_IQB1", "label_noise_IQA1", "label_Amp_IA2", "label_Amp_QA2", "label_Amp_IB2",
    "label_Amp_QB2", "label_amplitude_IQA2", "label_amplitude_IQB2", "label_phase_IA2_QA2",
    "label_phase_IB2_QB2", "label_phase_IQB1_IQB2", "label_phase_IQA2_IQB2", "label_noise_IQA2",
    "label_CommandName", "label_PLL_MuxOutPin", "labelSelfTest", "labelBlockage",
    "label_fmcwCalibParamM_ch1_EEPROM", "label_fmcwCalibParamT_ch1_EEPROM", "label_fmcwCalibParamM_ch2_EEPROM",
    "label_fmcwCalibParamT_ch2_EEPROM", "label_fmcwCalibParamM_ch3_EEPROM", "label_fmcwCalibParamT_ch3_EEPROM",
    "label_fmcwCalibParamA_ch1_EEPROM", "label_fmcwCalibParamPhi_ch1_EEPROM", "label_fmcwCalibParamA_ch2_EEPROM",
    "label_fmcwCalibParamPhi_ch2_EEPROM", "label_fmcwCalibParamA_ch3_EEPROM", "label_fmcwCalibParamPhi_ch3_EEPROM",
    "labelTXPower", "labelCalibratePotis_I1", "labelCalibratePotis_Q1", "labelCalibratePotis_I2",
    "labelCalibratePotis_Q2", "label_ReadVcoFrequencySlope", "label_AnalogDSPTemp", "label_AnalogRFETemp",
    "label_AnalogTXPower", "label_AnalogVoltage", "label_Analog_3V5", "label_Analog_3V3_analog",
    "label_Analog_3V3_digital", "label_Analog_Vtune", "label_Range", "label_Angle", "label_Velocity",
    "label_SignalAmplitude", "label_ImageRejection", "label_dspTemperatureDegree", "label_dspTemperatureDigits",
    "label_Firmware_1", "label_Firmware_2", "label_Firmware_3", "label_Seriennummer", "label_Hardware_1",
    "label_Hardware_2", "label_Hardware_3", "label_Temperatur", "label_Einbauwinkel",
    "label_Geschwindigkeit_gefiltert",
};


// Every spin box of the form: range, step, decimals (-1: an integer box),
// start value and suffix (no prefix anywhere).
struct SpinRow {
    const char *name;
    // Held as double for both kinds of box; the integer limits used here are represented exactly.
    double minimum, maximum, step;
    // Also selects the class: a negative number makes spinBoxes look for a QSpinBox, anything else
    // for a QDoubleSpinBox.
    int decimals;
    double value;
    // Compared as UTF-8, including a leading blank where there is one.
    const char *suffix;
};

const std::vector<SpinRow> &spinRows()
{
    // Filled on the first call and kept for the whole run, so the returned reference and the names
    // handed to newRow stay valid. The table has 64 rows, 35 integer and 29 double boxes, the same
    // numbers widgetsByClass expects.
    static const std::vector<SpinRow> rows = [] {
        std::vector<SpinRow> r;
        // The step comes last, behind the suffix, because a single integer box departs from 1.
        // That row has to pass its suffix as well.
        auto spin = [&r](const char *n, int min, int max, int value, const char *suffix = "", int step = 1) {
            r.push_back({n, double(min), double(max), double(step), -1, double(value), suffix});
        };
        // Here the decimals come first and the step precedes the suffix, the reverse of spin. A
        // row with a suffix therefore spells out the step 1.0.
        auto dspin = [&r](const char *n, int decimals, double min, double max, double value, double step = 1.0,
                          const char *suffix = "") { r.push_back({n, min, max, step, decimals, value, suffix}); };
        // groupBox_21
        spin("spinBox_eAndP", 1, 255, 10, " cycles");
        spin("spinBox_eAndP_bin", 0, 2048, 0, " bin");
        // 24 to 24.25 GHz in kHz, moved by 500 kHz per click.
        spin("spinBox_epCwFrequency", 24000000, 24250000, 24000000, " kHz", 500);
        spin("spinBox_AmplitudePhase", 1, 255, 10, " cycles");
        spin("spinBox_AmplitudePhase_search_bin", 0, 2048, 0, " bin");
        // E1 starts at 1 and E2 at 0, though both have the same range. Four decimals match the
        // factor 10000 used when the values are sent.
        dspin("doubleSpinBox_eValue_E1", 4, 0, 2, 1, 0.01);
        dspin("doubleSpinBox_eValue_E2", 4, 0, 2, 0, 0.01);
        dspin("doubleSpinBox_pValue_P1", 4, -0.5, 0.5, 0);
        dspin("doubleSpinBox_pValue_P2", 4, -0.5, 0.5, 0);
        // groupBox_5: the product code goes out as 16 bits, so 65535 is the top
        spin("spinBoxEEPROMDefaultProductSettings", 0, 65535, 0);
        // groupBox_20
        dspin("doubleSpinBox_fCenter", 4, 0, 65000000, 0);
        dspin("doubleSpinBox_fSweep", 4, 0, 5000, 0);
        dspin("doubleSpinBox_fShift", 4, 0, 250, 0);
        // groupBox_22
        for (const char *n : {"spinBoxDSPMajor", "spinBoxDSPFixpoint", "spinBoxDSPMinor", "spinBoxRFEMajor",
                              "spinBoxRFEFixpoint", "spinBoxRFEMinor", "spinBoxBOOTMajor", "spinBoxBOOTFixpoint",
                              "spinBoxBOOTMinor"})
            spin(n, 0, 99, 0);
        // groupBox
        spin("spinBox_PLLInit", 0, 36000000, 0);
        spin("spinBox_PLL_FSKinit", 0, 35000000, 0);
        spin("spinBox_PLL_SetChargePump", 0, 15, 0);
        spin("spinBox_PLL_setMuxOutSignal", 0, 15, 0);
        // groupBox_2
        spin("spinBox_MMIC_amux", 0, 7, 0);
        spin("spinBox_MMIC_tx_power_reduction", 0, 7, 0);
        // groupBox_14
        dspin("doubleSpinBox_AD9913_start_freq", 3, 50, 70, 50, 1.0, "GHz");
        // No blank before this suffix, unlike " kHz" or " cycles": the box shows 50.000GHz.
        dspin("doubleSpinBox_AD9913_stop_freq", 3, 50, 70, 50, 1.0, "GHz");
        // groupBox_3
        for (const char *n : {"spinBox_PotiSetValue_all", "spinBox_PotiSetValue_I1", "spinBox_PotiSetValue_Q1",
                              "spinBox_PotiSetValue_I2", "spinBox_PotiSetValue_Q2"})
            spin(n, 0, 255, 0);
        // groupBox_6
        spin("spinBox_setBeam", 1, 7, 1);
        spin("spinBoxCalibEnvelopeCycles", 0, 255, 50, " cycles");
        // groupBox_15
        for (const char *n : {"doubleSpinBox_fmcwCalibParamM_ch1_RAM", "doubleSpinBox_fmcwCalibParamM_ch2_RAM",
                              "doubleSpinBox_fmcwCalibParamM_ch3_RAM", "doubleSpinBox_fmcwCalibParamT_ch1_RAM",
                              "doubleSpinBox_fmcwCalibParamT_ch2_RAM", "doubleSpinBox_fmcwCalibParamT_ch3_RAM",
                              "doubleSpinBox_fmcwCalibParamA_ch1_RAM", "doubleSpinBox_fmcwCalibParamA_ch2_RAM",
                              "doubleSpinBox_fmcwCalibParamA_ch3_RAM", "doubleSpinBox_fmcwCalibParamPhi_ch1_RAM",
                              "doubleSpinBox_fmcwCalibParamPhi_ch2_RAM", "doubleSpinBox_fmcwCalibParamPhi_ch3_RAM"})
            dspin(n, 6, -99.99, 99.99, 0);
        // groupBox_16
        dspin("doubleSpinBox_TXPowerOffset", 2, 0, 650, 0, 1.0, "dB");
        // groupBox_19: the frequencies go out as 16 bits, so 65535 is the top
        spin("spinBoxPoti", 0, 100, 0, " %");
        spin("spinBox_ReadVcoFrequency1", 0, 65535, 0);
        spin("spinBox_ReadVcoFrequency2", 0, 65535, 0);
        // groupBox_25
        dspin("doubleSpinBox_Umgebungstemperatur", 2, -60, 200, 0, 1.0, "\u00b0C");
        // The slope covers the signed 16-bit range, the offset the unsigned one.
        spin("spinBox_temperatureSlope", -32768, 32767, 0);
        spin("spinBox_temperatureOffset", 0, 65535, 0);
        // groupBox_24: the sensor-init angles are signed
        dspin("doubleSpinBox_Initialisierung_Winkel_Links", 2, -99.99, 99.99, 0);
        dspin("doubleSpinBox_Initialisierung_Winkel_Rechts", 2, -99.99, 99.99, 0);
        // Distances and speeds start at 0, while the two angles above may be negative.
        dspin("doubleSpinBox_Initialisierung_Abstand_min", 2, 0, 99.99, 0);
        dspin("doubleSpinBox_Initialisierung_Abstand_max", 2, 0, 99.99, 0);
        dspin("doubleSpinBox_Initialisierung_Geschwindigkeit_min", 2, 0, 99.99, 0);
        dspin("doubleSpinBox_Initialisierung_Geschwindigkeit_max", 2, 0, 99.99, 0);
        spin("spinBox_Initialisierung_Filtertyp", 0, 10, 0);
        spin("spinBox_Initialisierung_Richtung", 0, 10, 0);
        return r;
    }();
    return rows;
}

} // namespace

class tst_engineeringform : public QObject
{
    Q_OBJECT
private slots:
    // The window is built once and shared by most tests, so a test that changes it must restore
    // it. Tests that show or resize a window build their own.
    void initTestCase()
    {
        registerLinkMetaTypes();
        m_guard.reset(new QtWarningGuard);
        m_window.reset(new Window(nullptr));
        // Checked here already, so a warning from the constructor is reported as such before the
        // first test function runs.
        QCOMPARE(m_guard->caught(), QStringList());
        // The list is taken before the window is shown and holds plain pointers into it.
        walk(m_window.get(), m_widgets);
    }

    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        // Destroyed while the guard is still installed. From here on the pointers in m_widgets
        // dangle, so nothing may use them.
        m_window.reset();
        m_guard.reset();
    }

    void widgetsByClass()
    {
        std::map<QString, int> counts;
        QStringList names;
        for (QWidget *w : qAsConst(m_widgets)) {
            // className gives the exact class, so labels are not counted as QFrame although they
            // derive from it; the three QFrame entries are frames of their own.
            ++counts[QString::fromLatin1(w->metaObject()->className())];
            QVERIFY2(!w->objectName().isEmpty(), w->metaObject()->className());
            names << w->objectName();
        }
        // The counts add up to the 375 expected below. The 19 group boxes are the 17 in the main
        // grid, groupBox_24 below it and groupBox_12 inside groupBox_23.
        const std::map<QString, int> want = {
            {"QLabel", 170}, {"QPushButton", 94}, {"QSpinBox", 35}, {"QDoubleSpinBox", 29},
            {"QGroupBox", 19}, {"QCheckBox", 11}, {"QLineEdit", 4}, {"QComboBox", 3}, {"QFrame", 3},
            {"QScrollArea", 2}, {"QWidget", 2}, {"QTableView", 1}, {"QTableWidget", 1}, {"QLedIndicator", 1},
        };
        QCOMPARE(counts, want);
        QCOMPARE(m_widgets.size(), 375);
        // If the size stays 375 after this, no name occurs twice. The other tests need that, since
        // findChild by name returns just one match.
        names.removeDuplicates();
        QCOMPARE(names.size(), 375);
    }

    void layoutsAndSpacers()
    {
        QList<QLayout *> layouts;
        int spacers = 0;
        // The window itself is not in m_widgets, so its own layout is walked first.
        walkLayout(m_window->layout(), layouts, spacers);
        for (QWidget *w : qAsConst(m_widgets))
            if (w->layout())
                walkLayout(w->layout(), layouts, spacers);
        std::map<QString, int> counts;
        QStringList names;
        for (QLayout *l : qAsConst(layouts)) {
            ++counts[QString::fromLatin1(l->metaObject()->className())];
            names << l->objectName();
        }
        // 26 + 11 + 9 = 46, the number of distinct names expected below. Together with the check
        // for an empty name this shows that each layout can be found by name.
        QCOMPARE(counts, (std::map<QString, int>{{"QGridLayout", 26}, {"QHBoxLayout", 11}, {"QVBoxLayout", 9}}));
        names.removeDuplicates();
        QCOMPARE(names.size(), 46);
        QVERIFY(!names.contains(QString()));
        QCOMPARE(spacers, 24);
    }

    void frame()
    {
        Window *w = m_window.get();
        QCOMPARE(w->objectName(), QStringLiteral("Pexa2310_EngineeringCommands"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Engineering Commands"));
        // The form's size, wider only where the system font needs it.
        QCOMPARE(w->height(), 1440);
        // Only a lower bound, because the width follows the system font; the height is fixed.
        QVERIFY(w->width() >= 1804);
        QCOMPARE(w->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(w->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(w->sizePolicy().horizontalStretch(), 1);
        // Built with a null parent, so it must be a top-level window.
        QVERIFY(w->isWindow());

        auto *area = w->findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
        QVERIFY(area);
        QCOMPARE(w->layout()->objectName(), QStringLiteral("verticalLayout_2"));
        QCOMPARE(w->layout()->indexOf(area), 0);
        // This window has not been shown yet. opensWithinTheScreen expects the same bar to be
        // visible once a window is shown that is narrower than its contents.
        QCOMPARE(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(area->widgetResizable());
        QWidget *contents = area->widget();
        QCOMPARE(contents->objectName(), QStringLiteral("scrollAreaWidgetContents_2"));
        QCOMPARE(contents->layout()->objectName(), QStringLiteral("verticalLayout_3"));
        // Two items: the grid with 17 groups, and below it the group that starts hidden.
        QCOMPARE(contents->layout()->count(), 2);
        QCOMPARE(contents->layout()->itemAt(0)->layout()->objectName(), QStringLiteral("gridLayout_6"));
        QCOMPARE(contents->layout()->itemAt(1)->widget()->objectName(), QStringLiteral("groupBox_24"));

        auto *inner = w->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        QCOMPARE(inner->minimumHeight(), 107);
        QVERIFY(inner->widgetResizable());
        QCOMPARE(inner->widget()->objectName(), QStringLiteral("scrollAreaWidgetContents"));
        QCOMPARE(inner->widget()->layout()->objectName(), QStringLiteral("gridLayout_17"));

        auto *vco = w->findChild<QTableView *>(QStringLiteral("tableView_vco_characteristic"));
        QCOMPARE(vco->minimumSize(), QSize(350, 200));
        QVERIFY(vco->verticalHeader()->isHidden());
        // The form's 18 is raised to the minimum.
        QCOMPARE(vco->verticalHeader()->defaultSectionSize(), 23);
        QCOMPARE(vco->verticalHeader()->minimumSectionSize(), 23);
        // The view starts without a model, so there is nothing to show until one is set.
        QVERIFY(!vco->model());
        auto *diagnosis = w->findChild<QTableWidget *>(QStringLiteral("tableWidget_Diagnose"));
        QCOMPARE(diagnosis->rowCount(), 0);
        QCOMPARE(diagnosis->columnCount(), 0);
    }

    void groupBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("columnSpan");
        QTest::addColumn<QString>("wrapper");
        // In creation order.
        QTest::newRow("groupBox_17") << "groupBox_17" << "Read Analog Values" << 2 << 3 << 1 << "";
        QTest::newRow("groupBox_22") << "groupBox_22" << "Product Info" << 0 << 5 << 1 << "";
        QTest::newRow("groupBox_23") << "groupBox_23" << "Command Status" << 0 << 3 << 1 << "";
        QTest::newRow("groupBox_20") << "groupBox_20" << "Sensor Settings" << 0 << 2 << 1 << "";
        QTest::newRow("groupBox_15") << "groupBox_15" << "FMCW Calibration Parameter" << 2 << 0 << 1 << "";
        // The five groups of row 1 are the wrapped ones, four in a horizontal layout and
        // groupBox_14 in a grid.
        QTest::newRow("groupBox_2") << "groupBox_2" << "MMIC - BGT24ATR11 v3.0" << 1 << 1 << 1 << "horizontalLayout_8";
        QTest::newRow("groupBox_16") << "groupBox_16" << "TxPower Parameter" << 2 << 1 << 1 << "";
        QTest::newRow("groupBox_21") << "groupBox_21" << "Calibrate Amplitude & Phase Correktion (E&P)" << 0 << 0 << 1
                                     << "";
        QTest::newRow("groupBox_5") << "groupBox_5" << "EEPROM Settings" << 0 << 1 << 1 << "";
        QTest::newRow("groupBox_18") << "groupBox_18" << "Read Analog Values" << 2 << 5 << 1 << "";
        QTest::newRow("groupBox") << "groupBox" << "PLL - ADF4158" << 1 << 0 << 1 << "horizontalLayout_10";
        QTest::newRow("groupBox_3") << "groupBox_3" << "Poti [0-255]" << 1 << 3 << 1 << "horizontalLayout_9";
        QTest::newRow("groupBox_14") << "groupBox_14" << "MMIC - VQN60" << 1 << 2 << 1 << "gridLayout_16";
        QTest::newRow("groupBox_6") << "groupBox_6" << "Beam" << 1 << 5 << 1 << "horizontalLayout";
        QTest::newRow("groupBox_19") << "groupBox_19" << "Calibration" << 2 << 2 << 1 << "";
        // The one group that spans two columns, 0 and 1, so its neighbour in row 3 starts at
        // column 2.
        QTest::newRow("groupBox_25") << "groupBox_25" << "DSP-Temperature (Pexa-8630 only)" << 3 << 0 << 2 << "";
        QTest::newRow("groupBox_4") << "groupBox_4" << "VCO characteristic" << 3 << 2 << 1 << "";
    }

    void groupBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, title);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, columnSpan);
        QFETCH(QString, wrapper);
        auto *grid = m_window->findChild<QGridLayout *>(QStringLiteral("gridLayout_6"));
        auto *g = m_window->findChild<QGroupBox *>(box);
        QVERIFY(g);
        QCOMPARE(g->title(), title);
        // Layouts are not widgets, so a wrapped box has the contents widget as its parent too.
        QCOMPARE(g->parentWidget()->objectName(), QStringLiteral("scrollAreaWidgetContents_2"));
        // The lookup goes through the grid's items, so it tests where the box really ended up. A
        // box outside the grid gives row -1 and fails at the next comparison.
        const Placement p = placementIn(grid, g);
        QCOMPARE(p.row, row);
        QCOMPARE(p.column, column);
        QCOMPARE(p.rowSpan, 1);
        QCOMPARE(p.columnSpan, columnSpan);
        QCOMPARE(p.wrapper, wrapper);
        // groupBox_14's wrapper is a grid that holds it at 0,0.
        if (auto *wrapGrid = qobject_cast<QGridLayout *>(g->parentWidget()->findChild<QLayout *>(wrapper))) {
            // Reached when the wrapper is a grid; a horizontal layout has no cells to compare.
            int r, c, rs, cs;
            wrapGrid->getItemPosition(wrapGrid->indexOf(g), &r, &c, &rs, &cs);
            QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({0, 0, 1, 1}));
        }
    }

    void groupBoxOrderAndNesting()
    {
        QWidget *contents = m_window->findChild<QWidget *>(QStringLiteral("scrollAreaWidgetContents_2"));
        QStringList order;
        // Direct children only, so groupBox_12, which lies inside groupBox_23, does not appear in
        // the order.
        for (QObject *o : contents->children())
            if (qobject_cast<QGroupBox *>(o))
                order << o->objectName();
        // Children are painted and reached in creation order, so this list has to change when a
        // group is created at another point. groupBox_24 comes last and is the 18th.
        QCOMPARE(order, (QStringList{"groupBox_17", "groupBox_22", "groupBox_23", "groupBox_20", "groupBox_15",
                                     "groupBox_2", "groupBox_16", "groupBox_21", "groupBox_5", "groupBox_18",
                                     "groupBox", "groupBox_3", "groupBox_14", "groupBox_6", "groupBox_19",
                                     "groupBox_25", "groupBox_4", "groupBox_24"}));
        auto *grid = m_window->findChild<QGridLayout *>(QStringLiteral("gridLayout_6"));
        QCOMPARE(grid->count(), 17);
        // Visits the cells (3,3) and (3,5), which stay empty because row 3 holds just two groups.
        for (int r = 3, c = 3; c <= 5; c += 2)
            QVERIFY(!grid->itemAtPosition(r, c));
        // Column 4 is left free in all four rows, so the groups to its right sit in column 5.
        for (int r = 0; r < 4; ++r)
            QVERIFY(!grid->itemAtPosition(r, 4));

        auto *errors = m_window->findChild<QGroupBox *>(QStringLiteral("groupBox_12"));
        QCOMPARE(errors->title(), QStringLiteral("Error Management"));
        QCOMPARE(errors->parentWidget()->objectName(), QStringLiteral("groupBox_23"));
        auto *status = m_window->findChild<QGridLayout *>(QStringLiteral("gridLayout_35"));
        int r, c, rs, cs;
        // Looked up through the index of the box in the status grid, which also proves that the
        // box is managed by that grid and not merely a child of the group.
        status->getItemPosition(status->indexOf(errors), &r, &c, &rs, &cs);
        QCOMPARE(QList<int>({r, c, rs, cs}), QList<int>({9, 0, 1, 1}));
        auto *quelt = m_window->findChild<QGroupBox *>(QStringLiteral("groupBox_24"));
        QCOMPARE(quelt->title(), QStringLiteral("QUELT Protokoll"));
        // isHidden asks for the widget's own flag. isVisible would be false for the whole form
        // here, since the window is not shown.
        QVERIFY(quelt->isHidden());
    }

    // Four groups hold their controls' grid in a cell of an outer grid.
    void innerGrids_data()
    {
        QTest::addColumn<QString>("outer");
        QTest::addColumn<QString>("inner");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("groupBox_20") << "gridLayout_36" << "gridLayout_37" << 1 << 0;
        QTest::newRow("groupBox_14") << "gridLayout_21" << "gridLayout_22" << 2 << 0;
        QTest::newRow("groupBox_19") << "gridLayout_29" << "gridLayout_30" << 2 << 0;
        QTest::newRow("groupBox_4") << "gridLayout_8" << "gridLayout_4" << 0 << 1;
    }

    void innerGrids()
    {
        QFETCH(QString, outer);
        QFETCH(QString, inner);
        QFETCH(int, row);
        QFETCH(int, column);
        auto *o = m_window->findChild<QGridLayout *>(outer);
        QVERIFY(o);
        // The inner grid is the single item, so the other rows and columns of the outer grid are
        // empty.
        QCOMPARE(o->count(), 1);
        QLayoutItem *item = o->itemAtPosition(row, column);
        // The first half protects the second: itemAtPosition returns null for an empty cell.
        QVERIFY(item && item->layout());
        QCOMPARE(item->layout()->objectName(), inner);
        QCOMPARE(o->parentWidget()->objectName(), QString::fromLatin1(QTest::currentDataTag()));
    }

    // Every widget but the Quelt group starts shown and enabled, nothing
    // checked, no text in the line edits, plain buttons.
    void startState()
    {
        for (QWidget *w : qAsConst(m_widgets)) {
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
            // The two sides must agree, which tests both directions: the Quelt group is hidden,
            // and no other widget is. The controls inside that group also report false, because
            // isHidden does not look at the parent.
            QVERIFY2(w->isHidden() == (w->objectName() == QLatin1String("groupBox_24")), qPrintable(w->objectName()));
            if (auto *check = qobject_cast<QCheckBox *>(w))
                QVERIFY2(!check->isChecked(), qPrintable(w->objectName()));
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                QVERIFY2(edit->text().isEmpty() && !edit->isReadOnly(), qPrintable(w->objectName()));
            if (auto *button = qobject_cast<QPushButton *>(w))
                QVERIFY2(!button->isCheckable() && !button->isDefault(), qPrintable(w->objectName()));
        }
    }

    void spinBoxes_data()
    {
        QTest::addColumn<int>("row");
        // The row carries an index rather than the values, so the test reads its SpinRow back from
        // the same static table.
        for (int i = 0; i < int(spinRows().size()); ++i)
            QTest::newRow(spinRows()[i].name) << i;
    }

    void spinBoxes()
    {
        QFETCH(int, row);
        const SpinRow &r = spinRows()[std::size_t(row)];
        const QString name = QString::fromLatin1(r.name);
        // findChild is typed, so a box of the wrong kind is reported as missing rather than
        // compared.
        if (r.decimals < 0) {
            auto *s = m_window->findChild<QSpinBox *>(name);
            QVERIFY(s);
            QCOMPARE(double(s->minimum()), r.minimum);
            QCOMPARE(double(s->maximum()), r.maximum);
            QCOMPARE(double(s->singleStep()), r.step);
            QCOMPARE(double(s->value()), r.value);
            QCOMPARE(s->prefix(), QString());
            QCOMPARE(s->suffix(), QString::fromUtf8(r.suffix));
            // The limits hold for values set from outside too.
            s->setValue(int(r.maximum) + 1);
            QCOMPARE(double(s->value()), r.maximum);
            s->setValue(int(r.minimum) - 1);
            QCOMPARE(double(s->value()), r.minimum);
            // The window is shared, so the start value is put back for the tests that follow.
            s->setValue(int(r.value));
        } else {
            auto *s = m_window->findChild<QDoubleSpinBox *>(name);
            QVERIFY(s);
            // The decimals are compared first, since the box rounds its limits and value to them.
            QCOMPARE(s->decimals(), r.decimals);
            QCOMPARE(s->minimum(), r.minimum);
            QCOMPARE(s->maximum(), r.maximum);
            QCOMPARE(s->singleStep(), r.step);
            QCOMPARE(s->value(), r.value);
            QCOMPARE(s->prefix(), QString());
            QCOMPARE(s->suffix(), QString::fromUtf8(r.suffix));
        }
    }

    // The table names every spin box of the form, and only those.
    void spinBoxTableIsComplete()
    {
        QStringList inForm, inTable;
        // The common base class catches integer and double boxes alike.
        for (QWidget *w : qAsConst(m_widgets))
            if (qobject_cast<QAbstractSpinBox *>(w))
                inForm << w->objectName();
        for (const SpinRow &r : spinRows())
            inTable << QString::fromLatin1(r.name);
        // The table is grouped by topic and the form by creation, so both are sorted. After that a
        // missing, an extra or a doubled name makes the lists differ.
        inForm.sort();
        inTable.sort();
        QCOMPARE(inTable, inForm);
    }

    void comboItems_data()
    {
        QTest::addColumn<QString>("combo");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("comboBox_modulation")
            << "comboBox_modulation"
            << QStringList{"Pexa_2310_MODULATION_FSK", "Pexa_2310_MODULATION_FMSK", "Pexa_2310_MODULATION_CW",
                           "Pexa_2310_MODULATION_FMCW_DOWN", "Pexa_2310_MODULATION_TOGGLE_TX_DATA",
                           "Pexa_2310_MODULATION_MEASUREMENT_CW", "Pexa_2310_MODULATION_ONCE",
                           "Pexa_3510_MODULATION_CW", "Pexa_3510_MODULATION_FSK", "Pexa_3510_MODULATION_FMCW",
                           "Pexa_3510_MODULATION_6TOR", "Pexa_2310_MODULATION_FMCW_UP"};
        // Gives "PA_Bias 0" to "PA_Bias 7", so the number in the text equals the item's index.
        QStringList steps;
        for (int i = 0; i < 8; ++i)
            steps << QStringLiteral("PA_Bias %1").arg(i);
        QTest::newRow("comboBox_VQN60_PA_Step") << "comboBox_VQN60_PA_Step" << steps;
        QTest::newRow("comboBox_Baudrate") << "comboBox_Baudrate"
                                           << QStringList{"9600", "38400", "57600", "115200", "230400"};
    }

    void comboItems()
    {
        QFETCH(QString, combo);
        QFETCH(QStringList, items);
        auto *c = m_window->findChild<QComboBox *>(combo);
        QVERIFY(c);
        QStringList got;
        for (int i = 0; i < c->count(); ++i)
            got << c->itemText(i);
        // Compared as an ordered list, so two exchanged items fail even though the set of texts is
        // the same.
        QCOMPARE(got, items);
        // The first item is preselected, for example 9600 for the baud rate.
        QCOMPARE(c->currentIndex(), 0);
    }

    void readOutsStartInvalid()
    {
        QStringList want;
        for (const char *n : readOuts)
            want << QString::fromLatin1(n);
        QStringList invalid;
        // Goes through the whole form instead of the list, so a label that starts as "invalid"
        // without being listed is found too.
        for (QWidget *w : qAsConst(m_widgets))
            if (auto *l = qobject_cast<QLabel *>(w); l && l->text() == QLatin1String("invalid"))
                invalid << l->objectName();
        want.sort();
        invalid.sort();
        QCOMPARE(invalid, want);
        // The text is compared exactly as the form sets it, which is why this label is not part of
        // readOuts.
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("labelCalibrateEP_I2subQ2"))->text(),
                 QStringLiteral("invlaid"));
        QCOMPARE(m_window->findChild<QLabel *>(QStringLiteral("label_calibVCOstatus"))->text(),
                 QStringLiteral("Status:"));
    }

    void toolTips_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("statusTip");
        // Used twice, as tool tip and as status tip of the same box; the other rows expect an
        // empty status tip.
        const QString amux = QStringLiteral("0=Vout_tx, 1=Vref_tx, 2=Vout_lo, 3=Vref_lo, 4=Vtemp, 5=test_signal1, "
                                            "6=test_signal2, 7=test_signal2");
        // Shared by the button and the spin box that belong together, so both have to be changed
        // at once.
        const QString reduction = QStringLiteral("0=highest output power ...... 7=lowest output power");
        QTest::newRow("checkBoxMMIC_enable") << "checkBoxMMIC_enable" << "0=disable tx-power, 1=enable tx-power" << "";
        QTest::newRow("spinBox_MMIC_amux") << "spinBox_MMIC_amux" << amux << amux;
        QTest::newRow("checkBox_MMIC_div16") << "checkBox_MMIC_div16" << "0=enable 16 divider, 1=disable 16 divider"
                                             << "";
        QTest::newRow("checkBox_MMIC_div64k") << "checkBox_MMIC_div64k"
                                              << "0=enable 64k divider, 1=disable 64k divider" << "";
        QTest::newRow("checkBox_MMIC_lo_power") << "checkBox_MMIC_lo_power" << "0=low, 1=high high lo power output"
                                                << "";
        QTest::newRow("checkBox_MMIC_tx_power") << "checkBox_MMIC_tx_power" << "0=low, 1=high high tx power output"
                                                << "";
        QTest::newRow("checkBox_MMIC_lna_gain_reduction")
            << "checkBox_MMIC_lna_gain_reduction" << "lna gain reduction, 0=higher nf signal, 1=lower nf signal" << "";
        QTest::newRow("pushButton_tx_reduction") << "pushButton_tx_reduction" << reduction << "";
        QTest::newRow("spinBox_MMIC_tx_power_reduction") << "spinBox_MMIC_tx_power_reduction" << reduction << "";
    }

    void toolTips()
    {
        QFETCH(QString, widget);
        QFETCH(QString, toolTip);
        QFETCH(QString, statusTip);
        QWidget *w = m_window->findChild<QWidget *>(widget);
        QVERIFY(w);
        QCOMPARE(w->toolTip(), toolTip);
        QCOMPARE(w->statusTip(), statusTip);
    }

    // Only the MMIC group has tips.
    void noOtherTips()
    {
        QWidget *mmic = m_window->findChild<QWidget *>(QStringLiteral("groupBox_2"));
        for (QWidget *w : qAsConst(m_widgets))
            if (w->parentWidget() != mmic)
                QVERIFY2(w->toolTip().isEmpty() && w->statusTip().isEmpty(), qPrintable(w->objectName()));
    }

    void sizePoliciesAndLabels_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        // The columns are int, so the enumerators are converted here once; the rows below cast
        // where no constant exists.
        const int min = QSizePolicy::Minimum, pref = QSizePolicy::Preferred, fixed = QSizePolicy::Fixed;
        for (const char *n : {"pushButton_AD9913_set_freq", "pushButton_Get_all_Potis",
                              "pushButton_Write_all_Potis_EEPROM", "pushButton_fmcwCalibParamsGKRead",
                              "pushButton_fmcwCalibParamsGK_Set_EEPROM", "pushButton_fmcwCalibParamsIKRead",
                              "pushButton_fmcwCalibParamsIK_Set_EEPROM", "pushButton_readDspTemperature",
                              "pushButton_calibrateDspTemperature"})
            QTest::newRow(n) << n << min << min;
        for (const char *n : {"buttonCommandStart", "pushButton_19", "pushButton_20"})
            QTest::newRow(n) << n << pref << fixed;
        QTest::newRow("pushButton_21") << "pushButton_21" << int(QSizePolicy::Minimum) << int(QSizePolicy::Fixed);
        QTest::newRow("checkBox_Enable_Oversampling") << "checkBox_Enable_Oversampling" << fixed << fixed;
        // The table is the one widget in this list that may grow vertically beyond its size hint.
        QTest::newRow("tableWidget_Diagnose") << "tableWidget_Diagnose" << pref << int(QSizePolicy::Expanding);
    }

    void sizePoliciesAndLabels()
    {
        QFETCH(QString, widget);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QWidget *w = m_window->findChild<QWidget *>(widget);
        QVERIFY(w);
        QCOMPARE(int(w->sizePolicy().horizontalPolicy()), horizontal);
        QCOMPARE(int(w->sizePolicy().verticalPolicy()), vertical);
    }

    void labelLooks()
    {
        auto label = [this](const char *n) { return m_window->findChild<QLabel *>(QString::fromLatin1(n)); };
        QCOMPARE(label("label_AnalogVoltage")->alignment(), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(label("label_12")->alignment(), Qt::Alignment(Qt::AlignCenter));
        // AlignTrailing has the same value as AlignRight in Qt, so this is the right edge plus
        // vertical centring.
        QCOMPARE(label("labelTXPower_4")->alignment(), Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        QCOMPARE(label("label_CommandName")->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        // These captions must stay in the plain font, neither bold nor underlined.
        for (const char *n : {"label_60", "label_61", "label_65"}) {
            QVERIFY(!label(n)->font().bold());
            QVERIFY(!label(n)->font().underline());
        }
        // The trailing blank is part of the text.
        QCOMPARE(label("label_60")->text(), QStringLiteral("DDS - AD9913 "));
        auto *line = m_window->findChild<QFrame *>(QStringLiteral("line_2"));
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
        QCOMPARE(m_window->findChild<QCheckBox *>(QStringLiteral("checkBox_Enable_Oversampling"))->text(), QString());
    }

    // Offscreen pictures under the build tree, for a developer to look at:
    // every group in full width, the rest reached by the vertical bar.
    void picture()
    {
        // A window of its own, because this test shows it, resizes it and feeds it replies, which
        // would spoil the start state the other tests check.
        Window w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *area = w.findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
        QWidget *contents = area->widget();
        // Wider than the test screen, as on a large one (room for the bar and margins).
        w.resize(contents->minimumSizeHint().width() + 60, w.height());
        // Bars and geometry settle through the event loop, so the checks retry instead of looking
        // once. The vertical bar stays, since the contents are higher than the window.
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QTRY_VERIFY(!area->horizontalScrollBar()->isVisible());
        QVERIFY2(contents->width() <= area->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(contents->width()).arg(area->viewport()->width())));
        // The pictures go next to the test executable. The test checks that saving works, not what
        // they show.
        const QString dir = QCoreApplication::applicationDirPath();
        QVERIFY(w.grab().save(dir + QStringLiteral("/engineeringwindow-empty.png")));

        w.slotSelfTest(0x1F4);
        w.slotBlockage(18);
        // fromHex skips the blanks, so this is a reply of 11 bytes.
        w.slotCommandSuccess(QByteArray::fromHex("68050568 80 01 d1 0002 54 16"));
        // Shown by hand so the group that starts hidden is part of the next two pictures.
        w.findChild<QWidget *>(QStringLiteral("groupBox_24"))->show();
        // Showing the group enlarges the contents only after the layout has run; a picture taken
        // earlier could show them squeezed.
        QTRY_VERIFY(contents->height() >= contents->minimumSizeHint().height());
        QVERIFY(w.grab().save(dir + QStringLiteral("/engineeringwindow-replies.png")));
        // The maximum is read after the contents have grown, otherwise the picture would stop
        // above the newly shown group.
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QVERIFY(w.grab().save(dir + QStringLiteral("/engineeringwindow-bottom.png")));
    }

    // The form is larger than the test screen (800 x 600): the window, frame
    // included, opens within its free area, and every group can be scrolled to.
    void opensWithinTheScreen()
    {
        Window w(nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The area without task bars and the like, on the screen the window actually opened on.
        const QRect free = w.screen()->availableGeometry();
        // frameGeometry includes title bar and borders, so a client area that just fits would
        // still fail. The message gives size and position, because the failure depends on the
        // machine.
        QVERIFY2(free.contains(w.frameGeometry()),
                 qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                .arg(w.frameGeometry().width()).arg(w.frameGeometry().height())
                                .arg(w.frameGeometry().x()).arg(w.frameGeometry().y())));
        auto *area = w.findChild<QScrollArea *>(QStringLiteral("scrollArea_2"));
        QWidget *contents = area->widget();
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QTRY_VERIFY(area->horizontalScrollBar()->isVisible());
        // The viewport plus the farthest scroll position must reach the right edge of the
        // contents. With a viewport of 700 and contents of 1800, the bar has to go to at least
        // 1100.
        QVERIFY(area->viewport()->width() + area->horizontalScrollBar()->maximum()
                >= contents->minimumSizeHint().width());
        // Shown again, it keeps to the screen.
        w.hide();
        // Set back to the form's full size while hidden, so fitting the window has to happen on a
        // later show as well, not just on the first.
        w.resize(1804, 1440);
        w.show();
        // Checked without waiting, so the window must be fitted by the time show() returns.
        QVERIFY(free.contains(w.frameGeometry()));
    }

private:
    // Declared before the window and so destroyed after it, as in cleanupTestCase.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<Window> m_window;
    // Filled once by initTestCase. The widgets belong to m_window, and the list owns none of them.
    QList<QWidget *> m_widgets;
};

// The class has Q_OBJECT in a .cpp file, so its moc code is included below, behind the full
// declaration.
QTEST_MAIN(tst_engineeringform)
#include "tst_engineeringform.moc"
