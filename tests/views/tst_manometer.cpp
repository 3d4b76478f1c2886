// The gauge: its guarded range writes and value signals, that a value change
// repaints only the needle while property writes and resizes rebuild the
// cached face, and where the red band and the needle land on the rendered
// dial. Pictures of the 0..240 and 0..280 dials go to <build>/renders.
#include <QtTest>

#include "manometer.h"
#include "rendersupport.h"

#include <cmath>
#include <memory>

namespace {

// The gauge with its face rebuilds and paint events counted.
class CountingMeter : public ManoMeter
{
public:
    using ManoMeter::ManoMeter;
    int rebuilds = 0;
    int paints = 0;

protected:
    void drawStaticLayer(QPainter &painter) override
    {
        ++rebuilds;
        ManoMeter::drawStaticLayer(painter);
    }
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        ManoMeter::paintEvent(event);
    }
};

// 670 x 670 pixels: two pixels per dial unit, centre (335, 335).
constexpr int Side = 670;
constexpr double PixelsPerUnit = Side / 335.0;
constexpr double Pi = 3.141592653589793;

// The pixel at radius r (dial units) and angle deg, counter-clockwise from
// 3 o'clock (so the scale runs from 210 degrees, its minimum at 8 o'clock,
// clockwise to -30, its maximum at 4 o'clock).
QColor pixelAt(const QImage &image, double r, double deg)
{
    const double a = deg * Pi / 180.0;
    const int x = int(std::lround(Side / 2 + r * PixelsPerUnit * std::cos(a)));
    const int y = int(std::lround(Side / 2 - r * PixelsPerUnit * std::sin(a)));
    return image.pixelColor(x, y);
}

bool isRed(const QColor &c)
{
    return c.red() > 200 && c.green() < 60 && c.blue() < 60;
}

// The needle's own grey (40, 40, 40), against the face's (100, 100, 100).
bool isNeedle(const QColor &c)
{
    return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}

// Angle of the value v on the scale lo..hi.
double scaleAngle(double v, double lo, double hi)
{
    return 210.0 - (v - lo) * 240.0 / (hi - lo);
}

// Midway between two ticks of the ring, for tick gap i = 0 .. 31 (away from
// the white tick marks that cross the band).
double gapAngle(int i)
{
    return 210.0 - 7.5 * (i + 0.5);
}

std::unique_ptr<CountingMeter> meter()
{
    auto m = std::make_unique<CountingMeter>();
    m->resize(Side, Side);
    return m;
}

} // namespace

class tst_manometer : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        ManoMeter m;
        QCOMPARE(m.minimum(), 0.0);
        QCOMPARE(m.maximum(), 240.0);
        QCOMPARE(m.scaleMinimum(), 0.0);
        QCOMPARE(m.scaleMaximum(), 240.0);
        QCOMPARE(m.value(), 0.0);
        QCOMPARE(m.nominal(), 30.0);
        QCOMPARE(m.critical(), 30.0);
        QCOMPARE(m.valueOffset(), -100.0);
        QCOMPARE(m.digitOffset(), 105.0);
        QCOMPARE(m.suffix(), QStringLiteral(" km/h"));
        QCOMPARE(m.digitFont().pointSize(), 15);
        QCOMPARE(m.valueFont().pointSize(), 10);
        // The properties in their order, readable and writable.
        const char *const names[] = {"minimum", "maximum", "value", "nominal", "critical", "prefix",
                                     "suffix", "valueFont", "valueOffset", "digitFont", "digitOffset"};
        const QMetaObject &meta = AbstractMeter::staticMetaObject;
        for (int i = 0; i < 11; ++i) {
            const QMetaProperty p = meta.property(meta.propertyOffset() + i);
            QCOMPARE(p.name(), names[i]);
            QVERIFY(p.isReadable() && p.isWritable());
        }
        QVERIFY(meta.indexOfSignal("valueChanged(int)") < meta.indexOfSignal("valueChanged(double)"));
    }

    // A write that would leave the span at 0.00001 or less changes nothing.
    void rangeWrites_data()
    {
        QTest::addColumn<bool>("writeMaximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("scaleMaximum");
        QTest::newRow("maximum 250 taken") << true << 250.0 << 0.0 << 250.0 << 280.0;
        QTest::newRow("maximum 50 taken") << true << 50.0 << 0.0 << 50.0 << 80.0;
        QTest::newRow("maximum 0.00001 refused") << true << 0.00001 << 0.0 << 240.0 << 240.0;
        QTest::newRow("maximum equal to minimum refused") << true << 0.0 << 0.0 << 240.0 << 240.0;
        QTest::newRow("maximum below minimum refused") << true << -5.0 << 0.0 << 240.0 << 240.0;
        QTest::newRow("maximum NaN refused") << true << qQNaN() << 0.0 << 240.0 << 240.0;
        QTest::newRow("minimum 100 taken") << false << 100.0 << 100.0 << 240.0 << 260.0;
        QTest::newRow("minimum 0.000005 below maximum refused") << false << 239.999995 << 0.0 << 240.0 << 240.0;
        QTest::newRow("minimum above maximum refused") << false << 300.0 << 0.0 << 240.0 << 240.0;
    }

    void rangeWrites()
    {
        QFETCH(bool, writeMaximum);
        QFETCH(double, value);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, scaleMaximum);
        auto m = meter();
        rendersupport::renderOnSentinel(*m);
        const int rebuilds = m->rebuilds;
        if (writeMaximum)
            m->setProperty("maximum", value);
        else
            m->setProperty("minimum", value);
        QCOMPARE(m->minimum(), minimum);
        QCOMPARE(m->maximum(), maximum);
        QCOMPARE(m->scaleMaximum(), scaleMaximum);
        rendersupport::renderOnSentinel(*m);
        // The face is drawn again only when the scale moved.
        QCOMPARE(m->rebuilds, rebuilds + (scaleMaximum != 240.0 || minimum != 0.0 ? 1 : 0));
    }

    void valueSignals_data()
    {
        QTest::addColumn<QVariant>("value");   // int or double: the slot taken
        QTest::addColumn<QStringList>("emitted");
        QTest::newRow("double 2.7") << QVariant(2.7) << QStringList{"double 2.7", "int 2"};
        QTest::newRow("double -2.7 truncates toward zero") << QVariant(-2.7) << QStringList{"double -2.7", "int -2"};
        QTest::newRow("int 5") << QVariant(5) << QStringList{"int 5", "double 5"};
        QTest::newRow("double 0, the current value") << QVariant(0.0) << QStringList{};
        QTest::newRow("int 0, the current value") << QVariant(0) << QStringList{};
        QTest::newRow("double far above int") << QVariant(1e12) << QStringList{"double 1e+12", "int 2147483647"};
    }

    void valueSignals()
    {
        QFETCH(QVariant, value);
        QFETCH(QStringList, emitted);
        ManoMeter m;
        QStringList got;
        connect(&m, qOverload<int>(&AbstractMeter::valueChanged), this,
                [&got](int v) { got << QStringLiteral("int %1").arg(v); });
        connect(&m, qOverload<double>(&AbstractMeter::valueChanged), this,
                [&got](double v) { got << QStringLiteral("double %1").arg(v); });
        if (value.type() == QVariant::Int)
            m.setValue(value.toInt());
        else
            m.setValue(value.toDouble());
        QCOMPARE(got, emitted);
        QCOMPARE(m.value(), value.toDouble());
        // The same value again emits nothing.
        got.clear();
        m.setValue(value.toDouble());
        QCOMPARE(got, QStringList());
    }

    void valueRepaintsOnlyTheNeedle()
    {
        auto m = meter();
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        QTRY_VERIFY(m->paints > 0);
        QCOMPARE(m->rebuilds, 1);   // the constructor's writes left the face dirty once

        const QImage before = m->grab().toImage();
        const int paints = m->paints;
        m->setValue(120.0);
        QTRY_VERIFY(m->paints > paints);
        QCOMPARE(m->rebuilds, 1);
        QVERIFY(m->grab().toImage() != before);

        // Property writes that change the face, and a resize, rebuild it.
        m->setCritical(200);
        QTRY_COMPARE(m->rebuilds, 2);
        m->setDigitOffset(100);
        QTRY_COMPARE(m->rebuilds, 3);
        m->resize(Side - 100, Side);
        QTRY_COMPARE(m->rebuilds, 4);
        // A scale that stays as it is does not.
        const int settled = m->paints;
        m->setMaximum(240);
        m->setValue(60.0);
        QTRY_VERIFY(m->paints > settled);
        QCOMPARE(m->rebuilds, 4);
    }

    // Where the red band lies on 0..240, by the critical value.
    void criticalBand_data()
    {
        QTest::addColumn<double>("critical");
        QTest::addColumn<double>("from");   // red from this value to the maximum; NaN: no band
        QTest::newRow("200 colours the upper end") << 200.0 << 200.0;
        QTest::newRow("the maximum draws none") << 240.0 << qQNaN();
        QTest::newRow("above the scale draws none") << 300.0 << qQNaN();
        QTest::newRow("below the scale draws none") << -1.0 << qQNaN();
        QTest::newRow("the minimum colours the whole ring") << 0.0 << 0.0;
    }

    void criticalBand()
    {
        QFETCH(double, critical);
        QFETCH(double, from);
        auto m = meter();
        m->setCritical(critical);
        const QImage image = rendersupport::renderOnSentinel(*m);
        for (int i = 0; i < 32; ++i) {
            const double deg = gapAngle(i);
            const double v = (210.0 - deg) / 240.0 * 240.0;   // gap i's value on 0..240
            const bool red = !std::isnan(from) && v > from;
            QVERIFY2(isRed(pixelAt(image, 135, deg)) == red,
                     qPrintable(QStringLiteral("gap %1 (value %2)").arg(i).arg(v)));
            // Never inside the inner disc or outside the band.
            QVERIFY(!isRed(pixelAt(image, 122, deg)));
            QVERIFY(!isRed(pixelAt(image, 146, deg)));
        }
        // The gap of the scale at 6 o'clock is never red.
        QVERIFY(!isRed(pixelAt(image, 135, 270)));
        // Outside the ring nothing is painted.
        QCOMPARE(image.pixelColor(1, 1), rendersupport::Sentinel);
    }

    // The needle at value v of lo..hi lies along its scale angle, and stops
    // at the scale's ends; the value itself is kept.
    void needle_data()
    {
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("angle");   // counter-clockwise from 3 o'clock
        QTest::newRow("at the minimum: 8 o'clock") << 240.0 << 0.0 << 210.0;
        QTest::newRow("middle: 12 o'clock") << 240.0 << 120.0 << 90.0;
        QTest::newRow("at the maximum: 4 o'clock") << 240.0 << 240.0 << -30.0;
        QTest::newRow("on 0..280") << 250.0 << 70.0 << 150.0;
        QTest::newRow("above the maximum: stops at 4 o'clock") << 240.0 << 270.0 << -30.0;
        QTest::newRow("below the minimum: stops at 8 o'clock") << 240.0 << -30.0 << 210.0;
        QTest::newRow("179 on 0..120: stops at 4 o'clock") << 100.0 << 179.0 << -30.0;
        // 400 on 0..240 would turn 400 degrees, one full turn and 40 more.
        QTest::newRow("above 1.5 x the maximum: no wrap") << 240.0 << 400.0 << -30.0;
    }

    void needle()
    {
        QFETCH(double, maximum);
        QFETCH(double, value);
        QFETCH(double, angle);
        auto m = meter();
        m->setMaximum(maximum);
        m->setValue(value);
        QCOMPARE(m->value(), value);
        const double shown = qBound(m->scaleMinimum(), value, m->scaleMaximum());
        QCOMPARE(scaleAngle(shown, m->scaleMinimum(), m->scaleMaximum()), angle);
        const QImage image = rendersupport::renderOnSentinel(*m);
        for (double r : {25.0, 35.0, 45.0, 60.0})
            QVERIFY2(isNeedle(pixelAt(image, r, angle)), qPrintable(QStringLiteral("radius %1").arg(r)));
        // Nowhere else near the hub but for the tail, opposite the tip.
        for (double off : {-90.0, -30.0, 30.0, 90.0})
            QVERIFY2(!isNeedle(pixelAt(image, 35, angle + off)), qPrintable(QStringLiteral("%1 off").arg(off)));
    }

    void pictures()
    {
        ManoMeter m;
        m.resize(400, 400);
        m.setValue(75.0);
        QVERIFY(!rendersupport::savePng(rendersupport::renderOnSentinel(m), "manometer_0_240").isEmpty());
        m.setMaximum(250);
        m.setCritical(200);
        m.setValue(260.0);
        QCOMPARE(m.scaleMaximum(), 280.0);
        QVERIFY(!rendersupport::savePng(rendersupport::renderOnSentinel(m), "manometer_0_280").isEmpty());
    }
};

QTEST_MAIN(tst_manometer)
#include "tst_manometer.moc"
