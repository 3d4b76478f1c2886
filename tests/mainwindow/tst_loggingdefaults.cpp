// The program's logging categories keep their debug lines off unless Qt's
// logging rules turn them on, and the README names every one of them. The
// categories are found in the sources at test time, so a new one is checked
// too; a start of the main window shows that none of its debug lines arrive.
#include <QtTest>

#include <QDirIterator>
#include <QMutex>
#include <QRegularExpression>

#include "pexa2310_main.h"

namespace {

// One category definition found in the sources. The bare file name in where serves only the
// failure messages.
struct Registration {
    QString where;
    QString name;
    QString threshold;   // empty: none given
};

QList<Registration> registrations()
{
    // Capture 1 is the category name, capture 2 the optional threshold, which stays empty if the
    // macro has two arguments. White space may include line breaks, so a definition spread over
    // several lines is found too. This is a plain text search, so a definition inside a comment
    // counts as well.
    static const QRegularExpression macro(QStringLiteral(
        "Q_LOGGING_CATEGORY\\s*\\(\\s*\\w+\\s*,\\s*\"([^\"]*)\"\\s*(?:,\\s*(\\w+)\\s*)?\\)"));
    QList<Registration> found;
    QDirIterator files(QStringLiteral(PEXA_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                       QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = macro.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch one = m.next();
            found.append({QFileInfo(file.fileName()).fileName(), one.captured(1), one.captured(2)});
        }
    }
    return found;
}

// A missing threshold counts as QtDebugMsg, which is what the two-argument macro means in Qt:
// debug lines on, so the test rejects it. For an unknown word known is false and the returned type
// means nothing, so callers must test known first.
QtMsgType thresholdType(const QString &threshold, bool *known)
{
    static const QMap<QString, QtMsgType> types{{QStringLiteral("QtDebugMsg"), QtDebugMsg},
                                                {QStringLiteral("QtInfoMsg"), QtInfoMsg},
                                                {QStringLiteral("QtWarningMsg"), QtWarningMsg},
                                                {QStringLiteral("QtCriticalMsg"), QtCriticalMsg},
                                                {QStringLiteral("QtFatalMsg"), QtFatalMsg}};
    *known = threshold.isEmpty() || types.contains(threshold);
    return threshold.isEmpty() ? QtDebugMsg : types.value(threshold);
}

// Guards debugLines, because Qt calls a message handler on whichever thread logs.
QMutex debugLinesLock;
QStringList debugLines;
QtMessageHandler previousHandler = nullptr;

// Keeps debug lines whose category starts with the five characters pexa. and passes every message
// on to the handler that was there before, so normal test output goes on.
void collectDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && context.category && qstrncmp(context.category, "pexa.", 5) == 0) {
        QMutexLocker locker(&debugLinesLock);
        debugLines << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

class tst_loggingdefaults : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // As a user starts it: no rules of a developer's environment.
        qunsetenv("QT_LOGGING_RULES");
        QLoggingCategory::setFilterRules(QString());
    }

    void everyCategoryDefaultsToInfo()
    {
        const QList<Registration> found = registrations();
        // If the source path or the pattern stopped matching, the loop below would have nothing to
        // check and would pass. The lower bound turns that into a failure.
        QVERIFY2(found.size() >= 10, qPrintable(QString::number(found.size())));
        QFile readme(QStringLiteral(PEXA_README));
        QVERIFY(readme.open(QIODevice::ReadOnly));
        // Takes the text after the heading and cuts it at the next second-level heading. Deeper
        // headings do not end the section, since they have a third # where the separator has a
        // space.
        const QString debugSection = QString::fromUtf8(readme.readAll()).section(QStringLiteral("## Debug output"), 1)
                                         .section(QStringLiteral("\n## "), 0, 0);
        QVERIFY(!debugSection.isEmpty());
        for (const Registration &r : found) {
            const QString where = r.where + QStringLiteral(": ") + r.name;
            QVERIFY2(r.name.startsWith(QLatin1String("pexa.")), qPrintable(where));
            bool known = false;
            const QtMsgType threshold = thresholdType(r.threshold, &known);
            QVERIFY2(known, qPrintable(where + QStringLiteral(" ") + r.threshold));
            const QByteArray name = r.name.toLatin1();
            // A local category with the same name and threshold stands for the program's own.
            // QLoggingCategory keeps the name pointer, so the byte array must outlive it. Only
            // QtInfoMsg passes both checks: QtDebugMsg leaves debug on, QtWarningMsg and above
            // turn info off.
            const QLoggingCategory category(name.constData(), threshold);
            QVERIFY2(!category.isDebugEnabled(), qPrintable(where));
            QVERIFY2(category.isInfoEnabled(), qPrintable(where));
            // The backticks are part of the search, so a category is not taken as named merely
            // because a longer name begins with it.
            QVERIFY2(debugSection.contains(QLatin1Char('`') + r.name + QLatin1Char('`')),
                     qPrintable(where + QStringLiteral(" is not named in the README")));
        }
    }

    // Once about sixty widget names of the multi-beam window came at every start.
    void startingTheMainWindowWritesNoDebugLines()
    {
        previousHandler = qInstallMessageHandler(collectDebugLines);
        {
            // The inner scope destroys the window while the handler is still installed, so debug
            // lines from its destructor count too.
            Pexa2310_main window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        qInstallMessageHandler(previousHandler);
        QMutexLocker locker(&debugLinesLock);
        // Equal to the empty list only if nothing was collected; at most the first five lines
        // enter the comparison.
        QCOMPARE(debugLines.mid(0, 5), QStringList());
    }
};

// Creates the QApplication that the main window needs as a widget.
QTEST_MAIN(tst_loggingdefaults)
#include "tst_loggingdefaults.moc"
