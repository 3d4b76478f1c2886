// The main window's menu actions with a sensor: the real window and its
// protocol object connected over a pty to the simulated sensor (a 2330 at
// address 50). Each dialog action sends its reads in order and its dialog
// appears; the engineering window is made once with its connections, shows
// a self-test result and keeps it while hidden; About
// refreshes the window's copy; the boot-mode command without an
// acknowledgement ends in the box after 5 s with the link still open, and
// with one hands the firmware window everything before the port closes; the
// window then flashes through the stand-in loader. The menu action goes
// straight to the window. The correction dialog and the detection view hold
// the sensor's values after the connect and the correction action, and send
// none of them back.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <cstring>
#include <iterator>
#include <memory>

#include "aboutdialog.h"
#include "amplificationdialog.h"
#include "comport_dialog.h"
#include "correctiondialog.h"
#include "detectionenginnering.h"
#include "firmwareupdate.h"
#include "linktestaccess.h"
#include "mainwindowprobes.h"
#include "mainwindowtestaccess.h"
#include "outputconfiguration.h"
#include "pexa2310_engineeringcommands.h"
#include "pexa2310_rs232_read.h"
#include "qledindicator.h"
#include "qtwarningguard.h"
#include "rawsignalconfiguration.h"
#include "scripteddialogs.h"
#include "simdevice.h"
#include "simsensor.h"
#include "standinloader.h"
#include "threadhandover.h"

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;
using Protocol = Pexa2310_RS232_Read;
using Engineering = Pexa2310_EngineeringCommands;

constexpr quint16 kProduct = 2330;
constexpr quint8 kAddress = 50;

QString requestText(const SimRequestRecord &r)
{
    return QString::asprintf("%02X %04X", r.frame.fc, r.frame.subCode() & 0xFFFF);
}

QStringList requestTexts(const QList<SimRequestRecord> &log)
{
    QStringList out;
    for (const SimRequestRecord &r : log)
        out << requestText(r);
    return out;
}

#define ROW(signal, receiver, slot)                                                                  \
    ConnectionRow{#signal " -> " #slot, [](W *w) {                                                   \
                      return QObject::disconnect(A::protocol(w), &Protocol::signal, receiver, slot);  \
                  }}
#define ENG(name) ROW(signal##name, A::engineeringWindow(w), &Engineering::slot##name)

// The engineering window's connections, in the order they are made.
const ConnectionRow engineeringRows[] = {
    ENG(SelfTest), ENG(Blockage), ENG(TXPower), ENG(TXPowerMMIC), ENG(CalibratePotis), ENG(CalibrateEPValues),
    ENG(AmplitudePhase), ENG(FrequencySlope), ENG(CommandFailed), ENG(CommandSuccess), ENG(ReadAnalog),
    ENG(PLLMuxOutPin), ENG(Serial), ENG(SerialDSP), ENG(SerialRFE), ENG(ProductInfo), ENG(Firmware),
    ENG(DSPHardware), ENG(Bootloader), ENG(RFEHardware), ENG(DspTempSensor), ENG(Validate),
    ENG(ThresholdBetaRead_dB),
    ConnectionRow{"signalModulationTypeChanged -> raw-signal view",
                  [](W *w) {
                      return QObject::disconnect(A::engineeringWindow(w), &Engineering::signalModulationTypeChanged,
                                                 A::rawSignalView(w),
                                                 &RawSignalConfiguration::slotModulationTypeChanged);
                  }},
    ConnectionRow{"signalComPortChangeBaudRate -> slotChangeBaudRate",
                  [](W *w) {
                      return QObject::disconnect(A::engineeringWindow(w), &Engineering::signalComPortChangeBaudRate,
                                                 A::protocol(w), &Protocol::slotChangeBaudRate);
                  }},
    ENG(getTemperature), ENG(getInstallationAngle), ENG(ReadSensorInit), ENG(getSensorInfo), ENG(Diagnosevelocity),
    ENG(DiagnoseVelocityArray), ENG(DiagnoseArray), ENG(GetRangeCorrection_m), ENG(GetRangeCorrection_t),
    ENG(GetRangeCorrection_a), ENG(GetRangeCorrection_phi), ENG(GetPotiValue),
    ROW(signalGetVCOcharacteristic, A::engineeringWindow(w), &Engineering::slotGetCalibrateVCOcharacteristic),
    ENG(GetVCOcharacteristicData), ENG(GetDspTemperature),
};

#undef ENG
#undef ROW

} // namespace

class tst_mainwindowengineeringlink : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
        // The loader's log goes to the working folder.
        m_home = QDir::currentPath();
        QVERIFY(m_files.isValid());
        QVERIFY(QDir::setCurrent(m_files.path()));
        m_loader.reset(new StandInLoader(m_files.path()));
        QString installError;
        QVERIFY2(m_loader->install(QLatin1String(StandInLoader::kLoader), &installError), qPrintable(installError));
        m_sensor.reset(new SimSensor(kAddress));
        m_device.reset(new SimDevice(*m_sensor, SimProfile::forProduct(kProduct)));
        QString error;
        QVERIFY2(m_sensor->start(&error), qPrintable(error));

        m_window.reset(new W);
        W *w = m_window.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        Protocol *p = A::protocol(w);
        // Reports reach this test in the GUI thread, queued.
        connect(p, &Protocol::signalComPortConnected, this,
                [this](bool connected, bool showDialog) { m_reports << QVariantList{connected, showDialog}; });
        emit A::comPortDialog(w)->comPortConnectStart(m_sensor->slavePath(), BAUD115200, kAddress);
        QTRY_VERIFY_WITH_TIMEOUT(!m_reports.isEmpty(), 10000);
        QCOMPARE(m_reports.at(0), (QVariantList{true, true}));
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 10000);

        // What the after-connect setup does for these actions: the window's
        // copy of the block, and GUI and sensor synchronised.
        Pexa2310_parameter_t block;
        p->getSensorParameters(&block);
        QCOMPARE(int(block.productCode), int(kProduct));
        A::sensorParametersToChange(w) = block;
        emit w->signalSynchronisationGuiHw(true);
        QTRY_VERIFY(p->commandsAllowed());
        m_connectRequests = requestTexts(m_sensor->requests());
    }

    void init()
    {
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 10000);
        m_sensor->clearRequests();
        m_dialogs->messages.clear();
    }

    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        m_window.reset();
        m_dialogs.reset();
        m_device.reset();
        m_sensor.reset();
        m_loader.reset();
        QDir::setCurrent(m_home);
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // The profile's D4 0500 (1), 0502 (15), 0504 (250), 0601 (1) and 0602 (8)
    // stand in the controls after the connect and after the correction
    // action's reads; no D5 frame follows within two seconds.
    void correctionAndDetectionHoldTheSensorValues()
    {
        W *w = m_window.get();
        CorrectionDialog *d = A::correctionDialog(w);
        DetectionEnginnering *v = A::detectionEngineering(w);
        const auto holdsSensorValues = [d] {
            return d->findChild<QRadioButton *>(QStringLiteral("radioButton_elevationAngle"))->isChecked()
                && d->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_elevationAngle"))->value() == 1.5
                && d->findChild<QDoubleSpinBox *>(QStringLiteral("doubleSpinBox_elevationHeight"))->value() == 0.25;
        };
        QVERIFY(holdsSensorValues());
        QVERIFY(v->findChild<QRadioButton *>(QStringLiteral("radioButton_detectionSlidingWindow"))->isChecked());
        QCOMPARE(v->findChild<QSpinBox *>(QStringLiteral("spinBoxSlidingWindow"))->value(), 8);
        QTest::qWait(2000);
        const QStringList afterConnect = m_connectRequests + requestTexts(m_sensor->requests());
        QVERIFY2(afterConnect.filter(QStringLiteral("D5 ")).isEmpty(), qPrintable(afterConnect.join(QLatin1Char(','))));

        m_sensor->clearRequests();
        A::ui(w)->actionCorrection->trigger();
        QVERIFY(m_sensor->waitForRequests(3, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 10000);
        QVERIFY(d->isVisible());
        QVERIFY(holdsSensorValues());
        QTest::qWait(2000);
        const QStringList afterAction = requestTexts(m_sensor->requests());
        QCOMPARE(afterAction, (QStringList{"D4 0500", "D4 0502", "D4 0504"}));
        d->hide();
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void dialogActionsSendTheirReads_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QString>("dialog");
        // Rising delays, falling delays, settings 1 and 2, signals and enable
        // states of outputs 1 to 3, then the LED mode (products 2310 to 2340).
        QStringList outputs;
        for (int field : {0x01, 0x02, 0x04, 0x05, 0x16, 0x00})
            for (int n = 1; n <= 3; ++n)
                outputs << QString::asprintf("D4 %04X", (n << 8) | field);
        outputs << QStringLiteral("D2 002D");
        QTest::newRow("output configuration") << "actionOutput_Configuration" << outputs << "OutputConfiguration";
        QTest::newRow("correction") << "actionCorrection" << QStringList{"D4 0500", "D4 0502", "D4 0504"}
                                    << "CorrectionDialog";
        QTest::newRow("amplification") << "actionAmplification" << QStringList{"D6 0104", "D4 0700", "D4 0680"}
                                       << "amplificationDialog";
        QTest::newRow("engineering window") << "actionPEXA2310_Engineering" << QStringList() << "Engineering";
    }

    void dialogActionsSendTheirReads()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, requests);
        QFETCH(QString, dialog);
        W *w = m_window.get();
        w->findChild<QAction *>(action)->trigger();

        QVERIFY(m_dialogs->messages.isEmpty());
        QVERIFY(m_sensor->waitForRequests(requests.size(), 10000));
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 10000);
        QCOMPARE(requestTexts(m_sensor->requests()), requests);
        QWidget *shown = dialog == QLatin1String("OutputConfiguration") ? A::outputDialog(w)
            : dialog == QLatin1String("CorrectionDialog")                ? A::correctionDialog(w)
            : dialog == QLatin1String("amplificationDialog")             ? static_cast<QWidget *>(A::amplification(w))
                                                                          : A::engineeringWindow(w);
        QVERIFY(shown);
        // The output and amplification dialogs show themselves on their read-back.
        QTRY_VERIFY(shown->isVisible());
        shown->hide();
    }

    void engineeringWindowIsMadeOnce()
    {
        W *w = m_window.get();
        Engineering *first = A::engineeringWindow(w);
        QVERIFY(first);
        QVERIFY(!first->parent());
        QVERIFY(!first->isVisible());
        A::ui(w)->actionPEXA2310_Engineering->trigger();
        QCOMPARE(A::engineeringWindow(w), first);
        QVERIFY(first->isVisible());
        first->hide();
    }

    // The self-test of the window reaches the sensor and its result the
    // window; closing only hides it, and the next trigger shows it as it was.
    void engineeringWindowKeepsItsReadOuts()
    {
        W *w = m_window.get();
        Engineering *e = A::engineeringWindow(w);
        QVERIFY(e);
        SimProfile profile = m_device->profile();
        profile.setValue(0xD1, 0x0002, simBe32(0x1F4));
        m_device->setProfile(profile);
        A::ui(w)->actionPEXA2310_Engineering->trigger();
        QVERIFY(e->isVisible());
        auto *selfTest = e->findChild<QLabel *>(QStringLiteral("labelSelfTest"));
        auto *command = e->findChild<QLabel *>(QStringLiteral("label_CommandName"));
        QCOMPARE(selfTest->text(), QStringLiteral("invalid"));

        QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("pushButton_20")), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(selfTest->text(), QStringLiteral("0x1f4"), 10000);
        QTRY_COMPARE(command->text(), QStringLiteral("Selftest"));
        QCOMPARE(e->findChild<QLedIndicator *>(QStringLiteral("commandLED"))->getOffColor1(), QColor(Qt::green));
        QCOMPARE(requestTexts(m_sensor->requests()), (QStringList{"D1 0001", "D1 0002"}));

        e->close();
        QVERIFY(!e->isVisible());
        QCOMPARE(A::engineeringWindow(w), e);
        A::ui(w)->actionPEXA2310_Engineering->trigger();
        QCOMPARE(A::engineeringWindow(w), e);
        QVERIFY(e->isVisible());
        QCOMPARE(selfTest->text(), QStringLiteral("0x1f4"));
        QCOMPARE(command->text(), QStringLiteral("Selftest"));

        // The self-test left the acquisition stopped: "start" resumes it.
        QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("buttonCommandStart")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(A::protocol(w)->acquisitionRunning.load(), 10000);
        e->close();
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void detectionMaximaSwitch()
    {
        W *w = m_window.get();
        QAction *action = A::ui(w)->actionActivate_DetectionMaximaAlgorithm;
        QSignalSpy processing(w, &W::signalDetectionProcessing);
        action->trigger();
        QVERIFY(action->isChecked());
        action->trigger();
        QVERIFY(!action->isChecked());
        QVERIFY(m_sensor->waitForRequests(2, 10000));
        const QList<SimRequestRecord> log = m_sensor->requests();
        QCOMPARE(requestTexts(log), (QStringList{"D1 E600", "D1 E600"}));
        QCOMPARE(log.at(0).frame.data.mid(2), QByteArray::fromHex("0001"));
        QCOMPARE(log.at(1).frame.data.mid(2), QByteArray::fromHex("0000"));
        QCOMPARE(processing.count(), 2);
        QCOMPARE(processing.at(0).at(0).toInt(), 1);
        QCOMPARE(processing.at(1).at(0).toInt(), 0);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    void aboutRefreshesTheWindowCopy()
    {
        W *w = m_window.get();
        Pexa2310_parameter_t stale;
        std::memset(&stale, 0, sizeof stale);
        stale.productCode = 2340;
        A::sensorParametersToChange(w) = stale;

        A::ui(w)->actionAbout->trigger();

        Pexa2310_parameter_t sensor;
        A::protocol(w)->getSensorParameters(&sensor);
        QCOMPARE(std::memcmp(&A::sensorParameters(w), &sensor, sizeof sensor), 0);
        AboutDialog *about = A::aboutDialog(w);
        QVERIFY(about->isVisible());
        QVERIFY(about->findChild<QWidget *>(QStringLiteral("spinBoxSensorAddress"))->isVisible());
        QVERIFY(about->findChild<QLabel *>(QStringLiteral("text_label"))
                    ->text()
                    .contains(QLatin1String("<td> Product Info  </td><td>2330 </td>")));
    }

    // A silent sensor: the box after the window's 5 s, the link stays open.
    void bootModeWithoutAcknowledgement()
    {
        W *w = m_window.get();
        Protocol *p = A::protocol(w);
        // Shorter link retries, so the queue has given up before the box.
        runInThreadAndWait(p, [p] { Pexa2310_RS232_ReadTestAccess::setCommandTimeout(p, 500); });
        m_device->setFault(0xDE, 0xFFFF, SimDevice::Fault::NoReply);
        AboutDialog *about = A::aboutDialog(w);
        QVERIFY(about->isVisible());
        QElapsedTimer clock;
        clock.start();

        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("pushButtonFirmwareUpdate")),
                          Qt::LeftButton);

        QVERIFY(A::bootModeTimer(w)->isActive());
        QCOMPARE(A::bootModeTimer(w)->interval(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(m_dialogs->messages.size(), 1, 8000);
        QVERIFY2(clock.elapsed() >= 4700, qPrintable(QString::number(clock.elapsed())));
        const DialogMessage box = m_dialogs->messages.at(0);
        QCOMPARE(box.text, QStringLiteral("No Bootmode Acknowledge from Sensor"));
        QCOMPARE(box.title, QString());
        QVERIFY(!A::bootModeTimer(w)->isActive());
        QVERIFY(requestTexts(m_sensor->requests()).contains(QStringLiteral("DE FFFF")));
        QVERIFY(p->comPortConnected.load());
        QVERIFY(!A::firmwareWindow(w));
        QCOMPARE(m_reports.size(), 1);

        m_device->clearFaults();
        runInThreadAndWait(p, [p] { Pexa2310_RS232_ReadTestAccess::setCommandTimeout(p, 2000); });
    }

    void engineeringWindowConnections_data()
    {
        addConnectionRows(engineeringRows);
    }

    void engineeringWindowConnections()
    {
        QCOMPARE(int(std::size(engineeringRows)), 40);
        QFETCH(int, row);
        QVERIFY(engineeringRows[row].disconnect(m_window.get()));
    }

    // The road ends with the port closed and the window shown, holding all
    // the main window handed it; its flash then runs the loader on that port.
    void bootModeAcknowledgedOpensTheFirmwareWindow()
    {
        W *w = m_window.get();
        Protocol *p = A::protocol(w);
        A::ui(w)->actionAbout->trigger();   // enables the button again
        // The window's own copy is what the firmware window gets.
        Pexa2310_parameter_t own = A::sensorParameters(w);
        own.serialNumber = 0xC0FFEE;
        A::sensorParametersToChange(w) = own;

        struct Snapshot {
            bool taken = false;
            bool sameBlock = false;
            bool armed = false;
            bool buttonsEnabled = false;
            bool hidden = false;
            bool timerActive = true;
        } atClose;
        QList<bool> closes;
        const QMetaObject::Connection watch = connect(w, &W::signalComPortClose, this, [&](bool showDialog) {
            closes << showDialog;
            FirmwareUpdate *f = A::firmwareWindow(w);
            if (!f)
                return;
            atClose.taken = true;
            atClose.sameBlock = std::memcmp(&f->sensorParameters, &own, sizeof own) == 0;
            atClose.armed = f->isArmed();
            atClose.buttonsEnabled = buttonsEnabled(f);
            atClose.hidden = f->isHidden();
            atClose.timerActive = A::bootModeTimer(w)->isActive();
        });

        AboutDialog *about = A::aboutDialog(w);
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("pushButtonFirmwareUpdate")),
                          Qt::LeftButton);

        QTRY_VERIFY_WITH_TIMEOUT(atClose.taken, 10000);
        disconnect(watch);
        QCOMPARE(closes, QList<bool>{false});
        QVERIFY(atClose.sameBlock);
        QVERIFY(atClose.armed);
        QVERIFY(atClose.buttonsEnabled);
        QVERIFY(atClose.hidden);
        QVERIFY(!atClose.timerActive);
        FirmwareUpdate *f = A::firmwareWindow(w);
        QVERIFY(!f->parent());
        QCOMPARE(f->comPortName(), m_sensor->slavePath());
        QCOMPARE(f->productCode(), uint32_t(kProduct));
        QCOMPARE(f->baudRate(), qint32(115200));
        QCOMPARE(int(f->deviceAddress()), int(kAddress));
        QVERIFY(!f->isFirstStageMode());

        // The port closes without the loss message; then the window shows.
        QTRY_COMPARE(m_reports.size(), 2);
        QCOMPARE(m_reports.at(1), (QVariantList{false, false}));
        QTRY_VERIFY(f->isVisible());
        QVERIFY(!f->isArmed());
        QCOMPARE(f->windowModality(), Qt::ApplicationModal);
        QVERIFY(!p->comPortConnected.load());
        QVERIFY(m_dialogs->messages.isEmpty());
        QCOMPARE(requestTexts(m_sensor->requests()).last(), QStringLiteral("DE FFFF"));

        // The sensor's bootloader has a minor version: a 3.x file, the
        // loader of the 4504 microcontroller at the sensor's port and address.
        QVERIFY(flashWith(f, QStringLiteral("Pexa-2330_v3.100.hex")));
        QCOMPARE(m_loader->recordedArguments(),
                 (QStringList{"-c", m_sensor->slavePath(), "-b", "115200", "-f", m_firmware, "-u", "-fbl", "-addr",
                              QString::number(kAddress), "-dev", "4504", "-devSize", "512"}));
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.at(0).text, QStringLiteral("<b>Repower device now  !!!<b>"));
    }

    // The menu action goes straight on, without the boot-mode command; a
    // sensor at the 2xxx default address 128 reaches the loader as 100.
    void menuActionAtAddress128()
    {
        W *w = m_window.get();
        m_sensor->setAddress(128);
        emit A::comPortDialog(w)->comPortConnectStart(m_sensor->slavePath(), BAUD115200, 128);
        QTRY_VERIFY_WITH_TIMEOUT(m_reports.size() == 3, 10000);
        QCOMPARE(m_reports.at(2), (QVariantList{true, true}));
        QTRY_VERIFY_WITH_TIMEOUT(queueIdle(), 10000);
        m_sensor->clearRequests();
        m_dialogs->messages.clear();

        A::ui(w)->actionFirmware_Update->trigger();

        QVERIFY(!A::bootModeTimer(w)->isActive());
        FirmwareUpdate *f = A::firmwareWindow(w);
        QCOMPARE(int(f->deviceAddress()), 100);
        QTRY_COMPARE(m_reports.size(), 4);
        QCOMPARE(m_reports.at(3), (QVariantList{false, false}));
        QTRY_VERIFY(f->isVisible());
        QVERIFY(!requestTexts(m_sensor->requests()).contains(QStringLiteral("DE FFFF")));
        QCOMPARE(f->comPortName(), m_sensor->slavePath());

        QVERIFY(flashWith(f, QStringLiteral("Pexa-2330_v3.100.hex")));
        const QStringList args = m_loader->recordedArguments();
        QCOMPARE(args.mid(args.indexOf(QStringLiteral("-addr")), 2), (QStringList{"-addr", "100"}));
    }

private:
    static bool buttonsEnabled(FirmwareUpdate *f)
    {
        return f->findChild<QPushButton *>(QStringLiteral("pushbuttonFirmware"))->isEnabled()
            && f->findChild<QPushButton *>(QStringLiteral("pushButtonFlashFirmware"))->isEnabled();
    }

    // Chooses a firmware file of that name and flashes it with the stand-in
    // loader in a temporary application folder; true when the run ended and
    // the window closed.
    bool flashWith(FirmwareUpdate *f, const QString &name)
    {
        m_firmware = m_files.filePath(name);
        QFile file(m_firmware);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        f->setApplicationFolder(m_files.path());
        m_loader->setScenario(QStringLiteral("normal"));
        m_dialogs->messages.clear();
        m_dialogs->answerFileName(m_firmware);
        QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("pushbuttonFirmware")), Qt::LeftButton);
        QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("pushButtonFlashFirmware")), Qt::LeftButton);
        return QTest::qWaitFor([f] { return f->isHidden(); }, 20000) && !m_loader->isRunning();
    }

    bool queueIdle()
    {
        Protocol *p = A::protocol(m_window.get());
        bool idle = false;
        runInThreadAndWait(p, [p, &idle] {
            const CommandQueue &q = Pexa2310_RS232_ReadTestAccess::queue(p);
            idle = q.pendingCount() == 0 && q.activeIndex() < 0;
        });
        return idle;
    }

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<SimSensor> m_sensor;
    std::unique_ptr<SimDevice> m_device;
    std::unique_ptr<W> m_window;
    QList<QVariantList> m_reports;
    QStringList m_connectRequests;   // what the connect asked of the sensor
    // The loader's application folder, its log and the firmware files.
    QTemporaryDir m_files;
    std::unique_ptr<StandInLoader> m_loader;
    QString m_firmware;
    QString m_home;
};

QTEST_MAIN(tst_mainwindowengineeringlink)
#include "tst_mainwindowengineeringlink.moc"
