// The views' cost per record on the GUI thread, beside the fastest record
// rate the link can deliver. Cases: one type-1 record's dispatch into the
// speed tab as the main window does it (output 1's capped count and list),
// including the gauge repaint it causes (the posted update is processed each
// time; a case fails unless every record repaints the gauge once); one
// type-1 record of 30 targets into the distance tab with its history full
// and its time plot holding 30 s of records at 200 records/s (the rate a
// 256000-baud line allows for state 1's list), with the queued replot it
// asks for (a case fails unless every record replots once); one set of
// range values into the range display with the read-out's repaint; one
// type-4 record of 2048 samples into the detection view, outside and inside
// engineering mode (the magic index), with the queued replot and repaint it
// causes (a case fails unless every record is replotted once); one type-4
// record into the raw-signal view, 4 curves of 1024 samples (2310) and 2 of
// 2048 (2440), with its queued replot (a case fails unless every record is
// replotted once); one record into a 2310 output view as the main window shows it
// (clearOutputPlot, plotData with 30 targets, the queued replots of the
// target plot and both time plots run each time; a case fails unless every
// record replots all three); one type-1 record of ten targets into the
// fill-level view with the bar's repaint (a case fails unless every record
// repaints the bar once); one record of ten targets into a 2340 output view
// with its time plot holding 30 s at 200 records/s, with the queued replots
// of both plots (a case fails unless every record replots each once); one
// record into an 86X0 output view (30 targets, every third marked, so both
// target graphs and both history curves fill; the target plot and the time
// plot replot each time); one record into an 8680 output view (30 targets,
// receding and approaching, every third in the second history series; the
// target plot and the time plot replot each time). Later views add their
// cases here.
// After the runs, once: the record rate of every poll loop of the streaming
// states against the simulated sensor (SimLinkFixture opened at 256000 baud,
// records counted in the RS232 ring for a while after the first one). A pty
// delivers bytes as fast as both ends go, whatever baud rate is set, so the
// rates are upper bounds of what a real line gives; beside each, the rate a
// line paced at 256000 baud (10 bits a byte) would allow for the bytes of
// its requests and replies. The summary prints each
// view's cost beside the fastest loop's rate and the share of the GUI thread
// the view would take at that rate.
#include <benchmark/benchmark.h>

#include "analogspeedmeasurement.h"
#include "detectionconfiguration.h"
#include "fill_level.h"
#include "manometer.h"
#include "manualviewclock.h"
#include "pexa2310_outputconfiguration.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"
#include "pexa2310_distancetab.h"
#include "pexa2340_outputconfiguration.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"
#include "pexa2310_rs232_read.h"
#include "qringbuffer.h"
#include "recordaccess.h"
#include "recordbuilder.h"
#include "ringrecords.h"
#include "simlinkfixture.h"
#include "simstreaming.h"
#include "summaryreporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QProgressBar>
#include <QLoggingCategory>
#include <QtTest>
#include <qcustomplot.h>

#include <cmath>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

class PaintCounter : public QObject
{
public:
    long long paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Ten targets, the strongest moving at v m/s.
std::unique_ptr<processedData_t> outputOneRecord(float v)
{
    std::vector<tp_target_list_t> targets;
    for (int i = 0; i < 10; ++i)
        targets.push_back(target(float(i), 2.0f + i, 10.0f + i));
    targets[6] = target(v, 8.0f, 40.0f);
    return RecordBuilder(Pexa2310_STREAMING_TARGETLIST_OUTPUT1).outputTargets(1, targets).build();
}

void speedTabDispatch(benchmark::State &state)
{
    analogSpeedMeasurement tab;
    tab.resize(760, 480);
    tab.show();
    if (!QTest::qWaitForWindowExposed(&tab)) {
        state.SkipWithError("speed tab not exposed");
        return;
    }
    auto *gauge = tab.findChild<ManoMeter *>(QStringLiteral("tachometer"));
    PaintCounter counter;
    gauge->installEventFilter(&counter);
    // Two speeds in turn, so that every record moves the needle.
    std::unique_ptr<processedData_t> records[2] = {outputOneRecord(12.0f), outputOneRecord(-30.0f)};
    QCoreApplication::processEvents();
    counter.paints = 0;
    long long n = 0;
    for (auto _ : state) {
        processedData_t &r = *records[n++ & 1];
        tab.setNewSpeedValue(viewkit::nrOfOutputTargets(r, 1), viewkit::outputTargetList(r, 1));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (counter.paints != n)
        state.SkipWithError("not one gauge repaint per record");
    state.counters["records/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

// Thirty targets around r metres, the strongest in the middle.
std::unique_ptr<processedData_t> thirtyTargets(float r)
{
    std::vector<tp_target_list_t> targets;
    for (int i = 0; i < 30; ++i)
        targets.push_back(target(1.0f, r + 0.01f * float(i), 5.0f + float(i % 15)));
    return RecordBuilder(Pexa2310_STREAMING_TARGETLIST_OUTPUT1).outputTargets(1, targets).build();
}

void distanceTabDispatch(benchmark::State &state)
{
    constexpr double recordStep = 1.0 / 200.0;   // s between records
    ManualViewClock clock;
    Pexa2310_DistanceTab tab;
    tab.setClock(&clock);
    tab.resize(1000, 620);
    tab.show();
    if (!QTest::qWaitForWindowExposed(&tab)) {
        state.SkipWithError("distance tab not exposed");
        return;
    }
    auto *plot = tab.findChild<QCustomPlot *>(QStringLiteral("historyOfDistance_plot"));
    std::unique_ptr<processedData_t> records[2] = {thirtyTargets(8.0f), thirtyTargets(8.5f)};
    long long n = 0;
    auto feed = [&] {
        processedData_t &r = *records[n++ & 1];
        tab.addTargetList(viewkit::nrOfOutputTargets(r, 1), viewkit::outputTargetList(r, 1));
        clock.advance(recordStep);
    };
    // History full and its one automatic rebuild done; 30 s of markers.
    for (int i = 0; i < int(30.0 / recordStep); ++i)
        feed();
    long long replots = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, [&replots] { ++replots; });
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    replots = 0;
    n = 0;
    for (auto _ : state) {
        feed();
        QCoreApplication::sendPostedEvents();   // the queued replot
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (replots != n)
        state.SkipWithError("not one time-plot replot per record");
    state.counters["records/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

void fillLevelDispatch(benchmark::State &state)
{
    fill_level view;
    view.resize(760, 620);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("fill-level view not exposed");
        return;
    }
    view.findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_max"))->setValue(20.0);
    auto *bar = view.findChild<QProgressBar *>(QStringLiteral("progressBarFillLevel"));
    PaintCounter counter;
    bar->installEventFilter(&counter);
    // Two distances in turn, so that every record moves the bar.
    std::unique_ptr<processedData_t> records[2] = {outputOneRecord(1.0f), thirtyTargets(14.0f)};
    for (auto &r : records)   // the chunk's style sheet set once
        view.setFillLevel(viewkit::nrOfOutputTargets(*r, 1), r->outputTargetList[0]);
    QCoreApplication::processEvents();
    counter.paints = 0;
    long long n = 0;
    for (auto _ : state) {
        processedData_t &r = *records[n++ & 1];
        view.setFillLevel(viewkit::nrOfOutputTargets(r, 1), r.outputTargetList[0]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (counter.paints != n) {
        std::fprintf(stderr, "bar paints %lld for %lld records\n", counter.paints, n);
        state.SkipWithError("not one bar repaint per record");
    }
    state.counters["records/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

void output2340Dispatch(benchmark::State &state)
{
    constexpr double recordStep = 1.0 / 200.0;   // s between records
    ManualViewClock clock;
    Pexa2340_outputConfiguration view(nullptr, 1, false);
    view.setClock(&clock);
    view.resize(1163, 594);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("2340 view not exposed");
        return;
    }
    auto *plot = view.findChild<QCustomPlot *>(QStringLiteral("plot"));
    auto *timePlot = view.findChild<QCustomPlot *>(QStringLiteral("widgetHistogramRange"));
    std::unique_ptr<processedData_t> records[2] = {outputOneRecord(1.0f), outputOneRecord(-1.0f)};
    long long n = 0;
    auto feed = [&] {
        view.clearOutputPlot();
        view.plotData(records[n++ & 1].get());
        clock.advance(recordStep);
    };
    for (int i = 0; i < int(30.0 / recordStep); ++i)   // 30 s of history
        feed();
    long long replots = 0, timeReplots = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, [&replots] { ++replots; });
    QObject::connect(timePlot, &QCustomPlot::afterReplot, [&timeReplots] { ++timeReplots; });
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    replots = timeReplots = 0;
    n = 0;
    for (auto _ : state) {
        feed();
        QCoreApplication::sendPostedEvents();   // the queued replots
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (replots != n || timeReplots != n)
        state.SkipWithError("not one replot of each plot per record");
    state.counters["records/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

void rangeDisplayValue(benchmark::State &state)
{
    rangeDisplay view(nullptr);
    view.resize(1100, 560);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("range display not exposed");
        return;
    }
    auto *lcd = view.findChild<QLCDNumber *>(QStringLiteral("lcdNumber"));
    PaintCounter counter;
    lcd->installEventFilter(&counter);
    QCoreApplication::processEvents();
    counter.paints = 0;
    long long n = 0;
    for (auto _ : state) {
        const double absolute = (n++ & 1) ? 1234.5 : 1876.25;
        view.slotRangeDisplay(absolute + 1, absolute + 2, absolute, absolute + 3, absolute - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (counter.paints != n)
        state.SkipWithError("not one read-out repaint per record");
    state.counters["records/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

// A raw-data record of 2048 samples: a noise floor, one peak, a threshold.
std::unique_ptr<processedData_t> spectrumRecord(float peakAt)
{
    std::vector<float> s(2048), t(2048);
    for (int i = 0; i < 2048; ++i) {
        s[size_t(i)] = float(30.0 + 5.0 * std::sin(i * 0.7) + 50.0 * std::exp(-std::pow((i - peakAt) / 2.0, 2)));
        t[size_t(i)] = 45.0f;
    }
    return RecordBuilder(Pexa2310_STREAMING_RAW_IQ)
        .spectrum(viewkit::Pair::A, s, t)
        .spectrumSampleCount(2048)
        .detections(1)
        .build();
}

// replot: every record's queued replot and repaint run before the next
// record; without, only the record's handling is timed (the replots it
// queues merge into one, as they do when records come faster than the
// event loop turns).
void detectionDispatch(benchmark::State &state, bool engineering, bool replot)
{
    DetectionConfiguration view(nullptr);
    view.setupDefault_Pexa2310(Pexa_2310);
    view.slotReceiveEngineeringMode(engineering);
    view.resize(1200, 760);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("detection view not exposed");
        return;
    }
    auto *plot = view.findChild<QCustomPlot *>(QStringLiteral("plotDetection"));
    long long replots = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, [&replots] { ++replots; });
    std::unique_ptr<processedData_t> records[2] = {spectrumRecord(300.0f), spectrumRecord(900.0f)};
    view.addDataDetection(1, *records[0]);   // the plot takes the records' N once
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    replots = 0;
    long long n = 0;
    for (auto _ : state) {
        // As the main window hands it over: the record by value, row 1.
        view.addDataDetection(1, *records[n++ & 1]);
        if (replot) {
            QCoreApplication::processEvents();   // the queued replot
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        }
    }
    if (replot && replots != n)
        state.SkipWithError("not one replot per record");
    QCoreApplication::processEvents();
    state.counters["records/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

// Thirty targets on output 1, moving at s m/s and more.
std::unique_ptr<processedData_t> fullOutputRecord(float s)
{
    std::vector<tp_target_list_t> targets;
    for (int i = 0; i < 30; ++i)
        targets.push_back(target(s + 0.5f * float(i) - 7.0f, 1.0f + 1.5f * float(i), 10.0f + float(i % 7)));
    return RecordBuilder(Pexa2310_STREAMING_TARGETLIST_OUTPUT1).outputTargets(1, targets).build();
}

// Thirty targets on output 1 from r metres on, every third marked (angle field 2.0).
std::unique_ptr<processedData_t> markedOutputRecord(float r)
{
    std::vector<tp_target_list_t> targets;
    for (int i = 0; i < 30; ++i)
        targets.push_back({0.0f, r + 1.1f * float(i), 20.0f + float(i % 9) * 10.0f, i % 3 == 0 ? 2.0f : 0.0f, 0});
    return RecordBuilder(Pexa2310_STREAMING_TARGETLIST_OUTPUT1).outputTargets(1, targets).build();
}

// Thirty targets on output 1 around v m/s, both directions, every third with
// the angle field 2.0 (the second history series).
std::unique_ptr<processedData_t> velocityOutputRecord(float v)
{
    std::vector<tp_target_list_t> targets;
    for (int i = 0; i < 30; ++i)
        targets.push_back({v + 0.7f * float(i) - 10.0f, 0.0f, 20.0f + float(i % 9) * 10.0f, i % 3 == 0 ? 2.0f : 0.0f, 0});
    return RecordBuilder(Pexa2310_STREAMING_TARGETLIST_OUTPUT1).outputTargets(1, targets).build();
}

// One record into an output view as the main window shows it: clearOutputPlot,
// plotData and the queued replots of the named plots, each once per record
// (the case fails otherwise); records alternate between first and second.
template <class View>
void outputViewDispatch(benchmark::State &state, QSize size, bool engineering,
                        std::initializer_list<const char *> plots, std::unique_ptr<processedData_t> first,
                        std::unique_ptr<processedData_t> second)
{
    View view(nullptr, 1, false);
    view.resize(size);
    if (engineering)
        view.slotReceiveEngineeringMode(true);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("output view not exposed");
        return;
    }
    long long replots = 0;
    for (const char *name : plots)
        QObject::connect(view.template findChild<QCustomPlot *>(QLatin1String(name)), &QCustomPlot::afterReplot,
                         [&replots] { ++replots; });
    std::unique_ptr<processedData_t> records[2] = {std::move(first), std::move(second)};
    QCoreApplication::processEvents();
    replots = 0;
    long long n = 0;
    for (auto _ : state) {
        view.clearOutputPlot();
        view.plotData(records[n++ & 1].get());
        QCoreApplication::processEvents();   // the queued replots
    }
    if (replots != static_cast<long long>(plots.size()) * n)
        state.SkipWithError("not one replot of each plot per record");
    state.counters["records/s"] = benchmark::Counter(double(n), benchmark::Counter::kIsRate);
}

// A raw frame of pairs I/Q pairs, n samples each: sines of phase shift around mid-scale.
std::unique_ptr<processedData_t> rawRecord(uint32_t pairs, uint32_t n, double shift)
{
    RecordBuilder b(Pexa2310_STREAMING_RAW_IQ);
    for (uint32_t c = 0; c < pairs; ++c) {
        std::vector<iqSample_t> s(n);
        for (uint32_t k = 0; k < n; ++k) {
            const double phase = 0.05 * k + shift + c;
            s[k] = {float(2048 + 1500 * std::sin(phase)), float(2048 + 1500 * std::cos(phase))};
        }
        b.rawChannel(viewkit::Pair::A, int(c), s);
    }
    b.rawWords(viewkit::Pair::A, n, pairs);
    return b.build();
}

// graphs 4: the 2310 layout (1024 samples); 2: the 2440 layout (2048).
void rawSignalDispatch(benchmark::State &state, int graphs)
{
    RawSignalConfiguration view;
    if (graphs == 4)
        view.setup_Pexa2310(Pexa_2310);
    else
        view.setup_Pexa2440();
    view.resize(1200, 760);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("raw-signal view not exposed");
        return;
    }
    auto *plot = view.findChild<QCustomPlot *>(QStringLiteral("plotWidget1"));
    long long replots = 0;
    QObject::connect(plot, &QCustomPlot::afterReplot, [&replots] { ++replots; });
    const uint32_t pairs = uint32_t(graphs / 2), n = graphs == 4 ? 1024 : 2048;
    std::unique_ptr<processedData_t> records[2] = {rawRecord(pairs, n, 0.0), rawRecord(pairs, n, 1.5)};
    view.addDataFirstPlot(*records[0]);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    replots = 0;
    long long count = 0;
    for (auto _ : state) {
        view.addDataFirstPlot(*records[count++ & 1]);
        QCoreApplication::processEvents();   // the queued replot
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (replots != count)
        state.SkipWithError("not one replot per record");
    state.counters["records/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsRate);
}

// One poll loop of the streaming states, as the link tests run them.
struct Loop {
    const char *name;
    quint16 product;
    int modulation;
    int state;
    int rawChannels;
    int rawBlocks;
};

const Loop kLoops[] = {
    {"0 unfiltered list (2310)", 2310, 0, 0, 2, 4},
    {"1 list of output 1 (2310)", 2310, 0, 1, 2, 4},
    {"2 list, 20h form (2340)", 2340, 3, 2, 2, 4},
    {"3 list, A0h form (8650)", 8650, 3, 3, 2, 4},
    {"4 raw DC, 2 x 64 (2310)", 2310, 0, 4, 2, 4},
    {"4 raw DC, 4 x 2048 (2310)", 2310, 0, 4, 4, 128},
    {"4 raw E0 (8630)", 8630, 3, 4, 4, 8},
    {"5 detection data (2310)", 2310, 0, 5, 2, 4},
    {"7 single velocity (2310)", 2310, 0, 7, 2, 4},
    {"8 velocity array (2310)", 2310, 0, 8, 2, 4},
    {"9 target array (2310)", 2310, 0, 9, 2, 4},
    {"12 filtered targets (2310)", 2310, 0, 12, 2, 4},
    {"13 range list (2310)", 2310, 0, 13, 2, 4},
};

constexpr qint64 kMeasureMs = 1500;
constexpr double kLineBytesPerSecond = 256000.0 / 10.0;

struct LoopRate {
    double pty = -1;    // records per second over the pty; -1: not run
    double line = -1;   // what 256000 baud allows for the same bytes
};

// Records per second into the ring, counted from the first record on.
LoopRate loopRate(const Loop &loop)
{
    qRingBuffer ring(64 * STREAMING_RECORD_RAW_SIZE);
    SimLinkFixture rig(loop.product, 128, &ring);
    if (!rig.started())
        return {};
    SimStreaming::Settings settings;
    settings.productCode = loop.product;
    settings.modulation = loop.modulation;
    settings.rawChannels = loop.rawChannels;
    settings.rawBlocks = loop.rawBlocks;
    SimStreaming stream(rig.sensor(), settings);
    if (!rig.connectAndWait(10000, BAUD256000))
        return {};

    rig.link()->setStreamingState(loop.state);
    QByteArray record;
    long long records = 0;
    QElapsedTimer clock;
    QElapsedTimer wait;
    wait.start();
    while ((!clock.isValid() || clock.elapsed() < kMeasureMs) && wait.elapsed() < 10000) {
        if (!ring.waitForDataTimeout(20))
            continue;
        if (!takeRecord(ring, &record))
            break;
        if (!clock.isValid())
            clock.start();   // the first record starts the count
        else
            ++records;
    }
    const qint64 ms = clock.isValid() ? clock.elapsed() : 0;
    rig.link()->setStreamingState(Pexa2310_STREAMING_OFF);
    if (ms <= 0)
        return {};
    double bytes = 0;
    const QList<SimStreaming::Answer> answers = stream.answers();
    for (const SimStreaming::Answer &a : answers)
        bytes += a.request.size() + a.reply.size();
    LoopRate rate;
    rate.pty = records * 1000.0 / double(ms);
    rate.line = answers.isEmpty() ? -1 : kLineBytesPerSecond / (bytes / answers.size());
    return rate;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.*=false"));   // the link's frame dumps

    benchmark::RegisterBenchmark("speedtab_dispatch", speedTabDispatch)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("distancetab_dispatch", distanceTabDispatch)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("rangedisplay_value", rangeDisplayValue)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("filllevel_dispatch", fillLevelDispatch)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("output2340_dispatch", output2340Dispatch)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("detection_2048", detectionDispatch, false, true)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("detection_2048_engineering", detectionDispatch, true, true)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("detection_2048_no_replot", detectionDispatch, false, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("detection_2048_eng_no_replot", detectionDispatch, true, false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("outputview_record", [](benchmark::State &state) {
        outputViewDispatch<Pexa2310_outputConfiguration>(state, {1163, 682}, false,
                                                         {"plot", "widgetHistogramVelocity", "widgetHistogramRange"},
                                                         fullOutputRecord(3.0f), fullOutputRecord(9.0f));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("outputview8630_record", [](benchmark::State &state) {
        outputViewDispatch<Pexa8630_outputConfiguration>(state, {1163, 594}, true, {"plot", "widgetHistogramRange"},
                                                         markedOutputRecord(1.0f), markedOutputRecord(2.5f));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("outputview8680_record", [](benchmark::State &state) {
        outputViewDispatch<Pexa8680_outputConfiguration>(state, {1163, 682}, true, {"plot", "widgetHistogramRange"},
                                                         velocityOutputRecord(1.0f), velocityOutputRecord(4.0f));
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("raw_4x1024", rawSignalDispatch, 4)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("raw_2x2048", rawSignalDispatch, 2)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nRecords per second of the poll loops: over the pty at 256000 baud (not paced: an upper\n"
                "bound) and what a line paced at 256000 baud allows for the same requests and replies\n");
    double fastest = 0;
    std::string fastestName;
    for (const Loop &loop : kLoops) {
        const LoopRate rate = loopRate(loop);
        if (rate.pty < 0)
            std::printf("  %-30s could not be run\n", loop.name);
        else
            std::printf("  %-30s %10.0f records/s (line %6.0f)\n", loop.name, rate.pty, rate.line);
        if (rate.pty > fastest) {
            fastest = rate.pty;
            fastestName = loop.name;
        }
    }

    std::printf("\n%-28s %12s %16s %22s\n", "view case", "us/record", "records/s max", "GUI share at fastest");
    for (const auto &kv : reporter.realTime) {
        const double us = kv.second;
        std::printf("%-28s %12.1f %16.0f %21.1f%%\n", kv.first.c_str(), us, 1e6 / us, fastest * us / 1e4);
    }
    std::printf("fastest loop: %s, %.0f records/s\n", fastestName.c_str(), fastest);
    return fastest > 0 ? 0 : 1;
}
