// COM port dialog: the form, the port list filter, the checks of Connect in
// their order, the result display, the change-baud-rate mode and the family
// presets. Ports come from a fake enumerator; boxes from the scripted seam.
#include <QtTest>

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

#include "comport_dialog.h"
#include "qledindicator.h"
#include "scripteddialogs.h"
#include "serialportenumerator.h"

namespace {

// Hands the dialog a port list the test controls. ports() returns whatever list holds at the time
// of the call, so a test can change list between two refreshes. The dialog gets only a pointer, so
// each test declares the fake before the dialog and it is destroyed after it.
class FakePorts : public SerialPortEnumerator
{
public:
    QList<SerialPortEntry> list;
    QList<SerialPortEntry> ports() const override { return list; }
};

// "name|friendly name" per entry keeps the data rows readable.
QList<SerialPortEntry> entries(const QStringList &rows)
{
    QList<SerialPortEntry> out;
    for (const QString &row : rows) {
        // Only the first bar splits a row. "COM3|Silicon Labs" has bar = 4 and gives "COM3" and
        // "Silicon Labs"; "ttyS0|" gives an empty friendly name; a row without a bar gives -1 and
        // becomes the name as a whole.
        const int bar = row.indexOf(QLatin1Char('|'));
        out.append({bar < 0 ? row : row.left(bar), bar < 0 ? QString() : row.mid(bar + 1)});
    }
    return out;
}

// Returns the texts in index order, so comparing the result with a list checks the order and the
// count of the items too.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Warnings that mean a form slot or a connection is not wired.
QStringList wiringWarnings;
// Null until initTestCase has installed the handler, and possibly after it, hence the check before
// the call.
QtMessageHandler previousHandler = nullptr;

// Passes each message on first, so the normal test output stays complete, and then keeps a copy of
// those that cleanup has to fail on.
void recordWiringWarnings(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (previousHandler)
        previousHandler(type, context, text);
    // Qt reports a failed string-based connect, or an on_..._clicked slot without a matching
    // widget, only as a warning at run time. The build and the rest of the test would not notice
    // it.
    if (type == QtWarningMsg
        && (text.contains(QLatin1String("QObject::connect")) || text.contains(QLatin1String("connectSlotsByName"))))
        wiringWarnings << text;
}

// Renders the widget to an image and reads its middle pixel, away from the border. The midpoint is
// taken from the image and not from the widget, so it also holds on a scaled display. A 25 by 25
// image is read at (12, 12).
QColor ledCentre(QWidget *led)
{
    const QImage image = led->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

// Every test builds its own dialog on the stack, so no mode, log text or port list carries over to
// the next one. What does outlive a test is the list of wiring warnings, which cleanup reads.
class tst_comport_dialog : public QObject
{
    Q_OBJECT

    template <typename T>
    static T *child(QWidget *dialog, const char *name)
    {
        // Both the type and the object name must match. A miss ends the whole run through qFatal,
        // so callers use the pointer without a null check.
        T *w = dialog->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }

    // A dialog connected to ttyUSB0 and closed again, as after a user's Connect.
    static void connectOnce(COMPort_Dialog &dialog)
    {
        // The click starts the attempt and the direct slot call plays the part of the serial side,
        // so no real port is opened. The dialog closes itself a moment later, and the wait keeps
        // the event loop running until it has.
        dialog.show();
        child<QPushButton>(&dialog, "COMPortOpen_pushButton")->click();
        dialog.slotComPortConnected(true, true);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
    }

private slots:
    void initTestCase()
    {
        // QSignalSpy can only record argument types known to the meta-object system, so this has
        // to run before the first spy on comPortConnectStart is made.
        qRegisterMetaType<BaudRateType>("BaudRateType");
        previousHandler = qInstallMessageHandler(recordWiringWarnings);
    }

    void cleanup()
    {
        // Runs after each test function and each data row. The list is not emptied here, so one
        // wiring warning also fails the tests that follow; the first failure is the one that shows
        // where it came from.
        QVERIFY2(wiringWarnings.isEmpty(), qPrintable(wiringWarnings.join('\n')));
    }

    void formHasItsNamesTextsAndOrder()
    {
        COMPort_Dialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("COM Port Configuration"));
        QVERIFY(!dialog.windowIcon().isNull());
        // An icon reports only the sizes it really holds, so both pictures must be in the icon
        // file; one picture scaled on demand would not be enough.
        QVERIFY(dialog.windowIcon().availableSizes().contains(QSize(16, 16)));
        QVERIFY(dialog.windowIcon().availableSizes().contains(QSize(32, 32)));

        // Every widget of the form is a named direct child, created in this order.
        const QStringList order = {
            "COMPort_comboBox", "label_PortNr", "BaudRate_comboBox", "label_Baudrate",
            "spinBoxDeviceAddress", "label_DeviceAddress", "comPortLED", "COMPortInfo_textBox",
            "COMPortOpen_pushButton", "COMPortRefresh_pushButton", "COMPortCancle_pushButton",
            "label_Heading", "line", "label_Product",
            "radio2XXX", "push2XXX", "radio2330", "push2330", "radio2440", "push2440",
            "radio8XXX", "push8XXX", "radio8650", "push8650", "radio8680", "push8680", "label_Logo"};
        QStringList names;
        // children() keeps the order of creation as long as nothing is raised or lowered, which is
        // why the dialog is read before it is shown. Sibling order also sets which widget is
        // painted on top. Layouts, timers and other non-widgets are skipped, while a widget
        // without a name would show up as an empty string and fail the comparison.
        for (QObject *o : dialog.children())
            if (o->isWidgetType())
                names << o->objectName();
        QCOMPARE(names, order);

        QCOMPARE(child<QLabel>(&dialog, "label_PortNr")->text(), QStringLiteral("Port Nr."));
        QCOMPARE(child<QLabel>(&dialog, "label_Baudrate")->text(), QStringLiteral("Baudrate"));
        QCOMPARE(child<QLabel>(&dialog, "label_DeviceAddress")->text(), QStringLiteral("Device Address"));
        QCOMPARE(child<QLabel>(&dialog, "label_Heading")->text(), QStringLiteral("Select Serial Interface"));
        QCOMPARE(child<QLabel>(&dialog, "label_Product")->text(), QStringLiteral("Please select your Product"));

        auto *baud = child<QComboBox>(&dialog, "BaudRate_comboBox");
        // Other tests pick a rate by its index in this list, for example 0 for 9600, 4 for 115200
        // and 5 for 230400. Inserting or moving an entry means changing their rows too.
        QCOMPARE(items(baud), QStringList({"9600", "19200", "38400", "57600", "115200", "230400", "256000"}));
        QCOMPARE(baud->currentIndex(), 4);

        auto *address = child<QSpinBox>(&dialog, "spinBoxDeviceAddress");
        // The range admits address 1, although Connect refuses it. That refusal is tested in
        // connectChecksInOrder.
        QCOMPARE(address->minimum(), 0);
        QCOMPARE(address->maximum(), 255);
        QCOMPARE(address->value(), 128);
        QCOMPARE(address->toolTip(), QStringLiteral("device address for RS485 communication - default address = 128"));

        auto *led = child<QLedIndicator>(&dialog, "comPortLED");
        QCOMPARE(led->minimumSize(), QSize(25, 25));
        // The lamp only displays a result, so a user's click must not toggle it.
        QVERIFY(!led->isCheckable());
        QVERIFY(child<QTextEdit>(&dialog, "COMPortInfo_textBox")->isReadOnly());

        QCOMPARE(child<QPushButton>(&dialog, "COMPortOpen_pushButton")->text(), QStringLiteral("Connect"));
        QCOMPARE(child<QPushButton>(&dialog, "COMPortRefresh_pushButton")->text(), QStringLiteral("Refresh"));
        // The object name is used exactly as spelled here, by child() and by the widget list
        // above, so renaming the button means changing every one of these places.
        QCOMPARE(child<QPushButton>(&dialog, "COMPortCancle_pushButton")->text(), QStringLiteral("Close"));

        // One radio can stand for two products: the 8650 entry carries both names, separated by a
        // line break.
        const struct { const char *radio, *push, *text; } families[] = {
            {"radio2XXX", "push2XXX", "Pexa-2XXX"}, {"radio2330", "push2330", "Pexa-2330"},
            {"radio2440", "push2440", "Pexa-2440"}, {"radio8XXX", "push8XXX", "Pexa-8XXX"},
            {"radio8650", "push8650", "Pexa-8650\nPexa-8660"}, {"radio8680", "push8680", "Pexa-8680"}};
        for (const auto &f : families) {
            QCOMPARE(child<QRadioButton>(&dialog, f.radio)->text(), QString::fromLatin1(f.text));
            auto *push = child<QPushButton>(&dialog, f.push);
            // The loop is not data-driven, so the button's name is passed as the message to tell
            // which family failed.
            QVERIFY2(push->isFlat(), f.push);
            QVERIFY2(!push->icon().isNull(), f.push);
        }

        const QLabel *logo = child<QLabel>(&dialog, "label_Logo");
        QVERIFY(!logo->pixmap(Qt::ReturnByValue).isNull());
    }

    void picturesAreInTheResources_data()
    {
        QTest::addColumn<QString>("path");
        // Reading an .ico also needs Qt's ICO image plugin at run time. Without it the image is
        // null, just as if the resource were missing.
        QTest::newRow("icon") << ":/pictures/Pexa.ico";
        QTest::newRow("2XXX") << ":/pictures/2XXX.png";
        QTest::newRow("2440") << ":/pictures/2440.png";
        QTest::newRow("8XXX") << ":/pictures/8XXX.png";
        QTest::newRow("logo") << ":/pictures/Logo Pexa cmyk.png";
    }

    void picturesAreInTheResources()
    {
        QFETCH(QString, path);
        COMPort_Dialog dialog; // registers the resources
        // Loading a QImage decodes the picture, so a damaged file fails here as well as a missing
        // one.
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }

    void portListFiltersAndPrefers_data()
    {
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("connectEnabled");

        // ttyS0 is dropped. Both remaining ports have a preferred friendly name, and the later
        // one, ttyUSB0, becomes current.
        QTest::newRow("filter and preference")
            << QStringList{"COM3|Silicon Labs", "ttyS0|", "ttyUSB0|FTDI"}
            << QStringList{"COM3", "ttyUSB0"} << "ttyUSB0" << true;
        // With nothing to list, the box shows a placeholder instead of staying empty, and Connect
        // is disabled so that the placeholder cannot be used as a port name.
        QTest::newRow("no port") << QStringList{} << QStringList{"----"} << "----" << false;
        // The filter looks at the port name alone, so a preferred friendly name does not save
        // ttyS0 or pts/3. It is also case-sensitive: com4 and ttyusb0 are refused where COM4 and
        // ttyUSB0 would be listed.
        QTest::newRow("none passes the filter")
            << QStringList{"ttyS0|Silicon Labs", "pts/3|FTDI", "com4|", "ttyusb0|"}
            << QStringList{"----"} << "----" << false;
        // None of these friendly names is a preferred one, so the first listed port is current.
        QTest::newRow("linux adapters, no preference")
            << QStringList{"ttyACM0|Arduino", "ttyAMA0|", "ttyUSB1|Prolific"}
            << QStringList{"ttyACM0", "ttyAMA0", "ttyUSB1"} << "ttyACM0" << true;
        // COM1 is preferred first and then replaced by COM3, whose friendly name only has to
        // contain "Silicon Labs". COM4 comes later still but has no friendly name, so it changes
        // nothing.
        QTest::newRow("last preferred wins")
            << QStringList{"COM1|FTDI", "COM2|", "COM3|Silicon Labs CP210x", "COM4|"}
            << QStringList{"COM1", "COM2", "COM3", "COM4"} << "COM3" << true;
        QTest::newRow("preference is case-sensitive")
            << QStringList{"COM1|", "COM2|ftdi cable", "COM3|silicon"}
            << QStringList{"COM1", "COM2", "COM3"} << "COM1" << true;
    }

    void portListFiltersAndPrefers()
    {
        QFETCH(QStringList, ports);
        QFETCH(QStringList, listed);
        QFETCH(QString, current);
        QFETCH(bool, connectEnabled);

        FakePorts fake;
        // The first refresh puts a port into the box and the log that the second list no longer
        // has. If either were only appended to, COM9 or "stale" would still be found at the end.
        fake.list = entries({"COM9|stale"});
        COMPort_Dialog dialog(nullptr, &fake);
        dialog.refreshPortList();
        fake.list = entries(ports);
        // The Refresh button lists again from scratch.
        child<QPushButton>(&dialog, "COMPortRefresh_pushButton")->click();

        auto *list = child<QComboBox>(&dialog, "COMPort_comboBox");
        QCOMPARE(items(list), listed);
        QCOMPARE(list->currentText(), current);
        QCOMPARE(child<QPushButton>(&dialog, "COMPortOpen_pushButton")->isEnabled(), connectEnabled);
        QVERIFY(!child<QTextEdit>(&dialog, "COMPortInfo_textBox")->toPlainText().contains("stale"));
    }

    void portListLogsEachPort()
    {
        FakePorts fake;
        fake.list = entries({"COM3|Silicon Labs", "ttyS0|", "ttyUSB0|FTDI"});
        COMPort_Dialog dialog(nullptr, &fake);
        dialog.refreshPortList();
        // Each listed port gives its name, its friendly name and a dashed line, with a blank line
        // between two ports. The filtered ttyS0 must leave no trace in the log either.
        QCOMPARE(child<QTextEdit>(&dialog, "COMPortInfo_textBox")->toPlainText(),
                 QStringLiteral("COM3\nSilicon Labs\n------------------------------\n\n"
                                "ttyUSB0\nFTDI\n------------------------------\n"));
    }

    void withoutEnumeratorTheListIsEmpty()
    {
        COMPort_Dialog dialog;
        // A dialog without an enumerator has to treat a refresh as "no port found" and not fail on
        // the missing object.
        dialog.refreshPortList();
        QCOMPARE(items(child<QComboBox>(&dialog, "COMPort_comboBox")), QStringList{"----"});
        QVERIFY(!child<QPushButton>(&dialog, "COMPortOpen_pushButton")->isEnabled());
    }

    void connectChecksInOrder_data()
    {
        QTest::addColumn<QString>("family");  // radio checked beforehand, or empty
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("baudIndex");
        QTest::addColumn<int>("icon");         // QMessageBox::Icon of the refusal, NoIcon = passes
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("staysOnTop");
        QTest::addColumn<int>("rate");         // emitted rate when it passes

        // NoIcon marks the rows that pass. This works because every refusal has a real icon,
        // Warning or Critical.
        const int pass = QMessageBox::NoIcon;
        const QString address1 = "Device Address 1 is not allowed!";
        const QString not8xxx = "Baudrate not supported from Pexa-8XXX!";
        const QString not8650 = "Baudrate not supported from Pexa-8650 or Pexa-8660!";

        // This row breaks two rules at once: address 1, and 19200 for the 8650. Getting the
        // address text shows that the address is checked first and that only one box appears.
        QTest::newRow("address 1 before the family check")
            << "radio8650" << 1 << 1 << int(QMessageBox::Warning) << "Connect" << address1 << false << 0;
        QTest::newRow("address 1 alone")
            << "" << 1 << 4 << int(QMessageBox::Warning) << "Connect" << address1 << false << 0;
        // Addresses 0 and 2 are the neighbours of the refused 1, and 255 is the top of the range.
        // Together they show that 1 is a single exception and not a lower limit.
        QTest::newRow("address 0") << "" << 0 << 4 << pass << "" << "" << false << 115200;
        QTest::newRow("address 2") << "" << 2 << 0 << pass << "" << "" << false << 9600;
        QTest::newRow("address 255") << "" << 255 << 1 << pass << "" << "" << false << 19200;
        QTest::newRow("38400") << "" << 128 << 2 << pass << "" << "" << false << 38400;
        QTest::newRow("57600") << "" << 128 << 3 << pass << "" << "" << false << 57600;
        QTest::newRow("8XXX 9600")
            << "radio8XXX" << 100 << 0 << int(QMessageBox::Critical) << "Pexa-GUI" << not8xxx << true << 0;
        // The 8680 shares the rule and the wording of the 8XXX, including the box that stays on
        // top.
        QTest::newRow("8680 9600")
            << "radio8680" << 101 << 0 << int(QMessageBox::Critical) << "Pexa-GUI" << not8xxx << true << 0;
        QTest::newRow("8XXX 19200") << "radio8XXX" << 100 << 1 << pass << "" << "" << false << 19200;
        QTest::newRow("2330 9600") << "radio2330" << 128 << 0 << pass << "" << "" << false << 9600;
        QTest::newRow("8650 9600")
            << "radio8650" << 100 << 0 << int(QMessageBox::Critical) << "Pexa-GUI" << not8650 << false << 0;
        QTest::newRow("8650 19200")
            << "radio8650" << 100 << 1 << int(QMessageBox::Critical) << "Pexa-GUI" << not8650 << false << 0;
        // Index 4 is the highest rate refused for the 8650 and index 5, 230400, the lowest
        // accepted, so this row and the next pin the limit from both sides.
        QTest::newRow("8650 115200")
            << "radio8650" << 100 << 4 << int(QMessageBox::Critical) << "Pexa-GUI" << not8650 << false << 0;
        QTest::newRow("8650 230400") << "radio8650" << 100 << 5 << pass << "" << "" << false << 230400;
        QTest::newRow("8650 256000") << "radio8650" << 100 << 6 << pass << "" << "" << false << 256000;
    }

    void connectChecksInOrder()
    {
        QFETCH(QString, family);
        QFETCH(int, address);
        QFETCH(int, baudIndex);
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(bool, staysOnTop);
        QFETCH(int, rate);

        ScriptedDialogs boxes;
        FakePorts fake;
        fake.list = entries({"COM1|", "ttyUSB0|FTDI"});
        COMPort_Dialog dialog(nullptr, &fake);
        dialog.refreshPortList();
        if (!family.isEmpty())
            child<QRadioButton>(&dialog, family.toLatin1().constData())->setChecked(true);
        // Set after the radio, so the row's values hold whatever checking the radio did.
        // setChecked() does not emit clicked(), so the on_radio..._clicked presets stay out of it.
        child<QSpinBox>(&dialog, "spinBoxDeviceAddress")->setValue(address);
        child<QComboBox>(&dialog, "BaudRate_comboBox")->setCurrentIndex(baudIndex);

        // Both signals are watched, because outside the change-baud-rate mode the same button must
        // never emit the change signal.
        QSignalSpy start(&dialog, &COMPort_Dialog::comPortConnectStart);
        QSignalSpy change(&dialog, &COMPort_Dialog::signalComPortChangeBaudRate);
        auto *open = child<QPushButton>(&dialog, "COMPortOpen_pushButton");
        auto *refresh = child<QPushButton>(&dialog, "COMPortRefresh_pushButton");
        auto *close = child<QPushButton>(&dialog, "COMPortCancle_pushButton");
        open->click();
        QCOMPARE(change.count(), 0);

        if (icon == QMessageBox::NoIcon) {
            QVERIFY(boxes.messages.isEmpty());
            QCOMPARE(start.count(), 1);
            // COM1 comes first in the list, but the FTDI friendly name makes ttyUSB0 current, and
            // the current port is the one sent.
            QCOMPARE(start.at(0).at(0).toString(), QStringLiteral("ttyUSB0"));
            QCOMPARE(int(start.at(0).at(1).value<BaudRateType>()), rate);
            QCOMPARE(int(start.at(0).at(2).value<ushort>()), address);
            // All three buttons stay locked until slotComPortConnected delivers a result, so no
            // second attempt can start meanwhile.
            QVERIFY(!open->isEnabled());
            QVERIFY(!refresh->isEnabled());
            QVERIFY(!close->isEnabled());
        } else {
            QCOMPARE(start.count(), 0);
            QCOMPARE(boxes.messages.size(), 1);
            const DialogMessage &m = boxes.messages.constFirst();
            QCOMPARE(int(m.icon), icon);
            QCOMPARE(m.title, title);
            QCOMPARE(m.text, text);
            QCOMPARE(m.staysOnTop, staysOnTop);
            // After a refusal no result will ever arrive to unlock the buttons, so they have to be
            // usable at once for the user to correct the input.
            QVERIFY(open->isEnabled());
            QVERIFY(refresh->isEnabled());
            QVERIFY(close->isEnabled());
        }
    }

    // The Qt boxes themselves: the window icon comes from the dialog, and
    // the 8XXX refusal stays on top.
    void realBoxesCarryIconAndStayOnTop_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("staysOnTop");
        QTest::newRow("address 1") << "" << 1 << "Device Address 1 is not allowed!" << false;
        QTest::newRow("8XXX 9600") << "radio8XXX" << 100 << "Baudrate not supported from Pexa-8XXX!" << true;
    }

    void realBoxesCarryIconAndStayOnTop()
    {
        QFETCH(QString, family);
        QFETCH(int, address);
        QFETCH(QString, text);
        QFETCH(bool, staysOnTop);

        // refreshPortList() is left out on purpose: without an enumerator it would disable
        // Connect, and the click below would do nothing.
        COMPort_Dialog dialog;
        if (!family.isEmpty())
            child<QRadioButton>(&dialog, family.toLatin1().constData())->setChecked(true);
        child<QSpinBox>(&dialog, "spinBoxDeviceAddress")->setValue(address);
        child<QComboBox>(&dialog, "BaudRate_comboBox")->setCurrentIndex(0);
        dialog.show();

        QString shownText;
        bool onTop = false;
        qint64 iconKey = 0;
        QTimer poll;
        // The box runs its own event loop inside the click on Connect, so only a timer can reach
        // it. Everything is copied out before Ok is pressed, because the box may be gone
        // afterwards.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            poll.stop();
            shownText = box->text();
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            // Copies of one QIcon share a cache key, so equal keys prove that the box got the
            // dialog's own icon, without comparing pixels.
            iconKey = box->windowIcon().cacheKey();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        QTimer deadline;  // never leave a box open if it fails to show
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, this, [] {
            // Closes whatever is modal, including a widget that is no QMessageBox and that the
            // poll therefore passes over. shownText is then still empty and the test fails instead
            // of hanging.
            if (QWidget *w = QApplication::activeModalWidget())
                w->close();
        });
        deadline.start(5000);

        // Returns only once the box has been closed by one of the two timers, so the captured
        // values are complete on the next line.
        child<QPushButton>(&dialog, "COMPortOpen_pushButton")->click();
        QCOMPARE(shownText, text);
        QCOMPARE(onTop, staysOnTop);
        QCOMPARE(iconKey, dialog.windowIcon().cacheKey());
    }

    void failureKeepsDialogOpenWithRedLed()
    {
        FakePorts fake;
        fake.list = entries({"ttyUSB0|FTDI"});
        COMPort_Dialog dialog(nullptr, &fake);
        dialog.refreshPortList();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *led = child<QLedIndicator>(&dialog, "comPortLED");
        const QColor before = ledCentre(led);  // dark green until a result
        QVERIFY(before.green() > 40 && before.red() < 20);

        child<QPushButton>(&dialog, "COMPortOpen_pushButton")->click();
        dialog.slotComPortConnected(false, true);

        // The exact match also shows that the port listing written by refreshPortList() was
        // cleared when the attempt began.
        QCOMPARE(child<QTextEdit>(&dialog, "COMPortInfo_textBox")->toPlainText(),
                 QStringLiteral("Connection to +++ ttyUSB0 +++\n----- NOT SUCCESSFUL -----\n"));
        const QColor red = ledCentre(led);
        // Limits instead of one exact colour leave room for shading in the lamp, while the dark
        // green seen before the result would still fail.
        QVERIFY2(red.red() > 180 && red.green() < 40, qPrintable(red.name()));
        QVERIFY(child<QPushButton>(&dialog, "COMPortOpen_pushButton")->isEnabled());
        QVERIFY(child<QPushButton>(&dialog, "COMPortRefresh_pushButton")->isEnabled());
        QVERIFY(child<QPushButton>(&dialog, "COMPortCancle_pushButton")->isEnabled());

        // Still open once a dialog that succeeded at the same time has closed.
        COMPort_Dialog reference(nullptr, &fake);
        reference.refreshPortList();
        reference.show();
        // This second dialog serves as a clock. When its delayed close has happened, a close
        // wrongly started by the earlier failure would have happened too, so the first dialog
        // being visible means none was pending.
        reference.slotComPortConnected(true, true);
        QTRY_VERIFY_WITH_TIMEOUT(!reference.isVisible(), 3000);
        QVERIFY(dialog.isVisible());
    }

    void successShowsGreenAndClosesShortlyAfter()
    {
        FakePorts fake;
        fake.list = entries({"COM7|Silicon Labs"});
        COMPort_Dialog dialog(nullptr, &fake);
        dialog.refreshPortList();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        child<QPushButton>(&dialog, "COMPortOpen_pushButton")->click();

        QElapsedTimer clock;
        // Started before the slot is called, so the measured time includes the whole closing
        // delay.
        clock.start();
        dialog.slotComPortConnected(true, true);
        QCOMPARE(child<QTextEdit>(&dialog, "COMPortInfo_textBox")->toPlainText(),
                 QStringLiteral("Connection to +++ COM7 +++\n----- SUCCESSFUL -----\n"));
        const QColor green = ledCentre(child<QLedIndicator>(&dialog, "comPortLED"));
        QVERIFY2(green.green() > 180 && green.red() < 40, qPrintable(green.name()));
        // The slot must not close the dialog itself but only schedule it, otherwise the user would
        // never see the green lamp and the text.
        QVERIFY(dialog.isVisible());
        QVERIFY(child<QPushButton>(&dialog, "COMPortOpen_pushButton")->isEnabled());

        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
        // The lower limit keeps the result on screen for at least a quarter of a second; the
        // timeout above is the upper limit.
        QVERIFY2(clock.elapsed() >= 250, qPrintable(QString::number(clock.elapsed())));
    }

    void closeButtonCloses()
    {
        COMPort_Dialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        child<QPushButton>(&dialog, "COMPortCancle_pushButton")->click();
        QVERIFY(!dialog.isVisible());
    }

    void changeBaudRateNeedsConnection()
    {
        FakePorts fake;
        fake.list = entries({"ttyUSB0|FTDI"});
        COMPort_Dialog dialog(nullptr, &fake);
        dialog.refreshPortList();
        dialog.setChangeBaudRateMode();
        // Before a successful connection the call has no effect at all: the dialog is not shown
        // and the heading stays as it was.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(child<QLabel>(&dialog, "label_Heading")->text(), QStringLiteral("Select Serial Interface"));

        // A failed connection does not enable it either.
        dialog.show();
        child<QPushButton>(&dialog, "COMPortOpen_pushButton")->click();
        dialog.slotComPortConnected(false, true);
        // A failure leaves the dialog open, so it has to be closed first. Otherwise the visibility
        // check below could not tell whether setChangeBaudRateMode() had shown it.
        dialog.close();
        dialog.setChangeBaudRateMode();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(child<QPushButton>(&dialog, "COMPortOpen_pushButton")->text(), QStringLiteral("Connect"));
    }

    void changeBaudRateModeAndReturnOnHide()
    {
        FakePorts fake;
        fake.list = entries({"COM1|", "ttyUSB0|FTDI"});
        COMPort_Dialog dialog(nullptr, &fake);
        dialog.refreshPortList();
        // The mode needs an earlier success, so this has to come before setChangeBaudRateMode().
        connectOnce(dialog);

        auto *heading = child<QLabel>(&dialog, "label_Heading");
        auto *list = child<QComboBox>(&dialog, "COMPort_comboBox");
        auto *open = child<QPushButton>(&dialog, "COMPortOpen_pushButton");
        auto *refresh = child<QPushButton>(&dialog, "COMPortRefresh_pushButton");
        auto *close = child<QPushButton>(&dialog, "COMPortCancle_pushButton");
        auto *log = child<QTextEdit>(&dialog, "COMPortInfo_textBox");
        auto *led = child<QLedIndicator>(&dialog, "comPortLED");

        dialog.setChangeBaudRateMode();
        QVERIFY(dialog.isVisible());
        QCOMPARE(heading->text(), QStringLiteral("Change Baudrate"));
        // Only the connected port is left and the box is locked, because the rate can be changed
        // on the open connection only. COM1 is gone from the list.
        QCOMPARE(items(list), QStringList{"ttyUSB0"});
        QVERIFY(!list->isEnabled());
        // isHidden() asks whether the button itself was hidden. isVisible() would also be false
        // whenever the dialog is closed, which would make the matching check after the close below
        // useless.
        QVERIFY(refresh->isHidden());
        QCOMPARE(open->text(), QStringLiteral("Change Baudrate"));
        // The lamp was green after connectOnce(), so entering the mode has to reset it.
        const QColor red = ledCentre(led);
        QVERIFY2(red.red() > 180 && red.green() < 40, qPrintable(red.name()));

        child<QComboBox>(&dialog, "BaudRate_comboBox")->setCurrentIndex(5);
        // Created after connectOnce(), so its connection is not counted and start stays at 0 until
        // the end of the test.
        QSignalSpy start(&dialog, &COMPort_Dialog::comPortConnectStart);
        QSignalSpy change(&dialog, &COMPort_Dialog::signalComPortChangeBaudRate);
        open->click();
        QCOMPARE(start.count(), 0);
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.at(0).at(0).toUInt(), 230400u);
        QVERIFY(!open->isEnabled());
        QVERIFY(!close->isEnabled());

        // A failed change keeps the mode, with its own two buttons back.
        dialog.slotComPortConnected(false, true);
        // Only the latest attempt is in the log. The retry below is compared in full as well, so
        // each click has to clear the text of the one before.
        QCOMPARE(log->toPlainText(), QStringLiteral("Changing Baudrate +++ ttyUSB0 +++\n----- NOT SUCCESSFUL -----\n"));
        QVERIFY(open->isEnabled());
        QVERIFY(close->isEnabled());
        QVERIFY(dialog.isVisible());
        QCOMPARE(open->text(), QStringLiteral("Change Baudrate"));

        // Retried with success: the dialog closes and hiding restores mode 0.
        open->click();
        QCOMPARE(change.count(), 2);
        dialog.slotComPortConnected(true, false);
        QCOMPARE(log->toPlainText(), QStringLiteral("Changing Baudrate +++ ttyUSB0 +++\n----- SUCCESSFUL -----\n"));
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
        QCOMPARE(heading->text(), QStringLiteral("Select Serial Interface"));
        QVERIFY(list->isEnabled());
        QVERIFY(!refresh->isHidden());
        QCOMPARE(open->text(), QStringLiteral("Connect"));
        // Hiding empties the log too, so the next opening does not show the old result.
        QCOMPARE(log->toPlainText(), QString());

        // Back in mode 0, Connect starts a connection again.
        dialog.refreshPortList();
        dialog.show();
        open->click();
        // The first connection signal seen by this spy, while the change count stays at 2: the
        // button has really gone back to its old job and not just to its old label.
        QCOMPARE(start.count(), 1);
        QCOMPARE(change.count(), 2);
    }

    void presets_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("baud");
        QTest::newRow("2XXX") << "2XXX" << 128 << "115200";
        QTest::newRow("2330") << "2330" << 128 << "9600";
        QTest::newRow("2440") << "2440" << 128 << "57600";
        QTest::newRow("8XXX") << "8XXX" << 100 << "115200";
        QTest::newRow("8650") << "8650" << 100 << "230400";
        QTest::newRow("8680") << "8680" << 101 << "115200";
    }

    void presets()
    {
        QFETCH(QString, family);
        QFETCH(int, address);
        QFETCH(QString, baud);

        COMPort_Dialog dialog;
        dialog.show();
        auto *spin = child<QSpinBox>(&dialog, "spinBoxDeviceAddress");
        auto *rate = child<QComboBox>(&dialog, "BaudRate_comboBox");
        auto *radio = child<QRadioButton>(&dialog, ("radio" + family).toLatin1().constData());
        auto *push = child<QPushButton>(&dialog, ("push" + family).toLatin1().constData());
        // Puts the form in a state no preset produces: address 7 and index 6, 256000. The maximum
        // of 50 matters most, since a preset that set 128 without raising it first would be
        // clamped to 50.
        auto scramble = [&] {
            spin->setMaximum(50);
            spin->setValue(7);
            rate->setCurrentIndex(6);
        };

        // A radio slot called with false changes nothing.
        scramble();
        // The slot is called by its name, such as on_radio2330_clicked. invokeMethod() returns
        // false if there is no such slot taking a bool, so a renamed slot fails here.
        QVERIFY(QMetaObject::invokeMethod(&dialog, ("on_radio" + family + "_clicked").toLatin1().constData(),
                                          Q_ARG(bool, false)));
        QCOMPARE(spin->value(), 7);
        QCOMPARE(rate->currentIndex(), 6);

        // A real mouse event makes the button emit clicked(true), which the preset slots listen
        // to. setChecked() would not emit it.
        QTest::mouseClick(radio, Qt::LeftButton);
        QVERIFY(radio->isChecked());
        QCOMPARE(spin->maximum(), 255);
        QCOMPARE(spin->value(), address);
        QCOMPARE(rate->currentText(), baud);

        // The picture button does the same and checks its radio.
        scramble();
        // The radio is still checked from the click above, so another one is selected first;
        // otherwise the check after the push would prove nothing. 2XXX cannot be its own
        // alternative and uses 8680.
        child<QRadioButton>(&dialog, family == "2XXX" ? "radio8680" : "radio2XXX")->setChecked(true);
        QTest::mouseClick(push, Qt::LeftButton);
        QVERIFY(radio->isChecked());
        QCOMPARE(spin->maximum(), 255);
        QCOMPARE(spin->value(), address);
        QCOMPARE(rate->currentText(), baud);
    }
};

// Widgets need a QApplication, which this macro creates because QtWidgets is in use. The moc
// include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_comport_dialog)
#include "tst_comport_dialog.moc"
