// Data rows for "this class offers this signal or slot", checked on its
// meta-object with the signature as a caller spells it in a string-based
// connect (normalised first, so spacing does not matter).
#ifndef METAMETHODROWS_H
#define METAMETHODROWS_H

#include <QMetaObject>
#include <QtTest>

struct MetaMethodRow {
    const QMetaObject *meta;
    bool isSignal;
    const char *signature;
};

inline void addMetaMethodColumns()
{
    QTest::addColumn<quintptr>("meta");
    QTest::addColumn<bool>("isSignal");
    QTest::addColumn<QByteArray>("signature");
}

inline void addMetaMethodRow(const MetaMethodRow &row)
{
    QTest::newRow(qPrintable(QString::fromLatin1(row.meta->className()) + "::" + QLatin1String(row.signature)))
        << quintptr(row.meta) << row.isSignal << QByteArray(row.signature);
}

template <size_t N>
void addMetaMethodRows(const MetaMethodRow (&rows)[N])
{
    addMetaMethodColumns();
    for (const MetaMethodRow &row : rows)
        addMetaMethodRow(row);
}

// The check of the current row.
inline void verifyMetaMethodRow()
{
    QFETCH(quintptr, meta);
    QFETCH(bool, isSignal);
    QFETCH(QByteArray, signature);
    const auto *mo = reinterpret_cast<const QMetaObject *>(meta);
    const QByteArray sig = QMetaObject::normalizedSignature(signature.constData());
    QVERIFY2((isSignal ? mo->indexOfSignal(sig) : mo->indexOfSlot(sig)) >= 0, sig.constData());
}

#endif // METAMETHODROWS_H
