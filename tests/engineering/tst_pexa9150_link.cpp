// The multi-beam window in the real main window against the simulated
// Vandro-1750 (product code 2) over a pty: the tab and its filter values
// after connecting (no filter frame during the setup), the tab's live view of
// single velocities with the beam in every request and the point in the
// beam's graph, a beam chosen by hand, the rotation through the seven beams,
// a picture of the tab with data, and the tab gone when the link is lost.
// The cases run in order on one connection.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QRadioButton>

#include <qcustomplot.h>

#include <cstring>
#include <memory>

#include "comport_dialog.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "pexa2310_rs232_read.h"
#include "pexa9150_commands.h"
#include "qledindicator.h"
#include "pllwindowprobes.h"
#include "qtwarningguard.h"
#include "rendersupport.h"
#include "scripteddialogs.h"
#include "simdevice.h"
#include "simprofile.h"
#include "simsensor.h"
#include "simstreaming.h"

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;

constexpr quint8 kAddress = 128;
constexpr quint16 kVandro = 2;
constexpr int kWaitMs = 10000;

} // namespace

class tst_pexa9150_link : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<SimSensor> m_sensor;
    std::unique_ptr<SimDevice> m_device;
    std::unique_ptr<SimStreaming> m_stream;
    std::unique_ptr<W> m_window;
    QElapsedTimer m_sinceConnected;

    W *w() { return m_window.get(); }
    Pexa9150_commands *beams() { return A::beamWindow(w()); }
    QCustomPlot *plot() { return child<QCustomPlot>(beams(), QStringLiteral("plotSpeedMeasurement")); }

    // The requests the sensor saw from index first on, as "D1 e700 03".
    QStringList requests(int first = 0, quint8 fc = 0) const
    {
        QStringList out;
        const QList<SimRequestRecord> all = m_sensor->requests();
        for (int i = first; i < all.size(); ++i) {
            if (!fc || all.at(i).frame.fc == fc)
                out << describeRequest(all.at(i).frame.fc, all.at(i).frame.data);
        }
        return out;
    }

    // The beams of the CA requests from the index-th beam request on.
    QList<int> velocityBeams(int first = 0) const
    {
        QList<int> out;
        const QList<SimStreaming::BeamRequest> all = m_stream->beamRequests();
        for (int i = first; i < all.size(); ++i)
            if (all.at(i).fc == 0xCA)
                out << all.at(i).beam;
        return out;
    }

    // The velocities the sensor answered for beam, as the program decodes them.
    QList<float> velocitiesOf(int beam) const
    {
        QList<float> out;
        for (const SimStreaming::Answer &a : m_stream->answers()) {
            if (a.fc != 0xCA || a.record.size() != int(sizeof(streamingBeam_t)))
                continue;
            streamingBeam_t record;
            std::memcpy(&record, a.record.constData(), sizeof record);
            if (int(record.info.beamNumber) == beam)
                out << record.info.singleVelocity;
        }
        return out;
    }

    // Graph beam - 1 holds one point, at y = beam and x a velocity the sensor
    // sent for that beam.
    bool showsVelocityOf(int beam)
    {
        QCPGraph *graph = plot()->graph(beam - 1);
        if (graph->dataCount() != 1 || graph->data()->begin()->value != beam)
            return false;
        return velocitiesOf(beam).contains(float(graph->data()->begin()->key));
    }

private slots:
    void initTestCase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.engineering.beams.debug=false"));
        m_guard.reset(new QtWarningGuard);
        m_sensor.reset(new SimSensor(kAddress));
        m_device.reset(new SimDevice(*m_sensor, SimProfile::forProduct(kVandro, SimProfile::Settings::Distinct)));
        SimStreaming::Settings streamed;
        streamed.productCode = kVandro;
        m_stream.reset(new SimStreaming(*m_sensor, streamed));
        QString error;
        QVERIFY2(m_sensor->start(&error), qPrintable(error));

        m_window.reset(new W);
        m_window->resize(1200, 800);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
    }

    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        m_window.reset();
        m_stream.reset();
        m_device.reset();
        m_sensor.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // The tab with the sensor's filter block: 0.5 to 30 m, -2 to 2 m/s (the
    // box starts at 0), mean, receding, beam correction on; its beam 4.
    void connectingAddsTheTab()
    {
        emit A::comPortDialog(w())->comPortConnectStart(m_sensor->slavePath(), BAUD115200, kAddress);
        QTRY_VERIFY_WITH_TIMEOUT(A::connected(w()), kWaitMs);
        m_sinceConnected.start();
        QCOMPARE(w()->windowTitle(), QStringLiteral("Vandro-1750 v.1.252"));
        QVERIFY(tabTexts(w()).contains(QStringLiteral("Beam Configuration")));

        QCOMPARE(child<QDoubleSpinBox>(beams(), "doubleSpinBoxRangeMin")->value(), 0.5);
        QCOMPARE(child<QDoubleSpinBox>(beams(), "doubleSpinBoxRangeMax")->value(), 30.0);
        QCOMPARE(child<QDoubleSpinBox>(beams(), "doubleSpinBoxVelocityMin")->value(), 0.0);
        QCOMPARE(child<QDoubleSpinBox>(beams(), "doubleSpinBoxVelocityMax")->value(), 2.0);
        QCOMPARE(child<QComboBox>(beams(), "comboBoxFilterType")->currentText(), QStringLiteral("mean"));
        QCOMPARE(child<QComboBox>(beams(), "comboBoxVelocityDirection")->currentText(), QStringLiteral("receding"));
        QVERIFY(child<QCheckBox>(beams(), "checkBoxBeamCorrection")->isChecked());
        QTRY_VERIFY(child<QRadioButton>(beams(), "radioButton_Beam4")->isChecked());
        QCOMPARE(requests(0, 0x42), QStringList());
    }

    // Stop acquisition, then the single velocity of the protocol's beam (1
    // at start), drawn at y = 1 in graph 0.
    void theTabStreamsSingleVelocities()
    {
        const int first = m_sensor->requestCount();
        const int firstBeam = m_stream->beamRequests().size();
        A::selectTabByText(w(), QStringLiteral("Beam Configuration"));
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_BEAM_VELOCITY));
        A::ui(w())->startLiveStreamingPushButton->click();
        QVERIFY(A::liveView(w()));

        QTRY_VERIFY_WITH_TIMEOUT(velocityBeams(firstBeam).size() >= 3, kWaitMs);
        const QStringList sent = requests(first);
        const int stop = sent.indexOf(QStringLiteral("D1 0001"));
        QVERIFY2(stop >= 0 && stop < sent.indexOf(QRegularExpression(QStringLiteral("^CA"))),
                 qPrintable(sent.join(", ")));
        const int beam = A::protocol(w())->actualBeam.load();
        for (int b : velocityBeams(firstBeam))
            QCOMPARE(b, beam);
        QTRY_VERIFY_WITH_TIMEOUT(showsVelocityOf(beam), kWaitMs);
        QCOMPARE(plot()->yAxis->label(), QStringLiteral("Beam Position"));
    }

    void aBeamChosenByHand()
    {
        const int first = m_sensor->requestCount();
        const int firstBeam = m_stream->beamRequests().size();
        child<QRadioButton>(beams(), "radioButton_Beam3")->click();
        QTRY_VERIFY_WITH_TIMEOUT(velocityBeams(firstBeam).contains(3), kWaitMs);
        const QStringList sent = requests(first);
        const int select = sent.indexOf(QStringLiteral("D1 E700 03"));
        QVERIFY2(select > 0 && sent.at(select - 1) == QLatin1String("D1 0001"), qPrintable(sent.join(", ")));
        // From the selection on, only beam 3 is asked for.
        const QList<int> asked = velocityBeams(firstBeam);
        for (int b : asked.mid(asked.indexOf(3)))
            QCOMPARE(b, 3);
        QTRY_VERIFY_WITH_TIMEOUT(showsVelocityOf(3), kWaitMs);
    }

    // After beam 7 the rotation asks beams 1 to 7 in turn; every beam's graph
    // keeps its last answer.
    void rotationRunsThroughTheBeams()
    {
        const int first = m_sensor->requestCount();
        const int firstBeam = m_stream->beamRequests().size();
        child<QCheckBox>(beams(), "checkBoxBeamRotation")->click();
        QVERIFY(A::protocol(w())->beamRotationActive);
        QTRY_VERIFY_WITH_TIMEOUT(velocityBeams(firstBeam).size() >= 20, kWaitMs);
        QVERIFY(requests(first).contains(QStringLiteral("D1 E700 07")));

        QList<int> asked = velocityBeams(firstBeam);
        // Skip the requests still queued before the selection of beam 7.
        while (!asked.isEmpty() && asked.first() != 7)
            asked.removeFirst();
        QVERIFY2(asked.size() >= 8, qPrintable(QString::number(asked.size())));
        for (int i = 1; i < asked.size(); ++i)
            QCOMPARE(asked.at(i), asked.at(i - 1) % 7 + 1);
        for (int beam = 1; beam <= 7; ++beam)
            QTRY_VERIFY_WITH_TIMEOUT(plot()->graph(beam - 1)->dataCount() == 1, kWaitMs);

        // The picture of the tab with data, the x axis fitted to it by a
        // double click (the sensor's velocities span +-32 m/s).
        QTest::mouseDClick(plot(), Qt::LeftButton, Qt::NoModifier, plot()->rect().center());
        QSignalSpy replots(plot(), &QCustomPlot::afterReplot);
        QVERIFY(replots.wait(kWaitMs));
        QVERIFY(!rendersupport::saveGrab(*w(), "pexa9150_live").isEmpty());

        // Filtered targets of the rotating beams fill the five read-outs.
        QSignalSpy states(beams(), &Pexa9150_commands::signalSetStreamingState);
        child<QRadioButton>(beams(), "radioButtonFilteredTarget")->click();
        QCOMPARE(states.count(), 1);
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_BEAM_TARGETS_ROTATION));
        for (int n = 1; n <= 5; ++n)
            QTRY_VERIFY_WITH_TIMEOUT(child<QLedIndicator>(beams(), QStringLiteral("led_%1").arg(n))->isChecked(),
                                     kWaitMs);
        QCOMPARE(plot()->yAxis->label(), QStringLiteral("Range [m]"));
        QVERIFY(replots.wait(kWaitMs));
        QVERIFY(!rendersupport::saveGrab(*w(), "pexa9150_live_filtered").isEmpty());

        // Off: the beam is asked for, the selection follows the sensor.
        const int before = m_sensor->requestCount();
        child<QCheckBox>(beams(), "checkBoxBeamRotation")->click();
        QVERIFY(!A::protocol(w())->beamRotationActive);
        QTRY_VERIFY_WITH_TIMEOUT(requests(before).contains(QStringLiteral("D2 0013")), kWaitMs);
        QVERIFY(child<QWidget>(beams(), "groupBox_RotmanLens")->isEnabled());

        // No filter frame since the connection, a whole countdown later.
        QTRY_VERIFY_WITH_TIMEOUT(m_sinceConnected.elapsed() > 1500, kWaitMs);
        QCOMPARE(requests(0, 0x42), QStringList());
    }

    void losingTheLinkRemovesTheTab()
    {
        ScriptedDialogs dialogs;
        m_sensor->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!A::connected(w()), kWaitMs);
        QVERIFY(!tabTexts(w()).contains(QStringLiteral("Beam Configuration")));
        QVERIFY(beams());   // the window lives on
        QTRY_COMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages.at(0).text, QStringLiteral("Connection Failure"));
        // The serial adapter's note of the lost device, and nothing else.
        const QStringList caught = m_guard->caught();
        QCOMPARE(caught.size(), 1);
        QVERIFY(caught.at(0).startsWith(QLatin1String("device lost on")));
        m_guard->clear();
    }
};

QTEST_MAIN(tst_pexa9150_link)
#include "tst_pexa9150_link.moc"
