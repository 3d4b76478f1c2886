// The 2340 output view and its form: the form's names, limits and creation
// order; the range window's repair and its two signals; sensor writes in
// metres 500 ms after the last change (frames decoded as the sensor reads
// them: BuilderFixture, FrameSpy); unit and engineering-mode limits; the
// reverse map of the sensor's signal and filter; records with and without
// targets, the LED, playback's own single target; the pairing with a real
// fill-level view; the "Targetfilter" section through the real recorder.
// Screenshots go to <build>/renders.
#include <QtTest>

#include "fill_level.h"
#include "framespy.h"
#include "manualviewclock.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_recording.h"
#include "pexa2340_outputconfiguration.h"
#include "qtwarningguard.h"
#include "recordbuilder.h"
#include "rendersupport.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"
#include "ui_pexa2340_outputconfiguration.h"

#include <QDomDocument>
#include <QSettings>
#include <QTemporaryDir>

#include <qcustomplot.h>

#include <memory>

namespace {

// Default-constructed, so the tests rest on unitParameter starting out as metres with factor 1.
// rangeRepair compares box values with the emitted values directly under this unit, and
// settingsAndSensorBlock reads "m" back after passing it in.
const unitParameter metres;

// factorRange is display units per metre: a view multiplies metres by it to show them and divides
// by it to hand them on, so 10 ft goes out as 10 / 3.2808 = 3.048 m. The velocity fields keep
// their defaults, which emptyUnitTextKeepsTheUnit relies on when it expects km/h.
unitParameter feet()
{
    unitParameter u;
    u.factorRange = 3.280839895013123;
    u.unitRange = QStringLiteral("ft");
    return u;
}

unitParameter millimetres()
{
    unitParameter u;
    u.factorRange = 1000.0;
    u.unitRange = QStringLiteral("mm");
    return u;
}

// The view with what its frame keeps to itself.
class Probe : public Pexa2340_outputConfiguration
{
public:
    using Pexa2340_outputConfiguration::Pexa2340_outputConfiguration;
    bool blinking() { return outputLed().isBlinking(); }
    // True while changed values still wait for the pause to run out. Tests poll this for false
    // before they read the sensor's frames, which ties them to the write itself and not to a fixed
    // sleep.
    bool writePending() { return sensorWrites().timer().isActive(); }
    unitParameter units() const { return lastUnits(); }
};

// One output view with a clock that the test moves by hand. The accessors look a widget up by its
// object name on each call, so a test works on the same boxes and sliders a user would, and the
// view's own slots run as they do in use.
struct View {
    explicit View(uint32_t output = 1, Pexa2310_RS232_Read *protocol = nullptr, bool playback = false)
        : view(protocol, output, playback)
    {
        view.setClock(&clock);
    }

    // Searches the whole tree below the view for a widget of type T, or of a class derived from
    // it, with this object name. A miss ends the test program through qFatal, so callers may use
    // the result without a null check.
    template <class T>
    T *find(const char *name) const
    {
        T *w = view.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QDoubleSpinBox *rangeMin() const { return find<QDoubleSpinBox>("doubleSpinBoxRangeMin"); }
    QDoubleSpinBox *rangeMax() const { return find<QDoubleSpinBox>("doubleSpinBoxRangeMax"); }
    QDoubleSpinBox *qualityMin() const { return find<QDoubleSpinBox>("doubleSpinBoxQualityMin"); }
    QDoubleSpinBox *qualityMax() const { return find<QDoubleSpinBox>("doubleSpinBoxQualityMax"); }
    QSlider *sliderMin() const { return find<QSlider>("sliderRangeMin"); }
    QSlider *sliderMax() const { return find<QSlider>("sliderRangeMax"); }
    QCheckBox *single() const { return find<QCheckBox>("checkBoxSingleTargetFilter"); }
    QComboBox *combo() const { return find<QComboBox>("comboBoxSingleTargetFilter"); }
    QSpinBox *alpha() const { return find<QSpinBox>("spinBoxAlphaFilter"); }
    QSlider *alphaSlider() const { return find<QSlider>("sliderAlphaFilter"); }
    QCustomPlot *plot() const { return find<QCustomPlot>("plot"); }
    QCustomPlot *timePlot() const { return find<QCustomPlot>("widgetHistogramRange"); }
    QLedIndicator *led() const { return find<QLedIndicator>("LedOutput"); }
    QLCDNumber *targets() const { return find<QLCDNumber>("LCDNumberOfTargets"); }
    QLCDNumber *current() const { return find<QLCDNumber>("lcdRange"); }

    // The window set as a user would, the maximum first when it grows.
    void setWindow(double lo, double hi)
    {
        // The order keeps the two boxes from crossing on the way. From 1 to 10 up to 20 to 30,
        // setting the minimum first would put 20 above the old maximum of 10 and start the repair.
        // From 20 to 30 down to 10 to 15, setting the maximum first would put 15 below the old
        // minimum of 20.
        if (hi > rangeMax()->value()) {
            rangeMax()->setValue(hi);
            rangeMin()->setValue(lo);
        } else {
            rangeMin()->setValue(lo);
            rangeMax()->setValue(hi);
        }
    }

    // Declared before the view because the view gets the address of this clock: members are
    // destroyed in reverse order, so the clock outlives the view that reads it.
    ManualViewClock clock;
    Probe view;
};

// The sensor's view of what the protocol object hands off.
struct Sensor {
    // Hands over the frames collected so far and empties the list. Tests therefore also call it
    // and drop the result, to leave behind what the set-up sent before they look at the writes of
    // one action.
    QList<DecodedRequest> sent() { return spy.take(); }
    // Has to stand before the spy, which is built on a reference to it and must be gone before it
    // is destroyed.
    buildertest::BuilderFixture fixture;
    FrameSpy spy{fixture};
};

// Output writes (D5) with sub-code and value, "08=30".
QStringList outputWrites(const QList<DecodedRequest> &frames)
{
    // The sub-code is printed as two hex digits and the value as a signed decimal, so sub-code
    // 0x17 with value 70 reads "17=70". Any other frame stays in the list with its description; a
    // read request or a damaged frame then breaks the comparison and doesn't vanish unnoticed.
    QStringList list;
    for (const DecodedRequest &d : frames) {
        if (d.status == simframe::Status::Ok && d.fc == 0xD5)
            list << QStringLiteral("%1=%2").arg(d.subCode(), 2, 16, QLatin1Char('0')).arg(qint16(d.number()));
        else
            list << d.describe();
    }
    return list;
}

// Takes the first two arguments of each recorded signal in the order of emission, so a test can
// compare the last window or the whole sequence. It fits signals whose first two arguments convert
// to double.
QList<QPair<double, double>> pairs(const QSignalSpy &spy)
{
    QList<QPair<double, double>> list;
    for (const QList<QVariant> &args : spy)
        list << qMakePair(args.at(0).toDouble(), args.at(1).toDouble());
    return list;
}

// findChildren walks the tree depth first and lists siblings in the order they were created, so
// the result shows the creation order of the form. Classes derived from T are listed too.
template <class T>
QStringList childNames(const QWidget &root)
{
    QStringList list;
    for (const T *w : root.findChildren<T *>())
        list << w->objectName();
    return list;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data to fill the rows of the test with the same name. Tests build their own views; what they
// share is the warning guard, the scripted dialogs and the stored settings, which init() empties
// before each one.
class tst_pexa2340outputconfiguration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // QSignalSpy keeps arguments as QVariants, so the types carried by the watched signals
        // must be registered before the first spy is made. Without that the spies on unit changes
        // could not give a unitParameter back.
        registerLinkMetaTypes();
        qRegisterMetaType<unitParameter>("unitParameter");
        // The guard comes first so that it is already listening when the later set-up and the
        // tests run. The warnings it gathers are what cleanupTestCase checks.
        m_guard.reset(new QtWarningGuard);
        m_dialogs.reset(new ScriptedDialogs);
        SeamRecorderPrompts::install();   // the recorder asks for its file through the dialog seam
    }

    void cleanupTestCase()
    {
        RecorderPrompts::install(nullptr);
        // Warnings gathered since the guard was last cleared fail the run here, with their texts
        // as the message. A test that provokes a Qt warning on purpose would have to clear the
        // guard itself.
        QVERIFY2(m_guard->caught().isEmpty(), qPrintable(m_guard->caught().join(QLatin1Char('\n'))));
    }

    void init()
    {
        // Stored units outlive a test and even the program run. storedRangeUnitAnnounced writes
        // millimetres, and without this a later read of the unit settings would find them.
        QSettings(QStringLiteral("Talvorin GmbH"), QCoreApplication::applicationName()).clear();
    }

    // --- the form -------------------------------------------------------------

    void formWalk()
    {
        // setupUi gives its host the form's name only when the host has none. The first widget is
        // named before the call and keeps "host"; the unnamed one further down receives the form's
        // own name.
        QWidget named;
        named.setObjectName(QStringLiteral("host"));
        Ui_Pexa2340_outputConfiguration kept;
        kept.setupUi(&named);
        QCOMPARE(named.objectName(), QStringLiteral("host"));
        QCOMPARE(named.size(), QSize(1163, 594));

        QWidget host;
        Ui_Pexa2340_outputConfiguration ui;
        ui.setupUi(&host);
        QCOMPARE(host.objectName(), QStringLiteral("Pexa2340_outputConfiguration"));
        QCOMPARE(host.windowTitle(), QStringLiteral("Form"));

        // Limits: 100 against the 35 of its slider, 255 against 250.
        QCOMPARE(ui.doubleSpinBoxRangeMin->maximum(), 35.0);
        QCOMPARE(ui.doubleSpinBoxRangeMax->maximum(), 100.0);
        QCOMPARE(ui.doubleSpinBoxRangeMax->value(), 35.0);
        QCOMPARE(ui.sliderRangeMin->maximum(), 35);
        QCOMPARE(ui.sliderRangeMax->maximum(), 35);
        QCOMPARE(ui.sliderRangeMax->value(), 35);
        QCOMPARE(ui.doubleSpinBoxQualityMin->maximum(), 255.0);
        QCOMPARE(ui.doubleSpinBoxQualityMax->maximum(), 250.0);
        QCOMPARE(ui.doubleSpinBoxQualityMax->value(), 250.0);
        QCOMPARE(ui.sliderQualityMin->maximum(), 255);
        QCOMPARE(ui.sliderQualityMax->maximum(), 250);
        // A box accepts whatever its own limit allows: 100 and 255 are taken, while 255 in the
        // signal maximum is clamped to 250. Only the bare form is set up here, with no view behind
        // it, so nothing repairs a minimum of 255 above a maximum of 250.
        ui.doubleSpinBoxRangeMax->setValue(100.0);
        QCOMPARE(ui.doubleSpinBoxRangeMax->value(), 100.0);
        ui.doubleSpinBoxQualityMin->setValue(255.0);
        QCOMPARE(ui.doubleSpinBoxQualityMin->value(), 255.0);
        ui.doubleSpinBoxQualityMax->setValue(255.0);
        QCOMPARE(ui.doubleSpinBoxQualityMax->value(), 250.0);
        for (QDoubleSpinBox *box : {static_cast<QDoubleSpinBox *>(ui.doubleSpinBoxRangeMin),
                                    static_cast<QDoubleSpinBox *>(ui.doubleSpinBoxRangeMax),
                                    static_cast<QDoubleSpinBox *>(ui.doubleSpinBoxQualityMin),
                                    static_cast<QDoubleSpinBox *>(ui.doubleSpinBoxQualityMax)}) {
            QCOMPARE(box->decimals(), 1);
            QCOMPARE(box->singleStep(), 0.1);
            QCOMPARE(box->minimum(), 0.0);
            QVERIFY(box->keyboardTracking());   // the form leaves the default
        }
        // With tracking off, a typed percentage is announced once, on Enter or when the focus
        // leaves. The four double boxes keep tracking on and announce each stage while a number is
        // being typed.
        QVERIFY(!ui.spinBoxAlphaFilter->keyboardTracking());
        QCOMPARE(ui.spinBoxAlphaFilter->suffix(), QStringLiteral("%"));
        QCOMPARE(ui.spinBoxAlphaFilter->maximum(), 99);
        QCOMPARE(ui.lcdRange->digitCount(), 6);
        QCOMPARE(ui.LCDNumberOfTargets->digitCount(), 3);
        QCOMPARE(ui.checkBoxSingleTargetFilter->text(), QStringLiteral("SingleTargetFilter"));
        QVERIFY(!ui.checkBoxSingleTargetFilter->isChecked());
        QVERIFY(ui.checkBoxShowHistogram->isChecked());
        QCOMPARE(ui.groupBox_range->title(), QStringLiteral("Range [m]"));
        QCOMPARE(ui.groupBox_signal->title(), QStringLiteral("Signal [dB]"));

        // The order counts, not just the texts. The "Targetfilter" section stores the index, so 3
        // in a file means "min range", and the sensor's filter codes 0 to 4 follow the same order.
        // Inserting an entry in the middle would change what saved files mean.
        const QStringList items = {"highest amplitude", "mean range", "median range", "min range", "max range"};
        // The second pass looks at the combo after retranslateUi. The texts must be replaced in
        // place: appended entries would double the list, and the chosen entry has to stay chosen.
        for (int pass = 0; pass < 2; ++pass) {
            QStringList shown;
            for (int i = 0; i < ui.comboBoxSingleTargetFilter->count(); ++i)
                shown << ui.comboBoxSingleTargetFilter->itemText(i);
            QCOMPARE(shown, items);
            QCOMPARE(ui.comboBoxSingleTargetFilter->currentText(), QStringLiteral("highest amplitude"));
            ui.retranslateUi(&host);
        }

        // Depth first in creation order: the filter options before the type and the targets.
        QCOMPARE(childNames<QGroupBox>(host),
                 (QStringList{"groupBoxTargetFilterOptions", "groupBox_range", "groupBox_signal",
                              "groupBoxOutputOptions", "groupBox_23"}));
        // The lists are compared in full, so a new or moved widget of these kinds fails here even
        // if nothing else changes. The histogram box is on the form but is not among the saved
        // names below.
        QCOMPARE(childNames<QCheckBox>(host), (QStringList{"checkBoxShowHistogram", "checkBoxSingleTargetFilter"}));
        QCOMPARE(childNames<QComboBox>(host), QStringList{"comboBoxSingleTargetFilter"});
        QCOMPARE(childNames<QSpinBox>(host), QStringList{"spinBoxAlphaFilter"});
        QCOMPARE(childNames<QDoubleSpinBox>(host),
                 (QStringList{"doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax", "doubleSpinBoxQualityMin",
                              "doubleSpinBoxQualityMax"}));
        // Saved names go by kind: check box, combo, spin box, double spin boxes. sectionRoundTrip
        // expects the elements of each output in the same order, so this list also fixes the
        // layout of the file.
        QCOMPARE(savedWidgets2340,
                 (QStringList{"checkBoxSingleTargetFilter", "comboBoxSingleTargetFilter", "spinBoxAlphaFilter",
                              "doubleSpinBoxRangeMin", "doubleSpinBoxRangeMax", "doubleSpinBoxQualityMin",
                              "doubleSpinBoxQualityMax"}));
        for (const QString &name : savedWidgets2340)
            QVERIFY2(host.findChild<QWidget *>(name), qPrintable(name));
    }

    // The view after construction: filters open, smoothing and combo disabled,
    // every on_ slot found by the form (the warning guard would catch a miss).
    void constructed()
    {
        // Starts from an empty list, so a warning reported two lines down comes from building this
        // one view. connectSlotsByName warns when an on_ slot finds no widget with a matching
        // name, which would otherwise leave a box without effect.
        m_guard->clear();
        View v(2);
        QVERIFY2(m_guard->caught().isEmpty(), qPrintable(m_guard->caught().join(QLatin1Char('\n'))));
        QCOMPARE(v.view.title(), QStringLiteral("Output 2"));
        QCOMPARE(v.view.objectName(), QStringLiteral("Pexa2340_outputConfiguration"));
        QCOMPARE(v.rangeMin()->value(), 0.0);
        QCOMPARE(v.rangeMax()->value(), 35.0);
        QCOMPARE(v.qualityMin()->value(), 0.0);
        QCOMPARE(v.qualityMax()->value(), 250.0);
        QVERIFY(!v.alpha()->isEnabled());
        QVERIFY(!v.alphaSlider()->isEnabled());
        QVERIFY(!v.combo()->isEnabled());
        QVERIFY(v.led()->isCheckable());
        QVERIFY(v.led()->minimumSize().width() >= 50);
        QCOMPARE(v.plot()->graphCount(), 3);
        QCOMPARE(v.plot()->xAxis->range(), QCPRange(0, 35));
        QCOMPARE(v.plot()->yAxis->range(), QCPRange(0, 255));
        QCOMPARE(v.timePlot()->yAxis->range(), QCPRange(0, 35));
        // The settings record carries an algorithm code, not the combo's index. The starting
        // "highest amplitude" has index 0 but code 1; further down "median range" gives 4, 8
        // stands for "min range" and 10 for "max range".
        QCOMPARE(v.view.getOutputSettings().targetAlgorithm, 1);
    }

    // --- windows ---------------------------------------------------------------

    void rangeRepair_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("shownMin");
        QTest::addColumn<double>("shownMax");
        // The minimum has to stay below the maximum by at least one step of 0.1. When they meet or
        // cross, the maximum stands and the minimum moves: 12 and 10 become 9.9 and 10. The
        // maximum itself goes no lower than 0.1, which leaves room for a minimum of 0.
        QTest::newRow("max lowered onto min") << 5.0 << 5.0 << 4.9 << 5.0;
        QTest::newRow("min above max") << 12.0 << 10.0 << 9.9 << 10.0;
        QTest::newRow("max 0.1") << 3.0 << 0.1 << 0.0 << 0.1;
        QTest::newRow("max 0") << 3.0 << 0.0 << 0.0 << 0.1;
        QTest::newRow("nothing to repair") << 2.5 << 7.5 << 2.5 << 7.5;
    }

    void rangeRepair()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, shownMin);
        QFETCH(double, shownMax);
        View v;
        v.view.slotReceiveUnitParameters(feet());   // the processing object gets metres
        v.view.slotReceiveUnitParameters(metres);
        // A known starting window, set before the spies exist, so that the signals counted below
        // come from the row's two values alone.
        v.setWindow(20.0, 30.0);
        QSignalSpy information(&v.view, &Pexa2340_outputConfiguration::signalRangeInformation);
        QSignalSpy processing(&v.view, &PexaOutputConfiguration::setRangeOutput);
        // The rows have minimums below 30, so the minimum moves first and the maximum then meets
        // it. For "min above max", 12 is accepted under the old maximum of 30, and the following
        // 10 pulls the minimum down to 9.9.
        if (min >= v.rangeMax()->value()) {
            v.rangeMax()->setValue(max);
            v.rangeMin()->setValue(min);
        } else {
            v.rangeMin()->setValue(min);
            v.rangeMax()->setValue(max);
        }
        QCOMPARE(v.rangeMin()->value(), shownMin);
        QCOMPARE(v.rangeMax()->value(), shownMax);
        // Only the last emission counts for the values, since each box reports its own change and
        // the repair may come in between. By then both signals must carry the repaired window, not
        // the one that was typed.
        QCOMPARE(pairs(information).last(), qMakePair(shownMin, shownMax));
        QCOMPARE(processing.last().at(0).value<float>(), float(shownMin));
        QCOMPARE(processing.last().at(1).value<float>(), float(shownMax));
        QCOMPARE(processing.last().at(2).value<uint32_t>(), 1u);
        // The two signals go out in step: whoever hears of a window through one of them must not
        // be a change behind the other.
        QCOMPARE(information.count(), processing.count());
    }

    // In feet the processing object and the sensor get metres; several
    // changes within 500 ms make one write with the last values.
    void sensorWritesInMetres()
    {
        // Declared before the view so that the link the view writes to is destroyed after it.
        Sensor sensor;
        View v(1, &sensor.fixture.link());
        v.view.slotReceiveUnitParameters(feet());
        // 35 m are 114.83 ft, and the unit change sets the limit to the whole number 115 for both
        // the box and the slider.
        QCOMPARE(v.rangeMax()->maximum(), 115.0);
        QCOMPARE(v.sliderMax()->maximum(), 115);
        v.view.slotSynchronisationGuiHw(true);
        // Drops whatever went out up to now, so the lists below hold the window's own writes only.
        sensor.sent();

        QSignalSpy processing(&v.view, &PexaOutputConfiguration::setRangeOutput);
        // Three windows in a row, each of which reaches the processing object at once. The sensor
        // must not see the first two: every change starts the pause anew, and only 10 and 20 ft
        // are left when it ends.
        v.setWindow(12.0, 25.0);
        v.setWindow(11.0, 22.0);
        v.setWindow(10.0, 20.0);
        QCOMPARE(v.rangeMin()->value(), 10.0);
        QCOMPARE(v.rangeMax()->value(), 20.0);
        const double foot = 3.280839895013123;
        QCOMPARE(processing.last().at(0).value<float>(), float(10.0 / foot));   // 3.048 m
        QCOMPARE(processing.last().at(1).value<float>(), float(20.0 / foot));   // 6.096 m
        QVERIFY(sensor.sent().isEmpty());   // not before the pause
        QVERIFY(v.view.writePending());

        // The pause runs on a real timer and not on the manual clock, so the event loop has to
        // turn. 5000 ms is only the upper bound; the wait ends as soon as the write is no longer
        // pending.
        QTRY_VERIFY_WITH_TIMEOUT(!v.view.writePending(), 5000);
        // Tenths of metres, rounded: 30.48 and 60.96.
        QCOMPARE(outputWrites(sensor.sent()), (QStringList{"08=30", "09=61"}));

        // Not synchronised: the processing object only.
        v.view.slotSynchronisationGuiHw(false);
        v.setWindow(5.0, 20.0);
        // A change made without synchronisation must not even start the pause. If it did, the
        // values could still go out later, when nobody expects them.
        QVERIFY(!v.view.writePending());
        QCOMPARE(processing.last().at(0).value<float>(), float(5.0 / foot));
        QVERIFY(sensor.sent().isEmpty());
    }

    // The signal window in dB and the smoothing as 100 - per cent, both
    // commands with the same value; an equal window stays marked until it opens.
    void signalAndSmoothingWrites()
    {
        Sensor sensor;
        View v(3, &sensor.fixture.link());
        v.view.slotSynchronisationGuiHw(true);
        QSignalSpy quality(&v.view, &PexaOutputConfiguration::setQualityOutput);
        QSignalSpy alpha(&v.view, &PexaOutputConfiguration::signalSetAlphaFilter);
        v.qualityMin()->setValue(12.5);
        v.qualityMax()->setValue(80.0);
        // The box shows the share of smoothing, while the receivers want the weight of the new
        // value: 30 per cent becomes 100 - 30 = 70. The processing object gets it as 0.70, the
        // sensor as 70 under the sub-codes 17 and 18.
        v.alpha()->setValue(30);
        QCOMPARE(v.alphaSlider()->value(), 30);
        QCOMPARE(quality.last(), (QVariantList{QVariant::fromValue(12.5f), QVariant::fromValue(80.0f),
                                               QVariant::fromValue(3u)}));
        QCOMPARE(alpha.last().at(0).value<float>(), 70 * 0.01f);
        QTRY_VERIFY_WITH_TIMEOUT(!v.view.writePending(), 5000);
        const QList<DecodedRequest> frames = sensor.sent();
        // The signal limits travel in tenths, like the ranges: 12.5 becomes 125 and 80 becomes
        // 800. Both windows and the smoothing share one pause, so a single list holds all four
        // writes.
        QCOMPARE(outputWrites(frames), (QStringList{"0a=125", "0b=800", "17=70", "18=70"}));
        for (const DecodedRequest &d : frames)
            QCOMPARE(d.output(), 3);
    }

    // --- units and engineering mode ------------------------------------------------

    void unitLimits_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("limit");
        QTest::addColumn<double>("engineering");
        // The normal limit is a whole number in each unit: 35 m, 115 ft, 35000 mm. The engineering
        // limit is 50 m times the factor with no rounding to a whole number, hence 164.04 for
        // feet.
        QTest::newRow("m") << "m" << 1.0 << 35.0 << 50.0;
        QTest::newRow("ft") << "ft" << 3.280839895013123 << 115.0 << 50.0 * 3.280839895013123;
        QTest::newRow("mm") << "mm" << 1000.0 << 35000.0 << 50000.0;
    }

    void unitLimits()
    {
        QFETCH(QString, unit);
        QFETCH(double, factor);
        QFETCH(double, limit);
        QFETCH(double, engineering);
        View v;
        unitParameter u;
        u.unitRange = unit;
        u.factorRange = factor;
        v.view.slotReceiveUnitParameters(u);
        QCOMPARE(v.rangeMin()->maximum(), limit);
        QCOMPARE(v.rangeMax()->maximum(), limit);
        QCOMPARE(v.sliderMax()->maximum(), int(limit));
        QCOMPARE(v.view.defaultRangeMaximum(), limit);
        QCOMPARE(v.plot()->xAxis->range().upper, limit);
        QCOMPARE(v.timePlot()->yAxis->range().upper, limit);
        const QString title = QStringLiteral("Range [") + unit + QLatin1Char(']');
        QCOMPARE(v.find<QGroupBox>("groupBox_range")->title(), title);
        QCOMPARE(v.plot()->xAxis->label(), title);
        QCOMPARE(v.timePlot()->yAxis->label(), title);

        v.view.slotReceiveEngineeringMode(true);
        // The box has one decimal and rounds its limit to it, so 164.04 ft is kept as 164.0. The
        // slider has whole steps and cuts the fraction off, which gives 164.
        const auto oneDecimal = [](double x) { return std::round(x * 10) / 10; };   // as the box keeps it
        QCOMPARE(v.rangeMax()->maximum(), oneDecimal(engineering));
        QCOMPARE(v.sliderMax()->maximum(), int(engineering));
        v.view.slotReceiveEngineeringMode(false);
        // Leaving engineering mode computes 35 m times the factor again and does not return to the
        // rounded limit. In feet the box ends at 114.8 and the slider at 114, where the unit
        // change before had set 115 for both.
        QCOMPARE(v.rangeMax()->maximum(), oneDecimal(35.0 * factor));
        QCOMPARE(v.sliderMax()->maximum(), int(35.0 * factor));
    }

    // Only the range keys: the velocity unit stays as it was.
    void storedRangeUnitAnnounced()
    {
        {
            QSettings store(QStringLiteral("Talvorin GmbH"), QCoreApplication::applicationName());
            store.setValue(QStringLiteral("UnitRange"), QStringLiteral("mm"));
            store.setValue(QStringLiteral("FactorRange"), 1000.0);
            // Velocity values that differ from the defaults: if loadUnitSettings read them, mph
            // and 2.236 would show up in the announcement in place of km/h and 3.6.
            store.setValue(QStringLiteral("UnitVelocity"), QStringLiteral("mph"));
            store.setValue(QStringLiteral("FactorVelocity"), 2.236);
        }
        View v;
        QSignalSpy announced(&v.view, &PexaOutputConfiguration::signalUpdateUnitParamsInGUI);
        v.view.loadUnitSettings();
        QCOMPARE(announced.count(), 1);
        const unitParameter u = announced.first().first().value<unitParameter>();
        QCOMPARE(u.unitRange, QStringLiteral("mm"));
        QCOMPARE(u.factorRange, 1000.0);
        QCOMPARE(u.unitVelocity, QStringLiteral("km/h"));
        QCOMPARE(u.factorVelocity, 3.6);
        QCOMPARE(v.rangeMax()->value(), 35.0);   // rescaled only by the unit settings' answer
    }

    // Metres to feet and back: the window follows without a signal.
    void unitRescaleIsSilent()
    {
        View v;
        v.view.slotReceiveUnitParameters(metres);
        v.setWindow(1.0, 10.0);
        QSignalSpy information(&v.view, &Pexa2340_outputConfiguration::signalRangeInformation);
        QSignalSpy processing(&v.view, &PexaOutputConfiguration::setRangeOutput);
        // The window in metres has not changed, only the way it is shown: 1 m becomes 3.28 and is
        // kept as 3.3, 10 m becomes 32.8, and the sliders cut these to 3 and 32. A signal here
        // would report a change that no user made, with values already rounded for display.
        v.view.slotReceiveUnitParameters(feet());
        QCOMPARE(v.rangeMin()->value(), 3.3);
        QCOMPARE(v.rangeMax()->value(), 32.8);
        QCOMPARE(v.sliderMin()->value(), 3);
        QCOMPARE(v.sliderMax()->value(), 32);
        QCOMPARE(information.count(), 0);
        QCOMPARE(processing.count(), 0);
        QCOMPARE(v.view.units().unitRange, QStringLiteral("ft"));
    }

    // Engineering mode off with 35.0 .. 40.0: the maximum clamped to 35, the
    // minimum repaired to 34.9 without moving its slider.
    void engineeringModeOff()
    {
        View v;
        v.view.slotReceiveUnitParameters(metres);
        v.view.slotReceiveEngineeringMode(true);
        // Only possible in engineering mode, where the limit is 50 m. The minimum sits exactly on
        // the normal limit, so when the maximum is clamped to 35 the two meet and the repair has
        // to step in.
        v.setWindow(35.0, 40.0);
        QCOMPARE(v.rangeMin()->value(), 35.0);
        QCOMPARE(v.rangeMax()->value(), 40.0);
        QCOMPARE(v.sliderMin()->value(), 35);
        QSignalSpy information(&v.view, &Pexa2340_outputConfiguration::signalRangeInformation);
        v.view.slotReceiveEngineeringMode(false);
        QCOMPARE(v.rangeMax()->value(), 35.0);
        QCOMPARE(v.rangeMin()->value(), 34.9);
        // The slider still stands at 35 although the box says 34.9. Moving it along would cut 34.9
        // down to 34.
        QCOMPARE(v.sliderMin()->value(), 35);
        QCOMPARE(v.sliderMax()->value(), 35);
        QCOMPARE(pairs(information).last(), qMakePair(34.9, 35.0));
    }

    // --- single-target filter -----------------------------------------------------

    // The sensor's reported signal and filter onto the box and the combo
    // (-1: not reported; the combo shows "median range" before).
    void reverseMap_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("filter");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("text");
        const QString kept = QStringLiteral("median range");
        // Signals 1 and 2 check the box, 0 and 3 uncheck it, and a signal not yet reported counts
        // as checked. Filter 0 always shows "highest amplitude", and so does 5 or more, which is
        // read as 0. Filters 1 to 4 select their entry with signal 2 only; with signal 1, filters
        // 1 and 2 show "highest amplitude", while 3 and 4 leave the combo alone.
        QTest::newRow("1, 0") << 1 << 0 << true << "highest amplitude";
        QTest::newRow("2, 0") << 2 << 0 << true << "highest amplitude";
        QTest::newRow("2, 1") << 2 << 1 << true << "mean range";
        QTest::newRow("2, 2") << 2 << 2 << true << "median range";
        QTest::newRow("2, 3") << 2 << 3 << true << "min range";
        QTest::newRow("2, 4") << 2 << 4 << true << "max range";
        QTest::newRow("1, 1: velocity mean") << 1 << 1 << true << "highest amplitude";
        QTest::newRow("1, 2: velocity median") << 1 << 2 << true << "highest amplitude";
        QTest::newRow("1, 3: velocity minimum") << 1 << 3 << true << kept;
        QTest::newRow("1, 4: velocity maximum") << 1 << 4 << true << kept;
        QTest::newRow("-1, 0") << -1 << 0 << true << "highest amplitude";
        QTest::newRow("-1, 2: signal not known yet") << -1 << 2 << true << kept;
        QTest::newRow("-1, 4") << -1 << 4 << true << kept;
        QTest::newRow("0, 0") << 0 << 0 << false << "highest amplitude";
        QTest::newRow("0, 3") << 0 << 3 << false << kept;
        QTest::newRow("3, 0") << 3 << 0 << false << "highest amplitude";
        QTest::newRow("1, 7: filter 5 or more is 0") << 1 << 7 << true << "highest amplitude";
        QTest::newRow("3, 7") << 3 << 7 << false << "highest amplitude";
        QTest::newRow("0, 7") << 0 << 7 << false << "highest amplitude";
    }

    void reverseMap()
    {
        QFETCH(int, signal);
        QFETCH(int, filter);
        QFETCH(bool, checked);
        QFETCH(QString, text);
        Sensor sensor;
        View v(2, &sensor.fixture.link());
        v.view.slotSynchronisationGuiHw(true);
        // The combo is moved off its first entry beforehand. Otherwise a row in which the combo
        // must stay as it is could not be told from one that sets "highest amplitude".
        v.combo()->setCurrentText(QStringLiteral("median range"));
        sensor.sent();
        v.view.slotOutputSignal(1, 2);   // another output's values change nothing
        v.view.slotOutputFilter(1, 1);
        QVERIFY(!v.single()->isChecked());
        // The signal goes first because it decides what a filter means: filter 3 selects "min
        // range" after signal 2 but leaves the combo as it is after signal 1. The -1 rows skip it
        // and let the filter arrive alone.
        if (signal >= 0)
            v.view.slotOutputSignal(2, signal);
        v.view.slotOutputFilter(2, filter);
        QCOMPARE(v.single()->isChecked(), checked);
        QCOMPARE(v.combo()->currentText(), text);
        QCOMPARE(v.alpha()->isEnabled(), checked);
        QCOMPARE(v.alphaSlider()->isEnabled(), checked);
        QCOMPARE(sensor.sent().size(), 0);   // shown, never sent back
    }

    // A choice on an output reported as disabled asks first; Cancel still
    // sends the filter (signal 0 for the box off); both read back.
    void choiceSentToTheSensor_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("enabled");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("writes");
        const int ok = QMessageBox::Ok, cancel = QMessageBox::Cancel;
        // Sub-code 00 is the enabled flag, 15 the filter and 16 the signal. A range choice needs
        // signal 2, so from signal 0 "min range" writes 16=2 and then 15=3; when the signal is 2
        // already, only the filter goes out. With Cancel the enabled flag and the change to signal
        // 2 are left out.
        QTest::newRow("min range, enabled") << 0 << 1 << "min range" << ok << QStringList{"16=2", "15=3"};
        QTest::newRow("min range, disabled, Ok") << 0 << 0 << "min range" << ok
                                                 << QStringList{"00=1", "16=2", "15=3"};
        QTest::newRow("min range, disabled, Cancel") << 0 << 0 << "min range" << cancel << QStringList{"15=3"};
        QTest::newRow("max range, already range based") << 2 << 1 << "max range" << ok << QStringList{"15=4"};
        QTest::newRow("box on, signal 0") << 0 << 1 << "check" << ok << QStringList{"16=1", "15=0"};
        QTest::newRow("box off, disabled, Cancel") << 2 << 0 << "uncheck" << cancel << QStringList{"16=0"};
    }

    void choiceSentToTheSensor()
    {
        QFETCH(int, signal);
        QFETCH(int, enabled);
        QFETCH(QString, action);
        QFETCH(int, answer);
        QFETCH(QStringList, writes);
        Sensor sensor;
        View v(1, &sensor.fixture.link());
        v.view.slotSynchronisationGuiHw(true);
        v.view.slotOutputSignal(1, signal);
        v.view.slotOutputFilter(1, 0);
        // The enabled state has to be reported before the choice, since it decides whether the
        // view asks. With 1 the choice is sent straight away, with 0 the confirmation comes up
        // first.
        v.view.slotOutputEnabled(1, enabled);
        if (action != QLatin1String("check") && action != QLatin1String("uncheck"))
            v.single()->setChecked(true);   // the confirmation gets its default answer here
        // Makes sure the action below is a real change. Setting a box to the state it already has
        // emits nothing, and the combo is enabled only while the box is checked.
        QCOMPARE(v.single()->isChecked(), action != QLatin1String("check"));
        sensor.sent();
        // Checking the box above may have raised a confirmation of its own. Its message is dropped
        // so that the count below covers the tested choice alone.
        m_dialogs->messages.clear();
        if (enabled == 0)   // only the box asked here takes an answer
            m_dialogs->answerMessage(QMessageBox::StandardButton(answer));
        // Made after the preparation, so the single emission expected below belongs to the choice
        // and not to the box checked before it. It must come for Cancel as well.
        QSignalSpy active(&v.view, &PexaOutputConfiguration::signalTargetListOutputActive);
        if (action == QLatin1String("check"))
            v.single()->setChecked(true);
        else if (action == QLatin1String("uncheck"))
            v.single()->setChecked(false);
        else
            v.combo()->setCurrentText(action);
        const QStringList sent = outputWrites(sensor.sent());
        // The expected writes must be the first frames, in this order. What follows them is
        // compared separately and in full, so an extra write fails one of the two checks.
        QVERIFY2(sent.mid(0, writes.size()) == writes, qPrintable(sent.join(QLatin1Char(' '))));
        // Then the three read-backs (D4): enabled, filter, signal.
        QCOMPARE(sent.mid(writes.size()), (QStringList{"D4 0100", "D4 0115", "D4 0116"}));
        QCOMPARE(m_dialogs->messages.size(), enabled == 0 ? 1 : 0);
        if (enabled == 0)
            QCOMPARE(m_dialogs->messages.first().text, QStringLiteral("Output Configuration will be changed !!!"));
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.first().at(0).value<bool_t>(), bool_t(true));
        QCOMPARE(active.first().at(1).value<uint32_t>(), 1u);
    }

    // --- records ----------------------------------------------------------------

    // No target: 0 targets, 0.000, the marker at 0 and orange blinking; then
    // a record with targets: steady green at the strongest target's range.
    void recordsAndLed()
    {
        View v;
        v.view.slotReceiveUnitParameters(metres);
        RecordBuilder empty;
        v.view.clearOutputPlot();
        // The record lives only until the end of this statement. The view must therefore take what
        // it needs while plotData runs and must not keep the pointer.
        v.view.plotData(std::make_unique<processedData_t>(empty.record()).get());
        QCOMPARE(v.targets()->intValue(), 0);
        QCOMPARE(v.current()->value(), 0.0);
        QCPGraph *marker = v.timePlot()->graph(1);
        QCOMPARE(marker->data()->size(), 1);
        // The key is the manual clock's time, which makes the time axis exact to compare. The
        // blinking further down uses a real timer instead and needs the event loop.
        QCOMPARE(marker->data()->begin()->key, v.clock.now());
        QCOMPARE(marker->data()->begin()->value, 0.0);
        QCOMPARE(v.view.blinking(), true);
        QCOMPARE(v.led()->getOnColor1(), QColor(255, 165, 0));
        const bool before = v.led()->isChecked();
        QTRY_VERIFY_WITH_TIMEOUT(v.led()->isChecked() != before, 5000);   // it blinks

        v.clock.advance(1.0);
        RecordBuilder b;
        // Two targets share the highest signal of 30 dB, at 7.5 m and 9 m; the first in the list
        // wins, so 7.5 is shown. The list is out of order on purpose, because the plot sorts by
        // range while the choice follows the list.
        b.outputTargets(1, {target(0, 4.0f, -2), target(0, 7.5f, 30), target(0, 9.0f, 30), target(0, 2.0f, 12)});
        std::unique_ptr<processedData_t> record = b.build();
        v.view.plotData(record.get());
        QCOMPARE(v.targets()->intValue(), 4);
        QCOMPARE(v.current()->value(), 7.5);
        QCOMPARE(v.view.blinking(), false);
        QVERIFY(v.led()->isChecked());
        QCOMPARE(v.led()->getOnColor1(), QColor(0, 255, 0));
        QCOMPARE(v.plot()->graph(0)->data()->size(), 4);
        QCOMPARE(v.plot()->graph(0)->data()->at(1)->key, 4.0);   // sorted by range: 2, 4, 7.5, 9
        QCOMPARE(v.plot()->graph(0)->data()->at(1)->value, -2.0);
        QCOMPARE(v.timePlot()->graph(0)->data()->size(), 4);
        // The marker is replaced with each record and stays a single point, whereas the history
        // gained one point per target.
        QCOMPARE(marker->data()->size(), 1);
        QCOMPARE(marker->data()->begin()->value, 7.5);

        // History older than 30 s goes.
        v.clock.advance(30.5);
        RecordBuilder one;
        one.outputTargets(1, {target(0, 3.0f, 10)});
        v.view.plotData(std::make_unique<processedData_t>(one.record()).get());
        QCOMPARE(v.timePlot()->graph(0)->data()->size(), 1);
        QCOMPARE(v.timePlot()->xAxis->range().upper, v.clock.now() + 0.25);

        // All at or below 0 dB: the first target; feet on the plot.
        v.view.slotReceiveUnitParameters(feet());
        RecordBuilder weak;
        weak.outputTargets(1, {target(0, 5.0f, 0), target(0, 8.0f, -4)});
        v.view.plotData(std::make_unique<processedData_t>(weak.record()).get());
        // Follows the display's own path: the product is narrowed to float, printed with 3
        // decimals and read back, which gives 16.404. Comparing with the unrounded 16.4042 would
        // fail.
        const double shown = QString::number(double(float(5.0 * 3.280839895013123)), 'f', 3).toDouble();
        QCOMPARE(v.current()->value(), shown);   // 3 decimals

        v.view.setOutputLedActive(false);
        QVERIFY(!v.led()->isChecked());
        QVERIFY(!v.view.blinking());

        // Clipping text shows until the next record.
        v.view.resetOutputPlot();
        QCOMPARE(v.plot()->graph(0)->data()->size(), 0);
    }

    // A count beyond the list reads at most 30 targets; another output's list is not this view's.
    void countCappedAndOwnOutput()
    {
        View v(2);
        RecordBuilder b;
        std::vector<tp_target_list_t> thirty;
        for (int i = 0; i < 30; ++i)
            thirty.push_back(target(0, 1.0f + i, 1.0f));
        // outputCount comes after outputTargets so that 40 replaces the count of 30 that the list
        // brings along. The single target on output 1 would show as 1 if the view read the wrong
        // list. Reading 40 entries would run past the 30 places of an output.
        b.outputTargets(2, thirty).outputCount(2, 40).outputTargets(1, {target(0, 2.0f, 5)});
        std::unique_ptr<processedData_t> record = b.build();
        v.view.plotData(record.get());
        QCOMPARE(v.targets()->intValue(), 30);
        QCOMPARE(v.plot()->graph(0)->data()->size(), 30);
    }

    // Playback with "median range": the record's median target becomes the
    // first of the output's list and the only one plotted; the push to
    // processing then unchecks the box.
    void playbackPicksTheTarget()
    {
        View v(1, nullptr, true);
        v.single()->setChecked(true);
        v.combo()->setCurrentText(QStringLiteral("median range"));
        QCOMPARE(v.view.getOutputSettings().targetAlgorithm, 4);
        RecordBuilder b;
        // None of these targets lies at 6.5, the range of the median entry below. Seeing 6.5 in
        // the plot therefore shows that the record's own statistics were used and not a median
        // worked out from the list.
        b.outputTargets(1, {target(0, 2.0f, 10), target(0, 6.0f, 12), target(0, 9.0f, 20)});
        b.statistics(1, viewkit::MedianRange, target(0, 6.5f, 15));
        // A second entry that the view must pass over: the choice follows the combo, not the first
        // or strongest entry present.
        b.statistics(1, viewkit::HighestAmplitude, target(0, 9.0f, 20));
        std::unique_ptr<processedData_t> record = b.build();
        v.view.plotData(record.get());
        // The view writes into the record it is given, so code that reads the same record
        // afterwards finds the chosen target in first place. The record's count stays at 3; only
        // the plot and the target display go down to 1.
        QCOMPARE(record->outputTargetList[0][0].range, 6.5f);   // in the caller's record
        QCOMPARE(record->nrOfOutputTargets[0], 3u);
        QCOMPARE(v.plot()->graph(0)->data()->size(), 1);
        QCOMPARE(v.plot()->graph(0)->data()->begin()->key, 6.5);
        QCOMPARE(v.targets()->intValue(), 1);

        // The spies start after the box and the combo were set, so the counts of one belong to the
        // push in slotPlayBackMode alone.
        QSignalSpy range(&v.view, &PexaOutputConfiguration::setRangeOutput);
        QSignalSpy quality(&v.view, &PexaOutputConfiguration::setQualityOutput);
        QSignalSpy alpha(&v.view, &PexaOutputConfiguration::signalSetAlphaFilter);
        QSignalSpy active(&v.view, &PexaOutputConfiguration::signalTargetListOutputActive);
        v.view.slotPlayBackMode(true);
        QVERIFY(!v.single()->isChecked());
        QCOMPARE(range.count(), 1);
        QCOMPARE(quality.count(), 1);
        QCOMPARE(alpha.count(), 1);
        QVERIFY(active.count() >= 1);
    }

    // Three ways to set the axes: around the targets last plotted, back to the unit's full range,
    // and around the filter window. The first needs targets and leaves the axes as they are
    // without them, where a fit to nothing would give a useless range.
    void doubleClickFitsTheTargets()
    {
        View v;
        const QCPRange x = v.plot()->xAxis->range(), y = v.plot()->yAxis->range();
        v.view.mouseDoubleClick_Output1Plot();
        QCOMPARE(v.plot()->xAxis->range(), x);
        QCOMPARE(v.plot()->yAxis->range(), y);

        RecordBuilder b;
        b.outputTargets(1, {target(0, 4.0f, 20), target(0, 12.0f, 60)});
        v.view.plotData(std::make_unique<processedData_t>(b.record()).get());
        v.view.mouseDoubleClick_Output1Plot();
        // The fit leaves one unit on each side: targets at 4 and 12 m give 3 to 13, signals of 20
        // and 60 dB give 19 to 61.
        QCOMPARE(v.plot()->xAxis->range(), QCPRange(3, 13));
        QCOMPARE(v.plot()->yAxis->range(), QCPRange(19, 61));
        v.view.defaultRescale_Output1Plot();
        QCOMPARE(v.plot()->xAxis->range(), QCPRange(0, 35));
        QCOMPARE(v.plot()->yAxis->range(), QCPRange(0, 255));
        v.setWindow(10.0, 20.0);
        // The margin is a tenth of each limit here and not a fixed step: 10 becomes 9 and 20
        // becomes 22.
        v.view.filterLimitsAxes_Output1Plot();
        QCOMPARE(v.plot()->xAxis->range().lower, 9.0);
        QCOMPARE(v.plot()->xAxis->range().upper, 22.0);
    }

    // --- settings record and sensor block ---------------------------------------------

    void settingsAndSensorBlock()
    {
        View v(2);
        v.view.slotReceiveUnitParameters(metres);
        outputSettings in;
        in.targetAlgorithm = 10;
        in.singleTargetFilter = true;
        // The smoothing box holds whole numbers and the fraction is cut off, not rounded: 42.7
        // comes back as 42.
        in.alpha = 42.7f;
        in.rangeMin = 3.5f;
        in.rangeMax = 17.0f;
        in.qualityMin = 8.0f;
        in.qualityMax = 99.0f;
        in.velocityMin = 5;   // not this view's
        v.view.setOutputSettings(in);
        const outputSettings out = v.view.getOutputSettings();
        QCOMPARE(out.targetAlgorithm, 10);
        QCOMPARE(out.singleTargetFilter, true);
        QCOMPARE(out.alpha, 42.0f);
        QCOMPARE(out.rangeMin, 3.5f);
        QCOMPARE(out.rangeMax, 17.0f);
        QCOMPARE(out.qualityMin, 8.0f);
        QCOMPARE(out.qualityMax, 99.0f);
        QCOMPARE(out.velocityMin, 0.0f);
        QCOMPARE(out.units.unitRange, QStringLiteral("m"));
        // A code outside 0 to 10 leaves the combo as it is.
        in.targetAlgorithm = -3;
        v.view.setOutputSettings(in);
        QCOMPARE(v.combo()->currentText(), QStringLiteral("max range"));
        in.targetAlgorithm = 0;   // no text of its own: "highest amplitude"
        v.view.setOutputSettings(in);
        QCOMPARE(v.combo()->currentText(), QStringLiteral("highest amplitude"));

        // Zero-initialised, so the fields not set below are 0. The view must read the part for its
        // own output only; the maximum given to output 1 further down is there to show a mix-up.
        Pexa2310_parameter_t block{};
        block.output2.minRange = 2.0f;
        block.output2.maxRange = 12.0f;
        block.output2.minSignalQuality = 6.0f;
        block.output2.maxSignalQuality = 70.0f;
        block.output2.enabled = 1;
        block.output2.signal = 2;
        block.output2.filter = 1;
        // The sensor's weight is the counterpart of the box, as in the writes: 100 - 75 = 25 per
        // cent.
        block.output2.filterWeight = 75;
        block.output1.maxRange = 30;
        // The block is always in metres, so the view is switched to feet first to prove the
        // conversion: 2 m are 6.56 ft and show as 6.6, 12 m are 39.37 ft and show as 39.4.
        v.view.slotReceiveUnitParameters(feet());
        v.view.applyOutputParameters(&block);
        QCOMPARE(v.rangeMin()->value(), 6.6);    // 2 m in feet, 1 decimal
        QCOMPARE(v.rangeMax()->value(), 39.4);
        QCOMPARE(v.qualityMin()->value(), 6.0);
        QCOMPARE(v.qualityMax()->value(), 70.0);
        QVERIFY(v.single()->isChecked());
        QCOMPARE(v.combo()->currentText(), QStringLiteral("mean range"));
        QCOMPARE(v.alpha()->value(), 25);
        QCOMPARE(v.alphaSlider()->value(), 25);
        QCOMPARE(v.plot()->graph(1)->data()->begin()->key, 6.6);   // the filter window
    }

    // --- pairing with the fill-level view ---------------------------------------------

    // Connected as the product setup does for output 1; output 2's view stays apart.
    void pairingWithTheFillLevelView()
    {
        View one(1), two(2);
        fill_level fill;
        for (View *v : {&one, &two})
            v->view.slotReceiveUnitParameters(metres);
        // The two connections form a loop: a window sent by one side is set on the other, which
        // answers with its own. It ends because a box that is given the value it already has emits
        // nothing, so both sides must agree on how they round and repair.
        connect(&one.view, &Pexa2340_outputConfiguration::signalRangeInformation, &fill,
                &fill_level::slotConfigureFillLevel);
        connect(&fill, &fill_level::signalFillLevelRangeMinMax, &one.view,
                &Pexa2340_outputConfiguration::slotReceiveFillLevelRangeMinMax);
        QCOMPARE(one.rangeMin()->value(), 0.0);
        QCOMPARE(one.rangeMax()->value(), 35.0);

        QSignalSpy information(&one.view, &Pexa2340_outputConfiguration::signalRangeInformation);
        QSignalSpy limits(&fill, &fill_level::signalFillLevelRangeMinMax);
        one.view.slotReceiveFillLevelRangeMinMax(2.0, 8.0);
        // The received window is applied minimum first, and each box reports its own change: 2 to
        // 35 and then 2 to 8. The answers coming back through the loop must add nothing to this
        // list.
        QCOMPARE(pairs(information), (QList<QPair<double, double>>{{2.0, 35.0}, {2.0, 8.0}}));
        QCOMPARE(one.rangeMin()->value(), 2.0);
        QCOMPARE(one.rangeMax()->value(), 8.0);
        QCOMPARE(fill.findChild<QDoubleSpinBox *>("doubleSpinBox_min")->value(), 2.0);
        QCOMPARE(fill.findChild<QDoubleSpinBox *>("doubleSpinBox_max")->value(), 8.0);
        QVERIFY(limits.count() < 10);

        QSignalSpy second(&two.view, &Pexa2340_outputConfiguration::signalRangeInformation);
        // This view has no connection to the fill-level view. Its own signal must go out, but the
        // 8.0 that came from output 1 has to stay.
        two.setWindow(4.0, 6.0);
        QVERIFY(!second.isEmpty());
        QCOMPARE(fill.findChild<QDoubleSpinBox *>("doubleSpinBox_max")->value(), 8.0);
    }

    // Whatever either side sets, the exchange comes to rest with both showing
    // the same window, after a bounded number of signals.
    void pairingComesToRest_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("side");
        QTest::addColumn<double>("lo");
        QTest::addColumn<double>("hi");
        // The rows push the window to where the two sides could disagree: equal limits, a maximum
        // of 0, a minimum within a step of the top, values beyond the limit, and units in which 35
        // m is no round number.
        QTest::newRow("view: min onto max") << "m" << "view" << 20.0 << 20.0;
        QTest::newRow("view: max 0") << "m" << "view" << 3.0 << 0.0;
        QTest::newRow("view: nearly the full window") << "m" << "view" << 0.5 << 35.0;
        QTest::newRow("view: at the top") << "m" << "view" << 34.9 << 35.0;
        QTest::newRow("fill: min near max") << "m" << "fill" << 34.95 << 35.0;
        QTest::newRow("fill: max 0") << "m" << "fill" << 5.0 << 0.0;
        QTest::newRow("fill: both 10") << "m" << "fill" << 10.0 << 10.0;
        QTest::newRow("ft, view: the top") << "ft" << "view" << 100.0 << 115.0;
        QTest::newRow("ft, fill: the top") << "ft" << "fill" << 110.0 << 120.0;
        QTest::newRow("mm, view") << "mm" << "view" << 1000.0 << 30000.0;
    }

    void pairingComesToRest()
    {
        QFETCH(QString, unit);
        QFETCH(QString, side);
        QFETCH(double, lo);
        QFETCH(double, hi);
        View v(1);
        fill_level fill;
        const unitParameter u = unit == QLatin1String("ft") ? feet() : unit == QLatin1String("mm") ? millimetres()
                                                                                                   : metres;
        // Both sides get the unit before they are connected. They then start from limits in the
        // same unit, and none of this set-up counts towards the signals below.
        v.view.slotReceiveUnitParameters(u);
        fill.slotReceiveUnitParameters(u);
        fill.slotSetProductInfo(Pexa_2340);
        connect(&v.view, &Pexa2340_outputConfiguration::signalRangeInformation, &fill,
                &fill_level::slotConfigureFillLevel);
        connect(&fill, &fill_level::signalFillLevelRangeMinMax, &v.view,
                &Pexa2340_outputConfiguration::slotReceiveFillLevelRangeMinMax);
        QSignalSpy information(&v.view, &Pexa2340_outputConfiguration::signalRangeInformation);
        QSignalSpy limits(&fill, &fill_level::signalFillLevelRangeMinMax);
        if (side == QLatin1String("view")) {
            v.setWindow(lo, hi);
        } else {
            fill.findChild<QDoubleSpinBox *>("doubleSpinBox_max")->setValue(hi);
            fill.findChild<QDoubleSpinBox *>("doubleSpinBox_min")->setValue(lo);
        }
        // Both objects live in one thread, so the connected slots run inside setWindow or setValue
        // and the exchange can be counted as soon as these return. The bound catches two sides
        // that keep correcting each other for long before they settle.
        QVERIFY2(information.count() + limits.count() < 40,
                 qPrintable(QString::number(information.count() + limits.count())));
        const double fillMin = fill.findChild<QDoubleSpinBox *>("doubleSpinBox_min")->value();
        const double fillMax = fill.findChild<QDoubleSpinBox *>("doubleSpinBox_max")->value();
        QVERIFY(v.rangeMin()->value() < v.rangeMax()->value());
        // A row that leaves the view's window unchanged emits nothing, and last() must not be
        // called on an empty spy.
        if (!information.isEmpty())
            QCOMPARE(pairs(information).last(), qMakePair(v.rangeMin()->value(), v.rangeMax()->value()));
        QCOMPARE(qMakePair(fillMin, fillMax), qMakePair(v.rangeMin()->value(), v.rangeMax()->value()));
    }

    // --- the "Targetfilter" section ---------------------------------------------------

    // Three views through the real recorder: per output the unit elements,
    // then the 7 saved names by kind; read back into fresh views.
    void sectionRoundTrip()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("outputs.vpf"));
        std::vector<std::unique_ptr<View>> views;
        for (uint32_t n = 1; n <= 3; ++n) {
            views.emplace_back(new View(n));
            View &v = *views.back();
            v.single()->setChecked(true);
            // Each output gets its own values, so an element read into the wrong view shows up.
            // Output 2 has index 2, smoothing 20, a window of 3.5 to 22 and signals of 6 to 102.
            v.combo()->setCurrentIndex(int(n));
            v.alpha()->setValue(10 * int(n));
            v.setWindow(1.5 + n, 20.0 + n);
            v.qualityMin()->setValue(3.0 * n);
            v.qualityMax()->setValue(100.0 + n);
        }
        // The answer must be ready before the recorder is built, because it asks for the file name
        // while opening.
        m_dialogs->answerFileName(name);
        {
            // Lives only in this block: its destruction finishes the file, which is read again
            // right after.
            Pexa2310_recording writer(nullptr, QStringLiteral("config"), QStringLiteral("2340"), true);
            QVERIFY(writer.isOpen());
            for (auto &v : views)
                v->view.writeParameters(&writer);
        }
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        QMap<QString, QStringList> attributes;   // per output, in file order
        QMap<QString, QString> values;           // "2 spinBoxAlphaFilter" -> "20"
        for (QDomElement e = document.documentElement().firstChildElement(QStringLiteral("Targetfilter")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("Targetfilter"))) {
            // Each element carries the output number and one value. QDom does not promise an order
            // of attributes, so the loop below picks the one that is not "Output" and does not
            // rely on its position.
            QCOMPARE(e.attributes().count(), 2);
            const QString output = e.attribute(QStringLiteral("Output"));
            for (int i = 0; i < e.attributes().count(); ++i) {
                const QString attribute = e.attributes().item(i).nodeName();
                if (attribute != QLatin1String("Output")) {
                    attributes[output] << attribute;
                    values[output + QLatin1Char(' ') + attribute] = e.attribute(attribute);
                }
            }
        }
        // The units come before the widgets. The window's numbers are plain display values, so a
        // reader has to know their unit before it sets them.
        const QStringList expected = QStringList{"unitRange", "factorRange", "unitVelocity", "factorVelocity"}
                                     + savedWidgets2340;
        QCOMPARE(attributes.keys(), (QStringList{"1", "2", "3"}));
        for (const QString &output : attributes.keys())
            QCOMPARE(attributes.value(output), expected);
        // The units of a view whose setup never read the settings.
        QCOMPARE(values.value("1 unitRange"), QStringLiteral("m"));
        QCOMPARE(values.value("1 unitVelocity"), QStringLiteral("km/h"));
        QCOMPARE(values.value("2 spinBoxAlphaFilter"), QStringLiteral("20"));
        // The combo is stored by index and not by text, so 3 stands for "min range" whatever the
        // language of the form.
        QCOMPARE(values.value("3 comboBoxSingleTargetFilter"), QStringLiteral("3"));
        QCOMPARE(values.value("2 doubleSpinBoxRangeMin"), QStringLiteral("3.5"));

        View back(2);
        // The file holds all three outputs; the fresh view must take over only the elements with
        // its own number 2.
        back.view.loadParameterFile(name);
        QVERIFY(back.single()->isChecked());
        QCOMPARE(back.combo()->currentIndex(), 2);
        QCOMPARE(back.alpha()->value(), 20);
        QCOMPARE(back.rangeMin()->value(), 3.5);
        QCOMPARE(back.rangeMax()->value(), 22.0);
        QCOMPARE(back.qualityMin()->value(), 6.0);
        QCOMPARE(back.qualityMax()->value(), 102.0);
    }

    // Files of setups that never read the unit settings carry unitRange="":
    // the unit in effect stays.
    void emptyUnitTextKeepsTheUnit()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("old.vpf"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\"?>\n<Config date=\"2019_03_01_10:00:00\" Version=\"2.0\">\n"
                   "<Targetfilter Output=\"1\" unitRange=\"\"/>\n"
                   "<Targetfilter Output=\"1\" factorRange=\"3.28084\"/>\n"
                   "<Targetfilter Output=\"1\" unitVelocity=\"\"/>\n"
                   "<Targetfilter Output=\"1\" factorVelocity=\"3.6\"/>\n"
                   "<Targetfilter Output=\"1\" doubleSpinBoxRangeMax=\"30\"/>\n"
                   "</Config>\n");
        file.close();
        View v(1);
        // Feet are set before loading, so that keeping the unit differs visibly from falling back
        // to the default metres.
        v.view.slotReceiveUnitParameters(feet());
        QSignalSpy announced(&v.view, &PexaOutputConfiguration::signalUpdateUnitParamsInGUI);
        v.view.loadParameterFile(name);
        // One announcement for the whole section, not one per element, so the receivers never see
        // a half-read unit.
        QCOMPARE(announced.count(), 1);
        const unitParameter u = announced.first().first().value<unitParameter>();
        QCOMPARE(u.unitRange, QStringLiteral("ft"));
        QCOMPARE(u.unitVelocity, QStringLiteral("km/h"));
        QCOMPARE(v.view.units().unitRange, QStringLiteral("ft"));
        // The stored 30 is taken as a number in the unit in effect, here 30 ft, and is not
        // converted.
        QCOMPARE(v.rangeMax()->value(), 30.0);
    }

    // The older form: windows, code, box and smoothing under their own keys.
    void legacySection()
    {
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("legacy.vpf"));
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Two lines must have no effect: the velocity limit, which this view has no box for, and
        // the range of output 1 in a view of output 3. Code 8 is the algorithm code of "min
        // range", not an index, and would lie outside the combo's five entries.
        file.write("<?xml version=\"1.0\"?>\n<Config date=\"2012_03_01_10:00:00\">\n"
                   "<Targetfilter Output=\"3\" Range_minimal=\"4.5\"/>\n"
                   "<Targetfilter Output=\"3\" Range_maximal=\"14\"/>\n"
                   "<Targetfilter Output=\"3\" Quality_minimal=\"9\"/>\n"
                   "<Targetfilter Output=\"3\" Quality_maximal=\"120\"/>\n"
                   "<Targetfilter Output=\"3\" Velocity_minimal=\"7\"/>\n"
                   "<Targetfilter Output=\"1\" Range_minimal=\"1\"/>\n"
                   "<Postprocessing Output=\"3\" Target_algorithm=\"8\"/>\n"
                   "<Alphafilter Output=\"3\" active=\"1\"/>\n"
                   "<Alphafilter Output=\"3\" value=\"33\"/>\n"
                   "</Config>\n");
        file.close();
        View v(3);
        v.view.loadParameterFile(name);
        QCOMPARE(v.rangeMin()->value(), 4.5);
        QCOMPARE(v.rangeMax()->value(), 14.0);
        QCOMPARE(v.qualityMin()->value(), 9.0);
        QCOMPARE(v.qualityMax()->value(), 120.0);
        QCOMPARE(v.combo()->currentText(), QStringLiteral("min range"));
        QVERIFY(v.single()->isChecked());
        QCOMPARE(v.alpha()->value(), 33);
    }

    // Draws the view once empty and once with records, for a person to look at. The test itself
    // checks only that each picture was saved, not what it shows.
    void screenshots()
    {
        View empty;
        empty.view.resize(1163, 594);
        empty.view.slotReceiveUnitParameters(metres);
        QVERIFY(!rendersupport::saveGrab(empty.view, QStringLiteral("pexa2340_output-empty")).isEmpty());

        View v;
        v.view.resize(1163, 594);
        v.view.slotReceiveUnitParameters(metres);
        v.setWindow(3.0, 18.0);
        v.qualityMin()->setValue(20.0);
        v.qualityMax()->setValue(120.0);
        // Called directly so that the filter window is drawn with the final four values before the
        // records arrive.
        v.view.slotFilterValuesChanged();
        // 40 records half a second apart cover 20 s, which stays below the 30 s after which
        // history is dropped, so the picture holds them all. The sine moves two targets by up to 1
        // m in opposite directions and leaves the third in place.
        for (int i = 0; i < 40; ++i) {
            v.clock.advance(0.5);
            RecordBuilder b;
            const float wobble = float(std::sin(i * 0.4));
            b.outputTargets(1, {target(0, 8.0f + wobble, 60.0f + 5 * wobble), target(0, 12.5f - wobble, 35.0f),
                                target(0, 15.0f, 25.0f + 3 * wobble)});
            v.view.plotData(std::make_unique<processedData_t>(b.record()).get());
        }
        // Draws both plots now, so the picture has the last record even if a redraw was still
        // waiting.
        v.plot()->replot();
        v.timePlot()->replot();
        QVERIFY(!rendersupport::saveGrab(v.view, QStringLiteral("pexa2340_output-records")).isEmpty());
    }

private:
    // Set in initTestCase and kept for all tests. Members go in reverse order, so the dialogs are
    // destroyed before the guard.
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

// Supplies main() with the application object that widgets need before the first of them is built.
// The include after it is required because the class with Q_OBJECT is defined in a source file and
// not in a header.
QTEST_MAIN(tst_pexa2340outputconfiguration)
#include "tst_pexa2340outputconfiguration.moc"
