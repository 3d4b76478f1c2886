// The pin dialog's "Output_Configuration" section: written through the real
// recorder (21 elements in kind order, hidden controls too) and read back in
// the same run; both readers with edits live during the read and the flag
// restored after; the frames a loaded activation causes; the older form's
// per-output elements; letter case of element and attribute names; files
// that cannot be read, are of no form or break off.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

#include "framespy.h"
#include "outputconfiguration.h"
#include "outputconfigurationtestaccess.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_recording.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"
#include "ui_outputconfiguration.h"

namespace {

using Access = OutputConfigurationTestAccess;

// Debug lines of one logging category, while one of these lives.
QStringList *capturedLines = nullptr;
// Left set when a CategoryLog ends. That does no harm, because capture() tests capturedLines first
// and compares no category while it is null.
const char *capturedCategory = nullptr;
QtMessageHandler previousHandler = nullptr;

// Passes each message on to the handler that was installed before, matched or not, so a
// CategoryLog adds a listener and takes no message away from that handler.
void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A message can arrive without a category, hence the null test before the comparison.
    if (capturedLines && context.category && qstrcmp(context.category, capturedCategory) == 0)
        capturedLines->append(message);
    previousHandler(type, context, message);
}

// One at a time: the list, the category and the previous handler are globals, so a second log
// inside the life of a first would take over its list and set the pointer to null on leaving.
struct CategoryLog {
    explicit CategoryLog(const char *category)
    {
        // Only the pointer is kept, so the text has to outlive the log; a string literal does.
        capturedCategory = category;
        capturedLines = &lines;
        previousHandler = qInstallMessageHandler(capture);
    }
    ~CategoryLog()
    {
        // Handing back the old handler comes first. The member lines is destroyed after this body,
        // so by then nothing can append to it.
        qInstallMessageHandler(previousHandler);
        capturedLines = nullptr;
    }
    QStringList lines;
};

// A dialog on the fixture's link, with a spy that yields the requests sent over it. Tests play the
// sensor by calling the dialog's slots and then look at the controls through values() or at the
// frames through sent() and collect().
struct Rig {
    explicit Rig(quint16 product = 2310, quint16 major = 1, quint16 minor = 30, bool connectedSensor = false)
    {
        fixture.setProduct(product);
        fixture.setFirmware(major, minor, 3);
        fixture.setConnected(connectedSensor);
        fixture.openGuard();
        // Made last, so that the dialog is built on a link whose product, firmware and connection
        // state are already the chosen ones. This is also why it is a pointer and not a plain
        // member.
        dialog.reset(new OutputConfiguration(&fixture.link()));
    }
    // Frames handed out here are gone from the spy and do not enter m_collected; a test that wants
    // a running total has to use collect() throughout.
    QStringList sent()
    {
        QStringList list;
        for (const DecodedRequest &d : spy.take())
            list << d.describe();
        return list;
    }
    // Adds the new frames to those of earlier calls and returns the whole list. The QTRY macros
    // evaluate their expression again and again, so with sent() a frame seen in one round would be
    // missing in the next.
    QStringList collect()
    {
        m_collected << sent();
        return m_collected;
    }
    // Brings the dialog to the state that the live rows of editsLiveDuringTheRead start from:
    // visible, with the editsLive flag set.
    void goLive()
    {
        dialog->setOpenedFromMenu();
        dialog->slotOutputEnabled(3, 0);
        // The result is dropped on purpose: frames caused by opening must not show up in a later
        // comparison.
        sent();
    }
    // Never returns null: a missing name, or a widget of another type than T, ends the run with
    // the name in the message. Callers therefore use the result unchecked.
    template <class T>
    T *find(const QString &name) const
    {
        T *w = dialog->findChild<T *>(name);
        if (!w)
            qFatal("no %s", qPrintable(name));
        return w;
    }
    // The saved controls and their values, in the list's order.
    QStringList values() const
    {
        QStringList out;
        for (const QString &name : savedWidgetsOutputConfiguration) {
            QWidget *w = find<QWidget>(name);
            // QAbstractButton covers check boxes and radio buttons alike. What is neither a button
            // nor a combo box has to be a QSpinBox, since the last cast is not tested; a new kind
            // of control in the list needs its own branch.
            if (auto *b = qobject_cast<QAbstractButton *>(w))
                out << name + '=' + QString::number(b->isChecked());
            else if (auto *c = qobject_cast<QComboBox *>(w))
                out << name + '=' + QString::number(c->currentIndex());
            else
                out << name + '=' + QString::number(qobject_cast<QSpinBox *>(w)->value());
        }
        return out;
    }
    // Read-backs that set every saved control away from its default.
    void fill(int variant)
    {
        // Called with variant 0 or 1. The delays are raw counts, not box values: elsewhere in this
        // test 150 in a box is sent as 2 and 300 as 4, so one count is 75. Variant 0 gives the
        // counts 2 to 7, variant 1 gives 3 to 8.
        OutputConfiguration &d = *dialog;
        d.slotRisingDelay(1, quint16(2 + variant));
        d.slotFallingDelay(1, quint16(3 + variant));
        d.slotRisingDelay(2, quint16(4 + variant));
        d.slotFallingDelay(2, quint16(5 + variant));
        d.slotRisingDelay(3, quint16(6 + variant));
        d.slotFallingDelay(3, quint16(7 + variant));
        for (quint8 n = 1; n <= 3; ++n) {
            // For outputs 1, 2, 3 this gives setting 1 the values 1, 2, 0 in variant 0 and 2, 0, 1
            // in variant 1; setting 2 gets 1, 0, 1 and then 0, 1, 0. So each of these boxes
            // differs between the two variants.
            d.slotSetting1(n, quint16((n + variant) % 3));
            d.slotSetting2(n, quint16((n + variant) % 2));
        }
        d.slotOutputSignal(1, variant == 0 ? 2 : 1);
        d.slotOutputEnabled(1, 2);
        d.slotOutputEnabled(2, variant == 0 ? 1 : 0);
        d.slotOutputSignal(3, 1);
        d.slotOutputEnabled(3, variant == 0 ? 2 : 1);
        d.slotLedConfiguration(quint8(variant == 0 ? 2 : 1));
    }

    // The order of these members matters: the spy is built on the fixture and the dialog holds a
    // pointer to its link. Destruction runs backwards, so the dialog goes first and the fixture
    // last.
    buildertest::BuilderFixture fixture;
    FrameSpy spy{fixture};
    std::unique_ptr<OutputConfiguration> dialog;

private:
    QStringList m_collected;
};

// The "Output_Configuration" elements of a file, as "attribute=value".
QStringList sectionOf(const QString &fileName)
{
    // A file that cannot be opened or parsed yields one entry saying so, which makes a failed
    // comparison readable and cannot be mistaken for a file without the section.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot open")};
    QDomDocument document;
    if (!document.setContent(&file))
        return {QStringLiteral("not XML")};
    QStringList out;
    // Looks at direct children of the root only, and the name must match exactly, so
    // "Output_Configuration_1" and the like are left out.
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("Output_Configuration"))
            continue;
        // The map keeps no defined order. That is harmless for saved files, where one element
        // carries one attribute; the order within a line with several could not be relied on.
        const QDomNamedNodeMap attributes = e.attributes();
        QString line;
        for (int i = 0; i < attributes.count(); ++i)
            line += (i ? " " : "") + attributes.item(i).nodeName() + '=' + attributes.item(i).nodeValue();
        out << line;
    }
    return out;
}

// The same names and values in the order the section writes them: kind by kind.
QStringList inKindOrder(const QStringList &values)
{
    // Matched as prefixes, so "comboBox" takes in "comboBoxOutputType_1" as well as
    // "comboBox_output1_setting1".
    const char *const kinds[] = {"checkBox", "radioButton", "spinBox", "comboBox"};
    QStringList out;
    // Spelled out instead of taken from savedWidgetsOutputConfiguration, so that a change of order
    // in that list does not silently change what the test expects. A new saved control has to be
    // entered here too.
    const QStringList searchOrder = {
        "checkBoxActivate_1", "checkBoxActivate_2", "checkBoxActivate_3", "radioButton_LedOff", "radioButton_LedOn",
        "radioButton_LedBlinkingOff", "spinBox_output1_rising_delay", "spinBox_output1_falling_delay",
        "spinBox_output2_rising_delay", "spinBox_output2_falling_delay", "spinBox_output3_rising_delay",
        "spinBox_output3_falling_delay", "comboBox_output1_setting1", "comboBox_output1_setting2",
        "comboBoxOutputType_1", "comboBox_output2_setting1", "comboBox_output2_setting2", "comboBoxOutputType_2",
        "comboBox_output3_setting1", "comboBox_output3_setting2", "comboBoxOutputType_3"};
    // A value whose name is not in searchOrder is dropped, which shortens the result and makes the
    // comparison with the file fail.
    for (const char *kind : kinds)
        for (const QString &name : searchOrder)
            if (name.startsWith(QLatin1String(kind)))
                for (const QString &v : values)
                    if (v.section('=', 0, 0) == name)
                        out << v;
    return out;
}

} // namespace

// Each test builds its own Rig, so no dialog state passes from one row to the next. Shared are the
// temporary folder, where rows overwrite files of the same name, and the warning guard.
class tst_outputpinsection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        // Lines of a disabled category never reach a message handler; without the first rule
        // brokenFiles could find no error lines in its log.
        QLoggingCategory::setFilterRules(QStringLiteral("pexa.recording.debug=true\npexa.outputs.debug=true"));
        m_guard.reset(new QtWarningGuard);
        SeamRecorderPrompts::install();
        // A failure here makes QtTest skip the tests, which would otherwise stop at the first file
        // they write.
        QVERIFY(m_folder.isValid());
    }

    void cleanupTestCase()
    {
        RecorderPrompts::install(nullptr);
        m_guard.reset();
    }

    // QtTest runs this after each data row, so an unexpected warning fails the test even where its
    // own checks pass.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    // Saved, changed, loaded back and saved again in one run: all 21
    // controls come back, the hidden ones included.
    void roundTripThroughTheRecorder_data()
    {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::newRow("1.030: LED controls hidden") << 1 << 30;
        QTest::newRow("2.005: LED and setting-1 boxes hidden") << 2 << 5;
    }

    void roundTripThroughTheRecorder()
    {
        QFETCH(int, major);
        QFETCH(int, minor);
        Rig r(2310, quint16(major), quint16(minor));
        r.dialog->setup_Pexa2310(Pexa_2310);
        r.fill(0);
        // isHidden() and not isVisible(): as long as the dialog itself is not shown, isVisible()
        // is false for each of its children and would prove nothing.
        QVERIFY(r.find<QWidget>(QStringLiteral("groupBox_LedConfig"))->isHidden());
        QCOMPARE(r.find<QWidget>(QStringLiteral("comboBox_output2_setting1"))->isHidden(), major >= 2);
        const QStringList saved = r.values();
        const QString first = save(*r.dialog, QStringLiteral("first.vpf"));

        const QStringList section = sectionOf(first);
        QCOMPARE(section.size(), 21);
        QCOMPARE(section, inKindOrder(saved));

        r.fill(1);
        // Makes sure the second fill really moved something; otherwise the comparison after
        // loading would hold even if the reader did nothing.
        QVERIFY(r.values() != saved);
        r.dialog->loadParameterFile(first);
        QCOMPARE(r.values(), saved);
        QCOMPARE(sectionOf(save(*r.dialog, QStringLiteral("again.vpf"))), section);
    }

    // Has no comparison of its own: it passes if both calls return, with a null writer and with a
    // recorder that was given no file, and cleanup() finds no warning.
    void writesNothingWithoutWriter()
    {
        Rig r;
        r.dialog->writeParameters(nullptr);
        Pexa2310_recording closed;
        r.dialog->writeParameters(&closed);
    }

    // editsLive is true while the controls change, and as it was afterwards.
    void editsLiveDuringTheRead_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("live");
        QTest::newRow("current form, hidden dialog") << false << false;
        QTest::newRow("current form, live dialog") << false << true;
        QTest::newRow("older form, hidden dialog") << true << false;
        QTest::newRow("older form, live dialog") << true << true;
    }

    void editsLiveDuringTheRead()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, live);
        Rig r;
        if (live)
            r.goLive();
        QList<bool> during;
        OutputConfiguration *d = r.dialog.get();
        // Samples the flag at the moment the reader changes the box. The box starts unchecked, so
        // loading a 1 toggles it.
        connect(r.find<QCheckBox>(QStringLiteral("checkBoxActivate_2")), &QCheckBox::toggled, d,
                [&during, d] { during << Access::editsLive(d); });
        // The same change in both forms: the older one names the output in the element and uses
        // "activated", the current one uses the control's object name as the attribute.
        const QString name = legacy ? write(QStringLiteral("live.vpf"), "<Output_Configuration_2 activated=\"1\"/>", false)
                                    : write(QStringLiteral("live.vpf"), "<Output_Configuration checkBoxActivate_2=\"1\"/>");
        r.dialog->loadParameterFile(name);
        // One entry, so the box toggled exactly once and the flag was set at that moment, for a
        // dialog that was not live before as well.
        QCOMPARE(during, QList<bool>{true});
        // Restored to its former value, not simply cleared: a live dialog has to stay live after
        // loading.
        QCOMPARE(Access::editsLive(d), live);
        QCOMPARE(r.dialog->isVisible(), live);   // the readers show nothing
    }

    // Connected: the loaded activation goes out first with the old type,
    // then the loaded setting and type, and the delays a second after the
    // last delay change.
    void loadedActivationSendsItsFrames()
    {
        Rig r(2310, 1, 30, true);
        QSignalSpy active(r.dialog.get(), &OutputConfiguration::signalTargetListOutputActive);
        const QString name = write(QStringLiteral("activation.vpf"),
                                   "<Output_Configuration checkBoxActivate_2=\"1\"/>\n"
                                   "<Output_Configuration checkBoxActivate_3=\"0\"/>\n"
                                   "<Output_Configuration spinBox_output2_rising_delay=\"150\"/>\n"
                                   "<Output_Configuration comboBox_output2_setting1=\"0\"/>\n"
                                   "<Output_Configuration comboBox_output2_setting2=\"1\"/>\n"
                                   "<Output_Configuration comboBoxOutputType_2=\"2\"/>\n");
        r.dialog->loadParameterFile(name);
        // The first seven frames come from the activation, which sends type and settings as they
        // stood (0204 and 0205 both 0). Setting 2 then adds "D5 0205 0001", and type 2 the rest.
        // Output 3 is already off and setting 1 already 0, so their elements add nothing.
        QCOMPARE(r.collect(), (QStringList{"D5 0200 0001", "D4 0200", "D4 0216", "D5 0204 0000", "D5 0205 0000",
                                           "D5 0205 0001", "D5 0200 0002", "D5 0216 0002", "D4 0200", "D4 0216"}));
        // Only output 2 changed its state, so the element for output 3 emits no signal.
        QCOMPARE(active.count(), 1);
        QCOMPARE(active.at(0), (QVariantList{QVariant::fromValue(bool_t(1)), QVariant::fromValue(uint32_t(2))}));
        QVERIFY(!Access::editsLive(r.dialog.get()));
        // Ten frames from above plus the two delays. collect() keeps the total, so the count can
        // only grow while waiting.
        QTRY_COMPARE_WITH_TIMEOUT(r.collect().size(), 12, 5000);
        // 150 goes out as 2, at 75 a count. The falling delay was not in the file, yet it is sent
        // along with its present value 0.
        QCOMPARE(r.collect().mid(10), (QStringList{"D5 0201 0002", "D5 0202 0000"}));
    }

    // Only output 2's rising box changes; with outputs 1 and 2 active the
    // delays of both go out a second later.
    void legacyRisingDelayOnly()
    {
        Rig r(2310, 1, 30, true);
        OutputConfiguration &d = *r.dialog;
        // A count other than 0, so that output 1's delay can be told apart in the frames below,
        // where it comes back as "D5 0101 0002".
        d.slotRisingDelay(1, 2);
        d.slotOutputEnabled(1, 1);
        d.slotOutputEnabled(2, 1);
        const QStringList before = r.values();
        const QString name =
            write(QStringLiteral("legacy2.vpf"), "<Output_Configuration_2 delay_rising=\"300\"/>", false);
        d.loadParameterFile(name);
        QStringList expected = before;
        // Replaces text within the entries, so it takes effect only if the box stood at 0 before;
        // from any other start the comparison below would fail.
        expected.replaceInStrings(QStringLiteral("spinBox_output2_rising_delay=0"),
                                  QStringLiteral("spinBox_output2_rising_delay=300"));
        QCOMPARE(r.values(), expected);
        // Covers the time since the rig was built: neither the read-backs above nor the load
        // itself may send anything at once.
        QCOMPARE(r.sent(), QStringList());
        // Output 2's 300 goes out as 4 and output 1's delay unchanged as 2. Output 3 is not
        // active, so no 03xx frame appears.
        QTRY_COMPARE_WITH_TIMEOUT(r.collect(),
                                  (QStringList{"D5 0101 0002", "D5 0102 0000", "D5 0201 0004", "D5 0202 0000"}), 5000);
    }

    // The attributes in the table's order; element names in any letter case,
    // attribute names exactly.
    void legacyAttributesInOrder()
    {
        Rig r(2310, 1, 30, true);
        OutputConfiguration &d = *r.dialog;
        // Output 3 is switched on beforehand, so that the file's activated="0" has something to
        // change.
        d.slotOutputEnabled(3, 1);
        const QStringList before = r.values();
        // The first element lists its attributes backwards, to show that the file's order does not
        // count. The last three must have no effect: attribute names in the wrong case, a
        // current-form element in a file of the older form, and an output number 4.
        const QString name = write(QStringLiteral("legacy.vpf"),
                                   "<OUTPUT_CONFIGURATION_1 delay_rising=\"75\" delay_falling=\"150\" type=\"2\" "
                                   "setting_2=\"1\" setting_1=\"2\" activated=\"1\"/>\n"
                                   "<output_configuration_3 activated=\"0\"/>\n"
                                   "<Output_Configuration_2 Delay_rising=\"300\" Activated=\"1\"/>\n"
                                   "<Output_Configuration checkBoxActivate_2=\"1\"/>\n"
                                   "<Output_Configuration_4 activated=\"1\"/>\n",
                                   false);
        d.loadParameterFile(name);
        QStringList expected = before;
        for (const auto &change : {std::make_pair("checkBoxActivate_1=0", "checkBoxActivate_1=1"),
                                   std::make_pair("comboBox_output1_setting1=0", "comboBox_output1_setting1=2"),
                                   std::make_pair("comboBox_output1_setting2=0", "comboBox_output1_setting2=1"),
                                   std::make_pair("comboBoxOutputType_1=0", "comboBoxOutputType_1=2"),
                                   std::make_pair("spinBox_output1_falling_delay=0", "spinBox_output1_falling_delay=150"),
                                   std::make_pair("spinBox_output1_rising_delay=0", "spinBox_output1_rising_delay=75"),
                                   std::make_pair("checkBoxActivate_3=1", "checkBoxActivate_3=0")})
            expected.replaceInStrings(QLatin1String(change.first), QLatin1String(change.second));
        QCOMPARE(r.values(), expected);
        // The activation comes first although it stands last in the file, followed by setting 1,
        // setting 2 and the type. The delays 75 and 150 are missing because they are sent later,
        // and this looks right after the load. No 02xx frame: output 2's element was ignored.
        QCOMPARE(r.collect(), (QStringList{"D5 0100 0001", "D4 0100", "D4 0116", "D5 0104 0000", "D5 0105 0000",
                                           "D5 0104 0002", "D5 0105 0001", "D5 0100 0002", "D5 0116 0002", "D4 0100",
                                           "D4 0116", "D5 0300 0000", "D4 0300"}));
    }

    // Which attributes of a current-form element are taken.
    void currentFormMatching_data()
    {
        QTest::addColumn<QString>("elements");
        QTest::addColumn<QStringList>("changes");   // "name=value" of the controls that change
        QTest::newRow("element name in capitals") << "<OUTPUT_CONFIGURATION checkBoxActivate_1=\"1\"/>"
                                                  << QStringList{"checkBoxActivate_1=1"};
        QTest::newRow("attribute name in another case") << "<Output_Configuration CheckBoxActivate_1=\"1\"/>"
                                                        << QStringList();
        QTest::newRow("only a label") << "<Output_Configuration label_3=\"1\"/>" << QStringList();
        QTest::newRow("a label beside a control")
            << "<Output_Configuration label_3=\"1\" comboBox_output3_setting2=\"1\"/>"
            << QStringList{"comboBox_output3_setting2=1"};
        // Expected changes are listed alphabetically, because the test sorts what it finds.
        QTest::newRow("several controls in one element")
            << "<Output_Configuration spinBox_output3_falling_delay=\"225\" radioButton_LedOn=\"1\"/>"
            << QStringList{"radioButton_LedOn=1", "spinBox_output3_falling_delay=225"};
        // Such text counts as 0. It shows as a change only because the test first sets output 1's
        // rising delay and switches output 2 on.
        QTest::newRow("text that is no number") << "<Output_Configuration spinBox_output1_rising_delay=\"abc\"/>"
                                                           "<Output_Configuration checkBoxActivate_2=\"yes\"/>"
                                                << QStringList{"checkBoxActivate_2=0", "spinBox_output1_rising_delay=0"};
        // The box limits the value to its maximum of 15000; the element is not rejected.
        QTest::newRow("delay above the maximum") << "<Output_Configuration spinBox_output2_rising_delay=\"99999\"/>"
                                                 << QStringList{"spinBox_output2_rising_delay=15000"};
        // The box keeps its item; it is not left without a selection.
        QTest::newRow("index without an item") << "<Output_Configuration comboBoxOutputType_1=\"7\"/>" << QStringList();
        QTest::newRow("other elements") << "<Output_Configuration_1 activated=\"1\"/><Targetfilter checkBoxActivate_1=\"1\"/>"
                                        << QStringList();
    }

    void currentFormMatching()
    {
        QFETCH(QString, elements);
        QFETCH(QStringList, changes);
        Rig r;
        r.dialog->slotRisingDelay(1, 2);
        r.dialog->slotOutputEnabled(2, 1);
        const QStringList before = r.values();
        r.dialog->loadParameterFile(write(QStringLiteral("match.vpf"), elements.toUtf8()));
        QStringList changed;
        const QStringList after = r.values();
        // values() lists the controls in the same order each time, so equal positions mean the
        // same control.
        for (int i = 0; i < after.size(); ++i)
            if (after.at(i) != before.at(i))
                changed << after.at(i);
        changed.sort();
        QCOMPARE(changed, changes);
    }

    // A file of another model: its indices as they stand.
    void fileOfAnotherModel()
    {
        // The index is not translated between models: 1 selects "pwm (velocity)" in the one dialog
        // and "pwm" in the other.
        const QString name = write(QStringLiteral("8630.vpf"), "<Output_Configuration comboBoxOutputType_1=\"1\"/>");
        Rig r2310;
        r2310.dialog->setup_Pexa2310(Pexa_2310);
        r2310.dialog->loadParameterFile(name);
        QCOMPARE(r2310.find<QComboBox>(QStringLiteral("comboBoxOutputType_1"))->currentText(),
                 QStringLiteral("pwm (velocity)"));
        Rig r8630(8630);
        r8630.dialog->setup_Pexa86X0(Pexa_8630);
        r8630.dialog->loadParameterFile(name);
        QCOMPARE(r8630.find<QComboBox>(QStringLiteral("comboBoxOutputType_1"))->currentText(), QStringLiteral("pwm"));
    }

    void filesThatGiveNothing_data()
    {
        QTest::addColumn<QString>("content");   // empty: no such file
        QTest::newRow("no such file") << QString();
        // The root has to be "Config" and carry a date; this row lacks the second, the next row
        // the first.
        QTest::newRow("root without date")
            << "<?xml version=\"1.0\"?>\n<Config Version=\"2.0\"><Output_Configuration checkBoxActivate_1=\"1\"/></Config>";
        QTest::newRow("another root")
            << "<?xml version=\"1.0\"?>\n<Settings date=\"x\" Version=\"2.0\"><Output_Configuration checkBoxActivate_1=\"1\"/></Settings>";
        QTest::newRow("not XML") << "checkBoxActivate_1=1";
    }

    void filesThatGiveNothing()
    {
        QFETCH(QString, content);
        Rig r;
        const QStringList before = r.values();
        QString name = m_folder.filePath(QStringLiteral("missing.vpf"));
        // Without content no file is written, and no other test creates "missing.vpf". The braces
        // also close the file before it is loaded.
        if (!content.isEmpty()) {
            name = m_folder.filePath(QStringLiteral("nothing.vpf"));
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(content.toUtf8());
        }
        r.dialog->loadParameterFile(name);
        QCOMPARE(r.values(), before);
        // The flag must be restored on the early ways out of the readers too.
        QVERIFY(!Access::editsLive(r.dialog.get()));
    }

    // What stands before an XML error is applied; only the older form's
    // reader reports the error, and not a premature end.
    void brokenFiles_data()
    {
        QTest::addColumn<bool>("legacy");
        QTest::addColumn<bool>("cutOff");
        QTest::addColumn<bool>("reported");
        QTest::newRow("current form, malformed") << false << false << false;
        QTest::newRow("current form, cut off") << false << true << false;
        QTest::newRow("older form, malformed") << true << false << true;
        QTest::newRow("older form, cut off") << true << true << false;
    }

    void brokenFiles()
    {
        QFETCH(bool, legacy);
        QFETCH(bool, cutOff);
        QFETCH(bool, reported);
        const QByteArray element = legacy ? "<Output_Configuration_1 delay_rising=\"150\"/>\n"
                                          : "<Output_Configuration spinBox_output1_rising_delay=\"150\"/>\n";
        // The Version attribute marks the current form; without it the file is read as the older
        // one.
        QByteArray text = QByteArray("<?xml version=\"1.0\"?>\n<Config date=\"x\"")
                          + (legacy ? "" : " Version=\"2.0\"") + ">\n" + element;
        // Cut off, the text ends inside a tag, which the parser sees as a premature end. Otherwise
        // the mismatched tags are a true syntax error.
        text += cutOff ? QByteArray("<Output_Configuration") : QByteArray("<a></b>\n</Config>\n");
        const QString name = m_folder.filePath(QStringLiteral("broken.vpf"));
        {
            // The scope closes the file, so that its contents are on disk before the dialog reads
            // them.
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(text);
        }
        Rig r;
        CategoryLog log("pexa.recording");
        r.dialog->loadParameterFile(name);
        // Holds in all four rows, because the element stands before the error.
        QCOMPARE(r.find<QSpinBox>(QStringLiteral("spinBox_output1_rising_delay"))->value(), 150);
        QStringList errors;
        // Keeps the first word of each error line, so the test checks which lines appear and in
        // what order, but not the parser's wording or the position.
        for (const QString &line : log.lines)
            if (line.startsWith(QLatin1String("Error parsing parameter file: ")) || line.startsWith(QLatin1String("Line:"))
                || line.startsWith(QLatin1String("Column:")))
                errors << line.section(QLatin1Char(' '), 0, 0);
        QCOMPARE(errors, (reported ? QStringList{"Error", "Line:", "Column:"} : QStringList()));
    }

private:
    // A parameter file of the current form (or the older) holding elements.
    QString write(const QString &fileName, const QByteArray &elements, bool current = true)
    {
        const QString name = m_folder.filePath(fileName);
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(name));
        // The file object closes on return, so callers can load the file at once. Without
        // Version="2.0" the result is of the older form.
        file.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config date=\"2026-12-31\"")
                   + (current ? " Version=\"2.0\"" : "") + ">\n<ProductInformation ProductCode=\"2310\"/>\n"
                   + elements + "\n</Config>\n");
        return name;
    }

    QString save(OutputConfiguration &dialog, const QString &fileName)
    {
        const QString name = m_folder.filePath(fileName);
        ScriptedDialogs dialogs;
        // The answer has to be ready before the recorder is made, since its constructor already
        // asks for the file name.
        dialogs.answerFileName(name);
        Pexa2310_recording writer(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        if (!writer.isOpen())
            qFatal("recorder did not open %s", qPrintable(name));
        // The writer is destroyed on return, before the caller opens the file.
        dialog.writeParameters(&writer);
        return name;
    }

    // A pointer, so that the guard lives exactly from initTestCase() to cleanupTestCase().
    std::unique_ptr<QtWarningGuard> m_guard;
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_outputpinsection)
#include "tst_outputpinsection.moc"
