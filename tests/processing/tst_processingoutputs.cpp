// What the processing thread sends past the plot ring: range values for the
// range display (the "not measured" rule, the smoothing), the range log with
// its period, line format and names, and the raw-data broadcast in parts,
// received on 127.0.0.1 only.
#include "processingfixture.h"
#include "rawdatabroadcast.h"

#include <QDir>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtEndian>

using namespace records;

namespace {

// Shows up in file names as 2024-03-05_06-07-08 and in log lines as 2024.03.05 06:07:08:009. The
// milliseconds appear in the line but not in the name, and as this time stands still, two
// activations in one test get the same stamp.
const QDateTime kFixedTime(QDate(2024, 3, 5), QTime(6, 7, 8, 9));

// Overwrites values[0] and values[1] after rangeList has filled the record, so the remaining
// values keep what that helper gave them.
streamingRangeList_t rangeValues(float combined, float sixPort, float absolute, float temperature)
{
    streamingRangeList_t r = rangeList(absolute, temperature);
    r.values[0] = combined;
    r.values[1] = sixPort;
    return r;
}

// Looks in the current folder, which init() points at a new temporary folder, so the expected file
// counts are exact.
QStringList logFiles()
{
    return QDir::current().entryList({QStringLiteral("*_logging.csv")}, QDir::Files, QDir::Name);
}

QStringList lines(const QString &file)
{
    const QString text = QString::fromUtf8(readFile(file));
    QStringList l = text.split(QLatin1Char('\n'));
    // Text that ends in a newline splits into one empty string too many: "a\nb\n" gives a, b and
    // an empty one. Dropping it makes the size the number of lines written, and 0 for an empty
    // file.
    if (!l.isEmpty() && l.last().isEmpty())
        l.removeLast();
    return l;
}

} // namespace

// The thread is started in init() for every test, with a new working folder, product and clock, so
// a test only sets the state and the outputs it looks at. The fixture's spies and counters are
// then compared with exact numbers.
class TestProcessingOutputs : public QObject
{
    Q_OBJECT

    ProcessingFixture f;
    std::unique_ptr<QTemporaryDir> folder;
    QString previousFolder;

    // One range list, taken before the next is written (two waiting are dropped).
    void sendRange(const streamingRangeList_t &r)
    {
        // Read before the write: the thread may take the record at once, and a count read
        // afterwards could include it already and make the wait expect one more.
        const quint64 seen = f.thread->counters().recordsSeen;
        f.write(r);
        QVERIFY(f.waitSeen(seen + 1));
    }

private slots:
    void init();
    void cleanup();

    void notMeasuredRule_data();
    void notMeasuredRule();
    void absoluteFilterAlpha();
    void logPeriod_data();
    void logPeriod();
    void logLineIsExact();
    void logIsUtf8WhateverTheLocale();
    void twoActivationsInOneSecondKeepBothLogs();
    void logOffWritesNothing();
    void unopenableLogIsReported();
    void broadcastReassembles();
    void broadcastOffSendsNothing();
    void broadcastPortRules();
};

void TestProcessingOutputs::init()
{
    registerProcessingMetaTypes();
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    previousFolder = QDir::currentPath();
    QDir::setCurrent(folder->path());   // the range log goes to the working folder
    f.start();
    f.thread->slotSetProductInfo(Pexa_2340);
    f.thread->setClock([] { return kFixedTime; });
}

void TestProcessingOutputs::cleanup()
{
    // The order matters: the thread ends first, so that nothing is still logging, then the process
    // leaves the folder, and then the folder is deleted. Some platforms refuse to remove a folder
    // that is still the current one.
    f.finish();
    QDir::setCurrent(previousFolder);
    folder.reset();
}

void TestProcessingOutputs::notMeasuredRule_data()
{
    QTest::addColumn<float>("absolute");
    QTest::addColumn<QList<double>>("display");

    // After a first measured list (combined 10, six-port 100, absolute 1000):
    // the second has combined 20, six-port 200. Filters: y += 0.5 (x - y).
    QTest::newRow("999000 is measured") << 999000.0f << QList<double>{150, 20, 999000, 15, 500000};
    // Above the limit both smoothed ranges become 0 and the six-port value comes through
    // unsmoothed, 200 instead of 150. A float of this size still holds the half exactly, so the
    // row really lies beyond the limit.
    QTest::newRow("999000.5 is not") << 999000.5f << QList<double>{200, 20, 999000.5, 0, 0};
}

void TestProcessingOutputs::notMeasuredRule()
{
    QFETCH(float, absolute);
    QFETCH(QList<double>, display);
    f.thread->setState(Pexa2310_STREAMING_RANGE_LIST);
    sendRange(rangeValues(10, 100, 1000, 20));
    sendRange(rangeValues(20, 200, absolute, 21));

    QCOMPARE(f.rangeDisplay->count(), 2);
    QCOMPARE(f.rangeList->count(), 2);
    const QList<QVariant> first = f.rangeDisplay->at(0);
    QCOMPARE(first.at(0).toDouble(), 100.0);   // the first value sets a filter
    QCOMPARE(first.at(4).toDouble(), 1000.0);
    const QList<QVariant> second = f.rangeDisplay->at(1);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(second.at(i).toDouble(), display.at(i));
    // Values 3..8 as received.
    const streamingRangeList_t sent = rangeValues(20, 200, absolute, 21);
    const QList<QVariant> list = f.rangeList->at(1);
    // The signal carries six values, and its index 0 is values[3] of the record.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(list.at(i).toDouble(), double(sent.values[3 + i]));
    // A range list reaches the display through signals alone; no record goes into the plot ring.
    QCOMPARE(f.plotted->count(), 0);
    QCOMPARE(f.plot->bytesStored(), quint64(0));
}

void TestProcessingOutputs::absoluteFilterAlpha()
{
    f.thread->setState(Pexa2310_STREAMING_RANGE_LIST);
    // The slot takes percent. From 1000 to 2000 the absolute filter moves by a quarter, to 1250,
    // while the combined range goes from 0 to 100 by half, to 50.
    f.thread->slotSetAlphaFilterAbsolute(25);   // alpha 0.25 for the absolute range only
    sendRange(rangeValues(0, 0, 1000, 20));
    sendRange(rangeValues(100, 0, 2000, 20));
    const QList<QVariant> d = f.rangeDisplay->at(1);
    QCOMPARE(d.at(4).toDouble(), 1250.0);
    QCOMPARE(d.at(3).toDouble(), 50.0);   // the combined range keeps 0.5
}

void TestProcessingOutputs::logPeriod_data()
{
    QTest::addColumn<uint>("period");
    QTest::addColumn<int>("lists");
    QTest::addColumn<QStringList>("temperatures");

    // The period is the number of lists skipped before one is logged, so 3 logs every fourth. The
    // 13th list shows that nothing is written early; the next line would be due at the 16th.
    QTest::newRow("period 3: after the 4th, 8th, 12th") << 3u << 13 << QStringList{"4", "8", "12"};
    QTest::newRow("period 0: every list") << 0u << 3 << QStringList{"1", "2", "3"};
}

void TestProcessingOutputs::logPeriod()
{
    QFETCH(uint, period);
    QFETCH(int, lists);
    QFETCH(QStringList, temperatures);
    f.thread->setState(Pexa2310_STREAMING_RANGE_LIST);
    f.thread->slotActivateLogging(true, period);
    for (int i = 1; i <= lists; ++i)
        sendRange(rangeValues(0, 0, 500, float(i)));
    f.thread->slotActivateLogging(false, 0);

    QCOMPARE(logFiles().size(), 1);
    QStringList logged;
    for (const QString &line : lines(logFiles().first()))
        logged << line.section(QLatin1Char(';'), 3, 3);
    QCOMPARE(logged, temperatures);
}

void TestProcessingOutputs::logLineIsExact()
{
    f.thread->setState(Pexa2310_STREAMING_RANGE_LIST);
    f.thread->slotActivateLogging(true, 0);
    sendRange(rangeValues(0, 0, 1234.5f, 21.4f));
    f.thread->slotActivateLogging(false, 0);

    QCOMPARE(logFiles(), QStringList{QStringLiteral("2024-03-05_06-07-08_Pexa-2340_logging.csv")});
    // The range is written with two decimals and the temperature without any. The literal is split
    // before the C because a hex escape would otherwise take that letter as another digit.
    QCOMPARE(readFile(logFiles().first()), QByteArray("2024.03.05 06:07:08:009;1234.50;mm;21;\xC2\xB0" "C\n"));
}

void TestProcessingOutputs::logIsUtf8WhateverTheLocale()
{
    QTextCodec *const previous = QTextCodec::codecForLocale();
    // With this codec the degree sign would be the single byte B0; the log must still hold the two
    // UTF-8 bytes C2 B0.
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("ISO-8859-1"));
    f.thread->setState(Pexa2310_STREAMING_RANGE_LIST);
    f.thread->slotActivateLogging(true, 0);
    sendRange(rangeValues(0, 0, 1234.5f, 21.4f));
    f.thread->slotActivateLogging(false, 0);
    // The codec holds for the whole process, so it is put back before the checks, as a failing
    // check leaves the function at once.
    QTextCodec::setCodecForLocale(previous);

    QCOMPARE(logFiles().size(), 1);
    QVERIFY(readFile(logFiles().first()).endsWith(";21;\xC2\xB0" "C\n"));
}

void TestProcessingOutputs::twoActivationsInOneSecondKeepBothLogs()
{
    f.thread->setState(Pexa2310_STREAMING_RANGE_LIST);
    f.thread->slotActivateLogging(true, 0);
    sendRange(rangeValues(0, 0, 100, 1));
    // Logging is still on here. The second call must move to a new file with a number in its name,
    // and leave the first with its one line.
    f.thread->slotActivateLogging(true, 0);   // same second: same time stamp
    sendRange(rangeValues(0, 0, 100, 2));
    f.thread->slotActivateLogging(false, 0);

    const QStringList files = logFiles();
    // Sorted by name the second log comes first, because the digit 2 sorts before the P of the
    // product name. Hence files.at(1) holds list 1 and files.at(0) list 2.
    QCOMPARE(files, (QStringList{QStringLiteral("2024-03-05_06-07-08_2_Pexa-2340_logging.csv"),
                                 QStringLiteral("2024-03-05_06-07-08_Pexa-2340_logging.csv")}));
    QCOMPARE(lines(files.at(1)).size(), 1);
    QCOMPARE(lines(files.at(1)).first().section(QLatin1Char(';'), 3, 3), QStringLiteral("1"));
    QCOMPARE(lines(files.at(0)).size(), 1);
    QCOMPARE(lines(files.at(0)).first().section(QLatin1Char(';'), 3, 3), QStringLiteral("2"));
}

void TestProcessingOutputs::logOffWritesNothing()
{
    f.thread->setState(Pexa2310_STREAMING_RANGE_LIST);
    f.thread->slotActivateLogging(true, 0);
    f.thread->slotActivateLogging(false, 0);
    sendRange(rangeValues(0, 0, 100, 1));
    // Activating creates the file at once, so one empty log remains though no list was written
    // while logging was on.
    QCOMPARE(logFiles().size(), 1);
    QVERIFY(readFile(logFiles().first()).isEmpty());
    QCOMPARE(f.rangeDisplay->count(), 1);   // the range values go on
}

void TestProcessingOutputs::unopenableLogIsReported()
{
    const QString gone = folder->filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkdir(gone));
    QDir::setCurrent(gone);
    QVERIFY(QDir().rmdir(gone));   // the working folder no longer exists
    f.thread->setState(Pexa2310_STREAMING_RANGE_LIST);
    // Has to be registered before the activation that prints it; the test also fails if the
    // warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^cant open file")));
    f.thread->slotActivateLogging(true, 0);
    sendRange(rangeValues(0, 0, 100, 1));
    QCOMPARE(f.rangeDisplay->count(), 1);   // the range values go on
    QCOMPARE(f.rangeList->count(), 1);
}

void TestProcessingOutputs::broadcastReassembles()
{
    QUdpSocket receiver;
    // Port 0 lets the system choose a free port, which localPort() then reports to the sender.
    QVERIFY(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QVERIFY(f.thread->setRawDataBroadcastDestination(QHostAddress::LocalHost));
    QVERIFY(f.thread->setRawDataBroadcast(true, receiver.localPort()));
    f.thread->slotSetProductInfo(Pexa_8640);   // a second-buffer product: raw buffer B goes out
    f.thread->setState(Pexa2310_STREAMING_RAW_IQ);
    const streamingRawIQ_t in = raw(2048, 2, Pexa_2310_MODULATION_FSK, 3.0f);
    f.write(in);
    QVERIFY(f.waitSeen(1));

    const int parts = rawbroadcast::partCount(int(sizeof in));
    QCOMPARE(parts, 9);
    // Filled by part index rather than by arrival, so the order of the datagrams does not matter.
    QByteArray whole(int(sizeof in), '\0');
    QVector<bool> seen(parts, false);
    quint32 sequence = 0;
    for (int received = 0; received < parts;) {
        if (!receiver.hasPendingDatagrams())
            QVERIFY(receiver.waitForReadyRead(2000));
        while (receiver.hasPendingDatagrams()) {
            QByteArray d(int(receiver.pendingDatagramSize()), '\0');
            QCOMPARE(receiver.readDatagram(d.data(), d.size()), qint64(d.size()));
            QVERIFY(d.size() > rawbroadcast::headerSize);
            QCOMPARE(d.left(4), QByteArray("PXIQ"));
            // Header layout, little-endian: four bytes of mark, the sequence number at 4, the part
            // index at 8 and the number of parts at 10. The payload starts at headerSize.
            const quint32 seq = qFromLittleEndian<quint32>(d.constData() + 4);
            const int index = qFromLittleEndian<quint16>(d.constData() + 8);
            QCOMPARE(int(qFromLittleEndian<quint16>(d.constData() + 10)), parts);
            if (received == 0)
                sequence = seq;
            QCOMPARE(seq, sequence);
            // Checked before the index is used as an offset: it must lie inside the buffer, and no
            // part may come twice, or the count of received parts would end the loop with a gap.
            QVERIFY(index < parts && !seen[index]);
            seen[index] = true;
            const int offset = index * rawbroadcast::partPayload;
            // Every part but the last is full; the last carries what remains of the record.
            QCOMPARE(d.size() - rawbroadcast::headerSize, qMin(rawbroadcast::partPayload, whole.size() - offset));
            std::memcpy(whole.data() + offset, d.constData() + rawbroadcast::headerSize,
                        size_t(d.size() - rawbroadcast::headerSize));
            ++received;
        }
    }
    QCOMPARE(whole, bytesOf(in));
    QCOMPARE(f.thread->counters().broadcastFailures, 0ull);
}

void TestProcessingOutputs::broadcastOffSendsNothing()
{
    QUdpSocket receiver;
    QVERIFY(receiver.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QVERIFY(f.thread->setRawDataBroadcastDestination(QHostAddress::LocalHost));
    // Switched on first so that the receiver's port is really set; silence afterwards is then due
    // to the switch and not to a wrong port.
    QVERIFY(f.thread->setRawDataBroadcast(true, receiver.localPort()));
    QVERIFY(f.thread->setRawDataBroadcast(false, receiver.localPort()));
    f.thread->setState(Pexa2310_STREAMING_RAW_IQ);
    f.write(raw(256, 2, Pexa_2310_MODULATION_FSK, 1.0f));
    QVERIFY(f.waitSeen(1));
    QCOMPARE(f.plotted->count(), 1);   // sending happens before the plot ring: it would be here by now
    QVERIFY(!receiver.waitForReadyRead(100));
    QVERIFY(!receiver.hasPendingDatagrams());
}

void TestProcessingOutputs::broadcastPortRules()
{
    Pexa2310_Thread_Processing &t = *f.thread;
    QCOMPARE(t.rawDataBroadcastPort(), quint16(45454));
    QCOMPARE(t.rawDataBroadcastDestination(), QHostAddress(QHostAddress::Broadcast));
    QVERIFY(!t.rawDataBroadcastEnabled());

    QVERIFY(!t.setRawDataBroadcast(true, 65536));   // refused: nothing changes
    QVERIFY(!t.rawDataBroadcastEnabled());
    QCOMPARE(t.rawDataBroadcastPort(), quint16(45454));

    QVERIFY(t.setRawDataBroadcast(true, 50000));
    QCOMPARE(t.rawDataBroadcastPort(), quint16(50000));
    // A port of -1 is not refused like 65536: the call succeeds and keeps 50000.
    QVERIFY(t.setRawDataBroadcast(true, -1));   // enabled on the previous port
    QVERIFY(t.rawDataBroadcastEnabled());
    QCOMPARE(t.rawDataBroadcastPort(), quint16(50000));
    QVERIFY(t.setRawDataBroadcast(false, 40000));   // the port is taken only when enabling
    QVERIFY(!t.rawDataBroadcastEnabled());
    QCOMPARE(t.rawDataBroadcastPort(), quint16(50000));

    // An IPv6 destination is refused and the earlier address stays.
    QVERIFY(!t.setRawDataBroadcastDestination(QHostAddress(QStringLiteral("::1"))));
    QCOMPARE(t.rawDataBroadcastDestination(), QHostAddress(QHostAddress::Broadcast));
}

QTEST_GUILESS_MAIN(TestProcessingOutputs)
#include "tst_processingoutputs.moc"
