// commandName: the human-readable name of a request frame, read from its
// function code and sub-code. Used by the command queue's give-up rule and
// shown by the engineering and PLL windows.
#ifndef COMMANDNAME_H
#define COMMANDNAME_H

#include <QByteArray>
#include <QString>

// Never fails: "no command" for an empty frame, "NO SD2 command" for another
// frame kind, "Unknown Subfunction code" for a key without a name (or a frame
// too short to hold its key), "Only commands are implemented up to now" for a
// function code without a table.
QString commandName(const QByteArray &frame);

#endif // COMMANDNAME_H
