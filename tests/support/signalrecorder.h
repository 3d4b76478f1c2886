// Records every signal of one object, in emission order and in the emitting
// thread (a direct connection), with its arguments as QVariants, into a
// LinkSignalLog (locked, so that ThreadSanitizer sees each hand-over).
// Unlike a set of QSignalSpy objects it keeps the order between signals.
#ifndef SIGNALRECORDER_H
#define SIGNALRECORDER_H

#include "linkthread.h"

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QVector>


class SignalRecorder : public QObject
{
public:
    using Entry = LinkSignalLog::Entry;

    // "name(arg, arg)": numbers in C locale (floats to 7 digits, doubles to
    // 10), version records as major.minor.fixpoint, enumerations as
    // numbers, byte arrays in hex, a parameter block as "block".
    static QString describe(const Entry &entry);
    static QString describe(const QVariant &value);

    // Watches every signal that sender's class declares (not QObject's own).
    explicit SignalRecorder(QObject *sender);
    // Destroy it after the sender, or once the sender emits no more.
    ~SignalRecorder() override;

    QList<Entry> entries() const;
    int count(const QByteArray &name) const;
    bool waitFor(const QByteArray &name, int count, int timeoutMs) const;
    void clear();

    // Dispatches the recorder's hidden slots (one per watched signal).
    int qt_metacall(QMetaObject::Call call, int id, void **argv) override;

private:
    QPointer<QObject> m_sender;
    QVector<QMetaMethod> m_signals;
    LinkSignalLog m_log;
};

#endif // SIGNALRECORDER_H
