// Form of the error-log window, written by hand in the shape uic produces:
// the text browser across the top, refresh and clear buttons below it.
#ifndef UI_PEXA2310_ERRORLOG_H
#define UI_PEXA2310_ERRORLOG_H

#include <QtCore/QVariant>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QWidget>

// Fills a caller-supplied QWidget with the error-log controls: setupUi creates them, has
// retranslateUi set the texts and then connects slots by name, so it must run before any member
// pointer is used.
QT_BEGIN_NAMESPACE

class Ui_Pexa2310_errorLog
{
public:
    QGridLayout *gridLayout;
    QTextBrowser *textBrowser;
    QPushButton *pushButtonRefresh;
    QPushButton *pushButtonClear;

    void setupUi(QWidget *Pexa2310_errorLog)
    {
        if (Pexa2310_errorLog->objectName().isEmpty())
            Pexa2310_errorLog->setObjectName(QString::fromUtf8("Pexa2310_errorLog"));
        Pexa2310_errorLog->resize(476, 297);
        gridLayout = new QGridLayout(Pexa2310_errorLog);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        textBrowser = new QTextBrowser(Pexa2310_errorLog);
        textBrowser->setObjectName(QString::fromUtf8("textBrowser"));

        // The browser spans columns 0 to 2, while the buttons take columns 0 and 2 of row 1, which
        // leaves column 1 between them without a widget.
        gridLayout->addWidget(textBrowser, 0, 0, 1, 3);

        pushButtonRefresh = new QPushButton(Pexa2310_errorLog);
        pushButtonRefresh->setObjectName(QString::fromUtf8("pushButtonRefresh"));

        gridLayout->addWidget(pushButtonRefresh, 1, 0, 1, 1);

        pushButtonClear = new QPushButton(Pexa2310_errorLog);
        pushButtonClear->setObjectName(QString::fromUtf8("pushButtonClear"));

        gridLayout->addWidget(pushButtonClear, 1, 2, 1, 1);

        retranslateUi(Pexa2310_errorLog);

        // Runs last because it looks children up by object name: a slot such as
        // on_pushButtonClear_clicked connects only if the button already bears that name.
        QMetaObject::connectSlotsByName(Pexa2310_errorLog);
    } // setupUi

    void retranslateUi(QWidget *Pexa2310_errorLog)
    {
        Pexa2310_errorLog->setWindowTitle(QCoreApplication::translate("Pexa2310_errorLog", "Error Log", nullptr));
        // The leading space belongs to the source text, so a translation entry must contain it too
        // or the lookup fails.
        pushButtonRefresh->setText(QCoreApplication::translate("Pexa2310_errorLog", " Refresh Error Log", nullptr));
        pushButtonClear->setText(QCoreApplication::translate("Pexa2310_errorLog", "Clear Error Log", nullptr));
    } // retranslateUi
};

namespace Ui {
    class Pexa2310_errorLog: public Ui_Pexa2310_errorLog {};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_PEXA2310_ERRORLOG_H
