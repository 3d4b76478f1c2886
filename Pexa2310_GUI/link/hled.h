// A small round LED in one colour, lit or dark, painted as shaded rings.
// A reusable lamp for link windows; switch it with turnOn/turnOff/toggle.
#ifndef HLED_H
#define HLED_H

#include <QColor>
#include <QWidget>

class HLed : public QWidget
{
    Q_OBJECT

public:
    explicit HLed(QWidget *parent = nullptr);
    ~HLed() override;

    QColor color() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setColor(const QColor &color);
    void toggle();
    void turnOn(bool on);
    void turnOff(bool off);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;  // green at construction
    bool m_on;       // lit at construction
};

#endif // HLED_H
