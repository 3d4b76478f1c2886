// The fill-level view "Fill Level", for a sensor above a tank looking down at
// a liquid: the distance to the surface (output 1's strongest target), the
// fill level in per cent between the full level (min) and the tank bottom
// (max) as a vertical bar, red once the surface is at or beyond the warning
// distance (critical). The main window hands it output 1's targets of each
// record; min and max follow output 1's range window and the other way round.
// All distances are in the display range unit.
#ifndef FILL_LEVEL_H
#define FILL_LEVEL_H

#include <QWidget>

#include "pexa2310_types.h"
#include "unitparameter.h"

namespace Ui {
class fill_level;
}

class fill_level : public QWidget
{
    Q_OBJECT
public:
    explicit fill_level(QWidget *parent = nullptr);
    ~fill_level() override;

    // Output 1's target list of one record: count entries of targets (at
    // most 30 are read).
    void setFillLevel(uint count, tp_target_list_t targets[]);
    Pexa2310_product_defines_t productCode() const { return m_productCode; }
    // Per cent, 0 to 100.
    double fillLevel() const { return m_fillLevel; }
    double rangeFactor() const { return m_rangeFactor; }

signals:
    // min and max after every change of either.
    void signalFillLevelRangeMinMax(double minimalValue, double maximalValue);

public slots:
    // The layout's product: 2 decimals for the 8830, 1 otherwise; the 8630
    // group's tank bottom reaches 40 m, the others' 35 m.
    void slotSetProductInfo(Pexa2310_product_defines_t product);
    // Output 1's range window, in display units.
    void slotConfigureFillLevel(double minimalValue, double maximalValue);
    // Rescales the limits to the new range unit; nothing is emitted.
    void slotReceiveUnitParameters(unitParameter units);

    void on_doubleSpinBox_critical_valueChanged(double value);
    void on_doubleSpinBox_min_valueChanged(double value);
    void on_doubleSpinBox_max_valueChanged(double value);

private:
    // The level of distance d between the limits shown, onto the read-out
    // and the bar (the chunk colour stays).
    void showLevel(double d);
    // d onto the distance read-out, and kept as shown (3 decimals).
    void showDistance(double d);
    // After a limit change: the distance the read-out shows, as kept.
    void updateFillLevelFromDisplay();
    bool isEightyEightThirty() const;

    Ui::fill_level *ui;
    double m_rangeFactor = 1.0;
    double m_fillLevel = 50.0;
    double m_shownDistance = 0.0;   // on lcdNumber_FillLevelMeter, display unit
    Pexa2310_product_defines_t m_productCode = Pexa_2310;
};

#endif // FILL_LEVEL_H
