/*
 * Each class makes its change to the system in the constructor and undoes it in the destructor,
 * but only if the change took effect; otherwise it keeps a reason in m_failure. Free space is
 * asked of the file system anew on every call, so leaveFree works from what is really left after
 * earlier writes. The folder search stands apart and tells file systems by their device numbers.
 */
#include "smallfilesystem.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// A signal's handling belongs to the whole process, so what the constructor replaced is kept here
// for the destructor to put back.
void (*previousHandler)(int) = SIG_DFL;

} // namespace

SmallFileSystem::SmallFileSystem(const QString &folder, qint64 bytes) : m_folder(folder)
{
    if (qEnvironmentVariableIsSet("PEXA_TEST_NO_MOUNT")) {   // to try the fallback where mounting works
        m_failure = QStringLiteral("mounting switched off by PEXA_TEST_NO_MOUNT");
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                options.constData()) == 0)
        m_mounted = true;
    else
        m_failure = QStringLiteral("cannot mount a tmpfs on %1: %2").arg(folder, systemError(errno));
}

SmallFileSystem::~SmallFileSystem()
{
    // MNT_DETACH takes the mount out of the tree even while a file on it is still open, where a
    // plain unmount would fail as busy.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

qint64 SmallFileSystem::freeBytes() const
{
    struct statvfs s;
    if (::statvfs(QFile::encodeName(m_folder).constData(), &s) != 0)
        return -1;
    // f_bavail counts in units of f_frsize, not f_bsize.
    return qint64(s.f_bavail) * qint64(s.f_frsize);
}

bool SmallFileSystem::leaveFree(qint64 bytes, const QString &name)
{
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    qint64 fill = freeBytes() - bytes;
    // Rounded down to whole pages, so at least bytes stay free: with 1048576 free, 10000 wanted
    // and pages of 4096, fill becomes 1036288 and 12288 remain.
    fill -= fill % page;
    if (fill < 0)
        return false;
    QFile filler(QDir(m_folder).filePath(name));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray block(int(page) * 64, 'f');
    while (fill > 0) {
        const qint64 n = qMin<qint64>(fill, block.size());
        if (filler.write(block.constData(), n) != n)
            return false;
        fill -= n;
    }
    // Data may still sit in QFile's buffer, so a full disk can show only here. The file stays
    // behind, since it is what holds the space.
    return filler.flush();
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    struct rlimit limit;
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) {
        m_failure = QStringLiteral("cannot read the file size limit: %1").arg(systemError(errno));
        return;
    }
    // A soft limit cannot exceed the hard one. The hard limit itself is left alone, as an
    // unprivileged process could not raise it again.
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_max < rlim_t(bytes)) {
        m_failure = QStringLiteral("the hard file size limit is below %1 bytes").arg(bytes);
        return;
    }
    m_previous = limit.rlim_cur;
    limit.rlim_cur = rlim_t(bytes);
    // Ignored before the limit applies: by default SIGXFSZ ends the process instead of letting the
    // write fail.
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        m_failure = QStringLiteral("cannot limit the file size: %1").arg(systemError(errno));
        std::signal(SIGXFSZ, previousHandler);
        return;
    }
    m_active = true;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!m_active)
        return;
    struct rlimit limit;
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // The limit goes back before the handler, so no write meets the cap with the signal's old
    // handling restored.
    limit.rlim_cur = rlim_t(m_previous);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousHandler);
}

QString folderOnAnotherFileSystem(const QString &folder)
{
    struct stat own;
    if (::stat(QFile::encodeName(folder).constData(), &own) != 0)
        return QString();
    const QStringList candidates = {QStringLiteral("/dev/shm"), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"),
                                    QDir::currentPath()};
    for (const QString &candidate : candidates) {
        struct stat other;
        const QByteArray path = QFile::encodeName(candidate);
        // Differing st_dev means another file system, where a rename fails and a move has to copy.
        if (::stat(path.constData(), &other) == 0 && S_ISDIR(other.st_mode) && other.st_dev != own.st_dev
            && ::access(path.constData(), W_OK) == 0)
            return candidate;
    }
    return QString();
}
