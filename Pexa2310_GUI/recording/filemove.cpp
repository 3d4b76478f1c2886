#include "filemove.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace {

constexpr qint64 copyBlock = 1 << 20;   // bytes per read and write

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo fa(a), fb(b);
    return fa.exists() && fb.exists() && fa.canonicalFilePath() == fb.canonicalFilePath();
}

bool nameTaken(const QString &name)
{
    const QFileInfo info(name);
    return info.exists() || info.isSymLink();   // a dangling link is a name taken too
}

enum class Rename { Done, NameTaken, Failed };

Rename renameNoReplace(const QString &from, const QString &to, QString *reason)
{
    const QString taken = QStringLiteral("a file of that name exists");
#ifdef Q_OS_LINUX
    // Atomic: a file that appears under the new name meanwhile is not replaced.
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                    RENAME_NOREPLACE) == 0)
        return Rename::Done;
    const int code = errno;
    if (code == EEXIST) {
        *reason = taken;
        return Rename::NameTaken;
    }
    if (code != EINVAL && code != ENOSYS) {   // otherwise a file system without the flag: as below
        *reason = QString::fromLocal8Bit(std::strerror(code));
        return Rename::Failed;
    }
#endif
    if (nameTaken(to)) {
        *reason = taken;
        return Rename::NameTaken;
    }
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    if (!error)
        return Rename::Done;
    *reason = QString::fromStdString(error.message());
    return Rename::Failed;
}

// The copy goes to a temporary file beside the target that becomes the
// target only when every byte has been written, flushed and closed.
bool copyChecked(const QString &from, const QString &to, QString *reason)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        *reason = source.errorString();
        return false;
    }
    QSaveFile target(to);   // discarded, unless committed, when it goes out of scope
    if (!target.open(QIODevice::WriteOnly)) {
        *reason = target.errorString();
        return false;
    }
    QByteArray block(int(copyBlock), Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        const qint64 n = source.read(block.data(), copyBlock);
        if (n < 0) {
            *reason = source.errorString();
            return false;
        }
        if (n == 0)
            break;
        if (target.write(block.constData(), n) != n) {
            *reason = target.errorString();
            return false;
        }
        copied += n;
    }
    if (copied != source.size()) {
        *reason = QStringLiteral("the file changed while it was copied");
        return false;
    }
    // Committing replaces a file of that name: one that appeared meanwhile stays.
    if (nameTaken(to)) {
        *reason = QStringLiteral("a file of that name exists");
        return false;
    }
    if (!target.commit()) {
        *reason = target.errorString();
        return false;
    }
    if (QFileInfo(to).size() != copied) {
        QFile::remove(to);
        *reason = QStringLiteral("the copy is incomplete");
        return false;
    }
    return true;
}

} // namespace

bool moveFileChecked(const QString &from, const QString &to, QString *reason)
{
    QString ignored;
    if (!reason)
        reason = &ignored;
    if (sameFile(from, to))
        return true;
    if (!QFileInfo(from).isFile()) {
        *reason = QStringLiteral("the file is missing");
        return false;
    }
    switch (renameNoReplace(from, to, reason)) {
    case Rename::Done:
        return true;
    case Rename::NameTaken:
        return false;
    case Rename::Failed:
        break;   // another file system, the usual case for a tmpfs temporary folder
    }
    if (!copyChecked(from, to, reason))
        return false;
    if (!QFile::remove(from)) {
        // Two copies would leave it unclear which one counts.
        QFile::remove(to);
        *reason = QStringLiteral("the original cannot be removed");
        return false;
    }
    return true;
}
