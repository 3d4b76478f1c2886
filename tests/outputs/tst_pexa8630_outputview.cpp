// The 86X0-line output view on the output view frame: range repair, the
// range window in metres to the sensor and the processing object, the
// firmware-dependent range commands of the 8830, the interface-correction
// lock, the range area and its maxima, units and engineering mode, the
// reverse map with signalSingleTargetFilterChanged, plotting marked targets
// with the clock seam, playback, and the "Targetfilter" section through the
// real recorder. Frames are decoded as the sensor reads them ("D5 0108 0064":
// parameter write, output 1, sub-code 08, 10.0 m in tenths).
#include "fill_level.h"
#include "linktestaccess.h"
#include "manualviewclock.h"
#include "outputviewfixture.h"
#include "pexa2310_recording.h"
#include "pexa8630_outputconfiguration.h"
#include "qtwarningguard.h"
#include "rangedisplay.h"
#include "recordaccess.h"
#include "recordbuilders.h"
#include "rendersupport.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

#include <QElapsedTimer>
#include <QGroupBox>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <cstring>

using records::TempFolderOverride;

namespace {

// The using-declarations lift inherited members to public access, so a test can call outputLed()
// or rangeFactor() on the very object it exercises. Nothing is overridden, so the view behaves as
// Pexa8630_outputConfiguration itself does.
class OpenView8630 : public Pexa8630_outputConfiguration
{
public:
    using Pexa8630_outputConfiguration::Pexa8630_outputConfiguration;
    using PexaOutputConfiguration::outputLed;
    using PexaOutputConfiguration::sensorWrites;
    using PexaOutputConfiguration::rangeFactor;
};

using Fixture = BasicOutputViewFixture<OpenView8630>;

// Fills the range pair and leaves the other members as the default constructor sets them. The
// factor multiplies metres to give the shown value: 12 m with 3.2808 is shown as 39.4 ft.
unitParameter rangeUnit(const char *unit, double factor)
{
    unitParameter u;
    u.unitRange = QString::fromLatin1(unit);
    u.factorRange = factor;
    return u;
}

const unitParameter metres = rangeUnit("m", 1.0);
const unitParameter feet = rangeUnit("ft", 3.280839895013123);
const unitParameter millimetres = rangeUnit("mm", 1000.0);

// Four lower-case hex digits, padded with zeros, to match the value field of a decoded frame: 306
// becomes "0132". The mask keeps the low 16 bits, so -1 would give "ffff" and not eight digits.
QString hex4(int value)
{
    return QStringLiteral("%1").arg(value & 0xFFFF, 4, 16, QLatin1Char('0'));
}

// The three frames that follow a change of the single-target choice. Tests append them to the
// expected writes; the range and smoothing writes are expected without them.
const QStringList reads = {"D4 0100", "D4 0115", "D4 0116"};

// Alters the parameter block held by the link, not the view. The tests call it before
// setProductCode(), after which they expect decimals and commands to suit this firmware.
void setFirmware(Fixture &f, uint16_t major, uint16_t minor, uint16_t digits)
{
    Pexa2310_RS232_ReadTestAccess::changeParameters(&f.link.link(), [=](Pexa2310_parameter_t &p) {
        p.firmwareVersion = {major, minor, digits};
    });
}

// A target: range (m), signal (dB), angle field (2.0 marks it).
tp_target_list_t targetAt(float range, float signal, float angle = 0.0f)
{
    // Positional initialisation: range, signal and angle land in the second to fourth members and
    // the outer two stay zero. A change in the member order of tp_target_list_t would put values
    // in the wrong place, perhaps without a compiler error.
    return {0.0f, range, signal, angle, 0};
}

// The output number counts from 1. The test owns the record and hands plotData() a raw pointer, so
// the unique_ptr has to outlive that call.
std::unique_ptr<processedData_t> recordOf(uint32_t output, const std::vector<tp_target_list_t> &targets)
{
    return RecordBuilder().outputTargets(output, targets).build();
}

// Every child element of the root but ProductInformation, attributes in file order.
QStringList elementsOf(const QString &fileName)
{
    QFile file(fileName);
    // A file that can't be opened yields one telling entry, so a failed comparison shows the
    // reason instead of an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("not read")};
    QXmlStreamReader xml(&file);
    QStringList out;
    int depth = 0;
    while (!xml.atEnd()) {
        // Malformed XML gives an Invalid token and makes atEnd() true, so the loop ends and the
        // elements found so far are returned.
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The end tag has to undo the count of its start tag; otherwise the second child of the
        // root would be taken for a grandchild.
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The root raises depth to 1 and its children to 2, so deeper elements are skipped. The
        // increment stands left of the || because it must run for ProductInformation too, whose
        // end tag lowers depth again.
        if (++depth != 2 || xml.name() == QLatin1String("ProductInformation"))
            continue;
        // Builds one comparable line from the element name and its attributes, for instance
        // "Targetfilter Output=2 unitRange=ft". Attribute order is kept, so a test can check the
        // order in which the view wrote them.
        QString line = xml.name().toString();
        for (const QXmlStreamAttribute &a : xml.attributes())
            line += QStringLiteral(" %1=%2").arg(a.name().toString(), a.value().toString());
        out << line;
    }
    return out;
}

} // namespace

// Each test builds its own Fixture, so no view state passes from one test to the next. What the
// tests share are the members below; init() and cleanup() renew all of them but the warning guard
// and the file counter.
class tst_pexa8630_outputview : public QObject
{
    Q_OBJECT

private slots:
    // One guard serves the whole run. cleanup() compares what it caught with an empty list, so an
    // unexpected Qt warning fails a test whose own checks all passed.
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    void init();
    void cleanup();

    // Qt Test finds a data slot by its name, the test's name plus "_data", and runs the test once
    // for each row. Renaming one of the pair without the other cuts the link, and QFETCH then
    // finds no data.
    void rangeRepair_data();
    void rangeRepair();
    void feetReachSensorAndProcessingInMetresOnce();
    void rangeCommandsByFirmware_data();
    void rangeCommandsByFirmware();
    void interfaceCorrectionLock_data();
    void interfaceCorrectionLock();

    void rangeAreaBoxesSendAndRead();
    void rangeAreaReadBack_data();
    void rangeAreaReadBack();
    void unitChangeMaximum_data();
    void unitChangeMaximum();
    void engineeringMaximaAndColours();
    void storedRangeUnitOnly();

    void reverseMapAndFilterState_data();
    void reverseMapAndFilterState();
    void toggleEmitsFilterState();
    void rangeFilterOnlyOnOutputOne();
    void rangeDisplayPairing();
    void fillLevelPairingComesToRest_data();
    void fillLevelPairingComesToRest();

    void markedTargetsInGraphThreeAndTheSecondCurve();
    void noTargetBlinksThenSteadyGreen();
    void allSignalsAtOrBelowZeroTakeTheFirstRange();
    void playbackMedianRange();
    void doubleClickOnAnEmptyPlotKeepsTheAxes();

    void sectionRoundTrip_data();
    void sectionRoundTrip();
    void legacySectionHasNoRangeArea();

    void pictures();

private:
    QString save(Pexa8630_outputConfiguration &view);

    // Members are destroyed in reverse order, so the dialogs and the temp-folder override go
    // before the directory they work with, the same order as in cleanup(). The guard goes last.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<TempFolderOverride> m_tempFolder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Keeps counting across tests, so save() gives out a new file name on each call, also when one
    // test saves twice.
    int m_files = 0;
};

void tst_pexa8630_outputview::init()
{
    m_tmp.reset(new QTemporaryDir);
    // The folder has to exist before the override below points to it. If this check fails, Qt Test
    // does not run the test function.
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("temp")));
    m_tempFolder.reset(new TempFolderOverride(m_tmp->filePath(QStringLiteral("temp"))));
    m_dialogs.reset(new ScriptedDialogs);
    // Put in place before each test and taken out in cleanup() with install(nullptr), so no
    // prompts object stays registered between tests.
    SeamRecorderPrompts::install();
}

void tst_pexa8630_outputview::cleanup()
{
    RecorderPrompts::install(nullptr);
    m_dialogs.reset();
    // The override is dropped while its folder still exists; resetting m_tmp next deletes the
    // directory with all files the test saved in it.
    m_tempFolder.reset();
    m_tmp.reset();
    // Comes last so that warnings raised while the helpers are torn down count against the test as
    // well.
    QCOMPARE(m_guard->caught(), QStringList());
}

// Writes the view's section through a real recorder and returns the file name. The recorder is a
// local object, so it is gone before the caller opens the file; legacySectionHasNoRangeArea() gets
// the same order with an inner block.
QString tst_pexa8630_outputview::save(Pexa8630_outputConfiguration &view)
{
    const QString name = m_tmp->filePath(QStringLiteral("out%1.vpf").arg(++m_files));
    // The answer must be ready before the recorder is created, since no user is there to fill in a
    // file dialog.
    m_dialogs->answerFileName(name);
    Pexa2310_recording recorder(nullptr, QStringLiteral("config"), QStringLiteral("8630"), true);
    view.writeParameters(&recorder);
    return name;
}

// --- Range window -----------------------------------------------------------------

void tst_pexa8630_outputview::rangeRepair_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");   // set last
    QTest::addColumn<double>("wantMin");
    QTest::addColumn<double>("wantMax");
    // The maximum wins and the minimum gives way by one step of 0.1: 5.0 against 5.0 becomes 4.9,
    // and 12.0 against 10.0 becomes 9.9.
    QTest::newRow("both 5") << 5.0 << 5.0 << 4.9 << 5.0;
    QTest::newRow("12 over 10") << 10.0 << 12.0 << 9.9 << 10.0;
    // The smallest maximum that still leaves room for a step below it: 0.1 - 0.1 gives a minimum
    // of exactly 0.
    QTest::newRow("over a maximum of 0.1") << 0.1 << 3.0 << 0.0 << 0.1;
    QTest::newRow("below stays") << 10.0 << 3.0 << 3.0 << 10.0;
}

void tst_pexa8630_outputview::rangeRepair()
{
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    QFETCH(double, wantMin);
    QFETCH(double, wantMax);
    Fixture f;
    // Set before the spies exist, so the signals of this change are not counted and the counts of
    // 1 below belong to the minimum alone.
    f.box("doubleSpinBoxRangeMax")->setValue(maximum);
    QSignalSpy information(&f.view, &Pexa8630_outputConfiguration::signalRangeInformation);
    QSignalSpy processing(&f.view, &PexaOutputConfiguration::setRangeOutput);
    f.box("doubleSpinBoxRangeMin")->setValue(minimum);
    QCOMPARE(f.box("doubleSpinBoxRangeMin")->value(), wantMin);
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), wantMax);
    QCOMPARE(information.count(), 1);   // the repaired window, once
    QCOMPARE(information.at(0).at(0).toDouble(), wantMin);
    QCOMPARE(information.at(0).at(1).toDouble(), wantMax);
    // A minimum that needs repair changes the box twice, first to the typed value and then to the
    // repaired one. The processing object must still hear a single window, the repaired one.
    QCOMPARE(processing.count(), 1);
    QCOMPARE(processing.at(0).at(0).toFloat(), float(wantMin));
}

// "ft" with 10..20 shown: the fill-level view hears feet, the processing
// object and the sensor metres (10 / 3.2808 = 3.048 m, sent in tenths as 30).
void tst_pexa8630_outputview::feetReachSensorAndProcessingInMetresOnce()
{
    Fixture f;
    f.view.slotReceiveUnitParameters(feet);
    // Tests that expect range or smoothing writes switch this on first. The single-target and
    // range-area tests expect their frames without it.
    f.view.slotSynchronisationGuiHw(true);
    QSignalSpy information(&f.view, &Pexa8630_outputConfiguration::signalRangeInformation);
    QSignalSpy processing(&f.view, &PexaOutputConfiguration::setRangeOutput);
    // Every value differs from the one before, so each setValue() is a real change. The maximum
    // ends at 20 before the minimum goes to 10, so no repair interferes.
    for (double v : {30.0, 25.0, 20.0})
        f.box("doubleSpinBoxRangeMax")->setValue(v);
    f.box("doubleSpinBoxRangeMin")->setValue(10.0);
    // Short enough to fall inside the delay before the write: the signals to the processing object
    // are already there, while the sensor has been sent nothing.
    QTest::qWait(100);
    // frames() hands over what was sent since its last call. An empty list here therefore also
    // leaves a clean start for the comparison after the wait.
    QCOMPARE(f.frames(), QStringList());
    QCOMPARE(information.last().at(0).toDouble(), 10.0);
    QCOMPARE(information.last().at(1).toDouble(), 20.0);
    QVERIFY(std::fabs(processing.last().at(0).toFloat() - 3.048f) < 1e-4f);
    QVERIFY(std::fabs(processing.last().at(1).toFloat() - 6.096f) < 1e-4f);
    QTRY_VERIFY_WITH_TIMEOUT(!f.link.emissions("signalCommandQueueAddCommand").isEmpty(), 5000);
    // 10 ft / 3.2808 = 3.048 m, or 30.48 tenths, sent as 30. 20 ft gives 6.096 m, or 60.96 tenths,
    // which is rounded up to 61 and not cut to 60.
    QCOMPARE(f.frames(), (QStringList{"D5 0108 " + hex4(int(std::lround(30.48))), "D5 0109 " + hex4(61)}));
    // Longer than the write delay, so a second write still pending from one of the earlier changes
    // would turn up here.
    QTest::qWait(700);
    QCOMPARE(f.frames(), QStringList());   // one write for four changes
}

void tst_pexa8630_outputview::rangeCommandsByFirmware_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("step");
    QTest::addColumn<QStringList>("sent");
    // 3.06 and 12.34 m: two decimals x 100 (306, 1234), else rounded to one
    // decimal in the box and sent in tenths (31, 123).
    const QStringList extended = {"D5 0119 " + hex4(306), "D5 011a " + hex4(1234)};
    const QStringList ordinary = {"D5 0108 " + hex4(31), "D5 0109 " + hex4(123)};
    // Two decimals and the commands 0119 and 011a need both the product and the firmware. The next
    // two rows change one condition each and fall back to tenths.
    QTest::newRow("8830 at 1.010") << 8830 << 10 << 2 << 0.01 << extended;
    // The boundary itself: at 1.008 the 8830 still shows one decimal and uses the ordinary
    // commands, so a "greater or equal" comparison would fail this row.
    QTest::newRow("8830 at 1.008 exactly") << 8830 << 8 << 1 << 0.1 << ordinary;
    QTest::newRow("8630 at 1.010") << 8630 << 10 << 1 << 0.1 << ordinary;
}

void tst_pexa8630_outputview::rangeCommandsByFirmware()
{
    QFETCH(int, product);
    QFETCH(int, minor);
    QFETCH(int, decimals);
    QFETCH(double, step);
    QFETCH(QStringList, sent);
    Fixture f;
    // Has to precede setProductCode(), because the decimals and the step are checked straight
    // after that call.
    setFirmware(f, 1, uint16_t(minor), 3);
    f.view.setProductCode(Pexa2310_product_defines_t(product));
    for (const char *name : {"doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax"}) {
        QCOMPARE(f.box(name)->decimals(), decimals);
        QCOMPARE(f.box(name)->singleStep(), step);
    }
    f.view.slotSynchronisationGuiHw(true);
    // A box with one decimal rounds to 12.3 on entry, so the view then works with 123 tenths. With
    // two decimals 12.34 survives and is sent as 1234.
    f.box("doubleSpinBoxRangeMax")->setValue(12.34);
    f.box("doubleSpinBoxRangeMin")->setValue(3.06);
    // Called directly so that the writes go out at once and the test need not wait for the delay.
    f.view.slotFilterValuesChanged();
    QCOMPARE(f.frames(), sent);
}

void tst_pexa8630_outputview::interfaceCorrectionLock_data()
{
    QTest::addColumn<uint>("output");
    QTest::addColumn<float>("factor");
    QTest::addColumn<float>("offset");
    QTest::addColumn<bool>("locked");
    QTest::newRow("factor 1, offset 0.5") << 1u << 1.0f << 0.5f << false;
    QTest::newRow("factor 1.2, offset 0") << 1u << 1.2f << 0.0f << false;
    // The single row that locks: factor and offset both differ from neutral, on output 1. The rows
    // above change one of the two, and the rows for outputs 2 and 3 use the same values without a
    // lock.
    QTest::newRow("factor 1.2, offset 0.5") << 1u << 1.2f << 0.5f << true;
    // 1.1920929e-7 is the float epsilon, so this is the next float above 1. It must still count as
    // 1, which a plain != comparison would get wrong.
    QTest::newRow("factor one epsilon off 1") << 1u << 1.0f + 1.1920929e-7f << 0.5f << false;
    QTest::newRow("output 2") << 2u << 1.2f << 0.5f << false;
    QTest::newRow("output 3") << 3u << 1.2f << 0.5f << false;
}

void tst_pexa8630_outputview::interfaceCorrectionLock()
{
    QFETCH(uint, output);
    QFETCH(float, factor);
    QFETCH(float, offset);
    QFETCH(bool, locked);
    const char *range[] = {"doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax", "sliderRangeMin", "sliderRangeMax"};
    // From the sensor parameter block...
    {
        Fixture f(output);
        Pexa2310_parameter_t block;
        // Zeroing the whole block gives the fields the test doesn't set a known value; a local
        // struct would otherwise hold random bytes.
        std::memset(&block, 0, sizeof block);
        block.currentInterfaceCorrection[0] = factor;
        block.currentInterfaceCorrection[1] = offset;
        Pexa2310_output_t *outputs[] = {&block.output1, &block.output2, &block.output3};
        // Written to the part of the block that belongs to the tested output, so a view that read
        // another output's part would show 0 and not 20.
        outputs[output - 1]->maxRange = 20;
        f.view.applyOutputParameters(&block);
        QCOMPARE(f.view.isRangeLocked(), locked);
        for (const char *name : range)
            QVERIFY2(f.child<QWidget>(name)->isEnabled() == !locked, name);
        // The lock disables the widgets but doesn't hold back values: the sensor's 20 must appear
        // in a locked box too.
        QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), 20.0);
        // The lock covers the four range widgets; the signal window next to them stays usable.
        QVERIFY(f.box("doubleSpinBoxQualityMax")->isEnabled());
    }
    // ...and from the sensor's answer, which also unlocks again.
    Fixture f(output);
    f.view.slotReceiveCurrentInterfaceCorrectionParams(saveLocation_t(0), factor, offset, 3.0f, 30.0f);
    for (const char *name : range)
        QVERIFY2(f.child<QWidget>(name)->isEnabled() == !locked, name);
    // Factor 1 and offset 0 are neutral, so the locked row opens again here. For the other rows
    // this checks that a second answer leaves the widgets enabled.
    f.view.slotReceiveCurrentInterfaceCorrectionParams(saveLocation_t(0), 1.0f, 0.0f, 0.0f, 0.0f);
    for (const char *name : range)
        QVERIFY2(f.child<QWidget>(name)->isEnabled(), name);
}

// --- Range area, units, engineering mode ---------------------------------------------

void tst_pexa8630_outputview::rangeAreaBoxesSendAndRead()
{
    Fixture f;
    // click() follows the path of a user's click, so the view sends. Area 0 stands for fast and
    // area 1 for accurate, each followed by a D2 frame with the same sub-code.
    f.check("checkBoxDistanceFast")->click();
    QVERIFY(!f.check("checkBoxDistanceAccurate")->isChecked());
    QCOMPARE(f.frames(), (QStringList{"D3 0010 0000", "D2 0010"}));
    f.check("checkBoxDistanceAccurate")->click();
    QCOMPARE(f.frames(), (QStringList{"D3 0010 0001", "D2 0010"}));
    // A lone check box would go off at this click. The pair behaves like radio buttons: one of the
    // two stays on, and a click on it sends no frame.
    f.check("checkBoxDistanceAccurate")->click();   // stays checked: nothing
    QCOMPARE(f.frames(), QStringList());
}

void tst_pexa8630_outputview::rangeAreaReadBack_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("area");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("singleTarget");   // checked and sent
    // The single-target column is true for area 0 on the 8630 and 8660, and false for area 1 and
    // for the 8650.
    QTest::newRow("8630 fast, m") << 8630 << "m" << 0 << 40.0 << true;
    QTest::newRow("8630 accurate, m") << 8630 << "m" << 1 << 40.0 << false;
    // Limits are 40 m, or 10 m on the 8660, converted and cut to whole units: 40 x 3.2808 = 131.2
    // gives 131, and 10 x 3.2808 = 32.8 gives 32, not 33.
    QTest::newRow("8630 fast, ft") << 8630 << "ft" << 0 << 131.0 << true;
    QTest::newRow("8660 fast, m") << 8660 << "m" << 0 << 10.0 << true;
    QTest::newRow("8660 accurate, ft") << 8660 << "ft" << 1 << 32.0 << false;
    QTest::newRow("8650 fast: no single target") << 8650 << "m" << 0 << 40.0 << false;
    QTest::newRow("8630 fast, mm") << 8630 << "mm" << 0 << 40000.0 << true;
    QTest::newRow("8660 fast, mm") << 8660 << "mm" << 0 << 10000.0 << true;
}

void tst_pexa8630_outputview::rangeAreaReadBack()
{
    QFETCH(int, product);
    QFETCH(QString, unit);
    QFETCH(int, area);
    QFETCH(double, maximum);
    QFETCH(bool, singleTarget);
    Fixture f;
    f.view.setProductCode(Pexa2310_product_defines_t(product));
    // The unit comes before the area report, because the report sets the limit in the unit shown
    // at that moment.
    f.view.slotReceiveUnitParameters(unit == "ft" ? feet : unit == "mm" ? millimetres : metres);
    // Drops whatever the set-up sent, so the comparison further down sees nothing but the effect
    // of the area report.
    f.frames();
    f.view.slotRangeAreaChanged(quint16(area));
    QCOMPARE(f.check(area ? "checkBoxDistanceAccurate" : "checkBoxDistanceFast")->isChecked(), true);
    QCOMPARE(f.check(area ? "checkBoxDistanceFast" : "checkBoxDistanceAccurate")->isChecked(), false);
    for (const char *name : {"doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax"})
        QCOMPARE(f.box(name)->maximum(), maximum);
    QCOMPARE(f.slider("sliderRangeMax")->maximum(), int(maximum));
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), maximum);   // clamped from the open window
    // The same limit has to reach the boxes, the sliders, both plots and the default used for
    // rescaling. A place left out would show another scale than the rest.
    QCOMPARE(f.plot()->xAxis->range().upper, maximum);
    QCOMPARE(f.plot("widgetHistogramRange")->yAxis->range().upper, maximum);
    QCOMPARE(f.view.defaultRangeMaximum(), maximum);
    QCOMPARE(f.check("checkBoxSingleTargetFilter")->isChecked(), singleTarget);
    // No range-area frames go back; the single-target choice does.
    QCOMPARE(f.frames(), singleTarget ? QStringList{"D5 0115 0000"} + reads : QStringList());
    // An unknown area must leave both boxes as they were, so the earlier choice is still checked
    // afterwards.
    f.view.slotRangeAreaChanged(7);   // no such area
    QCOMPARE(f.check(area ? "checkBoxDistanceAccurate" : "checkBoxDistanceFast")->isChecked(), true);
}

void tst_pexa8630_outputview::unitChangeMaximum_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("maximum");
    QTest::newRow("8630, ft") << 8630 << "ft" << 131.0;
    // A unit change applies the 40 m limit whatever the model, so even the 8660 gets 131 ft here.
    // In rangeAreaReadBack() the area report that follows brings the 8660 down to 32 ft.
    QTest::newRow("8660, ft: every model") << 8660 << "ft" << 131.0;
    QTest::newRow("8660, m") << 8660 << "m" << 40.0;
    QTest::newRow("8630, mm: 40 m in mm") << 8630 << "mm" << 40000.0;
}

void tst_pexa8630_outputview::unitChangeMaximum()
{
    QFETCH(int, product);
    QFETCH(QString, unit);
    QFETCH(double, maximum);
    Fixture f;
    f.view.setProductCode(Pexa2310_product_defines_t(product));
    f.box("doubleSpinBoxRangeMax")->setValue(12.0);
    f.box("doubleSpinBoxRangeMin")->setValue(2.0);
    // Created after the two setValue() calls, so it counts what the unit change emits and nothing
    // else.
    QSignalSpy processing(&f.view, &PexaOutputConfiguration::setRangeOutput);
    const unitParameter &u = unit == "ft" ? feet : unit == "mm" ? millimetres : metres;
    f.view.slotReceiveUnitParameters(u);
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->maximum(), maximum);
    QCOMPARE(f.slider("sliderRangeMin")->maximum(), int(maximum));
    // 12 m x 3.2808 = 39.37, which the box with one decimal shows as 39.4. The small tolerance
    // allows for the last bits of the double arithmetic.
    QVERIFY(std::fabs(f.box("doubleSpinBoxRangeMax")->value() - std::round(12.0 * u.factorRange * 10) / 10) < 1e-9);
    QCOMPARE(processing.count(), 0);   // rescaled silently
    QCOMPARE(f.child<QGroupBox>("groupBox_range")->title(), "Range [" + unit + "]");
    QCOMPARE(f.plot()->xAxis->label(), "Range [" + unit + "]");
    QCOMPARE(f.plot("widgetHistogramRange")->yAxis->label(), "Range [" + unit + "]");
}

void tst_pexa8630_outputview::engineeringMaximaAndColours()
{
    Fixture f;
    f.view.slotReceiveUnitParameters(feet);
    f.view.slotReceiveEngineeringMode(true);
    // 50 m x 3.2808 = 164.04: the box rounds its limit to 164.0, while the slider holds whole
    // numbers and takes 164.
    const double on = 50 * feet.factorRange;
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->maximum(), std::round(on * 10) / 10);
    QCOMPARE(f.slider("sliderRangeMax")->maximum(), int(on));
    QCOMPARE(f.box("doubleSpinBoxRangeMin")->maximum(), 131.0);   // the minimum keeps its limit
    // Graph 0 and, in the time plot, graph 0 again hold unmarked targets; graph 3 and graph 1 hold
    // the marked ones. The two kinds differ in colour while engineering mode is on and are both
    // blue when it is off.
    QCOMPARE(f.plot()->graph(0)->pen().color(), QColor(Qt::green));
    QCOMPARE(f.plot()->graph(3)->pen().color(), QColor(Qt::red));
    QCOMPARE(f.plot("widgetHistogramRange")->graph(0)->pen().color(), QColor(Qt::green));
    QCOMPARE(f.plot("widgetHistogramRange")->graph(1)->pen().color(), QColor(Qt::red));

    QSignalSpy processing(&f.view, &PexaOutputConfiguration::setRangeOutput);
    f.view.slotReceiveEngineeringMode(false);
    // 35 m x 3.2808 = 114.83, so the slider ends at 114 and the box at 114.8. The box stood
    // higher, so Qt clamps its value and reports the change, which accounts for the one processing
    // signal.
    const double off = 35 * feet.factorRange;
    QCOMPARE(f.slider("sliderRangeMax")->maximum(), int(off));
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), std::round(off * 10) / 10);
    QCOMPARE(processing.count(), 1);   // the clamped maximum runs the range step
    for (int g : {0, 3})
        QCOMPARE(f.plot()->graph(g)->pen().color(), QColor(Qt::blue));
    for (int g : {0, 1})
        QCOMPARE(f.plot("widgetHistogramRange")->graph(g)->pen().color(), QColor(Qt::blue));

    // With the mode off, the 8660 falls back to its own 10 m and not to the 35 m of the view
    // above.
    Fixture short8660;
    short8660.view.setProductCode(Pexa_8660);
    short8660.view.slotReceiveEngineeringMode(false);
    QCOMPARE(short8660.box("doubleSpinBoxRangeMax")->maximum(), 10.0);
}

// The stored range unit is announced; the velocity keys are not read.
void tst_pexa8630_outputview::storedRangeUnitOnly()
{
    {
        // Writes to the same store that loadUnitSettings() reads. The inner block destroys this
        // QSettings object before the view starts to read.
        QSettings store(QStringLiteral("Talvorin GmbH"), QCoreApplication::applicationName());
        store.setValue(QStringLiteral("UnitRange"), QStringLiteral("ft"));
        store.setValue(QStringLiteral("FactorRange"), feet.factorRange);
        // Deliberately not the values the view announces: if the velocity keys were read, "mph"
        // and 2.236 would show up instead of km/h and 3.6 below.
        store.setValue(QStringLiteral("UnitVelocity"), QStringLiteral("mph"));
        store.setValue(QStringLiteral("FactorVelocity"), 2.236);
    }
    Fixture f;
    QSignalSpy announced(&f.view, &PexaOutputConfiguration::signalUpdateUnitParamsInGUI);
    f.view.loadUnitSettings();
    QCOMPARE(announced.count(), 1);
    const unitParameter u = announced.first().first().value<unitParameter>();
    QCOMPARE(u.unitRange, QStringLiteral("ft"));
    QCOMPARE(u.factorRange, feet.factorRange);
    QCOMPARE(u.unitVelocity, QStringLiteral("km/h"));
    QCOMPARE(u.factorVelocity, 3.6);
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), 255.0);   // rescaled only by the unit settings' answer
    // Empties the store, so that a view built by a later test finds no stored feet.
    QSettings(QStringLiteral("Talvorin GmbH"), QCoreApplication::applicationName()).clear();
}

// --- Single-target filter ------------------------------------------------------------

void tst_pexa8630_outputview::reverseMapAndFilterState_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("filter");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    // Each row starts from signal 2 with filter 3, shown as "min range". A row that expects this
    // text therefore proves that the report left the choice alone.
    QTest::newRow("range based mean") << 2 << 1 << true << "mean range";
    QTest::newRow("range based maximum") << 2 << 4 << true << "max range";
    QTest::newRow("signal 1, filter 3 keeps the text") << 1 << 3 << true << "min range";
    // Filter 2 has no text for signal 1, so the list goes to "highest amplitude", whereas filter 3
    // in the row above keeps the earlier text.
    QTest::newRow("signal 1, filter 2: no text here") << 1 << 2 << true << "highest amplitude";
    // A negative filter is ignored, while one above the known codes, as in the last row, is
    // treated as 0 and moves the text to "highest amplitude".
    QTest::newRow("negative filter keeps the text") << 2 << -1 << true << "min range";
    // Any signal but 0 counts as filter on, even -1. Testing for a value above 0 would wrongly
    // clear the box.
    QTest::newRow("unknown signal checks, keeps the text") << -1 << 2 << true << "min range";
    QTest::newRow("signal 0, filter 0") << 0 << 0 << false << "highest amplitude";
    QTest::newRow("signal 0 keeps the text") << 0 << 2 << false << "min range";
    QTest::newRow("filter 7 counts as 0") << 1 << 7 << true << "highest amplitude";
}

void tst_pexa8630_outputview::reverseMapAndFilterState()
{
    QFETCH(int, signal);
    QFETCH(int, filter);
    QFETCH(bool, checked);
    QFETCH(QString, text);
    Fixture f(2);
    // Signal first, then filter, the order used again below: the filter code gets its meaning from
    // the signal that is already known.
    f.view.slotOutputSignal(2, 2);
    f.view.slotOutputFilter(2, 3);
    QCOMPARE(f.combo()->currentText(), QStringLiteral("min range"));
    f.frames();
    QSignalSpy state(&f.view, &Pexa8630_outputConfiguration::signalSingleTargetFilterChanged);
    // Output 1 reports signal 0, which would uncheck the filter if the view did not compare the
    // output number with its own 2.
    f.view.slotOutputSignal(1, 0);   // another output's
    QCOMPARE(state.count(), 0);
    f.view.slotOutputSignal(2, signal);
    f.view.slotOutputFilter(2, filter);
    QCOMPARE(f.check("checkBoxSingleTargetFilter")->isChecked(), checked);
    QCOMPARE(f.alpha()->isEnabled(), checked);
    QCOMPARE(f.slider("sliderAlphaFilter")->isEnabled(), checked);
    QCOMPARE(f.combo()->currentText(), text);
    // How many times the state is announced is left open, since signal and filter arrive as two
    // reports; what counts is that the last one is right.
    QVERIFY(!state.isEmpty());
    QCOMPARE(state.last().at(0).toBool(), checked);
    // Setting the check box and the list from a report must not look like a user's change, or the
    // view and the sensor would keep answering each other.
    QCOMPARE(f.frames(), QStringList());   // what the sensor reports is not sent back
}

void tst_pexa8630_outputview::toggleEmitsFilterState()
{
    Fixture f;
    QSignalSpy state(&f.view, &Pexa8630_outputConfiguration::signalSingleTargetFilterChanged);
    QSignalSpy active(&f.view, &PexaOutputConfiguration::signalTargetListOutputActive);
    f.check("checkBoxSingleTargetFilter")->setChecked(true);
    QCOMPARE(state.count(), 1);
    QCOMPARE(state.at(0).at(0).toBool(), true);
    QVERIFY(f.combo()->isEnabled());
    QVERIFY(!f.alpha()->isEnabled());   // smoothing waits for the sensor's report
    QCOMPARE(f.frames(), QStringList{"D5 0115 0000"} + reads);
    f.combo()->setCurrentText(QStringLiteral("max range"));
    // "max range" is the pair signal 2 (0116) and filter 4 (0115), the same pair that the reverse
    // map turns back into this text. The signal is written first.
    QCOMPARE(f.frames(), (QStringList{"D5 0116 0002", "D5 0115 0004"} + reads));
    QCOMPARE(f.view.getOutputSettings().targetAlgorithm, 10);
    f.check("checkBoxSingleTargetFilter")->setChecked(false);
    QCOMPARE(state.count(), 2);
    QCOMPARE(state.at(1).at(0).toBool(), false);
    // Switching off writes signal 0 and leaves the filter code alone. The summary code then drops
    // from 10 to 1, the value for no filter.
    QCOMPARE(f.frames(), QStringList{"D5 0116 0000"} + reads);
    QCOMPARE(f.view.getOutputSettings().targetAlgorithm, 1);
    // One for each of the three changes: on, another choice, off.
    QCOMPARE(active.count(), 3);
}

void tst_pexa8630_outputview::rangeFilterOnlyOnOutputOne()
{
    Fixture one(1), two(2);
    for (Fixture *f : {&one, &two}) {
        f->view.slotSynchronisationGuiHw(true);
        // Both views get the same call, but output 1 alone takes it over. It shows 70 and sends
        // the complement, 100 - 70 = 30, to both smoothing commands.
        f->view.slotRangeFilterChanged(70);
        f->view.slotFilterValuesChanged();
    }
    QCOMPARE(one.alpha()->value(), 70);
    QCOMPARE(one.frames(), (QStringList{"D5 0117 " + hex4(30), "D5 0118 " + hex4(30)}));
    QCOMPARE(two.alpha()->value(), 0);
    QCOMPARE(two.frames(), QStringList());
}

// The range display as the 8630 setup pairs it with the output-1 view (its
// slider also reaches output 2 here, which must not follow).
void tst_pexa8630_outputview::rangeDisplayPairing()
{
    Fixture one(1), two(2);
    rangeDisplay display(nullptr);
    connect(&one.view, &Pexa8630_outputConfiguration::signalSingleTargetFilterChanged, &display,
            &rangeDisplay::slotEnableRangeFilter);
    // This closes a loop: slider, view, signalSetAlphaFilter, slider again. It stays quiet because
    // slotSetRangeFilter() doesn't emit, and the count of 1 below depends on that.
    connect(&one.view, &PexaOutputConfiguration::signalSetAlphaFilter, &display, &rangeDisplay::slotSetRangeFilter);
    for (Fixture *f : {&one, &two})
        connect(&display, &rangeDisplay::signalRangeFilterChanged, &f->view,
                &Pexa8630_outputConfiguration::slotRangeFilterChanged);
    auto *slider = display.findChild<QSlider *>(QStringLiteral("aFilter"));
    QVERIFY(slider);
    QVERIFY(!slider->isEnabled());
    one.check("checkBoxSingleTargetFilter")->setChecked(true);
    QVERIFY(slider->isEnabled());
    one.check("checkBoxSingleTargetFilter")->setChecked(false);
    QVERIFY(!slider->isEnabled());
    // The slider has to follow a report from the sensor as well as a click by the user.
    one.view.slotOutputSignal(1, 2);   // the sensor reports the filter on
    QVERIFY(slider->isEnabled());
    one.frames();

    one.view.slotSynchronisationGuiHw(true);
    two.view.slotSynchronisationGuiHw(true);
    QSignalSpy fromDisplay(&display, &rangeDisplay::signalRangeFilterChanged);
    QSignalSpy alpha(&one.view, &PexaOutputConfiguration::signalSetAlphaFilter);
    // The value is turned round twice: slider 80 becomes 20 in the view, and the view sends 100 -
    // 20 = 80 to the sensor.
    slider->setValue(80);   // the display sends 100 - 80
    // Started after the move, so the measured time is never longer than the real delay, and the
    // lower bound of 450 ms can't be met by time spent in setValue().
    QElapsedTimer sinceMove;
    sinceMove.start();
    QCOMPARE(fromDisplay.count(), 1);   // the echo through slotSetRangeFilter is silent
    QCOMPARE(alpha.count(), 1);
    QCOMPARE(one.alpha()->value(), 20);
    QCOMPARE(one.slider("sliderAlphaFilter")->value(), 20);
    QCOMPARE(slider->value(), 80);
    QCOMPARE(two.alpha()->value(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!one.link.emissions("signalCommandQueueAddCommand").isEmpty(), 5000);
    QVERIFY2(sinceMove.elapsed() >= 450, qPrintable(QString::number(sinceMove.elapsed())));
    QCOMPARE(one.frames(), (QStringList{"D5 0117 " + hex4(80), "D5 0118 " + hex4(80)}));
    // Gives output 2 longer than the time output 1 had to wait as a minimum, so a write that was
    // merely late would still be seen.
    QTest::qWait(600);
    QCOMPARE(two.frames(), QStringList());
}

void tst_pexa8630_outputview::fillLevelPairingComesToRest_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("side");
    QTest::addColumn<double>("lo");
    QTest::addColumn<double>("hi");
    QTest::newRow("view: a window") << 8630 << "m" << "view" << 2.0 << 8.0;
    QTest::newRow("view: min onto max") << 8630 << "m" << "view" << 20.0 << 20.0;
    QTest::newRow("view: max 0") << 8630 << "m" << "view" << 3.0 << 0.0;
    // 39.9 lies above the 35 m mark, so the check for an unchanged window skips this row; both
    // sides merely have to agree on a valid window.
    QTest::newRow("view: at the top") << 8630 << "m" << "view" << 39.9 << 40.0;
    // 39.95 doesn't fit the one decimal of the 8630 view. Rounding on one side could set off
    // another correction on the other, the kind of exchange that might never settle.
    QTest::newRow("fill: min near max") << 8630 << "m" << "fill" << 39.95 << 40.0;
    QTest::newRow("fill: max 0") << 8630 << "m" << "fill" << 5.0 << 0.0;
    QTest::newRow("fill: both 10") << 8630 << "m" << "fill" << 10.0 << 10.0;
    QTest::newRow("ft, view") << 8630 << "ft" << "view" << 100.0 << 120.0;
    QTest::newRow("ft, fill: the top") << 8630 << "ft" << "fill" << 110.0 << 131.0;
    QTest::newRow("8830, two decimals, view") << 8830 << "m" << "view" << 1.23 << 4.56;
    QTest::newRow("8830, two decimals, fill") << 8830 << "m" << "fill" << 1.27 << 1.28;
}

// Connected as the product setup does for output 1: whichever side moves,
// the exchange comes to rest with both showing the same window after a
// bounded number of signals.
void tst_pexa8630_outputview::fillLevelPairingComesToRest()
{
    QFETCH(int, product);
    QFETCH(QString, unit);
    QFETCH(QString, side);
    QFETCH(double, lo);
    QFETCH(double, hi);
    Fixture f;
    // Needed for the 8830 rows, which show two decimals on this firmware; the 8630 keeps one
    // decimal all the same.
    setFirmware(f, 1, 10, 3);
    f.view.setProductCode(Pexa2310_product_defines_t(product));
    fill_level fill;
    fill.slotSetProductInfo(Pexa2310_product_defines_t(product));
    const unitParameter &u = unit == "ft" ? feet : metres;
    f.view.slotReceiveUnitParameters(u);
    fill.slotReceiveUnitParameters(u);
    // Sets the limits by area 1, which doesn't switch the single-target filter on. It runs before
    // the connections are made, so none of its signals reach the fill level.
    f.view.slotRangeAreaChanged(1);
    // Both objects live in one thread, so the calls are direct and nested. The whole exchange is
    // over when setValue() returns, and no waiting is needed.
    connect(&f.view, &Pexa8630_outputConfiguration::signalRangeInformation, &fill, &fill_level::slotConfigureFillLevel);
    connect(&fill, &fill_level::signalFillLevelRangeMinMax, &f.view,
            &Pexa8630_outputConfiguration::slotReceiveFillLevelRangeMinMax);
    QSignalSpy information(&f.view, &Pexa8630_outputConfiguration::signalRangeInformation);
    QSignalSpy limits(&fill, &fill_level::signalFillLevelRangeMinMax);
    QSignalSpy processing(&f.view, &PexaOutputConfiguration::setRangeOutput);
    auto *fillMin = fill.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_min"));
    auto *fillMax = fill.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_max"));
    if (side == QLatin1String("view")) {
        // The upper end goes first, so that a sound window isn't repaired on the way: a minimum of
        // 100 ft needs the maximum of 120 ft in place.
        f.box("doubleSpinBoxRangeMax")->setValue(hi);
        f.box("doubleSpinBoxRangeMin")->setValue(lo);
    } else {
        fillMax->setValue(hi);
        fillMin->setValue(lo);
    }
    // Bounds the number of signals, not just the end state; two sides that crept towards each
    // other step by step would agree in the end but fail here.
    QVERIFY2(information.count() + limits.count() < 40,
             qPrintable(QString::number(information.count() + limits.count())));
    const double viewMin = f.box("doubleSpinBoxRangeMin")->value(), viewMax = f.box("doubleSpinBoxRangeMax")->value();
    QVERIFY(viewMin < viewMax);
    QCOMPARE(qMakePair(fillMin->value(), fillMax->value()), qMakePair(viewMin, viewMax));
    // A sound window arrives unchanged; the fill level's full mark stops at 35 m.
    if (side == QLatin1String("view") && lo < hi && lo <= 35 * u.factorRange)
        QCOMPARE(qMakePair(viewMin, viewMax), qMakePair(lo, hi));
    // The processing object ends with the window shown, in metres. (The spy on
    // signalRangeInformation hears an outer emission after the nested
    // ones it caused, so its last entry need not be the final window.)
    if (!processing.isEmpty()) {
        // The boxes show the current unit, so dividing by the factor gives metres. The tolerance
        // covers the step from double to float in the signal.
        QVERIFY(std::fabs(processing.last().at(0).toFloat() - viewMin / u.factorRange) < 1e-4);
        QVERIFY(std::fabs(processing.last().at(1).toFloat() - viewMax / u.factorRange) < 1e-4);
    }
}

// --- Plotting ---------------------------------------------------------------------

void tst_pexa8630_outputview::markedTargetsInGraphThreeAndTheSecondCurve()
{
    Fixture f;
    // Time comes from the test, so the time keys and the axis ends can be compared exactly.
    ManualViewClock clock(2000.0);
    f.view.setClock(&clock);
    f.view.slotReceiveUnitParameters(feet);
    // 4 m at 10 dB, 6 m marked at 30 dB (the strongest), 8 m with an angle of 2.5.
    auto record = recordOf(1, {targetAt(4, 10), targetAt(6, 30, 2.0f), targetAt(8, 20, 2.5f)});
    f.view.plotData(record.get());
    QCPGraph *unmarked = f.plot()->graph(0);
    QCPGraph *marked = f.plot()->graph(3);
    // 4 m and 8 m count as unmarked. An angle of 2.5 doesn't mark a target; the mark is the value
    // 2.0 and not a threshold.
    QCOMPARE(unmarked->dataCount(), 2);
    QCOMPARE(marked->dataCount(), 1);
    QCOMPARE(marked->data()->at(0)->key, double(6.0f) * feet.factorRange);
    QCOMPARE(marked->data()->at(0)->value, 30.0);
    QCOMPARE(unmarked->data()->at(1)->key, double(8.0f) * feet.factorRange);
    QCustomPlot *time = f.plot("widgetHistogramRange");
    QCOMPARE(time->graph(0)->dataCount(), 2);
    QCOMPARE(time->graph(1)->dataCount(), 1);
    QCOMPARE(time->graph(1)->data()->at(0)->key, 2000.0);
    QCOMPARE(time->graph(1)->data()->at(0)->value, double(6.0f) * feet.factorRange);
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 3);
    // The display takes the strongest target of both kinds, here the marked one with 30 dB: 6 m x
    // 3.2808 = 19.69 ft.
    QVERIFY(std::fabs(f.lcd("lcdRange")->value() - 6 * feet.factorRange) < 1e-3);
    // The axis ends a quarter of a second after the newest record, so its point isn't drawn on the
    // edge, and spans 30 s: 1970.25 to 2000.25.
    QCOMPARE(time->xAxis->range().upper, 2000.25);
    QCOMPARE(time->xAxis->range().lower, 2000.25 - 30);

    // The history keeps 30 s; a record clears the target plot first.
    clock.advance(31);
    auto one = recordOf(1, {targetAt(5, 10)});
    f.view.plotData(one.get());
    QCOMPARE(time->graph(0)->dataCount(), 1);
    QCOMPARE(time->graph(1)->dataCount(), 0);
    QCOMPARE(marked->dataCount(), 0);
    QCOMPARE(unmarked->dataCount(), 1);
}

void tst_pexa8630_outputview::noTargetBlinksThenSteadyGreen()
{
    Fixture f(3);
    auto empty = recordOf(3, {});
    f.view.plotData(empty.get());
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 0);
    QCOMPARE(f.lcd("lcdRange")->value(), 0.0);
    QVERIFY(f.view.outputLed().isBlinking());
    QCOMPARE(f.led()->getOnColor1(), QColor(255, 165, 0));
    // The phase of the blinking isn't known at this point, so the test notes the present state and
    // waits for it to turn over.
    const bool lit = f.led()->isChecked();
    QTRY_VERIFY_WITH_TIMEOUT(f.led()->isChecked() != lit, 3000);

    auto one = recordOf(3, {targetAt(3.25f, 20)});
    f.view.plotData(one.get());
    QVERIFY(!f.view.outputLed().isBlinking());
    QVERIFY(f.led()->isChecked());
    // Both on-colours must be green: the orange of the blinking state left in either one could
    // still show.
    QCOMPARE(f.led()->getOnColor1(), QColor(0, 255, 0));
    QCOMPARE(f.led()->getOnColor2(), QColor(0, 255, 0));
    QCOMPARE(f.lcd("lcdRange")->value(), 3.25);

    // Starts the blinking again, so the next call has to end a running blink and not just clear a
    // steady light.
    f.view.plotData(empty.get());
    f.view.setOutputLedActive(false);   // the live view stops
    QVERIFY(!f.led()->isChecked());
    QVERIFY(!f.view.outputLed().isBlinking());
}

void tst_pexa8630_outputview::allSignalsAtOrBelowZeroTakeTheFirstRange()
{
    Fixture f;
    auto record = recordOf(1, {targetAt(7, 0), targetAt(9, -3), targetAt(11, -1)});
    f.view.plotData(record.get());
    QCOMPARE(f.lcd("lcdRange")->value(), 7.0);
    auto equal = recordOf(1, {targetAt(7, 5), targetAt(9, 12), targetAt(11, 12)});
    f.view.plotData(equal.get());
    QCOMPARE(f.lcd("lcdRange")->value(), 9.0);   // the first of two equal strongest
}

void tst_pexa8630_outputview::playbackMedianRange()
{
    Fixture f(2);
    f.check("checkBoxSingleTargetFilter")->setChecked(true);
    f.frames();
    QSignalSpy range(&f.view, &PexaOutputConfiguration::setRangeOutput);
    // Entering playback clears the filter and passes the windows on to the processing object, all
    // without a frame to the sensor.
    f.view.slotPlayBackMode(true);
    QVERIFY(!f.check("checkBoxSingleTargetFilter")->isChecked());
    QCOMPARE(range.count(), 1);   // the windows went to the processing object
    QCOMPARE(f.frames(), QStringList());

    // The filter can be chosen again in playback, but it now selects what is drawn from the record
    // and is no longer written to the sensor.
    f.check("checkBoxSingleTargetFilter")->setChecked(true);
    f.combo()->setCurrentText(QStringLiteral("median range"));
    QCOMPARE(f.frames(), QStringList());
    auto record = recordOf(2, {targetAt(10, 10), targetAt(20, 20), targetAt(30, 30)});
    // The statistics array counts outputs from 0, so index 1 belongs to output 2. The reference
    // lets the next line replace the entry inside the record.
    tp_target_list_t &median = record->outputStatistics[1][viewkit::MedianRange];
    median = targetAt(17, 14, 2.0f);
    record->outputStatistics[1][viewkit::Mean].range = 55;   // not the choice
    f.view.plotData(record.get());
    // The record has three targets, but with the filter on a single statistics entry takes their
    // place in the count, the plot and the range display.
    QCOMPARE(f.lcd("LCDNumberOfTargets")->intValue(), 1);
    QCOMPARE(f.plot()->graph(0)->dataCount(), 0);
    QCOMPARE(f.plot()->graph(3)->dataCount(), 1);   // the statistics target is marked
    QCOMPARE(f.plot()->graph(3)->data()->at(0)->key, 17.0);
    QCOMPARE(f.lcd("lcdRange")->value(), 17.0);
}

void tst_pexa8630_outputview::doubleClickOnAnEmptyPlotKeepsTheAxes()
{
    Fixture f;
    // The starting ranges are kept because an empty plot has no extremes to scale to, and the
    // double click must then leave both axes alone.
    const QCPRange x = f.plot()->xAxis->range(), y = f.plot()->yAxis->range();
    f.view.mouseDoubleClick_Output1Plot();
    QCOMPARE(f.plot()->xAxis->range(), x);
    QCOMPARE(f.plot()->yAxis->range(), y);
    auto record = recordOf(1, {targetAt(4, 10), targetAt(6, 30, 2.0f)});
    f.view.plotData(record.get());
    f.view.mouseDoubleClick_Output1Plot();   // marked targets count too
    // The data span widened by 1 on every side: 4 to 6 m becomes 3 to 7, and 10 to 30 dB becomes 9
    // to 31. Without the marked target there would be a single point to scale to.
    QCOMPARE(f.plot()->xAxis->range(), QCPRange(3, 7));
    QCOMPARE(f.plot()->yAxis->range(), QCPRange(9, 31));
    f.view.defaultRescale_Output1Plot();
    QCOMPARE(f.plot()->xAxis->range(), QCPRange(0, 35));
    QCOMPARE(f.plot()->yAxis->range(), QCPRange(0, 255));
}

// --- Parameter file ------------------------------------------------------------------

void tst_pexa8630_outputview::sectionRoundTrip_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QStringList>("names");   // the widget attributes, in file order
    const QStringList shared = {"checkBoxSingleTargetFilter", "comboBoxSingleTargetFilter", "spinBoxAlphaFilter",
                                "doubleSpinBoxQualityMin", "doubleSpinBoxQualityMax", "doubleSpinBoxRangeMin",
                                "doubleSpinBoxRangeMax"};
    // The 8630 alone among these models writes its two range-area boxes, ahead of the shared
    // names. Their place counts, because the test compares names by index.
    QTest::newRow("8630: nine names") << 8630 << (QStringList{"checkBoxDistanceAccurate", "checkBoxDistanceFast"} + shared);
    QTest::newRow("8640: seven names") << 8640 << shared;
    QTest::newRow("8650: seven names") << 8650 << shared;
}

void tst_pexa8630_outputview::sectionRoundTrip()
{
    QFETCH(int, product);
    QFETCH(QStringList, names);
    Fixture writer(2);
    writer.view.setProductCode(Pexa2310_product_defines_t(product));
    writer.view.slotReceiveUnitParameters(feet);
    writer.check("checkBoxDistanceFast")->setChecked(true);
    writer.check("checkBoxSingleTargetFilter")->setChecked(true);
    writer.combo()->setCurrentText(QStringLiteral("min range"));
    writer.alpha()->setValue(45);
    // Maximum before minimum, and both different from the defaults, so that a value lost in the
    // file can't pass by chance.
    writer.box("doubleSpinBoxRangeMax")->setValue(88.8);
    writer.box("doubleSpinBoxRangeMin")->setValue(12.3);
    writer.box("doubleSpinBoxQualityMin")->setValue(7.5);
    const QString name = save(writer.view);
    const QStringList elements = elementsOf(name);
    // Four entries come before the widget attributes. The first two hold the unit and its factor,
    // and the widget names start at index 4.
    QCOMPARE(elements.size(), 4 + names.size());
    QCOMPARE(elements.at(0), QStringLiteral("Targetfilter Output=2 unitRange=ft"));
    // Splits at "=", so in "Targetfilter Output=2 name=3.28" part 0 is "Targetfilter Output", part
    // 1 is "2 name" and part 2 the number itself.
    const QString factor = elements.at(1).section(QLatin1Char('='), 2);
    QVERIFY2(std::fabs(factor.toDouble() - feet.factorRange) < 1e-6, qPrintable(elements.at(1)));
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(elements.at(4 + i).startsWith("Targetfilter Output=2 " + names.at(i) + "="),
                 qPrintable(elements.at(4 + i)));

    Fixture reader(2);
    reader.view.setProductCode(Pexa2310_product_defines_t(product));
    // Loading announces the stored unit but doesn't apply it by itself. This connection sends the
    // announcement back as an answer, without which the reader would stay in metres.
    QObject::connect(&reader.view, &PexaOutputConfiguration::signalUpdateUnitParamsInGUI, &reader.view,
                     &Pexa8630_outputConfiguration::slotReceiveUnitParameters);   // as the unit settings answer
    reader.view.loadParameterFile(name);
    const outputSettings s = reader.view.getOutputSettings();
    QVERIFY(std::fabs(reader.view.rangeFactor() - feet.factorRange) < 1e-6);
    QCOMPARE(reader.child<QGroupBox>("groupBox_range")->title(), QStringLiteral("Range [ft]"));
    // The settings carry the window in the shown unit, so 88.8 ft comes back as 88.8 and not as
    // 27.07 m.
    QVERIFY(std::fabs(s.rangeMax - 88.8f) < 1e-4f);
    QVERIFY(std::fabs(s.rangeMin - 12.3f) < 1e-4f);
    QVERIFY(std::fabs(s.qualityMin - 7.5f) < 1e-4f);
    // 8 is the code for "min range", so the choice survived as text in the file and was turned
    // into the right code again.
    QCOMPARE(s.targetAlgorithm, 8);
    QCOMPARE(reader.alpha()->value(), 45);
    // The writer checked the fast box for every model, but the 8640 and 8650 files have no entry
    // for it, so their reader keeps it unchecked.
    QCOMPARE(reader.check("checkBoxDistanceFast")->isChecked(), product == 8630);
}

void tst_pexa8630_outputview::legacySectionHasNoRangeArea()
{
    Fixture writer(1);
    writer.box("doubleSpinBoxRangeMax")->setValue(30.5);
    writer.check("checkBoxSingleTargetFilter")->setChecked(true);
    writer.combo()->setCurrentText(QStringLiteral("mean range"));
    writer.alpha()->setValue(12);
    const QString name = m_tmp->filePath(QStringLiteral("legacy.vpf"));
    m_dialogs->answerFileName(name);
    {
        // The inner block destroys the recorder before elementsOf() opens the file.
        Pexa2310_recording recorder(nullptr, QStringLiteral("config"), QStringLiteral("8630"), true);
        writer.view.writeLegacyParameters(&recorder);
    }
    const QStringList elements = elementsOf(name);
    QCOMPARE(elements.size(), 7);   // four windows, code, two smoothing entries
    QCOMPARE(elements.at(1), QStringLiteral("Targetfilter Output=1 Range_maximal=30.5"));
    // 3 is the code for "mean range". This format stores the number, and the reader below has to
    // turn it back into the text.
    QVERIFY(elements.contains(QStringLiteral("Postprocessing Output=1 Target_algorithm=3")));
    for (const QString &e : elements)
        QVERIFY2(!e.contains(QLatin1String("Velocity")) && !e.contains(QLatin1String("Rangearea")), qPrintable(e));

    Fixture reader(1);
    // The writer never left metres, so the 30.5 needs no unit connection here, unlike the round
    // trip above.
    reader.view.readLegacyParameters(name);
    QCOMPARE(reader.box("doubleSpinBoxRangeMax")->value(), 30.5);
    QCOMPARE(reader.combo()->currentText(), QStringLiteral("mean range"));
    QCOMPARE(reader.alpha()->value(), 12);
}

// --- Pictures for the developer to look at (<build>/renders/) --------------------------

void tst_pexa8630_outputview::pictures()
{
    Fixture f;
    // A fixed start keeps the time axis the same from run to run, so that two pictures can be
    // compared.
    ManualViewClock clock(1767225600.0);
    f.view.setClock(&clock);
    f.view.resize(1163, 594);
    f.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    auto empty = recordOf(1, {});
    f.view.plotData(empty.get());
    // Lets pending repaints finish; the grab might otherwise show the window before the record was
    // drawn.
    QCoreApplication::processEvents();
    QVERIFY(!rendersupport::saveGrab(f.view, QStringLiteral("outputview8630_empty")).isEmpty());

    // Turns on the separate colours, so the marked targets stand out in the second picture.
    f.view.slotReceiveEngineeringMode(true);
    f.box("doubleSpinBoxRangeMax")->setValue(30);
    f.box("doubleSpinBoxRangeMin")->setValue(5);
    f.box("doubleSpinBoxQualityMin")->setValue(20);
    f.box("doubleSpinBoxQualityMax")->setValue(180);
    f.view.slotFilterValuesChanged();   // the band follows the window
    // Graph 1 is the lower edge of the band and graph 2 the upper one. Graph 1 runs from (5, 20)
    // to (30, 20), and graph 2 lies at 180.
    QCPGraph *lower = f.plot()->graph(1);
    QCOMPARE(lower->data()->at(0)->key, 5.0);
    QCOMPARE(lower->data()->at(1)->key, 30.0);
    QCOMPARE(lower->data()->at(0)->value, 20.0);
    QCOMPARE(f.plot()->graph(2)->data()->at(0)->value, 180.0);
    // Twenty records, a second apart, fill part of the 30 s history. The strongest target moves
    // from 12.0 m to 15.8 m and draws a slope, while the others stay put.
    for (int i = 0; i < 20; ++i) {
        clock.advance(1.0);
        auto record = recordOf(1, {targetAt(12.0f + 0.2f * i, 120), targetAt(20, 60, 2.0f), targetAt(8, 45),
                                   targetAt(26, 90, 2.0f), targetAt(33, 15)});
        f.view.plotData(record.get());
    }
    QCoreApplication::processEvents();
    // The target plot holds the last record alone: three unmarked targets and the two marked ones
    // at 20 m and 26 m, not the sum over twenty records.
    QCOMPARE(f.plot()->graph(0)->dataCount(), 3);
    QCOMPARE(f.plot()->graph(3)->dataCount(), 2);
    QVERIFY(!rendersupport::saveGrab(f.view, QStringLiteral("outputview8630_engineering_marked")).isEmpty());
}

// Supplies main() with the application object that the widgets need. The moc file has to be
// included after it because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(tst_pexa8630_outputview)
#include "tst_pexa8630_outputview.moc"
