// The main window's engineering mode and menu actions without a sensor: the
// password prompt and the toggle with their visibility and signals, every
// action that needs a connection (its box, and nothing opened or sent), the
// actions that need none, the processing-mode table, the raw-data broadcast
// switch, the About window's placeholders and the first-stage firmware road.
// The protocol object is told GUI and sensor are synchronised, so an action
// that wrongly went ahead would be seen sending its frames.
#include <QtTest>

#include <QHostAddress>
#include <QSettings>
#include <QShortcut>

#include <cstring>
#include <memory>

#include "aboutdialog.h"
#include "amplificationdialog.h"
#include "correctiondialog.h"
#include "firmwareupdate.h"
#include "mainwindowtestaccess.h"
#include "outputconfiguration.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "processingmode.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "simframe.h"

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;
using Protocol = Pexa2310_RS232_Read;

// FC and sub-code of every request frame handed to the serial thread.
QStringList requests(const QSignalSpy &spy)
{
    // One decoder is fed the recorded commands in the order they were handed over. One command may
    // add no string, one or several, so the result counts decoded frames, not signal emissions.
    QStringList out;
    simframe::RequestDecoder decoder;
    for (const QList<QVariant> &args : spy) {
        // The mask and the fixed width keep the sub-code at four hex digits: FC 0xD3 with sub-code
        // 4 becomes "D3 0004".
        for (const simframe::Frame &f : decoder.feed(args.at(0).toByteArray()))
            out << QString::asprintf("%02X %04X", f.fc, f.subCode() & 0xFFFF);
    }
    return out;
}

// Takes the first argument of each recorded emission, in order. Comparing the list checks values
// and count together: QList<bool>{true} fails if the signal came twice, with the other value, or
// not at all.
QList<bool> bools(const QSignalSpy &spy)
{
    QList<bool> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toBool();
    return out;
}

// The four signals of the engineering mode, recorded from one point on.
struct ModeSignals {
    // The spies start recording here, so a case builds this after its own preparation. The
    // password prompt emits two of these signals itself, and an earlier start would add them to
    // the result.
    explicit ModeSignals(W *w)
        : mode(w, &W::signalEngineeringMode), rs232(w, &W::signalRS232EngineeringMode),
          wechselleistung(w, &W::signalShowWechselleistung), magicIndex(w, &W::signalShowMagicIndexValue)
    {
    }
    QSignalSpy mode, rs232, wechselleistung, magicIndex;
};

// Builds a parameter block in which only product code, firmware version and serial number are set.
// It is cleared as raw memory first because the About case compares such a block byte for byte.
Pexa2310_parameter_t block(int productCode, quint16 firmwareMajor = 1)
{
    Pexa2310_parameter_t p;
    std::memset(&p, 0, sizeof p);
    p.productCode = quint16(productCode);
    p.firmwareVersion = T_VERSIONINFO{firmwareMajor, 9, 0};
    p.serialNumber = 4711;
    return p;
}

} // namespace

// The cases share one window and run in the order they are declared. init() resets the engineering
// state and the scripted dialogs, but not which windows are open: the first-stage case needs the
// About window that the case before it leaves open.
class tst_mainwindowengineering : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The guard comes first, so that Qt warnings raised while the window is being built are
        // seen too. The scripted dialogs also precede the window and outlive it in
        // cleanupTestCase(), so a prompt raised while it is built or destroyed meets a script.
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
        m_window.reset(new W);
        W *w = m_window.get();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Nothing may ever leave this machine.
        QVERIFY(A::processing(w)->setRawDataBroadcastDestination(QHostAddress(QHostAddress::LocalHost)));
        // Takes the place of a sensor's synchronisation. Commands are then allowed although no
        // port is open, so the cases can watch frames at the point where they are handed to the
        // serial thread. The flag is waited for, as it need not be set when emit returns.
        emit w->signalSynchronisationGuiHw(true);
        QTRY_VERIFY(A::protocol(w)->commandsAllowed());
        QVERIFY(!A::protocol(w)->comPortConnected.load());
    }

    void init()
    {
        // Every case starts as the program does: mode off, no password yet.
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        // The toggle takes its direction from the visibility of the menu. With the menu hidden,
        // the next call would switch the mode on and ask for the password, so the menu has to be
        // shown first.
        ui->menuEngineering->menuAction()->setVisible(true);
        w->slotEnableEngineeringModeT();   // off: clears the flag, asks nothing
        // Has to follow the toggle, because switching off leaves Output Configuration, Correction
        // and Amplification as they were. Starting from hidden, an action that is visible later
        // was shown by the case itself.
        for (QAction *a : engineeringActions())
            a->setVisible(false);
        A::forgetPassword(w);
        // Product 2310 is the default for a case. Those that depend on another model overwrite the
        // block afterwards.
        A::sensorParametersToChange(w) = block(2310);
        m_dialogs->messages.clear();
        m_dialogs->inputs.clear();
    }

    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        // The window goes first, while the dialogs and the guard still exist. The comparison that
        // follows catches warnings from its destruction, which no cleanup() would see.
        m_window.reset();
        m_dialogs.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // --- Password prompt (Ctrl+Alt+I) ------------------------------------------------

    void passwordPrompt_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("okPressed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("right") << "qz" << true << true;
        QTest::newRow("wrong case") << "QZ" << true << false;
        QTest::newRow("half wrong case") << "Qz" << true << false;
        QTest::newRow("other text") << "qzz" << true << false;
        // The prompt opens with this text already filled in, so the row stands for pressing OK
        // without typing. That has to count as a refusal.
        QTest::newRow("preset left") << "*****" << true << false;
        // Cancel outweighs the text: even the right password is refused when OK was not pressed.
        QTest::newRow("right but cancelled") << "qz" << false << false;
    }

    void passwordPrompt()
    {
        QFETCH(QString, typed);
        QFETCH(bool, okPressed);
        QFETCH(bool, accepted);
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        // A refusal must close an open menu and leave the four actions alone.
        ui->menuEngineering->menuAction()->setVisible(!accepted);
        ui->actionOutput_Configuration->setVisible(!accepted);
        ModeSignals spies(w);

        // The answer has to be scripted before the shortcut fires, because the prompt is asked and
        // answered inside the emit. The effects can be checked as soon as emit returns.
        m_dialogs->answerText(typed, okPressed);
        emit A::engineeringShortcut(w)->activated();

        QCOMPARE(m_dialogs->inputs.size(), 1);
        const ScriptedDialogs::Input asked = m_dialogs->inputs.at(0);
        QVERIFY(!asked.integer);
        QVERIFY(asked.withParent);
        QCOMPARE(asked.title, QStringLiteral("QInputDialog::getText()"));
        QCOMPARE(asked.label, QStringLiteral("Password:"));
        QCOMPARE(asked.echo, QLineEdit::Password);
        QCOMPARE(asked.presetText, QStringLiteral("*****"));
        QVERIFY(m_dialogs->messages.isEmpty());   // a refusal is not reported

        QCOMPARE(ui->menuEngineering->menuAction()->isVisible(), accepted);
        // A refusal is announced as well: both signals come exactly once and carry false. The
        // other two signals belong to the toggle and stay silent here even when the password is
        // right.
        QCOMPARE(bools(spies.mode), QList<bool>{accepted});
        QCOMPARE(bools(spies.rs232), QList<bool>{accepted});
        QCOMPARE(spies.wechselleistung.count(), 0);
        QCOMPARE(spies.magicIndex.count(), 0);
        QVERIFY(!A::engineeringMode(w));   // the toggle's flag only
        if (accepted) {
            for (QAction *a : {ui->actionAmplification, ui->actionOutput_Configuration, ui->actionCorrection,
                               ui->actionReset_Pexa})
                QVERIFY2(a->isVisible(), qPrintable(a->objectName()));
        } else {
            // The refusal is checked from both sides. Output Configuration was shown before the
            // prompt and stays shown; Correction and Reset were hidden by init() and stay hidden.
            QVERIFY(ui->actionOutput_Configuration->isVisible());
            QVERIFY(!ui->actionCorrection->isVisible());
            QVERIFY(!ui->actionReset_Pexa->isVisible());
        }
        QCOMPARE(A::passwordAccepted(w), accepted);
    }

    // The typed text never reaches the log or the settings store.
    void passwordLeavesNoTrace()
    {
        W *w = m_window.get();
        // The wrong text goes first and the right one last, so both the refusing and the accepting
        // path run, and the case ends with an accepted password.
        const QStringList typedTexts = {QStringLiteral("Zebra-Wrong-1"), QStringLiteral("qz")};
        // The message handler is a plain function pointer, so its lambda cannot capture a local
        // list; a static one can be reached without capture. It outlives the call and is therefore
        // cleared before use.
        static QStringList messages;
        messages.clear();
        // Every line the program could write, debug lines included.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.*.debug=true"));
        // While this handler is installed, messages go to the list and are not passed on to the
        // previous handler. The previous one is put back before the checks, so their own output is
        // not collected.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; });
        for (const QString &typed : typedTexts) {
            m_dialogs->answerText(typed);
            w->slotEnableEngineeringMode();
        }
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Shows that the prompt really took the typed text. Without this, finding no trace could
        // simply mean that nothing was read.
        QVERIFY(A::passwordAccepted(w));

        for (const QString &typed : typedTexts) {
            for (const QString &m : messages)
                QVERIFY2(!m.contains(typed), qPrintable(m));
        }
        QSettings settings(QStringLiteral("Talvorin GmbH"), QCoreApplication::applicationName());
        // Writes pending changes out first, so that the raw file read below holds what the program
        // has stored.
        settings.sync();
        for (const QString &key : settings.allKeys()) {
            const QString value = settings.value(key).toString();
            for (const QString &typed : typedTexts)
                QVERIFY2(!value.contains(typed) && !key.contains(typed), qPrintable(key));
        }
        // Searches the raw bytes too, beyond the keys and values QSettings hands out. Where the
        // settings are not kept in a file, as in the Windows registry, the open fails and this
        // part is skipped.
        QFile file(settings.fileName());
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            for (const QString &typed : typedTexts)
                QVERIFY(!bytes.contains(typed.toUtf8()));
        }
    }

    // --- Toggle (Ctrl+Alt+T) ------------------------------------------------------

    void toggleOn_data()
    {
        // Two columns describe the result, because the mode can be on while Correction and
        // Amplification stay hidden. When passwordBefore is true the toggle must not prompt, so
        // the answer column stays empty.
        QTest::addColumn<int>("product");
        QTest::addColumn<bool>("passwordBefore");
        QTest::addColumn<QString>("answer");   // empty: the prompt is cancelled
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("correctionAndAmplification");
        QTest::newRow("no password yet, cancelled") << 2310 << false << "" << false << false;
        QTest::newRow("no password yet, wrong case") << 2310 << false << "QZ" << false << false;
        QTest::newRow("no password yet, right") << 2310 << false << "qz" << true << true;
        QTest::newRow("2320") << 2320 << true << "" << true << true;
        QTest::newRow("2440") << 2440 << true << "" << true << true;
        QTest::newRow("9150") << 9150 << true << "" << true << true;
        QTest::newRow("8620 is no 61 GHz model") << 8620 << true << "" << true << true;
        // For these codes the mode still switches on and shows Output Configuration and Reset, but
        // not Correction and Amplification. 8620 is close in number, yet its row above expects all
        // four.
        for (int code : {8630, 8640, 8650, 8660, 8670, 8680, 8710, 8830})
            QTest::newRow(qPrintable(QString::number(code))) << code << true << "" << true << false;
    }

    void toggleOn()
    {
        QFETCH(int, product);
        QFETCH(bool, passwordBefore);
        QFETCH(QString, answer);
        QFETCH(bool, on);
        QFETCH(bool, correctionAndAmplification);
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        A::sensorParametersToChange(w) = block(product);
        // The password is accepted through the real prompt, then its visible effects are undone:
        // with the menu hidden the toggle will switch on, and with the actions hidden their return
        // is the toggle's work. The recorded prompt is dropped so that the expected count is 0.
        if (passwordBefore) {
            m_dialogs->answerText(QStringLiteral("qz"));
            w->slotEnableEngineeringMode();
            ui->menuEngineering->menuAction()->setVisible(false);
            for (QAction *a : engineeringActions())
                a->setVisible(false);
            m_dialogs->inputs.clear();
        } else if (!answer.isEmpty()) {
            // An empty answer scripts nothing, and the prompt then behaves as cancelled.
            m_dialogs->answerText(answer);
        }
        ModeSignals spies(w);

        emit A::toggleShortcut(w)->activated();

        QCOMPARE(m_dialogs->inputs.size(), passwordBefore ? 0 : 1);
        QCOMPARE(ui->menuEngineering->menuAction()->isVisible(), on);
        QCOMPARE(A::engineeringMode(w), on);
        QCOMPARE(ui->actionOutput_Configuration->isVisible(), on);
        QCOMPARE(ui->actionReset_Pexa->isVisible(), on);
        QCOMPARE(ui->actionCorrection->isVisible(), correctionAndAmplification);
        QCOMPARE(ui->actionAmplification->isVisible(), correctionAndAmplification);
        // Switching on does not bring channels 5 and 8 back; init() hid them and they stay hidden.
        for (QAction *a : {ui->actionUse_channel_5, ui->actionUse_channel_8})
            QVERIFY(!a->isVisible());
        if (on) {
            // Also holds for the row that types the password on the way: prompt and toggle
            // together announce the mode once, not twice. The loop uses pointers because a
            // QSignalSpy, being a QObject, cannot be copied.
            for (QSignalSpy *s : {&spies.mode, &spies.rs232, &spies.wechselleistung, &spies.magicIndex})
                QCOMPARE(bools(*s), QList<bool>{true});
        } else {
            // Refused as at the password prompt.
            QCOMPARE(bools(spies.mode), QList<bool>{false});
            QCOMPARE(bools(spies.rs232), QList<bool>{false});
            QCOMPARE(spies.wechselleistung.count(), 0);
        }
    }

    void toggleOffHidesMenuResetAndChannels5to8()
    {
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        m_dialogs->answerText(QStringLiteral("qz"));
        w->slotEnableEngineeringModeT();
        QVERIFY(A::engineeringMode(w));
        QAction *const channels[] = {ui->actionUse_channel_1, ui->actionUse_channel_2, ui->actionUse_channel_3,
                                     ui->actionUse_channel_4, ui->actionUse_channel_5, ui->actionUse_channel_6,
                                     ui->actionUse_channel_7, ui->actionUse_channel_8};
        // Shown by hand after switching on, since the toggle does not show them. Only channels
        // that are visible now can prove which ones the switch-off hides.
        for (QAction *a : channels)
            a->setVisible(true);
        A::forgetPassword(w);   // turning off never asks, whatever was accepted
        m_dialogs->inputs.clear();
        ModeSignals spies(w);

        emit A::toggleShortcut(w)->activated();

        QVERIFY(m_dialogs->inputs.isEmpty());
        QVERIFY(!ui->menuEngineering->menuAction()->isVisible());
        QVERIFY(!A::engineeringMode(w));
        QVERIFY(!ui->actionReset_Pexa->isVisible());
        // These three keep their own visibility; they go out of reach only because the menu that
        // holds them is hidden. Reset is hidden on its own account as well.
        QVERIFY(ui->actionOutput_Configuration->isVisible());
        QVERIFY(ui->actionCorrection->isVisible());
        QVERIFY(ui->actionAmplification->isVisible());
        // Indexes 0 to 3 are channels 1 to 4 and stay visible; indexes 4 to 7 are channels 5 to 8
        // and are hidden.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(channels[i]->isVisible(), i < 4);
        for (QSignalSpy *s : {&spies.mode, &spies.rs232, &spies.wechselleistung, &spies.magicIndex})
            QCOMPARE(bools(*s), QList<bool>{false});
    }

    // Accepted once, the toggle asks no more in this run, even after a
    // later refusal has closed the menu.
    void passwordHoldsForTheRun()
    {
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        m_dialogs->answerText(QStringLiteral("qz"));
        w->slotEnableEngineeringMode();
        w->slotEnableEngineeringModeT();   // menu shown: off
        QVERIFY(!ui->menuEngineering->menuAction()->isVisible());
        w->slotEnableEngineeringModeT();   // on, without asking
        QVERIFY(ui->menuEngineering->menuAction()->isVisible());
        QVERIFY(A::engineeringMode(w));
        QCOMPARE(m_dialogs->inputs.size(), 1);

        // A later refusal closes the menu but takes back neither the accepted password nor the
        // toggle's flag. That leaves the flag on with the menu hidden, and the next toggle follows
        // the menu, so it switches on again instead of off.
        m_dialogs->answerText(QStringLiteral("no"));
        w->slotEnableEngineeringMode();
        QVERIFY(!ui->menuEngineering->menuAction()->isVisible());
        QVERIFY(A::engineeringMode(w));    // the prompt leaves the toggle's flag
        w->slotEnableEngineeringModeT();   // menu hidden: on again, no prompt
        // The two prompts are those of the two direct password calls; the three toggles added
        // none.
        QCOMPARE(m_dialogs->inputs.size(), 2);
        QVERIFY(ui->menuEngineering->menuAction()->isVisible());
    }

    // The slot the product setup calls opens nothing without a password.
    void directSwitchNeedsAnAcceptedPassword()
    {
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        ModeSignals before(w);
        // This overload sets the given state instead of flipping the current one. Without an
        // accepted password it does nothing at all: no prompt, nothing shown and no mode signal.
        w->slotEnableEngineeringModeT(true);
        QVERIFY(m_dialogs->inputs.isEmpty());   // never a prompt from a setup
        QVERIFY(!ui->menuEngineering->menuAction()->isVisible());
        QVERIFY(!ui->actionReset_Pexa->isVisible());
        QCOMPARE(before.mode.count(), 0);

        m_dialogs->answerText(QStringLiteral("qz"));
        w->slotEnableEngineeringMode();
        ui->menuEngineering->menuAction()->setVisible(false);
        // A second set of spies, because the prompt just answered has emitted the mode signal
        // itself. These record only the two direct switches that follow.
        ModeSignals spies(w);
        w->slotEnableEngineeringModeT(true);
        QVERIFY(ui->menuEngineering->menuAction()->isVisible());
        for (QAction *a : {ui->actionAmplification, ui->actionOutput_Configuration, ui->actionCorrection,
                           ui->actionReset_Pexa})
            QVERIFY(a->isVisible());
        QCOMPARE(bools(spies.magicIndex), QList<bool>{true});
        // The direct switch shows the menu and sends the signals but leaves the toggle's own flag
        // alone, so the flag does not tell whether the menu is open.
        QVERIFY(!A::engineeringMode(w));

        w->slotEnableEngineeringModeT(false);
        QVERIFY(!ui->menuEngineering->menuAction()->isVisible());
        QCOMPARE(bools(spies.wechselleistung), (QList<bool>{true, false}));
    }

    // The real key chord reaches the toggle from the window.
    void toggleByKeyboard()
    {
        W *w = m_window.get();
        w->activateWindow();
        // A window shortcut answers only while its window is active, and activation is up to the
        // window system, so it is waited for rather than assumed.
        QTRY_VERIFY(w->isActiveWindow());
        m_dialogs->answerText(QStringLiteral("qz"));
        QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(A::ui(w)->menuEngineering->menuAction()->isVisible());
        QVERIFY(A::engineeringMode(w));
        // The second press finds the menu shown and switches off, which asks nothing, so one
        // scripted answer is enough for both.
        QTest::keyClick(w, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
        QVERIFY(!A::ui(w)->menuEngineering->menuAction()->isVisible());
    }

    // --- Actions that need a connection --------------------------------------------

    void needsConnection_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("icon");
        // The engineering window's box is the only one with an icon. The icon travels as an int so
        // that the test table needs no metatype for the enum.
        QTest::newRow("engineering window") << "actionPEXA2310_Engineering" << int(QMessageBox::Information);
        QTest::newRow("detection maxima") << "actionActivate_DetectionMaximaAlgorithm" << int(QMessageBox::NoIcon);
        QTest::newRow("output configuration") << "actionOutput_Configuration" << int(QMessageBox::NoIcon);
        QTest::newRow("correction") << "actionCorrection" << int(QMessageBox::NoIcon);
        QTest::newRow("amplification") << "actionAmplification" << int(QMessageBox::NoIcon);
        QTest::newRow("firmware update") << "actionFirmware_Update" << int(QMessageBox::NoIcon);
    }

    void needsConnection()
    {
        QFETCH(QString, action);
        QFETCH(int, icon);
        W *w = m_window.get();
        Ui_Pexa2310_main *ui = A::ui(w);
        auto *a = w->findChild<QAction *>(action);
        QVERIFY(a);
        a->setVisible(true);
        // The firmware window is created once and then kept, so the check below compares with the
        // pointer found here instead of expecting null.
        FirmwareUpdate *const firmwareBefore = A::firmwareWindow(w);
        QSignalSpy frames(A::protocol(w), &Protocol::signalCommandQueueAddCommand);
        QSignalSpy detection(w, &W::signalDetectionProcessing);
        QSignalSpy close(w, &W::signalComPortClose);
        // Started for every row to show the order inside the firmware action: it stops the timer
        // before it finds the connection missing. The other actions must leave the timer running.
        A::bootModeTimer(w)->start(W::BootModeTimeoutMs);   // the firmware action stops it first

        a->trigger();

        QCOMPARE(m_dialogs->messages.size(), 1);
        const DialogMessage box = m_dialogs->messages.at(0);
        QCOMPARE(box.text, QStringLiteral("COM Port is not connected"));
        QCOMPARE(box.title, QString());
        QCOMPARE(int(box.icon), icon);
        QCOMPARE(requests(frames), QStringList());
        QCOMPARE(detection.count(), 0);
        QCOMPARE(close.count(), 0);
        QVERIFY(!A::engineeringWindow(w));
        QCOMPARE(A::firmwareWindow(w), firmwareBefore);
        QVERIFY(!A::outputDialog(w)->isVisible());
        QVERIFY(!A::correctionDialog(w)->isVisible());
        QVERIFY(!A::amplification(w)->isVisible());
        QVERIFY(!ui->actionActivate_DetectionMaximaAlgorithm->isChecked());
        QCOMPARE(A::bootModeTimer(w)->isActive(), action != QLatin1String("actionFirmware_Update"));
        // Stopped for the rows that left it running, so that it cannot expire in the middle of a
        // later case.
        A::bootModeTimer(w)->stop();
    }

    // Reset and EEPROM go out without the check (the command methods guard).
    void resetAndEepromNeedNoBox()
    {
        W *w = m_window.get();
        QSignalSpy frames(A::protocol(w), &Protocol::signalCommandQueueAddCommand);
        A::ui(w)->actionReset_Pexa->trigger();
        // A disabled button ignores mouse clicks, and no sensor is connected to enable this one.
        // It is disabled again right after the click for the cases that follow.
        A::ui(w)->writeEEProm_Button->setEnabled(true);
        QTest::mouseClick(A::ui(w)->writeEEProm_Button, Qt::LeftButton);
        A::ui(w)->writeEEProm_Button->setEnabled(false);
        QVERIFY(m_dialogs->messages.isEmpty());
        QCOMPARE(frames.count(), 2);
        // Frames are recorded in the order of the clicks, so entry 0 is the reset and entry 1 the
        // EEPROM write. Each must decode to exactly one frame.
        simframe::RequestDecoder decoder;
        const QList<simframe::Frame> reset = decoder.feed(frames.at(0).at(0).toByteArray());
        const QList<simframe::Frame> eeprom = decoder.feed(frames.at(1).at(0).toByteArray());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(eeprom.size(), 1);
        QCOMPARE(int(reset.at(0).fc), 0xBC);
        QCOMPARE(int(eeprom.at(0).fc), 0xDF);
        QCOMPARE(eeprom.at(0).data, QByteArray(1, char(0x04)));
    }

    // --- Processing switches ------------------------------------------------------

    void processingModeTable_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("firmwareMajor");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("fftLength");
        // For 2310, 2320 and 2330 the firmware decides the length: major versions 0 and 1 give
        // 1024, while 2 and 7 give 2048. The kind stays 0 in these rows.
        QTest::newRow("2320 firmware 1.x") << true << 2320 << 1 << 0 << 1024;
        QTest::newRow("2310 firmware 0.x") << true << 2310 << 0 << 0 << 1024;
        QTest::newRow("2330 firmware 2.x") << true << 2330 << 2 << 0 << 2048;
        QTest::newRow("2310 firmware 7.x") << true << 2310 << 7 << 0 << 2048;
        QTest::newRow("2340") << true << 2340 << 1 << 3 << 256;
        QTest::newRow("2440") << true << 2440 << 3 << 2 << 2048;
        // Kind 8 with length 0 is the result for off. It stands for products without a mode, for
        // code 0, and for an unchecked switch even where the product has a mode, as with 2320 and
        // 2440.
        QTest::newRow("2390 off") << true << 2390 << 1 << 8 << 0;
        QTest::newRow("8650 off") << true << 8650 << 1 << 8 << 0;
        QTest::newRow("code 0 off") << true << 0 << 1 << 8 << 0;
        QTest::newRow("unchecked 2320") << false << 2320 << 1 << 8 << 0;
        QTest::newRow("unchecked 2440") << false << 2440 << 1 << 8 << 0;
    }

    void processingModeTable()
    {
        QFETCH(bool, checked);
        QFETCH(int, product);
        QFETCH(int, firmwareMajor);
        QFETCH(int, kind);
        QFETCH(int, fftLength);
        const ProcessingMode mode = processingModeFor(checked, product, firmwareMajor);
        QCOMPARE(int(mode.kind), kind);
        QCOMPARE(int(mode.fftLength), fftLength);
    }

    // The action hands the parameter copy's product and firmware to the thread.
    void processingSwitchReachesTheThread()
    {
        W *w = m_window.get();
        QAction *action = A::ui(w)->actionActivate_signal_processing_debugging;
        // The signal tells whether a mode was set up. The list is read without waiting, so the
        // action has to reach the processing object before trigger() returns.
        QSignalSpy initialised(A::processing(w), &Pexa2310_Thread_Processing::signalProcessingInitialised);
        A::sensorParametersToChange(w) = block(2320, 1);
        action->trigger();
        QVERIFY(action->isChecked());
        A::sensorParametersToChange(w) = block(2380, 1);
        // setChecked() changes the mark without emitting triggered(), so it adds no entry. The
        // list therefore has three values: true for 2320, false for 2380 and false for unchecking.
        action->setChecked(false);
        action->trigger();   // checked again, but 2380 has no mode
        action->trigger();   // unchecked
        QCOMPARE(bools(initialised), (QList<bool>{true, false, false}));
    }

    void rawDataBroadcast()
    {
        W *w = m_window.get();
        QAction *action = A::ui(w)->actionActivate_Rax_Data_Broadcast;
        Pexa2310_Thread_Processing *proc = A::processing(w);
        QCOMPARE(proc->rawDataBroadcastDestination(), QHostAddress(QHostAddress::LocalHost));

        action->trigger();   // the port prompt is cancelled
        QCOMPARE(m_dialogs->inputs.size(), 1);
        const ScriptedDialogs::Input asked = m_dialogs->inputs.at(0);
        QVERIFY(asked.integer);
        QVERIFY(!asked.withParent);
        QCOMPARE(asked.title, QStringLiteral("Choose portnumber"));
        QCOMPARE(asked.label, QStringLiteral("portNumber: "));
        QCOMPARE(asked.presetValue, 45454);
        QCOMPARE(asked.minimum, 0);
        QCOMPARE(asked.maximum, 65535);
        QCOMPARE(asked.step, 1);
        QVERIFY(!proc->rawDataBroadcastEnabled());
        // trigger() has already set the check mark when the prompt appears, so cancelling has to
        // take it back; otherwise the menu would show a broadcast that is not running.
        QVERIFY(!action->isChecked());

        m_dialogs->answerInt(50123);
        action->trigger();
        QVERIFY(action->isChecked());
        QVERIFY(proc->rawDataBroadcastEnabled());
        QCOMPARE(proc->rawDataBroadcastPort(), quint16(50123));

        action->trigger();
        QVERIFY(!action->isChecked());
        QVERIFY(!proc->rawDataBroadcastEnabled());
        // Still two prompts, the cancelled one and the answered one: switching off asks for no
        // port.
        QCOMPARE(m_dialogs->inputs.size(), 2);
    }

    // --- About and the first-stage road -------------------------------------------

    void aboutWithoutSensorShowsPlaceholdersOnly()
    {
        W *w = m_window.get();
        // The values differ from the placeholders, 2330 against 9999 and serial number 4711
        // against 0, so any of them slipping into the text would be noticed.
        Pexa2310_parameter_t own = block(2330, 1);
        own.bootloaderVersion = T_VERSIONINFO{1, 2, 1};
        A::sensorParametersToChange(w) = own;

        A::ui(w)->actionAbout->trigger();

        AboutDialog *about = A::aboutDialog(w);
        QVERIFY(about->isVisible());
        const QString text = about->findChild<QLabel *>(QStringLiteral("text_label"))->text();
        for (const char *cell : {"<td> Bootloader  </td><td>0 </td>", "<td width=50% > Firmware  </td><td>0.000 </td>",
                                 "<td> DSP Hardware  </td><td>0.0 </td>", "<td> RFE Hardware  </td><td>0.0 </td>",
                                 "<td> Product Info  </td><td>9999 </td>", "<td> Serial Number  </td><td>0 </td>"})
            QVERIFY2(text.contains(QLatin1String(cell)), cell);
        QVERIFY(!about->findChild<QWidget *>(QStringLiteral("spinBoxSensorAddress"))->isVisible());
        // Showing the placeholders must not write them into the window's own parameter block, so
        // the whole block is compared, not just the fields shown.
        QCOMPARE(std::memcmp(&A::sensorParameters(w), &own, sizeof own), 0);
        QVERIFY(m_dialogs->messages.isEmpty());
    }

    // Without a connection the About window's button takes the first stage,
    // asking no password; the window is made once, armed in first-stage
    // mode, and shows itself when the port reports closed.
    void firstStageRoadNeedsNoConnection()
    {
        W *w = m_window.get();
        AboutDialog *about = A::aboutDialog(w);
        // Relies on the previous case having left the About window open; run alone, this case
        // stops here.
        QVERIFY(about->isVisible());
        QSignalSpy close(w, &W::signalComPortClose);
        auto *button = about->findChild<QPushButton *>(QStringLiteral("pushButtonFirmwareUpdate"));
        QVERIFY(button->isEnabled());
        bool armedAtClose = false;
        bool firstStageAtClose = false;
        // Looks at the firmware window at the very moment the close is requested, because it has
        // to be armed before the port can report closed. The lambda refers to locals of this case,
        // hence the disconnect further down.
        const QMetaObject::Connection watch = connect(w, &W::signalComPortClose, this, [&] {
            FirmwareUpdate *f = A::firmwareWindow(w);
            armedAtClose = f && f->isArmed() && f->isHidden();
            firstStageAtClose = f && f->isFirstStageMode();
        });

        QTest::mouseClick(button, Qt::LeftButton);

        QVERIFY(!button->isEnabled());
        FirmwareUpdate *firmware = A::firmwareWindow(w);
        QVERIFY(firmware);
        // Without a parent, Qt's parent-child deletion does not cover this window and it does not
        // close along with the main window as a child would.
        QVERIFY(!firmware->parent());
        QVERIFY(armedAtClose);
        QVERIFY(firstStageAtClose);
        QCOMPARE(firmware->baudRate(), A::protocol(w)->baudRate());
        QCOMPARE(int(firmware->deviceAddress()), 100);
        QCOMPARE(bools(close), QList<bool>{false});
        // The window appears only after the closed report has come back, so it is waited for.
        // Showing itself uses up the arming but keeps first-stage mode.
        QTRY_VERIFY(firmware->isVisible());
        QVERIFY(firmware->isFirstStageMode());
        QVERIFY(!firmware->isArmed());
        for (const char *name : {"comboBoxSensor", "comboBoxComPort", "pushbuttonFirmware", "pushButtonFlashFirmware"})
            QVERIFY2(firmware->findChild<QWidget *>(QLatin1String(name))->isEnabled(), name);
        QVERIFY(m_dialogs->messages.isEmpty());
        QVERIFY(m_dialogs->inputs.isEmpty());
        // Closed without a run: the reminder, and first-stage mode ends.
        QVERIFY(firmware->close());
        QCOMPARE(m_dialogs->messages.size(), 1);
        QCOMPARE(m_dialogs->messages.at(0).text,
                 QStringLiteral("<b>Please repower your device to disable the firmware update mode<b>"));
        QVERIFY(!firmware->isFirstStageMode());
        m_dialogs->messages.clear();

        // The menu action takes the same road as the button and must reuse the existing window,
        // with first-stage mode switched on again after the close above ended it.
        A::ui(w)->actionFirst_Stage_Firmware_Update->trigger();
        disconnect(watch);
        QCOMPARE(A::firmwareWindow(w), firmware);
        QVERIFY(firstStageAtClose);
        QTRY_VERIFY(firmware->isVisible());
        QVERIFY(firmware->isFirstStageMode());
        QVERIFY(m_dialogs->inputs.isEmpty());
        firmware->close();
        about->close();
        // Closing without a run brings the reminder up again, so it is dropped here.
        m_dialogs->messages.clear();
    }

private:
    // The four actions of the mode and channels 5 to 8, which init() hides before a case. Channels
    // 1 to 4 are left out because switching the mode off does not hide them.
    QList<QAction *> engineeringActions()
    {
        Ui_Pexa2310_main *ui = A::ui(m_window.get());
        return {ui->actionAmplification, ui->actionOutput_Configuration, ui->actionCorrection, ui->actionReset_Pexa,
                ui->actionUse_channel_5, ui->actionUse_channel_6, ui->actionUse_channel_7, ui->actionUse_channel_8};
    }

    // Members are destroyed in reverse order: window, dialogs, guard. That matches
    // cleanupTestCase() and still applies to the guard when a failed comparison there returns
    // before resetting it.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<W> m_window;
};

// Creates the application object before the test object, which the widgets built in initTestCase()
// need, and then runs the private slots in the order of declaration.
QTEST_MAIN(tst_mainwindowengineering)
#include "tst_mainwindowengineering.moc"
