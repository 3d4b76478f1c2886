// A round lamp drawn as a domed LED in a recessed bezel: a checkable button
// that is lit while checked. Users colour it through the four colour
// properties; a new colour shows at the next paint.
#ifndef QLEDINDICATOR_H
#define QLEDINDICATOR_H

#include <QAbstractButton>
#include <QColor>

class QLedIndicator : public QAbstractButton
{
    Q_OBJECT
    Q_PROPERTY(QColor onColor1 READ getOnColor1 WRITE setOnColor1)
    Q_PROPERTY(QColor onColor2 READ getOnColor2 WRITE setOnColor2)
    Q_PROPERTY(QColor offColor1 READ getOffColor1 WRITE setOffColor1)
    Q_PROPERTY(QColor offColor2 READ getOffColor2 WRITE setOffColor2)

public:
    explicit QLedIndicator(QWidget *parent = nullptr);
    ~QLedIndicator() override;

    QColor getOnColor1() const { return onColor1; }
    QColor getOnColor2() const { return onColor2; }
    QColor getOffColor1() const { return offColor1; }
    QColor getOffColor2() const { return offColor2; }
    // Only store the colour; no repaint is requested.
    void setOnColor1(const QColor &color) { onColor1 = color; }
    void setOnColor2(const QColor &color) { onColor2 = color; }
    void setOffColor1(const QColor &color) { offColor1 = color; }
    void setOffColor2(const QColor &color) { offColor2 = color; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QColor onColor1;   // lit, gradient position 0
    QColor offColor1;  // dark, gradient position 0
    QColor onColor2;   // lit, gradient position 1
    QColor offColor2;  // dark, gradient position 1
};

#endif // QLEDINDICATOR_H
