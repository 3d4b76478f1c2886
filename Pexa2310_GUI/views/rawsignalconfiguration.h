// The raw-signal view, tab "Raw Signals": the raw I/Q samples of the latest
// raw record over the sample index, one curve per I or Q of each channel,
// in volts or ADC digits (the plot's context menu). The product setups lay
// out the first plot per model; the main window hands it every type-4
// record. In engineering mode four AC-power read-outs sit on the plot.
#ifndef RAWSIGNALCONFIGURATION_H
#define RAWSIGNALCONFIGURATION_H

#include <QList>
#include <QMap>
#include <QPen>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"

class QCPItemText;
class QCustomPlot;

// What one plot is laid out for.
struct rawPlot_t {
    uint32_t graphCount = 0;
    sint32_t sampleCount = 0;
    double xMaximum = 0;       // the x axis runs 0 .. xMaximum, always the sample count
    double yMinimum = 0;
    double yMaximum = 0;
    QStringList graphNames;    // graph i is named by entry i and listed in the legend
    QString xLabel;
    QString yLabel;
    QString title;
    QCustomPlot *plot = nullptr;         // not owned
    QCPItemText *caption = nullptr;      // hidden; deleted by the view
};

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
    // Leaves the sample conversion as it is; its axis fits raw digits.
    void setup_Kormo5520(modulation_type_t modulation);

    // Data points of the first plot, or of plot n (from 1; nothing for any other n).
    void clearFirstPlot();
    void clearPlot(int n);
    // Rebuilds the graphs of record's plot; -1 keeps the record's count.
    void configurePlotGraphs(rawPlot_t &record, int sampleCount, int graphCount);

    // Records given to addDataFirstPlot so far.
    int recordsReceived() const { return m_recordsReceived; }

public slots:
    void slotMousePress();
    void slotMouseWheel();
    void slotSelectionChanged();
    // Fits the axes to the data, margin 0.1 x the smallest key.
    void slotMouseDoubleClick();
    void contextMenuRequest(QPoint pos);
    void slotShowWechselleistung(bool enable);
    // Only the Kormo 5520 layout follows a modulation change.
    void slotModulationTypeChanged(modulation_type_t modulationType);
    // One raw frame: copy A or B by the kept product code, at most 2048
    // samples a curve.
    void addDataFirstPlot(const processedData_t &data);
    // Volts and digits in turn; the layout of the kept code runs again.
    void slotChangeYAxis();
    void slotUpdateWechselleistung(float32_t Wechselleistung_I_A1, float32_t Wechselleistung_Q_A1,
                                   float32_t Wechselleistung_I_B1, float32_t Wechselleistung_Q_B1);

private:
    friend class RawSignalConfigurationTestAccess;
    struct Form;

    // One of the eight layouts of the first plot.
    struct Layout {
        const char *fatal;           // the message when there is no plot
        int productCode;             // the code kept
        QStringList graphNames;
        int samples;
        bool bipolar;                // -3.3 .. 3.3 V and 0 .. 65536 digits; else 0 .. 3.3 V, 0 .. 4096
        bool rawDigits;              // 0 .. 4096 "Amplitude" in both modes, conversion untouched
        double scale;                // volts per digit
        double offset;
    };
    void layOut(const Layout &layout);
    // The 8630 layout's volts scale and offset for a code and DSP revision.
    static void conversion8630(int productCode, uint16_t dspRevision, double *scale, double *offset);

    Form *ui;
    int m_plotCount = 0;
    QList<rawPlot_t> m_plots;
    QMap<int, QPen> m_pens;
    QList<QCPItemText *> m_acPower;      // I_A1, Q_A1, I_B1, Q_B1
    Pexa2310_parameter_t m_parameters{};  // kept by the 8630 layout
    int m_productCode = -1;
    bool m_digits = false;               // y axis in ADC digits, else volts
    double m_scale = 1.0;
    double m_offset = 0.0;
    int m_recordsReceived = 0;
};

#endif // RAWSIGNALCONFIGURATION_H
