// The amplification dialog's section of the parameter file, through the
// section kit: written as "zDAmplification" elements, one per saved control;
// read under that name or "Amplification", in the current form (one element
// per control) or the older one (one element with seven attributes).
#include "amplificationdialog.h"

#include "parametersection.h"
#include "pexa2310_recording.h"
#include "ui_amplificationdialog.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcAmplification, "pexa.engineering.amplification", QtInfoMsg)

const QString SectionName = QStringLiteral("zDAmplification");
// Files of the dialog's own earlier name load as well.
const QStringList SectionNames = {SectionName, QStringLiteral("Amplification")};

// Built before main runs, released at exit.
const QStringList savedWidgetsAmplification = {
    QStringLiteral("checkBoxAutomaticAmplification"), QStringLiteral("spinBoxLowerDecrement"),
    QStringLiteral("spinBoxLowerIncrement"),          QStringLiteral("spinBoxOffset"),
    QStringLiteral("spinBoxUpperIncrement"),          QStringLiteral("spinBoxUpperDecrement"),
    QStringLiteral("sliderManualAmplification"),
};

using parametersection::Kind;
const QList<Kind> SavedKinds = {Kind::CheckBox, Kind::RadioButton, Kind::SpinBox, Kind::DoubleSpinBox, Kind::Slider};

// A read that stopped on a syntax error or a cut-off end: once, with where.
void logReadError(const ParameterFileRead &read)
{
    if (read.error != ParameterFileRead::Malformed && read.error != ParameterFileRead::CutOff)
        return;
    qCDebug(lcAmplification).noquote() << "Error parsing parameter file: " + read.errorText;
    qCDebug(lcAmplification).noquote() << "Line:" << read.line;
    qCDebug(lcAmplification).noquote() << "Column:" << read.column;
}

// Holds forwardChanges set while a file is applied, and gives it back.
class ForwardWhileApplying
{
public:
    explicit ForwardWhileApplying(bool &flag) : m_flag(flag), m_before(flag) { m_flag = true; }
    ~ForwardWhileApplying() { m_flag = m_before; }
    ForwardWhileApplying(const ForwardWhileApplying &) = delete;
    ForwardWhileApplying &operator=(const ForwardWhileApplying &) = delete;

private:
    bool &m_flag;
    bool m_before;
};

} // namespace

void amplificationDialog::saveParameters(Pexa2310_recording *writer)
{
    parametersection::writeControls(writer, SectionName,
                                    parametersection::savedControls(this, SavedKinds, savedWidgetsAmplification));
}

void amplificationDialog::loadParameterFile(const QString &fileName)
{
    parametersection::loadByForm(
        fileName, [this](const QString &name) { readParameters(name); },
        [this](const QString &name) { readLegacyParameters(name); });
    // Also for a file that could not be read: what the switch shows is sent
    // (when forwarding), and both values are read back.
    on_checkBoxAutomaticAmplification_toggled(ui->checkBoxAutomaticAmplification->isChecked());
}

// The controls' own handlers mark and send what changed.
void amplificationDialog::readParameters(const QString &fileName)
{
    ForwardWhileApplying forward(forwardChanges);
    const ParameterFileRead read =
        parametersection::readCurrentSection(fileName, SectionNames.at(0), this, savedWidgetsAmplification);
    parametersection::readCurrentSection(fileName, SectionNames.at(1), this, savedWidgetsAmplification);
    logReadError(read);   // both reads stopped at the same place
}

void amplificationDialog::readLegacyParameters(const QString &fileName)
{
    struct Setting {
        const char *attribute;
        int value;   // the default
    };
    Setting upperDecrement{"upper_decrement", 3276}, lowerDecrement{"lower_decrement", 819},
        upperIncrement{"upper_increment", 2457}, lowerIncrement{"lower_increment", 1638}, offset{"offset", 1},
        manual{"manual", 0}, automatic{"automatic_activated", 0};
    Setting *const settings[] = {&upperDecrement, &lowerDecrement, &upperIncrement, &lowerIncrement,
                                 &offset,         &manual,         &automatic};
    // The walker logs a syntax error or a cut-off end itself.
    parametersection::walkLegacySection(
        fileName, SectionNames,
        [&settings](const ParameterElement &e) {
            for (Setting *s : settings) {
                const QString name = QString::fromLatin1(s->attribute);
                if (e.attributes.hasAttribute(name))
                    s->value = parametersection::integerValue(e.attributes.value(name).toString());
            }
        },
        parametersection::CutOffLog::Reported);

    ForwardWhileApplying forward(forwardChanges);
    ui->spinBoxUpperDecrement->setValue(upperDecrement.value);
    ui->spinBoxLowerDecrement->setValue(lowerDecrement.value);
    ui->spinBoxUpperIncrement->setValue(upperIncrement.value);
    ui->spinBoxLowerIncrement->setValue(lowerIncrement.value);
    ui->spinBoxOffset->setValue(offset.value);
    ui->sliderManualAmplification->setValue(manual.value);
    slotValueChanged();   // at once, not after the debounce
    const bool checked = automatic.value != 0;
    {
        const QSignalBlocker blocker(ui->checkBoxAutomaticAmplification);
        ui->checkBoxAutomaticAmplification->setChecked(checked);
    }
    on_checkBoxAutomaticAmplification_toggled(checked);
}
