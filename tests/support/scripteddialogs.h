// A DialogHandler for tests: records every message box and file or input
// dialog it is asked for, and answers from a script queued beforehand.
// Installed for its lifetime; an unscripted question gets the default
// answer (the default button, or cancel for file and input dialogs).
#ifndef SCRIPTEDDIALOGS_H
#define SCRIPTEDDIALOGS_H

#include "dialogseam.h"

#include <QList>
#include <QQueue>
#include <QStringList>

class ScriptedDialogs : public DialogHandler
{
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers, used in order of asking.
    void answerMessage(QMessageBox::StandardButton button) { m_buttons.enqueue(button); }
    void answerFileName(const QString &name) { m_fileNames.enqueue(name); }
    void answerText(const QString &text, bool accepted = true) { m_texts.enqueue({text, accepted}); }
    void answerInt(int value, bool accepted = true) { m_ints.enqueue({value, accepted}); }

    // What was shown.
    QList<DialogMessage> messages;
    QStringList fileCaptions;
    QStringList defaultSuffixes;
    QStringList textTitles;
    // Every text and integer input dialog, in the order asked.
    struct Input {
        bool integer = false;
        bool withParent = false;
        QString title;
        QString label;
        QLineEdit::EchoMode echo = QLineEdit::Normal;   // text only
        QString presetText;                              // text only
        int presetValue = 0, minimum = 0, maximum = 0, step = 0;   // integer only
    };
    QList<Input> inputs;

    QMessageBox::StandardButton message(QWidget *parent, const DialogMessage &message,
                                        QMessageBox::StandardButton defaultButton) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter, const QString &defaultSuffix) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter) override;
    bool text(QWidget *parent, const QString &title, const QString &label,
              QLineEdit::EchoMode echo, QString &answer) override;
    bool integer(QWidget *parent, const QString &title, const QString &label, int &value,
                 int minimum, int maximum, int step) override;

private:
    struct TextAnswer {
        QString text;
        bool accepted;
    };
    QQueue<QMessageBox::StandardButton> m_buttons;
    QQueue<QString> m_fileNames;
    QQueue<TextAnswer> m_texts;
    struct IntAnswer {
        int value;
        bool accepted;
    };
    QQueue<IntAnswer> m_ints;
};

#endif // SCRIPTEDDIALOGS_H
