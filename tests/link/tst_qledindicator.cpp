// QLedIndicator: its defaults and properties, and the painting checked
// against the gradients worked out here for chosen pixels.
#include <QtTest>

#include <cmath>

#include "qledindicator.h"

namespace {

class CountingIndicator : public QLedIndicator
{
public:
    // Counts every paint, those made by grab() included, so a test has to read it before it grabs.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QLedIndicator::paintEvent(event);
    }
};

// Blends linearly, channel by channel: t = 0 gives a, t = 1 gives b.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(a.redF() + t * (b.redF() - a.redF()), a.greenF() + t * (b.greenF() - a.greenF()),
                            a.blueF() + t * (b.blueF() - a.blueF()));
}

// A radial gradient of radius 1500 lamp units about (c, c), at point (x, y).
QColor radial(double c, const QColor &at0, const QColor &at1, double x, double y)
{
    // Beyond the radius the end colour goes on, so t is cut at 1.
    const double t = std::min(1.0, std::hypot(x - c, y - c) / 1500.0);
    return mix(at0, at1, t);
}

// What the lamp should show at pixel (px, py) of a w x h widget, worked out
// from the drawing rules: 1000 x 1000 units centred on (w/2, h/2).
QColor expected(int w, int h, bool checked, int px, int py, const QColor &background)
{
    const double s = std::min(w, h);
    // Takes the middle of the pixel, and w / 2 is an integer division on purpose of the
    // comparison: for 25 x 25, pixel 12 lies at (12.5 - 12) x 1000 / 25 = 20 units, not at 0.
    const double x = (px + 0.5 - w / 2) * 1000.0 / s;
    const double y = (py + 0.5 - h / 2) * 1000.0 / s;
    const double r = std::hypot(x, y);
    const QColor light(224, 224, 224), dark(28, 28, 28);
    // Tested from the outside in, so each line only has to name its inner edge: background, outer
    // bezel down to 450, inner bezel down to 400, then the lamp. The two bezels are lit from
    // opposite corners.
    if (r > 500)
        return background;
    if (r > 450)
        return radial(-500, light, dark, x, y);
    if (r > 400)
        return radial(500, light, dark, x, y);
    // Example for the lit lamp at pixel (55, 55) of 200 x 200: x = y = -222.5, 392 units from
    // (-500, -500), so t = 0.26 and green is 255 - 0.26 x 63, about 238.
    return checked ? radial(-500, QColor(0, 255, 0), QColor(0, 192, 0), x, y)
                   : radial(500, QColor(0, 28, 0), QColor(0, 128, 0), x, y);
}

bool close(const QColor &a, const QColor &b)
{
    // Leaves room for rounding in the painted gradient, in steps of 0 to 255 for each channel.
    const int tolerance = 4;
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class tst_qledindicator : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        QLedIndicator led;
        QVERIFY(led.isCheckable());
        QVERIFY(!led.isChecked());
        QCOMPARE(led.minimumSize(), QSize(24, 24));
        QCOMPARE(led.property("onColor1").value<QColor>(), QColor(0, 255, 0));
        QCOMPARE(led.property("onColor2").value<QColor>(), QColor(0, 192, 0));
        QCOMPARE(led.property("offColor1").value<QColor>(), QColor(0, 28, 0));
        QCOMPARE(led.property("offColor2").value<QColor>(), QColor(0, 128, 0));

        const QMetaObject *mo = led.metaObject();
        QStringList names;
        // Starts behind the inherited properties, so only the four colours are listed, in the
        // order they are declared.
        for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
            QVERIFY(mo->property(i).isWritable());
            names << QString::fromLatin1(mo->property(i).name());
        }
        QCOMPARE(names, QStringList({"onColor1", "onColor2", "offColor1", "offColor2"}));
    }

    void painting_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QPoint>("pixel");

        QTest::newRow("60x30 lit centre") << 60 << 30 << true << QPoint(30, 15);
        QTest::newRow("60x30 dark centre") << 60 << 30 << false << QPoint(30, 15);
        // The lamp is 30 pixels wide here, so x = 8 lies at (8.5 - 30) x 1000 / 30 = -717 units,
        // outside the 500 of the rim, and shows the background.
        QTest::newRow("60x30 left of the lamp") << 60 << 30 << true << QPoint(8, 15);
        QTest::newRow("60x30 right of the lamp") << 60 << 30 << false << QPoint(52, 15);
        QTest::newRow("25x25 centre") << 25 << 25 << true << QPoint(12, 12);
        // Row 4 lies at (4.5 - 100) x 5 = -477.5 units, in the outer bezel; row 14 further down
        // gives -427.5, in the inner one.
        QTest::newRow("200 outer bezel top") << 200 << 200 << true << QPoint(100, 4);
        QTest::newRow("200 outer bezel bottom") << 200 << 200 << true << QPoint(100, 195);
        QTest::newRow("200 inner bezel top") << 200 << 200 << true << QPoint(100, 14);
        QTest::newRow("200 inner bezel bottom") << 200 << 200 << false << QPoint(100, 185);
        QTest::newRow("200 lit upper left") << 200 << 200 << true << QPoint(55, 55);
        QTest::newRow("200 lit lower right") << 200 << 200 << true << QPoint(145, 145);
        QTest::newRow("200 dark upper left") << 200 << 200 << false << QPoint(55, 55);
        QTest::newRow("200 dark lower right") << 200 << 200 << false << QPoint(145, 145);
    }

    void painting()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(bool, checked);
        QFETCH(QPoint, pixel);

        QLedIndicator led;
        led.resize(w, h);
        led.setChecked(checked);
        // grab() paints the widget into a pixmap without showing it.
        const QImage image = led.grab().toImage();
        const QColor background = led.palette().color(QPalette::Window);
        const QColor want = expected(w, h, checked, pixel.x(), pixel.y(), background);
        const QColor got = image.pixelColor(pixel);
        QVERIFY2(close(got, want), qPrintable(got.name() + " instead of " + want.name()));
    }

    void coloursShowAtTheNextPaint()
    {
        CountingIndicator led;
        led.resize(40, 40);
        led.setChecked(true);
        led.show();
        QVERIFY(QTest::qWaitForWindowExposed(&led));
        QTRY_VERIFY(led.paints > 0);
        // Lets paints still waiting from the show run out before the counter is set to 0.
        QCoreApplication::processEvents();
        led.paints = 0;

        led.setProperty("onColor1", QColor(255, 0, 0));
        led.setProperty("onColor2", QColor(192, 0, 0));
        QCoreApplication::processEvents();
        // Setting a colour asks for no repaint by itself; whoever changes one has to call update()
        // to see it.
        QCOMPARE(led.paints, 0);

        led.update();
        QTRY_COMPARE(led.paints, 1);
        const QImage image = led.grab().toImage();
        const QColor c = image.pixelColor(20, 20);
        // Near the centre t is about 0.48, so red should be about 225 and green 0. The old greens,
        // 192 to 255, would fail clearly.
        QVERIFY2(c.red() > 180 && c.green() < 20, qPrintable(c.name()));
    }

    void clickToggles()
    {
        QLedIndicator led;
        led.resize(30, 30);
        led.show();
        QVERIFY(QTest::qWaitForWindowExposed(&led));
        QSignalSpy toggled(&led, &QAbstractButton::toggled);
        QTest::mouseClick(&led, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
        QVERIFY(led.isChecked());
        QTest::mouseClick(&led, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
        QVERIFY(!led.isChecked());
        // One signal for each click, on and off again.
        QCOMPARE(toggled.count(), 2);
    }
};

// Widgets need a full QApplication, which this macro sets up.
QTEST_MAIN(tst_qledindicator)
#include "tst_qledindicator.moc"
