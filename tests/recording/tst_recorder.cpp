// Recording mode of the recorder: the XML log, its header and frame elements,
// and how a finished recording is named and moved next to the chosen log,
// also onto another file system that fills up during the move.
#include "pexa2310_recording.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"
#include "smallfilesystem.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace records;

namespace {

// Matches a value such as 2024_01_31_12:34:56. The anchors reject extra text, but the pattern
// checks digit counts, not ranges, so month 99 would match too.
const QRegularExpression dateFormat(QStringLiteral("^\\d{4}_\\d{2}_\\d{2}_\\d{2}:\\d{2}:\\d{2}$"));
// The last group has three digits and follows a colon, not a dot, as in 12:34:56:789.
const QRegularExpression timeFormat(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}:\\d{3}$"));
// Accepts 20240131_123456.log and also 20240131_123456_1.log. The optional number is what
// separates recordings whose date and time are equal.
const QRegularExpression tempName(QStringLiteral("^\\d{8}_\\d{6}(_\\d+)?\\.log$"));

// Returns the direct children in document order. The walk steps over text nodes, so the
// indentation between the log's elements doesn't disturb counts or indexes; a null or childless
// parent gives an empty list.
QList<QDomElement> childElements(const QDomElement &parent)
{
    QList<QDomElement> list;
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        list << e;
    return list;
}

// What the processing thread does when recording starts.
void startRecording(Pexa2310_recording &r, const QString &product = QStringLiteral("2310"))
{
    r.createRecordFiles(product);
    // A failed QVERIFY returns from this helper only. The test is marked as failed, but the
    // calling function carries on after the call.
    QVERIFY(r.isOpen());
    r.writeStringElement(QStringLiteral("Channel"), QStringLiteral("ActiveChannel"), QStringLiteral("3"));
    // Six significant digits turn 12.345678 into 12.3457, the text the log is compared with.
    r.writeStringElement(QStringLiteral("ThresholdAlpha"), QStringLiteral("ActiveThresholdAlpha"),
                         QString::number(12.345678, 'g', 6));
}

} // namespace

// Each test works in its own temporary directory: recordings start in "temp", chosen targets
// usually lie in "out", and m_dialogs supplies the answers and keeps what the user would have been
// shown. A test that scripts no file name acts as a user who cancels.
class TestRecorder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void logHoldsEveryRecordedTypeExactly();
    void startAndStopGivesHeaderOnly();
    void logIsCompleteBeforeTheQuestion();
    void finishMovesEveryFileNextToTheLog_data();
    void finishMovesEveryFileNextToTheLog();
    void cancelKeepsEverythingInTheTemporaryFolder();
    void failedMoveIsReported_data();
    void failedMoveIsReported();
    void explicitTargetMovesTheLogOnly();
    void recordingsOfTheSameSecondGetDistinctNames();
    void destroyedWhileOpenLeavesReadableLog();
    void uncreatableLogLeavesRecorderClosed_data();
    void uncreatableLogLeavesRecorderClosed();
    void moveToAnotherFileSystem_data();
    void moveToAnotherFileSystem();
    void failedLastFlushIsNeverOffered();

private:
    QString tempFiles() const;

    // Members are destroyed in reverse order, so the directory outlives the override and the
    // dialogs even if cleanup() hasn't reset them.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<TempFolderOverride> m_tempFolder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Qt Test calls this before each test function and again for each data row, so rows can't see each
// other's files. If a check fails here, the test function itself is not run.
void TestRecorder::init()
{
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(m_tmp->isValid());
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("temp")));
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("out")));
    m_tempFolder.reset(new TempFolderOverride(m_tmp->filePath(QStringLiteral("temp"))));
    m_dialogs.reset(new ScriptedDialogs);
    SeamRecorderPrompts::install();
}

// Undoes init() in reverse: the prompts are uninstalled before the dialogs go, and the directory
// is removed from disk last, once nothing refers to it.
void TestRecorder::cleanup()
{
    RecorderPrompts::install(nullptr);
    m_dialogs.reset();
    m_tempFolder.reset();
    m_tmp.reset();
}

// Gives the file names in the temporary folder, sorted and joined with commas, so one comparison
// covers both the names and the absence of other files. An empty string means no files.
QString TestRecorder::tempFiles() const
{
    return QDir(m_tmp->filePath(QStringLiteral("temp"))).entryList(QDir::Files, QDir::Name).join(QLatin1Char(','));
}

// Writes records of the accepted types, keeps a copy of their bytes, and checks the closed log
// twice: line by line for its exact layout, then through an XML parser for structure and content.
void TestRecorder::logHoldsEveryRecordedTypeExactly()
{
    Pexa2310_recording r;
    startRecording(r, QStringLiteral("2440"));
    QVERIFY(tempName.match(QFileInfo(r.fileName()).fileName()).hasMatch());
    QCOMPARE(QFileInfo(r.fileName()).absolutePath(), QFileInfo(m_tmp->filePath(QStringLiteral("temp"))).absoluteFilePath());

    // Entries are added in the order of writing, so entry i belongs to the child element at 3 + i,
    // after the three header elements.
    struct Expected { QString element; QByteArray bytes; };
    QList<Expected> expected;
    // Four type words share one element name, so the name alone doesn't tell the types apart; the
    // type is kept in the encoded record.
    for (quint32 type : {0u, 1u, 2u, 3u}) {
        const QByteArray b = bytesOf(targetList(type, quint16(type + 1), float(type)));
        QVERIFY(r.writeRecordFrame(b.constData(), b.size()));
        expected << Expected{QStringLiteral("TargetList"), b};
    }
    const QByteArray rawBytes = bytesOf(raw(2048, 2, Pexa_2310_MODULATION_FSK, 1.0f));
    QVERIFY(r.writeRecordFrame(rawBytes.constData(), rawBytes.size()));
    expected << Expected{QStringLiteral("RawData"), rawBytes};
    const QByteArray det = bytesOf(detection(256, 100));
    QVERIFY(r.writeRecordFrame(det.constData(), det.size()));
    expected << Expected{QStringLiteral("DetectionData"), det};
    for (quint32 type : {7u, 8u, 9u}) {
        const QByteArray b = bytesOf(beam(type));
        QVERIFY(r.writeRecordFrame(b.constData(), b.size()));
        expected << Expected{QStringLiteral("RotmanInfo"), b};
    }
    // Never recorded: beam targets with rotation (12) and anything marked playback (6).
    const QByteArray beam12 = bytesOf(beam(Pexa2310_STREAMING_BEAM_TARGETS_ROTATION));
    QVERIFY(!r.writeRecordFrame(beam12.constData(), beam12.size()));
    // Built as an ordinary raw record and then given another type word, so the size is that of a
    // raw record and the type is what gets it refused.
    streamingRawIQ_t playback = raw(16, 1, 0, 0.0f);
    playback.recordType = Pexa2310_STREAMING_PLAYBACK;
    QVERIFY(!r.writeRecordFrame(reinterpret_cast<const char *>(&playback), int(sizeof playback)));
    // The name lookup is static and gives a false value for a type that has no element, which is
    // how unrecorded types can be told without a recorder.
    QVERIFY(!Pexa2310_recording::frameElementName(Pexa2310_STREAMING_PLAYBACK));
    QVERIFY(!Pexa2310_recording::frameElementName(Pexa2310_STREAMING_BEAM_TARGETS_ROTATION));
    QVERIFY(!Pexa2310_recording::frameElementName(Pexa2310_STREAMING_OFF));
    // Written after the refusals to show that a refused record leaves the recorder usable.
    const QByteArray range = bytesOf(rangeList(1234.5f, 21.0f));
    QVERIFY(r.writeRecordFrame(range.constData(), range.size()));
    expected << Expected{QStringLiteral("RangeList"), range};
    // A length that does not fit the type word is refused too.
    QVERIFY(!r.writeRecordFrame(range.constData(), range.size() - 1));

    const QString log = r.fileName();
    // Closing writes out the buffered text and completes the document, so the file is read only
    // after this call.
    r.closeRecording();

    const QByteArray text = readFile(log);
    const QList<QByteArray> lines = text.split('\n');
    QCOMPARE(lines.at(0), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    QVERIFY(lines.at(1).startsWith("<Recording date=\""));
    QCOMPARE(lines.at(2), QByteArray("    <ProductInformation ProductCode=\"2440\"/>"));
    QCOMPARE(lines.at(3), QByteArray("    <Channel ActiveChannel=\"3\"/>"));
    QCOMPARE(lines.at(4), QByteArray("    <ThresholdAlpha ActiveThresholdAlpha=\"12.3457\"/>"));
    QVERIFY(lines.at(5).startsWith("    <TargetList time=\""));
    QVERIFY(lines.at(5).endsWith("]]></TargetList>"));

    QDomDocument doc;
    QString error;
    QVERIFY2(doc.setContent(text, &error), qPrintable(error));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("Recording"));
    QCOMPARE(root.attributes().count(), 1);
    QVERIFY(dateFormat.match(root.attribute(QStringLiteral("date"))).hasMatch());

    const QList<QDomElement> children = childElements(root);
    // Ten records were accepted (four target lists, one raw, one detection, three beams, one range
    // list), so 13 children are expected. A refused record that still left an element behind would
    // break this count.
    QCOMPARE(children.size(), 3 + expected.size());
    QCOMPARE(children.at(0).tagName(), QStringLiteral("ProductInformation"));
    QCOMPARE(children.at(1).tagName(), QStringLiteral("Channel"));
    QCOMPARE(children.at(2).tagName(), QStringLiteral("ThresholdAlpha"));
    for (int i = 0; i < expected.size(); ++i) {
        const QDomElement e = children.at(3 + i);
        QCOMPARE(e.tagName(), expected.at(i).element);
        QCOMPARE(e.attributes().count(), 1);
        QVERIFY(timeFormat.match(e.attribute(QStringLiteral("time"))).hasMatch());
        // The CDATA section must be the only child node, so no whitespace may surround it inside
        // the element.
        QCOMPARE(e.childNodes().count(), 1);
        QVERIFY(e.firstChild().isCDATASection());
        const QString base64 = e.text();
        QVERIFY(!base64.contains(QLatin1Char('\n')));
        // Base64 turns 3 bytes into 4 characters. 87404 characters are 21851 groups, which means a
        // record of 65551 to 65553 bytes written as one unbroken string.
        if (expected.at(i).element == QLatin1String("RawData"))
            QCOMPARE(base64.size(), 87404);
        // With this option a single invalid character makes the decoder return an empty array.
        // Without it such characters would be skipped and a damaged log could still compare equal.
        QCOMPARE(QByteArray::fromBase64(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors),
                 expected.at(i).bytes);
    }
}

// Stops without writing a frame, then uses the same recorder object for a second recording.
void TestRecorder::startAndStopGivesHeaderOnly()
{
    Pexa2310_recording r;
    startRecording(r);
    const QString first = r.fileName();
    m_dialogs->answerFileName(m_tmp->filePath(QStringLiteral("out/first.log")));
    // An empty target makes the recorder ask for a name, which the scripted answer supplies; a
    // non-empty one is used without asking.
    r.finishRecording(QString());
    QVERIFY(!r.isOpen());

    QDomDocument doc;
    QVERIFY(doc.setContent(readFile(m_tmp->filePath(QStringLiteral("out/first.log")))));
    QStringList tags;
    for (const QDomElement &e : childElements(doc.documentElement()))
        tags << e.tagName();
    QCOMPARE(tags, QStringList({"ProductInformation", "Channel", "ThresholdAlpha"}));

    // The recorder starts again under a new name.
    startRecording(r);
    QVERIFY(r.fileName() != m_tmp->filePath(QStringLiteral("out/first.log")));
    QVERIFY(QFileInfo::exists(r.fileName()));
    r.closeRecording();
    QVERIFY(first.size() > 0);
}

// finishRecording() can also be done in two steps, closeRecording() and the static
// placeRecording(). This test checks the state between them: the log is already whole and no
// dialog has been opened.
void TestRecorder::logIsCompleteBeforeTheQuestion()
{
    // The processing thread closes under its lock and asks afterwards.
    Pexa2310_recording r;
    startRecording(r);
    const Pexa2310_recording::RecordingFiles files = r.closeRecording();
    QVERIFY(files.valid);
    QVERIFY(!r.isOpen());
    QVERIFY(m_dialogs->fileCaptions.isEmpty());
    QDomDocument doc;
    QVERIFY(doc.setContent(readFile(files.log)));
    // Four names are listed although no CSV data was written here, so an entry doesn't mean that
    // the file exists.
    QCOMPARE(files.csvFiles.size(), 4);

    // Closing twice hands nothing more to place.
    QVERIFY(!r.closeRecording().valid);
    // A default-constructed RecordingFiles is not valid. Placing it returns false and asks
    // nothing, so the result of a second close can be passed on without harm to the dialogs.
    QVERIFY(!Pexa2310_recording::placeRecording(Pexa2310_recording::RecordingFiles(), QString()));
    QVERIFY(m_dialogs->fileCaptions.isEmpty());
}

void TestRecorder::finishMovesEveryFileNextToTheLog_data()
{
    // The rows put ".log" in awkward places. Only the ending of the file name may be cut: from
    // out/a.log.b.log the stem is out/a.log.b, while cutting at the first ".log" would give out/a,
    // and out/x.logs/run.log would shrink to out/x.
    QTest::addColumn<QString>("tempFolder");   // relative to the test folder
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("stem");         // the CSV names start with it

    QTest::newRow("name with .log") << "temp" << "out/run.log" << "out/run";
    QTest::newRow("name without .log") << "temp" << "out/run" << "out/run";
    QTest::newRow("folder named like a log") << "temp" << "out/x.logs/run.log" << "out/x.logs/run";
    QTest::newRow("log inside the name") << "temp" << "out/a.log.b.log" << "out/a.log.b";
    QTest::newRow("temporary path with .log") << "tmp.logdir" << "out/run.log" << "out/run";
}

void TestRecorder::finishMovesEveryFileNextToTheLog()
{
    QFETCH(QString, tempFolder);
    QFETCH(QString, chosen);
    QFETCH(QString, stem);
    QVERIFY(QDir(m_tmp->path()).mkpath(tempFolder));
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("out/x.logs")));
    // Has to be set before startRecording(), because the recorder picks its folder when it creates
    // the files.
    m_tempFolder->set(m_tmp->filePath(tempFolder));

    Pexa2310_recording r;
    startRecording(r);
    // Raw data and range lists only: two of the four CSV files exist.
    const streamingRawIQ_t rawRecord = raw(16, 2, 0, 1.0f);
    // The log and the CSV are written by separate calls: this one adds the frame to the log, the
    // next one fills the raw CSV file. A test that needs both must make both calls.
    r.writeRawData(reinterpret_cast<const char *>(&rawRecord), int(sizeof rawRecord));
    r.writeRawIqCsv(&rawRecord, &rawRecord, false);
    const streamingRangeList_t range = rangeList(100.0f, 20.0f);
    r.writeRangeList(reinterpret_cast<const char *>(&range), int(sizeof range));
    r.writeRangeCsv(&range);
    QVERIFY(QFileInfo(r.rawCsvFileName()).absolutePath() == QFileInfo(r.fileName()).absolutePath());
    QVERIFY(r.rawCsvFileName().endsWith(QLatin1String("_Raw.csv")));

    m_dialogs->answerFileName(m_tmp->filePath(chosen));
    r.finishRecording(QString());

    QCOMPARE(m_dialogs->fileCaptions, QStringList{QStringLiteral("Record to file")});
    QCOMPARE(m_dialogs->defaultSuffixes, QStringList{QStringLiteral("log")});
    // CSV files that were not written are skipped silently; two missing ones must not count as a
    // failed move.
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(QFileInfo::exists(m_tmp->filePath(chosen)));
    QVERIFY(QFileInfo::exists(m_tmp->filePath(stem + "_Raw.csv")));
    QVERIFY(QFileInfo::exists(m_tmp->filePath(stem + "_RangeList.csv")));
    QVERIFY(!QFileInfo::exists(m_tmp->filePath(stem + "_Detection.csv")));
    QVERIFY(!QFileInfo::exists(m_tmp->filePath(stem + "_TargetList.csv")));
    // The source folder must end up empty, which tells a move from a copy.
    QVERIFY(QDir(m_tmp->filePath(tempFolder)).entryList(QDir::Files).isEmpty());
    QDomDocument doc;
    QVERIFY(doc.setContent(readFile(m_tmp->filePath(chosen))));
}

// Cancelling is not an error: the files stay under their first names and the message is an
// Information box, where a failed move gives a Critical one.
void TestRecorder::cancelKeepsEverythingInTheTemporaryFolder()
{
    Pexa2310_recording r;
    startRecording(r);
    const streamingRangeList_t range = rangeList(100.0f, 20.0f);
    r.writeRangeList(reinterpret_cast<const char *>(&range), int(sizeof range));
    r.writeRangeCsv(&range);
    const QString log = QFileInfo(r.fileName()).fileName();
    const QString logPath = r.fileName();
    const QString csvPath = r.rangeListCsvFileName();
    r.finishRecording(QString());   // no answer scripted: cancelled

    QCOMPARE(m_dialogs->fileCaptions.size(), 1);
    // Drops the four characters of ".log" to get the stem that the CSV names share.
    const QString stem = log.left(log.size() - 4);
    QCOMPARE(tempFiles(), QString(log + "," + stem + "_RangeList.csv"));
    // The user is told where the recording stays, by full path.
    QCOMPARE(m_dialogs->messages.size(), 1);
    const DialogMessage &box = m_dialogs->messages.at(0);
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, QStringLiteral("Record to file"));
    QCOMPARE(box.text, QStringLiteral("The recording stays in the temporary folder."));
    // One path per line, the log first. CSV files that were not written are not mentioned.
    QCOMPARE(box.informativeText, QDir::toNativeSeparators(logPath) + "\n" + QDir::toNativeSeparators(csvPath));
    QVERIFY(QFileInfo(logPath).isAbsolute());
    QVERIFY(QDir(m_tmp->filePath(QStringLiteral("out"))).entryList(QDir::Files).isEmpty());
}

// Two ways for a move to fail: the chosen name already belongs to a file, or its folder doesn't
// exist and is not created for the user.
void TestRecorder::failedMoveIsReported_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("occupied");
    QTest::newRow("name taken") << "out/run.log" << true;
    QTest::newRow("folder missing") << "out/missing/run.log" << false;
}

// When the log can't be placed, the CSV stays with it. In the "name taken" row
// out/run_RangeList.csv would have been free, yet the CSV is still expected in the temporary
// folder.
void TestRecorder::failedMoveIsReported()
{
    QFETCH(QString, chosen);
    QFETCH(bool, occupied);
    const QString target = m_tmp->filePath(chosen);
    if (occupied)
        QVERIFY(writeFile(target, "keep me"));

    Pexa2310_recording r;
    startRecording(r);
    const streamingRangeList_t range = rangeList(100.0f, 20.0f);
    r.writeRangeCsv(&range);
    const QString log = r.fileName();
    const QString csv = r.rangeListCsvFileName();
    m_dialogs->answerFileName(target);
    r.finishRecording(QString());

    QCOMPARE(m_dialogs->messages.size(), 1);
    const DialogMessage &m = m_dialogs->messages.first();
    QCOMPARE(m.icon, QMessageBox::Critical);
    QVERIFY2(m.informativeText.contains(QDir::toNativeSeparators(log)), qPrintable(m.informativeText));
    QVERIFY(m.informativeText.contains(QDir::toNativeSeparators(csv)));
    // Nothing overwritten, nothing lost.
    QVERIFY(QFileInfo::exists(log));
    QVERIFY(QFileInfo::exists(csv));
    if (occupied)
        QCOMPARE(readFile(target), QByteArray("keep me"));
}

// Contrast with an empty target: no question is asked and the CSV file stays in the temporary
// folder.
void TestRecorder::explicitTargetMovesTheLogOnly()
{
    Pexa2310_recording r;
    startRecording(r);
    const streamingRangeList_t range = rangeList(100.0f, 20.0f);
    r.writeRangeCsv(&range);
    const QString csv = r.rangeListCsvFileName();
    const QString target = m_tmp->filePath(QStringLiteral("out/direct.log"));
    r.finishRecording(target);
    QVERIFY(m_dialogs->fileCaptions.isEmpty());
    QVERIFY(QFileInfo::exists(target));
    QVERIFY(QFileInfo::exists(csv));
}

// A new name must avoid both a log that is still open (b's) and one already closed (a's). The
// clock isn't controlled, so if the second changes during the test the names differ by time and
// the checks hold as well.
void TestRecorder::recordingsOfTheSameSecondGetDistinctNames()
{
    Pexa2310_recording a, b, c;
    a.createRecordFiles(QStringLiteral("2310"));
    b.createRecordFiles(QStringLiteral("2310"));
    a.closeRecording();
    c.createRecordFiles(QStringLiteral("2310"));   // a's log is still there
    QVERIFY(a.fileName() != b.fileName());
    QVERIFY(c.fileName() != a.fileName());
    QVERIFY(c.fileName() != b.fileName());
    for (Pexa2310_recording *r : {&b, &c}) {
        QVERIFY(r->isOpen());
        QVERIFY(tempName.match(QFileInfo(r->fileName()).fileName()).hasMatch());
        // The CSV stem includes the distinguishing number: 20240131_123456_1.log goes with
        // 20240131_123456_1_Raw.csv, so CSV files of such recordings don't collide either.
        QCOMPARE(r->rawCsvFileName(), r->fileName().left(r->fileName().size() - 4) + "_Raw.csv");
    }
    b.closeRecording();
    c.closeRecording();
    // Three logs and nothing else: opening a recording does not create its CSV files.
    QCOMPARE(QDir(m_tmp->filePath(QStringLiteral("temp"))).entryList(QDir::Files).size(), 3);
}

void TestRecorder::destroyedWhileOpenLeavesReadableLog()
{
    QString log;
    {
        // The inner scope destroys the recorder while it is open. The destructor has to complete
        // the document without asking anything, leaving three header elements and one frame.
        Pexa2310_recording r;
        startRecording(r);
        const QByteArray b = bytesOf(targetList(1, 2, 1.0f));
        r.writeTargetList(b.constData(), b.size());
        log = r.fileName();
    }
    QVERIFY(m_dialogs->fileCaptions.isEmpty());
    QDomDocument doc;
    QString error;
    QVERIFY2(doc.setContent(readFile(log), &error), qPrintable(error));
    QCOMPARE(childElements(doc.documentElement()).size(), 4);
}

void TestRecorder::uncreatableLogLeavesRecorderClosed_data()
{
    QTest::addColumn<QString>("tempFolder");
    QTest::newRow("folder missing") << "no/such/folder";
    // "plain" is written as a regular file by the test function, so using it as a folder fails for
    // a different reason than a missing path.
    QTest::newRow("a file, not a folder") << "plain";
}

void TestRecorder::uncreatableLogLeavesRecorderClosed()
{
    QFETCH(QString, tempFolder);
    QVERIFY(writeFile(m_tmp->filePath(QStringLiteral("plain")), "x"));
    m_tempFolder->set(m_tmp->filePath(tempFolder));
    Pexa2310_recording r;
    r.createRecordFiles(QStringLiteral("2310"));
    QVERIFY(!r.isOpen());
    QVERIFY(!r.closeRecording().valid);
    // Finishing a recorder that never opened must do nothing; a question here would offer the user
    // a recording that doesn't exist.
    r.finishRecording(QString());
    QVERIFY(m_dialogs->fileCaptions.isEmpty());
}

// The target is on another file system than the temporary folder, so the
// move copies; it takes room bytes: a tmpfs with that much free where the
// test may mount one, else any file the process writes is capped at room.
void TestRecorder::moveToAnotherFileSystem_data()
{
    QTest::addColumn<int>("room");   // 0: all fits; 1: the log misses its last 16 KB; 2: the log fits, the CSV not
    QTest::newRow("everything fits") << 0;
    QTest::newRow("full in the log's last 16 KB") << 1;
    QTest::newRow("full in the CSV file") << 2;
}

// Runs the same move with three amounts of room and compares the files byte by byte. Contents are
// read into memory after closing and before the move, since afterwards the sources may be gone.
void TestRecorder::moveToAnotherFileSystem()
{
    QFETCH(int, room);
    Pexa2310_recording r;
    startRecording(r);
    // Whole raw records: the raw CSV grows faster than the log.
    for (int i = 0; i < 2; ++i) {
        const streamingRawIQ_t record = raw(2048, 4, Pexa_2310_MODULATION_FSK, 0.5f + float(i));
        r.writeRawData(reinterpret_cast<const char *>(&record), int(sizeof record));
        r.writeRawIqCsv(&record, &record, false);
    }
    const Pexa2310_recording::RecordingFiles files = r.closeRecording();
    QVERIFY(files.valid && files.failure.isEmpty());
    const QByteArray log = readFile(files.log), csv = readFile(r.rawCsvFileName());
    // The per-file cap applies the same limit to both files, so the CSV must be clearly larger for
    // a limit to exist that passes the log and stops the CSV.
    QVERIFY(csv.size() > log.size() + 64 * 1024);
    // With a log of 200 KB and a CSV of 400 KB, room 1 is 192 KB, so the log fails 8 KB before its
    // end. Room 2 is 300 KB: as free space it holds the log and leaves 100 KB for the CSV, and as
    // a per-file cap it lies between the two sizes.
    const qint64 bytes[] = {log.size() + csv.size() + (1 << 20), log.size() - 8 * 1024,
                            log.size() + (csv.size() - log.size()) / 2};

    const QString mountPoint = m_tmp->filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    // The 2 MB on top exceed the 1 MB of slack in the largest case, so leaveFree() can bring the
    // free space down to the wanted amount in every row.
    SmallFileSystem disk(mountPoint, log.size() + csv.size() + (2 << 20));
    // Declared outside the branch so that the folder still exists when its contents are checked at
    // the end.
    std::unique_ptr<QTemporaryDir> elsewhere;
    QString folder = mountPoint;
    if (disk.isMounted()) {
        QVERIFY(disk.leaveFree(bytes[room], QStringLiteral("filler")));
    } else {
        const QString other = folderOnAnotherFileSystem(QFileInfo(files.log).absolutePath());
        if (other.isEmpty())
            QSKIP(qPrintable(disk.failure() + QStringLiteral(", and no folder on another file system")));
        elsewhere.reset(new QTemporaryDir(other + QStringLiteral("/pexa-move-XXXXXX")));
        QVERIFY(elsewhere->isValid());
        folder = elsewhere->path();
    }
    const QString target = folder + QStringLiteral("/run.log");
    const QString targetCsv = folder + QStringLiteral("/run_Raw.csv");
    m_dialogs->answerFileName(target);
    bool placed = false;
    {
        // The cap hits every file the process writes, so it lives in this scope only and is gone
        // before the results are checked. Room 0 needs none.
        std::unique_ptr<FileSizeLimit> cap;
        if (!disk.isMounted() && room > 0) {
            cap.reset(new FileSizeLimit(bytes[room]));
            if (!cap->isActive())
                QSKIP(qPrintable(disk.failure() + QStringLiteral(", and ") + cap->failure()));
        }
        // Must be registered before the move. Qt Test also fails the test if the announced warning
        // never comes, so this checks that the reason is logged.
        if (room > 0)   // the copy's failure, logged with its reason
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cannot move ")));
        placed = Pexa2310_recording::placeRecording(files, QString(), nullptr);
    }

    // Hidden files are listed too, so a partial copy under a hidden name would be noticed. The
    // pattern drops exactly "filler"; a name such as "filler2" would stay in the list.
    const QStringList besideFiller = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name)
                                         .filter(QRegularExpression(QStringLiteral("^(?!filler$)")));
    if (room == 0) {
        QVERIFY(placed);
        QVERIFY(m_dialogs->messages.isEmpty());
        QCOMPARE(readFile(target), log);
        QCOMPARE(readFile(targetCsv), csv);
        QCOMPARE(tempFiles(), QString());
        return;
    }
    // Nothing lost, nothing half-written under the chosen names, and the
    // user told what stayed where.
    QVERIFY(!placed);
    QCOMPARE(m_dialogs->messages.size(), 1);
    const DialogMessage &m = m_dialogs->messages.first();
    QCOMPARE(m.icon, QMessageBox::Critical);
    QCOMPARE(m.text, QStringLiteral("The recording could not be moved completely."));
    QVERIFY2(m.informativeText.contains(QDir::toNativeSeparators(r.rawCsvFileName())), qPrintable(m.informativeText));
    QCOMPARE(readFile(r.rawCsvFileName()), csv);
    QVERIFY(!QFileInfo::exists(targetCsv));
    // If the log fails, nothing remains at the target and both paths are reported. If only the CSV
    // fails, the log stays where it was moved, is not brought back, and is left out of the
    // message.
    if (room == 1) {
        QVERIFY(m.informativeText.contains(QDir::toNativeSeparators(files.log)));
        QCOMPARE(readFile(files.log), log);
        QCOMPARE(besideFiller, QStringList());
    } else {
        QVERIFY(!m.informativeText.contains(QDir::toNativeSeparators(files.log)));
        QCOMPARE(readFile(target), log);
        QCOMPARE(besideFiller, QStringList{QStringLiteral("run.log")});
    }
}

// The log's last buffered bytes cannot be written when it is closed: the
// recording is incomplete, so nothing asks for a name or says it was saved.
void TestRecorder::failedLastFlushIsNeverOffered()
{
    const QString mountPoint = m_tmp->filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(mountPoint));
    SmallFileSystem disk(mountPoint, 64 * 1024);
    std::unique_ptr<FileSizeLimit> cap;
    if (disk.isMounted()) {
        // The space is used up before the recorder starts, so the log can be created but its
        // content can't be stored.
        QVERIFY(disk.leaveFree(0, QStringLiteral("filler")));
        m_tempFolder->set(mountPoint);
    } else {
        // 64 bytes are too few even for the first two lines: the declaration takes 39 with its
        // line break, and the root element with its 19-character date passes the limit.
        cap.reset(new FileSizeLimit(64));
        if (!cap->isActive())
            QSKIP(qPrintable(disk.failure() + QStringLiteral(", and ") + cap->failure()));
    }
    Pexa2310_recording r;
    startRecording(r);   // the header fits in the file's buffer
    // The header is still in memory at this point, so no error can have shown yet; it appears when
    // closing writes the buffer out.
    QVERIFY(r.writeFailure().isEmpty());
    const QString log = r.fileName();
    const Pexa2310_recording::RecordingFiles files = r.closeRecording();
    cap.reset();
    // The two fields are independent: valid says that a recording was open, failure says that its
    // log is incomplete. A caller has to look at both.
    QVERIFY(files.valid);
    // The exact text is compared only for a full file system; under the size cap the system
    // reports a different error, so there it just has to be non-empty.
    if (disk.isMounted())
        QCOMPARE(files.failure, QStringLiteral("No space left on device"));
    QVERIFY(!files.failure.isEmpty());
    QVERIFY(!Pexa2310_recording::placeRecording(files, QString(), nullptr));
    QVERIFY(m_dialogs->fileCaptions.isEmpty());
    QVERIFY(m_dialogs->messages.isEmpty());
    QVERIFY(QFileInfo::exists(log));   // what was written stays
}

QTEST_MAIN(TestRecorder)
#include "tst_recorder.moc"
