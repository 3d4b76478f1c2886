// HLed: size hints, the colour and on/off state as painted, and that
// setting the colour it already has does not repaint.
#include <QtTest>

#include <functional>

#include "hled.h"

namespace {

// Counts the paint events and passes them on to HLed, so the LED is still drawn as usual.
class CountingLed : public HLed
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        HLed::paintEvent(event);
    }
};

// grab() renders the widget even when it is not shown. That goes through paintEvent, so using this
// on a CountingLed would raise its count.
QColor centre(HLed &led)
{
    const QImage image = led.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

} // namespace

class tst_hled : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        HLed led;
        QCOMPARE(led.sizeHint(), QSize(20, 20));
        QCOMPARE(led.minimumSizeHint(), QSize(16, 16));
        QCOMPARE(led.color(), QColor(Qt::green));
        led.resize(40, 40);
        const QColor lit = centre(led);  // on at construction
        QVERIFY2(lit.green() > 150 && lit.red() < 60 && lit.blue() < 60, qPrintable(lit.name()));
    }

    void setColorRepaintsOnlyOnChange()
    {
        CountingLed led;
        led.resize(40, 40);
        led.show();
        QVERIFY(QTest::qWaitForWindowExposed(&led));
        QTRY_VERIFY(led.paints > 0);
        // Showing the window can bring more than one paint. Those still pending are let through
        // before the count is set to zero, or they would be taken for the work of setColor.
        QCoreApplication::processEvents();
        led.paints = 0;

        led.setColor(QColor(Qt::green));
        // A repaint would only be queued by setColor, so events must run before a count of 0 means
        // anything.
        QCoreApplication::processEvents();
        QCOMPARE(led.paints, 0);

        led.setColor(QColor(Qt::red));
        QCOMPARE(led.color(), QColor(Qt::red));
        QTRY_COMPARE(led.paints, 1);
    }

    void onAndOffAsPainted()
    {
        HLed led;
        led.resize(40, 40);
        led.setColor(QColor(Qt::red));
        const QColor lit = centre(led);
        QVERIFY2(lit.red() > 180 && lit.green() < 60 && lit.blue() < 60, qPrintable(lit.name()));

        // The steps share one LED and build on each other, starting from on. Each leaves the
        // opposite of the state before it, so a call without effect is noticed; reordering them
        // would lose that.
        struct Step { const char *what; std::function<void()> act; bool on; };
        const Step steps[] = {
            {"toggle", [&] { led.toggle(); }, false},
            {"toggle back", [&] { led.toggle(); }, true},
            {"turnOff(true)", [&] { led.turnOff(true); }, false},
            {"turnOff(false)", [&] { led.turnOff(false); }, true},
            {"turnOn(false)", [&] { led.turnOn(false); }, false},
            {"turnOn(true)", [&] { led.turnOn(true); }, true},
        };
        // Off is not black: red has to fall below half of its lit value but stay above green, so
        // the colour can still be told.
        for (const Step &step : steps) {
            step.act();
            const QColor c = centre(led);
            if (step.on)
                QVERIFY2(c.red() > 180, step.what);
            else
                QVERIFY2(c.red() < lit.red() / 2 && c.red() > c.green(), step.what);  // dark red
        }
    }

    void drawnOnTheSmallerSide()
    {
        HLed led;
        led.resize(60, 30);
        const QImage image = led.grab().toImage();
        const QColor background = led.palette().color(QPalette::Window);
        // Outside the 30 pixel circle in the middle nothing is painted.
        QCOMPARE(image.pixelColor(3, 15), background);
        // In a 60 by 30 widget the circle reaches from x = 15 to x = 45. So 3 and 56 lie outside
        // it, while 18 and 30 below lie inside.
        QCOMPARE(image.pixelColor(56, 15), background);
        QVERIFY(image.pixelColor(30, 15) != background);
        QVERIFY(image.pixelColor(18, 15) != background);
    }
};

// Widgets are painted here, which takes a QApplication.
QTEST_MAIN(tst_hled)
#include "tst_hled.moc"
