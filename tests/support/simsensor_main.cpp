// pexa_simsensor: runs the simulated sensor on a pseudo-terminal, so the
// program can be tried without hardware. It answers as the given product
// (2310 unless told otherwise): identity, settings and the streamed data of
// its live views, at the pace of the baud rate the port was opened at.
// It prints the pty path, a PEXA_EXTRA_PORTS setting naming a link to it
// that the COM port dialog lists, and what to choose in that dialog; then
// every request as it arrives. Stops on Ctrl+C or SIGTERM and removes the link.
// Its streamed data show a scene (the product's own unless named: "traffic",
// two vehicles; "level", a liquid surface), or random values with --random.
//   pexa_simsensor [--address N] [--product CODE] [--scene NAME | --random] [--unpaced]
#include "simdevice.h"
#include "simprofile.h"
#include "simscene.h"
#include "simsensor.h"
#include "simstreaming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_stop{false};

void onSignal(int)
{
    g_stop = true;
}

// No SA_RESTART: a print blocked on a full pipe gives way to the stop.
void installStopHandlers()
{
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(s, &action, nullptr);
    // A reader that went away costs the log lines, not the link's removal.
    std::signal(SIGPIPE, SIG_IGN);
}

// The COM port dialog's product-family preset for a product: the radio
// button's text and the address and baud rate it sets.
struct Preset {
    const char *name;
    int address;
    int baudRate;
};

Preset presetFor(int product)
{
    switch (product) {
    case 2330: case 4:
        return {"Pexa-2330", 128, 9600};
    case 2440:
        return {"Pexa-2440", 128, 57600};
    case 8630: case 8640: case 8670: case 8710: case 8830:
        return {"Pexa-8XXX", 100, 115200};
    case 8650:
        return {"Pexa-8650", 100, 230400};
    case 8660:
        return {"Pexa-8660", 100, 230400};
    case 8680:
        return {"Pexa-8680", 101, 115200};
    default:
        return {"Pexa-2XXX", 128, 115200};
    }
}

// A link to the pty in the temporary folder whose name the COM port
// dialog's filter keeps ("ttyUSB"); the first free number is taken. A name
// is owned through a lock on "<name>.lock" beside it, held for the run: the
// system drops it when the process ends, however it ends, so a link whose
// lock is free was left by a simulator that was killed, and the name is taken
// over. Only a link of this user's to a pseudo-terminal is ever replaced;
// anything else under such a name is left and the number skipped.
bool isLeftLink(const QByteArray &path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    char target[256];
    const ssize_t n = ::readlink(path.constData(), target, sizeof target - 1);
    return n > 0 && QByteArray(target, int(n)).startsWith("/dev/pts/");
}

// The lock of a name, or -1 when another process holds it or the lock's
// place is not a plain file of this user's.
int lockName(const QByteArray &lockPath)
{
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat held, named;
    // The last owner removes its lock file on the way out: a lock won on a
    // removed file would not keep the name.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)
        || held.st_uid != ::geteuid() || ::lstat(lockPath.constData(), &named) != 0
        || held.st_dev != named.st_dev || held.st_ino != named.st_ino) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QString makePortLink(const QString &target, int *lockFd, QString *error)
{
    const QString folder = QDir(QDir::tempPath()).absolutePath();
    if (folder.contains(QLatin1Char(':'))) {
        *error = QStringLiteral("the temporary folder %1 contains ':', which PEXA_EXTRA_PORTS cannot carry").arg(folder);
        return QString();
    }
    const QByteArray to = QFile::encodeName(target);
    for (int i = 0; i < 100; ++i) {
        const QString path = folder + QStringLiteral("/ttyUSB-pexa-sim") + QString::number(i);
        const QByteArray name = QFile::encodeName(path);
        const QByteArray lockPath = name + ".lock";
        const int fd = lockName(lockPath);
        if (fd < 0)
            continue;
        // With the lock held, a link already there is one left behind.
        bool made = ::symlink(to.constData(), name.constData()) == 0;
        int failure = made ? 0 : errno;
        if (!made && failure == EEXIST && isLeftLink(name) && ::unlink(name.constData()) == 0) {
            made = ::symlink(to.constData(), name.constData()) == 0;
            failure = made ? 0 : errno;
        }
        if (made) {
            *lockFd = fd;
            return path;
        }
        ::unlink(lockPath.constData());
        ::close(fd);
        if (failure != EEXIST) {
            *error = QStringLiteral("cannot make %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(failure)));
            return QString();
        }
    }
    *error = QStringLiteral("no free name ttyUSB-pexa-sim0 .. 99 in %1").arg(folder);
    return QString();
}

// The link first, then its lock: the name is free once the lock goes.
void removePortLink(const QString &link, int lockFd)
{
    const QByteArray name = QFile::encodeName(link);
    ::unlink(name.constData());
    ::unlink((name + ".lock").constData());
    ::close(lockFd);
}

int usage()
{
    std::fprintf(stderr, "usage: pexa_simsensor [--address 0, 2..255] [--product 0..65535] "
                         "[--scene %s | --random] [--unpaced]\n",
                 qPrintable(SimScene::names().join(QLatin1Char('|'))));
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int address = -1;
    int product = 2310;
    bool paced = true;
    QString scene;        // empty: the product's own
    bool random = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        bool ok = false;
        if (args.at(i) == QLatin1String("--address") && i + 1 < args.size()) {
            address = args.at(++i).toInt(&ok);
            // 1 is the program's own address on the line (the dialog refuses it too).
            ok = ok && address >= 0 && address <= 255 && address != 1;
        } else if (args.at(i) == QLatin1String("--product") && i + 1 < args.size()) {
            product = args.at(++i).toInt(&ok);
            ok = ok && product >= 0 && product <= 65535;
        } else if (args.at(i) == QLatin1String("--scene") && i + 1 < args.size()) {
            scene = args.at(++i);
            ok = SimScene::names().contains(scene);
        } else if (args.at(i) == QLatin1String("--random")) {
            random = true;
            ok = true;
        } else if (args.at(i) == QLatin1String("--unpaced")) {
            paced = false;
            ok = true;
        }
        if (!ok)
            return usage();
    }
    if (random && !scene.isEmpty())
        return usage();
    if (!random && scene.isEmpty())
        scene = SimScene::defaultFor(quint16(product));
    const Preset preset = presetFor(product);
    if (address < 0)
        address = preset.address;

    SimSensor sensor{quint8(address)};
    SimProfile profile = SimProfile::forProduct(quint16(product));
    profile.setValue(0xD2, 0x0001, simBe16(address));   // the address it reports is the one it answers on
    SimDevice device(sensor, profile);
    SimStreaming::Settings streamed = SimStreaming::settingsForProduct(quint16(product));
    streamed.keepAnswers = false;
    streamed.scene = scene;
    SimStreaming streaming(sensor, streamed);
    SimReplyShape shape;
    shape.paced = paced;
    sensor.setReplyShape(shape);

    QString error;
    if (!sensor.start(&error)) {
        std::fprintf(stderr, "pexa_simsensor: %s\n", qPrintable(error));
        return 1;
    }
    installStopHandlers();
    int linkLock = -1;
    const QString link = makePortLink(sensor.slavePath(), &linkLock, &error);
    if (link.isEmpty()) {
        std::fprintf(stderr, "pexa_simsensor: %s\n", qPrintable(error));
        return 1;
    }

    std::printf("%s\n", qPrintable(sensor.slavePath()));
    std::printf("PEXA_EXTRA_PORTS=%s\n", qPrintable(link));
    std::printf("Product %d: in the COM port dialog choose the port %s, the preset \"%s\", device address %d, "
                "baud rate %d%s\n",
                product, qPrintable(link), preset.name, address, preset.baudRate,
                paced ? "" : " (unpaced)");
    std::printf("Streamed data: %s\n",
                scene.isEmpty() ? "random" : qPrintable(QStringLiteral("the scene \"%1\"").arg(scene)));
    std::fflush(stdout);

    while (!g_stop) {
        if (!sensor.waitForRequests(1, 200))
            continue;
        for (const SimRequestRecord &r : sensor.takeRequests()) {
            std::printf("%8lld ms %7d baud %-13s %s\n", static_cast<long long>(r.msecs), r.baudRate,
                        simframe::statusName(r.frame.status), r.frame.bytes.toHex(' ').constData());
        }
        std::fflush(stdout);
    }
    removePortLink(link, linkLock);
    return 0;
}
