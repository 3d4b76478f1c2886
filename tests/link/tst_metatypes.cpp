// Queued-signal types: every name is registered with its size (typedefs as
// aliases of their built-in type, enumerations as enumerations), registering
// twice changes nothing, and records cross a thread boundary intact.
#include <QtTest>

#include <QThread>

#include <cstring>
#include <memory>

#include "pexa2310_metatypes.h"
#include "threadhandover.h"

namespace {

// Lives in a worker thread: echoes what it receives, so both hops are queued.
class Echo : public QObject
{
    Q_OBJECT
public slots:
    void receive(Pexa2310_parameter_t parameters, rotmanInfo_t beam, BaudRateType baud, float32_t value)
    {
        emit echoed(parameters, beam, baud, value);
    }
signals:
    void echoed(Pexa2310_parameter_t parameters, rotmanInfo_t beam, BaudRateType baud, float32_t value);
};

// Gives the test thread a signal to emit, so that the arguments travel through a queued connection
// and not through a direct call.
class Sender : public QObject
{
    Q_OBJECT
signals:
    void send(Pexa2310_parameter_t parameters, rotmanInfo_t beam, BaudRateType baud, float32_t value);
};

// Stays in the test thread; its slot runs there, so nothing is shared.
class Collector : public QObject
{
    Q_OBJECT
public:
    // The test polls this counter. The start values below differ from what is sent (BAUD9600
    // against BAUD256000, 0 against 1.5), so a match proves delivery.
    int count = 0;
    Pexa2310_parameter_t parameters{};
    rotmanInfo_t beam{};
    BaudRateType baud = BAUD9600;
    float32_t value = 0.0f;
public slots:
    void collect(Pexa2310_parameter_t p, rotmanInfo_t b, BaudRateType rate, float32_t v)
    {
        parameters = p;
        beam = b;
        baud = rate;
        value = v;
        // Raised last, once the values are stored.
        ++count;
    }
};

// Writes over the whole record, padding included, so T must be a plain record without pointers or
// constructors to respect. Seed 3 gives 3, 10, 17 and so on, and the pattern repeats only after
// 256 bytes, so shifted bytes show up.
template <typename T>
void fillPattern(T &record, int seed)
{
    auto *bytes = reinterpret_cast<unsigned char *>(&record);
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<unsigned char>(i * 7 + size_t(seed));
}

} // namespace

class tst_metatypes : public QObject
{
    Q_OBJECT
private slots:
    // The tests look types up by name at run time, and queued connections need them registered, so
    // this has to run before the first test.
    void initTestCase() { registerLinkMetaTypes(); }

    void namesAreRegistered_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("enumeration");
        // Sizes are in bytes. bool_t has 2 because it is an alias of an unsigned short, not of
        // bool.
        const struct { const char *name; int size; bool enumeration; } rows[] = {
            {"BaudRateType", 4, true},
            {"modulation_type_t", 4, true},
            {"Pexa2310_product_defines_t", 4, true},
            {"saveLocation_t", 4, true},
            {"T_VERSIONINFO", 6, false},
            {"Pexa2310_parameter_t", 728, false},
            {"rotmanInfo_t", 740, false},
            {"processedData_t", 169064, false},
            {"bool_t", 2, false}, {"float32_t", 4, false},
            {"uint8_t", 1, false}, {"uint16_t", 2, false}, {"uint32_t", 4, false}, {"uint64_t", 8, false},
            {"sint8_t", 1, false}, {"sint16_t", 2, false}, {"sint32_t", 4, false}, {"sint64_t", 8, false},
            {"float32_it", 4, false},
            {"uint8_it", 1, false}, {"uint16_it", 2, false}, {"uint32_it", 4, false}, {"uint64_it", 8, false},
            {"sint8_it", 1, false}, {"sint16_it", 2, false}, {"sint32_it", 4, false}, {"sint64_it", 8, false},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QByteArray(row.name) << row.size << row.enumeration;
    }
    void namesAreRegistered()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, size);
        QFETCH(bool, enumeration);
        // Looking up a name that was not registered gives UnknownType, which is checked first
        // because the size and flags below would mean nothing.
        const int id = QMetaType::type(name.constData());
        QVERIFY(id != QMetaType::UnknownType);
        QCOMPARE(QMetaType::sizeOf(id), size);
        QCOMPARE(bool(QMetaType::typeFlags(id) & QMetaType::IsEnumeration), enumeration);
    }

    void typedefsAreAliases()
    {
        // An alias has the id of its built-in type, not one of its own, so the three names for an
        // unsigned 16-bit value compare equal.
        QCOMPARE(QMetaType::type("bool_t"), int(QMetaType::UShort));
        QCOMPARE(QMetaType::type("uint16_t"), int(QMetaType::UShort));
        QCOMPARE(QMetaType::type("uint16_it"), int(QMetaType::UShort));
        QCOMPARE(QMetaType::type("float32_t"), int(QMetaType::Float));
        QCOMPARE(QMetaType::type("sint8_it"), QMetaType::type("sint8_t"));
    }

    void registeringAgainChangesNothing()
    {
        const int parameters = QMetaType::type("Pexa2310_parameter_t");
        const int baud = QMetaType::type("BaudRateType");
        // Called twice more on top of initTestCase; a new id for a known name would show in the
        // comparisons.
        registerLinkMetaTypes();
        registerLinkMetaTypes();
        QCOMPARE(QMetaType::type("Pexa2310_parameter_t"), parameters);
        QCOMPARE(QMetaType::type("BaudRateType"), baud);
    }

    void recordsCrossThreadsIntact()
    {
        // Left uninitialised here, because fillPattern sets every byte before anything reads them.
        Pexa2310_parameter_t parameters;
        rotmanInfo_t beam;
        fillPattern(parameters, 3);
        fillPattern(beam, 5);

        QThread thread;
        Echo echo;
        echo.moveToThread(&thread);
        // Started and ended through hand-overs that TSan sees; stopped before
        // echo goes, also when a check below fails.
        startThreadAndWait(thread, QThread::InheritPriority);
        // The pointer serves as a scope guard: its deleter stops the thread and deletes nothing,
        // as the thread is on the stack. Being declared after echo, it runs before echo is
        // destroyed, also when a failed check returns early.
        const std::unique_ptr<QThread, void (*)(QThread *)> stopper(&thread, [](QThread *t) {
            quitThreadAndWait(*t);
        });
        Sender sender;
        Collector collector;
        // Echo lives in the worker thread, so the default connection type becomes a queued one
        // when the signal is emitted; the way back is queued for the same reason.
        QVERIFY(connect(&sender, &Sender::send, &echo, &Echo::receive));
        QVERIFY(connect(&echo, &Echo::echoed, &collector, &Collector::collect));

        emit sender.send(parameters, beam, BAUD256000, 1.5f);
        // Polling also runs this thread's event loop, without which the queued call to collect()
        // would not be delivered.
        QTRY_COMPARE_WITH_TIMEOUT(collector.count, 1, 5000);

        // Compared as raw bytes, so a record that was cut short or copied only in part is found in
        // whichever field it happens.
        QCOMPARE(std::memcmp(&collector.parameters, &parameters, sizeof parameters), 0);
        QCOMPARE(std::memcmp(&collector.beam, &beam, sizeof beam), 0);
        QCOMPARE(collector.baud, BAUD256000);
        QCOMPARE(collector.value, 1.5f);
    }
};

// No widgets are used, so a QCoreApplication with its event loop is enough.
QTEST_GUILESS_MAIN(tst_metatypes)
#include "tst_metatypes.moc"
