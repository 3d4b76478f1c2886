// The message handler behind QtWarningGuard; messages come from any thread.
#include "qtwarningguard.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex lock;
QStringList caughtMessages;
QtMessageHandler previousHandler = nullptr;

bool mustNotAppear(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    return message.contains(QLatin1String("QObject::connect"))
        || message.contains(QLatin1String("connectSlotsByName"))
        || message.contains(QLatin1String("QThread: Destroyed while thread is still running"))
        || message.contains(QLatin1String("QProcess: Destroyed while process"))
        || (context.category && qstrncmp(context.category, "pexa.", 5) == 0);
}

void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (mustNotAppear(type, context, message)) {
        QMutexLocker locker(&lock);
        caughtMessages << message;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

QtWarningGuard::QtWarningGuard()
{
    m_previous = qInstallMessageHandler(handler);
    QMutexLocker locker(&lock);
    previousHandler = m_previous;
    caughtMessages.clear();
}

QtWarningGuard::~QtWarningGuard()
{
    qInstallMessageHandler(m_previous);
}

QStringList QtWarningGuard::caught() const
{
    QMutexLocker locker(&lock);
    return caughtMessages;
}

void QtWarningGuard::clear()
{
    QMutexLocker locker(&lock);
    caughtMessages.clear();
}
