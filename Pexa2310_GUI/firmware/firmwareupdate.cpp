// First form of the firmware-update window.
#include "firmwareupdate.h"

#include <cstring>

FirmwareUpdate::FirmwareUpdate(QWidget *parent)
    : QWidget(parent)
{
    std::memset(&sensorParameters, 0, sizeof sensorParameters);
    setObjectName(QStringLiteral("FirmwareUpdate"));
    setWindowTitle(QStringLiteral("FirmwareUpdate"));
}

FirmwareUpdate::~FirmwareUpdate() = default;

void FirmwareUpdate::setComPortName(const QString &portName)
{
    m_calls << QStringLiteral("setComPortName");
    m_portName = portName;
}

void FirmwareUpdate::enableFirmwareUpdate()
{
    m_calls << QStringLiteral("enableFirmwareUpdate");
    m_armed = true;
}

void FirmwareUpdate::setProductCode(uint32_t productCode)
{
    m_calls << QStringLiteral("setProductCode");
    m_productCode = productCode;
}

void FirmwareUpdate::setBaudRate(qint32 baudRate)
{
    m_calls << QStringLiteral("setBaudRate");
    m_baudRate = baudRate;
}

void FirmwareUpdate::setDeviceAddress(quint8 address)
{
    m_calls << QStringLiteral("setDeviceAddress");
    m_deviceAddress = (address >= 2 && address <= 127) ? address : 100;
}

void FirmwareUpdate::enterFirstStageMode()
{
    m_calls << QStringLiteral("enterFirstStageMode");
    m_firstStage = true;
}

void FirmwareUpdate::slotComPortConnected(bool connected, bool)
{
    if (connected || !m_armed || !isHidden())
        return;
    setWindowModality(Qt::ApplicationModal);
    show();
    m_armed = false;
}
