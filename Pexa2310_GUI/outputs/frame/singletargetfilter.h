// The single-target filter of an output view. The check box switches it on,
// the combo box picks the algorithm; the sensor keeps the choice as an
// output signal and an output filter and reports both back. One table
// (singleTargetCode) ties the code of each choice to its combo text, its
// signal and filter and the entry of a record's single-target block.
// SingleTargetFilter does the rest for a view, configured by data:
//   - singleTargetAlgorithm / setTargetAlgorithmText: code and combo text;
//   - updateTargetAlgorithm: the reverse map from the reported signal and
//     filter to the check box and combo text (the write guard notUpdating
//     is clear meanwhile, so nothing is sent back);
//   - applyTargetAlgorithm: the sequence that sends a choice, with the
//     confirmation box on a disabled output, and the three reads after it;
//   - checkBoxToggled / comboTextChanged: the bodies of the form's slots;
//   - takePlaybackChoice: in playback the view picks the target itself.
// The view keeps its form's on_ slots and calls these; it connects
// targetListOutputActive to its signalTargetListOutputActive(true, n).
#ifndef SINGLETARGETFILTER_H
#define SINGLETARGETFILTER_H

#include "outputcommands.h"
#include "pexa2310_types.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class QCheckBox;
class QComboBox;
class QWidget;

// Codes 1 to 10; 1 is the check box off.
struct SingleTargetCode {
    int code;
    const char *text;   // the combo text; nullptr for code 1
    int signal;         // output signal: 0 none, 1 velocity based, 2 range based
    int filter;         // output filter: 0 highest amplitude, 1 mean, 2 median, 3 minimum, 4 maximum; -1 none
    int entry;          // entry of the record's single-target block (viewkit::StatisticsEntry); -1 none
};
// The row of code; nullptr outside 1 to 10.
const SingleTargetCode *singleTargetCode(int code);
constexpr int SingleTargetOff = 1;
constexpr int HighestAmplitude = 2;

// A reverse-map row beyond the table's own: a reported signal and filter
// (after a filter above 4 has been taken as 0) and the text the combo shows
// for them; nullptr keeps the combo's text.
struct SingleTargetReverseRow {
    int signal;
    int filter;
    const char *text;
};

struct SingleTargetSpec {
    // The codes of the combo's texts, 2 to 10 (all nine on the 2310 view).
    QList<int> codes;
    // singleTargetAlgorithm is 1 while the check box is unchecked (else the
    // code of the combo's text whatever the box).
    bool algorithmNeedsCheckBox = false;
    // Checking the box also enables the smoothing widgets (else they wait
    // for the sensor's report).
    bool checkEnablesSmoothing = true;
    // A signal not reported yet (negative) checks the box like 1 or 2.
    bool unknownSignalChecks = true;
    // After Ok in the confirmation box the output is enabled only when it is
    // still reported disabled (a read-back may arrive while the box is open).
    bool enableOnlyIfStillDisabled = false;
    // Rows before the table's: the reverse map takes the first match.
    QVector<SingleTargetReverseRow> reverseRows;
};

// The range models' filter (2340 and 86X0 views): the range algorithms only;
// the box decides whether the filter is on, and the smoothing waits for the
// sensor's report of signal 1 or 2.
SingleTargetSpec rangeModelSingleTarget();

struct SingleTargetWidgets {
    QCheckBox *box = nullptr;
    QComboBox *combo = nullptr;
    QList<QWidget *> smoothing;   // the smoothing spin box and slider
};

class SingleTargetFilter : public QObject
{
    Q_OBJECT
public:
    SingleTargetFilter(const SingleTargetSpec &spec, const SingleTargetWidgets &widgets,
                       const OutputCommands &commands, QObject *parent);

    // The code of the current choice (1 when the text is no offered one).
    int singleTargetAlgorithm() const;
    // The combo shows code's text; a code it does not offer shows "highest amplitude".
    void setTargetAlgorithmText(int code);
    // The code of a combo text among the offered ones; 0 for none.
    int codeOfText(const QString &text) const;

    // The sensor's values of the output, as last reported; -1 until then.
    int outputSignal() const { return m_signal; }
    int outputEnabled() const { return m_enabled; }
    int outputFilter() const { return m_filter; }
    // A report: the value is stored and the reverse map runs.
    void reportSignal(int signal);
    void reportEnabled(int enabled);
    void reportFilter(int filter);
    // The three values at once (from the sensor parameter block), then the map.
    void report(int enabled, int signal, int filter);

    // The reverse map with the stored signal and filter.
    void updateTargetAlgorithm();
    // Sends code's choice (see the file comment); nothing unless in
    // playback or the write guard is set. In playback only
    // targetListOutputActive, for a code the view offers.
    void applyTargetAlgorithm(int code);

    // on_checkBoxSingleTargetFilter_toggled and
    // on_comboBoxSingleTargetFilter_currentTextChanged.
    void checkBoxToggled(bool checked);
    void comboTextChanged(const QString &text);

    void setPlayBackMode(bool playBackMode) { m_playBackMode = playBackMode; }
    // A form built with the box unchecked: the smoothing and the combo wait for it.
    void disableWhileUnchecked();
    // The check box's state; setting it runs the form's slot as a click would.
    bool isChecked() const;
    void setChecked(bool checked);
    QComboBox *comboBox() const { return m_widgets.combo; }

    // In playback with the box checked and a choice of 2 to 10: the choice's
    // entry of the output's single-target block copied over the first target
    // of the output's list, in record itself (whoever reads the record next
    // sees it), and 1 returned as the count to show. Otherwise count.
    uint32_t takePlaybackChoice(processedData_t &record, uint32_t output, uint32_t count) const;

signals:
    void targetListOutputActive();
    // The check box's state as the reverse map or the form's toggle left it
    // (views that pair the filter with another window pass it on).
    void filterStateChanged(bool checked);

private:
    bool offers(int code) const;
    void setSmoothingEnabled(bool enabled);
    // The text the combo shows for a reported signal and filter; a null
    // string keeps the text.
    QString reverseText(int signal, int filter) const;

    SingleTargetSpec m_spec;
    SingleTargetWidgets m_widgets;
    OutputCommands m_commands;
    int m_signal = -1;
    int m_enabled = -1;
    int m_filter = -1;
    bool m_notUpdating = true;
    bool m_playBackMode = false;
};

#endif // SINGLETARGETFILTER_H
