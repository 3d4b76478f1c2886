// Failures that must reach the user, through the main window and its own
// protocol object against the simulated sensor over a pty: a poll request
// that fails for good ends the live view visibly (one warning naming the
// view, the link kept open) or, for the requests whose failure gives the link
// up, with "Connection Failure"; streaming writes no line to the console
// unless Qt's logging rules ask for the debug lines (also seen from a child
// process started with and without QT_LOGGING_RULES); a recording whose save
// is cancelled, at stop or at quit, is named to the user by its path and stays.
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProgressBar>

#include <memory>
#include <mutex>

#include "comport_dialog.h"
#include "connectionfailurebox.h"
#include "linktestaccess.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa9150_commands.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"
#include "signalrecorder.h"
#include "simdevice.h"
#include "simprofile.h"
#include "simsensor.h"
#include "simstreaming.h"
#include "threadhandover.h"

namespace {

using A = Pexa2310_mainTestAccess;
using L = Pexa2310_RS232_ReadTestAccess;
using W = Pexa2310_main;

const char *const LoggingChild = "--logging-child";
constexpr quint8 kAddress = 128;
constexpr int kConnectMs = 10000;
// Time-out of one attempt of every request while a row streams: the
// products' own (up to 2000 ms, eleven attempts for raw data) would make the
// table slow without changing what it shows.
constexpr int kAttemptMs = 200;
// The failure's way from the serial thread into the window, and the polling
// of QTRY: what the bound allows beyond the attempts and one poll period.
constexpr int kHandOverMs = 500;

// Messages of the program's own categories ("pexa.*"), from any thread, while one lives.
class CategoryCount
{
public:
    CategoryCount() { s_previous = qInstallMessageHandler(handler); }
    ~CategoryCount() { qInstallMessageHandler(s_previous); }
    static int count(const char *prefix)
    {
        std::lock_guard<std::mutex> locker(s_lock);
        int n = 0;
        for (const QByteArray &c : s_categories)
            n += c.startsWith(prefix) ? 1 : 0;
        return n;
    }
    static qint64 bytes()
    {
        std::lock_guard<std::mutex> locker(s_lock);
        return s_bytes;
    }
    static void clear()
    {
        std::lock_guard<std::mutex> locker(s_lock);
        s_categories.clear();
        s_bytes = 0;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrncmp(context.category, "pexa.", 5) == 0) {
            std::lock_guard<std::mutex> locker(s_lock);
            s_categories << QByteArray(context.category);
            s_bytes += message.toUtf8().size() + 1;
        }
        s_previous(type, context, message);
    }
    static std::mutex s_lock;   // std: ThreadSanitizer does not see QMutex
    static QList<QByteArray> s_categories;
    static qint64 s_bytes;
    static QtMessageHandler s_previous;
};
std::mutex CategoryCount::s_lock;
QList<QByteArray> CategoryCount::s_categories;
qint64 CategoryCount::s_bytes = 0;
QtMessageHandler CategoryCount::s_previous = nullptr;

} // namespace

class tst_mainwindowfailures : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<W> m_window;
    std::unique_ptr<SignalRecorder> m_link;   // the window's protocol object
    std::unique_ptr<SimSensor> m_sensor;
    std::unique_ptr<SimDevice> m_device;
    std::unique_ptr<SimStreaming> m_stream;
    std::unique_ptr<ScriptedDialogs> m_dialogs;

    W *w() { return m_window.get(); }
    Ui_Pexa2310_main *ui() { return A::ui(w()); }
    Pexa2310_RS232_Read *protocol() { return A::protocol(w()); }

    void inSerialThread(const std::function<void()> &work) { runInThreadAndWait(protocol(), work); }

    int pending()
    {
        int n = 0;
        Pexa2310_RS232_Read *p = protocol();
        inSerialThread([p, &n] { n = L::queue(p).pendingCount(); });
        return n;
    }

    int requestsOf(quint8 fc) const
    {
        int n = 0;
        for (const SimRequestRecord &r : m_sensor->requests())
            n += r.frame.fc == fc ? 1 : 0;
        return n;
    }

    // A simulated sensor of the product, the window connected to it and its
    // read-back done.
    void connectTo(quint16 product)
    {
        m_sensor.reset(new SimSensor(kAddress));
        m_device.reset(new SimDevice(*m_sensor, SimProfile::forProduct(product)));
        SimStreaming::Settings streamed;
        streamed.productCode = product;
        m_stream.reset(new SimStreaming(*m_sensor, streamed));
        QString error;
        QVERIFY2(m_sensor->start(&error), qPrintable(error));
        m_link->clear();
        emit A::comPortDialog(w())->comPortConnectStart(m_sensor->slavePath(), BAUD115200, kAddress);
        QTRY_VERIFY_WITH_TIMEOUT(A::connected(w()), kConnectMs);
        QTRY_COMPARE_WITH_TIMEOUT(pending(), 0, kConnectMs);
        m_link->clear();
    }

    // Closes a link still open (no box), then drops the sensor.
    void disconnectSensor()
    {
        if (m_window) {
            if (A::connected(w())) {
                emit w()->signalComPortClose(false);
                QTRY_VERIFY_WITH_TIMEOUT(!A::connected(w()), 5000);
            }
            inSerialThread([] {});
        }
        QCoreApplication::processEvents();
        m_stream.reset();
        m_device.reset();
        m_sensor.reset();
    }

    QList<QVariantList> connectionReports() const
    {
        QList<QVariantList> reports;
        for (const SignalRecorder::Entry &e : m_link->entries())
            if (e.name == "signalComPortConnected")
                reports << e.args;
        return reports;
    }

private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        m_window.reset(new W);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        m_link.reset(new SignalRecorder(protocol()));
        SeamRecorderPrompts::install();
    }

    void init() { m_dialogs.reset(new ScriptedDialogs); }

    void cleanup()
    {
        disconnectSensor();
        m_dialogs.reset();
        QCOMPARE(m_guard->caught(), QStringList());
    }

    void cleanupTestCase()
    {
        m_window.reset();
        m_link.reset();
        RecorderPrompts::install(nullptr);
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // One row per streaming state that the product setups reach, its
    // requests left unanswered once the loop runs. "get TargetList",
    // "get RawData" and "get FFT" give the link up when they time out for
    // good; the range list and the beam requests end only their loop, and so
    // does a request the sensor refuses (SD1 FD, the first failure in a row).
    void unansweredPollRequest_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<int>("state");      // -1: the tab's own; else set by the beam window
        QTest::addColumn<int>("fc");
        QTest::addColumn<int>("retries");    // -1: refused, no time-out
        QTest::addColumn<bool>("endsLink");

        QTest::newRow("1 Output 1") << 2310 << "Output 1" << -1 << 0xDA << 5 << true;
        QTest::newRow("2 Output 2") << 2310 << "Output 2" << -1 << 0xDA << 5 << true;
        QTest::newRow("3 Output 3") << 2310 << "Output 3" << -1 << 0xDA << 5 << true;
        QTest::newRow("4 Raw Signals") << 2310 << "Raw Signals" << -1 << 0xDC << 10 << true;
        QTest::newRow("5 Detection") << 2310 << "Detection" << -1 << 0xDD << 5 << true;
        QTest::newRow("7 Beam Configuration, velocity") << 2 << "Beam Configuration" << -1 << 0xCA << 0 << false;
        QTest::newRow("8 Beam Configuration, velocity array") << 2 << "Beam Configuration" << 8 << 0xCB << 0 << false;
        QTest::newRow("9 Beam Configuration, target array") << 2 << "Beam Configuration" << 9 << 0xCC << 0 << false;
        QTest::newRow("13 LCD Display") << 8830 << "LCD Display" << -1 << 0xE1 << 5 << false;
        QTest::newRow("1 Output 1, refused") << 2310 << "Output 1" << -1 << 0xDA << -1 << false;
    }

    void unansweredPollRequest()
    {
        QFETCH(int, product);
        QFETCH(QString, tab);
        QFETCH(int, state);
        QFETCH(int, fc);
        QFETCH(int, retries);
        QFETCH(bool, endsLink);
        const bool refused = retries < 0;

        connectTo(quint16(product));
        QVERIFY2(tabTexts(w()).contains(tab), qPrintable(tabTexts(w()).join(", ")));
        Pexa2310_RS232_Read *p = protocol();
        inSerialThread([p] {
            L::setCommandTimeout(p, kAttemptMs);
            L::setStreamTimeout(p, kAttemptMs);
        });

        A::selectTabByText(w(), tab);
        ui()->startLiveStreamingPushButton->click();
        QVERIFY(A::liveView(w()));
        if (state >= 0)
            emit A::beamWindow(w())->signalSetStreamingState(state);
        // The loop runs: a few answers, and how long one of them takes.
        QElapsedTimer running;
        running.start();
        const int before = requestsOf(quint8(fc));
        QTRY_VERIFY_WITH_TIMEOUT(requestsOf(quint8(fc)) >= before + 4, 5000);
        const qint64 pollPeriod = running.elapsed() / 4;

        m_link->clear();
        if (refused)
            m_sensor->setReply(quint8(fc), SimSensor::kAnySubCode, QList<QByteArray>{m_sensor->sd1Reply(0xFD)});
        else
            m_stream->setReplyBudget(0);
        QElapsedTimer silent;
        silent.start();
        const qint64 bound = qint64(kAttemptMs) * (retries + 1) + pollPeriod + kHandOverMs;
        QTRY_VERIFY_WITH_TIMEOUT(!A::liveView(w()), int(bound) + 5000);
        const qint64 ended = silent.elapsed();
        QVERIFY2(ended <= bound, qPrintable(QStringLiteral("%1 ms, allowed %2").arg(ended).arg(bound)));
        inSerialThread([p] { L::setCommandTimeout(p, 2000); });
        QCoreApplication::processEvents();

        // A stopped live view, also in the processing thread.
        QCOMPARE(processingState(w()), Pexa2310_STREAMING_OFF);
        QCOMPARE(ui()->startLiveStreamingPushButton->text(), QStringLiteral("Start Live View"));
        QCOMPARE(A::progressBar(w())->maximum(), 1);
        QVERIFY(ui()->COMPortConfiguration_Button->isEnabled());
        QCOMPARE(m_link->count("signalCommandFailed"), 1);

        if (endsLink) {
            QCOMPARE(connectionReports(), QList<QVariantList>{(QVariantList{false, true})});
            QVERIFY(!A::connected(w()));
            QVERIFY(!ui()->startLiveStreamingPushButton->isEnabled());
            QCOMPARE(m_dialogs->messages.size(), 1);
            const QString difference = connectionFailureBoxDifference(m_dialogs->messages.at(0));
            QVERIFY2(difference.isEmpty(), qPrintable(difference));
            return;
        }

        QVERIFY(connectionReports().isEmpty());
        QVERIFY(A::connected(w()));
        QVERIFY(ui()->startLiveStreamingPushButton->isEnabled());
        QVERIFY(ui()->actionChange_Baud_Rate->isEnabled());
        QCOMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage &box = m_dialogs->messages.at(0);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QStringLiteral("Pexa-GUI v.1.252"));
        QCOMPARE(box.text, QStringLiteral("Live view stopped"));
        QVERIFY2(box.informativeText.contains(QLatin1Char('"') + tab + QLatin1Char('"')),
                 qPrintable(box.informativeText));

        // The link answers: a read-back goes through, the loop stays ended.
        const int polled = requestsOf(quint8(fc));
        protocol()->command_getSerial();
        QVERIFY(m_link->waitFor("signalSerial", 1, 5000));
        QCOMPARE(requestsOf(quint8(fc)), polled);
        QCoreApplication::processEvents();
        QCOMPARE(m_dialogs->messages.size(), 1);
        QVERIFY(protocol()->comPortConnected.load());
    }

    // A poll request that fails as the third failure in a row gives the link
    // up whatever its name: the user sees "Connection Failure" alone, not a
    // warning about the live view besides.
    void pollRequestAsThirdFailureInARow()
    {
        connectTo(8830);
        Pexa2310_RS232_Read *p = protocol();
        inSerialThread([p] { L::setCommandTimeout(p, kAttemptMs); });
        m_device->setFault(0xD2, 0x0000, SimDevice::Fault::NoReply);
        protocol()->command_getSerial();
        protocol()->command_getSerial();
        QTRY_COMPARE_WITH_TIMEOUT(m_link->count("signalCommandFailed"), 2, 10000);
        QCOMPARE(connectionReports(), QList<QVariantList>());

        m_stream->setReplyBudget(0);
        A::selectTabByText(w(), QStringLiteral("LCD Display"));
        ui()->startLiveStreamingPushButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!A::connected(w()), 10000);
        QTRY_VERIFY(!A::liveView(w()));
        inSerialThread([] {});
        QCoreApplication::processEvents();

        QCOMPARE(m_link->count("signalCommandFailed"), 3);
        QCOMPARE(connectionReports(), QList<QVariantList>{(QVariantList{false, true})});
        QCOMPARE(m_dialogs->messages.size(), 1);
        const QString difference = connectionFailureBoxDifference(m_dialogs->messages.at(0));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(processingState(w()), Pexa2310_STREAMING_OFF);
    }

    // With the program's own logging rules streaming writes nothing to the
    // console, not a line per frame; QT_LOGGING_RULES brings the lines back.
    void streamingWritesNoDebugLines()
    {
        if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES") || !qEnvironmentVariableIsEmpty("QT_LOGGING_CONF"))
            QSKIP("logging rules set in the environment");
        QLoggingCategory::setFilterRules(QString());
        CategoryCount counted;
        connectTo(2310);
        A::selectTabByText(w(), QStringLiteral("Output 1"));

        CategoryCount::clear();
        const int answered = m_stream->answerCount();
        ui()->startLiveStreamingPushButton->click();
        QVERIFY(m_stream->waitForAnswers(answered + 300, 60000));
        ui()->startLiveStreamingPushButton->click();
        inSerialThread([] {});
        QCOMPARE(CategoryCount::count("pexa.link"), 0);
        QCOMPARE(CategoryCount::count("pexa.processing"), 0);
        QCOMPARE(CategoryCount::bytes(), qint64(0));

        // The rule as the README gives it, set the way the environment sets it.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.*.debug=true"));
        CategoryCount::clear();
        const int again = m_stream->answerCount();
        ui()->startLiveStreamingPushButton->click();
        QVERIFY(m_stream->waitForAnswers(again + 20, 30000));
        // Counted by lines, not answers: an answer to the last request of the
        // stream before can come in after the count above was taken.
        QTRY_VERIFY_WITH_TIMEOUT(CategoryCount::count("pexa.link.protocol") >= 20, 30000);
        ui()->startLiveStreamingPushButton->click();
        inSerialThread([] {});
        QLoggingCategory::setFilterRules(QString());
        QVERIFY2(CategoryCount::count("pexa.link.protocol") >= 20,
                 qPrintable(QString::number(CategoryCount::count("pexa.link.protocol"))));
    }

    // A program started with a clean environment writes the link's end
    // statistics to stderr and no debug line; QT_LOGGING_RULES as the README
    // gives it brings the debug lines back. Seen from a child process, since
    // the rules of the environment are read once per process.
    void debugLinesFollowTheEnvironment()
    {
        for (const bool rules : {false, true}) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("QT_LOGGING_RULES"));
            environment.remove(QStringLiteral("QT_LOGGING_CONF"));
            if (rules)
                environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("pexa.*.debug=true"));
            QProcess child;
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(LoggingChild)});
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitCode(), 0);
            const QByteArray err = child.readAllStandardError();
            QVERIFY2(err.contains("Nr of requested IQ frames: 0"), err.constData());
            QVERIFY2(err.contains("device was turned on") == rules, err.constData());
        }
    }

    // Stop, then "Record to file" cancelled: the box names the log by its
    // full path, and the log is there.
    void cancelledSaveAtStopNamesTheRecording()
    {
        connectTo(2310);
        ui()->pushButton_record->click();
        QVERIFY(A::recording(w()));
        ui()->pushButton_stop->click();   // no file name scripted: cancelled

        QCOMPARE(m_dialogs->fileCaptions, QStringList{"Record to file"});
        QCOMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage &box = m_dialogs->messages.at(0);
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, QStringLiteral("The recording stays in the temporary folder."));
        const QString log = box.informativeText.section(QLatin1Char('\n'), 0, 0);
        QVERIFY2(QFileInfo(log).isAbsolute(), qPrintable(log));
        QCOMPARE(QFileInfo(log).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY(log.endsWith(QLatin1String(".log")));
        QVERIFY(QFileInfo::exists(log));
    }

    // The window closes while recording (the last case: it ends the window);
    // its "Record to file" is cancelled: the box names the log before the
    // window is gone, and the log stays.
    void cancelledSaveAtQuitNamesTheRecording()
    {
        A::processing(w())->setRecordingActive(true);
        A::setRecording(w(), true);
        m_window.reset();

        QCOMPARE(m_dialogs->fileCaptions, QStringList{"Record to file"});
        QCOMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage &box = m_dialogs->messages.at(0);
        QCOMPARE(box.text, QStringLiteral("The recording stays in the temporary folder."));
        const QString log = box.informativeText.section(QLatin1Char('\n'), 0, 0);
        QCOMPARE(QFileInfo(log).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY(QFileInfo::exists(log));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("</Recording>"));   // a complete log
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], LoggingChild) == 0) {
        // The child of debugLinesFollowTheEnvironment: one debug line of the
        // link, then its end statistics (info).
        Pexa2310_RS232_Read link(nullptr, nullptr);
        link.slotDsrChanged(true);
        return 0;
    }
    tst_mainwindowfailures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindowfailures.moc"
