// First form of the range display: keeps its switches.
#include "rangedisplay.h"

rangeDisplay::rangeDisplay(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), m_protocol(protocol)
{
    setObjectName(QStringLiteral("rangeDisplay"));
}

rangeDisplay::~rangeDisplay() = default;

void rangeDisplay::showRangeDisplay(bool visible)
{
    m_warningsVisible = visible;
}

void rangeDisplay::setSubWidgetVisible(bool visible)
{
    m_subWidgetVisible = visible;
}

void rangeDisplay::slotRangeDisplay(double, double, double, double, double) {}

void rangeDisplay::slotRangeList(double, double, double, double, double, double) {}

void rangeDisplay::slotSetEngineeringMode(bool enable)
{
    m_engineeringMode = enable;
}

void rangeDisplay::slotEnableRangeFilter(bool_t enable)
{
    m_rangeFilterEnabled = enable != 0;
}

void rangeDisplay::slotGetTempThldValues(saveLocation_t, sint16_t, sint16_t, sint16_t) {}

void rangeDisplay::slotGetMountingOffsetValue(saveLocation_t, uint32_t) {}

void rangeDisplay::slotGetRangeTemperatureWarningThresholdValues(saveLocation_t, uint8_it, uint8_it,
                                                                 float32_it)
{
}

void rangeDisplay::slotGetRangeTempThresholdSwitch(saveLocation_t, uint8_it, uint8_it) {}

void rangeDisplay::slotSetRangeFilter(float, uint32_t) {}
