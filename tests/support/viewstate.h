// What a view shows, as text for comparing two views fed the same records:
// every graph's points and the axis ranges of each plot, every LCD read-out;
// and a signal recorder's log, one line a signal.
#ifndef VIEWSTATE_H
#define VIEWSTATE_H

#include <QStringList>

class QWidget;
class SignalRecorder;

namespace viewstate {

QStringList plotsAndReadOuts(const QWidget &view);
QStringList emitted(const SignalRecorder &recorder);

} // namespace viewstate

#endif // VIEWSTATE_H
