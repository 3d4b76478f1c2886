// The section kit of the views' and dialogs' parameter-file sections: the
// full read of readParameterElements (what stands before an error, the
// root's attributes, names without case), the dispatch by the root's
// attributes, the writer's order of kinds, the current reader with its hooks
// and the older form's walker with its three error lines.
#include "parameterfilereader.h"
#include "parametersection.h"
#include "pexa2310_recording.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace records;
namespace ps = parametersection;

Q_DECLARE_METATYPE(ParameterFileRead::Error)

namespace {

const QByteArray head = "<?xml version=\"1.0\"?>\n";

// A small form: check boxes and spin boxes in two group boxes, created in
// this order, so that a recursive child search meets them depth first.
struct Form {
    // Parent of all the controls, directly or through a group box. It deletes them with the form,
    // so the pointers below are valid only as long as the Form lives.
    QWidget root;
    QCheckBox *outer = nullptr;   // directly below the root, created last
    QCheckBox *a = nullptr;
    QSpinBox *count = nullptr;
    QCheckBox *b = nullptr;
    QDoubleSpinBox *level = nullptr;
    QComboBox *choice = nullptr;
    QCheckBox *unlisted = nullptr;

    Form()
    {
        auto *first = new QGroupBox(&root);
        a = new QCheckBox(first);
        a->setObjectName(QStringLiteral("a"));
        count = new QSpinBox(first);
        count->setObjectName(QStringLiteral("count"));
        // The default range of 0 to 99 would clamp the -70 used by the round trip.
        count->setRange(-100, 100);
        auto *second = new QGroupBox(&root);
        b = new QCheckBox(second);
        b->setObjectName(QStringLiteral("b"));
        level = new QDoubleSpinBox(second);
        level->setObjectName(QStringLiteral("level"));
        // Two decimals are the default, so 3.25 is held without rounding.
        level->setRange(-10, 10);
        choice = new QComboBox(second);
        choice->setObjectName(QStringLiteral("choice"));
        choice->addItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
        // Has a name like the others but is absent from saved(), so neither writer nor reader may
        // touch it.
        unlisted = new QCheckBox(second);
        unlisted->setObjectName(QStringLiteral("unlisted"));
        outer = new QCheckBox(&root);
        outer->setObjectName(QStringLiteral("outer"));
    }
    // The names that belong to the section. Their order is deliberately neither that of creation
    // nor that of kinds, so a result that merely followed this list would be noticed.
    QStringList saved() const
    {
        return {"level", "outer", "b", "count", "a", "choice"};   // any order
    }
};

// Turns controls into names, so that a failed comparison prints something readable.
QStringList namesOf(const QList<QWidget *> &controls)
{
    QStringList out;
    for (const QWidget *w : controls)
        out << w->objectName();
    return out;
}

} // namespace

class TestParameterSection : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fullReadKeepsWhatStandsBeforeAnError_data();
    void fullReadKeepsWhatStandsBeforeAnError();
    void elementNamesWithoutCaseAttributesExact();
    void dispatchByTheRootsAttributes_data();
    void dispatchByTheRootsAttributes();
    void writerOrdersByKindThenCreation();
    void writtenSectionReadsBack();
    void currentReaderRulesAndHooks();
    void currentReaderAppliesUpToTheError();
    void legacyWalkerReportsTheError_data();
    void legacyWalkerReportsTheError();

private:
    QString file(const QByteArray &content);
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<TempFolderOverride> m_tempFolder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Runs before each test and each data row. The folder has to exist before the override and the
// dialogs are set up around it.
void TestParameterSection::init()
{
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("temp")));
    m_tempFolder.reset(new TempFolderOverride(m_tmp->filePath(QStringLiteral("temp"))));
    m_dialogs.reset(new ScriptedDialogs);
    SeamRecorderPrompts::install();
}

void TestParameterSection::cleanup()
{
    // Undoes the rules set by the legacy walker test. Done here because a failed check leaves that
    // test early.
    QLoggingCategory::setFilterRules(QString());
    RecorderPrompts::install(nullptr);
    m_dialogs.reset();
    m_tempFolder.reset();
    m_tmp.reset();
}

// Writes content to a new file and returns its path. The counter runs on across calls, so two
// calls within one test give two separate files.
QString TestParameterSection::file(const QByteArray &content)
{
    static int n = 0;
    const QString name = m_tmp->filePath(QStringLiteral("f%1.vpf").arg(++n));
    // QVERIFY cannot be used in a function that returns a value, so a failed write ends the whole
    // run.
    if (!writeFile(name, content))
        qFatal("cannot write %s", qPrintable(name));
    return name;
}

// For each kind of error, tells what the tolerant read still delivers. Malformed and CutOff keep
// the elements before the error and the root's attributes, while Refused delivers nothing.
void TestParameterSection::fullReadKeepsWhatStandsBeforeAnError_data()
{
    QTest::addColumn<QByteArray>("content");
    // As a column type the enum has to be known to the meta-type system, hence its declaration
    // near the top.
    QTest::addColumn<ParameterFileRead::Error>("error");
    QTest::addColumn<QStringList>("found");   // value of "a" of each element
    QTest::addColumn<QString>("date");
    QTest::addColumn<qint64>("line");         // 0: not checked

    const QByteArray root = "<Config date=\"2026-12-31\" Version=\"3\">\n";
    QTest::newRow("whole") << head + root + "<S a=\"1\"/>\n<S a=\"2\"/>\n</Config>\n" << ParameterFileRead::NoError
                           << QStringList{"1", "2"} << "2026-12-31" << qint64(0);
    // The second S never becomes a complete start tag and is dropped; the third is not reached.
    QTest::newRow("syntax error on line 4")
        << head + root + "<S a=\"1\"/>\n<S a=\"2\" <\n<S a=\"3\"/>\n</Config>\n" << ParameterFileRead::Malformed
        << QStringList{"1"} << "2026-12-31" << qint64(4);
    // Here the second S does count: its start tag was complete, and the error comes only with the
    // end tag after it.
    QTest::newRow("mismatched end tag")
        << head + root + "<S a=\"1\"/>\n<S a=\"2\"></T>\n</Config>\n" << ParameterFileRead::Malformed
        << QStringList{"1", "2"} << "2026-12-31" << qint64(4);
    // Let through by the stream reader, it once made the lookup loop forever.
    QTest::newRow("U+0000 in an attribute name on line 4")
        << head + root + QByteArray("<S a=\"1\"/>\n<S b\0c=\"2\" a=\"2\"/>\n<S a=\"3\"/>\n</Config>\n", 51)
        << ParameterFileRead::Malformed << QStringList{"1"} << "2026-12-31" << qint64(4);
    // An end of file inside the root is an error kind of its own, so that callers can treat it
    // apart from bad syntax.
    QTest::newRow("cut off") << head + root + "<S a=\"1\"/>\n<S a=\"2\"/>\n" << ParameterFileRead::CutOff
                             << QStringList{"1", "2"} << "2026-12-31" << qint64(0);
    // The root does carry a date, yet date stays empty: a refusal yields no attributes either.
    QTest::newRow("document type refused whole")
        << head + "<!DOCTYPE Config>\n" + root + "<S a=\"1\"/></Config>" << ParameterFileRead::Refused
        << QStringList() << QString() << qint64(0);
    QTest::newRow("root in capitals")
        << head + "<CONFIG date=\"2026-12-31\" Version=\"3\"><S a=\"1\"/></CONFIG>" << ParameterFileRead::NoError
        << QStringList{"1"} << "2026-12-31" << qint64(0);
    QTest::newRow("namespaced root refused whole")
        << head + "<Config xmlns=\"urn:pexa\" date=\"x\" Version=\"3\"><S a=\"1\"/></Config>"
        << ParameterFileRead::Refused << QStringList() << QString() << qint64(0);
    QTest::newRow("another root refused whole")
        << head + "<Recording date=\"x\" Version=\"3\"><S a=\"1\"/></Recording>" << ParameterFileRead::Refused
        << QStringList() << QString() << qint64(0);
}

void TestParameterSection::fullReadKeepsWhatStandsBeforeAnError()
{
    QFETCH(QByteArray, content);
    QFETCH(ParameterFileRead::Error, error);
    QFETCH(QStringList, found);
    QFETCH(QString, date);
    QFETCH(qint64, line);
    // This overload returns a result object with error, position and elements. The one further
    // down, with an output list, gives only success or failure.
    const ParameterFileRead read = readParameterElements(file(content), {QStringLiteral("S")}, Qt::CaseSensitive);
    QCOMPARE(read.error, error);
    QStringList got;
    for (const ParameterElement &e : read.elements)
        got << e.attributes.value(QStringLiteral("a")).toString();
    QCOMPARE(got, found);
    QCOMPARE(read.date, date);
    // In these rows a root that was read carries both date and Version, and a refused one yields
    // neither, so the date can stand in for both.
    QCOMPARE(read.hasVersion, !date.isEmpty());
    if (error != ParameterFileRead::NoError)
        QVERIFY(!read.errorText.isEmpty());
    if (line)
        QCOMPARE(read.line, line);

    // The strict read refuses every one of the broken files.
    QList<ParameterElement> strict;
    // The strict read warns once for each broken file, and the warning has to be announced before
    // the call.
    if (error != ParameterFileRead::NoError)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("section S not read")));
    QCOMPARE(readParameterElements(file(content), {QStringLiteral("S")}, &strict),
             error == ParameterFileRead::NoError);
}

// Case is ignored for element names only, and only on request. Attribute names must match exactly.
void TestParameterSection::elementNamesWithoutCaseAttributesExact()
{
    const QString name =
        file(head + "<Config date=\"d\"><targetFILTER Output=\"1\" a=\"1\"/><Targetfilter output=\"2\"/>"
                    "<TargetfilterX Output=\"3\"/></Config>");
    const ParameterFileRead read =
        readParameterElements(name, {QStringLiteral("Targetfilter")}, Qt::CaseInsensitive);
    QCOMPARE(read.error, ParameterFileRead::NoError);
    QVERIFY(read.hasDate);
    QVERIFY(!read.hasVersion);
    // targetFILTER and Targetfilter match; TargetfilterX does not, as the whole name is compared.
    QCOMPARE(read.elements.size(), 2);
    // The name is given as the caller spelled it, not as the file did, so callers can compare it
    // exactly.
    QCOMPARE(read.elements.at(0).name, QStringLiteral("Targetfilter"));   // as asked
    QVERIFY(read.elements.at(0).attributes.hasAttribute(QStringLiteral("Output")));
    QCOMPARE(read.elements.at(0).attributes.names(), (QStringList{"Output", "a"}));
    // The second element has output in lower case, which does not count as Output.
    QVERIFY(!read.elements.at(1).attributes.hasAttribute(QStringLiteral("Output")));
    // With case respected, only the element spelled exactly Targetfilter remains.
    QCOMPARE(readParameterElements(name, {QStringLiteral("Targetfilter")}, Qt::CaseSensitive).elements.size(), 1);
}

// The column ran names the callback expected to run; empty means neither. The date decides whether
// the file is loaded at all, Version which form it has.
void TestParameterSection::dispatchByTheRootsAttributes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("ran");

    QTest::newRow("date and Version") << head + "<Config date=\"d\" Version=\"1\"/>" << "current";
    QTest::newRow("date only") << head + "<Config date=\"d\"><S/></Config>" << "legacy";
    // Version alone is not enough: without a date neither reader runs.
    QTest::newRow("no date") << head + "<Config Version=\"1\"/>" << "";
    QTest::newRow("version in other case is none") << head + "<Config date=\"d\" version=\"1\"/>" << "legacy";
    QTest::newRow("root in lower case") << head + "<config date=\"d\" Version=\"1\"/>" << "current";
    QTest::newRow("another root") << head + "<Other date=\"d\" Version=\"1\"/>" << "";
    // Only the root's start tag matters for the choice, so the reader is still called and meets
    // the error itself.
    QTest::newRow("broken after the root") << head + "<Config date=\"d\" Version=\"1\"><S <" << "current";
    QTest::newRow("missing file") << QByteArray() << "";
}

void TestParameterSection::dispatchByTheRootsAttributes()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, ran);
    // Empty content stands for a path at which no file was created.
    const QString name = content.isEmpty() ? m_tmp->filePath(QStringLiteral("none.vpf")) : file(content);
    QString got;
    // Both callbacks append instead of assigning, so running both, or one of them twice, would
    // give a text that matches no row.
    ps::loadByForm(
        name, [&got](const QString &) { got += QStringLiteral("current"); },
        [&got](const QString &) { got += QStringLiteral("legacy"); });
    QCOMPARE(got, ran);
}

// Controls are grouped by kind in the order the caller lists the kinds, and within a kind they
// follow creation. The order of the saved names has no influence.
void TestParameterSection::writerOrdersByKindThenCreation()
{
    Form form;
    QCOMPARE(namesOf(ps::savedControls(&form.root, {ps::Kind::CheckBox, ps::Kind::ComboBox, ps::Kind::SpinBox,
                                                     ps::Kind::DoubleSpinBox},
                                       form.saved())),
             (QStringList{"a", "b", "outer", "choice", "count", "level"}));
    // Kinds that are not listed are left out, so choice and count are absent although their names
    // are saved.
    QCOMPARE(namesOf(ps::savedControls(&form.root, {ps::Kind::DoubleSpinBox, ps::Kind::CheckBox}, form.saved())),
             (QStringList{"level", "a", "b", "outer"}));
}

// Through the real recorder: keyed elements with 'g' numbers, read back into
// a fresh form; only this key's elements count.
void TestParameterSection::writtenSectionReadsBack()
{
    const QString name = m_tmp->filePath(QStringLiteral("round.vpf"));
    Form out;
    // Each value set here differs from a fresh form's, so a reader that did nothing would be
    // noticed. The boxes b and outer stay off.
    out.a->setChecked(true);
    out.count->setValue(-70);
    out.level->setValue(3.25);
    out.choice->setCurrentIndex(2);
    out.unlisted->setChecked(true);
    m_dialogs->answerFileName(name);
    {
        Pexa2310_recording r(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        QVERIFY(r.isOpen());
        const QList<QWidget *> controls =
            ps::savedControls(&out.root, {ps::Kind::CheckBox, ps::Kind::ComboBox, ps::Kind::SpinBox,
                                          ps::Kind::DoubleSpinBox},
                              out.saved());
        const ps::ElementKey two{QStringLiteral("Output"), 2};
        // The key written first is the one read back later, so the reader cannot succeed by simply
        // letting the last element win.
        ps::writeControls(&r, QStringLiteral("Targetfilter"), controls, &two);
        // Changed between the two writes: Output 2 holds -70 and Output 1 holds 5. Reading without
        // regard to the key would leave 5 in the form.
        out.count->setValue(5);
        const ps::ElementKey one{QStringLiteral("Output"), 1};
        ps::writeControls(&r, QStringLiteral("Targetfilter"), controls, &one);
    }
    const QByteArray text = readFile(name);
    // Each control gets an element of its own, with the key as first attribute and the control's
    // name and value as second.
    QVERIFY(text.contains("<Targetfilter Output=\"2\" a=\"1\"/>"));
    QVERIFY(text.contains("<Targetfilter Output=\"2\" count=\"-70\"/>"));
    QVERIFY(text.contains("<Targetfilter Output=\"2\" level=\"3.25\"/>"));
    QVERIFY(!text.contains("unlisted"));

    Form in;
    ps::CurrentRules rules;
    // The reader matches by element name only; telling the keys apart is up to this hook.
    rules.accept = [](const ParameterElement &e) { return e.attributes.value(QStringLiteral("Output")) == "2"; };
    const ParameterFileRead read = ps::readCurrentSection(name, QStringLiteral("Targetfilter"), &in.root,
                                                          in.saved(), rules);
    QCOMPARE(read.error, ParameterFileRead::NoError);
    // Six controls written under two keys. The result lists the elements that accept turned down
    // as well.
    QCOMPARE(read.elements.size(), 12);
    QVERIFY(in.a->isChecked());
    QVERIFY(!in.b->isChecked());
    QCOMPARE(in.count->value(), -70);
    QCOMPARE(in.level->value(), 3.25);
    QCOMPARE(in.choice->currentIndex(), 2);
    QVERIFY(!in.unlisted->isChecked());
}

// Each element in the file tries one rule, and the trail records the order in which the hooks are
// called.
void TestParameterSection::currentReaderRulesAndHooks()
{
    Form form;
    // Starting values other than 0, so that a control set to 0 can be told from one left alone.
    form.count->setValue(9);
    form.level->setValue(4);
    form.choice->setCurrentIndex(1);
    form.b->setCheckable(false);
    // The section name is spelled in three ways, all of which must match, since the current reader
    // ignores the case of element names.
    const QString name = file(
        head + "<Config date=\"d\" Version=\"1\">"
               "<Section count=\"abc\" level=\"x1\"/>"          // no numbers: 0
               "<SECTION choice=\"7\"/>"                       // no such item: left
               "<section b=\"2\"/>"                             // toggled on, though not checkable
               "<Section a=\"1\" unlisted=\"1\"/>"              // the unlisted beside a listed one stays
               "<Section outer=\"1\" skip=\"1\"/>"              // not accepted
               "<Other a=\"0\"/>"
               "</Config>");
    QStringList trail;
    ps::CurrentRules rules;
    // Called once, before any element is applied, with the whole read. It counts five elements,
    // the one that accept later rejects included.
    rules.prepare = [&trail](const ParameterFileRead &read) { trail << QString::number(read.elements.size()); };
    rules.accept = [](const ParameterElement &e) { return !e.attributes.hasAttribute(QStringLiteral("skip")); };
    rules.before = [&trail](const ParameterElement &) { trail << QStringLiteral("<"); };
    // Called for each listed control with the raw text. Returning true means the control is dealt
    // with, and the reader then leaves it alone.
    rules.apply = [&trail](QWidget *control, const QString &text) {
        trail << control->objectName() + QLatin1Char('=') + text;
        return control->objectName() == QLatin1String("a");   // a is the section's own
    };
    rules.after = [&trail](const ParameterElement &) { trail << QStringLiteral(">"); };
    // The signal is watched and not the state, because b is not checkable again once the reader
    // has finished.
    QSignalSpy toggled(form.b, &QCheckBox::toggled);
    ps::readCurrentSection(name, QStringLiteral("Section"), &form.root, form.saved(), rules);

    QCOMPARE(form.count->value(), 0);
    QCOMPARE(form.level->value(), 0.0);
    // The box has three items, so index 7 does not exist and the earlier choice of 1 stays.
    QCOMPARE(form.choice->currentIndex(), 1);
    QCOMPARE(toggled.size(), 1);   // checkable for the moment: its handlers ran
    // The text "2" turns the box on, so it is not only "1" that counts as checked.
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QVERIFY(!form.b->isCheckable());
    QVERIFY(!form.a->isChecked());   // the hook took it and did nothing
    QVERIFY(!form.unlisted->isChecked());
    QVERIFY(!form.outer->isChecked());
    // The element with skip leaves no trace, as before and after run for accepted ones only.
    // Within an element the attributes come in file order, and unlisted never reaches the apply
    // hook.
    QCOMPARE(trail, (QStringList{"5", "<", "count=abc", "level=x1", ">", "<", "choice=7", ">", "<", "b=2", ">",
                                 "<", "a=1", ">"}));
}

// A broken file is not rolled back: elements before the error have already changed the form, those
// from the error on have not. No rules are passed, so the defaults apply.
void TestParameterSection::currentReaderAppliesUpToTheError()
{
    Form form;
    const QString name = file(head + "<Config date=\"d\" Version=\"1\">\n<S count=\"4\"/>\n<S level=\"2\" <"
                                     "\n<S a=\"1\"/></Config>");
    const ParameterFileRead read = ps::readCurrentSection(name, QStringLiteral("S"), &form.root, form.saved());
    QCOMPARE(read.error, ParameterFileRead::Malformed);
    QCOMPARE(form.count->value(), 4);
    // The broken start tag already named level="2", but an incomplete element is not applied.
    QCOMPARE(form.level->value(), 0.0);
    QVERIFY(!form.a->isChecked());
}

// A syntax error is logged in any case; the choice between Reported and Silent matters only for a
// file that is cut off.
void TestParameterSection::legacyWalkerReportsTheError_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("cutOff");   // ps::CutOffLog
    QTest::addColumn<QStringList>("visited");
    QTest::addColumn<bool>("logged");

    // The file spells alphaFilter, while the visits show Alphafilter: names match without regard
    // to case and are handed on as asked for.
    const QByteArray root = "<Config date=\"d\">\n<alphaFilter value=\"3\"/>\n<Rangearea Distance_near=\"1\"/>\n";
    QTest::newRow("whole") << head + root + "</Config>" << int(ps::CutOffLog::Reported)
                           << QStringList{"Alphafilter", "Rangearea"} << false;
    // Silent is passed, yet the error is logged. The second Alphafilter is still visited because
    // its start tag was complete before the wrong end tag.
    QTest::newRow("malformed") << head + root + "<Alphafilter x=\"1\"></Other>\n<Rangearea/></Config>"
                               << int(ps::CutOffLog::Silent)
                               << QStringList{"Alphafilter", "Rangearea", "Alphafilter"} << true;
    QTest::newRow("cut off, reported") << head + root << int(ps::CutOffLog::Reported)
                                       << QStringList{"Alphafilter", "Rangearea"} << true;
    QTest::newRow("cut off, silent") << head + root << int(ps::CutOffLog::Silent)
                                     << QStringList{"Alphafilter", "Rangearea"} << false;
}

void TestParameterSection::legacyWalkerReportsTheError()
{
    QFETCH(QByteArray, content);
    QFETCH(int, cutOff);
    QFETCH(QStringList, visited);
    QFETCH(bool, logged);
    // Turns on the category's debug output, so that the expected lines reach the handler.
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.recording.debug=true"));
    // Static because the handler below must convert to a plain function pointer and so cannot
    // capture a local. Cleared each time, as it would otherwise keep the lines of the row before.
    static QStringList lines;
    lines.clear();
    // Lets through neither the reader's own messages nor those starting with QtWarningGuard, so
    // that just the walker's lines are counted.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        if (!m.startsWith(QLatin1String("parameter file")) && !m.startsWith(QLatin1String("QtWarningGuard")))
            lines << m;
    });
    QStringList got;
    const ParameterFileRead read = ps::walkLegacySection(
        file(content), {QStringLiteral("Alphafilter"), QStringLiteral("Rangearea")},
        [&got](const ParameterElement &e) { got << e.name; }, ps::CutOffLog(cutOff));
    // Restored before the first check, because a failing QCOMPARE returns at once and would leave
    // the handler installed for later tests.
    qInstallMessageHandler(previous);
    QCOMPARE(got, visited);
    if (!logged) {
        QCOMPARE(lines, QStringList());
        return;
    }
    // The error is logged as exactly three lines in this order: text, line and column, each
    // agreeing with the returned result.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QStringLiteral("Error parsing parameter file: ") + read.errorText);
    QCOMPARE(lines.at(1), QStringLiteral("Line: ") + QString::number(read.line));
    QCOMPARE(lines.at(2), QStringLiteral("Column: ") + QString::number(read.column));
    QVERIFY(read.line > 1);
}

// Creates the full application object, which the widgets in Form need before they can be
// constructed.
QTEST_MAIN(TestParameterSection)
#include "tst_parametersection.moc"
