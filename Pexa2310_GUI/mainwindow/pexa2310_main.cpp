// Pexa2310_main: construction of the running system and its shutdown, both
// in a fixed order. Nothing is deleted while a thread can still reach it, and
// no running thread (or object living in one) is ever deleted.
#include "pexa2310_main.h"

#include "aboutdialog.h"
#include "amplificationdialog.h"
#include "analogspeedmeasurement.h"
#include "commandfailurerelay.h"
#include "comport_dialog.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "fill_level.h"
#include "firmwareupdate.h"
#include "frameclock.h"
#include "guisettings.h"
#include "guiversion.h"
#include "mainwindowlogging.h"
#include "outputconfiguration.h"
#include "pexa2310_distancetab.h"
#include "pexa2310_engineeringcommands.h"
#include "pexa2310_errorlog.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_playback.h"
#include "pexa2310_rs232_read.h"
#include "pexa2310_thread_processing.h"
#include "pexa9150_commands.h"
#include "pexaoutputconfiguration.h"
#include "pexapictures.h"
#include "playbackdialog.h"
#include "qringbuffer.h"
#include "rangedisplay.h"
#include "rawsignalconfiguration.h"
#include "systemserialportenumerator.h"
#include "threadhandover.h"
#include "ui_pexa2310_main.h"

#include <QIcon>
#include <QProgressBar>
#include <QShortcut>

#include <cstring>

// The button pictures are compiled into this static library; without a
// reference the linker drops them. Must stay outside any namespace.
static void initMainWindowPictures()
{
    Q_INIT_RESOURCE(mainwindow);
}

Pexa2310_main::Pexa2310_main(QWidget *parent)
    : QMainWindow(parent),
      ui(new Ui_Pexa2310_main)
{
    // 1. The form object, the serial thread and the boot-mode timer exist;
    //    every pointer is null and the detection engineering widget is built.
    initMainWindowPictures();
    pexaInitPictures();
    m_serialThread.setObjectName(QStringLiteral("Pexa2310 serial"));

    // 2., 3. The form, the title with the version, the icon.
    ui->setupUi(this);
    viewkit::FrameClock::instance().paceWindow(this);   // live read-outs repaint once a frame
    setWindowTitle(pexaGuiTitle());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/Pexa.ico")));

    // 4. Off, nothing synchronised, nothing recorded; an empty record.
    m_streamingState = Pexa2310_STREAMING_OFF;
    std::memset(&m_currentRecord, 0, sizeof m_currentRecord);
    std::memset(&m_sensorParameters, 0, sizeof m_sensorParameters);

    // 5. Busy indicator: idle is range 0..1, busy 0..0.
    m_progressBar = new QProgressBar(ui->statusBar);
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 1);
    m_progressBar->setMaximumSize(150, 15);
    ui->statusBar->addPermanentWidget(m_progressBar);

    // 6. Five raw records on the RS232 side, five processed ones for plotting.
    m_rs232Ring = new qRingBuffer(Pexa2310_RS232_RING_CAPACITY);
    m_plotRing = new qRingBuffer(Pexa2310_PLOT_RING_CAPACITY);

    // 7., 8. The serial thread with the protocol object in it.
    startThreadAndWait(m_serialThread, QThread::HighPriority);
    m_protocol = new Pexa2310_RS232_Read(m_rs232Ring, &m_serialThread);
    m_failureRelay = new CommandFailureRelay(m_protocol);   // goes along as a child
    m_protocol->moveToThread(&m_serialThread);

    // 9., 10.
    createViews();
    createProcessing();

    // 11. Engineering stays hidden until it is switched on.
    ui->menuEngineering->menuAction()->setVisible(false);

    // 12. Every shared type by the name the signal signatures use.
    registerLinkMetaTypes();

    // 13. Nothing to start before a connection.
    ui->startLiveStreamingPushButton->setText(QStringLiteral("Start Live Stream"));
    ui->startLiveStreamingPushButton->setEnabled(false);
    ui->Freeze_Button->setEnabled(false);
    ui->pushButton_record->setEnabled(false);

    // 14., 15.
    connectObjects();
    ui->tabWidget->setCurrentIndex(0);

    // 16., 17.
    createDialogs();
    m_bootModeTimer.setInterval(BootModeTimeoutMs);
    m_bootModeTimer.setTimerType(Qt::PreciseTimer);   // a coarse one may fire 5 % early
    connectTimerFirmwareChannelsAndErrorLog();

    // 18., 19.
    createShortcuts();
    hideEngineeringActions();
}

void Pexa2310_main::createViews()
{
    m_portEnumerator = new SystemSerialPortEnumerator;
    m_comPortDialog = new COMPort_Dialog(nullptr, m_portEnumerator);
    m_guiSettings = new guiSettings(nullptr);
    m_beamWindow = new Pexa9150_commands(m_protocol);
    m_speedGauge = new analogSpeedMeasurement(nullptr);
    m_distanceTab = new Pexa2310_DistanceTab(nullptr);
    m_rawSignalView = new RawSignalConfiguration(nullptr);
    m_detectionView = new DetectionConfiguration(m_protocol);
    m_fillLevel = new fill_level(nullptr);
    m_rangeDisplay = new rangeDisplay(m_protocol);
    m_errorLog = new Pexa2310_errorLog(m_protocol);
}

void Pexa2310_main::createProcessing()
{
    m_processing = new Pexa2310_Thread_Processing(nullptr, m_rs232Ring, m_plotRing, m_detectionView);
    m_processing->start(QThread::InheritPriority);
}

void Pexa2310_main::createDialogs()
{
    m_outputDialog = new OutputConfiguration(m_protocol);
    connectOutputDialog();
    m_correctionDialog = new CorrectionDialog(m_protocol);
    connectCorrectionDialog();
    m_amplificationDialog = new amplificationDialog(m_protocol);
    connectAmplificationDialog();
    m_aboutDialog = new AboutDialog(m_protocol);
    connectAboutWindow();
}

void Pexa2310_main::createShortcuts()
{
    // Application-wide: they work from every window of the program.
    m_engineeringShortcut = new QShortcut(QKeySequence(tr("Ctrl+Alt+I")), this);
    m_engineeringShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_engineeringShortcut, &QShortcut::activated, this,
            qOverload<>(&Pexa2310_main::slotEnableEngineeringMode));

    m_toggleShortcut = new QShortcut(QKeySequence(tr("Ctrl+Alt+T")), this);
    m_toggleShortcut->setContext(Qt::ApplicationShortcut);
    connect(m_toggleShortcut, &QShortcut::activated, this,
            qOverload<>(&Pexa2310_main::slotEnableEngineeringModeT));
}

void Pexa2310_main::hideEngineeringActions()
{
    QAction *const hidden[] = {
        ui->actionAmplification, ui->actionOutput_Configuration, ui->actionCorrection,
        ui->actionReset_Pexa, ui->actionWrite_all_Params,
    };
    for (QAction *action : hidden)
        action->setVisible(false);
    const QList<QAction *> channels = channelActions();
    for (QAction *action : channels)
        action->setVisible(false);
}

// --- Shutdown ---------------------------------------------------------------

Pexa2310_main::~Pexa2310_main()
{
    // 1., 2. Streaming off, and time for the serial thread's last exchange.
    stopLiveView();
    finishRecording();
    QThread::msleep(ShutdownPauseMs);

    // 3. The windows; queued signals to them are dropped from now on.
    delete m_comPortDialog;
    m_comPortDialog = nullptr;
    delete m_portEnumerator;
    m_portEnumerator = nullptr;
    delete m_guiSettings;
    m_guiSettings = nullptr;
    delete m_engineeringWindow;
    m_engineeringWindow = nullptr;
    delete m_outputDialog;
    m_outputDialog = nullptr;
    delete m_correctionDialog;
    m_correctionDialog = nullptr;
    delete m_amplificationDialog;
    m_amplificationDialog = nullptr;
    delete m_playbackDialog;
    m_playbackDialog = nullptr;
    deletePlaybackEngine();
    delete m_aboutDialog;
    m_aboutDialog = nullptr;
    delete m_firmwareWindow;
    m_firmwareWindow = nullptr;
    delete m_beamWindow;
    m_beamWindow = nullptr;
    deleteOutputViews();
    delete m_speedGauge;
    m_speedGauge = nullptr;
    delete m_distanceTab;
    m_distanceTab = nullptr;
    delete m_fillLevel;
    m_fillLevel = nullptr;
    // It holds the protocol object and reads its error buffer when shown.
    delete m_errorLog;
    m_errorLog = nullptr;

    // 4., 5. Both threads end before anything they use goes.
    stopProcessingThread();
    stopSerialThread();

    // 7. The rest. The processing and protocol objects hold the ring
    //    buffers (the processing object wakes the RS232 ring once more on
    //    deletion), so both go before the rings.
    delete m_rawSignalView;
    m_rawSignalView = nullptr;
    delete m_detectionView;
    m_detectionView = nullptr;
    delete m_rangeDisplay;
    m_rangeDisplay = nullptr;
    delete m_processing;
    m_processing = nullptr;
    delete m_protocol;
    m_protocol = nullptr;
    delete m_rs232Ring;
    m_rs232Ring = nullptr;
    delete m_plotRing;
    m_plotRing = nullptr;
    delete ui;
    ui = nullptr;
    // 8. The members held by value end with the window.
}

void Pexa2310_main::finishRecording()
{
    // A recording still running is closed into a complete log and placed
    // where the user chooses, as the stop button would.
    if (!m_recording)
        return;
    m_recording = false;
    m_processing->setRecordingActive(false);
}

void Pexa2310_main::stopProcessingThread()
{
    m_processing->stop();
    if (!m_processing->wait(ThreadStopWaitMs)) {
        qCDebug(lcMainWindow) << "Error finishing processing Thread";
        m_processing->wait();   // one frame at most; never delete it running
    }
}

void Pexa2310_main::deletePlaybackEngine()
{
    // The engine and its timer live in the serial thread: they are stopped
    // and deleted there, while that thread still runs.
    if (!m_playbackEngine)
        return;
    Pexa2310_playBack *engine = m_playbackEngine;
    m_playbackEngine = nullptr;
    runInThreadAndWait(m_protocol, [engine] { delete engine; });
}

void Pexa2310_main::stopSerialThread()
{
    // The protocol object (port, timers, queue) is handed back to this
    // thread from its own, so it can be deleted here after its thread ended.
    QThread *gui = QThread::currentThread();
    Pexa2310_RS232_Read *protocol = m_protocol;
    if (protocol->thread() == &m_serialThread && m_serialThread.isRunning())
        runInThreadAndWait(protocol, [protocol, gui] { protocol->moveToThread(gui); });
    // Quit from inside (a wake-up written from here could meet the thread
    // closing its event loop); a sleep of the link at most, never terminated.
    quitThreadAndWait(m_serialThread, ThreadStopWaitMs,
                      [] { qCDebug(lcMainWindow) << "Error finishing RS232 Thread"; });
}
