// The views' cost per record on the GUI thread, beside the fastest record
// rate the link can deliver. Cases: one type-1 record's dispatch into the
// speed tab as the main window does it (output 1's capped count and list),
// including the gauge repaint it causes (the posted update is processed each
// time; a case fails unless every record repaints the gauge once). Later
// view issues add their cases here.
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
#include "manometer.h"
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
#include <QLoggingCategory>
#include <QtTest>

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

    std::printf("\n%-22s %12s %16s %22s\n", "view case", "us/record", "records/s max", "GUI share at fastest");
    for (const auto &kv : reporter.realTime) {
        const double us = kv.second;
        std::printf("%-22s %12.1f %16.0f %21.1f%%\n", kv.first.c_str(), us, 1e6 / us, fastest * us / 1e4);
    }
    std::printf("fastest loop: %s, %.0f records/s\n", fastestName.c_str(), fastest);
    return fastest > 0 ? 0 : 1;
}
