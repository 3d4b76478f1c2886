// The firmware-update window's flash end to end: the stand-in loader in a
// temporary application folder records the command line it was started
// with, the simulated bootloader on a pseudo-terminal answers the
// first-stage query, and the scripted dialog seam answers the file dialogs
// and boxes. Covers the worked command lines, the loader and image choice,
// the first-stage checks, the repower hand-shake and the result of a run.
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

#include "firmwareupdate.h"
#include "firmwareupdatetestaccess.h"
#include "firmwarewindowtest.h"
#include "firmwareupdatethread.h"
#include "qtwarningguard.h"
#include "simbootloader.h"
#include "standinloader.h"

namespace {

using A = FirmwareUpdateTestAccess;

// Waiting ends as soon as its condition holds, so the full time is spent only by a run that hangs,
// which then fails the test.
constexpr int kRunMs = 20000;   // bound on one run

// Shown at the end of a successful run. It differs from kRepowerRequest, shown in the middle of a
// first-stage run, by its markup alone; the callbacks below rely on that difference to tell the
// two boxes apart.
const QString kRepowerNow = QStringLiteral("<b>Repower device now  !!!<b>");
const QString kFailed = QStringLiteral("<b>Flashing Sensor Failed  !!!<b>");
const QString kRepowerRequest = QStringLiteral("Repower device now  !!!");
// Appears when the window is hidden without a finished run; a run that reached its result must not
// bring it up.
const QString kReminder = QStringLiteral("<b>Please repower your device to disable the firmware update mode<b>");
const QString kNoAnswer = QStringLiteral(
    "Communication with Bootloader failed  with: No answer from bootloader. \nTry connecting with application "
    "firmware or restarting the sensor before trying again.");

#ifdef Q_OS_WIN
const QString kExecutableFilter = QStringLiteral("executable (*.exe)");
#else
// Outside Windows the dialog also offers all files, since programs there need no .exe ending.
const QString kExecutableFilter = QStringLiteral("executable (*.exe);;all files (*)");
#endif

// Takes the hardware pair first and the version after it. The decimals are fixed at 3 because no
// case here depends on them.
SimBootloader::Info reported(quint16 microcontroller, quint16 flashSize, quint16 major, quint16 minor)
{
    SimBootloader::Info i;
    i.microcontroller = microcontroller;
    i.flashSize = flashSize;
    i.major = major;
    i.minor = minor;
    i.decimals = 3;
    return i;
}

} // namespace

// Lets the "answer" column of commandLines_data() carry this type.
Q_DECLARE_METATYPE(SimBootloader::Info)

class tst_firmwareupdateflash : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> guard;
    // Recreated for every data row, so queued answers, recorded boxes and captions never leak from
    // one row into the next.
    std::unique_ptr<WatchedDialogs> dialogs;
    std::unique_ptr<QTemporaryDir> work;      // working folder: the loader's log
    std::unique_ptr<QTemporaryDir> app;       // application folder
    std::unique_ptr<QTemporaryDir> files;     // firmware files, in a folder with a blank
    std::unique_ptr<StandInLoader> loader;
    std::unique_ptr<SimBootloader> bootloader;
    // Handed to each window by pointer. It is a plain member and so outlives the windows, which
    // are locals of the tests; init() refills the list that firstStageWithoutPort() empties.
    FakePorts ports;
    // The folder the test program started in, to return to before the temporary working folder is
    // deleted.
    QString home;

    QString appPath(const QString &relative) const { return app->path() + QLatin1Char('/') + relative; }

    // Creates an empty file and returns its full path. The folder name holds a blank on purpose:
    // the path must still reach the loader as one argument. A failure is fatal because QVERIFY
    // returns without a value and cannot be used in a function that returns one.
    QString firmwareFile(const QString &name)
    {
        const QString dir = files->path() + QStringLiteral("/my firmware");
        QDir().mkpath(dir);
        const QString path = dir + QLatin1Char('/') + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // An empty file is enough here; what matters is that it exists at this place, since a missing
    // image makes the window ask for one.
    void installImage()
    {
        QDir().mkpath(appPath(QStringLiteral("hex")));
        QFile image(appPath(QStringLiteral("hex/ASCLoader.hex")));
        QVERIFY(image.open(QIODevice::WriteOnly));
    }

    // A window opened by the normal road, with the firmware file chosen.
    std::unique_ptr<FirmwareUpdate> normalWindow(uint product, qint32 baud, int address, int revision, int bootMajor,
                                                 int bootMinor, const QString &firmware)
    {
        // Fills the parameter block and the link settings before the port is reported closed,
        // because that report is what shows the window. The port COM4 need not exist: in normal
        // mode its name is merely passed on to the loader.
        std::unique_ptr<FirmwareUpdate> w(new FirmwareUpdate(&ports));
        w->setApplicationFolder(app->path());
        w->sensorParameters.dspHardwareVersion = {quint16(revision), 0, 0};
        // Together with the product this decides the loader: a 2310 with major 0 goes through the
        // loader image and XMCLoad.exe, a 2330 with major 1 through XMCLoad_v1.0003.exe.
        w->sensorParameters.bootloaderVersion = {quint16(bootMajor), quint16(bootMinor), 1};
        w->setComPortName(QStringLiteral("COM4"));
        w->enableFirmwareUpdate();
        w->setProductCode(product);
        w->setBaudRate(baud);
        w->setDeviceAddress(quint8(address));
        // The window must have been armed by enableFirmwareUpdate() before this report, or it
        // stays hidden.
        w->slotComPortConnected(false, false);
        choose(w.get(), firmware);
        return w;
    }

    // A window opened by the first-stage road, listing the bootloader's port.
    std::unique_ptr<FirmwareUpdate> firstStageWindow(int family, const QString &firmware)
    {
        std::unique_ptr<FirmwareUpdate> w(new FirmwareUpdate(&ports));
        w->setApplicationFolder(app->path());
        // Must be set before the flash button is clicked, as the bootloader query runs with it.
        A::setBootloaderTiming(w.get(), BootloaderPollTiming{30, 10});
        // Address 5 and, below, 9600 baud are decoys: the expected command lines carry address 100
        // and 57600 baud, which shows that first-stage mode uses its own values.
        w->setDeviceAddress(5);
        w->enterFirstStageMode();
        w->enableFirmwareUpdate();
        w->setBaudRate(9600);
        w->slotComPortConnected(false, false);
        // Index 0 leads to product code 2310 and index 1 to 8630; commandLines() checks both.
        child<QComboBox>(w.get(), "comboBoxSensor")->setCurrentIndex(family);
        choose(w.get(), firmware);
        return w;
    }

    // The answer is queued before the click because the file dialog opens inside the click and is
    // answered there. Each call also adds the caption "choose firmware file" to the recorded list.
    void choose(FirmwareUpdate *w, const QString &firmware)
    {
        dialogs->answerFileName(firmware);
        QTest::mouseClick(child<QPushButton>(w, "pushbuttonFirmware"), Qt::LeftButton);
    }

    // File dialogs, the port check and the bootloader query are all done when the click returns,
    // so refusals can be checked straight away. The loader itself runs on, and its result has to
    // be awaited with waitForResult().
    static void flash(FirmwareUpdate *w)
    {
        QTest::mouseClick(child<QPushButton>(w, "pushButtonFlashFirmware"), Qt::LeftButton);
    }

    // The run is over when its result box has been answered and the window closed.
    static bool waitForResult(FirmwareUpdate *w)
    {
        // All three conditions are needed, since the flag, the thread and the window are separate
        // states. Events are processed while waiting, which lets the thread's signals reach the
        // window. A flash that was refused leaves the window visible and would use up the whole
        // bound.
        return QTest::qWaitFor([w] { return !A::flashing(w) && !A::loaderThread(w) && w->isHidden(); }, kRunMs);
    }

    // True only if both buttons are enabled, so its negation says that at least one is disabled.
    static bool buttonsEnabled(FirmwareUpdate *w)
    {
        return child<QPushButton>(w, "pushbuttonFirmware")->isEnabled()
            && child<QPushButton>(w, "pushButtonFlashFirmware")->isEnabled();
    }

private slots:
    // Has to be read before the first init() changes the current folder.
    void initTestCase() { home = QDir::currentPath(); }

    // Runs before every data row and builds the whole environment anew: folders, loaders, image
    // and simulated bootloader. The default is a complete application folder and a loader that
    // succeeds; tests then remove or change what they need.
    void init()
    {
        // Comes first so that Qt warnings from the rest of the setup are caught as well.
        guard.reset(new QtWarningGuard);
        dialogs.reset(new WatchedDialogs);
        work.reset(new QTemporaryDir);
        app.reset(new QTemporaryDir);
        files.reset(new QTemporaryDir);
        QVERIFY(work->isValid() && app->isValid() && files->isValid());
        // The loader's log goes to the working folder, so the current folder must be set before a
        // run starts.
        QVERIFY(QDir::setCurrent(work->path()));
        loader.reset(new StandInLoader(app->path()));
        QString error;
        // Both loaders are present by default; a row that wants a file dialog removes one of them.
        QVERIFY2(loader->install(QLatin1String(StandInLoader::kImageLoader), &error), qPrintable(error));
        QVERIFY2(loader->install(QLatin1String(StandInLoader::kLoader), &error), qPrintable(error));
        loader->setScenario(QStringLiteral("normal"));
        installImage();
        bootloader.reset(new SimBootloader);
        QVERIFY2(bootloader->start(&error), qPrintable(error));
        // Filled after start(), when the terminal's path is known. It is the only port a
        // first-stage window can find.
        ports.list = {{bootloader->slavePath(), QStringLiteral("pty")}};
    }

    void cleanup()
    {
        QVERIFY(!loader->isRunning());
        bootloader.reset();
        loader.reset();
        dialogs.reset();
        // Leaves the working folder before it is deleted, since a current folder cannot be removed
        // on every platform.
        QDir::setCurrent(home);
        work.reset();
        app.reset();
        files.reset();
        // The warnings are read after everything else has been torn down, so those raised during
        // destruction count too, and before the guard that holds them is released.
        const QStringList caught = guard->caught();
        guard.reset();
        QVERIFY2(caught.isEmpty(), qPrintable(caught.join(QLatin1Char('\n'))));
    }

    // The worked command lines, from the loader's own argument vector. In
    // the expected lists "$PORT", "$FW" and "$IMAGE" stand for the port, the
    // firmware path (it holds a blank) and the loader image.
    void commandLines_data()
    {
        // Normal rows use product to bootMinor, first-stage rows use family and answer; the values
        // of the other group are fillers.
        QTest::addColumn<bool>("firstStage");
        QTest::addColumn<uint>("product");    // normal mode
        QTest::addColumn<qint32>("baud");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("bootMajor");
        QTest::addColumn<int>("bootMinor");
        QTest::addColumn<int>("family");      // first stage
        QTest::addColumn<SimBootloader::Info>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");

        // A filler for normal rows: they send no query, so this answer never leaves the simulator.
        const SimBootloader::Info none;
        const QStringList tail8xxx = {"-u", "-fbl", "-addr", "100", "-dev", "4700", "-devSize", "1536"};
        QTest::newRow("normal, 8630, 115200 baud")
            << false << 8630u << 115200 << 100 << 1 << 2 << 0 << none << "Pexa-8630_v0.412.hex"
            << "XMCLoad_v1.0003.exe" << QStringList{"-c", "COM4", "-b", "115200", "-f", "$FW"} + tail8xxx;
        // For an 8630, 9600 baud is raised to 19200; the 2330 row below keeps its 9600.
        QTest::newRow("normal, 8630 at 9600 baud")
            << false << 8630u << 9600 << 100 << 1 << 2 << 0 << none << "Pexa-8630_v0.412.hex" << "XMCLoad_v1.0003.exe"
            << QStringList{"-c", "COM4", "-b", "19200", "-f", "$FW"} + tail8xxx;
        // Bootloader major 0 selects the loader image. This form of the command line has no baud
        // rate, address or device arguments.
        QTest::newRow("normal, 2310, bootloader major 0")
            << false << 2310u << 115200 << 100 << 0 << 0 << 0 << none << "Pexa-2310_v1.500.hex" << "XMCLoad.exe"
            << QStringList{"-l", "$IMAGE", "-f", "$FW", "-u", "-c", "COM4"};
        QTest::newRow("normal, 2330 at address 5, bootloader 1.0, 9600 baud")
            << false << 2330u << 9600 << 5 << 1 << 0 << 0 << none << "Pexa-2330_v2.500.hex" << "XMCLoad_v1.0003.exe"
            << QStringList{"-c", "COM4", "-b", "9600", "-f", "$FW", "-u", "-fbl", "-addr", "5",
                           "-dev", "4504", "-devSize", "512"};
        // Address 128 is replaced by 100, while address 5 in the row above is passed on unchanged.
        QTest::newRow("normal, 2440 at address 128 (100)")
            << false << 2440u << 57600 << 128 << 2 << 1 << 0 << none << "Pexa-2440_v3.001.hex" << "XMCLoad_v1.0003.exe"
            << QStringList{"-c", "COM4", "-b", "57600", "-f", "$FW", "-u", "-fbl", "-addr", "100",
                           "-dev", "4504", "-devSize", "512"};
        // A 9150 takes the image route although its bootloader major is 1, and a file name without
        // a version is accepted.
        QTest::newRow("normal, 9150: no file test, loader image")
            << false << 9150u << 115200 << 100 << 1 << 2 << 0 << none << "firmware.hex" << "XMCLoad.exe"
            << QStringList{"-l", "$IMAGE", "-f", "$FW", "-u", "-c", "COM4"};
        // The list is compared element by element, so the order counts and "-s" is expected at
        // both places.
        QTest::newRow("first stage, family 0, bootloader major 0")
            << true << 0u << 0 << 0 << 0 << 0 << 0 << reported(4502, 768, 0, 4) << "Pexa-2310_v2.500.hex"
            << "XMCLoad.exe" << QStringList{"-s", "-l", "$IMAGE", "-f", "$FW", "-u", "-s", "-c", "$PORT"};
        // Minor 0 is what lets a 2.5 file pass for 4504/512. Compared with the row above, major 1
        // switches to the loader without an image.
        QTest::newRow("first stage, family 0, bootloader major 1")
            << true << 0u << 0 << 0 << 0 << 0 << 0 << reported(4504, 512, 1, 0) << "Pexa-2310_v2.500.hex"
            << "XMCLoad_v1.0003.exe"
            << QStringList{"-s", "-c", "$PORT", "-b", "57600", "-f", "$FW", "-u", "-fbl", "-addr", "100",
                           "-dev", "4504", "-devSize", "512"};
        // Family 1 gets no "-s" and accepts a file name without a version.
        QTest::newRow("first stage, family 1, no version in the name")
            << true << 0u << 0 << 0 << 0 << 0 << 1 << reported(4700, 1536, 2, 14) << "Pexa-8630.hex"
            << "XMCLoad_v1.0003.exe" << QStringList{"-c", "$PORT", "-b", "57600", "-f", "$FW"} + tail8xxx;
    }
    void commandLines()
    {
        QFETCH(bool, firstStage);
        QFETCH(uint, product);
        QFETCH(qint32, baud);
        QFETCH(int, address);
        QFETCH(int, bootMajor);
        QFETCH(int, bootMinor);
        QFETCH(int, family);
        QFETCH(SimBootloader::Info, answer);
        QFETCH(QString, file);
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);

        const QString firmware = firmwareFile(file);
        // The simulator must know its answer before the click, because the query happens during
        // it.
        bootloader->setAnswer(SimBootloader::Answer::Whole);
        bootloader->setInfo(answer);
        std::unique_ptr<FirmwareUpdate> w = firstStage
            ? firstStageWindow(family, firmware)
            : normalWindow(product, baud, address, 4, bootMajor, bootMinor, firmware);
        QVERIFY(w->isVisible());

        flash(w.get());
        // Already true when the click returns: all checks have passed and the run has begun.
        QVERIFY(A::flashing(w.get()));
        QVERIFY(waitForResult(w.get()));

        // The placeholders are replaced here and not in the data function, which runs before
        // init() and so before the folders and the terminal exist.
        QStringList expected;
        for (const QString &a : arguments)
            expected << (a == QLatin1String("$FW")      ? firmware
                         : a == QLatin1String("$IMAGE") ? appPath(QStringLiteral("hex/ASCLoader.hex"))
                         : a == QLatin1String("$PORT")  ? bootloader->slavePath()
                                                        : a);
        QCOMPARE(loader->recordedProgram(), appPath(QStringLiteral("bin/") + program));
        QCOMPARE(loader->recordedArguments(), expected);
        // The loader must have received exactly one "a", the reply to its prompt.
        QCOMPARE(loader->recordedInput(), QByteArray("a"));
        QCOMPARE(dialogs->texts(), QStringList{kRepowerNow});
        QCOMPARE(child<QLabel>(w.get(), "labelStatusFlashing")->text().isEmpty(), true);   // reset by the close
        // A normal flash never queries the bootloader; a first-stage flash does so exactly once.
        QCOMPARE(bootloader->requests().size(), firstStage ? 1 : 0);
        if (firstStage) {
            // The window started with 9600 baud and product code 0; both are replaced in the
            // course of the first-stage flash.
            QCOMPARE(w->baudRate(), qint32(57600));
            QCOMPARE(w->productCode(), uint32_t(family == 0 ? 2310 : 8630));
            if (family == 1)
                QCOMPARE(int(w->sensorParameters.dspHardwareVersion.major), 4);
        }
    }

    // A loader or image missing from the application folder is asked for; a
    // cancel ends the flash without a word and with both buttons enabled.
    void loaderChoice_data()
    {
        // One queued answer belongs to each caption, in the order in which the dialogs appear.
        QTest::addColumn<uint>("product");
        QTest::addColumn<int>("bootMajor");
        QTest::addColumn<QStringList>("remove");    // from the application folder
        QTest::addColumn<QStringList>("answers");   // "" cancels, "$PICKED" the picked loader, "$IMAGE" an image
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<bool>("runs");

        // These local texts hide the member of the same name; inside this function "loader" is a
        // caption.
        const QString loader = QStringLiteral("choose upload program (XMCLoad_v1.0003.exe)");
        const QString imageLoader = QStringLiteral("choose upload program (XMCLoad.exe)");
        const QString image = QStringLiteral("choose bootloader (ASCLoader.hex)");
        QTest::newRow("loader missing, cancelled") << 8630u << 1 << QStringList{"bin/XMCLoad_v1.0003.exe"}
                                                   << QStringList{""} << QStringList{loader} << false;
        QTest::newRow("loader missing, picked") << 2320u << 1 << QStringList{"bin/XMCLoad_v1.0003.exe"}
                                                << QStringList{"$PICKED"} << QStringList{loader} << true;
        QTest::newRow("image missing, cancelled") << 2310u << 0 << QStringList{"hex/ASCLoader.hex"}
                                                  << QStringList{""} << QStringList{image} << false;
        // The image is asked for before its loader, so a cancel at the second dialog must also end
        // the flash cleanly.
        QTest::newRow("image and its loader missing, loader cancelled")
            << 9150u << 0 << QStringList{"hex/ASCLoader.hex", "bin/XMCLoad.exe"} << QStringList{"$IMAGE", ""}
            << QStringList{image, imageLoader} << false;
        QTest::newRow("image and its loader picked")
            << 2310u << 0 << QStringList{"hex/ASCLoader.hex", "bin/XMCLoad.exe"} << QStringList{"$IMAGE", "$PICKED"}
            << QStringList{image, imageLoader} << true;
    }
    void loaderChoice()
    {
        QFETCH(uint, product);
        QFETCH(int, bootMajor);
        QFETCH(QStringList, remove);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, captions);
        QFETCH(bool, runs);

        // The stand-in under a name of its own, and an image elsewhere.
        QString error;
        // Installed under a different name, so the recorded program shows whether the picked file
        // was started and not one of the defaults.
        QVERIFY2(loader->install(QStringLiteral("picked loader"), &error), qPrintable(error));
        const QString picked = loader->programPath();
        const QString pickedImage = firmwareFile(QStringLiteral("my image.hex"));
        for (const QString &r : remove)
            QVERIFY(QFile::remove(appPath(r)));

        // Accepted by every family here: bootloader minor 0, and 1.x where major is 0.
        const QString firmware = firmwareFile(bootMajor == 0 ? QStringLiteral("Pexa_v1.500.hex")
                                                             : QStringLiteral("Pexa_v2.500.hex"));
        auto w = normalWindow(product, 115200, 100, 4, bootMajor, 0, firmware);
        // Queued after normalWindow() has used up its own answer for the firmware file; queued
        // earlier, the first of these would be taken for the firmware.
        for (const QString &a : answers)
            dialogs->answerFileName(a == QLatin1String("$PICKED") ? picked
                                    : a == QLatin1String("$IMAGE") ? pickedImage
                                                                   : QString());
        flash(w.get());

        // The first caption comes from choosing the firmware, the rest from the click on flash. An
        // extra or missing dialog changes the list and fails here.
        QCOMPARE(dialogs->fileCaptions, QStringList{"choose firmware file"} + captions);
        QStringList filters;
        // The caption tells which filter to expect: "choose bootloader" asks for a hex file,
        // "choose upload program" for an executable.
        for (const QString &c : captions)
            filters << (c.contains(QLatin1String("bootloader")) ? QStringLiteral("Firmware (*.hex)")
                                                                : kExecutableFilter);
        // Skips the filter of the firmware dialog, which is not the subject here.
        QCOMPARE(dialogs->fileFilters.mid(1), filters);
        if (!runs) {
            // Must be checked before the hide() below, since hiding without a finished run brings
            // up the reminder box.
            QVERIFY(dialogs->messages.isEmpty());
            QVERIFY(buttonsEnabled(w.get()));
            QVERIFY(!A::loaderThread(w.get()));
            QVERIFY(!A::flashing(w.get()));
            QVERIFY(w->isVisible());
            QCOMPARE(loader->recordedProgram(), QString());
            w->hide();
            return;
        }
        QVERIFY(waitForResult(w.get()));
        QCOMPARE(loader->recordedProgram(), picked);
        const QStringList args = loader->recordedArguments();
        // The image, when it was asked for, has to lead the command line right after "-l".
        if (captions.contains(QStringLiteral("choose bootloader (ASCLoader.hex)")))
            QCOMPARE(args.mid(0, 2), (QStringList{"-l", pickedImage}));
        QCOMPARE(dialogs->texts(), QStringList{kRepowerNow});
    }

    // First stage without a port: the warning, whichever button, then both
    // buttons enabled again and nothing asked or run.
    void firstStageWithoutPort_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("OK") << int(QMessageBox::Ok);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    }
    void firstStageWithoutPort()
    {
        QFETCH(int, answer);
        // Emptied before the window is built, so that it finds no port when it opens.
        ports.list.clear();
        auto w = firstStageWindow(1, firmwareFile(QStringLiteral("Pexa-8630_v0.412.hex")));
        // Queued before the click, because the warning is raised and answered inside it.
        dialogs->answerMessage(QMessageBox::StandardButton(answer));
        flash(w.get());
        QCOMPARE(dialogs->messages.size(), 1);
        const DialogMessage box = dialogs->messages.at(0);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.text, QStringLiteral("No Comport detected!!!"));
        QCOMPARE(box.informativeText, QStringLiteral("check your Adapters"));
        QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(buttonsEnabled(w.get()));
        QVERIFY(!A::loaderThread(w.get()));
        QVERIFY(bootloader->requests().isEmpty());
        // The product code is still 0 although family 1 was selected: without a port the flash
        // stops before the choice is applied.
        QCOMPARE(w->productCode(), uint32_t(0));
        QCOMPARE(loader->recordedProgram(), QString());
        w->hide();
    }

    // A bootloader that does not answer: its message in the error box, the
    // buttons enabled again, no loader started.
    void firstStageQueryFails()
    {
        // Replaces the answer before the click; the query then ends by time-out, which the short
        // timing from firstStageWindow() keeps quick.
        bootloader->setAnswer(SimBootloader::Answer::Silent);
        auto w = firstStageWindow(1, firmwareFile(QStringLiteral("Pexa-8630.hex")));
        flash(w.get());
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.at(0).text, kNoAnswer);
        QCOMPARE(dialogs->messages.at(0).title, QStringLiteral("Pexa-GUI"));
        QCOMPARE(dialogs->messages.at(0).icon, QMessageBox::Critical);
        QVERIFY(buttonsEnabled(w.get()));
        QVERIFY(!A::loaderThread(w.get()));
        // The request did go out, so the failure comes from the missing answer and not from the
        // port.
        QCOMPARE(bootloader->requests().size(), 1);
        // The port taken from the list stays set in the window even though the query failed.
        QCOMPARE(w->comPortName(), bootloader->slavePath());
        QCOMPARE(loader->recordedProgram(), QString());
        w->hide();
    }

    // First stage holds the loader at its repower request until the box is
    // confirmed; a close meanwhile is refused. Then the run ends well.
    void firstStageRepowerReleasesTheLoader()
    {
        // Overrides the "normal" scenario from init() and must be set before the loader is
        // started.
        loader->setScenario(QStringLiteral("repower"));
        bootloader->setAnswer(SimBootloader::Answer::Whole);
        bootloader->setInfo(reported(4700, 1536, 1, 2));
        auto w = firstStageWindow(1, firmwareFile(QStringLiteral("Pexa-8630_v0.412.hex")));
        // The callback only records; the checks follow after the run, since a QVERIFY inside the
        // lambda would leave just the lambda. The defaults are failing values: "unread" differs
        // from the empty input expected, so a callback that never ran cannot pass.
        struct {
            bool seen = false;
            bool held = false;
            QByteArray input = "unread";
            bool closeRefused = false;
        } atRepower;
        dialogs->onMessage = [&](const DialogMessage &m) {
            // The callback sees every box, including the final one, and must act on the repower
            // request alone.
            if (m.text != kRepowerRequest)
                return;
            atRepower.seen = true;
            firmwareUpdateThread *thread = A::loaderThread(w.get());
            // Tests the pointer first, then polls for up to 5 seconds instead of assuming that the
            // thread is already holding when the box appears.
            atRepower.held = thread && QTest::qWaitFor([thread] { return thread->isHeldAtRepower(); }, 5000);
            // Read while the box is still open: empty input proves that the loader has not been
            // released before the confirmation.
            atRepower.input = loader->recordedInput();
            // A refused close() returns false; the window must also still be visible and flashing,
            // so the attempt had no side effect.
            atRepower.closeRefused = !w->close() && w->isVisible() && A::flashing(w.get());
        };

        flash(w.get());
        QVERIFY(waitForResult(w.get()));

        QVERIFY(atRepower.seen);
        QVERIFY(atRepower.held);
        QCOMPARE(atRepower.input, QByteArray());
        QVERIFY(atRepower.closeRefused);
        // The "a" arrives only after the box has been confirmed, in contrast to the empty input
        // recorded while it was open.
        QCOMPARE(loader->recordedInput(), QByteArray("a"));
        QCOMPARE(dialogs->texts(), (QStringList{kRepowerRequest, kRepowerNow}));
    }

    // Minimised mid-run the window stays open and the loader runs on; hidden
    // mid-run (a 2xxx window) the run is stopped, its loader ended, and the
    // window is no longer flashing: it can be opened and closed again.
    void hiddenWhileHeldAtRepower_data()
    {
        QTest::addColumn<bool>("minimise");
        QTest::newRow("minimised") << true;
        QTest::newRow("hidden") << false;
    }
    void hiddenWhileHeldAtRepower()
    {
        QFETCH(bool, minimise);
        loader->setScenario(QStringLiteral("repower"));
        bootloader->setAnswer(SimBootloader::Answer::Whole);
        // 4502/768 with bootloader 0.0 suits family 0, so the run gets past the checks and reaches
        // the repower request.
        bootloader->setInfo(reported(4502, 768, 0, 0));
        auto w = firstStageWindow(0, firmwareFile(QStringLiteral("Pexa-2310_v1.500.hex")));
        struct {
            bool seen = false;
            bool held = false;
            bool runsOn = false;
            bool stopped = false;
        } atRepower;
        dialogs->onMessage = [&](const DialogMessage &m) {
            if (m.text != kRepowerRequest)
                return;
            atRepower.seen = true;
            // Kept to compare identity after minimising: the same thread must still be there, not
            // a new one. After hide() the pointer is not used again.
            firmwareUpdateThread *thread = A::loaderThread(w.get());
            atRepower.held = thread && QTest::qWaitFor([thread] { return thread->isHeldAtRepower(); }, 5000);
            if (minimise) {
                w->setWindowState(Qt::WindowMinimized);
                // A message count of 1 means that only the repower request was shown; minimising
                // must not bring up the reminder.
                atRepower.runsOn = A::loaderThread(w.get()) == thread && A::flashing(w.get()) && loader->isRunning()
                    && w->isFirstStageMode() && dialogs->messages.size() == 1;
                w->setWindowState(Qt::WindowNoState);
            } else {
                // Hides the window from within its own open message box. The next line checks
                // without waiting, so thread, flag and loader process must all be gone when hide()
                // returns.
                w->hide();
                atRepower.stopped = !A::loaderThread(w.get()) && !A::flashing(w.get()) && !loader->isRunning();
            }
        };

        flash(w.get());
        // Waits for the callback and not for a result, because in the hidden case no result ever
        // comes.
        QTRY_VERIFY_WITH_TIMEOUT(atRepower.seen, kRunMs);
        QVERIFY(atRepower.held);
        if (minimise) {
            QVERIFY(waitForResult(w.get()));
            QVERIFY(atRepower.runsOn);
            QCOMPARE(loader->recordedInput(), QByteArray("a"));
            QCOMPARE(dialogs->texts(), (QStringList{kRepowerRequest, kRepowerNow}));
            return;
        }
        QVERIFY(atRepower.stopped);
        // The reminder follows the request because the run was stopped unfinished; neither the
        // success nor the failure text may appear.
        QCOMPARE(dialogs->texts(), (QStringList{kRepowerRequest, kReminder}));
        // The stopped run has sent everything it will: no result comes.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(dialogs->messages.size(), 2);
        // Has to be armed again, since showing the window used up the first arming. The close()
        // that follows must be accepted now, where it would be refused during a run.
        w->enableFirmwareUpdate();
        w->slotComPortConnected(false, false);
        QVERIFY(w->isVisible());
        QVERIFY(w->close());
        QVERIFY(w->isHidden());
    }

    // A normal run at address 5, then first stage in the same window: the
    // loader gets the default address, not the earlier sensor's.
    void firstStageAfterNormalRunUsesAddress100()
    {
        auto w = normalWindow(8630, 115200, 5, 4, 1, 2, firmwareFile(QStringLiteral("Pexa-8630_v0.412.hex")));
        flash(w.get());
        QVERIFY(waitForResult(w.get()));
        // The blank after the 5 matters: without it an address such as 50 would match as well.
        QVERIFY(loader->recordedArguments().join(' ').contains(QLatin1String("-addr 5 ")));

        bootloader->setAnswer(SimBootloader::Answer::Whole);
        bootloader->setInfo(reported(4700, 1536, 1, 2));
        loader->setScenario(QStringLiteral("normal"));
        // The window came from normalWindow(), which leaves the timing alone, so it is set here
        // before the query.
        A::setBootloaderTiming(w.get(), BootloaderPollTiming{30, 10});
        w->enterFirstStageMode();
        w->enableFirmwareUpdate();
        // Another decoy: the last check expects 57600 on the command line.
        w->setBaudRate(115200);
        w->slotComPortConnected(false, false);
        QVERIFY(w->isVisible());
        child<QComboBox>(w.get(), "comboBoxSensor")->setCurrentIndex(1);
        choose(w.get(), firmwareFile(QStringLiteral("Pexa-8630_v0.500.hex")));
        flash(w.get());
        QVERIFY(waitForResult(w.get()));
        const QStringList args = loader->recordedArguments();
        // Takes the flag and the value behind it, wherever the pair stands in the list.
        QCOMPARE(args.mid(args.indexOf(QStringLiteral("-addr")), 2), (QStringList{"-addr", "100"}));
        QCOMPARE(args.mid(0, 4), (QStringList{"-c", bootloader->slavePath(), "-b", "57600"}));
    }

    // The run's end: success sets the bar to its maximum; a failed run shows
    // the loader's text; either way the window closes without the reminder
    // and the loader is gone.
    void runResult_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("success");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("progressAtBox");
        const QString prompt = QStringLiteral("out program started, hit return\\r\\n\nread\n");
        const QString blocks = QStringLiteral(
            "out Program contains 1000 bytes\\r\\n\n"
            "out Programming data block to address 0x0000\\r\\n\n"
            "out Programming data block to address 0x0100\\r\\n\n"
            "out Programming data block to address 0x0200\\r\\n\n");
        // 10 + 100 + 3330 + 3330: the third block would reach 10000 and is dropped.
        QTest::newRow("success") << prompt + blocks + QStringLiteral("out done\\r\\n\nexit 0") << true
                                 << "firmware successfully flashed" << 10000;
        // After two counted blocks the bar stands at 10 + 100 + 2 x 3330 = 6770. The third would
        // make 10100, beyond the maximum of 10000, and is not added; a failed run therefore stays
        // at 6770, and only success moves the bar to the end.
        QTest::newRow("exit 1") << prompt + blocks + QStringLiteral("exit 1") << false << "flashing firmware failed"
                                << 6770;
        // Error output alone makes the run a failure, although the script would end with exit 0.
        // Of the text "E1", line break, "fatal" only the last line is reported.
        QTest::newRow("error output") << prompt + blocks + QStringLiteral("err E1\\r\\nfatal\nsleep 5000\nexit 0")
                                      << false << "fatal" << 6770;
    }
    void runResult()
    {
        QFETCH(QString, script);
        QFETCH(bool, success);
        QFETCH(QString, message);
        QFETCH(int, progressAtBox);
        // Replaces the scenario from init() with the row's own script.
        loader->setScript(script);
        auto w = normalWindow(8630, 115200, 100, 4, 1, 2, firmwareFile(QStringLiteral("Pexa-8630_v0.412.hex")));
        // Captured while the result box is open, because the close that follows resets the status
        // label. The defaults cannot be mistaken for a real result.
        struct {
            int progress = -1;
            QString status;
            bool loaderGone = false;
        } atBox;
        dialogs->onMessage = [&](const DialogMessage &) {
            atBox.progress = child<QProgressBar>(w.get(), "progressBarFlashSensor")->value();
            atBox.status = child<QLabel>(w.get(), "labelStatusFlashing")->text();
            // Thread and process must be gone before the user is told the result, not merely by
            // the time the window closes.
            atBox.loaderGone = !A::loaderThread(w.get()) && !loader->isRunning();
        };
        flash(w.get());
        // Checked right after the click, so that a second flash cannot be started during the run.
        QVERIFY(!buttonsEnabled(w.get()));
        QVERIFY(waitForResult(w.get()));

        // Exactly one box: the result, with no reminder after it when the window closes.
        QCOMPARE(dialogs->messages.size(), 1);
        QCOMPARE(dialogs->messages.at(0).text, success ? kRepowerNow : kFailed);
        if (!success)
            QCOMPARE(dialogs->messages.at(0).informativeText, message);
        // The status label shows the same message for success and failure; the box repeats it as
        // informative text only on failure.
        QCOMPARE(atBox.status, message);
        QCOMPARE(atBox.progress, progressAtBox);
        QVERIFY(atBox.loaderGone);
        QVERIFY(A::finished(w.get()));
        QVERIFY(!dialogs->texts().contains(kReminder));
    }
};

// Provides main() with the application object that the widgets and simulated mouse clicks depend
// on.
QTEST_MAIN(tst_firmwareupdateflash)
#include "tst_firmwareupdateflash.moc"
