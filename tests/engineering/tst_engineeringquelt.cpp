// The engineering window's group "QUELT Protokoll" on a headless protocol
// object: what each button queues (with the acquisition stopped and
// running), the baud-rate button's signal without a frame, the sensor
// information and the initialisation block shown from the block's copy, the
// temperature, angle and velocity read-outs, and the diagnosis table.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cstring>
#include <functional>
#include <memory>

#include "engineeringwindowfixture.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "rendersupport.h"

namespace {

using buildertest::describe;
using buildertest::Expect;
using buildertest::NoSubCode;
using F = EngineeringWindowFixture;
using Window = Pexa2310_EngineeringCommands;
using Protocol = Pexa2310_RS232_Read;

// The two frames share the code 0xD1 and differ only in the sub-code: 0x0001 stops, 0x0000 starts.
// Rows that list them expect the actual request between the two.
const Expect Stop(0xD1, 0x0001);
const Expect Start(0xD1, 0x0000);

// Wires the protocol object's signals to the window's slots. The tests emit a signal and check the
// widgets on the next line without running the event loop, so they rely on these connections
// calling the slot directly. A test that leaves this call out would see no read-back arrive.
void connectReadBacks(F &f)
{
    Protocol *p = &f.link();
    Window *w = &f.window;
    QObject::connect(p, &Protocol::signalgetSensorInfo, w, &Window::slotgetSensorInfo);
    QObject::connect(p, &Protocol::signalgetTemperature, w, &Window::slotgetTemperature);
    QObject::connect(p, &Protocol::signalgetInstallationAngle, w, &Window::slotgetInstallationAngle);
    QObject::connect(p, &Protocol::signalReadSensorInit, w, &Window::slotReadSensorInit);
    QObject::connect(p, &Protocol::signalDiagnosevelocity, w, &Window::slotDiagnosevelocity);
    QObject::connect(p, &Protocol::signalDiagnoseVelocityArray, w, &Window::slotDiagnoseVelocityArray);
    QObject::connect(p, &Protocol::signalDiagnoseArray, w, &Window::slotDiagnoseArray);
}

// The eight boxes of the initialisation block, in the order of the frame.
const char *const initDoubles[] = {
    "doubleSpinBox_Initialisierung_Winkel_Links",      "doubleSpinBox_Initialisierung_Winkel_Rechts",
    "doubleSpinBox_Initialisierung_Abstand_min",       "doubleSpinBox_Initialisierung_Abstand_max",
    "doubleSpinBox_Initialisierung_Geschwindigkeit_min", "doubleSpinBox_Initialisierung_Geschwindigkeit_max",
};
// The last two of the eight boxes. They are kept apart because they are QSpinBox, not
// QDoubleSpinBox, and the typed find needs the right class. Index 0 is the filter type, index 1
// the direction.
const char *const initInts[] = {"spinBox_Initialisierung_Filtertyp", "spinBox_Initialisierung_Richtung"};

// One control under test: the text for the row's tag, the action that operates the window, and the
// frames it should queue in sending order.
struct ControlRow {
    const char *name;
    // Takes the fixture as an argument, because the rows are built once while each test run has a
    // fixture of its own.
    std::function<void(F &)> act;
    QList<Expect> expect;
};

// The action captures the pointer, not the text, so the name must outlive it. String literals, as
// passed by the rows, do.
std::function<void(F &)> press(const char *button)
{
    return [=](F &f) { f.click(button); };
}

// Fills the boxes and then clicks the write button, so one action covers the entry and the
// sending. The list needs six values in the order of initDoubles: left and right angle, minimum
// and maximum range, minimum and maximum velocity.
std::function<void(F &)> writeInit(QList<double> doubles, int filter, int direction)
{
    return [=](F &f) {
        for (int i = 0; i < 6; ++i)
            f.find<QDoubleSpinBox>(initDoubles[i])->setValue(doubles.at(i));
        f.find<QSpinBox>(initInts[0])->setValue(filter);
        f.find<QSpinBox>(initInts[1])->setValue(direction);
        f.click("pushButton_Schreibe_Intialisierung");
    };
}

// The diagnosis requests: beam 0, no retries.
Expect diagnosis(quint8 fc) { return Expect(fc, NoSubCode, QByteArray(1, '\0'), buildertest::Normal, 0); }

// The list is built on the first call and then kept, so the index stored by controls_data still
// names the same row when controls looks it up, and references into it stay valid.
const QList<ControlRow> &controlRows()
{
    // In the first write row 12.5 becomes 125 = 007d, -45 becomes -450 = fe3e, 0.5 becomes 500 =
    // 01f4, and 70 would be 70000, so it goes out as ffff. 0.7 becomes 700 = 02bc and 12.34
    // becomes 12340 = 3034; filter 3 and direction 10 follow unscaled. In the limits row -99.99
    // gives -999.9, cut to -999 = fc19, where rounding would give -1000; 65.53 gives 65530 = fffa,
    // just below saturation.
    static const QList<ControlRow> rows = {
        {"Lese Info", press("pushButton_Lese_Info"), {Expect(0xAF)}},
        {"Lese Temperatur", press("pushButton_Lese_Temperatur"), {Stop, Expect(0x61), Start}},
        {"Lese Einbauwinkel", press("pushButton_Lese_Einbauwinkel"), {Stop, Expect(0xC9), Start}},
        // Angles x 10, ranges and velocities x 1000, cut toward zero; a
        // negative angle in two's complement, a range above 65.535 m saturated.
        {"Schreibe Initialisierung", writeInit({12.5, -45, 0.5, 70, 0.7, 12.34}, 3, 10),
         {Expect(0x42, NoSubCode, QByteArray::fromHex("007dfe3e01f4ffff02bc30340003000a"))}},
        {"Schreibe Initialisierung, limits", writeInit({-99.99, 99.99, 0, 65.53, 0.01, 0}, 0, 0),
         {Expect(0x42, NoSubCode, QByteArray::fromHex("fc1903e70000fffa000a000000000000"))}},
        {"Lese Initialisierung", press("pushButton_Lese_Inititialisierung"), {Expect(0x41, NoSubCode, {}, 2000)}},
        {"Lese Geschwindigkeit CA", press("pushButton_Lese_Geschwindigkeit"), {Stop, diagnosis(0xCA), Start}},
        {"Lese Geschwindigkeitsarray CB", press("pushButton_Lese_Geschwindigkeitsarray"),
         {Stop, diagnosis(0xCB), Start}},
        {"Lese Geschwindigkeit Diagnose CC", press("pushButton_Lese_Geschwindigkeit_Diagnose_CC"),
         {Stop, diagnosis(0xCC), Start}},
    };
    return rows;
}

// item() returns null for a cell that was never filled. The marker keeps that case apart from a
// cell holding an empty text and avoids dereferencing null.
QString cell(const QTableWidget *t, int row, int column)
{
    const QTableWidgetItem *item = t->item(row, column);
    return item ? item->text() : QStringLiteral("(none)");
}

// Reads the headers from left to right, so a comparison covers their number and order as well as
// their texts.
QStringList headers(const QTableWidget *t)
{
    QStringList out;
    for (int c = 0; c < t->columnCount(); ++c)
        out << (t->horizontalHeaderItem(c) ? t->horizontalHeaderItem(c)->text() : QStringLiteral("(none)"));
    return out;
}

// The table's column order, which differs from the field order of a target record. The same list
// is expected for filled and for empty tables.
const QStringList DiagnosisHeaders = {QStringLiteral("Geschwindigkeit [m/s]"), QStringLiteral("Signal [dB]"),
                                      QStringLiteral("Abstand [m]"), QStringLiteral("Winkel [°]")};

// Everything not set here is zero, including the target count. The copy loop has no bound of its
// own, so the list must not be longer than the record's array.
rotmanInfo_t velocities(const QList<float> &v)
{
    rotmanInfo_t r{};
    r.nrOfVelocities = uint32_t(v.size());
    for (int i = 0; i < v.size(); ++i)
        r.velocities[i] = v.at(i);
    return r;
}

// The counterpart for targets, with the velocity count left at zero. The same limit on the list's
// length applies.
rotmanInfo_t targets(const QList<tp_target_list_t> &t)
{
    rotmanInfo_t r{};
    r.nrOfTargets = uint32_t(t.size());
    for (int i = 0; i < t.size(); ++i)
        r.targets[i] = t.at(i);
    return r;
}

} // namespace

// The test functions build their own fixture, so no window or queue content carries over from one
// to the next. The warning guard is the one member they share.
class tst_engineeringquelt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        // Created before the first test, so it is already in place when the first window is
        // constructed.
        m_guard.reset(new QtWarningGuard);
    }

    // Runs after every test function and every data row. A warning caught by the guard therefore
    // fails a test even if all its own checks passed.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }
    void cleanupTestCase() { m_guard.reset(); }

    // Gives each control two rows, stopped and running, so the 9 controls make 18 runs. Only the
    // index travels through the test table, which spares ControlRow from being a type that Qt's
    // meta-type system knows.
    void controls_data()
    {
        // The column names and types must match the QFETCH lines in controls(); a mismatch shows
        // up only at run time.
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
        // Comes after the set-up and directly before the action, so that whatever connecting or
        // changing the running state recorded is not counted as the button's output.
        f.builder.clearRecords();

        r.act(f);

        // The running flag goes to expected() along with the row's frames, so one list per control
        // serves both states. Both sides pass through describe(), which gives them the same form
        // for the comparison.
        QCOMPARE(describe(f.builder.take()), describe(f.builder.expected(r.expect, running)));
        // No reply is delivered in this test, so this is the lamp's colour after queuing alone.
        QCOMPARE(f.lampColour(), QColor(Qt::black));
    }

    void baudRateButton_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("rate");
        QTest::newRow("9600") << 0 << 9600u;
        QTest::newRow("38400") << 1 << 38400u;
        QTest::newRow("57600") << 2 << 57600u;
        QTest::newRow("115200") << 3 << 115200u;
        QTest::newRow("230400") << 4 << 230400u;
        // Index -1 clears the selection of a combo box. The button must still send a rate then,
        // and 115200 is the expected fallback.
        QTest::newRow("no item") << -1 << 115200u;
    }

    // A signal for the link, no frame of the window's own.
    void baudRateButton()
    {
        QFETCH(int, index);
        QFETCH(uint, rate);
        F f;
        f.setConnected(true);
        f.builder.clearRecords();
        // The spy has to exist before the click, since it records only what is emitted after its
        // construction.
        QSignalSpy spy(&f.window, &Window::signalComPortChangeBaudRate);
        QComboBox *box = f.find<QComboBox>("comboBox_Baudrate");
        box->setCurrentIndex(index);
        QCOMPARE(box->currentIndex(), index);
        // Ties the row to the item's text, so a reordered list in the box is reported here and not
        // as a wrong rate later. Without a selection the text is empty and there is nothing to
        // compare.
        if (index >= 0)
            QCOMPARE(box->currentText(), QString::number(rate));

        f.click("pushButton_Schreibe_Baudrate");

        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<quint32>(), quint32(rate));
        QCOMPARE(describe(f.builder.take()), describe({}));
        // The protocol object must stay silent as well: the click results in the window's own
        // signal and nothing else.
        QCOMPARE(f.builder.emittedSignals(), QList<QByteArray>());
    }

    // The block's firmware version, system serial number and RF front-end
    // hardware version, each version as major, fixpoint, minor.
    void sensorInfo()
    {
        F f;
        connectReadBacks(f);
        f.builder.changeParameters([](Pexa2310_parameter_t &p) {
            // Three different numbers make a swap visible. The initialiser is major, fixpoint,
            // minor, while the labels show major, minor, fixpoint: {1, 9, 3} reads 1, 3, 9.
            p.firmwareVersion = T_VERSIONINFO{1, 9, 3};
            // 65535 is the largest 16-bit value; treated as signed it would appear as -1.
            p.rfeHardwareVersion = T_VERSIONINFO{2, 18, 65535};
            // 7 occurs in none of the expected texts, so showing the DSP version by mistake in
            // place of one of the others would be noticed.
            p.dspHardwareVersion = T_VERSIONINFO{7, 7, 7};
            // Above 2147483647, so a conversion through a signed 32-bit integer would show a
            // negative number.
            p.serialNumber = 4000000000u;
            std::memset(p.sensorProtocolInfo, 0x5A, sizeof p.sensorProtocolInfo);   // read by nothing
        });
        // Emitted with the block as it stands after the change above; the slot receives the values
        // through the signal.
        emit f.link().signalgetSensorInfo(f.builder.parameters());

        QCOMPARE(f.find<QLabel>("label_Firmware_1")->text(), QStringLiteral("1"));
        QCOMPARE(f.find<QLabel>("label_Firmware_2")->text(), QStringLiteral("3"));
        QCOMPARE(f.find<QLabel>("label_Firmware_3")->text(), QStringLiteral("9"));
        QCOMPARE(f.find<QLabel>("label_Seriennummer")->text(), QStringLiteral("4000000000"));
        QCOMPARE(f.find<QLabel>("label_Hardware_1")->text(), QStringLiteral("2"));
        QCOMPARE(f.find<QLabel>("label_Hardware_2")->text(), QStringLiteral("65535"));
        QCOMPARE(f.find<QLabel>("label_Hardware_3")->text(), QStringLiteral("18"));
    }

    void readOuts()
    {
        F f;
        connectReadBacks(f);
        emit f.link().signalgetTemperature(23.4);
        emit f.link().signalgetInstallationAngle(-12.5);
        // More digits than the label shows: six significant digits turn 1.23456789 into 1.23457.
        emit f.link().signalDiagnosevelocity(1.23456789f);
        QCOMPARE(f.find<QLabel>("label_Temperatur")->text(), QStringLiteral("23.4"));
        QCOMPARE(f.find<QLabel>("label_Einbauwinkel")->text(), QStringLiteral("-12.5"));
        QCOMPARE(f.find<QLabel>("label_Geschwindigkeit_gefiltert")->text(), QStringLiteral("1.23457"));
        // A second reading replaces the first. -3276.8 is a tenth of -32768, the lowest signed
        // 16-bit value, and has to appear with its sign and decimal.
        emit f.link().signalgetTemperature(-3276.8);
        QCOMPARE(f.find<QLabel>("label_Temperatur")->text(), QStringLiteral("-3276.8"));
    }

    // The eight boxes from the block's copy, without sending anything back.
    void readSensorInit()
    {
        F f;
        f.setConnected(true);
        connectReadBacks(f);
        f.builder.clearRecords();
        // Holds shared pointers because a QSignalSpy is a QObject and cannot be copied into a
        // list. The spies are attached before the block arrives, so they see every change it
        // causes.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (const char *name : initDoubles)
            spies << std::make_shared<QSignalSpy>(f.find<QDoubleSpinBox>(name),
                                                  QOverload<double>::of(&QDoubleSpinBox::valueChanged));
        for (const char *name : initInts)
            spies << std::make_shared<QSignalSpy>(f.find<QSpinBox>(name), QOverload<int>::of(&QSpinBox::valueChanged));

        Pexa2310_parameter_t p{};
        p.sensorInitLeftAngle = 12.5;
        p.sensorInitRightAngle = -45;
        p.sensorInitMinRange = 0.5;
        // 65.53 stays below the saturation limit of 65.535, so the value survives the way into the
        // box and out again. 70 would come back out as ffff.
        p.sensorInitMaxRange = 65.53;
        p.sensorInitMinVelocity = 0.7;
        p.sensorInitMaxVelocity = 12.34;
        p.sensorInitFilterType = 3;
        p.sensorInitDirection = 10;
        emit f.link().signalReadSensorInit(p);

        // In the order of initDoubles, so one index serves both lists. QCOMPARE compares doubles
        // with a small tolerance.
        const double want[] = {12.5, -45, 0.5, 65.53, 0.7, 12.34};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(f.find<QDoubleSpinBox>(initDoubles[i])->value(), want[i]);
        QCOMPARE(f.find<QSpinBox>(initInts[0])->value(), 3);
        QCOMPARE(f.find<QSpinBox>(initInts[1])->value(), 10);
        // A spin box normally emits valueChanged when setValue() changes it. The slot has to fill
        // the boxes without that, or listeners would take a read-back for a user's entry.
        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(describe(f.builder.take()), describe({}));

        // Read back, written again: the same block goes out.
        f.click("pushButton_Schreibe_Intialisierung");
        // The boxes were filled by the slot alone, so this proves that they hold what the write
        // button reads. The maximum range 65.53 appears as fffa, that is 65530. The flag is false
        // because this test never sets the acquisition running.
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected(
                     Expect(0x42, NoSubCode, QByteArray::fromHex("007dfe3e01f4fffa02bc30340003000a")), false)));
    }

    // Velocity array: column 0 only; target array: all four; none: headers only.
    void diagnosisTable()
    {
        F f;
        connectReadBacks(f);
        QTableWidget *table = f.find<QTableWidget>("tableWidget_Diagnose");

        // The last value has more digits than a cell shows and comes out as 0.123457.
        emit f.link().signalDiagnoseVelocityArray(velocities({1.5f, -2.25f, 0.123456789f}));
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(headers(table), DiagnosisHeaders);
        QCOMPARE(cell(table, 0, 0), QStringLiteral("1.5"));
        QCOMPARE(cell(table, 1, 0), QStringLiteral("-2.25"));
        QCOMPARE(cell(table, 2, 0), QStringLiteral("0.123457"));
        for (int r = 0; r < 3; ++r)
            for (int c = 1; c < 4; ++c)
                QCOMPARE(cell(table, r, c), QStringLiteral("(none)"));

        // velocity, range, signal, angle in the record; velocity, signal, range, angle in the table.
        emit f.link().signalDiagnoseArray(targets({{3.5f, 12.25f, 40.5f, -7.5f, 0}, {-1.0f, 0.5f, 20.0f, 30.0f, 1}}));
        // Down from three rows to two: each reply sets the table's size, so no row of the previous
        // reply may remain.
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(headers(table), DiagnosisHeaders);
        // The first record {3.5, 12.25, 40.5, -7.5, 0} has to read 3.5, 40.5, 12.25, -7.5: range
        // and signal change places, and the fifth field is not shown.
        const QStringList row0 = {cell(table, 0, 0), cell(table, 0, 1), cell(table, 0, 2), cell(table, 0, 3)};
        const QStringList row1 = {cell(table, 1, 0), cell(table, 1, 1), cell(table, 1, 2), cell(table, 1, 3)};
        QCOMPARE(row0, (QStringList{"3.5", "40.5", "12.25", "-7.5"}));
        QCOMPARE(row1, (QStringList{"-1", "20", "0.5", "30"}));


        // An empty reply clears the rows but keeps the four columns and their headers.
        emit f.link().signalDiagnoseArray(targets({}));
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(headers(table), DiagnosisHeaders);

        emit f.link().signalDiagnoseVelocityArray(velocities({}));
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(headers(table), DiagnosisHeaders);
    }

    // A count beyond the record's 30 entries reads no further than the record.
    void diagnosisCountBeyondTheRecord()
    {
        F f;
        connectReadBacks(f);
        QTableWidget *table = f.find<QTableWidget>("tableWidget_Diagnose");
        // Zeroed except for the two counts and one velocity, so the entries up to the last are
        // defined when the table reads them.
        rotmanInfo_t r{};
        r.nrOfVelocities = 1000;
        // The largest unsigned 32-bit value. Converted to int before being limited it would become
        // -1 and give no rows instead of 30.
        r.nrOfTargets = 0xFFFFFFFFu;
        // Index 29 is the last of the 30 entries. Finding it in the last row shows that the limit
        // does not cut one entry too many.
        r.velocities[29] = 9.5f;
        emit f.link().signalDiagnoseVelocityArray(r);
        QCOMPARE(table->rowCount(), 30);
        QCOMPARE(cell(table, 29, 0), QStringLiteral("9.5"));
        emit f.link().signalDiagnoseArray(r);
        QCOMPARE(table->rowCount(), 30);
    }

    // The group as "Enable" first shows it and with every read-back in,
    // under <build>/renders for a developer to look at.
    void pictures()
    {
        F f;
        connectReadBacks(f);
        f.window.resize(1600, 1000);
        f.window.show();
        // The picture needs a window that is really on screen, so the test stops here if it does
        // not appear in time.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.click("checkBox");
        QWidget *group = f.find<QWidget>("groupBox_24");
        // isVisible() is true only if all parents are visible too, so this confirms that the click
        // has opened the group within the shown window.
        QVERIFY(group->isVisible());
        // Lets pending layout and paint events run before the grab; without it the picture could
        // show the state before the click.
        QCoreApplication::processEvents();
        QVERIFY(!rendersupport::saveGrab(*group, QStringLiteral("engineering-groupBox_24-empty")).isEmpty());

        // Starts at zero, so the minimum velocity, which is not set below, is shown as 0.
        Pexa2310_parameter_t p{};
        p.firmwareVersion = T_VERSIONINFO{1, 9, 3};
        p.rfeHardwareVersion = T_VERSIONINFO{2, 18, 0};
        p.serialNumber = 123456;
        p.sensorInitLeftAngle = -45;
        p.sensorInitRightAngle = 45;
        p.sensorInitMinRange = 0.5;
        p.sensorInitMaxRange = 40;
        p.sensorInitMaxVelocity = 2;
        p.sensorInitFilterType = 1;
        p.sensorInitDirection = 2;
        // The same block goes out with two signals because two slots share it: one fills the
        // version and serial labels, the other the initialisation boxes.
        emit f.link().signalgetSensorInfo(p);
        emit f.link().signalReadSensorInit(p);
        emit f.link().signalgetTemperature(23.4);
        emit f.link().signalgetInstallationAngle(-12.5);
        emit f.link().signalDiagnosevelocity(3.5f);
        emit f.link().signalDiagnoseArray(
            targets({{3.5f, 12.25f, 40.5f, -7.5f, 0}, {-1.0f, 0.5f, 20.0f, 30.0f, 1}, {0.25f, 31.75f, 18.5f, 2.0f, 2}}));
        QCoreApplication::processEvents();
        QVERIFY(!rendersupport::saveGrab(*group, QStringLiteral("engineering-groupBox_24-filled")).isEmpty());
        // Confirms that the read-backs had arrived, so the second picture is not just another
        // empty one.
        QCOMPARE(f.find<QLabel>("label_Seriennummer")->text(), QStringLiteral("123456"));
    }

private:
    // Created in initTestCase, checked by cleanup after each run and released in cleanupTestCase;
    // cleanup dereferences it without a null check, so it must exist throughout.
    std::unique_ptr<QtWarningGuard> m_guard;
};

QTEST_MAIN(tst_engineeringquelt)
#include "tst_engineeringquelt.moc"
