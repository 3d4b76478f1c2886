// Program entry: the application with its settings-store names, the
// recorder's questions through the dialog seam, then the chosen window.
#include <QApplication>

#include "seamrecorderprompts.h"
#include "settingsstore.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(pexaSettingsOrganisation());
    QCoreApplication::setApplicationName(QStringLiteral("Pexa-GUI"));
    SeamRecorderPrompts::install();
    return pexaRun(QCoreApplication::arguments());
}
