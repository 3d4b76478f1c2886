// The main window of a 2310 on the views' frame clock, records fed through
// the plot ring: only the shown tab's plots draw, once a frame, while every
// view handed a record keeps it; the read-outs repaint once a frame too;
// Freeze stops drawing; each playback step draws that step; a tab shown
// draws at once.
#include <QtTest>

#include "manualframeclock.h"
#include "analogspeedmeasurement.h"
#include "mainwindowtestaccess.h"
#include "manometer.h"
#include "pexa2310_distancetab.h"
#include "qringbuffer.h"
#include "qtwarningguard.h"
#include "recordbuilder.h"
#include "scripteddialogs.h"

#include <QLCDNumber>
#include <qcustomplot.h>

#include <map>
#include <memory>

namespace {

using A = Pexa2310_mainTestAccess;
using W = Pexa2310_main;

class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

} // namespace

class tst_mainwindowframes : public QObject
{
    Q_OBJECT

    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<W> m_window;
    std::map<QCustomPlot *, int> m_replots;

    W *w() { return m_window.get(); }

    QWidget *tab(const QString &text)
    {
        QTabWidget *tabs = A::ui(w())->tabWidget;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == text)
                return tabs->widget(i);
        return nullptr;
    }
    QCustomPlot *targetPlot(const QString &tabText) { return tab(tabText)->findChild<QCustomPlot *>("plot"); }

    // Replots of every plot of the window and of the views on no tab.
    void countReplots()
    {
        QList<QCustomPlot *> plots = w()->findChildren<QCustomPlot *>();
        plots += A::distanceTab(w())->findChildren<QCustomPlot *>();
        for (QCustomPlot *plot : plots) {
            if (m_replots.count(plot))
                continue;
            m_replots[plot] = 0;
            connect(plot, &QCustomPlot::afterReplot, this, [this, plot] { ++m_replots[plot]; });
        }
        for (auto &kv : m_replots)
            kv.second = 0;
    }
    int replots(QCustomPlot *plot) { return m_replots.at(plot); }
    int replotsOutside(QWidget *shown)
    {
        int n = 0;
        for (const auto &kv : m_replots)
            if (!shown->isAncestorOf(kv.first))
                n += kv.second;
        return n;
    }

    // A list of output n: count targets from range metres on.
    void putTargets(int type, uint32_t output, int count, float range)
    {
        std::vector<tp_target_list_t> targets;
        for (int k = 0; k < count; ++k)
            targets.push_back(target(2.0f, range + float(k), 30.0f + float(k)));
        RecordBuilder b{quint32(type)};
        b.outputTargets(output, targets);
        QCOMPARE(A::plotRing(w())->writeAll(&b.record(), sizeof(processedData_t)), 0);
    }

    void showTab(const QString &text, int state)
    {
        A::selectTabByText(w(), text);
        A::setStreamingState(w(), state);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
        m_window.reset(new W);
        m_window->resize(1200, 900);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        w()->slotSetupProduct(2310);
        w()->slotStartStopLiveStreaming(true);
    }

    void init()
    {
        if (A::frozen(w()))
            w()->on_Freeze_Button_clicked();
        A::plotRing(w())->clear();
    }

    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void cleanupTestCase()
    {
        m_window.reset();
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // Output 1 shown, 50 lists in passes of their own: nothing draws between
    // frames, the tick draws the shown tab's plots once each and nothing
    // else; the distance tab (on no tab of a 2310) still takes every list.
    void onlyTheShownTabDraws()
    {
        ManualFrameClock frames;
        showTab(QStringLiteral("Output 1"), Pexa2310_STREAMING_TARGETLIST_OUTPUT1);
        frames.tick();
        countReplots();
        auto *distance = A::distanceTab(w());
        QCustomPlot *history = distance->findChild<QCustomPlot *>(QStringLiteral("historyOfDistance_plot"));
        const int before = history->graph(1)->data()->size();
        for (int i = 0; i < 50; ++i) {
            putTargets(Pexa2310_STREAMING_TARGETLIST_OUTPUT1, 1, 1 + i % 4, 3.0f + float(i % 10));
            w()->plotNewData();
            QCoreApplication::processEvents();
        }
        QCOMPARE(replots(targetPlot(QStringLiteral("Output 1"))), 0);
        frames.tick();
        QWidget *shown = tab(QStringLiteral("Output 1"));
        QCOMPARE(replots(targetPlot(QStringLiteral("Output 1"))), 1);
        for (const auto &kv : m_replots)
            QVERIFY(kv.second <= 1);
        QCOMPARE(replotsOutside(shown), 0);
        QCOMPARE(shown->findChild<QLCDNumber *>(QStringLiteral("LCDNumberOfTargets"))->intValue(), 1 + 49 % 4);
        // Every list went into the hidden history: a point of its mean curve each.
        QCOMPARE(history->graph(1)->data()->size() - before, 50);
    }

    // The speed gauge's needle and read-out take every list at once and
    // repaint on the tick, once.
    void readOutsRepaintOnceAFrame()
    {
        ManualFrameClock frames;
        showTab(QStringLiteral("Speed Measurement"), Pexa2310_STREAMING_TARGETLIST_OUTPUT1);
        frames.tick();
        auto *gauge = tab(QStringLiteral("Speed Measurement"))->findChild<ManoMeter *>(QStringLiteral("tachometer"));
        QVERIFY(gauge);
        PaintCounter paints;
        gauge->installEventFilter(&paints);
        for (int i = 0; i < 20; ++i) {
            RecordBuilder b{quint32(Pexa2310_STREAMING_TARGETLIST_OUTPUT1)};
            b.outputTargets(1, {target(float(i + 1), 5.0f, 30.0f)});
            QCOMPARE(A::plotRing(w())->writeAll(&b.record(), sizeof(processedData_t)), 0);
            w()->plotNewData();
            QCoreApplication::processEvents();
            QCOMPARE(float(gauge->value()), float(i + 1) * 3.6f);   // km/h
        }
        QCOMPARE(paints.count, 0);
        frames.tick();
        QCOMPARE(paints.count, 1);
        A::speedGauge(w())->slotResetSpeedWidgets();
        frames.tick();
    }

    void freezeStopsDrawing()
    {
        ManualFrameClock frames;
        showTab(QStringLiteral("Output 1"), Pexa2310_STREAMING_TARGETLIST_OUTPUT1);
        frames.tick();
        countReplots();
        w()->on_Freeze_Button_clicked();
        for (int i = 0; i < 10; ++i) {
            putTargets(Pexa2310_STREAMING_TARGETLIST_OUTPUT1, 1, 3, 5.0f);
            w()->plotNewData();
        }
        QCOMPARE(frames.tick(), 0);
        QCOMPARE(replotsOutside(w()), 0);
        QCOMPARE(replotsOutside(A::distanceTab(w())), 0);   // with the above: no plot at all
        w()->on_Freeze_Button_clicked();
        putTargets(Pexa2310_STREAMING_TARGETLIST_OUTPUT1, 1, 3, 5.0f);
        w()->plotNewData();
        frames.tick();
        QCOMPARE(replots(targetPlot(QStringLiteral("Output 1"))), 1);
    }

    // Playback one step at a time: each step is drawn, with its own targets.
    void playbackStepsDrawEachStep()
    {
        ManualFrameClock frames;
        showTab(QStringLiteral("Output 1"), Pexa2310_STREAMING_PLAYBACK);
        frames.tick();
        countReplots();
        QCustomPlot *plot = targetPlot(QStringLiteral("Output 1"));
        for (int step = 1; step <= 3; ++step) {
            putTargets(Pexa2310_STREAMING_TARGETLIST_OUTPUT1, 1, 1, 4.0f * float(step));
            w()->plotNewData();
            frames.tick();
            QCOMPARE(replots(plot), step);
            QCOMPARE(plot->graph(0)->data()->size(), 1);
            QCOMPARE(plot->graph(0)->data()->at(0)->value, 4.0 * step);
        }
        A::setStreamingState(w(), Pexa2310_STREAMING_OFF);
    }

    // In playback every output view takes the list; Output 2, hidden, draws
    // when its tab is shown, before the event loop turns.
    void showingATabDrawsAtOnce()
    {
        ManualFrameClock frames;
        showTab(QStringLiteral("Output 1"), Pexa2310_STREAMING_PLAYBACK);
        frames.tick();
        countReplots();
        putTargets(Pexa2310_STREAMING_TARGETLIST_OUTPUT2, 2, 2, 7.0f);
        w()->plotNewData();
        frames.tick();
        QCustomPlot *second = targetPlot(QStringLiteral("Output 2"));
        QCOMPARE(replots(second), 0);
        A::selectTabByText(w(), QStringLiteral("Output 2"));
        QVERIFY(replots(second) >= 1);
        QCOMPARE(second->graph(0)->data()->size(), 2);
        A::setStreamingState(w(), Pexa2310_STREAMING_OFF);
    }
};

QTEST_MAIN(tst_mainwindowframes)
#include "tst_mainwindowframes.moc"
