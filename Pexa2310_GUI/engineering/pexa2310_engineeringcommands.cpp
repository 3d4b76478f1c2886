// The engineering window's frame: construction and wiring, the connected
// guard, the command lamp, and the groups "Command Status" and "Error
// Management" with the self-test and blockage read-outs.
#include "pexa2310_engineeringcommands.h"

#include "commandname.h"
#include "pexa2310_rs232_read.h"
#include "ui_pexa2310_engineeringcommands.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace {

using Window = Pexa2310_EngineeringCommands;
using Protocol = Pexa2310_RS232_Read;

// "0x" and at least two lowercase hex digits; a negative result shows its 32 bits.
QString resultText(qint32 result)
{
    return QStringLiteral("0x%1").arg(quint32(result), 2, 16, QLatin1Char('0'));
}

} // namespace

Pexa2310_EngineeringCommands::Pexa2310_EngineeringCommands(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), ui(new Ui_Pexa2310_EngineeringCommands), m_protocol(protocol)
{
    ui->setupUi(this);

    // A lamp, not a switch: it always paints its off colours.
    ui->commandLED->setMinimumSize(25, 25);
    ui->commandLED->setCheckable(false);
    setCommandLamp(Qt::black);

    if (m_protocol) {
        connect(m_protocol, &Protocol::signalCenterFrequency, this, &Window::slotSetCenterFrequency);
        connect(m_protocol, &Protocol::signalShiftFrequency, this, &Window::slotSetShiftFrequency);
        connect(m_protocol, &Protocol::signalSweepFrequency, this, &Window::slotSetSweepFrequency);
        connect(m_protocol, &Protocol::signalE1Value, this, &Window::slotSetE1ValueFrequency);
        connect(m_protocol, &Protocol::signalP1Value, this, &Window::slotSetP1ValueFrequency);
        connect(m_protocol, &Protocol::signalE2Value, this, &Window::slotSetE2ValueFrequency);
        connect(m_protocol, &Protocol::signalP2Value, this, &Window::slotSetP2ValueFrequency);
    }

    // These boxes send on every value change: typing sends once, when editing ends.
    for (QDoubleSpinBox *box : {ui->doubleSpinBox_fCenter, ui->doubleSpinBox_fShift, ui->doubleSpinBox_fSweep,
                                ui->doubleSpinBox_eValue_E1, ui->doubleSpinBox_pValue_P1,
                                ui->doubleSpinBox_eValue_E2, ui->doubleSpinBox_pValue_P2})
        box->setKeyboardTracking(false);

    ui->groupBox_24->hide();
}

// The form is laid out for a small system font; with a larger one its groups
// need more than the form's width, and with no horizontal scroll bar the
// right-hand ones would be cut off. Each show (before the window appears, when
// the layouts count the shown groups) widens the window to fit them.
// The form is also taller than many screens: the window, its title bar
// included, opens within the screen's free area and its contents scroll;
// where even the width does not fit, they scroll sideways too.
void Pexa2310_EngineeringCommands::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // The layouts learn of their shown children later, by posted events.
    for (QLayout *l : findChildren<QLayout *>())
        l->invalidate();
    QScrollArea *area = ui->scrollArea_2;
    const QMargins margins = layout()->contentsMargins();
    const int needed = area->widget()->minimumSizeHint().width() + 2 * area->frameWidth()
        + area->verticalScrollBar()->sizeHint().width() + margins.left() + margins.right();
    QSize size(qMax(needed, width()), height());

    const QScreen *shownOn = screen();
    if (!shownOn) {
        resize(size);
        return;
    }
    // The window manager's frame is known once a window has been framed: this
    // one's, or else that of another shown window (such as the main window).
    QSize frame = frameGeometry().size() - geometry().size();
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (frame.isNull() && w != this && w->isVisible())
            frame = w->frameGeometry().size() - w->geometry().size();
    const QRect free = shownOn->availableGeometry();
    size = size.boundedTo(free.size() - frame);
    area->setHorizontalScrollBarPolicy(size.width() < needed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    resize(size);
    QRect framed(frameGeometry().topLeft(), size + frame);
    if (!free.contains(framed)) {
        framed.moveRight(qMin(framed.right(), free.right()));
        framed.moveBottom(qMin(framed.bottom(), free.bottom()));
        framed.moveLeft(qMax(framed.left(), free.left()));
        framed.moveTop(qMax(framed.top(), free.top()));
        move(framed.topLeft());
    }
}

Pexa2310_EngineeringCommands::~Pexa2310_EngineeringCommands()
{
    delete ui;
}

bool Pexa2310_EngineeringCommands::sensorConnected() const
{
    return m_protocol && m_protocol->comPortConnected.load();
}

void Pexa2310_EngineeringCommands::setCommandLamp(const QColor &color)
{
    ui->commandLED->setOffColor1(color);
    ui->commandLED->setOffColor2(color);
    ui->commandLED->update();
}

// --- Command status ---------------------------------------------------------------------

void Pexa2310_EngineeringCommands::slotCommandSuccess(QByteArray command)
{
    ui->label_CommandName->setText(commandName(command));
    setCommandLamp(Qt::green);
}

void Pexa2310_EngineeringCommands::slotCommandFailed(QByteArray command)
{
    ui->label_CommandName->setText(commandName(command));
    setCommandLamp(Qt::red);
}

void Pexa2310_EngineeringCommands::slotSelfTest(qint32 result)
{
    ui->labelSelfTest->setText(resultText(result));
}

void Pexa2310_EngineeringCommands::slotBlockage(qint32 result)
{
    ui->labelBlockage->setText(resultText(result));
}

void Pexa2310_EngineeringCommands::slotThresholdBetaRead_dB(float32_t) {}

// --- "Command Status" and "Error Management" ---------------------------------------------

void Pexa2310_EngineeringCommands::on_buttonCommandStart_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_startAcquisition();
}

void Pexa2310_EngineeringCommands::on_pushButton_19_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_stopAcquisition();
}

// The method stops the acquisition first and leaves it stopped.
void Pexa2310_EngineeringCommands::on_pushButton_20_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_selftest();
}

// The method starts the acquisition first.
void Pexa2310_EngineeringCommands::on_pushButton_21_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_blockage();
}

void Pexa2310_EngineeringCommands::on_pushButton_30_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_reset();
}

// The error buffer's contents go to the main window's error-log window.
void Pexa2310_EngineeringCommands::on_pushButtonreadErrorBuffer_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_readErrorBuffer();
}

void Pexa2310_EngineeringCommands::on_pushButtonresetErrorBuffer_clicked()
{
    if (!sensorConnected())
        return;
    m_protocol->command_resetErrorBuffer();
}
