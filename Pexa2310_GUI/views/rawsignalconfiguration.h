// The raw-signal view, tab "Raw Signals": raw I/Q samples of the latest raw
// record over the sample index, laid out per model by the product setups.
// First form: the interface the main window uses; the view keeps the layout's
// product code and the number of records it was given, and draws nothing yet.
#ifndef RAWSIGNALCONFIGURATION_H
#define RAWSIGNALCONFIGURATION_H

#include <QWidget>

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

class RawSignalConfiguration : public QWidget
{
    Q_OBJECT
public:
    explicit RawSignalConfiguration(QWidget *parent = nullptr);
    ~RawSignalConfiguration() override;

    // Layouts of the first plot, one per model line; each keeps its code.
    void setup_Pexa2310(int productCode);
    void setup_Pexa2340();
    void setup_Pexa2420();
    void setup_Pexa2430();
    void setup_Pexa2440();
    void setup_Pexa8680(int productCode);
    void setup_Pexa8630(int productCode, Pexa2310_parameter_t parameters);
    void setup_Kormo5520(modulation_type_t modulation);

    void clearFirstPlot();
    // Records given to addDataFirstPlot so far.
    int recordsReceived() const { return m_recordsReceived; }

public slots:
    void slotShowWechselleistung(bool enable);
    // Only the Kormo 5520 layout follows a modulation change.
    void slotModulationTypeChanged(modulation_type_t modulationType);
    void addDataFirstPlot(processedData_t data);
    void slotUpdateWechselleistung(float32_t Wechselleistung_I_A1, float32_t Wechselleistung_Q_A1,
                                   float32_t Wechselleistung_I_B1, float32_t Wechselleistung_Q_B1);

private:
    int m_productCode = -1;
    bool m_showWechselleistung = false;
    int m_recordsReceived = 0;
};

#endif // RAWSIGNALCONFIGURATION_H
