// The amplification dialog: slider and spin boxes reach the sensor 1000 ms
// after the last change, the switch at once; nothing goes out before the
// first read-back after construction or a hide (forwardChanges), so that
// read-backs never echo. The section is in amplificationdialog_section.cpp.
#include "amplificationdialog.h"

#include "dialogseam.h"
#include "lcdreadout.h"
#include "pexa2310_rs232_read.h"
#include "pexapictures.h"
#include "ui_amplificationdialog.h"

#include <QHideEvent>
#include <QIcon>

#include <cmath>

namespace {

constexpr int ValueDelayMs = 1000;   // sensor writes wait for this much quiet
constexpr int PlotDelayMs = 250;
constexpr int PlotPoints = 1000;
constexpr quint16 AutomaticAmplificationId = 0x0700;

} // namespace

amplificationDialog::amplificationDialog(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), ui(new Ui_amplificationDialog), valueTimer(this), plotTimer(this)
{
    // Children by name, so that a test can wait for them.
    valueTimer.setObjectName(QStringLiteral("valueTimer"));
    plotTimer.setObjectName(QStringLiteral("plotTimer"));
    ui->setupUi(this);
    pexaInitPictures();
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));
    forwardChanges = false;
    showOnPotiValue = false;
    potiValue = 0;
    link = protocol;
    connect(&valueTimer, &QTimer::timeout, this, &amplificationDialog::slotValueChanged);
    connect(&plotTimer, &QTimer::timeout, this, &amplificationDialog::slotRefreshPlot);
    connect(ui->pushButton_saveAmplification, &QPushButton::clicked, this,
            &amplificationDialog::slotSaveAmplification);
    automaticChanged = false;
    potiChanged = false;
    factorMin = 19.95f;
    factorMax = 446.8f;
    on_sliderManualAmplification_valueChanged(ui->sliderManualAmplification->value());
    penGreen.setColor(Qt::green);
    penGreen.setWidth(3);
    penOrange.setColor(QColor(255, 140, 0, 255));
    penOrange.setWidth(3);
    setupPlot();
    ui->lcdLinear->setEnabled(true);
    ui->lcdDB->setEnabled(true);
}

amplificationDialog::~amplificationDialog()
{
    delete ui;
}

bool amplificationDialog::connected() const
{
    return link && link->comPortConnected;
}

void amplificationDialog::setShowOnPotiValue()
{
    showOnPotiValue = true;
}

// --- Read-backs ---------------------------------------------------------------------

// The controls take the sensor's values without sending them back; a box
// that changes asks for both values again, which then change nothing.
void amplificationDialog::slotAutomaticAmplification(quint16 flag, quint16 lowerDecrement, quint16 upperDecrement,
                                                     quint16 lowerIncrement, quint16 upperIncrement, quint16 offset)
{
    forwardChanges = false;
    ui->spinBoxUpperDecrement->setValue(upperDecrement);
    ui->spinBoxLowerDecrement->setValue(lowerDecrement);
    ui->spinBoxUpperIncrement->setValue(upperIncrement);
    ui->spinBoxLowerIncrement->setValue(lowerIncrement);
    ui->spinBoxOffset->setValue(offset);
    ui->checkBoxAutomaticAmplification->setChecked(flag != 0);
    forwardChanges = true;
}

void amplificationDialog::slotCalPotis(qint16 value)
{
    forwardChanges = false;
    ui->sliderManualAmplification->setValue(value);   // clamped to 0 .. 255
    if (showOnPotiValue && isHidden())
        show();
    forwardChanges = true;
}

void amplificationDialog::slotAmplification(float amplificationMin, float amplificationMax)
{
    factorMin = float(std::pow(10.0, double(amplificationMin) / 20.0));
    factorMax = float(std::pow(10.0, double(amplificationMax) / 20.0));
}

void amplificationDialog::hideEvent(QHideEvent *event)
{
    event->accept();
    forwardChanges = false;
    showOnPotiValue = false;
}

// --- Controls -----------------------------------------------------------------------

void amplificationDialog::on_sliderManualAmplification_valueChanged(int value)
{
    if (forwardChanges) {
        potiValue = value;
        valueTimer.start(ValueDelayMs);
        potiChanged = true;
    }
    ui->labelSliderAmplification->setText(QStringLiteral("255 (actual: %1)").arg(value));
    const double low = factorMin;
    const double high = factorMax;
    viewkit::showNumber(ui->lcdLinear, low + value * ((high - low) / 255));
    viewkit::showNumber(ui->lcdDB, 20 * std::log10(low + (high - low) / 255 * value));
}

void amplificationDialog::on_checkBoxAutomaticAmplification_toggled(bool checked)
{
    ui->sliderManualAmplification->setEnabled(!checked);
    if (forwardChanges) {
        if (!connected())
            return;
        sendAutomatic(checked ? 1 : 0);
    }
    if (connected()) {
        link->command_getAutomaticAmplification();
        link->command_getCalPoti(0);
    }
}

void amplificationDialog::limitChanged()
{
    if (forwardChanges && ui->checkBoxAutomaticAmplification->isChecked()) {
        valueTimer.start(ValueDelayMs);
        automaticChanged = true;
    }
    plotTimer.start(PlotDelayMs);
}

void amplificationDialog::on_spinBoxUpperDecrement_valueChanged(int) { limitChanged(); }
void amplificationDialog::on_spinBoxUpperIncrement_valueChanged(int) { limitChanged(); }
void amplificationDialog::on_spinBoxLowerIncrement_valueChanged(int) { limitChanged(); }
void amplificationDialog::on_spinBoxLowerDecrement_valueChanged(int) { limitChanged(); }

// The offset is not drawn.
void amplificationDialog::on_spinBoxOffset_valueChanged(int)
{
    if (forwardChanges && ui->checkBoxAutomaticAmplification->isChecked()) {
        valueTimer.start(ValueDelayMs);
        automaticChanged = true;
    }
}

// A mark is cleared also when nothing could be sent: a change made without a
// connection is not sent later.
void amplificationDialog::slotValueChanged()
{
    valueTimer.stop();
    if (potiChanged) {
        if (connected())
            link->command_setPoti(0, uchar(potiValue));
        potiChanged = false;
    }
    if (automaticChanged) {
        // Limits are marked only while the box is checked.
        if (connected())
            sendAutomatic(1);
        automaticChanged = false;
    }
}

void amplificationDialog::sendAutomatic(quint16 flag)
{
    link->command_setAutomaticAmplification(
        flag, ushort(ui->spinBoxLowerDecrement->value()), ushort(ui->spinBoxUpperDecrement->value()),
        ushort(ui->spinBoxLowerIncrement->value()), ushort(ui->spinBoxUpperIncrement->value()),
        ushort(ui->spinBoxOffset->value()));
}

// No question and no connection test: the link's guard drops it while the
// sensor is not synchronised.
void amplificationDialog::slotSaveAmplification()
{
    if (link)
        link->command_saveSettingsToEeprom();
}

void amplificationDialog::slotCommandFailed(QByteArray command)
{
    if (command.size() < 9 || quint8(command.at(0)) != 0x68 || quint8(command.at(6)) != 0xD5)
        return;
    const quint16 subCode = quint16(quint8(command.at(7)) << 8 | quint8(command.at(8)));
    if (subCode != AutomaticAmplificationId)
        return;
    DialogMessage box;
    box.icon = QMessageBox::Warning;
    box.text = QStringLiteral("Command Failure");
    box.informativeText = QStringLiteral("enable automatic amplification failed");
    box.buttons = QMessageBox::Ok;
    DialogSeam::message(this, box, QMessageBox::Ok);
}

// --- Plot ---------------------------------------------------------------------------

// Graphs 0 to 3 are the limits (upper decrement, upper increment, lower
// increment, lower decrement), filled between the decrement and between the
// increment limits; graphs 4 to 6 are the three example signals, the only
// ones in the legend.
void amplificationDialog::setupPlot()
{
    QCustomPlot *plot = ui->amplificationPlot;
    plot->legend->setVisible(true);
    plot->legend->setFont(QFont(QStringLiteral("Helvetica"), 9));
    for (int g = 0; g < 7; ++g) {
        QCPGraph *graph = plot->addGraph();
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        if (g < 4)
            graph->removeFromLegend();
    }
    plot->graph(0)->setPen(penGreen);
    plot->graph(0)->setBrush(QBrush(QColor(0, 255, 0, 50), Qt::SolidPattern));
    plot->graph(0)->setChannelFillGraph(plot->graph(3));
    plot->graph(1)->setPen(penOrange);
    plot->graph(1)->setBrush(QBrush(QColor(255, 140, 0, 50), Qt::SolidPattern));
    plot->graph(1)->setChannelFillGraph(plot->graph(2));
    plot->graph(2)->setPen(penOrange);
    plot->graph(3)->setPen(penGreen);
    plot->graph(4)->setPen(QPen(Qt::green));
    plot->graph(4)->setName(QStringLiteral("Signal is in range"));
    plot->graph(5)->setPen(QPen(QColor(255, 140, 0)));
    plot->graph(5)->setName(QStringLiteral("Signal is too small"));
    plot->graph(6)->setPen(QPen(Qt::red));
    plot->graph(6)->setName(QStringLiteral("Signal is too big"));
    plot->yAxis->setLabel(QStringLiteral("Amplitude"));
    plot->yAxis->setRange(0, 4200);
    plot->xAxis->setRange(0, 1000);
    plot->xAxis->setVisible(false);
    drawAmplificationPlot();
}

void amplificationDialog::slotRefreshPlot()
{
    plotTimer.stop();
    drawAmplificationPlot();
}

void amplificationDialog::drawAmplificationPlot()
{
    QCustomPlot *plot = ui->amplificationPlot;
    const int upperDecrement = ui->spinBoxUpperDecrement->value();
    const int upperIncrement = ui->spinBoxUpperIncrement->value();
    const int lowerIncrement = ui->spinBoxLowerIncrement->value();
    const int lowerDecrement = ui->spinBoxLowerDecrement->value();
    // The in-range signal swings between the decrement limits, the small one
    // between the increment limits, the big one 99 beyond the decrement limits.
    const double a = (upperDecrement - lowerDecrement) * 0.5;
    const double m = a + lowerDecrement;
    const double b = (upperIncrement - lowerIncrement) * 0.5;
    const double n = b + lowerIncrement;
    for (int g = 0; g < 7; ++g)
        plot->graph(g)->data()->clear();
    for (int i = 0; i < PlotPoints; ++i) {
        plot->graph(0)->addData(i, upperDecrement);
        plot->graph(1)->addData(i, upperIncrement);
        plot->graph(2)->addData(i, lowerIncrement);
        plot->graph(3)->addData(i, lowerDecrement);
        plot->graph(4)->addData(i, std::sin(0.05024 * i) * a + m);
        plot->graph(5)->addData(i, std::sin(0.02512 * i) * b + n);
        plot->graph(6)->addData(i, std::sin(0.01256 * i) * (a + 99) + m);
    }
    plot->replot();
}
