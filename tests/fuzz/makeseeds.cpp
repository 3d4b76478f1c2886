// Writes the seed corpora of the fuzz targets from the test fixtures:
//   pexa_fuzzseeds FOLDER   makes FOLDER/receive, playback, parameterfile, password
// The receive seeds are whole conversations: the link's own requests (connect
// probe, read-back of all settings, each poll loop) answered by the simulated
// sensor of every product. Logs and parameter files come from the program's
// own writers, password records from Qt's PBKDF2. A seed the target would
// not take whole fails the run.
#include "amplificationdialog.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "fuzzsupport.h"
#include "outputconfiguration.h"
#include "pexa2310_outputconfiguration.h"
#include "pexa2310_recording.h"
#include "pexa2340_outputconfiguration.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"
#include "qringbuffer.h"
#include "receiveharness.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"
#include "simdevice.h"
#include "simsensor.h"
#include "simstreaming.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QPasswordDigestor>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

using namespace receivefuzz;

namespace {

// Set once by main before the first seed is written; writeSeed resolves every path against it.
QDir out;

// The target's name becomes a subfolder of out, made on demand. A seed of the same name is
// replaced, but files that earlier runs left under other names stay.
void writeSeed(const QString &target, const QString &name, const QByteArray &bytes)
{
    out.mkpath(target);
    fuzzsupport::writeInput(out.filePath(target + QLatin1Char('/') + name), reinterpret_cast<const uint8_t *>(bytes.constData()),
                            size_t(bytes.size()));
}

// One conversation: the harness's requests answered by a simulated sensor of
// the product, for at most rounds exchanges; the answers as the input gives
// them (chunk bytes at a time, whole frames when chunk is MaxChunk).
struct Conversation {
    // Starts with the encoded header; every chunk and time-out marker is appended in the order in
    // which the harness met it.
    QByteArray input;
    int records = 0;
    // Counts passes of the loop in converse, including those that only ran a time-out.
    int rounds = 0;
};

// Each round collects what the harness wrote, lets the simulated sensor answer it, and both
// appends the answer to the input and plays it into the harness, which may then write the next
// requests. It ends after maxRounds, or at the second round in a row without a request. The faults
// callback, when given, runs before the first request.
Conversation converse(const Header &header, int maxRounds, int chunk, qRingBuffer &ring,
                      const std::function<void(SimDevice &)> &faults = {})
{
    // The header holds a position in products(), not a product code; the modulo keeps any value
    // within the list.
    const quint16 product = products().at(header.product % products().size());
    SimSensor sensor;
    SimDevice device(sensor, SimProfile::forProduct(product));
    if (faults)
        faults(device);
    SimStreaming::Settings settings = SimStreaming::settingsForProduct(product);
    settings.keepAnswers = false;
    SimStreaming streaming(sensor, settings);

    Conversation c;
    c.input = encode(header);
    // The caller's ring serves many conversations, so records left by the one before must not be
    // counted in this one.
    ring.clear();
    Harness harness(ring, header, true);
    QString failure;
    bool timedOut = false;
    for (; c.rounds < maxRounds; ++c.rounds) {
        QByteArray requests;
        for (const QByteArray &r : harness.takeWritten())
            requests += r;
        if (requests.isEmpty()) {
            // A request still in flight after a reply it refused: its time-out.
            if (timedOut)
                break;
            // The first silent round gets one time-out, which may make the link write again; if it
            // does, timedOut is reset below and the exchange goes on. If not, the next round
            // breaks out, so such an input ends with one time-out marker.
            timedOut = true;
            c.input.append(char(TimeOutChunk));
            harness.timeOut();
            continue;
        }
        timedOut = false;
        QByteArray replies;
        for (const QByteArray &r : sensor.answer(requests))
            replies += r;
        // The marker in the input and the call to timeOut() belong together: with only one of
        // them, replaying the seed would take another path than this run did. timedOut stays false
        // here, so a following round without requests still gets a time-out of its own.
        if (replies.isEmpty()) {
            // What the link does when nothing comes back.
            c.input.append(char(TimeOutChunk));
            harness.timeOut();
        } else {
            const QByteArray encoded = chunks(replies, chunk);
            c.input += encoded;
            // Fed exactly as the target will read it.
            if (!harness.play(encoded.constData(), encoded.size(), &failure, &c.records))
                fuzzsupport::fail(failure);
        }
        // Reached after an answer and after an unanswered request, but not after the idle time-out
        // above, whose continue skips it.
        if (!harness.takeRecords(&failure, &c.records))
            fuzzsupport::fail(failure);
    }
    return c;
}

void receiveSeeds()
{
    qRingBuffer ring(Pexa2310_RS232_RING_CAPACITY);
    QString failure;
    // A position in streamingStates(), since the header stores indices for the state as well as
    // for the product.
    const int off = streamingStates().indexOf(Pexa2310_STREAMING_OFF);
    for (int p = 0; p < products().size(); ++p) {
        const QString code = QString::number(products().at(p));
        // The connect probe and what follows it, in whole frames and in small pieces.
        Header connect{quint8(p), quint8(off), 0, 0};
        // 400 is only a ceiling; the conversation stops earlier once the link has nothing more to
        // ask.
        const Conversation whole = converse(connect, 400, MaxChunk, ring);
        writeSeed(QStringLiteral("receive"), QStringLiteral("connect-%1").arg(code), whole.input);
        // Products at positions 0, 5, 10 and so on get a second seed cut into pieces of 7 bytes,
        // so that a longer frame arrives in several parts.
        if (p % 5 == 0)
            writeSeed(QStringLiteral("receive"), QStringLiteral("connect-%1-split").arg(code),
                      converse(connect, 400, 7, ring).input);
        // Each poll loop for a few rounds, connected, running, engineering mode on and off.
        for (int s = 0; s < streamingStates().size(); ++s) {
            // The off state is what the connect conversations above run in.
            if (s == off)
                continue;
            // The parity of s picks engineering mode: s = 3 sets all three flags, s = 2 only
            // Connected and Acquisition. Inserting a state into the list therefore flips the mode
            // of those after it.
            Header poll{quint8(p), quint8(s), 0, quint8(Connected | Acquisition | (s % 2 ? Engineering : 0))};
            const Conversation c = converse(poll, 3, MaxChunk, ring);
            if (c.input.size() > HeaderSize)
                writeSeed(QStringLiteral("receive"),
                          QStringLiteral("poll-%1-%2").arg(code).arg(streamingStates().at(s)), c.input);
        }
    }
    // The sensor misbehaving in each way it can, in the connect conversation.
    const int p2310 = products().indexOf(2310);
    const struct {
        const char *name;
        SimDevice::Fault fault;
        quint8 fc;
    } faults[] = {
        {"sd1-nak", SimDevice::Fault::Sd1Nak, 0xD6},
        {"sd2-nak", SimDevice::Fault::Sd2Nak, 0xD2},
        {"wrong-fc", SimDevice::Fault::WrongFc, 0xD4},
        {"bad-checksum", SimDevice::Fault::BadChecksum, 0xD6},
        {"no-reply", SimDevice::Fault::NoReply, 0xD2},
    };
    for (const auto &f : faults) {
        const Header connect{quint8(p2310), quint8(off), 0, 0};
        // Capturing f by reference is fine because converse calls the function before it returns,
        // within the same pass of the loop.
        const Conversation c = converse(connect, 400, MaxChunk, ring, [&f](SimDevice &device) {
            device.setFault(f.fc, SimSensor::kAnySubCode, f.fault, 2);
        });
        writeSeed(QStringLiteral("receive"), QStringLiteral("connect-2310-%1").arg(QLatin1String(f.name)), c.input);
    }
    // A default header with no chunk after it: the shortest input that still has a whole header.
    writeSeed(QStringLiteral("receive"), QStringLiteral("empty"), encode(Header{}));
}

// Logs as the recorder writes them, one per kind of record and one of all.
void playbackSeeds(const QString &scratch)
{
    using namespace records;
    const QList<QPair<QString, QByteArray>> frames{
        {QStringLiteral("targets0"), bytesOf(targetList(0, 3, 0.5f))},
        {QStringLiteral("targets3"), bytesOf(targetList(3, 1, 2.5f))},
        {QStringLiteral("raw"), bytesOf(raw(256, 2, Pexa_2310_MODULATION_FMCW_DOWN, 3.0f))},
        {QStringLiteral("detection"), bytesOf(detection(256, 42))},
        {QStringLiteral("beam"), bytesOf(beam(Pexa2310_STREAMING_BEAM_TARGETS))},
        {QStringLiteral("beamvelocity"), bytesOf(beam(Pexa2310_STREAMING_BEAM_VELOCITY))},
        {QStringLiteral("range"), bytesOf(rangeList(2500.0f, 30.0f))},
    };
    // Lives until the function returns, so it covers every call of log() below.
    const TempFolderOverride temp(scratch);
    auto log = [&](const QString &product, const QList<QByteArray> &records) {
        Pexa2310_recording recorder;
        recorder.createRecordFiles(product);
        if (!recorder.isOpen())
            fuzzsupport::fail(QStringLiteral("the recorder opened no log"));
        // Written to every log ahead of its records, so log-empty holds these two elements and no
        // record frame.
        recorder.writeStringElement("Channel", "ActiveChannel", "3");
        recorder.writeStringElement("ThresholdAlpha", "ActiveThresholdAlpha", "12.3457");
        for (const QByteArray &r : records)
            if (!recorder.writeRecordFrame(r.constData(), r.size()))
                fuzzsupport::fail(QStringLiteral("the recorder refused a record"));
        // The name is asked for while the recorder is open, and the file is read only after
        // closeRecording(), so that the seed includes whatever closing still writes.
        const QString name = recorder.fileName();
        recorder.closeRecording();
        return readFile(name);
    };
    QList<QByteArray> small;
    for (const auto &f : frames) {
        writeSeed(QStringLiteral("playback"), QStringLiteral("log-%1").arg(f.first), log(QStringLiteral("2310"), {f.second}));
        // The raw record stays out of the mixed logs, which leaves six of the seven records for
        // them; log-raw is the only log that has it.
        if (f.first != QLatin1String("raw"))
            small << f.second;
    }
    for (const QString &product : {QStringLiteral("2310"), QStringLiteral("2440"), QStringLiteral("8650")})
        writeSeed(QStringLiteral("playback"), QStringLiteral("log-mixed-%1").arg(product), log(product, small));
    writeSeed(QStringLiteral("playback"), QStringLiteral("log-empty"), log(QStringLiteral("2310"), {}));
}

// Parameter files as the main window saves them: every section, with each
// product's output views, in the current form and the older one.
void parameterFileSeeds(const QString &scratch)
{
    ScriptedDialogs dialogs;
    SeamRecorderPrompts::install();
    const QList<quint16> codes{2310, 2340, 8630, 8680};
    // Two forms times four products make eight seeds: code 2310 goes through p2310-0.vpf to
    // config-2310, then through p2310-1.vpf to legacy-2310.
    for (int legacy = 0; legacy < 2; ++legacy) {
        for (const quint16 code : codes) {
            const QString name = QDir(scratch).filePath(QStringLiteral("p%1-%2.vpf").arg(code).arg(legacy));
            // Must come before the writer is constructed, as the writer is not given this name
            // itself.
            dialogs.answerFileName(name);
            {
                // The enclosing block destroys the writer before readFile() runs below; without it
                // the seed would be read from a file still open for writing.
                Pexa2310_recording writer(nullptr, QStringLiteral("config"), QString::number(code), true);
                if (!writer.isOpen())
                    fuzzsupport::fail(QStringLiteral("no parameter file written"));
                std::unique_ptr<PexaOutputConfiguration> outputs[3];
                for (int o = 0; o < 3; ++o) {
                    // The default case stands for 8680. A code added to the list above needs a
                    // case here, or its seed would carry the 8680 views under the new code's name.
                    switch (code) {
                    case 2310: outputs[o].reset(new Pexa2310_outputConfiguration(nullptr, uint32_t(o + 1), false)); break;
                    case 2340: outputs[o].reset(new Pexa2340_outputConfiguration(nullptr, uint32_t(o + 1), false)); break;
                    case 8630: outputs[o].reset(new Pexa8630_outputConfiguration(nullptr, uint32_t(o + 1), false)); break;
                    default: outputs[o].reset(new Pexa8680_outputConfiguration(nullptr, uint32_t(o + 1), false)); break;
                    }
                    // Only the output views differ between the two forms; the four sections after
                    // this loop are written by the same calls in both.
                    if (legacy)
                        outputs[o]->writeLegacyParameters(&writer);
                    else
                        outputs[o]->writeParameters(&writer);
                }
                // Each of these four is a temporary with the state its constructor gives it, gone
                // at the end of its statement.
                DetectionConfiguration(nullptr).writeDetectionSettings(&writer);
                OutputConfiguration(nullptr).writeParameters(&writer);
                CorrectionDialog(nullptr).saveParameters(&writer);
                amplificationDialog(nullptr).saveParameters(&writer);
            }
            writeSeed(QStringLiteral("parameterfile"),
                      QStringLiteral("%1-%2").arg(legacy ? "legacy" : "config").arg(code), records::readFile(name));
        }
    }
    // Of the six requests the parameter file target makes, only the one for "ProductInformation"
    // or "Config" finds an element here; the other five must come back empty.
    writeSeed(QStringLiteral("parameterfile"), QStringLiteral("no-sections"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config date=\"2024_01_02_03:04:05\" Version=\"2.0\">\n"
              "    <ProductInformation ProductCode=\"2310\"/>\n</Config>\n");
}

// Records (salted PBKDF2-SHA256) and the typed text, a line apart.
void passwordSeeds()
{
    // The record is derived from password, while typed goes on the line after it; the two differ
    // in the rows meant to be refused.
    struct Row {
        const char *name;
        QByteArray password, typed;
        int iterations;
    };
    // The counts stay below the 4000 above which the password target skips its check, so each of
    // these records is really worked through.
    const Row rows[] = {
        {"right-1", "qz", "qz", 1},
        {"right-1000", "secret", "secret", 1000},
        {"wrong-3", "secret", "Secret", 3},
        {"unicode-2", "\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9", 2},
        {"empty-typed-1", "x", "", 1},
    };
    for (const Row &r : rows) {
        // Derived from the password instead of drawn at random, so every run writes the same
        // bytes. MD5 gives 16 bytes, 32 hex digits in the record.
        const QByteArray salt = QCryptographicHash::hash(r.password, QCryptographicHash::Md5);
        const QByteArray digest =
            QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, r.password, salt, r.iterations, 32);
        // Four fields split by '$'. For "right-1" they are the scheme, the count 1, 32 hex digits
        // of salt and 64 of digest, the 32 bytes asked for above.
        const QByteArray record = "pbkdf2-sha256$" + QByteArray::number(r.iterations) + '$' + salt.toHex() + '$' + digest.toHex();
        // The line break is written even when typed is empty, as in "empty-typed-1". The target
        // splits at the first one, which is this one, since the record itself contains none.
        writeSeed(QStringLiteral("password"), QLatin1String(r.name), record + '\n' + r.typed);
    }
    // One more than the target's ParserCap of 1000000. The target skips counts from 4001 to
    // 1000000 only, so this record does reach the parser.
    writeSeed(QStringLiteral("password"), QStringLiteral("over-cap"),
              "pbkdf2-sha256$1000001$00$0000000000000000000000000000000000000000000000000000000000000000\nqz");
    // Four fields and a small count get it past the target's skip, but "zz" is not hex and the
    // digest is a single byte.
    writeSeed(QStringLiteral("password"), QStringLiteral("malformed"), "pbkdf2-sha256$1$zz$00\n");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: pexa_fuzzseeds FOLDER\n");
        return 2;
    }
    // Qt is shown the program name only, so it cannot take the folder for an option of its own;
    // argv[1] is still there to read below. The variable lives to the end of main, as the
    // application refers to it.
    int initArgc = 1;
    fuzzsupport::initialise(&initArgc, &argv, fuzzsupport::Application::Widgets);
    out = QDir(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral(".")))
        fuzzsupport::fail(QStringLiteral("cannot make %1").arg(out.path()));
    // Logs and parameter files are first written here and then copied into the corpus; the folder
    // goes when main returns.
    QTemporaryDir scratch;
    receiveSeeds();
    playbackSeeds(scratch.path());
    parameterFileSeeds(scratch.path());
    passwordSeeds();
    // Counts what is on disk one level down, so seeds kept from earlier runs are included.
    int seeds = 0;
    for (const QString &target : out.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        seeds += QDir(out.filePath(target)).entryList(QDir::Files).size();
    std::printf("%d seeds in %s\n", seeds, qPrintable(out.path()));
    return 0;
}
