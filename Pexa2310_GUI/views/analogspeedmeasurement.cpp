// First form of the speed tab: keeps the gauge range and the units.
#include "analogspeedmeasurement.h"

analogSpeedMeasurement::analogSpeedMeasurement(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("analogSpeedMeasurement"));
}

analogSpeedMeasurement::~analogSpeedMeasurement() = default;

void analogSpeedMeasurement::setNewSpeedValue(uint32_t, tp_target_list_t *) {}

void analogSpeedMeasurement::slotConfigureTachometer(double minimalValue, double maximalValue)
{
    m_minimalValue = minimalValue;
    m_maximalValue = maximalValue;
}

void analogSpeedMeasurement::slotReceiveUnitParameters(unitParameter units)
{
    m_units = units;
}
