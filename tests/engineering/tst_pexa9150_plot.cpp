// The multi-beam window's plot and read-outs: the set-up, each kind of beam
// record (the filtered target with its text, read-out and lamp, beam
// positions, target arrays, records of no beam or of another kind, no data),
// the mouse and menu handling, and offscreen pictures of the window.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QMenu>
#include <QPointer>
#include <QSpinBox>

#include "beamwindowprobes.h"

// Each test makes a window of its own, feeds hand-made records to plotBeamData() with the record
// kind as the second argument, and then reads graphs, item texts, read-outs and lamps back through
// the probe helpers. A record of beam n lands in graph n - 1. Kind 12 is the filtered target, 7 a
// single velocity, 8 an array of velocities and 9 an array of targets. The mouse and menu tests
// show the window first and wait until it is exposed. The slots share no window, so their order
// does not matter.
class tst_pexa9150_plot : public QObject
{
    Q_OBJECT

private slots:
    // Debug lines are off for the whole run. The tests that expect a message create a
    // BeamDebugLines object before they send the record.
    void initTestCase() { setBeamDebugLines(false); }

    // --- Plot ----------------------------------------------------------------------------

    void plotSetup()
    {
        BeamWindow b;
        QCustomPlot *plot = b.plot();
        QCOMPARE(plot->graphCount(), 7);
        // The colours repeat after four graphs: beams 1 and 5 are red, 2 and 6 green, 3 and 7
        // blue, and beam 4 alone is black.
        const QColor pens[] = {Qt::red, Qt::green, Qt::blue, Qt::black, Qt::red, Qt::green, Qt::blue};
        for (int i = 0; i < 7; ++i) {
            QCPGraph *g = plot->graph(i);
            QCOMPARE(g->pen().color(), pens[i]);
            // Without a line style the points stand alone as discs, so two targets in one graph
            // are not joined.
            QCOMPARE(g->lineStyle(), QCPGraph::lsNone);
            QCOMPARE(g->scatterStyle().shape(), QCPScatterStyle::ssDisc);
            QCOMPARE(g->scatterStyle().size(), 10.0);
            QVERIFY(g->antialiasedFill());
            QCOMPARE(g->dataCount(), 0);
        }
        QCOMPARE(plot->xAxis->label(), QStringLiteral("Beams"));
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Range [m]"));
        QCOMPARE(plot->xAxis->range(), QCPRange(-3, 3));
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 6));
        QVERIFY(plot->xAxis2->visible() && plot->yAxis2->visible());
        QVERIFY(!plot->xAxis2->tickLabels() && !plot->yAxis2->tickLabels());
        QCOMPARE(plot->xAxis2->range(), QCPRange(-3, 3));
        // Both directions are open at the start because no axis is selected; axisSelection() shows
        // how a selection narrows them.
        QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Horizontal | Qt::Vertical);
        QCOMPARE(plot->axisRect()->rangeZoom(), Qt::Horizontal | Qt::Vertical);
        QCOMPARE(plot->interactions(), QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes);
        QCOMPARE(plot->contextMenuPolicy(), Qt::CustomContextMenu);
        // The top and right axes follow.
        plot->xAxis->setRange(-5, 7);
        // The new ranges differ from the defaults checked above, so mirror axes that had merely
        // been given the same start values would fail here.
        plot->yAxis->setRange(1, 9);
        QCOMPARE(plot->xAxis2->range(), QCPRange(-5, 7));
        QCOMPARE(plot->yAxis2->range(), QCPRange(1, 9));

        // One text per rotation entry, then the clipping text.
        QCOMPARE(plot->itemCount(), b.protocol().beamRotationList.size() + 1);
        // The loop reads seven rotation texts, one for each graph, though only the first five are
        // used by beams with a read-out (see filteredTargetOfEveryBeam).
        for (int i = 0; i < 7; ++i) {
            QCPItemText *t = b.rotationText(i);
            // The null check comes first in the condition, and a failed QVERIFY leaves the test,
            // so the lines below can use the pointer.
            QVERIFY(t && !t->visible() && t->text().isEmpty());
            QCOMPARE(t->positionAlignment(), Qt::AlignRight | Qt::AlignTop);
            // Plot coordinates tie the text to a beam and a range, so it moves along with its
            // point when the axes are dragged or zoomed.
            QCOMPARE(t->position->type(), QCPItemPosition::ptPlotCoords);
            QCOMPARE(t->font().pointSize(), 8);
            QCOMPARE(t->font().family(), b.window.font().family());
        }
        QCPItemText *clip = b.clippingText();
        QCOMPARE(clip->text(), QStringLiteral("Signal Clipping"));
        QVERIFY(!clip->visible());
        QCOMPARE(clip->color(), QColor(Qt::red));
        QCOMPARE(clip->font().pointSize(), 20);
        QCOMPARE(clip->positionAlignment(), Qt::AlignHCenter | Qt::AlignVCenter);
        // The position is a fraction of the axis rectangle: (0.5, 0.5) is its centre whatever
        // ranges the axes show.
        QCOMPARE(clip->position->type(), QCPItemPosition::ptAxisRectRatio);
        QCOMPARE(clip->position->coords(), QPointF(0.5, 0.5));
    }

    // The rows cover both sides of the lamp's decision. A signal of 42 against 40 gives green,
    // while 40 against 40 gives red, so the comparison is strict. With a count of 0 the lamp is
    // red although the signal is 42, the point goes and the read-outs fall back to 0. The km/h
    // line is the velocity times 3.6: 1.5 m/s gives 5.4 km/h.
    void filteredTarget_data()
    {
        QTest::addColumn<float>("signal");
        QTest::addColumn<uint>("count");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("text");     // empty: hidden
        QTest::addColumn<QStringList>("shown");   // velocity, range, angle, signal of "Beam 3"
        QTest::addColumn<QString>("lamp");
        QTest::newRow("above the threshold") << 42.0f << 1u << "(0, 2)" << "1.5 m/s\n5.4 km/h\n42 dB"
                                             << QStringList{"1.5", "2", "0", "42"} << "on green";
        QTest::newRow("at the threshold") << 40.0f << 1u << "(0, 2)" << "1.5 m/s\n5.4 km/h\n40 dB"
                                          << QStringList{"1.5", "2", "0", "40"} << "on red";
        QTest::newRow("no target") << 42.0f << 0u << "" << ""
                                   << QStringList{"0", "0", "0", "0"} << "on red";
    }

    // Beam 4 (velocity 1.5, range 2.0) against a threshold of 40 in "Beam 3".
    void filteredTarget()
    {
        QFETCH(float, signal);
        QFETCH(uint, count);
        QFETCH(QString, points);
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFETCH(QString, lamp);
        BeamWindow b;
        // The threshold has to be set before the record arrives, because the lamp is checked right
        // after plotBeamData() with no later change to the spin box.
        b.get<QSpinBox>("spinBoxThreshold_3")->setValue(40);
        // Something to replace: an earlier answer of the beam.
        const streamingBeam_t before = targetRecord(4, -0.5, 4.0, 90.0f);
        // This puts a point at range 4 with a signal of 90 in place first. In the "no target" row
        // the new record then has to remove a point and a text, not just leave an empty plot
        // empty.
        b.window.plotBeamData(&before, 12);
        // A range other than the default shows that the next record sets the y axis back to 0 to
        // 6.
        b.plot()->yAxis->setRange(3, 4);

        const streamingBeam_t record = targetRecord(4, 1.5f, 2.0f, signal, count);
        b.window.plotBeamData(&record, 12);
        // The leading :: is needed because the fetched QString of the same name hides the helper
        // function inside this test.
        QCOMPARE(::points(b.plot()->graph(3)), points);
        QCPItemText *item = b.rotationText(2);
        QCOMPARE(item->visible(), !text.isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(item->text(), text);
            // The x value is the fixed place of beam 4, which is 0, and not its velocity of 1.5.
            // The y value is the range.
            QCOMPARE(item->position->coords(), QPointF(0.0, 2.0));
        }
        QCOMPARE(readout(b, 3), shown);
        QCOMPARE(lampLook(b.get<QLedIndicator>("led_3")), lamp);
        QCOMPARE(b.plot()->yAxis->label(), QStringLiteral("Range [m]"));
        QCOMPARE(b.plot()->yAxis->range(), QCPRange(0, 6));
        // No other read-out, lamp or graph moved.
        for (int n : {1, 2, 4, 5}) {
            QCOMPARE(readout(b, n), (QStringList{"0", "0", "0", "0"}));
            QCOMPARE(lampLook(b.get<QLedIndicator>(QStringLiteral("led_%1").arg(n))), QStringLiteral("off"));
        }
        for (int g : {0, 1, 2, 4, 5, 6})
            QCOMPARE(b.plot()->graph(g)->dataCount(), 0);
    }

    // Each beam with a read-out has its slot, text and x position.
    void filteredTargetOfEveryBeam()
    {
        BeamWindow b;
        const struct {
            uint32_t beam;
            int slot;
            double x;
        } beams[] = {{1, 0, -2.0}, {2, 1, -1.0}, {4, 2, 0.0}, {6, 3, 1.0}, {7, 4, 2.0}};
        // The records are all sent before the first check, so a beam that overwrote the point,
        // text or read-out of another one would be noticed in the second loop.
        for (const auto &row : beams) {
            const streamingBeam_t record = targetRecord(row.beam, 0.25f * row.beam, 1.0f + row.beam, 50.0f + row.beam);
            b.window.plotBeamData(&record, 12);
        }
        for (const auto &row : beams) {
            // The ranges are whole numbers from 2 to 8, so their text form is exact. Beam 7's
            // range of 8 lies above the visible 0 to 6, yet the point is in the graph all the
            // same.
            const QString y = QString::number(1.0 + row.beam);
            QCOMPARE(points(b.plot()->graph(int(row.beam) - 1)), QStringLiteral("(%1, %2)").arg(row.x).arg(y));
            QCOMPARE(b.rotationText(row.slot)->position->coords(), QPointF(row.x, 1.0 + row.beam));
            QCOMPARE(readout(b, row.slot + 1).at(1), y);
            QCOMPARE(lampLook(b.get<QLedIndicator>(QStringLiteral("led_%1").arg(row.slot + 1))),
                     QStringLiteral("on green"));
        }
        // Five beams take five texts, so the last two of the seven stay hidden.
        QVERIFY(!b.rotationText(5)->visible() && !b.rotationText(6)->visible());
    }

    // Beams 3 and 5 have a graph but no read-out slot, so a filtered target of theirs is refused
    // as well. The other rows lie just below and just above the range 1 to 7, and the last one is
    // the largest 32-bit value, which would turn into -1 in a signed int.
    void filteredTargetOutOfBounds_data()
    {
        QTest::addColumn<uint>("beam");
        QTest::newRow("beam 3") << 3u;
        QTest::newRow("beam 5") << 5u;
        QTest::newRow("beam 0") << 0u;
        QTest::newRow("beam 8") << 8u;
        QTest::newRow("beam 4294967295") << 4294967295u;
    }

    void filteredTargetOutOfBounds()
    {
        QFETCH(uint, beam);
        BeamWindow b;
        BeamDebugLines lines;
        // An accepted record comes first, so the comparison below starts from a window with
        // content and not from an empty one.
        const streamingBeam_t earlier = targetRecord(4, 1.0f, 3.0f, 20.0f);
        b.window.plotBeamData(&earlier, 12);
        const QString look = plotLook(b);
        // The expected message has to be announced before the call that prints it. The test also
        // fails if the message does not come.
        QTest::ignoreMessage(QtDebugMsg, "out of bounds");
        const streamingBeam_t record = targetRecord(beam, 2.0f, 1.0f, 99.0f);
        b.window.plotBeamData(&record, 12);
        QCOMPARE(plotLook(b), look);
    }

    // Kinds 7 and 8 put the velocity on the x axis and the beam number on the y axis. The y range
    // of 0 to 8 leaves one unit of room below beam 1 and above beam 7.
    void beamPositions()
    {
        BeamWindow b;
        QCustomPlot *plot = b.plot();
        streamingBeam_t v = beamRecord(7, 2);
        // The velocities in this test are sums of powers of two, so float stores them exactly and
        // the text comparison needs no tolerance.
        v.info.singleVelocity = -1.25f;
        b.window.plotBeamData(&v, 7);
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Beam Position"));
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 8));
        QCOMPARE(plot->xAxis->label(), QStringLiteral("Beams"));
        QCOMPARE(points(plot->graph(1)), QStringLiteral("(-1.25, 2)"));

        // The next answer of the same beam replaces it; other beams keep theirs.
        v.info.singleVelocity = 0.5f;
        b.window.plotBeamData(&v, 7);
        streamingBeam_t other = beamRecord(7, 7);
        other.info.singleVelocity = 3.0f;
        b.window.plotBeamData(&other, 7);
        QCOMPARE(points(plot->graph(1)), QStringLiteral("(0.5, 2)"));
        QCOMPARE(points(plot->graph(6)), QStringLiteral("(3, 7)"));

        streamingBeam_t array = beamRecord(8, 6);
        // Only the first three entries count. The fourth is filled with 9 so that a loop running
        // one too far would add a visible point.
        array.info.nrOfVelocities = 3;
        array.info.velocities[0] = -2.0f;
        array.info.velocities[1] = 0.25f;
        array.info.velocities[2] = 1.5f;
        array.info.velocities[3] = 9.0f;   // beyond the count
        b.window.plotBeamData(&array, 8);
        QCOMPARE(points(plot->graph(5)), QStringLiteral("(-2, 6) (0.25, 6) (1.5, 6)"));
        // Kind 8 replaces the points of its own beam only, so beam 2 keeps the point it got from
        // kind 7. Kind 9 differs here, as targetArray() shows.
        QCOMPARE(points(plot->graph(1)), QStringLiteral("(0.5, 2)"));
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Beam Position"));

        // A count from a file beyond the array: 30 values, no more.
        array.info.nrOfVelocities = 100000;
        // The count is cut to the 30 entries that are drawn at most. Without the limit the loop
        // would read far past the end of the velocities.
        b.window.plotBeamData(&array, 8);
        QCOMPARE(plot->graph(5)->dataCount(), 30);
    }

    void targetArray()
    {
        BeamWindow b;
        QCustomPlot *plot = b.plot();
        // The upper end of the y axis is this value plus 1, so 12.5 gives the 13.5 expected below.
        b.get<QDoubleSpinBox>("doubleSpinBoxRangeMax")->setValue(12.5);
        streamingBeam_t v = beamRecord(7, 2);
        // Beam 2 gets a point that the target array of beam 5 has to remove.
        b.window.plotBeamData(&v, 7);

        streamingBeam_t targets = beamRecord(9, 5);
        targets.info.nrOfTargets = 2;
        // The first member is drawn as x and the second as y, so this entry becomes the point
        // (1.5, 4).
        targets.info.targets[0] = {1.5f, 4.0f, 30.0f, 0.0f, 0};
        targets.info.targets[1] = {-0.75f, 9.5f, 31.0f, 0.0f, 0};
        b.window.plotBeamData(&targets, 9);
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Range in m"));
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 13.5));
        // The graph keeps its data sorted by key. The second target has the smaller velocity and
        // is therefore read back first.
        QCOMPARE(points(plot->graph(4)), QStringLiteral("(-0.75, 9.5) (1.5, 4)"));   // by velocity
        QCOMPARE(plot->graph(1)->dataCount(), 0);   // every graph cleared first

        // The next beam's answer alone.
        targets.info.beamNumber = 1;
        targets.info.nrOfTargets = 1;
        b.window.plotBeamData(&targets, 9);
        QCOMPARE(points(plot->graph(0)), QStringLiteral("(1.5, 4)"));
        QCOMPARE(plot->graph(4)->dataCount(), 0);

        // None: all empty, the range still set.
        plot->yAxis->setRange(2, 3);
        targets.info.nrOfTargets = 0;
        b.window.plotBeamData(&targets, 9);
        for (int g = 0; g < 7; ++g)
            QCOMPARE(plot->graph(g)->dataCount(), 0);
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 13.5));

        // One more than the limit is the smallest count that has to be cut. The beam number is
        // still 1, so the points are in graph 0.
        targets.info.nrOfTargets = 31;
        b.window.plotBeamData(&targets, 9);
        QCOMPARE(plot->graph(0)->dataCount(), 30);
    }

    // Kinds 7, 8 and 9 of a beam that has no graph draw nothing.
    void beamRecordOfNoBeam_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("beam");
        // Three kinds times four beam numbers make twelve rows. The name is built from both
        // values, so a failing combination can be read from the test log.
        for (int kind : {7, 8, 9})
            for (uint beam : {0u, 8u, 9u, 4294967295u})
                QTest::newRow(qPrintable(QStringLiteral("kind %1, beam %2").arg(kind).arg(beam))) << kind << beam;
    }

    void beamRecordOfNoBeam()
    {
        QFETCH(int, kind);
        QFETCH(uint, beam);
        BeamWindow b;
        BeamDebugLines lines;
        const streamingBeam_t earlier = targetRecord(6, 1.0f, 3.0f, 20.0f);
        b.window.plotBeamData(&earlier, 12);
        const QString look = plotLook(b);
        streamingBeam_t record = beamRecord(uint32_t(kind), beam);
        // Full counts make sure that there would be something to draw if the beam number were not
        // checked first.
        record.info.nrOfVelocities = 30;
        record.info.nrOfTargets = 30;
        // The pattern fixes only the start of the message, so the rest of the line may differ from
        // row to row. It must be set before the record is sent.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Pexa9150: no graph for beam")));
        b.window.plotBeamData(&record, kind);
        QCOMPARE(plotLook(b), look);
    }

    // The values lie outside the kinds 7, 8, 9 and 12, on both sides and between them. An unknown
    // kind still has an effect: it empties the graphs.
    void otherKindClearsTheGraphs()
    {
        BeamWindow b;
        BeamDebugLines lines;
        streamingBeam_t v = beamRecord(7, 3);
        b.window.plotBeamData(&v, 7);
        const streamingBeam_t t = targetRecord(1, 1.0f, 2.0f, 3.0f);
        b.window.plotBeamData(&t, 12);
        // The first round finds points in graphs 2 and 0 and must remove them. The later rounds
        // check that the message comes again and that the velocity in the record is not drawn.
        for (int kind : {0, 5, 13, -1}) {
            QTest::ignoreMessage(QtDebugMsg, "Pexa9150: wrong streaming state");
            b.window.plotBeamData(&v, kind);
            for (int g = 0; g < 7; ++g)
                QCOMPARE(b.plot()->graph(g)->dataCount(), 0);
        }
        QVERIFY(b.rotationText(0)->visible());   // texts and read-outs stay
        QCOMPARE(readout(b, 1).at(1), QStringLiteral("2"));
    }

    // Clipping shows its text and takes the points away, but the rotation text, lamp and read-out
    // of the last target stay. The next beam record hides the text again.
    void signalClipping()
    {
        BeamWindow b;
        const streamingBeam_t t = targetRecord(2, 1.0f, 2.0f, 3.0f);
        b.window.plotBeamData(&t, 12);
        // The lamp's look is stored and not spelled out, because it depends on the threshold the
        // window starts with.
        const QString lampBefore = lampLook(b.get<QLedIndicator>("led_2"));

        b.window.replotSpeedMeasurement();
        QVERIFY(b.clippingText()->visible());
        for (int g = 0; g < 7; ++g)
            QCOMPARE(b.plot()->graph(g)->dataCount(), 0);
        QVERIFY(b.rotationText(1)->visible());
        QCOMPARE(lampLook(b.get<QLedIndicator>("led_2")), lampBefore);
        QCOMPARE(readout(b, 2).at(1), QStringLiteral("2"));

        streamingBeam_t v = beamRecord(7, 1);
        b.window.plotBeamData(&v, 7);
        // A kind 7 record is enough to end the clipping display, although a filtered target was
        // shown before it.
        QVERIFY(!b.clippingText()->visible());
        QCOMPARE(b.plot()->graph(0)->dataCount(), 1);
    }

    // --- Interaction -----------------------------------------------------------------

    void doubleClickFitsTheBeams()
    {
        BeamWindow b;
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        QCustomPlot *plot = b.plot();
        plot->xAxis->setRange(-10, 10);
        plot->yAxis->setRange(1, 2);
        QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, plot->rect().center());
        QCOMPARE(plot->xAxis->range(), QCPRange(-1, 1));   // empty: around 0
        QCOMPARE(plot->yAxis->range(), QCPRange(1, 2));

        const streamingBeam_t left = targetRecord(1, 1.0f, 2.0f, 3.0f);
        const streamingBeam_t right = targetRecord(7, 1.0f, 5.0f, 3.0f);
        b.window.plotBeamData(&left, 12);
        b.window.plotBeamData(&right, 12);
        // The filtered targets have set the y axis back to 0 to 6, so it is moved again before the
        // second double click.
        plot->yAxis->setRange(1, 2);
        QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, plot->rect().center());
        // Filtered targets sit at the fixed positions of their beams, here -2 and 2. With the
        // margin of 1 this gives -3 to 3.
        QCOMPARE(plot->xAxis->range(), QCPRange(-3, 3));
        QCOMPARE(plot->yAxis->range(), QCPRange(1, 2));

        // Positive velocities only: 0 stays inside.
        streamingBeam_t v = beamRecord(8, 3);
        v.info.nrOfVelocities = 2;
        v.info.velocities[0] = 2.5f;
        v.info.velocities[1] = 4.0f;
        b.window.plotBeamData(&v, 8);   // graphs 0 and 6 keep their points
        // Kind 8 replaces only graph 2, so the points at -2 and 2 would still hold the lower end
        // at -3. The unknown kind empties the graphs, and the record is then sent once more.
        b.window.plotBeamData(&v, 13);  // clears all
        b.window.plotBeamData(&v, 8);
        QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, plot->rect().center());
        // The velocities run from 2.5 to 4. Including 0 the span is 0 to 4, and the margin of 1
        // makes it -1 to 5.
        QCOMPARE(plot->xAxis->range(), QCPRange(-1, 5));
    }

    void contextMenu()
    {
        BeamWindow b;
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        QCustomPlot *plot = b.plot();
        b.get<QDoubleSpinBox>("doubleSpinBoxRangeMax")->setValue(20.0);

        // The event is sent directly and handled before sendEvent() returns, so the menu can be
        // looked up at once among the plot's children. The last one found is the newest; a null
        // pointer means that no menu was opened.
        auto openMenu = [&](const QPoint &at) -> QMenu * {
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, plot->mapToGlobal(at));
            QApplication::sendEvent(plot, &event);
            const QList<QMenu *> menus = plot->findChildren<QMenu *>();
            return menus.isEmpty() ? nullptr : menus.last();
        };
        auto texts = [](QMenu *menu) {
            QStringList out;
            for (QAction *a : menu->actions())
                out << a->text();
            return out;
        };
        // Opens the menu, checks its place and entries, triggers one entry by its text and waits
        // until the menu is gone. The wait also matters for the next call, whose openMenu() must
        // not find an old menu.
        auto choose = [&](const char *text) {
            QMenu *menu = openMenu(QPoint(40, 30));
            QVERIFY(menu);
            QVERIFY(menu->isVisible());
            QCOMPARE(menu->pos(), plot->mapToGlobal(QPoint(40, 30)));
            QCOMPARE(texts(menu), (QStringList{"Set default axes", "Default X-axis", "Default Y-axis"}));
            // The QPointer turns null when the menu is destroyed. A plain pointer would give no
            // sign of that.
            QPointer<QMenu> guard(menu);
            for (QAction *a : menu->actions())
                if (a->text() == QLatin1String(text))
                    a->trigger();
            menu->close();
            QTRY_VERIFY(!guard);   // deleted when closed
        };

        // Both axes start from a range that is not a default, so the checks can tell that an entry
        // changes its own axis and leaves the other one alone.
        plot->xAxis->setRange(-9, 9);
        plot->yAxis->setRange(-9, 9);
        choose("Default Y-axis");
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 6));
        QCOMPARE(plot->xAxis->range(), QCPRange(-9, 9));
        choose("Default X-axis");
        QCOMPARE(plot->xAxis->range(), QCPRange(-3, 3));

        // With "target array": 0 to the range maximum + 1.
        b.get<QRadioButton>("radioButtonTargetArray")->click();
        plot->xAxis->setRange(-9, 9);
        plot->yAxis->setRange(-9, 9);
        choose("Default Y-axis");
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 21));
        plot->yAxis->setRange(-9, 9);
        choose("Set default axes");
        QCOMPARE(plot->xAxis->range(), QCPRange(-3, 3));
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 21));
    }

    // Drag and zoom follow a selected axis line; a selected axis takes its
    // mirror along.
    void axisSelection()
    {
        BeamWindow b;
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        QCustomPlot *plot = b.plot();
        // The centre of the axis rectangle lies away from the axis lines, so a click there does
        // not select an axis by itself.
        const QPoint inside = plot->axisRect()->rect().center();
        // Press and release are at the same point, so this is a click and not a drag. The range
        // itself does not move.
        auto press = [&] { QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, inside);
                           QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, inside); };
        // An angle of 120 is one notch of an ordinary mouse wheel. QtTest has no call of its own
        // for this in use here, so the event is built by hand and sent directly.
        auto wheel = [&] {
            QWheelEvent event(QPointF(inside), QPointF(plot->mapToGlobal(inside)), QPoint(), QPoint(0, 120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(plot, &event);
        };

        plot->xAxis->setSelectedParts(QCPAxis::spAxis);
        press();
        QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Orientations(Qt::Horizontal));
        // A click on an empty part of the plot clears the axis selection, so the axis is selected
        // again before the wheel turns.
        plot->xAxis->setSelectedParts(QCPAxis::spAxis);
        wheel();
        QCOMPARE(plot->axisRect()->rangeZoom(), Qt::Orientations(Qt::Horizontal));

        plot->xAxis->setSelectedParts(QCPAxis::spNone);
        plot->yAxis->setSelectedParts(QCPAxis::spAxis);
        wheel();
        QCOMPARE(plot->axisRect()->rangeZoom(), Qt::Orientations(Qt::Vertical));
        plot->yAxis->setSelectedParts(QCPAxis::spAxis);
        press();
        QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Orientations(Qt::Vertical));

        plot->yAxis->setSelectedParts(QCPAxis::spNone);
        // With neither axis selected, the drag must go back to both directions and not keep the
        // vertical one from the step before.
        press();
        QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Horizontal | Qt::Vertical);

        // The top axis's tick labels selected: both parts on top and bottom.
        plot->xAxis2->setSelectedParts(QCPAxis::spTickLabels);
        // Selecting parts from code does not send this signal, which stands for a selection by the
        // user. The test therefore emits it to start the mirroring.
        emit plot->selectionChangedByUser();
        QCOMPARE(plot->xAxis->selectedParts(), QCPAxis::spAxis | QCPAxis::spTickLabels);
        QCOMPARE(plot->xAxis2->selectedParts(), QCPAxis::spAxis | QCPAxis::spTickLabels);
        // The selection spreads between top and bottom only; the left axis stays unselected until
        // the next step selects it.
        QCOMPARE(plot->yAxis->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spNone));
        plot->yAxis->setSelectedParts(QCPAxis::spAxis);
        emit plot->selectionChangedByUser();
        QCOMPARE(plot->yAxis2->selectedParts(), QCPAxis::spAxis | QCPAxis::spTickLabels);
    }

    // --- Pictures (each after the replot the records queued) ----------------------------------------------------------------------

    void screenshot()
    {
        BeamWindow b;
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        b.plot()->replot();
        QVERIFY(!rendersupport::saveGrab(b.window, "pexa9150_empty").isEmpty());

        b.get<QRadioButton>("radioButtonFilteredTarget")->click();
        // Beam 2 answers with a signal of 35 below, so its lamp is red in the picture.
        b.get<QSpinBox>("spinBoxThreshold_2")->setValue(60);
        // The columns are beam, velocity, range and signal. The beam number is held as a float
        // here, which is exact for such small numbers, and is cast back for the record.
        const float targets[][4] = {{1, -1.2f, 1.5f, 48}, {2, 0.4f, 3.25f, 35}, {4, 1.5f, 2.0f, 42},
                                    {6, 2.25f, 4.5f, 55}, {7, -0.3f, 5.0f, 61}};
        for (const auto &t : targets) {
            const streamingBeam_t record = targetRecord(uint32_t(t[0]), t[1], t[2], t[3]);
            b.window.plotBeamData(&record, 12);
        }
        QVERIFY(!saveAfterReplot(b.window, b.plot(), "pexa9150_filtered").isEmpty());

        streamingBeam_t array = beamRecord(9, 4);
        array.info.nrOfTargets = 6;
        // The six targets rise in a straight line from (-2, 0.5) to (2, 4): for i = 5 the velocity
        // is -2 + 0.8 * 5 = 2 and the range 0.5 + 0.7 * 5 = 4.
        for (int i = 0; i < 6; ++i)
            array.info.targets[i] = {-2.0f + 0.8f * i, 0.5f + 0.7f * i, 40.0f, 0.0f, 0};
        b.get<QRadioButton>("radioButtonTargetArray")->click();
        b.window.plotBeamData(&array, 9);
        QVERIFY(!saveAfterReplot(b.window, b.plot(), "pexa9150_targets").isEmpty());

        b.window.replotSpeedMeasurement();
        QVERIFY(!saveAfterReplot(b.window, b.plot(), "pexa9150_clipping").isEmpty());
    }
};

// The macro creates the application object that the widgets need. The moc file has to be included
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_pexa9150_plot)
#include "tst_pexa9150_plot.moc"
