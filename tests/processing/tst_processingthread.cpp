// The processing thread's run loop on synthetic records written into the
// RS232 ring: the state filter and drop rules, the processed record of each
// kind, the library runs (first and second set of fields), the plot ring
// that has no room, counts from outside, recording hand-off, and settings
// that survive a re-initialisation of the library.
#include "pexa2310_playback.h"
#include "processingfixture.h"
#include "processingtestaccess.h"
#include "recorderprompts.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>

using namespace records;

namespace {

// Answers the "Record to file" question after a raw frame has gone through
// the run loop: that frame would wait for the question if the recording lock
// were held meanwhile.
class FrameDuringQuestion : public RecorderPrompts
{
public:
    explicit FrameDuringQuestion(ProcessingFixture &f) : m_f(f) {}
    QString saveFileName(QObject *, const QString &caption, const QString &, const QString &,
                         const QString &) override
    {
        asked = caption;
        // Taken before the write, so that the wait is for exactly this frame.
        const quint64 seen = m_f.thread->counters().recordsSeen;
        m_f.write(raw(256, 2, Pexa_2310_MODULATION_FSK, 9.0f));
        // The outcome is stored and checked later by the test, because QVERIFY returns without a
        // value and cannot be used in a function that returns a string. If the run loop were
        // blocked by the recording lock, the wait would give up after 5000 ms and leave false
        // here.
        passedMeanwhile = m_f.waitSeen(seen + 1, 5000);
        return QString();   // cancelled: the files stay in the temporary folder
    }
    // Messages are swallowed; the test is interested in the file name question.
    void critical(QObject *, const QString &, const QString &, const QString &) override {}
    void information(QObject *, const QString &, const QString &, const QString &) override {}

    QString asked;
    bool passedMeanwhile = false;

private:
    ProcessingFixture &m_f;
};

constexpr uint32_t kFsk = Pexa_2310_MODULATION_FSK;
constexpr uint32_t kFmcw = Pexa_2310_MODULATION_FMCW_DOWN;

// Frame elements per name in the newest recording log of the temporary folder.
QMap<QString, int> recordedFrames()
{
    QMap<QString, int> counts;
    // Sorted by time with the newest first. The temporary folder is the one init() sets for the
    // test, so logs of other tests are not met.
    const QFileInfoList logs = QDir(QDir::tempPath()).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    if (logs.isEmpty())
        return counts;
    // A log that is absent or cannot be opened gives an empty map, in which every name counts 0.
    // An expected 0 therefore says more beside a check that some other element is there.
    QFile f(logs.first().absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return counts;
    QXmlStreamReader xml(&f);
    while (!xml.atEnd() && !xml.hasError()) {
        // Counts the root and the header elements as well as the frames, so "Recording" is 1 for a
        // log with one root.
        if (xml.readNext() == QXmlStreamReader::StartElement)
            counts[xml.name().toString()] += 1;
    }
    return counts;
}

// Gives one record of the wanted type as it would stand in the RS232 ring, with the type word in
// front. Bytes are returned because the record types differ in size.
QByteArray record(quint32 type)
{
    switch (type) {
    case 0: case 1: case 2: case 3: return bytesOf(targetList(type, 3, 1.0f));
    case 4: return bytesOf(raw(256, 2, kFsk, 1.0f));
    case 5: return bytesOf(detection(100, 50));
    case 7: case 8: case 9: case 12: return bytesOf(beam(type));
    case 13: return bytesOf(rangeList(1000.0f, 20.0f));
    // An unknown type gets its type word and 608 zero bytes, the size of one target list payload,
    // so that there is something behind the type word to be thrown away.
    default: return bytesOf(quint32(type)) + QByteArray(608, '\0');
    }
}

} // namespace

// Unlike the fixture's rings and thread, which a test starts itself with f.start() because the
// plot ring's size differs between tests, the temporary folder is made in init(). It must stand
// before recording begins, since recordedFrames() looks for the log there.
class TestProcessingThread : public QObject
{
    Q_OBJECT

    ProcessingFixture f;
    std::unique_ptr<QTemporaryDir> temp;   // the recorder's temporary folder, one per test
    TempFolderOverride tempFolder;

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void stateFilter_data();
    void stateFilter();
    void backlogIsDroppedWithTheRing_data();
    void backlogIsDroppedWithTheRing();
    void recordingFollowsTheState_data();
    void recordingFollowsTheState();
    void targetListsAsReceived_data();
    void targetListsAsReceived();
    void rawFrameWithoutLibraryRun_data();
    void rawFrameWithoutLibraryRun();
    void rawFrameIsProcessed_data();
    void rawFrameIsProcessed();
    void detectionRecordSetsExactlyItsBins();
    void fullPlotRingGetsNothing();
    void listAfterSamplesCarriesNone();
    void hostileCounts_data();
    void hostileCounts();
    void settingsSurviveReinitialisation();
    void switchedOffKindReportsIt();
    void recordingGoesOnWhileTheNameIsAsked();
    void headerThresholdsFollowTheSetterRule();
};

void TestProcessingThread::initTestCase()
{
    // Signal spies can record an argument only if its type is known to Qt's meta type system, so
    // this comes before any thread is started.
    registerProcessingMetaTypes();
}

void TestProcessingThread::init()
{
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    // Set anew for each test, as the previous folder was deleted in cleanup().
    tempFolder.set(temp->path());
}

void TestProcessingThread::cleanup()
{
    // The thread ends before its folder goes, as a recording could still have files open there.
    f.finish();
    temp.reset();
}

void TestProcessingThread::stateFilter_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("plotRecords");

    // The state numbers are those of the record types, with 6 for playback. A record passes if its
    // type equals the state or the state is 6.
    QTest::newRow("raw in detection state") << 5 << 4 << 0;
    QTest::newRow("target list in raw state") << 4 << 1 << 0;
    QTest::newRow("raw in raw state") << 4 << 4 << 1;
    QTest::newRow("beam in beam state") << 9 << 9 << 1;
    for (int type : {0, 1, 2, 3, 4, 5, 7, 8, 9, 12})
        QTest::newRow(qPrintable(QStringLiteral("type %1 in playback").arg(type))) << 6 << type << 1;
    QTest::newRow("range list in playback: display only") << 6 << 13 << 0;
    // The state lets type 11 through, so it counts as accepted, but there is no handling for it:
    // no plot record comes and the ring is cleared.
    QTest::newRow("unknown type in its own state") << 11 << 11 << 0;
}

void TestProcessingThread::stateFilter()
{
    QFETCH(int, state);
    QFETCH(int, type);
    QFETCH(int, plotRecords);
    f.start();
    f.thread->setState(Pexa2310_streamingState_t(state));
    const QByteArray r = record(quint32(type));
    QVERIFY(f.rs232->writeAll(r.constData(), quint32(r.size())) == 0);
    // The count of seen records includes refused ones, so this wait ends for every row.
    QVERIFY(f.waitSeen(1));

    const bool accepted = state == 6 || state == type;
    const bool known = type != 11;
    QCOMPARE(f.thread->counters().recordsAccepted, quint64(accepted ? 1 : 0));
    // The ring is cleared for a refused record as well as for an accepted one of unknown type.
    // Type 11 in state 11 thus has one accepted record and one clear, while raw in raw state has
    // one and none.
    QCOMPARE(f.thread->counters().rs232Clears, quint64(accepted && known ? 0 : 1));
    QCOMPARE(f.rs232->bytesStored(), quint64(0));
    QCOMPARE(f.plotted->count(), plotRecords);
    // The signal and the ring must agree: one whole processedData_t for each signal.
    QCOMPARE(f.plot->bytesStored(), quint64(plotRecords) * sizeof(processedData_t));
    if (plotRecords) {
        auto p = f.take();
        QVERIFY(p);
        QCOMPARE(p->recordType, quint32(type));
    }
    QCOMPARE(f.rangeDisplay->count(), type == 13 ? 1 : 0);
}

void TestProcessingThread::backlogIsDroppedWithTheRing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<int>("plotRecords");
    QTest::addColumn<int>("rangeSignals");

    // Ten target-list payloads (6080 bytes) may wait behind the one being read.
    QTest::newRow("9 target lists pass") << 1 << 9 << 9 << 0;
    QTest::newRow("11 target lists: all dropped") << 1 << 11 << 0 << 0;
    QTest::newRow("11 unfiltered lists: all dropped") << 0 << 11 << 0 << 0;
    // A range list is taken only when nothing waits behind it.
    QTest::newRow("one range list") << 13 << 1 << 0 << 1;
    QTest::newRow("two range lists: both dropped") << 13 << 2 << 0 << 0;
}

void TestProcessingThread::backlogIsDroppedWithTheRing()
{
    QFETCH(int, type);
    QFETCH(int, waiting);
    QFETCH(int, plotRecords);
    QFETCH(int, rangeSignals);
    f.start(quint32(sizeof(processedData_t)) * 10);   // room for every list that passes
    f.thread->setState(Pexa2310_streamingState_t(type));
    QByteArray all;
    for (int i = 0; i < waiting; ++i)
        all += record(quint32(type));
    QVERIFY(f.rs232->writeAll(all.constData(), quint32(all.size())) == 0);   // one write: all wait together

    // A row that expects neither plot records nor range signals is a row in which the ring is
    // cleared.
    const bool dropped = plotRecords == 0 && rangeSignals == 0;
    // When the backlog is dropped, the first record is the only one counted as seen, because the
    // clear takes the others away unread. Waiting for the full number would run into the timeout.
    QVERIFY(f.waitSeen(dropped ? 1 : quint64(waiting)));
    QCOMPARE(f.rs232->bytesStored(), quint64(0));
    // One clear is enough for the whole backlog, however many records were waiting.
    QCOMPARE(f.thread->counters().rs232Clears, quint64(dropped ? 1 : 0));
    QCOMPARE(f.plotted->count(), plotRecords);
    QCOMPARE(f.rangeDisplay->count(), rangeSignals);
    QCOMPARE(f.rangeList->count(), rangeSignals);
}

void TestProcessingThread::recordingFollowsTheState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("rawFrames");

    QTest::newRow("live raw data is recorded") << 4 << 1;
    QTest::newRow("playback is never recorded") << 6 << 0;
}

void TestProcessingThread::recordingFollowsTheState()
{
    QFETCH(int, state);
    QFETCH(int, rawFrames);
    f.start();
    // Product, channel and threshold are set before recording starts, since the log must carry
    // them in its header; the last checks look for exactly these values.
    f.thread->slotSetProductInfo(Pexa_2310);
    f.thread->slotSetChannel(3);
    f.thread->slotSetThresholdAlpha_dB(12.5f);
    f.thread->setState(Pexa2310_streamingState_t(state));
    f.thread->setRecordingActive(true);
    QCOMPARE(f.aborted->count(), 0);

    f.write(raw(256, 2, kFsk, 1.0f));
    QVERIFY(f.waitSeen(1));
    // Playback accepts any known type, so two more kinds are sent to show that they are not
    // recorded either. The raw and the detection record reach the plot ring, the range list does
    // not, hence two plot signals below.
    if (state == 6) {
        f.write(detection(10, 5));
        f.write(rangeList(1000.0f, 21.0f));
        QVERIFY(f.waitSeen(3));
    }
    f.thread->setRecordingActive(false);   // no prompts installed: the files stay in the temporary folder

    const QMap<QString, int> frames = recordedFrames();
    // The log and its header exist in both rows. This also proves that a log was found, so the
    // zeros below mean that no frame was recorded.
    QCOMPARE(frames.value(QStringLiteral("Recording")), 1);
    QCOMPARE(frames.value(QStringLiteral("Channel")), 1);
    QCOMPARE(frames.value(QStringLiteral("ThresholdAlpha")), 1);
    QCOMPARE(frames.value(QStringLiteral("RawData")), rawFrames);
    QCOMPARE(frames.value(QStringLiteral("DetectionData")), 0);
    QCOMPARE(frames.value(QStringLiteral("RangeList")), 0);
    QCOMPARE(f.plotted->count(), state == 6 ? 2 : 1);

    const QFileInfoList logs = QDir(QDir::tempPath()).entryInfoList({QStringLiteral("*.log")}, QDir::Files, QDir::Time);
    QVERIFY(!logs.isEmpty());
    const QByteArray log = readFile(logs.first().absoluteFilePath());
    QVERIFY(log.contains("<Channel ActiveChannel=\"3\"/>"));
    QVERIFY(log.contains("<ThresholdAlpha ActiveThresholdAlpha=\"12.5\"/>"));
    QVERIFY(log.contains("<ProductInformation ProductCode=\"2310\"/>"));
}

void TestProcessingThread::targetListsAsReceived_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("flag");

    QTest::newRow("flagged unfiltered list") << 0 << 1u;
    QTest::newRow("flagged output 2 list") << 2 << 1u;
    QTest::newRow("unfiltered list with targets") << 0 << 0u;
    QTest::newRow("output 3 list with targets") << 3 << 0u;
}

void TestProcessingThread::targetListsAsReceived()
{
    QFETCH(int, type);
    QFETCH(quint32, flag);
    f.start();
    // The library is initialised so that filtering is possible; a list that stays unfiltered then
    // does so because of its flag.
    f.thread->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 256);
    f.thread->setState(Pexa2310_streamingState_t(type));
    f.thread->setRecordingActive(true);
    streamingTargetList_t t = targetList(quint32(type), 3, 2.0f);
    t.payload.noTargetsFlag = flag;
    f.write(t);
    QVERIFY(f.waitSeen(1));
    f.thread->setRecordingActive(false);

    QCOMPARE(f.plotted->count(), 1);
    auto p = f.take();
    QVERIFY(p);
    QCOMPARE(p->recordType, quint32(type));
    QCOMPARE(p->flagWord, flag);
    // The payload is passed on byte for byte in every row, whether or not the list is processed
    // further.
    QCOMPARE(bytesOf(p->targetListPayload), bytesOf(t.payload));
    // A flagged list is plotted but not recorded.
    QCOMPARE(recordedFrames().value(QStringLiteral("TargetList")), flag ? 0 : 1);

    if (flag) {
        // Not filtered: every list and count stays empty.
        QVERIFY(allZero(p->outputTargetList, sizeof p->outputTargetList));
        QVERIFY(allZero(p->nrOfOutputTargets, sizeof p->nrOfOutputTargets));
        QVERIFY(allZero(p->unfilteredTargetList, sizeof p->unfilteredTargetList));
        QCOMPARE(p->nrOfUnfilteredTargets, 0u);
    } else if (type == 0) {
        // The sensor's list becomes the library's unfiltered list.
        QCOMPARE(p->nrOfUnfilteredTargets, 3u);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bytesOf(p->unfilteredTargetList[i]), bytesOf(t.payload.targets[i]));
    } else {
        // Output lists of type 1 to 3 go to index 0 to 2, so type 3 fills outputTargetList[2].
        QCOMPARE(p->nrOfOutputTargets[type - 1], 3u);
        QCOMPARE(bytesOf(p->outputTargetList[type - 1]), bytesOf(t.payload.targets));
    }
}

void TestProcessingThread::rawFrameWithoutLibraryRun_data()
{
    QTest::addColumn<bool>("initialise");
    QTest::addColumn<uint>("modulation");

    QTest::newRow("processing off: raw copy, zero spectra") << false << uint(kFsk);
    // The library is set up for FSK and the frame says CW. Not even the raw copy is made then, in
    // contrast to the row with processing off.
    QTest::newRow("modulation mismatch: type only") << true << uint(Pexa_2310_MODULATION_CW);
}

void TestProcessingThread::rawFrameWithoutLibraryRun()
{
    QFETCH(bool, initialise);
    QFETCH(uint, modulation);
    f.start();
    f.thread->slotSetProductInfo(Pexa_2310);
    if (initialise)
        f.thread->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 256);
    f.thread->setState(Pexa2310_STREAMING_RAW_IQ);
    const streamingRawIQ_t in = toneRecord(256, 20, 0.5f, modulation);
    f.write(in);
    QVERIFY(f.waitSeen(1));

    QCOMPARE(f.plotted->count(), 1);
    auto p = f.take();
    QVERIFY(p);
    processedData_t expected;
    // The comparison below covers the whole struct with memcmp, so the expected record must be
    // zero in every byte, padding included, before its fields are set.
    std::memset(&expected, 0, sizeof expected);
    expected.recordType = Pexa2310_STREAMING_RAW_IQ;
    if (!initialise) {
        expected.rawSignal = in;
        expected.sampleCount = 256;
    }
    QVERIFY(std::memcmp(p.get(), &expected, sizeof expected) == 0);
}

void TestProcessingThread::rawFrameIsProcessed_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<uint>("kind");
    QTest::addColumn<uint>("n");
    QTest::addColumn<uint>("bin");

    QTest::newRow("FSK, first set") << int(Pexa_2310) << uint(kFsk) << 2048u << 100u;
    QTest::newRow("FMCW, second-buffer product") << int(Pexa_8630) << uint(kFmcw) << 1024u << 60u;
}

void TestProcessingThread::rawFrameIsProcessed()
{
    QFETCH(int, product);
    QFETCH(uint, kind);
    QFETCH(uint, n);
    QFETCH(uint, bin);
    const bool second = product == Pexa_8630;
    const float dv = 0.5f;
    f.start();
    f.thread->slotSetProductInfo(Pexa2310_product_defines_t(product));
    // With dv = 0.5 a tone in bin 100 must come out as a target of velocity 50. The parameters are
    // set before the initialisation and have to be in force after it.
    f.thread->slotSetFskParams(dv, 1.0f, 0.0f, 100.0f);
    f.thread->slotSetSignalProcessingState(modulation_type_t(kind), n);
    f.thread->setState(Pexa2310_STREAMING_RAW_IQ);
    const streamingRawIQ_t in = toneRecord(n, bin, -1.0f, kind);
    f.write(in);
    QVERIFY(f.waitSeen(1));

    QCOMPARE(f.initialised->count(), 1);
    QCOMPARE(f.initialised->at(0).at(0).toBool(), true);
    QCOMPARE(f.plotted->count(), 1);
    QCOMPARE(f.plot->bytesStored(), quint64(sizeof(processedData_t)));
    auto p = f.take();
    QVERIFY(p);
    QCOMPARE(p->recordType, quint32(Pexa2310_STREAMING_RAW_IQ));
    QCOMPARE(p->sampleCount, n);

    // The raw copy is the record as received, though the library works in place.
    const streamingRawIQ_t &copy = second ? p->rawSignalSecond : p->rawSignal;
    QCOMPARE(bytesOf(copy), bytesOf(in));
    const float32_t *spectrum = second ? p->spectrumSecond_dB : p->spectrum_dB;
    const float32_t *threshold = second ? p->thresholdSecond_dB : p->threshold_dB;
    QCOMPARE(argMax(spectrum, n), int(bin));
    QVERIFY(spectrum[bin] > threshold[bin]);

    // The other set stays zero.
    QVERIFY(allZero(second ? &p->rawSignal : &p->rawSignalSecond, sizeof(streamingRawIQ_t)));
    QVERIFY(allZero(second ? p->spectrum_dB : p->spectrumSecond_dB, sizeof p->spectrum_dB));
    QVERIFY(allZero(second ? p->threshold_dB : p->thresholdSecond_dB, sizeof p->threshold_dB));

    // dB values against the library's own power copy of this frame.
    const float32_t *power = nullptr;
    uint32_t count = 0;
    // The library keeps the power values of its last run. They still belong to this frame because
    // no other has been written since the wait.
    Pexa2310_get_spectrum(&power, &count);
    QVERIFY(power);
    for (uint32_t i = 0; i < n; ++i) {
        // A bin without power is shown as 0 dB, since the logarithm of zero would be minus
        // infinity.
        const double expected = power[i] > 0 ? 10.0 * std::log10(double(power[i])) : 0.0;
        QVERIFY2(qAbs(double(spectrum[i]) - expected) < 1e-4, qPrintable(QString::number(i)));
    }

    QVERIFY(p->nrOfDetections >= 1);
    // The record has room for 30 detections, and the loop below uses this count as its bound.
    QVERIFY(p->nrOfDetections <= 30);
    bool found = false;
    for (uint32_t i = 0; i < p->nrOfDetections; ++i)
        found = found || p->detections[i].bin == sint32_t(bin);
    QVERIFY(found);
    // The detections signal is sent for FMCW alone and carries the same number as the record; for
    // FSK no signal may come.
    QCOMPARE(f.detections->count(), kind == kFmcw ? 1 : 0);
    if (kind == kFmcw)
        QCOMPARE(f.detections->at(0).at(0).toUInt(), p->nrOfDetections);
    if (kind == kFsk) {
        // The FSK builder turns bin k into k * dv.
        QVERIFY(p->nrOfUnfilteredTargets >= 1);
        bool atBin = false;
        for (uint32_t i = 0; i < p->nrOfUnfilteredTargets; ++i)
            atBin = atBin || qAbs(p->unfilteredTargetList[i].velocity - float(bin) * dv) < 1e-3f;
        QVERIFY(atBin);
    }
}

void TestProcessingThread::detectionRecordSetsExactlyItsBins()
{
    f.start();
    f.thread->slotSetProductInfo(Pexa_2310);
    f.thread->setState(Pexa2310_STREAMING_DETECTION_DATA);
    streamingDetection_t d = detection(40, 300);
    // The flag has to reach the plot record as flagWord, while spectrum and threshold are still
    // filled.
    d.payload.noThresholdFlag = 1;
    f.write(d);
    QVERIFY(f.waitSeen(1));
    auto p = f.take();
    QVERIFY(p);
    QCOMPARE(p->flagWord, 1u);
    QCOMPARE(p->sampleCount, 40u);
    QCOMPARE(p->nrOfDetections, 7u);
    for (int i = 0; i < 40; ++i) {
        // The record holds tenths of a dB. Bin 0 gives 30.0 for both curves; at bin 39 the
        // spectrum is 26.1 and the threshold 33.9.
        QCOMPARE(p->spectrum_dB[i], float(300 - i) * 0.1f);
        QCOMPARE(p->threshold_dB[i], float(300 + i) * 0.1f);
    }
    // Bins from 40 up to 2047 must be zero, so that nothing beyond the sample count is taken from
    // the record or left over.
    QVERIFY(allZero(p->spectrum_dB + 40, sizeof(float) * (2048 - 40)));
    QVERIFY(allZero(p->threshold_dB + 40, sizeof(float) * (2048 - 40)));
    QVERIFY(allZero(p->spectrumSecond_dB, sizeof p->spectrumSecond_dB));
}

// The record is cleared between records by what the last one filled: a
// list after a raw frame and a detection record carries zeros there, and a
// raw frame after lists comes whole.
void TestProcessingThread::listAfterSamplesCarriesNone()
{
    f.start();
    f.thread->slotSetProductInfo(Pexa_2310);
    // Playback lets the raw, detection and list records pass one after the other without changing
    // the state in between.
    f.thread->setState(Pexa2310_STREAMING_PLAYBACK);   // every type accepted
    const streamingRawIQ_t frame = toneRecord(256, 20, 0.5f, uint(kFsk));
    f.write(frame);
    // Waiting after each record keeps a backlog from building up, which could get the ring
    // cleared.
    QVERIFY(f.waitSeen(1));
    f.write(detection(40, 300));
    QVERIFY(f.waitSeen(2));
    f.write(targetList(1, 3, 2.0f));
    QVERIFY(f.waitSeen(3));
    f.write(frame);
    QVERIFY(f.waitSeen(4));
    QCOMPARE(f.plotted->count(), 4);
    // The declarators are evaluated from left to right, so the four records come out of the ring
    // in the order they were written.
    auto first = f.take(), detected = f.take(), list = f.take(), again = f.take();
    QVERIFY(first && detected && list && again);
    QCOMPARE(bytesOf(first->rawSignal), bytesOf(frame));
    QVERIFY(allZero(detected->rawSignal.channel, sizeof detected->rawSignal.channel));
    QCOMPARE(detected->spectrum_dB[0], 30.0f);
    const char *block = reinterpret_cast<const char *>(list.get()) + PROCESSED_SAMPLE_BLOCK_OFFSET;
    // The whole sample block of the list must be zero, neither the raw samples nor the detection
    // spectrum may shine through, while the list itself is there with its 3 targets.
    QVERIFY(allZero(block, PROCESSED_SAMPLE_BLOCK_SIZE));
    QCOMPARE(list->nrOfOutputTargets[0], 3u);
    // The same frame went in as first and last, and the library is not set up, so the two records
    // must be equal in every byte. Anything left from the detection or the list would show here.
    QVERIFY(std::memcmp(again.get(), first.get(), sizeof(processedData_t)) == 0);
}

void TestProcessingThread::fullPlotRingGetsNothing()
{
    // Room for two and a half records: the third finds less than one free.
    f.start(quint32(sizeof(processedData_t) * 5 / 2));
    f.thread->slotSetProductInfo(Pexa_2310);
    f.thread->setState(Pexa2310_STREAMING_RAW_IQ);
    for (int i = 0; i < 3; ++i)
        f.write(raw(256, 2, kFsk, float(i)));
    QVERIFY(f.waitSeen(3));
    QCOMPARE(f.plotted->count(), 2);
    // The third record is dropped whole and counted, no signal is sent for it, and the two stored
    // ones remain as they were.
    QCOMPARE(f.thread->counters().plotRingDrops, 1ull);
    QCOMPARE(f.plot->bytesStored(), quint64(2 * sizeof(processedData_t)));

    for (int i = 0; i < 2; ++i) {
        auto p = f.take();
        QVERIFY(p);
        QCOMPARE(p->recordType, quint32(Pexa2310_STREAMING_RAW_IQ));
        // Each frame was written with its own value, so this shows that the first two were kept,
        // in their order, and that the third did not overwrite one.
        QCOMPARE(bytesOf(p->rawSignal), bytesOf(raw(256, 2, kFsk, float(i))));
    }
    QCOMPARE(f.plot->bytesStored(), quint64(0));

    // A drop leaves no lasting state: once the reader has made room, the next frame is stored and
    // signalled again.
    f.write(raw(256, 2, kFsk, 7.0f));   // room again
    QVERIFY(f.waitSeen(4));
    QCOMPARE(f.plotted->count(), 3);
    auto p = f.take();
    QVERIFY(p);
    QCOMPARE(bytesOf(p->rawSignal), bytesOf(raw(256, 2, kFsk, 7.0f)));
}

void TestProcessingThread::hostileCounts_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("product");

    streamingRawIQ_t r = toneRecord(2048, 30, 0.0f, kFsk);
    // The record keeps its real size of 2048 samples; only the count claims more.
    r.sampleCount = 4096;
    QTest::newRow("raw sample count 4096") << bytesOf(r) << int(Pexa_2310);
    QTest::newRow("raw sample count 4096, second buffer") << bytesOf(r) << int(Pexa_8650);
    streamingDetection_t d = detection(5000, 10);
    // Two counts are too large at once: 5000 bins against 2048 and 70000 detections against 30.
    d.payload.detectionCount = 70000;
    QTest::newRow("bin count 5000") << bytesOf(d) << int(Pexa_2310);
    QTest::newRow("bin count 5000, second buffer") << bytesOf(d) << int(Pexa_8710);
    // Room is for 30 targets, so 40 is just beyond and 999 far beyond the payload.
    QTest::newRow("sensor list of 40") << bytesOf(targetList(0, 40, 1.0f)) << int(Pexa_2310);
    QTest::newRow("output list of 999") << bytesOf(targetList(1, 999, 1.0f)) << int(Pexa_2310);
}

// Counts are outside input (records also come from files): under ASan any
// use as a loop bound or copy length beyond the arrays would show here.
void TestProcessingThread::hostileCounts()
{
    QFETCH(QByteArray, input);
    QFETCH(int, product);
    f.start();
    f.thread->slotSetProductInfo(Pexa2310_product_defines_t(product));
    f.thread->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 2048);
    quint32 type = 0;
    // The first word of the bytes is the record type, and setting it as the state lets the record
    // through the filter.
    std::memcpy(&type, input.constData(), sizeof type);
    f.thread->setState(Pexa2310_streamingState_t(type));
    f.thread->setRecordingActive(true);   // the recorder and its CSV files see the same counts
    QVERIFY(f.rs232->writeAll(input.constData(), quint32(input.size())) == 0);
    QVERIFY(f.waitSeen(1));
    f.thread->setRecordingActive(false);
    // A record with too large a count is not refused: it is plotted once, with its counts cut to
    // the size of the arrays.
    QCOMPARE(f.plotted->count(), 1);
    auto p = f.take();
    QVERIFY(p);
    QVERIFY(p->sampleCount <= 2048);
    QVERIFY(p->nrOfDetections <= 30);
    QVERIFY(p->nrOfUnfilteredTargets <= 30);
    for (quint32 c : p->nrOfOutputTargets)
        QVERIFY(c <= 30);
    // 4096 samples and 5000 bins both come out as 2048. The checks further down expect exactly 30
    // for the lists, so a count set to 0 would fail as well.
    if (p->recordType == 4 || p->recordType == 5)
        QCOMPARE(p->sampleCount, 2048u);
    if (p->recordType == 5)
        QCOMPARE(p->nrOfDetections, 30u);
    if (p->recordType == 1)
        QCOMPARE(p->nrOfOutputTargets[0], 30u);
    if (p->recordType == 0)
        QCOMPARE(p->nrOfUnfilteredTargets, 30u);
}

// The threshold at a noise bin is the noise level times alpha: its dB value
// follows alpha exactly. A value set before an initialisation stays in force.
void TestProcessingThread::settingsSurviveReinitialisation()
{
    f.start();
    f.thread->slotSetProductInfo(Pexa_2310);
    f.thread->setState(Pexa2310_STREAMING_RAW_IQ);
    // Set before the library is initialised, so the value has to be kept by the thread and handed
    // over at each initialisation.
    f.thread->slotSetThresholdAlpha_dB(40.0f);
    f.thread->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 1024);
    const streamingRawIQ_t in = toneRecord(1024, 100, 0.0f, kFsk);
    // Far from the tone in bin 100, so its threshold follows from the noise level and alpha.
    const int noiseBin = 700;

    f.write(in);
    QVERIFY(f.waitSeen(1));
    auto a = f.take();
    f.thread->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 1024);   // again, as a new product setup does
    f.write(in);
    QVERIFY(f.waitSeen(2));
    auto b = f.take();
    f.thread->slotSetThresholdAlpha_dB(25.0f);
    f.write(in);
    QVERIFY(f.waitSeen(3));
    auto c = f.take();
    // Checked before the pointers are used; take() may come back without a record.
    QVERIFY(a && b && c);

    QCOMPARE(b->threshold_dB[noiseBin], a->threshold_dB[noiseBin]);
    // The same frame with alpha 25 instead of 40 dB must lower the threshold by 40 - 25 = 15 dB.
    // This also shows that the setter works on a library that is already running.
    QVERIFY(qAbs(a->threshold_dB[noiseBin] - c->threshold_dB[noiseBin] - 15.0f) < 0.01f);
}

void TestProcessingThread::switchedOffKindReportsIt()
{
    f.start();
    f.thread->slotSetProductInfo(Pexa_2310);
    f.thread->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 256);
    // Follows a first initialisation for FSK, so the earlier set-up must not stay in use when the
    // second one reports false.
    f.thread->slotSetSignalProcessingState(Pexa_2310_MODULATION_FMSK, 256);
    f.thread->setState(Pexa2310_STREAMING_RAW_IQ);
    const streamingRawIQ_t in = toneRecord(256, 20, 0.0f, Pexa_2310_MODULATION_FMSK);
    f.write(in);
    QVERIFY(f.waitSeen(1));
    QCOMPARE(f.initialised->count(), 2);
    QCOMPARE(f.initialised->at(1).at(0).toBool(), false);
    auto p = f.take();
    QVERIFY(p);
    // After the refused initialisation the frame is treated as with processing off: raw copy,
    // empty spectrum, no detections. With the FSK set-up still in force it would be a modulation
    // mismatch and lack the raw copy.
    QCOMPARE(bytesOf(p->rawSignal), bytesOf(in));
    QVERIFY(allZero(p->spectrum_dB, sizeof p->spectrum_dB));
    QCOMPARE(p->nrOfDetections, 0u);
}

void TestProcessingThread::recordingGoesOnWhileTheNameIsAsked()
{
    f.start();
    f.thread->setState(Pexa2310_STREAMING_RAW_IQ);
    f.thread->setRecordingActive(true);
    f.write(raw(256, 2, kFsk, 1.0f));
    QVERIFY(f.waitSeen(1));

    FrameDuringQuestion prompts(f);
    RecorderPrompts::install(&prompts);
    // Asks for the file name before it returns, so the answers stored in prompts can be read right
    // afterwards.
    f.thread->setRecordingActive(false);
    // The prompts object lives on this stack and is taken out before the checks, because a failing
    // one would leave the function with the pointer still installed.
    RecorderPrompts::install(nullptr);
    QCOMPARE(prompts.asked, QStringLiteral("Record to file"));
    QVERIFY(prompts.passedMeanwhile);
    // Both frames were plotted, the one sent during the question included, but the recording had
    // already been closed for it.
    QCOMPARE(f.plotted->count(), 2);
    QCOMPARE(recordedFrames().value(QStringLiteral("RawData")), 1);   // the second came after the end
}

// A log's header reaches the threshold setter as the views' values do (the
// engine's signal connected as in the main window): NaN and infinity are no
// dB values; each is refused with a line, and the setting stays.
void TestProcessingThread::headerThresholdsFollowTheSetterRule()
{
    using Access = Pexa2310_Thread_ProcessingTestAccess;
    f.start();
    f.thread->slotSetThresholdAlpha_dB(12.5f);
    // The linear factor derived from 12.5 dB is remembered, as a refused value must leave both the
    // dB setting and this factor alone.
    const std::optional<float> factor = Access::thresholdAlphaFactor(f.thread.get());
    QVERIFY(factor.has_value());

    const QString log = temp->filePath(QStringLiteral("header.log"));
    QVERIFY(writeFile(log, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Recording date=\"2024_01_02_03:04:05\">\n"
                           "    <ProductInformation ProductCode=\"2310\"/>\n"
                           "    <ThresholdAlpha ActiveThresholdAlpha=\"nan\"/>\n"
                           "    <ThresholdAlpha ActiveThresholdAlpha=\"inf\"/>\n"
                           "    <ThresholdAlpha ActiveThresholdAlpha=\"-inf\"/>\n"
                           "</Recording>\n"));
    // The playback engine gets a ring of its own, apart from the one the processing thread reads.
    qRingBuffer ring(Pexa2310_RS232_RING_CAPACITY);
    Pexa2310_playBack engine(QThread::currentThread(), &ring);
    QObject::connect(&engine, &Pexa2310_playBack::signalSetupThresholdAlpha, f.thread.get(),
                     &Pexa2310_Thread_Processing::slotSetThresholdAlpha_dB, Qt::DirectConnection);
    // One warning is expected per refused value; a value accepted without a word would leave its
    // message outstanding and fail the test.
    for (const char *value : {"nan", "inf", "-inf"})
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("threshold alpha %1 dB refused; it stays as it was")
                                                          .arg(QLatin1String(value))));
    QSignalSpy opened(&engine, &Pexa2310_playBack::signalNewFileOpen);
    engine.slotPlaybackOpenFile(log);
    // The file still opens, as refusing the thresholds does not refuse the log.
    QCOMPARE(opened.count(), 1);
    QCOMPARE(Access::thresholdAlpha_dB(f.thread.get()), 12.5f);
    QCOMPARE(Access::thresholdAlphaFactor(f.thread.get()), factor);
}

QTEST_GUILESS_MAIN(TestProcessingThread)
#include "tst_processingthread.moc"
