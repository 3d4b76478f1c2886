// Signal recording by hidden slots (see signalrecorder.h).
#include "signalrecorder.h"

#include "pexa2310_metatypes.h"

#include <QStringList>

#include <QThread>

namespace {

// Implicitly shared values are copied deep: the recording thread must not
// share a buffer with the emitting one.
QVariant argument(int type, const void *data)
{
    if (type == QMetaType::QByteArray) {
        const QByteArray &b = *static_cast<const QByteArray *>(data);
        // Building from pointer and size copies the bytes; a plain copy of b would only raise the
        // reference count of the emitter's buffer.
        return QByteArray(b.constData(), b.size());
    }
    if (type == QMetaType::QStringList) {
        QStringList copy;
        // Copying the list alone would still share the strings' buffers, so each string is rebuilt
        // too.
        for (const QString &s : *static_cast<const QStringList *>(data))
            copy.append(QString(s.constData(), s.size()));
        return copy;
    }
    // An unregistered type becomes an invalid QVariant, which keeps the later arguments at their
    // positions.
    return type == QMetaType::UnknownType ? QVariant() : QVariant(type, data);
}

} // namespace

SignalRecorder::SignalRecorder(QObject *sender)
    : m_sender(sender)
{
    const QMetaObject *meta = sender->metaObject();
    // The class has no Q_OBJECT, so its meta-object is QObject's and ids from this count upwards
    // are free. The signal stored at index 2 is connected to id slotBase + 2.
    const int slotBase = QObject::staticMetaObject.methodCount();
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // Connecting by index needs no declared slot. It must come before the append, because the
        // list's present size is the index the new signal will get.
        QMetaObject::connect(sender, i, this, slotBase + m_signals.size(), Qt::DirectConnection);
        m_signals.append(method);
    }
}

SignalRecorder::~SignalRecorder()
{
    // The QPointer is null once the sender is gone, and then no connection is left to cut.
    if (m_sender)
        QObject::disconnect(m_sender, nullptr, this, nullptr);
}

int SignalRecorder::qt_metacall(QMetaObject::Call call, int id, void **argv)
{
    // The base class handles its own ids and subtracts its method count from the rest, so slotBase
    // + 2 comes back as 2, an index into m_signals.
    id = QObject::qt_metacall(call, id, argv);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod)
        return id;
    if (id < m_signals.size()) {
        const QMetaMethod &method = m_signals.at(id);
        QVariantList args;
        // argv[0] is the place for a return value; the arguments start at argv[1].
        for (int i = 0; i < method.parameterCount(); ++i)
            args.append(argument(method.parameterType(i), argv[i + 1]));
        // The flag says whether the signal was emitted in the thread the sender lives in; it is
        // false when the sender is already gone.
        m_log.record(method.name(), args, m_sender && QThread::currentThread() == m_sender->thread());
    }
    return -1;
}

QList<SignalRecorder::Entry> SignalRecorder::entries() const
{
    return m_log.entries();
}

int SignalRecorder::count(const QByteArray &name) const
{
    return m_log.count(name);
}

bool SignalRecorder::waitFor(const QByteArray &name, int count, int timeoutMs) const
{
    return m_log.waitFor(name, count, timeoutMs);
}

void SignalRecorder::clear()
{
    m_log.clear();
}

QString SignalRecorder::describe(const QVariant &value)
{
    const int type = value.userType();
    switch (type) {
    case QMetaType::Float:
        // More digits would show the float's rounding: 0.1f gives 0.1 here but 0.1000000015 with
        // ten digits.
        return QString::number(double(value.toFloat()), 'g', 7);
    case QMetaType::Double:
        return QString::number(value.toDouble(), 'g', 10);
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QByteArray:
        return QString::fromLatin1(value.toByteArray().toHex(' '));
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1Char('|'));
    default:
        break;
    }
    // These ids are handed out at run time, so they cannot be case labels above.
    if (type == qMetaTypeId<T_VERSIONINFO>()) {
        const T_VERSIONINFO v = value.value<T_VERSIONINFO>();
        return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.fixpoint);
    }
    if (type == qMetaTypeId<Pexa2310_parameter_t>())
        return QStringLiteral("block");
    // Enumerations (saveLocation_t, Pexa2310_product_defines_t, ...) are ints.
    if (QMetaType::sizeOf(type) == int(sizeof(int)) && (QMetaType::typeFlags(type) & QMetaType::IsEnumeration))
        return QString::number(*static_cast<const int *>(value.constData()));
    return value.toString();
}

QString SignalRecorder::describe(const Entry &entry)
{
    QStringList args;
    for (const QVariant &v : entry.args)
        args.append(describe(v));
    return QStringLiteral("%1(%2)").arg(QString::fromLatin1(entry.name), args.join(QLatin1Char(',')));
}
