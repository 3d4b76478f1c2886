// The main window against the simulated sensor over a real pty, through its
// own protocol object, serial thread and processing thread: connecting a 2310
// (what is enabled, the tabs pruned before the product setup, the processing
// configured, synchronisation once after the setup, the connected flag last),
// a channel picked live, the live view of "Raw Signals" from the sensor's raw
// data to the raw-signal view and its stop, the beam tab's stop of the
// acquisition, and losing the link while the beam tab is shown. The cases run
// in order on one connection.
#include <QTextEdit>
#include <QtTest>

#include <functional>
#include <memory>

#include "aboutdialog.h"
#include "connectionfailurebox.h"
#include "comport_dialog.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "processingtestaccess.h"
#include "qtwarningguard.h"
#include "rawsignalconfiguration.h"
#include "detectionconfiguration.h"
#include "scripteddialogs.h"
#include "signalrecorder.h"
#include "simdevice.h"
#include "simprofile.h"
#include "simsensor.h"
#include "simstreaming.h"
#include "threadhandover.h"

namespace {

using A = Pexa2310_mainTestAccess;
using P = Pexa2310_Thread_ProcessingTestAccess;
using W = Pexa2310_main;

constexpr quint8 kAddress = 128;
constexpr int kConnectMs = 10000;

// Message boxes answered as the script says, with a look at the window at
// the moment each one is shown.
class WatchingDialogs : public ScriptedDialogs
{
public:
    std::function<void()> onMessage = [] {};
    QMessageBox::StandardButton message(QWidget *parent, const DialogMessage &m,
                                        QMessageBox::StandardButton button) override
    {
        onMessage();
        return ScriptedDialogs::message(parent, m, button);
    }
};

} // namespace

class tst_mainwindowconnection : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<SimSensor> m_sensor;
    std::unique_ptr<SimDevice> m_device;
    std::unique_ptr<SimStreaming> m_stream;
    std::unique_ptr<W> m_window;
    std::unique_ptr<SignalRecorder> m_link;   // the window's protocol object
    QStringList m_statesGiven;
    QStringList m_tabsBeforeLoss;

    W *w() { return m_window.get(); }
    Ui_Pexa2310_main *ui() { return A::ui(w()); }

    QStringList requests(quint8 fc = 0) const
    {
        QStringList out;
        for (const SimRequestRecord &r : m_sensor->requests()) {
            if (!fc || r.frame.fc == fc)
                out << describeRequest(r.frame.fc, r.frame.data);
        }
        return out;
    }

    // Everything queued in the serial thread so far has run, and what it
    // sent back to this thread has been delivered.
    void flushLink()
    {
        runInThreadAndWait(A::protocol(w()), [] {});
        QCoreApplication::processEvents();
    }

    QList<QAction *> channelActions() { return ::channelActions(w()); }

private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        m_sensor.reset(new SimSensor(kAddress));
        m_device.reset(new SimDevice(*m_sensor, SimProfile::forProduct(2310)));
        SimStreaming::Settings streamed;
        streamed.productCode = 2310;
        m_stream.reset(new SimStreaming(*m_sensor, streamed));
        QString error;
        QVERIFY2(m_sensor->start(&error), qPrintable(error));

        m_window.reset(new W);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        m_link.reset(new SignalRecorder(A::protocol(w())));
        // Each state the protocol object is given (in this thread), with the
        // processing object's state then. Connected for the protocol object's
        // life: a connection dropped earlier would be freed by the serial thread.
        W *window = w();
        connect(A::protocol(window), &Pexa2310_RS232_Read::signalSetStreamingState, this, [this, window](int state) {
            m_statesGiven << QStringLiteral("protocol %1, processing %2").arg(state).arg(int(processingState(window)));
        });
        // What the product setup shows (an invisible action reads as disabled).
        for (QAction *a : channelActions() + QList<QAction *>{ui()->actionReset_Pexa, ui()->actionOutput_Configuration})
            a->setVisible(true);
    }

    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        m_window.reset();
        m_link.reset();
        m_stream.reset();
        m_device.reset();
        m_sensor.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    void connectsA2310()
    {
        // Tabs of an earlier product; only two survive the connection.
        ui()->tabWidget->addTab(A::rawSignalView(w()), QStringLiteral("Raw Signals"));
        ui()->tabWidget->addTab(new QWidget, QStringLiteral("Output 1"));
        ui()->tabWidget->addTab(A::detectionView(w()), QStringLiteral("Detection"));
        ui()->tabWidget->addTab(new QWidget, QStringLiteral("Speed Measurement"));
        channelActions().at(6)->setChecked(true);   // channel 7 of an earlier sensor

        // The product setup changes the title: what stands by then.
        struct AtSetup {
            QStringList tabs;
            int product = -1, channel = -1;
            float alpha = 0;
            int syncs = -1;
            bool connected = true;
            bool liveButton = false;
        } atSetup;
        QList<QPair<bool, bool>> syncs;   // value, connected flag then
        bool setupBeforeSync = false;
        QMetaObject::Connection titleHook =
            connect(w(), &QWidget::windowTitleChanged, this, [&] {
                Pexa2310_Thread_Processing *p = A::processing(w());
                atSetup = {tabTexts(w()), P::productCode(p), P::channel(p), P::thresholdAlpha_dB(p),
                           int(syncs.size()), A::connected(w()),
                           ui()->startLiveStreamingPushButton->isEnabled()};
            });
        QMetaObject::Connection syncHook = connect(w(), &W::signalSynchronisationGuiHw, this, [&](bool on) {
            syncs.append({on, A::connected(w())});
            setupBeforeSync = !atSetup.tabs.isEmpty();
        });

        emit A::comPortDialog(w())->comPortConnectStart(m_sensor->slavePath(), BAUD115200, kAddress);
        QTRY_VERIFY_WITH_TIMEOUT(A::connected(w()), kConnectMs);
        disconnect(titleHook);
        disconnect(syncHook);

        QCOMPARE(w()->windowTitle(), QStringLiteral("Pexa-2310 v.1.252"));
        QCOMPARE(m_link->count("signalComPortConnected"), 1);

        // What a sensor makes available.
        for (QWidget *b : {static_cast<QWidget *>(ui()->startLiveStreamingPushButton),
                           static_cast<QWidget *>(ui()->Freeze_Button),
                           static_cast<QWidget *>(ui()->writeEEProm_Button),
                           static_cast<QWidget *>(ui()->pushButton_record)})
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        for (QAction *a : {ui()->actionChange_Baud_Rate, ui()->actionLoad_configuration_to_file,
                           ui()->actionSave_configuration_to_file, ui()->actionReset_Pexa,
                           ui()->actionOutput_Configuration})
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));

        // The sensor's channel (2) alone; every channel the setup shows offered.
        for (int c = 1; c <= 8; ++c) {
            QAction *a = channelActions().at(c - 1);
            QCOMPARE(a->isEnabled(), a->isVisible());
            QCOMPARE(a->isChecked(), c == 2);
        }
        QVERIFY(channelActions().at(1)->isVisible());

        // Before the product setup: the tabs pruned, the processing set up
        // with the sensor's product, channel and threshold alpha (12.3 dB),
        // nothing synchronised, not yet connected, the controls enabled.
        QCOMPARE(atSetup.tabs, (QStringList{"Raw Signals", "Detection"}));
        QCOMPARE(atSetup.product, 2310);
        QCOMPARE(atSetup.channel, 2);
        QCOMPARE(atSetup.alpha, 12.3f);
        QCOMPARE(atSetup.syncs, 0);
        QVERIFY(!atSetup.connected);
        QVERIFY(atSetup.liveButton);

        // Synchronised once, after the setup, before the connected flag.
        QCOMPARE(syncs.size(), 1);
        QCOMPARE(syncs.at(0).first, true);
        QCOMPARE(syncs.at(0).second, false);
        QVERIFY(setupBeforeSync);
        QVERIFY(A::synchronised(w()));
        QTRY_VERIFY(A::protocol(w())->commandsAllowed());

        // The window's copy of the sensor's parameters.
        QCOMPARE(int(A::sensorParameters(w()).productCode), 2310);
        QCOMPARE(int(A::sensorParameters(w()).frequencyChannel), 2);
        QVERIFY(tabTexts(w()).contains("Raw Signals"));

        // "Change Baudrate" offers the open port in the COM port dialog, once
        // the dialog has taken the connect report (queued after the window's).
        auto *info = A::comPortDialog(w())->findChild<QTextEdit *>(QStringLiteral("COMPortInfo_textBox"));
        QVERIFY(info);
        QTRY_VERIFY(info->toPlainText().contains(QStringLiteral("----- SUCCESSFUL -----")));
        ui()->actionChange_Baud_Rate->trigger();
        QVERIFY(A::comPortDialog(w())->isVisible());
        A::comPortDialog(w())->hide();
    }

    // Channel 1 goes to the sensor; the action stays unchecked until the
    // sensor reports the channel back, and then only channel 1 is checked.
    void picksAChannel()
    {
        m_sensor->clearRequests();
        m_link->clear();
        QAction *one = channelActions().at(0);
        one->trigger();
        QVERIFY(!one->isChecked());
        QVERIFY(channelActions().at(1)->isChecked());   // the sensor has not answered yet

        QTRY_VERIFY_WITH_TIMEOUT(one->isChecked(), 5000);
        for (int c = 2; c <= 8; ++c)
            QVERIFY(!channelActions().at(c - 1)->isChecked());

        // Written, then read back.
        const QStringList sent = requests();
        QVERIFY2(sent.indexOf("D3 0004 0001") >= 0 && sent.indexOf("D3 0004 0001") < sent.lastIndexOf("D2 0004"),
                 qPrintable(sent.join(", ")));
        QCOMPARE(m_link->count("signalFrequencyChannel"), 1);
        QCOMPARE(int(A::protocol(w())->productCode()), 2310);
    }

    void liveViewOfRawSignals()
    {
        A::selectTabByText(w(), QStringLiteral("Raw Signals"));
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_RAW_IQ));
        m_sensor->clearRequests();
        const int shownBefore = A::rawSignalView(w())->recordsReceived();

        ui()->startLiveStreamingPushButton->click();
        QVERIFY(A::liveView(w()));
        QCOMPARE(processingState(w()), Pexa2310_STREAMING_RAW_IQ);

        // The sensor is polled for raw data; its records reach the view.
        QTRY_VERIFY_WITH_TIMEOUT(requests(0xDC).size() + requests(0xE0).size() >= 3, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(A::rawSignalView(w())->recordsReceived() >= shownBefore + 3, 5000);
        QCOMPARE(int(A::currentRecord(w()).recordType), int(Pexa2310_STREAMING_RAW_IQ));
        QVERIFY(A::currentRecord(w()).rawSignal.sampleCount > 0);

        // Stop: 14 to the processing object first, then to the protocol object.
        m_statesGiven.clear();
        ui()->startLiveStreamingPushButton->click();
        QCOMPARE(m_statesGiven, QStringList{"protocol 14, processing 14"});
        QVERIFY(!A::liveView(w()));
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_RAW_IQ));   // the next start resumes it
        QCOMPARE(ui()->startLiveStreamingPushButton->text(), QStringLiteral("Start Live View"));
    }

    // Showing the beam tab while connected stops the acquisition before the
    // beam state's first request.
    void beamTabStopsTheAcquisitionFirst()
    {
        ui()->startLiveStreamingPushButton->click();
        A::addBeamConfigurationTab(w());
        QTRY_VERIFY(requests(0xDC).size() + requests(0xE0).size() > 0);
        m_sensor->clearRequests();

        A::selectTabByText(w(), QStringLiteral("Beam Configuration"));
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_BEAM_VELOCITY));
        QTRY_VERIFY_WITH_TIMEOUT(!requests(0xCA).isEmpty(), 5000);
        const QStringList sent = requests();
        QVERIFY2(sent.indexOf("D1 0001") >= 0 && sent.indexOf("D1 0001") < sent.indexOf("CA"),
                 qPrintable(sent.join(", ")));
        QVERIFY(A::liveView(w()));
    }

    void losingTheLinkOnTheBeamTab()
    {
        QCOMPARE(A::ui(w())->tabWidget->tabText(A::ui(w())->tabWidget->currentIndex()),
                 QStringLiteral("Beam Configuration"));
        m_tabsBeforeLoss = tabTexts(w());
        A::aboutDialog(w())->show();
        WatchingDialogs dialogs;
        bool aboutShownAtBox = true, liveAtBox = true;
        dialogs.onMessage = [&] {
            aboutShownAtBox = A::aboutDialog(w())->isVisible();
            liveAtBox = A::liveView(w());
        };
        m_link->clear();

        m_sensor->unplug();
        QTRY_VERIFY_WITH_TIMEOUT(!A::connected(w()), 5000);
        flushLink();
        flushLink();

        // Reported once: the close the window asks for reports nothing.
        QList<QVariantList> reports;
        for (const SignalRecorder::Entry &e : m_link->entries()) {
            if (e.name == "signalComPortConnected")
                reports << e.args;
        }
        QCOMPARE(reports, QList<QVariantList>{(QVariantList{false, true})});
        QVERIFY(A::protocol(w())->portName().isEmpty());

        QStringList tabsLeft = m_tabsBeforeLoss;
        tabsLeft.removeAll(QStringLiteral("Beam Configuration"));
        QCOMPARE(tabTexts(w()), tabsLeft);
        QVERIFY(!A::synchronised(w()));
        QVERIFY(!A::protocol(w())->commandsAllowed());
        QVERIFY(!A::liveView(w()));
        QCOMPARE(processingState(w()), Pexa2310_STREAMING_OFF);
        QVERIFY(!A::aboutDialog(w())->isVisible());
        QVERIFY(!ui()->startLiveStreamingPushButton->isEnabled());
        QVERIFY(!ui()->actionChange_Baud_Rate->isEnabled());
        QVERIFY(ui()->COMPortConfiguration_Button->isEnabled());

        QCOMPARE(dialogs.messages.size(), 1);
        const QString difference = connectionFailureBoxDifference(dialogs.messages.at(0));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QVERIFY(!aboutShownAtBox);
        QVERIFY(!liveAtBox);

        // The serial adapter's own note of the lost device, and nothing else.
        const QStringList caught = m_guard->caught();
        QCOMPARE(caught.size(), 1);
        QVERIFY(caught.at(0).startsWith(QLatin1String("device lost on")));
        m_guard->clear();
    }
};

QTEST_MAIN(tst_mainwindowconnection)

#include "tst_mainwindowconnection.moc"
