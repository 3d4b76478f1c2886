// The output views of the real main window against the simulated sensor's
// scene over a pty at the line's pace, the scene held at a known instant:
// output 1's target plot and its history hold a point for each target of
// the scene, and the read-out shows the strongest one. Expected values come
// from the scene's course, not from the simulator's answers.
#include <QtTest>

#include <QLCDNumber>
#include <qcustomplot.h>

#include <cmath>
#include <memory>

#include "liverig.h"
#include "mainwindowtestaccess.h"
#include "pexaoutputconfiguration.h"
#include "plotsupport.h"
#include "qtwarningguard.h"

namespace {

using A = Pexa2310_mainTestAccess;
using liverig::LiveRig;
using liverig::kWaitMs;

// A point the view should plot (x, y) and the value in its history.
struct Expected {
    double x, y;
    double history;
};

// The scene at 3.5 s: A 40 m - 3.5 s x 30 km/h away, approaching, the
// strongest (-40 dB per decade from 95 dB at 1 m); B at 12 m + 3.5 s x 12 km/h,
// receding, 4 dB weaker. The level scene at 0 s: the surface at 8 m.
constexpr double kTime = 3.5;
const double kRangeA = 40.0 - kTime * 30.0 / 3.6;
const double kRangeB = 12.0 + kTime * 12.0 / 3.6;
const double kSignalA = 95.0 - 40.0 * std::log10(kRangeA);
const double kSignalB = 95.0 - 40.0 * std::log10(kRangeB) - 4.0;
const double kSignalSurface = 95.0 - 40.0 * std::log10(8.0);

bool plotHolds(QCustomPlot *plot, const Expected &e, double toleranceX, double toleranceY)
{
    for (int g = 0; g < plot->graphCount(); ++g) {
        const QVector<double> keys = plotsupport::graphKeys(plot, g);
        const QVector<double> values = plotsupport::graphValues(plot, g);
        for (int i = 0; i < keys.size(); ++i) {
            if (std::abs(keys[i] - e.x) <= toleranceX && std::abs(values[i] - e.y) <= toleranceY)
                return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Expected)

class tst_outputscenelive : public QObject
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

    void targetsOnTheOutputView_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QList<Expected>>("points");
        QTest::addColumn<QString>("history");   // its plot's name
        QTest::addColumn<double>("strongest");  // the read-out
        QTest::addColumn<double>("toleranceX");
        QTest::addColumn<double>("toleranceY");
        // Velocity (km/h, unsigned) over range (m); history of the range.
        QTest::newRow("2310") << 2310 << kTime << QList<Expected>{{30.0, kRangeA, kRangeA}, {12.0, kRangeB, kRangeB}}
                              << "widgetHistogramRange" << kRangeA << 0.05 << 0.01;
        // Signal (dB) over range (m); history of the range.
        QTest::newRow("8630") << 8630 << 0.0 << QList<Expected>{{8.0, kSignalSurface, 8.0}} << "widgetHistogramRange"
                              << 8.0 << 0.001 << 0.5;
        // Signal (dB) over velocity (km/h, unsigned); history of the velocity, signed.
        QTest::newRow("8680") << 8680 << kTime << QList<Expected>{{30.0, kSignalA, 30.0}, {12.0, kSignalB, -12.0}}
                              << "widgetHistogramRange" << 30.0 << 0.05 << 0.5;
    }

    void targetsOnTheOutputView()
    {
        QFETCH(int, product);
        QFETCH(double, seconds);
        QFETCH(QList<Expected>, points);
        QFETCH(QString, history);
        QFETCH(double, strongest);
        QFETCH(double, toleranceX);
        QFETCH(double, toleranceY);
        LiveRig rig(quint16(product), seconds);
        QVERIFY(rig.connect());
        QVERIFY(!A::outputViews(&rig.window).isEmpty());
        PexaOutputConfiguration *view = A::outputViews(&rig.window).first();
        QCustomPlot *plot = view->findChild<QCustomPlot *>(QStringLiteral("plot"));
        QCustomPlot *over = view->findChild<QCustomPlot *>(history);
        QLCDNumber *readOut = view->findChild<QLCDNumber *>(QStringLiteral("lcdRange"));
        QVERIFY(plot && over && readOut);
        rig.startLive("Output 1");
        for (const Expected &e : points) {
            QTRY_VERIFY2_WITH_TIMEOUT(plotHolds(plot, e, toleranceX, toleranceY),
                                      qPrintable(QString::number(e.x) + ", " + QString::number(e.y)), kWaitMs);
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(readOut->value() - strongest) <= toleranceX, kWaitMs);
        // The history's newest points: every target.
        const QVector<double> keys = plotsupport::graphKeys(over, 0);
        const QVector<double> values = plotsupport::graphValues(over, 0);
        QVERIFY(!keys.isEmpty());
        for (const Expected &e : points) {
            bool seen = false;
            for (int i = 0; i < keys.size(); ++i)
                seen = seen || (keys[i] == keys.last() && std::abs(values[i] - e.history) <= toleranceX);
            QVERIFY2(seen, qPrintable(QString::number(e.history)));
        }
        rig.stopLive();
    }
};

QTEST_MAIN(tst_outputscenelive)
#include "tst_outputscenelive.moc"
