// Abstract base of the output views: one view per switching output, shown as
// the tab "Output <n>". The main window holds its views through this class
// and calls the ten virtual operations below; the model views implement them.
//
// The base is also the frame of what the views share. A view builds its form,
// creates the shared parts on its own widgets (frame/: WindowGroup,
// SingleTargetFilter, TimeHistory, FilterBand) and configures the frame by
// data in its constructor:
//   - sensorWrites(): the 500 ms sensor write, its groups and the
//     synchronised flag (slotSynchronisationGuiHw, slotFilterValuesChanged);
//   - outputLed(): the LED and its blinking;
//   - setSingleTargetFilter: read-backs (slotOutputSignal and its two
//     sisters) and playback reach it; its choice becomes
//     signalTargetListOutputActive(true, n);
//   - addWindow: the windows, rescaled by rescaleWindows on a unit change;
//   - setPushSteps: what pushSettingsToProcessing runs, in order (playback);
//   - setSettingsBindings: the outputSettings fields and their controls, in
//     the order setOutputSettings applies them;
//   - setUnitKeys: which unit keys loadUnitSettings reads;
//   - setTargetfilterSection: the saved-widget list and the older form's
//     controls of the "Targetfilter" section (the windows' and the
//     smoothing's boxes the frame knows), which the views' five file
//     operations run through writeTargetfilter and its sisters.
//   - setUpTargetPlot: the target plot's axes, its mouse handlers, context
//     menu, rescale actions and "Signal Clipping" text;
//   - setUpSignalAndSmoothing: the signal window and the smoothing, their
//     slots and sensor writes; setHistogramBox: what the histogram box shows.
// The slots the forms connect by name that every view shares are the
// frame's. A view declares its own slotReceiveUnitParameters (rescaleWindows
// plus its labels and limits) and slotReceiveEngineeringMode.
#ifndef PEXAOUTPUTCONFIGURATION_H
#define PEXAOUTPUTCONFIGURATION_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

#include "outputcommands.h"
#include "outputled.h"
#include "outputsettings.h"
#include "pexa2310_parameter.h"
#include "pexa2310_types.h"
#include "sensorwritedebouncer.h"
#include "unitparameter.h"
#include "unitsettings.h"

class Pexa2310_RS232_Read;
class Pexa2310_recording;
struct ParameterElement;
struct SingleTargetSpec;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QCPItemText;
class QCustomPlot;
class QDoubleSpinBox;
class QPoint;
class QSlider;
class QSpinBox;
class SingleTargetFilter;
class WindowGroup;

namespace viewkit {
class ViewClock;
}

// A field (or pair of fields) of outputSettings and what it comes from and
// goes to.
struct SettingsBinding {
    enum Field {
        Units,              // applied through the view's unit slot
        TargetAlgorithm,    // the single-target filter's code and combo text
        SingleTargetFilter, // control: the check box
        Alpha,              // control: the smoothing spin box; mirror: its slider
        RangeWindow,        // window: rangeMin and rangeMax
        VelocityWindow,     // window: velocityMin and velocityMax
        QualityWindow,      // window: qualityMin and qualityMax
        Receding,           // control: check box
        Approaching,        // control: check box
        VelocityFactor,     // control: double spin box
        VelocityOffset      // control: double spin box
    };
    Field field;
    QWidget *control = nullptr;
    QWidget *mirror = nullptr;
    WindowGroup *window = nullptr;
};

// The "Targetfilter" section of a view: its saved-widget list and, for the
// older form, the controls its attributes set (nullptr where the view has
// none). The window boxes and alpha are the frame's own: setTargetfilterSection
// fills them from the view's windows and smoothing box.
struct TargetfilterSpec {
    QStringList saved;
    QDoubleSpinBox *rangeMin = nullptr;      // "Range_minimal"
    QDoubleSpinBox *rangeMax = nullptr;      // "Range_maximal"
    QDoubleSpinBox *qualityMin = nullptr;    // "Quality_minimal"
    QDoubleSpinBox *qualityMax = nullptr;    // "Quality_maximal"
    QDoubleSpinBox *velocityMin = nullptr;   // "Velocity_minimal"
    QDoubleSpinBox *velocityMax = nullptr;   // "Velocity_maximal"
    QAbstractButton *receding = nullptr;     // "Velocity_receding"
    QAbstractButton *approaching = nullptr;  // "Velocity_approaching"
    QSpinBox *alpha = nullptr;               // "Alphafilter" "value"
    QAbstractButton *near = nullptr;         // "Rangearea" "Distance_near"
    QAbstractButton *far = nullptr;          // "Rangearea" "Distance_far"
    // The older form's elements without an Output attribute apply to every
    // output (else only those naming this output do).
    bool legacyWithoutOutputApplies = false;
};

// The target plot of a view: what its axes show and what its handlers do.
struct TargetPlotSpec {
    QString xLabel;
    QString yLabel;
    std::function<void()> resetX;   // the default bottom axis
    std::function<void()> resetY;   // the default left axis; none: 0 .. 255 dB
    // "Set axes to filter limits": each axis 0.9 x minimum .. 1.1 x maximum
    // of its window; nullptr leaves the axis.
    WindowGroup *xWindow = nullptr;
    WindowGroup *yWindow = nullptr;
    QList<int> fitGraphs;           // the graphs a double click fits
    bool selectPlottables = false;

    // Signal (0 .. 255 dB) over the quantity of xWindow.
    static TargetPlotSpec signalOver(const QString &xLabel, std::function<void()> resetX, WindowGroup *xWindow,
                                     QList<int> fitGraphs);
};

// How the signal window's slot treats a repair: the repaired values came
// through the slot already, or the slot sends the window once more.
enum class AfterRepair { Stop, SendAgain };

// A range limit of the sensor (metres) in the range unit of units: feet take
// their own whole number of feet, every other unit metres x its factor.
double rangeLimit(double metres, double feet, const unitParameter &units);
// The range maximum of the near (50 m, 164 ft) or far (150 m, 492 ft) range
// area in the range unit of units.
double areaLimit(bool far, const unitParameter &units);

class PexaOutputConfiguration : public QWidget
{
    Q_OBJECT
public:
    // outputNumber 1 to 3; the title becomes "Output <outputNumber>".
    PexaOutputConfiguration(Pexa2310_RS232_Read *protocol, uint32_t outputNumber, bool playBackMode = false);
    ~PexaOutputConfiguration() override;

    // In this order: the view's virtual operations after QWidget's.
    // The frame runs the target plot's reset, the LED and the "Targetfilter"
    // section for every view.
    virtual void clearOutputPlot() = 0;
    virtual void plotData(processedData_t *record) = 0;
    virtual void resetOutputPlot();
    virtual void setOutputLedActive(bool active);
    virtual void applyOutputParameters(const Pexa2310_parameter_t *parameters) = 0;
    virtual void writeLegacyParameters(Pexa2310_recording *writer);
    virtual void writeParameters(Pexa2310_recording *writer);
    virtual void readLegacyParameters(const QString &fileName);
    virtual void readParameters(const QString &fileName);
    virtual void loadParameterFile(const QString &fileName);

    // The tab text.
    QString title() const { return m_title; }
    uint32_t outputNumber() const { return m_outputNumber; }

    // The fields the view binds, from and to its controls.
    outputSettings getOutputSettings() const;
    void setOutputSettings(const outputSettings &settings);
    // Reads the unit keys of the settings store into the last units and
    // announces them with signalUpdateUnitParamsInGUI; the unit settings
    // answer through the view's slotReceiveUnitParameters.
    void loadUnitSettings();

    // The clock of the time plots; it must outlive the view (tests set one).
    void setClock(const viewkit::ViewClock *clock);

signals:
    // Window changes for the processing object: metres (or display units,
    // as a view's Part says), dB, output number.
    void setRangeOutput(float32_t minRange, float32_t maxRange, uint32_t outputNumber);
    void setQualityOutput(float32_t minQuality, float32_t maxQuality, uint32_t outputNumber);
    void signalTargetListOutputActive(bool_t active, uint32_t outputNumber);
    void signalSetAlphaFilter(float value, uint32_t outputNumber);
    void signalUpdateUnitParamsInGUI(unitParameter unitParams);

public slots:
    void slotSynchronisationGuiHw(bool synchronised);
    // true pushes the view's settings to the processing object.
    void slotPlayBackMode(bool active);
    // In playback every new library instance gets the settings again.
    void slotSignalProcessingInitialised(bool state);
    // Sensor read-backs; other outputs' values are ignored.
    void slotOutputSignal(quint8 outputNr, qint32 signal);
    void slotOutputEnabled(quint8 outputNr, qint32 enabled);
    void slotOutputFilter(quint8 outputNr, qint32 filter);
    // The sensor-write timer's run (filterTimer).
    void slotFilterValuesChanged();

    // The signal window and the smoothing.
    void slotQualityChanged();
    void slotAlphaChanged();
    void on_spinBoxAlphaFilter_valueChanged(int value);
    void on_checkBoxShowHistogram_toggled(bool checked);
    void on_checkBoxSingleTargetFilter_toggled(bool checked);
    void on_comboBoxSingleTargetFilter_currentTextChanged(const QString &text);

    // The target plot.
    void mousePress_Output1Plot();
    void mouseWheel_Output1Plot();
    void selectionChanged_Output1Plot();
    void mouseDoubleClick_Output1Plot();
    void contextMenuRequestOutput1(QPoint pos);
    void defaultRescale_Output1Plot();
    void xAxisRescale_Output1Plot();
    void yAxisRescale_Output1Plot();
    void filterLimitsAxes_Output1Plot();

protected:
    // --- the frame's parts ------------------------------------------------
    const OutputCommands &commands() const { return m_commands; }
    SensorWriteDebouncer &sensorWrites() { return m_sensorWrites; }
    OutputLed &outputLed() { return m_outputLed; }
    void setSingleTargetFilter(SingleTargetFilter *filter);
    // The filter of box and combo over the smoothing widgets
    // (setUpSignalAndSmoothing first), disabled while the box is unchecked.
    void createSingleTargetFilter(const SingleTargetSpec &spec, QCheckBox *box, QComboBox *combo);
    SingleTargetFilter *singleTarget() const { return m_singleTarget; }
    // Every window of the view: rescaled by rescaleWindows (but the dB
    // window), and set as a pair when a file holds both of its values.
    void addWindow(WindowGroup *window);
    void setPushSteps(QVector<std::function<void()>> steps);
    // The rows after the filter's (its code, its box, the smoothing: of
    // createSingleTargetFilter), and with applyUnits the units before those.
    void setSettingsBindings(QVector<SettingsBinding> bindings,
                             std::function<void(const unitParameter &)> applyUnits = {});
    // A view of one window beside the signal window: the settings record of
    // the filter, window (as field), the signal window and more; the push of
    // windowStep, the signal window and the smoothing.
    void setOneWindowBindings(SettingsBinding::Field field, WindowGroup *window, std::function<void()> windowStep,
                              QVector<SettingsBinding> more = {});
    void setUnitKeys(unitsettings::Keys keys) { m_unitKeys = keys; }
    // The windows' spin boxes and the smoothing box come from the frame
    // (addWindow and setUpSignalAndSmoothing first).
    void setTargetfilterSection(TargetfilterSpec spec);
    // The direction the sensor reports (1 approaching, 2 receding, 3 both)
    // onto the two boxes; another value changes nothing.
    void showDirection(QAbstractButton *receding, QAbstractButton *approaching, uint32_t direction);
    // A sensor write of window: shown values over the factor of its unit,
    // sent while the window is open. Returns the group for sensorWrites().changed.
    int addWindowWrite(WindowGroup *window, std::function<void(double minimum, double maximum)> send);
    // The signal window and the smoothing box with its slider: coupled, their
    // slots connected, their sensor writes added after the view's own.
    void setUpSignalAndSmoothing(WindowGroup *quality, AfterRepair afterRepair, QSpinBox *alpha, QSlider *slider);
    // The widgets the histogram box shows and hides, set to the box's state.
    void setHistogramBox(QAbstractButton *box, QList<QWidget *> widgets);
    // After the view has added its graphs: labels, default axes, the axes
    // box, interactions, handlers and the hidden "Signal Clipping" text.
    void setUpTargetPlot(QCustomPlot *plot, TargetPlotSpec spec);
    // The start of plotData: false for no record or a wrong output number
    // (nothing drawn); else the plot cleared, the clipping text hidden, and
    // count and targets this output's list as playback's choice leaves it.
    bool takeTargets(processedData_t *record, uint32_t &count, const tp_target_list_t *&targets);
    // This output's block of parameters; nullptr for none.
    const Pexa2310_output_t *outputBlock(const Pexa2310_parameter_t *parameters) const;
    // The sensor's single-target report and smoothing of block.
    void applyFilterAndSmoothing(const Pexa2310_output_t &block);

    // --- state every view keeps --------------------------------------------
    bool isSynchronised() const { return m_sensorWrites.isSynchronised(); }
    bool playBackMode() const { return m_playBackMode; }
    void setPlayBackMode(bool active);
    // The factors the windows are shown in (rangeFactor, velocityUnitFactor).
    double rangeFactor() const { return m_rangeFactor; }
    double velocityUnitFactor() const { return m_velocityUnitFactor; }
    // The last units received or loaded (unitParams).
    const unitParameter &lastUnits() const { return m_unitParams; }
    void setLastUnits(const unitParameter &units) { m_unitParams = units; }
    // Seconds since the epoch, for the time plots.
    double now() const;

    // --- shared steps -------------------------------------------------------
    // Clears the synchronised flag, runs the push steps, applies the combo's
    // single-target code and unchecks the single-target box: the processing
    // object gets every window, the sensor nothing.
    void pushSettingsToProcessing();
    // The shared part of a unit change: every unit window rescaled from the
    // factors in effect to those of units (nothing emitted); then the
    // factors of units are in effect and units are the last units.
    void rescaleWindows(const unitParameter &units);

    // --- the "Targetfilter" section -----------------------------------------
    // The current form: the four unit elements, then the listed controls by
    // kind (check boxes, combo boxes, spin boxes, double spin boxes).
    void writeTargetfilter(Pexa2310_recording *writer);
    // The current form's reader: this output's elements; units first (a
    // factor that is not a finite number above 0 is ignored), then the
    // listed controls, then the older radio-button attributes.
    void readTargetfilter(const QString &fileName);
    // The older form's reader and writer, over its own list of controls.
    void readLegacyTargetfilter(const QString &fileName);
    void writeLegacyTargetfilter(Pexa2310_recording *writer);
    // The dispatch to the view's readParameters or readLegacyParameters.
    void loadTargetfilter(const QString &fileName);

private:
    bool takesOutput(const ParameterElement &element) const;
    void readUnitAttributes(const ParameterElement &element);
    void applyRadioAttributes(const ParameterElement &element);
    // The window whose minimum box is box; nullptr for none.
    WindowGroup *windowOfMinimum(const QWidget *box) const;

    OutputCommands m_commands;
    const uint32_t m_outputNumber;
    WindowGroup *m_quality = nullptr;
    AfterRepair m_qualityAfterRepair = AfterRepair::Stop;
    int m_qualityWrite = -1;
    QSpinBox *m_alpha = nullptr;
    QSlider *m_alphaSlider = nullptr;
    int m_alphaWrite = -1;
    QCheckBox *m_singleTargetBox = nullptr;
    QList<QWidget *> m_histogramWidgets;
    QCustomPlot *m_targetPlot = nullptr;
    TargetPlotSpec m_plotSpec;
    QCPItemText *m_clippingText = nullptr;
    const QString m_title;
    SensorWriteDebouncer m_sensorWrites;
    OutputLed m_outputLed;
    SingleTargetFilter *m_singleTarget = nullptr;
    QList<WindowGroup *> m_windows;
    QVector<std::function<void()>> m_pushSteps;
    QVector<SettingsBinding> m_bindings;
    std::function<void(const unitParameter &)> m_applyUnits;
    unitsettings::Keys m_unitKeys = unitsettings::Keys::All;
    TargetfilterSpec m_section;
    bool m_playBackMode = false;
    double m_rangeFactor = 1.0;
    double m_velocityUnitFactor = 3.6;
    unitParameter m_unitParams;
    const viewkit::ViewClock *m_clock;
};

#endif // PEXAOUTPUTCONFIGURATION_H
