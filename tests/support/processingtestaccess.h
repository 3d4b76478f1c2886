// Test access to the processing object's product, channel and threshold
// alpha (a friend of Pexa2310_Thread_Processing), read under the lock that
// guards them. Any thread.
#ifndef PROCESSINGTESTACCESS_H
#define PROCESSINGTESTACCESS_H

#include "pexa2310_thread_processing.h"

#include <mutex>
#include <optional>

class Pexa2310_Thread_ProcessingTestAccess
{
public:
    using P = Pexa2310_Thread_Processing;

    static int productCode(const P *p) { return p->m_productCode.load(); }
    static int channel(const P *p) { return p->m_channel.load(); }
    static float thresholdAlpha_dB(P *p)
    {
        std::lock_guard<std::mutex> locker(p->m_parameterLock);
        return p->m_thresholdAlpha_dB;
    }
    // The factor kept for the library, empty until set.
    static std::optional<float> thresholdAlphaFactor(P *p)
    {
        std::lock_guard<std::mutex> locker(p->m_parameterLock);
        return p->m_settings.alpha;
    }
};

#endif // PROCESSINGTESTACCESS_H
