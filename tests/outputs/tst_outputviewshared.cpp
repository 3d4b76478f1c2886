// What the four output views share, one table of views: the form's slots
// found by name without a warning, the histogram box, the single-target box
// and combo, the target plot's mouse handlers, context menu and its four
// rescale actions, the double-click fit, the "Signal Clipping" text, the
// signal window and the smoothing. Each view's own suite keeps its own.
#include "outputviewfixture.h"
#include "qtwarningguard.h"

#include <QMenu>
#include <QtTest>

namespace {

// One product's view on a link of its own, never shown, so the tests ask isVisibleTo() and not
// isVisible(). The view is declared after the link and so destroyed before it.
struct Rig {
    explicit Rig(int product)
    {
        Pexa2310_RS232_ReadTestAccess::stopConnectTimer(&link.link());
        // Output number 2 comes back as an argument of the view's signals, where the tests compare
        // it with 2u. A view that sent a fixed 1 would fail there.
        view = makeOutputView(product, &link.link(), 2);
        view->resize(1163, 682);
    }
    // Finds a descendant by class and name at any depth. A missing widget ends the whole test
    // program, because QVERIFY returns void and cannot be used in a function with a result.
    // Callers can therefore use the pointer unchecked.
    template <class W>
    W *child(const QString &name) const
    {
        W *w = view->findChild<W *>(name);
        if (!w)
            qFatal("no widget %s", qPrintable(name));
        return w;
    }
    QCustomPlot *plot() const { return child<QCustomPlot>(QStringLiteral("plot")); }

    buildertest::BuilderFixture link;
    std::unique_ptr<PexaOutputConfiguration> view;
};

// Targets (m/s, m, dB): receding 5 m/s at 4 m, 20 dB; approaching 2 m/s at 12 m, 60 dB.
std::unique_ptr<processedData_t> twoTargets()
{
    return recordWith(2, {{5.0f, 4.0f, 20.0f}, {-2.0f, 12.0f, 60.0f}});
}

// Looks through the plot's items for the text, whether or not it is visible, so a caller can fetch
// the pointer once and ask for its visibility later. The plot owns the item. Null means there is
// no such text.
QCPItemText *clippingText(QCustomPlot *plot)
{
    for (int i = 0; i < plot->itemCount(); ++i)
        if (auto *text = qobject_cast<QCPItemText *>(plot->item(i)))
            if (text->text() == QLatin1String("Signal Clipping"))
                return text;
    return nullptr;
}

} // namespace

// Each test builds a fresh Rig per row, so no view state passes from one row to the next. The
// warning guard is the only thing the tests share.
class tst_outputviewshared : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    // QTest calls this after every data row, so a Qt warning raised while a view is built or used
    // fails the test.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void histogramBoxShowsItsWidgets_data();
    void histogramBoxShowsItsWidgets();
    void singleTargetBoxAndCombo_data();
    void singleTargetBoxAndCombo();
    void contextMenuRescales_data();
    void contextMenuRescales();
    void mouseFollowsTheSelectedAxis_data() { views(); }
    void mouseFollowsTheSelectedAxis();
    void doubleClickFitsTheTargets_data();
    void doubleClickFitsTheTargets();
    void clippingTextUntilTheNextRecord_data() { views(); }
    void clippingTextUntilTheNextRecord();
    void signalWindowAndSmoothing_data() { views(); }
    void signalWindowAndSmoothing();

private:
    // Kept out of the slots section, or QTest would run it as a test of its own. The data slots of
    // tests that need only the product forward to it.
    static void views();
    std::unique_ptr<QtWarningGuard> m_guard;
};

void tst_outputviewshared::views()
{
    QTest::addColumn<int>("product");
    // The temporary string behind qPrintable lives to the end of the statement, long enough for
    // newRow to copy the name.
    for (int product : {2310, 2340, 8630, 8680})
        QTest::newRow(qPrintable(QString::number(product))) << product;
}

void tst_outputviewshared::histogramBoxShowsItsWidgets_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QStringList>("widgets");
    const QStringList one = {"widgetHistogramRange", "lcdRange"};
    // Only the 2310 row adds a velocity histogram and its read-out to the range pair the others
    // have.
    QTest::newRow("2310") << 2310 << (one + QStringList{"widgetHistogramVelocity", "lcdVelocity"});
    QTest::newRow("2340") << 2340 << one;
    QTest::newRow("8630") << 8630 << one;
    QTest::newRow("8680") << 8680 << one;
}

void tst_outputviewshared::histogramBoxShowsItsWidgets()
{
    QFETCH(int, product);
    QFETCH(QStringList, widgets);
    Rig rig(product);
    auto *box = rig.child<QCheckBox>(QStringLiteral("checkBoxShowHistogram"));
    // The braced list is evaluated before the body runs, so both values come from the starting
    // state. A box that starts checked goes to false and then back to true: each pass is a real
    // change that sends toggled().
    for (bool checked : {!box->isChecked(), box->isChecked()}) {
        box->setChecked(checked);
        for (const QString &name : widgets)
            QVERIFY2(rig.child<QWidget>(name)->isVisibleTo(rig.view.get()) == checked, qPrintable(name));
        // The target plot stays whatever the box says.
        QVERIFY(rig.plot()->isVisibleTo(rig.view.get()));
    }
}

void tst_outputviewshared::singleTargetBoxAndCombo_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("secondCode");   // the code of the combo's second text
    QTest::newRow("2310: mean velocity") << 2310 << 5;
    QTest::newRow("2340: mean range") << 2340 << 3;
    QTest::newRow("8630: mean range") << 8630 << 3;
    QTest::newRow("8680: mean velocity") << 8680 << 5;
}

void tst_outputviewshared::singleTargetBoxAndCombo()
{
    QFETCH(int, product);
    QFETCH(int, secondCode);
    Rig rig(product);
    auto *box = rig.child<QCheckBox>(QStringLiteral("checkBoxSingleTargetFilter"));
    auto *combo = rig.child<QComboBox>(QStringLiteral("comboBoxSingleTargetFilter"));
    QVERIFY(!box->isChecked());
    QVERIFY(!combo->isEnabled());   // disabled while the box is unchecked
    // Attached before the box is checked, so it records what the check and the new combo index
    // send.
    QSignalSpy active(rig.view.get(), &PexaOutputConfiguration::signalTargetListOutputActive);
    box->setChecked(true);
    QVERIFY(combo->isEnabled());
    // The settings hold a code, not the combo's index: index 1 reads back as 5 for the 2310 and
    // 8680 and as 3 for the 2340 and 8630.
    combo->setCurrentIndex(1);
    QCOMPARE(rig.view->getOutputSettings().targetAlgorithm, secondCode);
    QVERIFY(rig.view->getOutputSettings().singleTargetFilter);
    QVERIFY(!active.isEmpty());
    // The output number is the second argument of this signal.
    QCOMPARE(active.last().at(1).toUInt(), 2u);
}

void tst_outputviewshared::contextMenuRescales_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("xWindow");   // the boxes' names without "Min"/"Max"
    QTest::addColumn<QString>("yWindow");   // empty: the action leaves the left axis
    QTest::newRow("2310") << 2310 << "doubleSpinBoxVelocity" << "doubleSpinBoxRange";
    QTest::newRow("2340") << 2340 << "doubleSpinBoxRange" << "";
    QTest::newRow("8630") << 8630 << "doubleSpinBoxRange" << "";
    QTest::newRow("8680") << 8680 << "doubleSpinBoxVelocityMin_2" << "";
}

void tst_outputviewshared::contextMenuRescales()
{
    QFETCH(int, product);
    QFETCH(QString, xWindow);
    QFETCH(QString, yWindow);
    Rig rig(product);
    // Builds the name of one end's box. "doubleSpinBoxRange" with "Min" gives
    // "doubleSpinBoxRangeMin", while "doubleSpinBoxVelocityMin_2" with "Max" gives
    // "doubleSpinBoxVelocityMax_2". The name comes in by value because replace() changes it in
    // place.
    const auto box = [&rig](QString name, const char *end) {
        // 8680's boxes end in "_2": "doubleSpinBoxVelocityMin_2" names the pair.
        if (name.contains(QLatin1String("Min_2")))
            return rig.child<QDoubleSpinBox>(name.replace(QLatin1String("Min"), QLatin1String(end)));
        return rig.child<QDoubleSpinBox>(name + QLatin1String(end));
    };
    // The two windows differ, 2 to 10 and 3 to 20, so an action that took the wrong pair of boxes
    // would show in the resulting ranges.
    box(xWindow, "Max")->setValue(10.0);
    box(xWindow, "Min")->setValue(2.0);
    if (!yWindow.isEmpty()) {
        box(yWindow, "Max")->setValue(20.0);
        box(yWindow, "Min")->setValue(3.0);
    }
    QCustomPlot *plot = rig.plot();
    // Read after the boxes are set and before any zoom: these are the ranges the default actions
    // have to bring back.
    const QCPRange x = plot->xAxis->range(), y = plot->yAxis->range();

    // The signal is sent by hand, so no mouse event is needed. The handler has to return with the
    // menu still there as a child of the plot, for the lines below look it up and trigger its
    // actions.
    emit plot->customContextMenuRequested(QPoint(20, 20));
    QMenu *menu = plot->findChild<QMenu *>();
    QVERIFY(menu);
    QStringList texts;
    for (QAction *a : menu->actions())
        texts << a->text();
    // The order counts as much as the wording, because the actions are picked by index from here
    // on.
    QCOMPARE(texts, (QStringList{"Set default axes", "Default X-axis", "Default Y-axis", "Set axes to filter limits"}));
    const QList<QAction *> actions = menu->actions();
    const QCPRange zoomed(100, 200);
    // Moves both axes away from every range expected below, so an action that did nothing could
    // not pass.
    const auto zoom = [&] {
        plot->xAxis->setRange(zoomed);
        plot->yAxis->setRange(zoomed);
    };

    zoom();
    // Only the x axis returns and the y axis keeps the zoom. The next action then brings back y
    // alone.
    actions.at(1)->trigger();
    QCOMPARE(plot->xAxis->range(), x);
    QCOMPARE(plot->yAxis->range(), zoomed);
    actions.at(2)->trigger();
    QCOMPARE(plot->yAxis->range(), y);
    zoom();
    actions.at(0)->trigger();
    QCOMPARE(plot->xAxis->range(), x);
    QCOMPARE(plot->yAxis->range(), y);
    zoom();
    actions.at(3)->trigger();
    // The filter limits are widened by a tenth of each value: 2 to 10 becomes 1.8 to 11, and 3 to
    // 20 becomes 2.7 to 22. QCPRange compares its doubles exactly, so the expected ends are
    // written as the products and not as rounded decimals.
    QCOMPARE(plot->xAxis->range(), QCPRange(2.0 * 0.9, 10.0 * 1.1));
    // With no y window the left axis must still hold the zoom of 100 to 200.
    QCOMPARE(plot->yAxis->range(), yWindow.isEmpty() ? zoomed : QCPRange(3.0 * 0.9, 20.0 * 1.1));
    menu->close();
}

void tst_outputviewshared::mouseFollowsTheSelectedAxis()
{
    QFETCH(int, product);
    Rig rig(product);
    QCustomPlot *plot = rig.plot();
    // The events are handed straight to the plot's signals. The handlers run as they would for a
    // real mouse, with no window shown.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QWheelEvent wheel(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);

    // Selecting an axis in code does not send selectionChangedByUser, so the test emits it to run
    // the handler that couples the opposite axis.
    plot->xAxis->setSelectedParts(QCPAxis::spAxis);
    emit plot->selectionChangedByUser();
    const QCPAxis::SelectableParts both = QCPAxis::spAxis | QCPAxis::spTickLabels;
    QCOMPARE(plot->xAxis2->selectedParts(), both);   // coupled
    emit plot->mousePress(&press);
    QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Horizontal);
    emit plot->mouseWheel(&wheel);
    QCOMPARE(plot->axisRect()->rangeZoom(), Qt::Horizontal);

    // Both x axes are cleared by hand: the coupling selected the upper one too, and it runs only
    // on the signal, which is not sent here. A leftover selection could keep the drag horizontal.
    plot->xAxis->setSelectedParts(QCPAxis::spNone);
    plot->xAxis2->setSelectedParts(QCPAxis::spNone);
    plot->yAxis->setSelectedParts(QCPAxis::spAxis);
    emit plot->mousePress(&press);
    QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Vertical);
    emit plot->mouseWheel(&wheel);
    QCOMPARE(plot->axisRect()->rangeZoom(), Qt::Vertical);

    plot->yAxis->setSelectedParts(QCPAxis::spNone);
    emit plot->mousePress(&press);
    // With no axis selected, dragging moves the plot in both directions.
    QCOMPARE(plot->axisRect()->rangeDrag(), Qt::Horizontal | Qt::Vertical);
}

void tst_outputviewshared::doubleClickFitsTheTargets_data()
{
    QTest::addColumn<int>("product");
    // A QPointF serves as a pair here: x() is the lower end of the axis and y() the upper.
    QTest::addColumn<QPointF>("x");   // lower, upper
    QTest::addColumn<QPointF>("y");
    // Points 1 inside each side: velocities 18 and 7.2 km/h, ranges 4 and 12 m, signals 20 and 60 dB.
    QTest::newRow("2310: km/h, m") << 2310 << QPointF(6.2, 19) << QPointF(3, 13);
    QTest::newRow("2340: m, dB") << 2340 << QPointF(3, 13) << QPointF(19, 61);
    QTest::newRow("8630: m, dB") << 8630 << QPointF(3, 13) << QPointF(19, 61);
    // The speeds count without their sign: the approaching -2 m/s becomes 7.2 km/h and the
    // receding 5 m/s becomes 18, so the axis runs from 6.2 to 19.
    QTest::newRow("8680: km/h, dB") << 8680 << QPointF(6.2, 19) << QPointF(19, 61);
}

void tst_outputviewshared::doubleClickFitsTheTargets()
{
    QFETCH(int, product);
    QFETCH(QPointF, x);
    QFETCH(QPointF, y);
    Rig rig(product);
    QCustomPlot *plot = rig.plot();
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(50, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const QCPRange x0 = plot->xAxis->range(), y0 = plot->yAxis->range();
    emit plot->mouseDoubleClick(&click);   // no targets: the axes stay
    QCOMPARE(plot->xAxis->range(), x0);
    QCOMPARE(plot->yAxis->range(), y0);

    std::unique_ptr<processedData_t> r = twoTargets();
    rig.view->plotData(r.get());
    emit plot->mouseDoubleClick(&click);
    // The targets are given as floats and partly scaled by 3.6, so the ends are compared within a
    // tolerance and not for equality.
    QVERIFY(std::fabs(plot->xAxis->range().lower - x.x()) < 1e-4);
    QVERIFY(std::fabs(plot->xAxis->range().upper - x.y()) < 1e-4);
    QVERIFY(std::fabs(plot->yAxis->range().lower - y.x()) < 1e-4);
    QVERIFY(std::fabs(plot->yAxis->range().upper - y.y()) < 1e-4);
}

void tst_outputviewshared::clippingTextUntilTheNextRecord()
{
    QFETCH(int, product);
    Rig rig(product);
    QCPItemText *text = clippingText(rig.plot());
    QVERIFY(text);
    QVERIFY(!text->visible());
    std::unique_ptr<processedData_t> r = twoTargets();
    rig.view->plotData(r.get());
    // Makes sure there are points to lose, so that the count of 0 after the reset means something.
    QVERIFY(rig.plot()->graph(0)->dataCount() > 0);
    // A reset does two things at once: it shows the text and empties the graph. The next record
    // undoes both.
    rig.view->resetOutputPlot();
    QVERIFY(text->visible());
    QCOMPARE(rig.plot()->graph(0)->dataCount(), 0);
    rig.view->plotData(r.get());
    QVERIFY(!text->visible());
    // A null record is accepted: the points of the last one stay.
    rig.view->plotData(nullptr);   // nothing changes
    QVERIFY(rig.plot()->graph(0)->dataCount() > 0);
}

void tst_outputviewshared::signalWindowAndSmoothing()
{
    QFETCH(int, product);
    Rig rig(product);
    QSignalSpy quality(rig.view.get(), &PexaOutputConfiguration::setQualityOutput);
    QSignalSpy alpha(rig.view.get(), &PexaOutputConfiguration::signalSetAlphaFilter);
    // The signal carries the minimum, the maximum and the output number, in this order.
    rig.child<QDoubleSpinBox>(QStringLiteral("doubleSpinBoxQualityMax"))->setValue(80.0);
    QVERIFY(!quality.isEmpty());
    QCOMPARE(quality.last().at(1).toFloat(), 80.0f);
    QCOMPARE(quality.last().at(2).toUInt(), 2u);
    // A minimum above the maximum is repaired to 0.1 below it.
    rig.child<QDoubleSpinBox>(QStringLiteral("doubleSpinBoxQualityMin"))->setValue(90.0);
    // With the maximum at 80, the entered 90 becomes 79.9. The last signal must carry the repaired
    // value too, compared more loosely because it is a float.
    QVERIFY(std::fabs(rig.child<QDoubleSpinBox>(QStringLiteral("doubleSpinBoxQualityMin"))->value() - 79.9) < 1e-9);
    QVERIFY(std::fabs(quality.last().at(0).toFloat() - 79.9f) < 1e-4f);

    rig.child<QSlider>(QStringLiteral("sliderAlphaFilter"))->setValue(30);
    QCOMPARE(rig.child<QSpinBox>(QStringLiteral("spinBoxAlphaFilter"))->value(), 30);
    // The slider and the box follow each other, yet one move may send only one signal. Smoothing
    // of 30 % goes out as 1 - 30 / 100 = 0.7.
    QCOMPARE(alpha.count(), 1);
    QVERIFY(std::fabs(alpha.last().at(0).toFloat() - 0.7f) < 1e-6f);
    QCOMPARE(alpha.last().at(1).toUInt(), 2u);
}

QTEST_MAIN(tst_outputviewshared)
#include "tst_outputviewshared.moc"
