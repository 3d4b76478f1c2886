// The simulated sensor's value store and the product profiles.
#include "simprofile.h"

#include "simscene.h"

#include <utility>

namespace {

constexpr quint8 FC_ACTION = 0xD1;
constexpr quint8 FC_VALUE_READ = 0xD2;
constexpr quint8 FC_VALUE_WRITE = 0xD3;
constexpr quint8 FC_PARAMETER_READ = 0xD4;
constexpr quint8 FC_PARAMETER_WRITE = 0xD5;
constexpr quint8 FC_INFO_READ = 0xD6;
constexpr quint8 FC_INFO_WRITE = 0xD7;
constexpr quint8 FC_SENSOR_INIT_READ = 0x41;
constexpr quint8 FC_SENSOR_INIT_WRITE = 0x42;

bool isRangeCorrection(quint16 subCode)
{
    const int group = subCode & 0xFFF0;
    return group == 0x00E0 || group == 0x00F0 || group == 0x0120 || group == 0x0130;
}

QByteArray version(quint16 major, quint16 fixpoint, quint16 minor)
{
    return simBe16(major) + simBe16(fixpoint) + simBe16(minor);
}

int be16At(const QByteArray &data, int at)
{
    return data.size() < at + 2 ? 0 : (quint8(data.at(at)) << 8) | quint8(data.at(at + 1));
}

// An output's range window is kept in 0.1 m (k = 08, 09) and in 0.01 m
// (k = 19, 1A): the partner field of k in the other resolution, or 0.
int rangePartner(int k)
{
    switch (k) {
    case 0x08: return 0x19;
    case 0x09: return 0x1A;
    case 0x19: return 0x08;
    case 0x1A: return 0x09;
    default: return 0;
    }
}

bool isOutputParameter(quint16 id)
{
    const int n = id >> 8;
    return n >= 1 && n <= 3;
}

// The far end of a product's range window (m): what its output view offers.
int rangeLimit(quint16 product)
{
    switch (product) {
    case 2340: case 2380: case 2420: case 2430: case 9150: case 5520:
    case 8630: case 8640: case 8650: case 8670: case 8710: case 8830:
        return 35;
    case 8660:
        return 10;
    default:
        return 50;
    }
}

bool hasRangeAreaSwitch(quint16 product)
{
    switch (product) {
    case 8630: case 8660: case 8670: case 8710: case 8830:
        return true;
    default:
        return false;
    }
}

// The settings a sensor leaves the factory with: every output on, windows
// over the product's whole range, 0..250 km/h (views of slower products
// limit it to their top speed), both directions and 0..100 dB, no
// single-target filter; a level sensor's output 1 (its fill-level limits)
// around a tank of 1 m .. 10 m.
void setFactorySettings(SimProfile &p, quint16 product)
{
    const int speed_dmps = 694;   // 250 km/h in the 0.1 m/s steps, rounded down
    const bool levelSensor = SimScene::defaultFor(product) == QLatin1String("level");
    for (int n = 1; n <= 3; ++n) {
        const bool tank = levelSensor && n == 1;
        const int rangeMin_dm = tank ? 10 : 0;
        const int rangeMax_dm = tank ? 100 : rangeLimit(product) * 10;
        const std::pair<int, int> fields[] = {
            {0x00, 1},           {0x01, 0},          {0x02, 0},           {0x03, 0},
            {0x04, 0},           {0x05, 0},          {0x06, 0},           {0x07, 0},
            {0x08, rangeMin_dm}, {0x09, rangeMax_dm}, {0x0A, 0},          {0x0B, 1000},
            {0x0C, 0},           {0x0D, speed_dmps}, {0x0E, 3},           {0x15, 0},
            {0x16, 0},           {0x17, 50},         {0x18, 50},          {0x19, rangeMin_dm * 10},
            {0x1A, rangeMax_dm * 10},
        };
        for (const auto &f : fields)
            p.setValue(FC_PARAMETER_READ, quint16((n << 8) | f.first), simBe16(f.second));
    }
    p.setValue(FC_VALUE_READ, 0x0010, simBe16(hasRangeAreaSwitch(product) ? 1 : 0));
    p.setValue(FC_PARAMETER_READ, 0x0506, simBe32(0));   // mounting offset, mm
    // Sensor-init block (the multi-beam model's target filter): angles x10,
    // ranges and velocities x1000; 0..50 m, -8..8 m/s (the window's scale),
    // mean, both directions.
    p.setValue(FC_SENSOR_INIT_READ, 0, simBe16(-450) + simBe16(450) + simBe16(0) + simBe16(50000)
                                           + simBe16(-8000) + simBe16(8000) + simBe16(1) + simBe16(1));
}

} // namespace

QByteArray simBe16(int value)
{
    QByteArray b;
    b.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
    return b;
}

QByteArray simBe32(qint64 value)
{
    return simBe16(int((value >> 16) & 0xFFFF)) + simBe16(int(value & 0xFFFF));
}

int SimProfile::selectorLength(quint8 readFc, quint16 subCode)
{
    if (readFc == FC_PARAMETER_READ && subCode == 0x0707)
        return 1;   // location
    if (readFc == FC_PARAMETER_READ && (subCode == 0x0709 || subCode == 0x070A || subCode == 0x070B))
        return 2;   // location, output
    if (readFc == FC_INFO_READ && (isRangeCorrection(subCode) || subCode == 0x0217))
        return 1;   // location
    return 0;
}

QByteArray SimProfile::value(quint8 readFc, quint16 subCode, const QByteArray &selector) const
{
    const auto it = m_store.find(Key(readFc, subCode, selector));
    return it == m_store.end() ? QByteArray() : it->second;
}

bool SimProfile::has(quint8 readFc, quint16 subCode, const QByteArray &selector) const
{
    return m_store.count(Key(readFc, subCode, selector)) != 0;
}

void SimProfile::setValue(quint8 readFc, quint16 subCode, const QByteArray &data,
                          const QByteArray &selector)
{
    m_store[Key(readFc, subCode, selector)] = data;
}

void SimProfile::applyWrite(quint8 writeFc, quint16 subCode, const QByteArray &data)
{
    if (writeFc == FC_SENSOR_INIT_WRITE) {   // the block in the layout its read answers
        setValue(FC_SENSOR_INIT_READ, 0, data);
        return;
    }
    if (writeFc == FC_PARAMETER_WRITE && isOutputParameter(subCode)) {
        const int k = subCode & 0xFF;
        if (const int partner = rangePartner(k)) {
            // Unsigned on the wire as the read reports it; the finer form
            // saturates at its 16 bits.
            const int raw = be16At(data, 0);
            const int other = k == 0x08 || k == 0x09 ? qMin(raw * 10, 0xFFFF) : (raw + 5) / 10;
            setValue(FC_PARAMETER_READ, quint16((subCode & 0xFF00) | partner), simBe16(other));
        }
    }
    const quint8 readFc = writeFc == FC_VALUE_WRITE ? FC_VALUE_READ
                        : writeFc == FC_PARAMETER_WRITE ? FC_PARAMETER_READ
                        : writeFc == FC_INFO_WRITE ? FC_INFO_READ : 0;
    if (!readFc)
        return;
    const QByteArray selector = data.left(selectorLength(readFc, subCode));
    // The range corrections answer with the sub-code in front (bytes 7-8).
    const QByteArray stored = readFc == FC_INFO_READ && isRangeCorrection(subCode)
        ? simBe16(subCode) + data : data;
    setValue(readFc, subCode, stored, selector);
}

SimProfile SimProfile::forProduct(quint16 productCode, Settings settings)
{
    SimProfile p;
    p.m_productCode = productCode;
    const QByteArray location0(1, char(0));

    // Identity.
    p.setValue(FC_INFO_READ, 0x0104, simBe16(productCode));
    p.setValue(FC_INFO_READ, 0x0101, version(1, 5, 18));
    p.setValue(FC_INFO_READ, 0x0102, version(2, 0, 3));
    p.setValue(FC_INFO_READ, 0x0103, version(3, 1, 7));
    p.setValue(FC_INFO_READ, 0x0220, version(4, 2, 11));
    p.setValue(FC_VALUE_READ, 0x0000, simBe32(0x12340000 + productCode));   // serial number
    p.setValue(FC_VALUE_READ, 0x0001, simBe16(128));                        // device address
    p.setValue(FC_VALUE_READ, 0x0004, simBe16(2));                          // channel
    p.setValue(FC_VALUE_READ, 0x0008, simBe32(250000000));                  // sweep, Hz
    p.setValue(FC_VALUE_READ, 0x0010, simBe16(3));                          // range area
    p.setValue(FC_VALUE_READ, 0x0013, simBe16(4));                          // beam number
    p.setValue(FC_VALUE_READ, 0x002D, QByteArray(1, char(1)));              // LED configuration

    // Detection thresholds, dB in tenths.
    p.setValue(FC_INFO_READ, 0x00D6, simBe16(123));
    p.setValue(FC_INFO_READ, 0x00D7, simBe16(111));
    p.setValue(FC_INFO_READ, 0x00D8, simBe16(99));
    p.setValue(FC_VALUE_READ, 0x000B, simBe16(35));
    p.setValue(FC_VALUE_READ, 0x0016, simBe16(-20));
    p.setValue(FC_VALUE_READ, 0x0017, simBe16(25));
    p.setValue(FC_VALUE_READ, 0x0018, simBe16(-15));
    p.setValue(FC_VALUE_READ, 0x0019, simBe16(12));
    for (int k = 0; k < 5; ++k)   // bin number, value x10
        p.setValue(FC_VALUE_READ, quint16(0x001E + k), simBe16(10 + k) + simBe16(-25 + 100 * k));

    // Line filters: enable, frequency, threshold x10.
    p.setValue(FC_PARAMETER_READ, 0x0000, simBe16(1) + simBe16(50) + simBe16(500));
    p.setValue(FC_PARAMETER_READ, 0x0001, simBe16(0) + simBe16(100) + simBe16(250));
    // Every field of the three outputs: n x 1000 + k x 10 + 1.
    for (int n = 1; n <= 3; ++n) {
        for (int k : {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,
                      0x0C, 0x0D, 0x0E, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1A})
            p.setValue(FC_PARAMETER_READ, quint16((n << 8) | k), simBe16(n * 1000 + k * 10 + 1));
    }
    p.setValue(FC_PARAMETER_READ, 0x0500, simBe16(1));
    p.setValue(FC_PARAMETER_READ, 0x0501, simBe16(1));
    p.setValue(FC_PARAMETER_READ, 0x0502, simBe16(15));
    p.setValue(FC_PARAMETER_READ, 0x0504, simBe16(250));
    p.setValue(FC_PARAMETER_READ, 0x0506, simBe32(8421377));
    p.setValue(FC_PARAMETER_READ, 0x0600, simBe16(2));
    p.setValue(FC_PARAMETER_READ, 0x0601, simBe16(1));
    p.setValue(FC_PARAMETER_READ, 0x0602, simBe16(8));
    p.setValue(FC_PARAMETER_READ, 0x0680, simBe16(-7));
    QByteArray amplification;
    for (int i = 1; i <= 6; ++i)
        amplification += simBe16(i * 11);
    p.setValue(FC_PARAMETER_READ, 0x0700, amplification);
    // Warnings, per location (and output).
    p.setValue(FC_PARAMETER_READ, 0x0707, location0 + simBe16(2500) + simBe16(-1000) + simBe16(7000),
               location0);
    for (char output : {char(1), char(2)}) {
        const QByteArray sel = location0 + output;
        p.setValue(FC_PARAMETER_READ, 0x0709, sel + char(output - 1), sel);
        p.setValue(FC_PARAMETER_READ, 0x070A, sel + simBe16(4500 + output), sel);
        p.setValue(FC_PARAMETER_READ, 0x070B, sel + simBe32(25000 * output), sel);
    }

    // Range factor and offset of channel 0 in millionths; current interface.
    p.setValue(FC_INFO_READ, 0x00E0, simBe16(0x00E0) + location0 + simBe32(1000500), location0);
    p.setValue(FC_INFO_READ, 0x00F0, simBe16(0x00F0) + location0 + simBe32(-250000), location0);
    p.setValue(FC_ACTION, 0xED37, simBe16(0xED37) + location0 + simBe32(100000000)
                                      + simBe32(-5000000) + simBe16(5) + simBe16(400));

    // Sensor-init block of the second protocol: angles x10, ranges and
    // velocities x1000, filter type, direction.
    p.setValue(FC_SENSOR_INIT_READ, 0, simBe16(-450) + simBe16(450) + simBe16(500) + simBe16(30000)
                            + simBe16(-2000) + simBe16(2000) + simBe16(1) + simBe16(2));
    if (settings == Settings::Factory)
        setFactorySettings(p, productCode);
    return p;
}
