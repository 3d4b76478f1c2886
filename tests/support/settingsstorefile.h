// The settings store's file written by hand, as a user or a damaged disk
// leaves it, for the tests of the program's store readers; the destructor
// removes it again, before the next test opens the store through Qt.
#ifndef SETTINGSSTOREFILE_H
#define SETTINGSSTOREFILE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "settingsstore.h"

class SettingsStoreFile
{
public:
    explicit SettingsStoreFile(const QByteArray &content)
        : m_name(QSettings(pexaSettingsOrganisation(), QCoreApplication::applicationName()).fileName())
    {
        QDir().mkpath(QFileInfo(m_name).path());
        QFile file(m_name);
        m_written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }
    ~SettingsStoreFile() { QFile::remove(m_name); }
    SettingsStoreFile(const SettingsStoreFile &) = delete;
    SettingsStoreFile &operator=(const SettingsStoreFile &) = delete;

    bool written() const { return m_written; }
    QByteArray content() const
    {
        QFile file(m_name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A typed value of Qt's INI form that decodes to a string list claiming
    // 0x7fffffff entries (QDataStream version 4.0: type 11, then the count).
    static QByteArray damagedList() { return QByteArrayLiteral("@Variant(\\x0\\x0\\x0\\xb\\x7f\\xff\\xff\\xff)"); }

private:
    QString m_name;
    bool m_written = false;
};

#endif // SETTINGSSTOREFILE_H
