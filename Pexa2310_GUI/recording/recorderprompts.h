// The questions the recorder asks the user (save dialogs, error boxes), kept
// behind an interface so that the recorder needs no widgets: the program
// installs the dialog-seam implementation (SeamRecorderPrompts, library
// pexa_recording_ui) at start-up. Without one every question counts as
// cancelled and the recorder logs where its files are.
#ifndef RECORDERPROMPTS_H
#define RECORDERPROMPTS_H

#include <QString>

class QObject;

class RecorderPrompts
{
public:
    virtual ~RecorderPrompts() = default;

    // A save dialog; proposed is preselected (a bare name or a full path).
    // Returns the chosen path, empty when cancelled.
    virtual QString saveFileName(QObject *context, const QString &caption, const QString &proposed,
                                 const QString &filter, const QString &defaultSuffix) = 0;
    // A message box with the critical icon.
    virtual void critical(QObject *context, const QString &title, const QString &text,
                          const QString &informativeText) = 0;
    // A message box with the information icon.
    virtual void information(QObject *context, const QString &title, const QString &text,
                             const QString &informativeText) = 0;

    // The prompts in force, nullptr when none is installed.
    static RecorderPrompts *installed();
    // Installs prompts (not owned); nullptr removes them.
    static void install(RecorderPrompts *prompts);
};

#endif // RECORDERPROMPTS_H
