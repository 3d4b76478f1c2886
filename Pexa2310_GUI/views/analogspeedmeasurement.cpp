// The speed tab (see analogspeedmeasurement.h).
#include "analogspeedmeasurement.h"

#include "lcdreadout.h"
#include "recordaccess.h"
#include "ui_analogspeedmeasurement.h"

#include <cmath>

analogSpeedMeasurement::analogSpeedMeasurement(QWidget *parent)
    : QWidget(parent), ui(new Ui_analogSpeedMeasurement)
{
    ui->setupUi(this);
    connect(ui->buttonResetTacho, &QPushButton::clicked, this, &analogSpeedMeasurement::slotResetSpeedWidgets);
}

analogSpeedMeasurement::~analogSpeedMeasurement()
{
    delete ui;
}

void analogSpeedMeasurement::setNewSpeedValue(uint32_t nrOfTargets, tp_target_list_t *pTargetList)
{
    const uint32_t count = viewkit::cappedTargetCount(nrOfTargets);
    m_strongestIndex = 0;
    m_strongestSignal = 0.0f;
    float speed = 0.0f;
    if (count > 0) {
        const std::optional<uint32_t> strongest = viewkit::strongestTarget(pTargetList, count);
        // Without a strongest target the index falls back to 0 and the signal stays 0, so the
        // first target still supplies the speed.
        m_strongestIndex = uint16_t(strongest.value_or(0));
        if (strongest)
            m_strongestSignal = pTargetList[m_strongestIndex].signal;
        // The direction is dropped: -10 m/s at factor 3.6 reads 36.
        speed = float(std::fabs(double(pTargetList[m_strongestIndex].velocity) * m_velocityFactor));
    }
    m_currentSpeed = speed;
    ui->tachometer->setValue(double(speed));
    // The LCD is written on a new maximum alone; an equal or lower speed moves just the needle.
    if (speed > m_topSpeed) {
        viewkit::showNumber(ui->tachoLCD, double(speed));
        m_topSpeed = speed;
    }
}

void analogSpeedMeasurement::slotResetSpeedWidgets()
{
    ui->tachometer->setValue(0);
    ui->tachoLCD->display(0);
    m_topSpeed = 0.0f;
}

void analogSpeedMeasurement::slotConfigureTachometer(double minimalValue, double maximalValue)
{
    const double lo = minimalValue * m_velocityFactor;
    const double hi = maximalValue * m_velocityFactor;
    // Minimum first: a window wholly above the current maximum keeps the old minimum.
    ui->tachometer->setMinimum(lo);
    ui->tachometer->setMaximum(hi);
    // 30 % of the span: a window of 0 to 100 in display units gives nominal 30 and critical 70.
    const double d = (hi - lo) / 100 * 30;
    m_nominal = lo + d;
    m_critical = hi - d;
    ui->tachometer->setNominal(m_nominal);
    ui->tachometer->setCritical(m_critical);
}

void analogSpeedMeasurement::slotReceiveUnitParameters(unitParameter units)
{
    const double f = m_velocityFactor;
    const double g = units.factorVelocity;
    ManoMeter *gauge = ui->tachometer;
    // Both marks are read before the range moves, so that the scaling starts from their old
    // values.
    const double nominal = gauge->nominal();
    const double critical = gauge->critical();
    // Dividing by the old factor leads back to m/s: 180 at factor 3.6 is 50 m/s, which factor 1
    // shows as 50. m_velocityFactor must therefore change after these four lines.
    gauge->setMinimum(gauge->minimum() / f * g);
    gauge->setMaximum(gauge->maximum() / f * g);
    gauge->setNominal(nominal / f * g);
    gauge->setCritical(critical / f * g);
    ui->label_velocityUnit->setText(units.unitVelocity);
    m_velocityFactor = g;
    // The top speed is still in the old unit, so it is dropped.
    slotResetSpeedWidgets();
}
