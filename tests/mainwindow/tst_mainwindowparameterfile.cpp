// Saving and loading parameter files through the main window, with the
// dialog seam scripted: both refuse without a sensor and ask nothing; save
// writes the sections in the window's order; load hands the name to the
// output views, closes the output and amplification dialogs, then lets the
// dialogs and the detection view read in their order; a save, load and save
// again gives the same sections; the amplification section is read under
// both of its names.
#include <QtTest>

#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include "amplificationdialog.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "mainwindowtestaccess.h"
#include "outputconfiguration.h"
#include "pexa2310_outputconfiguration.h"
#include "pexa2310_rs232_read.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;

// What happened during a load, in order: the output views' calls and each
// section a reader took (the recorder's reader logs every section it reads).
QStringList trace;
// Plain pointer to the main window that m_window owns. traceSections is a free function and cannot
// reach the test's members, so it goes through this. Null before the window exists and again
// before it is destroyed, and the handler tests for that.
W *window = nullptr;
// The handler in place when initTestCase installed traceSections; every message is forwarded to
// it, and cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

void traceSections(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message holding "section Detection read," yields "Detection". Being static, the pattern is
    // compiled only once although the handler runs for every message.
    static const QRegularExpression read(QStringLiteral("section (\\S+) read,"));
    const QRegularExpressionMatch m = read.match(message);
    if (type == QtDebugMsg && qstrcmp(context.category, "pexa.recording") == 0 && m.hasMatch()) {
        QString entry = m.captured(1);
        // Visibility has to be sampled here, at the moment the section is read: once the load is
        // over both dialogs are closed, whatever the order was. A single open dialog is enough for
        // the "open" wording.
        if (entry == QLatin1String("Output_Configuration") && window)
            entry += A::outputDialog(window)->isVisible() || A::amplification(window)->isVisible()
                         ? QStringLiteral(" while a dialog is open")
                         : QStringLiteral(" with both dialogs closed");
        trace << entry;
    }
    // Passed on whether or not it was traced, so this handler hides no message from the one before
    // it.
    previousHandler(type, context, message);
}

// An output view of the 2310 line that notes when it is asked to load.
class TracingOutputView : public Pexa2310_outputConfiguration
{
public:
    TracingOutputView(Pexa2310_RS232_Read *protocol, uint32_t output)
        : Pexa2310_outputConfiguration(protocol, output, false)
    {
    }
    // Records the call and does not run the base class's loader. So no "Targetfilter" entry shows
    // up in the trace, and a load leaves the views' own values as they are. The path is cut to its
    // last part because the temporary folder has a different name on each run.
    void loadParameterFile(const QString &fileName) override
    {
        trace << QStringLiteral("output %1 %2").arg(outputNumber()).arg(QFileInfo(fileName).fileName());
    }
};

// The children of the root after "ProductInformation", as tag and attributes.
QStringList sectionsOf(const QString &fileName)
{
    QFile file(fileName);
    // A failure comes back as a one-entry list, so a comparison against it prints the reason.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open")};
    QDomDocument document;
    if (!document.setContent(&file))
        return {QStringLiteral("not XML")};
    QStringList out;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == QLatin1String("ProductInformation"))
            continue;
        // An element with one attribute becomes, for example, "zDAmplification spinBoxOffset=5";
        // the tests look for such lines as whole entries.
        QString line = e.tagName();
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i)
            line += QStringLiteral(" %1=%2").arg(attributes.item(i).nodeName(), attributes.item(i).nodeValue());
        out << line;
    }
    return out;
}

QStringList tagsOf(const QStringList &sections)
{
    // The text up to the first space is the whole tag, since XML names hold no spaces. Repeated
    // tags are kept, which is what lets the tests count elements.
    QStringList out;
    for (const QString &s : sections)
        out << s.section(QLatin1Char(' '), 0, 0);
    return out;
}

// One line per run of elements of one section: consecutive elements with the
// same tag and (for the output views) the same "Output"; the run's first element.
QStringList runsOf(const QStringList &sections)
{
    QStringList out;
    QString last;
    for (const QString &s : sections) {
        const QString tag = s.section(QLatin1Char(' '), 0, 0);
        // The leading space keeps an attribute whose name merely ends in "Output" from matching.
        const int at = s.indexOf(QLatin1String(" Output="));
        // The cut text starts with that space, so field 0 is empty and field 1 is "Output=1". For
        // the first output view the key is "TargetfilterOutput=1", which separates it from the
        // second view's run; without the attribute the key is the bare tag.
        const QString key = tag + (at < 0 ? QString() : s.mid(at).section(QLatin1Char(' '), 1, 1));
        // A key is never empty, so the first element always opens a run. A section that comes back
        // after another one opens a new run, so interleaved sections would show up as extra
        // entries.
        if (key != last)
            out << s;
        last = key;
    }
    return out;
}

} // namespace

// All tests share one window and one folder, and Qt Test runs them in declaration order, which
// matters because the load test reads the file the save test wrote. The scripted dialogs and the
// trace are renewed for each test row.
class tst_mainwindowparameterfile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        // Installed after the guard is created and removed before it is destroyed, so the two
        // nest.
        previousHandler = qInstallMessageHandler(traceSections);
        // Switched on explicitly, because the section entries of the trace come from debug
        // messages of this category.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.recording.debug=true"));
        SeamRecorderPrompts::install();
        m_window.reset(new W);
        window = m_window.get();
        // The views are adopted in number order, 1 then 2, the order in which the save and load
        // tests expect them.
        A::adoptOutputView(window, new TracingOutputView(A::protocol(window), 1));
        A::adoptOutputView(window, new TracingOutputView(A::protocol(window), 2));
        QVERIFY(m_folder.isValid());
    }

    void init()
    {
        m_dialogs.reset(new ScriptedDialogs);
        // Set for each row, since refusedWithoutSensor turns it off.
        A::protocol(window)->comPortConnected = true;   // as the protocol object reports a sensor
        trace.clear();
    }

    void cleanup()
    {
        m_dialogs.reset();
        // Compared after each row, so that a warning is reported with the test that raised it.
        QCOMPARE(m_guard->caught(), QStringList());
    }

    void cleanupTestCase()
    {
        A::protocol(window)->comPortConnected = false;
        // Cleared before the window is destroyed: traceSections is still installed then and must
        // not reach into a half-destroyed window.
        window = nullptr;
        m_window.reset();
        qInstallMessageHandler(previousHandler);
        RecorderPrompts::install(nullptr);
        // Checked once more because destroying the window may itself have logged a warning after
        // the last cleanup.
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    void refusedWithoutSensor_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("load") << false;
    }

    void refusedWithoutSensor()
    {
        QFETCH(bool, save);
        A::protocol(window)->comPortConnected = false;
        // An answer is scripted although none should be asked for: had the action opened the file
        // dialog, it would have received a usable name.
        m_dialogs->answerFileName(m_folder.filePath(QStringLiteral("never.vpf")));
        if (save)
            window->on_actionSave_configuration_to_file_triggered();
        else
            window->on_actionLoad_configuration_to_file_triggered();
        // No caption recorded means no file dialog was requested.
        QCOMPARE(m_dialogs->fileCaptions, QStringList());
        QCOMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage &box = m_dialogs->messages.first();
        QCOMPARE(box.text, QStringLiteral("COM Port is not connected"));
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.title, QString());
        QVERIFY(!QFileInfo::exists(m_folder.filePath(QStringLiteral("never.vpf"))));
        QCOMPARE(trace, QStringList());
    }

    void saveWritesTheSectionsInOrder()
    {
        const QString name = m_folder.filePath(QStringLiteral("order.vpf"));
        m_dialogs->answerFileName(name);
        window->on_actionSave_configuration_to_file_triggered();
        QCOMPARE(m_dialogs->fileCaptions, QStringList{QStringLiteral("Save Parameters to file")});
        QCOMPARE(m_dialogs->fileFilters, QStringList{QStringLiteral("Parameterfile(*.vpf)")});
        QCOMPARE(m_dialogs->messages.size(), 0);

        // Parsed here directly because sectionsOf drops the root's attributes and the product
        // element.
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        const QDomElement root = document.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("Config"));
        QCOMPARE(root.attribute(QStringLiteral("Version")), QStringLiteral("2.0"));
        QVERIFY(root.hasAttribute(QStringLiteral("date")));
        const QDomElement product = root.firstChildElement();
        QCOMPARE(product.tagName(), QStringLiteral("ProductInformation"));
        QCOMPARE(product.attribute(QStringLiteral("ProductCode")),
                 QString::number(A::protocol(window)->productCode()));

        // Collapsed into runs, so the many elements of one section count as one entry and only the
        // order of sections is compared.
        const QStringList sections = runsOf(sectionsOf(name));
        QCOMPARE(tagsOf(sections), (QStringList{"Targetfilter", "Targetfilter", "Detection", "Output_Configuration",
                                                "Correction_Elevation", "zDAmplification"}));
        // One "Detection" element per control the detection view's list saves.
        QCOMPARE(tagsOf(sectionsOf(name)).count(QStringLiteral("Detection")),
                 A::detectionView(window)->widgetNamesForProduct().size());
        // And one "Output_Configuration" element per control the pin dialog saves.
        QCOMPARE(tagsOf(sectionsOf(name)).count(QStringLiteral("Output_Configuration")), 21);
        // Indexing is in range: the comparison of the six tags above leaves the test if the list
        // differs.
        QVERIFY2(sections.at(0).contains(QLatin1String("Output=1")), qPrintable(sections.at(0)));
        QVERIFY2(sections.at(1).contains(QLatin1String("Output=2")), qPrintable(sections.at(1)));
    }

    void loadReadsTheSectionsInOrder()
    {
        const QString name = m_folder.filePath(QStringLiteral("order.vpf"));
        // The file comes from saveWritesTheSectionsInOrder; run alone, this test stops here.
        QVERIFY(QFileInfo::exists(name));
        // Both dialogs are opened so that the load has something to close; the trace then tells
        // whether they closed before the first dialog section was read.
        A::outputDialog(window)->show();
        A::amplification(window)->show();
        m_dialogs->answerFileName(name);
        window->on_actionLoad_configuration_to_file_triggered();

        QCOMPARE(m_dialogs->fileCaptions, QStringList{QStringLiteral("Read parameters from file")});
        QCOMPARE(m_dialogs->fileFilters, QStringList{QStringLiteral("Parameterfile (*.vpf)")});
        // The order is that of the readers, not of the file: "Detection" is saved before the
        // dialogs' sections but read last. "Amplification" appears although the saved file has
        // only "zDAmplification", because a read is logged for both names.
        QCOMPARE(trace, (QStringList{"output 1 order.vpf", "output 2 order.vpf",
                                     "Output_Configuration with both dialogs closed", "Correction_Elevation",
                                     "zDAmplification", "Amplification", "Detection"}));
        QVERIFY(!A::outputDialog(window)->isVisible());
        QVERIFY(!A::amplification(window)->isVisible());
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    void cancelledLoadReadsNothing()
    {
        A::amplification(window)->show();
        window->on_actionLoad_configuration_to_file_triggered();   // no answer: cancelled
        QCOMPARE(m_dialogs->fileCaptions.size(), 1);
        QCOMPARE(trace, QStringList());
        // Still open, so the dialogs are closed only once a file name has been chosen.
        QVERIFY(A::amplification(window)->isVisible());
        // The window is shared, so the dialog is put away for the tests that follow.
        A::amplification(window)->hide();
    }

    // What the dialogs and the detection view hold is saved, changed, loaded
    // back and saved again: the second file has the sections of the first.
    void saveLoadSaveKeepsEverySection()
    {
        setValues(1, 0, 1, 17);
        const QString first = m_folder.filePath(QStringLiteral("first.vpf"));
        m_dialogs->answerFileName(first);
        window->on_actionSave_configuration_to_file_triggered();
        // With automatic at 1, setValues gives 819 - 100 = 719 for the lower decrement, 1 + 4 = 5
        // for the offset and 140 for the slider, the numbers looked up below.
        const QStringList firstSections = sectionsOf(first);
        for (const char *line : {"zDAmplification checkBoxAutomaticAmplification=1",
                                 "zDAmplification spinBoxLowerDecrement=719", "zDAmplification spinBoxOffset=5",
                                 "zDAmplification sliderManualAmplification=140"})
            QVERIFY2(firstSections.contains(QString::fromLatin1(line)), line);
        QVERIFY(tagsOf(firstSections).contains(QStringLiteral("Correction_Elevation")));

        // Moves the dialogs and the detection view away from the first file. Without this the
        // final comparison would hold even if the load did nothing.
        setValues(0, 2, 0, 3);
        const QString changed = m_folder.filePath(QStringLiteral("changed.vpf"));
        m_dialogs->answerFileName(changed);
        window->on_actionSave_configuration_to_file_triggered();
        QVERIFY(sectionsOf(changed) != sectionsOf(first));   // every value below differs

        // Created after both setValues calls, so it counts only what the load and the last save
        // emit.
        QSignalSpy beta(A::detectionView(window), &DetectionConfiguration::signalThresholdBetaChanged_dB);
        m_dialogs->answerFileName(first);
        window->on_actionLoad_configuration_to_file_triggered();
        const QString again = m_folder.filePath(QStringLiteral("again.vpf"));
        m_dialogs->answerFileName(again);
        window->on_actionSave_configuration_to_file_triggered();

        QCOMPARE(sectionsOf(again), sectionsOf(first));
        // The loaded beta reaches the processing object as a changed control would.
        QCOMPARE(beta.count(), 1);
        // 17 is the beta of the first setValues call; just before the load the view held 3.
        QCOMPARE(beta.at(0).at(0).toFloat(), 17.0f);
    }

    void amplificationUnderEitherName_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("main window's name") << QStringLiteral("zDAmplification");
        QTest::newRow("dialog's own name") << QStringLiteral("Amplification");
    }

    void amplificationUnderEitherName()
    {
        QFETCH(QString, element);
        // Automatic amplification is off before the load, so the 1 found in the saved file can
        // only have come from the loaded one.
        setValues(0, 0, 0, 0);
        const QString name = m_folder.filePath(element + QStringLiteral(".vpf"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config date=\"x\" Version=\"2.0\">\n"
                                  "    <ProductInformation ProductCode=\"2310\"/>\n"
                                  "    <%1 checkBoxAutomaticAmplification=\"1\"/>\n</Config>\n")
                       .arg(element)
                       .toUtf8());
        // Closing flushes the text to disk before the window opens the file by name.
        file.close();
        m_dialogs->answerFileName(name);
        window->on_actionLoad_configuration_to_file_triggered();
        const QString saved = m_folder.filePath(element + QStringLiteral("-saved.vpf"));
        m_dialogs->answerFileName(saved);
        window->on_actionSave_configuration_to_file_triggered();
        // The same tag is expected for both rows: either name is read, but saving uses
        // "zDAmplification".
        QVERIFY(sectionsOf(saved).contains(QStringLiteral("zDAmplification checkBoxAutomaticAmplification=1")));
    }

private:
    // Values as the sensor's read-backs set them.
    void setValues(qint32 output1Enabled, quint16 elevation, quint16 automatic, int beta)
    {
        // In the amplification call below, automatic serves as a number as well as a switch: 0
        // gives 819, 3276, 1638, 2457 and 1, while 1 gives 719, 3376, 1538, 2557 and 5.
        A::outputDialog(window)->slotOutputEnabled(1, output1Enabled);
        A::correctionDialog(window)->slotElevationEnable(elevation);
        // Every control of the amplification section differs between the two sets.
        A::amplification(window)->slotAutomaticAmplification(automatic, 819 - automatic * 100, 3276 + automatic * 100,
                                                             1638 - automatic * 100, 2457 + automatic * 100,
                                                             1 + automatic * 4);
        A::amplification(window)->slotCalPotis(automatic ? 140 : 20);
        A::detectionView(window)->slotThresholdBetaRead_dB(float32_t(beta));
    }

    std::unique_ptr<QtWarningGuard> m_guard;
    // Replaced in init and dropped in cleanup, so no scripted answer carries over to another test.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<W> m_window;
    // Kept for the whole run, so files written by one test can be read by a later one; the folder
    // is removed along with this object.
    QTemporaryDir m_folder;
};

// The moc file is included below because the Q_OBJECT class is defined in this source file rather
// than in a header.
QTEST_MAIN(tst_mainwindowparameterfile)
#include "tst_mainwindowparameterfile.moc"
