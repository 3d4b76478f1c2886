// The elevation-correction dialog (see correctiondialog.h).
#include "correctiondialog.h"

#include "dialogseam.h"
#include "parametersection.h"
#include "pexa2310_recording.h"
#include "pexa2310_rs232_read.h"
#include "pexapictures.h"
#include "ui_correctiondialog.h"

#include <QIcon>
#include <QLoggingCategory>
#include <QSignalBlocker>

#include <cmath>
#include <iterator>

Q_LOGGING_CATEGORY(lcCorrection, "pexa.engineering.correction", QtInfoMsg)   // debug lines only when asked for

const QStringList savedWidgetsCorrection = {
    QStringLiteral("radioButton_elevationOff"),      QStringLiteral("radioButton_elevationAngle"),
    QStringLiteral("radioButton_elevationHeight"),   QStringLiteral("doubleSpinBox_elevationAngle"),
    QStringLiteral("doubleSpinBox_elevationHeight"),
};

namespace {

// Quiet time before angle and height are sent; the mode does not wait for it.
constexpr int DebounceMs = 1000;

// Sub-codes of the three parameters, and what a failed write of each says.
struct Parameter {
    // Compared with bytes 7 and 8 of a failed command, in that order.
    quint8 high, low;
    const char *failure;
};
const Parameter writes[] = {
    {0x05, 0x00, "enable elevation correction failed"},
    {0x05, 0x02, "set angle elevation failed"},
    {0x05, 0x04, "set height elevation failed"},
};

// Tenths of a degree and millimetres, rounded to the nearest.
ushort wireValue(double value, double scale)
{
    // Rounding matters because a decimal such as 12.3 has no exact double: times 10 it may land
    // just below 123, and a plain cast would then send 122. The scaled value must fit 0 to 65535,
    // which at scale 1000 means at most 65.535.
    return ushort(std::lround(value * scale));
}

} // namespace

CorrectionDialog::CorrectionDialog(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), ui(new Ui::CorrectionDialog)
{
    // setupUi also connects the on_..._toggled and on_..._valueChanged slots by widget name, so
    // renaming a widget in the form without its slot cuts that connection with no compile error.
    ui->setupUi(this);
    pexaInitPictures();
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));
    link = protocol;
    connect(&valueTimer, &QTimer::timeout, this, &CorrectionDialog::slotValueChanged);
}

CorrectionDialog::~CorrectionDialog()
{
    // Only the form is deleted; link belongs to whoever passed it in.
    delete ui;
}

bool CorrectionDialog::sensorConnected() const
{
    // link is tested first, so a dialog built without a protocol object counts as not connected.
    return link && link->comPortConnected.load();
}

// --- Read-backs --------------------------------------------------------------

void CorrectionDialog::slotElevationEnable(quint16 enable)
{
    // The index is the mode number: 0 off, 1 angle, 2 height, the same numbers the toggled slots
    // send.
    QRadioButton *const buttons[] = {ui->radioButton_elevationOff, ui->radioButton_elevationAngle,
                                     ui->radioButton_elevationHeight};
    // A mode of 3 or more would index past the array; it is logged and the present choice stays.
    if (enable >= std::size(buttons)) {
        qCDebug(lcCorrection) << "Elevation enable: wrong parameter";
        return;
    }
    // Without the blockers, the button being checked would emit toggled(true), and sendMode would
    // write the mode just read straight back to the sensor.
    const QSignalBlocker off(ui->radioButton_elevationOff);
    const QSignalBlocker angle(ui->radioButton_elevationAngle);
    const QSignalBlocker height(ui->radioButton_elevationHeight);
    buttons[enable]->setChecked(true);
}

void CorrectionDialog::slotElevationAngle(quint16 angle)
{
    // Blocked so that a read-back does not start valueTimer and return to the sensor as a write. A
    // reading of 125 shows as 12.5.
    const QSignalBlocker blocker(ui->doubleSpinBox_elevationAngle);
    ui->doubleSpinBox_elevationAngle->setValue(angle / 10.0);
}

void CorrectionDialog::slotElevationHeight(quint16 height)
{
    const QSignalBlocker blocker(ui->doubleSpinBox_elevationHeight);
    // Inverse of the scale used in slotValueChanged: 1500 shows as 1.5.
    ui->doubleSpinBox_elevationHeight->setValue(height / 1000.0);
}

// --- Changes of the controls -------------------------------------------------

void CorrectionDialog::slotValueChanged()
{
    // A QTimer repeats unless set to single-shot; stopping it here makes one burst of changes
    // cause one send.
    valueTimer.stop();
    if (!sensorConnected())
        return;   // not sent later either
    // Both values go out even if only one box changed, since nothing records which one it was.
    // Boxes at 12.5 and 1.5 send 125 and 1500.
    link->command_setElevationAngle(wireValue(ui->doubleSpinBox_elevationAngle->value(), 10.0));
    link->command_setElevationHeight(wireValue(ui->doubleSpinBox_elevationHeight->value(), 1000.0));
}

void CorrectionDialog::on_doubleSpinBox_elevationAngle_valueChanged(double)
{
    // Starting a running timer restarts it: changes at 0 and 600 ms lead to one send at about 1600
    // ms. The height box shares this timer.
    valueTimer.start(DebounceMs);
}

void CorrectionDialog::on_doubleSpinBox_elevationHeight_valueChanged(double)
{
    valueTimer.start(DebounceMs);
}

void CorrectionDialog::sendMode(bool checked, quint16 mode)
{
    // The button that turns off says nothing; the one that turns on, at once.
    if (checked && sensorConnected())
        link->command_setElevationEnable(mode);
}

void CorrectionDialog::on_radioButton_elevationOff_toggled(bool checked)
{
    sendMode(checked, 0);
}

void CorrectionDialog::on_radioButton_elevationAngle_toggled(bool checked)
{
    sendMode(checked, 1);
}

void CorrectionDialog::on_radioButton_elevationHeight_toggled(bool checked)
{
    sendMode(checked, 2);
}

// --- Failures ----------------------------------------------------------------

void CorrectionDialog::slotCommandFailed(QByteArray command)
{
    // 68 LE LE 68 DA SA FC sub-code: only this dialog's writes.
    if (command.size() < 9 || quint8(command.at(0)) != 0x68 || quint8(command.at(6)) != 0xD5)
        return;
    // The size test above guarantees that bytes 7 and 8 exist. Bytes 0x05 0x02 select the angle
    // text; a sub-code outside the table ends the loop without a box.
    for (const Parameter &p : writes) {
        if (quint8(command.at(7)) != p.high || quint8(command.at(8)) != p.low)
            continue;
        DialogMessage box;
        box.icon = QMessageBox::Warning;
        box.text = QStringLiteral("Command Failure");
        box.informativeText = QString::fromLatin1(p.failure);
        // With a null parent the box is not tied to this window and can appear while the dialog is
        // hidden. The result is ignored because OK is the only button.
        DialogSeam::message(nullptr, box);
        return;
    }
}

// --- Parameter file ----------------------------------------------------------

namespace {

// Shared by the writer and both readers; changing it would leave sections in existing files
// unfound.
const QString SectionElement = QStringLiteral("Correction_Elevation");

// The current form's reader stopped on a damaged file: the same report as
// the older form's walker gives.
void logParseError(const ParameterFileRead &read)
{
    // Other outcomes return without a log line.
    if (read.error != ParameterFileRead::Malformed && read.error != ParameterFileRead::CutOff)
        return;
    qCDebug(lcCorrection).noquote() << "Error parsing parameter file: " + read.errorText;
    qCDebug(lcCorrection).noquote() << "Line:" << read.line;
    qCDebug(lcCorrection).noquote() << "Column:" << read.column;
}

} // namespace

void CorrectionDialog::saveParameters(Pexa2310_recording *writer)
{
    using parametersection::Kind;
    // savedWidgetsCorrection also drives readParameters, so a new control must be listed there to
    // be both saved and loaded.
    const QList<QWidget *> controls = parametersection::savedControls(
        this, {Kind::CheckBox, Kind::RadioButton, Kind::SpinBox, Kind::DoubleSpinBox}, savedWidgetsCorrection);
    parametersection::writeControls(writer, SectionElement, controls);
}

void CorrectionDialog::loadParameterFile(const QString &fileName)
{
    // Nothing is sent explicitly after loading: commands come only from controls whose state
    // changes, so a file that matches what is shown sends nothing.
    parametersection::loadByForm(
        fileName, [this](const QString &name) { readParameters(name); },
        [this](const QString &name) { readLegacyParameters(name); });
}

// Setting the controls runs their change handling: while connected the mode
// goes out at once, angle and height a second later.
void CorrectionDialog::readParameters(const QString &fileName)
{
    logParseError(parametersection::readCurrentSection(fileName, SectionElement, this, savedWidgetsCorrection));
}

void CorrectionDialog::readLegacyParameters(const QString &fileName)
{
    const auto visit = [this](const ParameterElement &e) {
        const ParameterAttributes &a = e.attributes;
        // A missing or unknown value matches none of the three words and leaves the mode as it is;
        // case is ignored, so "Angle" works too.
        const QStringRef activated = a.value(QStringLiteral("activated"));
        if (activated.compare(QLatin1String("off"), Qt::CaseInsensitive) == 0)
            ui->radioButton_elevationOff->setChecked(true);
        else if (activated.compare(QLatin1String("angle"), Qt::CaseInsensitive) == 0)
            ui->radioButton_elevationAngle->setChecked(true);
        else if (activated.compare(QLatin1String("height"), Qt::CaseInsensitive) == 0)
            ui->radioButton_elevationHeight->setChecked(true);
        // The test keeps the box's value when the attribute is absent. The number is in the box's
        // own unit, not the wire's: 1.5 is set as 1.5 and scaled to 1500 only when sent.
        if (a.hasAttribute(QStringLiteral("height")))
            ui->doubleSpinBox_elevationHeight->setValue(
                parametersection::numberValue(a.value(QStringLiteral("height")).toString()));
        if (a.hasAttribute(QStringLiteral("angle")))
            ui->doubleSpinBox_elevationAngle->setValue(
                parametersection::numberValue(a.value(QStringLiteral("angle")).toString()));
    };
    // A file cut off is reported like any other damage.
    parametersection::walkLegacySection(fileName, {SectionElement}, visit, parametersection::CutOffLog::Reported);
}
