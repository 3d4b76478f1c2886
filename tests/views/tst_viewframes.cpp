// The plotting views on the frame clock: the distance tab, the detection
// view and the raw-signal view. Hidden, a view draws nothing while its plots,
// read-outs and signals follow every record as a shown one's do; shown, it
// draws each plot at most once a frame with the last record; a hidden view
// draws at once when shown.
#include <QtTest>

#include "detectionconfiguration.h"
#include "manualframeclock.h"
#include "manualviewclock.h"
#include "pexa2310_distancetab.h"
#include "rawsignalconfiguration.h"
#include "recordaccess.h"
#include "recordbuilder.h"
#include "signalrecorder.h"
#include "viewstate.h"

#include <qcustomplot.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Records in one burst. The last one, number 99, puts the spectrum's peak at bin 990, and the
// extra record fed after a burst, number 100, at bin 1000, so both stay inside the 2048 samples.
constexpr int Burst = 100;

// Record i for each view.
std::unique_ptr<processedData_t> targetsRecord(int i)
{
    // The number of targets and their ranges change from record to record, so a skipped record
    // shows in the result. Record 7 has 1 + 7 % 5 = 3 targets at 7.1, 7.2 and 7.3 m with signals
    // of 10, 11 and 12 dB.
    std::vector<tp_target_list_t> targets;
    for (int k = 0; k < 1 + i % 5; ++k)
        targets.push_back(target(1.0f, 5.0f + 0.1f * float((i * 3 + k) % 37), 10.0f + float(k)));
    return RecordBuilder(Pexa2310_STREAMING_TARGETLIST_OUTPUT1).outputTargets(1, targets).build();
}

std::unique_ptr<processedData_t> spectrumRecord(int i)
{
    // A 50 dB peak on a 20 dB floor crosses the flat 40 dB threshold at bin 10 x i, so the
    // position of the peak tells which record a plot holds: record 3 peaks at bin 30.
    std::vector<float> s(2048), t(2048, 40.0f);
    for (size_t k = 0; k < s.size(); ++k)
        s[k] = float(20.0 + 30.0 * std::exp(-std::pow((double(k) - 10.0 * i) / 3.0, 2)));
    return RecordBuilder(Pexa2310_STREAMING_RAW_IQ)
        .spectrum(viewkit::Pair::A, s, t)
        .spectrumSampleCount(2048)
        .detections(uint32_t(i % 3))
        .build();
}

std::unique_ptr<processedData_t> rawRecord(int i)
{
    RecordBuilder b(Pexa2310_STREAMING_RAW_IQ);
    for (int c = 0; c < 2; ++c) {
        std::vector<iqSample_t> s(1024);
        for (size_t k = 0; k < s.size(); ++k)
            s[k] = {float(2048 + 1000 * std::sin(0.03 * double(k) + i + c)), float(2048 + (i + c) % 50)};
        b.rawChannel(viewkit::Pair::A, c, s);
    }
    b.rawWords(viewkit::Pair::A, 1024, 2);
    return b.build();
}

// One view as the main window feeds it, with its plots' replots counted.
struct Rig {
    // Declared before the view, which may hold its address, so that it is destroyed after the
    // view.
    ManualViewClock clock;
    std::unique_ptr<QWidget> view;
    std::function<void(int)> feed;
    std::unique_ptr<SignalRecorder> recorder;
    QList<QCustomPlot *> plots;
    QMap<QCustomPlot *, int> replots;

    // Builds the view without showing it, which is how a test gets a hidden one. A kind other than
    // "distance" or "detection" gives the raw-signal view.
    explicit Rig(const QString &kind)
    {
        if (kind == QLatin1String("distance")) {
            auto *tab = new Pexa2310_DistanceTab;
            tab->setClock(&clock);
            view.reset(tab);
            feed = [this, tab](int i) {
                std::unique_ptr<processedData_t> r = targetsRecord(i);
                tab->addTargetList(viewkit::nrOfOutputTargets(*r, 1), viewkit::outputTargetList(*r, 1));
                // 5 ms a record, so a burst covers half a second of the tab's time whatever the
                // speed of the machine.
                clock.advance(0.005);
            };
        } else if (kind == QLatin1String("detection")) {
            auto *d = new DetectionConfiguration(nullptr);
            d->setupDefault_Pexa2310(Pexa_2310);
            view.reset(d);
            feed = [d](int i) { d->addDataDetection(1, *spectrumRecord(i)); };
        } else {
            auto *raw = new RawSignalConfiguration;
            raw->setup_Pexa2310(Pexa_2310);
            view.reset(raw);
            feed = [raw](int i) { raw->addDataFirstPlot(*rawRecord(i)); };
        }
        view->resize(1100, 700);
        plots = view->findChildren<QCustomPlot *>();
        // Only plots that exist at this point are counted. A plot gets an entry in the map with
        // its first replot, not before.
        for (QCustomPlot *plot : plots)
            QObject::connect(plot, &QCustomPlot::afterReplot, [this, plot] { ++replots[plot]; });
        QCoreApplication::processEvents();   // QCustomPlot's own first replot, once per plot
        replots.clear();
        // Created after the set-up has settled, so signals from building and resizing the view are
        // not recorded.
        recorder = std::make_unique<SignalRecorder>(view.get());
    }
    // The recorder was given the view's address, so it goes while the view is still alive.
    ~Rig() { recorder.reset(); }

    int totalReplots() const
    {
        int n = 0;
        for (int c : replots)
            n += c;
        return n;
    }

    void feedBurst(int first = 0)
    {
        for (int i = first; i < first + Burst; ++i) {
            // With the event loop run after every record, a replot that a view queued for itself
            // would happen here and be counted.
            feed(i);
            QCoreApplication::processEvents();   // each record in a pass of its own
        }
    }

    QStringList state() const { return viewstate::plotsAndReadOuts(*view); }
    QStringList emitted() const { return viewstate::emitted(*recorder); }
};

} // namespace

// Each test creates its ManualFrameClock before its rigs, so the clock is there when the views are
// built and outlives them. A frame passes only when a test calls tick().
class tst_viewframes : public QObject
{
    Q_OBJECT

private slots:
    // The rows shared by the tests that cover all three views. QtTest does not run a slot ending
    // in _data as a test of its own.
    void views_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *k : {"distance", "detection", "raw"})
            QTest::newRow(k) << QString::fromLatin1(k);
    }

    void hiddenViewFollowsEveryRecordWithoutDrawing_data() { views_data(); }
    void hiddenViewFollowsEveryRecordWithoutDrawing()
    {
        QFETCH(QString, kind);
        ManualFrameClock frames;
        Rig hidden(kind), shown(kind);
        shown.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
        QCoreApplication::processEvents();
        // Showing the window draws the plots; those replots are not part of what the burst is
        // measured by.
        shown.replots.clear();

        hidden.feedBurst();
        shown.feedBurst();
        QCOMPARE(hidden.totalReplots(), 0);
        QCOMPARE(shown.totalReplots(), 0);
        QVERIFY(frames.tick() >= 1);
        QCOMPARE(hidden.totalReplots(), 0);
        QVERIFY(shown.totalReplots() >= 1);
        // The map has entries only for plots that drew since the clear: one replot each, though
        // 100 records were waiting.
        for (int c : qAsConst(shown.replots))
            QCOMPARE(c, 1);
        QCOMPARE(hidden.state(), shown.state());
        QCOMPARE(hidden.emitted(), shown.emitted());
    }

    // The record-by-record plots hold the last record as a view given only it does.
    void shownViewDrawsTheLastRecord_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("detection") << QStringLiteral("detection");
        QTest::newRow("raw") << QStringLiteral("raw");
    }
    void shownViewDrawsTheLastRecord()
    {
        QFETCH(QString, kind);
        ManualFrameClock frames;
        Rig shown(kind), last(kind);
        shown.view->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.view.get()));
        shown.feedBurst();
        // This rig stays hidden and gets record 99 alone, so anything the other view kept from
        // records 0 to 98 makes the states differ.
        last.feed(Burst - 1);
        frames.tick();
        QCOMPARE(shown.state(), last.state());
    }

    void showingDrawsAtOnce_data() { views_data(); }
    void showingDrawsAtOnce()
    {
        QFETCH(QString, kind);
        ManualFrameClock frames;
        Rig rig(kind);
        rig.feedBurst();
        frames.tick();
        QCOMPARE(rig.totalReplots(), 0);
        rig.view->show();
        // Checked before the window is exposed and before a tick, so the draw has to come from
        // show() itself.
        QVERIFY(rig.totalReplots() >= 1);
        QVERIFY(QTest::qWaitForWindowExposed(rig.view.get()));
        rig.replots.clear();
        frames.tick();
        // The draw on showing has used up what was pending, so a frame without a new record draws
        // nothing. The record fed next makes the view draw again.
        QCOMPARE(rig.totalReplots(), 0);
        rig.feed(Burst);
        frames.tick();
        QVERIFY(rig.totalReplots() >= 1);
    }
};

QTEST_MAIN(tst_viewframes)
#include "tst_viewframes.moc"
