// The output views' "Targetfilter" section on the 2310 view, written through
// the real recorder (the file name scripted) and read back: the order of the
// elements, one output's elements only, the dispatch by the root's
// attributes, the units before the values, the combo index only while the
// filter is on, the older form and broken files.
#include "outputviewfixture.h"
#include "pexa2310_recording.h"
#include "qtwarningguard.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

#include <QXmlStreamReader>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QtTest>

using namespace records;

namespace {

// Every child element of the root but ProductInformation, attributes in
// file order: "Targetfilter Output=1 unitRange=m".
QStringList elementsOf(const QString &fileName)
{
    QFile file(fileName);
    // An unreadable file gives one marker entry instead of an empty list, so a comparison against
    // it fails with text that says why.
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("not read")};
    QXmlStreamReader xml(&file);
    QStringList out;
    // The root is at depth 1 and its children at depth 2. A self-closing element yields a start
    // and an end token, so it raises the depth and lowers it again like a written-out pair.
    int depth = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The increment has to stay first in the condition: it must run for ProductInformation and
        // for nested elements too, because their end tokens lower the depth in any case. Tested
        // the other way round, ProductInformation would drop the depth to 0 and the elements after
        // it would be counted one level too high up.
        if (++depth != 2 || xml.name() == QLatin1String("ProductInformation"))
            continue;
        QString line = xml.name().toString();
        for (const QXmlStreamAttribute &a : xml.attributes())
            line += QStringLiteral(" %1=%2").arg(a.name().toString(), a.value().toString());
        out << line;
    }
    // A syntax error or a missing end tag also ends the loop, since atEnd() turns true on an
    // error. The extra entry keeps such a file from passing for a complete one.
    if (xml.hasError())
        out << QStringLiteral("not well-formed");
    return out;
}

// The view that takes its own unit announcements back, as guiSettings
// answers every view with the units it was told.
void echoUnits(Pexa2310_outputConfiguration &view)
{
    // Sender and receiver are the same object in one thread, so the connection is direct: the slot
    // has run by the time the emit returns, and the code after the emit already works with the new
    // units.
    QObject::connect(&view, &PexaOutputConfiguration::signalUpdateUnitParamsInGUI, &view,
                     &Pexa2310_outputConfiguration::slotReceiveUnitParameters);
}

// The default root has both date and Version, which selects the current form; other roots are
// passed in to reach the older form or none. The body has to end with its own newline if the
// closing tag is to stand on a separate line.
QByteArray config(const QByteArray &body, const QByteArray &root = "<Config date=\"31.12.2026\" Version=\"2.0\">")
{
    return "<?xml version=\"1.0\"?>\n" + root + "\n" + body + "</Config>\n";
}

} // namespace

// Every test function and data row gets a new temporary folder, temp folder override and scripted
// dialogs from init(). The warning guard and the file counter live for the whole run, as Qt Test
// uses one object for all tests.
class tst_outputsection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    void init();
    void cleanup();

    void threeViewsWriteTheirElementsInOrder();
    void aViewTakesOnlyItsOutput();
    void dispatchByTheRoot_data();
    void dispatchByTheRoot();
    void comboIndexOnlyWhileTheFilterIsOn();
    void savedUnitsArriveBeforeTheValues_data();
    void savedUnitsArriveBeforeTheValues();
    void legacyForm();
    void legacyWriterRoundTrip();
    void brokenFileKeepsWhatCameBefore_data();
    void brokenFileKeepsWhatCameBefore();
    void unlistedNamesAndBadFactorsAreIgnored();

private:
    QString file(const QByteArray &content);
    QString save(const QList<Pexa2310_outputConfiguration *> &views);

    // Declared first and so destroyed last. cleanup() asks it after each test for the warnings it
    // caught, so it has to exist before the first init().
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<QTemporaryDir> m_tmp;
    std::unique_ptr<TempFolderOverride> m_tempFolder;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    // Shared by file() and save() and not reset between tests, so no name comes up twice: a first
    // input is in1.vpf and a file saved after it out2.vpf.
    int m_files = 0;
};

// The order matters: the temp subfolder is created before the override points to it, and the
// scripted dialogs and prompts are in place before a test builds a recorder.
void tst_outputsection::init()
{
    m_tmp.reset(new QTemporaryDir);
    QVERIFY(QDir(m_tmp->path()).mkpath(QStringLiteral("temp")));
    m_tempFolder.reset(new TempFolderOverride(m_tmp->filePath(QStringLiteral("temp"))));
    m_dialogs.reset(new ScriptedDialogs);
    SeamRecorderPrompts::install();
}

// Qt Test calls this after a failed test as well, so whatever a test leaves behind when a check
// returns early is undone here. The objects go in the reverse order of init().
void tst_outputsection::cleanup()
{
    // Takes back the logging rule that brokenFileKeepsWhatCameBefore() sets; an empty string
    // removes the rules set through this call.
    QLoggingCategory::setFilterRules(QString());
    RecorderPrompts::install(nullptr);
    m_dialogs.reset();
    m_tempFolder.reset();
    m_tmp.reset();
    // Stands last because a failing QCOMPARE returns at once: placed earlier, it would skip the
    // resets and carry this test's state into the next.
    QCOMPARE(m_guard->caught(), QStringList());
}

// Writes the content to a new file in this test's folder and returns its path. QVERIFY cannot be
// used here, as it expands to a return without a value; a failed write therefore ends the program
// through qFatal.
QString tst_outputsection::file(const QByteArray &content)
{
    const QString name = m_tmp->filePath(QStringLiteral("in%1.vpf").arg(++m_files));
    if (!writeFile(name, content))
        qFatal("cannot write %s", qPrintable(name));
    return name;
}

// Lets one recorder write all the views into one file, in the order of the list. The recorder is a
// local object, so it has been destroyed, and its file can be read, once the caller has the name.
QString tst_outputsection::save(const QList<Pexa2310_outputConfiguration *> &views)
{
    const QString name = m_tmp->filePath(QStringLiteral("out%1.vpf").arg(++m_files));
    // The answer is laid down before the recorder is built, so that it is there whenever the
    // recorder asks for a file name.
    m_dialogs->answerFileName(name);
    Pexa2310_recording recorder(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
    for (Pexa2310_outputConfiguration *v : views)
        v->writeParameters(&recorder);
    return name;
}

// Output 2 is changed in several widgets and compared element by element, while outputs 1 and 3
// are checked for their place in the file. Values not set here, such as the quality maximum of
// 250, are those of a new view.
void tst_outputsection::threeViewsWriteTheirElementsInOrder()
{
    OutputViewFixture one(1), two(2), three(3);
    two.check("checkBoxSingleTargetFilter")->setChecked(true);
    two.combo()->setCurrentIndex(6);
    two.alpha()->setValue(70);
    two.box("doubleSpinBoxRangeMax")->setValue(33.3);
    two.box("doubleSpinBoxVelocityFactor")->setValue(2.5);   // not saved
    const QStringList elements = elementsOf(save({&one.view, &two.view, &three.view}));
    // Also guards the accesses below: the last one reads index 34 + 16 = 50, which exists only if
    // there are 3 * 17 = 51 elements.
    QCOMPARE(elements.size(), 3 * 17);
    QStringList second = elements.mid(17, 17);
    // The sequence is part of the format. Unit and factor come before the limits that are
    // expressed in them, and the check box comes before the combo index, which a reader takes only
    // while the filter is on.
    QCOMPARE(second, (QStringList{
                         "Targetfilter Output=2 unitRange=m",
                         "Targetfilter Output=2 factorRange=1",
                         "Targetfilter Output=2 unitVelocity=km/h",
                         "Targetfilter Output=2 factorVelocity=3.6",
                         "Targetfilter Output=2 checkBoxSingleTargetFilter=1",
                         "Targetfilter Output=2 checkBoxDistanceNear=1",
                         "Targetfilter Output=2 checkBoxDistanceFar=0",
                         "Targetfilter Output=2 checkBoxVelocityReceding=1",
                         "Targetfilter Output=2 checkBoxVelocityApproaching=1",
                         "Targetfilter Output=2 comboBoxSingleTargetFilter=6",
                         "Targetfilter Output=2 spinBoxAlphaFilter=70",
                         "Targetfilter Output=2 doubleSpinBoxRangeMin=0",
                         "Targetfilter Output=2 doubleSpinBoxRangeMax=33.3",
                         "Targetfilter Output=2 doubleSpinBoxVelocityMin=0",
                         "Targetfilter Output=2 doubleSpinBoxVelocityMax=250",
                         "Targetfilter Output=2 doubleSpinBoxQualityMin=0",
                         "Targetfilter Output=2 doubleSpinBoxQualityMax=250",
                     }));
    // Output 1 fills indexes 0 to 16 and output 3 indexes 34 to 50; output 2 lies between them and
    // was compared above.
    for (int i = 0; i < 17; ++i) {
        QVERIFY(elements.at(i).startsWith(QLatin1String("Targetfilter Output=1 ")));
        QVERIFY(elements.at(34 + i).startsWith(QLatin1String("Targetfilter Output=3 ")));
    }
}

void tst_outputsection::aViewTakesOnlyItsOutput()
{
    OutputViewFixture one(1), two(2), three(3);
    // Three different maxima, so that a value read from the wrong output shows in the comparison:
    // the reader for output 2 must end with 22.2 and neither 11.1 nor 33.3.
    const double maxima[] = {11.1, 22.2, 33.3};
    OutputViewFixture *views[] = {&one, &two, &three};
    for (int i = 0; i < 3; ++i)
        views[i]->box("doubleSpinBoxRangeMax")->setValue(maxima[i]);
    three.alpha()->setValue(40);
    const QString name = save({&one.view, &two.view, &three.view});

    OutputViewFixture reader(2);
    QSignalSpy range(&reader.view, &PexaOutputConfiguration::setRangeOutput);
    reader.view.loadParameterFile(name);
    QCOMPARE(reader.box("doubleSpinBoxRangeMax")->value(), 22.2);
    QCOMPARE(reader.alpha()->value(), 0);   // output 3's value stays there
    QVERIFY(!range.isEmpty());               // values set as a user would
    // Argument 1 is the upper limit. The signal carries single precision, so the comparison is
    // made with 22.2f; the double 22.2 is a slightly different number.
    QCOMPARE(range.last().at(1).toFloat(), 22.2f);
}

void tst_outputsection::dispatchByTheRoot_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<double>("rangeMax");
    // Both forms stand in the same body with different numbers, so the resulting maximum tells
    // which reader ran: 12 for the current form, 34 for the older one, and the view's own 50 if
    // neither did.
    const QByteArray body = "<Targetfilter Output=\"1\" doubleSpinBoxRangeMax=\"12\"/>\n"
                            "<Targetfilter Output=\"1\" Range_maximal=\"34\"/>\n";
    QTest::newRow("date and Version: current") << config(body) << 12.0;
    QTest::newRow("date only: legacy") << config(body, "<Config date=\"1.1.2010\">") << 34.0;
    QTest::newRow("no date: nothing") << config(body, "<Config Version=\"2.0\">") << 50.0;   // all filters open
}

void tst_outputsection::dispatchByTheRoot()
{
    QFETCH(QByteArray, root);
    QFETCH(double, rangeMax);
    OutputViewFixture f(1);
    f.view.loadParameterFile(file(root));
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), rangeMax);
}

// A saved index of 4 must leave the combo box at 0 when the filter is off, whereas a complete file
// restores the choice, because its check box element has switched the filter on by the time the
// index arrives.
void tst_outputsection::comboIndexOnlyWhileTheFilterIsOn()
{
    OutputViewFixture off(1);
    off.view.loadParameterFile(file(config("<Targetfilter Output=\"1\" comboBoxSingleTargetFilter=\"4\"/>\n")));
    QCOMPARE(off.combo()->currentIndex(), 0);

    OutputViewFixture saved(1);
    saved.check("checkBoxSingleTargetFilter")->setChecked(true);
    saved.combo()->setCurrentText(QStringLiteral("median range"));
    const QString name = save({&saved.view});
    OutputViewFixture on(1);
    on.view.loadParameterFile(name);   // the check box's element comes first
    QVERIFY(on.check("checkBoxSingleTargetFilter")->isChecked());
    QCOMPARE(on.combo()->currentText(), QStringLiteral("median range"));
    QVERIFY(on.alpha()->isEnabled());
    // The older radio-button attribute, while the filter is on.
    on.view.loadParameterFile(file(config("<Targetfilter Output=\"1\" radioButtonMeanVelocity=\"1\"/>\n")));
    QCOMPARE(on.combo()->currentText(), QStringLiteral("mean velocity"));
}

void tst_outputsection::savedUnitsArriveBeforeTheValues_data()
{
    QTest::addColumn<QString>("rangeUnit");
    QTest::addColumn<double>("rangeFactor");
    QTest::addColumn<QString>("velocityUnit");
    QTest::addColumn<double>("velocityFactor");
    QTest::addColumn<double>("rangeMax");      // above the 50 m of a metre view
    QTest::addColumn<double>("velocityMax");
    // In metres the limits are about 150 / 3.28084 = 45.7 and 40000 / 1000 = 40, both valid for
    // the view, though the bare numbers 150 and 40000 lie above 50.
    QTest::newRow("ft, mph") << "ft" << 3.28084 << "mph" << 2.23694 << 150.0 << 120.0;
    QTest::newRow("mm, m/s") << "mm" << 1000.0 << "m/s" << 1.0 << 40000.0 << 60.0;
}

void tst_outputsection::savedUnitsArriveBeforeTheValues()
{
    QFETCH(QString, rangeUnit);
    QFETCH(double, rangeFactor);
    QFETCH(QString, velocityUnit);
    QFETCH(double, velocityFactor);
    QFETCH(double, rangeMax);
    QFETCH(double, velocityMax);
    OutputViewFixture writer(1);
    echoUnits(writer.view);
    unitParameter saved;
    saved.unitRange = rangeUnit;
    saved.factorRange = rangeFactor;
    saved.unitVelocity = velocityUnit;
    saved.factorVelocity = velocityFactor;
    // The writer gets its units before its values, for the same reason as the reader: the boxes
    // must accept numbers in the new unit.
    writer.view.slotReceiveUnitParameters(saved);
    writer.box("doubleSpinBoxRangeMax")->setValue(rangeMax);
    writer.box("doubleSpinBoxVelocityMax")->setValue(velocityMax);
    // A spin box clamps a value above its maximum without a message. This check makes sure that
    // the full number was taken; otherwise the file would hold a clamped one and the comparison at
    // the end would mislead.
    QCOMPARE(writer.box("doubleSpinBoxRangeMax")->value(), rangeMax);
    const QString name = save({&writer.view});
    // Index 1 is the element after unitRange. Six significant digits are enough for the factors
    // used here: 3.28084 and 1000 are written without loss, which also allows the narrow tolerance
    // for the velocity factor further down.
    QCOMPARE(elementsOf(name).at(1),
             QStringLiteral("Targetfilter Output=1 factorRange=") + QString::number(rangeFactor, 'g', 6));

    OutputViewFixture reader(1);
    // Connected before the load, so that the units announced while the file is read come back to
    // the view during that read and are in effect for the limits that follow.
    echoUnits(reader.view);
    reader.view.loadParameterFile(name);
    QCOMPARE(reader.view.getOutputSettings().units.unitRange, rangeUnit);
    QVERIFY(std::fabs(reader.view.getOutputSettings().units.factorVelocity - velocityFactor) < 1e-9);
    // Had the limit been set under metres, the box would have held it to its metre maximum and 150
    // could not come back.
    QCOMPARE(reader.box("doubleSpinBoxRangeMax")->value(), rangeMax);
    QCOMPARE(reader.box("doubleSpinBoxVelocityMax")->value(), velocityMax);
    QCOMPARE(reader.child<QGroupBox>("groupBox_range")->title(), "Range [" + rangeUnit + "]");
}

void tst_outputsection::legacyForm()
{
    OutputViewFixture f(2);
    // Checked beforehand, as the box is off in a new view; without this the Distance_far value of
    // 0 would have nothing to leave unchanged.
    f.check("checkBoxDistanceFar")->setChecked(true);
    // Covers several rules at once: element names match in any of the spellings used here, the 9
    // for output 1 must not replace the 44, and the Rangearea elements carry no output number yet
    // still apply to this view.
    const QByteArray body = "<Targetfilter Output=\"2\" Range_minimal=\"3\"/>\n"
                            "<Targetfilter Output=\"2\" Range_maximal=\"44\"/>\n"
                            "<targetfilter Output=\"2\" Quality_maximal=\"90\"/>\n"
                            "<Targetfilter Output=\"2\" Velocity_maximal=\"80\"/>\n"
                            "<Targetfilter Output=\"2\" Velocity_approaching=\"0\"/>\n"
                            "<Targetfilter Output=\"1\" Range_maximal=\"9\"/>\n"
                            "<Postprocessing Output=\"2\" Target_algorithm=\"8\"/>\n"
                            "<ALPHAFILTER Output=\"2\" active=\"1\"/>\n"
                            "<Alphafilter Output=\"2\" value=\"25\"/>\n"
                            "<Rangearea Distance_near=\"0\"/>\n"
                            "<Rangearea Distance_far=\"0\"/>\n";
    f.view.loadParameterFile(file(config(body, "<Config date=\"1.1.2010\">")));
    QCOMPARE(f.box("doubleSpinBoxRangeMin")->value(), 3.0);
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), 44.0);
    QCOMPARE(f.box("doubleSpinBoxQualityMax")->value(), 90.0);
    QCOMPARE(f.box("doubleSpinBoxVelocityMax")->value(), 80.0);
    QVERIFY(!f.check("checkBoxVelocityApproaching")->isChecked());
    QVERIFY(f.check("checkBoxVelocityReceding")->isChecked());
    // The code 8 selects "min range", and the filter check box is on afterwards although no
    // element names it.
    QCOMPARE(f.combo()->currentText(), QStringLiteral("min range"));
    QVERIFY(f.check("checkBoxSingleTargetFilter")->isChecked());
    QCOMPARE(f.alpha()->value(), 25);
    QVERIFY(f.check("checkBoxDistanceFar")->isChecked());   // 0 leaves the box
    // The two area attributes differ: a 0 clears the near box, while the far box keeps its state.
    // The second file below shows that a 1 sets the near box again.
    QVERIFY(!f.check("checkBoxDistanceNear")->isChecked());

    f.view.loadParameterFile(file(config("<Rangearea Distance_near=\"1\"/>\n", "<Config date=\"1.1.2010\">")));
    QVERIFY(f.check("checkBoxDistanceNear")->isChecked());
}

// Values that differ from a new view's are written in the older form and read into a second view,
// so that a setting lost on the way shows as a default.
void tst_outputsection::legacyWriterRoundTrip()
{
    OutputViewFixture writer(3);
    writer.box("doubleSpinBoxRangeMin")->setValue(2.5);
    writer.box("doubleSpinBoxQualityMax")->setValue(99);
    writer.check("checkBoxVelocityReceding")->setChecked(false);
    writer.check("checkBoxSingleTargetFilter")->setChecked(true);
    writer.combo()->setCurrentText(QStringLiteral("max velocity"));
    writer.alpha()->setValue(12);
    const QString name = m_tmp->filePath(QStringLiteral("legacy.vpf"));
    m_dialogs->answerFileName(name);
    {
        // The inner scope destroys the recorder, and with it ends the writing, before elementsOf()
        // opens the file.
        Pexa2310_recording recorder(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
        writer.view.writeLegacyParameters(&recorder);
    }
    const QStringList elements = elementsOf(name);
    QCOMPARE(elements.size(), 13);   // six windows, two directions, code, two smoothing, two areas
    QCOMPARE(elements.at(0), QStringLiteral("Targetfilter Output=3 Range_minimal=2.5"));
    // The combo text "max velocity" is stored as the code 9 and has to turn back into the same
    // text in the reader below.
    QVERIFY(elements.contains(QStringLiteral("Postprocessing Output=3 Target_algorithm=9")));
    QVERIFY(elements.contains(QStringLiteral("Alphafilter Output=3 value=12")));
    QCOMPARE(elements.last(), QStringLiteral("Rangearea Distance_far=0"));

    OutputViewFixture reader(3);
    // Called directly, because loadParameterFile() goes by the root's attributes, and files from
    // this recorder are read as the current form in the other tests.
    reader.view.readLegacyParameters(name);
    QCOMPARE(reader.box("doubleSpinBoxRangeMin")->value(), 2.5);
    QCOMPARE(reader.box("doubleSpinBoxQualityMax")->value(), 99.0);
    QVERIFY(!reader.check("checkBoxVelocityReceding")->isChecked());
    QCOMPARE(reader.combo()->currentText(), QStringLiteral("max velocity"));
    QCOMPARE(reader.alpha()->value(), 12);
}

void tst_outputsection::brokenFileKeepsWhatCameBefore_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("legacy");
    // The rows are put together by hand since config() would add the closing tag that the cut-off
    // rows need to lack. In the syntax error rows a good value stands before the error, one inside
    // the broken element and one after it.
    const QByteArray current = "<Config date=\"31.12.2026\" Version=\"2.0\">";
    const QByteArray old = "<Config date=\"1.1.2010\">";
    QTest::newRow("current, syntax error")
        << QByteArray("<?xml version=\"1.0\"?>\n" + current + "\n<Targetfilter Output=\"1\" doubleSpinBoxRangeMax=\"12\"/>\n"
                      "<Targetfilter Output=\"1\" doubleSpinBoxQualityMax=\"77\" <\n"
                      "<Targetfilter Output=\"1\" spinBoxAlphaFilter=\"50\"/>\n</Config>\n")
        << false;
    QTest::newRow("current, cut off")
        << QByteArray("<?xml version=\"1.0\"?>\n" + current + "\n<Targetfilter Output=\"1\" doubleSpinBoxRangeMax=\"12\"/>\n")
        << false;
    QTest::newRow("legacy, syntax error")
        << QByteArray("<?xml version=\"1.0\"?>\n" + old + "\n<Targetfilter Output=\"1\" Range_maximal=\"12\"/>\n"
                      "<Targetfilter Output=\"1\" Quality_maximal=\"77\" <\n"
                      "<Alphafilter Output=\"1\" value=\"50\"/>\n</Config>\n")
        << true;
    QTest::newRow("legacy, cut off")
        << QByteArray("<?xml version=\"1.0\"?>\n" + old + "\n<Targetfilter Output=\"1\" Range_maximal=\"12\"/>\n")
        << true;
}

void tst_outputsection::brokenFileKeepsWhatCameBefore()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, legacy);
    OutputViewFixture f(1);
    // Messages of a disabled category never reach a message handler, so the debug output of
    // pexa.recording is switched on before the load.
    QLoggingCategory::setFilterRules(QStringLiteral("pexa.recording.debug=true"));
    // A message handler is a plain function pointer, and only a lambda without captures converts
    // to one. Static locals can be used without a capture, but they outlast the data row, hence
    // the clear() and the separate assignment of the previous handler.
    static QStringList lines;
    lines.clear();
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &c, const QString &m) {
        if (m.startsWith(QLatin1String("Error parsing")) || m.startsWith(QLatin1String("Line:"))
            || m.startsWith(QLatin1String("Column:")))
            lines << m;
        else if (previous)
            previous(type, c, m);
    });
    f.view.loadParameterFile(file(content));
    // Put back before the first check, since a failing QCOMPARE returns. Left installed, the
    // lambda would be handed back as its own predecessor in the next row and would call itself
    // without end.
    qInstallMessageHandler(previous);
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), 12.0);
    QCOMPARE(f.alpha()->value(), 0);   // after the error
    // The 77 belongs to the element with the error, so it is dropped as a whole and the view's own
    // 250 remains.
    QCOMPARE(f.box("doubleSpinBoxQualityMax")->value(), 250.0);
    QCOMPARE(lines.size(), legacy ? 3 : 0);   // only the older form's reader reports
    if (legacy) {
        QVERIFY(lines.at(0).startsWith(QLatin1String("Error parsing parameter file: ")));
        QVERIFY(lines.at(1).startsWith(QLatin1String("Line: ")));
        QVERIFY(lines.at(2).startsWith(QLatin1String("Column: ")));
    }
}

void tst_outputsection::unlistedNamesAndBadFactorsAreIgnored()
{
    OutputViewFixture f(1);
    echoUnits(f.view);
    f.view.slotReceiveEngineeringMode(true);
    // Zero, nan and a negative number are no usable factors, so 1.0 and 3.6 must survive them. The
    // fourth element mixes a saved name with two that are not: the 20 is taken and the others are
    // passed over, without dropping the whole element.
    const QByteArray body = "<Targetfilter Output=\"1\" factorRange=\"0\"/>\n"
                            "<Targetfilter Output=\"1\" factorVelocity=\"nan\"/>\n"
                            "<Targetfilter Output=\"1\" factorVelocity=\"-2\"/>\n"
                            "<Targetfilter Output=\"1\" doubleSpinBoxRangeMax=\"20\" "
                            "doubleSpinBoxVelocityFactor=\"3\" checkBoxShowHistogram=\"0\"/>\n"
                            "<Targetfilter Output=\"1\" doubleSpinBoxRangeMin=\"abc\"/>\n"
                            "<Targetfilter Output=\"x\" doubleSpinBoxQualityMax=\"5\"/>\n";
    // Moved away from 0 first, so that the unreadable "abc" ending as 0 can be told from an
    // attribute that was ignored, which would leave 4.
    f.box("doubleSpinBoxRangeMin")->setValue(4.0);
    f.view.loadParameterFile(file(config(body)));
    QCOMPARE(f.view.getOutputSettings().units.factorRange, 1.0);
    QCOMPARE(f.view.getOutputSettings().units.factorVelocity, 3.6);
    QCOMPARE(f.box("doubleSpinBoxRangeMax")->value(), 20.0);
    QCOMPARE(f.box("doubleSpinBoxVelocityFactor")->value(), 1.0);   // not a saved widget
    QVERIFY(f.check("checkBoxShowHistogram")->isChecked());
    QCOMPARE(f.box("doubleSpinBoxRangeMin")->value(), 0.0);          // no number: 0
    // An output number that is not a number matches no view, so the 5 is not taken.
    QCOMPARE(f.box("doubleSpinBoxQualityMax")->value(), 250.0);
}

// Supplies main() with the application object that widgets need. The class is declared in a source
// file, so its moc output is included right after this line.
QTEST_MAIN(tst_outputsection)
#include "tst_outputsection.moc"
