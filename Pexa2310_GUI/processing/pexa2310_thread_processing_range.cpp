// Outputs of the processing thread that bypass the plot ring: range values
// for the range display (smoothed on the way), the range log "_logging.csv",
// and the UDP broadcast of raw records in parts (format in rawdatabroadcast.h).
#include "pexa2310_thread_processing.h"

#include "dsp_filters.h"
#include "processinglog.h"
#include "rawdatabroadcast.h"

#include <QDir>
#include <QLocale>
#include <QUdpSocket>

namespace {

constexpr float kNotMeasuredAbove = 999000.0f;   // mm
constexpr int kMaxLogNameTries = 1000;

} // namespace

void Pexa2310_Thread_Processing::handleRangeList()
{
    float32_t *v = m_rangeBuffer->values;
    const float32_t combined = v[0];
    const float32_t absolute = v[2];
    double sixPort = v[1];
    double combinedSmoothed = 0;
    double absoluteSmoothed = 0;
    // Also catches NaN, which would stick in the filters for good.
    if (!(absolute <= kNotMeasuredAbove)) {
        qCDebug(lcProcessing) << "Not measured";
    } else {
        std::lock_guard<std::mutex> locker(m_parameterLock);
        v[1] = alpha_filter_step(m_rangeFilters[0], v[1]);
        sixPort = v[1];
        absoluteSmoothed = alpha_filter_step(m_rangeFilters[1], absolute);
        combinedSmoothed = alpha_filter_step(m_rangeFilters[2], combined);
    }
    emit signalRangeDisplay(sixPort, combined, absolute, combinedSmoothed, absoluteSmoothed);
    emit signalRangeList(v[3], v[4], v[5], v[6], v[7], v[8]);
    writeRangeLogLine(float(absoluteSmoothed), v[4]);
}

void Pexa2310_Thread_Processing::writeRangeLogLine(float absoluteSmoothed, float temperature)
{
    std::lock_guard<std::mutex> locker(m_logLock);
    if (!m_logFile.isOpen())
        return;
    if (m_logCounter != m_logPeriod) {
        ++m_logCounter;
        return;
    }
    m_logCounter = 0;
    m_logStream << QLocale::c().toString(m_clock(), QStringLiteral("yyyy.MM.dd hh:mm:ss:zzz")) << ';'
                << QString::number(double(absoluteSmoothed), 'f', 2) << QStringLiteral(";mm") << ';'
                << QString::number(double(temperature), 'f', 0) << QStringLiteral(";\u00B0C") << '\n';
    m_logStream.flush();
}

void Pexa2310_Thread_Processing::slotActivateLogging(bool activate, uint32_it LogAfterXCycles)
{
    std::lock_guard<std::mutex> locker(m_logLock);
    if (m_logFile.isOpen()) {
        m_logStream.flush();
        m_logFile.close();
    }
    if (!activate)
        return;
    m_logCounter = 0;
    m_logPeriod = LogAfterXCycles;

    // Two activations within one second would get the same name: the second
    // log gets a count instead of truncating the first.
    const QString stamp = QLocale::c().toString(m_clock(), QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    const QString tail = QStringLiteral("_Pexa-") + QString::number(m_productCode.load()) + QStringLiteral("_logging.csv");
    for (int n = 1; n <= kMaxLogNameTries; ++n) {
        const QString name = n == 1 ? stamp + tail : stamp + QLatin1Char('_') + QString::number(n) + tail;
        // Relative: the working folder itself (an absolute name built from a
        // working folder that has gone would land in the root folder).
        m_logFile.setFileName(name);
        // The stream keeps its device from the constructor: setting it again
        // would put its codec back to the locale's instead of UTF-8.
        if (m_logFile.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::NewOnly))
            return;
        if (!m_logFile.exists())
            break;
    }
    qCWarning(lcProcessing) << "cant open file" << m_logFile.fileName() << "in" << QDir::currentPath() << ":"
                            << m_logFile.errorString();
}

void Pexa2310_Thread_Processing::broadcastRawFrame(const streamingRawIQ_t *record)
{
    if (!m_broadcastEnabled.load() || !m_udpSocket)
        return;
    const quint32 address = m_broadcastAddress.load();
    if (m_destination.isNull() || m_destination.toIPv4Address() != address)
        m_destination = QHostAddress(address);
    const quint16 port = m_broadcastPort.load();
    const char *bytes = reinterpret_cast<const char *>(record);
    const int length = int(sizeof *record);
    const quint32 sequence = m_broadcastSequence++;
    const int parts = rawbroadcast::partCount(length);
    for (int i = 0; i < parts; ++i) {
        const int size = rawbroadcast::buildPart(m_datagram.get(), bytes, length, sequence, i);
        if (m_udpSocket->writeDatagram(m_datagram.get(), size, m_destination, port) < 0) {
            // The rest of this record is useless to a receiver: drop it.
            qCWarning(lcProcessing) << "raw-data broadcast:" << m_udpSocket->errorString();
            ++m_broadcastFailures;
            return;
        }
    }
}
