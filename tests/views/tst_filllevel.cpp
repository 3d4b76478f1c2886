// The fill-level view: the strongest target of output 1's list as the
// distance, the level between min and max on the read-out and the bar, the
// chunk colour against the warning distance, the clamps of the three limit
// boxes by product, output 1's range window taken over, the unit rescale that
// emits nothing, and a count larger than the list. Records are built field by
// field (RecordBuilder); screenshots go to <build>/renders.
#include <QtTest>

#include "fill_level.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "recordbuilder.h"
#include "rendersupport.h"

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QProgressBar>

#include <memory>
#include <vector>

namespace {

const QString red = QStringLiteral(" QProgressBar::chunk {     background-color: red; }");
const QString green = QStringLiteral(" QProgressBar::chunk {     background-color: green; }");

struct View {
    template <class T>
    T *find(const char *name) const
    {
        T *w = view.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QDoubleSpinBox *min() const { return find<QDoubleSpinBox>("doubleSpinBox_min"); }
    QDoubleSpinBox *max() const { return find<QDoubleSpinBox>("doubleSpinBox_max"); }
    QDoubleSpinBox *critical() const { return find<QDoubleSpinBox>("doubleSpinBox_critical"); }
    QProgressBar *bar() const { return find<QProgressBar>("progressBarFillLevel"); }
    QLCDNumber *distance() const { return find<QLCDNumber>("lcdNumber_FillLevelMeter"); }
    QLCDNumber *percentage() const { return find<QLCDNumber>("lcdNumber_FillLevelPercentage"); }
    QLabel *unit() const { return find<QLabel>("label_unitRange"); }

    // What an LCD shows: the digits it was given.
    static QString shown(const QLCDNumber *lcd) { return QString::number(lcd->value(), 'f', 3); }

    // Output 1's list of a record built from targets, handed over as the main window does.
    void feed(const std::vector<tp_target_list_t> &targets)
    {
        RecordBuilder b;
        b.outputTargets(1, targets);
        std::unique_ptr<processedData_t> record = b.build();
        view.setFillLevel(record->nrOfOutputTargets[0], record->outputTargetList[0]);
    }
    void feedDistance(float range) { feed({target(0, range, 20)}); }

    // min, max and critical set as a user would, in an order that keeps each in place.
    void setLimits(double lo, double hi, double warning)
    {
        max()->setValue(hi);
        min()->setValue(lo);
        critical()->setValue(warning);
    }

    fill_level view;
};

// The level by the formula, computed here: 100 - (d - min) / (max - min) x 100, within 0..100.
double referenceLevel(double d, double min, double max)
{
    const double level = 100.0 - (d - min) / (max - min) * 100.0;
    return level > 100 ? 100 : level < 0 ? 0 : level;
}

} // namespace

class tst_filllevel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        m_guard.reset(new QtWarningGuard);
    }

    void cleanupTestCase()
    {
        QVERIFY2(m_guard->caught().isEmpty(), qPrintable(m_guard->caught().join(QLatin1Char('\n'))));
    }

    void formAsBuilt()
    {
        View v;
        QCOMPARE(v.view.objectName(), QStringLiteral("fill_level"));
        QCOMPARE(v.bar()->minimum(), 0);
        QCOMPARE(v.bar()->maximum(), 1000);
        QCOMPARE(v.bar()->orientation(), Qt::Vertical);
        QVERIFY(!v.bar()->isTextVisible());
        QCOMPARE(v.min()->maximum(), 35.0);
        QCOMPARE(v.max()->maximum(), 40.0);
        QCOMPARE(v.max()->value(), 40.0);
        QCOMPARE(v.critical()->value(), 3.0);
        for (QDoubleSpinBox *box : {v.min(), v.max(), v.critical()}) {
            QCOMPARE(box->decimals(), 1);
            QCOMPARE(box->suffix(), QStringLiteral(" m"));
            QVERIFY(!box->keyboardTracking());
        }
        QCOMPARE(v.view.fillLevel(), 50.0);
        QCOMPARE(v.unit()->text(), QStringLiteral("[m]"));
        const QLabel *picture = v.find<QLabel>("label_6");
        QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());   // ":/pictures/pexa-sensor-small"
        QCOMPARE(picture->toolTip(), QStringLiteral("Pexa-2340"));
    }

    // min 1, max 11: the level by the formula, on the read-out and the bar (level x 10).
    void levelBetweenTheLimits_data()
    {
        QTest::addColumn<float>("distance");
        QTest::addColumn<QString>("percentage");
        QTest::addColumn<int>("bar");
        QTest::newRow("half way") << 6.0f << "50.00" << 500;
        QTest::newRow("above the full level") << 0.5f << "100.00" << 1000;
        QTest::newRow("below the tank bottom") << 12.0f << "0.00" << 0;
        QTest::newRow("a quarter") << 8.5f << "25.00" << 250;
        QTest::newRow("at min") << 1.0f << "100.00" << 1000;
        QTest::newRow("at max") << 11.0f << "0.00" << 0;
    }

    void levelBetweenTheLimits()
    {
        QFETCH(float, distance);
        QFETCH(QString, percentage);
        QFETCH(int, bar);
        View v;
        v.setLimits(1.0, 11.0, 3.0);
        v.feedDistance(distance);
        QCOMPARE(v.shown(v.distance()), QString::number(double(distance), 'f', 3));
        QCOMPARE(QString::number(v.percentage()->value(), 'f', 2), percentage);
        QCOMPARE(v.bar()->value(), bar);
        QCOMPARE(v.view.fillLevel(), referenceLevel(double(distance), 1.0, 11.0));
    }

    void chunkRedFromTheWarningDistanceOn_data()
    {
        QTest::addColumn<float>("distance");
        QTest::addColumn<QString>("style");
        QTest::newRow("at critical") << 3.0f << red;
        QTest::newRow("just before critical") << 2.999f << green;
        QTest::newRow("beyond critical") << 9.0f << red;
    }

    void chunkRedFromTheWarningDistanceOn()
    {
        QFETCH(float, distance);
        QFETCH(QString, style);
        View v;
        v.setLimits(1.0, 11.0, 3.0);
        QCOMPARE(v.critical()->value(), 3.0);
        v.feedDistance(distance);
        QCOMPARE(v.bar()->styleSheet(), style);
    }

    // The first target whose signal is strictly above every earlier one and 0 dB; the first target otherwise.
    void distanceOfTheStrongestTarget_data()
    {
        QTest::addColumn<QVector<float>>("strengths");
        QTest::addColumn<int>("chosen");
        QTest::newRow("5, 9, 9: the first of equal maxima") << QVector<float>{5, 9, 9} << 1;
        QTest::newRow("-3, -1: none above 0 dB") << QVector<float>{-3, -1} << 0;
        QTest::newRow("0, 0, 4") << QVector<float>{0, 0, 4} << 2;
        QTest::newRow("one target") << QVector<float>{12} << 0;
    }

    void distanceOfTheStrongestTarget()
    {
        QFETCH(QVector<float>, strengths);
        QFETCH(int, chosen);
        View v;
        v.setLimits(1.0, 21.0, 20.0);
        std::vector<tp_target_list_t> targets;
        for (int i = 0; i < strengths.size(); ++i)
            targets.push_back(target(0, 2.0f + 4.0f * i, strengths.at(i)));   // ranges 2, 6, 10, ...
        v.feed(targets);
        const double d = 2.0 + 4.0 * chosen;
        QCOMPARE(v.shown(v.distance()), QString::number(d, 'f', 3));
        QCOMPARE(v.view.fillLevel(), referenceLevel(d, 1.0, 21.0));
    }

    // No target: read-outs 0, the distance taken as max (an empty red bar);
    // a limit change then reads the 0 shown, a distance before min: 100 %.
    void recordWithoutTargets()
    {
        View v;
        v.setLimits(1.0, 11.0, 3.0);
        v.feedDistance(6.0f);
        QCOMPARE(v.bar()->value(), 500);
        v.feed({});
        QCOMPARE(v.distance()->value(), 0.0);
        QCOMPARE(QString::number(v.percentage()->value(), 'f', 2), QStringLiteral("0.00"));
        QCOMPARE(v.bar()->value(), 0);
        QCOMPARE(v.bar()->styleSheet(), red);

        v.min()->setValue(2.0);
        QCOMPARE(QString::number(v.percentage()->value(), 'f', 2), QStringLiteral("100.00"));
        QCOMPARE(v.bar()->value(), 1000);
        QCOMPARE(v.bar()->styleSheet(), red);   // the colour waits for the next record
    }

    // The distance read-out shows the whole number for the largest ranges a
    // target record can carry (327.67 m, 2147.483647 m) in each unit, and a
    // limit change takes the distance as shown from the view, not back from
    // the read-out.
    void distanceShownWhole_data()
    {
        QTest::addColumn<float>("range");
        QTest::addColumn<double>("factor");
        QTest::newRow("8830 at 33.183 m in ft: 108.871") << 33.183f << 3.28084;
        QTest::newRow("327.67 m in m") << 327.67f << 1.0;
        QTest::newRow("327.67 m in ft") << 327.67f << 3.28084;
        QTest::newRow("327.67 m in mm") << 327.67f << 1000.0;
        QTest::newRow("2147.483647 m in mm") << 2147.483647f << 1000.0;
        QTest::newRow("-2147.483648 m in ft") << -2147.483648f << 3.28084;
    }

    void distanceShownWhole()
    {
        QFETCH(float, range);
        QFETCH(double, factor);
        View v;
        v.view.slotSetProductInfo(Pexa_8830);
        unitParameter u;
        u.factorRange = factor;
        v.view.slotReceiveUnitParameters(u);
        v.feedDistance(range);
        const QString text = QString::number(double(range) * factor, 'f', 3);
        QVERIFY2(v.distance()->digitCount() >= text.size(),
                 qPrintable(QStringLiteral("%1 on %2 digits").arg(text).arg(v.distance()->digitCount())));
        QCOMPARE(v.shown(v.distance()), text);

        // Only the view's own number counts: what a read-out shows is not read.
        const double d = text.toDouble();
        v.distance()->display(QStringLiteral("0"));
        v.max()->setValue(v.max()->maximum());
        v.min()->setValue(1.0);
        QCOMPARE(v.view.fillLevel(), referenceLevel(d, v.min()->value(), v.max()->value()));
    }

    // The tank bottom's limit by product; a max below 0.1 counts as 0 and
    // becomes min plus one step; critical at or beyond max goes one step below it.
    void tankBottomClamps_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("decimals");
        QTest::newRow("2340: 38 -> 35") << 2340 << 1.0 << 38.0 << 35.0 << 1;
        QTest::newRow("9150: 40 -> 35") << 9150 << 1.0 << 40.0 << 35.0 << 1;
        QTest::newRow("8630: 40 stays") << 8630 << 1.0 << 40.0 << 40.0 << 1;
        QTest::newRow("8680: 39.5 stays") << 8680 << 1.0 << 39.5 << 39.5 << 1;
        QTest::newRow("8830: 40 stays") << 8830 << 1.0 << 40.0 << 40.0 << 2;
        QTest::newRow("2340: 0 -> min + 0.1") << 2340 << 1.0 << 0.0 << 1.1 << 1;
        QTest::newRow("2340: below min -> min + 0.1") << 2340 << 2.0 << 1.5 << 2.1 << 1;
        QTest::newRow("8830: 0.04 -> min + 0.01") << 8830 << 1.0 << 0.04 << 1.01 << 2;
    }

    void tankBottomClamps()
    {
        QFETCH(int, product);
        QFETCH(double, min);
        QFETCH(double, typed);
        QFETCH(double, max);
        QFETCH(int, decimals);
        View v;
        v.view.slotSetProductInfo(Pexa2310_product_defines_t(product));
        QCOMPARE(v.view.productCode(), Pexa2310_product_defines_t(product));
        QCOMPARE(v.max()->decimals(), decimals);
        QCOMPARE(v.min()->decimals(), decimals);
        QCOMPARE(v.critical()->decimals(), decimals);
        v.max()->setValue(20.0);   // a value of its own, so that the typed one is a change
        v.critical()->setValue(min + 0.5);
        v.min()->setValue(min);
        QSignalSpy pair(&v.view, &fill_level::signalFillLevelRangeMinMax);
        v.max()->setValue(typed);
        QCOMPARE(v.max()->value(), max);
        QCOMPARE(v.min()->value(), min);
        QVERIFY(v.critical()->value() < v.max()->value());
        QVERIFY(!pair.isEmpty());
        QCOMPARE(pair.last().at(0).toDouble(), min);
        QCOMPARE(pair.last().at(1).toDouble(), max);
    }

    void criticalFollowsALowerMax()
    {
        View v;
        v.setLimits(1.0, 20.0, 10.0);
        v.max()->setValue(8.0);
        QCOMPARE(v.max()->value(), 8.0);
        QCOMPARE(v.critical()->value(), 7.9);
        v.max()->setValue(7.9);   // onto critical
        QCOMPARE(v.critical()->value(), 7.8);
    }

    void outputRangeWindowTakenOver()
    {
        {
            View v;   // the form's values: min 0, max 40, critical 3
            QSignalSpy pair(&v.view, &fill_level::signalFillLevelRangeMinMax);
            v.view.slotConfigureFillLevel(10, 2);
            QCOMPARE(v.min()->value(), 2.0);
            QCOMPARE(v.max()->value(), 10.0);
            QCOMPARE(v.critical()->value(), 3.0);
            QCOMPARE(pair.last(), (QVariantList{2.0, 10.0}));
        }
        {
            // critical and min are pulled below the old max before max is raised
            View v;
            v.setLimits(0.0, 5.0, 3.0);
            v.view.slotConfigureFillLevel(10, 20);
            QCOMPARE(v.critical()->value(), 5.0);
            QCOMPARE(v.min()->value(), 5.0);
            QCOMPARE(v.max()->value(), 20.0);
        }
    }

    // A min pulled 0.002 below max rounds onto it; the level is then 100 %
    // before that distance and 0 % from it on, never a number that is none.
    void minEqualToMax()
    {
        View v;
        v.setLimits(1.0, 5.0, 3.0);
        v.min()->setValue(5.0);
        QCOMPARE(v.min()->value(), 5.0);
        QCOMPARE(v.max()->value(), 5.0);
        const std::pair<float, double> rows[] = {{4.0f, 100.0}, {5.0f, 0.0}, {6.0f, 0.0}};
        for (const auto &[d, level] : rows) {
            v.feedDistance(d);
            QCOMPARE(v.view.fillLevel(), level);
            QCOMPARE(v.bar()->value(), int(level * 10));
        }
    }

    void unitRescaleEmitsNothing()
    {
        View v;
        v.setLimits(1.5, 20.0, 3.0);
        QSignalSpy pair(&v.view, &fill_level::signalFillLevelRangeMinMax);
        unitParameter mm;
        mm.factorRange = 1000.0;
        mm.unitRange = QStringLiteral("mm");
        v.view.slotReceiveUnitParameters(mm);
        QCOMPARE(pair.count(), 0);
        QCOMPARE(v.min()->value(), 1500.0);
        QCOMPARE(v.min()->maximum(), 35000.0);
        QCOMPARE(v.max()->value(), 20000.0);
        QCOMPARE(v.max()->maximum(), 40000.0);
        QCOMPARE(v.critical()->value(), 3000.0);
        QCOMPARE(v.unit()->text(), QStringLiteral("[mm]"));
        QCOMPARE(v.min()->suffix(), QStringLiteral(" mm"));
        QCOMPARE(v.critical()->suffix(), QStringLiteral(" mm"));
        QCOMPARE(v.view.rangeFactor(), 1000.0);

        // The next record is shown in the new unit.
        v.feedDistance(10.75f);   // m
        QCOMPARE(v.distance()->value(), 10750.0);
        QCOMPARE(v.view.fillLevel(), referenceLevel(10750.0, 1500.0, 20000.0));

        // Back to metres; a unit text from a file stays text.
        unitParameter odd;
        odd.unitRange = QStringLiteral("<b>m</b>");
        v.view.slotReceiveUnitParameters(odd);
        QCOMPARE(v.min()->value(), 1.5);
        QCOMPARE(v.unit()->textFormat(), Qt::PlainText);
        QCOMPARE(v.unit()->text(), QStringLiteral("[<b>m</b>]"));
    }

    // A count beyond the list: at most 30 targets are read (ASan watches the
    // heap array of exactly 30).
    void countCappedAtThirty()
    {
        View v;
        v.setLimits(1.0, 31.0, 30.0);
        std::unique_ptr<tp_target_list_t[]> list(new tp_target_list_t[30]);
        for (int i = 0; i < 30; ++i)
            list[i] = target(0, 1.0f + i, 1.0f + i);   // the last is the strongest
        v.view.setFillLevel(40, list.get());
        QCOMPARE(v.distance()->value(), 30.0);
        QCOMPARE(v.view.fillLevel(), referenceLevel(30.0, 1.0, 31.0));
        v.view.setFillLevel(5, nullptr);   // no list: as without targets
        QCOMPARE(v.distance()->value(), 0.0);
    }

    void screenshots()
    {
        View empty;
        empty.view.resize(760, 620);
        QVERIFY(!rendersupport::saveGrab(empty.view, QStringLiteral("fill_level-empty")).isEmpty());

        View v;
        v.view.resize(760, 620);
        v.setLimits(1.0, 11.0, 9.0);
        v.feed({target(0, 3.2f, 12), target(0, 4.5f, 30), target(0, 7.0f, 18)});
        QCOMPARE(v.bar()->styleSheet(), green);
        QVERIFY(!rendersupport::saveGrab(v.view, QStringLiteral("fill_level-record")).isEmpty());

        v.feed({target(0, 9.6f, 25)});
        QCOMPARE(v.bar()->styleSheet(), red);
        QVERIFY(!rendersupport::saveGrab(v.view, QStringLiteral("fill_level-warning")).isEmpty());
    }

private:
    std::unique_ptr<QtWarningGuard> m_guard;
};

QTEST_MAIN(tst_filllevel)
#include "tst_filllevel.moc"
