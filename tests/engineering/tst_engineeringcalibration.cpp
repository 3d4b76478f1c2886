// The engineering window's groups "Calibration", "DSP-Temperature (Pexa-8630
// only)" and "VCO characteristic" on a headless protocol object: what each
// button queues (with the acquisition stopped and running), what the replies
// show, and the VCO table read as a timed sequence: its frames in order and
// spaced, the button held meanwhile, a new table per read, and a lost link
// ending it.
#include <QtTest>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>

#include <functional>
#include <memory>

#include "engineeringtestaccess.h"
#include "engineeringwindowfixture.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "rendersupport.h"

namespace {

using buildertest::Acquisition;
using buildertest::describe;
using buildertest::Expect;
using buildertest::Sent;
using F = EngineeringWindowFixture;
using Window = Pexa2310_EngineeringCommands;
using Protocol = Pexa2310_RS232_Read;
using Access = Pexa2310_EngineeringCommandsTestAccess;

// Put into a row as entries of their own, these two expect a stop and a start in both the stopped
// and the running variant. Rows that carry an Acquisition value leave that choice to
// builder.expected().
const Expect Stop(0xD1, 0x0001);
const Expect Start(0xD1, 0x0000);

// The read-backs of these groups, as the main window connects them.
void connectReadBacks(F &f)
{
    // The tests that emit replies call this first, once per fixture: a second call would connect
    // each pair again and every reply would run its slot twice.
    Protocol *p = &f.link();
    Window *w = &f.window;
    QObject::connect(p, &Protocol::signalCalibratePotis, w, &Window::slotCalibratePotis);
    QObject::connect(p, &Protocol::signalFrequencySlope, w, &Window::slotFrequencySlope);
    QObject::connect(p, &Protocol::signalDspTempSensor, w, &Window::slotDspTempSensor);
    QObject::connect(p, &Protocol::signalGetDspTemperature, w, &Window::slotGetDspTemperature);
    QObject::connect(p, &Protocol::signalGetVCOcharacteristic, w, &Window::slotGetCalibrateVCOcharacteristic);
    QObject::connect(p, &Protocol::signalGetVCOcharacteristicData, w, &Window::slotGetVCOcharacteristicData);
}

// One button press with the frames it must queue. The action gets the fixture as an argument, so
// the static table holds no pointer into a window that is already gone.
struct ControlRow {
    const char *name;
    std::function<void(F &)> act;   // set the widgets, then press
    QList<Expect> expect;
};

// QSpinBox clamps to its range, so a box that is too narrow for a row's value shows up as a
// different payload.
void setSpin(F &f, const char *name, int value) { f.find<QSpinBox>(name)->setValue(value); }

// The closure keeps its own copy of the value because the static table outlives this call. The
// payload is hundredths of a degree as a signed 16-bit number, high byte first: 23.5 gives 2350 =
// 092e, -10.25 gives -1025 = fbff.
std::function<void(F &)> ambient(double celsius)
{
    return [celsius](F &f) {
        f.find<QDoubleSpinBox>("doubleSpinBox_Umgebungstemperatur")->setValue(celsius);
        f.click("pushButton_calibrateDspTemperature");
    };
}

const QList<ControlRow> &controlRows()
{
    // Built on the first call and then shared, so the index that controls_data() hands out names
    // the same row in controls().
    static const QList<ControlRow> rows = {
        {"calibrate Potis, same Value",
         [](F &f) {
             // 50 is 0x32, the first payload byte; the ticked box makes the second byte 01.
             setSpin(f, "spinBoxPoti", 50);
             f.find<QCheckBox>("checkBoxPoti")->setChecked(true);
             f.click("pushButton_24");
         },
         {Expect(0xD1, 0x0102, QByteArray::fromHex("3201"), 2000, 3, Acquisition::StopFirst, true)}},
        {"calibrate Potis",
         [](F &f) {
             // The box is left alone here: the 00 in the second byte relies on a new window
             // starting with it unticked.
             setSpin(f, "spinBoxPoti", 50);
             f.click("pushButton_24");
         },
         {Expect(0xD1, 0x0102, QByteArray::fromHex("3200"), 2000, 3, Acquisition::StopFirst)}},
        {"read vco slope",
         [](F &f) {
             // Both frequencies go out as 16 bits, high byte first: 1000 = 03e8, then 2000 = 07d0.
             setSpin(f, "spinBox_ReadVcoFrequency1", 1000);
             setSpin(f, "spinBox_ReadVcoFrequency2", 2000);
             f.click("pushButton_18");
         },
         {Expect(0xD1, 0x0107, QByteArray::fromHex("03e807d0"), 5000, 2, Acquisition::StopFirst)}},
        {"read vco slope, 65535",
         [](F &f) {
             // The largest 16-bit value. The second box is not touched, so the trailing 0000 is
             // its starting value.
             setSpin(f, "spinBox_ReadVcoFrequency1", 65535);
             f.click("pushButton_18");
         },
         {Expect(0xD1, 0x0107, QByteArray::fromHex("ffff0000"), 5000, 2, Acquisition::StopFirst)}},
        {"read temperature", [](F &f) { f.click("pushButton_readDspTemperature"); },
         {Stop, Expect(0xD1, 0x0109), Start}},
        {"read slope and offset", [](F &f) { f.click("pushButton_readSlopeAndOffset"); },
         {Expect(0xD6, 0x0217, QByteArray::fromHex("01"))}},
        {"write slope and offset",
         [](F &f) {
             // One press queues two frames that differ in their first byte, 00 and then 01. The
             // rest is the same in both: -5 as two's complement fffb, then 300 = 012c.
             setSpin(f, "spinBox_temperatureSlope", -5);
             setSpin(f, "spinBox_temperatureOffset", 300);
             f.click("pushButton_writeSlopeAndOffset");
         },
         {Expect(0xD7, 0x0217, QByteArray::fromHex("00fffb012c")),
          Expect(0xD7, 0x0217, QByteArray::fromHex("01fffb012c"))}},
        // Hundredths cut toward zero; 0.29 (0.28999999 as a float) stays 29.
        {"ambient 23.5", ambient(23.5), {Stop, Expect(0xD1, 0x012A, QByteArray::fromHex("092e")), Start}},
        {"ambient -10.25", ambient(-10.25), {Stop, Expect(0xD1, 0x012A, QByteArray::fromHex("fbff")), Start}},
        {"ambient 0.29", ambient(0.29), {Stop, Expect(0xD1, 0x012A, QByteArray::fromHex("001d")), Start}},
        {"ambient -0.29", ambient(-0.29), {Stop, Expect(0xD1, 0x012A, QByteArray::fromHex("ffe3")), Start}},
        {"ambient 0", ambient(0), {Stop, Expect(0xD1, 0x012A, QByteArray::fromHex("0000")), Start}},
        {"calibrate VCO", [](F &f) { f.click("pushButton_calibrateVCO"); },
         {Stop, Expect(0xD1, 0x012F, {}, 300000), Start}},
    };
    return rows;
}

QStandardItemModel *vcoModel(F &f)
{
    // Null while the view has no model, which is the state before the first read; callers test the
    // result before they use it.
    return qobject_cast<QStandardItemModel *>(f.find<QTableView>("tableView_vco_characteristic")->model());
}

QString cell(QStandardItemModel *m, int row, int column)
{
    // A cell that was never set has no item. "(none)" keeps that apart from an item with empty
    // text; a row or column outside the table gives it too.
    const QStandardItem *item = m->item(row, column);
    return item ? item->text() : QStringLiteral("(none)");
}

// Stop, the row requests first .. last, and (when given) start.
QList<Sent> vcoRead(const F &f, int first, int last, bool withStart, bool withStop = true)
{
    QList<Expect> e;
    if (withStop)
        e << Stop;
    // The row number is padded to four hex digits so that fromHex() yields two bytes: 199 becomes
    // "c7", then "00c7". Without the padding the payload would be one byte short.
    for (int i = first; i <= last; ++i)
        e << Expect(0xD1, 0x0130, QByteArray::fromHex(QByteArray::number(i, 16).rightJustified(4, '0')));
    // A read cut off by a lost link is compared without this closing frame.
    if (withStart)
        e << Start;
    // Passed as not running, since the stop and the start of a read are already in the list.
    return f.builder.expected(e, false);
}

// The hand-off times of the protocol object, in nanoseconds from the start.
struct HandOffClock {
    // The lambda holds this, so the clock must stay where it was built and must not be copied. It
    // also has to outlive the last hand-off, which is why the tests let their read end before they
    // return.
    explicit HandOffClock(F &f)
    {
        clock.start();
        QObject::connect(&f.link(), &Protocol::signalCommandQueueAddCommand, &f.window,
                         [this] { times << clock.nsecsElapsed(); });
    }
    // The least gap between hand-offs first .. last.
    qint64 leastGapNs(int first, int last) const
    {
        // Both ends are indexes into times and last must already be recorded, as at() does not
        // accept an index past the end. With first equal to last there is no gap and the maximum
        // comes back, which passes any lower limit.
        qint64 least = std::numeric_limits<qint64>::max();
        for (int i = first; i < last; ++i)
            least = qMin(least, times.at(i + 1) - times.at(i));
        return least;
    }
    QElapsedTimer clock;
    // In a full read index 0 is the stop, row n stands at n + 1 and the start at 201, so
    // leastGapNs(1, 201) covers row 0 up to the start.
    QList<qint64> times;
};

bool windowTimersIdle(const F &f)
{
    // Looks at the QTimer objects below the window, at any depth; a timer without the window as an
    // ancestor would not be noticed.
    for (const QTimer *t : f.window.findChildren<QTimer *>())
        if (t->isActive())
            return false;
    return true;
}

} // namespace

// Each test builds a fixture of its own, so no widget value, queued frame or table passes from one
// test or data row to the next. The warning guard alone spans the whole run.
class tst_engineeringcalibration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Done before the first fixture exists: Qt can pass custom argument types through queued
        // connections only once they are registered.
        registerLinkMetaTypes();
        m_guard.reset(new QtWarningGuard);
    }

    // Runs after each data row, when the test's local fixture is already destroyed, so a warning
    // raised while the window is torn down counts against that row as well.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }
    // QtTest does not call cleanup() after this function, so the emptied pointer is not used
    // again.
    void cleanupTestCase() { m_guard.reset(); }

    void controls_data()
    {
        // The row travels as an index, since a std::function is no type that a test data column
        // knows.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("running");
        for (int i = 0; i < controlRows().size(); ++i) {
            // Each control gives two data rows, such as "read temperature/stopped" and "read
            // temperature/running", so a failure names the control and the state.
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
        // Comes last in the set-up, so that anything recorded while connecting and setting the
        // state is not taken for the work of the button.
        f.builder.clearRecords();

        r.act(f);

        // Both sides are turned into text first, so a mismatch prints the frames. The running flag
        // lets expected() add the frames that a row's Acquisition value asks for.
        QCOMPARE(describe(f.builder.take()), describe(f.builder.expected(r.expect, running)));
        // Queueing a command must not colour the lamp; that waits for a report from the link.
        QCOMPARE(f.lampColour(), QColor(Qt::black));
    }

    void potiAndSlopeReadBacks()
    {
        F f;
        connectReadBacks(f);
        // The signal is emitted directly, without a frame behind it. The last value lies above the
        // signed 32-bit range: a label that went through int would show -294967296.
        emit f.link().signalCalibratePotis(0, 17, 255, 4000000000u);
        QCOMPARE(f.find<QLabel>("labelCalibratePotis_I1")->text(), QStringLiteral("0"));
        QCOMPARE(f.find<QLabel>("labelCalibratePotis_Q1")->text(), QStringLiteral("17"));
        QCOMPARE(f.find<QLabel>("labelCalibratePotis_I2")->text(), QStringLiteral("255"));
        QCOMPARE(f.find<QLabel>("labelCalibratePotis_Q2")->text(), QStringLiteral("4000000000"));
        // The slope label keeps its starting text, as the reply for the potis must not touch it.
        QCOMPARE(f.find<QLabel>("label_ReadVcoFrequencySlope")->text(), QStringLiteral("invalid"));
        emit f.link().signalFrequencySlope(123456);
        QCOMPARE(f.find<QLabel>("label_ReadVcoFrequencySlope")->text(), QStringLiteral("123456"));
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    void dspTemperatureReadBacks_data()
    {
        QTest::addColumn<int>("degree");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("degreeText");
        // Degrees arrive as hundredths and are shown without trailing zeros: 2350 becomes "23.5",
        // not "23.50".
        QTest::newRow("23.5") << 2350 << 1234 << "23.5";
        QTest::newRow("-10.25") << -1025 << 0 << "-10.25";
        QTest::newRow("0") << 0 << 65535 << "0";
        // The lowest value of a short, -32768 hundredths, must come out with both decimals.
        QTest::newRow("extremes") << -32768 << 1 << "-327.68";
    }

    void dspTemperatureReadBacks()
    {
        QFETCH(int, degree);
        QFETCH(int, digits);
        QFETCH(QString, degreeText);
        F f;
        connectReadBacks(f);
        // The columns are int and are narrowed to the signal's own types here, so new rows must
        // stay within short for the degrees and ushort for the digits.
        emit f.link().signalGetDspTemperature(short(degree), ushort(digits));
        QCOMPARE(f.find<QLabel>("label_dspTemperatureDegree")->text(), degreeText);
        QCOMPARE(f.find<QLabel>("label_dspTemperatureDigits")->text(), QString::number(digits));
    }

    // Whatever the place; the boxes are set without sending anything back.
    void slopeAndOffsetReadBack()
    {
        F f;
        // Connected, so that the empty queue checked at the end cannot be put down to the missing
        // link.
        f.setConnected(true);
        connectReadBacks(f);
        f.builder.clearRecords();
        QSpinBox *slope = f.find<QSpinBox>("spinBox_temperatureSlope");
        QSpinBox *offset = f.find<QSpinBox>("spinBox_temperatureOffset");
        // setValue() emits valueChanged when the value changes, so the zero counts below show that
        // the slot fills the boxes with their signals held back.
        QSignalSpy slopeChanged(slope, QOverload<int>::of(&QSpinBox::valueChanged));
        QSignalSpy offsetChanged(offset, QOverload<int>::of(&QSpinBox::valueChanged));

        emit f.link().signalDspTempSensor(1, -5, 300);
        QCOMPARE(slope->value(), -5);
        QCOMPARE(offset->value(), 300);
        // Other values than before, so both boxes really change again. 32767 and 65535 also need
        // box ranges that reach that far, or the values would be clamped.
        emit f.link().signalDspTempSensor(0, 32767, 65535);
        QCOMPARE(slope->value(), 32767);
        QCOMPARE(offset->value(), 65535);
        QCOMPARE(slopeChanged.count(), 0);
        QCOMPARE(offsetChanged.count(), 0);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    void vcoCalibrationStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // 0 is the one status that reads as OK; 1 and 255, the ends of the remaining uchar range,
        // must both read as a failure.
        QTest::newRow("0") << 0 << "Status: Calib OK";
        QTest::newRow("1") << 1 << "Status: Calib failure";
        QTest::newRow("255") << 255 << "Status: Calib failure";
    }

    void vcoCalibrationStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        F f;
        f.setConnected(true);
        connectReadBacks(f);
        QLabel *label = f.find<QLabel>("label_calibVCOstatus");
        QCOMPARE(label->text(), QStringLiteral("Status:"));
        // Queues stop, calibration and start in this order, so element 1 of the records taken
        // below is the calibration frame.
        f.click("pushButton_calibrateVCO");
        QCOMPARE(label->text(), QStringLiteral("Status: calibrating... Please wait 5 minutes"));
        // A time-out only turns the lamp red.
        emit f.link().signalCommandFailed(f.builder.take().at(1).frame);
        QCOMPARE(label->text(), QStringLiteral("Status: calibrating... Please wait 5 minutes"));
        QCOMPARE(f.lampColour(), QColor(Qt::red));
        // The reply still replaces the waiting text although the command was reported as failed
        // before.
        emit f.link().signalGetVCOcharacteristic(uchar(status));
        QCOMPARE(label->text(), text);
    }

    // Nothing to fill before the first read: the row is dropped.
    void vcoRowBeforeAnyRead()
    {
        F f;
        connectReadBacks(f);
        // Taken as a base because the count is not zero at the start; a table created by the stray
        // reply would raise it by one.
        const int models = f.window.findChildren<QStandardItemModel *>().size();   // the combo boxes'
        emit f.link().signalGetVCOcharacteristicData(0, 1, 2);
        QCOMPARE(f.find<QTableView>("tableView_vco_characteristic")->model(), nullptr);
        QCOMPARE(f.window.findChildren<QStandardItemModel *>().size(), models);
    }

    // Stop, the 200 row requests in order and spaced, then start; the
    // button is held until the start is queued and a second press meanwhile
    // does nothing; the replies fill the table.
    void vcoTableRead()
    {
        F f;
        f.setConnected(true);
        connectReadBacks(f);
        const int spacing = 3;
        // Must be set before the press. With 3 ms the read takes about 0.6 s, where a gap of 60 ms
        // would need 12 s.
        Access::setVcoReadSpacing(f.window, spacing);
        f.builder.clearRecords();
        // Started after connecting, so its first entry is the stop of this read and the indexes
        // used below hold.
        HandOffClock clock(f);
        QPushButton *read = f.find<QPushButton>("pushButton_calibrateVCO_Read");

        read->click();
        // The button is already held when click() returns, before the event loop has run again.
        QVERIFY(!read->isEnabled());
        QStandardItemModel *model = vcoModel(f);
        QVERIFY(model);
        // A view does not take ownership of its model; the window as parent is what frees it.
        QCOMPARE(model->parent(), &f.window);
        QCOMPARE(model->rowCount(), 200);
        QCOMPARE(model->columnCount(), 3);
        QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Index"));
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DAC"));
        QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Frequency"));
        // A placeholder in the first cell, which the reply for row 0 overwrites further down.
        QCOMPARE(cell(model, 0, 0), QStringLiteral("ColumnValue"));
        QCOMPARE(clock.times.size(), 2);   // stop and row 0 at once

        // Pressed again while it runs: the held button, and the slot itself.
        read->click();
        // click() on a disabled button does nothing, so the slot is also called by name to reach
        // its own check. invokeMethod() returns false if no such slot exists.
        QVERIFY(QMetaObject::invokeMethod(&f.window, "on_pushButton_calibrateVCO_Read_clicked"));
        QCOMPARE(vcoModel(f), model);

        // The button comes back once the start is queued, so this wait also marks the end of the
        // sequence.
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 20000);
        // The exact list also shows that the two extra presses added neither a second stop nor a
        // repeated row.
        QCOMPARE(describe(f.builder.take()), describe(vcoRead(f, 0, 199, true)));
        QVERIFY(windowTimersIdle(f));
        // From row 0 to the start, every gap at least the spacing.
        QVERIFY2(clock.leastGapNs(1, 201) >= qint64(spacing) * 1000000,
                 qPrintable(QString::number(clock.leastGapNs(1, 201))));

        emit f.link().signalGetVCOcharacteristicData(0, 1200, 24000000);
        // The last row with the highest 16-bit DAC value and the highest 32-bit frequency; a
        // signed conversion would show -1 for the latter.
        emit f.link().signalGetVCOcharacteristicData(199, 65535, 4294967295u);
        QCOMPARE(cell(model, 0, 0), QStringLiteral("0"));
        QCOMPARE(cell(model, 0, 1), QStringLiteral("1200"));
        QCOMPARE(cell(model, 0, 2), QStringLiteral("24000000"));
        QCOMPARE(cell(model, 199, 1), QStringLiteral("65535"));
        QCOMPARE(cell(model, 199, 2), QStringLiteral("4294967295"));
        // Rows without a reply stay empty; the 200 rows exist from the start, their items do not.
        QCOMPARE(cell(model, 1, 0), QStringLiteral("(none)"));
        // A row beyond the table extends it.
        emit f.link().signalGetVCOcharacteristicData(205, 3, 4);
        // Row 205 is the 206th row, counted from 0; the rows 200 to 204 come into being with it.
        QCOMPARE(model->rowCount(), 206);
        QCOMPARE(cell(model, 205, 2), QStringLiteral("4"));
        QCOMPARE(f.find<QTableView>("tableView_vco_characteristic")->model(), model);

    }

    // A second read shows a new table, filled from row 0 again; the first
    // stays a child of the window.
    void vcoSecondReadNewTable()
    {
        F f;
        f.setConnected(true);
        connectReadBacks(f);
        // No gap needed: this test checks which table is filled, not the timing.
        Access::setVcoReadSpacing(f.window, 0);
        QPushButton *read = f.find<QPushButton>("pushButton_calibrateVCO_Read");
        read->click();
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 20000);
        QStandardItemModel *first = vcoModel(f);
        // Marks the first table with 10, so that a later write into the wrong table would be seen.
        emit f.link().signalGetVCOcharacteristicData(0, 10, 20);
        // Drops the frames of the first read, so the comparison below sees those of the second
        // alone.
        f.builder.clearRecords();
        (void)f.builder.take();

        read->click();
        QStandardItemModel *second = vcoModel(f);
        // The first table is still alive, so a different address proves a new object; the address
        // of a freed one could be used again.
        QVERIFY(second && second != first);
        QCOMPARE(first->parent(), &f.window);
        QCOMPARE(cell(second, 0, 0), QStringLiteral("ColumnValue"));
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 20000);
        QCOMPARE(describe(f.builder.take()), describe(vcoRead(f, 0, 199, true)));

        // A reply goes to the table shown last: the new one gets 11 and the old one keeps its 10.
        emit f.link().signalGetVCOcharacteristicData(0, 11, 21);
        QCOMPARE(cell(second, 0, 1), QStringLiteral("11"));
        QCOMPARE(cell(first, 0, 1), QStringLiteral("10"));
    }

    // The window's own gap: the first requests at least 60 ms apart.
    void vcoReadDefaultSpacing()
    {
        F f;
        QCOMPARE(Access::vcoReadSpacing(f.window), Window::VcoReadSpacingMs);
        // Checked apart from the comparison above, which would still pass if the constant itself
        // were lowered.
        QVERIFY(Window::VcoReadSpacingMs >= 60);
        f.setConnected(true);
        f.builder.clearRecords();
        HandOffClock clock(f);
        QPushButton *read = f.find<QPushButton>("pushButton_calibrateVCO_Read");
        read->click();
        // Four hand-offs are enough; the whole read would take at least 200 x 60 ms = 12 s.
        QTRY_VERIFY_WITH_TIMEOUT(clock.times.size() >= 4, 5000);   // stop, rows 0, 1, 2
        QVERIFY2(clock.leastGapNs(1, 3) >= qint64(Window::VcoReadSpacingMs) * 1000000,
                 qPrintable(QString::number(clock.leastGapNs(1, 3))));
        // Cutting the link ends the read early, so no further row is handed off while the clock
        // and the fixture are destroyed.
        f.setConnected(false);
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 5000);
    }

    // The link lost mid-read: no further row and no start; the button is free.
    void vcoReadEndsWithTheLink()
    {
        F f;
        f.setConnected(true);
        // With 5 ms per row the full read lasts about a second, which leaves time to cut the link
        // in the middle.
        Access::setVcoReadSpacing(f.window, 5);
        f.builder.clearRecords();
        HandOffClock clock(f);
        QPushButton *read = f.find<QPushButton>("pushButton_calibrateVCO_Read");
        read->click();
        QTRY_VERIFY_WITH_TIMEOUT(clock.times.size() >= 6, 5000);   // stop, rows 0 .. 4
        f.setConnected(false);
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 5000);
        QVERIFY(windowTimersIdle(f));

        const QList<Sent> sent = f.builder.take();
        // How many rows got out depends on when the wait above wakes up, so the expected list is
        // built from the real count less the stop. With 6 frames sent that is 5 rows, 0 to 4.
        const int rows = sent.size() - 1;
        QVERIFY(rows >= 5);
        QCOMPARE(describe(sent), describe(vcoRead(f, 0, rows - 1, false)));

        // Connected again, a new read starts from row 0.
        f.setConnected(true);
        Access::setVcoReadSpacing(f.window, 0);
        read->click();
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 20000);
        QCOMPARE(describe(f.builder.take()), describe(vcoRead(f, 0, 199, true)));
    }

    // The three groups as first shown and with every read-back in, under
    // <build>/renders for a developer to look at.
    void pictures()
    {
        F f;
        f.setConnected(true);
        connectReadBacks(f);
        Access::setVcoReadSpacing(f.window, 0);
        f.window.resize(1600, 1000);
        f.window.show();
        // The groups are grabbed after the window is exposed, when the layout has given them their
        // sizes.
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // The object names of the groups, used to find them and again in the names of the
        // pictures.
        const char *const groups[] = {"groupBox_19", "groupBox_25", "groupBox_4"};
        for (const char *g : groups)
            QVERIFY(!rendersupport::saveGrab(*f.find<QWidget>(g), QStringLiteral("engineering-%1-empty").arg(g))
                         .isEmpty());

        emit f.link().signalCalibratePotis(128, 131, 126, 129);
        emit f.link().signalFrequencySlope(4213);
        emit f.link().signalGetDspTemperature(2350, 1234);
        emit f.link().signalDspTempSensor(1, -5, 300);
        emit f.link().signalGetVCOcharacteristic(0);
        QPushButton *read = f.find<QPushButton>("pushButton_calibrateVCO_Read");
        // The rows sent below need a table to land in, and the read creates it.
        read->click();
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), 20000);
        // The last row, 199, gets DAC 3190 and frequency 24248750.
        for (int i = 0; i < 200; ++i)   // a characteristic: 24 GHz upward in 1.25 MHz steps
            emit f.link().signalGetVCOcharacteristicData(ushort(i), ushort(1200 + 10 * i),
                                                         24000000u + 1250u * uint(i));
        f.find<QTableView>("tableView_vco_characteristic")->scrollToTop();
        // Lets pending layout and paint events run, so the pictures show the new values.
        QCoreApplication::processEvents();
        for (const char *g : groups)
            QVERIFY(!rendersupport::saveGrab(*f.find<QWidget>(g), QStringLiteral("engineering-%1-filled").arg(g))
                         .isEmpty());
        // No picture is compared by the test, so these two labels confirm that the replies
        // arrived.
        QCOMPARE(f.find<QLabel>("label_dspTemperatureDegree")->text(), QStringLiteral("23.5"));
        QCOMPARE(f.find<QLabel>("label_dspTemperatureDigits")->text(), QStringLiteral("1234"));
    }

private:
    std::unique_ptr<QtWarningGuard> m_guard;
};

// Creates the QApplication that widgets need. The .moc include after it is required because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_engineeringcalibration)
#include "tst_engineeringcalibration.moc"
