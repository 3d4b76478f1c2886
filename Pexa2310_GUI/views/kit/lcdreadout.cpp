// Read-outs widened to their numbers (see lcdreadout.h).
#include "lcdreadout.h"

#include <QLCDNumber>
#include <QString>

#include <algorithm>

namespace viewkit {

namespace {

void widenFor(QLCDNumber *lcd, const QString &text)
{
    const int needed = lcdPositions(lcd, text);
    if (needed > lcd->digitCount())
        lcd->setDigitCount(needed);
}

} // namespace

int lcdPositions(const QLCDNumber *lcd, const QString &text)
{
    if (!lcd->smallDecimalPoint())
        return text.size();
    return text.size() - text.count(QLatin1Char('.'));
}

void showFixed(QLCDNumber *lcd, double value, int decimals)
{
    const QString text = QString::number(value, 'f', decimals);
    widenFor(lcd, text);
    lcd->display(text);
}

void showNumber(QLCDNumber *lcd, double value)
{
    // Room for one decimal: with exactly the whole part's width Qt can still
    // round into an exponent (99999.7 on six digits shows "1 E05").
    widenFor(lcd, QString::number(value, 'f', 1));
    lcd->display(value);
}

void matchDigitCounts(std::initializer_list<QLCDNumber *> readOuts)
{
    int widest = 0;
    for (const QLCDNumber *lcd : readOuts)
        widest = std::max(widest, lcd->digitCount());
    for (QLCDNumber *lcd : readOuts)
        lcd->setDigitCount(widest);
}

} // namespace viewkit
