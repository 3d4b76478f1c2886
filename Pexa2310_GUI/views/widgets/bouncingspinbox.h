// Integer spin box that holds its valueChanged back while the user is still
// turning, clicking or typing, and reports the value once: 1000 ms after the
// last input, at once on focus loss, or through the spin box itself on Return.
// signalBouncingEnable(true/false) tells whether a change is being held back.
#ifndef BOUNCINGSPINBOX_H
#define BOUNCINGSPINBOX_H

#include <QSpinBox>
#include <QTimer>

class bouncingSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit bouncingSpinBox(QWidget *parent = nullptr);
    ~bouncingSpinBox() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalBouncingEnable(bool);

public slots:
    void slotBouncingTimeout();

private:
    QTimer m_bouncingTimer; // runs while a change is held back
};

#endif // BOUNCINGSPINBOX_H
