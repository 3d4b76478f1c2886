// The output views on the frame clock: a hidden view draws nothing yet its
// plots, read-outs, signals and sensor frames follow every record as a shown
// one's do; a shown view draws each plot once a frame with the last record;
// showing a hidden view draws it at once. Every product's view, one table.
#include <QtTest>

#include "manualframeclock.h"
#include "manualviewclock.h"
#include "outputviewfixture.h"
#include "signalrecorder.h"
#include "viewstate.h"

#include <functional>
#include <map>

namespace {

constexpr int Burst = 100;
constexpr double RecordStep = 1.0 / 200.0;   // s between records: a 256000-baud line

// The view on its own link, on a settable clock, with its signals recorded.
struct Rig {
    buildertest::BuilderFixture link;
    FrameSpy spy{link};
    ManualViewClock clock;
    std::unique_ptr<PexaOutputConfiguration> view;
    std::unique_ptr<SignalRecorder> recorder;
    std::map<QString, int> replots;   // by plot name

    explicit Rig(const QString &product)
    {
        Pexa2310_RS232_ReadTestAccess::stopConnectTimer(&link.link());
        view = makeOutputView(product.toInt(), &link.link(), 1);
        view->setClock(&clock);
        view->resize(1163, 682);
        for (QCustomPlot *plot : view->findChildren<QCustomPlot *>()) {
            const QString name = plot->objectName();
            replots[name] = 0;
            QObject::connect(plot, &QCustomPlot::afterReplot, [this, name] { ++replots[name]; });
        }
        QCoreApplication::processEvents();   // QCustomPlot's own first replot, once per plot
        clearReplots();
        spy.take();
        recorder = std::make_unique<SignalRecorder>(view.get());
    }
    ~Rig() { recorder.reset(); }

    int totalReplots() const
    {
        int n = 0;
        for (const auto &kv : replots)
            n += kv.second;
        return n;
    }
    void clearReplots()
    {
        for (auto &kv : replots)
            kv.second = 0;
    }

    // Record i: 1 to 7 targets, both directions, every third marked.
    static std::unique_ptr<processedData_t> record(int i)
    {
        std::vector<tp_target_list_t> targets;
        for (int k = 0; k < 1 + i % 7; ++k)
            targets.push_back({float(((i + k) % 9) - 4) * 1.5f, 1.0f + 0.3f * float(i % 40) + float(k),
                               20.0f + float((i * 7 + k) % 50), k % 3 == 0 ? 2.0f : 0.0f, 0});
        return RecordBuilder().outputTargets(1, targets).build();
    }

    // The burst as the main window hands it over, each record in an event-loop pass of its own.
    void feedBurst()
    {
        for (int i = 0; i < Burst; ++i) {
            std::unique_ptr<processedData_t> r = record(i);
            view->clearOutputPlot();
            view->plotData(r.get());
            clock.advance(RecordStep);
            QCoreApplication::processEvents();
        }
    }

    QStringList state() const { return viewstate::plotsAndReadOuts(*view); }
    QStringList emitted() const { return viewstate::emitted(*recorder); }
};

} // namespace

class tst_outputviewframes : public QObject
{
    Q_OBJECT

private slots:
    void products_data()
    {
        QTest::addColumn<QString>("product");
        for (const char *p : {"2310", "2340", "8630", "8680"})
            QTest::newRow(p) << QString::fromLatin1(p);
    }

    // Hidden and shown views fed the same burst hold the same state, send
    // the same signals and frames; only the shown one draws, once per plot.
    void hiddenViewFollowsEveryRecordWithoutDrawing_data() { products_data(); }
    void hiddenViewFollowsEveryRecordWithoutDrawing()
    {
        QFETCH(QString, product);
        ManualFrameClock frames;
        Rig hidden(product), shown(product);
        shown.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
        QCoreApplication::processEvents();
        shown.clearReplots();

        hidden.feedBurst();
        shown.feedBurst();
        QCOMPARE(hidden.totalReplots(), 0);
        QCOMPARE(shown.totalReplots(), 0);   // nothing draws between frames
        frames.tick();
        QCOMPARE(hidden.totalReplots(), 0);
        for (const auto &kv : shown.replots)
            QVERIFY2(kv.second <= 1, qPrintable(kv.first));
        QCOMPARE(shown.replots.at(QStringLiteral("plot")), 1);
        QCOMPARE(shown.replots.at(QStringLiteral("widgetHistogramRange")), 1);

        QCOMPARE(hidden.state(), shown.state());
        QCOMPARE(hidden.emitted(), shown.emitted());
        QCOMPARE(hidden.spy.take().size(), shown.spy.take().size());
        // The target plot holds the last record alone, as a view given only it does.
        Rig last(product);
        std::unique_ptr<processedData_t> r = Rig::record(Burst - 1);
        last.view->plotData(r.get());
        const auto targetPlot = [](const QStringList &state) { return state.filter(QRegularExpression("^plot/")); };
        QVERIFY(!targetPlot(last.state()).join("").isEmpty());
        QCOMPARE(targetPlot(shown.state()), targetPlot(last.state()));
        QCOMPARE(shown.view->findChild<QLCDNumber *>(QStringLiteral("LCDNumberOfTargets"))->intValue(),
                 1 + (Burst - 1) % 7);
    }

    // Shown after a burst: its plots draw before the event loop turns.
    void showingDrawsAtOnce_data() { products_data(); }
    void showingDrawsAtOnce()
    {
        QFETCH(QString, product);
        ManualFrameClock frames;
        Rig rig(product);
        rig.feedBurst();
        frames.tick();
        QCOMPARE(rig.totalReplots(), 0);
        rig.view->show();
        QVERIFY(rig.replots.at(QStringLiteral("plot")) >= 1);
        QVERIFY(rig.replots.at(QStringLiteral("widgetHistogramRange")) >= 1);
        rig.clearReplots();
        QVERIFY(QTest::qWaitForWindowExposed(rig.view.get()));
        frames.tick();
        QCOMPARE(rig.totalReplots(), 0);   // nothing left to draw
    }

    // A record the sensor marks as no measurement clears the plot: drawn on
    // the next frame when shown, not at all when hidden.
    void resetDrawsOnTheFrame_data() { products_data(); }
    void resetDrawsOnTheFrame()
    {
        QFETCH(QString, product);
        ManualFrameClock frames;
        Rig rig(product);
        rig.view->resetOutputPlot();
        frames.tick();
        QCOMPARE(rig.totalReplots(), 0);
        rig.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(rig.view.get()));
        frames.tick();
        rig.clearReplots();
        for (int i = 0; i < 5; ++i)
            rig.view->resetOutputPlot();
        QCOMPARE(rig.replots.at(QStringLiteral("plot")), 0);
        frames.tick();
        QCOMPARE(rig.replots.at(QStringLiteral("plot")), 1);
    }
};

QTEST_MAIN(tst_outputviewframes)
#include "tst_outputviewframes.moc"
