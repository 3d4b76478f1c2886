// Recording and playback of a long raw-data recording: 10,000 raw frames
// (about 900 MB of XML) written by the recorder into a temporary folder,
// then opened and stepped through by the playback engine. Reports frames per
// second for both and the peak memory of the process, which must stay far
// below the size of the log. The folder is removed at the end.
#include "pexa2310_playback.h"
#include "pexa2310_recording.h"
#include "qringbuffer.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstring>
#include <memory>

namespace {

// PEXA_BENCH_FRAMES overrides the count where the temporary folder is short of space.
int frameCount = 10000;
std::unique_ptr<QTemporaryDir> folder;
QString logName;

double peakMemoryMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;   // kilobytes on Linux
}

void BM_RecordRawFrames(benchmark::State &state)
{
    auto record = std::make_unique<streamingRawIQ_t>();
    std::memset(record.get(), 0, sizeof *record);
    record->recordType = Pexa2310_STREAMING_RAW_IQ;
    record->sampleCount = 2048;
    record->channelCount = 4;
    for (int c = 0; c < Pexa2310_MAX_IQ_CHANNELS; ++c)
        for (int s = 0; s < Pexa2310_MAX_FFT_SIZE; ++s)
            record->channel[c][s] = iqSample_t{float(s % 4096), float((s * 7 + c) % 4096)};

    for (auto _ : state) {
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder->path()));
        Pexa2310_recording recorder;
        recorder.createRecordFiles(QStringLiteral("2310"));
        qputenv("TMPDIR", oldTmp);
        if (!recorder.isOpen()) {
            state.SkipWithError("cannot create the log");
            return;
        }
        for (int i = 0; i < frameCount; ++i) {
            record->channel[0][0].i = float(i);
            recorder.writeRawData(reinterpret_cast<const char *>(record.get()), int(sizeof *record));
        }
        const Pexa2310_recording::RecordingFiles files = recorder.closeRecording();
        logName = files.log;
    }
    state.counters["frames/s"] = benchmark::Counter(double(frameCount), benchmark::Counter::kIsRate);
    state.counters["log_MB"] = double(QFileInfo(logName).size()) / (1024.0 * 1024.0);
}

void BM_StepRawFrames(benchmark::State &state)
{
    if (logName.isEmpty()) {
        state.SkipWithError("no log recorded");
        return;
    }
    qRingBuffer ring(Pexa2310_RS232_RING_CAPACITY);
    auto engine = std::make_unique<Pexa2310_playBack>(QThread::currentThread(), &ring);
    int errors = 0;
    QObject::connect(engine.get(), &Pexa2310_playBack::signalPlaybackError, [&errors](uint) { ++errors; });
    auto out = std::make_unique<streamingRawIQ_t>();

    double openSeconds = 0, stepSeconds = 0;
    for (auto _ : state) {
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(folder->path()));   // the spool goes there too
        QElapsedTimer opening;
        opening.start();
        engine->slotPlaybackOpenFile(logName);
        openSeconds = double(opening.nsecsElapsed()) * 1e-9;
        qputenv("TMPDIR", oldTmp);
        QElapsedTimer stepping;
        stepping.start();
        for (int i = 0; i < frameCount; ++i) {
            engine->slotPlaybackGetNextFrame();
            quint32 length = sizeof *out;
            ring.read(out.get(), length);   // what the processing thread would take
        }
        stepSeconds = double(stepping.nsecsElapsed()) * 1e-9;
        engine->slotPlaybackDialogClosed();
    }
    if (errors > 0)
        state.SkipWithError("playback reported errors");
    state.counters["frames/s"] = benchmark::Counter(double(frameCount), benchmark::Counter::kIsRate);
    state.counters["open_s"] = openSeconds;   // the indexing pass, part of the time above
    state.counters["step_frames/s"] = stepSeconds > 0 ? double(frameCount) / stepSeconds : 0.0;   // steps alone
    state.counters["peak_memory_MB"] = peakMemoryMB();
    state.counters["log_MB"] = double(QFileInfo(logName).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_RecordRawFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_StepRawFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    bool ok = false;
    const int frames = qEnvironmentVariableIntValue("PEXA_BENCH_FRAMES", &ok);
    if (ok && frames > 0)
        frameCount = frames;
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.recording.debug=false"));
    folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/pexa-bench-XXXXXX"));
    if (!folder->isValid())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    folder.reset();   // removes the log and the spool
    return 0;
}
