// The four CSV side files of a recording: semicolon-separated rows for
// spreadsheets, in the system's 8-bit encoding (the locale's codec, which that
// system's spreadsheet programs assume), numbers in the C locale. Each appender
// opens, writes, flushes and closes its file, so the file is complete after
// every row; a row that cannot be written whole fails the recording like the
// log would.
#include "pexa2310_recording.h"

#include "recordinglog.h"

#include <QDateTime>
#include <QLocale>

namespace {

enum CsvFile { RawCsv = 0, DetectionCsv = 1, TargetListCsv = 2, RangeListCsv = 3 };

const QString degree = QStringLiteral("\u00B0");

QString rowStart()
{
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("yyyyMMdd_hhmmss"))
        + QLatin1Char(';');
}

inline void field(QString &row, double value)
{
    row += QString::number(value, 'g', 6);
    row += QLatin1Char(';');
}

} // namespace

template <typename Header>
void Pexa2310_recording::appendCsvRow(int which, Header header, const QString &row)
{
    const QString &name = m_csvNames[which];
    if (name.isEmpty() || !m_writeFailure.isEmpty())
        return;
    const bool isNew = !fileExists(name);
    QFile file(name);
    if (!file.open(QIODevice::Append | QIODevice::Text)) {
        // Gets nothing; the recording goes on.
        qCWarning(lcRecording) << "cannot open" << name << ":" << file.errorString();
        return;
    }
    const QByteArray bytes = isNew ? header().toLocal8Bit() + row.toLocal8Bit() : row.toLocal8Bit();
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        noteFailure(file);
        return;
    }
    file.close();
    if (file.error() != QFileDevice::NoError)
        noteFailure(file);
}

void Pexa2310_recording::writeRawIqCsv(const streamingRawIQ_t *recordA, const streamingRawIQ_t *recordB,
                                       bool secondBuffer)
{
    const streamingRawIQ_t *record = secondBuffer ? recordB : recordA;
    if (!record)
        return;
    // The record holds 2048 samples per channel; a larger count would read past it.
    const int n = qMin<int>(int(record->sampleCount & 0xFFFFu), Pexa2310_MAX_FFT_SIZE);

    auto header = [n] {
        QString h = QStringLiteral("timestamp;");
        for (const char letter : {'A', 'B', 'C', 'D'}) {
            for (const char *part : {"_real_", "_imag_"}) {
                for (int i = 0; i < n; ++i)
                    h += QStringLiteral("IQ1") + QLatin1Char(letter) + QLatin1String(part) + QString::number(i)
                        + QLatin1Char(';');
            }
        }
        return h + QLatin1Char('\n');
    };

    QString row = rowStart();
    row.reserve(row.size() + 8 * n * 12);
    for (int k = 0; k < Pexa2310_MAX_IQ_CHANNELS; ++k) {
        // The "real" columns take the second float of each sample, "imag" the first.
        for (int i = 0; i < n; ++i)
            field(row, double(record->channel[k][i].q));
        for (int i = 0; i < n; ++i)
            field(row, double(record->channel[k][i].i));
    }
    row += QLatin1Char('\n');
    appendCsvRow(RawCsv, header, row);
}

void Pexa2310_recording::writeDetectionCsv(const streamingDetection_t *recordA, const streamingDetection_t *recordB,
                                           bool secondBuffer)
{
    const streamingDetection_t *record = secondBuffer ? recordB : recordA;
    if (!record)
        return;
    const int m = secondBuffer ? Pexa2310_MAX_FFT_SIZE : 256;

    auto header = [m] {
        QString h = QStringLiteral("timestamp;");
        for (int i = 0; i < m; ++i)
            h += QStringLiteral("Value_") + QString::number(i) + QLatin1Char(';');
        return h + QLatin1Char('\n');
    };

    QString row = rowStart();
    for (int i = 0; i < m; ++i) {
        row += QString::number(record->payload.firstValue[i]);
        row += QLatin1Char(';');
    }
    row += QLatin1Char('\n');
    appendCsvRow(DetectionCsv, header, row);
}

void Pexa2310_recording::writeTargetListCsv(const streamingTargetList_t *record, int outputNumber)
{
    if (!record)
        return;

    auto header = [] {
        QString h = QStringLiteral("timestamp;outputnumer;");
        for (int i = 0; i < Pexa2310_MAX_TARGETS; ++i) {
            const QString t = QStringLiteral("T_") + QString::number(i);
            h += t + QStringLiteral("_signal_db;") + t + QStringLiteral("_velocity_m/s;") + t
                + QStringLiteral("_range_m;") + t + QStringLiteral("_angle_") + degree + QLatin1Char(';');
        }
        return h + QLatin1Char('\n');
    };

    QString row = rowStart() + QString::number(outputNumber) + QLatin1Char(';');
    const int count = record->payload.nrOfTargets;
    for (int i = 0; i < Pexa2310_MAX_TARGETS; ++i) {
        if (i < count) {
            const tp_target_list_t &t = record->payload.targets[i];
            field(row, double(t.signal));
            field(row, double(t.velocity));
            field(row, double(t.range));
            field(row, double(t.angle));
        } else {
            row += QStringLiteral("0;0;0;0;");
        }
    }
    row += QLatin1Char('\n');
    appendCsvRow(TargetListCsv, header, row);
}

void Pexa2310_recording::writeRangeCsv(const streamingRangeList_t *record)
{
    if (!record)
        return;
    auto header = [] { return QStringLiteral("timestamp;range/mm;temperature/") + degree + QStringLiteral("C\n"); };
    // values[2] is the range in mm (record offset 12), values[4] the temperature (offset 20).
    const QString row = rowStart() + QString::number(double(record->values[2]), 'f', 2) + QLatin1Char(';')
        + QString::number(double(record->values[4]), 'f', 0) + QStringLiteral(";\n");
    appendCsvRow(RangeListCsv, header, row);
}
