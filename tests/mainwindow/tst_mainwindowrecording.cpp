// Recording and playback through the main window, its protocol object
// connected over a pty to the simulated sensor, the dialog seam scripted and
// the temporary folder private: record without a sensor does nothing; a log
// that cannot be created, or a temporary folder that fills up while
// recording, restores the buttons and says why; record and stop
// place the log and its CSV files at the chosen name with the records the
// processing thread took, from the ring and from the live view of "Raw
// Signals" streaming from the simulated sensor; playback closes the port,
// opens one playback window and engine (kept for the next playback), plays
// the log to the views in state 6 (raw frames to the raw-signal view, each
// other kind selecting its tab), and its end returns to state 14; a file
// that is no log is told by the playback window.
#include <QtTest>

#include <QDomDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

#include "comport_dialog.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "pexa2310_playback.h"
#include "pexa2310_recording.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "playbackdialog.h"
#include "qringbuffer.h"
#include "qtwarningguard.h"
#include "rawsignalconfiguration.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"
#include "simdevice.h"
#include "simsensor.h"
#include "simstreaming.h"
#include "smallfilesystem.h"

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;
using Processing = Pexa2310_Thread_Processing;

constexpr int RawSamples = 256;
constexpr int RawFrames = 3;
constexpr int StreamedFrames = 8;

QString currentTab(W *w)
{
    return A::ui(w)->tabWidget->tabText(A::ui(w)->tabWidget->currentIndex());
}

int tabIndex(W *w, const QString &text)
{
    QTabWidget *tabs = A::ui(w)->tabWidget;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == text)
            return i;
    return -1;
}

struct Buttons {
    bool record, stop, comPort;
    bool operator==(const Buttons &o) const { return record == o.record && stop == o.stop && comPort == o.comPort; }
};

Buttons buttonsOf(W *w)
{
    Ui_Pexa2310_main *ui = A::ui(w);
    return {ui->pushButton_record->isEnabled(), ui->pushButton_stop->isEnabled(),
            ui->COMPortConfiguration_Button->isEnabled()};
}

QPushButton *button(PlayBackDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Frame elements of a recording log, decoded.
QList<QByteArray> framesOf(const QString &log, QString *root = nullptr)
{
    QFile file(log);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    if (root)
        *root = document.documentElement().tagName();
    QList<QByteArray> frames;
    for (QDomElement e = document.documentElement().firstChildElement(QStringLiteral("RawData")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("RawData")))
        frames << QByteArray::fromBase64(e.text().toLatin1());
    return frames;
}

quint64 plotted(const Pexa2310_Thread_Processing::Counters &c)
{
    return c.plotRecords + c.plotRingDrops;
}

quint64 plotted(Pexa2310_Thread_Processing *processing)
{
    return plotted(processing->counters());
}

bool sameTo6Digits(double value, double expected)
{
    return std::fabs(value - expected) <= 5e-6 * std::fabs(expected) + 1e-30;
}

} // namespace

class tst_mainwindowrecording : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        QVERIFY(m_folder.isValid());
        QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("temp")));
        m_temp.reset(new records::TempFolderOverride(m_folder.filePath(QStringLiteral("temp"))));
        SeamRecorderPrompts::install();

        m_sensor.reset(new SimSensor(128));
        m_device.reset(new SimDevice(*m_sensor, SimProfile::forProduct(2310)));
        m_stream.reset(new SimStreaming(*m_sensor, SimStreaming::Settings{}));   // a 2310's raw frames
        m_stream->setReplyDelayMs(5);
        QString error;
        QVERIFY2(m_sensor->start(&error), qPrintable(error));

        m_window.reset(new W);
        W *w = m_window.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void init() { m_dialogs.reset(new ScriptedDialogs); }

    void cleanup()
    {
        m_dialogs.reset();
        QCOMPARE(m_guard->caught(), QStringList());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_stream.reset();
        m_device.reset();
        m_sensor.reset();
        RecorderPrompts::install(nullptr);
        m_temp.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    void recordWithoutSensorChangesNoButton()
    {
        W *w = m_window.get();
        A::ui(w)->pushButton_record->setEnabled(true);
        const Buttons before = buttonsOf(w);
        w->on_pushButton_record_clicked();
        QVERIFY(buttonsOf(w) == before);
        QVERIFY(!A::recording(w));
        QCOMPARE(m_dialogs->messages.size(), 0);
        QVERIFY(QDir(m_folder.filePath(QStringLiteral("temp"))).entryList(QDir::Files).isEmpty());
    }

    void connectsToTheSimulatedSensor()
    {
        W *w = m_window.get();
        emit A::comPortDialog(w)->comPortConnectStart(m_sensor->slavePath(), BAUD115200, 128);
        // The window is set up for the 2310 (its tabs, signal processing on)
        // and offers recording.
        QTRY_VERIFY_WITH_TIMEOUT(A::connected(w), 10000);
        QCOMPARE(int(A::protocol(w)->productCode()), 2310);
        QVERIFY(tabIndex(w, QStringLiteral("Raw Signals")) >= 0);
        QVERIFY(A::ui(w)->pushButton_record->isEnabled());
        QVERIFY(!A::ui(w)->pushButton_stop->isEnabled());
    }

    // A temporary folder that cannot hold the log: nothing is recorded, the
    // buttons say so again, and the user is told why.
    void abortedRecordingRestoresTheButtons()
    {
        W *w = m_window.get();
        QVERIFY(A::protocol(w)->comPortConnected);
        QVERIFY(records::writeFile(m_folder.filePath(QStringLiteral("plain")), "a file, not a folder"));
        records::TempFolderOverride unusable(m_folder.filePath(QStringLiteral("plain/temp")));
        A::ui(w)->actionRecording->setChecked(true);

        w->on_pushButton_record_clicked();
        m_guard->clear();   // the recorder's own warning about the folder
        QCOMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage &box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("Recording aborted"));
        QCOMPARE(box.informativeText, QStringLiteral("There is no temporary folder to record into."));
        QVERIFY(!A::recording(w));
        QVERIFY(!A::ui(w)->actionRecording->isChecked());
        QVERIFY(A::ui(w)->pushButton_record->isEnabled());
        QVERIFY(!A::ui(w)->pushButton_stop->isEnabled());
    }

    // The temporary folder fills up while recording (a small tmpfs, or every
    // file capped where the test may not mount): the recording ends aborted
    // with the reason, nothing asks for a name, and what was written stays.
    void fullTemporaryFolderAbortsTheRecording()
    {
        W *w = m_window.get();
        Processing *processing = A::processing(w);
        const QString folder = m_folder.filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(folder));
        SmallFileSystem disk(folder, 384 * 1024);
        records::TempFolderOverride temp(folder);
        std::unique_ptr<FileSizeLimit> cap;
        if (!disk.isMounted()) {
            cap.reset(new FileSizeLimit(256 * 1024));
            if (!cap->isActive())
                QSKIP(qPrintable(disk.failure() + QStringLiteral(", and ") + cap->failure()));
        }
        A::ui(w)->actionRecording->setChecked(true);
        w->on_pushButton_record_clicked();
        QVERIFY(A::recording(w));
        processing->setState(Pexa2310_STREAMING_RAW_IQ);
        // One raw record (87 KB of log, 25 KB of CSV) at a time, so that the
        // ring never refuses one, until the folder is full.
        for (int i = 0; i < 12 && m_dialogs->messages.isEmpty(); ++i) {
            const QByteArray record = records::bytesOf(records::raw(RawSamples, 2, 0, float(i)));
            const quint64 handled = plotted(processing);
            QCOMPARE(A::rs232Ring(w)->writeAll(record.constData(), quint32(record.size())), 0);
            QTRY_COMPARE(plotted(processing), handled + 1);
        }
        QTRY_COMPARE(m_dialogs->messages.size(), 1);
        cap.reset();
        m_guard->clear();   // the processing thread's warning about the abort

        const QStringList logs = QDir(folder).entryList({QStringLiteral("*.log")}, QDir::Files);
        QCOMPARE(logs.size(), 1);
        const QString log = QDir(folder).filePath(logs.first());
        const DialogMessage &box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("Recording aborted"));
        QVERIFY2(box.informativeText.startsWith(
                     QStringLiteral("Writing the recording into the temporary folder %1 failed: ")
                         .arg(QDir::toNativeSeparators(QFileInfo(log).absolutePath()))),
                 qPrintable(box.informativeText));
        QVERIFY(box.informativeText.contains(QDir::toNativeSeparators(log)));
        if (disk.isMounted())
            QVERIFY(box.informativeText.contains(QStringLiteral("No space left on device")));
        QVERIFY(!A::recording(w));
        QVERIFY(!A::ui(w)->actionRecording->isChecked());
        QVERIFY(A::ui(w)->pushButton_record->isEnabled());
        QVERIFY(!A::ui(w)->pushButton_stop->isEnabled());

        // Nothing is offered as saved, now or when recording is switched off.
        processing->setRecordingActive(false);
        QVERIFY(m_dialogs->fileCaptions.isEmpty());
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(QFileInfo(log).size() > 0);
        processing->setState(Pexa2310_STREAMING_OFF);
    }

    // Records written into the RS232 ring as the link writes them, with
    // samples that need all six digits of the CSV.
    void recordAndStopPlaceTheLogAndItsCsv()
    {
        W *w = m_window.get();
        Processing *processing = A::processing(w);
        w->on_pushButton_record_clicked();
        QVERIFY(A::recording(w));
        QVERIFY(!A::ui(w)->pushButton_record->isEnabled());
        QVERIFY(A::ui(w)->pushButton_stop->isEnabled());

        // Raw records as the live view of "Raw Signals" lets them through.
        processing->setState(Pexa2310_STREAMING_RAW_IQ);
        const quint64 handled = plotted(processing);
        for (int i = 0; i < RawFrames; ++i) {
            m_sent << records::bytesOf(records::raw(RawSamples, 2, 0, 0.123457f + 1.5f * float(i)));
            QCOMPARE(A::rs232Ring(w)->writeAll(m_sent.last().constData(), quint32(m_sent.last().size())), 0);
        }
        // Recorded before its processed record is put out.
        QTRY_COMPARE(plotted(processing), handled + RawFrames);

        const QString log = m_folder.filePath(QStringLiteral("ring.log"));
        m_dialogs->answerFileName(log);
        w->on_pushButton_stop_clicked();
        QCOMPARE(m_dialogs->fileCaptions, QStringList{QStringLiteral("Record to file")});
        QVERIFY(!A::recording(w));
        QVERIFY(A::ui(w)->pushButton_record->isEnabled());
        QVERIFY(!A::ui(w)->pushButton_stop->isEnabled());
        QCOMPARE(processingState(w), Pexa2310_STREAMING_OFF);   // the live view is stopped
        QVERIFY(QDir(m_folder.filePath(QStringLiteral("temp"))).entryList(QDir::Files).isEmpty());

        QString root;
        QCOMPARE(framesOf(log, &root), m_sent);
        QCOMPARE(root, QStringLiteral("Recording"));

        verifyRawCsv(m_folder.filePath(QStringLiteral("ring_Raw.csv")), m_sent);
    }

    // The whole road: the 2310's window set up, the live view of "Raw
    // Signals" polling the simulated sensor, recording for a while, stop with
    // a chosen name. The log holds the records the link made of the
    // sensor's frames, in their order; the raw CSV holds their samples.
    void recordTheLiveViewOfRawSignals()
    {
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        Processing *processing = A::processing(w);
        QVERIFY(A::connected(w));
        ui->tabWidget->setCurrentIndex(tabIndex(w, QStringLiteral("Raw Signals")));
        QCOMPARE(A::streamingState(w), int(Pexa2310_STREAMING_RAW_IQ));
        ui->startLiveStreamingPushButton->click();
        QVERIFY(A::liveView(w));
        QTRY_VERIFY_WITH_TIMEOUT(m_stream->answerCount() >= 2, 10000);

        ui->pushButton_record->click();
        QVERIFY(A::recording(w));
        QVERIFY(ui->pushButton_stop->isEnabled());
        QCOMPARE(processingState(w), Pexa2310_STREAMING_RAW_IQ);   // the tab's state sent again
        const quint64 accepted = processing->counters().recordsAccepted;
        // One more than kept below: the last one counted may still be on its
        // way into the log when the stop closes it.
        QTRY_VERIFY_WITH_TIMEOUT(processing->counters().recordsAccepted >= accepted + StreamedFrames + 1, 10000);

        m_log = m_folder.filePath(QStringLiteral("road.log"));
        m_dialogs->answerFileName(m_log);
        ui->pushButton_stop->click();
        QVERIFY(!A::liveView(w));
        QCOMPARE(processingState(w), Pexa2310_STREAMING_OFF);
        QCOMPARE(ui->tabWidget->tabText(ui->tabWidget->currentIndex()), QStringLiteral("Raw Signals"));
        QVERIFY(QDir(m_folder.filePath(QStringLiteral("temp"))).entryList(QDir::Files).isEmpty());

        // Records the link made of the sensor's frames, in the order sent.
        // The pty runs faster than any baud rate, so the link drops a frame
        // now and then while the RS232 ring is full; none is changed.
        const QList<QByteArray> frames = framesOf(m_log);
        QVERIFY2(frames.size() >= StreamedFrames, qPrintable(QString::number(frames.size())));
        QList<QByteArray> sent;
        for (const SimStreaming::Answer &a : m_stream->answers())
            sent << a.record;
        int at = -1;
        for (const QByteArray &frame : frames) {
            at = sent.indexOf(frame, at + 1);
            QVERIFY2(at >= 0, "a recorded frame the sensor did not send, or out of order");
        }
        verifyRawCsv(m_folder.filePath(QStringLiteral("road_Raw.csv")), frames);
    }

    void playbackEntersPlaysAndLeaves()
    {
        W *w = m_window.get();
        Processing *processing = A::processing(w);
        QVERIFY(QFileInfo::exists(m_log));
        QSignalSpy mode(w, &W::signalPlayBackMode);
        QSignalSpy close(w, &W::signalComPortClose);

        w->on_pushButton_playback_clicked();
        PlayBackDialog *dialog = A::playbackDialog(w);
        Pexa2310_playBack *engine = A::playbackEngine(w);
        QVERIFY(dialog && engine);
        QCOMPARE(engine->thread(), A::serialThread(w));
        QVERIFY(!dialog->parent());
        QCOMPARE(mode.count(), 1);
        QCOMPARE(mode.at(0).at(0).toBool(), true);
        QCOMPARE(close.count(), 1);
        QCOMPARE(close.at(0).at(0).toBool(), false);
        QVERIFY(A::playbackMode(w));
        QVERIFY(!A::ui(w)->COMPortConfiguration_Button->isEnabled());

        // The port's close report opens the playback window in state 6.
        QTRY_VERIFY(dialog->isVisible());
        QVERIFY(!A::protocol(w)->comPortConnected);
        QVERIFY(!A::playbackRequested(w));
        QCOMPARE(A::streamingState(w), int(Pexa2310_STREAMING_PLAYBACK));
        QCOMPARE(processingState(w), Pexa2310_STREAMING_PLAYBACK);
        QCOMPARE(m_dialogs->messages.size(), 0);   // no "Connection Failure"

        QVERIFY(!A::ui(w)->pushButton_record->isEnabled());   // nothing to record from
        QVERIFY(!A::ui(w)->COMPortConfiguration_Button->isEnabled());

        // The log names its product; its raw frames reach the raw-signal
        // view, and "Raw Signals" stays current (raw records select no tab).
        w->setWindowTitle(QStringLiteral("Pexa-GUI v.1.252"));
        m_dialogs->answerFileName(m_log);
        button(dialog, "pushButtonOpenFile")->click();
        QTRY_COMPARE(w->windowTitle(), QStringLiteral("Pexa-2310 v.1.252"));
        A::ui(w)->tabWidget->setCurrentIndex(tabIndex(w, QStringLiteral("Raw Signals")));
        const int shown = A::rawSignalView(w)->recordsReceived();
        const Processing::Counters before = processing->counters();
        for (int i = 0; i < RawFrames; ++i)
            button(dialog, "pushButtonNextFrame")->click();
        QTRY_COMPARE(processing->counters().recordsAccepted, before.recordsAccepted + RawFrames);
        QTRY_COMPARE(A::rawSignalView(w)->recordsReceived(), shown + RawFrames);
        QCOMPARE(currentTab(w), QStringLiteral("Raw Signals"));
        QCOMPARE(A::streamingState(w), int(Pexa2310_STREAMING_PLAYBACK));

        // Timed playback runs on until paused.
        button(dialog, "pushButtonPlayPause")->click();
        QTRY_VERIFY(processing->counters().recordsAccepted >= before.recordsAccepted + 2 * RawFrames);
        button(dialog, "pushButtonPlayPause")->click();

        const int modeReports = mode.count();   // the product setup tells its new views too
        dialog->close();
        QVERIFY(!A::playbackMode(w));
        QCOMPARE(mode.count(), modeReports + 1);
        QCOMPARE(mode.last().at(0).toBool(), false);
        QCOMPARE(A::streamingState(w), int(Pexa2310_STREAMING_OFF));
        QCOMPARE(processingState(w), Pexa2310_STREAMING_OFF);
        QVERIFY(!A::liveView(w));
        QVERIFY(A::ui(w)->COMPortConfiguration_Button->isEnabled());

        // The next playback takes the same window and engine.
        w->on_pushButton_playback_clicked();
        QCOMPARE(A::playbackDialog(w), dialog);
        QCOMPARE(A::playbackEngine(w), engine);
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(processingState(w), Pexa2310_STREAMING_PLAYBACK);
        dialog->close();
        QCOMPARE(A::streamingState(w), int(Pexa2310_STREAMING_OFF));
    }

    // Each kind of record selects its tab as it is played; a beam frame is
    // not one that playback plays: it stops there and changes nothing.
    void playbackSelectsTheTabOfEachRecord()
    {
        W *w = m_window.get();
        Processing *processing = A::processing(w);
        const QString log = m_folder.filePath(QStringLiteral("kinds.log"));
        {
            Pexa2310_recording recorder;
            recorder.createRecordFiles(QStringLiteral("2310"));
            QVERIFY(recorder.isOpen());
            const QByteArray output1 = records::bytesOf(records::targetList(1, 3, 2.0f));
            const QByteArray detection = records::bytesOf(records::detection(256, 300));
            const QByteArray output2 = records::bytesOf(records::targetList(2, 2, 4.0f));
            const QByteArray beam = records::bytesOf(records::beam(Pexa2310_STREAMING_BEAM_TARGETS));
            recorder.writeTargetList(output1.constData(), output1.size());
            recorder.writeDetectionData(detection.constData(), detection.size());
            recorder.writeTargetList(output2.constData(), output2.size());
            recorder.writeRotmanInfo(beam.constData(), beam.size());
            recorder.finishRecording(log);
        }

        w->on_pushButton_playback_clicked();
        PlayBackDialog *dialog = A::playbackDialog(w);
        QTRY_VERIFY(dialog->isVisible());
        m_dialogs->answerFileName(log);
        button(dialog, "pushButtonOpenFile")->click();
        QTRY_VERIFY(tabIndex(w, QStringLiteral("Output 2")) >= 0);   // the product's tabs
        A::ui(w)->tabWidget->setCurrentIndex(tabIndex(w, QStringLiteral("Raw Signals")));
        const quint64 accepted = processing->counters().recordsAccepted;

        const char *const selected[] = {"Output 1", "Detection", "Output 2"};
        for (const char *tab : selected) {
            button(dialog, "pushButtonNextFrame")->click();
            QTRY_COMPARE(currentTab(w), QString::fromLatin1(tab));
        }
        button(dialog, "pushButtonNextFrame")->click();
        QTRY_COMPARE(A::playbackEngine(w)->actualFrameNumber(), 4);
        QCOMPARE(processing->counters().recordsAccepted, accepted + 3);
        QCOMPARE(currentTab(w), QStringLiteral("Output 2"));
        QCOMPARE(m_dialogs->messages.size(), 0);
        dialog->close();
    }

    void fileThatIsNoLogIsToldByThePlaybackWindow()
    {
        W *w = m_window.get();
        const QString notALog = m_folder.filePath(QStringLiteral("notes.log"));
        QVERIFY(records::writeFile(notALog, "<Config/>"));
        w->on_pushButton_playback_clicked();
        PlayBackDialog *dialog = A::playbackDialog(w);
        QTRY_VERIFY(dialog->isVisible());

        m_dialogs->answerFileName(notALog);
        button(dialog, "pushButtonOpenFile")->click();
        QTRY_COMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage &box = m_dialogs->messages.first();
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("Playback aborted"));
        QCOMPARE(box.informativeText, QStringLiteral("notes is not a valid recording log"));
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lineEditFileName"))->text(), QString());

        dialog->close();
    }

private:
    void verifyRawCsv(const QString &fileName, const QList<QByteArray> &frames);

    std::unique_ptr<QtWarningGuard> m_guard;
    QTemporaryDir m_folder;
    std::unique_ptr<records::TempFolderOverride> m_temp;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<SimSensor> m_sensor;
    std::unique_ptr<SimDevice> m_device;
    std::unique_ptr<SimStreaming> m_stream;
    std::unique_ptr<W> m_window;
    QList<QByteArray> m_sent;
    QString m_log;
};

// The raw CSV: a header, then per frame and channel A-D its sample count of
// "real" columns from the second float of each sample, then as many "imag"
// ones from the first, each equal to the record's value to 6 digits.
void tst_mainwindowrecording::verifyRawCsv(const QString &fileName, const QList<QByteArray> &frames)
{
    QFile csv(fileName);
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromLatin1(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1 + frames.size());
    QVERIFY(lines.first().startsWith(QLatin1String("timestamp;IQ1A_real_0;")));
    for (int f = 0; f < frames.size(); ++f) {
        const auto *record = reinterpret_cast<const streamingRawIQ_t *>(frames.at(f).constData());
        const int n = int(record->sampleCount & 0xFFFF);
        const QStringList fields = lines.at(1 + f).split(QLatin1Char(';'));
        QCOMPARE(fields.size(), 1 + 4 * 2 * n + 1);   // the last field ends with ";" too
        for (int c = 0; c < 4; ++c)
            for (int s = 0; s < n; ++s) {
                const int real = 1 + c * 2 * n + s;
                const double q = record->channel[c][s].q, i = record->channel[c][s].i;
                QVERIFY2(sameTo6Digits(fields.at(real).toDouble(), q), qPrintable(fields.at(real)));
                QVERIFY2(sameTo6Digits(fields.at(real + n).toDouble(), i), qPrintable(fields.at(real + n)));
            }
    }
}

QTEST_MAIN(tst_mainwindowrecording)
#include "tst_mainwindowrecording.moc"
