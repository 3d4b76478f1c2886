/*
 * Stands in for the real dialogs: the constructor registers the object with DialogSeam, and the
 * destructor clears that handler again. A question is first recorded in the public lists, then
 * answered from the front of the queue for its kind. An empty queue never blocks; it gives the
 * fallback answer.
 */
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
    // A box asked without a default button still needs an answer, so NoButton turns into Ok.
    return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
}

QString ScriptedDialogs::saveFileName(QWidget *, const QString &caption, const QString &,
                                      const QString &, const QString &defaultSuffix)
{
    fileCaptions.append(caption);
    defaultSuffixes.append(defaultSuffix);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &caption, const QString &, const QString &)
{
    fileCaptions.append(caption);
    return m_fileNames.isEmpty() ? QString() : m_fileNames.dequeue();
}

bool ScriptedDialogs::text(QWidget *parent, const QString &title, const QString &label,
                           QLineEdit::EchoMode echo, QString &answer)
{
    textTitles.append(title);
    Input asked;
    asked.withParent = parent != nullptr;
    asked.title = title;
    asked.label = label;
    asked.echo = echo;
    // Taken before the answer is overwritten below, since the same reference carries the preset in
    // and the reply out.
    asked.presetText = answer;
    inputs.append(asked);
    if (m_texts.isEmpty())
        return false;
    const TextAnswer a = m_texts.dequeue();
    // Written even for a scripted rejection, so the caller's string changes although false is
    // returned; with an empty queue it stays as it was.
    answer = a.text;
    return a.accepted;
}

bool ScriptedDialogs::integer(QWidget *parent, const QString &title, const QString &label, int &value,
                              int minimum, int maximum, int step)
{
    Input asked;
    asked.integer = true;
    asked.withParent = parent != nullptr;
    asked.title = title;
    asked.label = label;
    asked.presetValue = value;
    asked.minimum = minimum;
    asked.maximum = maximum;
    asked.step = step;
    inputs.append(asked);
    if (m_ints.isEmpty())
        return false;
    const IntAnswer a = m_ints.dequeue();
    value = a.value;
    return a.accepted;
}
