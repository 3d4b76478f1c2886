// The detection view, tab "Detection": the spectrum of the current
// measurement with its detection threshold, and the controls that set how
// the processing chain and the sensor build that threshold. A change goes at
// once to the processing object (signals) and, 500 ms after the last change
// and only while GUI and sensor are synchronised, to the sensor. Read-backs
// from the sensor go into the controls without either effect. The layout
// follows the product code of the last per-model setup, not the sensor's.
#ifndef DETECTIONCONFIGURATION_H
#define DETECTIONCONFIGURATION_H

#include <QList>
#include <QMap>
#include <QPen>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "pexa2310_parameter.h"
#include "pexa2310_types.h"
#include "unitparameter.h"

class Pexa2310_RS232_Read;
class Pexa2310_recording;
class QCPItemText;
class QCPTextElement;
class QCustomPlot;
class Ui_DetectionConfiguration;

// The view's threshold and line-filter settings, kept by the main window
// across a product re-setup. dB fields hold whole numbers when read from the view.
struct detectionParameters_t {
    float32_t thresholdAlpha_dB = 0;
    float32_t thresholdBeta_dB = 0;
    float32_t marginLeft_dB = 0;
    float32_t marginRight_dB = 0;
    float32_t rampOffset_dB = 0;
    uint16_t rampBins = 0;
    sint32_t lineFilter1Frequency = 0;   // Hz
    sint32_t lineFilter2Frequency = 0;   // Hz
    bool lineFilter1Enabled = false;
    bool lineFilter2Enabled = false;
    sint32_t lineFilter1Offset = 0;      // dB
    sint32_t lineFilter2Offset = 0;      // dB
};

class DetectionConfiguration : public QWidget
{
    Q_OBJECT
public:
    // protocol may be null (nothing is sent then); it is not owned.
    explicit DetectionConfiguration(Pexa2310_RS232_Read *protocol);
    ~DetectionConfiguration() override;

    // What a plot shows: its graphs, the x upper bound as an integer, the
    // graph names and its "Signal Clipping" text.
    struct PlotRecord {
        int graphCount = 0;
        int xUpper = 0;
        QStringList graphNames;
        QCustomPlot *plot = nullptr;
        QCPItemText *clipping = nullptr;
        QCPTextElement *title = nullptr;
    };

    // Emits every value to the processing object; no changed flag, no write.
    void emitParameterSignals();
    void setupDetectionplot(PlotRecord &record, int graphCount, const QStringList &graphNames,
                            bool firstAsImpulses, double xLower, double xUpper, double yUpper);
    // Graph data of the first plot, without a redraw.
    void clearPlotData();
    // All graphs of the first plot removed, the plot hidden.
    void removeGraphs();
    // Graph data of plot n (from 1); nothing for any other n.
    void clearGraphData(int n);
    // The margin-left row.
    void setOptionalControlsVisible(bool visible);

    // Parameter-file section: one "Detection" element per control of the
    // view code's saved list; loading reads that form or the older one.
    void writeDetectionSettings(Pexa2310_recording *writer);
    void loadConfigurationFile(const QString &fileName);

    // Per-model default setups; each keeps the code of its layout.
    void setupDefault_Pexa2310(int productCode);
    void setupDefault_Pexa2340();
    void setupDefault_Kormo5520();
    void setupDefault_Pexa2420();
    void setupDefault_Pexa2430();
    void setupDefault_Pexa8640(int productCode);
    void setupDefault_Pexa8680();
    void setupDefault_Pexa8630(int productCode);

    // Controls from the sensor block (as user changes), then the six
    // threshold values as the block holds them.
    void setDetectionParameters(Pexa2310_parameter_t parameters);
    detectionParameters_t getDetectionParameters() const;
    // Controls from the record, then every value to the processing object.
    void setDetectionParameterValues(detectionParameters_t parameters);
    // Metres per bin of the 61 GHz models; a range correction factor outside
    // 0.99 .. 1.01 becomes 1.0 and a range offset outside 0.05 .. 0.07 m
    // becomes 0 in block. A bandwidth of 0 (not read yet) gives 1.0.
    static long double binFactor(Pexa2310_parameter_t &block);

    // The saved controls of the view's product code, and of any view code.
    QStringList widgetNamesForProduct() const;
    static QStringList widgetNamesForProduct(int viewProductCode);

signals:
    void signalThresholdAlphaChanged_factor(float32_t alpha);   // never emitted
    void signalThresholdBetaChanged_factor(float32_t beta);     // never emitted
    void signalThresholdAlphaChanged_dB(float32_t alpha);
    void signalThresholdBetaChanged_dB(float32_t beta);
    void signalThresholdMarginLeftChanged_dB(float32_t margin);
    void signalThresholdMarginRightChanged_dB(float32_t margin);
    void signalThresholdOffsetChanged_dB(float32_t offset);
    void signalThresholdBinsChanged(uint16_t nrOfBins);
    void signalLineFilter1_activated(uint32_t frequency, uint32_t offset);
    void signalLineFilter2_activated(uint32_t frequency, uint32_t offset);
    void signalLineFilter1_deactivated();
    void signalLineFilter2_deactivated();

public slots:
    void slotSynchronisationGuiHw(bool synchronised);
    void slotShowDetections(int detections);
    void addDataDetection(int row, processedData_t data);
    // Bins or range axis; a menu action's text switches, no text recomputes.
    void slotChangeXAxis();
    void slotReceiveUnitParameters(unitParameter in);
    void slotGetThldPara0(uint16_t binNumber, sint16_t thldPara);
    void slotGetThldPara1(uint16_t binNumber, sint16_t thldPara);
    void slotGetThldPara2(uint16_t binNumber, sint16_t thldPara);
    void slotGetThldPara3(uint16_t binNumber, sint16_t thldPara);
    void slotGetThldPara4(uint16_t binNumber, sint16_t thldPara);
    void slotgetDetectionProcessing(uint16_t detectionType);
    void slotgetThresholdAlgorithm(uint16_t algorithm);
    void slotgetThresholdInterval(uint16_t interval);
    void slotMousePress();
    void slotMouseWheel();
    void slotSelectionChanged();
    void slotMouseDoubleClick();
    void slotDetectionValueChanged();
    void slotSetNewFilterValue();
    void setThresholdBetaOfDevice(float32_t deviceThldBeta);   // nothing connects it
    void sendSignalProcessingParameters(bool state);
    void slotReceiveEngineeringMode(bool enable);
    void slotThresholdAlphaRead_dB(float32_t alpha);
    void slotThresholdBetaRead_dB(float32_t beta);
    void slotThresholdMarginLeftRead_dB(float32_t margin);
    void slotThresholdMarginRightRead_dB(float32_t margin);
    void slotThresholdOffsetRead_dB(float32_t offset);
    void slotThresholdBinsRead(uint16_t nrOfbins);
    void contextMenuRequest(QPoint pos);
    void slotCalibUserEnvelopeReady();
    void slotShowMagicIndexValue(bool enable);

private slots:
    void on_checkBox_FFT_Rx2_stateChanged(int state);
    void on_pushButtonUserEnvelopCalib_clicked();
    void on_checkBoxUserEnvelope_clicked(bool checked);
    void on_spinBoxBin0_valueChanged(int value);
    void on_spinBoxThld0_valueChanged(int value);
    void on_spinBoxBin1_valueChanged(int value);
    void on_spinBoxThld1_valueChanged(int value);
    void on_spinBoxBin2_valueChanged(int value);
    void on_spinBoxThld2_valueChanged(int value);
    void on_spinBoxBin3_valueChanged(int value);
    void on_spinBoxThld3_valueChanged(int value);
    void on_spinBoxBin4_valueChanged(int value);
    void on_spinBoxThld4_valueChanged(int value);
    void on_spinBox_thldDetectionType_valueChanged(int value);
    void on_spinBox_thldAlgorithm_valueChanged(int value);
    void on_spinBox_thldWindowInterval_valueChanged(int value);

private:
    friend class DetectionConfigurationTestAccess;

    // Changed since the last sensor write.
    struct ChangedFlags {
        bool lineFilter1 = false;
        bool lineFilter2 = false;
        bool alpha = false;
        bool beta = false;
        bool marginLeft = false;
        bool marginRight = false;
        bool offset = false;
        bool bins = false;
    };

    // A dB value as the controls hold it: whole, halves away from zero.
    static int wholeDb(float32_t value);
    bool connected() const;
    void changeXAxis(const QString &menuText);
    // Bin factor, range offset and x bounds of a range axis; false (and a
    // bin factor of 1.0, bounds unchanged) when there is none.
    bool computeRangeAxis(bool fromMenu);
    // setupDetectionplot with "FFT Magnitude" and "Threshold", y upper 120.
    void setupSpectrumPlot(double xLower, double xUpper);
    enum class LineFilters { Shown, Hidden, Untouched };
    void setupDefault(int productCode, double xUpper, LineFilters lineFilters);
    // The x upper bound of a bins axis.
    static int binsAxisUpper(int productCode, bool engineering);
    void sendThresholdPoint(int k, int bin, int thresholdDb);
    // The section's two readers, chosen by loadConfigurationFile.
    void readDetectionSettings(const QString &fileName);
    void readLegacyDetectionSettings(const QString &fileName);
    void showMagicIndex(const float32_t *spectrum, uint32_t n);

    Ui_DetectionConfiguration *ui;
    Pexa2310_RS232_Read *m_protocol;
    QTimer m_sensorWriteTimer;
    ChangedFlags m_changed;
    bool m_synchronised = false;
    bool m_engineeringMode = false;
    bool m_bins = true;
    double m_binFactor = 1.0;
    double m_rangeOffset = 0.0;
    double m_xLower = 0.0;
    double m_xUpper = 0.0;
    QList<PlotRecord> m_plots;
    int m_productCode = -1;
    QMap<int, QPen> m_pens;
    double m_unitFactor = 1.0;
    QString m_unit = QStringLiteral("m");
    QCPItemText *m_magicIndex = nullptr;
    std::vector<float32_t> m_sorted;   // the magic index's copy of the spectrum
};

#endif // DETECTIONCONFIGURATION_H
