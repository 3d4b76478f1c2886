// The program's version as the windows show it: "Pexa-GUI v.1.252" in the
// main window's title and its message boxes, "1.252" in the About window.
#ifndef GUIVERSION_H
#define GUIVERSION_H

#include <QString>

constexpr double PexaGuiVersion = 1.252;

// Always three decimals.
inline QString pexaGuiVersionText()
{
    return QString::number(PexaGuiVersion, 'f', 3);
}

inline QString pexaGuiTitle()
{
    return QStringLiteral("Pexa-GUI v.") + pexaGuiVersionText();
}

#endif // GUIVERSION_H
