// Saving and loading parameter files: the window decides which sections
// exist and their order; each view and dialog writes and reads its own.
#include "pexa2310_main.h"

#include "amplificationdialog.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "dialogseam.h"
#include "outputconfiguration.h"
#include "pexa2310_recording.h"
#include "pexa2310_rs232_read.h"

#include <QDir>

void Pexa2310_main::on_actionSave_configuration_to_file_triggered()
{
    saveParameterFile();
}

void Pexa2310_main::on_actionLoad_configuration_to_file_triggered()
{
    loadParameterFile();
}

// Parameter files belong to a sensor: without one, the information box and
// nothing else.
void Pexa2310_main::saveParameterFile()
{
    if (!requireConnection(true))
        return;
    // Asks for the name and writes the root; the document ends with it.
    Pexa2310_recording writer(this, QStringLiteral("config"), QString::number(m_protocol->productCode()), true);
    if (!writer.isOpen())
        return;
    saveOutputTabs(0, &writer);
    m_detectionView->writeDetectionSettings(&writer);
    m_outputDialog->writeParameters(&writer);
    m_correctionDialog->saveParameters(&writer);
    m_amplificationDialog->saveParameters(&writer);
}

void Pexa2310_main::loadParameterFile()
{
    if (!requireConnection(true))
        return;
    const QString fileName = DialogSeam::getOpenFileName(nullptr, tr("Read parameters from file"), QDir::homePath(),
                                                         tr("Parameterfile (*.vpf)"));
    if (fileName.isEmpty())
        return;
    loadOutputTabs(0, fileName);
    // An open dialog is closed before it takes its section.
    if (m_outputDialog->isVisible())
        m_outputDialog->hide();
    if (m_amplificationDialog->isVisible())
        m_amplificationDialog->hide();
    m_outputDialog->loadParameterFile(fileName);
    m_correctionDialog->loadParameterFile(fileName);
    m_amplificationDialog->loadParameterFile(fileName);
    m_detectionView->loadConfigurationFile(fileName);
}
