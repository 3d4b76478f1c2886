// The fill-level view "Fill Level": the distance of output 1's strongest
// target as a fill level between two limits that follow output 1's range
// window. First form: the interface the main window uses; it keeps the
// product code, the limits and the units and draws nothing yet.
#ifndef FILL_LEVEL_H
#define FILL_LEVEL_H

#include <QWidget>

#include "pexa2310_types.h"
#include "unitparameter.h"

class fill_level : public QWidget
{
    Q_OBJECT
public:
    explicit fill_level(QWidget *parent = nullptr);
    ~fill_level() override;

    // Output 1's target list of one record: count entries of targets.
    void setFillLevel(uint count, tp_target_list_t targets[]);
    Pexa2310_product_defines_t productCode() const { return m_productCode; }

signals:
    void signalFillLevelRangeMinMax(double minimalValue, double maximalValue);

public slots:
    void slotSetProductInfo(Pexa2310_product_defines_t product);
    // Output 1's range window, in display units.
    void slotConfigureFillLevel(double minimalValue, double maximalValue);
    void slotReceiveUnitParameters(unitParameter units);

private:
    Pexa2310_product_defines_t m_productCode = Pexa_2310;
    double m_minimalValue = 0.0;
    double m_maximalValue = 0.0;
    unitParameter m_units;
};

#endif // FILL_LEVEL_H
