// Records of every kind built in the tests with recognisable contents, and a
// few helpers to read the files the recorder writes.
#ifndef RECORDBUILDERS_H
#define RECORDBUILDERS_H

#include "pexa2310_types.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>

namespace records {

// Copies the record's in-memory bytes, padding included, so T has to be a plain struct without
// pointers to owned data. The builders below clear the whole record with memset first, which keeps
// unset fields and padding at zero in these bytes.
template <typename T>
QByteArray bytesOf(const T &record)
{
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof record));
}

// Fills every channel and sample whatever the counts say; samples and channels only set the header
// fields and are not checked against the array sizes.
inline streamingRawIQ_t raw(quint32 samples, quint32 channels, quint32 modulation, float seed)
{
    streamingRawIQ_t r;
    std::memset(&r, 0, sizeof r);
    r.recordType = Pexa2310_STREAMING_RAW_IQ;
    for (int c = 0; c < Pexa2310_MAX_IQ_CHANNELS; ++c)
        for (int s = 0; s < Pexa2310_MAX_FFT_SIZE; ++s) {
            // With seed 1, channel 1, sample 2 holds i = 10003 and q = -10003.5, so swapped
            // components or channels show up in a comparison.
            r.channel[c][s].i = seed + float(c * 10000 + s);
            r.channel[c][s].q = -(seed + float(c * 10000 + s)) - 0.5f;
        }
    r.sampleCount = samples;
    r.channelCount = channels;
    r.modulation = modulation;
    return r;
}

// The type also serves as the list number, cut to 16 bits. All target slots are filled, even those
// beyond count.
inline streamingTargetList_t targetList(quint32 type, quint16 count, float seed)
{
    streamingTargetList_t t;
    std::memset(&t, 0, sizeof t);
    t.recordType = type;
    t.payload.targetListNumber = quint16(type);
    t.payload.nrOfTargets = count;
    for (int i = 0; i < Pexa2310_MAX_TARGETS; ++i) {
        // For seed 10, target 2 gets velocity 10.5, range 22, signal 38.5 and angle -1.
        t.payload.targets[i].velocity = seed + 0.25f * float(i);
        t.payload.targets[i].range = seed * 2 + float(i);
        t.payload.targets[i].signal = 40.5f - float(i);
        t.payload.targets[i].angle = -3.0f + float(i);
    }
    return t;
}

inline streamingDetection_t detection(quint32 bins, qint16 seed)
{
    streamingDetection_t d;
    std::memset(&d, 0, sizeof d);
    d.recordType = Pexa2310_STREAMING_DETECTION_DATA;
    for (int i = 0; i < Pexa2310_MAX_FFT_SIZE; ++i) {
        // Seed 100 gives 97 and 103 at bin 3, so the two arrays differ everywhere except at bin 0.
        d.payload.firstValue[i] = qint16(seed - i);
        d.payload.secondValue[i] = qint16(seed + i);
    }
    d.payload.binCount = bins;
    d.payload.detectionCount = 7;
    return d;
}

inline streamingBeam_t beam(quint32 type)
{
    streamingBeam_t b;
    std::memset(&b, 0, sizeof b);
    b.recordType = type;
    b.info.beamNumber = 3;
    b.info.nrOfTargets = 2;
    b.info.singleVelocity = 1.5f;
    return b;
}

inline streamingRangeList_t rangeList(float rangeMm, float temperature)
{
    streamingRangeList_t r;
    std::memset(&r, 0, sizeof r);
    r.recordType = Pexa2310_STREAMING_RANGE_LIST;
    for (int i = 0; i < Pexa2310_RANGE_LIST_VALUES; ++i)
        r.values[i] = float(i) * 1.5f;
    // Has to follow the loop, which would otherwise overwrite these two entries with 3.0 and 6.0.
    r.values[2] = rangeMm;
    r.values[4] = temperature;
    return r;
}

// Points the temporary folder (QDir::tempPath) at another folder, for
// recordings and playback spools, until it is destroyed.
class TempFolderOverride
{
public:
    TempFolderOverride() : m_old(qgetenv("TMPDIR")) {}
    // Delegating first saves the old TMPDIR before set() replaces it; later set() calls leave the
    // saved value alone.
    explicit TempFolderOverride(const QString &folder) : TempFolderOverride() { set(folder); }
    ~TempFolderOverride() { qputenv("TMPDIR", m_old); }
    void set(const QString &folder) { qputenv("TMPDIR", QFile::encodeName(folder)); }

private:
    const QByteArray m_old;
};

// A file that can't be opened gives an empty array, just like an empty file.
inline QByteArray readFile(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces existing content; a short write counts as failure.
inline bool writeFile(const QString &name, const QByteArray &content)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

} // namespace records

#endif // RECORDBUILDERS_H
