// The section kit: what the parameter-file sections of the views and dialogs
// share. A section of the current form is a flat run of empty elements below
// the root "Config", one per saved control, the control's object name as the
// attribute name; a section of the older form has elements of its own.
//   loadByForm          the dispatch: the root's "date" and "Version" choose
//                       the current reader, "date" alone the older one;
//   savedControls,      the writer: the listed controls by kind, in a given
//   writeControls       order of kinds, each kind in creation order;
//   readCurrentSection  the current reader: element names without case,
//                       attribute names exact, listed controls only, text
//                       that is no number as 0, hooks for a section's rules;
//   walkLegacySection   the older form's walker and its three error lines.
// Every reader opens the file by its name (readParameterElements) and applies
// what stands before a syntax error or a cut-off end; a file refused whole
// (a document type, another root) applies nothing.
#ifndef PARAMETERSECTION_H
#define PARAMETERSECTION_H

#include "parameterfilereader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Pexa2310_recording;
class QWidget;

namespace parametersection {

// --- Dispatch ---------------------------------------------------------------

enum class FileForm {
    None,      // no "date" on the root, or the file unreadable or refused
    Current,   // "date" and "Version"
    Legacy     // "date" alone
};
FileForm fileForm(const QString &fileName);
// Runs current or legacy with fileName by the file's form; nothing for None.
void loadByForm(const QString &fileName, const std::function<void(const QString &)> &current,
                const std::function<void(const QString &)> &legacy);

// --- Writer -----------------------------------------------------------------

// Kinds of saved controls. A check box is a QCheckBox, a checkable group box
// a QGroupBox that is checkable; the spin boxes include the late-emitting ones.
enum class Kind { CheckBox, CheckableGroupBox, RadioButton, ComboBox, SpinBox, Slider, DoubleSpinBox };

// The controls below root whose object names are in saved: all of the first
// kind, then the second and so on, each kind in the order a recursive child
// search meets them (depth first, creation order; raise() and lower() would
// change it). The order of saved does not matter.
QList<QWidget *> savedControls(const QWidget *root, const QList<Kind> &kinds, const QStringList &saved);

// The number a control stands for: 1 or 0 for check boxes, group boxes and
// radio buttons, a combo box's current index, a spin box's or slider's value.
double controlValue(const QWidget *control);

// A leading attribute of every element, such as the output views' "Output"
// with their number.
struct ElementKey {
    QString attribute;
    int value = 0;
};

// One element per control, in the order given, named element. With a key:
// writeIntDoubleElement(element, key, number, object name, value), the value
// in 'g' with 6 digits. Without: one attribute, integers through
// writeIntElement, double spin boxes through writeDoubleElement.
// Nothing without an open writer.
void writeControls(Pexa2310_recording *writer, const QString &element, const QList<QWidget *> &controls,
                   const ElementKey *key = nullptr);

// --- Current reader ---------------------------------------------------------

// Text as the readers take it: a decimal integer, or a number; 0 for text
// that is none.
int integerValue(const QString &text);
double numberValue(const QString &text);

// The ordinary rule: a spin box or slider takes the integer, a double spin
// box the number, a check box, checkable group box or radio button is
// checked for an integer other than 0 (made checkable for the moment), a
// combo box takes the integer as its index (an index outside its items is
// passed over with a debug line).
void applyValue(QWidget *control, const QString &text);

// A section's own rules, all optional.
struct CurrentRules {
    // Runs once with what was read, before the first element is applied.
    std::function<void(const ParameterFileRead &)> prepare;
    // Whether an element counts (the output views: their own "Output").
    std::function<bool(const ParameterElement &)> accept;
    // Runs for a counted element before its controls.
    std::function<void(const ParameterElement &)> before;
    // Sets a control from the text itself and returns true, or returns
    // false to leave it to applyValue.
    std::function<bool(QWidget *control, const QString &text)> apply;
    // Runs for a counted element after its controls.
    std::function<void(const ParameterElement &)> after;
};

// Every element named element (letter case ignored) that counts, in file
// order: each control below root whose object name is in saved and is an
// attribute of the element (exactly) gets that attribute's text, controls
// in the order of a recursive child search. Returns the read.
ParameterFileRead readCurrentSection(const QString &fileName, const QString &element, QWidget *root,
                                     const QStringList &saved, const CurrentRules &rules = {});

// --- Older form -------------------------------------------------------------

// Whether a premature end of the document is reported like any other error
// (the output views) or passed over (the other sections).
enum class CutOffLog { Reported, Silent };

// Visits every child of the root named one of names (letter case ignored;
// the element carries the name as given in names), in file order. When the
// read ended on an XML error, three debug lines follow: "Error parsing
// parameter file: " with the error text, "Line:" with the line and
// "Column:" with the column. Returns the read.
ParameterFileRead walkLegacySection(const QString &fileName, const QStringList &names,
                                    const std::function<void(const ParameterElement &)> &visit,
                                    CutOffLog cutOff);

} // namespace parametersection

#endif // PARAMETERSECTION_H
