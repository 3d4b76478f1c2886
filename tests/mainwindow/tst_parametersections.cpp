// The sections that the views and dialogs write into a parameter file, as
// the main window's save calls them: each writes its own elements (the
// output views with their output number) through the recorder.
#include <QtTest>

#include <QDomDocument>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "amplificationdialog.h"
#include "buildertest.h"
#include "correctiondialog.h"
#include "detectionconfiguration.h"
#include "outputconfiguration.h"
#include "pexa2310_outputconfiguration.h"
#include "pexa2310_recording.h"
#include "pexa2340_outputconfiguration.h"
#include "pexa8630_outputconfiguration.h"
#include "pexa8680_outputconfiguration.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

namespace {

using Writer = std::function<void(Pexa2310_recording *)>;

// One row pairs a writer with the tag that all elements it writes must have. An output of 0
// switches the attribute check off, so 0 can't stand for a real output number.
struct SectionRow {
    const char *name;
    Writer write;
    const char *element;
    int output;   // the "Output" attribute of every element, or 0 for none
};

template <class View>
Writer outputView(uint32_t output)
{
    // The view is built when the row runs, not when the table is filled. The table is filled
    // during static initialisation, before QTEST_MAIN creates the application, and a widget can't
    // be constructed that early.
    return [output](Pexa2310_recording *r) { View(nullptr, output, false).writeParameters(r); };
}

const SectionRow sections[] = {
    {"2310 view 1", outputView<Pexa2310_outputConfiguration>(1), "Targetfilter", 1},
    {"2340 view 2", outputView<Pexa2340_outputConfiguration>(2), "Targetfilter", 2},
    {"8630 view 3", outputView<Pexa8630_outputConfiguration>(3), "Targetfilter", 3},
    {"8680 view 1", outputView<Pexa8680_outputConfiguration>(1), "Targetfilter", 1},
    {"detection view", [](Pexa2310_recording *r) { DetectionConfiguration(nullptr).writeDetectionSettings(r); },
     "Detection", 0},
    {"output dialog",
     [](Pexa2310_recording *r) {
         // The fixture is declared first because the dialog receives a pointer to its link. The
         // dialog is a temporary that dies at the end of its statement, while the fixture is still
         // alive.
         buildertest::BuilderFixture sensor;
         OutputConfiguration(&sensor.link()).writeParameters(r);
     },
     "Output_Configuration", 0},
    {"correction dialog", [](Pexa2310_recording *r) { CorrectionDialog(nullptr).saveParameters(r); },
     "Correction_Elevation", 0},
    {"amplification dialog", [](Pexa2310_recording *r) { amplificationDialog(nullptr).saveParameters(r); },
     "zDAmplification", 0},
};

} // namespace

class tst_parametersections : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dialogs.reset(new ScriptedDialogs);
        SeamRecorderPrompts::install();
    }

    void cleanup()
    {
        // Undoes init() in reverse order: the recorder prompts go before the scripted dialogs.
        RecorderPrompts::install(nullptr);
        m_dialogs.reset();
    }

    void writesItsSection_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(sections)); ++i)
            QTest::newRow(sections[i].name) << i;
    }

    void writesItsSection()
    {
        QFETCH(int, row);
        const SectionRow &s = sections[row];
        QTemporaryDir folder;
        const QString name = folder.filePath(QStringLiteral("section.vpf"));
        // The answer has to be waiting before the recorder is constructed, since the file opened
        // there is the one read back below.
        m_dialogs->answerFileName(name);
        {
            // The inner block destroys the recorder before the file is read, so the XML is
            // complete by the time it is parsed.
            Pexa2310_recording writer(nullptr, QStringLiteral("config"), QStringLiteral("2310"), true);
            QVERIFY(writer.isOpen());
            s.write(&writer);
        }
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDomDocument document;
        QVERIFY(document.setContent(&file));
        QDomElement e = document.documentElement().firstChildElement();
        // The first child is the product element, which no row's writer accounts for. The section
        // under test starts at its next sibling.
        QCOMPARE(e.tagName(), QStringLiteral("ProductInformation"));
        e = e.nextSiblingElement();
        QVERIFY2(!e.isNull(), "no element written");
        // Each remaining sibling must have the row's tag, so a writer that adds a second kind of
        // element fails, as does one that leaves an element without attributes.
        for (; !e.isNull(); e = e.nextSiblingElement()) {
            QCOMPARE(e.tagName(), QString::fromLatin1(s.element));
            QVERIFY(e.attributes().count() >= 1);
            if (s.output)
                QCOMPARE(e.attribute(QStringLiteral("Output")), QString::number(s.output));
        }
    }

private:
    std::unique_ptr<ScriptedDialogs> m_dialogs;
};

QTEST_MAIN(tst_parametersections)
#include "tst_parametersections.moc"
