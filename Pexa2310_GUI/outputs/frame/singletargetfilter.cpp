// The single-target filter of the output views (see singletargetfilter.h).
#include "singletargetfilter.h"

#include "dialogseam.h"
#include "outputslogging.h"
#include "recordaccess.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

namespace vk = viewkit;

// code, combo text, output signal, output filter, entry of the record's block
const SingleTargetCode codes[] = {
    {1, nullptr, 0, -1, -1},
    {2, "highest amplitude", 1, 0, vk::HighestAmplitude},
    {3, "mean range", 2, 1, vk::Mean},
    {4, "median range", 2, 2, vk::MedianRange},
    {5, "mean velocity", 1, 1, vk::Mean},
    {6, "median velocity", 1, 2, vk::MedianVelocity},
    {7, "min velocity", 1, 3, vk::MinimumVelocity},
    {8, "min range", 2, 3, vk::MinimumRange},
    {9, "max velocity", 1, 4, vk::MaximumVelocity},
    {10, "max range", 2, 4, vk::MaximumRange},
};

const QString highestAmplitudeText = QStringLiteral("highest amplitude");

} // namespace

const SingleTargetCode *singleTargetCode(int code)
{
    // The pointer leads into the constant table, so it stays valid for the whole run and must not
    // be deleted.
    for (const SingleTargetCode &c : codes)
        if (c.code == code)
            return &c;
    return nullptr;
}

SingleTargetFilter::SingleTargetFilter(const SingleTargetSpec &spec, const SingleTargetWidgets &widgets,
                                       const OutputCommands &commands, QObject *parent)
    : QObject(parent), m_spec(spec), m_widgets(widgets), m_commands(commands)
{
}

bool SingleTargetFilter::offers(int code) const
{
    return m_spec.codes.contains(code);
}

bool SingleTargetFilter::isChecked() const
{
    return m_widgets.box->isChecked();
}

void SingleTargetFilter::setChecked(bool checked)
{
    m_widgets.box->setChecked(checked);
}

int SingleTargetFilter::codeOfText(const QString &text) const
{
    for (int code : m_spec.codes) {
        const SingleTargetCode *c = singleTargetCode(code);
        // Only offered texts count, compared exactly and with case. The null test keeps a row
        // without text, such as code 1, out of the comparison.
        if (c && c->text && text == QLatin1String(c->text))
            return code;
    }
    return 0;
}

int SingleTargetFilter::singleTargetAlgorithm() const
{
    if (m_spec.algorithmNeedsCheckBox && !isChecked())
        return SingleTargetOff;
    const int code = codeOfText(m_widgets.combo->currentText());
    return code ? code : SingleTargetOff;
}

void SingleTargetFilter::setTargetAlgorithmText(int code)
{
    const SingleTargetCode *c = offers(code) ? singleTargetCode(code) : nullptr;
    // In a combo box that is not editable, setCurrentText changes nothing when no entry has this
    // text, so the form's entries must match the table letter for letter.
    m_widgets.combo->setCurrentText(c && c->text ? QLatin1String(c->text) : highestAmplitudeText);
}

void SingleTargetFilter::disableWhileUnchecked()
{
    // Works in one direction only: a checked box leaves the widgets as they are and enables
    // nothing.
    if (m_widgets.box->isChecked())
        return;
    setSmoothingEnabled(false);
    m_widgets.combo->setEnabled(false);
}

void SingleTargetFilter::setSmoothingEnabled(bool enabled)
{
    for (QWidget *w : m_widgets.smoothing)
        w->setEnabled(enabled);
}

void SingleTargetFilter::reportSignal(int signal)
{
    m_signal = signal;
    updateTargetAlgorithm();
}

void SingleTargetFilter::reportEnabled(int enabled)
{
    m_enabled = enabled;
    updateTargetAlgorithm();
}

void SingleTargetFilter::reportFilter(int filter)
{
    m_filter = filter;
    updateTargetAlgorithm();
}

void SingleTargetFilter::report(int enabled, int signal, int filter)
{
    // All three values are stored before the map runs once, so it never works on a mixture of new
    // and old values as three single reports would make it do.
    m_enabled = enabled;
    m_signal = signal;
    m_filter = filter;
    updateTargetAlgorithm();
}

QString SingleTargetFilter::reverseText(int signal, int filter) const
{
    // The view's own rows win over the table. For the range models, signal 1 with filter 1 gives
    // "highest amplitude" here, while signal 1 with filter 3 ends the search with a null string
    // and the combo keeps its text.
    for (const SingleTargetReverseRow &row : m_spec.reverseRows)
        if (row.signal == signal && row.filter == filter)
            return row.text ? QString::fromLatin1(row.text) : QString();
    // Filter 0 means the strongest target under any signal, so the loop below can leave code 2
    // out.
    if (filter == 0)
        return highestAmplitudeText;
    // Besides ending the search early, this keeps the row of code 1, which has signal 0 and no
    // text, from matching below.
    if (signal != 1 && signal != 2)
        return QString();
    // Signal 2 with filter 3 finds code 8 and gives "min range". Signal 1 with filter 3 gives "min
    // velocity", but only on a view that offers code 7.
    for (int code : m_spec.codes) {
        const SingleTargetCode *c = singleTargetCode(code);
        if (c && code != HighestAmplitude && c->signal == signal && c->filter == filter)
            return QString::fromLatin1(c->text);
    }
    return QString();
}

void SingleTargetFilter::updateTargetAlgorithm()
{
    // The setters below can run the form's slots at once and so come back to applyTargetAlgorithm,
    // which returns early while this flag is clear. Each way out of this method must set it again,
    // or later choices of the user would be dropped outside playback.
    m_notUpdating = false;
    const int signal = m_signal;
    // Both values must be out of range to switch the filter off here. Signal 1 with filter 7 goes
    // on below, where the filter is taken as 0 and the combo shows "highest amplitude".
    if (m_filter > 4 && signal > 2) {
        m_widgets.box->setChecked(false);
        setSmoothingEnabled(false);
        emit filterStateChanged(false);
        m_widgets.combo->setCurrentText(highestAmplitudeText);
        m_notUpdating = true;
        return;
    }
    const int filter = m_filter > 4 ? 0 : m_filter;
    const bool checks = signal == 1 || signal == 2 || (signal < 0 && m_spec.unknownSignalChecks);
    m_widgets.box->setChecked(checks);
    // Set directly because setChecked emits nothing when the state stays the same, and because the
    // toggle leaves the smoothing disabled on views where checking does not enable it.
    setSmoothingEnabled(checks);
    emit filterStateChanged(checks);
    const QString text = reverseText(signal, filter);
    if (!text.isNull())
        m_widgets.combo->setCurrentText(text);
    m_notUpdating = true;
}

void SingleTargetFilter::applyTargetAlgorithm(int code)
{
    if (!m_playBackMode && !m_notUpdating)
        return;
    // Code 1 is let through separately because it is no combo choice and so not among the offered
    // codes. Without this, unchecking the box would end in the debug text below and the signal
    // would not be set to 0.
    const SingleTargetCode *c = code == SingleTargetOff || offers(code) ? singleTargetCode(code) : nullptr;
    if (!c) {
        qCDebug(lcOutputs) << "no such index in post processing combobox";
        // Nothing was sent, but the read-back brings the form in line with what the sensor has.
        if (!m_playBackMode)
            m_commands.readSingleTarget();
        return;
    }
    if (m_playBackMode) {
        emit targetListOutputActive();
        return;
    }

    bool cancelled = false;
    // Only a reported 0 asks the user. While nothing has been reported the value is -1 and the
    // choice is sent without a question.
    if (m_enabled == 0) {
        DialogMessage box;
        box.icon = QMessageBox::Warning;
        box.text = QStringLiteral("Output Configuration will be changed !!!");
        box.informativeText = QStringLiteral("If you proceed, output configuration will be changed");
        box.buttons = QMessageBox::Ok | QMessageBox::Cancel;
        cancelled = DialogSeam::message(nullptr, box, QMessageBox::Ok) != QMessageBox::Ok;
        if (!cancelled && (!m_spec.enableOnlyIfStillDisabled || m_enabled == 0))
            m_commands.enable();
    }
    if (code == SingleTargetOff) {
        // Off is expressed by the signal alone. The row's filter of -1 stands for none and must
        // not be sent.
        m_commands.outputSignal(0);
    } else {
        if (!cancelled) {
            // The strongest target exists under either signal, so code 2 only replaces a reported
            // 0 and keeps a 2. The other codes need their own signal: with 2 reported, code 7
            // sends signal 1 and then filter 3, while code 8 sends filter 3 alone.
            const bool send = code == HighestAmplitude ? m_signal == 0 : m_signal != c->signal;
            if (send)
                m_commands.outputSignal(c->signal);
        }
        m_commands.outputFilter(c->filter);
    }
    emit targetListOutputActive();
    // The reports that answer these reads run the reverse map, so the form ends up showing what
    // the sensor took over rather than what was asked for.
    m_commands.readSingleTarget();
}

void SingleTargetFilter::checkBoxToggled(bool checked)
{
    if (checked) {
        m_widgets.combo->setEnabled(true);
        if (m_spec.checkEnablesSmoothing)
            setSmoothingEnabled(true);
        emit filterStateChanged(true);
        const int code = codeOfText(m_widgets.combo->currentText());
        if (code) {
            applyTargetAlgorithm(code);
        } else {
            setTargetAlgorithmText(HighestAmplitude);
            applyTargetAlgorithm(HighestAmplitude);
        }
    } else {
        m_widgets.combo->setEnabled(false);
        setSmoothingEnabled(false);
        emit filterStateChanged(false);
        applyTargetAlgorithm(SingleTargetOff);
    }
}

void SingleTargetFilter::comboTextChanged(const QString &text)
{
    // A text that is not offered, such as the empty one of a cleared combo, gives 0 and sends
    // nothing.
    if (const int code = codeOfText(text))
        applyTargetAlgorithm(code);
}

uint32_t SingleTargetFilter::takePlaybackChoice(processedData_t &record, uint32_t output, uint32_t count) const
{
    // A count of 0 stays 0, so a record without targets shows none even if its statistics block
    // holds an entry.
    if (!m_playBackMode || count == 0 || !isChecked())
        return count;
    const SingleTargetCode *c = singleTargetCode(singleTargetAlgorithm());
    // The entry is tested before the cast, since the -1 of code 1 would turn into a huge index.
    const tp_target_list_t *chosen = c && c->entry >= 0 ? vk::outputStatistics(record, output, uint32_t(c->entry)) : nullptr;
    tp_target_list_t *list = vk::outputTargetList(record, output);
    if (!chosen || !list)
        return count;
    list[0] = *chosen;
    return 1;
}

SingleTargetSpec rangeModelSingleTarget()
{
    SingleTargetSpec spec;
    // The velocity codes 5, 6, 7 and 9 are left out, so a report with signal 1 finds no match in
    // the table and depends on filter 0 or the rows below.
    spec.codes = {2, 3, 4, 8, 10};
    spec.algorithmNeedsCheckBox = true;
    spec.checkEnablesSmoothing = false;
    spec.unknownSignalChecks = true;
    spec.enableOnlyIfStillDisabled = true;
    // Velocity based reports: mean and median have no text here and show the
    // strongest target; minimum, maximum and a negative filter leave the text.
    spec.reverseRows = {
        {1, 1, "highest amplitude"},
        {1, 2, "highest amplitude"},
        {1, 3, nullptr},
        {1, 4, nullptr},
    };
    return spec;
}
