// First form of the PLL window.
#include "pllconfiguration.h"

pllConfiguration::pllConfiguration(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pllConfiguration"));
    setWindowTitle(QStringLiteral("PLL Configuration"));
    resize(332, 389);
}

pllConfiguration::~pllConfiguration() = default;
