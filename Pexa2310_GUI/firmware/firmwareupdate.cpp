// The firmware-update window: construction, what the main window hands it,
// the two modes, the file choice and check, and the close, hide and show
// handlers. The flash itself is in firmwareupdate_flash.cpp.
#include "firmwareupdate.h"

#include "dialogseam.h"
#include "firmwarefileversion.h"
#include "firmwarelogging.h"
#include "firmwaremessages.h"
#include "firmwareupdatethread.h"
#include "pexapictures.h"
#include "serialportenumerator.h"
#include "ui_firmwareupdate.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHideEvent>
#include <QIcon>
#include <QShowEvent>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The product families by product code (the model numbers); 2380 is in neither.
constexpr uint32_t kFamily8xxx[] = {8630, 8640, 8650, 8660, 8670, 8680, 8710, 8830};
constexpr uint32_t kFamily2xxx[] = {2310, 2320, 2330, 2340, 2390, 2410, 2420, 2430, 2440};

// Taking the array by reference keeps its length, so a model can be added to a family without
// adjusting a count; as a plain pointer, std::end would not compile.
template <size_t N>
bool inFamily(const uint32_t (&family)[N], uint32_t productCode)
{
    return std::find(std::begin(family), std::end(family), productCode) != std::end(family);
}

} // namespace

FirmwareUpdate::FirmwareUpdate(const SerialPortEnumerator *ports)
    : QWidget(nullptr), ui(new Ui_FirmwareUpdate), m_ports(ports),
      m_applicationFolder(QCoreApplication::applicationDirPath())
{
    // Until the main window fills the block in, zeros count as real values: hardware major 0
    // refuses 8xxx files, and bootloader major 0 refuses 2xxx files from 2.0 on.
    std::memset(&sensorParameters, 0, sizeof sensorParameters);
    pexaInitPictures();
    // Must come before any use of the widgets. The generated code also connects the on_..._clicked
    // slots by object name, so renaming a button in the form silently cuts its slot off.
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));
    ui->lineEditFirmware->setReadOnly(true);
    ui->labelStatusFlashing->clear();
    ui->progressBarFlashSensor->setValue(0);
    setWindowModality(Qt::WindowModal);
    // Hidden selectors mean normal mode, see isFirstStageMode(), so the window starts in it.
    ui->labelComPort->hide();
    ui->labelSensor->hide();
    ui->comboBoxComPort->hide();
    ui->comboBoxSensor->hide();
    // A title bar with a close button only: no minimise, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
}

FirmwareUpdate::~FirmwareUpdate()
{
    // The loader thread reports to slots of this window that work on its widgets, so it goes
    // before ui does.
    deleteLoaderThread();
    delete ui;
}

void FirmwareUpdate::setComPortName(const QString &portName)
{
    // reset() clears the name, so it has to be handed over again for each update.
    m_portName = portName;
}

void FirmwareUpdate::enableFirmwareUpdate()
{
    // Arm before the port closes: a port-closed report that arrives unarmed is dropped and not
    // remembered.
    m_armed = true;
    setButtonsEnabled(true);
}

void FirmwareUpdate::setProductCode(uint32_t productCode)
{
    // Selects the rules of the file check and also what closing and hiding clear.
    m_productCode = productCode;
}

void FirmwareUpdate::setBaudRate(qint32 baudRate)
{
    m_baudRate = baudRate;
}

void FirmwareUpdate::setDeviceAddress(quint8 address)
{
    // Both limits belong to the range: 2 and 127 are kept, while 0, 1 and 128 become 100.
    m_deviceAddress = (address >= 2 && address <= 127) ? address : 100;
}

void FirmwareUpdate::enterFirstStageMode()
{
    ui->labelComPort->show();
    ui->labelSensor->show();
    ui->comboBoxComPort->clear();
    ui->comboBoxComPort->show();
    ui->comboBoxSensor->show();
    // No sensor told its address here: the loader gets the default, not an
    // earlier sensor's.
    m_deviceAddress = 100;
    // Without an enumerator the mode is entered all the same, with an empty port list.
    if (!m_ports)
        return;
    for (const SerialPortEntry &port : m_ports->ports()) {
#ifdef Q_OS_WIN
        if (!port.portName.contains(QLatin1String("COM")))
            continue;
#endif
        ui->comboBoxComPort->addItem(port.portName);
    }
}

bool FirmwareUpdate::isFirstStageMode() const
{
    // isHidden() reports only the widget's own hide state. isVisible() would also be false while
    // the window itself is not shown yet, and the mode would go unnoticed.
    return !ui->comboBoxComPort->isHidden();
}

void FirmwareUpdate::slotComPortConnected(bool connected, bool)
{
    // Three reports are ignored: a port that opened, a close nobody armed the window for, and one
    // that comes while the window is already open.
    if (connected || !m_armed || !isHidden())
        return;
    // Qt applies a changed modality only when the window is next shown, so this precedes show().
    // The constructor's window modality would block nothing here, as the window has no parent.
    setWindowModality(Qt::ApplicationModal);
    show();
    // One arming is good for one showing; later port-closed reports leave the window hidden.
    m_armed = false;
}

// --- File choice and check -----------------------------------------------------------

void FirmwareUpdate::on_pushbuttonFirmware_clicked()
{
    // A cancelled dialog forgets the earlier file; the line edit keeps its name.
    m_firmwarePath = DialogSeam::getOpenFileName(nullptr, QStringLiteral("choose firmware file"), QDir::homePath(),
                                                 QStringLiteral("Firmware (*.hex)"));
    if (m_firmwarePath.isEmpty() || !QFileInfo::exists(m_firmwarePath))
        return;
    ui->lineEditFirmware->setText(QFileInfo(m_firmwarePath).fileName());
    ui->pushButtonFlashFirmware->setEnabled(true);
}

int FirmwareUpdate::checkFirmwareFileVersion(QString &message)
{
    namespace text = firmwaremessages;
    // 0 stands for "no version" as well: a version 0 is not valid.
    const double version = firmwareFileVersion(m_firmwarePath);
    // The exact comparison is sound, since firmwareFileVersion() returns a literal 0.0 for an
    // unreadable name.
    const bool valid = version != 0.0;
    if (is8xxx()) {
        if (!valid) {
            message = QString::fromLatin1(text::kNo8xxxVersion);
            return 1;
        }
        if (sensorParameters.dspHardwareVersion.major <= 3) {
            message = QString::fromLatin1(text::kDeprecatedRevision);
            return 2;
        }
        // Only four characters of the version are read: "0.399" becomes 0.39 and is refused,
        // "0.400" becomes 0.40, the same double as the limit, and passes.
        if (version < 0.4) {
            message = QString::fromLatin1(text::kRevision4Required);
            return 2;
        }
        return 0;
    }
    if (is2xxx()) {
        const T_VERSIONINFO &bootloader = sensorParameters.bootloaderVersion;
        if (!valid) {
            message = QString::fromLatin1(text::kNo2xxxVersion);
            return 1;
        }
        if (bootloader.major != 0 && version < 2.0) {
            message = QString::fromLatin1(text::kVersion2Required);
            return 2;
        }
        // Stricter than the test above for bootloaders with a minor version: a 2.50 file passes
        // with bootloader 1.0 but is refused with 1.2.
        if (bootloader.major != 0 && bootloader.minor != 0 && version < 3.0) {
            message = QString::fromLatin1(text::kVersion3Required);
            return 2;
        }
        // The opposite case, a bootloader of major 0: 1.99 passes, 2.00 is refused.
        if (bootloader.major == 0 && version >= 2.0) {
            message = QString::fromLatin1(text::kVersion1Only);
            return 2;
        }
        return 0;
    }
    // A product code of neither family, such as 2380, is accepted without any test, even if the
    // file name carries no version.
    return 0;
}

bool FirmwareUpdate::is8xxx() const
{
    return inFamily(kFamily8xxx, m_productCode);
}

bool FirmwareUpdate::is2xxx() const
{
    return inFamily(kFamily2xxx, m_productCode);
}

// --- Closing, hiding, showing ---------------------------------------------------------

void FirmwareUpdate::reset()
{
    // Product code, baud rate, device address and sensorParameters survive this; file, port and
    // arming do not.
    ui->lineEditFirmware->clear();
    ui->pushButtonFlashFirmware->setEnabled(false);
    ui->labelStatusFlashing->clear();
    ui->progressBarFlashSensor->setValue(0);
    m_firmwarePath.clear();
    m_portName.clear();
    m_armed = false;
    ui->comboBoxComPort->clear();
    // Hiding the selectors ends first-stage mode.
    ui->labelComPort->hide();
    ui->labelSensor->hide();
    ui->comboBoxComPort->hide();
    ui->comboBoxSensor->hide();
}

void FirmwareUpdate::showRepowerReminder()
{
    DialogMessage box;
    box.text = QString::fromLatin1(firmwaremessages::kRepowerReminder);
    DialogSeam::message(this, box, QMessageBox::Ok);
}

void FirmwareUpdate::closeEvent(QCloseEvent *event)
{
    qCDebug(lcFirmware) << "CloseEvent";
    // Never while the loader writes to the sensor.
    if (m_flashing) {
        // An ignored close event leaves the window open, so no hide event follows to clear the
        // path or delete the loader thread during a run.
        event->ignore();
        return;
    }
    event->accept();
    // The other products are cleared in hideEvent(), which an accepted close leads to. An 8xxx
    // window that is merely hidden keeps its file and port, so its clearing hangs on the close.
    if (is8xxx())
        reset();
}

void FirmwareUpdate::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimised by the window system: still open, and a run goes on.
    if (event->spontaneous())
        return;
    if (is8xxx()) {
        if (!m_finished)
            showRepowerReminder();
        return;
    }
    reset();
    // After reset() the file and port are gone, and the next run needs a new thread as well as a
    // new choice.
    deleteLoaderThread();
    if (!m_finished)
        showRepowerReminder();
}

void FirmwareUpdate::showEvent(QShowEvent *event)
{
    qCDebug(lcFirmware) << "ShowEvent";
    // Every showing starts unfinished, so closing the window without a finished run brings up the
    // repower reminder.
    m_finished = false;
    try {
        // Qt does not support exceptions passing through its event loop, so whatever is thrown
        // here has to end in this handler.
        QWidget::showEvent(event);
    } catch (...) {
        qCWarning(lcFirmware) << "showEvent Error catched";
    }
}
