#include "engine/dsp/VectorTanh.h"

namespace
{
bool detectWide() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx2");
}

// Read at start-up, so the audio thread's first call finds it settled; a call before that (from
// another file's start-up) takes the narrow path, which gives the same bits.
const bool wide = detectWide();
} // namespace

namespace VectorTanh
{
bool wideAvailable() noexcept { return detectWide(); }

void inPlace (float* data, int n) noexcept
{
    if (wide)
        inPlaceWide (data, n);
    else
        inPlaceNarrow (data, n);
}
} // namespace VectorTanh
