// The range display: the read-out by view mode and the red "8888" of no
// measurement, the mode list by engineering mode, the temperature label,
// the smoothing slider's exchange with output 1, the logging switch and its
// stored interval, and the warning thresholds and mounting offset against a
// protocol object whose frames are decoded as the sensor reads them
// (BuilderFixture, FrameSpy). Screenshots go to <build>/renders.
#include <QtTest>

#include "deadlockwatchdog.h"
#include "framespy.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "rangedisplay.h"
#include "rendersupport.h"
#include "settingsstore.h"
#include "settingsstorefile.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>

#include <memory>

namespace {

// Owns one rangeDisplay and reaches its child widgets by object name. The protocol pointer is only
// passed on to the display; the default null gives a display with no sensor behind it. Tests that
// use a Sensor declare it before the View, so the display is destroyed first and its pointer stays
// valid to the end.
struct View {
    explicit View(Pexa2310_RS232_Read *protocol = nullptr) : view(protocol) {}

    // Matches by object name and by type, and accepts subclasses: a bouncingDoubleSpinBox is found
    // as QDoubleSpinBox, and find<QWidget> serves for labels and sliders alike.
    template <class T>
    T *find(const char *name) const
    {
        T *w = view.findChild<T *>(QLatin1String(name));
        // A missing widget ends the whole run here, so callers use the result without a null
        // check.
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QLCDNumber *lcd() const { return find<QLCDNumber>("lcdNumber"); }
    QLabel *caption() const { return find<QLabel>("label"); }
    QComboBox *combo() const { return find<QComboBox>("comboShowRange"); }
    QSlider *slider() const { return find<QSlider>("aFilter"); }
    // Any output other than 1 selects output 2's widget; the same holds for temperature() and
    // range(). Callers pass 1 or 2.
    QDoubleSpinBox *threshold(int output) const
    {
        return find<QDoubleSpinBox>(output == 1 ? "doubleSpinBoxThresholdOutput1" : "doubleSpinBoxThresholdOutput2");
    }
    QRadioButton *temperature(int output) const
    {
        return find<QRadioButton>(output == 1 ? "radioButtonOut1Temperature" : "radioButtonOut2Temperature");
    }
    QRadioButton *range(int output) const
    {
        return find<QRadioButton>(output == 1 ? "radioButtonOut1Range" : "radioButtonOut2Range");
    }
    QSpinBox *mountingOffset() const { return find<QSpinBox>("spinBoxMountingOffset"); }
    QStringList items() const
    {
        QStringList list;
        for (int i = 0; i < combo()->count(); ++i)
            list << combo()->itemText(i);
        return list;
    }
    // Five values that differ in every decimal shown.
    void feed(double absolute = 3333.333)
    {
        // The order is six-port, combined, range, combined filtered, range filtered, as the rows
        // of modes_data() show. Only the third can be changed by the caller, because it is the one
        // that decides between a measurement and none.
        view.slotRangeDisplay(1111.111, 2222.222, absolute, 4444.444, 5555.555);
    }

    rangeDisplay view;
};

// A protocol object with its hand-offs decoded; firmware and connection set.
struct Sensor {
    // The minor number picks the command set under test: with 8 the display uses the legacy
    // threshold command, from 9 on the commands per output.
    Sensor(quint16 minor, bool connected)
    {
        fixture.setFirmware(1, minor, 3);
        fixture.setConnected(connected);
    }
    // Each call empties the spy, so a test sees just the requests handed over since its previous
    // call. An expected empty list therefore also proves that nothing was sent in between.
    QStringList sent()
    {
        QStringList list;
        for (const DecodedRequest &d : spy.take()) {
            // A frame that fails to decode gets a prefix that no expected string has, so the
            // comparison fails and its message shows the frame.
            if (d.status != simframe::Status::Ok)
                list << QStringLiteral("bad frame ") + d.describe();
            else
                list << d.describe();
        }
        return list;
    }
    buildertest::BuilderFixture fixture;
    // Must stay below fixture: members are built in declaration order, and the spy is constructed
    // from the fixture. Destruction runs the other way, so the spy goes first.
    FrameSpy spy{fixture};
};

QString hex16(int v)
{
    // Two's complement in exactly four digits, as the 16-bit fields of the decoded requests are
    // written: 1250 gives 04e2, -2000 gives f830.
    return QStringLiteral("%1").arg(quint16(qint16(v)), 4, 16, QLatin1Char('0'));
}

// Pixels of exactly one colour.
int pixels(const QImage &image, const QColor &colour)
{
    // The comparison is exact, so pixels blended at the edge of a digit do not count. The tests
    // therefore ask for more than 1000 pixels of a colour that must be there, and for zero of one
    // that must not.
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                ++n;
        }
    }
    return n;
}

// The normal digit colour, compared with the palette's WindowText and counted in the grabbed
// images.
const QColor Green(77, 235, 34);
const QColor Red(255, 0, 0);

// The order is part of the test: items() is compared with the whole list, and its first two
// entries are what remains with engineering mode off.
const QStringList engineeringItems = {
    "Show range filtered", "Show range", "Show range 7 digits", "Show range filtered 7 digits",
    "Show combined range", "Show combined range 7 digits", "Show combined range filtered",
    "Show combined range filtered 7 digits", "Show six-port range", "Show six-port range 4 digits",
};

} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists. Every test builds its own display, so what passes from one test to the next is the
// settings store, which init() empties.
class tst_rangedisplay : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before the first test. The signal spies keep arguments of types such as uint32_it
    // as QVariants, for which Qt must know the types by name.
    void initTestCase()
    {
        registerLinkMetaTypes();
    }

    void init()
    {
        // Runs before every test and every data row. Without it the interval of 42 stored by
        // logIntervalIsStored() would be read by the displays of later tests, and form() expects
        // 1. The temporary object writes its change out when it is destroyed at the end of the
        // statement.
        QSettings(pexaSettingsOrganisation(), QCoreApplication::applicationName()).clear();
    }

    void form()
    {
        // Created before the display so that warnings issued while the form is built and its slots
        // are connected by name are caught too; the last line of the test expects none.
        QtWarningGuard guard;
        View v;
        QCOMPARE(v.view.objectName(), QStringLiteral("rangeDisplay"));
        QCOMPARE(v.caption()->text(), QStringLiteral("range (mm)"));
        QCOMPARE(v.caption()->font().pointSize(), 40);
        QVERIFY(v.caption()->hasScaledContents());
        QCOMPARE(v.lcd()->digitCount(), 5);
        QVERIFY(v.lcd()->smallDecimalPoint());
        QCOMPARE(v.lcd()->segmentStyle(), QLCDNumber::Filled);
        QCOMPARE(v.lcd()->lineWidth(), 10);
        // The octal escapes are the two UTF-8 bytes of the degree sign, hence fromUtf8 here and
        // wherever a suffix is compared.
        QCOMPARE(v.find<QLabel>("label_temperature")->text(), QString::fromUtf8("... \302\260C"));
        QCOMPARE(v.find<QLabel>("label_temperature")->font().pointSize(), 16);
        // isHidden() asks whether the widget itself was hidden. The form is not shown in this
        // test, so isVisible() would be false for every child and prove nothing.
        QVERIFY(v.combo()->isHidden());
        QCOMPARE(v.items(), (QStringList{"Show range filtered", "Show range"}));
        QCOMPARE(v.combo()->currentText(), QStringLiteral("Show range filtered"));
        QCOMPARE(v.slider()->minimum(), 1);
        QCOMPARE(v.slider()->maximum(), 100);
        QCOMPARE(v.slider()->value(), 50);
        QCOMPARE(v.find<QLabel>("a_filterValue")->text(), QStringLiteral("Smoothing Filter 50%"));
        // The slider and its labels start disabled and wait for slotEnableRangeFilter().
        for (const char *name : {"aFilter", "a_filterValue", "labelStrong", "labelNone"})
            QVERIFY2(!v.find<QWidget>(name)->isEnabled(), name);
        QVERIFY(v.find<QGroupBox>("groupBoxThreshold")->isHidden());
        QCOMPARE(v.find<QGroupBox>("groupBoxThreshold")->title(),
                 QString::fromUtf8("Temperature [\302\260C] / Range [mm] Threshold"));
        QVERIFY(v.view.subWidgetVisible());
        QCOMPARE(v.find<QGroupBox>("groupBoxMountingOffset")->title(), QStringLiteral("Mounting Offset [mm]"));
        for (int output : {1, 2}) {
            QVERIFY(v.temperature(output)->isChecked());
            QVERIFY(!v.range(output)->isChecked());
            QCOMPARE(v.threshold(output)->suffix(), QString::fromUtf8("\302\260C"));
            QCOMPARE(v.threshold(output)->decimals(), 1);
            // This is the limit of the freshly built form; after a change back from range to
            // temperature, rangeThresholdWritten() expects -20 instead.
            QCOMPARE(v.threshold(output)->minimum(), -100.0);
            QCOMPARE(v.threshold(output)->minimumWidth(), 130);
            QCOMPARE(v.temperature(output)->parentWidget()->objectName(),
                     QStringLiteral("verticalLayoutGroupBoxOutput%1").arg(output));
        }
        QCOMPARE(v.threshold(1)->maximum(), 100.0);
        // inherits() compares the class name at run time, so this test needs no header of the spin
        // box classes.
        QVERIFY(v.threshold(1)->inherits("bouncingDoubleSpinBox"));
        QVERIFY(v.mountingOffset()->inherits("bouncingSpinBox"));
        QCOMPARE(v.mountingOffset()->maximum(), 20000);
        QCOMPARE(v.mountingOffset()->suffix(), QStringLiteral("mm"));
        auto *cycles = v.find<QSpinBox>("spinBoxLogAfterCycles");
        QCOMPARE(cycles->minimum(), 1);
        QCOMPARE(cycles->maximum(), 999999999);
        QCOMPARE(cycles->value(), 1);
        QCOMPARE(v.find<QPushButton>("loggingButton")->text(), QStringLiteral("Start Logging"));
        QCOMPARE(v.find<QLabel>("labelLogAfterCycles1")->text(), QStringLiteral("Log after"));
        QCOMPARE(v.find<QLabel>("labelLogAfterCycles2")->text(), QStringLiteral("cycles"));

        // The two signals, then the slots in their table's order (the log
        // interval through the text signal).
        const QMetaObject *meta = v.view.metaObject();
        QStringList methods;
        // Starting at methodOffset() leaves out what QWidget and QObject declare. The comparison
        // covers names, argument types and order, so adding, renaming or moving a signal or slot
        // of rangeDisplay means changing this list as well.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            methods << QString::fromLatin1(meta->method(i).methodSignature());
        QCOMPARE(methods, (QStringList{
            "signalActivateLogging(bool,uint32_it)", "signalRangeFilterChanged(sint32_it)",
            "slotRangeDisplay(double,double,double,double,double)",
            "slotRangeList(double,double,double,double,double,double)", "slotSetSixPort()",
            "slotSetSixPort7Digits()", "slotSetAbsolute()", "slotSetAbsolute7Digits()", "slotSetAbsoluteFiltered()",
            "slotSetAbsoluteFiltered7Digits()", "slotSetCombined()", "slotSetCombinedFiltered()",
            "slotSetCombinedFiltered7Digits()", "slotSetCombined7Digits()", "slotSetEngineeringMode(bool)",
            "slotEnableRangeFilter(bool_t)", "slotGetTempThldValues(saveLocation_t,sint16_t,sint16_t,sint16_t)",
            "slotGetMountingOffsetValue(saveLocation_t,uint32_t)",
            "slotGetRangeTemperatureWarningThresholdValues(saveLocation_t,uint8_it,uint8_it,float32_it)",
            "slotGetRangeTempThresholdSwitch(saveLocation_t,uint8_it,uint8_it)", "slotSetRangeFilter(float,uint32_t)",
            "on_loggingButton_clicked()", "on_aFilter_valueChanged(int)", "on_comboShowRange_currentTextChanged(QString)",
            "on_radioButtonOut1Temperature_released()", "on_radioButtonOut1Range_released()",
            "on_radioButtonOut2Temperature_released()", "on_radioButtonOut2Range_released()",
            "on_spinBoxMountingOffset_valueChanged(int)", "on_doubleSpinBoxThresholdOutput1_valueChanged(double)",
            "on_doubleSpinBoxThresholdOutput2_valueChanged(double)", "on_spinBoxLogAfterCycles_textChanged(QString)"}));
        QCOMPARE(guard.caught(), QStringList());
    }

    // Each item of the engineering list: caption, digits and the value shown.
    void modes_data()
    {
        // The rows expect 6 digits to go with one decimal and 7 with two, rounded and not cut:
        // 5555.555 is shown as 5555.6 or 5555.56. Each of the five fed values belongs to one pair
        // of rows, so a mode that reads the wrong argument fails.
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("digits");
        QTest::addColumn<double>("shown");
        QTest::newRow("six-port") << "Show six-port range" << "six-port range (mm)" << 6 << 1111.1;
        QTest::newRow("six-port 4 digits") << "Show six-port range 4 digits" << "six-port range (mm)" << 7 << 1111.11;
        QTest::newRow("combined") << "Show combined range" << "combined (mm)" << 6 << 2222.2;
        QTest::newRow("combined 7") << "Show combined range 7 digits" << "combined (mm)" << 7 << 2222.22;
        QTest::newRow("range") << "Show range" << "range (mm)" << 6 << 3333.3;
        QTest::newRow("range 7") << "Show range 7 digits" << "range (mm)" << 7 << 3333.33;
        QTest::newRow("combined filtered") << "Show combined range filtered" << "combined filtered (mm)" << 6 << 4444.4;
        QTest::newRow("combined filtered 7")
            << "Show combined range filtered 7 digits" << "combined filtered (mm)" << 7 << 4444.44;
        QTest::newRow("range filtered") << "Show range filtered" << "range filtered (mm)" << 6 << 5555.6;
        QTest::newRow("range filtered 7") << "Show range filtered 7 digits" << "range filtered (mm)" << 7 << 5555.56;
    }

    void modes()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, digits);
        QFETCH(double, shown);
        View v;
        v.view.slotSetEngineeringMode(true);
        // Away from the row's mode first, so that each row selects its own.
        v.combo()->setCurrentText(item == "Show range" ? QStringLiteral("Show six-port range")
                                                       : QStringLiteral("Show range"));
        v.combo()->setCurrentText(item);
        QCOMPARE(v.caption()->text(), caption);
        v.feed();
        QCOMPARE(v.lcd()->digitCount(), digits);
        QCOMPARE(v.lcd()->value(), shown);
        QCOMPARE(v.lcd()->palette().color(QPalette::WindowText), Green);

        // No measurement: red "8888" on 4 digits whatever the mode.
        v.feed(999000.0);
        QCOMPARE(v.lcd()->digitCount(), 4);
        QCOMPARE(v.lcd()->value(), 8888.0);
        // All three colour groups are checked because Qt picks one by the state of the window and
        // the widget; a colour set for the active group alone would be lost when the window loses
        // focus.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            QCOMPARE(v.lcd()->palette().color(g, QPalette::WindowText), QColor(Qt::red));
        // Just below it the mode's value and the normal palette again; the
        // range modes show its six whole digits and their decimals, uncut.
        v.feed(998999.9);
        const bool range = caption.startsWith("range (");
        // 998999.9 has six whole digits, so the range modes need 6 + 1 = 7 digits with one decimal
        // and 6 + 2 = 8 with two. The other modes still show their own four-digit values and keep
        // the row's digit count.
        QCOMPARE(v.lcd()->digitCount(), range ? 6 + (digits == 6 ? 1 : 2) : digits);
        // Compared with the palette of a new display, so the return from red must restore every
        // role and group, not just the digit colour.
        QCOMPARE(v.lcd()->palette(), View().lcd()->palette());
        if (range)
            QCOMPARE(v.lcd()->value(), digits == 6 ? 998999.9 : 998999.90);
    }

    // A stream that goes in and out of "no measurement" and past the mode's
    // digits: each record shows its own value, digit count and colour.
    void everyRecordShowsItsValueAndColour()
    {
        View v;
        v.view.slotSetAbsolute();
        const QPalette normal = v.lcd()->palette();
        // One record of the stream: the range fed in, then the digit count, value and colour
        // expected right after it.
        struct Step {
            double absolute;
            int digits;
            double shown;
            bool red;
        };
        // The order matters, since each step starts from the state the one before left. Two
        // records without a measurement follow each other; 123456.7 widens the read-out to 7
        // digits and 765.4 must bring it back to 6; the last pair goes into red and out again.
        const Step steps[] = {
            {1234.54, 6, 1234.5, false}, {999000.0, 4, 8888.0, true},   {1500000.0, 4, 8888.0, true},
            {2000.0, 6, 2000.0, false},  {123456.7, 7, 123456.7, false}, {765.4, 6, 765.4, false},
            {999000.0, 4, 8888.0, true}, {42.0, 6, 42.0, false},
        };
        for (const Step &s : steps) {
            v.view.slotRangeDisplay(1.0, 2.0, s.absolute, 3.0, 4.0);
            // Names the failing step: these checks sit in a loop, and QVERIFY2 prints this text
            // with the failure.
            const QByteArray at = QByteArray::number(s.absolute);
            QVERIFY2(v.lcd()->digitCount() == s.digits, at);
            QVERIFY2(v.lcd()->value() == s.shown, at);
            QVERIFY2(v.lcd()->palette().color(QPalette::WindowText) == (s.red ? QColor(Qt::red) : Green), at);
            if (!s.red)
                QVERIFY2(v.lcd()->palette() == normal, at);
        }
    }

    void unknownItemChangesNothing()
    {
        View v;
        // A mode other than the one after construction, so that a fall back to the default would
        // show in the caption.
        v.view.slotSetSixPort();
        // Item texts must match exactly: neither a different case nor a trailing blank selects a
        // mode.
        v.view.on_comboShowRange_currentTextChanged(QStringLiteral("show range"));
        v.view.on_comboShowRange_currentTextChanged(QStringLiteral("Show range "));
        QCOMPARE(v.caption()->text(), QStringLiteral("six-port range (mm)"));
    }

    // Before any item or mode slot is chosen the unfiltered range is shown, with one decimal. The
    // read-out follows the mode and not the text of the list, which form() finds at "Show range
    // filtered".
    void absoluteModeAfterConstruction()
    {
        View v;
        v.feed();
        QCOMPARE(v.lcd()->digitCount(), 6);
        QCOMPARE(v.lcd()->value(), 3333.3);
    }

    // On, then off: each time the smoothed range with 6 digits.
    void engineeringModeRefillsTheList()
    {
        View v;
        for (bool on : {true, false, true}) {
            // Leaves the filtered mode and the 6 digits before each switch, so that the checks
            // below prove that the switch itself sets both again.
            v.view.slotSetCombined7Digits();
            v.view.slotSetEngineeringMode(on);
            QCOMPARE(v.items(), on ? engineeringItems : QStringList(engineeringItems.mid(0, 2)));
            QCOMPARE(v.combo()->currentText(), QStringLiteral("Show range filtered"));
            QCOMPARE(v.caption()->text(), QStringLiteral("range filtered (mm)"));
            v.feed();
            QCOMPARE(v.lcd()->digitCount(), 6);
            QCOMPARE(v.lcd()->value(), 5555.6);
            // The list still selects after the refill.
            v.combo()->setCurrentText(QStringLiteral("Show range"));
            QCOMPARE(v.caption()->text(), QStringLiteral("range (mm)"));
        }
    }

    void temperatureLabel()
    {
        View v;
        // The temperature is the second argument and is rounded to one decimal: 23.46 gives 23.5.
        // The zero in -4.0 below must stay visible.
        v.view.slotRangeList(1, 23.46, 2, 3, 4, 5);
        QCOMPARE(v.find<QLabel>("label_temperature")->text(), QString::fromUtf8("23.5 \302\260C"));
        v.view.slotRangeList(1, -4.04, 2, 3, 4, 5);
        QCOMPARE(v.find<QLabel>("label_temperature")->text(), QString::fromUtf8("-4.0 \302\260C"));
    }

    void smoothingSliderToOutput1_data()
    {
        // Smoothing is 100 minus the slider position, so position 37 means 63 %. The start
        // position of 50 could not tell the two apart.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("smoothing");
        QTest::newRow("1") << 1 << 99;
        QTest::newRow("100") << 100 << 0;
        QTest::newRow("37") << 37 << 63;
    }

    void smoothingSliderToOutput1()
    {
        QFETCH(int, position);
        QFETCH(int, smoothing);
        View v;
        v.view.slotEnableRangeFilter(1);
        QSignalSpy spy(&v.view, &rangeDisplay::signalRangeFilterChanged);
        v.slider()->setValue(position);
        // One move must give exactly one signal, and it carries the smoothing, not the position;
        // the label shows the same number.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), smoothing);
        QCOMPARE(v.find<QLabel>("a_filterValue")->text(), QStringLiteral("Smoothing Filter %1%").arg(smoothing));
    }

    void smoothingFromOutput1()
    {
        View v;
        QSignalSpy spy(&v.view, &rangeDisplay::signalRangeFilterChanged);
        // The second argument is the output, and the display follows output 1 alone. The factor
        // becomes the slider position and the label its complement: 0.25 gives position 25 and 75
        // %. The 0.5 sent for outputs 2 and 3 below must leave both as they are.
        v.view.slotSetRangeFilter(0.25f, 1);
        QCOMPARE(v.slider()->value(), 25);
        QCOMPARE(v.find<QLabel>("a_filterValue")->text(), QStringLiteral("Smoothing Filter 75%"));
        v.view.slotSetRangeFilter(0.5f, 2);
        v.view.slotSetRangeFilter(0.5f, 3);
        QCOMPARE(v.slider()->value(), 25);
        QCOMPARE(v.find<QLabel>("a_filterValue")->text(), QStringLiteral("Smoothing Filter 75%"));
        // 0.994 x 100 + 0.5 = 99.9 cuts to 99; outside the slider it is clamped.
        v.view.slotSetRangeFilter(0.994f, 1);
        QCOMPARE(v.slider()->value(), 99);
        v.view.slotSetRangeFilter(1e30f, 1);
        QCOMPARE(v.slider()->value(), 100);
        // Converting NaN to an integer is undefined in C++, so it needs a defined result before
        // the conversion: the slider's minimum, shown as 99 %.
        v.view.slotSetRangeFilter(std::numeric_limits<float>::quiet_NaN(), 1);
        QCOMPARE(v.slider()->value(), 1);
        QCOMPARE(v.find<QLabel>("a_filterValue")->text(), QStringLiteral("Smoothing Filter 99%"));
        // Values that come from the sensor must not be announced as changes by the user, or each
        // read-back would come out again as a new setting.
        QCOMPARE(spy.count(), 0);
        // Signals left blocked after a read-back would make every later move of the slider silent.
        QVERIFY(!v.slider()->signalsBlocked());
    }

    void smoothingControlsFollowTheSingleTargetSwitch()
    {
        View v;
        // Any value other than 0 enables the controls. The order starts with 2 because they are
        // disabled at first, then tests switching off and on again.
        for (bool_t enable : {bool_t(2), bool_t(0), bool_t(1)}) {
            v.view.slotEnableRangeFilter(enable);
            for (const char *name : {"aFilter", "a_filterValue", "labelStrong", "labelNone"})
                QCOMPARE(v.find<QWidget>(name)->isEnabled(), enable != 0);
        }
    }

    void loggingSwitch()
    {
        View v;
        auto *button = v.find<QPushButton>("loggingButton");
        auto *cycles = v.find<QSpinBox>("spinBoxLogAfterCycles");
        // Set before the spy and the first click: the interval travels with the signal, and the
        // box is locked while logging runs.
        cycles->setValue(25);
        QSignalSpy spy(&v.view, &rangeDisplay::signalActivateLogging);
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Stop Logging"));
        QVERIFY(!cycles->isEnabled());
        button->click();
        QCOMPARE(button->text(), QStringLiteral("Start Logging"));
        QVERIFY(cycles->isEnabled());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0), (QList<QVariant>{true, QVariant::fromValue(uint32_it(25))}));
        // Stopping sends the interval too, unchanged, with false as the first argument.
        QCOMPARE(spy.at(1), (QList<QVariant>{false, QVariant::fromValue(uint32_it(25))}));
    }

    void logIntervalIsStored()
    {
        {
            // The inner block destroys this display before the next one is built, so the second
            // can have the value only from the store.
            View v;
            v.find<QSpinBox>("spinBoxLogAfterCycles")->setValue(42);
            // Synced at once: another store object sees it.
            QSettings store(pexaSettingsOrganisation(), QCoreApplication::applicationName());
            QCOMPARE(store.value("LogAfterCycles").toString(), QStringLiteral("42"));
        }
        View again;
        QCOMPARE(again.find<QSpinBox>("spinBoxLogAfterCycles")->value(), 42);
    }

    void storedIntervalThatIsNoNumber()
    {
        // Must come before the display is built, which takes the stored interval over during
        // construction. Text that is not a number gives the default of 1.
        QSettings(pexaSettingsOrganisation(), QCoreApplication::applicationName()).setValue("LogAfterCycles", "many");
        View v;
        QCOMPARE(v.find<QSpinBox>("spinBoxLogAfterCycles")->value(), 1);
    }

    // A store that cannot be read (a damaged typed value beside the key): the
    // default stands, and a change is not written into it.
    void unreadableStoreGivesTheDefault()
    {
        // The interval's own entry is well formed; only the entry beside it is damaged. The test
        // expects 1 and not 7, so one unreadable entry makes the display pass over the whole
        // store.
        const QByteArray file = "[General]\nLogAfterCycles=7\nUnitRange=" + SettingsStoreFile::damagedList() + "\n";
        const SettingsStoreFile stored(file);
        QVERIFY(stored.written());
        // The expectation must be set before the message comes, and Qt Test fails the test if it
        // never does. One is needed for the reading during construction and another for the
        // attempt to store 42.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds a typed value")));
        View v;
        QCOMPARE(v.find<QSpinBox>("spinBoxLogAfterCycles")->value(), 1);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds a typed value")));
        v.find<QSpinBox>("spinBoxLogAfterCycles")->setValue(42);
        // Compared byte for byte, so the damaged entry must survive as well.
        QCOMPARE(stored.content(), file);
    }

    void radioButtonsByFirmware_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<bool>("enabled");
        // The choice between temperature and range needs firmware 1.009 or later. The row with 10
        // shows that the minor number is compared as a number: as text, "10" would sort before
        // "9".
        QTest::newRow("1.008") << 8 << false;
        QTest::newRow("1.009") << 9 << true;
        QTest::newRow("1.010") << 10 << true;
    }

    void radioButtonsByFirmware()
    {
        QFETCH(int, minor);
        QFETCH(bool, enabled);
        Sensor s(quint16(minor), true);
        View v(&s.fixture.link());
        v.view.showRangeDisplay(true);
        QVERIFY(!v.find<QGroupBox>("groupBoxThreshold")->isHidden());
        for (int output : {1, 2}) {
            QCOMPARE(v.temperature(output)->isEnabled(), enabled);
            QCOMPARE(v.range(output)->isEnabled(), enabled);
            // On old firmware the buttons are disabled but stay checkable, because read-backs
            // still set them.
            QVERIFY(v.temperature(output)->isCheckable());
        }
        v.view.showRangeDisplay(false);
        QVERIFY(v.find<QGroupBox>("groupBoxThreshold")->isHidden());
        v.view.setSubWidgetVisible(false);
        QVERIFY(!v.view.subWidgetVisible());
        v.view.setSubWidgetVisible(true);
        QVERIFY(v.view.subWidgetVisible());
        // Showing and hiding the controls sends no request by itself, even when connected.
        QCOMPARE(s.sent(), QStringList());
    }

    // Temperature thresholds in hundredths, cut toward zero.
    void temperatureThresholdWritten_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<int>("hundredths");
        QTest::newRow("12.5") << 12.5 << 1250;
        QTest::newRow("-20") << -20.0 << -2000;
        QTest::newRow("12.3") << 12.3 << 1230;
        // In binary, 2.3 x 100 comes out just below 230, and a plain cut of the product would give
        // 229. This row and its negative twin expect the value that the user typed.
        QTest::newRow("2.3") << 2.3 << 230;
        QTest::newRow("-2.3") << -2.3 << -230;
        QTest::newRow("100") << 100.0 << 10000;
    }

    void temperatureThresholdWritten()
    {
        QFETCH(double, degrees);
        QFETCH(int, hundredths);
        for (int output : {1, 2}) {
            // A new sensor and display for each output, so that the second pass starts from the
            // same state as the first.
            Sensor s(9, true);
            View v(&s.fixture.link());
            v.view.showRangeDisplay(true);
            v.threshold(output)->setValue(degrees);
            const QString n = QString::number(output).rightJustified(2, '0');
            // The output's mode is written first, then the threshold, and last the mode is asked
            // for. With 12.5 on output 2 the list is "D5 0709 000200", "D5 070a 000204e2" and "D4
            // 0709 0002".
            QCOMPARE(s.sent(), (QStringList{"D5 0709 00" + n + "00", "D5 070a 00" + n + hex16(hundredths),
                                            "D4 0709 00" + n}));
        }
        // Firmware 1.008: both boxes' values in the legacy command, output 3 as 0.
        Sensor old(8, true);
        View v(&old.fixture.link());
        v.view.showRangeDisplay(true);
        // Gives the boxes 4.5 and -1.5 degrees as if read from the sensor, which must send
        // nothing. The legacy command carries both thresholds at once, so the write below has to
        // repeat output 1's 450. For 12.5 that makes "D5 0707 0001c204e20000".
        v.view.slotGetTempThldValues(saveLocation_t(0), 450, -150, 0);
        QCOMPARE(old.sent(), QStringList());
        v.threshold(2)->setValue(degrees);
        QCOMPARE(old.sent(), (QStringList{"D5 0707 00" + hex16(450) + hex16(hundredths) + "0000", "D4 0707 00"}));
        if (qAbs(degrees) > 20)
            return;   // output 1's box holds -20 to 100
        // The opposite sign keeps the two fields different, so swapped outputs would show. The row
        // with 100 has returned by now, since -100 would be clamped to -20.
        v.threshold(1)->setValue(-degrees);
        QCOMPARE(old.sent(),
                 (QStringList{"D5 0707 00" + hex16(-hundredths) + hex16(hundredths) + "0000", "D4 0707 00"}));
    }

    void rangeThresholdWritten()
    {
        Sensor s(9, true);
        View v(&s.fixture.link());
        v.view.showRangeDisplay(true);
        // click() and not setChecked(): the display's slots listen for the released signal, which
        // a change made by program does not emit.
        v.range(2)->click();
        QVERIFY(v.range(2)->isChecked());
        // The change to range writes the mode and then asks for that output's range threshold. No
        // threshold is written, as the number in the box still belongs to the other unit.
        QCOMPARE(s.sent(), (QStringList{"D5 0709 000201", "D4 070b 0002"}));
        QCOMPARE(v.threshold(2)->suffix(), QStringLiteral("mm"));
        QCOMPARE(v.threshold(2)->decimals(), 0);
        QCOMPARE(v.threshold(2)->maximum(), 20000.0);
        QCOMPARE(v.threshold(2)->minimumWidth(), 130);
        v.threshold(2)->setValue(1500);
        // 1.5 m as tenths of a millimetre: 15000 = 3a98h.
        QCOMPARE(s.sent(), (QStringList{"D5 0709 000201", "D5 070b 000200003a98", "D4 0709 0002"}));
        // Back to temperature: the box clamps to 100 degC without a write.
        v.temperature(2)->click();
        // The limit falls from 20000 to 100, which changes the box's 1500 on its own. That change
        // must stay silent, or the sensor would get a threshold of 100 degrees that nobody
        // entered.
        QCOMPARE(s.sent(), (QStringList{"D5 0709 000200", "D4 070a 0002"}));
        QCOMPARE(v.threshold(2)->value(), 100.0);
        QCOMPARE(v.threshold(2)->suffix(), QString::fromUtf8("\302\260C"));
        QCOMPARE(v.threshold(2)->minimum(), -20.0);
        QCOMPARE(v.threshold(2)->singleStep(), 0.1);
    }

    void notConnectedSendsNothing()
    {
        // Both command sets are tried, since the legacy command and the commands per output are
        // separate ways to send.
        for (quint16 minor : {quint16(8), quint16(9)}) {
            Sensor s(minor, false);
            View v(&s.fixture.link());
            v.view.showRangeDisplay(true);
            v.threshold(1)->setValue(33.3);
            v.threshold(2)->setValue(-3.3);
            v.range(1)->click();
            v.temperature(1)->click();
            v.mountingOffset()->setValue(777);
            QCOMPARE(s.sent(), QStringList());
            // The entry stays in the box although nothing was sent.
            QCOMPARE(v.mountingOffset()->value(), 777);
        }
        // With no protocol object at all, entries and read-backs must still work. The switch read
        // back below would send a request if a sensor were connected; here it only moves the
        // button.
        View none(nullptr);
        none.view.showRangeDisplay(true);
        none.threshold(1)->setValue(5);
        none.mountingOffset()->setValue(5);
        none.view.slotGetRangeTempThresholdSwitch(saveLocation_t(0), 1, 1);
        QVERIFY(none.range(1)->isChecked());
    }

    void readBacks()
    {
        Sensor s(9, true);
        View v(&s.fixture.link());
        v.view.showRangeDisplay(true);
        // Counts the changes that output 1's box announces during the whole test. Every change
        // below comes from a read-back, so the count must still be 0 at the end; an announced
        // change would be written to the sensor again.
        QSignalSpy box1(v.threshold(1), qOverload<double>(&QDoubleSpinBox::valueChanged));

        // A range value while the temperature button is checked: unchanged.
        v.view.slotGetRangeTemperatureWarningThresholdValues(saveLocation_t(0), 1, 1, 1.5f);
        QCOMPARE(v.threshold(1)->value(), 0.0);
        QCOMPARE(v.threshold(1)->suffix(), QString::fromUtf8("\302\260C"));
        // A temperature value with it checked: shown.
        v.view.slotGetRangeTemperatureWarningThresholdValues(saveLocation_t(0), 1, 0, 12.5f);
        QCOMPARE(v.threshold(1)->value(), 12.5);

        // The warning mode read back: the button and the matching request.
        v.view.slotGetRangeTempThresholdSwitch(saveLocation_t(0), 1, 1);
        QVERIFY(v.range(1)->isChecked());
        QCOMPARE(s.sent(), QStringList{"D4 070b 0001"});
        // Now that the range button is checked the same value is accepted, and 1.5 m appears as
        // 1500 mm.
        v.view.slotGetRangeTemperatureWarningThresholdValues(saveLocation_t(0), 1, 1, 1.5f);
        QCOMPARE(v.threshold(1)->value(), 1500.0);
        QCOMPARE(v.threshold(1)->suffix(), QStringLiteral("mm"));
        // Now a temperature value is the one left alone.
        v.view.slotGetRangeTemperatureWarningThresholdValues(saveLocation_t(0), 1, 0, 40.0f);
        QCOMPARE(v.threshold(1)->value(), 1500.0);
        v.view.slotGetRangeTempThresholdSwitch(saveLocation_t(0), 2, 0);
        QVERIFY(v.temperature(2)->isChecked());
        QCOMPARE(s.sent(), QStringList{"D4 070a 0002"});

        // Other outputs and modes are ignored.
        for (uint8_it output : {uint8_it(0), uint8_it(3), uint8_it(255)}) {
            v.view.slotGetRangeTempThresholdSwitch(saveLocation_t(0), output, 0);
            v.view.slotGetRangeTemperatureWarningThresholdValues(saveLocation_t(0), output, 0, 7.0f);
        }
        v.view.slotGetRangeTempThresholdSwitch(saveLocation_t(0), 1, 2);
        v.view.slotGetRangeTemperatureWarningThresholdValues(saveLocation_t(0), 1, 2, 7.0f);
        QVERIFY(v.range(1)->isChecked());
        QCOMPARE(v.threshold(1)->value(), 1500.0);
        QCOMPARE(v.threshold(2)->value(), 0.0);

        // The legacy pair: both temperature buttons, both boxes in degrees.
        v.view.slotGetTempThldValues(saveLocation_t(0), 1234, -2000, 999);
        QVERIFY(v.temperature(1)->isChecked());
        QCOMPARE(v.threshold(1)->value(), 12.3);   // one decimal shown
        QCOMPARE(v.threshold(2)->value(), -20.0);
        QCOMPARE(v.threshold(1)->suffix(), QString::fromUtf8("\302\260C"));

        QCOMPARE(s.sent(), QStringList());
        QCOMPARE(box1.count(), 0);
        QVERIFY(!v.threshold(1)->signalsBlocked());
        QVERIFY(!v.threshold(2)->signalsBlocked());
    }

    void mountingOffset()
    {
        Sensor s(9, true);
        View v(&s.fixture.link());
        v.mountingOffset()->setValue(1234);
        // The offset goes out in whole millimetres as a 32-bit field, 1234 = 4d2h, and is then
        // asked for again.
        QCOMPARE(s.sent(), (QStringList{"D5 0506 000004d2", "D4 0506"}));
        // Read-backs are shown, never sent: above the maximum it is clamped.
        v.view.slotGetMountingOffsetValue(saveLocation_t(0), 25000);
        QCOMPARE(v.mountingOffset()->value(), 20000);
        // As a signed integer this value would be -1 and end at the low end of the box. It must be
        // limited while it is still unsigned to give 20000.
        v.view.slotGetMountingOffsetValue(saveLocation_t(0), 0xFFFFFFFFu);
        QCOMPARE(v.mountingOffset()->value(), 20000);
        v.view.slotGetMountingOffsetValue(saveLocation_t(0), 300);
        QCOMPARE(v.mountingOffset()->value(), 300);
        QCOMPARE(s.sent(), QStringList());
        QVERIFY(!v.mountingOffset()->signalsBlocked());
    }

    // Every routine that takes the lock, some through others (the mode list,
    // the engineering switch): all finish (the watchdog ends the test
    // otherwise).
    void lockIsNeverTakenTwice()
    {
        // Declared first and so destroyed last: the destructors of the display and the sensor are
        // watched as well.
        DeadlockWatchdog watchdog(20, "the range display");
        Sensor s(9, true);
        View v(&s.fixture.link());
        v.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.view));
        for (bool on : {true, false, true}) {
            v.view.slotSetEngineeringMode(on);
            for (int i = 0; i < v.combo()->count(); ++i) {
                // Each new index runs the text slot, which in turn sets the mode; the two records
                // after it take both the normal and the red path.
                v.combo()->setCurrentIndex(i);
                v.feed();
                v.feed(999000.0);
            }
        }
        // Calls the mode slots directly, without the list. The order counts: the last one,
        // combined with 7 digits, is what the caption and digit count are checked against at the
        // end.
        for (void (rangeDisplay::*select)() :
             {&rangeDisplay::slotSetSixPort, &rangeDisplay::slotSetSixPort7Digits, &rangeDisplay::slotSetAbsolute,
              &rangeDisplay::slotSetAbsolute7Digits, &rangeDisplay::slotSetAbsoluteFiltered,
              &rangeDisplay::slotSetAbsoluteFiltered7Digits, &rangeDisplay::slotSetCombined,
              &rangeDisplay::slotSetCombinedFiltered, &rangeDisplay::slotSetCombinedFiltered7Digits,
              &rangeDisplay::slotSetCombined7Digits}) {
            (v.view.*select)();
            v.feed();
        }
        v.view.slotRangeList(0, 20, 0, 0, 0, 0);
        v.view.showRangeDisplay(true);
        v.threshold(1)->setValue(12.5);
        // Switches output 1 to range first; otherwise the 1.5 m on the next line would be dropped
        // and the box would not end at 1500.
        v.view.slotGetRangeTempThresholdSwitch(saveLocation_t(0), 1, 1);
        v.view.slotGetRangeTemperatureWarningThresholdValues(saveLocation_t(0), 1, 1, 1.5f);
        v.view.slotGetMountingOffsetValue(saveLocation_t(0), 100);
        QCoreApplication::processEvents();
        QCOMPARE(v.caption()->text(), QStringLiteral("combined (mm)"));
        QCOMPARE(v.lcd()->digitCount(), 7);
        QCOMPARE(v.threshold(1)->value(), 1500.0);
    }

    void screenshots()
    {
        {
            // As the 8630 group shows it before any range list came.
            View empty;
            empty.view.resize(1100, 560);
            empty.view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&empty.view));
            const QImage image = empty.view.grab().toImage();
            QVERIFY(!rendersupport::savePng(image, QStringLiteral("rangedisplay_empty")).isEmpty());
            // Digits are already lit in the normal green before any value arrives; on failure the
            // count found is printed.
            QVERIFY2(pixels(image, Green) > 1000, qPrintable(QString::number(pixels(image, Green))));
        }
        Sensor s(9, true);
        View v(&s.fixture.link());
        v.view.resize(1100, 560);
        v.view.showRangeDisplay(true);
        v.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v.view));
        v.view.slotRangeList(-48, 31.25, 0, 0, 0, 0);
        // The display is still in the mode it has after construction, so the third value,
        // 1234.5678, is the one in the picture.
        v.view.slotRangeDisplay(1, 2, 1234.5678, 4, 1234.4);
        QVERIFY(!rendersupport::saveGrab(v.view, QStringLiteral("rangedisplay_value")).isEmpty());
        const QImage normal = v.view.grab().toImage();
        v.view.slotRangeDisplay(1, 2, 999000, 4, 5);
        const QImage none = v.view.grab().toImage();
        QVERIFY(!rendersupport::savePng(none, QStringLiteral("rangedisplay_no_measurement")).isEmpty());
        // Green digits on black, or red ones.
        QVERIFY2(pixels(normal, Green) > 1000, qPrintable(QString::number(pixels(normal, Green))));
        // Counted over the whole widget and not just the read-out: no other control in the picture
        // may use this exact red, nor the exact green in the check at the end.
        QCOMPARE(pixels(normal, Red), 0);
        QVERIFY2(pixels(none, Red) > 1000, qPrintable(QString::number(pixels(none, Red))));
        QCOMPARE(pixels(none, Green), 0);
    }
};

// Supplies main() with an application object that widgets need. The class is declared in a source
// file, so the moc output for its Q_OBJECT has to be included below it.
QTEST_MAIN(tst_rangedisplay)
#include "tst_rangedisplay.moc"
