// Error names: every code of the shared list has its name, the four code
// ranges are complete with nothing outside them, only 0019h carries a tab,
// and codes outside the table read "Unknown Command ID".
#include <QtTest>

#include <QSet>

#include "pexa2310_errors.h"
#include "pexa2310_errorstrings.h"

namespace {

struct ListedName {
    int code;
    QString name;
};

// Expands the shared list into code and name pairs. The list applies its first macro to plain
// names and its second to those whose text begins with a tab.
QVector<ListedName> listedNames()
{
    QVector<ListedName> names;
// #name turns the identifier itself into the expected text, so the list stays the one place where
// a name is spelt.
#define LISTED(name, code) names.append({code, QStringLiteral(#name)});
#define LISTED_TAB(name, code) names.append({code, QStringLiteral("\t" #name)});
    PEXA2310_ERROR_LIST(LISTED, LISTED_TAB)
#undef LISTED
#undef LISTED_TAB
    return names;
}

const QString unknown = QStringLiteral("Unknown Command ID");

} // namespace

class tst_errorstrings : public QObject
{
    Q_OBJECT
private slots:
    void everyListedCodeHasItsName()
    {
        const Pexa2310_errorStrings strings;
        const QVector<ListedName> names = listedNames();
        // 107 is the sum of the four ranges, 28 + 2 + 9 + 68, as counted again in the range test.
        QCOMPARE(names.size(), 107);
        QSet<int> codes;
        for (const ListedName &listed : names) {
            QCOMPARE(strings.text(listed.code), listed.name);
            codes.insert(listed.code);
        }
        QCOMPARE(codes.size(), 107); // no code listed twice
    }

    void codeRangesAreCompleteAndClosed()
    {
        struct Range { int first, last; };
        // Both ends belong to the range, so 0000h to 001Bh holds 28 codes, 2000h to 2008h holds 9
        // and 3000h to 3043h holds 68.
        const Range ranges[] = {{0x0000, 0x001B}, {0x1000, 0x1001}, {0x2000, 0x2008}, {0x3000, 0x3043}};
        const Pexa2310_errorStrings strings;
        int named = 0;
        for (int code = 0; code <= 0xFFFF; ++code) {
            bool inRange = false;
            for (const Range &r : ranges)
                inRange = inRange || (code >= r.first && code <= r.last);
            const bool isNamed = strings.text(code) != unknown;
            // Testing for equality catches both faults: a gap inside a range and a name outside of
            // one. The message gives the code in hex.
            QVERIFY2(isNamed == inRange, qPrintable(QString::number(code, 16)));
            named += isNamed;
        }
        QCOMPARE(named, 28 + 2 + 9 + 68);
    }

    void names_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("3013h") << 0x3013 << "Pexa2310_ERROR_PROTOCOL_COMMAND_FAILED";
        QTest::newRow("0019h keeps its tab") << 0x0019 << "\tPexa2310_ERROR_BUILD_FILTERED_TARGET_LIST";
        QTest::newRow("0000h") << 0x0000 << "Pexa2310_OK";
        QTest::newRow("2004h as spelt") << 0x2004 << "Pexa2310_ERROR_PRPCESSING_MAX_MODULATIONS_EXCEEDED";
        QTest::newRow("303Eh as spelt") << 0x303E << "Pexa2310_ERORR_SCI_SET_BAUDRATE";
        QTest::newRow("3043h last") << 0x3043 << "Pexa2310_ERROR_END";
        QTest::newRow("001Ch") << 0x001C << unknown;
        QTest::newRow("3044h") << 0x3044 << unknown;
        QTest::newRow("negative") << -1 << unknown;
        // The low 16 bits are 3013h, so a lookup that cut the code to 16 bits would find a name
        // here.
        QTest::newRow("3013h above 16 bits") << 0x13013 << unknown;
    }
    void names()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(Pexa2310_errorStrings().text(code), name);
    }

    void onlyOneNameHasATab()
    {
        const Pexa2310_errorStrings strings;
        int withTab = 0;
        for (const ListedName &listed : listedNames()) {
            const QString text = strings.text(listed.code);
            withTab += text.startsWith(QLatin1Char('\t'));
            // trimmed() takes off the leading tab. The text for unknown codes contains spaces, so
            // this also fails if a listed code falls through to it.
            QVERIFY(!text.trimmed().contains(QLatin1Char(' ')));
        }
        QCOMPARE(withTab, 1);
    }
};

QTEST_GUILESS_MAIN(tst_errorstrings)
#include "tst_errorstrings.moc"
