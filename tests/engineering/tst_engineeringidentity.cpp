// The engineering window's identity and settings groups on a headless
// protocol object: "Sensor Settings" (frequency read-backs that send nothing
// back, frequency writes once per edit, serial numbers), "Product Info"
// (reads in order, versions, the writes and their refusal of text that is
// not a number), the analog read-out and the validation, and the ten EEPROM
// operations.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "engineeringwindowfixture.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"

namespace {

using buildertest::Acquisition;
using buildertest::describe;
using buildertest::Expect;
using buildertest::NoSubCode;
using buildertest::Normal;
using F = EngineeringWindowFixture;

// Turns a payload written as hex digits into raw bytes, so "03e8" gives the two bytes 0x03 and
// 0xE8. QByteArray::fromHex skips characters that are not hex digits, so a typing slip here
// shortens the payload without an error of its own.
QByteArray bytes(const char *hexText)
{
    return QByteArray::fromHex(hexText);
}

// One EEPROM button with the payload and the acquisition handling its click must produce.
struct EepromRow {
    // Object name of the button, used both to click it and to name the test rows.
    const char *button;
    QByteArray data;
    // Passed on to Expect. It is a column of this table because the operations do not all treat a
    // running acquisition alike.
    Acquisition acquisition;
};

// The list is built on first use and lives until the program ends, so the test may hold a
// reference into it. Test data carries only an index into this list, which spares Acquisition from
// having to be a Qt meta type.
const QList<EepromRow> &eepromRows()
{
    static const QList<EepromRow> rows = {
        {"pushButton_EEPROM_defaultSettings", bytes("00"), Acquisition::StopWhenRunning},
        {"pushButton_EEPROM_factorySettings", bytes("01"), Acquisition::StopWhenRunning},
        {"pushButton_EEPROM_saveSensorSettings", bytes("02"), Acquisition::StopWhenRunning},
        {"pushButton_EEPROM_saveApplicationSettings", bytes("03"), Acquisition::StopWhenRunning},
        {"pushButton_EEPROM_saveSensorAndApplicationSettings", bytes("04"), Acquisition::StopWhenRunning},
        {"pushButton_EEPROM_saveCalibrationSettings", bytes("05"), Acquisition::StopWhenRunning},
        {"pushButton_EEPROM_saveAllValues", bytes("06"), Acquisition::StopWhenRunning},
        {"pushButton_EEPROM_reset", bytes("08"), Acquisition::StopWhenRunning},
        {"pushButton_EEPROM_test", bytes("09"), Acquisition::StopWhenRunning},
        // The spin box's value, 1000, after the operation byte; never bracketed.
        {"pushButton_EEPROM_setDefaultSettings", bytes("0703e8"), Acquisition::None},
    };
    return rows;
}

} // namespace

// Each test builds its own fixture, so window and builder state never passes from one test to the
// next. The shared state is the warning guard and the dialog script. Most tests act on a widget or
// a slot, collect what was sent with take(), and compare its description with that of the expected
// commands.
class tst_engineeringidentity : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        // The guard is created before the dialog script and released after it, so it is in place
        // for the whole life of the latter.
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
    }

    // Qt Test runs this after each test function and, for data-driven ones, after each row. A
    // dialog that nobody expected therefore fails the row that raised it, and a test that does
    // expect one has to clear the messages itself before it returns.
    void cleanup()
    {
        QCOMPARE(m_guard->caught(), QStringList());
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    void cleanupTestCase()
    {
        m_dialogs.reset();
        m_guard.reset();
    }

    // --- "Sensor Settings" ---

    // Connected, so a read-back that leaked into a write would be queued.
    void frequencyReadBacksSendNothing()
    {
        F f;
        f.setConnected(true);
        // The link reports whole hertz while the boxes hold megahertz: 24125000 becomes 24.125.
        emit f.link().signalCenterFrequency(24125000u);
        emit f.link().signalSweepFrequency(250000000u);
        emit f.link().signalShiftFrequency(2500000u);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_fCenter")->value(), 24.125);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_fSweep")->value(), 250.0);
        QCOMPARE(f.find<QDoubleSpinBox>("doubleSpinBox_fShift")->value(), 2.5);
        // Setting a spin box from code emits valueChanged just as an edit does, so without some
        // guard in the window each of the three read-backs could go out again as a write.
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    void readSensorSettings_data() { runningRows(); }
    void readSensorSettings()
    {
        QFETCH(bool, running);
        F f;
        f.setConnected(true);
        f.builder.setRunning(running);
        f.click("pushButton_sensorSettingsRead");
        // The expected order is centre, shift, sweep: 0x0003, 0x0009, 0x0008. The write test below
        // uses the same sub codes with 0xD3 in place of 0xD2.
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected({Expect(0xD2, 0x0003), Expect(0xD2, 0x0009), Expect(0xD2, 0x0008)},
                                             running)));
    }

    void frequencyWrites_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("subCode");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("running");
        // Each frequency is tried in both states, giving six rows. The state is part of the row
        // name so that a failure can be told apart and a single row can be run by its tag.
        for (bool running : {false, true}) {
            const char *state = running ? "/running" : "/stopped";
            // 250 000 000 Hz
            QTest::newRow(QByteArray("sweep 250").append(state).constData())
                << "doubleSpinBox_fSweep" << 250.0 << 0x0008 << bytes("0ee6b280") << running;
            // 24 125 000 Hz
            QTest::newRow(QByteArray("centre 24.125").append(state).constData())
                << "doubleSpinBox_fCenter" << 24.125 << 0x0003 << bytes("01701e48") << running;
            // 12 500 000 Hz
            QTest::newRow(QByteArray("shift 12.5").append(state).constData())
                << "doubleSpinBox_fShift" << 12.5 << 0x0009 << bytes("00bebc20") << running;
        }
    }

    void frequencyWrites()
    {
        QFETCH(QString, box);
        QFETCH(double, value);
        QFETCH(int, subCode);
        QFETCH(QByteArray, data);
        QFETCH(bool, running);
        F f;
        f.setConnected(true);
        f.builder.setRunning(running);
        // setValue signals only a real change, so the value of each row has to differ from what
        // the box holds in a new window. The payload is the frequency in hertz as four bytes,
        // highest first: 12.5 becomes 12500000, or 00bebc20.
        f.find<QDoubleSpinBox>(qPrintable(box))->setValue(value);
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xD3, subCode, data, 5000, 3, Acquisition::WhenRunning),
                                             running)));
    }

    // Keyboard tracking is off: the digits send nothing, Return sends once.
    void typingSendsOnceWhenEditingEnds()
    {
        F f;
        f.setConnected(true);
        auto *box = f.find<QDoubleSpinBox>("doubleSpinBox_fShift");
        // With the old number selected, the typed digits replace it instead of being inserted into
        // it.
        box->selectAll();
        QTest::keyClicks(box, "12.5");
        QCOMPARE(describe(f.builder.take()), describe({}));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(
                     Expect(0xD3, 0x0009, bytes("00bebc20"), 5000, 3, Acquisition::WhenRunning), false)));
        // Qt emits editingFinished on every Return, changed or not, so a write tied to that signal
        // alone would be sent again here.
        QTest::keyClick(box, Qt::Key_Return);   // no change, no second write
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // Two of the values lie above the signed 32-bit range. Shown through a signed int, 0xFFFFFFFF
    // would read -1 and 4000000000 would read -294967296.
    void serialNumbersShowUnsigned()
    {
        F f;
        f.window.slotSerial(0xFFFFFFFFu);
        f.window.slotSerialDSP(0u);
        f.window.slotSerialRFE(4000000000u);
        QCOMPARE(f.find<QLineEdit>("lineEditSerialSystem")->text(), QStringLiteral("4294967295"));
        QCOMPARE(f.find<QLineEdit>("lineEditSerialDSP")->text(), QStringLiteral("0"));
        QCOMPARE(f.find<QLineEdit>("lineEditSerialRFE")->text(), QStringLiteral("4000000000"));
    }

    // Unguarded like "get": sent while not connected (but synchronised).
    void setSerialNumbers()
    {
        F f;
        f.setConnected(false);
        // The numbers cover a value above the signed range, a small one that must be padded to
        // four bytes (00000001), and the largest that fits (ffffffff). As all three differ, a
        // mix-up of fields and sub codes would show.
        f.find<QLineEdit>("lineEditSerialSystem")->setText("4000000000");
        f.find<QLineEdit>("lineEditSerialDSP")->setText("1");
        f.find<QLineEdit>("lineEditSerialRFE")->setText("4294967295");
        f.click("pushButtonSetSerialNumbers");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected({Expect(0xD3, 0x0000, bytes("ee6b2800")),
                                              Expect(0xD3, 0x0014, bytes("00000001")),
                                              Expect(0xD3, 0x0015, bytes("ffffffff"))},
                                             false)));
    }

    // Each text would pass under a laxer conversion: "12a4" is valid in base 16, "0x10" where the
    // prefix picks the base, "-1" could wrap to 4294967295, and 4294967296 is the first value
    // beyond 32 bits. The last column is the word the warning must contain.
    void invalidSerialSendsNone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("named");
        QTest::newRow("system empty") << "lineEditSerialSystem" << "" << "System";
        QTest::newRow("system letters") << "lineEditSerialSystem" << "12a4" << "System";
        QTest::newRow("DSP negative") << "lineEditSerialDSP" << "-1" << "DSP";
        QTest::newRow("DSP 2^32") << "lineEditSerialDSP" << "4294967296" << "DSP";
        QTest::newRow("RFE fraction") << "lineEditSerialRFE" << "12.5" << "RFE";
        QTest::newRow("RFE hex") << "lineEditSerialRFE" << "0x10" << "RFE";
    }

    void invalidSerialSendsNone()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, named);
        F f;
        f.setConnected(true);
        // All three fields start out valid, so the one set afterwards is the only reason for a
        // refusal. It also shows that the writes go out together or not at all: a bad RFE number
        // holds back the valid system and DSP numbers too.
        for (const char *edit : {"lineEditSerialSystem", "lineEditSerialDSP", "lineEditSerialRFE"})
            f.find<QLineEdit>(edit)->setText("7");
        f.find<QLineEdit>(qPrintable(field))->setText(text);
        f.click("pushButtonSetSerialNumbers");
        QCOMPARE(describe(f.builder.take()), describe({}));
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.at(0).icon, QMessageBox::Warning);
        QVERIFY2(m_dialogs->messages.at(0).text.contains(named), qPrintable(m_dialogs->messages.at(0).text));
        // Expected here, so removed before cleanup() checks that no message is left.
        m_dialogs->messages.clear();
    }

    // --- "Product Info" ---

    void getProductInfo_data() { runningRows(); }
    void getProductInfo()
    {
        QFETCH(bool, running);
        F f;
        f.setConnected(true);
        f.builder.setRunning(running);
        f.click("pushButtonGetProductInfo");
        // The first three sub codes return in setProductInfo() with 0xD7; 0x0220 is read but has
        // no write there.
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected({Expect(0xD6, 0x0104), Expect(0xD6, 0x0102), Expect(0xD6, 0x0103),
                                              Expect(0xD6, 0x0220)},
                                             running)));
    }

    void productAndVersionsShown()
    {
        F f;
        // Nine different version numbers make any swapped box visible. The braces fill major,
        // minor, fixpoint, the order in which versionBoxes() reads them back.
        f.window.slotProductInfo(Pexa_8630);
        f.window.slotDSPHardware(T_VERSIONINFO{1, 2, 3});
        f.window.slotRFEHardware(T_VERSIONINFO{4, 5, 6});
        f.window.slotBootloader(T_VERSIONINFO{7, 8, 9});
        QCOMPARE(f.find<QLineEdit>("lineEditProductInfo")->text(), QStringLiteral("8630"));
        QCOMPARE(versionBoxes(f), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

        // This window shows no firmware version.
        f.window.slotFirmware(T_VERSIONINFO{11, 12, 13});
        QCOMPARE(versionBoxes(f), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        QCOMPARE(f.find<QLineEdit>("lineEditProductInfo")->text(), QStringLiteral("8630"));
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // The versions go out as major, fixpoint, minor; the bootloader's not at all.
    void setProductInfo()
    {
        F f;
        f.setConnected(true);
        f.find<QLineEdit>("lineEditProductInfo")->setText("8630");
        // Numbered in sending order, not in display order: fixpoint 2 goes before minor 3. Each
        // part takes two bytes, highest first, so the DSP version becomes 0001 0002 0003.
        setBox(f, "spinBoxDSPMajor", 1);
        setBox(f, "spinBoxDSPFixpoint", 2);
        setBox(f, "spinBoxDSPMinor", 3);
        setBox(f, "spinBoxRFEMajor", 4);
        setBox(f, "spinBoxRFEFixpoint", 5);
        setBox(f, "spinBoxRFEMinor", 6);
        // Set only so that a bootloader version slipping into the writes would be noticed.
        setBox(f, "spinBoxBOOTMajor", 9);
        f.click("pushButtonSetProductInfo");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected({Expect(0xD7, 0x0104, bytes("21b6")),
                                              Expect(0xD7, 0x0102, bytes("000100020003")),
                                              Expect(0xD7, 0x0103, bytes("000400050006"))},
                                             false)));

        // The largest product number that fits in 16 bits. 8630 above went out as 21b6, this one
        // as ffff.
        f.find<QLineEdit>("lineEditProductInfo")->setText("65535");
        f.click("pushButtonSetProductInfo");
        const QList<buildertest::Sent> sent = f.builder.take();
        // The versions are unchanged since the first click, so it is enough to count the writes
        // and compare the first. Checking the size beforehand also makes sure there is a first
        // entry.
        QCOMPARE(sent.size(), 3);
        QCOMPARE(describe(sent.mid(0, 1)), describe(f.builder.expected(Expect(0xD7, 0x0104, bytes("ffff")), false)));
    }

    // Cut down to 16 bits, 70000 would go out as 4464, 65536 as 0 and -1 as 65535, each a
    // plausible product number. They must be refused, not truncated.
    void invalidProductSendsNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "86a0";
        QTest::newRow("above 16 bits") << "70000";
        QTest::newRow("65536") << "65536";
        QTest::newRow("negative") << "-1";
    }

    void invalidProductSendsNothing()
    {
        QFETCH(QString, text);
        F f;
        f.setConnected(true);
        f.find<QLineEdit>("lineEditProductInfo")->setText(text);
        f.click("pushButtonSetProductInfo");
        QCOMPARE(describe(f.builder.take()), describe({}));
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.at(0).icon, QMessageBox::Warning);
        QVERIFY2(m_dialogs->messages.at(0).text.contains(QLatin1String("Product")),
                 qPrintable(m_dialogs->messages.at(0).text));
        m_dialogs->messages.clear();

        // Not connected: nothing shown either.
        f.setConnected(false);
        f.click("pushButtonSetProductInfo");
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    // --- "Read Analog Values" and the validation ---

    void readAnalogAndValidate_data() { runningRows(); }
    void readAnalogAndValidate()
    {
        QFETCH(bool, running);
        F f;
        f.setConnected(true);
        f.builder.setRunning(running);
        f.click("pushButton_29");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xD1, 0x0108, {}, 2000, 3, Acquisition::WhenRunning), running)));
        // The same window and running state serve both clicks, but the expected handling differs:
        // WhenRunning for the analog read-out, StopFirst for the validation.
        f.click("pushButton_28");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xD1, 0x0106, {}, Normal, 3, Acquisition::StopFirst), running)));
    }

    // The rows follow the order of the slot's arguments. The texts have six significant digits in
    // Qt's 'g' format: 12.345678 is rounded to 12.3457, 24.0 loses its decimals, 0.000125 is just
    // large enough to stay in plain notation, and 1234567 turns into 1.23457e+06.
    void analogValuesWithTheirUnits()
    {
        F f;
        f.window.slotReadAnalog(21.5f, -3.25f, 12.345678f, 24.0f, 3.5f, 3.3125f, 0.000125f, 1234567.0f);
        const QList<QPair<const char *, QString>> expected = {
            {"label_AnalogDSPTemp", "21.5 C"},        {"label_AnalogRFETemp", "-3.25 C"},
            {"label_AnalogTXPower", "12.3457 dB"},    {"label_AnalogVoltage", "24 V"},
            {"label_Analog_3V5", "3.5 V"},            {"label_Analog_3V3_analog", "3.3125 V"},
            {"label_Analog_3V3_digital", "0.000125 V"}, {"label_Analog_Vtune", "1.23457e+06 V"},
        };
        for (const auto &row : expected)
            QCOMPARE(f.find<QLabel>(row.first)->text(), row.second);
    }

    // Five different values, so two labels fed from each other's argument would fail. The numbers
    // carry no unit here, unlike the analog ones.
    void validationInArgumentOrder()
    {
        F f;
        f.window.slotValidate(1.5f, -20.25f, 12.345678f, 40.0f, -88.75f);
        QCOMPARE(f.find<QLabel>("label_Angle")->text(), QStringLiteral("1.5"));
        QCOMPARE(f.find<QLabel>("label_ImageRejection")->text(), QStringLiteral("-20.25"));
        QCOMPARE(f.find<QLabel>("label_Range")->text(), QStringLiteral("12.3457"));
        QCOMPARE(f.find<QLabel>("label_SignalAmplitude")->text(), QStringLiteral("40"));
        QCOMPARE(f.find<QLabel>("label_Velocity")->text(), QStringLiteral("-88.75"));
    }

    // --- "EEPROM Settings" ---

    void eepromOperations_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("running");
        for (int i = 0; i < eepromRows().size(); ++i) {
            // Held as a QByteArray because two C strings cannot be joined with +. Every operation
            // gets a stopped and a running row.
            const QByteArray name = eepromRows().at(i).button;
            QTest::newRow((name + "/stopped").constData()) << i << false;
            QTest::newRow((name + "/running").constData()) << i << true;
        }
    }

    void eepromOperations()
    {
        QFETCH(int, row);
        QFETCH(bool, running);
        const EepromRow &r = eepromRows().at(row);
        F f;
        f.setConnected(true);
        f.builder.setRunning(running);
        // Set for every operation although only setDefaultSettings sends it. For the others, whose
        // payload is a single byte, it shows that the number does not leak in.
        f.find<QSpinBox>("spinBoxEEPROMDefaultProductSettings")->setValue(1000);
        f.click(r.button);
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xDF, NoSubCode, r.data, 5000, 1, r.acquisition), running)));
    }

    // QSpinBox limits setValue to its maximum, so this fails if the box's range is ever narrowed:
    // with Qt's default maximum of 99 the payload would be 070063 instead of 07ffff.
    void productDefaultTakesTheTopOfItsRange()
    {
        F f;
        f.setConnected(true);
        f.find<QSpinBox>("spinBoxEEPROMDefaultProductSettings")->setValue(65535);
        f.click("pushButton_EEPROM_setDefaultSettings");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(Expect(0xDF, NoSubCode, bytes("07ffff"), 5000, 1), false)));
    }

    // Offscreen pictures under the build tree, for a developer to look at:
    // the groups of both parts filled with replies.
    void pictureOfTheFilledGroups()
    {
        F f;
        Pexa2310_EngineeringCommands &w = f.window;
        w.show();
        // The groups can only be visible, as checked below, once the window that holds them is
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.slotReadAnalog(31.5f, 28.25f, 7.125f, 24.1f, 3.52f, 3.31f, 3.29f, 1.875f);
        w.slotProductInfo(Pexa_8630);
        w.slotDSPHardware(T_VERSIONINFO{2, 3, 0});
        w.slotRFEHardware(T_VERSIONINFO{3, 7, 1});
        w.slotBootloader(T_VERSIONINFO{4, 11, 2});
        w.slotSetCenterFrequency(24125000u);
        w.slotSetSweepFrequency(250000000u);
        w.slotSetShiftFrequency(2500000u);
        w.slotSerial(4000000000u);
        w.slotSerialDSP(123456u);
        w.slotSerialRFE(987654u);
        w.slotValidate(12.5f, -35.25f, 7.75f, 62.5f, -48.3f);
        for (quint8 ch = 0; ch < 3; ++ch) {
            for (quint8 place = 0; place < 2; ++place) {
                // Gives each cell its own number, so a misplaced one can be spotted in the
                // picture. For channel 1, place 1, v is 1.002, and the four slots get 2.002,
                // -1.052, 1.252 and -0.498.
                const float v = 0.001f * (ch + 1) + place;
                w.slotGetRangeCorrection_m(1.0f + v, place, ch);
                w.slotGetRangeCorrection_t(-0.05f - v, place, ch);
                w.slotGetRangeCorrection_a(0.25f + v, place, ch);
                w.slotGetRangeCorrection_phi(-1.5f + v, place, ch);
            }
        }
        w.slotCalibrateEPValues(0.42f, -1.75f, 0.38f, 2.5f, 1.0125f, -0.0231f, 0.9876f, 0.0142f);
        w.slotAmplitudePhase(61.2f, 60.9f, 61.5f, 61.1f, 58.4f, 58.7f, 58.2f, 58.9f, 64.1f, 64.3f, 61.4f, 61.6f,
                             89.7f, 90.2f, 89.9f, 90.4f, 0.35f, -0.42f, 12.5f, 12.8f, -71.2f, -70.8f);
        const QString dir = QCoreApplication::applicationDirPath();
        for (const char *group : {"groupBox_17", "groupBox_22", "groupBox_20", "groupBox_18", "groupBox_5",
                                  "groupBox_15", "groupBox_21"}) {
            QWidget *box = f.find<QWidget>(group);
            QVERIFY(box->isVisible());
            // Writes one file per group, such as engineeringwindow-groupBox_17.png, next to the
            // test program, replacing that of an earlier run. A picture that cannot be saved fails
            // the test.
            QVERIFY(box->grab().save(dir + QStringLiteral("/engineeringwindow-%1.png").arg(QLatin1String(group))));
        }
        // The filled fields include the frequency boxes, and filling them must not send anything.
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

private:
    // Shared by the _data functions whose only variable is the running state. It is not declared
    // as a slot, since Qt Test would then run it as a test of its own.
    static void runningRows()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("stopped") << false;
        QTest::newRow("running") << true;
    }

    static void setBox(F &f, const char *name, int value) { f.find<QSpinBox>(name)->setValue(value); }

    // DSP, RFE and bootloader boxes, each major, minor, fixpoint.
    static QList<int> versionBoxes(F &f)
    {
        QList<int> values;
        // Builds the object names from group and part, such as spinBoxDSPMajor, and returns nine
        // values in a fixed order. The order differs from the one on the wire, where fixpoint
        // precedes minor.
        for (const char *group : {"DSP", "RFE", "BOOT"})
            for (const char *part : {"Major", "Minor", "Fixpoint"})
                values << f.find<QSpinBox>(qPrintable(QStringLiteral("spinBox%1%2").arg(group, part)))->value();
        return values;
    }

    // Pointers, so that both objects start in initTestCase() and not when the test object is
    // constructed. Members are destroyed in reverse order, so the dialog script would go before
    // the guard even without cleanupTestCase().
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Supplies main() with the application object that the widgets need. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_engineeringidentity)
#include "tst_engineeringidentity.moc"
