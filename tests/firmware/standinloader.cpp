// See standinloader.h. The program's path comes from the build.
#include "standinloader.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>

namespace {

// A missing or unreadable file gives the same empty result as an empty one, so a run that has
// recorded nothing reads as empty.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Reading m_ownFolder here relies on it being declared before m_appFolder in the class.
StandInLoader::StandInLoader(const QString &appFolder)
    : m_appFolder(appFolder.isEmpty() ? m_ownFolder.path() : appFolder)
{
    // The environment belongs to the whole process, so a second live instance would redirect the
    // first one's record.
    qputenv("PEXA_LOADER_RECORD", QFile::encodeName(m_record.path()));
}

StandInLoader::~StandInLoader()
{
    qunsetenv("PEXA_LOADER_RECORD");
    qunsetenv("PEXA_LOADER_SCENARIO");
    qunsetenv("PEXA_LOADER_SCRIPT");
}

bool StandInLoader::install(const QString &fileName, QString *error)
{
    const QString bin = m_appFolder + QStringLiteral("/bin");
    m_programPath = bin + QLatin1Char('/') + fileName;
    // QFile::copy does not overwrite, so an earlier install has to go first.
    QFile::remove(m_programPath);
    if (!QDir().mkpath(bin) || !QFile::copy(QStringLiteral(PEXA_STANDIN_LOADER), m_programPath)
        || !QFile::setPermissions(m_programPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        if (error)
            *error = QStringLiteral("cannot install %1 as %2").arg(QStringLiteral(PEXA_STANDIN_LOADER), m_programPath);
        return false;
    }
    return true;
}

void StandInLoader::setScenario(const QString &name)
{
    clearRecord();
    // The loader prefers a script to a scenario, so a leftover script would hide this choice.
    qunsetenv("PEXA_LOADER_SCRIPT");
    qputenv("PEXA_LOADER_SCENARIO", name.toUtf8());
}

void StandInLoader::setScript(const QString &script)
{
    clearRecord();
    qunsetenv("PEXA_LOADER_SCENARIO");
    qputenv("PEXA_LOADER_SCRIPT", script.toUtf8());
}

void StandInLoader::clearRecord()
{
    // The loader appends to these files; without removal, two runs would run together.
    for (const char *name : {"argv", "input", "pid"})
        QFile::remove(m_record.filePath(QLatin1String(name)));
}

QStringList StandInLoader::recordedArgv() const
{
    QStringList argv;
    for (const QByteArray &arg : readFile(m_record.filePath(QStringLiteral("argv"))).split('\0'))
        argv << QString::fromUtf8(arg);
    // "a\0b\0" splits into "a", "b" and an empty piece; an empty record splits into one empty
    // piece, leaving an empty list.
    if (!argv.isEmpty())
        argv.removeLast();   // after the last NUL
    return argv;
}

QStringList StandInLoader::recordedArguments() const
{
    return recordedArgv().mid(1);
}

QString StandInLoader::recordedProgram() const
{
    return recordedArgv().value(0);
}

QByteArray StandInLoader::recordedInput() const
{
    return readFile(m_record.filePath(QStringLiteral("input")));
}

qint64 StandInLoader::recordedPid() const
{
    bool ok = false;
    const qint64 pid = readFile(m_record.filePath(QStringLiteral("pid"))).toLongLong(&ok);
    return ok ? pid : -1;
}

bool StandInLoader::isRunning() const
{
    const qint64 pid = recordedPid();
    // Signal 0 only tests for existence, and EPERM still means the process exists. The pid > 0
    // check keeps -1 from addressing every process.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}
