// The range display (see rangedisplay.h).
#include "rangedisplay.h"

#include "commandencoding.h"
#include "firmwareversion.h"
#include "lcdreadout.h"
#include "pexa2310_rs232_read.h"
#include "settingsstore.h"
#include "ui_rangedisplay.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const char LogAfterCyclesKey[] = "LogAfterCycles";
constexpr double NoMeasurement_mm = 999000.0;   // the sensor's "no range" value and above

// One row per view mode: caption, digit count, decimals and the item of the
// mode list that selects it.
struct ModeRow {
    rangeDisplay::ViewMode mode;
    const char *caption;
    int digits;
    int decimals;
    const char *item;
    void (rangeDisplay::*select)();
};

// The item texts must match those of the two mode lists below letter for letter, because the
// chosen mode is looked up by its text. The order matters too: modeRow falls back on the row at
// index 4.
const ModeRow modeRows[] = {
    {rangeDisplay::ViewMode::SixPort, "six-port range (mm)", 6, 1, "Show six-port range", &rangeDisplay::slotSetSixPort},
    {rangeDisplay::ViewMode::SixPort7Digits, "six-port range (mm)", 7, 2, "Show six-port range 4 digits",
     &rangeDisplay::slotSetSixPort7Digits},
    {rangeDisplay::ViewMode::Combined, "combined (mm)", 6, 1, "Show combined range", &rangeDisplay::slotSetCombined},
    {rangeDisplay::ViewMode::Combined7Digits, "combined (mm)", 7, 2, "Show combined range 7 digits",
     &rangeDisplay::slotSetCombined7Digits},
    {rangeDisplay::ViewMode::Absolute, "range (mm)", 6, 1, "Show range", &rangeDisplay::slotSetAbsolute},
    {rangeDisplay::ViewMode::Absolute7Digits, "range (mm)", 7, 2, "Show range 7 digits",
     &rangeDisplay::slotSetAbsolute7Digits},
    {rangeDisplay::ViewMode::CombinedFiltered, "combined filtered (mm)", 6, 1, "Show combined range filtered",
     &rangeDisplay::slotSetCombinedFiltered},
    {rangeDisplay::ViewMode::CombinedFiltered7Digits, "combined filtered (mm)", 7, 2,
     "Show combined range filtered 7 digits", &rangeDisplay::slotSetCombinedFiltered7Digits},
    {rangeDisplay::ViewMode::AbsoluteFiltered, "range filtered (mm)", 6, 1, "Show range filtered",
     &rangeDisplay::slotSetAbsoluteFiltered},
    {rangeDisplay::ViewMode::AbsoluteFiltered7Digits, "range filtered (mm)", 7, 2, "Show range filtered 7 digits",
     &rangeDisplay::slotSetAbsoluteFiltered7Digits},
};

const ModeRow &modeRow(rangeDisplay::ViewMode mode)
{
    for (const ModeRow &row : modeRows) {
        if (row.mode == mode)
            return row;
    }
    // The Absolute row, for a mode that has no row of its own, so callers always get a valid
    // reference.
    return modeRows[4];
}

// The mode list with the engineering mode on, in its order.
const char *const engineeringItems[] = {
    "Show range filtered", "Show range", "Show range 7 digits", "Show range filtered 7 digits",
    "Show combined range", "Show combined range 7 digits", "Show combined range filtered",
    "Show combined range filtered 7 digits", "Show six-port range", "Show six-port range 4 digits",
};
// "Show range filtered" has to be in both lists, since slotSetEngineeringMode selects it after
// filling either one.
const char *const userItems[] = {"Show range filtered", "Show range"};

// degC x 100 cut toward zero (with the command encoding's margin), as the
// sensor's signed 16-bit field.
short hundredths(double degrees)
{
    // The temperature limits of the threshold boxes, -20 and 100 degC, come out near -2000 and
    // 10000, well inside a signed 16-bit field.
    return short(qint16(CommandEncoding::cutWithMargin16(float(degrees), 100)));
}

} // namespace

// protocol may be null: the display then still works, and each use of the pointer is preceded by a
// check.
rangeDisplay::rangeDisplay(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), ui(new Ui_rangeDisplay), m_protocol(protocol)
{
    ui->setupUi(this);
    // Polished first, so that the normal palette carries the style sheet's
    // green on black (unpolished it is the default palette: dark digits).
    ui->lcdNumber->ensurePolished();
    // Kept so that slotRangeDisplay can return from the red "no range" state to these colours.
    m_normalPalette = ui->lcdNumber->palette();
    ui->label->setText(QStringLiteral("range (mm)"));
    slotSetAbsolute();
    ui->comboShowRange->hide();
    slotEnableRangeFilter(0);
    ui->groupBoxThreshold->hide();
    const std::unique_ptr<QSettings> settings = pexaOpenSettings();
    // Without a settings store the interval is 1. A stored text that is no number converts to 0,
    // which the spin box then bounds to its own range.
    ui->spinBoxLogAfterCycles->setValue(
        settings ? settings->value(QLatin1String(LogAfterCyclesKey), QStringLiteral("1")).toInt() : 1);
}

rangeDisplay::~rangeDisplay()
{
    delete ui;
}

// The mode buttons follow the firmware whatever visible says; visible decides about the threshold
// group alone. With older firmware they are disabled, and thresholdChanged then does not look at
// them.
void rangeDisplay::showRangeDisplay(bool visible)
{
    const bool isNew = newFirmware();
    for (QRadioButton *button : {ui->radioButtonOut1Range, ui->radioButtonOut1Temperature, ui->radioButtonOut2Range,
                                 ui->radioButtonOut2Temperature}) {
        if (isNew)
            button->setCheckable(true);
        button->setEnabled(isNew);
    }
    ui->groupBoxThreshold->setVisible(visible);
}

void rangeDisplay::setSubWidgetVisible(bool visible)
{
    ui->groupBoxMountingOffset->setVisible(visible);
}

bool rangeDisplay::subWidgetVisible() const
{
    // isHidden() reports what was set on the group itself; isVisible() would also be false
    // whenever the window around it is not shown.
    return !ui->groupBoxMountingOffset->isHidden();
}

// Picks the value for the current view mode and shows it. The lock is shared with setViewMode, so
// none of the mode slots may be called from here.
void rangeDisplay::slotRangeDisplay(double sixPort, double combined, double absolute, double combinedUnfiltered,
                                    double absoluteFiltered)
{
    QMutexLocker locker(&m_lock);
    double value = absolute;
    switch (m_viewMode) {
    case ViewMode::SixPort:
    case ViewMode::SixPort7Digits:
        value = sixPort;
        break;
    case ViewMode::Combined:
    case ViewMode::Combined7Digits:
        value = combined;
        break;
    case ViewMode::Absolute:
    case ViewMode::Absolute7Digits:
        value = absolute;
        break;
    case ViewMode::CombinedFiltered:
    case ViewMode::CombinedFiltered7Digits:
        value = combinedUnfiltered;   // the fourth value: the smoothed combined range
        break;
    case ViewMode::AbsoluteFiltered:
    case ViewMode::AbsoluteFiltered7Digits:
        value = absoluteFiltered;
        break;
    }
    const ModeRow &row = modeRow(m_viewMode);
    QLCDNumber *lcd = ui->lcdNumber;
    // Decided by the absolute range in every mode: at 999000 or more the display shows a red 8888
    // even if the selected value itself looks usable.
    const bool noMeasurement = absolute >= NoMeasurement_mm;
    // Digit count and palette set only when they change: each setting
    // re-resolves the palette or reallocates the digits, and records come
    // hundreds a second.
    const QString text = noMeasurement ? QStringLiteral("8888") : QString::number(value, 'f', row.decimals);
    // The row's digit count is a minimum that keeps the display from changing size with each
    // value; a text needing more positions gets them. With 1 decimal 1234.56 becomes "1234.6",
    // with 2 it stays "1234.56".
    const int digits = noMeasurement ? 4 : std::max(row.digits, viewkit::lcdPositions(lcd, text));
    if (lcd->digitCount() != digits)
        lcd->setDigitCount(digits);
    // Remembers which palette is in place, so the palette is touched on entering or leaving the
    // "no range" state and not in between.
    if (noMeasurement != m_showsNoMeasurement) {
        m_showsNoMeasurement = noMeasurement;
        if (noMeasurement) {
            QPalette red = lcd->palette();
            red.setColor(QPalette::WindowText, Qt::red);   // every colour group
            lcd->setPalette(red);
        } else {
            lcd->setPalette(m_normalPalette);
        }
    }
    lcd->display(text);
}

// Uses the temperature alone; the unnamed parameters are there for the signature.
void rangeDisplay::slotRangeList(double, double temp, double, double, double, double)
{
    ui->label_temperature->setText(QString::number(temp, 'f', 1) + QString::fromUtf8(" \302\260C"));
}

// The caption changes at once, while the number, its digits and its decimals follow with the next
// call of slotRangeDisplay.
void rangeDisplay::setViewMode(ViewMode mode)
{
    QMutexLocker locker(&m_lock);
    ui->label->setText(QLatin1String(modeRow(mode).caption));
    m_viewMode = mode;
}

// The mode slots take no argument so that modeRows can hold them as member pointers and
// on_comboShowRange_currentTextChanged can call them through a row.
void rangeDisplay::slotSetSixPort() { setViewMode(ViewMode::SixPort); }
void rangeDisplay::slotSetSixPort7Digits() { setViewMode(ViewMode::SixPort7Digits); }
void rangeDisplay::slotSetAbsolute() { setViewMode(ViewMode::Absolute); }
void rangeDisplay::slotSetAbsolute7Digits() { setViewMode(ViewMode::Absolute7Digits); }
void rangeDisplay::slotSetAbsoluteFiltered() { setViewMode(ViewMode::AbsoluteFiltered); }
void rangeDisplay::slotSetAbsoluteFiltered7Digits() { setViewMode(ViewMode::AbsoluteFiltered7Digits); }
void rangeDisplay::slotSetCombined() { setViewMode(ViewMode::Combined); }
void rangeDisplay::slotSetCombinedFiltered() { setViewMode(ViewMode::CombinedFiltered); }
void rangeDisplay::slotSetCombinedFiltered7Digits() { setViewMode(ViewMode::CombinedFiltered7Digits); }
void rangeDisplay::slotSetCombined7Digits() { setViewMode(ViewMode::Combined7Digits); }

void rangeDisplay::slotSetEngineeringMode(bool enable)
{
    QComboBox *combo = ui->comboShowRange;
    // Clearing and refilling the list changes its current text, and each change would otherwise
    // switch the view mode. Disconnecting removes every matching connection, so the connect below
    // leaves exactly one however often this runs.
    disconnect(combo, SIGNAL(currentTextChanged(QString)), this, SLOT(on_comboShowRange_currentTextChanged(QString)));
    combo->clear();
    if (enable) {
        for (const char *item : engineeringItems)
            combo->addItem(QString::fromLatin1(item));
        combo->adjustSize();
    } else {
        for (const char *item : userItems)
            combo->addItem(QString::fromLatin1(item));
    }
    connect(combo, SIGNAL(currentTextChanged(QString)), this, SLOT(on_comboShowRange_currentTextChanged(QString)));
    combo->setCurrentText(QStringLiteral("Show range filtered"));
    // Called explicitly because the first item added to an empty list becomes current: "Show range
    // filtered" is then already selected, and setCurrentText emits nothing.
    slotSetAbsoluteFiltered();
}

void rangeDisplay::slotEnableRangeFilter(bool_t enable)
{
    const bool on = enable != 0;
    for (QWidget *w : {static_cast<QWidget *>(ui->aFilter), static_cast<QWidget *>(ui->a_filterValue),
                       static_cast<QWidget *>(ui->labelStrong), static_cast<QWidget *>(ui->labelNone)})
        w->setEnabled(on);
}

// Shows two temperature thresholds given in hundredths of a degree: 2550 appears as 25.5. Checking
// a button from code does not emit released(), so warningModeChosen is not triggered and no
// command goes out.
void rangeDisplay::slotGetTempThldValues(saveLocation_t, sint16_t tempThldOutput1, sint16_t tempThldOutput2,
                                         sint16_t)
{
    const sint16_t values[] = {tempThldOutput1, tempThldOutput2};
    for (int output = 1; output <= 2; ++output) {
        temperatureButton(output)->setChecked(true);
        QDoubleSpinBox *box = thresholdBox(output);
        // Without blocking, setValue would emit valueChanged, and thresholdChanged would send the
        // value just read back to the sensor. The previous state is saved so that an outer block
        // stays in force.
        const bool wasBlocked = box->blockSignals(true);
        // Has to come before setValue: under the range mode's limits of 0 .. 20000 a negative
        // temperature would be raised to 0.
        setThresholdSpinBoxMode(output, 0);
        box->setValue(values[output - 1] * 0.01);
        box->blockSignals(wasBlocked);
    }
}

void rangeDisplay::slotGetMountingOffsetValue(saveLocation_t, uint32_t mountingOffset)
{
    // A read-back is shown, never written back (a value above the box's
    // maximum would otherwise go to the sensor clamped).
    QSpinBox *box = ui->spinBoxMountingOffset;
    const bool wasBlocked = box->blockSignals(true);
    // Limited before the conversion, since 3000000000 does not fit in an int; it is passed on as
    // 2147483647 and the box then applies its own maximum.
    box->setValue(int(std::min<uint32_t>(mountingOffset, uint32_t(std::numeric_limits<int>::max()))));
    box->blockSignals(wasBlocked);
}

// Shows a threshold only if its kind matches the button checked for that output. A late answer for
// the other kind is dropped, so a distance cannot appear in a box set to degrees. Outputs other
// than 1 and 2 are ignored; thresholdBox has no box for them.
void rangeDisplay::slotGetRangeTemperatureWarningThresholdValues(saveLocation_t, uint8_it selectedOutput,
                                                                 uint8_it warningMode, float32_it value)
{
    if (selectedOutput != 1 && selectedOutput != 2)
        return;
    const int output = selectedOutput;
    QDoubleSpinBox *box = thresholdBox(output);
    const bool wasBlocked = box->blockSignals(true);
    if (warningMode == 0 && temperatureButton(output)->isChecked()) {
        setThresholdSpinBoxMode(output, 0);
        box->setValue(double(value));
    } else if (warningMode == 1 && rangeButton(output)->isChecked()) {
        setThresholdSpinBoxMode(output, 1);
        // The box works in millimetres: 1.5 m is shown as 1500.
        box->setValue(double(value) * 1000.0);   // m to mm
    }
    box->blockSignals(wasBlocked);
}

void rangeDisplay::slotGetRangeTempThresholdSwitch(saveLocation_t, uint8_it outputSelection, uint8_it warningMode)
{
    if (outputSelection != 1 && outputSelection != 2)
        return;
    const int output = outputSelection;
    if (warningMode == 0) {
        // Checked before the threshold is requested, because
        // slotGetRangeTemperatureWarningThresholdValues accepts the answer only while the matching
        // button is checked.
        temperatureButton(output)->setChecked(true);
        if (m_protocol)
            m_protocol->command_getTemperatureWarningThreshold(0, uchar(output));
    } else if (warningMode == 1) {
        rangeButton(output)->setChecked(true);
        if (m_protocol)
            m_protocol->command_getRangeWarningThreshold(0, uchar(output));
    }
}

void rangeDisplay::slotSetRangeFilter(float value, uint32_t outputNumber)
{
    if (outputNumber != 1)
        return;
    QSlider *slider = ui->aFilter;
    // Keeps on_aFilter_valueChanged from emitting signalRangeFilterChanged for a value that was
    // set from code. The label is therefore updated by hand below.
    slider->blockSignals(true);
    // Bounded as a double first: the conversion of a value outside int is undefined.
    const double position = qBound(double(slider->minimum()), double(value) * 100.0 + 0.5, double(slider->maximum()));
    slider->setValue(int(position));
    ui->a_filterValue->setText(QStringLiteral("Smoothing Filter %1%").arg(100 - slider->value()));
    slider->blockSignals(false);
}

// The button's text is the logging state, so its initial text and both strings here must agree
// exactly. The interval box is locked while logging runs, so it keeps showing the interval that
// logging was started with.
void rangeDisplay::on_loggingButton_clicked()
{
    QPushButton *button = ui->loggingButton;
    const uint32_it interval = uint32_it(ui->spinBoxLogAfterCycles->value());
    if (button->text() == QLatin1String("Start Logging")) {
        ui->spinBoxLogAfterCycles->setEnabled(false);
        emit signalActivateLogging(true, interval);
        button->setText(QStringLiteral("Stop Logging"));
    } else {
        ui->spinBoxLogAfterCycles->setEnabled(true);
        emit signalActivateLogging(false, interval);
        button->setText(QStringLiteral("Start Logging"));
    }
}

void rangeDisplay::on_aFilter_valueChanged(int value)
{
    ui->a_filterValue->setText(QStringLiteral("Smoothing Filter %1%").arg(100 - ui->aFilter->value()));
    // The slider runs opposite to the filter strength: position 35 is labelled 65% and emitted as
    // 65.
    emit signalRangeFilterChanged(sint32_it(100 - value));
}

void rangeDisplay::on_comboShowRange_currentTextChanged(QString text)
{
    for (const ModeRow &row : modeRows) {
        // The text has to match exactly; one that belongs to no row, such as an empty one, leaves
        // the mode unchanged.
        if (text == QLatin1String(row.item)) {
            (this->*row.select)();
            return;
        }
    }
}

// The second argument is the warning mode, 0 for temperature and 1 for range, the same numbers
// that the sensor commands and setThresholdSpinBoxMode use.
void rangeDisplay::on_radioButtonOut1Temperature_released() { warningModeChosen(1, 0); }
void rangeDisplay::on_radioButtonOut1Range_released() { warningModeChosen(1, 1); }
void rangeDisplay::on_radioButtonOut2Temperature_released() { warningModeChosen(2, 0); }
void rangeDisplay::on_radioButtonOut2Range_released() { warningModeChosen(2, 1); }

void rangeDisplay::on_spinBoxMountingOffset_valueChanged(int value)
{
    if (!connected())
        return;
    m_protocol->command_setMountingOffset(uint(value));
    // Read back after writing. slotGetMountingOffsetValue blocks the box's signals while it shows
    // a value, so a read-back does not end up here again and start a loop.
    m_protocol->command_getMountingOffset();
}

void rangeDisplay::on_doubleSpinBoxThresholdOutput1_valueChanged(double value) { thresholdChanged(1, value); }
void rangeDisplay::on_doubleSpinBoxThresholdOutput2_valueChanged(double value) { thresholdChanged(2, value); }

void rangeDisplay::on_spinBoxLogAfterCycles_textChanged(const QString &text)
{
    // Does nothing without a settings store. sync() writes the value out at once instead of
    // leaving it to a later moment.
    if (const std::unique_ptr<QSettings> settings = pexaOpenSettings()) {
        settings->setValue(QLatin1String(LogAfterCyclesKey), text);
        settings->sync();
    }
}

void rangeDisplay::setThresholdSpinBoxMode(int output, int mode)
{
    QDoubleSpinBox *box = thresholdBox(output);
    if (!box)
        return;
    // setRange pulls the current value inside the new limits, 5000 mm becoming 100 degC for
    // instance, and the resulting valueChanged would be sent to the sensor as a threshold.
    const bool wasBlocked = box->blockSignals(true);
    box->setMinimumWidth(130);
    if (mode == 0) {
        box->setRange(-20.0, 100.0);
        // Octal escapes end after three digits, so the C stays a letter; a hexadecimal escape
        // would take it as another digit.
        box->setSuffix(QString::fromUtf8("\302\260C"));
        box->setDecimals(1);
        box->setSingleStep(0.1);
    } else if (mode == 1) {
        box->setRange(0.0, 20000.0);
        box->setSuffix(QStringLiteral("mm"));
        box->setDecimals(0);
        box->setSingleStep(1.0);
    }
    box->blockSignals(wasBlocked);
}

// Sends an edited threshold and then asks the sensor for what it holds. The firmware decides the
// form: newer firmware has a mode and a threshold for each output, older firmware gets the
// temperatures of both outputs in one command.
void rangeDisplay::thresholdChanged(int output, double value)
{
    if (!connected())
        return;
    const uchar n = uchar(output);
    if (newFirmware()) {
        if (temperatureButton(output)->isChecked()) {
            m_protocol->command_setRangeTempThresholdSwitch(0, n, 0);
            m_protocol->command_setTemperatureWarningThreshold(0, n, hundredths(value));
        } else {
            m_protocol->command_setRangeTempThresholdSwitch(0, n, 1);
            m_protocol->command_setRangeWarningThreshold(0, n, float(value * 0.001));   // mm to m
        }
        // Asking for the mode is enough: slotGetRangeTempThresholdSwitch handles such an answer by
        // requesting the threshold that belongs to it.
        m_protocol->command_getRangeTempThresholdSwitch(0, n);
    } else {
        // The command carries both outputs, so the one not edited is filled from its box. Changing
        // output 2 to 40.0 while box 1 shows 25.5 sends 2550 and 4000.
        const double t1 = output == 1 ? value : ui->doubleSpinBoxThresholdOutput1->value();
        const double t2 = output == 2 ? value : ui->doubleSpinBoxThresholdOutput2->value();
        m_protocol->command_setTemperatureThresholds(0, hundredths(t1), hundredths(t2), 0);
        m_protocol->command_getTemperatureThresholds(0);
    }
}

void rangeDisplay::warningModeChosen(int output, int mode)
{
    // Done before the connection check, so unit and limits follow the button even without a
    // sensor. The value in the box may be a clamped leftover of the other mode, so it is not sent;
    // the sensor's own threshold is requested instead.
    setThresholdSpinBoxMode(output, mode);
    if (!connected())
        return;
    const uchar n = uchar(output);
    m_protocol->command_setRangeTempThresholdSwitch(0, n, uchar(mode));
    if (mode == 0)
        m_protocol->command_getTemperatureWarningThreshold(0, n);
    else
        m_protocol->command_getRangeWarningThreshold(0, n);
}

bool rangeDisplay::connected() const
{
    // The null test comes first, so callers may use m_protocol without a further check once this
    // has returned true.
    return m_protocol && m_protocol->comPortConnected.load();
}

// Without a protocol object the firmware counts as old, which leaves the mode buttons disabled in
// showRangeDisplay.
bool rangeDisplay::newFirmware() const
{
    if (!m_protocol)
        return false;
    Pexa2310_parameter_t parameters;
    m_protocol->getSensorParameters(&parameters);
    return viewkit::firmwareAtLeast1009(parameters.firmwareVersion);
}

QDoubleSpinBox *rangeDisplay::thresholdBox(int output) const
{
    if (output == 1)
        return ui->doubleSpinBoxThresholdOutput1;
    if (output == 2)
        return ui->doubleSpinBoxThresholdOutput2;
    // setThresholdSpinBoxMode tests for this null; the other callers must pass 1 or 2, as they use
    // the box unchecked.
    return nullptr;
}

QRadioButton *rangeDisplay::temperatureButton(int output) const
{
    // Any output other than 1 yields the button of output 2, so callers have to rule out other
    // numbers beforehand.
    return output == 1 ? ui->radioButtonOut1Temperature : ui->radioButtonOut2Temperature;
}

QRadioButton *rangeDisplay::rangeButton(int output) const
{
    return output == 1 ? ui->radioButtonOut1Range : ui->radioButtonOut2Range;
}
