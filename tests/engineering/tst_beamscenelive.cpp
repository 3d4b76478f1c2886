// The multi-beam window of the real main window against the simulated
// sensor's traffic scene over a pty at the line's pace, held at a known
// instant: vehicle A (at -20 degrees) is seen in beam 2, vehicle B (at +15
// degrees) in beam 6 of the seven beams over -30 .. +30 degrees; the other
// beams see nothing.
#include <QtTest>

#include <QCheckBox>
#include <QRadioButton>
#include <qcustomplot.h>

#include <cmath>
#include <memory>

#include "liverig.h"
#include "mainwindowtestaccess.h"
#include "pexa2310_rs232_read.h"
#include "pexa9150_commands.h"
#include "plotsupport.h"
#include "qtwarningguard.h"

namespace {

using A = Pexa2310_mainTestAccess;
using liverig::LiveRig;
using liverig::kWaitMs;

constexpr quint16 kMultiBeam = 2;
constexpr double kTime = 3.5;
constexpr double kSpeedA = 30.0 / 3.6;   // m/s, approaching
constexpr double kSpeedB = -12.0 / 3.6;
const double kRangeA = 40.0 - kTime * kSpeedA;
const double kRangeB = 12.0 + kTime * 12.0 / 3.6;

// The beam (1 .. 7) of an angle: seven equal sectors of the 60 degrees.
int beamOf(double degrees)
{
    return int(std::floor((degrees + 30.0) / (60.0 / 7))) + 1;
}

} // namespace

class tst_beamscenelive : public QObject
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

    // Rotating through the beams, each beam's single velocity: A's and B's
    // in their beams, 0 in the others.
    void eachBeamSeesItsVehicle()
    {
        QCOMPARE(beamOf(-20.0), 2);
        QCOMPARE(beamOf(15.0), 6);
        LiveRig rig(kMultiBeam, kTime);
        QVERIFY(rig.connect());
        Pexa9150_commands *beams = A::beamWindow(&rig.window);
        QVERIFY(beams);
        QCustomPlot *plot = beams->findChild<QCustomPlot *>(QStringLiteral("plotSpeedMeasurement"));
        QVERIFY(plot);
        rig.startLive("Beam Configuration");
        beams->findChild<QCheckBox *>(QStringLiteral("checkBoxBeamRotation"))->click();
        const auto velocityIn = [plot](int beam) {
            const QVector<double> keys = plotsupport::graphKeys(plot, beam - 1);
            return keys.size() == 1 ? keys.first() : qQNaN();
        };
        for (int beam = 1; beam <= 7; ++beam) {
            const double expected = beam == beamOf(-20.0) ? kSpeedA : beam == beamOf(15.0) ? kSpeedB : 0.0;
            QTRY_VERIFY2_WITH_TIMEOUT(std::abs(velocityIn(beam) - expected) <= 0.001,
                                      qPrintable(QString::number(beam) + ": " + QString::number(velocityIn(beam))),
                                      kWaitMs);
        }
        rig.stopLive();
    }

    // The target array of one beam: the vehicle's velocity over its range.
    void aBeamsTargetArray_data()
    {
        QTest::addColumn<int>("beam");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("range");
        QTest::newRow("A in beam 2") << 2 << kSpeedA << kRangeA;
        QTest::newRow("B in beam 6") << 6 << kSpeedB << kRangeB;
    }

    void aBeamsTargetArray()
    {
        QFETCH(int, beam);
        QFETCH(double, velocity);
        QFETCH(double, range);
        LiveRig rig(kMultiBeam, kTime);
        QVERIFY(rig.connect());
        Pexa9150_commands *beams = A::beamWindow(&rig.window);
        QVERIFY(beams);
        QCustomPlot *plot = beams->findChild<QCustomPlot *>(QStringLiteral("plotSpeedMeasurement"));
        beams->findChild<QRadioButton *>(QStringLiteral("radioButtonTargetArray"))->click();
        beams->findChild<QRadioButton *>(QStringLiteral("radioButton_Beam%1").arg(beam))->click();
        rig.startLive("Beam Configuration");
        QCOMPARE(A::streamingState(&rig.window), int(Pexa2310_STREAMING_BEAM_TARGETS));
        const auto shows = [&] {
            const QVector<double> keys = plotsupport::graphKeys(plot, beam - 1);
            const QVector<double> values = plotsupport::graphValues(plot, beam - 1);
            return keys.size() == 1 && std::abs(keys.first() - velocity) <= 0.001
                && std::abs(values.first() - range) <= 0.001;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shows(), kWaitMs);
        rig.stopLive();
    }
};

QTEST_MAIN(tst_beamscenelive)
#include "tst_beamscenelive.moc"
