// Form of the fill-level view (fill_level), written by hand in the shape uic
// produces: one grid in an inner widget with the sensor picture on top, the
// bar in the middle, the three limit boxes on its left and the distance and
// level read-outs on its right, the explanation across the bottom. Load the
// pictures (pexaInitPictures) before setupUi.
#ifndef UI_FILL_LEVEL_H
#define UI_FILL_LEVEL_H

#include <QtCore/QVariant>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLCDNumber>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include "bouncingdoublespinbox.h"

// Lays out a tank display on a grid of ten rows and seven columns, with the bar as the tall centre
// column and the inputs and read-outs beside it. setupUi fills the grid cell by cell and takes the
// repeated kinds of widget from the private static helpers, which create, name and set up a widget
// but leave placing it to setupUi. retranslateUi then supplies the texts, units included. The form
// computes nothing: the code that owns it moves the bar, writes the numbers and reads the limits
// through the public pointers.
QT_BEGIN_NAMESPACE

class Ui_fill_level
{
public:
    QVBoxLayout *verticalLayout;
    // Holds the whole grid; the outer layout contains nothing else, so hiding or resizing this
    // widget affects the complete display.
    QWidget *widget;
    QGridLayout *gridLayout;
    QLabel *label_6;
    QLabel *label;
    QLabel *label_7;
    bouncingDoubleSpinBox *doubleSpinBox_min;
    QProgressBar *progressBarFillLevel;
    QLabel *label_4;
    QLCDNumber *lcdNumber_FillLevelMeter;
    QLabel *label_unitRange;
    QSpacerItem *verticalSpacer;
    QLabel *label_2;
    QLabel *label_3;
    bouncingDoubleSpinBox *doubleSpinBox_critical;
    QLabel *label_5;
    QLCDNumber *lcdNumber_FillLevelPercentage;
    QLabel *label_unitPercentage;
    QLabel *label_8;
    QLabel *label_9;
    bouncingDoubleSpinBox *doubleSpinBox_max;
    QLabel *label_10;
    QSpacerItem *horizontalSpacer;
    QSpacerItem *horizontalSpacer_2;

    // Call once per widget and before using a pointer: the members have no initial value, and a
    // widget that already has a layout does not accept a second one.
    void setupUi(QWidget *fill_level)
    {
        if (fill_level->objectName().isEmpty())
            fill_level->setObjectName(QString::fromUtf8("fill_level"));
        fill_level->resize(760, 620);

        verticalLayout = new QVBoxLayout(fill_level);
        verticalLayout->setObjectName(QString::fromUtf8("verticalLayout"));
        widget = new QWidget(fill_level);
        widget->setObjectName(QString::fromUtf8("widget"));
        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        // Columns: outer spacer, captions, limit boxes, bar, read-outs, units, outer spacer.
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        // Spans rows 0 to 9. Together with its twin in column 6 it takes up spare width on both
        // sides, which keeps the display centred when the window grows.
        gridLayout->addItem(horizontalSpacer, 0, 0, 10, 1);
        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        gridLayout->addItem(horizontalSpacer_2, 0, 6, 10, 1);

        label_6 = new QLabel(widget);
        label_6->setObjectName(QString::fromUtf8("label_6"));
        // The picture is looked up here, once. If the resource is not registered yet the pixmap is
        // null and the label stays blank, even when the resource arrives later.
        label_6->setPixmap(QPixmap(QString::fromUtf8(":/pictures/pexa-sensor-small")));
        label_6->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        gridLayout->addWidget(label_6, 0, 3, 1, 1);

        // Each caption is two labels in neighbouring rows: the upper one sits at the bottom of its
        // cell, the lower one at the top of the next, so they read as one two-line text. The limit
        // box beside them spans both rows and is centred on the pair.
        label = captionLabel(widget, "label", Qt::AlignRight | Qt::AlignBottom);
        gridLayout->addWidget(label, 1, 1, 1, 1);
        label_7 = captionLabel(widget, "label_7", Qt::AlignRight | Qt::AlignTop);
        gridLayout->addWidget(label_7, 2, 1, 1, 1);
        doubleSpinBox_min = limitBox(widget, "doubleSpinBox_min", 35.0, 0.0);
        gridLayout->addWidget(doubleSpinBox_min, 1, 2, 2, 1);

        progressBarFillLevel = new QProgressBar(widget);
        progressBarFillLevel->setObjectName(QString::fromUtf8("progressBarFillLevel"));
        progressBarFillLevel->setMinimumSize(QSize(200, 320));
        progressBarFillLevel->setLayoutDirection(Qt::RightToLeft);
        progressBarFillLevel->setOrientation(Qt::Vertical);
        progressBarFillLevel->setMinimum(0);
        // A thousand steps make one step 0.1 % of the bar's height, so the initial value 4 fills
        // 0.4 %. Code that sets the bar has to scale to 0..1000, not to 0..100: 55.5 % is 555.
        progressBarFillLevel->setMaximum(1000);
        progressBarFillLevel->setValue(4);
        progressBarFillLevel->setTextVisible(false);
        // Rows 1 to 8, the same rows the three limit boxes and both read-outs use; a row added
        // among them needs this span raised too.
        gridLayout->addWidget(progressBarFillLevel, 1, 3, 8, 1);

        label_4 = new QLabel(widget);
        label_4->setObjectName(QString::fromUtf8("label_4"));
        label_4->setFont(pointSize(16));
        label_4->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        gridLayout->addWidget(label_4, 1, 4, 1, 2);
        lcdNumber_FillLevelMeter = readOut(widget, "lcdNumber_FillLevelMeter");
        gridLayout->addWidget(lcdNumber_FillLevelMeter, 2, 4, 1, 1);
        label_unitRange = new QLabel(widget);
        label_unitRange->setObjectName(QString::fromUtf8("label_unitRange"));
        label_unitRange->setFont(pointSize(20));
        label_unitRange->setTextFormat(Qt::PlainText);   // unit texts come from files too
        gridLayout->addWidget(label_unitRange, 2, 5, 1, 1);

        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        // Stretches row 3 and so pushes the upper limit away from the warning level below it.
        gridLayout->addItem(verticalSpacer, 3, 1, 1, 2);

        label_2 = captionLabel(widget, "label_2", Qt::AlignRight | Qt::AlignBottom);
        gridLayout->addWidget(label_2, 4, 1, 1, 1);
        label_3 = captionLabel(widget, "label_3", Qt::AlignRight | Qt::AlignTop);
        gridLayout->addWidget(label_3, 5, 1, 1, 1);
        // Starts at 3.0 within 0 to 35. Its tooltip counts this value from the tank bottom,
        // whereas the other two limits count from the sensor, so the numbers cannot be compared
        // directly.
        doubleSpinBox_critical = limitBox(widget, "doubleSpinBox_critical", 35.0, 3.0);
        gridLayout->addWidget(doubleSpinBox_critical, 4, 2, 2, 1);

        label_5 = new QLabel(widget);
        label_5->setObjectName(QString::fromUtf8("label_5"));
        label_5->setFont(pointSize(16));
        label_5->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        gridLayout->addWidget(label_5, 4, 4, 1, 2);
        lcdNumber_FillLevelPercentage = readOut(widget, "lcdNumber_FillLevelPercentage");
        gridLayout->addWidget(lcdNumber_FillLevelPercentage, 5, 4, 1, 1);
        label_unitPercentage = new QLabel(widget);
        label_unitPercentage->setObjectName(QString::fromUtf8("label_unitPercentage"));
        label_unitPercentage->setFont(pointSize(20));
        gridLayout->addWidget(label_unitPercentage, 5, 5, 1, 1);

        label_8 = captionLabel(widget, "label_8", Qt::AlignRight | Qt::AlignBottom);
        gridLayout->addWidget(label_8, 7, 1, 1, 1);
        label_9 = captionLabel(widget, "label_9", Qt::AlignRight | Qt::AlignTop);
        gridLayout->addWidget(label_9, 8, 1, 1, 1);
        // Starts at its own upper end, 40.0; the other two boxes stop at 35.0.
        doubleSpinBox_max = limitBox(widget, "doubleSpinBox_max", 40.0, 40.0);
        gridLayout->addWidget(doubleSpinBox_max, 7, 2, 2, 1);

        label_10 = new QLabel(widget);
        label_10->setObjectName(QString::fromUtf8("label_10"));
        label_10->setFont(pointSize(8));
        label_10->setWordWrap(true);
        label_10->setAlignment(Qt::AlignCenter);
        // Columns 1 to 5, leaving out the two spacer columns; with word wrap on, the long text
        // breaks inside this width.
        gridLayout->addWidget(label_10, 9, 1, 1, 5);
        verticalLayout->addWidget(widget);

        // Texts go in before the slots are connected, so setting them cannot reach a slot
        // connected by name.
        retranslateUi(fill_level);

        QMetaObject::connectSlotsByName(fill_level);
    } // setupUi

    // Can run again after a language change; it touches texts, tooltips and suffixes and leaves
    // the numbers in the boxes alone.
    void retranslateUi(QWidget *fill_level)
    {
        fill_level->setWindowTitle(tr("Form"));
        label_6->setToolTip(tr("Pexa-2340"));
        label->setText(tr("distance"));
        label_7->setText(tr("to tank"));
        doubleSpinBox_min->setToolTip(tr("distance beetween the Pexa-2340 and the maximum fill level"));
        doubleSpinBox_min->setSuffix(tr(" m"));
        label_4->setText(tr("Distance to liquid"));
        lcdNumber_FillLevelMeter->setToolTip(
            tr("distance measured by the Pexa-2340 (distance between Pexa-2340 and fluid surface)"));
        // Writes the metre unit on each call, so a caller showing another unit has to set it again
        // after a retranslation. The same goes for the " m" suffixes of the limit boxes.
        label_unitRange->setText(tr("[m]"));
        label_2->setText(tr("warning"));
        label_3->setText(tr("level"));
        doubleSpinBox_critical->setToolTip(tr("warning level referes to the bottom of the tank; below warning level "
                                              "the color of the fluid is changing"));
        doubleSpinBox_critical->setSuffix(tr(" m"));
        label_5->setText(tr("Fill level"));
        lcdNumber_FillLevelPercentage->setToolTip(tr("fill level in percentage "));
        label_unitPercentage->setText(tr("[%]"));
        label_8->setText(tr("distance to"));
        label_9->setText(tr("tank bottom"));
        doubleSpinBox_max->setToolTip(tr("distance between the Pexa-2340 and the minimum fill level (tank bottom)"));
        doubleSpinBox_max->setSuffix(tr(" m"));
        label_10->setText(tr("The plotted measurement values regards to the Output 1 targets. If no targetfilter at "
                             "Output 1 selected, the range with highest amplitude is used."));
    } // retranslateUi

private:
    // The form is no QObject and has no tr of its own. The context "fill_level" is part of the
    // lookup key: with another one the translations are not found and the English source text is
    // shown.
    static QString tr(const char *text)
    {
        return QCoreApplication::translate("fill_level", text);
    }

    static QFont pointSize(int size)
    {
        QFont font;
        font.setPointSize(size);
        return font;
    }

    static QLabel *captionLabel(QWidget *parent, const char *name, Qt::Alignment alignment)
    {
        // The parent owns the label, and the caller keeps just the pointer; the same holds for the
        // other helpers.
        auto *label = new QLabel(parent);
        label->setObjectName(QString::fromUtf8(name));
        label->setAlignment(alignment);
        return label;
    }

    // A limit distance: 1 decimal, right-aligned, 0 to maximum.
    static bouncingDoubleSpinBox *limitBox(QWidget *parent, const char *name, double maximum, double value)
    {
        auto *box = new bouncingDoubleSpinBox(parent);
        box->setObjectName(QString::fromUtf8(name));
        // AlignTrailing is the same flag bit as AlignRight in Qt, so these flags mean
        // right-aligned and vertically centred.
        box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
        // Decimals come first because a double spin box rounds its range and value to them; the
        // range comes before the value because the value is clamped to it.
        box->setDecimals(1);
        box->setMinimum(0.0);
        box->setMaximum(maximum);
        box->setValue(value);
        return box;
    }

    static QLCDNumber *readOut(QWidget *parent, const char *name)
    {
        auto *lcd = new QLCDNumber(parent);
        lcd->setObjectName(QString::fromUtf8(name));
        lcd->setMinimumSize(QSize(160, 60));
        // Six positions, and the decimal point takes one of its own in the default style: 100.00
        // just fits, 1000.00 does not.
        lcd->setDigitCount(6);
        lcd->setSegmentStyle(QLCDNumber::Flat);
        return lcd;
    }
};

namespace Ui {
class fill_level : public Ui_fill_level
{
};
} // namespace Ui

QT_END_NAMESPACE

#endif // UI_FILL_LEVEL_H
