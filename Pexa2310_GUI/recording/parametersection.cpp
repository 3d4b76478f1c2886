// The section kit (see parametersection.h).
#include "parametersection.h"

#include "pexa2310_recording.h"
#include "recordinglog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QWidget>

namespace parametersection {

namespace {

// The casts accept subclasses as well. A group box counts only while it is checkable, as otherwise
// it has no state to save.
bool isOfKind(const QWidget *w, Kind kind)
{
    switch (kind) {
    case Kind::CheckBox:
        return qobject_cast<const QCheckBox *>(w);
    case Kind::CheckableGroupBox: {
        const auto *box = qobject_cast<const QGroupBox *>(w);
        return box && box->isCheckable();
    }
    case Kind::RadioButton:
        return qobject_cast<const QRadioButton *>(w);
    case Kind::ComboBox:
        return qobject_cast<const QComboBox *>(w);
    case Kind::SpinBox:
        return qobject_cast<const QSpinBox *>(w);
    case Kind::Slider:
        return qobject_cast<const QSlider *>(w);
    case Kind::DoubleSpinBox:
        return qobject_cast<const QDoubleSpinBox *>(w);
    }
    return false;
}

// Reads of the kit log one line like readParameterElements does, so that a
// trace of the sections read looks the same for every section.
void logRead(const QString &fileName, const QString &section, const ParameterFileRead &read)
{
    if (read.error == ParameterFileRead::NoError)
        qCDebug(lcRecording).noquote() << "parameter file" << fileName << ": section" << section << "read,"
                                       << read.elements.size() << "elements";
    else
        qCDebug(lcRecording).noquote() << "parameter file" << fileName << ": section" << section << "read up to:"
                                       << read.errorText << "," << read.elements.size() << "elements";
}

} // namespace

FileForm fileForm(const QString &fileName)
{
    // With no names asked for, no element is collected, though the file is still read to its end
    // or first error. The error itself is not looked at: a file that breaks after its root still
    // has a form, while one refused whole has no date and gives None.
    const ParameterFileRead read = readParameterElements(fileName, {}, Qt::CaseSensitive);
    if (!read.hasDate)
        return FileForm::None;
    // "date" alone means Legacy, "date" with "Version" means Current; a "Version" without "date"
    // has already given None.
    return read.hasVersion ? FileForm::Current : FileForm::Legacy;
}

// Runs one callback at most. Both have to be set, since calling an empty std::function throws.
void loadByForm(const QString &fileName, const std::function<void(const QString &)> &current,
                const std::function<void(const QString &)> &legacy)
{
    switch (fileForm(fileName)) {
    case FileForm::Current:
        current(fileName);
        break;
    case FileForm::Legacy:
        legacy(fileName);
        break;
    case FileForm::None:
        qCDebug(lcRecording).noquote() << "parameter file" << fileName << ": no \"Config\" with \"date\"";
        break;
    }
}

// Sorted by kind first, in the order of kinds, and within a kind in the order findChildren gives.
// With SpinBox before CheckBox, all spin boxes come first wherever they sit in the window.
// writeControls keeps this order, and a kind listed twice would list its controls twice.
QList<QWidget *> savedControls(const QWidget *root, const QList<Kind> &kinds, const QStringList &saved)
{
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    QList<QWidget *> out;
    for (Kind kind : kinds)
        for (QWidget *w : all)
            if (isOfKind(w, kind) && saved.contains(w->objectName()))
                out.append(w);
    return out;
}

double controlValue(const QWidget *control)
{
    // A group box is no QAbstractButton, so its check state needs a branch of its own.
    if (const auto *box = qobject_cast<const QGroupBox *>(control))
        return box->isChecked() ? 1 : 0;
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->isChecked() ? 1 : 0;
    // -1 when no item is selected; applyValue does not apply such an index.
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex();
    if (const auto *spin = qobject_cast<const QSpinBox *>(control))
        return spin->value();
    if (const auto *slider = qobject_cast<const QAbstractSlider *>(control))
        return slider->value();
    if (const auto *spin = qobject_cast<const QDoubleSpinBox *>(control))
        return spin->value();
    return 0;
}

void writeControls(Pexa2310_recording *writer, const QString &element, const QList<QWidget *> &controls,
                   const ElementKey *key)
{
    if (!writer || !writer->isOpen())
        return;
    for (const QWidget *control : controls) {
        const QString name = control->objectName();
        const double value = controlValue(control);
        qCDebug(lcRecording).noquote() << "section" << element << "writes" << name << value;
        // With a key each value goes out as a double, whatever the control. Without one only
        // double spin boxes do; the cast to int for the others loses nothing, as their values were
        // integers before controlValue widened them.
        if (key)
            writer->writeIntDoubleElement(element, key->attribute, key->value, name, value);
        else if (qobject_cast<const QDoubleSpinBox *>(control))
            writer->writeDoubleElement(element, name, value);
        else
            writer->writeIntElement(element, name, int(value), QString(), QString());
    }
}

// "7" gives 7, but "2.5" gives 0 and not 2, so a fraction survives only in controls that go
// through numberValue.
int integerValue(const QString &text)
{
    return text.toInt();   // 0 when it is no integer
}

double numberValue(const QString &text)
{
    return text.toDouble();   // 0 when it is no number
}

void applyValue(QWidget *control, const QString &text)
{
    if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        spin->setValue(integerValue(text));
    } else if (auto *slider = qobject_cast<QAbstractSlider *>(control)) {
        slider->setValue(integerValue(text));
    } else if (auto *spin = qobject_cast<QDoubleSpinBox *>(control)) {
        spin->setValue(numberValue(text));
    } else if (auto *box = qobject_cast<QGroupBox *>(control)) {
        box->setChecked(integerValue(text) != 0);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        const bool checkable = button->isCheckable();
        // Qt ignores setChecked on a button that is not checkable, so the button is made checkable
        // for the call and then put back.
        button->setCheckable(true);
        button->setChecked(integerValue(text) != 0);
        button->setCheckable(checkable);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        const int index = integerValue(text);
        // With four items, 0 to 3 are applied; 4 or -1 leaves the selection alone. Text that is no
        // integer arrives here as 0 and selects the first item.
        if (index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
        else
            qCDebug(lcRecording).noquote() << "section value" << text << "is no item of" << combo->objectName();
    }
}

// Applies each element found to the controls whose object names match its attributes. The hooks
// run in a fixed order: prepare once, then for each element accept, before, apply for each
// matching control, and after. Elements are applied in file order, so when two carry the same
// attribute the later one wins.
ParameterFileRead readCurrentSection(const QString &fileName, const QString &element, QWidget *root,
                                     const QStringList &saved, const CurrentRules &rules)
{
    const ParameterFileRead read = readParameterElements(fileName, {element}, Qt::CaseInsensitive);
    logRead(fileName, element, read);
    // Runs after a failed read too, and can see the error in read; elements from before the error
    // are still applied below.
    if (rules.prepare)
        rules.prepare(read);
    // Gathered after prepare, so controls it creates are included. The pointers are then used for
    // all elements, so the later hooks must not delete any of these controls.
    QList<QWidget *> controls;
    for (QWidget *w : root->findChildren<QWidget *>())
        if (saved.contains(w->objectName()))
            controls.append(w);
    for (const ParameterElement &e : read.elements) {
        if (rules.accept && !rules.accept(e))
            continue;
        if (rules.before)
            rules.before(e);
        for (QWidget *control : controls) {
            const QString name = control->objectName();
            // A control the element does not mention keeps its present value.
            if (!e.attributes.hasAttribute(name))
                continue;
            const QString text = e.attributes.value(name).toString();
            // A hook that returns true has dealt with the value itself; false, or no hook, leaves
            // it to applyValue.
            if (!rules.apply || !rules.apply(control, text))
                applyValue(control, text);
        }
        if (rules.after)
            rules.after(e);
    }
    return read;
}

// Hands every element read to visit, including those that stand before an error, and only then
// logs the error's position.
ParameterFileRead walkLegacySection(const QString &fileName, const QStringList &names,
                                    const std::function<void(const ParameterElement &)> &visit, CutOffLog cutOff)
{
    const ParameterFileRead read = readParameterElements(fileName, names, Qt::CaseInsensitive);
    logRead(fileName, names.join(QLatin1Char('/')), read);
    for (const ParameterElement &e : read.elements)
        visit(e);
    // Malformed is always logged with its position, CutOff only when the caller asks for it.
    // Refused and Unreadable show up only in the logRead line, and in the result returned.
    const bool xmlError = read.error == ParameterFileRead::Malformed
                          || (read.error == ParameterFileRead::CutOff && cutOff == CutOffLog::Reported);
    if (xmlError) {
        qCDebug(lcRecording).noquote() << "Error parsing parameter file: " + read.errorText;
        qCDebug(lcRecording).noquote() << "Line:" << read.line;
        qCDebug(lcRecording).noquote() << "Column:" << read.column;
    }
    return read;
}

} // namespace parametersection
