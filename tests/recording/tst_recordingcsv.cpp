// The four CSV side files of a recording, compared with texts built here from
// the column rules: header once, row fields, number formats, the locale's
// 8-bit encoding (UTF-8 on this system, set so in init).
#include "pexa2310_recording.h"
#include "recordbuilders.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <memory>

using namespace records;

namespace {

// The rows without their leading time stamps, which are checked on their own.
QStringList rowsOf(const QString &fileName, QString *header)
{
    // Decoding as UTF-8 fits the codec that init sets; a test that switches the locale codec has
    // to look at the raw bytes instead.
    const QString text = QString::fromUtf8(readFile(fileName));
    // The last row must be closed by a line feed too. A file without one, an empty file included,
    // comes back as a single marker row that fails the caller's comparison, and header stays
    // untouched.
    if (!text.endsWith(QLatin1Char('\n')))
        return {QStringLiteral("no final line feed")};
    QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting "a\nb\n" gives "a", "b" and an empty string; the empty one is dropped so that it
    // does not count as a row.
    lines.removeLast();
    *header = lines.takeFirst();
    static const QRegularExpression stamp(QStringLiteral("^\\d{8}_\\d{6};"));
    QStringList rows;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = stamp.match(line);
        // The pattern is anchored at the start, so the captured length, 16 characters with the
        // semicolon, is also the offset of the first field. A line without a stamp keeps its place
        // behind a marker, so the row count stays right and the comparison shows the line.
        rows << (m.hasMatch() ? line.mid(m.capturedLength()) : QStringLiteral("no time stamp: ") + line);
    }
    return rows;
}

QString g(float v)
{
    // Six significant digits without trailing zeros: 0.1f gives 0.1 although its double value is
    // slightly larger, and 1234567 gives 1.23457e+06.
    return QString::number(double(v), 'g', 6);
}

} // namespace

class TestRecordingCsv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rawFileTakesColumnsAsLaidDown();
    void rawSampleCountIsLimitedToTheRecord();
    void detectionFileLengthFollowsTheProduct_data();
    void detectionFileLengthFollowsTheProduct();
    void targetListFilePadsMissingTargets();
    void rangeFileHeaderAndFormats();
    void noRecordingNoFiles();
    void degreeSignInTheLocaleEncoding_data();
    void degreeSignInTheLocaleEncoding();

private:
    // Declared in the order in which init creates them, so that plain destruction also runs
    // recorder, override, directory.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<TempFolderOverride> m_tempFolder;
    std::unique_ptr<Pexa2310_recording> m_recorder;
};

void TestRecordingCsv::init()
{
    // The locale codec is global to the process, which is why cleanup has to put it back.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    m_tmp.reset(new QTemporaryDir);
    // The override needs the path of the directory, and it must be in place before the recorder
    // creates its files, which are expected in that directory.
    m_tempFolder.reset(new TempFolderOverride(m_tmp->path()));
    m_recorder.reset(new Pexa2310_recording);
    m_recorder->createRecordFiles(QStringLiteral("2310"));
    QVERIFY(m_recorder->isOpen());
}

void TestRecordingCsv::cleanup()
{
    // Reverse order of init: the recorder goes while the override and the directory still exist,
    // and the directory, which deletes its contents, goes last.
    m_recorder.reset();
    m_tempFolder.reset();
    m_tmp.reset();
    // A null codec makes Qt return to the system's default.
    QTextCodec::setCodecForLocale(nullptr);
}

void TestRecordingCsv::rawFileTakesColumnsAsLaidDown()
{
    const streamingRawIQ_t first = raw(3, 2, 0, 0.125f);
    const streamingRawIQ_t second = raw(2, 2, 0, 1000.5f);
    // Its count of 5 differs from both written records, so a row taken from the wrong pointer
    // would have the wrong length as well as wrong values.
    const streamingRawIQ_t unused = raw(5, 2, 0, 7.0f);
    m_recorder->writeRawIqCsv(&first, &unused, false);
    m_recorder->writeRawIqCsv(&unused, &second, true);   // second-buffer product: record B

    QString header;
    const QStringList rows = rowsOf(m_recorder->rawCsvFileName(), &header);
    // Header of the first record's count (3), kept for the later row of 2 samples.
    QString expectedHeader = QStringLiteral("timestamp;");
    for (QChar letter : QStringLiteral("ABCD")) {
        for (int i = 0; i < 3; ++i)
            expectedHeader += QStringLiteral("IQ1%1_real_%2;").arg(letter).arg(i);
        for (int i = 0; i < 3; ++i)
            expectedHeader += QStringLiteral("IQ1%1_imag_%2;").arg(letter).arg(i);
    }
    QCOMPARE(header, expectedHeader);
    QCOMPARE(rows.size(), 2);

    // "real" is the float at byte 4 of each sample (Q), "imag" the one at byte 0 (I).
    auto expectedRow = [](const streamingRawIQ_t &r, int n) {
        // Read by byte offset and not through the struct's members, so the layout itself is
        // checked. After 4 leading bytes come four blocks of 16384 bytes, each 2048 samples of 8
        // bytes; block 1, sample 2, part 4 is at 4 + 16384 + 16 + 4 = 16408.
        const char *bytes = reinterpret_cast<const char *>(&r);
        QString row;
        for (int k = 0; k < 4; ++k) {
            for (int part : {4, 0}) {
                for (int i = 0; i < n; ++i) {
                    float v;
                    std::memcpy(&v, bytes + 4 + 16384 * k + 8 * i + part, 4);
                    row += g(v) + ";";
                }
            }
        }
        return row;
    };
    QCOMPARE(rows.at(0), expectedRow(first, 3));
    QCOMPARE(rows.at(1), expectedRow(second, 2));
    QCOMPARE(rows.at(0).split(';', Qt::SkipEmptyParts).size(), 4 * 2 * 3);
    // Literal numbers, independent of expectedRow: two values from byte 4 of the samples, then two
    // from byte 0.
    QVERIFY(rows.at(1).startsWith(QStringLiteral("-1001;-1002;1000.5;1001.5;")));

    // A count of 256 gives 2048 values per row.
    const streamingRawIQ_t big = raw(256, 2, 0, 0.0f);
    // The flag selects the first record, so the second pointer may be null. The row is the third
    // in the file and longer than the header, which still has the 3 samples of the first write.
    m_recorder->writeRawIqCsv(&big, nullptr, false);
    QCOMPARE(rowsOf(m_recorder->rawCsvFileName(), &header).at(2).split(';', Qt::SkipEmptyParts).size(), 2048);
}

void TestRecordingCsv::rawSampleCountIsLimitedToTheRecord()
{
    // Only the low 16 bits count, and never more samples than the record has.
    streamingRawIQ_t r = raw(0x10000u + 5000u, 2, 0, 0.0f);
    // The count is 70536, whose low 16 bits are 5000. That exceeds the 2048 samples of a block, so
    // 2048 are written, with eight values for each: 16384 in the row.
    m_recorder->writeRawIqCsv(&r, nullptr, false);
    QString header;
    const QStringList rows = rowsOf(m_recorder->rawCsvFileName(), &header);
    QCOMPARE(rows.at(0).split(';', Qt::SkipEmptyParts).size(), 8 * 2048);
    // One more than the row, for the timestamp column, because rowsOf has cut the stamp from the
    // rows only.
    QCOMPARE(header.split(';', Qt::SkipEmptyParts).size(), 1 + 8 * 2048);
}

void TestRecordingCsv::detectionFileLengthFollowsTheProduct_data()
{
    QTest::addColumn<bool>("secondBuffer");
    QTest::addColumn<int>("values");
    QTest::newRow("first buffer") << false << 256;
    QTest::newRow("second buffer") << true << 2048;
}

void TestRecordingCsv::detectionFileLengthFollowsTheProduct()
{
    QFETCH(bool, secondBuffer);
    QFETCH(int, values);
    const streamingDetection_t a = detection(16, 10);      // the bin count does not matter
    const streamingDetection_t b = detection(2048, -300);
    m_recorder->writeDetectionCsv(&a, &b, secondBuffer);
    // The second write shows that the header is not repeated. Both rows compare equal even if the
    // clock moved on between them, since rowsOf removes the stamps.
    m_recorder->writeDetectionCsv(&a, &b, secondBuffer);

    QString header;
    const QStringList rows = rowsOf(m_recorder->detectionCsvFileName(), &header);
    QString expectedHeader = QStringLiteral("timestamp;");
    QString expectedRow;
    const streamingDetection_t &used = secondBuffer ? b : a;
    for (int i = 0; i < values; ++i) {
        expectedHeader += QStringLiteral("Value_%1;").arg(i);
        expectedRow += QString::number(used.payload.firstValue[i]) + ";";
    }
    QCOMPARE(header, expectedHeader);
    QCOMPARE(rows, QStringList({expectedRow, expectedRow}));
}

void TestRecordingCsv::targetListFilePadsMissingTargets()
{
    streamingTargetList_t t = targetList(2, 3, 1.0f);
    t.payload.targets[0].velocity = 0.1f;
    t.payload.targets[0].range = 1234567.0f;
    m_recorder->writeTargetListCsv(&t, 2);
    const streamingTargetList_t none = targetList(3, 0, 5.0f);
    m_recorder->writeTargetListCsv(&none, 3);

    const QByteArray bytes = readFile(m_recorder->targetListCsvFileName());
    QVERIFY(bytes.contains("T_0_angle_\xc2\xb0;"));   // the degree sign in UTF-8

    QString header;
    const QStringList rows = rowsOf(m_recorder->targetListCsvFileName(), &header);
    QString expectedHeader = QStringLiteral("timestamp;outputnumer;");
    // A single arg() call replaces all four %1 of the group, so 30 groups give 120 columns after
    // the two leading ones.
    for (int i = 0; i < 30; ++i)
        expectedHeader += QStringLiteral("T_%1_signal_db;T_%1_velocity_m/s;T_%1_range_m;T_%1_angle_\u00B0;").arg(i);
    QCOMPARE(header, expectedHeader);

    QString first = QStringLiteral("2;");
    for (int i = 0; i < 3; ++i) {
        const tp_target_list_t &x = t.payload.targets[i];
        first += g(x.signal) + ";" + g(x.velocity) + ";" + g(x.range) + ";" + g(x.angle) + ";";
    }
    for (int i = 3; i < 30; ++i)
        first += QStringLiteral("0;0;0;0;");
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0), first);
    QVERIFY(rows.at(0).startsWith(QStringLiteral("2;40.5;0.1;1.23457e+06;-3;")));
    // A list without targets still gives a full row, so the column count does not depend on the
    // number of targets.
    QCOMPARE(rows.at(1), QStringLiteral("3;") + QStringLiteral("0;0;0;0;").repeated(30));
}

void TestRecordingCsv::rangeFileHeaderAndFormats()
{
    const streamingRangeList_t a = rangeList(1234.567f, 21.6f), b = rangeList(-0.004f, -3.4f);
    m_recorder->writeRangeCsv(&a);
    m_recorder->writeRangeCsv(&b);
    const QByteArray bytes = readFile(m_recorder->rangeListCsvFileName());
    // The literal is split before the C because C is a hex digit and would otherwise be read as
    // part of the \xb0 escape.
    QVERIFY(bytes.startsWith("timestamp;range/mm;temperature/\xc2\xb0" "C\n"));
    QString header;
    const QStringList rows = rowsOf(m_recorder->rangeListCsvFileName(), &header);
    QCOMPARE(header, QStringLiteral("timestamp;range/mm;temperature/\u00B0C"));
    // Two decimals for the range, none for the temperature. The sign survives rounding to zero, so
    // -0.004 gives -0.00. Rows end with a semicolon, the header does not.
    QCOMPARE(rows, QStringList({QStringLiteral("1234.57;22;"), QStringLiteral("-0.00;-3;")}));
}

void TestRecordingCsv::noRecordingNoFiles()
{
    // A recorder that never started has no CSV names and writes nothing.
    Pexa2310_recording idle;
    const streamingRangeList_t r = rangeList(1.0f, 2.0f);
    idle.writeRangeCsv(&r);
    QVERIFY(idle.rangeListCsvFileName().isEmpty());
    // The recorder from init has written no row yet, so its CSV files must not exist either; they
    // come with the first write.
    QCOMPARE(QDir(m_tmp->path()).entryList(QDir::Files).size(), 1);   // only the open log
}

// The headers with a degree sign, as a spreadsheet of a system with that
// locale encoding reads them: one byte B0h in Latin-1, C2h B0h in UTF-8.
void TestRecordingCsv::degreeSignInTheLocaleEncoding_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<bool>("targets");   // else the range file
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("Latin-1, targets") << QByteArray("ISO-8859-1") << true << QByteArray("T_0_angle_\xb0;");
    QTest::newRow("Latin-1, range") << QByteArray("ISO-8859-1") << false << QByteArray("temperature/\xb0" "C\n");
    QTest::newRow("Windows-1252, range") << QByteArray("windows-1252") << false << QByteArray("temperature/\xb0" "C\n");
    QTest::newRow("UTF-8, targets") << QByteArray("UTF-8") << true << QByteArray("T_0_angle_\xc2\xb0;");
    QTest::newRow("UTF-8, range") << QByteArray("UTF-8") << false << QByteArray("temperature/\xc2\xb0" "C\n");
}

void TestRecordingCsv::degreeSignInTheLocaleEncoding()
{
    QFETCH(QByteArray, codec);
    QFETCH(bool, targets);
    QFETCH(QByteArray, expected);
    QTextCodec *locale = QTextCodec::codecForName(codec);
    // Checked before use, because passing null on would quietly select the system's default codec.
    QVERIFY(locale);
    // Set after init has started the recording but before the first write, which is when the
    // header is written.
    QTextCodec::setCodecForLocale(locale);
    QString name;
    if (targets) {
        const streamingTargetList_t t = targetList(1, 1, 1.0f);
        m_recorder->writeTargetListCsv(&t, 1);
        name = m_recorder->targetListCsvFileName();
    } else {
        const streamingRangeList_t r = rangeList(1.0f, 2.0f);
        m_recorder->writeRangeCsv(&r);
        name = m_recorder->rangeListCsvFileName();
    }
    // Compared as bytes: rowsOf would decode a lone B0h as invalid UTF-8 and lose it.
    const QByteArray bytes = readFile(name);
    QVERIFY2(bytes.contains(expected), bytes.left(120).toHex(' ').constData());
    QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));   // no byte-order mark
}

QTEST_GUILESS_MAIN(TestRecordingCsv)
#include "tst_recordingcsv.moc"
