// The groups of sensor types and modulation kinds that the streaming
// requests and decoders branch on, kept in one place so that a request and
// the decoder of its answer always agree.
#ifndef SENSORGROUPS_H
#define SENSORGROUPS_H

#include "pexa2310_types.h"

#include <QtGlobal>

#include <algorithm>
#include <initializer_list>

namespace SensorGroups {

inline bool isOneOf(qint32 value, std::initializer_list<qint32> list)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The 61 GHz models.
inline bool sixtyGigahertz(qint32 type)
{
    return isOneOf(type, {Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670, Pexa_8680,
                          Pexa_8710, Pexa_8830});
}

// Types that always stream multi-channel raw data (E0 without data).
inline bool multiChannelRaw(qint32 type)
{
    return sixtyGigahertz(type) && type != Pexa_8640;
}

// Types that stream E0 raw data from firmware generation 2 on.
inline bool multiChannelWithNewFirmware(qint32 type)
{
    return isOneOf(type, {Pexa_2310, Pexa_2320, Pexa_2330, Pexa_2390, Pexa_2410, Pexa_2440});
}

// Types whose 7-byte target items give the range in millimetres.
inline bool millimetreRange(qint32 type)
{
    return isOneOf(type, {Pexa_2340, Pexa_2420, Pexa_2430, Pexa_8630, Pexa_8640, Pexa_8650,
                          Pexa_8660, Pexa_8670, Pexa_8830});
}

// The modulation kinds with which target lists come with 14-byte items.
inline bool longTargetItems(qint32 modulation)
{
    return modulation == Pexa_2310_MODULATION_CW || modulation == Pexa_2310_MODULATION_FMCW_DOWN
        || modulation == Pexa_2310_MODULATION_ONCE;
}

} // namespace SensorGroups

#endif // SENSORGROUPS_H
