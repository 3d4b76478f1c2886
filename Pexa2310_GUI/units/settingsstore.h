// The settings store's organisation name. main() gives it to the application;
// the windows open the store with it and the application's name themselves,
// so that a program that set no organisation still meets the same store.
#ifndef SETTINGSSTORE_H
#define SETTINGSSTORE_H

#include <QString>

inline QString pexaSettingsOrganisation()
{
    return QStringLiteral("Talvorin GmbH");
}

#endif // SETTINGSSTORE_H
