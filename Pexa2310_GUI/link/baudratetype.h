// The baud rates the program offers; each enumerator's value is its rate.
#ifndef BAUDRATETYPE_H
#define BAUDRATETYPE_H

#include <QMetaType>

enum BaudRateType {
    BAUD9600 = 9600,
    BAUD19200 = 19200,
    BAUD38400 = 38400,
    BAUD57600 = 57600,
    BAUD115200 = 115200,
    BAUD230400 = 230400,
    BAUD256000 = 256000
};

Q_DECLARE_METATYPE(BaudRateType)

#endif // BAUDRATETYPE_H
