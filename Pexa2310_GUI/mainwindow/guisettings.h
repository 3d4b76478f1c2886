// The "GUI settings" window, where the user picks the display units. Every
// choice is broadcast at once as a unitParameter and written to the settings
// store, from which the views take their start values; units loaded from a
// parameter file come in through slotUpdateUnitParamsInGUI and are not stored.
#ifndef GUISETTINGS_H
#define GUISETTINGS_H

#include <QDialog>

#include <memory>

#include "unitparameter.h"

namespace Ui {
class guiSettings;
}

class guiSettings : public QDialog
{
    Q_OBJECT
public:
    explicit guiSettings(QWidget *parent = nullptr);
    ~guiSettings() override;

signals:
    void signalUnitParameters(unitParameter);

public slots:
    void slotUpdateUnitParamsInGUI(unitParameter unitParams);

private slots:
    void on_radioButton_UnitM_clicked();
    void on_radioButton_UnitMm_clicked();
    void on_radioButton_UnitFeet_clicked();
    void on_radioButton_UnitMps_clicked();
    void on_radioButton_UnitKmph_clicked();
    void on_radioButton_UnitMph_clicked();

private:
    void chooseRange(double factor, const QString &unit);
    void chooseVelocity(double factor, const QString &unit);

    std::unique_ptr<Ui::guiSettings> ui;
    unitParameter m_units;
};

#endif // GUISETTINGS_H
