// The pexa_simsensor program as a user runs it: started as a child process,
// its printed port and PEXA_EXTRA_PORTS setting lead through the port
// enumerator and the COM port dialog (filter and family preset) to a real
// link in its serial thread, which identifies the product and streams the
// live views of its first tab for seconds without a failure, at the pace of
// the line. Ending the program ends the link once and removes its port link.
#include <QtTest>

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLoggingCategory>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstring>
#include <memory>

#include "comport_dialog.h"
#include "linktestaccess.h"
#include "linkthread.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_rs232_read.h"
#include "qringbuffer.h"
#include "ringrecords.h"
#include "signalrecorder.h"
#include "systemserialportenumerator.h"

namespace {

constexpr int kStreamMs = 3000;       // each tab streams at least this long
constexpr int kRecordWaitMs = 5000;   // the longest a record may then take (a paced 16 kB frame: 1.4 s)
constexpr quint32 kRingBytes = 327760;

// A live tab: the streaming state of its text and what its records hold.
struct Tab {
    QString text;
    int state = 0;
    quint32 samples = 0;    // raw records: samples and I/Q pairs
    quint32 pairs = 0;
    int frameBytes = 0;     // the reply each record comes from
};

// The raw frame's bytes: DC packs an I/Q pair of 12-bit values into three
// bytes; E0 sends 16-bit values, two per pair.
int dcBytes(int samples, int pairs) { return 8 + 3 * pairs * samples; }
int e0Bytes(int samples, int pairs) { return 13 + 2 * 2 * pairs * samples; }
constexpr int kRangeListBytes = 33;   // SD2 with 24 data bytes

struct Printed {
    QString pty;
    QString setting;     // PEXA_EXTRA_PORTS=...
    QString choice;      // the line saying what to choose in the dialog
};

bool parsePrinted(const QByteArray &output, Printed *printed)
{
    const QList<QByteArray> lines = output.split('\n');
    if (lines.size() < 4)   // three lines, each ended
        return false;
    printed->pty = QString::fromLocal8Bit(lines.at(0));
    printed->setting = QString::fromLocal8Bit(lines.at(1));
    printed->choice = QString::fromLocal8Bit(lines.at(2));
    return true;
}

QProcessEnvironment childEnvironment(const QString &tempFolder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), tempFolder);   // its port link goes there
    env.remove(QStringLiteral("PEXA_EXTRA_PORTS"));
    return env;
}

QRadioButton *presetButton(QWidget *dialog, const QString &name)
{
    for (QRadioButton *radio : dialog->findChildren<QRadioButton *>()) {
        if (radio->text().split(QLatin1Char('\n')).contains(name))
            return radio;
    }
    return nullptr;
}

bool isLink(const QString &path)
{
    return QFileInfo(path).isSymLink();
}

// Starts the program with folder as its temporary folder; true once it has
// printed its first lines (the rest it prints may go unread).
bool startInFolder(QProcess &child, const QString &folder, Printed *printed)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setProcessEnvironment(childEnvironment(folder));
    child.start(QStringLiteral(PEXA_SIMSENSOR_PROGRAM), QStringList());
    if (!child.waitForStarted(10000))
        return false;
    QByteArray output;
    QDeadlineTimer deadline(10000);
    while (!parsePrinted(output, printed)) {
        if (deadline.hasExpired() || !child.waitForReadyRead(int(deadline.remainingTime())))
            return false;
        output += child.readAllStandardOutput();
    }
    child.closeReadChannel(QProcess::StandardOutput);
    return true;
}

QString linkIn(const QString &folder, int number)
{
    return folder + QStringLiteral("/ttyUSB-pexa-sim") + QString::number(number);
}

// The link logs every frame it writes; the test's output keeps the rest.
QtMessageHandler g_testOutput = nullptr;

void withoutLinkDebug(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && qstrcmp(context.category, "pexa.link.protocol") == 0)
        return;
    g_testOutput(type, context, message);
}

} // namespace

Q_DECLARE_METATYPE(Tab)

class tst_simsensorprogram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        // The decoders' refusals are debug lines: they must reach the log.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.link.protocol.debug=true"));
        g_testOutput = qInstallMessageHandler(withoutLinkDebug);
        QVERIFY2(QFileInfo(QStringLiteral(PEXA_SIMSENSOR_PROGRAM)).isExecutable(), PEXA_SIMSENSOR_PROGRAM);
    }

    void connectsThroughTheDialogAndStreams_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("paced");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("baudRate");
        QTest::addColumn<QList<Tab>>("tabs");

        // Presets as the dialog's family table gives them; raw frames as the
        // product's raw-signal layout draws them (samples, I/Q pairs).
        const Tab raw2310{"Raw Signals", 4, 1024, 2, dcBytes(1024, 2)};
        QTest::newRow("2310") << 2310 << true << "Pexa-2XXX" << 128 << 115200 << QList<Tab>{raw2310};
        QTest::newRow("8830") << 8830 << true << "Pexa-8XXX" << 100 << 115200
                              << QList<Tab>{{"Raw Signals", 4, 2048, 2, e0Bytes(2048, 2)},
                                            {"LCD Display", 13, 0, 0, kRangeListBytes}};
        QTest::newRow("2440") << 2440 << true << "Pexa-2440" << 128 << 57600
                              << QList<Tab>{{"Raw Signals", 4, 2048, 1, dcBytes(2048, 1)}};
        QTest::newRow("2310 unpaced") << 2310 << false << "Pexa-2XXX" << 128 << 115200 << QList<Tab>{raw2310};
    }

    void connectsThroughTheDialogAndStreams()
    {
        QFETCH(int, product);
        QFETCH(bool, paced);
        QFETCH(QString, preset);
        QFETCH(int, address);
        QFETCH(int, baudRate);
        QFETCH(QList<Tab>, tabs);

        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.setProcessEnvironment(childEnvironment(temp.path()));
        QStringList arguments{QStringLiteral("--product"), QString::number(product)};
        if (!paced)
            arguments << QStringLiteral("--unpaced");
        child.start(QStringLiteral(PEXA_SIMSENSOR_PROGRAM), arguments);
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        auto stopChild = qScopeGuard([&child] {
            if (child.state() != QProcess::NotRunning) {
                child.kill();
                child.waitForFinished(5000);
            }
        });

        // What it prints first: the pty, the setting, what to choose.
        QByteArray output;
        Printed printed;
        QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput(), parsePrinted(output, &printed)), 10000);
        // The request log that follows is not needed here: it may go unread.
        child.closeReadChannel(QProcess::StandardOutput);
        QVERIFY2(printed.pty.startsWith(QLatin1String("/dev/pts/")), qPrintable(printed.pty));
        const QString linkPath = temp.path() + QStringLiteral("/ttyUSB-pexa-sim0");
        QCOMPARE(printed.setting, QStringLiteral("PEXA_EXTRA_PORTS=") + linkPath);
        QVERIFY(isLink(linkPath));
        QCOMPARE(QFileInfo(linkPath).canonicalFilePath(), printed.pty);
        const QRegularExpression choice(QStringLiteral("^Product (\\d+): in the COM port dialog choose the port (\\S+), "
                                                       "the preset \"([^\"]+)\", device address (\\d+), baud rate (\\d+)"));
        const QRegularExpressionMatch said = choice.match(printed.choice);
        QVERIFY2(said.hasMatch(), qPrintable(printed.choice));
        QCOMPARE(said.captured(1).toInt(), product);
        QCOMPARE(said.captured(2), linkPath);
        QCOMPARE(said.captured(3), preset);
        QCOMPARE(said.captured(4).toInt(), address);
        QCOMPARE(said.captured(5).toInt(), baudRate);

        // The setting in this process's environment, as the README starts the program.
        const QByteArray savedPorts = qgetenv("PEXA_EXTRA_PORTS");
        auto restorePorts = qScopeGuard([&savedPorts] {
            if (savedPorts.isEmpty())
                qunsetenv("PEXA_EXTRA_PORTS");
            else
                qputenv("PEXA_EXTRA_PORTS", savedPorts);
        });
        qputenv("PEXA_EXTRA_PORTS", printed.setting.section(QLatin1Char('='), 1).toLocal8Bit());
        SystemSerialPortEnumerator enumerator;
        bool listed = false;
        for (const SerialPortEntry &port : enumerator.ports())
            listed = listed || (port.portName == linkPath && port.friendlyName == QLatin1String("simulated sensor"));
        QVERIFY(listed);

        // The dialog keeps the port, and the family preset sets the
        // address the simulator answers on and the rate to choose.
        COMPort_Dialog dialog(nullptr, &enumerator);
        dialog.refreshPortList();
        auto *ports = dialog.findChild<QComboBox *>(QStringLiteral("COMPort_comboBox"));
        auto *connectButton = dialog.findChild<QPushButton *>(QStringLiteral("COMPortOpen_pushButton"));
        QVERIFY(ports && connectButton);
        const int index = ports->findText(linkPath);
        QVERIFY2(index >= 0, qPrintable(linkPath));
        ports->setCurrentIndex(index);
        QVERIFY(connectButton->isEnabled());
        QRadioButton *radio = presetButton(&dialog, preset);
        QVERIFY(radio);
        radio->click();
        QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("spinBoxDeviceAddress"))->value(), address);
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("BaudRate_comboBox"))->currentText(),
                 QString::number(baudRate));

        // The link, torn down before its recorder (which records until then).
        qRingBuffer ring(kRingBytes);
        std::unique_ptr<LinkThread> serial(new LinkThread(&ring));
        std::unique_ptr<SignalRecorder> signalLog(new SignalRecorder(serial->link()));
        auto endLink = qScopeGuard([&serial, &signalLog] {
            serial.reset();
            signalLog.reset();
        });
        LinkThread &thread = *serial;
        const SignalRecorder &recorder = *signalLog;
        Pexa2310_RS232_Read *link = thread.link();
        connect(&dialog, &COMPort_Dialog::comPortConnectStart, link,
                QOverload<QString, BaudRateType, ushort>::of(&Pexa2310_RS232_Read::slotComPortInit));
        connect(link, &Pexa2310_RS232_Read::signalComPortConnected, &dialog, &COMPort_Dialog::slotComPortConnected);

        connectButton->click();
        QVERIFY(recorder.waitFor("signalComPortConnected", 1, 15000));
        QCOMPARE(connectionReports(recorder), QList<QVariantList>({{true, true}}));
        QCOMPARE(thread.get<int>([link] { return int(link->productCode()); }), product);
        QCOMPARE(thread.get<int>([link] { return link->baudRate(); }), baudRate);
        QTRY_VERIFY(dialog.findChild<QTextEdit *>(QStringLiteral("COMPortInfo_textBox"))
                        ->toPlainText().contains(QLatin1String("----- SUCCESSFUL -----")));

        for (const Tab &tab : tabs) {
            streamTab(thread, ring, tab, paced, baudRate);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(recorder.count("signalCommandFailed"), 0);
            QCOMPARE(connectionReports(recorder).size(), 1);
        }

        // Ending the program: the device is gone, reported once; its link too.
        QVERIFY(child.state() == QProcess::Running);
        child.terminate();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(!isLink(linkPath));
        QVERIFY(recorder.waitFor("signalComPortConnected", 2, 5000));
        QTest::qWait(1000);   // past the retries of whatever was in flight
        thread.run([] {});
        QCOMPARE(connectionReports(recorder), QList<QVariantList>({{true, true}, {false, true}}));
    }

    // Refused arguments end it at once with the usage and no port link.
    void refusesBadArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("address above 255") << QStringList{"--address", "256"};
        QTest::newRow("address 1, the program's own") << QStringList{"--address", "1"};
        QTest::newRow("address not a number") << QStringList{"--address", "x"};
        QTest::newRow("product missing") << QStringList{"--product"};
        QTest::newRow("unknown option") << QStringList{"--paced"};
        QTest::newRow("unknown scene") << QStringList{"--scene", "rain"};
        QTest::newRow("scene missing") << QStringList{"--scene"};
        QTest::newRow("a scene and random") << QStringList{"--scene", "level", "--random"};
    }
    void refusesBadArguments()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QProcess child;
        child.setProcessEnvironment(childEnvironment(temp.path()));
        child.start(QStringLiteral(PEXA_SIMSENSOR_PROGRAM), arguments);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 2);
        QVERIFY(child.readAllStandardError().startsWith("usage: pexa_simsensor"));
        QVERIFY(child.readAllStandardOutput().isEmpty());
        QVERIFY(QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty());
    }

    // What it streams, named after what to choose: the product's own scene,
    // the one asked for, or random values.
    void namesItsStreamedData_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("named");
        QTest::newRow("2310's own") << QStringList{"--product", "2310"} << "the scene \"traffic\"";
        QTest::newRow("8830's own") << QStringList{"--product", "8830"} << "the scene \"level\"";
        QTest::newRow("asked for") << QStringList{"--product", "8830", "--scene", "traffic"} << "the scene \"traffic\"";
        QTest::newRow("random") << QStringList{"--random"} << "random";
    }
    void namesItsStreamedData()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, named);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QProcess child;
        child.setProcessEnvironment(childEnvironment(temp.path()));
        child.start(QStringLiteral(PEXA_SIMSENSOR_PROGRAM), arguments);
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        QByteArray output;
        const QByteArray line = "\nStreamed data: " + named.toUtf8() + '\n';
        QTRY_VERIFY_WITH_TIMEOUT((output += child.readAllStandardOutput(), output.contains(line)), 10000);
        child.terminate();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
    }

    // A simulator killed outright keeps no name: the next one takes its link
    // over, pointed at its own pty; a running one's link stays as it was.
    void takesOverTheLinkOfAKilledSimulator()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        QProcess first, second, third;
        auto stop = qScopeGuard([&] {
            for (QProcess *p : {&first, &second, &third}) {
                p->kill();
                p->waitForFinished(5000);
            }
        });
        Printed one, two, three;
        QVERIFY(startInFolder(first, temp.path(), &one));
        QVERIFY(startInFolder(second, temp.path(), &two));
        QCOMPARE(two.setting, QStringLiteral("PEXA_EXTRA_PORTS=") + linkIn(temp.path(), 1));

        first.kill();   // SIGKILL: nothing of its own runs
        QVERIFY(first.waitForFinished(10000));
        QVERIFY(isLink(linkIn(temp.path(), 0)));

        QVERIFY(startInFolder(third, temp.path(), &three));
        QCOMPARE(three.setting, QStringLiteral("PEXA_EXTRA_PORTS=") + linkIn(temp.path(), 0));
        QCOMPARE(QFileInfo(linkIn(temp.path(), 0)).symLinkTarget(), three.pty);
        QCOMPARE(QFileInfo(linkIn(temp.path(), 1)).symLinkTarget(), two.pty);
        QVERIFY(second.state() == QProcess::Running);
    }

    // What is not a link of a simulator's to a pty is never removed nor
    // followed: its number is skipped. A stop leaves the folder as it was.
    void leavesWhatIsNotItsOwn()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString keep = temp.filePath(QStringLiteral("keep"));
        QFile file(keep);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("kept");
        file.close();
        QFile plain(linkIn(temp.path(), 0));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QVERIFY(QFile::link(keep, linkIn(temp.path(), 1)));                        // a link, not to a pty
        QVERIFY(QFile::link(keep, linkIn(temp.path(), 2) + QStringLiteral(".lock")));   // a lock place, not a file
        const QStringList before = QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        QProcess child;
        auto stop = qScopeGuard([&child] {
            child.kill();
            child.waitForFinished(5000);
        });
        Printed printed;
        QVERIFY(startInFolder(child, temp.path(), &printed));
        QCOMPARE(printed.setting, QStringLiteral("PEXA_EXTRA_PORTS=") + linkIn(temp.path(), 3));
        QVERIFY(QFileInfo(linkIn(temp.path(), 0)).isFile() && !isLink(linkIn(temp.path(), 0)));
        QCOMPARE(QFileInfo(linkIn(temp.path(), 1)).symLinkTarget(), keep);
        QVERIFY(!QFileInfo::exists(linkIn(temp.path(), 2)));

        child.terminate();
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QDir(temp.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), before);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("kept"));
    }

private:
    static QList<QVariantList> connectionReports(const SignalRecorder &recorder)
    {
        QList<QVariantList> out;
        for (const SignalRecorder::Entry &e : recorder.entries()) {
            if (e.name == "signalComPortConnected")
                out << e.args;
        }
        return out;
    }

    // Streams the tab's state until a record comes at or after kStreamMs:
    // records of the state only, whole, shaped as the tab expects, no
    // refusal logged, and - paced - no faster than the line carries them.
    void streamTab(LinkThread &thread, qRingBuffer &ring, const Tab &tab, bool paced, int baudRate)
    {
        Pexa2310_RS232_Read *link = thread.link();
        const int state = tab.state;
        MessageLog messages;
        thread.run([link, state] { link->slotSetStreamingState(state); });
        QElapsedTimer clock;
        clock.start();
        int records = 0;
        qint64 last = -1;
        while (last < kStreamMs && clock.elapsed() < kStreamMs + kRecordWaitMs) {
            if (!ring.waitForDataTimeout(20))
                continue;
            QByteArray record;
            QVERIFY2(takeRecord(ring, &record), qPrintable(tab.text));
            quint32 type = 0;
            std::memcpy(&type, record.constData(), sizeof type);
            QCOMPARE(int(type), state);
            if (state == Pexa2310_STREAMING_RAW_IQ) {
                streamingRawIQ_t raw;
                std::memcpy(&raw, record.constData(), sizeof raw);
                QCOMPARE(raw.sampleCount, tab.samples);
                QCOMPARE(raw.channelCount, tab.pairs);
            }
            ++records;
            last = clock.elapsed();
        }
        QVERIFY2(last >= kStreamMs, qPrintable(QStringLiteral("%1: %2 records, the last after %3 ms")
                                                    .arg(tab.text).arg(records).arg(last)));
        QVERIFY2(records >= 2, qPrintable(tab.text));
        qInfo("%s: %d records in %lld ms", qPrintable(tab.text), records, static_cast<long long>(last));
        // Unpaced, a reader that falls behind fills the ring, which the link reports.
        if (paced)
            QCOMPARE(messages.count(QStringLiteral("Error")), 0);

        // Ten bit times a byte: at most one more record than the line
        // could carry in the time; unpaced, far more than that.
        const double frameMs = tab.frameBytes * 10000.0 / baudRate;
        const int lineLimit = int(double(last) / frameMs) + 1;
        if (paced)
            QVERIFY2(records <= lineLimit, qPrintable(QStringLiteral("%1 records, at most %2").arg(records).arg(lineLimit)));
        else
            QVERIFY2(records > 2 * lineLimit, qPrintable(QStringLiteral("%1 records, paced %2").arg(records).arg(lineLimit)));

        // Off, and what was still in flight drained, before the next tab.
        thread.run([link] { link->slotSetStreamingState(Pexa2310_STREAMING_OFF); });
        QTRY_VERIFY_WITH_TIMEOUT(thread.get<bool>([link] {
            const CommandQueue &queue = Pexa2310_RS232_ReadTestAccess::queue(link);
            return queue.pendingCount() == 0 && queue.activeIndex() < 0;
        }), kRecordWaitMs);
        ring.clear();
    }
};

QTEST_MAIN(tst_simsensorprogram)
#include "tst_simsensorprogram.moc"
