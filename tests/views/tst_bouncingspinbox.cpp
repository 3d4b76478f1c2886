// The late-emitting spin boxes, both kinds through one set of rows: what is
// held back and for how long, what releases it (time-out, Return, focus loss),
// and that events still reach the spin box underneath.
#include <QtTest>

#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

#include "bouncingdoublespinbox.h"
#include "bouncingspinbox.h"

namespace {

// Upper limit for waiting on a report. QSignalSpy::wait returns as soon as the signal arrives, so
// a passing test takes about the hold-back time and the full 3000 ms are spent on a failure.
constexpr int releaseDeadlineMs = 3000;
constexpr qint64 holdBackMinMs = 900; // 1000 ms, less what a coarse timer may fire early

// A shown window with the spin box under test and a line edit to move focus to.
struct Fixture {
    // Owns box and other, which are raw pointers to its children. The spies are declared after it
    // and so destroyed before it. Moving the Fixture out of make() moves the pointers and not the
    // widgets, so the spies' connections stay valid.
    std::unique_ptr<QWidget> window;
    QAbstractSpinBox *box = nullptr;
    QLineEdit *other = nullptr;
    std::unique_ptr<QSignalSpy> values;  // valueChanged(int) or (double)
    std::unique_ptr<QSignalSpy> texts;   // textChanged(QString)
    std::unique_ptr<QSignalSpy> pending; // signalBouncingEnable(bool)

    // QAbstractSpinBox has no value() of its own. The "value" property exists in both the int and
    // the double spin box, so one accessor serves both kinds; writing 77.0 to the int kind
    // converts to 77.
    double value() const { return box->property("value").toDouble(); }
    void setValue(double v) { box->setProperty("value", v); }

    // The levels in the order they were emitted. {true, false} is one complete hold-back: started,
    // then released.
    QList<bool> levels() const
    {
        QList<bool> out;
        for (const QList<QVariant> &args : *pending)
            out << args.at(0).toBool();
        return out;
    }

    // An angle delta of 120 is one notch and one step, so wheel(10) from 0 ends at 10. sendEvent
    // delivers synchronously without running the event loop, so no timer can fire between two
    // steps.
    void wheel(int steps)
    {
        for (int i = 0; i < steps; ++i) {
            const QPointF at(box->width() / 2.0, box->height() / 2.0);
            QWheelEvent event(at, QPointF(box->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box, &event);
        }
    }

    QPoint upButton() const
    {
        // The style places the button from this option, so buttonSymbols and frame must match the
        // box. With other settings the returned centre could lie outside the real button and the
        // press would miss it.
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_All;
        option.buttonSymbols = box->buttonSymbols();
        option.frame = box->hasFrame();
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        return box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box).center();
    }
};

Fixture make(bool floating)
{
    Fixture f;
    f.window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(f.window.get());
    // Signal given as a string because the two kinds declare valueChanged with different argument
    // types; the spy then takes either through the same constructor.
    const char *valueSignal;
    if (floating) {
        auto *box = new bouncingDoubleSpinBox(f.window.get());
        box->setRange(0.0, 100.0);
        box->setDecimals(1);
        f.box = box;
        valueSignal = SIGNAL(valueChanged(double));
    } else {
        auto *box = new bouncingSpinBox(f.window.get());
        box->setRange(0, 100);
        f.box = box;
        valueSignal = SIGNAL(valueChanged(int));
    }
    f.other = new QLineEdit(f.window.get());
    layout->addWidget(f.box);
    layout->addWidget(f.other);
    f.window->show();
    f.window->activateWindow();
    // A warning and not QVERIFY: that macro expands to a plain return, which does not compile in a
    // function that returns a Fixture.
    if (!QTest::qWaitForWindowActive(f.window.get()))
        qWarning("window did not become active");
    f.box->setFocus();
    // The spies are attached last, so anything emitted while the range, the layout or the focus is
    // set up does not enter the counts.
    f.values = std::make_unique<QSignalSpy>(f.box, valueSignal);
    f.texts = std::make_unique<QSignalSpy>(f.box, SIGNAL(textChanged(QString)));
    f.pending = std::make_unique<QSignalSpy>(f.box, SIGNAL(signalBouncingEnable(bool)));
    return f;
}

} // namespace

class tst_bouncingspinbox : public QObject
{
    Q_OBJECT
private:
    void kinds()
    {
        QTest::addColumn<bool>("floating");
        QTest::newRow("bouncingSpinBox") << false;
        QTest::newRow("bouncingDoubleSpinBox") << true;
    }

private slots:
    void startsIdle_data() { kinds(); }
    void startsIdle()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        QVERIFY(!f.box->signalsBlocked());
        QCOMPARE(f.values->count(), 0);
        QCOMPARE(f.pending->count(), 0);
    }

    void wheelTurnsGiveOneLateReport_data() { kinds(); }
    void wheelTurnsGiveOneLateReport()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        f.wheel(10);
        QElapsedTimer sinceLastStep;
        sinceLastStep.start();
        QCOMPARE(f.value(), 10.0); // the filter consumed nothing
        QCOMPARE(f.values->count(), 0);
        // One true for the whole run of ten steps, not one per step.
        QCOMPARE(f.levels(), QList<bool>{true});

        QVERIFY(f.values->wait(releaseDeadlineMs));
        QVERIFY2(sinceLastStep.elapsed() >= holdBackMinMs, qPrintable(QString::number(sinceLastStep.elapsed())));
        QCOMPARE(f.values->count(), 1);
        QCOMPARE(f.values->at(0).at(0).toDouble(), 10.0);
        QCOMPARE(f.levels(), (QList<bool>{true, false}));
        QCOMPARE(f.texts->count(), 0); // the text form is not repeated
        QVERIFY(!f.box->signalsBlocked());
    }

    void eachInputRestartsTheHoldBack_data() { kinds(); }
    void eachInputRestartsTheHoldBack()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        f.wheel(1);
        // A second turn well inside the first second pushes the report out.
        QTRY_VERIFY_WITH_TIMEOUT(sinceFirst.elapsed() >= 500, 2000);
        // Were the hold-back not restarted, the first turn's timer would report about 500 ms after
        // the second turn, which the 900 ms check below would catch.
        QCOMPARE(f.values->count(), 0);
        f.wheel(1);
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        QVERIFY(f.values->wait(releaseDeadlineMs));
        QVERIFY(sinceSecond.elapsed() >= holdBackMinMs);
        QCOMPARE(f.values->count(), 1);
        // 2.0 in a single report: both turns are merged, and the value of the first one alone is
        // not reported.
        QCOMPARE(f.values->at(0).at(0).toDouble(), 2.0);
    }

    void stepButtonPressIsHeldBack_data() { kinds(); }
    void stepButtonPressIsHeldBack()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        const QPoint up = f.upButton();
        // Press and release come directly after one another, so the spin box's auto-repeat for a
        // held button has no time to add a second step.
        QTest::mousePress(f.box, Qt::LeftButton, Qt::NoModifier, up);
        QTest::mouseRelease(f.box, Qt::LeftButton, Qt::NoModifier, up);
        QCOMPARE(f.value(), 1.0);
        QCOMPARE(f.values->count(), 0);
        QCOMPARE(f.levels(), QList<bool>{true});
        QVERIFY(f.values->wait(releaseDeadlineMs));
        QCOMPARE(f.values->at(0).at(0).toDouble(), 1.0);
        QCOMPARE(f.levels(), (QList<bool>{true, false}));
    }

    void valueSetWhilePendingIsReportedAtRelease_data() { kinds(); }
    void valueSetWhilePendingIsReportedAtRelease()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        f.wheel(1);
        // Not user input, but it falls into a running hold-back. The value changes at once, its
        // signal is withheld, and the release must report 77 and not the 1 left by the wheel.
        f.setValue(77);
        QCOMPARE(f.values->count(), 0);
        QVERIFY(f.values->wait(releaseDeadlineMs));
        QCOMPARE(f.values->count(), 1);
        QCOMPARE(f.values->at(0).at(0).toDouble(), 77.0);
    }

    void typingThenWaitingReportsTheTypedValue_data() { kinds(); }
    void typingThenWaitingReportsTheTypedValue()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        // The selection makes the first key replace the text that is there; without it the digits
        // would be inserted next to the present 0.
        f.box->selectAll();
        QTest::keyClicks(f.box, "37");
        QCOMPARE(f.value(), 37.0);
        QCOMPARE(f.values->count(), 0);
        QCOMPARE(f.texts->count(), 0);
        QVERIFY(f.values->wait(releaseDeadlineMs));
        QCOMPARE(f.values->count(), 1);
        QCOMPARE(f.values->at(0).at(0).toDouble(), 37.0);
    }

    void returnLetsTheSpinBoxReportAndStopsTheTimer_data() { kinds(); }
    void returnLetsTheSpinBoxReportAndStopsTheTimer()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        QSignalSpy finished(f.box, SIGNAL(editingFinished()));
        f.box->selectAll();
        QTest::keyClicks(f.box, "42");
        QCOMPARE(f.values->count(), 0);
        QCOMPARE(f.levels(), QList<bool>{true});

        QTest::keyClick(f.box, Qt::Key_Return);
        QCOMPARE(f.levels(), (QList<bool>{true, false}));
        // Checked without running the event loop: the report has to come from within the key
        // press, not from the timer.
        QCOMPARE(f.values->count(), 1); // the spin box's own report
        QCOMPARE(f.values->at(0).at(0).toDouble(), 42.0);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!f.box->signalsBlocked());
        // The stopped timer reports nothing further.
        QVERIFY(!f.values->wait(1300));
        QCOMPARE(f.levels(), (QList<bool>{true, false}));
    }

    void enterReleasesLikeReturn_data() { kinds(); }
    void enterReleasesLikeReturn()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        f.box->selectAll();
        QTest::keyClicks(f.box, "9");
        QTest::keyClick(f.box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(f.values->count(), 1);
        QCOMPARE(f.values->at(0).at(0).toDouble(), 9.0);
        QCOMPARE(f.levels(), (QList<bool>{true, false}));
    }

    void returnWithoutChangeOnlyClearsPending_data() { kinds(); }
    void returnWithoutChangeOnlyClearsPending()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        QTest::keyClick(f.box, Qt::Key_Return);
        QCOMPARE(f.levels(), QList<bool>{false}); // a level, with no true before it
    }

    void focusLossReportsAtOnce_data()
    {
        QTest::addColumn<bool>("floating");
        QTest::addColumn<bool>("byTab");
        // Whether three wheel steps precede the focus change, which leaves a hold-back running at
        // that moment.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<bool>>("levels");
        for (bool floating : {false, true}) {
            const char *kind = floating ? "double" : "int";
            // Leaving the field gives two false levels in these rows, whether or not a hold-back
            // was running. A receiver must take the signal as a level and not count matching
            // pairs.
            QTest::addRow("%s: click elsewhere, unchanged", kind) << floating << false << false << QList<bool>{false, false};
            QTest::addRow("%s: click elsewhere, changed", kind) << floating << false << true << QList<bool>{true, false, false};
            // The Tab key press itself starts holding back before focus moves.
            QTest::addRow("%s: Tab, unchanged", kind) << floating << true << false << QList<bool>{true, false, false};
        }
    }
    void focusLossReportsAtOnce()
    {
        QFETCH(bool, floating);
        QFETCH(bool, byTab);
        QFETCH(bool, changed);
        QFETCH(QList<bool>, levels);
        Fixture f = make(floating);
        // A value set by code outside a hold-back is reported directly, so the spies for value and
        // text are cleared. The pending spy is not cleared: setting a value must not produce a
        // level, or the comparison with the expected levels fails.
        f.setValue(5);
        f.values->clear();
        f.texts->clear();
        QVERIFY(f.box->hasFocus());
        if (changed)
            f.wheel(3);
        if (byTab)
            QTest::keyClick(f.box, Qt::Key_Tab);
        else
            f.other->setFocus(Qt::MouseFocusReason);
        QVERIFY(f.other->hasFocus());
        QCOMPARE(f.values->count(), 1);
        // 5 plus three steps is 8. The unchanged rows also expect a report, with the 5 that was
        // already there.
        QCOMPARE(f.values->at(0).at(0).toDouble(), changed ? 8.0 : 5.0);
        QCOMPARE(f.levels(), levels);
        QVERIFY(!f.box->signalsBlocked());
        // The running timer was stopped: no late report follows.
        if (changed)
            QVERIFY(!f.values->wait(1300));
    }

    void pressInTheTextFieldDoesNotHoldBack_data() { kinds(); }
    void pressInTheTextFieldDoesNotHoldBack()
    {
        QFETCH(bool, floating);
        Fixture f = make(floating);
        // The editor is a child widget of the spin box and receives the press itself, so it is the
        // target here and not the box.
        QLineEdit *edit = f.box->findChild<QLineEdit *>();
        QVERIFY(edit);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QCOMPARE(f.pending->count(), 0);
        QVERIFY(!f.box->signalsBlocked());
        // The keys typed afterwards reach the spin box and do hold back.
        QTest::keyClick(f.box, Qt::Key_Up);
        QCOMPARE(f.value(), 1.0);
        QCOMPARE(f.levels(), QList<bool>{true});
        QCOMPARE(f.values->count(), 0);
    }
};

// Creates the application object and runs the private slots. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_bouncingspinbox)
#include "tst_bouncingspinbox.moc"
