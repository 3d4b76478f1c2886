// The processing thread under concurrent use, for ThreadSanitizer: parameter
// slots queued into the slot thread (and calls from the GUI thread) racing
// the frames, re-initialisations between frames, and stop() while frames are
// still coming. The reader must only ever meet whole records.
#include "processingfixture.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace records;

namespace {

// Writes raw records whole into the ring until told to stop, waiting for room.
class Producer
{
public:
    Producer(qRingBuffer &ring, int frames) : m_ring(ring)
    {
        m_thread = std::thread([this, frames] {
            const streamingRawIQ_t r = toneRecord(1024, 50, 0.3f, Pexa_2310_MODULATION_FSK);
            for (int i = 0; i < frames && !m_stop.load(); ++i) {
                while (m_ring.writeAll(&r, sizeof r) != 0 && !m_stop.load())
                    std::this_thread::yield();
                m_written.fetch_add(1);
            }
        });
    }
    ~Producer() { finish(); }
    void finish()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
    }
    int written() const { return m_written.load(); }

private:
    qRingBuffer &m_ring;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_written{0};
    std::thread m_thread;
};

// Reads whole records from the plot ring; counts any that is not.
int drain(qRingBuffer &plot, processedData_t &p, int &misaligned)
{
    int n = 0;
    while (plot.bytesStored() >= sizeof(processedData_t)) {
        quint32 length = sizeof(processedData_t);
        if (plot.read(&p, length) != 0 || length != sizeof(processedData_t) || p.recordType != 4)
            ++misaligned;
        ++n;
    }
    return n;
}

} // namespace

class TestProcessingRace : public QObject
{
    Q_OBJECT

    ProcessingFixture f;

private slots:
    void initTestCase() { registerProcessingMetaTypes(); }
    void cleanup() { f.finish(); }

    void parameterSlotsRaceFrames();
    void stopDuringFrames();
};

void TestProcessingRace::parameterSlotsRaceFrames()
{
    f.start();
    Pexa2310_Thread_Processing *t = f.thread.get();
    t->slotSetProductInfo(Pexa_2310);
    t->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 1024);
    t->setState(Pexa2310_STREAMING_RAW_IQ);

    // The parameter slots run in the slot thread, as queued calls from the
    // views do; one queued start, then a loop there (a stream of queued calls
    // would hand over through Qt's event queue, which TSan cannot see).
    std::atomic<bool> slotsDone{false};
    QMetaObject::invokeMethod(t, [t, &slotsDone] {
        for (int i = 0; i < 400; ++i) {
            t->slotSetThresholdAlpha_dB(20.0f + float(i % 10));
            t->setRangeOutput(0.5f, 10.0f + float(i % 5), 1u);
            t->setTargetListOutputActive(bool_t(i & 1), 1u);
            t->slotSetAlphaFilter(0.3f, 1u);
            t->setLineFilter_1(1000u + uint32_t(i), 3u);
            if (i % 50 == 0)
                t->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 1024);
            std::this_thread::yield();
        }
        slotsDone.store(true);
    }, Qt::QueuedConnection);

    const int frames = 60;
    Producer producer(*f.rs232, frames);
    auto p = std::make_unique<processedData_t>();
    int taken = 0, misaligned = 0;
    for (int i = 0; (t->counters().recordsSeen < quint64(frames) || !slotsDone.load()) && i < 20000; ++i) {
        if (i % 7 == 0)   // as the product setup does, from the GUI thread
            t->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 1024);
        if (i % 11 == 0)
            t->setRecordingActive(false);
        taken += drain(*f.plot, *p, misaligned);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    producer.finish();
    QVERIFY(slotsDone.load());
    QVERIFY(f.waitSeen(frames));
    taken += drain(*f.plot, *p, misaligned);
    // A slow reader may see whole records dropped, never a part of one.
    QCOMPARE(quint64(taken) + t->counters().plotRingDrops, quint64(frames));
    QCOMPARE(misaligned, 0);
    QCOMPARE(t->counters().rs232Clears, 0ull);
}

void TestProcessingRace::stopDuringFrames()
{
    f.start();
    Pexa2310_Thread_Processing *t = f.thread.get();
    t->slotSetProductInfo(Pexa_2310);
    t->slotSetSignalProcessingState(Pexa_2310_MODULATION_FSK, 1024);
    t->setState(Pexa2310_STREAMING_RAW_IQ);

    Producer producer(*f.rs232, 1000000);
    auto p = std::make_unique<processedData_t>();
    int misaligned = 0;
    QTRY_VERIFY_WITH_TIMEOUT((drain(*f.plot, *p, misaligned), t->counters().plotRecords >= 5), 10000);
    t->stop();   // frames are still arriving
    QVERIFY(t->wait(10000));
    producer.finish();
    QVERIFY(t->isFinished());
    drain(*f.plot, *p, misaligned);
    QCOMPARE(misaligned, 0);
    f.thread.reset();   // waits for the slot thread, never terminates
}

QTEST_GUILESS_MAIN(TestProcessingRace)
#include "tst_processingrace.moc"
