// Numbers on QLCDNumber read-outs without losing digits. A QLCDNumber shows
// only the rightmost characters of a text longer than its digit count, and
// turns a double it cannot fit into an exponent or keeps the old number; so
// these widen the read-out first when a number needs more positions. A
// read-out never narrows again, so its size stays put once it has grown.
#ifndef LCDREADOUT_H
#define LCDREADOUT_H

#include <initializer_list>

class QLCDNumber;
class QString;

namespace viewkit {

// Positions the text takes on the read-out: one per character, none for a
// decimal point that the read-out draws small.
int lcdPositions(const QLCDNumber *lcd, const QString &text);

// value in fixed-point notation with the given decimals.
void showFixed(QLCDNumber *lcd, double value, int decimals);

// value as QLCDNumber::display(double) shows it (it drops decimals to fit);
// widened so that the sign, the whole part and one decimal always fit.
void showNumber(QLCDNumber *lcd, double value);

// Read-outs of one quantity side by side: all take the largest digit count
// among them, so that their digits keep one size.
void matchDigitCounts(std::initializer_list<QLCDNumber *> readOuts);

} // namespace viewkit

#endif // LCDREADOUT_H
