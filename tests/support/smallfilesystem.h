// Full disks for tests. SmallFileSystem mounts a tmpfs of a given size on a
// folder of the test (root only, where the kernel lets the process mount);
// where that is refused, FileSizeLimit caps the size of every file the
// process writes (RLIMIT_FSIZE), so that a write fails at the same point.
// Both say why they could not be had, for QSKIP. PEXA_TEST_NO_MOUNT set in
// the environment makes every mount fail, to try the fallback.
#ifndef SMALLFILESYSTEM_H
#define SMALLFILESYSTEM_H

#include <QString>
#include <QtGlobal>

class SmallFileSystem
{
public:
    // Mounts a tmpfs of bytes (rounded up to pages) on folder, an existing
    // empty folder; unmounted on destruction.
    SmallFileSystem(const QString &folder, qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    bool isMounted() const { return m_mounted; }
    QString failure() const { return m_failure; }   // why it is not mounted
    QString path() const { return m_folder; }
    qint64 freeBytes() const;
    // Takes space with the file name until about bytes stay free (whole pages).
    bool leaveFree(qint64 bytes, const QString &name);

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_failure;
};

// No file of the process grows past bytes while it lives: a write past that
// fails with "File too large" (the signal the kernel sends is ignored).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }
    QString failure() const { return m_failure; }

private:
    bool m_active = false;
    QString m_failure;
    quint64 m_previous = 0;
};

// A writable folder on another file system than folder (for moves that must
// copy): /dev/shm, /tmp, /var/tmp or the working folder; empty when none is.
QString folderOnAnotherFileSystem(const QString &folder);

#endif // SMALLFILESYSTEM_H
