/*
 * Answers the recorder's questions by forwarding them to DialogSeam: the save dialog directly, the
 * two message boxes through show(), which fills one DialogMessage and differs between them in the
 * icon. install() registers a single instance with RecorderPrompts, where the recorder finds it.
 */
#include "seamrecorderprompts.h"

#include "dialogseam.h"

#include <QWidget>

QString SeamRecorderPrompts::saveFileName(QObject *context, const QString &caption, const QString &proposed,
                                          const QString &filter, const QString &defaultSuffix)
{
    // The cast gives null for a context that is null or no widget; the dialog then gets no parent.
    return DialogSeam::getSaveFileName(qobject_cast<QWidget *>(context), caption, proposed, filter, defaultSuffix);
}

namespace {

void show(QMessageBox::Icon icon, QObject *context, const QString &title, const QString &text,
          const QString &informativeText)
{
    DialogMessage message;
    message.icon = icon;
    message.title = title;
    message.text = text;
    message.informativeText = informativeText;
    DialogSeam::message(qobject_cast<QWidget *>(context), message, QMessageBox::NoButton);
}

} // namespace

void SeamRecorderPrompts::critical(QObject *context, const QString &title, const QString &text,
                                   const QString &informativeText)
{
    show(QMessageBox::Critical, context, title, text, informativeText);
}

void SeamRecorderPrompts::information(QObject *context, const QString &title, const QString &text,
                                      const QString &informativeText)
{
    show(QMessageBox::Information, context, title, text, informativeText);
}

void SeamRecorderPrompts::install()
{
    // Static because RecorderPrompts keeps just the pointer; a local object would leave it
    // dangling on return.
    static SeamRecorderPrompts prompts;
    RecorderPrompts::install(&prompts);
}
