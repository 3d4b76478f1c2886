// The amplification dialog on a headless protocol object (buildertest's
// BuilderFixture, guard open, connected flag set): what the dialog queues is
// taken decoded ("D5 0680 0078"), its two timers are found by name so that a
// test waits for their time-outs, its controls by object name.
#ifndef AMPLIFICATIONFIXTURE_H
#define AMPLIFICATIONFIXTURE_H

#include "amplificationdialog.h"
#include "buildertest.h"
#include "framespy.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QTimer>
#include <QtTest>

class AmplificationFixture
{
public:
    AmplificationFixture() : dialog(&builder.link())
    {
        builder.openGuard();
        builder.setConnected(true);
        builder.take();
    }

    buildertest::BuilderFixture builder;
    FrameSpy spy{builder};
    amplificationDialog dialog;

    template <class T = QWidget>
    T *find(const char *name) const
    {
        T *w = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no %s named %s", T::staticMetaObject.className(), name);
        return w;
    }

    QSlider *slider() const { return find<QSlider>("sliderManualAmplification"); }
    QCheckBox *automatic() const { return find<QCheckBox>("checkBoxAutomaticAmplification"); }
    QSpinBox *spin(const char *name) const { return find<QSpinBox>(name); }
    QTimer *valueTimer() const { return find<QTimer>("valueTimer"); }
    QTimer *plotTimer() const { return find<QTimer>("plotTimer"); }

    void setConnected(bool connected) { builder.setConnected(connected); }

    // The decoded hand-offs since the last call.
    QStringList sent()
    {
        QStringList out;
        for (const DecodedRequest &r : spy.take())
            out << r.describe();
        return out;
    }
    QList<DecodedRequest> sentFrames() { return spy.take(); }

    // Waits for the next time-out of timer (which must be running).
    static bool waitForTimeout(QTimer *timer, int timeoutMs = 5000)
    {
        QSignalSpy timeout(timer, &QTimer::timeout);
        return timer->isActive() && timeout.wait(timeoutMs);
    }

    // A read-back of both values, as the sensor would answer them.
    void readBack(quint16 flag, quint16 lowerDecrement, quint16 upperDecrement, quint16 lowerIncrement,
                  quint16 upperIncrement, quint16 offset, qint16 poti)
    {
        dialog.slotAutomaticAmplification(flag, lowerDecrement, upperDecrement, lowerIncrement, upperIncrement,
                                          offset);
        dialog.slotCalPotis(poti);
    }
};

// "D5 0700 " and the flag and five values as 16-bit words, as FrameSpy writes them.
inline QString automaticFrame(int flag, int lowerDecrement, int upperDecrement, int lowerIncrement,
                              int upperIncrement, int offset)
{
    QString text = QStringLiteral("D5 0700 ");
    for (int v : {flag, lowerDecrement, upperDecrement, lowerIncrement, upperIncrement, offset})
        text += QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0'));
    return text;
}

inline QString potiFrame(int value)
{
    return QStringLiteral("D5 0680 %1").arg(value, 4, 16, QLatin1Char('0'));
}

#endif // AMPLIFICATIONFIXTURE_H
