// The loader thread; see firmwareupdatethread.h. Every wait is cut into short
// slices so that a destructor's stop request ends the run (and its loader)
// at once; the hand-shake is a flag under a std::mutex, so nothing is ever
// left locked and ThreadSanitizer sees every hand-over.
#include "firmwareupdatethread.h"

#include "firmwarelogging.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int kSliceMs = 20;   // longest wait between two looks at the stop request

const char kPrompt[] = "program started, hit return";
const char kRepower[] = "repower device now";

const QString kNotStarting = QStringLiteral("program is not starting");
const QString kNoResponse = QStringLiteral("no program response");
const QString kNotResponding = QStringLiteral("program is not responding");
const QString kWrongResponse = QStringLiteral("wrong program response");
const QString kNoInput = QStringLiteral("program accepts no input");
const QString kInputTimeout = QStringLiteral("program input timeout occured");
const QString kFailed = QStringLiteral("flashing firmware failed");
const QString kSuccess = QStringLiteral("firmware successfully flashed");
const QString kLineBreak = QStringLiteral("\r\n");

// Ends the program if it still runs and closes its channels.
void endProcess(QProcess &process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(-1);
    }
    process.close();
}

qint64 buffered(QProcess &process, QProcess::ProcessChannel channel)
{
    process.setReadChannel(channel);
    const qint64 n = process.bytesAvailable();
    process.setReadChannel(QProcess::StandardOutput);
    return n;
}

void logChunk(QFile &log, const QByteArray &chunk)
{
    if (!log.isOpen())
        return;
    log.write(chunk);
    log.write("\n");
    log.flush();
}

} // namespace

firmwareUpdateThread::firmwareUpdateThread(const QString &program, const QStringList &arguments,
                                           uint32_t progressMaximum)
    : QThread(nullptr),
      m_program(program),
      m_arguments(arguments),
      m_progressMaximum(progressMaximum)
{
}

firmwareUpdateThread::~firmwareUpdateThread()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop.store(true);
    }
    m_released.notify_all();
    // Never terminated: that would leave the loader running without its owner.
    if (!wait(100)) {
        qCDebug(lcFirmware) << "firmwareUpdateThread did not end within 100 ms";
        wait();
    }
    // The run passes the lock last: this orders all it did before the teardown.
    std::lock_guard<std::mutex> fence(m_lock);
}

void firmwareUpdateThread::setTimeouts(const FirmwareLoaderTimeouts &timeouts)
{
    m_timeouts = timeouts;
}

void firmwareUpdateThread::lockMutex()
{
    std::lock_guard<std::mutex> locker(m_lock);
    m_handshakeArmed = true;
}

void firmwareUpdateThread::unlockMutex()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_handshakeArmed = false;
    }
    m_released.notify_all();
}

bool firmwareUpdateThread::isHeldAtRepower() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_heldAtRepower;
}

void firmwareUpdateThread::run()
{
    QProcess process;
    QFile log(QStringLiteral("Firmwareupdate.log"));
    if (log.open(QIODevice::WriteOnly | QIODevice::Append)) {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss:zzz"));
        log.write("\n" + stamp.toLatin1() + "\n");
        log.flush();
    } else {
        qCDebug(lcFirmware) << "Firmwareupdate.log not opened:" << log.errorString();
    }

    bool success = false;
    const QString message = flash(process, log, &success);
    endProcess(process);
    log.close();
    emit signalFirmwareUpdateSuccess(success, message);
    // The exit fence (see the destructor).
    std::lock_guard<std::mutex> fence(m_lock);
}

// One run from the start of the program to its result text; the program is
// ended before any failure is returned.
QString firmwareUpdateThread::flash(QProcess &process, QFile &log, bool *success)
{
    const uint32_t maximum = m_progressMaximum;
    const uint32_t startIncrement = maximum / 1000;
    m_blockStep = maximum / 1000;
    m_started = 0;

    // By absolute path and argument list: no shell, no search of PATH.
    process.setProgram(QFileInfo(m_program).absoluteFilePath());
    process.setArguments(m_arguments);
    process.start(QIODevice::ReadWrite);
    if (!waitForStart(process, m_timeouts.startMs)) {
        endProcess(process);
        return stopRequested() ? kFailed : kNotStarting;
    }

    switch (waitForOutput(process, m_timeouts.firstOutputMs)) {
    case Wait::Stopped:
        endProcess(process);
        return kFailed;
    case Wait::None:
        endProcess(process);
        return kNoResponse;
    case Wait::Output:
        break;
    }
    if (!process.readAllStandardError().isEmpty()) {
        endProcess(process);
        return kNotResponding;
    }
    // Only this first chunk is looked at for the prompt or the repower request.
    const QByteArray first = process.readAllStandardOutput();
    if (!first.isEmpty()) {
        logChunk(log, first);
        if (first.contains(kPrompt)) {
            emit signalSetProgessBar(startIncrement);
            m_started = 1;
        } else if (first.startsWith(kRepower)) {
            emit signalShowRepowerMessageBox();
            emit signalSetProgessBar(startIncrement);
            if (!waitAtRepower()) {
                endProcess(process);
                return kFailed;
            }
            m_started = 1;
        } else {
            endProcess(process);
            return kWrongResponse;
        }
    }

    const QString refused = writeAnswer(process);
    if (!refused.isEmpty()) {
        endProcess(process);
        return refused;
    }

    for (;;) {
        const Wait wait = waitForOutput(process, m_timeouts.silenceMs);
        if (wait == Wait::Stopped) {
            endProcess(process);
            return kFailed;
        }
        if (wait == Wait::None) {
            // Silent for too long while running: ended here, which is no success.
            const bool endedByItself = process.state() == QProcess::NotRunning;
            endProcess(process);
            *success = endedByItself && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
            return *success ? kSuccess : kFailed;
        }
        const QByteArray errors = process.readAllStandardError();
        if (!errors.isEmpty()) {
            endProcess(process);
            return QString::fromLocal8Bit(errors).split(kLineBreak, Qt::KeepEmptyParts).last();
        }
        const QByteArray chunk = process.readAllStandardOutput();
        if (chunk.isEmpty())
            continue;
        logChunk(log, chunk);
        takeLines(chunk);
    }
}

bool firmwareUpdateThread::waitForStart(QProcess &process, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (process.state() == QProcess::Starting && !stopRequested()) {
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            break;
        process.waitForStarted(int(qMin<qint64>(left, kSliceMs)));
    }
    return !stopRequested() && process.state() == QProcess::Running;
}

// Output has come when either channel holds bytes; bytes read as the program
// ended count too. None: silent until the deadline, or ended with nothing left.
firmwareUpdateThread::Wait firmwareUpdateThread::waitForOutput(QProcess &process, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (stopRequested())
            return Wait::Stopped;
        if (buffered(process, QProcess::StandardOutput) > 0 || buffered(process, QProcess::StandardError) > 0)
            return Wait::Output;
        if (process.state() == QProcess::NotRunning)
            return Wait::None;
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return Wait::None;
        const int slice = int(qMin<qint64>(left, kSliceMs));
        QElapsedTimer took;
        took.start();
        if (!process.waitForReadyRead(slice) && took.elapsed() < slice / 2
            && process.state() != QProcess::NotRunning) {
            // Its standard output is closed, so that wait returns at once:
            // wait for the end (or error output) instead of spinning.
            process.waitForFinished(slice);
        }
    }
}

QString firmwareUpdateThread::writeAnswer(QProcess &process)
{
    if (process.write("a", 1) != 1)
        return kNoInput;
    const QDeadlineTimer deadline(m_timeouts.inputMs);
    while (process.bytesToWrite() > 0) {
        if (stopRequested())
            return kFailed;
        if (process.error() == QProcess::WriteError || process.state() == QProcess::NotRunning)
            return kNoInput;
        const qint64 left = deadline.remainingTime();
        if (left <= 0)
            return kInputTimeout;
        process.waitForBytesWritten(int(qMin<qint64>(left, kSliceMs)));
    }
    return process.error() == QProcess::WriteError ? kNoInput : QString();
}

bool firmwareUpdateThread::waitAtRepower()
{
    std::unique_lock<std::mutex> locker(m_lock);
    m_heldAtRepower = true;
    m_released.wait(locker, [this] { return !m_handshakeArmed || m_stop.load(); });
    m_heldAtRepower = false;
    return !m_stop.load();
}

// Each chunk is split by itself: a line cut between two chunks counts twice.
void firmwareUpdateThread::takeLines(const QByteArray &chunk)
{
    const uint32_t startIncrement = m_progressMaximum / 1000;
    const uint32_t lineIncrement = m_progressMaximum / 100;
    const QStringList lines = QString::fromLocal8Bit(chunk).split(kLineBreak, Qt::KeepEmptyParts);
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1String("Program contains"))) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::KeepEmptyParts);
            if (words.size() > 2) {
                // Not a number reads as 0; the count is taken as unsigned 32-bit.
                const uint32_t size = uint32_t(words.at(2).toLongLong());
                const uint32_t blocks = size / 256;
                if (blocks >= 1)
                    m_blockStep = (m_progressMaximum - startIncrement * m_started) / blocks;
            }
            emit signalSetProgessBar(lineIncrement);
        } else if (line.startsWith(QLatin1String("Programming data block to address"))) {
            emit signalSetProgessBar(m_blockStep);
        } else if (!line.startsWith(QLatin1String("done"))) {
            emit signalSetProgessBar(lineIncrement);
        }
    }
}
