// The parameter-file container: its dialog, root and header, the element
// writers' number formats, and what happens when no file can be written or
// the disk fills up while saving; the reader that gives each section its
// elements back.
#include "parameterfilereader.h"
#include "pexa2310_recording.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"
#include "smallfilesystem.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace records;

// Drives the recorder against real files in a temporary folder, with scripted answers in place of
// dialogs, and then checks what is on disk. A file is complete only once its recorder is
// destroyed, so the tests keep the recorder in an inner block and read the file after it, as text,
// as a DOM tree or through readParameterElements. The scripted file name has to be set before the
// recorder asks for it: in the constructor when its last argument is true, in the destructor when
// it is false. The fixture is built anew for each run, so the counts of captions and messages
// start at zero.
class TestParameterFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cancelGivesWritingAbortedAndNoFile();
    void emptyFileHasRootAndProductInformation();
    void writersFormatTheirValues();
    void unwritablePathIsReported();
    void saveReplacesAFileOnlyWhenComplete_data();
    void saveReplacesAFileOnlyWhenComplete();
    void modesChooseDialogAndRoot_data();
    void modesChooseDialogAndRoot();
    void temporaryRecordFileIsMovedOnDestruction();
    void readerTakesTheSectionsElements_data();
    void readerTakesTheSectionsElements();
    void readerReadsWhatTheWritersWrote();

private:
    // Held by pointer so that init() can build a new one for each run and cleanup() can destroy it
    // at a set moment.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<TempFolderOverride> m_tempFolder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Qt Test calls this before each test function and again before each data row. The folder comes
// first because the temp override points into it.
void TestParameterFile::init()
{
    m_tmp.reset(new QTemporaryDir);
    // A subfolder of its own for temporary recordings, so that a test can tell them from the files
    // saved in the folder above.
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("temp")));
    m_tempFolder.reset(new TempFolderOverride(m_tmp->filePath(QStringLiteral("temp"))));
    m_dialogs.reset(new ScriptedDialogs);
    SeamRecorderPrompts::install();
}

// Takes down in the reverse order of init(): the prompts go before the dialogs, and the folder
// goes last because the override still names a path in it.
void TestParameterFile::cleanup()
{
    RecorderPrompts::install(nullptr);
    m_dialogs.reset();
    m_tempFolder.reset();
    // Destroying the QTemporaryDir deletes the folder with everything the test wrote.
    m_tmp.reset();
}

// No file name is scripted here, which the recorder takes as a cancelled dialog. It must then stay
// closed, say so once and leave nothing behind in either folder.
void TestParameterFile::cancelGivesWritingAbortedAndNoFile()
{
    {
        Pexa2310_recording r(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        QVERIFY(!r.isOpen());
        QCOMPARE(m_dialogs->fileCaptions, QStringList{QStringLiteral("Save Parameters to file")});
        QCOMPARE(m_dialogs->defaultSuffixes, QStringList{QStringLiteral("vpf")});
        QCOMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage &m = m_dialogs->messages.first();
        QCOMPARE(m.icon, QMessageBox::Critical);
        QCOMPARE(m.text, QStringLiteral("writing aborted"));
        // Compared letter for letter, so a change to the recorder's wording has to be made here as
        // well.
        QCOMPARE(m.informativeText, QStringLiteral("No file to record to has been choosen"));
    }
    QCOMPARE(m_dialogs->fileCaptions.size(), 1);   // nothing asked on destruction
    // QDir::Files leaves out folders, so the temp subfolder made by init() does not count.
    QVERIFY(QDir(m_tmp->path()).entryList(QDir::Files).isEmpty());
    QVERIFY(QDir(m_tmp->filePath(QStringLiteral("temp"))).entryList(QDir::Files).isEmpty());
}

// Nothing is written between opening and destruction, so whatever the file holds comes from the
// recorder's own opening and closing steps.
void TestParameterFile::emptyFileHasRootAndProductInformation()
{
    const QString name = m_tmp->filePath(QStringLiteral("empty.vpf"));
    // Must stand before the constructor, which asks for the name at once when its last argument is
    // true.
    m_dialogs->answerFileName(name);
    {
        Pexa2310_recording r(nullptr, QStringLiteral("Config"), QStringLiteral("2440"), true);
        QVERIFY(r.isOpen());
        QCOMPARE(r.fileName(), name);
    }
    QDomDocument doc;
    QVERIFY(doc.setContent(readFile(name)));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("Config"));
    // The date and the Version checked below are the only attributes; adding another to the root
    // fails here.
    QCOMPARE(root.attributes().count(), 2);
    // Fields have fixed widths, so 2026_12_31_08:05:09 matches while 2026_12_31_8:5:9 does not.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}_\\d{2}_\\d{2}_\\d{2}:\\d{2}:\\d{2}$"))
                .match(root.attribute(QStringLiteral("date"))).hasMatch());
    QCOMPARE(root.attribute(QStringLiteral("Version")), QStringLiteral("2.0"));
    const QDomElement product = root.firstChildElement();
    QCOMPARE(product.tagName(), QStringLiteral("ProductInformation"));
    QCOMPARE(product.attribute(QStringLiteral("ProductCode")), QStringLiteral("2440"));
    // With no sibling after it, ProductInformation is the root's only child element.
    QVERIFY(product.nextSiblingElement().isNull());
    QVERIFY(m_dialogs->messages.isEmpty());
    // Still one dialog after destruction: a recorder that was given its name at the start does not
    // ask again.
    QCOMPARE(m_dialogs->fileCaptions.size(), 1);
}

// Compares raw lines instead of a DOM tree, because indentation, attribute order and escaping are
// part of what is pinned down here.
void TestParameterFile::writersFormatTheirValues()
{
    const QString name = m_tmp->filePath(QStringLiteral("writers.vpf"));
    m_dialogs->answerFileName(name);
    {
        Pexa2310_recording r(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        // An empty second name drops the whole second pair, so the text "left out" must not turn
        // up in the file.
        r.writeIntElement("A", "x", 5, "", "left out");
        r.writeIntElement("A", "x", -5, "y", "text");
        r.writeIntDoubleElement("B", "x", 1, "y", 0.1);
        r.writeIntDoubleElement("B", "x", 2, "y", 1234567.0);
        // The same rule for the double: 3.5 is dropped along with its empty name.
        r.writeIntDoubleElement("B", "x", 3, "", 3.5);
        r.writeDoubleElement("C", "v", 0.1);
        // Six significant digits are kept, so 1234567 becomes 1.23457e+06, which reads back as
        // 1234570.
        r.writeDoubleElement("C", "v", 1234567.0);
        // 0.1f widened to double is about 0.1000000015; rounding to six significant digits brings
        // it back to 0.1.
        r.writeFloatElement("D", "v", 0.1f);
        r.writeFloatElement("D", "v", 1e-7f);
        // The value must come out as the number 255, not as a character with that code.
        r.writeUCharElement("E", "v", 255);
        r.writeStringElement("F", "v", "a<b&\"c");
        // This is the stream the element writers use as well, so G lands inside Section and is
        // indented one level deeper, by eight spaces.
        QXmlStreamWriter &w = r.xmlWriter();
        w.writeStartElement("Section");
        r.writeIntElement("G", "x", 7, "", "");
        w.writeEndElement();
    }
    const QList<QByteArray> lines = readFile(name).split('\n');
    const QList<QByteArray> expected = {
        "    <A x=\"5\"/>",
        "    <A x=\"-5\" y=\"text\"/>",
        "    <B x=\"1\" y=\"0.1\"/>",
        "    <B x=\"2\" y=\"1.23457e+06\"/>",
        "    <B x=\"3\"/>",
        "    <C v=\"0.1\"/>",
        "    <C v=\"1.23457e+06\"/>",
        "    <D v=\"0.1\"/>",
        "    <D v=\"1e-07\"/>",
        "    <E v=\"255\"/>",
        "    <F v=\"a&lt;b&amp;&quot;c\"/>",
        "    <Section>",
        "        <G x=\"7\"/>",
        "    </Section>",
        "</Config>",
    };
    // The three lines skipped are the XML declaration, the root's start tag and
    // ProductInformation. With 15 expected lines the file needs at least 18.
    QVERIFY(lines.size() >= 3 + expected.size());
    QCOMPARE(lines.mid(3, expected.size()), expected);
}

// The parent folders do not exist, so opening fails unless the recorder creates them, and the last
// checks show that it does not.
void TestParameterFile::unwritablePathIsReported()
{
    const QString name = m_tmp->filePath(QStringLiteral("missing/folder/p.vpf"));
    m_dialogs->answerFileName(name);
    {
        Pexa2310_recording r(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        QVERIFY(!r.isOpen());
        QCOMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage &m = m_dialogs->messages.first();
        QCOMPARE(m.icon, QMessageBox::Critical);
        QCOMPARE(m.text, QStringLiteral("writing aborted"));
        // The message shows the path with the platform's separators, so the name is converted
        // before the search.
        QVERIFY2(m.informativeText.contains(QDir::toNativeSeparators(name)), qPrintable(m.informativeText));
        // A caller may go on writing to a recorder that never opened; the count after the block
        // shows that this adds no second message.
        r.writeIntElement("A", "x", 1, "", "");   // harmless
    }
    QVERIFY(!QFileInfo::exists(name));
    QCOMPARE(m_dialogs->messages.size(), 1);
}

// Both rows run the same save; only the room left on the disk differs.
void TestParameterFile::saveReplacesAFileOnlyWhenComplete_data()
{
    QTest::addColumn<bool>("full");
    QTest::newRow("room for the new file") << false;
    QTest::newRow("disk full while saving") << true;
}

// A save over an earlier file, on a small tmpfs (or, where the test may not
// mount, with every file the process writes capped at the free room).
void TestParameterFile::saveReplacesAFileOnlyWhenComplete()
{
    QFETCH(bool, full);
    constexpr qint64 room = 8 * 1024;
    // A line such as <Section value="1234"/> takes 28 bytes with indent and line end, so 3000 of
    // them come to about 84,000: far more than room, yet the 512 KB disk can hold them beside the
    // earlier file.
    constexpr int elements = 3000;   // about 100 KB
    const QString folder = m_tmp->filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(folder));
    // Declared ahead of the recorder so that it outlives it, since the save runs in the recorder's
    // destructor.
    SmallFileSystem disk(folder, 512 * 1024);
    const QString name = folder + QStringLiteral("/p.vpf");
    const QByteArray before = "<?xml version=\"1.0\"?>\n<Config><Earlier a=\"1\"/></Config>\n";
    // Written before the room is cut, so that the earlier file itself is whole.
    QVERIFY(writeFile(name, before));
    std::unique_ptr<FileSizeLimit> cap;
    // On a real small disk a filler file takes up all but 8 KB, so the save runs out of space
    // partway.
    if (full && disk.isMounted()) {
        QVERIFY(disk.leaveFree(room, QStringLiteral("filler")));
    } else if (full) {
        // Without the mount, a limit on file size has to stop the save. If that cannot be set
        // either, the row is skipped, as the save would simply succeed.
        cap.reset(new FileSizeLimit(room));
        if (!cap->isActive())
            QSKIP(qPrintable(disk.failure() + QStringLiteral(", and ") + cap->failure()));
    }

    m_dialogs->answerFileName(name);
    // Has to be announced before the recorder runs. Qt Test also fails the row if the warning
    // never comes, so this checks the log line too.
    if (full)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot write ")));
    {
        Pexa2310_recording r(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        QVERIFY(r.isOpen());
        for (int i = 0; i < elements; ++i)
            r.writeIntElement(QStringLiteral("Section"), QStringLiteral("value"), i, QString(), QString());
    }
    // Lifted only after the block, because the save happens at its closing brace and must still
    // meet the limit.
    cap.reset();

    // Hidden files are listed too, so a leftover temporary copy with a leading dot would be found.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(QStringLiteral("filler"));
    QCOMPARE(files, QStringList{QStringLiteral("p.vpf")});   // no half-written copy beside it
    if (!full) {
        QVERIFY(m_dialogs->messages.isEmpty());
        QList<ParameterElement> read;
        // Asking for Earlier as well shows that the old content is gone: had it survived, there
        // would be 3001 elements instead of 3000.
        QVERIFY(readParameterElements(name, {QStringLiteral("Section"), QStringLiteral("Earlier")}, &read));
        QCOMPARE(read.size(), elements);
        return;
    }
    // After the failed save the earlier file must be unchanged byte for byte, not merely readable.
    QCOMPARE(readFile(name), before);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const DialogMessage &m = m_dialogs->messages.first();
    QCOMPARE(m.icon, QMessageBox::Critical);
    QCOMPARE(m.title, QStringLiteral("Save Parameters to file"));
    QCOMPARE(m.text, QStringLiteral("writing aborted"));
    QVERIFY2(m.informativeText.contains(QDir::toNativeSeparators(name)), qPrintable(m.informativeText));
    // Only the mounted disk is really full; under the size limit the system may give another
    // reason, so the wording is not checked there.
    if (disk.isMounted())
        QVERIFY2(m.informativeText.contains(QStringLiteral("No space left on device")), qPrintable(m.informativeText));
}

// The modes are spelled in mixed case on purpose: CONFIG and Record must be recognised whatever
// their case.
void TestParameterFile::modesChooseDialogAndRoot_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("root");
    QTest::newRow("config") << "CONFIG" << "Save Parameters to file" << "vpf" << "Config";
    QTest::newRow("record") << "Record" << "Record to file" << "log" << "Recording";
    // A mode that is neither config nor record gets the parameter dialog and suffix, but the root
    // is named Root.
    QTest::newRow("other") << "settings" << "Save Parameters to file" << "vpf" << "Root";
}

void TestParameterFile::modesChooseDialogAndRoot()
{
    QFETCH(QString, mode);
    QFETCH(QString, caption);
    QFETCH(QString, suffix);
    QFETCH(QString, root);
    const QString name = m_tmp->filePath(QStringLiteral("mode.xml"));
    m_dialogs->answerFileName(name);
    // Creating and destroying in one statement is enough, since the constructor asks for the name
    // and the destructor completes the file.
    delete new Pexa2310_recording(nullptr, mode, QStringLiteral("8630"), true);
    QCOMPARE(m_dialogs->fileCaptions, QStringList{caption});
    QCOMPARE(m_dialogs->defaultSuffixes, QStringList{suffix});
    QDomDocument doc;
    QVERIFY(doc.setContent(readFile(name)));
    QCOMPARE(doc.documentElement().tagName(), root);
    QCOMPARE(doc.documentElement().attribute(QStringLiteral("Version")), QStringLiteral("2.0"));
    QCOMPARE(doc.documentElement().firstChildElement().attribute(QStringLiteral("ProductCode")),
             QStringLiteral("8630"));
}

// With false as the last argument the recorder opens at once in the temp folder and asks for a
// name only when it is destroyed.
void TestParameterFile::temporaryRecordFileIsMovedOnDestruction()
{
    const QString target = m_tmp->filePath(QStringLiteral("kept.log"));
    QString temporary;
    {
        Pexa2310_recording r(nullptr, QStringLiteral("record"), QStringLiteral("2310"), false);
        QVERIFY(r.isOpen());
        QVERIFY(m_dialogs->fileCaptions.isEmpty());
        temporary = r.fileName();
        QVERIFY(temporary.startsWith(m_tmp->filePath(QStringLiteral("temp"))));
        // Set inside the block, since the destructor at the closing brace is what asks for it.
        m_dialogs->answerFileName(target);
    }
    QCOMPARE(m_dialogs->fileCaptions, QStringList{QStringLiteral("Record to file")});
    // The recording is moved, not copied, so the temporary file must be gone.
    QVERIFY(!QFileInfo::exists(temporary));
    QDomDocument doc;
    QVERIFY(doc.setContent(readFile(target)));
    QCOMPARE(doc.documentElement().tagName(), QStringLiteral("Recording"));
}

// Creates no GUI application, so tests here must not create widgets. The slots defined below it
// still run, as Qt Test finds them through the class's meta-object.
QTEST_GUILESS_MAIN(TestParameterFile)
#include "tst_parameterfile.moc"

void TestParameterFile::readerTakesTheSectionsElements_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: no file
    // False stands for a refusal of the whole file: the elements before the trouble are not handed
    // out either.
    QTest::addColumn<bool>("read");
    QTest::addColumn<QStringList>("found");    // name and value of attribute "a"

    const QByteArray head = "<?xml version=\"1.0\"?>\n";
    // Only direct children of the root count, so the S with a="4" inside Other is left out, and T
    // is passed over because it was not asked for.
    QTest::newRow("both names, file order, other sections and nesting left out")
        << head + "<Config><ProductInformation ProductCode=\"2310\"/><S a=\"1\"/><T a=\"2\"/>"
                  "<Other a=\"3\"><S a=\"4\"/></Other><U a=\"5\"/><S a=\"6\"/></Config>"
        << true << QStringList{"S 1", "U 5", "S 6"};
    QTest::newRow("no such section") << head + "<Config><T a=\"2\"/></Config>" << true << QStringList();
    QTest::newRow("another root") << head + "<Recording><S a=\"1\"/></Recording>" << false << QStringList();
    QTest::newRow("root in lower case") << head + "<config><S a=\"1\"/></config>" << true << QStringList{"S 1"};
    QTest::newRow("root in capitals") << head + "<CONFIG><S a=\"1\"/></CONFIG>" << true << QStringList{"S 1"};
    QTest::newRow("root in mixed case") << head + "<cOnFiG><S a=\"1\"/></cOnFiG>" << true << QStringList{"S 1"};
    // The root's name is compared in full: Configs begins with Config but is refused.
    QTest::newRow("longer root") << head + "<Configs><S a=\"1\"/></Configs>" << false << QStringList();
    QTest::newRow("root in a default namespace")
        << head + "<Config xmlns=\"urn:pexa\"><S a=\"1\"/></Config>" << false << QStringList();
    QTest::newRow("lower-case root with a prefix")
        << head + "<x:config xmlns:x=\"urn:pexa\"><S a=\"1\"/></x:config>" << false << QStringList();
    QTest::newRow("root with a prefix")
        << head + "<x:Config xmlns:x=\"urn:pexa\"><S a=\"1\"/></x:Config>" << false << QStringList();
    // A prefix on a section only makes it a different section to skip, whereas a namespace on the
    // root refuses the file.
    QTest::newRow("section with a prefix is another section")
        << head + "<Config xmlns:x=\"urn:pexa\"><x:S a=\"1\"/><S a=\"2\"/></Config>" << true << QStringList{"S 2"};
    // In this row and the next an S with a="1" stands before the error, yet nothing is returned.
    QTest::newRow("not well-formed") << head + "<Config><S a=\"1\"></Config>" << false << QStringList();
    QTest::newRow("cut off") << head + "<Config><S a=\"1\"/>" << false << QStringList();
    // Any document type leads to refusal, so the entity e never becomes a value.
    QTest::newRow("document type")
        << head + "<!DOCTYPE Config [<!ENTITY e \"x\">]><Config><S a=\"&e;\"/></Config>" << false << QStringList();
    // Not XML, yet let through by the stream reader: once a hang in the lookup.
    QTest::newRow("U+0000 in an attribute name")
        << head + QByteArray("<Config><S b\0c=\"2\" a=\"1\"/></Config>", 35) << false << QStringList();
    // The length is given because a plain literal would end at the zero byte: 28 counts every byte
    // from <Config> to </Config>, the zero included.
    QTest::newRow("U+0000 in an attribute value")
        << head + QByteArray("<Config><S a=\"1\0\"/></Config>", 28) << false << QStringList();
    // One space instead of nothing, as empty content means that no file is written.
    QTest::newRow("empty file") << QByteArray(" ") << false << QStringList();
    QTest::newRow("missing file") << QByteArray() << false << QStringList();
}

void TestParameterFile::readerTakesTheSectionsElements()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, read);
    QFETCH(QStringList, found);
    const QString name = m_tmp->filePath(QStringLiteral("read.vpf"));
    if (!content.isEmpty())
        QVERIFY(writeFile(name, content));
    // A refused read warns with the section names joined by a slash. Expected only in those rows,
    // so a row that lost its warning fails.
    if (!read)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("section S/U not read")));
    QList<ParameterElement> elements;
    QCOMPARE(readParameterElements(name, {QStringLiteral("S"), QStringLiteral("U")}, &elements), read);
    QStringList got;
    for (const ParameterElement &e : elements)
        got << e.name + QLatin1Char(' ') + e.attributes.value(QStringLiteral("a")).toString();
    // Checked after a refusal as well, where the list must have stayed empty.
    QCOMPARE(got, found);
}

// The last element carrying the attribute counts; text that is no integer is passed over.
void TestParameterFile::readerReadsWhatTheWritersWrote()
{
    const QString name = m_tmp->filePath(QStringLiteral("round.vpf"));
    m_dialogs->answerFileName(name);
    {
        Pexa2310_recording r(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        r.writeIntElement(QStringLiteral("S"), QStringLiteral("a"), 7, QString(), QString());
        r.writeIntElement(QStringLiteral("S"), QStringLiteral("a"), -12, QStringLiteral("b"), QStringLiteral("x"));
        r.writeStringElement(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("none"));
        r.writeStringElement(QStringLiteral("S"), QStringLiteral("c"), QStringLiteral("5"));
    }
    QList<ParameterElement> elements;
    QVERIFY(readParameterElements(name, {QStringLiteral("S")}, &elements));
    // All four come back, including those whose value is no integer; sorting them out is left to
    // lastIntAttribute.
    QCOMPARE(elements.size(), 4);
    int value = 0;
    QVERIFY(lastIntAttribute(elements, QStringLiteral("a"), &value));
    // The values of a are 7, -12 and "none" in file order. The last is no integer and is passed
    // over, so -12 counts.
    QCOMPARE(value, -12);
    QVERIFY(lastIntAttribute(elements, QStringLiteral("c"), &value));
    QCOMPARE(value, 5);
    // When no element carries the attribute, the result is false and value keeps its 5, so a
    // caller can set a default beforehand.
    QVERIFY(!lastIntAttribute(elements, QStringLiteral("d"), &value));
    QCOMPARE(value, 5);
}
