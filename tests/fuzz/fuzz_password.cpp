// Fuzz target of the password record: the input is the settings store's
// record, a line break, and the typed text. The record goes through the
// parser and check as a stored one does; a record that asks for more than
// a few thousand iterations is skipped, so that one input stays fast (above
// the parser's cap the record must be refused at once, and a time-out would
// show that it is not). Then the typed text is checked against a record made
// here for it, with PBKDF2 worked out in this file: it must be accepted, and
// with one character changed refused.
#include "engineeringpassword.h"
#include "fuzzsupport.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QStringList>

namespace {

constexpr int SkippedAbove = 4000;
constexpr int ParserCap = 1000000;   // counts above it are refused without a check

// PBKDF2-HMAC-SHA256 with one block of output (32 bytes), as RFC 8018 has it.
QByteArray pbkdf2(const QByteArray &password, const QByteArray &salt, int iterations)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (int k = 0; k < t.size(); ++k)
            t[k] = char(t.at(k) ^ u.at(k));
    }
    return t;
}

QString recordFor(const QString &typed, const QByteArray &salt, int iterations)
{
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(pbkdf2(typed.toUtf8(), salt, iterations).toHex()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzsupport::initialise(argc, argv, fuzzsupport::Application::Core);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const int lineBreak = input.indexOf('\n');
    const QString record = QString::fromUtf8(input.left(lineBreak < 0 ? input.size() : lineBreak));
    const QString typed = lineBreak < 0 ? QString() : QString::fromUtf8(input.mid(lineBreak + 1));

    const QStringList parts = record.trimmed().split(QLatin1Char('$'));
    bool numeric = false;
    const int iterations = parts.size() == 4 ? parts.at(1).toInt(&numeric) : 0;
    if (!(numeric && iterations > SkippedAbove && iterations <= ParserCap))
        EngineeringPassword::recordAccepts(record, typed);

    // A record made for the typed text, its salt and count from the input.
    const QByteArray salt = QCryptographicHash::hash(input.left(lineBreak < 0 ? 0 : lineBreak), QCryptographicHash::Md5);
    const int count = 1 + (size > 0 ? data[0] % 4 : 0);
    const QString made = recordFor(typed, salt, count);
    if (!EngineeringPassword::recordAccepts(made, typed))
        fuzzsupport::fail(QStringLiteral("a record made for the typed text refuses it: %1").arg(made));
    QString other = typed;
    if (other.isEmpty())
        other = QStringLiteral("x");
    else
        other[0] = QChar(other.at(0).unicode() ^ 1);
    if (other.toUtf8() != typed.toUtf8() && EngineeringPassword::recordAccepts(made, other))
        fuzzsupport::fail(QStringLiteral("a record made for the typed text accepts another text: %1").arg(made));
    return 0;
}
