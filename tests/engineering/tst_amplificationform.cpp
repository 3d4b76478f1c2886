// The amplification dialog's form: the widgets in creation order with their
// grid cells, ranges, start values and texts, the spacers, the dialog's
// size, title and icon, the slots in the order of the meta-object, and
// pictures of the dialog (as built and after a read-back) saved under
// <build>/renders for the developer to look at.
#include <QtTest>

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLCDNumber>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

#include <qcustomplot.h>

#include "amplificationdialog.h"
#include "qtwarningguard.h"
#include "rendersupport.h"

namespace {

// Object names of the widgets that sit directly under the dialog, in the order they are expected
// among its children. The list fixes both the order and the number, so a widget that is added,
// dropped or created at another place must be moved here as well.
const char *const creationOrder[] = {
    "label_3", "label", "pushButton_saveAmplification", "sliderManualAmplification", "labelSliderAmplification",
    "lcdDB", "label_4", "lcdLinear", "label_2", "line", "amplificationPlot", "label_5",
    "checkBoxAutomaticAmplification", "label_6", "label_7", "label_8", "label_9", "label_10",
    "spinBoxLowerDecrement", "spinBoxLowerIncrement", "spinBoxOffset", "spinBoxUpperIncrement",
    "spinBoxUpperDecrement",
};

// The grid and cell of a widget: layout name, row, column, row span, column span.
QString cellOf(QWidget *dialog, QWidget *w)
{
    for (QGridLayout *grid : dialog->findChildren<QGridLayout *>()) {
        const int index = grid->indexOf(w);
        // indexOf() returns -1 for a widget the grid does not hold, and getItemPosition() needs a
        // valid index.
        if (index < 0)
            continue;
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return QStringLiteral("%1 %2,%3 %4x%5").arg(grid->objectName()).arg(row).arg(column).arg(rowSpan).arg(columnSpan);
    }
    return QStringLiteral("none");
}

// "row,column h" (40 x 20, expanding across) or "v" (20 x 40, expanding down) of every spacer in grid, in cell order.
QStringList spacersOf(QGridLayout *grid)
{
    QStringList out;
    for (int i = 0; i < grid->count(); ++i) {
        QSpacerItem *s = grid->itemAt(i)->spacerItem();
        // spacerItem() is null for items that hold a widget or a nested layout.
        if (!s)
            continue;
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        const QSizePolicy p = s->sizePolicy();
        const bool horizontal = p.horizontalPolicy() == QSizePolicy::Expanding
            && p.verticalPolicy() == QSizePolicy::Minimum && s->sizeHint() == QSize(40, 20);
        const bool vertical = p.horizontalPolicy() == QSizePolicy::Minimum
            && p.verticalPolicy() == QSizePolicy::Expanding && s->sizeHint() == QSize(20, 40);
        out << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(horizontal ? "h" : vertical ? "v" : "?");
    }
    // The sort compares text, not numbers: "3,10 h" comes before "3,2 h". An expected list has to
    // be sorted the same way before it is compared with this one.
    out.sort();
    return out;
}

// Pixels of image close to colour (each channel within 40).
int pixelsNear(const QImage &image, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    return n;
}

} // namespace

// Qt Test runs the private slots as tests. Each test builds its own dialog, so changes to widget
// values in one cannot reach the next; only the warning guard lives across all of them.
class tst_amplificationform : public QObject
{
    Q_OBJECT

    QtWarningGuard m_guard;

private slots:
    // Qt Test calls this after every test function, and for widgets() after every data row.
    // Anything the guard reports then fails the test that has just run, even if its own checks
    // passed.
    void cleanup() { QCOMPARE(m_guard.caught(), QStringList()); }

    void dialog()
    {
        amplificationDialog d(nullptr);
        QCOMPARE(d.objectName(), QStringLiteral("amplificationDialog"));
        QCOMPARE(d.size(), QSize(604, 487));
        QCOMPARE(d.windowTitle(), QStringLiteral("Amplification"));
        QVERIFY(!d.windowIcon().isNull());
        QVERIFY(d.isWindow());
        QVERIFY(!d.parent());
        // Building the dialog must not show it; that is left to the caller.
        QVERIFY(d.isHidden());

        auto *top = qobject_cast<QVBoxLayout *>(d.layout());
        // The cast gives null for any other kind of layout, and the check ends the test before top
        // is used.
        QVERIFY(top);
        QCOMPARE(top->objectName(), QStringLiteral("verticalLayout"));
        QCOMPARE(top->count(), 3);
        QCOMPARE(top->itemAt(0)->layout()->objectName(), QStringLiteral("gridLayout"));
        QCOMPARE(top->itemAt(1)->widget()->objectName(), QStringLiteral("line"));
        QCOMPARE(top->itemAt(2)->layout()->objectName(), QStringLiteral("gridLayout_2"));
    }

    // The search of the dialog's children meets the widgets in creation order.
    void creationOrder()
    {
        amplificationDialog d(nullptr);
        QStringList found;
        // Only direct children are wanted: spin boxes and the like have inner widgets of their
        // own, which a recursive search would add to the list.
        for (QWidget *w : d.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            found << w->objectName();
        QStringList expected;
        // The leading :: is needed because inside the class the plain name means this test
        // function, not the array.
        for (const char *name : ::creationOrder)
            expected << QString::fromLatin1(name);
        QCOMPARE(found, expected);
        // Every widget of the form belongs to the dialog itself.
        QCOMPARE(d.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), expected.size());
    }

    // One row per widget of the form, with the widget's name also serving as the row's tag. The
    // cell column uses the format that cellOf() returns.
    void widgets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, const char *kind, const char *cell, const char *text) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(kind) << QString::fromLatin1(cell)
                                << QString::fromUtf8(text);
        };
        row("label_3", "QLabel", "gridLayout 0,0 1x11", "Manual Amplification");
        row("label", "QLabel", "gridLayout 2,0 1x1", "0");
        row("sliderManualAmplification", "QSlider", "gridLayout 2,1 1x1", "");
        row("labelSliderAmplification", "QLabel", "gridLayout 2,2 1x1", "255 (actual: 0)");
        row("lcdLinear", "QLCDNumber", "gridLayout 2,4 1x1", "");
        row("label_2", "QLabel", "gridLayout 2,5 1x1", "factor");
        row("lcdDB", "QLCDNumber", "gridLayout 2,7 1x1", "");
        row("label_4", "QLabel", "gridLayout 2,8 1x1", "dB");
        row("pushButton_saveAmplification", "QPushButton", "gridLayout 2,10 1x1", "Write all Params\nto EEProm");
        // The separator line is an item of the outer vertical layout, between the two grids, so
        // cellOf() finds no grid for it.
        row("line", "QFrame", "none", "");
        row("checkBoxAutomaticAmplification", "QCheckBox", "gridLayout_2 0,0 1x2", "Activate");
        row("label_5", "QLabel", "gridLayout_2 0,2 1x1", "Automatic Amplification");
        row("label_6", "QLabel", "gridLayout_2 2,0 1x2", "Upper decrement limit");
        // The plot spans 15 rows beside the column of labels and spin boxes.
        row("amplificationPlot", "QCustomPlot", "gridLayout_2 2,2 15x1", "");
        row("spinBoxUpperDecrement", "QSpinBox", "gridLayout_2 3,0 1x2", "");
        row("label_7", "QLabel", "gridLayout_2 5,0 1x2", "Upper increment limit");
        row("spinBoxUpperIncrement", "QSpinBox", "gridLayout_2 6,0 1x2", "");
        row("label_10", "QLabel", "gridLayout_2 8,0 1x2", "Offset");
        row("spinBoxOffset", "QSpinBox", "gridLayout_2 9,0 1x2", "");
        row("label_8", "QLabel", "gridLayout_2 11,0 1x2", "Lower increment limit");
        row("spinBoxLowerIncrement", "QSpinBox", "gridLayout_2 12,0 1x2", "");
        row("label_9", "QLabel", "gridLayout_2 15,0 1x2", "Lower decrement limit");
        row("spinBoxLowerDecrement", "QSpinBox", "gridLayout_2 16,0 1x2", "");
    }

    void widgets()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, cell);
        QFETCH(QString, text);
        amplificationDialog d(nullptr);
        QWidget *w = d.findChild<QWidget *>(name);
        QVERIFY(w);
        // The class name must match exactly, so a widget replaced by a subclass with its own
        // meta-object fails here although a cast would accept it.
        QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
        QCOMPARE(cellOf(&d, w), cell);
        // Text is compared only for labels and buttons, the latter covering both the push button
        // and the check box. For the other widgets the text column is empty and not looked at.
        if (auto *label = qobject_cast<QLabel *>(w)) {
            QCOMPARE(label->text(), text);
            // The automatic part centres its labels, and so do the titles.
            if (cell.startsWith(QLatin1String("gridLayout_2")) || name == QLatin1String("label_3"))
                QCOMPARE(label->alignment(), Qt::AlignCenter);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            QCOMPARE(button->text(), text);
        }
        QVERIFY(w->isEnabled());
    }

    void settings()
    {
        amplificationDialog d(nullptr);
        auto *slider = d.findChild<QSlider *>(QStringLiteral("sliderManualAmplification"));
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 255);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->tickPosition(), QSlider::NoTicks);

        struct Box {
            const char *name;
            int minimum, maximum, value;
        };
        // The quarters of 0 .. 4095, starting at 20, 40, 60 and 80 % of it.
        const Box boxes[] = {{"spinBoxLowerDecrement", 0, 1023, 819},
                             {"spinBoxLowerIncrement", 1024, 2047, 1638},
                             {"spinBoxUpperIncrement", 2048, 3071, 2457},
                             {"spinBoxUpperDecrement", 3072, 4095, 3276},
                             {"spinBoxOffset", 1, 20, 1}};
        // The four limit ranges adjoin without overlapping, for example 0 to 1023 and then 1024 to
        // 2047. Whatever the user enters, the limits therefore stay in ascending order: lower
        // decrement, lower increment, upper increment, upper decrement. The start values are 819,
        // 1638, 2457 and 3276, each inside its own range. The offset stands apart from this
        // scheme.
        for (const Box &b : boxes) {
            auto *box = d.findChild<QSpinBox *>(QString::fromLatin1(b.name));
            QVERIFY(box);
            QCOMPARE(box->minimum(), b.minimum);
            QCOMPARE(box->maximum(), b.maximum);
            QCOMPARE(box->value(), b.value);
        }
        QVERIFY(!d.findChild<QCheckBox *>(QStringLiteral("checkBoxAutomaticAmplification"))->isChecked());

        for (const char *name : {"lcdLinear", "lcdDB"}) {
            auto *lcd = d.findChild<QLCDNumber *>(QString::fromLatin1(name));
            QCOMPARE(lcd->segmentStyle(), QLCDNumber::Flat);
            QVERIFY(lcd->isEnabled());
        }
        auto *line = d.findChild<QFrame *>(QStringLiteral("line"));
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);

        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label_3"))->font().pointSize(), 12);
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label_5"))->font().pointSize(), 12);
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label_4"))->font().pointSize(), 8);
        // AlignTrailing has the same value as AlignRight in Qt, so it adds no further bit to the
        // comparison.
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("label"))->alignment(),
                 Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    }

    void spacers()
    {
        amplificationDialog d(nullptr);
        QStringList manual;
        // All spacers of the manual part lie in row 3, below the widgets of row 2. Columns 5 and
        // 8, which hold the "factor" and "dB" labels, have none.
        for (int column : {0, 1, 2, 3, 4, 6, 7, 9, 10})
            manual << QStringLiteral("3,%1 h").arg(column);
        manual.sort();
        QCOMPARE(spacersOf(d.findChild<QGridLayout *>(QStringLiteral("gridLayout"))), manual);
        // The vertical spacers separate the groups of label and spin box in the left columns. The
        // two in column 2 lie above the plot (row 1) and below it (row 17).
        QStringList automatic{"1,2 v", "4,1 v", "7,1 v", "10,1 v", "14,1 v", "17,2 h"};
        automatic.sort();
        QCOMPARE(spacersOf(d.findChild<QGridLayout *>(QStringLiteral("gridLayout_2"))), automatic);
    }

    void slotsInMetaObjectOrder()
    {
        const QMetaObject &m = amplificationDialog::staticMetaObject;
        QStringList slotNames;
        QStringList signalNames;
        // Starting at methodOffset() skips the methods inherited from the base classes, so only
        // those the dialog declares itself are listed, whatever their access level.
        for (int i = m.methodOffset(); i < m.methodCount(); ++i) {
            const QMetaMethod method = m.method(i);
            if (method.methodType() == QMetaMethod::Slot)
                slotNames << QString::fromLatin1(method.methodSignature());
            else if (method.methodType() == QMetaMethod::Signal)
                signalNames << QString::fromLatin1(method.methodSignature());
        }
        // The dialog declares no signals of its own.
        QCOMPARE(signalNames, QStringList());
        // The order of this list is part of the check. The names starting with on_ follow the
        // pattern that Qt's connectSlotsByName() looks for, object name and then signal, so
        // renaming a widget means renaming its slot too.
        QStringList expected{"slotAutomaticAmplification(quint16,quint16,quint16,quint16,quint16,quint16)",
                              "slotCalPotis(qint16)", "slotAmplification(float,float)",
                              "slotCommandFailed(QByteArray)", "slotValueChanged()", "slotRefreshPlot()",
                              "slotSaveAmplification()", "on_checkBoxAutomaticAmplification_toggled(bool)",
                              "on_spinBoxUpperDecrement_valueChanged(int)",
                              "on_spinBoxUpperIncrement_valueChanged(int)", "on_spinBoxOffset_valueChanged(int)",
                              "on_spinBoxLowerIncrement_valueChanged(int)",
                              "on_spinBoxLowerDecrement_valueChanged(int)",
                              "on_sliderManualAmplification_valueChanged(int)"};
        // After the replacement the second entry, for example, reads "slotCalPotis(short)".
        for (QString &name : expected)   // moc writes the typedefs' own types
            name.replace(QLatin1String("quint16"), QLatin1String("ushort")).replace(QLatin1String("qint16"), QLatin1String("short"));
        QCOMPARE(slotNames, expected);
    }

    // The developer looks at these: the dialog as built, and after the
    // sensor's values came back (limits moved, slider at 128, switch on).
    void pictures()
    {
        amplificationDialog d(nullptr);
        d.show();
        // The first picture is taken only once the window system has exposed the window; a timeout
        // fails the test.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY(!rendersupport::saveGrab(d, QStringLiteral("amplificationdialog_built")).isEmpty());

        d.slotAmplification(26.0f, 53.0f);
        // Each limit falls within the range of one spin box: 600 in 0 to 1023, 3700 in 3072 to
        // 4095, 1300 in 1024 to 2047 and 2800 in 2048 to 3071. The final 5 fits the offset's 1 to
        // 20. A value outside its range would be clamped by the spin box.
        d.slotAutomaticAmplification(1, 600, 3700, 1300, 2800, 5);
        d.slotCalPotis(128);
        d.slotRefreshPlot();
        d.layout()->activate();   // the longer label text, as the event loop would lay it out
        const QImage image = d.grab().toImage();
        QVERIFY(!rendersupport::savePng(image, QStringLiteral("amplificationdialog_readback")).isEmpty());
        // The label starts as "255 (actual: 0)", so the changed number shows that the value passed
        // to slotCalPotis() has reached it.
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("labelSliderAmplification"))->text(),
                 QStringLiteral("255 (actual: 128)"));

        // The plot paints the three signals: green, orange and red pixels.
        auto *plot = d.findChild<QCustomPlot *>(QStringLiteral("amplificationPlot"));
        // The plot is grabbed alone so that coloured pixels elsewhere in the dialog cannot add to
        // the counts. More than 100 matching pixels are required for each colour, so a few stray
        // ones are not enough.
        const QImage plotImage = plot->grab().toImage();
        QVERIFY(pixelsNear(plotImage, Qt::red) > 100);
        QVERIFY(pixelsNear(plotImage, QColor(255, 140, 0)) > 100);
        QVERIFY(pixelsNear(plotImage, Qt::green) > 100);
    }
};

// The macro creates the application object before the test object, as widgets cannot be built
// without it. The include after it brings in the meta-object code, which is needed because the
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(tst_amplificationform)
#include "tst_amplificationform.moc"
