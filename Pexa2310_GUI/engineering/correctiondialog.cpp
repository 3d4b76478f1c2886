// First form of the elevation-correction dialog.
#include "correctiondialog.h"

CorrectionDialog::CorrectionDialog(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_link(protocol)
{
    setObjectName(QStringLiteral("CorrectionDialog"));
    setWindowTitle(QStringLiteral("Azimuth/Elevation Correction"));
}

CorrectionDialog::~CorrectionDialog() = default;

// The section is written and read once the recorder is part of the build.
void CorrectionDialog::saveParameters(Pexa2310_recording *) {}

void CorrectionDialog::loadParameterFile(const QString &) {}

void CorrectionDialog::slotElevationEnable(quint16) {}

void CorrectionDialog::slotElevationAngle(quint16) {}

void CorrectionDialog::slotElevationHeight(quint16) {}

void CorrectionDialog::slotCommandFailed(QByteArray) {}
