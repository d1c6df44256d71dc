#include "engine/lfo/PerSampleLfo.h"

#include <algorithm>

#include "engine/dsp/VectorMaths.h"

void PerSampleLfo::fill (float* swings, int n) noexcept
{
    if (! active || shape != lfoWave::raisedCosineShape)
    {
        for (int i = 0; i < n; ++i)
            swings[i] = next();
        return;
    }

    constexpr int stretch = 64;
    float depths[stretch], cosines[stretch];
    // The depth ramp advances in a local copy, which stays in registers.
    auto ramp = depth;
    for (int start = 0; start < n; start += stretch)
    {
        const int m = std::min (stretch, n - start);
        float* arguments = swings + start;
        for (int i = 0; i < m; ++i)
        {
            depths[i] = ramp.getNextValue();
            const float phase = endPhase - static_cast<float> (remaining--) * step;
            arguments[i] = lfoWave::twoPi * lfoWave::wrap (phase + offset);
        }
        VectorMaths::cosines (arguments, cosines, m);
        for (int i = 0; i < m; ++i)
            swings[start + i] = depths[i] <= minDepth ? 0.0f : (lfoWave::raisedCosine (cosines[i]) - 0.5f) * scale * depths[i];
    }
    depth = ramp;
}
