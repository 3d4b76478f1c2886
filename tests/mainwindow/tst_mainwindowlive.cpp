// The main window's live view without a sensor: the streaming state of every
// tab text (an unknown one ends the program, seen from a child process), tab
// changes live, off and in playback, Freeze, the dispatch of processed records
// fed through the plot ring to output views that log what they are asked,
// the output-view list operations, the frequency channels live and in
// playback, and what a closed or lost link does to the window.
#include <QtTest>

#include <QProcess>

#include <cstring>
#include <memory>

#include "aboutdialog.h"
#include "analogspeedmeasurement.h"
#include "connectionfailurebox.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa9150_commands.h"
#include "pexaoutputconfiguration.h"
#include "playbackdialog.h"
#include "processingtestaccess.h"
#include "qringbuffer.h"
#include "qtwarningguard.h"
#include "recordbuilder.h"
#include "rawsignalconfiguration.h"
#include "detectionconfiguration.h"
#include "linktestaccess.h"
#include "scripteddialogs.h"

#include <QLCDNumber>

namespace {

using A = Pexa2310_mainTestAccess;
using P = Pexa2310_Thread_ProcessingTestAccess;
using W = Pexa2310_main;

// Command-line argument with which unknownTabTextIsFatal starts this same program again; main
// looks for it in argv[1] and then runs the crashing child instead of the tests.
const char *const UnknownTabChild = "--unknown-tab-child";

// An output view that logs every operation the window calls, as
// "<output> <operation>".
class LoggingOutputView : public PexaOutputConfiguration
{
public:
    // The view keeps a bare pointer to the log, which is the m_log of the test object. The log
    // must outlive the view, which is why cleanupTestCase destroys the window while the test
    // object still exists.
    LoggingOutputView(Pexa2310_RS232_Read *protocol, uint32_t output, QStringList *log)
        : PexaOutputConfiguration(protocol, output), m_log(log)
    {
    }

    void clearOutputPlot() override { note("clear"); }
    // Only the type of the record goes into the log: a record of type 4 at output 2 reads "2 plot
    // 4". What the record holds is not looked at here.
    void plotData(processedData_t *record) override { note("plot " + QString::number(record->recordType)); }
    void resetOutputPlot() override { note("reset"); }
    void setOutputLedActive(bool active) override { note(active ? "led on" : "led off"); }
    // The product code stands for the whole parameter set. listOperations sets it to 2310
    // beforehand and then expects "1 apply 2310", "2 apply 2310".
    void applyOutputParameters(const Pexa2310_parameter_t *p) override
    {
        note("apply " + QString::number(p->productCode));
    }
    // Neither write operation touches the recording, so listOperations can save with a null
    // pointer.
    void writeLegacyParameters(Pexa2310_recording *) override { note("legacy write"); }
    void writeParameters(Pexa2310_recording *) override { note("write"); }
    void readLegacyParameters(const QString &) override { note("legacy read"); }
    void readParameters(const QString &) override { note("read"); }
    void loadParameterFile(const QString &fileName) override { note("load " + fileName); }

private:
    // The prefix is the output number the base class was built with, so one shared log shows both
    // which view was called and in what order.
    void note(const QString &what) { m_log->append(QString::number(outputNumber()) + ' ' + what); }
    QStringList *m_log;
};

// "D3 0004 0002": FC, sub-code and data of an SD2 request frame.
QString describeFrame(const QByteArray &frame)
{
    // An SD2 frame has seven bytes before its data (the last of them, at index 6, is the FC) and
    // two behind it, so nine bytes is the shortest one. The check keeps at(6) within the array and
    // the data length from going negative.
    if (frame.size() < 9)
        return QStringLiteral("short frame");
    // The length leaves out the two closing bytes: a frame of 13 bytes has 13 - 9 = 4 data bytes,
    // enough for a sub-code and one 16-bit value.
    return describeRequest(quint8(frame.at(6)), frame.mid(7, frame.size() - 9));
}

// The log expected when an operation goes once to each view in ascending order: all("reset", 2)
// gives "1 reset", "2 reset".
QStringList all(const QString &what, int views = 3)
{
    QStringList out;
    for (int n = 1; n <= views; ++n)
        out << QString::number(n) + ' ' + what;
    return out;
}

// The log expected when a record is drawn on the three views of the default setup. A view is
// cleared right before its own plot, so type 4 gives "1 clear", "1 plot 4", "2 clear", "2 plot 4"
// and so on, not three clears followed by three plots.
QStringList plottedOnAll(int type)
{
    QStringList out;
    for (int n = 1; n <= 3; ++n)
        out << QString::number(n) + " clear" << QString::number(n) + " plot " + QString::number(type);
    return out;
}

} // namespace

// All cases share one window, because it is built once in initTestCase. Qt Test calls init before
// each case and each data row, and init brings the window back to a known state; what a case
// changes beyond that it has to undo itself.
class tst_mainwindowlive : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    // Built in initTestCase and destroyed in cleanupTestCase rather than with the test object, so
    // that warnings from its destruction can still fail the run.
    std::unique_ptr<W> m_window;
    // Filled by the logging views in the order of the calls. Cases compare it as a whole, so an
    // extra call fails them just as a missing one does.
    QStringList m_log;
    // Made by the first row of linkClosed and reused by the later ones. The window owns it, so it
    // must not be deleted here.
    PlayBackDialog *m_playbackDialog = nullptr;

    W *w() { return m_window.get(); }
    Ui_Pexa2310_main *ui() { return A::ui(w()); }

    // Tabs "Raw Signals", "Detection", "Output 1" to "Output <views>" (logging
    // views) and "Beam Configuration"; live view off, state 14, no playback.
    void buildTabs(int views = 3)
    {
        // Tabs and output views of the case before are taken away first, so the views made below
        // are the only ones the window can call.
        A::removeAllTabs(w());
        A::deleteOutputViews(w());
        ui()->tabWidget->addTab(A::rawSignalView(w()), QStringLiteral("Raw Signals"));
        ui()->tabWidget->addTab(A::detectionView(w()), QStringLiteral("Detection"));
        for (int n = 1; n <= views; ++n) {
            // A new view is handed over to the window, and the next buildTabs has the window
            // delete it. Outputs are numbered from 1; with views = 0 the loop makes none, which is
            // the setup of a product without output views.
            auto *view = new LoggingOutputView(A::protocol(w()), uint32_t(n), &m_log);
            A::adoptOutputView(w(), view);
            ui()->tabWidget->addTab(view, view->title());
        }
        A::addBeamConfigurationTab(w());
        // Whatever the views logged while the tabs were being built is no part of a case.
        m_log.clear();
    }

    // Queues one record that is zero apart from its type and flag word. The window does not see it
    // until plotNewData is called.
    void putRecord(quint32 type, quint32 flagWord = 0)
    {
        // The record carries whole sample arrays, so it is kept on the heap and not on the stack.
        auto record = std::make_unique<processedData_t>();
        std::memset(record.get(), 0, sizeof *record);
        record->recordType = type;
        record->flagWord = flagWord;
        // The ring carries whole records back to back, so the full size is written even for an
        // otherwise empty one. A return value of 0 means that everything was stored.
        QCOMPARE(A::plotRing(w())->writeAll(record.get(), sizeof *record), 0);
    }

    // A spy keeps one argument list per emission; the frame is the first argument of the signal.
    QList<QByteArray> framesOf(QSignalSpy &spy)
    {
        QList<QByteArray> out;
        for (const QList<QVariant> &args : spy)
            out << args.at(0).toByteArray();
        return out;
    }

private slots:
    // The debug category has to be on before any case runs: QTest::ignoreMessage fails a case
    // whose announced message never comes.
    void initTestCase()
    {
        // Some cases check the window's debug lines.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.mainwindow.debug=true"));
        // The guard comes before the window, so warnings raised while the window is built are
        // caught as well.
        m_guard.reset(new QtWarningGuard);
        m_window.reset(new W);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The order matters. Playback mode goes first, because stopping the live view gives the port
    // controls back only outside playback. The state is set after buildTabs, because a change of
    // the current tab can store a new one. The ring and the log are emptied last.
    void init()
    {
        A::setPlaybackMode(w(), false);
        A::setPlaybackRequested(w(), false);
        // The argument says what the slot is to end: true stops the live view and false starts it.
        w()->slotStartStopLiveStreaming(true);
        buildTabs();
        A::setStreamingState(w(), Pexa2310_STREAMING_OFF);
        A::plotRing(w())->clear();
        m_log.clear();
    }

    // Runs after each data row too, so a Qt warning is reported with the row that raised it.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    // The window goes first and the guard last, so that warnings from the window's destruction are
    // still compared.
    void cleanupTestCase()
    {
        m_window.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // The texts "Output 1" to "Output 3" lead to the state of the same number. The five views with
    // state 1 besides "Output 1", such as "Speed Measurement" and "Distance", have no state of
    // their own and share that of output 1's target list.
    void tabTextToState_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("Output 1") << "Output 1" << 1;
        QTest::newRow("Output 2") << "Output 2" << 2;
        QTest::newRow("Output 3") << "Output 3" << 3;
        QTest::newRow("Detection") << "Detection" << 5;
        QTest::newRow("Raw Signals") << "Raw Signals" << 4;
        QTest::newRow("Histogramm") << "Histogramm" << 1;
        // The beam window's target selection: velocity when it starts.
        QTest::newRow("Beam Configuration") << "Beam Configuration" << 7;
        QTest::newRow("LCD Display") << "LCD Display" << 13;
        QTest::newRow("Speed Measurement") << "Speed Measurement" << 1;
        QTest::newRow("Fill Level") << "Fill Level" << 1;
        QTest::newRow("Distance") << "Distance" << 1;
        QTest::newRow("History") << "History" << 1;
    }

    void tabTextToState()
    {
        QFETCH(QString, text);
        QFETCH(int, state);
        // The table is asked directly first; the second half of the case goes through a real
        // change of tab.
        QCOMPARE(A::streamingStateOfTab(w(), text), state);
        // The state 7 expected for "Beam Configuration" depends on this selection, so the
        // precondition is checked in its own right.
        QCOMPARE(A::beamWindow(w())->targetListMode(), int(Pexa2310_STREAMING_BEAM_VELOCITY));

        // Shown as a tab: the window takes the state (off: only stored).
        auto *page = new QWidget;
        // Some texts, such as "Output 1", are then on two tabs. The page is therefore made current
        // by its pointer and not looked up by its text.
        ui()->tabWidget->addTab(page, text);
        ui()->tabWidget->setCurrentWidget(page);
        QCOMPARE(A::streamingState(w()), state);
        // Deleting the page also takes its tab out of the tab widget.
        delete page;
    }

    // A tab the table does not know ends the program, with the message that
    // tells the developer where to add it.
    void unknownTabTextIsFatal()
    {
        // A fatal message aborts the process that raises it, so the window with the unknown tab
        // has to live in a process of its own.
        QProcess child;
        // The child is this very program; the argument sends its main into the branch that adds
        // the unknown tab.
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(UnknownTabChild)});
        QVERIFY(child.waitForFinished(30000));
        // If the window accepted the text, the child would return 0 from main and the exit would
        // count as normal.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(child.readAllStandardError().contains("Adapt tab names inside this function"),
                 "no fatal message");
    }

    void tabChangesOffAndLive()
    {
        // The spy listens to the link's own signal, so it shows what the window passes on, as
        // opposed to what it only stores.
        QSignalSpy toProtocol(A::protocol(w()), &Pexa2310_RS232_Read::signalSetStreamingState);
        A::selectTabByText(w(), QStringLiteral("Detection"));
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_DETECTION_DATA));
        QCOMPARE(toProtocol.count(), 0);

        // No tab is touched here: Detection was selected while the live view was off, and its
        // stored state is what goes to the link and to the processing now.
        w()->on_startLiveStreamingPushButton_clicked();   // start: the stored state
        QCOMPARE(toProtocol.count(), 1);
        QCOMPARE(toProtocol.at(0).at(0).toInt(), int(Pexa2310_STREAMING_DETECTION_DATA));
        QCOMPARE(processingState(w()), Pexa2310_STREAMING_DETECTION_DATA);
        // Starting lights the LED of all three output views, although the state sent is that of
        // the Detection tab.
        QCOMPARE(m_log, all("led on"));

        A::selectTabByText(w(), QStringLiteral("Output 2"));   // live: sent at once
        QCOMPARE(toProtocol.count(), 2);
        QCOMPARE(toProtocol.at(1).at(0).toInt(), int(Pexa2310_STREAMING_TARGETLIST_OUTPUT2));
        QCOMPARE(processingState(w()), Pexa2310_STREAMING_TARGETLIST_OUTPUT2);

        w()->on_startLiveStreamingPushButton_clicked();   // stop
        // The link is told OFF, while the window keeps the state of the current tab. That stored
        // state is what the next start sends.
        QCOMPARE(toProtocol.at(2).at(0).toInt(), int(Pexa2310_STREAMING_OFF));
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_TARGETLIST_OUTPUT2));
    }

    // In playback every tab keeps state 6, and so does the beam window's
    // target selection; outside playback the beam window sets the state.
    void playbackKeepsItsState()
    {
        // The flag and the state are separate and both are set. The flag is what keeps a change of
        // tab from storing that tab's state.
        A::setPlaybackMode(w(), true);
        A::setStreamingState(w(), Pexa2310_STREAMING_PLAYBACK);
        for (const char *tab : {"Raw Signals", "Output 3", "Beam Configuration", "Detection"}) {
            A::selectTabByText(w(), QString::fromLatin1(tab));
            // The tab itself does change; only the state stays. Without this check the case would
            // also pass if the tabs could not be selected at all.
            QCOMPARE(ui()->tabWidget->tabText(ui()->tabWidget->currentIndex()), QString::fromLatin1(tab));
            QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_PLAYBACK));
        }
        emit A::beamWindow(w())->signalSetStreamingState(Pexa2310_STREAMING_BEAM_TARGETS);
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_PLAYBACK));

        // With the flag cleared the same signal from the beam window takes effect. The state is
        // set to OFF first, so the value found afterwards can only come from the signal.
        A::setPlaybackMode(w(), false);
        A::setStreamingState(w(), Pexa2310_STREAMING_OFF);
        emit A::beamWindow(w())->signalSetStreamingState(Pexa2310_STREAMING_BEAM_TARGETS);
        QCOMPARE(A::streamingState(w()), int(Pexa2310_STREAMING_BEAM_TARGETS));
    }

    // Stopping the live view during playback leaves the port closed to the
    // user: the button and the two port actions stay disabled.
    void stoppingDuringPlaybackKeepsThePortClosed()
    {
        A::setPlaybackMode(w(), true);
        // The three controls are disabled by hand, so the case sees whether stopping the live view
        // enables them again.
        ui()->COMPortConfiguration_Button->setEnabled(false);
        ui()->actionCOM_Port_Config->setEnabled(false);
        ui()->actionChange_Baud_Rate->setEnabled(false);
        // Started and stopped at once: false starts, true stops.
        w()->slotStartStopLiveStreaming(false);
        w()->slotStartStopLiveStreaming(true);
        QVERIFY(!A::liveView(w()));
        QVERIFY(!ui()->COMPortConfiguration_Button->isEnabled());
        QVERIFY(!ui()->actionCOM_Port_Config->isEnabled());
        QVERIFY(!ui()->actionChange_Baud_Rate->isEnabled());

        // The counter-check: the same stop outside playback enables the controls, although the
        // live view is already off. The playback flag alone makes the difference.
        A::setPlaybackMode(w(), false);
        w()->slotStartStopLiveStreaming(true);
        QVERIFY(ui()->COMPortConfiguration_Button->isEnabled());
        QVERIFY(ui()->actionCOM_Port_Config->isEnabled());
        QVERIFY(ui()->actionChange_Baud_Rate->isEnabled());
    }

    void freezeThenRun()
    {
        // Starting logs "led on" for each view; the log is emptied so that it holds only what
        // Freeze causes.
        w()->slotStartStopLiveStreaming(false);
        m_log.clear();
        QPushButton *freeze = ui()->Freeze_Button;
        QCOMPARE(freeze->text(), QStringLiteral("Freeze..."));
        w()->on_Freeze_Button_clicked();
        QVERIFY(A::frozen(w()));
        QCOMPARE(freeze->text(), QStringLiteral("Run..."));
        QCOMPARE(m_log, all("led off"));

        // Frozen: records are taken out and dropped, streaming goes on.
        A::selectTabByText(w(), QStringLiteral("Output 1"));
        putRecord(Pexa2310_STREAMING_TARGETLIST_OUTPUT1);
        putRecord(Pexa2310_STREAMING_TARGETLIST_OUTPUT1);
        w()->plotNewData();
        w()->plotNewData();
        // Both records have left the ring although no view was asked to draw. Were they left in,
        // the ring would fill up during a long freeze and old records would be drawn after it.
        QCOMPARE(A::plotRing(w())->bytesStored(), quint64(0));
        QCOMPARE(A::liveView(w()), true);

        w()->on_Freeze_Button_clicked();
        QVERIFY(!A::frozen(w()));
        QCOMPARE(freeze->text(), QStringLiteral("Freeze..."));
        QCOMPARE(m_log, all("led off"));   // the LEDs stay off until the next start
    }

    // "state" is the streaming state of the window and 6 is playback; "type" is the type of the
    // record. Outside playback the rows use equal numbers for both. A record in playback may also
    // change the current tab, so "tabAfter" is given besides the calls.
    void dispatch_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("flagWord");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("tabAfter");

        const QString raw = "Raw Signals", det = "Detection", o1 = "Output 1", o2 = "Output 2",
                      o3 = "Output 3", beam = "Beam Configuration";
        // Type 0 belongs to no single output: it is drawn on all views, and with a flag word other
        // than 0 it resets all of them. The types 1 to 3 reset only the view of their own output
        // when flagged.
        QTest::newRow("0 measured: every view") << 0 << 0 << 0 << o1 << plottedOnAll(0) << o1;
        QTest::newRow("0 flagged: every view reset") << 0 << 0 << 7 << o1 << all("reset") << o1;
        QTest::newRow("1 live: output 1") << 1 << 1 << 0 << o1 << QStringList{"1 clear", "1 plot 1"} << o1;
        QTest::newRow("2 flagged: output 2 reset") << 2 << 2 << 1 << o2 << QStringList{"2 reset"} << o2;
        QTest::newRow("3 live: output 3") << 3 << 3 << 0 << o3 << QStringList{"3 clear", "3 plot 3"} << o3;
        // In playback a list goes to all three views, whichever output it belongs to, and the tab
        // of its output is selected: type 1 on "Raw Signals" ends on "Output 1".
        QTest::newRow("1 playback on Raw Signals") << 6 << 1 << 0 << raw << plottedOnAll(1) << o1;
        QTest::newRow("2 playback on Detection") << 6 << 2 << 0 << det << plottedOnAll(2) << o2;
        // "Beam Configuration" is the exception: once it is current, no record takes the user away
        // from it. The rows for type 5 show the same.
        QTest::newRow("3 playback on Beam stays") << 6 << 3 << 0 << beam << plottedOnAll(3) << beam;
        // A flagged list neither draws nor selects: view 3 is reset and "Raw Signals" stays.
        QTest::newRow("3 playback flagged") << 6 << 3 << 1 << raw << QStringList{"3 reset"} << raw;
        QTest::newRow("4 raw") << 4 << 4 << 0 << raw << plottedOnAll(4) << raw;
        QTest::newRow("4 raw in playback selects nothing") << 6 << 4 << 0 << o2 << plottedOnAll(4) << o2;
        // Live, detection data leaves the output views alone. In playback the same type clears
        // them, so no list of an earlier step stays visible, and selects "Detection".
        QTest::newRow("5 live") << 5 << 5 << 0 << det << QStringList() << det;
        QTest::newRow("5 playback on Output 1") << 6 << 5 << 0 << o1 << all("clear") << det;
        QTest::newRow("5 playback on Raw Signals") << 6 << 5 << 0 << raw << all("clear") << det;
        QTest::newRow("5 playback on Beam stays") << 6 << 5 << 0 << beam << all("clear") << beam;
        QTest::newRow("7 live") << 7 << 7 << 0 << beam << QStringList() << beam;
        // The types 7, 8 and 12 all belong to the beam window, so in playback each of them selects
        // its tab and clears the output views.
        QTest::newRow("7 playback on Output 2") << 6 << 7 << 0 << o2 << all("clear") << beam;
        QTest::newRow("8 playback on Raw Signals") << 6 << 8 << 0 << raw << all("clear") << beam;
        QTest::newRow("12 playback on Detection") << 6 << 12 << 0 << det << all("clear") << beam;
        QTest::newRow("9 playback flagged: replot only") << 6 << 9 << 2 << o2 << QStringList() << o2;
        // A type the dispatch does not handle calls no view and keeps the tab, but it is still
        // taken from the ring as the current record.
        QTest::newRow("10 unknown in playback") << 6 << 10 << 0 << o1 << QStringList() << o1;
        QTest::newRow("13 range list in playback") << 6 << 13 << 0 << raw << QStringList() << raw;
    }

    void dispatch()
    {
        QFETCH(int, state);
        QFETCH(int, type);
        QFETCH(int, flagWord);
        QFETCH(QString, tab);
        QFETCH(QStringList, calls);
        QFETCH(QString, tabAfter);

        // The tab comes first, because selecting it stores its own state, which the next line
        // replaces. The first row shows why: "Output 1" would leave state 1, but the row needs 0.
        // The playback flag comes last, since it would keep the selection from working normally.
        A::selectTabByText(w(), tab);
        A::setStreamingState(w(), state);
        A::setPlaybackMode(w(), state == Pexa2310_STREAMING_PLAYBACK);
        putRecord(quint32(type), quint32(flagWord));
        w()->plotNewData();

        QCOMPARE(m_log, calls);
        QCOMPARE(ui()->tabWidget->tabText(ui()->tabWidget->currentIndex()), tabAfter);
        QCOMPARE(A::streamingState(w()), state);   // selecting a tab in playback keeps 6
        // Holds for rows without calls too: the record is taken over before it is decided who
        // draws it.
        QCOMPARE(int(A::currentRecord(w()).recordType), type);
        QCOMPARE(A::plotRing(w())->bytesStored(), quint64(0));
    }

    // Types 1 and 4 hand output 1's list to the speed tab; a count of 40 (a
    // recording can say so) reads the 30 targets stored.
    void speedTabGetsOutput1Targets_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("tab");
        QTest::newRow("1 filtered list") << 1 << "Output 1";
        QTest::newRow("4 raw, the PC's own list") << 4 << "Raw Signals";
    }

    void speedTabGetsOutput1Targets()
    {
        QFETCH(int, type);
        QFETCH(QString, tab);
        A::selectTabByText(w(), tab);
        A::setStreamingState(w(), type);
        RecordBuilder b{quint32(type)};
        // The arguments of target are velocity, range and strength. Thirty equal targets fill the
        // list completely.
        std::vector<tp_target_list_t> targets(30, target(1, 1, 1));
        // It wins with strength 2 against 1 and stands at the very end, so a reader that stopped
        // short of the last stored target would show another speed.
        targets[29] = target(-20, 5, 2);   // the strongest, the last one stored
        // Only the count is raised to 40; the list still holds 30 targets.
        b.outputTargets(1, targets).outputCount(1, 40);
        QCOMPARE(A::plotRing(w())->writeAll(&b.record(), sizeof(processedData_t)), 0);
        w()->plotNewData();
        auto *lcd = A::speedGauge(w())->findChild<QLCDNumber *>(QStringLiteral("tachoLCD"));
        // 20 m/s times 3.6 is 72 km/h; the read-out shows the amount without the sign of the
        // velocity.
        QCOMPARE(lcd->value(), 72.0);
        // The window is shared between the rows. Without the reset the second row could pass on
        // the 72 left by the first.
        A::speedGauge(w())->slotResetSpeedWidgets();
    }

    // In live view of "Output 2" a record of output 1 still queued empties
    // the ring: it and every record behind it belong to a state left behind.
    void recordOfAnotherStateClearsTheRing()
    {
        A::selectTabByText(w(), QStringLiteral("Output 2"));
        putRecord(Pexa2310_STREAMING_TARGETLIST_OUTPUT1);
        // This record fits the state of the tab and is lost nevertheless, because it is queued
        // behind one that does not fit.
        putRecord(Pexa2310_STREAMING_TARGETLIST_OUTPUT2);
        w()->plotNewData();
        QCOMPARE(m_log, QStringList());
        QCOMPARE(A::plotRing(w())->bytesStored(), quint64(0));

        // A fresh record of the right type is drawn as usual, so emptying the ring leaves nothing
        // behind that blocks later ones.
        putRecord(Pexa2310_STREAMING_TARGETLIST_OUTPUT2);
        w()->plotNewData();
        QCOMPARE(m_log, (QStringList{"2 clear", "2 plot 2"}));
    }

    // The window's record is what was written, byte for byte: a raw frame,
    // then a list (its sample block zeros, not the frame's), then the frame.
    void recordsArriveWhole()
    {
        A::selectTabByText(w(), QStringLiteral("Raw Signals"));
        auto frame = std::make_unique<processedData_t>();
        // Cleared with memset because the comparison below uses memcmp, which also looks at
        // padding bytes between the fields.
        std::memset(frame.get(), 0, sizeof *frame);
        frame->recordType = Pexa2310_STREAMING_RAW_IQ;
        frame->sampleCount = 2048;
        for (int i = 0; i < Pexa2310_MAX_FFT_SIZE; ++i) {
            // The values differ from index to index, for example {5, -5} at index 5, so a block
            // that is shifted or only partly copied shows up.
            frame->rawSignal.channel[3][i] = {float(i), -float(i)};
            frame->thresholdSecond_dB[i] = 7.0f;
        }
        frame->rangeList[0] = 3.5f;
        RecordBuilder list{Pexa2310_STREAMING_TARGETLIST_OUTPUT1};
        list.outputTargets(1, {target(1, 2, 3), target(4, 5, 6)});
        // The list stands between two identical frames. A copy that skipped the sample block for
        // lists would leave the frame's samples in the second step and fail there.
        const struct {
            int state;
            const processedData_t *record;
        } steps[] = {{Pexa2310_STREAMING_RAW_IQ, frame.get()},
                     {Pexa2310_STREAMING_TARGETLIST_OUTPUT1, &list.record()},
                     {Pexa2310_STREAMING_RAW_IQ, frame.get()}};
        for (const auto &step : steps) {
            // The state follows the type of the record; with a state left over from the step
            // before, the window would empty the ring instead of taking the record.
            A::setStreamingState(w(), step.state);
            QCOMPARE(A::plotRing(w())->writeAll(step.record, sizeof(processedData_t)), 0);
            w()->plotNewData();
            QVERIFY(std::memcmp(&A::currentRecord(w()), step.record, sizeof(processedData_t)) == 0);
        }
        QCOMPARE(A::plotRing(w())->bytesStored(), quint64(0));
    }

    void ringFailures()
    {
        // Nothing there: the wait ends after a few milliseconds.
        QTest::ignoreMessage(QtDebugMsg, "Error ringbuffer processing, timeout occured");
        // The ring is empty after init. The call has to come back with the announced message and
        // must not wait for data without end.
        w()->plotNewData();

        // Part of a record: the ring is emptied and the last record kept.
        putRecord(Pexa2310_STREAMING_RAW_IQ);
        // Selecting the tab sets the state that fits the queued record, so the next call takes it
        // over as the current record.
        A::selectTabByText(w(), QStringLiteral("Raw Signals"));
        w()->plotNewData();
        m_log.clear();
        const char part[100] = {3};
        // A hundred bytes are far less than one record.
        QCOMPARE(A::plotRing(w())->writeAll(part, sizeof part), 0);
        QTest::ignoreMessage(QtDebugMsg, "Error ringbuffer processing, not enough data");
        w()->plotNewData();
        // Left in the ring, the fragment would stand in front of the next record and shift it and
        // all those behind it.
        QCOMPARE(A::plotRing(w())->bytesStored(), quint64(0));
        // The current record still has the type of the complete one taken before; the fragment did
        // not overwrite it.
        QCOMPARE(int(A::currentRecord(w()).recordType), int(Pexa2310_STREAMING_RAW_IQ));
        QCOMPARE(m_log, QStringList());
    }

    // Output 0 means all views and a number from 1 on means that view alone. A number above the
    // count of views calls nothing and is no error.
    void listOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("views");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("clear every view") << "clear" << 0 << 3 << all("clear");
        QTest::newRow("reset output 2") << "reset" << 2 << 3 << QStringList{"2 reset"};
        QTest::newRow("LED of output 3") << "leds" << 3 << 3 << QStringList{"3 led on"};
        QTest::newRow("plot output 1") << "plot" << 1 << 3 << QStringList{"1 clear", "1 plot 5"};
        QTest::newRow("apply to every view") << "apply" << 0 << 2 << all("apply 2310", 2);
        QTest::newRow("save output 2") << "save" << 2 << 2 << QStringList{"2 write"};
        QTest::newRow("load every view") << "load" << 0 << 3 << all("load file.vpf");
        // Each operation is tried one past the end for two sizes of the list: output 3 of 2 views
        // and output 4 of 3.
        for (const char *op : {"clear", "reset", "leds", "plot", "apply", "save", "load"}) {
            QTest::addRow("%s output 3 of 2 views", op) << op << 3 << 2 << QStringList();
            QTest::addRow("%s output 4 of 3 views", op) << op << 4 << 3 << QStringList();
        }
        QTest::newRow("a product without views") << "plot" << 0 << 0 << QStringList();
    }

    void listOperations()
    {
        QFETCH(QString, operation);
        QFETCH(int, output);
        QFETCH(int, views);
        QFETCH(QStringList, calls);

        // Replaces the three views that init built by the number the row asks for.
        buildTabs(views);
        // State and record type are equal, so the record is taken over and not cleared from the
        // ring. It becomes the current record, which is why the plot row expects "1 plot 5".
        A::setStreamingState(w(), Pexa2310_STREAMING_DETECTION_DATA);
        putRecord(Pexa2310_STREAMING_DETECTION_DATA);
        w()->plotNewData();   // the current record, for plotOutputs
        A::sensorParametersToChange(w()).productCode = 2310;
        // Only the operation below is to be in the log, not what taking the record over may have
        // caused.
        m_log.clear();

        if (operation == "clear")
            A::clearOutputPlots(w(), output);
        else if (operation == "reset")
            A::resetOutputPlots(w(), output);
        else if (operation == "leds")
            A::setOutputLedsActive(w(), output, true);
        else if (operation == "plot")
            A::plotOutputs(w(), output);
        else if (operation == "apply")
            A::applySensorParametersToOutputs(w(), output);
        else if (operation == "save")
            A::saveOutputTabs(w(), output, nullptr);
        else if (operation == "load")
            A::loadOutputTabs(w(), output, QStringLiteral("file.vpf"));
        QCOMPARE(m_log, calls);
    }

    // Live: a checked channel goes to the sensor and is unchecked until the
    // sensor reports it back; every click asks for the channel. In playback
    // a click only sets the processing factor of the channel.
    void channelActions_data()
    {
        QTest::addColumn<int>("channel");
        QTest::addColumn<float>("factor");
        // One factor per channel, with channel 1 at index 0: 0.6 for channel 1, 1.5 for channels 2
        // and 3, and 0 for channels 4 to 8.
        const float factors[] = {0.6f, 1.5f, 1.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        for (int c = 1; c <= 8; ++c)
            QTest::addRow("channel %d", c) << c << factors[c - 1];
    }

    void channelActions()
    {
        QFETCH(int, channel);
        QFETCH(float, factor);
        W *win = w();
        QAction *actions[] = {
            ui()->actionUse_channel_1, ui()->actionUse_channel_2, ui()->actionUse_channel_3,
            ui()->actionUse_channel_4, ui()->actionUse_channel_5, ui()->actionUse_channel_6,
            ui()->actionUse_channel_7, ui()->actionUse_channel_8,
        };
        QAction *action = actions[channel - 1];
        // A disabled action ignores trigger(), and trigger() toggles the check mark. Starting
        // enabled and unchecked makes the first click below a checking one.
        for (QAction *a : actions) {
            a->setEnabled(true);
            a->setChecked(false);
        }
        // The link takes commands from the window only once synchronised.
        emit win->signalSynchronisationGuiHw(true);
        // The link takes the signal over in its own time, so the case polls. The spies are created
        // only afterwards, so that they start without frames from the synchronisation.
        QTRY_VERIFY(A::protocol(win)->commandsAllowed());
        QSignalSpy frames(A::protocol(win), &Pexa2310_RS232_Read::signalCommandQueueAddCommand);
        QSignalSpy channelSignal(win, &W::signalSetChannel);

        // Two frames, in this order: D3 with the channel, then D2, which asks for it. Channel 2
        // gives "D3 0004 0002" and "D2 0004".
        action->trigger();
        QStringList sent;
        for (const QByteArray &f : framesOf(frames))
            sent << describeFrame(f);
        QCOMPARE(sent, (QStringList{QStringLiteral("D3 0004 %1").arg(channel, 4, 10, QLatin1Char('0')),
                                    "D2 0004"}));
        // The click has checked the action, and the window has taken the mark away again: a mark
        // shows only what the sensor has confirmed.
        for (QAction *a : actions)
            QVERIFY(!a->isChecked());

        win->slotSetActionChannel(ushort(channel));   // the read-back
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(actions[c - 1]->isChecked(), c == channel);
        // The spy has been listening since before the click, so the one emission comes from the
        // read-back and not from the click.
        QCOMPARE(channelSignal.count(), 1);
        QCOMPARE(channelSignal.at(0).at(0).value<uchar>(), uchar(channel));

        // Unchecking asks the sensor for its channel only.
        frames.clear();
        // The read-back left the action checked, so this click unchecks it. No channel is written,
        // only the question goes out.
        action->trigger();
        QCOMPARE(frames.count(), 1);
        QCOMPARE(describeFrame(frames.at(0).at(0).toByteArray()), QStringLiteral("D2 0004"));

        A::setPlaybackMode(win, true);
        frames.clear();
        // The processing lives as long as the window and goes on counting over the rows, so only
        // the difference means anything.
        const int factorsBefore = A::processing(win)->setupCalls().fmcwCalls;
        action->trigger();
        QCOMPARE(frames.count(), 0);
        QCOMPARE(A::fmcwFactor(win), factor);
        // The call is made for channels 4 to 8 too, with the factor 0.
        QCOMPARE(A::processing(win)->setupCalls().fmcwCalls, factorsBefore + 1);
        QCOMPARE(A::processing(win)->setupCalls().s_f32_dr, factor);
        action->trigger();   // unchecked: nothing
        QCOMPARE(A::processing(win)->setupCalls().fmcwCalls, factorsBefore + 1);
        QCOMPARE(frames.count(), 0);

        // Undone and awaited here, because init does not touch the synchronisation and a later
        // case would otherwise start with an open link.
        emit win->signalSynchronisationGuiHw(false);
        QTRY_VERIFY(!A::protocol(win)->commandsAllowed());
    }

    // Channel 5 is checked before each row. It gives way only to a channel from 1 to 8 that
    // arrives while the window is synchronised.
    void channelReadBack_data()
    {
        QTest::addColumn<bool>("synchronised");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("checked");   // the one checked afterwards; 0 none
        QTest::newRow("2 synchronised") << true << 2 << 2;
        QTest::newRow("8 synchronised") << true << 8 << 8;
        QTest::newRow("9 changes nothing") << true << 9 << 5;
        QTest::newRow("0 changes nothing") << true << 0 << 5;
        QTest::newRow("2 not synchronised") << false << 2 << 5;
    }

    void channelReadBack()
    {
        QFETCH(bool, synchronised);
        QFETCH(int, channel);
        QFETCH(int, checked);
        W *win = w();
        win->slotSynchronisationGuiHw(synchronised);
        QAction *actions[] = {
            ui()->actionUse_channel_1, ui()->actionUse_channel_2, ui()->actionUse_channel_3,
            ui()->actionUse_channel_4, ui()->actionUse_channel_5, ui()->actionUse_channel_6,
            ui()->actionUse_channel_7, ui()->actionUse_channel_8,
        };
        for (int c = 1; c <= 8; ++c)
            actions[c - 1]->setChecked(c == 5);
        QSignalSpy channelSignal(win, &W::signalSetChannel);
        win->slotSetActionChannel(ushort(channel));
        for (int c = 1; c <= 8; ++c)
            QCOMPARE(actions[c - 1]->isChecked(), c == checked);
        // The channel is passed on in all rows, even for 0, 9 and without synchronisation; only
        // the check marks depend on those conditions.
        QCOMPARE(channelSignal.count(), 1);
        QCOMPARE(channelSignal.at(0).at(0).value<uchar>(), uchar(channel));
        win->slotSynchronisationGuiHw(false);
    }

    // The recording's channel: outside playback only passed on; in playback
    // stored, shown checked, and no channel can be picked any more.
    void recordedChannel_data()
    {
        // "checked" is the action marked afterwards and "stored" the channel kept in the sensor
        // parameters. They differ for 0 and 9: the menu falls back to channel 1 while the number
        // of the recording is kept as it is. "stored" is compared only in playback.
        QTest::addColumn<bool>("playback");
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("checked");
        QTest::addColumn<int>("stored");
        QTest::newRow("live: passed on only") << false << 3 << 6 << 7;
        QTest::newRow("playback 3") << true << 3 << 3 << 3;
        QTest::newRow("playback 6") << true << 6 << 6 << 6;
        QTest::newRow("playback 0 shows 1") << true << 0 << 1 << 0;
        QTest::newRow("playback 9 shows 1") << true << 9 << 1 << 9;
    }

    void recordedChannel()
    {
        QFETCH(bool, playback);
        QFETCH(int, channel);
        QFETCH(int, checked);
        QFETCH(int, stored);
        W *win = w();
        A::setPlaybackMode(win, playback);
        QAction *actions[] = {
            ui()->actionUse_channel_1, ui()->actionUse_channel_2, ui()->actionUse_channel_3,
            ui()->actionUse_channel_4, ui()->actionUse_channel_5, ui()->actionUse_channel_6,
            ui()->actionUse_channel_7, ui()->actionUse_channel_8,
        };
        for (int c = 1; c <= 8; ++c) {
            actions[c - 1]->setVisible(true);   // an invisible action reads as disabled
            actions[c - 1]->setEnabled(true);
            actions[c - 1]->setChecked(c == 6);
        }
        // No row uses 7 as its channel, so a stored value that the call under test failed to
        // replace would be noticed.
        win->slotSetupChannel(7);   // only stored in playback
        if (playback)
            QTest::ignoreMessage(QtDebugMsg, "No channel");
        // The expected message has to be announced before the call that prints it.
        win->slotSetupChannel(-1);  // in playback: "No channel", nothing else
        // Created after the two calls above, so only the channel of the row is counted.
        QSignalSpy channelSignal(win, &W::signalSetChannel);
        win->slotSetupChannel(channel);

        QCOMPARE(channelSignal.count(), 1);
        QCOMPARE(channelSignal.at(0).at(0).value<uchar>(), uchar(channel));
        for (int c = 1; c <= 8; ++c) {
            QCOMPARE(actions[c - 1]->isChecked(), c == checked);
            QCOMPARE(actions[c - 1]->isEnabled(), !playback);
        }
        if (playback)
            QCOMPARE(int(A::sensorParameters(win).frequencyChannel), stored);

        QSignalSpy none(win, &W::signalSetChannel);
        if (playback)
            QTest::ignoreMessage(QtDebugMsg, "No channel");
        win->slotSetupChannel(-1);
        // Outside playback even -1 is passed on once; in playback it ends with the message and
        // without a signal.
        QCOMPARE(none.count(), playback ? 0 : 1);
    }

    // The setup after a connection shows the sensor's channel alone and, for
    // an FMCW modulation (3, 6) on channels 1 to 3, gives the processing its
    // factor. A product code the window does not know leaves the tabs that
    // the setup kept.
    void afterConnectSetup_data()
    {
        // A factor is expected only if both conditions hold: "5, kind 3" has the modulation but
        // not the channel, and "1, FSK" the channel but not the modulation. The value -1 marks the
        // rows in which the processing must not be called.
        QTest::addColumn<int>("channel");
        QTest::addColumn<int>("modulation");
        QTest::addColumn<int>("checked");   // 0: none
        QTest::addColumn<float>("factor");  // -1: none sent
        QTest::newRow("2, kind 6") << 2 << 6 << 2 << 1.5f;
        QTest::newRow("1, kind 3") << 1 << 3 << 1 << 0.6f;
        QTest::newRow("3, kind 3") << 3 << 3 << 3 << 1.5f;
        QTest::newRow("1, FSK") << 1 << 0 << 1 << -1.0f;
        QTest::newRow("5, kind 3") << 5 << 3 << 5 << -1.0f;
        QTest::newRow("8, CW") << 8 << 2 << 8 << -1.0f;
        QTest::newRow("0, kind 3") << 0 << 3 << 0 << -1.0f;
        QTest::newRow("9") << 9 << 0 << 0 << -1.0f;
    }

    void afterConnectSetup()
    {
        QFETCH(int, channel);
        QFETCH(int, modulation);
        QFETCH(int, checked);
        QFETCH(float, factor);
        W *win = w();
        // The values are put into the link's own parameters, which is where the window takes them
        // from after a connection.
        Pexa2310_RS232_ReadTestAccess::changeParameters(A::protocol(win), [&](Pexa2310_parameter_t &p) {
            p.productCode = 7;   // no product of the window
            p.frequencyChannel = uint16_t(channel);
            p.modulation = modulation;
            // An easily recognised value that must turn up again in the processing.
            p.thresholdAlpha_dB = 7.5f;
        });
        QAction *actions[] = {
            ui()->actionUse_channel_1, ui()->actionUse_channel_2, ui()->actionUse_channel_3,
            ui()->actionUse_channel_4, ui()->actionUse_channel_5, ui()->actionUse_channel_6,
            ui()->actionUse_channel_7, ui()->actionUse_channel_8,
        };
        // No row expects channel 4, so its mark has to disappear in each of them, including those
        // that end with no channel checked. The actions start disabled so that enabling them can
        // be seen.
        for (int c = 1; c <= 8; ++c) {
            actions[c - 1]->setVisible(true);
            actions[c - 1]->setEnabled(false);
            actions[c - 1]->setChecked(c == 4);   // the channel of an earlier sensor
        }
        const auto before = A::processing(win)->setupCalls();
        QSignalSpy sync(win, &W::signalSynchronisationGuiHw);

        win->slotComPortConnected(true, true);
        QVERIFY(A::connected(win));
        QCOMPARE(sync.count(), 1);
        QCOMPARE(P::productCode(A::processing(win)), 7);
        // The processing gets the channel as the sensor reports it, even 0 or 9, for which no
        // action is checked.
        QCOMPARE(P::channel(A::processing(win)), channel);
        QCOMPARE(P::thresholdAlpha_dB(A::processing(win)), 7.5f);
        const auto after = A::processing(win)->setupCalls();
        // Compared as a difference, since earlier rows have already raised the counter.
        QCOMPARE(after.fmcwCalls - before.fmcwCalls, factor < 0 ? 0 : 1);
        if (factor >= 0) {
            QCOMPARE(after.s_f32_dr, factor);
            QCOMPARE(A::fmcwFactor(win), factor);
        }
        for (int c = 1; c <= 8; ++c) {
            QVERIFY(actions[c - 1]->isEnabled());
            QCOMPARE(actions[c - 1]->isChecked(), c == checked);
        }
        // Only "Raw Signals" and "Detection" are left for the product setup.
        QCOMPARE(ui()->tabWidget->count(), 2);
        QCOMPARE(ui()->tabWidget->tabText(0), QStringLiteral("Raw Signals"));
        QCOMPARE(ui()->tabWidget->tabText(1), QStringLiteral("Detection"));

        // Closes the link again without a box and waits until it takes no more commands, so the
        // next row starts unconnected.
        win->slotComPortConnected(false, false);
        QTRY_VERIFY(!A::protocol(win)->commandsAllowed());
    }

    // A link that closes: the beam tab goes, synchronisation false, the live
    // view stops, the sensor controls are disabled, the port is closed
    // without a new report and About closes; "Connection Failure" only when
    // the link asks for it; a requested playback starts after the box.
    void linkClosed_data()
    {
        // showDialog is the second argument of slotComPortConnected. The two columns are
        // independent, so all four combinations are run.
        QTest::addColumn<bool>("showDialog");
        QTest::addColumn<bool>("playbackRequested");
        QTest::newRow("lost") << true << false;
        QTest::newRow("closed on request") << false << false;
        QTest::newRow("lost with playback requested") << true << true;
        QTest::newRow("closed for playback") << false << true;
    }

    void linkClosed()
    {
        QFETCH(bool, showDialog);
        QFETCH(bool, playbackRequested);
        W *win = w();
        // The tab that is about to disappear is made the current one, so its removal forces a
        // change of tab.
        A::selectTabByText(win, QStringLiteral("Beam Configuration"));
        win->slotStartStopLiveStreaming(false);
        A::aboutDialog(win)->show();
        // Created once only, since the window keeps and finally deletes it. It is hidden before
        // each row, so finding it visible later means that the slot showed it.
        if (!m_playbackDialog) {
            m_playbackDialog = new PlayBackDialog;   // the window deletes it
            A::adoptPlaybackDialog(win, m_playbackDialog);
        }
        m_playbackDialog->hide();
        A::setPlaybackRequested(win, playbackRequested);
        A::setPlaybackMode(win, playbackRequested);

        // What the window looks like at the moment the box appears. The three flags compared below
        // start with the value that fails, so they cannot pass if the box never came.
        struct AtTheBox {
            bool asked = false;
            bool aboutVisible = true;
            bool liveView = true;
            int state = -1;
            bool playbackShown = true;
        } atTheBox;
        class Dialogs : public ScriptedDialogs
        {
        public:
            std::function<void()> onMessage;
            QMessageBox::StandardButton message(QWidget *parent, const DialogMessage &m,
                                                QMessageBox::StandardButton b) override
            {
                // Takes the snapshot while slotComPortConnected is still running, before the
                // scripted answer lets it go on. onMessage must be set by then: calling an empty
                // std::function throws.
                onMessage();
                return ScriptedDialogs::message(parent, m, b);
            }
        } dialogs;
        dialogs.onMessage = [&] {
            atTheBox = {true, A::aboutDialog(win)->isVisible(), A::liveView(win), A::streamingState(win),
                        m_playbackDialog->isVisible()};
        };

        QSignalSpy sync(win, &W::signalSynchronisationGuiHw);
        QSignalSpy closeOnly(win, &W::signalComPortCloseOnly);
        win->slotComPortConnected(false, showDialog);

        // The six tabs from buildTabs without the beam tab: "Raw Signals", "Detection" and the
        // three outputs.
        QCOMPARE(ui()->tabWidget->count(), 5);
        for (int i = 0; i < ui()->tabWidget->count(); ++i)
            QVERIFY(ui()->tabWidget->tabText(i) != QLatin1String("Beam Configuration"));
        QCOMPARE(sync.count(), 1);
        QCOMPARE(sync.at(0).at(0).toBool(), false);
        QVERIFY(!A::synchronised(win));
        QVERIFY(!A::liveView(win));
        QCOMPARE(closeOnly.count(), 1);
        QVERIFY(!A::connected(win));
        QVERIFY(!A::aboutDialog(win)->isVisible());
        // The casts give the different widget classes one common type, which the initializer list
        // needs for its element type to be deduced.
        for (QWidget *b : {static_cast<QWidget *>(ui()->startLiveStreamingPushButton),
                           static_cast<QWidget *>(ui()->Freeze_Button),
                           static_cast<QWidget *>(ui()->writeEEProm_Button),
                           static_cast<QWidget *>(ui()->pushButton_record)})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        for (QAction *a : {ui()->actionChange_Baud_Rate, ui()->actionLoad_configuration_to_file,
                           ui()->actionSave_configuration_to_file, ui()->actionOutput_Configuration,
                           ui()->actionReset_Pexa})
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));

        if (showDialog) {
            QCOMPARE(dialogs.messages.size(), 1);
            // The helper describes how the box differs from the expected one; an empty text means
            // that it matches.
            const QString difference = connectionFailureBoxDifference(dialogs.messages.at(0));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            QVERIFY(!atTheBox.aboutVisible);
            QVERIFY(!atTheBox.liveView);
            // Playback may begin only after the user has answered the box, so neither its state
            // nor its dialog may be there yet, even in the row that requests it.
            QVERIFY(atTheBox.state != Pexa2310_STREAMING_PLAYBACK);
            QVERIFY(!atTheBox.playbackShown);
        } else {
            QCOMPARE(dialogs.messages.size(), 0);
        }

        // The request is used up; otherwise the next closed link would start a playback again.
        QVERIFY(!A::playbackRequested(win));
        QCOMPARE(m_playbackDialog->isVisible(), playbackRequested);
        if (playbackRequested) {
            QCOMPARE(A::streamingState(win), int(Pexa2310_STREAMING_PLAYBACK));
            QCOMPARE(processingState(win), Pexa2310_STREAMING_PLAYBACK);
            QVERIFY(!ui()->COMPortConfiguration_Button->isEnabled());
            QVERIFY(!ui()->actionCOM_Port_Config->isEnabled());
        } else {
            // The tab beside the beam tab became current, and with it its state.
            QCOMPARE(ui()->tabWidget->tabText(ui()->tabWidget->currentIndex()), QStringLiteral("Output 3"));
            QCOMPARE(A::streamingState(win), int(Pexa2310_STREAMING_TARGETLIST_OUTPUT3));
            // Window and processing differ on purpose here: the window stores the state of the new
            // tab for the next start, while the processing is off because the live view has ended.
            QCOMPARE(processingState(win), Pexa2310_STREAMING_OFF);
            QVERIFY(ui()->COMPortConfiguration_Button->isEnabled());
        }
        // The dialog is hidden here because init does not do it. The playback flag is cleared
        // before the stop, so that the stop enables the port controls again.
        m_playbackDialog->hide();
        A::setPlaybackMode(win, false);
        A::setStreamingState(win, Pexa2310_STREAMING_OFF);
        win->slotStartStopLiveStreaming(true);
        A::processing(win)->setState(Pexa2310_STREAMING_OFF);
    }
};

// A main of its own instead of QTEST_MAIN, because the child process has to branch off before any
// test is run.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The argument is compared before Qt Test reads the command line, which would not know it.
    if (argc > 1 && qstrcmp(argv[1], UnknownTabChild) == 0) {
        // The child of unknownTabTextIsFatal: never returns.
        W window;
        window.show();
        // Adding the tab is meant to end the process, so the parent never has to stop the child
        // itself.
        A::ui(&window)->tabWidget->addTab(new QWidget, QStringLiteral("Unknown tab"));
        // Reached only if the window accepts the text; the parent then sees a normal exit and its
        // case fails.
        return 0;
    }
    tst_mainwindowlive test;
    // QTEST_MAIN would set the source path for finding test data; with a main of its own the
    // program has to do it here.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowlive.moc"
