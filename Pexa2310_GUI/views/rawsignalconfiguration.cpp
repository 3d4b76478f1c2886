// The raw-signal view (see rawsignalconfiguration.h): its form built here,
// the eight layouts of the first plot, the frame drawing, the y-axis toggle,
// the mouse and the AC-power read-outs.
#include "rawsignalconfiguration.h"

#include "plotinteraction.h"
#include "recordaccess.h"
#include "sensorgroups.h"

#include <QDebug>
#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <vector>

using SensorGroups::isOneOf;

namespace {

constexpr double Volts2310 = 3.3 / 4096;     // 12-bit ADC, 0 .. 3.3 V
constexpr double Volts8680 = 3.3 / 32768;    // signed 16-bit, -3.3 .. 3.3 V
constexpr double Volts8630 = 6.6 / 65535;    // unsigned 16-bit over 6.6 V
constexpr double Offset61GHz = -3.3;

const QStringList twoGraphs = {QStringLiteral("I"), QStringLiteral("Q")};
const QStringList fourGraphs = {QStringLiteral("I_A1"), QStringLiteral("Q_A1"), QStringLiteral("I_B1"),
                                QStringLiteral("Q_B1")};

const char *const acPowerNames[] = {"I_A1", "Q_A1", "I_B1", "Q_B1"};

QString acPowerText(int i)
{
    return QStringLiteral("Wechselleistung %1/ADC Digits: ").arg(QLatin1String(acPowerNames[i]));
}

// Raw copy A carries these products' frames, with the channel word doubled into graphs.
bool usesCopyA(int code)
{
    return isOneOf(code, {Pexa_2310, Pexa_2340, Pexa_2390, Pexa_2420, Pexa_2430, Pexa_2440, Pexa_5520});
}

bool usesCopyB(int code)
{
    return isOneOf(code, {Pexa_8630, Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670, Pexa_8680, Pexa_8710, Pexa_8830});
}

// The plot's title element in its top row, made on first use.
QCPTextElement *titleOf(QCustomPlot *plot)
{
    if (plot->plotLayout()->rowCount() > 1)
        if (auto *title = qobject_cast<QCPTextElement *>(plot->plotLayout()->element(0, 0)))
            return title;
    plot->plotLayout()->insertRow(0);
    auto *title = new QCPTextElement(plot, QString());
    plot->plotLayout()->addElement(0, 0, title);
    return title;
}

} // namespace

// The form: a vertical layout holding an empty grid and the three plots.
struct RawSignalConfiguration::Form {
    QVBoxLayout *verticalLayout;
    QGridLayout *gridLayout;
    QCustomPlot *plotWidget1;
    QCustomPlot *plotWidget2;
    QCustomPlot *plotWidget3;

    void setupUi(QWidget *view)
    {
        if (view->objectName().isEmpty())
            view->setObjectName(QStringLiteral("RawSignalConfiguration"));
        verticalLayout = new QVBoxLayout(view);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        gridLayout = new QGridLayout();
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        verticalLayout->addLayout(gridLayout);
        QCustomPlot **plots[] = {&plotWidget1, &plotWidget2, &plotWidget3};
        for (int i = 0; i < 3; ++i) {
            QCustomPlot *plot = new QCustomPlot(view);
            plot->setObjectName(QStringLiteral("plotWidget%1").arg(i + 1));
            plot->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            verticalLayout->addWidget(plot);
            *plots[i] = plot;
        }
        retranslateUi(view);
        QMetaObject::connectSlotsByName(view);
    }

    void retranslateUi(QWidget *view) { view->setWindowTitle(QStringLiteral("Form")); }
};

RawSignalConfiguration::RawSignalConfiguration(QWidget *parent)
    : QWidget(parent), ui(new Form)
{
    ui->setupUi(this);

    for (QCustomPlot *plot : findChildren<QCustomPlot *>()) {
        plot->xAxis->setRangeLower(0);
        plot->yAxis->setRangeLower(0);
        // Only named graphs go into the legend.
        plot->setAutoAddPlottableToLegend(false);
        rawPlot_t record;
        record.plot = plot;
        plot->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(plot, &QCustomPlot::mousePress, this, &RawSignalConfiguration::slotMousePress);
        connect(plot, &QCustomPlot::mouseWheel, this, &RawSignalConfiguration::slotMouseWheel);
        connect(plot, &QCustomPlot::selectionChangedByUser, this, &RawSignalConfiguration::slotSelectionChanged);
        connect(plot, &QCustomPlot::mouseDoubleClick, this, &RawSignalConfiguration::slotMouseDoubleClick);
        connect(plot, &QWidget::customContextMenuRequested, this, &RawSignalConfiguration::contextMenuRequest);
        connect(plot->xAxis, QOverload<const QCPRange &>::of(&QCPAxis::rangeChanged), plot->xAxis2,
                QOverload<const QCPRange &>::of(&QCPAxis::setRange));
        connect(plot->yAxis, QOverload<const QCPRange &>::of(&QCPAxis::rangeChanged), plot->yAxis2,
                QOverload<const QCPRange &>::of(&QCPAxis::setRange));
        record.caption = new QCPItemText(plot);
        record.caption->setPositionAlignment(Qt::AlignHCenter | Qt::AlignTop);
        record.caption->position->setType(QCPItemPosition::ptAxisRectRatio);
        record.caption->position->setCoords(0.5, 0);
        record.caption->setVisible(false);
        m_plots.append(record);
    }
    m_plotCount = m_plots.size();

    m_digits = false;
    const Qt::GlobalColor colours[] = {Qt::blue,     Qt::green,     Qt::red,     Qt::cyan,
                                       Qt::darkBlue, Qt::darkGreen, Qt::darkRed, Qt::darkCyan};
    for (int i = 0; i < 8; ++i)
        m_pens.insert(i, QPen(QBrush(colours[i]), 1, Qt::SolidLine));
    m_productCode = -1;

    if (!m_plots.isEmpty()) {
        QCustomPlot *plot = m_plots.first().plot;
        for (int i = 0; i < 4; ++i) {
            auto *item = new QCPItemText(plot);
            item->setFont(QFont(font().family(), 10));
            item->setPositionAlignment(Qt::AlignLeft | Qt::AlignTop);
            item->position->setType(QCPItemPosition::ptAxisRectRatio);
            item->position->setCoords(0.01, 0.01 + 0.04 * i);
            item->setText(acPowerText(i).trimmed());
            item->setVisible(false);
            m_acPower.append(item);
        }
    }
}

RawSignalConfiguration::~RawSignalConfiguration()
{
    for (const rawPlot_t &record : qAsConst(m_plots))
        if (record.plot && record.caption)
            record.plot->removeItem(record.caption);
    delete ui;
}

// --- Layouts -----------------------------------------------------------------

void RawSignalConfiguration::layOut(const Layout &layout)
{
    for (const rawPlot_t &record : qAsConst(m_plots)) {
        record.plot->clearGraphs();
        record.plot->hide();
    }
    if (!layout.rawDigits) {
        m_offset = layout.offset;
        m_scale = m_digits ? 1.0 : layout.scale;
    }
    if (m_plotCount == 0)
        qFatal("%s", layout.fatal);
    m_productCode = layout.productCode;

    rawPlot_t &record = m_plots.first();
    record.plot->show();
    record.graphNames = layout.graphNames;
    record.sampleCount = layout.samples;
    record.xMaximum = double(layout.samples);
    if (layout.rawDigits) {
        record.yMinimum = 0;
        record.yMaximum = 4096;
        record.yLabel = QStringLiteral("Amplitude");
    } else if (m_digits) {
        record.yMinimum = 0;
        record.yMaximum = layout.bipolar ? 65536 : 4096;
        record.yLabel = QStringLiteral("Amplitude [digits]");
    } else {
        record.yMinimum = layout.bipolar ? -3.3 : 0;
        record.yMaximum = 3.3;
        record.yLabel = QStringLiteral("Amplitude [V]");
    }
    record.graphCount = uint32_t(layout.graphNames.size());
    record.title = QStringLiteral("Raw Signals");
    record.xLabel = QStringLiteral("Samples");
    configurePlotGraphs(record, -1, -1);
}

void RawSignalConfiguration::setup_Pexa2310(int productCode)
{
    const bool p2440 = productCode == Pexa_2440;
    layOut({"setup Pexa2310: plot is missing", productCode, p2440 ? twoGraphs : fourGraphs, p2440 ? 2048 : 1024,
            false, false, Volts2310, 0});
}

void RawSignalConfiguration::setup_Pexa2340()
{
    layOut({"setup Pexa2340: plot is missing", Pexa_2340, twoGraphs, 256, false, false, Volts2310, 0});
}

void RawSignalConfiguration::setup_Pexa2420()
{
    layOut({"setup Pexa2420: plot is missing", Pexa_2420, twoGraphs, 256, false, false, Volts2310, 0});
}

void RawSignalConfiguration::setup_Pexa2430()
{
    layOut({"setup Pexa2430: plot is missing", Pexa_2430, twoGraphs, 256, false, false, Volts2310, 0});
}

void RawSignalConfiguration::setup_Pexa2440()
{
    layOut({"setup Pexa2440: plot is missing", Pexa_2440, twoGraphs, 2048, false, false, Volts2310, 0});
}

void RawSignalConfiguration::setup_Pexa8680(int productCode)
{
    layOut({"setup Pexa8680: plot is missing", productCode, twoGraphs, 2048, true, false, Volts8680, Offset61GHz});
}

void RawSignalConfiguration::conversion8630(int productCode, uint16_t dspRevision, double *scale, double *offset)
{
    if (productCode == Pexa_8710 || dspRevision > 3) {
        *scale = Volts2310;
        *offset = 0;
    } else {
        *scale = Volts8630;
        *offset = Offset61GHz;
    }
}

void RawSignalConfiguration::setup_Pexa8630(int productCode, Pexa2310_parameter_t parameters)
{
    // Kept before the layout, as the y-axis toggle lays out again with it.
    m_parameters = parameters;
    double scale = 0, offset = 0;
    conversion8630(productCode, parameters.dspHardwareVersion.major, &scale, &offset);
    layOut({"setup Pexa8630/Pexa8670: plot is missing", productCode, twoGraphs, 2048, true, false, scale, offset});
}

void RawSignalConfiguration::setup_Kormo5520(modulation_type_t modulation)
{
    const bool twoChannels = modulation == Pexa_2310_MODULATION_CW || modulation == Pexa_2310_MODULATION_FMCW_DOWN;
    layOut({"setup Kormo5520: plot is missing", Pexa_5520,
            twoChannels ? QStringList{QStringLiteral("I_A1"), QStringLiteral("Q_A1")} : fourGraphs,
            twoChannels ? 256 : 1024, false, true, 1.0, 0});
}

// --- Plot --------------------------------------------------------------------

void RawSignalConfiguration::clearFirstPlot()
{
    clearPlot(1);
}

void RawSignalConfiguration::clearPlot(int n)
{
    if (n < 1 || n > m_plots.size())
        return;
    QCustomPlot *plot = m_plots.at(n - 1).plot;
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
}

void RawSignalConfiguration::configurePlotGraphs(rawPlot_t &record, int sampleCount, int graphCount)
{
    if (graphCount != -1)
        record.graphCount = uint32_t(graphCount);
    if (sampleCount != -1) {
        record.sampleCount = sampleCount;
        record.xMaximum = double(sampleCount);
    }

    QCustomPlot *plot = record.plot;
    plot->clearGraphs();
    plot->legend->clearItems();
    for (uint32_t i = 0; i < record.graphCount; ++i) {
        QCPGraph *graph = plot->addGraph(plot->xAxis, plot->yAxis);
        graph->setPen(m_pens.value(int(i % uint32_t(m_pens.size()))));
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
        graph->setAntialiasedFill(true);
        if (uint32_t(record.graphNames.size()) > i) {
            graph->setName(record.graphNames.at(int(i)));
            graph->addToLegend();
        }
    }
    if (!record.graphNames.isEmpty())
        plot->legend->setVisible(true);

    titleOf(plot)->setText(record.title);
    plot->xAxis->setLabel(record.xLabel);
    plot->yAxis->setLabel(record.yLabel);
    plot->xAxis->setRange(0, record.xMaximum);
    plot->yAxis->setRange(record.yMinimum, record.yMaximum);

    plot->setVisible(true);
    plot->axisRect()->setupFullAxesBox(false);   // the constructor already couples the ranges
    plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    plot->legend->setSelectableParts(QCPLegend::spLegendBox | QCPLegend::spItems);
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);
    viewkit::queueReplot(plot);
}

// --- Records -----------------------------------------------------------------

void RawSignalConfiguration::addDataFirstPlot(const processedData_t &data)
{
    ++m_recordsReceived;
    if (m_plots.isEmpty())
        return;
    clearFirstPlot();

    const streamingRawIQ_t *source = nullptr;
    uint32_t n = 0;
    uint64_t g = 0;   // graphs the frame announces
    if (usesCopyA(m_productCode) || usesCopyB(m_productCode)) {
        const bool copyB = usesCopyB(m_productCode);
        const viewkit::RawCopy copy = viewkit::rawCopy(data, copyB ? viewkit::Pair::B : viewkit::Pair::A);
        source = copy.record;
        n = copy.sampleCount;   // at most 2048
        g = copyB ? uint64_t(source->channelCount) : 2 * uint64_t(source->channelCount);
    }

    rawPlot_t &record = m_plots.first();
    // Only a new sample count rebuilds: a graph count the layout does not
    // have would otherwise rebuild every frame to the same graphs.
    if (int64_t(n) != int64_t(record.sampleCount))
        configurePlotGraphs(record, int(n), -1);

    QCustomPlot *plot = record.plot;
    if (source && n > 0) {
        const int count = int(n);
        QVector<double> keys(count), is(count), qs(count);
        for (uint32_t i = 0; i < n; ++i)
            keys[int(i)] = double(i);
        for (int c = 0; c < Pexa2310_MAX_IQ_CHANNELS && g >= uint64_t(2 * c + 2); ++c) {
            const int gi = 2 * c, gq = 2 * c + 1;
            if (gi >= plot->graphCount())
                break;
            const iqSample_t *samples = source->channel[c];
            for (uint32_t i = 0; i < n; ++i) {
                is[int(i)] = double(samples[i].i) * m_scale + m_offset;
                qs[int(i)] = double(samples[i].q) * m_scale + m_offset;
            }
            plot->graph(gi)->setData(keys, is, true);
            if (gq < plot->graphCount())
                plot->graph(gq)->setData(keys, qs, true);
        }
    }
    viewkit::queueReplot(plot);
}

// --- Y axis ------------------------------------------------------------------

void RawSignalConfiguration::slotChangeYAxis()
{
    m_digits = !m_digits;
    // The layout sets the scale for the mode (its own volts scale, which for
    // the 8630 layout depends on the DSP revision) and keeps its offset.
    const int code = m_productCode;
    if (isOneOf(code, {Pexa_2310, Pexa_2320, Pexa_2330, Pexa_2390, Pexa_2410, Pexa_2440}))
        setup_Pexa2310(code);
    else if (code == Pexa_2340)
        setup_Pexa2340();
    else if (code == Pexa_2420)
        setup_Pexa2420();
    else if (code == Pexa_2430)
        setup_Pexa2430();
    else if (isOneOf(code, {Pexa_8630, Pexa_8830}))
        setup_Pexa8630(Pexa_8630, m_parameters);
    else if (isOneOf(code, {Pexa_8640, Pexa_8650, Pexa_8660, Pexa_8670, Pexa_8710}))
        setup_Pexa8630(code, m_parameters);
    else if (code == Pexa_8680)
        setup_Pexa8680(Pexa_8680);
    else
        qDebug() << "no actual set product code";
}

void RawSignalConfiguration::contextMenuRequest(QPoint pos)
{
    QCustomPlot *plot = viewkit::senderPlot(sender());
    if (!plot)
        return;
    QMenu *menu = viewkit::newContextMenu(plot);
    menu->addAction(m_digits ? QStringLiteral("Change y-axis to Voltage") : QStringLiteral("Change y-axis to Digits"),
                    this, &RawSignalConfiguration::slotChangeYAxis);
    viewkit::popUpContextMenu(menu, plot, pos);
}

void RawSignalConfiguration::slotModulationTypeChanged(modulation_type_t modulationType)
{
    if (m_productCode == Pexa_5520)
        setup_Kormo5520(modulationType);
}

// --- Mouse -------------------------------------------------------------------

void RawSignalConfiguration::slotMousePress()
{
    if (QCustomPlot *plot = viewkit::senderPlot(sender()))
        viewkit::limitDragToSelectedAxis(plot);
}

void RawSignalConfiguration::slotMouseWheel()
{
    if (QCustomPlot *plot = viewkit::senderPlot(sender()))
        viewkit::limitZoomToSelectedAxis(plot);
}

void RawSignalConfiguration::slotSelectionChanged()
{
    if (QCustomPlot *plot = viewkit::senderPlot(sender()))
        viewkit::coupleSelection(plot);
}

void RawSignalConfiguration::slotMouseDoubleClick()
{
    if (QCustomPlot *plot = viewkit::senderPlot(sender()))
        viewkit::fitAxesToData(plot, viewkit::FitMargin::TenthOfSmallestKey);
}

// --- AC power ----------------------------------------------------------------

void RawSignalConfiguration::slotShowWechselleistung(bool enable)
{
    for (int i = 0; i < m_acPower.size(); ++i) {
        if (enable)
            m_acPower[i]->setText(acPowerText(i) + QLatin1Char('0'));
        m_acPower[i]->setVisible(enable);
    }
}

void RawSignalConfiguration::slotUpdateWechselleistung(float32_t Wechselleistung_I_A1, float32_t Wechselleistung_Q_A1,
                                                       float32_t Wechselleistung_I_B1, float32_t Wechselleistung_Q_B1)
{
    const float32_t values[] = {Wechselleistung_I_A1, Wechselleistung_Q_A1, Wechselleistung_I_B1,
                                Wechselleistung_Q_B1};
    for (int i = 0; i < m_acPower.size(); ++i)
        m_acPower[i]->setText(acPowerText(i) + QString::number(double(values[i]), 'g', 6));
}
