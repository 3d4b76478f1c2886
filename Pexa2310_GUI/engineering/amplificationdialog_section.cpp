// The amplification dialog's section of the parameter file.
// First form: the automatic switch only, written and read back.
#include "amplificationdialog.h"

#include "parameterfilereader.h"
#include "pexa2310_recording.h"
#include "ui_amplificationdialog.h"

void amplificationDialog::saveParameters(Pexa2310_recording *writer)
{
    if (!writer || !writer->isOpen())
        return;
    writer->writeIntElement(QStringLiteral("zDAmplification"), QStringLiteral("checkBoxAutomaticAmplification"),
                            ui->checkBoxAutomaticAmplification->isChecked() ? 1 : 0, QString(), QString());
}

void amplificationDialog::loadParameterFile(const QString &fileName)
{
    readParameters(fileName);
    on_checkBoxAutomaticAmplification_toggled(ui->checkBoxAutomaticAmplification->isChecked());
}

void amplificationDialog::readParameters(const QString &fileName)
{
    QList<ParameterElement> elements;
    int automatic = 0;
    if (readParameterElements(fileName, {QStringLiteral("zDAmplification"), QStringLiteral("Amplification")},
                              &elements)
        && lastIntAttribute(elements, QStringLiteral("checkBoxAutomaticAmplification"), &automatic)) {
        const bool forward = forwardChanges;
        forwardChanges = true;
        ui->checkBoxAutomaticAmplification->setChecked(automatic != 0);
        forwardChanges = forward;
    }
}

void amplificationDialog::readLegacyParameters(const QString &)
{
}
