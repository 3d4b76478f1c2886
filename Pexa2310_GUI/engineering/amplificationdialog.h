// The amplification dialog "Amplification": the manual amplification
// (potentiometer 0 by slider, shown as factor and dB) and the sensor's
// automatic amplification (switch, four limits, offset, a plot of the limits).
// Created once by the main window, which connects its read-backs and arms it;
// it shows itself when the potentiometer value arrives.
#ifndef AMPLIFICATIONDIALOG_H
#define AMPLIFICATIONDIALOG_H

#include <QByteArray>
#include <QPen>
#include <QString>
#include <QTimer>
#include <QWidget>

class Pexa2310_RS232_Read;
class Pexa2310_recording;
class Ui_amplificationDialog;

class amplificationDialog : public QWidget
{
    Q_OBJECT
public:
    explicit amplificationDialog(Pexa2310_RS232_Read *protocol);
    ~amplificationDialog() override;

    // The next potentiometer read-back shows the dialog if it is hidden.
    void setShowOnPotiValue();
    // The section "zDAmplification": one element per saved control.
    void saveParameters(Pexa2310_recording *writer);
    // Takes the section of the current or the older form, then runs the
    // switch's handler with its present state.
    void loadParameterFile(const QString &fileName);

public slots:
    // Read-back of the automatic settings.
    void slotAutomaticAmplification(quint16 flag, quint16 lowerDecrement, quint16 upperDecrement,
                                    quint16 lowerIncrement, quint16 upperIncrement, quint16 offset);
    // Read-back of potentiometer 0.
    void slotCalPotis(qint16 value);
    // Limits of the manual amplification in dB; the read-outs follow at the next slider move.
    void slotAmplification(float amplificationMin, float amplificationMax);
    // The box for a failed automatic-amplification write.
    void slotCommandFailed(QByteArray command);
    // Sends what waits for the value timer.
    void slotValueChanged();
    void slotRefreshPlot();
    void slotSaveAmplification();

private slots:
    void on_checkBoxAutomaticAmplification_toggled(bool checked);
    void on_spinBoxUpperDecrement_valueChanged(int);
    void on_spinBoxUpperIncrement_valueChanged(int);
    void on_spinBoxOffset_valueChanged(int);
    void on_spinBoxLowerIncrement_valueChanged(int);
    void on_spinBoxLowerDecrement_valueChanged(int);
    void on_sliderManualAmplification_valueChanged(int value);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    bool connected() const;
    void limitChanged();
    void sendAutomatic(quint16 flag);
    void setupPlot();
    void drawAmplificationPlot();
    void readParameters(const QString &fileName);
    void readLegacyParameters(const QString &fileName);

    Ui_amplificationDialog *ui = nullptr;
    Pexa2310_RS232_Read *link = nullptr;
    QTimer valueTimer;   // 1000 ms, restarted by every change
    QTimer plotTimer;    // 250 ms
    bool forwardChanges = false;
    bool potiChanged = false;
    bool automaticChanged = false;
    QPen penGreen;
    QPen penOrange;
    float factorMin = 19.95f;   // linear factor at slider position 0
    float factorMax = 446.8f;   // at 255
    bool showOnPotiValue = false;
    int potiValue = 0;
};

#endif // AMPLIFICATIONDIALOG_H
