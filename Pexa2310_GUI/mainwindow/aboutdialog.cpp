// First form of the About window.
#include "aboutdialog.h"

#include "pexapictures.h"

#include <QIcon>

AboutDialog::AboutDialog(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_protocol(protocol)
{
    pexaInitPictures();
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("Sensor/GUI Information"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::showSensorInformation(Pexa2310_parameter_t)
{
    show();
}

void AboutDialog::slotGetDeviceAddress(ushort address)
{
    m_deviceAddress = address;
}
