#pragma once

// Whether this processor, and the system's saving of its registers, has AVX2.
inline bool hasAvx2() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx2") != 0;
}

// Read once at start-up, so the audio thread's first call finds it settled. A caller that runs
// before that (from another file's start-up) sees false and takes the narrow path, which every
// user of it keeps giving the same result.
inline const bool processorHasAvx2 = hasAvx2();
