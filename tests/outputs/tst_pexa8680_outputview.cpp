// The 8680-line output view on the output view frame: velocity repair with
// the 0.1 step, the windows in m/s to the processing object and once per
// quiet 500 ms to the sensor, the direction boxes and their 0E frames, the
// single-target filter over the five velocity choices (confirmation on a
// disabled output, reverse map, checking the box on a velocity choice),
// plotting receding and approaching targets with the LED and the history's
// two series, playback, units and engineering mode, and the "Targetfilter"
// section through the real recorder. Frames are decoded as the sensor reads
// them ("D5 010c 0064": parameter write, output 1, sub-code 0C, 10.0 m/s in tenths).
#include "linktestaccess.h"
#include "manualviewclock.h"
#include "outputviewfixture.h"
#include "pexa2310_recording.h"
#include "pexa8680_outputconfiguration.h"
#include "qtwarningguard.h"
#include "recordaccess.h"
#include "recordbuilders.h"
#include "rendersupport.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>

using records::TempFolderOverride;

namespace {

// Makes three inherited members public, so the tests can look at the blinking LED, the timer of
// the delayed sensor writes and the velocity factor in use. It adds no behaviour and takes over
// the view's constructors, so the fixture can build it like the real view.
class OpenView8680 : public Pexa8680_outputConfiguration
{
public:
    using Pexa8680_outputConfiguration::Pexa8680_outputConfiguration;
    using PexaOutputConfiguration::outputLed;
    using PexaOutputConfiguration::sensorWrites;
    using PexaOutputConfiguration::velocityUnitFactor;
};

using Fixture = BasicOutputViewFixture<OpenView8680>;

// Sets the velocity entries and leaves the others as unitParameter initialises them. The factor is
// the number of display units in 1 m/s, so km/h has 3.6.
unitParameter velocityUnit(const char *unit, double factor)
{
    unitParameter u;
    u.unitVelocity = QString::fromLatin1(unit);
    u.factorVelocity = factor;
    return u;
}

// Four lower-case hex digits of the low 16 bits, padded with zeros: 100 becomes "0064", 2500
// becomes "09c4". The mask keeps a negative number at four digits, -1 giving "ffff".
QString hex4(int value)
{
    return QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0'));
}

// The helpers from here on spell out the frames the tests expect. This one and the next two
// address output 1 and so suit a fixture for output 1 alone; enable(1) is "D5 0100 0001".
QString enable(int v) { return "D5 0100 " + hex4(v); }
QString filter(int v) { return "D5 0115 " + hex4(v); }
QString signal(int v) { return "D5 0116 " + hex4(v); }
// The output number is the second digit of the address, so direction(2, 3) gives "D5 030e 0002".
QString direction(int v, int output = 1) { return QStringLiteral("D5 0%1").arg(output) + "0e " + hex4(v); }
// Reads of the same three addresses that enable, filter and signal write. The tests expect them,
// in this order, after a change of the single-target choice.
const QStringList reads = {"D4 0100", "D4 0115", "D4 0116"};

// A target: velocity (m/s), signal (dB), angle field (2.0: the second history series).
tp_target_list_t targetAt(float velocity, float signal, float angle = 0.0f)
{
    // Filled by position, so the values depend on the field order of tp_target_list_t: velocity
    // first, signal third, angle field fourth.
    return {velocity, 0.0f, signal, angle, 0};
}

// The caller owns the record. The tests hold it in a local variable while plotData works on the
// raw pointer. The output number counts from 1.
std::unique_ptr<processedData_t> recordOf(uint32_t output, const std::vector<tp_target_list_t> &targets)
{
    return RecordBuilder().outputTargets(output, targets).build();
}

// Every child element of the root but ProductInformation, attributes in file order.
QStringList elementsOf(const QString &fileName)
{
    QFile file(fileName);
    // A file that cannot be opened gives a list with one telling entry. An empty list would look
    // like a file without any elements.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("not read")};
    QXmlStreamReader xml(&file);
    QStringList out;
    // Counts open elements: the root is at 1 and its children, the ones wanted, are at 2.
    int depth = 0;
    // atEnd() also becomes true on a parse error, so a damaged file ends the loop with the
    // elements read up to that point.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The counter is raised first, so it also counts elements that are then skipped. Their end
        // tags lower it again, and without this balance the siblings after ProductInformation
        // would be taken for another level.
        if (++depth != 2 || xml.name() == QLatin1String("ProductInformation"))
            continue;
        // One line per element, for example "Targetfilter Output=2 unitVelocity=m/s", so that the
        // tests can compare name, attribute order and values as plain text.
        QString line = xml.name().toString();
        for (const QXmlStreamAttribute &a : xml.attributes())
            line += QStringLiteral(" %1=%2").arg(a.name().toString(), a.value().toString());
        out << line;
    }
    return out;
}

} // namespace

// Drives the view through its controls and slots and reads the results from signal spies, graphs,
// displays and the frames the fixture collects. init and cleanup surround each row with a
// temporary folder and scripted dialogs, while the warning guard stays for the whole run. Each
// test keeps its fixture in local variables, so the views are gone before cleanup takes those
// helpers away. In most tests frames() is called once beforehand to discard the frames of the
// preparation, because it hands out what has come since the previous call.
class tst_pexa8680_outputview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    void init();
    void cleanup();

    void velocityRepair_data();
    void velocityRepair();
    void oneSensorWritePerQuietPeriod();
    void unsynchronisedWindowsOnlyReachProcessing();
    void lastDirectionBoxFlipsTheCode_data();
    void lastDirectionBoxFlipsTheCode();
    void directionFromTheSensorBlock_data();
    void directionFromTheSensorBlock();

    void maxVelocityOnADisabledOutput_data();
    void maxVelocityOnADisabledOutput();
    void reverseMap_data();
    void reverseMap();
    void checkingTheBoxAppliesAVelocityChoiceOnce();

    void emptyListBlinksOrange();
    void strongestTargetDecides_data();
    void strongestTargetDecides();
    void targetsByDirectionAndTheSecondSeries();
    void playbackMinVelocity();

    void unitChange_data();
    void unitChange();
    void startsOutsideEngineeringMode();
    void engineeringMode();

    void sectionRoundTrip();
    void legacyElementsByOutput_data();
    void legacyElementsByOutput();

    void pictures();

private:
    // Writes the view's parameters to a new file in the temporary folder and returns its name. The
    // legacy flag chooses the older element layout.
    QString save(Pexa8680_outputConfiguration &view, bool legacy = false);

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<TempFolderOverride> m_tempFolder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Numbers the files written by save(). It is not reset between tests, so two saves never share
    // a name.
    int m_files = 0;
};

// The order matters: the folder must exist before its path is handed to the override, and the
// scripted dialogs are ready before a test can open one. A failed QVERIFY here makes Qt skip the
// test itself.
void tst_pexa8680_outputview::init()
{
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("temp")));
    m_tempFolder.reset(new TempFolderOverride(m_tmp->filePath(QStringLiteral("temp"))));
    m_dialogs.reset(new ScriptedDialogs);
    SeamRecorderPrompts::install();
}

// Runs after failed tests too and takes down the helpers in the reverse order of init, with the
// temporary directory last. The warning comparison closes the function because a failing QCOMPARE
// returns at once, and helpers released after it would then stay in place for the next test.
void tst_pexa8680_outputview::cleanup()
{
    RecorderPrompts::install(nullptr);
    m_dialogs.reset();
    m_tempFolder.reset();
    m_tmp.reset();
    QCOMPARE(m_guard->caught(), QStringList());
}

// The file name is queued before the recorder is created, so the answer is waiting whenever it is
// asked for. The recorder is a local object and is destroyed before the caller opens the file.
QString tst_pexa8680_outputview::save(Pexa8680_outputConfiguration &view, bool legacy)
{
    const QString name = m_tmp->filePath(QStringLiteral("out%1.vpf").arg(++m_files));
    m_dialogs->answerFileName(name);
    Pexa2310_recording recorder(nullptr, QStringLiteral("config"), QStringLiteral("8680"), true);
    if (legacy)
        view.writeLegacyParameters(&recorder);
    else
        view.writeParameters(&recorder);
    return name;
}

// --- Windows and directions -----------------------------------------------------------

void tst_pexa8680_outputview::velocityRepair_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");   // set last
    QTest::addColumn<double>("wantMin");
    QTest::addColumn<double>("wantMax");
    // The minimum has to stay at least one 0.1 step below the maximum, so on equal values it gives
    // way: 30.0 - 0.1 = 29.9. The maximum is never pushed up.
    QTest::newRow("30.0 onto 30.0") << 30.0 << 30.0 << 29.9 << 30.0;
    // Lowest case of the repair: 0.1 - 0.1 ends exactly on 0.0, which the box still allows.
    QTest::newRow("0.1 onto 0.1") << 0.1 << 0.1 << 0.0 << 0.1;
    // A minimum far above the maximum is not swapped with it. It lands one step below, at 19.9,
    // and the 45 is lost.
    QTest::newRow("45 over 20") << 20.0 << 45.0 << 19.9 << 20.0;
    QTest::newRow("below stays") << 20.0 << 12.3 << 12.3 << 20.0;
}

// The maximum is set before the spies exist, so the signal it causes is not counted. What is
// counted afterwards comes from the one change of the minimum and its repair.
void tst_pexa8680_outputview::velocityRepair()
{
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    QFETCH(double, wantMin);
    QFETCH(double, wantMax);
    Fixture f;
    f.box("doubleSpinBoxVelocityMax_2")->setValue(maximum);
    QSignalSpy velocity(&f.view, &Pexa8680_outputConfiguration::setVelocityOutput);
    QSignalSpy information(&f.view, &Pexa8680_outputConfiguration::signalVelocityInformation);
    f.box("doubleSpinBoxVelocityMin_2")->setValue(minimum);
    QCOMPARE(f.box("doubleSpinBoxVelocityMin_2")->value(), wantMin);
    QCOMPARE(f.box("doubleSpinBoxVelocityMax_2")->value(), wantMax);
    QCOMPARE(velocity.count(), 1);   // the repaired window only, in m/s
    // The boxes show km/h while the signal carries m/s, so 29.9 goes out as 29.9 / 3.6, about
    // 8.31.
    QCOMPARE(velocity.at(0).at(0).toFloat(), float(wantMin / 3.6));
    QCOMPARE(velocity.at(0).at(1).toFloat(), float(wantMax / 3.6));
    // The remaining arguments are the direction code, 3 for both directions, and the number of the
    // output the view belongs to.
    QCOMPARE(velocity.at(0).at(2).value<uint16_t>(), uint16_t(3));
    QCOMPARE(velocity.at(0).at(3).toUInt(), 1u);
    QCOMPARE(information.count(), 0);
    // The slider holds whole numbers and drops the fraction: 29.9 in the box is 29 on the slider.
    QCOMPARE(f.slider("sliderVelocityMin_2")->value(), int(wantMin));
}

// 36 .. 72 km/h is 10 .. 20 m/s, sent in tenths.
void tst_pexa8680_outputview::oneSensorWritePerQuietPeriod()
{
    // Two paths leave a changed box: the signal to the processing object goes out with each
    // change, the sensor write waits for 500 ms of quiet. Output 2 is used so that the addresses
    // in the frames have to follow the view's number.
    Fixture f(2);
    f.view.slotSynchronisationGuiHw(true);
    QSignalSpy velocity(&f.view, &Pexa8680_outputConfiguration::setVelocityOutput);
    QElapsedTimer sinceLast;
    // The changes come 100 ms apart, well inside the quiet period, so each one must start the wait
    // afresh and no frame may appear in between.
    for (double v : {100.0, 90.0, 72.0}) {
        f.box("doubleSpinBoxVelocityMax_2")->setValue(v);
        sinceLast.start();
        QTest::qWait(100);
        QCOMPARE(f.frames(), QStringList());
    }
    f.box("doubleSpinBoxVelocityMin_2")->setValue(36);
    sinceLast.start();
    f.box("doubleSpinBoxQualityMin")->setValue(12.5);
    // Three changes of the maximum and one of the minimum. The signal window has a signal of its
    // own and does not add to this count.
    QCOMPARE(velocity.count(), 4);
    // Polls the link itself, which leaves the frames in place for the frames() call below.
    QTRY_VERIFY_WITH_TIMEOUT(!f.link.emissions("signalCommandQueueAddCommand").isEmpty(), 5000);
    // Measured from the last velocity change. The bound is 450 and not 500 because Qt timers may
    // fire slightly early.
    QVERIFY2(sinceLast.elapsed() >= 450, qPrintable(QString::number(sinceLast.elapsed())));
    // All four limits go out together, including the untouched signal maximum. The values are in
    // tenths: 36 km/h is 10 m/s and gives 100, 72 km/h gives 200, 12.5 gives 125 and 250 gives
    // 2500. The passing maxima 100 and 90 never reach the sensor.
    QCOMPARE(f.frames(), (QStringList{"D5 020c " + hex4(100), "D5 020d " + hex4(200), "D5 020a " + hex4(125),
                                      "D5 020b " + hex4(2500)}));
    // Longer than one more quiet period, so a second write would have shown up by now.
    QTest::qWait(700);
    QCOMPARE(f.frames(), QStringList());   // once
    QVERIFY(!f.view.sensorWrites().timer().isActive());
}

void tst_pexa8680_outputview::unsynchronisedWindowsOnlyReachProcessing()
{
    // The fixture is left unsynchronised on purpose. The changes must reach the processing side at
    // once, but must not even start the timer for the sensor.
    Fixture f;
    QSignalSpy quality(&f.view, &PexaOutputConfiguration::setQualityOutput);
    QSignalSpy alpha(&f.view, &PexaOutputConfiguration::signalSetAlphaFilter);
    f.box("doubleSpinBoxQualityMax")->setValue(120);
    f.alpha()->setValue(30);
    f.box("doubleSpinBoxVelocityMax_2")->setValue(50);
    QCOMPARE(quality.count(), 1);
    QCOMPARE(quality.at(0).at(1).toFloat(), 120.0f);
    QCOMPARE(alpha.count(), 1);
    // The box shows smoothing in percent and the signal carries the weight of the new value: 30
    // becomes 1 - 0.30 = 0.7.
    QCOMPARE(alpha.at(0).at(0).toFloat(), 0.7f);
    QVERIFY(!f.view.sensorWrites().timer().isActive());
    // Calls directly what otherwise follows the quiet period, showing that the synchronisation
    // state also holds back the write itself and not just the timer.
    f.view.slotFilterValuesChanged();
    QCOMPARE(f.frames(), QStringList());
}

// The codes are 2 for receding alone and 1 for approaching alone. Each row starts with both boxes
// checked, code 3, and ends on the opposite of the box that was kept.
void tst_pexa8680_outputview::lastDirectionBoxFlipsTheCode_data()
{
    QTest::addColumn<QString>("kept");     // the box left alone first
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("receding only to approaching only") << "checkBoxVelocityReceding_2" << 2 << 1;
    QTest::newRow("approaching only to receding only") << "checkBoxVelocityApproaching_2" << 1 << 2;
}

// The view is not synchronised: direction frames go to the protocol object
// at once all the same (it drops them itself while unsynchronised).
void tst_pexa8680_outputview::lastDirectionBoxFlipsTheCode()
{
    QFETCH(QString, kept);
    QFETCH(int, before);
    QFETCH(int, after);
    Fixture f(3);
    QCOMPARE(f.view.direction(), uint16_t(3));
    QCheckBox *keptBox = f.check(qPrintable(kept));
    QCheckBox *other = f.check(kept.contains(QLatin1String("Receding")) ? "checkBoxVelocityApproaching_2"
                                                                         : "checkBoxVelocityReceding_2");
    QSignalSpy velocity(&f.view, &Pexa8680_outputConfiguration::setVelocityOutput);
    QSignalSpy information(&f.view, &Pexa8680_outputConfiguration::signalVelocityInformation);
    // First step: one box goes off while the other stays, so the code drops from 3 to the kept
    // direction and a single frame follows.
    other->setChecked(false);
    QCOMPARE(f.view.direction(), uint16_t(before));
    QCOMPARE(f.frames(), QStringList{direction(before, 3)});
    // Cleared so that the counts below belong to the second step alone.
    velocity.clear();
    keptBox->setChecked(false);   // the last one: the other comes back
    QVERIFY(other->isChecked());
    QVERIFY(!keptBox->isChecked());
    QCOMPARE(f.view.direction(), uint16_t(after));
    QCOMPARE(f.frames(), (QStringList{direction(after, 3), direction(after, 3)}));   // both handlers
    QCOMPARE(velocity.count(), 2);
    // Both emissions must already carry the final code. An intermediate 0, meaning no direction at
    // all, may not reach the processing object.
    for (const QList<QVariant> &e : velocity) {
        QCOMPARE(e.at(2).value<uint16_t>(), uint16_t(after));
        QCOMPARE(e.at(3).toUInt(), 3u);
    }
    QCOMPARE(information.count(), 0);
}

// Flags as the sensor block stores them, with the box states they lead to. The value 7 is none of
// the three known codes, so both boxes keep the checked state they start with.
void tst_pexa8680_outputview::directionFromTheSensorBlock_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("receding");
    QTest::addColumn<bool>("approaching");
    QTest::newRow("1 approaching") << 1 << false << true;
    QTest::newRow("2 receding") << 2 << true << false;
    QTest::newRow("3 both") << 3 << true << true;
    QTest::newRow("7 leaves the boxes") << 7 << true << true;
}

// Applies a whole parameter block to a view of output 2, so the values must come from the output2
// part. The window, smoothing and filter checks run in all rows and show that an unknown direction
// code does not stop the rest from being applied.
void tst_pexa8680_outputview::directionFromTheSensorBlock()
{
    QFETCH(int, flags);
    QFETCH(bool, receding);
    QFETCH(bool, approaching);
    Fixture f(2);
    // The braces set all remaining fields to zero, so only the values assigned below differ from
    // zero.
    Pexa2310_parameter_t block{};
    block.output2.directionFlags = uint32_t(flags);
    block.output2.minVelocity = 10;   // m/s
    block.output2.maxVelocity = 20;
    block.output2.maxSignalQuality = 200;
    block.output2.filterWeight = 70;
    block.output2.enabled = 1;
    block.output2.signal = 1;
    block.output2.filter = 3;
    if (flags == 7) {
        // The message has to be switched on and announced before the block is applied.
        // ignoreMessage also makes the test fail if the announced message never comes.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.outputs.debug=true"));   // off by default
        QTest::ignoreMessage(QtDebugMsg, "No Output Set: 2");
    }
    f.view.applyOutputParameters(&block);
    // Put back before the first comparison, because a failing QCOMPARE leaves the function and the
    // changed logging rules would then last into later tests.
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(f.check("checkBoxVelocityReceding_2")->isChecked(), receding);
    QCOMPARE(f.check("checkBoxVelocityApproaching_2")->isChecked(), approaching);
    // The block is in m/s and the boxes in km/h: 10 * 3.6 = 36 here and 20 * 3.6 = 72 below.
    QCOMPARE(f.box("doubleSpinBoxVelocityMin_2")->value(), 36.0);
    QCOMPARE(f.box("doubleSpinBoxVelocityMax_2")->value(), 72.0);
    QCOMPARE(f.box("doubleSpinBoxQualityMax")->value(), 200.0);
    // The block stores the weight of the new value in percent, the box its complement: 100 - 70 =
    // 30.
    QCOMPARE(f.alpha()->value(), 30);
    // Signal 1 together with filter 3 stands for the minimum velocity, which also checks the
    // single-target box.
    QCOMPARE(f.combo()->currentText(), QStringLiteral("min velocity"));
    QVERIFY(f.check("checkBoxSingleTargetFilter")->isChecked());
}

// --- Single-target filter -------------------------------------------------------------

void tst_pexa8680_outputview::maxVelocityOnADisabledOutput_data()
{
    // The answer given in the dialog, the signal setting the sensor reported before, and the
    // frames expected in their order. After Ok the output is enabled first, then the signal is set
    // to 1 unless it already is, and the filter comes last. After Cancel the filter and the reads
    // are still sent.
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("reportedSignal");
    QTest::addColumn<QStringList>("sent");
    QTest::newRow("Ok, signal 0") << int(QMessageBox::Ok) << 0 << (QStringList{enable(1), signal(1), filter(4)} + reads);
    QTest::newRow("Ok, signal 2") << int(QMessageBox::Ok) << 2 << (QStringList{enable(1), signal(1), filter(4)} + reads);
    QTest::newRow("Ok, signal already 1") << int(QMessageBox::Ok) << 1 << (QStringList{enable(1), filter(4)} + reads);
    QTest::newRow("Cancel") << int(QMessageBox::Cancel) << 0 << (QStringList{filter(4)} + reads);
}

// The three reports bring the view to a disabled output without a filter, and the frames caused so
// far are thrown away. Choosing a velocity filter in this state is what opens the dialog.
void tst_pexa8680_outputview::maxVelocityOnADisabledOutput()
{
    QFETCH(int, answer);
    QFETCH(int, reportedSignal);
    QFETCH(QStringList, sent);
    Fixture f;
    f.view.slotOutputEnabled(1, 0);
    f.view.slotOutputFilter(1, 0);
    f.view.slotOutputSignal(1, reportedSignal);
    f.frames();
    QSignalSpy active(&f.view, &PexaOutputConfiguration::signalTargetListOutputActive);
    // Queued before the choice is made, because the dialog is opened and answered inside
    // setCurrentText.
    m_dialogs->answerMessage(QMessageBox::StandardButton(answer));
    f.combo()->setCurrentText(QStringLiteral("max velocity"));
    QCOMPARE(m_dialogs->messages.size(), 1);
    QCOMPARE(m_dialogs->messages.first().text, QStringLiteral("Output Configuration will be changed !!!"));
    QCOMPARE(f.frames(), sent);
    // Holds for Cancel as well: the choice is announced once whatever the answer was.
    QCOMPARE(active.count(), 1);
    QCOMPARE(active.at(0).at(1).toUInt(), 1u);
}

// Rows are named signal/filter as reported by the sensor. With signal 1, filters 1 to 4 match the
// combo positions after "highest amplitude": mean, median, min and max velocity. Signal 2 leads to
// "highest amplitude" whatever the filter in these rows, and signals 0 and 3 uncheck the box.
void tst_pexa8680_outputview::reverseMap_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::newRow("1/3: min velocity") << 1 << 3 << true << "min velocity";
    QTest::newRow("1/1: mean velocity") << 1 << 1 << true << "mean velocity";
    QTest::newRow("2/3: no range statistics here") << 2 << 3 << true << "highest amplitude";
    QTest::newRow("2/0") << 2 << 0 << true << "highest amplitude";
    QTest::newRow("1/7: the filter counts as 0") << 1 << 7 << true << "highest amplitude";
    // An unknown filter moves the text to "highest amplitude" even though the box ends up
    // unchecked. With the known filter 2 in the rows below, the text stays where it was.
    QTest::newRow("3/7: unchecked") << 3 << 7 << false << "highest amplitude";
    QTest::newRow("0/2: unchecked, text kept") << 0 << 2 << false << "max velocity";
    QTest::newRow("3/2: unchecked, text kept") << 3 << 2 << false << "max velocity";
}

// Starts each row from "max velocity" with the box checked. That way a text that was kept and a
// text that was set to the first entry can be told apart.
void tst_pexa8680_outputview::reverseMap()
{
    QFETCH(int, signal);
    QFETCH(int, filter);
    QFETCH(bool, checked);
    QFETCH(QString, text);
    Fixture f(2);
    f.view.slotOutputSignal(2, 1);
    f.view.slotOutputFilter(2, 4);
    QCOMPARE(f.combo()->currentText(), QStringLiteral("max velocity"));
    QVERIFY(f.check("checkBoxSingleTargetFilter")->isChecked());
    f.frames();
    // A report for output 1 must pass a view of output 2 without effect; an accepted 9 would
    // disturb the state the row starts from.
    f.view.slotOutputSignal(1, 9);   // another output's
    f.view.slotOutputSignal(2, signal);
    f.view.slotOutputFilter(2, filter);
    QCOMPARE(f.check("checkBoxSingleTargetFilter")->isChecked(), checked);
    // The smoothing and the combo box follow the single-target box: enabled with it, disabled
    // without it.
    QCOMPARE(f.alpha()->isEnabled(), checked);
    QCOMPARE(f.combo()->isEnabled(), checked);
    QCOMPARE(f.combo()->currentText(), text);
    QCOMPARE(f.frames(), QStringList());   // what the sensor reports is not sent back
}

// The combo's velocity choice is applied, once: no detour over "highest amplitude".
void tst_pexa8680_outputview::checkingTheBoxAppliesAVelocityChoiceOnce()
{
    Fixture f;
    // Reported as enabled, so the choice below needs no dialog and no enable frame, which the
    // empty message list confirms at the end.
    f.view.slotOutputEnabled(1, 1);
    f.view.slotOutputSignal(1, 0);
    f.view.slotOutputFilter(1, 0);
    QVERIFY(!f.check("checkBoxSingleTargetFilter")->isChecked());
    // Chosen while the box is still unchecked, with any frames this causes discarded. What counts
    // is the moment the box is checked afterwards.
    f.combo()->setCurrentText(QStringLiteral("median velocity"));
    f.frames();
    QSignalSpy active(&f.view, &PexaOutputConfiguration::signalTargetListOutputActive);
    f.check("checkBoxSingleTargetFilter")->setChecked(true);
    QCOMPARE(f.combo()->currentText(), QStringLiteral("median velocity"));
    // Signal 1 and filter 2, the median, and nothing before them. A detour over "highest
    // amplitude" would have left additional frames here.
    QCOMPARE(f.frames(), (QStringList{signal(1), filter(2)} + reads));
    QCOMPARE(active.count(), 1);
    // The stored settings use a numbering of their own: 6 is the median velocity here, and 1 below
    // means no single-target filter.
    QCOMPARE(f.view.getOutputSettings().targetAlgorithm, 6);
    QVERIFY(f.combo()->isEnabled());
    QVERIFY(!f.alpha()->isEnabled());   // until the sensor reports the choice
    QCOMPARE(m_dialogs->messages.size(), 0);

    f.check("checkBoxSingleTargetFilter")->setChecked(false);
    QCOMPARE(f.frames(), (QStringList{signal(0)} + reads));
    QCOMPARE(f.view.getOutputSettings().targetAlgorithm, 1);
}

// --- Plotting ---------------------------------------------------------------------

void tst_pexa8680_outputview::emptyListBlinksOrange()
{
    Fixture f(3);
    // One target is drawn first, so that the empty record has something to clear and the LED has a
    // steady state to leave.
    auto one = recordOf(3, {targetAt(2, 30)});
    f.view.plotData(one.get());
    QVERIFY(!f.view.outputLed().isBlinking());
    auto empty = recordOf(3, {});
    f.view.plotData(empty.get());
    QCOMPARE(f.plot()->graph(0)->dataCount(), 0);
    QCOMPARE(f.plot()->graph(3)->dataCount(), 0);
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 0);
    QCOMPARE(f.lcd("lcdRange")->value(), 0.0);
    QVERIFY(f.view.outputLed().isBlinking());
    QCOMPARE(f.led()->getOnColor1(), QColor(255, 165, 0));
    QCOMPARE(f.led()->getOnColor2(), QColor(255, 165, 0));
    // Remembers the current state and waits for it to turn over. This proves that the LED really
    // changes with time and that the blinking flag is not merely set.
    const bool lit = f.led()->isChecked();
    QTRY_VERIFY_WITH_TIMEOUT(f.led()->isChecked() != lit, 3000);
    // Switching the LED off has to end the blinking as well, otherwise the next tick would light
    // it again.
    f.view.setOutputLedActive(false);
    QVERIFY(!f.led()->isChecked());
    QVERIFY(!f.view.outputLed().isBlinking());
}

// The target with the highest signal level decides about the LED and the number shown: receding
// gives red, approaching green, and the sign of the speed is kept in the display.
void tst_pexa8680_outputview::strongestTargetDecides_data()
{
    QTest::addColumn<QVector<float>>("velocities");   // m/s
    QTest::addColumn<QVector<float>>("levels");
    QTest::addColumn<QString>("led");                 // "red", "green", "blink"
    QTest::addColumn<double>("shown");                // km/h in lcdRange
    // On equal levels the earlier target stays, so a later one has to be strictly stronger. 5 m/s
    // * 3.6 = 18 km/h.
    QTest::newRow("tie: the first, receding") << QVector<float>{5, -10} << QVector<float>{40, 40} << "red" << 18.0;
    QTest::newRow("tie: the first, approaching") << QVector<float>{-10, 5} << QVector<float>{40, 40} << "green"
                                                 << -36.0;
    QTest::newRow("strongest later") << QVector<float>{5, -2.5f, 1} << QVector<float>{10, 50, 20} << "green" << -9.0;
    // No level above 0 dB means that no target counts as strongest. The display falls back to the
    // first one, -2.5 * 3.6 = -9, and the LED blinks orange although that target is approaching.
    QTest::newRow("all at or below 0 dB: the first") << QVector<float>{-2.5f, 5} << QVector<float>{0, -3} << "blink"
                                                     << -9.0;
    // The strongest target wins even at standstill. Speed 0 belongs to neither colour, so the LED
    // blinks and the display shows 0.
    QTest::newRow("strongest stands still") << QVector<float>{0, 5} << QVector<float>{60, 20} << "blink" << 0.0;
}

void tst_pexa8680_outputview::strongestTargetDecides()
{
    QFETCH(QVector<float>, velocities);
    QFETCH(QVector<float>, levels);
    QFETCH(QString, led);
    QFETCH(double, shown);
    Fixture f;
    std::vector<tp_target_list_t> targets;
    for (int i = 0; i < velocities.size(); ++i)
        targets.push_back(targetAt(velocities[i], levels[i]));
    auto record = recordOf(1, targets);
    f.view.plotData(record.get());
    // Compared with a tolerance because the speeds are floats that are multiplied by 3.6 on the
    // way to the display.
    QVERIFY(std::fabs(f.lcd("lcdRange")->value() - shown) < 1e-3);
    // Counts all targets of the record, not just the one that decides the colour.
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), velocities.size());
    if (led == QLatin1String("blink")) {
        QVERIFY(f.view.outputLed().isBlinking());
        QCOMPARE(f.led()->getOnColor1(), QColor(255, 165, 0));
    } else {
        QVERIFY(!f.view.outputLed().isBlinking());
        QVERIFY(f.led()->isChecked());
        QCOMPARE(f.led()->getOnColor1(), led == QLatin1String("red") ? QColor(Qt::red) : QColor(Qt::green));
        // Both on-colours are the same, so the LED shows one colour without alternating.
        QCOMPARE(f.led()->getOnColor2(), f.led()->getOnColor1());
    }
}

void tst_pexa8680_outputview::targetsByDirectionAndTheSecondSeries()
{
    Fixture f;
    ManualViewClock clock(5000.0);
    // The manual clock stands still until it is advanced, so the time keys can be compared
    // exactly.
    f.view.setClock(&clock);
    // 10 m/s at 30 dB, -5 m/s at 60 dB marked 2.0, 0 m/s at 20 dB with 2.5.
    auto record = recordOf(1, {targetAt(10, 30), targetAt(-5, 60, 2.0f), targetAt(0, 20, 2.5f)});
    // The same three targets are split in two ways. The target plot sorts them by the sign of the
    // speed, the history by the angle field, where exactly 2.0 selects the second series and 2.5
    // does not.
    f.view.plotData(record.get());
    QCPGraph *receding = f.plot()->graph(0);
    QCPGraph *approaching = f.plot()->graph(3);
    QCOMPARE(receding->dataCount(), 2);   // 0 counts as receding (the graph sorts by key)
    QCOMPARE(receding->data()->at(0)->key, 0.0);
    // The expected key is narrowed to float and widened again, as the stored value has only float
    // precision. 10 m/s gives 36 km/h.
    QCOMPARE(receding->data()->at(1)->key, double(float(10 * 3.6)));
    QCOMPARE(receding->data()->at(1)->value, 30.0);
    QCOMPARE(approaching->dataCount(), 1);
    QCOMPARE(approaching->data()->at(0)->key, double(float(5 * 3.6)));   // |v|
    QCOMPARE(approaching->data()->at(0)->value, 60.0);
    QCOMPARE(f.plot()->graph(4)->dataCount(), 0);   // the second window pair stays empty
    QCOMPARE(f.plot()->graph(5)->dataCount(), 0);

    QCustomPlot *time = f.plot("widgetHistogramRange");
    QCOMPARE(time->graph(0)->dataCount(), 2);
    QCOMPARE(time->graph(1)->dataCount(), 1);
    QCOMPARE(time->graph(1)->data()->at(0)->key, 5000.0);
    QCOMPARE(time->graph(1)->data()->at(0)->value, double(float(-5 * 3.6)));   // signed in the history
    QCOMPARE(time->graph(0)->name(), QStringLiteral("Range"));
    QCOMPARE(time->graph(1)->name(), QStringLiteral("Range"));
    // The time axis ends a quarter of a second after the newest point at 5000.
    QCOMPARE(time->xAxis->range().upper, 5000.25);
    QCOMPARE(time->graph(0)->pen().color(), QColor(Qt::blue));
    QCOMPARE(time->graph(1)->pen().color(), QColor(Qt::blue));
    // Engineering mode recolours the two history series so that they can be told apart; outside it
    // both are blue.
    f.view.slotReceiveEngineeringMode(true);
    QCOMPARE(time->graph(0)->pen().color(), QColor(Qt::green));
    QCOMPARE(time->graph(1)->pen().color(), QColor(Qt::red));
    QCOMPARE(receding->pen().color(), QColor(Qt::red));   // the target graphs keep theirs
    QCOMPARE(approaching->pen().color(), QColor(Qt::green));

    clock.advance(31);   // 30 s of history
    auto one = recordOf(1, {targetAt(1, 10)});
    f.view.plotData(one.get());
    // At 31 s all points of the first record are older than the 30 s kept, so just the new one is
    // left, and the second series is empty.
    QCOMPARE(time->graph(0)->dataCount(), 1);
    QCOMPARE(time->graph(1)->dataCount(), 0);
    // The target plot shows the latest record alone. That record holds one receding target, so the
    // approaching graph is cleared.
    QCOMPARE(approaching->dataCount(), 0);

    // The window band is drawn in the units the boxes show.
    f.box("doubleSpinBoxVelocityMax_2")->setValue(90);
    f.box("doubleSpinBoxVelocityMin_2")->setValue(18);
    f.box("doubleSpinBoxQualityMin")->setValue(15);
    // Called directly to have the band redrawn without waiting for the quiet period.
    f.view.slotFilterValuesChanged();
    // Graph 1 is the lower edge of the band, running from 18 to 90 km/h at the signal minimum of
    // 15. Graph 2 is the upper edge, at the signal maximum of 250.
    QCOMPARE(f.plot()->graph(1)->data()->at(0)->key, 18.0);
    QCOMPARE(f.plot()->graph(1)->data()->at(1)->key, 90.0);
    QCOMPARE(f.plot()->graph(1)->data()->at(0)->value, 15.0);
    QCOMPARE(f.plot()->graph(2)->data()->at(0)->value, 250.0);
}

// In playback the same choices that would write to a sensor send no frame and open no dialog, but
// they still decide which target is drawn.
void tst_pexa8680_outputview::playbackMinVelocity()
{
    Fixture f(2, true);
    QCOMPARE(f.frames(), QStringList());
    f.check("checkBoxSingleTargetFilter")->setChecked(true);
    f.combo()->setCurrentText(QStringLiteral("min velocity"));
    QCOMPARE(f.frames(), QStringList());
    QCOMPARE(m_dialogs->messages.size(), 0);
    auto record = recordOf(2, {targetAt(3, 10), targetAt(6, 20), targetAt(9, 30)});
    // The statistics are indexed from 0, so entry 1 belongs to output 2. The value -1.5 m/s
    // appears nowhere in the target list, which shows that the view takes the stored statistic and
    // does not search the list for a minimum.
    record->outputStatistics[1][viewkit::MinimumVelocity] = targetAt(-1.5f, 14);
    record->outputStatistics[1][viewkit::HighestAmplitude] = targetAt(9, 30);   // not the choice
    f.view.plotData(record.get());
    // With the filter on, one target is counted and drawn in place of the three in the list.
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 1);
    QCOMPARE(f.plot()->graph(0)->dataCount(), 0);
    QCOMPARE(f.plot()->graph(3)->dataCount(), 1);
    QCOMPARE(f.plot()->graph(3)->data()->at(0)->key, double(float(1.5f * 3.6)));
    // The display keeps the sign, -1.5 * 3.6 = -5.4, hence the plus in the difference, while the
    // graph above uses the magnitude.
    QVERIFY(std::fabs(f.lcd("lcdRange")->value() + 5.4) < 1e-3);

    // Entering playback again pushes the windows and switches the box off.
    QSignalSpy velocity(&f.view, &Pexa8680_outputConfiguration::setVelocityOutput);
    f.view.slotPlayBackMode(true);
    QCOMPARE(velocity.count(), 1);
    QVERIFY(!f.check("checkBoxSingleTargetFilter")->isChecked());
    QCOMPARE(f.frames(), QStringList());
}

// --- Units and engineering mode -----------------------------------------------------------

void tst_pexa8680_outputview::unitChange_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("wantMin");
    QTest::addColumn<double>("wantMax");
    QTest::addColumn<double>("axis");
    // The window is set to 36 and 72 km/h, that is 10 and 20 m/s, and the axis covers 40 m/s in
    // the unit chosen.
    QTest::newRow("m/s") << "m/s" << 1.0 << 10.0 << 20.0 << 40.0;
    // 10 m/s is 22.37 mph and shows as 22.4, 20 m/s is 44.74 and shows as 44.7. The axis end loses
    // its fraction instead of being rounded: 40 m/s is 89.48 and becomes 89.
    QTest::newRow("mph") << "mph" << 2.2369362920544 << 22.4 << 44.7 << 89.0;
    QTest::newRow("km/h again") << "km/h" << 3.6 << 36.0 << 72.0 << 144.0;
}

// A change of unit converts what is displayed while the window in m/s stays the same. Nothing may
// therefore go to the processing object, to the sensor or back to the unit settings.
void tst_pexa8680_outputview::unitChange()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QFETCH(double, wantMin);
    QFETCH(double, wantMax);
    QFETCH(double, axis);
    Fixture f;
    f.view.slotSynchronisationGuiHw(true);
    f.box("doubleSpinBoxVelocityMax_2")->setValue(72);
    f.box("doubleSpinBoxVelocityMin_2")->setValue(36);
    // Sends the pending window now and the frames are then discarded. Otherwise the delayed write
    // would fall into the wait below and look like a result of the unit change.
    f.view.slotFilterValuesChanged();
    f.frames();
    QCOMPARE(f.plot()->xAxis->range(), QCPRange(0, 144));   // km/h from the start
    QCOMPARE(f.plot("widgetHistogramRange")->yAxis->range(), QCPRange(-50, 250));
    QSignalSpy velocity(&f.view, &Pexa8680_outputConfiguration::setVelocityOutput);
    QSignalSpy units(&f.view, &PexaOutputConfiguration::signalUpdateUnitParamsInGUI);
    f.view.slotReceiveUnitParameters(velocityUnit(qPrintable(unit), factor));
    // Boxes show one decimal, so a converted value may be off by up to half a step of 0.05; the
    // bound leaves a little more for float error.
    QVERIFY(std::fabs(f.box("doubleSpinBoxVelocityMin_2")->value() - wantMin) < 0.051);
    QVERIFY(std::fabs(f.box("doubleSpinBoxVelocityMax_2")->value() - wantMax) < 0.051);
    QCOMPARE(f.slider("sliderVelocityMin_2")->value(), int(f.box("doubleSpinBoxVelocityMin_2")->value()));
    // The slider limit is the 250 km/h of the form in the new unit without its fraction: 69 for
    // m/s, 155 for mph.
    QCOMPARE(f.slider("sliderVelocityMax_2")->maximum(), int(250 / 3.6 * factor));
    QCOMPARE(velocity.count(), 0);
    QCOMPARE(units.count(), 0);
    // Longer than the quiet period of 500 ms, so a delayed write would have been seen.
    QTest::qWait(600);
    QCOMPARE(f.frames(), QStringList());   // nothing to the sensor either
    const QString label = "Velocity [" + unit + "]";
    QCOMPARE(f.child<QGroupBox>("groupBox_velcity")->title(), label);
    QCOMPARE(f.plot()->xAxis->label(), label);
    QCOMPARE(f.plot("widgetHistogramRange")->yAxis->label(), label);
    QCOMPARE(f.view.defaultVelocityMaximum(), axis);
    QCOMPARE(f.plot()->xAxis->range(), QCPRange(0, axis));
    QCOMPARE(f.plot("widgetHistogramRange")->yAxis->range(), QCPRange(0, axis));

    // Engineering mode or not, the limit stays the rescaled 250 km/h.
    const double limit = f.box("doubleSpinBoxVelocityMax_2")->maximum();
    QVERIFY(std::fabs(limit - 250 / 3.6 * factor) < 0.051);   // one decimal
    // Switched on and off again, because either direction could put back a fixed limit such as 250
    // in place of the converted one.
    for (bool on : {true, false}) {
        f.view.slotReceiveEngineeringMode(on);
        QCOMPARE(f.box("doubleSpinBoxVelocityMax_2")->maximum(), limit);
        QCOMPARE(f.slider("sliderVelocityMax_2")->maximum(), int(250 / 3.6 * factor));
    }
}

// Before any unit change or mode switch: the detection box is an
// engineering control, and the velocity axis is that of the units in effect.
void tst_pexa8680_outputview::startsOutsideEngineeringMode()
{
    Fixture f;
    f.view.show();
    QVERIFY(f.child<QComboBox>("comboBoxDectionDirection")->isHidden());
    QCOMPARE(f.view.defaultVelocityMaximum(), 144.0);   // 40 m/s in km/h
    QCOMPARE(f.plot()->xAxis->range(), QCPRange(0, 144));
}

// Switching the mode leaves the window alone, so a fast window is not cut to
// 144 km/h and nothing reaches the processing object or the sensor.
void tst_pexa8680_outputview::engineeringMode()
{
    Fixture f;
    QComboBox *detection = f.child<QComboBox>("comboBoxDectionDirection");
    // The view must be shown, since isVisible() is true only when the parents are visible too.
    f.view.show();
    // Set above the 144 km/h of the axis and before synchronisation, so a window cut by the mode
    // switch would be noticed and this change itself leaves no sensor write waiting.
    f.box("doubleSpinBoxVelocityMax_2")->setValue(200);
    f.view.slotSynchronisationGuiHw(true);
    QSignalSpy velocity(&f.view, &Pexa8680_outputConfiguration::setVelocityOutput);
    QSignalSpy chosen(&f.view, &Pexa8680_outputConfiguration::setDetectionDirection);
    f.view.slotReceiveEngineeringMode(true);
    QVERIFY(detection->isVisible());
    QCOMPARE(f.box("doubleSpinBoxVelocityMax_2")->maximum(), 250.0);
    QCOMPARE(f.box("doubleSpinBoxVelocityMax_2")->value(), 200.0);
    QCOMPARE(f.slider("sliderVelocityMax_2")->maximum(), 250);
    QCOMPARE(velocity.count(), 0);
    QVERIFY(!f.view.sensorWrites().timer().isActive());
    // Two real changes, to 1 and back to 0. The signal carries the position of the chosen
    // direction.
    detection->setCurrentIndex(1);
    detection->setCurrentIndex(0);
    QCOMPARE(chosen.count(), 2);
    QCOMPARE(chosen.at(0).at(0).value<uint16_t>(), uint16_t(1));
    QCOMPARE(chosen.at(1).at(0).value<uint16_t>(), uint16_t(0));
    f.view.on_comboBoxDectionDirection_currentTextChanged(QStringLiteral("DETECTION_DIRECTION_VELOCITY_DESCENDING"));
    QCOMPARE(chosen.count(), 2);   // only the form's spelling counts
    f.view.slotReceiveEngineeringMode(false);
    QVERIFY(detection->isHidden());
    QCOMPARE(f.box("doubleSpinBoxVelocityMax_2")->value(), 200.0);
    QCOMPARE(velocity.count(), 0);
    QVERIFY(!f.view.sensorWrites().timer().isActive());
    QCOMPARE(f.frames(), QStringList());
}

// --- Parameter file ------------------------------------------------------------------

void tst_pexa8680_outputview::sectionRoundTrip()
{
    // The writer's settings all differ from the start values, except for the signal maximum, so an
    // element that is not read back shows up in the reader.
    Fixture writer(2);
    // Changed before the windows are set, so 33.3 and 4.5 are entered in m/s and stored together
    // with that unit.
    writer.view.slotReceiveUnitParameters(velocityUnit("m/s", 1.0));
    writer.check("checkBoxVelocityApproaching_2")->setChecked(false);   // receding only
    writer.check("checkBoxSingleTargetFilter")->setChecked(true);
    writer.combo()->setCurrentText(QStringLiteral("max velocity"));
    writer.child<QComboBox>("comboBoxDectionDirection")->setCurrentIndex(1);
    writer.alpha()->setValue(45);
    writer.box("doubleSpinBoxVelocityMax_2")->setValue(33.3);
    writer.box("doubleSpinBoxVelocityMin_2")->setValue(4.5);
    writer.box("doubleSpinBoxQualityMin")->setValue(7.5);
    const QString name = save(writer.view);
    const QStringList elements = elementsOf(name);
    // The order savedControls gives for this view: check boxes, combo boxes, the spin box, then
    // the double spin boxes with the signal window before the velocity window.
    const QStringList names = {"checkBoxVelocityReceding_2", "checkBoxVelocityApproaching_2",
                               "checkBoxSingleTargetFilter", "comboBoxSingleTargetFilter",
                               "comboBoxDectionDirection",   "spinBoxAlphaFilter",
                               "doubleSpinBoxQualityMin",    "doubleSpinBoxQualityMax",
                               "doubleSpinBoxVelocityMin_2", "doubleSpinBoxVelocityMax_2"};
    // Four elements come before the control entries. The third of them carries the velocity unit,
    // so the unit is known by the time the window values are read.
    QCOMPARE(elements.size(), 4 + names.size());
    QCOMPARE(elements.at(2), QStringLiteral("Targetfilter Output=2 unitVelocity=m/s"));
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(elements.at(4 + i).startsWith("Targetfilter Output=2 " + names.at(i) + "="),
                 qPrintable(elements.at(4 + i)));
    for (const QString &e : elements.mid(4))
        QVERIFY2(!e.contains(QLatin1String("Range")) && !e.contains(QLatin1String("Distance")), qPrintable(e));

    // The reader starts in km/h. Loading asks for the stored unit through a signal, and the
    // connection below hands it straight back to the view; without an answer the view would go on
    // working in km/h.
    Fixture reader(2);
    QObject::connect(&reader.view, &PexaOutputConfiguration::signalUpdateUnitParamsInGUI, &reader.view,
                     &Pexa8680_outputConfiguration::slotReceiveUnitParameters);   // as the unit settings answer
    QSignalSpy detection(&reader.view, &Pexa8680_outputConfiguration::setDetectionDirection);
    reader.view.loadParameterFile(name);
    QCOMPARE(reader.view.velocityUnitFactor(), 1.0);
    QCOMPARE(reader.child<QGroupBox>("groupBox_velcity")->title(), QStringLiteral("Velocity [m/s]"));
    const outputSettings s = reader.view.getOutputSettings();
    QVERIFY(std::fabs(s.velocityMax - 33.3f) < 1e-4f);
    QVERIFY(std::fabs(s.velocityMin - 4.5f) < 1e-4f);
    QVERIFY(std::fabs(s.qualityMin - 7.5f) < 1e-4f);
    QVERIFY(s.receding);
    QVERIFY(!s.approaching);
    // Receding only was saved, which is code 2. Loading may not pass through a state that flips it
    // to approaching.
    QCOMPARE(reader.view.direction(), uint16_t(2));
    // 9 is the number of the maximum velocity in the stored settings.
    QCOMPARE(s.targetAlgorithm, 9);
    QCOMPARE(reader.alpha()->value(), 45);
    QCOMPARE(reader.child<QComboBox>("comboBoxDectionDirection")->currentIndex(), 1);
    // The detection direction must reach the processing side once, not again for each step of
    // loading.
    QCOMPARE(detection.count(), 1);
}

void tst_pexa8680_outputview::legacyElementsByOutput_data()
{
    QTest::addColumn<QString>("output");   // the Output attribute written, "" for none
    QTest::addColumn<QVector<bool>>("applies");   // views 1, 2, 3
    // Old files without an Output attribute hold for all outputs, so each view has to take them
    // over.
    QTest::newRow("no Output: every view") << "" << QVector<bool>{true, true, true};
    QTest::newRow("Output=2: that view alone") << "2" << QVector<bool>{false, true, false};
}

// Writes the older layout from output 1, edits the output number in the text of the file and lets
// views 1 to 3 read the result. Views the file is not meant for must keep their start values.
void tst_pexa8680_outputview::legacyElementsByOutput()
{
    QFETCH(QString, output);
    QFETCH(QVector<bool>, applies);
    Fixture writer(1);
    writer.box("doubleSpinBoxVelocityMax_2")->setValue(61.5);
    writer.box("doubleSpinBoxQualityMin")->setValue(9.5);
    // Leaves approaching as the one direction, so the expected state of the receding box in the
    // readers is the opposite of "applied".
    writer.check("checkBoxVelocityReceding_2")->setChecked(false);
    writer.check("checkBoxSingleTargetFilter")->setChecked(true);
    writer.combo()->setCurrentText(QStringLiteral("mean velocity"));
    writer.alpha()->setValue(12);
    const QString name = save(writer.view, true);
    const QStringList written = elementsOf(name);
    QCOMPARE(written.size(), 9);   // four windows, two directions, code, two smoothing entries
    QVERIFY(written.contains(QStringLiteral("Targetfilter Output=1 Velocity_maximal=61.5")));
    QVERIFY(written.contains(QStringLiteral("Targetfilter Output=1 Velocity_receding=0")));
    QVERIFY(written.contains(QStringLiteral("Postprocessing Output=1 Target_algorithm=5")));

    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(file.readAll());
    file.close();
    // Swaps the attribute in all elements at once, or takes it out. The additional blank left
    // behind by the removal is valid XML.
    xml.replace(QStringLiteral("Output=\"1\""), output.isEmpty() ? QString() : "Output=\"" + output + "\"");
    // Truncated on opening, because the new text can be shorter than the old one and remains of it
    // would make the XML invalid.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(xml.toUtf8());
    file.close();

    for (uint32_t n = 1; n <= 3; ++n) {
        Fixture reader(n);
        reader.view.readLegacyParameters(name);
        // The views count from 1, the list of expectations from 0.
        const bool applied = applies.at(int(n - 1));
        // An element that is not applied leaves the form's start values: 250 for the velocity
        // maximum, 0 for the signal minimum, both directions, an unchecked filter and no
        // smoothing.
        QCOMPARE(reader.box("doubleSpinBoxVelocityMax_2")->value(), applied ? 61.5 : 250.0);
        QCOMPARE(reader.box("doubleSpinBoxQualityMin")->value(), applied ? 9.5 : 0.0);
        QCOMPARE(reader.check("checkBoxVelocityReceding_2")->isChecked(), !applied);
        QCOMPARE(reader.combo()->currentText(), QString::fromLatin1(applied ? "mean velocity" : "highest amplitude"));
        QCOMPARE(reader.check("checkBoxSingleTargetFilter")->isChecked(), applied);
        QCOMPARE(reader.alpha()->value(), applied ? 12 : 0);
    }
}

// --- Pictures for the developer to look at (<build>/renders/) --------------------------

void tst_pexa8680_outputview::pictures()
{
    // The test itself checks just that the pictures could be saved; what they show is judged by
    // eye. The clock is set by hand, so the time axis comes out the same in each run.
    Fixture f;
    ManualViewClock clock(1767225600.0);
    f.view.setClock(&clock);
    f.view.resize(1163, 682);
    f.view.show();
    // Waits until the window is on screen, so that layouts have their final sizes before the first
    // picture is taken.
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    f.view.slotReceiveEngineeringMode(false);
    auto empty = recordOf(1, {});
    f.view.plotData(empty.get());
    // Lets queued layout and paint events run, so the picture contains the record just plotted.
    QCoreApplication::processEvents();
    QVERIFY(!rendersupport::saveGrab(f.view, QStringLiteral("outputview8680_empty")).isEmpty());

    f.box("doubleSpinBoxVelocityMax_2")->setValue(110);
    f.box("doubleSpinBoxVelocityMin_2")->setValue(12);
    f.box("doubleSpinBoxQualityMin")->setValue(25);
    f.box("doubleSpinBoxQualityMax")->setValue(190);
    f.view.slotFilterValuesChanged();
    // Twenty records one second apart stay within the 30 s of history, so all of them appear in
    // the picture. The first target speeds up from 8.0 to 8.0 + 0.4 * 19 = 15.6 m/s and draws a
    // rising line, while the others stay level.
    for (int i = 0; i < 20; ++i) {
        clock.advance(1.0);
        auto record = recordOf(1, {targetAt(8.0f + 0.4f * float(i), 140), targetAt(-14, 80, 2.0f),
                                   targetAt(22, 60), targetAt(-5, 110, 2.0f), targetAt(3, 35)});
        f.view.plotData(record.get());
    }
    QCoreApplication::processEvents();
    QVERIFY(!rendersupport::saveGrab(f.view, QStringLiteral("outputview8680_records")).isEmpty());

    // Switched on before one more record is added, so the last picture shows the coloured history
    // series and the detection direction box together.
    f.view.slotReceiveEngineeringMode(true);
    clock.advance(1.0);
    auto record = recordOf(1, {targetAt(-20, 150), targetAt(12, 90, 2.0f), targetAt(30, 50)});
    f.view.plotData(record.get());
    QCoreApplication::processEvents();
    QVERIFY(!f.child<QComboBox>("comboBoxDectionDirection")->isHidden());
    QVERIFY(!rendersupport::saveGrab(f.view, QStringLiteral("outputview8680_engineering")).isEmpty());
}

// Provides main() with a QApplication for the widgets. The moc output follows because the test
// class is declared in this source file.
QTEST_MAIN(tst_pexa8680_outputview)
#include "tst_pexa8680_outputview.moc"
