// The detection engineering view: its form, the signals its clicks and its
// window box emit, setDetectionParameters from a sensor parameter block, and
// the optional protocol hookup on a headless protocol object (buildertest's
// BuilderFixture, guard open): the algorithm choice and the window reach the
// sensor only with a reference and a connected sensor.
#include <QtTest>

#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>

#include <cstring>
#include <memory>

#include "buildertest.h"
#include "detectionenginnering.h"
#include "pexa2310_metatypes.h"
#include "qtwarningguard.h"
#include "rendersupport.h"

namespace {

using buildertest::describe;
using buildertest::Expect;
using buildertest::Sent;
using View = DetectionEnginnering;

// Every emission of the view's three signals, in order, as "name value".
class Emissions : public QObject
{
public:
    // The lambdas have this object as context, so the connections end with it. No signal or slot
    // is declared here, hence no Q_OBJECT.
    explicit Emissions(View *view)
    {
        connect(view, &View::signalGraphChanged, this, [this](uint v) { list << QStringLiteral("graph %1").arg(v); });
        connect(view, &View::signalDetectionAlgorithmChanged, this,
                [this](uint v) { list << QStringLiteral("algorithm %1").arg(v); });
        connect(view, &View::signalDetectionSlidingWindowChanged, this,
                [this](uint v) { list << QStringLiteral("window %1").arg(v); });
    }
    // Swapping with an empty list hands over the record and starts a new one, so a later take()
    // returns only what was emitted since.
    QStringList take()
    {
        QStringList out;
        out.swap(list);
        return out;
    }
    QStringList list;
};

// A wrong name or type stops the run through qFatal, so the result is never null for the callers.
template <class T = QWidget>
T *find(const View &view, const char *name)
{
    T *w = view.findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return w;
}

QRadioButton *button(const View &view, const char *name)
{
    return find<QRadioButton>(view, name);
}

QSpinBox *window(const View &view)
{
    return find<QSpinBox>(view, "spinBoxSlidingWindow");
}

// The remaining fields are zero. The two arguments go in unchecked, which lets rows pass values
// the view has to limit or ignore, such as interval 300 or algorithm 7.
Pexa2310_parameter_t block(quint16 algorithm, quint16 interval)
{
    Pexa2310_parameter_t p;
    std::memset(&p, 0, sizeof p);
    p.thresholdAlgorithm = algorithm;
    p.thresholdInterval = interval;
    return p;
}

// The two parameter offsets the view reads.
static_assert(offsetof(Pexa2310_parameter_t, thresholdAlgorithm) == 0x290, "threshold algorithm at 0x290");
// If the structure's layout shifts, the build stops here instead of the tests filling fields at
// other offsets than the sensor block has.
static_assert(offsetof(Pexa2310_parameter_t, thresholdInterval) == 0x292, "threshold interval at 0x292");

} // namespace

// Each test function builds its own view, so clicks and values do not carry over; only the warning
// guard is shared.
class tst_detectionenginnering : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        m_guard.reset(new QtWarningGuard);
    }

    // Runs after each data row, so a caught warning is charged to the row that raised it.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void form()
    {
        View view;
        QCOMPARE(view.objectName(), QStringLiteral("DetectionEnginnering"));
        // Built without a parent, the view is a top-level window.
        QVERIFY(view.isWindow());
        QCOMPARE(view.size(), QSize(771, 167));
        QCOMPARE(view.font().pointSize(), 8);
        QCOMPARE(view.windowTitle(), QStringLiteral("Form"));
        QCOMPARE(find<QGroupBox>(view, "groupBox")->title(), QStringLiteral("Signal"));
        QCOMPARE(find<QGroupBox>(view, "groupBox_2")->title(), QStringLiteral("Detection Algorithm"));
        const struct {
            const char *name;
            const char *text;
            const char *group;
            bool checked;
        } buttons[] = {
            {"radioButtonShowFFT", "FFT", "groupBox", false},
            {"radioButtonShowTimeSignal", "Raw Signals", "groupBox", true},
            {"radioButton_detectionOS_CFAR", "OS_CFAR", "groupBox_2", true},
            {"radioButton_detectionSlidingWindow", "Sliding Window", "groupBox_2", false},
        };
        for (const auto &b : buttons) {
            QRadioButton *r = button(view, b.name);
            QCOMPARE(r->text(), QString::fromLatin1(b.text));
            QCOMPARE(r->isChecked(), b.checked);
            // The parent matters beyond layout: radio buttons exclude each other among siblings,
            // so a button moved to the other box would join the wrong pair.
            QCOMPARE(r->parentWidget(), find<QWidget>(view, b.group));
        }
        QCOMPARE(window(view)->parentWidget(), find<QWidget>(view, "groupBox_2"));
        // These limits explain the later rows in which an interval of 0 becomes 1 and 300 becomes
        // 128.
        QCOMPARE(window(view)->minimum(), 1);
        QCOMPARE(window(view)->maximum(), 128);
        QCOMPARE(window(view)->value(), 5);

        // Each group's pair is exclusive, the groups independent.
        button(view, "radioButtonShowFFT")->click();
        // The click on FFT must clear its partner but leave OS_CFAR, in the other box, checked.
        QVERIFY(!button(view, "radioButtonShowTimeSignal")->isChecked());
        QVERIFY(button(view, "radioButton_detectionOS_CFAR")->isChecked());
        button(view, "radioButton_detectionSlidingWindow")->click();
        QVERIFY(!button(view, "radioButton_detectionOS_CFAR")->isChecked());
        QVERIFY(button(view, "radioButtonShowFFT")->isChecked());
    }

    void emissions_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("FFT click") << "radioButtonShowFFT" << QStringList{"graph 1"};
        // Raw Signals is already checked in a new view, so this row shows that a click emits even
        // when it changes nothing. The OS-CFAR row does the same for the algorithm.
        QTest::newRow("raw signal click") << "radioButtonShowTimeSignal" << QStringList{"graph 0"};
        QTest::newRow("OS-CFAR click") << "radioButton_detectionOS_CFAR" << QStringList{"algorithm 0"};
        // Choosing the sliding window announces the algorithm first and then the current window,
        // here the initial 5.
        QTest::newRow("sliding click") << "radioButton_detectionSlidingWindow"
                                       << QStringList{"algorithm 1", "window 5"};
        // With OS-CFAR chosen the box still takes the 9, but the change is not announced.
        QTest::newRow("window 9 on OS-CFAR") << "spin 9" << QStringList();
        QTest::newRow("window 9 on sliding") << "sliding, spin 9" << QStringList{"window 9"};
    }

    void emissions()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, expected);
        View view;
        Emissions spy(&view);
        // The preparing click emits "algorithm 1" and "window 5"; taking them here leaves only the
        // effect of the spin box in the record.
        if (action.startsWith(QLatin1String("sliding"))) {
            button(view, "radioButton_detectionSlidingWindow")->click();
            spy.take();
        }
        // The last word is the value: "sliding, spin 9" gives 9. An action without "spin" is
        // itself the name of the button to click.
        if (action.contains(QLatin1String("spin")))
            window(view)->setValue(action.section(QLatin1Char(' '), -1).toInt());
        else
            button(view, action.toLatin1().constData())->click();
        QCOMPARE(spy.take(), expected);
    }

    void setDetectionParameters_data()
    {
        QTest::addColumn<bool>("slidingBefore");
        QTest::addColumn<int>("windowBefore");
        QTest::addColumn<int>("algorithm");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("slidingAfter");
        QTest::addColumn<int>("windowAfter");
        QTest::addColumn<QStringList>("expected");
        // The window is announced because sliding is already chosen when the value changes from 5
        // to 20. The algorithm is not announced, unlike after a click.
        QTest::newRow("(1, 20) on OS-CFAR, 5") << false << 5 << 1 << 20 << true << 20 << QStringList{"window 20"};
        QTest::newRow("(1, 20) again") << true << 20 << 1 << 20 << true << 20 << QStringList();
        // The view goes to OS-CFAR before the window moves from 20 to 128; in the opposite order
        // the change would be announced as "window 128".
        QTest::newRow("(0, 300) on sliding") << true << 20 << 0 << 300 << false << 128 << QStringList();
        QTest::newRow("(0, 0) on OS-CFAR") << false << 5 << 0 << 0 << false << 1 << QStringList();
        // An algorithm other than 0 or 1 leaves the choice alone, while the interval is still
        // taken over. The next row shows the same with sliding chosen, where the new window is
        // announced.
        QTest::newRow("(7, 20) keeps OS-CFAR") << false << 5 << 7 << 20 << false << 20 << QStringList();
        QTest::newRow("(7, 20) keeps sliding") << true << 5 << 7 << 20 << true << 20 << QStringList{"window 20"};
        // 300 is limited to 128, which the box already holds, so there is no change to announce.
        QTest::newRow("(1, 300) on sliding, 128") << true << 128 << 1 << 300 << true << 128 << QStringList();
    }

    void setDetectionParameters()
    {
        QFETCH(bool, slidingBefore);
        QFETCH(int, windowBefore);
        QFETCH(int, algorithm);
        QFETCH(int, interval);
        QFETCH(bool, slidingAfter);
        QFETCH(int, windowAfter);
        QFETCH(QStringList, expected);
        View view;
        if (slidingBefore)
            button(view, "radioButton_detectionSlidingWindow")->click();
        window(view)->setValue(windowBefore);
        // Created after the starting state is set, so the preparing click and value are not
        // recorded.
        Emissions spy(&view);
        view.setDetectionParameters(block(quint16(algorithm), quint16(interval)));
        QCOMPARE(button(view, "radioButton_detectionSlidingWindow")->isChecked(), slidingAfter);
        QCOMPARE(button(view, "radioButton_detectionOS_CFAR")->isChecked(), !slidingAfter);
        QCOMPARE(window(view)->value(), windowAfter);
        QCOMPARE(spy.take(), expected);
        // A second time nothing changes, so nothing is announced.
        view.setDetectionParameters(block(quint16(algorithm), quint16(interval)));
        QCOMPARE(spy.take(), QStringList());
    }

    // With a protocol reference and a connected sensor the choice reaches the
    // sensor; without either, nothing is sent; a block from the sensor is not
    // sent back.
    void protocolHookup_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("withLink");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("frames");   // sub-code and data
        for (bool withLink : {true, false}) {
            for (bool connected : {true, false}) {
                // Both conditions are needed, so three of the four combinations expect no frames
                // at all.
                const bool sends = withLink && connected;
                const QByteArray tag = QByteArray(withLink ? "linked" : "no link") + (connected ? ", connected" : ", unconnected");
                // Sub-code 0601 carries the algorithm and 0602 the window, each as two bytes with
                // the high one first. The algorithm goes first, then the window of 5.
                QTest::newRow("sliding, " + tag) << "sliding" << withLink << connected
                                                 << (sends ? QStringList{"0601 00 01", "0602 00 05"} : QStringList());
                QTest::newRow("OS-CFAR, " + tag) << "OS-CFAR" << withLink << connected
                                                 << (sends ? QStringList{"0601 00 00"} : QStringList());
                // 77 is 4D in hexadecimal. The frames of the preparing click are discarded, so
                // only the window is expected.
                QTest::newRow("window 77 on sliding, " + tag)
                    << "sliding, spin 77" << withLink << connected << (sends ? QStringList{"0602 00 4D"} : QStringList());
            }
        }
        QTest::newRow("window 77 on OS-CFAR") << "spin 77" << true << true << QStringList();
        // The same block makes the view emit "window 20" in setDetectionParameters, yet no frame
        // may follow: the signal alone must not cause a write.
        QTest::newRow("sensor block (1, 20)") << "block" << true << true << QStringList();
    }

    void protocolHookup()
    {
        QFETCH(QString, action);
        QFETCH(bool, withLink);
        QFETCH(bool, connected);
        QFETCH(QStringList, frames);
        buildertest::BuilderFixture builder;
        builder.setConnected(connected);
        View view;
        if (withLink)
            view.setProtocol(&builder.link());
        // The comma and space keep the plain "sliding" action out of this branch; its click is the
        // one under test, and its frames must not be thrown away.
        if (action.startsWith(QLatin1String("sliding, "))) {
            button(view, "radioButton_detectionSlidingWindow")->click();
            builder.take();
        }
        if (action == QLatin1String("sliding"))
            button(view, "radioButton_detectionSlidingWindow")->click();
        else if (action == QLatin1String("OS-CFAR"))
            button(view, "radioButton_detectionOS_CFAR")->click();
        else if (action == QLatin1String("block"))
            view.setDetectionParameters(block(1, 20));
        else
            window(view)->setValue(action.section(QLatin1Char(' '), -1).toInt());

        QList<Sent> expected;
        // "0602 00 4D" splits into the sub-code 0x0602 from the first four characters and the
        // bytes 00 4D from position 5 on; fromHex skips the space.
        for (const QString &f : frames)
            expected += builder.expected(Expect(0xD5, f.left(4).toInt(nullptr, 16),
                                                QByteArray::fromHex(f.mid(5).toLatin1())),
                                         false);
        QCOMPARE(describe(builder.take()), describe(expected));
    }

    void synchronisationIsOnlyStored()
    {
        buildertest::BuilderFixture builder;
        builder.setConnected(true);
        View view;
        view.setProtocol(&builder.link());
        // After this call with false the click below must still send, so the view itself does not
        // hold writes back on this flag.
        view.slotSynchronisationGuiHw(false);
        button(view, "radioButton_detectionOS_CFAR")->click();
        // OS-CFAR sends the algorithm alone, hence one frame; a click on the sliding button would
        // give two.
        QCOMPARE(builder.take().size(), 1);   // the protocol object's own guard decides
    }

    void screenshot()
    {
        View view;
        // Puts the view in a state other than its initial one for the picture: sliding chosen,
        // window 20.
        view.setDetectionParameters(block(1, 20));
        view.show();
        // The picture is taken only once the window system has shown the window; a timeout fails
        // the test here.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QVERIFY(!rendersupport::saveGrab(view, QStringLiteral("detectionenginnering")).isEmpty());
    }

private:
    std::unique_ptr<QtWarningGuard> m_guard;
};

// Creates the application object that widgets need before the tests run. The moc file is included
// below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_detectionenginnering)
#include "tst_detectionenginnering.moc"
