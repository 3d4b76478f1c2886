// The engineering password setting: a salted PBKDF2 record checked against a
// reference computed here (and against the RFC 7914 test vector), the
// built-in default that accepts "qz" in exactly that case, a stored record
// that replaces the default, and malformed records, values of another type
// and stores that cannot be read, which accept nothing.
#include <QtTest>

#include <QMessageAuthenticationCode>
#include <QSettings>

#include "engineeringpassword.h"
#include "settingsstorefile.h"

namespace {

// Paired with the application name this selects the settings file. The stored-record tests depend
// on the code under test opening the same pair, otherwise it would never see what they write.
const QString organisation = QStringLiteral("Talvorin GmbH");

// PBKDF2-HMAC-SHA256, first 32-byte block, written out here on purpose.
QByteArray referencePbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    // The password is the HMAC key, set once. reset() in the loop clears only the message data, so
    // the key holds for every round.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    // The block index 1 as four big-endian bytes follows the salt. SHA-256 yields 32 bytes, so the
    // 32-byte digest needs this one block only.
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray t = u;
    // Starts at 1 because the first round is already in u and t. With iterations = 3 the body runs
    // twice and t is U1 ^ U2 ^ U3; with 1 it is skipped and U1 is returned as it is.
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int j = 0; j < t.size(); ++j)
            t[j] = char(t.at(j) ^ u.at(j));
    }
    return t;
}

// Builds the text form of a record: scheme, decimal count, salt and digest in lower-case hex,
// joined by dollar signs. Count and digest are not checked against each other, which lets the
// tests build records whose parts disagree.
QString record(int iterations, const QByteArray &salt, const QByteArray &digest)
{
    // The integer goes into %1 first, then the two-string arg() fills the lowest markers left, %2
    // and %3.
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(digest.toHex()));
}

// RFC 7914, section 11: P = "passwd", S = "salt", c = 1 (first 32 bytes).
const QString rfcRecord = QStringLiteral(
    "pbkdf2-sha256$1$73616c74$55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");

// Writes the setting, or removes the key when given an invalid QVariant. The removal needs its own
// branch, since setValue() with an invalid variant would leave the key present with an invalid
// value.
void store(const QVariant &value)
{
    QSettings settings(organisation, QCoreApplication::applicationName());
    if (value.isValid())
        settings.setValue(QLatin1String(EngineeringPassword::SettingsKey), value);
    else
        settings.remove(QLatin1String(EngineeringPassword::SettingsKey));
    settings.sync();
}

} // namespace

// QtTest runs cleanup() after each test function and each data row, so a record stored by one test
// is gone before the next. The tests of the built-in default rely on that, because they store
// nothing themselves and expect no record to be there.
class tst_engineeringpassword : public QObject
{
    Q_OBJECT
private slots:
    // By hand: after a damaged store Qt itself must not read it again.
    void cleanup() { QFile::remove(QSettings(organisation, QCoreApplication::applicationName()).fileName()); }

    // Pins the helper before it is used as a yardstick. The multi-round rows below compare the
    // product with referencePbkdf2(), so an error in the helper would otherwise look like an error
    // in the product. It also fixes the text layout that record() produces.
    void referenceMatchesTheRfcVector()
    {
        QCOMPARE(record(1, "salt", referencePbkdf2("passwd", "salt", 1)), rfcRecord);
    }

    void recordAccepts_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The salt holds a zero byte and bytes above 0x7f, so code that treated it as a C string
        // or as text would derive another digest and fail the rows built on it.
        const QByteArray salt = QByteArray::fromHex("9f3c01aa5e0077d2");
        // Three rounds exercise the chaining and XOR steps, which a count of 1 as in the RFC
        // record never reaches.
        const QString three = record(3, salt, referencePbkdf2("Service-7", salt, 3));
        // Twelve characters, three of them outside ASCII, give 15 bytes in UTF-8 but 12 in
        // Latin-1. The row passes only if the typed text is hashed as UTF-8.
        const QString umlaut = QStringLiteral("G\u00e4nsef\u00fc\u00dfchen");
        const QString utf8 = record(2, salt, referencePbkdf2(umlaut.toUtf8(), salt, 2));
        QTest::newRow("rfc vector") << rfcRecord << "passwd" << true;
        QTest::newRow("rfc other case") << rfcRecord << "Passwd" << false;
        QTest::newRow("rfc trailing space") << rfcRecord << "passwd " << false;
        QTest::newRow("rfc empty") << rfcRecord << "" << false;
        QTest::newRow("three iterations") << three << "Service-7" << true;
        QTest::newRow("three iterations, lower case") << three << "service-7" << false;
        // The digest comes from 3 rounds while the record claims 4. It must be refused, which
        // shows that the count in the record is really used.
        QTest::newRow("count matters") << record(4, salt, referencePbkdf2("Service-7", salt, 3)) << "Service-7"
                                       << false;
        // Same idea for the salt: the digest was made with the eight-byte salt, but the record
        // names another one.
        QTest::newRow("salt matters") << record(3, "other", referencePbkdf2("Service-7", salt, 3)) << "Service-7"
                                      << false;
        QTest::newRow("utf-8 text") << utf8 << umlaut << true;
        // toUpper() also changes the scheme name, so that part is put back. Only the hex digits of
        // salt and digest differ in case, and those must be read either way.
        QTest::newRow("upper-case hex") << rfcRecord.toUpper().replace(QLatin1String("PBKDF2-SHA256"),
                                                                        QLatin1String("pbkdf2-sha256"))
                                        << "passwd" << true;
    }

    void recordAccepts()
    {
        QFETCH(QString, record);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(EngineeringPassword::recordAccepts(record, typed), accepted);
    }

    // Each is the RFC record with one part broken: "passwd" must not pass.
    void malformedRecordsAcceptNothing_data()
    {
        QTest::addColumn<QString>("record");
        const QString salt = QStringLiteral("73616c74");
        const QString digest = QStringLiteral("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
        QTest::newRow("empty") << QString();
        QTest::newRow("other scheme") << "pbkdf2-sha1$1$" + salt + "$" + digest;
        QTest::newRow("three parts") << "pbkdf2-sha256$1$" + digest;
        QTest::newRow("five parts") << "pbkdf2-sha256$1$" + salt + "$" + digest + "$00";
        QTest::newRow("no count") << "pbkdf2-sha256$$" + salt + "$" + digest;
        QTest::newRow("count 0") << "pbkdf2-sha256$0$" + salt + "$" + digest;
        QTest::newRow("negative count") << "pbkdf2-sha256$-1$" + salt + "$" + digest;
        QTest::newRow("count too large") << "pbkdf2-sha256$10000001$" + salt + "$" + digest;
        // Just one above the highest count accepted. Together with
        // recordAtTheIterationCapIsAccepted(), which passes 1000000, this fixes the limit exactly;
        // the row before it would still pass with a looser one.
        QTest::newRow("count one above the cap") << "pbkdf2-sha256$1000001$" + salt + "$" + digest;
        QTest::newRow("count not a number") << "pbkdf2-sha256$one$" + salt + "$" + digest;
        // QByteArray::fromHex() skips characters that are not hex digits instead of failing, so
        // decoding alone would not reveal this error.
        QTest::newRow("salt not hex") << "pbkdf2-sha256$1$salt$" + digest;
        QTest::newRow("empty salt") << "pbkdf2-sha256$1$$" + digest;
        QTest::newRow("odd digest") << "pbkdf2-sha256$1$" + salt + "$" + digest.left(63);
        // 62 digits are 31 bytes, all of them correct. A comparison over only the bytes given
        // would accept this record, so the length has to be checked as well.
        QTest::newRow("short digest") << "pbkdf2-sha256$1$" + salt + "$" + digest.left(62);
        // The reverse case: 33 bytes of which the first 32 are right, which a comparison limited
        // to 32 bytes would accept.
        QTest::newRow("long digest") << "pbkdf2-sha256$1$" + salt + "$" + digest + "00";
        // The stored text equals the typed password, so a plain text comparison would let it in.
        QTest::newRow("clear text") << QStringLiteral("passwd");
    }

    void malformedRecordsAcceptNothing()
    {
        QFETCH(QString, record);
        QVERIFY(!EngineeringPassword::recordAccepts(record, QStringLiteral("passwd")));
    }

    // The highest count accepted, checked once (about 2 s): the digest is
    // Python's hashlib.pbkdf2_hmac("sha256", b"passwd", b"salt", 1000000).
    void recordAtTheIterationCapIsAccepted()
    {
        const QString atCap = QStringLiteral(
            "pbkdf2-sha256$1000000$73616c74$8a1e707110822a21befa21a19cb8fcdf918cd6085282897f28944cf94e3a5069");
        QVERIFY(EngineeringPassword::recordAccepts(atCap, QStringLiteral("passwd")));
    }

    void defaultAcceptsQzInThatCaseOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("qz") << "qz" << true;
        QTest::newRow("QZ") << "QZ" << false;
        QTest::newRow("Qz") << "Qz" << false;
        QTest::newRow("qZ") << "qZ" << false;
        QTest::newRow("qz with space") << "qz " << false;
        QTest::newRow("q") << "q" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("preset stars") << "*****" << false;
    }

    void defaultAcceptsQzInThatCaseOnly()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(EngineeringPassword::accepts(typed), accepted);
    }

    // Both checks are needed: the first shows that the stored record is used, the second that the
    // default no longer counts beside it.
    void storedRecordReplacesTheDefault()
    {
        store(rfcRecord);
        QVERIFY(EngineeringPassword::accepts(QStringLiteral("passwd")));
        QVERIFY(!EngineeringPassword::accepts(QStringLiteral("qz")));
    }

    // The way the README sets a password: one line in the settings file.
    void recordWrittenByHandIntoTheSettingsFile()
    {
        // The temporary QSettings is only asked for its path and writes nothing.
        const QString fileName = QSettings(organisation, QCoreApplication::applicationName()).fileName();
        // QFile::open() does not create directories, and the settings directory may not exist
        // before something has been saved there.
        QVERIFY(QDir().mkpath(QFileInfo(fileName).path()));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // QSettings reads keys in the [General] section as keys without a group, so this line is
        // found under the plain key name. The record holds only letters, digits, a hyphen and
        // dollar signs, so it needs no quotes or escapes.
        file.write("[General]\nEngineeringPassword=" + rfcRecord.toLatin1() + "\n");
        file.close();
        QVERIFY(EngineeringPassword::accepts(QStringLiteral("passwd")));
        QVERIFY(!EngineeringPassword::accepts(QStringLiteral("qz")));
    }

    // Store files as left by hand or by damage. A value that is no text, or
    // a store that cannot be read, accepts neither the record it may hold
    // nor the default; and the check returns.
    void storesThatGiveNoRecordAcceptNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("warning");
        const QByteArray key = "EngineeringPassword=";
        QTest::newRow("damaged list") << "[General]\n" + key + SettingsStoreFile::damagedList() + "\n"
                                      << "store cannot be read";
        // The record itself is intact here and the damage sits in another key. The whole store
        // still counts as unreadable, so the record must not be used.
        QTest::newRow("damaged neighbour") << "[General]\n" + key + rfcRecord.toLatin1() + "\nUnitRange="
                                                  + SettingsStoreFile::damagedList() + "\n"
                                           << "store cannot be read";
        // A typed value counts as an unreadable store, unlike the byte array in the next row,
        // which is read but then rejected as a malformed record.
        QTest::newRow("typed number") << "[General]\n" + key + "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n"
                                      << "store cannot be read";
        QTest::newRow("bytes holding the record") << "[General]\n" + key + "@ByteArray(" + rfcRecord.toLatin1() + ")\n"
                                                  << "record is malformed";
        // An unquoted comma makes QSettings return a string list. Neither entry may be picked,
        // although each would be valid alone.
        QTest::newRow("list") << "[General]\n" + key + rfcRecord.toLatin1() + ", " + rfcRecord.toLatin1() + "\n"
                              << "record is malformed";
    }

    void storesThatGiveNoRecordAcceptNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, warning);
        const SettingsStoreFile stored(file);
        QVERIFY(stored.written());
        // One text matches the record some of these files hold, the other is the built-in default,
        // so a wrong use of either one shows up.
        for (const char *typed : {"passwd", "qz"}) {
            // An expected message covers one occurrence and fails the test if it does not arrive,
            // so it is registered again for each call. Unreadable stores warn twice per check,
            // malformed records once.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
            if (warning.startsWith(QLatin1String("store")))
                QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("holds a typed value")));
            QVERIFY(!EngineeringPassword::accepts(QString::fromLatin1(typed)));
        }
        QCOMPARE(stored.content(), file);   // left as it was
    }

    // A broken setting must not fall back to the well-known default.
    void malformedStoredRecordAcceptsNothing()
    {
        // The default is stored in clear text, so accepting it would mean either a plain text
        // comparison or a silent return to the default.
        store(QStringLiteral("qz"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("engineering password record")));
        QVERIFY(!EngineeringPassword::accepts(QStringLiteral("qz")));
    }
};

QTEST_GUILESS_MAIN(tst_engineeringpassword)
#include "tst_engineeringpassword.moc"
