// First form of the elevation-correction dialog.
#include "correctiondialog.h"

#include "pexa2310_recording.h"

CorrectionDialog::CorrectionDialog(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_link(protocol)
{
    setObjectName(QStringLiteral("CorrectionDialog"));
    setWindowTitle(QStringLiteral("Azimuth/Elevation Correction"));
}

CorrectionDialog::~CorrectionDialog() = default;

// First form of the section: whether the elevation correction is off.
void CorrectionDialog::saveParameters(Pexa2310_recording *writer)
{
    if (!writer || !writer->isOpen())
        return;
    writer->writeIntElement(QStringLiteral("Correction_Elevation"), QStringLiteral("radioButton_elevationOff"),
                            m_elevationEnable == 0 ? 1 : 0, QString(), QString());
}

void CorrectionDialog::loadParameterFile(const QString &) {}

void CorrectionDialog::slotElevationEnable(quint16 enable)
{
    m_elevationEnable = enable;
}

void CorrectionDialog::slotElevationAngle(quint16) {}

void CorrectionDialog::slotElevationHeight(quint16) {}

void CorrectionDialog::slotCommandFailed(QByteArray) {}
