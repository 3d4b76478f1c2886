// Pexa2310_main: the streaming state of each tab, tab changes, Freeze, and
// the dispatch of every processed record from the plot ring to the views of
// the current product, with the operations over the output-view list.
#include "pexa2310_main.h"


#include "analogspeedmeasurement.h"
#include "detectionconfiguration.h"
#include "fill_level.h"
#include "mainwindowlogging.h"
#include "pexa2310_distancetab.h"
#include "pexa2310_rs232_read.h"
#include "pexa9150_commands.h"
#include "processedrecord.h"
#include "pexaoutputconfiguration.h"
#include "qringbuffer.h"
#include "rawsignalconfiguration.h"
#include "recordaccess.h"
#include "ui_pexa2310_main.h"


namespace {

constexpr int BeamMode = -1;   // the beam window's target selection decides

// The tab texts are part of the protocol: each names what the sensor is
// polled for while the tab is shown. Compared exactly; the first match wins.
struct TabState {
    const char *text;
    int state;
};

const TabState tabStates[] = {
    {"Output 1", Pexa2310_STREAMING_TARGETLIST_OUTPUT1},
    {"Output 2", Pexa2310_STREAMING_TARGETLIST_OUTPUT2},
    {"Output 3", Pexa2310_STREAMING_TARGETLIST_OUTPUT3},
    {"Detection", Pexa2310_STREAMING_DETECTION_DATA},
    {"Raw Signals", Pexa2310_STREAMING_RAW_IQ},
    {"Histogramm", Pexa2310_STREAMING_TARGETLIST_OUTPUT1},
    {"Beam Configuration", BeamMode},
    {"LCD Display", Pexa2310_STREAMING_RANGE_LIST},
    {"Speed Measurement", Pexa2310_STREAMING_TARGETLIST_OUTPUT1},
    {"Fill Level", Pexa2310_STREAMING_TARGETLIST_OUTPUT1},
    {"Distance", Pexa2310_STREAMING_TARGETLIST_OUTPUT1},
    {"History", Pexa2310_STREAMING_TARGETLIST_OUTPUT1},
};

bool isOneOf(const QString &text, std::initializer_list<const char *> texts)
{
    for (const char *t : texts)
        if (text == QLatin1String(t))
            return true;
    return false;
}

} // namespace

// --- Tabs and the streaming state --------------------------------------------

int Pexa2310_main::streamingStateOfTab(const QString &text) const
{
    for (const TabState &row : tabStates) {
        if (text == QLatin1String(row.text))
            return row.state == BeamMode ? m_beamWindow->targetListMode() : row.state;
    }
    // Only a product setup that adds a tab with a new text gets here.
    qFatal("Adapt tab names inside this function");
}

QString Pexa2310_main::currentTabText() const
{
    return ui->tabWidget->tabText(ui->tabWidget->currentIndex());
}

void Pexa2310_main::on_tabWidget_currentChanged(int index)
{
    if (index < 0)
        return;
    // A recording is drawn whatever tab is shown.
    if (m_streamingState == Pexa2310_STREAMING_PLAYBACK)
        return;
    const QString text = ui->tabWidget->tabText(index);
    const int state = streamingStateOfTab(text);
    if (m_connected && text == QLatin1String("Beam Configuration"))
        m_protocol->command_stopAcquisition();
    slotSetStreamingState(state);
}

int Pexa2310_main::tabIndexOfText(const QString &text) const
{
    for (int i = 0; i < ui->tabWidget->count(); ++i)
        if (ui->tabWidget->tabText(i) == text)
            return i;
    return -1;
}

void Pexa2310_main::selectTabByText(const QString &text)
{
    const int index = tabIndexOfText(text);
    if (index >= 0)
        ui->tabWidget->setCurrentIndex(index);
}

void Pexa2310_main::removeAllTabs()
{
    while (ui->tabWidget->count() > 0)
        ui->tabWidget->removeTab(0);
}

void Pexa2310_main::on_Freeze_Button_clicked()
{
    // Streaming goes on while frozen; plotNewData drops what arrives.
    if (m_frozen) {
        m_frozen = false;
        ui->Freeze_Button->setText(QStringLiteral("Freeze..."));
    } else {
        setOutputLedsActive(0, false);
        m_frozen = true;
        ui->Freeze_Button->setText(QStringLiteral("Run..."));
    }
}

// --- Output-view list ------------------------------------------------------------

QList<PexaOutputConfiguration *> Pexa2310_main::selectedOutputViews(int outputNumber) const
{
    if (outputNumber == 0)
        return m_outputViews;
    if (outputNumber >= 1 && outputNumber <= m_outputViews.size())
        return {m_outputViews.at(outputNumber - 1)};
    return {};
}

void Pexa2310_main::clearOutputPlots(int outputNumber)
{
    for (PexaOutputConfiguration *view : selectedOutputViews(outputNumber))
        view->clearOutputPlot();
}

void Pexa2310_main::resetOutputPlots(int outputNumber)
{
    for (PexaOutputConfiguration *view : selectedOutputViews(outputNumber))
        view->resetOutputPlot();
}

void Pexa2310_main::plotOutputs(int outputNumber)
{
    for (PexaOutputConfiguration *view : selectedOutputViews(outputNumber)) {
        view->clearOutputPlot();
        view->plotData(&m_currentRecord);
    }
}

void Pexa2310_main::applySensorParametersToOutputs(int outputNumber)
{
    for (PexaOutputConfiguration *view : selectedOutputViews(outputNumber))
        view->applyOutputParameters(&m_sensorParameters);
}

void Pexa2310_main::saveOutputTabs(int outputNumber, Pexa2310_recording *writer)
{
    for (PexaOutputConfiguration *view : selectedOutputViews(outputNumber))
        view->writeParameters(writer);
}

void Pexa2310_main::loadOutputTabs(int outputNumber, const QString &fileName)
{
    for (PexaOutputConfiguration *view : selectedOutputViews(outputNumber))
        view->loadParameterFile(fileName);
}

// --- Record dispatch ----------------------------------------------------------------

void Pexa2310_main::plotNewData()
{
    if (!m_plotRing->waitForDataTimeout(PlotWaitMs)) {
        qCDebug(lcMainWindow) << "Error ringbuffer processing, timeout occured";
        return;
    }
    // Records go in whole; a short one would leave this record half old.
    if (!takeProcessedRecord(*m_plotRing, m_currentRecord, m_sampleBlockFilled)) {
        qCDebug(lcMainWindow) << "Error ringbuffer processing, not enough data";
        m_plotRing->clear();
        return;
    }
    if (m_frozen)
        return;

    const int type = int(m_currentRecord.recordType);
    const bool playback = m_streamingState == Pexa2310_STREAMING_PLAYBACK;
    if (!playback && type != m_streamingState) {
        // This record and the rest of the ring belong to a state that was left.
        m_plotRing->clear();
        return;
    }

    const bool measured = m_currentRecord.flagWord == 0;
    switch (type) {
    case Pexa2310_STREAMING_TARGETLIST_UNFILTERED:
        if (measured)
            plotOutputs(0);
        else
            resetOutputPlots(0);
        break;
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT1:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT2:
    case Pexa2310_STREAMING_TARGETLIST_OUTPUT3:
        showTargetList(type, measured, playback);
        break;
    case Pexa2310_STREAMING_RAW_IQ:
        showRawSignal();
        break;
    case Pexa2310_STREAMING_DETECTION_DATA:
        showDetectionData(playback);
        break;
    case Pexa2310_STREAMING_BEAM_VELOCITY:
    case Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY:
    case Pexa2310_STREAMING_BEAM_TARGETS:
    case Pexa2310_STREAMING_BEAM_TARGETS_ROTATION:
        showBeamData(type, measured, playback);
        break;
    default:
        break;
    }
}

void Pexa2310_main::showTargetList(int outputNumber, bool measured, bool playback)
{
    if (!measured) {
        resetOutputPlots(outputNumber);
        return;
    }
    if (!playback) {
        if (outputNumber == 1)
            showOutput1Targets();
        plotOutputs(outputNumber);
        return;
    }
    m_rawSignalView->clearFirstPlot();
    m_detectionView->clearPlotData();
    if (isOneOf(currentTabText(), {"Raw Signals", "Detection"}))
        selectTabByText(QStringLiteral("Output %1").arg(outputNumber));
    if (outputNumber == 1)
        showOutput1Targets();
    plotOutputs(0);
}

void Pexa2310_main::showOutput1Targets()
{
    const uint32_t count = viewkit::nrOfOutputTargets(m_currentRecord, 1);
    tp_target_list_t *targets = viewkit::outputTargetList(m_currentRecord, 1);
    m_speedGauge->setNewSpeedValue(count, targets);
    m_fillLevel->setFillLevel(count, targets);
    m_distanceTab->addTargetList(count, targets);
}

void Pexa2310_main::showRawSignal()
{
    m_rawSignalView->addDataFirstPlot(m_currentRecord);
    plotOutputs(0);
    m_detectionView->addDataDetection(1, m_currentRecord);
    const uint32_t count = viewkit::nrOfOutputTargets(m_currentRecord, 1);
    tp_target_list_t *targets = viewkit::outputTargetList(m_currentRecord, 1);
    m_speedGauge->setNewSpeedValue(count, targets);
    m_fillLevel->setFillLevel(count, targets);
}

void Pexa2310_main::showDetectionData(bool playback)
{
    if (playback) {
        clearOutputPlots(0);
        m_rawSignalView->clearFirstPlot();
        if (isOneOf(currentTabText(), {"Raw Signals", "Output 1", "Output 2", "Output 3"}))
            selectTabByText(QStringLiteral("Detection"));
    }
    m_detectionView->addDataDetection(1, m_currentRecord);
}

void Pexa2310_main::showBeamData(int recordType, bool measured, bool playback)
{
    if (!measured) {
        m_beamWindow->replotSpeedMeasurement();
        return;
    }
    if (playback) {
        clearOutputPlots(0);
        m_rawSignalView->clearFirstPlot();
        m_detectionView->clearPlotData();
        const QString tab = currentTabText();
        if (isOneOf(tab, {"Raw Signals", "Detection"}) || tab.contains(QLatin1String("Output")))
            selectTabByText(QStringLiteral("Beam Configuration"));
    }
    // The record's beam part is laid out as a streamingBeam_t.
    m_beamWindow->plotBeamData(reinterpret_cast<const streamingBeam_t *>(&m_currentRecord.beamRecordType),
                               recordType);
}
