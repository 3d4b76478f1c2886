// Test access to the main window's members (a friend of Pexa2310_main): the
// objects it built and the state its slots keep. GUI thread only.
#ifndef MAINWINDOWTESTACCESS_H
#define MAINWINDOWTESTACCESS_H

#include "pexa2310_main.h"
#include "ui_pexa2310_main.h"

class Pexa2310_mainTestAccess
{
public:
    using W = Pexa2310_main;

    static Ui_Pexa2310_main *ui(W *w) { return w->ui; }
    static COMPort_Dialog *comPortDialog(W *w) { return w->m_comPortDialog; }
    static guiSettings *unitSettings(W *w) { return w->m_guiSettings; }
    static Pexa2310_errorLog *errorLog(W *w) { return w->m_errorLog; }
    static Pexa2310_Thread_Processing *processing(W *w) { return w->m_processing; }
    static Pexa2310_RS232_Read *protocol(W *w) { return w->m_protocol; }
    static QThread *serialThread(W *w) { return &w->m_serialThread; }
    static QTimer *bootModeTimer(W *w) { return &w->m_bootModeTimer; }
    static qRingBuffer *rs232Ring(W *w) { return w->m_rs232Ring; }
    static qRingBuffer *plotRing(W *w) { return w->m_plotRing; }
    static QProgressBar *progressBar(W *w) { return w->m_progressBar; }
    static OutputConfiguration *outputDialog(W *w) { return w->m_outputDialog; }
    static CorrectionDialog *correctionDialog(W *w) { return w->m_correctionDialog; }
    static amplificationDialog *amplification(W *w) { return w->m_amplificationDialog; }
    static AboutDialog *aboutDialog(W *w) { return w->m_aboutDialog; }
    static Pexa9150_commands *beamWindow(W *w) { return w->m_beamWindow; }
    static analogSpeedMeasurement *speedGauge(W *w) { return w->m_speedGauge; }
    static Pexa2310_DistanceTab *distanceTab(W *w) { return w->m_distanceTab; }
    static fill_level *fillLevel(W *w) { return w->m_fillLevel; }
    static rangeDisplay *range(W *w) { return w->m_rangeDisplay; }
    static RawSignalConfiguration *rawSignalView(W *w) { return w->m_rawSignalView; }
    static DetectionConfiguration *detectionView(W *w) { return w->m_detectionView; }
    static DetectionEnginnering *detectionEngineering(W *w) { return &w->m_detectionEngineering; }
    static QShortcut *engineeringShortcut(W *w) { return w->m_engineeringShortcut; }
    static QShortcut *toggleShortcut(W *w) { return w->m_toggleShortcut; }

    static int streamingState(const W *w) { return w->m_streamingState; }
    static bool liveView(const W *w) { return w->m_liveView; }
    static bool synchronised(const W *w) { return w->m_synchronised; }
    static bool connected(const W *w) { return w->m_connected; }
    static bool recording(const W *w) { return w->m_recording; }
    static const Pexa2310_parameter_t &sensorParameters(const W *w) { return w->m_sensorParameters; }
    static const processedData_t &currentRecord(const W *w) { return w->m_currentRecord; }
    static const QList<PexaOutputConfiguration *> &outputViews(const W *w) { return w->m_outputViews; }
    static bool playbackObjectsExist(const W *w) { return w->m_playbackDialog || w->m_playbackEngine; }
    static bool engineeringWindowExists(const W *w) { return w->m_engineeringWindow; }
    static bool firmwareWindowExists(const W *w) { return w->m_firmwareWindow; }

    // What the record and playback buttons would leave behind, for the
    // shutdown tests: the recording flag, and an engine the window owns.
    static void setRecording(W *w, bool recording) { w->m_recording = recording; }
    static void adoptPlaybackEngine(W *w, Pexa2310_playBack *engine) { w->m_playbackEngine = engine; }

    // Product setup: what the setups read and keep.
    static Pexa2310_parameter_t &sensorParametersToChange(W *w) { return w->m_sensorParameters; }
    static void setPlaybackMode(W *w, bool playback) { w->m_playbackMode = playback; }
    static const QList<outputSettings> &keptOutputSettings(const W *w) { return w->m_keptOutputSettings; }
    static FskParameters fskParameters(const W *w) { return w->m_fskParameters; }
    static float fmcwFactor(const W *w) { return w->m_fmcwFactor; }

    // Engineering mode and menu actions.
    static Pexa2310_EngineeringCommands *engineeringWindow(W *w) { return w->m_engineeringWindow; }
    static FirmwareUpdate *firmwareWindow(W *w) { return w->m_firmwareWindow; }
    static bool engineeringMode(const W *w) { return w->m_engineeringMode; }
    static bool passwordAccepted(const W *w) { return w->m_passwordAccepted; }
    // Forgets an accepted password, as a new run of the program would.
    static void forgetPassword(W *w) { w->m_passwordAccepted = false; }

    // Connection handling and live view: the flags the playback control
    // would set, views the product setup would build, and the window's own
    // tab and output-view operations.
    static bool frozen(const W *w) { return w->m_frozen; }
    static bool playbackRequested(const W *w) { return w->m_playbackRequested; }
    static void setPlaybackRequested(W *w, bool requested) { w->m_playbackRequested = requested; }
    static void setStreamingState(W *w, int state) { w->m_streamingState = state; }
    static void adoptPlaybackDialog(W *w, PlayBackDialog *dialog) { w->m_playbackDialog = dialog; }
    static void adoptOutputView(W *w, PexaOutputConfiguration *view) { w->m_outputViews.append(view); }
    static void deleteOutputViews(W *w) { w->deleteOutputViews(); }
    static int streamingStateOfTab(const W *w, const QString &text) { return w->streamingStateOfTab(text); }
    static void addBeamConfigurationTab(W *w) { w->addBeamConfigurationTab(); }
    static void selectTabByText(W *w, const QString &text) { w->selectTabByText(text); }
    static void removeAllTabs(W *w) { w->removeAllTabs(); }
    static void clearOutputPlots(W *w, int n) { w->clearOutputPlots(n); }
    static void resetOutputPlots(W *w, int n) { w->resetOutputPlots(n); }
    static void setOutputLedsActive(W *w, int n, bool active) { w->setOutputLedsActive(n, active); }
    static void plotOutputs(W *w, int n) { w->plotOutputs(n); }
    static void applySensorParametersToOutputs(W *w, int n) { w->applySensorParametersToOutputs(n); }
    static void saveOutputTabs(W *w, int n, Pexa2310_recording *writer) { w->saveOutputTabs(n, writer); }
    static void loadOutputTabs(W *w, int n, const QString &fileName) { w->loadOutputTabs(n, fileName); }

    // Recording, playback and parameter files.
    static PlayBackDialog *playbackDialog(W *w) { return w->m_playbackDialog; }
    static Pexa2310_playBack *playbackEngine(W *w) { return w->m_playbackEngine; }
    static bool playbackMode(const W *w) { return w->m_playbackMode; }
};

#endif // MAINWINDOWTESTACCESS_H
