// The output-view frame's target plot, signal window, smoothing and the
// slots every view's form connects by name (see pexaoutputconfiguration.h).
#include "pexaoutputconfiguration.h"

#include "outputslogging.h"
#include "plotinteraction.h"
#include "recordaccess.h"
#include "singletargetfilter.h"
#include "windowgroup.h"

#include <QAbstractButton>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>

#include <qcustomplot.h>

namespace vk = viewkit;

// --- Sensor writes, signal window, smoothing ----------------------------------

int PexaOutputConfiguration::addWindowWrite(WindowGroup *window, std::function<void(double, double)> send)
{
    return m_sensorWrites.addGroup([this, window, send = std::move(send)] {
        if (!window->isOpen())
            return false;
        const WindowUnit unit = window->spec().unit;
        const double factor = unit == WindowUnit::Range      ? m_rangeFactor
                              : unit == WindowUnit::Velocity ? m_velocityUnitFactor
                                                             : 1.0;
        send(window->minimum() / factor, window->maximum() / factor);
        return true;
    });
}

void PexaOutputConfiguration::setUpSignalAndSmoothing(WindowGroup *quality, AfterRepair afterRepair, QSpinBox *alpha,
                                                      QSlider *slider)
{
    m_quality = quality;
    m_qualityAfterRepair = afterRepair;
    m_alpha = alpha;
    m_alphaSlider = slider;
    connect(alpha, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    connect(slider, &QSlider::valueChanged, alpha, &QSpinBox::setValue);
    connect(quality, &WindowGroup::changed, this, &PexaOutputConfiguration::slotQualityChanged);
    connect(alpha, qOverload<int>(&QSpinBox::valueChanged), this, &PexaOutputConfiguration::slotAlphaChanged);
    m_qualityWrite = addWindowWrite(quality, [this](double minimum, double maximum) {
        m_commands.signalWindow(minimum, maximum);
    });
    m_alphaWrite = m_sensorWrites.addGroup([this] {
        m_commands.smoothing(uint16_t(100 - m_alpha->value()));
        return true;
    });
}

void PexaOutputConfiguration::slotQualityChanged()
{
    if (m_quality->repair() && m_qualityAfterRepair == AfterRepair::Stop)
        return;   // the repaired values came through here already
    emit setQualityOutput(float(m_quality->minimum()), float(m_quality->maximum()), m_outputNumber);
    m_sensorWrites.changed(m_qualityWrite);
}

void PexaOutputConfiguration::slotAlphaChanged()
{
    emit signalSetAlphaFilter(float(100 - m_alpha->value()) * 0.01f, m_outputNumber);
    m_sensorWrites.changed(m_alphaWrite);
}

void PexaOutputConfiguration::on_spinBoxAlphaFilter_valueChanged(int)
{
    m_sensorWrites.changed(m_alphaWrite);
}

const Pexa2310_output_t *PexaOutputConfiguration::outputBlock(const Pexa2310_parameter_t *parameters) const
{
    if (!parameters || !vk::isOutputNumber(m_outputNumber))
        return nullptr;
    const Pexa2310_output_t *const outputs[] = {&parameters->output1, &parameters->output2, &parameters->output3};
    return outputs[m_outputNumber - 1];
}

void PexaOutputConfiguration::applyFilterAndSmoothing(const Pexa2310_output_t &block)
{
    m_singleTarget->report(int(block.enabled), int(block.signal), int(block.filter));
    const int smoothing = 100 - int(block.filterWeight);
    m_alpha->setValue(smoothing);
    m_alphaSlider->setValue(smoothing);
}

// --- Single-target filter and histogram box ------------------------------------

void PexaOutputConfiguration::on_checkBoxSingleTargetFilter_toggled(bool checked)
{
    if (m_singleTarget)
        m_singleTarget->checkBoxToggled(checked);
}

void PexaOutputConfiguration::on_comboBoxSingleTargetFilter_currentTextChanged(const QString &text)
{
    if (m_singleTarget)
        m_singleTarget->comboTextChanged(text);
}

void PexaOutputConfiguration::setHistogramBox(QAbstractButton *box, QList<QWidget *> widgets)
{
    m_histogramWidgets = std::move(widgets);
    on_checkBoxShowHistogram_toggled(box->isChecked());
}

void PexaOutputConfiguration::on_checkBoxShowHistogram_toggled(bool checked)
{
    for (QWidget *w : qAsConst(m_histogramWidgets))
        w->setVisible(checked);
}

// --- Target plot ------------------------------------------------------------------

TargetPlotSpec TargetPlotSpec::signalOver(const QString &xLabel, std::function<void()> resetX, WindowGroup *xWindow,
                                          QList<int> fitGraphs)
{
    TargetPlotSpec spec;
    spec.xLabel = xLabel;
    spec.yLabel = QStringLiteral("Signal [dB]");
    spec.resetX = std::move(resetX);
    spec.xWindow = xWindow;
    spec.fitGraphs = std::move(fitGraphs);
    return spec;
}

void PexaOutputConfiguration::setUpTargetPlot(QCustomPlot *plot, TargetPlotSpec spec)
{
    m_targetPlot = plot;
    m_plotSpec = std::move(spec);
    if (!m_plotSpec.resetY)
        m_plotSpec.resetY = [plot] { plot->yAxis->setRange(0, 255); };
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    plot->xAxis->setLabel(m_plotSpec.xLabel);
    plot->yAxis->setLabel(m_plotSpec.yLabel);
    m_plotSpec.resetX();
    m_plotSpec.resetY();
    plot->axisRect()->setupFullAxesBox(true);
    QCP::Interactions interactions = QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes;
    if (m_plotSpec.selectPlottables)
        interactions |= QCP::iSelectPlottables;
    plot->setInteractions(interactions);

    connect(plot, &QCustomPlot::mousePress, this, &PexaOutputConfiguration::mousePress_Output1Plot);
    connect(plot, &QCustomPlot::mouseWheel, this, &PexaOutputConfiguration::mouseWheel_Output1Plot);
    connect(plot, &QCustomPlot::selectionChangedByUser, this, &PexaOutputConfiguration::selectionChanged_Output1Plot);
    connect(plot, &QCustomPlot::mouseDoubleClick, this, &PexaOutputConfiguration::mouseDoubleClick_Output1Plot);
    connect(plot, &QWidget::customContextMenuRequested, this, &PexaOutputConfiguration::contextMenuRequestOutput1);
    m_clippingText = vk::addClippingText(plot, font());
}

bool PexaOutputConfiguration::takeTargets(processedData_t *record, uint32_t &count, const tp_target_list_t *&targets)
{
    if (!record)
        return false;
    if (m_clippingText->visible())
        m_clippingText->setVisible(false);
    clearOutputPlot();
    if (!vk::isOutputNumber(m_outputNumber)) {
        qCDebug(lcOutputs) << "Error plotData --> wrong outputNumber";
        return false;
    }
    count = vk::nrOfOutputTargets(*record, m_outputNumber);
    count = m_singleTarget->takePlaybackChoice(*record, m_outputNumber, count);
    targets = vk::outputTargetList(*record, m_outputNumber);
    if (!targets)
        count = 0;
    return true;
}

void PexaOutputConfiguration::resetOutputPlot()
{
    clearOutputPlot();
    m_clippingText->setVisible(true);
    vk::queueReplot(m_targetPlot);
}

void PexaOutputConfiguration::setOutputLedActive(bool active)
{
    if (!active)
        m_outputLed.switchOff();
}

void PexaOutputConfiguration::mousePress_Output1Plot()
{
    vk::limitDragToSelectedAxis(m_targetPlot);
}

void PexaOutputConfiguration::mouseWheel_Output1Plot()
{
    vk::limitZoomToSelectedAxis(m_targetPlot);
}

void PexaOutputConfiguration::selectionChanged_Output1Plot()
{
    vk::coupleSelection(m_targetPlot);
}

void PexaOutputConfiguration::mouseDoubleClick_Output1Plot()
{
    QList<QCPGraph *> graphs;
    for (int i : qAsConst(m_plotSpec.fitGraphs))
        graphs << m_targetPlot->graph(i);
    vk::fitAxesToData(m_targetPlot, vk::FitMargin::One, graphs);
}

void PexaOutputConfiguration::contextMenuRequestOutput1(QPoint pos)
{
    QMenu *menu = vk::newContextMenu(m_targetPlot);
    menu->addAction(QStringLiteral("Set default axes"), this, &PexaOutputConfiguration::defaultRescale_Output1Plot);
    menu->addAction(QStringLiteral("Default X-axis"), this, &PexaOutputConfiguration::xAxisRescale_Output1Plot);
    menu->addAction(QStringLiteral("Default Y-axis"), this, &PexaOutputConfiguration::yAxisRescale_Output1Plot);
    menu->addAction(QStringLiteral("Set axes to filter limits"), this,
                    &PexaOutputConfiguration::filterLimitsAxes_Output1Plot);
    vk::popUpContextMenu(menu, m_targetPlot, pos);
}

void PexaOutputConfiguration::defaultRescale_Output1Plot()
{
    m_plotSpec.resetX();
    m_plotSpec.resetY();
    m_targetPlot->replot();
}

void PexaOutputConfiguration::xAxisRescale_Output1Plot()
{
    m_plotSpec.resetX();
    m_targetPlot->replot();
}

void PexaOutputConfiguration::yAxisRescale_Output1Plot()
{
    m_plotSpec.resetY();
    m_targetPlot->replot();
}

void PexaOutputConfiguration::filterLimitsAxes_Output1Plot()
{
    if (const WindowGroup *x = m_plotSpec.xWindow)
        m_targetPlot->xAxis->setRange(x->minimum() * 0.9, x->maximum() * 1.1);
    if (const WindowGroup *y = m_plotSpec.yWindow)
        m_targetPlot->yAxis->setRange(y->minimum() * 0.9, y->maximum() * 1.1);
    m_targetPlot->replot();
}

// --- The "Targetfilter" section ------------------------------------------------

void PexaOutputConfiguration::writeLegacyParameters(Pexa2310_recording *writer)
{
    writeLegacyTargetfilter(writer);
}

void PexaOutputConfiguration::writeParameters(Pexa2310_recording *writer)
{
    writeTargetfilter(writer);
}

void PexaOutputConfiguration::readLegacyParameters(const QString &fileName)
{
    readLegacyTargetfilter(fileName);
}

void PexaOutputConfiguration::readParameters(const QString &fileName)
{
    readTargetfilter(fileName);
}

void PexaOutputConfiguration::loadParameterFile(const QString &fileName)
{
    loadTargetfilter(fileName);
}
