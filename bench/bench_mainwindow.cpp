// The whole program's cost as a user runs it: the real main window
// (offscreen) connected to the simulated sensor program (pexa_simsensor, its
// own process, paced at the line's rate) at 256000 baud, live view started
// on each tab in turn. Per product (a 2310, an 8830 and a 2440) and tab: the
// GUI thread's share of a core and the process's (every thread of the
// program), over ten seconds of streaming after two settling seconds, and
// the records the window took a second. Run with --unpaced to let the
// sensor answer as fast as the pty goes; then the time the Stop Live View
// click takes to stop the records is printed too. --soak SECONDS instead
// streams on a 2310's "Output 1" tab that long and prints the process's
// resident memory every 30 s.
#include <benchmark/benchmark.h>

#include "comport_dialog.h"
#include "mainwindowtestaccess.h"
#include "pexa2310_thread_processing.h"
#include "processcputime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using A = Pexa2310_mainTestAccess;

constexpr quint8 kAddress = 128;
constexpr int kSettleMs = 2000;
constexpr int kMeasureMs = 10000;   // shorter windows vary by a fifth from run to run
bool g_unpaced = false;
int g_soakSeconds = 0;

struct TabFigures {
    std::string product;
    std::string tab;
    double guiShare = 0;       // % of one core
    double processShare = 0;   // % of one core
    double recordsPerSecond = 0;
    double stopMs = -1;        // unpaced: click to the last record taken
};

std::vector<TabFigures> g_figures;

// The sensor program on a pty; its request log goes to a file nobody reads.
class SensorProcess
{
public:
    bool start(int product)
    {
        m_log = m_dir.filePath(QStringLiteral("sensor.log"));
        m_process.setStandardOutputFile(m_log);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        QStringList args = {QStringLiteral("--product"), QString::number(product), QStringLiteral("--address"),
                            QString::number(kAddress)};
        if (g_unpaced)
            args << QStringLiteral("--unpaced");
        m_process.start(QStringLiteral(PEXA_SIMSENSOR_PROGRAM), args);
        if (!m_process.waitForStarted(5000))
            return false;
        // Its first line is the pty to open.
        return QTest::qWaitFor(
            [this] {
                QFile f(m_log);
                if (!f.open(QIODevice::ReadOnly))
                    return false;
                const QByteArray line = f.readLine().trimmed();
                if (!line.startsWith("/dev/"))
                    return false;
                m_path = QString::fromLocal8Bit(line);
                return true;
            },
            5000);
    }
    ~SensorProcess()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
        m_process.waitForFinished(3000);
    }
    QString path() const { return m_path; }

private:
    QTemporaryDir m_dir;
    QString m_log;
    QString m_path;
    QProcess m_process;
};

// Resident memory of the process in MiB.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * 4096.0 / (1024.0 * 1024.0) : -1;
}

void soak(Pexa2310_main &window, const long long &records)
{
    A::selectTabByText(&window, QStringLiteral("Output 1"));
    A::ui(&window)->startLiveStreamingPushButton->click();
    QElapsedTimer wall;
    wall.start();
    std::printf("%8s %12s %12s\n", "s", "records", "RSS MiB");
    for (int s = 0; s <= g_soakSeconds; s += 30) {
        std::printf("%8d %12lld %12.1f\n", s, records, residentMiB());
        std::fflush(stdout);
        if (s < g_soakSeconds)
            QTest::qWait(int(std::max<qint64>(0, (s + 30) * 1000LL - wall.elapsed())));
    }
    A::ui(&window)->startLiveStreamingPushButton->click();
}

void walkTabs(benchmark::State &state, int product)
{
    for (auto _ : state) {
        SensorProcess sensor;
        if (!sensor.start(product)) {
            state.SkipWithError("sensor program did not start");
            return;
        }
        Pexa2310_main window;
        window.resize(1200, 800);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            state.SkipWithError("window not exposed");
            return;
        }
        emit A::comPortDialog(&window)->comPortConnectStart(sensor.path(), BAUD256000, kAddress);
        if (!QTest::qWaitFor([&] { return A::connected(&window) && A::synchronised(&window); }, 20000)) {
            state.SkipWithError("not connected");
            return;
        }
        // Records counted as the window takes them out of its plot ring.
        long long records = 0;
        QObject::connect(A::processing(&window), &Pexa2310_Thread_Processing::newPlottingDataAvailable, &window,
                         [&records] { ++records; });
        QTabWidget *tabs = A::ui(&window)->tabWidget;
        QPushButton *live = A::ui(&window)->startLiveStreamingPushButton;
        if (g_soakSeconds > 0) {
            soak(window, records);
            continue;   // the one iteration ends here
        }
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = tabs->tabText(i);
            tabs->setCurrentIndex(i);
            if (!A::liveView(&window))
                live->click();
            QTest::qWait(kSettleMs);
            const long long records0 = records;
            const double gui0 = threadCpuMs(), process0 = processCpuMs();
            QElapsedTimer wall;
            wall.start();
            QTest::qWait(kMeasureMs);
            const double ms = double(wall.elapsed());
            TabFigures f;
            f.product = std::to_string(product);
            f.tab = text.toStdString();
            f.guiShare = (threadCpuMs() - gui0) / ms * 100.0;
            f.processShare = (processCpuMs() - process0) / ms * 100.0;
            f.recordsPerSecond = double(records - records0) * 1000.0 / ms;
            if (A::liveView(&window)) {
                QElapsedTimer stop;
                stop.start();
                live->click();
                // Stopped: no record for 200 ms after the last one.
                long long seen = records;
                qint64 last = 0;
                while (stop.elapsed() - last < 200 && stop.elapsed() < 5000) {
                    QTest::qWait(5);
                    if (records != seen) {
                        seen = records;
                        last = stop.elapsed();
                    }
                }
                f.stopMs = g_unpaced ? double(last) : -1;
            }
            g_figures.push_back(f);
            state.counters[text.toStdString() + " GUI %"] = f.guiShare;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--unpaced") == 0)
            g_unpaced = true;
        else if (std::strcmp(argv[i], "--soak") == 0 && i + 1 < argc)
            g_soakSeconds = std::atoi(argv[++i]);
        else
            args.push_back(argv[i]);
    }
    int n = int(args.size());
    QApplication app(n, args.data());
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.*=false"));
    for (int product : {2310, 8830, 2440}) {
        if (g_soakSeconds > 0 && product != 2310)
            continue;
        benchmark::RegisterBenchmark(("mainwindow_tabs/" + std::to_string(product)).c_str(), walkTabs, product)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nLive view per tab against pexa_simsensor at 256000 baud%s: %% of one core over %d ms\n",
                g_unpaced ? " (unpaced)" : " (paced)", kMeasureMs);
    std::printf("%-8s %-22s %10s %10s %10s%s\n", "product", "tab", "GUI", "process", "records/s",
                g_unpaced ? "    stop ms" : "");
    for (const TabFigures &f : g_figures) {
        std::printf("%-8s %-22s %9.1f%% %9.1f%% %10.0f", f.product.c_str(), f.tab.c_str(), f.guiShare,
                    f.processShare, f.recordsPerSecond);
        if (g_unpaced)
            std::printf(" %10.0f", f.stopMs);
        std::printf("\n");
    }
    return 0;
}
