#include "engine/dsp/TptTunings.h"

#include <algorithm>

#include "engine/dsp/VectorMaths.h"

void makeTptTunings (const float* cutoffsHz, const float* resonances, int n, double sampleRate,
                     TptTuning* out) noexcept
{
    constexpr int stretch = 64;
    double arguments[stretch];
    float tangents[stretch], dampings[stretch], gains[stretch];
    // Loops of one operation each, which the compiler vectorises (the divisions most of all).
    for (int start = 0; start < n; start += stretch)
    {
        const int m = std::min (stretch, n - start);
        for (int i = 0; i < m; ++i)
            arguments[i] = TptTuning::tangentArgument (cutoffsHz[start + i], sampleRate);
        VectorMaths::tangentsToFloat (arguments, tangents, m);
        for (int i = 0; i < m; ++i)
            dampings[i] = TptTuning::dampingOf (resonances[start + i]);
        for (int i = 0; i < m; ++i)
            gains[i] = TptTuning::gainOf (tangents[i], dampings[i]);
        for (int i = 0; i < m; ++i)
            out[start + i] = { tangents[i], gains[i], dampings[i] };
    }
}
