// The display units: views multiply metres by factorRange and metres per
// second by factorVelocity and label the result with the unit texts. Passed
// by value, also through queued signals (registered as "unitParameter").
#ifndef UNITPARAMETER_H
#define UNITPARAMETER_H

#include <QMetaType>
#include <QString>

struct unitParameter {
    double factorRange = 1.0;
    double factorVelocity = 3.6;
    QString unitRange = QStringLiteral("m");
    QString unitVelocity = QStringLiteral("km/h");
};

Q_DECLARE_METATYPE(unitParameter)

#endif // UNITPARAMETER_H
