// The detection view's "Detection" section through the real recorder
// (file names answered by the scripted dialog seam): which controls each
// view code writes and in which order, the round trip, a file of another
// product, controls outside the list, letter case, the older form's
// elements, malformed and cut-off files, and a load while synchronised
// (processing signals at once, one sensor write 500 ms later).
#include <QtTest>

#include <QDomDocument>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>

#include "detectionrig.h"
#include "pexa2310_recording.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

namespace {

using A = DetectionConfigurationTestAccess;

// Every control a section could touch, with its value, for before/after comparisons.
const QStringList allControls = {
    "slider_thldBeta",  "spinBox_thldBeta",  "slider_thldAlpha",          "spinBox_thldAlpha",
    "slider_thldMarginLeft", "spinBox_thldMarginLeft", "slider_thldMarginRight", "spinBox_thldMarginRight",
    "spinBox_thldOffset", "spinBox_thldBins", "lineFilter1_checkBox", "lineFilter1Slider", "LineFilter1spinBox",
    "lineFilter1_OffsetSlider", "lineFilter1_OffsetSpinBox", "lineFilter2_checkBox", "lineFilter2Slider",
    "LineFilter2spinBox", "lineFilter2_OffsetSlider", "lineFilter2_OffsetSpinBox", "spinBoxBin0", "spinBoxThld0",
    "spinBoxBin1", "spinBoxThld1", "spinBoxBin2", "spinBoxThld2", "spinBoxBin3", "spinBoxThld3", "spinBoxBin4",
    "spinBoxThld4"};

// Reduces a control to one int so that unlike widgets fit in one map: a checkable group box gives
// 1 or 0, a slider or spin box its value. The two line-filter "checkBox" names are group boxes,
// hence the first cast.
int valueOf(QWidget *w)
{
    if (auto *box = qobject_cast<QGroupBox *>(w))
        return box->isChecked() ? 1 : 0;
    if (auto *slider = qobject_cast<QAbstractSlider *>(w))
        return slider->value();
    if (auto *spin = qobject_cast<QSpinBox *>(w))
        return spin->value();
    // Reached for a null pointer too, since qobject_cast passes null through; INT_MIN stands apart
    // from the small values the tests set.
    return INT_MIN;
}

// Reads all the names in allControls by object name, so two snapshots have the same keys and can
// be compared key by key. The map keeps them sorted, which fixes the order in which changed()
// reports them.
QMap<QString, int> snapshot(QWidget *view)
{
    QMap<QString, int> out;
    for (const QString &name : allControls)
        out.insert(name, valueOf(view->findChild<QWidget *>(name)));
    return out;
}

// The names that differ between two snapshots.
QStringList changed(const QMap<QString, int> &before, const QMap<QString, int> &after)
{
    // The result follows the map's key order, case-sensitive: "slider_thldBeta" comes before
    // "spinBox_thldBeta", and "LineFilter1spinBox" with its capital before both. Expected lists
    // compared without sorting must be written in that order.
    QStringList out;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (after.value(it.key()) != it.value())
            out << it.key();
    return out;
}

// Sets a group box or a spin box as a user's edit would, through the widget itself; a slider name
// fails the test. A spin box clamps a value outside its range, so callers must pass values that
// fit or the later comparison is with another number.
void set(QWidget *view, const char *name, int value)
{
    QWidget *w = view->findChild<QWidget *>(QLatin1String(name));
    // A failed check here returns from this helper only; the calling function runs on, with the
    // test already marked as failed.
    QVERIFY2(w, name);
    if (auto *box = qobject_cast<QGroupBox *>(w))
        box->setChecked(value != 0);
    else if (auto *spin = qobject_cast<QSpinBox *>(w))
        spin->setValue(value);
    else
        QFAIL(name);
}

// Values of every saved control of every list: distinct, within each box's range.
void fillEveryControl(QWidget *view)
{
    set(view, "spinBox_thldBeta", 11);
    set(view, "spinBox_thldMarginLeft", -7);   // the right margin follows outside engineering mode
    set(view, "spinBox_thldMarginRight", 13);
    set(view, "lineFilter1_checkBox", 1);
    set(view, "LineFilter1spinBox", 50);
    set(view, "lineFilter1_OffsetSpinBox", 12);
    set(view, "lineFilter2_checkBox", 1);
    set(view, "LineFilter2spinBox", 150);
    set(view, "lineFilter2_OffsetSpinBox", 33);
    // Gives bins 100, 110, 120, 130, 140 and thresholds -20, -17, -14, -11, -8, so a mix-up of two
    // boxes shows in the written section.
    for (int k = 0; k < 5; ++k) {
        set(view, qPrintable(QStringLiteral("spinBoxBin%1").arg(k)), 100 + 10 * k);
        set(view, qPrintable(QStringLiteral("spinBoxThld%1").arg(k)), -20 + 3 * k);
    }
    set(view, "spinBox_thldAlpha", 9);
    set(view, "spinBox_thldOffset", 40);
    set(view, "spinBox_thldBins", 17);
}

// The root's children after "ProductInformation", as "tag attribute=value ...".
QStringList sectionOf(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file or bad XML comes back as a one-entry list, so the caller's comparison
    // fails with the reason in its message instead of an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open")};
    QDomDocument document;
    if (!document.setContent(&file))
        return {QStringLiteral("not XML")};
    QStringList out;
    // Walks elements only; text and comments between them are skipped, and the document order is
    // kept, which is what the order checks rely on.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("ProductInformation"))
            continue;
        QString line = e.tagName();
        const QDomNamedNodeMap attributes = e.attributes();
        // QDomNamedNodeMap promises no attribute order. The expected lines hold one attribute per
        // element, so the text is still well defined.
        for (int i = 0; i < attributes.count(); ++i)
            line += QStringLiteral(" %1=%2").arg(attributes.item(i).nodeName(), attributes.item(i).nodeValue());
        out << line;
    }
    return out;
}

QStringList lines(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *s : list)
        out << QString::fromLatin1(s);
    return out;
}

// Debug lines of the recording category while it lives.
class RecordingLog
{
public:
    // Clears what an earlier object collected, turns the category's debug output on and puts
    // handler() in front of the current message handler. Only one object may live at a time: a
    // second would get handler() itself as the previous handler, and it would then call itself
    // without end.
    RecordingLog()
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.recording.debug=true"));
        m_previous = qInstallMessageHandler(handler);
        s_previous = m_previous;
    }
    // Puts the earlier handler back and clears the filter rules as a whole, so rules set by other
    // code through setFilterRules would go as well. The collected lines stay until the next object
    // is made.
    ~RecordingLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    // The three lines of the older form's parse error.
    static int parseErrorLines()
    {
        // Each matching line adds one, so a single reported error gives 3 and a silent reader
        // gives 0. The prefixes are matched at the start of the line and with exact case.
        int n = 0;
        for (const QString &l : s_lines)
            n += l.startsWith(QLatin1String("Error parsing parameter file: ")) || l.startsWith(QLatin1String("Line:"))
                 || l.startsWith(QLatin1String("Column:"));
        return n;
    }

private:
    // Keeps the lines of the one category and hands every message on, so a handler installed
    // earlier still sees all of them while the log lives.
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (qstrcmp(context.category, "pexa.recording") == 0)
            s_lines << message;
        s_previous(type, context, message);
    }
    // Static because Qt takes a plain function as message handler, which has no object to reach
    // members through.
    static QStringList s_lines;
    static QtMessageHandler s_previous;
    QtMessageHandler m_previous;
};
QStringList RecordingLog::s_lines;
QtMessageHandler RecordingLog::s_previous = nullptr;

} // namespace

// Each data row works on its own rigs, while the files go to one folder shared by the whole run.
// Tests either save a filled view through write() and inspect or reload the file, or have file()
// or writeText() make one by hand, and then compare snapshots taken before and after the load.
class tst_detectionsection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        SeamRecorderPrompts::install();
        // A failure in initTestCase stops the whole run, so no test goes on to write into a folder
        // that does not exist.
        QVERIFY(m_folder.isValid());
    }

    // Qt Test calls this before every data row, not just every test function, so no scripted
    // answer or caught warning carries over from one row to the next.
    void init()
    {
        m_dialogs.reset(new ScriptedDialogs);
        m_guard.reset(new QtWarningGuard);
    }

    void cleanup()
    {
        // The caught warnings are compared while the guard is still there; then guard and dialogs
        // go in the reverse order of their making.
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
        m_dialogs.reset();
    }

    // Takes the prompts installed in initTestCase out again once the last test is done.
    void cleanupTestCase() { RecorderPrompts::install(nullptr); }

    // The list of the view's code, check boxes and group boxes first, then
    // the spin boxes in the form's order; never the alpha, offset or bins.
    void writesTheListOfItsViewCode_data()
    {
        // The section is compared as a list, so a row fixes the order of the elements as well as
        // their names and values. fillEveryControl() has set every control by then, so whatever is
        // absent from a row was left out by the list and not for want of a value.
        QTest::addColumn<int>("viewCode");
        QTest::addColumn<QStringList>("section");
        QTest::newRow("2340") << int(Pexa_2340)
                              << lines({"Detection spinBox_thldBeta=11", "Detection spinBox_thldMarginLeft=-7",
                                        "Detection spinBox_thldMarginRight=13"});
        QTest::newRow("8630") << int(Pexa_8630) << lines({"Detection spinBox_thldBeta=11"});
        // A 2390's view carries 2310 (the main window's 2310 family setup).
        QTest::newRow("2390 as 2310")
            << int(Pexa_2310)
            << lines({"Detection lineFilter1_checkBox=1", "Detection lineFilter2_checkBox=1",
                      "Detection spinBox_thldBeta=11", "Detection spinBox_thldMarginLeft=-7",
                      "Detection spinBox_thldMarginRight=13", "Detection LineFilter1spinBox=50",
                      "Detection lineFilter1_OffsetSpinBox=12", "Detection LineFilter2spinBox=150",
                      "Detection lineFilter2_OffsetSpinBox=33"});
        QTest::newRow("8830") << int(Pexa_8830)
                              << lines({"Detection spinBox_thldBeta=11", "Detection spinBoxBin0=100",
                                        "Detection spinBoxBin1=110", "Detection spinBoxBin2=120",
                                        "Detection spinBoxBin3=130", "Detection spinBoxBin4=140",
                                        "Detection spinBoxThld0=-20", "Detection spinBoxThld1=-17",
                                        "Detection spinBoxThld2=-14", "Detection spinBoxThld3=-11",
                                        "Detection spinBoxThld4=-8"});
        // -1 is no product's code. The expected list joins the 2310 row's 9 entries and the 8830
        // row's 11, with the beta they share written once: 19 elements.
        QTest::newRow("before any setup")
            << -1
            << lines({"Detection lineFilter1_checkBox=1", "Detection lineFilter2_checkBox=1",
                      "Detection spinBox_thldBeta=11", "Detection spinBox_thldMarginLeft=-7",
                      "Detection spinBox_thldMarginRight=13", "Detection LineFilter1spinBox=50",
                      "Detection lineFilter1_OffsetSpinBox=12", "Detection LineFilter2spinBox=150",
                      "Detection lineFilter2_OffsetSpinBox=33", "Detection spinBoxBin0=100",
                      "Detection spinBoxBin1=110", "Detection spinBoxBin2=120", "Detection spinBoxBin3=130",
                      "Detection spinBoxBin4=140", "Detection spinBoxThld0=-20", "Detection spinBoxThld1=-17",
                      "Detection spinBoxThld2=-14", "Detection spinBoxThld3=-11", "Detection spinBoxThld4=-8"});
    }

    void writesTheListOfItsViewCode()
    {
        QFETCH(int, viewCode);
        QFETCH(QStringList, section);
        DetectionRig rig(viewCode);
        fillEveryControl(&rig.view);
        // The writer inside write() is gone when the call returns, before sectionOf() opens the
        // file.
        const QString name = write(rig.view, QStringLiteral("list.vpf"));
        QCOMPARE(sectionOf(name), section);
    }

    // Written, every control changed, read back: the saved ones return and
    // each reaches the processing object as the user's change would.
    void roundTrip_data()
    {
        // Covers the short lists, the long ones and the -1 case; the expected names come from the
        // view itself, so the rows need only a code.
        QTest::addColumn<int>("viewCode");
        for (int code : {int(Pexa_2340), int(Pexa_8630), int(Pexa_2310), int(Pexa_8640), int(Pexa_8830), -1})
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }

    void roundTrip()
    {
        QFETCH(int, viewCode);
        DetectionRig rig(viewCode);
        fillEveryControl(&rig.view);
        const QMap<QString, int> saved = snapshot(&rig.view);
        const QString name = write(rig.view, QStringLiteral("roundtrip.vpf"));

        // Loads into a second, untouched view, so a control can only show the saved value if the
        // file brought it there.
        DetectionRig other(viewCode);
        const QMap<QString, int> fresh = snapshot(&other.view);
        QSignalSpy beta(&other.view, &DetectionConfiguration::signalThresholdBetaChanged_dB);
        other.view.loadConfigurationFile(name);
        const QMap<QString, int> loaded = snapshot(&other.view);
        // The view's own list decides what must return, which keeps this check valid for any code;
        // the literal names are pinned by writesTheListOfItsViewCode.
        const QStringList list = other.view.widgetNamesForProduct();
        for (const QString &control : list)
            QVERIFY2(loaded.value(control) == saved.value(control), qPrintable(control));
        // What is not listed keeps its value, but for the slider beside a listed box.
        for (const QString &control : changed(fresh, loaded)) {
            // Turns a slider's name into that of its spin box: "slider_thldBeta" becomes
            // "spinBox_thldBeta", "lineFilter1_OffsetSlider" becomes "lineFilter1_OffsetSpinBox".
            // A name that is no slider's passes unchanged. The capital L of "LineFilter1spinBox"
            // is the form's spelling and must be kept, as the lookup is case-sensitive.
            QString box = control;
            box.replace(QLatin1String("slider_"), QLatin1String("spinBox_"))
                .replace(QLatin1String("lineFilter1Slider"), QLatin1String("LineFilter1spinBox"))
                .replace(QLatin1String("lineFilter2Slider"), QLatin1String("LineFilter2spinBox"))
                .replace(QLatin1String("_OffsetSlider"), QLatin1String("_OffsetSpinBox"));
            QVERIFY2(list.contains(box), qPrintable(control));
        }
        // Slider and spin box both move to 11, yet the signal must come once; a second one would
        // mean that the two controls echo each other's change.
        QCOMPARE(beta.count(), 1);
        QCOMPARE(beta.at(0).at(0).toFloat(), 11.0f);
        // The writer's alpha was 9 but is on no list, so the reader keeps the value it started
        // with.
        QCOMPARE(loaded.value("spinBox_thldAlpha"), fresh.value("spinBox_thldAlpha"));
    }

    // A 2310's file on an 8630: the beta alone; the line-filter and margin
    // elements are passed over.
    void fileOfAnotherProduct()
    {
        DetectionRig writer(Pexa_2310);
        fillEveryControl(&writer.view);
        const QString name = write(writer.view, QStringLiteral("from2310.vpf"));
        // Makes sure that the file really holds the line-filter and margin elements; without them
        // the check below would pass with nothing to pass over.
        QCOMPARE(sectionOf(name).size(), 9);

        DetectionRig reader(Pexa_8630);
        const QMap<QString, int> before = snapshot(&reader.view);
        reader.view.loadConfigurationFile(name);
        QCOMPARE(changed(before, snapshot(&reader.view)), (QStringList{"slider_thldBeta", "spinBox_thldBeta"}));
        QCOMPARE(reader.ui->spinBox_thldBeta->value(), 11);
    }

    // Hand-written files of the current form: an unlisted control beside a
    // listed one, element names in any case, attribute names exact, text
    // that is no number.
    void currentFormRules_data()
    {
        // "changes" names the controls that must differ after the load, in the sorted order of
        // changed(); "beta" is the spin box's final value, where 0 is also its starting value.
        QTest::addColumn<int>("viewCode");
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("beta");
        QTest::newRow("alpha beside beta")
            << int(Pexa_8630) << QStringLiteral("<Detection spinBox_thldBeta=\"12\" spinBox_thldAlpha=\"9\"/>")
            << QStringList{"slider_thldBeta", "spinBox_thldBeta"} << 12;
        // Uses the longest list, so these three are refused even where the view accepts the most
        // controls.
        QTest::newRow("alpha, offset and bins on the long list")
            << -1
            << QStringLiteral("<Detection spinBox_thldAlpha=\"9\"/><Detection spinBox_thldOffset=\"30\"/>"
                              "<Detection spinBox_thldBins=\"20\"/>")
            << QStringList{} << 0;
        QTest::newRow("element name in capitals")
            << int(Pexa_8630) << QStringLiteral("<DETECTION spinBox_thldBeta=\"-5\"/>")
            << QStringList{"slider_thldBeta", "spinBox_thldBeta"} << -5;
        QTest::newRow("attribute name in capitals")
            << int(Pexa_8630) << QStringLiteral("<Detection SPINBOX_THLDBETA=\"-5\"/>") << QStringList{} << 0;
        // Had "x4" been skipped, the 4 of the first element would stand. The row expects 0
        // instead, which equals the starting value and therefore shows as no change.
        QTest::newRow("text that is no number")
            << int(Pexa_2340) << QStringLiteral("<Detection spinBox_thldBeta=\"4\"/><Detection spinBox_thldBeta=\"x4\"/>")
            << QStringList{} << 0;
        // A 2310 has both the beta and line filter 1 on its list, so it is the older attribute
        // names, not the product, that leave the view untouched.
        QTest::newRow("older elements in a current file")
            << int(Pexa_2310) << QStringLiteral("<Detection Threshold=\"8\"/><Linefilter_1 Enabled=\"1\"/>")
            << QStringList{} << 0;
        QTest::newRow("last element wins")
            << int(Pexa_2340) << QStringLiteral("<Detection spinBox_thldBeta=\"4\"/><Detection spinBox_thldBeta=\"6\"/>")
            << QStringList{"slider_thldBeta", "spinBox_thldBeta"} << 6;
    }

    void currentFormRules()
    {
        QFETCH(int, viewCode);
        QFETCH(QString, elements);
        QFETCH(QStringList, changes);
        QFETCH(int, beta);
        DetectionRig rig(viewCode);
        // Taken before the load, so the comparison does not depend on the form's starting values.
        const QMap<QString, int> before = snapshot(&rig.view);
        rig.view.loadConfigurationFile(file(QStringLiteral("rules.vpf"), true, elements));
        QCOMPARE(changed(before, snapshot(&rig.view)), changes);
        QCOMPARE(rig.ui->spinBox_thldBeta->value(), beta);
    }

    // The root decides: "date" and "Version" the current form, "date" alone
    // the older one, no "date" nothing.
    void formByTheRoot_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<int>("beta");
        // One element carries both forms' names with opposite values, so the beta tells which
        // reader ran: 3 the current one, -3 the older one, 0 neither.
        const QString both = QStringLiteral("<Detection spinBox_thldBeta=\"3\" Threshold=\"-3\"/>");
        QTest::newRow("current") << QStringLiteral("<Config date=\"d\" Version=\"2.0\">") + both << 3;
        QTest::newRow("older") << QStringLiteral("<Config date=\"d\">") + both << -3;
        QTest::newRow("no date") << QStringLiteral("<Config Version=\"2.0\">") + both << 0;
        QTest::newRow("other root") << QStringLiteral("<Konfig date=\"d\" Version=\"2.0\">") + both << 0;
    }

    void formByTheRoot()
    {
        QFETCH(QString, root);
        QFETCH(int, beta);
        DetectionRig rig(Pexa_2340);
        const QString name = m_folder.filePath(QStringLiteral("root.vpf"));
        QString text = root;
        // The end tag has to match the root; otherwise the "other root" row would also be
        // malformed and would no longer test the name alone. These files have no XML declaration
        // and no ProductInformation, so a load must work without them.
        text += root.startsWith(QLatin1String("<Konfig")) ? QStringLiteral("</Konfig>") : QStringLiteral("</Config>");
        writeText(name, text);
        rig.view.loadConfigurationFile(name);
        QCOMPARE(rig.ui->spinBox_thldBeta->value(), beta);
        rig.view.loadConfigurationFile(m_folder.filePath(QStringLiteral("missing.vpf")));   // nothing, no crash
        // The second load fails to open its file and must leave the values of the first one in
        // place, not set the controls back.
        QCOMPARE(rig.ui->spinBox_thldBeta->value(), beta);
    }

    // Older files: elements in any letter case, attributes exact.
    void olderForm_data()
    {
        // "changes" is sorted by the test before it is compared, so these lists may stand in any
        // order.
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QStringList>("changes");
        QTest::newRow("only line filter 2 off")
            << QStringLiteral("<LINEFILTER_2 Enabled=\"0\"/>") << QStringList{"lineFilter2_checkBox"};
        // The element names would match in either case; it is the lower-case "enabled" that keeps
        // filter 2 on and filter 1 as it was.
        QTest::newRow("enabled in lower case")
            << QStringLiteral("<Linefilter_2 enabled=\"0\"/><linefilter_1 enabled=\"1\"/>") << QStringList{};
        QTest::newRow("threshold is the beta")
            << QStringLiteral("<detection Threshold=\"7\"/>") << QStringList{"slider_thldBeta", "spinBox_thldBeta"};
        // All 20 controls of the detection form that the older names reach: 5 for each line
        // filter, 4 threshold sliders and 6 threshold spin boxes. Alpha, offset and bins are read
        // here although the current form's lists leave them out.
        QTest::newRow("every attribute")
            << QStringLiteral("<Detection Threshold=\"7\" ThresholdAlpha=\"-4\" ThresholdMarginLeft=\"5\" "
                              "ThresholdMarginRight=\"-6\" ThresholdOffset=\"9\" ThresholdBins=\"12\"/>"
                              "<Linefilter_1 Frequency=\"40\" Offset=\"10\" Enabled=\"1\"/>"
                              "<Linefilter_2 Frequency=\"90\" Offset=\"20\" Enabled=\"0\"/>")
            << QStringList{"lineFilter1Slider", "LineFilter1spinBox", "lineFilter1_OffsetSlider",
                           "lineFilter1_OffsetSpinBox", "lineFilter1_checkBox", "lineFilter2Slider",
                           "LineFilter2spinBox", "lineFilter2_OffsetSlider", "lineFilter2_OffsetSpinBox",
                           "lineFilter2_checkBox", "slider_thldAlpha", "slider_thldBeta", "slider_thldMarginLeft",
                           "slider_thldMarginRight", "spinBox_thldAlpha", "spinBox_thldBeta", "spinBox_thldBins",
                           "spinBox_thldMarginLeft", "spinBox_thldMarginRight", "spinBox_thldOffset"};
        QTest::newRow("current names are no older names")
            << QStringLiteral("<Detection spinBox_thldBeta=\"7\"/>") << QStringList{};
    }

    void olderForm()
    {
        QFETCH(QString, elements);
        QFETCH(QStringList, changes);
        DetectionRig rig(Pexa_2310);
        // Switched on first, so that Enabled="0" in a file makes a visible change; a box that is
        // already off would hide whether the attribute was read.
        rig.ui->lineFilter2_checkBox->setChecked(true);
        QSignalSpy beta(&rig.view, &DetectionConfiguration::signalThresholdBetaChanged_dB);
        const QMap<QString, int> before = snapshot(&rig.view);
        rig.view.loadConfigurationFile(file(QStringLiteral("older.vpf"), false, elements));
        const QMap<QString, int> after = snapshot(&rig.view);
        QStringList got = changed(before, after);
        // Both lists are sorted because the rows are not written in the map's order.
        got.sort();
        QStringList want = changes;
        want.sort();
        QCOMPARE(got, want);
        // Every row that changes the beta uses Threshold="7", so the value can be fixed here.
        if (changes.contains(QStringLiteral("slider_thldBeta"))) {
            QCOMPARE(after.value("spinBox_thldBeta"), 7);   // the spin box follows the slider
            QCOMPARE(beta.count(), 1);
            QCOMPARE(beta.at(0).at(0).toFloat(), 7.0f);
        }
        // Only the "every attribute" row changes 20 controls. Its numbers are checked here, as the
        // list of names alone would not show a value that landed in the wrong box. The margins
        // differ, 5 and -6, so a right margin that merely followed the left would fail.
        if (got.size() == 20) {
            const QMap<QString, int> want{{"spinBox_thldAlpha", -4},     {"spinBox_thldMarginLeft", 5},
                                          {"spinBox_thldMarginRight", -6}, {"spinBox_thldOffset", 9},
                                          {"spinBox_thldBins", 12},       {"LineFilter1spinBox", 40},
                                          {"lineFilter1_OffsetSpinBox", 10}, {"lineFilter1_checkBox", 1},
                                          {"LineFilter2spinBox", 90},     {"lineFilter2_OffsetSpinBox", 20},
                                          {"lineFilter2_checkBox", 0}};
            for (auto it = want.constBegin(); it != want.constEnd(); ++it)
                QVERIFY2(after.value(it.key()) == it.value(), qPrintable(it.key()));
        }
    }

    // What stands before an error is applied; only the older form's reader
    // reports a syntax error, and neither a cut-off end.
    void brokenFiles_data()
    {
        // "errorLines" counts log lines, not errors: 3 is one report of message, line and column.
        QTest::addColumn<bool>("current");
        QTest::addColumn<bool>("cutOff");
        QTest::addColumn<int>("errorLines");
        QTest::newRow("current, malformed") << true << false << 0;
        QTest::newRow("current, cut off") << true << true << 0;
        QTest::newRow("older, malformed") << false << false << 3;
        QTest::newRow("older, cut off") << false << true << 0;
    }

    void brokenFiles()
    {
        QFETCH(bool, current);
        QFETCH(bool, cutOff);
        QFETCH(int, errorLines);
        DetectionRig rig(Pexa_2310);
        // Both forms say the same in their own names: beta 5 and line filter 1 on, in complete
        // elements ahead of the damage.
        QString text = current ? QStringLiteral("<Config date=\"d\" Version=\"2.0\">\n"
                                                "<Detection spinBox_thldBeta=\"5\"/>\n"
                                                "<Detection lineFilter1_checkBox=\"1\"/>\n")
                               : QStringLiteral("<Config date=\"d\">\n<Detection Threshold=\"5\"/>\n"
                                                "<Linefilter_1 Enabled=\"1\"/>\n");
        const QString last = current ? QStringLiteral("<Detection spinBox_thldMarginLeft=\"9\"")
                                     : QStringLiteral("<Detection ThresholdMarginLeft=\"9\"");
        // "last" is a start tag left open. The cut-off file closes it and lacks only the root's
        // end, so the 9 is readable. In the malformed one "<oops/>" stands where an attribute or
        // the tag's end is due, so the margin's element never becomes complete and the margin
        // stays 0.
        text += cutOff ? last + QStringLiteral("/>\n") : last + QStringLiteral(" <oops/>\n</Config>\n");
        const QString name = m_folder.filePath(QStringLiteral("broken.vpf"));
        writeText(name, text);
        // Made just before the load, so that it counts only what the load reports.
        RecordingLog log;
        rig.view.loadConfigurationFile(name);
        QCOMPARE(rig.ui->spinBox_thldBeta->value(), 5);
        QVERIFY(rig.ui->lineFilter1_checkBox->isChecked());
        QCOMPARE(rig.ui->spinBox_thldMarginLeft->value(), cutOff ? 9 : 0);
        QCOMPARE(RecordingLog::parseErrorLines(), errorLines);
    }

    // A load is an edit: the processing object hears at once, the sensor
    // once, 500 ms later.
    void loadWhileSynchronised()
    {
        DetectionRig rig(Pexa_2310);
        // Without this the load would concern the processing signals only; it has to come first,
        // as the sensor write is started by the edits.
        rig.view.slotSynchronisationGuiHw(true);
        QSignalSpy beta(&rig.view, &DetectionConfiguration::signalThresholdBetaChanged_dB);
        QSignalSpy left(&rig.view, &DetectionConfiguration::signalThresholdMarginLeftChanged_dB);
        const QString name = file(QStringLiteral("synchronised.vpf"), true,
                                  QStringLiteral("<Detection spinBox_thldBeta=\"7\"/>"
                                                 "<Detection spinBox_thldMarginLeft=\"3\"/>"));
        // Started before the load, so the time measured covers at least the whole delay.
        QElapsedTimer sinceLoad;
        sinceLoad.start();
        rig.view.loadConfigurationFile(name);
        QCOMPARE(beta.count(), 1);
        QCOMPARE(left.count(), 1);
        // Nothing may have gone out during the load itself; the running timer checked next shows
        // that the write is pending, not lost.
        QVERIFY(rig.spy.take().isEmpty());
        QVERIFY(A::sensorWriteTimer(&rig.view).isActive());

        QList<DecodedRequest> frames;
        // Adds to "frames" and judges the sum, because the QTRY macro evaluates its condition once
        // more after it has come true. A test of the latest take() alone would find nothing left
        // by then and fail.
        const auto arrived = [&] {
            frames += rig.spy.take();
            return !frames.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(arrived(), 5000);
        // A default QTimer is coarse and may fire up to 5 % early: 500 ms less 25 ms gives 475.
        QVERIFY2(sinceLoad.elapsed() >= 475, qPrintable(QString::number(sinceLoad.elapsed())));
        QStringList described;
        for (const DecodedRequest &d : frames)
            described << d.describe();
        // The values are ten times the loaded ones: 7 gives 70, hex 46, and 3 gives 30, hex 1e.
        // The 30 goes out twice although the file names only the left margin, since the right one
        // follows it. The exact list also shows that two edits lead to one set of requests.
        QCOMPARE(described, (QStringList{"D3 000b 0046", "D3 0016 001e", "D3 0017 001e"}));
        // Timer stopped and no change left marked: the write has settled everything, so no second
        // one is due.
        QVERIFY(!A::sensorWriteTimer(&rig.view).isActive());
        QVERIFY(!A::anyChanged(&rig.view));
    }

private:
    // The view's section through the recorder, as the main window saves it.
    QString write(DetectionConfiguration &view, const QString &fileName)
    {
        const QString name = m_folder.filePath(fileName);
        // Rows of one test reuse a file name; removing the old file keeps an earlier row's section
        // from being read as this one's.
        QFile::remove(name);
        // The answer must be in place before the recorder is constructed, because the recorder
        // asks for its file name while opening.
        m_dialogs->answerFileName(name);
        // The product is "2310" whatever the view's code, so differences between the sections come
        // from the view alone.
        Pexa2310_recording writer(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        // Returns a null name if no file was opened, and the callers' comparisons then fail.
        if (!writer.isOpen())
            return QString();
        view.writeDetectionSettings(&writer);
        return name;
    }

    // Wraps the elements in a complete file. The Version attribute alone makes it the current
    // form; the date is there in both. ProductCode stays 2310 for views of other codes too.
    QString file(const QString &fileName, bool current, const QString &elements)
    {
        const QString name = m_folder.filePath(fileName);
        // Both texts go in through one arg() call, so a "%" followed by a digit inside the
        // elements would not be taken for a placeholder.
        writeText(name, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config date=\"2026_01_01_00:00:00\"%1>\n"
                                       "<ProductInformation ProductCode=\"2310\"/>\n%2\n</Config>\n")
                            .arg(current ? QStringLiteral(" Version=\"2.0\"") : QString(), elements));
        return name;
    }

    static void writeText(const QString &name, const QString &text)
    {
        // Truncates, so a shorter text leaves no tail of an earlier row's file, and closes on
        // return, so the caller can load the file at once.
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

    // Declared first and therefore destroyed last; the folder and the files in it are removed
    // then.
    QTemporaryDir m_folder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QtWarningGuard> m_guard;
};

QTEST_MAIN(tst_detectionsection)
#include "tst_detectionsection.moc"
