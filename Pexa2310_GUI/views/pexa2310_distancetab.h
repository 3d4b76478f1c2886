// The distance tab "History": the range history of output 1 with statistics
// and a histogram. First form: the interface the main window uses; it keeps
// the units and draws nothing yet.
#ifndef PEXA2310_DISTANCETAB_H
#define PEXA2310_DISTANCETAB_H

#include <QWidget>

#include "pexa2310_types.h"
#include "unitparameter.h"

class Pexa2310_DistanceTab : public QWidget
{
    Q_OBJECT
public:
    explicit Pexa2310_DistanceTab(QWidget *parent = nullptr);
    ~Pexa2310_DistanceTab() override;

    // Output 1's target list of one record: count entries of targets.
    void addTargetList(uint count, tp_target_list_t targets[]);

public slots:
    void slotReceiveUnitParameters(unitParameter units);

private:
    unitParameter m_units;
};

#endif // PEXA2310_DISTANCETAB_H
