// The engineering password check (see engineeringpassword.h).
#include "engineeringpassword.h"

#include "mainwindowlogging.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QSettings>
#include <QStringList>

const char *const EngineeringPassword::SettingsKey = "EngineeringPassword";

namespace {

const QString scheme = QStringLiteral("pbkdf2-sha256");

// Accepts "qz"; only the digest is written down here.
const QString defaultRecord = QStringLiteral(
    "pbkdf2-sha256$50000$016fc14930550b4f72b47ff93f5ca996$"
    "076d592b5a73d5a1ac2ca7a13c546fd809434fae1e65086ebba4b4e162189493");

constexpr int digestLength = 32;            // bytes of SHA-256
// About 1.8 s for one check on the GUI thread; a mistyped record must not freeze the prompt.
constexpr int maximumIterations = 1000000;

bool equalInConstantTime(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

bool isHex(const QString &text)
{
    if (text.isEmpty() || text.size() % 2 != 0)
        return false;
    for (const QChar c : text) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
              || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))))
            return false;
    }
    return true;
}

struct Record {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

bool parse(const QString &text, Record &record)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != scheme || !isHex(parts.at(2)) || !isHex(parts.at(3)))
        return false;
    bool numeric = false;
    record.iterations = parts.at(1).toInt(&numeric);
    if (!numeric || record.iterations < 1 || record.iterations > maximumIterations)
        return false;
    record.salt = QByteArray::fromHex(parts.at(2).toLatin1());
    record.digest = QByteArray::fromHex(parts.at(3).toLatin1());
    return record.digest.size() == digestLength;
}

bool matches(const Record &record, const QString &typed)
{
    const QByteArray digest = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, typed.toUtf8(),
                                                                 record.salt, record.iterations, digestLength);
    return equalInConstantTime(digest, record.digest);
}

} // namespace

bool EngineeringPassword::recordAccepts(const QString &record, const QString &typed)
{
    Record parsed;
    return parse(record, parsed) && matches(parsed, typed);
}

bool EngineeringPassword::accepts(const QString &typed)
{
    const std::unique_ptr<QSettings> settings = pexaOpenSettings();
    if (!settings) {
        qCWarning(lcMainWindow) << "The settings store cannot be read; no engineering password is accepted";
        return false;
    }
    const QVariant stored = settings->value(QLatin1String(SettingsKey));
    if (!stored.isValid())
        return recordAccepts(defaultRecord, typed);
    // Only a text is a record: a typed value or a list read from the store is not.
    Record parsed;
    if (stored.userType() != QMetaType::QString || !parse(stored.toString(), parsed)) {
        qCWarning(lcMainWindow) << "The stored engineering password record is malformed; no password is accepted";
        return false;
    }
    return matches(parsed, typed);
}
