// The raw-signal view in the real main window against the simulated sensor
// over a pty: the I/Q samples of a raw frame the sensor sent are on the
// "Raw Signals" plot, converted as the model's layout says (a 2310's copy A
// in four curves, an 8630's copy B in two), with a picture of the tab.
#include <QtTest>

#include <qcustomplot.h>

#include <cstring>
#include <memory>

#include "liverig.h"
#include "mainwindowtestaccess.h"
#include "plotsupport.h"
#include "qtwarningguard.h"
#include "rawsignalconfiguration.h"
#include "rendersupport.h"

namespace {

using A = Pexa2310_mainTestAccess;
using liverig::LiveRig;
using liverig::kWaitMs;

} // namespace

class tst_rawsignallive : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;

private slots:
    void init() { m_guard.reset(new QtWarningGuard); }
    void cleanup()
    {
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    void sensorFramesOnTheRawSignalsTab_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("graphs");
        QTest::addColumn<int>("samples");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offset");
        QTest::newRow("2310") << 2310 << 4 << 1024 << 3.3 / 4096 << 0.0;
        // The simulated 8630 reports DSP hardware revision 2.
        QTest::newRow("8630") << 8630 << 2 << 2048 << 6.6 / 65535 << -3.3;
    }

    void sensorFramesOnTheRawSignalsTab()
    {
        QFETCH(int, product);
        QFETCH(int, graphs);
        QFETCH(int, samples);
        QFETCH(double, scale);
        QFETCH(double, offset);
        LiveRig rig{quint16(product)};
        QVERIFY(rig.connect());
        RawSignalConfiguration *view = A::rawSignalView(&rig.window);
        auto *plot = view->findChild<QCustomPlot *>(QStringLiteral("plotWidget1"));
        QVERIFY(plot);
        rig.startLive("Raw Signals");
        QCOMPARE(A::streamingState(&rig.window), int(Pexa2310_STREAMING_RAW_IQ));

        // Every curve is one channel's I or Q of one answered frame.
        const auto matchesAnAnswer = [&] {
            if (plot->graphCount() != graphs)
                return false;
            QVector<QVector<double>> curves;
            for (int g = 0; g < graphs; ++g) {
                curves << plotsupport::graphValues(plot, g);
                if (curves.last().size() != samples)
                    return false;
            }
            for (const SimStreaming::Answer &a : rig.stream.answers()) {
                if (a.record.size() != int(sizeof(streamingRawIQ_t)))
                    continue;
                auto record = std::make_unique<streamingRawIQ_t>();
                std::memcpy(record.get(), a.record.constData(), sizeof *record);
                bool same = int(record->sampleCount) == samples;
                for (int g = 0; g < graphs && same; ++g) {
                    const iqSample_t *s = record->channel[g / 2];
                    for (int k = 0; k < samples && same; ++k)
                        same = curves[g][k] == double(g % 2 ? s[k].q : s[k].i) * scale + offset;
                }
                if (same)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(matchesAnAnswer(), kWaitMs);
        rig.stopLive();
        QTRY_VERIFY(!A::liveView(&rig.window));
        QVERIFY(view->recordsReceived() >= 1);
        plot->replot();
        QVERIFY(!rendersupport::saveGrab(rig.window, QStringLiteral("raw_live_%1").arg(product)).isEmpty());
    }
};

QTEST_MAIN(tst_rawsignallive)
#include "tst_rawsignallive.moc"
