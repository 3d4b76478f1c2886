// Logging category of recording, playback and parameter files: debug texts of
// the recorder and the playback engine go here, never to the user; they are
// off unless QT_LOGGING_RULES turns them on (README, "Debug output").
#ifndef RECORDINGLOG_H
#define RECORDINGLOG_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRecording)

#endif // RECORDINGLOG_H
