// Queued-signal types of the link and of the records it shares: declared here
// for Qt's meta-type system and registered by name (typedef names included)
// by registerLinkMetaTypes(), so signals can carry them across threads.
#ifndef PEXA2310_METATYPES_H
#define PEXA2310_METATYPES_H

#include <QMetaType>

#include "baudratetype.h"
#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

Q_DECLARE_METATYPE(modulation_type_t)
Q_DECLARE_METATYPE(Pexa2310_product_defines_t)
Q_DECLARE_METATYPE(saveLocation_t)
Q_DECLARE_METATYPE(T_VERSIONINFO)
Q_DECLARE_METATYPE(Pexa2310_parameter_t)
Q_DECLARE_METATYPE(rotmanInfo_t)
Q_DECLARE_METATYPE(processedData_t)

// Registers every type above and the fixed-width names (float32_t ... bool_t,
// float32_it ... sint64_it). Safe to call any number of times, from any thread;
// the protocol object, the main window and tests each call it.
void registerLinkMetaTypes();

#endif // PEXA2310_METATYPES_H
