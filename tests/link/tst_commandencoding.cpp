// The argument encodings of the command builders, worked by hand from their
// rules: low bits for plain fields, tenths and ten-thousandths rounded as the
// sensor expects, whole numbers cut toward zero, and saturation (reported
// through fits) for values their field cannot hold.
#include <QtTest>

#include "commandencoding.h"

#include <limits>

// The three float encoders each have a _data table, and the test of the same name runs once for
// each of its rows, so a new edge case is a new row.
class tst_commandencoding : public QObject
{
    Q_OBJECT

private slots:
    // These keep the low bits and report nothing: 12345h loses its top digit in 16 bits, and -1
    // fills the field with ones.
    void plainFields()
    {
        QCOMPARE(CommandEncoding::byte(0x1234), quint8(0x34));
        QCOMPARE(CommandEncoding::byte(-1), quint8(0xFF));
        QCOMPARE(CommandEncoding::value16(0x12345), quint16(0x2345));
        QCOMPARE(CommandEncoding::value16(-2), quint16(0xFFFE));
        QCOMPARE(CommandEncoding::value32(-1), quint32(0xFFFFFFFF));
        QCOMPARE(CommandEncoding::value32(0x123456789LL), quint32(0x23456789));
    }

    // The field takes signed and unsigned tenths alike, from -32768 to 65535, so bits above 7FFFh
    // are ambiguous: FFFFh is the top value 6553.5 and would also be -0.1.
    void tenths_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<quint16>("field");
        QTest::addColumn<bool>("fits");
        QTest::newRow("2.5") << 2.5f << quint16(0x0019) << true;
        QTest::newRow("-2.5") << -2.5f << quint16(0xFFE7) << true;       // -25
        QTest::newRow("0.04 rounds down") << 0.04f << quint16(0) << true;
        // 0.25 is exact in a float, so 2.5 tenths is a true tie, and it goes away from zero to 3.
        QTest::newRow("0.25 half away") << 0.25f << quint16(3) << true;
        QTest::newRow("-0.25 half away") << -0.25f << quint16(0xFFFD) << true;  // -3
        QTest::newRow("6553.5 top of field") << 6553.5f << quint16(0xFFFF) << true;
        QTest::newRow("-3276.8 bottom") << -3276.8f << quint16(0x8000) << true;
        QTest::newRow("7000 saturates") << 7000.0f << quint16(0xFFFF) << false;
        QTest::newRow("-4000 saturates") << -4000.0f << quint16(0x8000) << false;
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << quint16(0) << false;
    }

    void tenths()
    {
        QFETCH(float, x);
        QFETCH(quint16, field);
        QFETCH(bool, fits);
        // Starts as the opposite of the expected flag, so that a call that never writes it fails
        // the row.
        bool ok = !fits;
        QCOMPARE(CommandEncoding::tenths(x, &ok), field);
        QCOMPARE(ok, fits);
    }

    void tenThousandths_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<qint16>("field");
        QTest::addColumn<bool>("fits");
        QTest::newRow("1.25") << 1.25f << qint16(0x30D4) << true;         // 12500
        // x * 10000 + 0.5 cut toward zero: not symmetric for negative values.
        QTest::newRow("-1.2345") << -1.2345f << qint16(-12344) << true;
        // 12345 + 0.5 is cut back to 12345, while -12345 + 0.5 = -12344.5 ends at -12344, one step
        // nearer zero.
        QTest::newRow("1.2345") << 1.2345f << qint16(12345) << true;
        QTest::newRow("-0.00004") << -0.00004f << qint16(0) << true;      // -0.4 + 0.5
        // The added 0.5 makes 32767.5, which must still count as fitting once it is cut.
        QTest::newRow("3.2767 top") << 3.2767f << qint16(32767) << true;
        QTest::newRow("4 saturates") << 4.0f << qint16(32767) << false;
        QTest::newRow("-4 saturates") << -4.0f << qint16(-32768) << false;
    }

    void tenThousandths()
    {
        QFETCH(float, x);
        QFETCH(qint16, field);
        QFETCH(bool, fits);
        bool ok = !fits;
        QCOMPARE(CommandEncoding::tenThousandths(x, &ok), field);
        QCOMPARE(ok, fits);
    }

    void wholeNumber_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<quint32>("field");
        QTest::addColumn<bool>("fits");
        QTest::newRow("24.9 cut") << 24.9f << quint32(24) << true;
        // Above the signed 32-bit maximum of 2147483647, so the field must take unsigned values
        // too.
        QTest::newRow("2.4e9") << 2.4e9f << quint32(0x8F0D1800) << true;
        // The same bits as the saturated row below; only the flag tells the two apart.
        QTest::newRow("-1.9 cut toward zero") << -1.9f << quint32(0xFFFFFFFF) << true;
        QTest::newRow("1e10 saturates") << 1e10f << quint32(0xFFFFFFFF) << false;
    }

    void wholeNumber()
    {
        QFETCH(float, x);
        QFETCH(quint32, field);
        QFETCH(bool, fits);
        bool ok = !fits;
        QCOMPARE(CommandEncoding::wholeNumber(x, &ok), field);
        QCOMPARE(ok, fits);
    }

    void integerTenths()
    {
        // Starts false, so the first call must set it; the last finds it true and must clear it.
        bool ok = false;
        QCOMPARE(CommandEncoding::integerTenths(5, &ok), quint16(0x0032));
        QVERIFY(ok);
        QCOMPARE(CommandEncoding::integerTenths(-3, &ok), quint16(0xFFE2));
        QVERIFY(ok);
        QCOMPARE(CommandEncoding::integerTenths(10000, &ok), quint16(0xFFFF));
        QVERIFY(!ok);
    }
};

QTEST_GUILESS_MAIN(tst_commandencoding)
#include "tst_commandencoding.moc"
