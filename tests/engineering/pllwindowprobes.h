// What the PLL window tests read off the window: its widgets by name and the
// colour its LEDs show (both off colours, as the window sets them).
#ifndef PLLWINDOWPROBES_H
#define PLLWINDOWPROBES_H

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include "qledindicator.h"

template <typename T>
T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qWarning("no child %s", qPrintable(name));
    return c;
}

// "green", "red", "mixed" when the two off colours differ, else the colour's name.
inline QString ledColour(QWidget *window, const QString &name)
{
    auto *led = child<QLedIndicator>(window, name);
    const QColor c = led->getOffColor1();
    if (c != led->getOffColor2())
        return QStringLiteral("mixed");
    if (c == QColor(Qt::green))
        return QStringLiteral("green");
    if (c == QColor(Qt::red))
        return QStringLiteral("red");
    return c.name();
}

// The colours of Led0, Led1, Led2 ... Led128 as one string ("g r r ...").
inline QString maskLook(QWidget *window)
{
    QStringList out;
    for (const char *name : {"Led0", "Led1", "Led2", "Led4", "Led8", "Led16", "Led32", "Led64", "Led128"})
        out << ledColour(window, QString::fromLatin1(name)).left(1);
    return out.join(QLatin1Char(' '));
}

// The eleven buttons that follow the connection ("connect" is never among them).
inline QStringList pllControls()
{
    return {"buttonSend", "pushButton0", "pushButton1", "pushButton2", "pushButton4", "pushButton8",
            "pushButton16", "pushButton32", "pushButton64", "pushButton128", "pushButtonSendCsPoti"};
}

#endif // PLLWINDOWPROBES_H
