// The analog gauge: a 240-degree dial with 33 ticks, 9 labels, a red band
// from the critical value to the end of the scale, and a needle.
// WidgetWithBackground caches the static face in a pixmap, AbstractMeter
// holds the meter's properties and fits a readable scale (functions.h), and
// ManoMeter draws the dial. A value change repaints only the needle; the
// face is drawn again after a property write that changes it, or a resize.
#ifndef MANOMETER_H
#define MANOMETER_H

#include <QFont>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QPainter;

class WidgetWithBackground : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetWithBackground(QWidget *parent = nullptr);
    ~WidgetWithBackground() override;

    // Marks the cached face dirty and schedules a repaint.
    void invalidateCache();

protected:
    // Start of every paint event: rebuilds the cache when it is dirty or its
    // size is not the widget's, then paints it at (0, 0).
    void blitCache();
    // Paints the static picture into the cache.
    virtual void drawStaticLayer(QPainter &painter) = 0;

private:
    void rebuildCache();

    QPixmap m_pixmap;
    bool m_dirty = false;
};

class AbstractMeter : public WidgetWithBackground
{
    Q_OBJECT
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double nominal READ nominal WRITE setNominal)
    Q_PROPERTY(double critical READ critical WRITE setCritical)
    Q_PROPERTY(QString prefix READ prefix WRITE setPrefix)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(QFont valueFont READ valueFont WRITE setValueFont)
    Q_PROPERTY(double valueOffset READ valueOffset WRITE setValueOffset)
    Q_PROPERTY(QFont digitFont READ digitFont WRITE setDigitFont)
    Q_PROPERTY(double digitOffset READ digitOffset WRITE setDigitOffset)

public:
    explicit AbstractMeter(QWidget *parent = nullptr);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    // Taken only while maximum - minimum stays above 0.00001; then the
    // scale is fitted again and the face redrawn if the scale moved.
    void setMinimum(double minimum);
    void setMaximum(double maximum);
    // The scale actually drawn (m_min, m_max), fitted to minimum .. maximum.
    double scaleMinimum() const { return m_min; }
    double scaleMaximum() const { return m_max; }

    double value() const { return m_value; }
    double nominal() const { return m_nominal; }
    double critical() const { return m_critical; }
    QString prefix() const { return m_prefix; }
    QString suffix() const { return m_suffix; }
    QFont valueFont() const { return m_valueFont; }
    double valueOffset() const { return m_valueOffset; }
    QFont digitFont() const { return m_digitFont; }
    double digitOffset() const { return m_digitOffset; }

    // Each stores the value and redraws the face; no check, no signal.
    void setNominal(double nominal);
    void setCritical(double critical);
    void setPrefix(const QString &prefix);
    void setSuffix(const QString &suffix);
    void setValueFont(const QFont &font);
    void setValueOffset(double offset);
    void setDigitFont(const QFont &font);
    void setDigitOffset(double offset);

signals:
    void valueChanged(int val);
    void valueChanged(double val);

public slots:
    // Nothing for the current value; else store it, repaint the needle and
    // emit both signals, the one of the argument's type first (the int one
    // truncated toward zero).
    void setValue(int val);
    void setValue(double val);

protected:
    // Fits m_min, m_max to minimum .. maximum; true when either changed.
    bool fitScale();

    double m_min = 0.0;
    double m_max = 1.0;

private:
    double m_minimum = 0.0;
    double m_maximum = 1.0;
    double m_value = 0.0;
    double m_nominal = 0.25;
    double m_critical = 0.98;
    double m_valueOffset = 0.0;
    double m_digitOffset = 1.0;
    QFont m_valueFont;
    QFont m_digitFont;
    QString m_prefix;
    QString m_suffix;
};

class ManoMeter : public AbstractMeter
{
    Q_OBJECT
public:
    // 0 .. 240, value 0, nominal and critical 30, labels at radius 105 in a
    // 15 pt font, suffix " km/h".
    explicit ManoMeter(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void drawStaticLayer(QPainter &painter) override;

private:
    // Origin at the centre, 335 units across the shorter side.
    void setupDialTransform(QPainter &painter) const;
};

#endif // MANOMETER_H
