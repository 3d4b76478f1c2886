// A processing thread between two real rings, fed with synthetic records
// written into the RS232 ring, with a log of every signal it emits.
#ifndef PROCESSINGFIXTURE_H
#define PROCESSINGFIXTURE_H

#include "pexa2310_thread_processing.h"
#include "processedrecord.h"
#include "qringbuffer.h"
#include "recordbuilders.h"

#include <QObject>
#include <QtTest>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <mutex>
#include <random>

// The signals of the thread, noted where they are emitted (direct connection)
// under a lock that ThreadSanitizer sees. A queued relay into the test thread
// would hand over through Qt's event queue, which it cannot see.
class SignalLog
{
public:
    void add(QVariantList arguments)
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_calls.append(std::move(arguments));
    }
    int count() const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_calls.size();
    }
    QVariantList at(int i) const
    {
        std::lock_guard<std::mutex> locker(m_lock);
        return m_calls.value(i);
    }

private:
    mutable std::mutex m_lock;
    QVector<QVariantList> m_calls;
};

struct ProcessingFixture {
    std::unique_ptr<qRingBuffer> rs232;
    std::unique_ptr<qRingBuffer> plot;
    std::unique_ptr<Pexa2310_Thread_Processing> thread;
    std::unique_ptr<SignalLog> plotted, detections, initialised, rangeDisplay, rangeList, aborted;

    void start(quint32 plotCapacity = Pexa2310_PLOT_RING_CAPACITY)
    {
        rs232 = std::make_unique<qRingBuffer>(Pexa2310_RS232_RING_CAPACITY);
        plot = std::make_unique<qRingBuffer>(plotCapacity);
        thread = std::make_unique<Pexa2310_Thread_Processing>(nullptr, rs232.get(), plot.get(), nullptr);
        for (auto *log : {&plotted, &detections, &initialised, &rangeDisplay, &rangeList, &aborted})
            *log = std::make_unique<SignalLog>();
        using T = Pexa2310_Thread_Processing;
        const auto d = Qt::DirectConnection;
        T *t = thread.get();
        SignalLog *l = plotted.get();
        QObject::connect(t, &T::newPlottingDataAvailable, t, [l] { l->add({}); }, d);
        l = detections.get();
        QObject::connect(t, &T::number_of_detections, t, [l](int n) { l->add({n}); }, d);
        l = initialised.get();
        QObject::connect(t, &T::signalProcessingInitialised, t, [l](bool on) { l->add({on}); }, d);
        l = aborted.get();
        QObject::connect(t, &T::signalRecordingAborted, t, [l] { l->add({}); }, d);
        l = rangeDisplay.get();
        QObject::connect(t, &T::signalRangeDisplay, t,
                         [l](double a, double b, double c, double e, double g) { l->add({a, b, c, e, g}); }, d);
        l = rangeList.get();
        QObject::connect(t, &T::signalRangeList, t,
                         [l](double a, double b, double c, double e, double g, double h) { l->add({a, b, c, e, g, h}); },
                         d);
        thread->start();
    }

    // Stops and destroys the thread first (it uses both rings).
    void finish()
    {
        thread.reset();
        plotted.reset();
        detections.reset();
        initialised.reset();
        rangeDisplay.reset();
        rangeList.reset();
        aborted.reset();
        plot.reset();
        rs232.reset();
    }

    template <typename T>
    void write(const T &record)
    {
        QVERIFY(rs232->writeAll(&record, sizeof record) == 0);
    }

    // Waits until the run loop has taken n records in all.
    bool waitSeen(quint64 n, int timeoutMs = 10000)
    {
        QElapsedTimer t;
        t.start();
        while (thread->counters().recordsSeen < n) {
            if (t.elapsed() > timeoutMs)
                return false;
            QTest::qWait(1);
        }
        return thread->counters().recordsSeen == n;
    }

    // The next processed record of the plot ring, whole, as the window takes
    // it; null when there is none.
    std::unique_ptr<processedData_t> take()
    {
        auto p = std::make_unique<processedData_t>();
        bool filled = true;
        if (!takeProcessedRecord(*plot, *p, filled))
            return nullptr;
        return p;
    }
};

// A raw record with a complex tone at bin `bin` of an n-point frame (channel 2
// the same tone turned by phase), on a 12-bit style offset, with a little noise.
inline streamingRawIQ_t toneRecord(uint32_t n, uint32_t bin, float phase, uint32_t modulation, unsigned seed = 1)
{
    streamingRawIQ_t r;
    std::memset(&r, 0, sizeof r);
    r.recordType = Pexa2310_STREAMING_RAW_IQ;
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> noise(-4.0f, 4.0f);
    const double pi = std::acos(-1.0);
    const std::complex<double> turn = std::polar(1.0, double(phase));
    for (uint32_t s = 0; s < n; ++s) {
        const std::complex<double> x = std::polar(800.0, 2.0 * pi * double(bin) * double(s) / double(n));
        const std::complex<double> y = x * turn;
        r.channel[0][s] = {float(2048.0 + x.real()) + noise(gen), float(2048.0 + x.imag()) + noise(gen)};
        r.channel[1][s] = {float(2048.0 + y.real()) + noise(gen), float(2048.0 + y.imag()) + noise(gen)};
    }
    r.sampleCount = n;
    r.channelCount = 2;
    r.modulation = modulation;
    return r;
}

inline int argMax(const float32_t *values, uint32_t n)
{
    int best = 0;
    for (uint32_t i = 1; i < n; ++i)
        if (values[i] > values[best])
            best = int(i);
    return best;
}

inline bool allZero(const void *data, size_t length)
{
    const unsigned char *p = static_cast<const unsigned char *>(data);
    for (size_t i = 0; i < length; ++i)
        if (p[i])
            return false;
    return true;
}

#endif // PROCESSINGFIXTURE_H
