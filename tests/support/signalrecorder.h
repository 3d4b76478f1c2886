// Records every signal of one object, in emission order and in the emitting
// thread (a direct connection), with its arguments as QVariants, under a
// std::mutex so that ThreadSanitizer sees each hand-over. Unlike a set of
// QSignalSpy objects it keeps the order between different signals.
#ifndef SIGNALRECORDER_H
#define SIGNALRECORDER_H

#include <QByteArray>
#include <QList>
#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <condition_variable>
#include <mutex>

class SignalRecorder : public QObject
{
public:
    struct Entry {
        QByteArray name;
        QVariantList args;
    };

    // "name(arg, arg)": numbers in C locale (floats to 7 digits, doubles to
    // 10), version records as major.minor.fixpoint, enumerations as
    // numbers, byte arrays in hex, a parameter block as "block".
    static QString describe(const Entry &entry);
    static QString describe(const QVariant &value);

    // Watches every signal that sender's class declares (not QObject's own).
    explicit SignalRecorder(QObject *sender);

    QList<Entry> entries() const;
    int count(const QByteArray &name) const;
    bool waitFor(const QByteArray &name, int count, int timeoutMs) const;
    void clear();

    // Dispatches the recorder's hidden slots (one per watched signal).
    int qt_metacall(QMetaObject::Call call, int id, void **argv) override;

private:
    QVector<QMetaMethod> m_signals;
    mutable std::mutex m_lock;
    mutable std::condition_variable m_changed;
    QList<Entry> m_entries;
};

#endif // SIGNALRECORDER_H
