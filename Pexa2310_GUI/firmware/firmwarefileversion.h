// The version a firmware file carries in its name ("Pexa-8630_v0.412.hex"),
// read by the window's file check and by the first-stage rules alike.
#ifndef FIRMWAREFILEVERSION_H
#define FIRMWAREFILEVERSION_H

#include <QString>

// The text after the first "_v" of the file's name (its folders are not
// looked at), at most four characters, read as a decimal number: "0.412"
// gives 0.41, "3.0001" gives 3.0. 0 when the name has no "_v" or the text is
// not a finite number.
double firmwareFileVersion(const QString &path);

#endif // FIRMWAREFILEVERSION_H
