// Test access to the firmware window's internals (a friend of FirmwareUpdate):
// the file check, the bootloader query and the first-stage rules, the stored
// firmware path, the query's poll timing, the loader thread of a run and the
// flashing and finished flags. GUI thread only.
#ifndef FIRMWAREUPDATETESTACCESS_H
#define FIRMWAREUPDATETESTACCESS_H

#include "firmwareupdate.h"

class FirmwareUpdateTestAccess
{
public:
    using W = FirmwareUpdate;

    static int checkFirmwareFileVersion(W *w, QString &message) { return w->checkFirmwareFileVersion(message); }
    static int requestBootloaderVersion(W *w, QString &message) { return w->requestBootloaderVersion(message); }
    static int parseBootloaderVersion(W *w, QString &message, bootloaderInfo_t &info, const QByteArray &answer)
    {
        return w->parseBootloaderVersion(message, info, answer);
    }
    static int checkFirstStageSupport(W *w, QString &message, const bootloaderInfo_t &info)
    {
        return w->checkFirstStageSupport(message, info);
    }

    static QString firmwarePath(const W *w) { return w->m_firmwarePath; }
    static void setFirmwarePath(W *w, const QString &path) { w->m_firmwarePath = path; }
    static void setBootloaderTiming(W *w, const BootloaderPollTiming &timing) { w->m_bootloaderTiming = timing; }
    static firmwareUpdateThread *loaderThread(const W *w) { return w->m_loaderThread; }
    static bool flashing(const W *w) { return w->m_flashing; }
    static bool finished(const W *w) { return w->m_finished; }
};

#endif // FIRMWAREUPDATETESTACCESS_H
