// The output pin dialog (see outputconfiguration.h): read-backs into the
// widgets with sending held back, edits to the sensor while live, the
// per-product setups and the failure box for refused pin writes.
#include "outputconfiguration.h"

#include "dialogseam.h"
#include "firmwareversion.h"
#include "outputslogging.h"
#include "pexa2310_rs232_read.h"
#include "pexapictures.h"
#include "sensorgroups.h"
#include "ui_outputconfiguration.h"

#include <QHideEvent>
#include <QIcon>
#include <QLineEdit>
#include <QStandardItemModel>

namespace {

constexpr int DelayWriteMs = 1000;      // after the last delay change
constexpr int DelayFollowUpMs = 10;     // after an activation's settings
// Qt's standard item model keeps an item's flags under this role, so QComboBox::setItemData() can
// switch a single item on or off with it.
constexpr int ItemFlagsRole = Qt::UserRole - 1;
constexpr int ItemSelectableEnabled = Qt::ItemIsSelectable | Qt::ItemIsEnabled;   // 33

constexpr quint8 StartByte = 0x68;
// slotCommandFailed compares this with the byte at index 6, cast to quint8 first: where char is
// signed, 0xD5 would read as -43 and not match.
constexpr quint8 ParameterWriteFc = 0xD5;

// The sensor's cycle in ms: delays go to the sensor in cycles.
int cycleTimeMs(quint16 productCode)
{
    // The result is at least 30, so slotSpinBoxValueChanged can divide by it. Product code 0, used
    // when there is no protocol object, lands in the default: 10 cycles are then 750 ms, against
    // 500 ms for Pexa_8650.
    switch (productCode) {
    case Pexa_8630:
    case Pexa_8670:
    case Pexa_8710:
    case Pexa_8830:
        return 200;
    case Pexa_8640:
        return 1200;
    case Pexa_8650:
        return 50;
    case Pexa_8660:
        return 30;
    case Pexa_8680:
        return 300;
    case Pexa_2440:
        return 750;
    default:
        return 75;
    }
}

// Models whose pwm output follows the range only: "pwm" sends signal 2.
bool pwmByRange(quint16 productCode)
{
    // On these models reduceOutputTypes has taken out the first pwm item, so "pwm" sits at index 1
    // while the sensor expects 2. For other products the box index itself is the signal.
    return SensorGroups::isOneOf(productCode, {Pexa_2340, Pexa_2420, Pexa_2430, Pexa_8630, Pexa_8710});
}

} // namespace

// The dialog is a top-level window without a parent. The protocol object is kept but not owned,
// and it may be null: the code here tests it before use.
OutputConfiguration::OutputConfiguration(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), ui(new Ui_OutputConfiguration), m_protocol(protocol)
{
    ui->setupUi(this);
    pexaInitPictures();
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));
    // A delay moves in steps of the sensor's cycle only: arrows and step keys.
    for (int n = 1; n <= 3; ++n) {
        // The line edit is looked up as a child because QAbstractSpinBox::lineEdit() is protected.
        // With typing barred, a value between two cycles cannot be entered by hand.
        const OutputWidgets w = outputWidgets(n);
        for (QSpinBox *box : {w.rising, w.falling})
            if (QLineEdit *text = box->findChild<QLineEdit *>())
                text->setReadOnly(true);
    }
    // Starting a running timer begins its wait anew, so repeated delay edits end in one time-out.
    // An activation uses the same timer with its shorter wait and so also brings a pending delay
    // write forward.
    delayTimer.setSingleShot(true);
    connect(&delayTimer, &QTimer::timeout, this, &OutputConfiguration::slotSpinBoxValueChanged);
}

OutputConfiguration::~OutputConfiguration()
{
    delete ui;
}

OutputConfiguration::OutputWidgets OutputConfiguration::outputWidgets(int outputNr) const
{
    // A number other than 1 or 2 yields output 3's widgets, so callers check the range before they
    // ask.
    switch (outputNr) {
    case 1:
        return {ui->checkBoxActivate_1, ui->comboBoxOutputType_1, ui->comboBox_output1_setting1,
                ui->comboBox_output1_setting2, ui->spinBox_output1_rising_delay, ui->spinBox_output1_falling_delay};
    case 2:
        return {ui->checkBoxActivate_2, ui->comboBoxOutputType_2, ui->comboBox_output2_setting1,
                ui->comboBox_output2_setting2, ui->spinBox_output2_rising_delay, ui->spinBox_output2_falling_delay};
    default:
        return {ui->checkBoxActivate_3, ui->comboBoxOutputType_3, ui->comboBox_output3_setting1,
                ui->comboBox_output3_setting2, ui->spinBox_output3_rising_delay, ui->spinBox_output3_falling_delay};
    }
}

bool OutputConfiguration::connected() const
{
    // True also guarantees a non-null m_protocol: callers dereference it after this test without a
    // check of their own.
    return m_protocol && m_protocol->comPortConnected.load();
}

void OutputConfiguration::setOpenedFromMenu()
{
    // Stays set until hideEvent clears it. Without it, output 3's read-back fills the widgets but
    // neither shows the dialog nor makes edits live.
    openedFromMenu = true;
}

void OutputConfiguration::setPwmItemEnabled(bool enabled)
{
    // Flags 0 grey the item out for the user, but setCurrentIndex() can still select it, so a
    // read-back may show a type that is withheld from choice.
    for (QComboBox *box : {ui->comboBoxOutputType_1, ui->comboBoxOutputType_2, ui->comboBoxOutputType_3})
        if (box->count() > 1)
            box->setItemData(1, enabled ? ItemSelectableEnabled : 0, ItemFlagsRole);
}

// --- Read-backs --------------------------------------------------------------------

void OutputConfiguration::slotOutputSignal(quint8 outputNr, qint32 signal)
{
    // Signal and enable value arrive separately. Each is stored and the pair applied again, so the
    // display is right once both are in, whichever comes first.
    if (outputNr >= 1 && outputNr <= 3)
        outputSignal[outputNr - 1] = signal;
    else
        qCDebug(lcOutputs) << "Outputconfiration: no such outputnumber:" << int(outputNr);
    applyOutputSignal(outputNr);
}

void OutputConfiguration::slotOutputEnabled(quint8 outputNr, qint32 enabled)
{
    if (outputNr < 1 || outputNr > 3) {
        qCDebug(lcOutputs) << "Outputconfiration: no such outputnumber:" << int(outputNr);
        return;
    }
    outputEnabled[outputNr - 1] = enabled;
    applyOutputSignal(outputNr);
    // Output 3's enable value is the last of the reads the menu asks for:
    // the dialog appears with the sensor's values in place.
    if (outputNr == 3 && openedFromMenu) {
        // Set after the read-back was applied and before the dialog appears, so that filling it
        // sends nothing and the user's first edit does. Later read-backs of output 3 pass here
        // again without effect while the dialog is open.
        editsLive = true;
        if (isHidden())
            show();
    }
}

// Translates the enable value and signal into check box and type, the reverse of sendOutputEnable:
// 0 is off, 1 is type 0, 2 is a pwm type chosen by the signal. For example, enable 2 with signal 2
// selects item 2 of three.
void OutputConfiguration::applyOutputSignal(quint8 outputNr)
{
    if (outputNr < 1 || outputNr > 3) {
        qCDebug(lcOutputs) << "Outputconfiguration: no such outputnumber:" << int(outputNr);
        return;
    }
    const OutputWidgets w = outputWidgets(outputNr);
    const qint32 e = outputEnabled[outputNr - 1];
    const qint32 s = outputSignal[outputNr - 1];
    const int count = w.type->count();
    // The setters below run the form's handlers before they return. With this flag down, those
    // handlers update the widgets but do not send the type or activation back to the sensor.
    sendingEnabled = false;
    switch (e) {
    case 0:
        // An output that is off still shows its stored type; a signal without an item, such as the
        // initial -1, shows item 0.
        w.type->setCurrentIndex(s >= 0 && s < count ? s : 0);
        w.activate->setChecked(false);
        // Called directly as well, because setChecked() emits nothing when the box already has
        // that state and the widgets would then keep their old enabling.
        activateOutput(outputNr, false);
        break;
    case 1:
        w.type->setCurrentIndex(0);
        w.activate->setChecked(true);
        activateOutput(outputNr, true);
        break;
    case 2:
        // With the reduced list of two items, signal 2 has no item of its own and takes the other
        // branch, which selects item 1, "pwm".
        if (s > 0 && s < count) {
            w.type->setCurrentIndex(s);
        } else {
            qCDebug(lcOutputs).noquote()
                << QStringLiteral("Output %1 misconfiguration --> setting pwm output").arg(outputNr);
            w.type->setCurrentIndex(1);
        }
        w.activate->setChecked(true);
        activateOutput(outputNr, true);
        break;
    default:
        break;   // not read yet (-1), or no enable value the sensor knows
    }
    // Raised again on every path through the switch; left down, later type changes and activations
    // would not reach the sensor.
    sendingEnabled = true;
}

void OutputConfiguration::setDelay(quint8 outputNr, quint16 cycles, bool rising)
{
    if (outputNr < 1 || outputNr > 3) {
        qCDebug(lcOutputs) << (rising ? "slotRisingDelay() : wrong output number"
                                      : "slotFallingDelay() : wrong output number");
        return;
    }
    // Taken from the protocol object, not from the productCode member that the setups store.
    const int cycle = cycleTimeMs(m_protocol ? m_protocol->productCode() : 0);
    QSpinBox *box = rising ? outputWidgets(outputNr).rising : outputWidgets(outputNr).falling;
    // For example, 4 cycles of 75 ms show as 300 ms. A changed value runs delayChanged, which
    // starts a write only while edits are live.
    box->setValue(int(cycles) * cycle);   // held at the box's 15000 ms
    // One click then moves the delay by exactly one cycle.
    box->setSingleStep(cycle);
}

void OutputConfiguration::slotRisingDelay(quint8 outputNr, quint16 risingDelay)
{
    setDelay(outputNr, risingDelay, true);
}

void OutputConfiguration::slotFallingDelay(quint8 outputNr, quint16 fallingDelay)
{
    setDelay(outputNr, fallingDelay, false);
}

void OutputConfiguration::slotSetting1(quint8 outputNr, quint16 setting1)
{
    if (outputNr < 1 || outputNr > 3) {
        qCDebug(lcOutputs) << "slotSetting1 : wrong output number";
        return;
    }
    QComboBox *box = outputWidgets(outputNr).setting1;
    // A value without an item would blank the box and, while live, go back as 0xFFFF.
    if (setting1 >= box->count()) {
        qCDebug(lcOutputs) << "slotSetting1 : no such setting" << setting1 << "for output" << int(outputNr);
        return;
    }
    // Selecting the index already shown emits nothing, so a read-back equal to the display causes
    // no write.
    box->setCurrentIndex(setting1);
}

void OutputConfiguration::slotSetting2(quint8 outputNr, quint16 setting2)
{
    if (outputNr < 1 || outputNr > 3) {
        qCDebug(lcOutputs) << "slotSetting2 : wrong output number";
        return;
    }
    QComboBox *box = outputWidgets(outputNr).setting2;
    // The comparison is made in int, so an empty box with count 0 rejects every value, including
    // 0.
    if (setting2 >= box->count()) {
        qCDebug(lcOutputs) << "slotSetting2 : no such setting" << setting2 << "for output" << int(outputNr);
        return;
    }
    box->setCurrentIndex(setting2);
}

void OutputConfiguration::slotLedConfiguration(quint8 ledConfig)
{
    switch (ledConfig) {
    case 0:
        ui->radioButton_LedOff->setChecked(true);
        break;
    case 1:
        ui->radioButton_LedOn->setChecked(true);
        break;
    case 2:
        ui->radioButton_LedBlinkingOff->setChecked(true);
        break;
    default:
        qCDebug(lcOutputs) << "ledConfig: no such configuration:" << int(ledConfig);
        break;
    }
}

// --- Sending -----------------------------------------------------------------------

void OutputConfiguration::sendOutputEnable(uchar outputNr, int typeIndex)
{
    // A type index of -1 means the box has no selection; it must not get as far as the cast to
    // ushort. editsLive is not tested here, so callers do that.
    if (!connected() || !sendingEnabled || typeIndex < 0)
        return;
    if (typeIndex == 0) {
        // Type 0 needs no signal: enable value 1 alone stands for it, and applyOutputSignal shows
        // it as item 0 whatever signal is stored.
        m_protocol->command_setOutputEnabled(1, outputNr);
    } else {
        m_protocol->command_setOutputEnabled(2, outputNr);
        // Picking "pwm" (index 1) on Pexa_2340 sends signal 2; on a model outside pwmByRange index
        // 1 goes out as 1. The product is the one stored by the last setup call.
        m_protocol->command_setOutputSignal(ushort(pwmByRange(productCode) ? 2 : typeIndex), outputNr);
    }
    // Both values are requested again after the write. Handed to slotOutputEnabled and
    // slotOutputSignal, they set the widgets to what the sensor really holds.
    m_protocol->command_getOutputEnabled(char(outputNr));
    m_protocol->command_getOutputSignal(short(outputNr));
}

void OutputConfiguration::sendOutput1Enable(int typeIndex)
{
    sendOutputEnable(1, typeIndex);
}

void OutputConfiguration::sendOutput2Enable(int typeIndex)
{
    sendOutputEnable(2, typeIndex);
}

void OutputConfiguration::sendOutput3Enable(int typeIndex)
{
    sendOutputEnable(3, typeIndex);
}

// Reached both from the user's click and from applyOutputSignal. In the second case sendingEnabled
// is down, so the call adjusts the widgets and emits the signal but writes nothing.
void OutputConfiguration::activateOutput(uchar outputNr, bool checked)
{
    const OutputWidgets w = outputWidgets(outputNr);
    if (checked) {
        // Must come before the sending: on firmware 2 and later it puts setting 1 on item 0, and
        // that index is written below.
        setOutputWidgetsEnabled(outputNr, true);
        if (sendingEnabled && editsLive) {
            sendOutputEnable(outputNr, w.type->currentIndex());
            // sendOutputEnable tests the connection itself; the two setting writes need their own
            // test.
            if (connected()) {
                m_protocol->command_setOutputSetting1(ushort(w.setting1->currentIndex()), outputNr);
                m_protocol->command_setOutputSetting2(ushort(w.setting2->currentIndex()), outputNr);
            }
            // The delays of every active output follow the settings.
            delayTimer.start(DelayFollowUpMs);
        }
    } else {
        // Left to the protocol object's own guard, like the LED mode.
        if (sendingEnabled && m_protocol) {
            // Unlike switching on, this does not ask for editsLive. A read-back of 0 is kept from
            // being written back by sendingEnabled alone.
            m_protocol->command_setOutputEnabled(0, outputNr);
            m_protocol->command_getOutputEnabled(char(outputNr));
        }
        setOutputWidgetsEnabled(outputNr, false);
    }
    // Emitted for read-backs too, even when nothing is sent. A read-back that flips the check box
    // emits it twice with the same values, once through the toggled handler and once through the
    // direct call.
    emit signalTargetListOutputActive(bool_t(checked), uint32_t(outputNr));
}

void OutputConfiguration::setOutputWidgetsEnabled(int outputNr, bool enabled)
{
    const quint16 product = m_protocol ? m_protocol->productCode() : 0;
    if (outputNr >= 1 && outputNr <= 3) {
        // The activation check box is left out of the disabling below, otherwise an output
        // switched off could not be switched on again.
        const OutputWidgets w = outputWidgets(outputNr);
        if (!enabled) {
            for (QWidget *widget : {static_cast<QWidget *>(w.setting1), static_cast<QWidget *>(w.setting2),
                                    static_cast<QWidget *>(w.type), static_cast<QWidget *>(w.rising),
                                    static_cast<QWidget *>(w.falling)})
                widget->setEnabled(false);
        } else {
            w.setting2->setEnabled(true);
            w.rising->setEnabled(true);
            w.falling->setEnabled(true);
            // The 61 GHz models have a fixed pin configuration and output type.
            const bool fixedPins = SensorGroups::sixtyGigahertz(product);
            w.setting1->setEnabled(!fixedPins);
            w.type->setEnabled(!fixedPins);
            if (outputNr == 3) {
                // On Pexa_8830 output 3 keeps its delays editable, but its setting 2 and its
                // activation are locked. Other products unlock the check box here.
                const bool only8830Delays = product == Pexa_8830;
                if (only8830Delays)
                    w.setting2->setEnabled(false);
                ui->checkBoxActivate_3->setEnabled(!only8830Delays);
            }
        }
    } else {
        qCDebug(lcOutputs) << "Outputconfiration: no such outputnumber:" << int(outputNr);
    }
    // Firmware 2 and later has no setting 1: shown as "active low", hidden.
    Pexa2310_parameter_t parameters{};
    // Without a protocol object the zeroed structure gives major version 0, and the setting 1
    // boxes stay as they are.
    if (m_protocol)
        m_protocol->getSensorParameters(&parameters);
    if (parameters.firmwareVersion.major >= 2) {
        for (QComboBox *box : {ui->comboBox_output1_setting1, ui->comboBox_output2_setting1,
                               ui->comboBox_output3_setting1}) {
            // Done for the three outputs whichever number was passed. A box standing on another
            // item emits a change here, which settingChanged sends as 0 while edits are live and
            // the port is open.
            box->setCurrentIndex(0);
            box->hide();
        }
    }
}

void OutputConfiguration::settingChanged(uchar outputNr, int setting, int index)
{
    // A cleared selection reports -1, which the cast to ushort would turn into 65535.
    if (!editsLive || !connected() || index < 0)
        return;
    if (setting == 1)
        m_protocol->command_setOutputSetting1(ushort(index), outputNr);
    else
        m_protocol->command_setOutputSetting2(ushort(index), outputNr);
}

// Reached from user clicks and from setDelay alike; editsLive tells them apart as long as the
// dialog is not open.
void OutputConfiguration::delayChanged()
{
    // A run of arrow clicks ends in one write.
    if (editsLive)
        delayTimer.start(DelayWriteMs);
}

void OutputConfiguration::slotSpinBoxValueChanged()
{
    delayTimer.stop();
    // editsLive is not asked for, so a delay changed just before the dialog is hidden is still
    // written when the timer runs out.
    if (!connected())
        return;
    // The same source as in setDelay, so a delay is converted back with the cycle it was shown
    // with.
    const int cycle = cycleTimeMs(m_protocol->productCode());
    for (uchar n = 1; n <= 3; ++n) {
        const OutputWidgets w = outputWidgets(n);
        // An inactive output is passed over; its delays follow when it is activated, since
        // activateOutput starts this timer too.
        if (!w.activate->isChecked())
            continue;
        // The division truncates: 300 ms at 75 ms are 4 cycles, and a box stopped at its limit of
        // 15000 ms with a 1200 ms cycle gives 12.
        m_protocol->command_setOutputRisingDelay(quint16(w.rising->value() / cycle), n);
        m_protocol->command_setOutputFallingDelay(quint16(w.falling->value() / cycle), n);
    }
}

// Changing the choice toggles two radio buttons, the released one with false. The test on checked
// makes that a single write, of the new mode.
void OutputConfiguration::ledChosen(bool checked, uchar mode)
{
    // Written whatever editsLive holds: the protocol object guards it.
    if (checked && m_protocol)
        m_protocol->command_setLedConfiguration(mode);
}

// --- Slots of the form -------------------------------------------------------------

void OutputConfiguration::on_checkBoxActivate_1_toggled(bool checked) { activateOutput(1, checked); }
void OutputConfiguration::on_checkBoxActivate_2_toggled(bool checked) { activateOutput(2, checked); }
void OutputConfiguration::on_checkBoxActivate_3_toggled(bool checked) { activateOutput(3, checked); }

void OutputConfiguration::on_comboBoxOutputType_1_currentIndexChanged(int index)
{
    // sendOutputEnable does not look at editsLive, so without this test a type set before the
    // dialog is open could be sent.
    if (editsLive)
        sendOutput1Enable(index);
}

void OutputConfiguration::on_comboBoxOutputType_2_currentIndexChanged(int index)
{
    if (editsLive)
        sendOutput2Enable(index);
}

void OutputConfiguration::on_comboBoxOutputType_3_currentIndexChanged(int index)
{
    if (editsLive)
        sendOutput3Enable(index);
}

// The arguments are output, setting, index: here output 1, setting 1.
void OutputConfiguration::on_comboBox_output1_setting1_currentIndexChanged(int index) { settingChanged(1, 1, index); }
void OutputConfiguration::on_comboBox_output2_setting1_currentIndexChanged(int index) { settingChanged(2, 1, index); }
void OutputConfiguration::on_comboBox_output3_setting1_currentIndexChanged(int index) { settingChanged(3, 1, index); }
void OutputConfiguration::on_comboBox_output1_setting2_currentIndexChanged(int index) { settingChanged(1, 2, index); }
void OutputConfiguration::on_comboBox_output2_setting2_currentIndexChanged(int index) { settingChanged(2, 2, index); }
void OutputConfiguration::on_comboBox_output3_setting2_currentIndexChanged(int index) { settingChanged(3, 2, index); }

// The new value is ignored because the time-out reads the boxes of the active outputs afresh.
void OutputConfiguration::on_spinBox_output1_rising_delay_valueChanged(int) { delayChanged(); }
void OutputConfiguration::on_spinBox_output1_falling_delay_valueChanged(int) { delayChanged(); }
void OutputConfiguration::on_spinBox_output2_rising_delay_valueChanged(int) { delayChanged(); }
void OutputConfiguration::on_spinBox_output2_falling_delay_valueChanged(int) { delayChanged(); }
void OutputConfiguration::on_spinBox_output3_rising_delay_valueChanged(int) { delayChanged(); }
void OutputConfiguration::on_spinBox_output3_falling_delay_valueChanged(int) { delayChanged(); }

// The mode numbers are those slotLedConfiguration decodes: 0 off, 1 on, 2 blinking off.
void OutputConfiguration::on_radioButton_LedOff_toggled(bool checked) { ledChosen(checked, 0); }
void OutputConfiguration::on_radioButton_LedOn_toggled(bool checked) { ledChosen(checked, 1); }
void OutputConfiguration::on_radioButton_LedBlinkingOff_toggled(bool checked) { ledChosen(checked, 2); }

// --- Per-product setups ------------------------------------------------------------

void OutputConfiguration::reduceOutputTypes()
{
    // The text of item 1 tells whether the lists are still complete. Without this test a second
    // setup call would remove "pwm" itself.
    if (ui->comboBoxOutputType_1->itemText(1) != QLatin1String("pwm (velocity)"))
        return;
    for (QComboBox *box : {ui->comboBoxOutputType_1, ui->comboBoxOutputType_2, ui->comboBoxOutputType_3}) {
        // The third type moves up to index 1 and is renamed, leaving two items. This shift is why
        // pwmByRange is consulted when sending.
        box->removeItem(1);
        box->setItemText(1, QStringLiteral("pwm"));
    }
}

// A 2310-line sensor after one of the reducing setups in the same run gets
// the three types back; the shown index stays where it is an item.
void OutputConfiguration::restoreOutputTypes()
{
    const QStringList items = Ui_OutputConfiguration::outputTypeItems();
    for (QComboBox *box : {ui->comboBoxOutputType_1, ui->comboBoxOutputType_2, ui->comboBoxOutputType_3}) {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        // An unchanged list is left alone, so a repeated setup call does not rebuild it.
        if (shown == items)
            continue;
        const int index = box->currentIndex();
        // clear(), the insertion and the new selection would each report index changes, which the
        // type handlers would send to the sensor while edits are live.
        const bool blocked = box->blockSignals(true);
        box->clear();
        box->insertItems(0, items);
        // Index 1 of a reduced list stays index 1 of the full one; an empty selection (-1) becomes
        // item 0.
        box->setCurrentIndex(index >= 0 && index < items.size() ? index : 0);
        // Puts back the earlier state instead of plain false, in case the box's signals were
        // already blocked.
        box->blockSignals(blocked);
    }
}

void OutputConfiguration::setup_Pexa2310(Pexa2310_product_defines_t t_productInfo)
{
    // Stored for sendOutputEnable, which picks the pwm signal number by it.
    productCode = quint16(t_productInfo);
    restoreOutputTypes();
    Pexa2310_parameter_t parameters{};
    if (m_protocol)
        m_protocol->getSensorParameters(&parameters);
    // The LED group needs both: a product other than Pexa_2440 and firmware that passes the check.
    // The setups for the other product lines hide it outright.
    showLedConfig(t_productInfo != Pexa_2440 && viewkit::firmwareHasLedControl(parameters.firmwareVersion));
}

void OutputConfiguration::setup_Pexa2340()
{
    productCode = Pexa_2340;
    reduceOutputTypes();
    showLedConfig(false);
}

void OutputConfiguration::setup_Pexa2420()
{
    productCode = Pexa_2420;
    reduceOutputTypes();
    showLedConfig(false);
}

void OutputConfiguration::setup_Pexa2430()
{
    productCode = Pexa_2430;
    reduceOutputTypes();
    showLedConfig(false);
}

void OutputConfiguration::setup_Pexa86X0(Pexa2310_product_defines_t t_productInfo)
{
    // Whether "pwm" goes out as signal 2 or 1 depends on pwmByRange listing this code: Pexa_8630
    // and Pexa_8710 are in it, Pexa_8650 is not.
    productCode = quint16(t_productInfo);
    reduceOutputTypes();
    showLedConfig(false);
}

void OutputConfiguration::showLedConfig(bool show)
{
    // Visibility alone changes; the checked button stays checked, so no LED mode is written.
    ui->groupBox_LedConfig->setVisible(show);
    for (QRadioButton *button : {ui->radioButton_LedOff, ui->radioButton_LedOn, ui->radioButton_LedBlinkingOff})
        button->setVisible(show);
}

// --- Failures and hiding -----------------------------------------------------------

void OutputConfiguration::slotCommandFailed(QByteArray command)
{
    // 68 LE LE 68 DA SA FC output sub-code ...: parameter writes only.
    if (command.size() < 9 || quint8(command.at(0)) != StartByte || quint8(command.at(6)) != ParameterWriteFc)
        return;
    // Indices 7 and 8 exist because shorter commands were turned away above. For example, 02
    // followed by 01 names the rising delay of output 2.
    const QString output = QString::number(quint8(command.at(7)));
    QString text;
    switch (quint8(command.at(8))) {
    case 0x00:
        text = QStringLiteral("Error output configuration: enable output ") + output + QStringLiteral("failed");
        break;
    case 0x01:
        text = QStringLiteral("Error output configuration: rising delay output ") + output + QStringLiteral("failed");
        break;
    case 0x02:
        text = QStringLiteral("Error output configuration: falling delay output ") + output
               + QStringLiteral("failed");
        break;
    // These three sub-codes share one text, so the message does not tell which pin setting was
    // refused.
    case 0x04:
    case 0x05:
    case 0x16:
        text = QStringLiteral("Error output pin configuration: configuration for output ") + output
               + QStringLiteral("failed");
        break;
    // A refused write of some other parameter is not this dialog's concern and brings up no box.
    default:
        return;
    }
    DialogMessage box;
    box.icon = QMessageBox::NoIcon;
    box.text = text;
    DialogSeam::message(nullptr, box);
}

void OutputConfiguration::hideEvent(QHideEvent *event)
{
    event->accept();
    // From here on read-backs fill the widgets without sending types, settings or delays, until
    // the menu opens the dialog again.
    editsLive = false;
    // Left set, the next read-back of output 3's enable value would bring the hidden dialog back
    // up.
    openedFromMenu = false;
    QWidget::hideEvent(event);
}
