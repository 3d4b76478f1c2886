// A processing thread between two real rings, fed with synthetic records
// written into the RS232 ring, and a relay that brings its signals into the
// test thread (queued), where QSignalSpy can count them without a race.
#ifndef PROCESSINGFIXTURE_H
#define PROCESSINGFIXTURE_H

#include "pexa2310_thread_processing.h"
#include "qringbuffer.h"
#include "recordbuilders.h"

#include <QObject>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <complex>
#include <cstring>
#include <memory>
#include <random>

class ProcessingRelay : public QObject
{
    Q_OBJECT
signals:
    void newPlottingDataAvailable();
    void number_of_detections(int count);
    void signalRecordingAborted();
    void signalProcessingInitialised(bool state);
    void signalRangeDisplay(double, double, double, double, double);
    void signalRangeList(double, double, double, double, double, double);
};

struct ProcessingFixture {
    std::unique_ptr<qRingBuffer> rs232;
    std::unique_ptr<qRingBuffer> plot;
    std::unique_ptr<Pexa2310_Thread_Processing> thread;
    std::unique_ptr<ProcessingRelay> relay;
    std::unique_ptr<QSignalSpy> plotted, detections, initialised, rangeDisplay, rangeList, aborted;

    void start(quint32 plotCapacity = Pexa2310_PLOT_RING_CAPACITY)
    {
        rs232 = std::make_unique<qRingBuffer>(Pexa2310_RS232_RING_CAPACITY);
        plot = std::make_unique<qRingBuffer>(plotCapacity);
        thread = std::make_unique<Pexa2310_Thread_Processing>(nullptr, rs232.get(), plot.get(), nullptr);
        relay = std::make_unique<ProcessingRelay>();
        using T = Pexa2310_Thread_Processing;
        using R = ProcessingRelay;
        const auto q = Qt::QueuedConnection;
        QObject::connect(thread.get(), &T::newPlottingDataAvailable, relay.get(), &R::newPlottingDataAvailable, q);
        QObject::connect(thread.get(), &T::number_of_detections, relay.get(), &R::number_of_detections, q);
        QObject::connect(thread.get(), &T::signalRecordingAborted, relay.get(), &R::signalRecordingAborted, q);
        QObject::connect(thread.get(), &T::signalProcessingInitialised, relay.get(), &R::signalProcessingInitialised, q);
        QObject::connect(thread.get(), &T::signalRangeDisplay, relay.get(), &R::signalRangeDisplay, q);
        QObject::connect(thread.get(), &T::signalRangeList, relay.get(), &R::signalRangeList, q);
        plotted = std::make_unique<QSignalSpy>(relay.get(), &R::newPlottingDataAvailable);
        detections = std::make_unique<QSignalSpy>(relay.get(), &R::number_of_detections);
        initialised = std::make_unique<QSignalSpy>(relay.get(), &R::signalProcessingInitialised);
        rangeDisplay = std::make_unique<QSignalSpy>(relay.get(), &R::signalRangeDisplay);
        rangeList = std::make_unique<QSignalSpy>(relay.get(), &R::signalRangeList);
        aborted = std::make_unique<QSignalSpy>(relay.get(), &R::signalRecordingAborted);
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
        relay.reset();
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
        QCoreApplication::processEvents();   // deliver the queued signals of those records
        return thread->counters().recordsSeen == n;
    }

    // The next processed record of the plot ring, whole; null when there is none.
    std::unique_ptr<processedData_t> take()
    {
        auto p = std::make_unique<processedData_t>();
        quint32 length = sizeof(processedData_t);
        if (plot->read(p.get(), length) != 0 || length != sizeof(processedData_t))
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
