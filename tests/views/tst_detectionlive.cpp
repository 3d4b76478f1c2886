// The detection view in the real main window against the simulated sensor
// over a pty: an 8630's detection data on the "Detection" tab reach the plot
// as the sensor sent them (pair B, tenths of a dB, no threshold on a frame
// that has none), and a 2310's raw I/Q on "Raw Signals" reach it as the
// PC's own spectrum and threshold; a picture of the tab with such a record.
#include <QtTest>

#include <qcustomplot.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "detectionconfigurationtestaccess.h"
#include "liverig.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "plotsupport.h"
#include "qtwarningguard.h"
#include "rendersupport.h"

namespace {

using A = Pexa2310_mainTestAccess;
using D = DetectionConfigurationTestAccess;
using W = Pexa2310_main;

using liverig::kWaitMs;

struct LiveRig : liverig::LiveRig {
    using liverig::LiveRig::LiveRig;
    DetectionConfiguration *view() { return A::detectionView(&window); }
    QCustomPlot *plot() { return D::plot(view()); }
};

} // namespace

class tst_detectionlive : public QObject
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

    // Every bin on the plot is the sensor's value / 10 of one answered
    // frame; a frame without threshold shows "Signal Clipping".
    void sensorDetectionDataOnTheDetectionTab()
    {
        LiveRig rig(8630);
        QVERIFY(rig.connect());
        QCOMPARE(D::productCode(rig.view()), 8630);
        rig.startLive("Detection");
        QCOMPARE(A::streamingState(&rig.window), int(Pexa2310_STREAMING_DETECTION_DATA));

        // The plot matches one of the frames the sensor sent, bin for bin.
        const auto matchesAnAnswer = [&rig](bool *clipped) {
            const QVector<double> spectrum = plotsupport::graphValues(rig.plot(), 0);
            const QVector<double> threshold = plotsupport::graphValues(rig.plot(), 1);
            if (spectrum.size() != 1024)
                return false;
            for (const SimStreaming::Answer &a : rig.stream.answers()) {
                if (a.fc != 0xDD || a.record.size() != int(sizeof(streamingDetection_t)))
                    continue;
                auto record = std::make_unique<streamingDetection_t>();
                std::memcpy(record.get(), a.record.constData(), sizeof *record);
                const detectionPayload_t &d = record->payload;
                bool same = true;
                for (int i = 0; i < 1024 && same; ++i)
                    same = spectrum[i] == double(float(d.firstValue[i]) * 0.1f);
                if (!same)
                    continue;
                *clipped = d.noThresholdFlag != 0;
                if (*clipped)
                    return threshold.isEmpty();
                for (int i = 0; i < 1024; ++i) {
                    if (threshold.size() != 1024 || threshold[i] != double(float(d.secondValue[i]) * 0.1f))
                        return false;
                }
                return true;
            }
            return false;
        };
        bool sawClean = false, sawClipped = false;
        QElapsedTimer waited;
        waited.start();
        while (!(sawClean && sawClipped) && waited.elapsed() < kWaitMs) {
            QSignalSpy replots(rig.plot(), &QCustomPlot::afterReplot);
            replots.wait(1000);
            bool clipped = false;
            if (!matchesAnAnswer(&clipped))
                continue;
            QCOMPARE(D::plotRecord(rig.view()).clipping->visible(), clipped);
            (clipped ? sawClipped : sawClean) = true;
        }
        QVERIFY(sawClean);
        QVERIFY(sawClipped);
        QCOMPARE(rig.plot()->xAxis->range(), QCPRange(0, 1024));
        rig.stopLive();
    }

    // The PC's spectrum of the sensor's raw I/Q with its threshold, finite,
    // seen on the Detection tab after the live view stops.
    void pcSpectrumOfRawSignals()
    {
        LiveRig rig(2310);
        QVERIFY(rig.connect());
        QCOMPARE(D::productCode(rig.view()), 2310);
        // The PC runs its own chain only while this is on.
        QAction *processing = A::ui(&rig.window)->actionActivate_signal_processing_debugging;
        if (!processing->isChecked())
            processing->trigger();
        rig.startLive("Raw Signals");
        QCOMPARE(A::streamingState(&rig.window), int(Pexa2310_STREAMING_RAW_IQ));
        QTRY_VERIFY_WITH_TIMEOUT(rig.plot()->graphCount() == 2 && !plotsupport::graphValues(rig.plot(), 1).isEmpty(), kWaitMs);
        rig.stopLive();
        QTRY_VERIFY(!A::liveView(&rig.window));

        const QVector<double> spectrum = plotsupport::graphValues(rig.plot(), 0);
        const QVector<double> threshold = plotsupport::graphValues(rig.plot(), 1);
        QCOMPARE(spectrum.size(), threshold.size());
        QVERIFY(spectrum.size() >= 128);
        for (int i = 0; i < spectrum.size(); ++i) {
            QVERIFY2(std::isfinite(spectrum[i]) && std::isfinite(threshold[i]), qPrintable(QString::number(i)));
        }
        QVERIFY(!D::plotRecord(rig.view()).clipping->visible());
        QCOMPARE(D::ui(rig.view())->numberOfDetections_LCD->intValue(), int(A::currentRecord(&rig.window).nrOfDetections));

        A::selectTabByText(&rig.window, QStringLiteral("Detection"));
        QVERIFY(!A::liveView(&rig.window));
        // The window sets y up to 100; the PC's threshold of such noise lies
        // above it until a double click fits the plot to its data.
        QTest::mouseDClick(rig.plot(), Qt::LeftButton, Qt::NoModifier, rig.plot()->rect().center());
        double top = 0;
        for (double v : threshold)
            top = std::max(top, v);
        QCOMPARE(rig.plot()->yAxis->range().upper, top + 1);
        rig.plot()->replot();
        QVERIFY(!rendersupport::saveGrab(rig.window, QStringLiteral("detection_live_2310")).isEmpty());
    }
};

QTEST_MAIN(tst_detectionlive)
#include "tst_detectionlive.moc"
