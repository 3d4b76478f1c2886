// The two file readers against hostile files: one token of 1.1 G characters
// (written out, never held in memory), long tokens of every kind, a million
// elements, 120,000 attributes on one element, and a FIFO. A process of its
// own, so that its peak memory is that of these cases.
#include "parameterfilereader.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_playback.h"
#include "qringbuffer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qint64 hugeToken = 1100 * 1000 * 1000;   // characters
constexpr double memoryBoundMb = 200;
#ifdef __SANITIZE_ADDRESS__
// AddressSanitizer's own bookkeeping of many small blocks is larger than they are.
constexpr bool smallBlocksMeasured = false;
#else
constexpr bool smallBlocksMeasured = true;
#endif

double peakMb()
{
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

// head, count times c, tail: the middle streamed in blocks.
bool writeStreamed(const QString &name, const QByteArray &head, qint64 count, char c, const QByteArray &tail)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(head) != head.size())
        return false;
    const QByteArray block(1 << 20, c);
    for (qint64 left = count; left > 0;) {
        const qint64 n = qMin<qint64>(left, block.size());
        if (file.write(block.constData(), n) != n)
            return false;
        left -= n;
    }
    return file.write(tail) == tail.size() && file.flush();
}

const QByteArray logHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Recording date=\"2024_01_02_03:04:05\">\n"
                           "    <ProductInformation ProductCode=\"2310\"/>\n";
const QByteArray logTail = "</Recording>\n";
const QByteArray configHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config date=\"2024_01_02_03:04:05\" "
                              "Version=\"2.0\">\n    <ProductInformation ProductCode=\"2310\"/>\n";
const QByteArray configTail = "</Config>\n";

// One row per reader.
void addReaderRows()
{
    QTest::addColumn<bool>("log");
    QTest::newRow("log") << true;
    QTest::newRow("parameter file") << false;
}

// Around a run of characters: the start and end of one token of each kind,
// inside a frame element of a log or a section element of a parameter file.
struct Kind {
    const char *name;
    QByteArray before, after;
};
const Kind kinds[] = {
    {"text", "<S>", "</S>\n"},
    {"CDATA section", "<S><![CDATA[", "]]></S>\n"},
    {"attribute value", "<S a=\"", "\"/>\n"},
    {"comment", "<!--", "-->\n"},
    {"processing instruction", "<?S ", "?>\n"},
};

} // namespace

class TestBoundedReaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void longTokensAreRefused_data();
    void longTokensAreRefused();
    void hugeTokensAreRefusedInBoundedMemory_data();
    void hugeTokensAreRefusedInBoundedMemory();
    void millionElementsReadInBoundedMemory();
    void manyAttributesAreRefusedAtOnce_data();
    void manyAttributesAreRefusedAtOnce();
    void fifoIsRefusedAtOnce_data();
    void fifoIsRefusedAtOnce();

private:
    // Whether the reader took the file: playback opened it, or the
    // parameter-file reader read its section.
    bool readsAsLog(const QString &name);
    bool readsAsParameterFile(const QString &name);
    bool reads(bool log, const QString &name) { return log ? readsAsLog(name) : readsAsParameterFile(name); }

    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<qRingBuffer> m_ring;
    std::unique_ptr<Pexa2310_playBack> m_engine;
};

void TestBoundedReaders::initTestCase()
{
    registerLinkMetaTypes();
}

void TestBoundedReaders::init()
{
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(m_tmp->isValid());
    m_ring.reset(new qRingBuffer(Pexa2310_RS232_RING_CAPACITY));
    m_engine.reset(new Pexa2310_playBack(QThread::currentThread(), m_ring.get()));
}

void TestBoundedReaders::cleanup()
{
    m_engine.reset();
    m_ring.reset();
    m_tmp.reset();
}

bool TestBoundedReaders::readsAsLog(const QString &name)
{
    QSignalSpy errors(m_engine.get(), &Pexa2310_playBack::signalPlaybackError);
    QSignalSpy opened(m_engine.get(), &Pexa2310_playBack::signalNewFileOpen);
    m_engine->slotPlaybackOpenFile(name);
    return opened.count() == 1 && errors.isEmpty();
}

bool TestBoundedReaders::readsAsParameterFile(const QString &name)
{
    QList<ParameterElement> elements;
    return readParameterElements(name, {QStringLiteral("S")}, &elements);
}

void TestBoundedReaders::longTokensAreRefused_data()
{
    QTest::addColumn<bool>("log");
    QTest::addColumn<int>("kind");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("read");
    const qint64 logBound = PlaybackFrameIndex::maxToken, configBound = 64 * 1024;
    for (int k = 0; k < int(sizeof kinds / sizeof *kinds); ++k) {
        const QString kind = QLatin1String(kinds[k].name);
        QTest::newRow(qPrintable("log, " + kind + " within the bound")) << true << k << logBound - 8192 << true;
        QTest::newRow(qPrintable("log, " + kind + " past the bound")) << true << k << logBound + 32768 << false;
        QTest::newRow(qPrintable("parameter file, " + kind + " within the bound"))
            << false << k << configBound - 8192 << true;
        QTest::newRow(qPrintable("parameter file, " + kind + " past the bound"))
            << false << k << configBound + 32768 << false;
    }
}

// A token as long as a reader accepts is read like any other; one past it
// refuses the file as a broken one.
void TestBoundedReaders::longTokensAreRefused()
{
    QFETCH(bool, log);
    QFETCH(int, kind);
    QFETCH(qint64, length);
    QFETCH(bool, read);
    const QString name = m_tmp->filePath(QStringLiteral("long.xml"));
    QVERIFY(writeStreamed(name, (log ? logHead : configHead) + kinds[kind].before, length, 'A',
                          kinds[kind].after + (log ? logTail : configTail)));
    if (!log && !read)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "section S not read: a single XML token is longer than 65536 bytes$")));
    QCOMPARE(reads(log, name), read);
}

void TestBoundedReaders::hugeTokensAreRefusedInBoundedMemory_data()
{
    QTest::addColumn<bool>("log");
    QTest::newRow("log, CDATA section of a frame") << true;
    QTest::newRow("parameter file, attribute value") << false;
}

void TestBoundedReaders::hugeTokensAreRefusedInBoundedMemory()
{
    QFETCH(bool, log);
    const qint64 needed = hugeToken + (64 << 20);
    if (QStorageInfo(m_tmp->path()).bytesAvailable() < needed)
        QSKIP("the temporary folder has no room for a file of 1.1 GB");
    const QString name = m_tmp->filePath(QStringLiteral("huge.xml"));
    const Kind frame{"", "<RawData time=\"10:00:00:000\"><![CDATA[", "]]></RawData>\n"};
    const Kind &kind = log ? frame : kinds[2];
    QVERIFY(writeStreamed(name, (log ? logHead : configHead) + kind.before, hugeToken, 'A',
                          kind.after + (log ? logTail : configTail)));
    if (!log)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("section S not read: ")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!reads(log, name));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));   // stops at the bound
    qInfo("peak %.1f MB", peakMb());
    QVERIFY2(peakMb() < memoryBoundMb, qPrintable(QString::number(peakMb())));
}

void TestBoundedReaders::millionElementsReadInBoundedMemory()
{
    constexpr int count = 1000000;
    const QString name = m_tmp->filePath(QStringLiteral("million.vpf"));
    {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray body = configHead;
        for (int i = 0; i < count; ++i)
            body += "<S a=\"" + QByteArray::number(i % 10) + "\"/>\n";
        body += configTail;
        QVERIFY(file.write(body) == body.size());
    }
    QList<ParameterElement> elements;
    QVERIFY(readParameterElements(name, {QStringLiteral("S")}, &elements));
    QCOMPARE(elements.size(), count);
    QCOMPARE(elements.at(123457).attributes.value(QStringLiteral("a")).toString(), QStringLiteral("7"));
    int last = -1;
    QVERIFY(lastIntAttribute(elements, QStringLiteral("a"), &last));
    QCOMPARE(last, (count - 1) % 10);
    qInfo("peak %.1f MB", peakMb());
    if (smallBlocksMeasured)
        QVERIFY2(peakMb() < memoryBoundMb, qPrintable(QString::number(peakMb())));
}

void TestBoundedReaders::manyAttributesAreRefusedAtOnce_data()
{
    addReaderRows();
}

// Checking 120,000 attribute names against each other would take most of a
// minute; the start tag is refused long before.
void TestBoundedReaders::manyAttributesAreRefusedAtOnce()
{
    QFETCH(bool, log);
    QByteArray tag = "<S";
    for (int i = 0; i < 120000; ++i)
        tag += " a" + QByteArray::number(i) + "=\"\"";
    tag += "/>\n";
    const QString name = m_tmp->filePath(QStringLiteral("attributes.xml"));
    QVERIFY(writeStreamed(name, (log ? logHead : configHead) + tag, 0, ' ', log ? logTail : configTail));
    if (!log)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("section S not read: ")));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!reads(log, name));
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestBoundedReaders::fifoIsRefusedAtOnce_data()
{
    addReaderRows();
}

// Opening a FIFO for reading waits for a writer. Should a reader do so, a
// writer turns up after 5 s, so that the test fails instead of hanging.
void TestBoundedReaders::fifoIsRefusedAtOnce()
{
    QFETCH(bool, log);
    const QString name = m_tmp->filePath(QStringLiteral("fifo.vpf"));
    const QByteArray path = QFile::encodeName(name);
    QVERIFY(::mkfifo(path.constData(), 0600) == 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int waited = 0; !done.load() && waited < 500; ++waited)
            ::usleep(10000);
        while (!done.load()) {
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            ::usleep(10000);
        }
    });
    if (!log)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("section S not read: not a regular file$")));
    QElapsedTimer clock;
    clock.start();
    const bool read = reads(log, name);
    const qint64 elapsed = clock.elapsed();
    done.store(true);
    writer.join();
    QVERIFY(!read);
    QVERIFY2(elapsed < 1000, qPrintable(QString::number(elapsed)));
}

QTEST_GUILESS_MAIN(TestBoundedReaders)
#include "tst_boundedreaders.moc"
