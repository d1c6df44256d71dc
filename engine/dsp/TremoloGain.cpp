#include "engine/dsp/TremoloGain.h"
#include "engine/dsp/GainRamp.h"
#include "engine/dsp/VectorMaths.h"
#include "engine/lfo/LfoWaveform.h"

#include <algorithm>
#include <cmath>

namespace
{
// Rises from 0 to 1 over the first 1 - edge of the cycle, falls back smoothly over the edge.
float risingCurve (float h, float edge) noexcept
{
    const float m = 1.0f - edge;
    if (h < m)
    {
        const float o = h / m;
        return o + o * o - o * o * o;
    }
    const float t = (h - m) / edge;
    return 1.0f - (3.0f - 2.0f * t) * t * t;
}

// The wave at phase h, given cos (2 pi h).
float waveWithCosine (float h, float cosine, float shape, float edge) noexcept
{
    const float r = risingCurve (h, edge);
    const float c = lfoWave::raisedCosine (cosine);
    if (shape < 0.5f)
        return c * 2.0f * shape + (1.0f - r) * (1.0f - 2.0f * shape);
    return c + (r - c) * (shape - 0.5f) * 2.0f;
}
} // namespace

float tremoloWave (float h, float shape, float edge) noexcept
{
    return waveWithCosine (h, std::cos (juce::MathConstants<float>::twoPi * h), shape, edge);
}

void applyTremoloGain (juce::AudioBuffer<float>& buffer, float lastDepth, float depth, float shape, TremoloPhase lfo,
                       double runningRate) noexcept
{
    const int n = buffer.getNumSamples();
    if ((! (depth > 0.0f) && ! (lastDepth > 0.0f)) || n == 0)
        return;

    const float edge = lfoEdgeForRate (lfo.rate);
    const double inc = lfo.rate / runningRate;
    // The phase runs in double across the block so that long blocks land on the end phase.
    double h = static_cast<double> (lfo.endPhase) + lfo.offset - (n - 1) * inc;
    h -= std::floor (h);

    const int numChannels = buffer.getNumChannels();
    auto* const* channels = buffer.getArrayOfWritePointers();

    // Each stretch takes its phases first and their cosines four at a time.
    constexpr int stretch = 64;
    float phases[stretch], cosines[stretch];
    for (int start = 0; start < n; start += stretch)
    {
        const int length = std::min (stretch, n - start);
        for (int i = 0; i < length; ++i)
        {
            phases[i] = static_cast<float> (h);
            h += inc;
            if (h >= 1.0)
                h -= std::floor (h);
        }
        VectorMaths::cosinesOfTurns (phases, cosines, length);
        for (int i = 0; i < length; ++i)
        {
            const float d = rampedValue (lastDepth, depth, start + i, n);
            const float gain = waveWithCosine (phases[i], cosines[i], shape, edge) * d + (1.0f - d);
            for (int ch = 0; ch < numChannels; ++ch)
                channels[ch][start + i] *= gain;
        }
    }
}
