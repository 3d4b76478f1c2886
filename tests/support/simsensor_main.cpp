// pexa_simsensor: runs the simulated sensor on a pseudo-terminal and prints
// its path, so the program can be pointed at it by hand; it answers as the
// given product (2310 unless told otherwise) and prints every request as it
// arrives. Stops on Ctrl+C.
//   pexa_simsensor [--address N] [--product CODE]
#include "simdevice.h"
#include "simsensor.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <csignal>
#include <cstdio>

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int)
{
    g_stop = true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int address = 128;
    int product = 2310;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool ok = false;
        if (args.at(i) == QLatin1String("--address") && i + 1 < args.size())
            address = args.at(++i).toInt(&ok);
        else if (args.at(i) == QLatin1String("--product") && i + 1 < args.size())
            product = args.at(++i).toInt(&ok);
        if (!ok || address < 0 || address > 255 || product < 0 || product > 65535) {
            std::fprintf(stderr, "usage: pexa_simsensor [--address 0..255] [--product 0..65535]\n");
            return 2;
        }
    }

    SimSensor sensor{quint8(address)};
    SimDevice device(sensor, SimProfile::forProduct(quint16(product)));
    QString error;
    if (!sensor.start(&error)) {
        std::fprintf(stderr, "pexa_simsensor: %s\n", qPrintable(error));
        return 1;
    }
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::printf("%s\n", qPrintable(sensor.slavePath()));
    std::fflush(stdout);

    int shown = 0;
    while (!g_stop) {
        if (!sensor.waitForRequests(shown + 1, 200))
            continue;
        const QList<SimRequestRecord> log = sensor.requests();
        for (; shown < log.size(); ++shown) {
            const SimRequestRecord &r = log.at(shown);
            std::printf("%8lld ms %7d baud %-13s %s\n", static_cast<long long>(r.msecs), r.baudRate,
                        simframe::statusName(r.frame.status), r.frame.bytes.toHex(' ').constData());
        }
        std::fflush(stdout);
    }
    return 0;
}
