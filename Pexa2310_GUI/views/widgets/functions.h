// Small shared helpers of the display widgets: the scale a meter draws
// (eight equal, readable steps fitted around the range it is given) and the
// text of one of its nine scale labels. Pure functions, so the gauge's
// numbers can be checked without drawing it.
#ifndef FUNCTIONS_H
#define FUNCTIONS_H

#include <QString>

// The scale drawn for a range: minimum .. maximum in eight steps of step.
struct MeterScale {
    double minimum = 0.0;
    double maximum = 0.0;
    double step = 0.0;
};

// Fits a scale to minimum .. maximum (maximum must be greater; both finite):
// a base increment of 5 divided by ten until eight of them fit the span, a
// step made of base increments that covers the span in eight, an upper end
// that is a multiple of the step (for ranges below 0 starting from the
// minimum less its remainder by 8, taken in single precision), widened until
// the minimum is inside, then moved up by whole steps while the minimum
// stays inside. 0..240 gives 0..240 (step 30), 0..250 gives 0..280 (35),
// -50..-10 gives -58..22 (10). A range that breaks the precondition asserts
// and comes back as given, with step 0.
MeterScale fitMeterScale(double minimum, double maximum);

// Label i (0 .. 8) of the scale minimum .. maximum: the value at i eighths,
// 'g' with 6 significant digits; within 1e-6 of zero it reads "0".
QString meterLabel(double minimum, double maximum, int i);

#endif // FUNCTIONS_H
