// The engineering window's frame on a headless protocol object: every control
// is wired by name to a slot of its own; without a connected sensor no control
// queues anything (the serial-number read excepted) and the lamp stays black;
// the "Command Status" and "Error Management" buttons queue their frames with
// the brackets of their methods; the lamp and the command name follow every
// reported command, whoever sent it; self-test and blockage results show in hex.
#include <QtTest>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>

#include "engineeringwindowfixture.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"

namespace {

using buildertest::Acquisition;
using buildertest::describe;
using buildertest::Expect;
using buildertest::NoSubCode;
using buildertest::request;
using F = EngineeringWindowFixture;

// The controls connected by name besides the 94 push buttons.
const char *const otherByName[][2] = {
    {"checkBox_Enable_Oversampling", "toggled(bool)"},
    {"checkBox", "stateChanged(int)"},
    {"doubleSpinBox_fCenter", "valueChanged(double)"},
    {"doubleSpinBox_fSweep", "valueChanged(double)"},
    {"doubleSpinBox_fShift", "valueChanged(double)"},
};

// One button, by object name, and the frames a single press must queue.
struct StatusRow {
    const char *button;
    QList<Expect> expect;
};

// Status buttons and what they queue with the acquisition stopped or running.
const QList<StatusRow> &statusRows()
{
    // Unlike a plain entry, one with an Acquisition value can expect different frames in the
    // stopped and the running variant; expected() works that out from the flag it is given.
    // pushButton_30 and pushButton_Reset must queue the very same frame.
    static const QList<StatusRow> rows = {
        {"buttonCommandStart", {Expect(0xD1, 0x0000)}},
        {"pushButton_19", {Expect(0xD1, 0x0001)}},
        {"pushButton_20", {Expect(0xD1, 0x0002, {}, 60000, 3, Acquisition::StopFirst)}},
        {"pushButton_21", {Expect(0xD1, 0x0003, {}, 5000, 3, Acquisition::StartFirst)}},
        {"pushButton_30", {Expect(0xBC, NoSubCode, QByteArray::fromHex("0001"))}},
        {"pushButton_Reset", {Expect(0xBC, NoSubCode, QByteArray::fromHex("0001"))}},
        {"pushButtonreadErrorBuffer", {Expect(0xDE, 0x0001, {}, 20000, 3, Acquisition::WhenRunning)}},
        {"pushButtonresetErrorBuffer", {Expect(0xDE, 0x0000, {}, 20000, 3, Acquisition::WhenRunning)}},
    };
    return rows;
}

} // namespace

// A new window per test, with the warning guard and the dialog script shared by all of them. A
// test therefore fails on an unexpected Qt warning or message box too, even if its own checks
// pass.
class tst_engineeringcommandstatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
    }

    void cleanup()
    {
        // Checked after each data row, so a warning or a message box is charged to the row that
        // caused it.
        QCOMPARE(m_guard->caught(), QStringList());
        QCOMPARE(m_dialogs->messages.size(), 0);
    }

    void cleanupTestCase()
    {
        // Taken down in the reverse order of their creation, so the warning guard is still there
        // while the dialog script goes.
        m_dialogs.reset();
        m_guard.reset();
    }

    void everyControlHasItsSlot()
    {
        F f;
        const QList<QPushButton *> buttons = f.window.findChildren<QPushButton *>();
        // The exact number makes a button added to or removed from the form fail here until the
        // count is brought up to date.
        QCOMPARE(buttons.size(), 94);
        // Disconnecting succeeds only for a connection that connectSlotsByName made.
        for (QPushButton *b : buttons) {
            // The leading 1 is what the SLOT() macro would put before the signature, and the 2
            // further down is that of SIGNAL(). They are written by hand because the names are
            // known only at run time.
            const QByteArray slot = "1on_" + b->objectName().toLatin1() + "_clicked()";
            // This check consumes the connection: afterwards the button no longer reaches its
            // slot, so this fixture serves for nothing but the counting.
            QVERIFY2(QObject::disconnect(b, SIGNAL(clicked()), &f.window, slot.constData()), slot.constData());
        }
        for (const auto &row : otherByName) {
            QObject *sender = f.find<QWidget>(row[0]);
            const QByteArray signal = QByteArray("2") + row[1];
            const QByteArray slot = "1on_" + QByteArray(row[0]) + "_" + row[1];
            QVERIFY2(QObject::disconnect(sender, signal.constData(), &f.window, slot.constData()),
                     slot.constData());
        }

        // 143 slots of the window's own and the threshold slot the main window connects.
        const QMetaObject *mo = &Pexa2310_EngineeringCommands::staticMetaObject;
        int signalCount = 0, slotCount = 0, formSlots = 0;
        // Starting at methodOffset() leaves out the methods inherited from the base classes.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() == QMetaMethod::Signal)
                ++signalCount;
            else if (m.methodType() == QMetaMethod::Slot && !(m.attributes() & QMetaMethod::Cloned)) {
                // Clones are the extra entries moc writes for default arguments; counting them
                // would list one slot several times.
                ++slotCount;
                formSlots += m.name().startsWith("on_");
            }
        }
        QCOMPARE(signalCount, 2);
        QCOMPARE(slotCount, 144);
        // The 94 push buttons and the 5 controls of otherByName. With the two checks above, a form
        // slot without a control fails here.
        QCOMPARE(formSlots, 99);
    }

    // With the connected flag clear (but GUI and sensor synchronised, so the
    // command methods would send), no control sends and nothing is shown.
    void guardedControlsDoNothingUnconnected()
    {
        F f;
        f.setConnected(false);
        f.builder.clearRecords();
        // These two signals leave the window without passing through the frame queue, so they are
        // watched separately.
        QSignalSpy modulation(&f.window, &Pexa2310_EngineeringCommands::signalModulationTypeChanged);
        QSignalSpy baudRate(&f.window, &Pexa2310_EngineeringCommands::signalComPortChangeBaudRate);

        for (QPushButton *b : f.window.findChildren<QPushButton *>()) {
            const QString name = b->objectName();
            if (name == QLatin1String("pushButtonGetSerialNumbers") || name == QLatin1String("pushButtonSetSerialNumbers"))
                continue;   // sent without the window's test
            b->click();
            // The queue is emptied after each button, so a failure names the one that sent
            // something.
            QVERIFY2(f.builder.take().isEmpty(), qPrintable(name));
        }
        // Toggled twice, so the slot sees both states.
        f.find<QCheckBox>("checkBox_Enable_Oversampling")->toggle();
        f.find<QCheckBox>("checkBox_Enable_Oversampling")->toggle();
        // valueChanged comes only with a real change, so 2.5 has to differ from the value each box
        // starts with, or the slots would not run.
        for (const char *box : {"doubleSpinBox_fCenter", "doubleSpinBox_fSweep", "doubleSpinBox_fShift"})
            f.find<QDoubleSpinBox>(box)->setValue(2.5);

        QCOMPARE(describe(f.builder.take()), describe({}));
        // Goes further than the empty queue: the protocol object must not have emitted any of the
        // recorded signals either.
        QCOMPARE(f.builder.emittedSignals(), QList<QByteArray>());
        QCOMPARE(modulation.count(), 0);
        QCOMPARE(baudRate.count(), 0);
        QCOMPARE(f.lampColour(), QColor(Qt::black));
        // The starting text; it changes when a command is reported, not when a button is pressed.
        QCOMPARE(f.find<QLabel>("label_CommandName")->text(), QStringLiteral("invalid"));
    }

    void serialNumbersSkipTheWindowsTest()
    {
        F f;
        f.setConnected(false);
        f.click("pushButtonGetSerialNumbers");
        const quint8 a = f.builder.deviceAddress();
        // One press gives three requests in this order, without a stop or start around them.
        QCOMPARE(describe(f.builder.take()),
                 describe({{request(a, 0xD2, 0x0000, {}), buildertest::NormalTimeoutMs, 3},
                           {request(a, 0xD2, 0x0014, {}), buildertest::NormalTimeoutMs, 3},
                           {request(a, 0xD2, 0x0015, {}), buildertest::NormalTimeoutMs, 3}}));

        // The command methods still refuse while GUI and sensor are not synchronised.
        f.builder.closeGuard();
        f.click("pushButtonGetSerialNumbers");
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    // The Quelt switch sends nothing, connected or not.
    void enableShowsTheQueltGroupSilently()
    {
        F f;
        f.setConnected(true);
        f.builder.clearRecords();
        QGroupBox *quelt = f.find<QGroupBox>("groupBox_24");
        // The window is not shown in this test, so isVisible() would be false either way;
        // isHidden() tells whether the group itself was hidden.
        QVERIFY(quelt->isHidden());
        f.click("checkBox");
        QVERIFY(!quelt->isHidden());
        f.click("checkBox");
        QVERIFY(quelt->isHidden());
        QCOMPARE(describe(f.builder.take()), describe({}));
        QCOMPARE(f.builder.emittedSignals(), QList<QByteArray>());
    }

    // Read before the guard, sent only when connected: RAM, then EEPROM.
    void slopeAndOffsetNeedAConnection()
    {
        F f;
        // Set while unconnected and not set again: the second press must send these same numbers,
        // -5 as fffb and 300 as 012c.
        f.find<QSpinBox>("spinBox_temperatureSlope")->setValue(-5);
        f.find<QSpinBox>("spinBox_temperatureOffset")->setValue(300);
        f.setConnected(false);
        f.click("pushButton_writeSlopeAndOffset");
        // Neither of the two frames may slip out; a press without a link is dropped and not kept
        // for later.
        QCOMPARE(describe(f.builder.take()), describe({}));

        f.setConnected(true);
        f.click("pushButton_writeSlopeAndOffset");
        QCOMPARE(describe(f.builder.take()),
                 describe(f.builder.expected({Expect(0xD7, 0x0217, QByteArray::fromHex("00fffb012c")),
                                              Expect(0xD7, 0x0217, QByteArray::fromHex("01fffb012c"))},
                                             false)));
    }

    void statusButtons_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("running");
        // Every button is run twice, as "buttonCommandStart/stopped" and
        // "buttonCommandStart/running", and the row is passed as an index into the shared table.
        for (int i = 0; i < statusRows().size(); ++i) {
            const QByteArray name = statusRows().at(i).button;
            QTest::newRow((name + "/stopped").constData()) << i << false;
            QTest::newRow((name + "/running").constData()) << i << true;
        }
    }

    void statusButtons()
    {
        QFETCH(int, row);
        QFETCH(bool, running);
        const StatusRow &r = statusRows().at(row);
        F f;
        f.setConnected(true);
        f.builder.setRunning(running);
        // Clears whatever connecting and setting the state left behind, so the comparison holds
        // the frames of the press alone.
        f.builder.clearRecords();

        f.click(r.button);

        QCOMPARE(describe(f.builder.take()), describe(f.builder.expected(r.expect, running)));
        // Only a report of the link changes the lamp.
        QCOMPARE(f.lampColour(), QColor(Qt::black));
    }

    // A poll request of the live view, which this window never sends.
    void lampFollowsEveryReport()
    {
        F f;
        // The window did not queue this frame, so the lamp and the name can only follow from the
        // report itself.
        const QByteArray poll = request(f.builder.deviceAddress(), 0xDC, NoSubCode, {});
        QLabel *name = f.find<QLabel>("label_CommandName");
        QCOMPARE(f.lampColour(), QColor(Qt::black));

        emit f.link().signalCommandSuccess(poll);
        QCOMPARE(name->text(), QStringLiteral("get RawData"));
        QCOMPARE(f.lampColour(), QColor(Qt::green));
        // Looks at the painted pixel as well, since a stored colour alone would not show that the
        // lamp is drawn with it.
        QVERIFY(lampCentreIs(f, Qt::green));

        emit f.link().signalCommandFailed(poll);
        QCOMPARE(name->text(), QStringLiteral("get RawData"));
        QCOMPARE(f.lampColour(), QColor(Qt::red));
        QVERIFY(lampCentreIs(f, Qt::red));

        // Goes from red back to green with a new name, so a failure does not stick and the name is
        // taken from the frame reported last.
        emit f.link().signalCommandSuccess(request(f.builder.deviceAddress(), 0xD1, 0x0002, {}));
        QCOMPARE(name->text(), QStringLiteral("Selftest"));
        QCOMPARE(f.lampColour(), QColor(Qt::green));
        QVERIFY(!f.lamp()->isCheckable());
        // A lower limit for the lamp in both directions, so that a layout cannot squeeze it out of
        // sight.
        QVERIFY(f.lamp()->minimumSize().width() >= 25 && f.lamp()->minimumSize().height() >= 25);
    }

    void resultsInHex_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        // At least two digits are shown, so 0 becomes "0x00"; longer values are not cut, and
        // letters are in lower case.
        QTest::newRow("0") << 0 << "0x00";
        QTest::newRow("18") << 18 << "0x12";
        QTest::newRow("0x1F4") << 0x1F4 << "0x1f4";
        // A negative result appears as its 32-bit two's complement: -2 is fffffffe.
        QTest::newRow("-2") << -2 << "0xfffffffe";
    }

    void resultsInHex()
    {
        QFETCH(int, result);
        QFETCH(QString, text);
        F f;
        emit f.link().signalSelfTest(result);
        QCOMPARE(f.find<QLabel>("labelSelfTest")->text(), text);
        // Still the starting text: the self-test result must not reach the label of the blockage.
        QCOMPARE(f.find<QLabel>("labelBlockage")->text(), QStringLiteral("invalid"));
        emit f.link().signalBlockage(result);
        QCOMPARE(f.find<QLabel>("labelBlockage")->text(), text);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

private:
    static bool lampCentreIs(F &f, Qt::GlobalColor colour)
    {
        // grab() renders the widget even if the window was not shown.
        const QImage image = f.lamp()->grab().toImage();
        // The centre is taken from the size of the image, not of the widget, so it stays right on
        // displays with a scale factor.
        const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
        const QColor want(colour);
        // Each channel may be off by up to 59, which leaves room for shading: for pure green, (10,
        // 200, 0) passes and (0, 190, 0) does not.
        const bool ok = qAbs(c.red() - want.red()) < 60 && qAbs(c.green() - want.green()) < 60
            && qAbs(c.blue() - want.blue()) < 60;
        // QVERIFY reports just a false result, so the colour that was found is written out here.
        if (!ok)
            qWarning("lamp centre %s", qPrintable(c.name()));
        return ok;
    }

    std::unique_ptr<QtWarningGuard> m_guard;
    // Declared after the guard, so it is also destroyed before it if cleanupTestCase() has not
    // emptied both.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Provides the QApplication and the main function; the .moc include below supplies the meta-object
// code for the class defined in this .cpp file.
QTEST_MAIN(tst_engineeringcommandstatus)
#include "tst_engineeringcommandstatus.moc"
