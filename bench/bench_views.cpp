// The views' cost on the GUI thread, beside the record rates the link
// delivers. The record rates come first: every poll loop of the streaming
// states against the simulated sensor (SimLinkFixture opened at 256000 baud,
// records counted in the RS232 ring for a while after the first one). A pty
// delivers bytes as fast as both ends go, whatever baud rate is set, so
// these rates are upper bounds; beside each, the rate a line paced at 256000
// baud (10 bits a byte) allows for the bytes of its requests and replies.
// Then two cases per view, the view shown at its tab's size, its time plots
// holding 30 s of records at the line rate of its products' fastest loop:
// "<view>/record", one record as the main window hands it over, with the
// frame clock on manual ticks so that nothing draws (a case fails if a plot
// or the view's read-out is drawn); "<view>/draw", the frame clock's tick
// after a record (untimed): every plot the record asks to draw replotted
// and the view's window repainted, read-outs included (a case fails unless
// each plot and the read-out are drawn once a tick). The summary prints each view's
// costs (thread CPU time) and the share of the GUI thread it takes at its
// products' fastest line-paced rate with draws at the frame clock's rate.
#include <benchmark/benchmark.h>

#include "analogspeedmeasurement.h"
#include "detectionconfiguration.h"
#include "frameclock.h"
#include "fill_level.h"
#include "manometer.h"
#include "manualframeclock.h"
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
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Ten targets, the strongest moving at v m/s.
std::unique_ptr<processedData_t> outputOneRecord(float v)
{
    std::vector<tp_target_list_t> targets;
    for (int i = 0; i < 10; ++i)
        targets.push_back(target(float(i), 2.0f + i, 10.0f + i));
    targets[6] = target(v, 8.0f, 40.0f);
    return RecordBuilder(Pexa2310_STREAMING_TARGETLIST_OUTPUT1).outputTargets(1, targets).build();
}

// Thirty targets around r metres, the strongest in the middle.
std::unique_ptr<processedData_t> thirtyTargets(float r)
{
    std::vector<tp_target_list_t> targets;
    for (int i = 0; i < 30; ++i)
        targets.push_back(target(1.0f, r + 0.01f * float(i), 5.0f + float(i % 15)));
    return RecordBuilder(Pexa2310_STREAMING_TARGETLIST_OUTPUT1).outputTargets(1, targets).build();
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

// The loops whose line rates the views' cases use.
constexpr const char *Output1Loop = "1 list of output 1 (2310)";
constexpr const char *List20hLoop = "2 list, 20h form (2340)";
constexpr const char *ListA0hLoop = "3 list, A0h form (8650)";
constexpr const char *RawLoop = "4 raw DC, 2 x 64 (2310)";
constexpr const char *DetectionLoop = "5 detection data (2310)";
constexpr const char *RangeLoop = "13 range list (2310)";

// Line-paced rates of the loops by name, measured before the cases run.
std::map<std::string, double> g_lineRate;

double lineRateOf(const char *loop)
{
    const auto it = g_lineRate.find(loop);
    return it == g_lineRate.end() || it->second <= 0 ? 200.0 : it->second;
}

// A view as a case needs it: feed hands it the next record; plots are what
// a frame draws after a record, painted the read-out a record repaints.
struct ViewCase {
    std::unique_ptr<QWidget> view;
    std::unique_ptr<ManualViewClock> clock;
    std::function<void()> feed;
    QList<QCustomPlot *> plots;
    QWidget *painted = nullptr;
};

enum class Cost { Record, Draw };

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

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    viewkit::FrameClock::instance().tick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void runCase(benchmark::State &state, Cost cost, const std::function<ViewCase()> &make)
{
    ManualFrameClock frames;   // declared first: the view goes before the clock runs again
    ViewCase c = make();
    viewkit::FrameClock::instance().paceWindow(c.view.get());   // as the main window is
    c.view->show();
    if (!QTest::qWaitForWindowExposed(c.view.get())) {
        state.SkipWithError("view not exposed");
        return;
    }
    long long replots = 0;
    for (QCustomPlot *plot : c.view->findChildren<QCustomPlot *>())
        QObject::connect(plot, &QCustomPlot::afterReplot, [&replots] { ++replots; });
    PaintCounter counter;
    if (c.painted)
        c.painted->installEventFilter(&counter);
    c.feed();
    settle();
    replots = counter.paints = 0;
    long long n = 0;
    for (auto _ : state) {
        if (cost == Cost::Draw)
            state.PauseTiming();
        c.feed();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        if (cost == Cost::Draw) {
            state.ResumeTiming();
            frames.tick();   // the plots replotted, the window repainted
        }
        ++n;
    }
    const long long draws = cost == Cost::Record ? 0 : n;
    if (replots != draws * c.plots.size())
        state.SkipWithError(cost == Cost::Record ? "a record drew a plot" : "not one replot of each plot per frame");
    if (c.painted && counter.paints != draws)
        state.SkipWithError(cost == Cost::Record ? "a record repainted the read-out"
                                                 : "not one read-out repaint per frame");
    state.counters[cost == Cost::Record ? "records/s" : "draws/s"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsRate);
    c.view.reset();   // before the view clock it holds
}

// Records alternating between two, each after a step of the view's clock;
// history: seconds of records fed at rate before the case starts.
ViewCase alternating(ViewCase c, std::shared_ptr<processedData_t> a, std::shared_ptr<processedData_t> b,
                     std::function<void(processedData_t &)> hand, double rate, double history)
{
    auto n = std::make_shared<long long>(0);
    ManualViewClock *clock = c.clock.get();
    c.feed = [=] {
        hand(*n & 1 ? *b : *a);
        ++*n;
        if (clock)
            clock->advance(1.0 / rate);
    };
    for (int i = 0; i < int(history * rate); ++i)
        c.feed();
    return c;
}

template <class W>
W *child(QWidget *view, const char *name)
{
    return view->findChild<W *>(QLatin1String(name));
}

ViewCase speedTab()
{
    ViewCase c;
    auto *tab = new analogSpeedMeasurement;
    c.view.reset(tab);
    tab->resize(760, 480);
    c.painted = child<ManoMeter>(tab, "tachometer");
    // Two speeds in turn, so that every record moves the needle.
    return alternating(std::move(c), outputOneRecord(12.0f), outputOneRecord(-30.0f), [tab](processedData_t &r) {
        tab->setNewSpeedValue(viewkit::nrOfOutputTargets(r, 1), viewkit::outputTargetList(r, 1));
    }, lineRateOf(Output1Loop), 0);
}

ViewCase distanceTab()
{
    ViewCase c;
    c.clock = std::make_unique<ManualViewClock>();
    auto *tab = new Pexa2310_DistanceTab;
    tab->setClock(c.clock.get());
    c.view.reset(tab);
    tab->resize(1000, 620);
    c.plots = {child<QCustomPlot>(tab, "historyOfDistance_plot")};
    return alternating(std::move(c), thirtyTargets(8.0f), thirtyTargets(8.5f), [tab](processedData_t &r) {
        tab->addTargetList(viewkit::nrOfOutputTargets(r, 1), viewkit::outputTargetList(r, 1));
    }, lineRateOf(Output1Loop), 30.0);
}

ViewCase fillLevel()
{
    ViewCase c;
    auto *view = new fill_level;
    c.view.reset(view);
    view->resize(760, 620);
    child<QDoubleSpinBox>(view, "doubleSpinBox_max")->setValue(20.0);
    c.painted = child<QProgressBar>(view, "progressBarFillLevel");
    // Two distances in turn, so that every record moves the bar.
    return alternating(std::move(c), outputOneRecord(1.0f), thirtyTargets(14.0f), [view](processedData_t &r) {
        view->setFillLevel(viewkit::nrOfOutputTargets(r, 1), r.outputTargetList[0]);
    }, lineRateOf(Output1Loop), 0);
}

ViewCase rangeDisplayCase()
{
    ViewCase c;
    auto *view = new rangeDisplay(nullptr);
    c.view.reset(view);
    view->resize(1100, 560);
    c.painted = child<QLCDNumber>(view, "lcdNumber");
    auto n = std::make_shared<long long>(0);
    c.feed = [view, n] {
        const double absolute = (++*n & 1) ? 1234.5 : 1876.25;
        view->slotRangeDisplay(absolute + 1, absolute + 2, absolute, absolute + 3, absolute - 1);
    };
    return c;
}

ViewCase detection(bool engineering)
{
    ViewCase c;
    auto *view = new DetectionConfiguration(nullptr);
    view->setupDefault_Pexa2310(Pexa_2310);
    view->slotReceiveEngineeringMode(engineering);
    c.view.reset(view);
    view->resize(1200, 760);
    c.plots = {child<QCustomPlot>(view, "plotDetection")};
    // As the main window hands it over: the record by value, row 1.
    return alternating(std::move(c), spectrumRecord(300.0f), spectrumRecord(900.0f),
                       [view](processedData_t &r) { view->addDataDetection(1, r); }, lineRateOf(DetectionLoop), 0);
}

// graphs 4: the 2310 layout (1024 samples); 2: the 2440 layout (2048).
ViewCase rawSignal(int graphs)
{
    ViewCase c;
    auto *view = new RawSignalConfiguration;
    if (graphs == 4)
        view->setup_Pexa2310(Pexa_2310);
    else
        view->setup_Pexa2440();
    c.view.reset(view);
    view->resize(1200, 760);
    c.plots = {child<QCustomPlot>(view, "plotWidget1")};
    const uint32_t pairs = uint32_t(graphs / 2), n = graphs == 4 ? 1024 : 2048;
    return alternating(std::move(c), rawRecord(pairs, n, 0.0), rawRecord(pairs, n, 1.5),
                       [view](processedData_t &r) { view->addDataFirstPlot(r); }, lineRateOf(RawLoop), 0);
}

// An output view as the main window shows a record: clearOutputPlot, then
// plotData; its time plots hold 30 s at the line rate of loop.
template <class View>
ViewCase outputView(QSize size, bool engineering, std::initializer_list<const char *> plots, const char *loop,
                    std::unique_ptr<processedData_t> first, std::unique_ptr<processedData_t> second)
{
    ViewCase c;
    c.clock = std::make_unique<ManualViewClock>();
    auto *view = new View(nullptr, 1, false);
    view->setClock(c.clock.get());
    if (engineering)
        view->slotReceiveEngineeringMode(true);
    c.view.reset(view);
    view->resize(size);
    for (const char *name : plots)
        c.plots.append(child<QCustomPlot>(view, name));
    return alternating(std::move(c), std::move(first), std::move(second), [view](processedData_t &r) {
        view->clearOutputPlot();
        view->plotData(&r);
    }, lineRateOf(loop), 30.0);
}

struct Case {
    const char *name;
    const char *loop;   // the fastest loop of the view's products
    std::function<ViewCase()> make;
};

std::vector<Case> cases()
{
    return {
        {"speedtab", Output1Loop, speedTab},
        {"distancetab", Output1Loop, distanceTab},
        {"filllevel", Output1Loop, fillLevel},
        {"rangedisplay", RangeLoop, rangeDisplayCase},
        {"detection_2048", DetectionLoop, [] { return detection(false); }},
        {"detection_2048_engineering", DetectionLoop, [] { return detection(true); }},
        {"raw_4x1024", RawLoop, [] { return rawSignal(4); }},
        {"raw_2x2048", RawLoop, [] { return rawSignal(2); }},
        {"outputview2310", Output1Loop,
         [] {
             return outputView<Pexa2310_outputConfiguration>({1163, 682}, false,
                                                             {"plot", "widgetHistogramVelocity", "widgetHistogramRange"},
                                                             Output1Loop, fullOutputRecord(3.0f), fullOutputRecord(9.0f));
         }},
        {"outputview2340", List20hLoop,
         [] {
             return outputView<Pexa2340_outputConfiguration>({1163, 594}, false, {"plot", "widgetHistogramRange"},
                                                             List20hLoop, outputOneRecord(1.0f), outputOneRecord(-1.0f));
         }},
        {"outputview8630", ListA0hLoop,
         [] {
             return outputView<Pexa8630_outputConfiguration>({1163, 594}, true, {"plot", "widgetHistogramRange"},
                                                             ListA0hLoop, markedOutputRecord(1.0f),
                                                             markedOutputRecord(2.5f));
         }},
        {"outputview8680", List20hLoop,
         [] {
             return outputView<Pexa8680_outputConfiguration>({1163, 682}, true, {"plot", "widgetHistogramRange"},
                                                             List20hLoop, velocityOutputRecord(1.0f),
                                                             velocityOutputRecord(4.0f));
         }},
    };
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.*=false"));   // the link's frame dumps
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    std::printf("Records per second of the poll loops: over the pty at 256000 baud (not paced: an upper\n"
                "bound) and what a line paced at 256000 baud allows for the same requests and replies\n");
    bool anyRun = false;
    for (const Loop &loop : kLoops) {
        const LoopRate rate = loopRate(loop);
        if (rate.pty < 0) {
            std::printf("  %-30s could not be run\n", loop.name);
            continue;
        }
        anyRun = true;
        g_lineRate[loop.name] = rate.line;
        std::printf("  %-30s %10.0f records/s (line %6.0f)\n", loop.name, rate.pty, rate.line);
    }
    std::fflush(stdout);

    const std::vector<Case> all = cases();
    for (const Case &c : all) {
        const std::function<ViewCase()> make = c.make;
        benchmark::RegisterBenchmark((std::string(c.name) + "/record").c_str(),
                                     [make](benchmark::State &s) { runCase(s, Cost::Record, make); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string(c.name) + "/draw").c_str(),
                                     [make](benchmark::State &s) { runCase(s, Cost::Draw, make); })
            ->Unit(benchmark::kMicrosecond);
    }
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double frameRate = 1000.0 / viewkit::FrameClock::FrameMs;
    std::printf("\nGUI thread per view (thread CPU time), at the line-paced rate of its products' fastest loop\n"
                "with %.0f draws a second:\n", frameRate);
    std::printf("%-28s %-28s %8s %12s %10s %10s\n", "view", "fastest loop", "lists/s", "us/record", "us/draw",
                "GUI share");
    for (const Case &c : all) {
        const auto record = reporter.cpuTime.find(std::string(c.name) + "/record");
        const auto draw = reporter.cpuTime.find(std::string(c.name) + "/draw");
        if (record == reporter.cpuTime.end() || draw == reporter.cpuTime.end())
            continue;
        const double rate = lineRateOf(c.loop);
        const double share = (rate * record->second + frameRate * draw->second) / 1e4;
        std::printf("%-28s %-28s %8.0f %12.1f %10.1f %9.1f%%\n", c.name, c.loop, rate, record->second, draw->second,
                    share);
    }
    return anyRun ? 0 : 1;
}
