// The multi-beam window's controls on a headless protocol object (the guard
// open, every frame taken from the builder fixture): the form, target and
// beam selection, rotation, beam correction, the filter countdown and the
// filter values of the sensor parameter block.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>

#include <functional>
#include <memory>

#include "beamwindowprobes.h"
#include "qtwarningguard.h"

// Drives Pexa9150_commands through its widgets and slots and compares the resulting frames,
// signals and widget states with written-out expectations. Each test builds its own BeamWindow, so
// no control state passes from one to the next; the switch for the debug lines is set once at the
// start. Reading sent() also empties it, so a comparison covers just the steps since the previous
// reading. Filter edits take another path: they start a countdown if the window is synchronised,
// and the tests wait for the frame with a timeout.
class tst_pexa9150_commands : public QObject
{
    Q_OBJECT

private slots:
    // Debug output is off for the run; beamSelection and beamRotation switch it on through a local
    // BeamDebugLines, because they wait for a debug message that would otherwise never come and
    // would fail them.
    void initTestCase() { setBeamDebugLines(false); }

    // --- Form --------------------------------------------------------------------

    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QList<int>>("cell");   // row, column, row span, column span
        QTest::addColumn<QString>("text");      // title, button text or label text
        auto row = [](const QString &name, const char *kind, const char *layout, QList<int> cell, const QString &text) {
            QTest::newRow(qPrintable(name)) << name << QString::fromLatin1(kind) << QString::fromLatin1(layout) << cell
                                            << text;
        };
        row("groupBox_RotmanLens", "QGroupBox", "gridLayout", {0, 1, 1, 1}, "Beam selection");
        row("groupBoxFilterOutput1", "QGroupBox", "gridLayout", {0, 4, 2, 1}, "Filter");
        row("groupBoxBeamRotation", "QGroupBox", "gridLayout", {0, 6, 1, 1}, "Beam Rotation");
        row("groupBoxTargetSelection", "QGroupBox", "gridLayout", {1, 1, 1, 1}, "Target selection");
        row("groupBoxBeamCorrection", "QGroupBox", "gridLayout", {1, 6, 1, 1}, "Beam Correction");
        row("line", "QFrame", "gridLayout", {2, 0, 3, 1}, "");
        row("plotSpeedMeasurement", "QCustomPlot", "gridLayout", {3, 1, 1, 6}, "");
        // Beam number b sits in column b - 1, so beam 7 is in column 6, and its button text is the
        // bare number.
        for (int b = 1; b <= 7; ++b)
            row(QStringLiteral("radioButton_Beam%1").arg(b), "QRadioButton", "gridLayout_6", {0, b - 1, 1, 1},
                QString::number(b));
        row("radioButtonVelocity", "QRadioButton", "gridLayout_2", {0, 0, 1, 1}, "velocity");
        row("radioButtonVelocityArray", "QRadioButton", "gridLayout_2", {0, 1, 1, 1}, "velocity array");
        row("radioButtonTargetArray", "QRadioButton", "gridLayout_2", {0, 2, 1, 1}, "target array");
        row("radioButtonFilteredTarget", "QRadioButton", "gridLayout_2", {0, 3, 1, 1}, "filtered target");
        row("checkBoxBeamRotation", "QCheckBox", "gridLayout_4", {0, 0, 1, 1}, "activate");
        row("checkBoxBeamCorrection", "QCheckBox", "gridLayout_7", {0, 0, 1, 1}, "activate");
        row("label_7", "QLabel", "gridLayout_3", {0, 1, 1, 1}, "range [m]");
        row("line_4", "QFrame", "gridLayout_3", {0, 2, 3, 1}, "");
        row("label_8", "QLabel", "gridLayout_3", {0, 3, 1, 2}, "velocity [m/s]");
        row("line_2", "QFrame", "gridLayout_3", {0, 5, 3, 1}, "");
        row("label_9", "QLabel", "gridLayout_3", {0, 6, 1, 1}, "filtertype");
        row("label", "QLabel", "gridLayout_3", {1, 0, 1, 1}, "min");
        row("doubleSpinBoxRangeMin", "QDoubleSpinBox", "gridLayout_3", {1, 1, 1, 1}, "");
        row("doubleSpinBoxVelocityMin", "QDoubleSpinBox", "gridLayout_3", {1, 3, 1, 1}, "");
        row("comboBoxVelocityDirection", "QComboBox", "gridLayout_3", {1, 4, 1, 1}, "");
        row("comboBoxFilterType", "QComboBox", "gridLayout_3", {1, 6, 1, 1}, "");
        row("label_4", "QLabel", "gridLayout_3", {2, 0, 1, 1}, "max");
        row("doubleSpinBoxRangeMax", "QDoubleSpinBox", "gridLayout_3", {2, 1, 1, 1}, "");
        row("doubleSpinBoxVelocityMax", "QDoubleSpinBox", "gridLayout_3", {2, 3, 1, 1}, "");

        const char *captionTexts[] = {"Velocity:", "Range:", "Angle:", "Signal:", "Threshold"};
        // One line per beam, in the order of captionTexts: beam 1's velocity caption is label_2
        // and its threshold caption label_3. The numbers follow no formula, so they are listed.
        const int captions[5][5] = {{2, 5, 10, 12, 3}, {6, 11, 13, 14, 15}, {16, 17, 18, 19, 20},
                                    {21, 22, 23, 24, 25}, {26, 27, 28, 29, 30}};
        // The grids of beams 1 to 5 are gridLayout_9 to gridLayout_13; the group boxes holding
        // them fill columns 0 to 4 of gridLayout_8.
        for (int n = 1; n <= 5; ++n) {
            const QByteArray grid = "gridLayout_" + QByteArray::number(8 + n);
            row(QStringLiteral("BeamGroupBox_%1").arg(n), "QGroupBox", "gridLayout_8", {0, n - 1, 1, 1},
                QStringLiteral("Beam %1").arg(n));
            for (int r = 0; r < 5; ++r)
                row(QStringLiteral("label_%1").arg(captions[n - 1][r]), "QLabel", grid.constData(), {r, 0, 1, 1},
                    QString::fromLatin1(captionTexts[r]));
            // The value labels read 0 once the window has collected them.
            row(QStringLiteral("labelVelocity_%1").arg(n), "QLabel", grid.constData(), {0, 1, 1, 1}, "0");
            // The range labels are numbered five higher than the others: beam 1 has labelRange_6,
            // beam 5 labelRange_10.
            row(QStringLiteral("labelRange_%1").arg(n + 5), "QLabel", grid.constData(), {1, 1, 1, 1}, "0");
            row(QStringLiteral("labelAngle_%1").arg(n), "QLabel", grid.constData(), {2, 1, 1, 1}, "0");
            row(QStringLiteral("labelSignal_%1").arg(n), "QLabel", grid.constData(), {3, 1, 1, 1}, "0");
            row(QStringLiteral("spinBoxThreshold_%1").arg(n), "QSpinBox", grid.constData(), {4, 1, 1, 1}, "");
        }
    }

    // Checks one widget per row on a new window: class, grid cell, then whatever text and frame
    // properties its class has. The text column is not compared for the plot, spin boxes and combo
    // boxes, whose rows leave it empty.
    void form()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, layout);
        QFETCH(QList<int>, cell);
        QFETCH(QString, text);
        BeamWindow b;
        QWidget *w = b.get<QWidget>(name);
        auto *grid = b.get<QGridLayout>(layout);
        QVERIFY(w && grid);
        // The class name is compared exactly, so a subclass with its own meta-object put in the
        // widget's place fails too, which a cast would let through.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        const int index = grid->indexOf(w);
        QVERIFY2(index >= 0, "not in its grid");
        int r = -1, c = -1, rs = -1, cs = -1;
        grid->getItemPosition(index, &r, &c, &rs, &cs);
        QCOMPARE((QList<int>{r, c, rs, cs}), cell);
        if (auto *box = qobject_cast<QGroupBox *>(w)) {
            QCOMPARE(box->title(), text);
            QCOMPARE(box->font().pointSize(), 8);
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            QCOMPARE(button->text(), text);
        if (auto *label = qobject_cast<QLabel *>(w)) {
            QCOMPARE(label->text(), text);
            // Only the three column headings of the filter group are centred; for the other labels
            // the flag has to be absent.
            const bool centred = name == QLatin1String("label_7") || name == QLatin1String("label_8")
                || name == QLatin1String("label_9");
            QCOMPARE(label->alignment().testFlag(Qt::AlignHCenter), centred);
        }
        // Chosen by name and not by a cast, because QLabel derives from QFrame and every label
        // would then be held to be a sunken line.
        if (kind == QLatin1String("QFrame")) {
            auto *frame = static_cast<QFrame *>(w);
            QCOMPARE(frame->frameShape(), QFrame::VLine);
            QCOMPARE(frame->frameShadow(), QFrame::Sunken);
        }
    }

    void windowFrame()
    {
        QtWarningGuard guard;
        // Held by pointer so that the window can be destroyed before the guard is read at the end,
        // which brings warnings from destruction into the check.
        std::unique_ptr<BeamWindow> b(new BeamWindow);
        Pexa9150_commands &w = b->window;
        QCOMPARE(w.objectName(), QStringLiteral("Pexa9150_commands"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(w.size(), QSize(1108, 549));
        QVERIFY(w.isWindow());

        auto *top = b->get<QGridLayout>("gridLayout_5");
        QVERIFY(top && top->count() == 1 && top->itemAtPosition(0, 0)->layout() == b->get<QGridLayout>("gridLayout"));
        auto *grid = b->get<QGridLayout>("gridLayout");
        QCOMPARE(grid->itemAtPosition(4, 1)->layout(), b->get<QGridLayout>("gridLayout_8"));
        int r, c, rs, cs;
        grid->getItemPosition(grid->indexOf(b->get<QGridLayout>("gridLayout_8")), &r, &c, &rs, &cs);
        // Row 4, column 1, six columns wide: the beam boxes sit under the plot, which spans the
        // same columns in row 3.
        QCOMPARE((QList<int>{r, c, rs, cs}), (QList<int>{4, 1, 1, 6}));

        // Spacers: cell, size and the direction they grow in.
        const struct {
            int row, column;
            QSize size;
            Qt::Orientations grows;
        } spacers[] = {{0, 2, {40, 20}, Qt::Horizontal}, {0, 3, {40, 20}, Qt::Horizontal},
                       {0, 5, {470, 53}, Qt::Horizontal}, {2, 1, {40, 20}, Qt::Horizontal},
                       {3, 7, {20, 40}, Qt::Vertical}, {4, 7, {20, 40}, Qt::Vertical}};
        for (const auto &s : spacers) {
            // spacerItem() returns null for a cell that holds a widget or a layout, so a control
            // that took a spacer's place fails with the cell named.
            QSpacerItem *spacer = grid->itemAtPosition(s.row, s.column)->spacerItem();
            QVERIFY2(spacer, qPrintable(QStringLiteral("cell %1,%2").arg(s.row).arg(s.column)));
            QCOMPARE(spacer->sizeHint(), s.size);
            QCOMPARE(spacer->expandingDirections(), s.grows);
        }

        auto *line = b->get<QFrame>("line");
        QCOMPARE(line->minimumWidth(), 10);
        QCustomPlot *plot = b->plot();
        QCOMPARE(plot->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(plot->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(plot->statusTip(), QString());

        // Created in the order 2, 3, 4, 5, 1.
        QStringList groups;
        // children() keeps the order in which children were added, unless a widget is raised or
        // lowered later. That order also decides which sibling is painted on top.
        for (QObject *o : w.children())
            if (o->objectName().startsWith(QLatin1String("BeamGroupBox_")))
                groups << o->objectName();
        QCOMPARE(groups, (QStringList{"BeamGroupBox_2", "BeamGroupBox_3", "BeamGroupBox_4", "BeamGroupBox_5",
                                      "BeamGroupBox_1"}));
        for (const char *box : {"groupBox_RotmanLens", "groupBoxTargetSelection", "groupBoxBeamRotation",
                                "groupBoxBeamCorrection"})
            QCOMPARE(b->get<QGroupBox>(box)->font().pointSize(), 8);

        // The lamp rows: the lamp between two expanding spacers.
        for (int n = 1; n <= 5; ++n) {
            // Layout numbers run apart: beam 1 uses gridLayout_9 and horizontalLayout_2, beam 5
            // gridLayout_13 and horizontalLayout_6. The lamp row lies below the five caption rows
            // and takes both columns.
            auto *beamGrid = b->get<QGridLayout>(QStringLiteral("gridLayout_%1").arg(8 + n));
            auto *lampRow = b->get<QHBoxLayout>(QStringLiteral("horizontalLayout_%1").arg(n + 1));
            QVERIFY(beamGrid && lampRow);
            beamGrid->getItemPosition(beamGrid->indexOf(lampRow), &r, &c, &rs, &cs);
            QCOMPARE((QList<int>{r, c, rs, cs}), (QList<int>{5, 0, 1, 2}));
            QCOMPARE(lampRow->count(), 3);
            QCOMPARE(lampRow->itemAt(0)->spacerItem()->sizeHint(), QSize(40, 20));
            QCOMPARE(lampRow->itemAt(1)->widget(), b->get<QWidget>(QStringLiteral("led_%1").arg(n)));
            QCOMPARE(lampRow->itemAt(2)->spacerItem()->sizeHint(), QSize(40, 20));
            QCOMPARE(lampRow->itemAt(2)->spacerItem()->expandingDirections(), Qt::Orientations(Qt::Horizontal));
        }

        // The signal, then the slots in the order of the meta-object.
        QStringList methods;
        const QMetaObject *meta = w.metaObject();
        // Starting at methodOffset() leaves out what QWidget and QObject contribute. The list
        // below is complete, so a signal, slot or invokable added to the window, or a changed
        // parameter type, has to be entered there as well.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            methods << QString::fromLatin1(meta->method(i).methodSignature());
        QCOMPARE(methods, (QStringList{
            "signalSetStreamingState(int)", "slotSynchronisationGuiHw(bool)", "mousePress_SpeedMeasurementPlot()",
            "mouseWheel_SpeedMeasurementPlot()", "selectionChanged_SpeedMeasurementPlot()",
            "mouseDoubleClick_SpeedMeasurementPlot()", "defaultRescale_SpeedMeasurementPlot()",
            "xAxisRescale_SpeedMeasurementPlot()", "yAxisRescale_SpeedMeasurementPlot()",
            "contextMenuRequestSpeedMeasurementPlot(QPoint)", "slotTargetListConfiguration(bool)",
            "slotBeamRotation(int)", "slotBeamConfigurationToggled(bool)", "slotFilterOutput1()",
            "slotFilterOutput1Timer()", "slotActualBeamNumber(ushort)", "on_checkBoxBeamCorrection_toggled(bool)"}));

        b.reset();   // items and form go in their order, warning-free
        QCOMPARE(guard.caught(), QStringList());
    }

    void controls()
    {
        BeamWindow b;
        // Checked at start: beam 1, "velocity"; both check boxes clear.
        QCOMPARE(b.checkedBeam(), 1);
        QVERIFY(b.get<QRadioButton>("radioButtonVelocity")->isChecked());
        QVERIFY(!b.get<QCheckBox>("checkBoxBeamRotation")->isChecked());
        QVERIFY(!b.get<QCheckBox>("checkBoxBeamCorrection")->isChecked());

        auto items = [](QComboBox *box) {
            QStringList out;
            for (int i = 0; i < box->count(); ++i)
                out << box->itemText(i);
            return out;
        };
        QCOMPARE(items(b.get<QComboBox>("comboBoxVelocityDirection")),
                 (QStringList{"both", "receding", "approaching"}));
        QCOMPARE(items(b.get<QComboBox>("comboBoxFilterType")), (QStringList{"median", "mean", "highest"}));
        QCOMPARE(b.get<QComboBox>("comboBoxVelocityDirection")->currentIndex(), 0);
        QCOMPARE(b.get<QComboBox>("comboBoxFilterType")->currentIndex(), 0);

        // Decimals, range, step, initial value.
        const struct {
            const char *name;
            int decimals;
            double maximum, step, value;
        } boxes[] = {{"doubleSpinBoxRangeMin", 3, 50, 1, 0}, {"doubleSpinBoxRangeMax", 3, 50, 1, 5.0},
                     {"doubleSpinBoxVelocityMin", 3, 8, 0.1, 0}, {"doubleSpinBoxVelocityMax", 3, 8, 0.1, 8.0}};
        for (const auto &row : boxes) {
            auto *box = b.get<QDoubleSpinBox>(row.name);
            QCOMPARE(box->decimals(), row.decimals);
            // All four boxes share the lower limit 0, which is why
            // filterFromTheBlockClampsAndCorrects() finds negative values turned into 0.
            QCOMPARE(box->minimum(), 0.0);
            QCOMPARE(box->maximum(), row.maximum);
            QCOMPARE(box->singleStep(), row.step);
            QCOMPARE(box->value(), row.value);
        }

        for (int n = 1; n <= 5; ++n) {
            auto *threshold = b.get<QSpinBox>(QStringLiteral("spinBoxThreshold_%1").arg(n));
            QCOMPARE(threshold->minimum(), 0);
            QCOMPARE(threshold->maximum(), 300);
            QCOMPARE(threshold->value(), 0);
            // With keyboard tracking off, valueChanged comes once the typed number is complete, so
            // typing 120 does not pass 1 and 12 on as thresholds.
            QVERIFY(!threshold->keyboardTracking());
            // The lamps as the read-out collection leaves them: dark, black, checkable.
            auto *led = b.get<QLedIndicator>(QStringLiteral("led_%1").arg(n));
            QCOMPARE(led->minimumSize(), QSize(50, 50));
            QCOMPARE(colourName(led->getOffColor1(), led->getOffColor2()), QStringLiteral("black"));
            QVERIFY(led->isCheckable());
            QVERIFY(!led->isChecked());
        }
    }

    // --- Target selection ------------------------------------------------------------

    void targetSelection_data()
    {
        // rotationGroup says whether the rotation box stays usable in that mode; state 9 is the
        // one that disables it.
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("rotationGroup");
        QTest::newRow("velocity") << "radioButtonVelocity" << 7 << true;
        QTest::newRow("velocity array") << "radioButtonVelocityArray" << 8 << true;
        QTest::newRow("target array") << "radioButtonTargetArray" << 9 << false;
        QTest::newRow("filtered target") << "radioButtonFilteredTarget" << 12 << true;
    }

    void targetSelection()
    {
        QFETCH(QString, button);
        QFETCH(int, state);
        QFETCH(bool, rotationGroup);
        BeamWindow b;
        // Start from the other mode of the rotation group.
        b.get<QRadioButton>(rotationGroup ? "radioButtonTargetArray" : "radioButtonVelocityArray")->click();
        // Created after the preparing click, so that click's own signal is not counted. The
        // preparation is needed because "velocity" is checked from the start, and clicking it then
        // would toggle nothing.
        QSignalSpy states(&b.window, &Pexa9150_commands::signalSetStreamingState);
        b.get<QRadioButton>(button)->click();
        // Two radio buttons change on this click, the one checked and the one released; one signal
        // shows that the released button adds none.
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).toInt(), state);
        QCOMPARE(b.window.targetListMode(), state);
        QCOMPARE(b.get<QGroupBox>("groupBoxBeamRotation")->isEnabled(), rotationGroup);
        QVERIFY(!b.get<QCheckBox>("checkBoxBeamRotation")->isChecked());
        QCOMPARE(b.sent(), QStringList());   // the main window sends the state
    }

    void targetSelectionWithNoneChecked()
    {
        BeamWindow b;
        QList<QRadioButton *> buttons;
        for (const char *name : {"radioButtonVelocity", "radioButtonVelocityArray", "radioButtonTargetArray",
                                 "radioButtonFilteredTarget"}) {
            buttons << b.get<QRadioButton>(name);
            // A button in an exclusive group cannot be unchecked by setChecked(false), so
            // exclusivity goes first; otherwise the checked one would stay checked.
            buttons.last()->setAutoExclusive(false);
            buttons.last()->setChecked(false);
        }
        // With no button checked the mode falls back to 7, the value of "velocity", while a direct
        // call of the slot sends no state at all.
        QCOMPARE(b.window.targetListMode(), 7);
        QSignalSpy states(&b.window, &Pexa9150_commands::signalSetStreamingState);
        b.window.slotTargetListConfiguration(true);
        QCOMPARE(states.count(), 0);
    }

    // "target array" while rotating: the rotation is switched off first (flag,
    // beam query, selection enabled, the current beam's button), then 9.
    void targetArrayEndsTheRotation()
    {
        BeamWindow b;
        auto *rotation = b.get<QCheckBox>("checkBoxBeamRotation");
        rotation->click();
        QVERIFY(b.protocol().beamRotationActive);
        // Reading the frames here empties the record, so the list taken at the signal holds just
        // what ending the rotation sends.
        QCOMPARE(b.sent(), (QStringList{"D1 0001", "D1 e700 07"}));

        // Each default differs from the value expected below, so the checks fail if the signal
        // never comes.
        struct {
            bool flag = true, selection = false, rotationGroup = true, checked = true;
            int beam = 0;
            QStringList sent;
        } atEmit;
        // The state is sampled while the signal is being emitted, since looking afterwards could
        // not tell whether the rotation was ended before or after the mode was announced.
        connect(&b.window, &Pexa9150_commands::signalSetStreamingState, this, [&] {
            atEmit = {b.protocol().beamRotationActive.load(), b.get<QGroupBox>("groupBox_RotmanLens")->isEnabled(),
                      b.get<QGroupBox>("groupBoxBeamRotation")->isEnabled(), rotation->isChecked(), b.checkedBeam(),
                      b.sent()};
        });
        QSignalSpy states(&b.window, &Pexa9150_commands::signalSetStreamingState);
        b.get<QRadioButton>("radioButtonTargetArray")->click();
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).toInt(), 9);
        QVERIFY(!atEmit.flag);
        QVERIFY(atEmit.selection);
        QVERIFY(!atEmit.rotationGroup);
        QVERIFY(!atEmit.checked);
        QCOMPARE(atEmit.beam, 7);   // the last beam commanded
        QCOMPARE(atEmit.sent, QStringList{"D2 0013"});

        // Another mode enables the group again; the box stays clear.
        b.get<QRadioButton>("radioButtonVelocity")->click();
        QVERIFY(b.get<QGroupBox>("groupBoxBeamRotation")->isEnabled());
        QVERIFY(!rotation->isChecked());
        QCOMPARE(b.sent(), QStringList());
    }

    // --- Beams ---------------------------------------------------------------------

    void beamSelection()
    {
        BeamWindow b;
        // Turns the debug lines on for this test; ignoreMessage() fails a test whose announced
        // message does not arrive.
        BeamDebugLines lines;
        b.beamButton(3)->click();
        QCOMPARE(b.sent(), (QStringList{"D1 0001", "D1 e700 03"}));
        QCOMPARE(int(b.protocol().actualBeam), 3);
        b.beamButton(3)->click();   // the checked button sends both again
        QCOMPARE(b.sent(), (QStringList{"D1 0001", "D1 e700 03"}));

        // The sensor's answer checks its beam and sends nothing.
        b.window.slotActualBeamNumber(5);
        QCOMPARE(b.checkedBeam(), 5);
        QCOMPARE(b.sent(), QStringList());
        // The two neighbours of the valid range 1 to 7: each is reported in the debug output and
        // leaves button 5 checked.
        for (ushort wrong : {ushort(0), ushort(8)}) {
            QTest::ignoreMessage(QtDebugMsg, wrongBeamLine());
            b.window.slotActualBeamNumber(wrong);
            QCOMPARE(b.checkedBeam(), 5);
            QCOMPARE(b.sent(), QStringList());
        }
        // Delivered as the protocol object raises it.
        emit b.protocol().signalActualBeamNumber(2);
        // Reached through the signal instead of a direct call, which also checks that the window
        // is connected to the protocol object.
        QCOMPARE(b.checkedBeam(), 2);
        QCOMPARE(b.sent(), QStringList());
    }

    void beamRotation()
    {
        BeamWindow b;
        BeamDebugLines lines;
        auto *selection = b.get<QGroupBox>("groupBox_RotmanLens");
        auto *rotation = b.get<QCheckBox>("checkBoxBeamRotation");
        // Starting the rotation stops the acquisition and commands beam 7, and the beam selection
        // is locked while it runs.
        rotation->click();
        QVERIFY(b.protocol().beamRotationActive);
        QVERIFY(!selection->isEnabled());
        QCOMPARE(b.sent(), (QStringList{"D1 0001", "D1 e700 07"}));
        QCOMPARE(int(b.protocol().actualBeam), 7);

        // Off: the rotation has moved on to beam 4 meanwhile.
        b.protocol().actualBeam = 4;
        rotation->click();
        QVERIFY(!b.protocol().beamRotationActive);
        QVERIFY(selection->isEnabled());
        QCOMPARE(b.sent(), QStringList{"D2 0013"});
        // The button follows the protocol object's current beam at once, without waiting for the
        // answer to the D2 0013 query.
        QCOMPARE(b.checkedBeam(), 4);

        // A current beam outside 1 to 7 leaves the buttons.
        rotation->click();
        b.sent();
        // Set after the click, because switching the rotation on writes 7 into it.
        b.protocol().actualBeam = 0;
        QTest::ignoreMessage(QtDebugMsg, "Wrong Beam Number");
        rotation->click();
        // The query still goes out; only the button update is skipped, so beam 4 stays checked.
        QCOMPARE(b.checkedBeam(), 4);
        QCOMPARE(b.sent(), QStringList{"D2 0013"});
    }

    // --- Beam correction ---------------------------------------------------------------

    void beamCorrection_data()
    {
        // The on and off columns hold the frames for one click each: checking sends 0001, clearing
        // sends 0000, and without a connection neither click sends a frame.
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<QStringList>("off");
        QTest::newRow("connected") << true << QStringList{"D5 0501 0001"} << QStringList{"D5 0501 0000"};
        QTest::newRow("not connected") << false << QStringList() << QStringList();
    }

    void beamCorrection()
    {
        QFETCH(bool, connected);
        QFETCH(QStringList, on);
        QFETCH(QStringList, off);
        BeamWindow b;
        // Set before the first click and stated in both rows, so the result does not depend on the
        // fixture's initial connection state.
        b.link.setConnected(connected);
        auto *box = b.get<QCheckBox>("checkBoxBeamCorrection");
        box->click();
        QCOMPARE(b.sent(), on);
        box->click();
        QCOMPARE(b.sent(), off);
    }

    // --- Target filter -----------------------------------------------------------------

    // Four edits in less than a second give one frame, a second after the
    // last, with the values of that moment.
    void filterCountdown()
    {
        BeamWindow b;
        // Set while not synchronised: these start nothing.
        b.get<QComboBox>("comboBoxFilterType")->setCurrentIndex(2);          // highest
        // Combo index 2 goes out as 3 for the direction but as 2 for the filter type: the
        // direction code is the index plus one, the type code the index itself.
        b.get<QComboBox>("comboBoxVelocityDirection")->setCurrentIndex(2);   // approaching
        b.window.slotSynchronisationGuiHw(true);

        // The spacing is what is tested: each edit restarts the countdown.
        QElapsedTimer sinceLast;
        // Longest time between two edits, measured because qWait() guarantees a minimum but no
        // maximum.
        qint64 longestGap = 0;
        const std::function<void()> edits[] = {
            [&] { b.get<QDoubleSpinBox>("doubleSpinBoxRangeMin")->setValue(1.5); },
            [&] { b.get<QDoubleSpinBox>("doubleSpinBoxRangeMax")->setValue(20.0); },
            [&] { b.get<QDoubleSpinBox>("doubleSpinBoxVelocityMin")->setValue(0.7); },
            [&] { b.get<QDoubleSpinBox>("doubleSpinBoxVelocityMax")->setValue(7.25); },
        };
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                // Three waits of 250 ms put the last edit about 750 ms after the first. A
                // countdown that did not restart would fire about 250 ms after the last edit,
                // which the 950 ms check below catches.
                QTest::qWait(250);
                longestGap = qMax(longestGap, sinceLast.elapsed());
            }
            edits[i]();
            // Started after the edit, so the time measured is never longer than the time the
            // countdown has run.
            sinceLast.start();
        }
        // A gap near a full second could let the countdown fire between two edits without any
        // error in the window, so such a run is skipped instead of failed.
        if (longestGap >= 900)
            QSKIP("the machine stalled between two edits");
        QCOMPARE(b.sent(), QStringList());

        QList<buildertest::Sent> frames;
        // The macro evaluates its condition again and again, so the frames are added to the list
        // inside it; a plain take() in the condition would lose the frame it finds.
        QTRY_VERIFY_WITH_TIMEOUT(!(frames += b.link.take()).isEmpty(), 5000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(sinceLast.elapsed() >= 950, qPrintable(QString::number(sinceLast.elapsed())));
        QCOMPARE(frames.size(), 1);
        // Angles 0, 0; 1.5 m, 20 m, 0.7 m/s, 7.25 m/s x 1000; highest; approaching.
        QCOMPARE(frames.at(0).frame,
                 buildertest::request(b.link.deviceAddress(), 0x42, buildertest::NoSubCode,
                                      hex("0000 0000 05DC 4E20 02BC 1C52 0002 0003")));
        QCOMPARE(b.sent(), QStringList());
    }

    void filterWhileNotSynchronised()
    {
        BeamWindow b;
        // Edits made now start no countdown, but the values stay in the boxes: the frame at the
        // end carries the mean filter chosen here.
        b.get<QDoubleSpinBox>("doubleSpinBoxRangeMax")->setValue(12.0);
        b.get<QComboBox>("comboBoxFilterType")->setCurrentIndex(1);
        b.window.slotSynchronisationGuiHw(true);
        // Nothing comes later either: wait out a whole countdown.
        QTest::qWait(1300);
        // 1300 ms leaves room beyond one second plus the 5 % a coarse timer may add.
        QCOMPARE(b.sent(), QStringList());

        // A countdown that runs when synchronisation drops still fires.
        b.get<QDoubleSpinBox>("doubleSpinBoxRangeMax")->setValue(13.0);
        // Synchronisation is looked at when an edit arrives, not when the countdown ends, so the
        // frame still goes out after this.
        b.window.slotSynchronisationGuiHw(false);
        QList<buildertest::Sent> frames;
        QTRY_VERIFY_WITH_TIMEOUT(!(frames += b.link.take()).isEmpty(), 5000);
        QCOMPARE(frames.size(), 1);
        // 0 to 13 m, 0 to 8 m/s, mean, both.
        QCOMPARE(frames.at(0).frame,
                 buildertest::request(b.link.deviceAddress(), 0x42, buildertest::NoSubCode,
                                      hex("0000 0000 0000 32C8 0000 1F40 0001 0001")));
    }

    // The filter frame carries the angles the sensor reported with the
    // block, which the window has no controls for.
    void filterKeepsTheReportedAngles()
    {
        BeamWindow b;
        // Arguments in order: range from 1.5 to 20 m, velocity from 0.7 to 7.25 m/s, filter type
        // 2, direction 3, beam correction 0.
        Pexa2310_parameter_t p = filterBlock(1.5, 20.0, 0.7, 7.25, 2, 3, 0);
        p.sensorInitLeftAngle = -12.5;
        p.sensorInitRightAngle = 30.0;
        b.window.setTargetFilterParameters(p);
        // Switched on after the block is in, so the one countdown of this test comes from the edit
        // below.
        b.window.slotSynchronisationGuiHw(true);
        // One edit is enough to send the whole block; the two angles have to come from the values
        // kept, -12.5 as -125 or 0xFF83 in two's complement.
        b.get<QDoubleSpinBox>("doubleSpinBoxRangeMax")->setValue(21.0);
        QList<buildertest::Sent> frames;
        QTRY_VERIFY_WITH_TIMEOUT(!(frames += b.link.take()).isEmpty(), 5000);
        QCOMPARE(frames.size(), 1);
        // -125 and 300 tenths of a degree; 1.5 m, 21 m, 0.7 m/s, 7.25 m/s x 1000; highest; approaching.
        QCOMPARE(frames.at(0).frame,
                 buildertest::request(b.link.deviceAddress(), 0x42, buildertest::NoSubCode,
                                      hex("FF83 012C 05DC 5208 02BC 1C52 0002 0003")));
    }

    // Types 0 to 2 are the combo index itself, directions 1 to 3 are the index plus one. Anything
    // else must leave the box as it was, which is why the starting indexes 1 and 2 are not 0: a
    // reset to the first entry would be noticed.
    void filterFromTheBlock_data()
    {
        QTest::addColumn<uint>("filterType");
        QTest::addColumn<uint>("direction");
        QTest::addColumn<int>("typeIndex");        // after the call; the start is 1
        QTest::addColumn<int>("directionIndex");   // the start is 2
        QTest::newRow("median, both") << 0u << 1u << 0 << 0;
        QTest::newRow("highest, receding") << 2u << 2u << 2 << 1;
        QTest::newRow("mean, approaching") << 1u << 3u << 1 << 2;
        QTest::newRow("type 3 and direction 0 keep the boxes") << 3u << 0u << 1 << 2;
        QTest::newRow("type 65535 and direction 4 keep the boxes") << 65535u << 4u << 1 << 2;
    }

    void filterFromTheBlock()
    {
        QFETCH(uint, filterType);
        QFETCH(uint, direction);
        QFETCH(int, typeIndex);
        QFETCH(int, directionIndex);
        BeamWindow b;
        b.get<QComboBox>("comboBoxFilterType")->setCurrentIndex(1);
        b.get<QComboBox>("comboBoxVelocityDirection")->setCurrentIndex(2);
        b.window.setTargetFilterParameters(filterBlock(2.5, 12.0, 0.5, 3.0, filterType, direction, 0));
        QCOMPARE(b.get<QDoubleSpinBox>("doubleSpinBoxRangeMin")->value(), 2.5);
        QCOMPARE(b.get<QDoubleSpinBox>("doubleSpinBoxRangeMax")->value(), 12.0);
        QCOMPARE(b.get<QDoubleSpinBox>("doubleSpinBoxVelocityMin")->value(), 0.5);
        QCOMPARE(b.get<QDoubleSpinBox>("doubleSpinBoxVelocityMax")->value(), 3.0);
        QCOMPARE(b.get<QComboBox>("comboBoxFilterType")->currentIndex(), typeIndex);
        QCOMPARE(b.get<QComboBox>("comboBoxVelocityDirection")->currentIndex(), directionIndex);
        QCOMPARE(b.sent(), QStringList());
    }

    void filterFromTheBlockClampsAndCorrects()
    {
        BeamWindow b;
        // Beyond the boxes' ranges: clamped (negative velocities become 0).
        b.window.setTargetFilterParameters(filterBlock(-1.0, 80.0, -2.0, 9.5, 0, 1, 1));
        QCOMPARE(b.get<QDoubleSpinBox>("doubleSpinBoxRangeMin")->value(), 0.0);
        QCOMPARE(b.get<QDoubleSpinBox>("doubleSpinBoxRangeMax")->value(), 50.0);
        QCOMPARE(b.get<QDoubleSpinBox>("doubleSpinBoxVelocityMin")->value(), 0.0);
        QCOMPARE(b.get<QDoubleSpinBox>("doubleSpinBoxVelocityMax")->value(), 8.0);
        // The last argument of filterBlock() carries the beam correction, which the box shows.
        // Changing the box sends a frame when connected, so taking over a block from the sensor
        // can send one too.
        auto *correction = b.get<QCheckBox>("checkBoxBeamCorrection");
        QVERIFY(correction->isChecked());
        QCOMPARE(b.sent(), QStringList());   // not connected

        // Connected: clearing the box sends the correction off, once.
        b.link.setConnected(true);
        b.window.setTargetFilterParameters(filterBlock(0, 5, 0, 8, 0, 1, 0));
        QVERIFY(!correction->isChecked());
        QCOMPARE(b.sent(), QStringList{"D5 0501 0000"});
        // The same block again leaves the box clear, so nothing toggles and nothing is sent.
        b.window.setTargetFilterParameters(filterBlock(0, 5, 0, 8, 0, 1, 0));
        QCOMPARE(b.sent(), QStringList());
        // Only 1 means on.
        b.window.setTargetFilterParameters(filterBlock(0, 5, 0, 8, 0, 1, 2));
        QVERIFY(!correction->isChecked());
        b.window.setTargetFilterParameters(filterBlock(0, 5, 0, 8, 0, 1, 1));
        // Taken after both blocks: the one with 2 added no frame, the one with 1 sent the single
        // switch-on.
        QCOMPARE(b.sent(), QStringList{"D5 0501 0001"});
    }

};

QTEST_MAIN(tst_pexa9150_commands)
#include "tst_pexa9150_commands.moc"
