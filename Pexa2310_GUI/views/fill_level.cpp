// First form of the fill-level view: keeps the product code, the limits and
// the units.
#include "fill_level.h"

fill_level::fill_level(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("fill_level"));
}

fill_level::~fill_level() = default;

void fill_level::setFillLevel(uint, tp_target_list_t[]) {}

void fill_level::slotSetProductInfo(Pexa2310_product_defines_t product)
{
    m_productCode = product;
}

void fill_level::slotConfigureFillLevel(double minimalValue, double maximalValue)
{
    m_minimalValue = minimalValue;
    m_maximalValue = maximalValue;
}

void fill_level::slotReceiveUnitParameters(unitParameter units)
{
    m_units = units;
}
