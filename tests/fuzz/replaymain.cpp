// Replays corpora through a fuzz target without libFuzzer, so that the GCC
// builds (plain and ASan+UBSan) run every seed and every case once: each
// argument is a file or a folder whose files are taken in name order. An
// argument that names nothing, or no input at all, fails the run: a corpus
// that went missing must not pass as replayed.
#include "fuzzsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    QStringList paths;
    for (int i = 1; i < argc; ++i)
        paths << QString::fromLocal8Bit(argv[i]);
    int initArgc = 1;
    char **initArgv = argv;
    LLVMFuzzerInitialize(&initArgc, &initArgv);

    QStringList inputs;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (info.isDir()) {
            const QDir dir(path);
            for (const QString &name : dir.entryList(QDir::Files, QDir::Name))
                inputs << dir.filePath(name);
        } else if (info.isFile()) {
            inputs << path;
        } else {
            std::fprintf(stderr, "replay: no such file or folder: %s\n", qPrintable(path));
            return 1;
        }
    }
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "replay: no inputs\n");
        return 1;
    }

    QElapsedTimer all;
    all.start();
    qint64 slowestMs = -1;
    QString slowest;
    for (const QString &name : inputs) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "replay: cannot read %s\n", qPrintable(name));
            return 1;
        }
        const QByteArray data = file.readAll();
        QElapsedTimer one;
        one.start();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(data.constData()), size_t(data.size()));
        if (one.elapsed() > slowestMs) {
            slowestMs = one.elapsed();
            slowest = name;
        }
    }
    std::printf("replayed %d inputs in %lld ms; slowest %lld ms: %s\n", int(inputs.size()),
                static_cast<long long>(all.elapsed()), static_cast<long long>(slowestMs), qPrintable(slowest));
    return 0;
}
