#include "engine/dsp/VectorTanh.h"
#include "engine/dsp/CpuFeatures.h"

namespace
{
// Read at start-up, so the audio thread's first call finds it settled; a call before that (from
// another file's start-up) takes the narrow path, which gives the same bits.
const bool wide = hasAvx2();
} // namespace

namespace VectorTanh
{
bool wideAvailable() noexcept { return hasAvx2(); }

void inPlace (float* data, int n) noexcept
{
    if (wide)
        inPlaceWide (data, n);
    else
        inPlaceNarrow (data, n);
}
} // namespace VectorTanh
