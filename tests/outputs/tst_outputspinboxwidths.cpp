// The spin boxes of the four output tabs and of the output pin dialog show
// their texts whole in every unit: the widget laid out at its smallest, the
// edit field of every visible box holds the text of the box's minimum and of
// its maximum (prefix, decimals, suffix) in the box's own font.
#include "outputconfiguration.h"
#include "outputviewfixture.h"
#include "pexa2340_outputconfiguration.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// The texts a box shows at the ends of its range.
QStringList endTexts(const QAbstractSpinBox *box)
{
    // The texts are put together from the box's properties, so no value has to be set on the box,
    // which would send its signals into the view. A maximum of 250 with one decimal gives "250.0"
    // between prefix and suffix.
    if (const auto *d = qobject_cast<const QDoubleSpinBox *>(box))
        return {d->prefix() + QString::number(d->minimum(), 'f', d->decimals()) + d->suffix(),
                d->prefix() + QString::number(d->maximum(), 'f', d->decimals()) + d->suffix()};
    // QSpinBox and QDoubleSpinBox are siblings, neither derived from the other, so each needs its
    // own cast. Subclasses of either pass it too.
    if (const auto *s = qobject_cast<const QSpinBox *>(box))
        return {s->prefix() + QString::number(s->minimum()) + s->suffix(),
                s->prefix() + QString::number(s->maximum()) + s->suffix()};
    // A box of neither kind gives no texts, and the caller's loop over them then runs zero times.
    return {};
}

// Serves the views that need no more than units and engineering mode before they are laid out. The
// 2310 view also needs its range area and is built in the test itself. Returning the base pointer
// relies on QWidget's virtual destructor.
template <class View>
std::unique_ptr<QWidget> outputView(Pexa2310_RS232_Read *link, const unitParameter &u, bool engineering)
{
    auto view = std::make_unique<View>(link, 1, false);
    view->slotReceiveUnitParameters(u);
    view->slotReceiveEngineeringMode(engineering);
    return view;
}

} // namespace

class tst_outputspinboxwidths : public QObject
{
    Q_OBJECT

private slots:
    void textsFitAtTheSmallestLayout_data();
    void textsFitAtTheSmallestLayout();
};

void tst_outputspinboxwidths::textsFitAtTheSmallestLayout_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<unitParameter>("units");
    QTest::addColumn<bool>("widest");   // the widest limits: engineering mode (2310: the far range area)
    // The factors turn metres and metres per second into the shown unit: 1 m is about 3.28 ft or
    // 1000 mm, and 1 m/s is 3.6 km/h. Large factors lengthen the digits, long unit names the
    // suffix.
    const unitParameter metres = units("m", 1.0, "km/h", 3.6);
    const unitParameter feet = units("ft", 3.280839895013123, "mph", 2.236);
    const unitParameter millimetres = units("mm", 1000.0, "m/s", 1.0);
    for (const char *view : {"2310", "2340", "8630", "8680"}) {
        // Four views, three unit pairs and two limit settings make 24 rows, and the pin dialog
        // adds one. The view name is a const char pointer, which QTest stores as the QString the
        // first column asks for.
        for (const auto &[name, u] : {std::pair{"m, km/h", metres}, std::pair{"ft, mph", feet},
                                      std::pair{"mm, m/s", millimetres}}) {
            QTest::addRow("%s %s, widest limits", view, name) << view << u << true;
            QTest::addRow("%s %s", view, name) << view << u << false;
        }
    }
    // The pin dialog is built without units or limits. Both values only fill the columns, since a
    // row must supply every one.
    QTest::newRow("pin dialog") << "pins" << unitParameter() << false;
}

void tst_outputspinboxwidths::textsFitAtTheSmallestLayout()
{
    QFETCH(QString, widget);
    QFETCH(unitParameter, units);
    QFETCH(bool, widest);
    // Declared before the widget pointer, so the widget is destroyed first, while the link it was
    // given still exists.
    buildertest::BuilderFixture link;
    // Waiting for the window further down runs the event loop, in which the link's timer could
    // fire, so it is stopped before any view is built.
    Pexa2310_RS232_ReadTestAccess::stopConnectTimer(&link.link());
    std::unique_ptr<QWidget> w;
    if (widget == QLatin1String("2310")) {
        // Kept as the concrete type until its slots are called. Here the widest flag picks the
        // range area, while engineering mode is on in both rows.
        auto view = std::make_unique<Pexa2310_outputConfiguration>(&link.link(), 1, false);
        view->slotReceiveUnitParameters(units);
        view->slotRangeAreaChanged(widest ? 1 : 0);
        view->slotReceiveEngineeringMode(true);   // the velocity correction boxes show
        w = std::move(view);
    } else if (widget == QLatin1String("2340")) {
        w = outputView<Pexa2340_outputConfiguration>(&link.link(), units, widest);
    } else if (widget == QLatin1String("8630")) {
        w = outputView<Pexa8630_outputConfiguration>(&link.link(), units, widest);
    } else if (widget == QLatin1String("8680")) {
        w = outputView<Pexa8680_outputConfiguration>(&link.link(), units, widest);
    } else {
        // The row "pins" ends up here, as would any name not matched above.
        w = std::make_unique<OutputConfiguration>(&link.link());
    }
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // A resize alone may leave the new geometry to a posted layout request. Activating the layout
    // places the children at once, so the widths read below belong to the smallest size and not to
    // the one first shown.
    w->resize(w->minimumSizeHint());
    w->layout()->activate();

    int checked = 0;
    for (const QAbstractSpinBox *box : w->findChildren<QAbstractSpinBox *>()) {
        // Hidden boxes get no room from the layout, so their width means nothing. Which boxes show
        // depends on the view and on engineering mode.
        if (!box->isVisibleTo(w.get()))
            continue;
        // QAbstractSpinBox keeps lineEdit() protected, so the edit field is reached as a child
        // object.
        const QLineEdit *edit = box->findChild<QLineEdit *>();
        QVERIFY(edit);
        // Two pixels go on each side: a contents rectangle 60 px wide leaves 56 px for the text.
        const int room = edit->contentsRect().width() - 2 * 2;   // the edit's own side margins
        const QFontMetrics metrics(box->font());
        for (const QString &text : endTexts(box))
            QVERIFY2(metrics.horizontalAdvance(text) <= room,
                     qPrintable(QStringLiteral("%1 \"%2\": %3 px in %4 px")
                                    .arg(box->objectName(), text)
                                    .arg(metrics.horizontalAdvance(text))
                                    .arg(room)));
        ++checked;
    }
    // Without a lower bound, a search that found no visible box would pass with nothing measured.
    QVERIFY(checked >= 5);
}

QTEST_MAIN(tst_outputspinboxwidths)
#include "tst_outputspinboxwidths.moc"
