// The firmware-update window without a loader run: its form, the setters and
// the two modes, the file choice and the file check, the progress rule, the
// result and repower boxes, and the close, hide and show handlers with their
// reminder. Boxes and file dialogs go through the scripted dialog seam.
#include <QtTest>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <cstring>
#include <memory>

#include "firmwareupdate.h"
#include "firmwareupdatetestaccess.h"
#include "firmwarewindowtest.h"
#include "qtwarningguard.h"

namespace {

using A = FirmwareUpdateTestAccess;

// These texts are compared whole with what the window shows, tags, spaces and line breaks
// included, so a change of wording in the window needs the same change here.
const QString kReminder = QStringLiteral("<b>Please repower your device to disable the firmware update mode<b>");
// Goes with return code 1 in fileCheck, as kNo2xxx does: no version could be read from the name.
// The other refusal texts go with code 2, a version or hardware that does not fit.
const QString kNo8xxx =
    QStringLiteral("Can't determine firmware file version! File has to be like: Pexa-8630_v0.XXX.hex");
const QString kDeprecated =
    QStringLiteral("Firmware update for depricated DSP Hardware REV.3 or lower no longer supported");
const QString kRev4 = QStringLiteral("This firmware file is not compatible with the DSP Hardware REV.4 or higher");
const QString kNo2xxx =
    QStringLiteral("Can't determine firmware file version! File has to be like: Pexa-2XXX_v0.XXX.hex");
const QString kV2 = QStringLiteral(
    "This firmware file is not compatible with this DSP Hardware\n Only firmware versions v2.000 or higher are supported");
const QString kV3 = QStringLiteral(
    "This firmware file is not compatible with this DSP Hardware.\n Only firmware version v3.000 or higher are supported");
const QString kV1 = QStringLiteral(
    "This firmware file is not compatible with this DSP Hardware\n Only firmware versions v1.x are supported");
// Put into the output text before the check runs. Getting it back shows that an accepted file
// leaves the text alone, which an empty start value could not tell from a text that was cleared.
const QString kUntouched = QStringLiteral("untouched");

// Reads the entries from top to bottom, so one comparison covers their number, text and order.
QStringList items(const QComboBox *box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Each test builds its own window on the stack and drives it through setters, slots and mouse
// clicks. Results are read from the widgets, found by object name, from the getters, from the test
// access class for private state, and from the boxes recorded in the dialog seam. The three
// members below are replaced around each test and each data row, so no answer, box or file carries
// over.
class tst_firmwareupdatewindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> guard;
    // Scripts and records the dialogs. A file answer must be given before the click that opens the
    // dialog, and it serves one dialog: in fileChoice the third click has no answer left and
    // counts as cancelled.
    std::unique_ptr<WatchedDialogs> dialogs;
    std::unique_ptr<QTemporaryDir> files;

    // A firmware file that exists, by name.
    QString file(const QString &name)
    {
        const QString path = files->filePath(name);
        QFile f(path);
        // Opening for writing creates an empty file, which is enough because the tests using it
        // depend on its name and existence. qFatal ends the run at once: QVERIFY cannot be used in
        // a function that returns a value, and a missing file would show up later as a confusing
        // failure, since the window treats it differently.
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void init()
    {
        // The guard comes first, so that warnings raised while the other two are set up count as
        // well.
        guard.reset(new QtWarningGuard);
        dialogs.reset(new WatchedDialogs);
        files.reset(new QTemporaryDir);
        // A failure here keeps QtTest from running the test function, which would otherwise work
        // with an unusable folder.
        QVERIFY(files->isValid());
    }

    void cleanup()
    {
        // The reverse of init: dialogs and files go while the guard still listens. The windows are
        // locals of the test functions, so they are already destroyed and warnings from their
        // destructors are in the list too.
        dialogs.reset();
        files.reset();
        // The list is copied out and the guard removed before the check, because QVERIFY2 returns
        // on failure and would leave the guard in place.
        const QStringList caught = guard->caught();
        guard.reset();
        // One caught warning fails the test even when its own checks passed; the warnings become
        // the failure message.
        QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));
    }

    // --- Form and construction ----------------------------------------------------

    void formWidgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        // QRect only serves as a bundle of four numbers, so that one comparison covers the whole
        // placement. QRect(0, 5, 3, 1) for the progress bar means column 0, row 5, three columns
        // wide and one row high.
        QTest::addColumn<QRect>("cell");   // column, row, columns, rows
        QTest::addColumn<QString>("text");
        // The empty text is a filler for widgets other than labels and buttons, as formWidgets
        // compares no text for them. For labelStatusFlashing it is a real expectation: the label
        // starts empty.
        QTest::newRow("comboBoxSensor") << "comboBoxSensor" << "QComboBox" << QRect(0, 0, 3, 1) << "";
        QTest::newRow("labelSensor") << "labelSensor" << "QLabel" << QRect(3, 0, 1, 1) << "Pexa";
        QTest::newRow("comboBoxComPort") << "comboBoxComPort" << "QComboBox" << QRect(0, 1, 3, 1) << "";
        QTest::newRow("labelComPort") << "labelComPort" << "QLabel" << QRect(3, 1, 1, 1) << "Comport";
        QTest::newRow("lineEditFirmware") << "lineEditFirmware" << "QLineEdit" << QRect(0, 3, 3, 1) << "";
        QTest::newRow("pushbuttonFirmware") << "pushbuttonFirmware" << "QPushButton" << QRect(3, 3, 1, 1)
                                            << "choose firmware";
        QTest::newRow("line") << "line" << "QFrame" << QRect(0, 4, 4, 1) << "";
        QTest::newRow("progressBarFlashSensor")
            << "progressBarFlashSensor" << "QProgressBar" << QRect(0, 5, 3, 1) << "";
        QTest::newRow("pushButtonFlashFirmware")
            << "pushButtonFlashFirmware" << "QPushButton" << QRect(3, 5, 1, 1) << "flash firmware";
        QTest::newRow("labelStatusFlashing") << "labelStatusFlashing" << "QLabel" << QRect(0, 7, 2, 1) << "";
        QTest::newRow("labelImportant") << "labelImportant" << "QLabel" << QRect(0, 8, 4, 1)
                                        << "Important: Do not interrupt the flash process!";
    }
    void formWidgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, cell);
        QFETCH(QString, text);
        FirmwareUpdate w;
        QWidget *widget = w.findChild<QWidget *>(name);
        QVERIFY(widget);
        // Compares the exact class name, so a subclass fails here although qobject_cast would
        // accept it.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(widget->parentWidget(), static_cast<QWidget *>(&w));
        auto *grid = child<QGridLayout>(&w, "gridLayout");
        // For a widget outside the grid indexOf gives -1 and getItemPosition leaves these
        // variables alone. The start values match no row of the table, so such a widget fails the
        // comparison.
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(widget), &row, &column, &rows, &columns);
        QCOMPARE(QRect(column, row, columns, rows), cell);
        if (auto *label = qobject_cast<QLabel *>(widget))
            QCOMPARE(label->text(), text);
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(button->text(), text);
            QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
            QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        }
    }

    // The state of a fresh window, built without a port enumerator and before any setter is
    // called. Other tests start from these values, such as the progress maximum and the disabled
    // flash button.
    void formSettings()
    {
        FirmwareUpdate w;
        QCOMPARE(w.objectName(), QStringLiteral("FirmwareUpdate"));
        QCOMPARE(w.windowTitle(), QStringLiteral("FirmwareUpdate"));
        // Read before the window is shown, so neither the layout pass nor a window manager has
        // changed the size yet.
        QCOMPARE(w.size(), QSize(419, 206));
        QVERIFY(!w.parent());
        QVERIFY(w.isWindow());
        QVERIFY(!w.windowIcon().isNull());
        // Index 0 means the grid is the first item of the outer layout.
        QVERIFY(child<QVBoxLayout>(&w, "verticalLayout")->indexOf(child<QGridLayout>(&w, "gridLayout")) == 0);
        // A close button only, and window-modal until the port report shows it.
        const Qt::WindowFlags flags = w.windowFlags();
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.windowModality(), Qt::WindowModal);

        QCOMPARE(items(child<QComboBox>(&w, "comboBoxSensor")), (QStringList{"Pexa2xxx", "Pexa8xxx"}));
        QCOMPARE(child<QComboBox>(&w, "comboBoxComPort")->count(), 0);
        auto *edit = child<QLineEdit>(&w, "lineEditFirmware");
        QVERIFY(edit->isReadOnly());
        QCOMPARE(edit->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        auto *line = child<QFrame>(&w, "line");
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
        auto *bar = child<QProgressBar>(&w, "progressBarFlashSensor");
        // This is the limit behind the rows of progress_data: a sum of 10000 is dropped there,
        // 9999 is not.
        QCOMPARE(bar->maximum(), 10000);
        QCOMPARE(bar->value(), 0);
        QVERIFY(!child<QPushButton>(&w, "pushButtonFlashFirmware")->isEnabled());
        QVERIFY(child<QPushButton>(&w, "pushbuttonFirmware")->isEnabled());
        auto *important = child<QLabel>(&w, "labelImportant");
        QCOMPARE(important->font().pointSize(), 10);
        QVERIFY(important->font().bold());
        // 75 is the value of QFont::Bold on the 0 to 99 weight scale, so this line depends on a Qt
        // that uses that scale.
        QCOMPARE(important->font().weight(), 75);
        QCOMPARE(important->styleSheet(), QStringLiteral("color: rgb(255, 0, 0);"));
        QCOMPARE(important->alignment(), Qt::AlignCenter);

        // Normal mode: the selectors hidden; nothing set yet.
        for (const char *name : {"comboBoxSensor", "labelSensor", "comboBoxComPort", "labelComPort"})
            QVERIFY2(w.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
        QVERIFY(!w.isFirstStageMode());
        QVERIFY(!w.isArmed());
        // A null and an empty QString compare equal, so either passes.
        QCOMPARE(w.comPortName(), QString());
        // The cast makes both sides int for QCOMPARE. 100 is also the value that refused addresses
        // fall back to, see deviceAddress_data.
        QCOMPARE(int(w.deviceAddress()), 100);
        QCOMPARE(w.applicationFolder(), QCoreApplication::applicationDirPath());
    }

    // Both modes as the user sees them, grabbed for a look.
    void screenshots()
    {
        // Declared before the window, which is given its address, so it is destroyed after the
        // window.
        FakePorts ports;
        ports.list = {{QStringLiteral("/dev/ttyUSB0"), QString()}, {QStringLiteral("/dev/ttyS0"), QString()}};
        FirmwareUpdate w(&ports);
        w.setProductCode(8630);
        w.enableFirmwareUpdate();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The layout as the next event-loop pass would leave it.
        const auto save = [&w](const char *name) {
            // Changing a label or showing the selectors merely posts a layout request. Without
            // this call the picture could have the new widgets in their old places.
            w.layout()->activate();
            // The pictures land next to the test program and replace those of the previous run.
            // The test checks that they could be written, not what they look like.
            return w.grab().save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(name));
        };
        QVERIFY(save("firmwareupdate-normal.png"));
        child<QLabel>(&w, "labelStatusFlashing")->setText(QStringLiteral("firmware successfully flashed"));
        // 6870 of 10000 fills a little over two thirds of the bar, a state that is easy to tell
        // from empty or full.
        child<QProgressBar>(&w, "progressBarFlashSensor")->setValue(6870);
        child<QLineEdit>(&w, "lineEditFirmware")->setText(QStringLiteral("Pexa-8630_v0.412.hex"));
        QVERIFY(save("firmwareupdate-flashing.png"));
        w.enterFirstStageMode();
        QVERIFY(save("firmwareupdate-firststage.png"));
        // Hiding brings up the reminder for this product, as closeWithoutRun checks; the dialog
        // seam takes it, so the test does not wait for a user.
        w.hide();
    }

    // --- Setters and modes ----------------------------------------------------------

    void deviceAddress_data()
    {
        // Addresses from 2 to 127 are kept, everything else becomes 100. The rows sit on both
        // sides of each limit: 1 and 2, then 127 and 128.
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("stored");
        QTest::newRow("0") << 0 << 100;
        QTest::newRow("1") << 1 << 100;
        QTest::newRow("2") << 2 << 2;
        QTest::newRow("5") << 5 << 5;
        QTest::newRow("127") << 127 << 127;
        QTest::newRow("128, the 2xxx default") << 128 << 100;
        QTest::newRow("255") << 255 << 100;
    }
    void deviceAddress()
    {
        QFETCH(int, given);
        QFETCH(int, stored);
        FirmwareUpdate w;
        // A valid address comes first, so that a refused one must visibly change it. With 128 the
        // result has to be 100, not the 50 set before.
        w.setDeviceAddress(50);
        w.setDeviceAddress(quint8(given));
        QCOMPARE(int(w.deviceAddress()), stored);
    }

    void settersStoreWhatTheyAreGiven()
    {
        FirmwareUpdate w;
        w.setComPortName(QStringLiteral("/dev/ttyUSB3"));
        w.setProductCode(2330);
        w.setBaudRate(19200);
        QCOMPARE(w.comPortName(), QStringLiteral("/dev/ttyUSB3"));
        QCOMPARE(w.productCode(), uint32_t(2330));
        QCOMPARE(w.baudRate(), qint32(19200));
        // None of the three setters arms the window or enables flashing; that takes
        // enableFirmwareUpdate.
        QVERIFY(!w.isArmed());
        QVERIFY(!child<QPushButton>(&w, "pushButtonFlashFirmware")->isEnabled());

        // The file button starts out enabled, so it is disabled first to prove that arming enables
        // it.
        child<QPushButton>(&w, "pushbuttonFirmware")->setEnabled(false);
        w.enableFirmwareUpdate();
        QVERIFY(w.isArmed());
        QVERIFY(child<QPushButton>(&w, "pushbuttonFirmware")->isEnabled());
        QVERIFY(child<QPushButton>(&w, "pushButtonFlashFirmware")->isEnabled());
        // Arming alone does not show the window; it waits for the report that the port is closed.
        QVERIFY(w.isHidden());
    }

    // Every port the enumerator lists, in its order (no "COM" filter off
    // Windows); a second call lists afresh; the address goes back to 100.
    void firstStageListsThePorts()
    {
        FakePorts ports;
        // Names of three shapes: a path, a bare device name and a COM name. On Windows the
        // expected list is COM3 alone, elsewhere it is all three.
        ports.list = {{QStringLiteral("/dev/pts/7"), QStringLiteral("pty")},
                      {QStringLiteral("ttyUSB0"), QStringLiteral("FTDI")},
                      {QStringLiteral("COM3"), QString()}};
        FirmwareUpdate w(&ports);
        // Moves the address off its default, so that the 100 checked further down is a real
        // change.
        w.setDeviceAddress(5);
        w.enterFirstStageMode();
        QVERIFY(w.isFirstStageMode());
        for (const char *name : {"comboBoxSensor", "labelSensor", "comboBoxComPort", "labelComPort"})
            QVERIFY2(!w.findChild<QWidget *>(QLatin1String(name))->isHidden(), name);
        auto *list = child<QComboBox>(&w, "comboBoxComPort");
#ifdef Q_OS_WIN
        QCOMPARE(items(list), QStringList{"COM3"});
#else
        QCOMPARE(items(list), (QStringList{"/dev/pts/7", "ttyUSB0", "COM3"}));
#endif
        QCOMPARE(int(w.deviceAddress()), 100);

        // The new list shares no name with the first. A call that appended instead of starting
        // afresh would leave four entries off Windows.
        ports.list = {{QStringLiteral("ttyACM1"), QString()}};
        w.enterFirstStageMode();
#ifndef Q_OS_WIN
        QCOMPARE(items(list), QStringList{"ttyACM1"});
#endif

        // Without an enumerator the list stays empty.
        FirmwareUpdate bare;
        // The mode is entered even without an enumerator; an empty list is no reason to refuse it.
        bare.enterFirstStageMode();
        QCOMPARE(child<QComboBox>(&bare, "comboBoxComPort")->count(), 0);
        QVERIFY(bare.isFirstStageMode());
    }

    // Shown only when armed and then told the port is closed; showing
    // disarms it and makes it application-modal.
    void showsWhenArmedAndPortClosed()
    {
        FirmwareUpdate w;
        w.slotComPortConnected(false, false);   // not armed
        QVERIFY(w.isHidden());
        w.enableFirmwareUpdate();
        // An open port neither shows the window nor uses up the arming: the next call shows it
        // without arming it again.
        w.slotComPortConnected(true, true);     // port still open
        QVERIFY(w.isHidden());
        // The first argument decides here. The second is true in this call and false in resultBox,
        // and the window appears both times.
        w.slotComPortConnected(false, true);
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        QVERIFY(!w.isArmed());
        w.close();
        // The arming was used up by the first showing, so the same report no longer opens the
        // window.
        w.slotComPortConnected(false, false);
        QVERIFY(w.isHidden());
    }

    // --- File choice ------------------------------------------------------------------

    void fileChoice()
    {
        FirmwareUpdate w;
        w.setProductCode(8630);
        auto *edit = child<QLineEdit>(&w, "lineEditFirmware");
        auto *flash = child<QPushButton>(&w, "pushButtonFlashFirmware");
        auto *choose = child<QPushButton>(&w, "pushbuttonFirmware");
        const QString chosen = file(QStringLiteral("Pexa-8630_v0.412.hex"));

        // Must be set before the click, because the file dialog opens and returns inside it.
        dialogs->answerFileName(chosen);
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(dialogs->fileCaptions, QStringList{"choose firmware file"});
        QCOMPARE(dialogs->fileFilters, QStringList{"Firmware (*.hex)"});
        // The full path is stored for the later run, while the line edit shows just the file name.
        QCOMPARE(A::firmwarePath(&w), chosen);
        QCOMPARE(edit->text(), QStringLiteral("Pexa-8630_v0.412.hex"));
        QVERIFY(flash->isEnabled());

        // A file that does not exist is stored but changes nothing on screen.
        dialogs->answerFileName(files->filePath(QStringLiteral("gone_v0.5.hex")));
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(A::firmwarePath(&w), files->filePath(QStringLiteral("gone_v0.5.hex")));
        QCOMPARE(edit->text(), QStringLiteral("Pexa-8630_v0.412.hex"));

        // Cancelled: the path is forgotten, the screen keeps the old name, and
        // flashing asks for a file with the buttons as they were.
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(A::firmwarePath(&w), QString());
        QCOMPARE(edit->text(), QStringLiteral("Pexa-8630_v0.412.hex"));
        QVERIFY(flash->isEnabled());
        QTest::mouseClick(flash, Qt::LeftButton);
        // A count of one also shows that neither the missing file nor the cancelled dialog brought
        // up a box of its own.
        QCOMPARE(dialogs->messages.size(), 1);
        const DialogMessage box = dialogs->messages.at(0);
        QCOMPARE(box.text, QStringLiteral("Please select a firmware file!"));
        QCOMPARE(box.title, QStringLiteral("Pexa-GUI"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.staysOnTop);
        QVERIFY(flash->isEnabled());
        QVERIFY(choose->isEnabled());
        // No loader thread was created, so the click ended at the empty path.
        QVERIFY(!A::loaderThread(&w));
    }

    // --- File check -------------------------------------------------------------------

    void fileCheck_data()
    {
        QTest::addColumn<uint>("product");
        QTest::addColumn<int>("revision");   // DSP hardware revision
        QTest::addColumn<int>("major");      // bootloader
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("path");
        // 0 accepts the file, 1 means that no version could be read from its name, 2 that it does
        // not fit the device.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");

        QTest::newRow("8xxx without _v") << 8630u << 4 << 1 << 2 << "/fw/Pexa-8630.hex" << 1 << kNo8xxx;
        // A name that really says 0.000 ends like one without a number: code 1, not the "not
        // compatible" of code 2.
        QTest::newRow("8xxx version 0 is no version") << 8640u << 4 << 1 << 2 << "/fw/Pexa-8640_v0.000.hex" << 1
                                                      << kNo8xxx;
        // The version must come from the file name alone. If the folder counted, 0.5 would be read
        // and accepted on revision 4, where the limit is 0.4.
        QTest::newRow("8xxx _v only in a folder")
            << 8630u << 4 << 1 << 2 << "/fw/release_v0.5/Pexa-8630.hex" << 1 << kNo8xxx;
        // For revision 4 and up the limit lies between 0.399, refused below, and 0.400, accepted
        // on revision 5.
        QTest::newRow("8xxx 0.39 on rev 4") << 8630u << 4 << 1 << 2 << "/fw/Pexa-8630_v0.39.hex" << 2 << kRev4;
        QTest::newRow("8xxx 0.399 on rev 4") << 8830u << 4 << 1 << 2 << "/fw/Pexa-8830_v0.399.hex" << 2 << kRev4;
        QTest::newRow("8xxx 0.412 on rev 4") << 8630u << 4 << 1 << 2 << "/fw/Pexa-8630_v0.412.hex" << 0 << kUntouched;
        QTest::newRow("8xxx 0.4 on rev 5") << 8710u << 5 << 0 << 0 << "/fw/Pexa-8710_v0.400.hex" << 0 << kUntouched;
        // The next three rows fix the order of the 8xxx checks. A good version on revision 3 is
        // refused for the hardware. Version 0.100 on revision 0 gets the hardware text too, so the
        // revision is tested before the version limit. A name without _v gives code 1 even on
        // revision 3, so reading the name comes first.
        QTest::newRow("8xxx valid on rev 3") << 8680u << 3 << 1 << 2 << "/fw/Pexa-8680_v0.412.hex" << 2 << kDeprecated;
        QTest::newRow("8xxx old file on rev 0") << 8650u << 0 << 1 << 2 << "/fw/Pexa-8650_v0.100.hex" << 2 << kDeprecated;
        QTest::newRow("8xxx no _v on rev 3") << 8660u << 3 << 1 << 2 << "/fw/Pexa-8660.hex" << 1 << kNo8xxx;

        QTest::newRow("2xxx without _v") << 2310u << 4 << 0 << 0 << "/fw/Pexa-2310.hex" << 1 << kNo2xxx;
        QTest::newRow("2xxx not a number") << 2330u << 4 << 1 << 0 << "/fw/Pexa-2330_vX.hex" << 1 << kNo2xxx;
        // With bootloader major 0 the minor number plays no part: 7 here and 0 in the next row
        // both take a v1.x file.
        QTest::newRow("2xxx major 0, 1.5") << 2310u << 4 << 0 << 7 << "/fw/Pexa-2310_v1.500.hex" << 0 << kUntouched;
        QTest::newRow("2xxx major 0, 1.999") << 2440u << 4 << 0 << 0 << "/fw/Pexa-2440_v1.999.hex" << 0 << kUntouched;
        // Version 2.000 itself is already too new for bootloader major 0, while 1.999 in the row
        // above still passes.
        QTest::newRow("2xxx major 0, 2.0") << 2310u << 4 << 0 << 0 << "/fw/Pexa-2310_v2.000.hex" << 2 << kV1;
        // The same file, 2.500, is accepted with bootloader 1.0 and refused with 1.3 in the next
        // row, which wants 3.000. The rows do not fix which minor number between 0 and 3 makes the
        // change.
        QTest::newRow("2xxx major 1 minor 0, 2.5") << 2320u << 4 << 1 << 0 << "/fw/Pexa-2320_v2.500.hex" << 0
                                                   << kUntouched;
        QTest::newRow("2xxx major 1 minor 3, 2.5") << 2320u << 4 << 1 << 3 << "/fw/Pexa-2320_v2.500.hex" << 2 << kV3;
        QTest::newRow("2xxx major 1 minor 3, 3.0") << 2390u << 4 << 1 << 3 << "/fw/Pexa-2390_v3.000.hex" << 0
                                                   << kUntouched;
        QTest::newRow("2xxx major 1, 1.9") << 2410u << 4 << 1 << 0 << "/fw/Pexa-2410_v1.900.hex" << 2 << kV2;
        // The v2.000 rule comes first.
        QTest::newRow("2xxx major 1 minor 3, 1.9") << 2420u << 4 << 1 << 3 << "/fw/Pexa-2420_v1.900.hex" << 2 << kV2;
        // The lower limit includes 2.000 itself.
        QTest::newRow("2xxx major 2 minor 0, 2.0") << 2430u << 4 << 2 << 0 << "/fw/Pexa-2430_v2.000.hex" << 0
                                                   << kUntouched;
        // Four characters are read: "2.0." is no number.
        QTest::newRow("2xxx short version text") << 2430u << 4 << 2 << 0 << "/fw/Pexa-2430_v2.0.hex" << 1 << kNo2xxx;

        // Neither family: no test at all.
        QTest::newRow("9150 without _v") << 9150u << 0 << 0 << 0 << "/fw/firmware.hex" << 0 << kUntouched;
        // 2380 looks like a 2xxx product but is not checked as one. The next row proves it: with
        // bootloader 1.3, version 0.1 would be refused for a member of that family.
        QTest::newRow("2380 without _v") << 2380u << 0 << 1 << 3 << "/fw/Pexa-2380.hex" << 0 << kUntouched;
        QTest::newRow("2380 version 0.1") << 2380u << 0 << 1 << 3 << "/fw/Pexa-2380_v0.100.hex" << 0 << kUntouched;
        QTest::newRow("product 0") << 0u << 0 << 0 << 0 << "" << 0 << kUntouched;
    }
    void fileCheck()
    {
        QFETCH(uint, product);
        QFETCH(int, revision);
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(QString, path);
        QFETCH(int, code);
        QFETCH(QString, message);
        FirmwareUpdate w;
        // The casts are needed because narrowing a non-constant int inside braces does not
        // compile. Only the first number comes from the table.
        w.sensorParameters.dspHardwareVersion = {quint16(revision), 0, 0};
        w.sensorParameters.bootloaderVersion = {quint16(major), quint16(minor), 1};
        w.setProductCode(product);
        // Sets the path directly instead of through the button, so the files named in the table
        // need not exist.
        A::setFirmwarePath(&w, path);
        QString text = kUntouched;
        // The text is passed as an output argument; it must hold the message after a refusal and
        // the marker after an acceptance.
        QCOMPARE(A::checkFirmwareFileVersion(&w, text), code);
        QCOMPARE(text, message);
    }

    // A refused file in normal mode: the box with the check's text, both
    // buttons enabled again, nothing run, the settings as they were.
    void refusedFileEnablesTheButtons()
    {
        FirmwareUpdate w;
        w.setProductCode(8630);
        w.setComPortName(QStringLiteral("/dev/ttyUSB0"));
        w.setBaudRate(115200);
        w.sensorParameters.dspHardwareVersion = {4, 0, 0};
        w.enableFirmwareUpdate();
        // The file has to exist for the choice to take effect on screen. Its version 0.39 is below
        // the 0.4 that revision 4 needs, so the check refuses it with kRev4.
        dialogs->answerFileName(file(QStringLiteral("Pexa-8630_v0.39.hex")));
        QTest::mouseClick(child<QPushButton>(&w, "pushbuttonFirmware"), Qt::LeftButton);
        bool disabledAtBox = false;
        // The handler runs while the box is open. After the click returns the buttons are enabled
        // again, so this is the one place where their disabled state can be seen.
        dialogs->onMessage = [&](const DialogMessage &) {
            disabledAtBox = !child<QPushButton>(&w, "pushButtonFlashFirmware")->isEnabled()
                && !child<QPushButton>(&w, "pushbuttonFirmware")->isEnabled();
        };
        QTest::mouseClick(child<QPushButton>(&w, "pushButtonFlashFirmware"), Qt::LeftButton);
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.at(0).text, kRev4);
        QCOMPARE(dialogs->messages.at(0).title, QStringLiteral("Pexa-GUI"));
        QCOMPARE(dialogs->messages.at(0).icon, QMessageBox::Critical);
        QVERIFY(dialogs->messages.at(0).staysOnTop);
        QVERIFY(disabledAtBox);
        QVERIFY(child<QPushButton>(&w, "pushButtonFlashFirmware")->isEnabled());
        QVERIFY(child<QPushButton>(&w, "pushbuttonFirmware")->isEnabled());
        // The refusal comes before a run starts: no loader thread exists and the flashing flag is
        // down.
        QVERIFY(!A::loaderThread(&w));
        QVERIFY(!A::flashing(&w));
        QCOMPARE(w.comPortName(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(w.baudRate(), qint32(115200));
    }

    // --- Progress, result and repower boxes ---------------------------------------

    void progress_data()
    {
        // The increments are applied one after the other to a bar that starts at 0; an increment
        // counts if the sum stays below 10000.
        QTest::addColumn<QList<uint>>("increments");
        QTest::addColumn<int>("value");
        QTest::newRow("adds") << QList<uint>{10, 100, 3330} << 3440;
        QTest::newRow("up to one below the maximum") << QList<uint>{9990, 9} << 9999;
        // 9990 + 10 would be 10000, so the step is ignored and 9990 stays. The full bar is left to
        // the success report, see resultBox.
        QTest::newRow("reaching the maximum is dropped") << QList<uint>{9990, 10} << 9990;
        // 5000 is added, 5000 + 6000 = 11000 is dropped, and 5000 + 100 gives 5100: a dropped step
        // does not block later ones.
        QTest::newRow("beyond it too, later ones still add") << QList<uint>{5000, 6000, 100} << 5100;
        // In 32-bit unsigned arithmetic 10 + 4294967295 wraps round to 9, which would pass as a
        // small value. The expected 10 shows that the sum must not wrap.
        QTest::newRow("huge") << QList<uint>{10, 4294967295u} << 10;
    }
    void progress()
    {
        QFETCH(QList<uint>, increments);
        QFETCH(int, value);
        FirmwareUpdate w;
        for (uint i : increments)
            w.slotSetProgessBar(i);
        QCOMPARE(child<QProgressBar>(&w, "progressBarFlashSensor")->value(), value);
    }

    void resultBox_data()
    {
        QTest::addColumn<uint>("product");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::newRow("8xxx success") << 8630u << true << "firmware successfully flashed";
        QTest::newRow("2xxx success") << 2310u << true << "firmware successfully flashed";
        QTest::newRow("8xxx failure") << 8630u << false << "flashing firmware failed";
        // For a product outside both families the message is free text, and it has to reach the
        // label and the box unchanged.
        QTest::newRow("other failure, loader's text") << 9150u << false << "E1 fatal";
    }
    // The box after a run; then the window closes without the reminder, and
    // the next show forgets the finished run.
    void resultBox()
    {
        QFETCH(uint, product);
        QFETCH(bool, success);
        QFETCH(QString, message);
        FirmwareUpdate w;
        w.setProductCode(product);
        w.enableFirmwareUpdate();
        // Opens the window the regular way, so that closing it at the end is a real close of a
        // visible window.
        w.slotComPortConnected(false, false);
        QVERIFY(w.isVisible());
        auto *bar = child<QProgressBar>(&w, "progressBarFlashSensor");
        // A value between empty and full tells the outcomes apart: success moves it to 10000,
        // failure leaves 6870.
        bar->setValue(6870);
        // What the user sees while the box is open. It is recorded in the handler because the
        // close that follows resets the label and the bar. The start values match no expectation,
        // so a handler that did not run fails the test.
        struct {
            QString status;
            int progress = -1;
            bool visible = false;
        } atBox;
        dialogs->onMessage = [&](const DialogMessage &) {
            atBox.status = child<QLabel>(&w, "labelStatusFlashing")->text();
            atBox.progress = bar->value();
            atBox.visible = w.isVisible();
        };

        // Returns after the box has been answered and the window closed, so the checks below see
        // the final state.
        w.slotFirmwareUpdateSuccess(success, message);

        // One box means that the close after a run added no reminder.
        QCOMPARE(dialogs->messages.size(), 1);
        const DialogMessage box = dialogs->messages.at(0);
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.title, QString());
        QCOMPARE(box.text, success ? QStringLiteral("<b>Repower device now  !!!<b>")
                                   : QStringLiteral("<b>Flashing Sensor Failed  !!!<b>"));
        // On success the box carries a fixed hint and the message appears in the status label
        // alone; on failure the message appears in both.
        QCOMPARE(box.informativeText,
                 success ? QStringLiteral("firmware is getting active after repowering device") : message);
        QCOMPARE(atBox.status, message);
        QCOMPARE(atBox.progress, success ? 10000 : 6870);
        QVERIFY(atBox.visible);
        QVERIFY(w.isHidden());
        // The finished flag outlives the close. It marks the run as done, and the next show clears
        // it.
        QVERIFY(A::finished(&w));
        QVERIFY(!A::flashing(&w));
        // Closing reset the window.
        QCOMPARE(bar->value(), 0);
        QCOMPARE(child<QLabel>(&w, "labelStatusFlashing")->text(), QString());

        // Shown again, the finished run is forgotten: closing reminds.
        w.show();
        QVERIFY(!A::finished(&w));
        w.close();
        // The second box is the reminder: the window was opened again and closed without a new
        // run.
        QCOMPARE(dialogs->messages.size(), 2);
        QCOMPARE(dialogs->messages.at(1).text, kReminder);
    }

    void repowerBox()
    {
        // The window is neither armed nor shown here, so the box must not depend on either.
        FirmwareUpdate w;
        w.slotShowRepowerMessageBox();
        QCOMPARE(dialogs->messages.size(), 1);
        const DialogMessage box = dialogs->messages.at(0);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, QStringLiteral("Repower device now  !!!"));
        QCOMPARE(box.informativeText, QStringLiteral("after repowering device, press OK button to proceed"));
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    // --- Closing, hiding ----------------------------------------------------------

    // Without a finished run a close always ends with the reminder: for the
    // 8xxx family the close resets and the hide reminds; for the others the
    // hide resets first. A plain hide of an 8xxx window reminds but keeps
    // what was chosen. Minimised, the window is still open: nothing happens.
    void closeWithoutRun_data()
    {
        QTest::addColumn<uint>("product");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("reminder");
        // State at the moment the box opens, as opposed to resetAfter, which is read once the
        // action is over. Together they show whether the reset came before the reminder. Rows
        // without a reminder leave this column unchecked.
        QTest::addColumn<bool>("resetAtReminder");
        QTest::addColumn<bool>("resetAfter");
        QTest::newRow("8xxx close") << 8630u << "close" << true << true << true;
        QTest::newRow("8xxx hide") << 8830u << "hide" << true << false << false;
        // The one row with a reminder but no reset: the file, port and mode are still there when
        // the window is shown again.
        QTest::newRow("8xxx minimise") << 8630u << "minimise" << false << false << false;
        QTest::newRow("2xxx close") << 2310u << "close" << true << true << true;
        QTest::newRow("2xxx hide") << 2440u << "hide" << true << true << true;
        QTest::newRow("2xxx minimise") << 2310u << "minimise" << false << false << false;
        QTest::newRow("other close") << 9150u << "close" << true << true << true;
    }
    void closeWithoutRun()
    {
        QFETCH(uint, product);
        QFETCH(QString, how);
        QFETCH(bool, reminder);
        QFETCH(bool, resetAtReminder);
        QFETCH(bool, resetAfter);
        FakePorts ports;
        ports.list = {{QStringLiteral("/dev/ttyUSB0"), QString()}};
        FirmwareUpdate w(&ports);
        w.setProductCode(product);
        // The port name, the first-stage mode, the file, the status text and the progress are all
        // set to something, so that the reset has each of them to undo.
        w.setComPortName(QStringLiteral("/dev/ttyUSB1"));
        w.enterFirstStageMode();
        w.enableFirmwareUpdate();
        w.slotComPortConnected(false, false);
        QVERIFY(w.isVisible());
        // The name gives no product number; choosing a file does not check its version, so any
        // existing file will do.
        dialogs->answerFileName(file(QStringLiteral("Pexa_v2.500.hex")));
        QTest::mouseClick(child<QPushButton>(&w, "pushbuttonFirmware"), Qt::LeftButton);
        child<QLabel>(&w, "labelStatusFlashing")->setText(QStringLiteral("status"));
        child<QProgressBar>(&w, "progressBarFlashSensor")->setValue(500);
        // Showing the window used up the arming. Without this call the isArmed part of isReset
        // would hold before any reset took place.
        w.enableFirmwareUpdate();   // armed again
        // True only if everything listed is back to its start value. A false result means that at
        // least one item was kept, not that all were.
        const auto isReset = [&w] {
            return child<QLineEdit>(&w, "lineEditFirmware")->text().isEmpty()
                && !child<QPushButton>(&w, "pushButtonFlashFirmware")->isEnabled()
                && child<QLabel>(&w, "labelStatusFlashing")->text().isEmpty()
                && child<QProgressBar>(&w, "progressBarFlashSensor")->value() == 0
                && A::firmwarePath(&w).isEmpty() && w.comPortName().isEmpty() && !w.isArmed()
                && child<QComboBox>(&w, "comboBoxComPort")->count() == 0 && !w.isFirstStageMode()
                && child<QWidget>(&w, "labelComPort")->isHidden() && child<QWidget>(&w, "labelSensor")->isHidden()
                && child<QWidget>(&w, "comboBoxSensor")->isHidden();
        };
        bool resetSeen = false;
        // Samples the state while the reminder is open, which a check after the close or hide
        // could not reconstruct.
        dialogs->onMessage = [&](const DialogMessage &) { resetSeen = isReset(); };

        if (how == QLatin1String("close")) {
            // close() returns true when the close event was accepted, so the window did not refuse
            // to close.
            QVERIFY(w.close());
            QVERIFY(w.isHidden());
        } else if (how == QLatin1String("hide")) {
            w.hide();
            QVERIFY(w.isHidden());
        } else {
            // A minimised window can get a hide event from the window system although isHidden()
            // stays false. The checks below make sure that the mode and the chosen file survive.
            w.setWindowState(Qt::WindowMinimized);
            QVERIFY(w.isMinimized());
            QVERIFY(!w.isHidden());
            QVERIFY(w.isFirstStageMode());
            QCOMPARE(A::firmwarePath(&w), files->filePath(QStringLiteral("Pexa_v2.500.hex")));
        }

        QCOMPARE(dialogs->messages.size(), reminder ? 1 : 0);
        if (reminder) {
            const DialogMessage box = dialogs->messages.at(0);
            QCOMPARE(box.text, kReminder);
            QCOMPARE(box.icon, QMessageBox::NoIcon);
            QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
            // For a 2xxx hide this is true, the reset being done before the box; for an 8xxx hide
            // it is false.
            QCOMPARE(resetSeen, resetAtReminder);
        }
        QCOMPARE(isReset(), resetAfter);
        // The file button is never touched by the reset.
        QVERIFY(child<QPushButton>(&w, "pushbuttonFirmware")->isEnabled());
    }
};

// Creates the application object that widgets need and runs the private slots as tests. The moc
// file is included after it because a class with Q_OBJECT defined in a .cpp file needs its
// generated code in the same unit.
QTEST_MAIN(tst_firmwareupdatewindow)
#include "tst_firmwareupdatewindow.moc"
