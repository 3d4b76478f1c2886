// AboutDialog: the HTML texts, the identity table and the two buttons that
// talk to the sensor (firmware update, RS485 address).
#include "aboutdialog.h"

#include "guiversion.h"
#include "pexa2310_rs232_read.h"
#include "pexapictures.h"
#include "ui_aboutdialog.h"

#include <QIcon>
#include <QLayout>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTransform>

#include <cmath>

namespace {

constexpr int GuiRevision = 20838;   // shown in hexadecimal

// The maker's site behind both link labels.
const QString makerSiteLink = QStringLiteral("<a href=\"https://www.talvorin.example/\">www.talvorin.example</a>");

QString row(const QString &labelCell, const QString &value)
{
    return QStringLiteral("<tr>") + labelCell + QStringLiteral("<td>") + value + QStringLiteral(" </td>")
        + QStringLiteral("</tr>");
}

} // namespace

AboutDialog::AboutDialog(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), ui(new Ui_AboutDialog), m_protocol(protocol)
{
    pexaInitPictures();
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));

    // The logo stands upright beside the text; its pixmap replaces the link text.
    ui->Pexa_Label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    ui->Pexa_Label->setText(makerSiteLink);
    ui->Pexa_Label->setOpenExternalLinks(true);
    const QPixmap logo(QStringLiteral(":/pictures/Logo Pexa cmyk__ohne_Schatten.png"));
    const QPixmap upright = logo.transformed(QTransform().rotate(-90), Qt::SmoothTransformation);
    ui->Pexa_Label->setPixmap(upright.scaled(ui->Pexa_Label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->linkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    ui->linkLabel->setText(makerSiteLink);
    ui->linkLabel->setOpenExternalLinks(true);

    m_sensorHeading = QStringLiteral("<h2> Pexa-GUI </h2><hr /><h3> Sensor </h3><p>");
    m_programPart = QStringLiteral("<h3>Graphical User Interface</h3><p><table>")
        + row(QStringLiteral("<td width=50%> GUI Version  </td>"), pexaGuiVersionText())
        + row(QStringLiteral("<td> Revision  </td>"), QString::number(GuiRevision, 16))
        + QStringLiteral("</table>");
    m_notice = QStringLiteral(
        "<hr /><p><small>This program is provided \"as is\", without warranty of any kind, express or "
        "implied, including the warranties of merchantability and fitness for a particular purpose. "
        "Changing a sensor's settings or firmware is done at the user's own risk.</small></p>");

    showText(QStringLiteral("Still no Sensor connected") + m_programPart);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

QString AboutDialog::firmwareVersionText(const T_VERSIONINFO &version)
{
    return QString::number(double(version.major), 'f', 0) + QLatin1Char('.')
        + QString::number(double(version.minor), 'f', 0).rightJustified(3, QLatin1Char('0'));
}

QString AboutDialog::hardwareVersionText(const T_VERSIONINFO &version)
{
    return QString::number(version.major) + QLatin1Char('.') + QString::number(version.minor);
}

QString AboutDialog::bootloaderVersionText(const T_VERSIONINFO &version)
{
    // major + minor x 10^-fixpoint, computed in single precision.
    const float value = float(version.major) + float(version.minor) * std::pow(10.0f, -float(version.fixpoint));
    return QStringLiteral("%1").arg(double(value), 0, 'g');
}

bool AboutDialog::hasAddressRow(int productCode)
{
    switch (productCode) {
    case Pexa_2320: case Pexa_2330: case Pexa_2390: case Pexa_2410: case Pexa_2430: case Pexa_2440:
    case Pexa_8630: case Pexa_8640: case Pexa_8650: case Pexa_8660: case Pexa_8670: case Pexa_8680:
    case Pexa_8710: case Pexa_8830:
        return true;
    default:
        return false;
    }
}

void AboutDialog::showSensorInformation(Pexa2310_parameter_t parameters)
{
    const QString table = QStringLiteral("<table>")
        + row(QStringLiteral("<td> Bootloader  </td>"), bootloaderVersionText(parameters.bootloaderVersion))
        + row(QStringLiteral("<td width=50% > Firmware  </td>"), firmwareVersionText(parameters.firmwareVersion))
        + row(QStringLiteral("<td> DSP Hardware  </td>"), hardwareVersionText(parameters.dspHardwareVersion))
        + row(QStringLiteral("<td> RFE Hardware  </td>"), hardwareVersionText(parameters.rfeHardwareVersion))
        + row(QStringLiteral("<td> Product Info  </td>"), QString::number(parameters.productCode))
        + row(QStringLiteral("<td> Serial Number  </td>"), QString::number(parameters.serialNumber))
        + QStringLiteral("</table></p>");

    show();
    ui->pushButtonFirmwareUpdate->setEnabled(true);
    const bool addressRow = hasAddressRow(parameters.productCode);
    ui->labelAddress->setVisible(addressRow);
    ui->spinBoxSensorAddress->setVisible(addressRow);
    ui->pushButtonSensorAddress->setVisible(addressRow);
    showText(table + m_programPart + m_notice);
}

void AboutDialog::showText(const QString &body)
{
    ui->text_label->setText(m_sensorHeading + body);
    // The window takes the size of its text.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutDialog::on_pushButtonFirmwareUpdate_clicked()
{
    // Enabled again by the next About action: one request per opening.
    ui->pushButtonFirmwareUpdate->setEnabled(false);
    if (m_protocol->comPortConnected.load())
        emit signalFirmwareUpdate();
    else
        emit signalActionFirstStageFirmwareUpdate();
}

void AboutDialog::on_pushButtonSensorAddress_clicked()
{
    if (!m_protocol->comPortConnected.load())
        return;
    m_protocol->command_setDeviceAddress(ushort(ui->spinBoxSensorAddress->value()));
    m_protocol->command_getDeviceAddress();
}

void AboutDialog::on_closeButton_clicked()
{
    close();
}

void AboutDialog::slotGetDeviceAddress(ushort address)
{
    const QSignalBlocker blocker(ui->spinBoxSensorAddress);
    ui->spinBoxSensorAddress->setValue(address);
}
