#pragma once

#include <ctime>

#if defined(_WIN32)
    #include <windows.h>
#endif

// The CPU time the calling thread has used, in seconds: beside the wall time it leaves out what
// other programs on a loaded machine take from the thread. Where the system keeps no per-thread
// clock it falls back to the process's CPU time.
inline double threadCpuSeconds() noexcept
{
#if defined(_WIN32)
    FILETIME created {}, exited {}, kernel {}, user {};
    if (GetThreadTimes (GetCurrentThread(), &created, &exited, &kernel, &user) == 0)
        return 0.0;
    const auto ticks = [] (FILETIME f) { return (static_cast<unsigned long long> (f.dwHighDateTime) << 32) | f.dwLowDateTime; };
    constexpr double secondsPerTick = 1.0e-7;
    return static_cast<double> (ticks (kernel) + ticks (user)) * secondsPerTick;
#elif defined(CLOCK_THREAD_CPUTIME_ID)
    timespec t {};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double> (t.tv_sec) + static_cast<double> (t.tv_nsec) * 1.0e-9;
#else
    return static_cast<double> (std::clock()) / CLOCKS_PER_SEC;
#endif
}
