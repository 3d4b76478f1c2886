// The gauge's scale fitting and scale labels as pure functions: the ranges
// the speed tab and the gauge's own defaults give, negative and offset
// ranges, and labels that come out within 1e-6 of zero.
#include <QtTest>

#include "functions.h"

// Each test pairs a _data slot, which fills a table, with a slot of the same name that Qt Test
// runs once per row. One pair checks the range and step fitMeterScale picks, the other the text
// meterLabel gives at one index of a range.
class tst_meterscale : public QObject
{
    Q_OBJECT
private slots:
    void fitsEightReadableSteps_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("scaleMinimum");
        QTest::addColumn<double>("scaleMaximum");
        QTest::addColumn<double>("step");
        QTest::newRow("0..240") << 0.0 << 240.0 << 0.0 << 240.0 << 30.0;
        // The scale has eight equal steps, so the step is an eighth of the range rounded up: 250 /
        // 8 = 31.25 becomes 35, and the scale ends at 0 + 8 * 35 = 280.
        QTest::newRow("0..250") << 0.0 << 250.0 << 0.0 << 280.0 << 35.0;
        QTest::newRow("0..50") << 0.0 << 50.0 << 0.0 << 80.0 << 10.0;
        QTest::newRow("0..30") << 0.0 << 30.0 << 0.0 << 32.0 << 4.0;
        QTest::newRow("100..250") << 100.0 << 250.0 << 100.0 << 260.0 << 20.0;
        // The start can move below the minimum: 100 / 8 = 12.5 becomes 15, the start drops to -15
        // and the end is -15 + 8 * 15 = 105.
        QTest::newRow("-10..90") << -10.0 << 90.0 << -15.0 << 105.0 << 15.0;
        QTest::newRow("-50..-10") << -50.0 << -10.0 << -58.0 << 22.0 << 10.0;
        QTest::newRow("0..252 (0..70 m/s in km/h)") << 0.0 << 252.0 << 0.0 << 280.0 << 35.0;
        QTest::newRow("0..70 (the same in m/s)") << 0.0 << 70.0 << 0.0 << 80.0 << 10.0;
    }

    void fitsEightReadableSteps()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, scaleMinimum);
        QFETCH(double, scaleMaximum);
        QFETCH(double, step);
        const MeterScale scale = fitMeterScale(minimum, maximum);
        // QCOMPARE allows doubles a tiny relative error, but an expected 0 matches only an exact
        // 0.
        QCOMPARE(scale.minimum, scaleMinimum);
        QCOMPARE(scale.maximum, scaleMaximum);
        QCOMPARE(scale.step, step);
        // Whatever the range, the scale covers it.
        QVERIFY(scale.minimum <= minimum && scale.maximum >= maximum);
    }

    void labels_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("first of 0..240") << 0.0 << 240.0 << 0 << "0";
        // Index 4 is halfway along the eight steps: 4 * 280 / 8 = 140. Index 8 is the far end.
        QTest::newRow("middle of 0..280") << 0.0 << 280.0 << 4 << "140";
        QTest::newRow("last of 0..280") << 0.0 << 280.0 << 8 << "280";
        QTest::newRow("zero inside -15..105") << -15.0 << 105.0 << 1 << "0";
        QTest::newRow("within 1e-6 of zero") << -5e-7 << 8.0 - 5e-7 << 0 << "0";
        QTest::newRow("just outside 1e-6") << -2e-6 << 8.0 - 2e-6 << 0 << "-2e-06";
        // 1e7 / 8 = 1250000 has seven digits, so it turns to exponent form.
        QTest::newRow("six significant digits") << 0.0 << 1e7 << 1 << "1.25e+06";
        QTest::newRow("fraction") << 0.0 << 0.8 << 1 << "0.1";
    }

    void labels()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, index);
        QFETCH(QString, text);
        QCOMPARE(meterLabel(minimum, maximum, index), text);
    }
};

QTEST_APPLESS_MAIN(tst_meterscale)
#include "tst_meterscale.moc"
