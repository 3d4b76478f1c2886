// The parameter files the four output views write, current and older form,
// byte for byte against the files in parameterfiles/ (written by the views
// as they stood when the files were made; only the root's date differs).
// PEXA_WRITE_PARAMETER_FILES=1 writes those files anew instead of comparing.
#include "outputviewfixture.h"
#include "pexa2310_recording.h"
#include "qtwarningguard.h"
#include "recordbuilders.h"
#include "scripteddialogs.h"
#include "seamrecorderprompts.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Feet and miles per hour, then every control away from its default as a
// user would set it: the maxima first, directions, filter, smoothing.
void setUp(PexaOutputConfiguration &view, int product)
{
    // The slot is called by name through the meta-object. View and test share a thread, so the
    // call is direct and returns before the boxes below are edited.
    const unitParameter feet = units("ft", 3.28084, "mph", 2.23694);
    QMetaObject::invokeMethod(&view, "slotReceiveUnitParameters", Q_ARG(unitParameter, feet));
    // Each maximum is scaled to its own box: an upper limit of 100 would give 70. Boxes are picked
    // by object name, so one with neither "Max" nor "Min" in it is left alone by both loops.
    for (QDoubleSpinBox *box : view.findChildren<QDoubleSpinBox *>())
        if (box->objectName().contains(QLatin1String("Max")))
            box->setValue(box->maximum() * 0.7);
    // A spin box clamps a value to its range and rounds it to its decimals, so a box with one
    // decimal would not hold 3.25 exactly.
    for (QDoubleSpinBox *box : view.findChildren<QDoubleSpinBox *>())
        if (box->objectName().contains(QLatin1String("Min")))
            box->setValue(3.25);
    // The velocity boxes match by prefix, so numbered variants are included, while the two
    // distance boxes must match exactly. Other check boxes keep their state here.
    for (QCheckBox *box : view.findChildren<QCheckBox *>()) {
        const QString name = box->objectName();
        if (name.startsWith(QLatin1String("checkBoxVelocityApproaching")) || name == QLatin1String("checkBoxDistanceFar")
            || name == QLatin1String("checkBoxDistanceFast"))
            box->setChecked(true);
        if (name.startsWith(QLatin1String("checkBoxVelocityReceding")))
            box->setChecked(false);
    }
    // These lookups are used unchecked, so every view under test must have all three widgets under
    // these names.
    view.findChild<QCheckBox *>(QStringLiteral("checkBoxSingleTargetFilter"))->setChecked(true);
    view.findChild<QComboBox *>(QStringLiteral("comboBoxSingleTargetFilter"))->setCurrentIndex(2);
    view.findChild<QSpinBox *>(QStringLiteral("spinBoxAlphaFilter"))->setValue(37);
    if (product == 8680)
        view.findChild<QComboBox *>(QStringLiteral("comboBoxDectionDirection"))->setCurrentIndex(1);
}

QByteArray withoutDate(QByteArray content)
{
    // The match ends at the next quote, so only the value is emptied: date="abc" becomes date="".
    // This applies to every date attribute in the text.
    return QString::fromUtf8(content)
        .replace(QRegularExpression(QStringLiteral("date=\"[^\"]*\"")), QStringLiteral("date=\"\""))
        .toUtf8();
}

} // namespace

class tst_outputparameterfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_guard.reset(new QtWarningGuard); }
    // Runs after each data row, so a caught warning fails the row.
    void cleanup() { QCOMPARE(m_guard->caught(), QStringList()); }

    void sameBytesAsBefore_data();
    void sameBytesAsBefore();

private:
    std::unique_ptr<QtWarningGuard> m_guard;
};

void tst_outputparameterfiles::sameBytesAsBefore_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<uint>("output");
    QTest::addColumn<bool>("legacy");
    for (int product : {2310, 2340, 8630, 8640, 8680})
        for (uint output : {1u, 2u})
            for (bool legacy : {false, true}) {
                // The tag, such as "8640_output2_legacy", is also the base name of the expected
                // file, so changing its format means renaming those files.
                const QString name =
                    QStringLiteral("%1_output%2_%3").arg(product).arg(output).arg(legacy ? "legacy" : "current");
                QTest::newRow(qPrintable(name)) << product << output << legacy;
            }
}

void tst_outputparameterfiles::sameBytesAsBefore()
{
    QFETCH(int, product);
    QFETCH(uint, output);
    QFETCH(bool, legacy);
    QTemporaryDir tmp;
    QVERIFY(QDir(tmp.path()).mkpath(QStringLiteral("temp")));
    // Declared after tmp, so it is destroyed before the directory is removed.
    records::TempFolderOverride tempFolder(tmp.filePath(QStringLiteral("temp")));
    ScriptedDialogs dialogs;
    SeamRecorderPrompts::install();

    buildertest::BuilderFixture link;
    Pexa2310_RS232_ReadTestAccess::stopConnectTimer(&link.link());
    std::unique_ptr<PexaOutputConfiguration> view = makeOutputView(product, &link.link(), output);
    setUp(*view, product);
    const QString written = tmp.filePath(QStringLiteral("out.vpf"));
    // The answer is in place before the recorder exists, ready for whenever a file name is asked
    // for.
    dialogs.answerFileName(written);
    {
        // The inner scope destroys the recorder before the file is read back.
        Pexa2310_recording recorder(nullptr, QStringLiteral("config"), QString::number(product), true);
        if (legacy)
            view->writeLegacyParameters(&recorder);
        else
            view->writeParameters(&recorder);
    }
    // No check that could return early stands between the two installs, so this one is always
    // reached.
    RecorderPrompts::install(nullptr);
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = withoutDate(file.readAll());

    const QString golden = QStringLiteral(PEXA_PARAMETER_FILES "/") + QString::fromLatin1(QTest::currentDataTag())
                           + QStringLiteral(".vpf");
    // Being set is enough: even a value of 0 rewrites the file, and the row then ends without
    // comparing.
    if (qEnvironmentVariableIsSet("PEXA_WRITE_PARAMETER_FILES")) {
        QFile out(golden);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        return;
    }
    QFile expected(golden);
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(golden));
    // The expected file was stored with its dates already emptied, so only the new content goes
    // through withoutDate.
    QCOMPARE(QString::fromUtf8(content), QString::fromUtf8(expected.readAll()));
}

QTEST_MAIN(tst_outputparameterfiles)
#include "tst_outputparameterfiles.moc"
