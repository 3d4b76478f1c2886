// Fuzz target of the recording log: the input is a log file that the playback
// engine opens (its frame index with its bounds and record checks), then
// steps through to the end (on over frames that are not played, until it
// starts over), back three frames, rewinds and plays two frames again. After
// every step the RS232 ring must hold whole records only.
#include "fuzzsupport.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_playback.h"
#include "qringbuffer.h"
#include "ringrecords.h"

#include <QThread>

namespace {

qRingBuffer *ring = nullptr;
QString logName;

constexpr uint FrameNotPlayed = 1;

void takeWholeRecords(const char *step)
{
    QByteArray record;
    while (ring->bytesStored() > 0) {
        if (!takeRecord(*ring, &record))
            fuzzsupport::fail(QStringLiteral("playback left a partial record in the ring (%1)").arg(QLatin1String(step)));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsupport::initialise(argc, argv, fuzzsupport::Application::Core);
    registerLinkMetaTypes();
    ring = new qRingBuffer(Pexa2310_RS232_RING_CAPACITY);
    logName = fuzzsupport::scratchFile(QStringLiteral("input.log"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzzsupport::writeInput(logName, data, size);
    ring->clear();

    Pexa2310_playBack engine(QThread::currentThread(), ring);
    bool stop = false;
    QObject::connect(&engine, &Pexa2310_playBack::signalPlaybackError, [&stop](uint error) {
        stop = stop || error != FrameNotPlayed;
    });
    QObject::connect(&engine, &Pexa2310_playBack::signalPlaybackRewind, [&stop] { stop = true; });

    engine.slotPlaybackOpenFile(logName);
    takeWholeRecords("open");
    // Every element takes at least four bytes ("<a/>"): a bound on the frames.
    const size_t maxSteps = size / 4 + 2;
    for (size_t i = 0; i < maxSteps && !stop; ++i) {
        engine.slotPlaybackGetNextFrame();
        takeWholeRecords("next");
    }
    for (int i = 0; i < 3; ++i) {
        engine.slotPlaybackGetPreviousFrame();
        takeWholeRecords("previous");
    }
    engine.slotPlaybackRewind();
    for (int i = 0; i < 2; ++i) {
        engine.slotPlaybackGetNextFrame();
        takeWholeRecords("after rewind");
    }
    return 0;
}
