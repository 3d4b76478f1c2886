// The amplification dialog "Amplification": manual amplification
// (potentiometer 0) and the automatic amplification of the receive path.
// Armed by the menu action, it shows itself when the potentiometer value
// arrives.
// First form: keeps the amplification limits, the automatic flag and the
// armed flag and shows itself by that rule; nothing sent to the sensor, one
// element of its parameter-file section.
#ifndef AMPLIFICATIONDIALOG_H
#define AMPLIFICATIONDIALOG_H

#include <QString>
#include <QWidget>

class Pexa2310_RS232_Read;
class Pexa2310_recording;

class amplificationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit amplificationDialog(Pexa2310_RS232_Read *protocol);
    ~amplificationDialog() override;

    // The next potentiometer read-back shows the dialog.
    void setShowOnPotiValue();
    void saveParameters(Pexa2310_recording *writer);
    void loadParameterFile(const QString &fileName);

public slots:
    // Flag, lower decrement, upper decrement, lower increment, upper increment, offset.
    void slotAutomaticAmplification(quint16 flag, quint16 lowerDecrement, quint16 upperDecrement,
                                    quint16 lowerIncrement, quint16 upperIncrement, quint16 offset);
    void slotCalPotis(qint16 value);
    // Limits of the manual amplification in dB.
    void slotAmplification(float amplificationMin, float amplificationMax);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    Pexa2310_RS232_Read *m_link;
    bool m_showOnPotiValue = false;
    quint16 m_automaticAmplification = 0;
    float m_amplificationMin = 0.0f;   // dB
    float m_amplificationMax = 0.0f;   // dB
    double m_factorMin = 1.0;          // linear
    double m_factorMax = 1.0;          // linear
};

#endif // AMPLIFICATIONDIALOG_H
