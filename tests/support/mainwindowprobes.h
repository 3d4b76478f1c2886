// Small looks into the main window shared by its tests: the processing
// object's state, the tab texts, the channel actions, the rows of a
// connection table, and the text of a request it sent. GUI thread only.
#ifndef MAINWINDOWPROBES_H
#define MAINWINDOWPROBES_H

#include "mainwindowtestaccess.h"
#include "pexa2310_thread_processing.h"

#include <QAction>
#include <QTabWidget>
#include <QtTest>

#include <cstddef>
#include <functional>

inline Pexa2310_streamingState_t processingState(Pexa2310_main *w)
{
    Pexa2310_streamingState_t state = Pexa2310_STREAMING_TARGETLIST_UNFILTERED;
    Pexa2310_mainTestAccess::processing(w)->getState(state);
    return state;
}

inline QStringList tabTexts(Pexa2310_main *w)
{
    QStringList texts;
    QTabWidget *tabs = Pexa2310_mainTestAccess::ui(w)->tabWidget;
    for (int i = 0; i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

inline QList<QAction *> channelActions(Pexa2310_main *w)
{
    Ui_Pexa2310_main *ui = Pexa2310_mainTestAccess::ui(w);
    return {ui->actionUse_channel_1, ui->actionUse_channel_2, ui->actionUse_channel_3, ui->actionUse_channel_4,
            ui->actionUse_channel_5, ui->actionUse_channel_6, ui->actionUse_channel_7, ui->actionUse_channel_8};
}

// One row of a connection table: true when the connection existed
// (QObject::disconnect of exactly that pair).
struct ConnectionRow {
    const char *name;
    std::function<bool(Pexa2310_main *)> disconnect;
};

// A "row" column with one numbered, named row per table entry.
template <std::size_t N>
void addConnectionRows(const ConnectionRow (&rows)[N])
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < N; ++i)
        QTest::newRow(qPrintable(QString::number(i + 1) + ": " + rows[i].name)) << int(i);
}

// "D3 0004 0001": FC, sub-code and the further data of a request frame.
inline QString describeRequest(quint8 fc, const QByteArray &data)
{
    QString text = QString::number(fc, 16).toUpper();
    if (data.size() >= 2)
        text += ' ' + QString::fromLatin1(data.left(2).toHex().toUpper());
    if (data.size() > 2)
        text += ' ' + QString::fromLatin1(data.mid(2).toHex().toUpper());
    return text;
}

#endif // MAINWINDOWPROBES_H
