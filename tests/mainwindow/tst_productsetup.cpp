// The per-product window setup through slotSetupProduct: one table over
// every product code (title, tabs, output views, what the processing object
// is sent, channel actions, menu actions, fill-level code) written from the
// product tables, not from the program's rows; the settings kept across a
// re-setup, live and in playback; playback announced to the new views; the
// recorded channel's FMCW factor; the firmware rules; and the EEPROM button
// linked once to every bouncing spin box.
#include <QtTest>

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <cstring>
#include <memory>

#include "analogspeedmeasurement.h"
#include "bouncingdoublespinbox.h"
#include "bouncingspinbox.h"
#include "detectionconfiguration.h"
#include "detectionconfigurationtestaccess.h"
#include "fill_level.h"
#include "guisettings.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa2310_outputconfiguration.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"
#include "pexa2340_outputconfiguration.h"
#include "pexaoutputconfiguration.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;
using Calls = Pexa2310_Thread_Processing::SetupCalls;

// The test plants this value in the fill-level display before a setup. Finding it again afterwards
// shows that the setup sent no code at all.
constexpr int Untouched = 9999;   // fill-level code and the like left as they were

// Copies the bit pattern unchanged. Going through memcpy avoids the undefined behaviour of reading
// an integer through a float pointer.
float fromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The tab texts the window's tab-to-state map knows.
const QStringList tabMapTexts = {
    "Output 1", "Output 2", "Output 3", "Detection", "Raw Signals", "Histogramm", "Beam Configuration",
    "LCD Display", "Speed Measurement", "Fill Level", "Distance", "History",
};

// The order here must match the three characters of Row::menu. With "++-" the first two actions
// are shown and Correction is hidden.
QList<QAction *> menuActions(W *w)
{
    Ui_Pexa2310_main *ui = A::ui(w);
    return {ui->actionAmplification, ui->actionOutput_Configuration, ui->actionCorrection};
}

// Numbers the placeholder from 1 like the channel names, so index 4 gives "before 5".
QString beforeText(int i)
{
    return QStringLiteral("before %1").arg(i + 1);
}

// Firmware major.minor with "decimals" digits after the point.
void setFirmware(W *w, quint16 major, quint16 minor, quint16 decimals = 3)
{
    // The minor part is the digits after the point read as an integer, so decimals decides its
    // weight: 1.009 is {1, 9, 3}, while 1.01 is {1, 1, 2} and therefore the higher version.
    A::sensorParametersToChange(w).firmwareVersion = {major, minor, decimals};
}

QString describe(const outputSettings &s)
{
    // Comparing text instead of fields makes a failure print the whole record. QString::arg writes
    // a float with six significant digits, so the rounding noise of a conversion such as 1.0f *
    // 3.6f doesn't count as a difference.
    return QStringLiteral("algorithm %1 single %2 alpha %3 range %4..%5 velocity %6..%7 quality %8..%9")
        .arg(s.targetAlgorithm)
        .arg(s.singleTargetFilter)
        .arg(s.alpha)
        .arg(s.rangeMin)
        .arg(s.rangeMax)
        .arg(s.velocityMin)
        .arg(s.velocityMax)
        .arg(s.qualityMin)
        .arg(s.qualityMax);
}

QString describe(const detectionParameters_t &d)
{
    // Each arg() fills the lowest marker still open, so the calls must stay in the order of the
    // numbers in the text. The two line filters read enabled:frequency:offset.
    return QStringLiteral("alpha %1 beta %2 margins %3 %4 ramp %5/%6 filters %7:%8:%9 %10:%11:%12")
        .arg(d.thresholdAlpha_dB)
        .arg(d.thresholdBeta_dB)
        .arg(d.marginLeft_dB)
        .arg(d.marginRight_dB)
        .arg(d.rampOffset_dB)
        .arg(d.rampBins)
        .arg(d.lineFilter1Enabled)
        .arg(d.lineFilter1Frequency)
        .arg(d.lineFilter1Offset)
        .arg(d.lineFilter2Enabled)
        .arg(d.lineFilter2Frequency)
        .arg(d.lineFilter2Offset);
}

// --- The product table ------------------------------------------------------------

// What the processing object is sent by one setup.
struct Processing {
    // The call counts are what a single setup adds, not totals. Where a count is 0, the values
    // that belong to it are not compared.
    int fskCalls;
    float fsk[4];
    int fmcwCalls;
    float fmcw;
    // A negative kind means the setup must not send a state at all. Otherwise it is the kind
    // expected with the debugging action checked; unchecked, the test expects 8 instead.
    int kind;
    unsigned fft;
};

// One channel action: "=" untouched, "-" hidden, "+text" shown with that
// text, "~text" text only, "?text" shown with that text when it was hidden.
// Menu actions Amplification, Output Configuration, Correction: '+', '-', '='.
struct Row {
    const char *name;
    int code;
    const char *title;          // nullptr: the title stays
    QStringList tabs;           // empty: the tabs stay
    // A nullptr means the window must keep the very same view objects. The views count is then not
    // read, which is why those rows give -1.
    const char *viewClass;
    int views;
    Processing processing;
    // Eight entries, one for each channel action. The first character is the marker and the rest
    // the text, so an entry may not be empty.
    QStringList channels;
    const char *menu;
    int fillLevel;
};

// For codes that send nothing to the processing object: both call counts are 0 and the kind of -1
// demands that the state count stays as it was.
const Processing none{0, {}, 0, 0, -1, 0};
// Given by its bits so that the expected value is exact. initTestCase() checks the conversion
// against the decimal form.
const float dv2330 = fromBits(0x206600CC);

const QStringList speedTabs = {"Raw Signals", "Detection", "Output 1", "Output 2", "Output 3", "Speed Measurement"};
const QStringList rangeTabs = {"Raw Signals", "Detection", "Output 1", "Output 2", "Output 3", "Fill Level", "History"};
// Built from rangeTabs, which therefore has to be defined above it: objects in one source file are
// initialised in the order of their definitions.
const QStringList lcdTabs = rangeTabs + QStringList{"LCD Display"};

// The "?" on channels 5 to 8 says that a setup rewrites their text when it finds them hidden. If
// they are visible already, they keep the text they had.
const QStringList channels2310 = {"+channel 1 (EU only)", "+channel 2 (EU only)", "+channel 3 (US only)",
                                  "+channel 4 (US only)", "?channel 5 (EU only)", "?channel 6 (EU only)",
                                  "?channel 7 (US only)", "?channel 8 (US only)"};
// Same as the 2310 list from channel 2 on; mid(1) drops the first entry, which here has no region
// in its text.
const QStringList channels2440 = QStringList{"+channel 1"} + channels2310.mid(1);
const QStringList channelsUntouched = {"=", "=", "=", "=", "=", "=", "=", "="};
const QStringList channels24Range = {"+channel 1 (250 Mhz EU)", "+channel 2 (100 Mhz UK)", "+channel 3 (100 Mhz US)",
                                     "-", "-", "-", "-", "-"};

// Firmware 2.000 and channel 2 for every row.
Row row2310(const char *name, int code, const char *title)
{
    // The four FSK values stand in the order dv, rd, rm, ru, the order in which the test reads
    // them back. The length of 2048 depends on firmware 2.000 from init(); firmwareRules() expects
    // 1024 for a 2310 below that.
    return {name, code, title, speedTabs, "Pexa2310_outputConfiguration", 3,
            {1, {0.812794f, 7.957747f, 0.12062f, 50.0f}, 0, 0, 0, 2048}, channels2310, "++-", Untouched};
}

Row row2330(const char *name, int code)
{
    // Codes 4 and 2330 share this row, so the title is fixed here and doesn't follow the code.
    return {name, code, "Pexa-2330 v.1.252", speedTabs, "Pexa2310_outputConfiguration", 3,
            {2, {dv2330, 7.957747f, 0.5032291f, 50.0f}, 0, 0, 0, 2048}, channels2310, "++-", Untouched};
}

// The fmcw argument is the factor for channel 2, which init() sets. The 9150, for instance, is
// given 0.15 here, while fmcwFactorByChannel() expects 0.025 for its channel 1.
Row rowRange(const char *name, int code, const char *title, const char *viewClass, float fmcw, unsigned fft,
             QStringList channels, const char *menu, int fillLevel)
{
    return {name, code, title, rangeTabs, viewClass, 3, {0, {}, 1, fmcw, 3, fft}, channels, menu, fillLevel};
}

// These products keep all channel actions as they are and share one view class. The 8680 has its
// own channel texts, view class and tabs, so its row is written out instead.
Row row86X0(const char *name, int code, const char *title, int fillLevel)
{
    return {name, code, title, lcdTabs, "Pexa8630_outputConfiguration", 3, {0, {}, 1, 1.5f, 3, 256},
            channelsUntouched, "-+-", fillLevel};
}

const std::vector<Row> &rows()
{
    // Built on the first call and kept until the program ends, so the references that the tests
    // hold into the table and the name pointers stay valid.
    static const std::vector<Row> table = [] {
        std::vector<Row> r;
        r.push_back(row2310("0", 0, "Pexa-2310 v.1.252"));
        // An unknown code leaves title, tabs, views and actions alone, yet the window still stores
        // it as its product code. The -1 row at the end differs in just that: the stored code
        // stays too.
        r.push_back({"1 (unknown)", 1, nullptr, {}, nullptr, -1, none, channelsUntouched, "===", Untouched});
        r.push_back({"2 (Vandro)", 2, "Vandro-1750 v.1.252",
                     {"Raw Signals", "Detection", "Output 1", "Output 2", "Output 3", "Beam Configuration"},
                     "Pexa2310_outputConfiguration", 3, {2, {0.060881317f, 7.957747f, 1.6082667f, 50.0f}, 0, 0, 0, 2048},
                     channels2310, "++-", Untouched});
        r.push_back(row2310("3", 3, "Pexa-2310 v.1.252"));
        r.push_back(row2330("4", 4));
        r.push_back(row2310("2310", 2310, "Pexa-2310 v.1.252"));
        r.push_back(row2310("2320", 2320, "Pexa-2320 v.1.252"));
        r.push_back(row2330("2330", 2330));
        r.push_back(rowRange("2340", 2340, "Pexa-2340 v.1.252", "Pexa2340_outputConfiguration", 1.5f, 256,
                             channels24Range, "=+=", 2340));
        // Here "-" and "=" matter: channel 4 is hidden, but 5 to 8 keep whatever visibility they
        // had, unlike the 2340 row, where all five are hidden.
        r.push_back(rowRange("2380", 2380, "Pexa-2380 v.1.252", "Pexa2340_outputConfiguration", 0.15f, 1024,
                             {"+channel 1 (2.0 Ghz)", "+channel 2 (1.0 Ghz)", "+channel 3 (0.5 Ghz)", "-", "=", "=",
                              "=", "="},
                             "=+=", 2380));
        r.push_back(row2310("2390", 2390, "Pexa-2390 v.1.252"));
        r.push_back(row2310("2410", 2410, "Pexa-2410 v.1.252"));
        r.push_back(rowRange("2420", 2420, "Pexa-2420 v.1.252", "Pexa2340_outputConfiguration", 1.5f, 256,
                             channels24Range, "=+=", 2420));
        r.push_back(rowRange("2430", 2430, "Pexa-2430 v.1.252", "Pexa2340_outputConfiguration", 1.5f, 256,
                             channels24Range, "=+=", 2430));
        // An FSK product that uses the 8680's view class. Three of its four factors are zero, and
        // its kind is 2 where the 2310 has 0.
        r.push_back({"2440", 2440, "Pexa-2440 v.1.252", speedTabs, "Pexa8680_outputConfiguration", 3,
                     {1, {0.09753528f, 0.0f, 0.0f, 0.0f}, 0, 0, 2, 2048}, channels2440, "++-", Untouched});
        // With "~" a channel gets its new text without being shown, so in the pass from hidden
        // actions it must stay hidden. The fill-level display is sent 8630 here, not the product's
        // own code.
        r.push_back(rowRange("5520 (Kormo)", 5520, "Kormo-5520 v.1.252", "Pexa2340_outputConfiguration", 1.5f, 256,
                             {"~channel 1 (250 Mhz EU)", "~channel 2 (100 Mhz UK)", "~channel 3 (100 Mhz US)", "-",
                              "=", "=", "=", "="},
                             "===", 8630));
        r.push_back(row86X0("8630", 8630, "Pexa-8630 v.1.252", 8630));
        // The 8640 passes 8630 to the fill-level display, so the last argument can't simply be
        // derived from the code.
        r.push_back(row86X0("8640", 8640, "Pexa-8640 v.1.252", 8630));
        r.push_back(row86X0("8650", 8650, "Pexa-8650 v.1.252", 8650));
        r.push_back(row86X0("8660", 8660, "Pexa-8660 v.1.252", 8660));
        r.push_back(row86X0("8670", 8670, "Pexa-8670 v.1.252", 8670));
        r.push_back({"8680", 8680, "Pexa-8680 v.1.252", {"Raw Signals", "Detection", "Output 1", "Output 2", "Output 3"},
                     "Pexa8680_outputConfiguration", 3, {0, {}, 1, 1.5f, 3, 256},
                     {"+Channel 1 (61,1 GHz)", "+Channel 2 (61,2 Ghz)", "+Channel 3 (61,3 Ghz)",
                      "+Channel 4 (61,4 Ghz)", "=", "=", "=", "="},
                     "-+-", Untouched});
        r.push_back(row86X0("8710", 8710, "Pexa-8710 v.1.252", 8710));
        // Starts from the shared row and replaces what differs: one output view, and so a single
        // Output tab. The processing values, channels and menu stay those of the family.
        Row r8830 = row86X0("8830", 8830, "Pexa-8830 v.1.252", 8830);
        r8830.tabs = QStringList{"Raw Signals", "Detection", "Output 1", "Fill Level", "History", "LCD Display"};
        r8830.views = 1;
        r.push_back(r8830);
        r.push_back(rowRange("9150", 9150, "Pexa-9150 v.1.252", "Pexa2340_outputConfiguration", 0.15f, 1024,
                             {"+channel 1 (6 Ghz)", "+channel 2 (1 Ghz)", "-", "-", "=", "=", "=", "="}, "=+=",
                             9150));
        r.push_back({"-1 (none)", -1, nullptr, {}, nullptr, -1, none, channelsUntouched, "===", Untouched});
        return r;
    }();
    return table;
}

// Spin boxes that tell how many receivers their signal has.
class CountingSpinBox : public bouncingSpinBox
{
public:
    using bouncingSpinBox::bouncingSpinBox;
    // QObject::receivers() is protected, so counting the connections of a box takes a subclass.
    // The signal has to be named through SIGNAL(), as receivers() works on the string form.
    int links() const { return receivers(SIGNAL(signalBouncingEnable(bool))); }
};

class CountingDoubleSpinBox : public bouncingDoubleSpinBox
{
public:
    using bouncingDoubleSpinBox::bouncingDoubleSpinBox;
    int links() const { return receivers(SIGNAL(signalBouncingEnable(bool))); }
};

} // namespace

class tst_productsetup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Installed before the window is made, so that warnings from its construction and first
        // setup are caught as well.
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);   // a view's confirmation box gets its default answer
        m_window.reset(new W);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Confirms that the bit pattern gives the intended float before the table relies on it.
        QCOMPARE(dv2330, 1.9482021e-19f);
    }

    void init()
    {
        W *w = m_window.get();
        // One window serves all tests, so whatever a test may have switched has to be put back
        // here. Channel 2 and firmware 2.000 are what the product table's factors and FFT lengths
        // assume.
        A::setPlaybackMode(w, false);
        A::ui(w)->actionActivate_signal_processing_debugging->setChecked(false);
        Pexa2310_parameter_t &block = A::sensorParametersToChange(w);
        setFirmware(w, 2, 0);
        block.frequencyChannel = 2;
        block.modulation = Pexa_2310_MODULATION_FMCW_DOWN;
        block.bootloaderVersion = {0, 0, 0};
    }

    // Runs after each data row, so a Qt warning is reported with the row that raised it.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        // The window goes while the guard is still in place. Warnings raised by its destruction
        // then show up in the comparison that follows.
        m_window.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    void everyProductCode_data()
    {
        QTest::addColumn<int>("row");
        for (size_t i = 0; i < rows().size(); ++i)
            QTest::newRow(rows()[i].name) << int(i);
    }

    // Twice per code: from visible actions with the debugging action checked,
    // and from hidden actions with it unchecked (kind 8, the same length).
    void everyProductCode()
    {
        QFETCH(int, row);
        const Row &r = rows()[size_t(row)];
        W *w = m_window.get();

        // Two starting states are needed to tell a forced result from an untouched one. An action
        // that is visible after starting visible may have been shown or just left alone; the
        // second pass decides which.
        for (bool before : {true, false}) {
            const QString pass = before ? QStringLiteral("after visible actions") : QStringLiteral("after hidden actions");
            A::ui(w)->actionActivate_signal_processing_debugging->setChecked(before);
            w->slotSetupProduct(2310);   // a known state for the codes that change nothing
            // The placeholders are written after the 2310 setup, which would otherwise overwrite
            // them. Whatever still reads "before" later was not touched by the setup under test.
            w->setWindowTitle(QStringLiteral("before"));
            for (int i = 0; i < 8; ++i) {
                channelActions(w)[i]->setText(beforeText(i));
                channelActions(w)[i]->setVisible(before);
            }
            for (QAction *action : menuActions(w))
                action->setVisible(before);
            // The cast carries a value that is no product code. It must come after the 2310 setup
            // and before the tested one, or it would prove nothing.
            A::fillLevel(w)->slotSetProductInfo(Pexa2310_product_defines_t(Untouched));
            const QStringList tabsBefore = tabTexts(w);
            const QList<PexaOutputConfiguration *> viewsBefore = A::outputViews(w);
            const quint16 codeBefore = A::sensorParameters(w).productCode;
            // The counters keep running over the life of the processing object, so the state
            // before the setup is saved and the differences are compared.
            const Calls callsBefore = A::processing(w)->setupCalls();

            w->slotSetupProduct(r.code);

            QCOMPARE(w->windowTitle(), r.title ? QString::fromLatin1(r.title) : QStringLiteral("before"));
            // The stored code changes even for the unknown code 1; with -1 it stays at 2310 from
            // the setup above.
            QCOMPARE(A::sensorParameters(w).productCode, r.code == -1 ? codeBefore : quint16(r.code));
            const QStringList tabs = tabTexts(w);
            QCOMPARE(tabs, r.tabs.isEmpty() ? tabsBefore : r.tabs);
            // A tab whose text is missing from the map would have no state to switch to, so a
            // renamed tab fails here even if the row was changed along with it.
            for (const QString &text : tabs)
                QVERIFY2(tabMapTexts.contains(text), qPrintable(text));

            const QList<PexaOutputConfiguration *> views = A::outputViews(w);
            if (r.viewClass) {
                QCOMPARE(views.size(), r.views);
                // The meta object gives the class the view really has, although the list holds
                // base pointers. QCOMPARE compares the two names as strings, not as addresses.
                for (PexaOutputConfiguration *view : views)
                    QCOMPARE(view->metaObject()->className(), r.viewClass);
            } else {
                // Compares pointers: recreating views of the same class would also fail.
                QCOMPARE(views, viewsBefore);
            }

            // P and S as the processing object received them, and the window's copies.
            const Calls calls = A::processing(w)->setupCalls();
            const Processing &p = r.processing;
            // For a 2310 this is one FSK call and no FMCW call, for a 2340 the reverse. The 2330
            // row expects two FSK calls, and the values compared below are then those of the last
            // one.
            QCOMPARE(calls.fskCalls - callsBefore.fskCalls, p.fskCalls);
            QCOMPARE(calls.fmcwCalls - callsBefore.fmcwCalls, p.fmcwCalls);
            if (p.fskCalls) {
                const float sent[] = {calls.s_f32_dv, calls.s_f32_rd, calls.s_f32_rm, calls.s_f32_ru};
                const FskParameters kept = A::fskParameters(w);
                const float window[] = {kept.s_f32_dv, kept.s_f32_rd, kept.s_f32_rm, kept.s_f32_ru};
                for (int i = 0; i < 4; ++i) {
                    // QCOMPARE allows floats a small relative error. That tolerance shrinks to
                    // nothing at zero, so the three 0.0f factors of the 2440 must be exactly zero.
                    QCOMPARE(sent[i], p.fsk[i]);
                    QCOMPARE(window[i], p.fsk[i]);
                }
            }
            if (p.fmcwCalls) {
                QCOMPARE(calls.s_f32_dr, p.fmcw);
                QCOMPARE(A::fmcwFactor(w), p.fmcw);
            }
            if (p.kind < 0) {
                QCOMPARE(calls.stateCalls, callsBefore.stateCalls);
            } else {
                QCOMPARE(calls.stateCalls, callsBefore.stateCalls + 1);
                // Example for the 2340: kind 3 in the first pass, where debugging is checked, and
                // 8 in the second. The FFT length is 256 in both.
                QCOMPARE(int(calls.kind), before ? p.kind : 8);
                QCOMPARE(calls.fftLength, p.fft);
            }

            // Starts from "nothing changed" and lets the marker override it. Channel 5 of a 2310
            // has "?": in the first pass it stays visible as "before 5", in the second it becomes
            // visible as "channel 5 (EU only)".
            for (int i = 0; i < 8; ++i) {
                const QString &expected = r.channels[i];
                const QChar change = expected.at(0);
                const QString text = expected.mid(1);
                bool visible = before;
                QString actionText = beforeText(i);
                if (change == '-') {
                    visible = false;
                } else if (change == '+' || (change == '?' && !before)) {
                    visible = true;
                    actionText = text;
                } else if (change == '~') {
                    actionText = text;
                }
                QAction *action = channelActions(w)[i];
                QVERIFY2(action->isVisible() == visible, qPrintable(pass + " channel " + QString::number(i + 1)));
                QCOMPARE(action->text(), actionText);
            }
            for (int i = 0; i < 3; ++i) {
                const char change = r.menu[i];
                // With '=' the action keeps the visibility this pass gave it; with '+' or '-' the
                // result is the same in both passes.
                const bool visible = change == '=' ? before : change == '+';
                QVERIFY2(menuActions(w)[i]->isVisible() == visible, qPrintable(pass + " " + menuActions(w)[i]->text()));
            }
            // Rows marked Untouched must still show the planted 9999 here.
            QCOMPARE(int(A::fillLevel(w)->productCode()), r.fillLevel);
        }
    }

    // The links that differ between the families, on the first output view
    // (the range display's smoothing links on it alone).
    void familyLinks_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("2310") << 2310 << QStringList{"velocity", "range area", "units out", "speed gauge"};
        QTest::newRow("2330") << 2330 << QStringList{"velocity", "range area", "units out", "speed gauge"};
        QTest::newRow("2440") << 2440 << QStringList{"velocity", "direction", "units out", "speed gauge"};
        QTest::newRow("8680") << 8680 << QStringList{"units out"};
        QTest::newRow("2340") << 2340 << QStringList{"units out", "fill level"};
        QTest::newRow("5520") << 5520 << QStringList{"fill level"};
        QTest::newRow("9150") << 9150 << QStringList{"units out", "fill level"};
        QTest::newRow("8640") << 8640 << QStringList{"range area", "units out", "fill level"};
        QTest::newRow("8630")
            << 8630 << QStringList{"range area", "smoothing", "interface correction", "units out", "fill level"};
        QTest::newRow("8830")
            << 8830 << QStringList{"range area", "smoothing", "interface correction", "units out", "fill level"};
    }

    void familyLinks()
    {
        QFETCH(int, code);
        QFETCH(QStringList, links);
        W *w = m_window.get();
        w->slotSetupProduct(code);
        const QList<PexaOutputConfiguration *> views = A::outputViews(w);
        QObject *protocol = A::protocol(w);
        QObject *processing = A::processing(w);
        struct Link {
            const char *name;
            QObject *sender;
            const char *signal;
            QObject *receiver;
            const char *slot;
        };
        // Removes the link if it exists; a view class without the signal or
        // slot has none. The signal reaches no other slot of the receiver.
        auto linked = [](const Link &l) {
            // indexOfSignal() and indexOfSlot() find normalized signatures only, so a stray space
            // in the table would otherwise look like a missing method.
            const QByteArray signal = QMetaObject::normalizedSignature(l.signal);
            const QByteArray slot = QMetaObject::normalizedSignature(l.slot);
            // Checked first because the table is applied to all view classes, and asking Qt to
            // disconnect an unknown signal prints a warning, which the guard would report.
            if (l.sender->metaObject()->indexOfSignal(signal) < 0 || l.receiver->metaObject()->indexOfSlot(slot) < 0)
                return false;
            // The "2" is the prefix that SIGNAL() puts before a signature. With no slot named, all
            // connections from this signal to this receiver are removed, and true means there was
            // at least one. Asking destroys the link, so each can be tested once per setup.
            return QObject::disconnect(l.sender, QByteArray("2" + signal).constData(), l.receiver, nullptr);
        };
        auto linksOf = [&](PexaOutputConfiguration *v) {
            return QList<Link>{
                {"velocity", v, "setVelocityOutput(float32_t,float32_t,uint16_t,uint32_t)", processing,
                 "setVelocityOutput(float32_t,float32_t,uint16_t,uint32_t)"},
                {"direction", v, "setDetectionDirection(uint16_t)", processing, "setDetectionDirection(uint16_t)"},
                {"range area", protocol, "signalRangeArea(ushort)", v, "slotRangeAreaChanged(quint16)"},
                {"smoothing", A::range(w), "signalRangeFilterChanged(sint32_it)", v, "slotRangeFilterChanged(sint32_it)"},
                {"interface correction", protocol,
                 "signalGetCurrentIfCorrectionParams(saveLocation_t,float32_t,float32_t,float32_t,float32_t)", v,
                 "slotReceiveCurrentInterfaceCorrectionParams(saveLocation_t,float32_t,float32_t,float32_t,float32_t)"},
                {"units out", v, "signalUpdateUnitParamsInGUI(unitParameter)", A::unitSettings(w),
                 "slotUpdateUnitParamsInGUI(unitParameter)"},
                {"speed gauge", v, "signalVelocityInformation(double,double)", A::speedGauge(w),
                 "slotConfigureTachometer(double,double)"},
                {"fill level", v, "signalRangeInformation(double,double)", A::fillLevel(w),
                 "slotConfigureFillLevel(double,double)"},
            };
        };
        // Compares both ways: a link that is expected but absent fails, and so does one that
        // exists without being listed.
        for (const Link &l : linksOf(views.first()))
            QVERIFY2(linked(l) == links.contains(QLatin1String(l.name)), l.name);
        for (int i = 1; i < views.size(); ++i) {
            for (const Link &l : linksOf(views.at(i))) {
                // These three may be connected to the first view alone. For the 8630, views 2 and
                // 3 must still have range area, interface correction and units out, but not
                // smoothing or fill level. The 8830 has one view, so the loop doesn't run for it.
                const bool firstOnly = !qstrcmp(l.name, "smoothing") || !qstrcmp(l.name, "speed gauge")
                    || !qstrcmp(l.name, "fill level");
                QVERIFY2(linked(l) == (links.contains(QLatin1String(l.name)) && !firstOnly), l.name);
            }
        }
    }

    // FMCW factor by the sensor's channel, live.
    void fmcwFactorByChannel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("channel");
        QTest::addColumn<float>("factor");
        // Where the channel text names a width in GHz, factor times width is 0.15: 0.025 x 6 for
        // channel 1 of the 9150, 0.075 x 2.0 for the 2380, 0.6 x 0.25 for the 5520.
        QTest::newRow("9150 channel 1") << 9150 << 1 << 0.025f;
        QTest::newRow("9150 channel 2") << 9150 << 2 << 0.15f;
        QTest::newRow("9150 channel 3") << 9150 << 3 << 0.15f;
        // A channel beyond the product's own gets the factor of channel 1, here 0.025. The 2380
        // does the same on channel 4, and the 2340 on channel 0.
        QTest::newRow("9150 channel 4") << 9150 << 4 << 0.025f;
        QTest::newRow("2380 channel 1") << 2380 << 1 << 0.075f;
        QTest::newRow("2380 channel 2") << 2380 << 2 << 0.15f;
        QTest::newRow("2380 channel 3") << 2380 << 3 << 0.3f;
        QTest::newRow("2380 channel 4") << 2380 << 4 << 0.075f;
        QTest::newRow("2340 channel 0") << 2340 << 0 << 0.6f;
        QTest::newRow("2340 channel 3") << 2340 << 3 << 1.5f;
        QTest::newRow("5520 channel 1") << 5520 << 1 << 0.6f;
        QTest::newRow("8680 channel 3") << 8680 << 3 << 1.5f;
        QTest::newRow("8830 channel 4") << 8830 << 4 << 0.6f;
    }

    void fmcwFactorByChannel()
    {
        QFETCH(int, code);
        QFETCH(int, channel);
        QFETCH(float, factor);
        W *w = m_window.get();
        // Must be set before the setup, which takes the channel from this block to choose the
        // factor.
        A::sensorParametersToChange(w).frequencyChannel = quint16(channel);
        w->slotSetupProduct(code);
        QCOMPARE(A::processing(w)->setupCalls().s_f32_dr, factor);
        QCOMPARE(A::fmcwFactor(w), factor);
    }

    // The settings of old output i go to new output i of the same class, the
    // detection view's with the first; live, the sensor's values follow.
    void keptSettingsAcrossResetup_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("playback");
        // The number of output records carried over. It is 3 when old and new product share a view
        // class and 0 when the class changes, as from 2310 to 8680.
        QTest::addColumn<int>("kept");
        QTest::newRow("2310 again, live") << 2310 << 2310 << false << 3;
        QTest::newRow("2310 again, playback") << 2310 << 2310 << true << 3;
        QTest::newRow("2340 to 5520 (same class), playback") << 2340 << 5520 << true << 3;
        // Three records are kept, but the 8830 has a single view, so the other two find no place.
        QTest::newRow("8630 to 8830, live") << 8630 << 8830 << false << 3;
        QTest::newRow("8630 to 8830, playback") << 8630 << 8830 << true << 3;
        QTest::newRow("2310 to 8680, playback") << 2310 << 8680 << true << 0;
        QTest::newRow("2310 to 2440, live") << 2310 << 2440 << false << 0;
    }

    void keptSettingsAcrossResetup()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, playback);
        QFETCH(int, kept);
        W *w = m_window.get();
        DetectionConfiguration *det = A::detectionView(w);
        A::setPlaybackMode(w, playback);
        w->slotSetupProduct(from);

        QList<outputSettings> mine;
        for (PexaOutputConfiguration *view : A::outputViews(w)) {
            // The output number goes into each value, so settings that end up on the wrong output
            // show as a difference.
            const int i = int(view->outputNumber());
            outputSettings s;
            s.targetAlgorithm = 3 + i;
            s.singleTargetFilter = true;
            s.alpha = 10.0f + i;
            s.rangeMin = 1.0f + i;
            s.rangeMax = 20.0f + i;
            s.velocityMin = 2.0f + i;
            s.velocityMax = 30.0f + i;
            s.qualityMin = 2.0f + i;
            s.qualityMax = 60.0f + i;
            view->setOutputSettings(s);
            mine << s;
        }
        detectionParameters_t myDetection;
        myDetection.thresholdAlpha_dB = 31;
        myDetection.thresholdBeta_dB = 4;
        myDetection.marginLeft_dB = 2;
        myDetection.rampBins = 12;
        myDetection.lineFilter1Enabled = true;
        myDetection.lineFilter1Frequency = 50;
        myDetection.lineFilter1Offset = 6;
        det->setDetectionParameterValues(myDetection);

        // The sensor's values, which a live setup applies.
        Pexa2310_parameter_t &block = A::sensorParametersToChange(w);
        Pexa2310_output_t *records[] = {&block.output1, &block.output2, &block.output3};
        // The sensor's ranges, qualities and velocities are chosen to differ from the ones set on
        // the views above. The result then tells which of the two sources was applied last.
        for (int i = 0; i < 3; ++i) {
            Pexa2310_output_t &o = *records[i];
            o.minRange = 10.0f + i;
            o.maxRange = 40.0f + i;
            o.minSignalQuality = 7.0f + i;
            o.maxSignalQuality = 70.0f + i;
            o.minVelocity = 1.0f + i;   // m/s, shown as km/h
            o.maxVelocity = 10.0f + i;
            // A weight of 40 is expected to appear as an alpha of 60 in the live case below.
            o.filterWeight = 40;
            o.enabled = 1;
            o.signal = 2;   // range based, median: "median range"
            o.filter = 2;
        }
        block.thresholdAlpha_dB = 17.4f;
        block.thresholdBeta_dB = 3.0f;
        block.thresholdMarginLeft_dB = 1.0f;
        block.thresholdMarginRight_dB = 1.0f;
        block.thresholdOffset_dB = 0.0f;
        block.thresholdBins = 9;

        // Attached after the test's own detection values were set, so it records what the second
        // setup sends and nothing earlier.
        QSignalSpy alpha(det, &DetectionConfiguration::signalThresholdAlphaChanged_dB);
        w->slotSetupProduct(to);

        // Counts the records held, not the views that received one.
        QCOMPARE(A::keptOutputSettings(w).size(), kept);
        const QList<PexaOutputConfiguration *> views = A::outputViews(w);
        for (int i = 0; i < views.size(); ++i) {
            outputSettings expected;   // construction defaults when nothing is kept
            if (i < kept)
                expected = mine.at(i);
            // Live, the sensor's values replace the kept ones, and they apply even when nothing
            // was kept. Example for the second output: range 11 to 41 and velocity 2 x 3.6 = 7.2
            // to 11 x 3.6 = 39.6. The adjustments by view class come afterwards, because they
            // override some of these.
            if (!playback) {
                expected.rangeMin = 10.0f + i;
                expected.rangeMax = 40.0f + i;
                expected.qualityMin = 7.0f + i;
                expected.qualityMax = 70.0f + i;
                expected.velocityMin = (1.0f + i) * 3.6f;
                expected.velocityMax = (10.0f + i) * 3.6f;
                expected.alpha = 60.0f;
            }
            // The full view shows what the sensor reports (live), or has the
            // filter switched off by the push to processing (playback).
            if (qobject_cast<Pexa2310_outputConfiguration *>(views.at(i))) {
                // The code 4 stands for the "median range" that the block's signal 2 and filter 2
                // describe. In playback the kept algorithm remains.
                if (!playback)
                    expected.targetAlgorithm = 4;
                expected.singleTargetFilter = !playback;
            }
            // The 2340 view keeps no velocity window; playback's push to
            // processing switches its single-target filter off.
            if (qobject_cast<Pexa2340_outputConfiguration *>(views.at(i))) {
                // Applies live as well, where it overrides the converted sensor velocities set
                // just above.
                expected.velocityMin = expected.velocityMax = 0.0f;
                if (playback) {
                    expected.singleTargetFilter = false;
                    expected.targetAlgorithm = 1;
                }
            }
            // The 86X0 view has no velocity window (the record keeps its
            // initial values) and its code is 1 while the box is unchecked.
            if (qobject_cast<Pexa8630_outputConfiguration *>(views.at(i))) {
                // A default-constructed record supplies the initial values, so the expectation
                // follows the type if its defaults change.
                expected.velocityMin = outputSettings().velocityMin;
                expected.velocityMax = outputSettings().velocityMax;
                expected.targetAlgorithm = playback ? 1 : 4;
                expected.singleTargetFilter = !playback;
            }
            // The 8680 view has no range window; it opens its velocity and
            // signal windows at construction, and a range based report shows
            // "highest amplitude" with the box checked.
            if (qobject_cast<Pexa8680_outputConfiguration *>(views.at(i))) {
                // Reached by the 2440 row too, since that product uses the same view class. In the
                // live case the sensor's velocity and quality values replace the opened windows;
                // the range stays at its defaults in both.
                expected.rangeMin = outputSettings().rangeMin;
                expected.rangeMax = outputSettings().rangeMax;
                if (playback) {
                    expected.velocityMin = 0.0f;
                    expected.velocityMax = 250.0f;
                    expected.qualityMin = 0.0f;
                    expected.qualityMax = 250.0f;
                } else {
                    expected.targetAlgorithm = 2;
                    expected.singleTargetFilter = true;
                }
            }
            QCOMPARE(describe(views.at(i)->getOutputSettings()), describe(expected));
        }

        // The detection view: its own values back (step 7), then live the
        // sensor's. The alpha of 31 was taken as 30, the slider's limit.
        QList<float> alphas;
        for (const QList<QVariant> &args : alpha)
            alphas << args.at(0).toFloat();
        detectionParameters_t sensor;
        // The block holds 17.4, but the view is expected to report the slider's whole number.
        sensor.thresholdAlpha_dB = 17;
        sensor.thresholdBeta_dB = 3;
        sensor.marginLeft_dB = 1;
        sensor.marginRight_dB = 1;
        sensor.rampBins = 9;
        detectionParameters_t mineAsShown = myDetection;
        mineAsShown.thresholdAlpha_dB = 30;
        // Restored controls hold their values already, so only the record's
        // signals go out; live, the alpha slider moves to 17 (a change),
        // then the block's 17.4 follows.
        const QList<float> restored = kept ? QList<float>{30.0f} : QList<float>{};
        // Worked through: 2310 to 2310 live gives 30, 17, 17.4; 2310 to 2440 live gives 17, 17.4,
        // as nothing is restored; 2310 to 8680 in playback gives an empty list.
        const QList<float> live = restored + QList<float>{17.0f, 17.4f};
        QCOMPARE(alphas, playback ? restored : live);
        // In playback the view must show the test's own values even when no output settings were
        // kept. It is the same view before and after the setup, so it still holds them.
        QCOMPARE(describe(det->getDetectionParameters()), describe(playback ? mineAsShown : sensor));
    }

    // The detection view takes the code of its layout, not the sensor's.
    void detectionLayoutByProduct_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("viewCode");
        QTest::addColumn<bool>("lineFilters");
        QTest::addColumn<bool>("rangeMenu");
        QTest::addColumn<bool>("binsAxis");
        // Several products share one layout: the 2390 and 2410 use that of the 2310, the 9150 and
        // 2380 that of the 2340.
        QTest::newRow("2390") << 2390 << 2310 << true << false << true;
        QTest::newRow("2410") << 2410 << 2310 << true << false << true;
        QTest::newRow("9150") << 9150 << 2340 << false << true << true;
        QTest::newRow("2380") << 2380 << 2340 << false << true << true;
        QTest::newRow("8650") << 8650 << 8650 << false << true << true;
        QTest::newRow("8830") << 8830 << 8830 << false << true << false;
    }

    void detectionLayoutByProduct()
    {
        QFETCH(int, code);
        QFETCH(int, viewCode);
        QFETCH(bool, lineFilters);
        QFETCH(bool, rangeMenu);
        QFETCH(bool, binsAxis);
        W *w = m_window.get();
        w->slotSetupProduct(code);
        DetectionConfiguration *det = A::detectionView(w);
        QCOMPARE(DetectionConfigurationTestAccess::productCode(det), viewCode);
        // Only the 8830 switches to a range axis (and none back: the window is shared).
        if (!binsAxis)
            QVERIFY(!DetectionConfigurationTestAccess::binsAxis(det));
        // Compares the names the view gives for itself with those the static overload gives for
        // the layout's code, so a view left on the previous product's layout fails.
        QCOMPARE(det->widgetNamesForProduct(), DetectionConfiguration::widgetNamesForProduct(viewCode));
        if (viewCode == 2310)
            QCOMPARE(det->widgetNamesForProduct().size(), 9);
        // isHidden() reports the box's own flag. isVisible() would also be false whenever the
        // detection tab is not the current one.
        QCOMPARE(!DetectionConfigurationTestAccess::ui(det)->lineFilter1_checkBox->isHidden(), lineFilters);
        QCustomPlot *plot = DetectionConfigurationTestAccess::plot(det);
        // Emitting the plot's signal directly opens the menu without a real mouse event. A layout
        // without a range menu must create no QMenu under the plot.
        emit plot->customContextMenuRequested(QPoint(20, 20));
        QPointer<QMenu> menu = plot->findChild<QMenu *>();
        QCOMPARE(!menu.isNull(), rangeMenu);
        if (menu) {
            menu->close();
            // The QPointer turns null once the menu is deleted, which needs the event loop to run.
            // Waiting for it keeps a leftover menu from being found by the next row.
            QTRY_VERIFY(menu.isNull());
        }
    }

    // Playback: the new views hear signalPlayBackMode(true) (the 2440 twice)
    // and keep their settings; the detection view's link to the processing
    // object's initialisation is made once.
    void playbackAnnouncedToNewViews_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("announcements");
        QTest::newRow("2310") << 2310 << 1;
        QTest::newRow("2 (Vandro)") << 2 << 1;
        QTest::newRow("2440") << 2440 << 2;
        QTest::newRow("2340") << 2340 << 1;
        QTest::newRow("8680") << 8680 << 1;
        QTest::newRow("8830") << 8830 << 1;
    }

    void playbackAnnouncedToNewViews()
    {
        QFETCH(int, code);
        QFETCH(int, announcements);
        W *w = m_window.get();
        A::setPlaybackMode(w, true);
        // A marker: if the setup applied the sensor's block during playback, the first view would
        // report 100 instead of 0.
        A::sensorParametersToChange(w).output1.minRange = 100.0f;

        // The first setup brings the window to this product. The spy is attached after it, so the
        // count covers a repeated setup alone.
        w->slotSetupProduct(code);
        QSignalSpy announced(w, &W::signalPlayBackMode);
        w->slotSetupProduct(code);
        QCOMPARE(announced.count(), announcements);
        for (const QList<QVariant> &args : announced)
            QCOMPARE(args.at(0).toBool(), true);

        const QList<PexaOutputConfiguration *> views = A::outputViews(w);
        QVERIFY(!views.isEmpty());
        for (PexaOutputConfiguration *view : views)
            QCOMPARE(view->getOutputSettings().rangeMin, 0.0f);   // no sensor values applied

        // Each library start sends the detection view's values once.
        QSignalSpy alpha(A::detectionView(w), &DetectionConfiguration::signalThresholdAlphaChanged_dB);
        // Two setups have run by now. A connection made anew in each of them would send the values
        // twice, so a count of 1 shows that it isn't doubled.
        emit A::processing(w)->signalProcessingInitialised(true);
        QCOMPARE(alpha.count(), 1);

        // disconnect() returns true only if the connection existed, which makes it a check that
        // each new view really listens to the window.
        for (PexaOutputConfiguration *view : views)
            QVERIFY(QObject::disconnect(w, &W::signalPlayBackMode, view, &PexaOutputConfiguration::slotPlayBackMode));
    }

    // The recording names its product before its channel: the factor follows
    // the channel when it arrives.
    void recordedChannelFactor_data()
    {
        QTest::addColumn<bool>("playback");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("previous");
        // The channel as the recording gives it, with -1 for a recording that names none. The
        // previous one is the channel already in the block when the product is set up.
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("factorCalls");
        QTest::addColumn<float>("factor");
        // The setup on channel 1 sends 0.6; the recorded channel 2 then has to bring exactly one
        // more call, with 1.5.
        QTest::newRow("2340, channel 1 then 2") << true << 2340 << 1 << 2 << 1 << 1.5f;
        QTest::newRow("8680, channel 2 then 1") << true << 8680 << 2 << 1 << 1 << 0.6f;
        QTest::newRow("9150, channel 1 then 3") << true << 9150 << 1 << 3 << 1 << 0.15f;
        QTest::newRow("2380, channel 1 then 3") << true << 2380 << 1 << 3 << 1 << 0.3f;
        QTest::newRow("8830, channel 3 then 4") << true << 8830 << 3 << 4 << 1 << 0.6f;
        QTest::newRow("2310 (FSK): no factor") << true << 2310 << 1 << 2 << 0 << 0.0f;
        QTest::newRow("2340, no channel") << true << 2340 << 1 << -1 << 0 << 0.6f;
        // Live, the channel call must not send a factor, so the 0.6 from channel 1 stays although
        // channel 2 is passed.
        QTest::newRow("2340 live: no factor") << false << 2340 << 1 << 2 << 0 << 0.6f;
    }

    void recordedChannelFactor()
    {
        QFETCH(bool, playback);
        QFETCH(int, code);
        QFETCH(int, previous);
        QFETCH(int, recorded);
        QFETCH(int, factorCalls);
        QFETCH(float, factor);
        W *w = m_window.get();
        A::setPlaybackMode(w, playback);
        A::sensorParametersToChange(w).frequencyChannel = quint16(previous);
        w->slotSetupProduct(code);
        // Taken after the setup, so the call that the setup itself makes is not counted.
        const Calls before = A::processing(w)->setupCalls();

        QSignalSpy channelSignal(w, &W::signalSetChannel);
        w->slotSetupChannel(recorded);

        const Calls after = A::processing(w)->setupCalls();
        QCOMPARE(after.fmcwCalls - before.fmcwCalls, factorCalls);
        if (factorCalls) {
            QCOMPARE(after.s_f32_dr, factor);
            QCOMPARE(A::fmcwFactor(w), factor);
        }
        // Checked even without a factor call, to show that the old value was kept. A 2310 sends no
        // FMCW factor, so the window may still hold one from an earlier test, and the 0.0 in its
        // row is not compared.
        if (code != 2310)
            QCOMPARE(A::fmcwFactor(w), factor);
        // The window passes the channel on once in all cases except playback without a recorded
        // channel.
        QCOMPARE(channelSignal.count(), recorded == -1 && playback ? 0 : 1);
        // Channels count from 1 and the actions from 0, so channel 2 must have checked the action
        // at index 1.
        if (playback && recorded > 0) {
            QCOMPARE(int(A::sensorParameters(w).frequencyChannel), recorded);
            QVERIFY(channelActions(w)[recorded - 1]->isChecked());
        }
    }

    // Channels 5 to 8 from firmware 1.310, FFT 2048 from 2.0 (2310 family),
    // the 8830's range-display sub-widget above 1.008.
    void firmwareRules_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("channels5to8");
        QTest::addColumn<int>("fft");
        QTest::addColumn<bool>("subWidget");
        QTest::newRow("2310 1.309") << 2310 << 1 << 309 << 3 << false << 1024 << false;
        QTest::newRow("2310 1.310") << 2310 << 1 << 310 << 3 << true << 1024 << false;
        QTest::newRow("2310 2.000") << 2310 << 2 << 0 << 3 << true << 2048 << false;
        // The minor part alone is higher than 310 here, but the major part is 0: the version has
        // to be compared as a whole.
        QTest::newRow("2310 0.900") << 2310 << 0 << 900 << 3 << false << 1024 << false;
        QTest::newRow("2320 1.400") << 2320 << 1 << 400 << 3 << true << 1024 << false;
        QTest::newRow("2330 1.309") << 2330 << 1 << 309 << 3 << false << 1024 << false;
        // The 2440 follows the channel rule of the 2310 family but not its FFT rule: the length is
        // 2048 even below firmware 2.0.
        QTest::newRow("2440 1.309") << 2440 << 1 << 309 << 3 << false << 2048 << false;
        QTest::newRow("2440 1.310") << 2440 << 1 << 310 << 3 << true << 2048 << false;
        QTest::newRow("8830 1.008") << 8830 << 1 << 8 << 3 << false << 256 << false;
        QTest::newRow("8830 1.009") << 8830 << 1 << 9 << 3 << false << 256 << true;
        // Its minor part of 1 is smaller than the 8 of 1.008, yet with two decimals it means
        // 1.010. A comparison that ignores the decimals would fail this row.
        QTest::newRow("8830 1.01 (two decimals)") << 8830 << 1 << 1 << 2 << false << 256 << true;
        // Newer than 1.008 and still without the sub-widget, as the rule belongs to the 8830.
        QTest::newRow("8630 2.000") << 8630 << 2 << 0 << 3 << false << 256 << false;
    }

    void firmwareRules()
    {
        QFETCH(int, code);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, decimals);
        QFETCH(bool, channels5to8);
        QFETCH(int, fft);
        QFETCH(bool, subWidget);
        W *w = m_window.get();
        A::ui(w)->actionActivate_signal_processing_debugging->setChecked(true);
        setFirmware(w, quint16(major), quint16(minor), quint16(decimals));
        // Hidden beforehand because the texts of channels 5 to 8 are rewritten when the setup
        // finds them hidden. If the firmware is too old, both the hidden state and the placeholder
        // must remain.
        for (int i = 4; i < 8; ++i) {
            channelActions(w)[i]->setVisible(false);
            channelActions(w)[i]->setText(beforeText(i));
        }
        // Set to the opposite of what the row expects, so the test passes only if the setup
        // changes it itself.
        A::range(w)->setSubWidgetVisible(!subWidget);

        w->slotSetupProduct(code);

        const QStringList texts = {"channel 5 (EU only)", "channel 6 (EU only)", "channel 7 (US only)",
                                   "channel 8 (US only)"};
        for (int i = 4; i < 8; ++i) {
            QCOMPARE(channelActions(w)[i]->isVisible(), channels5to8);
            QCOMPARE(channelActions(w)[i]->text(), channels5to8 ? texts.at(i - 4) : beforeText(i));
        }
        QCOMPARE(int(A::processing(w)->setupCalls().fftLength), fft);
        // The other products are left out; for them the widget may keep the state given above.
        if (code == 8830 || code == 8630)
            QCOMPARE(A::range(w)->subWidgetVisible(), subWidget);
    }

    // A change held back in a spin box inside a view disables the EEPROM
    // button; however often the window is set up, one link per box.
    void eepromButtonFollowsBouncingSpinBoxes()
    {
        W *w = m_window.get();
        QPushButton *eeprom = A::ui(w)->writeEEProm_Button;
        // The boxes are placed inside views that outlive a setup, and before the setups run,
        // because a setup looks for the spin boxes that exist at that moment.
        auto *box = new CountingSpinBox(A::rawSignalView(w));
        auto *doubleBox = new CountingDoubleSpinBox(A::detectionView(w));

        // Covers a repeated product and changes between families. Linking without a check would
        // leave four connections per box here.
        for (int code : {2310, 2310, 2340, 8830})
            w->slotSetupProduct(code);
        QCOMPARE(box->links(), 1);
        QCOMPARE(doubleBox->links(), 1);

        // The meaning is inverted between the two: true says a change is being held back, so the
        // button must go off, and false releases it again.
        emit box->signalBouncingEnable(true);
        QVERIFY(!eeprom->isEnabled());
        emit box->signalBouncingEnable(false);
        QVERIFY(eeprom->isEnabled());
        emit doubleBox->signalBouncingEnable(true);
        QVERIFY(!eeprom->isEnabled());
        emit doubleBox->signalBouncingEnable(false);
        QVERIFY(eeprom->isEnabled());

        // An unknown code still links a box that appeared since.
        auto *late = new CountingSpinBox(A::fillLevel(w));
        // Code 1 changes no tabs or views, so this shows that the linking doesn't depend on a
        // known product. The older box must still have a single link.
        w->slotSetupProduct(1);
        QCOMPARE(late->links(), 1);
        QCOMPARE(box->links(), 1);

        // The window is shared with the other tests, so the extra boxes are taken out again.
        // Deleting a child also removes it from its parent, so the window won't delete it a second
        // time.
        delete box;
        delete doubleBox;
        delete late;
    }

private:
    // Members are destroyed in reverse order. If the window still exists at that point, it goes
    // before the dialogs and the guard, which it may need until its end.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<W> m_window;
};

QTEST_MAIN(tst_productsetup)
#include "tst_productsetup.moc"
