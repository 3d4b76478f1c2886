// The main window: owner of the running system. Its constructor builds the
// serial thread with the protocol object, the two ring buffers, the
// processing thread, every view, dialog and tool window, and wires them
// together; its destructor takes all of it down again in a fixed order.
// Construction and shutdown: pexa2310_main.cpp; the connection table:
// pexa2310_main_connections.cpp; the slots: pexa2310_main_slots.cpp; the
// per-product setup: pexa2310_main_setup.cpp with productprofile.h;
// engineering mode, menu actions and the firmware road:
// pexa2310_main_engineering.cpp.
#ifndef PEXA2310_MAIN_H
#define PEXA2310_MAIN_H

#include <QByteArray>
#include <QList>
#include <QMainWindow>
#include <QThread>
#include <QTimer>

#include "detectionconfiguration.h"
#include "detectionenginnering.h"
#include "outputsettings.h"
#include "pexa2310_parameter.h"
#include "pexa2310_types.h"
#include "productprofile.h"

class AboutDialog;
class COMPort_Dialog;
class CommandFailureRelay;
class CorrectionDialog;
class DetectionConfiguration;
class FirmwareUpdate;
class OutputConfiguration;
class Pexa2310_DistanceTab;
class Pexa2310_EngineeringCommands;
class Pexa2310_RS232_Read;
class Pexa2310_Thread_Processing;
class Pexa2310_errorLog;
class Pexa2310_playBack;
class Pexa2310_recording;
class Pexa9150_commands;
class PexaOutputConfiguration;
class PlayBackDialog;
class QAction;
class QProgressBar;
class QShortcut;
class RawSignalConfiguration;
class SerialPortEnumerator;
class Ui_Pexa2310_main;
class amplificationDialog;
class analogSpeedMeasurement;
class fill_level;
class guiSettings;
class qRingBuffer;
class rangeDisplay;

class Pexa2310_main : public QMainWindow
{
    Q_OBJECT
public:
    explicit Pexa2310_main(QWidget *parent = nullptr);
    ~Pexa2310_main() override;

    // The pause of the shutdown that lets the serial thread finish the last
    // exchange after the live view was stopped.
    static constexpr unsigned long ShutdownPauseMs = 2000;
    // Bounded waits for the two threads at shutdown.
    static constexpr unsigned long ThreadStopWaitMs = 100;
    // How long the sensor may take to acknowledge the boot-mode command.
    static constexpr int BootModeTimeoutMs = 5000;

signals:
    void comPortInitStatus(bool);                     // declared, never emitted
    void startLiveStreamingPexa(Pexa2310_streamingState_t streamingState);  // declared, never emitted
    void signalDetectionProcessing(int detectionProcessing);
    void signalSynchronisationGuiHw(bool);
    void signalPlayBackMode(bool active);
    void signalComPortClose(bool showDialog);
    void signalComPortCloseOnly();
    void signalValidate(float, float, float, float, float);  // declared, never emitted
    void signalEngineeringMode(bool enable);
    void signalSetChannel(uchar channel);
    void signalChangeXAxis();                          // declared, never emitted
    void signalShowWechselleistung(bool enable);
    void signalShowMagicIndexValue(bool enable);
    void signalRS232EngineeringMode(bool enable);

public slots:
    void plotNewData();
    void slotCommandFailed(QByteArray command);
    void slotRecordingAborted();
    void slotSynchronisationGuiHw(bool);
    void slotSetStreamingState(int state);
    void slotSetActionChannel(ushort channel);
    void slotActionUse_channel_1(bool checked);
    void slotActionUse_channel_2(bool checked);
    void slotActionUse_channel_3(bool checked);
    void slotActionUse_channel_4(bool checked);
    void slotActionUse_channel_5(bool checked);
    void slotActionUse_channel_6(bool checked);
    void slotActionUse_channel_7(bool checked);
    void slotActionUse_channel_8(bool checked);
    void slotActionFirstStageFirmwareUpdateTriggered();
    void slotComPortConnected(bool connected, bool showDialog);
    void slotFirmwareUpdate();
    void slotCommandBootModeTimeOut();
    void slotSetupProduct(int productCode);
    void slotSetupChannel(int channel);
    void slotEnableEngineeringMode();
    void slotEnableEngineeringModeT();
    void slotEnableEngineeringModeT(bool active);
    void slotErrorLogWindow(bool checked);
    void slotStartStopLiveStreaming(bool enable);
    void on_COMPortConfiguration_Button_clicked();
    void on_Freeze_Button_clicked();
    void on_actionCOM_Port_Config_triggered();
    void on_actionQuit_triggered();
    void on_startLiveStreamingPushButton_clicked();
    void on_actionReset_Pexa_triggered();
    void on_writeEEProm_Button_clicked();
    void on_actionPEXA2310_Engineering_triggered();
    void on_actionActivate_DetectionMaximaAlgorithm_triggered();
    void on_actionOutput_Configuration_triggered();
    void on_actionFirmware_Update_triggered();
    void on_actionCorrection_triggered();
    void on_actionAmplification_triggered();
    void slotPlaybackDialogClosed();
    void on_actionChange_Baud_Rate_triggered();
    void on_tabWidget_currentChanged(int index);
    void on_actionAbout_triggered();
    void on_actionSave_configuration_to_file_triggered();
    void on_actionLoad_configuration_to_file_triggered();
    void on_actionActivate_signal_processing_debugging_triggered(bool checked);
    void on_actionActivate_Rax_Data_Broadcast_triggered(bool checked);
    void on_actionGUI_settings_triggered();
    void on_pushButton_playback_clicked();
    void on_pushButton_stop_clicked();
    void on_pushButton_record_clicked();

private:
    friend class Pexa2310_mainTestAccess;

    // Construction, in the constructor's order (pexa2310_main.cpp).
    void createViews();
    void createProcessing();
    void createDialogs();
    void createShortcuts();
    void hideEngineeringActions();
    // The connection table (pexa2310_main_connections.cpp), in its order.
    void connectObjects();
    void connectOutputDialog();
    void connectCorrectionDialog();
    void connectAmplificationDialog();
    void connectAboutWindow();
    void connectTimerFirmwareChannelsAndErrorLog();

    // Live view.
    void startLiveView();
    void stopLiveView();
    void toggleLiveView();
    // A failed command once the serial thread has done with it (see
    // CommandFailureRelay): ends a live view whose poll loop it stopped.
    void commandFailureSettled(const QByteArray &command);
    // Output-view list operation: 0 every view, n the n-th (when there is one).
    void setOutputLedsActive(int outputNumber, bool active);
    void deleteOutputViews();

    // Connection handling and live view
    // (pexa2310_main_connection.cpp, pexa2310_main_live.cpp).
    // The longest the GUI thread waits for a processed record.
    static constexpr int PlotWaitMs = 2;
    void setupAfterConnect();
    void addBeamConfigurationTab();
    void removeBeamConfigurationTab();
    // The click on channel 1 to 8; check one (0: none) and uncheck the rest.
    void useChannel(int channel, bool checked);
    void checkOnlyChannelAction(int channel);
    // The streaming state of a tab text; an unknown text ends the program.
    int streamingStateOfTab(const QString &text) const;
    QString currentTabText() const;
    // The first tab whose text equals text exactly; -1 when there is none.
    int tabIndexOfText(const QString &text) const;
    void selectTabByText(const QString &text);
    void removeAllTabs();
    // The views an output-view list operation calls (a snapshot).
    QList<PexaOutputConfiguration *> selectedOutputViews(int outputNumber) const;
    void clearOutputPlots(int outputNumber);
    void resetOutputPlots(int outputNumber);
    void plotOutputs(int outputNumber);
    void applySensorParametersToOutputs(int outputNumber);
    void saveOutputTabs(int outputNumber, Pexa2310_recording *writer);
    void loadOutputTabs(int outputNumber, const QString &fileName);
    // The current record to the views, by its type.
    void showTargetList(int outputNumber, bool measured, bool playback);
    void showOutput1Targets();
    void showRawSignal();
    void showDetectionData(bool playback);
    void showBeamData(int recordType, bool measured, bool playback);

    // Recording, playback and parameter files (pexa2310_main_recording.cpp,
    // pexa2310_main_parameterfile.cpp).
    // The playback dialog and engine with their connections, made once.
    void createPlayback();
    void saveParameterFile();
    void loadParameterFile();

    // Shutdown helpers (pexa2310_main.cpp).
    void finishRecording();
    void stopProcessingThread();
    void deletePlaybackEngine();
    void stopSerialThread();

    // Members, in the order of the window's data model.
    Ui_Pexa2310_main *ui;
    COMPort_Dialog *m_comPortDialog = nullptr;
    guiSettings *m_guiSettings = nullptr;
    Pexa2310_errorLog *m_errorLog = nullptr;
    Pexa2310_Thread_Processing *m_processing = nullptr;
    Pexa2310_RS232_Read *m_protocol = nullptr;
    CommandFailureRelay *m_failureRelay = nullptr;   // a child of m_protocol
    QThread m_serialThread;
    QTimer m_bootModeTimer;
    bool m_synchronised = false;
    qRingBuffer *m_rs232Ring = nullptr;
    qRingBuffer *m_plotRing = nullptr;
    processedData_t m_currentRecord;
    bool m_sampleBlockFilled = true;   // m_currentRecord's, by a raw or detection record
    bool m_frozen = false;
    bool m_liveView = false;
    bool m_connected = false;
    QProgressBar *m_progressBar = nullptr;
    int m_streamingState = Pexa2310_STREAMING_OFF;
    Pexa2310_parameter_t m_sensorParameters;
    bool m_engineeringMode = false;
    Pexa2310_EngineeringCommands *m_engineeringWindow = nullptr;
    OutputConfiguration *m_outputDialog = nullptr;
    CorrectionDialog *m_correctionDialog = nullptr;
    amplificationDialog *m_amplificationDialog = nullptr;
    PlayBackDialog *m_playbackDialog = nullptr;
    Pexa2310_playBack *m_playbackEngine = nullptr;
    Pexa9150_commands *m_beamWindow = nullptr;
    QList<PexaOutputConfiguration *> m_outputViews;
    QList<outputSettings> m_keptOutputSettings;
    DetectionEnginnering m_detectionEngineering;
    analogSpeedMeasurement *m_speedGauge = nullptr;
    AboutDialog *m_aboutDialog = nullptr;
    FirmwareUpdate *m_firmwareWindow = nullptr;
    Pexa2310_DistanceTab *m_distanceTab = nullptr;
    fill_level *m_fillLevel = nullptr;
    rangeDisplay *m_rangeDisplay = nullptr;
    float m_fmcwFactor = 0.0f;
    RawSignalConfiguration *m_rawSignalView = nullptr;
    DetectionConfiguration *m_detectionView = nullptr;
    bool m_playbackRequested = false;
    bool m_playbackMode = false;
    QShortcut *m_engineeringShortcut = nullptr;
    QShortcut *m_toggleShortcut = nullptr;
    bool m_recording = false;

    // The ports the COM port dialog lists.
    SerialPortEnumerator *m_portEnumerator = nullptr;

    // Product setup (pexa2310_main_setup.cpp): the thirteen setups, each
    // following its row of productprofile.cpp, and the steps they share.
    void setupProduct2310(bool speedTab);
    void setupProduct2330();
    void setupProductVandro();
    void setupProduct2340();
    void setupProduct2380();
    void setupProduct2420();
    void setupProduct2430();
    void setupProduct2440();
    void setupProduct8640(Pexa2310_product_defines_t productCode);
    void setupProduct8680(Pexa2310_product_defines_t productCode);
    void setupProduct86X0(Pexa2310_product_defines_t productCode);
    void setupProductKormo();
    void setupProduct9150();
    void runProductSetup(const ProductProfile &profile, int productCode, bool speedTab);
    void finishAfter2310(const ProductProfile &profile);
    template <class View> void keepOutputSettings();
    template <class View> void buildOutputViews(const ProductProfile &profile, int productCode);
    template <class View> void connectOutputView(View *view, const ProductProfile &profile, bool first);
    template <class View> void linkFirstOutputView(View *view, const ProductProfile &profile);
    void sendProcessingParameters(const ProductProfile &profile);
    void sendProcessingState(const ProductProfile &profile);
    void setupRawSignalView(const ProductProfile &profile, int productCode);
    void setupDetectionView(const ProductProfile &profile, int productCode);
    void linkDetectionUnits(const ProductProfile &profile);
    void addProductTabs(const ProductProfile &profile, int productCode, bool speedTab);
    void setupOutputDialog(const ProductProfile &profile, int productCode);
    void applyChannelActions(const ProductProfile &profile);
    // "Use channel 1" to "Use channel 8".
    QList<QAction *> channelActions() const;
    void applyMenuActions(const ProductProfile &profile);
    void linkBouncingSpinBoxes();
    // Playback: the recorded channel's FMCW factor for the current product.
    void applyRecordedChannelFactor(int channel);

    // The last values an FSK setup sent; the detection view's settings
    // taken at a re-setup.
    FskParameters m_fskParameters{};
    detectionParameters_t m_keptDetectionSettings{};

    // Engineering mode and menu actions (pexa2310_main_engineering.cpp).
    // True when the protocol object reports an open connection; otherwise
    // shows "COM Port is not connected" (with the information icon when
    // asked) and returns false.
    bool requireConnection(bool informationIcon);
    // The password prompt; an accepted password holds for the rest of the run.
    bool askEngineeringPassword();
    void showPasswordRefused();
    void showEngineeringOn(bool withCorrectionAndAmplification);
    void emitEngineeringModeSignals(bool enable);
    void createEngineeringWindow();
    void createFirmwareWindow();
    bool m_passwordAccepted = false;   // a password was accepted in this run
};

#endif // PEXA2310_MAIN_H
