/*
 * Turns each sample's cut-off into a filter tuning: the cut-off is scaled to radians, tangents are
 * taken in vector batches, and each tangent is paired with that sample's resonance.
 */
#include "engine/dsp/TptTunings.h"

#include <algorithm>

#include "engine/dsp/VectorMaths.h"

void makeTptTunings (const float* cutoffsHz, const float* resonances, int n, double sampleRate,
                     TptTuning* out) noexcept
{
    constexpr int stretch = 64;
    const double perHz = TptTuning::radiansPerHz (sampleRate);
    float arguments[stretch], tangents[stretch];
    for (int start = 0; start < n; start += stretch)
    {
        // The last stretch takes the remainder; for example, n = 150 runs 64, 64 and 22.
        const int m = std::min (stretch, n - start);
        for (int i = 0; i < m; ++i)
            arguments[i] = static_cast<float> (perHz * cutoffsHz[start + i]);
        VectorMaths::tangents (arguments, tangents, m);
        for (int i = 0; i < m; ++i)
            out[start + i] = TptTuning::fromTangent (tangents[i], resonances[start + i]);
    }
}
