// Random frames with valid check sums, of every frame kind and function
// code, through the byte assembler, the frame handler and the streaming
// decoders, for each sensor group, streaming state and engineering mode.
// Each checked frame reaches the handler in a heap copy of its own length,
// so that AddressSanitizer stops any read past it; the ring must hold whole
// records only. Seeded, so a failure can be replayed.
#include <QtTest>

#include "linktestaccess.h"
#include "pexa2310_rs232_read.h"
#include "qringbuffer.h"
#include "ringrecords.h"
#include "simframe.h"

#include <random>

using Access = Pexa2310_RS232_ReadTestAccess;

namespace {

constexpr quint8 kSensor = 0x80;
constexpr int kFrames = 6000;

class FrameMaker
{
public:
    explicit FrameMaker(quint32 seed) : m_random(seed) {}

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    QByteArray bytes(int n)
    {
        QByteArray b(n, '\0');
        for (char &c : b)
            c = char(uniform(0, 255));
        return b;
    }

    // Small most of the time, now and then anything up to max.
    int count(int small, int max) { return uniform(0, 9) == 0 ? uniform(0, max) : uniform(0, small); }

    // SD3 bodies as long as the byte assembler expects them for this header.
    QByteArray sd3(quint32 sensorType)
    {
        static const quint8 fcs[] = {0xDA, 0xDC, 0xDD, 0xE0, 0xDE, 0xFD, 0x55};
        const quint8 fc = fcs[uniform(0, int(sizeof fcs) - 1)];
        QByteArray body;
        switch (fc) {
        case 0xDA: {
            const int n = uniform(0, 9) == 0 ? 255 : count(30, 60);
            const int length = sensorType == 8650 ? 218 : n * 14 + 8;
            body = bytes(1) + char(n) + bytes(length - 8);
            break;
        }
        case 0xDC: {
            const int pairs = count(4, 6);
            const int blocks = pairs == 0 ? count(8, 255) : count(8, qMin(255, 850 / pairs));
            body = QByteArray(1, char(pairs)) + char(blocks) + bytes(pairs * blocks * 48);
            break;
        }
        case 0xE0: {
            const int values = count(4, 8);
            const int width = uniform(0, 3) == 0 ? uniform(0, 5) : (sensorType == 8640 ? 4 : 2);
            const int perBlock = values * width * 16;
            const int blocks = perBlock == 0 ? count(8, 255) : count(8, qMin(255, 40000 / perBlock));
            body = QByteArray(1, char(values)) + char(blocks) + char(width) + bytes(4)
                 + bytes(values * width * 16 * blocks);
            break;
        }
        case 0xDD: {
            const int b4 = uniform(0, 3) == 0 ? 0x80 : uniform(0, 255);
            const int bins = b4 == 0x80 ? 2048 : (b4 & 0x7F) * 16;
            body = QByteArray(1, char(b4)) + bytes(bins * 4 + ((b4 & 0x80) ? 1 : 0));
            break;
        }
        case 0xDE:
            body = bytes(370 - 6);
            break;
        default:
            body = bytes(1);
            break;
        }
        return simframe::sd3(simframe::kHostAddress, kSensor, fc, body);
    }

    QByteArray sd2()
    {
        static const quint8 fcs[] = {0xCA, 0xCB, 0xCC, 0xCD, 0xDA, 0xE1, 0xDC, 0xD1, 0xD2,
                                     0xD4, 0xD6, 0xDE, 0xFD, 0x41, 0xAE, 0xAF, 0x55};
        const quint8 fc = uniform(0, 9) == 0 ? quint8(uniform(0, 255)) : fcs[uniform(0, int(sizeof fcs) - 1)];
        QByteArray data;
        const int kind = uniform(0, 2);
        if (kind == 0) {
            data = bytes(count(12, 252));
        } else {
            // A count byte in front (target lists have a list number first).
            const int n = uniform(0, 9) == 0 ? 255 : count(30, 40);
            const int items = count(n, 36);
            data = (fc == 0xDA ? bytes(1) : QByteArray()) + char(n) + bytes(qMin(250, items * 7));
        }
        return simframe::sd2(simframe::kHostAddress, kSensor, fc, data);
    }

    QByteArray sd1()
    {
        return simframe::sd1(simframe::kHostAddress, kSensor, uniform(0, 1) ? 0xFD : quint8(uniform(0, 255)));
    }

    QByteArray frame(quint32 sensorType)
    {
        const int kind = uniform(0, 9);
        QByteArray f = kind < 5 ? sd3(sensorType) : kind < 9 ? sd2() : sd1();
        // Line trouble now and then: noise in front, a frame cut short.
        if (uniform(0, 19) == 0)
            f.prepend(bytes(uniform(1, 8)));
        if (uniform(0, 29) == 0)
            f.truncate(uniform(1, f.size()));
        return f;
    }

private:
    std::mt19937 m_random;
};

// Takes everything from the ring; false when what it holds is not whole records.
bool drainWholeRecords(qRingBuffer &ring, int *records)
{
    QByteArray record;
    while (ring.bytesStored() > 0) {
        if (!takeRecord(ring, &record))
            return false;
        ++*records;
    }
    return true;
}

} // namespace

class tst_streaming_fuzz : public QObject
{
    Q_OBJECT

private slots:
    void randomFrames_data()
    {
        QTest::addColumn<int>("sensorType");
        QTest::addColumn<int>("modulation");
        QTest::addColumn<bool>("engineering");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("2310 FSK") << 2310 << 0 << false << 11u;
        QTest::newRow("2340 FMCW, engineering") << 2340 << 3 << true << 12u;
        QTest::newRow("8630") << 8630 << 3 << false << 13u;
        QTest::newRow("8640 floats, engineering") << 8640 << 3 << true << 14u;
        QTest::newRow("8650 fixed lists") << 8650 << 3 << false << 15u;
        QTest::newRow("type 0 CW") << 0 << 2 << true << 16u;
    }

    void randomFrames()
    {
        QFETCH(int, sensorType);
        QFETCH(int, modulation);
        QFETCH(bool, engineering);
        QFETCH(quint32, seed);

        qRingBuffer ring(Pexa2310_RS232_RING_CAPACITY);
        Pexa2310_RS232_Read link(&ring, nullptr);
        link.sensorType.store(sensorType);
        Access::setProductCode(&link, quint16(sensorType));
        Access::setModulation(&link, modulation);
        link.slotSetflagEngineeringMode(engineering);
        Access::handleFramesFromCopies(&link);
        // The decoders' lines would drown the test's output.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.*.debug=false"));

        static const int states[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 14};
        FrameMaker maker(seed);
        int records = 0;
        for (int i = 0; i < kFrames; ++i) {
            if (i % 50 == 0)
                link.slotSetStreamingState(states[maker.uniform(0, int(sizeof states / sizeof *states) - 1)]);
            Access::receive(&link, maker.frame(quint32(sensorType)));
            // Let the ring fill up now and then, so that full-ring refusals run too.
            if (maker.uniform(0, 3) != 0)
                QVERIFY2(drainWholeRecords(ring, &records), qPrintable(QStringLiteral("frame %1").arg(i)));
        }
        QVERIFY(drainWholeRecords(ring, &records));
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(records > 100);   // the decoders did write
    }
};

QTEST_GUILESS_MAIN(tst_streaming_fuzz)
#include "tst_streaming_fuzz.moc"
