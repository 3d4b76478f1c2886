// The amplification dialog's parameter-file section: written through the
// real recorder container (the file name scripted through the dialog seam),
// read back in the current form under both element names, in the older form
// with its defaults, and files that are passed over, refused, unreadable or
// broken off. What a load sends is taken from the headless protocol object.
#include <QtTest>

#include <QDomDocument>
#include <QTemporaryDir>

#include <memory>

#include "amplificationfixture.h"
#include "pexa2310_recording.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

namespace {

// The control names in the order the dialog writes its elements. It differs from the argument
// order of readBack and automaticFrame, which take both decrements first, then both increments,
// then the offset. currentSection pairs its values with this array by index, so a change of order
// here has to be made there too.
const char *const savedOrder[] = {"checkBoxAutomaticAmplification", "spinBoxLowerDecrement", "spinBoxLowerIncrement",
                                  "spinBoxOffset",                  "spinBoxUpperIncrement", "spinBoxUpperDecrement",
                                  "sliderManualAmplification"};

// A file of the current form: a root with date and Version, the product, then body.
QByteArray currentFile(const QString &body)
{
    // The body is joined on as it stands rather than put in with arg, so a percent sign in it is
    // not taken for a place marker, and the caller can pass elements of its own choosing, as
    // textThatIsNoNumberGivesZero does.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<Config date=\"2026-12-31\" Version=\"2.0\">\n"
                           "    <ProductInformation ProductCode=\"2310\"/>\n")
            + body + QStringLiteral("</Config>\n"))
        .toUtf8();
}

// One element per control, as the dialog writes them, under element.
QString currentSection(const QString &element, int automatic, int ld, int li, int offset, int ui, int ud, int slider)
{
    // These have to stand in the order of savedOrder. With 900 for ld and 1300 for li, the second
    // element becomes spinBoxLowerDecrement="900" and the third spinBoxLowerIncrement="1300".
    const int values[] = {automatic, ld, li, offset, ui, ud, slider};
    QString body;
    // The count of 7 is tied to both arrays: a further control needs an entry in savedOrder, a
    // value here and a new bound.
    for (int i = 0; i < 7; ++i)
        body += QStringLiteral("    <%1 %2=\"%3\"/>\n").arg(element, QString::fromLatin1(savedOrder[i])).arg(values[i]);
    return body;
}

// An older-form file: a root with date only, the section as one element
// (one nested deeper, which is not looked at).
QByteArray legacyFile(const QString &element, const QString &attributes)
{
    // The marker %1 occurs twice, so the nested element and the section get the same name. The
    // nested one carries manual="7": a reader that searched below the root's direct children would
    // put the slider on 7, a value that none of the expected results has.
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config date=\"2011-05-04\">\n"
                           "    <Targetfilter Output=\"1\"><%1 manual=\"7\"/></Targetfilter>\n"
                           "    <%1 %2/>\n</Config>\n")
                .arg(element, attributes))
        .toUtf8();
}

// The state of the seven controls, in the order of savedOrder. It is filled by position from
// braces, so two swapped limits still compile and show up only as a failed comparison.
struct Controls {
    bool automatic;
    int ld, li, offset, ui, ud, slider;
};

// Reads the values from the widgets themselves, so a result includes what a control made of a
// value, such as clamping it to its range.
Controls controlsOf(const AmplificationFixture &f)
{
    return {f.automatic()->isChecked(),
            f.spin("spinBoxLowerDecrement")->value(),
            f.spin("spinBoxLowerIncrement")->value(),
            f.spin("spinBoxOffset")->value(),
            f.spin("spinBoxUpperIncrement")->value(),
            f.spin("spinBoxUpperDecrement")->value(),
            f.slider()->value()};
}

// Turns the state into one line of text, so that QCOMPARE can compare two states without an
// operator== and a failure shows all seven values. The switch prints as 0 or 1.
QString describe(const Controls &c)
{
    return QStringLiteral("auto %1 LD %2 LI %3 off %4 UI %5 UD %6 slider %7")
        .arg(c.automatic)
        .arg(c.ld)
        .arg(c.li)
        .arg(c.offset)
        .arg(c.ui)
        .arg(c.ud)
        .arg(c.slider);
}

// Debug lines of the program's categories, for the error lines of a read.
QStringList debugLines;
// The handler that was in place before collectDebugLines. It is set in initTestCase and has to be
// non-null whenever collectDebugLines runs, since that function calls it without a check.
QtMessageHandler previousHandler = nullptr;

// Keeps a copy of the debug lines whose category starts with "pexa.";
// brokenFilesApplyWhatStandsBeforeTheError counts them.
void collectDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The category can be null, so it is tested before the comparison of its first five
    // characters. Warnings and other types are not collected.
    if (type == QtDebugMsg && context.category && qstrncmp(context.category, "pexa.", 5) == 0)
        debugLines << message;
    // Passed on whether it was collected or not, so installing this handler takes nothing away
    // from the normal test output.
    previousHandler(type, context, message);
}

} // namespace

// The load tests share one pattern: put the dialog into a known state with forwarding, write a
// file, load it, then compare the controls and the frames. The call sent() hands over the frames
// since the previous call and empties the list, so an extra or left out call shifts what the next
// comparison sees. Writes that wait for the debounce appear in a second sent() after
// waitForTimeout.
class tst_amplificationsection : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    // Made anew for every test and data row, so a scripted file name that was not used up does not
    // reach the next one.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // One folder for the whole run, removed with the test object. Files of earlier tests stay in
    // it, so a test that needs a missing file has to pick a name no test writes.
    QTemporaryDir m_folder;

    // Returns the full path of the written file. Data rows reuse one name, so the old content is
    // truncated: without that, a shorter row could keep the tail of a longer one.
    QString writeFile(const char *name, const QByteArray &content)
    {
        const QString path = m_folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        // A file that cannot be written ends the whole run, because a test would otherwise load an
        // old or missing file and report a misleading difference.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        // The content is flushed when file goes out of scope at the return, so the dialog finds it
        // complete.
        file.write(content);
        return path;
    }

    // A dialog that took a read-back (so it forwards), its switch off.
    void forwarding(AmplificationFixture &f, int slider = 30)
    {
        // The arguments are switch, lower and upper decrement, lower and upper increment, offset
        // and slider. The state is therefore LD 500, LI 1500, offset 3, UI 2500, UD 3300, and
        // tests that expect an unchanged control compare with these numbers.
        f.readBack(0, 500, 3300, 1500, 2500, 3, qint16(slider));
        // Drops whatever the read-back caused, so the test's first sent() starts with the load.
        f.sent();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The debug categories have to be on before a load runs: a message of a disabled category
        // never reaches the handler, and the counts of error lines would be 0.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.protocol.info=false\n"
                                                        "pexa.recording.debug=true\n"
                                                        "pexa.engineering.amplification.debug=true"));
        // The returned handler is kept for two uses: collectDebugLines passes messages to it, and
        // cleanupTestCase puts it back.
        previousHandler = qInstallMessageHandler(collectDebugLines);
        // Lets the recorder's question for a file name be answered by the name given to
        // answerFileName, so no test waits for a user.
        SeamRecorderPrompts::install();
    }

    void cleanupTestCase()
    {
        // Undoes the install of initTestCase, as the next line does for the message handler.
        RecorderPrompts::install(nullptr);
        qInstallMessageHandler(previousHandler);
    }

    void init()
    {
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
        // The list is global. Without clearing it, the second row of a broken file would count the
        // error lines of the first row as well.
        debugLines.clear();
    }

    void cleanup()
    {
        m_dialogs.reset();
        // Compared while the guard still exists, since the next line deletes the list together
        // with it.
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // --- Writing --------------------------------------------------------------------

    void savesSevenElementsInTheOrderOfKinds()
    {
        AmplificationFixture f;
        // Seven different values, so that two exchanged controls cannot go unnoticed in the saved
        // file.
        f.readBack(1, 700, 3500, 1200, 2600, 6, 140);
        f.sent();   // the reads of the flipped switch
        const QString name = m_folder.filePath(QStringLiteral("saved.vpf"));
        // The answer has to be ready before the recorder is constructed, because its constructor
        // already asks for the name and opens the file.
        m_dialogs->answerFileName(name);
        {
            // The writer lives in a block of its own: its end destroys the recorder, and the file
            // is opened for reading after that.
            Pexa2310_recording writer(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
            QVERIFY(writer.isOpen());
            f.dialog.saveParameters(&writer);
        }
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        QStringList elements;
        for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // The recorder's own element, not part of the dialog's section.
            if (e.tagName() == QLatin1String("ProductInformation"))
                continue;
            // With exactly one attribute per element, item(0) below is that attribute and no other
            // is overlooked.
            QCOMPARE(e.attributes().count(), 1);
            const QDomNode a = e.attributes().item(0);
            elements << QStringLiteral("%1 %2=%3").arg(e.tagName(), a.nodeName(), a.nodeValue());
        }
        // The read-back's 3500 came third in its call but belongs to the upper decrement, so it
        // stands sixth here.
        QCOMPARE(elements, (QStringList{"zDAmplification checkBoxAutomaticAmplification=1",
                                        "zDAmplification spinBoxLowerDecrement=700",
                                        "zDAmplification spinBoxLowerIncrement=1200",
                                        "zDAmplification spinBoxOffset=6",
                                        "zDAmplification spinBoxUpperIncrement=2600",
                                        "zDAmplification spinBoxUpperDecrement=3500",
                                        "zDAmplification sliderManualAmplification=140"}));
        QCOMPARE(f.sent(), QStringList());   // saving sends nothing
    }

    // The saved file loads into a dialog that stands elsewhere. The switch
    // comes first in the file, so its write carries the limits the dialog
    // had; the limits then wait for the debounce with the slider.
    void savedFileLoadsBack()
    {
        AmplificationFixture saved;
        saved.readBack(1, 700, 3500, 1200, 2600, 6, 120);
        const QString name = m_folder.filePath(QStringLiteral("roundtrip.vpf"));
        m_dialogs->answerFileName(name);
        {
            Pexa2310_recording writer(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
            saved.dialog.saveParameters(&writer);
        }

        AmplificationFixture f;
        forwarding(f);
        f.dialog.loadParameterFile(name);
        QCOMPARE(describe(controlsOf(f)), describe(controlsOf(saved)));
        // The first write comes from the switch, with the old limits 500 to 3. The second comes
        // from the load's last step, when the limits are already 700, 3500, 1200, 2600 and 6. Each
        // write is followed by a read of both values.
        QCOMPARE(f.sent(), (QStringList{automaticFrame(1, 500, 3300, 1500, 2500, 3), "D4 0700", "D4 0680",
                                        automaticFrame(1, 700, 3500, 1200, 2600, 6), "D4 0700", "D4 0680"}));
        QVERIFY(AmplificationFixture::waitForTimeout(f.valueTimer()));
        // The limits go out once more because they changed while the switch was on. In
        // currentFormLoadsUnderBothNames the switch stays off, and the same wait yields the
        // slider's write alone.
        QCOMPARE(f.sent(), (QStringList{potiFrame(120), automaticFrame(1, 700, 3500, 1200, 2600, 6)}));
    }

    // Covers both ways of having no file: no recorder at all, and one constructed without a file.
    // The test has no comparison of its own; it passes when both calls return and cleanup finds no
    // warning.
    void nothingWithoutAnOpenWriter()
    {
        AmplificationFixture f;
        f.dialog.saveParameters(nullptr);
        Pexa2310_recording closed;
        f.dialog.saveParameters(&closed);
    }

    // --- Current form ---------------------------------------------------------------

    void currentFormLoadsUnderBothNames_data()
    {
        QTest::addColumn<QString>("element");
        QTest::newRow("zDAmplification") << QStringLiteral("zDAmplification");
        QTest::newRow("Amplification") << QStringLiteral("Amplification");
    }

    // The file's values go through the controls' handlers: the slider's
    // write after the debounce, the switch's state at once, then both reads.
    void currentFormLoadsUnderBothNames()
    {
        QFETCH(QString, element);
        AmplificationFixture f;
        forwarding(f);
        const QString name = writeFile("current.vpf", currentFile(currentSection(element, 0, 900, 1300, 4, 2100, 3900, 120)));
        f.dialog.loadParameterFile(name);

        QCOMPARE(describe(controlsOf(f)), describe({false, 900, 1300, 4, 2100, 3900, 120}));
        // The file's order 900, 1300, 4, 2100, 3900 becomes 900, 3900, 1300, 2100, 4 in the frame.
        // The slider is missing from this list because its write still waits for the timer.
        QCOMPARE(f.sent(), (QStringList{automaticFrame(0, 900, 3900, 1300, 2100, 4), "D4 0700", "D4 0680"}));
        QVERIFY(f.valueTimer()->isActive());
        QVERIFY(AmplificationFixture::waitForTimeout(f.valueTimer()));
        QCOMPARE(f.sent(), QStringList{potiFrame(120)});
    }

    void sliderAlreadyThereSendsNoPotiWrite()
    {
        // Every value in the file equals what the dialog already shows. Setting a slider to its
        // current value emits no change signal, so the debounce never starts, while the last step
        // sends its write and reads regardless.
        AmplificationFixture f;
        forwarding(f, 120);
        const QString name = writeFile("same.vpf", currentFile(currentSection("zDAmplification", 0, 500, 1500, 3, 2500, 3300, 120)));
        f.dialog.loadParameterFile(name);
        QCOMPARE(f.sent(), (QStringList{automaticFrame(0, 500, 3300, 1500, 2500, 3), "D4 0700", "D4 0680"}));
        QVERIFY(!f.valueTimer()->isActive());
    }

    // A switch the file turns on is sent as it is applied, and once more by
    // the load's last step.
    void switchFromTheFile()
    {
        AmplificationFixture f;
        forwarding(f);
        // Apart from the switch, the file repeats the values of forwarding. Both writes therefore
        // carry the same numbers, and no limit or slider change starts the timer.
        const QString name = writeFile("on.vpf", currentFile(currentSection("zDAmplification", 1, 500, 1500, 3, 2500, 3300, 30)));
        f.dialog.loadParameterFile(name);
        QVERIFY(f.automatic()->isChecked());
        QVERIFY(!f.slider()->isEnabled());
        const QString on = automaticFrame(1, 500, 3300, 1500, 2500, 3);
        QCOMPARE(f.sent(), (QStringList{on, "D4 0700", "D4 0680", on, "D4 0700", "D4 0680"}));
    }

    // Not forwarding (no read-back yet): the file's values still reach the
    // sensor through the handlers, and the last step only reads.
    void loadBeforeAnyReadBack()
    {
        AmplificationFixture f;
        const QString name = writeFile("fresh.vpf", currentFile(currentSection("zDAmplification", 0, 819, 1638, 1, 2457, 3276, 120)));
        f.dialog.loadParameterFile(name);
        // No D5 frame for the switch here, unlike the tests that call forwarding first: the last
        // step leaves out its write until a read-back has been taken.
        QCOMPARE(f.sent(), (QStringList{"D4 0700", "D4 0680"}));
        QVERIFY(AmplificationFixture::waitForTimeout(f.valueTimer()));
        QCOMPARE(f.sent(), QStringList{potiFrame(120)});
    }

    void textThatIsNoNumberGivesZero()
    {
        AmplificationFixture f;
        forwarding(f);
        // A file may name some controls only. The switch and the two increment limits are absent
        // and keep the values of forwarding, 1500 and 2500. The text "12.5" counts as no number
        // either: it gives 0, not 12.
        const QString name = writeFile("text.vpf", currentFile(QStringLiteral(
            "    <zDAmplification spinBoxUpperDecrement=\"high\"/>\n"
            "    <zDAmplification spinBoxLowerDecrement=\"12.5\"/>\n"
            "    <zDAmplification sliderManualAmplification=\"x\"/>\n"
            "    <zDAmplification spinBoxOffset=\"99\"/>\n")));
        f.dialog.loadParameterFile(name);
        // 0 clamped by each control: 3072, 0, 0; 99 clamped to 20.
        QCOMPARE(describe(controlsOf(f)), describe({false, 0, 1500, 20, 2500, 3072, 0}));
    }

    // --- Older form -----------------------------------------------------------------

    void olderFormSendsAtOnce_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("attributes");
        QTest::addColumn<bool>("wasForwarding");
        QTest::addColumn<QString>("controls");
        QTest::addColumn<QStringList>("frames");
        // The slider's write comes first, then the switch's with all limits and two reads. The
        // last pair of reads is the load's final step, which writes nothing here because no
        // read-back came before.
        QTest::newRow("every attribute, not forwarding")
            << QStringLiteral("Amplification")
            << QStringLiteral("automatic_activated=\"1\" upper_decrement=\"3800\" lower_decrement=\"400\" "
                              "upper_increment=\"2900\" lower_increment=\"1100\" offset=\"8\" manual=\"120\"")
            << false << describe({true, 400, 1100, 8, 2900, 3800, 120})
            << QStringList{potiFrame(120), automaticFrame(1, 400, 3800, 1100, 2900, 8), "D4 0700", "D4 0680",
                           "D4 0700", "D4 0680"};
        // Missing attributes take the defaults; the limits changed while the
        // switch was off mark nothing.
        QTest::newRow("manual only, forwarding")
            << QStringLiteral("Amplification") << QStringLiteral("manual=\"120\"") << true << describe({false, 819, 1638, 1, 2457, 3276, 120})
            << QStringList{potiFrame(120), automaticFrame(0, 819, 3276, 1638, 2457, 1), "D4 0700", "D4 0680",
                           automaticFrame(0, 819, 3276, 1638, 2457, 1), "D4 0700", "D4 0680"};
        // The same section under the other element name. The switch was off already and the file
        // says 0, yet its write is sent: the older form does not depend on a change.
        QTest::newRow("the main window's name") << QStringLiteral("zDAmplification") << QStringLiteral("manual=\"5\" automatic_activated=\"0\"") << false
                                        << describe({false, 819, 1638, 1, 2457, 3276, 5})
                                        << QStringList{potiFrame(5), automaticFrame(0, 819, 3276, 1638, 2457, 1),
                                                       "D4 0700", "D4 0680", "D4 0700", "D4 0680"};
    }

    void olderFormSendsAtOnce()
    {
        QFETCH(QString, element);
        QFETCH(QString, attributes);
        QFETCH(bool, wasForwarding);
        QFETCH(QString, controls);
        QFETCH(QStringList, frames);
        AmplificationFixture f;
        if (wasForwarding)
            forwarding(f);
        // Every row starts from a new dialog, so the row without forwarding shows the defaults of
        // the older form and not leftovers.
        f.dialog.loadParameterFile(writeFile("older.vpf", legacyFile(element, attributes)));
        QCOMPARE(describe(controlsOf(f)), controls);
        QCOMPARE(f.sent(), frames);
        QVERIFY(!f.valueTimer()->isActive());   // nothing waits for the debounce
    }

    // --- Files passed over or read in part --------------------------------------------

    void filesThatChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        // Each value differs from the state set by forwarding, so a single element applied by
        // mistake would change the described text.
        const QByteArray section = currentSection("zDAmplification", 1, 900, 1300, 4, 2100, 3900, 120).toUtf8();
        QTest::newRow("Config without date")
            << QByteArray("<?xml version=\"1.0\"?>\n<Config Version=\"2.0\">\n" + section + "</Config>\n") << true;
        QTest::newRow("another root")
            << QByteArray("<?xml version=\"1.0\"?>\n<Recording date=\"x\" Version=\"2.0\">\n" + section
                          + "</Recording>\n")
            << true;
        QTest::newRow("document type")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Config>\n<Config date=\"x\" Version=\"2.0\">\n" + section
                          + "</Config>\n")
            << true;
        QTest::newRow("missing file") << QByteArray() << false;
    }

    // Nothing is applied; the last step still reads both values back.
    void filesThatChangeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        AmplificationFixture f;
        forwarding(f);
        const Controls before = controlsOf(f);
        // No test writes none.vpf, so the path is certain to be missing from the folder.
        const QString name = exists ? writeFile("nothing.vpf", content) : m_folder.filePath(QStringLiteral("none.vpf"));
        f.dialog.loadParameterFile(name);
        QCOMPARE(describe(controlsOf(f)), describe(before));
        // The write carries the dialog's own values, 500 to 3, and nothing of the file's 900 to
        // 3900.
        QCOMPARE(f.sent(), (QStringList{automaticFrame(0, 500, 3300, 1500, 2500, 3), "D4 0700", "D4 0680"}));
        QVERIFY(!f.valueTimer()->isActive());
    }

    void brokenFilesApplyWhatStandsBeforeTheError_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("legacy");
        // A complete element with offset 9 stands before each error. The Version attribute makes
        // this head the current form; the older rows below have a date only.
        const QByteArray head = "<?xml version=\"1.0\"?>\n<Config date=\"x\" Version=\"2.0\">\n"
                                "    <zDAmplification spinBoxOffset=\"9\"/>\n";
        QTest::newRow("current, cut off") << QByteArray(head + "    <zDAmplification sliderMan") << false;
        QTest::newRow("current, syntax error")
            << QByteArray(head + "    <zDAmplification sliderManualAmplification=\"120\"/ >\n</Config>\n") << false;
        QTest::newRow("older, cut off")
            << QByteArray("<?xml version=\"1.0\"?>\n<Config date=\"x\">\n    <Amplification offset=\"9\"/>\n    <Amp")
            << true;
        QTest::newRow("older, syntax error")
            << QByteArray("<?xml version=\"1.0\"?>\n<Config date=\"x\">\n    <Amplification offset=\"9\"/>\n"
                          "    <Amplification manual=120/>\n</Config>\n")
            << true;
    }

    void brokenFilesApplyWhatStandsBeforeTheError()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, legacy);
        AmplificationFixture f;
        forwarding(f);
        f.dialog.loadParameterFile(writeFile("broken.vpf", content));
        QCOMPARE(f.spin("spinBoxOffset")->value(), 9);
        // The older form starts from its defaults; the current one keeps what the file did not reach.
        QCOMPARE(f.slider()->value(), legacy ? 0 : 30);
        // In the older form 3276 is the default for a missing upper_decrement, and 0 above is that
        // for manual, so even a broken file replaces these controls. In the current form the
        // slider's 120 stands in the faulty element and is not applied.
        QCOMPARE(f.spin("spinBoxUpperDecrement")->value(), legacy ? 3276 : 3300);
        // One message each for the error, its line and its column. The exact counts also catch a
        // load that reports the same error twice.
        QCOMPARE(debugLines.filter(QStringLiteral("Error parsing parameter file: ")).size(), 1);
        QCOMPARE(debugLines.filter(QRegularExpression(QStringLiteral("^Line: \\d+$"))).size(), 1);
        QCOMPARE(debugLines.filter(QRegularExpression(QStringLiteral("^Column: \\d+$"))).size(), 1);
    }
};

// Supplies main with the application object the widgets need. The include below it brings in the
// meta-object code of the class, which is declared in this source file and not in a header.
QTEST_MAIN(tst_amplificationsection)
#include "tst_amplificationsection.moc"
