// The unit settings in the settings store: the four keys that guiSettings
// writes when the user picks a unit and that the output views read back
// (loadUnitSettings), in one place.
#ifndef UNITSETTINGS_H
#define UNITSETTINGS_H

#include "settingsstore.h"
#include "unitparameter.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>

namespace unitsettings {

inline QString unitRangeKey() { return QStringLiteral("UnitRange"); }
inline QString factorRangeKey() { return QStringLiteral("FactorRange"); }
inline QString unitVelocityKey() { return QStringLiteral("UnitVelocity"); }
inline QString factorVelocityKey() { return QStringLiteral("FactorVelocity"); }

// Which keys a reader takes: the views without a velocity window read only
// the range pair.
enum class Keys { All, RangeOnly };

// units with the stored values of the chosen keys; a key not stored (or a
// store that cannot be read) gives the unitParameter default ("m", 1,
// "km/h", 3.6).
inline unitParameter readStoredUnits(unitParameter units, Keys keys = Keys::All)
{
    const unitParameter defaults;
    const std::unique_ptr<QSettings> store = pexaOpenSettings();
    const auto stored = [&store](const QString &key, const QVariant &fallback) {
        return store ? store->value(key, fallback) : fallback;
    };
    units.unitRange = stored(unitRangeKey(), defaults.unitRange).toString();
    units.factorRange = stored(factorRangeKey(), defaults.factorRange).toDouble();
    if (keys == Keys::All) {
        units.unitVelocity = stored(unitVelocityKey(), defaults.unitVelocity).toString();
        units.factorVelocity = stored(factorVelocityKey(), defaults.factorVelocity).toDouble();
    }
    return units;
}

} // namespace unitsettings

#endif // UNITSETTINGS_H
