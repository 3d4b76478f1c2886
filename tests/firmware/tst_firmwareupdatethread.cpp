// The loader thread against the stand-in loader, a real child process: the
// arguments and the answer it gets, the progress increments its lines give,
// the failure texts, the log, the repower hand-shake, and a thread destroyed
// mid-run. Every run must leave no loader process behind.
#include <QtTest>

#include <memory>

#include "firmwareupdatethread.h"
#include "qtwarningguard.h"
#include "signalrecorder.h"
#include "standinloader.h"
#include "threadhandover.h"

namespace {

// The expected block increments are worked out from this number: three blocks give (10000 - 10) /
// 3 = 3330 each, ten blocks give 999. Changing it means changing the expected lists below as well.
constexpr uint32_t kMaximum = 10000;
constexpr int kRunMs = 20000;   // bound on any one run in these tests

// Both texts are compared whole with the message the thread sends, so any change of wording in the
// thread shows up here.
const QString kSuccess = QStringLiteral("firmware successfully flashed");
const QString kFailed = QStringLiteral("flashing firmware failed");

// The recorder outlives the thread: members go in reverse order.
struct LoaderRun {
    std::unique_ptr<SignalRecorder> recorder;
    std::unique_ptr<firmwareUpdateThread> thread;

    // The recorder is attached before anything can start the thread, so signals sent early in the
    // run are recorded too. The timeouts are likewise set before the start.
    LoaderRun(const QString &program, const QStringList &arguments,
              const FirmwareLoaderTimeouts &timeouts = FirmwareLoaderTimeouts())
        : thread(new firmwareUpdateThread(program, arguments, kMaximum))
    {
        thread->setTimeouts(timeouts);
        recorder.reset(new SignalRecorder(thread.get()));
        // QThread's own finished() comes after the run has ended, past the
        // hand-over that the destructor waits for: not recorded.
        QObject::disconnect(thread.get(), SIGNAL(started()), recorder.get(), nullptr);
        QObject::disconnect(thread.get(), SIGNAL(finished()), recorder.get(), nullptr);
    }

    void start() { startThreadAndWait(*thread, QThread::InheritPriority); }
    // Waits for the first result only. Tests that care about a second one destroy the thread and
    // then look at results().
    bool waitForResult() const { return recorder->waitFor("signalFirmwareUpdateSuccess", 1, kRunMs); }

    // The thread's own signals in order, as "name(args)".
    QStringList signalsSent() const
    {
        QStringList out;
        for (const auto &e : recorder->entries()) {
            out << SignalRecorder::describe(e);
        }
        return out;
    }
    // Keeps the order of arrival. Signals are picked by their name as text, so after a renaming
    // this would still compile and give an empty list.
    QList<uint> increments() const
    {
        QList<uint> out;
        for (const auto &e : recorder->entries()) {
            if (e.name == "signalSetProgessBar")
                out << e.args.at(0).toUInt();
        }
        return out;
    }
    int results() const { return recorder->count("signalFirmwareUpdateSuccess"); }
    // Without a recorded result this is false and message() is empty. Both are also legal outcomes
    // of a failed run, so waitForResult() has to be checked first.
    bool success() const { return result().args.value(0).toBool(); }
    QString message() const { return result().args.value(1).toString(); }
    SignalRecorder::Entry result() const
    {
        for (const auto &e : recorder->entries()) {
            if (e.name == "signalFirmwareUpdateSuccess")
                return e;
        }
        return {};
    }
};

// The increments are added up as uint, the type they are read in; the totals here stay far below
// its limit.
uint sum(const QList<uint> &values)
{
    uint total = 0;
    for (uint v : values)
        total += v;
    return total;
}

// The name is relative, so this reads the log of the current test's working folder. A file that
// can't be opened gives an empty array, which then fails the callers' check for a leading line
// feed.
QByteArray readLog()
{
    QFile f(QStringLiteral("Firmwareupdate.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One step per real line feed. The doubled backslashes leave \r\n as plain characters in the
// script, so they don't cut the "out" step in two.
const char kPromptStep[] = "out program started, hit return\\r\\n\nread\n";

} // namespace

// Lets the timeouts travel in a QVariant, which a test data column and QFETCH need. It has to
// stand at global scope, before its first use.
Q_DECLARE_METATYPE(FirmwareLoaderTimeouts)

class tst_firmwareupdatethread : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> work;
    std::unique_ptr<StandInLoader> loader;
    std::unique_ptr<QtWarningGuard> guard;
    QString home;

private slots:
    void initTestCase()
    {
        // init() changes the working folder for each test, so the one to go back to is noted once,
        // before the first change.
        home = QDir::currentPath();
    }

    void init()
    {
        // Set up first, so that Qt warnings given by the rest of the preparation count against the
        // test as well.
        guard.reset(new QtWarningGuard);
        // The log goes to the working folder: a fresh one per test.
        work.reset(new QTemporaryDir);
        QVERIFY(work->isValid());
        QVERIFY(QDir::setCurrent(work->path()));
        loader.reset(new StandInLoader);
        QString error;
        QVERIFY2(loader->install(QLatin1String(StandInLoader::kLoader), &error), qPrintable(error));
    }

    void cleanup()
    {
        loader.reset();
        // The temporary folder is still the working folder here, and some platforms refuse to
        // remove a folder in use, so the change back comes before work is reset.
        QDir::setCurrent(home);
        work.reset();
        // The list is taken after the other objects are gone, so warnings from their destruction
        // are in it. The guard is then dropped before the check, because a failing QVERIFY2 leaves
        // the function at once.
        const QStringList caught = guard->caught();
        guard.reset();
        QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));
    }

    // The whole road: the argument vector as given (a path with blanks is
    // one argument), the answer "a" and nothing more, the increments, one
    // result and the log with its header and every chunk.
    void normalRun()
    {
        // Besides the path with a blank, the empty string and the text with a semicolon must
        // arrive as one argument each. Joining the list into a command line would lose the first
        // and split the second.
        const QStringList arguments = {QStringLiteral("-c"), QStringLiteral("/dev/ttyUSB0"), QStringLiteral("-b"),
                                       QStringLiteral("115200"), QStringLiteral("-f"),
                                       QStringLiteral("/tmp/my firmware/Pexa-8630_v0.412.hex"), QStringLiteral("-u"),
                                       QStringLiteral(""), QStringLiteral("-addr"), QStringLiteral("100; rm -rf x")};
        loader->setScenario(QStringLiteral("normal"));
        LoaderRun run(loader->programPath(), arguments);
        run.start();
        QVERIFY(run.waitForResult());
        QCOMPARE(run.message(), kSuccess);
        QVERIFY(run.success());
        // Destroying the thread before counting also catches a second result sent while it shuts
        // down. The recorder is still there to be asked.
        run.thread.reset();
        QCOMPARE(run.results(), 1);
        QVERIFY(!loader->isRunning());

        QCOMPARE(loader->recordedProgram(), loader->programPath());
        QCOMPARE(loader->recordedArguments(), arguments);
        QCOMPARE(loader->recordedInput(), QByteArray("a"));
        // Prompt, "Erasing flash", "Program contains 1000 bytes" (1000 / 256
        // = 3 blocks of (10000 - 10) / 3), three blocks, "done".
        QCOMPARE(run.increments(), (QList<uint>{10, 100, 100, 3330, 3330, 3330}));
        // The two lines worth 100 each come on top of the block share, so the sum is 10 + 200 +
        // 9990 = 10200 and not kMaximum. The closing "done" adds nothing.
        QCOMPARE(sum(run.increments()), uint(10 + 100 + 3 * 3330 + 100));

        const QByteArray log = readLog();
        const QList<QByteArray> chunks = {"program started, hit return\r\n", "Erasing flash\r\n",
                                          "Program contains 1000 bytes\r\n",
                                          "Programming data block to address 0x0000\r\n",
                                          "Programming data block to address 0x0100\r\n",
                                          "Programming data block to address 0x0200\r\n", "done\r\n"};
        QVERIFY2(log.startsWith('\n'), log.constData());
        // Index 0 holds the line feed that opens each run's entry, so the search for the end of
        // the header starts at 1.
        const int headerEnd = log.indexOf('\n', 1);
        const QString header = QString::fromLatin1(log.mid(1, headerEnd - 1));
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2} \\d{2}:\\d{2}:\\d{2}:\\d{3}$"))
                     .match(header).hasMatch(), qPrintable(header));
        const QDateTime stamp = QDateTime::fromString(header, QStringLiteral("yyyy.MM.dd hh:mm:ss:zzz"));
        QVERIFY(qAbs(stamp.secsTo(QDateTime::currentDateTime())) < 60);
        QByteArray body;
        // Each chunk keeps its own CRLF and the log adds one more line feed, so the text of a run
        // has an empty line after each chunk.
        for (const QByteArray &c : chunks)
            body += c + '\n';
        QCOMPARE(log.mid(headerEnd + 1), body);

        // A second run appends.
        LoaderRun again(loader->programPath(), {});
        again.start();
        QVERIFY(again.waitForResult());
        QCOMPARE(again.message(), kSuccess);
        const QByteArray both = readLog();
        QVERIFY(both.startsWith(log));
        QVERIFY(both.mid(log.size()).startsWith('\n'));
        QVERIFY(both.endsWith(body));
        // The time stamp has a fixed width and the scenario is the same, so the second entry has
        // exactly the size of the first.
        QCOMPARE(both.size(), 2 * log.size());
    }

    void scenarios_data()
    {
        QTest::addColumn<QString>("scenario");   // a name, or a script of steps
        QTest::addColumn<FirmwareLoaderTimeouts>("timeouts");
        QTest::addColumn<QList<uint>>("increments");
        QTest::addColumn<QStringList>("messages");   // any of them; the first is success's
        QTest::addColumn<QByteArray>("input");

        const FirmwareLoaderTimeouts normal;
        // Only the one limit differs from the defaults. Half a second keeps the silent row short
        // while the other limits stay as in normal use.
        FirmwareLoaderTimeouts shortSilence;
        shortSilence.silenceMs = 500;
        FirmwareLoaderTimeouts shortFirst;
        // The row using this sleeps 5000 ms before it would do anything, ten times the limit, so
        // the first output can't arrive in time.
        shortFirst.firstOutputMs = 500;
        const QString p = QLatin1String(kPromptStep);
        const QString block = QStringLiteral("out Programming data block to address 0x0000\\r\\n\n");
        const QStringList ok = {kSuccess};
        const QStringList failed = {kFailed};
        const QStringList wrong = {QStringLiteral("wrong program response")};

        QTest::newRow("prompt in the middle of the first chunk")
            << "prompt-mid" << normal << QList<uint>{10, 100, 3330} << ok << QByteArray("a");
        QTest::newRow("repower request not at the start")
            << "repower-late" << normal << QList<uint>{} << wrong << QByteArray();
        QTest::newRow("wrong first line") << "wrong-first" << normal << QList<uint>{} << wrong << QByteArray();
        // "Programming data blo" and "ck to address 0x0000" are two other lines.
        QTest::newRow("line cut between chunks")
            << "cut-line" << normal << QList<uint>{10, 100, 100, 100} << ok << QByteArray("a");
        QTest::newRow("error output mid-run")
            << "error" << normal << QList<uint>{10, 100, 3330} << QStringList{"fatal"} << QByteArray("a");
        // The expected message is empty, yet the run is still a failure, since success is judged
        // by the first entry of the list. The "more" line after the error must add no increment:
        // the run is over by then.
        QTest::newRow("error output ending in CRLF")
            << p + "err E1\\r\\nfatal\\r\\n\nout more\\r\\n\nsleep 2000\n" << normal << QList<uint>{10}
            << QStringList{QString()} << QByteArray("a");
        QTest::newRow("exit 1") << "exit1" << normal << QList<uint>{10, 100, 3330} << failed << QByteArray("a");
        QTest::newRow("crash") << "crash" << normal << QList<uint>{10, 100, 3330} << failed << QByteArray("a");
        QTest::newRow("silent while running")
            << "silent" << shortSilence << QList<uint>{10, 100} << failed << QByteArray("a");
        // Either text is accepted, and both mean failure. The prompt has been seen, hence the 10,
        // but no answer reaches the loader.
        QTest::newRow("closes its input")
            << "closein" << normal << QList<uint>{10}
            << QStringList{"program accepts no input", "program input timeout occured"} << QByteArray();
        // The prompt does follow here, but after error output it no longer counts: no increment
        // and no answer.
        QTest::newRow("error output first")
            << "err boom\nout program started, hit return\\r\\n\nread\nexit 0" << normal << QList<uint>{}
            << QStringList{"program is not responding"} << QByteArray();
        QTest::newRow("no first output")
            << "sleep 5000\nexit 0" << shortFirst << QList<uint>{} << QStringList{"no program response"}
            << QByteArray();
        // Leaving with code 0 right after the answer is a success, even though no block was ever
        // reported.
        QTest::newRow("ends after the prompt") << p + "exit 0" << normal << QList<uint>{10} << ok << QByteArray("a");

        // "Program contains" rows: the block step and the line increment.
        QTest::newRow("contains 100: step stays 10")
            << p + "out Program contains 100 bytes\\r\\n\n" + block << normal << QList<uint>{10, 100, 10} << ok
            << QByteArray("a");
        // 256 / 256 is 1, so the single block gets the whole share, (10000 - 10) / 1 = 9990.
        QTest::newRow("contains 256: one block")
            << p + "out Program contains 256 bytes\\r\\n\n" + block << normal << QList<uint>{10, 100, 9990} << ok
            << QByteArray("a");
        // With no third word there is no size to read; the step keeps its 10 and the run goes on
        // to succeed.
        QTest::newRow("contains, two words")
            << p + "out Program contains\\r\\n\n" + block << normal << QList<uint>{10, 100, 10} << ok
            << QByteArray("a");
        QTest::newRow("contains, not a number")
            << p + "out Program contains many bytes\\r\\n\n" + block << normal << QList<uint>{10, 100, 10} << ok
            << QByteArray("a");
        // Split at single blanks: the third word of "Program contains  1000" is empty.
        QTest::newRow("contains, double blank")
            << p + "out Program contains  1000\\r\\n\n" + block << normal << QList<uint>{10, 100, 10} << ok
            << QByteArray("a");
        // 2560 / 256 = 10 blocks, and 9990 / 10 = 999. The new step must already hold for lines
        // later in the same chunk, and the empty line between the blocks adds nothing.
        QTest::newRow("contains 2560 then blocks in one chunk")
            << p + "out Program contains 2560\\r\\nProgramming data block to address 0\\r\\n\\r\\nProgramming "
                   "data block to address 1\\r\\n\n"
            << normal << QList<uint>{10, 100, 999, 999} << ok << QByteArray("a");
        // The match is case-sensitive: "Done" adds the usual 100 for a line, while "done" and
        // "done flashing" add nothing.
        QTest::newRow("Done adds, done does not")
            << p + "out Done\\r\\n\nout done\\r\\n\nout done flashing\\r\\n\n" << normal << QList<uint>{10, 100}
            << ok << QByteArray("a");
        QTest::newRow("empty lines add nothing")
            << p + "out \\r\\n\\r\\n\n" << normal << QList<uint>{10} << ok << QByteArray("a");
    }

    void scenarios()
    {
        QFETCH(QString, scenario);
        QFETCH(FirmwareLoaderTimeouts, timeouts);
        QFETCH(QList<uint>, increments);
        QFETCH(QStringList, messages);
        QFETCH(QByteArray, input);

        // Scenario names have neither blanks nor line feeds, so either one marks a script. A
        // script of a single bare word would be taken for a name.
        if (scenario.contains(QLatin1Char('\n')) || scenario.contains(QLatin1Char(' ')))
            loader->setScript(scenario);
        else
            loader->setScenario(scenario);
        LoaderRun run(loader->programPath(), {QStringLiteral("-u")}, timeouts);
        run.start();
        QVERIFY(run.waitForResult());
        // The loader is ended before the result is reported.
        QVERIFY(!loader->isRunning());
        QVERIFY2(messages.contains(run.message()), qPrintable(run.message()));
        // The first entry decides whether the row expects success, so kSuccess has to stand first
        // in the rows that do.
        QCOMPARE(run.success(), messages.first() == kSuccess);
        QCOMPARE(run.increments(), increments);
        QCOMPARE(loader->recordedInput(), input);
        run.thread.reset();
        QCOMPARE(run.results(), 1);
    }

    void missingProgramDoesNotStart()
    {
        LoaderRun run(work->filePath(QStringLiteral("bin/XMCLoad.exe")), {QStringLiteral("-u")});
        run.start();
        QVERIFY(run.waitForResult());
        // A program that can't be started still ends in an ordinary result, so whoever waits for
        // the signal gets an answer.
        QCOMPARE(run.message(), QStringLiteral("program is not starting"));
        QVERIFY(!run.success());
        QVERIFY(run.increments().isEmpty());
        // The header is written all the same.
        QVERIFY(readLog().startsWith('\n'));
    }

    // Repower first: the request, then the start increment; armed, the run
    // waits (the loader gets no answer) until the hand-shake is released.
    void repowerHandshake_data()
    {
        QTest::addColumn<bool>("armed");
        QTest::newRow("armed") << true;
        QTest::newRow("not armed") << false;
    }
    void repowerHandshake()
    {
        QFETCH(bool, armed);
        loader->setScenario(QStringLiteral("repower"));
        LoaderRun run(loader->programPath(), {});
        if (armed)
            run.thread->lockMutex();
        // Arming comes before the start; done later, the run could already have passed the request
        // without waiting.
        run.start();
        QVERIFY(run.recorder->waitFor("signalShowRepowerMessageBox", 1, kRunMs));
        if (armed) {
            // The request signal alone doesn't prove that the run is waiting yet, so the state is
            // polled. Once it is held, both signals are recorded and the exact comparison below is
            // not a matter of timing.
            QTRY_VERIFY_WITH_TIMEOUT(run.thread->isHeldAtRepower(), kRunMs);
            QCOMPARE(run.signalsSent(), (QStringList{"signalShowRepowerMessageBox()", "signalSetProgessBar(10)"}));
            QCOMPARE(loader->recordedInput(), QByteArray());
            QVERIFY(loader->isRunning());
            run.thread->unlockMutex();
        }
        QVERIFY(run.waitForResult());
        QCOMPARE(run.message(), kSuccess);
        QVERIFY(!run.thread->isHeldAtRepower());
        // The order must be the same in both rows, so that a run which doesn't wait also asks
        // before it reports progress.
        QCOMPARE(run.signalsSent().mid(0, 2),
                 (QStringList{"signalShowRepowerMessageBox()", "signalSetProgessBar(10)"}));
        QCOMPARE(run.increments(), (QList<uint>{10, 100, 100, 3330, 3330, 3330}));
        QCOMPARE(loader->recordedInput(), QByteArray("a"));
    }

    // Armed, but the loader never asks: the run goes its way and the object
    // is destroyed with the hand-shake still armed.
    void armedWithoutRepowerRequest()
    {
        loader->setScenario(QStringLiteral("normal"));
        LoaderRun run(loader->programPath(), {});
        run.thread->lockMutex();
        run.start();
        QVERIFY(run.waitForResult());
        QCOMPARE(run.message(), kSuccess);
        // Nobody has called unlockMutex() here, so the destructor must not depend on it.
        run.thread.reset();
        QVERIFY(!loader->isRunning());
    }

    // Destroyed mid-run: the destructor stops the run, which ends the loader;
    // the result comes once, a failure.
    void destroyedWhileLoaderRuns_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<bool>("armed");
        // The three rows cover different waits: for further output, for the hand-shake, and for
        // the very first output.
        QTest::newRow("flashing") << "silent" << false;
        QTest::newRow("held at the repower request") << "repower" << true;
        QTest::newRow("before the first output") << "sleep 30000" << false;
    }
    void destroyedWhileLoaderRuns()
    {
        QFETCH(QString, scenario);
        QFETCH(bool, armed);
        if (scenario.contains(QLatin1Char(' ')))
            loader->setScript(scenario);
        else
            loader->setScenario(scenario);
        LoaderRun run(loader->programPath(), {});
        if (armed)
            run.thread->lockMutex();
        run.start();
        // Without this wait the thread could be destroyed before a loader exists, and the checks
        // that it is gone would prove nothing.
        QTRY_VERIFY_WITH_TIMEOUT(loader->recordedPid() > 0, kRunMs);
        if (armed)
            QTRY_VERIFY_WITH_TIMEOUT(run.thread->isHeldAtRepower(), kRunMs);
        else if (scenario == QLatin1String("silent"))
            QVERIFY(run.recorder->waitFor("signalSetProgessBar", 2, kRunMs));
        QVERIFY(loader->isRunning());
        QElapsedTimer timer;
        timer.start();
        run.thread.reset();
        // The limit is well below the 30000 ms the last script sleeps, so a destructor that waited
        // for the loader to end by itself would fail here.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(!loader->isRunning());
        QCOMPARE(run.results(), 1);
        QCOMPARE(run.message(), kFailed);
    }

    void neverStarted()
    {
        // Leaving the scope destroys a thread that was armed but never run; the destructor has to
        // return although there is no run to stop. Being armed is not the same as being held,
        // which takes a run that has reached the request.
        firmwareUpdateThread thread(loader->programPath(), {}, kMaximum);
        thread.lockMutex();
        QVERIFY(!thread.isHeldAtRepower());
    }
};

// The signals are only recorded and no window is opened, so an application object without a GUI is
// enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_firmwareupdatethread)
#include "tst_firmwareupdatethread.moc"
