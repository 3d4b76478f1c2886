// The firmware window's flash: the checks of each mode, the choice of the
// vendor's loader and its command line, the loader thread's run with its
// progress, repower request and result, and the error boxes on the way.
#include "firmwareupdate.h"

#include "dialogseam.h"
#include "firmwarelogging.h"
#include "firmwaremessages.h"
#include "firmwareupdatethread.h"
#include "threadhandover.h"
#include "ui_firmwareupdate.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Runs one flash from the button click to the closing of the window. The click gathers program and
// arguments through prepareFlash, which queries or checks versions before chooseLoader picks the
// program, then starts a thread that reports back through queued slots. m_loaderThread is owned
// here and is null between runs. m_flashing follows the run, and the buttons stay disabled from
// the click until a preparation fails or the result slot closes the window.
const QString kLoader = QStringLiteral("XMCLoad_v1.0003.exe");
const QString kImageLoader = QStringLiteral("XMCLoad.exe");
const QString kLoaderImage = QStringLiteral("ASCLoader.hex");

QString executableFilter()
{
#ifdef Q_OS_WIN
    return QStringLiteral("executable (*.exe)");
#else
    // The loaders need not end in ".exe" here.
    return QStringLiteral("executable (*.exe);;all files (*)");
#endif
}

} // namespace

void FirmwareUpdate::on_pushButtonFlashFirmware_clicked()
{
    namespace text = firmwaremessages;
    // 1., 2.
    deleteLoaderThread();
    // Tested before the buttons are disabled, so this return has nothing to restore.
    if (m_firmwarePath.isEmpty()) {
        showError(QString::fromLatin1(text::kNoFirmwareFile));
        return;
    }
    // 3.
    setButtonsEnabled(false);
    ui->labelStatusFlashing->clear();
    ui->progressBarFlashSensor->setValue(0);
    // 4. to 8.
    QString program;
    QStringList arguments;
    // False means that an error box was shown or a file dialog was left without a choice; either
    // way no thread exists yet and the user may try again.
    if (!prepareFlash(program, arguments)) {
        setButtonsEnabled(true);
        return;
    }
    // 9.
    m_loaderThread = new firmwareUpdateThread(program, arguments, uint32_t(ui->progressBarFlashSensor->maximum()));
    // Queued, so the slot runs in the window's thread. It deletes the thread object, whose
    // destructor waits for the run to end, and a run cannot wait for itself.
    connect(m_loaderThread, &firmwareUpdateThread::signalFirmwareUpdateSuccess, this,
            &FirmwareUpdate::slotFirmwareUpdateSuccess, Qt::QueuedConnection);
    connect(m_loaderThread, &firmwareUpdateThread::signalSetProgessBar, this, &FirmwareUpdate::slotSetProgessBar,
            Qt::QueuedConnection);
    connect(m_loaderThread, &firmwareUpdateThread::signalShowRepowerMessageBox, this,
            &FirmwareUpdate::slotShowRepowerMessageBox, Qt::QueuedConnection);
    // First stage: the loader waits at its repower request until the user confirmed it.
    if (isFirstStageMode())
        m_loaderThread->lockMutex();
    // The connections and the hand-shake are in place before the start. A run started earlier
    // could emit a signal that nobody receives, or pass its repower request before it was armed.
    m_flashing = true;
    startThreadAndWait(*m_loaderThread, QThread::InheritPriority);
}

// Fills program and arguments and returns true only if every check passed. The order matters: the
// version query stores the bootloader version that chooseLoader needs, and an incompatible device
// is refused before any file dialog opens.
bool FirmwareUpdate::prepareFlash(QString &program, QStringList &arguments)
{
    namespace text = firmwaremessages;
    int result = 0;
    QString message;
    if (isFirstStageMode()) {
        // 4.1 to 4.4
        if (ui->comboBoxComPort->count() == 0 || ui->comboBoxSensor->count() == 0) {
            DialogMessage box;
            box.icon = QMessageBox::Warning;
            box.text = QString::fromLatin1(text::kNoComPort);
            box.informativeText = QString::fromLatin1(text::kCheckAdapters);
            box.buttons = QMessageBox::Ok | QMessageBox::Cancel;
            DialogSeam::message(this, box, QMessageBox::Ok);
            return false;
        }
        // The port name and the product code chosen below are inputs of requestBootloaderVersion,
        // so both are set before it is called.
        m_portName = ui->comboBoxComPort->currentText();
        switch (ui->comboBoxSensor->currentIndex()) {
        case 0:
            m_productCode = 2310;
            arguments << QStringLiteral("-s");
            break;
        case 1:
            m_productCode = 8630;
            sensorParameters.dspHardwareVersion.major = 4;
            break;
        default:
            showError(QString::fromLatin1(text::kFamilyNotSupported));
            return false;
        }
        result = requestBootloaderVersion(message);
        m_baudRate = 57600;
    } else {
        // Outside first-stage mode the bootloader is not queried; port, product code and baud rate
        // keep the values the window already holds.
        result = checkFirmwareFileVersion(message);
    }
    // 5.
    if (result != 0) {
        showError(message);
        return false;
    }
    // 6.
    QString image;
    // No error box here: false means the user chose no file. On success an empty image selects the
    // first command line below, a filled one the second.
    if (!chooseLoader(program, image))
        return false;
    // 7.
    const QString baudText = (m_baudRate == 9600 && is8xxx()) ? QStringLiteral("19200") : QString::number(m_baudRate);
    const QString addressText = QString::number(m_deviceAddress);
    const QString firmware = QFileInfo(m_firmwarePath).absoluteFilePath();
    // 8.
    if (image.isEmpty()) {
        // The baud text is the number itself except for 9600 with is8xxx(), which becomes "19200".
        // First-stage mode has set 57600, so it passes "57600" here.
        arguments << QStringLiteral("-c") << m_portName << QStringLiteral("-b") << baudText << QStringLiteral("-f")
                  << firmware << QStringLiteral("-u") << QStringLiteral("-fbl") << QStringLiteral("-addr")
                  << addressText << QStringLiteral("-dev");
        if (is8xxx())
            arguments << QStringLiteral("4700") << QStringLiteral("-devSize") << QStringLiteral("1536");
        else
            arguments << QStringLiteral("4504") << QStringLiteral("-devSize") << QStringLiteral("512");
    } else {
        // No baud rate on this loader's line.
        arguments << QStringLiteral("-l") << image << QStringLiteral("-f") << firmware << QStringLiteral("-u");
        if (m_productCode == 2310 && isFirstStageMode())
            arguments << QStringLiteral("-s");
        arguments << QStringLiteral("-c") << m_portName;
    }
    return true;
}

// Sets program to an absolute path, and image to one only when the image loader is used. Files are
// looked for under the application folder first, and the user is asked only for one that is
// missing there.
bool FirmwareUpdate::chooseLoader(QString &program, QString &image)
{
    const QString folder = m_applicationFolder + QLatin1Char('/');
    // With is2xxx(), a bootloader major of 0 leads to the image loader and any other major to the
    // direct one; is8xxx() goes direct whatever the version.
    const bool direct = is8xxx() || (is2xxx() && sensorParameters.bootloaderVersion.major != 0);
    const QString name = direct ? kLoader : kImageLoader;
    // Cleared even for the direct loader, because prepareFlash tells the two command lines apart
    // by an empty image.
    image.clear();
    if (!direct) {
        image = folder + QStringLiteral("hex/") + kLoaderImage;
        if (!QFileInfo(image).isFile()) {
            image = askForFile(QStringLiteral("choose bootloader (%1)").arg(kLoaderImage),
                               QStringLiteral("Firmware (*.hex)"));
            if (image.isEmpty())
                return false;
        }
        image = QFileInfo(image).absoluteFilePath();
    }
    program = folder + QStringLiteral("bin/") + name;
    if (!QFileInfo(program).isFile()) {
        program = askForFile(QStringLiteral("choose upload program (%1)").arg(name), executableFilter());
        if (program.isEmpty())
            return false;
        // Whatever the user picked is run: say which.
        qCInfo(lcFirmware).noquote() << "loader chosen by the user:" << QFileInfo(program).absoluteFilePath();
    }
    program = QFileInfo(program).absoluteFilePath();
    return true;
}

// Passes the dialog's answer on unchanged; chooseLoader takes an empty string as no choice and
// gives up.
QString FirmwareUpdate::askForFile(const QString &caption, const QString &filter) const
{
    return DialogSeam::getOpenFileName(nullptr, caption, QDir::homePath(), filter);
}

// --- The run ------------------------------------------------------------------------

void FirmwareUpdate::slotSetProgessBar(uint percent)
{
    // The bar reaches its maximum on success only.
    QProgressBar *bar = ui->progressBarFlashSensor;
    // Added in 64 bits so that an int and an unsigned increment cannot overflow. With a maximum of
    // 1000, value 985 plus 10 moves the bar to 995; the next 10 would give 1005 and is dropped.
    const qint64 next = qint64(bar->value()) + qint64(percent);
    if (next < bar->maximum())
        bar->setValue(int(next));
}

void FirmwareUpdate::slotFirmwareUpdateSuccess(bool success, QString message)
{
    namespace text = firmwaremessages;
    ui->labelStatusFlashing->setText(message);
    m_flashing = false;
    // The run has already sent its result, so the destructor's wait is short. message is this
    // slot's own copy and outlives the thread object.
    deleteLoaderThread();

    DialogMessage box;
    if (success) {
        ui->progressBarFlashSensor->setValue(ui->progressBarFlashSensor->maximum());
        box.text = QString::fromLatin1(text::kRepowerNow);
        box.informativeText = QString::fromLatin1(text::kGettingActive);
    } else {
        box.text = QString::fromLatin1(text::kFlashingFailed);
        box.informativeText = message;
    }
    DialogSeam::message(this, box, QMessageBox::Ok);

    // Set before close(), so whatever closing triggers already sees the window as finished.
    m_finished = true;
    qCDebug(lcFirmware) << "close pFirmware";
    close();
}

void FirmwareUpdate::slotShowRepowerMessageBox()
{
    namespace text = firmwaremessages;
    DialogMessage box;
    box.icon = QMessageBox::Warning;
    box.text = QString::fromLatin1(text::kRepowerRequest);
    box.informativeText = QString::fromLatin1(text::kRepowerProceed);
    // The box's result is not looked at: once the call returns, the loader is released. The
    // pointer is tested afterwards because the thread may have been deleted by then, and unarmed
    // runs need no release.
    DialogSeam::message(this, box);
    if (isFirstStageMode() && m_loaderThread)
        m_loaderThread->unlockMutex();
}

// --- Helpers ------------------------------------------------------------------------

void FirmwareUpdate::setButtonsEnabled(bool enabled)
{
    // Locking the flash button matters during a run: another click would begin with
    // deleteLoaderThread and stop the loader midway.
    ui->pushbuttonFirmware->setEnabled(enabled);
    ui->pushButtonFlashFirmware->setEnabled(enabled);
}

void FirmwareUpdate::showError(const QString &text)
{
    // The box gets no parent window, hence the request to stay on top.
    DialogMessage box;
    box.icon = QMessageBox::Critical;
    box.title = QString::fromLatin1(firmwaremessages::kErrorTitle);
    box.text = text;
    box.staysOnTop = true;
    DialogSeam::message(nullptr, box);
}

void FirmwareUpdate::deleteLoaderThread()
{
    // Having no thread is normal, as on the first click, which makes repeated calls harmless.
    if (!m_loaderThread)
        return;
    // A run still going is stopped, and its loader ended, by the destructor;
    // its result is not waited for, so the window is no longer flashing.
    disconnect(m_loaderThread, nullptr, this, nullptr);
    // Blocks until the run has ended. A run held at its repower request is woken by the
    // destructor's stop flag, so this does not hang on an unanswered hand-shake.
    delete m_loaderThread;
    m_loaderThread = nullptr;
    m_flashing = false;
}
