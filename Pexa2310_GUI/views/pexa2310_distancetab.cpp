// First form of the distance tab: keeps the units.
#include "pexa2310_distancetab.h"

Pexa2310_DistanceTab::Pexa2310_DistanceTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Pexa2310_DistanceTab"));
}

Pexa2310_DistanceTab::~Pexa2310_DistanceTab() = default;

void Pexa2310_DistanceTab::addTargetList(uint, tp_target_list_t[]) {}

void Pexa2310_DistanceTab::slotReceiveUnitParameters(unitParameter units)
{
    m_units = units;
}
