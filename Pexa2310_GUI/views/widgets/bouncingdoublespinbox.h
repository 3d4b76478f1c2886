// Floating-point spin box that holds its valueChanged back while the user is
// still turning, clicking or typing, and reports the value once: 1000 ms after
// the last input, at once on focus loss, or through the spin box itself on
// Return. signalBouncingEnable(true/false) tells whether a change is held back.
#ifndef BOUNCINGDOUBLESPINBOX_H
#define BOUNCINGDOUBLESPINBOX_H

#include <QDoubleSpinBox>
#include <QTimer>

class bouncingDoubleSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit bouncingDoubleSpinBox(QWidget *parent = nullptr);
    ~bouncingDoubleSpinBox() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalBouncingEnable(bool);

public slots:
    void slotBouncingTimeout();

private:
    QTimer m_bouncingTimer; // runs while a change is held back
};

#endif // BOUNCINGDOUBLESPINBOX_H
