// First form of the amplification dialog.
#include "amplificationdialog.h"

#include "pexa2310_recording.h"

#include <cmath>

amplificationDialog::amplificationDialog(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_link(protocol)
{
    setObjectName(QStringLiteral("amplificationDialog"));
    setWindowTitle(QStringLiteral("Amplification"));
}

amplificationDialog::~amplificationDialog() = default;

void amplificationDialog::setShowOnPotiValue()
{
    m_showOnPotiValue = true;
}

// First form of the section: the automatic amplification switch only.
void amplificationDialog::saveParameters(Pexa2310_recording *writer)
{
    if (!writer || !writer->isOpen())
        return;
    writer->writeIntElement(QStringLiteral("zDAmplification"), QStringLiteral("checkBoxAutomaticAmplification"),
                            m_automaticAmplification != 0 ? 1 : 0, QString(), QString());
}

void amplificationDialog::loadParameterFile(const QString &) {}

void amplificationDialog::slotAutomaticAmplification(quint16 flag, quint16, quint16, quint16, quint16, quint16)
{
    m_automaticAmplification = flag;
}

void amplificationDialog::slotCalPotis(qint16)
{
    if (m_showOnPotiValue && isHidden())
        show();
}

void amplificationDialog::slotAmplification(float amplificationMin, float amplificationMax)
{
    m_amplificationMin = amplificationMin;
    m_amplificationMax = amplificationMax;
    m_factorMin = std::pow(10.0, amplificationMin / 20.0);
    m_factorMax = std::pow(10.0, amplificationMax / 20.0);
}

void amplificationDialog::hideEvent(QHideEvent *event)
{
    m_showOnPotiValue = false;
    QWidget::hideEvent(event);
}
