// The raw-signal view with records built in the test, on the real plot: its
// form, the eight layouts in volts and digits mode (the conversion checked
// through drawn points), the legend after a product change, the context
// menu's text, frames of either raw copy with capped and changing sample
// counts, the y-axis toggle and its table, the Kormo 5520's modulation, the
// double-click fit, the AC-power read-outs, and pictures under
// <build>/renders.
#include <QtTest>

#include <QGridLayout>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "qtwarningguard.h"
#include "rawsignalconfigurationtestaccess.h"
#include "recordbuilder.h"
#include "rendersupport.h"

namespace {

using A = RawSignalConfigurationTestAccess;
using V = RawSignalConfiguration;
using viewkit::Pair;

constexpr double Volts12Bit = 3.3 / 4096;
// Used together with an offset of -3.3, so mid-scale is 0 V: 32768 x 3.3/32768 - 3.3 = 0, and
// digit 0 is -3.3 V.
constexpr double Volts8680 = 3.3 / 32768;
// Divides by 65535, not 65536, so that with the offset -3.3 the largest digit lands exactly on
// +3.3 V and digit 0 on -3.3 V.
constexpr double Volts16Bit = 6.6 / 65535;

// Picks the setup call in lay(). The values travel through the int columns of the data tables and
// are cast back, so the numbers themselves carry no meaning and the order is free.
enum Setup { S2310, S2340, S2420, S2430, S2440, S8680, S8630, S5520 };

// The parameter set that setup_Pexa8630 reads the DSP revision from. In the tables below an 8630
// with revision 3 converts as 16 bit with offset -3.3, one with revision 4 or 5 as 12 bit with
// offset 0.
Pexa2310_parameter_t withDspRevision(int revision)
{
    // Value-initialised, so the fields other than the major revision are zero and a layout can't
    // depend on leftover memory.
    Pexa2310_parameter_t p{};
    p.dspHardwareVersion.major = uint16_t(revision);
    return p;
}

// A layout call as the product setups make it; arg is the code, or the
// modulation for the Kormo 5520.
void lay(V &v, Setup setup, int arg = 0, int dspRevision = 0)
{
    // The fixed layouts (2340, 2420, 2430, 2440) ignore arg, and dspRevision counts for S8630
    // alone. A table row may therefore carry a code in arg that only its own checks use.
    switch (setup) {
    case S2310: v.setup_Pexa2310(arg); break;
    case S2340: v.setup_Pexa2340(); break;
    case S2420: v.setup_Pexa2420(); break;
    case S2430: v.setup_Pexa2430(); break;
    case S2440: v.setup_Pexa2440(); break;
    case S8680: v.setup_Pexa8680(arg); break;
    case S8630: v.setup_Pexa8630(arg, withDspRevision(dspRevision)); break;
    case S5520: v.setup_Kormo5520(modulation_type_t(arg)); break;
    }
}

// Looks the plot up by object name, which form() pins down. The callers use the result without a
// null check, so renaming the widget would crash them.
QCustomPlot *firstPlot(V &v)
{
    return v.findChild<QCustomPlot *>(QStringLiteral("plotWidget1"));
}

// Tells which raw copy a product's frames have to be put in. 8680 lies inside the range and gives
// true, so its records go into Pair::B; 8690 and 8700 are cut out, and the 23xx, 24xx and 5520
// codes give false.
bool usesCopyB(int code)
{
    return code >= 8630 && code <= 8830 && code != 8690 && code != 8700;
}

// Every sample of every channel the same in both copies: I = i, Q = q.
std::unique_ptr<processedData_t> constantRecord(uint32_t samples, uint32_t channelWord, float i, float q,
                                                Pair pair = Pair::A)
{
    RecordBuilder b(Pexa2310_STREAMING_RAW_IQ);
    // The filled samples stop at 2048 while the announced count below stays as asked. A call with
    // 5000 thus gives a record that claims more than it holds, and a call with 0 gives empty
    // channels.
    const std::vector<iqSample_t> s(std::min<uint32_t>(samples, 2048), iqSample_t{i, q});
    for (int c = 0; c < 4; ++c)
        b.rawChannel(pair, c, s);
    // The channel word goes in unchanged, whatever was filled above, so tests can announce
    // 0xFFFFFFFF channels over four real ones.
    b.rawWords(pair, samples, channelWord);
    return b.build();
}

// Sine I and cosine Q around mid-scale, one amplitude and phase per channel.
std::unique_ptr<processedData_t> sineRecord(uint32_t samples, uint32_t channelWord, Pair pair, double mid,
                                            double amplitude)
{
    // Unlike constantRecord(), the vectors here are as long as the announced count, with no cap;
    // the callers stay at 2048 or below.
    RecordBuilder b(Pexa2310_STREAMING_RAW_IQ);
    for (int c = 0; c < 4; ++c) {
        std::vector<iqSample_t> s(samples);
        for (uint32_t k = 0; k < samples; ++k) {
            // Six full periods over the record whatever its length, each channel shifted by a
            // further 0.8 rad so that the curves don't cover one another.
            const double phase = 2 * M_PI * 6 * k / samples + c * 0.8;
            // The channels shrink to 1.0, 0.7, 0.4 and 0.1 of the amplitude. With 1500 around 2048
            // the largest curve runs from 548 to 3548 and stays inside 12 bits.
            const double a = amplitude * (1.0 - 0.3 * c);
            s[k] = {float(mid + a * std::sin(phase)), float(mid + a * std::cos(phase))};
        }
        b.rawChannel(pair, c, s);
    }
    b.rawWords(pair, samples, channelWord);
    return b.build();
}

// The drawn y values of graph g. The container is sorted by key and the keys are sample indexes,
// so position k in the result is sample k.
QVector<double> valuesOf(QCustomPlot *plot, int g)
{
    QVector<double> out;
    // A missing graph reads like an empty one. A test that expects no points therefore needs a
    // graphCount() check beside it to know that the graph is still there.
    if (g >= plot->graphCount())
        return out;
    for (const QCPGraphData &d : *plot->graph(g)->data())
        out << d.value;
    return out;
}

QStringList graphNames(QCustomPlot *plot)
{
    QStringList out;
    for (int i = 0; i < plot->graphCount(); ++i)
        out << plot->graph(i)->name();
    return out;
}

// Goes through the legend's own items rather than the graphs, so entries that were left over,
// missing or doubled show up. Items that don't stand for a plottable are skipped; a test that
// cares about those compares itemCount() too.
QStringList legendNames(QCustomPlot *plot)
{
    QStringList out;
    for (int i = 0; i < plot->legend->itemCount(); ++i)
        if (auto *item = qobject_cast<QCPPlottableLegendItem *>(plot->legend->item(i)))
            out << item->plottable()->name();
    return out;
}

// The text of the context menu's one action; the menu is closed again.
QString menuText(V &v)
{
    QCustomPlot *plot = firstPlot(v);
    // Emitted by the plot itself because the slot looks at its sender. The connection is direct,
    // so the menu already exists when emit returns.
    emit plot->customContextMenuRequested(QPoint(30, 30));
    // Children are listed in the order they were added, so the last menu is the one just opened,
    // even if an earlier one still hangs on the plot.
    const QList<QMenu *> menus = plot->findChildren<QMenu *>();
    // Returns a text no menu has, so the caller's comparison fails with a readable message instead
    // of a crash on an empty list.
    if (menus.isEmpty() || menus.last()->actions().size() != 1)
        return QStringLiteral("no menu");
    QMenu *menu = menus.last();
    const QString text = menu->actions().first()->text();
    // The text has been copied by now, since the menu may not outlive its closing.
    menu->close();
    // Deferred deletions normally wait for the event loop, which doesn't run here. Delivering them
    // now keeps a closed menu from turning up in the next findChildren().
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return text;
}

// The qDebug lines of the default category while it lives.
class DebugLines
{
public:
    // Qt takes a plain function as message handler, so the collected lines and the handler to
    // forward to have to be static. That allows one living object at a time. The replaced handler
    // is also kept as a member for the destructor.
    DebugLines() { s_lines.clear(); m_previous = qInstallMessageHandler(handler); s_previous = m_previous; }
    // Puts back the handler found at construction. The object has to end before that handler's
    // owner does, which is why the tests keep it in a small block.
    ~DebugLines() { qInstallMessageHandler(m_previous); }
    // Static like the list behind it: the lines stay readable until the next DebugLines clears
    // them.
    static QStringList lines() { return s_lines; }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Takes qDebug() output without a category of its own; warnings and categorised debug
        // lines are not collected.
        if (type == QtDebugMsg && qstrcmp(context.category, "default") == 0)
            s_lines << message;
        // Passes on what was collected as well, so a handler installed earlier, such as one of the
        // guard made in init(), still sees the full stream.
        s_previous(type, context, message);
    }
    static QStringList s_lines;
    static QtMessageHandler s_previous;
    QtMessageHandler m_previous;
};
QStringList DebugLines::s_lines;
QtMessageHandler DebugLines::s_previous = nullptr;

// Expected names of a two-graph layout. The order matters: even graphs are I, odd graphs are Q.
const QStringList twoNames = {"I", "Q"};
const QStringList fourNames = {"I_A1", "Q_A1", "I_B1", "Q_B1"};

} // namespace

// Each test builds its own view, so the mode, product code and graphs of one test can't reach the
// next. The warning guard is the one member, and it is renewed around every test function and data
// row.
class tst_rawsignalconfiguration : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one,
    // so messages are charged to the row that caused them.
    void init() { m_guard.reset(new QtWarningGuard); }
    void cleanup()
    {
        // Makes any message the guard caught a failure, even if the test's own checks passed. A
        // failing QCOMPARE returns at once, so the guard then lives on until the next init()
        // replaces it.
        QCOMPARE(m_guard->caught(), QStringList());
        m_guard.reset();
    }

    // --- Form -----------------------------------------------------------------

    void form()
    {
        V v;
        QCOMPARE(v.objectName(), QStringLiteral("RawSignalConfiguration"));
        QCOMPARE(v.windowTitle(), QStringLiteral("Form"));
        auto *vertical = qobject_cast<QVBoxLayout *>(v.layout());
        QVERIFY(vertical);
        QCOMPARE(vertical->objectName(), QStringLiteral("verticalLayout"));
        // Item 0 is the empty grid and items 1 to 3 are the plots, which is why the loop below can
        // use the layout index as the number in the widget's name.
        QCOMPARE(vertical->count(), 4);
        auto *grid = qobject_cast<QGridLayout *>(vertical->itemAt(0)->layout());
        QVERIFY(grid);
        QCOMPARE(grid->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(grid->count(), 0);
        for (int i = 1; i <= 3; ++i) {
            auto *plot = qobject_cast<QCustomPlot *>(vertical->itemAt(i)->widget());
            QVERIFY(plot);
            QCOMPARE(plot->objectName(), QStringLiteral("plotWidget%1").arg(i));
            QCOMPARE(plot->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
            QCOMPARE(plot->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
            QVERIFY(!plot->isHidden());   // all three until the first layout
            QCOMPARE(plot->contextMenuPolicy(), Qt::CustomContextMenu);
            QCOMPARE(plot->graphCount(), 0);
            QCOMPARE(plot->xAxis->range().lower, 0.0);
            QCOMPARE(plot->yAxis->range().lower, 0.0);
        }
        QCOMPARE(A::plotCount(&v), 3);
        // The view's own list, by reference. Entry i describes plotWidget(i + 1): the list counts
        // from 0, the names from 1.
        const QList<rawPlot_t> &plots = A::plots(&v);
        QCOMPARE(plots.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const rawPlot_t &r = plots.at(i);
            QCOMPARE(r.plot->objectName(), QStringLiteral("plotWidget%1").arg(i + 1));
            QCOMPARE(r.graphCount, 0u);
            QCOMPARE(r.sampleCount, 0);
            QCOMPARE(r.xMaximum, 0.0);
            QVERIFY(r.graphNames.isEmpty() && r.title.isEmpty());
            QVERIFY(r.caption && !r.caption->visible());
            QCOMPARE(r.caption->position->type(), QCPItemPosition::ptAxisRectRatio);
            // In axis-rect ratios (0.5, 0) is the middle of the top edge, so the caption stays
            // centred when the plot is resized.
            QCOMPARE(r.caption->position->coords(), QPointF(0.5, 0));
        }
        // The pens are keyed 0 to 7 in this order. The size is checked first because value() on a
        // missing key would quietly give a default pen.
        const Qt::GlobalColor colours[] = {Qt::blue,     Qt::green,     Qt::red,     Qt::cyan,
                                           Qt::darkBlue, Qt::darkGreen, Qt::darkRed, Qt::darkCyan};
        const QMap<int, QPen> &pens = A::pens(&v);
        QCOMPARE(pens.size(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(pens.value(i).color(), QColor(colours[i]));
            QCOMPARE(pens.value(i).width(), 1);
            QCOMPARE(pens.value(i).style(), Qt::SolidLine);
        }
        // -1 stands for no layout yet. In this state slotChangeYAxis() changes the mode and logs a
        // line, but lays nothing out.
        QCOMPARE(A::productCode(&v), -1);
        QVERIFY(!A::digits(&v));

        // Its slots in their table's order, no signal.
        const QMetaObject *meta = v.metaObject();
        // Starting at methodOffset() leaves out what QWidget brings along. moc puts signals ahead
        // of slots, so a new signal would show up at the front of this list, and a new, renamed or
        // moved slot has to be entered here too.
        QStringList methods;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            methods << QString::fromLatin1(meta->method(i).methodSignature());
        QCOMPARE(methods,
                 (QStringList{"slotMousePress()", "slotMouseWheel()", "slotSelectionChanged()", "slotMouseDoubleClick()",
                              "contextMenuRequest(QPoint)", "slotShowWechselleistung(bool)",
                              "slotModulationTypeChanged(modulation_type_t)", "addDataFirstPlot(processedData_t)",
                              "slotChangeYAxis()",
                              "slotUpdateWechselleistung(float32_t,float32_t,float32_t,float32_t)"}));
    }

    // --- Layouts --------------------------------------------------------------

    void layouts_data()
    {
        // setup, arg and dsp are the input for lay() and digits is the mode set beforehand; the
        // other columns are what the view must show afterwards.
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("arg");
        QTest::addColumn<int>("dsp");
        QTest::addColumn<bool>("digits");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("samples");
        QTest::addColumn<double>("yMin");
        QTest::addColumn<double>("yMax");
        QTest::addColumn<QString>("yLabel");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("offset");

        const QString volts = QStringLiteral("Amplitude [V]");
        const QString digits = QStringLiteral("Amplitude [digits]");
        // One row serves both modes. bipolar picks the axis: -3.3 to 3.3 V or 0 to 65536 digits if
        // set, 0 to 3.3 V or 0 to 4096 digits if not. It doesn't fix the scale, which has its own
        // field.
        struct Row {
            const char *name;
            Setup setup;
            int arg, dsp, kept;
            QStringList names;
            int samples;
            bool bipolar;
            double voltsScale, offset;
        };
        // The axis follows the product and the conversion also the DSP revision. An 8630 with DSP
        // 4 keeps the -3.3 to 3.3 V axis but converts as 12 bit: 1000 digits become 0.80566 V. The
        // second row shows that setup_Pexa2310 shapes the plot by the code it is given: 2440 makes
        // two graphs of 2048 samples, not four of 1024.
        const Row rows[] = {
            {"2310", S2310, 2310, 0, 2310, fourNames, 1024, false, Volts12Bit, 0},
            {"2310 layout for 2440", S2310, 2440, 0, 2440, twoNames, 2048, false, Volts12Bit, 0},
            {"2340", S2340, 0, 0, 2340, twoNames, 256, false, Volts12Bit, 0},
            {"2420", S2420, 0, 0, 2420, twoNames, 256, false, Volts12Bit, 0},
            {"2430", S2430, 0, 0, 2430, twoNames, 256, false, Volts12Bit, 0},
            {"2440", S2440, 0, 0, 2440, twoNames, 2048, false, Volts12Bit, 0},
            {"8680", S8680, 8680, 0, 8680, twoNames, 2048, true, Volts8680, -3.3},
            {"8630 DSP 3", S8630, 8630, 3, 8630, twoNames, 2048, true, Volts16Bit, -3.3},
            {"8630 DSP 4", S8630, 8630, 4, 8630, twoNames, 2048, true, Volts12Bit, 0},
            {"8710 DSP 1", S8630, 8710, 1, 8710, twoNames, 2048, true, Volts12Bit, 0},
            {"8830 DSP 2", S8630, 8830, 2, 8830, twoNames, 2048, true, Volts16Bit, -3.3},
        };
        for (const Row &r : rows) {
            // Digits mode swaps axis, label and scale but not the offset. For the 8680 that is
            // -3.3 to 3.3 with 3.3/32768 and -3.3 in volts, and 0 to 65536 with 1 and still -3.3
            // in digits.
            for (bool d : {false, true}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(r.name), d ? "digits" : "volts")))
                    << int(r.setup) << r.arg << r.dsp << d << r.kept << r.names << r.samples
                    << (d || !r.bipolar ? 0.0 : -3.3) << (d ? (r.bipolar ? 65536.0 : 4096.0) : 3.3)
                    << (d ? digits : volts) << (d ? 1.0 : r.voltsScale) << r.offset;
            }
        }
        // Raw digits on its own axis in both modes; no conversion set.
        for (bool d : {false, true}) {
            // Here arg carries the modulation. It decides the shape: CW gives one channel with 256
            // samples, FSK two channels with 1024.
            QTest::newRow(d ? "5520 CW, digits" : "5520 CW, volts")
                << int(S5520) << int(Pexa_2310_MODULATION_CW) << 0 << d << 5520 << QStringList{"I_A1", "Q_A1"} << 256
                << 0.0 << 4096.0 << QStringLiteral("Amplitude") << 1.0 << 0.0;
            QTest::newRow(d ? "5520 FSK, digits" : "5520 FSK, volts")
                << int(S5520) << int(Pexa_2310_MODULATION_FSK) << 0 << d << 5520 << fourNames << 1024 << 0.0
                << 4096.0 << QStringLiteral("Amplitude") << 1.0 << 0.0;
        }
    }

    void layouts()
    {
        QFETCH(int, setup);
        QFETCH(int, arg);
        QFETCH(int, dsp);
        QFETCH(bool, digits);
        QFETCH(int, kept);
        QFETCH(QStringList, names);
        QFETCH(int, samples);
        QFETCH(double, yMin);
        QFETCH(double, yMax);
        QFETCH(QString, yLabel);
        QFETCH(double, scale);
        QFETCH(double, offset);

        V v;
        // The mode is set before the layout, so this also proves that a setup call reads the mode
        // instead of going back to volts. The block ends the capture before the layout is made.
        if (digits) {
            DebugLines log;
            v.slotChangeYAxis();   // before any layout: only the mode changes
            QCOMPARE(DebugLines::lines(), QStringList{"no actual set product code"});
        }
        lay(v, Setup(setup), arg, dsp);
        QCOMPARE(A::productCode(&v), kept);
        QCustomPlot *plot = firstPlot(v);
        QVERIFY(!plot->isHidden());
        // A layout uses the first plot alone and hides the other two, which form() found visible
        // on a fresh view.
        QVERIFY(v.findChild<QCustomPlot *>(QStringLiteral("plotWidget2"))->isHidden());
        QVERIFY(v.findChild<QCustomPlot *>(QStringLiteral("plotWidget3"))->isHidden());
        QCOMPARE(graphNames(plot), names);
        QCOMPARE(legendNames(plot), names);
        QVERIFY(plot->legend->visible());
        // The axis ends at the sample count, one past the last key: with 256 samples the last
        // point is at 255.
        QCOMPARE(plot->xAxis->range(), QCPRange(0, samples));
        QCOMPARE(plot->yAxis->range(), QCPRange(yMin, yMax));
        QCOMPARE(plot->yAxis->label(), yLabel);
        QCOMPARE(plot->xAxis->label(), QStringLiteral("Samples"));
        // The title is the element in row 0, column 0 of the plot's grid, above the axis rect.
        QCOMPARE(qobject_cast<QCPTextElement *>(plot->plotLayout()->element(0, 0))->text(),
                 QStringLiteral("Raw Signals"));
        QVERIFY(plot->xAxis2->visible() && plot->yAxis2->visible() && !plot->xAxis2->tickLabels());
        QVERIFY(plot->interactions().testFlag(QCP::iRangeDrag) && plot->interactions().testFlag(QCP::iSelectAxes)
                && plot->interactions().testFlag(QCP::iRangeZoom));
        const rawPlot_t &r = A::firstRecord(&v);
        QCOMPARE(r.graphCount, uint32_t(names.size()));
        QCOMPARE(r.sampleCount, samples);
        QCOMPARE(r.xMaximum, double(samples));

        // The conversion in effect, seen on the drawn points.
        QCOMPARE(A::scale(&v), scale);
        QCOMPARE(A::offset(&v), offset);
        const bool b = usesCopyB(kept);
        // Copy A takes one channel per pair of graphs: four names give 2, two names give 1. Copy B
        // needs 2 even for its two graphs, because with 1 it draws nothing, as frameOfAn8630()
        // shows.
        const uint32_t word = b ? 2 : uint32_t(names.size() / 2);
        v.addDataFirstPlot(*constantRecord(uint32_t(samples), word, 1000.0f, 2000.0f, b ? Pair::B : Pair::A));
        const QVector<double> i = valuesOf(plot, 0), q = valuesOf(plot, 1);
        QCOMPARE(i.size(), samples);
        QCOMPARE(q.size(), samples);
        QCOMPARE(i.first(), 1000.0 * scale + offset);
        QCOMPARE(q.last(), 2000.0 * scale + offset);
    }

    // The legend holds the new layout's names only.
    void productChangeReplacesTheLegend()
    {
        V v;
        v.setup_Pexa2310(Pexa_2310);
        // Points are drawn first so that the next layout has both old names and old data to get
        // rid of.
        v.addDataFirstPlot(*constantRecord(1024, 2, 1, 2));
        v.setup_Pexa8680(Pexa_8680);
        QCustomPlot *plot = firstPlot(v);
        QCOMPARE(legendNames(plot), twoNames);
        // Counts the items legendNames() would skip as well, so nothing else can be left in the
        // legend.
        QCOMPARE(plot->legend->itemCount(), 2);
        QCOMPARE(plot->graphCount(), 2);
        // The new graph starts without the 1024 points that the first graph held before the
        // change.
        QCOMPARE(valuesOf(plot, 0).size(), 0);
        // Now the other way, from two graphs to four.
        v.setup_Kormo5520(Pexa_2310_MODULATION_FSK);
        QCOMPARE(legendNames(plot), fourNames);
    }

    void menuTextFollowsTheMode()
    {
        V v;
        v.setup_Pexa2340();
        // The text names the mode the action would switch to, not the one in effect.
        QCOMPARE(menuText(v), QStringLiteral("Change y-axis to Digits"));
        v.slotChangeYAxis();
        QCOMPARE(menuText(v), QStringLiteral("Change y-axis to Voltage"));
        QCOMPARE(firstPlot(v)->yAxis->label(), QStringLiteral("Amplitude [digits]"));
        // The action toggles back.
        QCustomPlot *plot = firstPlot(v);
        // Opened by hand instead of through menuText(), because the action has to be triggered
        // while the menu is still there.
        emit plot->customContextMenuRequested(QPoint(30, 30));
        QMenu *menu = plot->findChildren<QMenu *>().last();
        menu->actions().first()->trigger();
        menu->close();
        QVERIFY(!A::digits(&v));
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Amplitude [V]"));
        // A sender that is no plot opens nothing.
        const int menus = plot->findChildren<QMenu *>().size();
        // Called directly, the slot has no sender(). The menus are counted before and after, not
        // compared with zero, since the menu closed above may still be waiting for its deletion.
        v.contextMenuRequest(QPoint(1, 1));
        QCOMPARE(plot->findChildren<QMenu *>().size(), menus);
    }

    // --- Frames ---------------------------------------------------------------

    // Channel word 2 on a 2310: four graphs, I and Q of both channels x 3.3/4096.
    void frameOfA2310()
    {
        V v;
        v.setup_Pexa2310(Pexa_2310);
        // The record is kept in a variable because the expected values are read back from its
        // samples below.
        const auto record = sineRecord(1024, 2, Pair::A, 2048, 1500);
        v.addDataFirstPlot(*record);
        QCustomPlot *plot = firstPlot(v);
        QCOMPARE(plot->graphCount(), 4);
        for (int g = 0; g < 4; ++g) {
            QCPGraphDataContainer &data = *plot->graph(g)->data();
            QCOMPARE(data.size(), 1024);
            // Graphs 0 and 1 belong to channel 0, graphs 2 and 3 to channel 1; the odd ones take
            // q.
            const iqSample_t *s = record->rawSignal.channel[g / 2];
            int k = 0;
            for (const QCPGraphData &d : data) {
                QCOMPARE(d.key, double(k));
                const double raw = g % 2 ? double(s[k].q) : double(s[k].i);
                QCOMPARE(d.value, raw * (3.3 / 4096));
                ++k;
            }
        }
        QCOMPARE(v.recordsReceived(), 1);
    }

    // An 8630 draws copy B; channel word 1 announces one graph and draws none.
    void frameOfAn8630()
    {
        V v;
        v.setup_Pexa8630(Pexa_8630, withDspRevision(4));
        // Both copies are filled with different values, so the drawn number tells which one was
        // read: 222 x 3.3/4096 from copy B, 111 x 3.3/4096 had it been copy A.
        RecordBuilder b(Pexa2310_STREAMING_RAW_IQ);
        b.rawChannel(Pair::A, 0, std::vector<iqSample_t>(2048, iqSample_t{111, 112}));
        b.rawWords(Pair::A, 2048, 2);
        b.rawChannel(Pair::B, 0, std::vector<iqSample_t>(2048, iqSample_t{222, 223}));
        b.rawWords(Pair::B, 2048, 2);
        v.addDataFirstPlot(b.record());
        QCustomPlot *plot = firstPlot(v);
        QCOMPARE(valuesOf(plot, 0), QVector<double>(2048, 222 * (3.3 / 4096)));
        QCOMPARE(valuesOf(plot, 1), QVector<double>(2048, 223 * (3.3 / 4096)));

        // Only the words change; the samples stay in the builder. The empty graphs below therefore
        // come from the channel word and not from missing data, and the first frame's points must
        // have been cleared.
        b.rawWords(Pair::B, 2048, 1);
        v.addDataFirstPlot(b.record());
        QCOMPARE(plot->graphCount(), 2);
        QCOMPARE(valuesOf(plot, 0).size(), 0);
        QCOMPARE(valuesOf(plot, 1).size(), 0);
    }

    // Sample count 0: the plot empty, the record laid out for 0 samples
    // (QCustomPlot keeps an axis range of zero width from being set).
    void frameWithoutSamples()
    {
        V v;
        v.setup_Pexa2310(Pexa_2310);
        // A frame with points comes first, so the empty graphs afterwards prove that a frame
        // without samples clears the old ones.
        v.addDataFirstPlot(*constantRecord(1024, 2, 5, 6));
        v.addDataFirstPlot(*constantRecord(0, 2, 5, 6));
        QCustomPlot *plot = firstPlot(v);
        QCOMPARE(plot->graphCount(), 4);
        for (int g = 0; g < 4; ++g)
            QCOMPARE(valuesOf(plot, g).size(), 0);
        QCOMPARE(A::firstRecord(&v).sampleCount, 0);
        QCOMPARE(A::firstRecord(&v).xMaximum, 0.0);
        QCOMPARE(plot->xAxis->range().lower, 0.0);
    }

    // More samples than a record holds: 2048 a curve, the axis 0 .. 2048.
    void frameOverTheCap()
    {
        V v;
        v.setup_Pexa2310(Pexa_2310);
        // The layout starts at 1024 samples, so this frame must both cap 5000 to 2048 and widen
        // the axis from 1024 to 2048.
        v.addDataFirstPlot(*constantRecord(5000, 2, 7, 8));
        QCustomPlot *plot = firstPlot(v);
        for (int g = 0; g < 4; ++g)
            QCOMPARE(valuesOf(plot, g).size(), 2048);
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 2048));
        QCOMPARE(A::firstRecord(&v).sampleCount, 2048);
        // A channel word past four channels draws the four there are.
        v.addDataFirstPlot(*constantRecord(1024, 0xFFFFFFFFu, 7, 8));
        // The count drops from 2048 to 1024 here, so a frame can shorten the curves again as well
        // as lengthen them.
        for (int g = 0; g < 4; ++g)
            QCOMPARE(valuesOf(plot, g).size(), 1024);
    }

    // Before any layout only the clear happens.
    void frameBeforeAnyLayout()
    {
        V v;
        QCustomPlot *plot = firstPlot(v);
        // A copy of the range, not a reference, so that a change made by the frame would show.
        const QCPRange x = plot->xAxis->range();
        v.addDataFirstPlot(*constantRecord(1024, 2, 5, 6));
        QCOMPARE(plot->graphCount(), 0);
        QCOMPARE(plot->xAxis->range(), x);
        // The record keeps 0 samples although the frame had 1024, yet the frame is still counted
        // as received.
        QCOMPARE(A::firstRecord(&v).sampleCount, 0);
        QCOMPARE(v.recordsReceived(), 1);
    }

    // Four graphs announced on a two-graph layout: no rebuild, points on the
    // two graphs there are; a new sample count rebuilds once.
    void rebuildOnlyOnANewSampleCount()
    {
        V v;
        v.setup_Pexa2340();
        QCustomPlot *plot = firstPlot(v);
        // A QPointer turns null when its graph is destroyed. Comparing plain pointers could miss a
        // rebuild if the new graph got the old address.
        QPointer<QCPGraph> i = plot->graph(0), q = plot->graph(1);
        for (int k = 0; k < 3; ++k)
            v.addDataFirstPlot(*constantRecord(256, 2, 10, 20));
        QVERIFY(i && q && plot->graph(0) == i && plot->graph(1) == q);
        QCOMPARE(plot->graphCount(), 2);
        QCOMPARE(valuesOf(plot, 0).size(), 256);
        QCOMPARE(valuesOf(plot, 1).size(), 256);
        // The layout's count stays at 2 although channel word 2 asks for four graphs; the sample
        // count alone causes a rebuild.
        QCOMPARE(A::firstRecord(&v).graphCount, 2u);

        // 512 differs from the laid-out 256, so the graphs are made anew and both old pointers go
        // null. The two frames after it bring the same count and must leave the new graphs alone.
        v.addDataFirstPlot(*constantRecord(512, 1, 10, 20));
        QVERIFY(!i && !q);
        QPointer<QCPGraph> rebuilt = plot->graph(0);
        for (int k = 0; k < 2; ++k)
            v.addDataFirstPlot(*constantRecord(512, 1, 10, 20));
        QVERIFY(rebuilt && plot->graph(0) == rebuilt);
        QCOMPARE(plot->graphCount(), 2);
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 512));
        QCOMPARE(valuesOf(plot, 0).size(), 512);
    }

    void clearPlotByNumber()
    {
        V v;
        v.setup_Pexa2310(Pexa_2310);
        v.addDataFirstPlot(*constantRecord(1024, 2, 5, 6));
        // Plots are numbered from 1 to 3, so 0 and 4 lie just outside on either side and must
        // change nothing.
        v.clearPlot(0);
        v.clearPlot(4);
        QCOMPARE(valuesOf(firstPlot(v), 0).size(), 1024);
        v.clearPlot(1);
        QCOMPARE(valuesOf(firstPlot(v), 0).size(), 0);
        // Clearing takes away the points but keeps the graphs, so the next frame needs no new
        // layout.
        QCOMPARE(firstPlot(v)->graphCount(), 4);
    }

    // --- Y axis -----------------------------------------------------------------

    // The Kormo 5520 keeps raw digits: the toggle changes the mode only, and
    // its layout ignores it.
    void toggleOnTheKormo5520()
    {
        V v;
        v.setup_Kormo5520(Pexa_2310_MODULATION_CW);
        QCustomPlot *plot = firstPlot(v);
        {
            // The product code is 5520 by now, but the toggle has no layout for it and ends in the
            // same message as before any setup.
            DebugLines log;
            v.slotChangeYAxis();
            QCOMPARE(DebugLines::lines(), QStringList{"no actual set product code"});
        }
        QCOMPARE(menuText(v), QStringLiteral("Change y-axis to Voltage"));
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Amplitude"));
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 4096));
        v.addDataFirstPlot(*constantRecord(256, 1, 1234, 4321));
        // The digit is drawn as it came, with scale 1 and offset 0, even though the mode has been
        // switched.
        QCOMPARE(valuesOf(plot, 0).first(), 1234.0);
    }

    // The toggle draws the other mode at once, and back in volts every layout
    // converts with its own scale and offset again: the full-scale sample of
    // each ADC lands on the top of the axis. The volts values are worked by
    // hand: 12 bit, 4095 x 3.3/4096; 16 bit, 65535 x 6.6/65535 - 3.3 = 3.3;
    // signed 16 bit, 65535 x 3.3/32768 - 3.3.
    void toggleTable_data()
    {
        // code goes to lay() and is also the product code expected at the end. offset must stay
        // the same in both modes; fullScale is the digit sent in each frame.
        QTest::addColumn<int>("setup");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("dsp");
        QTest::addColumn<double>("offset");
        QTest::addColumn<float>("fullScale");
        QTest::addColumn<double>("volts");        // the full-scale sample after toggling twice
        QTest::addColumn<double>("digitsTop");    // the digits axis
        const double top12 = 4095 * 3.3 / 4096;   // 3.29919...
        const double top16signed = 65535 * 3.3 / 32768 - 3.3;   // 3.29989...
        QTest::newRow("2310") << int(S2310) << 2310 << 0 << 0.0 << 4095.0f << top12 << 4096.0;
        QTest::newRow("2440") << int(S2440) << 2440 << 0 << 0.0 << 4095.0f << top12 << 4096.0;
        QTest::newRow("2340") << int(S2340) << 2340 << 0 << 0.0 << 4095.0f << top12 << 4096.0;
        QTest::newRow("2420") << int(S2420) << 2420 << 0 << 0.0 << 4095.0f << top12 << 4096.0;
        QTest::newRow("2430") << int(S2430) << 2430 << 0 << 0.0 << 4095.0f << top12 << 4096.0;
        QTest::newRow("8680") << int(S8680) << 8680 << 0 << -3.3 << 65535.0f << top16signed << 65536.0;
        QTest::newRow("8630 DSP 3") << int(S8630) << 8630 << 3 << -3.3 << 65535.0f << 3.3 << 65536.0;
        // The digits axis goes by the product and not by the ADC: an 8630 that converts as 12 bit
        // still gets 0 to 65536, with its largest digit at 4095.
        QTest::newRow("8630 DSP 5") << int(S8630) << 8630 << 5 << 0.0 << 4095.0f << top12 << 65536.0;
        QTest::newRow("8640 DSP 3") << int(S8630) << 8640 << 3 << -3.3 << 65535.0f << 3.3 << 65536.0;
        QTest::newRow("8650 DSP 1") << int(S8630) << 8650 << 1 << -3.3 << 65535.0f << 3.3 << 65536.0;
        QTest::newRow("8660 DSP 0") << int(S8630) << 8660 << 0 << -3.3 << 65535.0f << 3.3 << 65536.0;
        QTest::newRow("8660 DSP 4") << int(S8630) << 8660 << 4 << 0.0 << 4095.0f << top12 << 65536.0;
        QTest::newRow("8670 DSP 3") << int(S8630) << 8670 << 3 << -3.3 << 65535.0f << 3.3 << 65536.0;
        QTest::newRow("8670 DSP 5") << int(S8630) << 8670 << 5 << 0.0 << 4095.0f << top12 << 65536.0;
        QTest::newRow("8710") << int(S8630) << 8710 << 1 << 0.0 << 4095.0f << top12 << 65536.0;
    }

    void toggleTable()
    {
        QFETCH(int, setup);
        QFETCH(int, code);
        QFETCH(int, dsp);
        QFETCH(double, offset);
        QFETCH(float, fullScale);
        QFETCH(double, volts);
        QFETCH(double, digitsTop);
        V v;
        lay(v, Setup(setup), code, dsp);
        QCustomPlot *plot = firstPlot(v);
        const bool b = usesCopyB(code);
        // Sends one frame of full-scale samples and returns the first drawn value. It takes the
        // sample count from the current layout, so the frame itself causes no rebuild. If nothing
        // was drawn the result is -1e9, which fails the comparisons for any row.
        const auto frame = [&] {
            const uint32_t samples = uint32_t(A::firstRecord(&v).sampleCount);
            v.addDataFirstPlot(*constantRecord(samples, b ? 2 : uint32_t(graphNames(plot).size() / 2), fullScale,
                                               fullScale, b ? Pair::B : Pair::A));
            return valuesOf(plot, 0).value(0, -1e9);
        };
        // Compared with a small tolerance, because the hand-worked value and the view may round in
        // a different order.
        QVERIFY(std::fabs(frame() - volts) < 1e-9);

        v.slotChangeYAxis();
        QVERIFY(A::digits(&v));
        QCOMPARE(A::scale(&v), 1.0);
        QCOMPARE(A::offset(&v), offset);
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Amplitude [digits]"));
        QCOMPARE(plot->yAxis->range(), QCPRange(0, digitsTop));
        // The offset is added in digits mode too: 65535 - 3.3 = 65531.7 for the 16-bit products,
        // 4095 + 0 for the 12-bit ones.
        QCOMPARE(frame(), double(fullScale) + offset);

        // The slot takes no arguments, so the view has to remember the DSP revision from the setup
        // call. Without it an 8630 with DSP 3 and one with DSP 5 could not return to their
        // different scales.
        v.slotChangeYAxis();
        QVERIFY(!A::digits(&v));
        QCOMPARE(A::offset(&v), offset);
        QCOMPARE(plot->yAxis->label(), QStringLiteral("Amplitude [V]"));
        QVERIFY(std::fabs(frame() - volts) < 1e-9);
        QVERIFY(frame() <= plot->yAxis->range().upper);
        QCOMPARE(A::productCode(&v), code);
    }

    // The toggle lays an 8830 out again as an 8630: same layout, same copy.
    void toggledA8830ReadsAs8630()
    {
        V v;
        // With DSP 2 the offset is -3.3, and it has to survive the change of code to 8630.
        v.setup_Pexa8630(Pexa_8830, withDspRevision(2));
        v.slotChangeYAxis();
        QCOMPARE(A::productCode(&v), 8630);
        QCOMPARE(graphNames(firstPlot(v)), twoNames);
        v.addDataFirstPlot(*constantRecord(2048, 2, 300, 400, Pair::B));
        // 300 x 1 - 3.3 = 296.7, read from copy B as before the toggle.
        QCOMPARE(valuesOf(firstPlot(v), 0).first(), 300.0 - 3.3);   // digits keep the layout's offset
    }

    void modulationChange_data()
    {
        // graphs and samples are the shape after the change. A 2340 must keep its two graphs of
        // 256 samples whatever the modulation.
        QTest::addColumn<bool>("kormo");
        QTest::addColumn<int>("modulation");
        QTest::addColumn<int>("graphs");
        QTest::addColumn<int>("samples");
        QTest::newRow("5520 CW") << true << int(Pexa_2310_MODULATION_CW) << 2 << 256;
        QTest::newRow("5520 FMCW down") << true << int(Pexa_2310_MODULATION_FMCW_DOWN) << 2 << 256;
        QTest::newRow("5520 FSK") << true << int(Pexa_2310_MODULATION_FSK) << 4 << 1024;
        QTest::newRow("5520 once") << true << int(Pexa_2310_MODULATION_ONCE) << 4 << 1024;
        QTest::newRow("2340 CW: nothing") << false << int(Pexa_2310_MODULATION_CW) << 2 << 256;
        QTest::newRow("2340 FSK: nothing") << false << int(Pexa_2310_MODULATION_FSK) << 2 << 256;
    }

    void modulationChange()
    {
        QFETCH(bool, kormo);
        QFETCH(int, modulation);
        QFETCH(int, graphs);
        QFETCH(int, samples);
        V v;
        // Starts from a different modulation than the one under test. For FMCW down the start is
        // CW, which has the same shape, so there only the replaced graph shows that a new layout
        // was made.
        if (kormo)
            v.setup_Kormo5520(modulation == Pexa_2310_MODULATION_CW ? Pexa_2310_MODULATION_FSK
                                                                     : Pexa_2310_MODULATION_CW);
        else
            v.setup_Pexa2340();
        QPointer<QCPGraph> before = firstPlot(v)->graph(0);
        v.slotModulationTypeChanged(modulation_type_t(modulation));
        QCOMPARE(firstPlot(v)->graphCount(), graphs);
        QCOMPARE(A::firstRecord(&v).sampleCount, samples);
        QCOMPARE(A::productCode(&v), kormo ? 5520 : 2340);
        // On the 5520 the old graph is destroyed by the new layout; on the 2340 it has to be the
        // very same object.
        QCOMPARE(before.isNull(), kormo);
    }

    // --- Mouse ----------------------------------------------------------------

    // Keys start at 0, so the margin is 0 and the axes fit the data exactly;
    // an empty plot keeps its axes.
    void doubleClickFit()
    {
        V v;
        v.setup_Pexa2340();
        QCustomPlot *plot = firstPlot(v);
        // Built by hand and sent through the plot's signal, so the test needs no shown window or
        // real mouse.
        QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(50, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        emit plot->mouseDoubleClick(&click);
        // With no points there is nothing to fit, so the layout's ranges of 0 to 256 and 0 to 3.3
        // stay.
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 256));
        QCOMPARE(plot->yAxis->range(), QCPRange(0, 3.3));

        const auto record = sineRecord(256, 1, Pair::A, 2048, 1000);
        v.addDataFirstPlot(*record);
        emit plot->mouseDoubleClick(&click);
        double lo = 1e9, hi = -1e9;
        for (int k = 0; k < 256; ++k)
            for (float s : {record->rawSignal.channel[0][k].i, record->rawSignal.channel[0][k].q}) {
                lo = std::min(lo, double(s) * Volts12Bit);
                hi = std::max(hi, double(s) * Volts12Bit);
            }
        // The fit ends at the last key, 255, while the layout's axis ended at the count, 256.
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 255));
        QCOMPARE(plot->yAxis->range(), QCPRange(lo, hi));
    }

    // --- AC power -------------------------------------------------------------

    void acPowerItems()
    {
        V v;
        v.setup_Pexa2310(Pexa_2310);
        const QList<QCPItemText *> &items = A::acPower(&v);
        QCOMPARE(items.size(), 4);
        const char *names[] = {"I_A1", "Q_A1", "I_B1", "Q_B1"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(items[i]->parentPlot(), firstPlot(v));
            QVERIFY(!items[i]->visible());
            QCOMPARE(items[i]->text(), QStringLiteral("Wechselleistung %1/ADC Digits:").arg(QLatin1String(names[i])));
            QCOMPARE(items[i]->font().pointSize(), 10);
            QCOMPARE(items[i]->font().family(), v.font().family());
            QVERIFY(items[i]->positionAlignment() & Qt::AlignTop);
            QCOMPARE(items[i]->position->type(), QCPItemPosition::ptAxisRectRatio);
            // The lines stand one below the other at 0.01, 0.05, 0.09 and 0.13 of the axis rect's
            // height; the tolerance absorbs the rounding of the sum.
            QVERIFY(qAbs(items[i]->position->coords().y() - (0.01 + 0.04 * i)) < 1e-12);
            QCOMPARE(items[i]->position->coords().x(), 0.01);
        }

        QCustomPlot *plot = firstPlot(v);
        // Has to come before the spy, or the replot still queued by the layout would be counted
        // below.
        QCoreApplication::processEvents();   // the layout's queued replot
        QSignalSpy replots(plot, &QCustomPlot::afterReplot);
        v.slotUpdateWechselleistung(1.5f, 123456789.0f, -1.2345e-5f, 7.0f);
        // The numbers appear with six significant digits and switch to an exponent when large or
        // small: 123456789 becomes 1.23457e+08.
        const QStringList updated = {"1.5", "1.23457e+08", "-1.2345e-05", "7"};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(items[i]->text(),
                     QStringLiteral("Wechselleistung %1/ADC Digits: %2").arg(QLatin1String(names[i]), updated[i]));
            QVERIFY(!items[i]->visible());
        }
        // Showing the read-outs resets them to 0, so the values from the update above are gone.
        // Whoever shows them has to send the values afterwards.
        v.slotShowWechselleistung(true);
        for (int i = 0; i < 4; ++i) {
            QVERIFY(items[i]->visible());
            QCOMPARE(items[i]->text(), QStringLiteral("Wechselleistung %1/ADC Digits: 0").arg(QLatin1String(names[i])));
        }
        v.slotShowWechselleistung(false);
        for (QCPItemText *item : items)
            QVERIFY(!item->visible());
        // Gives a queued replot the chance to run, so the zero below covers delayed ones too.
        // Neither slot redraws by itself; the texts appear with the plot's next replot.
        QCoreApplication::processEvents();
        QCOMPARE(replots.count(), 0);
    }

    // --- Pictures -------------------------------------------------------------

    void pictures()
    {
        // The pictures are for looking at: a test fails if one can't be saved, not if it looks
        // different.
        V fresh;
        fresh.resize(1000, 700);
        QVERIFY(!rendersupport::saveGrab(fresh, QStringLiteral("raw_empty")).isEmpty());

        V v;
        v.resize(1000, 700);
        v.setup_Pexa2310(Pexa_2310);
        // Draws at once; the layout's own replot is only queued and the event loop doesn't run
        // before the grab.
        firstPlot(v)->replot();
        QVERIFY(!rendersupport::saveGrab(v, QStringLiteral("raw_2310_layout_empty")).isEmpty());

        // Shown first and filled second, because showing sets the values back to 0.
        v.slotShowWechselleistung(true);
        v.slotUpdateWechselleistung(812.5f, 790.25f, 401.0f, 388.75f);
        v.addDataFirstPlot(*sineRecord(1024, 2, Pair::A, 2048, 1500));
        firstPlot(v)->replot();
        QVERIFY(!rendersupport::saveGrab(v, QStringLiteral("raw_2310_sine")).isEmpty());

        V b;
        b.resize(1000, 700);
        b.setup_Pexa8630(Pexa_8630, withDspRevision(3));
        // Toggled before the frame, so the samples are drawn in digits: 32768 +/- 20000 with the
        // offset -3.3 runs from about 12764.7 to 52764.7 on the 0 to 65536 axis.
        b.slotChangeYAxis();
        b.addDataFirstPlot(*sineRecord(2048, 2, Pair::B, 32768, 20000));
        firstPlot(b)->replot();
        QVERIFY(!rendersupport::saveGrab(b, QStringLiteral("raw_8630_digits_sine")).isEmpty());
    }

private:
    // Held by pointer so that init() can start a new guard and cleanup() can end it; a plain
    // member would live as long as the whole test object.
    std::unique_ptr<QtWarningGuard> m_guard;
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(tst_rawsignalconfiguration)
#include "tst_rawsignalconfiguration.moc"
