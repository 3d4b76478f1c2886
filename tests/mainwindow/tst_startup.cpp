// The program's start: "-pll" in any case shows the PLL window and nothing
// else; any other command line shows the main window alone. Both run the
// event loop and return its result.
#include <QtTest>

#include <QDialog>
#include <QPushButton>

#include "qtwarningguard.h"
#include "startup.h"

namespace {

// The classes of the visible top-level windows, taken once the loop runs.
QStringList visibleWindowsOfRun(const QStringList &arguments, int &result)
{
    QStringList visible;
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                visible << QString::fromLatin1(w->metaObject()->className());
        QCoreApplication::exit(3);
    });
    result = pexaRun(arguments);
    return visible;
}

} // namespace

class tst_startup : public QObject
{
    Q_OBJECT
private slots:
    void pllArgument_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("pll");
        QTest::newRow("lower") << QStringList{"prog", "-pll"} << true;
        QTest::newRow("upper") << QStringList{"prog", "-PLL"} << true;
        QTest::newRow("mixed, not first") << QStringList{"prog", "-x", "-pLl"} << true;
        QTest::newRow("none") << QStringList{"prog"} << false;
        QTest::newRow("without dash") << QStringList{"prog", "pll"} << false;
        QTest::newRow("double dash") << QStringList{"prog", "--pll"} << false;
        QTest::newRow("longer") << QStringList{"prog", "-pll2"} << false;
        QTest::newRow("shorter") << QStringList{"prog", "-pl"} << false;
    }

    void pllArgument()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, pll);
        QCOMPARE(pexaPllRequested(arguments), pll);
    }

    void pllStartShowsOnlyThePllWindow()
    {
        QtWarningGuard guard;
        int result = 0;
        QCOMPARE(visibleWindowsOfRun({"prog", "-PLL"}, result), QStringList{"pllConfiguration"});
        QCOMPARE(result, 3);
        QCOMPARE(guard.caught(), QStringList());
    }

    // The PLL window is the run's only window: closing it ends the program,
    // also while its own port dialog is open.
    void closingThePllWindowEndsTheRun()
    {
        QtWarningGuard guard;
        bool dialogWasOpen = false;
        QTimer::singleShot(0, [&] {
            QWidget *pll = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qstrcmp(w->metaObject()->className(), "pllConfiguration") == 0)
                    pll = w;
            QVERIFY(pll);
            auto *connect = pll->findChild<QPushButton *>(QStringLiteral("buttonConnect"));
            QVERIFY(connect);
            connect->click();
            for (QWidget *w : QApplication::topLevelWidgets())
                dialogWasOpen |= w != pll && w->isVisible() && qobject_cast<QDialog *>(w);
            pll->close();
        });
        QTimer deadline;   // a run left going is ended with 99
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        deadline.start(10000);
        const int result = pexaRun({"prog", "-pll"});
        QVERIFY(dialogWasOpen);
        QCOMPARE(result, 0);
        QCOMPARE(guard.caught(), QStringList());
    }

    void otherwiseTheMainWindow()
    {
        QtWarningGuard guard;
        int result = 0;
        QCOMPARE(visibleWindowsOfRun({"prog"}, result), QStringList{"Pexa2310_main"});
        QCOMPARE(result, 3);
        QCOMPARE(guard.caught(), QStringList());
    }
};

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
