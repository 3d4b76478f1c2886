// The settings store's organisation name. main() gives it to the application;
// the windows open the store with it and the application's name themselves,
// so that a program that set no organisation still meets the same store.
// pexaOpenSettings opens it for them, or refuses a store it cannot read safely.
#ifndef SETTINGSSTORE_H
#define SETTINGSSTORE_H

#include <QByteArray>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSettings>
#include <QString>

#include <memory>

inline QString pexaSettingsOrganisation()
{
    return QStringLiteral("Talvorin GmbH");
}

// The store, opened; none when one of its files holds a typed value
// ("@Variant(...)"). The program writes only plain texts and numbers, but Qt
// decodes a typed value at every access to its section, and a damaged one (a
// list claiming 2^31 entries) ends the program in std::bad_alloc. Such a
// store counts as unreadable: the readers take their defaults, nothing is
// written to it, and a warning names the file.
inline std::unique_ptr<QSettings> pexaOpenSettings()
{
    const QString organisation = pexaSettingsOrganisation();
    const QString application = QCoreApplication::applicationName();
    auto store = std::make_unique<QSettings>(organisation, application);
    // Its own file and its fallbacks (the organisation's, the system's).
    const QString files[] = {store->fileName(), QSettings(organisation).fileName(),
                             QSettings(QSettings::SystemScope, organisation, application).fileName(),
                             QSettings(QSettings::SystemScope, organisation).fileName()};
    for (const QString &name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            continue;   // none, or no file (the registry)
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray &line : lines) {
            const QByteArray text = line.trimmed();
            if (text.startsWith(';') || text.startsWith('#') || !text.contains("@Variant("))
                continue;
            qWarning().noquote() << "The settings store" << name
                                 << "holds a typed value (@Variant) that is not read; the defaults apply"
                                    " and nothing is saved there";
            return nullptr;
        }
    }
    return store;
}

#endif // SETTINGSSTORE_H
