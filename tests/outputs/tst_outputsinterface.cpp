// What the main window relies on in the output views and the output pin
// dialog: each view is built offscreen with its title "Output <n>", offers
// the signals and slots the product setup connects, hands back the settings
// record it was given, announces the stored units; the pin dialog shows
// itself only on output 3's enable value after an opening from the menu.
#include <QtTest>

#include <QLCDNumber>
#include <QSettings>

#include <cmath>
#include <tuple>
#include <vector>

#include <functional>
#include <memory>

#include "buildertest.h"
#include "metamethodrows.h"
#include "outputconfiguration.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_outputconfiguration.h"
#include "recordbuilder.h"
#include "pexa2340_outputconfiguration.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"

namespace {

using ViewFactory = std::function<PexaOutputConfiguration *(uint32_t outputNumber)>;

// Builds a view by its kind, so that one test body can run over all four classes. The views have
// no parent, so the caller owns them and puts them into a unique_ptr. The map is created on the
// first call and kept.
const QMap<QString, ViewFactory> &factories()
{
    static const QMap<QString, ViewFactory> map = {
        {"2310", [](uint32_t n) { return new Pexa2310_outputConfiguration(nullptr, n, false); }},
        {"2340", [](uint32_t n) { return new Pexa2340_outputConfiguration(nullptr, n, false); }},
        {"8630", [](uint32_t n) { return new Pexa8630_outputConfiguration(nullptr, n, false); }},
        {"8680", [](uint32_t n) { return new Pexa8680_outputConfiguration(nullptr, n, true); }},
    };
    return map;
}

// The shared signals and slots are checked on every view class.
const char *const sharedSignals[] = {
    "setRangeOutput(float32_t,float32_t,uint32_t)",
    "setQualityOutput(float32_t,float32_t,uint32_t)",
    "signalTargetListOutputActive(bool_t,uint32_t)",
    "signalSetAlphaFilter(float,uint32_t)",
    "signalUpdateUnitParamsInGUI(unitParameter)",
};
// Type names count as text here: Qt's string-based connections compare the names as declared, so
// float32_t and float are different even if they are the same type to the compiler.
const char *const sharedSlots[] = {
    "slotOutputSignal(quint8,qint32)",
    "slotOutputEnabled(quint8,qint32)",
    "slotOutputFilter(quint8,qint32)",
    "slotSynchronisationGuiHw(bool)",
    "slotPlayBackMode(bool)",
    "slotSignalProcessingInitialised(bool)",
    "slotReceiveUnitParameters(unitParameter)",
    "slotReceiveEngineeringMode(bool)",
};
// The static meta objects describe signals and slots without an instance, so these rows need no
// view to be built.
const QMetaObject *const viewClasses[] = {
    &Pexa2310_outputConfiguration::staticMetaObject,
    &Pexa2340_outputConfiguration::staticMetaObject,
    &Pexa8630_outputConfiguration::staticMetaObject,
    &Pexa8680_outputConfiguration::staticMetaObject,
};

// Methods that belong to single classes; true marks a signal and false a slot. The pin dialog is
// not among the view classes above, so its rows are listed here in full, including names that the
// views have too.
const MetaMethodRow ownMethods[] = {
    {&Pexa2310_outputConfiguration::staticMetaObject, true, "setVelocityOutput(float32_t,float32_t,uint16_t,uint32_t)"},
    {&Pexa2310_outputConfiguration::staticMetaObject, true, "signalVelocityInformation(double,double)"},
    {&Pexa2310_outputConfiguration::staticMetaObject, false, "slotRangeAreaChanged(quint16)"},
    {&Pexa2310_outputConfiguration::staticMetaObject, false, "slotSetMaxSpeed(float)"},
    {&Pexa2340_outputConfiguration::staticMetaObject, true, "signalRangeInformation(double,double)"},
    {&Pexa2340_outputConfiguration::staticMetaObject, false, "slotReceiveFillLevelRangeMinMax(double,double)"},
    {&Pexa8630_outputConfiguration::staticMetaObject, true, "signalRangeInformation(double,double)"},
    {&Pexa8630_outputConfiguration::staticMetaObject, true, "signalSingleTargetFilterChanged(bool_t)"},
    {&Pexa8630_outputConfiguration::staticMetaObject, false, "slotReceiveFillLevelRangeMinMax(double,double)"},
    {&Pexa8630_outputConfiguration::staticMetaObject, false, "slotRangeAreaChanged(quint16)"},
    {&Pexa8630_outputConfiguration::staticMetaObject, false, "slotRangeFilterChanged(sint32_it)"},
    {&Pexa8630_outputConfiguration::staticMetaObject, false,
     "slotReceiveCurrentInterfaceCorrectionParams(saveLocation_t , float32_t , float32_t , float32_t , float32_t )"},
    {&Pexa8680_outputConfiguration::staticMetaObject, true, "setVelocityOutput(float32_t,float32_t,uint16_t,uint32_t)"},
    {&Pexa8680_outputConfiguration::staticMetaObject, true, "setDetectionDirection(uint16_t)"},

    {&OutputConfiguration::staticMetaObject, true, "signalTargetListOutputActive(bool_t,uint32_t)"},
    {&OutputConfiguration::staticMetaObject, false, "slotCommandFailed(QByteArray)"},
    {&OutputConfiguration::staticMetaObject, false, "slotRisingDelay(quint8,quint16)"},
    {&OutputConfiguration::staticMetaObject, false, "slotFallingDelay(quint8,quint16)"},
    {&OutputConfiguration::staticMetaObject, false, "slotSetting1(quint8,quint16)"},
    {&OutputConfiguration::staticMetaObject, false, "slotSetting2(quint8,quint16)"},
    {&OutputConfiguration::staticMetaObject, false, "slotOutputSignal(quint8,qint32)"},
    {&OutputConfiguration::staticMetaObject, false, "slotOutputEnabled(quint8,qint32)"},
    {&OutputConfiguration::staticMetaObject, false, "slotLedConfiguration(quint8)"},
};

// Opens the same store that loadUnitSettings() reads. The application name in the key is that of
// the running program, here the test. QSettings cannot be copied; the return works because the
// object is built directly in the caller.
QSettings store()
{
    return QSettings(QStringLiteral("Talvorin GmbH"), QCoreApplication::applicationName());
}

} // namespace

// The tests share no members, but they do share the settings store on the machine, which is why
// init() empties it.
class tst_outputsinterface : public QObject
{
    Q_OBJECT
private slots:
    // Registered before any test runs: QSignalSpy and the call by name through invokeMethod() have
    // to know unitParameter as a meta type under this name.
    void initTestCase()
    {
        registerLinkMetaTypes();
        qRegisterMetaType<unitParameter>("unitParameter");
    }

    // Runs before every test function and data row, so units stored by one cannot reach the next.
    // The sync() writes the emptied store out at once, before a view opens it.
    void init()
    {
        QSettings s = store();
        s.clear();
        s.sync();
    }

    void viewCarriesItsTitle_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<uint>("outputNumber");
        // Four kinds with three outputs give twelve rows, named for example "2310 output 1".
        for (const QString &kind : factories().keys())
            for (uint n = 1; n <= 3; ++n)
                QTest::newRow(qPrintable(kind + " output " + QString::number(n))) << kind << n;
    }

    void viewCarriesItsTitle()
    {
        QFETCH(QString, kind);
        QFETCH(uint, outputNumber);
        std::unique_ptr<PexaOutputConfiguration> view(factories().value(kind)(outputNumber));
        QCOMPARE(view->title(), QStringLiteral("Output %1").arg(outputNumber));
        // QCOMPARE wants the same type on both sides, hence the conversion. The check after it
        // holds that building a view does not show it.
        QCOMPARE(view->outputNumber(), uint32_t(outputNumber));
        QVERIFY(!view->isVisible());
        // The main window's calls, through the base, on a view with no data yet.
        view->clearOutputPlot();
        // Nothing is checked after these calls; it is enough that they return on a view that has
        // not yet plotted any data.
        view->resetOutputPlot();
        view->setOutputLedActive(false);
    }

    void offersConnectedMethods_data()
    {
        addMetaMethodColumns();
        // Five signals and eight slots on four classes make 52 rows, to which the 23 single ones
        // are added, so a missing method is reported by itself.
        for (const QMetaObject *meta : viewClasses) {
            for (const char *sig : sharedSignals)
                addMetaMethodRow({meta, true, sig});
            for (const char *slot : sharedSlots)
                addMetaMethodRow({meta, false, slot});
        }
        for (const MetaMethodRow &row : ownMethods)
            addMetaMethodRow(row);
    }

    void offersConnectedMethods()
    {
        verifyMetaMethodRow();
    }

    // Each view's read-outs hold the whole number for the largest range and
    // velocity a target record can carry (16-bit: 327.67 m and m/s; 32-bit:
    // 2147.483647 m and 2147483.647 m/s) in each unit. A fixed-point read-out
    // needs a position per character of its text; one that shows the number
    // as the toolkit formats a double needs the sign, the whole part and a
    // decimal.
    void readOutsShowTheWholeNumber_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<double>("range");
        QTest::addColumn<double>("velocity");
        QTest::addColumn<double>("rangeFactor");
        QTest::addColumn<double>("velocityFactor");
        // The velocities are negative, since the minus sign takes up a position of the read-out as
        // well.
        const std::pair<double, double> extremes[] = {{327.67, -327.67}, {2147.483647, -2147483.647}};
        // The second number converts the range and the third the velocity, both from metres and
        // metres per second.
        const std::tuple<const char *, double, double> units[] = {
            {"m, m/s", 1.0, 1.0}, {"ft, mph", 3.28084, 2.23694}, {"mm, km/h", 1000.0, 3.6}};
        for (const char *view : {"2310", "2340", "8630", "8680"})
            for (const auto &e : extremes)
                for (const auto &u : units)
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2 m, %3").arg(view).arg(e.first).arg(
                        std::get<0>(u))))
                        << QString::fromLatin1(view) << e.first << e.second << std::get<1>(u) << std::get<2>(u);
    }

    void readOutsShowTheWholeNumber()
    {
        QFETCH(QString, view);
        QFETCH(double, range);
        QFETCH(double, velocity);
        QFETCH(double, rangeFactor);
        QFETCH(double, velocityFactor);
        std::unique_ptr<PexaOutputConfiguration> v(factories().value(view)(1));
        unitParameter u;
        // The factors are all that is set, since the read-outs show numbers; the unit names stay
        // as a new unitParameter has them.
        u.factorRange = rangeFactor;
        u.factorVelocity = velocityFactor;
        // Called by name through the meta object, so the same line reaches the slot in whichever
        // class the factory built. A slot that cannot be found gives false and fails the check.
        QVERIFY(QMetaObject::invokeMethod(v.get(), "slotReceiveUnitParameters", Q_ARG(unitParameter, u)));
        // One target on output 1, matching the view's number. The helper takes the velocity first
        // and the range second.
        std::unique_ptr<processedData_t> record =
            RecordBuilder().outputTargets(1, {target(float(velocity), float(range), 10)}).build();
        v->plotData(record.get());

        // The extremes pass through float as they do in the target, so that the expected number
        // has the same rounding. 2147483.647, for example, becomes 2147483.75, the nearest single
        // precision value.
        const double r = double(float(range)) * rangeFactor;
        const double s = double(float(velocity)) * velocityFactor;
        struct ReadOut {
            const char *name;
            double value;
            int decimals;   // -1: as the toolkit formats a double
        };
        // The views differ in what they show: 2310 has a read-out for each quantity, 8680 puts the
        // velocity on the one named lcdRange, and the other two show the range there.
        std::vector<ReadOut> readOuts;
        if (view == "2310")
            readOuts = {{"lcdRange", r, -1}, {"lcdVelocity", s, -1}};
        else if (view == "8680")
            readOuts = {{"lcdRange", s, 3}};
        else
            readOuts = {{"lcdRange", r, 3}};
        // The record holds a single target, so the counter has to show 1.
        readOuts.push_back({"LCDNumberOfTargets", 1, 0});
        for (const ReadOut &o : readOuts) {
            auto *lcd = v->findChild<QLCDNumber *>(QLatin1String(o.name));
            QVERIFY(lcd);
            // The text gives the width needed. For 8680 in km/h, -2147483.75 * 3.6 = -7731101.5 is
            // written with three decimals as -7731101.500, which takes 12 positions. With -1 one
            // decimal is assumed, so the same number needs 10.
            const QString text = QString::number(o.value, 'f', o.decimals < 0 ? 1 : o.decimals);
            QVERIFY2(lcd->digitCount() >= text.size(),
                     qPrintable(QStringLiteral("%1: %2 on %3 digits").arg(o.name, text).arg(lcd->digitCount())));
            // Some views work in single precision: the number within its digits.
            QVERIFY2(std::fabs(lcd->value() - o.value) <= 1e-6 * std::fabs(o.value) + 1e-3,
                     qPrintable(QStringLiteral("%1: %2").arg(o.name).arg(lcd->value(), 0, 'f', 3)));
        }
    }

    void settingsComeBackWithTheUnitsInEffect()
    {
        // Feet are set first, so that the record's metres have something to replace; starting from
        // metres, units that were never applied would go unnoticed.
        Pexa2310_outputConfiguration view(nullptr, 2, false);
        unitParameter feet;
        feet.factorRange = 3.280839895013123;
        feet.unitRange = QStringLiteral("ft");
        view.slotReceiveUnitParameters(feet);

        outputSettings in;
        in.targetAlgorithm = 3;
        in.singleTargetFilter = true;
        in.alpha = 20;
        in.rangeMin = 1.5f;
        in.rangeMax = 30;
        in.qualityMin = 5;
        in.qualityMax = 200;
        // If the limits were set before the units, 30 would be taken as feet and come out as about
        // 9.14 m. No echo of the unit signal is connected here, so setOutputSettings() has to
        // apply the units itself.
        in.units = unitParameter(); // applied first: the values are metres
        view.setOutputSettings(in);

        const outputSettings out = view.getOutputSettings();
        // The numbers fit the widgets' steps and have to come back exactly, as no conversion lies
        // between setting and reading.
        QCOMPARE(out.targetAlgorithm, 3);
        QCOMPARE(out.singleTargetFilter, true);
        QCOMPARE(out.alpha, 20.0f);
        QCOMPARE(out.rangeMin, 1.5f);
        QCOMPARE(out.rangeMax, 30.0f);
        QCOMPARE(out.qualityMin, 5.0f);
        QCOMPARE(out.qualityMax, 200.0f);
        QCOMPARE(out.units.unitRange, QStringLiteral("m"));
        QCOMPARE(out.units.factorRange, 1.0);
    }

    void storedUnitsAreAnnounced()
    {
        Pexa2310_outputConfiguration view(nullptr, 1, false);
        QSignalSpy announced(&view, &PexaOutputConfiguration::signalUpdateUnitParamsInGUI);

        // The store is empty because init() cleared it. Each call announces once, even with
        // nothing stored, and the spy keeps counting, so the second announcement is at index 1.
        view.loadUnitSettings(); // empty store: the defaults
        QCOMPARE(announced.count(), 1);
        unitParameter u = announced.at(0).at(0).value<unitParameter>();
        QCOMPARE(u.unitRange, QStringLiteral("m"));
        QCOMPARE(u.factorRange, 1.0);
        QCOMPARE(u.unitVelocity, QStringLiteral("km/h"));
        QCOMPARE(u.factorVelocity, 3.6);

        {
            // In a scope of its own, so the destructor writes the values out before the view reads
            // them.
            QSettings s = store();
            s.setValue(QStringLiteral("UnitRange"), QStringLiteral("mm"));
            s.setValue(QStringLiteral("FactorRange"), 1000.0);
            s.setValue(QStringLiteral("UnitVelocity"), QStringLiteral("mph"));
            // Deliberately not the 2.23694 used elsewhere for mph: the announced factor must be
            // the stored number, not one worked out from the unit's name.
            s.setValue(QStringLiteral("FactorVelocity"), 2.236);
        }
        view.loadUnitSettings();
        QCOMPARE(announced.count(), 2);
        u = announced.at(1).at(0).value<unitParameter>();
        QCOMPARE(u.unitRange, QStringLiteral("mm"));
        QCOMPARE(u.factorRange, 1000.0);
        QCOMPARE(u.unitVelocity, QStringLiteral("mph"));
        QCOMPARE(u.factorVelocity, 2.236);
    }

    void pinDialogShowsOnOutput3EnableAfterMenu()
    {
        // Declared before the dialog and so destroyed after it, which keeps the link alive for as
        // long as the dialog holds its address.
        buildertest::BuilderFixture sensor;
        OutputConfiguration dialog(&sensor.link());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Output Configuration"));
        QVERIFY(dialog.parent() == nullptr);

        // The same call that could show the dialog later has no effect yet, as setOpenedFromMenu()
        // has not been called.
        dialog.slotOutputEnabled(3, 1); // not opened from the menu
        QVERIFY(dialog.isHidden());

        dialog.setOpenedFromMenu();
        // Neither the enable value of another output nor a different value of output 3 is enough,
        // and neither uses up the opening from the menu.
        dialog.slotOutputEnabled(1, 1);
        dialog.slotOutputSignal(3, 2);
        QVERIFY(dialog.isHidden());
        // The value is 0 and the dialog appears all the same: the arrival of output 3's enable
        // value counts, not whether the output is on.
        dialog.slotOutputEnabled(3, 0);
        QVERIFY(dialog.isVisible());

        // Hiding clears the flag: later read-backs show nothing.
        dialog.hide();
        dialog.slotOutputEnabled(3, 1);
        QVERIFY(dialog.isHidden());
    }
};

// Creates the application object before the tests, which the widgets and the application name in
// store() depend on.
QTEST_MAIN(tst_outputsinterface)
#include "tst_outputsinterface.moc"
