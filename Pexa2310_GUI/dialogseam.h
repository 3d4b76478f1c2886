// Every question the program asks the user goes through here: message boxes,
// file dialogs and input dialogs. The program uses the real Qt dialogs; tests
// install a scripted handler that records what was shown and answers it.
#ifndef DIALOGSEAM_H
#define DIALOGSEAM_H

#include <QLineEdit>
#include <QMessageBox>
#include <QString>

class QWidget;

// What a message box showed, for handlers that record it.
struct DialogMessage {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QString informativeText;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    bool staysOnTop = false;  // box kept above every other window
};

class DialogHandler
{
public:
    virtual ~DialogHandler() = default;

    virtual QMessageBox::StandardButton message(QWidget *parent, const DialogMessage &message,
                                                QMessageBox::StandardButton defaultButton) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter, const QString &defaultSuffix) = 0;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter) = 0;
    // Returns false when the user cancelled.
    virtual bool text(QWidget *parent, const QString &title, const QString &label,
                      QLineEdit::EchoMode echo, QString &answer) = 0;
    // value holds the preset on entry and the answer on return; false when cancelled.
    virtual bool integer(QWidget *parent, const QString &title, const QString &label, int &value,
                         int minimum, int maximum, int step) = 0;
};

namespace DialogSeam {

// The handler in force; the Qt dialogs unless a test installed another.
DialogHandler &handler();
// Installs a handler (not owned); nullptr restores the Qt dialogs.
void setHandler(DialogHandler *handler);

// A box described in full, for one that needs more than the four
// shorthands below (informative text, a box that stays on top).
QMessageBox::StandardButton message(QWidget *parent, const DialogMessage &message,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

QString getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                        const QString &filter, const QString &defaultSuffix = QString());
QString getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                        const QString &filter);
bool getText(QWidget *parent, const QString &title, const QString &label,
             QLineEdit::EchoMode echo, QString &answer);
bool getInt(QWidget *parent, const QString &title, const QString &label, int &value,
            int minimum, int maximum, int step = 1);

} // namespace DialogSeam

#endif // DIALOGSEAM_H
