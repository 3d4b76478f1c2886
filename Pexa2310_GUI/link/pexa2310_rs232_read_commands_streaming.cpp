// Pexa2310_RS232_Read: the requests of the streaming poll loop, one row per
// method. Their time-outs follow the time the sensor needs for one answer:
// by baud rate, sensor type and, for some models, the firmware generation.
#include "pexa2310_rs232_read.h"

#include "commandtable.h"
#include "linklogging.h"
#include "sensorgroups.h"

#include <QDebug>

using namespace CommandData;
using namespace SensorGroups;

namespace {

constexpr int StreamRetries = 5;
constexpr int RawDataRetries = 10;       // the single-channel raw request
constexpr int BeamRetries = 0;           // a beam request fails at its first time-out
constexpr uchar LastTargetList = 3;
constexpr uchar LastBeam = 7;
constexpr char LongItems = char(0x20);   // target list with 14-byte items
constexpr char LongItems8650 = char(0xA0);

// Time-outs in ms at 9600, 19200, 38400 and 57600 baud, and at any other rate.
struct RateTimeouts {
    int at9600, at19200, at38400, at57600, other;

    int at(qint32 baud) const
    {
        switch (baud) {
        case 9600: return at9600;
        case 19200: return at19200;
        case 38400: return at38400;
        case 57600: return at57600;
        default: return other;
        }
    }
};

constexpr RateTimeouts RawSignalsTimeouts{18000, 10000, 6000, 4000, 2000};
constexpr RateTimeouts RawSignals8640Timeouts{40000, 24000, 16000, 12000, 6000};
constexpr RateTimeouts Detection60GHz{5500, 3000, 2000, 2000, 2000};
constexpr RateTimeouts DetectionNewFirmware{18000, 6000, 4000, 2000, 2000};
constexpr RateTimeouts Detection2440NewFirmware{18000, 6000, 4000, 3000, 2000};
constexpr RateTimeouts TargetList2390{4000, 2000, 1000, 1000, 1000};
constexpr RateTimeouts TargetList8640{4000, 2000, 2000, 2000, 2000};
constexpr RateTimeouts TargetListOther{1000, 500, 500, 500, 500};

// Beams up to 7. The guard comes first, so that a refused call logs nothing.
bool beamAccepted(const Pexa2310_RS232_Read &link, uchar beam, const char *method)
{
    if (!link.commandsAllowed())
        return false;
    if (beam <= LastBeam)
        return true;
    qCDebug(lcProtocol, "%s: parameter out of range", method);
    return false;
}

} // namespace

void Pexa2310_RS232_Read::command_getTargetListShort(uchar n)
{
    if (n <= LastTargetList)
        queueCommand({Fc::TargetList, NoSubCode, NormalTimeout, StreamRetries}, u8(n));
}

void Pexa2310_RS232_Read::command_getTargetList(uchar n)
{
    if (n > LastTargetList)
        return;
    const qint32 type = sensorType.load();
    const RateTimeouts &t = type == Pexa_2390 ? TargetList2390
                          : type == Pexa_8640 ? TargetList8640 : TargetListOther;
    queueCommand({Fc::TargetList, NoSubCode, t.at(m_baudRate.load()), StreamRetries},
                 u8(n) + LongItems);
}

void Pexa2310_RS232_Read::command_getTargetList8650(uchar n)
{
    if (n <= LastTargetList)
        queueCommand({Fc::TargetList, NoSubCode, 500, StreamRetries}, u8(n) + LongItems8650);
}

void Pexa2310_RS232_Read::command_getRawData()
{
    const qint32 type = sensorType.load();
    const qint32 baud = m_baudRate.load();
    const bool newFirmware = parameters().firmwareVersion.major > 1;
    if (multiChannelRaw(type) || (multiChannelWithNewFirmware(type) && newFirmware))
        queueCommand({Fc::RawSignals, NoSubCode, RawSignalsTimeouts.at(baud), StreamRetries});
    else if (productCode() == Pexa_8640)
        queueCommand({Fc::RawSignals, NoSubCode, RawSignals8640Timeouts.at(baud), StreamRetries},
                     u16(0x0001));
    else
        queueCommand({Fc::RawData, NoSubCode, m_streamTimeout.load(), RawDataRetries});
}

void Pexa2310_RS232_Read::command_getDetectionData()
{
    const qint32 type = sensorType.load();
    const qint32 baud = m_baudRate.load();
    const bool newFirmware = parameters().firmwareVersion.major > 1;
    int timeout = m_streamTimeout.load();
    if (multiChannelRaw(type) || productCode() == Pexa_8640)
        timeout = Detection60GHz.at(baud);
    else if (newFirmware && type == Pexa_2440)
        timeout = Detection2440NewFirmware.at(baud);
    else if (newFirmware && multiChannelWithNewFirmware(type))
        timeout = DetectionNewFirmware.at(baud);
    queueCommand({Fc::DetectionData, NoSubCode, timeout, StreamRetries});
}

void Pexa2310_RS232_Read::command_getRangeList()
{
    queueCommand({Fc::RangeList, NoSubCode, NormalTimeout, StreamRetries});
}

void Pexa2310_RS232_Read::command_getVelocity(uchar beam)
{
    if (beamAccepted(*this, beam, "command_getVelocity"))
        queueCommand({Fc::BeamVelocity, NoSubCode, NormalTimeout, BeamRetries}, u8(beam));
}

void Pexa2310_RS232_Read::command_getVelocityArray(uchar beam)
{
    if (beamAccepted(*this, beam, "command_getVelocityArray"))
        queueCommand({Fc::BeamVelocityArray, NoSubCode, NormalTimeout, BeamRetries}, u8(beam));
}

void Pexa2310_RS232_Read::command_getTargetArray(uchar beam)
{
    if (beamAccepted(*this, beam, "command_getTargetArray"))
        queueCommand({Fc::BeamTargetArray, NoSubCode, NormalTimeout, BeamRetries}, u8(beam));
}

void Pexa2310_RS232_Read::command_getFilteredTarget(uchar beam)
{
    if (beamAccepted(*this, beam, "command_getFilteredTarget"))
        queueCommand({Fc::BeamFilteredTarget, NoSubCode, NormalTimeout, BeamRetries}, u8(beam));
}
