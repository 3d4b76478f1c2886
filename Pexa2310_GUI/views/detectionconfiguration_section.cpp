// First form of the detection view's parameter-file section: the ramp bin
// count alone, written as one "Detection" element and read back into its
// spin box, which then acts as the user's change.
#include "detectionconfiguration.h"

#include "parameterfilereader.h"
#include "pexa2310_recording.h"
#include "ui_detectionconfiguration.h"

void DetectionConfiguration::writeDetectionSettings(Pexa2310_recording *writer)
{
    if (!writer || !writer->isOpen())
        return;
    writer->writeIntElement(QStringLiteral("Detection"), QStringLiteral("spinBox_thldBins"),
                            ui->spinBox_thldBins->value(), QString(), QString());
}

void DetectionConfiguration::loadConfigurationFile(const QString &fileName)
{
    QList<ParameterElement> elements;
    int bins = 0;
    if (!readParameterElements(fileName, {QStringLiteral("Detection")}, &elements)
        || !lastIntAttribute(elements, QStringLiteral("spinBox_thldBins"), &bins))
        return;
    ui->spinBox_thldBins->setValue(bins);
}
