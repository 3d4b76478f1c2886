// The multi-beam window: construction, target and beam selection, rotation,
// beam correction and the target filter, then the plot of the beam records
// and its read-outs (see pexa9150_commands.h).
#include "pexa9150_commands.h"

#include <QLoggingCategory>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <cstddef>

#include "pexa2310_rs232_read.h"
#include "plotinteraction.h"
#include "recordaccess.h"
#include "ui_pexa9150_commands.h"

// Turns clicks and edits in the window into commands on the protocol object, and beam records into
// points, texts and read-out values. The constructor wires the signals, then builds the plot and
// looks up the read-out widgets, whose results the plotting methods rely on. Selections act at
// once, while filter edits pass through m_filterTimer, so that a burst of them ends in one frame.
// Values read back from the sensor enter through setTargetFilterParameters and
// slotActualBeamNumber, which set the same controls the user works with. Records enter through
// plotBeamData, which picks the drawing by record kind; replotSpeedMeasurement stands in for a
// record without data.
Q_LOGGING_CATEGORY(lcBeams, "pexa.engineering.beams", QtInfoMsg)

// plotBeamData reads a processed record's beam part as a streamingBeam_t.
static_assert(offsetof(processedData_t, rotmanInfo) - offsetof(processedData_t, beamRecordType)
                  == offsetof(streamingBeam_t, info),
              "beam part of processedData_t is laid out as streamingBeam_t");

namespace {

// Sizes the button arrays, the graph colours and the two tables below, which are all indexed by
// beam number minus 1. It is also the beam that slotBeamRotation selects when rotation starts.
constexpr int BeamCount = 7;
constexpr int FilterDelayMs = 1000;

// Per beam 1 to 7: the read-out slot ("Beam 1" to "Beam 5"; beams 3 and 5 have
// none) and the x position of its filtered target.
constexpr int readoutSlot[BeamCount] = {0, 1, -1, 2, -1, 3, 4};
// Beams 3, 4 and 5 share x = 0, but of these only beam 4 has a read-out slot, so
// plotFilteredTarget draws one point there. Beam 6, for example, is drawn at x = 1 and uses slot
// 3, which is read-out "4".
constexpr double xPosition[BeamCount] = {-2.0, -1.0, 0.0, 0.0, 0.0, 1.0, 2.0};

// Six significant digits without trailing zeros: 12.345678 becomes "12.3457" and 0 becomes "0",
// the same text collectBeamReadouts puts in the labels at the start. From a million on it changes
// to exponent form, 1234567 giving "1.23457e+06".
QString shortNumber(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// The protocol object may be null: the window then still builds, and the slots that would send a
// command return early. The plot then has no rotation texts either, so plotFilteredTarget draws
// nothing.
Pexa9150_commands::Pexa9150_commands(Pexa2310_RS232_Read *protocol)
    : QWidget(nullptr), ui(new Ui_Pexa9150_commands), m_protocol(protocol)
{
    ui->setupUi(this);

    QCustomPlot *plot = ui->plotSpeedMeasurement;
    // Without this policy Qt does not emit customContextMenuRequested, and the axis menu would not
    // open.
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot->xAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), plot->xAxis2,
            qOverload<const QCPRange &>(&QCPAxis::setRange));
    connect(plot->yAxis, qOverload<const QCPRange &>(&QCPAxis::rangeChanged), plot->yAxis2,
            qOverload<const QCPRange &>(&QCPAxis::setRange));
    // QCustomPlot emits mousePress and mouseWheel before it handles the event itself, so an axis
    // limit set in these handlers already holds for the drag or zoom that is just beginning.
    connect(plot, &QCustomPlot::mousePress, this, &Pexa9150_commands::mousePress_SpeedMeasurementPlot);
    connect(plot, &QCustomPlot::mouseWheel, this, &Pexa9150_commands::mouseWheel_SpeedMeasurementPlot);
    connect(plot, &QCustomPlot::selectionChangedByUser, this,
            &Pexa9150_commands::selectionChanged_SpeedMeasurementPlot);
    connect(plot, &QCustomPlot::mouseDoubleClick, this, &Pexa9150_commands::mouseDoubleClick_SpeedMeasurementPlot);
    connect(plot, &QWidget::customContextMenuRequested, this,
            &Pexa9150_commands::contextMenuRequestSpeedMeasurementPlot);

    // The signal is clicked, not toggled, because setChecked does not raise clicked. The slots
    // that show the sensor's beam can therefore move the selection without sending a beam command
    // back.
    for (QRadioButton *b : {ui->radioButton_Beam1, ui->radioButton_Beam2, ui->radioButton_Beam3, ui->radioButton_Beam4,
                            ui->radioButton_Beam5, ui->radioButton_Beam6, ui->radioButton_Beam7})
        connect(b, &QAbstractButton::clicked, this, &Pexa9150_commands::slotBeamConfigurationToggled);
    for (QRadioButton *b : {ui->radioButtonVelocity, ui->radioButtonVelocityArray, ui->radioButtonTargetArray,
                            ui->radioButtonFilteredTarget})
        connect(b, &QAbstractButton::clicked, this, &Pexa9150_commands::slotTargetListConfiguration);
    // Unlike clicked, stateChanged also comes when code changes the box.
    // slotTargetListConfiguration depends on that to end a running rotation.
    connect(ui->checkBoxBeamRotation, &QCheckBox::stateChanged, this, &Pexa9150_commands::slotBeamRotation);
    for (QDoubleSpinBox *box : {ui->doubleSpinBoxRangeMin, ui->doubleSpinBoxRangeMax, ui->doubleSpinBoxVelocityMin,
                                ui->doubleSpinBoxVelocityMax})
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &Pexa9150_commands::slotFilterOutput1);
    connect(ui->comboBoxFilterType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Pexa9150_commands::slotFilterOutput1);
    connect(ui->comboBoxVelocityDirection, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &Pexa9150_commands::slotFilterOutput1);
    connect(&m_filterTimer, &QTimer::timeout, this, &Pexa9150_commands::slotFilterOutput1Timer);
    if (m_protocol)
        connect(m_protocol, &Pexa2310_RS232_Read::signalActualBeamNumber, this,
                &Pexa9150_commands::slotActualBeamNumber);

    // Both calls need the widgets from setupUi. The plot is set up after the axis connections
    // above, so the first ranges already reach the top and right axes.
    setupPlot();
    collectBeamReadouts();
}

Pexa9150_commands::~Pexa9150_commands()
{
    // Items belong to the plot's item list: removing them there deletes them.
    QCustomPlot *plot = ui->plotSpeedMeasurement;
    // This has to happen while the plot still exists. Deleting ui below frees only the structure
    // of pointers; the widgets themselves go later, with the QWidget base class.
    for (QCPItemText *text : qAsConst(m_rotationTexts))
        plot->removeItem(text);
    m_rotationTexts.clear();
    if (m_clippingText)
        plot->removeItem(m_clippingText);
    m_clippingText = nullptr;
    delete ui;
}

// --- Target and beam selection ----------------------------------------------------

int Pexa9150_commands::targetListMode() const
{
    if (ui->radioButtonVelocityArray->isChecked())
        return Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY;
    if (ui->radioButtonTargetArray->isChecked())
        return Pexa2310_STREAMING_BEAM_TARGETS;
    if (ui->radioButtonFilteredTarget->isChecked())
        return Pexa2310_STREAMING_BEAM_TARGETS_ROTATION;
    // Velocity is also the answer when no button is checked, whereas slotTargetListConfiguration
    // sends nothing in that case.
    return Pexa2310_STREAMING_BEAM_VELOCITY;
}

void Pexa9150_commands::slotTargetListConfiguration(bool)
{
    int state;
    if (ui->radioButtonVelocity->isChecked()) {
        state = Pexa2310_STREAMING_BEAM_VELOCITY;
    } else if (ui->radioButtonVelocityArray->isChecked()) {
        state = Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY;
    } else if (ui->radioButtonTargetArray->isChecked()) {
        state = Pexa2310_STREAMING_BEAM_TARGETS;
    } else if (ui->radioButtonFilteredTarget->isChecked()) {
        state = Pexa2310_STREAMING_BEAM_TARGETS_ROTATION;
    } else {
        return;
    }
    // A target array is asked of one beam: no rotation (clearing the box runs
    // the rotation-off steps when it was checked).
    const bool targetArray = state == Pexa2310_STREAMING_BEAM_TARGETS;
    ui->groupBoxBeamRotation->setEnabled(!targetArray);
    // The box's slot runs inside setChecked, so the rotation flag is cleared and the beam query
    // issued before the new streaming state is emitted below. If the box was already clear, no
    // signal comes and nothing is sent.
    if (targetArray)
        ui->checkBoxBeamRotation->setChecked(false);
    emit signalSetStreamingState(state);
}

void Pexa9150_commands::slotBeamConfigurationToggled(bool)
{
    const QRadioButton *buttons[BeamCount] = {ui->radioButton_Beam1, ui->radioButton_Beam2, ui->radioButton_Beam3,
                                              ui->radioButton_Beam4, ui->radioButton_Beam5, ui->radioButton_Beam6,
                                              ui->radioButton_Beam7};
    uchar beam = 0;
    // The loop ends at the first checked button: with the third one checked, i is 2 and beam
    // becomes 3. With none checked beam stays 0.
    for (int i = 0; i < BeamCount && !beam; ++i)
        if (buttons[i]->isChecked())
            beam = uchar(i + 1);
    if (!m_protocol)
        return;
    m_protocol->command_stopAcquisition();
    m_protocol->command_selectBeam(beam);   // sends nothing for beam 0
}

// Takes the beam number reported by the protocol object, including the answer to the query made
// when rotation is switched off. Numbers outside 1 to 7 leave the selection as it was.
void Pexa9150_commands::slotActualBeamNumber(ushort beamNumber)
{
    QRadioButton *buttons[BeamCount] = {ui->radioButton_Beam1, ui->radioButton_Beam2, ui->radioButton_Beam3,
                                        ui->radioButton_Beam4, ui->radioButton_Beam5, ui->radioButton_Beam6,
                                        ui->radioButton_Beam7};
    const QSignalBlocker blocker(ui->groupBox_RotmanLens);
    if (beamNumber >= 1 && beamNumber <= BeamCount)
        buttons[beamNumber - 1]->setChecked(true);   // raises no clicked: no command follows
    else
        qCDebug(lcBeams) << "wrong beam number: line" << __LINE__ << ": file" << "pexa9150_commands";
}

void Pexa9150_commands::slotBeamRotation(int)
{
    if (!m_protocol)
        return;
    if (ui->checkBoxBeamRotation->isChecked()) {
        // The flag is set and the beam buttons are disabled before the commands go out, so no
        // click can choose another beam while rotation is on.
        m_protocol->beamRotationActive = true;
        ui->groupBox_RotmanLens->setEnabled(false);
        m_protocol->command_stopAcquisition();
        m_protocol->command_selectBeam(BeamCount);
        return;
    }
    m_protocol->beamRotationActive = false;
    m_protocol->command_getActualBeamNumber();   // the answer comes through slotActualBeamNumber
    ui->groupBox_RotmanLens->setEnabled(true);
    QRadioButton *buttons[BeamCount] = {ui->radioButton_Beam1, ui->radioButton_Beam2, ui->radioButton_Beam3,
                                        ui->radioButton_Beam4, ui->radioButton_Beam5, ui->radioButton_Beam6,
                                        ui->radioButton_Beam7};
    // The answer to the query above comes later, so the last known beam is shown for now;
    // slotActualBeamNumber corrects it if the sensor reports another. A value outside 1 to 7
    // leaves the buttons alone.
    const int beam = m_protocol->actualBeam.load();
    if (beam >= 1 && beam <= BeamCount)
        buttons[beam - 1]->setChecked(true);
    else
        qCDebug(lcBeams) << "Wrong Beam Number";
}

// --- Beam correction and target filter ------------------------------------------

bool Pexa9150_commands::comPortConnected() const
{
    // The null test comes first, so callers need no check of their own before they use m_protocol.
    return m_protocol && m_protocol->comPortConnected.load();
}

// No connect in the constructor names this slot: its name follows Qt's on_object_signal pattern,
// which a setupUi generated by uic connects. The signal comes on a change of state, whether by the
// user or by setTargetFilterParameters, but not when the box is set to the state it already has.
void Pexa9150_commands::on_checkBoxBeamCorrection_toggled(bool checked)
{
    if (comPortConnected())
        m_protocol->command_setBeamCorrection(checked ? 1 : 0);
}

void Pexa9150_commands::slotSynchronisationGuiHw(bool state)
{
    // While this is false, slotFilterOutput1 ignores changes of the filter controls, so filling
    // them from the sensor's parameters starts no command. Changes ignored in this way are not
    // made up for when it turns true.
    m_synchronised = state;
}

// Serves the four spin boxes and both combo boxes. Edits at 0, 400 and 900 ms, for example, lead
// to a single frame at about 1900 ms.
void Pexa9150_commands::slotFilterOutput1()
{
    // Every edit starts the full interval again: one frame after the last edit.
    if (m_synchronised)
        m_filterTimer.start(FilterDelayMs);
}

void Pexa9150_commands::slotFilterOutput1Timer()
{
    // The timer is not single-shot: without this stop the same frame would go out again every
    // second. The values are taken from the controls now, not at the time of the edit, so the
    // frame holds the latest state of all of them.
    m_filterTimer.stop();
    if (!m_protocol)
        return;
    // The angles share the frame with the filter: those read back go back
    // unchanged. The sensor counts directions from 1.
    m_protocol->command_setSensorInit(m_leftAngle, m_rightAngle, float(ui->doubleSpinBoxRangeMin->value()),
                                      float(ui->doubleSpinBoxRangeMax->value()),
                                      float(ui->doubleSpinBoxVelocityMin->value()),
                                      float(ui->doubleSpinBoxVelocityMax->value()),
                                      ushort(ui->comboBoxFilterType->currentIndex()),
                                      ushort(ui->comboBoxVelocityDirection->currentIndex() + 1));
}

void Pexa9150_commands::setTargetFilterParameters(const Pexa2310_parameter_t &p)
{
    // The angles have no control in this window and start at 0, so the parameter block must have
    // been read before a filter frame can carry the sensor's own angles.
    m_leftAngle = float(p.sensorInitLeftAngle);
    m_rightAngle = float(p.sensorInitRightAngle);
    // The controls' change signals run as for a user's edit.
    ui->doubleSpinBoxRangeMin->setValue(p.sensorInitMinRange);
    // A spin box clamps a value to its limits and rounds it to its decimals. What
    // slotFilterOutput1Timer later sends is therefore the value as shown, not necessarily the one
    // read.
    ui->doubleSpinBoxRangeMax->setValue(p.sensorInitMaxRange);
    ui->doubleSpinBoxVelocityMin->setValue(p.sensorInitMinVelocity);
    ui->doubleSpinBoxVelocityMax->setValue(p.sensorInitMaxVelocity);
    // A value outside the items would later go out as filter type 65535 or
    // direction 0: such a combo box keeps its item.
    if (p.sensorInitFilterType <= 2)
        ui->comboBoxFilterType->setCurrentIndex(int(p.sensorInitFilterType));
    // The reverse of the + 1 in slotFilterOutput1Timer: direction 1 selects item 0 and direction 3
    // selects item 2. The two offsets have to change together.
    if (p.sensorInitDirection >= 1 && p.sensorInitDirection <= 3)
        ui->comboBoxVelocityDirection->setCurrentIndex(int(p.sensorInitDirection) - 1);
    ui->checkBoxBeamCorrection->setChecked(p.azimuthEnable == 1);   // D4 0501: beam correction
}

// --- Plot set-up and read-outs ---------------------------------------------------

void Pexa9150_commands::setupPlot()
{
    QCustomPlot *plot = ui->plotSpeedMeasurement;
    // The order of creation fixes the index: beam n draws into graph n - 1, as plotBeamData and
    // plotFilteredTarget expect. The colours repeat after four beams, so beams 1 and 5 are both
    // red.
    const QColor pens[BeamCount] = {Qt::red, Qt::green, Qt::blue, Qt::black, Qt::red, Qt::green, Qt::blue};
    for (const QColor &colour : pens) {
        QCPGraph *graph = plot->addGraph();
        graph->setPen(QPen(colour));
        // Only the discs are drawn, since the points are separate targets or velocities and a line
        // between them would suggest a course.
        graph->setLineStyle(QCPGraph::lsNone);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 10));
        graph->setAntialiasedFill(true);
    }
    plot->xAxis->setLabel(QStringLiteral("Beams"));
    plot->yAxis->setLabel(QStringLiteral("Range [m]"));
    plot->xAxis->setRange(m_defaultXLower, m_defaultXUpper);
    plot->yAxis->setRange(m_defaultYLower, m_defaultYUpper);
    // Top and right axes mirror bottom and left (the ranges follow by the
    // connections made in the constructor).
    plot->axisRect()->setupFullAxesBox(false);
    plot->axisRect()->setRangeDrag(Qt::Horizontal | Qt::Vertical);
    plot->axisRect()->setRangeZoom(Qt::Horizontal | Qt::Vertical);
    // Selectable axes are what makes selectionChangedByUser and the limits to a selected axis take
    // effect; without iSelectAxes a drag or zoom would act on both directions.
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);

    // plotFilteredTarget picks these texts by read-out slot, so the list needs at least five
    // entries for beam 7, in slot 4, to be drawn.
    m_rotationEntryCount = m_protocol ? m_protocol->beamRotationList.size() : 0;
    for (int i = 0; i < m_rotationEntryCount; ++i) {
        auto *text = new QCPItemText(plot);
        text->setVisible(false);
        // The anchor is the text's top right corner, so the text hangs to the left of and below
        // its point. Plot coordinates keep it at the point when the axes are dragged or zoomed.
        text->setPositionAlignment(Qt::AlignRight | Qt::AlignTop);
        text->position->setType(QCPItemPosition::ptPlotCoords);
        text->setFont(QFont(font().family(), 8));
        text->setText(QString());
        m_rotationTexts.append(text);
    }

    m_clippingText = viewkit::addClippingText(plot, font());
}

// Finds the read-out widgets by their object names, so renaming one in the form drops it from the
// plot's read-outs without a build error. A group box whose name has "BeamGroupBox_3" is stored
// under "3"; only one digit is captured.
void Pexa9150_commands::collectBeamReadouts()
{
    const QRegularExpression groupName(QStringLiteral(".*BeamGroupBox_(\\d?).*"));
    const QRegularExpression exactGroupName(QRegularExpression::anchoredPattern(groupName.pattern()));
    const struct {
        QRegularExpression name;
        QString key;
    } valueLabels[] = {
        {QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(".*Velocity_.*"))),
         QStringLiteral("velocity")},
        {QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(".*Range_.*"))),
         QStringLiteral("range")},
        {QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(".*Angle_.*"))),
         QStringLiteral("angle")},
        {QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral(".*Signal_.*"))),
         QStringLiteral("signal")},
    };

    for (QGroupBox *box : findChildren<QGroupBox *>(groupName)) {
        const QRegularExpressionMatch match = exactGroupName.match(box->objectName());
        qCDebug(lcBeams) << box->objectName();
        const QString key = match.captured(1);
        beamReadout &readout = m_beamReadouts[key];
        // Starts from an empty read-out, so widget pointers and values from an earlier entry under
        // the same key do not survive.
        readout = beamReadout();

        for (QLabel *label : box->findChildren<QLabel *>()) {
            qCDebug(lcBeams) << label->objectName();
            for (const auto &value : valueLabels) {
                // The first matching pattern decides, in the order of the table, and a label
                // matching none is left untouched. Two labels of the same kind in one box would
                // leave the later one in the hash.
                if (value.name.match(label->objectName()).hasMatch()) {
                    label->setText(QStringLiteral("0"));
                    readout.labels.insert(value.key, label);
                    break;
                }
            }
        }
        const QList<QSpinBox *> spinBoxes = box->findChildren<QSpinBox *>();
        if (!spinBoxes.isEmpty()) {
            readout.spinBoxes.insert(QStringLiteral("threshold"), spinBoxes.first());
            qCDebug(lcBeams) << spinBoxes.first()->objectName();
        }
        const QList<QLedIndicator *> leds = box->findChildren<QLedIndicator *>();
        if (!leds.isEmpty()) {
            QLedIndicator *led = leds.first();
            led->setMinimumSize(50, 50);
            // Black off colours keep the LED dark until plotFilteredTarget checks it for the first
            // time and gives it a colour.
            led->setOffColor1(Qt::black);
            led->setOffColor2(Qt::black);
            led->setCheckable(true);
            readout.led = led;
            qCDebug(lcBeams) << led->objectName();
        }
    }
}

// --- Beam records -----------------------------------------------------------------

void Pexa9150_commands::clearAllGraphs()
{
    QCustomPlot *plot = ui->plotSpeedMeasurement;
    for (int i = 0; i < plot->graphCount(); ++i)
        plot->graph(i)->data()->clear();
}

// The same y ranges that plotBeamData sets for target arrays and for filtered targets. With a
// maximum range of 20 m the target array gets 0 to 21, which keeps a target at the limit off the
// edge.
void Pexa9150_commands::setDefaultYRange()
{
    QCustomPlot *plot = ui->plotSpeedMeasurement;
    if (ui->radioButtonTargetArray->isChecked())
        plot->yAxis->setRange(0.0, ui->doubleSpinBoxRangeMax->value() + 1.0);
    else
        plot->yAxis->setRange(m_defaultYLower, m_defaultYUpper);
}

void Pexa9150_commands::plotBeamData(const streamingBeam_t *beamBlock, int kind)
{
    if (!beamBlock)
        return;
    // Any record hides the note that replotSpeedMeasurement put up, since data is arriving again.
    if (m_clippingText->visible())
        m_clippingText->setVisible(false);

    const rotmanInfo_t &info = beamBlock->info;
    QCustomPlot *plot = ui->plotSpeedMeasurement;
    switch (kind) {
    case Pexa2310_STREAMING_BEAM_VELOCITY:
    case Pexa2310_STREAMING_BEAM_VELOCITY_ARRAY:
    case Pexa2310_STREAMING_BEAM_TARGETS: {
        // Each beam draws into its own graph; a record of no such beam (from
        // a file) has none.
        const uint32_t beam = info.beamNumber;
        // The comparison is made unsigned and before the cast to int, so a huge number from a file
        // cannot turn negative and pass. Beams 0 and 8 are both turned away here.
        if (beam < 1 || beam > uint32_t(qMin(BeamCount, plot->graphCount()))) {
            qCDebug(lcBeams) << "Pexa9150: no graph for beam" << beam;
            return;
        }
        QCPGraph *graph = plot->graph(int(beam) - 1);
        if (kind == Pexa2310_STREAMING_BEAM_TARGETS) {
            plot->yAxis->setLabel(QStringLiteral("Range in m"));
            plot->yAxis->setRange(0.0, ui->doubleSpinBoxRangeMax->value() + 1.0);
            // A target array belongs to one beam, so the points of all others are removed. The
            // velocity kinds below clear only their own graph, and the last points of the other
            // beams stay beside the new ones.
            clearAllGraphs();
            const uint32_t count = viewkit::cappedTargetCount(info.nrOfTargets);   // records also come from files
            for (uint32_t i = 0; i < count; ++i)
                graph->addData(info.targets[i].velocity, info.targets[i].range);
        } else {
            plot->yAxis->setLabel(QStringLiteral("Beam Position"));
            // Velocity lies along x and the beam number is the height: beam 3 at 4.2 m/s becomes
            // the point (4.2, 3). The range 0 to 8 leaves one unit free below beam 1 and above
            // beam 7.
            plot->yAxis->setRange(0.0, 8.0);
            graph->data()->clear();
            if (kind == Pexa2310_STREAMING_BEAM_VELOCITY) {
                graph->addData(info.singleVelocity, double(beam));
            } else {
                const uint32_t count = viewkit::cappedTargetCount(info.nrOfVelocities);
                for (uint32_t i = 0; i < count; ++i)
                    graph->addData(info.velocities[i], double(beam));
            }
        }
        viewkit::queueReplot(plot);
        return;
    }
    case Pexa2310_STREAMING_BEAM_TARGETS_ROTATION:
        plotFilteredTarget(info);
        return;
    default:
        // A kind without a drawing empties the plot, so old points are not taken for the content
        // of this record.
        clearAllGraphs();
        qCDebug(lcBeams) << "Pexa9150: wrong streaming state";
        viewkit::queueReplot(plot);
        return;
    }
}

// Shows one target per beam, the first in the record, as a point, a text beside it and a read-out.
// Beam 4, for example, has slot 2: its point goes to graph 3 at x = 0, its text is entry 2, and
// its values appear in read-out "3".
void Pexa9150_commands::plotFilteredTarget(const rotmanInfo_t &info)
{
    QCustomPlot *plot = ui->plotSpeedMeasurement;
    const uint32_t beam = info.beamNumber;
    // The range test must come before the table access: for beam 0 the unsigned beam - 1 would
    // wrap to a huge index. Beams 3 and 5 get -1 from the table and end at the check below, like
    // an invalid number.
    const int slot = beam >= 1 && beam <= uint32_t(BeamCount) ? readoutSlot[beam - 1] : -1;
    if (slot < 0 || slot >= m_rotationTexts.size() || plot->graphCount() < int(beam)) {
        qCDebug(lcBeams) << "out of bounds";
        return;
    }
    const double x = xPosition[beam - 1];
    double v = info.targets[0].velocity;
    double r = info.targets[0].range;
    double s = info.targets[0].signal;

    plot->yAxis->setLabel(QStringLiteral("Range [m]"));
    plot->yAxis->setRange(m_defaultYLower, m_defaultYUpper);
    QCPGraph *graph = plot->graph(int(beam) - 1);
    graph->data()->clear();

    QCPItemText *text = m_rotationTexts.at(slot);
    if (info.nrOfTargets >= 1) {
        graph->addData(x, r);
        // Only the text needs the position again; its x and y are the point's own. For 2.5 m/s it
        // reads "2.5 m/s", then "9.0 km/h", then the signal without decimals.
        text->position->setCoords(x, r);
        text->setText(QString::number(v, 'f', 1) + QStringLiteral(" m/s\n") + QString::number(v * 3.6, 'f', 1)
                      + QStringLiteral(" km/h\n") + QString::number(s, 'f', 0) + QStringLiteral(" dB"));
        text->setVisible(true);
    } else {
        text->setVisible(false);
        // A record without a target clears the read-out as well, so the values of the last target
        // do not remain beside an empty plot position.
        v = r = s = 0.0;
    }

    if (slot < m_beamReadouts.size()) {
        // Read-outs are keyed by the digit in the group box name, which counts from 1, while slots
        // count from 0.
        const auto it = m_beamReadouts.find(QString::number(slot + 1));
        if (it != m_beamReadouts.end()) {
            beamReadout &readout = it.value();
            // QHash::value gives a null pointer for a missing key, so a group box without one of
            // the labels is filled as far as it goes.
            const auto show = [&readout](const char *key, double value) {
                if (QLabel *label = readout.labels.value(QLatin1String(key)))
                    label->setText(shortNumber(value));
            };
            readout.range = r;
            show("range", r);
            readout.velocity = v;
            show("velocity", v);
            readout.signal = s;
            show("signal", s);
            readout.angle = 0.0;   // the target's own angle is not shown
            show("angle", 0.0);
            if (QSpinBox *threshold = readout.spinBoxes.value(QStringLiteral("threshold")))
                readout.threshold = threshold->value();
            if (readout.led) {
                // The threshold has to be read before this line. A signal equal to it counts as
                // red: at a threshold of 30, 30 is red and 30.5 is green.
                const QColor colour = readout.signal > readout.threshold ? QColor(Qt::green) : QColor(Qt::red);
                readout.led->setOnColor1(colour);
                readout.led->setOnColor2(colour);
                // The LED paints its on colours only while checked; unchecked, it would stay
                // black.
                readout.led->setChecked(true);
                readout.led->update();
            }
        }
    }
    viewkit::queueReplot(plot);
}

void Pexa9150_commands::replotSpeedMeasurement()
{
    clearAllGraphs();
    m_clippingText->setVisible(true);
    viewkit::queueReplot(ui->plotSpeedMeasurement);
}

// --- Plot interaction --------------------------------------------------------------

void Pexa9150_commands::mousePress_SpeedMeasurementPlot()
{
    viewkit::limitDragToSelectedAxis(ui->plotSpeedMeasurement);
}

void Pexa9150_commands::mouseWheel_SpeedMeasurementPlot()
{
    viewkit::limitZoomToSelectedAxis(ui->plotSpeedMeasurement);
}

void Pexa9150_commands::selectionChanged_SpeedMeasurementPlot()
{
    viewkit::coupleSelection(ui->plotSpeedMeasurement);
}

void Pexa9150_commands::mouseDoubleClick_SpeedMeasurementPlot()
{
    // The x axis spans the points of every beam and 0, one more on each side.
    QCustomPlot *plot = ui->plotSpeedMeasurement;
    // Starting from 0 keeps the axis valid when all graphs are empty: it then runs from -1 to 1.
    // Points at -1.5 and 4 give -2.5 to 5.
    m_doubleClickXMin = m_doubleClickXMax = 0.0;
    m_doubleClickYMin = m_doubleClickYMax = 0.0;
    for (int i = 0; i < qMin(BeamCount, plot->graphCount()); ++i) {
        for (const QCPGraphData &point : *plot->graph(i)->data()) {
            m_doubleClickXMin = qMin(m_doubleClickXMin, point.key);
            m_doubleClickXMax = qMax(m_doubleClickXMax, point.key);
        }
    }
    plot->xAxis->setRange(m_doubleClickXMin - 1.0, m_doubleClickXMax + 1.0);
    viewkit::queueReplot(plot);
}

void Pexa9150_commands::contextMenuRequestSpeedMeasurementPlot(QPoint pos)
{
    QCustomPlot *plot = ui->plotSpeedMeasurement;
    QMenu *menu = viewkit::newContextMenu(plot);
    menu->addAction(QStringLiteral("Set default axes"), this, &Pexa9150_commands::defaultRescale_SpeedMeasurementPlot);
    menu->addAction(QStringLiteral("Default X-axis"), this, &Pexa9150_commands::xAxisRescale_SpeedMeasurementPlot);
    menu->addAction(QStringLiteral("Default Y-axis"), this, &Pexa9150_commands::yAxisRescale_SpeedMeasurementPlot);
    viewkit::popUpContextMenu(menu, plot, pos);
}

void Pexa9150_commands::defaultRescale_SpeedMeasurementPlot()
{
    ui->plotSpeedMeasurement->xAxis->setRange(m_defaultXLower, m_defaultXUpper);
    setDefaultYRange();
    viewkit::queueReplot(ui->plotSpeedMeasurement);
}

void Pexa9150_commands::xAxisRescale_SpeedMeasurementPlot()
{
    ui->plotSpeedMeasurement->xAxis->setRange(m_defaultXLower, m_defaultXUpper);
    viewkit::queueReplot(ui->plotSpeedMeasurement);
}

void Pexa9150_commands::yAxisRescale_SpeedMeasurementPlot()
{
    setDefaultYRange();
    viewkit::queueReplot(ui->plotSpeedMeasurement);
}
