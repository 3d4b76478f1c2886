/*
 * Routes dialog requests through one replaceable handler. The DialogSeam functions build no
 * dialogs themselves: they fetch handler() on each call and pass their arguments on, the four
 * shorthands by way of show(), which packs them into a DialogMessage. With nothing installed the
 * call ends in QtDialogs, which runs the real Qt dialog and returns once the user has answered.
 * The only state that changes is the pointer current, so setHandler takes effect with the next
 * dialog, not for one already open.
 */
#include "dialogseam.h"

#include <QFileDialog>
#include <QIcon>
#include <QInputDialog>

namespace {

// Has no fields, so one instance can serve every call, even when one dialog opens while another is
// waiting.
class QtDialogs : public DialogHandler
{
public:
    QMessageBox::StandardButton message(QWidget *parent, const DialogMessage &m,
                                        QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox box(m.icon, m.title, m.text, m.buttons, parent);
        if (!m.informativeText.isEmpty())
            box.setInformativeText(m.informativeText);
        // NoButton means the caller has no preference; QMessageBox then picks the default button
        // itself.
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        // The box takes the parent's icon, so a call without a parent shows the application's
        // default icon.
        if (parent)
            box.setWindowIcon(parent->windowIcon());
        // The flag has to be set before exec(), because changing window flags hides a widget that
        // is already visible.
        if (m.staysOnTop)
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        return QMessageBox::StandardButton(box.exec());
    }

    // Builds the dialog by hand because the static QFileDialog::getSaveFileName takes no default
    // suffix. With the suffix "xml", a typed "run1" comes back as "run1.xml". Cancelling gives a
    // null string, which callers test with isEmpty().
    QString saveFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter, const QString &defaultSuffix) override
    {
        QFileDialog dialog(parent, caption, directory, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet, as saving to a new file needs.
        dialog.setFileMode(QFileDialog::AnyFile);
        if (!defaultSuffix.isEmpty())
            dialog.setDefaultSuffix(defaultSuffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    QString openFileName(QWidget *parent, const QString &caption, const QString &directory,
                         const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, caption, directory, filter);
    }

    bool text(QWidget *parent, const QString &title, const QString &label,
              QLineEdit::EchoMode echo, QString &answer) override
    {
        bool ok = false;
        // The incoming answer is the preset. On cancel getText returns a null string, which
        // replaces the preset, so callers must go by the result before using answer.
        answer = QInputDialog::getText(parent, title, label, echo, answer, &ok);
        return ok;
    }

    bool integer(QWidget *parent, const QString &title, const QString &label, int &value,
                 int minimum, int maximum, int step) override
    {
        bool ok = false;
        const int answer = QInputDialog::getInt(parent, title, label, value, minimum, maximum, step, &ok);
        // Written back only on OK, so value keeps the caller's number after a cancel, unlike
        // answer in text().
        if (ok)
            value = answer;
        return ok;
    }
};

QtDialogs qtDialogs;
// Not owned: an installed handler must outlive its use here, or be taken out with
// setHandler(nullptr) before it is destroyed.
DialogHandler *current = nullptr;

QMessageBox::StandardButton show(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                 const QString &text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton defaultButton)
{
    // informativeText stays empty and staysOnTop false, as DialogMessage presets them; a box that
    // needs either goes through DialogSeam::message.
    DialogMessage m;
    m.icon = icon;
    m.title = title;
    m.text = text;
    m.buttons = buttons;
    return DialogSeam::handler().message(parent, m, defaultButton);
}

} // namespace

DialogHandler &DialogSeam::handler()
{
    // Never yields a null reference: without an installed handler the static qtDialogs answers.
    return current ? *current : static_cast<DialogHandler &>(qtDialogs);
}

void DialogSeam::setHandler(DialogHandler *handler)
{
    current = handler;
}

QMessageBox::StandardButton DialogSeam::message(QWidget *parent, const DialogMessage &message,
                                                QMessageBox::StandardButton defaultButton)
{
    return handler().message(parent, message, defaultButton);
}

QMessageBox::StandardButton DialogSeam::information(QWidget *parent, const QString &title, const QString &text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
    return show(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogSeam::warning(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return show(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogSeam::critical(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return show(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton DialogSeam::question(QWidget *parent, const QString &title, const QString &text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    return show(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QString DialogSeam::getSaveFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter, const QString &defaultSuffix)
{
    return handler().saveFileName(parent, caption, directory, filter, defaultSuffix);
}

QString DialogSeam::getOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter)
{
    return handler().openFileName(parent, caption, directory, filter);
}

bool DialogSeam::getText(QWidget *parent, const QString &title, const QString &label,
                         QLineEdit::EchoMode echo, QString &answer)
{
    return handler().text(parent, title, label, echo, answer);
}

bool DialogSeam::getInt(QWidget *parent, const QString &title, const QString &label, int &value,
                        int minimum, int maximum, int step)
{
    return handler().integer(parent, title, label, value, minimum, maximum, step);
}
