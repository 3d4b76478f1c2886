// The PLL window against the simulated sensor over a real pty, connected
// through its own port dialog (the pty is offered under a serial-port name):
// the mask send and its confirmation, command files sent line by line, a
// failed or silently dropped line, a lost link and the reconnect, and closing
// the window while connected.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

#include "comport_dialog.h"
#include "hexbytes.h"
#include "pllconfiguration.h"
#include "pllwindowprobes.h"
#include "qledindicator.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "serialportenumerator.h"
#include "simdevice.h"
#include "simprofile.h"
#include "simsensor.h"

Q_DECLARE_METATYPE(SimDevice::Fault)

namespace {

constexpr quint8 kAddress = 128;
constexpr int kConnectMs = 10000;
constexpr quint8 kAction = 0xD1;
constexpr int kSpiData = 0xE0FF;
constexpr int kCsPoti = 0xE3FF;

class FakePorts : public SerialPortEnumerator
{
public:
    QList<SerialPortEntry> list;
    QList<SerialPortEntry> ports() const override { return list; }
};

// A sensor on a pty, offered to the port dialog under a name it lists.
struct Bench {
    std::unique_ptr<SimSensor> sensor;
    std::unique_ptr<SimDevice> device;
    QString portName;   // a link to the pty's slave named like a USB adapter

    Bench() = default;
    Bench(const Bench &) = delete;
    Bench &operator=(const Bench &) = delete;
    ~Bench() { stop(); }

    bool start(const QString &folder, int number)
    {
        stop();
        sensor = std::make_unique<SimSensor>(kAddress);
        device = std::make_unique<SimDevice>(*sensor, SimProfile::forProduct(2310));
        if (!sensor->start())
            return false;
        portName = QStringLiteral("%1/ttyUSBpll%2x%3").arg(folder).arg(QCoreApplication::applicationPid()).arg(number);
        return QFile::link(sensor->slavePath(), portName);
    }

    // The device goes before the sensor whose reply table holds its handlers.
    void stop()
    {
        device.reset();
        sensor.reset();
        if (!portName.isEmpty())
            QFile::remove(portName);
        portName.clear();
    }

    // The data after the sub-code of each D1 request with this sub-code, in order.
    QList<QByteArray> requests(int subCode) const
    {
        QList<QByteArray> out;
        for (const SimRequestRecord &r : sensor->requests()) {
            if (r.frame.fc == kAction && r.frame.subCode() == subCode)
                out << r.frame.data.mid(2);
        }
        return out;
    }

    QList<SimRequestRecord> records(int subCode) const
    {
        QList<SimRequestRecord> out;
        for (const SimRequestRecord &r : sensor->requests()) {
            if (r.frame.fc == kAction && r.frame.subCode() == subCode)
                out << r;
        }
        return out;
    }
};

// Descriptors of this process open on path (the pty's slave).
int descriptorsOn(const QString &path)
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &entry : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(entry)) == path)
            ++count;
    }
    return count;
}

} // namespace

class tst_pllconfigurationlink : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    Bench m_bench;
    FakePorts m_ports;   // outlives the window
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<pllConfiguration> m_window;

    QWidget *w() const { return m_window.get(); }

    void click(const QString &button)
    {
        QTest::mouseClick(child<QPushButton>(w(), button), Qt::LeftButton);
    }

    QString text(const QString &label) const { return child<QLabel>(w(), label)->text(); }

    COMPort_Dialog *portDialog() const
    {
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<COMPort_Dialog *>(t))
                return d;
        }
        return nullptr;
    }

    // "connect", the dialog's 2XXX preset (address 128, 115200 baud), its
    // one listed port, "Connect"; true once the window shows the connection.
    bool connectTo(const Bench &bench)
    {
        m_ports.list = {{bench.portName, QStringLiteral("FTDI")}};
        click(QStringLiteral("buttonConnect"));
        COMPort_Dialog *dialog = portDialog();
        if (!dialog || !dialog->isVisible())
            return false;
        QTest::mouseClick(child<QPushButton>(dialog, "push2XXX"), Qt::LeftButton);
        if (child<QComboBox>(dialog, "COMPort_comboBox")->currentText() != bench.portName)
            return false;
        QTest::mouseClick(child<QPushButton>(dialog, "COMPortOpen_pushButton"), Qt::LeftButton);
        return QTest::qWaitFor([&] { return ledColour(w(), "LedConnected") == QLatin1String("green"); },
                               kConnectMs);
    }

    QString commandFile(const QString &content)
    {
        static int number = 0;
        const QString name = m_folder.filePath(QStringLiteral("commands%1.txt").arg(++number));
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(content.toLatin1()) != content.size())
            qWarning("cannot write %s", qPrintable(name));
        return name;
    }

    void sendFile(const QString &content)
    {
        m_dialogs->answerFileName(commandFile(content));
        click(QStringLiteral("buttonSend"));
    }

private slots:
    void init()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_bench.start(m_folder.path(), 1));
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_guard = std::make_unique<QtWarningGuard>();
        m_window = std::make_unique<pllConfiguration>(nullptr, &m_ports);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w()));
        QVERIFY(connectTo(m_bench));
    }

    void cleanup()
    {
        m_window.reset();
        const QStringList caught = m_guard->caught();
        m_guard.reset();
        m_dialogs.reset();
        m_bench.stop();
        QCOMPARE(caught, QStringList());
    }

    void connectsThroughItsOwnDialog()
    {
        for (const QString &name : pllControls())
            QVERIFY2(child<QWidget>(w(), name)->isEnabled(), qPrintable(name));
        COMPort_Dialog *dialog = portDialog();
        QVERIFY(child<QTextEdit>(dialog, "COMPortInfo_textBox")->toPlainText().contains("----- SUCCESSFUL -----"));
        QTRY_VERIFY(!dialog->isVisible());   // it closes itself after a success
        QCOMPARE(m_bench.sensor->baudRate(), 115200);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void maskSendIsConfirmed()
    {
        click("pushButton1");
        click("pushButton128");
        QCOMPARE(text("labelCsPoti"), QStringLiteral("0x81"));

        auto *send = child<QPushButton>(w(), "pushButtonSendCsPoti");
        QElapsedTimer clock;
        clock.start();
        click("pushButtonSendCsPoti");
        QCOMPARE(text("labelCsPotiSuccess"), QStringLiteral("Status Pending"));
        QVERIFY(!send->isEnabled());
        // The GUI thread runs during the pause.
        bool disabledMeanwhile = false;
        QTimer::singleShot(200, this, [&] { disabledMeanwhile = !send->isEnabled(); });
        QTRY_COMPARE_WITH_TIMEOUT(text("labelCsPotiSuccess"), QStringLiteral("SUCCESS"), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(send->isEnabled(), 5000);
        QVERIFY2(clock.elapsed() >= 990, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(disabledMeanwhile);
        QCOMPARE(m_bench.requests(kCsPoti), QList<QByteArray>{hex("08 81 00 00 00")});
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void unansweredMaskShowsFailure()
    {
        m_bench.device->setFault(kAction, kCsPoti, SimDevice::Fault::NoReply);
        click("pushButton4");
        click("pushButtonSendCsPoti");
        QCOMPARE(text("labelCsPotiSuccess"), QStringLiteral("Status Pending"));
        QTRY_COMPARE_WITH_TIMEOUT(text("labelCsPotiSuccess"), QStringLiteral("FAILURE"), 10000);
        QCOMPARE(m_bench.requests(kCsPoti).size(), 4);   // the first try and three retries
        QCOMPARE(m_bench.requests(kCsPoti).first(), hex("08 04 00 00 00"));
        QVERIFY(m_dialogs->messages.isEmpty());
        QCOMPARE(ledColour(w(), "LedConnected"), QStringLiteral("green"));
    }

    void fileGoesOutLineByLine()
    {
        // Each answer takes 40 ms: a line sent before the previous one was
        // answered would arrive early.
        m_bench.device->setFault(kAction, kSpiData, SimDevice::Fault::Delay, -1, 40);
        sendFile(QStringLiteral("3;12;34;56;78;;\r\n1;ab;0;0\n40;1ff;0;0;0;;\r\n1;zz;0;0;0;;\n"
                                "1;;0;0;0;;\nnot a command\n"));
        QCOMPARE(m_dialogs->fileCaptions, QStringList{"Choose command file"});
        QVERIFY(!child<QWidget>(w(), "buttonSend")->isEnabled());
        QCOMPARE(ledColour(w(), "LedSendFile"), QStringLiteral("red"));
        QTRY_COMPARE_WITH_TIMEOUT(ledColour(w(), "LedSendFile"), QStringLiteral("green"), 10000);

        QCOMPARE(m_bench.requests(kSpiData), (QList<QByteArray>{hex("18 12 34 56 78"), hex("40 ff 00 00 00"),
                                                                hex("08 00 00 00 00"), hex("08 00 00 00 00")}));
        const QList<SimRequestRecord> lines = m_bench.records(kSpiData);
        for (int i = 1; i < lines.size(); ++i) {
            QVERIFY(lines.at(i - 1).answered);
            QVERIFY2(lines.at(i).msecs - lines.at(i - 1).msecs >= 39,
                     qPrintable(QStringLiteral("line %1 after %2 ms").arg(i).arg(lines.at(i).msecs - lines.at(i - 1).msecs)));
        }
        QVERIFY(child<QWidget>(w(), "buttonSend")->isEnabled());
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    // More lines than the link's 100-slot queue holds.
    void longFileCompletes()
    {
        QString content;
        QList<QByteArray> expected;
        for (int i = 0; i < 150; ++i) {
            content += QStringLiteral("2;%1;%2;0;0;;\n").arg(i, 0, 16).arg(i / 16, 0, 16);
            expected << (QByteArray("\x10") + char(i) + char(i / 16) + QByteArray(2, '\0'));
        }
        sendFile(content);
        QTRY_COMPARE_WITH_TIMEOUT(ledColour(w(), "LedSendFile"), QStringLiteral("green"), 60000);
        QCOMPARE(m_bench.requests(kSpiData), expected);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void fileWithoutCommandLinesSendsNothing()
    {
        sendFile(QStringLiteral("1;ab;0;0\n1;2;3;4;5;6;7;8\n\n"));
        // The mask goes out after anything the file could have queued.
        click("pushButtonSendCsPoti");
        QTRY_COMPARE_WITH_TIMEOUT(text("labelCsPotiSuccess"), QStringLiteral("SUCCESS"), 5000);
        QVERIFY(m_bench.requests(kSpiData).isEmpty());
        QCOMPARE(ledColour(w(), "LedSendFile"), QStringLiteral("red"));
        QVERIFY(child<QWidget>(w(), "buttonSend")->isEnabled());
    }

    // A failed line shows one box and ends the file; the link stays up.
    void failedLineEndsTheFile_data()
    {
        QTest::addColumn<SimDevice::Fault>("fault");
        QTest::addColumn<int>("tries");   // requests of the failed line
        QTest::newRow("silent") << SimDevice::Fault::NoReply << 4;
        QTest::newRow("negative acknowledgement") << SimDevice::Fault::Sd1Nak << 1;
    }

    void failedLineEndsTheFile()
    {
        QFETCH(SimDevice::Fault, fault);
        QFETCH(int, tries);
        m_bench.device->setFault(kAction, kSpiData, fault);
        m_bench.device->setFault(kAction, kSpiData, SimDevice::Fault::Delay, 1, 0);   // line 1 answered
        sendFile(QStringLiteral("1;1;0;0;0;;\n1;2;0;0;0;;\n1;3;0;0;0;;\n"));
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->messages.size(), 1, 10000);
        const DialogMessage box = m_dialogs->messages.at(0);
        QCOMPARE(box.title, QStringLiteral("Command Failure"));
        QCOMPARE(box.text, QStringLiteral("<b>Command SPI Data failed</b>"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.staysOnTop);
        QCOMPARE(ledColour(w(), "LedSendFile"), QStringLiteral("red"));
        QVERIFY(child<QWidget>(w(), "buttonSend")->isEnabled());

        // The link is up, and line 3 would have come before the mask.
        click("pushButtonSendCsPoti");
        QTRY_COMPARE_WITH_TIMEOUT(text("labelCsPotiSuccess"), QStringLiteral("SUCCESS"), 5000);
        QList<QByteArray> expected{hex("08 01 00 00 00")};
        for (int i = 0; i < tries; ++i)
            expected << hex("08 02 00 00 00");
        QCOMPARE(m_bench.requests(kSpiData), expected);
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(ledColour(w(), "LedConnected"), QStringLiteral("green"));
    }

    // An SD2 error reply frees the line without any signal: the watchdog
    // (shortened here) counts it as failed.
    void silentlyDroppedLineCountsAsFailed()
    {
        auto *watchdog = w()->findChild<QTimer *>(QStringLiteral("lineWatchdog"));
        QVERIFY(watchdog);
        QCOMPARE(watchdog->interval(), pllConfiguration::LineWatchdogMs);
        QVERIFY(pllConfiguration::LineWatchdogMs > 2 * 2000 * 4);
        watchdog->setInterval(300);
        m_bench.device->setFault(kAction, kSpiData, SimDevice::Fault::Sd2Nak);
        sendFile(QStringLiteral("1;1;0;0;0;;\n1;2;0;0;0;;\n"));
        QVERIFY(!child<QWidget>(w(), "buttonSend")->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->messages.size(), 1, 5000);
        QCOMPARE(m_dialogs->messages.at(0).text, QStringLiteral("<b>Command SPI Data failed</b>"));
        QVERIFY(child<QWidget>(w(), "buttonSend")->isEnabled());
        QCOMPARE(m_bench.requests(kSpiData), QList<QByteArray>{hex("08 01 00 00 00")});
        QCOMPARE(ledColour(w(), "LedSendFile"), QStringLiteral("red"));
    }

    // Losing the link: the box, the controls off and the cleared look, a
    // running file ended; the mask survives and goes out after reconnecting.
    void lostLinkAndReconnect()
    {
        click("pushButton2");
        click("pushButton128");
        m_bench.device->setFault(kAction, kSpiData, SimDevice::Fault::NoReply);
        sendFile(QStringLiteral("1;1;0;0;0;;\n"));
        QTRY_COMPARE_WITH_TIMEOUT(m_bench.requests(kSpiData).size(), 1, 5000);

        m_bench.sensor->unplug();
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->messages.size(), 1, 5000);
        const DialogMessage box = m_dialogs->messages.at(0);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.text, QStringLiteral("Connection Failure"));
        QCOMPARE(box.informativeText, QStringLiteral("Connection to Sensor not possible or lost.\n"
                                                     "Please check cable, reset Sensor and connect again"));
        QCOMPARE(ledColour(w(), "LedConnected"), QStringLiteral("red"));
        for (const QString &name : pllControls())
            QVERIFY2(!child<QWidget>(w(), name)->isEnabled(), qPrintable(name));
        QCOMPARE(maskLook(w()), QStringLiteral("r g r r r r r r r"));
        QCOMPARE(text("labelCsPoti"), QStringLiteral("0x82"));
        // The link's own report of the loss is the one warning expected.
        const QStringList caught = m_guard->caught();
        QCOMPARE(caught.size(), 1);
        QVERIFY2(caught.at(0).startsWith(QLatin1String("device lost on")), qPrintable(caught.at(0)));
        m_guard->clear();

        Bench second;
        QVERIFY(second.start(m_folder.path(), 2));
        QVERIFY(connectTo(second));
        QVERIFY(child<QWidget>(w(), "buttonSend")->isEnabled());   // the file ended with the link
        click("pushButtonSendCsPoti");
        QTRY_COMPARE_WITH_TIMEOUT(text("labelCsPotiSuccess"), QStringLiteral("SUCCESS"), 5000);
        QCOMPARE(second.requests(kCsPoti), QList<QByteArray>{hex("08 82 00 00 00")});
        QCOMPARE(m_dialogs->messages.size(), 1);   // no box for the line lost with the link

        m_window.reset();   // before the second sensor goes
    }

    void closingWhileConnectedClosesThePort()
    {
        const QString slave = m_bench.sensor->slavePath();
        QCOMPARE(descriptorsOn(slave), 2);   // the sensor's own and the window's port
        m_window.reset();
        QCOMPARE(descriptorsOn(slave), 1);
    }
};

QTEST_MAIN(tst_pllconfigurationlink)
#include "tst_pllconfigurationlink.moc"
