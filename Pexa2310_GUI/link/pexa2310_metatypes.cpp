// Registration of the queued-signal types by the names signal signatures use.
// The fixed-width names are typedefs of built-in types, so they register as
// aliases (bool_t and uint16_t both name unsigned short).
#include "pexa2310_metatypes.h"

namespace {

void registerAll()
{
    qRegisterMetaType<BaudRateType>("BaudRateType");

    qRegisterMetaType<bool_t>("bool_t");
    qRegisterMetaType<float32_t>("float32_t");
    qRegisterMetaType<uint8_t>("uint8_t");
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");
    qRegisterMetaType<uint64_t>("uint64_t");
    qRegisterMetaType<sint8_t>("sint8_t");
    qRegisterMetaType<sint16_t>("sint16_t");
    qRegisterMetaType<sint32_t>("sint32_t");
    qRegisterMetaType<sint64_t>("sint64_t");

    qRegisterMetaType<processedData_t>("processedData_t");
    qRegisterMetaType<modulation_type_t>("modulation_type_t");
    qRegisterMetaType<Pexa2310_product_defines_t>("Pexa2310_product_defines_t");
    qRegisterMetaType<T_VERSIONINFO>("T_VERSIONINFO");
    qRegisterMetaType<Pexa2310_parameter_t>("Pexa2310_parameter_t");
    qRegisterMetaType<rotmanInfo_t>("rotmanInfo_t");
    qRegisterMetaType<saveLocation_t>("saveLocation_t");

    qRegisterMetaType<float32_it>("float32_it");
    qRegisterMetaType<uint8_it>("uint8_it");
    qRegisterMetaType<uint16_it>("uint16_it");
    qRegisterMetaType<uint32_it>("uint32_it");
    qRegisterMetaType<uint64_it>("uint64_it");
    qRegisterMetaType<sint8_it>("sint8_it");
    qRegisterMetaType<sint16_it>("sint16_it");
    qRegisterMetaType<sint32_it>("sint32_it");
    qRegisterMetaType<sint64_it>("sint64_it");
}

} // namespace

void registerLinkMetaTypes()
{
    static const bool registered = (registerAll(), true); // once, thread-safe
    Q_UNUSED(registered);
}
