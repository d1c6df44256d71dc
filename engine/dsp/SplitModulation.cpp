#include "engine/dsp/SplitModulation.h"

#include "engine/dsp/CutoffLimit.h"
#include "engine/lfo/LfoWaveform.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr float minDepth = 0.001f;
constexpr int modeCutoff = 0, modeResonance = 1, modeBoth = 2;
constexpr float octavesAtFullDepth = 2.0f;
constexpr float minSplitHz = 20.0f, maxSplitHz = 20000.0f;
constexpr float minResonance = 0.1f, maxResonance = 2.0f;

float wrapPhase (float p) noexcept
{
    if (p >= 1.0f)
        p -= std::floor (p);
    if (p < 0.0f)
        p += std::ceil (-p);
    return p;
}
} // namespace

void modulateSplit (juce::SmoothedValue<float>& cutoff, juce::SmoothedValue<float>& resonance, LfoState& lfo,
                    int lfoMode, double runningRate, float* cutoffs, float* resonances, int numSamples) noexcept
{
    const auto endPhase = lfo.phase.load (std::memory_order_relaxed);
    const auto offset = lfo.phaseOffset.load (std::memory_order_relaxed);
    const auto shape = lfo.shape.load (std::memory_order_relaxed);
    const auto rate = lfo.rate.load (std::memory_order_relaxed);
    const auto edge = lfoEdgeForRate (rate);
    const auto phasePerSample = static_cast<float> (rate / runningRate);
    const bool movesCutoff = lfoMode == modeCutoff || lfoMode == modeBoth;
    const bool movesResonance = lfoMode == modeResonance || lfoMode == modeBoth;

    for (int i = 0; i < numSamples; ++i)
    {
        auto c = cutoff.getNextValue();
        auto r = resonance.getNextValue();
        const auto depth = lfo.depth.getNextValue();

        if (depth > minDepth && (movesCutoff || movesResonance))
        {
            const auto phase = wrapPhase (endPhase - static_cast<float> (numSamples - i) * phasePerSample + offset);
            const auto g = (lfoWaveform (phase, shape, 0.0f, edge) - 0.5f) * 2.0f * depth;
            if (movesCutoff)
                c = std::clamp (c * std::exp2 (octavesAtFullDepth * g), minSplitHz, maxSplitHz);
            if (movesResonance)
                r = std::clamp (r + g, minResonance, maxResonance);
        }

        cutoffs[i] = limitCutoff (c, runningRate);
        resonances[i] = r;
    }
}
