// The correction dialog's "Correction_Elevation" section of the parameter
// file: written through the real recorder container (file name scripted
// through the dialog seam) and loaded back while connected (the mode at once,
// the pair a second later); files of the older form and damaged or foreign
// files as a table, with the controls' state compared before and after and
// the one error report checked against the XML reader's own position.
#include <QtTest>

#include <QDoubleSpinBox>
#include <QDomDocument>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <memory>

#include "buildertest.h"
#include "correctiondialog.h"
#include "pexa2310_metatypes.h"
#include "pexa2310_recording.h"
#include "qtwarningguard.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

namespace {

using buildertest::describe;
using buildertest::Expect;
using buildertest::Sent;

// Every message while installed, as its text.
QStringList logged;
// The handler that was in force before collect; collect passes messages on to it, and
// cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only the text is kept, without type or category, so the checks in loading match on wording
    // alone.
    logged << message;
    previousHandler(type, context, message);
}

// The order of the two members matters: dialog is built with builder's link and, being declared
// second, is destroyed first, while that link still exists.
struct Fixture {
    buildertest::BuilderFixture builder;
    CorrectionDialog dialog{&builder.link()};

    template <class T>
    T *find(const char *name) const
    {
        // The search covers the whole tree below the dialog. A missing widget ends the run through
        // qFatal, so callers use the result without a null check.
        T *w = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return w;
    }
    // "mode angle height": the checked button (0 to 2, -1 for none) and the
    // two values.
    QString state() const
    {
        int mode = -1;
        const char *const buttons[] = {"radioButton_elevationOff", "radioButton_elevationAngle",
                                       "radioButton_elevationHeight"};
        for (int m = 0; m < 3; ++m)
            if (find<QRadioButton>(buttons[m])->isChecked())
                mode = m;
        // arg() writes a double with up to six significant digits and no trailing zeros: angle
        // mode with 45.0 and 1.5 gives "1 45 1.5", and 32.768 stays whole.
        return QStringLiteral("%1 %2 %3")
            .arg(mode)
            .arg(find<QDoubleSpinBox>("doubleSpinBox_elevationAngle")->value())
            .arg(find<QDoubleSpinBox>("doubleSpinBox_elevationHeight")->value());
    }
    QList<Sent> write(int subCode, const char *data) const
    {
        return builder.expected(Expect(0xD5, subCode, buildertest::hex(data)), false);
    }
};

const char *const declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// What the XML reader itself says of text: its error, line and column.
struct XmlError {
    QString text;
    qint64 line = 0;
    qint64 column = 0;
};

// atEnd() also turns true at an error, so the loop stops at the first one, and line and column
// belong to that spot. For well-formed text errorString() stays empty.
XmlError xmlErrorOf(const QByteArray &text)
{
    QXmlStreamReader xml(text);
    while (!xml.atEnd())
        xml.readNext();
    return {xml.errorString(), xml.lineNumber(), xml.columnNumber()};
}

} // namespace

class tst_correctionsection : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerLinkMetaTypes();
        m_guard.reset(new QtWarningGuard);
        // Comes after the guard is built, so collect passes on to the handler in force by then;
        // cleanupTestCase undoes the two steps in reverse.
        previousHandler = qInstallMessageHandler(collect);
        // The older form's walker reports through the recorder's category,
        // the current form's reader through the dialog's.
        QLoggingCategory::setFilterRules(
            QStringLiteral("pexa.recording.debug=true\npexa.engineering.correction.debug=true"));
        QVERIFY(m_folder.isValid());
    }

    // Runs before each data row too, so no scripted answer or logged line carries over from one
    // row to the next.
    void init()
    {
        m_dialogs.reset(new ScriptedDialogs);
        SeamRecorderPrompts::install();
        logged.clear();
    }

    void cleanup()
    {
        RecorderPrompts::install(nullptr);
        m_dialogs.reset();
        QCOMPARE(m_guard->caught(), QStringList());
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        m_guard.reset();
    }

    // "use angle", 45.0 and 1.5 out through the recorder and back into a
    // fresh dialog while connected.
    void roundTrip()
    {
        const QString name = m_folder.filePath(QStringLiteral("roundtrip.vpf"));
        {
            // This block ends the life of writer and of the first dialog before the file is read
            // back.
            Fixture f;
            f.builder.setConnected(false);
            f.find<QRadioButton>("radioButton_elevationAngle")->click();
            f.find<QDoubleSpinBox>("doubleSpinBox_elevationAngle")->setValue(45.0);
            f.find<QDoubleSpinBox>("doubleSpinBox_elevationHeight")->setValue(1.5);
            // The answer has to be waiting before the recorder is constructed, because isOpen() is
            // checked right after that.
            m_dialogs->answerFileName(name);
            Pexa2310_recording writer(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
            QVERIFY(writer.isOpen());
            f.dialog.saveParameters(&writer);
        }
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        file.close();
        QStringList written;
        for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName() == QLatin1String("ProductInformation"))
                continue;
            QCOMPARE(e.tagName(), QStringLiteral("Correction_Elevation"));
            // With exactly one attribute item(0) is unambiguous; QDomNamedNodeMap promises no
            // order among several.
            QCOMPARE(e.attributes().count(), 1);
            written << e.attributes().item(0).nodeName() + QLatin1Char('=') + e.attributes().item(0).nodeValue();
        }
        // The order of the elements is compared too. Buttons are written as 0 or 1, and 45.0 loses
        // its fraction.
        QCOMPARE(written, (QStringList{"radioButton_elevationOff=0", "radioButton_elevationAngle=1",
                                       "radioButton_elevationHeight=0", "doubleSpinBox_elevationAngle=45",
                                       "doubleSpinBox_elevationHeight=1.5"}));

        // A new dialog holds 0.1 and 0 (see missingFileChangesNothing), so 45 and 1.5 can only
        // have come from the file.
        Fixture g;
        g.builder.setConnected(true);
        g.dialog.loadParameterFile(name);
        QCOMPARE(g.state(), QStringLiteral("1 45 1.5"));
        // Data 00 01 is mode 1. The comparison covers what was sent up to here, so it also fails
        // if the angle or height went out early.
        QCOMPARE(describe(g.builder.take()), describe(g.write(0x0500, "00 01")));
        QElapsedTimer clock;
        clock.start();
        QList<Sent> sent;
        // qWaitFor runs the event loop between the calls, which lets the delayed write happen. It
        // stops at the first non-empty take, so the angle and the height must both be there by
        // then.
        QVERIFY(QTest::qWaitFor(
            [&] {
                sent += g.builder.take();
                return !sent.isEmpty();
            },
            5000));
        // The bound is below a full second because the clock starts only after the load and the
        // first comparison. The upper limit is the 5000 ms of the wait.
        QVERIFY2(clock.elapsed() >= 940, qPrintable(QString::number(clock.elapsed())));
        // The angle goes out in tenths and the height in thousandths: 45.0 is 450, or 01 C2, and
        // 1.5 is 1500, or 05 DC.
        QCOMPARE(describe(sent), describe(g.write(0x0502, "01 C2") + g.write(0x0504, "05 DC")));
    }

    // Files by hand; the dialog starts at "off", 7 and 3 (unconnected).
    void loading_data()
    {
        QTest::addColumn<QByteArray>("content");   // after the XML declaration
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("reportsError");

        // The root's attributes decide the form: a date alone means the older one, a date with
        // Version the current one.
        const QByteArray legacy = "<Config date=\"2010-01-01\">\n";
        const QByteArray current = "<Config date=\"2026-12-31\" Version=\"2.0\">\n";
        // The activation is matched whatever its case, and the absent height attribute leaves 3 in
        // place.
        QTest::newRow("older: HEIGHT and 12.3")
            << legacy + "<Correction_Elevation activated=\"HEIGHT\" angle=\"12.3\"/>\n</Config>\n" << "2 12.3 3" << false;
        QTest::newRow("older: all three, element name in other case")
            << legacy + "<correction_ELEVATION activated=\"Angle\" height=\"2.5\" angle=\"20\"/>\n</Config>\n"
            << "1 20 2.5" << false;
        // Text that is no number counts as 0, not as absent: the height falls from 3 to 0, and the
        // angle ends at 0.1, which its box holds instead of 0.
        QTest::newRow("older: another activation, numbers that are none")
            << legacy + "<Correction_Elevation activated=\"sideways\" height=\"abc\" angle=\"x\"/>\n</Config>\n"
            << "0 0.1 0" << false;
        QTest::newRow("older: below another element ignored")
            << legacy + "<Other><Correction_Elevation activated=\"angle\" angle=\"50\"/></Other>\n</Config>\n"
            << "0 7 3" << false;
        QTest::newRow("older: current elements not read")
            << legacy + "<Correction_Elevation radioButton_elevationHeight=\"1\"/>\n</Config>\n" << "0 7 3" << false;
        // What was read before the error stays applied: mode 1 from the first element, 20 from the
        // second.
        QTest::newRow("older: cut off")
            << legacy + "<Correction_Elevation activated=\"angle\"/>\n<Correction_Elevation angle=\"20\"/>\n<Correc"
            << "1 20 3" << true;
        // Reading stops at the wrong end tag, so the 30 behind it is not applied and the angle
        // stays 7.
        QTest::newRow("older: mismatched end tag")
            << legacy + "<Correction_Elevation activated=\"height\"/>\n<A>\n</B>\n"
                        "<Correction_Elevation angle=\"30\"/>\n</Config>\n"
            << "2 7 3" << true;

        QTest::newRow("current: element name in other case")
            << current + "<CORRECTION_ELEVATION radioButton_elevationHeight=\"1\"/>\n</Config>\n" << "2 7 3" << false;
        QTest::newRow("current: unlisted attribute beside a listed one")
            << current + "<Correction_Elevation groupBox=\"1\" doubleSpinBox_elevationAngle=\"33\"/>\n"
                         "<Correction_Elevation label=\"5\"/>\n</Config>\n"
            << "0 33 3" << false;
        // 99 is cut to 32.768, the most the height box takes.
        QTest::newRow("current: number that is none, limited")
            << current + "<Correction_Elevation doubleSpinBox_elevationAngle=\"many\"/>\n"
                         "<Correction_Elevation doubleSpinBox_elevationHeight=\"99\"/>\n</Config>\n"
            << "0 0.1 32.768" << false;
        QTest::newRow("current: older elements not read")
            << current + "<Correction_Elevation activated=\"height\" angle=\"12\"/>\n</Config>\n" << "0 7 3" << false;
        QTest::newRow("current: cut off")
            << current + "<Correction_Elevation radioButton_elevationAngle=\"1\"/>\n"
                         "<Correction_Elevation doubleSpinBox_elevationAngle=\"45\"/>\n<Correction_Elevation doubleSp"
            << "1 45 3" << true;
        QTest::newRow("current: mismatched end tag")
            << current + "<Correction_Elevation radioButton_elevationAngle=\"1\"/>\n<A></B>\n"
                         "<Correction_Elevation doubleSpinBox_elevationAngle=\"45\"/>\n</Config>\n"
            << "1 7 3" << true;

        // The file offers both forms, yet without a date neither is read, and this is not reported
        // as an error.
        QTest::newRow("Config without date")
            << QByteArray("<Config Version=\"2.0\">\n<Correction_Elevation radioButton_elevationHeight=\"1\"/>\n"
                          "<Correction_Elevation activated=\"height\"/>\n</Config>\n")
            << "0 7 3" << false;
        QTest::newRow("document type")
            << QByteArray("<!DOCTYPE Config>\n") + current
                   + "<Correction_Elevation radioButton_elevationHeight=\"1\"/>\n</Config>\n"
            << "0 7 3" << false;
        QTest::newRow("another root")
            << QByteArray("<Settings date=\"x\" Version=\"2.0\">\n<Correction_Elevation "
                          "radioButton_elevationHeight=\"1\"/>\n</Settings>\n")
            << "0 7 3" << false;
        QTest::newRow("another root, older form")
            << QByteArray("<Settings date=\"x\">\n<Correction_Elevation activated=\"height\"/>\n</Settings>\n")
            << "0 7 3" << false;
    }

    void loading()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, state);
        QFETCH(bool, reportsError);
        const QByteArray text = declaration + content;
        const QString name = m_folder.filePath(QStringLiteral("load.vpf"));
        QFile file(name);
        // The rows share one file name, so the old content has to go first.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        Fixture f;
        f.builder.setConnected(false);
        // The slots take the sensor's integer units: 70 tenths show as 7 and 3000 thousandths as
        // 3. Both differ from a new dialog's 0.1 and 0, so an untouched value can be told from a
        // reset one.
        f.dialog.slotElevationEnable(0);
        f.dialog.slotElevationAngle(70);
        f.dialog.slotElevationHeight(3000);
        QCOMPARE(f.state(), QStringLiteral("0 7 3"));
        logged.clear();
        f.dialog.loadParameterFile(name);
        QCOMPARE(f.state(), state);

        // The reader's own error with its line and column, reported once; a
        // clean read reports none.
        const QStringList reports = logged.filter(QRegularExpression(QStringLiteral("^Error parsing parameter file: ")));
        if (reportsError) {
            const XmlError e = xmlErrorOf(text);
            // Guards the table itself: a row marked as an error must really be malformed for Qt's
            // reader.
            QVERIFY(!e.text.isEmpty());
            // Comparing whole lists makes a second report fail as well as a missing one.
            QVERIFY2(reports == QStringList{QStringLiteral("Error parsing parameter file: ") + e.text},
                     qPrintable(logged.join(QLatin1Char('\n'))));
            QVERIFY2(logged.contains(QStringLiteral("Line: %1").arg(e.line))
                         && logged.contains(QStringLiteral("Column: %1").arg(e.column)),
                     qPrintable(logged.join(QLatin1Char('\n'))));
        } else {
            QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
        }
        // Nothing was taken earlier, so this also covers the three slot calls above.
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

    void missingFileChangesNothing()
    {
        Fixture f;
        f.builder.setConnected(true);
        f.dialog.slotElevationEnable(2);
        f.dialog.loadParameterFile(m_folder.filePath(QStringLiteral("absent.vpf")));
        QCOMPARE(f.state(), QStringLiteral("2 0.1 0"));
        // Longer than the one-second delay of the angle and height, so a write wrongly scheduled
        // by the failed load would show up in the take below.
        QTest::qWait(1100);
        QCOMPARE(describe(f.builder.take()), describe({}));
    }

private:
    std::unique_ptr<QtWarningGuard> m_guard;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    QTemporaryDir m_folder;
};

QTEST_MAIN(tst_correctionsection)
#include "tst_correctionsection.moc"
