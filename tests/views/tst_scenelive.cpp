// The views of the real main window against the simulated sensor's scene
// over a pty at the line's pace, the scene held at a known instant: each view
// shows the scene's target there, within one display step or one bin. The
// expected values come from the scene's course (vehicle A at 30 km/h from
// 40 m, B at 12 km/h from 12 m; the level surface 5 m + 3 m cos(2 pi t / 120 s)),
// not from the simulator's answers.
#include <QtTest>

#include <QLCDNumber>
#include <QProgressBar>
#include <QDoubleSpinBox>
#include <qcustomplot.h>

#include <cmath>
#include <complex>
#include <memory>

#include "detectionconfigurationtestaccess.h"
#include "liverig.h"
#include "mainwindowtestaccess.h"
#include "analogspeedmeasurement.h"
#include "fill_level.h"
#include "pexa2310_distancetab.h"
#include "pexa2310_thread_processing.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"
#include "plotsupport.h"
#include "qtwarningguard.h"

namespace {

using A = Pexa2310_mainTestAccess;
using D = DetectionConfigurationTestAccess;
using liverig::LiveRig;
using liverig::kWaitMs;

constexpr double kPi = 3.14159265358979323846;
constexpr double kSpeedOfLight = 299792458.0;

// The course at t = 3.5 s: A at 40 m - 3.5 s x 30 km/h, the nearer and
// stronger of the two; B at 12 m + 3.5 s x 12 km/h.
constexpr double kTrafficTime = 3.5;
constexpr double kSpeedA = 30.0 / 3.6;   // m/s, approaching
constexpr double kRangeA = 40.0 - kTrafficTime * kSpeedA;
constexpr double kSpeedB = -12.0 / 3.6;
constexpr double kRangeB = 12.0 + kTrafficTime * 12.0 / 3.6;

double surfaceAt(double t)
{
    return 5.0 + 3.0 * std::cos(2 * kPi * t / 120.0);
}

// The strongest bin of a direct DFT of i + jq (means removed).
int dominantBin(const QVector<double> &i, const QVector<double> &q)
{
    const int n = i.size();
    double mi = 0, mq = 0;
    for (int k = 0; k < n; ++k) {
        mi += i[k] / n;
        mq += q[k] / n;
    }
    int best = 0;
    double bestPower = -1;
    for (int bin = 0; bin < n; ++bin) {
        std::complex<double> sum;
        for (int k = 0; k < n; ++k)
            sum += std::complex<double>(i[k] - mi, q[k] - mq) * std::polar(1.0, -2 * kPi * bin * k / n);
        if (std::norm(sum) > bestPower) {
            bestPower = std::norm(sum);
            best = bin;
        }
    }
    return best > n / 2 ? best - n : best;
}

template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!w)
        qWarning("no %s", name);
    return w;
}

} // namespace

class tst_scenelive : public QObject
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

    // The gauge and the top speed show the strongest target: A's 30 km/h.
    void speedGaugeShowsTheStrongestVehicle()
    {
        LiveRig rig(2310, kTrafficTime);
        QVERIFY(rig.connect());
        rig.startLive("Speed Measurement");
        QWidget *gauge = A::speedGauge(&rig.window);
        QLCDNumber *top = child<QLCDNumber>(gauge, "tachoLCD");
        QObject *needle = child<QObject>(gauge, "tachometer");
        QVERIFY(top && needle);
        const double kmh = kSpeedA * 3.6;
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(top->value() - kmh) <= 0.05, kWaitMs);
        QVERIFY2(std::abs(needle->property("value").toDouble() - kmh) <= 0.05,
                 qPrintable(QString::number(needle->property("value").toDouble())));
        rig.stopLive();
    }

    // The raw curves' dominant tone: on a 2310 vehicle A's Doppler bin
    // (velocity / velocity per bin), on an 8830 the surface's beat frequency
    // (range / range per bin of the program's FFT), inside the ADC's range.
    void rawSignalToneIsTheStrongestTarget_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("samples");
        QTest::addColumn<double>("low");    // V
        QTest::addColumn<double>("high");
        QTest::newRow("2310 FSK, vehicle A") << 2310 << kTrafficTime << 1024 << 1.2 << 2.1;
        QTest::newRow("8830 FMCW, surface at 8 m") << 8830 << 0.0 << 2048 << -0.45 << 0.45;
    }

    void rawSignalToneIsTheStrongestTarget()
    {
        QFETCH(int, product);
        QFETCH(double, seconds);
        QFETCH(int, samples);
        QFETCH(double, low);
        QFETCH(double, high);
        LiveRig rig(quint16(product), seconds);
        QVERIFY(rig.connect());
        rig.startLive("Raw Signals");
        QCustomPlot *plot = A::rawSignalView(&rig.window)->findChild<QCustomPlot *>();
        QVERIFY(plot);
        QTRY_VERIFY_WITH_TIMEOUT(plotsupport::graphValues(plot, 1).size() == samples, kWaitMs);
        rig.stopLive();
        QTRY_VERIFY(!A::liveView(&rig.window));
        double expected;
        if (product == 2310) {
            expected = kSpeedA / A::fskParameters(&rig.window).s_f32_dv;
        } else {
            const double perBin = A::fmcwFactor(&rig.window);
            const double fft = A::processing(&rig.window)->setupCalls().fftLength;
            expected = surfaceAt(seconds) / perBin / fft * samples;
        }
        const int bin = dominantBin(plotsupport::graphValues(plot, 0), plotsupport::graphValues(plot, 1));
        QVERIFY2(std::abs(bin - expected) <= 1.0, qPrintable(QString::number(bin) + " vs " + QString::number(expected)));
        for (double v : plotsupport::graphValues(plot, 0))
            QVERIFY2(v > low && v < high, qPrintable(QString::number(v)));
    }

    // The sensor's detection spectrum peaks at the target's bin: the 8830's
    // surface on its range axis, the 2310's vehicle A at its Doppler bin.
    void detectionPeakAtTheTarget_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<double>("seconds");
        QTest::newRow("8830 surface at 8 m") << 8830 << 0.0;
        QTest::newRow("8830 surface at 2 m") << 8830 << 60.0;
        QTest::newRow("2310 vehicle A") << 2310 << kTrafficTime;
    }

    void detectionPeakAtTheTarget()
    {
        QFETCH(int, product);
        QFETCH(double, seconds);
        LiveRig rig(quint16(product), seconds);
        QVERIFY(rig.connect());
        rig.startLive("Detection");
        DetectionConfiguration *view = A::detectionView(&rig.window);
        QCustomPlot *plot = D::plot(view);
        QTRY_VERIFY_WITH_TIMEOUT(plotsupport::graphValues(plot, 0).size() >= 128 && plotsupport::graphValues(plot, 1).size() >= 128, kWaitMs);
        rig.stopLive();
        QTRY_VERIFY(!A::liveView(&rig.window));
        const QVector<double> values = plotsupport::graphValues(plot, 0);
        const QVector<double> keys = plotsupport::graphKeys(plot, 0);
        const QVector<double> threshold = plotsupport::graphValues(plot, 1);
        const int peak = int(std::max_element(values.begin(), values.end()) - values.begin());
        QVERIFY(values[peak] > threshold[peak]);
        if (product == 8830) {
            QVERIFY(!D::binsAxis(view));
            // One bin of the sweep the sensor reports, 128 of 133 parts sampled.
            const double bin = kSpeedOfLight / (2.0 * A::sensorParameters(&rig.window).sweepFrequency * 128 / 133);
            QVERIFY2(std::abs(keys[peak] - surfaceAt(seconds)) <= bin,
                     qPrintable(QString::number(keys[peak]) + " m"));
        } else {
            const double expected = kSpeedA / A::fskParameters(&rig.window).s_f32_dv;
            QVERIFY2(std::abs(keys[peak] - expected) <= 1.0, qPrintable(QString::number(keys[peak])));
        }
    }

    // The program's own chain over the raw frames finds the scene's target:
    // the 2310's FSK vehicles (velocity from the Doppler bin, range from the
    // phase step), a 2340's surface by its FMCW beat frequency.
    void ownSignalChainFindsTheTargets_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("velocity");
        QTest::newRow("2310 FSK, A") << 2310 << kTrafficTime << kRangeA << kSpeedA;
        QTest::newRow("2310 FSK, B") << 2310 << kTrafficTime << kRangeB << kSpeedB;
        QTest::newRow("2340 FMCW, surface") << 2340 << 0.0 << surfaceAt(0) << 0.0;
    }

    void ownSignalChainFindsTheTargets()
    {
        QFETCH(int, product);
        QFETCH(double, seconds);
        QFETCH(double, range);
        QFETCH(double, velocity);
        LiveRig rig(quint16(product), seconds);
        QVERIFY(rig.connect());
        QAction *processing = A::ui(&rig.window)->actionActivate_signal_processing_debugging;
        if (!processing->isChecked())
            processing->trigger();
        rig.startLive("Raw Signals");
        const bool fsk = product == 2310;
        // One bin: of the Doppler spectrum, of the beat frequency; the FSK
        // range from the phase within a metre.
        const double velocityStep = fsk ? double(A::fskParameters(&rig.window).s_f32_dv) : 0.0;
        const double rangeStep = fsk ? 1.0 : double(A::fmcwFactor(&rig.window));
        const auto found = [&] {
            const processedData_t &r = A::currentRecord(&rig.window);
            for (uint32_t i = 0; i < std::min<uint32_t>(r.nrOfUnfilteredTargets, Pexa2310_MAX_TARGETS); ++i) {
                const tp_target_list_t &t = r.unfilteredTargetList[i];
                if (std::abs(t.range - range) <= rangeStep && std::abs(t.velocity - velocity) <= velocityStep + 1e-6)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(found(), kWaitMs);
        rig.stopLive();
    }

    // The fill level of the surface between the full level (min) and the
    // bottom (max) of the tank; a liquid above the full level reads 100 %.
    void fillLevelOfTheSurface_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("fullLevel");   // m; the bottom at 10 m
        QTest::newRow("inside, 8 m") << 0.0 << 1.0;
        QTest::newRow("inside, 2 m") << 60.0 << 1.0;
        QTest::newRow("above the tank") << 60.0 << 3.0;
    }

    void fillLevelOfTheSurface()
    {
        QFETCH(double, seconds);
        QFETCH(double, fullLevel);
        LiveRig rig(8830, seconds);
        QVERIFY(rig.connect());
        QWidget *view = A::fillLevel(&rig.window);
        QLCDNumber *percent = child<QLCDNumber>(view, "lcdNumber_FillLevelPercentage");
        QProgressBar *bar = child<QProgressBar>(view, "progressBarFillLevel");
        QDoubleSpinBox *min = child<QDoubleSpinBox>(view, "doubleSpinBox_min");
        QDoubleSpinBox *max = child<QDoubleSpinBox>(view, "doubleSpinBox_max");
        QVERIFY(percent && bar && min && max);
        rig.startLive("Fill Level");
        // The full level first: each limit stays on its side of the other.
        min->setValue(fullLevel);
        max->setValue(10.0);
        const double d = surfaceAt(seconds);
        const double expected = std::clamp(100.0 - (d - min->value()) / (max->value() - min->value()) * 100.0, 0.0, 100.0);
        QCOMPARE(min->value(), fullLevel);
        QCOMPARE(max->value(), 10.0);
        if (d < fullLevel)
            QCOMPARE(expected, 100.0);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(percent->value() - expected) <= 0.01, kWaitMs);
        QVERIFY2(std::abs(bar->value() - expected * 10) <= 1, qPrintable(QString::number(bar->value())));
        rig.stopLive();
    }

    // The LCD display's absolute range: the surface in mm.
    void rangeDisplayShowsTheSurface()
    {
        LiveRig rig(8830, 0.0);
        QVERIFY(rig.connect());
        rig.startLive("LCD Display");
        QLCDNumber *lcd = child<QLCDNumber>(A::range(&rig.window), "lcdNumber");
        QVERIFY(lcd);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(lcd->value() - surfaceAt(0) * 1000) <= 1.0, kWaitMs);
        rig.stopLive();
    }

    // The history's mean and median of a surface that holds still: its distance.
    void distanceTabMeanAndMedian()
    {
        LiveRig rig(8830, 60.0);
        QVERIFY(rig.connect());
        rig.startLive("History");
        QWidget *tab = A::distanceTab(&rig.window);
        QLCDNumber *mean = child<QLCDNumber>(tab, "mean_lcdNumber");
        QLCDNumber *median = child<QLCDNumber>(tab, "median_lcdNumber");
        QVERIFY(mean && median);
        const double d = surfaceAt(60.0);
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(mean->value() - d) <= 0.001 && std::abs(median->value() - d) <= 0.001,
                                 kWaitMs);
        rig.stopLive();
    }
};

QTEST_MAIN(tst_scenelive)
#include "tst_scenelive.moc"
