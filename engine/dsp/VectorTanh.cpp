#include "engine/dsp/VectorTanh.h"
#include "engine/dsp/CpuFeatures.h"

namespace VectorTanh
{
bool wideAvailable() noexcept { return hasAvx2(); }

void inPlace (float* data, int n) noexcept
{
    if (processorHasAvx2)
        inPlaceWide (data, n);
    else
        inPlaceNarrow (data, n);
}
} // namespace VectorTanh
