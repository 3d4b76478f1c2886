// Friendly port names for the COM port dialog, and a port list that can be
// taken on a machine without serial hardware.
#include <QtTest>

#include "systemserialportenumerator.h"

// Checks the port enumerator in three ways: fixed name pairs, the machine's own port list, and a
// made-up PEXA_EXTRA_PORTS. The methods ending in _data fill a table, and QtTest runs the method
// of the same name once per row. The variable test takes the list without and then with the
// variable and compares the two, so it needs no knowledge of the machine's hardware. It changes
// the environment of the whole process and puts it back before it compares.
class tst_systemserialportenumerator : public QObject
{
    Q_OBJECT
private slots:
    void friendlyName_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both") << "CP2102 USB to UART Bridge Controller" << "Silicon Labs"
                              << "CP2102 USB to UART Bridge Controller (Silicon Labs)";
        // The description already names the maker, so no "(FTDI)" is added behind it.
        QTest::newRow("maker named in the description") << "FTDI FT232R USB UART" << "FTDI"
                                                        << "FTDI FT232R USB UART";
        QTest::newRow("description only") << "ttyS0" << "" << "ttyS0";
        QTest::newRow("manufacturer only") << "" << "FTDI" << "FTDI";
        QTest::newRow("neither") << "" << "" << "";
        QTest::newRow("blanks trimmed") << " USB Serial " << " Prolific " << "USB Serial (Prolific)";
    }
    void friendlyName()
    {
        QFETCH(QString, description);
        QFETCH(QString, manufacturer);
        QFETCH(QString, expected);
        QCOMPARE(SystemSerialPortEnumerator::friendlyName(description, manufacturer), expected);
    }

    void listsPortsByName()
    {
        SystemSerialPortEnumerator enumerator;
        const SerialPortEnumerator &ports = enumerator;
        // An empty list passes as well: only ports that are listed need a name.
        for (const SerialPortEntry &entry : ports.ports())
            QVERIFY(!entry.portName.isEmpty());
    }

    // PEXA_EXTRA_PORTS: colon-separated paths after the system's own ports,
    // as given, each a "simulated sensor"; empty parts name nothing, and a
    // path that does not exist is skipped with a warning. "@" stands for a
    // folder of this test, in which the paths of "exist" are made.
    void extraPortsFollowTheSystemPorts_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QStringList>("exist");
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("skipped");
        // QByteArray() is null and leaves the variable unset, while QByteArray("") in the next row
        // is not null and sets it to an empty value.
        QTest::newRow("unset") << QByteArray() << QStringList() << QStringList() << QStringList();
        QTest::newRow("empty") << QByteArray("") << QStringList() << QStringList() << QStringList();
        QTest::newRow("one") << QByteArray("@/sim0") << QStringList{"@/sim0"} << QStringList{"@/sim0"}
                             << QStringList();
        // Splitting at the colons gives five parts, three of them empty; those are dropped without
        // a warning.
        QTest::newRow("two, empty parts skipped")
            << QByteArray(":@/sim0::@/pts7:") << QStringList{"@/sim0", "@/pts7"} << QStringList{"@/sim0", "@/pts7"}
            << QStringList();
        QTest::newRow("blanks belong to the path") << QByteArray("@/a b") << QStringList{"@/a b"}
                                                   << QStringList{"@/a b"} << QStringList();
        QTest::newRow("missing one skipped")
            << QByteArray("@/gone:@/sim0") << QStringList{"@/sim0"} << QStringList{"@/sim0"} << QStringList{"@/gone"};
        // The blank at the end is part of the path, so "@/sim0 " is not the existing "@/sim0" and
        // both parts are reported.
        QTest::newRow("none there") << QByteArray("@/gone:@/sim0 ") << QStringList{"@/sim0"} << QStringList()
                                    << QStringList{"@/gone", "@/sim0 "};
        // "exist" stays empty because the test makes this dangling link itself, in every row.
        QTest::newRow("link whose device has gone")
            << QByteArray("@/stale") << QStringList() << QStringList() << QStringList{"@/stale"};
    }
    void extraPortsFollowTheSystemPorts()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QStringList, exist);
        QFETCH(QStringList, extra);
        QFETCH(QStringList, skipped);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const auto inFolder = [&folder](QString path) { return path.replace(QLatin1Char('@'), folder.path()); };
        for (const QString &path : exist) {
            QFile file(inFolder(path));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("no-such-pts")), folder.filePath(QStringLiteral("stale"))));
        variable.replace('@', folder.path().toLocal8Bit());

        const QByteArray saved = qgetenv("PEXA_EXTRA_PORTS");
        // Kept apart from the value, so that a variable set to nothing is restored as empty and an
        // unset one is removed again.
        const bool wasSet = qEnvironmentVariableIsSet("PEXA_EXTRA_PORTS");
        SystemSerialPortEnumerator enumerator;
        qunsetenv("PEXA_EXTRA_PORTS");
        const QList<SerialPortEntry> system = enumerator.ports();
        if (!variable.isNull())
            qputenv("PEXA_EXTRA_PORTS", variable);
        // The expected warnings must be announced before ports() runs; one that never comes fails
        // the test.
        for (const QString &path : skipped)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("PEXA_EXTRA_PORTS: %1 does not exist; not listed")
                                                              .arg(inFolder(path))));
        const QList<SerialPortEntry> ports = enumerator.ports();
        // Restored ahead of the comparisons, since a failing QCOMPARE leaves the method at once
        // and the next row would inherit the variable.
        if (wasSet)
            qputenv("PEXA_EXTRA_PORTS", saved);
        else
            qunsetenv("PEXA_EXTRA_PORTS");

        QCOMPARE(ports.size(), system.size() + extra.size());
        for (int i = 0; i < system.size(); ++i)
            QCOMPARE(ports.at(i).portName, system.at(i).portName);
        for (int i = 0; i < extra.size(); ++i) {
            // Extra ports start right behind the system's own: with two of those, the first extra
            // one is at index 2.
            QCOMPARE(ports.at(system.size() + i).portName, inFolder(extra.at(i)));
            QCOMPARE(ports.at(system.size() + i).friendlyName, QStringLiteral("simulated sensor"));
        }
    }
};

QTEST_GUILESS_MAIN(tst_systemserialportenumerator)
#include "tst_systemserialportenumerator.moc"
