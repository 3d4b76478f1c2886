// The detection engineering view (see detectionenginnering.h).
#include "detectionenginnering.h"

#include "pexa2310_rs232_read.h"
#include "ui_detectionenginnering.h"

// Wires user clicks on the radio buttons and every value change of the window box to the slots
// below. The two kinds of signal differ: clicked needs a user action, while valueChanged also
// fires when code sets the box.
DetectionEnginnering::DetectionEnginnering(QWidget *parent)
    : QWidget(parent), ui(new Ui_DetectionEnginnering)
{
    // Creates the widgets that the connects below dereference, so it has to come first.
    ui->setupUi(this);
    connect(ui->radioButtonShowFFT, &QRadioButton::clicked, this, &DetectionEnginnering::slotChoosePlotClicked);
    connect(ui->radioButtonShowTimeSignal, &QRadioButton::clicked, this,
            &DetectionEnginnering::slotChoosePlotClicked);
    connect(ui->radioButton_detectionOS_CFAR, &QRadioButton::clicked, this,
            &DetectionEnginnering::slotChooseDetectionAlgorithmClicked);
    connect(ui->radioButton_detectionSlidingWindow, &QRadioButton::clicked, this,
            &DetectionEnginnering::slotChooseDetectionAlgorithmClicked);
    connect(ui->spinBoxSlidingWindow, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &DetectionEnginnering::slotDetectionSlidingWindowChanged);
}

DetectionEnginnering::~DetectionEnginnering()
{
    delete ui;
}

// A null link ends the test early, so callers may use link only after this returned true.
bool DetectionEnginnering::sensorConnected() const
{
    return link && link->comPortConnected.load();
}

void DetectionEnginnering::setDetectionParameters(const Pexa2310_parameter_t &parameters)
{
    // The box calls its slot from within setValue, so the flag must be up before that call and
    // down only after it. With algorithm 1 and interval 200, the box takes 128 and the slot
    // announces 128 but sends nothing.
    fillingFromSensor = true;
    // Checking a button is no click: no algorithm signal follows.
    if (parameters.thresholdAlgorithm == 0)
        ui->radioButton_detectionOS_CFAR->setChecked(true);
    else if (parameters.thresholdAlgorithm == 1)
        ui->radioButton_detectionSlidingWindow->setChecked(true);
    // The box holds 1 to 128; a changed value is announced as a window change.
    ui->spinBoxSlidingWindow->setValue(int(parameters.thresholdInterval));
    fillingFromSensor = false;
}

void DetectionEnginnering::slotChoosePlotClicked()
{
    if (ui->radioButtonShowTimeSignal->isChecked())
        emit signalGraphChanged(0);
    else if (ui->radioButtonShowFFT->isChecked())
        emit signalGraphChanged(1);
}

void DetectionEnginnering::slotChooseDetectionAlgorithmClicked()
{
    const uint window = uint(ui->spinBoxSlidingWindow->value());
    if (ui->radioButton_detectionOS_CFAR->isChecked()) {
        emit signalDetectionAlgorithmChanged(0);
        if (sensorConnected())
            link->command_setThresholdAlgorithm(0);
    } else if (ui->radioButton_detectionSlidingWindow->isChecked()) {
        emit signalDetectionAlgorithmChanged(1);
        // Box changes made under OS-CFAR were dropped by the slot below, so the current length has
        // to go out together with the algorithm.
        emit signalDetectionSlidingWindowChanged(window);
        if (sensorConnected()) {
            link->command_setThresholdAlgorithm(1);
            link->command_setThresholdInterval(ushort(window));
        }
    }
}

void DetectionEnginnering::slotDetectionSlidingWindowChanged(int value)
{
    // The length matters only to the sliding window. setDetectionParameters checks the button
    // before it fills the box, so this test already sees the new algorithm.
    if (!ui->radioButton_detectionSlidingWindow->isChecked())
        return;
    emit signalDetectionSlidingWindowChanged(uint(value));
    // The sensor's own value (or its clamp to 1 .. 128) is not written back.
    if (!fillingFromSensor && sensorConnected())
        link->command_setThresholdInterval(ushort(value));
}
