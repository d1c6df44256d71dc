#pragma once

// Whether this processor, and the system's saving of its registers, has AVX2.
inline bool hasAvx2() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx2") != 0;
}
