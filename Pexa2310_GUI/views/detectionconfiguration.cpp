// The detection view (see detectionconfiguration.h): construction, the plot,
// records, the change dispatch and the delayed sensor write, the direct
// sensor actions, read-backs, engineering mode and the mouse. The per-model
// setups and the x axis are in detectionconfiguration_setup.cpp, the
// parameter-file section in detectionconfiguration_section.cpp.
#include "detectionconfiguration.h"

#include "detectioncontrols.h"
#include "pexa2310_rs232_read.h"
#include "plotinteraction.h"
#include "recordaccess.h"
#include "sensorgroups.h"
#include "ui_detectionconfiguration.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>
#include <cmath>

using SensorGroups::isOneOf;

namespace {

// Milliseconds the controls must rest before changed values go to the sensor; each further change
// starts the wait again.
constexpr int SensorWriteDelayMs = 500;

// An axis bound as the plot record keeps it: truncated, within int.
int truncatedBound(double value)
{
    // True for NaN alone, which has to be caught here: clamp would hand it through, and converting
    // it to int is undefined.
    if (!(value == value))
        return 0;
    // Infinite and huge bounds end at the int limits; 12.9 becomes 12 and -12.9 becomes -12.
    return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

// The products whose records carry spectrum and threshold in pair B.
bool usesPairB(int code)
{
    return isOneOf(code, {Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670, Pexa_8680, Pexa_8710, Pexa_8830});
}

// Products whose plot keeps its x bound whatever N a record has.
bool keepsPlotBound(int code)
{
    // For other products addDataDetection rebuilds the plot when the sample count changes, which
    // also resets both axis ranges.
    return isOneOf(code, {Pexa_2340, Pexa_2390, Pexa_2420, Pexa_2430, Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660,
                          Pexa_8670, Pexa_8680, Pexa_8710, Pexa_8830});
}

// The range models that show half the spectrum outside engineering mode.
bool halfSpectrum(int code)
{
    return isOneOf(code, {Pexa_2340, Pexa_2420, Pexa_2430});
}

// The sensor's product code (not the view's) that has a second receive FFT.
bool hasFftRx2(int sensorCode)
{
    return isOneOf(sensorCode,
                   {Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670, Pexa_8680, Pexa_8710, Pexa_8830});
}

bool offersXAxisMenu(int code)
{
    return isOneOf(code, {Pexa_2340, Pexa_2420, Pexa_2430, Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670,
                          Pexa_8710, Pexa_8830});
}

// The magic index: the element of the ascending spectrum at 0.8 N.
int magicIndexFor(uint32_t n)
{
    // 0.8 N rounded to the nearest integer: 128 gives 102.4 and so 102, 256 gives 204.8 and so
    // 205. Any other count gives -1, which showMagicIndex has to replace before it indexes.
    switch (n) {
    case 128: return 102;
    case 256: return 205;
    case 512: return 410;
    case 1024: return 819;
    case 2048: return 1638;
    default: return -1;
    }
}

// Ascending with NaN last: a strict weak order even for such values.
bool ascendingNanLast(float32_t a, float32_t b)
{
    // With plain < a NaN would count as equivalent to every number, which breaks the order
    // std::nth_element requires. Here a number comes before NaN, and neither of two NaN comes
    // before the other.
    if (std::isnan(b))
        return !std::isnan(a);
    return a < b;
}

// count points into graph (none when null): over the last record's in
// place when it holds as many, so that a record allocates nothing. The
// keys ascend.
template <class Key, class Value>
void setPoints(QCPGraph *graph, int count, Key key, Value value)
{
    if (!graph)
        return;
    QCPGraphDataContainer &data = *graph->data();
    // The first record and any change of the count build a new set. The argument true tells
    // QCustomPlot that the points are sorted already, so it does not sort them; descending keys
    // would break its lookups.
    if (data.size() != count) {
        QVector<QCPGraphData> points(count);
        for (int i = 0; i < count; ++i)
            points[i] = QCPGraphData(key(i), value(i));
        data.set(points, true);
        return;
    }
    // Keys are overwritten in place without a new sort, so they must ascend here too.
    int i = 0;
    for (QCPGraphData &point : data) {
        point.key = key(i);
        point.value = value(i);
        ++i;
    }
}

// The parameter group a control belongs to. None stands for a name that matches no pattern; such a
// change sets no flag and emits no signal.
enum class Dispatch { LineFilter1, LineFilter2, Alpha, Beta, MarginLeft, MarginRight, Offset, Bins, None };

// Object-name patterns in the order they are tried: the whole name, case-sensitive.
Dispatch dispatchOf(const QString &name)
{
    // Built at the first call and kept, so that a moving slider does not rebuild the table at each
    // step.
    static const QList<QPair<QRegularExpression, Dispatch>> patterns = [] {
        const QPair<const char *, Dispatch> rows[] = {
            {".*[lL]ineFilter1.*", Dispatch::LineFilter1}, {".*[lL]ineFilter2.*", Dispatch::LineFilter2},
            {".*thldAlpha.*", Dispatch::Alpha},             {".*thldBeta.*", Dispatch::Beta},
            {".*thldMarginLeft.*", Dispatch::MarginLeft},   {".*thldMarginRight.*", Dispatch::MarginRight},
            {".*thldOffset.*", Dispatch::Offset},           {".*thldBins.*", Dispatch::Bins},
        };
        QList<QPair<QRegularExpression, Dispatch>> list;
        for (const auto &row : rows)
            list.append({QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(row.first))),
                         row.second});
        return list;
    }();
    // The first match wins. One pattern covers all controls of a group: LineFilter1spinBox,
    // lineFilter1_checkBox and lineFilter1_OffsetSpinBox all give LineFilter1.
    for (const auto &p : patterns) {
        if (p.first.match(name).hasMatch())
            return p.second;
    }
    return Dispatch::None;
}

// Shows a value in a slider and its spin box without side effects. Blocking cuts the coupling
// between the two as well, hence both are set here; without it the spin box would report to
// slotDetectionValueChanged, and a value just read from the sensor would be scheduled for writing
// back.
void setRow(QSlider *slider, QSpinBox *box, int value)
{
    const QSignalBlocker a(slider);
    const QSignalBlocker b(box);
    slider->setValue(value);
    box->setValue(value);
}

// The same for a box without a slider: its valueChanged handler must not send a value that was
// read from the sensor back to it.
void setBlocked(QSpinBox *box, int value)
{
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

} // namespace

int DetectionConfiguration::wholeDb(float32_t value)
{
    // Non-finite values show as 0. The clamp keeps the rounded result well within int; halves
    // round away from zero, so 2.5 gives 3 and -2.5 gives -3.
    if (!std::isfinite(value))
        return 0;
    return int(std::lround(std::clamp(value, -1.0e6f, 1.0e6f)));
}

// Wires the controls and prepares the plots, which hold no graphs until setupDetectionplot adds
// them. The protocol object is not owned and may be null: the code here tests it before each use,
// directly or through connected().
DetectionConfiguration::DetectionConfiguration(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), ui(new Ui_DetectionConfiguration), m_protocol(protocol)
{
    ui->setupUi(this);
    // Only the beta and margin-left rows, the line filters and the count
    // are there until a mode or model shows more.
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->label_thlAlpha, ui->slider_thldAlpha, ui->spinBox_thldAlpha, ui->label_thldBins,
             ui->label_thldMarginRight, ui->label_thldOffset, ui->slider_thldMarginRight,
             ui->spinBox_thldMarginRight, ui->spinBox_thldBins, ui->spinBox_thldOffset, ui->checkBox_FFT_Rx2,
             ui->label_FFT_Rx2, ui->groupBoxEnvelope, ui->groupBoxBiasThreshold})
        w->hide();
    // Disabled for the user alone: slotGetThldPara0 and slotGetThldPara4 still set these boxes.
    ui->spinBoxBin0->setEnabled(false);
    ui->spinBoxThld4->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ui->spinBox_thldAlgorithm, ui->spinBox_thldDetectionType, ui->spinBox_thldWindowInterval,
             ui->label_thldAlgorithm, ui->label_thldDetectionType, ui->label_thldWindowInterval})
        w->hide();

    // One record per plot, in the order findChildren returns them. The spectrum goes to the first,
    // m_plots.first().
    for (QCustomPlot *plot : findChildren<QCustomPlot *>()) {
        plot->xAxis->setRangeLower(0);
        plot->yAxis->setRangeLower(0);
        PlotRecord record;
        record.plot = plot;
        plot->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(plot, &QWidget::customContextMenuRequested, this, &DetectionConfiguration::contextMenuRequest);
        connect(plot, &QCustomPlot::mousePress, this, &DetectionConfiguration::slotMousePress);
        connect(plot, &QCustomPlot::mouseWheel, this, &DetectionConfiguration::slotMouseWheel);
        connect(plot, &QCustomPlot::selectionChangedByUser, this, &DetectionConfiguration::slotSelectionChanged);
        connect(plot, &QCustomPlot::mouseDoubleClick, this, &DetectionConfiguration::slotMouseDoubleClick);
        // The top and right axes take over each range change of the bottom and left ones, so the
        // frame stays in step while the user drags or zooms.
        connect(plot->xAxis, QOverload<const QCPRange &>::of(&QCPAxis::rangeChanged), plot->xAxis2,
                QOverload<const QCPRange &>::of(&QCPAxis::setRange));
        connect(plot->yAxis, QOverload<const QCPRange &>::of(&QCPAxis::rangeChanged), plot->yAxis2,
                QOverload<const QCPRange &>::of(&QCPAxis::setRange));
        // The text belongs to the plot and is kept in its record, because addDataDetection shows
        // or hides it with each data record.
        record.clipping = viewkit::addClippingText(plot, font());
        m_plots.append(record);
    }

    connect(&m_sensorWriteTimer, &QTimer::timeout, this, &DetectionConfiguration::slotSetNewFilterValue);

    // Slider and spin box follow each other; the slider's range bounds both.
    for (const detectioncontrols::SliderPair &pair : detectioncontrols::sliderPairs()) {
        auto *slider = findChild<QSlider *>(QLatin1String(pair.slider));
        auto *box = findChild<QSpinBox *>(QLatin1String(pair.spinBox));
        // The two connections cannot chase each other endlessly, since Qt emits valueChanged only
        // when the value really changes.
        connect(slider, &QSlider::valueChanged, box, &QSpinBox::setValue);
        connect(box, QOverload<int>::of(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    }
    // Only the spin boxes report: a slider move reaches the view through its box.
    for (const QString &name : detectioncontrols::dispatchedControls()) {
        // A spin box reports its value, a checkable group box its check mark. A name that is
        // neither in the form is passed over.
        if (auto *box = findChild<QSpinBox *>(name))
            connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                    &DetectionConfiguration::slotDetectionValueChanged);
        else if (auto *group = findChild<QGroupBox *>(name))
            connect(group, &QGroupBox::toggled, this, &DetectionConfiguration::slotDetectionValueChanged);
    }

    // Pens by graph number modulo 8: graph 0, the spectrum, is blue and graph 1, the threshold,
    // green; a ninth graph would be blue again.
    const Qt::GlobalColor colours[] = {Qt::blue,     Qt::green,     Qt::red,     Qt::cyan,
                                       Qt::darkBlue, Qt::darkGreen, Qt::darkRed, Qt::darkCyan};
    for (int i = 0; i < 8; ++i)
        m_pens.insert(i, QPen(colours[i]));
    m_productCode = -1;

    if (!m_plots.isEmpty()) {
        QCustomPlot *plot = m_plots.first().plot;
        // The plot takes ownership of the item, so it is not deleted by this class.
        m_magicIndex = new QCPItemText(plot);
        m_magicIndex->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Coordinates as fractions of the axis rect keep the text in the top left corner while the
        // axes are dragged or zoomed.
        m_magicIndex->position->setType(QCPItemPosition::ptAxisRectRatio);
        m_magicIndex->position->setCoords(0.01, 0.01);
        m_magicIndex->setText(QStringLiteral("MagicIndexValue: "));
        m_magicIndex->setFont(QFont(font().family(), 10));
        m_magicIndex->setVisible(false);
    }
    // Room up front, so that showMagicIndex can copy a spectrum of up to MaxSamples values without
    // allocating at each record.
    m_sorted.reserve(viewkit::MaxSamples);
}

DetectionConfiguration::~DetectionConfiguration()
{
    delete ui;
}

// A missing protocol object counts as not connected, so once this returns true the callers may use
// m_protocol without testing it.
bool DetectionConfiguration::connected() const
{
    return m_protocol && m_protocol->comPortConnected.load();
}

// --- Plot --------------------------------------------------------------------

void DetectionConfiguration::setupDetectionplot(PlotRecord &record, int graphCount, const QStringList &graphNames,
                                                bool firstAsImpulses, double xLower, double xUpper, double yUpper)
{
    QCustomPlot *plot = record.plot;
    record.graphCount = graphCount;
    // addDataDetection passes the record's own list by reference; the names are then equal and
    // nothing is assigned.
    if (record.graphNames != graphNames)
        record.graphNames = graphNames;
    // addDataDetection compares this bound with a record's sample count to see whether the plot
    // must be rebuilt, and on the bins axis it limits the number of points drawn.
    record.xUpper = truncatedBound(xUpper);
    plot->xAxis->setRangeLower(xLower);
    plot->xAxis->setRangeUpper(xUpper);
    // From here on graphNames.at(i) relies on one name per graph. On a mismatch the old graphs
    // stay, while the bounds above are already stored.
    if (graphCount != graphNames.size()) {
        qDebug() << "Error setupDetectionplot()";
        return;
    }

    plot->clearGraphs();
    plot->legend->clearItems();
    for (int i = 0; i < graphCount; ++i) {
        QCPGraph *graph = plot->addGraph(plot->xAxis, plot->yAxis);
        graph->setPen(m_pens.value(i % 8));
        graph->setLineStyle(i == 0 && firstAsImpulses ? QCPGraph::lsImpulse : QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        graph->setName(graphNames.at(i));
        graph->addToLegend();
    }

    plot->setVisible(true);
    plot->legend->setVisible(true);
    // The title is made once: a new row 0 moves the axis rect down, and inserting one at each
    // setup would pile up empty rows.
    if (!record.title) {
        plot->plotLayout()->insertRow(0);
        record.title = new QCPTextElement(plot, QStringLiteral("Detection"));
        plot->plotLayout()->addElement(0, 0, record.title);
    } else {
        record.title->setText(QStringLiteral("Detection"));
    }
    // A unit text other than these two leaves the axis label as it was.
    if (m_bins)
        plot->xAxis->setLabel(QStringLiteral("Bins"));
    else if (m_unit == QLatin1String("m"))
        plot->xAxis->setLabel(QStringLiteral("Meter"));
    else if (m_unit == QLatin1String("ft"))
        plot->xAxis->setLabel(QStringLiteral("Feet"));
    plot->yAxis->setLabel(QStringLiteral("Amplitude"));

    plot->xAxis->setRange(xLower, xUpper);
    plot->yAxis->setRange(0, yUpper);
    plot->axisRect()->setupFullAxesBox(false);   // the constructor already couples the ranges
    plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    plot->legend->setSelectableParts(QCPLegend::spLegendBox | QCPLegend::spItems);
    // Axes can be selected so that slotMousePress and slotMouseWheel can limit dragging and
    // zooming to the chosen one.
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);
    viewkit::queueReplot(plot);
}

// The order of the two names is what addDataDetection relies on: graph 0 is the spectrum, drawn as
// impulses, graph 1 the threshold. The amplitude axis starts with 0 to 120 here, and with 0 to 100
// when a record forces the rebuild.
void DetectionConfiguration::setupSpectrumPlot(double xLower, double xUpper)
{
    if (m_plots.isEmpty())
        return;
    setupDetectionplot(m_plots.first(), 2, {QStringLiteral("FFT Magnitude"), QStringLiteral("Threshold")}, true,
                       xLower, xUpper, 120);
}

void DetectionConfiguration::clearPlotData()
{
    clearGraphData(1);
}

// The plot stays hidden until setupDetectionplot adds graphs and shows it again. A record drawn
// before that finds no graphs, and setPoints passes over a null one.
void DetectionConfiguration::removeGraphs()
{
    if (m_plots.isEmpty())
        return;
    m_plots.first().plot->clearGraphs();
    m_plots.first().plot->hide();
}

// n counts plots from 1, so 1 means m_plots[0]; 0 or a number past the end does nothing. The
// graphs keep their pens and names and lose their points, and no redraw is requested here.
void DetectionConfiguration::clearGraphData(int n)
{
    if (n < 1 || n > m_plots.size())
        return;
    QCustomPlot *plot = m_plots.at(n - 1).plot;
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
}

void DetectionConfiguration::setOptionalControlsVisible(bool visible)
{
    ui->label_thldMarginLeft->setVisible(visible);
    ui->slider_thldMarginLeft->setVisible(visible);
    ui->spinBox_thldMarginLeft->setVisible(visible);
}

// --- Records -----------------------------------------------------------------

void DetectionConfiguration::showMagicIndex(const float32_t *spectrum, uint32_t n)
{
    int index = magicIndexFor(n);
    // An unlisted count falls back to index 0, the smallest value. A count of 0 has no element at
    // all, hence the return before the sort.
    if (index < 0) {
        qDebug() << "ERROR: calculating magic_index_value. nrOfSamples out auf range";
        index = 0;
    }
    if (n == 0)
        return;   // no value to show
    // A copy, because nth_element reorders its input and addDataDetection still has to draw the
    // spectrum in bin order.
    m_sorted.assign(spectrum, spectrum + n);
    // The element a full ascending sort puts at index.
    std::nth_element(m_sorted.begin(), m_sorted.begin() + index, m_sorted.end(), ascendingNanLast);
    if (m_magicIndex)
        m_magicIndex->setText(QStringLiteral("MagicIndexValue: ")
                              + QString::number(double(m_sorted[size_t(index)]), 'g', 6));
}

// Takes one data record: updates the magic index in engineering mode, rebuilds the plot if the
// sample count calls for it, writes the points and shows the number of detections. A row other
// than 1 ends after the magic index.
void DetectionConfiguration::addDataDetection(int row, processedData_t data)
{
    const uint32_t n = viewkit::spectrumSampleCount(data);   // at most 2048
    const viewkit::SpectrumPair pair =
        viewkit::spectrumPair(data, usesPairB(m_productCode) ? viewkit::Pair::B : viewkit::Pair::A);
    if (m_engineeringMode)
        showMagicIndex(pair.spectrum_dB, n);
    if (row != 1 || m_plots.isEmpty())
        return;

    PlotRecord &record = m_plots.first();
    QCustomPlot *plot = record.plot;
    // A plot set up for 512 that meets 1024 samples is rebuilt with x from 0 to 1024. The next
    // record of 1024 finds the bound equal, so the user's zoom survives.
    if (record.xUpper != int(n) && !keepsPlotBound(m_productCode))
        setupDetectionplot(record, 2, record.graphNames, true, 0, n, 100);

    // Spectrum and threshold are written over the last record's points
    // below; any other graph holds none.
    for (int i = 2; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
    // Fetched after the possible rebuild, because clearGraphs deletes the earlier graphs and would
    // leave these pointers dangling.
    QCPGraph *spectrum = plot->graphCount() > 0 ? plot->graph(0) : nullptr;
    QCPGraph *threshold = plot->graphCount() > 1 ? plot->graph(1) : nullptr;
    const auto spectrumAt = [&pair](int i) { return double(pair.spectrum_dB[i]); };
    if (data.flagWord != 0) {
        // Clipping: the spectrum alone.
        record.clipping->setVisible(true);
        // Distance between neighbouring bins in the display unit: 0.5 per bin at a unit factor of
        // 3.28 gives 1.64, so bin 10 lies at 16.4.
        const double step = m_binFactor * m_unitFactor;
        if (m_bins)
            setPoints(spectrum, int(n), [](int i) { return double(i); }, spectrumAt);
        else
            setPoints(spectrum, int(n), [step](int i) { return double(i) * step; }, spectrumAt);
        if (threshold)
            threshold->data()->clear();
    } else {
        record.clipping->setVisible(false);
        // On the bins axis this bound becomes the number of points read. With a bound of 1024 and
        // a record of 512 samples it drops to 512, so that no sample past the last is read.
        if (record.xUpper > int(n))
            record.xUpper = int(n);
        // On the bins axis the plot's bound decides, a negative one counting as 0. On the range
        // axis the halfSpectrum models draw 512 of 1024 samples outside engineering mode, and all
        // other cases draw the full count.
        int count;
        if (m_bins)
            count = std::max(record.xUpper, 0);
        else if (!m_engineeringMode && halfSpectrum(m_productCode))
            count = int(n / 2);
        else
            count = int(n);
        const auto thresholdAt = [&pair](int i) { return double(pair.threshold_dB[i]); };
        if (m_bins) {
            const auto key = [](int i) { return double(i); };
            setPoints(spectrum, count, key, spectrumAt);
            setPoints(threshold, count, key, thresholdAt);
        } else {
            // The offset is taken off before the unit is applied: bin 100 at 0.25 per bin, with
            // offset 5 and unit factor 2, lies at (25 - 5) * 2 = 40. Bins nearer than the offset
            // get negative keys.
            const auto key = [this](int i) { return (double(i) * m_binFactor - m_rangeOffset) * m_unitFactor; };
            setPoints(spectrum, count, key, spectrumAt);
            setPoints(threshold, count, key, thresholdAt);
        }
    }
    viewkit::queueReplot(plot);
    if (data.nrOfDetections == 256)
        ui->numberOfDetections_LCD->display(QStringLiteral("--"));
    else
        ui->numberOfDetections_LCD->display(QString::number(data.nrOfDetections));
}

void DetectionConfiguration::slotShowDetections(int detections)
{
    ui->numberOfDetections_LCD->display(detections);
}

void DetectionConfiguration::slotShowMagicIndexValue(bool enable)
{
    if (!m_magicIndex)
        return;
    if (!enable) {
        m_magicIndex->setVisible(false);
    } else {
        // Starts from 0, so that a value left from an earlier display does not pass for a current
        // one before the next record.
        m_magicIndex->setText(QStringLiteral("MagicIndexValue: 0"));
        m_magicIndex->setVisible(true);
    }
    viewkit::queueReplot(m_magicIndex->parentPlot());
}

// --- Changes to the processing object and the sensor -------------------------

void DetectionConfiguration::slotSynchronisationGuiHw(bool synchronised)
{
    m_synchronised = synchronised;
}

// Handles a change of the controls wired in the constructor. The processing object hears of it at
// once by signal; for the sensor the group is only marked in m_changed, and slotSetNewFilterValue
// writes it later.
void DetectionConfiguration::slotDetectionValueChanged()
{
    const QObject *source = sender();
    // sender() is null when the slot is called directly; there is then no control to look up.
    if (!source)
        return;
    switch (dispatchOf(source->objectName())) {
    case Dispatch::LineFilter1:
        m_changed.lineFilter1 = true;
        // The name gives the group, not the control within it, so the filter's complete state is
        // sent whichever of its controls changed.
        if (ui->lineFilter1_checkBox->isChecked())
            emit signalLineFilter1_activated(uint32_t(ui->LineFilter1spinBox->value()),
                                             uint32_t(ui->lineFilter1_OffsetSpinBox->value()));
        else
            emit signalLineFilter1_deactivated();
        break;
    case Dispatch::LineFilter2:
        m_changed.lineFilter2 = true;
        if (ui->lineFilter2_checkBox->isChecked())
            emit signalLineFilter2_activated(uint32_t(ui->LineFilter2spinBox->value()),
                                             uint32_t(ui->lineFilter2_OffsetSpinBox->value()));
        else
            emit signalLineFilter2_deactivated();
        break;
    case Dispatch::Alpha:
        m_changed.alpha = true;
        emit signalThresholdAlphaChanged_dB(float32_t(ui->spinBox_thldAlpha->value()));
        break;
    case Dispatch::Beta:
        m_changed.beta = true;
        emit signalThresholdBetaChanged_dB(float32_t(ui->spinBox_thldBeta->value()));
        break;
    // Setting the right box emits its own valueChanged, so its flag and signal come from a nested
    // run of this slot with that box as sender. If the right box already holds the value, nothing
    // is emitted.
    case Dispatch::MarginLeft:
        m_changed.marginLeft = true;
        emit signalThresholdMarginLeftChanged_dB(float32_t(ui->spinBox_thldMarginLeft->value()));
        // Outside engineering mode the right margin follows the left one.
        if (!m_engineeringMode)
            ui->spinBox_thldMarginRight->setValue(ui->spinBox_thldMarginLeft->value());
        break;
    case Dispatch::MarginRight:
        m_changed.marginRight = true;
        emit signalThresholdMarginRightChanged_dB(float32_t(ui->spinBox_thldMarginRight->value()));
        break;
    case Dispatch::Offset:
        m_changed.offset = true;
        emit signalThresholdOffsetChanged_dB(float32_t(ui->spinBox_thldOffset->value()));
        break;
    case Dispatch::Bins:
        m_changed.bins = true;
        emit signalThresholdBinsChanged(uint16_t(ui->spinBox_thldBins->value()));
        break;
    case Dispatch::None:
        break;
    }
    // A running timer starts over, so dragging a slider leads to one write after the last step.
    // While not synchronised the flags stay set, and the changes go out with the next write that
    // is started.
    if (m_synchronised)
        m_sensorWriteTimer.start(SensorWriteDelayMs);
}

// Writes the marked groups to the sensor when the timer fires. The values are read from the
// controls now, so several changes of one control merge into the last. Without a protocol object
// the flags are cleared all the same, so old changes are not sent later.
void DetectionConfiguration::slotSetNewFilterValue()
{
    Pexa2310_RS232_Read *const p = m_protocol;
    if (m_changed.alpha) {
        if (p)
            p->command_setThresholdAlpha(float32_t(ui->slider_thldAlpha->value()));
        m_changed.alpha = false;
    }
    if (m_changed.beta) {
        if (p)
            p->command_setValue000B(float32_t(ui->slider_thldBeta->value()));
        m_changed.beta = false;
    }
    if (m_changed.marginLeft) {
        if (p)
            p->command_setThresholdMarginLeft(float32_t(ui->slider_thldMarginLeft->value()));
        m_changed.marginLeft = false;
    }
    if (m_changed.marginRight) {
        if (p)
            p->command_setThresholdMarginRight(float32_t(ui->slider_thldMarginRight->value()));
        m_changed.marginRight = false;
    }
    if (m_changed.offset) {
        if (p)
            p->command_setThresholdOffset(float32_t(ui->spinBox_thldOffset->value()));
        m_changed.offset = false;
    }
    if (m_changed.bins) {
        if (p)
            p->command_setThresholdBins(ushort(ui->spinBox_thldBins->value()));
        m_changed.bins = false;
    }
    // Check mark, position and offset go out in one command, whichever of them changed. The
    // position passes through qint16, so -3 travels as 65533, its 16-bit pattern.
    if (m_changed.lineFilter1) {
        if (p)
            p->command_setParameter0000(ushort(ui->lineFilter1_checkBox->isChecked()),
                                        ushort(qint16(ui->LineFilter1spinBox->value())),
                                        ushort(ui->lineFilter1_OffsetSpinBox->value()));
        m_changed.lineFilter1 = false;
    }
    if (m_changed.lineFilter2) {
        if (p)
            p->command_setParameter0001(ushort(ui->lineFilter2_checkBox->isChecked()),
                                        ushort(qint16(ui->LineFilter2spinBox->value())),
                                        ushort(ui->lineFilter2_OffsetSpinBox->value()));
        m_changed.lineFilter2 = false;
    }
    // A QTimer repeats unless made single-shot; stopping it here ensures one write for each quiet
    // period.
    m_sensorWriteTimer.stop();
}

void DetectionConfiguration::setThresholdBetaOfDevice(float32_t) {}

// Hands the full set of parameters to the processing object, whatever m_changed says. Flags and
// timer stay untouched, so this starts no write to the sensor. Sliders and their spin boxes are
// coupled, so either could be read.
void DetectionConfiguration::emitParameterSignals()
{
    emit signalThresholdAlphaChanged_dB(float32_t(ui->slider_thldAlpha->value()));
    emit signalThresholdBetaChanged_dB(float32_t(ui->slider_thldBeta->value()));
    emit signalThresholdMarginLeftChanged_dB(float32_t(ui->slider_thldMarginLeft->value()));
    emit signalThresholdMarginRightChanged_dB(float32_t(ui->slider_thldMarginRight->value()));
    emit signalThresholdOffsetChanged_dB(float32_t(ui->spinBox_thldOffset->value()));
    emit signalThresholdBinsChanged(uint16_t(ui->spinBox_thldBins->value()));
    if (ui->lineFilter1_checkBox->isChecked())
        emit signalLineFilter1_activated(uint32_t(ui->LineFilter1spinBox->value()),
                                         uint32_t(ui->lineFilter1_OffsetSpinBox->value()));
    else
        emit signalLineFilter1_deactivated();
    if (ui->lineFilter2_checkBox->isChecked())
        emit signalLineFilter2_activated(uint32_t(ui->LineFilter2spinBox->value()),
                                         uint32_t(ui->lineFilter2_OffsetSpinBox->value()));
    else
        emit signalLineFilter2_deactivated();
}

void DetectionConfiguration::sendSignalProcessingParameters(bool state)
{
    if (state)
        emitParameterSignals();
}

// --- Read-backs: into the controls, nowhere else ------------------------------

void DetectionConfiguration::slotThresholdAlphaRead_dB(float32_t alpha)
{
    // The controls hold whole numbers: 12.6 shows as 13, NaN as 0, and a value outside the
    // widget's range as its nearest limit.
    setRow(ui->slider_thldAlpha, ui->spinBox_thldAlpha, wholeDb(alpha));
}

void DetectionConfiguration::slotThresholdBetaRead_dB(float32_t beta)
{
    setRow(ui->slider_thldBeta, ui->spinBox_thldBeta, wholeDb(beta));
}

void DetectionConfiguration::slotThresholdMarginLeftRead_dB(float32_t margin)
{
    setRow(ui->slider_thldMarginLeft, ui->spinBox_thldMarginLeft, wholeDb(margin));
}

void DetectionConfiguration::slotThresholdMarginRightRead_dB(float32_t margin)
{
    setRow(ui->slider_thldMarginRight, ui->spinBox_thldMarginRight, wholeDb(margin));
}

void DetectionConfiguration::slotThresholdOffsetRead_dB(float32_t offset)
{
    setBlocked(ui->spinBox_thldOffset, wholeDb(offset));
}

void DetectionConfiguration::slotThresholdBinsRead(uint16_t nrOfbins)
{
    setBlocked(ui->spinBox_thldBins, nrOfbins);
}

// Shows threshold point 0 as read back. Both boxes are blocked because either handler sends the
// pair: setting the bin would otherwise send the new bin together with the old threshold.
void DetectionConfiguration::slotGetThldPara0(uint16_t binNumber, sint16_t thldPara)
{
    setBlocked(ui->spinBoxBin0, binNumber);
    setBlocked(ui->spinBoxThld0, thldPara);
}

void DetectionConfiguration::slotGetThldPara1(uint16_t binNumber, sint16_t thldPara)
{
    setBlocked(ui->spinBoxBin1, binNumber);
    setBlocked(ui->spinBoxThld1, thldPara);
}

void DetectionConfiguration::slotGetThldPara2(uint16_t binNumber, sint16_t thldPara)
{
    setBlocked(ui->spinBoxBin2, binNumber);
    setBlocked(ui->spinBoxThld2, thldPara);
}

void DetectionConfiguration::slotGetThldPara3(uint16_t binNumber, sint16_t thldPara)
{
    setBlocked(ui->spinBoxBin3, binNumber);
    setBlocked(ui->spinBoxThld3, thldPara);
}

void DetectionConfiguration::slotGetThldPara4(uint16_t binNumber, sint16_t thldPara)
{
    setBlocked(ui->spinBoxBin4, binNumber);
    setBlocked(ui->spinBoxThld4, thldPara);
}

// The handler of this box writes the value and asks for it again, so an unblocked answer that
// differs from the box would start another round.
void DetectionConfiguration::slotgetDetectionProcessing(uint16_t detectionType)
{
    setBlocked(ui->spinBox_thldDetectionType, detectionType);
}

void DetectionConfiguration::slotgetThresholdAlgorithm(uint16_t algorithm)
{
    setBlocked(ui->spinBox_thldAlgorithm, algorithm);
}

void DetectionConfiguration::slotgetThresholdInterval(uint16_t interval)
{
    setBlocked(ui->spinBox_thldWindowInterval, interval);
}

// --- Direct sensor actions, only while a sensor is connected -----------------

void DetectionConfiguration::sendThresholdPoint(int k, int bin, int thresholdDb)
{
    using Setter = void (Pexa2310_RS232_Read::*)(ushort, short);
    // Indexed by k without a check, so k must be 0 to 4; the handlers below pass constants.
    static const Setter setters[] = {
        &Pexa2310_RS232_Read::command_setThldPara0, &Pexa2310_RS232_Read::command_setThldPara1,
        &Pexa2310_RS232_Read::command_setThldPara2, &Pexa2310_RS232_Read::command_setThldPara3,
        &Pexa2310_RS232_Read::command_setThldPara4};
    // The sensor takes bin and threshold together, the threshold times ten: 12 goes out as 120, -5
    // as -50.
    if (!connected())
        return;
    (m_protocol->*setters[k])(ushort(bin), short(thresholdDb * 10));
}

// Qt connects these handlers by their names, on_, object name, signal, when the form is set up;
// renaming a box in the form cuts the link without a compile error. Each one sends its own new
// value with the partner box's current one.
void DetectionConfiguration::on_spinBoxBin0_valueChanged(int value) { sendThresholdPoint(0, value, ui->spinBoxThld0->value()); }
void DetectionConfiguration::on_spinBoxThld0_valueChanged(int value) { sendThresholdPoint(0, ui->spinBoxBin0->value(), value); }
void DetectionConfiguration::on_spinBoxBin1_valueChanged(int value) { sendThresholdPoint(1, value, ui->spinBoxThld1->value()); }
void DetectionConfiguration::on_spinBoxThld1_valueChanged(int value) { sendThresholdPoint(1, ui->spinBoxBin1->value(), value); }
void DetectionConfiguration::on_spinBoxBin2_valueChanged(int value) { sendThresholdPoint(2, value, ui->spinBoxThld2->value()); }
void DetectionConfiguration::on_spinBoxThld2_valueChanged(int value) { sendThresholdPoint(2, ui->spinBoxBin2->value(), value); }
void DetectionConfiguration::on_spinBoxBin3_valueChanged(int value) { sendThresholdPoint(3, value, ui->spinBoxThld3->value()); }
void DetectionConfiguration::on_spinBoxThld3_valueChanged(int value) { sendThresholdPoint(3, ui->spinBoxBin3->value(), value); }
void DetectionConfiguration::on_spinBoxBin4_valueChanged(int value) { sendThresholdPoint(4, value, ui->spinBoxThld4->value()); }
void DetectionConfiguration::on_spinBoxThld4_valueChanged(int value) { sendThresholdPoint(4, ui->spinBoxBin4->value(), value); }

// The value is requested again right after the write, so that slotgetDetectionProcessing can show
// what the sensor holds.
void DetectionConfiguration::on_spinBox_thldDetectionType_valueChanged(int value)
{
    if (!connected())
        return;
    m_protocol->command_setDetectionProcessing(ushort(value));
    m_protocol->command_getDetectionProcessing();
}

void DetectionConfiguration::on_spinBox_thldAlgorithm_valueChanged(int value)
{
    if (!connected())
        return;
    m_protocol->command_setThresholdAlgorithm(ushort(value));
    m_protocol->command_getThresholdAlgorithm();
}

void DetectionConfiguration::on_spinBox_thldWindowInterval_valueChanged(int value)
{
    if (!connected())
        return;
    m_protocol->command_setThresholdInterval(ushort(value));
    m_protocol->command_getThresholdInterval();
}

void DetectionConfiguration::on_checkBox_FFT_Rx2_stateChanged(int state)
{
    // connected() has to come first, since it rules out a null protocol object. The product is the
    // one the sensor reports, so a view set to another model does not send the command to a sensor
    // without this FFT.
    if (!connected() || !hasFftRx2(m_protocol->productCode()))
        return;
    // The setting is changed between stop and start of the acquisition. Unchecked sends 1;
    // checked, or partly checked, sends 2.
    m_protocol->command_stopAcquisition();
    m_protocol->command_setFftRx2(state != 0 ? 2 : 1);
    m_protocol->command_startAcquisition();
}

void DetectionConfiguration::on_pushButtonUserEnvelopCalib_clicked()
{
    if (!connected())
        return;
    m_protocol->command_stopAcquisition();
    // setChecked emits no clicked signal, so on_checkBoxUserEnvelope_clicked does not run and
    // sends no command of its own in the middle of this sequence.
    ui->checkBoxUserEnvelope->setChecked(true);
    // Keeps a second calibration from being started while one is running;
    // slotCalibUserEnvelopeReady enables the button again.
    ui->pushButtonUserEnvelopCalib->setEnabled(false);
    m_protocol->command_calibUserEnvelopeReady(uchar(ui->spinBoxUserEnvelopCycles->value()));
}

void DetectionConfiguration::slotCalibUserEnvelopeReady()
{
    ui->pushButtonUserEnvelopCalib->setEnabled(true);
}

void DetectionConfiguration::on_checkBoxUserEnvelope_clicked(bool checked)
{
    if (!connected())
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_setEOLOrUSEREnvelope(checked);
}

// --- Engineering mode and units ----------------------------------------------

void DetectionConfiguration::slotReceiveEngineeringMode(bool enable)
{
    // Stored first, since other methods go by it from now on: addDataDetection for the magic index
    // and the half spectrum, slotDetectionValueChanged for the coupling of the two margins.
    m_engineeringMode = enable;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->label_thlAlpha, ui->slider_thldAlpha, ui->spinBox_thldAlpha,
                                                       ui->label_thldMarginRight, ui->slider_thldMarginRight,
                                                       ui->spinBox_thldMarginRight})
        w->setVisible(enable);

    const int code = m_productCode;
    const auto showRampRows = [this, enable] {
        for (QWidget *w : std::initializer_list<QWidget *>{ui->label_thldOffset, ui->spinBox_thldOffset,
                                                           ui->label_thldBins, ui->spinBox_thldBins})
            w->setVisible(enable);
    };
    if (!m_bins) {
        changeXAxis(QString());
    } else {
        m_xLower = 0;
        if (isOneOf(code, {Pexa_2340, Pexa_2420, Pexa_2430, Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670,
                           Pexa_8680, Pexa_8710, Pexa_8830})) {
            showRampRows();
            // The upper bound on the bins axis depends on the mode, so it is worked out anew. The
            // setup after it replaces the graphs, and the plot stays empty until the next record.
            m_xUpper = binsAxisUpper(code, enable);
            setupSpectrumPlot(0, m_xUpper);
        } else if (isOneOf(code, {Pexa_2310, Pexa_2320, Pexa_2330})) {
            // The plot of these models needs no new bound here, because addDataDetection fits it
            // to the sample count of each record.
            showRampRows();
        }
    }

    // For a product outside these lists the visibility is left alone, so what the constructor hid
    // is not shown from here.
    if (isOneOf(code, {Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670, Pexa_8680, Pexa_8710, Pexa_8830})) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 ui->checkBox_FFT_Rx2, ui->label_FFT_Rx2, ui->spinBox_thldAlgorithm, ui->label_thldAlgorithm,
                 ui->spinBox_thldDetectionType, ui->label_thldDetectionType, ui->spinBox_thldWindowInterval,
                 ui->label_thldWindowInterval})
            w->setVisible(enable);
    }
    if (isOneOf(code, {Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670, Pexa_8710}))
        ui->groupBoxEnvelope->setVisible(enable);
    if (isOneOf(code, {Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8830}))
        ui->groupBoxBiasThreshold->setVisible(enable);

    // Only the wording changes; the rows still set beta and the left margin. Outside engineering
    // mode the right margin follows the left, so that one row controls both.
    ui->label_thldBeta->setText(enable ? QStringLiteral("Beta") : QStringLiteral("Minimum"));
    ui->label_thldMarginLeft->setText(enable ? QStringLiteral("Margin left") : QStringLiteral("Sensitivity"));
}

void DetectionConfiguration::slotReceiveUnitParameters(unitParameter in)
{
    m_unitFactor = in.factorRange;
    m_unit = in.unitRange;
    // Bins have no unit, so on the bins axis the new one is just stored.
    if (!m_bins)
        changeXAxis(QString());
}

// --- Mouse ---------------------------------------------------------------------

void DetectionConfiguration::slotMousePress()
{
    // The mouse slots serve all plots and find theirs through the sender. The limit is set at the
    // press so that it holds for the drag that follows.
    if (QCustomPlot *plot = viewkit::senderPlot(sender()))
        viewkit::limitDragToSelectedAxis(plot);
}

void DetectionConfiguration::slotMouseWheel()
{
    if (QCustomPlot *plot = viewkit::senderPlot(sender()))
        viewkit::limitZoomToSelectedAxis(plot);
}

void DetectionConfiguration::slotSelectionChanged()
{
    if (QCustomPlot *plot = viewkit::senderPlot(sender()))
        viewkit::coupleSelection(plot);
}

void DetectionConfiguration::slotMouseDoubleClick()
{
    if (QCustomPlot *plot = viewkit::senderPlot(sender()))
        viewkit::fitAxesToData(plot, viewkit::FitMargin::One);
}

void DetectionConfiguration::contextMenuRequest(QPoint pos)
{
    QCustomPlot *plot = viewkit::senderPlot(sender());
    // Models without a choice of x axis get no menu at all.
    if (!plot || !offersXAxisMenu(m_productCode))
        return;
    QMenu *menu = viewkit::newContextMenu(plot);
    // The entry names the axis the plot will change to, not the one it shows.
    menu->addAction(m_bins ? QStringLiteral("Change x-axis to Range") : QStringLiteral("Change x-axis to Bins"), this,
                    &DetectionConfiguration::slotChangeXAxis);
    // pos is relative to the plot, so the plot goes along with it.
    viewkit::popUpContextMenu(menu, plot, pos);
}
