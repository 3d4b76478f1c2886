// The recorder's questions answered through the dialog seam (real Qt dialogs
// in the program, scripted ones in tests). The program calls install() once
// at start-up, before the first recording or parameter file.
#ifndef SEAMRECORDERPROMPTS_H
#define SEAMRECORDERPROMPTS_H

#include "recorderprompts.h"

class SeamRecorderPrompts : public RecorderPrompts
{
public:
    QString saveFileName(QObject *context, const QString &caption, const QString &proposed,
                         const QString &filter, const QString &defaultSuffix) override;
    void critical(QObject *context, const QString &title, const QString &text,
                  const QString &informativeText) override;
    void information(QObject *context, const QString &title, const QString &text,
                     const QString &informativeText) override;

    // Installs one process-wide instance.
    static void install();
};

#endif // SEAMRECORDERPROMPTS_H
