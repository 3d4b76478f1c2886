// Shutdown of the main window: the live view is stopped (state 14 to the
// processing object, then the protocol object) before anything is deleted,
// the pause is kept, the windows go in their order, both threads end before
// the objects they use, the playback engine is deleted in the serial thread,
// a running recording ends as a complete log (also with timed playback
// running), and none of it warns.
#include <QtTest>

#include <QDomDocument>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

#include "aboutdialog.h"
#include "amplificationdialog.h"
#include "analogspeedmeasurement.h"
#include "comport_dialog.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "detectionenginnering.h"
#include "fill_level.h"
#include "guisettings.h"
#include "mainwindowtestaccess.h"
#include "outputconfiguration.h"
#include "pexa2310_distancetab.h"
#include "pexa2310_errorlog.h"
#include "pexa2310_playback.h"
#include "pexa2310_recording.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa9150_commands.h"
#include "playbackdialog.h"
#include "qringbuffer.h"
#include "qtwarningguard.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "threadhandover.h"
#include "seamrecorderprompts.h"

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;

// Records the deletion of each object, by class (and name where two share one).
class DeletionLog
{
public:
    void watch(QObject *object, const QString &name)
    {
        QObject::connect(object, &QObject::destroyed, [this, name] { events << name; });
    }
    QStringList events;
};

// The root of a well-formed recording log, null (and why) otherwise.
QDomElement recordingRoot(const QString &fileName, QString *error)
{
    QFile file(fileName);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    if (!document.setContent(&file, error))
        return {};
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Recording")) {
        *error = QStringLiteral("root ") + root.tagName();
        return {};
    }
    return root;
}

} // namespace

class tst_mainwindowshutdown : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_guard.reset(new QtWarningGuard); }

    void cleanup()
    {
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    void closeDuringLiveViewStopsItFirstThenDeletesInOrder()
    {
        auto *w = new W;
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->slotSetStreamingState(Pexa2310_STREAMING_RAW_IQ);
        w->slotStartStopLiveStreaming(false);
        QVERIFY(A::liveView(w));

        Pexa2310_RS232_Read *protocol = A::protocol(w);
        Pexa2310_Thread_Processing *processing = A::processing(w);
        QThread *serial = A::serialThread(w);
        DeletionLog log;
        // Each state the protocol object is given, with the processing
        // object's state at that moment.
        QObject::connect(protocol, &Pexa2310_RS232_Read::signalSetStreamingState, [&](int state) {
            Pexa2310_streamingState_t processingState = Pexa2310_STREAMING_TARGETLIST_UNFILTERED;
            processing->getState(processingState);
            log.events << QStringLiteral("state %1, processing %2").arg(state).arg(int(processingState));
        });
        bool threadsEndedFirst = false;
        QObject::connect(A::rawSignalView(w), &QObject::destroyed, [&] {
            threadsEndedFirst = processing->isFinished() && serial->isFinished();
        });

        log.watch(A::comPortDialog(w), "COMPort_Dialog");
        log.watch(A::unitSettings(w), "guiSettings");
        log.watch(A::outputDialog(w), "OutputConfiguration");
        log.watch(A::correctionDialog(w), "CorrectionDialog");
        log.watch(A::amplification(w), "amplificationDialog");
        log.watch(A::aboutDialog(w), "AboutDialog");
        log.watch(A::beamWindow(w), "Pexa9150_commands");
        log.watch(A::speedGauge(w), "analogSpeedMeasurement");
        log.watch(A::distanceTab(w), "Pexa2310_DistanceTab");
        log.watch(A::fillLevel(w), "fill_level");
        log.watch(A::errorLog(w), "Pexa2310_errorLog");
        log.watch(A::rawSignalView(w), "RawSignalConfiguration");
        log.watch(A::detectionView(w), "DetectionConfiguration");
        log.watch(A::range(w), "rangeDisplay");
        log.watch(processing, "Pexa2310_Thread_Processing");
        log.watch(protocol, "Pexa2310_RS232_Read");
        log.watch(A::rs232Ring(w), "RS232 ring");
        log.watch(A::plotRing(w), "plot ring");
        log.watch(A::detectionEngineering(w), "DetectionEnginnering");

        QElapsedTimer clock;
        clock.start();
        w->close();
        delete w;
        QVERIFY(clock.elapsed() >= qint64(W::ShutdownPauseMs));

        QCOMPARE(log.events, (QStringList{
            "state 14, processing 14",
            "COMPort_Dialog", "guiSettings", "OutputConfiguration", "CorrectionDialog", "amplificationDialog",
            "AboutDialog", "Pexa9150_commands", "analogSpeedMeasurement", "Pexa2310_DistanceTab", "fill_level",
            "Pexa2310_errorLog",
            "RawSignalConfiguration", "DetectionConfiguration", "rangeDisplay",
            "Pexa2310_Thread_Processing", "Pexa2310_RS232_Read", "RS232 ring", "plot ring",
            "DetectionEnginnering",
        }));
        QVERIFY(threadsEndedFirst);
    }

    // The engine lives in the serial thread: it is deleted there, before the
    // thread ends, even while its timer runs.
    void playbackEngineIsDeletedInTheSerialThread()
    {
        auto *w = new W;
        QThread *serial = A::serialThread(w);
        auto *engine = new Pexa2310_playBack(serial, A::rs232Ring(w));
        A::adoptPlaybackEngine(w, engine);
        runInThreadAndWait(engine, [engine] { engine->slotPlaybackPlay(10); });

        QThread *deletedIn = nullptr;
        bool serialRunning = false;
        QObject::connect(engine, &QObject::destroyed, [&] {
            deletedIn = QThread::currentThread();
            serialRunning = serial->isRunning();
        });
        delete w;
        QCOMPARE(deletedIn, serial);
        QVERIFY(serialRunning);
    }

    // A recording still running when the window closes ends as a complete
    // log under the name the user gives.
    void runningRecordingEndsAsCompleteLog()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ScriptedDialogs dialogs;
        SeamRecorderPrompts::install();
        const QString target = folder.filePath(QStringLiteral("closing.log"));
        dialogs.answerFileName(target);

        auto *w = new W;
        A::processing(w)->setRecordingActive(true);
        A::setRecording(w, true);
        delete w;
        RecorderPrompts::install(nullptr);

        QCOMPARE(dialogs.fileCaptions.size(), 1);
        QString error;
        const QDomElement root = recordingRoot(target, &error);
        QVERIFY2(!root.isNull(), qPrintable(error));
    }

    // Timed playback still running, and a recording started before it, when
    // the window closes: the engine is stopped in the serial thread and the
    // recording ends as a well-formed log, without the replayed frames.
    void closeDuringTimedPlaybackWhileRecording()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ScriptedDialogs dialogs;
        SeamRecorderPrompts::install();
        const QString played = folder.filePath(QStringLiteral("played.log"));
        {
            Pexa2310_recording log;
            log.createRecordFiles(QStringLiteral("2310"));
            for (int i = 0; i < 3; ++i) {
                const QByteArray raw = records::bytesOf(records::raw(256, 2, 0, float(i)));
                log.writeRawData(raw.constData(), raw.size());
            }
            log.finishRecording(played);
        }

        auto *w = new W;
        A::protocol(w)->comPortConnected = true;   // a sensor, for the record button
        w->on_pushButton_record_clicked();
        QVERIFY(A::recording(w));
        w->on_pushButton_playback_clicked();
        PlayBackDialog *dialog = A::playbackDialog(w);
        QTRY_VERIFY(dialog->isVisible());
        dialogs.answerFileName(played);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonOpenFile"))->click();
        // Slow enough for the processing thread: a step that finds the RS232
        // ring full ends timed playback.
        dialog->findChild<QSpinBox *>(QStringLiteral("spinBoxCycleTime"))->setValue(50);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButtonPlayPause"))->click();
        QTRY_VERIFY(A::processing(w)->counters().recordsAccepted >= 4);   // into the second round

        const QString target = folder.filePath(QStringLiteral("closing.log"));
        dialogs.answerFileName(target);
        delete w;
        RecorderPrompts::install(nullptr);

        QString error;
        const QDomElement root = recordingRoot(target, &error);
        QVERIFY2(!root.isNull(), qPrintable(error));
        QVERIFY(root.firstChildElement(QStringLiteral("RawData")).isNull());
    }

    // Never connected: only what exists is deleted, and nothing warns.
    void closingWithoutConnectingIsClean()
    {
        auto *w = new W;
        QVERIFY(!A::engineeringWindowExists(w));
        QVERIFY(!A::firmwareWindowExists(w));
        QVERIFY(!A::playbackObjectsExist(w));
        delete w;
    }

private:
    std::unique_ptr<QtWarningGuard> m_guard;
};

QTEST_MAIN(tst_mainwindowshutdown)
#include "tst_mainwindowshutdown.moc"
