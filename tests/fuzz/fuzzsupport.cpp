// Shared parts of the fuzz targets (see fuzzsupport.h).
#include "fuzzsupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace fuzzsupport {

namespace {

void quietHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "fatal: %s\n", qPrintable(message));
        std::abort();
    }
}

// The folder is made on the first call and removed by the static's destructor. An abort runs no
// destructors, so a run that ends in fail() leaves its folder behind.
QTemporaryDir &scratch()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        fail(QStringLiteral("no scratch folder: %1").arg(folder.errorString()));
    return folder;
}

} // namespace

void initialise(int *argc, char ***argv, Application kind)
{
    // Kept for the whole run: the targets create objects for every input.
    if (kind == Application::Widgets) {
        // Has to be set before the constructor below, which picks the platform plugin.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt keeps a reference to *argc, so the caller's int must live as long as the application
        // object.
        new QApplication(*argc, *argv);
    } else {
        new QCoreApplication(*argc, *argv);
    }
    qInstallMessageHandler(quietHandler);
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.*.debug=true"));
}

QString scratchFile(const QString &name)
{
    return scratch().filePath(name);
}

void writeInput(const QString &fileName, const uint8_t *data, size_t size)
{
    QFile file(fileName);
    // QFile buffers what it writes, so a full disk may show only at the flush. A short write
    // counts as a failure too.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size) || !file.flush())
        fail(QStringLiteral("cannot write the input to %1: %2").arg(fileName, file.errorString()));
}

void fail(const QString &what)
{
    std::fprintf(stderr, "fuzz target: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzzsupport
