// The loader thread: runs the vendor's loader program as a child process,
// answers its start prompt with "a", appends its output to
// "Firmwareupdate.log" in the working folder, turns its lines into progress
// increments, passes its repower request on and reports the end of the run
// once. One object serves one run; start it with startThreadAndWait.
#ifndef FIRMWAREUPDATETHREAD_H
#define FIRMWAREUPDATETHREAD_H

#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class QFile;
class QProcess;

// Time-outs of a run, in ms.
struct FirmwareLoaderTimeouts {
    int startMs = 2000;          // until the program runs
    int firstOutputMs = 10000;   // until its first output
    int inputMs = 5000;          // until the answer "a" is written
    int silenceMs = 20000;       // longest silence while flashing
};

class firmwareUpdateThread : public QThread
{
    Q_OBJECT
public:
    // program is started by its absolute path with arguments as they are,
    // each one argument, never through a shell.
    firmwareUpdateThread(const QString &program, const QStringList &arguments, uint32_t progressMaximum);
    // Stops a run that is still going (its loader is ended) and waits for it.
    ~firmwareUpdateThread() override;

    // Set before the start.
    void setTimeouts(const FirmwareLoaderTimeouts &timeouts);

    // The repower hand-shake. lockMutex arms it: after asking for a repower
    // the run then waits until unlockMutex releases it. Unarmed, the run goes
    // straight on. Nothing stays held when the object is destroyed.
    void lockMutex();
    void unlockMutex();
    // The run is waiting at the hand-shake.
    bool isHeldAtRepower() const;

signals:
    // An increment to add to the progress bar, not an absolute value.
    void signalSetProgessBar(uint percent);
    void signalShowRepowerMessageBox();
    // The run is over; exactly once per run.
    void signalFirmwareUpdateSuccess(bool success, QString message);

protected:
    void run() override;

private:
    enum class Wait { Output, None, Stopped };

    QString flash(QProcess &process, QFile &log, bool *success);
    Wait waitForOutput(QProcess &process, int timeoutMs);
    bool waitForStart(QProcess &process, int timeoutMs);
    QString writeAnswer(QProcess &process);
    bool waitAtRepower();
    void takeLines(const QByteArray &chunk);
    bool stopRequested() const { return m_stop.load(); }

    const QString m_program;
    const QStringList m_arguments;
    const uint32_t m_progressMaximum;
    FirmwareLoaderTimeouts m_timeouts;

    // Values of one run (run thread only).
    uint32_t m_blockStep = 0;
    uint32_t m_started = 0;

    std::atomic<bool> m_stop{false};
    mutable std::mutex m_lock;            // guards the hand-shake; the run passes it last
    std::condition_variable m_released;
    bool m_handshakeArmed = false;
    bool m_heldAtRepower = false;
};

#endif // FIRMWAREUPDATETHREAD_H
