// Spin-box widths for the hand-written forms. A layout never makes a widget
// narrower than its minimum width, and the toolkit's own minimum for a spin
// box leaves out its suffix; so a form gives each box the width that shows
// the widest text it can hold, in any unit, whole.
#ifndef SPINBOXWIDTH_H
#define SPINBOXWIDTH_H

#include <QtCore/QString>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

#include <algorithm>

// The width at which box shows text (prefix and suffix included) whole in
// its font, sized as the toolkit sizes a spin box: the text and a space, two
// pixels for the cursor, then the frame and buttons of the box's style.
// Never below atLeast.
inline int spinBoxWidthFor(const QAbstractSpinBox *box, const QString &text, int atLeast = 0)
{
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.buttonSymbols = box->buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    if (box->buttonSymbols() != QAbstractSpinBox::NoButtons)
        option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QFontMetrics metrics(box->font());
    const QSize content(metrics.horizontalAdvance(text + QLatin1Char(' ')) + 2, metrics.height());
    return std::max(atLeast, box->style()->sizeFromContents(QStyle::CT_SpinBox, &option, content, box).width());
}

#endif // SPINBOXWIDTH_H
