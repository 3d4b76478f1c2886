// The detection view on a builder fixture's protocol object (frames decoded
// as the sensor reads them): its form, the change path to the processing
// object and the delayed sensor write, read-backs, the direct actions while
// connected, records built in the test into the real plot, engineering
// mode, the context menu, the mouse, units, and screenshots (<build>/renders).
#include <QtTest>

#include "bouncingspinbox.h"
#include "detectionrig.h"
#include "manualframeclock.h"
#include "qtwarningguard.h"
#include "recordbuilder.h"
#include "rendersupport.h"

#include <QElapsedTimer>
#include <QMenu>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using A = DetectionConfigurationTestAccess;
using viewkit::Pair;

// "D3 000b 0064" for each frame; a frame that is not one good request shows as such.
QStringList described(const QList<DecodedRequest> &frames)
{
    // Each text holds function code, identifier and value in hexadecimal. "D3 000b 0064" carries
    // 0x64 = 100, which is 10.0 dB in tenths.
    QStringList out;
    for (const DecodedRequest &d : frames)
        out << d.describe();
    return out;
}

// First argument of every recorded emission, in order. The lists compared against hold small whole
// numbers, which a float represents exactly, so plain equality is enough.
QList<float> floats(const QSignalSpy &spy)
{
    QList<float> out;
    for (const QList<QVariant> &args : spy)
        out << args.at(0).toFloat();
    return out;
}

// A record of n samples: spectrum s(i), threshold t(i) in the given pair.
std::unique_ptr<processedData_t> spectrumRecord(uint32_t n, Pair pair, float spectrumBase = 40.0f,
                                                float threshold = 50.0f)
{
    // At most 2048 samples are stored, but the count written to the record below stays n. A call
    // with 5000 therefore gives a record that announces more samples than it has, which the point
    // count rows rely on.
    std::vector<float> s(std::min<uint32_t>(n, 2048)), t(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A saw tooth of period 7, so that a sample's value tells its index modulo 7. With the
        // default base, sample 10 is 40 + 3 = 43.
        s[i] = spectrumBase + float(i % 7);
        t[i] = threshold;
    }
    return RecordBuilder(Pexa2310_STREAMING_DETECTION_DATA).spectrum(pair, s, t).spectrumSampleCount(n).build();
}

QCPGraph *graph(QCustomPlot *plot, int i)
{
    // Tests the index first, because QCustomPlot's own graph(i) writes a debug message for an
    // index that does not exist.
    return i < plot->graphCount() ? plot->graph(i) : nullptr;
}

// Keeps two cases apart: -1 means there is no such graph, 0 means the graph exists but holds no
// points.
int points(QCustomPlot *plot, int i)
{
    QCPGraph *g = graph(plot, i);
    return g ? g->data()->size() : -1;
}

// What the LCD shows, compared with the same LCD showing text.
bool lcdShows(QLCDNumber *lcd, const QString &text)
{
    // QLCDNumber has no getter for a text it displays, so the picture is compared. Digit count,
    // segment style, frame and size are copied first because each of them changes the painted
    // pixels.
    const QImage now = lcd->grab().toImage();
    // Has the same parent as the LCD under test, to inherit the same palette and style sheet. It
    // lives on the stack, and its destructor takes it out of the parent's child list, so the
    // parent does not delete it again.
    QLCDNumber reference(lcd->digitCount(), lcd->parentWidget());
    reference.setSegmentStyle(lcd->segmentStyle());
    reference.setFrameShape(lcd->frameShape());
    reference.resize(lcd->size());
    reference.display(text);
    return reference.grab().toImage() == now;
}

// Controls by name that are not hidden (the view itself is never shown here).
QStringList shown(QWidget *view, const QStringList &names)
{
    // Asks isHidden and not isVisible: the latter is false for every control while the window
    // itself is not shown. The result keeps the order of names and silently drops a name that
    // matches no widget, so expected lists must use the same order.
    QStringList out;
    for (const QString &name : names) {
        QWidget *w = view->findChild<QWidget *>(name);
        if (w && !w->isHidden())
            out << name;
    }
    return out;
}

// The order matters: shown() returns names in this order, and the visibility test sorts its
// expected names by it.
const QStringList engineeringControls = {
    "label_thlAlpha", "slider_thldAlpha", "spinBox_thldAlpha", "label_thldMarginRight", "slider_thldMarginRight",
    "spinBox_thldMarginRight", "label_thldOffset", "spinBox_thldOffset", "label_thldBins", "spinBox_thldBins",
    "checkBox_FFT_Rx2", "label_FFT_Rx2", "spinBox_thldAlgorithm", "label_thldAlgorithm", "spinBox_thldDetectionType",
    "label_thldDetectionType", "spinBox_thldWindowInterval", "label_thldWindowInterval", "groupBoxEnvelope",
    "groupBoxBiasThreshold"};

} // namespace

// Each test builds its own view or rig, so nothing carries over from one test to the next and they
// can run alone or in a different order. A slot whose name ends in _data fills the rows for the
// slot of the same name without that ending.
class tst_detectionconfiguration : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this once before the first test. Registering a type by name lets Qt store it in
    // a QVariant and pass it through queued connections and string-based calls.
    void initTestCase()
    {
        registerLinkMetaTypes();
        qRegisterMetaType<unitParameter>("unitParameter");
    }

    // --- Form -------------------------------------------------------------

    void formControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("late");   // bouncingSpinBox
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("suffix");
        // Converts the literals to QString, because the columns are typed and QFETCH needs exactly
        // the type that addColumn declared.
        const auto row = [](const char *name, bool late, int lo, int hi, int v, const char *suffix) {
            QTest::newRow(name) << QString::fromLatin1(name) << late << lo << hi << v << QString::fromLatin1(suffix);
        };
        row("slider_thldBeta", false, -30, 30, 0, "");
        // The box takes -100 to 100 while its slider ends at -30 and 30. A typed 80 is therefore
        // accepted by the box first and then pulled back to 30 through the slider.
        row("spinBox_thldBeta", true, -100, 100, 0, " dB");
        row("slider_thldAlpha", false, -30, 30, 0, "");
        row("spinBox_thldAlpha", true, -30, 30, 0, " dB");
        row("slider_thldMarginLeft", false, -30, 30, 0, "");
        row("spinBox_thldMarginLeft", true, -30, 30, 0, " dB");
        row("slider_thldMarginRight", false, -30, 30, 0, "");
        row("spinBox_thldMarginRight", true, -30, 30, 0, " dB");
        row("spinBox_thldOffset", false, 0, 100, 0, " dB");
        row("spinBox_thldBins", false, 1, 50, 1, " Bin");
        row("spinBox_thldDetectionType", false, 0, 3, 3, "");
        row("spinBox_thldAlgorithm", false, 0, 2, 0, "");
        row("spinBox_thldWindowInterval", false, 1, 100, 20, "");
        row("lineFilter1Slider", false, 0, 200, 0, "");
        row("LineFilter1spinBox", true, 0, 200, 0, " Hz");
        row("lineFilter1_OffsetSlider", false, 0, 100, 0, "");
        row("lineFilter1_OffsetSpinBox", true, 0, 100, 0, " dB");
        row("lineFilter2Slider", false, 0, 200, 0, "");
        row("LineFilter2spinBox", true, 0, 200, 0, " Hz");
        row("lineFilter2_OffsetSlider", false, 0, 100, 0, "");
        row("lineFilter2_OffsetSpinBox", true, 0, 100, 0, " dB");
        row("spinBoxBin0", false, 1, 1023, 1, " bin");
        row("spinBoxBin4", false, 1, 1023, 1, " bin");
        row("spinBoxThld0", false, -100, 100, 0, " dB");
        row("spinBoxThld4", false, -100, 100, 0, " dB");
        row("spinBoxUserEnvelopCycles", false, 0, 255, 0, " cycles");
    }

    void formControls()
    {
        QFETCH(QString, name);
        QFETCH(bool, late);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(QString, suffix);
        // Set up before the view, so that warnings raised while the form is built and its signals
        // are connected are collected as well.
        QtWarningGuard guard;
        DetectionConfiguration view(nullptr);
        QWidget *w = view.findChild<QWidget *>(name);
        QVERIFY(w);
        // For the slider rows the late and suffix columns have no meaning and are not looked at.
        if (auto *slider = qobject_cast<QSlider *>(w)) {
            QCOMPARE(slider->orientation(), Qt::Horizontal);
            QCOMPARE(slider->minimum(), minimum);
            QCOMPARE(slider->maximum(), maximum);
            QCOMPARE(slider->value(), value);
        } else {
            auto *box = qobject_cast<QSpinBox *>(w);
            QVERIFY(box);
            // Checks the actual class in both directions: a plain QSpinBox where a late-emitting
            // one is expected fails, and so does the reverse.
            QCOMPARE(qobject_cast<bouncingSpinBox *>(box) != nullptr, late);
            QCOMPARE(box->minimum(), minimum);
            QCOMPARE(box->maximum(), maximum);
            QCOMPARE(box->value(), value);
            QCOMPARE(box->suffix(), suffix);
            QCOMPARE(box->singleStep(), 1);
        }
        QCOMPARE(guard.caught(), QStringList());
    }

    void formTexts()
    {
        DetectionConfiguration view(nullptr);
        QCOMPARE(view.objectName(), QStringLiteral("DetectionConfiguration"));
        QCOMPARE(view.windowTitle(), QStringLiteral("Form"));
        const std::pair<const char *, const char *> labels[] = {
            {"label_thldBeta", "Minimum"},       {"label_thlAlpha", "Alpha"},
            {"label_thldMarginLeft", "Sensitivity"}, {"label_thldMarginRight", "Margin right"},
            {"label_thldOffset", "Offset"},      {"label_thldBins", "No of Bins"},
            {"label_thldDetectionType", "Det. Type"}, {"label_thldAlgorithm", "Thld. Algo"},
            {"label_thldWindowInterval", "Interval"}, {"label_FFT_Rx2", "FFT Rx2"},
            {"label_11", "Frequency"},           {"label_12", "Threshold"},
            {"label_5", "Frequency"},            {"label_6", "Threshold"},
            {"label_2", "Para 0"},               {"label_3", "Para 1"},
            {"label_4", "Para 2"},               {"label_7", "Para 3"},
            {"label_8", "Para 4"},               {"label", "Envelope:"}};
        for (const auto &l : labels) {
            auto *label = view.findChild<QLabel *>(QLatin1String(l.first));
            QVERIFY2(label, l.first);
            QCOMPARE(label->text(), QLatin1String(l.second));
        }
        const std::pair<const char *, const char *> groups[] = {
            {"groupBox", "Threshold"},       {"lineFilter1_checkBox", "Linefilter 1"},
            {"lineFilter2_checkBox", "Linefilter 2"}, {"groupBox_3", "Detections"},
            {"groupBoxBiasThreshold", "Bias Threshold"}, {"groupBoxEnvelope", "USER ENVELOPE"}};
        for (const auto &g : groups) {
            auto *group = view.findChild<QGroupBox *>(QLatin1String(g.first));
            QVERIFY2(group, g.first);
            QCOMPARE(group->title(), QLatin1String(g.second));
        }
        Ui_DetectionConfiguration *ui = A::ui(&view);
        // In spite of their names these two are QGroupBox objects with a check mark in the title,
        // as the lookup above confirms. Unchecking such a group also disables the widgets inside
        // it.
        QVERIFY(ui->lineFilter1_checkBox->isCheckable() && !ui->lineFilter1_checkBox->isChecked());
        QVERIFY(ui->lineFilter2_checkBox->isCheckable() && !ui->lineFilter2_checkBox->isChecked());
        QCOMPARE(ui->lineFilter1_checkBox->statusTip(), QStringLiteral("Activate line filter 1"));
        QCOMPARE(ui->lineFilter2_checkBox->statusTip(), QStringLiteral("Activate line filter 2"));
        QCOMPARE(ui->plotDetection->statusTip(),
                 QStringLiteral("Fast fourier transformation of the raw signals and threshold"));
        QCOMPARE(ui->label_thldBeta->statusTip(),
                 QStringLiteral("Change the threshold to regulate the number of detection"));
        QCOMPARE(ui->slider_thldBeta->statusTip(),
                 QStringLiteral("Change the threshold minimum value to suppress detections within noise level "));
        QCOMPARE(ui->spinBox_thldAlpha->statusTip(),
                 QStringLiteral("Calibration value for the threshold minimum value above noise level. Defined by "
                                "EOL before delivery. "));
        QCOMPARE(ui->LineFilter2spinBox->statusTip(), QStringLiteral("Set line frequency to eliminate"));
        QCOMPARE(ui->lineFilter1_OffsetSlider->statusTip(),
                 QStringLiteral("Set additional threshold offset at line frequency"));
        QCOMPARE(ui->numberOfDetections_LCD->statusTip(),
                 QStringLiteral("Displays the number of detections without target filtering"));
        // The tool tips list their values as paragraphs.
        QTextDocument typeTip;
        // The tool tip is rich text. Rendering it to plain text compares the lines a user reads
        // and leaves the markup free to differ.
        typeTip.setHtml(ui->spinBox_thldDetectionType->toolTip());
        QCOMPARE(typeTip.toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"detection type:", "0: all above threshold", "1: maxima above threshold",
                              "2: all peaks above threshold", "3: hightest amplitude"}));
        QTextDocument algorithmTip;
        algorithmTip.setHtml(ui->spinBox_thldAlgorithm->toolTip());
        QCOMPARE(algorithmTip.toPlainText().split(QLatin1Char('\n')),
                 (QStringList{"detection algorithm: ", "0: fir", "1: sliding window", "2: OS-CFAR-Plain"}));
        QCOMPARE(ui->checkBox_FFT_Rx2->text(), QString());
        QCOMPARE(ui->checkBoxUserEnvelope->text(), QStringLiteral("USER"));
        QCOMPARE(ui->pushButtonUserEnvelopCalib->text(), QStringLiteral("calib"));
        QCOMPARE(ui->pushButtonUserEnvelopCalib->focusPolicy(), Qt::NoFocus);
        QVERIFY(ui->pushButtonUserEnvelopCalib->isEnabled());
        QCOMPARE(ui->numberOfDetections_LCD->digitCount(), 3);
        QCOMPARE(ui->numberOfDetections_LCD->segmentStyle(), QLCDNumber::Filled);
        QCOMPARE(ui->numberOfDetections_LCD->frameShape(), QFrame::Box);
        // One plot record, the clipping text on it, the magic index hidden.
        QCOMPARE(A::plotCount(&view), 1);
        QCOMPARE(A::plotRecord(&view).plot, ui->plotDetection);
        QCOMPARE(A::plotRecord(&view).clipping->text(), QStringLiteral("Signal Clipping"));
        QCOMPARE(ui->plotDetection->contextMenuPolicy(), Qt::CustomContextMenu);
        QCPItemText *magic = A::magicIndex(&view);
        QVERIFY(magic && !magic->visible());
        QCOMPARE(magic->text(), QStringLiteral("MagicIndexValue: "));
        QCOMPARE(magic->position->coords(), QPointF(0.01, 0.01));
        QCOMPARE(magic->font().pointSize(), 10);
        // The state before a product has been set: code -1 and an axis that counts bins.
        QCOMPARE(A::productCode(&view), -1);
        QVERIFY(A::binsAxis(&view));
    }

    void constructorHidesAndDisables()
    {
        DetectionConfiguration view(nullptr);
        // Joins the controls that must be hidden at the start with those that must be visible. The
        // expected list below has to follow this order, since shown() does not sort.
        const QStringList all = engineeringControls
            + QStringList{"label_thldBeta", "slider_thldBeta", "spinBox_thldBeta", "label_thldMarginLeft",
                          "slider_thldMarginLeft", "spinBox_thldMarginLeft", "lineFilter1_checkBox",
                          "lineFilter2_checkBox", "groupBox_3", "plotDetection"};
        QCOMPARE(shown(&view, all),
                 (QStringList{"label_thldBeta", "slider_thldBeta", "spinBox_thldBeta", "label_thldMarginLeft",
                              "slider_thldMarginLeft", "spinBox_thldMarginLeft", "lineFilter1_checkBox",
                              "lineFilter2_checkBox", "groupBox_3", "plotDetection"}));
        Ui_DetectionConfiguration *ui = A::ui(&view);
        QVERIFY(!ui->spinBoxBin0->isEnabled());
        QVERIFY(!ui->spinBoxThld4->isEnabled());
        QVERIFY(ui->spinBoxBin1->isEnabled() && ui->spinBoxThld0->isEnabled());
    }

    // --- Change path ----------------------------------------------------------

    // Real time: ten slider steps, then one write 500 ms after the last.
    void dragSendsOneWriteAfterTheQuietPeriod()
    {
        // Two outputs are checked: the processing object hears of every step immediately, the
        // sensor gets one write with the final value.
        DetectionRig rig;
        rig.view.slotSynchronisationGuiHw(true);
        QSignalSpy beta(&rig.view, &DetectionConfiguration::signalThresholdBetaChanged_dB);
        // triggerAction emits synchronously. Without an event loop between the steps the write
        // timer cannot expire during the drag, however slow the machine is.
        for (int i = 0; i < 10; ++i)
            rig.ui->slider_thldBeta->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QElapsedTimer sinceLastStep;
        sinceLastStep.start();
        QCOMPARE(floats(beta), (QList<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(rig.ui->spinBox_thldBeta->value(), 10);
        QList<DecodedRequest> frames;
        // Collects the frames and does not just test a fresh take(), which empties the spy.
        // QTRY_VERIFY evaluates its condition again after it has become true, and a second take()
        // would then find nothing.
        const auto arrived = [&] {
            frames += rig.spy.take();
            return !frames.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(arrived(), 5000);
        // A coarse timer may fire up to 5 % early.
        QVERIFY2(sinceLastStep.elapsed() >= 475, qPrintable(QString::number(sinceLastStep.elapsed())));
        // The slider's 10 dB are 100 tenths, 0x64.
        QCOMPARE(described(frames), (QStringList{"D3 000b 0064"}));
        QVERIFY(!A::sensorWriteTimer(&rig.view).isActive());
        QVERIFY(!A::anyChanged(&rig.view));
    }

    void unsynchronisedChangeGoesWithTheFirstSynchronisedOne()
    {
        DetectionRig rig;
        QSignalSpy beta(&rig.view, &DetectionConfiguration::signalThresholdBetaChanged_dB);
        // Made before synchronisation is switched on. The change is flagged but must not start the
        // timer; it stays flagged until a later change starts a write.
        rig.ui->spinBox_thldBeta->setValue(7);
        // The processing object hears of it at once; no write is scheduled.
        QCOMPARE(floats(beta), (QList<float>{7}));
        QVERIFY(!A::sensorWriteTimer(&rig.view).isActive());
        QVERIFY(A::anyChanged(&rig.view));

        rig.view.slotSynchronisationGuiHw(true);
        // The first change after synchronisation starts the timer for everything flagged so far,
        // including the beta value from before.
        rig.ui->slider_thldMarginLeft->setValue(3);
        const QTimer &timer = A::sensorWriteTimer(&rig.view);
        QVERIFY(timer.isActive());
        QCOMPARE(timer.interval(), 500);
        QVERIFY(rig.spy.take().isEmpty());
        rig.view.slotSetNewFilterValue();   // what the timer runs
        // Beta 7 dB is 70 tenths, 0x46, and margin left 3 dB is 30 tenths, 0x1e. The third frame
        // is margin right, which takes the left value outside engineering mode.
        QCOMPARE(described(rig.spy.take()), (QStringList{"D3 000b 0046", "D3 0016 001e", "D3 0017 001e"}));
        QVERIFY(!timer.isActive());
        QVERIFY(!A::anyChanged(&rig.view));
        // Each value goes once.
        rig.view.slotSetNewFilterValue();
        QVERIFY(rig.spy.take().isEmpty());
    }

    // Every flagged value goes in the fixed order: alpha, beta, margins,
    // offset, bins, line filter 1, line filter 2.
    void sensorWriteOrder()
    {
        DetectionRig rig;
        rig.view.slotReceiveEngineeringMode(true);   // margin right on its own
        Ui_DetectionConfiguration *ui = rig.ui;
        // The controls are set in exactly the reverse of the expected order. A write that followed
        // the order of the changes would therefore fail here.
        ui->lineFilter2_checkBox->setChecked(true);
        ui->LineFilter2spinBox->setValue(60);
        // Line filter 1 is left unchecked, so this slider sits in a disabled group. setValue works
        // on disabled widgets too, and the frequency must be sent together with the enabled field
        // at 0.
        ui->lineFilter1Slider->setValue(50);
        ui->spinBox_thldBins->setValue(12);
        ui->spinBox_thldOffset->setValue(4);
        ui->slider_thldMarginRight->setValue(-2);
        ui->slider_thldMarginLeft->setValue(6);
        ui->slider_thldBeta->setValue(-5);
        ui->slider_thldAlpha->setValue(9);
        // Empties the spy, so that the list fetched after the write holds only that write's
        // frames.
        rig.spy.take();
        rig.view.slotSetNewFilterValue();
        const QList<DecodedRequest> frames = rig.spy.take();
        QStringList heads;
        for (const DecodedRequest &d : frames) {
            QCOMPARE(d.status, simframe::Status::Ok);
            heads << QStringLiteral("%1 %2").arg(d.fc, 0, 16).arg(d.id, 4, 16, QLatin1Char('0'));
        }
        // Function code and identifier alone; the values are checked separately below. Alpha comes
        // first and under a function code different from that of the other threshold values.
        QCOMPARE(heads, (QStringList{"d7 00d6", "d3 000b", "d3 0016", "d3 0017", "d3 0018", "d3 0019", "d5 0000",
                                     "d5 0001"}));
        QCOMPARE(frames.at(0).number(), 90u);             // alpha in tenths
        // A negative value goes out as 16-bit two's complement: -50 tenths is 65536 - 50 = 65486,
        // 0xFFCE.
        QCOMPARE(frames.at(1).number(), quint64(0xFFCE)); // -5.0 dB
        // The offset is scaled, 4 dB becoming 40 tenths. The number of bins on the next line is a
        // plain count and is sent as 12.
        QCOMPARE(frames.at(4).number(), 40u);
        QCOMPARE(frames.at(5).number(), 12u);
        // Line filters: enabled, frequency, offset in tenths.
        QCOMPARE(frames.at(6).value.toHex(), QByteArray("000000320000"));
        // Three 16-bit fields: enabled 1, frequency 0x003c = 60 Hz, offset 0.
        QCOMPARE(frames.at(7).value.toHex(), QByteArray("0001003c0000"));
    }

    void typedBetaEndsAtTheSliderLimit()
    {
        DetectionRig rig;
        rig.view.slotSynchronisationGuiHw(true);
        QSignalSpy beta(&rig.view, &DetectionConfiguration::signalThresholdBetaChanged_dB);
        // A late-emitting box: the digits start a hold-back and the Return key ends it, so the
        // value is passed on without waiting for the time-out.
        bouncingSpinBox *box = rig.ui->spinBox_thldBeta;
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("80"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->value(), 30);
        QCOMPARE(rig.ui->slider_thldBeta->value(), 30);
        QVERIFY(!beta.isEmpty());
        // Only the last signal is fixed. Values reported on the way to the limit may precede it,
        // but the processing object must end up with 30.
        QCOMPARE(beta.last().at(0).toFloat(), 30.0f);
        rig.view.slotSetNewFilterValue();
        // 30 dB are 300 tenths, 0x012c. The write carries the limited value and not the 80 that
        // was typed.
        QCOMPARE(described(rig.spy.take()), (QStringList{"D3 000b 012c"}));
    }

    // Outside engineering mode the margin right controls are hidden and follow margin left, so 5
    // dB goes out twice as 0x32. In engineering mode the two are independent: the right one stays
    // 0 and is not sent.
    void marginLeftCarriesMarginRight_data()
    {
        QTest::addColumn<bool>("engineering");
        QTest::addColumn<int>("right");
        QTest::addColumn<QStringList>("frames");
        QTest::newRow("outside engineering mode") << false << 5 << QStringList{"D3 0016 0032", "D3 0017 0032"};
        QTest::newRow("in engineering mode") << true << 0 << QStringList{"D3 0016 0032"};
    }

    void marginLeftCarriesMarginRight()
    {
        QFETCH(bool, engineering);
        QFETCH(int, right);
        QFETCH(QStringList, frames);
        DetectionRig rig;
        rig.view.slotReceiveEngineeringMode(engineering);
        rig.view.slotSynchronisationGuiHw(true);
        QSignalSpy left(&rig.view, &DetectionConfiguration::signalThresholdMarginLeftChanged_dB);
        QSignalSpy rightSpy(&rig.view, &DetectionConfiguration::signalThresholdMarginRightChanged_dB);
        rig.ui->spinBox_thldMarginLeft->setValue(5);
        QCOMPARE(floats(left), (QList<float>{5}));
        // The processing object must hear of the carried value as well, or it would go on
        // computing with an old right margin while the sensor has the new one.
        QCOMPARE(floats(rightSpy), engineering ? QList<float>{} : QList<float>{5});
        QCOMPARE(rig.ui->spinBox_thldMarginRight->value(), right);
        QCOMPARE(rig.ui->slider_thldMarginRight->value(), right);
        QVERIFY(A::sensorWriteTimer(&rig.view).isActive());
        rig.view.slotSetNewFilterValue();
        QCOMPARE(described(rig.spy.take()), frames);
    }

    void uncheckingLineFilter2()
    {
        DetectionRig rig;
        Ui_DetectionConfiguration *ui = rig.ui;
        QSignalSpy on(&rig.view, &DetectionConfiguration::signalLineFilter2_activated);
        QSignalSpy off(&rig.view, &DetectionConfiguration::signalLineFilter2_deactivated);
        QSignalSpy other(&rig.view, &DetectionConfiguration::signalLineFilter1_deactivated);
        ui->lineFilter2_checkBox->setChecked(true);
        ui->lineFilter2Slider->setValue(100);
        ui->lineFilter2_OffsetSpinBox->setValue(20);
        // The signal carries whole hertz and whole decibels, 100 and 20. The frame at the end has
        // the same offset in tenths, 200 = 0x00c8.
        QCOMPARE(on.last(), (QList<QVariant>{100u, 20u}));
        // Writes and discards what the set-up has flagged, so the last check sees the effect of
        // the unchecking alone.
        rig.view.slotSetNewFilterValue();
        rig.spy.take();

        rig.view.slotSynchronisationGuiHw(true);
        // Unchecking must give one deactivation and no further activation. The count is taken here
        // because the set-up has already emitted activations.
        const int onBefore = on.count();
        ui->lineFilter2_checkBox->setChecked(false);
        QCOMPARE(off.count(), 1);
        QCOMPARE(on.count(), onBefore);
        QCOMPARE(other.count(), 0);
        QVERIFY(A::sensorWriteTimer(&rig.view).isActive());
        rig.view.slotSetNewFilterValue();
        // Disabled, with its frequency and offset (tenths).
        QCOMPARE(described(rig.spy.take()), (QStringList{"D5 0001 0000006400c8"}));
    }

    // --- Read-backs -------------------------------------------------------------

    void readBacksRound_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("shown");
        const auto row = [](const char *name, const char *slot, float v, const char *slider, const char *box,
                            int shown) {
            QTest::newRow(name) << QString::fromLatin1(slot) << v << QString::fromLatin1(slider)
                                << QString::fromLatin1(box) << shown;
        };
        // Halves round away from zero in both directions: 2.5 shows 3, -2.5 shows -3, -7.5 shows
        // -8 and -0.5 shows -1. A value that is not finite shows 0.
        row("alpha 2.5", "slotThresholdAlphaRead_dB", 2.5f, "slider_thldAlpha", "spinBox_thldAlpha", 3);
        row("alpha -2.5", "slotThresholdAlphaRead_dB", -2.5f, "slider_thldAlpha", "spinBox_thldAlpha", -3);
        row("beta -7.5", "slotThresholdBetaRead_dB", -7.5f, "slider_thldBeta", "spinBox_thldBeta", -8);
        row("beta 2.4", "slotThresholdBetaRead_dB", 2.4f, "slider_thldBeta", "spinBox_thldBeta", 2);
        row("margin left 0.5", "slotThresholdMarginLeftRead_dB", 0.5f, "slider_thldMarginLeft",
            "spinBox_thldMarginLeft", 1);
        row("margin right -0.5", "slotThresholdMarginRightRead_dB", -0.5f, "slider_thldMarginRight",
            "spinBox_thldMarginRight", -1);
        row("offset 2.5", "slotThresholdOffsetRead_dB", 2.5f, "", "spinBox_thldOffset", 3);
        row("alpha not a number", "slotThresholdAlphaRead_dB", std::nanf(""), "slider_thldAlpha", "spinBox_thldAlpha",
            0);
        row("margin left -inf", "slotThresholdMarginLeftRead_dB", -INFINITY, "slider_thldMarginLeft",
            "spinBox_thldMarginLeft", 0);
    }

    void readBacksRound()
    {
        QFETCH(QString, slot);
        QFETCH(float, value);
        QFETCH(QString, slider);
        QFETCH(QString, box);
        QFETCH(int, shown);
        DetectionRig rig;
        rig.view.slotSynchronisationGuiHw(true);
        QSignalSpy any(&rig.view, &DetectionConfiguration::signalThresholdMarginRightChanged_dB);
        QSignalSpy alpha(&rig.view, &DetectionConfiguration::signalThresholdAlphaChanged_dB);
        QSignalSpy beta(&rig.view, &DetectionConfiguration::signalThresholdBetaChanged_dB);
        QSignalSpy left(&rig.view, &DetectionConfiguration::signalThresholdMarginLeftChanged_dB);
        QSignalSpy offset(&rig.view, &DetectionConfiguration::signalThresholdOffsetChanged_dB);
        // The slot is called by name so that one body serves all rows. The type name in Q_ARG is
        // compared as text with the slot's declared parameter; a mismatch or an unknown slot makes
        // the call return false and fails the row.
        QVERIFY(QMetaObject::invokeMethod(&rig.view, slot.toLatin1().constData(), Q_ARG(float32_t, value)));
        if (!slider.isEmpty())
            QCOMPARE(rig.view.findChild<QSlider *>(slider)->value(), shown);
        QCOMPARE(rig.view.findChild<QSpinBox *>(box)->value(), shown);
        // A value read from the sensor moves the controls but must not count as a user's change.
        // Otherwise every read-back would flag the value and send it straight back to the sensor.
        QCOMPARE(any.count() + alpha.count() + beta.count() + left.count() + offset.count(), 0);
        QVERIFY(!A::anyChanged(&rig.view));
        QVERIFY(!A::sensorWriteTimer(&rig.view).isActive());
    }

    void otherReadBacksSendNothing()
    {
        DetectionRig rig(Pexa_8830);
        // Connected on purpose: most of these controls write directly when they change, so the
        // empty spy at the end would prove nothing on a rig without a connection.
        rig.connectSensor(true, Pexa_8830);
        rig.view.slotSynchronisationGuiHw(true);
        QSignalSpy bins(&rig.view, &DetectionConfiguration::signalThresholdBinsChanged);
        // The first argument is the bin and the second the threshold in dB, as the checks of
        // spinBoxBin3 and spinBoxThld3 show.
        rig.view.slotGetThldPara3(40, -12);
        rig.view.slotGetThldPara0(7, 5);
        rig.view.slotgetDetectionProcessing(1);
        rig.view.slotgetThresholdAlgorithm(2);
        rig.view.slotgetThresholdInterval(55);
        rig.view.slotThresholdBinsRead(33);
        Ui_DetectionConfiguration *ui = rig.ui;
        QCOMPARE(ui->spinBoxBin3->value(), 40);
        QCOMPARE(ui->spinBoxThld3->value(), -12);
        QCOMPARE(ui->spinBoxBin0->value(), 7);
        QCOMPARE(ui->spinBoxThld0->value(), 5);
        QCOMPARE(ui->spinBox_thldDetectionType->value(), 1);
        QCOMPARE(ui->spinBox_thldAlgorithm->value(), 2);
        QCOMPARE(ui->spinBox_thldWindowInterval->value(), 55);
        QCOMPARE(ui->spinBox_thldBins->value(), 33);
        QCOMPARE(bins.count(), 0);
        QVERIFY(rig.spy.take().isEmpty());
        QVERIFY(!A::anyChanged(&rig.view));
    }

    // --- Direct actions -----------------------------------------------------------

    void directActions_data()
    {
        QTest::addColumn<int>("sensor");   // the protocol object's product code
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("frames");
        // The test's switch uses plain numbers, 0 for PointThreshold up to 7 for UserEnvelope. A
        // new action belongs at the end, or the case labels have to move with it.
        enum { PointThreshold, PointBin, DetectionType, Algorithm, Interval, FftOn, FftOff, UserEnvelope };
        const auto row = [](const char *name, int sensor, int action, QStringList frames) {
            QTest::newRow(name) << sensor << action << frames;
        };
        // Bin and threshold of a point share one value: 0x0028 is bin 40, and 0xff88 is -120
        // tenths, -12 dB. In the next row 0x012c is bin 300 and 0xffba is -70 tenths.
        row("threshold 3 to -12 at bin 40", Pexa_8830, PointThreshold, {"D3 0021 0028ff88"});
        row("bin 2 to 300 at -7 dB", Pexa_8830, PointBin, {"D3 0020 012cffba"});
        // The write is followed by a read of the same identifier, so the view gets back what the
        // sensor has really taken.
        row("detection type", Pexa_8830, DetectionType, {"D5 0600 0001", "D4 0600"});
        row("threshold algorithm", Pexa_8830, Algorithm, {"D5 0601 0002", "D4 0601"});
        row("window interval", Pexa_8830, Interval, {"D5 0602 0021", "D4 0602"});
        row("FFT Rx2 on an 8630", Pexa_8630, FftOn, {"D1 0001", "D1 ec01 02", "D1 0000"});
        row("FFT Rx2 off on an 8630", Pexa_8630, FftOff, {"D1 0001", "D1 ec01 01", "D1 0000"});
        // This sensor code gives no frames even while connected: the check box changes, but
        // nothing is sent.
        row("FFT Rx2 on a 2310", Pexa_2310, FftOn, {});
        row("user envelope clicked", Pexa_8830, UserEnvelope, {"D1 0001", "D1 012e 01"});
    }

    void directActions()
    {
        QFETCH(int, sensor);
        QFETCH(int, action);
        QFETCH(QStringList, frames);
        // Every row runs twice with the same change. While disconnected it must produce no frame
        // at all.
        for (const bool connected : {true, false}) {
            // The view's own layout is the 8830's; FFT Rx2 follows the sensor's code.
            DetectionRig rig(Pexa_8830);
            rig.connectSensor(connected, quint16(sensor));
            Ui_DetectionConfiguration *ui = rig.ui;
            // These two values are the unchanged partners of the points under test. Their signals
            // are blocked while they are set, since each change would otherwise send a frame of
            // its own and spoil the comparison.
            ui->spinBoxBin3->blockSignals(true);
            ui->spinBoxBin3->setValue(40);
            ui->spinBoxBin3->blockSignals(false);
            ui->spinBoxThld2->blockSignals(true);
            ui->spinBoxThld2->setValue(-7);
            ui->spinBoxThld2->blockSignals(false);
            switch (action) {
            case 0: ui->spinBoxThld3->setValue(-12); break;
            case 1: ui->spinBoxBin2->setValue(300); break;
            case 2: ui->spinBox_thldDetectionType->setValue(1); break;
            case 3: ui->spinBox_thldAlgorithm->setValue(2); break;
            case 4: ui->spinBox_thldWindowInterval->setValue(33); break;
            case 5: ui->checkBox_FFT_Rx2->setChecked(true); break;
            case 6:
                // Puts the check mark on silently, so that taking it off is the only change the
                // view reacts to.
                ui->checkBox_FFT_Rx2->blockSignals(true);
                ui->checkBox_FFT_Rx2->setChecked(true);
                ui->checkBox_FFT_Rx2->blockSignals(false);
                ui->checkBox_FFT_Rx2->setChecked(false);
                break;
            // click() and not setChecked(): the command belongs to the user's click. The
            // calibration test below shows the other side, where the view checks this box itself
            // and no such frame follows.
            case 7: ui->checkBoxUserEnvelope->click(); break;
            }
            QCOMPARE(described(rig.spy.take()), connected ? frames : QStringList());
            // Direct actions bypass the delayed write, so its timer must not have been started.
            QVERIFY(!A::sensorWriteTimer(&rig.view).isActive());
        }
    }

    void userEnvelopeCalibration()
    {
        for (const bool connected : {true, false}) {
            DetectionRig rig(Pexa_8630);
            rig.connectSensor(connected, Pexa_8630);
            Ui_DetectionConfiguration *ui = rig.ui;
            ui->spinBoxUserEnvelopCycles->setValue(25);
            ui->pushButtonUserEnvelopCalib->click();
            const QList<DecodedRequest> frames = rig.spy.take();
            if (!connected) {
                QVERIFY(frames.isEmpty());
                // Without a connection the calibration does not begin: the box stays unchecked,
                // and the button stays enabled because no answer would come to enable it again.
                QVERIFY(!ui->checkBoxUserEnvelope->isChecked());
                QVERIFY(ui->pushButtonUserEnvelopCalib->isEnabled());
                continue;
            }
            // The number of cycles goes into the command: 25 is 0x19.
            QCOMPARE(described(frames), (QStringList{"D1 0001", "D1 012d 19"}));
            // The waiting time grows with the cycles, here 25 * 200 + 5000 = 10000. A fixed
            // time-out could expire while a long calibration is still running.
            QCOMPARE(frames.at(1).timeout, 25 * 200 + 5000);
            QVERIFY(ui->checkBoxUserEnvelope->isChecked());   // checked by the view, not clicked
            // The button stays disabled from the request until slotCalibUserEnvelopeReady, which
            // keeps a second calibration from being started meanwhile.
            QVERIFY(!ui->pushButtonUserEnvelopCalib->isEnabled());
            rig.view.slotCalibUserEnvelopeReady();
            QVERIFY(ui->pushButtonUserEnvelopCalib->isEnabled());
            QVERIFY(rig.spy.take().isEmpty());
        }
    }

    // --- Records ------------------------------------------------------------------

    void clippingShowsTheSpectrumAlone()
    {
        DetectionRig rig(Pexa_2310);
        std::unique_ptr<processedData_t> clipped = spectrumRecord(256, Pair::A);
        // Marks the record as clipped. The spectrum is still drawn, but the threshold graph must
        // be empty.
        clipped->flagWord = 1;
        rig.view.addDataDetection(1, *clipped);
        QCPItemText *clipping = A::plotRecord(&rig.view).clipping;
        QVERIFY(clipping->visible());
        QCOMPARE(points(rig.plot, 0), 256);
        QCOMPARE(points(rig.plot, 1), 0);
        QCOMPARE(graph(rig.plot, 0)->data()->at(10)->value, double(40 + 10 % 7));

        // The next record without the flag has to take the text away and bring the threshold back;
        // the clipped state must not stick.
        rig.view.addDataDetection(1, *spectrumRecord(256, Pair::A));
        QVERIFY(!clipping->visible());
        QCOMPARE(points(rig.plot, 0), 256);
        QCOMPARE(points(rig.plot, 1), 256);
        QCOMPARE(graph(rig.plot, 1)->data()->at(10)->value, 50.0);
        QCOMPARE(graph(rig.plot, 0)->lineStyle(), QCPGraph::lsImpulse);
        QCOMPARE(graph(rig.plot, 1)->lineStyle(), QCPGraph::lsLine);
        QCOMPARE(graph(rig.plot, 0)->pen().color(), QColor(Qt::blue));
        QCOMPARE(graph(rig.plot, 1)->pen().color(), QColor(Qt::green));
    }

    // Records of one size in a row, the plot drawn after each: the plot
    // shows the last record's spectrum and threshold, and nothing of an
    // earlier one (also not of a clipped one's spectrum).
    void consecutiveRecordsShowTheLast()
    {
        ManualFrameClock frames;
        DetectionRig rig(Pexa_2310);
        rig.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.view));
        // Each pair is the base of the spectrum and whether the record is clipped. The bases go
        // down as well as up, so a point left over from an earlier record shows as a wrong value
        // in either direction.
        const std::pair<float, bool> records[] = {{40.0f, false}, {10.0f, false}, {70.0f, true}, {25.0f, false}};
        for (const auto &r : records) {
            std::unique_ptr<processedData_t> record = spectrumRecord(512, Pair::A, r.first, r.first + 3.0f);
            record->flagWord = r.second ? 1 : 0;
            rig.view.addDataDetection(1, *record);
            frames.tick();
            QCOMPARE(points(rig.plot, 0), 512);
            QCOMPARE(points(rig.plot, 1), r.second ? 0 : 512);
            // First, middle and last sample. 511 is 73 * 7, so the last one equals the base again,
            // while sample 5 is the base plus 5.
            for (int i : {0, 5, 511}) {
                QCOMPARE(graph(rig.plot, 0)->data()->at(i)->key, double(i));
                QCOMPARE(graph(rig.plot, 0)->data()->at(i)->value, double(r.first + float(i % 7)));
                if (!r.second)
                    QCOMPARE(graph(rig.plot, 1)->data()->at(i)->value, double(r.first + 3.0f));
            }
        }
    }

    void pointCount_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("engineering");
        QTest::addColumn<uint>("n");
        QTest::addColumn<int>("drawn");
        QTest::addColumn<double>("xUpper");
        // Outside engineering mode this product draws the first half of the samples, 128 of 256;
        // the next row shows all of them. The axis bound follows the number drawn.
        QTest::newRow("2340, 256 samples") << int(Pexa_2340) << false << 256u << 128 << 128.0;
        QTest::newRow("2340 in engineering mode") << int(Pexa_2340) << true << 256u << 256 << 256.0;
        QTest::newRow("2310 takes a shorter record's N") << int(Pexa_2310) << false << 128u << 128 << 128.0;
        // The count in the record is larger than the arrays. Drawing is limited to the 2048
        // samples that exist.
        QTest::newRow("2310 with N 5000") << int(Pexa_2310) << false << 5000u << 2048 << 2048.0;
        QTest::newRow("8680 with N 5000") << int(Pexa_8680) << false << 5000u << 2048 << 2048.0;
        // Here the axis does not follow the record: 512 points are drawn on an axis that still
        // ends at 1024.
        QTest::newRow("8630 keeps its bound") << int(Pexa_8630) << false << 512u << 512 << 1024.0;
        // An empty record must draw nothing. The 0 in the last column means that the axis bound is
        // not checked.
        QTest::newRow("2310 with N 0") << int(Pexa_2310) << false << 0u << 0 << 0.0;
    }

    void pointCount()
    {
        QFETCH(int, code);
        QFETCH(bool, engineering);
        QFETCH(uint, n);
        QFETCH(int, drawn);
        QFETCH(double, xUpper);
        DetectionRig rig(code);
        rig.view.slotReceiveEngineeringMode(engineering);
        const Pair pair = code >= 8000 ? Pair::B : Pair::A;
        rig.view.addDataDetection(1, *spectrumRecord(n, pair));
        QCOMPARE(points(rig.plot, 0), drawn);
        QCOMPARE(points(rig.plot, 1), drawn);
        if (xUpper > 0)
            QCOMPARE(rig.plot->xAxis->range().upper, xUpper);
        // Looks at the last point, where an error of one in the count would show. With 128 drawn
        // it is key 127 and value 40 + 127 % 7 = 41.
        if (drawn > 0) {
            QCOMPARE(graph(rig.plot, 0)->data()->at(drawn - 1)->key, double(drawn - 1));
            QCOMPARE(graph(rig.plot, 0)->data()->at(drawn - 1)->value, double(40 + (drawn - 1) % 7));
        }
    }

    void rangeAxisKeys_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<uint>("bandwidth");
        QTest::addColumn<float>("offset");
        QTest::addColumn<double>("unitFactor");
        QTest::addColumn<int>("drawn");
        QTest::newRow("8630 in metres") << int(Pexa_8630) << 250000000u << 0.06f << 1.0 << 1024;
        QTest::newRow("8630 in feet") << int(Pexa_8630) << 250000000u << 0.06f << 3.280839895013123 << 1024;
        QTest::newRow("2340 shows half") << int(Pexa_2340) << 150000000u << 0.0f << 1.0 << 512;
    }

    // Bin i at (i x bin factor - range offset) x unit factor.
    void rangeAxisKeys()
    {
        QFETCH(int, code);
        QFETCH(uint, bandwidth);
        QFETCH(float, offset);
        QFETCH(double, unitFactor);
        QFETCH(int, drawn);
        DetectionRig rig(code);
        rig.setBandwidth(bandwidth, 1.0f, offset);
        unitParameter units;
        units.factorRange = unitFactor;
        units.unitRange = unitFactor == 1.0 ? QStringLiteral("m") : QStringLiteral("ft");
        rig.view.slotReceiveUnitParameters(units);
        // Emits the plot's signal by hand in place of a right click. The view answers by creating
        // the menu as a child of the plot, where findChild picks it up.
        emit rig.plot->customContextMenuRequested(QPoint(10, 10));
        QMenu *menu = rig.plot->findChild<QMenu *>();
        QVERIFY(menu);
        menu->actions().first()->trigger();
        menu->close();
        QVERIFY(!A::binsAxis(&rig.view));

        const bool sixty = code == Pexa_8630;
        const double c = 299792448.0;
        // Bin width is c / (2 * bandwidth). For the 8630 the bandwidth is first scaled by 128 /
        // 133: 250 MHz become about 240.6 MHz and a bin about 0.623 m, so bin 100 lies near 62.24
        // m after the offset of 0.06 m.
        const double bf = sixty ? c / (2.0 * (bandwidth * 128.0 / 133.0)) : c / (2.0 * bandwidth);
        const double off = sixty ? double(offset) : 0.0;
        rig.view.addDataDetection(1, *spectrumRecord(1024, sixty ? Pair::B : Pair::A));
        QCOMPARE(points(rig.plot, 0), drawn);
        for (int i : {0, 1, 100, drawn - 1}) {
            const double expected = (i * bf - off) * unitFactor;
            // The tolerance is relative for keys above 1 and absolute below. Bin 0 of the 8630 is
            // negative, -0.06 m, and falls under the absolute part.
            QVERIFY2(std::fabs(graph(rig.plot, 0)->data()->at(i)->key - expected) < 1e-9 * std::max(1.0, expected),
                     qPrintable(QString::number(i)));
        }
        QCOMPARE(rig.plot->xAxis->label(), unitFactor == 1.0 ? QStringLiteral("Meter") : QStringLiteral("Feet"));
    }

    void pairByProduct_data()
    {
        // Which of the record's two spectrum and threshold pairs a product draws. The expected
        // number is the spectrum's level, 10 in pair A and 20 in pair B.
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("shown");
        for (int code : {2310, 2340, 2420, 2430, 5520, 2440})
            QTest::addRow("%d takes pair A", code) << code << 10.0;
        for (int code : {8630, 8640, 8650, 8660, 8670, 8680, 8710, 8830})
            QTest::addRow("%d takes pair B", code) << code << 20.0;
    }

    void pairByProduct()
    {
        QFETCH(int, code);
        QFETCH(double, shown);
        DetectionRig rig(code);
        RecordBuilder b(Pexa2310_STREAMING_DETECTION_DATA);
        // Both pairs are filled with different levels, and each threshold is one above its own
        // spectrum. A threshold taken from the other pair would therefore be noticed too.
        b.spectrum(Pair::A, std::vector<float>(2048, 10.0f), std::vector<float>(2048, 11.0f))
            .spectrum(Pair::B, std::vector<float>(2048, 20.0f), std::vector<float>(2048, 21.0f))
            .spectrumSampleCount(2048);
        rig.view.addDataDetection(1, b.record());
        QVERIFY(points(rig.plot, 0) > 0);
        QCOMPARE(graph(rig.plot, 0)->data()->at(0)->value, shown);
        QCOMPARE(graph(rig.plot, 1)->data()->at(0)->value, shown + 1);
    }

    void detectionCount()
    {
        DetectionRig rig;
        QLCDNumber *lcd = rig.ui->numberOfDetections_LCD;
        // The view is not shown, so its layout may not have given the LCD a useful size yet. The
        // picture comparison needs room for legible digits.
        lcd->resize(90, 50);
        std::unique_ptr<processedData_t> record = spectrumRecord(256, Pair::A);
        record->nrOfDetections = 7;
        rig.view.addDataDetection(1, *record);
        QCOMPARE(lcd->intValue(), 7);
        // 7 was shown as a number, whereas 256 must appear as two dashes. Since that is a text,
        // intValue() cannot confirm it and the painted picture is compared.
        record->nrOfDetections = 256;
        rig.view.addDataDetection(1, *record);
        QVERIFY(lcdShows(lcd, QStringLiteral("--")));
        // Makes sure that the comparison can tell two texts apart; two blank pictures would pass
        // the line above.
        QVERIFY(!lcdShows(lcd, QStringLiteral("256")));
        rig.view.slotShowDetections(12);
        QCOMPARE(lcd->intValue(), 12);
    }

    // Rows other than 1 only update the magic index.
    void otherRowsOnlyTheMagicIndex()
    {
        DetectionRig rig;
        rig.view.slotReceiveEngineeringMode(true);
        rig.view.slotShowMagicIndexValue(true);
        QCPItemText *magic = A::magicIndex(&rig.view);
        QVERIFY(magic->visible());
        QCOMPARE(magic->text(), QStringLiteral("MagicIndexValue: 0"));
        std::unique_ptr<processedData_t> record = spectrumRecord(256, Pair::A);
        record->nrOfDetections = 9;
        // Row 2 with a full spectrum and nine detections: the graphs and the LCD must stay at 0,
        // while the magic index changes from its initial 0.
        rig.view.addDataDetection(2, *record);
        QCOMPARE(points(rig.plot, 0), 0);
        QCOMPARE(rig.ui->numberOfDetections_LCD->intValue(), 0);
        QVERIFY(magic->text() != QStringLiteral("MagicIndexValue: 0"));
        rig.view.slotShowMagicIndexValue(false);
        QVERIFY(!magic->visible());
    }

    void magicIndex_data()
    {
        QTest::addColumn<uint>("n");
        QTest::addColumn<bool>("outOfTable");
        for (uint n : {128u, 256u, 512u, 1024u, 2048u, 5000u})
            QTest::addRow("N %u", n) << n << false;
        QTest::newRow("N 100") << 100u << true;
    }

    // The element at 0.8 N of the ascending spectrum (N capped at 2048);
    // the smallest for an N outside the table.
    void magicIndex()
    {
        QFETCH(uint, n);
        QFETCH(bool, outOfTable);
        // The spectrum really available. For 5000 announced samples the expected index is computed
        // from 2048.
        const uint stored = std::min(n, 2048u);
        std::vector<float> spectrum(stored);
        // Multiplying by 7919 and taking the remainder visits every index once, as 7919 shares no
        // factor with these sizes. The values are thus all different and unsorted, and a wrong
        // index cannot give the right number by chance.
        for (uint i = 0; i < stored; ++i)
            spectrum[i] = float((i * 7919u) % stored) * 0.5f - 20.0f;   // a permutation, shuffled
        std::vector<float> sorted = spectrum;
        std::sort(sorted.begin(), sorted.end());
        // For 256 samples 0.8 * 256 = 204.8 rounds to 205, and the sorted value there is 205 * 0.5
        // - 20 = 82.5. With 100 samples the index is 0 and the expected value -20.
        const size_t index = outOfTable ? 0 : size_t(std::lround(0.8 * stored));
        const QString expected = QStringLiteral("MagicIndexValue: ") + QString::number(sorted[index], 'g', 6);

        DetectionRig rig;
        rig.view.slotReceiveEngineeringMode(true);
        auto record = RecordBuilder(Pexa2310_STREAMING_DETECTION_DATA)
                          .spectrum(Pair::A, spectrum, spectrum)
                          .spectrumSampleCount(n)
                          .build();
        // Also an expectation: QtTest fails the row if this exact text is not written.
        if (outOfTable)
            QTest::ignoreMessage(QtDebugMsg, "ERROR: calculating magic_index_value. nrOfSamples out auf range");
        rig.view.addDataDetection(1, *record);
        QCOMPARE(A::magicIndex(&rig.view)->text(), expected);

        // Outside engineering mode nothing is computed.
        rig.view.slotReceiveEngineeringMode(false);
        // A flat spectrum of 99 would give 99 at any index, so an unchanged text proves that
        // nothing was computed.
        auto other = RecordBuilder(Pexa2310_STREAMING_DETECTION_DATA)
                         .spectrum(Pair::A, std::vector<float>(stored, 99.0f), {})
                         .spectrumSampleCount(n)
                         .build();
        rig.view.addDataDetection(1, *other);
        QCOMPARE(A::magicIndex(&rig.view)->text(), expected);
    }

    // Values that are no numbers neither break the selection nor hide the
    // finite values below them (sorted last).
    void magicIndexWithNan()
    {
        std::vector<float> spectrum(128);
        for (int i = 0; i < 128; ++i)
            spectrum[size_t(i)] = i % 3 == 0 ? std::nanf("") : float(i);
        DetectionRig rig;
        rig.view.slotReceiveEngineeringMode(true);
        rig.view.addDataDetection(1, *RecordBuilder(Pexa2310_STREAMING_DETECTION_DATA)
                                          .spectrum(Pair::A, spectrum, spectrum)
                                          .spectrumSampleCount(128)
                                          .build());
        // 85 finite values (1, 2, 4, 5, ... 127); index 102 lies among the NaNs.
        QCOMPARE(A::magicIndex(&rig.view)->text(), QStringLiteral("MagicIndexValue: nan"));
        // The finite values 0 to 119 now come first and the eight NaNs behind them. Index 102,
        // from 0.8 * 128 = 102.4, holds the value 102.
        for (int i = 0; i < 128; ++i)
            spectrum[size_t(i)] = i < 120 ? float(i) : std::nanf("");
        rig.view.addDataDetection(1, *RecordBuilder(Pexa2310_STREAMING_DETECTION_DATA)
                                          .spectrum(Pair::A, spectrum, spectrum)
                                          .spectrumSampleCount(128)
                                          .build());
        QCOMPARE(A::magicIndex(&rig.view)->text(), QStringLiteral("MagicIndexValue: 102"));
    }

    void plotOperations()
    {
        DetectionRig rig;
        rig.view.addDataDetection(1, *spectrumRecord(256, Pair::A));
        // Neither 0 nor 2 may reach the graphs filled through row 1; both calls must leave the 256
        // points in place.
        rig.view.clearGraphData(0);
        rig.view.clearGraphData(2);
        QCOMPARE(points(rig.plot, 0), 256);
        rig.view.clearPlotData();
        QCOMPARE(points(rig.plot, 0), 0);
        QCOMPARE(points(rig.plot, 1), 0);
        // Clearing empties the graphs but keeps them, so a later record can be drawn without
        // setting up the plot again.
        QCOMPARE(rig.plot->graphCount(), 2);

        // A graph count that is not the number of names: the bounds are
        // taken, the graphs stay.
        DetectionConfiguration::PlotRecord record = A::plotRecord(&rig.view);
        QTest::ignoreMessage(QtDebugMsg, "Error setupDetectionplot()");
        // Three graphs are announced with two names. The record takes the count and the bound,
        // 77.9 cut to the int 77, while the axis itself keeps 77.9. The record is the test's own
        // copy, but its plot pointer refers to the view's real plot.
        rig.view.setupDetectionplot(record, 3, {QStringLiteral("a"), QStringLiteral("b")}, true, 5, 77.9, 50);
        QCOMPARE(record.graphCount, 3);
        QCOMPARE(record.xUpper, 77);
        QCOMPARE(rig.plot->xAxis->range(), QCPRange(5, 77.9));
        QCOMPARE(rig.plot->graphCount(), 2);
        QCOMPARE(rig.plot->graph(0)->name(), QStringLiteral("FFT Magnitude"));

        // Now the names match the count and the graphs are rebuilt. The bound of 1e12 does not fit
        // an int and must be limited, because converting such a double directly is undefined.
        rig.view.setupDetectionplot(record, 3, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
                                    false, 0, 1e12, 50);
        QCOMPARE(record.xUpper, INT_MAX);   // held within int
        QCOMPARE(rig.plot->graphCount(), 3);
        QCOMPARE(rig.plot->graph(0)->lineStyle(), QCPGraph::lsLine);
        QCOMPARE(rig.plot->graph(2)->pen().color(), QColor(Qt::red));
        QCOMPARE(rig.plot->legend->itemCount(), 3);

        // Afterwards the plot has no graphs and is hidden. The record added below has no check
        // behind it: the test passes if the view gets through it without reaching for a missing
        // graph.
        rig.view.removeGraphs();
        QCOMPARE(rig.plot->graphCount(), 0);
        QVERIFY(rig.plot->isHidden());
        // A record with no graphs to fill is passed over.
        rig.view.addDataDetection(1, *spectrumRecord(256, Pair::A));
    }

    // --- Engineering mode -------------------------------------------------------------

    void engineeringVisibility_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("extra");   // shown in engineering mode besides alpha and margin right
        QTest::addColumn<double>("xUpper");       // in engineering mode
        // The lists are the building blocks of the rows below: controls that every product here
        // shows, those for offset and bins, and those that need one of the 86xx or 88xx codes.
        const QStringList rows = {"label_thlAlpha", "slider_thldAlpha", "spinBox_thldAlpha", "label_thldMarginRight",
                                  "slider_thldMarginRight", "spinBox_thldMarginRight"};
        const QStringList ramp = {"label_thldOffset", "spinBox_thldOffset", "label_thldBins", "spinBox_thldBins"};
        const QStringList sensor = {"checkBox_FFT_Rx2",       "label_FFT_Rx2",
                                    "spinBox_thldAlgorithm",  "label_thldAlgorithm",
                                    "spinBox_thldDetectionType", "label_thldDetectionType",
                                    "spinBox_thldWindowInterval", "label_thldWindowInterval"};
        QTest::newRow("2310") << int(Pexa_2310) << rows + ramp << 256.0;
        QTest::newRow("2340") << int(Pexa_2340) << rows + ramp << 256.0;
        QTest::newRow("8630") << int(Pexa_8630) << rows + ramp + sensor + QStringList{"groupBoxEnvelope",
                                                                                        "groupBoxBiasThreshold"}
                              << 1024.0;
        QTest::newRow("8660") << int(Pexa_8660) << rows + ramp + sensor + QStringList{"groupBoxEnvelope",
                                                                                        "groupBoxBiasThreshold"}
                              << 256.0;
        QTest::newRow("8680") << int(Pexa_8680) << rows + ramp + sensor << 2048.0;
        // The 8830 is on a range axis: no ramp rows, the axis is recomputed.
        QTest::newRow("8830") << int(Pexa_8830) << rows + sensor + QStringList{"groupBoxBiasThreshold"} << -1.0;
    }

    void engineeringVisibility()
    {
        QFETCH(int, code);
        QFETCH(QStringList, extra);
        QFETCH(double, xUpper);
        DetectionRig rig(code);
        // Set before engineering mode is switched on, because a range axis is computed from the
        // bandwidth.
        rig.setBandwidth(250000000u);
        const QStringList before = shown(&rig.view, engineeringControls);
        // The 8830 shows its bias threshold group before engineering mode is entered. Leaving the
        // mode hides it as well, as the empty list at the end expects, so the initial state does
        // not come back.
        QCOMPARE(before, code == Pexa_8830 ? QStringList{"groupBoxBiasThreshold"} : QStringList());

        rig.view.slotReceiveEngineeringMode(true);
        // Puts the expected names into the order of engineeringControls, the order in which
        // shown() returns them; the rows are written in a different one.
        QStringList expected;
        for (const QString &name : engineeringControls)
            if (extra.contains(name))
                expected << name;
        QCOMPARE(shown(&rig.view, engineeringControls), expected);
        // Two labels change with the mode, Minimum to Beta and Sensitivity to Margin left, and
        // must change back when the mode is left.
        QCOMPARE(rig.ui->label_thldBeta->text(), QStringLiteral("Beta"));
        QCOMPARE(rig.ui->label_thldMarginLeft->text(), QStringLiteral("Margin left"));
        if (xUpper > 0)
            QCOMPARE(rig.plot->xAxis->range().upper, xUpper);

        rig.view.slotReceiveEngineeringMode(false);
        QCOMPARE(shown(&rig.view, engineeringControls), QStringList());
        QCOMPARE(rig.ui->label_thldBeta->text(), QStringLiteral("Minimum"));
        QCOMPARE(rig.ui->label_thldMarginLeft->text(), QStringLiteral("Sensitivity"));
    }

    void optionalControls()
    {
        DetectionRig rig(Pexa_8640);
        const QStringList row = {"label_thldMarginLeft", "slider_thldMarginLeft", "spinBox_thldMarginLeft"};
        // Switched off and on again, so that the second check cannot pass merely because the
        // controls are visible from the start.
        rig.view.setOptionalControlsVisible(false);
        QCOMPARE(shown(&rig.view, row), QStringList());
        rig.view.setOptionalControlsVisible(true);
        QCOMPARE(shown(&rig.view, row), row);
    }

    // --- Mouse, menu, units ---------------------------------------------------------

    void contextMenu_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<double>("bins");   // the x upper bound back on a bins axis
        for (int code : {2340, 2420, 2430})
            QTest::addRow("%d", code) << code << true << 128.0;
        for (int code : {8630, 8650, 8670, 8710})
            QTest::addRow("%d", code) << code << true << 1024.0;
        QTest::newRow("8640") << int(Pexa_8640) << true << 512.0;
        QTest::newRow("8660") << int(Pexa_8660) << true << 256.0;
        // For these codes the request must not create a menu at all, so the axis cannot be
        // switched there.
        for (int code : {2310, 2440, 5520, 8680})
            QTest::addRow("%d shows none", code) << code << false << 0.0;
    }

    void contextMenu()
    {
        QFETCH(int, code);
        QFETCH(bool, offered);
        QFETCH(double, bins);
        DetectionRig rig(code);
        rig.setBandwidth(150000000u);
        emit rig.plot->customContextMenuRequested(QPoint(30, 40));
        // A QPointer turns null when the menu is deleted. The view's menu goes away after it is
        // closed, and a raw pointer would then dangle.
        QPointer<QMenu> menu = rig.plot->findChild<QMenu *>();
        QCOMPARE(!menu.isNull(), offered);
        if (!offered)
            return;
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->pos(), rig.plot->mapToGlobal(QPoint(30, 40)));
        QCOMPARE(menu->actions().size(), 1);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Change x-axis to Range"));
        menu->actions().first()->trigger();
        menu->close();
        // Waits, so that the deletion may come from the event loop. It also has to be finished
        // before the next request, or findChild could return the old menu.
        QTRY_VERIFY(menu.isNull());
        QVERIFY(!A::binsAxis(&rig.view));
        QCOMPARE(rig.plot->xAxis->label(), QStringLiteral("Meter"));

        // The second menu must offer the way back, as its text depends on the axis in use.
        emit rig.plot->customContextMenuRequested(QPoint(5, 5));
        menu = rig.plot->findChild<QMenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Change x-axis to Bins"));
        menu->actions().first()->trigger();
        menu->close();
        QVERIFY(A::binsAxis(&rig.view));
        QCOMPARE(A::binFactor(&rig.view), 1.0);
        QCOMPARE(rig.plot->xAxis->label(), QStringLiteral("Bins"));
        // The bound in bins is restored for the product, for example 128 for a 2340, and not left
        // at the value in metres.
        QCOMPARE(rig.plot->xAxis->range().upper, bins);
    }

    void doubleClickFitsTheData()
    {
        DetectionRig rig;
        rig.view.resize(1000, 700);
        std::vector<float> s(256), t(256, 55.0f);
        for (int i = 0; i < 256; ++i)
            s[size_t(i)] = 30.0f + float(i % 10);
        rig.view.addDataDetection(
            1, *RecordBuilder(Pexa2310_STREAMING_DETECTION_DATA).spectrum(Pair::A, s, t).spectrumSampleCount(256).build());
        QTest::mouseDClick(rig.plot, Qt::LeftButton, {}, QPoint(200, 200));
        // The fit leaves a margin of 1 on every side: keys 0 to 255 give -1 to 256. The lowest
        // value is the spectrum's 30 and the highest the threshold's 55, which gives 29 to 56.
        QCOMPARE(rig.plot->xAxis->range(), QCPRange(-1, 256));
        QCOMPARE(rig.plot->yAxis->range(), QCPRange(29, 56));
        // The mirror axes follow.
        QCOMPARE(rig.plot->xAxis2->range(), QCPRange(-1, 256));
    }

    void pressLimitsDragToTheSelectedAxis()
    {
        DetectionRig rig;
        rig.view.resize(1000, 700);
        // With one axis selected, pressing the button narrows dragging to that axis. With none
        // selected the next press must open both directions again and not keep the earlier
        // restriction.
        rig.plot->xAxis->setSelectedParts(QCPAxis::spAxis);
        QTest::mousePress(rig.plot, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(rig.plot->axisRect()->rangeDrag(), Qt::Horizontal);
        QTest::mouseRelease(rig.plot, Qt::LeftButton, {}, QPoint(300, 200));
        rig.plot->xAxis->setSelectedParts(QCPAxis::spNone);
        QTest::mousePress(rig.plot, Qt::LeftButton, {}, QPoint(300, 200));
        QCOMPARE(rig.plot->axisRect()->rangeDrag(), Qt::Horizontal | Qt::Vertical);
    }

    void unitsOnARangeAxis()
    {
        DetectionRig rig(Pexa_2340);
        rig.setBandwidth(150000000u);
        emit rig.plot->customContextMenuRequested(QPoint(10, 10));
        QMenu *menu = rig.plot->findChild<QMenu *>();
        QVERIFY(menu);
        menu->actions().first()->trigger();
        menu->close();
        // Width of a bin at 150 MHz, just under one metre. This product draws half of its 256
        // samples, so the axis ends at 128 bins, near 127.9 m and, in feet, near 419.7.
        const double g = 299792448.0 / 3.0e8;
        QVERIFY(std::fabs(rig.plot->xAxis->range().upper - g * 128) < 1e-9);

        unitParameter feet;
        feet.factorRange = 3.280839895013123;
        feet.unitRange = QStringLiteral("ft");
        rig.view.slotReceiveUnitParameters(feet);
        QVERIFY(std::fabs(rig.plot->xAxis->range().upper - g * 128 * feet.factorRange) < 1e-9);
        QCOMPARE(rig.plot->xAxis->label(), QStringLiteral("Feet"));
        unitParameter mm;
        mm.factorRange = 1000;
        mm.unitRange = QStringLiteral("mm");
        rig.view.slotReceiveUnitParameters(mm);
        QVERIFY(std::fabs(rig.plot->xAxis->range().upper - g * 128 * 1000) < 1e-6);
        QCOMPARE(rig.plot->xAxis->label(), QStringLiteral("Feet"));   // no label of its own

        // On a bins axis a unit change changes nothing.
        DetectionRig bins(Pexa_2340);
        // A second rig whose axis was not switched. The factor for feet must not scale bin
        // numbers.
        bins.view.slotReceiveUnitParameters(feet);
        QCOMPARE(bins.plot->xAxis->range().upper, 128.0);
        QCOMPARE(bins.plot->xAxis->label(), QStringLiteral("Bins"));
    }

    // --- Pictures -----------------------------------------------------------------------

    void screenshots()
    {
        DetectionRig empty;
        empty.view.resize(1200, 760);
        empty.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&empty.view));
        // Lets pending layout and paint events run before the picture is taken. The pictures are
        // saved for viewing and not compared; an empty result from saveGrab is the only failure.
        QCoreApplication::processEvents();
        QVERIFY(!rendersupport::saveGrab(empty.view, QStringLiteral("detection_empty")).isEmpty());

        // A noise floor with two peaks under a smooth threshold.
        DetectionRig rig;
        rig.view.resize(1200, 760);
        std::vector<float> s(256), t(256);
        for (int i = 0; i < 256; ++i) {
            const double noise = 28.0 + 6.0 * std::sin(i * 1.7) * std::sin(i * 0.31) + 30.0 * std::exp(-i / 6.0);
            // Two narrow peaks centred on bins 40 and 121. They rise above the threshold, which
            // settles near 44 there, while the noise stays below it.
            const double peaks = 48.0 * std::exp(-std::pow((i - 40) / 1.5, 2)) + 35.0 * std::exp(-std::pow((i - 121) / 2.0, 2));
            s[size_t(i)] = float(noise + peaks);
            t[size_t(i)] = float(44.0 + 30.0 * std::exp(-i / 8.0) + 2.0 * std::sin(i / 20.0));
        }
        auto record = RecordBuilder(Pexa2310_STREAMING_DETECTION_DATA)
                          .spectrum(Pair::A, s, t)
                          .spectrumSampleCount(256)
                          .detections(2)
                          .build();
        // Moves some controls off their defaults, so the picture also shows an active line filter
        // at 50 Hz with an offset of 6 dB and a raised beta.
        rig.ui->lineFilter1_checkBox->setChecked(true);
        rig.ui->lineFilter1Slider->setValue(50);
        rig.ui->lineFilter1_OffsetSlider->setValue(6);
        rig.ui->slider_thldBeta->setValue(4);
        rig.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.view));
        rig.view.addDataDetection(1, *record);
        QCoreApplication::processEvents();
        QVERIFY(!rendersupport::saveGrab(rig.view, QStringLiteral("detection_spectrum")).isEmpty());

        // An 8830 in engineering mode on its range axis, clipping.
        DetectionRig range(Pexa_8830);
        range.setBandwidth(250000000u, 1.0f, 0.06f);
        range.view.slotChangeXAxis();
        range.view.slotReceiveEngineeringMode(true);
        range.view.slotShowMagicIndexValue(true);
        range.view.resize(1200, 760);
        std::vector<float> s2(1024), t2(1024, 50.0f);
        for (int i = 0; i < 1024; ++i)
            s2[size_t(i)] = float(30.0 + 5.0 * std::sin(i * 0.9) + 60.0 * std::exp(-std::pow((i - 300) / 3.0, 2)));
        // Combines two special cases in one picture: the clipping flag, which shows the warning
        // and leaves the threshold out, and 256 detections, which the LCD shows as dashes.
        auto clipped = RecordBuilder(Pexa2310_STREAMING_DETECTION_DATA)
                           .spectrum(Pair::B, s2, t2)
                           .spectrumSampleCount(1024)
                           .flagWord(1)
                           .detections(256)
                           .build();
        range.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&range.view));
        range.view.addDataDetection(1, *clipped);
        QCoreApplication::processEvents();
        QVERIFY(!rendersupport::saveGrab(range.view, QStringLiteral("detection_8830_engineering")).isEmpty());

        // An 8630 in engineering mode: the user envelope under the threshold group.
        DetectionRig sixty(Pexa_8630);
        sixty.view.slotReceiveEngineeringMode(true);
        sixty.view.resize(1200, 760);
        sixty.view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sixty.view));
        // The record is used again, since this product also draws pair B. Without the flag the
        // threshold appears, and three detections show as a number.
        clipped->flagWord = 0;
        clipped->nrOfDetections = 3;
        sixty.view.addDataDetection(1, *clipped);
        QCoreApplication::processEvents();
        QVERIFY(!rendersupport::saveGrab(sixty.view, QStringLiteral("detection_8630_engineering")).isEmpty());
    }
};

// Supplies main() with an application object, which the widgets need before the first view is
// created. The moc output has to follow the class, because the class is defined in this source
// file.
QTEST_MAIN(tst_detectionconfiguration)
#include "tst_detectionconfiguration.moc"
