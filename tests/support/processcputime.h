// The CPU time the whole test process (or the calling thread) has used, for
// tests that show a wait is a wait and not a busy loop, and for benchmarks.
#ifndef PROCESSCPUTIME_H
#define PROCESSCPUTIME_H

#include <ctime>

inline double processCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double threadCpuMs()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

#endif // PROCESSCPUTIME_H
