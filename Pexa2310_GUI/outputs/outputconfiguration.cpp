// First form of the output pin dialog: read-backs are kept and the dialog
// shows itself on output 3's enable value after an opening from the menu.
#include "outputconfiguration.h"

#include "pexa2310_recording.h"

#include <QDebug>

OutputConfiguration::OutputConfiguration(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_protocol(protocol)
{
    setObjectName(QStringLiteral("OutputConfiguration"));
    setWindowTitle(QStringLiteral("Output Configuration"));
}

OutputConfiguration::~OutputConfiguration() = default;

void OutputConfiguration::setOpenedFromMenu()
{
    m_openedFromMenu = true;
}

void OutputConfiguration::setPwmItemEnabled(bool enabled)
{
    m_pwmItemEnabled = enabled;
}

// First form of the section: output 1's activation only.
void OutputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    if (!writer || !writer->isOpen())
        return;
    writer->writeIntElement(QStringLiteral("Output_Configuration"), QStringLiteral("checkBoxActivate_1"),
                            m_outputEnabled[0] > 0 ? 1 : 0, QString(), QString());
}

void OutputConfiguration::loadParameterFile(const QString &) {}

void OutputConfiguration::slotCommandFailed(QByteArray) {}

void OutputConfiguration::slotRisingDelay(quint8, quint16) {}

void OutputConfiguration::slotFallingDelay(quint8, quint16) {}

void OutputConfiguration::slotSetting1(quint8, quint16) {}

void OutputConfiguration::slotSetting2(quint8, quint16) {}

void OutputConfiguration::slotOutputSignal(quint8 outputNr, qint32 signal)
{
    if (outputNr >= 1 && outputNr <= 3)
        m_outputSignal[outputNr - 1] = signal;
    else
        qDebug() << "Outputconfiration: no such outputnumber:" << outputNr;
}

void OutputConfiguration::slotOutputEnabled(quint8 outputNr, qint32 enabled)
{
    if (outputNr < 1 || outputNr > 3) {
        qDebug() << "Outputconfiration: no such outputnumber:" << outputNr;
        return;
    }
    m_outputEnabled[outputNr - 1] = enabled;
    // Output 3's enable value is the last of the reads the menu asks for.
    if (outputNr == 3 && m_openedFromMenu && isHidden())
        show();
}

void OutputConfiguration::slotLedConfiguration(quint8) {}

void OutputConfiguration::setup_Pexa2310(Pexa2310_product_defines_t t_productInfo)
{
    m_productCode = static_cast<quint16>(t_productInfo);
}

void OutputConfiguration::setup_Pexa2340()
{
    m_productCode = Pexa_2340;
}

void OutputConfiguration::setup_Pexa2420()
{
    m_productCode = Pexa_2420;
}

void OutputConfiguration::setup_Pexa2430()
{
    m_productCode = Pexa_2430;
}

void OutputConfiguration::setup_Pexa86X0(Pexa2310_product_defines_t t_productInfo)
{
    m_productCode = static_cast<quint16>(t_productInfo);
}

void OutputConfiguration::showLedConfig(bool show)
{
    m_ledConfigShown = show;
}

void OutputConfiguration::hideEvent(QHideEvent *event)
{
    m_openedFromMenu = false;
    QWidget::hideEvent(event);
}
