// guiSettings: the unit radio buttons, their broadcast and the settings store.
// The store is opened for each value and synchronised at once, so a crash
// right after a choice keeps it.
#include "guisettings.h"

#include "settingsstore.h"
#include "unitsettings.h"
#include "ui_guisettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString unitM = QStringLiteral("m");
const QString unitMm = QStringLiteral("mm");
const QString unitFeet = QStringLiteral("ft");
const QString unitMps = QStringLiteral("m/s");
const QString unitKmph = QStringLiteral("km/h");
const QString unitMph = QStringLiteral("mph");

constexpr double factorM = 1.0;
constexpr double factorMm = 1000.0;
constexpr double factorFeet = 3.280839895013123;
constexpr double factorMps = 1.0;
constexpr double factorKmph = 3.6;
constexpr double factorMph = 2.236; // the product's own rounding, not 2.2369

void store(const QString &key, const QVariant &value)
{
    if (const std::unique_ptr<QSettings> settings = pexaOpenSettings()) {
        settings->setValue(key, value);
        settings->sync();
    }
}

} // namespace

guiSettings::guiSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::guiSettings)
{
    qRegisterMetaType<unitParameter>("unitParameter");
    ui->setupUi(this);
    // Millimetres only arrive from parameter files; the user cannot pick them.
    ui->radioButton_UnitMm->setEnabled(false);
    ui->radioButton_UnitM->setChecked(true);
    ui->radioButton_UnitKmph->setChecked(true);
    connect(ui->closeButton, &QPushButton::clicked, this, &QWidget::close);
}

guiSettings::~guiSettings() = default;

void guiSettings::chooseRange(double factor, const QString &unit)
{
    m_units.factorRange = factor;
    m_units.unitRange = unit;
    emit signalUnitParameters(m_units);
    store(unitsettings::unitRangeKey(), unit);
    store(unitsettings::factorRangeKey(), factor);
}

void guiSettings::chooseVelocity(double factor, const QString &unit)
{
    m_units.factorVelocity = factor;
    m_units.unitVelocity = unit;
    emit signalUnitParameters(m_units);
    store(unitsettings::unitVelocityKey(), unit);
    store(unitsettings::factorVelocityKey(), factor);
}

void guiSettings::on_radioButton_UnitM_clicked() { chooseRange(factorM, unitM); }
void guiSettings::on_radioButton_UnitMm_clicked() { chooseRange(factorMm, unitMm); }
void guiSettings::on_radioButton_UnitFeet_clicked() { chooseRange(factorFeet, unitFeet); }
void guiSettings::on_radioButton_UnitMps_clicked() { chooseVelocity(factorMps, unitMps); }
void guiSettings::on_radioButton_UnitKmph_clicked() { chooseVelocity(factorKmph, unitKmph); }
void guiSettings::on_radioButton_UnitMph_clicked() { chooseVelocity(factorMph, unitMph); }

void guiSettings::slotUpdateUnitParamsInGUI(unitParameter unitParams)
{
    m_units = unitParams;

    // Exact texts only: an unknown unit leaves the buttons as they are.
    if (m_units.unitRange == unitFeet)
        ui->radioButton_UnitFeet->setChecked(true);
    else if (m_units.unitRange == unitM)
        ui->radioButton_UnitM->setChecked(true);
    else if (m_units.unitRange == unitMm)
        ui->radioButton_UnitMm->setChecked(true);

    if (m_units.unitVelocity == unitMps)
        ui->radioButton_UnitMps->setChecked(true);
    else if (m_units.unitVelocity == unitKmph)
        ui->radioButton_UnitKmph->setChecked(true);
    else if (m_units.unitVelocity == unitMph)
        ui->radioButton_UnitMph->setChecked(true);

    emit signalUnitParameters(m_units);
}
