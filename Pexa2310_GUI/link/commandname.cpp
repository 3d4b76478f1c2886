// Name tables of the request frames, one per function code, and the lookup
// that picks the table. Lookups never read past the frame.
#include "commandname.h"

#include "pexa2310_frame.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

struct SubCodeName {
    quint16 key;
    const char *name;
};

// D1, actions. 00EB and E303 share a text. 00E9 and 00EA are keyed by a low
// byte, so the engineering commands, which send E900 and EA00-EA04, have no name.
const SubCodeName actionNames[] = {
    {0x0000, "Start Acquisition"},
    {0x0001, "Stop Acquisition"},
    {0x0002, "Selftest"},
    {0x0003, "Blockage"},
    {0x00E9, "Engineering commands enable"},
    {0x00EA, "Engineering commands for 6-port attenuator"},
    {0x00EB, "Poti shutdown"},
    {0x0100, "Read tx power mmic"},
    {0x0101, "set tx power ofset"},
    {0x0102, "calibrate potis"},
    {0x0103, "calibrate e&p values"},
    {0x0104, "read amplitude and phase"},
    {0x0105, "Calibrate Range"},
    {0x0106, "Validate"},
    {0x0107, "read vco slope"},
    {0x0108, "read analog"},
    {0x0109, "Read DSP temperature"},
    {0x010A, "Read RFE temperature"},
    {0x010B, "Read TX power"},
    {0x010C, "Read Vin voltage"},
    {0x010D, "Read 3V5 voltage"},
    {0x010E, "Read 3V3 analog voltage"},
    {0x010F, "Read 3v3 digital voltage"},
    {0x0110, "Read tuning voltage"},
    {0x0111, "Drive FMCW test ramp"},
    {0x0112, "Toggle tx-data pin"},
    {0x0113, "Calibrate charge pump current"},
    {0x0114, "Bias interval"},
    {0x0115, "calibrate e&p values 2"},
    {0x0116, "Read amplitudes and phases"},
    {0x0117, "Calibrate tx-power step"},
    {0x0118, "Calibrate range 1"},
    {0x0119, "Calibrate range 2"},
    {0x011A, "Calibrate range parameter"},
    {0x011B, "Calibrate hf-power"},
    {0x011C, "Reset 6-port normalization"},
    {0x011D, "Calibrate FMCW bias"},
    {0x011E, "Read tx power"},
    {0x012B, "Calib EOL Envelope ready"},
    {0x012D, "Calib user Envelope ready"},
    {0x012E, "set EOL or USER envelope"},
    {0xE000, "PLL Initialise"},
    {0xE001, "PLL FSK Initialise"},
    {0xE002, "PLL FSK enable"},
    {0xE003, "PLL set charge pump"},
    {0xE004, "PLL set muxout signal"},
    {0xE005, "PLL read muxout pin"},
    {0xE0FF, "SPI Data on CS_PLL"},
    {0xE101, "Engineering command enalbe cyclical output of raw data"},
    {0xE200, "MMIC Initialise"},
    {0xE201, "MMIC enable"},
    {0xE202, "MMIC amux out"},
    {0xE203, "MMIC div16"},
    {0xE204, "MMIC div64k"},
    {0xE205, "MMIC lo-power"},
    {0xE207, "MMIC tx-power"},
    {0xE300, "Poti set value"},
    {0xE301, "Poti increment"},
    {0xE302, "Poti decrement"},
    {0xE303, "Poti shutdown"},
    {0xE3FD, "CS Poti set"},
    {0xEB07, "Write AD5144 Poti"},
    {0xEB12, "VQN60 Power-Step set"},
    {0xEB13, "AD9913 Set Sweep"},
    {0xEB14, "Read AD5144 Poti"},
    {0xEB15, "Write AD5144 Poti to EEPROM"},
    {0xED37, "get Current Interface Correction Params"},
};

// D2, value reads.
const SubCodeName valueReadNames[] = {
    {0x0000, "Serial System"},
    {0x0003, "Read Center Frequency"},
    {0x0008, "Read Sweep Frequency"},
    {0x0009, "Read Shift Frequency"},
    {0x0015, "Read Serial Number"},
    {0x0016, "Threshold Margin Left"},
    {0x0017, "Threshold Margin Right"},
    {0x0018, "Threshold Offset"},
    {0x0019, "Threshold Bins"},
};

// D3, value writes.
const SubCodeName valueWriteNames[] = {
    {0x0000, "Serial System"},
    {0x0015, "Write Serial Number"},
    {0x0016, "Threshold Margin Left"},
    {0x0017, "Threshold Margin Right"},
    {0x0018, "Threshold Offset"},
    {0x0019, "Threshold Bins"},
};

// D4, parameter reads.
const SubCodeName parameterReadNames[] = {
    {0x0119, "min range output1 filter extended"},
    {0x011A, "max range output1 filter extended"},
    {0x0506, "Get mounting offset"},
    {0x0707, "Get temperature threshold values"},
    {0x0709, "Get temperatur range warning switch"},
    {0x070A, "Get temperatur warning threshold"},
    {0x070B, "Get range warning threshold"},
};

// DE, error buffer and boot mode.
const SubCodeName errorBufferNames[] = {
    {0x0000, "Reset Error Buffer"},
    {0x0001, "Read Error Buffer"},
    {0xFFFF, "Bootmode activated"},
};

struct SubCodeTable {
    quint8 key; // function code
    const SubCodeName *rows;
    std::size_t count;
};

#define PEXA_TABLE(functionCode, rows) {functionCode, rows, std::size(rows)}
const SubCodeTable subCodeTables[] = {
    PEXA_TABLE(0xD1, actionNames),
    PEXA_TABLE(0xD2, valueReadNames),
    PEXA_TABLE(0xD3, valueWriteNames),
    PEXA_TABLE(0xD4, parameterReadNames),
    PEXA_TABLE(0xDE, errorBufferNames),
};
#undef PEXA_TABLE

// D6 (read) and D7 (write) share their keys.
struct InfoName {
    quint16 key;
    const char *read;
    const char *write;
};

// Range correction of one frequency channel: keyed with the low nibble (the
// channel) cleared, and looked up before the exact keys.
const InfoName channelInfoNames[] = {
    {0x00E0, "Read Range Factor and Offset", "Write Range Factor"},
    {0x00F0, "Read Range Offset", "Write Range Offset"},
    {0x0120, "Read Range Amplitude and Phase", "Write Range Amplitude"},
    {0x0130, "Read Range Phase", "Write Range Phase"},
};

const InfoName infoNames[] = {
    {0x00D6, "Threshold Alpha", "Threshold Alpha"},
    {0x00D7, "Threshold Alpha UK", "Threshold Alpha UK"},
    {0x00D8, "Threshold Alpha US", "Threshold Alpha US"},
    {0x0103, "Read Product, DSP, RFE", "Write Product, DSP, RFE"},
    {0x0217, "Read DSP Temperature Sensor", "Write DSP Temperature Sensor"},
};

// DF, indexed by the EEPROM operation in byte 7.
const char *const eepromNames[] = {
    "EEPROM Set Default",
    "EEPROM Set Factory",
    "EEPROM Save Sensor Data",
    "EEPROM Save Appl. Data",
    "EEPROM Save and Appl. Data",
    "EEPROM Save Calib Data",
    "EEPROM Save SAC Data",
    "EEPROM Set Product Default",
    "EEPROM Reset",
    "EEPROM Test",
};

// Function codes whose name does not depend on the data. The command queue
// compares against these four texts, so they must not change.
struct FixedName {
    quint8 key; // function code
    const char *name;
};

const FixedName fixedNames[] = {
    {0xDA, "get TargetList"},
    {0xDC, "get RawData"},
    {0xDD, "get FFT"},
    {0xE0, "get RawSignals"},
};

// Bytes a frame must hold for its row: FC at 6, the EEPROM operation at 7,
// the 16-bit key at 7 and 8.
constexpr int FC_LENGTH = 7;
constexpr int OPERATION_LENGTH = 8;
constexpr int KEY_LENGTH = 9;

template <typename Row, typename Key>
const Row *findKey(const Row *rows, std::size_t count, Key key)
{
    const Row *end = rows + count;
    const Row *row = std::find_if(rows, end, [key](const Row &r) { return r.key == key; });
    return row == end ? nullptr : row;
}

template <typename Row, std::size_t N, typename Key>
const Row *findKey(const Row (&rows)[N], Key key)
{
    return findKey(rows, N, key);
}

QString text(const char *name)
{
    return QString::fromLatin1(name);
}

QString unknownSubCode()
{
    return QStringLiteral("Unknown Subfunction code");
}

} // namespace

QString commandName(const QByteArray &frame)
{
    if (frame.isEmpty())
        return QStringLiteral("no command");
    if (quint8(frame.at(0)) != Pexa2310Frame::SD2)
        return QStringLiteral("NO SD2 command");
    if (frame.size() < FC_LENGTH)
        return unknownSubCode();

    const quint8 functionCode = quint8(frame.at(6));
    if (const FixedName *fixed = findKey(fixedNames, functionCode))
        return text(fixed->name);

    if (functionCode == Fc::Eeprom) {
        if (frame.size() < OPERATION_LENGTH)
            return unknownSubCode();
        const quint8 operation = quint8(frame.at(7));
        return operation < std::size(eepromNames) ? text(eepromNames[operation]) : unknownSubCode();
    }

    const bool info = functionCode == Fc::InfoRead || functionCode == Fc::InfoWrite;
    const SubCodeTable *table = findKey(subCodeTables, functionCode);
    if (!info && !table)
        return QStringLiteral("Only commands are implemented up to now");
    if (frame.size() < KEY_LENGTH)
        return unknownSubCode();

    const quint16 key = quint16(quint8(frame.at(7)) << 8 | quint8(frame.at(8)));
    if (info) {
        const InfoName *row = findKey(channelInfoNames, quint16(key & 0xFFF0));
        if (!row)
            row = findKey(infoNames, key);
        if (!row)
            return unknownSubCode();
        return text(functionCode == Fc::InfoRead ? row->read : row->write);
    }
    const SubCodeName *row = findKey(table->rows, table->count, key);
    return row ? text(row->name) : unknownSubCode();
}
