// The unit settings window: what a click broadcasts and stores, what units
// loaded from a parameter file check and broadcast (without storing), and
// that construction neither reads nor writes the settings store.
#include <QtTest>

#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "guisettings.h"
#include "settingsstorefile.h"
#include "unitsettings.h"

namespace {

const QString organisation = QStringLiteral("Talvorin GmbH");

// Each call opens a new QSettings on the same file. The class cannot be copied, so the object must
// be returned straight from the constructor expression; returning a named local variable would not
// compile.
QSettings store()
{
    return QSettings(organisation, QCoreApplication::applicationName());
}

// The name must be the objectName of an existing radio button. findChild() gives null otherwise,
// and the callers use the result directly.
QRadioButton *radio(guiSettings &w, const char *name)
{
    return w.findChild<QRadioButton *>(QString::fromLatin1(name));
}

// Gives the names sorted, so the result does not depend on the order of the widgets in the form.
// Expected lists must be written in the same order, for example radioButton_UnitKmph before
// radioButton_UnitM.
QStringList checkedButtons(guiSettings &w)
{
    QStringList names;
    for (QRadioButton *b : w.findChildren<QRadioButton *>())
        if (b->isChecked())
            names << b->objectName();
    names.sort();
    return names;
}

// Unpacks the first argument of emission i, counted from 0; i must be below spy.count().
unitParameter units(const QSignalSpy &spy, int i)
{
    return spy.at(i).at(0).value<unitParameter>();
}

} // namespace

class tst_guisettings : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and each data row, so every test starts with an
    // empty store. Checks such as allKeys().isEmpty() and the key counts depend on it.
    // clickBroadcastsAndStores() also calls it directly between its two clicks.
    void init()
    {
        QSettings s = store();
        s.clear();
        s.sync();
    }

    void storeIsTheTestsOwn()
    {
        // The launcher gives a private XDG_CONFIG_HOME; never touch a real profile.
        const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        // Must come before the path check: every string starts with an empty string, so with the
        // variable unset the next line would pass for any path.
        QVERIFY(!config.isEmpty());
        QVERIFY2(store().fileName().startsWith(config), qPrintable(store().fileName()));
    }

    // 3.6 converts m/s to km/h (3600 s / 1000 m). Other tests compare against a
    // default-constructed unitParameter, and this one pins what that holds.
    void defaults()
    {
        const unitParameter u;
        QCOMPARE(u.factorRange, 1.0);
        QCOMPARE(u.factorVelocity, 3.6);
        QCOMPARE(u.unitRange, QStringLiteral("m"));
        QCOMPARE(u.unitVelocity, QStringLiteral("km/h"));
    }

    void constructionLeavesTheStoreAlone()
    {
        {
            // The inner scope destroys the QSettings object, which saves the values before the
            // window is built. ft and mph differ from the form's start state, so a constructor
            // that read or wrote the store would be noticed.
            QSettings s = store();
            s.setValue("UnitRange", "ft");
            s.setValue("FactorRange", 3.280839895013123);
            s.setValue("UnitVelocity", "mph");
            s.setValue("FactorVelocity", 2.236);
        }
        guiSettings w;
        QCOMPARE(w.windowTitle(), QStringLiteral("GUI settings"));
        // Not taken from the store: the form's start state.
        QCOMPARE(checkedButtons(w), (QStringList{"radioButton_UnitKmph", "radioButton_UnitM"}));
        QVERIFY(!radio(w, "radioButton_UnitMm")->isEnabled());
        QSettings s = store();
        QCOMPARE(s.value("UnitRange").toString(), QStringLiteral("ft"));
        QCOMPARE(s.value("UnitVelocity").toString(), QStringLiteral("mph"));
        // Still the four keys written above: nothing added and nothing removed.
        QCOMPARE(s.allKeys().size(), 4);
    }

    // A queued connection copies the argument and needs its type registered with the meta-object
    // system. The lookup comes after the window is built, so registration during construction is
    // early enough.
    void registeredForQueuedSignals()
    {
        guiSettings w;
        QVERIFY(QMetaType::type("unitParameter") != QMetaType::UnknownType);
        unitParameter received;
        int deliveries = 0;
        QObject receiver;
        connect(&w, &guiSettings::signalUnitParameters, &receiver,
                [&](unitParameter u) { received = u; ++deliveries; }, Qt::QueuedConnection);
        radio(w, "radioButton_UnitFeet")->click();
        // Still 0 straight after the click, which proves that the delivery is queued. QTRY_COMPARE
        // then runs the event loop until the lambda has been called or the time is up.
        QCOMPARE(deliveries, 0);
        QTRY_COMPARE(deliveries, 1);
        QCOMPARE(received.unitRange, QStringLiteral("ft"));
    }

    void clickBroadcastsAndStores_data()
    {
        QTest::addColumn<QString>("button");
        // Selects the pair a row is about: true for range, false for velocity. The test uses it to
        // choose both the fields and the settings keys.
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("factor");
        // Factors from their definitions, not from the code under test.
        QTest::newRow("m") << "radioButton_UnitM" << true << "m" << 1.0;
        // One foot is 0.3048 m, so a metre is 1 / 0.3048 = 3.2808... feet.
        QTest::newRow("feet") << "radioButton_UnitFeet" << true << "ft" << 1.0 / 0.3048;
        QTest::newRow("m/s") << "radioButton_UnitMps" << false << "m/s" << 1.0;
        QTest::newRow("km/h") << "radioButton_UnitKmph" << false << "km/h" << 3600.0 / 1000.0;
        // The product rounds mph to 2.236 (3600 / 1609.344 would be 2.2369).
        QTest::newRow("mph") << "radioButton_UnitMph" << false << "mph" << 2.236;
    }
    void clickBroadcastsAndStores()
    {
        QFETCH(QString, button);
        QFETCH(bool, range);
        QFETCH(QString, unit);
        QFETCH(double, factor);

        guiSettings w;
        QSignalSpy spy(&w, &guiSettings::signalUnitParameters);
        // Twice: an already checked button emits and stores again.
        for (int click = 1; click <= 2; ++click) {
            // Empties the store before the second click. Without this the values from the first
            // click would still be there and the checks below would pass even if the second click
            // stored nothing.
            if (click == 2)
                init();
            w.findChild<QRadioButton *>(button)->click();
            QCOMPARE(spy.count(), click);
            const unitParameter u = units(spy, click - 1);
            const unitParameter defaults;
            QCOMPARE(range ? u.unitRange : u.unitVelocity, unit);
            // The tolerance absorbs rounding in the last digits but still separates 2.236 from the
            // unrounded 2.2369 for mph.
            QVERIFY(qAbs((range ? u.factorRange : u.factorVelocity) - factor) < 1e-12);
            // The other pair keeps its defaults.
            QCOMPARE(range ? u.unitVelocity : u.unitRange, range ? defaults.unitVelocity : defaults.unitRange);
            QCOMPARE(range ? u.factorVelocity : u.factorRange, range ? defaults.factorVelocity : defaults.factorRange);

            QSettings s = store();
            // Completes the key names, for example UnitRange and FactorRange.
            const QString kind = range ? QStringLiteral("Range") : QStringLiteral("Velocity");
            QCOMPARE(s.value("Unit" + kind).toString(), unit);
            QVERIFY(qAbs(s.value("Factor" + kind).toDouble() - factor) < 1e-12);
            QCOMPARE(s.allKeys().size(), 2); // only this pair was written
        }
    }

    // A store that cannot be read (a damaged typed value beside the units):
    // the units read back are the defaults, a click still broadcasts, and
    // nothing is written into the store.
    void unreadableStoreGivesDefaultsAndIsNotWritten()
    {
        // The file holds ft and 3.28, which are not the defaults, so getting m and 1.0 back shows
        // that nothing was taken from it.
        const QByteArray file = "[General]\nUnitRange=ft\nFactorRange=3.28\nEngineeringPassword="
            + SettingsStoreFile::damagedList() + "\n";
        const SettingsStoreFile stored(file);
        QVERIFY(stored.written());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds a typed value")));
        // The argument supplies the values to fall back on, here the defaults.
        const unitParameter read = unitsettings::readStoredUnits(unitParameter());
        const unitParameter defaults;
        QCOMPARE(read.unitRange, defaults.unitRange);
        QCOMPARE(read.factorRange, defaults.factorRange);
        QCOMPARE(read.unitVelocity, defaults.unitVelocity);

        guiSettings w;
        QSignalSpy spy(&w, &guiSettings::signalUnitParameters);
        // One click brings this warning twice, and each registration covers a single message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds a typed value")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds a typed value")));
        radio(w, "radioButton_UnitFeet")->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(stored.content(), file);
    }

    void feetIsExact()
    {
        guiSettings w;
        QSignalSpy spy(&w, &guiSettings::signalUnitParameters);
        radio(w, "radioButton_UnitFeet")->click();
        // QCOMPARE allows doubles a relative difference of about 1e-12, which is still far too
        // tight for a rounded factor such as 3.28.
        QCOMPARE(units(spy, 0).factorRange, 3.280839895013123);
        QCOMPARE(store().value("FactorRange").toDouble(), 3.280839895013123);
        // The label differs from the unit text: the button reads feet, while ft is broadcast and
        // stored.
        QCOMPARE(radio(w, "radioButton_UnitFeet")->text(), QStringLiteral("feet"));
    }

    void choicesAccumulate()
    {
        guiSettings w;
        QSignalSpy spy(&w, &guiSettings::signalUnitParameters);
        radio(w, "radioButton_UnitFeet")->click();
        radio(w, "radioButton_UnitMph")->click();
        // The second broadcast must carry both choices, so the window has to keep the range pair
        // from the first click.
        const unitParameter u = units(spy, 1);
        QCOMPARE(u.unitRange, QStringLiteral("ft"));
        QCOMPARE(u.unitVelocity, QStringLiteral("mph"));
        // Range and velocity buttons exclude each other only within their own group; in one common
        // group the click on mph would uncheck feet.
        QCOMPARE(checkedButtons(w), (QStringList{"radioButton_UnitFeet", "radioButton_UnitMph"}));
    }

    // QAbstractButton::click() does nothing on a disabled button, so neither a signal nor a stored
    // key may result.
    void millimetresCannotBeClicked()
    {
        guiSettings w;
        QSignalSpy spy(&w, &guiSettings::signalUnitParameters);
        radio(w, "radioButton_UnitMm")->click();
        QCOMPARE(spy.count(), 0);
        QVERIFY(store().allKeys().isEmpty());
    }

    void loadedUnitsCheckAndBroadcastWithoutStoring_data()
    {
        QTest::addColumn<QStringList>("before"); // units loaded first, if any
        QTest::addColumn<QString>("rangeUnit");
        QTest::addColumn<QString>("velocityUnit");
        QTest::addColumn<QStringList>("checked");
        const QStringList none;
        QTest::newRow("mm, m/s") << none << "mm" << "m/s" << QStringList{"radioButton_UnitMm", "radioButton_UnitMps"};
        QTest::newRow("ft, mph") << none << "ft" << "mph" << QStringList{"radioButton_UnitFeet", "radioButton_UnitMph"};
        // m and km/h are also the form's start state. Loading ft and mph first makes sure the
        // buttons really have to move back.
        QTest::newRow("back to m, km/h") << QStringList{"ft", "mph"} << "m" << "km/h"
                                         << QStringList{"radioButton_UnitKmph", "radioButton_UnitM"};
        // Unknown texts (the button's label, another case) check nothing.
        QTest::newRow("feet, MPH") << QStringList{"mm", "m/s"} << "feet" << "MPH"
                                   << QStringList{"radioButton_UnitMm", "radioButton_UnitMps"};
        // The two texts are handled independently: the known ft moves the range button, while the
        // unknown knots leaves m/s checked.
        QTest::newRow("ft, knots") << QStringList{"mm", "m/s"} << "ft" << "knots"
                                   << QStringList{"radioButton_UnitFeet", "radioButton_UnitMps"};
        QTest::newRow("M, KM/H") << QStringList{"ft", "mph"} << "M" << "KM/H"
                                 << QStringList{"radioButton_UnitFeet", "radioButton_UnitMph"};
    }
    void loadedUnitsCheckAndBroadcastWithoutStoring()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, rangeUnit);
        QFETCH(QString, velocityUnit);
        QFETCH(QStringList, checked);

        guiSettings w;
        QSignalSpy spy(&w, &guiSettings::signalUnitParameters);
        if (!before.isEmpty()) {
            unitParameter first;
            first.unitRange = before.at(0);
            first.unitVelocity = before.at(1);
            w.slotUpdateUnitParamsInGUI(first);
            // Drops the broadcast of the first load, so the count of 1 below belongs to the second
            // one.
            spy.clear();
        }
        unitParameter loaded;
        // These factors match no unit on the form. A broadcast that derived the factor from the
        // unit text, instead of passing on what was loaded, would fail.
        loaded.factorRange = 12.5;
        loaded.factorVelocity = 0.25;
        loaded.unitRange = rangeUnit;
        loaded.unitVelocity = velocityUnit;
        w.slotUpdateUnitParamsInGUI(loaded);

        QCOMPARE(checkedButtons(w), checked);
        QCOMPARE(spy.count(), 1); // synchronously, and the broadcast carries what came in
        const unitParameter u = units(spy, 0);
        QCOMPARE(u.factorRange, 12.5);
        QCOMPARE(u.factorVelocity, 0.25);
        QCOMPARE(u.unitRange, rangeUnit);
        QCOMPARE(u.unitVelocity, velocityUnit);
        QVERIFY(store().allKeys().isEmpty());
        // Loading mm checks the button but must not make it clickable.
        QVERIFY(!radio(w, "radioButton_UnitMm")->isEnabled());
    }

    void laterClickKeepsLoadedOtherPair()
    {
        guiSettings w;
        unitParameter loaded;
        // All loaded values differ from the defaults, so a click that reset the velocity pair to
        // km/h and 3.6 would be noticed.
        loaded.factorRange = 1000.0;
        loaded.unitRange = QStringLiteral("mm");
        loaded.factorVelocity = 1.0;
        loaded.unitVelocity = QStringLiteral("m/s");
        w.slotUpdateUnitParamsInGUI(loaded);
        // Created after the load, so emission 0 is the one from the click.
        QSignalSpy spy(&w, &guiSettings::signalUnitParameters);
        radio(w, "radioButton_UnitM")->click();
        const unitParameter u = units(spy, 0);
        QCOMPARE(u.unitRange, QStringLiteral("m"));
        QCOMPARE(u.unitVelocity, QStringLiteral("m/s"));
        QCOMPARE(u.factorVelocity, 1.0);
        QCOMPARE(checkedButtons(w), (QStringList{"radioButton_UnitM", "radioButton_UnitMps"}));
    }

    void closeButtonClosesTheWindow()
    {
        guiSettings w;
        // A window that was never shown is not visible either, so without this step the last check
        // would prove nothing.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.findChild<QPushButton *>("closeButton")->click();
        QVERIFY(!w.isVisible());
    }
};

QTEST_MAIN(tst_guisettings)
#include "tst_guisettings.moc"
