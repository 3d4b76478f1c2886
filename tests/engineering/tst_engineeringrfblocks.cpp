// The engineering window's RF hardware groups on a headless protocol object:
// one table of controls (what each button or box queues from the widgets
// beside it, with the acquisition stopped and running), the modulation kind
// signalled onward to the raw-signal view, and the read-backs of the muxout
// pin, the potentiometers and the transmit power.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <functional>
#include <memory>

#include "engineeringwindowfixture.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "rawsignalconfiguration.h"
#include "rendersupport.h"

namespace {

using buildertest::Acquisition;
using buildertest::describe;
using buildertest::Expect;
using F = EngineeringWindowFixture;
using Window = Pexa2310_EngineeringCommands;
using Protocol = Pexa2310_RS232_Read;

// Placed in the expected list itself, so the envelope rows demand this stop with the acquisition
// stopped as well as running, and envelopeCalibrationOrder demands it with the running flag false.
const Expect Stop(0xD1, 0x0001);

// Turns "0096" into the two bytes 00 96. fromHex skips characters that are not hex digits, so a
// typing error in a row shows up as a failed comparison.
QByteArray hexData(const char *hex) { return QByteArray::fromHex(hex); }

// Needed by the tests that emit a read-back on the protocol object and compare widgets on the next
// line. Call it once per fixture, because a second call would connect each pair again and run each
// slot twice.
void connectReadBacks(F &f)
{
    Protocol *p = &f.link();
    Window *w = &f.window;
    QObject::connect(p, &Protocol::signalTXPower, w, &Window::slotTXPower);
    QObject::connect(p, &Protocol::signalTXPowerMMIC, w, &Window::slotTXPowerMMIC);
    QObject::connect(p, &Protocol::signalPLLMuxOutPin, w, &Window::slotPLLMuxOutPin);
    QObject::connect(p, &Protocol::signalGetPotiValue, w, &Window::slotGetPotiValue);
}

// One control under test. controls() runs act on a new window, compares the queued commands with
// expect in their order, then calls check for effects that no command shows.
struct ControlRow {
    const char *name;
    std::function<void(F &)> act;   // set the widgets, then press
    QList<Expect> expect;
    // Empty by default so that a row can end after expect; controls() has to test it first, since
    // calling an empty std::function throws.
    std::function<void(F &)> check = {};
};

// Sets a check box, then presses the button.
std::function<void(F &)> checkAndPress(const char *box, bool checked, const char *button)
{
    // Captured by copy because the function is kept in the table long after this call returns. The
    // captured names are pointers to string literals, which last as long as the program.
    return [=](F &f) {
        f.find<QCheckBox>(box)->setChecked(checked);
        f.click(button);
    };
}

// The value passes through the box, whose range may change it before the button reads it: the beam
// rows set 0 and 8 and expect the commands for 1 and 7.
std::function<void(F &)> spinAndPress(const char *box, int value, const char *button)
{
    return [=](F &f) {
        f.find<QSpinBox>(box)->setValue(value);
        f.click(button);
    };
}

// For buttons that read nothing, or whose widgets are wanted as a new window shows them:
// "modulation 0" and "PA step 0" rely on the combo boxes starting at index 0.
std::function<void(F &)> press(const char *button)
{
    return [=](F &f) { f.click(button); };
}

// The payload is the offset times 100 in 16 bits: 1.5 gives 150 or 0x0096, 650 gives 65000 or
// 0xfde8, close to the 65535 limit. 0.29 has to give 29 or 0x001d, although 0.29 * 100 in double
// arithmetic falls just below 29 and would be cut to 28.
std::function<void(F &)> txOffset(double dB)
{
    return [=](F &f) {
        f.find<QDoubleSpinBox>("doubleSpinBox_TXPowerOffset")->setValue(dB);
        f.click("pushButton_23");
    };
}

// Expected D1 command with the payload as hex text: d1(0xEB07, "0111", 2000) stands for the
// payload bytes 01 11 and a timeout of 2000 ms. Rows that name no timeout or acquisition mode
// expect Normal and None.
Expect d1(int subCode, const char *data = "", int timeout = buildertest::Normal,
          Acquisition acquisition = Acquisition::None)
{
    return Expect(0xD1, subCode, hexData(data), timeout, 3, acquisition);
}

// Built on the first call, which comes from controls_data() at run time, so Stop is already
// constructed when the envelope rows copy it. The reference stays valid for the whole run and the
// order never changes, which lets controls() find a row again by its index.
const QList<ControlRow> &controlRows()
{
    static const QList<ControlRow> rows = {
        // "MMIC - BGT24ATR11 v3.0"
        {"mmic init", press("pushButton_mmic_init"), {d1(0xE200)}},
        {"mmic enable on", checkAndPress("checkBoxMMIC_enable", true, "pushButton_mmic_enable"), {d1(0xE201, "01")}},
        {"mmic enable off", checkAndPress("checkBoxMMIC_enable", false, "pushButton_mmic_enable"), {d1(0xE201, "00")}},
        {"mmic amux 5", spinAndPress("spinBox_MMIC_amux", 5, "pushButton_mmic_amux"), {d1(0xE202, "05")}},
        {"mmic div16", checkAndPress("checkBox_MMIC_div16", true, "pushButton_mmic_div16"), {d1(0xE203, "01")}},
        {"mmic div64k", checkAndPress("checkBox_MMIC_div64k", true, "pushButton_mmic_div64k"), {d1(0xE204, "01")}},
        {"mmic lo power", checkAndPress("checkBox_MMIC_lo_power", true, "pushButton_mmic_lo_power"),
         {d1(0xE205, "01")}},
        {"mmic tx reduction 7", spinAndPress("spinBox_MMIC_tx_power_reduction", 7, "pushButton_tx_reduction"),
         {d1(0xE206, "07")}},
        {"mmic tx power", checkAndPress("checkBox_MMIC_tx_power", true, "pushButton_tx_power"), {d1(0xE207, "01")}},
        {"mmic lna reduction",
         checkAndPress("checkBox_MMIC_lna_gain_reduction", true, "pushButton_lna_gain_reduction"),
         {d1(0xE208, "01")}},

        // "TxPower Parameter": hundredths of a dB, cut toward zero.
        {"tx offset 1.5", txOffset(1.5), {d1(0x0101, "0096", 2000, Acquisition::StopFirst)}},
        {"tx offset 0.29", txOffset(0.29), {d1(0x0101, "001d", 2000, Acquisition::StopFirst)}},
        {"tx offset 650", txOffset(650), {d1(0x0101, "fde8", 2000, Acquisition::StopFirst)}},
        {"get tx power", press("pushButton_22"), {d1(0x0100, "", 2000, Acquisition::StopFirst)}},

        // "PLL - ADF4158"
        {"pll init", spinAndPress("spinBox_PLLInit", 24125000, "pushButton"), {d1(0xE000, "01701e48")}},
        {"pll init FSK", spinAndPress("spinBox_PLL_FSKinit", 35000000, "pushButton_2"), {d1(0xE001, "02160ec0")}},
        {"pll FSK start", checkAndPress("checkBox_PLL_FSKenable", true, "pushButton_3"), {d1(0xE002, "01")}},
        {"pll FSK stop", checkAndPress("checkBox_PLL_FSKenable", false, "pushButton_3"), {d1(0xE002, "00")}},
        {"pll charge pump 15", spinAndPress("spinBox_PLL_SetChargePump", 15, "pushButton_4"), {d1(0xE003, "0f")}},
        {"pll muxout signal 9", spinAndPress("spinBox_PLL_setMuxOutSignal", 9, "pushButton_5"), {d1(0xE004, "09")}},
        {"pll muxout pin", press("pushButton_6"), {d1(0xE005)}},

        // The modulation: bracketed by the method while the acquisition runs.
        {"modulation 11",
         [](F &f) {
             f.find<QComboBox>("comboBox_modulation")->setCurrentIndex(11);
             f.click("pushButton_modulation");
         },
         {Expect(0xD3, 0x0005, hexData("000b"), 5000, 3, Acquisition::WhenRunning)}},
        {"modulation 0", press("pushButton_modulation"),
         {Expect(0xD3, 0x0005, hexData("0000"), 5000, 3, Acquisition::WhenRunning)}},

        // "Poti [0-255]": number, then value.
        {"poti all", spinAndPress("spinBox_PotiSetValue_all", 255, "pushButton_Poti_Set_all"),
         {d1(0xEB07, "00ff", 2000)}},
        {"poti I1", spinAndPress("spinBox_PotiSetValue_I1", 17, "pushButton_Poti_Set_I1"), {d1(0xEB07, "0111", 2000)}},
        {"poti Q1", spinAndPress("spinBox_PotiSetValue_Q1", 34, "pushButton_Poti_Set_Q1"), {d1(0xEB07, "0222", 2000)}},
        {"poti I2", spinAndPress("spinBox_PotiSetValue_I2", 51, "pushButton_Poti_Set_I2"), {d1(0xEB07, "0333", 2000)}},
        {"poti Q2", spinAndPress("spinBox_PotiSetValue_Q2", 68, "pushButton_Poti_Set_Q2"), {d1(0xEB07, "0444", 2000)}},
        {"poti read all", press("pushButton_Get_all_Potis"),
         {d1(0xEB14, "01", 2000), d1(0xEB14, "02", 2000), d1(0xEB14, "03", 2000), d1(0xEB14, "04", 2000)}},
        {"poti to EEPROM", press("pushButton_Write_all_Potis_EEPROM"), {d1(0xEB15, "00", 2000)}},

        // "MMIC - VQN60" and the DDS (GHz x 1000, rounded).
        {"PA step 5",
         [](F &f) {
             f.find<QComboBox>("comboBox_VQN60_PA_Step")->setCurrentIndex(5);
             f.click("pushButton_VQN_set_PA");
         },
         {d1(0xEB12, "05")}},
        {"PA step 0", press("pushButton_VQN_set_PA"), {d1(0xEB12, "00")}},
        {"DDS 60.5 to 61",
         [](F &f) {
             // Start comes before stop in the payload, four bytes each: 60.5 gives 60500 or
             // 0x0000ec54, 61 gives 61000 or 0x0000ee48.
             f.find<QDoubleSpinBox>("doubleSpinBox_AD9913_start_freq")->setValue(60.5);
             f.find<QDoubleSpinBox>("doubleSpinBox_AD9913_stop_freq")->setValue(61);
             f.click("pushButton_AD9913_set_freq");
         },
         {d1(0xEB13, "0000ec540000ee48")}},
        {"DDS 50.001 to 69.999",
         [](F &f) {
             // 69.999 becomes 69999 or 0x0001116f, which does not fit in 16 bits and so checks the
             // upper half of the field. 50.001 becomes 50001 or 0x0000c351; both need the last
             // digit kept by the rounding.
             f.find<QDoubleSpinBox>("doubleSpinBox_AD9913_start_freq")->setValue(50.001);
             f.find<QDoubleSpinBox>("doubleSpinBox_AD9913_stop_freq")->setValue(69.999);
             f.click("pushButton_AD9913_set_freq");
         },
         {d1(0xEB13, "0000c3510001116f")}},

        // "Beam": the method's code table; the box keeps the beam in 1 .. 7.
        {"beam 4", spinAndPress("spinBox_setBeam", 4, "pushButton_setBeam"), {d1(0xE500, "22")},
         [](F &f) { QCOMPARE(int(f.link().actualBeam.load()), 4); }},
        {"beam 0 is 1", spinAndPress("spinBox_setBeam", 0, "pushButton_setBeam"), {d1(0xE500, "04")},
         [](F &f) { QCOMPARE(f.find<QSpinBox>("spinBox_setBeam")->value(), 1); }},
        {"beam 8 is 7", spinAndPress("spinBox_setBeam", 8, "pushButton_setBeam"), {d1(0xE500, "03")},
         [](F &f) { QCOMPARE(f.find<QSpinBox>("spinBox_setBeam")->value(), 7); }},
        {"oversampling on and off",
         [](F &f) {
             // No button is involved, a change of the box sends by itself. The box has to be set
             // first, since setChecked(false) on a clear box changes nothing and emits no signal.
             f.find<QCheckBox>("checkBox_Enable_Oversampling")->setChecked(true);
             f.find<QCheckBox>("checkBox_Enable_Oversampling")->setChecked(false);
         },
         {Expect(0xD3, 0x0010, hexData("0001"), 5000, 3, Acquisition::WhenRunning),
          Expect(0xD3, 0x0010, hexData("0000"), 5000, 3, Acquisition::WhenRunning)}},
        // Cycles x 200 + 5000 ms; the live view is asked to stop first.
        {"envelope 10 cycles", spinAndPress("spinBoxCalibEnvelopeCycles", 10, "pushButtonCalibEnvelope"),
         {Stop, d1(0x012B, "0a", 7000)},
         [](F &f) {
             QCOMPARE(f.builder.emissions("signalStartStopLiveStreaming"), QList<QVariantList>{{true}});
         }},
        {"envelope reset", spinAndPress("spinBoxCalibEnvelopeCycles", 0, "pushButtonCalibEnvelope"),
         {Stop, d1(0x012B, "00", 5000)}},
    };
    return rows;
}

// Every text and value a read-back could change.
QStringList widgetState(const F &f)
{
    // Two snapshots of an unchanged window compare equal as lists, and a difference names the
    // widget by its object name. Line edits and check boxes are not part of the snapshot.
    QStringList state;
    for (const QLabel *l : f.window.findChildren<QLabel *>())
        state << l->objectName() + QLatin1Char('=') + l->text();
    for (const QAbstractSpinBox *s : f.window.findChildren<QAbstractSpinBox *>())
        state << s->objectName() + QLatin1Char('=') + s->text();
    return state;
}

} // namespace

// The tests share only the warning guard. Each one builds its own window fixture, so a widget set
// or a signal connected in one test cannot affect another.
class tst_engineeringrfblocks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Has to come before the first spy: QSignalSpy can record an argument only if its type is
        // known to the meta-type system.
        registerLinkMetaTypes();
        m_guard.reset(new QtWarningGuard);
    }

    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }
    void cleanupTestCase() { m_guard.reset(); }

    // Two rows for each control. The index is passed instead of the row, since a ControlRow holds
    // std::function members and is not a type that QFETCH can carry without being declared to the
    // meta-type system.
    void controls_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("running");
        for (int i = 0; i < controlRows().size(); ++i) {
            const QByteArray name = controlRows().at(i).name;
            QTest::newRow((name + "/stopped").constData()) << i << false;
            QTest::newRow((name + "/running").constData()) << i << true;
        }
    }

    void controls()
    {
        QFETCH(int, row);
        QFETCH(bool, running);
        const ControlRow &r = controlRows().at(row);
        F f;
        f.setConnected(true);
        f.builder.setRunning(running);
        f.builder.clearRecords();

        r.act(f);

        QCOMPARE(describe(f.builder.take()), describe(f.builder.expected(r.expect, running)));
        if (r.check)
            r.check(f);
        QCOMPARE(f.lampColour(), QColor(Qt::black));
    }

    // The kind goes onward as the combo's index; the raw-signal view takes it
    // as the main window connects it.
    void modulationSignalled()
    {
        F f;
        RawSignalConfiguration rawView;
        QVERIFY(QObject::connect(&f.window, &Window::signalModulationTypeChanged, &rawView,
                                 &RawSignalConfiguration::slotModulationTypeChanged));
        QSignalSpy spy(&f.window, &Window::signalModulationTypeChanged);
        f.setConnected(true);
        f.find<QComboBox>("comboBox_modulation")->setCurrentIndex(11);
        f.click("pushButton_modulation");
        QCOMPARE(spy.count(), 1);
        // Ties index 11 to a named kind; the loop below ties the indexes by number only, so a
        // reordered enumeration is noticed here.
        QCOMPARE(spy.at(0).at(0).value<modulation_type_t>(), Pexa_2310_MODULATION_FMCW_UP);

        for (int i = 0; i < 12; ++i) {
            f.find<QComboBox>("comboBox_modulation")->setCurrentIndex(i);
            f.click("pushButton_modulation");
            QCOMPARE(spy.last().at(0).value<modulation_type_t>(), modulation_type_t(i));
        }
        // 13 is the first press plus the twelve of the loop. Changing the combo box without
        // pressing the button must emit nothing, or the count would be higher.
        QCOMPARE(spy.count(), 13);
    }

    void muxOutPin_data()
    {
        QTest::addColumn<int>("pin");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("-1") << -1;
        QTest::newRow("2147483647") << 2147483647;
    }

    void muxOutPin()
    {
        QFETCH(int, pin);
        F f;
        connectReadBacks(f);
        QLabel *label = f.find<QLabel>("label_PLL_MuxOutPin");
        QCOMPARE(label->text(), QStringLiteral("invalid"));
        emit f.link().signalPLLMuxOutPin(pin);
        QCOMPARE(label->text(), QString::number(pin));
    }

    // 1 .. 4 set their boxes without sending; other numbers change nothing.
    void potiReadBack()
    {
        F f;
        f.setConnected(true);
        connectReadBacks(f);
        f.builder.clearRecords();
        const char *const boxes[] = {"spinBox_PotiSetValue_I1", "spinBox_PotiSetValue_Q1", "spinBox_PotiSetValue_I2",
                                     "spinBox_PotiSetValue_Q2"};
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (const char *b : boxes)
            spies << std::make_shared<QSignalSpy>(f.find<QSpinBox>(b), QOverload<int>::of(&QSpinBox::valueChanged));

        const QStringList before = widgetState(f);
        // 0 and 5 lie just outside 1 .. 4 and 255 is the largest byte. 0 is the number the "poti
        // all" row sends, yet as a read-back it must not touch any box.
        emit f.link().signalGetPotiValue(0, 99);
        emit f.link().signalGetPotiValue(5, 99);
        emit f.link().signalGetPotiValue(255, 99);
        QCOMPARE(widgetState(f), before);

        emit f.link().signalGetPotiValue(1, 10);
        emit f.link().signalGetPotiValue(2, 20);
        emit f.link().signalGetPotiValue(3, 30);
        emit f.link().signalGetPotiValue(4, 255);
        QCOMPARE(f.find<QSpinBox>("spinBox_PotiSetValue_I1")->value(), 10);
        QCOMPARE(f.find<QSpinBox>("spinBox_PotiSetValue_Q1")->value(), 20);
        QCOMPARE(f.find<QSpinBox>("spinBox_PotiSetValue_I2")->value(), 30);
        QCOMPARE(f.find<QSpinBox>("spinBox_PotiSetValue_Q2")->value(), 255);
        QCOMPARE(f.find<QSpinBox>("spinBox_PotiSetValue_all")->value(), 0);
        // The boxes hold new values, yet no valueChanged was seen: a read-back must not look like
        // an edit by the user to anything connected to that signal.
        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // "get TX power" shows nothing; the other power read-back fills its label.
    void txPowerReadBacks()
    {
        F f;
        connectReadBacks(f);
        const QStringList before = widgetState(f);
        emit f.link().signalTXPowerMMIC(12.5f);
        emit f.link().signalTXPowerMMIC(-3.0f);
        // The slot is connected and runs, so equal snapshots show that it changes no label and no
        // spin box, rather than that the signal went nowhere.
        QCOMPARE(widgetState(f), before);

        QCOMPARE(f.find<QLabel>("labelTXPower")->text(), QStringLiteral("invalid"));
        emit f.link().signalTXPower(3.14159265f);
        // Six significant digits are shown: 3.14159265 appears as 3.14159.
        QCOMPARE(f.find<QLabel>("labelTXPower")->text(), QStringLiteral("3.14159"));
    }

    // "calib": the stop is queued, then the live view is asked to stop,
    // then the calibration goes out.
    void envelopeCalibrationOrder()
    {
        F f;
        f.setConnected(true);
        f.builder.clearRecords();
        QStringList order;
        // Both lambdas append to one list, since separate spies would give the counts but not the
        // order between the two signals.
        QObject::connect(&f.link(), &Protocol::signalCommandQueueAddCommand, &f.window,
                         [&order] { order << QStringLiteral("queued"); });
        QObject::connect(&f.link(), &Protocol::signalStartStopLiveStreaming, &f.window,
                         [&order](bool stop) { order << QStringLiteral("live view %1").arg(stop); });
        f.find<QSpinBox>("spinBoxCalibEnvelopeCycles")->setValue(10);
        f.click("pushButtonCalibEnvelope");
        QCOMPARE(order, (QStringList{"queued", "live view 1", "queued"}));
        // The stop is expected even with the running flag false. The timeout follows from the box:
        // 10 x 200 + 5000 = 7000 ms.
        QCOMPARE(describe(f.builder.take()), describe(f.builder.expected({Stop, d1(0x012B, "0a", 7000)}, false)));
    }

    // The six groups as first shown and with their read-backs in, under
    // <build>/renders for a developer to look at.
    void pictures()
    {
        F f;
        connectReadBacks(f);
        f.window.resize(1600, 1000);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        const char *const groups[] = {"groupBox_2", "groupBox_16", "groupBox", "groupBox_3", "groupBox_14",
                                      "groupBox_6"};
        // An empty result from saveGrab fails the test; the appearance itself is not compared,
        // that is left to whoever opens the pictures.
        for (const char *g : groups)
            QVERIFY(!rendersupport::saveGrab(*f.find<QWidget>(g), QStringLiteral("engineering-%1-empty").arg(g))
                         .isEmpty());

        emit f.link().signalPLLMuxOutPin(1);
        emit f.link().signalGetPotiValue(1, 128);
        emit f.link().signalGetPotiValue(2, 131);
        emit f.link().signalGetPotiValue(3, 126);
        emit f.link().signalGetPotiValue(4, 129);
        emit f.link().signalTXPowerMMIC(7.5f);
        QCoreApplication::processEvents();
        for (const char *g : groups)
            QVERIFY(!rendersupport::saveGrab(*f.find<QWidget>(g), QStringLiteral("engineering-%1-filled").arg(g))
                         .isEmpty());
        QCOMPARE(f.find<QLabel>("label_PLL_MuxOutPin")->text(), QStringLiteral("1"));
    }

private:
    std::unique_ptr<QtWarningGuard> m_guard;
};

QTEST_MAIN(tst_engineeringrfblocks)
#include "tst_engineeringrfblocks.moc"
