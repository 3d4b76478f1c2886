#include "seamrecorderprompts.h"

#include "dialogseam.h"

#include <QWidget>

QString SeamRecorderPrompts::saveFileName(QObject *context, const QString &caption, const QString &proposed,
                                          const QString &filter, const QString &defaultSuffix)
{
    return DialogSeam::getSaveFileName(qobject_cast<QWidget *>(context), caption, proposed, filter, defaultSuffix);
}

void SeamRecorderPrompts::critical(QObject *context, const QString &title, const QString &text,
                                   const QString &informativeText)
{
    DialogMessage message;
    message.icon = QMessageBox::Critical;
    message.title = title;
    message.text = text;
    message.informativeText = informativeText;
    DialogSeam::message(qobject_cast<QWidget *>(context), message, QMessageBox::NoButton);
}

void SeamRecorderPrompts::install()
{
    static SeamRecorderPrompts prompts;
    RecorderPrompts::install(&prompts);
}
