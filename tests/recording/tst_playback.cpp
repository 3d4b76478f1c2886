// Playback engine in the test's own thread: header signals, frame decoding
// (with the two earlier formats), stepping, rewind, the timer, error codes,
// and the ring that only ever receives whole records.
#include "pexa2310_metatypes.h"
#include "pexa2310_playback.h"
#include "pexa2310_recording.h"
#include "qringbuffer.h"
#include "recordbuilders.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace records;

namespace {

// Base64 text holds only letters, digits, '+', '/' and '=', so the payload can never end the CDATA
// section early. %1 fills both the opening and the closing tag; the time is fixed.
QString frameXml(const QString &tag, const QByteArray &bytes)
{
    return QStringLiteral("    <%1 time=\"10:00:00:000\"><![CDATA[%2]]></%1>\n")
        .arg(tag, QString::fromLatin1(bytes.toBase64()));
}

// The root name goes into the two tags first and children is joined in afterwards, so a percent
// sign inside children is never taken for a placeholder. Another root gives a well-formed file
// with the wrong document element.
QByteArray logXml(const QString &children, const QString &root = QStringLiteral("Recording"))
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<%1 date=\"2024_01_02_03:04:05\">\n")
                .arg(root)
            + children + QStringLiteral("</%1>\n").arg(root))
        .toUtf8();
}

// The first step after an open passes over the first child of the log. With these three elements
// in front, that child is a header element and the first step reaches the first frame;
// steppingBack leaves the header out to show the difference.
QString header(const QString &product = QStringLiteral("2310"))
{
    return QStringLiteral("    <ProductInformation ProductCode=\"%1\"/>\n"
                          "    <Channel ActiveChannel=\"2\"/>\n"
                          "    <ThresholdAlpha ActiveThresholdAlpha=\"8.5\"/>\n")
        .arg(product);
}

// Reading removes the bytes, so successive calls return what was written since the last one. The
// array is sized from bytesStored and cut to length after the read, so comparing the result checks
// the byte count as well as the content. An empty ring gives an empty array without a read.
QByteArray takeAll(qRingBuffer &ring)
{
    QByteArray out(int(ring.bytesStored()), '\0');
    quint32 length = quint32(out.size());
    if (length == 0)
        return QByteArray();
    ring.read(out.data(), length, true);
    out.resize(int(length));
    return out;
}

// Codes stand in the order they were emitted and pile up until the spy is cleared. Later
// comparisons therefore list the earlier codes again, for example {5, 1} and then {5, 1, 5, 1}
// after a second failing step.
QList<uint> errorsOf(const QSignalSpy &spy)
{
    QList<uint> errors;
    for (const QList<QVariant> &args : spy)
        errors << args.at(0).toUInt();
    return errors;
}

} // namespace

// The tests call the engine's slots directly in its own thread, so signals and ring contents can
// be checked as soon as a call returns. A started timer cannot fire between two such calls; only
// timerPlaysUntilAFrameFails runs the event loop to let it play.
class TestPlayback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void replaysRecordedLogByteIdentical_data();
    void replaysRecordedLogByteIdentical();
    void headerDefaultsAndRepeats();
    void headerOnlyLogGivesFiveThenOne();
    void invalidFilesGiveFour_data();
    void invalidFilesGiveFour();
    void stepsWithoutOpenLogGiveFour();
    void rewindWithoutElementsGivesThree();
    void earlierFormatsAreExpanded();
    void framesThatAreNotPlayed_data();
    void framesThatAreNotPlayed();
    void nearlyFullRingGetsNoPartialRecord();
    void steppingBack();
    void timerPlaysUntilAFrameFails();
    void dialogClosedEndsPlayback();

private:
    QString writeLog(const QByteArray &content);
    void open(const QByteArray &content);

    // The engine is given a plain pointer to the ring, and the spy watches the engine. Members are
    // destroyed in reverse order of declaration, so this order keeps the ring alive longer than
    // the engine.
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<qRingBuffer> m_ring;
    std::unique_ptr<Pexa2310_playBack> m_engine;
    std::unique_ptr<QSignalSpy> m_errors;
    // Not reset by init(), so the log numbers keep rising through the whole run.
    int m_logs = 0;
};

void TestPlayback::initTestCase()
{
    // A QSignalSpy can only record arguments whose types are known to the meta-object system, such
    // as the product enum of signalSetProductInfo.
    registerLinkMetaTypes();
    // steppingBack waits for a debug message of the engine, and ignoreMessage fails a test whose
    // message never comes, so debug output has to be switched on.
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.recording.debug=true"));
}

// Runs before each test function and again before each data row, so every row starts with an empty
// ring, no open log and no recorded errors.
void TestPlayback::init()
{
    m_tmp.reset(new QTemporaryDir);
    m_ring.reset(new qRingBuffer(Pexa2310_RS232_RING_CAPACITY));
    m_engine.reset(new Pexa2310_playBack(QThread::currentThread(), m_ring.get()));
    m_errors.reset(new QSignalSpy(m_engine.get(), &Pexa2310_playBack::signalPlaybackError));
}

// Takes the objects down in the reverse order of init(), the spy before the engine and the engine
// before the ring it was given.
void TestPlayback::cleanup()
{
    m_errors.reset();
    m_engine.reset();
    m_ring.reset();
    m_tmp.reset();
}

// Every call gives a new file name, so a test can open several logs in turn without overwriting an
// earlier one. An empty result means the file could not be written.
QString TestPlayback::writeLog(const QByteArray &content)
{
    const QString name = m_tmp->filePath(QStringLiteral("log%1.log").arg(++m_logs));
    if (!writeFile(name, content))
        return QString();
    return name;
}

// For logs the engine must accept. A failing QCOMPARE leaves only this helper: the test is marked
// as failed, but the calling function goes on with its next line.
void TestPlayback::open(const QByteArray &content)
{
    QSignalSpy opened(m_engine.get(), &Pexa2310_playBack::signalNewFileOpen);
    m_engine->slotPlaybackOpenFile(writeLog(content));
    QCOMPARE(opened.count(), 1);
}

// The second column is the modulation expected in the played raw record. The recorder is given
// FMCW_DOWN in both rows, so only the 2440 row expects the engine to change a byte of a frame.
void TestPlayback::replaysRecordedLogByteIdentical_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<quint32>("modulationPlayed");
    QTest::newRow("2310") << "2310" << quint32(Pexa_2310_MODULATION_FMCW_DOWN);
    QTest::newRow("2440 plays raw data as CW") << "2440" << quint32(Pexa_2310_MODULATION_CW);
}

void TestPlayback::replaysRecordedLogByteIdentical()
{
    QFETCH(QString, product);
    QFETCH(quint32, modulationPlayed);

    // A log as the recorder writes it, one record of each recorded type.
    Pexa2310_recording recorder;
    {
        // The override needs to last only while the files are created; the later writes go to the
        // files that are already open.
        const TempFolderOverride temp(m_tmp->path());
        recorder.createRecordFiles(product);
    }
    QVERIFY(recorder.isOpen());
    recorder.writeStringElement("Channel", "ActiveChannel", "3");
    recorder.writeStringElement("ThresholdAlpha", "ActiveThresholdAlpha", "12.3457");

    QList<QByteArray> frames;
    // Lists 0 to 3 get 2 to 5 targets and values from 0.5 to 3.5, so no two frames are alike and a
    // frame played out of turn shows up in the comparison.
    for (quint32 type : {0u, 1u, 2u, 3u})
        frames << bytesOf(targetList(type, quint16(type + 2), float(type) + 0.5f));
    frames << bytesOf(raw(1024, 2, Pexa_2310_MODULATION_FMCW_DOWN, 3.0f));
    frames << bytesOf(detection(256, 42));
    frames << bytesOf(beam(Pexa2310_STREAMING_BEAM_TARGETS));
    frames << bytesOf(rangeList(2500.0f, 30.0f));
    for (const QByteArray &f : frames)
        QVERIFY(recorder.writeRecordFrame(f.constData(), f.size()));
    // The recording is closed before playback because the engine refuses a log whose root element
    // has no end tag, as the "unfinished recording" row shows.
    const QString log = recorder.fileName();
    recorder.closeRecording();

    // The spies must exist before the open, since the header signals are emitted while
    // slotPlaybackOpenFile runs.
    QSignalSpy product_(m_engine.get(), &Pexa2310_playBack::signalSetupProduct);
    QSignalSpy info(m_engine.get(), &Pexa2310_playBack::signalSetProductInfo);
    QSignalSpy channel(m_engine.get(), &Pexa2310_playBack::signalSetupChannel);
    QSignalSpy threshold(m_engine.get(), &Pexa2310_playBack::signalSetupThresholdAlpha);
    QSignalSpy rewind(m_engine.get(), &Pexa2310_playBack::signalPlaybackRewind);
    m_engine->slotPlaybackOpenFile(log);
    QCOMPARE(m_engine->getRecordFileName(), log);
    QCOMPARE(product_.count(), 1);
    QCOMPARE(product_.at(0).at(0).toInt(), product.toInt());
    QCOMPARE(info.count(), 1);
    QCOMPARE(int(info.at(0).at(0).value<Pexa2310_product_defines_t>()), product.toInt());
    QCOMPARE(channel.count(), 1);
    QCOMPARE(channel.at(0).at(0).toInt(), 3);
    QCOMPARE(threshold.count(), 1);
    QCOMPARE(threshold.at(0).at(0).toFloat(), 12.3457f);
    QCOMPARE(m_engine->actualFrameNumber(), 0);

    // The first step of the second round is the one that wraps, so the rewind count is 0 after
    // round 0 and 1 after round 1. The frame number starts again at 1 with the wrap.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < frames.size(); ++i) {
            m_engine->slotPlaybackGetNextFrame();
            QCOMPARE(m_engine->actualFrameNumber(), i + 1);
            QByteArray expected = frames.at(i);
            // Frame 6 still counts: the number goes to 7 and the next step plays frame 7. The
            // error is cleared here so that the final check can demand an empty list.
            if (i == 6) {   // "RotmanInfo" is not played
                QCOMPARE(errorsOf(*m_errors), QList<uint>{1});
                m_errors->clear();
                expected.clear();
            } else if (i == 4) {
                const quint32 modulation = modulationPlayed;
                // Offset 65548 is the last word of the 65552-byte record: 4 bytes of type and
                // 65536 bytes of samples end at 65540, and two more 4-byte words come before the
                // modulation.
                expected.replace(65548, 4, reinterpret_cast<const char *>(&modulation), 4);
            }
            QCOMPARE(takeAll(*m_ring), expected);
        }
        QCOMPARE(rewind.count(), round);
    }
    // Past the last frame the recording starts over.
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(rewind.count(), 2);
    QCOMPARE(m_engine->actualFrameNumber(), 1);
    QCOMPARE(takeAll(*m_ring), frames.at(0));
    QVERIFY(m_errors->isEmpty());
}

// The three logs are opened one after another on the same engine, so the test also shows that no
// value of an earlier header is carried over into the next one.
void TestPlayback::headerDefaultsAndRepeats()
{
    QSignalSpy product(m_engine.get(), &Pexa2310_playBack::signalSetupProduct);
    QSignalSpy info(m_engine.get(), &Pexa2310_playBack::signalSetProductInfo);
    QSignalSpy channel(m_engine.get(), &Pexa2310_playBack::signalSetupChannel);
    QSignalSpy threshold(m_engine.get(), &Pexa2310_playBack::signalSetupThresholdAlpha);

    // No channel, no threshold: defaults 1 and 0.
    open(logXml(QStringLiteral("    <ProductInformation ProductCode=\"8630\"/>\n")
                + frameXml("RangeList", bytesOf(rangeList(1, 2)))));
    QCOMPARE(product.count(), 1);
    QCOMPARE(product.at(0).at(0).toInt(), 8630);
    QCOMPARE(channel.count(), 1);
    QCOMPARE(channel.at(0).at(0).toInt(), 1);
    QCOMPARE(threshold.at(0).at(0).toFloat(), 0.0f);
    for (QSignalSpy *s : {&product, &info, &channel, &threshold})
        s->clear();

    // Unparsable values, a header element without its attribute, repeats in file order.
    open(logXml(QStringLiteral("    <ProductInformation ProductCode=\"abc\"/>\n"
                               "    <Channel/>\n"
                               "    <ThresholdAlpha ActiveThresholdAlpha=\"x\"/>\n"
                               "    <Channel ActiveChannel=\"zz\"/>\n")
                + frameXml("RangeList", bytesOf(rangeList(1, 2)))
                + QStringLiteral("    <Channel ActiveChannel=\"4\"/>\n")));
    QCOMPARE(product.count(), 1);
    QCOMPARE(product.at(0).at(0).toInt(), -1);
    QCOMPARE(info.count(), 0);
    QCOMPARE(channel.count(), 2);
    QCOMPARE(channel.at(0).at(0).toInt(), -1);
    QCOMPARE(channel.at(1).at(0).toInt(), 4);
    QCOMPARE(threshold.count(), 1);
    QCOMPARE(threshold.at(0).at(0).toFloat(), -1.0f);
    for (QSignalSpy *s : {&product, &info, &channel, &threshold})
        s->clear();

    // Nothing at all: 2310, 1, 0.
    open(logXml(frameXml("RangeList", bytesOf(rangeList(1, 2)))));
    QCOMPARE(product.at(0).at(0).toInt(), 2310);
    // The default 2310 is sent through signalSetupProduct only; signalSetProductInfo stays silent,
    // as it does for the unparsable code above.
    QCOMPARE(info.count(), 0);
    QCOMPARE(channel.at(0).at(0).toInt(), 1);
    QCOMPARE(threshold.at(0).at(0).toFloat(), 0.0f);
}

// Each step that finds no frame in the log reports 5 and then 1. The second step starts with
// nothing left to stand on, which sets the frame number back to 0 but gives the same two codes.
void TestPlayback::headerOnlyLogGivesFiveThenOne()
{
    open(logXml(header()));
    // The engine has no accessor for its timer, so the tests reach it as a child object.
    QTimer *timer = m_engine->findChild<QTimer *>();
    QVERIFY(timer);
    m_engine->slotPlaybackPlay(10);
    QVERIFY(timer->isActive());
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(errorsOf(*m_errors), QList<uint>({5, 1}));
    QCOMPARE(m_engine->actualFrameNumber(), 1);   // stepped from the first header element
    QVERIFY(!timer->isActive());
    QCOMPARE(m_ring->bytesStored(), quint64(0));
    m_engine->slotPlaybackGetNextFrame();         // from nothing: back to 0
    QCOMPARE(errorsOf(*m_errors), QList<uint>({5, 1, 5, 1}));
    QCOMPARE(m_engine->actualFrameNumber(), 0);
}

// Several rows are well-formed XML and are refused for other reasons: a root with another name or
// other letter case, and a bare document type even without entities. The "unfinished recording"
// row holds a complete frame, so a valid beginning is not enough.
void TestPlayback::invalidFilesGiveFour_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray range = frameXml("RangeList", bytesOf(rangeList(1, 2))).toUtf8();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("RangeList 1 2 3");
    QTest::newRow("not well-formed") << QByteArray("<Recording><RangeList></Recording>");
    QTest::newRow("unfinished recording") << QByteArray("<?xml version=\"1.0\"?>\n<Recording date=\"x\">\n" + range);
    QTest::newRow("wrong root") << logXml(header() + QString::fromUtf8(range), QStringLiteral("Config"));
    QTest::newRow("root in other case") << logXml(header(), QStringLiteral("recording"));
    QTest::newRow("doctype") << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Recording>\n<Recording/>");
    QTest::newRow("entity declaration")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE Recording [<!ENTITY a \"aaaaaaaaaa\">"
                      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n<Recording><RangeList>&b;</RangeList></Recording>");
    QTest::newRow("undeclared entity") << QByteArray("<Recording><RangeList>&x;</RangeList></Recording>");
    QTest::newRow("two roots") << QByteArray("<Recording/><Recording/>");
}

void TestPlayback::invalidFilesGiveFour()
{
    QFETCH(QByteArray, content);
    QSignalSpy opened(m_engine.get(), &Pexa2310_playBack::signalNewFileOpen);
    QSignalSpy product(m_engine.get(), &Pexa2310_playBack::signalSetupProduct);
    m_engine->slotPlaybackOpenFile(writeLog(content));
    QCOMPARE(errorsOf(*m_errors), QList<uint>{4});
    QCOMPARE(opened.count(), 0);
    QCOMPARE(product.count(), 0);
    // The refused file leaves no log open, so a step reports 4 a second time instead of 1.
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(errorsOf(*m_errors), QList<uint>({4, 4}));
    QCOMPARE(m_ring->bytesStored(), quint64(0));
}

// The four codes come from the open of the missing file, the two steps and the rewind; the timer
// slot adds none.
void TestPlayback::stepsWithoutOpenLogGiveFour()
{
    m_engine->slotPlaybackOpenFile(m_tmp->filePath(QStringLiteral("missing.log")));
    m_engine->slotPlaybackGetNextFrame();
    m_engine->slotPlaybackGetPreviousFrame();
    m_engine->slotPlaybackRewind();
    m_engine->slotPlaybackTimer();   // does nothing while closed
    QCOMPARE(errorsOf(*m_errors), QList<uint>({4, 4, 4, 4}));
}

// A root without children is still a valid log, so the open succeeds. The rewind signal is sent
// even though error 3 is reported, and the step then gives 1 without the 5 that a log with header
// elements gives.
void TestPlayback::rewindWithoutElementsGivesThree()
{
    QSignalSpy rewind(m_engine.get(), &Pexa2310_playBack::signalPlaybackRewind);
    open(QByteArray("<Recording date=\"x\"/>"));
    m_engine->slotPlaybackRewind();
    QCOMPARE(errorsOf(*m_errors), QList<uint>{3});
    QCOMPARE(rewind.count(), 1);
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(errorsOf(*m_errors), QList<uint>({3, 1}));
}

void TestPlayback::earlierFormatsAreExpanded()
{
    // Target list of 608 bytes: the payload without the type word.
    streamingTargetList_t list = targetList(0, 4, 2.5f);
    // The list is built with type 0 but numbered 2, so the expected type word 2 can only come from
    // targetListNumber in the payload.
    list.payload.targetListNumber = 2;
    const QByteArray payload = bytesOf(list.payload);
    QCOMPARE(payload.size(), 608);
    // Raw data of 16384 bytes: the samples only.
    QByteArray samples(16384, '\0');
    for (int i = 0; i < samples.size(); ++i)
        samples[i] = char(i * 7 + 1);
    open(logXml(header() + frameXml("TargetList", payload) + frameXml("RawData", samples)));

    m_engine->slotPlaybackGetNextFrame();
    QByteArray expectedList(4, '\0');
    // The type word is stored with its low byte first, so 2 becomes the bytes 2, 0, 0, 0.
    expectedList[0] = 2;
    expectedList += payload;
    QCOMPARE(takeAll(*m_ring), expectedList);

    m_engine->slotPlaybackGetNextFrame();
    const QByteArray played = takeAll(*m_ring);
    QCOMPARE(played.size(), 65552);
    streamingRawIQ_t r;
    std::memcpy(&r, played.constData(), sizeof r);
    QCOMPARE(r.recordType, 4u);
    QCOMPARE(played.mid(4, 16384), samples);
    // The 49152 bytes behind the old samples must be zero. 16384 bytes are 1024 samples of 2
    // channels at 8 bytes each, which is where the counts expected below come from.
    QCOMPARE(played.mid(4 + 16384, 65540 - 4 - 16384), QByteArray(65540 - 4 - 16384, '\0'));
    QCOMPARE(r.sampleCount, 1024u);
    QCOMPARE(r.channelCount, 2u);
    QCOMPARE(r.modulation, 0u);
    QVERIFY(m_errors->isEmpty());
}

// Most records are built whole and then get one wrong property, so that property alone explains
// the refusal. The Velocity rows carry a valid range record and fail by their tag only.
void TestPlayback::framesThatAreNotPlayed_data()
{
    QTest::addColumn<QString>("frame");
    const QByteArray range = bytesOf(rangeList(1, 2));
    streamingTargetList_t list = targetList(0, 1, 1.0f);
    list.payload.targetListNumber = 4;
    streamingRawIQ_t tooManySamples = raw(4096, 2, 0, 1.0f);
    streamingRawIQ_t tooManyChannels = raw(16, 5, 0, 1.0f);
    streamingRawIQ_t wrongType = raw(16, 2, 0, 1.0f);
    wrongType.recordType = Pexa2310_STREAMING_DETECTION_DATA;
    streamingTargetList_t tooManyTargets = targetList(1, 31, 1.0f);
    streamingTargetList_t unknownList = targetList(14, 1, 1.0f);
    streamingDetection_t tooManyBins = detection(4096, 1);
    streamingRangeList_t rangeOfOtherType = rangeList(1, 2);
    rangeOfOtherType.recordType = 12;

    QTest::newRow("RotmanInfo") << frameXml("RotmanInfo", bytesOf(beam(7)));
    QTest::newRow("Velocity") << frameXml("Velocity", range);
    QTest::newRow("VelocityArray") << frameXml("VelocityArray", range);
    QTest::newRow("tag in other case") << frameXml("rangelist", range);
    QTest::newRow("wrong length") << frameXml("RangeList", range.left(39));
    QTest::newRow("empty") << frameXml("RawData", QByteArray());
    QTest::newRow("608 bytes of list 4") << frameXml("TargetList", bytesOf(list.payload));
    QTest::newRow("raw of 4096 samples") << frameXml("RawData", bytesOf(tooManySamples));
    QTest::newRow("raw of 5 channels") << frameXml("RawData", bytesOf(tooManyChannels));
    QTest::newRow("raw typed as detection") << frameXml("RawData", bytesOf(wrongType));
    QTest::newRow("31 targets") << frameXml("TargetList", bytesOf(tooManyTargets));
    QTest::newRow("list type 14") << frameXml("TargetList", bytesOf(unknownList));
    QTest::newRow("4096 bins") << frameXml("DetectionData", bytesOf(tooManyBins));
    QTest::newRow("range typed 12") << frameXml("RangeList", bytesOf(rangeOfOtherType));
    // One character over the limit. The text is plain 'A's, which is legal base64, so the length
    // is what gets it refused.
    QTest::newRow("text beyond any record")
        << QStringLiteral("<RangeList>%1</RangeList>\n").arg(QString(PlaybackFrameIndex::maxFrameText + 1, 'A'));
}

// A refused frame reports 1, stops the running timer and writes nothing, but it is still used up:
// the position moves past it.
void TestPlayback::framesThatAreNotPlayed()
{
    QFETCH(QString, frame);
    const QByteArray next = bytesOf(rangeList(5, 6));
    open(logXml(header() + frame + frameXml("RangeList", next)));
    QTimer *timer = m_engine->findChild<QTimer *>();
    m_engine->slotPlaybackPlay(1000);
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(errorsOf(*m_errors), QList<uint>{1});
    QVERIFY(!timer->isActive());
    QCOMPARE(m_ring->bytesStored(), quint64(0));
    // The next step goes on with the following frame.
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(takeAll(*m_ring), next);
}

void TestPlayback::nearlyFullRingGetsNoPartialRecord()
{
    const QByteArray frame = bytesOf(raw(2048, 4, 0, 9.0f));
    open(logXml(header() + frameXml("RawData", frame)));
    // Leaves room for one byte less than the frame. The ring must then hold exactly the filler,
    // which shows that no part of the record was written before the lack of room was noticed.
    const QByteArray filler(int(Pexa2310_RS232_RING_CAPACITY) - frame.size() + 1, 'x');
    QCOMPARE(m_ring->writeAll(filler.constData(), quint32(filler.size())), 0);
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(errorsOf(*m_errors), QList<uint>{1});
    QCOMPARE(takeAll(*m_ring), filler);
    // With room again the same frame goes in whole.
    m_engine->slotPlaybackRewind();
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(takeAll(*m_ring), frame);
}

void TestPlayback::steppingBack()
{
    QList<QByteArray> frames;
    for (int i = 0; i < 3; ++i)
        frames << bytesOf(rangeList(float(i), 0));
    open(logXml(header() + frameXml("RangeList", frames[0]) + QStringLiteral("    <Channel ActiveChannel=\"2\"/>\n")
                + frameXml("RangeList", frames[1]) + frameXml("RangeList", frames[2])));

    // At the first frame stepping back only logs; the frame number stays 1
    // and the next step forward plays the second frame.
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(takeAll(*m_ring), frames[0]);
    // Has to be set before the step, and it also checks it: the test fails if the message does not
    // come.
    QTest::ignoreMessage(QtDebugMsg, "Playback --> Error actualFrameNumber: 1");
    m_engine->slotPlaybackGetPreviousFrame();
    QVERIFY(m_errors->isEmpty());
    QCOMPARE(m_engine->actualFrameNumber(), 1);
    QCOMPARE(m_ring->bytesStored(), quint64(0));
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(takeAll(*m_ring), frames[1]);   // over the header element in between
    QCOMPARE(m_engine->actualFrameNumber(), 2);
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(takeAll(*m_ring), frames[2]);

    m_engine->slotPlaybackGetPreviousFrame();
    QCOMPARE(takeAll(*m_ring), frames[1]);
    QCOMPARE(m_engine->actualFrameNumber(), 2);
    m_engine->slotPlaybackGetPreviousFrame();   // skips the header element backwards
    QCOMPARE(takeAll(*m_ring), frames[0]);
    QCOMPARE(m_engine->actualFrameNumber(), 1);
    QVERIFY(m_errors->isEmpty());

    // Rewind: frame number 0, the next step plays the first frame.
    QSignalSpy rewind(m_engine.get(), &Pexa2310_playBack::signalPlaybackRewind);
    m_engine->slotPlaybackGetNextFrame();
    m_engine->slotPlaybackRewind();
    QCOMPARE(rewind.count(), 1);
    QCOMPARE(m_engine->actualFrameNumber(), 0);
    // The step before the rewind left the second frame in the ring; without the clear, takeAll
    // would return it together with the first.
    m_ring->clear();
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(takeAll(*m_ring), frames[0]);

    // Back from before the first frame element fails with 2 and frame number 0.
    open(logXml(frameXml("RangeList", frames[0]) + frameXml("RangeList", frames[1])
                + QStringLiteral("    <Channel ActiveChannel=\"2\"/>\n")));
    m_engine->slotPlaybackGetNextFrame();   // the first child is skipped after open
    QCOMPARE(takeAll(*m_ring), frames[1]);
    // The failed step still raises the frame number from 1 to 2. The step back that follows finds
    // no frame to play and sets it to 0.
    m_engine->slotPlaybackGetNextFrame();   // trailing header: 5 and 1
    QCOMPARE(errorsOf(*m_errors), QList<uint>({5, 1}));
    QCOMPARE(m_engine->actualFrameNumber(), 2);
    m_engine->slotPlaybackGetPreviousFrame();
    QCOMPARE(errorsOf(*m_errors), QList<uint>({5, 1, 2}));
    QCOMPARE(m_engine->actualFrameNumber(), 0);
}

void TestPlayback::timerPlaysUntilAFrameFails()
{
    QList<QByteArray> frames;
    for (int i = 0; i < 3; ++i)
        frames << bytesOf(rangeList(float(i), 1));
    open(logXml(header() + frameXml("RangeList", frames[0]) + frameXml("RangeList", frames[1])
                + frameXml("RangeList", frames[2]) + frameXml("RotmanInfo", bytesOf(beam(8)))));
    QTimer *timer = m_engine->findChild<QTimer *>();
    m_engine->slotPlaybackPlay(0);
    QCOMPARE(timer->interval(), 0);
    // The interval of 0 fires on each pass of the event loop that QTRY_COMPARE runs. The first
    // three steps add their frames to the ring, and the fourth meets RotmanInfo, which gives the
    // error, stops the timer and still counts as frame 4.
    QTRY_COMPARE(errorsOf(*m_errors), QList<uint>{1});
    QVERIFY(!timer->isActive());
    QCOMPARE(takeAll(*m_ring), frames[0] + frames[1] + frames[2]);
    QCOMPARE(m_engine->actualFrameNumber(), 4);

    m_engine->slotPlaybackPlay(75);
    QCOMPARE(timer->interval(), 75);
    QVERIFY(timer->isActive());
    m_engine->slotPlaybackPause();
    QVERIFY(!timer->isActive());
}

void TestPlayback::dialogClosedEndsPlayback()
{
    open(logXml(header() + frameXml("RangeList", bytesOf(rangeList(1, 1)))));
    m_engine->slotPlaybackPlay(50);
    // The filler stands for data not yet consumed, which closing has to drop. The step afterwards
    // gives 4 rather than playing, so the log was closed as well.
    const QByteArray filler(100, 'y');
    m_ring->writeAll(filler.constData(), quint32(filler.size()));
    m_engine->slotPlaybackDialogClosed();
    QVERIFY(!m_engine->findChild<QTimer *>()->isActive());
    QCOMPARE(m_ring->bytesStored(), quint64(0));
    m_engine->slotPlaybackGetNextFrame();
    QCOMPARE(errorsOf(*m_errors), QList<uint>{4});
}

// No widgets are used here, so a core application is enough; it still supplies the event loop for
// the timer test.
QTEST_GUILESS_MAIN(TestPlayback)
#include "tst_playback.moc"
