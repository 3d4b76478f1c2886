// Moving a finished recording's files without losing them: a rename where
// the file system allows it, otherwise a copy whose every write, flush and
// close is checked before the source goes. Used by the recorder.
#ifndef FILEMOVE_H
#define FILEMOVE_H

#include <QString>

// Moves from to to and never overwrites: a file of the new name keeps its
// name and place. On any failure (reason says why) from stays as it was and
// nothing is left at to.
bool moveFileChecked(const QString &from, const QString &to, QString *reason);

#endif // FILEMOVE_H
