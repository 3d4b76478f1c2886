// The speed tab fed as the main window feeds it: output 1's capped count and
// list of a record built in the test. The strongest target's speed on the
// gauge, the top speed on the LCD, the gauge range from output 1's velocity
// window, unit changes, the form, and screenshots (<build>/renders).
#include <QtTest>

#include "analogspeedmeasurement.h"
#include "manometer.h"
#include "qtwarningguard.h"
#include "recordbuilder.h"
#include "rendersupport.h"

#include <QGridLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(std::vector<tp_target_list_t>)

namespace {

struct Tab {
    analogSpeedMeasurement tab;
    ManoMeter *gauge = tab.findChild<ManoMeter *>(QStringLiteral("tachometer"));
    QLCDNumber *lcd = tab.findChild<QLCDNumber *>(QStringLiteral("tachoLCD"));
    QLabel *unit = tab.findChild<QLabel *>(QStringLiteral("label_velocityUnit"));

    // As Pexa2310_main::showOutput1Targets hands a record over.
    void feed(processedData_t &record)
    {
        tab.setNewSpeedValue(viewkit::nrOfOutputTargets(record, 1), viewkit::outputTargetList(record, 1));
    }
    void feed(const std::vector<tp_target_list_t> &targets)
    {
        std::unique_ptr<processedData_t> record = RecordBuilder().outputTargets(1, targets).build();
        feed(*record);
    }
};

unitParameter units(double factor, const QString &text)
{
    unitParameter u;
    u.factorVelocity = factor;
    u.unitVelocity = text;
    return u;
}

} // namespace

class tst_analogspeedmeasurement : public QObject
{
    Q_OBJECT
private slots:
    void form()
    {
        QtWarningGuard guard;
        Tab t;
        QVERIFY(t.gauge && t.lcd && t.unit);
        QCOMPARE(t.tab.objectName(), QStringLiteral("analogSpeedMeasurement"));
        QCOMPARE(t.tab.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(t.gauge->minimum(), 0.0);
        QCOMPARE(t.gauge->maximum(), 240.0);
        QCOMPARE(t.gauge->nominal(), 30.0);
        QCOMPARE(t.gauge->critical(), 30.0);
        QCOMPARE(t.lcd->digitCount(), 5);
        QCOMPARE(t.unit->text(), QStringLiteral("km/h"));
        auto *reset = t.tab.findChild<QPushButton *>(QStringLiteral("buttonResetTacho"));
        QVERIFY(reset);
        QCOMPARE(reset->text(), QStringLiteral("Reset"));
        QCOMPARE(reset->font().pointSize(), 10);
        const std::pair<const char *, const char *> captions[] = {
            {"label_19", "Actual speed"}, {"label_20", "Top Speed"}, {"label_21", "Output 1"}};
        for (const auto &c : captions) {
            auto *label = t.tab.findChild<QLabel *>(QLatin1String(c.first));
            QVERIFY2(label, c.first);
            QCOMPARE(label->text(), QLatin1String(c.second));
            QCOMPARE(label->font().pointSize(), 17);
            QVERIFY(label->font().bold());
            QCOMPARE(label->alignment(), Qt::AlignCenter);
        }
        QVERIFY(t.tab.findChild<QGridLayout *>(QStringLiteral("gridLayout")));
        QVERIFY(t.tab.findChild<QGridLayout *>(QStringLiteral("gridLayout_2")));
        QCOMPARE(guard.caught(), QStringList());
    }

    // Speed of the strongest target in km/h (factor 3.6), always positive.
    void strongestTargetSpeed_data()
    {
        QTest::addColumn<std::vector<tp_target_list_t>>("targets");
        QTest::addColumn<double>("speed");
        QTest::newRow("the strongest of three")
            << std::vector<tp_target_list_t>{target(10, 1, 5), target(-20, 2, 30), target(40, 3, 29.9f)} << 72.0;
        QTest::newRow("a tie takes the first")
            << std::vector<tp_target_list_t>{target(10, 1, 20), target(30, 2, 20)} << 36.0;
        QTest::newRow("all signals 0 or below take target 0")
            << std::vector<tp_target_list_t>{target(5, 1, 0), target(-7, 2, -3), target(9, 3, -1)} << 18.0;
        QTest::newRow("a receding target shows a positive speed")
            << std::vector<tp_target_list_t>{target(-12.5f, 1, 10)} << 45.0;
        QTest::newRow("the last of 30")
            << [] {
                   std::vector<tp_target_list_t> v(30, target(1, 1, 1));
                   v[29] = target(25, 1, 2);
                   return v;
               }() << 90.0;
    }

    void strongestTargetSpeed()
    {
        QFETCH(std::vector<tp_target_list_t>, targets);
        QFETCH(double, speed);
        Tab t;
        t.feed(targets);
        QCOMPARE(t.gauge->value(), speed);
        QCOMPARE(t.lcd->value(), speed);
    }

    void emptyListKeepsTheTopSpeed()
    {
        Tab t;
        t.feed({target(20, 1, 10)});
        QCOMPARE(t.gauge->value(), 72.0);
        QCOMPARE(t.lcd->value(), 72.0);
        t.feed(std::vector<tp_target_list_t>{});
        QCOMPARE(t.gauge->value(), 0.0);
        QCOMPARE(t.lcd->value(), 72.0);
        // Slower: needle only; faster: the new top speed.
        t.feed({target(10, 1, 10)});
        QCOMPARE(t.gauge->value(), 36.0);
        QCOMPARE(t.lcd->value(), 72.0);
        t.feed({target(-30, 1, 10)});
        QCOMPARE(t.gauge->value(), 108.0);
        QCOMPARE(t.lcd->value(), 108.0);

        // Reset: needle, LCD and top speed.
        t.tab.findChild<QPushButton *>(QStringLiteral("buttonResetTacho"))->click();
        QCOMPARE(t.gauge->value(), 0.0);
        QCOMPARE(t.lcd->value(), 0.0);
        t.feed({target(5, 1, 10)});
        QCOMPARE(t.lcd->value(), 18.0);
    }

    // The top speed's read-out holds the whole number for the fastest target
    // a record can carry (32-bit millimetres per second: 2147483.647 m/s) in
    // each unit: the sign, the whole part and a decimal fit, so the read-out
    // neither turns it into an exponent nor cuts it.
    void topSpeedShownWhole_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("m/s") << 1.0;
        QTest::newRow("km/h") << 3.6;
        QTest::newRow("mph") << 2.23694;
    }

    void topSpeedShownWhole()
    {
        QFETCH(double, factor);
        Tab t;
        t.tab.slotReceiveUnitParameters(units(factor, QStringLiteral("x")));
        const float fastest = -2147483.647f;
        t.feed({target(fastest, 1, 10)});
        const double speed = double(float(std::fabs(double(fastest) * factor)));
        QCOMPARE(t.lcd->value(), speed);
        const QString text = QString::number(speed, 'f', 1);
        QVERIFY2(t.lcd->digitCount() >= text.size(),
                 qPrintable(QStringLiteral("%1 on %2 digits").arg(text).arg(t.lcd->digitCount())));
    }

    // A hostile count: 40 targets announced, a list of exactly 30 on the
    // heap (inside a processedData_t an overrun would go unseen by ASan).
    void countAbove30ReadsThirty()
    {
        Tab t;
        std::unique_ptr<tp_target_list_t[]> list(new tp_target_list_t[30]);
        for (int i = 0; i < 30; ++i)
            list[i] = target(float(i), 1, float(i));
        t.tab.setNewSpeedValue(40, list.get());
        QCOMPARE(t.gauge->value(), double(float(29 * 3.6)));

        // The main window's own cap: a record whose count says 40.
        std::unique_ptr<processedData_t> record = RecordBuilder().outputCount(1, 40).build();
        QCOMPARE(viewkit::nrOfOutputTargets(*record, 1), 30u);
    }

    void velocityWindowSetsTheRange()
    {
        Tab t;
        t.tab.slotConfigureTachometer(0, 70);
        QCOMPARE(t.gauge->minimum(), 0.0);
        QCOMPARE(t.gauge->maximum(), 252.0);
        QCOMPARE(t.gauge->scaleMinimum(), 0.0);
        QCOMPARE(t.gauge->scaleMaximum(), 280.0);
        QCOMPARE(t.gauge->nominal(), 75.6);
        QCOMPARE(t.gauge->critical(), 176.4);

        // A window wholly above the current maximum: the minimum write is
        // refused, the maximum taken, so the old minimum stays.
        t.tab.slotConfigureTachometer(100, 150);
        QCOMPARE(t.gauge->minimum(), 0.0);
        QCOMPARE(t.gauge->maximum(), 540.0);
        QCOMPARE(t.gauge->nominal(), 414.0);
        QCOMPARE(t.gauge->critical(), 486.0);
    }

    void unitChangeRescalesAndResets()
    {
        Tab t;
        t.tab.slotConfigureTachometer(0, 70);
        t.feed({target(20, 1, 10)});
        QCOMPARE(t.lcd->value(), 72.0);

        t.tab.slotReceiveUnitParameters(units(1.0, QStringLiteral("m/s")));
        QCOMPARE(t.gauge->minimum(), 0.0);
        QCOMPARE(t.gauge->maximum(), 70.0);
        QCOMPARE(t.gauge->scaleMaximum(), 80.0);
        QCOMPARE(t.gauge->nominal(), 21.0);
        QCOMPARE(t.gauge->critical(), 49.0);
        QCOMPARE(t.gauge->value(), 0.0);
        QCOMPARE(t.lcd->value(), 0.0);
        QCOMPARE(t.unit->text(), QStringLiteral("m/s"));

        // From now on in m/s; the top speed starts again.
        t.feed({target(12, 1, 10)});
        QCOMPARE(t.gauge->value(), 12.0);
        QCOMPARE(t.lcd->value(), 12.0);
        t.tab.slotConfigureTachometer(0, 50);
        QCOMPARE(t.gauge->maximum(), 50.0);
    }

    // Unit texts can come from parameter files: shown as they are.
    void unitTextIsPlainText()
    {
        Tab t;
        t.tab.slotReceiveUnitParameters(units(3.6, QStringLiteral("<b>km/h</b>")));
        QCOMPARE(t.unit->textFormat(), Qt::PlainText);
        QCOMPARE(t.unit->text(), QStringLiteral("<b>km/h</b>"));
    }

    void screenshots()
    {
        Tab t;
        t.tab.resize(760, 480);
        t.tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t.tab));
        QVERIFY(!rendersupport::saveGrab(t.tab, "speedtab_empty").isEmpty());
        t.tab.slotConfigureTachometer(0, 70);
        t.feed({target(-41.5f, 12, 40), target(12, 3, 20)});
        t.feed({target(23, 12, 40)});
        QCOMPARE(t.lcd->value(), double(float(41.5 * 3.6)));
        QVERIFY(!rendersupport::saveGrab(t.tab, "speedtab_targets").isEmpty());
    }
};

QTEST_MAIN(tst_analogspeedmeasurement)
#include "tst_analogspeedmeasurement.moc"
