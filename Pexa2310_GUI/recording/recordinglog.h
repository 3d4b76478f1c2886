// Logging category of recording, playback and parameter files: debug texts of
// the recorder and the playback engine go here, never to the user.
#ifndef RECORDINGLOG_H
#define RECORDINGLOG_H

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcRecording)

#endif // RECORDINGLOG_H
