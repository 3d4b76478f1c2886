#include "scripteddialogs.h"

ScriptedDialogs::ScriptedDialogs()
{
    DialogSeam::setHandler(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    DialogSeam::setHandler(nullptr);
}

QMessageBox::StandardButton ScriptedDialogs::message(QWidget *, const DialogMessage &message,
                                                     QMessageBox::StandardButton defaultButton)
{
    messages.append(message);
    if (!m_buttons.isEmpty())
        return m_buttons.dequeue();
    return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
}

QString ScriptedDialogs::saveFileName(QWidget *, const QString &caption, const QString &,
                                      const QString &filter, const QString &defaultSuffix)
{
    fileCaptions.append(caption);
    fileFilters.append(filter);
    defaultSuffixes.append(defaultSuffix);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &caption, const QString &,
                                      const QString &filter)
{
    fileCaptions.append(caption);
    fileFilters.append(filter);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

bool ScriptedDialogs::text(QWidget *, const QString &title, const QString &, QLineEdit::EchoMode,
                           QString &answer)
{
    textTitles.append(title);
    if (m_texts.isEmpty())
        return false;
    const TextAnswer a = m_texts.dequeue();
    answer = a.text;
    return a.accepted;
}
